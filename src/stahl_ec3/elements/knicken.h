#pragma once
// The reduction factor chi of flexural buckling (EN 1993-1-1 6.3.1.2) for
// the buckling curves of Table 6.1, the one every check of a strut takes.

// The buckling curves a0, a, b, c and d of EN 1993-1-1 Table 6.1.
enum {
    BUCKLING_CURVE_A0 = 0,
    BUCKLING_CURVE_A = 1,
    BUCKLING_CURVE_B = 2,
    BUCKLING_CURVE_C = 3,
    BUCKLING_CURVE_D = 4,
    BUCKLING_CURVES = 5
};

// The imperfection factor alpha of a curve: 0.13, 0.21, 0.34, 0.49, 0.76
// for a0 to d; NaN for any other index.
double Buckling_Curve_Alpha(int curve);

// The reduction of a strut of the non-dimensional slenderness lambda_bar on
// `curve`: Phi = 0.5 (1 + alpha (lambda_bar - 0.2) + lambda_bar²) and
// chi = 1/(Phi + (Phi² - lambda_bar²)^1/2), at most 1. Up to lambda_bar = 0.2
// (exactly included) buckling may be ignored (6.3.1.2 (4)): chi = 1 and
// `reduced` false. A slenderness that is not a number, or a curve outside
// a0..d, gives chi not a number (reduced true), so that the check fails.
struct Buckling_Reduction_Rec {
    double alpha = 0.0;
    double Phi = 0.0; // the formula's value at every slenderness
    double chi = 0.0;
    bool reduced = false; // lambda_bar is not 0.2 or less
};
Buckling_Reduction_Rec Buckling_Calc_Reduction(double lambda_bar, int curve);
