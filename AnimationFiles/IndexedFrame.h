#pragma once

// One frame of an animation as a GIF stores it: a rectangle of the picture,
// its colours, and each pixel as an index into them.

#include <cstdint>
#include <string>
#include <vector>

struct IndexedFrame {
    // The colours no frame may exceed: a GIF's colour table holds 256.
    static constexpr int kMaxColours = 256;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // 0xRRGGBB, in the order they first appear, row by row.
    std::vector<std::uint32_t> colours;
    // width * height indices into colours, row by row.
    std::vector<std::uint8_t> pixels;
    // The index that leaves the pixel as the frame before left it, or -1.
    int transparent = -1;

    // The rectangle of 24-bit pixels (bytes B, G, R) whose first row starts
    // at bgr, rows stride bytes apart, placed at left, top. Given the same
    // rectangle as the frame before left it (previous, rows previousStride
    // apart), the pixels it already shows become transparent: runs of them
    // pack far better than the picture under them. Fails with the reason when
    // it holds more colours than a table can.
    struct Result;
    static Result fromBgr(const std::uint8_t* bgr, std::ptrdiff_t stride, int left, int top,
                          int width, int height, const std::uint8_t* previous = nullptr,
                          std::ptrdiff_t previousStride = 0);
};

struct IndexedFrame::Result {
    IndexedFrame frame;
    std::string error;
};
