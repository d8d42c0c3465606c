// Stiffness of a moment-joint side: the coefficients k_i of EN 1993-1-8
// Table 6.11, the equivalent lever arm and stiffness of 6.3.3.1, the lever
// arm by connection type and the rotational stiffness of 6.3.1, each against
// the formula worked out by hand for the fixture joint (IPE 300 on HEB 300).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint_fixture.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "testutil.h"

namespace {

constexpr double INF = JOINT_STIFF_INFINITE;

class Stiffness : public ::testing::Test {
protected:
    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(j);
        B = Joint_Result_Side_Rec{};
        B.comp.done_flags = 0xFFFFF;
        B.comp.beta_j = 1.0;
        B.edge_top = 50.0;     // e_o
        B.plate_ext_a = 100.0; // h_po
        B.row_pitch[0] = 100.0;
        B.row_bolts_tension[0] = B.row_bolts_tension[1] = 2;
        for (int r = 0; r < 2; r++) B.comp.row_state[r] = 2;
    }
    void TearDown() override { Joint_Free(&j); }
    double K(int comp, int row = 0, FILE *f = nullptr, int level = 0)
    {
        return Joint_Calc_Stiffness_Coefficient(&j.geom, 0, row, comp, &B, f, level);
    }
    Joint_Rec j{};
    Joint_Result_Side_Rec B{};
};

// HEB 300: A_vc = A - 2 b t_f + (t_w + 2r) t_f = 4742.78 mm², d_c = 300 - 2·19 - 2·27 = 208 mm.
constexpr double A_VC = 14907.778956 - 2 * 300 * 19 + (11 + 2 * 27) * 19;
constexpr double D_C = 208.0;

TEST_F(Stiffness, CoefficientsOfTable611)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    B.comp.b_eff_c_wc = 200.0;
    B.comp.b_eff_t_wc = 180.0;
    B.comp.l_eff_fc_row[0] = 150.0, B.comp.m_fc_row[0] = 30.0;
    B.comp.l_eff_ep_row[0] = 140.0, B.comp.m_ep_row[0] = 35.0;
    B.comp.n_b = 2;
    B.comp.a_eff_layer = 10000.0;
    s.layer.t = 10.0;
    s.side_value_b = 5000.0; // E_e
    // Welded side: z = h_b - t_f = 289.3 mm.
    EXPECT_NEAR(0.38 * A_VC / (1.0 * 289.3), K(1), 1e-6);
    EXPECT_NEAR(0.7 * 200.0 * 11.0 / D_C, K(2), 1e-9);
    EXPECT_NEAR(0.7 * 180.0 * 11.0 / D_C, K(3), 1e-9);
    EXPECT_NEAR(0.9 * 150.0 * std::pow(19.0, 3) / std::pow(30.0, 3), K(4), 1e-9);
    EXPECT_NEAR(0.9 * 140.0 * std::pow(20.0, 3) / std::pow(35.0, 3), K(5), 1e-9);
    s.conn_type = JOINT_CONN_END_PLATE;
    // L_b = t_fc + t_p + t_washer + (k + m)/2 = 19 + 20 + 3 + (12.5 + 19)/2 = 57.75 mm.
    EXPECT_NEAR(1.6 * 245.0 / 57.75, K(10), 1e-9);
    // k_11 = 16 n_b d² f_ub / (E d_M16).
    EXPECT_NEAR(16.0 * 2 * 400.0 * 800.0 / (210000.0 * 16.0), K(11), 1e-9);
    // Row 1 of 2: e_b = 50, p_b = 100: k_b = min(50/80 + 0.5, 100/80 + 0.375, 1.25) = 1.125,
    // k_t = min(1.5·20/16, 2.5) = 1.875.
    s.rows = 2;
    EXPECT_NEAR(24.0 * 2 * 1.125 * 1.875 * 20.0 * 360.0 / 210000.0, K(12), 1e-9);
    EXPECT_NEAR(10000.0 * 5000.0 / (10.0 * 210000.0), K(15), 1e-9);
    for (int comp : {7, 8, 9, 19, 20, 13, 99}) EXPECT_EQ(INF, K(comp)) << comp;
}

