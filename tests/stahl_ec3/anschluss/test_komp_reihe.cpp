// Component resistances per bolt row of a moment-joint side: the fixture
// joint (IPE 300 on HEB 300, extended end plate 400 x 150 x 20, M20 8.8)
// through the model set-up of the driver, components 3, 4, 5 and 8 against
// the T-stub values of EN 1993-1-8 6.2.4 and 6.2.6 worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "joint_fixture.h"
#include "output/olidoc.h"
#include "stahl_ec3/anschluss/forces/rechenmodell.h"
#include "stahl_ec3/anschluss/forces/schnittgroessen.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe.h"
#include "stahl_ec3/anschluss/resistance/komp_reihe_intern.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"
#include "testutil.h"

namespace {

// End plate: top overhang h_o = 80 mm above the beam, bottom h_u = 20 mm;
// row 1 in the extension e_o = 40 mm below the plate's top edge, row 2 90 mm
// lower (39.3 mm below the tension flange), row 3 a shear row 200 mm lower;
// edge distance e = 25 mm (gauge w = 100 mm); flange welds a = 7 mm, web weld 5 mm.
class Row_Components : public ::testing::Test {
protected:
    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(j);
        Joint_Side_Rec &s = j.geom.side[0];
        s.end_plate_h_o = 80.0;
        s.end_plate_h_u = 20.0;
        s.rows = 3;
        s.tension_rows = 2;
        s.shear_rows = 1;
        s.e_o = 40.0;
        s.row_pitch[0] = 90.0;
        s.row_pitch[1] = 200.0;
        s.e_u = 400.0 - 40.0 - 290.0;
        s.e_2 = 25.0;
        for (int i = 0; i < 3; i++) s.row_bolts[i] = 2;
        s.weld[0].a = s.weld[2].a = 7.0;
        s.weld[1].a = 5.0;
        j.geom.auto_bolt_groups = 1;
        Joint_Load_Alloc(&j.loads, 1, JOINT_LOADS_FACE);
        j.loads.type = JOINT_LOADS_FACE;
        j.loads.face[0].m_b = 100e6; // pulls the top flange of the right beam
        Joint_Setup_Calc_Model(&j, 0, Joint_Clear_Case_Work(&j));
        EXPECT_EQ(0, Joint_Calc_Design_Forces(&j, j.case_work, 0, 0, nullptr, 0, 0, 0, j.geom.variant));
    }
    void TearDown() override
    {
        Joint_Free_Results(&j);
        Joint_Free(&j);
    }
    Joint_Result_Side_Rec &B() { return j.case_work->sides[0]; }
    int Run(int comp, FILE *f = nullptr, int detail = 0)
    {
        return Joint_Calc_Component_Resistances(comp, &j, 0, j.case_work, f, detail, 0);
    }
    Joint_Rec j{};
};

TEST_F(Row_Components, ModelRowsOfTheFixture)
{
    // Lever arms from the centre of the compression flange: h + h_o - e_o - t_f/2.
    EXPECT_EQ(0, B().mirrored);
    EXPECT_NEAR(300.0 + 80.0 - 40.0 - 5.35, B().row_lever_arm[0], 1e-9);
    EXPECT_NEAR(300.0 + 80.0 - 40.0 - 5.35 - 90.0, B().row_lever_arm[1], 1e-9);
}

// F_t,Rd of one M20 8.8: 0.9 f_ub A_s / gamma_M2 = 0.9 · 800 · 245 / 1.25.
constexpr double F_T_RD = 0.9 * 800.0 * 245.0 / 1.25;
const double SQRT2 = std::sqrt(2.0);

