// Plate buckling kernels and panel checks against hand calculations with the
// formulas and table values of EN 1993-1-5 (4.4, 4.5, 3.3 Table 3.1, 5.2 to
// 5.5, 10 and Annex A.3).
#include <gtest/gtest.h>

#include <cmath>

#include "../../common/testutil.h"
#include "beul_fixture.h"
#include "nad/nadset.h"
#include "stahl_ec3/anschluss/buckling/beulen.h"
#include "stahl_ec3/anschluss/buckling/beulfeld.h"

namespace {

// A plate of S235 (f_y 235, E 210000, nu 0.3) with thickness, width, length.
Plate_Rec Plate(double t, double b, double l)
{
    Plate_Rec p;
    Plate_Init(&p);
    Matl_Init(&p.material);
    p.material.f_y = 235.0;
    p.material.E = 210000.0;
    p.material.nu = 0.3;
    p.t = t;
    p.b = b;
    p.l = l;
    return p;
}

using beul_test::Eta_Guard;
using beul_test::Sigma_E;

// k_sigma of EN 1993-1-5 Table 4.1 (internal) and Table 4.2 (outstand),
// read back as sigma_cr,p / sigma_E; a band limit belongs to the lower band.
TEST(Buckle_Kernel, BucklingFactorOfEdgeStressRatio)
{
    const Plate_Rec p = Plate(10.0, 500.0, 1000.0);
    const double sE = Sigma_E(10.0, 500.0); // 75.92 N/mm²
    struct Case {
        int two_sided;
        double s1, s2, psi, k;
    } cases[] = {
        {1, 100, 100, 1.0, 4.0},                   // 8.2/(1.05+1)
        {1, 100, 50, 0.5, 8.2 / 1.55},             // 5.29
        {1, 100, 0, 0.0, 7.81},                    // psi = 0: 7.81 - 6.29·0 + 9.78·0
        {1, 100, -50, -0.5, 7.81 + 3.145 + 2.445}, // 13.40
        {1, 100, -100, -1.0, 23.92},               // psi = -1: 5.98·(1+1)²
        {1, 100, -200, -2.0, 5.98 * 9.0},          // 53.82
        {1, 100, -300, -3.0, 23.92},               // psi <= -3
        {1, -50, 100, -0.5, 7.81 + 3.145 + 2.445}, // the smaller over the larger
        {0, 100, 100, 1.0, 0.578 / 1.34},          // 0.431, Table 4.2 top
        {0, 100, 0, 0.0, 1.7},                     //
        {0, 100, -100, -1.0, 23.8},                //
        {0, 50, 100, 0.5, 0.4825},                 // Table 4.2 bottom: 0.57 - 0.21 psi + 0.07 psi²
        {0, -50, 100, -0.5, 0.6925},               // 0.57 + 0.105 + 0.0175
        {0, -100, 100, -1.0, 0.57 + 0.21 + 0.07},  // 0.85
        {0, -300, 100, -3.0, 1.83},                //
    };
    for (const Case &c : cases) {
        double psi = 7.0;
        const double s = Buckle_Calc_Critical_Plate_Stress(&p, c.two_sided, c.s1, c.s2, &psi, nullptr, 2);
        EXPECT_NEAR(c.psi, psi, 1e-12) << c.two_sided << " " << c.s1 << " " << c.s2;
        EXPECT_NEAR(c.k * sE, s, 1e-9 * s) << c.two_sided << " " << c.s1 << " " << c.s2;
    }
    // 4·sigma_E of a 10 x 500 plate: 4·pi²·210000·100/(12·0.91·500²) = 303.7 N/mm².
    EXPECT_NEAR(303.7, Buckle_Calc_Critical_Plate_Stress(&p, 1, 1, 1, nullptr, nullptr, 0), 0.05);
}

TEST(Buckle_Kernel, CriticalStressReportShowsRatioFactorAndStress)
{
    const Plate_Rec p = Plate(10.0, 500.0, 1000.0);
    testutil::Doc_Capture doc;
    double psi;
    Buckle_Calc_Critical_Plate_Stress(&p, 1, 100.0, 100.0, &psi, doc.stream(), 1);
    Buckle_Calc_Critical_Plate_Stress(&p, 0, 100.0, 100.0, &psi, nullptr, 2);
    const std::string t = doc.text();
    EXPECT_EQ(
        "zweiseitig gestütztes Blechfeld: Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = 1.000  ê  Beulwert "
        "k╬\\╠╬r = 4.00\n"
        "kritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r╬/.╬r╠╬\\E╬r = 303.7 N/mm²,   ╠╬\\E╬r = 75.9 N/mm²\n",
        t);
    testutil::Doc_Capture none;
    Buckle_Calc_Critical_Plate_Stress(&p, 1, 100.0, 100.0, &psi, none.stream(), 0);
    EXPECT_EQ("", none.text());
}

// k_tau of Annex A.3: a/h_w >= 1: 5.34 + 4 (h_w/a)², below: 4 + 5.34 (h_w/a)²;
// the program takes a/h_w up to 1.001 as the short panel.
TEST(Buckle_Kernel, ShearBucklingFactorOfPanelAspect)
{
    const double sE = Sigma_E(8.0, 1000.0); // 12.15 N/mm²
    struct Case {
        double a, k;
    } cases[] = {
        {2000.0, 5.34 + 1.0},                     // 6.34
        {500.0, 4.0 + 5.34 * 4.0},                // 25.36
        {1001.0, 4.0 + 5.34 / (1.001 * 1.001)},   // still the short panel
        {1001.1, 5.34 + 4.0 / (1.0011 * 1.0011)}, // the long panel
    };
    for (const Case &c : cases) {
        const Plate_Rec p = Plate(8.0, 1000.0, c.a);
        EXPECT_NEAR(c.k * sE, Buckle_Calc_Critical_Shear_Stress(&p, nullptr, 0), 1e-9) << c.a;
    }
}

// rho of EN 1993-1-5 4.4 (2): internal (lambda - 0.055 (3 + psi))/lambda² above
// 0.5 + (0.085 - 0.055 psi)^1/2, outstand (lambda - 0.188)/lambda² above 0.748.
TEST(Buckle_Kernel, PlateReductionFactor)
{
    struct Case {
        int two_sided;
        double lambda, psi, rho;
    } cases[] = {
        {1, 1.0, 1.0, 1.0 - 0.22},            // 0.780
        {1, 1.2, -1.0, (1.2 - 0.11) / 1.44},  // 0.757
        {1, 0.5 + std::sqrt(0.03), 1.0, 1.0}, // exactly at the limit 0.673
        {1, 0.6, 1.0, 1.0},                   //
        {1, 2.0, -3.0, 0.5},                  // (3 + psi) = 0: 1/lambda
        {1, 2.0, -5.0, 0.5},                  // (3 + psi) taken as 0, not (2 + 0.11)/4
        {0, 1.0, 1.0, 0.812},                 //
        {0, 0.748, 1.0, 1.0},                 // at the limit
        {0, 2.0, 1.0, (2.0 - 0.188) / 4.0},   // 0.453
    };
    for (const Case &c : cases)
        EXPECT_NEAR(c.rho, Buckle_Calc_Plate_Reduction(c.two_sided, nullptr, 0, c.lambda, c.psi), 1e-12)
            << c.two_sided << " " << c.lambda << " " << c.psi;
    testutil::Doc_Capture doc;
    Buckle_Calc_Plate_Reduction(1, doc.stream(), 1, 1.0, 1.0);
    Buckle_Calc_Plate_Reduction(0, doc.stream(), 1, 0.5, 1.0);
    EXPECT_EQ("Abminderungsfaktor für ┼╬\\p╬r > 0.5 + (0.085-0.055╬/.╬r©)╬/1/2╬r = 0.673:  ╦ = "
              "(┼╬\\p╬r-0.055╬/.╬r(3+©))/┼╬\\p╬r² = 0.780 ¾ 1\n"
              "Abminderungsfaktor für ┼╬\\p╬r < 0.748:  ╦ = 1\n",
              doc.text());
}

// Table 3.1: beta_1 = 1/(1 + 6.4 k²), beta_2 = 1/(1 + 6 (k - 1/(2500 k)) + 1.6 k²)
// for 0.02 < k <= 0.7, 1/(5.9 k) and 1/(8.6 k) above; beta_0 = (0.55 + 0.025/k) beta_1.
TEST(Buckle_Kernel, ShearLagFactor)
{
    double kappa = -1.0;
    // k = b0/L_e = 100/1000 = 0.1
    EXPECT_NEAR(1.0 / 1.064, Buckle_Calc_Shear_Lag_Factor(1, &kappa, 0.0, 100.0, 10.0, 1000.0), 1e-12);
    EXPECT_NEAR(0.1, kappa, 1e-15);
    EXPECT_NEAR(1.0 / (1.0 + 6.0 * 0.096 + 0.016),
                Buckle_Calc_Shear_Lag_Factor(2, nullptr, 0.0, 100.0, 10.0, 1000.0), 1e-12);
    EXPECT_NEAR(0.8 / 1.064, Buckle_Calc_Shear_Lag_Factor(0, nullptr, 0.0, 100.0, 10.0, 1000.0), 1e-12);
    // alpha_0 = 2 doubles k to 0.2.
    EXPECT_NEAR(1.0 / 1.256, Buckle_Calc_Shear_Lag_Factor(1, &kappa, 2.0, 100.0, 10.0, 1000.0), 1e-12);
    EXPECT_NEAR(0.2, kappa, 1e-15);
    // k = 1: the third band; beta_0 = 0.575/5.9
    EXPECT_NEAR(1.0 / 5.9, Buckle_Calc_Shear_Lag_Factor(1, nullptr, 0.0, 500.0, 10.0, 500.0), 1e-12);
    EXPECT_NEAR(1.0 / 8.6, Buckle_Calc_Shear_Lag_Factor(2, nullptr, 0.0, 500.0, 10.0, 500.0), 1e-12);
    EXPECT_NEAR(0.575 / 5.9, Buckle_Calc_Shear_Lag_Factor(0, nullptr, 0.0, 500.0, 10.0, 500.0), 1e-12);
    // k = 0.7009 still in the middle band
    EXPECT_NEAR(1.0 / (1.0 + 6.4 * 0.7009 * 0.7009),
                Buckle_Calc_Shear_Lag_Factor(1, nullptr, 0.0, 700.9, 10.0, 1000.0), 1e-12);
    // k = 0.0209: no shear lag; k = 0.05: 0.025/k = 0.5 > 0.45, beta_0 = beta_1
    EXPECT_DOUBLE_EQ(1.0, Buckle_Calc_Shear_Lag_Factor(2, nullptr, 0.0, 20.9, 10.0, 1000.0));
    EXPECT_NEAR(1.0 / 1.016, Buckle_Calc_Shear_Lag_Factor(0, nullptr, 0.0, 50.0, 10.0, 1000.0), 1e-12);
    // Invalid input and kinds give 0 and leave kappa alone.
    kappa = -1.0;
    EXPECT_EQ(0.0, Buckle_Calc_Shear_Lag_Factor(1, &kappa, 0.0, 0.0, 10.0, 1000.0));
    EXPECT_EQ(0.0, Buckle_Calc_Shear_Lag_Factor(1, &kappa, 0.0, 100.0, 10.0, 0.0));
    EXPECT_EQ(-1.0, kappa);
    EXPECT_EQ(0.0, Buckle_Calc_Shear_Lag_Factor(3, nullptr, 0.0, 100.0, 10.0, 1000.0));
}

// chi_w of EN 1993-1-5 Table 5.1: eta below 0.83/eta, 0.83/lambda_w up to 1.08,
// then 1.37/(0.7 + lambda_w) (rigid end post) or 0.83/lambda_w;
// lambda_w = 0.76 (f_yw/tau_cr)^1/2.
TEST(Buckle_Kernel, ShearReductionFactor)
{
    Eta_Guard eta(1.2);
    auto lambda_w = [](double t, double h, double a) {
        const double k = a / h >= 1.0 ? 5.34 + 4.0 * (h / a) * (h / a) : 4.0 + 5.34 * (h / a) * (h / a);
        return 0.76 * std::sqrt(235.0 / (k * Sigma_E(t, h)));
    };
    // Slender: h_w 1000, t_w 8, a 2000: tau_cr = 6.34·12.15 = 77.0, lambda_w = 1.328.
    const Plate_Rec slender = Plate(8.0, 1000.0, 2000.0);
    const double l1 = lambda_w(8.0, 1000.0, 2000.0);
    EXPECT_NEAR(1.328, l1, 0.001);
    EXPECT_NEAR(1.37 / (0.7 + l1), Buckle_Calc_Shear_Reduction(&slender, 1, nullptr, 1.0, 0), 1e-9); // 0.676
    EXPECT_NEAR(0.83 / l1, Buckle_Calc_Shear_Reduction(&slender, 0, nullptr, 1.0, 0), 1e-9);         // 0.625
    // Middle: t_w 12: lambda_w = 0.885, chi_w = 0.938 either way.
    const Plate_Rec middle = Plate(12.0, 1000.0, 2000.0);
    const double l2 = lambda_w(12.0, 1000.0, 2000.0);
    EXPECT_NEAR(0.83 / l2, Buckle_Calc_Shear_Reduction(&middle, 1, nullptr, 1.0, 0), 1e-9);
    EXPECT_NEAR(0.83 / l2, Buckle_Calc_Shear_Reduction(&middle, 0, nullptr, 1.0, 0), 1e-9);
    // Stocky: h_w 400, t_w 20: lambda_w = 0.212 < 0.83/1.2, chi_w = eta.
    const Plate_Rec stocky = Plate(20.0, 400.0, 800.0);
    EXPECT_DOUBLE_EQ(1.2, Buckle_Calc_Shear_Reduction(&stocky, 1, nullptr, 1.0, 0));
    for (double eta_set : {1.0, 0.0, -1.2, std::nan("")}) {
        Eta_Guard other(eta_set); // eta that is no positive number counts as 1.0
        EXPECT_DOUBLE_EQ(1.0, Buckle_Calc_Shear_Reduction(&stocky, 1, nullptr, 1.0, 0)) << eta_set;
    }
    // No shear: 0 and no line.
    testutil::Doc_Capture doc;
    EXPECT_EQ(0.0, Buckle_Calc_Shear_Reduction(&slender, 1, doc.stream(), 0.0, 2));
    EXPECT_EQ("", doc.text());
}

TEST(Buckle_Kernel, ShearReductionReportLeadsWithTheCriticalStress)
{
    Eta_Guard eta(1.2);
    const Plate_Rec p = Plate(8.0, 1000.0, 2000.0);
    testutil::Doc_Capture doc;
    Buckle_Calc_Shear_Reduction(&p, 1, doc.stream(), 50.0, 1);
    EXPECT_EQ(
        "Schubbeulwert für a/h╬\\w╬r = 2.00 > 1:  k╬\\Í╬r = 5.34 + 4/(a/h╬\\w╬r)² = 6.34\n"
        "kritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r╬/.╬r╠╬\\E╬r = 77.0 N/mm²,   ╠╬\\E╬r = 12.1 N/mm²\n"
        "modifizierte Schlankheit ┼╬\\w╬r = 0.76╬/.╬r(f╬\\yw╬r/Í╬\\cr,p╬r) = 1.328\n"
        "Abminderungsfaktor für ┼╬\\w╬r ‗ 1.08:  ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = 0.676\n",
        doc.text());
}

// Effective widths of EN 1993-1-5 Tables 4.1 and 4.2 (S235, gamma_M0 1.0).
TEST(Buckle_Panel, EffectiveWidthOfCompressedPlates)
{
    double b_e1 = -1, b_t = -1;
    // Internal plate 500 x 10, uniform compression: sigma_cr = 4·75.92 = 303.7,
    // lambda_p = (235/303.7)^1/2 = 0.880, rho = (0.880 - 0.22)/0.880² = 0.852.
    {
        const Plate_Rec p = Plate(10.0, 500.0, 2000.0);
        const double lp = std::sqrt(235.0 / (4.0 * Sigma_E(10.0, 500.0)));
        const double rho = (lp - 0.22) / (lp * lp);
        EXPECT_NEAR(0.852, rho, 0.001);
        EXPECT_NEAR(rho * 500.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, 100, 0, 1.0, &b_e1, &b_t, nullptr, 0), 1e-9);
        EXPECT_NEAR(0.5 * rho * 500.0, b_e1, 1e-9); // b_e1 = 2 b_eff/(5 - 1)
        EXPECT_EQ(0.0, b_t);
    }
    // Internal plate 500 x 4 in bending, psi = -1: k = 23.92, sigma_cr = 23.92·12.15 = 290.6,
    // lambda_p = 0.899 > 0.5 + 0.14^1/2 = 0.874, rho = (0.899 - 0.11)/0.899² = 0.976;
    // b_c = b/2, b_eff = rho·b_c, b_e1 = 0.4 b_eff, tension part b/2.
    {
        const Plate_Rec p = Plate(4.0, 500.0, 2000.0);
        const double lp = std::sqrt(235.0 / (23.92 * Sigma_E(4.0, 500.0)));
        const double rho = (lp - 0.11) / (lp * lp);
        EXPECT_NEAR(0.976, rho, 0.001);
        EXPECT_NEAR(rho * 250.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, -100, 0, 1.0, &b_e1, &b_t, nullptr, 0),
                    1e-9);
        EXPECT_NEAR(0.4 * rho * 250.0, b_e1, 1e-9);
        EXPECT_NEAR(250.0, b_t, 1e-9);
    }
    // Outstand 150 x 8, uniform: k = 0.431, sigma_cr = 0.431·539.9 = 232.9,
    // lambda_p = 1.004, rho = (1.004 - 0.188)/1.004² = 0.809.
    {
        const Plate_Rec p = Plate(8.0, 150.0, 2000.0);
        const double lp = std::sqrt(235.0 / (0.578 / 1.34 * Sigma_E(8.0, 150.0)));
        const double rho = (lp - 0.188) / (lp * lp);
        EXPECT_NEAR(0.809, rho, 0.001);
        EXPECT_NEAR(rho * 150.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 0, 80, 80, 0, 1.0, &b_e1, &b_t, nullptr, 0), 1e-9);
        EXPECT_NEAR(rho * 150.0, b_e1, 1e-9);
    }
    // A stocky outstand 100 x 8 is not reduced (lambda_p 0.670 < 0.748).
    {
        const Plate_Rec p = Plate(8.0, 100.0, 2000.0);
        EXPECT_DOUBLE_EQ(
            100.0, Buckle_Check_Plate_Panel(&p, 0, 0.0, 0, 80, 80, 0, 1.0, nullptr, nullptr, nullptr, 0));
    }
    // A plate in tension keeps its width.
    {
        const Plate_Rec p = Plate(4.0, 500.0, 2000.0);
        testutil::Doc_Capture doc;
        EXPECT_DOUBLE_EQ(
            500.0, Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, -100, 0.0, 0, 1.0, &b_e1, &b_t, doc.stream(), 0));
        EXPECT_DOUBLE_EQ(500.0, b_e1);
        EXPECT_EQ(0.0, b_t);
        EXPECT_EQ("b╬\\t,eff╬r = 500.0 mm\n", doc.text());
    }
}

