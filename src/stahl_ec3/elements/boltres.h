// Design resistances of one fastener of a bolted plate connection
// (EN 1993-1-8 Table 3.4 and 3.9, 3.10): shear, bearing, pins at
// serviceability, tension, punching, slip, block tearing, elongation length.
//
// The connection functions take (conn, out, detail[, plate]), store their
// result in the record, print their formula lines for detail >= 1 and return
// 1 when the resistance is below -0.001 (or cannot be computed), else 0.
// Forces in N. A partial factor below 0.001 gives a resistance of 0.
#pragma once

#include <cstdio>
#include <vector>

#include "output/nachweis.h"
#include "stahl_ec3/elements/boltconn.h"

// The M12 rule for holes with up to 2 mm clearance (EN 1993-1-8 3.6.1(5)): 1 when it applies, to
// a bolt of size M12 (of user dimensions, a d nearest to 12 mm of the table's: M14 too) whose
// hole's clearance lies above the normal 1 mm and at most 2 mm (Bolt_Hole_Within); the factor
// on the shear resistance (0.85 for 4.8, 5.8, 6.8, 8.8, 10.9, else 1.0) goes to `factor` (may be
// null). Where it applies, the bearing resistance must not be below the shear resistance.
int Bolt_Get_Clearance_Factor(const Bolt_Rec *bolt, double *factor);
// The rule's heading, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm" ("M14-…" for a
// bolt of 14 mm and more).
const char *Bolt_Clearance_Rule_Title(const Bolt_Rec *bolt);

// The hole kind by which the slip factor k_s (EN 1993-1-8 Table 3.6) and the deduction of holes in
// compression (EN 1993-1-1 6.2.4(3)) take a hole: its kind, except that a normal hole (kind 0)
// that the M12 rule holds is the oversized hole (1) it is by EN 1090-2 Table 11 (the normal
// clearance of M12 and M14 is 1 mm): 3.6.1(5) admits the 2 mm clearance for shear and bearing
// only. So kinds 0 and 1 of the same 2 mm hole compute alike.
int Bolt_Get_Hole_Kind_For_Slip_And_Deduction(const Bolt_Rec *bolt);

// The M12 rule's condition on the bolt group (EN 1993-1-8 3.6.1(5)) for one plate the bolts bear
// on: the group's resistance from bearing at least its resistance from shear, the shear with the
// rule's factor (the resistance the connection has with the 2 mm holes), each as the module
// computes its group's resistance. Resistances in N.
struct Bolt_Clearance_Group_Rec {
    const char *plate;  // the plate as the report names it, e.g. "Anschlussblech"
    const char *b_name; // the group's bearing resistance as the report names it, e.g. "N╬\\Rd,2╬r"
    double b_rd;
    const char *v_name; // the group's shear resistance, e.g. "N╬\\Rd,1╬r"
    double v_rd;
    const char *format = "%.2lf kN"; // both values, in kN
};
// Judges the condition into one outcome of the list, its line from doc_message_prefix:
// "<title>:  Lochleibung der Schraubengruppe (<plate>) <b_name> = … kN ‗ Abscheren der
// Schraubengruppe <v_name> = … kN  ê  2 mm Lochspiel zulässig (EN 1993-1-8 3.6.1(5))" without a
// mark where it holds (equal holds); where the bearing is below the shear or a value is no
// number, "… < … ê 2 mm Lochspiel nicht zulässig (…)" with the red mark, filed in the sink as an
// input error with both values in kN and the line's words. Returns whether it holds.
bool Bolt_Judge_Clearance_Group(const Bolt_Rec *bolt, const Bolt_Clearance_Group_Rec &group,
                                Nachweis_Outcome_List *list);
// The rule not kept in words, for the line of a result that names why a case is not verified.
const char *Bolt_Clearance_Group_Failed_Text();

