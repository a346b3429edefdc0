#include "Graph2d_2006/Raster.h"

#include "Graph2d_2006/WideOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
// Up to this extent lines are stepped as runs of pixels and wide outlines
// laid from the runs kept for their size; beyond it, far past the image,
// lines are clipped as the painter clipped them and wide ellipses drawn
// straight on the image.
constexpr std::int64_t kMaxRasterised = 2048;
// The largest box the midpoint rasteriser takes: Qt's raster engine hands
// larger ones to its path code (QT_RASTER_COORD_LIMIT on 64-bit machines).
constexpr double kMidpointLimit = (1 << 23) - 1;
// Outlines are kept for the few sizes a session draws over and over.
constexpr std::size_t kMaxKeptOutlines = 64;
// Every changed area costs on its way to the screen, per rectangle (a
// request to the X server and its bookkeeping, more than a few hundred
// pixels' worth) and per pixel (converted, sent, copied twice). On a 2-core
// Xvfb machine a slack of 256 pixels beyond twice the pixels drawn cost least
// of 16 to 4096 (bench/screen_cost.sh).
constexpr std::int64_t kBoxSlack = 256;
// A run may join one of this many of the latest boxes.
constexpr std::ptrdiff_t kRecentBoxes = 8;

constexpr TRgb kWhite{255, 255, 255};

// A buffer from new[], aligned for any word, as an image over it needs.
std::shared_ptr<std::uint8_t[]> newBuffer(std::size_t bytes) {
    return std::shared_ptr<std::uint8_t[]>(new std::uint8_t[std::max<std::size_t>(bytes, 1)]);
}

// The smallest box holding both.
Raster::Box united(const Raster::Box& a, const Raster::Box& b) {
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    const int right = std::max(a.right(), b.right());
    const int bottom = std::max(a.bottom(), b.bottom());
    return {left, top, right - left + 1, bottom - top + 1};
}

// Whether the box grown by a pixel on every side shares a pixel with the run.
bool touches(const Raster::Box& box, const Raster::Box& run) {
    return box.x - 1 <= run.right() && run.x <= box.right() + 1 && box.y - 1 <= run.bottom() &&
           run.y <= box.bottom() + 1;
}

// What follows, to the end of this namespace, is ported from Qt 6.4.2's
// qpaintengine_raster.cpp (drawEllipse_midpoint_i, drawEllipsePoints and the
// span clipping qt_intersect_spans), which QRasterPaintEngine::drawEllipse
// uses for an unantialiased ellipse with a solid one-pixel pen or none, its
// box in whole pixels and less than 2^23 - 1 across. Qt is available under
// the GNU LGPL 3 and GPL 2 or 3; the port keeps its integer and double
// arithmetic in its order, so that the pixels are the windows' own.

// A run of pixels as Qt's rasteriser hands it to its blend functions.
struct Span {
    int x;
    int len;
    int y;
};

// Qt's QRect, as far as the rasteriser reads it.
struct IntRect {
    int x1;
    int y1;
    int x2;
    int y2;
    int x() const { return x1; }
    int y() const { return y1; }
    int width() const { return x2 - x1 + 1; }
    int height() const { return y2 - y1 + 1; }
    int left() const { return x1; }
    int top() const { return y1; }
    int right() const { return x2; }
    int bottom() const { return y2; }
};

// Clips spans sorted on y to the rectangle; returns how many of them, from
// the first not above it, may be drawn (some may be left with no length).
int intersectSpans(Span*& spans, int numSpans, const IntRect& clip) {
    const int minx = clip.left();
    const int miny = clip.top();
    const int maxx = clip.right();
    const int maxy = clip.bottom();

    Span* end = spans + numSpans;
    while (spans < end) {
        if (spans->y >= miny)
            break;
        ++spans;
    }

    Span* s = spans;
    while (s < end) {
        if (s->y > maxy)
            break;
        if (s->x > maxx || s->x + s->len <= minx) {
            s->len = 0;
            ++s;
            continue;
        }
        if (s->x < minx) {
            s->len = std::min(s->len - (minx - s->x), maxx - minx + 1);
            s->x = minx;
        } else {
            s->len = std::min(s->len, (maxx - s->x + 1));
        }
        ++s;
    }

    return int(s - spans);
}