TEST_F(Stiffness, MissingAndDegenerateValuesGiveTheMarkers)
{
    B.comp.l_eff_fc_row[0] = 150.0, B.comp.m_fc_row[0] = 30.0;
    // A component not computed drops out as infinitely stiff.
    B.comp.done_flags &= ~(1 << 3);
    EXPECT_EQ(INF, K(4));
    EXPECT_EQ(INF, K(41));
    B.comp.done_flags |= 1 << 3;
    // An inactive row has no stiffness.
    B.comp.row_state[0] = 0;
    EXPECT_EQ(0.0, K(4));
    B.comp.row_state[0] = 2;
    // A T-stub without lever m cannot be used.
    B.comp.l_eff_ep_row[0] = 140.0, B.comp.m_ep_row[0] = 0.0;
    EXPECT_EQ(0.0, K(5));
    // Equal moments on both sides: the web panel is irrelevant.
    B.comp.beta_j = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(INF, K(1, 0, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "(irrelevant, da M"));
    // A bolt without an elongation length is an error.
    j.geom.side[0].bolt.head_k = j.geom.side[0].bolt.nut_m = -100.0;
    EXPECT_EQ(-1.0, K(10, 0, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Fehler bei der Bestimmung des Steifigkeitskoeffizienten"));
}

TEST_F(Stiffness, EffectiveStiffenersMakeTheColumnWebRigidOnAWeldedSide)
{
    j.geom.side[0].conn_type = JOINT_CONN_WELDED;
    j.geom.col_stiffeners = 1;
    j.geom.col_stiffener_full = 1;
    testutil::Doc_Capture doc;
    EXPECT_EQ(INF, K(2, 0, doc.stream(), 1));
    EXPECT_EQ(INF, K(3, 0, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "(ausgesteift)"));
    // Stiffeners that only count as intermediate ones do not.
    j.geom.col_stiffener_full = 0;
    B.comp.b_eff_c_wc = 200.0;
    EXPECT_NEAR(0.7 * 200.0 * 11.0 / D_C, K(2), 1e-9);
}

TEST_F(Stiffness, WebPlatesRaiseTheTensionWebThickness)
{
    Joint_Geom_Rec &g = j.geom;
    g.col_web_plates = 1;
    g.col_web_plate.t = 10.0;
    B.comp.b_eff_t_wc_row[0] = 180.0;
    const double k_plain = 0.7 * 180.0 * 11.0 / D_C;
    struct Case {
        double a;
        int grade;
        double factor;
    } cases[] = {
        {10.0, 0, 1.5},                         // full penetration: t_wc (1 + 0.5 n)
        {10.0 / std::sqrt(2.0) + 0.01, 2, 1.4}, // fillet a >= t_s/sqrt(2), S355
        {10.0 / std::sqrt(2.0) + 0.01, 3, 1.3}, // S460
        {5.0, 2, 1.0},                          // too thin a weld: no increase
    };
    for (const Case &c : cases) {
        g.col_web_plate_a = c.a;
        g.col_web_plate.material.grade = c.grade;
        EXPECT_NEAR(c.factor * k_plain, K(3), 1e-9) << c.a << " " << c.grade;
    }
}

// Two identical tension rows at h = 400 and 300 mm: k_eff is the same for both,
// so z_eq = (400² + 300²) / (400 + 300) = 357.14 mm, and k_eq = k_eff · 700 / z_eq.
TEST_F(Stiffness, EquivalentLeverArmAndStiffnessOfTwoRows)
{
    B.row_count = 2;
    B.row_lever_arm[0] = 400.0, B.row_lever_arm[1] = 300.0;
    for (int r = 0; r < 2; r++) {
        B.comp.b_eff_t_wc_row[r] = 180.0;
        B.comp.l_eff_fc_row[r] = 150.0, B.comp.m_fc_row[r] = 30.0;
        B.comp.l_eff_ep_row[r] = 140.0, B.comp.m_ep_row[r] = 35.0;
    }
    const double k3 = 0.7 * 180.0 * 11.0 / D_C;
    const double k4 = 0.9 * 150.0 * std::pow(19.0, 3) / std::pow(30.0, 3);
    const double k5 = 0.9 * 140.0 * std::pow(20.0, 3) / std::pow(35.0, 3);
    const double k10 = 1.6 * 245.0 / 57.75;
    const double k_eff = 1.0 / (1 / k3 + 1 / k4 + 1 / k5 + 1 / k10);
    const double z_eq = (400.0 * 400.0 + 300.0 * 300.0) / 700.0;
    EXPECT_NEAR(z_eq, Joint_Calc_Equivalent_Lever_Arm(&j.geom, 0, &B, nullptr, 0), 1e-9);
    testutil::Doc_Capture doc;
    EXPECT_NEAR(k_eff * 700.0 / z_eq, Joint_Calc_Equivalent_Stiffness(&j.geom, 0, &B, doc.stream(), 2), 1e-9);
    EXPECT_TRUE(
        testutil::Contains(doc.text(), "äquivalenter Steifigkeitskoeffizient für 2 Zug-Schraubenreihen"));

    // A row whose T-stub has no lever cannot be determined: z_eq = -1, k_eq = 0.
    B.comp.m_ep_row[1] = 0.0;
    EXPECT_EQ(-1.0, Joint_Calc_Equivalent_Lever_Arm(&j.geom, 0, &B, nullptr, 0));
    EXPECT_EQ(0.0, Joint_Calc_Equivalent_Stiffness(&j.geom, 0, &B, nullptr, 0));
    // Rows whose components are all rigid (not computed) leave nothing to weigh.
    B.comp.done_flags = 0;
    EXPECT_EQ(-1.0, Joint_Calc_Equivalent_Lever_Arm(&j.geom, 0, &B, nullptr, 0));
    // A side without end plate has none.
    j.geom.side[0].conn_type = JOINT_CONN_WELDED;
    EXPECT_EQ(0.0, Joint_Calc_Equivalent_Lever_Arm(&j.geom, 0, &B, nullptr, 0));
}

TEST_F(Stiffness, LeverArmByConnectionType)
{
    Joint_Side_Rec &s = j.geom.side[0];
    double z_t = 0.0, e_c = 0.0;
    // Welded: z = h_b - t_fo/2 - t_fu/2, e_c = h_b - z_s - t_fu/2.
    s.conn_type = JOINT_CONN_WELDED;
    EXPECT_NEAR(289.3, Joint_Calc_Lever_Arm(&j.geom, 0, &B, &z_t, &e_c, nullptr, 0), 1e-9);
    EXPECT_NEAR(300.0 - 150.0 - 5.35, e_c, 1e-9);
    EXPECT_NEAR(289.3 - e_c, z_t, 1e-9);
    // End plate, one tension row: z = h_b + h_po - e_o - t_fu/2 = 300 + 100 - 50 - 5.35.
    s.conn_type = JOINT_CONN_END_PLATE;
    B.row_count = 1;
    EXPECT_NEAR(344.65, Joint_Calc_Lever_Arm(&j.geom, 0, &B, nullptr, nullptr, nullptr, 0), 1e-9);
    // Two rows with the extension: minus p_1-2/2.
    B.row_count = 2;
    EXPECT_NEAR(294.65, Joint_Calc_Lever_Arm(&j.geom, 0, &B, nullptr, nullptr, nullptr, 0), 1e-9);
    // Two rows without extension (h_po <= e_o): the approximation with one row.
    B.plate_ext_a = 40.0;
    joint_approx_lever_arm = 1;
    EXPECT_NEAR(300.0 + 40.0 - 50.0 - 5.35,
                Joint_Calc_Lever_Arm(&j.geom, 0, &B, nullptr, nullptr, nullptr, 0), 1e-9);
    joint_approx_lever_arm = 0;
    // A cover-plate splice side has none.
    s.conn_type = JOINT_CONN_COVER_PLATES;
    EXPECT_EQ(0.0, Joint_Calc_Lever_Arm(&j.geom, 0, &B, &z_t, &e_c, nullptr, 0));
    EXPECT_EQ(0.0, z_t);
    EXPECT_EQ(0.0, e_c);
}

// Flange cleat L 100 x 10 (r = 12 mm) of width b_a = 150 mm, bolts e = 40 mm from the leg's end, gap
// g = 2 mm <= 0.4 t_a: m = L - t_o - 0.8 r_a - e = 40.4 mm, k_6 = 0.9 (b_a/2) t_a³ / m³; the lever arm
// z = h_b + (L - e) + t_a/2 (EN 1993-1-8 Figure 6.15).
TEST_F(Stiffness, FlangeCleat)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.conn_type = JOINT_CONN_CLEATS;
    Xsect_Init(&s.section2);
    s.section2.type = XSECT_ANGLE;
    s.section2.h = s.section2.b_fo = 100.0;
    s.section2.t_w = s.section2.t_fo = 10.0;
    s.section2.r = 12.0;
    s.cleat_length = 150.0;
    s.cleat_gap = 2.0;
    B.edge_top = 40.0;
    const double m = 100.0 - 10.0 - 0.8 * 12.0 - 40.0;
    EXPECT_NEAR(0.9 * 75.0 * 1000.0 / std::pow(m, 3), K(6), 1e-9);
    // A wide gap: m = 0.5 t_a - t_o + L - e.
    s.cleat_gap = 10.0;
    EXPECT_NEAR(0.9 * 75.0 * 1000.0 / std::pow(5.0 - 10.0 + 100.0 - 40.0, 3), K(6), 1e-9);
    double e_c = 0.0;
    EXPECT_NEAR(300.0 + 60.0 + 5.0, Joint_Calc_Lever_Arm(&j.geom, 0, &B, nullptr, &e_c, nullptr, 0), 1e-9);
    EXPECT_NEAR(300.0 - 150.0 + 5.0, e_c, 1e-9);
    // A leg too short for the bolts is an error.
    B.edge_top = 120.0;
    EXPECT_EQ(-1.0, K(6));
}

// Outer part F of a four-bolt row of the end plate (the four-bolt model): below the extension
// f = 0.9 with the outer share s and m_2; in the extension row the plain k_5 formula.
TEST_F(Stiffness, OuterPartOfAFourBoltRow)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.bolts_per_row = 4;
    j.geom.four_bolt_method = 1;
    B.row_bolts_tension[0] = B.row_bolts_tension[1] = 4;
    for (int r = 0; r < 2; r++) {
        B.comp.l_eff_ep_row[r] = 200.0, B.comp.m_ep_row[r] = 35.0;
        B.comp.s_ep_row[r] = 0.4, B.comp.m2_ep_row[r] = 50.0;
    }
    const double t3 = std::pow(20.0, 3);
    // Inner part S: 0.9 (1 - s) l_eff t_p³ / m³.
    EXPECT_NEAR(0.9 * 0.6 * 200.0 * t3 / std::pow(35.0, 3), K(5, 1), 1e-9);
    EXPECT_NEAR(0.9 * 0.4 * 200.0 * t3 / std::pow(50.0, 3), K(51, 1), 1e-9);
    // Row 1 in the extension (h_po = 100 > e_o = 50): the formula of k_5.
    EXPECT_NEAR(K(5, 0), K(51, 0), 1e-12);
    // Without the extension f = 1/9.
    B.plate_ext_a = 40.0;
    EXPECT_NEAR(0.4 * 200.0 * t3 / std::pow(50.0, 3) / 9.0, K(51, 0), 1e-9);
    // Without the four-bolt model the outer part is the plain coefficient.
    j.geom.four_bolt_method = 0;
    EXPECT_NEAR(K(5, 1), K(51, 1), 1e-12);
}

