#include "PictureFiles/qt/LossCheck.h"

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ControlPanel/Palette.h"
#include "ControlPanel/RollRun.h"
#include "Graph2d_2006/FloatCheck.h"
#include "Graph2d_2006/qt/RenderPlane.h"

namespace {

// The pixel at x of a row of the plane's image, whose bytes are B, G, R.
bool isColour(const uchar* row, int x, TRgb c) {
    const uchar* px = row + 3 * x;
    return px[0] == c.b && px[1] == c.g && px[2] == c.r;
}

// Setting and one Start, as the windows make them. False when the run does
// not end within the steps given.
bool drawRun(const PanelSettings& settings, bool solid, std::uint64_t steps, RenderPlane& plane,
             PlaneShown& shown) {
    PanelSettings s = settings;
    s.solid = solid;
    RollRun roll(plane, s.inside, s.clockwise);
    roll.setting(s);
    // One step more than the facts count: a run still going then is not
    // the run they describe.
    const bool ended = roll.rollThrough(steps + 1) <= steps;
    shown = roll.shown();
    return ended;
}

// Groups the marked pixels of the list: two pixels are in one group when a
// chain of marked pixels leads from one to the other, each within `reach`
// pixels of the next (horizontally and vertically). The sizes of the groups.
std::vector<int> groupSizes(const std::vector<int>& pixels, std::vector<std::uint8_t>& mark,
                            int width, int height, int reach) {
    std::vector<int> sizes;
    std::vector<int> stack;
    for (const int start : pixels) {
        if (mark[std::size_t(start)] != 1) {
            continue;
        }
        mark[std::size_t(start)] = 2;
        stack.push_back(start);
        int size = 0;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++size;
            const int x = p % width;
            const int y = p / width;
            for (int ny = std::max(0, y - reach); ny <= std::min(height - 1, y + reach); ++ny) {
                for (int nx = std::max(0, x - reach); nx <= std::min(width - 1, x + reach); ++nx) {
                    const int q = ny * width + nx;
                    if (mark[std::size_t(q)] == 1) {
                        mark[std::size_t(q)] = 2;
                        stack.push_back(q);
                    }
                }
            }
        }
        sizes.push_back(size);
    }
    return sizes;
}

} // namespace

DrawingLoss LossCheck::run(const PanelSettings& settings, const CurveFacts& facts) {
    DrawingLoss d;
    if (!facts.hasRun() || facts.run.end != RunSteps::End::Steps ||
        facts.run.steps > CurveFacts::kDrawnSteps) {
        return d;
    }
    RenderPlane inverted(kPlaneSize);
    RenderPlane kept(kPlaneSize);
    RenderPlane circle(kPlaneSize);
    PlaneShown state;
    PlaneShown keptState;
    double cx = 0;
    double cy = 0;
    double radius = 0;
    try {
        // With every line kept already, the picture is its own reference
        // for the trace.
        if (!drawRun(settings, settings.solid, facts.run.steps, inverted, state) ||
            (!settings.solid && !drawRun(settings, true, facts.run.steps, kept, keptState))) {
            return d;
        }
        // The fixed circle alone, as "Setting" draws it before the wheel.
        circle.ClearPlane(palette::kPaper.r, palette::kPaper.g, palette::kPaper.b);
        circle.SetWindow(inverted.X1, inverted.X2, inverted.Y1, inverted.Y2);
        circle.setRasterMode(RasterMode::Copy);
        circle.setPenWidth(2);
        circle.DrawCircle(state.fixedCenter, state.bigR, palette::kWheelGreen);
        cx = inverted.ScreenX(state.fixedCenter.x);
        cy = inverted.ScreenY(state.fixedCenter.y);
        radius = std::fabs(state.bigR * inverted.ScaleX);
    } catch (const FloatError&) {
        return d;
    }
    d.check = DrawingLoss::Check::Made;
    const QImage& shown = inverted.image();
    const QImage& whole = settings.solid ? shown : kept.image();
    const QImage& ring = circle.image();
    const int w = shown.width();
    const int h = shown.height();

    // 1: lost near the fixed circle (a cusp's tip), 3: lost elsewhere.
    std::vector<std::uint8_t> nearMark(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::uint8_t> farMark(nearMark.size(), 0);
    std::vector<int> nearLost;
    std::vector<int> farLost;
    const bool cusps = facts.kind == CurveFacts::Kind::Cusps;
    for (int y = 0; y < h; ++y) {
        const uchar* ringRow = ring.constScanLine(y);
        const uchar* shownRow = shown.constScanLine(y);
        const uchar* wholeRow = whole.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            if (isColour(ringRow, x, palette::kWheelGreen)) {
                ++d.circlePixels;
                d.circleHidden += isColour(shownRow, x, palette::kPaper);
            }
            if (!isColour(wholeRow, x, palette::kTrace)) {
                continue;
            }
            ++d.tracePixels;
            if (isColour(shownRow, x, palette::kTrace)) {
                continue;
            }
            ++d.lostPixels;
            const int p = y * w + x;
            const double off = std::fabs(std::hypot(x - cx, y - cy) - radius);
            if (cusps && off <= DrawingLoss::kNearCircle) {
                nearMark[std::size_t(p)] = 1;
                nearLost.push_back(p);
            } else {
                farMark[std::size_t(p)] = 1;
                farLost.push_back(p);
            }
        }
    }
    // A cusp's lost tip is a short stretch, its pixels a step or two apart.
    for (const int size : groupSizes(nearLost, nearMark, w, h, 3)) {
        if (size >= DrawingLoss::kCuspPixels) {
            ++d.shortCusps;
            d.lostAtCusps += size;
        }
    }
    // A stretch drawn twice is lost in one piece; a crossing, in a pixel or
    // a few.
    for (const int size : groupSizes(farLost, farMark, w, h, 1)) {
        if (size >= DrawingLoss::kStretchPixels) {
            d.lostInStretches += size;
        }
    }
    return d;
}

CurveFacts LossCheck::facts(const PanelSettings& settings) {
    return computeCurveFacts(settings, &LossCheck::run);
}
