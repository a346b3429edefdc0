// Writes the program's icon as SVG: the default curve (R 16, r 4, pen 1.5 r,
// one turn outside), traced with the same rolling step the animation uses,
// with the fixed circle and the final wheel. Run at build time; the result is
// installed as the scalable application icon.
//
// Usage: rolling-circle-icon OUT.svg

#include <QFile>
#include <QString>
#include <QXmlStreamWriter>

#include <cstdio>

#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/Transforms.h"

namespace {

constexpr double kBigR = 16;
constexpr double kSmallR = 4;
constexpr double kPen = 1.5;
constexpr double kTurns = 1;
// A quarter of the default speed: four times the default run's points, for
// a smooth outline at any size.
constexpr double kSpeed = 0.5;
// World -30..30 onto a 128-unit square, y upwards.
constexpr double kScale = 128.0 / 60.0;

QString sx(double x) {
    return QString::number(64 + x * kScale, 'f', 2);
}
QString sy(double y) {
    return QString::number(64 - y * kScale, 'f', 2);
}

void circle(QXmlStreamWriter& w, TVector c, double radius, const char* stroke, double width) {
    w.writeEmptyElement("circle");
    w.writeAttribute("cx", sx(c.x));
    w.writeAttribute("cy", sy(c.y));
    w.writeAttribute("r", QString::number(radius * kScale, 'f', 2));
    w.writeAttribute("fill", "none");
    w.writeAttribute("stroke", stroke);
    w.writeAttribute("stroke-width", QString::number(width));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rolling-circle-icon OUT.svg\n");
        return 2;
    }
    const TVector fixed{0, 0, 1};
    TVector wheel{0, 0, 1};
    TVector rim{0, 0, 1};
    placeAtStart(fixed, kBigR, kSmallR, false, wheel, rim);
    const double stepArc = stepArcOf(Real48::fromExtended(kSpeed), true);
    TVector tip{0, 0, 1};
    penTipOf(wheel, rim, kPen, tip);
    QString path = "M" + sx(tip.x) + "," + sy(tip.y);
    double rolled = 0;
    do {
        TMatrix m;
        RollStepMat(fixed, wheel, kBigR, kSmallR, stepArc, false, m);
        VecTimesMat(wheel, m, wheel);
        VecTimesMat(rim, m, rim);
        penTipOf(wheel, rim, kPen, tip);
        path += " L" + sx(tip.x) + "," + sy(tip.y);
        rolled = static_cast<double>(Ext(rolled) + Ext(stepArc));
    } while (courseGoesOn(kBigR, kTurns, stepArc, rolled));

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "rolling-circle-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    QXmlStreamWriter w(&file);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("svg");
    w.writeDefaultNamespace("http://www.w3.org/2000/svg");
    w.writeAttribute("width", "128");
    w.writeAttribute("height", "128");
    w.writeAttribute("viewBox", "0 0 128 128");
    w.writeEmptyElement("rect");
    w.writeAttribute("x", "2");
    w.writeAttribute("y", "2");
    w.writeAttribute("width", "124");
    w.writeAttribute("height", "124");
    w.writeAttribute("rx", "18");
    w.writeAttribute("fill", "#ffffff");
    w.writeAttribute("stroke", "#9aa6a6");
    w.writeAttribute("stroke-width", "2");
    circle(w, fixed, kBigR, "#00aa00", 3);
    w.writeEmptyElement("path");
    w.writeAttribute("d", path);
    w.writeAttribute("fill", "none");
    w.writeAttribute("stroke", "#003232");
    w.writeAttribute("stroke-width", "3");
    w.writeAttribute("stroke-linejoin", "round");
    circle(w, wheel, kSmallR, "#0000b4", 3);
    w.writeEndElement();
    w.writeEndDocument();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
