#include "CurveFacts/CurveFit.h"

#include <algorithm>
#include <cmath>

#include "ControlPanel/FieldText.h"
#include "ControlPanel/ScaleLink.h"
#include "CurveFacts/CurveFacts.h"
#include "CurveFacts/CurveOutline.h"
#include "CurveFacts/ExactField.h"

namespace {

// The two-decimal texts cannot hold a finer grid than this.
constexpr double kFinestUnit = 0.01;

// A grid of two significant digits for a length: 0.1 for 4.7, 1 for 47.
double gridFor(double length) {
    const double unit = std::pow(10.0, std::floor(std::log10(length)) - 1);
    return std::max(unit, kFinestUnit);
}

struct Box {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;

    void cover(double l, double r, double b, double t) {
        left = std::min(left, l);
        right = std::max(right, r);
        bottom = std::min(bottom, b);
        top = std::max(top, t);
    }
};

// Why no window fits, wherever the outline or its bounds grow too large.
FactsLanguage::Phrase tooLarge() {
    return FactsLanguage::Phrase::marked(
        "FactsText",
        RC_TRANSLATE_NOOP("FactsText", "The curve is too large to fit the window to."));
}

} // namespace

bool hasCurveToFit(const PanelSettings& settings) {
    const ExactField bigR = readExactField(settings.bigR);
    const ExactField smallR = readExactField(settings.smallR);
    return bigR.reads() && sgn(bigR.value) > 0 && smallR.reads() && sgn(smallR.value) > 0 &&
           readExactField(settings.pen).reads();
}

PanelSettings WindowFit::appliedTo(PanelSettings settings) const {
    settings.x1 = x1;
    settings.x2 = x2;
    settings.y1 = y1;
    settings.y2 = y2;
    return settings;
}

WindowFit fitWindow(const PanelSettings& settings, int width, int height) {
    WindowFit fit;
    const CurveFacts facts = computeCurveFacts(settings);
    if (!facts.hasShape()) {
        fit.problemPhrase = FactsLanguage::Phrase::marked(
            "FactsText", RC_TRANSLATE_NOOP("FactsText", "No curve to fit: %1"),
            {facts.shapeProblemPhrase});
        fit.problem = fit.problemPhrase.english();
        return fit;
    }
    const mpq_class bigR = readExactField(settings.bigR).value;
    const mpq_class smallR = readExactField(settings.smallR).value;
    const mpq_class pen = readExactField(settings.pen).value;
    // The wheel's centre runs on a circle of R + r or |R - r|, the wheel
    // reaching r beyond it; inside that also covers the fixed circle.
    const mpq_class centre = settings.inside ? mpq_class(abs(bigR - smallR)) : bigR + smallR;
    const double wheelReach = mpq_class(centre + smallR).get_d();
    Box box;
    box.cover(-wheelReach, wheelReach, -wheelReach, wheelReach);
    const CurveOutline outline = outlineOfCurve(settings, facts);
    if (outline.whole()) {
        box.cover(outline.left, outline.right, outline.bottom, outline.top);
    } else {
        // Both arms pointing the same way: the farthest the pen gets.
        const double reach = mpq_class(centre + abs(pen) * smallR).get_d();
        box.cover(-reach, reach, -reach, reach);
    }
    // The closed curve is its own mirror image in the x axis (CurveOutline.h):
    // the window is centred on it vertically.
    const double halfY = std::max(box.top, -box.bottom);
    const double aspect = double(height) / double(width);
    const double spanX = (box.right - box.left) / 2;
    const double wanted = std::max(spanX, halfY / aspect) * (1 + 2 * WindowFit::kMargin);
    if (!std::isfinite(wanted) || !(wanted > 0) || !std::isfinite(aspect) || !(aspect > 0)) {
        fit.problemPhrase = tooLarge();
        fit.problem = fit.problemPhrase.english();
        return fit;
    }
    const double unit = gridFor(wanted);
    const double middle = std::round((box.left + box.right) / 2 / unit) * unit;
    const double needX = std::max(box.right - middle, middle - box.left);
    // Half a grid step more upright: y1 on the grid may lie that much lower
    // than the middle, and y2 follows at the window's height above it.
    const double upright = aspect == 1 ? halfY : halfY + unit / 2;
    const double half = std::max(needX, upright / aspect) * (1 + 2 * WindowFit::kMargin);
    const double halfX = std::ceil(half / unit) * unit;
    const double halfYWindow = std::round(halfX * aspect / unit) * unit;
    try {
        fit.x1 = formatTwoDecimals(middle - halfX);
        fit.x2 = formatTwoDecimals(middle + halfX);
        fit.y1 = formatTwoDecimals(-halfYWindow);
        // As the panel derives it from the texts.
        const double X1 = readField(fit.x1);
        const double X2 = readField(fit.x2);
        const double Y1 = readField(fit.y1);
        const double Y2 = linkedY2(X1, X2, Y1, width, height);
        fit.y2 = formatTwoDecimals(Y2);
        // The texts read back must still hold everything (beyond the fixed
        // notation's range the written form rounds).
        const double Y2Read = readField(fit.y2);
        if (!(X1 < box.left && X2 > box.right && Y1 < -halfY && Y2Read > halfY)) {
            fit = WindowFit{};
            fit.problemPhrase = tooLarge();
            fit.problem = fit.problemPhrase.english();
        }
    } catch (const FloatError&) {
        fit = WindowFit{};
        fit.problemPhrase = tooLarge();
        fit.problem = fit.problemPhrase.english();
    }
    return fit;
}
