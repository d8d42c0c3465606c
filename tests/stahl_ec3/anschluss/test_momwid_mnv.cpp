// N-M-V distribution of an end-plate side by the joint's linear program,
// against hand values. Beam I 400 x 180 x 13.5 / 8.6 of the fixture: the
// centroid lies z0 = h - z_s - t_fu/2 = 400 - 200 - 6.75 = 193.25 mm above the
// centre of the bottom flange, the top flange centre 386.5 mm above it.
// Two tension rows at h_1 = 450 mm (extension) and h_2 = 330 mm from the
// compression point, F_t,1 = 180 kN and F_t,2 = 250 kN (smallest of the
// components 3, 4, 5, 8), F_c,wc,Rd = 600 kN at both flanges.
//
// Under M alone the largest load factor is reached with both rows at their
// resistance and the compression at the bottom flange:
// M_j,Rd = sum F_tr,Rd h_r = 180·0.450 + 250·0.330 = 163.5 kNm, the
// utilisation U = M_Ed / M_j,Rd. With a tension force N at the centroid the
// moment about the compression point is M_Ed + N·z0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_joint_fixture.h"
#include "stahl_ec3/anschluss/resistance/momwid.h"
#include "stahl_ec3/anschluss/resistance/momwid_mnv.h"
#include "stahl_ec3/anschluss/resistance/momwid_schub.h"
#include "testutil.h"