// Interaction of plate-like and column-like buckling (EN 1993-1-5 4.5.3, 4.5.4):
// sigma_cr,c = pi²·E·t²/(12(1-nu²)a²), lambda_c = (f_y/sigma_cr,c)^1/2, chi_c of
// curve c (alpha 0.49), xi = sigma_cr,p/sigma_cr,c - 1 in [0, 1],
// rho_c = (rho - chi_c)·xi·(2 - xi) + chi_c.
TEST(Buckle_Panel, ColumnLikeBucklingOfShortPanels)
{
    auto chi_c = [](double sigma_cr_c) {
        const double l = std::sqrt(235.0 / sigma_cr_c);
        const double phi = 0.5 * (1.0 + 0.49 * (l - 0.2) + l * l);
        return 1.0 / (phi + std::sqrt(phi * phi - l * l));
    };
    // 500 x 10, a = 300: sigma_cr,p = 303.7, sigma_cr,c = 75.92·(500/300)² = 210.9,
    // xi = 0.44, rho = 0.852, lambda_c = 1.056, chi_c = 0.508, rho_c = 0.745.
    {
        const Plate_Rec p = Plate(10.0, 500.0, 300.0);
        const double s_p = 4.0 * Sigma_E(10.0, 500.0), s_c = Sigma_E(10.0, 300.0);
        const double lp = std::sqrt(235.0 / s_p), rho = (lp - 0.22) / (lp * lp);
        const double xi = s_p / s_c - 1.0, chi = chi_c(s_c);
        EXPECT_NEAR(0.44, xi, 1e-9);
        EXPECT_NEAR(0.508, chi, 0.001);
        const double rho_c = (rho - chi) * xi * (2.0 - xi) + chi;
        EXPECT_NEAR(0.745, rho_c, 0.001);
        EXPECT_NEAR(rho_c * 500.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, 100, 1, 1.0, nullptr, nullptr, nullptr, 0),
                    1e-9);
        // Without the request the plate value holds.
        EXPECT_NEAR(rho * 500.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, 100, 0, 1.0, nullptr, nullptr, nullptr, 0),
                    1e-9);
    }
    // 1000 x 10, a = 300: sigma_cr,p = 75.92 < sigma_cr,c = 210.9: the strut governs, rho_c = chi_c = 0.508
    // (the plate alone would give rho = 0.497).
    {
        const Plate_Rec p = Plate(10.0, 1000.0, 300.0);
        EXPECT_NEAR(chi_c(Sigma_E(10.0, 300.0)) * 1000.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, 100, 1, 1.0, nullptr, nullptr, nullptr, 0),
                    1e-9);
    }
    // 250 x 10, a = 300: xi = 4·(300/250)² - 1 > 1: rho_c = rho (here 1).
    {
        const Plate_Rec p = Plate(10.0, 250.0, 300.0);
        EXPECT_NEAR(250.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, 100, 1, 1.0, nullptr, nullptr, nullptr, 0),
                    1e-9);
    }
    // A long panel (sigma_cr,c = 0.19 N/mm² <= 1) skips the interaction.
    {
        const Plate_Rec p = Plate(10.0, 500.0, 10000.0);
        const double lp = std::sqrt(235.0 / (4.0 * Sigma_E(10.0, 500.0)));
        EXPECT_NEAR((lp - 0.22) / (lp * lp) * 500.0,
                    Buckle_Check_Plate_Panel(&p, 0, 0.0, 1, 100, 100, 1, 1.0, nullptr, nullptr, nullptr, 0),
                    1e-9);
    }
}

