// Component 19 (welds) and its verification per load case, checked against
// hand calculations to EN 1993-1-8 4.5.3.
//
// Common values: S235 has f_u = 360 N/mm² and beta_w = 0.8 (t <= 40 mm); the
// annex gives gamma_M2 = 1.25, so beta_w gamma_M2 = 1.0 and
//   f1w,d = f_u / (beta_w gamma_M2)      = 360 N/mm²    (condition 1)
//   f2w,d = 0.9 f_u / gamma_M2           = 259.2 N/mm²  (condition 2)
//   f_vw,d = f_u / sqrt 3 / (beta_w gamma_M2) = 207.846 N/mm² (simplified)
// A fully penetrated butt weld carries no more than the weaker plate: with
// f_y = 235 N/mm² and the annex's gamma_M0 = 1.0
//   f_y,d = f_y / gamma_M0               = 235 N/mm²    (condition 3)
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "komp_test_util.h"
#include "platform/kiv.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

using komp_test::Annex_Guard;
using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Fill_Butt_Splice;
using komp_test::Fill_Fillet;

std::string ok() { return Doc_Get_Verdict_Ok(); }
std::string not_ok() { return Doc_Get_Verdict_Not_Ok(); }

// The splice of plates 20 x 140 and 30 x 160 in S235, l_w cut to the
// narrower plate (140 mm), a = min(t1, t2) = 20 mm: l_w a = 2800 mm².
class Butt_Splice : public ::testing::Test {
protected:
    Annex_Guard annex;
    Comp_Holder h;
    void fill(int two_sided) { Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, two_sided); }
};

TEST_F(Butt_Splice, DirectionalMethodBothAndOneSide)
{
    for (int two_sided : {1, 0}) {
        SCOPED_TRACE(two_sided);
        fill(two_sided);
        h.set_axial_loads({500000.0});
        h.rec.options.results = 1;
        Comp_Report(&h.rec, 19, nullptr);
        EXPECT_NEAR(h.rec.comp19.f1w_d, 360.0, 1e-9);
        EXPECT_NEAR(h.rec.comp19.f2w_d, 259.2, 1e-9);
        EXPECT_EQ(h.rec.comp19.F_w_Rd, 0.0); // the directional method stores no F_w,Rd
        EXPECT_NEAR(h.rec.comp19.f3_d, 235.0, 1e-9);
        // f = 500 kN / 2800 mm² = 178.571 N/mm²; U1 = 178.571/360 = 0.496,
        // U2 = 178.571/259.2 = 0.689, U3 = 178.571/235 = 0.760 governs.
        EXPECT_NEAR(h.u(0), 500000.0 / 2800.0 / 235.0, 1e-9);
    }
}