TEST_F(Row_Components, EndPlateRowsAsEquivalentTStubs)
{
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(5, doc.stream(), 2));
    const Joint_Comp_Side_Rec &R = B().comp;
    EXPECT_TRUE(R.done_flags & (1 << 4));
    // Row 1 in the extension: m_x = x - 0.8 a_f sqrt(2) with x = 80 - 40, e_x = 40, e = 25, w = 100:
    // l_eff = min(4 m_x + 1.25 e_x, e + 2 m_x + 0.625 e_x, b_p/2, w/2 + 2 m_x + 0.625 e_x, 2 pi m_x, ...)
    // = 75.
    const double m_x = 40.0 - 0.8 * 7.0 * SQRT2;
    EXPECT_NEAR(m_x, R.m_ep_row[0], 1e-9);
    EXPECT_NEAR(75.0, R.l_eff_ep_row[0], 1e-9);
    // Mode 2 governs: (2 M_pl,2 + n 2 F_t,Rd) / (m_x + n), M_pl,2 = 0.25 l_eff t_p² f_y, n = min(e_x, 1.25
    // m_x).
    const double M_pl_1 = 0.25 * 75.0 * 400.0 * 235.0;
    const double n_x = std::min(40.0, 1.25 * m_x);
    EXPECT_NEAR((2 * M_pl_1 + n_x * 2 * F_T_RD) / (m_x + n_x), R.F_t_ep_row[0], 1e-6);
    // Row 2 below the tension flange: m = w/2 - t_w/2 - 0.8 a_w sqrt(2); its l_eff (alpha m) lies
    // below the circular pattern 2 pi m, and mode 2 with n = min(e, 1.25 m) = 25 governs.
    const double m = 50.0 - 3.55 - 0.8 * 5.0 * SQRT2;
    EXPECT_NEAR(m, R.m_ep_row[1], 1e-9);
    const double l_eff = R.l_eff_ep_row[1];
    EXPECT_GT(l_eff, 5.0 * m);
    EXPECT_LT(l_eff, 2 * M_PI * m);
    const double M_pl_2 = 0.25 * l_eff * 400.0 * 235.0;
    EXPECT_NEAR((2 * M_pl_2 + 25.0 * 2 * F_T_RD) / (m + 25.0), R.F_t_ep_row[1], 1e-6);
    EXPECT_EQ(2, R.row_state[0]);
    EXPECT_EQ(2, R.row_state[1]);
}

// HEB 300 flange: m = w/2 - t_wc/2 - 0.8 r_c = 50 - 5.5 - 21.6 = 22.9 mm, e = 25 + (300 - 150)/2 = 100 mm.
// Each row alone: l_eff,1 = 2 pi m = 143.9 mm. The bolts are longer than
// L_b* = 8.8 m³ A_s n_b / (l_eff,1 t_f³) = 26.2 mm (L_b = 57.75 mm), so no prying forces
// develop (Table 6.2): F_T,1-2,Rd = 2 M_pl,1,Rd / m = 266.5 kN < 2 F_t,Rd = 282.24 kN.
TEST_F(Row_Components, ColumnFlangeAndWebInTension)
{
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(4, doc.stream(), 2));
    const Joint_Comp_Side_Rec &R = B().comp;
    const double m = 50.0 - 5.5 - 0.8 * 27.0;
    EXPECT_NEAR(m, R.m_fc_row[0], 1e-9);
    const double l_eff = 2 * M_PI * m;
    EXPECT_GT(57.75, 8.8 * std::pow(m, 3) * 245.0 / (l_eff * std::pow(19.0, 3)));
    for (int r = 0; r < 2; r++) {
        EXPECT_NEAR(l_eff, R.l_eff_fc_row[r], 1e-9) << r;
        EXPECT_NEAR(2 * 0.25 * l_eff * 19.0 * 19.0 * 235.0 / m, R.F_t_fc_row[r], 1e-6) << r;
    }
    // Component 3 on the flange's effective widths: omega_1 = 1 / sqrt(1 + 1.3 (b_eff t_wc / A_vc)²),
    // F_t,wc,Rd = omega b_eff t_wc f_y / gamma_M0, beta = 1 for a one-sided joint.
    ASSERT_EQ(0, Run(3));
    EXPECT_EQ(1.0, R.beta_j);
    const double A_vc = 14907.778956 - 2 * 300 * 19 + (11 + 2 * 27) * 19;
    for (int r = 0; r < 2; r++) {
        const double b = R.b_eff_fc_row[r];
        ASSERT_GT(b, 0.001);
        const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b * 11.0 / A_vc, 2));
        EXPECT_NEAR(omega * b * 11.0 * 235.0, R.F_t_wc_row[r], 0.01) << r;
        EXPECT_NEAR(b, R.b_eff_t_wc_row[r], 1e-9);
    }
}

