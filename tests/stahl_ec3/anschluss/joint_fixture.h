// A beam-to-column joint for the component-method tests: a rolled IPE 300
// beam (h 300, b 150, t_w 7.1, t_f 10.7, r 15 mm) on a rolled HEB 300 column
// (h 300, b 300, t_w 11, t_f 19, r 27 mm), both S235, side 0 only, with an
// extended end plate 20 mm x 150 mm (S235) and M20 8.8 bolts, two per row.
#pragma once

#include <gtest/gtest.h>

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"

namespace joint_test {

inline void Set_Rolled_I(Xsect_Rec &s, double h, double b, double t_w, double t_f, double r)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.h = h;
    s.b_fo = s.b_fu = b;
    s.t_w = t_w;
    s.t_fo = s.t_fu = t_f;
    s.rolled = 1;
    s.r = r;
    EXPECT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
}

inline void Fill_Beam_To_Column(Joint_Rec &j)
{
    Joint_Init(&j);
    Joint_Geom_Rec &g = j.geom;
    g.state = JOINT_BEAM_TO_COLUMN;
    g.sides = 0;
    Set_Rolled_I(g.column, 300.0, 300.0, 11.0, 19.0, 27.0);
    Joint_Side_Rec &s = g.side[0];
    Set_Rolled_I(s.section, 300.0, 150.0, 7.1, 10.7, 15.0);
    Xsect_Copy(&s.section, &s.joint_section);
    s.conn_type = JOINT_CONN_END_PLATE;
    s.end_plate.t = 20.0;
    s.end_plate.b = 150.0;
    s.end_plate.l = 400.0;
    Matl_Init(&s.end_plate.material);
    s.end_plate.material.f_y = 235.0;
    s.end_plate.material.f_u = 360.0;
    s.end_plate.material.E = 210000.0;
    Bolt_Init(&s.bolt);
    s.bolt.size_index = 6;  // M20
    s.bolt.class_index = 5; // 8.8
    EXPECT_EQ(0, Bolt_Check_And_Complete(&s.bolt, nullptr, 0));
    s.bolts_per_row = 2;
    j.gamma.gamma_M0 = 1.0;
    j.gamma.gamma_M1 = 1.1;
    j.gamma.gamma_M2 = 1.25;
}

// Flange cleats of an angle l1 x l2 x t on side s (leg l1 on the member's
// flange, leg l2 on the column's), b_a long, the gap g_a from the column.
inline void Set_Cleats(Joint_Side_Rec &s, double l1, double l2, double t, double b_a, double g_a)
{
    s.conn_type = JOINT_CONN_CLEATS;
    Xsect_Init(&s.section2);
    s.section2.source = XSECT_SOURCE_PARAM;
    s.section2.type = XSECT_ANGLE;
    s.section2.h = l1;
    s.section2.b_fo = l2;
    s.section2.t_w = s.section2.t_fo = t;
    s.cleat_length = b_a;
    s.cleat_gap = g_a;
}

} // namespace joint_test
