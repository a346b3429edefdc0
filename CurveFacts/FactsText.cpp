/*
 * Turns the facts and the settings they came from into sentences for a reader, each under a short
 * key. curveFactsLines fixes their order: the setting, the shape or the reason there is none, the
 * run's steps, how far the run covers the curve, then the notes. The helpers above it word single
 * sentences, choosing a pattern by the facts, translating it and then filling in the numbers.
 * curveFactsSummary runs the same function and keeps a few lines by their keys, so a renamed key
 * must be changed in both.
 */
#include "CurveFacts/FactsText.h"

#include "CurveFacts/FactsLanguage.h"

// Each sentence is one text with its numbers as %1, %2, ... so that a
// language can order it as it must; where a number decides the grammar,
// English picks the singular or plural text and the translator the form of
// the reader's language. The texts stay English without a translator.

namespace {

using FactsLanguage::countOf;
using FactsLanguage::fill;

std::string translated(const char* text) {
    return FactsLanguage::translate("FactsText", text);
}

// The count only chooses the grammatical form; the number the reader sees goes in afterwards
// through fill, which lets it be shortened or lie beyond an int.
std::string translatedN(const char* text, int count) {
    return FactsLanguage::translate("FactsText", text, count);
}

// The core's own texts (a curve's name, why its lobes look as they do),
// translated where the catalogue knows them.
std::string trKnown(const std::string& text) {
    return text.empty() ? text : FactsLanguage::translate("FactsText", text.c_str());
}

// A sentence the core worded in its parts, in the reader's language; the
// English sentence where the parts are not kept.
std::string worded(const FactsLanguage::Phrase& phrase, const std::string& english) {
    return phrase.empty() ? english : phrase.translated();
}

// A number of hundreds of digits says nothing more than its size.
std::string readable(const std::string& digits) {
    // Up to 24 characters stay whole. A number of 30 digits becomes its first six, three dots, its
    // last three and the length, as in "123456...890 (30 digits)".
    constexpr std::size_t kLongest = 24;
    if (digits.size() <= kLongest) {
        return digits;
    }
    return fill(
        translated(RC_TRANSLATE_NOOP("FactsText", "%1...%2 (%3 digits)")),
        {digits.substr(0, 6), digits.substr(digits.size() - 3), std::to_string(digits.size())});
}

// "less than 0.001" or "about 0.333", as the facts word how much of the
// closed curve a run draws.
std::string timesDrawn(const std::string& times) {
    // The number is cut off so that one pattern serves every value: "about 0.333" is translated as
    // "about %1" with 0.333 filled in. A text without this prefix, such as "less than 0.001", is
    // looked up whole. The prefix must match the English wording of the facts exactly, the
    // trailing space included.
    static const std::string kAbout = "about ";
    if (times.starts_with(kAbout)) {
        return fill(translated(RC_TRANSLATE_NOOP("FactsText", "about %1")),
                    {times.substr(kAbout.size())});
    }
    return trKnown(times);
}

// The turning in the facts is the resulting direction, while s.clockwise is only the sign chosen
// in the panel. Where the two disagree, the speed must have reversed the sign, and the sentence
// says so. With no turning at all, the speed is quoted as typed, or as the word "empty" when the
// field is blank, so that the sentence has no gap.
std::string turningText(const CurveFacts& f, const PanelSettings& s) {
    switch (f.turning) {
    case CurveFacts::Turning::CounterClockwise:
        return s.clockwise
                   ? translated(RC_TRANSLATE_NOOP(
                         "FactsText", "turning counter-clockwise (\" -\" with a negative speed)"))
                   : translated(RC_TRANSLATE_NOOP("FactsText", "turning counter-clockwise (+)"));
    case CurveFacts::Turning::Clockwise:
        return s.clockwise ? translated(RC_TRANSLATE_NOOP("FactsText", "turning clockwise (-)"))
                           : translated(RC_TRANSLATE_NOOP(
                                 "FactsText", "turning clockwise (\" +\" with a negative speed)"));
    case CurveFacts::Turning::Still:
        return fill(
            translated(RC_TRANSLATE_NOOP("FactsText", "not turning: speed %1 with \"%2\"")),
            {s.speed.empty() ? translated(RC_TRANSLATE_NOOP("FactsText", "empty")) : s.speed,
             s.clockwise ? " -" : " +"});
    }
    return {};
}

std::string lobesText(const CurveFacts& f) {
    // The grammatical form is chosen from the full digits, and only the number shown is shortened.
    // A single lobe has a text of its own without a place for the number.
    const std::string count =
        f.lobes == "1"
            ? translated(RC_TRANSLATE_NOOP("FactsText", "1 lobe"))
            : fill(translatedN(RC_TRANSLATE_N_NOOP("FactsText", "%1 lobes"), countOf(f.lobes)),
                   {readable(f.lobes)});
    const std::string reason = trKnown(f.kindReason);
    // The count becomes the first part of the sentence for the three kinds of lobe. A circle and a
    // point have no lobes, so their sentences leave out both the count and the reason.
    switch (f.kind) {
    case CurveFacts::Kind::Loops:
        return fill(translated(RC_TRANSLATE_NOOP("FactsText", "%1, each a loop (%2).")),
                    {count, reason});
    case CurveFacts::Kind::Cusps:
        return fill(translated(RC_TRANSLATE_NOOP("FactsText", "%1, each ending in a cusp (%2).")),
                    {count, reason});
    case CurveFacts::Kind::Waves:
        return fill(translated(RC_TRANSLATE_NOOP("FactsText", "%1, each a smooth wave (%2).")),
                    {count, reason});
    case CurveFacts::Kind::Circle:
        return translated(RC_TRANSLATE_NOOP(
            "FactsText", "No lobes: the pen at the wheel's centre draws a circle."));
    case CurveFacts::Kind::Point:
        return translated(RC_TRANSLATE_NOOP(
            "FactsText", "No lobes: inside with R = r the pen stays at one point."));
    }
    return count;
}

// Shows the divisions behind the lobes and the turns. With a ring of 96 and a wheel of 36 sharing
// 12, it reads 96 / 12 = 8 lobes, closed after 36 / 12 = 3 turns. The quotients are taken from the
// facts and not worked out here. The caller must have checked inTeeth() first, so that the teeth
// numbers mean something.
std::string teethText(const CurveFacts& f, const PanelSettings& s) {
    const std::string g = std::to_string(f.sharedTeeth);
    const std::string ring = std::to_string(f.ringTeeth);
    const std::string wheel = std::to_string(f.wheelTeeth);
    const std::string turns = std::to_string(f.turnsToClose);
    const char* const gears =
        s.inside ? RC_TRANSLATE_NOOP("FactsText", "In teeth (one tooth, one unit): a wheel of %1 "
                                                  "teeth inside a ring of %2, sharing %3: ")
                 : RC_TRANSLATE_NOOP("FactsText", "In teeth (one tooth, one unit): a wheel of %1 "
                                                  "teeth outside a ring of %2, sharing %3: ");
    const char* const lobes = f.lobes == "1"
                                  ? RC_TRANSLATE_N_NOOP("FactsText", "%1 / %2 = %3 lobe")
                                  : RC_TRANSLATE_N_NOOP("FactsText", "%1 / %2 = %3 lobes");
    const char* const closed =
        f.turnsToClose == 1
            ? RC_TRANSLATE_N_NOOP("FactsText", ", closed after %1 / %2 = %3 turn round the ring.")
            : RC_TRANSLATE_N_NOOP("FactsText", ", closed after %1 / %2 = %3 turns round the ring.");
    // Three pieces make one sentence because the lobes and the turns each need their own
    // grammatical number, and a translated text takes only one count. The first piece ends in a
    // colon and a space and the last begins with a comma, so the pieces join without separators.
    // The wheel comes before the ring in the first piece, which is why the arguments are in that
    // order.
    return fill(translated(gears), {wheel, ring, g}) +
           fill(translatedN(lobes, countOf(f.lobes)), {ring, g, f.lobes}) +
           fill(translatedN(closed, countOf(f.turnsToClose)), {wheel, g, turns});
}

// The rose's sentence carries its petals' number, so it is worded here
// rather than looked up whole.
std::string nameSentence(const CurveFacts& f, const PanelSettings& s) {
    // The comparison uses the English name, so f.name must stay untranslated in the facts; it is
    // translated only where it is shown.
    if (f.name != "rose") {
        return trKnown(f.nameSentence);
    }
    // The petals are the numerator of R / r in lowest terms: a ratio of "5/2" gives 5 petals.
    const std::string petals = f.ratio.substr(0, f.ratio.find('/'));
    // The opening condition is translated by itself and filled in as %1, so that inside and
    // outside share the two long sentences, singular and plural, instead of needing four.
    const char* const which = s.inside
                                  ? RC_TRANSLATE_NOOP("FactsText", "Inside with |p| r = |R - r|")
                                  : RC_TRANSLATE_NOOP("FactsText", "Outside with |p| r = R + r");
    const char* const sentence =
        petals == "1"
            ? RC_TRANSLATE_N_NOOP("FactsText",
                                  "%1 the pen is as far from the wheel's centre as that is from "
                                  "the fixed centre: it passes through the fixed centre once a "
                                  "lobe and draws a rose (rhodonea) of %2 petal.")
            : RC_TRANSLATE_N_NOOP("FactsText",
                                  "%1 the pen is as far from the wheel's centre as that is from "
                                  "the fixed centre: it passes through the fixed centre once a "
                                  "lobe and draws a rose (rhodonea) of %2 petals.");
    return fill(translatedN(sentence, countOf(petals)), {translated(which), petals});
}

} // namespace

