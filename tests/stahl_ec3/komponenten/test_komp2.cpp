// Component 2 (column web in transverse compression) against hand
// calculations to EN 1993-1-8 6.2.6.2 on an HEB300 column (t_w = 11,
// t_f = 19, r = s_c = 27, d_wc = 208, A_vc = 4745 mm²) with the compression
// flange of an IPE400 beam (t_fb = 13.5 mm) welded with a_b = 7 mm;
// gamma_M0 = 1.0, gamma_M1 = 1.1, E = 210000 N/mm².
//   b_eff,c,wc = t_fb + 2 sqrt 2 a_b + 5 (t_fc + s) = 13.5 + 19.80 + 230 = 263.30 mm
//   omega_1 = 1 / sqrt(1 + 1.3 (b_eff t_w / A_vc)²) = 0.8208 (beta = 1)
//   lambda_p = 0.932 sqrt(b_eff d_wc f_y / (E t_w²)); rho = 1 for lambda_p <= 0.72,
//   else (lambda_p - 0.2) / lambda_p²
//   F_c,wc,Rd = min(omega k_wc b_eff t_w f_y / gamma_M0, omega k_wc rho b_eff t_w f_y / gamma_M1)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/kompsteg.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Set_Plate;
using komp_test::Written;
using testutil::Contains;

const double B_EFF = 13.5 + 2.0 * std::sqrt(2.0) * 7.0 + 5.0 * (19.0 + 27.0);

double omega1(double b, double t_w, double A_v)
{
    return 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b * t_w / A_v, 2));
}

double rho(double b, double f_y, double t_w = 11.0)
{
    const double l = 0.932 * std::sqrt(b * 208.0 * f_y / (210000.0 * t_w * t_w));
    return l <= 0.72 ? 1.0 : (l - 0.2) / (l * l);
}

double resistance(double omega, double k, double b, double t_w, double f_y, double r)
{
    return std::min(omega * k * b * t_w * f_y / 1.0, omega * k * r * b * t_w * f_y / 1.1);
}

class Comp2_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp2_Rec &c = h.rec.comp2;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 2);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M1 = 1.1;
        komp_test::Fill_HEB300_Welded_Beam(c, &Comp2_Rec::d_wc);
    }
    void grade(int g) { komp_test::Set_Web_Grade(c.matl, g); }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp2_Check(&c, nullptr, 0, 0), 0);
        return Comp2_Calc(&c, doc, detail);
    }
};

TEST_F(Comp2_Test, ResistanceOfTheUnstiffenedWeb)
{
    const double w = omega1(B_EFF, 11.0, 4745.0);
    struct Case {
        const char *what;
        int grade, kind;
        double s_p, sigma, beta, t_fb, a_b;
        double b_eff, expected;
    };
    const Case cases[] = {
        // lambda_p = 0.663 -> rho = 1; F2 = F1 / 1.1 governs: 507.87 kN
        {"S235 welded, beta 1", 0, 0, 0, 0, 1.0, 13.5, 7, B_EFF, resistance(w, 1.0, B_EFF, 11, 235, 1.0)},
        // lambda_p = 0.815 -> rho = 0.9257: 710.21 kN
        {"S355 welded: rho < 1", 2, 0, 0, 0, 1.0, 13.5, 7, B_EFF,
         resistance(w, 1.0, B_EFF, 11, 355, rho(B_EFF, 355))},
        // sigma_com,Ed = 0.8 f_y: k_wc = 1.7 - 0.8 = 0.9
        {"k_wc = 0.9", 0, 0, 0, 188.0, 1.0, 13.5, 7, B_EFF, resistance(w, 0.9, B_EFF, 11, 235, 1.0)},
        // beta = 2.5 lies outside table 6.3: omega = 1
        {"beta 2.5: omega 1", 0, 0, 0, 0, 2.5, 13.5, 7, B_EFF, resistance(1.0, 1.0, B_EFF, 11, 235, 1.0)},
        // beta = 2: omega_2 = 1 / sqrt(1 + 5.2 (b t / A)²)
        {"beta 2: omega 2", 0, 0, 0, 0, 2.0, 13.5, 7, B_EFF,
         resistance(1.0 / std::sqrt(1.0 + 5.2 * std::pow(B_EFF * 11.0 / 4745.0, 2)), 1.0, B_EFF, 11, 235,
                    1.0)},
        // End plate with s_p = 40: b_eff = 263.30 + 40
        {"end plate", 0, 1, 40, 0, 1.0, 13.5, 7, B_EFF + 40.0,
         resistance(omega1(B_EFF + 40.0, 11, 4745), 1.0, B_EFF + 40.0, 11, 235, rho(B_EFF + 40.0, 235))},
        // Flange angles t_a = 12, r_a = 12: b_eff = 2 t_a + 0.6 r_a + 5 (t_fc + s) = 24 + 7.2 + 230
        {"angles", 0, 2, 0, 0, 1.0, 12, 12, 261.2,
         resistance(omega1(261.2, 11, 4745), 1.0, 261.2, 11, 235, rho(261.2, 235))},
        // No flange weld: the stiff-bearing width s_s + 5 (t_fc + s) = 13.5 + 230
        {"welded without weld", 0, 0, 0, 0, 1.0, 13.5, 0, 243.5,
         resistance(omega1(243.5, 11, 4745), 1.0, 243.5, 11, 235, rho(243.5, 235))},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        grade(k.grade);
        c.conn_kind = k.kind;
        c.s_p = k.s_p;
        c.sigma_com_Ed = k.sigma;
        c.beta = k.beta;
        c.t_fb = k.t_fb;
        c.a_b = k.a_b;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.b_eff_c_wc, k.b_eff, 1e-9);
        EXPECT_NEAR(c.F_c_wc_Rd, k.expected, 1e-6);
    }
}

