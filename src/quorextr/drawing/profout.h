// Closed outlines of a section: closed loops around the whole material, each
// outer loop with the holes (closed cells) inside it and the area they
// enclose. Built from a profile line model (the plate outlines of the
// thin-walled engine joined at the nodes, centred on the section's centroid),
// point by point through the building interface, or as a circle. The set is
// one program-wide state; every build replaces it.
//
// Arc sampling modes of a build from a model: 0 coarse, 1 fine, 2 arcs kept
// as edges with rises. A point's rise is that of the edge to the next point,
// positive to the left; loops run counter-clockwise with positive area.
#pragma once

#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profmod.h"

struct Prof_Outline_Loop_Rec {
    int count;   // edges (points less one)
    double area; // positive for a counter-clockwise loop, arcs included
    Prof_Outline_Point_Rec *first;
    Prof_Outline_Loop_Rec *next_hole; // next hole of an outer outline
};

struct Prof_Outline_Rec {
    int holes;
    double area; // the outer loop's area plus the (negative) areas of its holes
    Prof_Outline_Loop_Rec *loop;
    Prof_Outline_Rec *next;
};

// From a line model: the number of outer outlines (0 for a null model or
// when no chain was built). A build that cannot allocate one of its points
// fails as a whole: it leaves the empty set and answers 0, the circle too.
[[nodiscard]] int Prof_Outline_Build_From_Model(Prof_Model_Rec *model, int mode);
// The chains along the plate faces; the number of chain slots used, 0 on failure.
[[nodiscard]] int Prof_Outline_Chains_From_Model(Prof_Model_Rec *model, int mode);
// Joins the chains at the nodes into loops; the number of outer outlines.
[[nodiscard]] int Prof_Outline_Link_Chains(Prof_Model_Rec *model, int mode);

// Building interface: Begin, then per loop Next_Loop, Add_Point ..., Close_Loop,
// and finally Finish. Arc mode below 2 replaces arc edges by points at Close_Loop.
// Begin: 1 done, 0 for a negative count or when no memory is left. Finish: the
// number of outer outlines, 0 when a point was lost.
[[nodiscard]] int Prof_Outline_Begin(int loop_count, int arc_mode);
int Prof_Outline_Next_Loop(void);
// Null when no loop is open.
Prof_Outline_Point_Rec *Prof_Outline_Add_Point(double y, double z, double rise);
// Orientation +1 makes the loop counter-clockwise, −1 clockwise, 0 keeps it.
void Prof_Outline_Close_Loop(int orientation);
[[nodiscard]] int Prof_Outline_Finish(void);
// One circular outline of the diameter: 24 points, 60 in mode 1, two half
// circles in mode 2.
void Prof_Outline_Circle(double diameter, int mode);

int Prof_Outline_Count(void);
double Prof_Outline_Total_Area(void);
// Bounds and Get_Point: 1 done, 0 (nothing written) when there is no such
// outline, loop or point.
[[nodiscard]] int Prof_Outline_Bounds(double *y_min, double *y_max, double *z_min, double *z_max);
int Prof_Outline_Hole_Count(int a);
// Loop n of outer outline a: 0 the outer loop, 1 ... holes its holes.
int Prof_Outline_Loop_Size(int a, int n);
[[nodiscard]] int Prof_Outline_Get_Point(int a, int n, int k, double *y, double *z, double *rise);
void Prof_Outline_Release(void);

// Area of a closed point list (last point repeating the first) with the
// circular arcs of its rises.
double Prof_Outline_Loop_Area(const Prof_Outline_Point_Rec *first);
