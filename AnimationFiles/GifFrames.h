#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "AnimationFiles/IndexedFrame.h"

// An animated GIF built in memory, frame by frame, as the program sees the
// encoder it loads with the animation encoders (GifEncoder behind it).
class GifFrames {
public:
    virtual ~GifFrames() = default;

    // A frame laid over the ones before it, shown atMs after the first frame.
    virtual bool add(IndexedFrame frame, long long atMs) = 0;
    // Writes the last frame, held for holdMs, and ends the file.
    virtual bool finish(long long holdMs) = 0;
    // The file, complete once finish has succeeded.
    virtual const std::vector<std::uint8_t>& bytes() const = 0;
    // The first failure, or empty.
    virtual const std::string& error() const = 0;
};
