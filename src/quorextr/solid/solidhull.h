// Convex hull of the strain limits of a solid section's points along the
// first calculation axis, and the limit-state planes read off it.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"

struct Solid_Strain_Domain_Rec;

struct Solid_Hull_Point_Rec {
    double u;
    double value;
    const Solid_Node_Rec *node;
};

struct Solid_Hull_Rec {
    double angle;
    double curvature[3]; // at strain-domain parameter 0, 16 and 33
    int capacity;
    int n_lower, n_upper;
    int i_lower_max, i_diag_lower, i_diag_upper, i_upper_max;
    Solid_Hull_Point_Rec *lower;
    Solid_Hull_Point_Rec *upper;
    double *lower_slopes; // n_lower + 1 values
    double *upper_slopes;
};

// Collects points while a hull is built.
struct Solid_Hull_Builder_Rec {
    Solid_Hull_Rec *hull;
    double lower_limit, upper_limit; // limits of the current line
    int cls;
};

[[nodiscard]] int Convex_Hull(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Hull_Update(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Hull_Rebuild(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Hull_Limit_Plane(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d,
                                         Solid_Strain_Plane_Rec *out);
[[nodiscard]] int Solid_Hull_Add_Point(Solid_Hull_Builder_Rec *b, double u, double v, int upper);
[[nodiscard]] int Solid_Hull_Add_Node(Solid_Hull_Builder_Rec *b, const Solid_Node_Rec *n);
[[nodiscard]] int Solid_Hull_Add_Line_Group(Solid_Hull_Builder_Rec *b, const Solid_Group_Rec *g);
void Solid_Free_Hull(Solid_Hull_Rec *h);
