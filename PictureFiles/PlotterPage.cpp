#include "PictureFiles/PlotterPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>

#include "CurveFacts/CurveEquation.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/ExactField.h"

namespace {

using FactsLanguage::Phrase;

void refuse(PlotterPage& page, Phrase why) {
    page.problem = why.english();
    page.problemPhrase = std::move(why);
}

Phrase marked(const char* text, std::vector<Phrase> parts = {}) {
    return Phrase::marked("PlotterPage", text, std::move(parts));
}

// The first pass finds how far the curve reaches, in units of its largest
// reach |d| + |h|: fine enough for the scale, cheap for a long curve.
constexpr double kBoundsTolerance = 1e-4;

// The pen's equation in units where |d| + |h| = 1, so that neither a huge nor
// a tiny curve leaves the doubles' comfortable range.
struct Curve {
    double d = 0;
    double h = 0;
    double k = 0;
    bool mirrored = false;

    PlotterPage::Point at(double t) const {
        const double y = d * std::sin(t) + h * std::sin(k * t);
        return {d * std::cos(t) + h * std::cos(k * t), mirrored ? -y : y};
    }
    // |z''(t)| = |d e^(it) + h k^2 e^(ikt)|.
    double acceleration(double t) const {
        const double hk = h * k * k;
        return std::hypot(d * std::cos(t) + hk * std::cos(k * t),
                          d * std::sin(t) + hk * std::sin(k * t));
    }
    // A bound of |z'''|: how fast the acceleration can change.
    double jerk() const { return std::fabs(d) + std::fabs(h) * std::fabs(k * k * k); }

    // The next step from t that keeps the chord within tolerance: the s at
    // which s^2 / 8 times (a + j s) reaches it, the root of j s^3 + a s^2 =
    // 8 tolerance. Where either term alone reaches it is above the root, and
    // Newton's steps from there come down to it without passing it, the
    // cubic being convex for s > 0.
    double step(double t, double tolerance) const {
        const double a = acceleration(t);
        const double j = jerk();
        const double goal = 8 * tolerance;
        double s = std::cbrt(goal / j);
        if (a > 0) {
            s = std::min(s, std::sqrt(goal / a));
        }
        for (int i = 0; i < 4; ++i) {
            const double excess = (j * s + a) * s * s - goal;
            s -= excess / ((3 * j * s + 2 * a) * s);
        }
        // What rounding leaves above the root, and a little more.
        return s * (1 - 1e-6);
    }

    // Calls emit(t) for each point from 0 to course; false when more than
    // most points would be needed.
    template <typename Emit>
    bool walk(double course, double tolerance, std::size_t most, Emit emit) const {
        double t = 0;
        std::size_t count = 0;
        while (true) {
            emit(t);
            if (++count > most) {
                return false;
            }
            if (t >= course) {
                return true;
            }
            const double s = step(t, tolerance);
            // A step lost to rounding would never end the course.
            if (!(s > 0) || !(t + s > t)) {
                return false;
            }
            t = std::min(course, t + s);
        }
    }
};

struct Box {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    double top = -std::numeric_limits<double>::infinity();

    void add(PlotterPage::Point p) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
};

// The largest scale at which the box fits the page within the margin; a
// box with no width or no height (a diameter) is fitted by its other side.
double fittedScale(const Box& box, double width, double height) {
    const double across = box.right - box.left;
    const double up = box.top - box.bottom;
    const double byWidth = across > 0 ? width / across : std::numeric_limits<double>::infinity();
    const double byHeight = up > 0 ? height / up : std::numeric_limits<double>::infinity();
    return std::min(byWidth, byHeight);
}

} // namespace

std::optional<PlotterPage::Paper> PlotterPage::paperNamed(std::string_view name) {
    std::string lower;
    for (const char c : name) {
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lower == "a4") {
        return Paper::A4;
    }
    if (lower == "a3") {
        return Paper::A3;
    }
    if (lower == "letter") {
        return Paper::Letter;
    }
    return std::nullopt;
}

std::string_view PlotterPage::paperName(Paper paper) {
    switch (paper) {
    case Paper::A3:
        return "A3";
    case Paper::Letter:
        return "Letter";
    case Paper::A4:
        break;
    }
    return "A4";
}

PlotterPage::Point PlotterPage::paperSize(Paper paper) {
    switch (paper) {
    case Paper::A3:
        return {297, 420};
    case Paper::Letter:
        return {215.9, 279.4};
    case Paper::A4:
        break;
    }
    return {210, 297};
}

