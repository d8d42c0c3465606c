// Design resistances of the basic components of a joint side: the bolt-row
// cap, the row-group limit of EN 1993-1-8, 6.2.7.2(8), and the bolt
// components in tension, shear and bearing, against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/verify/nchw_gruppe.h"

namespace {

// M20 8.8: F_t,Rd = 0.9·f_ub·A_s/gamma_M2 = 0.9·800·245/1.25 = 141.12 kN per
// bolt; F_v,Rd = 0.6·800·245/1.25 = 94.08 kN per bolt and shear plane.
constexpr double FT = 141.12e3, FV = 94.08e3;

// Two tension rows at h_1 = 250 and h_2 = 150 mm below the lever arm of a
// welded side: the flange centres of the I 300 x 200 x 15 give
// z = 300 - 15/2 - 15/2 = 285 mm.
class Group_Resistance : public side_test::Side_Test {
protected:
    void SetUp() override
    {
        Side_Test::SetUp();
        Side().conn_type = JOINT_CONN_WELDED;
        Side().bolts_per_row = 4;
        Block().row_count = 2;
        Block().row_lever_arm[0] = 250.0;
        Block().row_lever_arm[1] = 150.0;
        Block().comp.F_t_Rd_row = 4 * FT; // 564.48 kN: no cap on the rows below
    }
    double R(int component, int part = 0, FILE *out = nullptr, int list = 0)
    {
        return Joint_Calc_Group_Resistance(component, part, &joint.geom, 0, &Block(), out, list);
    }
    static constexpr double z = 285.0;
};

// Two rows of 150 kN in one group with G = 200 kN: the first keeps 150 kN,
// the second only 50 kN; F_Rd = (150·250 + 50·150)/285 = 157.895 kN.
TEST_F(Group_Resistance, RowGroupLimitsTheLaterRowsTopDown)
{
    Block().comp.F_t_ep_row[0] = Block().comp.F_t_ep_row[1] = 150e3;
    Block().comp.ep_gov_rows[0] = Block().comp.ep_gov_rows[1] = 1;
    Block().comp.F_t_ep_gov = 200e3;
    testutil::Doc_Capture doc;
    EXPECT_NEAR((150e3 * 250 + 50e3 * 150) / z, R(5, 0, doc.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\Rd╬r = min(▓F╬\\t,ep,Rd,i╬r, F╬\\t,ep,Rd╬r) = 157.9 kN"))
        << doc.text();
}

// The plain sum (150·250 + 150·150)/285 = 210.526 kN, with no "min(", when the
// group value is 0 or only one row carries the group flag.
TEST_F(Group_Resistance, NoGroupValueOrASingleFlaggedRowGivesThePlainSum)
{
    Block().comp.F_t_ep_row[0] = Block().comp.F_t_ep_row[1] = 150e3;
    const double plain = (150e3 * 250 + 150e3 * 150) / z;
    struct Case {
        int flag0, flag1;
        double group;
    } cases[] = {{1, 1, 0.0}, {1, 1, 0.0005}, {1, 0, 200e3}, {0, 0, 200e3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        Block().comp.ep_gov_rows[0] = c.flag0;
        Block().comp.ep_gov_rows[1] = c.flag1;
        Block().comp.F_t_ep_gov = c.group;
        testutil::Doc_Capture doc;
        EXPECT_NEAR(plain, R(5, 0, doc.stream()), 1e-6);
        EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\Rd╬r = ▓F╬\\t,ep,Rd,i╬r = 210.5 kN")) << doc.text();
    }
}

// Each row is capped by the tension resistance of its bolts: with two bolts
// per row 0.95·2·141.12 = 268.128 kN, with four the full 4·141.12 kN.
TEST_F(Group_Resistance, BoltRowCapsTheRowResistance)
{
    Block().comp.F_t_ep_row[0] = Block().comp.F_t_ep_row[1] = 300e3;
    Side().bolts_per_row = 2;
    Block().comp.F_t_Rd_row = 2 * FT;
    EXPECT_NEAR(0.95 * 2 * FT * (250 + 150) / z, R(5), 1e-6); // 376.32 kN
    Block().comp.F_t_ep_row[0] = Block().comp.F_t_ep_row[1] = 600e3;
    Side().bolts_per_row = 4;
    Block().comp.F_t_Rd_row = 4 * FT;
    EXPECT_NEAR(4 * FT * (250 + 150) / z, R(5), 1e-6); // 792.25 kN
    // No bolt resistance: no cap.
    Block().comp.F_t_Rd_row = 0.0;
    EXPECT_NEAR(600e3 * 400 / z, R(5), 1e-6);
}

// Only the rows of the tension zone count when the joint asks for it.
TEST_F(Group_Resistance, TensionZoneRowsOnly)
{
    Block().comp.F_t_ep_row[0] = Block().comp.F_t_ep_row[1] = 150e3;
    Block().tension_row_count = 1;
    joint.geom.tension_zone_rows_only = 1;
    EXPECT_NEAR(150e3 * 250 / z, R(5), 1e-6);
    Block().tension_row_count = 0;
    EXPECT_EQ(0.0, R(5));
}

// Beam web in tension: a row with an end-plate T-stub but no web resistance
// is limited by its bolts only (0.95·2·141.12 = 268.128 kN); in a group only
// the rows outside the group take that value.
TEST_F(Group_Resistance, BeamWebRowWithoutResistanceTakesTheBoltCap)
{
    Side().bolts_per_row = 2;
    Block().comp.F_t_Rd_row = 2 * FT;
    const double cap = 0.95 * 2 * FT;
    Block().comp.F_t_wb_row[0] = 200e3;
    Block().comp.F_t_wb_row[1] = 0.0;
    Block().comp.l_eff_ep_row[1] = 120.0;
    EXPECT_NEAR((200e3 * 250 + cap * 150) / z, R(8), 1e-6);
    // Without a T-stub the row has no resistance.
    Block().comp.l_eff_ep_row[1] = 0.0;
    EXPECT_NEAR(200e3 * 250 / z, R(8), 1e-6);
    // Three rows, the first two in a group of 250 kN, the third outside it
    // with a T-stub: 200 + 50 kN in the group, the cap for the third.
    Block().row_count = 3;
    Block().row_lever_arm[2] = 50.0;
    Block().comp.F_t_wb_row[1] = 200e3;
    Block().comp.F_t_wb_row[2] = 0.0;
    Block().comp.l_eff_ep_row[2] = 100.0;
    Block().comp.ep_gov_rows[0] = Block().comp.ep_gov_rows[1] = 1;
    Block().comp.F_t_wb_single_group = 250e3;
    EXPECT_NEAR((200e3 * 250 + 50e3 * 150 + cap * 50) / z, R(8), 1e-6);
}

// The listing of a group of the end plate: each row with its cap, the group
// reduction and the total over z.
TEST_F(Group_Resistance, EndPlateGroupListsItsRows)
{
    Block().comp.F_t_ep_row[0] = Block().comp.F_t_ep_row[1] = 150e3;
    Block().comp.ep_gov_rows[0] = Block().comp.ep_gov_rows[1] = 1;
    Block().comp.F_t_ep_gov = 200e3;
    testutil::Doc_Capture doc;
    R(5, 0, doc.stream(), 1);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Gruppentragfähigkeit nach EC 3-1-8, 6.2.7.2(8):")) << t;
    EXPECT_TRUE(
        testutil::Contains(t, "F╬\\Rd,1╬r = min(150.00,564.48) = 150.00 kN  ê  Gruppe, h╬\\i╬r = 250.0 mm"))
        << t;
    EXPECT_TRUE(testutil::Contains(t,
                                   "F╬\\Rd,2╬r = min(150.00,564.48) = 150.00 kN  ê  Gruppe  (▓F╬\\Rd,i╬r = "
                                   "200.0 kN): F╬\\Rd,2╬r = 50.00 kN, h╬\\i╬r = 150.0 mm"))
        << t;
    // Σ R_i·h_i = 150·250 + 50·150 = 45000 kN·mm.
    EXPECT_TRUE(testutil::Contains(t, "Gesamt: ▓(F╬\\Rd,i╬r╬/.╬rh╬\\i╬r)/z = 45000.00/285.0 = 157.89 kN"))
        << t;
}

// Bolts in tension: each bolt of the tension zone that works in tension
// brings k·F_t,Rd of its row / m: 4 bolts · 0.95 · 282.24/2 = 536.256 kN.
TEST_F(Group_Resistance, BoltsInTensionShareTheRowResistance)
{
    Side().bolts_per_row = 2;
    Block().comp.F_t_Rd_row = 2 * FT;
    Block().row_bolts_tension[0] = Block().row_bolts_tension[1] = 2;
    Block().row_bolts_tension[2] = 2; // outside the two rows: not counted
    testutil::Doc_Capture doc;
    EXPECT_NEAR(4 * 0.95 * FT, R(10, 0, doc.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\Rd╬r = ▓0.95╬/.╬rF╬\\t,Rd,i╬r = 536.3 kN")) << doc.text();
}

// Bolts in shear: the mean resistance of one of the n_v last rows. Four rows
// with two shear rows of two bolts: (2 + 2)·94.08/2 = 188.16 kN. With shear
// and tension in the bolts of an end plate only (1 - 1/1.4) of
// n_v·2·94.08/n_v: 53.76 kN.
TEST_F(Group_Resistance, BoltsInShearPerShearRow)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Side().bolts_per_row = 2;
    Side().rows = 4;
    Block().shear_row_count = 2;
    Block().row_bolts_shear[0] = Block().row_bolts_shear[1] = 2; // tension rows: not taken
    Block().row_bolts_shear[2] = Block().row_bolts_shear[3] = 2;
    Block().comp.F_v_Rd_row = 2 * FV;
    testutil::Doc_Capture doc;
    EXPECT_NEAR(2 * FV, R(11, 0, doc.stream()), 1e-6);
    EXPECT_TRUE(
        testutil::Contains(doc.text(), "F╬\\Rd╬r = ▓F╬\\v,Rd╬r/2 = 188.2 kN (ohne Abscheren mit Zug)"))
        << doc.text();

    joint.geom.shear_with_tension = 1;
    Side().model_bolts_per_row = 2;
    testutil::Doc_Capture doc2;
    EXPECT_NEAR((1 - 1 / 1.4) * 2 * FV, R(11, 0, doc2.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc2.text(), "F╬\\Rd╬r = (1-1/1.4)╬/.╬r▓F╬\\v,Rd╬r/2 = 53.8 kN"))
        << doc2.text();
    EXPECT_FALSE(testutil::Contains(doc2.text(), "ohne Abscheren")) << doc2.text();
    // Flange cleats keep the full shear resistance.
    Side().conn_type = JOINT_CONN_CLEATS;
    EXPECT_NEAR(2 * FV, R(11), 1e-6);
    Block().shear_row_count = 0;
    EXPECT_EQ(0.0, R(11));
}

// Bolts in bearing: the mean of the shear rows for an end plate, the end
// plate's shear resistance in part 1, the flange-cleat bolts where the side
// has cleat rows.
TEST_F(Group_Resistance, BoltsInBearingByForcePath)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Side().rows = 3;
    Block().shear_row_count = 2;
    Block().comp.F_b_Rd_row[0] = 500e3; // a tension row
    Block().comp.F_b_Rd_row[1] = 160e3;
    Block().comp.F_b_Rd_row[2] = 140e3;
    Block().v_ep_rd = 320e3;
    Block().comp.F_b_Rd_cleat_beam = 210e3;
    Block().comp.F_b_Rd_cleat_col = 230e3;
    EXPECT_NEAR(150e3, R(12, 0), 1e-6);
    EXPECT_NEAR(320e3, R(12, 1), 1e-6);
    EXPECT_EQ(0.0, R(12, 2));
    Side().cleat_rows = 1;
    testutil::Doc_Capture doc;
    EXPECT_NEAR(210e3, R(12, 1, doc.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "V╬\\ep,Rd╬r = 320.0 kN") &&
                testutil::Contains(doc.text(), "F╬\\Rd╬r = ▓F╬\\b,Rd╬r = 210.0 kN"))
        << doc.text();
    EXPECT_NEAR(210e3, R(12, 2), 1e-6);
    Side().conn_type = JOINT_CONN_CLEATS;
    EXPECT_NEAR(230e3, R(12, 0), 1e-6);
    EXPECT_NEAR(210e3, R(12, 1), 1e-6);
}

// Single stored values by component and part (the web weld of component 19
// and the plate in compression of component 9 have none), the cap of the flange cleat,
// and the components and parts that have no resistance.
TEST_F(Group_Resistance, SingleValuesAndComponentsWithoutResistance)
{
    Joint_Result_Side_Rec &b = Block();
    b.resist.V_wp_Rd = 1e3;
    b.resist.F_c_wc_Rd_bottom = 2e3;
    b.comp.F_t_wc_single_group = 3e3;
    b.comp.F_t_fc_gov = 4e3;
    b.resist.F_c_fb_Rd_bottom = 7e3;
    b.v_pl_rd_half = 7.5e3;
    b.resist.F_t_Rd_plate = 9e3;
    b.resist.F_c_e_Rd = 15e3;
    b.resist.F_w_Rd_top = 19.1e3;
    b.resist.F_w_Rd_bottom = 19.2e3;
    b.resist.F_c_v_Rd_bottom = 20e3;
    // The compression flange of the model is its bottom flange: the values
    // of the top flange do not enter.
    b.resist.F_c_wc_Rd_top = 99e3;
    b.resist.F_c_fb_Rd_top = 98e3;
    b.resist.F_c_v_Rd_top = 97e3;
    struct Case {
        int component, part;
        double value;
        const char *text;
    } cases[] = {
        {1, 0, 1e3, "F╬\\Rd╬r = V╬\\wp,Rd╬r = 1.0 kN"},
        {2, 0, 2e3, "F╬\\Rd╬r = F╬\\c,w,Rd╬r = 2.0 kN"},
        {3, 0, 3e3, "F╬\\Rd╬r = F╬\\t,wc,Rd╬r = 3.0 kN"},
        {4, 0, 4e3, "F╬\\Rd╬r = F╬\\fc,Rd╬r = 4.0 kN"},
        {7, 0, 7e3, "F╬\\Rd╬r = F╬\\c,f,Rd╬r = 7.0 kN"},
        {7, 1, 7.5e3, "F╬\\Rd╬r = V╬\\pl,Rd╬r/2 = 7.5 kN"},
        {9, 0, 9e3, "F╬\\Rd╬r = F╬\\t,b,Rd╬r = 9.0 kN"},
        {9, 1, 0.0, nullptr},
        {15, 0, 15e3, "F╬\\Rd╬r = F╬\\c,e,Rd╬r = 15.0 kN"},
        {19, 0, 0.0, nullptr},
        {19, 1, 19.1e3, "F╬\\w,Rd╬r = 19.1 kN"},
        {19, 2, 19.2e3, "F╬\\w,Rd╬r = 19.2 kN"},
        {20, 0, 20e3, "F╬\\Rd╬r = F╬\\c,v,Rd╬r = 20.0 kN"},
        {9, 2, 0.0, nullptr},
        {1, 1, 0.0, nullptr},
        {20, 1, 0.0, nullptr},
        {7, 2, 0.0, nullptr},
        {0, 0, 0.0, nullptr},
        {13, 0, 0.0, nullptr},
        {14, 0, 0.0, nullptr},
        {16, 0, 0.0, nullptr},
        {17, 0, 0.0, nullptr},
        {18, 0, 0.0, nullptr},
        {21, 0, 0.0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.component << "/" << c.part);
        testutil::Doc_Capture doc;
        EXPECT_DOUBLE_EQ(c.value, R(c.component, c.part, doc.stream()));
        EXPECT_DOUBLE_EQ(c.value, R(c.component, c.part)); // the same without a stream
        if (c.text)
            EXPECT_TRUE(testutil::Contains(doc.text(), c.text)) << doc.text();
        else
            EXPECT_TRUE(doc.text().empty()) << doc.text();
    }
    // The flange cleat in bending is capped by 0.95 F_t,Rd of a row of two.
    Side().bolts_per_row = 2;
    b.comp.F_t_Rd_row = 2 * FT;
    b.resist.F_t_Rd_cleat = 300e3;
    testutil::Doc_Capture doc;
    EXPECT_NEAR(0.95 * 2 * FT, R(6, 0, doc.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\t,fa,Rd╬r = 268.1 kN (¾ 0.95╬/.╬rF╬\\t,Rd╬r)"))
        << doc.text();
    b.resist.F_t_Rd_cleat = 200e3;
    EXPECT_DOUBLE_EQ(200e3, R(6));
    // A cover-plate splice has no column tension component.
    Side().conn_type = JOINT_CONN_COVER_PLATES;
    EXPECT_EQ(0.0, R(3));
}

// Components 3 and 4 of an end plate take the rows with the column's group
// flags (those of component 4's governing group), over the lever arm of the
// end plate (load kind 1: the beam's, 285 mm): (150·250 + 50·150)/285.
TEST_F(Group_Resistance, EndPlateColumnRowsUseTheColumnGroups)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Block().load_kind = 1;
    Joint_Comp_Side_Rec &c = Block().comp;
    c.F_t_fc_row[0] = c.F_t_fc_row[1] = 150e3;
    c.F_t_wc_row[0] = c.F_t_wc_row[1] = 150e3;
    c.fc_gov_rows[0] = c.fc_gov_rows[1] = 1;
    c.F_t_fc_gov = 200e3;
    c.F_t_wc_single_group = 200e3;
    c.ep_gov_rows[0] = c.ep_gov_rows[1] = 0; // the end plate's groups do not count
    testutil::Doc_Capture doc;
    EXPECT_NEAR((150e3 * 250 + 50e3 * 150) / z, R(4, 0, doc.stream()), 1e-6);
    EXPECT_NEAR((150e3 * 250 + 50e3 * 150) / z, R(3), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "F╬\\Rd╬r = min(▓F╬\\t,fc,Rd,i╬r, F╬\\t,fc,Rd╬r) = 157.9 kN"))
        << doc.text();
    // Flange cleats take their one row.
    Side().conn_type = JOINT_CONN_CLEATS;
    EXPECT_DOUBLE_EQ(150e3, R(4));
}

} // namespace
