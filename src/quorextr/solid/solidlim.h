// Limit-state search: the angle and strain-domain parameter of the
// limit-state plane whose forces point in the direction of target forces.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidstate.h"

struct Solid_Limit_State_Result_Rec {
    Solid_Strain_Domain_Rec domain;
    Solid_Forces_Rec forces;
    double residual;
    int iterations;
    double load_factor;
    int status;
};

// 1 when converged. Flag bit 0: start from the result's domain.
[[nodiscard]] int Solid_Search_Limit_State(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                           const Solid_Solver_Control_Rec *control, double factor, double y_r,
                                           double z_r, Solid_Limit_State_Result_Rec *result, int flags);
[[nodiscard]] int Solid_Limit_State_Start(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                          Solid_Strain_Domain_Rec *out, double factor, double y_r,
                                          double z_r);
void Solid_Limit_Domain_Callback(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);
void Solid_Limit_Domain_Angle_Callback(int n, const double *x, double *fvec, double *fjac, int ldfjac,
                                       int *iflag);
[[nodiscard]] int Solid_Limit_Direction_Residual(double d, const Solid_Forces_Rec *F, double *r);
[[nodiscard]] int Solid_Limit_Angle_Residual(const Solid_Forces_Rec *F, double *r);
[[nodiscard]] int Solid_Solve_Limit_State(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                                          const Solid_Solver_Control_Rec *control,
                                          Solid_Limit_State_Result_Rec *result, int flags);
// lambda = (T.F)/(T.T) over the first n components; 1e10 when |T.F| >= 1e10 (T.T).
double Solid_Load_Factor(const double *T, const double *F, int n);
