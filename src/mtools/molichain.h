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

// A chain of dimension lines through n points in their order along one
// straight line (P0 to P1, P1 to P2, ...), each length shown as
// Plot_Draw_Dimension shows it, every text on the left of the chain's
// direction; pairs closer than 0.01 get no dimension. The texts of the chain
// are laid out together, so that no two of them overlap or touch:
// - a text stands in the middle of its interval when it fits between the
//   interval's ends; of two neighbours inside that come closer than h/2, the
//   text of the shorter interval moves out;
// - a text too wide for its interval moves outside it, beside one of its
//   arrows, its near edge h/2 beyond the end of the dimension line (which
//   runs on by h past the point): the chain's outer end first for the first
//   and the last interval, else the end toward the longer neighbour. Such a
//   place is taken only where the text keeps h/2 from every text placed and
//   h/4 from every point of the chain;
// - a text with neither place free stands over the middle of its interval,
//   moved beside the line by 2.8 times 2h, or by 4.0 times 2h where that row
//   is taken (the stagger rows of the single dimension).
// A text's width is 2h a character, a raised tenths digit 1.5h from 0.84·n·h
// beyond the text's centre on its reading side (n characters). The result is
// the largest stagger result (0, 2.0 for the near row, 3.2 for the far one).
double Plot_Draw_Dimension_Chain_Points(int n, const double *x, const double *y, double h);
