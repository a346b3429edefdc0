// The classroom's commands for the page's script (web/site/classroom.js):
// fitting the window to the curve, the explaining layer's figures, the
// equation to copy, and a guess set against the facts. The same core
// functions as the desktop's menus call, so that both faces give the same
// numbers and the same sentences.

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "ControlPanel/ExplainGeometry.h"
#include "ControlPanel/RollRun.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveFit.h"
#include "CurveFacts/FactsGuess.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/PlaneMapping.h"
#include "web/BindingText.h"
#include "web/PagePanel.h"

namespace {

using binding::give;
using binding::json;

// Every bit of the double, so the layer lands where the desktop's does.
std::string number(double v) {
    return binding::number(v, 17);
}

std::string point(double x, double y) {
    return "[" + number(x) + "," + number(y) + "]";
}

} // namespace

extern "C" {

// Whether "Fit window to curve" has a curve to fit to, as the desktop
// enables its menu entry.
EMSCRIPTEN_KEEPALIVE int rc_can_fit() {
    return hasCurveToFit(PagePanel::instance().core().settings()) ? 1 : 0;
}

// "Fit window to curve": x1, x2, y1 and y2 set as typed, from the fields as
// they stand, for the 600 x 600 plane; or why there is no fit, with nothing
// changed.
EMSCRIPTEN_KEEPALIVE const char* rc_fit_window() {
    PanelCore& core = PagePanel::instance().core();
    try {
        const WindowFit fit = fitWindow(core.settings(), kPlaneSize, kPlaneSize);
        if (!fit.fits()) {
            return give(fit.problem);
        }
        core.setText(PanelField::X1, fit.x1);
        core.setText(PanelField::X2, fit.x2);
        core.setText(PanelField::Y1, fit.y1);
        core.setText(PanelField::Y2, fit.y2);
        return give({});
    } catch (const std::exception& e) {
        return give(e.what());
    }
}

// The explaining layer's figures for what the plane shows now, in the plane's
// pixels, placed between pixels as the desktop's layer places them:
// {"fixed", "centre", "pen": [x, y], "contact": [x, y] or null, "pathX",
// "pathY" (the radii of the centre's path), "counter"}; null where the values
// cannot be worked out (no Setting yet, a window without an area).
EMSCRIPTEN_KEEPALIVE const char* rc_explain() {
    const PanelCore& core = PagePanel::instance().core();
    const PlaneShown shown = core.shown();
    try {
        const ExplainGeometry g = ExplainGeometry::of(shown, core.steps() > 0);
        PlaneMapping map;
        map.SetWindow(kPlaneSize, kPlaneSize, shown.x1, shown.x2, shown.y1, shown.y2);
        const auto at = [&map](TVector v) {
            return point(store(Ext(map.ScaleX) * Ext(v.x) + Ext(map.OffsetX)) + 0.5,
                         store(Ext(map.OffsetY) - Ext(map.ScaleY) * Ext(v.y)) + 0.5);
        };
        std::string out = "{\"fixed\":" + at(g.fixedCenter) + ",\"centre\":" + at(g.wheelCenter) +
                          ",\"pen\":" + at(g.penTip) +
                          ",\"contact\":" + (g.contact ? at(*g.contact) : std::string("null"));
        out += ",\"pathX\":" + number(store(ext::abs(Ext(map.ScaleX) * Ext(g.pathRadius))));
        out += ",\"pathY\":" + number(store(ext::abs(Ext(map.ScaleY) * Ext(g.pathRadius))));
        out += ",\"counter\":" + json(wheelTurnsSentence(g.wheelTurns)) + "}";
        return give(out);
    } catch (const FloatError&) {
        return give("null");
    }
}

// The equation of the fields' curve, as plain text or for LaTeX: what the
// desktop's facts window copies; empty where there is no curve.
EMSCRIPTEN_KEEPALIVE const char* rc_equation(int latex) {
    try {
        const CurveFacts facts = computeCurveFacts(PagePanel::instance().core().settings());
        return give(latex ? facts.equationLatex : facts.equation);
    } catch (const std::exception&) {
        return give({});
    }
}

// "Ask first": the guess against the facts of the last Setting, {"lines":
// [...], "right", "guessed"}; null before any Setting.
EMSCRIPTEN_KEEPALIVE const char* rc_check_guess(const char* lobes, const char* turns,
                                                const char* kind) {
    const std::optional<PanelSettings>& last = PagePanel::instance().core().lastSetting();
    if (!last) {
        return give("null");
    }
    try {
        const GuessCheck check = checkGuess({lobes, turns, kind}, computeCurveFacts(*last));
        std::string out = "{\"lines\":[";
        for (const std::string& line : check.lines) {
            out += (out.back() == '[' ? "" : ",") + json(line);
        }
        out += "],\"right\":" + std::to_string(check.right) +
               ",\"guessed\":" + std::to_string(check.guessed) + "}";
        return give(out);
    } catch (const std::exception& e) {
        return give("{\"lines\":[" + json(e.what()) + "],\"right\":0,\"guessed\":0}");
    }
}

} // extern "C"