// The shape and the run are reported independently: a curve without a shape still gets its steps
// line, and a run that fails does not hide the shape. Texts are in the language of the translator
// installed at the time of the call, so lines kept from before a change of translator stay in the
// old language.
std::vector<FactLine> curveFactsLines(const CurveFacts& f, const PanelSettings& s) {
    std::vector<FactLine> lines;
    auto add = [&lines](const char* key, std::string text) {
        lines.push_back({key, std::move(text)});
    };
    add("setting", fill(s.inside ? translated(RC_TRANSLATE_NOOP("FactsText", "Inside, %1."))
                                 : translated(RC_TRANSLATE_NOOP("FactsText", "Outside, %1.")),
                        {turningText(f, s)}));
    if (f.hasShape()) {
        // The ratio must hold a slash, since the two numbers are cut out on either side of it:
        // "5/2" becomes "R / r = 5 / 2". Each half is shortened separately, so a long numerator
        // does not affect a short denominator.
        add("ratio",
            fill(translated(RC_TRANSLATE_NOOP("FactsText", "R / r = %1 / %2 in lowest terms.")),
                 {readable(f.ratio.substr(0, f.ratio.find('/'))),
                  readable(f.ratio.substr(f.ratio.find('/') + 1))}));
        add("lobes", lobesText(f));
        // turnsToClose is worded only when the curve closes; otherwise the line keeps the same key
        // but gives the limit instead of a number.
        if (f.closes) {
            const char* const closes =
                f.turnsToClose == 1
                    ? RC_TRANSLATE_N_NOOP("FactsText",
                                          "The curve closes after %1 turn round the fixed circle.")
                    : RC_TRANSLATE_N_NOOP(
                          "FactsText", "The curve closes after %1 turns round the fixed circle.");
            add("close", fill(translatedN(closes, countOf(f.turnsToClose)),
                              {std::to_string(f.turnsToClose)}));
        } else {
            add("close", translated(RC_TRANSLATE_NOOP(
                             "FactsText", "The curve does not close within 10^9 turns.")));
        }
        if (f.inTeeth()) {
            add("teeth", teethText(f, s));
        }
        if (!f.name.empty()) {
            add("name", fill(translated(RC_TRANSLATE_NOOP("FactsText", "Special curve: %1. %2")),
                             {trKnown(f.name), nameSentence(f, s)}));
        }
        const bool once = f.wheelTurnsPerTrip == "1";
        const int count = countOf(f.wheelTurnsPerTrip);
        // Without a total for the course the sentence ends at the turns per trip; with one, the
        // total is added in the same sentence, so there is one line under this key either way.
        if (f.wheelTurns.empty()) {
            const char* const wheel =
                once ? RC_TRANSLATE_N_NOOP("FactsText", "The wheel turns %1 time about its own "
                                                        "centre on each trip round the fixed "
                                                        "circle.")
                     : RC_TRANSLATE_N_NOOP("FactsText", "The wheel turns %1 times about its own "
                                                        "centre on each trip round the fixed "
                                                        "circle.");
            add("wheelTurns", fill(translatedN(wheel, count), {readable(f.wheelTurnsPerTrip)}));
        } else {
            const char* const wheel =
                once ? RC_TRANSLATE_N_NOOP("FactsText", "The wheel turns %1 time about its own "
                                                        "centre on each trip round the fixed "
                                                        "circle, %2 over the course.")
                     : RC_TRANSLATE_N_NOOP("FactsText", "The wheel turns %1 times about its own "
                                                        "centre on each trip round the fixed "
                                                        "circle, %2 over the course.");
            add("wheelTurns", fill(translatedN(wheel, count),
                                   {readable(f.wheelTurnsPerTrip), readable(f.wheelTurns)}));
        }
        // The equation goes in as the facts hold it; only the words around it are translated.
        add("equation",
            fill(translated(RC_TRANSLATE_NOOP("FactsText", "With t the angle of the wheel's "
                                                           "centre round the fixed one: %1.")),
                 {f.equation}));
    } else {
        add("problem", worded(f.shapeProblemPhrase, f.shapeProblem));
    }

    // Exactly one line with the key "steps" comes out of this chain: why there is no run, the
    // failure at the first step, the endless run, or the count. hasRun() is asked first because
    // f.run describes a run only when there is one.
    if (!f.hasRun()) {
        add("steps", worded(f.runProblemPhrase, f.runProblem));
    } else if (f.run.end == RunSteps::End::Fails) {
        // The failure is looked up under the context "Errors" rather than "FactsText", so its
        // translation must be filed there; the finished text is then filled into this sentence.
        add("steps", fill(translated(RC_TRANSLATE_NOOP("FactsText",
                                                       "\"Start\" stops at its first step: %1.")),
                          {FactsLanguage::translate("Errors", f.run.failure.c_str())}));
    } else if (f.run.end == RunSteps::End::NeverEnds) {
        add("steps", translated(RC_TRANSLATE_NOOP(
                         "FactsText", "\"Start\" never ends: the rolled arc stops growing "
                                      "before the course is covered.")));
    } else {
        const char* const steps =
            f.run.steps == 1 ? RC_TRANSLATE_N_NOOP("FactsText", "\"Start\" makes %1 step.")
                             : RC_TRANSLATE_N_NOOP("FactsText", "\"Start\" makes %1 steps.");
        add("steps", fill(translatedN(steps, countOf(f.run.steps)), {std::to_string(f.run.steps)}));
    }
    // Has its own flag and does not depend on how the run ended, so it can appear beside a run
    // that fails or never ends.
    if (f.hasStepsToClose) {
        const char* const steps =
            f.stepsToClose == 1
                ? RC_TRANSLATE_N_NOOP("FactsText", "One closed curve takes %1 step.")
                : RC_TRANSLATE_N_NOOP("FactsText", "One closed curve takes %1 steps.");
        add("stepsToClose",
            fill(translatedN(steps, countOf(f.stepsToClose)), {std::to_string(f.stepsToClose)}));
    }
    // The number of turns is quoted as typed in the settings, not as a computed value. For a run
    // that falls short, timesDrawn supplies the whole amount, "about" included: "draws about 0.333
    // of the closed curve". Unknown coverage adds no line.
    switch (f.coverage) {
    case CurveFacts::Coverage::Closes:
        add("coverage",
            fill(translated(RC_TRANSLATE_NOOP("FactsText", "No of Turn = %1 closes the curve.")),
                 {s.turns}));
        break;
    case CurveFacts::Coverage::FallsShort:
        add("coverage",
            fill(translated(RC_TRANSLATE_NOOP("FactsText", "No of Turn = %1 falls short: it "
                                                           "draws %2 of the closed curve.")),
                 {s.turns, timesDrawn(f.timesDrawn)}));
        break;
    case CurveFacts::Coverage::MoreThanOnce:
        add("coverage", fill(translated(RC_TRANSLATE_NOOP(
                                 "FactsText", "No of Turn = %1 draws the closed curve %2 times.")),
                             {s.turns, timesDrawn(f.timesDrawn)}));
        break;
    case CurveFacts::Coverage::NoTurns:
        add("coverage", fill(translated(RC_TRANSLATE_NOOP(
                                 "FactsText", "No of Turn = %1: \"Start\" makes a single step.")),
                             {s.turns}));
        break;
    case CurveFacts::Coverage::Unknown:
        break;
    }
    // Facts made elsewhere than computeCurveFacts may hold the sentences
    // alone.
    const bool notesInParts = f.notePhrases.size() == f.notes.size();
    // Phrases and sentences are matched by index, which is sound only when both lists have the
    // same length. If the lengths differ, the English sentences are used for the whole list,
    // rather than a mixture of the two.
    for (std::size_t i = 0; i < f.notes.size(); ++i) {
        add("note", notesInParts ? f.notePhrases[i].translated() : f.notes[i]);
    }
    return lines;
}

// Joins the chosen lines with single spaces, in the order curveFactsLines gives them. A curve with
// a shape yields its lobes, its closing and, if it has one, its special name; without a shape only
// the problem remains. The run, its coverage and the notes are left out.
std::string curveFactsSummary(const CurveFacts& facts, const PanelSettings& settings) {
    std::string summary;
    for (const FactLine& line : curveFactsLines(facts, settings)) {
        // The selection goes by key and not by text, so it works the same in every language.
        if (line.key == "lobes" || line.key == "close" || line.key == "name" ||
            line.key == "problem") {
            summary += (summary.empty() ? "" : " ") + line.text;
        }
    }
    return summary;
}
