// Check model of a member cross section: the section as the cross-section
// library's section description (dimensions in cm), its material as a key of
// the shared steel-grade tables, and the thin-walled model built from it for
// the section checks.
#pragma once

#include "quorextr/checkmodel/dwqbsect.h"
#include "stahl_ec3/sections/xsect.h"

// The one description in which the check model of a member section is built.
extern Qsect_Rec xsect_check_qsect;
// Key numbers of the user steel grades that stand for a user-defined material
// (EC3 grade list and shared steel list); negative until made.
extern int xsect_user_grade_key_ec3;
extern int xsect_user_grade_key_shared;

// Key of the material in the shared steel-grade tables; -1 when it has none
// (aluminium, a grade without library code).
int Xsect_Get_Grade_Key(const Matl_Rec *matl);
// Builds the thin-walled check model of the section. mode 2 and 3 describe a
// flat bar as a thin closed plate of height h or of height t; any other mode as
// the solid rectangle. Null when the section cannot be described or built
// (type 0, imported sections, an unknown profile).
Qsect_Rec *Xsect_Build_Check_Model(const Xsect_Rec *rec, int mode);
// Stresses of the check model under the forces (Xsect_Forces_Rec, xsect.h):
// largest and smallest normal stress, largest shear stress (N/mm²)
// and the largest comparison stress (kN/cm², as the model gives it); every
// output may be null. 1 when no model could
// be built, else 0.
[[nodiscard]] int Xsect_Calc_Point_Stresses(const Xsect_Rec *rec, const Xsect_Forces_Rec &forces,
                                            double *sigma_max, double *sigma_min, double *tau_max,
                                            double *out4);