TEST_F(Comp2_Test, WebPlatesAndStress)
{
    // Two plates of 12 mm on the 11 mm web count with 11 mm each:
    // t_w = 11 + 0.5*2*11 = 22; A_v = 4745 + 200*11 (one plate counts for shear).
    c.n_web_plates = 2;
    Set_Plate(c.web_plate, 12.0, 200.0, 0);
    c.a_s = 8.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 2), 0);
    const double A_v = 4745.0 + 200.0 * 11.0;
    EXPECT_NEAR(c.F_c_wc_Rd,
                resistance(omega1(B_EFF, 22.0, A_v), 1.0, B_EFF, 22.0, 235.0, rho(B_EFF, 235.0, 22.0)), 1e-6);
    EXPECT_TRUE(Contains(doc.text(), "Stegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = 11.0 mm\n"));
    EXPECT_TRUE(Contains(doc.text(), "t╬\\w╬r = t╬\\w╬r+0.5╬/.╬r2╬/.╬rt╬\\s╬r = 22.0 mm\n")) << doc.text();

    // sigma_com,Ed = 2 f_y: k_wc < 0 becomes 0, the resistance 0 is a failure.
    SetUp();
    c.sigma_com_Ed = 470.0;
    testutil::Doc_Capture doc2;
    EXPECT_EQ(calc(doc2.stream(), 1), 1);
    EXPECT_EQ(c.F_c_wc_Rd, 0.0);
    EXPECT_TRUE(Contains(doc2.text(), "Widerstand = 0")) << doc2.text();
    EXPECT_TRUE(Contains(doc2.text(), " < 0  ê  k╬\\w╬r = 0 ")) << doc2.text();
}

TEST_F(Comp2_Test, FullHeightStiffeners)
{
    // Stiffeners 15 x 100 (S235) 400 apart, h_w = 208 + 2*27 = 262:
    //   I_st = (2 b_st + t_w)³ t_st / 12 = 211³*15/12 = 11 742 398 mm⁴
    //   a / h_w = 1.53 >= sqrt 2: I_st,min = 0.75 h_w t_w³ = 261 536 mm⁴, met
    //   I_T / I_p = (100*15³/3) / ((100*15³ + 15*100³)/12) = 0.4165 >= 5.3*235/210000 = 0.0059
    //   A_st = 211*15 = 3165 mm², i = sqrt(I_st / A_st) = 60.91, lambda_1 = pi sqrt(E/f_y) = 93.91,
    //   lambda = 262 / (60.91*93.91) = 0.0458 < 0.2: chi = 1, F_st = 3165*235/1.1 = 676.16 kN
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 15.0, 100.0, 0);
    c.d_st = 400.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const double F_unstiffened = resistance(omega1(B_EFF, 11, 4745), 1.0, B_EFF, 11, 235, 1.0);
    EXPECT_NEAR(c.F_c_wc_Rd, std::max(3165.0 * 235.0 / 1.1, F_unstiffened), 1e-6);
    EXPECT_TRUE(Contains(doc.text(), "(Tragfähigkeit mit Quersteifen)")) << doc.text();

    // Thin stiffeners 2 x 20: I_st = 51³*2/12 = 22 108 < 261 536: not effective.
    Set_Plate(c.stiffener, 2.0, 20.0, 0);
    testutil::Doc_Capture doc2;
    ASSERT_EQ(calc(doc2.stream(), 1), 0);
    EXPECT_NEAR(c.F_c_wc_Rd, F_unstiffened, 1e-6);
    EXPECT_TRUE(Contains(doc2.text(), "Quersteifen nicht wirksam !")) << doc2.text();
}

