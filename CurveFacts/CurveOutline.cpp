/*
 * Turns the fields and the facts worked out from them into a chain of points along the pen's path,
 * with bounds that also take in the fixed circle. Without a shape, or for a curve that does not
 * close, it returns early with only a sentence saying why. Otherwise it sets up the two arms in
 * units of r, picks a step in t fine enough for the tolerance, walks the arms round and measures
 * the bounds last. An empty sentence means that the whole course was drawn, and the walk itself
 * relies on that to close the chain.
 */
#include "CurveFacts/CurveOutline.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>

#include "CurveFacts/ExactField.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// The largest step in t, whatever the tolerance allows: a plain circle then
// still gets 63 chords a turn.
constexpr double kLongestStep = 0.1;
// The arms are turned by multiplying with one step's turn; every so many
// points they are set afresh, so that rounding cannot build up.
constexpr std::size_t kResync = 64;

using FactsLanguage::Phrase;

// The English text has to be taken before the phrase is moved from.
void say(CurveOutline& out, Phrase phrase) {
    out.word = phrase.english();
    out.wordPhrase = std::move(phrase);
}

std::string turnsText(double turns) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", turns);
    return text;
}

// Starting from the fixed circle's own square keeps the circle inside the bounds even when the
// curve is smaller. The points must be finite by now: a NaN fails each comparison in min and max
// and would go unnoticed.
void coverBounds(CurveOutline& out) {
    out.left = out.bottom = -out.fixedRadius;
    out.right = out.top = out.fixedRadius;
    for (const CurveOutline::Point& p : out.points) {
        out.left = std::min(out.left, p.x);
        out.right = std::max(out.right, p.x);
        out.bottom = std::min(out.bottom, p.y);
        out.top = std::max(out.top, p.y);
    }
}

} // namespace

CurveOutline outlineOfCurve(const PanelSettings& settings, const CurveFacts& facts) {
    CurveOutline out;
    if (!facts.hasShape()) {
        say(out, Phrase::marked("CurveOutline", RC_TRANSLATE_NOOP("CurveOutline", "No curve: %1"),
                                {facts.shapeProblemPhrase}));
        return out;
    }
    if (!facts.closes) {
        say(out, Phrase::marked("CurveOutline",
                                RC_TRANSLATE_NOOP("CurveOutline",
                                                  "The curve does not close within 10^9 turns.")));
        return out;
    }
    // The facts have read these: each is a finite double.
    const mpq_class bigR = readExactField(settings.bigR).value;
    const mpq_class smallR = readExactField(settings.smallR).value;
    const double r = smallR.get_d();
    const double pen = readExactField(settings.pen).value.get_d();
    // The shape in units of r, scaled at the end: R / r itself may be far
    // out of range of R + r.
    const double ratio = mpq_class(bigR / smallR).get_d();
    const double d = settings.inside ? ratio - 1 : ratio + 1;
    const double h = settings.inside ? -pen : pen;
    // For R = 3, r = 1 and pen 0.5 inside, d = 2, h = -0.5 and k = -2, so the pen starts at x =
    // 1.5.
    const double k = settings.inside ? 1 - ratio : 1 + ratio;
    out.fixedRadius = bigR.get_d();
    out.turnsToClose = facts.turnsToClose;

    auto at = [&](std::complex<double> arm1, std::complex<double> arm2) {
        const std::complex<double> z = (d * arm1 + h * arm2) * r;
        return CurveOutline::Point{z.real(), z.imag()};
    };

    // Here R = r inside, so d = 0 and k = 0, and the one position is -pen * r on the x axis.
    if (facts.kind == CurveFacts::Kind::Point) {
        out.points.push_back(at(1, 1));
        out.turnsShown = 1;
    } else {
        const double ad = std::fabs(d);
        const double ah = facts.kind == CurveFacts::Kind::Circle ? 0 : std::fabs(h);
        // Bounds the second derivative of z. A chord over a step s strays at most s * s * stray /
        // 8 from the curve, and solving that for a stray of kTolerance times the curve's reach
        // gives the step.
        const double stray = ad + ah * k * k;
        double step = std::sqrt(8 * CurveOutline::kTolerance * (ad + ah) / stray);
        // Written as a negation so that a NaN lands here too, as when k * k overflows and is
        // multiplied by a circle's zero ah.
        if (!(step <= kLongestStep)) {
            step = kLongestStep;
        }
        const double course = kTwoPi * double(facts.turnsToClose);
        // Stays a double until it is known to fit, since converting a too large value to an
        // integer is undefined.
        const double wanted = std::ceil(course / step);
        std::size_t chords = CurveOutline::kMaxPoints - 1;
        if (wanted <= double(chords)) {
            chords = std::max<std::size_t>(1, static_cast<std::size_t>(wanted));
            // Shrinks the step so that whole chords fill the course: one turn at 0.1 wants 62.8,
            // gets 63, and the step becomes about 0.0997.
            step = course / double(chords);
            out.turnsShown = double(facts.turnsToClose);
        } else {
            // The step is kept, so a long curve is cut short rather than drawn coarser.
            out.turnsShown = double(chords) * step / kTwoPi;
            const std::vector<Phrase> parts = {Phrase::literal(turnsText(out.turnsShown)),
                                               Phrase::literal(std::to_string(facts.turnsToClose))};
            say(out,
                facts.turnsToClose == 1
                    ? Phrase::marked("CurveOutline",
                                     RC_TRANSLATE_NOOP("CurveOutline",
                                                       "Only the first %1 of %2 turn: the "
                                                       "whole curve is too long to preview."),
                                     parts)
                    : Phrase::marked("CurveOutline",
                                     RC_TRANSLATE_N_NOOP("CurveOutline",
                                                         "Only the first %1 of %2 turns: the "
                                                         "whole curve is too long to preview."),
                                     parts, FactsLanguage::countOf(facts.turnsToClose)));
        }
        out.points.reserve(chords + 1);
        const std::complex<double> turn1 = std::polar(1.0, step);
        const std::complex<double> turn2 = std::polar(1.0, k * step);
        std::complex<double> arm1 = 1;
        std::complex<double> arm2 = 1;
        for (std::size_t j = 0; j <= chords; ++j) {
            if (j % kResync == 0) {
                const double t = double(j) * step;
                arm1 = std::polar(1.0, t);
                arm2 = std::polar(1.0, k * t);
            }
            out.points.push_back(at(arm1, arm2));
            arm1 *= turn1;
            arm2 *= turn2;
        }
        if (out.word.empty()) {
            // Rounding would otherwise leave a tiny gap between the end and the start.
            out.points.back() = out.points.front();
        }
    }

    const bool finite = std::all_of(out.points.begin(), out.points.end(), [](const auto& p) {
        return std::isfinite(p.x) && std::isfinite(p.y);
    });
    // Scaling by r can overflow even when the shape in units of r did not. This sentence replaces
    // any set above.
    if (!finite) {
        out.points.clear();
        out.turnsShown = 0;
        say(out, Phrase::marked("CurveOutline",
                                RC_TRANSLATE_NOOP("CurveOutline",
                                                  "No curve: the numbers are too large to draw.")));
        return out;
    }
    coverBounds(out);
    return out;
}
