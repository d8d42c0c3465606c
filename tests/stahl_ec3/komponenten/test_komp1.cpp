// Component 1 (column web panel in shear) against hand calculations to
// EN 1993-1-8 6.2.6.1 on an HEB300 column typed in: h = 300, b = 300,
// t_w = 11, t_f = 19, r = 27, d_c = 300 - 2*19 - 2*27 = 208 mm,
// A_vc = A - 2 b t_f + (t_w + 2 r) t_f = 14910 - 11400 + 65*19 = 4745 mm²;
// gamma_M0 = 1.0, gamma_M2 = 1.25.
//   V_wp,Rd = 0.9 f_y A_vc / (sqrt 3 gamma_M0)
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../sections/xsect_test_util.h"
#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/kompsteg.h"

// The test library with the HE280A of the defaults.
static ::testing::Environment *const library_env =
    ::testing::AddGlobalTestEnvironment(new xsect_test::Library_Environment);

namespace {

using komp_test::Comp_Holder;
using komp_test::Set_Plate;
using komp_test::Written;
using testutil::Contains;

const double SQRT3 = std::sqrt(3.0);

class Comp1_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp1_Rec &c = h.rec.comp1;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 1);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        c.gamma_M2 = 1.25;
        komp_test::Fill_HEB300(c, &Comp1_Rec::d_wc);
        c.b_fc = 300.0;
    }
    void grade(int g) { komp_test::Set_Web_Grade(c.matl, g); }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        EXPECT_EQ(Comp1_Check(&c, nullptr, 0, 0), 0);
        return Comp1_Calc(&c, doc, detail);
    }
};

TEST_F(Comp1_Test, ShearResistanceWithPlatesAndStiffeners)
{
    // Frame action of 6.2.6.1(4): M_pl,fc,Rd = b t_f² / 4 f_y = 300*19²/4*235 = 6.3626 kNm.
    const double M_fc = 300.0 * 19.0 * 19.0 / 4.0 * 235.0;
    struct Case {
        const char *what;
        int grade;
        double t_s, b_s;   // web plate (t_s 0: none)
        double t_st, b_st; // stiffeners 400 apart (t_st 0: none)
        double expected;
    };
    const Case cases[] = {
        {"S235: 0.9*235*4745/sqrt 3 = 579.41 kN", 0, 0, 0, 0, 0, 0.9 * 235.0 * 4745.0 / SQRT3},
        {"S355: 0.9*355*4745/sqrt 3 = 875.28 kN", 2, 0, 0, 0, 0, 0.9 * 355.0 * 4745.0 / SQRT3},
        {"web plate 10 x 200: A_v = 4745 + 2000, 823.63 kN", 0, 10, 200, 0, 0, 0.9 * 235.0 * 6745.0 / SQRT3},
        {"web plate 15 thick counts with t_w = 11: A_v = 4745 + 2200", 0, 15, 200, 0, 0,
         0.9 * 235.0 * 6945.0 / SQRT3},
        // V_add = 4 M_fc / d_s = 63.63 kN > V_lim = 2 (M_fc + M_st) / d_s with
        // M_st = 2*100*12²/4*235 = 1.692 kNm: V_lim = 40.27 kN is added.
        {"stiffeners 12 x 100: V_lim governs", 0, 0, 0, 12, 100,
         0.9 * 235.0 * 4745.0 / SQRT3 + 2.0 * (M_fc + 200.0 * 144.0 / 4.0 * 235.0) / 400.0},
        // M_st = 2*140*20²/4*235 = 6.58 kNm: V_lim = 64.71 kN > V_add = 63.63 kN.
        {"stiffeners 20 x 140: V_add governs", 0, 0, 0, 20, 140,
         0.9 * 235.0 * 4745.0 / SQRT3 + 4.0 * M_fc / 400.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        grade(k.grade);
        if (k.t_s > 0) {
            c.n_web_plates = 1;
            Set_Plate(c.web_plate, k.t_s, k.b_s, 0);
            c.a_s = 5.0;
        }
        if (k.t_st > 0) {
            c.has_stiffeners = 1;
            Set_Plate(c.stiffener, k.t_st, k.b_st, 0);
            c.d_st = 400.0;
        }
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.V_wp_Rd, k.expected, 1e-6);
    }
}

