// Plot records of profile sections: a line model, a database profile by name,
// a flat or solid bar record, or the closed outline set, as filled polygons
// with their edges, scaled into a rectangle of the drawing. The records go
// straight into the caller's open graphic block; the caller closes it.
//
// A section point (y, z) goes to X = (y_max − y)·s + x0, Y = (z_max − z)·s + y0
// with s = min((x1 − x0)/W, (y1 − y0)/H) for the extent W × H of what is plotted.
#pragma once

#include <cstdio>

#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profmod.h"

// Plot style of the model writers: fill colour, edge colour, pen, and the
// filling written once per plot.
void Prof_Plot_Set_Style(int fill_r, int fill_g, int fill_b, int edge_r, int edge_g, int edge_b, int pen,
                         int filling);
void Prof_Model_Plot(FILE *stream, Prof_Model_Rec *model, double x0, double y0, double x1, double y1);
void Prof_Plot_By_Name(FILE *stream, const char *name, double x0, double y0, double x1, double y1);
// Records of type 'F' and 'O'; other types write nothing.
void Prof_Plot_Bar_Record(FILE *stream, const Prof_Db_Rec *record, double x0, double y0, double x1,
                          double y1);
// The current outline set: outer loops filled, holes filled white.
void Prof_Outline_Plot(FILE *stream, double x0, double y0, double x1, double y1);
