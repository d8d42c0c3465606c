// Plate classification by c/t against EN 1993-1-1 Table 5.2, the DIN 18800
// limits and EN 1999-1-1 Table 6.2, for single parts with given end stresses
// and over the parts of a section model.
#include <gtest/gtest.h>

#include <cmath>

#include "prof_fixture.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/checks/sclassct.h"

namespace {

double Eps(double f_y) { return std::sqrt(235 / f_y); }

// One part, EN 1993 (standard 1), end stresses tension positive.
Sclass_Part_Class_Rec En_Part(int kind, double f_y, double sa, double sb, int flags = 0)
{
    const Sclass_Part_Input_Rec in{1, flags, kind, f_y, 1.0, sa, sb, 1.0};
    Sclass_Part_Class_Rec out{};
    EXPECT_EQ(Sclass_Classify_Part(&in, &out), 1);
    return out;
}

// EN 1993-1-1 Table 5.2 (ε = √(235/f_y)):
//   internal, compression (ψ = 1):    33ε, 38ε, 42ε
//   internal, bending (ψ = −1):       72ε, 83ε, 62ε·(1 − ψ)·√(−ψ) = 124ε (ψ ≤ −1)
//   internal, N + M with ψ = −0.5:    α = 1/(1 − ψ) = 2/3 > 0.5: 396ε/(13α − 1), 456ε/(13α − 1),
//                                     42ε/(0.67 + 0.33ψ)
//   internal, α ≤ 0.5 (ψ = −2 → −1):  36ε/α, 41.5ε/α with α = 0.5
//   outstand, compression:            9ε, 10ε, 14ε (the compression row, not 21ε·√0.43 = 13.8ε)
//   outstand, tip in tension (ψ = −2 → −1, α = 0.5): 9ε/(α√α), 10ε/(α√α), 21ε√k_σ,
//                                     k_σ = 1.7 + 5 + 17.1 = 23.8
TEST(Sclass_Classification, Table52LimitsByGrade)
{
    for (double f_y : {235.0, 275.0, 355.0, 420.0, 460.0}) {
        const double e = Eps(f_y);
        const struct {
            const char *what;
            int kind;
            double sa, sb;
            double l1, l2, l3;
        } cases[] = {
            {"internal compression", 2, -100, -100, 33 * e, 38 * e, 42 * e},
            {"internal bending", 2, -100, 100, 72 * e, 83 * e, 124 * e},
            {"internal psi -0.5", 2, -100, 50, 396 * e / (13 * 2.0 / 3 - 1), 456 * e / (13 * 2.0 / 3 - 1),
             42 * e / (0.67 - 0.165)},
            {"internal psi -2", 2, -100, 200, 72 * e, 83 * e, 124 * e},
            {"outstand compression", 0, -100, -100, 9 * e, 10 * e, 14 * e},
            {"outstand tip in tension", 1, -100, 200, 9 * e / (0.5 * std::sqrt(0.5)),
             10 * e / (0.5 * std::sqrt(0.5)), 21 * e * std::sqrt(23.8)},
            {"circular compression", -1, -100, -100, 50 * e * e, 70 * e * e, 90 * e * e},
        };
        for (const auto &c : cases) {
            const Sclass_Part_Class_Rec r = En_Part(c.kind, f_y, c.sa, c.sb);
            EXPECT_NEAR(r.eps, e, 1e-12) << f_y;
            EXPECT_NEAR(r.limit[0], c.l1, 1e-9) << c.what << " " << f_y;
            EXPECT_NEAR(r.limit[1], c.l2, 1e-9) << c.what << " " << f_y;
            EXPECT_NEAR(r.limit[2], c.l3, 1e-9) << c.what << " " << f_y;
        }
    }
    // ε by grade as tabulated: 1.00, 0.92, 0.81, 0.75, 0.71
    const double tab[][2] = {{235, 1.00}, {275, 0.92}, {355, 0.81}, {420, 0.75}, {460, 0.71}};
    for (const auto &t : tab) EXPECT_NEAR(Eps(t[0]), t[1], 0.005);
}

TEST(Sclass_Classification, AlphaPsiAndEpsilonRaise)
{
    // ψ = −2 is taken as −1 with α = 0.5; flags bit 1 takes α = 1
    Sclass_Part_Class_Rec r = En_Part(1, 235, -100, 200);
    EXPECT_EQ(r.psi, -1);
    EXPECT_EQ(r.alpha, 0.5);
    r = En_Part(2, 235, -100, 50, 0x2);
    EXPECT_EQ(r.alpha, 1);
    EXPECT_NEAR(r.limit[0], 33, 1e-9);
    // no compression: no limits, ψ = −1000, α = 0
    r = En_Part(2, 235, 100, 50);
    EXPECT_EQ(r.psi, -1000);
    EXPECT_EQ(r.alpha, 0);
    EXPECT_EQ(r.limit[0], 0);
    // EN raises ε for class 3 only with flags bit 0: σ_1 = 100 < f_y,d = 235
    EXPECT_NEAR(En_Part(2, 235, -100, -100).limit[2], 42, 1e-9);
    EXPECT_NEAR(En_Part(2, 235, -100, -100, 0x1).limit[2], 42 * std::sqrt(2.35), 1e-9);
    // DIN 18800 always raises: ε = √(240/240) = 1, outstand class 3
    // 19.6876·√(235/100)... here f_y,d = 240: ε_3 = √(240/100)
    const Sclass_Part_Input_Rec din{0, 0, 0, 240, 1.0, -100, -100, 1.0};
    Sclass_Part_Class_Rec d{};
    ASSERT_EQ(1, Sclass_Classify_Part(&din, &d));
    EXPECT_NEAR(d.limit[0], 9, 1e-9);
    EXPECT_NEAR(d.limit[1], 11, 1e-9);
    EXPECT_NEAR(d.limit[2], 19.6876 * std::sqrt(2.4) * std::sqrt(0.43), 1e-9);
}

TEST(Sclass_Classification, CtRulesWithAluminiumFireAndModulus)
{
    auto part = [](int standard, int flags, int kind, double f_y, double E, double f_yd, double sa, double sb,
                   double factor) {
        const Sclass_Ct_Part_Input_Rec in{standard, flags, kind, f_y, E, f_yd, sa, sb, factor};
        Sclass_Ct_Part_Rec out{};
        EXPECT_EQ(Sclass_Ct_Limits_Of_Part(&in, &out), 1);
        return out;
    };
    // fire: ε = 0.85·√(235/f_y) with f_y at normal temperature
    Sclass_Ct_Part_Rec r = part(1, 0x5, 0, 355, 210000, 355, -400, -400, 0.85);
    EXPECT_NEAR(r.eps, 0.85 * Eps(355), 1e-12);
    EXPECT_NEAR(r.limit[0], 9 * 0.85 * Eps(355), 1e-9);
    // the modulus scales ε by √(E/210000)
    r = part(1, 0, 2, 235, 105000, 235, -100, -100, 1);
    EXPECT_NEAR(r.eps, std::sqrt(0.5), 1e-12);
    // welded class B aluminium internal part, ψ = 1 (η = 1): 10ε, 13.5ε, 15ε, ε = √(250/f_o)
    r = part(2, 0x3001, 2, 200, 70000, 200, -50, -50, 1);
    const double ea = std::sqrt(250.0 / 200);
    EXPECT_NEAR(r.limit[0], 10 * ea, 1e-9);
    EXPECT_NEAR(r.limit[1], 13.5 * ea, 1e-9);
    EXPECT_NEAR(r.limit[2], 15 * ea, 1e-9);
    // aluminium outstand with the larger compression at the free edge: η = 1, class A: 3ε, 4.5ε, 6ε
    r = part(2, 0, 0, 250, 70000, 250, -80, -20, 1);
    EXPECT_EQ(r.k_sigma, 1);
    EXPECT_NEAR(r.limit[0], 3, 1e-9);
    EXPECT_NEAR(r.limit[2], 6, 1e-9);
    // aluminium internal part in bending: η = 0.7 + 0.3ψ = 0.4, class A: 11ε/η
    r = part(2, 0, 2, 250, 70000, 250, -80, 80, 1);
    EXPECT_NEAR(r.limit[0], 11 / 0.4, 1e-9);
    // standard code 3: ε from 235 and the DIN limits (9ε, 11ε for an outstand)
    r = part(3, 0, 0, 355, 0, 355, -400, -400, 1);
    EXPECT_NEAR(r.eps, Eps(355), 1e-12);
    EXPECT_NEAR(r.limit[1], 11 * Eps(355), 1e-9);
}

class Sclass_Classify_Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
        Sclass_Section_Rec s{};
        s.type = 1;
        Sclass_Check_Work_Rec w{};
        w.values[0] = 30, w.values[1] = 15, w.values[2] = 0.71f, w.values[3] = 1.07f;
        ASSERT_EQ(Qsect_Build_Model_For_Check(&s, "    ", &w, 1, nullptr, nullptr), 0);
    }
    void TearDown() override { Qsect_Invalidate_Model_Cache(); }
};

