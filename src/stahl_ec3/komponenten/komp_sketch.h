// Explanatory sketches of the basic components: the part styles that every
// component drawing shares, the common set-up of a drawing, and the report
// sketch of the component module (both views side by side in one graphics
// block of the output document).
//
// World coordinates are millimetres with y upward; a scale is world
// millimetres per centimetre of paper.
#pragma once

#include <cstdio>
#include <vector>

#include "mtools/moliplot_shapes.h"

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

// Bolts of the T-stub and cleat sketches. The side view runs from the head
// point to the nut point (the head-side washer only for an HV set); the plan
// view shows shank, head and washer (washers under head and nut), a
// countersunk bolt its shank, head and flats instead; the size label is
// left out for a bolt of user dimensions (vertical code 4, horizontal h_code).
void Comp_Sketch_Bolt_Side(const Bolt_Rec *bolt, double x_head, double y_head, double x_nut, double y_nut);
void Comp_Sketch_Bolt_Plan(const Bolt_Rec *bolt, double x, double y);
void Comp_Sketch_Bolt_Label(const Bolt_Rec *bolt, double x, double y, int h_code);
// Which bolts a row of the T-stub components shows: the row at all, its
// outer pair and its inner pair (four bolts per row: count 4, or 2 with the
// row flag 0 outer, 1 inner, 2 none).
struct Comp_Sketch_Row {
    bool drawn, outer, inner;
};
Comp_Sketch_Row Comp_Sketch_Row_Bolts(int bolts_per_row, int count, int flag);
// The n rows in plan, the first at Y_0 and the next p[i] further: the outer
// pair at x_L and x_R, the inner pair w further in; with backing > 0 a grey
// square of that half side behind each outer bolt.
void Comp_Sketch_Plan_Rows(const Bolt_Rec *bolt, int bolts_per_row, const int *count, const int *flag,
                           const double *p, int n, double Y_0, double x_L, double x_R, double w,
                           double backing);
// A circle as drawn (a bolt in plan: its outermost circle), drawing units.
struct Comp_Sketch_Circle {
    double x, y, r;
};

// The lines a view draws while the capture lives (Plot_Capture_Lines), and
// the bolt circles of the bolts it draws in plan (Comp_Sketch_Bolt_Plan):
// a text that stands inside a bolt's disc meets none of its lines.
struct Comp_Sketch_Line_Capture {
    std::vector<Plot_Segment> lines;
    std::vector<Comp_Sketch_Circle> circles;
    Comp_Sketch_Line_Capture();
    ~Comp_Sketch_Line_Capture();
    // Ends the capture before the capture's owner draws its labels.
    void Stop();
    Comp_Sketch_Line_Capture(const Comp_Sketch_Line_Capture &) = delete;
    Comp_Sketch_Line_Capture &operator=(const Comp_Sketch_Line_Capture &) = delete;

private:
    bool active_ = false;
};

// A force pair at height y: arrows with their tips at x_a (pointing right,
// tail to the left) and x_b (tail to the right), each label written alone
// 0.2 cm beyond the tail; with clear_of moved clear of its lines and
// circles and of the arrows (Comp_Sketch_Clear_Arrow_Label).
void Comp_Sketch_Arrow_Pair(double x_a, double x_b, double y, double A, double scale, const char *label,
                            const Comp_Sketch_Line_Capture *clear_of = nullptr);

// Moves the point of a force arrow's label (the text centred on it and
// hanging below it) the least distance that sets the text's box, with half
// a millimetre of paper around it, clear of the boxes of the lines and of
// the circles' discs; the point stays where no such place lies near it.
void Comp_Sketch_Clear_Arrow_Label(const std::vector<Plot_Segment> &lines,
                                   const std::vector<Comp_Sketch_Circle> &circles, const char *label,
                                   double scale, double *x, double *y);

// The report sketch of component n; scale is the sketch scale 1:n of the
// output options (0 = fitted). Nothing when the component's input check fails.
void Comp_Write_Report_Sketch(Comp_Rec *crec, int n, FILE *doc, double scale);

// Extents of the bolt sketches of components 10 and 11: both views 4 D_w
// wide, the height 2 t_w + 0.5 k + c d + m + k (not below 0) with the head
// height k, nut height m, washer thickness t_w and the factor c of the
// component's plate package.
void Comp_Bolt_Sketch_Extents(const Bolt_Rec *bolt, double c, double *w1, double *w2, double *h);
