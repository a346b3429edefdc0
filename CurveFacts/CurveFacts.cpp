#include "CurveFacts/CurveFacts.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/Real48.h"
#include "ControlPanel/RollMath.h"
#include "CurveFacts/CurveEquation.h"
#include "CurveFacts/ExactField.h"
#include "CurveFacts/FactsLanguage.h"
#include "CurveFacts/Gears.h"
#include "CurveFacts/SettingCheck.h"

namespace {

using FactsLanguage::countOf;
using FactsLanguage::Phrase;

struct Field {
    const char* label;
    const std::string& text;
    ExactField exact;
};

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A field's name as the panel captions it, in the reader's language where it
// is a caption; the typed text as typed.
Phrase labelPhrase(const char* label) {
    return Phrase::marked("FieldTable", label);
}

Phrase quotedPhrase(const std::string& text) {
    return Phrase::literal(quoted(text));
}

// A floating-point failure as the error box words it.
Phrase failurePhrase(const std::string& failure) {
    return Phrase::marked("Errors", failure.c_str());
}

// The pieces of a decimal with `places` decimals: "-1.50" for -150 and 2.
std::string withPoint(const mpz_class& scaled, int places) {
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (places > 0) {
        if (digits.size() <= static_cast<std::size_t>(places)) {
            digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    }
    return (sgn(scaled) < 0 ? "-" : "") + digits;
}

// Exactly: six decimals at most, else a fraction of short terms ("1/3"),
// else "about" and three decimals (positive values only).
std::string shortDecimal(const mpq_class& q) {
    mpz_class scale = 1;
    for (int places = 0; places <= 6; ++places) {
        const mpq_class scaled = q * scale;
        if (scaled.get_den() == 1) {
            return withPoint(scaled.get_num(), places);
        }
        scale *= 10;
    }
    if (q.get_den() < 1'000'000 && abs(q.get_num()) < 1'000'000) {
        return q.get_str();
    }
    if (q < mpq_class(1, 1000)) {
        return RC_TRANSLATE_NOOP("FactsText", "less than 0.001");
    }
    // Nearest thousandth, halves up (the value is positive where this is used).
    const mpq_class thousandths = q * 1000 + mpq_class(1, 2);
    mpz_class rounded;
    mpz_fdiv_q(rounded.get_mpz_t(), thousandths.get_num_mpz_t(), thousandths.get_den_mpz_t());
    return "about " + withPoint(rounded, 3);
}

// A field whose text the panel cannot read at all.
Phrase unreadable(const Field& f) {
    return Phrase::marked(
        "FactsText", RC_TRANSLATE_NOOP("FactsText", "%1 %2 cannot be read: %3."),
        {labelPhrase(f.label), quotedPhrase(f.text), failurePhrase(f.exact.failure)});
}

// The fields that decide the shape must be positive radii; a sentence when not.
Phrase radiusProblem(const Field& f, const char* zeroMeaning) {
    if (!f.exact.reads()) {
        return unreadable(f);
    }
    if (sgn(f.exact.value) == 0) {
        return Phrase::marked("FactsText", RC_TRANSLATE_NOOP("FactsText", "%1 is 0: %2"),
                              {labelPhrase(f.label), Phrase::marked("FactsText", zeroMeaning)});
    }
    if (sgn(f.exact.value) < 0) {
        return Phrase::marked(
            "FactsText",
            RC_TRANSLATE_NOOP("FactsText",
                              "%1 is negative (%2): the facts need two positive radii."),
            {labelPhrase(f.label), Phrase::literal(f.text)});
    }
    return {};
}

// Which arm's velocity wins at each lobe's tip (see CurveFacts.h): the two
// velocities compare as |p| against 1, and the arm that turns faster is the
// pen's except inside with R <= 2r.
CurveFacts::Kind kindOf(const mpq_class& ratio, const mpq_class& pen, bool inside,
                        std::string& reason) {
    if (inside && ratio == 1) {
        return CurveFacts::Kind::Point;
    }
    if (sgn(pen) == 0) {
        return CurveFacts::Kind::Circle;
    }
    const int penVsOne = cmp(abs(pen), 1);
    if (penVsOne == 0) {
        reason = RC_TRANSLATE_NOOP("FactsText", "the pen is on the rim");
        return CurveFacts::Kind::Cusps;
    }
    if (inside && ratio == 2) {
        reason = RC_TRANSLATE_NOOP("FactsText", "inside with R = 2r: the halves of an ellipse");
        return CurveFacts::Kind::Waves;
    }
    const bool penArmFaster = !inside || ratio > 2;
    // Whole texts, marked so that the facts' sentences can word them in the
    // reader's language.
    if (penArmFaster) {
        reason = penVsOne > 0 ? RC_TRANSLATE_NOOP("FactsText", "the pen is longer than r")
                              : RC_TRANSLATE_NOOP("FactsText", "the pen is shorter than r");
    } else {
        reason =
            penVsOne > 0
                ? RC_TRANSLATE_NOOP("FactsText", "inside with R < 2r: the pen is longer than r")
                : RC_TRANSLATE_NOOP("FactsText", "inside with R < 2r: the pen is shorter than r");
    }
    return (penVsOne > 0) == penArmFaster ? CurveFacts::Kind::Loops : CurveFacts::Kind::Waves;
}

void nameTheCurve(CurveFacts& facts, const mpq_class& ratio, const mpq_class& pen, bool inside) {
    const mpq_class absPen = abs(pen);
    const bool onRim = absPen == 1;
    auto name = [&facts](const char* n, const char* sentence) {
        facts.name = n;
        facts.nameSentence = sentence;
    };
    if (inside && ratio == 1) {
        name(RC_TRANSLATE_NOOP("FactsText", "point"),
             RC_TRANSLATE_NOOP(
                 "FactsText",
                 "Inside with R = r the wheel's centre does not move: the pen stays at "
                 "one point."));
    } else if (sgn(pen) == 0) {
        name(RC_TRANSLATE_NOOP("FactsText", "circle"),
             RC_TRANSLATE_NOOP("FactsText",
                               "The pen sits at the wheel's centre, which draws a circle about the "
                               "fixed one."));
    } else if (!inside && ratio == 1) {
        if (onRim) {
            name(RC_TRANSLATE_NOOP("FactsText", "cardioid"),
                 RC_TRANSLATE_NOOP(
                     "FactsText",
                     "Outside with R = r and the pen on the rim: a cardioid, one cusp."));
        } else {
            name(RC_TRANSLATE_NOOP("FactsText", "limaçon"),
                 RC_TRANSLATE_NOOP("FactsText",
                                   "Outside with R = r: a limaçon, the curve of one lobe."));
        }
    } else if (!inside && ratio == 2 && onRim) {
        name(
            RC_TRANSLATE_NOOP("FactsText", "nephroid"),
            RC_TRANSLATE_NOOP(
                "FactsText", "Outside with R = 2r and the pen on the rim: a nephroid, two cusps."));
    } else if (inside && ratio == 2) {
        if (onRim) {
            name(RC_TRANSLATE_NOOP("FactsText", "diameter"),
                 RC_TRANSLATE_NOOP(
                     "FactsText",
                     "Inside with R = 2r and the pen on the rim: the pen runs to and fro "
                     "along a diameter of the fixed circle."));
        } else {
            name(RC_TRANSLATE_NOOP("FactsText", "ellipse"),
                 RC_TRANSLATE_NOOP("FactsText", "Inside with R = 2r: the pen draws an ellipse."));
        }
    } else if (inside && ratio == 3 && onRim) {
        name(
            RC_TRANSLATE_NOOP("FactsText", "deltoid"),
            RC_TRANSLATE_NOOP(
                "FactsText", "Inside with R = 3r and the pen on the rim: a deltoid, three cusps."));
    } else if (inside && ratio == 4 && onRim) {
        name(
            RC_TRANSLATE_NOOP("FactsText", "astroid"),
            RC_TRANSLATE_NOOP(
                "FactsText", "Inside with R = 4r and the pen on the rim: an astroid, four cusps."));
    } else if (inside && onRim && ratio == mpq_class(3, 2)) {
        // Inside, R, r and the pen on the rim draw what R, R - r do.
        name(RC_TRANSLATE_NOOP("FactsText", "deltoid"),
             RC_TRANSLATE_NOOP(
                 "FactsText",
                 "Inside with 2R = 3r and the pen on the rim: the deltoid that a wheel "
                 "of R - r = R/3 draws."));
    } else if (inside && onRim && ratio == mpq_class(4, 3)) {
        name(RC_TRANSLATE_NOOP("FactsText", "astroid"),
             RC_TRANSLATE_NOOP(
                 "FactsText",
                 "Inside with 3R = 4r and the pen on the rim: the astroid that a wheel "
                 "of R - r = R/4 draws."));
    } else if (inside && ratio == mpq_class(1, 2)) {
        // A wheel larger than the fixed circle, rolling round it with the
        // fixed circle inside, draws the epitrochoid of a wheel of r - R.
        if (onRim) {
            name(RC_TRANSLATE_NOOP("FactsText", "cardioid"),
                 RC_TRANSLATE_NOOP("FactsText",
                                   "Inside with r = 2R the wheel goes round the fixed circle as a "
                                   "wheel of r - R = R outside would: a cardioid."));
        } else {
            name(RC_TRANSLATE_NOOP("FactsText", "limaçon"),
                 RC_TRANSLATE_NOOP("FactsText",
                                   "Inside with r = 2R the wheel goes round the fixed circle as a "
                                   "wheel of r - R = R outside would: a limaçon."));
        }
    } else if (inside && onRim && ratio == mpq_class(2, 3)) {
        name(RC_TRANSLATE_NOOP("FactsText", "nephroid"),
             RC_TRANSLATE_NOOP(
                 "FactsText",
                 "Inside with 2r = 3R the wheel goes round the fixed circle as a wheel "
                 "of r - R = R/2 outside would: a nephroid."));
    } else if (absPen == (inside ? mpq_class(abs(ratio - 1)) : mpq_class(ratio + 1))) {
        // Both arms equally long: where they point opposite ways, once a
        // lobe, the pen is at the fixed centre, and between two such passes
        // it draws one petal.
        facts.name = "rose";
        facts.nameSentence =
            std::string(inside ? "Inside with |p| r = |R - r|" : "Outside with |p| r = R + r") +
            " the pen is as far from the wheel's centre as that is from the fixed centre: it "
            "passes through the fixed centre once a lobe and draws a rose (rhodonea) of " +
            ratio.get_num().get_str() + (ratio.get_num() == 1 ? " petal." : " petals.");
    }
}

// "1 step", "2 steps": a count of steps or pixels in the grammatical number
// its count asks for.
Phrase countPhrase(const mpz_class& n, const char* one, const char* many) {
    return Phrase::marked("FactsText", n == 1 ? one : many, {Phrase::literal(n.get_str())},
                          countOf(n.get_str()));
}

Phrase stepsPhrase(const mpz_class& n) {
    return countPhrase(n, RC_TRANSLATE_N_NOOP("FactsText", "%1 step"),
                       RC_TRANSLATE_N_NOOP("FactsText", "%1 steps"));
}

Phrase pixelsPhrase(int n) {
    return countPhrase(n, RC_TRANSLATE_N_NOOP("FactsText", "%1 pixel"),
                       RC_TRANSLATE_N_NOOP("FactsText", "%1 pixels"));
}

// A short decimal as shortDecimal words it: a number, "about 0.333" or
// "less than 0.001".
Phrase decimalPhrase(const std::string& decimal) {
    static const std::string kAbout = "about ";
    if (decimal.starts_with(kAbout)) {
        return Phrase::marked("FactsText", RC_TRANSLATE_NOOP("FactsText", "about %1"),
                              {Phrase::literal(decimal.substr(kAbout.size()))});
    }
    if (decimal == "less than 0.001") {
        return Phrase::marked("FactsText", "less than 0.001");
    }
    return Phrase::literal(decimal);
}

void addNote(CurveFacts& facts, Phrase note) {
    facts.notes.push_back(note.english());
    facts.notePhrases.push_back(std::move(note));
}

// A note about lost lines, with where it sends the reader.
void addLostLinesNote(CurveFacts& facts, Phrase note) {
    addNote(facts, Phrase::joined(
                       "%1 %2",
                       {std::move(note),
                        Phrase::marked("FactsText",
                                       RC_TRANSLATE_NOOP("FactsText",
                                                         "Keep every line (a check in the "
                                                         "right-click menu; --solid on the command "
                                                         "line) keeps them."))}));
}

Phrase factsText(const char* text, std::vector<Phrase> parts) {
    return Phrase::marked("FactsText", text, std::move(parts));
}

void erasedAt(CurveFacts& facts, const char* where) {
    for (const std::string& w : facts.erasedWhere) {
        if (w == where) {
            return;
        }
    }
    // In the documented order, whatever order they are found in.
    static const char* const order[] = {"wholeCurve", "stretches", "cusps", "fixedCircle"};
    const auto rank = [](const std::string& w) {
        return std::find_if(std::begin(order), std::end(order),
                            [&w](const char* o) { return w == o; }) -
               std::begin(order);
    };
    const auto at = std::find_if(facts.erasedWhere.begin(), facts.erasedWhere.end(),
                                 [&](const std::string& w) { return rank(w) > rank(where); });
    facts.erasedWhere.insert(at, where);
}

// What the run's picture will show of the curve, from the exact facts and the
// run's own step count: how many steps each lobe gets, where the run's sums
// end a closed curve, and what the inverted drawing takes away again.
void describeThePicture(CurveFacts& facts, const ExactField& bigR, const ExactField& smallR,
                        const ExactField& turns, const ExactField& speed, bool keptLines) {
    const bool runs = facts.hasRun() && facts.run.end == RunSteps::End::Steps;
    if (!facts.hasShape() || !facts.closes || !runs || !speed.reads() || speed.underflow ||
        sgn(speed.value) == 0 || facts.kind == CurveFacts::Kind::Point) {
        return;
    }
    // A step rolls |speed| pi / 20 of arc and one closed curve 2 pi R b.
    const mpq_class stepsPerCurve =
        mpq_class(40) * bigR.value * mpq_class(exactCount(facts.turnsToClose)) / abs(speed.value);
    const bool lobed = facts.kind != CurveFacts::Kind::Circle;
    if (lobed) {
        // R b / a = r: every lobe gets the same steps, whatever R.
        const mpq_class perLobe = mpq_class(40) * smallR.value / abs(speed.value);
        facts.stepsPerLobe = shortDecimal(perLobe);
        if (perLobe < CurveFacts::kRoundLobeSteps) {
            addNote(facts,
                    factsText(
                        RC_TRANSLATE_NOOP("FactsText",
                                          "Each lobe gets only %1 steps (40 r / speed): with fewer "
                                          "than %2 straight steps a lobe looks like a polygon, not "
                                          "round; a lower speed draws it rounder."),
                        {decimalPhrase(facts.stepsPerLobe),
                         Phrase::literal(std::to_string(CurveFacts::kRoundLobeSteps))}));
        }
    }

    // The run stops after the first step whose sum passes the course less a
    // tenth of a step (more with a negative step: see courseGoesOn).
    const bool forwards = facts.turning == CurveFacts::Turning::CounterClockwise;
    const auto exactRun = [&](const mpq_class& course) {
        const mpq_class last = course - mpq_class(forwards ? 1 : -1, 10);
        mpz_class k;
        mpz_fdiv_q(k.get_mpz_t(), last.get_num_mpz_t(), last.get_den_mpz_t());
        return k + 1 < 1 ? mpz_class(1) : mpz_class(k + 1);
    };
    const mpz_class exact = exactRun(stepsPerCurve);
    facts.exactStepsToClose = exact.get_str();
    if (facts.hasStepsToClose && mpz_class(std::to_string(facts.stepsToClose)) != exact) {
        const mpz_class own(std::to_string(facts.stepsToClose));
        const mpz_class off = abs(exact - own);
        const Phrase where =
            own < exact
                ? countPhrase(off,
                              RC_TRANSLATE_N_NOOP("FactsText", "%1 step short of the closure."),
                              RC_TRANSLATE_N_NOOP("FactsText", "%1 steps short of the closure."))
                : countPhrase(off, RC_TRANSLATE_N_NOOP("FactsText", "%1 step past the closure."),
                              RC_TRANSLATE_N_NOOP("FactsText", "%1 steps past the closure."));
        addNote(facts, factsText(RC_TRANSLATE_NOOP("FactsText",
                                                   "One closed curve takes %1 with exact sums, but "
                                                   "the run's own sum of the rounded steps ends it "
                                                   "after %2: %3"),
                                 {stepsPhrase(exact), Phrase::literal(own.get_str()), where}));
    }

    // With every line kept the trace is laid, not inverted: nothing vanishes.
    if (keptLines) {
        return;
    }
    const mpz_class drawn(std::to_string(facts.run.steps));
    // Where the run's rounded sums end it elsewhere than exact sums would,
    // which passes it retraces is not known.
    if (!turns.reads() || drawn != exactRun(stepsPerCurve * turns.value /
                                            mpq_class(exactCount(facts.turnsToClose)))) {
        return;
    }
    if (stepsPerCurve.get_den() != 1) {
        if (mpq_class(drawn) > stepsPerCurve) {
            facts.erased = CurveFacts::Erased::Broken;
            erasedAt(facts, "wholeCurve");
            addLostLinesNote(
                facts, factsText(RC_TRANSLATE_NOOP(
                                     "FactsText",
                                     "The run draws by inverting pixels, and one closed curve is "
                                     "not a whole number of steps (%1): the passes after the "
                                     "first cross its steps without retracing them, and the "
                                     "pixels they share vanish, leaving the curve in dots and "
                                     "dashes."),
                                 {decimalPhrase(shortDecimal(stepsPerCurve))}));
        }
        return;
    }
    // Each pass retraces the same steps: of the N steps of the closed curve
    // the first K mod N are drawn once more than the others.
    const mpz_class n = stepsPerCurve.get_num();
    if (drawn <= n) {
        return;
    }
    const mpz_class times = drawn / n;
    const mpz_class extra = drawn % n;
    const bool oddTimes = mpz_odd_p(times.get_mpz_t()) != 0;
    const mpz_class kept = oddTimes ? mpz_class(n - extra) : extra;
    if (kept == n) {
        return; // every step drawn an odd number of times
    }
    mpq_class keptPart(kept, n);
    keptPart.canonicalize();
    if (kept == 0) {
        facts.erased = CurveFacts::Erased::All;
        erasedAt(facts, "wholeCurve");
        addLostLinesNote(
            facts,
            factsText(RC_TRANSLATE_NOOP("FactsText",
                                        "The run draws by inverting pixels and draws every step "
                                        "of the closed curve %1 times, an even number: nothing of "
                                        "the curve stays in the picture."),
                      {Phrase::literal(times.get_str())}));
    } else {
        facts.erased = CurveFacts::Erased::Part;
        erasedAt(facts, "stretches");
        addLostLinesNote(
            facts,
            factsText(
                RC_TRANSLATE_NOOP("FactsText",
                                  "The run draws by inverting pixels, so the steps of the closed "
                                  "curve that it draws an even number of times vanish: %1 of its "
                                  "%2 steps; the picture keeps %3 of the curve."),
                {Phrase::literal(mpz_class(n - kept).get_str()), Phrase::literal(n.get_str()),
                 decimalPhrase(shortDecimal(keptPart))}));
    }
}

// What drawing the run shows beyond the arithmetic of its passes: one pass
// going back over itself, the tips of the cusps, the fixed circle under the
// wheel. Where the passes already say what vanishes, their note stands.
void describeTheDrawing(CurveFacts& facts, const PanelSettings& s, const DrawingCheck& draw) {
    if (!draw || !facts.hasRun() || facts.run.end != RunSteps::End::Steps) {
        return;
    }
    if (facts.run.steps > CurveFacts::kDrawnSteps) {
        facts.drawing.check = DrawingLoss::Check::TooLong;
        addNote(facts, factsText(RC_TRANSLATE_NOOP(
                                     "FactsText",
                                     "Not drawn to see what the picture loses: the facts draw "
                                     "runs of at most %1 steps, so that they follow the fields "
                                     "as they are typed."),
                                 {Phrase::literal(std::to_string(CurveFacts::kDrawnSteps))}));
        return;
    }
    facts.drawing = draw(s, facts);
    const DrawingLoss& d = facts.drawing;
    if (d.check != DrawingLoss::Check::Made) {
        return;
    }
    const bool byPasses = facts.erased != CurveFacts::Erased::None;
    // The passes' notes begin so.
    static constexpr std::string_view kInvertingPasses = "The run draws by inverting pixels";
    const auto part = [&facts] {
        if (facts.erased == CurveFacts::Erased::None) {
            facts.erased = CurveFacts::Erased::Part;
        }
    };
    // With every line kept the trace is laid, not inverted.
    if (!s.solid && d.tracePixels > 0) {
        const int kept = d.tracePixels - d.lostPixels;
        if (facts.erased != CurveFacts::Erased::All && kept * 10 <= d.tracePixels) {
            // The passes' count cannot see a pen that goes back over its own
            // path within one pass (the diameter): what it said the picture
            // keeps is wrong, and its note goes.
            for (std::size_t i = facts.notes.size(); i-- > 0;) {
                if (facts.notes[i].starts_with(kInvertingPasses)) {
                    facts.notes.erase(facts.notes.begin() + static_cast<std::ptrdiff_t>(i));
                    facts.notePhrases.erase(facts.notePhrases.begin() +
                                            static_cast<std::ptrdiff_t>(i));
                }
            }
            facts.erasedWhere.clear();
            facts.erased = CurveFacts::Erased::All;
            erasedAt(facts, "wholeCurve");
            addLostLinesNote(
                facts,
                factsText(
                    RC_TRANSLATE_NOOP("FactsText",
                                      "The run draws by inverting pixels, and the pen goes back "
                                      "over its own path: the way back erases the way out, along "
                                      "the whole curve, and the picture keeps %1 of its %2."),
                    {Phrase::literal(std::to_string(kept)), pixelsPhrase(d.tracePixels)}));
        } else if (!byPasses && d.lostInStretches * 20 >= d.tracePixels) {
            part();
            erasedAt(facts, "stretches");
            addLostLinesNote(
                facts, factsText(RC_TRANSLATE_NOOP(
                                     "FactsText",
                                     "The run draws by inverting pixels, and the pen goes twice "
                                     "over stretches of its path, which vanish: the picture "
                                     "loses %1 of the curve's %2 there."),
                                 {Phrase::literal(std::to_string(d.lostInStretches)),
                                  pixelsPhrase(d.tracePixels)}));
        }
        if (facts.erased != CurveFacts::Erased::All && d.shortCusps > 0) {
            part();
            erasedAt(facts, "cusps");
            addLostLinesNote(
                facts,
                factsText(
                    RC_TRANSLATE_NOOP(
                        "FactsText",
                        "Near the cusps: the pen comes into a cusp and goes back out along "
                        "the same line, so the steps in and out share pixels near the "
                        "fixed circle and the inverted drawing erases them. %1 short of "
                        "the fixed circle (%2 lost)."),
                    {countPhrase(d.shortCusps, RC_TRANSLATE_N_NOOP("FactsText", "%1 cusp stops"),
                                 RC_TRANSLATE_N_NOOP("FactsText", "%1 cusps stop")),
                     pixelsPhrase(d.lostAtCusps)}));
        }
    }
    if (d.circlePixels > 0 && d.circleHidden * 10 >= d.circlePixels) {
        part();
        erasedAt(facts, "fixedCircle");
        addNote(facts,
                factsText(RC_TRANSLATE_NOOP(
                              "FactsText",
                              "The wheel drawn at \"Setting\" covers the fixed circle with its "
                              "white fill, and the run's inverting redraws do not bring it back: "
                              "the picture shows %1 of the circle's %2. Keep every line does not "
                              "change this."),
                          {Phrase::literal(std::to_string(d.circlePixels - d.circleHidden)),
                           pixelsPhrase(d.circlePixels)}));
    }
}

} // namespace

CurveFacts computeCurveFacts(const PanelSettings& s, const DrawingCheck& draw) {
    CurveFacts facts;
    Field bigR{"R", s.bigR, readExactField(s.bigR)};
    Field smallR{"r", s.smallR, readExactField(s.smallR)};
    Field pen{"Length of the Pen", s.pen, readExactField(s.pen)};
    Field turns{"No of Turn", s.turns, readExactField(s.turns)};

    // Every field the panel reads: a text it reads only in part, or as 0.
    Field x1{"x1", s.x1, readExactField(s.x1)};
    Field x2{"x2", s.x2, readExactField(s.x2)};
    Field y1{"y1", s.y1, readExactField(s.y1)};
    Field y2{"y2", s.y2, readExactField(s.y2)};
    Field speed{"speed", s.speed, readExactField(s.speed)};
    for (const Field* f : {&x1, &x2, &y1, &y2, &bigR, &smallR, &pen, &turns, &speed}) {
        bool underflow = f->exact.underflow;
        if (f == &speed && f->exact.reads() && sgn(f->exact.value) != 0) {
            // The speed is kept as a 6-byte real, whose range is narrower.
            try {
                underflow = Real48::fromExtended(parseFieldText(s.speed).value).toExtended() == 0;
            } catch (const FloatError&) {
            }
        }
        if (f->exact.malformed && f->exact.reads()) {
            addNote(facts,
                    factsText(RC_TRANSLATE_NOOP("FactsText", "%1 %2 is not a number by the panel's "
                                                             "rule; the panel reads it as %3."),
                              {labelPhrase(f->label), quotedPhrase(f->text),
                               Phrase::literal(f->exact.value.get_str())}));
        } else if (underflow) {
            addNote(facts, factsText(RC_TRANSLATE_NOOP("FactsText",
                                                       "%1 %2 is too close to 0 for the panel, "
                                                       "which reads it as 0."),
                                     {labelPhrase(f->label), quotedPhrase(f->text)}));
        }
    }

    // The shape.
    facts.shapeProblemPhrase =
        radiusProblem(bigR, RC_TRANSLATE_NOOP("FactsText", "there is no fixed circle to roll on."));
    if (facts.shapeProblemPhrase.empty()) {
        facts.shapeProblemPhrase = radiusProblem(
            smallR, RC_TRANSLATE_NOOP("FactsText", "a wheel of no size draws nothing."));
    }
    if (facts.shapeProblemPhrase.empty() && !pen.exact.reads()) {
        facts.shapeProblemPhrase = unreadable(pen);
    }
    facts.shapeProblem = facts.shapeProblemPhrase.english();
    mpz_class b;
    if (facts.hasShape()) {
        const mpq_class ratio = bigR.exact.value / smallR.exact.value;
        facts.ratio = ratio.get_num().get_str() + "/" + ratio.get_den().get_str();
        facts.kind = kindOf(ratio, pen.exact.value, s.inside, facts.kindReason);
        const bool noLobes =
            facts.kind == CurveFacts::Kind::Circle || facts.kind == CurveFacts::Kind::Point;
        // Without the pen's arm nothing waits for the wheel's own turning:
        // the circle (or the point) is closed after one turn.
        b = noLobes ? mpz_class(1) : mpz_class(ratio.get_den());
        facts.lobes = noLobes ? "0" : ratio.get_num().get_str();
        facts.closes = b <= exactCount(CurveFacts::kTurnsBound);
        if (facts.closes) {
            facts.turnsToClose = b.get_ui();
        }
        nameTheCurve(facts, ratio, pen.exact.value, s.inside);
        const std::optional<GearPair> gears = teethOf(s);
        if (gears && gearsFit(*gears, s.inside) && !noLobes) {
            facts.ringTeeth = gears->ring;
            facts.wheelTeeth = gears->wheel;
            facts.sharedTeeth = sharedTeeth(*gears);
        }
    }

    // The run, as "Setting" stores the fields and "Start" rolls them.
    facts.runProblemPhrase = settingFailurePhrase(s);
    facts.runProblem = facts.runProblemPhrase.english();
    double BigR = 0;
    double SmallR = 0;
    double Turns = 0;
    Real48 Speed;
    if (facts.hasRun()) {
        BigR = readField(s.bigR);
        SmallR = readField(s.smallR);
        Turns = readField(s.turns);
        Speed = Real48::fromExtended(parseFieldText(s.speed).value);
    }
    facts.turning =
        s.clockwise ? CurveFacts::Turning::Clockwise : CurveFacts::Turning::CounterClockwise;
    if (facts.hasRun()) {
        const double StepArc = stepArcOf(Speed, !s.clockwise);
        // A negative speed turns the other way than the switch says.
        facts.turning = StepArc > 0   ? CurveFacts::Turning::CounterClockwise
                        : StepArc < 0 ? CurveFacts::Turning::Clockwise
                                      : CurveFacts::Turning::Still;
        facts.run = countRunSteps(BigR, SmallR, Turns, StepArc, s.inside);
        if (facts.hasShape() && facts.closes && facts.run.end != RunSteps::End::Fails) {
            const RunSteps whole =
                countRunSteps(BigR, SmallR, double(facts.turnsToClose), StepArc, s.inside);
            if (whole.end == RunSteps::End::Steps) {
                facts.hasStepsToClose = true;
                facts.stepsToClose = whole.steps;
            }
        }
    }

    if (facts.hasShape() && facts.closes && turns.exact.reads()) {
        const mpq_class& n = turns.exact.value;
        if (sgn(n) <= 0) {
            facts.coverage = CurveFacts::Coverage::NoTurns;
        } else {
            const mpq_class times = n / mpq_class(b);
            const int c = cmp(times, 1);
            facts.coverage = c == 0  ? CurveFacts::Coverage::Closes
                             : c < 0 ? CurveFacts::Coverage::FallsShort
                                     : CurveFacts::Coverage::MoreThanOnce;
            facts.timesDrawn = shortDecimal(times);
        }
    }
    if (facts.hasShape()) {
        // Relative to the line of centres the wheel turns R / r times a trip
        // (CurveFacts.h); that line itself turns once more, the same way
        // outside and the other way inside.
        const mpq_class& R = bigR.exact.value;
        const mpq_class& r = smallR.exact.value;
        const mpq_class perTrip = s.inside ? mpq_class(abs(R - r) / r) : mpq_class((R + r) / r);
        facts.wheelTurnsPerTrip = perTrip.get_str();
        if (turns.exact.reads() && sgn(turns.exact.value) > 0) {
            const mpq_class wheel = perTrip * turns.exact.value;
            facts.wheelTurns = wheel.get_str();
        }
    }
    const CurveEquation equation = curveEquation(s, facts);
    facts.equation = equation.text();
    facts.equationLatex = equation.latex();
    describeThePicture(facts, bigR.exact, smallR.exact, turns.exact, speed.exact, s.solid);
    describeTheDrawing(facts, s, draw);
    return facts;
}

const char* lobeKindName(CurveFacts::Kind kind) {
    switch (kind) {
    case CurveFacts::Kind::Loops:
        return "loops";
    case CurveFacts::Kind::Cusps:
        return "cusps";
    case CurveFacts::Kind::Waves:
        return "waves";
    case CurveFacts::Kind::Circle:
    case CurveFacts::Kind::Point:
        break;
    }
    return nullptr;
}
