// Panel, flange and weld components of a moment joint against EN 1993-1-8
// 6.2.6.1, 6.2.6.2 and 6.2.6.7, worked by hand for the joint of the fixture:
// column welded I 300 x 300 x 20 / 11 (a = 5), beam welded I 400 x 180 x
// 13.5 / 8.6 (a = 6), S235, gamma_M0 = gamma_M1 = 1.0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "komp_joint_fixture.h"
#include "stahl_ec3/anschluss/resistance/komp_joint.h"
#include "testutil.h"

namespace {

using joint_comp_test::Joint_Fixture;

class Joint_Comp_Test : public ::testing::Test, public Joint_Fixture {
protected:
    int Calc(int n, FILE *out = nullptr, int detail = 0)
    {
        return Joint_Calc_Flange_Component(n, joint.get(), 0, result.get(), out, detail, 0);
    }
    bool Done(int n) const { return (B.comp.done_flags >> (n - 1)) & 1; }
    static constexpr double SQRT2 = 1.4142135623730951;
};

TEST_F(Joint_Comp_Test, ColumnWebPanelInShear)
{
    // A_vc = h_w t_w = (300 - 2·20)·11 = 2860 mm² (eta = 1);
    // V_wp,Rd = 0.9 f_y A_vc / (√3 gamma_M0) = 0.9·235·2860/√3 = 349.23 kN.
    ASSERT_DOUBLE_EQ(2860.0, G.column.A_vz);
    EXPECT_EQ(0, Calc(1));
    EXPECT_NEAR(0.9 * 235.0 * 2860.0 / std::sqrt(3.0), B.resist.V_wp_Rd, 1e-6);
    EXPECT_NEAR(349233.4, B.resist.V_wp_Rd, 1.0);
    EXPECT_TRUE(Done(1));
}

TEST_F(Joint_Comp_Test, UnequalBeamDepthsLeaveThePanelToTheShearFieldCheck)
{
    // Beams of 400 and 450 mm at a column of 300 mm: 50 > 0.1·300 = 30 mm.
    G.sides = 2;
    joint_comp_test::Set_Welded_I(G.side[1].joint_section, 450.0, 180.0, 13.5, 8.6, 6.0);
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Calc(1, doc.stream()));
    EXPECT_FALSE(Done(1));
    EXPECT_EQ(0.0, B.resist.V_wp_Rd);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "(Trägerhöhen unterschiedlich)")) << text;
    EXPECT_TRUE(testutil::Contains(text, "gesondert zu untersuchen (Schubfeldnachweis)")) << text;
    // 430 mm lies within the 30 mm.
    joint_comp_test::Set_Welded_I(G.side[1].joint_section, 430.0, 180.0, 13.5, 8.6, 6.0);
    EXPECT_EQ(0, Calc(1));
    EXPECT_TRUE(Done(1));
}

// Column web in transverse compression, EN 1993-1-8 6.2.6.2 with beta = 1:
// omega = 1/√(1 + 1.3 (b_eff t_wc / A_vc)²), lambda_p = 0.932 √(b_eff d_wc
// f_y / (E t_wc²)), rho = 1 for lambda_p <= 0.72, else (lambda_p - 0.2)/lambda_p²,
// k_wc = 1, F = omega k_wc rho b_eff t_wc f_y / gamma_M1.
double F_c_wc(double b_eff, double t_wc = 11.0)
{
    const double A_vc = 260.0 * t_wc, f_y = 235.0, E = 210000.0;
    const double d_wc = 260.0 - 2.0 * 1.4142135623730951 * 5.0; // 245.86 mm between the welds
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b_eff * t_wc / A_vc, 2));
    const double lambda = 0.932 * std::sqrt(b_eff * d_wc * f_y / (E * t_wc * t_wc));
    const double rho = lambda <= 0.72 ? 1.0 : (lambda - 0.2) / (lambda * lambda);
    return omega * rho * b_eff * t_wc * f_y;
}

