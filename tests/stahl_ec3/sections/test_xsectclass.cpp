// Cross-section class by c/t against EN 1993-1-1 Table 5.2, worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "stahl_ec3/sections/xsectclass.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

// Rolled I sections of the profile tables, completed, with the grade's f_y.
Xsect_Rec rolled(double h, double b, double t_w, double t_f, double r, double f_y)
{
    Xsect_Rec s = Param(XSECT_I, h, t_w, b, t_f, b, t_f, 1, r);
    EXPECT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
    s.matl.f_y = f_y;
    s.matl.E = 210000.0;
    return s;
}

Xsect_Rec ipe300(double f_y) { return rolled(300, 150, 7.1, 10.7, 15, f_y); }
Xsect_Rec heb300(double f_y) { return rolled(300, 300, 11, 19, 27, f_y); }

} // namespace

// Single elements in uniform compression (EN 1993-1-1 Table 5.2, ε = √(235/f_y)):
// internal 33/38/42, outstand 9/10/14, tube 50/70/90 of (d/t)/ε².
TEST(XsectClass, ElementInUniformCompression)
{
    struct Case {
        int kind;
        double c, t, f_y, N;
        int cls;
    } cases[] = {
        {XSECT_ELEMENT_INTERNAL, 300, 10, 235, 0, 1},   // 30 ≤ 33
        {XSECT_ELEMENT_INTERNAL, 400, 10, 235, 0, 3},   // 38 < 40 ≤ 42
        {XSECT_ELEMENT_INTERNAL, 430, 10, 235, 0, 4},   // 43 > 42
        {XSECT_ELEMENT_OUTSTAND, 120, 10, 355, 0, 4},   // 12/0.8136 = 14.75 > 14
        {XSECT_ELEMENT_TUBE, 600, 10, 275, 0, 3},       // 60/0.8545 = 70.2 > 70
        {XSECT_ELEMENT_ANGLE_LEG, 145, 10, 235, 0, 3},  // 14.5 ≤ 15
        {XSECT_ELEMENT_ANGLE_MEAN, 112, 10, 235, 0, 3}, // 11.2 ≤ 11.5
        {XSECT_ELEMENT_ANGLE_MEAN, 120, 10, 235, 0, 4},
        {XSECT_ELEMENT_INTERNAL, 300, 0, 235, 0, 0}, // no thickness: no class
        {XSECT_ELEMENT_INTERNAL, 300, 10, 0, 0, 0},  // no strength: no class
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.cls, Xsect_Check_Element_Ct(c.kind, c.c, c.t, c.f_y, c.N, 1.0, nullptr, 0))
            << c.kind << " " << c.c << "/" << c.t;
    // A compression below f_y raises the class 3 limit by √(f_y/(γ_M0·σ)):
    // σ = 355/1.21 = 293.4 N/mm², N = σ·c·t; lim3 = 14·1.1 = 15.4 > 14.75: class 3.
    double sigma = 355.0 / 1.21;
    EXPECT_EQ(3, Xsect_Check_Element_Ct(XSECT_ELEMENT_OUTSTAND, 120, 10, 355, sigma * 1200, 1.0, nullptr, 0));
}

