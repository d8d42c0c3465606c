// Stress-point tables of the section check: for every line of the compact
// table of the thin-walled model 11 stations along the plate and 3 points per
// station (axis, left face s = +1, right face s = −1) with their coordinates
// and stress factors per unit internal force.
#pragma once

#include "quorextr/thinwalled/dwqb.h"

enum {
    SCLASS_MAX_LINES = DWQB_COMPACT_MAX,
    SCLASS_STATIONS = 11,
    SCLASS_POINTS = 3,
    SCLASS_POINT_QUANTITIES = 13,
};

// Quantities of the point tables, indexed 33·line + 3·station + point.
enum {
    SCLASS_Y,
    SCLASS_Z,
    SCLASS_OMEGA,
    SCLASS_T,
    SCLASS_UNUSED,
    SCLASS_F_N,
    SCLASS_F_XI,
    SCLASS_F_ETA,
    SCLASS_F_B,
    SCLASS_F_V1,
    SCLASS_F_V2,
    SCLASS_F_T,
    SCLASS_F_TW,
};

struct Sclass_Stress_Point_Tables {
    int lines, stations, points;
    double alpha, y_s, z_s, y_M, z_M, cos_alpha, sin_alpha;
    double point[SCLASS_POINT_QUANTITIES][SCLASS_MAX_LINES * SCLASS_STATIONS * SCLASS_POINTS];
    // station tables, index 11·line + station: q_1, q_2 (shear forces along ξ
    // and η) and the warping shear flow
    double q_1[SCLASS_MAX_LINES * SCLASS_STATIONS], q_2[SCLASS_MAX_LINES * SCLASS_STATIONS],
        q_w[SCLASS_MAX_LINES * SCLASS_STATIONS];
    // line tables: circulation flow and warping ordinates at node a and b
    double q_T[SCLASS_MAX_LINES], omega_a[SCLASS_MAX_LINES], omega_b[SCLASS_MAX_LINES];
};

extern Sclass_Stress_Point_Tables sclass_stress_point_tables;

// 0 when the tables are filled (also for no line); 10 when a line of the
// compact table is not in the model (the tables are then partly filled).
[[nodiscard]] int DWQB_Fill_Check_Stress_Points(void);
