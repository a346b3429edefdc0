/*
 * Turns ellipses into runs of pixels: the fill, the wide outline and the one-pixel outline.
 * ellipsePath gives four curves; for a wide pen Stroker sets off both sides of them, OutlineMapper
 * flattens the result to fixed point and ScanConverter marks the pixels inside in a byte mask,
 * which addRuns reads out row by row. The fill goes the same way without Stroker. A thin outline
 * goes through CosmeticStroker instead, which hands single pixels to a callback and remembers the
 * last one from piece to piece, so its pieces must come in path order.
 */
#include "Graph2d_2006/WideOutline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

// Ported from Qt 6.4.2's raster paint engine, the subset that
// QPainter::drawEllipse(QRectF) reaches for an unantialiased outline with a
// solid pen 2 or more wide (or one pixel wide past the midpoint rasteriser's
// reach), flat caps, mitred joins and no transform:
//   - qt_curves_for_arc (qstroker.cpp): the ellipse as four cubic Béziers;
//   - QStroker (qstroker.cpp): each side of the path offset by half the pen
//     (QBezier::shifted, qbezier.cpp) and the pieces joined, with QLineF's
//     arithmetic (qline.cpp, qline.h);
//   - QOutlineMapper (qoutlinemapper.cpp): the stroke's curves flattened
//     (QBezier::addToPolygon) and put in 26.6 fixed point;
//   - QRasterizer (qrasterizer.cpp): the unantialiased scan converter, which
//     fills the stroke with the winding rule in 16.16 fixed point;
//   - QPaintEngineEx::drawEllipse and QRasterPaintEngine::fill
//     (qpaintengineex.cpp, qpaintengine_raster.cpp), for ellipses drawn
//     straight on the image: the brush's fill of the ellipse's path and the
//     fill of its stroke, paths wholly off the device skipped, the rest
//     scanned within the device's rectangle, and QOutlineMapper's
//     clipElements with QPathClipper's intersectPath (qpathclipper.cpp) for
//     a path past the rasteriser's coordinate limit;
//   - QCosmeticStroker (qcosmeticstroker.cpp), for thin outlines drawn
//     straight on the image (further down).
// Qt is available under the GNU LGPL 3 and GPL 2 or 3; this port is part of
// a program under the GPL 3 or later. The port keeps its
// doubles, its fixed-point types and its order of operations, so that the
// pixels are those the painter gave; the paths it never takes here (dashes,
// transforms, other joins and caps) are left out.

namespace {

// qFuzzyCompare and qFuzzyIsNull for doubles.
bool fuzzyCompare(double p1, double p2) {
    // The allowed difference shrinks with the smaller magnitude, to about one part in 10^12, so
    // against an exact zero nothing but zero passes: 0 and 1e-300 count as different. samePoint
    // switches to fuzzyIsNull for that case.
    return std::abs(p1 - p2) * 1000000000000. <= std::min(std::abs(p1), std::abs(p2));
}

bool fuzzyIsNull(double d) {
    return std::abs(d) <= 0.000000000001;
}

// qRound on a machine with SSE2.
int roundToInt(double d) {
    // The half takes the sign of d before the cast cuts the fraction off, so halves go away from
    // zero: 2.5 gives 3 and -2.5 gives -3. The sum has to fit an int; a coordinate of 2^23 times
    // 64 is 2^29 and does.
    return int(d + std::copysign(0.5, d));
}

struct PointF {
    double x = 0;
    double y = 0;
};

PointF operator+(PointF a, PointF b) {
    return {a.x + b.x, a.y + b.y};
}

PointF operator-(PointF a, PointF b) {
    return {a.x - b.x, a.y - b.y};
}

PointF operator-(PointF p) {
    return {-p.x, -p.y};
}

PointF operator*(PointF p, double c) {
    return {p.x * c, p.y * c};
}

PointF operator*(double c, PointF p) {
    return {p.x * c, p.y * c};
}

// QPointF's equality: fuzzy, and near zero absolute.
bool samePoint(PointF p1, PointF p2) {
    // Each coordinate picks its own test: 0 and 1e-13 match by the absolute one, 1000000 and
    // 1000000.0000005 by the relative one.
    return ((p1.x == 0 || p2.x == 0) ? fuzzyIsNull(p1.x - p2.x) : fuzzyCompare(p1.x, p2.x)) &&
           ((p1.y == 0 || p2.y == 0) ? fuzzyIsNull(p1.y - p2.y) : fuzzyCompare(p1.y, p2.y));
}

// QRectF, for the few tests made on it.
struct RectF {
    // The extents are signed. Both tests sort the edges first, so a negative w or h stands for a
    // rectangle that reaches left or up from (x, y).
    double x;
    double y;
    double w;
    double h;

    bool contains(PointF p) const {
        double l = x;
        double r = x;
        if (w < 0)
            l += w;
        else
            r += w;
        if (l == r)
            return false;
        // Points on an edge count as inside here, whereas intersects treats rectangles that merely
        // touch as apart.
        if (p.x < l || p.x > r)
            return false;
        double t = y;
        double b = y;
        if (h < 0)
            t += h;
        else
            b += h;
        if (t == b)
            return false;
        if (p.y < t || p.y > b)
            return false;
        return true;
    }

    bool intersects(const RectF& r) const {
        double l1 = x;
        double r1 = x;
        if (w < 0)
            l1 += w;
        else
            r1 += w;
        if (l1 == r1)
            return false;
        double l2 = r.x;
        double r2 = r.x;
        if (r.w < 0)
            l2 += r.w;
        else
            r2 += r.w;
        if (l2 == r2)
            return false;
        // Equal edges count as apart, so a path that ends exactly where the device begins is
        // skipped by fillOnDevice: it could fill no pixel there.
        if (l1 >= r2 || l2 >= r1)
            return false;
        double t1 = y;
        double b1 = y;
        if (h < 0)
            t1 += h;
        else
            b1 += h;
        if (t1 == b1)
            return false;
        double t2 = r.y;
        double b2 = r.y;
        if (r.h < 0)
            t2 += r.h;
        else
            b2 += r.h;
        if (t2 == b2)
            return false;
        if (t1 >= b2 || t2 >= b1)
            return false;
        return true;
    }
};

// Bounded: the crossing lies within both segments. Unbounded: it lies on the extension of at least
// one. No: the lines are parallel or the determinant is not finite, and no point is given.
enum class Intersection { No, Bounded, Unbounded };

// QLineF.
struct LineF {
    PointF p1;
    PointF p2;

    double dx() const { return p2.x - p1.x; }
    double dy() const { return p2.y - p1.y; }
    double length() const { return std::hypot(dx(), dy()); }
    bool isNull() const { return fuzzyCompare(p1.x, p2.x) && fuzzyCompare(p1.y, p2.y); }
    // Keeps the length and turns the direction a quarter turn to its left as seen on the screen,
    // where y grows downwards: (1, 0) gives (0, -1), and (0, 1) gives (1, 0). For the clockwise
    // path of ellipsePath that is the outer side, and for the same path run backwards the inner
    // one.
    LineF normalVector() const { return {p1, p1 + PointF{dy(), -dx()}}; }

    LineF unitVector() const {
        const double x = dx();
        const double y = dy();
        // There is no test for a zero length, which would divide by zero. shift() tests its first
        // segment beforehand and merges coinciding control points, so that the later segments have
        // a length too.
        const double len = std::hypot(x, y);
        return {p1, PointF{p1.x + x / len, p1.y + y / len}};
    }

    void setLength(double len) {
        // p1 stays and p2 moves along the line. A line without length has no direction to scale
        // and is left as it is. Dividing before multiplying is part of the rounding and should
        // stay in this order.
        const double oldLength = length();
        if (oldLength > 0)
            p2 = PointF{p1.x + len * (dx() / oldLength), p1.y + len * (dy() / oldLength)};
    }

    void translate(PointF d) {
        p1 = p1 + d;
        p2 = p2 + d;
    }

    double angle() const {
        // dy is negated because y grows downwards, so angles run anticlockwise on the screen from
        // the right: the direction (0, -1), straight up, gives 90. A result that rounding has put
        // at 360 is folded to 0 below.
        const double theta = std::atan2(-dy(), dx()) * (180 / M_PI);
        const double thetaNormalized = theta < 0 ? theta + 360 : theta;
        if (fuzzyCompare(thetaNormalized, double(360)))
            return double(0);
        return thetaNormalized;
    }

    double angleTo(const LineF& l) const {
        if (isNull() || l.isNull())
            return 0;
        const double a1 = angle();
        const double a2 = l.angle();
        // The turn from this line to l, anticlockwise and not negative: from 350 to 10 degrees
        // delta is -340 and the result 20.
        const double delta = a2 - a1;
        const double deltaNormalized = delta < 0 ? delta + 360 : delta;
        if (fuzzyCompare(delta, double(360)))
            return 0;
        return deltaNormalized;
    }

    Intersection intersects(const LineF& l, PointF* intersectionPoint) const {
        // Solves for the two positions along the segments by Cramer's rule, with b the other
        // line's direction reversed. For (0, 0)-(2, 0) and (1, -1)-(1, 1) the denominator is 4 and
        // na and nb are both 0.5, which gives (1, 0). The point is written before na and nb are
        // tested, because joinPoints needs the tip of a mitre even when it lies beyond the ends.
        const PointF a = p2 - p1;
        const PointF b = l.p1 - l.p2;
        const PointF c = p1 - l.p1;
        const double denominator = a.y * b.x - a.x * b.y;
        if (denominator == 0 || !std::isfinite(denominator))
            return Intersection::No;
        const double reciprocal = 1 / denominator;
        const double na = (b.y * c.x - b.x * c.y) * reciprocal;
        *intersectionPoint = p1 + a * na;
        if (na < 0 || na > 1)
            return Intersection::Unbounded;
        const double nb = (a.x * c.y - a.y * c.x) * reciprocal;
        if (nb < 0 || nb > 1)
            return Intersection::Unbounded;
        return Intersection::Bounded;
    }
};

// QBezier.
struct Bezier {
    double x1, y1, x2, y2, x3, y3, x4, y4;

    static Bezier fromPoints(PointF p1, PointF p2, PointF p3, PointF p4) {
        return {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, p4.x, p4.y};
    }
    PointF pt1() const { return {x1, y1}; }
    PointF pt2() const { return {x2, y2}; }
    PointF pt3() const { return {x3, y3}; }
    PointF pt4() const { return {x4, y4}; }

    PointF pointAt(double t) const {
        double x;
        double y;
        const double m_t = 1. - t;
        {
            // De Casteljau's scheme: neighbours are interpolated three times over until one value
            // is left. With the coordinates 0, 0, 8, 8 and t = 0.5 the rounds give 0, 4, 8, then
            // 2, 6, then 4.
            double a = x1 * m_t + x2 * t;
            double b = x2 * m_t + x3 * t;
            double c = x3 * m_t + x4 * t;
            a = a * m_t + b * t;
            b = b * m_t + c * t;
            x = a * m_t + b * t;
        }
        {
            double a = y1 * m_t + y2 * t;
            double b = y2 * m_t + y3 * t;
            double c = y3 * m_t + y4 * t;
            a = a * m_t + b * t;
            b = b * m_t + c * t;
            y = a * m_t + b * t;
        }
        return {x, y};
    }