// Shear lag on top of the effective width (note 3: beta_ult = max(beta, beta^kappa)).
TEST(Buckle_Panel, ShearLagReducesTheEffectiveWidth)
{
    int old = NAD_Get_EC3_Set()->ec3_8.note;
    NAD_Get_EC3_Set()->ec3_8.note = 3;
    const Plate_Rec p = Plate(20.0, 200.0, 2000.0); // stocky: rho = 1
    // kappa = 200/1000 = 0.2, beta_1 = 1/1.256 = 0.796, beta^kappa = 0.955.
    const double beta = 1.0 / 1.256;
    EXPECT_NEAR(200.0 * std::pow(beta, 0.2),
                Buckle_Check_Plate_Panel(&p, 1, 1000.0, 1, 100, 100, 0, 1.0, nullptr, nullptr, nullptr, 0),
                1e-9);
    // Note 2: alpha_0 = 1 for a fully effective plate: beta_ult = beta.
    NAD_Get_EC3_Set()->ec3_8.note = 2;
    EXPECT_NEAR(200.0 * beta,
                Buckle_Check_Plate_Panel(&p, 1, 1000.0, 1, 100, 100, 0, 1.0, nullptr, nullptr, nullptr, 0),
                1e-9);
    NAD_Get_EC3_Set()->ec3_8.note = old;
}

