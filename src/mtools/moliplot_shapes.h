// Plot shapes: lines, rectangles, polylines, filled boxes and polygons, bands,
// areas with holes, point comparators, the filling legend, and the circular
// shapes (arcs, filled circles, sectors, rings, slots). Each writes its records
// into the graphics stream and, while a DizaVoru file is open, its entities.
// Angles of the circular shapes are degrees; circles are given by diameter.
#pragma once

#include <cstdio>
#include <vector>

void Plot_Draw_Line(double x1, double y1, double x2, double y2);

// A line as drawn, in drawing units.
struct Plot_Segment {
    double x1, y1, x2, y2;
};
// While a list is given, every line drawn and every edge of a filled triangle
// is added to it (nullptr stops), so that a drawing can place its texts clear
// of the lines it has drawn.
void Plot_Capture_Lines(std::vector<Plot_Segment> *into);
void Plot_Draw_Rectangle(double x1, double y1, double x2, double y2);
void Plot_Draw_Rectangle_Centred(double x, double y, double w, double h);
// n > 1: closed outline of n points; n < -1: open polyline of -n points.
void Plot_Draw_Polyline(int n, const double *xs, const double *ys);
void Plot_Draw_Box(double x1, double y1, double x2, double y2);
void Plot_Draw_Box_Centred(double x, double y, double w, double h);
void Plot_Draw_Box_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4);
void Plot_Write_Polygon(int n, const double *xs, const double *ys);
void Plot_Fill_Polygon(int n, const double *xs, const double *ys);
void Plot_Fill_Triangle(const double *xs, const double *ys);
void Plot_Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);
void Plot_Fill_Area_With_Holes(int n, const double *xs, const double *ys, int gap_count, const int *gap_sizes,
                               const double *gap_xs, const double *gap_ys, int circle_count,
                               const double *circle_xs, const double *circle_ys, const double *circle_areas);

// Sort comparators on point records (two doubles, x then y).
int Plot_Compare_X_Descending(const void *a, const void *b);
int Plot_Compare_X_Ascending(const void *a, const void *b);
int Plot_Compare_Y_Descending(const void *a, const void *b);
int Plot_Compare_Y_Ascending(const void *a, const void *b);

// Diagnostic page of the fillings 0 to 64.
void Plot_Write_Filling_Legend(FILE *stream);

void Plot_Draw_Arc(double cx, double cy, double d, double start, double sweep);
void Plot_Draw_Arc_Round(double cx, double cy, double d, double start, double sweep);
void Plot_Fill_Sector(double cx, double cy, double d, double start, double sweep);
void Plot_Fill_Circle(double cx, double cy, double d);
void Plot_Fill_Circle_Round(double cx, double cy, double d);
void Plot_Fill_Ring(double cx, double cy, double d_outer, double d_inner);
void Plot_Draw_Slot(double x, double y, double w, double h);
void Plot_Fill_Slot(double x, double y, double w, double h);
