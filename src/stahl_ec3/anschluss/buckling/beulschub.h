// The elastic shear-panel check of a joint's web panels: the panel as an
// ideal shear field bounded by four edge members, its node forces, the
// normal forces of the edge members, the shear flows and the stresses of
// the web, and the weld around a column web plate.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// 1 while a panel check (shear field or plate buckling) of a joint side
// runs, else 0; the lever arm and the rotational stiffness read it.
extern int joint_panel_check_active;

// Verifies the web panels of one side for one load case as ideal shear
// fields: the largest shear stress of the web, the largest normal stress of
// the edge members and the weld around a column web plate. Raises
// u_shear_panel of the side block and folds it into u_side and the case's
// u_case. Returns 1 when the column panel is not bounded by stiffeners, the
// weld check fails or a utilisation cannot be computed, else 0.
[[nodiscard]] int Joint_Check_Shear_Panel(Joint_Rec *joint, int side, Joint_Result_Rec *result, FILE *stream,
                                          int level);

// Folds a panel utilisation into the side and the case: a value that marks
// a failure (no number, or below -0.001) sets both to -1 or to itself and
// gives 1; otherwise the larger values stay.
[[nodiscard]] int Joint_Fold_Panel_Utilisation(double u, Joint_Result_Side_Rec *side,
                                               Joint_Result_Rec *result);

// The web panels of a side that the panel checks look at.
struct Joint_Panels_Rec {
    bool corner_1;       // frame corner of variant 1
    bool D0;             // a beam end plate or a full-depth rib bounds the beam web at the haunch
    bool beam_panel;     // the beam web panel is verified
    bool unbounded_beam; // asked for, but nothing bounds the beam web panel
    bool has_column;     // the joint has a column (not a beam splice)
    bool bounded;        // transverse stiffeners over the whole web and no diagonal ones
};
Joint_Panels_Rec Joint_Find_Panels(const Joint_Rec *joint, int side, const Joint_Result_Side_Rec *block);
// The side as the calculation model of the case sees it (the side record
// itself before the model is set up).
const Joint_Side_Rec &Joint_Model_Side(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block);
// The start of a panel check: the flag set, with a stream the paragraph
// ended and the numbered heading.
void Joint_Begin_Panel_Check(FILE *stream, int level, const char *heading);