// Shear buckling resistance of a plate girder panel (EN 1993-1-5 5.2 to 5.5):
// web 1000 x 8, a = 2000, flanges 300 x 20, S235, gamma_M0 1.0, gamma_M1 1.1, eta 1.2.
// V_bw = chi_w·f_yw·h_w·t_w/(√3·gamma_M1) with chi_w = 1.37/(0.7 + 1.328) = 0.676;
// M_f,Rd = 300·20·235·(1000 + 20) = 1438.2 kNm; b_f = min(300, 30·ε·t_f + t_w) = 300;
// c = a·(0.25 + 1.6·b_f·t_f²·f_y/(t_w·h_w²·f_yw)) = 2000·(0.25 + 0.024) = 548 mm;
// V_bf = b_f·t_f²·f_y/(c·gamma_M1)·(1 - (M_Ed/M_f,Rd)²);
// lim = eta·f_yw·h_w·t_w/(√3·gamma_M1) = 1184.1 kN.
class Shear_Resistance_Test : public ::testing::Test {
protected:
    Eta_Guard eta{1.2};
    Plate_Rec web = Plate(8.0, 1000.0, 2000.0), flange = Plate(20.0, 300.0, 2000.0);
    const double lw = 0.76 * std::sqrt(235.0 / (6.34 * Sigma_E(8.0, 1000.0)));
    const double V_bw = 1.37 / (0.7 + lw) * 235.0 * 8000.0 / (std::sqrt(3.0) * 1.1);
    const double M_f = 300.0 * 20.0 * 235.0 * 1020.0;
    const double V_bf0 = 300.0 * 400.0 * 235.0 / (548.0 * 1.1);
    const double limit = 1.2 * 235.0 * 8000.0 / (std::sqrt(3.0) * 1.1);
    double V(double N, double M, double *bw = nullptr, FILE *out = nullptr, int level = 0)
    {
        return Buckle_Calc_Shear_Resistance(&web, &flange, 0.0, &flange, 0.0, 1, N, M, 1.0, 1.1, bw, out,
                                            level);
    }
};

