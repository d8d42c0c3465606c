// The plate at the end of a side seen face-on, in up to four detail views:
// A the bolt pattern with the row numbers, B the beam section welded to the
// plate, C a haunched rolled beam with its thicknesses, D the column section
// welded to it.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

enum {
    JOINT_PLATE_VIEW_BOLTS = 2,   // A: plate, bolt rows, row numbers, chains
    JOINT_PLATE_VIEW_BEAM = 4,    // B: the beam section at the joint with its welds
    JOINT_PLATE_VIEW_HAUNCH = 8,  // C: haunched rolled beam with its thicknesses
    JOINT_PLATE_VIEW_COLUMN = 16, // D: the column section with its welds
};

// Draws the views of `flags` for side `side`: with a stream each view is a
// graphics block of its own, beside the previous one; without one view A's
// plate and bolts go into the caller's open block at the plate's centre
// line x0 and the section's top z0. u: mm per paper cm (below 0.001 with a
// stream: chosen by the first view). Only an end-plate side, or the welded
// side of a beam splice with an intermediate plate thicker than 0.1 mm, is
// drawn. Returns the paper width (cm) of the views drawn with a stream.
double Joint_Sketch_Draw_End_Plate_Detail(int fill, int filling, const Joint_Geom_Rec &geom, double x0,
                                          double z0, double u, int side, FILE *stream, int flags);
