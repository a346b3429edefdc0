/*
 * Keeps a table from picture widgets to describers and serves an accessible image for each widget
 * in it. describe fills the table; create, called from the factory, looks objects up there; text
 * runs the describer whenever the description is requested.
 */
#include "Accessibility/qt/PlaneAccessible.h"

#include <QCoreApplication>
#include <QHash>
#include <QWidget>

namespace {

QHash<const QObject*, PlaneAccessible::Describer>& planes() {
    static QHash<const QObject*, PlaneAccessible::Describer> all;
    return all;
}

} // namespace

void PlaneAccessible::describe(QWidget* picture, Describer describer) {
    planes().insert(picture, std::move(describer));
    // Without this a new object at the same address would be taken for the picture.
    QObject::connect(picture, &QObject::destroyed, [picture] { planes().remove(picture); });
    // Qt caches interfaces; a plain one made earlier must go before create can be asked again.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(picture);
        old && !dynamic_cast<PlaneAccessible*>(old)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
}

QAccessibleInterface* PlaneAccessible::create(QObject* object) {
    const auto it = planes().constFind(object);
    if (it == planes().constEnd()) {
        return nullptr;
    }
    return new PlaneAccessible(static_cast<QWidget*>(object), *it);
}

PlaneAccessible::PlaneAccessible(QWidget* picture, Describer describer)
    : QAccessibleWidget(picture, QAccessible::Graphic), m_describer(std::move(describer)) {}

QString PlaneAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("PlaneAccessible", "Drawing plane");
    case QAccessible::Description:
        return m_describer ? m_describer() : QString();
    default:
        return QAccessibleWidget::text(t);
    }
}