    PointF normalVector(double t) const {
        const double m_t = 1. - t;
        const double a = m_t * m_t;
        const double b = t * m_t;
        const double c = t * t;
        return {(y2 - y1) * a + (y3 - y2) * b + (y4 - y3) * c,
                -(x2 - x1) * a - (x3 - x2) * b - (x4 - x3) * c};
    }

    RectF bounds() const {
        // This is the box of the four control points and not the tight box of the curve. The curve
        // cannot leave it, so a test against it may keep a curve that misses the clip but does not
        // lose one that reaches into it.
        double xmin = x1;
        double xmax = x1;
        if (x2 < xmin)
            xmin = x2;
        else if (x2 > xmax)
            xmax = x2;
        if (x3 < xmin)
            xmin = x3;
        else if (x3 > xmax)
            xmax = x3;
        if (x4 < xmin)
            xmin = x4;
        else if (x4 > xmax)
            xmax = x4;

        double ymin = y1;
        double ymax = y1;
        if (y2 < ymin)
            ymin = y2;
        else if (y2 > ymax)
            ymax = y2;
        if (y3 < ymin)
            ymin = y3;
        else if (y3 > ymax)
            ymax = y3;
        if (y4 < ymin)
            ymin = y4;
        else if (y4 > ymax)
            ymax = y4;
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    LineF startTangent() const {
        // Where the first control points coincide the first leg has no direction, so the end is
        // moved on to the next control point that differs from the start.
        LineF tangent{pt1(), pt2()};
        if (tangent.isNull())
            tangent = LineF{pt1(), pt3()};
        if (tangent.isNull())
            tangent = LineF{pt1(), pt4()};
        return tangent;
    }

    // The two halves, first and second.
    void split(Bezier& first, Bezier& second) const {
        const auto mid = [](PointF lhs, PointF rhs) { return (lhs + rhs) * .5; };
        const PointF mid_12 = mid(pt1(), pt2());
        const PointF mid_23 = mid(pt2(), pt3());
        const PointF mid_34 = mid(pt3(), pt4());
        const PointF mid_12_23 = mid(mid_12, mid_23);
        const PointF mid_23_34 = mid(mid_23, mid_34);
        const PointF mid_12_23__23_34 = mid(mid_12_23, mid_23_34);
        // Both halves are formed in locals before either is written, because callers pass b[1] and
        // b[0] while the curve being split is b[0] itself.
        const Bezier a = fromPoints(pt1(), mid_12, mid_12_23, mid_12_23__23_34);
        const Bezier b = fromPoints(mid_12_23__23_34, mid_23_34, mid_34, pt4());
        first = a;
        second = b;
    }

    void addToPolygon(std::vector<PointF>& polygon, double bezier_flattening_threshold) const {
        Bezier beziers[10];
        int levels[10];
        beziers[0] = *this;
        // Nine halvings at most. As a split leaves one more curve on the stack with the level
        // lowered for both halves, ten entries are enough, and one curve gives at most 2^9 = 512
        // points.
        levels[0] = 9;
        int top = 0;

        while (top >= 0) {
            Bezier* b = &beziers[top];
            // check if we can pop the top bezier curve from the stack
            const double y4y1 = b->y4 - b->y1;
            const double x4x1 = b->x4 - b->x1;
            double l = std::abs(x4x1) + std::abs(y4y1);
            double d;
            // d / l measures how far the two inner control points stand off the chord, with the
            // sum of the chord's extents in place of its true length. For a chord of no more than
            // 1 by that measure, the distances of the control points from the start are taken
            // instead, with l = 1, so that a near-zero chord cannot hide a loop.
            if (l > 1.) {
                d = std::abs((x4x1) * (b->y1 - b->y2) - (y4y1) * (b->x1 - b->x2)) +
                    std::abs((x4x1) * (b->y1 - b->y3) - (y4y1) * (b->x1 - b->x3));
            } else {
                d = std::abs(b->x1 - b->x2) + std::abs(b->y1 - b->y2) + std::abs(b->x1 - b->x3) +
                    std::abs(b->y1 - b->y3);
                l = 1.;
            }
            // Only the end point is added. The start must be in the polygon already, as the end of
            // what came before; curveTo takes it from there.
            if (d < bezier_flattening_threshold * l || levels[top] == 0) {
                // good enough, we pop it off and add the endpoint
                polygon.push_back(PointF{b->x4, b->y4});
                --top;
            } else {
                // split, second half of the polygon goes lower into the stack
                b->split(b[1], b[0]);
                levels[top + 1] = --levels[top];
                ++top;
            }
        }
    }

    int shifted(Bezier* curveSegments, int maxSegments, double offset, float threshold) const;
};

enum class ShiftResult { Ok, Discard, Split, Circle };

ShiftResult goodOffset(const Bezier* b1, const Bezier* b2, double offset, double threshold) {
    // Compares the offset curve with the original at t = 0.25, 0.5 and 0.75. The squared distance
    // may differ from offset^2 by threshold * offset^2: for an offset of 2 and a threshold of 0.25
    // it must lie between 3 and 5.
    const double o2 = offset * offset;
    const double max_dist_line = threshold * offset * offset;
    const double max_dist_normal = threshold * offset;
    const int divisions = 4;
    const double spacing = double(1.0) / divisions;
    double t = spacing;
    for (int i = 1; i < divisions; ++i, t += spacing) {
        const PointF p1 = b1->pointAt(t);
        const PointF p2 = b2->pointAt(t);
        double d = (p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y);
        if (std::abs(d - o2) > max_dist_line)
            return ShiftResult::Split;

        // The second test looks at the part of the displacement that runs along the curve instead
        // of across it. It catches a point that has the right distance but has slipped sideways,
        // by more than 0.5 for an offset of 2 and a threshold of 0.25.
        const PointF normalPoint = b1->normalVector(t);
        const double l = std::abs(normalPoint.x) + std::abs(normalPoint.y);
        if (l != double(0.0)) {
            d = std::abs(normalPoint.x * (p1.y - p2.y) - normalPoint.y * (p1.x - p2.x)) / l;
            if (d > max_dist_normal)
                return ShiftResult::Split;
        }
    }
    return ShiftResult::Ok;
}

ShiftResult shift(const Bezier* orig, Bezier* shifted, double offset, double threshold) {
    // Control points that coincide with their neighbour share one entry in points, as a leg
    // without length has no normal. map records which entry each of the four uses, so that four
    // can be written back: with the first two equal, np is 3 and map is 0, 0, 1, 2.
    int map[4];
    const bool p1_p2_equal = fuzzyCompare(orig->x1, orig->x2) && fuzzyCompare(orig->y1, orig->y2);
    const bool p2_p3_equal = fuzzyCompare(orig->x2, orig->x3) && fuzzyCompare(orig->y2, orig->y3);
    const bool p3_p4_equal = fuzzyCompare(orig->x3, orig->x4) && fuzzyCompare(orig->y3, orig->y4);

    PointF points[4];
    int np = 0;
    points[np] = PointF{orig->x1, orig->y1};
    map[0] = 0;
    ++np;
    if (!p1_p2_equal) {
        points[np] = PointF{orig->x2, orig->y2};
        ++np;
    }
    map[1] = np - 1;
    if (!p2_p3_equal) {
        points[np] = PointF{orig->x3, orig->y3};
        ++np;
    }
    map[2] = np - 1;
    if (!p3_p4_equal) {
        points[np] = PointF{orig->x4, orig->y4};
        ++np;
    }
    map[3] = np - 1;
    // All four points coincide, so there is no direction to offset in. Nothing has been written to
    // shifted on this path, nor on the Circle one below.
    if (np == 1)
        return ShiftResult::Discard;

    const RectF b = orig->bounds();
    // Only a curve small against the pen can become a semicircle: for a pen 6 wide the offset is
    // 3, and its box must be under 0.3 both ways. The legs at its ends must also point against
    // each other.
    if (np == 4 && b.w < .1 * offset && b.h < .1 * offset) {
        const double l = (orig->x1 - orig->x2) * (orig->x1 - orig->x2) +
                         (orig->y1 - orig->y2) * (orig->y1 - orig->y2) * (orig->x3 - orig->x4) *
                             (orig->x3 - orig->x4) +
                         (orig->y3 - orig->y4) * (orig->y3 - orig->y4);
        const double dot = (orig->x1 - orig->x2) * (orig->x3 - orig->x4) +
                           (orig->y1 - orig->y2) * (orig->y3 - orig->y4);
        if (dot < 0 && dot * dot < 0.8 * l)
            // the points are close and reverse dirction. Approximate the whole
            // thing by a semi circle
            return ShiftResult::Circle;
    }

    PointF points_shifted[4];

    // The leg is laid from the origin, so that p2 of its unit normal is the normal itself with
    // nothing to subtract.
    const LineF prev = LineF{PointF{}, points[1] - points[0]};
    if (!prev.length())
        return ShiftResult::Discard;
    PointF prev_normal = prev.normalVector().unitVector().p2;

    points_shifted[0] = points[0] + offset * prev_normal;

    for (int i = 1; i < np - 1; ++i) {
        const LineF next = LineF{PointF{}, points[i + 1] - points[i]};
        const PointF next_normal = next.normalVector().unitVector().p2;

        const PointF normal_sum = prev_normal + next_normal;

        // An inner point must end up at the offset distance from both of its legs. The sum of the
        // two unit normals points the right way, and offset / (1 + their dot product) gives it the
        // right length: for normals (1, 0) and (0, 1) r is 1 and the point moves by (offset,
        // offset).
        const double r =
            double(1.0) + prev_normal.x * next_normal.x + prev_normal.y * next_normal.y;

        // r is zero where a leg doubles back on the one before. The normals then cancel out, and
        // the earlier normal alone is used in place of a division by zero.
        if (fuzzyIsNull(r)) {
            points_shifted[i] = points[i] + offset * prev_normal;
        } else {
            const double k = offset / r;
            points_shifted[i] = points[i] + k * normal_sum;
        }

        prev_normal = next_normal;
    }

    points_shifted[np - 1] = points[np - 1] + offset * prev_normal;

    *shifted = Bezier::fromPoints(points_shifted[map[0]], points_shifted[map[1]],
                                  points_shifted[map[2]], points_shifted[map[3]]);

    // Two distinct points make a straight piece, whose offset needs no checking. A bent one is
    // measured, and Split tells the caller that it is too far off, although shifted has been
    // written all the same; the fallback in Bezier::shifted makes use of that.
    if (np > 2)
        return goodOffset(orig, shifted, offset, threshold);
    return ShiftResult::Ok;
}

// The length of control point vectors when approximating arc segments as
// curves, as a factor of the radius.
constexpr double kKappa = 0.5522847498;

bool addCircle(const Bezier* b, double offset, Bezier* o) {
    // Replaces a tiny curve that turns back on itself by two arcs, written to o[0] and o[1]. They
    // run from the offset start over a middle point to the offset end. If an end leg has no
    // length, false is returned with nothing written, and the caller drops the curve.
    PointF normals[3];

    normals[0] = PointF{b->y2 - b->y1, b->x1 - b->x2};
    double dist = std::sqrt(normals[0].x * normals[0].x + normals[0].y * normals[0].y);
    if (fuzzyIsNull(dist))
        return false;
    normals[0] = PointF{normals[0].x / dist, normals[0].y / dist};
    normals[2] = PointF{b->y4 - b->y3, b->x3 - b->x4};
    dist = std::sqrt(normals[2].x * normals[2].x + normals[2].y * normals[2].y);
    if (fuzzyIsNull(dist))
        return false;
    normals[2] = PointF{normals[2].x / dist, normals[2].y / dist};

    normals[1] = PointF{b->x1 - b->x2 - b->x3 + b->x4, b->y1 - b->y2 - b->y3 + b->y4};
    // The divisor is negative to turn the vector round: the middle normal then points from the
    // ends towards the inner control points, the way the curve bulges.
    const double divisor =
        -1 * std::sqrt(normals[1].x * normals[1].x + normals[1].y * normals[1].y);
    normals[1] = PointF{normals[1].x / divisor, normals[1].y / divisor};

    double angles[2];
    double sign = 1.;
    for (int i = 0; i < 2; ++i) {
        // Rounding can push the dot product of two unit vectors slightly past 1 or -1, where acos
        // gives not-a-number, hence the clamps. The angles are kept in half turns, so 0.5 is a
        // right angle.
        double cos_a = normals[i].x * normals[i + 1].x + normals[i].y * normals[i + 1].y;
        if (cos_a > 1.)
            cos_a = 1.;
        if (cos_a < -1.)
            cos_a = -1;
        angles[i] = std::acos(cos_a) * double(M_1_PI);
    }

    if (angles[0] + angles[1] > 1.) {
        // more than 180 degrees
        normals[1] = -normals[1];
        // With the middle normal turned round, each angle becomes its supplement: 0.7 and 0.6 turn
        // into 0.3 and 0.4. The negative sign makes the control vectors below point the other way
        // to match.
        angles[0] = 1. - angles[0];
        angles[1] = 1. - angles[1];
        sign = -1.;
    }

    PointF circle[3];
    circle[0] = PointF{b->x1, b->y1} + normals[0] * offset;
    circle[1] =
        PointF{double(0.5) * (b->x1 + b->x4), double(0.5) * (b->y1 + b->y4)} + normals[1] * offset;
    circle[2] = PointF{b->x4, b->y4} + normals[2] * offset;

    for (int i = 0; i < 2; ++i) {
        // kKappa belongs to a quarter turn, which is 0.5 here; doubling the angle makes the factor
        // exactly kKappa * offset for that case and scales it in proportion for others.
        const double kappa = double(2.0) * kKappa * sign * offset * angles[i];

        o->x1 = circle[i].x;
        o->y1 = circle[i].y;
        o->x2 = circle[i].x - normals[i].y * kappa;
        o->y2 = circle[i].y + normals[i].x * kappa;
        o->x3 = circle[i + 1].x + normals[i + 1].y * kappa;
        o->y3 = circle[i + 1].y - normals[i + 1].x * kappa;
        o->x4 = circle[i + 1].x;
        o->y4 = circle[i + 1].y;

        ++o;
    }
    return true;
}

int Bezier::shifted(Bezier* curveSegments, int maxSegments, double offset, float threshold) const {
    // A curve shrunk to a point has no offset. The count of 0 tells strokeSide to add neither a
    // join nor a piece.
    if (fuzzyCompare(x1, x2) && fuzzyCompare(x1, x3) && fuzzyCompare(x1, x4) &&
        fuzzyCompare(y1, y2) && fuzzyCompare(y1, y3) && fuzzyCompare(y1, y4))
        return 0;

    // One place is held back. The test below stops as soon as the pieces written plus the curves
    // still waiting reach this lowered limit, so the fallback, which writes at most one piece for
    // each waiting curve, still fits the caller's array.
    --maxSegments;
    Bezier beziers[10];
    Bezier* b;
    Bezier* o;
redo:
    beziers[0] = *this;
    b = beziers;
    o = curveSegments;

    while (b >= beziers) {
        const int stack_segments = int(b - beziers + 1);
        if ((stack_segments == 10) || (o - curveSegments == maxSegments - stack_segments)) {
            // Too many pieces: the tolerance is loosened by half and the whole curve is done
            // again, overwriting the pieces so far. Starting from 0.25 it is tried again at 0.375,
            // 0.5625, 0.84, 1.27 and 1.9; the next step passes 2, and the waiting curves are then
            // taken as they are.
            threshold *= double(1.5);
            if (threshold > double(2.0))
                goto give_up;
            goto redo;
        }
        // The curve on top of the stack is the next in path order, so the pieces in curveSegments
        // follow one another and strokeSide can string them together without sorting.
        const ShiftResult res = shift(b, o, offset, threshold);
        if (res == ShiftResult::Discard) {
            --b;
        } else if (res == ShiftResult::Ok) {
            ++o;
            --b;
        } else if (res == ShiftResult::Circle && maxSegments - (o - curveSegments) >= 2) {
            // add semi circle
            if (addCircle(b, offset, o))
                o += 2;
            --b;
        } else {
            // A Circle with fewer than two free places left comes here as well and is split like a
            // poor offset.
            b->split(b[1], b[0]);
            ++b;
        }
    }

give_up:
    while (b >= beziers) {
        // From here nothing is split any more: an offset that is further off than the tolerance is
        // accepted, so that the side of the stroke has no hole where the curve was.
        const ShiftResult res = shift(b, o, offset, threshold);

        // if res isn't Ok or Split then *o is undefined
        if (res == ShiftResult::Ok || res == ShiftResult::Split)
            ++o;

        --b;
    }

    return int(o - curveSegments);
}

// A path as QPainterPath's elements: a curve is its first control point,
// then its second and its end as data.
enum class Kind { Move, Line, Curve, CurveData };

struct Element {
    Kind kind;
    double x;
    double y;
};

using Path = std::vector<Element>;

// QStroker with qreal as its fixed type, as far as a closed path of curves,
// a solid pen, flat caps and mitred joins take it.
class Stroker {
public:
    // The tolerance is relative to the offset, half the width, so it falls as the pen grows: 0.25
    // for widths up to 4 and 0.1 for a width of 10. From 4 to 4000 the slip that goodOffset allows
    // along the curve thus stays at half a pixel.
    explicit Stroker(double width)
        : m_strokeWidth(width), m_curveThreshold(std::max(0.00025, std::min(1.0 / width, 0.25))) {}

