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

// The two halves of Xsect_Print_Cut_Section_Values, for a cut section whose
// values are found once and printed for each use. The calculation completes
// section and overwrites its values with the net ones, silently; gross_y_s
// (may be null) receives y_s of the completed gross section. It returns the
// completion's error code, XSECT_CUT_VALUES_FAILED when the net values cannot
// be computed, else 0.
enum { XSECT_CUT_VALUES_FAILED = -1 };
[[nodiscard]] int Xsect_Calc_Cut_Section_Values(const Xsect_Cut_Section_Rec *cut, Xsect_Rec *section,
                                                double *gross_y_s);
// Prints what that calculation gave (`code` its return): the net values of
// section for mode > 0, the note that they cannot be found for
// XSECT_CUT_VALUES_FAILED, nothing for a completion error.
void Xsect_Print_Cut_Section_Result(const Xsect_Rec *section, double gross_y_s, int code, FILE *doc, int mode,
                                    int with_moduli);

// Without forces sets the stress points up, with forces (Xsect_Forces_Rec,
// xsect.h) evaluates them; torsion and warping take no part. The stress
// factors are those of xsect_stress_point_tab. 0 done, 1 failed.
[[nodiscard]] int Xsect_Calc_Cut_Section_Stresses(Xsect_Cut_Section_Rec *cut, const Xsect_Forces_Rec *forces,
                                                  FILE *doc);

// The same two steps with the caller's table of stress factors (at least
// XSECT_CUT_POINTS entries): the set-up writes the factors of the cut's
// points into `factors`; the evaluation reads them and writes the stresses
// of the first n of `points`, so that one set-up serves any number of
// force sets. 0 done, 1 failed.
[[nodiscard]] int Xsect_Setup_Cut_Section_Points(Xsect_Cut_Section_Rec *cut, DWQB_Stress_Point_Rec *factors,
                                                 FILE *doc);
// Both set-ups from one computation of the cut, for a section that is already
// completed (a copy of the cut's gross section): its values are overwritten
// with the net ones and the factors of the cut's points written into
// `factors`. *values_code (may be null) as Xsect_Calc_Cut_Section_Values
// gives it: XSECT_CUT_VALUES_FAILED when the net values cannot be computed,
// else 0. 0 done, 1 when the values or the factors cannot be found.
[[nodiscard]] int Xsect_Setup_Cut_Section(Xsect_Cut_Section_Rec *cut, Xsect_Rec *section,
                                          DWQB_Stress_Point_Rec *factors, int *values_code);
[[nodiscard]] int Xsect_Eval_Stress_Points(const DWQB_Stress_Point_Rec *factors, int n,
                                           Xsect_Stress_Point *points, const Xsect_Forces_Rec *forces);