// A beam splice with one two-bolt row: sum 1/k_i = 2/k_5 + 1/k_10 (two end plates in series),
// S_j,ini = E z² / sum with z = z_eq = h_r of the one row.
TEST_F(Stiffness, BeamSpliceRowOfTwoEndPlates)
{
    j.geom.state = JOINT_BEAM_SPLICE;
    B.row_count = 1;
    B.row_lever_arm[0] = 330.0;
    B.comp.l_eff_ep_row[0] = 140.0, B.comp.m_ep_row[0] = 35.0;
    B.m_j_rd = 150e6;
    B.m_d = 50e6;
    const double k5 = 0.9 * 140.0 * std::pow(20.0, 3) / std::pow(35.0, 3);
    // Splice grip: t_p + t_p = 40 mm, L_b = 40 + 3 + 15.75 = 58.75 mm.
    const double k10 = 1.6 * 245.0 / 58.75;
    EXPECT_NEAR(k10, K(10), 1e-9);
    EXPECT_NEAR(330.0, Joint_Calc_Equivalent_Lever_Arm(&j.geom, 0, &B, nullptr, 0), 1e-9);
    Joint_Result_Rec R{};
    R.sides[0] = B;
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Joint_Calc_Rotational_Stiffness(&j, 0, &R, 0.0, doc.stream(), 2));
    EXPECT_NEAR(210000.0 * 330.0 * 330.0 / (2 / k5 + 1 / k10), R.sides[0].s_j_ini, 1e-3);
    EXPECT_TRUE(testutil::Contains(doc.text(), "1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r"));
}