TEST_F(Butt_Splice, VerificationLinesAtStandardAndDetailedLevel)
{
    fill(1);
    h.set_axial_loads({500000.0});
    (void)Comp19_Check(&h.rec.comp19, nullptr, 0, 0);
    ASSERT_EQ(Comp19_Calc(&h.rec.comp19, nullptr, 1), 0);

    testutil::Doc_Capture standard;
    Comp_Report_Verification(&h.rec, 19, standard.stream(), 1);
    std::string text = standard.text();
    EXPECT_NE(
        text.find("Lk 1╬r:╬tf╬\\1,w,Ed╬r = 178.57 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U = 0.496  <  1  " +
                  ok() + "\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("╬tf╬\\2,w,Ed╬r = 178.57 N/mm²  <  f╬\\2w,d╬r = 259.20 N/mm²  ê  U = 0.689  <  1  " +
                        ok() + "\n"),
              std::string::npos)
        << text;
    // Condition 3, the weaker plate: 178.57 N/mm² against 235 N/mm², U = 0.760.
    EXPECT_NE(text.find("╬t╠╬\\Ed╬r = 178.57 N/mm²  <  f╬\\y,d╬r = 235.00 N/mm²  ê  U = 0.760  <  1  " +
                        ok() + "\n"),
              std::string::npos)
        << text;
    // Three checks: the summary with "Gesamt:" and the governing load case.
    EXPECT_NE(
        text.find("Gesamt:\n╬HLk 1: ╬r╬t╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.760  <  1  " + ok() + "\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("╬B" + std::string(Doc_Get_Text_Proof_Done()) + "\n"), std::string::npos);

    testutil::Doc_Capture detailed;
    Comp_Report_Verification(&h.rec, 19, detailed.stream(), 2);
    text = detailed.text();
    EXPECT_NE(text.find("╬HLk 1╬r:╬tf╬\\1,w,Ed╬r = F╬\\1,w,Ed╬r/(l╬\\w╬r╬/.╬ra) = 178.57 N/mm²"),
              std::string::npos)
        << text;
}

TEST_F(Butt_Splice, SimplifiedMethodChecksTheFirstForceOnly)
{
    fill(1);
    h.rec.comp19.directional = 0;
    h.set_axial_loads({500000.0});
    Comp_Report(&h.rec, 19, nullptr);
    // Fully penetrated in-line weld: throat min(t1, t2) = 20 mm, l_eff = l_w = 140 mm,
    // F_w,Rd = 207.846 N/mm² * 20 mm * 140 mm = 581.97 kN, not doubled (butt weld).
    double F_w_Rd = 360.0 / std::sqrt(3.0) * 20.0 * 140.0;
    EXPECT_NEAR(h.rec.comp19.F_w_Rd, F_w_Rd, 1e-6 * F_w_Rd);
    EXPECT_NEAR(h.u(0), 500000.0 / F_w_Rd, 1e-9); // 0.859

    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
    std::string text = doc.text();
    EXPECT_EQ(Count(text, "╬tF╬\\Ed╬r = 500.0 kN  <  F╬\\Rd╬r = 582.0 kN  ê  U = 0.859  <  1  "), 1) << text;
}

TEST_F(Butt_Splice, GoverningCaseOfSeveralCombinations)
{
    fill(1);
    // f = |N| / 2800 mm²; condition 3 governs: U = f / 235.
    // 300 kN: 0.456; -500 kN (compression, absolute value): 0.760; 400 kN: 0.608.
    h.set_axial_loads({300000.0, -500000.0, 400000.0});
    testutil::Doc_Capture doc;
    h.rec.options.results = 1;
    Comp_Report_Verification(&h.rec, 19, nullptr, 1); // nothing computed yet: strengths 0
    EXPECT_EQ(h.u(0), -1.0);
    Comp_Report(&h.rec, 19, nullptr);
    EXPECT_NEAR(h.u(0), 300000.0 / 2800.0 / 235.0, 1e-9);
    EXPECT_NEAR(h.u(1), 500000.0 / 2800.0 / 235.0, 1e-9);
    EXPECT_NEAR(h.u(2), 400000.0 / 2800.0 / 235.0, 1e-9);
    Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
    std::string text = doc.text();
    EXPECT_NE(text.find("╬HLk 2: ╬r╬t╬Hmaximale Ausnutzung U╬\\max╬r╬H = 0.760"), std::string::npos) << text;
}

TEST_F(Butt_Splice, AForceThatIsNotANumberFailsItsCase)
{
    // A NaN force is checked, not skipped as absent: its lines fail, the NaN
    // governs the later finite case and the summary does not pass.
    fill(1);
    h.set_axial_loads({std::numeric_limits<double>::quiet_NaN(), 300000.0});
    h.rec.options.results = 1;
    Comp_Report(&h.rec, 19, nullptr);
    EXPECT_TRUE(std::isnan(h.u(0)));
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
    const std::string text = doc.text();
    EXPECT_NE(text.find("  1  " + not_ok() + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(Doc_Get_Text_Capacity_Not_Ensured()), std::string::npos) << text;
    EXPECT_EQ(text.find(Doc_Get_Text_Proof_Done()), std::string::npos) << text;
}

TEST_F(Butt_Splice, CaseThatCannotBeVerified)
{
    fill(1);
    // The second case carries a third force: the directional method has no
    // strength for it, so the case cannot be verified (-1) and governs.
    h.set_loads({{400000.0, 400000.0, 0.0}, {500000.0, 500000.0, 10000.0}, {700000.0, 700000.0, 0.0}});
    h.rec.options.results = 1;
    Comp_Report(&h.rec, 19, nullptr);
    // Condition 3 governs: U = f / 235.
    EXPECT_NEAR(h.u(0), 400000.0 / 2800.0 / 235.0, 1e-9); // 0.608
    EXPECT_EQ(h.u(1), -1.0);
    EXPECT_NEAR(h.u(2), 700000.0 / 2800.0 / 235.0, 1e-9); // 1.064, still computed

    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 19, doc.stream(), 0); // failure lines print at every detail
    std::string text = doc.text();
    EXPECT_EQ(Count(text, "╬tf╬\\w,Rd╬r ¾ 0  " + not_ok() + "\n"), 1) << text;
    EXPECT_EQ(Count(text, "maximale Ausnutzung"), 0) << text; // no summary for U_max = -1
    EXPECT_NE(text.find("╬B" + std::string(Doc_Get_Text_Capacity_Not_Ensured())), std::string::npos);
}

TEST(Comp19_Verification, VerdictsAtTheLimitAndTheTolerance)
{
    // Strengths set directly: f1w,d = 100 N/mm², l_w a = 100 mm * 10 mm = 1000 mm²,
    // so U = F0 / 100000 N. One force per case.
    struct Case {
        double F0, tolerance;
        const char *u_text;
        bool ok, summary;
        const char *final_text;
    } cases[] = {
        {100050.0, 0.0, "U = 1.000  ¾  1  ", true, false, "Nachweis erbracht"},   // 1.0005 counts as 1
        {100200.0, 0.0, "U = 1.002  >  1  ", false, true, "nicht gewährleistet"}, // 1.002 fails
        {102000.0, 3.0, "U = 1.020  >  1  ", false, true, "(3% Toleranz)"},       // within 3 %
        {104000.0, 3.0, "U = 1.040  >  1  ", false, true, "nicht gewährleistet"}, // beyond 3 %
        {80000.0, 0.0, "U = 0.800  <  1  ", true, false, "Nachweis erbracht"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.F0);
        Comp_Holder h;
        h.rec.state = 1;
        h.rec.comp19.directional = 1;
        h.rec.comp19.weld.l_w = 100.0;
        h.rec.comp19.weld.a = 10.0;
        h.rec.comp19.f1w_d = 100.0;
        h.rec.comp19.f2w_d = 100.0;
        h.rec.options.tolerance = c.tolerance;
        h.set_loads({{c.F0, 0.0, 0.0}});
        testutil::Doc_Capture doc;
        Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
        std::string text = doc.text();
        // A U that passes by the rounding alone says so after its verdict.
        const bool rounded = c.F0 > 100000.0 && c.F0 < 100100.0;
        EXPECT_NE(text.find(std::string(c.u_text) + (c.ok ? ok() : not_ok()) +
                            (rounded ? "  (1 < U < 1.001 gilt als 1)" : "") + "\n"),
                  std::string::npos)
            << text;
        EXPECT_EQ(Count(text, "maximale Ausnutzung") == 1, c.summary) << text;
        EXPECT_NE(text.find(c.final_text), std::string::npos) << text;
        EXPECT_NEAR(h.u(0), c.F0 > 100000.0 && c.F0 < 100100.0 ? 1.0 : c.F0 / 100000.0, 1e-12);
    }
}

TEST(Comp19_Verification, EmptyTableAndNoWeldLength)
{
    Comp_Holder h;
    h.rec.state = 1;
    h.set_loads({});
    {
        testutil::Doc_Capture doc;
        Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
        std::string text = doc.text();
        EXPECT_EQ(Count(text, "maximale Ausnutzung"), 0);
        EXPECT_EQ(Count(text, "Nachweis erbracht"), 1);
    }
    {
        testutil::Doc_Capture doc;
        Comp_Report_Verification(&h.rec, 19, doc.stream(), 0);
        EXPECT_NE(doc.text().find("Lk 0: ╬r╬tmaximale Ausnutzung U╬\\max╬r = 0.000"), std::string::npos)
            << doc.text();
    }
    // Simplified method without a weld length: the force is per cm (2500 N/cm),
    // the resistance per metre (1,000,000 N/m = 10 kN/cm): U = 250000 / 1e6 = 0.25.
    h.rec.comp19.F_w_Rd = 1.0e6;
    h.set_loads({{2500.0, 0.0, 0.0}});
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 19, doc.stream(), 1);
    EXPECT_NE(doc.text().find("╬tF╬\\Ed╬r = 2.5 kN/cm  <  F╬\\Rd╬r = 10.0 kN/cm  ê  U = 0.250"),
              std::string::npos)
        << doc.text();
    EXPECT_NEAR(h.u(0), 0.25, 1e-12);
}

TEST(Comp19_Verification, StateZeroAndOtherNumbers)
{
    Comp_Holder h;
    h.set_loads({{1000.0, 0.0, 0.0}});
    h.rec.loads[0].utilisation = 0.5;
    Comp_Report_Verification(&h.rec, 19, nullptr, 1); // state 0: nothing happens
    EXPECT_EQ(h.u(0), 0.5);
    // A number without component: every present force fails against R = 0.
    h.rec.state = 1;
    testutil::Doc_Capture doc;
    Comp_Report_Verification(&h.rec, 13, doc.stream(), 1);
    EXPECT_EQ(h.u(0), -1.0);
    EXPECT_NE(doc.text().find("╬tF╬\\Rd╬r ¾ 0  " + not_ok()), std::string::npos);
}

// ---------------------------------------------------------------------------
// Calculation of the fillet weld: f_vw,d a = 207.846 * 4 = 831.38 N/mm per weld.

TEST(Comp19_Calc, FilletWeldOnBothSidesIsDoubled)
{
    Annex_Guard annex;
    struct Case {
        int side;
        double l_w, F_w_Rd;
    } cases[] = {
        {0, 100.0, 2.0 * 831.384 * 100.0}, // 166.28 kN
        {1, 100.0, 831.384 * 100.0},       // one side: 83.14 kN
        {0, 0.0, 2.0 * 831384.4},          // no length: N per metre, doubled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.side);
        Comp_Holder h;
        Fill_Fillet(h.rec, 13.0, 20.0, 4.0, c.l_w, c.side, 0);
        Comp19_Refresh(&h.rec.comp19);
        ASSERT_EQ(Comp19_Check(&h.rec.comp19, nullptr, 0, 0), 0);
        EXPECT_EQ(Comp19_Calc(&h.rec.comp19, nullptr, 1), 0);
        EXPECT_NEAR(h.rec.comp19.F_w_Rd, c.F_w_Rd, 1e-5 * c.F_w_Rd);
        // The same with a document at every level.
        for (int detail : {0, 1, 2}) {
            testutil::Doc_Capture doc;
            double silent = h.rec.comp19.F_w_Rd;
            EXPECT_EQ(Comp19_Calc(&h.rec.comp19, doc.stream(), detail), 0);
            EXPECT_EQ(h.rec.comp19.F_w_Rd, silent);
            std::string text = doc.text();
            if (detail == 1 && c.l_w > 0.0) {
                EXPECT_NE(
                    text.find(c.side == 0 ? "Gesamt F╬\\w,Rd╬r = 166.3 kN" : "Gesamt F╬\\w,Rd╬r = 83.1 kN"),
                    std::string::npos)
                    << text;
            }
            if (detail == 1 && c.l_w == 0.0) {
                EXPECT_NE(text.find("Gesamt F╬\\w,Rd╬r = 16.63 kN/cm"), std::string::npos) << text;
            }
            if (detail == 2 && c.side == 0 && c.l_w > 0.0) {
                EXPECT_NE(text.find("Nahtlänge l╬\\eff╬r = 100.0 mm  ê  F╬\\w,Rd╬r╬/.╬rl╬\\eff╬r = 83.1 kN"),
                          std::string::npos)
                    << text;
                EXPECT_NE(text.find("beidseitige Naht  ê  2╬/.╬rF╬\\w,Rd╬r = 166.3 kN"), std::string::npos)
                    << text;
            }
        }
    }
}

TEST(Comp19_Calc, FilletWeldVerifiedBothSidesAndOneSide)
{
    Annex_Guard annex;
    // F0 = 100 kN against 166.28 kN (both sides, U = 0.601) and 83.14 kN (one side, U = 1.203).
    for (int side : {0, 1}) {
        Comp_Holder h;
        Fill_Fillet(h.rec, 13.0, 20.0, 4.0, 100.0, side, 0);
        h.set_loads({{100000.0, 0.0, 0.0}});
        h.rec.options.results = 1;
        Comp_Report(&h.rec, 19, nullptr);
        double R = (side == 0 ? 2.0 : 1.0) * 360.0 / std::sqrt(3.0) * 4.0 * 100.0;
        EXPECT_NEAR(h.u(0), 100000.0 / R, 1e-6);
    }
}

TEST(Comp19_Calc, ClosingRule)
{
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp_Apply_Closing_Rule(0.0005, doc.stream()), 1);
    EXPECT_EQ(Comp_Apply_Closing_Rule(-0.0005, doc.stream()), 1);
    EXPECT_EQ(Comp_Apply_Closing_Rule(-0.002, doc.stream()), 1);
    EXPECT_EQ(Comp_Apply_Closing_Rule(0.002, doc.stream()), 0);
    std::string text = doc.text();
    EXPECT_EQ(Count(text, "╬HWiderstand = 0 "), 2) << text;
    EXPECT_EQ(Count(text, "╬HWiderstand < 0 "), 1) << text;
    EXPECT_EQ(Comp_Apply_Closing_Rule(0.0005, nullptr), 1);
}

