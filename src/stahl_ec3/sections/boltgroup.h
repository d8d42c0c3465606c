// Point groups (bolts): centroid and second moments with optional weights,
// the bolt forces of a group loaded in its plane by shear forces and a
// torsional moment (elastic polar-moment method), and the material factor
// epsilon of EN 1993-1-1. Lengths mm, forces N, moments N·mm.
#pragma once

#include <cstdio>

// Every output may be null. mode 0: second moments about the centroid,
// 1 about the origin, otherwise about (y_ref, z_ref). Without weights (w
// null) every point counts 1.
void Xsect_Calc_Point_Centroid(int n, const double *y, const double *z, const double *w, double *y_c,
                               double *z_c, double *W, double *S_zz, double *S_yy, double *S_p, int mode,
                               double y_ref, double z_ref);

// The largest resultant bolt force (N), or that of bolt `point` (-1: the
// maximum). V_y, V_z act at (y_F, z_F); rule 0 the polar moment, 1 a single
// row along y, 2 a single column along z. T_y_out and T_z_out (both or
// neither) receive the components of the bolt asked for; M_rest_out the
// moment the group cannot carry. Report lines by detail when doc is given.
double Xsect_Calc_Bolt_Group_Forces(int n, const double *y, const double *z, const double *w, double V_y,
                                    double V_z, double M_x, double y_F, double z_F, int point, int rule,
                                    double *T_y_out, double *T_z_out, double *M_rest_out, FILE *doc,
                                    int detail);

// The force components of every bolt of that group at once, T_y[i] and T_z[i] for i < n, as
// Xsect_Calc_Bolt_Group_Forces gives them one bolt a call (0 for a group without load), and
// their resultants T[i] where T is not null, and where M_rest is not null the moment M_rest[i]
// that the group cannot carry, as that call gives it for bolt i. Nothing is reported.
void Xsect_Calc_Bolt_Group_Components(int n, const double *y, const double *z, const double *w, double V_y,
                                      double V_z, double M_x, double y_F, double z_F, int rule, double *T_y,
                                      double *T_z, double *T, double *M_rest = nullptr);

// epsilon = (235/f_y · E/210000)^0.5; 0 for f_y below 0.001; E below 0.001
// counts as 210000. The formula text goes into doc when one is given.
double Xsect_Calc_Epsilon(double f_y, double E, FILE *doc);
