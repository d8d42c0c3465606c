// Stress-strain law evaluation and the four group integrators of a solid
// section for a strain eps0 + kappa * u along the first calculation axis.
// Status results: 1 done, 0 not, unless a declaration's comment says otherwise.
#pragma once

#include "quorextr/solid/solid.h"

// Flags of the integrators: 1 resultants, 2 tangent block.
enum { solid_int_results = 1, solid_int_tangent = 2 };

// Stress and tangent modulus of one segment at a strain (a negative kind gives 0, 0).
void Solid_Segment_Eval(const Solid_Law_Segment_Rec *seg, double eps, double *stress, double *tangent);
// The segment that applies to a strain (the first whose upper strain is not below it), or null.
const Solid_Law_Segment_Rec *Solid_Find_Segment(const Solid_Material_Rec *m, double eps);

[[nodiscard]] int Solid_Eval_Strain_Plane(const Solid_Section_Rec *s, const Solid_Group_Rec *g,
                                          const Solid_Strain_Plane_Rec *p, double y, double z, double *strain,
                                          double *stress);
[[nodiscard]] int Solid_Group_Extent(const Solid_Group_Rec *g, double *lowest, double *highest);

// G: optional initial-strain plane (g0, g_u, g_v) in the current axes.
[[nodiscard]] int Solid_Integrate_Points(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                                         Solid_Result_Rec *acc, int flags, const double *G);
[[nodiscard]] int Solid_Integrate_Polygon(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                                          Solid_Result_Rec *acc, int flags, const double *G);
[[nodiscard]] int Solid_Integrate_Circle(const Solid_Material_Rec *m, const Solid_Node_Rec *centre,
                                         double radius, double f, Solid_Result_Rec *acc, int flags);
[[nodiscard]] int Solid_Integrate_Lines(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                                        Solid_Result_Rec *acc, int flags);
// The integrator of the group's kind with the given line; 0 for a kind outside 0-3.
[[nodiscard]] int Solid_Integrate_Group_Kind(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                                             Solid_Result_Rec *acc, int flags, const double *G);
// W and the fourth row and column of a result from its 3x3 block and G = (g0, g_u, g_v).
void Solid_Apply_Initial_Strain_Block(Solid_Result_Rec *r, const double *G, int flags);

[[nodiscard]] int Solid_Plane_Strain_At(const Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double y,
                                        double z, double *strain);
[[nodiscard]] int Solid_Material_Stress(const Solid_Material_Rec *m, double strain, double *stress);
[[nodiscard]] int Solid_Law_Stress_Tangent(const Solid_Material_Rec *law, double factor, double strain,
                                           double *stress, double *tangent);