class Rotational_Stiffness : public Stiffness {
protected:
    void SetUp() override
    {
        Stiffness::SetUp();
        j.geom.side[0].conn_type = JOINT_CONN_WELDED;
        B.comp.b_eff_c_wc = 200.0;
        B.comp.b_eff_t_wc = 180.0;
        B.m_j_rd = 150e6;
        R = Joint_Result_Rec{};
    }
    int Run(FILE *f = nullptr, int level = 0)
    {
        R.sides[0] = B;
        return Joint_Calc_Rotational_Stiffness(&j, 0, &R, 0.0, f, level);
    }
    Joint_Result_Rec R{};
    // Welded side: z = 289.3 mm, sum 1/k = 1/k1 + 1/k2 + 1/k3.
    const double k1 = 0.38 * A_VC / 289.3, k2 = 0.7 * 200.0 * 11.0 / D_C, k3 = 0.7 * 180.0 * 11.0 / D_C;
    const double S_ini = 210000.0 * 289.3 * 289.3 / (1 / k1 + 1 / k2 + 1 / k3);
};

TEST_F(Rotational_Stiffness, InitialStiffnessAndTheRatioAboveTwoThirds)
{
    // M_j,Ed = 120 kNm > 2/3 · 150: mu = (1.5 · 120 / 150)^2.7.
    B.m_d = 120e6;
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(doc.stream(), 2));
    const double mu = std::pow(1.2, 2.7);
    EXPECT_NEAR(S_ini, R.sides[0].s_j_ini, 1e-6 * S_ini);
    EXPECT_NEAR(S_ini / mu, R.sides[0].s_j, 1e-6 * S_ini);
    EXPECT_NEAR(120e6 / (S_ini / mu), R.sides[0].phi_j, 1e-12);
    EXPECT_TRUE(testutil::Contains(doc.text(), "Anfangsrotationssteifigkeit"));
    // At 2/3 M_j,Rd the joint is still in its initial range: mu = 1.
    B.m_d = 100e6;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(S_ini, R.sides[0].s_j, 1e-6 * S_ini);
}

