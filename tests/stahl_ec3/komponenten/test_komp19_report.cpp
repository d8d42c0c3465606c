// Component 19 (welds) end to end through Comp_Report, as the axial-force
// program runs connection type 2, each case worked out by hand with
// EN 1993-1-8 4.5.3:
//   directional method, butt-welded splice: f = |N_Ed| / (l_w a) against
//     f1w,d = f_u / (beta_w gamma_M2) and f2w,d = 0.9 f_u / gamma_M2,
//   simplified method: F_w,Rd = f_u / (sqrt 3 beta_w gamma_M2) a l_eff, twice for a
//     fillet weld on both sides.
// f_u and beta_w are those of the weaker plate (the smaller f_u for its own
// thickness). gamma_M2 = 1.25. Grades (EN values): S235 f_u = 360 (t <= 40 and
// 40 < t <= 80), beta_w = 0.8; S355 f_u = 490 (t <= 40), 470 (40 < t <= 80),
// beta_w = 0.9; S460 N/NL f_u = 540, beta_w = 1.0.
// A fully penetrated butt weld carries no more than the weaker plate: condition 3
//   f_y,d = f_y / gamma_M0 with the smaller f_y (gamma_M0 = 1.0; S235 f_y = 235,
//   S355 f_y = 355 (t <= 40), 335 (40 < t <= 80)).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "platform/kiv.h"

namespace {

using komp_test::Annex_Guard;
using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Fill_Butt_Splice;
using komp_test::Fill_Fillet;

// A plate of a table grade (0 S235, 2 S355, 7 S460 N/NL) completed for its thickness.
// (Matl_Set_From_Grade resets a material to the first grade, so it cannot set one.)
void Set_Plate(Plate_Rec &p, double t, double b, int grade)
{
    Plate_Init(&p);
    p.t = t;
    p.b = b;
    p.material.grade = grade;
    Matl_Complete(&p.material, t);
}

std::string ok() { return Doc_Get_Verdict_Ok(); }
std::string proof_done() { return std::string("╬B") + Doc_Get_Text_Proof_Done() + "\n"; }

// The annex at gamma_M2 = 1.25 with the German-annex rules switched as asked.
class Comp19_Report : public ::testing::Test {
protected:
    Annex_Guard annex;
    Comp_Holder h;
    void SetUp() override
    {
        refresh_mode = 1; // no message boxes
        doc_ec3_hint_pending = 0;
        german(0);
    }
    void TearDown() override
    {
        refresh_mode = 0;
        doc_ec3_hint_pending = 0;
    }
    static void german(int on) { NAD_Get_EC3_Set()->de_rules = on; }
    // The second pass of the axial-force program: results only, at `detail`.
    std::string report(int detail)
    {
        Output_Options_Rec &o = h.rec.options;
        o.graphics = o.extra_info = o.material_factors = o.input_echo = o.design_forces = 0;
        o.results = detail;
        testutil::Doc_Capture doc;
        Comp_Report(&h.rec, 19, doc.stream());
        return doc.text();
    }
};

TEST_F(Comp19_Report, SpliceOfPlatesOfDifferentGradesTakesTheWeakerOne)
{
    // Plates 20 x 140 and 30 x 160, l_w = 140, a = 20: l_w a = 2800 mm².
    // S355 with S235 in either order: S235 governs, f1w,d = 360, f2w,d = 259.2 N/mm².
    // N_Ed = 600 kN: f = 600000 / 2800 = 214.29 N/mm²; U1 = 0.595, U2 = 0.827;
    // condition 3 with the S235 plate's f_y: U3 = 214.29 / 235 = 0.912 governs.
    for (int s235_first : {0, 1}) {
        SCOPED_TRACE(s235_first);
        Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 1);
        Set_Plate(h.rec.comp19.plate_1, 20.0, 140.0, s235_first ? 0 : 2);
        Set_Plate(h.rec.comp19.plate_2, 30.0, 160.0, s235_first ? 2 : 0);
        h.set_axial_loads({600000.0});
        ASSERT_EQ(h.rec.comp19.plate_1.material.f_u, s235_first ? 360.0 : 490.0);
        std::string text = report(1);
        EXPECT_NEAR(h.rec.comp19.f1w_d, 360.0, 1e-9);
        EXPECT_NEAR(h.rec.comp19.f2w_d, 259.2, 1e-9);
        EXPECT_NEAR(h.rec.comp19.f3_d, 235.0, 1e-9);
        EXPECT_NEAR(h.u(0), 600000.0 / 2800.0 / 235.0, 1e-9);
        EXPECT_NE(
            text.find("f╬\\1,w,Ed╬r = 214.29 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U = 0.595  <  1  " +
                      ok()),
            std::string::npos)
            << text;
        EXPECT_NE(
            text.find("f╬\\2,w,Ed╬r = 214.29 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U = 0.827  <  1  " +
                      ok()),
            std::string::npos)
            << text;
        EXPECT_EQ(Count(text, proof_done()), 1) << text;
    }
}

