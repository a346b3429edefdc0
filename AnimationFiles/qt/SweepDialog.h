#pragma once

#include <QDialog>

#include <optional>

#include "AnimationFiles/SweepPlan.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// What "Save sweep..." asks: the field (pen, r or R), from and to, the
// frames and the file, as --sweep FIELD:FROM:TO, --frames and --render take
// them. The plan is read by the command line's own rule.
class SweepDialog : public QDialog {
    Q_OBJECT
public:
    SweepDialog(QWidget* parent, const PanelSettings& settings);

    // The sweep chosen, or null with the reason in problem.
    std::optional<SweepPlan> plan(std::string* problem) const;
    QString fileName() const;

    QComboBox* field = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QSpinBox* frames = nullptr;
    QLineEdit* file = nullptr;

private:
    void browse();
};
