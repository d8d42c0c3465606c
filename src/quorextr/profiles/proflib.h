// Entry layer of the rolled-profile library: opening the library once per
// run, the profile reference by name, and the library profile's dimensions and
// section values converted from the tables' centimetre units to millimetres.
#pragma once

#include "quorextr/profiles/profdb.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Library switches, 0 at start.
extern int prof_library_opened; // 1 once the library was opened in this run
extern int prof_database_used;  // 1 when the profile manager's database is in use
// Opening the library also sets the thin-walled engine's switches
// prof_library_ready and prof_library_engine_switch (dwqbvals.h).

// The profile reference: the name blank-padded to 39 characters, and the
// library's record once a lookup succeeded. The record is the library's one
// static record, valid only until the next lookup.
struct Prof_Ref_Rec {
    char name[40];
    Prof_Lib_Rec *record;
};

int Prof_Open_Library(Prof_Ref_Rec *ref);
void Prof_Find(Prof_Ref_Rec *ref, const char *name);

// The profile fields of a member cross section in millimetre units (mm, mm²,
// mm⁴, mm⁶, degrees), as the member cross-section record takes them over
// from a library profile. An unknown profile gives the name "???", rolled 0
// and every value 0.
struct Prof_Xsect_Values_Rec {
    char name[40];
    int rolled;
    double h, t_w, b_f, t_f; // b_f and t_f serve both flanges
    double r, r2;
    double A, y_s, z_s, y_M, z_M;
    double I_y, I_z, I_yz, I_T, I_w;
    double alpha; // angle of the principal axes, degrees
    double W_pl_y, W_pl_z;
};

// Looks the reference's own name up when it has no record yet, then fills
// out. Does nothing when either argument is missing.
void Prof_Ref_Xsect_Values(Prof_Ref_Rec *ref, Prof_Xsect_Values_Rec *out);
