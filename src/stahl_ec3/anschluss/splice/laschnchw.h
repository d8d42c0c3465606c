// Verification of the bolted cover-plate splice ("Laschenstoß") for one load
// case: the cut section of each beam with its bolt holes, the web cover
// plates, the spliced bar itself, the web bolts in double shear and bearing
// and the plastic shear over the plate height. Built for spliced flat bars
// (section type 1) with the web plate group; beams of other sections and
// flange cover plates are refused with a calculation error.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsectcut.h"

// One cut section of a beam or of one web plate with one set of holes, set
// up from the geometry alone: its net values, its stress points and their
// stress factors, so that each load case only multiplies its forces in.
// What a set-up step adds to the diagnostics sink (an open Diag_Scope) is
// kept beside its result in `records`, and each load case that uses the
// result adds it where the step stands in its verification, as it did when
// the case made the step itself.
enum { SPLICE_CUT_READY = 0, SPLICE_CUT_ROWS_DO_NOT_FIT = 1, SPLICE_CUT_NO_POINTS = 2 };
struct Splice_Cut_Section_Rec {
    int state;       // SPLICE_CUT_*: the stress points' factors are found, or why not
    int values_code; // what Xsect_Setup_Cut_Section gave for `net`
    Xsect_Rec net;   // the section with its net values
    double gross_y_s;
    Xsect_Cut_Section_Rec cut;                  // the holes and the stress points
    std::vector<DWQB_Stress_Point_Rec> factors; // one for each stress point
    std::vector<Diag_Rec> records;
};

// The cut sections of one beam (or one web plate) of a splice. `usable` is
// false when there is nothing to cut (no I-like section or flat bar, no
// height or web): a loaded case then fails without a word. `gross` is the
// section the forces act on; holes[k] has the holes of the flanges in the
// mask k (1 top, 2 bottom; a flange in compression keeps its holes filled):
// four of them for an I-like section, one for a flat bar or a web plate.
struct Splice_Cut_Set_Rec {
    bool usable;
    bool i_like;
    Xsect_Rec gross;
    std::vector<Splice_Cut_Section_Rec> holes;
    std::vector<Diag_Rec> records; // of the gross section's completion
};

// Sets up the cut sections of beam `side` (0 left, 1 right) or, with plates
// 1, of one web cover plate, with the holes of its bolt rows.
void Splice_Setup_Cut_Set(const Joint_Geom_Rec *geom, int side, int plates, Splice_Cut_Set_Rec *set);

// The stresses of a cut section set up by Splice_Setup_Cut_Set for N and M_y
// as Splice_Calc_Cut_Stresses gives them, with the same report.
[[nodiscard]] int Splice_Eval_Cut_Stresses(const Joint_Geom_Rec *geom, const Splice_Cut_Set_Rec *set,
                                           Splice_Cut_Stress_Rec *out, double N, double M_y, FILE *stream,
                                           int detail, int print_points);

// The bearing resistances of the web bolts of one beam: for each bolt the
// smaller of the bar's and twice one plate's, horizontally and vertically
// (N), and whether every ply could be checked. n is 0 when the beam has no
// bolts or more than SPLICE_MAX_WEB_BOLTS.
enum { SPLICE_MAX_WEB_BOLTS = 50 };
struct Splice_Web_Bearing_Rec {
    int n;
    bool ok[SPLICE_MAX_WEB_BOLTS];
    double F_b[SPLICE_MAX_WEB_BOLTS][2];
    // Each bolt's four plies: bar horizontal, bar vertical, one plate horizontal, one plate vertical.
    double ply[SPLICE_MAX_WEB_BOLTS][4];
    std::vector<Diag_Rec> records[SPLICE_MAX_WEB_BOLTS]; // of each bolt's ply checks
};

