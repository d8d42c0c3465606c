// Section blocks of the detail row: the "Details" block of the beam end
// (the section at the joint with its dimensions, the column flange behind
// it, plates and welds) and the end-plate splice block of a frame corner's
// welded beam ("Stirnblechstoß").
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The details block of side `side` (pass); u_s: the drawing's mm per cm,
// 0 to choose. Returns the block's paper width (cm) + 2, or 0 when nothing
// was drawn (no stream, or a block below 1 mm).
double Joint_Sketch_Draw_Details_Block(const Joint_Geom_Rec &geom, int side, double u_s, FILE *stream);

// The end-plate splice of a frame corner of the first variant whose side is
// welded, placed at x_left (cm) beside the earlier views.
void Joint_Sketch_Draw_End_Plate_Splice(const Joint_Geom_Rec &geom, int side, double u_s, double x_left,
                                        FILE *stream);