// x and y are relative to the midpoint of rect. The sink takes the pen's and
// the brush's spans, in the order drawn.
template <typename SpanSink>
void drawEllipsePoints(int x, int y, int length, const IntRect& rect, const IntRect& clip, bool pen,
                       bool brush, SpanSink& sink) {
    if (length == 0)
        return;

    Span _outline[4];
    Span* outline = _outline;
    const int midx = rect.x() + (rect.width() + 1) / 2;
    const int midy = rect.y() + (rect.height() + 1) / 2;

    x = x + midx;
    y = midy - y;

    // topleft
    outline[0].x = midx + (midx - x) - (length - 1) - (rect.width() & 0x1);
    outline[0].len = std::min(length, x - outline[0].x);
    outline[0].y = y;

    // topright
    outline[1].x = x;
    outline[1].len = length;
    outline[1].y = y;

    // bottomleft
    outline[2].x = outline[0].x;
    outline[2].len = outline[0].len;
    outline[2].y = midy + (midy - y) - (rect.height() & 0x1);

    // bottomright
    outline[3].x = x;
    outline[3].len = length;
    outline[3].y = outline[2].y;

    if (brush && outline[0].x + outline[0].len < outline[1].x) {
        Span _fill[2];
        Span* fill = _fill;

        // top fill
        fill[0].x = outline[0].x + outline[0].len - 1;
        fill[0].len = std::max(0, outline[1].x - fill[0].x);
        fill[0].y = outline[1].y;

        // bottom fill
        fill[1].x = outline[2].x + outline[2].len - 1;
        fill[1].len = std::max(0, outline[3].x - fill[1].x);
        fill[1].y = outline[3].y;

        int n = (fill[0].y >= fill[1].y ? 1 : 2);
        n = intersectSpans(fill, n, clip);
        if (n > 0)
            sink.brush(fill, n);
    }
    if (pen) {
        int n = (outline[1].y >= outline[2].y ? 2 : 4);
        n = intersectSpans(outline, n, clip);
        if (n > 0)
            sink.pen(outline, n);
    }
}

// Draws an ellipse using the integer point midpoint algorithm.
template <typename SpanSink>
void drawEllipseMidpoint(const IntRect& rect, const IntRect& clip, bool pen, bool brush,
                         SpanSink& sink) {
    const double a = double(rect.width()) / 2;
    const double b = double(rect.height()) / 2;
    double d = b * b - (a * a * b) + 0.25 * a * a;

    int x = 0;
    int y = (rect.height() + 1) / 2;
    int startx = x;

    // region 1
    while (a * a * (2 * y - 1) > 2 * b * b * (x + 1)) {
        if (d < 0) { // select E
            d += b * b * (2 * x + 3);
            ++x;
        } else { // select SE
            d += b * b * (2 * x + 3) + a * a * (-2 * y + 2);
            drawEllipsePoints(startx, y, x - startx + 1, rect, clip, pen, brush, sink);
            startx = ++x;
            --y;
        }
    }
    drawEllipsePoints(startx, y, x - startx + 1, rect, clip, pen, brush, sink);

    // region 2
    // Qt squares y - 1 in int, which wraps for an ellipse over 92 681 pixels
    // tall; the wrap is kept, well defined, so far ellipses match pixel for
    // pixel.
    const auto ym1 = static_cast<std::uint32_t>(y - 1);
    const auto ym1Squared = static_cast<std::int32_t>(ym1 * ym1);
    d = b * b * (x + 0.5) * (x + 0.5) + a * a * (ym1Squared - b * b);
    const int miny = rect.height() & 0x1;
    while (y > miny) {
        if (d < 0) { // select SE
            d += b * b * (2 * x + 2) + a * a * (-2 * y + 3);
            ++x;
        } else { // select S
            d += a * a * (-2 * y + 3);
        }
        --y;
        drawEllipsePoints(x, y, 1, rect, clip, pen, brush, sink);
    }
}

// Ported from Qt 6.4.2's qcosmeticstroker.cpp (QCosmeticStroker::clipLine
// and the aliased, solid drawLine), which QRasterPaintEngine::drawLines uses
// for a one-pixel pen: the line is clipped in floating point to the image and
// a pixel round it, then stepped in 26.6 and 16.16 fixed point. As the plane
// draws a far line, the pen has square caps, the transform is the identity
// and each line is drawn on its own, so the stroker's joining of one segment
// to the last never applies and is left out.
using FDot16 = std::int64_t;

