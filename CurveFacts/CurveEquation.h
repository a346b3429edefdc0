#pragma once

// The pen's path as parametric equations with the fields' numbers filled in,
// in the run's own orientation and from its own start.
//
// With t the angle the wheel's centre has gone round the fixed centre, the
// pen is at z(t) = d e^(it) + h e^(ikt) (see CurveFacts.h), the x axis
// through the pen's starting place: the run places the wheel on the positive
// x axis with the marked rim point beyond its centre, so at t = 0 the pen is
// at d + h. A run turning clockwise takes the same path mirrored in the x
// axis, so y changes sign. Split into parts:
//   x(t) = d cos t + h cos kt,   y(t) = +-(d sin t + h sin kt).
// The numbers are exact: d and h are sums and products of the typed
// decimals, k a ratio of them.

#include <gmpxx.h>

#include <string>

#include "CurveFacts/CurveFacts.h"
#include "Settings/PanelSettings.h"

struct CurveEquation {
    // False when the facts have no shape (a radius that is not positive, a
    // pen that cannot be read): there is no equation then.
    bool known = false;
    mpq_class d;
    mpq_class h;
    mpq_class k;
    // The run turns clockwise: y is mirrored.
    bool mirrored = false;

    // "x(t) = 20 cos t + 6 cos 5t, y(t) = 20 sin t + 6 sin 5t"; empty when
    // not known.
    std::string text() const;
    // The same for LaTeX: "x(t) = 20\cos t + 6\cos 5t,\quad y(t) = ...".
    std::string latex() const;
};

CurveEquation curveEquation(const PanelSettings& settings, const CurveFacts& facts);
