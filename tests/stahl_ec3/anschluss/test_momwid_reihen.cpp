// Bolt-row tension resistances of an end-plate side, EN 1993-1-8 6.2.7.2
// (6) to (9), from component values written into the side block, worked by
// hand. Bolts M20 8.8: F_t,Rd = 0.9·800·245/1.25 = 141.12 kN, a row of two
// sum F_t,Rd = 282.24 kN, limit 0.95·2·141.12 = 268.13 kN.
#include <gtest/gtest.h>

#include <string>

#include "komp_joint_fixture.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_liste.h"
#include "stahl_ec3/anschluss/resistance/momwid.h"
#include "stahl_ec3/anschluss/resistance/momwid_reihen.h"
#include "testutil.h"

namespace {

using joint_comp_test::Joint_Fixture;

class Bolt_Rows_Test : public ::testing::Test, public Joint_Fixture {
protected:
    static constexpr double F_T_ROW = 2 * 0.9 * 800.0 * 245.0 / 1.25; // 282.24 kN
    static constexpr double LIM = 0.95 * F_T_ROW;                     // 268.13 kN
    void SetUp() override
    {
        S.conn_type = JOINT_CONN_END_PLATE;
        S.bolts_per_row = 2;
        B.comp.F_t_Rd_row = F_T_ROW;
    }
    void Rows(std::initializer_list<double> h)
    {
        int r = 0;
        for (double v : h) {
            B.row_lever_arm[r] = v;
            B.row_bolts_tension[r] = 2;
            r++;
        }
        B.row_count = B.tension_row_count = r;
    }
    void Mark_Done(std::initializer_list<int> comps)
    {
        for (int n : comps) B.comp.done_flags |= 1 << (n - 1);
    }
    Joint_Row_Stage_Rec Run(FILE *out = nullptr, int detail = 0)
    {
        return Joint_Calc_Bolt_Row_Resistances(joint.get(), 0, &B, out, detail, 1);
    }
};

TEST_F(Bolt_Rows_Test, RowsAloneThenTheCompressionZone)
{
    // Extended end plate, row 1 in the extension at h_1 = 420, row 2 at
    // h_2 = 330 mm. (6): F_1 = min(F_t,wc 300, F_t,fc 250, F_t,ep 180) =
    // 180 kN; F_2 = min(300, 260, 250, F_t,wb 280) = 250 kN; both below the
    // bolt limit. (7) with F_c,wc,Rd = 400 kN: row 2 gets 400 - 180 = 220 kN.
    // M_j,Rd = 180·0.420 + 220·0.330 = 148.2 kNm; N_j,t,Rd = sum F_tr,Rd* =
    // 180 + 250 = 430 kN; N_j,c,Rd = 400 + 400 kN.
    Rows({420.0, 330.0});
    Mark_Done({2, 3, 4, 5, 8, 10});
    B.comp.F_t_wc_row[0] = B.comp.F_t_wc_row[1] = 300e3;
    B.comp.F_t_fc_row[0] = 250e3;
    B.comp.F_t_fc_row[1] = 260e3;
    B.comp.F_t_ep_row[0] = 180e3;
    B.comp.F_t_ep_row[1] = 250e3;
    B.comp.F_t_wb_row[1] = 280e3;
    B.resist.F_c_wc_Rd_bottom = B.resist.F_c_wc_Rd_top = 400e3;
    const Joint_Row_Stage_Rec rows = Run();
    EXPECT_TRUE(rows.has_tension);
    EXPECT_NEAR(180e3, B.resist.F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(220e3, B.resist.F_tr_Rd[1], 1e-6);
    EXPECT_NEAR(250e3, B.resist.F_tr_Rd_star[1], 1e-6);
    EXPECT_NEAR(LIM, joint_bolt_row_limits[0], 1e-6);
    EXPECT_EQ(Joint_Comp_Bit(5) | Joint_Comp_Bit(2), rows.governing);
    Joint_Calc_End_Plate_Resistances(joint.get(), &B, 380.0, nullptr, 1);
    EXPECT_NEAR(180e3 * 420.0 + 220e3 * 330.0, B.m_j_rd, 1e-3);
    EXPECT_NEAR(148.2e6, B.m_j_rd, 1.0);
    EXPECT_NEAR(430e3, B.n_j_t_rd, 1e-6);
    EXPECT_NEAR(800e3, B.n_j_c_rd, 1e-6);

    // A group of both rows at the column flange with F_t,fc,Rd = 380 kN
    // (6.2.7.2 (8)): row 2 gets 380 - 180 = 200 kN, and (7) no longer governs.
    B.comp.fc_gov_rows[0] = B.comp.fc_gov_rows[1] = 1;
    B.comp.F_t_fc_gov = 380e3;
    Run();
    EXPECT_NEAR(200e3, B.resist.F_tr_Rd[1], 1e-6);
    EXPECT_NEAR(200e3, B.resist.F_tr_Rd_star[1], 1e-6);
}

TEST_F(Bolt_Rows_Test, RowAboveItsBoltLimitGivesALinearDistributionBelow)
{
    // Rows at 420, 330, 230 mm with F_t,ep = 275, 250, 240 kN. Row 1 lies
    // above 1.9 F_t,Rd = 268.13 kN and is limited to it; (9): the rows below
    // take at most F_t1 h_r/h_1: 268.13·330/420 = 210.67 kN and
    // 268.13·230/420 = 146.83 kN.
    Rows({420.0, 330.0, 230.0});
    Mark_Done({5, 10});
    B.comp.F_t_ep_row[0] = 275e3;
    B.comp.F_t_ep_row[1] = 250e3;
    B.comp.F_t_ep_row[2] = 240e3;
    testutil::Doc_Capture doc;
    Run(doc.stream(), 2);
    EXPECT_NEAR(LIM, B.resist.F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(LIM * 330.0 / 420.0, B.resist.F_tr_Rd[1], 1e-6);
    EXPECT_NEAR(LIM * 230.0 / 420.0, B.resist.F_tr_Rd[2], 1e-6);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "Kontrolle nach EC 3-1-8, 6.2.7.2(9)")) << text;
    EXPECT_TRUE(testutil::Contains(text, "Kontrolle der Tragfähigkeiten (Wiederholung)")) << text;

    // A row below that is weaker than the line keeps its own value.
    B.comp.F_t_ep_row[2] = 100e3;
    Run();
    EXPECT_NEAR(100e3, B.resist.F_tr_Rd[2], 1e-6);

    // Without the bolt limit the rows keep their values and (9) does not apply.
    B.comp.F_t_ep_row[2] = 240e3;
    G.limit_bolt_resistance = 1;
    Run();
    EXPECT_NEAR(275e3, B.resist.F_tr_Rd[0], 1e-6);
    EXPECT_NEAR(250e3, B.resist.F_tr_Rd[1], 1e-6);
    EXPECT_NEAR(240e3, B.resist.F_tr_Rd[2], 1e-6);
}

TEST_F(Bolt_Rows_Test, NoTensionResistanceFormsOnlyTheFlanges)
{
    // No tension component and no bolt value: the rows carry nothing; the
    // flanges take min(V_wp,Rd/beta_j = 349.2/1, F_c,wc,Rd 400) kN.
    Rows({420.0, 330.0});
    Mark_Done({1, 2});
    B.comp.F_t_Rd_row = 0.0;
    B.comp.beta_j = 1.0;
    B.resist.V_wp_Rd = 349.2e3;
    B.resist.F_c_wc_Rd_bottom = B.resist.F_c_wc_Rd_top = 400e3;
    const Joint_Row_Stage_Rec rows = Run();
    EXPECT_FALSE(rows.has_tension);
    EXPECT_EQ(0.0, B.resist.F_tr_Rd[0]);
    EXPECT_NEAR(349.2e3, B.resist.F_c_Rd_bottom, 1e-6);
    EXPECT_NEAR(349.2e3, B.resist.F_c_Rd_top, 1e-6);
}

TEST_F(Bolt_Rows_Test, CompressionConnectionWritesNoRowCopy)
{
    Rows({420.0});
    Mark_Done({5});
    B.comp.F_t_ep_row[0] = 150e3;
    B.load_kind = 1;
    B.resist.F_tr_Rd_star[0] = -7.0;
    Run();
    EXPECT_EQ(-7.0, B.resist.F_tr_Rd_star[0]);
    EXPECT_NEAR(150e3, B.resist.F_tr_Rd[0], 1e-6);
}

} // namespace