int toF26Dot6(double x) {
    return static_cast<int>(x * 64.);
}

FDot16 FDot16FixedDiv(int x, int y) {
    return FDot16(x) * (1 << 16) / y;
}

// Returns true if the whole line gets clipped away.
bool clipLine(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin,
              double ymax) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    // basic/rough clipping is done in floating point coordinates to avoid
    // integer overflow problems.
    if (x1 < xmin) {
        if (x2 <= xmin)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax)
            return true;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }

    if (y1 < ymin) {
        if (y2 <= ymin)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax)
            return true;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return false;
}

// The pixels of the line, each handed to drawPixel(x, y), which is to leave
// out those off the image.
template <typename DrawPixel>
void drawCosmeticLine(double rx1, double ry1, double rx2, double ry2, int width, int height,
                      DrawPixel&& drawPixel) {
    // The device rectangle and a pixel round it (two past its last pixel).
    if (clipLine(rx1, ry1, rx2, ry2, -1, width + 1, -1, height + 1))
        return;

    int x1 = toF26Dot6(rx1);
    int y1 = toF26Dot6(ry1);
    int x2 = toF26Dot6(rx2);
    int y2 = toF26Dot6(ry2);

    int dx = std::abs(x2 - x1);
    int dy = std::abs(y2 - y1);

    if (dx < dy) {
        // vertical
        if (y1 > y2) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        FDot16 xinc = FDot16FixedDiv(x2 - x1, y2 - y1);
        FDot16 x = FDot16(x1) * (1 << 10);

        // square caps: the line lengthened by half a pixel at both ends
        y1 -= 32;
        x -= xinc >> 1;
        y2 += 32;

        int y = (y1 + 32) >> 6;
        int ys = (y2 + 32) >> 6;
        int round = (xinc > 0) ? 32 : 0;

        if (y != ys) {
            x += ((y * (1 << 6)) + round - y1) * xinc >> 6;
            do {
                drawPixel(int(x >> 16), y);
                x += xinc;
            } while (++y < ys);
        }
    } else {
        // horizontal
        if (!dx)
            return;

        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        FDot16 yinc = FDot16FixedDiv(y2 - y1, x2 - x1);
        FDot16 y = FDot16(y1) * (1 << 10);

        x1 -= 32;
        y -= yinc >> 1;
        x2 += 32;

        int x = (x1 + 32) >> 6;
        int xs = (x2 + 32) >> 6;
        int round = (yinc > 0) ? 32 : 0;

        if (x != xs) {
            y += ((x * (1 << 6)) + round - x1) * yinc >> 6;
            do {
                drawPixel(x, int(y >> 16));
                y += yinc;
            } while (++x < xs);
        }
    }
}

} // namespace

void Raster::resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    // Rows padded to whole 32-bit words, as a QImage lays them out, so that
    // one can wrap the buffer as it is.
    m_stride = (std::ptrdiff_t(m_width) * 24 + 31) / 32 * 4;
    const std::size_t bytes = std::size_t(m_stride) * std::size_t(m_height);
    m_pixels = newBuffer(bytes);
    if (bytes > 0) {
        std::memset(m_pixels.get(), 0xFF, bytes);
    }
}

void Raster::detach() {
    const std::size_t bytes = std::size_t(m_stride) * std::size_t(m_height);
    auto copy = newBuffer(bytes);
    if (bytes > 0) {
        std::memcpy(copy.get(), m_pixels.get(), bytes);
    }
    m_pixels = std::move(copy);
}

void Raster::clear(TRgb colour) {
    if (m_width == 0 || m_height == 0) {
        return;
    }
    std::uint8_t* first = scanLine(0);
    for (int j = 0; j < m_width; ++j) {
        first[3 * j] = colour.b;
        first[3 * j + 1] = colour.g;
        first[3 * j + 2] = colour.r;
    }
    // Every row is the same: copied whole, which is many times faster than
    // laying each pixel's three bytes again.
    for (int i = 1; i < m_height; ++i) {
        std::memcpy(scanLine(i), first, std::size_t(m_width) * 3);
    }
}