TEST_F(Comp19_Report, SpliceOfPlatesOfDifferentThicknessAndWidth)
{
    // S355 plates 30 x 250 and 50 x 300, welded over the narrower width: l_w = 250,
    // throat the thinner plate a = 30: l_w a = 7500 mm². N_Ed = 2000 kN: f = 266.67 N/mm².
    // Each plate takes f_u for its own thickness: 490 (30 mm) and 470 (50 mm); the 50 mm
    // plate governs: f1w,d = 470 / (0.9 * 1.25) = 417.78, f2w,d = 0.9 * 470 / 1.25 = 338.40;
    // U2 = 266.67 / 338.40 = 0.788.
    // Under the German annex the plate over 40 mm takes its t <= 40 mm value 490:
    // f1w,d = 435.56, f2w,d = 352.80, U2 = 0.756.
    // Condition 3 in both: the 50 mm plate's f_y = 335, f_y,d = 335 / 1.0 = 335 N/mm²,
    // U3 = 266.67 / 335 = 0.796 governs (the yield strength keeps its thickness band).
    struct Case {
        int de;
        double f_u;
        const char *line;
    } cases[] = {
        {0, 470.0, "f╬\\2,w,Ed╬r = 266.67 N/mm²  <  f╬\\2w,d╬r = 338.40 N/mm²  ê  U = 0.788  <  1  "},
        {1, 490.0, "f╬\\2,w,Ed╬r = 266.67 N/mm²  <  f╬\\2w,d╬r = 352.80 N/mm²  ê  U = 0.756  <  1  "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.de);
        german(c.de);
        Fill_Butt_Splice(h.rec, 30.0, 250.0, 50.0, 300.0, 250.0, 1); // a = min(t1, t2) = 30
        Set_Plate(h.rec.comp19.plate_1, 30.0, 250.0, 2);
        Set_Plate(h.rec.comp19.plate_2, 50.0, 300.0, 2);
        h.set_axial_loads({2000000.0});
        std::string text = report(1);
        EXPECT_NEAR(h.rec.comp19.f1w_d, c.f_u / 1.125, 1e-9);
        EXPECT_NEAR(h.rec.comp19.f2w_d, 0.9 * c.f_u / 1.25, 1e-9);
        EXPECT_NEAR(h.rec.comp19.f3_d, 335.0, 1e-9);
        EXPECT_NEAR(h.u(0), 2000000.0 / 7500.0 / 335.0, 1e-9);
        EXPECT_NE(text.find(std::string(c.line) + ok()), std::string::npos) << text;
    }
}

TEST_F(Comp19_Report, SpliceUnderCompressionIsPrintedWithItsAbsoluteValue)
{
    // The standard splice (S235, l_w a = 2800 mm²) under N_Ed = -700 kN:
    // f = 700000 / 2800 = 250 N/mm²; U1 = 250 / 360 = 0.694, U2 = 250 / 259.2 = 0.965,
    // U3 = 250 / 235 = 1.064: the weaker plate (N_pl,Rd = 2800 * 235 = 658 kN) fails.
    Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 0);
    h.set_axial_loads({-700000.0});
    std::string text = report(1);
    EXPECT_NEAR(h.u(0), 250.0 / 235.0, 1e-9);
    EXPECT_NE(
        text.find("f╬\\1,w,Ed╬r = 250.00 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U = 0.694  <  1  " + ok()),
        std::string::npos)
        << text;
    EXPECT_NE(
        text.find("f╬\\2,w,Ed╬r = 250.00 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U = 0.965  <  1  " + ok()),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("╠╬\\Ed╬r = 250.00 N/mm²  >  f╬\\y,d╬r = 235.00 N/mm²  ê  U = 1.064  >  1  " +
                        std::string(Doc_Get_Verdict_Not_Ok())),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("maximale Ausnutzung U╬\\max╬r╬H = 1.064"), std::string::npos) << text;
    EXPECT_EQ(Count(text, proof_done()), 0) << text;
    EXPECT_EQ(Count(text, Doc_Get_Text_Capacity_Not_Ensured()), 1) << text;
    EXPECT_EQ(Count(text, "< 0"), 0) << text; // no negative-force failure for a butt weld
}

