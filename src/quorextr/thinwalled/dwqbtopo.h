// Topology way of the thin-walled engine: the winged-edge structure of nodes,
// lines, cells and parts, the plate outlines with fillets, the result buffer
// with its visitor, and the section values from exact outline integrals.
#pragma once

#include <cmath>

#include "quorextr/thinwalled/dwqb.h"

// Integral over x in [x0, x1] of a line's axis by 5-point Gauss-Legendre on m
// equal sub-intervals: f(x, y, z, t_y, t_z, ds) with the axis point, the unit
// tangent and the weight times the length element.
template <class F>
void DWQB_Axis_Gauss(const DWQB_Line_Rec *l, double x0, double x1, int m, F f)
{
    static const double gx[5] = {-0.906179845938664, -0.538469310105683, 0, 0.538469310105683,
                                 0.906179845938664};
    static const double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                                 0.4786286704993665, 0.2369268850561891};
    const double h = (x1 - x0) / m;
    for (int j = 0; j < m; ++j)
        for (int k = 0; k < 5; ++k) {
            const double x = x0 + h * (j + 0.5 + gx[k] / 2);
            double y, z, dy, dz;
            DWQB_Axis_Offset_Point(x, 0, &l->axis, &y, &z);
            DWQB_Axis_Derivative(x, 0, &l->axis, &dy, &dz);
            const double speed = std::hypot(dy, dz);
            if (speed == 0) continue;
            f(x, y, z, dy / speed, dz / speed, gw[k] / 2 * h * speed);
        }
}

// Winged-edge structure of the current model (console lines on faults).
void _Winged_Edge_Structure(void);
// Traces the face on one side of `start`: flags 0x29 left, 0x16 right.
void _Winged_Edge_Outline(DWQB_Line_Rec *start, int flags);
// Counts of the last structure build and its failures.
struct DWQB_Topology_Counts_Rec {
    int nodes, lines, cells, parts;
    int crowded_nodes; // nodes with more lines than the wing table holds
};
extern DWQB_Topology_Counts_Rec dwqb_topology_counts;
enum { DWQB_WING_MAX = 100 };

// 1 when the face on the given side of a line is a closed cell.
int DWQB_Line_Side_Is_Cell(const DWQB_Line_Rec *line, int left);

// Outline segments of every line of the current model.
void _Set_Line_Outlines(void);
// One corner at node N: the outline of L1 runs into N (code 5: N is its node
// b, right face; 10: its node a, left face), that of L2 runs out of N (code 5:
// N is its node a, right face; 10: its node b, left face); either may be null.
void _Line_Outline(const DWQB_Node_Rec *N, DWQB_Line_Rec *L1, int code1, DWQB_Line_Rec *L2, int code2);
// 1 with x moved to where the ray through N at rot meets the line's face s;
// 0 (reported on the console, x kept) when no intersection is found.
[[nodiscard]] int _Calc_Line_Node_Rot_Outline(const DWQB_Node_Rec *N, const DWQB_Line_Rec *line, double *x,
                                              double rot, double s);
// 1 when the solver converged to a finite point, else 0.
[[nodiscard]] int DWQB_Intersect_Curves(double *out_xa, double *out_xb, double xa, double xb, double tol2);
void DWQB_Intersect_Residual(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);

// Result records of the topology way: one per part (group) and per line.
enum { DWQB_SUMS = 50 };
struct DWQB_Shear_Line_Entry;
struct DWQB_Result_Rec {
    int kind; // 1 line, 2 line of type 1 (left out of the outline sums), 3 group
    int child_count;
    DWQB_Line_Rec *line;          // line records
    DWQB_Result_Rec **children;   // groups: the parts (section root) or lines (part)
    DWQB_Shear_Line_Entry *entry; // line: its place in the chains; part: its first entry
    int entry_count;              // part: entries placed
    int cell_count;
    double sums[DWQB_SUMS];
    double omega_a, omega_b;
    double pole_y, pole_z; // pole to which omega_a and omega_b refer
    // shear block: distributions along x in [−1, 1] as the end values at
    // node a and node b and the deviations from the straight line between
    // them at x = −0.6, −0.2, 0.2, 0.6
    double q1[6], q2[6], qw[6]; // unit shear flows of V_y, V_z; warping shear flow
    double qT_a, qT_b;          // circulation flow of the cell equations
    double D;                   // ∫ds/t
    double R1, R2, Rw;          // ∫q1/t ds, ∫q2/t ds, ∫qω/t ds of the open flows
    double cell_warping;        // warping term of the cells the line bounds
};