void Raster::report(const Areas& areas) const {
    if (m_changed) {
        for (const Box& area : areas) {
            if (!area.isEmpty()) {
                m_changed(area);
            }
        }
    }
}

// Runs of pixels gathered into a few boxes that hold nothing else but some
// slack: a box takes a neighbouring run while it stays at most about twice
// the pixels it holds, so straight stretches make long thin boxes and slanted
// ones small squares. Every pixel is in some box.
Raster::Areas Raster::coverRuns(const Runs& runs) const {
    struct Kept {
        Box box;
        std::int64_t pixels;
    };
    std::vector<Kept> boxes;
    for (const Box& run : runs) {
        bool taken = false;
        // The runs of an outline or a line come row by row or along it: the
        // box a run belongs with is among the last few.
        const std::ptrdiff_t count = std::ptrdiff_t(boxes.size());
        for (std::ptrdiff_t i = count - 1; i >= 0 && i >= count - kRecentBoxes; --i) {
            Kept& kept = boxes[std::size_t(i)];
            if (!touches(kept.box, run)) {
                continue;
            }
            const Box merged = united(kept.box, run);
            const std::int64_t pixels = kept.pixels + run.width;
            if (std::int64_t(merged.width) * merged.height <= 2 * pixels + kBoxSlack) {
                kept = {merged, pixels};
                taken = true;
                break;
            }
        }
        if (!taken) {
            boxes.push_back({run, run.width});
        }
    }
    Areas areas;
    areas.reserve(boxes.size());
    for (const Kept& kept : boxes) {
        areas.push_back(kept.box);
    }
    return areas;
}

// The pixels a figure spanning the given corners can touch, within the image.
// Pixel coordinates may be anywhere in the int range: work in 64 bits.
Raster::Box Raster::touched(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                            std::int64_t y2) const {
    const std::int64_t pad = m_penWidth + 1;
    const std::int64_t left = std::max<std::int64_t>(std::min(x1, x2) - pad, 0);
    const std::int64_t top = std::max<std::int64_t>(std::min(y1, y2) - pad, 0);
    const std::int64_t right = std::min<std::int64_t>(std::max(x1, x2) + pad, m_width - 1);
    const std::int64_t bottom = std::min<std::int64_t>(std::max(y1, y2) + pad, m_height - 1);
    if (left > right || top > bottom) {
        return {};
    }
    return {int(left), int(top), int(right - left + 1), int(bottom - top + 1)};
}

void Raster::lineTo(int x, int y) {
    const std::int64_t fromX = m_x;
    const std::int64_t fromY = m_y;
    m_x = x;
    m_y = y;
    if (fromX == x && fromY == y) {
        return;
    }
    // A line covers its start pixel and not its end pixel, so that a polyline
    // never touches a shared pixel twice. A wider line is that many thin ones
    // side by side, a pixel apart across the line's main direction.
    const std::int64_t dx = std::abs(x - fromX);
    const std::int64_t dy = std::abs(y - fromY);
    const int acrossX = dy > dx ? 1 : 0;
    const int acrossY = dy > dx ? 0 : 1;
    const int first = -(m_penWidth / 2);
    const int last = m_penWidth - m_penWidth / 2 - 1;
    if (std::max(dx, dy) <= kMaxRasterised) {
        Runs runs;
        for (int k = first; k <= last; ++k) {
            addLineRuns(acrossX * k, acrossY * k, fromX, fromY, x, y, runs);
        }
        fillRuns(runs, m_colour);
        report(coverRuns(runs));
        return;
    }
    farLine(fromX, fromY, x, y, acrossX, acrossY);
    report({touched(fromX, fromY, x, y)});
}