[[nodiscard]] int Bolt_Calc_Shear(Bolt_Conn_Rec *conn, FILE *out, int detail);
// plate 2 for plate 2, any other value for plate 1.
[[nodiscard]] int Bolt_Calc_Bearing(Bolt_Conn_Rec *conn, FILE *out, int detail, int plate);
[[nodiscard]] int Pin_Calc_Bearing_Ser(Bolt_Conn_Rec *conn, FILE *out, int detail, int plate);
[[nodiscard]] int Pin_Calc_Bearing_Stress(Bolt_Conn_Rec *conn, FILE *out, int detail, int plate);

// F_t,Rd of one bolt or rivet; gamma 1.0 gives the characteristic value.
double Bolt_Calc_Tension_Resistance(const Bolt_Rec *bolt, int fracture, double gamma, double gamma_m7,
                                    FILE *out, int detail);
[[nodiscard]] int Bolt_Calc_Tension(Bolt_Conn_Rec *conn, FILE *out, int detail);
[[nodiscard]] int Bolt_Calc_Punching(Bolt_Conn_Rec *conn, FILE *out, int detail);
[[nodiscard]] int Bolt_Calc_Slip(Bolt_Conn_Rec *conn, FILE *out, int detail);

// V_eff,Rd of block tearing (EN 1993-1-8 3.10.2) with A_nt = t l_nt, A_nv = t l_nv.
double Bolt_Calc_Block_Tearing(int centric, double t, double l_nt, double l_nv, double f_y, double f_u,
                               double gamma_m0, double gamma_m2, FILE *out, int detail);
// Prints the formula line of one block tearing resistance v (N), as
// Bolt_Calc_Block_Tearing does (nothing below detail 1 or without a stream).
void Bolt_Print_Block_Tearing(int centric, double v, double f_y, double f_u, FILE *out, int detail);

// The blocks a bolt group can tear out of a plate pulled along its bolt lines
// (EN 1993-1-8 3.10.2, Figure 3.8). The tension plane runs across the lines,
// the shear planes along the outer ones.
enum Bolt_Block_Kind {
    BOLT_BLOCK_CENTRAL,     // tension between the outer lines, a shear plane along each
    BOLT_BLOCK_EDGE_STRIPS, // tension from each outer line to its edge, a shear plane along each
    BOLT_BLOCK_FIRST_EDGE,  // tension from the first edge to the far outer line, one shear plane
    BOLT_BLOCK_SECOND_EDGE  // the same from the second edge
};

// The bolt group and the plate of a block tearing check. Lengths in mm,
// strengths in N/mm².
struct Bolt_Block_Geom_Rec {
    std::vector<double> pitch;            // spacings of the bolt lines across the force (lines - 1 of them)
    double e_first = 0.0, e_second = 0.0; // outer lines to the plate's edges (free edges only)
    bool free_edges = false;              // the plate ends at free edges beside the group
    double d_t = 0.0;                     // hole width in the tension plane
    double l_v = 0.0;                     // net length of one shear plane along an outer line
    double t = 0.0, f_y = 0.0, f_u = 0.0, gamma_M0 = 0.0, gamma_M2 = 0.0;
};

struct Bolt_Block_Rec {
    Bolt_Block_Kind kind;
    double l_nt;     // net length of the tension plane
    double l_nv;     // net length of all shear planes together
    int planes;      // shear planes (1 or 2)
    int centric;     // 1: eq. 3.9, 0: eq. 3.10
    bool lengths_ok; // every piece of the tension plane and the shear plane is longer than 0
    double l_short;  // the shortest of those pieces
    double V_eff;    // V_eff,Rd in N; 0 when a length is not
    int lines_freed; // bolt lines whose bolts the torn-out part carries
    int lines;       // bolt lines of the group
    double N_Rd;     // the group's force that tears the block: V_eff · lines / lines_freed (N)
};

