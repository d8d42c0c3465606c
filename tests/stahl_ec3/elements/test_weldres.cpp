// Weld design strengths (EN 1993-1-8 4.5.3), resistance per length and the
// effective length rules (4.5.4).
#include <gtest/gtest.h>

#include "stahl_ec3/elements/test_weld_util.h"

namespace {

const std::string X = "╬/.╬r";

TEST(WeldRes, CorrelationFactorByGrade)
{
    // f_vw,d = f_u / (sqrt(3) * beta_w * gamma_M2) and f1w,d = f_u / (beta_w * gamma_M2),
    // gamma_M2 = 1.25, both plates of the same grade, t = 10 mm (band t <= 40 mm).
    struct Case {
        int grade;
        double f_u, beta_w;
    } cases[] = {
        {0, 360, 0.80}, // S235
        {1, 430, 0.85}, // S275
        {2, 490, 0.90}, // S355
        {6, 520, 1.00}, // S420 N/NL
        {7, 540, 1.00}, // S460 N/NL
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grade);
        Plate_Rec p = Weld_Test_Plate(10.0, c.grade);
        EXPECT_EQ(p.material.beta_w, c.beta_w);
        EXPECT_NEAR(Weld_Calc_Shear_Strength(&p, &p, 1.25, nullptr, 0),
                    c.f_u / (kWeldSqrt3 * c.beta_w * 1.25), 1e-9);
        EXPECT_NEAR(Weld_Calc_Strength_Cond1(&p, &p, 1.25, nullptr, 0), c.f_u / (c.beta_w * 1.25), 1e-9);
    }
}

TEST(WeldRes, WeakerPlateGoverns)
{
    // Plate 1 S235 (f_u = 360, beta_w = 0.8), plate 2 S355 (490): plate 1 governs,
    // f_vw,d = 360 / sqrt 3 / (0.8 * 1.25) = 207.85 N/mm²; a = 4 mm: F_w,Rd = 831.4 N/mm = 8.31 kN/cm.
    Matl_Gamma_Rec g = Weld_Test_Gamma();
    Weld_Conn_Rec c;
    Weld_Conn_Init(&c);
    c.plate1 = Weld_Test_Plate(10.0, 0);
    c.plate2 = Weld_Test_Plate(10.0, 2);
    c.weld.a = 4.0;
    c.gamma = &g;
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc_Fvw_Frd(&c, doc.f(), 1), 0);
    EXPECT_NEAR(c.f_vw_d, 207.8461, 1e-4);
    EXPECT_NEAR(c.F_w_Rd, 207.8461 * 4.0 * 1000.0, 0.1);
    EXPECT_EQ(doc.text(), "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r" + X +
                              "a = 8.31 kN/cm,  f╬\\vw,d╬r = 207.85 N/mm²,  a = 4.0 mm\n");

    // Swapped: plate 2 is the weaker one, its beta_w is taken with its f_u.
    std::swap(c.plate1, c.plate2);
    EXPECT_NEAR(Weld_Calc_Shear_Strength(&c.plate1, &c.plate2, 1.25, nullptr, 0), 207.8461, 1e-4);
    // S275 (430, 0.85) against S355 (490, 0.9): 430 / sqrt 3 / (0.85 * 1.25) = 233.657 N/mm².
    Plate_Rec s275 = Weld_Test_Plate(10.0, 1), s355 = Weld_Test_Plate(10.0, 2);
    EXPECT_NEAR(Weld_Calc_Shear_Strength(&s355, &s275, 1.25, nullptr, 0), 430.0 / kWeldSqrt3 / (0.85 * 1.25),
                1e-9);

    // Level 2 prints the shear strength line with f_u and beta_w before the resistance.
    Weld_Doc doc2;
    (void)Weld_Calc_Fvw_Frd(&c, doc2.f(), 2);
    EXPECT_EQ(doc2.text(), "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r" + X +
                               "└╬\\M2╬r) = 207.85 N/mm²,  f╬\\u╬r = 360.0 N/mm²,  ╗╬\\w╬r = 0.80\n"
                               "Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r" +
                               X + "a = 8.31 kN/cm\n");
}

TEST(WeldRes, GermanBandForPlatesOver40mm)
{
    // S355 plate 60 mm thick: f_u = 470 N/mm² for 40 < t <= 80, 490 for t <= 40.
    // Under the German annex the t <= 40 band is used: 490 / (0.9 * 1.25) = 435.56;
    // without it the thickness value: 470 / (0.9 * 1.25) = 417.78.
    Plate_Rec thick = Weld_Test_Plate(60.0, 2), thin = Weld_Test_Plate(20.0, 2);
    ASSERT_EQ(thick.material.f_u, 470.0);
    {
        Weld_De_Rules de(1);
        EXPECT_NEAR(Weld_Calc_Strength_Cond1(&thick, &thin, 1.25, nullptr, 0), 490.0 / 1.125, 1e-9);
    }
    {
        Weld_De_Rules de(0);
        // Plate 2 (490) is not weaker than 470: plate 1 governs with its thickness value.
        EXPECT_NEAR(Weld_Calc_Strength_Cond1(&thick, &thin, 1.25, nullptr, 0), 470.0 / 1.125, 1e-9);
    }
}

