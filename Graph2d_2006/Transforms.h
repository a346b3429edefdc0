#pragma once

// Homogeneous 3 x 3 transforms of the plane. Every input is taken by value,
// so a result may be the same variable as an input. Each product is added to
// its running sum at extended precision and the sum is stored as a 64-bit
// real after every term, in the order written.

#include "Graph2d_2006/Vector.h"

void VecTimesMat(TVector V, TMatrix M, TVector& Res);
void TranslationMat(TVector T, TMatrix& M);
void RotationMat(TMatrix& M, double Angle);
void MatTimesMat(TMatrix A, TMatrix B, TMatrix& C);
// Rotation by Angle about S: translate S to the origin, rotate, translate back.
void RotationAbout(TVector S, TMatrix& M, double Angle);
// One step of a circle of radius SmallR centred at S1 rolling by the arc Step
// on the circle of radius BigR about S0: revolution about S0 first, then the
// spin about the moved centre, backwards when rolling inside.
void RollStepMat(TVector S0, TVector S1, double BigR, double SmallR, double Step, bool Inside,
                 TMatrix& M);
