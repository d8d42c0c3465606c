// Basic component 2 ("Stützensteg mit Querdruckbeanspruchung"): the
// resistance of a column web in transverse compression, EN 1993-1-8 6.2.6.2:
// F_c,wc,Rd = omega k_wc b_eff,c,wc t_wc f_y,wc / gamma_M0, but not more than
// omega k_wc rho b_eff,c,wc t_wc f_y,wc / gamma_M1, with the effective width of
// a welded flange, an end plate or flange angles, supplementary web plates,
// short web stiffeners (web buckling, EN 1993-1-5 6) and full-height
// transverse stiffeners checked as a column (buckling curve c).
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP2_DATA_VERSION = 6 };

struct Comp2_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M1;
    double d_wc, t_wc, A_vc;
    double beta; // transformation parameter; selects omega
    Matl_Rec matl;
    double sigma_com_Ed; // largest longitudinal compressive stress in the web, N/mm²
    int conn_kind;       // 0 welded beam flange, 1 end plate, 2 flange angles
    double t_fb;         // beam flange thickness (kind 2: angle thickness t_a)
    double a_b;          // flange weld throat (kind 1: a_p; kind 2: angle root radius r_a)
    double t_fc, s_c;
    double s_p; // kind 1: dispersion length through the end plate
    int has_stiffeners;
    Plate_Rec stiffener; // t_st, outstand b_st, length l (0: full height)
    double d_st;         // distance of the stiffeners (buckling panel length a)
    double c_st;         // cope of the stiffeners; 0: 1.5 times the corner size
    int n_web_plates;    // 0, 1 or 2
    Plate_Rec web_plate;
    double a_s;
    double b_eff_t; // web-plate rules only
    int from_profile;
    Xsect_Rec profile;
    // results
    double b_eff_c_wc;
    double F_c_wc_Rd; // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp2_Calc(Comp2_Rec *rec, FILE *doc, int detail);
void Comp2_Clear_Result(Comp2_Rec *rec);
void Comp2_Init(Comp2_Rec *rec);
void Comp2_Refresh(Comp2_Rec *rec);
void Comp2_Set_Defaults(Comp2_Rec *rec);
// Comp2_Validate judges the record and leaves it as it is; Comp2_Complete
// completes it (the column from the profile, materials, plates) and judges
// nothing; Comp2_Check does both (1: an input error).
[[nodiscard]] int Comp2_Check(Comp2_Rec *rec, FILE *doc, int report_all, int msg);
[[nodiscard]] int Comp2_Validate(const Comp2_Rec *rec, FILE *doc, int report_all, int msg);
void Comp2_Complete(Comp2_Rec *rec);
void Comp2_Copy(const Comp2_Rec *src, Comp2_Rec *dst);
[[nodiscard]] int Comp2_Write(FILE *file, const Comp2_Rec *rec);
[[nodiscard]] int Comp2_Read(FILE *file, Comp2_Rec *rec);
void Comp2_Report_Input(const Comp2_Rec *rec, FILE *doc, int extra_info);

// Report sketch: widths of the two views and the height (mm).
void Comp2_Get_Sketch_Extents(const Comp2_Rec *rec, double *w1, double *w2, double *h);
void Comp2_Draw_Sketch(const Comp2_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
