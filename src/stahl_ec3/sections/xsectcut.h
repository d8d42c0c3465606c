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

extern DWQB_Stress_Point_Rec xsect_stress_point_tab[XSECT_CUT_POINTS];

void Xsect_Init_Cut_Section(Xsect_Cut_Section_Rec *cut);
// Completes section and overwrites its values with the net values of the cut;
// prints them for mode > 0 (1 a run-in label, else a sub-heading). The
// completion's error code, 1 when the net values cannot be computed, else 0.
[[nodiscard]] int Xsect_Print_Cut_Section_Values(const Xsect_Cut_Section_Rec *cut, Xsect_Rec *section,
                                                 FILE *doc, int mode, int with_moduli);
// Without forces sets the stress points up, with forces (Xsect_Forces_Rec,
// xsect.h) evaluates them; torsion and warping take no part.
// 0 done, 1 failed.
[[nodiscard]] int Xsect_Calc_Cut_Section_Stresses(Xsect_Cut_Section_Rec *cut, const Xsect_Forces_Rec *forces,
                                                  FILE *doc);
