#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

#include "CurveFacts/Worksheet.h"

class PanelModel;
class QPrinter;
class QWidget;
class TControl_Panel;

// "Print worksheet..." in both windows' right-click menus: the print dialog,
// as for Print, then a worksheet of the curve on the plane and others chosen
// to go with it. Each sheet gets a seed of its own, printed with the answers,
// so that the command line's --seed makes the same chosen curves again.
class WorksheetAction : public QObject {
    Q_OBJECT
public:
    // The panel owns the result.
    static WorksheetAction* attach(TControl_Panel& panel);

    // The sheet the entry prints: the curve of the last Setting (the fields
    // before the first) leads, when it has lobes and closes; the others are
    // chosen from the seed.
    Worksheet sheet(std::uint64_t seed) const;
    // Returns the reason of a failure, or an empty string.
    QString print(QPrinter& printer, std::uint64_t seed) const;

private:
    explicit WorksheetAction(TControl_Panel& panel);
    void printWithDialog(QWidget* parent);

    PanelModel& m_model;
};
