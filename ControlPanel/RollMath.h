#pragma once

// The arithmetic of the set-up picture and the rolling run, apart from any
// drawing.

#include "ControlPanel/Real48.h"
#include "Extended/Ext.h"
#include "Graph2d_2006/Vector.h"

// The pen lies on the ray from the centre C through the rim point P, at
// PenFactor times the radius. Writes x, then y; w is left alone.
void penTipOf(TVector C, TVector P, double PenFactor, TVector& tip);

// The wheel figure's spoke ends: the rim point P turned about the centre C by
// one, two and three quarter turns, each from the one before.
void wheelQuarterPoints(TVector C, TVector P, TVector& Q1, TVector& Q2, TVector& Q3);

// Arc rolled per step: Speed x pi / 20, counter-clockwise (positive) in the
// plus direction.
double stepArcOf(const Real48& Speed, bool PlusDir);

// The arc rolled after one more step, summed in the stored 64-bit real.
double rolledAfter(double Rolled, double StepArc);

// The course less a tenth of a step: a run goes on while the arc rolled so
// far, in magnitude, does not exceed it.
Ext courseLeftSide(double BigR, double Turns, double StepArc);

// True while the course of Turns turns round the fixed circle is not yet
// covered: the run goes on with another step.
bool courseGoesOn(double BigR, double Turns, double StepArc, double Rolled);

// Places the rolling circle touching the fixed one on the positive x axis, its
// marked rim point opposite the contact point. The centre is stored before the
// rim point is computed, so an overflow of the rim point keeps the new centre.
void placeAtStart(TVector FixedCenter, double BigR, double SmallR, bool Inside,
                  TVector& WheelCenter, TVector& RimPoint);
