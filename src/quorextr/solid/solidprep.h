// Solid section preparation: calculation axes, strain limits, law segments
// and the record of active initial-strain planes, each with its flag.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"

// Strain plane in component form: strain at the origin, gradients along y' and z', scale.
struct Solid_Plane_Components_Rec {
    double e0, ky, kz, w;
};

[[nodiscard]] int Solid_Set_Axes(Solid_Section_Rec *s, double y0, double z0, double angle, int flags);
[[nodiscard]] int Solid_Copy_Axes(Solid_Section_Rec *s, const double *axes, int flags);
[[nodiscard]] int Solid_Invert_Axes(const double *src, double *dst, int flags);
[[nodiscard]] int Solid_Apply_Axes(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Components_To_Axes(const Solid_Plane_Components_Rec *p, double y0, double z0,
                                           double angle, Solid_Plane_Components_Rec *out);
[[nodiscard]] int Solid_Update_Strain_Limits(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Set_Analysis_Option(Solid_Section_Rec *s, const Solid_Options_Rec *options);
[[nodiscard]] int Solid_Get_Analysis_Option(const Solid_Section_Rec *s, Solid_Options_Rec *out);
[[nodiscard]] int Solid_Prepare_All_Materials(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Prepare_Materials_One_Sided(Solid_Section_Rec *s, int mode);
[[nodiscard]] int Solid_Invalidate(Solid_Section_Rec *s, int mask);
[[nodiscard]] int Solid_Check_Initial_Strains(Solid_Section_Rec *s);
[[nodiscard]] int Solid_Prepare(Solid_Section_Rec *s, int mask);
