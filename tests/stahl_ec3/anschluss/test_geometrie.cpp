// Geometry helpers and plate accessors of the moment joint, checked against
// values worked out by hand.
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/geometrie.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDeg = M_PI / 180.0;

// A rolled I section with equal flanges, its centroid at mid-depth.
Xsect_Rec Rolled_I(double h, double t_w, double b, double t_f, double r)
{
    Xsect_Rec x{};
    x.type = XSECT_I;
    x.rolled = 1;
    x.h = h;
    x.t_w = t_w;
    x.b_fo = x.b_fu = b;
    x.t_fo = x.t_fu = t_f;
    x.r = r;
    x.z_s = h / 2;
    return x;
}

Xsect_Rec Column_300() { return Rolled_I(300, 11, 300, 19, 27); }
Xsect_Rec Beam_400() { return Rolled_I(400, 8.6, 180, 13.5, 21); }

// A one-sided beam-to-column joint (side record 0) with a welded beam.
Joint_Geom_Rec Beam_To_Column()
{
    Joint_Geom_Rec g;
    Joint_Init_Geom(&g);
    g.state = JOINT_BEAM_TO_COLUMN;
    g.sides = 0;
    g.column = Column_300();
    for (Joint_Side_Rec &s : g.side) {
        s.section = s.joint_section = Beam_400();
        s.conn_type = JOINT_CONN_WELDED;
    }
    return g;
}

struct Out {
    int exists = -1;
    double cut = -1, a_f = -1, a_w = -1;
    Plate_Rec p{};
};

Out Tension(const Joint_Geom_Rec &g, int side, int model)
{
    Out o;
    Joint_Get_Tension_Plate(&g, side, model, &o.exists, &o.cut, &o.a_f, &o.a_w, &o.p);
    return o;
}

Out Stiffener(const Joint_Geom_Rec &g, int side, int model)
{
    Out o;
    Joint_Get_Web_Stiffener(&g, side, model, &o.exists, &o.cut, &o.a_f, &o.a_w, &o.p);
    return o;
}

Out Web_Plate(const Joint_Geom_Rec &g, int side, int model, int side_flag)
{
    Out o;
    Joint_Get_Web_Plate(&g, side, model, &o.exists, &o.cut, &o.p, side_flag);
    return o;
}

} // namespace

TEST(JointGeometry, ColumnHeadAngleOnlyForTwoSidedTJointOfVariant1)
{
    Joint_Geom_Rec g = Beam_To_Column();
    g.state = JOINT_T_JOINT;
    g.variant = 1;
    g.sides = 2;
    g.side_offset = 30;
    for (int i = 0; i < 2; i++) {
        g.side[i].conn_type = JOINT_CONN_END_PLATE;
        g.side[i].end_plate.t = 20;
        g.side[i].inclined = 1;
    }
    g.side[0].incl_deg = 10;
    g.side[1].incl_deg = 5;
    // y = 30 - tan 10° · 20 - tan(-5°) · 20 = 28.22323; atan(y / 300).
    EXPECT_NEAR(Joint_Calc_Column_Head_Angle(&g, 0), std::atan(28.223233656349183 / 300.0), 1e-12);
    EXPECT_NEAR(Joint_Calc_Column_Head_Angle(&g, 0), 0.0938013639, 1e-9);
    EXPECT_EQ(Joint_Calc_Column_Head_Angle(&g, 1), 0.0);
    g.sides = 0;
    EXPECT_EQ(Joint_Calc_Column_Head_Angle(&g, 0), 0.0);
    g.sides = 2;
    g.variant = 2;
    EXPECT_EQ(Joint_Calc_Column_Head_Angle(&g, 0), 0.0);
}

