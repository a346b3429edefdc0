#include "CurveFacts/Worksheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <stdexcept>

#include "CurveFacts/FactsLanguage.h"

namespace {

// SplitMix64: a few lines, the same numbers on every system.
class SheetRandom {
public:
    explicit SheetRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A whole number from 0 to n - 1. The remainder's slight bias towards
    // small numbers does not matter for a sheet of curves.
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t m_state;
};

using Kind = CurveFacts::Kind;

// A decimal text the panel reads exactly: whole numbers and halves, tenths.
std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// One chosen curve: a lobes, closed after b turns, of the kind asked for.
PanelSettings chosenCurve(int a, int b, Kind kind, bool inside, SheetRandom& random) {
    // R / r = a / b, both whole numbers, R about 16 for any number of lobes.
    const int scale = std::max(1, int(std::lround(16.0 / a)));
    const int bigR = a * scale;
    const int smallR = b * scale;
    // Which arm turns faster decides whether a pen past the rim loops
    // (CurveFacts.h): inside with R < 2r it is the other way round.
    const bool penArmFaster = !inside || a > 2 * b;
    static constexpr std::array kFar{1.5, 2.0};
    static constexpr std::array kNear{0.5, 0.6};
    double pen = 1;
    if (kind == Kind::Loops) {
        pen = penArmFaster ? kFar[random.below(2)] : kNear[random.below(2)];
    } else if (kind == Kind::Waves) {
        pen = penArmFaster ? kNear[random.below(2)] : kFar[random.below(2)];
    }
    // The window a tenth past the farthest point of the curve or the wheel.
    const double reach = inside ? std::max<double>(bigR, std::abs(bigR - smallR) + pen * smallR)
                                : bigR + smallR + std::max(1.0, pen) * smallR;
    const int half = int(std::ceil(reach * 1.1));
    // The fastest of these speeds that still gives each lobe 60 steps or
    // more (40 r / speed of them): round lobes, and a whole number of steps
    // to close, as 40 r / speed is whole for each.
    double speed = 0.5;
    for (const double s : {4.0, 2.0, 1.0}) {
        if (40.0 * smallR / s >= 60) {
            speed = s;
            break;
        }
    }
    PanelSettings s;
    s.x1 = s.y1 = "-" + std::to_string(half);
    s.x2 = std::to_string(half);
    s.y2 = std::to_string(half) + ".00";
    s.bigR = std::to_string(bigR);
    s.smallR = std::to_string(smallR);
    s.pen = decimal(pen);
    s.turns = std::to_string(b);
    s.speed = decimal(speed);
    s.inside = inside;
    return s;
}

const char* kindAnswer(Kind kind) {
    switch (kind) {
    case Kind::Loops:
        return RC_TRANSLATE_NOOP("Worksheet", "loop");
    case Kind::Cusps:
        return RC_TRANSLATE_NOOP("Worksheet", "cusp");
    case Kind::Waves:
        return RC_TRANSLATE_NOOP("Worksheet", "wave");
    case Kind::Circle:
        return RC_TRANSLATE_NOOP("Worksheet", "none: a circle");
    case Kind::Point:
        return RC_TRANSLATE_NOOP("Worksheet", "none: a point");
    }
    return "";
}

} // namespace

const std::vector<std::string>& Worksheet::questions() {
    static const std::vector<std::string> texts{
        RC_TRANSLATE_NOOP("Worksheet", "How many lobes?"),
        RC_TRANSLATE_NOOP("Worksheet", "After how many turns does it close?"),
        RC_TRANSLATE_NOOP("Worksheet", "Loop, cusp or wave?"),
        RC_TRANSLATE_NOOP("Worksheet", "What is the ratio of R to r?"),
    };
    return texts;
}

std::vector<PanelSettings> Worksheet::chooseCurves(const std::vector<PanelSettings>& given,
                                                   int count, std::uint64_t seed) {
    if (count < 1 || count > kMaxCount) {
        throw std::invalid_argument("a worksheet holds 1 to " + std::to_string(kMaxCount) +
                                    " curves");
    }
    if (given.size() > std::size_t(kMaxCount)) {
        throw std::invalid_argument("a worksheet holds at most " + std::to_string(kMaxCount) +
                                    " curves");
    }
    std::vector<PanelSettings> curves = given;
    SheetRandom random(seed);
    // Each kind in turn, in an order of the seed's, and the sides in turn.
    std::array kinds{Kind::Loops, Kind::Cusps, Kind::Waves};
    for (int i = 2; i > 0; --i) {
        std::swap(kinds[std::size_t(i)], kinds[std::size_t(random.below(i + 1))]);
    }
    const bool firstInside = random.below(2) == 1;
    for (int i = 0; curves.size() < std::size_t(count); ++i) {
        const Kind kind = kinds[std::size_t(i % 3)];
        const bool inside = firstInside != (i % 2 == 1);
        // Drawn again until the curve is new to the sheet; the lobes and
        // turns alone give over two hundred curves of each kind and side.
        for (;;) {
            const int a = kMinLobes + random.below(kMaxLobes - kMinLobes + 1);
            const int b = 1 + random.below(std::min(kMaxTurns, a - 1));
            if (std::gcd(a, b) != 1) {
                continue;
            }
            const PanelSettings s = chosenCurve(a, b, kind, inside, random);
            if (std::find(curves.begin(), curves.end(), s) == curves.end()) {
                curves.push_back(s);
                break;
            }
        }
    }
    return curves;
}

Worksheet::Curve Worksheet::curveOf(const PanelSettings& settings) {
    Curve c;
    c.settings = settings;
    c.facts = computeCurveFacts(settings);
    c.settingsLine = "R = " + settings.bigR + ", r = " + settings.smallR + ", pen " + settings.pen +
                     " r, " + (settings.inside ? "inside" : "outside");
    const CurveFacts& f = c.facts;
    if (!f.hasShape()) {
        c.problem = "no curve: " + f.shapeProblem;
        return c;
    }
    c.answers = {
        f.lobes,
        f.closes ? std::to_string(f.turnsToClose)
                 : RC_TRANSLATE_NOOP("Worksheet", "not within 10^9 turns"),
        kindAnswer(f.kind),
        f.ratio,
    };
    return c;
}

Worksheet Worksheet::make(const std::vector<PanelSettings>& given, int count, std::uint64_t seed) {
    Worksheet sheet;
    sheet.seed = seed;
    for (const PanelSettings& s : chooseCurves(given, count, seed)) {
        sheet.curves.push_back(curveOf(s));
    }
    return sheet;
}