TEST(Comp19_Calc, CheckReportsThinPlatesAndDispatcherAddsTheErrorLine)
{
    Comp_Holder h;
    Fill_Fillet(h.rec, 3.0, 20.0, 4.0, 100.0, 0, 0); // a plate of 3 mm is below 4 mm
    EXPECT_EQ(Comp19_Check(&h.rec.comp19, nullptr, 0, 0), 1);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Comp_Check(&h.rec, 19, doc.stream(), 0, 0), 1);
    std::string text = doc.text();
    EXPECT_NE(text.find("Blechdicke t╬\\1╬r = 3.0 mm"), std::string::npos) << text;
    EXPECT_NE(text.find("╬HFehler in den Eingabedaten " + std::string(Doc_Get_Mark_Red())),
              std::string::npos);
    // The report leaves out the verification after a failed check.
    h.set_loads({{100000.0, 0.0, 0.0}});
    h.rec.loads[0].utilisation = 0.7;
    Comp_Report(&h.rec, 19, nullptr);
    EXPECT_EQ(h.u(0), 0.0);
    EXPECT_EQ(Comp19_Check(nullptr, nullptr, 0, 0), 0);
}

// ---------------------------------------------------------------------------
// Init, defaults, copy, data block, input echo

TEST(Comp19_Record, InitDefaultsAndCopy)
{
    Annex_Guard annex;
    Comp19_Rec r;
    memset(&r, 0x5a, sizeof r);
    Comp19_Init(&r);
    EXPECT_EQ(r.normed, 1);
    EXPECT_EQ(r.gamma_M2, 0.0);
    EXPECT_EQ(r.weld.theta, 90.0); // reset weld
    EXPECT_EQ(r.weld.a, 0.0);
    EXPECT_EQ(r.directional, 0);
    Comp19_Set_Defaults(&r);
    EXPECT_EQ(r.weld.a, 4.0);
    EXPECT_EQ(r.plate_1.t, 13.0);
    EXPECT_EQ(r.plate_2.t, 20.0);
    EXPECT_EQ(r.gamma_M2, 1.25);
    r.F_w_Rd = 99.0;
    r.gamma_M2 = 1.4;
    r.normed = 0;
    Comp19_Refresh(&r); // user factors stay
    EXPECT_EQ(r.gamma_M2, 1.4);
    Comp19_Rec copy;
    Comp19_Copy(&r, &copy);
    EXPECT_EQ(copy.gamma_M2, 1.4);
    EXPECT_EQ(copy.plate_2.t, 20.0);
    EXPECT_EQ(copy.F_w_Rd, 0.0); // results are not copied
    Comp19_Copy(nullptr, &copy);
    EXPECT_EQ(copy.normed, 1);
    EXPECT_EQ(copy.plate_2.t, 0.0);
    Comp19_Clear_Result(&r);
    EXPECT_EQ(r.F_w_Rd, 0.0);
}

