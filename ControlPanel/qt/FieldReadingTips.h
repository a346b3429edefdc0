#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <string>

#include "ControlPanel/FieldText.h"
#include "Settings/FieldTable.h"

class PanelModel;
class TControl_Panel;

// A field whose text the panel's rule reads only in part ("-30 " reads as
// 30) says in its tooltip what it is read as, from the moment the text is
// typed or set; nothing else of the field changes, its look, name and
// description included. A field read whole keeps the tooltip it had, whoever
// set it, before or after.
class FieldReadingTips : public QObject {
    Q_OBJECT
public:
    static FieldReadingTips* attach(TControl_Panel& panel);

private:
    explicit FieldReadingTips(TControl_Panel& panel);
    void follow(PanelField field);
    // The line the tooltip of a text read only in part gains.
    static QString note(const std::string& text, const PartReading& reading);

    struct Tip {
        // The tooltip as others set it, and as this one last set it.
        QString base;
        QString shown;
        bool noted = false;
    };
    PanelModel& m_model;
    std::array<Tip, kPanelFieldCount> m_tips;
};
