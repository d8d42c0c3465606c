// Ultimate strain-plane search: the load factor lambda by which target
// forces can be multiplied until the section reaches a target strain
// utilisation, and the plane of that state (plane iteration, limit-state
// search and a load-factor search over equilibrium planes).
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solidstate.h"

// Reference point, resistance magnitudes and target scaling of a search.
struct Solid_Ultimate_Setup_Rec {
    Solid_Forces_Rec scaled; // the target times scale
    double y_r, z_r;
    double scale;
    double S[4]; // resistance magnitudes
};

[[nodiscard]] int Solid_Ultimate_Setup(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                                       Solid_Ultimate_Setup_Rec *out);
// 1 when an ultimate plane was found. Flags: 1 start stage 1 from the result's plane,
// 2 only stage 1, 4 skip the limit-state search.
[[nodiscard]] int Solid_Solve_Ultimate_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                                             const Solid_Solver_Control_Rec *control,
                                             Solid_Ultimate_Result_Rec *result, int flags,
                                             double target_utilisation);
[[nodiscard]] int Solid_Solve_Strain_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                                           const Solid_Solver_Control_Rec *control,
                                           Solid_Ultimate_Result_Rec *result, int flags);
// Stage 1: iteration on the plane's components.
[[nodiscard]] int Solid_Iterate_Ultimate_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                               const Solid_Solver_Control_Rec *control, double factor,
                                               double y_r, double z_r, Solid_Ultimate_Result_Rec *result,
                                               int flags, double target_utilisation);
void Solid_Ultimate_Callback4(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);
void Solid_Ultimate_Callback3(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);
// The highest positive strain ratio of a plane; false when it cannot be computed.
[[nodiscard]] bool Solid_Highest_Ratio(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec &p, double &h);
