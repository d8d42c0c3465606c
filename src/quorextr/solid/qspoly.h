// Area properties of a simple closed polygon from its vertex sums: centroid,
// area, perimeter, first, second and product moments about the origin of the
// given coordinates, and an equivalent rectangle with the principal angle.
//
// A polygon is n vertices (x[i], y[i]), closed from the last back to the
// first. The moments keep the sign of the orientation (positive when the
// vertices run counter-clockwise with x right and y up); only the area and the
// equivalent rectangle are the same for both orientations. n < 1 gives 0 for
// the sums and not-a-number for the centroid and the rectangle.
#pragma once

struct Qsect_Point_Pair {
    double x, y;
};

[[nodiscard]] int Qsect_Polygon_Centroid(int n, const double *x, const double *y, double *x_c, double *y_c);
Qsect_Point_Pair Qsect_Polygon_Centroid_Pair(int n, const double *x, const double *y);
double Qsect_Polygon_Area(int n, const double *x, const double *y);
double Qsect_Polygon_Perimeter(int n, const double *x, const double *y);
double Qsect_Polygon_Moment_Y(int n, const double *x, const double *y);  // ∫ y dA
double Qsect_Polygon_Moment_X(int n, const double *x, const double *y);  // ∫ x dA
double Qsect_Polygon_Moment_YY(int n, const double *x, const double *y); // ∫ y² dA
double Qsect_Polygon_Moment_XX(int n, const double *x, const double *y); // ∫ x² dA
double Qsect_Polygon_Moment_XY(int n, const double *x, const double *y); // ∫ x·y dA
// Moves the polygon so that its centroid lies in the origin (the arrays stay
// moved), then writes the sides of the rectangle of the same area whose ratio
// of second moments is that of the polygon about its principal axes (width
// along x, height along y for a polygon that is a rectangle) and the principal
// angle in radians (|angle| <= pi/4). A polygon whose two moments are equal
// and whose product moment is 0 (a square, a regular polygon) has angle 0.
[[nodiscard]] int Qsect_Polygon_Equivalent_Rectangle(int n, double *x, double *y, double *width,
                                                     double *height, double *angle);