TEST(WeldRes, GermanBandTakenBeforeTheWeakerPlateIsChosen)
{
    // S460 NH/NLH 20 mm: f_u = 560 N/mm²; S460 Q 50 mm: f_u = 550 for its thickness,
    // 570 for t <= 40. Under the German annex the 50 mm plate counts with 570, so
    // the 20 mm plate is the weaker one: f1w,d = 560 / (1.0 * 1.25) = 448 N/mm²
    // (not 570 / 1.25 = 456), whichever plate is plate 1.
    Plate_Rec nh = Weld_Test_Plate(20.0, 21), q = Weld_Test_Plate(50.0, 14);
    ASSERT_EQ(nh.material.f_u, 560.0);
    ASSERT_EQ(q.material.f_u, 550.0);
    ASSERT_EQ(q.material.f_u_40, 570.0);
    Weld_De_Rules de(1);
    double f_u = 0.0, beta_w = 0.0;
    Weld_Get_Governing_Material(&nh, &q, &f_u, &beta_w);
    EXPECT_EQ(f_u, 560.0);
    Weld_Get_Governing_Material(&q, &nh, &f_u, &beta_w);
    EXPECT_EQ(f_u, 560.0);
    EXPECT_NEAR(Weld_Calc_Strength_Cond1(&q, &nh, 1.25, nullptr, 0), 448.0, 1e-9);
}

// The report names the f_u and beta_w the weld computes with, and the German
// rule where it replaces a plate's own f_u: S355, 470 N/mm² for 40 < t <= 80,
// 490 for t <= 40; S235 360 (beta_w 0.8) in both bands.
TEST(WeldRes, GoverningMaterialLineNamesTheStrengthAndTheRule)
{
    const std::string head = "Schweißnähte:  f╬\\u╬r = ";
    const std::string source = "  (schwächeres Bauteil, EN 1993-1-8 4.5.3.2(6))\n";
    const std::string rule =
        "NA-DE zu 4.5.3.2(6): Bauteil mit t = 60.0 mm > 40 mm mit f╬\\u╬r der Dicke t ¾ 40 mm "
        "(490.0 statt 470.0 N/mm²)\n";
    struct Case {
        const char *what;
        int de_rules;
        Plate_Rec p1, p2;
        std::string text;
    } cases[] = {
        {"60 mm under the annex", 1, Weld_Test_Plate(60.0, 2), Weld_Test_Plate(60.0, 2),
         head + "490.0 N/mm²,  ╗╬\\w╬r = 0.90" + source + rule},
        {"60 mm without it", 0, Weld_Test_Plate(60.0, 2), Weld_Test_Plate(60.0, 2),
         head + "470.0 N/mm²,  ╗╬\\w╬r = 0.90" + source},
        // The weaker S235 plate governs; the thick plate's rule is not used.
        {"S235 beside 60 mm S355", 1, Weld_Test_Plate(60.0, 2), Weld_Test_Plate(10.0, 0),
         head + "360.0 N/mm²,  ╗╬\\w╬r = 0.80" + source},
        // A 10 mm plate beside the 60 mm one: both give 490, the 60 mm plate only
        // by the rule (its own 470 would govern without it), so the rule is
        // named whichever plate is plate 1.
        {"10 mm beside 60 mm", 1, Weld_Test_Plate(10.0, 2), Weld_Test_Plate(60.0, 2),
         head + "490.0 N/mm²,  ╗╬\\w╬r = 0.90" + source + rule},
        {"60 mm beside 10 mm", 1, Weld_Test_Plate(60.0, 2), Weld_Test_Plate(10.0, 2),
         head + "490.0 N/mm²,  ╗╬\\w╬r = 0.90" + source + rule},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Weld_De_Rules de(c.de_rules);
        Weld_Doc doc;
        Weld_Print_Governing_Material(doc.f(), &c.p1, &c.p2, "");
        EXPECT_EQ(doc.text(), c.text);
    }
    // A label goes before each line; no stream, no line.
    Weld_De_Rules de(1);
    Plate_Rec thick = Weld_Test_Plate(60.0, 2);
    Weld_Doc doc;
    Weld_Print_Governing_Material(doc.f(), &thick, &thick, "Naht 2: ");
    EXPECT_EQ(doc.text(), "Naht 2: " + head + "490.0 N/mm²,  ╗╬\\w╬r = 0.90" + source + "Naht 2: " + rule);
    Weld_Print_Governing_Material(nullptr, &thick, &thick, "");
}

