// Plate stiffeners in the thin-walled section model: a section welded onto a
// plate at a junction is added as further nodes and plate lines, and the
// geometry functions tell how wide a stiffener stands on its base plate.
// Lengths mm; the line input buffer holds the nine values of
// Xsect_Model_Add_Line (xsectvals.h).
#pragma once

#include "stahl_ec3/sections/xsect.h"

enum { XSECT_BASE_HORIZONTAL = 0, XSECT_BASE_VERTICAL = 1 };

// When set, Xsect_Get_Stiffener_Footprint measures to outer faces. 1 at start.
extern int xsect_stiffener_outer_flag;

// Adds the stiffener standing at junction node j (y0, z0) on a base plate of
// thickness t_b, growing in direction d (+1 or -1) from a horizontal or
// vertical base, with the next free node and line numbers; both counters
// advance. A two-foot stiffener (C, U, trapezoid) joins j and the node
// created just before it, each leg the node on its own side. Nothing when j
// or a counter is negative or the stiffener is absent. The buffer's
// thicknesses and corner fields are 0 on return.
void Xsect_Model_Add_Stiffener(double *input, const Xsect_Rec *stiffener, int *node_counter, double t_b,
                               int *line_counter, int j, double y0, double z0, int d, int base);
// Angle (radians), horizontal web thickness, top offset and half footprint;
// absent outputs are skipped, present ones set to 0 first.
void Xsect_Get_Stiffener_Geometry(const Xsect_Rec *stiffener, double t_b, double *alpha, double *t_h,
                                  double *v, double *w);
// The trapezoid formulas for any section type.
void Xsect_Get_Trapezoid_Geometry(const Xsect_Rec *stiffener, double t_b, double *alpha, double *t_h,
                                  double *v, double *w);
// 1 for the C, U and trapezoid types.
int Xsect_Is_Two_Foot_Type(const Xsect_Rec *section);
double Xsect_Get_Stiffener_Foot_Thickness(const Xsect_Rec *stiffener);
double Xsect_Get_Stiffener_Footprint(const Xsect_Rec *stiffener, double t_b);
int Xsect_Set_Stiffener_Outer_Flag(int value);
int Xsect_Get_Stiffener_Outer_Flag(void);