PlotterPage PlotterPage::of(const PanelSettings& settings, Paper paper) {
    PlotterPage page;
    page.paper = paper;
    const Point size = paperSize(paper);
    page.width = size.x;
    page.height = size.y;

    const CurveFacts facts = computeCurveFacts(settings);
    if (!facts.hasShape()) {
        refuse(page, facts.shapeProblemPhrase);
        return page;
    }
    if (facts.kind == CurveFacts::Kind::Point) {
        refuse(page, marked(RC_TRANSLATE_NOOP(
                         "PlotterPage", "the pen stays at one point: there is no curve to draw")));
        return page;
    }
    const ExactField turns = readExactField(settings.turns);
    if (!turns.reads()) {
        // The failure as the error box shows it, which the catalogues hold.
        Phrase failure;
        failure.context = "Errors";
        failure.text = turns.failure;
        refuse(page, marked(RC_TRANSLATE_NOOP("PlotterPage", "No of Turn cannot be read: %1"),
                            {failure}));
        return page;
    }
    if (sgn(turns.value) <= 0) {
        refuse(page, marked(RC_TRANSLATE_NOOP(
                         "PlotterPage", "No of Turn is not above 0: the run draws no curve")));
        return page;
    }
    mpq_class trips = turns.value;
    if (facts.closes && trips > mpq_class(exactCount(facts.turnsToClose))) {
        trips = mpq_class(exactCount(facts.turnsToClose));
    }
    const CurveEquation e = curveEquation(settings, facts);
    page.d = e.d.get_d();
    page.h = e.h.get_d();
    page.k = e.k.get_d();
    page.mirrored = e.mirrored;
    page.course = 2 * std::numbers::pi * trips.get_d();
    const double reach = std::fabs(page.d) + std::fabs(page.h);
    if (!std::isfinite(reach) || !(reach > 0) || !std::isfinite(page.k) ||
        !std::isfinite(page.course)) {
        refuse(page, marked(RC_TRANSLATE_NOOP("PlotterPage", "the numbers are too large to draw")));
        return page;
    }
    const Curve curve{page.d / reach, page.h / reach, page.k, page.mirrored};

    // How far the curve reaches, and the scale that fits it.
    Box rough;
    if (!curve.walk(page.course, kBoundsTolerance, kMaxPoints,
                    [&](double t) { rough.add(curve.at(t)); })) {
        refuse(page,
               marked(RC_TRANSLATE_NOOP("PlotterPage",
                                        "the curve needs more than %1 points: give fewer turns"),
                      {Phrase::literal(std::to_string(kMaxPoints))}));
        return page;
    }
    const double inner = page.width - 2 * page.margin;
    const double innerHeight = page.height - 2 * page.margin;
    const double roughScale = fittedScale(rough, inner, innerHeight);

    // The points at the plotter's tolerance for that scale, and the scale
    // and the centre from the points themselves: they fit the margin
    // exactly, and the tolerance changes by the scales' tiny ratio only.
    Layer layer;
    layer.colour = palette::kTrace;
    std::vector<Point> unit;
    if (!curve.walk(page.course, kPlannedTolerance / roughScale, kMaxPoints, [&](double t) {
            layer.at.push_back(t);
            unit.push_back(curve.at(t));
        })) {
        refuse(page,
               marked(RC_TRANSLATE_NOOP("PlotterPage",
                                        "the curve needs more than %1 points: give fewer turns"),
                      {Phrase::literal(std::to_string(kMaxPoints))}));
        return page;
    }
    Box box;
    for (const Point& p : unit) {
        box.add(p);
    }
    const double scale = fittedScale(box, inner, innerHeight);
    if (!std::isfinite(scale)) {
        refuse(page, marked(RC_TRANSLATE_NOOP("PlotterPage", "the curve has no extent to draw")));
        return page;
    }
    const double centreX = page.width / 2 - scale * (box.left + box.right) / 2;
    const double centreY = page.height / 2 + scale * (box.bottom + box.top) / 2;
    layer.points.reserve(unit.size());
    for (const Point& p : unit) {
        layer.points.push_back({centreX + scale * p.x, centreY - scale * p.y});
    }
    page.scale = scale / reach;
    page.originX = centreX;
    page.originY = centreY;
    page.layers.push_back(std::move(layer));
    return page;
}
