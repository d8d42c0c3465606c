// Plan of one plate group of a cover-plate splice in the detail row: the
// outer cover plate with the bolts of both beams and its dimension chains,
// and for a flange group with inner plates the plan of the two inner plates.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/laschen.h"

// One graphics block. u: mm per paper cm; L, H: the drawing area (mm) that
// all plate-group views of the row share; gap: between the beam ends; index
// 0 top flange, 1 web, 2 bottom flange; flags 2 the outer plate with its
// bolts, 4 also the inner plates (flange groups). Nothing without a stream,
// for u below 0.001 or for a group without plates.
void Joint_Sketch_Draw_Plate_Group_Detail(int fill, int filling, const Splice_Plate_Group_Rec &group,
                                          double u, double L, double H, double gap, int index, FILE *stream,
                                          int flags);
