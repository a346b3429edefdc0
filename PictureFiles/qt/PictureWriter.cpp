#include "PictureFiles/qt/PictureWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

#include "ControlPanel/RollRun.h"
#include "PictureFiles/qt/PictureDrawing.h"
#include "ui/WholeFile.h"

namespace {

QString software() {
    return QString::fromUtf8(SettingsText::kProgram.data(), SettingsText::kProgram.size()) +
           QLatin1Char(' ') + QStringLiteral(RC_VERSION);
}

} // namespace

bool PictureWriter::isSvgName(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

QString PictureWriter::writePng(const QString& path, const QImage& image,
                                const std::vector<SettingsEntry>& settings) {
    // Encoded in memory first: the PNG library reports a failed write on
    // standard error in words of its own, where only the file's reason
    // belongs.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(QStringLiteral("Software"), software());
    for (const SettingsEntry& e : settings) {
        writer.setText(QString::fromStdString(e.key), QString::fromStdString(e.value));
    }
    if (!writer.write(image)) {
        return writer.errorString();
    }
    return writeBytes(path, bytes);
}

QString PictureWriter::writeBytes(const QString& path, const QByteArray& bytes) {
    return WholeFile::write(path, bytes);
}

QString PictureWriter::writeSvg(const QString& path, const PictureGeometry& g,
                                const std::vector<SettingsEntry>& settings, const Over& over) {
    if (!g.hasWindow()) {
        return QStringLiteral("the plane has no world window to draw in yet (click \"Setting\")");
    }
    return WholeFile::write(path, [&](QIODevice& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(kPlaneSize, kPlaneSize));
        // The view box is the window measured from its centre, as the
        // drawing measures its coordinates.
        const double width = std::fabs(g.X2 - g.X1);
        const double height = std::fabs(g.Y2 - g.Y1);
        const QRectF box(-width / 2, -height / 2, width, height);
        svg.setViewBox(box);
        svg.setTitle(software());
        // Qt writes the description as it is: the encoded values hold no
        // character that XML would take for markup.
        svg.setDescription(QString::fromStdString(SettingsText::asLines(settings)));

        QPainter p(&svg);
        PictureDrawing::draw(p, g, box);
        if (over) {
            p.resetTransform();
            p.translate(box.topLeft());
            p.scale(box.width() / kPlaneSize, box.height() / kPlaneSize);
            over(p);
        }
        return p.end() ? QString() : QStringLiteral("the drawing could not be written");
    });
}
