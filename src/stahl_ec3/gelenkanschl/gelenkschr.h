// Bolt-group forces of the hinged connection at the main beam: the group turns
// about a given centre of rotation (the contact point of the element), not
// about its centroid.
#pragma once

#include <cstdio>

enum { HINGE_MAX_GROUP_BOLTS = 100 };

// Coordinates (mm) of the bolts of the side at the main beam being computed,
// row by row; y from the centre line of the secondary beam's web.
extern double hinge_ht_bolt_y[HINGE_MAX_GROUP_BOLTS];
extern double hinge_ht_bolt_z[HINGE_MAX_GROUP_BOLTS];

// The force T_k (N) of bolt k (0-based) of the n bolts in hinge_ht_bolt_y/z,
// or for k < 0 the largest bolt force, under V_y, V_z acting at (y_F, z_F)
// with the group turning about (y_R, z_R). T_y,k and T_z,k are handed out for
// k >= 0; M_u (may be null) receives the eccentric moment the group cannot
// carry (0 when it can). head > 0 prints the group values first.
double Hinge_Calc_Bolt_Group_Forces(int n, int k, double V_y, double V_z, double y_F, double z_F, double y_R,
                                    double z_R, double *T_y_k, double *T_z_k, double *M_u, FILE *out,
                                    int head);

struct Hinge_Geom_Rec;
struct Hinge_Result_Tab;

// Resistance of one side (0 right, 1 left) at the main beam: min_v_rd and
// min_n_rd of the side. A fin plate at an open secondary beam has nothing to
// verify here (0). 1 when a check could not be carried out.
[[nodiscard]] int Hinge_Calc_Side_Resistance(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int skip_normal,
                                             int side, FILE *out, int detail, int intermediate,
                                             int thickness_mode);
// The joint-type switch (embedded_a) on a side without an end plate: the
// thickness the main beam's web needs for the case's forces (the thickness
// mode of Hinge_Calc_Side_Resistance, which judges nothing); the side's
// smallest resistances are cleared.
void Hinge_Calc_Required_Main_Thickness(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side, FILE *out,
                                        int detail, int intermediate);
