// Printed sketch primitives: drawing pieces with which the report sketches of
// joint parts and member cross sections are written into the open graphics
// block of the output document (plates, bands, circles and hexagons, weld
// sections and symbols, radius labels, bolts in side and plan view, slotted
// holes) and the point routines the section sketches use.
//
// Coordinates are plot world coordinates of the open block. Colour pens are
// indexes into plot_pen_tab (a negative pen selects nothing). Most primitives
// take the quadruple fill pen, filling, line (the pen number of the outline)
// and line pen: the area is filled when the fill pen is 0 or more, the
// outline drawn when line and line pen are both 0 or more. Every primitive is
// one graphic element and writes nothing when it draws nothing.
//
// Orientation q: 0 is +x, 1 is -y, 2 is -x, 3 is +y.
// Rotations turn (x, y) about (cx, cy) to
//   x' = cx + (x - cx) cos phi + (y - cy) sin phi,
//   y' = cy - (x - cx) sin phi + (y - cy) cos phi,
// with angles within 0.001 of 0, pi, pi/2 and 3 pi/2 snapped (in that order).
#pragma once

void Sketch_Rotate_Points(double *xs, double *ys, int n, double cx, double cy, double phi);
void Sketch_Rotate_Four_Points(double *xs, double *ys, double cx, double cy, double phi);
void Sketch_Rotate_Six_Points(double *xs, double *ys, double cx, double cy, double phi);
void Sketch_Rotate_Point(double *xs, double *ys, double cx, double cy, double phi);
// n points of a quarter ellipse, ends excluded; a negative order flag reverses them.
void Sketch_Arc_Points(double cx, double cy, double a, double b, double *xs, double *ys, int s, int n,
                       int order);

void Sketch_Draw_Polygon(int n, const double *xs, const double *ys, int fill_pen, int filling, int line,
                         int line_pen);
void Sketch_Draw_Rectangle(double x1, double y1, double x2, double y2, int fill_pen, int filling, int line,
                           int line_pen);
void Sketch_Draw_Band(double x1, double y1, double x2, double y2, double w, double h, int fill_pen,
                      int filling, int line, int line_pen);
void Sketch_Draw_Rotated_Rectangle(double cx, double cy, double w, double h, double angle, int fill_pen,
                                   int filling, int line, int line_pen);
void Sketch_Draw_Circle(double cx, double cy, double R, int fill_pen, int filling, int line, int line_pen);
void Sketch_Draw_Circle_Polygon(int fill_pen, int filling, int line, double cx, double cy, double R,
                                int line_pen);
void Sketch_Draw_Hexagon(int fill_pen, int filling, int line, double cx, double cy, double R, int line_pen);

void Sketch_Draw_Seam_Triangle(int q, int fill_pen, int line_pen, double x, double y, double a, double b,
                               double angle);
void Sketch_Draw_Weld_Triangle(double x, double y, double c, int q, int fill_pen, int line, int line_pen);
void Sketch_Draw_Weld_Triangle_Rotated(double x, double y, double c, double theta, double phi, int fill_pen,
                                       int line, int line_pen);
void Sketch_Draw_Fillet_Weld_Symbol(double x, double y, double a, int q, double size, int fill_pen, int line,
                                    int line_pen);
void Sketch_Draw_Double_Fillet_Weld_Symbol(double x, double y, double a, int q, double size, int fill_pen,
                                           int line, int line_pen);
void Sketch_Draw_Radius_Label(double x, double y, double r, int q, double size, int unused1, int unused2,
                              int line_pen);

// Bolt parts. An outline flag of 0 or more outlines in plot_pen_text, a
// negative one in the fill pen.
void Sketch_Draw_Head(int q, int fill_pen, int filling, double x, double y, double L, double c1, double c2,
                      double W, int outline_flag);
void Sketch_Draw_Bolt_End(int q, int fill_pen, int filling, double x, double y, double D, double L,
                          int outline_flag);
// Bolt between P1 and P2: the head beyond the head end (P1 for q 0 and 1, P2
// for q 2 and 3) in direction q, the nut beyond the other end.
void Sketch_Draw_Bolt_Side_View(double x1, double y1, double x2, double y2, double e, double g, double k,
                                double m, double t1, double t2, double R, int q, int fill_pen, int filling,
                                int outline_flag);
void Sketch_Draw_Rotated_Outline_Parts(double x, double y, double Lc, double e, double g, double k, double m,
                                       double t1, double t2, double R, double angle, int fill_pen,
                                       int filling, int outline_flag);
void Sketch_Draw_Bolt_Plan_View(double cx, double cy, double c, double d, double e, int fill_pen, int filling,
                                int line_pen, int line);
void Sketch_Draw_Bolt_Plan_Outline(double cx, double cy, double c, double d, double e, int line,
                                   int line_pen);
void Sketch_Draw_Slotted_Hole(double cx, double cy, double r, double L, double angle_deg, int fill_pen,
                              int filling, int line, int line_pen);
