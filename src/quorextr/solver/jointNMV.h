// N-M-V interaction of a joint as a linear program: how far the actions on a
// joint (a constant part plus λ times a variable part) can grow before its
// fastener rows give out. The rows lie at positions z on one axis: tension
// rows (bolt rows carrying tension and shear), compression rows (contact
// points) and groups of adjacent rows with a joint resistance. Also the
// elastic neutral axis of a joint, its M/N interaction polygon and plain-text
// dumps of a solution. Units are whatever the caller uses consistently.
#pragma once

#include <cstdio>

// Row flags (JointNMV_Row_Rec::flags) and group flags.
constexpr int JOINTNMV_ROW_EXCLUDED = 0x1;
constexpr int JOINTNMV_ROW_NO_SHEAR_WITHOUT_TENSION = 0x1000; // out of tension: no shear either

// Joint and result flags.
constexpr int JOINTNMV_NO_NM = 0x100;                // no N/M part (solver)
constexpr int JOINTNMV_NO_V = 0x200;                 // no V part (solver)
constexpr int JOINTNMV_NO_INTERACTION = 0x1000;      // no tension-shear interaction rows (solver)
constexpr int JOINTNMV_LINEARISE = 0x2000;           // tension forces linear towards z0 (caller)
constexpr int JOINTNMV_LINEARISE_STIFFNESS = 0x4000; // ... weighted with K_ini (caller)
constexpr int JOINTNMV_NEUTRAL_AXIS = 0x8000;        // rows limited by a neutral axis (caller)
constexpr int JOINTNMV_NEUTRAL_AXIS_AUTO = 0x10000;  // ... placed elastically (caller)
constexpr int JOINTNMV_DN_NEGLIGIBLE = 0x10000000;   // (solver)
constexpr int JOINTNMV_DM_NEGLIGIBLE = 0x20000000;   // (solver)
constexpr int JOINTNMV_DV_NEGLIGIBLE = 0x40000000;   // always with JOINTNMV_NO_V (solver)

// State bits of the result's row arrays.
constexpr int JOINTNMV_STATE_INACTIVE = 0x1; // out of tension / inactive / out of shear
constexpr int JOINTNMV_STATE_NO_SHEAR = 0x1000;

// Result status.
constexpr int JOINTNMV_STATUS_OK = 0;         // solved, or nothing to solve
constexpr int JOINTNMV_STATUS_NO_MEMORY = 1;  // work buffer, model or the solver's own
constexpr int JOINTNMV_STATUS_ARGUMENTS = 2;  // null records, counts that differ, bad numbers
constexpr int JOINTNMV_STATUS_MODEL = 3;      // building the model failed, or another answer
constexpr int JOINTNMV_STATUS_NUMERIC = 4;    // numerical failure or accuracy error
constexpr int JOINTNMV_STATUS_INFEASIBLE = 5; // the constant actions alone cannot be carried
constexpr int JOINTNMV_STATUS_UNBOUNDED = 6;
constexpr int JOINTNMV_STATUS_DEGENERATE = 7;
constexpr int JOINTNMV_STATUS_NOT_CARRIED = 8; // actions that no active row can carry (U = 1e10)

struct JointNMV_Row_Rec {
    double resistance;       // F_t,R or F_c,R; <= 0 makes the row inactive
    double shear_resistance; // F_v,R (tension rows); <= 0: no shear
    double z;
    double k_ini; // initial stiffness
    int flags;
};

struct JointNMV_Group_Rec {
    double resistance; // <= 0 switches the group and all its rows off
    int first;         // row indices within the tension or compression rows
    int last;
    int flags;
};