TEST_F(Row_Components, WebComponentsNeedTheTStubWidths)
{
    testutil::Doc_Capture doc;
    // Component 3 before 4 and 8 before 5: the request, no values, no failure.
    EXPECT_EQ(0, Run(3, doc.stream(), 1));
    EXPECT_EQ(0, Run(8, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Grundkomponente 4 muss"));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Grundkomponente 5 muss"));
    EXPECT_EQ(0, B().comp.done_flags);
    EXPECT_EQ(0.0, B().comp.F_t_wc_row[0]);
    // After component 5 the beam web takes row 2 only (row 1 lies in the extension):
    // F_t,wb,Rd = b_eff t_wb f_y / gamma_M0.
    ASSERT_EQ(0, Run(5));
    ASSERT_EQ(0, Run(8));
    EXPECT_EQ(0.0, B().comp.F_t_wb_row[0]);
    EXPECT_NEAR(B().comp.b_eff_ep_row[1] * 7.1 * 235.0, B().comp.F_t_wb_row[1], 1e-6);
}

TEST_F(Row_Components, RowCountsAndBoltsPerRowAreChecked)
{
    testutil::Doc_Capture doc;
    j.geom.side[0].bolts_per_row = 3;
    EXPECT_EQ(1, Run(5, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "(Anzahl Schrauben je Reihe)"));
    j.geom.side[0].bolts_per_row = 2;
    // No tension rows: not calculated, not failed.
    B().row_count = B().tension_row_count = 0;
    EXPECT_EQ(0, Run(5, doc.stream(), 1));
    EXPECT_EQ(0, Run(4, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "keine Schrauben zur Zugkraftübertragung vorhanden"));
    // A number that names no basic component does nothing.
    EXPECT_EQ(0, Run(13));
    EXPECT_EQ(0, Run(0));
}

// Bolt components of the fixture: rows 1 and 2 in tension, row 3 in shear.
TEST_F(Row_Components, BoltComponentsOfTheRows)
{
    testutil::Doc_Capture doc;
    // Tension: B_p,Rd = 0.6 pi d_m t_fc f_u / gamma_M2 (the column flange, 19 · 360 < 20 · 360) exceeds
    // F_t,Rd, so a row takes 2 F_t,Rd.
    ASSERT_EQ(0, Run(10, doc.stream(), 2));
    const Joint_Comp_Side_Rec &R = B().comp;
    EXPECT_NEAR(2 * F_T_RD, R.F_t_Rd_row, 1e-6);
    // Shear with the shank in the shear plane: 2 · 0.6 f_ub A / gamma_M2, A = pi 20²/4.
    ASSERT_EQ(0, Run(11, doc.stream(), 2));
    EXPECT_NEAR(2 * 0.6 * 800.0 * M_PI * 100.0 / 1.25, R.F_v_Rd_row, 0.5);
    // Bearing of row 3 without shear force: no end distance in the force direction (alpha_b = 1);
    // end plate k_1 = min(2.8 e_2/d_0 - 1.7, 1.4 p_2/d_0 - 1.7, 2.5) = 1.48 with e_2 = 25, p_2 = 100,
    // d_0 = 22; column flange e_2 = 25 + 75 = 100: k_1 = 2.5, but one bolt row in single shear
    // keeps k_1 alpha_b <= 1.5 (EN 1993-1-8 3.6.1(10)). F_b,Rd = 2 k_1 alpha_b f_u d t / gamma_M2.
    ASSERT_EQ(0, Run(12, doc.stream(), 2));
    const double k1 = 2.8 * 25.0 / 22.0 - 1.7;
    const double F_plate = 2 * k1 * 360.0 * 20.0 * 20.0 / 1.25, F_col = 2 * 1.5 * 360.0 * 20.0 * 19.0 / 1.25;
    EXPECT_NEAR(std::min(F_plate, F_col), R.F_b_Rd_row[2], 1e-6);
    EXPECT_EQ(0.0, R.F_b_Rd_row[0]);
    EXPECT_FALSE(testutil::Contains(doc.text(), "Blockversagen"));
    EXPECT_EQ(0xE00, R.done_flags & 0xE00);
    // The full row's tension resistance also stands in the side block.
    EXPECT_EQ(R.F_t_Rd_row, B().bolt_row_ft_rd);
}

