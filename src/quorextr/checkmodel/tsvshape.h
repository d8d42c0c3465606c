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
[[nodiscard]] int TSV_Shape_Plastic_Interaction(const int *words, double N, double M, double V,
                                                const double values[6], int kind, double *M_gr, int *exceeded,
                                                double *U, double *error_values, int unused);

// The first count of the 17 shape values of a simple solid shape (cm, cm²,
// cm³, cm⁴): A, W_T, I_y/z_1, I_y/z_2 (z_1 > 0 > z_2), I_z/y_1, I_z/y_2,
// A_z, A_y, I_y, I_z, I_T, 0, z_c (from the shape's origin), −b_max/2,
// b_max/2, 0, H; values beyond 17 are 0. Kinds: 1 rectangle (b, h), 2 plate
// with a web below it (b, h_w, t_w, t_f), 3 two plates with a web (t_B, b_B,
// h_w, t_w, t_A, b_A), 4 circle or ring (D, d_i), 99 a section given by its
// values (A [m²], I_y, I_z, I_T [m⁴], b, H [m], three not read, W_1, W_2
// about y, W_3, W_4 about z [m³]); any other kind: A [m²], -, W_b, W_a [m³]
// give A, 0, W_a, W_b. Always 0.
int Solid_Simple_Shape_Values(int kind, const float *dims, double *out, int count);

// Torsion of a solid rectangle with the sides a and b by its series: I_T
// (may be null) and the returned W_T; both 0 when a side is not positive.
double Shape_Rect_Torsion_Values(double *I_T, double a, double b);

// |a| with the sign of b (b >= 0 positive).
double Shape_Copy_Sign(double a, double b);

typedef int (*TSV_Output_Hook)(int key, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, char *name);
extern TSV_Output_Hook tsv_output_hook;
// Passes the arguments to the registered hook and gives its answer (non-zero:
// the records are filled); 0 without one.
[[nodiscard]] int TSV_Call_Output_Hook(int key, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work,
                                       char *name);
void TSV_Reset_Output_Hooks(void);

// Section values of a parametrised standard section (cm, cm², cm³, cm⁴): b, h,
// the area, the centroid relative to the centre of the b × h box (y across
// the width, z along the height, the top edge at z = −h/2), the torsion
// constant, the principal angle [rad], the principal moments and the section
// moduli for the extreme fibres (0 when a distance is 0); three values 0.
struct Standard_Section_Values_Rec {
    int flags; // 2 basic values computed, 4 the torsion constant computed
    double b, h, A, y_c, z_c, I_T, alpha, I_y, I_z;
    double W_y_pos, W_y_neg, W_z_pos, W_z_neg;
    double zero[3];
};
// Types of the profile library: 1 I, 2 T, 3 U, 5 L, 6 Z (h, b, s, t), 4 box
// (h, b, s webs, t flanges), 7 tube (D, -, t), 13 singly symmetric I
// (h, t_o, t_u, s, b_o, b_u). Mode bit 0x2 asks for the basic values, 0x4 for
// the torsion constant. 1 when the type is handled; 0 without a record (then
// nothing is written), without dimensions or for another type (the record
// cleared).
[[nodiscard]] int Solid_Standard_Section_Values(int type, const float *dims, int mode,
                                                Standard_Section_Values_Rec *out);