// A line in the shear-line chains of its part, in walking order.
enum {
    DWQB_ENTRY_AB = 0x1,        // walked from node a to node b
    DWQB_ENTRY_BA = 0x2,        // walked from node b to node a
    DWQB_ENTRY_CUT = 0x10000,   // with 0x20000: the chain starts at a cut of a closed cell
    DWQB_ENTRY_FIRST = 0x20000, // first entry of a chain
    DWQB_ENTRY_LAST = 0x40000,  // last entry of a chain
    DWQB_ENTRY_DONE = 0x100000, // warping ordinates made continuous (_Calc_Part_Warping)
};
struct DWQB_Shear_Line_Entry {
    int flags;
    DWQB_Line_Rec *line;
};

// The result buffer of the last topology-way computation: the section root
// whose children are the parts; null before one ran.
DWQB_Result_Rec *DWQB_Result_Section(void);
// Warping sums (positions 28 to 34) of a group from its children.
void DWQB_Sum_Group_Warping(DWQB_Result_Rec *group);
// Warping values (9 doubles: shear centre, ω min/max, I_ω, I_ω,S, I_zω, I_yω,
// r_ω) from the centre-line and warping sums of a group (ω with the pole at
// the model origin); 0 when the centre-line area is 0.
[[nodiscard]] int DWQB_Calc_Warping_Values(const double *sums, double *out);
// Sums of every line record and of the parts and the section.
int DWQB_Calc_Line_Integrals(void);
// Forgets the result buffer (the model is released).
void DWQB_Clear_Result_Buffer(void);

// Visitor over the result buffer: any callback may be null; a 0 answer stops.
struct DWQB_Result_Visitor_Rec {
    int (*on_section)(DWQB_Result_Rec *section, void *user);
    int (*on_group)(DWQB_Result_Rec *group, void *user);
    int (*on_line)(DWQB_Line_Rec *line, int kind, void *user);
    int (*on_entry)(DWQB_Shear_Line_Entry *entry, void *user);
    int (*on_group_end)(DWQB_Result_Rec *group, void *user);
    int (*on_section_end)(DWQB_Result_Rec *section, void *user);
    void *user_section, *user_group, *user_line, *user_entry;
};
// 1 when every callback went on, 0 when one stopped or there is no buffer.
[[nodiscard]] int DWQB_Visit_Result_Buffer(const DWQB_Result_Visitor_Rec *visitor);
[[nodiscard]] int DWQB_Visit_Group(DWQB_Result_Rec *group, const DWQB_Result_Visitor_Rec *visitor);
// Position code of a line among the shear-line entries (numbered from 1 in
// visiting order; +1000 chain start at a free end, +2000 chain end, +10000
// closes a cell; negated from node b to a); sign −1 for that direction.
int DWQB_Line_Chain_Code(int line_id, int *sign);
struct DWQB_Entry_Probe_Rec {
    const DWQB_Line_Rec *line;
    int position;
    int sign;
    int code;
};
int DWQB_Entry_Code_Callback(DWQB_Shear_Line_Entry *entry, void *probe);
int DWQB_Count_Lines_Callback(DWQB_Shear_Line_Entry *entry, void *counter);
// Contribution of the straight edge (y1, z1)-(y2, z2) of a closed
// counter-clockwise polygon to the integral of y^a z^b over its area.
double DWQB_Edge_Moment(int a, int b, double y1, double z1, double y2, double z2);
// Adds the ten moments of an edge to sums 0-9 and widens the extents 10-13.
void DWQB_Add_Edge_Moments(double *sums, int *started, double y1, double z1, double y2, double z2);
int DWQB_Edge_Moments_Callback(double y1, double z1, double y2, double z2, double x1, double x2, void *user);
// Sums of one line: 0-9 outline integrals (A, ∫y, ∫z, ∫y², ∫yz, ∫z², ∫y³,
// ∫y²z, ∫yz², ∫z³), 10-13 outline extents, 14-15 t_min and t_max, 18-27 the
// same integrals with t ds along the axis, 45 I_T,0, 47 I_T,0 with the fillet
// allowance, 48 outer and 49 inner perimeter.
void DWQB_Calc_Line_Outline_Sums(const DWQB_Line_Rec *line, double *sums);
double DWQB_Fillet_Torsion_Allowance(const DWQB_Line_Rec *line);
// Record of Apply_Init_Line_Shear_Constants: the area and first moments of
// the edges added, and the end of the last edge to check that the next one
// joins it.
struct DWQB_Shear_Constants_Rec {
    int id;
    double param;
    double A, S_y, S_z;
    int started;
    double last_x, last_y, last_z;
};
// Walker callback (DWQB_Chord_Fct) adding A, ∫y dA and ∫z dA of an edge of a
// closed counter-clockwise outline to the record (a DWQB_Shear_Constants_Rec);
// an edge that does not start where the last one ended is reported on the
// console.
int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double x1, double x2,
                                    void *rec);
