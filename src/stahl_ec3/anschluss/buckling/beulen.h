// Plate buckling kernels after EN 1993-1-5: critical stresses with their
// buckling factors, the plate reduction factor, the shear-lag factor and the
// reduction factor for shear.
//
// Direct stresses are positive in compression. Lengths mm, stresses N/mm²,
// forces N, moments N·mm. The plate's b is the panel width (depth h_w for
// shear), its l the panel length a. Every function prints its formula lines
// into the output document while it computes; a null stream computes
// silently. level: 0 or less only result lines (none in the kernels), 1 the
// short form, 2 and more the long form with the symbolic formulas.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"

// Critical plate buckling stress sigma_cr,p = k_sigma·sigma_E; two_sided 1:
// supported on both long edges, 0: one edge free. psi receives the ratio of
// the smaller to the larger edge stress (1 when both are zero, a very large
// negative number when the larger one is zero and the other tensile).
double Buckle_Calc_Critical_Plate_Stress(const Plate_Rec *plate, int two_sided, double sigma_1,
                                         double sigma_2, double *psi, FILE *out, int level);
// Critical shear buckling stress tau_cr,p = k_tau·sigma_E.
double Buckle_Calc_Critical_Shear_Stress(const Plate_Rec *plate, FILE *out, int level);
// Plate reduction factor rho (EN 1993-1-5 4.4 (2)), at most 1.
double Buckle_Calc_Plate_Reduction(int two_sided, FILE *out, int level, double lambda_p, double psi);
// Shear-lag factor beta (EN 1993-1-5 Table 3.1); kind 0 end support, 1
// sagging, 2 hogging. 0 for b0, t or L_e below 0.001 and for another kind.
// kappa (may be null) receives alpha0·b0/L_e.
double Buckle_Calc_Shear_Lag_Factor(int kind, double *kappa, double alpha_0, double b_0, double t,
                                    double L_e);
// Reduction factor chi_w for shear (EN 1993-1-5 5.3); 0 for tau_Ed below
// 0.001 (pass any value of at least 0.001 to get chi_w alone).
double Buckle_Calc_Shear_Reduction(const Plate_Rec *plate, int rigid_end_post, FILE *out, double tau_Ed,
                                   int level);

// The factor eta of EN 1993-1-5 5.1 (2) and the note chosen for shear lag
// at the ultimate limit state (2 or 3) of the active national annex; 1.0
// and 3 without a set, eta 1.0 also for a value that is no positive number.
double Buckle_Get_Eta(void);
int Buckle_Get_Shear_Lag_Note(void);
