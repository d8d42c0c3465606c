// Plane geometry of the tools library, second part: points on lines, line,
// ray, segment, circle and polyline intersections, point in polygon,
// clipping, overlaps and polygon editing. Conventions as in mgeom.h: angles
// in radians, y up, the line frame of a directed line gives along and across
// coordinates (across positive on the left). Lines given as two-point arrays
// lx[2], ly[2] run from (lx[0], ly[0]) to (lx[1], ly[1]).
//
// Intersections use the slope form: a line with |dx| < 1e-5 is vertical, and
// two lines whose slopes differ by less than 1e-5 are parallel (two vertical
// lines included). Array references (double **) are resized through the
// counted allocation; with nothing found they are released and set to null.
#pragma once

// ---------------------------------------------------------------- lines

// The point d along the line from P1 (from_end 0) or from P2, in the
// direction P1 -> P2, at the across coordinate of P1.
void Geom2d_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end, double *x,
                             double *y);
// d > 0 counts from P1 forward, else from P2 backward; 1 when |d| exceeds the
// segment's length.
int Geom2d_Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double *x, double *y);
// Moves the segment by d to the left of its direction.
void Geom2d_Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d);
double Geom2d_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2);
// 1 when the line's y at px equals py to k decimals.
int Geom2d_Is_Point_On_Line_At_X(double x1, double y1, double x2, double y2, double px, double py, int k);
// 1 when the two segments of equal steepness overlap; the overlap runs from
// (xa, ya) to (xb, yb) in sorted coordinates.
int Geom2d_Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4, double *xa, double *ya, double *xb, double *yb);
// 0 with a point, 1 parallel (point 0, 0).
[[nodiscard]] int Geom2d_Intersect_Lines_Slope(double x1, double y1, double x2, double y2, double x3,
                                               double y3, double x4, double y4, double *x, double *y);
// 1 when the lines' point lies on both segments to 5 decimals (it is stored
// either way; parallel: 0, 0 and result 0).
int Geom2d_Intersect_Segments_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4, double *x, double *y);
// The ray from P1 through P2 against the segment P3 P4; 1 when it meets it.
int Geom2d_Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double *x, double *y);
// 1 point on the segment, 0 none, 2 parallel with the segment on the line.
int Geom2d_Intersect_Line_Segment(double *x, double *y, const double *lx, const double *ly, const double *sx,
                                  const double *sy);

// ---------------------------------------------------------------- circles

// Lens of two circles of radii r1, r2 at centre distance d: area, depth and
// common chord; 1 when they overlap or touch.
int Geom2d_Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord);
double Geom2d_Circle_Overlap_Area(double r1, double r2, double d);
// Points of the line on the circle, nearer the line's start first; a touching
// line gives one point in both slots.
int Geom2d_Intersect_Line_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                                 double *ox, double *oy);
int Geom2d_Intersect_Segment_Circle(double cx, double cy, double r, const double *sx, const double *sy,
                                    double *ox, double *oy);
// keep_ends 0: a segment that starts or ends on the circle reports nothing.
int Geom2d_Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double *sx, const double *sy,
                                         int keep_ends, double *ox, double *oy);
int Geom2d_Intersect_Ray_Circle(double cx, double cy, double r, const double *sx, const double *sy,
                                double *ox, double *oy);
// Open polyline against the circle; the int argument is not used.
int Geom2d_Intersect_Polyline_Circle(int n, const double *x, const double *y, int unused, double cx,
                                     double cy, double r, double **ox, double **oy);
// Into the caller's arrays of at least 11 points; stops after the edge that
// brings the count above 9.
int Geom2d_Intersect_Polyline_Circle_Fixed(int n, const double *x, const double *y, int unused, double cx,
                                           double cy, double r, double *ox, double *oy);
// 0 outside, 1 inside, 2 on the circle (to 5 decimals).
int Geom2d_Point_Vs_Circle(double px, double py, double r, double cx, double cy);
// Regular n-gon of the circle's area, counterclockwise from the +x side.
// n below 3 writes nothing.
int Geom2d_Circle_As_Polygon(double r, double cx, double cy, int n, double *x, double *y);

// ---------------------------------------------------------------- polylines

int Geom2d_Intersect_Polyline_Line(int n, const double *x, const double *y, int closed, const double *lx,
                                   const double *ly, double **ox, double **oy);
// Into the caller's arrays of ten points.
int Geom2d_Intersect_Polyline_Line_Fixed(int n, const double *x, const double *y, int closed,
                                         const double *lx, const double *ly, double *ox, double *oy);
int Geom2d_Intersect_Polyline_Segment(int n, const double *x, const double *y, int closed, double x1,
                                      double y1, double x2, double y2, double **ox, double **oy);
int Geom2d_Intersect_Polyline_Segment_Fixed(int n, const double *x, const double *y, int closed, double x1,
                                            double y1, double x2, double y2, double *ox, double *oy);
int Geom2d_Intersect_Polylines(int na, const double *xa, const double *ya, int closed_a, int nb,
                               const double *xb, const double *yb, int closed_b, double **ox, double **oy);
int Geom2d_Count_Self_Intersections(int n, const double *x, const double *y, int closed);

// ---------------------------------------------------------------- polygons

// 0 outside, 1 inside, 2 on the boundary.
int Geom2d_Point_In_Polygon(int n, const double *x, const double *y, double px, double py);
// Length of the closed polyline a inside polygon b (the boundary counts inside).
double Geom2d_Length_Inside_Polygon(int na, const double *xa, const double *ya, int nb, const double *xb,
                                    const double *yb);
// Overlap sampled on a grid; width and height are the extents of the counted
// cell centres. 1 when the area is above 0.
int Geom2d_Polygon_Overlap(int na, const double *xa, const double *ya, int nb, const double *xb,
                           const double *yb, double *area, double *width, double *height);
double Geom2d_Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb,
                                   const double *yb);
// The part left of the directed line; 1 when the line crosses an edge.
int Geom2d_Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *lx, const double *ly,
                                int *count, double **ox, double **oy);

// ---------------------------------------------------------------- polygon editing

// Extent along the direction; 2e100 for n < 1.
double Geom2d_Width_In_Direction(int n, const double *x, const double *y, double angle);
void Geom2d_Rectangle_Corners(double w, double h, double cx, double cy, double *x, double *y);
void Geom2d_Point_Extents(int n, const double *x, const double *y, double *xmin, double *ymin, double *xmax,
                          double *ymax);
// A polygon without area (no centroid) is left as it is.
int Geom2d_Scale_About_Centroid(int n, double *x, double *y, double k);
int Geom2d_Grow_About_Centroid(int n, double *x, double *y, double a, double b);
int Geom2d_Offset_Polygon_Bisector(int n, double *x, double *y, double d);
// n > 0 closed, n < 0 open polyline of -n points; |n| of 2 to 99.
void Geom2d_Offset_Polyline(double *x, double *y, int n, double d);
void Geom2d_Make_Counterclockwise(int n, double *x, double *y);
void Geom2d_Make_Clockwise(int n, double *x, double *y);
int Geom2d_Remove_Reflex_Vertices(int n, double *x, double *y);
int Geom2d_Remove_Duplicate_Points(int n, double *x, double *y);
