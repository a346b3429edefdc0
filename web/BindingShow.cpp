// The page's way into the core for present mode and the worksheet: plain C
// functions its scripts call (web/site/present.js, worksheet.js), beside
// those of web/Binding.cpp.

#include <emscripten.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "ControlPanel/RollMath.h"
#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/ExactField.h"
#include "CurveFacts/Worksheet.h"
#include "Graph2d_2006/FloatCheck.h"
#include "web/BindingText.h"
#include "web/PagePanel.h"
#include "web/PageTrace.h"

namespace {

using binding::give;
using binding::json;

// Kept from the page's start, so that present mode shows the whole trace
// since the last Setting however late it is entered.
PageTrace& pageTrace() {
    static PageTrace trace(PagePanel::instance().core());
    return trace;
}

[[maybe_unused]] const bool kFollowing = [] {
    PagePanel::instance().core().setTraceObserver(&pageTrace());
    return true;
}();

std::string number(double v) {
    return binding::number(v, 9);
}

std::string texts(const std::vector<std::string>& list) {
    std::string out = "[";
    for (const std::string& t : list) {
        out += (out.size() > 1 ? "," : "") + json(t);
    }
    return out + "]";
}

// One curve of a worksheet: its settings line, answers, and the drawing's
// lines in world coordinates (the closed curve, the fixed circle, the wheel
// where the run starts).
std::string curveJson(const Worksheet::Curve& curve) {
    std::string out = "{\"settings\":" + json(curve.settingsLine) +
                      ",\"answers\":" + texts(curve.answers) +
                      ",\"problem\":" + json(curve.problem);
    const CurveOutline o = outlineOfCurve(curve.settings, curve.facts);
    const double r = std::fabs(readExactField(curve.settings.smallR).value.get_d());
    out += ",\"fixedRadius\":" + number(o.fixedRadius) + ",\"wheelRadius\":" + number(r) +
           ",\"wheelX\":" + number(curve.settings.inside ? o.fixedRadius - r : o.fixedRadius + r) +
           ",\"left\":" + number(o.left) + ",\"right\":" + number(o.right) +
           ",\"bottom\":" + number(o.bottom) + ",\"top\":" + number(o.top) +
           ",\"whole\":" + (o.whole() ? "true" : "false") + ",\"word\":" + json(o.word) +
           ",\"points\":[";
    bool first = true;
    for (const CurveOutline::Point& p : o.points) {
        out += (first ? "" : ",") + number(p.x) + "," + number(p.y);
        first = false;
    }
    return out + "]}";
}

} // namespace

extern "C" {

// What present mode draws, as numbers the script reads from the heap:
//  0 the trace's generation (a new one after every Setting),
//  1 whether a picture stands (the window known), 2-5 its window x1, x2, y1,
//  y2, 6-7 the fixed circle's centre, 8 its radius,
//  9 whether the wheel is drawn, 10-11 its centre, 12 its radius, 13-15 its
//  colour as on the plane, 16-19 the long spoke, 20-23 the cross spoke,
//  24 the number of the trace's points (rc_show_points).
EMSCRIPTEN_KEEPALIVE const double* rc_show_state() {
    static std::array<double, 25> s;
    s.fill(0);
    const PageTrace& trace = pageTrace();
    s[0] = trace.generation();
    s[24] = static_cast<double>(trace.record().points().size());
    if (!trace.window()) {
        return s.data();
    }
    const PlaneShown& w = *trace.window();
    s[1] = 1;
    s[2] = w.x1;
    s[3] = w.x2;
    s[4] = w.y1;
    s[5] = w.y2;
    s[6] = w.fixedCenter.x;
    s[7] = w.fixedCenter.y;
    s[8] = std::fabs(w.bigR);
    // The wheel as the panel's wheel figure is built, where the plane shows
    // it now; left out when its arithmetic fails.
    try {
        const PlaneShown now = PagePanel::instance().core().shown();
        TVector q1;
        TVector q2;
        TVector q3;
        wheelQuarterPoints(now.wheelCenter, now.rimPoint, q1, q2, q3);
        TVector tip{0, 0, 1};
        penTipOf(now.wheelCenter, now.rimPoint, now.penFactor, tip);
        const TRgb c = trace.record().wheelColour();
        double* at = &s[9];
        for (const double v :
             {1.0, now.wheelCenter.x, now.wheelCenter.y, std::fabs(now.smallR), double(c.r),
              double(c.g), double(c.b), tip.x, tip.y, q2.x, q2.y, q1.x, q1.y, q3.x, q3.y}) {
            *at++ = v;
        }
    } catch (const FloatError&) {
    }
    return s.data();
}

// The trace's points, x, y and w each (TVector), rc_show_state's count of
// them; valid until the next step.
EMSCRIPTEN_KEEPALIVE const double* rc_show_points() {
    static_assert(sizeof(TVector) == 3 * sizeof(double));
    const std::vector<TVector>& points = pageTrace().record().points();
    return points.empty() ? nullptr : &points.front().x;
}

// A worksheet as the desktop's "Print worksheet..." makes it: the curve of
// the last Setting (the fields before the first) leads when it has lobes and
// closes, then count curves in all, chosen from the seed:
// {"seed", "questions": [...], "curves": [{"settings", "answers": [...],
// "problem", "fixedRadius", "wheelRadius", "wheelX", "left", "right",
// "bottom", "top", "whole", "word", "points": [x, y, ...]}]}, or {"error"}.
EMSCRIPTEN_KEEPALIVE const char* rc_worksheet(double seed, int count) {
    try {
        const PanelCore& core = PagePanel::instance().core();
        const PanelSettings shown = core.lastSetting().value_or(core.settings());
        const CurveFacts facts = computeCurveFacts(shown);
        std::vector<PanelSettings> given;
        if (facts.hasShape() && facts.closes && facts.lobes != "0") {
            given.push_back(shown);
        }
        const Worksheet sheet = Worksheet::make(given, count, static_cast<std::uint64_t>(seed));
        char seedText[32];
        std::snprintf(seedText, sizeof seedText, "%llu",
                      static_cast<unsigned long long>(sheet.seed));
        std::string out = "{\"seed\":" + json(seedText) +
                          ",\"questions\":" + texts(Worksheet::questions()) + ",\"curves\":[";
        bool first = true;
        for (const Worksheet::Curve& curve : sheet.curves) {
            out += (first ? "" : ",") + curveJson(curve);
            first = false;
        }
        return give(out + "]}");
    } catch (const std::exception& e) {
        return give("{\"error\":" + json(e.what()) + "}");
    }
}

} // extern "C"
