#include "PictureFiles/PictureWriter.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

#include "ControlPanel/RollRun.h"

namespace {

QColor colourOf(TRgb c) {
    return QColor(c.r, c.g, c.b);
}

QPen penOf(TRgb c, double width) {
    QPen pen(colourOf(c), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QString software() {
    return QString::fromUtf8(SettingsText::kProgram.data(), SettingsText::kProgram.size()) +
           QLatin1Char(' ') + QStringLiteral(RC_VERSION);
}

// The save file follows links to the file they name and renames its
// temporary file over that: over a device, a pipe or a socket this would
// replace the node itself, so such a target is refused before anything is
// written. A name that does not exist yet is fine.
QString refuseSpecialTarget(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) {
        return {};
    }
    const QFileInfo named(path);
    const QString target = named.isSymLink() ? named.canonicalFilePath() : path;
    if (S_ISDIR(info.st_mode)) {
        return QStringLiteral("%1 is a folder, not a file").arg(target);
    }
    return QStringLiteral("%1 is a device, a pipe or a socket, not a file").arg(target);
}

// Opens the temporary file, lets write() fill it, and renames it over the
// target only if everything went well.
template <typename Write> QString writeWhole(const QString& path, Write&& write) {
    if (QString refused = refuseSpecialTarget(path); !refused.isEmpty()) {
        return refused;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    QString error = write(file);
    if (error.isEmpty() && file.error() != QFileDevice::NoError) {
        error = file.errorString();
    }
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace

bool PictureWriter::isSvgName(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

QString PictureWriter::writePng(const QString& path, const QImage& image,
                                const std::vector<SettingsEntry>& settings) {
    return writeWhole(path, [&](QSaveFile& file) {
        QImageWriter writer(&file, "png");
        writer.setText(QStringLiteral("Software"), software());
        for (const SettingsEntry& e : settings) {
            writer.setText(QString::fromStdString(e.key), QString::fromStdString(e.value));
        }
        return writer.write(image) ? QString() : writer.errorString();
    });
}

QString PictureWriter::writeBytes(const QString& path, const QByteArray& bytes) {
    return writeWhole(path, [&](QSaveFile& file) {
        return file.write(bytes) == bytes.size() ? QString() : file.errorString();
    });
}

QString PictureWriter::writeSvg(const QString& path, const PictureGeometry& g,
                                const std::vector<SettingsEntry>& settings) {
    if (!g.hasWindow()) {
        return QStringLiteral("the plane has no world window to draw in yet (click \"Setting\")");
    }
    return writeWhole(path, [&](QSaveFile& file) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(kPlaneSize, kPlaneSize));
        // The SVG writer keeps six significant digits of each coordinate:
        // measured from the window's centre they are as fine as the window,
        // wherever it lies (a window far from the origin would otherwise
        // draw a jagged trace).
        const double cx = g.X1 / 2 + g.X2 / 2;
        const double cy = g.Y1 / 2 + g.Y2 / 2;
        const auto at = [cx, cy](TVector v) { return QPointF(v.x - cx, v.y - cy); };
        const double width = std::fabs(g.X2 - g.X1);
        const double height = std::fabs(g.Y2 - g.Y1);
        svg.setViewBox(QRectF(-width / 2, -height / 2, width, height));
        svg.setTitle(software());
        // Qt writes the description as it is: the encoded values hold no
        // character that XML would take for markup.
        svg.setDescription(QString::fromStdString(SettingsText::asLines(settings)));

        QPainter p(&svg);
        // World to view box: y upward; a window given right to left or top to
        // bottom is mirrored, as the plane's mapping mirrors it.
        const double sx = g.X2 > g.X1 ? 1 : -1;
        const double sy = g.Y2 > g.Y1 ? -1 : 1;
        p.setTransform(QTransform(sx, 0, 0, sy, 0, 0));
        p.setBrush(Qt::NoBrush);

        const double wide = 2 * g.pixel;
        p.setPen(penOf(g.fixedColour, wide));
        p.drawEllipse(at(g.fixedCenter), g.fixedRadius, g.fixedRadius);

        if (g.trace.size() > 1) {
            QPainterPath path;
            path.moveTo(at(g.trace.front()));
            for (std::size_t i = 1; i < g.trace.size(); ++i) {
                path.lineTo(at(g.trace[i]));
            }
            p.setPen(penOf(g.traceColour, g.pixel));
            p.drawPath(path);
        }

        if (g.wheel) {
            const PictureGeometry::Wheel& w = *g.wheel;
            p.setPen(penOf(w.colour, wide));
            p.drawEllipse(at(w.center), w.radius, w.radius);
            for (const PictureGeometry::Segment& s : {w.longSpoke, w.crossSpoke}) {
                p.drawLine(at(s.from), at(s.to));
            }
        }
        return p.end() ? QString() : QStringLiteral("the drawing could not be written");
    });
}
