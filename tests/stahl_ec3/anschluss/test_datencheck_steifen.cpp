// Derived column stiffener positions and web-plate lengths of the joint's
// input check.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck_regeln.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "testutil.h"

using testutil::Contains;

namespace {

// The fixture's beam-to-column joint (IPE 300, t_f 10.7, on HEB 300, h 300,
// t_f 19, t_w 11) with column stiffeners 10 mm thick and an extended end
// plate (h_o 80, h_u 20).
struct ColumnStiffeners : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    Joint_Side_Rec &s = joint.geom.side[0];

    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(joint);
        g.col_stiffeners = 1;
        g.col_stiffener.t = 10.0;
        s.end_plate_h_o = 80.0;
        s.end_plate_h_u = 20.0;
        s.e_o = 40.0;
        testutil::Take_Message_Boxes();
    }
    void TearDown() override { Joint_Free(&joint); }
    int Run(int level, std::string *text = nullptr)
    {
        testutil::Doc_Capture doc;
        const int result = Joint_Check_Column_Stiffeners(&g, doc.stream(), level, 1);
        if (text) *text = doc.text();
        return result;
    }
    // Side record 1: an IPE 400 (h 400, b 180, t_w 8.6, t_f 13.5), welded.
    void Add_Deeper_Left_Beam(double offset)
    {
        g.sides = 2;
        g.side_offset = offset;
        s.conn_type = JOINT_CONN_WELDED;
        Joint_Side_Rec &l = g.side[1];
        joint_test::Set_Rolled_I(l.section, 400.0, 180.0, 8.6, 13.5, 21.0);
        Xsect_Copy(&l.section, &l.joint_section);
        l.conn_type = JOINT_CONN_WELDED;
    }
};

// One side: the stiffeners lie at the flange centres, z_t = 10.7/2 = 5.35
// and z_b = 300 - 5.35 = 294.65, so d = 289.3; an end plate cut back into
// the flanges (h_o -5, h_u -4) moves them to 0.5 (10.7 + 5) = 7.85 and
// 300 - 0.5 (10.7 + 4) = 292.65.
TEST_F(ColumnStiffeners, OneSidedJointStiffensBothFlangeLevels)
{
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(s.check_flags, 3);
    EXPECT_NEAR(g.col_value, 5.35, 1e-9);
    EXPECT_NEAR(g.col_stiffener_dist, 289.3, 1e-9);
    EXPECT_EQ(g.col_stiffener_d_o, 0.0);
    EXPECT_EQ(g.col_stiffener_d_u, 0.0);
    EXPECT_EQ(g.col_diag_present, 0);

    s.end_plate_h_o = -5.0;
    s.end_plate_h_u = -4.0;
    Run(1);
    EXPECT_NEAR(g.col_value, 7.85, 1e-9);
    EXPECT_NEAR(g.col_stiffener_dist, 292.65 - 7.85, 1e-9);

    // Without stiffeners no flange level is flagged; the distance between
    // the flange levels stays the panel's height.
    g.col_stiffeners = 0;
    s.end_plate_h_o = 80.0;
    s.end_plate_h_u = 20.0;
    Run(1);
    EXPECT_EQ(s.check_flags, 0);
    EXPECT_NEAR(g.col_stiffener_dist, 289.3, 1e-9);
}

// Beams of different depth on both sides, with tolerance t_st = 10 and
// m = 3 t_st = 30. Right IPE 300: levels 5.35 and 294.65; left IPE 400:
// 6.75 + offset and 393.25 + offset.
TEST_F(ColumnStiffeners, TwoBeamsOfDifferentDepth)
{
    struct Case {
        double offset;
        double dist;     // lower - upper
        double d_o, d_u; // the inner flanges, cleared within 30 of an outer stiffener
        int flags0, flags1;
    };
    const Case cases[] = {
        // Tops level: upper 5.35, lower 393.25; d_o = 6.75 - 5.35 = 1.4 lies
        // at the upper stiffener, d_u = 294.65 - 5.35 = 289.3 (98.6 above the lower).
        {0.0, 387.9, 0.0, 289.3, 1, 3},
        // The left beam 50 lower: lower 443.25, d_o = 56.75 - 5.35 = 51.4.
        {50.0, 437.9, 51.4, 289.3, 1, 2},
        // 10 lower: d_o = 11.4 and the left top flange (16.75) is no longer
        // within 10 of the upper stiffener.
        {10.0, 397.9, 0.0, 289.3, 1, 2},
    };
    for (const Case &c : cases) {
        Add_Deeper_Left_Beam(c.offset);
        EXPECT_EQ(Run(1), 0);
        EXPECT_NEAR(g.col_value, 5.35, 1e-9) << c.offset;
        EXPECT_NEAR(g.col_stiffener_dist, c.dist, 1e-9) << c.offset;
        EXPECT_NEAR(g.col_stiffener_d_o, c.d_o, 1e-9) << c.offset;
        EXPECT_NEAR(g.col_stiffener_d_u, c.d_u, 1e-9) << c.offset;
        EXPECT_EQ(g.side[0].check_flags, c.flags0) << c.offset;
        EXPECT_EQ(g.side[1].check_flags, c.flags1) << c.offset;
        EXPECT_EQ(g.col_stiffener_level, 1);
        EXPECT_EQ(g.col_stiffener_full, 1);
    }
}

