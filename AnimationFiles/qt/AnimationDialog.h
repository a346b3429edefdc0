#pragma once

#include <QDialog>

#include "AnimationFiles/AnimationOptions.h"

class QSpinBox;

// The choices of an animation file once its name is chosen: the pause
// between steps and how many steps make a frame, as --pause and --frame-step
// take them.
class AnimationDialog : public QDialog {
    Q_OBJECT
public:
    AnimationDialog(QWidget* parent, const QString& fileName, const AnimationOptions& defaults);

    AnimationOptions options() const;

    QSpinBox* pause = nullptr;
    QSpinBox* frameStep = nullptr;

private:
    AnimationOptions m_defaults;
};
