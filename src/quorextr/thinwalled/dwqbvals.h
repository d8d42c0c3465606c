// Section values of the thin-walled model: the global record the callers read
// after DWQB_Compute_Section_Values, the engine state that goes with it, the
// plain way on the plate centre lines (area, second moments, principal and
// plastic axes, cells, unit shear flows, torsion constant, shear centre,
// warping), the plate chains and the driver that picks the plain or the
// topology way.
#pragma once

#include "quorextr/thinwalled/dwqb.h"

// 49 doubles in this order; lengths in the unit of the node coordinates.
struct DWQB_Section_Values_Rec {
    double A;                          // 0 area
    double y_s, z_s;                   // 1, 2 centroid
    double S_y0, S_z0;                 // 3, 4 first moments A·y_s, A·z_s
    double I_y0, I_z0, I_yz0;          // 5-7 second moments about the origin
    double I_T;                        // 8 torsion constant
    double I_y, I_z, I_yz;             // 9-11 about the centroid
    double I_p;                        // 12 I_xi + I_eta
    double alpha;                      // 13 principal angle, -pi/4 .. pi/4
    double I_xi, I_eta;                // 14, 15 principal moments
    double W_xi_max, W_xi_min;         // 16, 17
    double W_eta_max, W_eta_min;       // 18, 19
    double r_eta, r_xi;                // 20, 21 asymmetry integrals
    double y_M, z_M;                   // 22, 23 shear centre
    double i_p2;                       // 24 (I_xi + I_eta) / A
    double r_omega;                    // 25
    double I_zomega, I_yomega;         // 26, 27 sectorial products (pole in the centroid)
    double I_omega_S;                  // 28 warping constant, pole in the centroid
    double I_omega;                    // 29 warping constant, pole in the shear centre
    double y_pl, z_pl;                 // 30, 31 equal-area axes
    double kappa_y, kappa_z;           // 32, 33 shear deformation factors
    double W_pl_y, W_pl_z;             // 34, 35 plastic moduli
    double omega_min, omega_max;       // 36, 37
    double qT_min, qT_max;             // 38, 39
    double q_min, q_max;               // 40, 41
    double tau_min, tau_max;           // 42, 43
    double y_min, y_max, z_min, z_max; // 44-47 extent
    double t_max;                      // 48
};
static_assert(sizeof(DWQB_Section_Values_Rec) == 49 * sizeof(double));

extern DWQB_Section_Values_Rec dwqb_section_values;

// Option bits of dwqb_compact_table.options.
enum {
    DWQB_OPT_EXACT_STRIP = 0x1,
    DWQB_OPT_GIVEN_BASIC = 0x2,
    DWQB_OPT_GIVEN_IT = 0x4,
    DWQB_OPT_GIVEN_IW = 0x8,
    DWQB_OPT_GIVEN_PLASTIC = 0x10,
    DWQB_OPT_GIVEN_SHEAR_CENTRE = 0x20,
    DWQB_OPT_TOPOLOGY = 0x1000,
};

// Engine state beside the record.
struct DWQB_Engine_State_Rec {
    int cell_count;                // closed cells of the last computation; -1 tree incomplete, -2 no memory
    int options;                   // working copy of the option flags
    int exact_strip;               // exact-strip switch
    int topology;                  // topology switch
    DWQB_Section_Values_Rec saved; // values standing before the computation
    // working values of the plain way
    double A, y_s, z_s;
    double I_y, I_z, I_yz; // centre-line second moments about the centroid
    double I_omega;        // working warping constant
};
extern DWQB_Engine_State_Rec dwqb_engine;

// The engine's two switches, 0 at start. The profile library sets them when it
// is opened (and the cross-section import sets the first), through the setters:
// prof_library_ready allows the topology way, prof_library_engine_switch turns
// on the exact-strip integrals. Read here and by the section checks above.
extern int prof_library_ready;
extern int prof_library_engine_switch;
void DWQB_Set_Library_Ready(void);
void DWQB_Set_Exact_Strip_Switch(void);

void DWQB_Clear_Section_Values(void);
// 1 when the topology way is allowed: the library is ready or option 0x1000.
int DWQB_Topology_Switch_Allowed(void);

[[nodiscard]] int DWQB_Compute_Section_Values(void);
[[nodiscard]] int _Init_Result_Buffer(void);
// Cells, area, second moments, shear flows, torsion and warping on the centre
// lines (steps 6.1 to 6.5); the topology way takes its thin-walled values from
// here too. 0 or the status that stopped it.
[[nodiscard]] int DWQB_Centre_Line_Values(int topology);
// Step 6 of the driver: the plain way on the centre lines (model checked).
[[nodiscard]] int DWQB_Plain_Way(void);

// Plain way.
void DWQB_Calc_Area_Centroid(void);
void DWQB_Calc_Second_Moments(void);
void DWQB_Strip_Second_Moments(double y_a, double y_b, double z_a, double z_b, double t, double *J_zz,
                               double *J_yy, double *J_yz);
int DWQB_Regularise_Inertia(double *I_y, double *I_z, double *I_yz, double *k);
void DWQB_Calc_Plastic_Axes(double A, double y_s, double z_s);

struct DWQB_Cell_Edge_Rec {
    DWQB_Node_Rec *from, *to;
    DWQB_Line_Rec *line;
    DWQB_Cell_Edge_Rec *prev, *next;
};
enum { DWQB_TREE_MAX_LINKS = 50, DWQB_MAX_CELLS = 99 };
struct DWQB_Tree_Node_Rec {
    DWQB_Node_Rec *node;
    DWQB_Tree_Node_Rec *parents[DWQB_TREE_MAX_LINKS];
    DWQB_Tree_Node_Rec *children[DWQB_TREE_MAX_LINKS];
    int parent_count, child_count;
    int open_count;
    DWQB_Line_Rec *tree_line; // line by which the node was first reached
};

// 1 when every node is reached from the first one, else 0.
[[nodiscard]] int DWQB_Calc_Connectivity(void);
[[nodiscard]] int DWQB_Find_Cells(void);
void DWQB_Calc_Shear_Flows(void);
void DWQB_Calc_Warping(void);
// Shear deformation factors, shear centre and extreme flows from the unit
// shear flows standing in the lines.
void DWQB_Shear_Flow_Results(void);
// Warping constants, products and the ordinates about the shear centre from
// the line ordinates about the centroid; with parts (a part index for every
// line in list order) each part keeps its own mean ordinate.
void DWQB_Warping_From_Ordinates(const int *part_of_line, int part_count);
void DWQB_Calc_Warping_Shear_Flows(void);
void DWQB_Free_Cells(void);

// Iterator over the lines of the current cell (mode -1: plain way).
void DWQB_Set_Current_Cell(DWQB_Cell_Edge_Rec *edges, int mode);
DWQB_Line_Rec *DWQB_Next_Cell_Line(int *sign);
void DWQB_Gauss_Solve(double *matrix, double *r1, double *r2, double *r3, int n, int kind);
void DWQB_Gauss_Solve_One(double *matrix, double *rhs, int n);

// Plate chains (mode 0 plain way, 1 topology way; side: how the fillet
// fractions of the two faces combine).
int DWQB_Calc_Plate_Chains(int mode, int side);
DWQB_Line_Rec *DWQB_Next_Aligned_Line(const DWQB_Node_Rec *node, const DWQB_Node_Rec *a,
                                      const DWQB_Node_Rec *b, const DWQB_Line_Rec *skip);
