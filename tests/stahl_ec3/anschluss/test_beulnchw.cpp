// Buckling of a joint's web panels: the effective cross-section method and
// the reduced stress method on a member section, and the panel check of a
// joint side, against hand calculations with EN 1993-1-5 (4.3, 4.4, 5, 7.1,
// 8 and 10).
#include <gtest/gtest.h>

#include <cmath>

#include "../../common/testutil.h"
#include "beul_fixture.h"
#include "nad/nadset.h"
#include "output/nachweis.h"
#include "stahl_ec3/anschluss/buckling/beulfeld.h"
#include "stahl_ec3/anschluss/buckling/beulnchw.h"
#include "stahl_ec3/anschluss/buckling/beulquer.h"
#include "stahl_ec3/anschluss/buckling/beulschub.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

using beul_test::Eta_Guard;
using beul_test::Set_Girder;
using beul_test::Sigma_E;

const double r_w = 4.0 * std::sqrt(2.0); // root zone of the welds
const double d_w = 560.0 - 2 * r_w;

// The girder with a 4 mm web under M = 400 kNm (bottom compressed).
// Web edges: sigma = ±M·(300 - 20 - 5.66)/I_y, psi = -1, k = 23.9,
// sigma_cr = 23.9·sigma_E(4, 548.7) = 241.2, lambda_p = 0.987 > 0.874,
// rho = (0.987 - 0.11)/0.987² = 0.900; compressed zone b_c = d_w/2,
// b_eff = rho·b_c, b_e1 = 0.4 b_eff next to the compressed edge, the hole
// l = b_c - b_eff centred at z_h = 600 - 20 - 5.66 - b_e1 - l/2.
// A_eff = A - t_w·l, z_eff = (A·300 - t_w·l·z_h)/A_eff,
// I_eff = I_y - t_w l³/12 - t_w l (300 - z_h)² - A_eff (z_eff - 300)²,
// W_eff = I_eff/(600 - z_eff), M_Rd = W_eff·f_y/gamma_M0; U = M/M_Rd.
TEST(Web_Buckling_Effective, SlenderWebInBending)
{
    Xsect_Rec X;
    Set_Girder(X, 4.0);
    const double M = 400e6;
    const double lp = std::sqrt(235.0 / (23.9 * Sigma_E(4.0, d_w)));
    EXPECT_NEAR(0.987, lp, 0.001);
    const double rho = (lp - 0.11) / (lp * lp);
    const double b_c = d_w / 2, b_eff = rho * b_c, b_e1 = 0.4 * b_eff, l = b_c - b_eff;
    const double z_h = 600.0 - 20.0 - r_w - b_e1 - l / 2;
    const double A = 12000.0 + 560.0 * 4.0, I = X.I_y;
    const double A_eff = A - 4.0 * l, z_eff = (A * 300.0 - 4.0 * l * z_h) / A_eff;
    const double I_eff = I - 4.0 * l * l * l / 12.0 - 4.0 * l * (300.0 - z_h) * (300.0 - z_h) -
                         A_eff * (z_eff - 300.0) * (z_eff - 300.0);
    const double M_Rd = I_eff / (600.0 - z_eff) * 235.0;
    double u = -5.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, 0.0, M, 0.0, 1.0, 1.1, 0, &u,
                                                      doc.stream(), 1, 0));
    EXPECT_NEAR(M / M_Rd, u, 0.002 * u); // k 23.88 or 23.92 at psi = -1 within rounding
    EXPECT_NEAR(0.481, u, 0.001);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Nachweis: M╬\\Ed╬r/M╬\\Rd╬r = 0.481")) << t;
    EXPECT_TRUE(testutil::Contains(t, "flanschinduziertes Stegbeulen")) << t;
    EXPECT_EQ(0.0, Doc_Get_Left_Indent());
}

// The number printed after `label` in the report text (NaN when missing).
double Value_After(const std::string &text, const std::string &label)
{
    const size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::atof(text.c_str() + at + label.size());
}

