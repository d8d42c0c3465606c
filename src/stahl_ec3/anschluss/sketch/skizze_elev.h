// Elevation of the joints with a column, end plates or welded beam ends in
// the printed joint sketch: the column with its stiffeners, the beam ends
// with haunches and stiffeners, the end plates with their welds and bolt
// rows, the welded ends, the section marks and the views beside the
// elevation. Everything is drawn from the joint record alone into the open
// elevation block.
#pragma once

#include "stahl_ec3/anschluss/sketch/skizze.h"

// Values of one side pass that the parts of the elevation share.
struct Joint_Elev_Side_Rec {
    const Joint_Side_Rec *side;
    const Xsect_Rec *S; // the side's section at the joint
    double h, t_fo, t_fu, b_fo, t_w;
    double t_p, o_t, o_b, l_p; // end plate (0 for other connections)
    double w_m;                // intermediate plate between the beam ends
    double h_v;                // haunch depth at the joint (0 without)
    double x_p;                // the beam end: the face the beam starts from
    double z_U;                // bottom of the section at the joint
};

// Extents of a joint that is not a cover-plate splice; false when the sketch
// cannot draw it (its message is then the caller's fallback).
[[nodiscard]] bool Joint_Elev_Extents(Joint_Sketch_Frame_Rec &F);
// The pass of one side: the column (first pass), the beam end with its
// haunch, stiffener and ribs, the connection details and the section marks.
void Joint_Elev_Draw_Side(Joint_Sketch_Frame_Rec &F);
// The views of one side beside the elevation: the column cut, the welds in
// the cut and the beam section.
void Joint_Elev_Draw_Views(Joint_Sketch_Frame_Rec &F);

// The side's steel grade and bolt label under the elevation (none when both
// sides are drawn in one).
void Joint_Elev_Draw_Side_Label(const Joint_Sketch_Frame_Rec &F);

// Internal steps, shared between the elevation files.
Joint_Elev_Side_Rec Joint_Elev_Side_Values(const Joint_Sketch_Frame_Rec &F);
// The column between the beam ends (skizze_elev_stuetze).
void Joint_Elev_Draw_Column(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E);
// With the plot file open: the layer and pen of welds and outlines (1, 1),
// and of fills and plates (0, 2).
void Joint_Elev_Weld_Layer(const Joint_Sketch_Frame_Rec &F);
void Joint_Elev_Outline_Layer(const Joint_Sketch_Frame_Rec &F);
// With the plot file open: the pen and line type of hidden edges (6, 3), and
// back to those of visible ones (2, 0).
void Joint_Elev_Hidden_Lines(const Joint_Sketch_Frame_Rec &F);
void Joint_Elev_Solid_Lines(const Joint_Sketch_Frame_Rec &F);
// The side's parts on the column (skizze_elev_steifen): the tension plate of
// an end-plate side, the column-side plate of a frame corner, the side's
// stiffener rows and the diagonal stiffener of a frame corner.
void Joint_Elev_Draw_Column_Parts(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E);
// True when the side's tension plate stands at its top flange level (in
// the place of the column stiffener there).
bool Joint_Elev_Tension_Plate_At_Top(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E);
void Joint_Elev_Draw_Section_Marks(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E);
void Joint_Elev_Draw_Column_View(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x_0);
// A dash-dot section cut from (x1, z1) to (x2, z2) with the mark "label" at
// each end, the marks pointing to the side of offset.
void Joint_Elev_Draw_Cut_Line(const Joint_Sketch_Frame_Rec &F, double x1, double z1, double x2, double z2,
                              double offset, const char *label);
// The left side of a drawing of both sides is cut at "B", the other at "A".
bool Joint_Elev_Second_Cut(const Joint_Sketch_Frame_Rec &F);
// The view of the cut beside the elevation centred on x_0: its title and,
// with column set, the column's flange from z1 down to z2 (top_edge: with
// its upper edge line) and its web behind as hidden lines.
void Joint_Elev_Draw_Column_Cut(const Joint_Sketch_Frame_Rec &F, double x_0, double z1, double z2,
                                bool top_edge, bool column);
// Top of the column as drawn at the current side's face (0 for a column
// running above the beam).
double Joint_Elev_Column_Top(const Joint_Sketch_Frame_Rec &F);
// The level of the column's head at abscissa x. A T-joint of the first
// variant has its head at the joint's head angle, through the top edges of
// the beams carried to the column faces; every other head is level at the
// beams' top (0 for a column running above the beam).
double Joint_Elev_Column_Head(const Joint_Sketch_Frame_Rec &F, double x);
// The slope dz/dx of a sloped column head (0 for a level one).
double Joint_Elev_Head_Slope(const Joint_Sketch_Frame_Rec &F);
// A plate across the column web parallel to a sloped head: its centre line
// from (x1, z1) to x2, t thick square to it, its ends cut along the flange
// faces; filled as given and outlined in colour 0 with line pen 1.
void Joint_Elev_Sloped_Web_Plate(const Joint_Sketch_Frame_Rec &F, double x1, double z1, double x2, double t,
                                 int fill, int filling);
// The fillet welds (throat a) in the two corners between such a plate,
// whose centre line meets the flange face x_face at z, and that face; into:
// the plate lies right (+1) or left (-1) of the face.
void Joint_Elev_Sloped_Face_Welds(const Joint_Sketch_Frame_Rec &F, double x_face, double z, double t,
                                  double a, double into);
// The fillet welds (throat a) of a stiffener t thick across the column web,
// its level z at x_J (under a sloped head it runs parallel to the head): at
// the flange face x_near, the plate lying on the side dir of it (+1 right,
// -1 left), and at the far face x_far when far is set; and the double fillet
// weld symbol on its upper face at 0.4 of its length from its left end, at
// the plate's level there. Nothing for a throat of 0.1 or less.
void Joint_Elev_Web_Plate_Welds(const Joint_Sketch_Frame_Rec &F, double x_near, double x_far, double dir,
                                double z, double t, double a, bool far);
// Thickness of the side's end plate (0 for other connections).
double Joint_Elev_End_Plate_T(const Joint_Side_Rec &s);
// The beam section and the welds seen in the cut (skizze_elev_schnitt).
void Joint_Elev_Draw_Weld_Cut(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x_0);
void Joint_Elev_Draw_Beam_Section(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x_0);