// A shear force downward gives the last row its distance from the plate's bottom edge as end
// distance (e_u = 70 > h_u = 20: none) and the pitch to the row below (none for the last row);
// upward, row 3 takes the pitch p = 200 mm to row 2.
TEST_F(Row_Components, BearingFollowsTheShearForce)
{
    B().v_d = 100e3;
    ASSERT_EQ(0, Run(12));
    // p_1 = 200: alpha_d = p_1/(3 d_0) - 1/4 = 2.78 > 1: alpha_b = 1 on the end plate (k_1 = 1.48)
    // and on the column flange (k_1 = 2.5, no single-row limit with a neighbouring row).
    const double k1 = 2.8 * 25.0 / 22.0 - 1.7;
    EXPECT_NEAR(2 * k1 * 360.0 * 20.0 * 20.0 / 1.25, B().comp.F_b_Rd_row[2], 1e-6);
    // A bottom extension that holds the row: e_1 = 15 mm from the bottom edge with h_u = 20 mm,
    // alpha_d = 15 / 66, and block tearing is checked.
    B().edge_bottom = 15.0;
    B().plate_ext_b = 20.0;
    B().v_d = -100e3;
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(12, doc.stream(), 1));
    const double alpha = 15.0 / 66.0;
    EXPECT_NEAR(2 * k1 * alpha * 360.0 * 20.0 * 20.0 / 1.25, B().comp.F_b_Rd_row[2], 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "Blockversagen"));
}

// beta_j = |1 - (M_j2/M_j1) z_1/z_2| of EN 1993-1-8 5.3(9), here with equal lever arms.
TEST_F(Row_Components, TransformationParameterOfTheWebPanel)
{
    Joint_Result_Side_Rec &b = B();
    b.h2 = 0.0; // no second side: z_1/z_2 = 1
    struct Case {
        double M1, M2, beta;
    } cases[] = {
        {200e6, -100e6, 1.5},   // |1 - (-100/200)|
        {100e6, 300e6, 2.0},    // |1 - 3| = 2
        {100e6, 100e6, 0.0},    // equal moments
        {100e6, 0.0005e6, 1.0}, // 0.9999995 is taken as 1 ... within 0.001
        {0.05, 150e6, 1.0},     // the first moment below 0.1 Nmm: the second takes its place
    };
    for (const Case &c : cases) {
        b.m_b_joint = c.M1, b.m_b2_joint = c.M2;
        Joint_Prepare_Side_Values(1, &j, 0, b, nullptr, 0);
        EXPECT_DOUBLE_EQ(c.beta, b.comp.beta_j) << c.M1 << " " << c.M2;
    }
    // Both joint moments zero: Table 5.4 by the side's own moment.
    b.m_b_joint = b.m_b2_joint = 0.0;
    b.m_d = 1.0;
    Joint_Prepare_Side_Values(2, &j, 0, b, nullptr, 0);
    EXPECT_EQ(1.0, b.comp.beta_j);
    b.m_d = 0.0;
    Joint_Prepare_Side_Values(2, &j, 0, b, nullptr, 0);
    EXPECT_EQ(0.0, b.comp.beta_j);
    // A preset value wins and is reported as such.
    j.geom.side[0].beta_j = 0.5;
    testutil::Doc_Capture doc;
    Joint_Prepare_Side_Values(3, &j, 0, b, doc.stream(), 1);
    EXPECT_EQ(0.5, b.comp.beta_j);
    EXPECT_TRUE(testutil::Contains(doc.text(), "(Vorgabewert)"));
}

