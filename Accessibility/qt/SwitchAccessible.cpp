/*
 * Presents chosen caption labels to assistive tools as check boxes. makeSwitch records a label
 * with its Info, create builds the interface when Qt asks for one, and the state is read through
 * isOn at each query. An action requested by a tool ends in a click on the label, and nothing here
 * stores whether the switch is on.
 */
#include "Accessibility/qt/SwitchAccessible.h"

#include <QHash>

#include "ui/ClickLabel.h"

namespace {

QHash<const QObject*, SwitchAccessible::Info>& switches() {
    static QHash<const QObject*, SwitchAccessible::Info> all;
    return all;
}

} // namespace

void SwitchAccessible::makeSwitch(ui::ClickLabel* label, Info info) {
    switches().insert(label, std::move(info));
    // A dead label's entry would otherwise match a later object at the same address.
    QObject::connect(label, &QObject::destroyed, [label] { switches().remove(label); });
    // An interface made before, while the label was being built, is a plain
    // label's; dropping it lets the next query create the switch's.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(label);
        old && !dynamic_cast<SwitchAccessible*>(old)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

QAccessibleInterface* SwitchAccessible::create(QObject* object) {
    const auto it = switches().constFind(object);
    if (it == switches().constEnd()) {
        return nullptr;
    }
    return new SwitchAccessible(static_cast<ui::ClickLabel*>(object), *it);
}

SwitchAccessible::SwitchAccessible(ui::ClickLabel* label, Info info)
    : QAccessibleWidget(label, QAccessible::CheckBox), m_info(std::move(info)) {}

ui::ClickLabel* SwitchAccessible::label() const {
    return static_cast<ui::ClickLabel*>(widget());
}

QAccessible::Role SwitchAccessible::role() const {
    return QAccessible::CheckBox;
}

QAccessible::State SwitchAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    // An empty isOn reads as off; calling it would throw.
    s.checked = m_info.isOn && m_info.isOn();
    return s;
}

QString SwitchAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        // For example "Side: Circle out", so the name changes with the caption.
        return m_info.name + QStringLiteral(": ") + label()->text().trimmed();
    case QAccessible::Description:
        return m_info.description;
    case QAccessible::Accelerator:
        return m_info.shortcut.toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QStringList SwitchAccessible::actionNames() const {
    return {pressAction(), toggleAction()};
}

void SwitchAccessible::doAction(const QString& actionName) {
    // Press and toggle do the same; other names are ignored.
    if (actionName == pressAction() || actionName == toggleAction()) {
        label()->click();
    }
}

QStringList SwitchAccessible::keyBindingsForAction(const QString& actionName) const {
    // The key is offered for press alone, so toggle reports no binding although it does the same.
    if (actionName == pressAction() && !m_info.shortcut.isEmpty()) {
        return {m_info.shortcut.toString(QKeySequence::NativeText)};
    }
    return {};
}
