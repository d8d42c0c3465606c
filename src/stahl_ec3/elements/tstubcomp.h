// The equivalent T-stub in compression (EN 1993-1-8 6.2.5): a base plate or
// a T-stub flange bearing on concrete or grout, with the design bearing
// strength f_jd, the additional bearing width c, the effective length and
// width, the compression resistance F_C,Rd and the check against F_C,Ed.
//
// Two geometries by the spread width c2: below 0.1 mm a base plate
// ("Fußplatte") under a column plate of thickness t_s and width b_s; from
// 0.1 mm on a T-stub flange with a web t_s and projections c1 and c2.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"

enum { TSTUB_COMP_DATA_VERSION = 1 };
// Bit of result_flags: faulty input or failed check.
enum { TSTUB_COMP_RESULT_FAILED = 0x2 };

struct Tstub_Comp_Rec {
    Plate_Rec plate;             // base plate or flange: material, t, width b_p, length l_p
    double beta_j;               // joint coefficient ("Anschlussbeiwert")
    double a_ratio;              // load spread factor A_c1/A_c0
    double f_ck;                 // characteristic strength of concrete or grout
    double c1;                   // spread width c1
    double c2;                   // spread width c2; below 0.1 the base-plate geometry
    double t_s;                  // thickness of the column plate or the web
    double b_s;                  // width of the column plate
    double F_C_Ed;               // design compression force
    int owner_int;               // taken over from the owner, not read here
    int do_check;                // 1: check F_C,Ed against F_C,Rd
    int print_summary;           // 1: maximum utilisation and final verdict
    const Matl_Gamma_Rec *gamma; // the owner's partial factors (gamma_M0)
    double l_eff;                // result: effective length
    double b_eff;                // result: effective width
    int result_flags;            // result: TSTUB_COMP_RESULT_FAILED
    double F_C_Rd;               // result: compression resistance
    double c_max;                // result: admissible spread width c
    double U_max;                // result: utilisation (-1 after an input error)
};

// An owner record as Tstub_Comp_Link_Owner expects it: its partial factors
// first, two ints (owner_int, do_check), and the embedded record.
struct Tstub_Comp_Owner_Rec {
    Matl_Gamma_Rec gamma;
    int owner_int;
    int do_check;
    Tstub_Comp_Rec tstub;
};

int Tstub_Comp_Init(Tstub_Comp_Rec *rec);
int Tstub_Comp_Copy(const Tstub_Comp_Rec *src, Tstub_Comp_Rec *dst);
// 1 on an input error. show: message boxes; prefix_flag: plate messages
// prefixed with "Äquivalenter T-Stummel (Druck): ".
[[nodiscard]] int Tstub_Comp_Check(Tstub_Comp_Rec *rec, FILE *out, int show, int prefix_flag);
[[nodiscard]] int Tstub_Comp_Write(FILE *fp, const Tstub_Comp_Rec *rec);
[[nodiscard]] int Tstub_Comp_Read(FILE *fp, Tstub_Comp_Rec *rec);
void Tstub_Comp_Link_Owner(Tstub_Comp_Owner_Rec *owner);
// 1 when the input is faulty or the check fails, else 0. detail 0 silent
// (only the resistance line), 1 short, 2 and more detailed.
[[nodiscard]] int Tstub_Comp_Calc(Tstub_Comp_Rec *rec, FILE *out, int detail);
// Prints the input; 0 for a null argument, else 1.
int Tstub_Comp_Print(const Tstub_Comp_Rec *rec, FILE *out, int detail);

// gamma_c for f_cd: the persistent and transient design situation of the
// active annex's EN 1992 section.
double Tstub_Comp_Get_Gamma_C(void);
