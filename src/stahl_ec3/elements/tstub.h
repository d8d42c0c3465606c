// The equivalent T-stub in tension (EN 1993-1-8 6.2.4 to 6.2.6): its record,
// reset, init and copy, two small accessors and its block in the data files.
//
// The basic components (column flange, end plate, flange cleat) build a
// Tstub_Rec on their own stack for every calculation, fill geometry, plates
// and fastener, set the run-time links and let the T-stub operations compute
// into it (tstubalpha.h, tstubrow.h, tstubleff.h, tstubcheck.h, tstubres.h,
// tstubprint.h). Lengths in mm, forces in N, strengths in N/mm².
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"

enum {
    TSTUB_MAX_ROWS = 20,        // slots of the per-row loads
    TSTUB_BLOCK_VERSION = 8,    // version of the data block
    TSTUB_GEOMETRY_VERSION = 5, // version of its geometry part
};

// Kinds of T-stub.
enum {
    TSTUB_KIND_COLUMN_FLANGE = 0, // column flange
    TSTUB_KIND_END_PLATE = 1,     // end plate between the beam flanges
    TSTUB_KIND_EXTENSION = 2,     // end-plate extension beyond the beam tension flange
};

// Bit of result_flags: input error or failed verification.
enum { TSTUB_RESULT_FAILED = 0x1 };

struct Tstub_Rec {
    // Geometry and options (Tstub_Reset_Geometry sets these).
    int n_sr;                  // bolts per row: 2 or 4 (any other value counts as 2)
    int n_b;                   // number of bolt rows, 1..20
    int row_individual;        // 1 each row taken alone, 0 a row of a group
    int row_inner;             // 1 inner row, 0 end row
    int row_next_to_stiffener; // next to a stiffener (column) or the beam tension flange (end plate)
    int stored_option;         // kept in the data block and copied, not read here
    double e;                  // bolt axis to the free edge of the flange (end plate: side edge)
    double p;                  // distance between bolt rows
    double m;                  // bolt axis to the web
    double m2;                 // bolt axis to the stiffener or beam flange (m_2 of Fig. 6.11)
    double e1;                 // end row to the free end (extension: e_x); <= 0.1: no free end
    double m_x;                // extension: bolt axis to the beam flange weld
    double w_x;                // extension: bolt distance across the plate; <= 0.1: b_p - 2e
    double b_p;                // width of the end plate
    double w;                  // distance of the bolt axes of a row (four bolts: inner to outer)
    double b_st;               // width of the beam tension flange (stiffener of a four-bolt row)
    double a_st;               // throat of the weld at the beam tension flange
    int method_4;              // four bolts per row: 0 research report, 1 dissertation, 2 handbook
    int leff_given;            // 1: sum_leff_1 and sum_leff_2 are given by the user
    int edge_check;            // distance checks: 0 none, 1 errors, 2 warnings only
    double sum_leff_1;         // sum l_eff,1 for mode 1 (-1: cannot be determined)
    double sum_leff_2;         // sum l_eff,2 for mode 2

    // Members.
    Plate_Rec flange;    // t_f, flange length in l, material; its width is not used
    Plate_Rec stiffener; // beam tension flange or tension stiffener, b_st kept in l
    int backing_plates;  // 1: backing plates on the column flange
    double t_bp;         // their thickness
    Bolt_Rec bolt;       // the fastener; washer_d is d_p of all distance checks

    // Verification parameters.
    int kind;                      // TSTUB_KIND_*
    int t62_method;                // EN 1993-1-8 Table 6.2: 0 method 1, 1 method 2 (with e_w)
    double t2;                     // connected plate clamped with the flange; <= 0.1: t_f
    double t_w;                    // web thickness of the T-stub
    int ih2;                       // four bolts per row: 1 flush end plate (IH2), 0 extended (IH4)
    int no_weld_check;             // 1: the welds at the beam flange are not verified
    int l_stub;                    // the flange is an L-stub
    int one_bolt_ext;              // the verification counts one bolt in the extension
    double F_t_Ed[TSTUB_MAX_ROWS]; // design tension per bolt of each row

    // Run-time links (not stored, not copied).
    int host_value;              // a value of the host record, not read here
    int with_loads;              // 1: F_t_Ed holds loads and is verified
    int print_summary;           // 1: maximum utilisation and verdict at the end
    const Matl_Gamma_Rec *gamma; // gamma_M0, gamma_M2, gamma_M7; owned by the caller
    double e_min;                // set by the caller (Tstub_Calc_E_Min)
    double m_calc;               // m of the resistance, set by the caller (Tstub_Calc_M)
    int ultimate;                // 1: plastic moments with f_u / gamma_M2, bolts without k_2
    int weld_simplified;         // 1: welds by f_vw,d; 0: by f_1w,d

    // Results of Tstub_Calc_Resistance.
    int result_flags;       // TSTUB_RESULT_FAILED
    double F_T_Rd;          // design tension resistance
    double leff_weld;       // sum l_eff,1 as used (welds at the beam flange)
    double psi_F;           // weighting factor of the flange part (four bolts, dissertation)
    double reserved_result; // cleared, never set
    double U_max;           // largest utilisation; -1 after an input error
};

// A host module record as Tstub_Attach_Host expects it: its partial factors
// first, two integer options, and the embedded T-stub.
struct Tstub_Host_Rec {
    Matl_Gamma_Rec gamma;
    int host_value;
    int with_loads;
    Tstub_Rec tstub;
};

// Null is ignored; returns 0.
int Tstub_Init(Tstub_Rec *rec);
// Only the geometry-and-options fields back to their init values; returns rec.
Tstub_Rec *Tstub_Reset_Geometry(Tstub_Rec *rec);
// A null target does nothing; a null source leaves the target initialised.
void Tstub_Copy(const Tstub_Rec *src, Tstub_Rec *dst);
// The data block; 0 on success, 1 on a null argument or a failed write or read.
// The writer refuses a record whose row count is outside 1..20 (its reader
// would refuse the block); the reader refuses such a count as a read error.
[[nodiscard]] int Tstub_Write(FILE *fp, const Tstub_Rec *rec);
[[nodiscard]] int Tstub_Read(FILE *fp, Tstub_Rec *rec);
// Links the embedded T-stub to its host; null does nothing.
void Tstub_Attach_Host(Tstub_Host_Rec *host);
// 1 when the L-stub halving applies: l_stub and (leff_given or kind 2).
int Tstub_Is_L_Stub(const Tstub_Rec *rec);

// Bolts per row as the operations use it: 4, or 2 for any other value.
int Tstub_Bolts_Per_Row(int n_sr);
