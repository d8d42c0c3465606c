// Cut section of a member at a bolt line: the section with its holes and
// panel splits, its net section values in the report, and the normal, shear
// and comparison stresses at up to 50 stress points. The stress factors of
// the points of the cut section set up last are held in
// xsect_stress_point_tab until the next set-up.
#pragma once

#include <cstdio>

#include "quorextr/thinwalled/dwqbpoint.h"
#include "stahl_ec3/sections/xsectvals.h"

enum { XSECT_CUT_POINTS = 50 };

struct Xsect_Cut_Section_Rec {
    Xsect_Rec xsect;
    Xsect_Part_Block parts[3]; // web, top flange, bottom flange
    Xsect_Hole_Block holes[3];
    int mirrored;
    int n_points;
    Xsect_Stress_Point points[XSECT_CUT_POINTS];
};

// Forces at the centroid: N, M_y (N·mm), V_z, M_z, V_y, M_x.
struct Xsect_Forces_Rec {
    double N, M_y, V_z, M_z, V_y, M_x;
};

extern DWQB_Stress_Point_Rec xsect_stress_point_tab[XSECT_CUT_POINTS];

void Xsect_Init_Cut_Section(Xsect_Cut_Section_Rec *cut);
void Xsect_Init_Forces(Xsect_Forces_Rec *forces);
// Completes section and overwrites its values with the net values of the cut;
// prints them for mode > 0 (1 a run-in label, else a sub-heading). The
// completion's error code, 1 when the net values cannot be computed, else 0.
int Xsect_Print_Cut_Section_Values(const Xsect_Cut_Section_Rec *cut, Xsect_Rec *section, FILE *doc, int mode,
                                   int with_moduli);
// Without forces sets the stress points up, with forces evaluates them.
// 0 done, 1 failed.
int Xsect_Calc_Cut_Section_Stresses(Xsect_Cut_Section_Rec *cut, const Xsect_Forces_Rec *forces, FILE *doc);