TEST_F(Shear_Resistance_Test, WebAndFlangeContributions)
{
    double bw = 0.0;
    EXPECT_NEAR(V_bw + V_bf0, V(0.0, 0.0, &bw), 1e-6); // 666.7 + 46.8 kN
    EXPECT_NEAR(666.7e3, bw, 100.0);
    EXPECT_NEAR(46.8e3, V_bf0, 50.0);
    // Half the flange moment keeps 3/4 of the flanges' part; the sign of M does not matter.
    EXPECT_NEAR(V_bw + 0.75 * V_bf0, V(0.0, 0.5 * M_f), 1e-6);
    EXPECT_NEAR(V_bw + 0.75 * V_bf0, V(0.0, -0.5 * M_f), 1e-6);
    // M_Ed at M_f,Rd: the flanges add nothing.
    EXPECT_NEAR(V_bw, V(0.0, M_f), 1e-6);
    // N_Ed = half the flanges' axial resistance: M_f,Rd·0.5, so M_Ed = 0.25 M_f leaves 3/4.
    const double N_f = 2 * 300.0 * 20.0 * 235.0;
    EXPECT_NEAR(V_bw + 0.75 * V_bf0, V(0.5 * N_f, 0.25 * M_f), 1e-6);
    // N_Ed above the flanges' resistance: M_f,Rd = 0, no flange part.
    EXPECT_NEAR(V_bw, V(1.01 * N_f, 0.0), 1e-6);
}

