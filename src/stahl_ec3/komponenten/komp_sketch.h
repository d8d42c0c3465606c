// Explanatory sketches of the basic components: the part styles that every
// component drawing shares, the common set-up of a drawing, and the report
// sketch of the component module (both views side by side in one graphics
// block of the output document).
//
// World coordinates are millimetres with y upward; a scale is world
// millimetres per centimetre of paper.
#pragma once

#include <cstdio>

struct Comp_Rec;
struct Bolt_Rec;
struct Xsect_Rec;
struct Sketch_Xsect_Param_Rec;

// One part style: filling number and colour (index into plot_pen_tab).
struct Comp_Sketch_Style {
    int filling;
    int colour;
};
extern Comp_Sketch_Style sketch_style_tab[8];

// Start of every component drawing: the plot pens and the eight part styles.
void Comp_Sketch_Setup(void);

// Drawing pieces the component sketches share. A part in style n is a
// rectangle in the filling and colour of sketch_style_tab[n] without outline;
// an edge a black line of pen 1; a dimension a black dimension line of text
// size 0.1 with its placement code.
void Comp_Sketch_Style_Rect(double x1, double y1, double x2, double y2, int style);
void Comp_Sketch_Edge(double x1, double y1, double x2, double y2);
void Comp_Sketch_Dimension(double x1, double y1, double x2, double y2, int placement);
// Dashed lines between the two calls, solid again after the second.
void Comp_Sketch_Dashed_Begin(void);
void Comp_Sketch_Dashed_End(void);
// Force arrows between the two calls are red, drawn with pen 3; black follows.
void Comp_Sketch_Arrows_Begin(void);
// The same in another colour (brown, 13, for shear arrows).
void Comp_Sketch_Arrows_Begin_Colour(int colour);
void Comp_Sketch_Arrows_End(void);

// A member cross section in a component drawing: the parameter record
// cleared and given the reference point, scale, fill colour, outline pen 1 in
// black and the section (the caller adds plate options before drawing it),
// and the section drawn with no options at all, mirrored or not.
void Comp_Sketch_Section_Param(Sketch_Xsect_Param_Rec *param, const Xsect_Rec *section, double scale,
                               double x, double y, int fill);
void Comp_Sketch_Section(const Xsect_Rec *section, FILE *doc, double scale, double x, double y, int fill,
                         int flip_vertical);
// A parametrised section (source 0) of the type code with height h, web
// thickness t_w, both flanges b x t_f and the root radius r (a welded
// section: the throat of its top welds), completed.
void Comp_Sketch_Param_Section(Xsect_Rec *section, int type, int rolled, double h, double t_w, double b,
                               double t_f, double r);

// The report sketch of component n; scale is the sketch scale 1:n of the
// output options (0 = fitted). Nothing when the component's input check fails.
void Comp_Write_Report_Sketch(Comp_Rec *crec, int n, FILE *doc, double scale);

// Extents of the bolt sketches of components 10 and 11: both views 4 D_w
// wide, the height 2 t_w + 0.5 k + c d + m + k (not below 0) with the head
// height k, nut height m, washer thickness t_w and the factor c of the
// component's plate package.
void Comp_Bolt_Sketch_Extents(const Bolt_Rec *bolt, double c, double *w1, double *w2, double *h);