TEST_F(Row_Components, ColumnStiffenersAtTheBeamFlanges)
{
    Joint_Geom_Rec &g = j.geom;
    g.col_stiffeners = 1;
    g.col_stiffener_full = 1;
    g.col_stiffener_dist = 289.3;
    Joint_Result_Side_Rec &b = B();
    // A stiffener of 2 mm is taken as switched off: the flag stays as it is.
    g.col_stiffener.t = 2.0;
    g.col_value = 10.7;
    Joint_Prepare_Side_Values(4, &j, 0, b, nullptr, 0);
    EXPECT_EQ(0, b.comp.col_stiffener_flag);
    // 10 mm thick, 25 mm off the top reference t_fo = 10.7: within the tolerance 3 t_s = 30 mm.
    g.col_stiffener.t = 10.0;
    g.col_value = 10.7 + 25.0;
    Joint_Prepare_Side_Values(4, &j, 0, b, nullptr, 0);
    EXPECT_EQ(1, b.comp.col_stiffener_flag);
    // 35 mm off: not at the flange.
    b.comp.col_stiffener_flag = 0;
    g.col_value = 10.7 + 35.0;
    Joint_Prepare_Side_Values(4, &j, 0, b, nullptr, 0);
    EXPECT_EQ(0, b.comp.col_stiffener_flag);
    // The web panel needs both flanges; stiffeners that only count as intermediate ones do not count.
    g.col_value = 10.7;
    Joint_Prepare_Side_Values(1, &j, 0, b, nullptr, 0);
    EXPECT_EQ(1, b.comp.col_stiffener_flag);
    g.col_stiffener_full = 0;
    testutil::Doc_Capture doc;
    Joint_Prepare_Side_Values(1, &j, 0, b, doc.stream(), 1);
    EXPECT_EQ(0, b.comp.col_stiffener_flag);
    EXPECT_TRUE(testutil::Contains(doc.text(), "nicht wirksam"));
}

TEST(Stiffener_Lines, LinesOfATwoSidedJointLieAtTheFlanges)
{
    Joint_Geom_Rec g{};
    g.sides = 2;
    g.col_value = 10.0;
    g.col_stiffener_dist = 400.0;
    g.col_stiffener.t = 10.0;
    double L[4] = {0, 0, 0, 0}, tol = 0.0;
    ASSERT_EQ(2, Joint_Get_Stiffener_Lines(&g, 0, L, &tol));
    EXPECT_EQ(10.0, L[0]);
    EXPECT_EQ(410.0, L[1]);
    EXPECT_EQ(30.0, tol);
    Xsect_Rec x{};
    x.h = 420.0;
    x.t_fo = 20.0;
    EXPECT_EQ(1, Joint_Line_At_Flange(L[0], tol, &x, 0)); // t_fo/2 = 10
    EXPECT_EQ(1, Joint_Line_At_Flange(L[1], tol, &x, 1)); // h - t_fo/2 = 410
    EXPECT_EQ(0, Joint_Line_At_Flange(L[1], tol, &x, 0));
    // Additional stiffeners at the inner flanges, and side 1 shifted by the beam offset.
    g.col_stiffener_d_o = 100.0;
    g.side_offset = 50.0;
    ASSERT_EQ(3, Joint_Get_Stiffener_Lines(&g, 1, L, &tol));
    EXPECT_EQ(-40.0, L[0]);
    EXPECT_EQ(60.0, L[1]);
    EXPECT_EQ(360.0, L[2]);
}