// A line reaching far past the image, as Qt's painter drew it, clipped: its
// pixels in the same order whichever way it runs, both ends drawn, and the
// end pixels of all the side-by-side lines left out.
void Raster::farLine(std::int64_t fromX, std::int64_t fromY, std::int64_t toX, std::int64_t toY,
                     int acrossX, int acrossY) {
    if (m_width == 0 || m_height == 0) {
        return;
    }
    const int first = -(m_penWidth / 2);
    const int last = m_penWidth - m_penWidth / 2 - 1;
    const auto isEnd = [&](int x, int y) {
        for (int k = first; k <= last; ++k) {
            if (x == toX + acrossX * k && y == toY + acrossY * k) {
                return true;
            }
        }
        return false;
    };
    for (int k = first; k <= last; ++k) {
        const double shiftX = acrossX * k;
        const double shiftY = acrossY * k;
        drawCosmeticLine(double(fromX) + shiftX, double(fromY) + shiftY, double(toX) + shiftX,
                         double(toY) + shiftY, m_width, m_height, [&](int x, int y) {
                             if (x >= 0 && x < m_width && y >= 0 && y < m_height && !isEnd(x, y)) {
                                 paintRun(Box{x, y, 1, 1}, m_colour);
                             }
                         });
    }
}

// The pixels of the line from (fromX, fromY) to (toX, toY), both moved by
// the shift, start included and end left out, as runs within the image.
void Raster::addLineRuns(int shiftX, int shiftY, std::int64_t fromX, std::int64_t fromY,
                         std::int64_t toX, std::int64_t toY, Runs& runs) const {
    std::int64_t x = fromX + shiftX;
    std::int64_t y = fromY + shiftY;
    const std::int64_t endX = toX + shiftX;
    const std::int64_t endY = toY + shiftY;
    const std::int64_t dx = std::abs(endX - x);
    const std::int64_t dy = -std::abs(endY - y);
    const int sx = x < endX ? 1 : -1;
    const int sy = y < endY ? 1 : -1;
    std::int64_t err = dx + dy;
    bool open = false;
    std::int64_t runY = 0;
    std::int64_t runA = 0;
    std::int64_t runB = 0;
    const auto flush = [&] {
        if (open) {
            runs.push_back({int(runA), int(runY), int(runB - runA) + 1, 1});
            open = false;
        }
    };
    while (x != endX || y != endY) {
        if (x >= 0 && x < m_width && y >= 0 && y < m_height) {
            if (open && y == runY && (x == runB + 1 || x == runA - 1)) {
                runA = std::min(runA, x);
                runB = std::max(runB, x);
            } else {
                flush();
                open = true;
                runY = y;
                runA = runB = x;
            }
        }
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    flush();
}

void Raster::ellipse(int x1, int y1, int x2, int y2) {
    // The outline runs along the edges of the box; a box with no area draws
    // nothing.
    const std::int64_t left = std::min(x1, x2);
    const std::int64_t top = std::min(y1, y2);
    const std::int64_t right = std::max(x1, x2);
    const std::int64_t bottom = std::max(y1, y2);
    if (right == left || bottom == top) {
        return;
    }
    const bool copy = m_mode == Mode::Copy;
    const bool thin = m_penWidth <= 1;
    const std::int64_t w = right - left;
    const std::int64_t h = bottom - top;
    if (thin && double(std::max(w, h)) < kMidpointLimit) {
        // A white fill under not-xor would leave every pixel as it was: there
        // is none.
        Runs drawn;
        midpointEllipse(int(left), int(top), int(w), int(h), true, copy, drawn);
        report(coverRuns(drawn));
        return;
    }
    if (thin || w > kMaxRasterised || h > kMaxRasterised) {
        // Drawn straight on the image and clipped to it, as the painter drew
        // it: the white fill's runs, then the outline's.
        if (m_width == 0 || m_height == 0) {
            return;
        }
        const auto asRuns = [](const Outline& outline, Runs& runs) {
            for (const Run& r : outline) {
                runs.push_back({r.x0, r.y, r.x1 - r.x0 + 1, 1});
            }
        };
        Runs runs;
        if (thin) {
            const Outline brush =
                thinFarEllipse(left, top, w, h, copy, m_width, m_height, [&](int x, int y) {
                    runs.push_back({x, y, 1, 1});
                });
            Runs filled;
            asRuns(brush, filled);
            fillRuns(filled, kWhite);
            // The outline's pixels one by one, as often as given.
            fillRuns(runs, m_colour);
            filled.insert(filled.end(), runs.begin(), runs.end());
            report(coverRuns(filled));
            return;
        }
        const FarEllipse far = farWideEllipse(left, top, w, h, m_penWidth, copy, m_width, m_height);
        asRuns(far.brush, runs);
        fillRuns(runs, kWhite);
        Runs pen;
        asRuns(far.pen, pen);
        fillRuns(pen, m_colour);
        runs.insert(runs.end(), pen.begin(), pen.end());
        report(coverRuns(runs));
        return;
    }

    // The wheel is drawn twice a step, always at the same size or nearly: each
    // size's outline is rasterised once, kept as runs of pixels and laid down
    // from them, each pixel once, so that not-xor stays exact.
    Runs runs;
    for (const Run& r : outline(int(w), int(h))) {
        const std::int64_t y = top + r.y;
        const std::int64_t rx0 = std::max<std::int64_t>(left + r.x0, 0);
        const std::int64_t rx1 = std::min<std::int64_t>(left + r.x1, m_width - 1);
        if (y >= 0 && y < m_height && rx0 <= rx1) {
            runs.push_back({int(rx0), int(y), int(rx1 - rx0) + 1, 1});
        }
    }
    if (copy) {
        Runs filled;
        midpointEllipse(int(left), int(top), int(w), int(h), false, true, filled);
        // The fill of a flat ellipse reaches past the ends of its box.
        Box area = touched(left, top, right, bottom);
        for (const Box& run : filled) {
            area = area.isEmpty() ? run : united(area, run);
        }
        report({area});
    } else {
        report(coverRuns(runs));
    }
    fillRuns(runs, m_colour);
}

// The outline and the white fill as Qt's raster engine draws them, span by
// span in its order: under not-xor a pixel two spans cover is left as it was.
// The runs drawn are added to `drawn`.
void Raster::midpointEllipse(int left, int top, int width, int height, bool pen, bool brush,
                             Runs& drawn) {
    if (m_width == 0 || m_height == 0) {
        return;
    }
    struct Sink {
        Raster& raster;
        Runs& runs;
        void take(const Span* spans, int count, TRgb colour) {
            for (int i = 0; i < count; ++i) {
                if (spans[i].len > 0) {
                    const Box run{spans[i].x, spans[i].y, spans[i].len, 1};
                    raster.paintRun(run, colour);
                    runs.push_back(run);
                }
            }
        }
        void pen(const Span* spans, int count) { take(spans, count, raster.m_colour); }
        void brush(const Span* spans, int count) { take(spans, count, kWhite); }
    } sink{*this, drawn};
    const IntRect rect{left, top, left + width - 1, top + height - 1};
    const IntRect clip{0, 0, m_width - 1, m_height - 1};
    drawEllipseMidpoint(rect, clip, pen, brush, sink);
}

const Raster::Outline& Raster::outline(int width, int height) {
    const std::uint64_t key = std::uint64_t(width) | std::uint64_t(height) << 16 |
                              std::uint64_t(std::uint32_t(m_penWidth)) << 32;
    if (auto it = m_outlines.find(key); it != m_outlines.end()) {
        return it->second;
    }
    if (m_outlines.size() >= kMaxKeptOutlines) {
        m_outlines.clear();
    }
    return m_outlines.emplace(key, wideEllipseOutline(width, height, m_penWidth)).first->second;
}

// Runs are laid down byte by byte, each pixel once, so not-xor stays exact.
void Raster::fillRuns(const Runs& runs, TRgb colour) {
    if (m_width == 0 || m_height == 0) {
        return;
    }
    for (const Box& run : runs) {
        paintRun(run, colour);
    }
}

void Raster::paintRun(const Box& run, TRgb colour) {
    std::uint8_t* px = m_pixels.get() + run.y * m_stride + 3 * std::ptrdiff_t(run.x);
    if (m_mode == Mode::NotXor) {
        // not (pen xor pixel) is (not pen) xor pixel.
        const std::uint8_t nb = std::uint8_t(~colour.b);
        const std::uint8_t ng = std::uint8_t(~colour.g);
        const std::uint8_t nr = std::uint8_t(~colour.r);
        for (int n = run.width; n > 0; --n, px += 3) {
            px[0] ^= nb;
            px[1] ^= ng;
            px[2] ^= nr;
        }
        return;
    }
    for (int n = run.width; n > 0; --n, px += 3) {
        px[0] = colour.b;
        px[1] = colour.g;
        px[2] = colour.r;
    }
}
