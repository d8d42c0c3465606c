// Plate and shear buckling checks that decide whether a member needs a more
// exact buckling verification: the class of the profile or of its web plate
// against the class the verification method allows (0 elastic-elastic:
// class 3, positive elastic-plastic: class 2, negative: no check), the
// slenderness h_p/t_p against 72·ε/η, and whether the flanges of an I-like
// section are wide enough for the web and its welds or radii.
// Forces as Xsect_Forces_Rec (xsect.h) states them; lengths mm.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// 1 when a more exact verification is needed, else 0.
[[nodiscard]] int Xsect_Check_Profile_Buckling(const Xsect_Rec *xsect, int method,
                                               const Xsect_Forces_Rec &forces, double gamma_M0, FILE *doc,
                                               int detail);
[[nodiscard]] int Xsect_Check_Web_Plate_Buckling(const Xsect_Rec *xsect, int method,
                                                 const Xsect_Forces_Rec &forces, double gamma_M0, FILE *doc,
                                                 int detail);
// 1 when h_p/t_p exceeds 72·ε/η (η of the active national annex); E below 0.001 means 210000.
[[nodiscard]] int Xsect_Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE *doc,
                                             int detail);
// 1 when a flange of a parametrised I-like section is too narrow.
[[nodiscard]] int Xsect_Check_Flange_Width_For_Welds(const Xsect_Rec *xsect);
