// Basic component 8 ("Trägersteg mit Zugbeanspruchung"): the tension
// resistance of the beam web, EN 1993-1-8 6.2.6.8:
// F_t,wb,Rd = b_eff,t,wb t_wb f_y,wb / gamma_M0 (callers may ask for f_u /
// gamma_M2), with b_eff,t,wb the effective length of the end-plate T-stub
// (component 5). The welds between the plate and the web may limit it.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"

enum { COMP8_DATA_VERSION = 3 };

struct Comp8_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M2;
    double web_thickness;     // t_wb, mm
    double eff_width_tension; // b_eff,t,wb, mm
    Matl_Rec material;
    int ultimate;       // 1: the resistance with f_u / gamma_M2; set by callers, not stored
    int ignore_welds;   // 1: the welds are not considered
    int weld_method;    // 1 simplified (f_vw,d), else directional (f1w,d); set by callers, not stored
    double weld_throat; // a_w of the welds between plate and web, mm (0: none)
    // results
    int status;
    double F_t_wb_Rd; // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp8_Calc(Comp8_Rec *rec, FILE *doc, int detail);
void Comp8_Clear_Result(Comp8_Rec *rec);
void Comp8_Init(Comp8_Rec *rec);
void Comp8_Refresh(Comp8_Rec *rec);
void Comp8_Set_Defaults(Comp8_Rec *rec);
[[nodiscard]] int Comp8_Check(Comp8_Rec *rec, FILE *doc, int report_all, int msg);
void Comp8_Copy(const Comp8_Rec *src, Comp8_Rec *dst);
[[nodiscard]] int Comp8_Write(FILE *file, const Comp8_Rec *rec);
[[nodiscard]] int Comp8_Read(FILE *file, Comp8_Rec *rec);
void Comp8_Report_Input(const Comp8_Rec *rec, FILE *doc, int extra_info);

// Report sketch: widths of the two views and the height (mm).
void Comp8_Get_Sketch_Extents(const Comp8_Rec *rec, double *w1, double *w2, double *h);
void Comp8_Draw_Sketch(const Comp8_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
