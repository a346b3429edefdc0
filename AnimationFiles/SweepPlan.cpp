/*
 * Reads a sweep from FIELD:FROM:TO and works out the value, label and settings of each frame.
 * readSweep checks the text and keeps both ends as typed; valueOf reads them again on each call
 * and interpolates in exact fractions, and decimal rounds only when text is made. valueText and
 * label therefore start from the same exact number and differ only in how many decimals they show.
 * A text that gives no sweep comes back through refused, with the reason in place of a plan.
 */
#include "AnimationFiles/SweepPlan.h"

#include <gmpxx.h>

#include <vector>

#include "CurveFacts/ExactField.h"

namespace {

using FactsLanguage::Phrase;

SweepReading refused(Phrase why) {
    // The English text is taken before why is moved from.
    SweepReading reading;
    reading.problem = why.english();
    reading.problemPhrase = std::move(why);
    return reading;
}

// The panel's own reason a field does not read: a floating-point failure,
// which the catalogues hold as the error box shows it.
Phrase failurePhrase(const std::string& failure) {
    Phrase p;
    p.context = "Errors";
    p.text = failure;
    return p;
}

mpq_class exactValue(const std::string& text) {
    return readExactField(text).value;
}

mpz_class tenTo(int places) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(places));
    return p;
}

// q with `places` decimals, halves away from zero; trailing zeros dropped
// unless keepZeros.
std::string decimal(const mpq_class& q, int places, bool keepZeros) {
    // Works on the size without the sign, so that adding a half and rounding down moves halves
    // away from zero on both sides.
    const mpq_class scaled = abs(q) * tenTo(places) + mpq_class(1, 2);
    mpz_class n;
    mpz_fdiv_q(n.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    std::string digits = n.get_str();
    if (places > 0) {
        // Pads so that a digit stands before the point: 0.005 with 2 places gives 1, then 001,
        // then 0.01.
        if (digits.size() <= std::size_t(places)) {
            digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - std::size_t(places), ".");
        if (!keepZeros) {
            // The search stops at the point at the latest, so zeros of the whole part stay: 10.00
            // becomes 10.
            digits.erase(digits.find_last_not_of('0') + 1);
            if (digits.back() == '.') {
                digits.pop_back();
            }
        }
    }
    // A value that rounds to zero loses its sign: -0.001 with 2 places is 0.00.
    const bool negative = sgn(q) < 0 && digits.find_first_not_of("0.") != std::string::npos;
    return (negative ? "-" : "") + digits;
}

mpq_class valueOf(const SweepPlan& plan, int k) {
    const mpq_class from = exactValue(plan.from);
    // A single frame shows from, and the division by frames - 1 below needs at least two.
    if (plan.frames <= 1) {
        return from;
    }
    const mpq_class to = exactValue(plan.to);
    return from + (to - from) * mpq_class(k, plan.frames - 1);
}

} // namespace

std::string SweepPlan::valueText(int k) const {
    return decimal(valueOf(*this, k), kMostDecimals, false);
}

std::string SweepPlan::label(int k) const {
    int places = 2;
    if (frames > 1) {
        const mpq_class step = abs(exactValue(to) - exactValue(from)) / (frames - 1);
        // Adds decimals until a step is at least one unit of the last place. From 2 to 2.1 in 60
        // frames the step is about 0.0017, which takes 3 places. A step of zero stays at 2, and
        // kMostDecimals ends the search for tiny steps.
        while (places < kMostDecimals && sgn(step) != 0 && step * tenTo(places) < 1) {
            ++places;
        }
    }
    return std::string(sweepFieldName(field)) + " = " + decimal(valueOf(*this, k), places, true);
}

PanelSettings SweepPlan::frameSettings(PanelSettings settings, int k) const {
    // settings is the caller's copy passed by value, so each frame starts from the same base.
    fieldText(settings, field) = valueText(k);
    return settings;
}

std::optional<PanelField> sweepField(std::string_view name) {
    for (const PanelField f : {PanelField::Pen, PanelField::SmallR, PanelField::BigR}) {
        const FieldRow& row = fieldRow(f);
        // Dashes are stripped from the table's option, not from name, so a name typed with dashes
        // has to match the option exactly. Case counts, as it tells r from R.
        std::string_view bare = row.option;
        while (bare.starts_with('-')) {
            bare.remove_prefix(1);
        }
        if (name == row.key || name == row.earlierKey || name == row.option || name == bare) {
            return f;
        }
    }
    return std::nullopt;
}

std::string_view sweepFieldName(PanelField field) {
    return fieldRow(field).earlierKey;
}

SweepReading readSweep(std::string_view text, int frames) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        // At the last part colon is npos, and substr cuts the length to what remains. A closing
        // colon gives an empty third part, which passes the count and is refused as a value below.
        parts.emplace_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    if (parts.size() != 3) {
        return refused(Phrase::marked(
            "SweepPlan",
            RC_TRANSLATE_NOOP("SweepPlan",
                              "\"%1\" is not FIELD:FROM:TO (pen:0.2:2, r:2:8, R:8:24)"),
            {Phrase::literal(std::string(text))}));
    }
    const std::optional<PanelField> field = sweepField(parts[0]);
    if (!field) {
        return refused(Phrase::marked(
            "SweepPlan", RC_TRANSLATE_NOOP("SweepPlan", "\"%1\": a sweep takes pen, r or R"),
            {Phrase::literal(parts[0])}));
    }
    if (frames < 1 || frames > SweepPlan::kMostFrames) {
        return refused(Phrase::marked(
            "SweepPlan", RC_TRANSLATE_NOOP("SweepPlan", "the frames must be from 1 to %1"),
            {Phrase::literal(std::to_string(SweepPlan::kMostFrames))}));
    }
    // The pen skips the sign check below, so zero and negative pens are accepted here.
    const bool radius = *field != PanelField::Pen;
    for (const std::string& value : {parts[1], parts[2]}) {
        const ExactField f = readExactField(value);
        // The exact value is used only after this check. Only a text that does not read has a
        // failure to quote; an empty or malformed one gets the shorter message.
        if (value.empty() || !f.reads() || f.malformed) {
            const Phrase name = Phrase::literal(std::string(sweepFieldName(*field)));
            return refused(
                f.reads() ? Phrase::marked(
                                "SweepPlan",
                                RC_TRANSLATE_NOOP("SweepPlan", "\"%1\" is not a number for %2"),
                                {Phrase::literal(value), name})
                          : Phrase::marked(
                                "SweepPlan",
                                RC_TRANSLATE_NOOP("SweepPlan", "\"%1\" is not a number for %2: %3"),
                                {Phrase::literal(value), name, failurePhrase(f.failure)}));
        }
        // A reported underflow is refused even where the exact value is above zero.
        if (radius && (sgn(f.value) <= 0 || f.underflow)) {
            return refused(Phrase::marked(
                "SweepPlan", RC_TRANSLATE_NOOP("SweepPlan", "%1 %2: a radius must be positive"),
                {Phrase::literal(std::string(sweepFieldName(*field))), Phrase::literal(value)}));
        }
    }
    // Nothing orders the two ends: from may be larger than to, which sweeps downwards, or equal,
    // which repeats one value.
    SweepPlan plan;
    plan.field = *field;
    plan.from = parts[1];
    plan.to = parts[2];
    plan.frames = frames;
    SweepReading reading;
    reading.plan = plan;
    return reading;
}
