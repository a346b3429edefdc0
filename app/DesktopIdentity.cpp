#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace app {

QString DesktopIdentity::desktopId() {
    return QStringLiteral("org.rollingcircle.RollingCircle");
}

QString DesktopIdentity::className() {
    return QStringLiteral("rolling-circle");
}

void DesktopIdentity::apply() {
    QGuiApplication::setDesktopFileName(desktopId());
    // Qt names the X11 class after the application, which it takes from the
    // name the program was started by; a link or a copy under another name
    // would leave the windows without their entry.
    QCoreApplication::setApplicationName(className());
    QApplication::setWindowIcon(icon());
}

QIcon DesktopIdentity::icon() {
    return QIcon::fromTheme(desktopId(), builtInIcon());
}

QIcon DesktopIdentity::builtInIcon() {
    // Drawn here, so the icon needs no image plugin at run time: once at the
    // largest size window switchers ask for, then scaled down for the task
    // bar and title bars, which costs a fraction of drawing each size.
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(desktopId()));
    QIcon icon;
    if (!svg.isValid()) {
        return icon;
    }
    constexpr int largest = 128;
    QImage image(largest, largest, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
    for (const int side : {64, 48, 32, 24, 16}) {
        icon.addPixmap(QPixmap::fromImage(
            image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    }
    return icon;
}

} // namespace app
