// Profile weld group: a member profile welded with its end face onto a plate,
// checked through up to twenty weld lines along the edges of its outline.
// The record, the fixed slot layout by section type with the edge codes by
// which the welds are numbered, and the small operations around it; the
// check itself is Xsect_Weld_Group_Check (xsectweldchk.h).
//
// Units: lengths mm, forces N, moments N·mm, stresses N/mm², angles degrees.
#pragma once

#include <cstdio>
#include <memory>

#include "output/nachweis.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/sections/xsect.h"

enum { XSECT_WELD_SLOTS = 20 };

struct Xsect_Weld_Group_Rec {
    double gamma_M2;
    Plate_Rec plate;               // the plate the profile is welded to
    double angle;                  // opening angle between the fusion faces; 90 after clearing
    int weld_type;                 // 0 fillet weld, 2 butt weld (Weld_Rec codes)
    int full_pen;                  // butt weld: 1 fully penetrated, 0 HY weld (checked as a fillet weld)
    int ends_reduced;              // 1 effective length = length - 2a
    int skip_short;                // all-round: short edges of the outline carry no weld
    Xsect_Rec xsect;               // the welded profile
    double a_w[XSECT_WELD_SLOTS];  // throat per slot; <= 0.1 no weld
    double l_w[XSECT_WELD_SLOTS];  // length per slot; <= 0.1 the full edge
    int weld_no[XSECT_WELD_SLOTS]; // printed number of each slot's weld
    int all_round;                 // one weld all round the outline
    int shear_split;      // 0 conventional, 1 by stiffness, 2 N/M-consistent, else 2 without split faces
    int no_length_check;  // 1 the effective-length rule is not checked
    int no_throat_check;  // 1 the throat rules are not checked
    int no_symmetry;      // 1 the symmetry shortcut of I-like sections is not used
    double contact_share; // share of compression carried by contact, at most 0.75
    int line_mode;        // < 0 line mode, 0 weld mode without check, > 0 weld check
    int directional;      // 1 directional method (4.5.3.2), 0 simplified (4.5.3.3)
    double N, M_y, M_z, V_y, V_z, M_x; // design forces at the profile's centroid
    // results
    double U_w; // largest weld utilisation; -1 when the check cannot be completed
    double U_line[XSECT_WELD_SLOTS];
    double sig_perp, tau_perp, tau_par;
    double sig1_Ed, f1_d, sig2_Ed, f2_d;
    double sig_w_x, tau_w_y, tau_w_z;
    double F_w_Ed, F_w_Rd; // N per metre of weld
    double sig_max[XSECT_WELD_SLOTS], sig_min[XSECT_WELD_SLOTS];
    double tau_y_max[XSECT_WELD_SLOTS], tau_z_max[XSECT_WELD_SLOTS];
};

// Clears the record (profile and plate initialised, every number 0) and sets
// angle 90. Returns 0.
int Xsect_Weld_Group_Init(Xsect_Weld_Group_Rec *rec);

// The weldable edges of the section's type: per slot its full length and its
// edge code. With lengths null returns 0 and touches nothing; otherwise
// clears both arrays (20 entries each) and returns the number of slot
// positions used (highest used slot + 1), or -1 for a type without weld
// layout (0, box, trapezoid, unknown codes).
int Xsect_Weld_Group_Edge_Lengths(const Xsect_Rec *xsect, double *lengths, int *codes);

// Lowers every given length of the type's slots to its full edge length.
// Round sections and type 0 are left as they are and return the type code;
// types above 15 return at once; null lengths return 0.
int Xsect_Weld_Group_Limit_Lengths(const Xsect_Rec *xsect, double *lengths);

// One weld checked through the welded plate connection: the larger
// utilisation is kept in U_w. 1 when the weld calculation failed, else 0.
[[nodiscard]] int Xsect_Weld_Group_Check_Weld(Xsect_Weld_Group_Rec *rec, double a, double t,
                                              double l_or_stress, const Matl_Rec *matl, FILE *doc, int print);

// The weld calculation of one weld of the group: the connection cleared, its
// weld taken from the record (kind, opening angle, penetration, full length),
// one weld on its own with loads, and the partial factors with the record's
// gamma_M2 (gamma is filled and pointed to). Plates, method and loads are the
// caller's.
void Xsect_Weld_Group_Setup_Conn(const Xsect_Weld_Group_Rec *rec, Weld_Conn_Rec *conn, Matl_Gamma_Rec *gamma);

// The worked example (HE400A on a 24 mm plate, all-round weld). Returns the
// plate check's result.
[[nodiscard]] int Xsect_Weld_Group_Set_Defaults(Xsect_Weld_Group_Rec *rec);

// The check of the weld group (lines, forces, stresses, weld checks and the
// report). detail 0 no report, 1 short, 2 full; print_limits the constructive
// limits; sketch the calculation section with its list of welds; print_split
// the force distribution and the end points. 0 when the check ran to its end
// (U_w holds the result), 1 when it stopped (U_w -1: a limit violated or
// forces that cannot be carried; U_w 0: nothing to check). A null stream
// computes the same silently.
[[nodiscard]] int Xsect_Weld_Group_Check(Xsect_Weld_Group_Rec *rec, FILE *doc, int detail, int print_limits,
                                         int sketch, int print_split);

// What no case changes of a weld group, worked out once by
// Xsect_Weld_Group_Setup from the record as it stands (everything but the
// forces): the weld lines with their constructive limits judged (silently,
// nothing filed), the line section and its end points, the weld check's
// connection. A calculation of many cases sets it up once, before them, and
// hands it to the check of each case; the check above is the two in one.
struct Xsect_Weld_Group_Layout_Rec;
struct Xsect_Weld_Group_Layout_Deleter {
    void operator()(Xsect_Weld_Group_Layout_Rec *layout) const;
};
using Xsect_Weld_Group_Layout = std::unique_ptr<Xsect_Weld_Group_Layout_Rec, Xsect_Weld_Group_Layout_Deleter>;
[[nodiscard]] Xsect_Weld_Group_Layout Xsect_Weld_Group_Setup(Xsect_Weld_Group_Rec *rec);
// The throat rules the set-up found not kept, which refuse every case of the
// group: their outcomes, each line led by its weld ("Naht 1: "), for a
// summary to say what refused the welds (printing them files nothing);
// empty where every rule holds, and without a layout.
const Nachweis_Outcome_List &Xsect_Weld_Group_Refusals(const Xsect_Weld_Group_Layout_Rec *layout);
// The check of one case (the record's forces) on the layout set up from the
// same record: the same results, report and diagnostics as
// Xsect_Weld_Group_Check. The case works on the layout's copy of its lines,
// one case at a time. 1 without a record or layout.
[[nodiscard]] int Xsect_Weld_Group_Check_Case(Xsect_Weld_Group_Rec *rec, Xsect_Weld_Group_Layout_Rec *layout,
                                              FILE *doc, int detail, int print_limits, int sketch,
                                              int print_split);
