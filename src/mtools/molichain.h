// Dimension chains: a row of points brought onto one line, sorted along it,
// and a dimension line between each pair of neighbours, drawn into the
// current graphics window.
#pragma once

struct Ptrarr_Rec;

// A point of a chain; the point-list chains free every record they are given.
struct Plot_Chain_Point_Rec {
    double x, y;
};

// 1 when a new point record was appended, 0 when no memory was left.
[[nodiscard]] int Plot_Chain_Add_Point(Ptrarr_Rec *points, double x, double y);
// The unit name selects the length texts: "cm" (units u), "mm" (tenths of the
// drawing unit), anything else or null metres. Both point-list chains take the
// records: they free them and leave the array empty. The result is the
// largest stagger result of the dimension lines drawn.
double Plot_Draw_Dimension_Chain_Along(Ptrarr_Rec *points, const char *unit, double ref_x, double ref_y,
                                       double angle, double h, double u, int placement);
// kind 0: horizontal at y = position, x descending; 1: vertical at x =
// position, y descending; 2 and 3: the same ascending. Another kind draws
// nothing and keeps the points.
double Plot_Draw_Dimension_Chain_Axis(Ptrarr_Rec *points, const char *unit, int kind, double position,
                                      double h, double u, int placement);
// The points projected onto the reference line and measured in metres in the
// direction from its first to its second point.
void Plot_Draw_Dimension_Chain_Projected(int n, const double *x, const double *y, double x1, double y1,
                                         double x2, double y2, double h);