// Compression on a section whose wide top flange (500 x 10, c/t = 23.8)
// buckles: the effective top flange moves the centroid down by e_N, and N,
// acting at the gross centroid, bends the effective section so that the top
// is compressed more (EN 1993-1-5 4.3 (3), 4.6 (1)):
// U = N/N_Rd + N·e_N/M_Rd, with A_eff, z_s,eff, N_Rd and M_Rd as reported.
TEST(Web_Buckling_Effective, AxialForceOnAShiftedCentroidAddsToTheMoment)
{
    Xsect_Rec X;
    Set_Girder(X, 12.0);
    X.b_fo = 500.0;
    X.t_fo = 10.0;
    ASSERT_EQ(0, Xsect_Complete(&X, nullptr, 0, nullptr));
    const double z_s = X.z_s, N = 1000e3;
    double u = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, N, 0.0, 0.0, 1.0, 1.1, 0, &u,
                                                      doc.stream(), 1, 0));
    const std::string t = doc.text();
    const double z_eff = Value_After(t, "z╬\\s,eff╬r = ");
    const double N_Rd = Value_After(t, "N╬\\Rd╬r = (f╬\\y╬r╬/.╬rA╬\\eff╬r) / └╬\\M0╬r = ") * 1e3;
    const double M_Rd = Value_After(t, "M╬\\Rd╬r = (f╬\\y╬r╬/.╬rW╬\\eff╬r) / └╬\\M0╬r = ") * 1e6;
    ASSERT_GT(z_eff - z_s, 1.0) << t; // the centroid moved down
    const double U = N / N_Rd + N * (z_eff - z_s) / M_Rd;
    EXPECT_NEAR(U, u, 0.002) << t;
    EXPECT_GT(u - N / N_Rd, 0.01);
    EXPECT_TRUE(testutil::Contains(t, "Nachweis: N╬\\Ed╬r/N╬\\Rd╬r+M╬\\Ed╬r/M╬\\Rd╬r = ")) << t;
}

// A normal force of the other sign (N = -200 kN) beside M = 400 kNm: its
// share counts by its size, |N|/N_Rd with N_Rd as reported, and never
// lowers the utilisation of the bending part.
TEST(Web_Buckling_Effective, ANormalForceOfTheOtherSignCountsByItsSize)
{
    Xsect_Rec X;
    Set_Girder(X, 12.0);
    X.b_fo = 500.0;
    X.t_fo = 10.0;
    ASSERT_EQ(0, Xsect_Complete(&X, nullptr, 0, nullptr));
    double u = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, -200e3, 400e6, 0.0, 1.0, 1.1, 0,
                                                      &u, doc.stream(), 1, 0));
    const std::string t = doc.text();
    const double N_Rd = Value_After(t, "N╬\\Rd╬r = (f╬\\y╬r╬/.╬rA╬\\eff╬r) / └╬\\M0╬r = ") * 1e3;
    ASSERT_TRUE(std::isfinite(N_Rd)) << t;
    EXPECT_GE(u, 200e3 / N_Rd - 1e-9) << t;
    // The share of N as printed: |N|/N_Rd, never negative.
    EXPECT_NEAR(200e3 / N_Rd, Value_After(t, "N╬\\Ed╬r/N╬\\Rd╬r+M╬\\Ed╬r/M╬\\Rd╬r = "), 0.0006) << t;
}

// With the explanatory sketches the effective section is drawn beside its
// values; the values and the check stay the same.
TEST(Web_Buckling_Effective, SketchOfTheEffectiveSection)
{
    Xsect_Rec X;
    Set_Girder(X, 4.0);
    double u_plain = 0.0, u_sketch = 0.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, 0.0, 400e6, 0.0, 1.0, 1.1, 0,
                                                      &u_plain, nullptr, 1, 0));
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, 0.0, 400e6, 0.0, 1.0, 1.1, 0,
                                                      &u_sketch, doc.stream(), 1, 1));
    EXPECT_EQ(u_plain, u_sketch);
    const std::string raw = doc.raw();
    EXPECT_TRUE(testutil::Contains(raw, " 38 0   0\n")) << raw;
    EXPECT_TRUE(testutil::Contains(raw, "OLI_MARGINS 1 9")) << raw;
    EXPECT_TRUE(testutil::Contains(testutil::Paragraph_Text(raw), "Nachweis: M╬\\Ed╬r/M╬\\Rd╬r = 0.481"))
        << raw;
    EXPECT_EQ(0.0, Doc_Get_Left_Indent());
}

