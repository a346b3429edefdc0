#include "CurveFacts/SettingCheck.h"

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Real48.h"
#include "ControlPanel/RollMath.h"
#include "Graph2d_2006/PlaneMapping.h"

namespace {

// The plane's image size.
constexpr int kPlaneSize = 600;

// The pixel conversions DrawCircle makes.
void circlePixels(const PlaneMapping& m, TVector c, double radius) {
    m.ScreenX(store(Ext(c.x) + Ext(radius)));
    m.ScreenY(store(Ext(c.y) + Ext(radius)));
    m.ScreenX(store(Ext(c.x) - Ext(radius)));
    m.ScreenY(store(Ext(c.y) - Ext(radius)));
}

void linePixels(const PlaneMapping& m, TVector a, TVector b) {
    m.ScreenX(a.x);
    m.ScreenY(a.y);
    m.ScreenX(b.x);
    m.ScreenY(b.y);
}

} // namespace

std::string settingFailure(const PanelSettings& s) {
    const char* stage = "the window bounds";
    try {
        PlaneMapping m;
        m.SetWindow(kPlaneSize, kPlaneSize, readField(s.x1), readField(s.x2), readField(s.y1),
                    readField(s.y2));
        stage = "R";
        const double BigR = readField(s.bigR);
        stage = "r";
        const double SmallR = readField(s.smallR);
        stage = "Length of the Pen";
        const double PenFactor = readField(s.pen);
        stage = "No of Turn";
        readField(s.turns);
        stage = "speed";
        Real48::fromExtended(parseFieldText(s.speed).value);

        stage = "the fixed circle";
        const TVector fixed{0, 0, 1};
        circlePixels(m, fixed, BigR);
        stage = "the starting position";
        TVector wheel;
        TVector rim;
        placeAtStart(fixed, BigR, SmallR, s.inside, wheel, rim);
        TVector tip{0, 0, 1};
        penTipOf(wheel, rim, PenFactor, tip);

        // The wheel figure of the set-up picture (DrawWheel).
        stage = "the wheel";
        TVector q1;
        TVector q2;
        TVector q3;
        wheelQuarterPoints(wheel, rim, q1, q2, q3);
        circlePixels(m, wheel, SmallR);
        linePixels(m, tip, q2);
        linePixels(m, q1, q3);
        linePixels(m, tip, tip);
    } catch (const FloatError& e) {
        return std::string("\"Setting\" fails on ") + stage + ": " + e.what() + ".";
    }
    return {};
}