TEST(JointGeometry, BeamDepthAtJoint)
{
    Joint_Side_Rec s{};
    s.section = Beam_400();
    EXPECT_EQ(Joint_Calc_Beam_Depth_At_Joint(&s, 0.0), 400.0);
    // Inclined 10° with a haunch of 20° on one flange, L_v 1000, t_f 12:
    // 1000 (tan 20° - tan 10°) + 400 / cos 10° - 0.5 · 12 / cos 20° = 587.43.
    s.inclined = s.haunched = 1;
    s.incl_deg = 10;
    s.haunch_incl_deg = 20;
    s.haunch_length = 1000;
    s.haunch_t_f = 12;
    EXPECT_NEAR(Joint_Calc_Beam_Depth_At_Joint(&s, 0.0), 587.4288316771799, 1e-9);
    // The added depth x enters scaled like h: + 50 / cos 10°.
    EXPECT_NEAR(Joint_Calc_Beam_Depth_At_Joint(&s, 50.0), 587.4288316771799 + 50 / std::cos(10 * kDeg), 1e-9);
    // A haunch on both flanges and no inclination keeps h.
    s.inclined = 0;
    s.haunch_both_sides = 1;
    EXPECT_EQ(Joint_Calc_Beam_Depth_At_Joint(&s, 0.0), 400.0);
}

TEST(JointGeometry, InclinedSectionHeight)
{
    Joint_Side_Rec s{};
    s.section = Beam_400();
    s.section.h = 300;
    s.inclined = 1;
    s.incl_deg = 20;
    EXPECT_NEAR(Joint_Calc_Inclined_Section_Height(&s), 300 / std::cos(20 * kDeg), 1e-9); // 319.25
    s.incl_deg = 0.05;
    EXPECT_EQ(Joint_Calc_Inclined_Section_Height(&s), 300.0);
    s.section.type = XSECT_ANGLE;
    s.section.b_fo = 80;
    EXPECT_EQ(Joint_Calc_Inclined_Section_Height(&s), 80.0);
    s.section.type = XSECT_ROUND;
    EXPECT_EQ(Joint_Calc_Inclined_Section_Height(&s), 0.0);
}

TEST(JointGeometry, HaunchAngleInvertsHaunchHeight)
{
    // h_v = 1000 (tan 15° - tan 5°) over L_v 1000 from a beam at 5° gives 15°.
    const double h_v = Joint_Calc_Haunch_Height(1000, 5, 15, nullptr);
    EXPECT_NEAR(h_v, 1000 * (std::tan(15 * kDeg) - std::tan(5 * kDeg)), 1e-9);
    EXPECT_NEAR(Joint_Calc_Haunch_Angle(1000, 5, h_v), 15.0, 1e-9);
    EXPECT_EQ(Joint_Calc_Haunch_Angle(1000, 5, 0.05), 0.0);
    EXPECT_EQ(Joint_Calc_Haunch_Angle(0.05, 5, 100), 0.0);
}

TEST(JointPlates, CoverPlateSpliceAndFrameCornerVariant3HaveNone)
{
    for (int state_variant : {10, 23}) {
        Joint_Geom_Rec g = Beam_To_Column();
        g.state = state_variant / 10;
        g.variant = state_variant % 10;
        g.col_stiffeners = 1;
        g.col_web_plates = 1;
        g.head_plate_effective = 1;
        g.side[0].web_plates = 1;
        g.side[0].ribs = 1;
        for (int model : {0, 1}) {
            const Out t = Tension(g, 0, model), s = Stiffener(g, 0, model);
            EXPECT_EQ(t.exists, 0);
            EXPECT_EQ(t.a_f, 0.0);
            EXPECT_EQ(s.exists, 0);
            EXPECT_EQ(Web_Plate(g, 0, model, 0).exists, 0);
            EXPECT_EQ(Web_Plate(g, 0, model, 1).exists, 0);
            EXPECT_EQ(Joint_Calc_Web_Plate_Default_Length(&g, model, 0), 0.0);
            EXPECT_EQ(Joint_Calc_Web_Plate_Default_Length(&g, model, 1), 0.0);
        }
    }
}

