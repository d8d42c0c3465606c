// Web buckling of a joint panel by the effective cross-section method of
// EN 1993-1-5 4 (plate buckling of the flange outstands and the web, the
// effective section under N and M, flange-induced web buckling), shear
// buckling (5) and their interaction (7.1).
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// Verifies the web panel of length a of the member section X (n_s web
// plates of thickness t_s add to its web; t_w is restored before the
// return). N_Ed compression positive (N), M_Ed (N·mm) positive when it
// compresses the bottom, V_Ed (N). plate_relevant and shear_relevant say
// which checks the screens asked for. u receives the largest utilisation,
// or -1 when the effective cross section cannot be built or flange-induced
// web buckling cannot be excluded. Returns 1 in those cases (and for a
// utilisation that is no number), else 0. sketches draws the effective
// cross section into the report (off at level 0).
[[nodiscard]] int Joint_Web_Buckling_Effective_Section(Xsect_Rec *X, int n_s, int plate_relevant, double t_s,
                                                       double a, double N_Ed, double M_Ed, double V_Ed,
                                                       double gamma_M0, double gamma_M1, int shear_relevant,
                                                       double *u, FILE *out, int level, int sketches);

// Steps shared by both methods of a web panel.
// Direct stress (compression positive) at depth z from the top of section s.
double Joint_Buckling_Stress_At(const Xsect_Rec *s, double N, double M, double z);
// n_s web plates of thickness t_s (the web's own when below 0.001 mm) add
// n_s·t_s/2 to the web of X, with their line at level 2 and above.
void Joint_Buckling_Add_Web_Plates(Xsect_Rec *X, int n_s, double t_s, FILE *out, int level);
// true when the flange centres and the web carry no compression and no
// shear (below 0.001 N/mm²): the panel has no buckling risk, said so in the
// report.
bool Joint_Buckling_No_Risk(const Xsect_Rec *X, double N, double M, double V, FILE *out, int level);
