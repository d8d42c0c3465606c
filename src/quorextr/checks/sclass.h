// Section check driver: verifies one member cross section under one set of
// internal forces. It selects the checks from the standard and the options,
// builds the thin-walled model, computes the elastic stresses at the stress
// points, runs the plastic method the options ask for (falling back to the
// elastic check where it fails or is not available), then the elastic
// stress checks, the c/t check and the flexural buckling check.
//
// Forces in kN, kNm and kNm²; stresses in MN/m² (N/mm²).
#pragma once

#include <cstdio>

#include "quorextr/checkmodel/sclassrec.h"

// The nine result values: σ_1, σ_2, τ_max, σ_v,max, governing stress,
// limit bending moment, c/t of internal parts, c/t of outstand parts, U.
enum {
    SCLASS_R_SIGMA_1,
    SCLASS_R_SIGMA_2,
    SCLASS_R_TAU,
    SCLASS_R_SIGMA_V,
    SCLASS_R_GOVERNING,
    SCLASS_R_M_LIMIT,
    SCLASS_R_CT_INTERNAL,
    SCLASS_R_CT_OUTSTAND,
    SCLASS_R_U,
    SCLASS_RESULTS,
};

// Standard words: may be null (DIN 18800 rules). imported and messages are
// handed to the model build. Returns the result flags.
[[nodiscard]] int Sclass_Check_And_Print(const int *words, double N, double V_y, double V_z, double T_t,
                                         double M_y, double M_z, double T_w, double B,
                                         const Sclass_Section_Rec *section, const char *name,
                                         const Sclass_Check_Work_Rec *work, double gamma_M0,
                                         double *const results[SCLASS_RESULTS], double gamma_M1, double *U_b,
                                         int option_flags, int spatial, FILE *imported, FILE *messages,
                                         Sclass_Check_Result_Rec *result);
[[nodiscard]] int Sclass_Check_Section(const int *words, double N, double V_y, double V_z, double T_t,
                                       double M_y, double M_z, double T_w, double B,
                                       const Sclass_Section_Rec *section, const char *name,
                                       const Sclass_Check_Work_Rec *work, double gamma_M0,
                                       double *const results[SCLASS_RESULTS], int option_flags, int spatial,
                                       FILE *imported, FILE *messages, Sclass_Check_Result_Rec *result);
[[nodiscard]] int Sclass_Check_Section_No_Result(const int *words, double N, double V_y, double V_z,
                                                 double T_t, double M_y, double M_z, double T_w, double B,
                                                 const Sclass_Section_Rec *section, const char *name,
                                                 const Sclass_Check_Work_Rec *work, double gamma_M0,
                                                 double *const results[SCLASS_RESULTS], int option_flags,
                                                 int spatial, FILE *imported, FILE *messages);
[[nodiscard]] int Sclass_Check_Section_No_Warping(const int *words, double N, double V_y, double V_z,
                                                  double T_t, double M_y, double M_z, double B,
                                                  const Sclass_Section_Rec *section, const char *name,
                                                  const Sclass_Check_Work_Rec *work, double gamma_M0,
                                                  double *const results[SCLASS_RESULTS], int option_flags,
                                                  int spatial, FILE *imported, FILE *messages);
int Sclass_Select_Checks(const int *words, const Sclass_Section_Rec *section, const char *name,
                         const Sclass_Check_Work_Rec *work, int spatial);
