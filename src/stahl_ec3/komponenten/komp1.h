// Basic component 1 ("Stützenstegfeld mit Schubbeanspruchung"): the plastic
// shear resistance of a column web panel, EN 1993-1-8 6.2.6.1:
// V_wp,Rd = 0.9 f_y,wc A_vc / (sqrt 3 gamma_M0) for d_c / t_w <= 69 epsilon,
// with the shear area increased by one supplementary web plate, the frame
// action of the flanges and transverse stiffeners added, and, where asked
// for, the share of the web plate limited by its welds.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP1_DATA_VERSION = 3 };

struct Comp1_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0;
    double gamma_M2; // welds of the web plate; not in the data block
    double d_wc;     // web height between the root radii, d_c
    double t_wc;
    double t_fc;
    double b_fc;
    double A_vc;
    Matl_Rec matl;
    int has_stiffeners;
    Plate_Rec stiffener; // t_st, b_st per side; its length is set to 0 by the check
    double d_st;         // distance between the stiffeners
    int n_web_plates;    // only one counts
    Plate_Rec web_plate; // t_s, b_s
    double a_s;          // fillet weld around the web plate
    double b_eff_t;      // web-plate rules only
    double b_eff_c;      // web-plate rules only
    int from_profile;
    Xsect_Rec profile;
    int no_weld_check; // 1: the web-plate welds are not verified; not in the data block
    double s_c;        // corner at the web for the sketches
    // result
    double V_wp_Rd; // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp1_Calc(Comp1_Rec *rec, FILE *doc, int detail);
void Comp1_Clear_Result(Comp1_Rec *rec);
void Comp1_Init(Comp1_Rec *rec);
void Comp1_Refresh(Comp1_Rec *rec);
void Comp1_Set_Defaults(Comp1_Rec *rec);
// Comp1_Validate judges the record and leaves it as it is; Comp1_Complete
// completes it (the column from the profile, materials, plates) and judges
// nothing; Comp1_Check does both (1: an input error).
[[nodiscard]] int Comp1_Check(Comp1_Rec *rec, FILE *doc, int report_all, int msg);
[[nodiscard]] int Comp1_Validate(const Comp1_Rec *rec, FILE *doc, int report_all, int msg);
void Comp1_Complete(Comp1_Rec *rec);
void Comp1_Copy(const Comp1_Rec *src, Comp1_Rec *dst);
[[nodiscard]] int Comp1_Write(FILE *file, const Comp1_Rec *rec);
[[nodiscard]] int Comp1_Read(FILE *file, Comp1_Rec *rec);
void Comp1_Report_Input(const Comp1_Rec *rec, FILE *doc, int extra_info, int with_sketch);

// Report sketch: widths of the two views and the height (mm).
void Comp1_Get_Sketch_Extents(const Comp1_Rec *rec, double *w1, double *w2, double *h);
void Comp1_Draw_Sketch(const Comp1_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
