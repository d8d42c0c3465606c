// Plastic limit state on the outline (PLO): a thin-walled section verified
// plastically under all eight internal forces on a solid model of its true
// plate outlines. The shear forces and torsion moments are distributed onto
// the plate lines; the shear utilisation t of a line reduces its yield
// strength to f_y,d·√(1 − t²); the normal forces are pushed to the ultimate
// strain state of that reduced section. The load factor λ is the one at which
// the normal-force capacity, reduced by the shear stresses scaled with λ,
// equals λ. The report of the results with the limit stresses on the
// triangulated outline belongs here too.
#pragma once

#include <cstdio>

#include "quorextr/checkmodel/sclassrec.h"
#include "quorextr/plastic/tsg.h"
#include "quorextr/solid/solidstate.h"
#include "quorextr/thinwalled/dwqbtri.h"

// Section block.
struct PLO_Params_Rec {
    int options;      // 0x1 no warping, 0x2 one-step shear estimate, 0x4 warping always; 0x1000000 valid
    double alpha;     // principal axes to the model axes (rad)
    double y_s, z_s;  // centroid
    double y_M, z_M;  // shear centre
    double tolerance; // relative tolerance of the load factor
    double L;         // length of the warping criterion
    double spare;
};

// Strength block: f_y (not read), f_y,d and E in kN/cm², ultimate strain
// (‰, ≤ 0 means 150), hardening ratio, solid option value, target utilisation.
struct PLO_Strength_Rec {
    double f_y, f_yd, E, eps_u, hardening, solid_option, eta_t;
};

enum {
    PLO_LIMIT_STATE = 0x1000001,
    PLO_RAN = 0x10,
    PLO_NO_NORMAL = 0x1000,
    PLO_NO_SHEAR = 0x2000,
    PLO_NO_WARPING = 0x10000,
    PLO_ONE_STEP = 0x20000,
};

struct PLO_Line_Result_Rec {
    int id, type; // type 1 is a weld
    TSG_Line_Item_Rec item;
    double weight;
};

struct PLO_Line_Results_Rec {
    PLO_Line_Result_Rec *items;
    int count, capacity;
};

// Forces in kN, kNcm and kNcm²; 1 on success. The slot is in/out: an object
// in it is reused and handed back filled; on failure it is freed.
[[nodiscard]] int PLO_Calc(const Sclass_Forces_Rec *forces, const PLO_Strength_Rec *strengths,
                           const PLO_Params_Rec *params, PLO_Result_Rec *result, PLO_Line_Results_Rec **slot);
void PLO_Free_Line_Results(PLO_Line_Results_Rec *object);
PLO_Line_Result_Rec *PLO_Find_Line_Result(PLO_Line_Results_Rec *object, int line_id);

// The solid model of the current thin-walled section for (f_y,d, E, ε_u,
// hardening ratio, option value) with the line laws set for the shear level
// of the TSG result, or the plain model when strengths or result are null.
Solid_Section_Rec *Get_DWQB_PLO_TSG_Querschnitt(const double *strengths, const TSG_Result_Rec *tsg,
                                                double shear_level);
// The ultimate strain plane at one shear level: 1 found (status 0x1000001;
// 0x1001001 without normal forces), 0 when no model or no finite load factor.
[[nodiscard]] int PLO_Solve_At_Shear_Level(const Sclass_Forces_Rec *forces, const double *strengths,
                                           const Solid_Solver_Control_Rec *control, double shear_level,
                                           int with_warping, const TSG_Result_Rec *tsg, double eta_t,
                                           Solid_Ultimate_Result_Rec *result, int search_flags, int *status);

int PLO_Match_Node_Line_Idx(const DWQB_Outline_Node_Rec *node, int key);
int PLO_Match_Node_Line_Nr(const DWQB_Outline_Node_Rec *node, int key);

// Limit strain (‰) and stresses (σ, τ, σ_v in kN/cm²) at a mesh node: 1
// done, 0 (all 0) for a null argument or a point the model cannot evaluate;
// the extremes give 1 when every node was evaluated.
[[nodiscard]] int PLO_Eval_Node(const DWQB_Outline_Node_Rec *node, const Solid_Section_Rec *model,
                                const Solid_Group_Rec *group, const PLO_Result_Rec *result,
                                PLO_Line_Results_Rec *lines, double *strain, double stresses[3]);
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Outline_Node_Rec *node,
                                                                  const PLO_Result_Rec *result,
                                                                  PLO_Line_Results_Rec *lines, double *strain,
                                                                  double stresses[3]);
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(
    const DWQB_Outline_Triangulation_Rec *t, const PLO_Result_Rec *result, PLO_Line_Results_Rec *lines,
    double *min_strain, double *max_strain, double min[3], double max[3]);
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(
    const DWQB_Outline_Triangulation_Rec *t, int line_number, const PLO_Result_Rec *result,
    PLO_Line_Results_Rec *lines, double *min_strain, double *max_strain, double min[3], double max[3]);
[[nodiscard]] int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_IDX_PLO_Result_MinMax(
    const DWQB_Outline_Triangulation_Rec *t, int line_position, const PLO_Result_Rec *result,
    PLO_Line_Results_Rec *lines, double *min_strain, double *max_strain, double min[3], double max[3]);

// Defaults of the PLO setup: option word (bits 0-19 kept), tolerance,
// ultimate strain, hardening ratio, target utilisation.
struct PLO_Defaults_Rec {
    int options;
    double tolerance, eps_u, hardening, eta_t;
};

// PLO_Calc with the section block from the work record's method slot (option
// word, tolerance in the third float of the parameter block) and the current
// section values.
[[nodiscard]] int PLO_Calc_For_Check(const Sclass_Forces_Rec *forces, const PLO_Strength_Rec *strengths,
                                     const Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                     const void *ignored, PLO_Result_Rec *result,
                                     PLO_Line_Results_Rec **slot);
// 1 when PLO applies to the section: library ready and an imported section, a
// library profile or a parametrised section other than flat and round bars.
int PLO_Applies(const Sclass_Section_Rec *section, const Sclass_Check_Work_Rec *work, const char *name);
// Fills the method slot for PLO: 4, or 2 when PLO cannot be set up.
[[nodiscard]] int PLO_Setup(const PLO_Defaults_Rec *defaults, const Sclass_Section_Rec *section,
                            Sclass_Check_Work_Rec *work, const char *name);

// Prints the results on a trace stream; 0 when the stream or the result is null.
[[nodiscard]] int PLO_Print_Results(FILE *stream, int ignored, const char *prefix,
                                    const Sclass_Forces_Rec *forces, const PLO_Result_Rec *result,
                                    PLO_Line_Results_Rec *lines);