TEST_F(Row_Components, SectionClassAndShearForTheFlangeComponents)
{
    Joint_Result_Side_Rec &b = B();
    // Without forces the class is 1 without a classification.
    b.n_d = b.m_d = 0.0;
    b.v_d = 80e3;
    Joint_Prepare_Side_Values(7, &j, 0, b, nullptr, 0);
    EXPECT_EQ(1, b.comp.section_class);
    // V_Ed = |sin(alpha) N - cos(alpha) V| in the connection plane (alpha = 0 here).
    EXPECT_DOUBLE_EQ(80e3, b.comp.v_ed);
    // IPE 300 in bending: class 1.
    b.m_d = 100e6;
    Joint_Prepare_Side_Values(9, &j, 0, b, nullptr, 0);
    EXPECT_EQ(1, b.comp.section_class);
}

// The beam welded to the column flange (a = 7 mm): component 4 by the effective width
// b_eff,b,fc = t_wc + 2 s + 7 k t_fc = 198 mm with k = min(t_fc/t_fb · f_y,c/f_y,b, 1) = 1 (EN 1993-1-8
// 6.2.6.4.3), at most the flange width b_b = 150 mm: F = b_eff t_fb f_y,b / gamma_M0; component 3 by
// b_eff,t,wc = t_fb + 2 sqrt(2) a + 5 (t_fc + s) (6.2.6.3(3)) with omega_1 for beta = 1.
TEST_F(Row_Components, WeldedBeamFlangeOnTheColumn)
{
    j.geom.side[0].conn_type = JOINT_CONN_WELDED;
    Joint_Setup_Calc_Model(&j, 0, j.case_work);
    ASSERT_EQ(0, Joint_Calc_Design_Forces(&j, j.case_work, 0, 0, nullptr, 0, 0, 0, j.geom.variant));
    ASSERT_EQ(0, Run(4));
    const double b_fc = std::min(11.0 + 2 * 27.0 + 7 * 1.0 * 19.0, 150.0);
    EXPECT_NEAR(b_fc * 10.7 * 235.0, B().comp.F_t_fc_gov, 1e-6);
    ASSERT_EQ(0, Run(3));
    const double b_wc = 10.7 + 2 * SQRT2 * 7.0 + 5 * (19.0 + 27.0);
    const double A_vc = j.geom.column.A_vz;
    const double omega = 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b_wc * 11.0 / A_vc, 2));
    EXPECT_NEAR(b_wc, B().comp.b_eff_t_wc, 1e-9);
    EXPECT_NEAR(omega * b_wc * 11.0 * 235.0, B().comp.F_t_wc_single_group, 1e-6);
    // A welded side has no bolt rows: the end plate and the beam web in tension do not apply.
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Run(5, doc.stream(), 1));
    EXPECT_EQ(0, Run(8, doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "keine Schrauben zur Zugkraftübertragung vorhanden"));
}

// Four bolts per row with a row of two: the resistance of a full row is 4 F_t,Rd, the listing
// shows the row of two with half of it.
TEST_F(Row_Components, BoltRowsOfTwoOnAFourBoltSideListHalfTheRow)
{
    j.geom.side[0].bolts_per_row = 4;
    B().row_bolts_tension[0] = 4;
    B().row_bolts_tension[1] = 2;
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Run(10, doc.stream(), 0));
    EXPECT_NEAR(4 * F_T_RD, B().comp.F_t_Rd_row, 1e-6);
    const std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "Zugtragfähigkeiten je Reihe (Biegung):")) << text;
    EXPECT_TRUE(testutil::Contains(text, "▓F╬\\tp,Rd,1╬r = 564.5 kN,  ▓F╬\\tp,Rd,2╬r = 282.2 kN")) << text;
    // The shear row holds two bolts as well.
    EXPECT_TRUE(testutil::Contains(text, "▓F╬\\tp,Rd,3╬r = 282.2 kN")) << text;
}

