// Flange forces of a joint side: the forces that the tension and the
// compression flange of the beam bring into the connection, from the design
// forces of the side and the lever arm of the connection.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// N'_b,t (N), positive for tension in the tension flange: (M_d - N_d·z_u)/z,
// or the stored flange force n_b_t (projected onto the beam axis) for a
// welded side or when the formula gives nothing. 0 for a null block. The
// formula line is written with a stream at level 1 and above.
double Joint_Calc_Flange_Tension_Force(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block, FILE *stream, int level);
// N'_b,c (N), positive for compression in the compression flange:
// (N_d·z_o + M_d)/z, with the fallback n_b_c (projected) as above.
double Joint_Calc_Flange_Compression_Force(const Joint_Geom_Rec *geom, int side,
                                           const Joint_Result_Side_Rec *block, FILE *stream, int level);
