#pragma once

// The vertical extent of the world window follows the horizontal one, so that
// a world unit has the same length on both axes of the plane.

#include "Graph2d_2006/FloatCheck.h"

// Y1 + (H x (X2 - X1)) / W for a plane client area of W x H pixels, in that
// order of operations. Throws FloatError: division by zero or an invalid
// operation for W = 0, overflow when the bound lies beyond the 64-bit range.
double linkedY2(double X1, double X2, double Y1, Ext W, Ext H);
