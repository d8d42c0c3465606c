// Elastic stress check of flat and round bars in closed form against
// EN 1993-1-1, 6.2.1 (6.1): σ_v = √(σ² + 3τ²) ≤ f_y/γ_M0.
#include <gtest/gtest.h>

#include <cmath>

#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectelast.h"
#include "testutil.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

Xsect_Rec bar(int type, double h, double t, double f_y = 235)
{
    Xsect_Rec s = Param(type, h, t);
    EXPECT_EQ(0, Xsect_Complete(&s, nullptr, 0, ""));
    s.matl.f_y = f_y;
    return s;
}

struct Result {
    unsigned flags;
    double U_max, U_sigma, U_ct, s_max, s_min, tau, s_v;
};

// Forces in kN and kNm, tension positive.
Result check(const Xsect_Rec &s, double N, double M_y, double M_z, double V_y, double V_z, double T_t,
             FILE *doc = nullptr, int detail = 0, int verify = 1, bool with_ct = true)
{
    Result r{};
    r.U_ct = -7;
    const Xsect_Forces_Rec f{.N = N * 1e3,
                             .M_y = M_y * 1e6,
                             .M_z = M_z * 1e6,
                             .V_y = V_y * 1e3,
                             .V_z = V_z * 1e3,
                             .T_t = T_t * 1e6};
    r.flags =
        Xsect_Check_Elastic(&s, 1.0, 1, 0, verify, 0, f, &r.U_max, &r.U_sigma, with_ct ? &r.U_ct : nullptr,
                            &r.s_max, &r.s_min, &r.tau, &r.s_v, nullptr, doc, detail);
    return r;
}

} // namespace

// Flat bar 100 × 10 mm, S235, γ_M0 = 1.0: A = 1000 mm², I_y = 10·100³/12 = 833 333 mm⁴.
TEST(XsectElastic, FlatBarClosedForm)
{
    Xsect_Rec s = bar(XSECT_FLAT, 100, 10);
    // N = 100 kN alone: σ = 100 000/1000 = 100 N/mm², U = 100/235 = 0.426.
    Result r = check(s, 100, 0, 0, 0, 0, 0);
    EXPECT_EQ(XSECT_CHECK_DONE, r.flags);
    EXPECT_NEAR(100.0, r.s_max, 1e-9);
    EXPECT_NEAR(100.0, r.s_min, 1e-9);
    EXPECT_NEAR(100.0, r.s_v, 1e-9);
    EXPECT_NEAR(100.0 / 235.0, r.U_sigma, 1e-9);

    // N = 100 kN, M_y = 1 kNm, V_z = 20 kN:
    //   σ = 100 + 10⁶·1·50/833 333 = 100 + 60 = 160 N/mm², τ = 1.5·20 000/1000 = 30 N/mm²
    //   σ_v = √(160² + 3·30²) = √28 300 = 168.23 N/mm² (the larger of σ and √3·τ would give 160)
    r = check(s, 100, 1, 0, 0, 20, 0);
    EXPECT_NEAR(160.0, r.s_max, 1e-9);
    EXPECT_NEAR(40.0, r.s_min, 1e-9);
    EXPECT_NEAR(30.0, r.tau, 1e-9);
    EXPECT_NEAR(std::sqrt(28300.0), r.s_v, 1e-9);
    EXPECT_NEAR(std::sqrt(28300.0) / 235.0, r.U_sigma, 1e-9);
    // M_y alone: the bar is an internal part in pure bending (α = 0.5), h/t = 10
    // against the class 3 limit 124: U_ct = 10/124.
    r = check(s, 0, 1, 0, 0, 0, 0);
    EXPECT_NEAR(10.0 / 124.0, r.U_ct, 1e-9);
    EXPECT_NEAR(std::max(r.U_ct, r.U_sigma), r.U_max, 1e-12);

    // σ = 1.0005·235 counts as exactly 1 and passes.
    r = check(s, 235.1175, 0, 0, 0, 0, 0);
    EXPECT_EQ(1.0, r.U_sigma);
    // Without a strength the utilisation is no number and governs the maximum.
    Xsect_Rec weak = bar(XSECT_FLAT, 100, 10, 0);
    r = check(weak, 100, 0, 0, 0, 0, 0);
    EXPECT_FALSE(std::isfinite(r.U_sigma));
    EXPECT_FALSE(std::isfinite(r.U_max));
}

// The normal force is positive in tension, and the c/t check takes the same
// record: a flat bar 100 × 10 mm, S235, is classified only in compression, as
// an internal part with h/t = 10 against the class 3 limit 42ε = 42.
// |σ| = 100 000/1000 = 100 N/mm² either way.
TEST(XsectElastic, SignOfNormalForceReachesTheCtCheck)
{
    Xsect_Rec s = bar(XSECT_FLAT, 100, 10);
    const struct {
        double N; // kN
        double U_ct, s_max, s_min;
    } cases[] = {{100, 0.0, 100, 100}, {-100, 10.0 / 42.0, -100, -100}};
    for (const auto &c : cases) {
        const Result r = check(s, c.N, 0, 0, 0, 0, 0);
        EXPECT_NEAR(c.U_ct, r.U_ct, 1e-9) << c.N;
        EXPECT_NEAR(c.s_max, r.s_max, 1e-9) << c.N;
        EXPECT_NEAR(c.s_min, r.s_min, 1e-9) << c.N;
        EXPECT_NEAR(100.0 / 235.0, r.U_sigma, 1e-9) << c.N;
    }
}