    // The outline of the stroke of one subpath.
    Path stroke(const Path& elements) {
        m_out.clear();
        // A lone move has nothing to stroke, and the empty result tells the callers that there is
        // nothing to fill.
        if (elements.size() > 1) {
            processCurrentSubpath(elements);
        }
        return m_out;
    }

private:
    void emitMoveTo(double x, double y) {
        // The two latest points are kept because joinPoints takes the direction in which the
        // outline arrives from them. Whatever adds to m_out has to move them on too.
        m_back2X = m_back1X;
        m_back2Y = m_back1Y;
        m_back1X = x;
        m_back1Y = y;
        m_out.push_back({Kind::Move, x, y});
    }

    void emitLineTo(double x, double y) {
        m_back2X = m_back1X;
        m_back2Y = m_back1Y;
        m_back1X = x;
        m_back1Y = y;
        m_out.push_back({Kind::Line, x, y});
    }

    void emitCubicTo(double c1x, double c1y, double c2x, double c2y, double ex, double ey) {
        // The arriving direction of a curve is that of its last leg with a length: from the second
        // control point, or from the first if the second sits on the end, or from the point before
        // the curve if both do.
        if (c2x == ex && c2y == ey) {
            if (c1x == ex && c1y == ey) {
                m_back2X = m_back1X;
                m_back2Y = m_back1Y;
            } else {
                m_back2X = c1x;
                m_back2Y = c1y;
            }
        } else {
            m_back2X = c2x;
            m_back2Y = c2y;
        }
        m_back1X = ex;
        m_back1Y = ey;
        m_out.push_back({Kind::Curve, c1x, c1y});
        m_out.push_back({Kind::CurveData, c2x, c2y});
        m_out.push_back({Kind::CurveData, ex, ey});
    }

    void processCurrentSubpath(const Path& elements) {
        // The subpath backwards, as QSubpathBackwardIterator hands it out.
        Path backwards;
        backwards.reserve(elements.size());
        for (std::size_t pos = elements.size(); pos-- > 0;) {
            // Run backwards, a segment's kind has to come from the element that followed it. Move
            // A, Curve B, CurveData C, CurveData D becomes Move D, Curve C, CurveData B, CurveData
            // A, which is again a move and a whole curve.
            Element ce = elements[pos];
            if (pos == elements.size() - 1) {
                ce.kind = Kind::Move;
            } else {
                switch (elements[pos + 1].kind) {
                case Kind::Line:
                    ce.kind = Kind::Line;
                    break;
                case Kind::CurveData:
                    ce.kind = ce.kind == Kind::Curve ? Kind::CurveData : Kind::Curve;
                    break;
                case Kind::Curve:
                    ce.kind = Kind::CurveData;
                    break;
                default:
                    break;
                }
            }
            backwards.push_back(ce);
        }

        LineF fwStartTangent{};
        LineF bwStartTangent{};
        // Each side is set off to its left, so the forward run gives the outer contour of an
        // ellipse and the backward run the inner one, in opposite directions. Their windings
        // cancel in the middle, which leaves a ring when the scan converter fills.
        const bool fwclosed = strokeSide(elements, false, &fwStartTangent);
        // An ellipse's path is closed, so both sides are: the stroker's cap
        // at the start of an open side never comes into it.
        strokeSide(backwards, !fwclosed, &bwStartTangent);
    }

