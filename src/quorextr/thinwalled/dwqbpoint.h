// Values at points of the thin-walled section: the unit shear flows, torsion
// flows and warping of a line at a local coordinate, stress points with their
// stress factors, and the extremes of these values over the section.
#pragma once

#include "quorextr/thinwalled/dwqb.h"

// (q_1, q_2, q_T, torsion factor, 1/t) of a line at local x: unit shear flows
// of V_1 = 1 and V_2 = 1 along the axes turned by the angle (angle mode 1:
// plus the principal angle), the torsion circulation flow per unit torsion
// moment, and the open-section torsion factor (per thickness: t/I_T, else
// the line's own I_T,0/(I_T·L)); per_t divides the first three by t. Both
// give 1 when done (all 0 for a null line), 0 for a null out.
[[nodiscard]] int DWQB_Line_Shear_Values(const DWQB_Line_Rec *line, int angle_mode, double out[5], double x,
                                         double angle, int per_t);
// (ω, pole y, pole z, q_ω, 1/t) of a line at local x for the pole (pole mode
// 1: relative to the centroid, 2: to the shear centre); with stresses ω/I_ω
// with the pole in the shear centre and the warping shear stress.
[[nodiscard]] int DWQB_Line_Warping_Values(const DWQB_Line_Rec *line, int pole_mode, double out[5], double x,
                                           double pole_y, double pole_z, int stresses);
// Smallest and largest line shear values over all lines at n points each
// (n below 2: 11); either output may be null.
int DWQB_Section_Shear_Extremes(int angle_mode, int n, double min[5], double angle, double max[5], int per_t);

struct DWQB_Stress_Point_Rec {
    int flags; // 0x1 no normal-stress factors, 0x2 no shear factors, 0x4 no warping factors
    int line_id;
    double y, z;
    double x, s;
    int reference_system, angle_system, pole_system;
    double reference[2];
    double angle;
    double pole[2];
    double reference_abs[2];
    double pole_abs[2];
    double t, inv_t;
    double omega;
    double f_N, f_M1, f_M2;
    double f_V1, f_V2;
    double f_T;
    double f_B;
    double f_Tw;
};

// Internal forces: N, M_1, M_2, V_1, V_2, T, B, T_ω.
struct DWQB_Internal_Forces_Rec {
    double N, M_1, M_2, V_1, V_2, T, B, T_w;
};

// 1 done; 0 for a null out, or when shear or warping factors are asked for
// and the line is not in the model.
[[nodiscard]] int DWQB_Init_Stress_Point(int line_id, double y, double z, int flags, int reference_system,
                                         double reference_y, double reference_z, int angle_system,
                                         double angle, int pole_system, double pole_y, double pole_z,
                                         DWQB_Stress_Point_Rec *out);
// out = (σ, τ, σ_v): 1, or 0 (out all 0) for a null argument.
[[nodiscard]] int DWQB_Stress_Point_Stresses(const DWQB_Stress_Point_Rec *point,
                                             const DWQB_Internal_Forces_Rec *forces, double out[3]);
// Point or angle of a system (0 absolute, 1 centroid or principal axes, 2
// shear centre) in absolute terms: 1, or 0 for an unknown system (the value
// is then handed back as given).
[[nodiscard]] int DWQB_To_Absolute_Point(int system, double y, double z, double *out_y, double *out_z);
[[nodiscard]] int DWQB_To_Absolute_Angle(int system, double angle, double *out);
// 1 (factors 0 while the section has no values), 0 for a null out.
[[nodiscard]] int DWQB_Normal_Stress_Factors(double y, double z, int reference_system, double reference_y,
                                             double reference_z, int angle_system, double angle,
                                             double out[3]);
int DWQB_Normal_Factor_Extremes(int reference_system, double reference_y, double reference_z,
                                int angle_system, double angle, double min[3], double max[3]);

// The line values above under the names of the callers: 1 done, 0 for a null out.
[[nodiscard]] int DWQB_Point_Shear_Flows(const DWQB_Line_Rec *line, double x, int angle_system, double angle,
                                         double out[5]);
[[nodiscard]] int DWQB_Point_Shear_Stresses(const DWQB_Line_Rec *line, double x, int angle_system,
                                            double angle, double out[5]);
[[nodiscard]] int DWQB_Point_Warping(const DWQB_Line_Rec *line, double x, int pole_system, double pole_y,
                                     double pole_z, double out[5]);
[[nodiscard]] int DWQB_Point_Warping_Stresses(const DWQB_Line_Rec *line, double x, double out[5]);
int DWQB_Shear_Extremes(int angle_system, double angle, int n, double min[5], double max[5]);
int DWQB_Shear_Stress_Extremes(int angle_system, double angle, int n, double min[5], double max[5]);
int DWQB_Warping_Extremes(int pole_system, double pole_y, double pole_z, int n, double min[5], double max[5]);
int DWQB_Warping_Stress_Extremes(int pole_system, double pole_y, double pole_z, int n, double min[5],
                                 double max[5]);

// Unit warping ordinate of a line at local x with the pole at the model origin.
double DWQB_Line_Warping_At(const DWQB_Line_Rec *line, double x);

// User record of the extreme trackers (on_line callbacks of the result-buffer
// visitor): first-point flag, mode, points per line, per-thickness (shear) or
// stresses (warping) flag, the angle or the pole, the minimum and maximum.
struct DWQB_Extremes_Tracker_Rec {
    int started;
    int mode;
    int n;
    int per_t;
    double angle_or_pole[2];
    double *min, *max;
};
// 1, or 0 (the walk stops) without a tracker or its minimum and maximum.
[[nodiscard]] int DWQB_Track_Shear_Extremes(DWQB_Line_Rec *line, int kind, void *tracker);
[[nodiscard]] int DWQB_Track_Warping_Extremes(DWQB_Line_Rec *line, int kind, void *tracker);

struct DWQB_Shear_Line_Entry;
// Entry callback multiplying the torsion circulation flow of the entry's line
// by the double at factor.
int DWQB_Scale_Torsion_Flow(DWQB_Shear_Line_Entry *entry, void *factor);
// Entry callback re-referencing the warping of the entry's line: shift holds
// four doubles, of which the second is the constant d taken off the
// ordinates of the line's result record and the third and fourth the new
// pole; the line's warping sums follow the shift.
int DWQB_Shift_Line_Warping(DWQB_Shear_Line_Entry *entry, void *shift);