// Centre-line integrals with t ds from x = −1 to x: A, ∫y, ∫z, ∫y², ∫yz, ∫z²;
// 1, or 0 for a null argument.
[[nodiscard]] int DWQB_Axis_Integrals(const DWQB_Line_Rec *line, double x, double out[6]);
// Sums of a group from its children (recursively): outline sums and extents
// of the lines not of kind 2, centre-line and torsion sums of all.
void DWQB_Sum_Group_Values(DWQB_Result_Rec *group);
// Plastic modulus of the outline regions of the last topology-way computation
// about the axis through (y_ref, z_ref) at the angle (neutral axis parallel to
// it) and the neutral axis's offset across the axis; 0 without outlines.
[[nodiscard]] int DWQB_Outline_Plastic_About(double angle, double y_ref, double z_ref, double *W, double *c);
// The first 14 basic values (A .. I_η) from positions 0 to 5 of a sums block.
int DWQB_Outline_Basic_Values(const double *sums, double *out);
// Basic values (positions 0-25 of the outline-values layout) from a 16-double
// sums block: A, ∫y, ∫z, ∫y², ∫yz, ∫z², ∫y³, ∫y²z, ∫yz², ∫z³, extents, t range.
int DWQB_Basic_Values_From_Sums(const double *sums, double *out);

// Outline values of a group or of the whole section (38 doubles): 0 A,
// 1-2 centroid, 3-4 first moments, 5-7 second moments about the origin, 8-10
// about the centroid, 11 alpha, 12-13 principal moments, 14-15 asymmetry
// integrals, 16-19 extents relative to the centroid, 20-21 t_min/t_max, 22-25
// moduli, 26-33 further extents (30-33 principal), 34-37 principal moduli.
enum { DWQB_OUTLINE_VALUES = 38, DWQB_WARPING_VALUES = 9 };
struct DWQB_Outline_Values_Rec {
    double v[DWQB_OUTLINE_VALUES];
};
// Warping values of a group: 0-1 shear centre, 2-3 omega min/max, 4 I_w, 5
// I_w,S, 6 I_zw, 7 I_yw, 8 r_w.
struct DWQB_Warping_Values_Rec {
    double v[DWQB_WARPING_VALUES];
};
// The engine's value table of the whole section: null until the topology way
// has run on the current model.
extern DWQB_Outline_Values_Rec *dwqb_value_table;

// Summary of the section values for the profile outline builders.
struct DWQB_Section_Summary_Rec {
    int line_count, node_count;
    double warping[DWQB_WARPING_VALUES]; // layout of DWQB_Warping_Values_Rec
    double A, y_s, z_s, I_y, I_z, I_yz, alpha, I_xi, I_eta;
    double width, height;               // y_max − y_min, z_max − z_min
    double i_y, i_z, i_p;               // radii of gyration √|I/A|, 0 when |A| ≤ 0.001
    double e_y_min, e_y_max, e_y;       // |y_min − y_s|, |y_max − y_s| and the smaller
    double e_z_min, e_z_max, e_z;       // the same across z
    double e_xi_min, e_xi_max, e_xi;    // the same in the principal system
    double e_eta_min, e_eta_max, e_eta; //
    double y_pl, z_pl, W_pl_y, W_pl_z;  // plastic values
    double I_T, I_omega, I_omega_S;     // torsion and warping constants
};
// Fills the summary from the last topology-way computation: 1; 0 for a null
// out or when the topology way has not run on the current model.
[[nodiscard]] int DWQB_Section_Summary(DWQB_Section_Summary_Rec *out);