TEST(Web_Buckling_Effective, FlangeInducedBucklingThatCannotBeExcludedFails)
{
    // Web 560 x 1.5 under flanges 300 x 20: h_w/t_w = 373 against at most
    // k·E/f_yf·(A_w/A_fc)^1/2 = 0.55·893.6·(840/6000)^1/2 = 184.
    Xsect_Rec X;
    Set_Girder(X, 1.5);
    double u = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, 0.0, 200e6, 0.0, 1.0, 1.1, 0, &u,
                                                      doc.stream(), 1, 0));
    EXPECT_EQ(-1.0, u);
    EXPECT_TRUE(
        testutil::Contains(doc.text(), "flanschinduziertes Stegbeulen kann nicht ausgeschlossen werden"));
}

TEST(Web_Buckling, PanelInTensionHasNoBucklingRisk)
{
    Xsect_Rec X;
    Set_Girder(X, 4.0);
    for (int method = 0; method < 2; method++) {
        double u = -5.0;
        testutil::Doc_Capture doc;
        const int r = method ? Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1500.0, -500e3, 0.0, 0.0,
                                                                    1.0, 1.1, 1, &u, doc.stream(), 1, 0)
                             : Joint_Web_Buckling_Reduced_Stress(&X, 0, 1, 0.0, 1500.0, -500e3, 0.0, 0.0, 1.0,
                                                                 1.1, 1, &u, doc.stream(), 1);
        EXPECT_EQ(0, r);
        EXPECT_EQ(0.0, u);
        EXPECT_TRUE(testutil::Contains(doc.text(), "ê  keine Beulgefahr")) << method;
    }
}

// Shear and bending of the 4 mm web at a = 1000 mm (EN 1993-1-5 5.2, 7.1):
// k_tau = 5.34 + 4 (560/1000)² = 6.594, lambda_w = 0.76 (235/tau_cr)^1/2,
// chi_w = 1.37/(0.7 + lambda_w) (rigid end post), V_bw = chi_w·235·560·4/(√3·1.1);
// M_Ed = 850 kNm > M_f,Rd = 300·20·580·235 = 817.8 kNm: the flanges add nothing,
// eta_3 = V/V_bw > 0.5; M_pl,Rd = W_pl·235 = 891.5 kNm;
// U = eta_1 + (1 - M_f/M_pl)·(2 eta_3 - 1)² with eta_1 = M/M_pl.
TEST(Web_Buckling_Effective, InteractionOfBendingAndShear)
{
    Eta_Guard eta(1.2);
    Xsect_Rec X;
    Set_Girder(X, 4.0);
    const double M = 850e6, V = 250e3;
    const double tau_cr = (5.34 + 4.0 * 0.56 * 0.56) * Sigma_E(4.0, 560.0);
    const double lw = 0.76 * std::sqrt(235.0 / tau_cr);
    const double V_bw = 1.37 / (0.7 + lw) * 235.0 * 560.0 * 4.0 / (std::sqrt(3.0) * 1.1);
    const double eta_3 = V / V_bw;
    EXPECT_GT(eta_3, 0.502);
    const double M_pl = 3793600.0 * 235.0, M_f = 300.0 * 20.0 * 580.0 * 235.0;
    const double U_i = M / M_pl + (1.0 - M_f / M_pl) * std::pow(2 * eta_3 - 1, 2);
    double u = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1000.0, 0.0, M, V, 1.0, 1.1, 1, &u,
                                                      doc.stream(), 2, 0));
    const std::string t = doc.text();
    // Bending alone governs here (U_p above 1); the interaction and the
    // shear lines are there with their hand values.
    char line[120];
    std::snprintf(line, sizeof line, "(2╬/.╬r┴╬\\3╬r-1)² = %.3lf", U_i);
    EXPECT_TRUE(testutil::Contains(t, line)) << line << "\n" << t;
    std::snprintf(line, sizeof line, "Nachweis: V╬\\Ed╬r/V╬\\b,Rd╬r = %.3lf", V / V_bw);
    EXPECT_TRUE(testutil::Contains(t, line)) << line << "\n" << t;
    EXPECT_GE(u, U_i);
    // A shear of 0.5 V_bw or less needs no interaction.
    testutil::Doc_Capture low;
    EXPECT_EQ(0, Joint_Web_Buckling_Effective_Section(&X, 0, 1, 0.0, 1000.0, 0.0, M, 0.5 * V_bw, 1.0, 1.1, 1,
                                                      &u, low.stream(), 1, 0));
    EXPECT_TRUE(testutil::Contains(low.text(), "╬_Interaktion╬r nicht erforderlich")) << low.text();
}

