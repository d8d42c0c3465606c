// Plate buckling kernels and panel checks against hand calculations with the
// formulas and table values of EN 1993-1-5 (4.4, 4.5, 3.3 Table 3.1, 5.2 to
// 5.5, 10 and Annex A.3).
#include <gtest/gtest.h>

#include <cmath>

#include "../../testutil.h"
#include "nad/nadset.h"
#include "stahl_ec3/anschluss/beulen.h"
#include "stahl_ec3/anschluss/beulfeld.h"

namespace {

const double PI2 = M_PI * M_PI;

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

// sigma_E = pi²·E·t² / (12·(1-nu²)·b²)
double Sigma_E(double t, double b) { return PI2 * 210000.0 * t * t / (12.0 * 0.91 * b * b); }

// The factor eta of the national annex for one test, restored afterwards.
struct Eta_Guard {
    double old;
    explicit Eta_Guard(double eta) : old(NAD_Get_EC3_Set()->ec3_8.eta) { NAD_Get_EC3_Set()->ec3_8.eta = eta; }
    ~Eta_Guard() { NAD_Get_EC3_Set()->ec3_8.eta = old; }
};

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
        {0, 50, 100, 0.5, 0.57 - 0.07},            // Table 4.2 bottom: 0.57 - 0.14 psi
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
    {
        Eta_Guard one(1.0);
        EXPECT_DOUBLE_EQ(1.0, Buckle_Calc_Shear_Reduction(&stocky, 1, nullptr, 1.0, 0));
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

} // namespace