// Makes the warping ordinates of a part's lines (their result records)
// continuous along its shear-line chains: each line is shifted so that it
// starts at the ordinate its start node reached; a line that closes a cell
// is matched at the end of its walk only.
void _Calc_Part_Warping(DWQB_Result_Rec *part);

// Cell buffer of the topology way: the cells of one part (face and side
// flags), the matrix F of their compatibility equations and three columns of
// right-hand sides, in one block with room for `capacity` cells.
struct DWQB_Cell_Entry_Rec {
    DWQB_Line_Rec *face; // start line of the face
    int flags;           // flags word of the side the cell was met on
};
struct DWQB_Cell_Buffer_Rec {
    int n, capacity;
    void *block;
    DWQB_Cell_Entry_Rec *table; // n entries, then F (n·n) and r1, r2, r3 (n each)
    double *F, *r1, *r2, *r3;
};
const DWQB_Cell_Buffer_Rec *DWQB_Cell_Buffer(void);
// Appends a cell (its face and the side's flags word) to the buffer: 1, or 0
// when the buffer cannot grow. The caller sets the count to 0 before the
// first cell of a part (DWQB_Clear_Cell_Buffer).
[[nodiscard]] int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line_Rec *face, int flags);
void DWQB_Clear_Cell_Buffer(void);
struct DWQB_Cell_Visitor_Rec {
    int (*begin)(DWQB_Line_Rec *face, int flags, void *user);
    int (*on_line)(DWQB_Result_Rec *line, DWQB_Line_Rec *face, int flags, void *user);
    int (*end)(DWQB_Line_Rec *face, int flags, void *user);
    void *user;
};
// Visits one cell: begin, every line of the list on the face's side, end.
// Both visitors give 1 when every callback went on, else 0.
[[nodiscard]] int DWQB_Visit_Cell(DWQB_Result_Rec **lines, int count, DWQB_Line_Rec *face, int flags,
                                  const DWQB_Cell_Visitor_Rec *visitor);
// Visits every cell of a part, once per face.
[[nodiscard]] int DWQB_Visit_Part_Cells(DWQB_Result_Rec *part, const DWQB_Cell_Visitor_Rec *visitor);
// Line callbacks (on_line of the result-buffer visitor) of the cell
// equations: assemble the line into F and the right-hand sides, apply the
// solution to its flows; the warping pair does the same for the warping flow.
int DWQB_Add_Line_To_Cell_Equations(DWQB_Line_Rec *line, int kind, void *user);
int DWQB_Apply_Cell_Solution(DWQB_Line_Rec *line, int kind, void *user);
int DWQB_Add_Line_To_Warping_Cell_Equations(DWQB_Line_Rec *line, int kind, void *user);
int DWQB_Apply_Warping_Cell_Solution(DWQB_Line_Rec *line, int kind, void *user);
// The cell equations of a part in their order of use: register its cells,
// assemble, solve (three right-hand sides, or the warping one) and apply.
// Answers the number of cells.
int DWQB_Part_Cell_Equations(DWQB_Result_Rec *part, int warping);

// Kind of a line's result record: 2 for a line of type 1 in the topology way,
// 0 without a record.
int DWQB_Line_Result_Kind(const DWQB_Line_Rec *line);

// The section values of the topology way from the outline sums and the
// flows of the result buffer (step 7.6 of the driver).
void DWQB_Map_Section_Values(void);
// Steps 7.1 to 7.8 of the driver: the section values by the topology way.
[[nodiscard]] int DWQB_Topology_Way(void);

// Widens the frame's extents by the outline points of every line of a group
// (recursively; lines of kind 2 left out).
void DWQB_Walk_Group_Outline(const DWQB_Result_Rec *group, DWQB_Extent_Frame_Rec *frame);
// Outline values from a 16-double sums block, with a group also the extents
// along and in the principal system and the principal moduli (26 to 37).
int DWQB_Outline_Principal_Values(DWQB_Outline_Values_Rec *out, const double *sums,
                                  const DWQB_Result_Rec *group);