TEST(WeldRes, NoFactorNoStrength)
{
    Plate_Rec p = Weld_Test_Plate(10.0);
    Weld_Doc doc;
    EXPECT_EQ(Weld_Calc_Strength_Cond1(&p, &p, 0.0, doc.f(), 2), 0.0);
    EXPECT_EQ(doc.text(), "");
    // Without partial factors the resistance per length reports a failure.
    Weld_Conn_Rec c;
    Weld_Conn_Init(&c);
    c.plate1 = c.plate2 = p;
    c.weld.a = 4.0;
    EXPECT_EQ(Weld_Calc_Fvw_Frd(&c, nullptr, 0), 1);
    EXPECT_EQ(c.F_w_Rd, 0.0);
}

TEST(WeldRes, ResistancePerLengthClearsResults)
{
    Matl_Gamma_Rec g = Weld_Test_Gamma();
    Weld_Conn_Rec c;
    Weld_Test_Conn(&c, &g);
    c.U_max = 5.0;
    c.result_flags = 3;
    c.l_eff = 77.0;
    EXPECT_EQ(Weld_Calc_Resistance_Per_Length(&c, nullptr, 0), 0);
    EXPECT_EQ(c.U_max, 0.0);
    EXPECT_EQ(c.result_flags, 0);
    EXPECT_EQ(c.l_eff, 77.0);
    EXPECT_NEAR(c.F_w_Rd, 207.8461 * 5.0 * 1000.0, 0.1);
    // Slot and plug welds: nothing computed.
    c.weld.type = WELD_SLOT;
    EXPECT_EQ(Weld_Calc_Resistance_Per_Length(&c, nullptr, 0), 0);
    EXPECT_EQ(c.F_w_Rd, 0.0);
}

TEST(WeldRes, EffectiveLength)
{
    struct Case {
        int type, full_length;
        double a, l_w, d, l, l_eff;
        const char *line;
    } cases[] = {
        // fillet, l_w - 2a = 100 - 10 = 90 mm
        {WELD_FILLET, 0, 5, 100, 0, 0, 90, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 90.0 mm\n"},
        {WELD_FILLET, 1, 5, 100, 0, 0, 100, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm\n"},
        {WELD_BUTT, 0, 5, 120, 0, 0, 120, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 120.0 mm\n"},
        // slot, 2 (l - d) = 2 (60 - 20) = 80 mm
        {WELD_SLOT, 0, 5, 0, 20, 60, 80, "wirksame Nahtlänge l╬\\eff╬r = 2╬/.╬r(l-d) = 80.0 mm\n"},
        {WELD_PLUG, 0, 12, 0, 20, 30, 30, "wirksame Nahtlänge l╬\\eff╬r = l = 30.0 mm\n"},
        {WELD_FILLET, 0, 5, 0.001, 0, 0, 0, ""}, // no length: none, no line
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        Weld_Conn_Rec r;
        Weld_Conn_Init(&r);
        r.weld.type = c.type;
        r.weld.full_length = c.full_length;
        r.weld.a = c.a;
        r.weld.l_w = c.l_w;
        r.weld.d = c.d;
        r.weld.l = c.l;
        Weld_Doc doc;
        EXPECT_DOUBLE_EQ(Weld_Calc_Effective_Length(&r, doc.f()), c.l_eff);
        EXPECT_EQ(doc.text(), c.line);
    }
}

TEST(WeldRes, EffectiveLengthRule)
{
    const std::string violet = Doc_Get_Mark_Violet(), ok = Doc_Get_Verdict_Ok();
    {
        // 29.9 mm < 30 mm: not load-bearing; 29.9 >= 6 * 4 = 24: the rule ends after line 1.
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 4.0, 29.9, doc.f(), "", 0), 1);
        EXPECT_EQ(doc.text(), "wirksame Nahtlänge l╬\\eff╬r = 29.9 mm < 30 mm  ê  statisch nicht wirksam " +
                                  violet + "\n");
    }
    {
        // 30 mm with a = 6 mm: 30 < 6 * 6 = 36, not load-bearing by the 6a rule only.
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 6.0, 30.0, doc.f(), "", 0), 1);
        EXPECT_EQ(doc.text(), "wirksame Nahtlänge l╬\\eff╬r = 30.0 mm < 6" + X +
                                  "a = 36.0 mm  ê  statisch nicht wirksam " + violet + "\n");
    }
    {
        // verbose: both rules printed, both hold (100 > 30, 100 > 30).
        Weld_Doc doc;
        EXPECT_EQ(Weld_Check_Effective_Length(WELD_BUTT, 0, 5.0, 100.0, doc.f(), "Naht: ", 1), 0);
        EXPECT_EQ(doc.text(), "Naht: wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 30 mm  " + ok + "\n" +
                                  "Naht: wirksame Nahtlänge l╬\\eff╬r = 100.0 mm > 6" + X + "a = 30.0 mm  " +
                                  ok + "\n");
    }
    // Exactly 30 mm is load-bearing against the 30 mm rule.
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 4.0, 30.0, nullptr, "", 0), 0);
    // Fully penetrated butt welds, slot welds and a missing length are not checked.
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_BUTT, 1, 5.0, 10.0, nullptr, "", 0), 0);
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_SLOT, 0, 5.0, 10.0, nullptr, "", 0), 0);
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 5.0, 0.0, nullptr, "", 0), 0);
}

} // namespace
