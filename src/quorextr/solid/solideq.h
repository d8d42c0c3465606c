// Equilibrium strain-plane solver: the plane whose stress resultants equal
// given forces, by the hybrid Powell method on the plane's components.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidstate.h"

struct Solid_Equilibrium_Result_Rec {
    Solid_Strain_Plane_Rec plane;
    double residual;
    int iterations;
    int status; // 0 converged; else driver info + 1
};

// 1 when converged. Flag bit 0: start from the plane in the result.
[[nodiscard]] int Solid_Solve_Equilibrium_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                                const Solid_Solver_Control_Rec *control, double factor,
                                                Solid_Equilibrium_Result_Rec *result, int flags);
[[nodiscard]] int Solid_Solver_Set_Scales(const Solid_Forces_Rec *T);
[[nodiscard]] int Solid_Equilibrium_Start_Plane(const Solid_Forces_Rec *T, Solid_Strain_Plane_Rec *out);
void Solid_Equilibrium_Callback3(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);
void Solid_Equilibrium_Callback4(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);
// Jacobian columns of the scaled reduced forces from the rows of a tangent.
void Solid_Scaled_Force_Jacobian(const Solid_Result_Rec &K, int n, double *fjac, int ldfjac);