// The positions of the web bolts of a beam (mm): x along the beam from the
// joint axis, z down from the web plates' upper edge, row by row from the
// joint; the first rows · per_row entries, none where the beam has no bolts
// or more than SPLICE_MAX_WEB_BOLTS (the entries after them are not set).
struct Splice_Web_Bolts_Rec {
    double x[SPLICE_MAX_WEB_BOLTS], z[SPLICE_MAX_WEB_BOLTS];
    // A bolt pushed along its slot in direction d (0 along x, 1 along z)
    // bears nothing there.
    bool no_bearing[2] = {false, false};
};

// The governing block of the block tearing of a beam's end (the bar) or of
// its web cover plates: `formed` false where the bolt group forms none.
struct Splice_Block_Tearing_Rec {
    bool formed = false;
    Bolt_Block_Rec block{};
};

// A step of the set-up as every load case reads it: whether its input check
// and its calculation passed, and what it filed for the diagnostics (kept
// where a diagnostics scope is open). A silent case files the records and
// fails where the step failed; a case that prints or may show message boxes
// prints the step's lines by its report. Both take the step's values.
struct Splice_Step_Rec {
    bool passed = false;
    std::vector<Diag_Rec> records;
};

// The resistances of the web cover plates or of the bar taken as a plate
// (basic component 9) for one kind of load: they depend on whether the
// normal force is tension, compression or none and on whether there is
// shear, not on the size of the forces. SPLICE_PLATE_LOAD_KINDS kinds:
// 2 * (0 none, 1 tension, 2 compression) + (1 with shear).
enum { SPLICE_PLATE_LOAD_KINDS = 6 };
// N_net_Rd: with slip-resistant bolts (category C) in tension the plastic
// resistance of the net section, else 0.
struct Splice_Plate_Resistance_Rec : Splice_Step_Rec {
    double N_t_Rd = 0.0, N_c_Rd = 0.0, V_Rd = 0.0; // N
    double N_net_Rd = 0.0;                         // N
};

// A resistance that no force changes: the shear resistance of one web bolt
// (basic component 11), the plastic shear resistance over the web plates'
// height (the bar and both plates).
struct Splice_Resistance_Rec : Splice_Step_Rec {
    double R = 0.0; // N
};

// The local buckling of a flat bar's splice in compression between its bolts
// (EN 1993-1-8 Table 3.3, note 2), found once for each beam: the cover
// plates across the gap (the distance w1 of the innermost rows of both
// bars), the cover plates between the rows of the beam and the bar between
// them (p1). A distance that does not exist (one row, no cover plates, a
// beam that is no flat bar) does not apply. The plates' values are those of
// one plate (the force splits half and half), the bar's those of the bar.
enum {
    SPLICE_BUCKLING_GAP = 0,
    SPLICE_BUCKLING_PLATES = 1,
    SPLICE_BUCKLING_BAR = 2,
    SPLICE_BUCKLING_SPANS = 3
};
struct Splice_Buckling_Rec {
    bool applies[SPLICE_BUCKLING_SPANS] = {false, false, false};
    Plate_Buckling_Rec span[SPLICE_BUCKLING_SPANS] = {};
    std::string gamma_source; // where gamma_M1 comes from
};

// The free edges of a flat bar's splice in compression (EN 1993-1-8 Table
// 3.3, note 2: the edge distance against the outstand limit 14 eps,
// Plate_Edge_Rec), found once for each beam: the cover plates' and the
// bar's larger edge distance across the force. `applies` false for a beam
// that is no flat bar between cover plates.
struct Splice_Edge_Rec {
    bool applies = false;
    Plate_Edge_Rec plates{}, bar{};
};

