// Area values of a solid section (area, centroid, second moments, principal
// axes) by integrating unit stress laws, and transformations of strain
// planes and forces between axis systems.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"

struct Solid_Area_Values_Rec {
    double A;
    double uc, vc;        // centroid in the calculation axes
    double Ivv, Iuu, Iuv; // about the origin: integrals of v², u², u·v
    double I1, I2;        // principal moments
    double angle;         // principal angle in [-pi/4, pi/4]
    double Igg;           // integral of g² of the initial-strain planes
};

// Selection flags: 0x1 type-1 lines, 0x2 type-2 with option word, 0x4 type-2 without, 0x10000 other types.
enum {
    solid_sel_type1 = 0x1,
    solid_sel_type2_option = 0x2,
    solid_sel_type2 = 0x4,
    solid_sel_other = 0x10000,
    solid_sel_all = 0x10007
};

[[nodiscard]] int Solid_Area_Values(Solid_Section_Rec *s, int selection, int level,
                                    Solid_Area_Values_Rec *out);
[[nodiscard]] int Solid_Plane_To_Axes(const Solid_Strain_Plane_Rec *p, double y0, double z0, double alpha,
                                      Solid_Strain_Plane_Rec *out, int flags);
[[nodiscard]] int Solid_Plane_To_Axes_Rec(const Solid_Strain_Plane_Rec *p, const double *axes,
                                          Solid_Strain_Plane_Rec *out, int flags);
[[nodiscard]] int Solid_Forces_To_Axes(const Solid_Forces_Rec *f, double y0, double z0, double alpha,
                                       Solid_Forces_Rec *out, int flags);
[[nodiscard]] int Solid_Forces_To_Axes_Rec(const Solid_Forces_Rec *f, const double *axes,
                                           Solid_Forces_Rec *out, int flags);
[[nodiscard]] int Solid_Forces_From_Axes(const Solid_Forces_Rec *f, double y0, double z0, double alpha,
                                         Solid_Forces_Rec *out, int flags);
[[nodiscard]] int Solid_Forces_From_Axes_Rec(const Solid_Forces_Rec *f, const double *axes,
                                             Solid_Forces_Rec *out, int flags);
[[nodiscard]] int Solid_Add_Components(const double *a, const double *b, double *out);
[[nodiscard]] int Solid_Node_Bounds(const Solid_Section_Rec *s, double *out, int which);
[[nodiscard]] int Solid_Mean_Pre_Strain(Solid_Section_Rec *s, int selection, Solid_Strain_Plane_Rec *out);
// N and point of action (y, z) of the tension part, then of the compression part.
[[nodiscard]] int Solid_Tension_Compression_Resultants(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                                       double factor, double *out);
