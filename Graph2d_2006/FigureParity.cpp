#include "Graph2d_2006/FigureParity.h"

#include <algorithm>
#include <utility>

std::size_t FigureParity::Hash::operator()(const Figure& f) const {
    std::uint64_t h = (std::uint64_t(f.kind) << 56) ^ (std::uint64_t(f.penWidth) << 48) ^
                      (std::uint64_t(f.colour.r) << 16) ^ (std::uint64_t(f.colour.g) << 8) ^
                      f.colour.b;
    for (std::int32_t v : {f.x1, f.y1, f.x2, f.y2}) {
        h = (h ^ std::uint32_t(v)) * 0x9E3779B97F4A7C15u;
        h ^= h >> 29;
    }
    return std::size_t(h);
}

void FigureParity::toggle(const Figure& figure) {
    const auto [it, added] = m_odd.try_emplace(figure, m_sequence);
    if (added) {
        ++m_sequence;
    } else {
        m_odd.erase(it);
    }
}

std::vector<Figure> FigureParity::takeOdd() {
    std::vector<std::pair<std::uint64_t, Figure>> ordered;
    ordered.reserve(m_odd.size());
    for (const auto& [figure, when] : m_odd) {
        ordered.emplace_back(when, figure);
    }
    m_odd.clear();
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Figure> figures;
    figures.reserve(ordered.size());
    for (const auto& entry : ordered) {
        figures.push_back(entry.second);
    }
    return figures;
}
