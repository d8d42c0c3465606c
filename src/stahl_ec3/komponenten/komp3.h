// Basic component 3 ("Stützensteg mit Querzugbeanspruchung"): the resistance
// of a column web in transverse tension, EN 1993-1-8 6.2.6.3:
// F_t,wc,Rd = omega b_eff,t,wc t_wc f_y,wc / gamma_M0, with the effective
// width of a welded flange (halved dispersion near a column end) or, bolted,
// the effective length of the column flange T-stub (component 4), the web
// thickness increased by supplementary web plates (6.2.6.3(6)-(8)) and, for
// a welded flange with full-height stiffeners, the resistance of the stiffeners.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP3_DATA_VERSION = 5 };

struct Comp3_Rec {
    int normed; // 1 gamma_M0 from the national annex, 0 the user's
    double gamma_M0;
    double d_c, t_wc, A_vc;
    double beta;
    Matl_Rec matl;
    int conn_kind; // 0 welded beam flange, any other value bolted
    double t_fb, a_b;
    double t_fc, s_c;
    double end_dist;      // distance of the beam flange from the column end; 0 continuing; not stored
    double b_eff_t_given; // bolted: b_eff,t of the web (as a rule the sum of l_eff of component 4)
    int has_stiffeners;
    Plate_Rec stiffener;
    int n_web_plates;
    Plate_Rec web_plate;
    double a_s;
    double b_eff_c; // web-plate rules only
    int from_profile;
    Xsect_Rec profile;
    // results
    double b_eff_t_wc;
    double F_t_wc_Rd; // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp3_Calc(Comp3_Rec *rec, FILE *doc, int detail);
void Comp3_Clear_Result(Comp3_Rec *rec);
void Comp3_Init(Comp3_Rec *rec);
void Comp3_Refresh(Comp3_Rec *rec);
void Comp3_Set_Defaults(Comp3_Rec *rec);
// Comp3_Validate judges the record and leaves it as it is; Comp3_Complete
// completes it (the column from the profile, materials, plates) and judges
// nothing; Comp3_Check does both (1: an input error).
[[nodiscard]] int Comp3_Check(Comp3_Rec *rec, FILE *doc, int report_all, int msg);
[[nodiscard]] int Comp3_Validate(const Comp3_Rec *rec, FILE *doc, int report_all, int msg);
void Comp3_Complete(Comp3_Rec *rec);
void Comp3_Copy(const Comp3_Rec *src, Comp3_Rec *dst);
[[nodiscard]] int Comp3_Write(FILE *file, const Comp3_Rec *rec);
[[nodiscard]] int Comp3_Read(FILE *file, Comp3_Rec *rec);
void Comp3_Report_Input(const Comp3_Rec *rec, FILE *doc, int extra_info, int with_sketch);

// Report sketch: widths of the two views and the height (mm).
void Comp3_Get_Sketch_Extents(const Comp3_Rec *rec, double *w1, double *w2, double *h);
void Comp3_Draw_Sketch(const Comp3_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