// Allocated in one block, the arrays behind the head.
struct JointNMV_Rec {
    int flags;
    int n_tension, n_compression, n_tension_groups, n_compression_groups;
    JointNMV_Row_Rec *tension;
    JointNMV_Row_Rec *compression;
    JointNMV_Group_Rec *tension_groups;
    JointNMV_Group_Rec *compression_groups;
    double dN, dM, dV; // variable actions, scaled by λ
    double N0, M0, V0; // constant actions
    double k_t;        // tension interaction factor
    double k_v;        // shear interaction factor
    double tolerance;
    int reference_row; // tension row where the linearisation starts
    double z0;         // position towards which it runs
    int direction;     // tension rows above (+1) or below (-1) the given axis
    double axis_z;     // position of the given neutral axis
};

// Allocated in one block, the arrays behind the head.
struct JointNMV_Result_Rec {
    int flags;
    int status;
    int n_tension, n_compression, n_tension_groups, n_compression_groups;
    int n_active_tension, n_active_compression, n_active_shear;
    int n_active_tension_groups, n_active_compression_groups, n_active_interaction;
    double *F_t;   // per tension row
    double *F_c;   // per compression row
    double *V_row; // shear per tension row
    double *U_t;   // F_t / F_t,R
    double *U_c;
    double *U_v;    // V / F_v,R
    double *U_tg;   // per tension group
    double *U_cg;   // per compression group
    double *U_NMV;  // k_v V/F_v,R + k_t F_t/F_t,R per tension row
    int *state_t;   // per tension row: 0x1 out of tension, 0x1000 no shear
    int *state_c;   // per compression row: 0x1 inactive
    int *state_v;   // per tension row in shear: 0x1 inactive
    int *state_tg;  // per tension group: 0x1 inactive
    int *state_cg;  // per compression group: 0x1 inactive
    int *state_nmv; // per tension row: 0x1 out of tension or out of shear
    int direction;  // of the neutral axis used
    double axis_z;
    double N, M, V;    // internal forces of the row forces at the limit
    double dN, dM, dV; // as the caller set them
    double N0, M0, V0;
    double V_zug, V_max, V_min; // shear resistances under tension
    double res_N, res_M, res_V; // equilibrium residuals
    double sum_F_t, sum_F_c;
    double z_t, z_c; // lever positions of the two sums
    double z;        // lever arm z_t - z_c
    double U;        // 1/λ, 1e10 when λ = 0
    double lambda;
};

JointNMV_Rec *jointNMV_New_Joint(int n_tension, int n_compression, int n_tension_groups,
                                 int n_compression_groups);
void jointNMV_Reset(JointNMV_Rec *joint);
JointNMV_Rec *jointNMV_Clear_Actions(JointNMV_Rec *joint);
JointNMV_Rec *jointNMV_Free_Joint(JointNMV_Rec *joint);
JointNMV_Result_Rec *jointNMV_New_Result(int n_tension, int n_compression, int n_tension_groups,
                                         int n_compression_groups);
void jointNMV_Reset_Result(JointNMV_Result_Rec *result);
JointNMV_Result_Rec *jointNMV_Free_Result(JointNMV_Result_Rec *result);

// Largest λ with the row forces in equilibrium with N0 + λ dN, M0 + λ dM,
// V0 + λ dV and each within its resistance. 1 when the result holds a
// solution or there is nothing to solve, 0 on failure (result->status).
[[nodiscard]] int jointNMV_Solve_LP(JointNMV_Rec *joint, JointNMV_Result_Rec *result);

// ---------------------------------------------------------------------------
// Elastic neutral axis: row forces proportional to K_ini·(z - h).

// flags: 0x1 the best axis still leaves rows on the wrong side, 0x2 other
// positions with as few wrong rows remained. Outputs may be null. 1, or 0 for
// a null joint.
[[nodiscard]] int jointNMV_Neutral_Axis_Elastic(const JointNMV_Rec *joint, double eps, double *z,
                                                int *direction, int *flags);
// One trial position c of that search.
int jointNMV_Try_Neutral_Axis(const JointNMV_Rec *joint, double eps, double c, double *best_z,
                              int *best_direction, int *fewest_wrong, int *competitors);