    void joinPoints(double focal_x, double focal_y, const LineF& nextLine) {
        // points connected already, don't join
        if (fuzzyCompare(m_back1X, nextLine.p1.x) && fuzzyCompare(m_back1Y, nextLine.p1.y))
            return;

        const LineF prevLine{PointF{m_back2X, m_back2Y}, PointF{m_back1X, m_back1Y}};
        PointF isect;
        const Intersection type = prevLine.intersects(nextLine, &isect);

        // With the factor of 2 the tip of a mitre may lie up to two pen widths from the corner of
        // the offset line, 20 pixels for a pen of 10.
        const double appliedMiterLimit = m_strokeWidth * m_miterLimit;
        // If we are on the inside, do the short cut...
        const LineF shortCut{prevLine.p2, nextLine.p1};
        // Decides whether the corner is on the inner side of the bend, where the offset pieces
        // cross or run back past each other. The outline then goes through the path's own point
        // (focal_x, focal_y), so that it stays in one piece without a mitre.
        const double angle = shortCut.angleTo(prevLine);
        if (type == Intersection::Bounded || (angle > 90 && !fuzzyCompare(angle, double(90)))) {
            emitLineTo(focal_x, focal_y);
            emitLineTo(nextLine.p1.x, nextLine.p1.y);
            return;
        }
        const LineF miterLine{PointF{m_back1X, m_back1Y}, isect};
        if (type == Intersection::No || miterLine.length() > appliedMiterLimit) {
            // No usable tip: each line is prolonged by the limit, the previous one beyond its end
            // and the next one back before its start, and the two far points are joined. This cuts
            // the corner off square to the bend and also serves parallel lines, which have no
            // crossing.
            LineF l1(prevLine);
            l1.setLength(appliedMiterLimit);
            l1.translate(PointF{prevLine.dx(), prevLine.dy()});

            LineF l2(nextLine);
            l2.setLength(appliedMiterLimit);
            l2.translate(PointF{-l2.dx(), -l2.dy()});

            emitLineTo(l1.p2.x, l1.p2.y);
            emitLineTo(l2.p1.x, l2.p1.y);
            emitLineTo(nextLine.p1.x, nextLine.p1.y);
        } else {
            // An ordinary mitre: out to the crossing of the two lines, then back to the start of
            // the next piece.
            emitLineTo(isect.x, isect.y);
            emitLineTo(nextLine.p1.x, nextLine.p1.y);
        }
    }

    // qt_stroke_side: one side of the subpath; whether it is closed.
    bool strokeSide(const Path& path, bool capFirst, LineF* startTangent) {
        // Bezier::shifted returns at most one piece fewer than the size it is given, so 15 here.
        constexpr int kMaxOffset = 16;
        Bezier offsetCurves[kMaxOffset];

        std::size_t pos = 0;
        // The first element is taken as the start of the subpath whatever its kind, so the path
        // must not be empty; stroke() sees to that.
        const Element first_element = path[pos++];
        const PointF start{first_element.x, first_element.y};
        PointF prev = start;

        bool first = true;
        const double offset = m_strokeWidth / 2;

        while (pos < path.size()) {
            const Element e = path[pos++];
            if (e.kind == Kind::Line) {
                LineF line{prev, PointF{e.x, e.y}};
                // A line without length has no normal to move along. It is left out and prev
                // stays, so the next segment joins straight to the last one drawn.
                if (!samePoint(line.p1, line.p2)) {
                    LineF normal = line.normalVector();
                    normal.setLength(offset);
                    line.translate(PointF{normal.dx(), normal.dy()});

                    // If we are starting a new subpath, move to correct starting point.
                    if (first) {
                        if (capFirst)
                            joinPoints(prev.x, prev.y, line);
                        else
                            emitMoveTo(line.p1.x, line.p1.y);
                        *startTangent = line;
                        first = false;
                    } else {
                        joinPoints(prev.x, prev.y, line);
                    }

                    // Add the stroke for this line.
                    emitLineTo(line.p2.x, line.p2.y);
                    prev = PointF{e.x, e.y};
                }
            } else if (e.kind == Kind::Curve) {
                // A Curve must be followed by its two CurveData elements, as pos runs over them
                // without looking at their kind.
                const Element cp2 = path[pos++]; // control point 2
                const Element ep = path[pos++];  // end point

                const Bezier bezier = Bezier::fromPoints(prev, PointF{e.x, e.y},
                                                         PointF{cp2.x, cp2.y}, PointF{ep.x, ep.y});

                const int count =
                    bezier.shifted(offsetCurves, kMaxOffset, offset, float(m_curveThreshold));

                // When the whole curve was dropped there is nothing to join, yet prev still moves
                // on to its end, so that the next curve starts from the right point of the path.
                if (count) {
                    // If we are starting a new subpath, move to correct starting point
                    LineF tangent = bezier.startTangent();
                    // The direction comes from the original curve, and only its position is moved
                    // to where the offset begins. The join thus follows the path's own direction
                    // there.
                    tangent.translate(offsetCurves[0].pt1() - bezier.pt1());
                    if (first) {
                        const PointF pt = offsetCurves[0].pt1();
                        if (capFirst) {
                            joinPoints(prev.x, prev.y, tangent);
                        } else {
                            // The first piece opens the contour with a move. Its tangent is
                            // remembered, since the join that closes the contour can be made only
                            // once the last piece is known.
                            emitMoveTo(pt.x, pt.y);
                        }
                        *startTangent = tangent;
                        first = false;
                    } else {
                        joinPoints(prev.x, prev.y, tangent);
                    }

                    // Add these beziers
                    for (int i = 0; i < count; ++i) {
                        const PointF c1 = offsetCurves[i].pt2();
                        const PointF c2 = offsetCurves[i].pt3();
                        const PointF end = offsetCurves[i].pt4();
                        emitCubicTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
                    }
                }

                prev = PointF{ep.x, ep.y};
            }
        }

        // For an ellipse this holds exactly: the first and last points of ellipsePath are formed
        // by the same expressions. The join then leads back to the tangent the side began with.
        if (fuzzyCompare(start.x, prev.x) && fuzzyCompare(start.y, prev.y)) {
            // closed subpath, join first and last point
            // don't join empty subpaths
            if (!first)
                joinPoints(prev.x, prev.y, *startTangent);
            return true;
        }
        return false;
    }

