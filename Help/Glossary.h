#pragma once

// The words the curve facts use, defined once for the F1 help, which shows
// them, and for the user's guide, which tests/docs_match.sh holds to them. In
// the order one needs them: the two kinds of curve, what the course counts,
// and what each repeated part can be. Each meaning is one or two plain
// sentences, true to the mathematics in CurveFacts/CurveFacts.h.

#include <string_view>

struct GlossaryEntry {
    std::string_view term;
    std::string_view meaning;
};

inline constexpr GlossaryEntry kGlossary[] = {
    {"epitrochoid",
     "The curve drawn by a pen fixed to a circle that rolls outside a fixed circle (\"Circle "
     "out\"). With the pen on the rim it is an epicycloid."},
    {"hypotrochoid",
     "The curve drawn by a pen fixed to a circle that rolls inside a fixed circle (\"Circle "
     "in\"). With the pen on the rim it is a hypocycloid."},
    {"turn",
     "One time round the fixed circle for the point where the two circles touch; No of Turn "
     "counts them. With R / r = a / b in lowest terms, the curve closes after b turns."},
    {"lobe",
     "One of the equal parts the closed curve repeats round the fixed centre: the wheel draws "
     "one each time it turns once relative to the line through the two centres, so with R / r "
     "= a / b in lowest terms the closed curve has a lobes. Each lobe has a tip, where the pen "
     "moves slowest."},
    {"loop",
     "A lobe whose tip the pen runs through backwards, so that the curve crosses itself and "
     "makes a small closed loop there. Rolling outside, or inside with R more than 2r, it comes "
     "with the pen beyond the rim."},
    {"cusp",
     "A lobe that ends in a sharp point: at its tip the pen stops for an instant and turns back "
     "the way it came. It comes with the pen on the rim (Length of the Pen 1 or -1)."},
    {"wave",
     "A lobe that passes its tip smoothly, without a loop or a point: there the pen only slows "
     "down. Rolling outside, or inside with R more than 2r, it comes with the pen inside the "
     "rim."},
};

// What the entries above leave out: inside a small fixed circle the pen's
// arm is no longer the faster one (CurveFacts.h).
inline constexpr std::string_view kGlossaryNote =
    "Rolling inside a fixed circle smaller than twice the wheel (R less than 2r), loops and waves "
    "change places; with R = 2r the curve is an ellipse, or a diameter with the pen on the rim.";
