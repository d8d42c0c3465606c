// Basic component 7 ("Trägerflansch und -steg mit Druckbeanspruchung"): the
// compression resistance of the beam flange and the adjacent compression zone
// of the web, EN 1993-1-8 6.2.6.7: F_c,fb,Rd = M_c,Rd / (h - t_fb), with the
// moment resistance of the beam section by its class and, with a shear
// force, the yield strength reduced after EN 1993-1-1 6.2.8. The flange
// welds may limit it. Check derives the section values of a library profile,
// so Calc follows Check.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP7_DATA_VERSION = 4 };

struct Comp7_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0;
    int section_class; // 1 to 4
    double V_Ed;       // shear force with the moment, N (its absolute value counts)
    double A_v;        // shear area, mm²
    double h;          // height of the beam section, mm
    double t_f;        // flange thickness, mm
    double W;          // modulus of the class: W_pl (1, 2), W_el,min (3), W_eff,min (4), mm³
    Matl_Rec material;
    int profile_flag; // 1: h, t_f, A_v, W, the weld length and the material come from the profile
    Xsect_Rec profile;
    int weld_flag;   // 1: the flange welds also limit the resistance
    double a_f;      // throat of the flange welds, mm
    double gamma_M2; // of the welds
    double l_eff;    // effective length of the flange welds, mm
    // results
    double F_c_fb_Rd; // N
    double V_pl_Rd;   // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp7_Calc(Comp7_Rec *rec, FILE *doc, int detail);
void Comp7_Clear_Result(Comp7_Rec *rec);
void Comp7_Init(Comp7_Rec *rec);
void Comp7_Refresh(Comp7_Rec *rec);
void Comp7_Set_Defaults(Comp7_Rec *rec);
// report_all: print the derived section values (with a document).
[[nodiscard]] int Comp7_Check(Comp7_Rec *rec, FILE *doc, int report_all, int msg);
void Comp7_Copy(const Comp7_Rec *src, Comp7_Rec *dst);
[[nodiscard]] int Comp7_Write(FILE *file, const Comp7_Rec *rec);
[[nodiscard]] int Comp7_Read(FILE *file, Comp7_Rec *rec);
void Comp7_Report_Input(const Comp7_Rec *rec, FILE *doc, int extra_info);

// The description of a cross-section class 1 to 4 (empty for any other).
const char *Comp7_Class_Description(int section_class);

// Report sketch: widths of the two views and the height (mm).
void Comp7_Get_Sketch_Extents(const Comp7_Rec *rec, double *w1, double *w2, double *h);
void Comp7_Draw_Sketch(const Comp7_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                       double dim_dy, int view);