TEST_F(Comp1_Test, WebPlateWeldsLimitTheirShare)
{
    // Fillet welds a_s = 3 around a 10 x 200 plate: f_vw,d = 360/sqrt 3 / (0.8*1.25) = 207.85 N/mm²,
    // F_w,Rd = 3*200*207.85 = 124.71 kN below the plate's share V' = 0.9*235*2000/sqrt 3 = 244.22 kN:
    // V_wp,Rd = 823.63 - 244.22 + 124.71 = 704.12 kN (the web alone plus the welds).
    c.n_web_plates = 1;
    Set_Plate(c.web_plate, 10.0, 200.0, 0);
    c.a_s = 3.0;
    c.no_weld_check = 0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    const double F_w = 3.0 * 200.0 * 360.0 / SQRT3 / (0.8 * 1.25);
    EXPECT_NEAR(c.V_wp_Rd, 0.9 * 235.0 * 4745.0 / SQRT3 + F_w, 1e-6);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Gesamtschubtragfähigkeit:  V╬\\wp,Rd╬r = 704.12 kN\n")) << text;
    // With the state Init leaves, the welds are not verified.
    c.no_weld_check = 1;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.V_wp_Rd, 0.9 * 235.0 * 6745.0 / SQRT3, 1e-6);
}

TEST_F(Comp1_Test, SlendernessLimit)
{
    // S235: epsilon = 1, d_c / t_w <= 69 (0.001 tolerance).
    c.d_wc = 69.0005 * 11.0;
    EXPECT_EQ(calc(), 0);
    c.d_wc = 69.002 * 11.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(calc(doc.stream(), 1), 2);
    EXPECT_EQ(c.V_wp_Rd, 0.0);
    EXPECT_TRUE(Contains(doc.text(), "  ê  Verfahren nicht anwendbar ")) << doc.text();
    // S355: 69 * sqrt(235/355) = 56.14; d_c / t_w = 57 fails.
    grade(2);
    c.d_wc = 57.0 * 11.0;
    EXPECT_EQ(calc(), 2);
}

TEST_F(Comp1_Test, InputRules)
{
    // A stiffener wider than the flange outstand (300 - 10)/2 = 145 is cut to it.
    c.t_wc = 10.0;
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 10.0, 200.0, 0);
    c.stiffener.l = 50.0;
    c.d_st = 300.0;
    EXPECT_EQ(Comp1_Check(&c, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(c.stiffener.b, 145.0);
    EXPECT_EQ(c.stiffener.l, 0.0);
    // Stiffeners without their distance, and a missing web, fail silently.
    c.d_st = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp1_Check(&c, doc.stream(), 0, 0), 1);
    c.has_stiffeners = 0;
    c.A_vc = NAN;
    EXPECT_EQ(Comp1_Check(&c, doc.stream(), 0, 0), 1);
    EXPECT_EQ(doc.text(), "");
}

TEST_F(Comp1_Test, VerifiedThroughTheModule)
{
    // U = 300 / 579.41 = 0.518; -10 kN cannot be verified.
    h.rec.state = 1;
    h.set_loads({{300000.0, 0, 0}, {-10000.0, 0, 0}});
    h.rec.options.results = 1;
    testutil::Doc_Capture doc;
    Comp_Report(&h.rec, 1, doc.stream());
    EXPECT_NEAR(h.u(0), 0.518, 0.0005);
    EXPECT_EQ(h.u(1), -1.0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "V╬\\Ed╬r = 300.0 kN  <  V╬\\Rd╬r = 579.4 kN  ê  U = 0.518")) << text;
    EXPECT_TRUE(Contains(text, "V╬\\Ed╬r = -10.0 kN < 0")) << text;
}

TEST_F(Comp1_Test, DataBlockVersions)
{
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 12.0, 100.0, 0);
    c.d_st = 400.0;
    c.n_web_plates = 1;
    Set_Plate(c.web_plate, 10.0, 200.0, 0);
    c.a_s = 5.0;
    c.b_eff_t = 250.0;
    c.b_eff_c = 260.0;
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp1_Write(f, &c), 0); });
    Comp1_Rec back{};
    Comp1_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp1_Read(in.f, &back), 0);
    // The rows before the (unfilled) profile block come back unchanged.
    const size_t profile = block.find("\n 0 0\n 10\n");
    ASSERT_NE(profile, std::string::npos);
    EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp1_Write(f, &back), 0); }).substr(0, profile),
              block.substr(0, profile));
    EXPECT_EQ(back.normed, 0);
    EXPECT_EQ(back.A_vc, 4745.0);

    // Version 1: rows 2 to 6 only; normed 1 and typed parameters.
    const std::string members = Written([&](FILE *f) {
        EXPECT_EQ(Matl_Write(f, &c.matl), 0);
        EXPECT_EQ(Plate_Write(f, &c.stiffener), 0);
        EXPECT_EQ(Plate_Write(f, &c.web_plate), 0);
    });
    Comp1_Rec v1{};
    Comp1_Init(&v1);
    testutil::Input in1(" 1\n 208 11 19 300 4745 1.1\n 1 1 400 5 250 260\n" + members);
    ASSERT_EQ(Comp1_Read(in1.f, &v1), 0);
    EXPECT_EQ(v1.normed, 1);
    EXPECT_EQ(v1.from_profile, 0);
    EXPECT_EQ(v1.gamma_M0, 1.1);
    EXPECT_EQ(v1.d_st, 400.0);
    // Version 0 reads nothing more; a newer block and a value that is no number fail.
    testutil::Input in0(" 0 garbage");
    EXPECT_EQ(Comp1_Read(in0.f, &v1), 0);
    testutil::Input newer(" 4\n" + block.substr(3));
    EXPECT_EQ(Comp1_Read(newer.f, &v1), 1);
    testutil::Input nan(" 1\n 208 nan 19 300 4745 1.1\n 1 1 400 5 250 260\n" + members);
    EXPECT_EQ(Comp1_Read(nan.f, &v1), 1);
}

