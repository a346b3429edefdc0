// The page's icon, as the desktop's (Icon/make_icon.cpp) draws it without
// Qt: the default curve (R 16, r 4, pen 1.5 r, one turn outside) traced by
// the program's own run at a quarter the speed, with the fixed circle and the
// final wheel. Built for node and run at build time.
//
// Usage: node rolling-circle-web-icon.js OUT.svg

#include <cstdio>
#include <string>

#include "ControlPanel/Palette.h"
#include "ControlPanel/RollRun.h"
#include "ControlPanel/TraceObserver.h"
#include "Graph2d_2006/BlindPlane.h"

namespace {

constexpr const char* kSpeed = "0.5";
// World -30..30 onto a 128-unit square, y upwards.
constexpr double kScale = 128.0 / 60.0;

std::string fixed2(double v) {
    char s[64];
    std::snprintf(s, sizeof s, "%.2f", v);
    return s;
}
std::string sx(double x) {
    return fixed2(64 + x * kScale);
}
std::string sy(double y) {
    return fixed2(64 - y * kScale);
}

std::string colourName(TRgb c) {
    char s[16];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", c.r, c.g, c.b);
    return s;
}

class PathRecorder : public TraceObserver {
public:
    void traceStarted(TVector tip) override { path = "M" + sx(tip.x) + "," + sy(tip.y); }
    void wheelDrawn(TRgb, TVector from, TVector to) override {
        if (!(from == to)) {
            path += " L" + sx(to.x) + "," + sy(to.y);
        }
    }
    std::string path;
};

std::string circle(TVector c, double radius, TRgb stroke) {
    return "  <circle cx=\"" + sx(c.x) + "\" cy=\"" + sy(c.y) + "\" r=\"" +
           fixed2(radius * kScale) + "\" fill=\"none\" stroke=\"" + colourName(stroke) +
           "\" stroke-width=\"3\"/>\n";
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rolling-circle-web-icon OUT.svg\n");
        return 2;
    }
    PanelSettings settings;
    settings.speed = kSpeed;
    BlindPlane plane(kPlaneSize, kPlaneSize);
    RollRun run(plane, false, false);
    PathRecorder recorder;
    run.setTraceObserver(&recorder);
    run.setting(settings);
    run.rollThrough();
    const PlaneShown shown = run.shown();

    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::fprintf(stderr, "rolling-circle-web-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    const std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" "
        "viewBox=\"0 0 128 128\">\n"
        "  <rect x=\"2\" y=\"2\" width=\"124\" height=\"124\" rx=\"18\" fill=\"#ffffff\" "
        "stroke=\"#9aa6a6\" stroke-width=\"2\"/>\n" +
        circle(shown.fixedCenter, shown.bigR, palette::kWheelGreen) + "  <path d=\"" +
        recorder.path + "\" fill=\"none\" stroke=\"" + colourName(palette::kTrace) +
        "\" stroke-width=\"3\" stroke-linejoin=\"round\"/>\n" +
        circle(shown.wheelCenter, shown.smallR, palette::kFinalBlue) + "</svg>\n";
    const bool written = std::fputs(svg.c_str(), out) >= 0;
    return std::fclose(out) == 0 && written ? 0 : 1;
}
