/*
 * Works in Ext throughout and rounds to double once, on storing: Y1 = 0 and X from 0 to 10 on 600
 * x 300 pixels give 300 * 10 / 600 = 5.
 */
#include "ControlPanel/ScaleLink.h"

double linkedY2(double X1, double X2, double Y1, Ext W, Ext H) {
    return store(Ext(Y1) + checkedDiv(H * (Ext(X2) - Ext(X1)), W));
}
