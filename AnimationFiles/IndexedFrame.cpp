#include "AnimationFiles/IndexedFrame.h"

#include <unordered_map>

IndexedFrame::Result IndexedFrame::fromBgr(const std::uint8_t* bgr, std::ptrdiff_t stride, int left,
                                           int top, int width, int height) {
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
    std::uint8_t lastIndex = 0;
    std::uint8_t* to = f.pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* px = bgr + stride * y;
        for (int x = 0; x < width; ++x, px += 3) {
            const std::uint32_t c = std::uint32_t(px[2]) << 16 | std::uint32_t(px[1]) << 8 | px[0];
            if (c != lastColour) {
                const auto it = index.find(c);
                if (it != index.end()) {
                    lastIndex = it->second;
                } else {
                    if (f.colours.size() == kMaxColours) {
                        out.error = "the picture holds more than " + std::to_string(kMaxColours) +
                                    " colours, more than a GIF frame can";
                        out.frame = {};
                        return out;
                    }
                    lastIndex = std::uint8_t(f.colours.size());
                    f.colours.push_back(c);
                    index.emplace(c, lastIndex);
                }
                lastColour = c;
            }
            *to++ = lastIndex;
        }
    }
    return out;
}
