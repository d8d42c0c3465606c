// Basic component 6 ("Flanschwinkel mit Biegung"): the tension resistance of
// a flange cleat, EN 1993-1-8 6.2.6.6. Leg 1 is bolted to the column flange,
// leg 2 to the beam; leg 1 is an equivalent T-stub flange of effective length
// 0.5 b_a for modes 1 and 2, with the distance m of the bolt axis from leg 2
// after Figure 6.13. An optional check of leg 1 in bending at its root may
// govern.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP6_DATA_VERSION = 6 };

struct Comp6_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M2, gamma_M7;
    double t_1a; // thickness of leg 1 (at the column), mm
    double l_1a; // length of leg 1, mm
    double t_2a; // thickness of leg 2 (at the beam), mm
    double r_a;  // root radius of the angle, mm
    double b_a;  // width of the cleat along the flange, mm
    double g_a;  // gap between the beam end and the column flange, mm
    double e_1;  // bolt row in leg 1 to the leg's free edge, mm
    Matl_Rec material;
    Bolt_Rec bolt;
    double t_2;       // connected plate clamped with leg 1 (0: none), mm
    int profile_flag; // 1: the leg values and the material come from the profile
    Xsect_Rec profile;
    int root_bending; // 1: leg 1 is also checked in bending at its root
    int tstub_switch; // always 1, not stored: the T-stub takes the effective lengths given
    // results
    double F_a_Rd; // N
    double l_eff;  // the effective length that belongs to F_a,Rd, mm
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp6_Calc(Comp6_Rec *rec, FILE *doc, int detail);
void Comp6_Clear_Result(Comp6_Rec *rec);
void Comp6_Init(Comp6_Rec *rec);
void Comp6_Refresh(Comp6_Rec *rec);
void Comp6_Set_Defaults(Comp6_Rec *rec);
[[nodiscard]] int Comp6_Check(Comp6_Rec *rec, FILE *doc, int report_all, int msg);
void Comp6_Copy(const Comp6_Rec *src, Comp6_Rec *dst);
[[nodiscard]] int Comp6_Write(FILE *file, const Comp6_Rec *rec);
[[nodiscard]] int Comp6_Read(FILE *file, Comp6_Rec *rec);
void Comp6_Report_Input(const Comp6_Rec *rec, FILE *doc, int extra_info);

// m of Figure 6.13: l_1a - t_2a - 0.8 r_a - e_1 for g_a <= 0.4 t_1a, else
// l_1a - t_2a + t_1a / 2 - e_1.
double Comp6_Calc_M(const Comp6_Rec *rec);

// Report sketch: widths of the two views and the height (mm).
void Comp6_Get_Sketch_Extents(const Comp6_Rec *rec, double *w1, double *w2, double *h);
void Comp6_Draw_Sketch(const Comp6_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
