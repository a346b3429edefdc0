/*
 * Turns a plane's settings and the progress of its run into the sentences a screen reader speaks.
 * text() builds them from left to right: window and circles, side and direction, pen, turns and
 * speed, then the facts and the state of the run. Its phrases are translated through FactsLanguage
 * before their numbers are filled in. stepsRolled supplies the step count for callers that know
 * only the rolled arc.
 */
#include "Accessibility/PlaneSummary.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <version>

#include "CurveFacts/FactsLanguage.h"

namespace {

// Prose for a listener, not a field's text: six significant digits, no
// trailing zeros ("1.5", "-30", "0.333333").
std::string number(double v) {
    // Six digits, a sign, a point and an exponent, as in -1.23457e-308, take 13 characters, so the
    // result fits.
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
    using FactsLanguage::fill;
    // The count picks the plural form; phrases without one leave it at -1.
    const auto said = [](const char* text, int count = -1) {
        return FactsLanguage::translate("PlaneSummary", text, count);
    };
    if (!setUp) {
        return said(RC_TRANSLATE_NOOP(
            "PlaneSummary",
            "Blank plane. Setting draws the set-up picture from the panel's fields."));
    }
    const PlaneSettings& s = settings;
    std::string t =
        fill(
            said(RC_TRANSLATE_NOOP("PlaneSummary", "Set-up picture: window x %1 to %2, y %3 to %4; "
                                                   "fixed circle R %5, rolling circle r %6")),
            {number(s.x1), number(s.x2), number(s.y1), number(s.y2), number(s.bigR),
             number(s.smallR)}) +
        (s.inside ? said(RC_TRANSLATE_NOOP("PlaneSummary", " rolling inside"))
                  : said(RC_TRANSLATE_NOOP("PlaneSummary", " rolling outside"))) +
        (s.plusDir ? said(RC_TRANSLATE_NOOP("PlaneSummary", ", counter-clockwise"))
                   : said(RC_TRANSLATE_NOOP("PlaneSummary", ", clockwise"))) +
        fill(said(RC_TRANSLATE_NOOP("PlaneSummary", "; pen at %1 r; ")), {number(s.pen)});
    // A whole number of turns chooses the grammar; a fraction reads as many.
    const bool wholeTurns = s.turns == std::floor(s.turns) && std::fabs(s.turns) < 1e9;
    // 2.5 turns give 1000 and so the plural; -3 gives 3. The limit above keeps the cast within
    // int.
    const int turnsCount = wholeTurns ? static_cast<int>(std::fabs(s.turns)) : 1000;
    t += fill(said(s.turns == 1 ? RC_TRANSLATE_N_NOOP("PlaneSummary", "%1 turn at speed %2.")
                                : RC_TRANSLATE_N_NOOP("PlaneSummary", "%1 turns at speed %2."),
                   turnsCount),
              {number(s.turns), number(s.speed)});
    if (!facts.empty()) {
        t += " " + facts;
    }
    // Only the grammar uses this int: step 3000000000 counts as 1000 here but is still spoken in
    // full.
    const int stepCount = step >= 0 && step <= 1000000000 ? static_cast<int>(step) : 1000;
    switch (run) {
    case Run::None:
        break;
    case Run::Running:
        t += fill(
            said(step == 1
                     ? RC_TRANSLATE_N_NOOP("PlaneSummary", " Rolling: %1 step rolled so far.")
                     : RC_TRANSLATE_N_NOOP("PlaneSummary", " Rolling: %1 steps rolled so far."),
                 stepCount),
            {std::to_string(step)});
        break;
    case Run::Paused:
        t += fill(said(RC_TRANSLATE_NOOP("PlaneSummary", " Rolling, paused at step %1.")),
                  {std::to_string(step)});
        break;
    case Run::Finished:
        t += fill(said(step == 1
                           ? RC_TRANSLATE_N_NOOP("PlaneSummary", " Run finished after %1 step.")
                           : RC_TRANSLATE_N_NOOP("PlaneSummary", " Run finished after %1 steps."),
                       stepCount),
                  {std::to_string(step)});
        break;
    }
    return t;
}

long long stepsRolled(double rolled, double stepArc) {
    if (stepArc == 0 || !std::isfinite(rolled) || !std::isfinite(stepArc)) {
        return 0;
    }
    // Rounded because division can fall just short: 0.3 / 0.1 is 2.9999999999999996 and must count
    // as 3. fabs makes the count independent of either value's sign.
    const double n = std::fabs(rolled / stepArc);
    // 9e18 lies below the largest long long, about 9.22e18; a larger quotient, infinity included,
    // gives 0.
    return n < 9e18 ? std::llround(n) : 0;
}