TEST_F(Comp2_Test, ShortStiffeners)
{
    // Length 0.4 h_w = 104.8 <= h_w / 2: not effective, F as unstiffened.
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 15.0, 100.0, 0);
    c.stiffener.l = 0.4 * 262.0;
    c.d_st = 400.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const double F_unstiffened = resistance(omega1(B_EFF, 11, 4745), 1.0, B_EFF, 11, 235, 1.0);
    EXPECT_NEAR(c.F_c_wc_Rd, F_unstiffened, 1e-6);
    EXPECT_TRUE(Contains(doc.text(), "Stegsteifen nicht wirksam !")) << doc.text();

    // Length 200: k_F = 6 + 2 (262/400)² = 6.858, F_cr = 0.9 k_F E t_w³ / h_w = 6 588 kN,
    // l_y = min(263.3, 400), lambda_F = sqrt(263.3*11*235/F_cr) = 0.323 < 0.5: rho = gamma_M1/gamma_M0,
    // so F2 = F1 = 558.65 kN. The stiffener needs l_min = 0.5 F / (t_w tau_Rd) + 1.5 s_c with
    // tau_Rd = 235/sqrt 3 = 135.68: 187.2 + 40.5 = 227.7 mm > 200: too short.
    c.stiffener.l = 200.0;
    const double F1 = omega1(B_EFF, 11, 4745) * B_EFF * 11.0 * 235.0;
    EXPECT_EQ(calc(), 1);
    EXPECT_NEAR(c.F_c_wc_Rd, F1, 1e-6);
    c.stiffener.l = 230.0;
    EXPECT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_c_wc_Rd, F1, 1e-6);
}

TEST_F(Comp2_Test, InputRulesAndVerification)
{
    c.conn_kind = 1;
    c.s_p = 0.0;
    EXPECT_EQ(Comp2_Check(&c, nullptr, 0, 0), 1);
    c.conn_kind = 0;
    EXPECT_EQ(Comp2_Check(&c, nullptr, 0, 0), 0);
    c.d_wc = 0.0;
    EXPECT_EQ(Comp2_Check(&c, nullptr, 0, 0), 1);
    c.d_wc = 208.0;

    // -10 kN cannot be verified and the verdict fails.
    h.rec.state = 1;
    h.rec.options.results = 1;
    h.set_loads({{200000.0, 0, 0}, {-10000.0, 0, 0}});
    testutil::Doc_Capture doc;
    Comp_Report(&h.rec, 2, doc.stream());
    const std::string text = doc.text();
    EXPECT_NEAR(h.u(0), 200000.0 / resistance(omega1(B_EFF, 11, 4745), 1.0, B_EFF, 11, 235, 1.0), 0.0005);
    EXPECT_EQ(h.u(1), -1.0);
    EXPECT_TRUE(Contains(text, "F╬\\Ed╬r = -10.0 kN < 0")) << text;
    EXPECT_TRUE(Contains(text, "Tragfähigkeit nicht gewährleistet !!")) << text;
}

