// Plastic values of the thin-walled section about four axes (y, z and the
// two principal axes), and the solid model of the section that the plastic
// limit method works on: every plate becomes a polygon of its true outline
// (fillets included) with a bilinear line law.
#pragma once

#include "quorextr/thinwalled/dwqb.h"

struct Solid_Section_Rec;
struct Solid_Group_Rec;
struct Solid_Bilinear_Law_Rec;
struct Solid_Options_Rec;
struct DWQB_Shear_Line_Entry;
struct DWQB_Result_Rec;

// 0, 1 reference point (the centroid); 2 axis angle; 3 plastic section
// modulus about the axis (−1 while not computed); 4, 5 a point of the plastic
// neutral axis (on the vertical through the reference point, on the
// horizontal when the axis is nearer to vertical); 6 direction of the neutral
// axis relative to the axis; 7, 8 force × 1e6 / σ_u and moment × 1e8 / σ_u
// integrated at the found plane with the warping field on; 9, 10 curvature
// and scale of the found plane (the last two only from the solver way).
struct DWQB_Plastic_Block_Rec {
    double v[11];
};
// Blocks 0-3 for the axes 0, π/2, α, α + π/2 (α the principal angle), blocks
// 4-7 the same again.
struct DWQB_Plastic_Values_Rec {
    DWQB_Plastic_Block_Rec block[8];
};

// 1 when the values were computed; 0 for a null out, when the topology way
// is not allowed (out all zero, index 3 of every block −1) or when the model
// has no outlines to integrate.
[[nodiscard]] int DWQB_Calc_Plastic_Values(DWQB_Plastic_Values_Rec *out);

// Fills the two blocks of one axis through (y_ref, z_ref) at angle, mode 0
// (neutral axis kept parallel to the axis) into b0 and mode 1 (moment about
// the axis only) into b1, with the solid section's limit stress sigma_u; the
// section's calculation axes, analysis option and material factors are left
// as they were. Returns 0.
int DWQB_Plastic_Block_Pair(Solid_Section_Rec *model, DWQB_Plastic_Block_Rec *b0, DWQB_Plastic_Block_Rec *b1,
                            double sigma_u, double y_ref, double z_ref, double angle);
// One plastic limit about the axis through (y_ref, z_ref) at angle: the strain
// plane of zero N and moment sigma_u·W at the material limit strains. factors
// are the global material factors to restore (null: switched off). 1 when the
// solver found the plane (block filled), else 0 (block as given).
[[nodiscard]] int DWQB_Plastic_Limit(Solid_Section_Rec *model, DWQB_Plastic_Block_Rec *block,
                                     const Solid_Options_Rec *option, double sigma_u, double y_ref,
                                     double z_ref, double angle, const double *factors, int mode);

// Solid model of the current section built from the result buffer of the
// topology way: one material "DWQB" with the law and one polygon group per
// line (ids = line ids; a line of type 1 gets an empty group), node
// coordinates × 0.01. Each group carries the linear field that stands in for
// the unit warping ordinate (pole in (pole_y, pole_z)) as its initial-strain
// plane, free of N, M_y and M_z over the section and scaled so that its
// square integrates to the centre lines' warping constant. Null on failure
// (nothing is left allocated).
Solid_Section_Rec *DWQB_Build_Solid_Model(const Solid_Bilinear_Law_Rec *law, double pole_y, double pole_z);

// The solid model of the limit method for the material key (f_y,d and E in
// kN/cm², ε_u in ‰ (≤ 0: 150), hardening ratio, analysis value), kept until
// the key changes or the model is released or computed again; null for a
// null or non-finite key, without the topology way, or when the build
// failed (also earlier for the same key).
Solid_Section_Rec *DWQB_Get_PLO_Solid_Model(const double key[5]);
// Sets the analysis option's value of a solid model, with its bit 0x1 set
// when the value is positive and cleared otherwise.
void DWQB_Set_Solid_Analysis_Value(Solid_Section_Rec *model, double value);
// The limit method's solid model last built; null when none is valid.
Solid_Section_Rec *DWQB_Cached_PLO_Solid_Model(void);
// The group of a line in a solid model; null for a null model.
Solid_Group_Rec *DWQB_Find_Solid_Group(Solid_Section_Rec *model, int line_id);

// Visitor callbacks of the build (user: the build state) and the walker
// callback that adds an outline point; 0 stops (an allocation failed).
[[nodiscard]] int DWQB_Solid_Begin(DWQB_Result_Rec *section, void *user);
[[nodiscard]] int DWQB_Solid_Add_Line(DWQB_Shear_Line_Entry *entry, void *user);
[[nodiscard]] int DWQB_Solid_Finish(DWQB_Result_Rec *section, void *user);
[[nodiscard]] int DWQB_Solid_Add_Point(double y1, double z1, double y2, double z2, double x1, double x2,
                                       void *user);