TEST_F(Shear_Resistance_Test, ResistanceIsCappedAtTheLimit)
{
    // A web of 20 mm: chi_w = eta, V_bw = lim = 2960.2 kN; the flanges' part
    // 300·20²·235/(c·1.1) = 49.4 kN with c = 2000·(0.25 + 1.6·300·400/(20·1000²)) = 519.2 mm
    // is cut off.
    web.t = 20.0;
    const double lim20 = 1.2 * 235.0 * 20000.0 / (std::sqrt(3.0) * 1.1);
    testutil::Doc_Capture doc;
    EXPECT_NEAR(lim20, V(0.0, 0.0, nullptr, doc.stream(), 1), 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "3009.6 kN  >  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = 2960.2 kN\n")) << t;
    EXPECT_TRUE(testutil::Contains(t, "  mit lim V╬\\b,Rd╬r = (┴")) << t;
    EXPECT_EQ(0.0, Doc_Get_Left_Indent()); // the indents are paired
}

// Reduced stress method (EN 1993-1-5 10): panel b = h = 1000, t = 10, a = 2000,
// sigma_1 = sigma_2 = 100, tau = 50 N/mm², S235, gamma_M1 1.1, eta 1.2.
// sigma_cr = 4·18.98 = 75.92, tau_cr = 6.34·18.98 = 120.3;
// alpha_ult = 1/((100/235)² + 3 (50/235)²)^1/2 = 1.776;
// 1/alpha_cr = (1+psi)/(4 alpha_x) + (((1+psi)/(4 alpha_x))² + (1-psi)/(2 alpha_x²) + 1/alpha_tau²)^1/2;
// lambda_p = (alpha_ult/alpha_cr)^1/2 = 1.598; rho = (1.598 - 0.22)/1.598² = 0.540;
// chi_w = 1.37/(0.7 + 1.598) = 0.596; U = (100/(rho·235/1.1))² + 3 (50/(chi_w·235/1.1))² = 1.215.
TEST(Buckle_Panel, ReducedStressMethodCombinesDirectAndShearStresses)
{
    Eta_Guard eta(1.2);
    const Plate_Rec p = Plate(10.0, 1000.0, 2000.0);
    const double sE = Sigma_E(10.0, 1000.0);
    const double a_x = 4.0 * sE / 100.0, a_tau = 6.34 * sE / 50.0;
    const double a_ult = 1.0 / std::sqrt(std::pow(100.0 / 235.0, 2) + 3.0 * std::pow(50.0 / 235.0, 2));
    const double lead = 2.0 / (4.0 * a_x);
    const double a_cr = 1.0 / (lead + std::sqrt(lead * lead + 1.0 / (a_tau * a_tau)));
    const double lp = std::sqrt(a_ult / a_cr);
    EXPECT_NEAR(1.598, lp, 0.001);
    const double rho = (lp - 0.22) / (lp * lp), chi = 1.37 / (0.7 + lp);
    const double U = std::pow(100.0 / (rho * 235.0 / 1.1), 2) + 3.0 * std::pow(50.0 / (chi * 235.0 / 1.1), 2);
    EXPECT_NEAR(1.215, U, 0.001);
    Plate_Rec q = p;
    testutil::Doc_Capture doc;
    EXPECT_NEAR(U,
                Buckle_Check_Reduced_Stress(&q, 1000.0, 1, 100.0, 100.0, 50.0, 0, 1.0, 1.1, doc.stream(), 1),
                1e-9);
    EXPECT_EQ(1000.0, q.b); // the caller's plate is left as it was
    const std::string t = doc.text();
    EXPECT_TRUE(
        testutil::Contains(t, "Nachweis: (╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3╬/.╬r(Í╬\\Ed╬r/Í╬\\Rd╬r)² = 1.215  >  1  "))
        << t;
    // Shear alone: lambda_w = 0.76 (235/120.3)^1/2 = 1.062, chi_w = 0.83/1.062 = 0.781,
    // U = 50/(chi_w·235/(√3·1.1)) = 0.519.
    EXPECT_TRUE(testutil::Contains(t, "Nachweis: Í╬\\Ed╬r/Í╬\\Rd╬r = 0.519  <  1  ")) << t;
}