// Intermediate stiffeners 10 mm thick keep m = 30 from the column's
// stiffeners (d = 289.3, and in the two-sided case d_o 51.4, d_u 289.3).
TEST_F(ColumnStiffeners, IntermediateStiffenerPositions)
{
    struct Case {
        bool two_sided;
        double entered, placed;
    };
    const Case cases[] = {
        {false, 5.0, 30.0},    // below m: moved to m
        {false, 100.0, 100.0}, // free
        {false, 280.0, 259.3}, // within m of the lower stiffener: 289.3 - 30
        {true, 60.0, 81.4},    // within m of d_o: 51.4 + 30
        {true, 270.0, 259.3},  // within m of d_u: 289.3 - 30
    };
    for (const Case &c : cases) {
        SetUp();
        if (c.two_sided) Add_Deeper_Left_Beam(50.0);
        s.inter_stiffeners = 1;
        s.inter_stiffener_t = 10.0;
        s.inter_stiffener_d = c.entered;
        Run(1);
        EXPECT_NEAR(s.inter_stiffener_d, c.placed, 1e-9) << c.entered;
    }
}

// A column web plate (11 mm, no weld leg) between the stiffeners: default
// length L = d - t_st = 289.3 - 10 = 279.3; without stiffeners the beam's
// depth, 300.
TEST_F(ColumnStiffeners, ColumnWebPlateLength)
{
    g.col_web_plates = 1;
    g.col_web_plate.t = 11.0;
    g.col_web_plate_a = 0.0;
    g.check_web_plate_dims = 1;
    Matl_Copy(&g.column.matl, &g.col_web_plate.material);
    std::string text;
    EXPECT_EQ(Run(2, &text), 0) << text;
    EXPECT_EQ(g.col_web_plate.l, 0.0); // entered without length, it keeps none
    EXPECT_TRUE(Contains(text, "(mittlere) Länge des Stegblechs l╬\\s╬r = 279.3 mm\n")) << text;
    EXPECT_EQ(Run(1, &text), 0);
    EXPECT_FALSE(Contains(text, "Länge des Stegblechs")) << text;

    g.col_web_plate.l = 400.0; // cut to the default length
    EXPECT_EQ(Run(2, &text), 0) << text;
    EXPECT_NEAR(g.col_web_plate.l, 279.3, 1e-9);
    EXPECT_FALSE(Contains(text, "Länge des Stegblechs")) << text;

    g.col_stiffeners = 0;
    g.col_web_plate.l = 0.0;
    Run(2, &text);
    EXPECT_TRUE(Contains(text, "(mittlere) Länge des Stegblechs l╬\\s╬r = 300.0 mm\n")) << text;

    // Shorter than the default length: the plate's rule fails the check.
    g.col_web_plate.l = 200.0;
    EXPECT_EQ(Run(1, &text), 1) << text;
    EXPECT_TRUE(Contains(text, "Stegblechlänge l╬\\s╬r = 200.0 mm")) << text;
}

// The beam's web plate: reference length v = h_c - (t_fo + t_fu)/2 = 300 -
// 19 = 281; with ribs it is bounded by the web stiffener (here the column's,
// 10 mm): L = 281 - 10 = 271.
TEST_F(ColumnStiffeners, BeamWebPlateLength)
{
    s.web_plates = 1;
    s.web_plate.t = 7.1;
    s.web_plate_a = 0.0;
    Matl_Copy(&s.section.matl, &s.web_plate.material);
    std::string text;
    EXPECT_EQ(Run(2, &text), 0) << text;
    EXPECT_NEAR(s.side_value_a, 281.0, 1e-9);
    EXPECT_FALSE(Contains(text, "Stegblechlänge")) << text; // no ribs: nothing printed
    s.ribs = 1;
    EXPECT_EQ(Run(2, &text), 0) << text;
    EXPECT_TRUE(Contains(text, "rechnerische Stegblechlänge l╬\\s╬r = 271.0 mm\n")) << text;
    EXPECT_EQ(s.web_plate.l, 0.0);
    EXPECT_EQ(Joint_Calc_Web_Plate_Default_Length(&g, 0, 1), 271.0);
}