// The reduced stress method on the 4 mm web under shear alone: the panel
// d_w x 1000 with the shear depth h_w = 560; tau = V/A_vz.
TEST(Web_Buckling_Reduced, ShearOfTheWebWithAndWithoutWebPlates)
{
    Eta_Guard eta(1.2);
    Xsect_Rec X;
    Set_Girder(X, 4.0);
    const double V = 150e3, tau = V / 2240.0;
    const double tau_cr = (5.34 + 4.0 * 0.56 * 0.56) * Sigma_E(4.0, 560.0);
    const double lw = 0.76 * std::sqrt(235.0 / tau_cr);
    const double U_tau = tau / (1.37 / (0.7 + lw) * 235.0 / (std::sqrt(3.0) * 1.1));
    double u = 0.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Reduced_Stress(&X, 0, 1, 0.0, 1000.0, 0.0, 0.0, V, 1.0, 1.1, 1, &u,
                                                   nullptr, 0));
    EXPECT_NEAR(U_tau, u, 0.01 * U_tau); // the interaction's slenderness 0.7598 vs 0.76 may govern slightly
    EXPECT_GE(u, U_tau - 1e-12);
    // A shear force that is no number fails the check; it must not pass as no stress.
    double u_nan = 0.0;
    EXPECT_EQ(1, Joint_Web_Buckling_Reduced_Stress(&X, 0, 1, 0.0, 1000.0, 0.0, 0.0, std::nan(""), 1.0, 1.1, 1,
                                                   &u_nan, nullptr, 0));
    EXPECT_TRUE(Nachweis_U_Failed(u_nan));
    // Two web plates of 4 mm add 2·4/2 = 4 mm for the call and are taken back.
    double u2 = 0.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Reduced_Stress(&X, 2, 1, 4.0, 1000.0, 0.0, 0.0, V, 1.0, 1.1, 1, &u2,
                                                   nullptr, 0));
    EXPECT_EQ(4.0, X.t_w);
    EXPECT_EQ(14240.0, X.A);
    Xsect_Rec Y;
    Set_Girder(Y, 8.0);
    double u8 = 0.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Reduced_Stress(&Y, 0, 1, 0.0, 1000.0, 0.0, 0.0, V, 1.0, 1.1, 1, &u8,
                                                   nullptr, 0));
    EXPECT_DOUBLE_EQ(u8, u2);
    // A plate thinner than 0.001 mm counts with the web's thickness.
    double u0 = 0.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Reduced_Stress(&X, 2, 1, 0.0, 1000.0, 0.0, 0.0, V, 1.0, 1.1, 1, &u0,
                                                   nullptr, 0));
    EXPECT_DOUBLE_EQ(u8, u0);
    // Without the shear screen's request the shear stress is left out.
    double u_off = 5.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Reduced_Stress(&X, 0, 1, 0.0, 1000.0, 0.0, 0.0, V, 1.0, 1.1, 0, &u_off,
                                                   nullptr, 0));
    EXPECT_EQ(0.0, u_off);
}

