// Flange cleats of a side in the joint sketch: view A, the section through
// cleat, column flange and beam flange along the beam, and view B, the view
// across the beam with the cleat legs and bolts.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

enum {
    JOINT_CLEAT_VIEW_A = 2,    // section along the beam
    JOINT_CLEAT_VIEW_B = 4,    // view across the beam
    JOINT_CLEAT_AT_BOTTOM = 8, // at the bottom flange instead of the top flange
};

// With a stream each view is a "Details" block of its own (u below 0.001:
// chosen here); without one the cleat and its bolts go into the caller's
// open block at (x0, z0). Only a side with flange cleats is drawn. Returns
// the paper width (cm) of view A drawn in a block of its own, else 0.
double Joint_Sketch_Draw_Cleat_Section(int fill, int filling, const Joint_Geom_Rec &geom, double x0,
                                       double z0, double u, int side, FILE *stream, int flags);