// The whole chain on the fixture: the components in their listing order, then the stiffness of
// the side from what they stored. k_4 of row 2 from the column flange T-stub alone:
// 0.9 l_eff t_fc³ / m³ with l_eff = 2 pi m, m = 22.9 mm (EN 1993-1-8 Table 6.11).
TEST_F(Row_Components, ComponentsThenRotationalStiffness)
{
    for (int comp : {1, 2, 4, 3, 5, 8, 10, 11, 12}) EXPECT_EQ(0, Run(comp)) << comp;
    const double m = 50.0 - 5.5 - 0.8 * 27.0;
    EXPECT_NEAR(0.9 * 2 * M_PI * m * std::pow(19.0, 3) / std::pow(m, 3),
                Joint_Calc_Stiffness_Coefficient(&j.geom, 0, 1, 4, &B(), nullptr, 0), 1e-9);
    B().m_j_rd = 150e6;
    testutil::Doc_Capture doc;
    ASSERT_EQ(0, Joint_Calc_Rotational_Stiffness(&j, 0, j.case_work, 0.0, doc.stream(), 2));
    const double S = B().s_j_ini;
    EXPECT_TRUE(std::isfinite(S) && S > 1e9 && S < 1e12) << S;
    // M_j,Ed = 100 kNm <= 2/3 M_j,Rd: S_j = S_j,ini.
    EXPECT_NEAR(S, B().s_j, 1e-6 * S);
}

// All rows in shear and a force towards the column's free end 30 mm above the first row: that row
// bears on the column flange with e_1 = 30 mm, alpha_d = e_1/(3 d_0), k_1 = 2.5 (e_2 = 100 mm on the
// flange), stiffened column or not; its end-plate side (p_1 = 90 mm to the row below) keeps
// alpha_b = 1 with k_1 = 1.48.
TEST_F(Row_Components, ColumnEndAboveTheFirstShearRow)
{
    j.geom.col_stiffeners = 1;
    B().shear_row_count = 3;
    B().model_e_1_col = 30.0;
    B().v_d = -100e3;
    ASSERT_EQ(0, Run(12));
    const double alpha = 30.0 / 66.0;
    const double F_col = 2 * 2.5 * alpha * 360.0 * 20.0 * 19.0 / 1.25;
    const double F_plate = 2 * (2.8 * 25.0 / 22.0 - 1.7) * 360.0 * 20.0 * 20.0 / 1.25;
    EXPECT_NEAR(std::min(F_col, F_plate), B().comp.F_b_Rd_row[0], 1e-6);
}

// A tension joint with rows in both extensions of 80 mm (e_o = e_u = 40 mm) and one row 90 mm below the
// top one: the rows of the whole tension zone count. The bolt group's centroid lies above the beam's,
// so the model is mirrored: its first row is the lone row (250 mm to the next), its last row lies in
// the bottom extension and is evaluated after the groups, with its partner 90 mm away, and stored at
// the last row. Both extension rows: m_x = 40 - 0.8 a_f sqrt(2), l_eff = b_p/2 = 75 mm, n = e_x = 40 mm,
// mode 2 F = (2 M_pl,2 + n 2 F_t,Rd)/(m_x + n); the lone row is an L-stub with half of it. The column
// flange rows are those of the bending case (no prying forces: 2 M_pl,1/m).
TEST_F(Row_Components, RowInTheBottomExtension)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.end_plate_h_u = 80.0;
    s.end_plate.l = 460.0;
    s.tension_rows = 3;
    s.shear_rows = 0;
    s.row_pitch[1] = 460.0 - 40.0 - 90.0 - 40.0;
    s.e_u = 40.0;
    j.geom.tension_zone_rows_only = 1;
    j.loads.face[0].m_b = 0.0;
    j.loads.face[0].n_b = -300e3; // tension
    Joint_Setup_Calc_Model(&j, 0, j.case_work);
    (void)Joint_Calc_Design_Forces(&j, j.case_work, 0, 0, nullptr, 0, 0, 0, j.geom.variant);
    ASSERT_EQ(2, B().load_kind);
    ASSERT_EQ(3, B().tension_row_count);
    ASSERT_EQ(0, Run(4));
    const double m = 50.0 - 5.5 - 0.8 * 27.0, l_eff = 2 * M_PI * m;
    for (int r = 0; r < 3; r++)
        EXPECT_NEAR(2 * 0.25 * l_eff * 19.0 * 19.0 * 235.0 / m, B().comp.F_t_fc_row[r], 1e-6) << r;
    ASSERT_EQ(1, B().mirrored);
    ASSERT_EQ(0, Run(5));
    const double m_x = 40.0 - 0.8 * 7.0 * SQRT2;
    const double F_x = (2 * 0.25 * 75.0 * 400.0 * 235.0 + 40.0 * 2 * F_T_RD) / (m_x + 40.0);
    for (int r : {0, 2}) {
        EXPECT_NEAR(m_x, B().comp.m_ep_row[r], 1e-9) << r;
        EXPECT_NEAR(75.0, B().comp.l_eff_ep_row[r], 1e-9) << r;
    }
    EXPECT_NEAR(0.5 * F_x, B().comp.F_t_ep_row[0], 1e-6);
    EXPECT_NEAR(F_x, B().comp.F_t_ep_row[2], 1e-6);
    EXPECT_EQ(2, B().comp.row_state[2]);
}

