// The last steps of a section check: the elastic stress checks (with the DIN
// 18800 relaxations of Elements 747, 749 and 750 and the aluminium yield
// criterion), the c/t check for the class the plastic result requires, and
// the flexural buckling check of EN 1993-1-1 6.3.1 with the curve of Table 6.2.
#pragma once

#include "quorextr/checkmodel/sclassrec.h"

// State of one check that the driver hands to its last steps. Stresses in
// MN/m², forces in kN and kNm.
struct Sclass_Check_Ctx {
    const int *words; // may be null
    int code;         // standard code of word 0
    Sclass_Forces_Rec f;
    const Sclass_Section_Rec *section;
    const char *name;
    const Sclass_Check_Work_Rec *work;
    double gamma_M0, gamma_M1;
    int spatial;
    int option_flags;
    int check;  // check flags
    int result; // result flags
    Sclass_Check_Result_Rec *rec;
    int key;               // grade key
    double f_y_grade, f_y; // of the grade; f_y reduced in the fire case
    double f_yd, E;
    double eps_factor;
    double sigma_abs, tau_max, sigma_v_max;
    double U_plastic; // U of a successful plastic method, else 0
    int level;        // 0 elastic, 1 plastic resistance, 2 plastic hinge
    double k_N, k_y, k_z, k_B;
    double U; // utilisation of the section check
    double governing;
    double ct_internal, ct_outstand, ct_eps;
    double U_b;
    // trace values of the elastic checks
    double U_sigma, U_tau, U_v, tau_Rd, sigma_v_Rd;
    bool el747_exempt;
};

// Section modulus factors k_N, k_y, k_z, k_B of El. 750 (after the strengths).
void Sclass_Modulus_Factors(Sclass_Check_Ctx *c);
void Sclass_Elastic_Checks(Sclass_Check_Ctx *c);
void Sclass_Ct_Step(Sclass_Check_Ctx *c);
void Sclass_Buckling_Step(Sclass_Check_Ctx *c);

// Curve 0-4 (a0, a, b, c, d) of EN 1993-1-1 Table 6.2, or −1. Axis 0 strong
// (y-y), 1 weak; n > 0 a rolled profile; t in mm.
int Sclass_Buckling_Curve(int axis, int key, int type, double h_b, double t, int n);
