// Stress check of a member cross section on its thin-walled check model: the
// section check of the cross-section checks (elastic stresses at the stress
// points, or the plastic method the options ask for, and the c/t ratios) with
// its report.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

struct Qsect_Rec;

// options[0] method (below 1 elastic, else plastic), options[1] and [2] the
// normal and shear stress checks besides the comparison stress, options[9]
// the c/t check. Forces as Xsect_Forces_Rec (xsect.h); outputs as Xsect_Check_Elastic.
// Returns the flag word of the section check (0x100 made, 0x4000 a result
// of the method or of its elastic fallback, 0x8000 not verifiable).
[[nodiscard]] unsigned Xsect_Check_Section_Stresses(const Qsect_Rec *model, const int options[10], int verify,
                                                    double gamma_M0, int is_tube,
                                                    const Xsect_Forces_Rec &forces, double *U_max_out,
                                                    double *U_sigma_out, double *U_ct_out,
                                                    double *sigma_max_out, double *sigma_min_out,
                                                    double *tau_out, double *sigma_v_out, double *M_pl_out,
                                                    FILE *doc, int detail);
