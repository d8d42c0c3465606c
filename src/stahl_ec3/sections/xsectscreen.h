// The screen sketch of a member cross section: the section's outline drawn in
// pixels at a given scale from a reference point, or fitted into a box; filled
// and outlined, optionally turned.
//
// The outlines of all seventeen section types are drawn; the additions on top
// of the outline (welds, stiffeners, web plates, axes, leg numbers) are not.
#pragma once

struct Xsect_Rec;
struct Plate_Rec;

struct Sketch_Screen_Xsect_Param_Rec {
    int x, y;     // with a scale: the reference point; fitting: the box's top left
    int x2, y2;   // fitting: the box's right and bottom edge
    double scale; // pixels per mm; below 0.001: fit into the box
    int fill_colour;
    int line_width;
    int line_colour;
    int cavity_colour; // -1: the desktop colour -21
    int flip_vertical;
    int flip_horizontal;
    int show_axes;
    const Xsect_Rec *xsect;
    int web_plate_count;
    const Plate_Rec *web_plate;
    double web_plate_weld;
    int stiffeners;
    const Plate_Rec *stiffener;
    double stiffener_snipe;
    int stiffener_from_top;
    double angle_deg; // counter-clockwise on screen
};

// Every field to its start value: points and scale 0, colours -1, width 0,
// no options, no section.
void Sketch_Screen_Init_Xsect_Param(Sketch_Screen_Xsect_Param_Rec *param);

// Reference points: I-like, T, half-I, hollow, round bar and tube the middle
// of the top edge; flat bar the top-left corner (top-right when flipped);
// angle the heel; C and U the back of the web at mid-height. Mode 2 draws a
// tube as a full disc and leaves a hollow section's inner contour without
// outline. The result carries no meaning. The foreground colour is
// left as found.
int Sketch_Screen_Draw_Xsect(const Sketch_Screen_Xsect_Param_Rec *param, int mode);
