// Preload of a high-strength bolt (EN 1993-1-8 3.9): computed and, with a
// stream, printed as one formula fragment without a line end. Forces in N.
#pragma once

#include <cstdio>

// F_p,C = 0.7 f_ub A_s, divided by gamma_M7 when gamma_M7 > 0.001.
double Bolt_Calc_Preload(double f_ub, double a_s, double gamma_m7, FILE *out, int detail);
// F_p,C* = 0.7 f_yb A_s (regular preload, for information).
double Bolt_Calc_Preload_Yield(double f_yb, double a_s, FILE *out, int detail);
// 0.5 F_p,C* (preload against loosening).
double Bolt_Calc_Preload_Loosening(double f_yb, double a_s, FILE *out, int detail);

// The names other modules call the two above by.
double Bolt_Calc_Regular_Preload(double f_yb, double a_s, FILE *out, int detail);
double Bolt_Calc_Preload_Against_Loosening(double f_yb, double a_s, FILE *out, int detail);