// Two sides: each beam's web plate is measured on its own side. Side record
// 0 has no web plate, side record 1 (IPE 400) has one with ribs and a 4 mm
// weld: v = 300 - 19 = 281 as on side 0, L = v - t_st - 2√2·a = 281 - 10 -
// 2.8284271247461903·4 = 259.686. Measured on side record 0 the length
// would be 0 and the entered 400 mm cut to nothing.
TEST_F(ColumnStiffeners, TwoSidedBeamWebPlatesMeasuredOnTheirOwnSide)
{
    Add_Deeper_Left_Beam(0.0);
    Joint_Side_Rec &l = g.side[1];
    l.web_plates = 1;
    l.ribs = 1;
    l.web_plate.t = 8.6;
    l.web_plate.l = 400.0;
    l.web_plate_a = 4.0;
    Matl_Copy(&l.section.matl, &l.web_plate.material);
    const double L = 281.0 - 10.0 - 2.8284271247461903 * 4.0;
    std::string text;
    Run(2, &text);
    EXPECT_NEAR(l.side_value_a, 281.0, 1e-9);
    EXPECT_NEAR(l.web_plate.l, L, 1e-9) << text;
    EXPECT_NEAR(Joint_Calc_Side_Web_Plate_Length(&g, 1), L, 1e-9);
    EXPECT_EQ(Joint_Calc_Side_Web_Plate_Length(&g, 0), 0.0);
    EXPECT_EQ(Joint_Calc_Side_Web_Plate_Length(&g, 2), 0.0);

    // The accessor fills in the same length for a plate entered without one.
    l.web_plate.l = 0.0;
    int exists = 0;
    double unused = 1.0;
    Plate_Rec p;
    Plate_Init(&p);
    Joint_Get_Web_Plate(&g, 1, 0, &exists, &unused, &p, 1);
    EXPECT_EQ(exists, 1);
    EXPECT_NEAR(p.l, L, 1e-9);
}

// Frame corner of variant 1 with a diagonal stiffener: h 300 of the beam
// less its half flanges, d = 300 - 10.7 = 289.3, the column's clear web
// c = 300 - 2·19 = 262; y = d - 10/2 - 10/2 = 279.3 (the head plate is not
// effective); angle atan(279.3/262) = 46.83°; length
// √(279.3² + 262²) - tan(46.83°)·10 = 382.95 - 10.66 = 372.3.
TEST_F(ColumnStiffeners, FrameCornerDiagonalStiffener)
{
    g.state = JOINT_FRAME_CORNER;
    g.variant = 1;
    g.col_stiffeners = 2;
    g.col_diag_stiffener.t = 10.0;
    g.col_option = 0;
    g.head_plate_effective = 0;
    std::string text;
    EXPECT_EQ(Run(2, &text), 0);
    EXPECT_EQ(g.col_diag_present, 1);
    EXPECT_NEAR(g.col_stiffener_dist, 289.3, 1e-9);
    EXPECT_NEAR(g.col_value, 5.35, 1e-9);
    EXPECT_NEAR(g.col_diag_angle, 46.8306, 1e-4);
    EXPECT_NEAR(g.col_diag_stiffener.l, 372.292, 1e-3);
    EXPECT_EQ(s.check_flags, 3);
    EXPECT_EQ(text, "Länge der Diagonalsteife l╬\\st,diag╬r = 372.3 mm\n");
    EXPECT_EQ(Run(1, &text), 0);
    EXPECT_EQ(text, "");
}

// A beam-to-column joint keeps one stiffener arrangement; the beam splice
// has no column and is left alone.
TEST_F(ColumnStiffeners, JointKinds)
{
    g.col_stiffeners = 2;
    Run(1);
    EXPECT_EQ(g.col_stiffeners, 1);
    EXPECT_EQ(g.col_diag_present, 0);
    g.state = JOINT_BEAM_SPLICE;
    g.col_value = 7.0;
    EXPECT_EQ(Run(2), 0);
    EXPECT_EQ(g.col_value, 7.0);
    EXPECT_EQ(Joint_Check_Column_Stiffeners(nullptr, nullptr, 0, 0), 0);
}

} // namespace