TEST(JointPlates, ColumnStiffenerFilledFromTheColumn)
{
    Joint_Geom_Rec g = Beam_To_Column();
    EXPECT_EQ(Tension(g, 0, 0).exists, 0);
    g.col_stiffeners = 1;
    g.col_stiffener.t = 10;
    g.col_stiffener_a_f = 6;
    g.col_stiffener_a_w = 4;
    g.col_stiffener_cut = 15;
    // Without an effective head plate the tension plate is the stiffener:
    // b = (300 - 11) / 2 = 144.5, l = 300 - 19 - 19 = 262.
    for (const Out &o : {Tension(g, 0, 0), Stiffener(g, 0, 0), Stiffener(g, 0, 1)}) {
        EXPECT_EQ(o.exists, 1);
        EXPECT_EQ(o.p.t, 10.0);
        EXPECT_DOUBLE_EQ(o.p.b, 144.5);
        EXPECT_DOUBLE_EQ(o.p.l, 262.0);
        EXPECT_EQ(o.a_f, 6.0);
        EXPECT_EQ(o.a_w, 4.0);
        EXPECT_EQ(o.cut, 15.0);
    }
    // Given dimensions stay.
    g.col_stiffener.b = 120;
    g.col_stiffener.l = 200;
    const Out o = Tension(g, 0, 0);
    EXPECT_EQ(o.p.b, 120.0);
    EXPECT_EQ(o.p.l, 200.0);
    // Optional outputs may be left out.
    int exists = 0;
    Plate_Rec p{};
    Joint_Get_Tension_Plate(&g, 0, 0, &exists, nullptr, nullptr, nullptr, &p);
    EXPECT_EQ(exists, 1);
    EXPECT_EQ(p.t, 10.0);
}

TEST(JointPlates, EffectiveHeadPlate)
{
    Joint_Geom_Rec g = Beam_To_Column();
    g.col_stiffeners = 1;
    g.col_stiffener.t = 10;
    g.head_plate_effective = 1;
    g.head_plate_t = 15;
    g.head_plate_a_f = 7;
    g.head_plate_a_w = 5;
    // Model flag 0: the head plate, t = 15, b = b_fu of the column 300,
    // l = 262; cut-out 0.
    const Out t = Tension(g, 0, 0);
    EXPECT_EQ(t.exists, 1);
    EXPECT_EQ(t.p.t, 15.0);
    EXPECT_EQ(t.p.b, 300.0);
    EXPECT_DOUBLE_EQ(t.p.l, 262.0);
    EXPECT_EQ(t.a_f, 7.0);
    EXPECT_EQ(t.a_w, 5.0);
    EXPECT_EQ(t.cut, 0.0);
    // With the model flag the tension plate is the stiffener, and the web
    // stiffener is the head plate.
    EXPECT_EQ(Tension(g, 0, 1).p.t, 10.0);
    EXPECT_EQ(Stiffener(g, 0, 1).p.t, 15.0);
    EXPECT_EQ(Stiffener(g, 0, 0).p.t, 10.0);
}

TEST(JointPlates, FrameCornerVariant2WeldedBeamTakesTheHeadPlate)
{
    Joint_Geom_Rec g = Beam_To_Column();
    g.state = JOINT_FRAME_CORNER;
    g.variant = 2;
    // t = t_fo of the column 19, b = b_fo of the column 300,
    // l = h - t_fo of the joint section = 400 - 13.5 = 386.5.
    const Out o = Tension(g, 0, 1);
    EXPECT_EQ(o.exists, 1);
    EXPECT_EQ(o.p.t, 19.0);
    EXPECT_EQ(o.p.b, 300.0);
    EXPECT_DOUBLE_EQ(o.p.l, 386.5);
    // An end-plate side takes the side's stiffener pair: b = 2 · 85.7 + 8.6
    // with the outstand (180 - 8.6) / 2 = 85.7, l = 400 - 27 = 373.
    g.side[0].conn_type = JOINT_CONN_END_PLATE;
    EXPECT_EQ(Tension(g, 0, 0).exists, 0);
    g.side[0].ribs = 1;
    g.side[0].rib.t = 12;
    const Out r = Tension(g, 0, 0);
    EXPECT_EQ(r.exists, 1);
    EXPECT_EQ(r.p.t, 12.0);
    EXPECT_NEAR(r.p.b, 2 * 85.7 + 8.6, 1e-9);
    EXPECT_DOUBLE_EQ(r.p.l, 373.0);
}