// Round bar d = 20 mm: A = π·100 = 314.16 mm², I = π·20⁴/64 = 7853.98 mm⁴,
// W_t = π·10³/2 = 1570.8 mm³. M_y and M_z act as their resultant.
TEST(XsectElastic, RoundBarResultants)
{
    Xsect_Rec s = bar(XSECT_ROUND, 20, 0);
    Result a = check(s, 0, 0.1, 0, 0, 0, 0), b = check(s, 0, 0, 0.1, 0, 0, 0);
    // σ = 10⁶·0.1·10/7853.98 = 127.32 N/mm²
    EXPECT_NEAR(1e5 * 10 / (M_PI * std::pow(20.0, 4) / 64), a.s_v, 1e-6);
    EXPECT_NEAR(a.s_v, b.s_v, 1e-9);
    // V = 5 kN and T = 0.05 kNm: τ = 4/3·5000/314.16 + 50 000/1570.8 = 21.22 + 31.83 N/mm²;
    // with N = 30 kN (σ = 95.49): σ_v = √(σ² + 3τ²).
    Result c = check(s, 30, 0, 0, 3, 4, 0.05);
    double A = M_PI * 100, tau = 4.0 / 3.0 * 5000 / A + 50000 / (M_PI * 1000 / 2), sigma = 30000 / A;
    EXPECT_NEAR(tau, c.tau, 1e-9);
    EXPECT_NEAR(std::sqrt(sigma * sigma + 3 * tau * tau), c.s_v, 1e-9);
    // The heading names the moment without an axis letter.
    testutil::Doc_Stream doc;
    check(s, 0, 0, 0.1, 0, 0, 0, doc.f, 1);
    EXPECT_TRUE(testutil::Contains(doc.text(), "für  M╬\\,Ed╬r = 0.10 kNm")) << doc.text();
}

// Zero forces, refusals, warping torsion, the report lines.
TEST(XsectElastic, ShortcutsRefusalsAndReport)
{
    Xsect_Rec s = bar(XSECT_FLAT, 100, 10);
    {
        testutil::Doc_Stream doc;
        // N = 0.005 kN counts as zero: the hint, nothing verified.
        EXPECT_EQ(0u, check(s, 0.005, 0, 0, 0, 0, 0, doc.f, 1).flags);
        EXPECT_TRUE(testutil::Contains(doc.text(), "Schnittgrößen = 0: Nachweis nicht erforderlich"))
            << doc.text();
        // Without verify the check is made with all stresses 0.
        Result r = check(s, 0.005, 0, 0, 0, 0, 0, nullptr, 0, 0);
        EXPECT_EQ(XSECT_CHECK_DONE, r.flags);
        EXPECT_EQ(0.0, r.s_v);
    }
    {
        testutil::Doc_Stream doc;
        double U = -5;
        EXPECT_EQ(0u, Xsect_Check_Elastic(&s, 1.0, 1, 0, 1, 1, {.N = 100e3}, &U, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, doc.f, 1));
        EXPECT_EQ(-5.0, U);
        EXPECT_TRUE(testutil::Contains(doc.text(), "plastischer Nachweis für dieses Profil nicht möglich"));
    }
    {
        // Warping torsion of a flat bar is dropped with the note.
        testutil::Doc_Stream doc;
        double s_v = 0;
        EXPECT_EQ(XSECT_CHECK_DONE,
                  Xsect_Check_Elastic(&s, 1.0, 1, 0, 1, 0, {.N = 100e3, .T_w = 1e6, .B = 1e9}, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, &s_v, nullptr, doc.f, 1));
        EXPECT_NEAR(100.0, s_v, 1e-9);
        EXPECT_TRUE(
            testutil::Contains(doc.text(), "Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7)"));
    }
    {
        // Six forces: four on the heading's first line, V_y and T_t on the second.
        testutil::Doc_Stream doc;
        check(s, 100, 1, 0.1, 2, 20, 0.01, doc.f, 2, 1, false);
        std::string text = testutil::Paragraph_Text(doc.text());
        EXPECT_TRUE(testutil::Contains(
            text, "M╬\\z,Ed╬r = 0.10 kNm\n  V╬\\y,Ed╬r = 2.00 kN, T╬\\t,Ed╬r = 0.01 kNm\n"))
            << text;
        EXPECT_TRUE(testutil::Contains(text, "zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.0 N/mm²")) << text;
        EXPECT_FALSE(testutil::Contains(text, "Ausnutzungen")) << text;
    }
    {
        // An overloaded bar prints the not-ok verdict: 300 N/mm² > 235.
        testutil::Doc_Stream doc;
        Result r = check(s, 300, 0, 0, 0, 0, 0, doc.f, 0);
        EXPECT_GT(r.U_sigma, 1.0);
        EXPECT_TRUE(testutil::Contains(doc.text(), "U = 1.277  >  1")) << doc.text();
        EXPECT_TRUE(testutil::Contains(doc.text(), "nicht ok")) << doc.text();
    }
    {
        // sigma_v = 235.1175 N/mm² = 1.0005 x 235: U counts as 1, and the sign
        // between the stress and its resistance is the one of U to 1.
        testutil::Doc_Stream doc;
        check(s, 235.1175, 0, 0, 0, 0, 0, doc.f, 0);
        EXPECT_TRUE(testutil::Contains(doc.text(), "= 235.12 N/mm²  ¾  ╠╬\\v,Rd╬r = 235.00 N/mm²"))
            << doc.text();
        EXPECT_TRUE(testutil::Contains(doc.text(), "U = 1.000  ¾  1")) << doc.text();
        EXPECT_FALSE(testutil::Contains(doc.text(), "nicht ok")) << doc.text();
    }
}
