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
#include <memory>

#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/sections/xsect.h"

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
// The input pass of the column-web components 1 to 3, one for the three: a
// row per component names the fields in which they differ. The completion
// prepares the record (the column from the profile, the lengths the
// component does not use cleared) and completes its parts (the web material
// for t_w, the doubler plate, the stiffeners); the judgement completes a
// copy in the same two steps and judges each part as the completion meets
// it: the material and the plates as prepared, the doubler plate's rules
// and the required values on the completed copy.
template <class Rec>
struct Comp_Column_Pass_Rec {
    double Rec::*d;                      // web height between the radii
    double Rec::*b_eff_1, Rec::*b_eff_2; // the widths of the doubler plate's rules, in their order
    const char *label;                   // of the web material
    bool clear_stiffener_l, clear_web_plate_l;
    void (*take_profile)(Rec *, const Xsect_Rec &); // what else the component takes from the profile
    bool (*values_missing)(const Rec &);            // a required value missing, stiffeners aside
    bool (*stiffener_values_missing)(const Rec &);  // what the stiffeners need besides their plate, or null
    void (*complete_stiffener)(Rec *);              // after the stiffener's plate, or null
};

template <class Rec>
void Comp_Column_Prepare(Rec *rec, const Comp_Column_Pass_Rec<Rec> &row)
{
    if (rec->from_profile)
        row.take_profile(rec, Comp_Column_Take_Profile(&rec->profile, &(rec->*row.d), &rec->t_wc, &rec->t_fc,
                                                       &rec->A_vc, &rec->matl));
    if (row.clear_stiffener_l) rec->stiffener.l = 0.0;
    if (row.clear_web_plate_l) rec->web_plate.l = 0.0;
}

template <class Rec>
void Comp_Column_Complete_Parts(Rec *rec, const Comp_Column_Pass_Rec<Rec> &row)
{
    Matl_Complete(&rec->matl, rec->t_wc);
    if (rec->n_web_plates >= 1) Plate_Complete(&rec->web_plate);
    if (!rec->has_stiffeners) return;
    Plate_Complete(&rec->stiffener);
    if (row.complete_stiffener) row.complete_stiffener(rec);
}

template <class Rec>
void Comp_Column_Complete(Rec *rec, const Comp_Column_Pass_Rec<Rec> &row)
{
    if (!rec) return;
    Comp_Column_Prepare(rec, row);
    Comp_Column_Complete_Parts(rec, row);
}

// 1 when the record holds an input error; every refused rule prints its
// line to doc (may be null) and, with msg, its message box.
template <class Rec>
[[nodiscard]] int Comp_Column_Check(const Rec *rec, const Comp_Column_Pass_Rec<Rec> &row, FILE *doc, int msg,
                                    int report_all)
{
    if (!rec) return 0;
    const auto prepared = std::make_unique<Rec>(*rec);
    Comp_Column_Prepare(prepared.get(), row);
    const auto completed = std::make_unique<Rec>(*prepared);
    Comp_Column_Complete_Parts(completed.get(), row);
    const Rec &p = *prepared, &c = *completed;
    int result = row.values_missing(c) ? 1 : 0;
    if (Matl_Check(&p.matl, p.t_wc, doc, msg, row.label)) result = 1;
    if (p.n_web_plates >= 1) {
        if (Plate_Check(&p.web_plate, doc, msg, 96, "Stegblech: ")) result = 1;
        if (Comp_Check_Web_Plate(&c.web_plate, c.a_s, c.t_wc, c.*row.d, &c.matl, c.*row.b_eff_1,
                                 c.*row.b_eff_2, 0.0, 0, doc, msg, report_all))
            result = 1;
    }
    if (p.has_stiffeners) {
        if (Plate_Check(&p.stiffener, doc, msg, 97, "Stegsteifen: ")) result = 1;
        if (row.stiffener_values_missing && row.stiffener_values_missing(c)) result = 1;
    }
    return result;
}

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
