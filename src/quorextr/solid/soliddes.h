// Reinforcement design by the ultimate load factor: the factor on the
// scalable reinforcement (groups of type-2 lines with an option word) for
// which the ultimate load factor of given forces equals the required safety.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidstate.h"

struct Solid_Design_Rec {
    double lowest;  // lowest factor (negative counts as 0)
    double highest; // highest factor
    double area;    // scalable reinforcement area at factor 1 (not read by the design)
    double gamma;   // required safety factor; 0 or less: from the steel strain
};

struct Solid_Design_Result_Rec {
    Solid_Ultimate_Result_Rec ult;
    double factor;
    int design_status; // 0 found, 1 lowest factor governs, 2 highest too small, 0x1000 no ultimate plane
};

[[nodiscard]] int Solid_Strain_Safety_Factor(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                             double given, double *gamma,
                                             Solid_Strain_Extremes_Rec *extremes);
[[nodiscard]] int Solid_Design_Reinforcement(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                             const Solid_Design_Rec *design,
                                             const Solid_Solver_Control_Rec *control,
                                             Solid_Design_Result_Rec *result);
void Solid_Design_Callback(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag);
