// Weld design strengths, resistance per length and effective length
// (EN 1993-1-8 4.5).
#pragma once

#include <cstdio>

#include "output/nachweis.h"

#include "stahl_ec3/elements/weld.h"

// f_vw,d = (f_u/sqrt 3) / (beta_w gamma_M2), N/mm²; 0 when the denominator is 0.
double Weld_Design_Shear_Strength(double f_u, double beta_w, double gamma_M2);
// The line "Scherfestigkeit:  f_vw,d = ... = <f_vw_d> N/mm²" with `decimals`
// decimals, followed by f_u and beta_w when `material` is set.
void Weld_Print_Shear_Strength(FILE *doc, double f_vw_d, int decimals, bool material, double f_u,
                               double beta_w);
// f_vw,d = (f_u/sqrt 3) / (beta_w gamma_M2) of the governing plate, N/mm².
double Weld_Calc_Shear_Strength(const Plate_Rec *plate1, const Plate_Rec *plate2, double gamma_M2, FILE *doc,
                                int level);
// f1w,d = f_u / (beta_w gamma_M2); 0 when gamma_M2 < 0.01.
double Weld_Calc_Strength_Cond1(const Plate_Rec *plate1, const Plate_Rec *plate2, double gamma_M2, FILE *doc,
                                int level);
// f_vw_d and F_w_Rd (N/m) of the record; 1 when F_w,Rd is negative.
[[nodiscard]] int Weld_Calc_Fvw_Frd(Weld_Conn_Rec *rec, FILE *doc, int level);
[[nodiscard]] int Weld_Calc_Resistance_Per_Length(Weld_Conn_Rec *rec, FILE *doc, int level);
double Weld_Calc_Effective_Length(Weld_Conn_Rec *rec, FILE *doc);
// 1 when the weld is not load-bearing (l_eff < 30 mm or l_eff < 6 a); into
// doc the line of each rule not kept, and with verbose of every rule.
[[nodiscard]] int Weld_Check_Effective_Length(int type, int full_penetration, double a, double l_eff,
                                              FILE *doc, const char *prefix, int verbose);
// The verdict alone, printed and filed by nothing.
[[nodiscard]] int Weld_Effective_Length_Verdict(int type, int full_penetration, double a, double l_eff);
// The same judgement into a list of outcomes (output/nachweis.h), printed,
// shown and filed by nothing: a rule not kept is printed at every mode, a
// kept one from verbose_mode on.
[[nodiscard]] int Weld_Judge_Effective_Length(int type, int full_penetration, double a, double l_eff,
                                              const char *prefix, int verbose_mode,
                                              Nachweis_Outcome_List &list);

// Governing material of a weld between two plates: f_u and beta_w of plate 1,
// or of plate 2 when its f_u is smaller; under the German annex a plate over
// 40 mm thick takes the f_u of its band t <= 40 mm.
void Weld_Get_Governing_Material(const Plate_Rec *plate1, const Plate_Rec *plate2, double *f_u,
                                 double *beta_w);
// The line naming that f_u and beta_w (after the label, "" or null for none),
// and where the German annex replaced a plate's own f_u, the line naming the
// rule, the plate's thickness and both strengths. Nothing without a stream.
void Weld_Print_Governing_Material(FILE *doc, const Plate_Rec *plate1, const Plate_Rec *plate2,
                                   const char *label);
// gamma_M2 of the record's partial factors, refreshed from the annex when the
// record follows it; 0 without partial factors.
double Weld_Conn_Get_Gamma_M2(Weld_Conn_Rec *rec);
