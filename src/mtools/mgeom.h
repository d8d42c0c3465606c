// Plane geometry of the tools library: turning, scaling and moving point
// arrays, projections onto a line, direction angles and bisectors.
// Angles in radians unless a name says degrees; y points up.
#pragma once

// Moves the points to the origin (ox, oy), turns them by minus the angle and
// scales them, in place. n < 1 changes nothing.
void Geom2d_Transform_Points(double *x, double *y, int n, double ox, double oy, double angle, double scale);
// Undoes Geom2d_Transform_Points with the same arguments (scale 0: unchanged).
void Geom2d_Transform_Points_Inverse(double *x, double *y, int n, double ox, double oy, double angle,
                                     double scale);
// Geom2d_Transform_Points, then integer copies rounded half away from zero.
void Geom2d_Transform_Points_To_Int(double *x, double *y, int n, double ox, double oy, double angle,
                                    double scale, int *ix, int *iy);
// x2 = x, y2 = h - y, then brought to counterclockwise order.
void Geom2d_Mirror_Polygon_Y(int n, const double *x, const double *y, double h, double *x2, double *y2);
// Orthogonal projection of the points onto the line through P1 and P2, in place.
void Geom2d_Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2, double y2);
// Direction angle of P1 -> P2 in (-pi/2, 3pi/2).
double Geom2d_Get_Line_Angle(double x1, double y1, double x2, double y2);
// Direction angle of P1 -> P2 in [0, 2pi).
double Geom2d_Get_Line_Angle_Full(double x1, double y1, double x2, double y2);
// Angle between the directions P1 -> P2 and P3 -> P4 in [0, pi]; 0 when a
// line has no length.
double Geom2d_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4);
double Geom2d_Bisector_Deg(double a, double b);
double Geom2d_Bisector_Rad(double a, double b);
// Adds 2pi while the angle is negative to 4 decimals.
double Geom2d_Normalize_Angle_Rad(double a);
// 2b - a.
double Util_Reflect_Value(double a, double b);