// Four bolts per row: rows of two bolts on the same pair of bolt lines may form groups; a side whose
// rows hold two and four bolts forms none in the web components.
TEST_F(Row_Components, FourBoltRowsOfMixedCountsFormNoGroups)
{
    Joint_Side_Rec &s = j.geom.side[0];
    s.bolts_per_row = 4;
    s.end_plate.b = 250.0; // bolt lines 25, 75, 175 and 225 mm from the plate's edge
    s.w_2 = 50.0;
    j.geom.auto_bolt_groups = 0; // the one group of the T-stub
    B().row_bolts_tension[0] = 2, B().row_inner_flag[0] = 0;
    B().row_bolts_tension[1] = 2, B().row_inner_flag[1] = 0;
    ASSERT_EQ(0, Run(4));
    ASSERT_EQ(0, Run(3));
    const double grouped = B().comp.F_t_wc_single_group;
    B().comp = Joint_Comp_Side_Rec{};
    B().row_bolts_tension[1] = 4;
    ASSERT_EQ(0, Run(4));
    ASSERT_EQ(0, Run(3));
    EXPECT_EQ(0.0, B().comp.F_t_wc_single_group);
    EXPECT_GT(B().comp.F_t_wc_row[1], 0.0);
    // The rows of two on the outer lines did form the group.
    EXPECT_GT(grouped, 0.0);
}

// Rows of 100, 80 and 60 kN in one group: a group resistance of 200 kN takes 40 kN off the last
// row; one of 120 kN takes all 60 kN of it and 60 kN of the row above.
TEST(Group_Reduction, ExcessComesOffTheLastRowsFirst)
{
    const double tstub[3] = {1e9, 1e9, 1e9};
    double rows[3] = {100.0, 80.0, 60.0};
    Joint_Group_Reduction{}.apply(rows, tstub, 0, 2, 200.0);
    EXPECT_DOUBLE_EQ(100.0, rows[0]);
    EXPECT_DOUBLE_EQ(80.0, rows[1]);
    EXPECT_DOUBLE_EQ(20.0, rows[2]);
    double rows2[3] = {100.0, 80.0, 60.0};
    Joint_Group_Reduction{}.apply(rows2, tstub, 0, 2, 120.0);
    EXPECT_DOUBLE_EQ(100.0, rows2[0]);
    EXPECT_DOUBLE_EQ(20.0, rows2[1]);
    EXPECT_DOUBLE_EQ(0.0, rows2[2]);
    // The T-stub value counts where it is smaller; a further group adds its last row.
    const double tstub2[3] = {50.0, 1e9, 1e9};
    double rows3[3] = {100.0, 80.0, 60.0};
    Joint_Group_Reduction red;
    red.apply(rows3, tstub2, 0, 1, 1000.0); // sum 50 + 80 = 130
    red.apply(rows3, tstub2, 1, 2, 150.0);  // 130 + 60 = 190 > 150: 40 off row 3
    EXPECT_DOUBLE_EQ(20.0, rows3[2]);
    EXPECT_DOUBLE_EQ(150.0, red.sum);
}

} // namespace
