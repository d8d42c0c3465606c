// Shear, torsion and warping flows of the topology way, per part of the
// section, from the result buffer: the open-section flows carried along the
// shear-line chains of a part, closed by the cell equations, their
// resultants, and the warping integrals that give the shear centre and the
// warping constant. Distributions along a line are stored in its result
// record as the end values at node a and node b and the deviations from the
// straight line between them at x = −0.6, −0.2, 0.2, 0.6.
#pragma once

#include "quorextr/thinwalled/dwqbtopo.h"

// Value at local x of a distribution stored as above (the Lagrange polynomial
// of degree 5 through x = −1, −0.6, −0.2, 0.2, 0.6, 1).
double DWQB_Flow_Value(const double q[6], double x);

// User record of the shear passes: basic values B1 of the section and B2 of
// the current part from their centre lines (second moments about the
// section's centroid; its own centroid, principal angle and principal
// moments beside them), then the
// accumulators ∫q_1·t̂_y, ∫q_2·t̂_y, ∫q_1·t̂_z, ∫q_2·t̂_z, ∫q_1²/t, ∫q_1·q_2/t,
// ∫q_2²/t ds and the torque ∫q_T·(y·t̂_z − z·t̂_y) ds, and the cell count.
struct DWQB_Shear_User_Rec {
    DWQB_Outline_Values_Rec B1, B2;
    double part_y_s, part_z_s, part_alpha, part_I_xi, part_I_eta;
    double acc[8];
    int cells;
};

// User record of the warping flows: the pole, I_ω, the accumulators
// ∫q_ω·(y·t̂_z − z·t̂_y), ∫q_ω·t̂_y, ∫q_ω·t̂_z, ∫q_ω²/t ds, the section's extremes
// of ω_M (two doubles) and the part's, and whether each pair is set.
struct DWQB_Warping_User_Rec {
    double pole_y, pole_z;
    double y_M, z_M; // shear centre for the extremes of ω_M
    double I_omega;
    double acc[4];
    double *section_extremes;
    double part_min, part_max;
    int section_set, part_set;
};

// on_entry: ω increment and open-section flows of a line along its chain.
int DWQB_Line_Open_Shear_Flows(DWQB_Shear_Line_Entry *entry, void *user);
// The flows of unit shear forces of a part: coefficients, cells, resultants.
void DWQB_Part_Shear_Flows(DWQB_Result_Rec *group, DWQB_Shear_User_Rec *user);
int DWQB_Part_Shear_Flows_Callback(DWQB_Result_Rec *group, void *user);
// on_entry: the first sectorial moment carried along the chain.
int DWQB_Line_Warping_Flow(DWQB_Shear_Line_Entry *entry, void *user);
// on_group_end: warping flows of a part scaled by −1/I_ω, cells, resultants.
int DWQB_Part_Warping_Flows(DWQB_Result_Rec *group, void *user);

// on_group callback of the warping shift and its worker: the group's warping
// integrals from its lines, and the constant that gives its ordinates a zero
// mean about the pole held in user[4], user[5] into user[1] (the shift record
// of DWQB_Shift_Line_Warping, whose new pole user[2], user[3] stays 0).
int DWQB_Group_Values_Callback(DWQB_Result_Rec *group, void *user);
void DWQB_Part_Values(DWQB_Result_Rec *group, double *shift);

// Group callbacks of the basic values: the section's into B1, a part's into
// B2 with its second moments about the section's centroid.
int DWQB_Group_Basic_Values_Callback(DWQB_Result_Rec *group, void *user);
int DWQB_Part_Basic_Values_Callback(DWQB_Result_Rec *group, void *user);

// The passes of the topology way in the driver's order; each answers 1.
// After them the result records hold the flows and ordinates, the sums the
// warping integrals (28 to 34), the resultants (35 to 44), the cell part of
// the torsion constant (46) and the extremes of ω_M (16, 17).
int DWQB_Outline_Part_Values(void);
int DWQB_Outline_Warping(void);
// ∫(ω_P − mean)² over the centre lines of a group's sums, ω_P the ordinate
// about the pole (y_P, z_P); 0 for no area.
double DWQB_Warping_Square_About(const double *sums, double y_P, double z_P);
// The point through which the unit shear flows of a group (a part, or the
// section root with its parts) carry their resultants; 0 when the two
// resultants are parallel.
[[nodiscard]] int DWQB_Flow_Shear_Centre(const DWQB_Result_Rec *group, double *y_M, double *z_M);
int DWQB_Outline_Shear_Centre(void);

// Results of the passes for the section values.
struct DWQB_Flow_Results_Rec {
    int cells;
    double I_T;                          // J₀ + J_c
    double warping[DWQB_WARPING_VALUES]; // layout of DWQB_Warping_Values_Rec
    double kappa_y, kappa_z;             // A·∫q_y²/t ds, A·∫q_z²/t ds
};
const DWQB_Flow_Results_Rec *DWQB_Flow_Results(void);

// 1 while the flows of the result buffer belong to the current section
// values (the topology way ran on a section of one part whose values are
// all computed, none given): the values at points of the lines are then
// read from the result records.
int DWQB_Flows_In_Use(void);
void DWQB_Clear_Flow_Results(void);
// Unit warping ordinate at local x of a line, pole at the model origin, from
// its result record: the ordinate at node a plus the swept double area, less
// the circulation of the cells the line bounds times ∫ds/t.
double DWQB_Flow_Warping_At(const DWQB_Line_Rec *line, double x);
