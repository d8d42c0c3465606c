// Drawing pieces that the sketches of the column-web components 1 to 3
// share: the column cross section (view 1) and the column in side view with
// its flanges, web zone, root-radius lines, web doubler plate and stiffener
// strips (view 2). World millimetres, y upward.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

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
// View 2: the column from its right outer face X_r leftward over the height H.
void Comp_Sketch_Column_Side(const Comp_Column_Sketch &c, double X_r, double y0, double H);
// The doubler plate of view 2: b_s wide, centred on the web zone, L_p high
// about y_m; its weld rectangle where the weld is a fillet weld.
void Comp_Sketch_Doubler_Plate(const Comp_Column_Sketch &c, double X_r, double y_m, double L_p);
// A stiffener strip from x_right leftward over `length`, from y_top down t.
void Comp_Sketch_Stiffener_Strip(double x_right, double length, double y_top, double t);
