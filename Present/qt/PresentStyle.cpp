#include "Present/qt/PresentStyle.h"

#include "ControlPanel/Palette.h"

namespace {

QColor colourOf(TRgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

QColor PresentStyle::paper() const {
    return colourOf(palette::kPaper);
}

QColor PresentStyle::trace() const {
    return highContrast ? QColor(0, 0, 0) : colourOf(palette::kTrace);
}

QColor PresentStyle::fixedCircle() const {
    return highContrast ? QColor(0, 0, 255) : colourOf(palette::kWheelGreen);
}

QColor PresentStyle::wheel(TRgb planeColour) const {
    if (!highContrast) {
        return colourOf(planeColour);
    }
    // Rolling red, ended purple: both apart from the black trace and the
    // blue fixed circle, for those who do not tell red from green too.
    return planeColour == palette::kFinalBlue ? QColor(150, 0, 170) : QColor(220, 0, 0);
}