TEST_F(Comp1_Test, ProfileColumn)
{
    // The default column HE280A: the check takes d_w, t_w, t_f, b_f and A_vz of the profile.
    Comp1_Set_Defaults(&c);
    EXPECT_EQ(c.from_profile, 1);
    EXPECT_EQ(c.d_wc, c.profile.d_w);
    EXPECT_EQ(c.A_vc, c.profile.A_vz);
    EXPECT_NEAR(c.d_wc, 196.0, 0.05); // 270 - 2*13 - 2*24
    EXPECT_EQ(c.s_c, c.profile.r);    // rolled: the root radius for the sketches
    ASSERT_EQ(Comp1_Calc(&c, nullptr, 1), 0);
    EXPECT_NEAR(c.V_wp_Rd, 0.9 * 235.0 * c.profile.A_vz / (SQRT3 * c.gamma_M0), 1e-6);
    testutil::Doc_Capture doc;
    Comp1_Report_Input(&c, doc.stream(), 0, 0);
    EXPECT_FALSE(Contains(doc.text(), "effektive Stegbreiten")) << doc.text();
    EXPECT_FALSE(Contains(doc.text(), "Schubfläche")) << doc.text();
}

// Validation and completion apart. The library's HE 280 A (h = 270, b = 280,
// t_w = 8, t_f = 13, r = 24) completes d_c = h - 2 t_f - 2 r = 270 - 26 - 48
// = 196 mm, A_vc = A - 2 b t_f + (t_w + 2 r) t_f = 9730 - 7280 + 728
// = 3178 mm²; the typed HEB 300 column (t_w = 10 here) limits a stiffener of
// 200 mm to the outstand (300 - 10) / 2 = 145 mm; without the flange nothing
// is limited and the record fails; stiffeners without their distance fail.
TEST_F(Comp1_Test, ValidationJudgesTheEnteredRecordAndCompletionOnlyCompletes)
{
    const struct {
        const char *name;
        int profile;
        double t_fc, d_st;
        int verdict;
        double d_wc, t_wc, b_fc, b_st;
    } cases[] = {
        {"HE 280 A", 1, 19.0, 300.0, 0, 196.0, 8.0, 280.0, 136.0},
        {"typed, wide stiffener", 0, 19.0, 300.0, 0, 208.0, 10.0, 300.0, 145.0},
        {"no distance", 0, 19.0, 0.0, 1, 208.0, 10.0, 300.0, 145.0},
        {"no flange", 0, 0.0, 300.0, 1, 208.0, 10.0, 300.0, 200.0},
    };
    for (const auto &k : cases) {
        SetUp();
        c.t_wc = 10.0;
        c.t_fc = k.t_fc;
        c.has_stiffeners = 1;
        Set_Plate(c.stiffener, 10.0, 200.0, 0);
        c.stiffener.l = 50.0;
        c.d_st = k.d_st;
        if (k.profile) {
            c.from_profile = 1;
            Comp_Column_Default_Profile(&c.profile);
        }
        const Comp1_Rec entered = c;
        const Comp1_Rec done = komp_test::Expect_Validate_Then_Complete(
            entered, k.verdict, Comp1_Validate, Comp1_Check, Comp1_Complete, Comp1_Write, k.name);
        EXPECT_DOUBLE_EQ(c.d_wc, 208.0) << k.name; // the entered record as it was
        EXPECT_DOUBLE_EQ(c.stiffener.b, 200.0) << k.name;
        EXPECT_NEAR(done.d_wc, k.d_wc, 0.05) << k.name;
        EXPECT_NEAR(done.t_wc, k.t_wc, 1e-4) << k.name;
        EXPECT_NEAR(done.b_fc, k.b_fc, 1e-4) << k.name;
        EXPECT_NEAR(done.stiffener.b, k.b_st, 1e-4) << k.name;
        EXPECT_EQ(done.stiffener.l, 0.0) << k.name;
        if (k.profile) {
            EXPECT_NEAR(done.t_fc, 13.0, 1e-4);
            EXPECT_NEAR(done.A_vc, 3178.0, 5.0);
        }
    }
}

} // namespace