    double m_strokeWidth;
    double m_curveThreshold;
    double m_miterLimit = 2;
    // The end of the outline so far is m_back1; m_back2 is the point it arrives from, which after
    // a curve is normally the second control point. prevLine in joinPoints runs from one to the
    // other.
    double m_back1X = 0;
    double m_back1Y = 0;
    double m_back2X = 0;
    double m_back2Y = 0;
    Path m_out;
};

// QOutlineMapper with no transform and a path well within the rasteriser's
// coordinate limit: the path's lines and flattened curves in 26.6 fixed
// point, with the ends of its contours.
// QT_RASTER_COORD_LIMIT with 64-bit fixed-point coordinates.
constexpr int kCoordLimit = (1 << 23) - 1;

// The points of all contours stand in one row, and contours holds the index of each one's last
// point. Two closed triangles of four points each, the first repeated at the end, give 3 and 7.
struct Outline {
    struct Vector {
        long x;
        long y;
    };
    std::vector<Vector> points;
    std::vector<int> contours;
};

// QPainterPath's moveTo and lineTo, as far as paths of lines take them: a
// move after a move replaces it, a line to the point it is at is left out.
void painterMoveTo(Path& path, PointF p) {
    if (!path.empty() && path.back().kind == Kind::Move)
        path.back() = {Kind::Move, p.x, p.y};
    else
        path.push_back({Kind::Move, p.x, p.y});
}

void painterLineTo(Path& path, PointF p) {
    // A path begun by a line starts at the origin; the comparison below also needs an element to
    // look at.
    if (path.empty())
        path.push_back({Kind::Move, 0, 0});
    if (samePoint(p, PointF{path.back().x, path.back().y}))
        return;
    path.push_back({Kind::Line, p.x, p.y});
}

// QPainterPath::boundingRect of a path of lines; nothing for no path.
RectF linesBoundingRect(const Path& path) {
    if (path.empty())
        return RectF{0, 0, 0, 0};
    double minx = path[0].x;
    double maxx = minx;
    double miny = path[0].y;
    double maxy = miny;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Element& e = path[i];
        if (e.x > maxx)
            maxx = e.x;
        else if (e.x < minx)
            minx = e.x;
        if (e.y > maxy)
            maxy = e.y;
        else if (e.y < miny)
            miny = e.y;
    }
    return RectF{minx, miny, maxx - minx, maxy - miny};
}

// QPathClipper's intersectPath (qpathclipper.cpp), which QPainterPath's
// intersection with a rectangle comes to, for paths of lines: each subpath
// cut by each edge of the rectangle the subpath reaches past.
enum class Edge { Left, Top, Right, Bottom };

bool outside(Edge edge, PointF p, double t) {
    switch (edge) {
    case Edge::Left:
        // The comparisons are strict: a point exactly on the edge counts as inside, so a line
        // lying along the rectangle's side is kept whole.
        return p.x < t;
    case Edge::Right:
        return p.x > t;
    case Edge::Top:
        return p.y < t;
    default:
        return p.y > t;
    }
}

PointF intersectLine(Edge edge, PointF a, PointF b, double t) {
    // QLineF::pointAt.
    const auto pointAt = [&](double u) {
        return PointF{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
    };
    // The position along the line comes from the coordinate the edge fixes: from x = -2 to x = 6
    // with the edge at 0 it is 2 / 8 = 0.25. The two ends must lie on different sides, or the
    // divisor may be zero; clipLine calls this only when exactly one end is outside.
    switch (edge) {
    case Edge::Left:
    case Edge::Right:
        return pointAt((t - a.x) / (b.x - a.x));
    default:
        return pointAt((t - a.y) / (b.y - a.y));
    }
}

void addLine(Path& path, PointF p1, PointF p2) {
    // If p1 is where the path already stands, painterLineTo leaves it out and the pieces simply
    // chain. Where a stretch outside was cut away, the line to p1 bridges the gap along the edge,
    // which keeps the polygon in one piece.
    if (!path.empty())
        painterLineTo(path, p1);
    else
        painterMoveTo(path, p1);
    painterLineTo(path, p2);
}

void clipLine(Edge edge, PointF a, PointF b, double t, Path& result) {
    const bool outA = outside(edge, a, t);
    const bool outB = outside(edge, b, t);
    // Nothing is recorded for a stretch wholly beyond the edge; the next piece kept closes the
    // gap.
    if (outA && outB)
        return;

    if (outA)
        addLine(result, intersectLine(edge, a, b, t), b);
    else if (outB)
        addLine(result, a, intersectLine(edge, a, b, t));
    else
        addLine(result, a, b);
}

Path clipSubpath(Edge edge, const Path& path, double t) {
    // One round of Sutherland-Hodgman clipping: the sides of the polygon are cut in order against
    // a single edge. The result can have its first point at a different corner from the input.
    Path result;
    const auto at = [&](std::size_t i) { return PointF{path[i].x, path[i].y}; };
    for (std::size_t i = 1; i < path.size(); ++i)
        clipLine(edge, at(i - 1), at(i), t, result);
    if (path.empty())
        return result;
    const std::size_t last = path.size() - 1;
    // A subpath that does not return to its start is closed by an implied side, which bounds the
    // filled area as much as the others and has to be cut too.
    if (!samePoint(at(last), at(0)))
        clipLine(edge, at(last), at(0), t, result);
    return result;
}

Path intersectPath(const Path& path, const RectF& rect) {
    // toSubpaths
    std::vector<Path> subpaths;
    Path current;
    for (const Element& e : path) {
        if (e.kind == Kind::Move) {
            if (current.size() > 1)
                subpaths.push_back(current);
            current.clear();
            painterMoveTo(current, PointF{e.x, e.y});
        } else {
            painterLineTo(current, PointF{e.x, e.y});
        }
    }
    if (current.size() > 1)
        subpaths.push_back(current);

    Path result;
    for (Path subPath : subpaths) {
        // A subpath whose box misses the rectangle has no area in it and is dropped. For the rest,
        // only the edges the box reaches past cost a pass over the points.
        RectF bounds = linesBoundingRect(subPath);
        if (bounds.intersects(rect)) {
            if (bounds.x < rect.x)
                subPath = clipSubpath(Edge::Left, subPath, rect.x);
            if (bounds.x + bounds.w > rect.x + rect.w)
                subPath = clipSubpath(Edge::Right, subPath, rect.x + rect.w);

            // Cutting at the left and right can take away the highest or lowest points, so the box
            // is measured again before the top and bottom are judged by it.
            bounds = linesBoundingRect(subPath);

            if (bounds.y < rect.y)
                subPath = clipSubpath(Edge::Top, subPath, rect.y);
            if (bounds.y + bounds.h > rect.y + rect.h)
                subPath = clipSubpath(Edge::Bottom, subPath, rect.y + rect.h);

            if (subPath.size() > 1)
                result.insert(result.end(), subPath.begin(), subPath.end());
        }
    }
    // An intersection that is only a side of the rectangle is none.
    const RectF bounds = linesBoundingRect(result);
    if (bounds.w <= 0 || bounds.h <= 0)
        return {};
    return result;
}

class OutlineMapper {
public:
    OutlineMapper(int width, int height) : m_clip{0, 0, double(width), double(height)} {}

    // One mapper serves one path: elements gather in the members and are not cleared on entry, and
    // the clip is applied once at most. Callers make a new mapper for each path.
    Outline convert(const Path& path) {
        const std::size_t count = path.size();
        for (std::size_t index = 0; index < count; ++index) {
            const PointF point{path[index].x, path[index].y};
            switch (path[index].kind) {
            case Kind::Move:
                // A move at the very end would only open a contour of a single point.
                if (index == count - 1)
                    continue;
                moveTo(point);
                break;
            case Kind::Line:
                lineTo(point);
                break;
            case Kind::Curve:
                curveTo(point, PointF{path[index + 1].x, path[index + 1].y},
                        PointF{path[index + 2].x, path[index + 2].y});
                // The two CurveData elements have been used up by the curve.
                index += 2;
                break;
            default:
                break;
            }
        }
        // Moves close the subpath before them; the last one has no move after it and is closed
        // here. The scan converter relies on closed contours, as it adds no side of its own.
        closeSubpath();

        Outline outline;
        if (!m_elements.empty()) {
            // boundingRect() and the test of endOutline.
            double minx = m_elements[0].x;
            double maxx = minx;
            double miny = m_elements[0].y;
            double maxy = miny;
            for (std::size_t i = 1; i < m_elements.size(); ++i) {
                const PointF e = m_elements[i];
                if (e.x > maxx)
                    maxx = e.x;
                else if (e.x < minx)
                    minx = e.x;
                if (e.y > maxy)
                    maxy = e.y;
                else if (e.y < miny)
                    miny = e.y;
            }
            const double width = maxx - minx;
            const double height = maxy - miny;
            // Within this limit the steps that follow keep their range: a coordinate below 2^23
            // times 64 stays below 2^29. The extents are tested as well as the edges, because a
            // path from -5000000 to 5000000 passes the edge tests but is 10000000 wide.
            const double limit = kCoordLimit;
            // endOutline clips a path past the rasteriser's coordinate limit.
            const bool pastLimit = minx < -limit || minx + width > limit || miny < -limit ||
                                   miny + height > limit || width > limit || height > limit;
            if (pastLimit && !m_inClip) {
                // clipElements: the path cut to the clip rectangle, then
                // converted as it is.
                const Path clipped = intersectPath(asPainterPath(), m_clip);
                // The flattened points are thrown away and the clipped path goes through the same
                // steps again. They must be emptied first, since convert adds to what is there,
                // and m_subpathStart would otherwise point into the old path.
                m_elements.clear();
                m_types.clear();
                m_subpathStart = 0;
                m_inClip = true;
                if (clipped.empty())
                    return outline;
                return convert(clipped);
            }
        }
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            const Outline::Vector fixed{roundToInt(m_elements[i].x * 64),
                                        roundToInt(m_elements[i].y * 64)};
            // A move ends the contour before it, whose last point is the latest one stored; hence
            // this comes before the new point is added. The very first move has no contour before
            // it, and the last contour is ended after the loop.
            if (m_types[i] == Kind::Move && i != 0)
                outline.contours.push_back(int(outline.points.size()) - 1);
            outline.points.push_back(fixed);
        }
        if (!m_elements.empty())
            outline.contours.push_back(int(outline.points.size()) - 1);
        return outline;
    }

private:
    void moveTo(PointF pt) {
        // This must come before m_subpathStart moves on, as the closing line leads to the old
        // start.
        closeSubpath();
        m_subpathStart = m_elements.size();
        m_elements.push_back(pt);
        m_types.push_back(Kind::Move);
    }

    void lineTo(PointF pt) {
        m_elements.push_back(pt);
        m_types.push_back(Kind::Line);
    }

    void curveTo(PointF cp1, PointF cp2, PointF ep) {
        if (m_elements.empty())
            return;
        // The curve starts at the last point stored, so a curve with no element before it is
        // ignored.
        const Bezier bezier = Bezier::fromPoints(m_elements.back(), cp1, cp2, ep);

        bool outsideClip = false;
        // Test one point first before doing a full intersection test.
        if (!m_clip.contains(ep)) {
            const RectF potentialCurveArea = bezier.bounds();
            outsideClip = !potentialCurveArea.intersects(m_clip);
        }
        if (outsideClip) {
            // The curve is entirely outside the clip rect, so just
            // approximate it with a line that closes the path.
            lineTo(ep);
        } else {
            bezier.addToPolygon(m_elements, 0.25);
            // One Line is added for each point the flattening appended, so that m_types and
            // m_elements stay equally long; convert reads them side by side.
            m_types.resize(m_elements.size(), Kind::Line);
        }
    }

    void closeSubpath() {
        // A contour that is closed but for rounding gets no further point.
        if (!m_elements.empty() && !samePoint(m_elements.back(), m_elements[m_subpathStart])) {
            const PointF pt = m_elements[m_subpathStart];
            lineTo(pt);
        }
    }

    // The flattened path as clipElements builds a QPainterPath of it.
    Path asPainterPath() const {
        Path path;
        for (std::size_t i = 0; i < m_elements.size(); ++i) {
            if (m_types[i] == Kind::Move)
                painterMoveTo(path, m_elements[i]);
            else
                painterLineTo(path, m_elements[i]);
        }
        return path;
    }

    RectF m_clip;
    bool m_inClip = false;
    std::vector<PointF> m_elements;
    std::vector<Kind> m_types;
    std::size_t m_subpathStart = 0;
};

// QRasterizer's unantialiased scan converter (QScanConverter) on a device of
// the given size, filling with the winding rule; the pixels filled are marked
// in `covered`, a byte a pixel.
using ScFixed = std::int64_t;

constexpr ScFixed kScFixedFactor = 65536;

ScFixed intToScFixed(long i) {
    return ScFixed(i) * (1 << 16);
}

ScFixed ftPosToScFixed(long i) {
    // From 6 to 16 fraction bits: 1.5 is 96 in 26.6 and 98304 in 16.16.
    return ScFixed(i) * (1 << 10);
}

ScFixed floatToScFixed(double f) {
    return ScFixed(f * 65536.);
}

double scFixedToFloat(ScFixed i) {
    return double(i) * (1. / 65536.);
}

int scFixedToInt(ScFixed i) {
    // The shift rounds down for negative values as well: -0.5 gives -1, where a cast from a double
    // would give 0. Positions left of the device thus do not fall into column 0.
    return int(i >> 16);
}

ScFixed scFixedMultiply(ScFixed x, ScFixed y) {
    // The raw product has 32 fraction bits and the shift takes 16 of them away: 1.5 * 2 is 98304 *
    // 131072 >> 16 = 196608, which is 3.
    return ScFixed((static_cast<long long>(x) * static_cast<long long>(y)) >> 16);
}

// Polygon sides become Lines that know their x at each row's centre; mergeLine cuts them to the
// device and emitSpans turns the crossings of a row into marked pixels. Pixels are added to the
// mask and not cleared from it.
class ScanConverter {
public:
    ScanConverter(int width, int height) : m_width(width), m_height(height) {}

    void rasterize(const Outline& outline, std::vector<std::uint8_t>& covered) {
        if (outline.points.size() < 3 || outline.contours.empty())
            return;
        const auto& points = outline.points;
        long min_y = points[0].y;
        long max_y = points[0].y;
        for (std::size_t i = 1; i < points.size(); ++i) {
            min_y = std::min(points[i].y, min_y);
            max_y = std::max(points[i].y, max_y);
        }
        // A row counts if its centre lies below the top end and not below the bottom end. From 1.5
        // (96) to 3.5 (224) these are rows 2 and 3: (96 + 32) >> 6 and (224 - 32) >> 6. As
        // mergeLine uses the same rule, two sides meeting at a height share no row and miss none.
        const int iTopBound = std::max(0, int((min_y + 32) >> 6));
        const int iBottomBound = std::min(m_height - 1, int((max_y - 32) >> 6));
        if (iTopBound > iBottomBound)
            return;

        m_top = iTopBound;
        m_bottom = iBottomBound;
        m_leftFP = intToScFixed(0);
        // The right edge is one past the last column. Since spans leave out their end, a line
        // pinned there closes a span right after the last pixel.
        m_rightFP = intToScFixed(m_width - 1 + 1);
        m_lines.clear();

        int first = 0;
        for (const int last : outline.contours) {
            // Sides run from one point to the next within a contour; nothing connects its last
            // point to its first, so the mapper must have closed it.
            for (int j = first; j < last; ++j) {
                mergeLine(points[std::size_t(j)], points[std::size_t(j) + 1]);
            }
            first = last + 1;
        }
        emitSpans(covered);
    }

private:
    // One side on whole rows: x at the centre of row top, with half a pixel added, delta from row
    // to row, and both top and bottom included. winding is 1 for a side that ran downwards and -1
    // for one that ran upwards.
    struct Line {
        ScFixed x;
        ScFixed delta;
        int top;
        int bottom;
        int winding;
    };

