// Plate buckling checks of web and flange panels after EN 1993-1-5, built
// on the kernels of beulen.h: effective width, shear buckling resistance
// with the flange contribution, reduced stress method. Conventions as there.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"

// Effective width of a plate (EN 1993-1-5 4.4, 4.5.4 and 3.3): of the
// compressed part, or after shear lag when L_e exceeds 0.001; b for a plate
// without compression. b_e1 receives the effective part next to the more
// compressed edge, b_t the tension part of the width (both may be null).
// column_like adds the interaction with column-like buckling.
double Buckle_Check_Plate_Panel(const Plate_Rec *plate, int shear_lag_kind, double L_e, int two_sided,
                                double sigma_1, double sigma_2, int column_like, double gamma_M0,
                                double *b_e1, double *b_t, FILE *out, int level);
// Shear buckling resistance V_b,Rd = V_bw,Rd + V_bf,Rd of a web panel (EN
// 1993-1-5 5.2 to 5.5), at most eta·f_yw·h_w·t_w/(√3·gamma_M1). The two
// unnamed values are not used. V_bw_Rd (may be null) receives the web's part.
double Buckle_Calc_Shear_Resistance(const Plate_Rec *web, const Plate_Rec *flange_1, double,
                                    const Plate_Rec *flange_2, double, int rigid_end_post, double N_Ed,
                                    double M_Ed, double gamma_M0, double gamma_M1, double *V_bw_Rd, FILE *out,
                                    int level);
// Reduced stress method (EN 1993-1-5 10) of a panel of width b under the
// edge stresses sigma_1, sigma_2 and the shear stress tau_Ed, h the panel
// depth for shear. Returns the largest utilisation (0 without any stress).
// The int and the first double after tau_Ed are not used.
double Buckle_Check_Reduced_Stress(const Plate_Rec *plate, double h, int two_sided, double sigma_1,
                                   double sigma_2, double tau_Ed, int, double, double gamma_M1, FILE *out,
                                   int level);
