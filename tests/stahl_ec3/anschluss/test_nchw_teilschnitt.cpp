// Joint resistance with partial internal forces: each basic component
// against the part of the internal forces that passes through it.
#include <gtest/gtest.h>

#include <cmath>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/verify/nchw_teilschnitt.h"

namespace {

// A welded beam-to-column side; the beam in the joint plane is the I 300 x
// 200 x 15 / 10, z = 300 - 15 = 285 mm between the flange centres.
class Partial_Forces : public side_test::Side_Test {
protected:
    void SetUp() override
    {
        Side_Test::SetUp();
        Side().conn_type = JOINT_CONN_WELDED;
        joint.geom.state = JOINT_BEAM_TO_COLUMN;
        Block().n_b_t = 400e3;
        Block().n_b_c = 400e3;
        Block().v_d = -100e3;
        Block().m_d = 114e6; // V_c,w,Ed = 114/0.285 = 400 kN
    }
    int Verify(FILE *out = nullptr, int level = 1)
    {
        return Joint_Verify_Partial_Forces(&joint, 0, &result, out, level);
    }
};

// Column web in shear 400/600, in compression 400/500, in tension 400/450 =
// 0.889 (governs), the beam web in shear |V_d| against V_pl,Rd/2: 100/300,
// and the tension flange weld 400/500.
TEST_F(Partial_Forces, EveryComponentAgainstItsOwnForce)
{
    Block().resist.V_wp_Rd = 600e3;
    Block().resist.F_c_wc_Rd_bottom = 500e3;
    Block().comp.F_t_wc_single_group = 450e3;
    Block().v_pl_rd_half = 300e3;
    Block().resist.F_w_Rd_top = 500e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    const std::string t = doc.text();
    EXPECT_NEAR(400.0 / 450.0, Block().u_partial_forces, 1e-6);
    EXPECT_NEAR(400.0 / 450.0, Block().u_side, 1e-6);
    EXPECT_NEAR(400.0 / 450.0, result.u_case, 1e-6);
    EXPECT_TRUE(testutil::Contains(t, "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen")) << t;
    EXPECT_TRUE(testutil::Contains(t, "Schubkraft im Stützensteg:")) << t;
    EXPECT_TRUE(testutil::Contains(
        t, "Gk 1╬r: ╬tF╬\\Rd╬r = V╬\\wp,Rd╬r = 600.0 kN,  F╬\\Ed╬r = |V╬\\c,w,Ed╬r| = 400.00 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "F╬\\Ed╬r = 400.0 kN  <  F╬\\Rd╬r = 600.0 kN  ê  U = 0.667  <  1"))
        << t;
    EXPECT_TRUE(testutil::Contains(
        t, "Gk 3╬r: ╬tF╬\\Rd╬r = F╬\\t,wc,Rd╬r = 450.0 kN,  F╬\\Ed╬r = N╬\\b,t╬r = 400.00 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(
        t, "Gk 7╬r: ╬tSteg:╬tF╬\\Rd╬r = V╬\\pl,Rd╬r/2 = 300.0 kN,  F╬\\Ed╬r = |V╬\\d╬r| = 100.00 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "Gk 19╬r: ╬tZugflansch:╬tF╬\\Rd╬r = F╬\\w,Rd╬r = 500.0 kN")) << t;
    EXPECT_TRUE(testutil::Contains(t, "Ausnutzung Teilschnittgrößen U╬\\Gk╬r = 0.889  <  1")) << t;
    // The column web comes first, the welds last (the listing order).
    EXPECT_LT(t.find("Gk 1╬r"), t.find("Gk 2╬r"));
    EXPECT_LT(t.find("Gk 3╬r"), t.find("Gk 19╬r"));

    // Without a stream the same values.
    Block().u_partial_forces = Block().u_side = result.u_case = 0.0;
    EXPECT_EQ(0, Verify());
    EXPECT_NEAR(400.0 / 450.0, result.u_case, 1e-6);
}

// 450.3/450 = 1.00067 is taken as exactly 1 and passes.
TEST_F(Partial_Forces, RatioJustAboveOneCountsAsOne)
{
    Block().comp.F_t_wc_single_group = 450e3;
    Block().n_b_t = 450.3e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_DOUBLE_EQ(1.0, Block().u_partial_forces);
    EXPECT_TRUE(testutil::Contains(doc.text(), "U = 1.000")) << doc.text();
    EXPECT_FALSE(testutil::Contains(doc.text(), "nicht ok")) << doc.text();
}

// A part without force is not checked: "kein Nachweis" and no ratio line.
TEST_F(Partial_Forces, PartWithoutForceIsNotChecked)
{
    Block().resist.F_c_wc_Rd_bottom = 500e3;
    Block().n_b_c = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_EQ(0.0, Block().u_partial_forces);
    EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\Ed╬r = N╬\\b,c╬r = 0.00 kN  ¾  0   ╬Hkein Nachweis\n"))
        << doc.text();
    EXPECT_FALSE(testutil::Contains(doc.text(), "Ausnutzung Teilschnittgrößen")) << doc.text();
}

// A side without any component resistance writes nothing and leaves its
// utilisations as they were.
TEST_F(Partial_Forces, SideWithoutResistancesIsLeftAlone)
{
    Block().u_side = 0.4;
    result.u_case = 0.5;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 2));
    EXPECT_TRUE(doc.text().empty()) << doc.text();
    EXPECT_EQ(0.0, Block().u_partial_forces);
    EXPECT_EQ(0.4, Block().u_side);
    EXPECT_EQ(0.5, result.u_case);
}

// End plate with V_d = 100 kN over two shear rows: each row takes 50 kN
// against (2 + 2)·94.08/2 = 188.16 kN (M20 8.8 in single shear).
TEST_F(Partial_Forces, EndPlateShearRowsShareTheShearForce)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Side().bolts_per_row = 2;
    Side().rows = 4;
    Block().shear_row_count = 2;
    Block().row_bolts_shear[2] = Block().row_bolts_shear[3] = 2;
    Block().comp.F_v_Rd_row = 2 * 94.08e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_NEAR(50.0 / 188.16, Block().u_partial_forces, 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\Ed╬r = |V╬\\d╬r|/2 = 50.00 kN")) << doc.text();
}

// End plate under pure tension N_d = -200 kN (load kind 1, z = 285 mm,
// z_u = 142.5 mm): the rows take N'_b,t = 200·142.5/285 = 100 kN. One row
// of two M20 8.8 at h = 250 mm with F_t,ep,Rd = 150 kN: F_Rd = 150·250/285
// = 131.58 kN, U = 0.760; the bolts 2·0.95·141.12 = 268.13 kN, U = 0.373.
TEST_F(Partial_Forces, EndPlateRowsTakeTheFlangeTensionForce)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Side().bolts_per_row = 2;
    Block().load_kind = 1;
    Block().n_d = -200e3;
    Block().m_d = 0.0;
    Block().v_d = 0.0;
    Block().row_count = 1;
    Block().row_lever_arm[0] = 250.0;
    Block().row_bolts_tension[0] = 2;
    Block().comp.F_t_ep_row[0] = 150e3;
    Block().comp.F_t_Rd_row = 2 * 141.12e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_NEAR(100e3 / (150e3 * 250 / 285.0), Block().u_partial_forces, 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Zugkraft in den Schraubenreihen: \n")) << t;
    EXPECT_TRUE(testutil::Contains(t, "F╬\\Ed╬r = N'╬\\b,t╬r = 100.00 kN")) << t;
    EXPECT_TRUE(testutil::Contains(t, "F╬\\Ed╬r = 100.0 kN  <  F╬\\Rd╬r = 131.6 kN  ê  U = 0.760")) << t;
    EXPECT_TRUE(testutil::Contains(t, "F╬\\Ed╬r = 100.0 kN  <  F╬\\Rd╬r = 268.1 kN  ê  U = 0.373")) << t;
}

// Flange cleats in bearing: the column leg takes |V_d| = 100 kN against
// 300 kN, the beam legs the flange forces per cleat row, 400/2 = 200 kN
// against 250 kN each.
TEST_F(Partial_Forces, FlangeCleatBearingByLeg)
{
    Side().conn_type = JOINT_CONN_CLEATS;
    Side().cleat_rows = 2;
    Block().comp.F_b_Rd_cleat_col = 300e3;
    Block().comp.F_b_Rd_cleat_beam = 250e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_NEAR(0.8, Block().u_partial_forces, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(
        testutil::Contains(t, "Gk 12╬r: ╬tStützenflansch:╬tF╬\\Rd╬r = ▓F╬\\b,Rd╬r = 300.0 kN,  F╬\\Ed╬r = "
                              "|V╬\\d╬r| = 100.00 kN\n ╬t╬t╬tF╬\\Ed╬r = 100.0 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "╬tTräger Zugflansch:╬tF╬\\Rd╬r = ▓F╬\\b,Rd╬r = 250.0 kN,  F╬\\Ed╬r = "
                                      "|N╬\\b,t╬r|/2 = 200.00 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(t,
                                   "╬tTräger Druckflansch:╬tF╬\\Rd╬r = ▓F╬\\b,Rd╬r = 250.0 kN,  F╬\\Ed╬r = "
                                   "|N╬\\b,c╬r|/2 = 200.00 kN"))
        << t;
}

} // namespace
