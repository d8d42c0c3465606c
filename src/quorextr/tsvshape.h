// Plastic interaction of normal force, bending moment and shear for five basic
// shape kinds, and the output hook through which the check printers obtain the
// records of a check.
#pragma once

struct Sclass_Section_Rec;
struct Sclass_Check_Work_Rec;

// Shape kinds of the plastic interaction; the six values of each kind:
// 1 I profile about y (DIN 18800-1 Table 16): A, h_S, s, W_pl, f
// 2 singly symmetric about y: A_1, A_2, A_3 (web), h_S, f
// 3 doubly symmetric about y: A, A_S, h_S, -, f
// 4 doubly symmetric about z: A_G, A_S, b, -, f, W_lim
// 5 circular ring: d_M, t, -, -, f, W_lim
// Returns 0 on success, -1 for an unknown kind, or 1 (N/N_pl), 2 (V/V_pl),
// 3 (N_0/N_pl, kind 2), 4 (M/M_pl, kind 5) when exceeded; error values (may be
// null) receive the ratio and its limit. A capacity that is zero or not a
// number counts as exceeded.
int TSV_Shape_Plastic_Interaction(const int *words, double N, double M, double V, const double values[6],
                                  int kind, double *M_gr, int *exceeded, double *U, double *error_values,
                                  int unused);

// Torsion of a solid rectangle with the sides a and b by its series: I_T
// (may be null) and the returned W_T; both 0 when a side is not positive.
double Shape_Rect_Torsion_Values(double *I_T, double a, double b);

// |a| with the sign of b (b >= 0 positive).
double Shape_Copy_Sign(double a, double b);

typedef int (*TSV_Output_Hook)(int key, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, char *name);
extern TSV_Output_Hook tsv_output_hook;
// Passes the arguments to the registered hook; 0 without one.
int TSV_Call_Output_Hook(int key, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, char *name);
void TSV_Reset_Output_Hooks(void);
