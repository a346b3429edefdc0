// Writes the program's icon as SVG: the default curve (R 16, r 4, pen 1.5 r,
// one turn outside), traced by the program's own run at a quarter the speed,
// with the fixed circle and the final wheel. Run at build time; the result is
// installed as the scalable application icon.
//
// Usage: rolling-circle-icon OUT.svg

#include <QFile>
#include <QString>
#include <QXmlStreamWriter>

#include <cstdio>

#include "ControlPanel/Palette.h"
#include "ControlPanel/RollRun.h"
#include "Graph2d_2006/BlindPlane.h"

namespace {

// A quarter of the default speed: four times the default run's points, for
// a smooth outline at any size.
constexpr const char* kSpeed = "0.5";
// World -30..30 onto a 128-unit square, y upwards.
constexpr double kScale = 128.0 / 60.0;

QString sx(double x) {
    return QString::number(64 + x * kScale, 'f', 2);
}
QString sy(double y) {
    return QString::number(64 - y * kScale, 'f', 2);
}

QString colourName(TRgb c) {
    return QString::asprintf("#%02x%02x%02x", c.r, c.g, c.b);
}

// The pen's path as the run draws it, one point per step.
class PathRecorder : public TraceObserver {
public:
    void traceStarted(TVector tip) override { path = "M" + sx(tip.x) + "," + sy(tip.y); }
    void wheelDrawn(TRgb, TVector from, TVector to) override {
        if (!(from == to)) {
            path += " L" + sx(to.x) + "," + sy(to.y);
        }
    }
    QString path;
};

void circle(QXmlStreamWriter& w, TVector c, double radius, TRgb stroke, double width) {
    w.writeEmptyElement("circle");
    w.writeAttribute("cx", sx(c.x));
    w.writeAttribute("cy", sy(c.y));
    w.writeAttribute("r", QString::number(radius * kScale, 'f', 2));
    w.writeAttribute("fill", "none");
    w.writeAttribute("stroke", colourName(stroke));
    w.writeAttribute("stroke-width", QString::number(width));
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rolling-circle-icon OUT.svg\n");
        return 2;
    }
    // The program's own Setting and Start on a plane that keeps no pixels.
    PanelSettings settings;
    settings.speed = kSpeed;
    BlindPlane plane(kPlaneSize, kPlaneSize);
    RollRun run(plane, false, false);
    PathRecorder recorder;
    run.setTraceObserver(&recorder);
    run.setting(settings);
    run.rollThrough();
    const PlaneShown shown = run.shown();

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
    circle(w, shown.fixedCenter, shown.bigR, palette::kWheelGreen, 3);
    w.writeEmptyElement("path");
    w.writeAttribute("d", recorder.path);
    w.writeAttribute("fill", "none");
    w.writeAttribute("stroke", colourName(palette::kTrace));
    w.writeAttribute("stroke-width", "3");
    w.writeAttribute("stroke-linejoin", "round");
    circle(w, shown.wheelCenter, shown.smallR, palette::kFinalBlue, 3);
    w.writeEndElement();
    w.writeEndDocument();
    return file.error() == QFileDevice::NoError ? 0 : 1;
}