    // Cuts a side at one vertical edge. Rows beyond the edge are recorded as an upright line on
    // it, since dropping them would upset the winding count of those rows. True means that the
    // side is dealt with; false leaves xFP, iTop and iBottom describing the part still to be
    // handled.
    bool clip(ScFixed& xFP, int& iTop, int& iBottom, ScFixed slopeFP, ScFixed edgeFP, int winding) {
        const bool right = edgeFP == m_rightFP;

        if (xFP == edgeFP) {
            // right flips the comparisons, so that one piece of code serves both edges. Here the
            // side starts on the edge: if it heads inwards there is nothing to cut, otherwise all
            // of it is pinned to the edge.
            if ((slopeFP > 0) ^ right)
                return false;
            m_lines.push_back(Line{edgeFP, 0, iTop, iBottom, winding});
            return true;
        }

        const ScFixed lastFP = xFP + slopeFP * (iBottom - iTop);

        if (lastFP == edgeFP) {
            if ((slopeFP < 0) ^ right)
                return false;
            m_lines.push_back(Line{edgeFP, 0, iTop, iBottom, winding});
            return true;
        }

        // does line cross edge?
        if ((lastFP < edgeFP) ^ (xFP < edgeFP)) {
            // The number of rows from iTop to the crossing, again in 16.16: a distance in 16.16
            // divided by the plain slope.
            const ScFixed deltaY = ScFixed(double(edgeFP - xFP) / scFixedToFloat(slopeFP));

            if ((xFP < edgeFP) ^ right) {
                // top segment needs to be clipped
                const int iHeight = scFixedToInt(deltaY + 1);
                // iMiddle is the last row still outside. With the left edge at 0, x = -2.5 and
                // slope 1, deltaY is 2.5 and iHeight 2: rows iTop to iTop + 2 lie on the edge, and
                // the rest starts a row later at x = 0.5.
                const int iMiddle = iTop + iHeight;

                m_lines.push_back(Line{edgeFP, 0, iTop, iMiddle, winding});

                if (iMiddle != iBottom) {
                    xFP += slopeFP * (iHeight + 1);
                    iTop = iMiddle + 1;
                } else {
                    return true;
                }
            } else {
                // bottom segment needs to be clipped
                const int iHeight = scFixedToInt(deltaY);
                // Here iMiddle is the last row still inside. With x = 2.5 and slope -1 the rows at
                // 2.5, 1.5 and 0.5 are kept, and those after them are pinned to the edge.
                const int iMiddle = iTop + iHeight;

                if (iMiddle != iBottom) {
                    m_lines.push_back(Line{edgeFP, 0, iMiddle + 1, iBottom, winding});
                    iBottom = iMiddle;
                }
            }
            return false;
        } else if ((xFP < edgeFP) ^ right) {
            // Wholly beyond the edge. Pinned to the left one it still opens or closes spans that
            // reach into the device.
            m_lines.push_back(Line{edgeFP, 0, iTop, iBottom, winding});
            return true;
        }

        return false;
    }

    void mergeLine(Outline::Vector a, Outline::Vector b) {
        int winding = 1;

        // Sides are stored from top to bottom, and the winding keeps the direction they had.
        if (a.y > b.y) {
            std::swap(a, b);
            winding = -1;
        }

        int iTop = std::max(m_top, int((a.y + 32) >> 6));
        int iBottom = std::min(m_bottom, int((b.y - 32) >> 6));

        // A side that passes no row's centre adds nothing. Horizontal sides always end here,
        // because iBottom comes out below iTop for equal heights, so the slope further down never
        // divides by zero.
        if (iTop <= iBottom) {
            // Half a pixel is added so that cutting the fraction off yields the first pixel whose
            // centre lies to the right of the side: a crossing at 2.4 gives column 2, one at 2.5
            // gives column 3.
            const ScFixed aFP = kScFixedFactor / 2 + ftPosToScFixed(a.x);

            if (b.x == a.x) {
                m_lines.push_back(
                    Line{std::clamp(aFP, m_leftFP, m_rightFP), 0, iTop, iBottom, winding});
            } else {
                const double slope = double(b.x - a.x) / double(b.y - a.y);

                const ScFixed slopeFP = floatToScFixed(slope);

                // x is taken at the centre of the first row and not at the end point: the slope
                // times the height from a.y down to iTop + 0.5.
                ScFixed xFP =
                    aFP + scFixedMultiply(slopeFP, intToScFixed(iTop) + kScFixedFactor / 2 -
                                                       ftPosToScFixed(a.y));

                // The left cut may shorten the side and hand the rest on, so the right cut works
                // on the updated values. What is left after both lies within the device but for
                // rounding.
                if (clip(xFP, iTop, iBottom, slopeFP, m_leftFP, winding))
                    return;

                if (clip(xFP, iTop, iBottom, slopeFP, m_rightFP, winding))
                    return;

                m_lines.push_back(Line{xFP, slopeFP, iTop, iBottom, winding});
            }
        }
    }

    // Each row's crossings, sorted, filled where the winding number is not
    // zero: the spans QScanConverter hands to the blend, whichever of its two
    // ways it takes.
    void emitSpans(std::vector<std::uint8_t>& covered) {
        struct Crossing {
            int x;
            int winding;
        };
        std::vector<std::vector<Crossing>> rows(std::size_t(m_bottom - m_top + 1));
        for (const Line& line : m_lines) {
            ScFixed x = line.x;
            // Lines lie within the rows begun with; the bound only keeps a
            // rounding at the device's edge from reaching past them.
            const int bottom = std::min(line.bottom, m_bottom);
            for (int y = line.top; y <= bottom; ++y) {
                if (y >= m_top) {
                    rows[std::size_t(y - m_top)].push_back({scFixedToInt(x), line.winding});
                }
                // x moves on in rows above m_top too, so that it is right when the first wanted
                // row is reached.
                x += line.delta;
            }
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            auto& row = rows[r];
            // The order of crossings at the same x does not matter, as the span between them is
            // empty.
            std::sort(row.begin(), row.end(),
                      [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            const int y = m_top + int(r);
            int x = 0;
            int winding = 0;
            for (const Crossing& c : row) {
                // Pixels from one crossing up to, but not including, the next are marked while the
                // count is not zero. A ring with crossings 2 (-1), 4 (+1), 8 (-1) and 10 (+1)
                // marks columns 2, 3, 8 and 9 and leaves the hole.
                if (winding != 0) {
                    for (int i = std::max(x, 0); i < std::min(c.x, m_width); ++i) {
                        covered[std::size_t(y) * std::size_t(m_width) + std::size_t(i)] = 1;
                    }
                }
                x = c.x;
                winding += c.winding;
            }
        }
    }

    int m_width;
    int m_height;
    // The first and last row of the polygon at hand, both included. rasterize sets them, with the
    // two edges below, before mergeLine and emitSpans use them.
    int m_top = 0;
    int m_bottom = 0;
    ScFixed m_leftFP = 0;
    ScFixed m_rightFP = 0;
    std::vector<Line> m_lines;
};

// qt_curves_for_arc for the whole ellipse in the box at (x, y), clockwise on
// the screen from the right-hand end, as QPaintEngineEx::drawEllipse hands it
// on.
Path ellipsePath(double x, double y, double w, double h) {
    const double w2 = w / 2;
    const double w2k = w2 * kKappa;
    const double h2 = h / 2;
    const double h2k = h2 * kKappa;
    // Points 0, 3, 6, 9 and 12 lie on the ellipse, at its right, bottom, left, top and right
    // again; the two between each pair are control points. The last repeats the first to the bit,
    // which strokeSide and CosmeticStroker::drawPath need to see the path as closed.
    const PointF points[13] = {
        {x + w, y + h2},       {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
        {x + w2 - w2k, y + h}, {x, y + h2 + h2k},     {x, y + h2},           {x, y + h2 - h2k},
        {x + w2 - w2k, y},     {x + w2, y},           {x + w2 + w2k, y},     {x + w, y + h2 - h2k},
        {x + w, y + h2},
    };
    Path ellipse;
    ellipse.push_back({Kind::Move, points[0].x, points[0].y});
    for (int i = 1; i < 13; i += 3) {
        ellipse.push_back({Kind::Curve, points[i].x, points[i].y});
        ellipse.push_back({Kind::CurveData, points[i + 1].x, points[i + 1].y});
        ellipse.push_back({Kind::CurveData, points[i + 2].x, points[i + 2].y});
    }
    return ellipse;
}

// QVectorPath::controlPointRect.
RectF controlPointRect(const Path& path) {
    // The path must have at least one element; fillOnDevice returns earlier for an empty one.
    double x1 = path[0].x;
    double x2 = x1;
    double y1 = path[0].y;
    double y2 = y1;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double x = path[i].x;
        if (x < x1)
            x1 = x;
        else if (x > x2)
            x2 = x;
        const double y = path[i].y;
        if (y < y1)
            y1 = y;
        else if (y > y2)
            y2 = y;
    }
    return RectF{x1, y1, x2 - x1, y2 - y1};
}

// QRasterPaintEngine::fill of a path, unantialiased, with no transform, on
// the whole device: paths wholly off the device are skipped, the rest
// flattened, cut to the device if they reach past the rasteriser's
// coordinate limit, and scanned within the device.
void fillOnDevice(const Path& path, int width, int height, std::vector<std::uint8_t>& covered) {
    if (path.empty())
        return;
    const RectF pathDeviceRect = controlPointRect(path);
    // As the curves lie within the box of their control points, a path can be judged off the
    // device without being flattened. One without width or height encloses nothing.
    if (!pathDeviceRect.intersects(RectF{0, 0, double(width), double(height)}) ||
        !(pathDeviceRect.w > 0 && pathDeviceRect.h > 0))
        return;
    OutlineMapper mapper(width, height);
    const Outline outline = mapper.convert(path);
    // Marks are added to covered, which must hold width * height bytes; the callers hand in a
    // zeroed mask.
    ScanConverter(width, height).rasterize(outline, covered);
}

// The runs of a byte-a-pixel mask, in its coordinates moved by `shift`.
void addRuns(const std::vector<std::uint8_t>& covered, int width, int height, int shift,
             Raster::Outline& runs) {
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* line = covered.data() + std::size_t(row) * std::size_t(width);
        for (int col = 0; col < width;) {
            // Columns 0 1 1 0 1 give the runs 1 to 2 and 4 to 4. The last column of a run is
            // included, hence the col - 1 below, and a run that reaches the end of the row is
            // closed by the width.
            if (line[col] == 0) {
                ++col;
                continue;
            }
            const int x0 = col;
            while (col < width && line[col] != 0) {
                ++col;
            }
            runs.push_back({row - shift, x0 - shift, col - 1 - shift});
        }
    }
}

} // namespace

Raster::Outline wideEllipseOutline(int width, int height, int penWidth) {
    // The outline is stroked where the painter stroked it: in a mask with
    // room for the pen all round, the box's corner at (pad, pad). Its
    // coordinates, and so the roundings, are those behind the pixels the
    // windows have always shown.
    const int pad = penWidth + 2;
    // The box, the pad on both sides and one pixel more: a width of 10 with a pen of 4 has a pad
    // of 6 and a mask 23 wide. Half the pen reaches outside the box, so the pad leaves room to
    // spare.
    const int maskWidth = width + 2 * pad + 1;
    const int maskHeight = height + 2 * pad + 1;
    const Path ellipse = ellipsePath(pad, pad, width, height);

    Stroker stroker{double(penWidth)};
    const Path stroke = stroker.stroke(ellipse);
    Raster::Outline runs;
    // A box without width and height has no curve to offset, and so no outline.
    if (stroke.empty()) {
        return runs;
    }
    OutlineMapper mapper(maskWidth, maskHeight);
    const Outline outline = mapper.convert(stroke);
    std::vector<std::uint8_t> covered(std::size_t(maskWidth) * std::size_t(maskHeight), 0);
    ScanConverter(maskWidth, maskHeight).rasterize(outline, covered);

    // Moving by the pad makes the runs relative to the box's corner; those of the pen outside the
    // box get negative rows or columns.
    addRuns(covered, maskWidth, maskHeight, pad, runs);
    return runs;
}

FarEllipse farWideEllipse(std::int64_t left, std::int64_t top, std::int64_t width,
                          std::int64_t height, int penWidth, bool fill, int imageWidth,
                          int imageHeight) {
    // QPaintEngineEx::drawEllipse: the brush's fill of the ellipse's path,
    // then the fill of its stroke, each straight on the image.
    const Path ellipse = ellipsePath(double(left), double(top), double(width), double(height));
    // The masks are as large as the image and not the ellipse, so the cost does not grow with a
    // huge ellipse.
    const std::size_t size = std::size_t(imageWidth) * std::size_t(imageHeight);
    FarEllipse far;
    if (fill) {
        // Fill and outline get a mask each, so a pixel under both appears in both lists.
        std::vector<std::uint8_t> covered(size, 0);
        fillOnDevice(ellipse, imageWidth, imageHeight, covered);
        addRuns(covered, imageWidth, imageHeight, 0, far.brush);
    }
    std::vector<std::uint8_t> covered(size, 0);
    Stroker stroker{double(penWidth)};
    fillOnDevice(stroker.stroke(ellipse), imageWidth, imageHeight, covered);
    // The path was in image coordinates from the start, so the runs need no shift.
    addRuns(covered, imageWidth, imageHeight, 0, far.pen);
    return far;
}

namespace {

// QCosmeticStroker (qcosmeticstroker.cpp), as QRasterPaintEngine::stroke
// uses it for a one-pixel solid pen with flat caps, unantialiased, with no
// transform and no dashes, drawing a path of one closed subpath of curves:
// the curves subdivided, each piece clipped in floating point to the device
// and a pixel round it, stepped in 26.6 and 16.16 fixed point, and the
// pixels where one piece meets the next neither drawn twice nor left out.
using FDot16 = std::int64_t;

int toF26Dot6(double x) {
    // Cuts the fraction off towards zero, unlike roundToInt: 1.999 gives 127 and not 128.
    return static_cast<int>(x * 64.);
}

FDot16 FDot16FixedDiv(int x, int y) {
    // The quotient of two lengths as 16.16. y must not be zero; the callers divide by the longer
    // of the two extents, so the result stays between -1 and 1.
    return FDot16(x) * (1 << 16) / y;
}

class CosmeticStroker {
public:
    // Opposite directions differ by exactly their mask: TopToBottom ^ VerticalMask is BottomToTop.
    // drawLine uses this to notice that the path has turned back, and NoDirection matches neither.
    enum Direction {
        NoDirection = 0,
        TopToBottom = 0x1,
        BottomToTop = 0x2,
        LeftToRight = 0x4,
        RightToLeft = 0x8,
        VerticalMask = 0x3,
        HorizontalMask = 0xc
    };
    enum Caps { NoCaps = 0, CapBegin = 0x1, CapEnd = 0x2 };
    struct Point {
        int x;
        int y;
    };
    struct CPointF {
        double x;
        double y;
    };

