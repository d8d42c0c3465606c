// Strain extremes of the type-1 and type-2 lines of a solid section, their
// utilisation of the limit strains, the limit-state planes between uniform
// compression and uniform tension, and the neutral axis of a plane.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"

struct Solid_Strain_Extremes_Rec {
    double angle;
    double lo1, hi1;                   // lowest, highest strain of the type-1 lines
    double lo2, hi2;                   // of the type-2 lines
    double u_lo1, u_hi1, u_lo2, u_hi2; // first-axis coordinates where they occur
};

struct Solid_Utilisation_Rec {
    double lowest_negative;
    double highest_positive;
    double highest;
};

struct Solid_Strain_Domain_Rec {
    double angle;
    double d; // strain-domain parameter 0 .. 33
};

[[nodiscard]] int Solid_Strain_Extremes(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                        Solid_Strain_Extremes_Rec *out);
[[nodiscard]] int Solid_Strain_Utilisation(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                           Solid_Utilisation_Rec *out);
[[nodiscard]] int Solid_Limit_State_Plane(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d,
                                          Solid_Strain_Plane_Rec *out);
[[nodiscard]] int Solid_Integrate_Limit_State(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d,
                                              double factor, Solid_Forces_Rec *out);
[[nodiscard]] int Solid_Strain_Plane_Neutral_Axis(const Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                                  double *out);
[[nodiscard]] int Solid_Limit_State_Strain_Extremes(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d,
                                                    Solid_Strain_Extremes_Rec *out);
// Plane of angle theta with the strains e1 at the type-1 lowest and e2 at the type-2 highest fibre.
[[nodiscard]] int Solid_Plane_Through_Fibre_Strains(Solid_Section_Rec *s, const double *theta_e1_e2,
                                                    int flags, Solid_Strain_Plane_Rec *out);
[[nodiscard]] int Solid_Limit_State_Derivatives(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d,
                                                double h, double *out);
