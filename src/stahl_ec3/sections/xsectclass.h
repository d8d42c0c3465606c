// Cross-section class by c/t to EN 1993-1-1 Table 5.2: the class of one plate
// element in uniform compression or under a linear stress distribution given
// by its compressed fraction alpha, the class of a stiffener, and the class of
// a whole member cross section under N, M_y, M_z with the stress distribution
// of each element from a linear elastic stress calculation. Every operation
// prints its formula line into doc when one is given and detail is above 0.
// The section's forces as Xsect_Forces_Rec (xsect.h) states them (N, M_y and
// M_z are used); the element operations take the element's compressive force
// in N (compression positive). Lengths mm, stresses N/mm².
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// Element codes of the c/t checks; any other code counts as an internal part.
enum XSECT_ELEMENT_KIND {
    XSECT_ELEMENT_INTERNAL = 0,
    XSECT_ELEMENT_OUTSTAND = 1,
    XSECT_ELEMENT_TUBE = 2,       // d/t of a circular tube
    XSECT_ELEMENT_ANGLE_LEG = 3,  // h/t of an angle leg
    XSECT_ELEMENT_ANGLE_MEAN = 4, // (b + h)/2t of an angle
};

// Class 1-4 of an element in uniform compression, 0 without width,
// thickness or strength. N is the element's compressive force (N).
int Xsect_Check_Element_Ct(int kind, double c, double t, double f_y, double N, double gamma_M0, FILE *doc,
                           int detail);

// Class 1-4 of an element under a stress distribution (alpha the compressed
// fraction; >= 1000 wholly compressed; negative for an outstand whose tip is
// in tension), 0 when not classified. index 1-3 selects the class whose limit
// U_out (may be null) refers to; index < 1 gives U 0. label may be null.
int Xsect_Classify_Element(int kind, int index, double *U_out, double c_over_t, double f_y, double E,
                           double alpha, double sigma_com, double gamma_M0, FILE *doc, int detail,
                           const char *label);

// Compressed fractions and largest compressive stresses of the top flange,
// bottom flange and web; every output but alpha_web and sigma_web may be null.
// The stresses are compression positive.
void Xsect_Calc_Element_Stress_Ratios(const Xsect_Rec *xsect, double *alpha_top, double *alpha_bottom,
                                      const Xsect_Forces_Rec &forces, double *alpha_web, double *sigma_top,
                                      double *sigma_bottom, double *sigma_web, FILE *doc);

// 1 when a stiffener of outstand width b and thickness t is class 4, else 0.
[[nodiscard]] int Xsect_Check_Stiffener_Class(double b, double t, double f_y, double E, double N,
                                              double gamma_M0, FILE *doc, int detail);

// The overall class of a member cross section (largest part class), 0 when
// nothing is classified, -1 for a type without classifiable elements.
int Xsect_Classify_Profile(const Xsect_Rec *xsect, const Xsect_Forces_Rec &forces, double gamma_M0,
                           int no_raise, int use_matl_E, int *class_top, int *class_bottom, int *class_web,
                           int index, double *U_out, FILE *doc, int detail, const char *label);

// The c/t utilisation of a profile: against the class 3 limits for method 0,
// the class 2 limits for other methods, 0 for method < 0 or an imported section.
double Xsect_Get_Profile_Ct_Utilisation(const Xsect_Rec *xsect, int method, const Xsect_Forces_Rec &forces,
                                        double gamma_M0, int no_raise, int use_matl_E, FILE *doc, int detail);
