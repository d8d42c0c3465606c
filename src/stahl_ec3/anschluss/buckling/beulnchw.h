// Plate buckling check of a joint side's web panels ("Beulnachweis"): the
// column web between the transverse stiffeners and the beam web at a haunch
// bounded by a full-depth rib. The screens of the section library decide
// whether a panel needs a closer check; that check runs by the reduced
// stress method or by the effective cross-section method (beulquer.h),
// after the joint's buckling method switch.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Verifies the panels of one side for one load case; folds u_buckling into
// the side's u_side and the case's u_case. Returns 1 when the column panel
// is not bounded, a closer check fails or a utilisation cannot be computed,
// else 0.
[[nodiscard]] int Joint_Check_Plate_Buckling(Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                             FILE *stream, int level);

// The reduced stress method on the web panel of length a of a member
// section (n_s web plates of thickness t_s add n_s·t_s/2 to its web for
// the call). N compression positive, M positive when it compresses the
// bottom. u receives the utilisation; returns 1 when it cannot be computed.
[[nodiscard]] int Joint_Web_Buckling_Reduced_Stress(Xsect_Rec *section, int n_s, int plate_relevant,
                                                    double t_s, double a, double N_Ed, double M_Ed,
                                                    double V_Ed, double gamma_M0, double gamma_M1,
                                                    int shear_relevant, double *u, FILE *out, int level);