    // pixel is held by reference and must live as long as the stroker. The clip runs from -1 to
    // one past the width and height, so that a line is cut off the image and its visible pixels
    // are not moved by the cut.
    CosmeticStroker(int width, int height, const std::function<void(int, int)>& pixel)
        : m_width(width), m_height(height), m_pixel(pixel), xmin(0 - 1), xmax(width - 1 + 2),
          ymin(0 - 1), ymax(height - 1 + 2) {
        lastPixel.x = INT_MIN;
        lastPixel.y = INT_MIN;
    }

    // drawPath for a path whose elements are a move and curves.
    void drawPath(const Path& path) {
        if (path.empty())
            return;
        PointF p{path[0].x, path[0].y};
        lastPixel.x = INT_MIN;
        lastPixel.y = INT_MIN;
        const std::size_t n = path.size();
        // On a closed path the first piece follows the last one. Its final pixel is worked out
        // beforehand, so that the first piece can leave out a pixel they share or fill a gap
        // between them.
        const bool closed = path[0].x == path[n - 1].x && path[0].y == path[n - 1].y;
        if (closed)
            calculateLastPoint(path[n - 2].x, path[n - 2].y, path[n - 1].x, path[n - 1].y);
        int caps = NoCaps;
        std::size_t i = 1;
        while (i < n) {
            const PointF p2{path[i].x, path[i].y};
            if (path[i].kind == Kind::Line) {
                drawLine(p.x, p.y, p2.x, p2.y, caps);
                p = p2;
                ++i;
            } else {
                const PointF p3{path[i + 1].x, path[i + 1].y};
                const PointF p4{path[i + 2].x, path[i + 2].y};
                renderCubic(p, p2, p3, p4, caps);
                p = p4;
                i += 3;
            }
            caps = NoCaps;
        }
    }

private:
    void drawPixel(int x, int y) {
        // The clip lets through a margin round the image, and its pixels are dropped here, before
        // the callback sees them.
        if (x < 0 || x > m_width - 1 || y < 0 || y > m_height - 1)
            return;
        m_pixel(x, y);
    }

    // Returns true if the whole line gets clipped away.
    bool clipLine(double& x1, double& y1, double& x2, double& y2) {
        // Coordinates that are not finite cannot be stepped, and the line counts as clipped away.
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
            return true;
        if (x1 < xmin) {
            if (x2 <= xmin)
                goto clipped;
            // The cut end slides along the line, so the slope stays the same. The divisor cannot
            // be zero, because the other end lies on the inner side of this edge.
            y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
            x1 = xmin;
        } else if (x1 > xmax) {
            if (x2 >= xmax)
                goto clipped;
            y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
            x1 = xmax;
        }
        if (x2 < xmin) {
            // With the far end cut, the remembered pixel is forgotten, and drawLine leaves out its
            // tests for a doubled or missing pixel.
            lastPixel.x = INT_MIN;
            y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
            x2 = xmin;
        } else if (x2 > xmax) {
            lastPixel.x = INT_MIN;
            y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
            x2 = xmax;
        }

        // The vertical cut works on the ends as the horizontal one left them.
        if (y1 < ymin) {
            if (y2 <= ymin)
                goto clipped;
            x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
            y1 = ymin;
        } else if (y1 > ymax) {
            if (y2 >= ymax)
                goto clipped;
            x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
            y1 = ymax;
        }
        if (y2 < ymin) {
            lastPixel.x = INT_MIN;
            x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
            y2 = ymin;
        } else if (y2 > ymax) {
            lastPixel.x = INT_MIN;
            x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
            y2 = ymax;
        }

        return false;

    clipped:
        lastPixel.x = INT_MIN;
        return true;
    }

    // Goes through the arithmetic of drawLine without drawing, for the line from the last control
    // point to the end of the path. A change to the stepping in one has to be made in the other,
    // or the join at the start no longer fits.
    void calculateLastPoint(double rx1, double ry1, double rx2, double ry2) {
        lastPixel.x = INT_MIN;
        lastPixel.y = INT_MIN;

        if (clipLine(rx1, ry1, rx2, ry2))
            return;

        int x1 = toF26Dot6(rx1);
        int y1 = toF26Dot6(ry1);
        int x2 = toF26Dot6(rx2);
        int y2 = toF26Dot6(ry2);

        int dx = std::abs(x2 - x1);
        int dy = std::abs(y2 - y1);

        if (dx < dy) {
            // vertical
            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
            }
            FDot16 xinc = FDot16FixedDiv(x2 - x1, y2 - y1);
            FDot16 x = FDot16(x1) * (1 << 10);

            int y = (y1 + 32) >> 6;
            int ys = (y2 + 32) >> 6;

            int round = (xinc > 0) ? 32 : 0;
            // If no row centre lies between the ends, nothing would be drawn, and the remembered
            // pixel stays unset.
            if (y != ys) {
                x += ((y * (1 << 6)) + round - y1) * xinc >> 6;

                // After the swap the line is stepped downwards though it ran upwards, so its last
                // pixel is the topmost one.
                if (swapped) {
                    lastPixel.x = int(x >> 16);
                    lastPixel.y = y;
                    lastDir = BottomToTop;
                } else {
                    lastPixel.x = int((x + (ys - y - 1) * xinc) >> 16);
                    lastPixel.y = ys - 1;
                    lastDir = TopToBottom;
                }
                // Near the axis means under a quarter pixel of drift per step: 1 << 14 is 0.25 in
                // 16.16.
                lastAxisAligned = std::abs(xinc) < (1 << 14);
            }
        } else {
            // horizontal
            if (!dx)
                return;

            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
            }
            FDot16 yinc = FDot16FixedDiv(y2 - y1, x2 - x1);
            FDot16 y = FDot16(y1) * (1 << 10);

            int x = (x1 + 32) >> 6;
            int xs = (x2 + 32) >> 6;

            int round = (yinc > 0) ? 32 : 0;
            if (x != xs) {
                y += ((x * (1 << 6)) + round - x1) * yinc >> 6;

                if (swapped) {
                    lastPixel.x = x;
                    lastPixel.y = int(y >> 16);
                    lastDir = RightToLeft;
                } else {
                    lastPixel.x = xs - 1;
                    lastPixel.y = int((y + (xs - x - 1) * yinc) >> 16);
                    lastDir = LeftToRight;
                }
                lastAxisAligned = std::abs(yinc) < (1 << 14);
            }
        }
    }

    void renderCubic(PointF p1, PointF p2, PointF p3, PointF p4, int caps) {
        const int maxSubDivisions = 6;
        // A split puts the first half three entries further on, and six levels of that need 3 * 6
        // places beyond the four of the curve itself.
        CPointF points[3 * maxSubDivisions + 4];

        // Stored back to front: points[3] is the start and points[0] the end. The half nearer the
        // start therefore lies at points + 3 after a split.
        points[3].x = p1.x;
        points[3].y = p1.y;
        points[2].x = p2.x;
        points[2].y = p2.y;
        points[1].x = p3.x;
        points[1].y = p3.y;
        points[0].x = p4.x;
        points[0].y = p4.y;

        CPointF* p = points;
        int level = maxSubDivisions;

        renderCubicSubdivision(p, level, caps);
    }

    static void splitCubic(CPointF* points) {
        const double half = .5;
        double a, b, c, d;

        // Needs seven entries and leaves the two halves in 0 to 3 and 3 to 6, with the middle
        // point shared. Entries are overwritten in place, so old values are read into c and d, and
        // points[3] is used up, before they are replaced.
        points[6].x = points[3].x;
        c = points[1].x;
        d = points[2].x;
        points[1].x = a = (points[0].x + c) * half;
        points[5].x = b = (points[3].x + d) * half;
        c = (c + d) * half;
        points[2].x = a = (a + c) * half;
        points[4].x = b = (b + c) * half;
        points[3].x = (a + b) * half;

        points[6].y = points[3].y;
        c = points[1].y;
        d = points[2].y;
        points[1].y = a = (points[0].y + c) * half;
        points[5].y = b = (points[3].y + d) * half;
        c = (c + d) * half;
        points[2].y = a = (a + c) * half;
        points[4].y = b = (b + c) * half;
        points[3].y = (a + b) * half;
    }

