// Solid section preparation: calculation axes, strain limits, law segments
// and the record of active initial-strain planes, each with its flag.
#pragma once

#include "quorextr/solid/solid.h"

// Strain plane in component form: strain at the origin, gradients along y' and z', scale.
struct Solid_Plane_Components_Rec {
    double e0, ky, kz, w;
};

int Solid_Set_Axes(Solid_Section_Rec *s, double y0, double z0, double angle, int flags);
int Solid_Copy_Axes(Solid_Section_Rec *s, const double *axes, int flags);
int Solid_Invert_Axes(const double *src, double *dst, int flags);
int Solid_Apply_Axes(Solid_Section_Rec *s);
int Solid_Components_To_Axes(const Solid_Plane_Components_Rec *p, double y0, double z0, double angle,
                             Solid_Plane_Components_Rec *out);
int Solid_Update_Strain_Limits(Solid_Section_Rec *s);
int Solid_Set_Analysis_Option(Solid_Section_Rec *s, const Solid_Options_Rec *options);
int Solid_Get_Analysis_Option(const Solid_Section_Rec *s, Solid_Options_Rec *out);
int Solid_Prepare_All_Materials(Solid_Section_Rec *s);
int Solid_Prepare_Materials_One_Sided(Solid_Section_Rec *s, int mode);
int Solid_Invalidate(Solid_Section_Rec *s, int mask);
int Solid_Check_Initial_Strains(Solid_Section_Rec *s);
int Solid_Prepare(Solid_Section_Rec *s, int mask);
