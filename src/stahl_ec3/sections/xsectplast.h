// Plastic interaction check of a member cross section to EN 1993-1-1, 6.2:
// plastic resistances, torsion (6.2.7), shear with the reduction of the yield
// strength (6.2.8), normal force and bending reduced for shear and normal force
// (6.2.9) and biaxial bending (6.2.9.1(6)), for I sections with nearly equal
// flanges, rectangular and circular hollow sections and flat bars.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// Forces as Xsect_Forces_Rec (xsect.h) states them. The section is completed again with its plastic
// moduli. U_res_out receives the governing check utilisation (-1 when the
// normal force resistance left after the shear reduction is used up), U_max_out
// the larger of it and the c/t utilisation, which is computed only when
// U_ct_out is given. 0 verified or nothing to verify, 2 refused.
[[nodiscard]] int Xsect_Check_Plastic(Xsect_Rec *xsect, double gamma_M0, int no_raise, int fire, int verify,
                                      const Xsect_Forces_Rec &forces, double *U_max_out, double *U_res_out,
                                      double *U_ct_out, FILE *doc, int detail);