TEST_F(Comp2_Test, DataBlockVersions)
{
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 15.0, 100.0, 0);
    c.d_st = 400.0;
    c.c_st = 20.0;
    c.n_web_plates = 1;
    Set_Plate(c.web_plate, 10.0, 200.0, 0);
    c.conn_kind = 1;
    c.s_p = 40.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp2_Write(f, &c), 0); });
    Comp2_Rec back{};
    Comp2_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp2_Read(in.f, &back), 0);
    EXPECT_EQ(back.c_st, 20.0);
    EXPECT_EQ(back.d_st, 400.0);
    EXPECT_EQ(back.s_p, 40.0);
    EXPECT_EQ(back.normed, 0);
    const size_t profile = block.find("\n 10\n");
    ASSERT_NE(profile, std::string::npos);
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp2_Write(f, &back), 0); }).substr(0, profile),
              block.substr(0, profile));

    // Version 3 ends after the stiffener plate: d_st, from_profile and c_st stay as they were.
    const std::string v3 = " 3" + block.substr(2, block.find(" 400.000000 0") - 2);
    Comp2_Rec old{};
    Comp2_Init(&old);
    old.d_st = 123.0;
    old.c_st = 7.0;
    old.from_profile = 1;
    testutil::Input in3(v3);
    ASSERT_EQ(Comp2_Read(in3.f, &old), 0);
    EXPECT_EQ(old.d_st, 123.0);
    EXPECT_EQ(old.c_st, 7.0);
    EXPECT_EQ(old.from_profile, 1);
    EXPECT_EQ(old.has_stiffeners, 1);
    EXPECT_EQ(old.stiffener.t, 15.0);
    testutil::Input newer(" 7" + block.substr(2));
    EXPECT_EQ(Comp2_Read(newer.f, &old), 1);
}

TEST_F(Comp2_Test, InputEcho)
{
    testutil::Doc_Capture doc;
    Comp2_Report_Input(&c, doc.stream(), 0);
    EXPECT_TRUE(Contains(doc.text(), "maximale Längsdruckspannung im Stützensteg")) << doc.text();
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 15.0, 100.0, 0);
    c.d_st = 400.0;
    testutil::Doc_Capture doc2;
    Comp2_Report_Input(&c, doc2.stream(), 0);
    const std::string text = doc2.text();
    EXPECT_FALSE(Contains(text, "Längsdruckspannung")) << text;
    EXPECT_FALSE(Contains(text, "Übertragungsparameter")) << text;
    EXPECT_TRUE(Contains(text, "Abstand der Steifen d╬\\st╬r = 400.0 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "└╬\\M0╬r = 1.00,  └╬\\M1╬r = 1.10  (benutzerdefiniert)\n")) << text;
}

// Validation and completion apart. The library's HE 280 A (h = 270, t_w = 8,
// t_f = 13, r = 24) completes d_wc = h - 2 t_f - 2 r = 270 - 26 - 48 = 196 mm
// and, rolled, the corner s_c = r = 24 mm; the typed HEB 300 keeps its
// values. An end plate without s_p and stiffeners without their distance
// fail. Completion always drops the web plate's length.
TEST_F(Comp2_Test, ValidationJudgesTheEnteredRecordAndCompletionOnlyCompletes)
{
    const struct {
        const char *name;
        int profile, conn_kind;
        double s_p, d_st;
        int verdict;
        double d_wc, t_wc, t_fc, s_c;
    } cases[] = {
        {"HE 280 A", 1, 0, 0.0, 300.0, 0, 196.0, 8.0, 13.0, 24.0},
        {"end plate", 0, 1, 40.0, 300.0, 0, 208.0, 11.0, 19.0, 27.0},
        {"end plate without s_p", 0, 1, 0.0, 300.0, 1, 208.0, 11.0, 19.0, 27.0},
        {"stiffeners without distance", 0, 0, 0.0, 0.0, 1, 208.0, 11.0, 19.0, 27.0},
    };
    for (const auto &k : cases) {
        SetUp();
        c.conn_kind = k.conn_kind;
        c.s_p = k.s_p;
        c.has_stiffeners = 1;
        Set_Plate(c.stiffener, 10.0, 100.0, 0);
        c.d_st = k.d_st;
        c.web_plate.l = 50.0;
        if (k.profile) {
            c.from_profile = 1;
            Comp_Column_Default_Profile(&c.profile);
        }
        const Comp2_Rec entered = c;
        const Comp2_Rec done = komp_test::Expect_Validate_Then_Complete(
            entered, k.verdict, Comp2_Validate, Comp2_Check, Comp2_Complete, Comp2_Write, k.name);
        EXPECT_DOUBLE_EQ(c.d_wc, 208.0) << k.name; // the entered record as it was
        EXPECT_DOUBLE_EQ(c.web_plate.l, 50.0) << k.name;
        EXPECT_NEAR(done.d_wc, k.d_wc, 0.05) << k.name;
        EXPECT_NEAR(done.t_wc, k.t_wc, 1e-4) << k.name;
        EXPECT_NEAR(done.t_fc, k.t_fc, 1e-4) << k.name;
        EXPECT_NEAR(done.s_c, k.s_c, 1e-4) << k.name;
        EXPECT_EQ(done.web_plate.l, 0.0) << k.name;
    }
}

} // namespace
