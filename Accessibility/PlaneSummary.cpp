#include "Accessibility/PlaneSummary.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <version>

namespace {

// Prose for a listener, not a field's text: six significant digits, no
// trailing zeros ("1.5", "-30", "0.333333").
std::string number(double v) {
    char buf[32];
#if defined(__cpp_lib_to_chars)
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, res.ptr);
#else
    // The browser's C++ library has no to_chars for reals; its printf, whose
    // %.6g to_chars is defined by, knows no locale but "C".
    const int n = std::snprintf(buf, sizeof buf, "%.6g", v);
    return std::string(buf, static_cast<std::size_t>(n));
#endif
}

} // namespace

std::string PlaneSummary::text() const {
    if (!setUp) {
        return "Blank plane. Setting draws the set-up picture from the panel's fields.";
    }
    const PlaneSettings& s = settings;
    std::string t = "Set-up picture: window x " + number(s.x1) + " to " + number(s.x2) + ", y " +
                    number(s.y1) + " to " + number(s.y2) + "; fixed circle R " + number(s.bigR) +
                    ", rolling circle r " + number(s.smallR) +
                    (s.inside ? " rolling inside" : " rolling outside") +
                    (s.plusDir ? ", counter-clockwise" : ", clockwise") + "; pen at " +
                    number(s.pen) + " r; " + number(s.turns) + (s.turns == 1 ? " turn" : " turns") +
                    " at speed " + number(s.speed) + ".";
    if (!facts.empty()) {
        t += " " + facts;
    }
    switch (run) {
    case Run::None:
        break;
    case Run::Running:
        t += " Rolling: " + std::to_string(step) + (step == 1 ? " step" : " steps") +
             " rolled so far.";
        break;
    case Run::Paused:
        t += " Rolling, paused at step " + std::to_string(step) + ".";
        break;
    case Run::Finished:
        t += " Run finished after " + std::to_string(step) + (step == 1 ? " step." : " steps.");
        break;
    }
    return t;
}

long long stepsRolled(double rolled, double stepArc) {
    if (stepArc == 0 || !std::isfinite(rolled) || !std::isfinite(stepArc)) {
        return 0;
    }
    const double n = std::fabs(rolled / stepArc);
    return n < 9e18 ? std::llround(n) : 0;
}
