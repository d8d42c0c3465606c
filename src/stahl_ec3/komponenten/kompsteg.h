// What the column-web components 1 to 3 share: the set-up of their
// sub-records (column from a library profile, web doubler plates,
// stiffeners), the check of the web material and doubler plates, the input
// echo of plates and stiffeners, and the drawing pieces of their sketches:
// the column cross section (view 1) with the dimensions of its doubler
// plates and stiffener outstands, and the column in side view with its
// flanges, web zone, root-radius lines, web doubler plate, stiffener strips
// and the connected beam (view 2). World millimetres, y upward.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

struct Comp_Check_Report;

void Comp_Column_Default_Profile(Xsect_Rec *profile);

// A column-web sub-record cleared: partial factors from the annex, material,
// doubler plate, stiffener and a library profile not yet chosen.
template <class Rec>
void Comp_Column_Init(Rec *rec)
{
    *rec = Rec{};
    rec->normed = 1;
    Matl_Init(&rec->matl);
    Plate_Init(&rec->stiffener);
    Plate_Init(&rec->web_plate);
    Xsect_Init(&rec->profile);
    rec->profile.source = 1;
}
// The default column of the three components: the HE 280 A of the library
// in the material's grade, taken over by the component's completion.
template <class Rec>
void Comp_Column_Set_Defaults(Rec *rec, void (*init)(Rec *), void (*complete)(Rec *))
{
    init(rec);
    Matl_Set_From_Grade(&rec->matl);
    rec->from_profile = 1;
    Comp_Column_Default_Profile(&rec->profile);
    complete(rec);
}
// The column values taken from the completed library profile: the web
// height between the radii, the web and flange thicknesses, the shear area
// and the material; the profile is returned for what else a component takes.
const Xsect_Rec &Comp_Column_Take_Profile(Xsect_Rec *profile, double *d, double *t_w, double *t_f,
                                          double *A_v, Matl_Rec *matl);
// The web material completed for t_w and, with doubler plates, the plate;
// with a report each is judged first (the material under the label, the
// plate and its rules with b_eff_1 and b_eff_2 in the component's order), a
// failure setting the report's result. Without one nothing is judged.
void Comp_Column_Web_Pass(Matl_Rec *matl, double t_w, const char *label, int n_plates, Plate_Rec *plate,
                          double a_s, double d, double b_eff_1, double b_eff_2, Comp_Check_Report *r);
// Echo of the doubler plates (count, dimensions and the weld around them
// with the component's text before "a_s") and of the stiffeners (their
// dimensions by the check flags of the plate print, the distance d_st under
// the component's text when it has one, the cut-out c_st when above 0.1),
// each indented 0.3 cm under its heading.
void Comp_Print_Web_Plates(FILE *doc, int n, const Plate_Rec *plate, double a_s, int extra_info,
                           const char *weld_text);
void Comp_Print_Stiffeners(FILE *doc, const Plate_Rec *stiffener, int flags, int extra_info,
                           const char *distance_text, double d_st, double c_st);

struct Comp_Column_Sketch {
    const Xsect_Rec *profile; // the library profile, or null for a parametrised section
    double d, t_w, t_f, s;    // web height between the radii, thicknesses, corner size
    double b_1;               // flange width of a parametrised section
    int web_plates;           // number of doubler plates
    const Plate_Rec *web_plate;
    double a_s; // weld throat around the doubler plate
    int stiffeners;
    const Plate_Rec *stiffener;
    double cope; // stiffener cut-out
    int last_option;
};

// View 1: the section centred on x0, standing on y0, with the label
// "Stützenprofil" below; the drawn section is returned through `drawn`.
void Comp_Sketch_Column_Section(const Comp_Column_Sketch &c, FILE *doc, double scale, double x0, double y0,
                                double D_y, Xsect_Rec *drawn);
// View 1 with doubler plates: their thickness left of the web at mid-height
// of the drawn section s, and their width vertically at x_w, centred on the
// clear web depth.
void Comp_Sketch_Section_Plate_Dims(const Comp_Column_Sketch &c, const Xsect_Rec &s, double x0, double y0,
                                    double x_w);
// View 1 with stiffener outstands b_st: the web thickness (code 0) at height
// y with the outstands right (code -2) and left (code 2) of it.
void Comp_Sketch_Outstand_Dims(const Xsect_Rec &s, double b_st, double x0, double y);
// Flange thickness, corner and web height stacked upward from y0 at x (codes
// -2, s_code and 2).
void Comp_Sketch_Column_Stack_Dims(const Comp_Column_Sketch &c, double x, double y0, int s_code);

// View 2: the column from its right outer face X_r leftward over the height H.
void Comp_Sketch_Column_Side(const Comp_Column_Sketch &c, double X_r, double y0, double H);
// Flange thickness (code -2), corner (code 0) and web height (code 2) of the
// side view, leftward from X_r at height y.
void Comp_Sketch_Column_Side_Dims(const Comp_Column_Sketch &c, double X_r, double y);
// The doubler plate of view 2: b_s wide, centred on the web zone, L_p high
// about y_m; its weld rectangle and weld symbol where the throat is below the
// plate thickness; its width dimensioned at height y_dim.
void Comp_Sketch_Doubler_Plate(const Comp_Column_Sketch &c, double scale, double X_r, double y_m, double L_p,
                               double y_dim);
// Drawn stiffener length: l when it lies between 0.1 and the clear width
// `zone` less `margin`, else the clear width.
double Comp_Sketch_Stiffener_Length(double l, double zone, double margin);
// A stiffener strip from x_right leftward over `length`, from y_top down t.
void Comp_Sketch_Stiffener_Strip(double x_right, double length, double y_top, double t);
// The beam in side view from x_1 to x_2: two flanges of thickness t centred
// on y_low and y_high with the web between them, their edges and the end at x_1.
void Comp_Sketch_Beam_Side(double x_1, double x_2, double y_low, double y_high, double t);
// Weld triangles of leg `leg` under (quadrant 0) and over (quadrant 3) a
// flange that meets the face x between y_low and y_high.
void Comp_Sketch_Flange_Weld_Triangles(double x, double y_low, double y_high, double leg);