TEST_F(Joint_Comp_Test, ColumnWebInCompressionAtAWeldedAndAnEndPlateFlange)
{
    // Welded flange: b_eff = t_fb + 2√2 a_b + 5 (t_fc + s), s = √2·5 of the
    // welded column: 13.5 + 16.97 + 135.36 = 165.83 mm; omega = 0.8088,
    // lambda_p = 0.572, rho = 1: F = 346.7 kN at both flanges.
    const double s = SQRT2 * 5.0;
    const double b_welded = 13.5 + 2 * SQRT2 * 6.0 + 5 * (20.0 + s);
    EXPECT_NEAR(346.68e3, F_c_wc(b_welded), 50.0);
    EXPECT_EQ(0, Calc(2));
    EXPECT_NEAR(F_c_wc(b_welded), B.resist.F_c_wc_Rd_bottom, 1.0);
    EXPECT_NEAR(F_c_wc(b_welded), B.resist.F_c_wc_Rd_top, 1.0);
    EXPECT_TRUE(Done(2));

    // A slender web, t_wc = 7: A_vc = 1820, lambda_p = 0.932 √(165.83·245.86·235 /
    // (210000·49)) = 0.899 > 0.72, rho = (0.899 - 0.2)/0.899² = 0.865;
    // omega = 1/√(1 + 1.3 (165.83·7/1820)²) = 0.809 as before: F = 0.809·0.865·165.83·7·235
    // = 190.76 kN.
    joint_comp_test::Set_Welded_I(G.column, 300.0, 300.0, 20.0, 7.0, 5.0);
    EXPECT_NEAR(190.76e3, F_c_wc(b_welded, 7.0), 10.0);
    EXPECT_EQ(0, Calc(2));
    EXPECT_NEAR(F_c_wc(b_welded, 7.0), B.resist.F_c_wc_Rd_bottom, 1.0);
    joint_comp_test::Set_Welded_I(G.column, 300.0, 300.0, 20.0, 11.0, 5.0);

    // End plate t_p = 20 with 80 mm below the bottom flange: u = 80 - √2·6 =
    // 71.5 > t_p, so s_p = 2 t_p = 40; b_eff = 165.83 + 40 = 205.83 mm,
    // lambda_p = 0.638 < 0.72. At the top flange the plate ends 5 mm above
    // it, less than √2·a = 8.49: no weld, and u is not reduced: s_p = t_p + 5,
    // b_eff = 13.5 + 135.36 + 25 = 173.86 mm.
    S.conn_type = JOINT_CONN_END_PLATE;
    Plate_Init(&S.end_plate);
    S.end_plate.t = 20.0;
    S.end_plate_h_u = 80.0;
    S.end_plate_h_o = 5.0;
    Sync_Model();
    EXPECT_EQ(0, Calc(2));
    EXPECT_NEAR(F_c_wc(b_welded + 40.0), B.resist.F_c_wc_Rd_bottom, 1.0);
    EXPECT_NEAR(F_c_wc(13.5 + 5 * (20.0 + s) + 25.0), B.resist.F_c_wc_Rd_top, 1.0);

    // A flange cleat side stores the bottom value for both flanges.
    S.conn_type = JOINT_CONN_CLEATS;
    joint_comp_test::Set_Welded_I(S.section2, 100.0, 100.0, 10.0, 10.0, 0.0);
    Sync_Model();
    B.resist = {};
    EXPECT_EQ(0, Calc(2));
    EXPECT_GT(B.resist.F_c_wc_Rd_bottom, 1000.0);
    EXPECT_DOUBLE_EQ(B.resist.F_c_wc_Rd_bottom, B.resist.F_c_wc_Rd_top);
}

