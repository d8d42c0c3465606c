// Profile line models of shapes given by their dimensions: built-up girders,
// boxes, channels, tees, angles, zeds, tubes and flats. Straight plates of
// constant thickness with sharp corners (the tube's plates are arcs); y runs
// across the width from 0, z across the height from 0; lengths in the
// caller's unit. Every builder returns a new model (null only when memory
// runs out) that the caller releases with Prof_Model_Free.
#pragma once

#include "quorextr/profiles/profmod.h"

// Two flanges B × t_f, two webs t_w whose axes lie e from the flange edges.
Prof_Model_Rec *Prof_Model_Twin_Web_Girder(double h, double B, double t_f, double t_w, double e);
// Bottom flange b_u × t_u, two webs t_w with axes w from its edges, on each web
// a top flange piece b_o × t_o reaching o beyond the web axis to the outside.
Prof_Model_Rec *Prof_Model_Trough_Girder(double h, double b_u, double t_u, double t_o, double t_w, double w,
                                         double o, double b_o);
// Bottom plate B × t_u, two webs t_w with axes w from its edges, a top plate
// t_o between the webs whose mid-plane lies p below the top of the webs.
Prof_Model_Rec *Prof_Model_Box_Girder(double h, double B, double t_u, double t_o, double t_w, double w,
                                      double p);
Prof_Model_Rec *Prof_Model_Welded_I(double h, double b_u, double b_o, double t_u, double t_o, double t_w);
Prof_Model_Rec *Prof_Model_Box(double h, double B, double t_f, double t_w);
Prof_Model_Rec *Prof_Model_Channel(double h, double B, double t_f, double t_w); // web at y = B
Prof_Model_Rec *Prof_Model_Tee(double h, double B, double t_f, double t_w);     // flange at the bottom
// Horizontal leg t_h at the top, vertical leg t_v along the right edge.
Prof_Model_Rec *Prof_Model_Angle(double h, double B, double t_h, double t_v);
Prof_Model_Rec *Prof_Model_Zed(double h, double B, double t_f, double t_w);
// Circular tube (two half circles) when H equals B, else the four-arc oval.
Prof_Model_Rec *Prof_Model_Oval_Tube(double H, double B, double t);
Prof_Model_Rec *Prof_Model_Flat(double h, double t); // upright flat
