// Component 3 (column web in transverse tension) against hand calculations to
// EN 1993-1-8 6.2.6.3 on an HEB300 column (t_w = 11, t_f = 19, s_c = r = 27,
// d_c = 208, A_vc = 4745 mm², S235, gamma_M0 = 1.0):
//   F_t,wc,Rd = omega b_eff,t,wc t_w f_y / gamma_M0,
//   omega_1 = 1 / sqrt(1 + 1.3 (b_eff t_w / A_vc)²) for beta = 1.
// Welded IPE400 tension flange t_fb = 13.5, a_b = 7:
//   b_eff,t,wc = t_fb + 2 sqrt 2 a_b + 5 (t_fc + s) = 263.30 mm.
#include <gtest/gtest.h>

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

const double R2 = std::sqrt(2.0);

double omega1(double b, double t_w, double A_v)
{
    return 1.0 / std::sqrt(1.0 + 1.3 * std::pow(b * t_w / A_v, 2));
}

class Comp3_Test : public ::testing::Test {
protected:
    Comp_Holder h;
    Comp3_Rec &c = h.rec.comp3;
    void SetUp() override
    {
        Comp_Reset(&h.rec, 3);
        c.normed = 0;
        c.gamma_M0 = 1.0;
        komp_test::Fill_HEB300_Welded_Beam(c, &Comp3_Rec::d_c);
    }
    void grade(int g) { komp_test::Set_Web_Grade(c.matl, g); }
    int calc(FILE *doc = nullptr, int detail = 1)
    {
        Comp3_Refresh(&c);
        EXPECT_EQ(Comp3_Check(&c, nullptr, 0, 0), 0);
        return Comp3_Calc(&c, doc, detail);
    }
};

TEST_F(Comp3_Test, EffectiveWidthsAndResistance)
{
    const double full = 13.5 + 2.0 * R2 * 7.0 + 5.0 * (19.0 + 27.0);
    struct Case {
        const char *what;
        int kind;
        double end, given, beta;
        double b_eff;
    };
    const Case cases[] = {
        {"welded, continuing column", 0, 0.0, 0, 1.0, full},
        // e = 5 < sqrt 2 a = 9.90: t_fb + sqrt 2 a + 2.5 (t_fc + s) = 13.5 + 9.90 + 115
        {"welded, column end e = 5", 0, 5.0, 0, 1.0, 13.5 + R2 * 7.0 + 2.5 * 46.0},
        // 9.90 <= e = 40 < 2.5 t_fc + sqrt 2 a = 57.4: t_fb + 2 sqrt 2 a + 2.5 (t_fc + s)
        {"welded, column end e = 40", 0, 40.0, 0, 1.0, 13.5 + 2.0 * R2 * 7.0 + 2.5 * 46.0},
        // 57.4 <= e = 100 < sqrt 2 a + 2.5 (t_fc + s) = 124.9: t_fb + 2 sqrt 2 a + 5 t_fc + 2.5 s
        {"welded, column end e = 100", 0, 100.0, 0, 1.0, 13.5 + 2.0 * R2 * 7.0 + 95.0 + 67.5},
        {"welded, e = 200 beyond the end zone", 0, 200.0, 0, 1.0, full},
        {"bolted: b_eff,t from component 4", 1, 0.0, 250.0, 1.0, 250.0},
        {"bolted, beta 2.5: omega 1", 1, 0.0, 250.0, 2.5, 250.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        c.conn_kind = k.kind;
        c.end_dist = k.end;
        c.b_eff_t_given = k.given;
        c.beta = k.beta;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.b_eff_t_wc, k.b_eff, 1e-9);
        const double w = k.beta > 2.001 ? 1.0 : omega1(k.b_eff, 11.0, 4745.0);
        EXPECT_NEAR(c.F_t_wc_Rd, w * k.b_eff * 11.0 * 235.0, 1e-6);
    }
    // 10 + 19.80 + 5*(15+24) = 224.8 mm, and 117.4 mm with the column end 5 mm away.
    SetUp();
    c.t_fb = 10.0;
    c.t_fc = 15.0;
    c.s_c = 24.0;
    testutil::Doc_Capture doc;
    ASSERT_EQ(calc(doc.stream(), 1), 0);
    EXPECT_TRUE(Contains(doc.text(), " = 224.8 mm\n")) << doc.text();
    c.end_dist = 5.0;
    testutil::Doc_Capture doc2;
    ASSERT_EQ(calc(doc2.stream(), 1), 0);
    EXPECT_TRUE(Contains(doc2.text(), "b╬\\eff,t╬r = 117.4 mm (Stützenende)\n")) << doc2.text();
}

