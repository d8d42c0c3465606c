// Solid section integration: the internal forces N, My, Mz, W of a section
// for a strain plane and their tangent, and conversions of strain planes.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidprep.h"

// Forces of the plane; factor scales the groups of type-2 lines whose option word is not 0.
[[nodiscard]] int Solid_Integrate(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                                  Solid_Forces_Rec *out);
// The same with the 4x4 tangent.
[[nodiscard]] int Solid_Integrate_Tangent(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                                          double factor, Solid_Result_Rec *out);
// One group integrated with the line m in the current axes (the plane's angle is not applied).
[[nodiscard]] int Solid_Integrate_Group(Solid_Section_Rec *s, Solid_Material_Rec *m,
                                        const Solid_Strain_Plane_Rec *p, const Solid_Group_Rec *g,
                                        double weight, Solid_Result_Rec *acc, int flags);
[[nodiscard]] int Solid_Add_Results(const Solid_Result_Rec *a, const Solid_Result_Rec *b,
                                    Solid_Result_Rec *out);
[[nodiscard]] int Solid_Plane_From_Components(const Solid_Plane_Components_Rec *c,
                                              Solid_Strain_Plane_Rec *out);
[[nodiscard]] int Solid_Plane_To_Components(const Solid_Strain_Plane_Rec *p, Solid_Plane_Components_Rec *out);
[[nodiscard]] int Solid_Add_Planes(const Solid_Strain_Plane_Rec *a, const Solid_Strain_Plane_Rec *b,
                                   Solid_Strain_Plane_Rec *out);
double Solid_Initial_Strain_At(const Solid_Initial_Strain_Rec *g, double y, double z);
[[nodiscard]] int Solid_Multiply_Factors(double *values, const double *factors);
[[nodiscard]] int Solid_Apply_Global_Factors(double *values);
[[nodiscard]] int Solid_Plane_From_Scaled_Components(const Solid_Plane_Components_Rec *c, double f,
                                                     Solid_Strain_Plane_Rec *out);