TEST(JointPlates, ColumnWebPlate)
{
    Joint_Geom_Rec g = Beam_To_Column();
    EXPECT_EQ(Web_Plate(g, 0, 0, 0).exists, 0);
    g.col_web_plates = 1;
    g.col_web_plate_a = 5;
    // t = t_w 11; b = 300 - 38 less the root radii 27 at both ends (the weld
    // leg 5·√2 = 7.07 is smaller) = 208; l = h of the beam's joint section
    // 400 (one-sided joint without column stiffeners).
    const Out o = Web_Plate(g, 0, 0, 0);
    EXPECT_EQ(o.exists, 1);
    EXPECT_EQ(o.p.t, 11.0);
    EXPECT_DOUBLE_EQ(o.p.b, 208.0);
    EXPECT_DOUBLE_EQ(o.p.l, 400.0);
    EXPECT_EQ(Web_Plate(g, 0, 0, 1).exists, 0); // the side has none
}

TEST(JointPlates, ColumnWebPlateDefaultLength)
{
    struct Case {
        int sides;
        double offset, h1;
        int stiffeners;
        double a, dist;
        double expected;
    } cases[] = {
        // Without stiffeners: the one side's joint section, h_0 = 400 or h_1.
        {0, 0, 300, 0, 5, 0, 400},
        {1, 0, 300, 0, 5, 0, 300},
        // Both sides, side 1 lower by 50: max(h_1 + 50, h_0) - min(50, 0).
        {2, 50, 300, 0, 5, 0, 400},
        {2, 50, 380, 0, 5, 0, 430},
        // Side 1 higher by 40: max(380 - 40, 400) + 40 = 440.
        {2, -40, 380, 0, 5, 0, 440},
        // With stiffeners 10 thick: d_st - t_st - 2·a·√2 = 400 - 10 - 14.142.
        {0, 0, 300, 1, 5, 400, 400 - 10 - 2 * 5 * std::sqrt(2.0)},
        // A throat above t - 0.001 (11) deducts no weld leg.
        {0, 0, 300, 1, 12, 400, 390},
        {0, 0, 300, 1, 0, 400, 390},
        // A negative length is 0.
        {0, 0, 300, 1, 5, 5, 0},
    };
    for (const Case &k : cases) {
        Joint_Geom_Rec g = Beam_To_Column();
        g.sides = k.sides;
        g.side_offset = k.offset;
        g.side[1].joint_section.h = k.h1;
        g.col_web_plates = 1;
        g.col_web_plate_a = k.a;
        g.col_stiffeners = k.stiffeners;
        g.col_stiffener.t = 10;
        g.col_stiffener_dist = k.dist;
        EXPECT_NEAR(Joint_Calc_Web_Plate_Default_Length(&g, 0, 0), k.expected, 1e-9)
            << "sides " << k.sides << " offset " << k.offset << " dist " << k.dist;
    }
    Joint_Geom_Rec g = Beam_To_Column();
    g.col_web_plates = 1;
    EXPECT_EQ(Joint_Calc_Web_Plate_Default_Length(&g, 0, 2), 0.0);
}

TEST(JointPlates, SideWebPlateDefaultLength)
{
    Joint_Geom_Rec g = Beam_To_Column();
    Joint_Side_Rec &s = g.side[0];
    EXPECT_EQ(Joint_Calc_Web_Plate_Default_Length(&g, 0, 1), 0.0);
    s.web_plates = 1;
    s.side_value_a = 250;
    EXPECT_EQ(Joint_Calc_Web_Plate_Default_Length(&g, 0, 1), 250.0); // the room
    // With a side stiffener (the web stiffener here is the column's, 10
    // thick) and a weld of throat 4 on the 8.6 web: 250 - 10 - 2·√2·4.
    s.ribs = 1;
    g.col_stiffeners = 1;
    g.col_stiffener.t = 10;
    s.web_plate_a = 4;
    EXPECT_NEAR(Joint_Calc_Web_Plate_Default_Length(&g, 0, 1), 250 - 10 - 2 * std::sqrt(2.0) * 4, 1e-9);
    // The side's web plate gets that length when none is given.
    const Out o = Web_Plate(g, 0, 0, 1);
    EXPECT_EQ(o.exists, 1);
    EXPECT_EQ(o.p.t, 8.6);
    EXPECT_NEAR(o.p.l, 250 - 10 - 2 * std::sqrt(2.0) * 4, 1e-9);
}
