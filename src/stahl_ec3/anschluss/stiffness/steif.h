// Stiffness side of the component method of a moment joint (EN 1993-1-8
// 6.3): the stiffness coefficients k_i of the basic components of a side
// (Table 6.11), the effective and equivalent stiffness of an end plate with
// several tension rows (6.3.3.1), the lever arm z of a side by its
// connection type (6.2.7, Figure 6.15) and the rotational stiffness S_j of a
// side (6.3.1). Every routine computes and prints in one pass and is silent
// without a stream; level 0 prints result lines only, 1 the short form, 2
// and more the long form. Lengths mm, forces N, moments N·mm.
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Joint_Geom_Rec;
struct Joint_Result_Rec;
struct Joint_Result_Side_Rec;

// The marker of an infinitely stiff (or not computed) component.
constexpr double JOINT_STIFF_INFINITE = 1e20;

// Set by the moment-joint verification while it runs its resistance
// iterations: the lever arm of an end plate with several tension rows is
// then approximated.
extern int joint_approx_lever_arm;

// k_i of basic component `component` for side `side` and bolt row `row`
// (41 and 51: the outer part of a four-bolt row of components 4 and 5): in
// mm, 1e20 infinite or not computed, 0 for an inactive row, -1 after an error.
double Joint_Calc_Stiffness_Coefficient(const Joint_Geom_Rec *geom, int side, int row, int component,
                                        const Joint_Result_Side_Rec *block, FILE *stream, int level);
// z_eq = sum k_eff,r h_r² / sum k_eff,r h_r; -1 when it cannot be
// determined, 0 for a side without end plate.
double Joint_Calc_Equivalent_Lever_Arm(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block, FILE *stream, int level);
// k_eq = sum k_eff,r h_r / z_eq; 0 for a side without end plate or when it
// cannot be determined.
double Joint_Calc_Equivalent_Stiffness(const Joint_Geom_Rec *geom, int side,
                                       const Joint_Result_Side_Rec *block, FILE *stream, int level);
// The lever arm z of the side (0 without a block or for a cover-plate
// splice); z_minus_ec gets z - e_c (centroid to the centre of tension) and
// e_c the centroid's distance from the centre of compression, when given.
double Joint_Calc_Lever_Arm(const Joint_Geom_Rec *geom, int side, const Joint_Result_Side_Rec *block,
                            double *z_minus_ec, double *e_c, FILE *stream, int level);
// S_j,ini, S_j and phi_j,Ed of side `side` for the load case of `result`,
// stored in its side block: 0 done (also when not applicable), 1 after an
// error (nothing stored). `unused` is not read.
[[nodiscard]] int Joint_Calc_Rotational_Stiffness(const Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                                  double unused, FILE *stream, int level);