    void renderCubicSubdivision(CPointF* points, int level, int caps) {
        if (level) {
            double dx = points[3].x - points[0].x;
            double dy = points[3].y - points[0].y;
            // A piece is drawn as a line once both inner control points are within about a quarter
            // pixel of the chord, or after six halvings, so one curve gives at most 64 lines. The
            // >= also splits a piece whose ends coincide, where both sides are zero.
            double len = static_cast<double>(.25) * (std::abs(dx) + std::abs(dy));

            if (std::abs(dx * (points[0].y - points[2].y) - dy * (points[0].x - points[2].x)) >=
                    len ||
                std::abs(dx * (points[0].y - points[1].y) - dy * (points[0].x - points[1].x)) >=
                    len) {
                splitCubic(points);

                --level;
                // The first half goes first, so that lines come in path order, as lastPixel
                // requires. It works from entry 3 upwards and does not change that entry, so the
                // second half is still intact when its turn comes.
                renderCubicSubdivision(points + 3, level, caps & CapBegin);
                renderCubicSubdivision(points, level, caps & CapEnd);
                return;
            }
        }

        drawLine(points[3].x, points[3].y, points[0].x, points[0].y, caps);
    }

    // When the ends of a line are exchanged, its begin cap becomes its end cap: bit 1 moves to 2
    // and bit 2 to 1.
    static int swapCaps(int caps) { return ((caps & CapBegin) << 1) | ((caps & CapEnd) >> 1); }

    // adjust line by half a pixel
    static void capAdjust(int caps, int& x1, int& x2, FDot16& y, FDot16 yinc) {
        // 32 is half a pixel in 26.6. Moving the start back by half a pixel moves the other
        // coordinate back by half its increment, which keeps the line on its course.
        if (caps & CapBegin) {
            x1 -= 32;
            y -= yinc >> 1;
        }
        if (caps & CapEnd) {
            x2 += 32;
        }
    }

    // The aliased, solid drawLine with drawPixel and no dasher.
    bool drawLine(double rx1, double ry1, double rx2, double ry2, int caps) {
        bool didDraw = std::abs(rx2 - rx1) + std::abs(ry2 - ry1) >= 1.0;

        // Cutting first leaves coordinates within a pixel or so of the image, so they fit an int
        // once multiplied by 64, however large the ellipse is.
        if (clipLine(rx1, ry1, rx2, ry2))
            return true;

        int x1 = toF26Dot6(rx1);
        int y1 = toF26Dot6(ry1);
        int x2 = toF26Dot6(rx2);
        int y2 = toF26Dot6(ry2);

        int dx = std::abs(x2 - x1);
        int dy = std::abs(y2 - y1);

        // A piece too short to reach a pixel's centre puts this value back unchanged, so the next
        // piece is still compared with the last pixel really drawn.
        Point last = lastPixel;

        if (dx < dy) {
            // vertical
            Direction dir = TopToBottom;

            bool swapped = false;
            if (y1 > y2) {
                swapped = true;
                std::swap(y1, y2);
                std::swap(x1, x2);
                caps = swapCaps(caps);
                dir = BottomToTop;
            }
            FDot16 xinc = FDot16FixedDiv(x2 - x1, y2 - y1);
            FDot16 x = FDot16(x1) * (1 << 10);

            // The path has turned back on itself, so the piece is lengthened by half a pixel where
            // it starts to keep the turning point. After a swap the true start is the far end,
            // hence CapEnd.
            if ((lastDir ^ VerticalMask) == dir)
                caps |= swapped ? CapEnd : CapBegin;

            capAdjust(caps, y1, y2, x, xinc);

            // Rows from y up to but not including ys: from 96 (1.5) to 224 (3.5) these are 2 and
            // 3.
            int y = (y1 + 32) >> 6;
            int ys = (y2 + 32) >> 6;
            int round = (xinc > 0) ? 32 : 0;

            // The added half pixel can put the start a row above the last pixel; that extra row is
            // given up again.
            if ((caps & CapBegin) && lastPixel.y == y + 1)
                y++;

            if (y != ys) {
                // Brings x from the start of the line to the first row drawn. The height is in
                // 26.6 and the slope in 16.16, so the product loses 6 bits.
                x += ((y * (1 << 6)) + round - y1) * xinc >> 6;

                // first and last are the end pixels in the order of the path, which is why they
                // are exchanged when the line was.
                Point first;
                first.x = int(x >> 16);
                first.y = y;
                last.x = int((x + (ys - y - 1) * xinc) >> 16);
                last.y = ys - 1;
                if (swapped)
                    std::swap(first, last);

                bool axisAligned = std::abs(xinc) < (1 << 14);
                // Fits this piece to the one before. A shared pixel is left out at the path's
                // start of the piece. After a change of direction, a gap of more than one pixel,
                // or a mere diagonal touch between two pieces that both run near an axis, gets one
                // pixel more there. In an unchanged direction a gap in height shifts the piece by
                // half a step.
                if (lastPixel.x > INT_MIN) {
                    if (first.x == lastPixel.x && first.y == lastPixel.y) {
                        // remove duplicated pixel
                        if (swapped) {
                            --ys;
                        } else {
                            ++y;
                            x += xinc;
                        }
                    } else if (lastDir != dir &&
                               (((axisAligned && lastAxisAligned) && lastPixel.x != first.x &&
                                 lastPixel.y != first.y) ||
                                (std::abs(lastPixel.x - first.x) > 1 ||
                                 std::abs(lastPixel.y - first.y) > 1))) {
                        // have a missing pixel, insert it
                        if (swapped) {
                            ++ys;
                        } else {
                            --y;
                            x -= xinc;
                        }
                    } else if (lastDir == dir && ((std::abs(lastPixel.x - first.x) <= 1 &&
                                                   std::abs(lastPixel.y - first.y) > 1))) {
                        x += xinc >> 1;
                        if (swapped)
                            last.x = int(x >> 16);
                        else
                            last.x = int((x + (ys - y - 1) * xinc) >> 16);
                    }
                }
                // Stored only for pieces that drew something, so a piece too short to draw does
                // not hide a turn from the next one.
                lastDir = dir;
                lastAxisAligned = axisAligned;

                do {
                    drawPixel(int(x >> 16), y);
                    x += xinc;
                } while (++y < ys);
                didDraw = true;
            }
        } else {
            // horizontal
            if (!dx)
                return true;

            // The flat case: the steps of the steep one with x and y exchanged, one pixel for each
            // column. Lines at exactly 45 degrees come here, as dx < dy fails for them. The two
            // branches have to be changed together.
            Direction dir = LeftToRight;

            bool swapped = false;
            if (x1 > x2) {
                swapped = true;
                std::swap(x1, x2);
                std::swap(y1, y2);
                caps = swapCaps(caps);
                dir = RightToLeft;
            }
            FDot16 yinc = FDot16FixedDiv(y2 - y1, x2 - x1);
            FDot16 y = FDot16(y1) * (1 << 10);

            if ((lastDir ^ HorizontalMask) == dir)
                caps |= swapped ? CapEnd : CapBegin;

            // Runs after the turn test, which may have added a cap, and before the columns are
            // worked out, which must include the longer end.
            capAdjust(caps, x1, x2, y, yinc);

            int x = (x1 + 32) >> 6;
            int xs = (x2 + 32) >> 6;
            int round = (yinc > 0) ? 32 : 0;

            if ((caps & CapBegin) && lastPixel.x == x + 1)
                x++;

            if (x != xs) {
                // y at the first column drawn; both it and the remembered end pixel are derived
                // from this value, so it must be moved before they are read.
                y += ((x * (1 << 6)) + round - x1) * yinc >> 6;

                Point first;
                first.x = x;
                first.y = int(y >> 16);
                last.x = xs - 1;
                last.y = int((y + (xs - x - 1) * yinc) >> 16);
                if (swapped)
                    std::swap(first, last);

                bool axisAligned = std::abs(yinc) < (1 << 14);
                // Until a pixel is remembered there is nothing to fit the piece to, and it is
                // drawn as it stands.
                if (lastPixel.x > INT_MIN) {
                    if (first.x == lastPixel.x && first.y == lastPixel.y) {
                        // remove duplicated pixel
                        if (swapped) {
                            --xs;
                        } else {
                            ++x;
                            y += yinc;
                        }
                    } else if (lastDir != dir &&
                               (((axisAligned && lastAxisAligned) && lastPixel.x != first.x &&
                                 lastPixel.y != first.y) ||
                                (std::abs(lastPixel.x - first.x) > 1 ||
                                 std::abs(lastPixel.y - first.y) > 1))) {
                        // have a missing pixel, insert it
                        if (swapped) {
                            ++xs;
                        } else {
                            --x;
                            y -= yinc;
                        }
                    } else if (lastDir == dir && ((std::abs(lastPixel.x - first.x) <= 1 &&
                                                   std::abs(lastPixel.y - first.y) > 1))) {
                        y += yinc >> 1;
                        if (swapped)
                            last.y = int(y >> 16);
                        else
                            last.y = int((y + (xs - x - 1) * yinc) >> 16);
                    }
                }
                lastDir = dir;
                lastAxisAligned = axisAligned;

                do {
                    drawPixel(x, int(y >> 16));
                    y += yinc;
                } while (++x < xs);
                didDraw = true;
            }
        }
        // The pixel is handed on only now, because the tests above still needed the previous one.
        lastPixel = last;
        return didDraw;
    }

    int m_width;
    int m_height;
    const std::function<void(int, int)>& m_pixel;
    // The clip edges in floating point, one pixel outside the image at the left and top and one
    // past its size at the right and bottom.
    double xmin;
    double xmax;
    double ymin;
    double ymax;
    // The state that ties the pieces together: the last pixel in path order, the direction of the
    // last piece drawn and whether it ran near an axis. INT_MIN in x means that there is no such
    // pixel.
    Point lastPixel;
    int lastDir = NoDirection;
    bool lastAxisAligned = false;
};

} // namespace

Raster::Outline thinFarEllipse(std::int64_t left, std::int64_t top, std::int64_t width,
                               std::int64_t height, bool fill, int imageWidth, int imageHeight,
                               const std::function<void(int, int)>& pixel) {
    // The coordinates are the image's own, so neither the runs nor the pixels passed on need
    // shifting.
    const Path ellipse = ellipsePath(double(left), double(top), double(width), double(height));
    Raster::Outline brush;
    // The mask as large as the image is needed for the fill alone; without it the returned runs
    // are empty.
    if (fill) {
        std::vector<std::uint8_t> covered(std::size_t(imageWidth) * std::size_t(imageHeight), 0);
        fillOnDevice(ellipse, imageWidth, imageHeight, covered);
        addRuns(covered, imageWidth, imageHeight, 0, brush);
    }
    // The pen's pixels reach the callback during this call, before the caller has the brush's
    // runs. A caller that paints the outline over the fill has to hold them back until then.
    CosmeticStroker(imageWidth, imageHeight, pixel).drawPath(ellipse);
    return brush;
}
