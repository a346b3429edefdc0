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
//
// Lines laid over the picture between them (the trace, when every line is
// kept) take away what the figures drawn before did to their pixels. Each
// drawing is therefore counted in its layer, the number of lines laid before
// it: two drawings of a figure with none laid between them still cancel
// everywhere, and a pixel last laid over in layer k keeps the parity of the
// figure's drawings in layers k and later. Without laid lines every drawing is
// in layer 0 and this is the plain parity.
class FigureParity {
public:
    void toggle(const Figure& figure, std::uint32_t layer = 0);

    // A figure whose drawings did not all cancel: one drawing in each of its
    // layers, earlier ones rising, then the last.
    struct Drawn {
        Figure figure;
        std::vector<std::uint32_t> earlier;
        std::uint32_t last = 0;
    };
    // Those figures, in the order each was first drawn since it last
    // cancelled; the record is then empty.
    std::vector<Drawn> take();
    bool empty() const { return m_drawn.empty(); }
    void clear() { m_drawn.clear(); }

private:
    struct Hash {
        std::size_t operator()(const Figure& f) const;
    };
    struct Entry {
        // When it was first drawn, for the order.
        std::uint64_t when = 0;
        std::uint32_t last = 0;
        std::vector<std::uint32_t> earlier;
    };
    std::unordered_map<Figure, Entry, Hash> m_drawn;
    std::uint64_t m_sequence = 0;
};
