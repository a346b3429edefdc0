#pragma once

// A worksheet for a class: curves to look at, each with the same four
// questions, and the answers apart. What the sheet holds is decided here,
// without pages or fonts; a face lays it out.
//
// The curves are the ones given first (the examples a teacher named, or the
// panel's curve), then curves chosen from a seed. The choice uses a generator
// of its own, not the standard library's distributions, whose results differ
// from one library to the next: a seed names the same sheet everywhere.
// Chosen curves are the kind a class can count by eye: 3 to 12 lobes, closed
// within four turns, R larger than r, the pen on the rim (cusps), past it
// (loops) or inside it (waves), rolling outside and inside in turn.

#include <cstdint>
#include <string>
#include <vector>

#include "CurveFacts/CurveFacts.h"
#include "Settings/PanelSettings.h"

class Worksheet {
public:
    struct Curve {
        PanelSettings settings;
        CurveFacts facts;
        // What the sheet shows of the settings: the shape's own (R, r, the
        // pen, the side); the turns and the speed would give answers away.
        std::string settingsLine;
        // The answers, in the questions' order; empty when there is no
        // curve, and problem says why.
        std::vector<std::string> answers;
        std::string problem;
    };

    static constexpr int kDefaultCount = 6;
    static constexpr int kMaxCount = 30;
    static constexpr int kMinLobes = 3;
    static constexpr int kMaxLobes = 12;
    static constexpr int kMaxTurns = 4;

    // The questions asked of every curve.
    static const std::vector<std::string>& questions();

    // The settings of a sheet of count curves: given first, in their order,
    // then chosen ones from the seed, none twice. More given curves than the
    // count are all kept. Throws std::invalid_argument for a count, or a
    // number of given curves, outside 1 to kMaxCount.
    static std::vector<PanelSettings> chooseCurves(const std::vector<PanelSettings>& given,
                                                   int count, std::uint64_t seed);

    // The sheet of those curves, each with its facts and answers.
    static Worksheet make(const std::vector<PanelSettings>& given, int count, std::uint64_t seed);

    // One curve's settings line, facts and answers.
    static Curve curveOf(const PanelSettings& settings);

    std::uint64_t seed = 0;
    std::vector<Curve> curves;
};
