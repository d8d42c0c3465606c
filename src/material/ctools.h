// Numeric helpers shared by the whole system: the drawing-scale choice,
// squares and cubes, linear interpolation, and plane geometry on points,
// lines, segments, circles and polygons with explicit tolerances.
// Polygons are closed implicitly; their signed area is positive for
// counterclockwise order with y up.
#pragma once

// Factor from object lengths to drawing lengths so that an object of the
// given extents fits the available box; exact = 0 picks a preferred ratio.
double Geom2d_Choose_Scale(double extent_x, double extent_y, double avail_x, double avail_y, int exact);
double Util_Sqr(double x);
double Util_Cube(double x);
// y at x on the line through (x1, y1), (x2, y2); 1 when x lies within the span.
int Geom2d_Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *y);
int Geom2d_Interpolate_Linear_2(double x1, double y1, double x2, double y2, double x, double *y);
// Interpolation in a family of two lines A (parameter tA) and B (tB) at the
// parameter t: mode 1 from x to y, any other mode from y to x.
int Geom2d_Interpolate_Between_Lines(double tA, double xA1, double xA2, double yA1, double yA2, double tB,
                                     double xB1, double xB2, double yB1, double yB2, double t, double *y,
                                     double *x, int mode);
double Util_Sign(double x);
double Util_Round_To_Step(double x, double step);
double Geom2d_Distance(double x1, double y1, double x2, double y2);
void Util_Swap_Doubles(double *a, double *b);
// Roots of x^2 + p x + q = 0: 0 with two real roots, 1 with none (both 0).
[[nodiscard]] int Util_Solve_Quadratic(double p, double q, double *x1, double *x2);
// Simpson's rule over n equally spaced samples between a and b (0 for n < 1).
double Util_Integrate_Simpson(double a, double b, int n, const double *f);

// 1 inside or on the boundary (within tol), 0 outside.
int Geom2d_Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double tol);
int Geom2d_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol);
// 1 strictly inside the segment (more than tol from both ends); 0 for tol <= 0.
int Geom2d_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol);
// Centroid, area and perimeter; each output may be null.
void Geom2d_Polygon_Properties(int n, const double *x, const double *y, double *cx, double *cy, double *area,
                               double *perimeter);
// 0 point found, 1 parallel (point 0, 0).
[[nodiscard]] int Geom2d_Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3,
                                         double x4, double y4, double *ix, double *iy);
// 0 crossing, 1 parallel (or a degenerate case), -1 outside the segments.
[[nodiscard]] int Geom2d_Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                                            double x4, double y4, double *ix, double *iy);
double Geom2d_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py);
// 0 point found, 1 none; left != 0 takes the point left of centre 1 -> centre 2.
[[nodiscard]] int Geom2d_Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2,
                                           int left, double *ix, double *iy);
// 1 for a proper crossing of the two segments.
int Geom2d_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4);

// Moves every vertex by d along its corner bisector, outward for d > 0.
// 0 done, 1 unchanged (degenerate input or more than 50 points).
[[nodiscard]] int Geom2d_Offset_Polygon_Vertices(int n, double *x, double *y, double d);
// Common region of polygons A and B, clockwise, at most capacity points.
void Geom2d_Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb, const double *yb,
                               int nb, double *xo, double *yo, int *no, int capacity);