// The joint of the fixture with the 4 mm column web and stiffeners at
// d_st = 600 mm; the column below carries V_c = 200 kN.
class Joint_Buckling_Test : public beul_test::Panel_Joint_Test {
protected:
    void SetUp() override
    {
        Build(4.0, 600.0);
        j.buckling_method = 0;
        j.section_method = 0;
        B().v_c = 200e3;
    }
    // The panel length between the stiffeners: d_st less half the tension
    // plate and half the stiffener (both from the joint's plate accessors).
    double Panel_Length()
    {
        int e_t = 0, e_s = 0;
        Plate_Rec t, st;
        Joint_Get_Tension_Plate(&j.geom, 0, 0, &e_t, nullptr, nullptr, nullptr, &t);
        Joint_Get_Web_Stiffener(&j.geom, 0, 0, &e_s, nullptr, nullptr, nullptr, &st);
        return 600.0 - ((e_t ? t.t : 0.0) + (e_s ? st.t : 0.0)) / 2.0;
    }
};

TEST_F(Joint_Buckling_Test, BoundedColumnPanelIsVerifiedAndFolded)
{
    Eta_Guard eta(1.2);
    B().u_side = 0.2;
    r.u_case = 0.1;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Check_Plate_Buckling(&j, 0, &r, doc.stream(), 1));
    EXPECT_EQ(0, joint_panel_check_active);
    // Shear alone: tau = 200e3/2240 = 89.3 N/mm² on the panel 560 x 4 with
    // a = 600 - 15/2 - 15/2 = 585 (a/h_w = 1.045): k_tau = 5.34 + 4 (h_w/a)²,
    // lambda_w = 0.76 (235/tau_cr)^1/2, U = tau/(chi_w·f_y/(√3·gamma_M1)).
    const double a = Panel_Length();
    EXPECT_NEAR(585.0, a, 1e-9);
    const double al = a / 560.0;
    const double k = al <= 1.001 ? 4.0 + 5.34 / (al * al) : 5.34 + 4.0 / (al * al);
    const double lw = 0.76 * std::sqrt(235.0 / (k * Sigma_E(4.0, 560.0)));
    const double chi = lw < 0.83 / 1.2 - 0.001 ? 1.2 : lw <= 1.079 ? 0.83 / lw : 1.37 / (0.7 + lw);
    const double U_tau = 200e3 / 2240.0 / (chi * 235.0 / (std::sqrt(3.0) * 1.1));
    EXPECT_NEAR(U_tau, B().u_buckling, 0.01 * U_tau);
    Xsect_Rec C = j.geom.column;
    double u = 0.0;
    EXPECT_EQ(
        0, Joint_Web_Buckling_Reduced_Stress(&C, 0, 0, 0.0, a, 0.0, 0.0, 200e3, 1.0, 1.1, 1, &u, nullptr, 0));
    EXPECT_DOUBLE_EQ(u, B().u_buckling);
    EXPECT_DOUBLE_EQ(u, B().u_side);
    EXPECT_DOUBLE_EQ(u, r.u_case);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "╬HStützensteg\n")) << t;
    EXPECT_TRUE(testutil::Contains(t, "Schubbeulen: ")) << t;
    EXPECT_TRUE(testutil::Contains(t, "Anforderungen an die Steifen: Nachweis der Stegsteifen erforderlich"))
        << t;
}

TEST_F(Joint_Buckling_Test, ScreensThatPassLeaveThePanelAlone)
{
    // A 12 mm web: h_w/t_w = 46.7 below 72 ε/η = 60, and no N or M for the
    // class screen.
    Set_Girder(j.geom.column, 12.0);
    B().u_buckling = 0.33;
    EXPECT_EQ(0, Joint_Check_Plate_Buckling(&j, 0, &r, nullptr, 0));
    EXPECT_EQ(0.33, B().u_buckling);
    EXPECT_EQ(0.0, B().u_side);
}

} // namespace
