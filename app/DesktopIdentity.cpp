#include "app/DesktopIdentity.h"

#include <QApplication>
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
    // Drawn here at the sizes window lists and switchers ask for, so the
    // icon needs no image plugin at run time.
    QSvgRenderer svg(QStringLiteral(":/icons/%1.svg").arg(desktopId()));
    QIcon icon;
    if (!svg.isValid()) {
        return icon;
    }
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace app
