// The row of detail views that follows the printed drawing of the joint:
// per reported side the flange-cleat section, the details block of the beam
// end, the end-plate views, the end-plate splice of a frame corner and the
// plans of the splice plate groups, each a graphics block of its own placed
// beside the previous one. Also the frame pieces those views share.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The detail row of one call of the joint sketch. side_arg: the sketch's
// side selector (2: both sides in one drawing, no detail row); scale: the
// sketch's scale argument (above 0.1 the views take the drawing's scale,
// else each chooses its own); detail: the report's result detail (the row
// needs 1 or more); flat: the drawing's flat-bar flag (a flat-bar splice
// shows no plan of its web group).
void Joint_Sketch_Draw_Detail_Row(Joint_Rec *joint, int side_arg, double scale, FILE *stream, int detail,
                                  int flat);

// Shared frame pieces of the detail views.
// Opens a graphics block from (x1, z1) to (x2, z2) at f cm per mm with the
// start records of a report sketch, in colour 0.
void Joint_Sketch_Open_Detail_Block(FILE *stream, double x1, double z1, double x2, double z2, double f);
// Ends the open block.
void Joint_Sketch_Close_Detail_Block(void);
// The heading "Details (Schnitt <cut>)" of a view, with the room reserved.
void Joint_Sketch_Detail_Heading(FILE *stream, double reserve_cm, const char *cut);
// Continues the report below a row of views.
void Joint_Sketch_End_Detail_Row(FILE *stream);
// A plate: filled in the given colour and filling, its four edges in
// colour 0 with line pen 2.
void Joint_Sketch_Detail_Plate(double x1, double z1, double x2, double z2, int fill, int filling);
// A dimension line of the views (text size 0.1, rounded to 0.1 mm).
void Joint_Sketch_Detail_Dimension(double x1, double z1, double x2, double z2, int placement);
// The cut caption of a side's views: "B - B" for the left side of a joint
// with both sides, else "A - A".
const char *Joint_Sketch_Cut_Name(const Joint_Geom_Rec &geom, int side);
// A bolt seen head-on in the colours of the sketch.
void Joint_Sketch_Detail_Bolt(const Bolt_Rec &bolt, double x, double z, double washer_d);

// The fillet welds of an I-like section against the plate behind it, seen
// head-on: the outer weld above the first flange and below the far flange,
// the strips under the flanges beside the web, and the web welds.
struct Joint_Sketch_Section_Welds_Rec {
    double x_c, z_top;                     // centre line, level of the section's first face
    double h, t_w, b_fo, t_fo, b_fu, t_fu; // the section
    double c_o, c_u;                       // corner sizes at the first and far flange
    double a_1, a_2, a_3;                  // throats: first flange, web, far flange
    double l_1, l_2, l_3;                  // weld lengths given (below 0.001: follow the section)
    double clip;                           // flange welds end at a plate this wide (0: none)
    double web_limit;                      // the plate ends this far down the web (0: none)
    double incl;                           // inclination of the section against the plate, radians
    int outer_top, outer_bottom;           // draw the outer weld of the flange
    double u;                              // size of the weld symbols
};
void Joint_Sketch_Draw_Section_Welds(const Joint_Sketch_Section_Welds_Rec &w);
// The welds of `side` against a plate for its section s with the section's
// first face at (x_c, z): throats and lengths from the side's three welds,
// corners from the section, the side's inclination; no clip, no limit and
// no outer welds yet (the caller settles those).
Joint_Sketch_Section_Welds_Rec Joint_Sketch_Section_Welds_Of(const Joint_Side_Rec &side, const Xsect_Rec &s,
                                                             double x_c, double z, double u);
// A cross section of a view at (x, z), its top at z, in the views' colours
// (fill colour 5, line pen 2, outline colour 0) at u mm per paper cm.
void Joint_Sketch_Detail_Section(const Xsect_Rec &s, double x, double z, double u);
// A weld strip in the weld colours, and its symbol.
void Joint_Sketch_Weld_Strip(double x1, double z1, double x2, double z2, int outline);
void Joint_Sketch_Weld_Symbol(double x, double z, double a, int q, double u, int both_faces);
// The side's triangular rib at a flange face at level z (dir -1: the rib
// rises above it, +1: it hangs below), centred on x: the weld sections and
// strips beside it (the strips start at the rib's snipe, the second rib
// weld value or 1.5 sqrt 2 times the flange weld a_flange) and the rib; with
// symbol_u above 0 a two-sided weld symbol of that size.
void Joint_Sketch_Draw_Rib(const Joint_Side_Rec &side, double x, double z, double dir, double a_flange,
                           double symbol_u);
