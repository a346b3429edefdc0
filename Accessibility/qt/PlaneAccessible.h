#pragma once

#include <QAccessibleWidget>
#include <QString>

#include <functional>

// The drawing plane's picture as assistive tools see it: an image named
// "Drawing plane" whose description is composed when it is asked for, so it
// follows a run step by step without any timer.
class PlaneAccessible : public QAccessibleWidget {
public:
    using Describer = std::function<QString()>;

    // From now on the widget's description comes from describer.
    static void describe(QWidget* picture, Describer describer);
    static QAccessibleInterface* create(QObject* object);

    PlaneAccessible(QWidget* picture, Describer describer);

    QString text(QAccessible::Text t) const override;

private:
    Describer m_describer;
};
