// Shear resistances of a joint side: bolt rows in shear reduced for their
// tension (EN 1993-1-8 Table 3.4: F_v/F_v,Rd + F_t/(1.4 F_t,Rd) <= 1), and
// the end plate in shear with its web welds, worked by hand. Bolts M20 8.8:
// F_v,Rd = 0.6·800·245/1.25 = 94.08 kN, F_t,Rd = 0.9·800·245/1.25 = 141.12 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_joint_fixture.h"
#include "stahl_ec3/anschluss/resistance/momwid_schub.h"
#include "testutil.h"

namespace {

using joint_comp_test::Joint_Fixture;

class Joint_Shear_Test : public ::testing::Test, public Joint_Fixture {
protected:
    static constexpr double F_V_ROW = 2 * 0.6 * 800.0 * 245.0 / 1.25; // 188.16 kN
    static constexpr double F_T_ROW = 2 * 0.9 * 800.0 * 245.0 / 1.25; // 282.24 kN
    void SetUp() override
    {
        S.conn_type = JOINT_CONN_END_PLATE;
        S.bolts_per_row = 2;
        S.rows = 3;
        joint_comp_test::Set_S235_Plate(S.end_plate, 20.0, 0.0, 0.0);
        B.shear_row_count = 3;
        for (int r = 0; r < 3; r++) {
            B.row_bolts_shear[r] = B.row_bolts_tension[r] = 2;
            B.comp.F_b_Rd_row[r] = 250e3;
        }
        B.comp.F_v_Rd_row = F_V_ROW;
        B.comp.F_t_Rd_row = F_T_ROW;
        B.comp.done_flags = (1 << 9) | (1 << 10) | (1 << 11); // components 10, 11, 12
        G.geom_option_d = 0;                                  // no end-plate shear check
    }
    Joint_Shear_Stage_Rec Run(FILE *out = nullptr, int detail = 0)
    {
        return Joint_Calc_Shear_Resistances(joint.get(), 0, &B, out, detail, 1, false, false);
    }
};

TEST_F(Joint_Shear_Test, BoltRowsReducedForTheirTension)
{
    // F_tr,Rd = 180, 220, 0 kN: f_vt = 1 - 180/(1.4·282.24) = 0.5445,
    // 1 - 220/395.14 = 0.4432, 1: F_vr,Rd = 102.45, 83.40, 188.16 kN;
    // V_j,Rd = 374.0 kN.
    B.resist.F_tr_Rd[0] = 180e3;
    B.resist.F_tr_Rd[1] = 220e3;
    const Joint_Shear_Stage_Rec res = Run();
    EXPECT_FALSE(res.failed);
    const double f1 = 1 - 180e3 / (1.4 * F_T_ROW), f2 = 1 - 220e3 / (1.4 * F_T_ROW);
    EXPECT_NEAR(0.5445, f1, 1e-4);
    EXPECT_NEAR(f1 * F_V_ROW, B.f_vr_rd[0], 1e-6);
    EXPECT_NEAR(f2 * F_V_ROW, B.f_vr_rd[1], 1e-6);
    EXPECT_NEAR(F_V_ROW, B.f_vr_rd[2], 1e-6);
    EXPECT_NEAR(F_V_ROW, B.f_v_rd[0], 1e-6); // the copy before the reduction
    EXPECT_NEAR((f1 + f2 + 1) * F_V_ROW, B.v_j_rd, 1e-6);
    EXPECT_NEAR(374.0e3, B.v_j_rd, 50.0);

    // Bearing of 90 kN in row 3 governs that row; a tension connection uses F_tr,Rd*.
    B.comp.F_b_Rd_row[2] = 90e3;
    B.load_kind = 2;
    B.resist.F_tr_Rd_star[0] = 0.0;
    Run();
    EXPECT_NEAR(F_V_ROW, B.f_vr_rd[0], 1e-6);
    EXPECT_NEAR(90e3, B.f_vr_rd[2], 1e-6);

    // A row whose tension uses the whole 1.4 F_t,Rd keeps no shear.
    B.load_kind = 0;
    B.resist.F_tr_Rd[0] = 1.5 * F_T_ROW;
    Run();
    EXPECT_EQ(0.0, B.f_vr_rd[0]);
}

TEST_F(Joint_Shear_Test, EndPlateInShearLimitedByItsWebWelds)
{
    // tau_Rd = 235/√3 = 135.68 N/mm², l_eff = d_w = 400 - 2·13.5 - 2·√2·6 =
    // 356.03 mm: V_ep,Rd = 135.68·20·356.03 = 966.1 kN; two fillet welds
    // a = 4: F_w,Rd = 2·4·356.03·360/(√3·0.8·1.25) = 592.0 kN governs.
    G.geom_option_d = 1;
    B.comp.done_flags = 0;
    model->weld_web.a = 4.0;
    const double l_eff = 373.0 - 2 * std::sqrt(2.0) * 6.0;
    ASSERT_NEAR(l_eff, S.joint_section.d_w, 1e-6);
    const double F_w = 2 * 4.0 * l_eff * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);
    EXPECT_NEAR(592.0e3, F_w, 100.0);
    testutil::Doc_Capture doc;
    const Joint_Shear_Stage_Rec res = Run(doc.stream(), 1);
    EXPECT_NEAR(F_w, B.v_ep_rd, 1.0);
    EXPECT_EQ(1, res.reported);
    EXPECT_TRUE(testutil::Contains(doc.text(), "Schubtragfähigkeit des Stirnblechs")) << doc.text();
    // Welds of 8 mm hold more than the plate: V_ep,Rd = 966.1 kN.
    model->weld_web.a = 8.0;
    Run();
    EXPECT_NEAR(235.0 / std::sqrt(3.0) * 20.0 * l_eff, B.v_ep_rd, 1.0);
}

} // namespace
