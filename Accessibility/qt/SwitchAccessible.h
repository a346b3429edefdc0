#pragma once

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QString>

#include <functional>

namespace ui {
class ClickLabel;
}

// A caption that works as a switch ("Circle out", the turn sign), as
// assistive tools see it: a check box (the switch role Qt offers) whose name
// carries the caption, checked while the switch is on, with a press action
// that clicks the caption, so the panel's own handler runs exactly as for
// the mouse.
class SwitchAccessible : public QAccessibleWidget {
public:
    struct Info {
        QString name;               // what the switch holds, e.g. "Side"
        QString description;        // what it means and how to use it
        std::function<bool()> isOn; // the checked state, read each time
        QKeySequence shortcut;      // offered as the action's key binding
    };

    // Makes the label a switch for assistive tools from now on.
    static void makeSwitch(ui::ClickLabel* label, Info info);
    // Creates the interface for a label made a switch; nullptr for others.
    static QAccessibleInterface* create(QObject* object);

    SwitchAccessible(ui::ClickLabel* label, Info info);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    ui::ClickLabel* label() const;
    Info m_info;
};