TEST_F(Joint_Comp_Test, TwoSidedJointTakesTheStiffenerOnlyWithALineAtTheCompressionFlange)
{
    // Column stiffeners 12 x 100 mm. Lines at 6.75 mm (the top flange centre
    // t_fo/2) and 6.75 + d_st: with d_st = 386.5 the second lies at the bottom
    // flange centre h - t_fo/2 = 393.25 mm (tolerance 3·t_s = 36 mm), the web
    // is stiffened at the compression flange and resists more than the
    // unstiffened 346.68 kN.
    G.sides = 2;
    G.side[1].joint_section = S.joint_section;
    G.col_stiffeners = 1;
    joint_comp_test::Set_S235_Plate(G.col_stiffener, 12.0, 100.0, 0.0);
    G.col_value = 6.75;
    G.col_stiffener_dist = 386.5;
    B.comp.col_stiffener_flag = 1;
    const double s = SQRT2 * 5.0;
    const double unstiffened = F_c_wc(13.5 + 2 * SQRT2 * 6.0 + 5 * (20.0 + s));
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Calc(2, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Verstärkung des Stegs durch Quersteifen")) << doc.text();
    EXPECT_GT(B.resist.F_c_wc_Rd_bottom, unstiffened + 1000.0);
    // Only a line at the tension flange (the other at 206.75 mm): the
    // stiffener is switched off and the web resists as unstiffened.
    G.col_stiffener_dist = 200.0;
    testutil::Doc_Capture doc2;
    EXPECT_EQ(0, Calc(2, doc2.stream(), 1));
    EXPECT_FALSE(testutil::Contains(doc2.text(), "Verstärkung des Stegs durch Quersteifen")) << doc2.text();
    EXPECT_NEAR(unstiffened, B.resist.F_c_wc_Rd_bottom, 1.0);
}

TEST_F(Joint_Comp_Test, HaunchOfAnInclinedBeamIsTransformedIntoTheBeamPlane)
{
    // alpha_b = 5°, alpha_v = 15°: the component sees the angle 10° and
    // L_v,Gk20 = L_v/cos 5° - h tan 5° = 1000/0.99619 - 400·0.08749 = 968.84 mm.
    model->side.haunched = 1;
    model->side.inclined = 1;
    model->side.incl_deg = 5.0;
    model->side.haunch_incl_deg = 15.0;
    model->side.haunch_length = 1000.0;
    testutil::Doc_Capture doc;
    (void)Calc(20, doc.stream(), 1);
    const std::string text = doc.text();
    const double L = 1000.0 / std::cos(5.0 * M_PI / 180) - 400.0 * std::tan(5.0 * M_PI / 180);
    char expect[80];
    std::snprintf(expect, sizeof expect, " = %.1lf mm,  ║╬\\v,Gk20╬r = 10.00°", L);
    EXPECT_TRUE(testutil::Contains(text, expect)) << text;
    // A beam that is not inclined is not transformed.
    model->side.inclined = 0;
    model->side.incl_deg = 0.0;
    testutil::Doc_Capture doc2;
    (void)Calc(20, doc2.stream(), 1);
    EXPECT_FALSE(testutil::Contains(doc2.text(), "Transformation in die Betrachtungsebene")) << doc2.text();
}

// Beam flange and web in compression, EN 1993-1-8 6.2.6.7: F_c,fb,Rd =
// M_c,Rd / (h - t_fb) with M_c,Rd = W_pl f_y / gamma_M0 for class 1:
// W_pl = b t_f (h - t_f) + t_w (h - 2 t_f)²/4 = 180·13.5·386.5 + 8.6·373²/4
// = 1238321 mm³, M_c,Rd = 291.01 kNm, F = 752.9 kN.
constexpr double W_PL = 180.0 * 13.5 * 386.5 + 8.6 * 373.0 * 373.0 / 4.0;
constexpr double F_C_FB = W_PL * 235.0 / (400.0 - 13.5);

TEST_F(Joint_Comp_Test, BeamFlangeInCompressionWithTheRibUpToTwentyPercent)
{
    EXPECT_NEAR(752.9e3, F_C_FB, 100.0);
    EXPECT_EQ(0, Calc(7));
    EXPECT_NEAR(F_C_FB, B.resist.F_c_fb_Rd_bottom, 0.005 * F_C_FB);
    EXPECT_NEAR(B.resist.F_c_fb_Rd_bottom, B.resist.F_c_fb_Rd_top, 1e-6);
    EXPECT_TRUE(Done(7));
    const double F0 = B.resist.F_c_fb_Rd_bottom;

    // A rib 10 x 100 x 150 with c = 15 adds its beam-edge strength F_2 =
    // 96.05 kN (below 20 % of F); twice as thick it would add 192.1 kN, more
    // than 0.2·752.9 = 150.6 kN, and adds those 20 % only.
    B.tri_rib_active = 1;
    joint_comp_test::Set_S235_Plate(S.tri_rib, 10.0, 100.0, 150.0);
    S.tri_rib_cut = 15.0;
    S.tri_rib_a = 0.0;
    EXPECT_EQ(0, Calc(7));
    EXPECT_NEAR(F0 + 96047.24391765913, B.resist.F_c_fb_Rd_bottom, 1e-3);
    S.tri_rib.t = 20.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Calc(7, doc.stream(), 1));
    EXPECT_NEAR(1.2 * F0, B.resist.F_c_fb_Rd_bottom, 1e-3);
    EXPECT_NEAR(1.2 * F0, B.resist.F_c_fb_Rd_top, 1e-3);
    EXPECT_TRUE(testutil::Contains(doc.text(), "> 20%")) << doc.text();
}

TEST_F(Joint_Comp_Test, BeamFlangeWithoutSectionClassFails)
{
    B.comp.section_class = 0;
    testutil::Doc_Capture doc;
    EXPECT_NE(0, Calc(7, doc.stream()));
    EXPECT_FALSE(Done(7));
    EXPECT_TRUE(testutil::Contains(doc.text(), "(Querschnittsklasse des Trägers)")) << doc.text();
}

TEST_F(Joint_Comp_Test, TensionFlangeOfAWeldedSideOnly)
{
    // F_t,Rd of the top flange as a plate: b t f_y / gamma_M0 = 180·13.5·235 = 571.05 kN.
    EXPECT_EQ(0, Calc(9));
    EXPECT_NEAR(180.0 * 13.5 * 235.0, B.resist.F_t_Rd_plate, 1.0);
    EXPECT_TRUE(Done(9));
    S.conn_type = JOINT_CONN_END_PLATE;
    B.comp.done_flags = 0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Calc(9, doc.stream()));
    EXPECT_FALSE(Done(9));
    EXPECT_TRUE(testutil::Contains(doc.text(), "kein geschweißter Anschluss")) << doc.text();
}

TEST_F(Joint_Comp_Test, FlangeWeldsAtNinetyDegreesNeedNoCheck)
{
    EXPECT_EQ(0, Calc(19));
    EXPECT_FALSE(Done(19));
    // No welds at all: the note, and nothing computed.
    model->weld_tf.a = model->weld_cf.a = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Calc(19, doc.stream()));
    EXPECT_TRUE(testutil::Contains(doc.text(), "keine Schweißnähte vorhanden")) << doc.text();
}

TEST_F(Joint_Comp_Test, SeparationLayerOnlyWithPreloadedBolts)
{
    S.conn_type = JOINT_CONN_END_PLATE;
    S.separation_layer = 1;
    S.side_option_a = 0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Calc(15, doc.stream()));
    EXPECT_EQ("", doc.text());
    EXPECT_FALSE(Done(15));
}

} // namespace