// End plate with two tension rows at the column: sum 1/k_i = 1/k_1 + 1/k_2 + 1/k_eq with k_eq of the two
// rows (EN 1993-1-8 6.3.3.1), z = z_eq for S_j,ini; k_1 takes the lever arm of two rows with the
// extension, z = h_b + h_po - e_o - t_fu/2 - p/2 = 294.65 mm.
TEST_F(Rotational_Stiffness, EndPlateWithTwoTensionRows)
{
    j.geom.side[0].conn_type = JOINT_CONN_END_PLATE;
    B.row_count = 2;
    const double h[2] = {334.65, 244.65};
    for (int r = 0; r < 2; r++) {
        B.row_lever_arm[r] = h[r];
        B.comp.b_eff_t_wc_row[r] = 180.0;
        B.comp.l_eff_fc_row[r] = 150.0, B.comp.m_fc_row[r] = 30.0;
        B.comp.l_eff_ep_row[r] = 140.0, B.comp.m_ep_row[r] = 35.0;
    }
    B.m_d = 120e6;
    const double k1_ep = 0.38 * A_VC / 294.65;
    const double k3r = 0.7 * 180.0 * 11.0 / D_C;
    const double k4r = 0.9 * 150.0 * std::pow(19.0, 3) / std::pow(30.0, 3);
    const double k5r = 0.9 * 140.0 * std::pow(20.0, 3) / std::pow(35.0, 3);
    const double k10 = 1.6 * 245.0 / 57.75;
    const double k_eff = 1.0 / (1 / k3r + 1 / k4r + 1 / k5r + 1 / k10);
    const double z_eq = (h[0] * h[0] + h[1] * h[1]) / (h[0] + h[1]);
    const double k_eq = k_eff * (h[0] + h[1]) / z_eq;
    const double S = 210000.0 * z_eq * z_eq / (1 / k1_ep + 1 / k2 + 1 / k_eq);
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(doc.stream(), 2));
    EXPECT_NEAR(S, R.sides[0].s_j_ini, 1e-6 * S);
    EXPECT_NEAR(S / std::pow(1.2, 2.7), R.sides[0].s_j, 1e-6 * S);
    EXPECT_TRUE(testutil::Contains(doc.text(), "1/k╬\\eq╬r"));
    // A row that cannot be determined makes the sum unusable: an error, nothing stored.
    B.comp.m_ep_row[1] = 0.0;
    B.s_j = 7.0;
    EXPECT_EQ(1, Run());
    EXPECT_EQ(7.0, R.sides[0].s_j);
}

