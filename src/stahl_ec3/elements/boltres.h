// Design resistances of one fastener of a bolted plate connection
// (EN 1993-1-8 Table 3.4 and 3.9, 3.10): shear, bearing, pins at
// serviceability, tension, punching, slip, block tearing, elongation length.
//
// The connection functions take (conn, out, detail[, plate]), store their
// result in the record, print their formula lines for detail >= 1 and return
// 1 when the resistance is below -0.001 (or cannot be computed), else 0.
// Forces in N. A partial factor below 0.001 gives a resistance of 0.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/boltconn.h"

// The M12 rule for holes with up to 2 mm clearance: 1 when it applies; the
// factor (0.85 or 1.0) goes to `factor` (may be null).
int Bolt_Get_Clearance_Factor(const Bolt_Rec *bolt, double *factor);

[[nodiscard]] int Bolt_Calc_Shear(Bolt_Conn_Rec *conn, FILE *out, int detail);
// plate 2 for plate 2, any other value for plate 1.
[[nodiscard]] int Bolt_Calc_Bearing(Bolt_Conn_Rec *conn, FILE *out, int detail, int plate);
[[nodiscard]] int Pin_Calc_Bearing_Ser(Bolt_Conn_Rec *conn, FILE *out, int detail, int plate);
[[nodiscard]] int Pin_Calc_Bearing_Stress(Bolt_Conn_Rec *conn, FILE *out, int detail, int plate);

// F_t,Rd of one bolt or rivet; gamma 1.0 gives the characteristic value.
double Bolt_Calc_Tension_Resistance(const Bolt_Rec *bolt, int fracture, double gamma, double gamma_m7,
                                    FILE *out, int detail);
[[nodiscard]] int Bolt_Calc_Tension(Bolt_Conn_Rec *conn, FILE *out, int detail);
[[nodiscard]] int Bolt_Calc_Punching(Bolt_Conn_Rec *conn, FILE *out, int detail);
[[nodiscard]] int Bolt_Calc_Slip(Bolt_Conn_Rec *conn, FILE *out, int detail);

// V_eff,Rd of block tearing (EN 1993-1-8 3.10.2) with A_nt = t l_nt, A_nv = t l_nv.
double Bolt_Calc_Block_Tearing(int centric, double t, double l_nt, double l_nv, double f_y, double f_u,
                               double gamma_m0, double gamma_m2, FILE *out, int detail);
// Elongation length L_b of a bolt for the clamped thickness t_total (mm).
// beta_Lf of a joint of length l_j longer than 15 d (EN 1993-1-8 3.8), 1 for
// a shorter one; from detail 2 on its line is written.
double Bolt_Calc_Long_Joint_Factor(double l_j, double d, FILE *out, int detail);
double Bolt_Calc_Elongation_Length(const Bolt_Rec *bolt, double t_total, FILE *out, int detail);