// 0 on the axis, +direction above and -direction below it; reversed for
// kind 2 (compression rows).
int jointNMV_Row_Side(double z, int kind, double axis_z, double direction);
// Over the rows on their working side of axis h: ΣK(z-h)², ΣK(z-h)·z, and
// -ΣK(z-h)/h; 1, or 0 (sums 0) for a null joint.
[[nodiscard]] int jointNMV_Elastic_Sums(const JointNMV_Rec *joint, double h, int direction, double *sum_kzz,
                                        double *sum_kz_z, double *value);

// ---------------------------------------------------------------------------
// M/N interaction polygon.

constexpr int JOINTNMV_POINT_EDGE_NEXT_FINAL = 0x1;
constexpr int JOINTNMV_POINT_EDGE_PREV_FINAL = 0x2;
constexpr int JOINTNMV_POINT_FREE = 0x1000;

struct JointNMV_MN_Point_Rec {
    double N, M, V_zug;
    int flags;
    int index, prev, next; // used points form a ring, so do the free ones
};

struct JointNMV_Point_List_Rec {
    JointNMV_MN_Point_Rec *points;
    int first;      // first used point, -1 when none
    int first_free; // -1 when none
    int n_used;
    int n_free;
    int capacity;
};

// Allocated in one block: the points follow the head as (N, M, Vzug) triples
// in ring order.
struct JointNMV_MN_Limits_Rec {
    int n_points;
    double *points; // 3·n_points values
    double max_N, min_N, max_M, min_M, max_V_zug, min_V_zug;
};

JointNMV_MN_Limits_Rec *jointNMV_Calc_MN_Limits(JointNMV_Rec *joint, JointNMV_Result_Rec *result, int mode,
                                                double tolerance);
JointNMV_MN_Limits_Rec *jointNMV_MN_Limits(JointNMV_Rec *joint, JointNMV_Result_Rec *result,
                                           double tolerance);
JointNMV_MN_Limits_Rec *jointNMV_MN_Limits_Axes(JointNMV_Rec *joint, JointNMV_Result_Rec *result,
                                                double tolerance);
JointNMV_MN_Limits_Rec *jointNMV_Free_MN_Limits(JointNMV_MN_Limits_Rec *limits);

// Links a free record into the used ring before the point at position (a
// negative position on an empty ring) with the result's N, M, Vzug. Both give
// 1 when done, 0 for a null argument, a position that is not used or no memory.
[[nodiscard]] int jointNMV_Point_List_Insert(JointNMV_Point_List_Rec *list, const JointNMV_Result_Rec *result,
                                             int position);
[[nodiscard]] int jointNMV_Point_List_Remove(JointNMV_Point_List_Rec *list, int index);

// ---------------------------------------------------------------------------
// Plain-text dumps (no document markup) and the limiting rows of a solution.

void jointNMV_Print_Result(FILE *stream, const char *title, const JointNMV_Rec *joint,
                           const JointNMV_Result_Rec *result);
void jointNMV_Print_MN_Limits(FILE *stream, const char *title, const JointNMV_MN_Limits_Rec *limits,
                              int first_number);
void jointNMV_Print_MN_Limit_Constraints(FILE *stream, const char *title,
                                         const JointNMV_MN_Limits_Rec *limits, JointNMV_Rec *joint,
                                         JointNMV_Result_Rec *result, int first_number);
// 1 with the text in the buffer, 0 without a buffer.
[[nodiscard]] int jointNMV_Get_Active_Constraints(const JointNMV_Rec *joint,
                                                  const JointNMV_Result_Rec *result, int first_number,
                                                  char *buffer, int length, double tolerance);
int jointNMV_Active_Constraints_Text(const JointNMV_Rec *joint, const JointNMV_Result_Rec *result,
                                     int first_number, char *buffer, int length, double tolerance);