TEST_F(Comp3_Test, WebPlates)
{
    // One 10 mm plate (S235 like the column), b_s = 200; A_v = 4745 + 200*10 for omega.
    //   butt weld a_s = 10: t_w,eff = 11 + 0.5*1*10 = 16
    //   fillet a_s = 7.5 >= 10/sqrt 2 - 0.01: t_w,eff = 11 + 0.4*10 = 15
    //   fillet a_s = 5 < 7.06: the plate does not count, t_w,eff = 11
    const double A_v = 4745.0 + 2000.0, b = 250.0;
    struct Case {
        double a_s, t_w;
    };
    for (const Case &k : {Case{10.0, 16.0}, Case{7.5, 15.0}, Case{5.0, 11.0}}) {
        SCOPED_TRACE(k.a_s);
        SetUp();
        c.conn_kind = 1;
        c.b_eff_t_given = b;
        c.n_web_plates = 1;
        Set_Plate(c.web_plate, 10.0, 200.0, 0);
        c.a_s = k.a_s;
        ASSERT_EQ(calc(), 0);
        EXPECT_NEAR(c.F_t_wc_Rd, omega1(b, k.t_w, A_v) * b * k.t_w * 235.0, 1e-6);
    }
    // A plate of 8 mm on an 8 mm web with butt welds counts with 8 mm: t_w = 8 + 0.5*8 = 12.
    SetUp();
    c.conn_kind = 1;
    c.b_eff_t_given = b;
    c.t_wc = 8.0;
    c.beta = 3.0;
    c.n_web_plates = 1;
    Set_Plate(c.web_plate, 10.0, 200.0, 0);
    c.a_s = 10.0;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_t_wc_Rd, b * 12.0 * 235.0, 1e-6);
}

TEST_F(Comp3_Test, WeldedFlangeWithStiffeners)
{
    // Full-height stiffeners 12 x 100 (S235): A_st = (t_w + 2 b_st) t_st = 211*12 = 2532 mm²,
    // F_t,wc,Rd = A_st f_y,st / gamma_M0 = 595.02 kN; no effective width.
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 12.0, 100.0, 0);
    c.stiffener.l = 100.0; // the check makes every stiffener full height
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_t_wc_Rd, 2532.0 * 235.0, 1e-6);
    EXPECT_EQ(c.b_eff_t_wc, 0.0);
    // Bolted: the stiffeners do not enter.
    c.conn_kind = 1;
    c.b_eff_t_given = 250.0;
    ASSERT_EQ(calc(), 0);
    EXPECT_NEAR(c.F_t_wc_Rd, omega1(250.0, 11.0, 4745.0) * 250.0 * 11.0 * 235.0, 1e-6);
}

