#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <optional>
#include <vector>

#include <QVarLengthArray>

#include "ControlPanel/PlaneShown.h"
#include "PictureFiles/PictureGeometry.h"
#include "Present/qt/PresentStyle.h"

class QPainter;

// The plane's picture drawn anew for a screen: the plane's world window
// mapped onto the largest square centred in the screen (y upward; a window
// given right to left or top to bottom mirrored, as the plane mirrors it),
// everything drawn as lines and circles at that size (antialiased as the
// painter's hints say). The circles and the spokes keep the plane's two
// pixels in proportion; the trace takes the style's width in screen pixels.
class PresentDrawing {
public:
    using Wheel = PictureGeometry::Wheel;

    PresentDrawing() = default;
    PresentDrawing(const PlaneShown& window, QSize size, PresentStyle style);

    // The window has an area and maps to finite pixels.
    bool valid() const { return m_valid; }
    QRectF square() const { return m_square; }
    const PresentStyle& style() const { return m_style; }
    QPointF at(TVector v) const;

    void drawFixedCircle(QPainter& p, TVector centre, double radius) const;
    // The trace as one path through the points.
    void drawTrace(QPainter& p, const std::vector<TVector>& points) const;
    // The same, for the rows from top to bottom only: the stretches that
    // come near them, as one path of several pieces, so that a poster drawn
    // a band at a time does not stroke the whole trace for every band. The
    // rows come out as with the whole path, but where a closed trace's two
    // ends meet: two round ends there instead of a round join, which
    // antialias a pixel or two otherwise.
    void drawTrace(QPainter& p, const std::vector<TVector>& points, double top,
                   double bottom) const;
    // One segment, as a run adds it: round ends, so that the segments join.
    void drawSegment(QPainter& p, TVector from, TVector to) const;
    void drawWheel(QPainter& p, const Wheel& wheel) const;

    // The pixels a segment or the wheel touches, for repainting them alone:
    // small boxes along each line and round each ring, so that a step
    // repaints the wheel's lines and not the square round it. They are added
    // to the areas given, which a step unites once.
    using Areas = QVarLengthArray<QRect, 256>;
    void addSegmentAreas(TVector from, TVector to, Areas& areas) const;
    void addWheelAreas(const Wheel& wheel, Areas& areas) const;

    // The wheel where the plane shows it, built as the panel's wheel figure
    // is; none when its arithmetic fails.
    static std::optional<Wheel> wheelOf(const PlaneShown& shown, TRgb colour);

private:
    double ringWidth() const;

    PresentStyle m_style;
    bool m_valid = false;
    QRectF m_square;
    double m_cx = 0;
    double m_cy = 0;
    double m_sx = 0;
    double m_sy = 0;
};
