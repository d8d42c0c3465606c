// The triangular rib ("Dreieckrippe") welded between a beam flange and the
// end plate or column: the additional compression resistance it gives the
// beam flange (basic component 7).
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"

// Additional resistance ΔF_c,f,Rd (N) of one rib: t, b (edge along the beam
// flange), l (edge along the column or end plate) and the material of `rib`;
// c the corner cut at the flange-to-plate corner, a_w the throat of its
// fillet welds (0.001 or less: no weld limit). The force the rib carries at
// its two welded edges, limited by the welds and verified by the rib weld
// check. 0 when the rib is too small or ineffective. detail: 0 or less the
// result line only, 1 standard, 2 and more every intermediate value.
double Joint_Calc_Rib_Resistance(const Plate_Rec *rib, FILE *stream, int detail, double c, double a_w,
                                 double gamma_M0, double gamma_M2);