TEST_F(Comp19_Report, FilletWeldBetweenS460AndS355OnBothSides)
{
    // Simplified method, plates S460 N/NL 15 mm and S355 12 mm, a = 5 mm, l_w = 150 mm, both sides:
    // S355 governs, f_vw,d = 490 / sqrt 3 / (0.9 * 1.25) = 251.47 N/mm²;
    // one weld 251.47 * 5 * 150 = 188.60 kN, both sides 377.20 kN. F_Ed = 300 kN: U = 0.795.
    Fill_Fillet(h.rec, 15.0, 12.0, 5.0, 150.0, 0, 0);
    Set_Plate(h.rec.comp19.plate_1, 15.0, 100.0, 7);
    Set_Plate(h.rec.comp19.plate_2, 12.0, 100.0, 2);
    h.set_loads({{300000.0, 0.0, 0.0}});
    std::string text = report(2);
    const double one_weld = 490.0 / std::sqrt(3.0) / 1.125 * 5.0 * 150.0;
    EXPECT_NEAR(h.rec.comp19.F_w_Rd, 2.0 * one_weld, 1e-6);
    EXPECT_NEAR(h.u(0), 300000.0 / (2.0 * one_weld), 1e-9);
    EXPECT_NE(text.find("F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 188.6 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 377.2 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("F╬\\Ed╬r = 300.0 kN  <  F╬\\Rd╬r = 377.2 kN  ê  U = 0.795  <  1  " + ok()),
              std::string::npos)
        << text;
}

TEST_F(Comp19_Report, AFilletWeldTooShortToCarryLoadHasNoResistance)
{
    // a = 4 mm, l_w = 25 mm (full length): l_eff = 25 mm < 30 mm, EN 1993-1-8 4.5.1(2): the weld
    // may not carry load. Its resistance is 0, the verification is not run and never passes.
    for (int directional : {0, 1}) {
        SCOPED_TRACE(directional);
        Fill_Fillet(h.rec, 13.0, 20.0, 4.0, 25.0, 0, directional);
        h.set_loads({{10000.0, 10000.0, 0.0}});
        ASSERT_EQ(Comp_Check(&h.rec, 19, nullptr, 0, 0), 0); // the input itself is fine
        std::string text = report(1);
        EXPECT_NE(text.find("statisch nicht wirksam"), std::string::npos) << text;
        EXPECT_NE(text.find("Widerstand = 0"), std::string::npos) << text;
        EXPECT_EQ(Count(text, "Nachweis erbracht"), 0) << text;
        EXPECT_EQ(h.rec.comp19.F_w_Rd, 0.0);
        EXPECT_EQ(h.rec.comp19.f1w_d, 0.0);
        EXPECT_NE(Comp_Check_And_Calc(&h.rec, 19, nullptr, 1), 0);
    }
    // 30 mm is long enough (30 >= 6 a = 24): F_w,Rd = 2 * 207.85 * 4 * 30 = 49.88 kN.
    Fill_Fillet(h.rec, 13.0, 20.0, 4.0, 30.0, 0, 0);
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 19, nullptr, 1), 0);
    EXPECT_NEAR(h.rec.comp19.F_w_Rd, 2.0 * 360.0 / std::sqrt(3.0) * 4.0 * 30.0, 1e-6);
}

TEST_F(Comp19_Report, ClearingDropsTheStrengthsOfAnEarlierRun)
{
    // A directional run of the standard splice stores f1w,d = 360 and f2w,d = 259.2.
    Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 1);
    h.set_axial_loads({500000.0});
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 19, nullptr, 1), 0);
    ASSERT_NEAR(h.rec.comp19.f2w_d, 259.2, 1e-9);
    // After clearing, no strength is left that a verification could pass against:
    // every case is one that cannot be verified (-1), never U = 0.689 of the old run.
    Comp_Clear_Results(&h.rec, 19);
    EXPECT_EQ(h.rec.comp19.f1w_d, 0.0);
    EXPECT_EQ(h.rec.comp19.f2w_d, 0.0);
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
    EXPECT_EQ(h.u(0), -1.0);
    EXPECT_EQ(Count(doc.text(), "Nachweis erbracht"), 0) << doc.text();

    // A simplified run after a directional one leaves no directional strengths behind.
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 19, nullptr, 1), 0);
    h.rec.comp19.directional = 0;
    ASSERT_EQ(Comp_Check_And_Calc(&h.rec, 19, nullptr, 1), 0);
    EXPECT_EQ(h.rec.comp19.f1w_d, 0.0);
    EXPECT_EQ(h.rec.comp19.f2w_d, 0.0);
    EXPECT_NEAR(h.rec.comp19.F_w_Rd, 360.0 / std::sqrt(3.0) * 20.0 * 140.0, 1e-6); // 581.97 kN
}

} // namespace
