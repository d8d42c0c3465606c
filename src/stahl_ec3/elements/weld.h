// Welds of the connection elements: the weld record, the working record of
// one weld check between two plates, and their data-file blocks.
//
// This header also brings in the declarations of every weld operation
// (rules, strengths, forces, checks, printout, sketches), so that callers
// include only this file.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"

// Weld kinds (Weld_Rec::type).
enum {
    WELD_FILLET = 0, // "Kehlnaht"
    WELD_SLOT = 1,   // "Schlitznaht"
    WELD_BUTT = 2,   // "Stumpfnaht"
    WELD_PLUG = 3,   // "Lochschweißung"
};

// One weld of a connection element. Lengths in mm, angles in degrees.
struct Weld_Rec {
    int type;             // WELD_FILLET .. WELD_PLUG
    double a;             // throat thickness; for a plug weld its thickness
    double e;             // penetration depth of a fillet weld (<= 0.1 counts as none)
    double l_w;           // weld length (fillet and butt welds)
    double theta;         // opening angle; 90 T-joint, < 0.1 in-line joint
    double d;             // slot width or hole diameter
    double l;             // slot or hole length
    int full_penetration; // butt weld: 1 fully penetrated
    int full_length;      // 1 executed over its full length (no end-crater deduction)
};

enum { WELD_DATA_VERSION = 2 };

// Option bits of Weld_Conn_Rec::options.
enum {
    WELD_OPT_NO_RULES = 0x04,    // throat, plate and length rules are the caller's
    WELD_OPT_DIRECTIONAL = 0x08, // directional method, else the simplified one
    WELD_OPT_CHECK_ONLY = 0x10,  // check the input only
    WELD_OPT_ONE_SIDED = 0x20,   // one-sided weld with the eccentricity moment
};

// Bits of Weld_Conn_Rec::result_flags.
enum {
    WELD_RESULT_NOT_VERIFIED = 0x01,
    WELD_RESULT_CALC_FAILED = 0x02,
};

// Working record of one weld check: a weld joining two plates, the options,
// the design loads, the partial factors and every result.
// Units: lengths mm, forces N, moments N·m, forces per length N/m, stresses N/mm².
struct Weld_Conn_Rec {
    // input
    Weld_Rec weld;
    int side;         // 0 both welds together, 1 left, 2 right
    Plate_Rec plate1; // "Blech 1"; the plate with the slot or hole
    Plate_Rec plate2; // "Anschlussblech 2"; t2 is the lever arm of M_p
    int filler;       // 1 a filler plate lies between the parts
    double t_p;       // filler plate thickness
    int options;      // WELD_OPT_*
    int load_mode;    // 0 internal forces, 1 forces per length, 2 stresses
    double N;         // N_Ed
    double M_p;       // M_p,Ed about the weld axis
    double M_s;       // M_s,Ed about the axis perpendicular to the weld axis
    double V_p;       // V_p,Ed parallel to the weld axis
    double V_s;       // V_s,Ed perpendicular to the weld axis
    double F_sigma;   // F_Ed(sigma_s)
    double F_tau_s;   // F_Ed(tau_s)
    double F_tau_p;   // F_Ed(tau_p)
    double sigma_s;
    double tau_s;
    double tau_p;
    double F_w_Ed;         // resultant force per length
    double sigma_w_Ed;     // resultant stress F_w,Ed / a
    int material_once;     // report: material of plate 1 once with its bands
    int with_loads;        // 1 loads given: design forces and utilisation
    int summary;           // 1 close with the maximum utilisation and the verdict
    int checked;           // 1 the caller has checked the input
    Matl_Gamma_Rec *gamma; // partial factors (gamma_M2), not owned
    // results (cleared by Weld_Calc)
    double l_eff;
    int result_flags; // WELD_RESULT_*
    double sigma_w1_Ed;
    double sigma_w2_Ed;
    double f_w1_d;
    double f_w2_d;
    double F_w_Ed_work; // N/m
    double F_w_Rd;      // N/m
    double f_vw_d;
    double A_w;   // effective area of a plug weld, mm²
    double U_max; // -1 after an input error, 1000 forces not determinable
};

// Weld record operations; all are null-safe.
Weld_Rec *Weld_Reset(Weld_Rec *weld);
void Weld_Init(Weld_Rec *weld);
Weld_Rec *Weld_Copy(const Weld_Rec *src, Weld_Rec *dst);
int Weld_Compare(const Weld_Rec *w1, const Weld_Rec *w2);
// Data block: 0 on success, 1 on failure.
[[nodiscard]] int Weld_Write(FILE *file, const Weld_Rec *weld);
[[nodiscard]] int Weld_Read(FILE *file, Weld_Rec *weld);
// The writer of the weld data block under the name some callers use.
[[nodiscard]] int Weld_Data_Block(FILE *file, const Weld_Rec *weld);

#include "stahl_ec3/elements/weldcalc.h"
#include "stahl_ec3/elements/weldconn.h"
#include "stahl_ec3/elements/weldprint.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/elements/weldrules.h"
#include "stahl_ec3/elements/weldsketch.h"
