// Column web shear force of a joint side, and the intermediate plate of a
// welded beam splice under the local forces of both beams.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// V_c,w,Ed (N) of the column web panel of side `side`: (M_d - M_d2)/z +
// (V_c2 - V_c)/2, the moment term 0 without a lever arm; 0 below 0.001 N.
// Its derivation is written with a stream at level 1 and above.
double Joint_Calc_Column_Web_Shear(const Joint_Geom_Rec *geom, int side, const Joint_Result_Rec *result,
                                   FILE *stream, int level);
// The derivation of V_c,w,Ed alone, as Joint_Calc_Column_Web_Shear writes it.
void Joint_Print_Column_Web_Shear(const Joint_Geom_Rec *geom, int side, const Joint_Result_Rec *result,
                                  FILE *stream, int level);

// The intermediate plate under the normal force from the flange shear
// components of both beams and under the shear of the beam webs, with its
// welds to the web at the beam (result_a) and at the column side (result_b);
// both may be the same entry, only side block 0 of each is used. Non-zero
// when the plate data are refused, a resistance cannot be computed or a
// utilisation marks a failure.
[[nodiscard]] int Joint_Verify_Intermediate_Plate(Joint_Rec *joint, Joint_Result_Rec *result_a,
                                                  Joint_Result_Rec *result_b, FILE *stream, int level);
