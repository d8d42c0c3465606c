// Welded connection module: a member (flat bar, parametrised or library cross
// section) welded with its end face to a plate, by one weld all round the
// section or by up to 20 single welds on chosen edges. The record with its
// weld part and result table, reset, defaults and copy, the input check that
// normalises the weld part, and the module's data file.
//
// Edge slots are the weldable edges of the section as the weld-group edge
// list gives them; their indices have fixed roles by section type (for an
// I-like section 0 top flange outer face, 1 and 5 its inner faces, 2 and 6 the
// web faces, 3 bottom flange outer face, 4 and 7 its inner faces, 8 to 11 the
// flange tips; for a flat bar 0 and 3 the ends of length t, 1 and 2 the faces
// of length h). A slot carries a weld when throat and length are both at
// least 0.001 mm.
//
// Data file (record version 0, weld part version 6), values blank separated:
//    " %d\n"                          record version
//    " %d %d %d %d %lf\n"             standard section_check section_method weld_method gamma_m
//    partial-factor block
//    " %d\n"                          weld part version
//    " %d\n"                          uniform_grade
//    material block, cross-section block, plate block
//    " %d %d\n"                       all_round weld_count
//    weld_count x " %lf %lf %d\n"     weld_a weld_l weld_number
//    " %lf %d %d %d %lf %d %d"        a_w seam_type fillet_full skip_length_check
//                                     contact_share skip_throat_check shear_split
//    " %lf %lf %d %d\n"               a_w_fo a_w_fu neglect_short_welds full_penetration
//    load block, output-options block
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/schweissnaht/last_schweissnaht.h"
#include "stahl_ec3/sections/xsect.h"

enum {
    WCONN_SLOTS = 20,
    WCONN_FILE_VERSION = 0,
    WCONN_WELD_VERSION = 6,
};

// Seam types (the weld type codes of the connection elements).
enum { WCONN_SEAM_FILLET = 0, WCONN_SEAM_BUTT = 2 };

// Shear split of the single welds; -1 states none.
enum { WCONN_SHEAR_CONVENTIONAL = 0, WCONN_SHEAR_STIFFNESS = 1, WCONN_SHEAR_CONSISTENT = 2 };

struct Wconn_Weld_Rec {
    int uniform_grade; // 1: `material` for section and plate
    Matl_Rec material;
    Xsect_Rec section;
    Plate_Rec plate; // only thickness and material are used
    int seam_type;   // WCONN_SEAM_*
    int fillet_full; // single fillet welds fully executed
    int all_round;
    int full_penetration;
    double a_w;                   // all-round throat (web, and every edge of sections without flanges)
    double a_w_fo;                // all-round throat along the top flange
    double a_w_fu;                // all-round throat along the bottom flange
    double contact_share;         // share of a compressive N carried by contact, 0 to 1
    int weld_count;               // edge slots in use
    int weld_number[WCONN_SLOTS]; // 1-20, 0 no weld on this edge
    double weld_a[WCONN_SLOTS];
    double weld_l[WCONN_SLOTS];
    int skip_length_check;
    int skip_throat_check;
    int shear_split; // WCONN_SHEAR_*, -1 none
    int neglect_short_welds;
};

struct Wconn_Result_Rec {
    double N, M_y, M_z, V_y, V_z, M_x; // as used (N, N·mm)
    double reserved[3];
    double U_sigma; // cross-section utilisation, -1 when the check failed
    double U_ct;    // c/t utilisation
    double U_w;     // utilisation of the welds
    int flag;
};

struct Wconn_Rec {
    int standard;   // 0 EN 1993 with `gamma`, 1 DIN 18800
    double gamma_m; // single material factor of standard 1
    Matl_Gamma_Rec gamma;
    int section_check;
    int section_method; // 0 elastic-elastic, 1 elastic-plastic
    int weld_method;    // 1 directional, 0 simplified
    Wconn_Weld_Rec weld;
    Wconn_Load_Tab loads;
    Output_Options_Rec options;
    Wconn_Result_Rec *results; // one per load case, owned
    double max_utilisation;
    double max_utilisation_ct;
    int governing_case; // 1-based, -1 none
    int error_flag;
    int loaded_case_count;
    // Set by a host that reports in two passes (the axial-force program): 0 its
    // input pass, which ends after the input protocol, 1 the pass of the
    // results. Not part of the data file; 1 after Wconn_Clear.
    int pass;
};

// Reset: nothing for a null record. The record must be zero or hold arrays of
// its own. A failed allocation ends the program.
void Wconn_Reset(Wconn_Rec *rec);
void Wconn_Clear(Wconn_Rec *rec);
void Wconn_Set_Defaults(Wconn_Rec *rec);
// Copies the input (not the results); 0, also when either is null.
int Wconn_Copy(const Wconn_Rec *src, Wconn_Rec *dst);
// Frees the arrays and the remarks (the end of a record not used again).
void Wconn_Free(Wconn_Rec *rec);
int Wconn_Load_Case_Has_Forces(const Wconn_Rec *rec, int i);
// Replaces the result array by max(count, 1) zeroed entries.
void Wconn_Alloc_Results(Wconn_Rec *rec, int count);

// Judges the weld part, whose section Wconn_Complete_Input (or the step that
// set the section) has completed, without changing it; 1 when the plate check
// or the section check reported an input error, else 0. level is not used.
[[nodiscard]] int Wconn_Check_Input(const Wconn_Weld_Rec *weld, FILE *stream, int level, int messages);
// Completes and normalises the weld part in place, silently: the plate's
// material, the section and the weld slots.
void Wconn_Complete_Input(Wconn_Weld_Rec *weld);
// The input errors of the weld part as lines of the input listing (the
// calculation's own input check refuses them).
void Wconn_Print_Input_Errors(const Wconn_Weld_Rec *weld, FILE *stream);

// Data file: 0 written, 1 failed.
[[nodiscard]] int Wconn_Write_Datafile(FILE *stream, Wconn_Rec *rec);
// 0 read, 2 the file asked for the defaults, 1 on any failure (rec then holds
// what was read on top of the cleared record).
[[nodiscard]] int Wconn_Read_Datafile(FILE *stream, Wconn_Rec *rec);
