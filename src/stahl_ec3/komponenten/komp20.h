// Basic component 20 ("Gevouteter Träger mit Druckbeanspruchung"): the
// compression resistance of a haunch under a beam, F_c,v,Rd, in the plane of
// the beam flange. The haunch at the column is checked as component 7 on the
// beam with the haunch, the haunch at the beam as component 2 on the beam
// web under the inclined haunch flange; the values are turned into the plane
// of the beam flange (cos alpha_v, cot alpha_v) and the smaller governs. The
// German annex counts only the compressed flange, plastic, at the column.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

enum { COMP20_DATA_VERSION = 6 };

struct Comp20_Rec {
    int normed; // 1 partial factors from the national annex, 0 the user's
    double gamma_M0, gamma_M1;
    int haunch_beam;   // 1: the haunch at the beam is checked (component 2)
    int haunch_column; // 1: the haunch at the column is checked (component 7)
    double t_w_v;      // web thickness of the haunch, mm
    double b_f_v;      // flange width of the haunch, mm
    double b_f_b;      // beam flange width, mm
    double t_w_b;      // beam web thickness, mm
    double t_f_b;      // beam flange thickness, mm
    double h_b;        // beam height, mm
    double t_f_v;      // flange thickness of the haunch, mm
    double L_v;        // haunch length, mm
    double alpha_v;    // angle between haunch flange and beam flange, degrees
    double a_v;        // throat of the weld between haunch flange and web, mm
    Matl_Rec material;
    int dimension_rules; // 1: Check applies the four dimension rules of the haunch
    int profile_flag;    // 1: the beam dimensions come from the profile
    Xsect_Rec profile;
    int section_class;   // of the haunch-column part
    double V_Ed_v;       // shear force of the haunch-column part, N
    double sigma_com_Ed; // longitudinal compression in the beam web, N/mm²
    double s_b;          // root radius of the beam, or weld leg a sqrt 2 at its web, mm
    double d_b;          // web depth between the roots, mm
    int stiffener_flag;  // 1: the beam web is stiffened under the haunch flange
    Plate_Rec stiffener;
    double c_st; // cut-out of the stiffeners at the root, mm
    // results
    double F_c_f;    // haunch-column value in the plane of the beam flange (times cos alpha_v), N
    double F_c_w;    // haunch-beam value of component 2 (before the factor cot alpha_v), N
    double F_c_v_Rd; // N
};

// The ten operations of the component, in their fixed order.
[[nodiscard]] int Comp20_Calc(Comp20_Rec *rec, FILE *doc, int detail);
void Comp20_Clear_Result(Comp20_Rec *rec);
void Comp20_Init(Comp20_Rec *rec);
void Comp20_Refresh(Comp20_Rec *rec);
void Comp20_Set_Defaults(Comp20_Rec *rec);
// report_all: print every dimension rule, kept or broken (with a document).
[[nodiscard]] int Comp20_Check(Comp20_Rec *rec, FILE *doc, int report_all, int msg);
void Comp20_Copy(const Comp20_Rec *src, Comp20_Rec *dst);
[[nodiscard]] int Comp20_Write(FILE *file, const Comp20_Rec *rec);
[[nodiscard]] int Comp20_Read(FILE *file, Comp20_Rec *rec);
void Comp20_Report_Input(const Comp20_Rec *rec, FILE *doc, int extra_info);

// Report sketch: widths of the two views and the height (mm).
void Comp20_Get_Sketch_Extents(const Comp20_Rec *rec, double *w1, double *w2, double *h);
void Comp20_Draw_Sketch(const Comp20_Rec *rec, FILE *doc, double scale, double x0, double y0, double dim_dx,
                        double dim_dy, int view);
