// Solid section integration: the internal forces N, My, Mz, W of a section
// for a strain plane and their tangent, and conversions of strain planes.
#pragma once

#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidprep.h"

// Forces of the plane; factor scales the groups of type-2 lines whose option word is not 0.
int Solid_Integrate(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                    Solid_Forces_Rec *out);
// The same with the 4x4 tangent.
int Solid_Integrate_Tangent(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                            Solid_Result_Rec *out);
// One group integrated with the line m in the current axes (the plane's angle is not applied).
int Solid_Integrate_Group(Solid_Section_Rec *s, Solid_Material_Rec *m, const Solid_Strain_Plane_Rec *p,
                          const Solid_Group_Rec *g, double weight, Solid_Result_Rec *acc, int flags);
int Solid_Add_Results(const Solid_Result_Rec *a, const Solid_Result_Rec *b, Solid_Result_Rec *out);
int Solid_Plane_From_Components(const Solid_Plane_Components_Rec *c, Solid_Strain_Plane_Rec *out);
int Solid_Plane_To_Components(const Solid_Strain_Plane_Rec *p, Solid_Plane_Components_Rec *out);
int Solid_Add_Planes(const Solid_Strain_Plane_Rec *a, const Solid_Strain_Plane_Rec *b,
                     Solid_Strain_Plane_Rec *out);
double Solid_Initial_Strain_At(const Solid_Initial_Strain_Rec *g, double y, double z);
int Solid_Multiply_Factors(double *values, const double *factors);
int Solid_Apply_Global_Factors(double *values);
int Solid_Plane_From_Scaled_Components(const Solid_Plane_Components_Rec *c, double f,
                                       Solid_Strain_Plane_Rec *out);