// I section h 30, b 15, t_w 0.71, t_f 1.07 (cm) of S355, ε = 0.8136:
// flanges c/t = (7.5 − 0.355 − 0.71)/1.07 = 6.014, web c/t = (30 − 2.14 − 1.42)/0.71 = 37.239.
TEST_F(Sclass_Classify_Model, PartsOfAnISectionUnderCompressionAndBending)
{
    const double e = Eps(355), cf = (7.5 - 0.355 - 0.71) / 1.07, cw = (30 - 2.14 - 1.42) / 0.71;
    Qsect_Calc_Point_Stresses(-500, 0, 0, 0, 0, 0, 0, 0);
    Sclass_Class_Request_Rec q{1, 0, 355, 1.0, 1.0, nullptr};
    Sclass_Class_Result_Rec r{};
    ASSERT_EQ(Sclass_Classify_Parts(&q, &r), 1);
    EXPECT_NEAR(r.outstand[0], cf / (9 * e), 1e-4);
    EXPECT_NEAR(r.internal[0], cw / (33 * e), 1e-4);
    EXPECT_NEAR(r.internal[2], cw / (42 * e), 1e-4);
    EXPECT_NEAR(r.all[1], cw / (38 * e), 1e-4);

    // pure bending: the web at ψ = −1 (72ε, 83ε), the compressed flange at ψ = 1
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 10000, 0, 0, 0);
    Sclass_Ct_Request_Rec c{1, 1, 355, 210000, 355, 1.0, nullptr};
    Sclass_Ct_Result_Rec cr{};
    ASSERT_EQ(Sclass_Ct_Check_Parts(&c, &cr), 1);
    EXPECT_NEAR(cr.internal[0], cw / (72 * e), 1e-3);
    EXPECT_NEAR(cr.internal[1], cw / (83 * e), 1e-3);
    EXPECT_NEAR(cr.outstand[1], cf / (10 * e), 1e-4);
    EXPECT_NEAR(cr.eps[0], e, 1e-12);

    // all parts in tension: nothing recorded
    Qsect_Calc_Point_Stresses(500, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Sclass_Classify_Parts(&q, &r), 1);
    for (double u : r.all) EXPECT_EQ(u, 0);
    // stresses that are not numbers fail the classes instead of passing silently
    Qsect_Calc_Point_Stresses(NAN, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Sclass_Ct_Check_Parts(&c, &cr), 1);
    EXPECT_FALSE(cr.all[0] <= 1);
    // null records
    EXPECT_EQ(Sclass_Classify_Parts(&q, nullptr), 0);
    EXPECT_EQ(Sclass_Classify_Parts(nullptr, &r), 0);
}

TEST(Sclass_Classify_Empty, ModelWithoutPartsGivesZero)
{
    Qsect_Reset_Check_State();
    Qsect_Invalidate_Model_Cache();
    Sclass_Class_Request_Rec q{1, 0, 235, 1.0, 1.0, nullptr};
    Sclass_Class_Result_Rec r{};
    r.all[0] = 5;
    EXPECT_EQ(Sclass_Classify_Parts(&q, &r), 1);
    EXPECT_EQ(r.all[0], 0);
}

} // namespace
