#include "app/DesktopIdentity.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <cstring>

#include "Icon/IconSizes.h"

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
    // The built-in icon is the installed one's picture, so the theme is not
    // asked: looking it up scans the theme's folders at every start and,
    // with the program installed, would draw the same SVG again through a
    // plugin.
    QApplication::setWindowIcon(builtInIcon());
}

QIcon DesktopIdentity::builtInIcon() {
    QIcon icon;
    for (const int side : kIconSizes) {
        QFile file(QStringLiteral(":/icons/%1-%2.argb").arg(desktopId()).arg(side));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray pixels = file.readAll();
        if (pixels.size() != qsizetype(side) * side * 4) {
            continue;
        }
        // An image of its own, the pixels copied in: one that only borrowed
        // the bytes could be kept by the pixmap, shallow, after they are gone.
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < side; ++y) {
            std::memcpy(image.scanLine(y), pixels.constData() + qsizetype(y) * side * 4,
                        std::size_t(side) * 4);
        }
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    }
    return icon;
}

} // namespace app
