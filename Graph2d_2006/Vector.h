#pragma once

// Points in homogeneous form and 3 x 3 transforms acting on row vectors
// (v x M): plain values, copied in, results through out parameters.

#include <cstdint>

struct TVector {
    double x = 0;
    double y = 0;
    double w = 0;

    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : w); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : w); }
    friend bool operator==(const TVector&, const TVector&) = default;
};

struct TMatrix {
    double m[3][3] = {};

    const double* operator[](int i) const { return m[i]; }
    double* operator[](int i) { return m[i]; }
    friend bool operator==(const TMatrix&, const TMatrix&) = default;
};

// A colour as the program passes it: R, G, B.
struct TRgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const TRgb&, const TRgb&) = default;
};
