// Cross-section class and c/t check of a member section from the stresses of
// its thin-walled check model (EN 1993-1-1 Table 5.2), with its report.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// k_fi: factor of ε in the fire case (below 0.001: 0.85); option 0 raises the
// class 3 limits by the compression stress; method 1 and more measures against
// the class 2 limits, else class 3. Forces as Xsect_Forces_Rec (xsect.h). U_out receives
// the governing c/t utilisation (0 when none). 1 when the classification
// fails, else 0.
[[nodiscard]] int Xsect_Check_Profile_Ct(const Xsect_Rec *xsect, double k_fi, int option, int fire,
                                         double gamma_M0, int method, const Xsect_Forces_Rec &forces,
                                         double *U_out, FILE *doc, int detail);