// What every load case of a splice shares and no force changes, found once
// per calculation before the load cases by Splice_Setup_Cases from the
// joint's completed geometry, materials and partial factors: the cut
// sections of the beams and of the web plates, the web bolts' positions and
// bearing
// resistances, the governing blocks of the bar and the plates of each beam
// (by beam, then 0 the bar, 1 the plates), the resistances of the bar and
// the plates by kind of load (by beam, bar or plates, kind), the shear
// resistance of a web bolt and the shear resistance over the plates' height
// of each beam, and whether both beams are alike (the same section and bolt
// patterns), so that one beam stands for both.
struct Splice_Case_Setup_Rec {
    bool same_sides = false;
    Splice_Cut_Set_Rec beam[2], plate[2];
    Splice_Web_Bolts_Rec web_bolts[2];
    Splice_Web_Bearing_Rec bearing[2];
    Splice_Block_Tearing_Rec block[2][2];
    Splice_Plate_Resistance_Rec plate_resistance[2][2][SPLICE_PLATE_LOAD_KINDS];
    Splice_Resistance_Rec web_bolt_shear[2];
    Splice_Resistance_Rec plate_height_shear[2];
    Splice_Buckling_Rec buckling[2];
    Splice_Edge_Rec edge[2];
};
void Splice_Setup_Cases(const Joint_Rec *joint, Splice_Case_Setup_Rec *setup);
// The one line of a report with a combination in compression that names
// each plate whose distance between bolts is below 9 eps and so needs no
// buckling check (nothing where every plate needs one).
void Splice_Print_Buckling_Note(FILE *out, const Splice_Case_Setup_Rec *setup);
// The one line of a report with a combination in compression that names the
// cover plates and bars whose free edge keeps the outstand limit (nothing
// where none does).
void Splice_Print_Edge_Note(FILE *out, const Splice_Case_Setup_Rec *setup);

// Stresses of the cut section of beam `side` (0 left, 1 right) or, with
// plates 1, of one web cover plate, for N (N, tension positive) and M_y
// (N·mm, positive: tension at the lower edge) at the gross centroid, with the
// holes of the web group's bolt rows deducted. 0 done, 1 not computable.
[[nodiscard]] int Splice_Calc_Cut_Stresses(const Joint_Geom_Rec *geom, int side, Splice_Cut_Stress_Rec *out,
                                           double N, double M_y, int plates, FILE *stream, int detail,
                                           int print_points);

// One flange (1 top, 3 bottom) of beam `side` for one load case: the beam
// flange at the cut with the cut stresses, its outer and inner plates, the
// beam flange between them and the flange bolts in shear and bearing; the
// flange's normal force is the part's normal_force of the side block. The
// utilisations go to the flange's part record. 0 checked or nothing to
// check, 1 when an element check or calculation failed.
[[nodiscard]] int Splice_Check_Flange_Plates(const Joint_Geom_Rec *geom, const Splice_Cut_Stress_Rec *cut,
                                             Joint_Result_Rec *result, double gamma_M0, double gamma_M2,
                                             double gamma_M3, int side, int flange, FILE *stream, int detail,
                                             int sketch, int extra_info, int intermediate);

// One load case into its result entry: the entry's side blocks hold the
// design forces (block 0 the left beam's, block 1 the right beam's, EC 3
// signs); the utilisations go back into the entry (u_splice_l of each beam,
// u_case), a beam whose check failed with the failure marker in u_splice_l.
// case_index is 0-based, -1 for the tabular report. `setup` is what
// Splice_Setup_Cases found for the joint's geometry. A case without load
// is filled so, for the tabular report: nothing is verified.
void Splice_Fill_Case(Joint_Rec *joint, const Splice_Case_Setup_Rec *setup, int case_index,
                      Joint_Result_Rec *result, FILE *stream, int show_boxes);
// One load case verified: Splice_Fill_Case, then its verdict. 0 verified, 1
// when no plates exist or a check of a beam failed.
[[nodiscard]] int Splice_Verify_Case(Joint_Rec *joint, const Splice_Case_Setup_Rec *setup, int case_index,
                                     Joint_Result_Rec *result, FILE *stream, int show_boxes);

// One load case alone: Splice_Setup_Cases, then Splice_Verify_Case.
[[nodiscard]] int Splice_Verify(Joint_Rec *joint, int case_index, Joint_Result_Rec *result, FILE *stream,
                                int show_boxes);