TEST_F(Comp3_Test, InputRules)
{
    struct Case {
        const char *what;
        int kind;
        double given, s_c;
        int expected;
    };
    const Case cases[] = {
        {"bolted without b_eff,t", 1, 0.0, 27.0, 1}, {"welded needs no b_eff,t", 0, 0.0, 27.0, 0},
        {"welded without s_c", 0, 0.0, 0.0, 1},      {"bolted with s_c = 0", 1, 250.0, 0.0, 0},
        {"bolted with NaN width", 1, NAN, 27.0, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        c.conn_kind = k.kind;
        c.b_eff_t_given = k.given;
        c.s_c = k.s_c;
        EXPECT_EQ(Comp3_Check(&c, nullptr, 0, 0), k.expected);
    }
}

TEST_F(Comp3_Test, DataBlockVersions)
{
    c.conn_kind = 1;
    c.b_eff_t_given = 250.0;
    c.has_stiffeners = 1;
    Set_Plate(c.stiffener, 12.0, 100.0, 0);
    const std::string block = Written([&](FILE *f) { EXPECT_EQ(Comp3_Write(f, &c), 0); });
    Comp3_Rec back{};
    Comp3_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp3_Read(in.f, &back), 0);
    EXPECT_EQ(back.b_eff_t_given, 250.0);
    EXPECT_EQ(back.has_stiffeners, 1);
    EXPECT_EQ(back.stiffener.t, 12.0);
    EXPECT_EQ(back.normed, 0);

    // Version 2 has the dropped value at the end of row 2 and stops before normed;
    // version 1 lacks that value.
    const std::string members = Written([&](FILE *f) {
        EXPECT_EQ(Matl_Write(f, &c.matl), 0);
        EXPECT_EQ(Plate_Write(f, &c.web_plate), 0);
    });
    for (const std::string &head :
         {std::string(" 2\n 208 11 4745 1.1 1 0 0 0 0\n"), std::string(" 1\n 208 11 4745 1.1 1 0 0 0\n")}) {
        SCOPED_TRACE(head);
        Comp3_Rec old{};
        Comp3_Init(&old);
        testutil::Input in2(head + " 1 13.5 7 19 27 250\n" + members + " 0");
        ASSERT_EQ(Comp3_Read(in2.f, &old), 0);
        EXPECT_EQ(old.gamma_M0, 1.1);
        EXPECT_EQ(old.b_eff_t_given, 250.0);
        EXPECT_EQ(old.normed, 1);
    }
    Comp3_Rec r{};
    testutil::Input newer(" 6" + block.substr(2));
    EXPECT_EQ(Comp3_Read(newer.f, &r), 1);
}

// Validation and completion apart. The library's HE 280 A (h = 270, t_w = 8,
// t_f = 13, r = 24) completes d_c = h - 2 t_f - 2 r = 270 - 26 - 48 = 196 mm
// and, rolled, the corner s_c = r = 24 mm. A bolted flange needs its given
// b_eff,t, a welded one the corner s_c. Completion always drops the lengths
// of the stiffener and the web plate.
TEST_F(Comp3_Test, ValidationJudgesTheEnteredRecordAndCompletionOnlyCompletes)
{
    const struct {
        const char *name;
        int profile, conn_kind;
        double b_eff_t, s_c;
        int verdict;
        double d_c, t_wc, s_c_after;
    } cases[] = {
        {"HE 280 A welded", 1, 0, 0.0, 0.0, 0, 196.0, 8.0, 24.0},
        {"bolted", 0, 1, 100.0, 27.0, 0, 208.0, 11.0, 27.0},
        {"bolted without b_eff,t", 0, 1, 0.0, 27.0, 1, 208.0, 11.0, 27.0},
        {"welded without s_c", 0, 0, 0.0, 0.0, 1, 208.0, 11.0, 0.0},
    };
    for (const auto &k : cases) {
        SetUp();
        c.conn_kind = k.conn_kind;
        c.b_eff_t_given = k.b_eff_t;
        c.s_c = k.s_c;
        c.has_stiffeners = 1;
        Set_Plate(c.stiffener, 10.0, 100.0, 0);
        c.stiffener.l = 50.0;
        c.web_plate.l = 50.0;
        if (k.profile) {
            c.from_profile = 1;
            Comp_Column_Default_Profile(&c.profile);
        }
        const Comp3_Rec entered = c;
        const Comp3_Rec done = komp_test::Expect_Validate_Then_Complete(
            entered, k.verdict, Comp3_Validate, Comp3_Check, Comp3_Complete, Comp3_Write, k.name);
        EXPECT_DOUBLE_EQ(c.d_c, 208.0) << k.name; // the entered record as it was
        EXPECT_DOUBLE_EQ(c.stiffener.l, 50.0) << k.name;
        EXPECT_NEAR(done.d_c, k.d_c, 0.05) << k.name;
        EXPECT_NEAR(done.t_wc, k.t_wc, 1e-4) << k.name;
        EXPECT_NEAR(done.s_c, k.s_c_after, 1e-4) << k.name;
        EXPECT_EQ(done.stiffener.l, 0.0) << k.name;
        EXPECT_EQ(done.web_plate.l, 0.0) << k.name;
    }
}

} // namespace
