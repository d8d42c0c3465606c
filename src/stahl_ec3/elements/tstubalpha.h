// Geometry values of the equivalent T-stub: the factor alpha of EN 1993-1-8
// Figure 6.11 for rows next to a stiffener or the beam tension flange, the
// distance m of the bolt axis from the web and the edge distance e_min.
// Each prints its formula line when given a document and a detail level of
// at least 1; with a null stream it only computes.
#pragma once

#include <cstdio>

// How alpha was found (for the label of its line).
enum {
    TSTUB_ALPHA_NONE = 0,
    TSTUB_ALPHA_FORMULA = 1, // boundary curve or bisection on the curves
    TSTUB_ALPHA_CHART = 2,   // the chart values of Figure 6.11
    TSTUB_ALPHA_SCAN = 3,    // step-by-step scan of the curves
};

// alpha, or -1 when it cannot be determined (silently for m or e below 0.001;
// otherwise a "nicht ermittelbar" line whenever a document is given). `how`
// may be null.
double Tstub_Calc_Alpha(FILE *out, int detail, double m, double e, double m2, int *how = nullptr);

// lambda_1 of the Figure 6.11 curve of the given alpha at lambda_2 (the power
// term only when lambda_2 lies below lambda_2,lim - tolerance).
double Tstub_Alpha_Curve_Lambda1(double alpha, double lambda2, double tolerance = 0.0);

// m = 0.5 (b_f - t_w) - w_s - e (kind 2: m_1; a given m of at least 0.001 as given).
double Tstub_Calc_M(int kind, double b_f, double t_w, double w_s, double e, double m_1, double m_given,
                    FILE *out, int detail);
// e_min = e, reduced by (b_1 - b_2) / 2 when the bolted plate is narrower (kind 2: e_1).
double Tstub_Calc_E_Min(int kind, double b_1, double b_2, double e, double e_1, FILE *out, int detail);
