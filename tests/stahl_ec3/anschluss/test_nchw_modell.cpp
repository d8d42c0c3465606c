// The second calculation model of a frame corner of variant 3 (the column
// verified as the beam of a column splice), the force transformations of the
// hosts that verify lying connections on a rotated model, the model headings
// and the conditional literature of the report.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/ergebnis_joint.h"
#include "stahl_ec3/anschluss/geometrie.h"
#include "stahl_ec3/anschluss/last_anschluss.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/anschluss/vorgabe.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/oliprops.h"
#include "testutil.h"

using testutil::Contains;

namespace {

// A frame corner of variant 3: the beam I 300 x 200 x 15 / 10 meets the
// column of the same section on a welded mitre (flange welds a = 10 mm, web
// weld 6 mm), S235, gamma_M0 = 1.0; one case with M = 100 kNm.
struct Corner3 : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        Joint_Init(&joint);
        Joint_Set_Defaults(&joint);
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_FRAME_CORNER;
        g.variant = 3;
        g.sides = 0;
        Xsect_Rec &c = g.column;
        splice_test::Set_I_Beam(c);
        c.h = 500.0;
        c.b_fo = c.b_fu = 300.0;
        c.t_fo = c.t_fu = 30.0;
        c.t_w = 20.0;
        c.a_o = c.a_u = 10.0;
        Joint_Side_Rec &side = g.side[0];
        splice_test::Set_I_Beam(side.section);
        side.conn_type = JOINT_CONN_WELDED;
        side.weld[0].a = side.weld[2].a = 20.0;
        side.weld[1].a = 6.0;
        side.incl_deg = side.haunch_incl_deg = 0.0;
        joint.component_method = 1;
        joint.report_pass = 1;
        joint.out_opts.results = 1;
        joint.gamma.from_annex = 0;
        joint.gamma.gamma_M0 = 1.0;
        Joint_Load_Alloc(&joint.loads, 1, JOINT_LOADS_NODE);
        joint.loads.node[0].m_b = 50e6;
        testutil::Take_Message_Boxes();
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
};

} // namespace

// Both models by hand (EN 1993-1-8 6.2.6), M = 50 kNm:
// - the beam on the column (working copy): the unstiffened column flange
//   governs, F_fc,Rd = b_b t_fb f_y = 200 * 15 * 235 = 705.0 kN (b_eff,b,fc =
//   t_wc + 2 s + 7 k t_fc = 20 + 2 * 14.14 + 210 = 258.3 mm > b_b), z = h_b -
//   t_fb = 285 mm, M_j,Rd = 705.0 * 0.285 = 200.925 kNm, U = 50 / 200.925 =
//   0.249;
// - the column as the beam of the column splice (second model): the column
//   web panel governs, V_wp,Rd = 0.9 f_y A_vc / sqrt(3) = 0.9 * 235 * 440 * 20 /
//   sqrt(3) = 1074.56 kN, z = h_c - t_fc = 470 mm, M_j,Rd = 1074.56 * 0.470 =
//   505.04 kNm, U = 50 / 505.04 = 0.099.
// The case takes the worse of the two; the report names the model.
TEST_F(Corner3, BothModelsAreVerifiedAndTheWorseGoverns)
{
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    ASSERT_NE(joint.results, nullptr);
    ASSERT_NE(joint_model_rec.results, nullptr);
    const Joint_Result_Side_Rec &beam = joint.results[0].sides[0];
    const Joint_Result_Side_Rec &column = joint_model_rec.results[0].sides[0];
    const double v_wp = 0.9 * 235.0 * 440.0 * 20.0 / std::sqrt(3.0);
    EXPECT_NEAR(beam.m_j_rd, 705.0e3 * 285.0, 1.0);
    EXPECT_NEAR(beam.u_side, 50.0 / 200.925, 1e-6);
    EXPECT_NEAR(column.m_j_rd, v_wp * 470.0, 1e3);
    EXPECT_NEAR(column.u_side, 50e6 / (v_wp * 470.0), 1e-4);
    EXPECT_DOUBLE_EQ(beam.u_side_model, column.u_side);
    EXPECT_NEAR(joint.results[0].u_case, 50.0 / 200.925, 1e-6);
    EXPECT_EQ(joint.calc_failed, 0);
    EXPECT_NEAR(joint.max_utilisation, 50.0 / 200.925, 1e-6);
    const std::string text = doc.text();
    EXPECT_FALSE(Contains(text, "des zweiten Berechnungsmodells")) << text;
    EXPECT_TRUE(Contains(text, "╬tStützenstoß╬r")) << text;
    EXPECT_TRUE(Contains(text, "Berechnungsmodell:╬r Stützenstoß\n")) << text;
    EXPECT_TRUE(Contains(text, "Nachweis erbracht")) << text;
}

// With flange welds of a = 10 mm the welds hold the beam's flanges (15 mm)
// but not the column's (30 mm): the column model fails, and its failure
// governs the case and the run although the beam model passes.
TEST_F(Corner3, AFailedColumnModelFailsTheCase)
{
    joint.geom.side[0].weld[0].a = joint.geom.side[0].weld[2].a = 10.0;
    Joint_Calc_And_Report(&joint, nullptr);
    ASSERT_NE(joint.results, nullptr);
    const Joint_Result_Side_Rec &beam = joint.results[0].sides[0];
    EXPECT_NEAR(beam.u_side, 50.0 / 200.925, 1e-6);
    EXPECT_TRUE(Nachweis_U_Failed(beam.u_side_model));
    EXPECT_TRUE(Nachweis_U_Failed(joint.results[0].u_case));
    EXPECT_EQ(joint.calc_failed, 1);
    EXPECT_EQ(joint.governing_case, 1);
}

// The plate between beam and column: beta = 90° - atan(h_c / h_b) for a
// horizontal beam, 90 - atan(500 / 300) = 30.96° (tan beta = 0.6); inclined
// by 10°: tan psi = (500 / cos 10° - tan 10° * 300) / 300 = 1.5162, psi =
// 56.59°, beta = 90 - 10 - 56.59 = 23.41°. An angle the input derived stands.
TEST_F(Corner3, PlateAngle)
{
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&joint.geom, 0), 90.0 - std::atan(500.0 / 300.0) * 180.0 / M_PI,
                1e-9);
    EXPECT_NEAR(std::tan(Joint_Corner3_Plate_Angle(&joint.geom, 0) * M_PI / 180.0), 0.6, 1e-12);
    joint.geom.side[0].incl_deg = 10.0;
    const double t = std::tan(10.0 * M_PI / 180.0);
    const double psi = std::atan((500.0 / std::cos(10.0 * M_PI / 180.0) - t * 300.0) / 300.0);
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&joint.geom, 0), 80.0 - psi * 180.0 / M_PI, 1e-9);
    EXPECT_NEAR(Joint_Corner3_Plate_Angle(&joint.geom, 0), 23.41, 0.01);
    joint.geom.side[0].derived_angle = 40.0;
    EXPECT_DOUBLE_EQ(Joint_Corner3_Plate_Angle(&joint.geom, 0), 40.0);
}