TEST(Comp19_Record, DataBlockRoundTripAndOlderVersions)
{
    Comp19_Rec r;
    Comp19_Set_Defaults(&r);
    r.gamma_M2 = 1.3;
    r.normed = 0;
    r.weld_side = 2;
    r.packing_plate = 1;
    r.t_p = 5.0;
    r.directional = 1;
    testutil::Doc_Stream out;
    ASSERT_EQ(Comp19_Write(out.f, &r), 0);
    std::string block = out.text();
    EXPECT_EQ(block.substr(0, 32), " 3\n 1.300000 2 1 5.000000\n 2\n 0 ");
    EXPECT_EQ(block.substr(block.size() - 5), " 0 1\n");

    Comp19_Rec back;
    Comp19_Init(&back);
    testutil::Input in(block);
    ASSERT_EQ(Comp19_Read(in.f, &back), 0);
    testutil::Doc_Stream again;
    EXPECT_EQ(0, Comp19_Write(again.f, &back));
    EXPECT_EQ(again.text(), block);

    // Version 1 carries neither the normed flag nor the method: they stay.
    std::string v1 = " 1" + block.substr(2, block.size() - 2 - 5) + "\n";
    Comp19_Init(&back);
    back.directional = 1;
    testutil::Input in1(v1);
    ASSERT_EQ(Comp19_Read(in1.f, &back), 0);
    EXPECT_EQ(back.normed, 1);
    EXPECT_EQ(back.directional, 1);
    EXPECT_EQ(back.gamma_M2, 1.3);
    // Version 0 reads nothing more; version 4 is refused.
    testutil::Input in0(" 0 garbage");
    EXPECT_EQ(Comp19_Read(in0.f, &back), 0);
    int saved = refresh_mode;
    refresh_mode = 1;
    testutil::Input in4(" 4\n 1.3 0 0 0\n");
    EXPECT_EQ(Comp19_Read(in4.f, &back), 1);
    refresh_mode = saved;
    testutil::Input shortened(" 3\n 1.3 0\n");
    EXPECT_EQ(Comp19_Read(shortened.f, &back), 1);
    EXPECT_EQ(Comp19_Write(nullptr, &r), 1);
    EXPECT_EQ(Comp19_Read(in.f, nullptr), 1);
}