namespace {

using joint_comp_test::Joint_Fixture;

class Nmv_Test : public ::testing::Test, public Joint_Fixture {
protected:
    static constexpr double F_T_ROW = 2 * 0.9 * 800.0 * 245.0 / 1.25; // M20 8.8, two bolts: 282.24 kN
    void SetUp() override
    {
        S.conn_type = JOINT_CONN_END_PLATE;
        S.bolts_per_row = 2;
        S.rows = 2;
        G.mnv_interaction = 1;
        Sync_Model();
        B.row_count = B.tension_row_count = 2;
        B.row_lever_arm[0] = 450.0;
        B.row_lever_arm[1] = 330.0;
        B.row_bolts_tension[0] = B.row_bolts_tension[1] = 2;
        Mark_Done({2, 3, 5});
        B.comp.F_t_wc_row[0] = B.comp.F_t_wc_row[1] = 400e3;
        B.comp.F_t_ep_row[0] = 180e3;
        B.comp.F_t_ep_row[1] = 250e3;
        B.resist.F_c_wc_Rd_bottom = B.resist.F_c_wc_Rd_top = 600e3;
        B.comp.F_t_Rd_row = F_T_ROW;
    }
    void Mark_Done(std::initializer_list<int> comps)
    {
        for (int n : comps) B.comp.done_flags |= 1 << (n - 1);
    }
    Joint_Nmv_Outcome Run() { return Joint_Calc_Nmv_Distribution(joint.get(), 0, &B); }
};

TEST_F(Nmv_Test, PureMomentRowsCarryTheirShareUpToTheirResistance)
{
    B.m_d = 100e6; // 100 kNm
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    // λ = 163.5/100: U = 0.611621; the rows at their resistance, the
    // compression 180 + 250 = 430 kN at the bottom flange, none at the top.
    EXPECT_NEAR(100.0 / 163.5, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(180e3, B.resist.F_tr_Rd[0], 1.0);
    EXPECT_NEAR(250e3, B.resist.F_tr_Rd[1], 1.0);
    EXPECT_NEAR(250e3, B.resist.F_tr_Rd_star[1], 1.0);
    EXPECT_NEAR(430e3, B.resist.F_c_Rd_bottom, 1.0);
    EXPECT_NEAR(0.0, B.resist.F_c_Rd_top, 1.0);
    // sum T = 430 kN at z_T = (180·450 + 250·330)/430 = 380.233 mm, sum C at
    // the compression point.
    EXPECT_NEAR(430e3, B.resist.sum_T, 1.0);
    EXPECT_NEAR(163500.0 / 430.0, B.resist.z_T, 1e-3);
    EXPECT_NEAR(430e3, B.resist.sum_C, 1.0);
    EXPECT_NEAR(0.0, B.resist.z_C, 1e-3);
    EXPECT_NEAR(0.0, B.v_j_rd, 1e-6);

    // A negative moment compresses the top flange; only row 2, which lies
    // below it, can then act against it: F_2·(386.5 - 330) = 250·0.0565 =
    // 14.125 kNm (row 1 above the top flange would only add to M).
    B.m_d = -10e6;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR(10.0 / 14.125, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(0.0, B.resist.F_tr_Rd[0], 1.0);
    EXPECT_NEAR(250e3, B.resist.F_tr_Rd[1], 1.0);
    EXPECT_NEAR(250e3, B.resist.F_c_Rd_top, 1.0);
}

TEST_F(Nmv_Test, LimitsOfTheCompressionZoneGroupsAndBoltsReduceTheMoment)
{
    struct Case {
        const char *name;
        double F_c;     // F_c,wc,Rd of both flanges
        double group;   // F_t,ep,Rd of the end-plate group of both rows (0: none)
        int bolt_limit; // bolt_limit_mode
        double F_t1;    // F_t,ep,Rd of row 1
        double F1, F2;  // expected row forces
    };
    // 6.2.7.2 (7): 300 kN of compression: row 1 first (larger lever arm),
    //   F_1 = 180, F_2 = 300 - 180 = 120 kN, M_j,Rd = 81 + 39.6 = 120.6 kNm.
    // 6.2.7.2 (8): a group of both rows with 380 kN: F_2 = 380 - 180 = 200 kN,
    //   M_j,Rd = 81 + 66 = 147 kNm.
    // Bolt limit (mode nonzero): row 1 with 300 kN is capped at
    //   0.95·282.24 = 268.128 kN, M_j,Rd = 268.128·0.45 + 82.5 = 203.158 kNm.
    const Case cases[] = {
        {"compression zone", 300e3, 0.0, 0, 180e3, 180e3, 120e3},
        {"group", 600e3, 380e3, 0, 180e3, 180e3, 200e3},
        {"bolt limit", 900e3, 0.0, 1, 300e3, 0.95 * F_T_ROW, 250e3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        B.resist.F_c_wc_Rd_bottom = B.resist.F_c_wc_Rd_top = c.F_c;
        B.comp.F_t_ep_row[0] = c.F_t1;
        B.comp.F_t_ep_gov = c.group;
        B.comp.ep_gov_rows[0] = B.comp.ep_gov_rows[1] = c.group > 0.0;
        G.limit_bolt_resistance = c.bolt_limit;
        B.comp.done_flags &= ~(1 << 9);
        if (c.bolt_limit) Mark_Done({10});
        B.m_d = 100e6;
        ASSERT_EQ(JOINT_NMV_SOLVED, Run());
        const double M_Rd = (c.F1 * 450.0 + c.F2 * 330.0) * 1e-6;
        EXPECT_NEAR(c.F1, B.resist.F_tr_Rd[0], 1.0);
        EXPECT_NEAR(c.F2, B.resist.F_tr_Rd[1], 1.0);
        EXPECT_NEAR(100.0 / M_Rd, B.resist.u_nmv, 1e-6);
    }
}

TEST_F(Nmv_Test, RowAboveItsBoltLimitMakesTheRowsBelowLinear)
{
    // 6.2.7.2 (9) with bolt_limit_mode 0: row 1 with 300 kN exceeds
    // 0.95·282.24 = 268.128 kN, so row 2 may take at most
    // F_1·h_2/h_1 = 300·330/450 = 220 kN instead of 250 kN:
    // M_j,Rd = 300·0.45 + 220·0.33 = 207.6 kNm (217.5 kNm without).
    B.comp.F_t_ep_row[0] = 300e3;
    Mark_Done({10});
    B.m_d = 100e6;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR(300e3, B.resist.F_tr_Rd[0], 1.0);
    EXPECT_NEAR(220e3, B.resist.F_tr_Rd[1], 1.0);
    EXPECT_NEAR(100.0 / 207.6, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(520e3, B.resist.F_c_Rd_bottom, 1.0);
}

TEST_F(Nmv_Test, AxialTensionAddsItsMomentAboutTheCompressionPoint)
{
    // N = 200 kN tension (negative in the side block), M = 100 kNm. About the
    // bottom flange: M + N·z0 = 100 + 200·0.19325 = 138.65 kNm, so
    // U = 138.65/163.5 = 0.848012; λ = 1.179228 and the bottom flange takes
    // 430 - 200·λ = 194.154 kN.
    B.n_d = -200e3;
    B.m_d = 100e6;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR(138.65 / 163.5, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(180e3, B.resist.F_tr_Rd[0], 1.0);
    EXPECT_NEAR(250e3, B.resist.F_tr_Rd[1], 1.0);
    EXPECT_NEAR(430e3 - 200e3 * 163.5 / 138.65, B.resist.F_c_Rd_bottom, 1.0);

    // The same with a third row in shear (row 3 at h = 60 mm, two bolts):
    // F_v,Rd = min(188.16, F_b,Rd 150) = 150 kN. V = 50 kN is carried up to
    // λ = 3, so bending still governs; at the limit the row takes 50·λ.
    S.rows = 3;
    Sync_Model();
    B.shear_row_count = 1;
    B.row_bolts_shear[2] = 2;
    Mark_Done({11, 12});
    B.comp.F_v_Rd_row = 2 * 0.6 * 800.0 * 245.0 / 1.25;
    B.comp.F_b_Rd_row[2] = 150e3;
    B.v_d = -50e3; // the sign of V does not matter
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    const double lambda = 163.5 / 138.65;
    EXPECT_NEAR(1.0 / lambda, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(50e3 * lambda, B.f_vr_rd[2], 1.0);
    EXPECT_NEAR(50e3 * lambda, B.v_j_rd, 1.0);
    EXPECT_NEAR(0.0, B.resist.F_tr_Rd[2], 1e-6);
    // V alone: the shear row governs, U = 50/150.
    B.n_d = B.m_d = 0.0;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR(50.0 / 150.0, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(150e3, B.v_j_rd, 1.0);
}

TEST_F(Nmv_Test, ActionsTheJointCannotCarryFailAndLeaveTheSideBlock)
{
    // No tension component done: the rows carry nothing, and a tension
    // force cannot be carried at all (λ = 0).
    B.comp.done_flags = 1 << 1; // component 2 only
    B.n_d = -200e3;
    B.resist.F_tr_Rd[0] = 123e3;
    B.resist.u_nmv = 0.5;
    EXPECT_EQ(JOINT_NMV_FAILED, Run());
    EXPECT_EQ(0.0, B.resist.u_nmv);
    EXPECT_EQ(123e3, B.resist.F_tr_Rd[0]);
    // Shear without a row in shear is not carried either.
    Mark_Done({3, 5});
    B.n_d = 0.0;
    B.v_d = 10e3;
    EXPECT_EQ(JOINT_NMV_FAILED, Run());
    EXPECT_EQ(0.0, B.resist.u_nmv);
    // A force that is not a number is no distribution.
    B.v_d = std::nan("");
    EXPECT_EQ(JOINT_NMV_FAILED, Run());
}

TEST_F(Nmv_Test, NoLoadDistributesNothingAndTheListHasNoResistances)
{
    B.resist.F_tr_Rd[0] = 123e3;
    B.m_j_rd = B.n_j_t_rd = B.n_j_c_rd = 1e3;
    B.m_d = 0.005;
    EXPECT_EQ(JOINT_NMV_NO_LOAD, Run());
    EXPECT_EQ(0.0, B.resist.F_tr_Rd[0]);
    EXPECT_EQ(0.0, B.resist.u_nmv);
    Joint_Print_Nmv_Rows(joint.get(), &B, nullptr, 1, 380.0);
    EXPECT_EQ(0.0, B.m_j_rd);
    EXPECT_EQ(0.0, B.n_j_t_rd);
    EXPECT_EQ(0.0, B.n_j_c_rd);
}

TEST_F(Nmv_Test, ListShowsTheForcesOfTheDistribution)
{
    B.m_d = 100e6;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    testutil::Doc_Capture doc;
    Joint_Print_Nmv_Rows(joint.get(), &B, doc.stream(), 1, 380.0);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "Zugkraft je Schraubenreihe╬r (MNV-Interaktion)\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Reihe 1: ╬tF╬\\tr,Rd╬r = 180.0 kN\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Reihe 2: ╬tF╬\\tr,Rd╬r = 250.0 kN\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Druckkraft in den Flanschen╬r (MNV-Interaktion)\n")) << text;
    EXPECT_TRUE(testutil::Contains(text, "unten: ╬tF╬\\c,Rd╬r = 430.0 kN\n")) << text;
    EXPECT_FALSE(testutil::Contains(text, "oben:")) << text;
    // A moment joint prints no sum of the row forces.
    EXPECT_FALSE(testutil::Contains(text, "▓F")) << text;
}

} // namespace

namespace {

TEST_F(Nmv_Test, CompressionIsSharedByTheFlanges)
{
    // A compression connection without tension rows: N = 500 kN at the
    // centroid halfway between the flange centres (lever 2·193.25 mm),
    // F_c,Rd = 600 kN per flange. N alone: U = 500/1200. With M = 20 kNm the
    // bottom flange takes N/2 + M/0.3865: U = (250 + 51.746)/600 = 0.502911.
    B.comp.done_flags = 1 << 1; // component 2 only
    B.row_count = B.tension_row_count = 0;
    S.rows = 2;
    B.load_kind = 1;
    B.n_d = 500e3;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR(500.0 / 1200.0, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(600e3, B.resist.F_c_Rd_bottom, 1.0);
    EXPECT_NEAR(600e3, B.resist.F_c_Rd_top, 1.0);
    B.m_d = 20e6;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR((250.0 + 20.0 / 0.3865) / 600.0, B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(600e3, B.resist.F_c_Rd_bottom, 1.0);
}

} // namespace

namespace {

// Shear alone on two shear rows of M20 8.8 bolts, two a row: bolt shear
// 2·0.6·800·245/1.25 = 188.16 kN a row, the bearing of row 2 only 90 kN. The
// largest load factor has both rows at their shear resistance: F_v1 =
// 188.16 kN, F_v2 = 90.0 kN, V_j = 278.16 kN. The shear stage lists these
// forces of the distribution under their own heading and leaves them in the
// side block (the rows are not reduced for tension as resistances).
TEST_F(Nmv_Test, ShearStageListsTheRowShearForcesOfTheDistribution)
{
    const double F_v_row = 2 * 0.6 * 800.0 * 245.0 / 1.25;
    B.shear_row_count = 2;
    B.row_bolts_shear[0] = B.row_bolts_shear[1] = 2;
    B.comp.F_v_Rd_row = F_v_row;
    B.comp.F_b_Rd_row[0] = 250e3;
    B.comp.F_b_Rd_row[1] = 90e3;
    Mark_Done({10, 11, 12});
    B.v_d = 100e3;
    ASSERT_EQ(JOINT_NMV_SOLVED, Run());
    EXPECT_NEAR(100e3 / (F_v_row + 90e3), B.resist.u_nmv, 1e-6);
    EXPECT_NEAR(F_v_row, B.f_vr_rd[0], 1.0);
    EXPECT_NEAR(90e3, B.f_vr_rd[1], 1.0);
    EXPECT_NEAR(278.16e3, B.v_j_rd, 1.0);

    testutil::Doc_Capture doc;
    Joint_Calc_Shear_Resistances(joint.get(), 0, &B, doc.stream(), 1, 1, false, true);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "╬HQuerkraft je Schraubenreihe╬r (MNV-Interaktion)\n"
                                         "Reihe 1: ╬tF╬\\vr,Rd╬r = 188.2 kN\n"
                                         "Reihe 2: ╬tF╬\\vr,Rd╬r = 90.0 kN\n"))
        << text;
    // No resistances' texts: neither their heading nor the final list.
    EXPECT_FALSE(testutil::Contains(text, "Abscher-/Lochleibungstragfähigkeit")) << text;
    EXPECT_FALSE(testutil::Contains(text, "Tragfähigkeit je Schraubenreihe")) << text;
    EXPECT_NEAR(F_v_row, B.f_vr_rd[0], 1.0);
    EXPECT_NEAR(90e3, B.f_vr_rd[1], 1.0);
    EXPECT_NEAR(278.16e3, B.v_j_rd, 1.0);
}

} // namespace
