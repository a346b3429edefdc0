/*
 * Keeps the figures drawn an odd number of times within a layer, since a second drawing in the
 * same layer cancels the first. Calls to toggle collect them in a hash map, and take empties it
 * into a list ordered by when each figure entered.
 */
#include "Graph2d_2006/FigureParity.h"

#include <algorithm>
#include <utility>

std::size_t FigureParity::Hash::operator()(const Figure& f) const {
    std::uint64_t h = (std::uint64_t(f.kind) << 56) ^ (std::uint64_t(f.penWidth) << 48) ^
                      (std::uint64_t(f.colour.r) << 16) ^ (std::uint64_t(f.colour.g) << 8) ^
                      f.colour.b;
    for (std::int32_t v : {f.x1, f.y1, f.x2, f.y2}) {
        h = (h ^ std::uint32_t(v)) * 0x9E3779B97F4A7C15u;
        // Multiplying carries bits only upward; this brings high ones down again.
        h ^= h >> 29;
    }
    return std::size_t(h);
}

void FigureParity::toggle(const Figure& figure, std::uint32_t layer) {
    const auto [it, added] = m_drawn.try_emplace(figure);
    Entry& e = it->second;
    if (added) {
        // A figure that cancelled out entirely and returns gets a new, later place.
        e.when = m_sequence++;
        e.last = layer;
    } else if (e.last != layer) {
        // Layers only rise: the drawing before stays apart from this one.
        e.earlier.push_back(e.last);
        e.last = layer;
    } else if (e.earlier.empty()) {
        m_drawn.erase(it);
    } else {
        // Layers 1, 2, 2 leave just 1; another 1 then erases the entry.
        e.last = e.earlier.back();
        e.earlier.pop_back();
    }
}

std::vector<FigureParity::Drawn> FigureParity::take() {
    std::vector<std::pair<std::uint64_t, Drawn>> ordered;
    ordered.reserve(m_drawn.size());
    for (auto& [figure, entry] : m_drawn) {
        ordered.emplace_back(entry.when, Drawn{figure, std::move(entry.earlier), entry.last});
    }
    m_drawn.clear();
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Drawn> figures;
    figures.reserve(ordered.size());
    for (auto& entry : ordered) {
        figures.push_back(std::move(entry.second));
    }
    return figures;
}
