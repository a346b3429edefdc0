/*
 * Turns a rectangle of B, G, R pixels into a colour table and one index per pixel, in a single
 * pass. Each colour gets the next free index when it first appears, and pixels equal to the
 * previous picture share one transparent index. A colour too many ends the pass with an error and
 * an empty frame.
 */
#include "AnimationFiles/IndexedFrame.h"

#include <unordered_map>

IndexedFrame::Result IndexedFrame::fromBgr(const std::uint8_t* bgr, std::ptrdiff_t stride, int left,
                                           int top, int width, int height,
                                           const std::uint8_t* previous,
                                           std::ptrdiff_t previousStride) {
    Result out;
    IndexedFrame& f = out.frame;
    f.left = left;
    f.top = top;
    f.width = width;
    f.height = height;
    f.pixels.resize(std::size_t(width) * std::size_t(height));
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    // The plane is long runs of one colour: the last one found answers most
    // pixels without a look-up.
    std::uint32_t lastColour = 0xffffffffu;
    // Not used before it is set: lastColour starts at a value no pixel can have, so the first
    // pixel goes through the look-up.
    std::uint8_t lastIndex = 0;
    // Kept apart from every colour: no pixel's value has bit 24 set.
    constexpr std::uint32_t kUnchanged = 1u << 24;
    std::uint8_t* to = f.pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* px = bgr + stride * y;
        const std::uint8_t* was = previous ? previous + previousStride * y : nullptr;
        for (int x = 0; x < width; ++x, px += 3) {
            // Bytes 30, 20, 10 (hex, in memory order) become 0x102030.
            std::uint32_t c = std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
            if (was) {
                if (was[0] == px[0] && was[1] == px[1] && was[2] == px[2]) {
                    c = kUnchanged;
                }
                was += 3;
            }
            if (c != lastColour) {
                const auto it = index.find(c);
                if (it != index.end()) {
                    lastIndex = it->second;
                } else {
                    // The transparent entry takes a place too, so a frame with unchanged pixels
                    // has room for 255 real colours. The check comes before the index is made,
                    // which keeps it within a byte.
                    if (f.colours.size() == kMaxColours) {
                        out.error = "a frame needs more than " + std::to_string(kMaxColours) +
                                    " colours, more than a GIF colour table holds";
                        out.frame = {};
                        return out;
                    }
                    lastIndex = std::uint8_t(f.colours.size());
                    if (c == kUnchanged) {
                        f.transparent = lastIndex;
                        // A placeholder that keeps colours and indices in step. Real black is
                        // looked up under 0, not kUnchanged, and so gets an entry of its own.
                        f.colours.push_back(0);
                    } else {
                        f.colours.push_back(c);
                    }
                    index.emplace(c, lastIndex);
                }
                lastColour = c;
            }
            *to++ = lastIndex;
        }
    }
    return out;
}
