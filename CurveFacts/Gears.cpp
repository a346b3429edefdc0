/*
 * Turns typed or picked gears into panel settings and reads settings back as gears. Typed text
 * goes through readGears, which answers with either a pair or the reason there is none, as plain
 * English and as a Phrase. Picked sizes go through withRingChosen and withWheelChosen, which ask
 * teethOf for the present pair, repair a pair that does not fit, and finish in withGears. No state
 * is kept between calls.
 */
#include "CurveFacts/Gears.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "CurveFacts/ExactField.h"

namespace {

// A count of teeth as typed: digits only, so that "30.0", "+30" or "3e1"
// are refused rather than read as something the user did not count.
std::optional<long long> teethCount(std::string_view text) {
    // Four digits are enough for kMostTeeth and keep std::stoll from overflowing; the digit test
    // keeps it from throwing on other text. Leading zeros count towards the length: "0030" reads
    // as 30, "00030" is refused.
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const long long n = std::stoll(std::string(text));
    return n >= 1 && n <= kMostTeeth ? std::optional<long long>(n) : std::nullopt;
}

using FactsLanguage::Phrase;

GearsReading refused(Phrase why) {
    GearsReading reading;
    reading.problem = why.english();
    reading.problemPhrase = std::move(why);
    return reading;
}

} // namespace

bool gearsFit(const GearPair& gears, bool inside) {
    return !inside || gears.wheel < gears.ring;
}

GearsReading readGears(std::string_view text, bool inside) {
    // Splits at the first slash, so in "96/30/2" the wheel's part is "30/2", which teethCount
    // refuses for its slash.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return refused(Phrase::marked(
            "FactsText",
            RC_TRANSLATE_NOOP("FactsText", "\"%1\" is not RING/WHEEL: two whole numbers of teeth "
                                           "from 1 to %2 with a / between (96/30)"),
            {Phrase::literal(std::string(text)), Phrase::literal(std::to_string(kMostTeeth))}));
    }
    const auto ring = teethCount(text.substr(0, slash));
    const auto wheel = teethCount(text.substr(slash + 1));
    if (!ring || !wheel) {
        return refused(Phrase::marked(
            "FactsText",
            RC_TRANSLATE_NOOP("FactsText", "\"%1\": the ring's and the wheel's teeth must be "
                                           "whole numbers from 1 to %2"),
            {Phrase::literal(std::string(text)), Phrase::literal(std::to_string(kMostTeeth))}));
    }
    const GearPair gears{*ring, *wheel};
    if (!gearsFit(gears, inside)) {
        return refused(Phrase::marked(
            "FactsText",
            RC_TRANSLATE_NOOP("FactsText", "\"%1\" with --inside: a wheel of %2 teeth does not "
                                           "roll inside a ring of %3; it needs fewer teeth than "
                                           "the ring"),
            {Phrase::literal(std::string(text)), Phrase::literal(std::to_string(gears.wheel)),
             Phrase::literal(std::to_string(gears.ring))}));
    }
    return {gears, {}};
}

long long sharedTeeth(const GearPair& gears) {
    return std::gcd(gears.ring, gears.wheel);
}

PanelSettings withGears(PanelSettings settings, const GearPair& gears) {
    settings.bigR = std::to_string(gears.ring);
    settings.smallR = std::to_string(gears.wheel);
    // For 96/30 the shared teeth are 6, so the wheel closes the curve after 30 / 6 = 5 turns. At
    // least one count must be nonzero: the gcd of two zeros is 0, and this divides by it.
    settings.turns = std::to_string(gears.wheel / sharedTeeth(gears));
    return settings;
}

std::optional<GearPair> teethOf(const PanelSettings& settings) {
    const auto whole = [](const std::string& text) -> std::optional<long long> {
        const ExactField f = readExactField(text);
        // The range test comes before get_si, so the number surely fits a long. GMP's C++ classes
        // compare with long but not with long long, hence the cast.
        if (!f.reads() || f.malformed || f.underflow || f.value.get_den() != 1 || f.value < 1 ||
            f.value > long(kMostTeeth)) {
            return std::nullopt;
        }
        return f.value.get_num().get_si();
    };
    const auto ring = whole(settings.bigR);
    const auto wheel = whole(settings.smallR);
    if (!ring || !wheel) {
        return std::nullopt;
    }
    return GearPair{*ring, *wheel};
}

PanelSettings withRingChosen(const PanelSettings& settings, long long ring) {
    const std::optional<GearPair> now = teethOf(settings);
    // teethOf gives both counts or neither, so the present wheel is kept only when R and r are
    // both whole teeth.
    GearPair gears{ring, now ? now->wheel : kUsualGears.wheel};
    if (!gearsFit(gears, settings.inside)) {
        // Inside, a new ring of 96 with a present wheel of 100 ends as 96/30. The result is not
        // tested again: the usual wheel fits rings above 30, as those in kRingTeeth are.
        gears.wheel = kUsualGears.wheel;
    }
    return withGears(settings, gears);
}

PanelSettings withWheelChosen(const PanelSettings& settings, long long wheel) {
    const std::optional<GearPair> now = teethOf(settings);
    GearPair gears{now ? now->ring : kUsualGears.ring, wheel};
    if (!gearsFit(gears, settings.inside)) {
        // The usual ring of 96 takes any wheel below 96 inside, which covers all of kWheelTeeth.
        gears.ring = kUsualGears.ring;
    }
    return withGears(settings, gears);
}