// Classification under a stress distribution: α = 0.5 takes the bending limits
// 72/83/124, other α the α and ψ formulas; outstands with the tip in tension.
TEST(XsectClass, ElementUnderStressDistribution)
{
    double U = -1;
    // Pure bending, c/t = 100 at ε = 1: 83 < 100 ≤ 124, class 3; U against lim3 = 100/124.
    EXPECT_EQ(3, Xsect_Classify_Element(0, 3, &U, 100, 235, 0, 0.5, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_NEAR(100.0 / 124.0, U, 1e-9);
    // α = 0.52: ψ = 1 − 1/0.52 = −0.923; lim3 = 42/(0.67 + 0.33ψ) = 115.0,
    // lim1 = 396/(13·0.52 − 1) = 67.35, lim2 = 456/5.76 = 77.55: c/t 75 is class 2.
    EXPECT_EQ(2, Xsect_Classify_Element(0, 2, &U, 75, 235, 0, 0.52, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_NEAR(75.0 / (456.0 / (13 * 0.52 - 1)), U, 1e-9);
    // α = 0.75: ψ = −1/3, lim2 = 456/8.75 = 52.11, lim3 = 42/(0.67 − 0.11) = 75.00
    // (EN 1993-1-1 Table 5.2; the approximation 126/(2 + ψ) would give 75.60):
    // c/t 75.3 is class 4, U = 75.3/75.0.
    EXPECT_EQ(4, Xsect_Classify_Element(0, 3, &U, 75.3, 235, 0, 0.75, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_NEAR(75.3 / 75.0, U, 1e-9);
    // α = 0.3 (ψ = −2.333 ≤ −1): lim3 = 62·(1 − ψ)·√(−ψ) = 315.6, lim1 = 36/0.3 = 120, lim2 = 138.3.
    EXPECT_EQ(2, Xsect_Classify_Element(0, 3, &U, 130, 235, 0, 0.3, 0, 1.0, nullptr, 0, nullptr));
    double psi = 1 - 1 / 0.3;
    EXPECT_NEAR(130.0 / (62 * (1 - psi) * std::sqrt(-psi)), U, 1e-9);
    // Outstand, tip compressed, α = 0.5: ψ = −1, k_σ = 0.57 + 0.21 + 0.07 = 0.85,
    // lim3 = 21·√0.85 = 19.36: c/t 19.5 > 19.36 is class 4.
    EXPECT_EQ(4, Xsect_Classify_Element(1, 3, &U, 19.5, 235, 0, 0.5, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_NEAR(19.5 / (21 * std::sqrt(0.85)), U, 1e-9);
    // Outstand, tip in tension, α = −0.5: lim1 = 9/(0.5·√0.5) = 25.46;
    // k_σ = 1.7 + 5 + 17.1 = 23.8, lim3 = 21·√23.8 = 102.4: c/t 20 is class 1.
    EXPECT_EQ(1, Xsect_Classify_Element(1, 1, &U, 20, 235, 0, -0.5, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_NEAR(20 / (9 / (0.5 * std::sqrt(0.5))), U, 1e-9);
    // No compression, and an internal part with negative α: no class, U 0.
    EXPECT_EQ(0, Xsect_Classify_Element(0, 3, &U, 50, 235, 0, 0.005, 0, 1.0, nullptr, 0, nullptr));
    EXPECT_EQ(0.0, U);
    EXPECT_EQ(0, Xsect_Classify_Element(0, 3, &U, 50, 235, 0, -0.5, 0, 1.0, nullptr, 0, nullptr));
    // A utilisation just above 1 counts as 1; 1.0011 stays.
    Xsect_Classify_Element(0, 3, &U, 42 * 1.0004, 235, 0, 1000, 0, 1.0, nullptr, 0, nullptr);
    EXPECT_EQ(1.0, U);
    Xsect_Classify_Element(0, 3, &U, 42 * 1.0011, 235, 0, 1000, 0, 1.0, nullptr, 0, nullptr);
    EXPECT_NEAR(1.0011, U, 1e-9);
    // A NaN ratio is not classified and gives no utilisation that could pass.
    EXPECT_EQ(0, Xsect_Classify_Element(0, 3, &U, NAN, 235, 0, 1000, 0, 1.0, nullptr, 0, nullptr));
}

// The raise text of the example: f_y = 355, γ_M0 = 1, σ_com,Ed = 150:
// f = √(355/150) = 1.54, 14·1.54 = 21.54, ·ε (0.8136) = 17.52.
TEST(XsectClass, RaiseTextOfAnOutstand)
{
    testutil::Doc_Stream doc;
    Xsect_Classify_Element(1, 3, nullptr, 10, 355, 0, 1000, 150, 1.0, doc.f, 2, "Flansch");
    std::string text = doc.text();
    EXPECT_TRUE(testutil::Contains(text, "max c/t = 1.54╬/.╬r14.00╬/.╬r¥ = 21.54╬/.╬r¥ = 17.52")) << text;
    EXPECT_TRUE(testutil::Contains(text, "║ = 1.000")) << text;
}

// IPE 300 (h 300, b 150, t_w 7.1, t_f 10.7, r 15) and HEB 300 (300, 300, 11, 19, 27):
//   IPE 300: c_f/t_f = (150 − 7.1 − 30)/2 / 10.7 = 5.28, d/t_w = (300 − 21.4 − 30)/7.1 = 35.01
//   HEB 300: c_f/t_f = (300 − 11 − 54)/2 / 19 = 6.18, d/t_w = (300 − 38 − 54)/11 = 18.91
// ε = 1 (S235), 0.8136 (S355). Compression without the raise: web internal 33/38/42,
// flanges outstand 9/10/14; bending M_y: compression flange wholly compressed,
// tension flange not classified, web α = 0.5 with 72/83/124.
TEST(XsectClass, RolledProfilesUnderCompressionAndBending)
{
    struct Case {
        const char *name;
        Xsect_Rec s;
        double N, M_y; // compression positive: the record takes -N and -M_y
        int top, bottom, web, overall;
    } cases[] = {
        // IPE 300 S235 compression: flange 5.28 ≤ 9 class 1; web 33 < 35.01 ≤ 38 class 2.
        {"IPE300 S235 N", ipe300(235), 500e3, 0, 1, 1, 2, 2},
        // S355: web 35.01/0.8136 = 43.03 > 42 class 4; flange 6.49 class 1.
        {"IPE300 S355 N", ipe300(355), 500e3, 0, 1, 1, 4, 4},
        // Bending (M_y > 0 compresses the bottom fibres, z down): web 43.03 ≤ 72 class 1.
        {"IPE300 S355 My", ipe300(355), 0, 100e6, 0, 1, 1, 1},
        // HEB 300 S355: flange 6.18/0.8136 = 7.60 ≤ 9, web 18.91/0.8136 = 23.24 ≤ 33: class 1.
        {"HEB300 S355 N", heb300(355), 1000e3, 0, 1, 1, 1, 1},
        {"HEB300 S235 My", heb300(235), 0, 100e6, 0, 1, 1, 1},
    };
    for (Case &c : cases) {
        int top = -9, bottom = -9, web = -9;
        double U = -1;
        int overall = Xsect_Classify_Profile(&c.s, {.N = -c.N, .M_y = -c.M_y}, 1.0, 1, 0, &top, &bottom, &web,
                                             3, &U, nullptr, 0, nullptr);
        EXPECT_EQ(c.overall, overall) << c.name;
        EXPECT_EQ(c.top, top) << c.name;
        EXPECT_EQ(c.bottom, bottom) << c.name;
        EXPECT_EQ(c.web, web) << c.name;
    }
    // Utilisations against class 3: IPE 300 S355 web in compression 43.03/42.
    Xsect_Rec s = ipe300(355);
    double eps = std::sqrt(235.0 / 355.0);
    double ct_w = (300 - 21.4 - 30) / 7.1;
    EXPECT_NEAR(ct_w / eps / 42.0,
                Xsect_Get_Profile_Ct_Utilisation(&s, 0, {.N = -500e3}, 1.0, 1, 0, nullptr, 0), 1e-6);
    // Against class 2 in bending (elastic-plastic): web 43.03/83 = 0.518, the
    // compression flange governs with 6.49/10.
    double ct_f = (150 - 7.1 - 30) / 2 / 10.7;
    EXPECT_NEAR(std::max(ct_w / eps / 83.0, ct_f / eps / 10.0),
                Xsect_Get_Profile_Ct_Utilisation(&s, 1, {.M_y = -100e6}, 1.0, 1, 0, nullptr, 0), 1e-6);
}

// Under M_y alone: the tension flange has no class, the compression flange α = 1000,
// the web α = 0.5; a tension member without moments is not classified at all.
TEST(XsectClass, StressRatiosAndUnclassifiedCases)
{
    Xsect_Rec s = ipe300(235);
    double a_top, a_bot, a_web, s_top, s_bot, s_web;
    Xsect_Calc_Element_Stress_Ratios(&s, &a_top, &a_bot, {.M_y = -100e6}, &a_web, &s_top, &s_bot, &s_web,
                                     nullptr);
    // M_y = −100 kNm compresses the bottom fibres; the ratios give compression positive
    // σ = |M_y|·z/I_y; bottom flange mid-plane at z = 150 − 5.35 from the centroid.
    EXPECT_EQ(0.0, a_top);
    EXPECT_EQ(1000.0, a_bot);
    EXPECT_NEAR(0.5, a_web, 1e-9);
    EXPECT_NEAR(100e6 * (150 - 5.35) / s.I_y, s_bot, 1e-6);
    EXPECT_LT(s_top, 0.0);

    int top = -9, bottom = -9, web = -9;
    double U = -1;
    EXPECT_EQ(0, Xsect_Classify_Profile(&s, {.N = 300e3}, 1.0, 0, 0, &top, &bottom, &web, 3, &U, nullptr, 0,
                                        nullptr));
    EXPECT_EQ(0, top + bottom + web);
    EXPECT_EQ(0.0, U);
    testutil::Doc_Stream doc;
    Xsect_Classify_Profile(&s, {.N = 300e3}, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr, doc.f, 2,
                           nullptr);
    EXPECT_EQ("", doc.text());
    // Z sections are taken as wholly compressed whatever the moments.
    Xsect_Rec z = Param(XSECT_Z, 200, 6, 80, 8, 80, 8, 0);
    ASSERT_EQ(0, Xsect_Complete(&z, nullptr, 0, ""));
    z.matl.f_y = 235;
    double ct_w = z.d_w / z.t_w;
    Xsect_Classify_Profile(&z, {.M_y = -50e6}, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, &U, nullptr, 0,
                           nullptr);
    EXPECT_NEAR(std::max(ct_w / 42.0, z.c_fo / z.t_fo / 14.0), U, 1e-9);
    // The default type is not classifiable.
    Xsect_Rec d = Param(XSECT_DEFAULT, 0, 0);
    EXPECT_EQ(-1, Xsect_Classify_Profile(&d, {.N = -1e3}, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr,
                                         nullptr, 0, nullptr));
}

// The stiffener check: class 4 fails with a red ">" and the not-ok verdict.
TEST(XsectClass, StiffenerClass)
{
    // b/t = 15 > 14 at ε = 1: class 4; 8 ≤ 9: class 1.
    EXPECT_EQ(1, Xsect_Check_Stiffener_Class(150, 10, 235, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(0, Xsect_Check_Stiffener_Class(80, 10, 235, 0, 0, 1.0, nullptr, 0));
    EXPECT_EQ(0, Xsect_Check_Stiffener_Class(80, 0, 235, 0, 0, 1.0, nullptr, 0));
    testutil::Doc_Stream doc;
    EXPECT_EQ(1, Xsect_Check_Stiffener_Class(150, 10, 235, 0, 0, 1.0, doc.f, 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "nicht ok")) << doc.text();
}

// Angle L 120 × 120 × 10 in uniform compression, S235 (Table 5.2 sheet 3):
// h/t = 12 ≤ 15 (class 3), (b + h)/2t = 12 > 11.5: class 4.
TEST(XsectClass, AngleInCompression)
{
    Xsect_Rec s = Param(XSECT_ANGLE, 120, 10, 120, 10, 0, 0, 0);
    ASSERT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
    s.matl.f_y = 235;
    int top = 0, web = 0;
    EXPECT_EQ(4, Xsect_Classify_Profile(&s, {.N = -100e3}, 1.0, 1, 0, &top, nullptr, &web, 3, nullptr,
                                        nullptr, 0, nullptr));
    EXPECT_EQ(3, top);
    EXPECT_EQ(4, web);
}
