#pragma once

// The sine and cosine of a 64-bit real, correctly rounded (to nearest, ties
// to even): the exact values rounded once, by MPFR. The C library's sine and
// cosine pick their code by the processor's features at run time and differ
// in the last bit for some angles between those variants; correctly rounded
// results are the same on every processor and with every C library.
// An infinite or not-a-number angle gives angle - angle, as the C library
// does.
void sineCosine(double angle, double& sine, double& cosine);