TEST_F(Rotational_Stiffness, EqualMomentsDropTheWebPanel)
{
    B.m_d = B.m_d2 = 50e6;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(210000.0 * 289.3 * 289.3 / (1 / k2 + 1 / k3), R.sides[0].s_j_ini, 1e-3);
}

TEST_F(Rotational_Stiffness, WithoutMomentTheStiffnessIsTheInitialOne)
{
    // The other side's moment keeps the web panel in the sum.
    B.m_d = 0.0;
    B.m_d2 = 30e6;
    ASSERT_EQ(0, Run());
    EXPECT_NEAR(S_ini, R.sides[0].s_j_ini, 1e-6 * S_ini);
    EXPECT_NEAR(S_ini, R.sides[0].s_j, 1e-6 * S_ini);
    EXPECT_EQ(0.0, R.sides[0].phi_j);
}

TEST_F(Rotational_Stiffness, NotDeterminedForAxialJointsAndFailedCoefficients)
{
    B.m_d = 120e6;
    B.load_kind = 2;
    B.s_j = B.s_j_ini = 7.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Run(doc.stream(), 1));
    EXPECT_EQ(7.0, R.sides[0].s_j);
    EXPECT_TRUE(testutil::Contains(doc.text(), "nur für biegebeanspruchte Verbindungen"));
    // A coefficient of 0 (no effective width) is an error; nothing is stored.
    B.load_kind = 0;
    B.comp.b_eff_c_wc = 0.0;
    EXPECT_EQ(1, Run(doc.stream(), 1));
    EXPECT_EQ(7.0, R.sides[0].s_j);
    EXPECT_TRUE(testutil::Contains(doc.text(), "der Steifigkeitskoeffizienten"));
}

TEST_F(Rotational_Stiffness, CoverPlateSpliceIsRigid)
{
    j.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
    ASSERT_EQ(0, Run());
    EXPECT_EQ(INF, R.sides[0].s_j_ini);
    EXPECT_EQ(INF, R.sides[0].s_j);
}

TEST_F(Rotational_Stiffness, AxialForceCheckOnlyReports)
{
    // N_b,Ed = 0.06 N_pl,Rd: "ggf. ungenau", the stiffness unchanged.
    B.m_d = 120e6;
    const double N_pl = j.geom.side[0].section.A * 235.0;
    B.n_d = 0.06 * N_pl;
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Rotationssteifigkeit ggf. ungenau"));
    EXPECT_NEAR(S_ini, R.sides[0].s_j_ini, 1e-6 * S_ini);
    // The sign is the one of the decision: up to 0.001 N above 5 % the force
    // counts as 5 % and reads equal beside ok (it read ">" beside ok).
    struct Case {
        double n_d;
        const char *tail;
        bool hint;
    };
    const std::string ok = Doc_Get_Verdict_Ok();
    const Case cases[] = {
        {0.05 * N_pl + 0.0005, "  ¾  5%", false},
        {0.04 * N_pl, "  <  5%", false},
        {0.05 * N_pl + 0.01, "  >  5%", true},
    };
    for (const Case &c : cases) {
        B.n_d = c.n_d;
        testutil::Doc_Capture d;
        ASSERT_EQ(0, Run(d.stream(), 1));
        EXPECT_TRUE(testutil::Contains(d.text(), c.tail)) << c.n_d << d.text();
        EXPECT_EQ(testutil::Contains(d.text(), "Rotationssteifigkeit ggf. ungenau"), c.hint) << c.n_d;
        if (!c.hint) {
            EXPECT_TRUE(testutil::Contains(d.text(), " kN  " + ok)) << c.n_d << d.text();
        }
    }
}

} // namespace
