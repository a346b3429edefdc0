#pragma once

// Gears counted in teeth, as the toy sets sell them: a ring and a wheel that
// rolls round it, inside or outside, and holes in the wheel for the pen. One
// tooth is one unit of the plane, so R is the ring's teeth and r the wheel's;
// the curve is then the one the toy draws, whatever the teeth's true size.
//
// Where R and r are whole numbers the facts also speak in teeth: the pen
// draws ring / g lobes and closes after wheel / g turns, g being the teeth
// the two counts share (their greatest common divisor). That is the ratio in
// lowest terms the facts already work out, said the way a child counts it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "CurveFacts/FactsLanguage.h"
#include "Settings/PanelSettings.h"

struct GearPair {
    long long ring = 0;
    long long wheel = 0;
};

// The counts a set of gears usually has: the rings, the wheels (from 24 to
// 84 teeth), and the pen's holes as fractions of the wheel's radius, the
// last on the rim.
inline constexpr std::array<int, 4> kRingTeeth{96, 105, 144, 150};
inline constexpr std::array<int, 17> kWheelTeeth{24, 30, 32, 36, 40, 42, 45, 48, 52,
                                                 56, 60, 63, 64, 72, 75, 80, 84};
inline constexpr std::array<std::string_view, 5> kPenHoles{"0.2", "0.4", "0.6", "0.8", "1"};

// The most teeth a gear may have: beyond, the counts stop being gears.
inline constexpr long long kMostTeeth = 9999;

struct GearsReading {
    std::optional<GearPair> gears;
    // Why the text gives no gears, in one line, when it does not; the same
    // in its parts, for the command line to word in the reader's language.
    std::string problem;
    FactsLanguage::Phrase problemPhrase;
};

// "RING/WHEEL", two whole numbers of teeth from 1 to kMostTeeth; inside, the
// wheel must have fewer teeth than the ring to roll in it.
GearsReading readGears(std::string_view text, bool inside);

// Whether the wheel can roll on that side of the ring: inside it needs fewer
// teeth than the ring (as many leave it standing, more do not fit).
bool gearsFit(const GearPair& gears, bool inside);

// The settings with R and r set from the teeth and No of Turn to the turns
// the curve takes to close, so that "Start" draws the whole figure, as the
// toy's user turns the wheel until the pen is back where it began.
PanelSettings withGears(PanelSettings settings, const GearPair& gears);

// A ring or a wheel chosen from the usual sizes: the other keeps its teeth
// where R or r is a whole number of teeth that fits with the new one, and
// takes the usual partner (a ring of 96, a wheel of 30) where not; then as
// withGears.
inline constexpr GearPair kUsualGears{96, 30};
PanelSettings withRingChosen(const PanelSettings& settings, long long ring);
PanelSettings withWheelChosen(const PanelSettings& settings, long long wheel);

// R and r as whole numbers of teeth (1 to kMostTeeth), when they are.
std::optional<GearPair> teethOf(const PanelSettings& settings);

long long sharedTeeth(const GearPair& gears);
