// Connection of two plates by bolts, rivets, injection bolts or a pin, as
// EN 1993-1-8 treats it per fastener: fastener, plates, categories,
// distances, check switches, design forces and results.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"

enum { BOLT_CONN_DATA_VERSION = 5 };

// Bits of `options`.
enum {
    BOLT_CONN_THREAD_IN_SHEAR_PLANE = 0x8,
    BOLT_CONN_SINGLE_ROW = 0x10,
    BOLT_CONN_CENTRIC_GROUP = 0x40,
    BOLT_CONN_NO_PLATE2 = 0x800,
    BOLT_CONN_NO_PIN_SHEAR = 0x1000,
    BOLT_CONN_NO_PIN_BEARING = 0x2000,
    BOLT_CONN_PIN_MOMENTS_GIVEN = 0x4000,
    BOLT_CONN_PIN_IS_BOLT = 0x8000,
    BOLT_CONN_NO_PLATE1 = 0x10000,
};

// Shear categories 1..3 (A, B, C) and tension categories 4, 5 (D, E).
enum {
    BOLT_CAT_A = 1,
    BOLT_CAT_B = 2,
    BOLT_CAT_C = 3,
    BOLT_CAT_D = 4,
    BOLT_CAT_E = 5,
};

// Bits of `result_flags`.
enum {
    BOLT_RESULT_FAILED = 0x1,
    BOLT_RESULT_SHEAR = 0x2,
    BOLT_RESULT_TENSION = 0x4,
    BOLT_RESULT_PIN_BENDING = 0x80,
    BOLT_RESULT_BEARING = 0x100,
    BOLT_RESULT_PIN_GEOMETRY = 0x200,
    BOLT_RESULT_PUNCHING = 0x400,
};

struct Bolt_Conn_Rec {
    Bolt_Rec bolt;
    Plate_Rec plate1, plate2; // with two shear planes plate 2 is one of the outer plates
    int filler;               // filler plate (pins: separating layer) between the plates
    double filler_t;
    int shear_category;   // 1 A, 2 B, 3 C; other: no shear connection
    int tension_category; // 4 D, 5 E; other: no tension connection
    int options;
    double e1;     // end distance in plate 1 (pins: axis to the loaded edge)
    double e1_2;   // end distance in plate 2
    double e2;     // edge distance (pins: axis to the side edge)
    double p1, p2; // spacing in and across the force direction
    int skip_spacing_check;
    double a_net;            // net area through the holes (category C)
    int n_shear_planes;      // 1 or 2; also the number of friction surfaces
    int slip_class;          // friction surface class 0..3 (A..D)
    double pin_gap;          // gap between the eye bars
    int pin_geometry_option; // 0 none, 1 option A, 2 option B
    int check_punching, check_shear, check_bearing, check_slip, check_net_section, check_tension;
    int check_block_tearing;
    double a_nt, a_nv; // net areas of block tearing
    int check_angle;
    int angle_bolts;
    double a_net_angle;
    double l_j; // joint length for the long-joint reduction
    double slot_bearing_percent;
    double f_v_ed, f_v_ed_ser, sum_f_v_ed, f_t_ed, f_t_ed_ser, v_eff_ed, n_ed_angle;
    double m_ed, m_ed_ser; // bending moments of a pin, N·m
    int plate_material_bands;
    int with_loads;
    int print_summary;
    const Matl_Gamma_Rec *gamma; // owned by the caller
    int tension_fracture;
    int result_flags;
    double f_v_rd, f_b_rd_1, f_b_rd_ser_1, f_b_rd_2, f_b_rd_ser_2, f_t_rd, b_p_rd, u_shear_tension,
        f_p_c_used, f_s_rd, f_s_rd_ser, n_net_rd, v_eff_rd, n_u_rd, f_b_rd_resin, m_rd, m_rd_ser,
        u_shear_bending, sigma_h_ed_1, f_h_rd_1, sigma_h_ed_2, f_h_rd_2, u_max;
};

void Bolt_Conn_Init(Bolt_Conn_Rec *conn);
// Input check before every calculation; corrects the record in place.
// 1 when the inputs cannot be verified.
[[nodiscard]] int Bolt_Conn_Check(Bolt_Conn_Rec *conn, FILE *out, int show_boxes);
void Bolt_Conn_Copy(const Bolt_Conn_Rec *src, Bolt_Conn_Rec *dst);
[[nodiscard]] int Bolt_Conn_Write(FILE *fp, const Bolt_Conn_Rec *conn);
[[nodiscard]] int Bolt_Conn_Read(FILE *fp, Bolt_Conn_Rec *conn, int show_boxes);

// Friction coefficient of the surface class 0..3 (0 outside) and its letter.
double Bolt_Conn_Get_Slip_Factor_Mu(int slip_class);
char Bolt_Conn_Get_Slip_Class_Letter(int slip_class);
// Slip factor k_s of the hole kind 0..5 (EN 1993-1-8 Table 3.6; 0 outside).
double Bolt_Get_Slip_Factor_Ks(int kind_of_hole);