TEST(Buckle_Panel, ReducedStressMethodEdgeCases)
{
    Eta_Guard eta(1.2);
    const Plate_Rec p = Plate(10.0, 1000.0, 2000.0);
    // No compression and no shear: 0 with its line.
    testutil::Doc_Capture doc;
    EXPECT_EQ(0.0, Buckle_Check_Reduced_Stress(&p, 1000.0, 1, -20.0, 0.0, 0.0, 0, 1.0, 1.1, doc.stream(), 1));
    EXPECT_EQ("Zugblech: a = 2000.0 mm, b = 1000.0 mm, ╠╬\\1╬r = -20.00 N/mm², ╠╬\\2╬r = 0.00 N/mm²\n"
              "Beulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n",
              doc.text());
    // A stress that is no number fails the check instead of counting as none.
    const double nan = std::nan("");
    EXPECT_TRUE(
        std::isnan(Buckle_Check_Reduced_Stress(&p, 1000.0, 1, nan, 0.0, 0.0, 0, 1.0, 1.1, nullptr, 0)));
    EXPECT_TRUE(
        std::isnan(Buckle_Check_Reduced_Stress(&p, 1000.0, 1, 0.0, nan, 0.0, 0, 1.0, 1.1, nullptr, 0)));
    EXPECT_TRUE(
        std::isnan(Buckle_Check_Reduced_Stress(&p, 1000.0, 1, 0.0, 0.0, nan, 0, 1.0, 1.1, nullptr, 0)));
    EXPECT_TRUE(
        std::isnan(Buckle_Check_Reduced_Stress(&p, 1000.0, 1, 100.0, 100.0, nan, 0, 1.0, 1.1, nullptr, 0)));
    // Pure shear: 1/alpha_cr = 1/alpha_tau, lambda_p = (f_y/(√3·tau_cr))^1/2 = 0.7598 (f_y/tau_cr)^1/2,
    // the interaction gives √3·tau/(chi_w·f_y/gamma_M1) with that slenderness.
    const double tau_cr = 6.34 * Sigma_E(10.0, 1000.0);
    const double lp = std::sqrt(235.0 / (std::sqrt(3.0) * tau_cr));
    const double U_int = std::sqrt(3.0) * 50.0 / (0.83 / lp * 235.0 / 1.1);
    const double U_tau = 50.0 / (0.83 / (0.76 * std::sqrt(235.0 / tau_cr)) * 235.0 / (std::sqrt(3.0) * 1.1));
    EXPECT_NEAR(U_tau, U_int, 0.001);
    EXPECT_NEAR(std::max(U_int, U_tau),
                Buckle_Check_Reduced_Stress(&p, 1000.0, 1, 0.0, 0.0, 50.0, 0, 1.0, 1.1, nullptr, 0), 1e-9);
    // Both edges in tension under shear: the direct stress counts unreduced
    // (rho = 1) and by its magnitude, the slenderness comes from shear alone:
    // alpha_ult = 1/((200/235)² + 3 (50/235)²)^1/2 = 1.078, alpha_cr = tau_cr/50 = 2.406,
    // lambda = 0.669 < 0.83/1.2: chi_w = 1.2;
    // U = (200/(235/1.1))² + 3 (50/(1.2·235/1.1))² = 0.877 + 0.114 = 0.991.
    const double a_ult = 1.0 / std::sqrt(std::pow(200.0 / 235.0, 2) + 3.0 * std::pow(50.0 / 235.0, 2));
    EXPECT_LT(std::sqrt(a_ult / (tau_cr / 50.0)), 0.83 / 1.2 - 0.001);
    const double U_i = std::pow(200.0 / (235.0 / 1.1), 2) + 3.0 * std::pow(50.0 / (1.2 * 235.0 / 1.1), 2);
    EXPECT_NEAR(0.991, U_i, 0.001);
    EXPECT_NEAR(
        U_i, Buckle_Check_Reduced_Stress(&p, 1000.0, 1, -200.0, -210.0, 50.0, 0, 1.0, 1.1, nullptr, 0), 1e-9);
    // Small stresses give the same slenderness as large ones: the check scales with the load.
    const double U1 = Buckle_Check_Reduced_Stress(&p, 1000.0, 1, 1.0, 1.0, 0.0, 0, 1.0, 1.1, nullptr, 0);
    const double U100 =
        Buckle_Check_Reduced_Stress(&p, 1000.0, 1, 100.0, 100.0, 0.0, 0, 1.0, 1.1, nullptr, 0);
    EXPECT_NEAR(U100 / 100.0, U1, 1e-12);
}

} // namespace