// Every block the group can tear out, in the order of Bolt_Block_Kind, and the
// index of the governing one (-1 when the group forms none: fewer than two
// lines in a plate without free edges). The central block and the edge strips
// need two lines or more; the blocks to one edge need free edges.
//
// A block carries the forces of the bolts it frees, the bolts bearing on the
// torn-out part (EN 1993-1-8 3.10.2 applied to that part), with equal forces
// in all n lines of the group. The central block has every line on or inside
// its boundary: the whole force N. Each edge strip holds one outer line, so
// the two strips carry 2/n of N (the whole N for two lines). A block to one
// edge runs across every line to the far outer one: it frees all n lines and
// carries N. Its utilisation is share · N / V_eff,Rd = N / N_Rd, and the
// governing block is the one with the largest: the smallest N_Rd, not the
// smallest V_eff,Rd.
//
// The equation follows the loading of the group (3.10.2 (2) and (3)), not the
// block: a group symmetric about the middle of the plate (equal edge
// distances, pitches that read the same from either edge; a plate without free
// edges counts as symmetric) is loaded concentrically and every block takes
// eq. 3.9, the one-sided blocks included; a group off the middle is loaded
// eccentrically and every block takes eq. 3.10 with half the tension.
//
// A piece of the tension plane (edge to hole, hole to hole) or the shear plane
// of 0 mm or less means a hole cuts into an edge or into the next hole: that
// block has no resistance (V_eff = 0, N_Rd = 0, lengths_ok false) and
// governs, so that the check fails. A value that is not a number governs as
// well.
int Bolt_Calc_Block_Patterns(const Bolt_Block_Geom_Rec &g, std::vector<Bolt_Block_Rec> *blocks);

// A block that frees fewer than all lines prints the share of the force it
// carries: "Der Block trägt die Schrauben von 2 der 5 Schraubenreihen in
// Kraftrichtung: N_Ed,Block = 2/5·N_Ed" (sym "N" here), without a line end
// so that the caller can add the value. Returns false, printing nothing, for
// a block that carries the whole force.
bool Bolt_Print_Block_Share(FILE *out, const Bolt_Block_Rec &b, const char *sym);

// Prints the reason of a block without resistance (lengths_ok false) as a red
// line; nothing for a sound block.
void Bolt_Print_Block_Length_Error(FILE *out, const Bolt_Block_Rec &b);

// A bolt or injection bolt in an oversized hole with a clearance above the
// normal one (and not under the M12 rule) has no shear resistance; the shear's
// line of that rule, as the bolt's shear writes it from detail 1 on.
bool Bolt_Oversized_Has_No_Shear(const Bolt_Rec *bolt);
// The rule in words, for a line that names why a check fails.
const char *Bolt_Oversized_No_Shear_Text();
void Bolt_Print_Oversized_No_Shear(FILE *out);
// A bolt's oversized hole with a clearance above the normal one (and not under
// the M12 rule) takes 0.8 of the bearing resistance of a normal hole
// (EN 1993-1-8 Table 3.4 note 3); the rule's line without a value, for a
// report level whose bearing lines print the reduced value alone.
bool Bolt_Oversized_Bearing_Reduced(const Bolt_Rec *bolt);
void Bolt_Print_Oversized_Bearing_Reduction(FILE *out);

// A hole slotted along the bolt's force (bearing hole kind 3 or 5) with no
// share of bearing admitted along it (below 0.1 %) has no bearing resistance.
bool Bolt_Slot_Has_No_Bearing(int bearing_kind, double slot_bearing_percent);
// The rule in words, for a line that names why a check fails.
const char *Bolt_Slot_No_Bearing_Text();
// The bearing's line of that rule, as the bolt's bearing writes it from
// detail 1 on: the words and "(F_b,Rd = 0)".
void Bolt_Print_Slot_No_Bearing(FILE *out);

// The line of beta_Lf of a joint of length l_j longer than 15 d (EN 1993-1-8
// 3.8), as the bolt resistances write it from detail 2 on; nothing for a joint
// that is not long.
void Bolt_Print_Long_Joint_Factor(double l_j, double d, FILE *out);
// Elongation length L_b of a bolt for the clamped thickness t_total (mm).
double Bolt_Calc_Elongation_Length(const Bolt_Rec *bolt, double t_total, FILE *out, int detail);
// The line of L_b alone, as Bolt_Calc_Elongation_Length writes it from
// detail 1 on.
void Bolt_Print_Elongation_Length(const Bolt_Rec *bolt, double t_total, FILE *out, int detail);