TEST(Comp19_Record, InputEcho)
{
    Comp19_Rec r;
    Comp19_Set_Defaults(&r);
    r.weld_side = 1;
    r.packing_plate = 1;
    r.t_p = 5.0;
    r.gamma_M2 = 1.25;
    testutil::Doc_Capture doc;
    Comp19_Report_Input(&r, doc.stream(), 0);
    std::string text = doc.text();
    EXPECT_EQ(text.find("Schweißnaht:\n"), 0u) << text;
    EXPECT_NE(text.find("wie beidseitige Schweißnaht, nur die linke Seite wird berechnet\n"),
              std::string::npos);
    EXPECT_NE(text.find("Verbindungsbleche:\n"), std::string::npos);
    EXPECT_NE(text.find("Blech 1:  "), std::string::npos);
    EXPECT_NE(text.find("Futterblech mit t╬\\p╬r = 5.0 mm\n"), std::string::npos);
    EXPECT_NE(text.find("Materialsicherheitsbeiwert:  └╬\\M2╬r = 1.25  (genormt)\n"), std::string::npos);
    EXPECT_NE(text.find("vereinfachtes Verfahren\n"), std::string::npos);

    // A butt weld on both sides: no one-side line, no filler line.
    r.weld.type = WELD_BUTT;
    r.weld.full_penetration = 1;
    r.weld_side = 0;
    r.directional = 1;
    r.normed = 0;
    testutil::Doc_Capture butt;
    Comp19_Report_Input(&r, butt.stream(), 0);
    text = butt.text();
    EXPECT_EQ(Count(text, "wie beidseitige"), 0);
    EXPECT_EQ(Count(text, "Futterblech"), 0);
    EXPECT_NE(text.find("(benutzerdefiniert)\nrichtungsbezogenes Verfahren\n"), std::string::npos) << text;
    testutil::Doc_Capture none;
    Comp19_Report_Input(&r, nullptr, 0);
    Comp19_Report_Input(nullptr, none.stream(), 0);
    EXPECT_EQ(none.text(), "");
}

} // namespace
