#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Graph2d_2006/Vector.h"

// A line or an ellipse as the plane paints it: its pixel box, colour and pen.
struct Figure {
    enum class Kind : std::uint8_t { Line, Ellipse };
    Kind kind = Kind::Line;
    std::uint8_t penWidth = 1;
    TRgb colour;
    std::int32_t x1 = 0;
    std::int32_t y1 = 0;
    std::int32_t x2 = 0;
    std::int32_t y2 = 0;

    friend bool operator==(const Figure&, const Figure&) = default;
};

// Figures drawn by inverting: each turns every pixel it covers into the same
// function of itself (an exclusive or with a mask), whatever lies under it.
// Such figures commute, and one drawn twice leaves the pixels as they were,
// so what a run of them leaves is the figures drawn an odd number of times,
// in any order. This keeps that parity, figure by figure.
class FigureParity {
public:
    void toggle(const Figure& figure);
    // The figures drawn an odd number of times, in the order each was first
    // drawn since it last cancelled; the record is then empty.
    std::vector<Figure> takeOdd();
    bool empty() const { return m_odd.empty(); }
    void clear() { m_odd.clear(); }

private:
    struct Hash {
        std::size_t operator()(const Figure& f) const;
    };
    // Each figure drawn an odd number of times, with when it was drawn.
    std::unordered_map<Figure, std::uint64_t, Hash> m_odd;
    std::uint64_t m_sequence = 0;
};
