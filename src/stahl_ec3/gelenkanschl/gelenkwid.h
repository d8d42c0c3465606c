// Design resistances of one plate cross section of the hinged connection:
// shear with bending and torsion (von Mises), shear limited by the elastic
// bending resistance, and an eccentric normal force. The callers work out the
// section values and lever arms; a section value of 0 switches its term off.
// Lengths mm, areas mm², moduli mm³, strengths N/mm², results N.
// A null stream computes silently.
#pragma once

#include <cstdio>

// V_Rd from (V b'/W_el)² + 3 (V/A' + V h'/W_t)² = (f_y/gamma_M0)²; 0 when no
// term is present or gamma_M0 is missing. `sub` goes into the subscript of V_Rd.
double Hinge_Calc_Section_Shear_Resistance(FILE *out, int detail, int explain, double W_el, double b_lever,
                                           double A_v, double W_t, double h_lever, double f_y,
                                           double gamma_M0, const char *sub);
// V_Rd = W_el f_y / gamma_M0 / b'; 0 when b' or gamma_M0 is missing.
double Hinge_Calc_Shear_From_Bending(FILE *out, int detail, double W_el, double b_lever, double f_y,
                                     double gamma_M0);
// N_Rd from N/A + N |e_z|/W_y + N |e_y|/W_z = f_y/gamma_M0 (the eccentricities count by
// their size); 0 when no term is present.
double Hinge_Calc_Section_Normal_Resistance(FILE *out, int detail, int explain, double A, double W_y,
                                            double e_z, double W_z, double e_y, double f_y, double gamma_M0);

// The red line of a component whose input check failed, "Fehler beim Datencheck !".
void Hinge_Print_Component_Error(FILE *out);
// An unnumbered check heading of the resistance reports (nothing without a stream).
void Hinge_Print_Check_Heading(FILE *out, const char *format, const char *name);
