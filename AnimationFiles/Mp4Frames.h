#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// An MP4 video built in memory, frame by frame, as the program sees the
// encoder it loads with the animation encoders (Mp4Encoder behind it).
class Mp4Frames {
public:
    virtual ~Mp4Frames() = default;

    // width x height pixels (bytes B, G, R), rows stride bytes apart, shown
    // from atMs on; times must grow.
    virtual bool add(const std::uint8_t* bgr, std::ptrdiff_t stride, long long atMs) = 0;
    // Ends the video: the last frame lasts until endMs.
    virtual bool finish(long long endMs) = 0;
    virtual const std::vector<std::uint8_t>& bytes() const = 0;
    virtual const std::string& error() const = 0;
};
