// Effective lengths of the T-stub for modes 1 and 2: one row, groups of rows
// on a column flange and an end plate, given lengths and the distance rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/elements/tstubalpha.h"
#include "stahl_ec3/elements/tstubleff.h"
#include "test_bolt_util.h"

namespace {

const double PI = 3.141592653589793;

// m = 30, e = 40, e1 = 50, p = 70; d_p = 37 passes every distance rule.
Tstub_Rec Stub(int kind, int n_b, int individual, int next = 0)
{
    Tstub_Rec r;
    Tstub_Init(&r);
    r.kind = kind;
    r.n_sr = 2;
    r.n_b = n_b;
    r.row_individual = individual;
    r.row_next_to_stiffener = next;
    r.m = 30;
    r.e = 40;
    r.e1 = 50;
    r.p = 70;
    r.m2 = 25;
    return r;
}

} // namespace

TEST(TstubLeff, SingleRowOfAColumnFlange)
{
    // An inner row alone: l_nc = 4 m + 1.25 e = 170 < l_cp = 2 pi m = 188.5.
    Tstub_Rec r = Stub(0, 1, 1);
    r.row_inner = 1;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 0, 37, doc.f(), 1, 0), 0);
    EXPECT_DOUBLE_EQ(r.sum_leff_1, 170.0);
    EXPECT_DOUBLE_EQ(r.sum_leff_2, 170.0);
    EXPECT_EQ(doc.text(),
              "wirksame Länge des T-Stummelflanschs (Stützenflansch):\n"
              "für Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = 170.0 mm,  "
              "l╬\\eff,cp╬r = 188.5 mm\n"
              "für Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = 170.0 mm\n");
    // With no_header only the sums are stored.
    Bolt_Doc quiet;
    (void)Tstub_Calc_Effective_Lengths(&r, 0, 37, quiet.f(), 1, 1);
    EXPECT_EQ(quiet.text(), "");
    EXPECT_DOUBLE_EQ(r.sum_leff_1, 170.0);
}

TEST(TstubLeff, GroupOfThreeRowsOfAColumnFlange)
{
    // Rows taken individually: end row 188.5 / 135, inner rows 188.5 / 170.
    // Sum cp = 188.5 + 2 * 188.5 = 565.5, sum nc = 135 + 2 * 170 = 475.
    Tstub_Rec r = Stub(0, 3, 1);
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 0, 37, doc.f(), 2, 0), 0);
    EXPECT_NEAR(r.sum_leff_1, 475.0, 1e-9);
    EXPECT_NEAR(r.sum_leff_2, 475.0, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(Bolt_Contains(t, " ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + 2╬/.╬rl╬\\eff,cp,i╬r = 565.5 mm\n"));
    EXPECT_TRUE(Bolt_Contains(t, " ê  ▓l╬\\eff,nc╬r = l╬\\eff,nc,a╬r + 2╬/.╬rl╬\\eff,nc,i╬r = 475.0 mm\n"));
    EXPECT_TRUE(
        Bolt_Contains(t, "für Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = 475.0 mm\n"));

    // Group formulas with a row next to a stiffener, four rows:
    // a: min(pi m + p, 2 e1 + p) = 164.25 / min(120, 85) = 85;
    // si: pi m + p = 164.25 / 0.5 p + alpha m - (2 m + 0.625 e);
    // i (two rows): 2 p = 140 / p = 70.
    const double alpha = Tstub_Calc_Alpha(nullptr, 0, 30, 40, 25);
    Tstub_Rec g = Stub(0, 4, 0, 1);
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&g, 0, 37, nullptr, 0, 0), 0);
    const double cp = (PI * 30 + 70) + (PI * 30 + 70) + 2 * 140;
    const double nc = 85 + (35 + alpha * 30 - 85) + 2 * 70;
    EXPECT_NEAR(g.sum_leff_1, std::min(cp, nc), 1e-9);
    EXPECT_NEAR(g.sum_leff_2, nc, 1e-9);
}

TEST(TstubLeff, EndPlateGroupCountsEveryRow)
{
    const double alpha = Tstub_Calc_Alpha(nullptr, 0, 30, 40, 25);
    // Three rows between the flanges, one next to the beam flange, group
    // formulas: end row 164.25 / 85, inner row 140 / 70, row next to the
    // flange pi m + p = 164.25 / 0.5 p + alpha m - 85.
    Tstub_Rec r = Stub(1, 3, 0, 1);
    r.row_inner = 1;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 1, 37, doc.f(), 2, 0), 0);
    const double cp = (PI * 30 + 70) + 140 + (PI * 30 + 70);
    const double nc = 85 + 70 + (35 + alpha * 30 - 85);
    EXPECT_NEAR(r.sum_leff_2, nc, 1e-9);
    EXPECT_NEAR(r.sum_leff_1, std::min(cp, nc), 1e-9);
    char line[200];
    std::snprintf(line, sizeof line,
                  " ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r + l╬\\eff,cp,i╬r + l╬\\eff,cp,si╬r = %.1lf mm\n", cp);
    EXPECT_TRUE(Bolt_Contains(doc.text(), line)) << doc.text();
    EXPECT_TRUE(Bolt_Contains(
        doc.text(), "Annahme: Eine innere Schraubenreihe befindet sich neben dem Trägerzugflansch\n"));

    // Two rows without a row next to the flange: a + i, printed so.
    Tstub_Rec two = Stub(1, 2, 0, 0);
    Bolt_Doc d2;
    (void)Tstub_Calc_Effective_Lengths(&two, 1, 37, d2.f(), 2, 0);
    EXPECT_NEAR(two.sum_leff_2, 85 + 70, 1e-9);
    EXPECT_TRUE(Bolt_Contains(d2.text(), " ê  ▓l╬\\eff,nc╬r = l╬\\eff,nc,a╬r + l╬\\eff,nc,i╬r = 155.0 mm\n"));
}

TEST(TstubLeff, GivenLengthsAndDistanceRules)
{
    Tstub_Rec r = Stub(0, 1, 1);
    r.leff_given = 1;
    r.sum_leff_1 = 123;
    r.sum_leff_2 = 145;
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 0, 37, doc.f(), 2, 0), 0);
    EXPECT_EQ(r.sum_leff_1, 123.0);
    EXPECT_EQ(r.sum_leff_2, 145.0);
    EXPECT_EQ(doc.text(), "");

    // e = 18 < d_p/2 = 18.5: -1 with errors, computed with warnings only.
    Tstub_Rec s = Stub(0, 1, 1);
    s.e = 18;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&s, 0, 37, nullptr, 0, 0), 1);
    EXPECT_EQ(s.sum_leff_1, -1.0);
    EXPECT_EQ(s.sum_leff_2, -1.0);
    s.edge_check = 2;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&s, 0, 37, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(s.sum_leff_2, 2 * 30 + 0.625 * 18 + 50); // min(4 m + 1.25 e, 2 m + 0.625 e + e1)
}

TEST(TstubLeff, FourBoltRows)
{
    // Handbook, two rows: no group lengths, both sums 0.
    Tstub_Rec r = Stub(1, 2, 0, 0);
    r.n_sr = 4;
    r.w = 60;
    r.b_p = 300;
    r.e = 30;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 1, 24, nullptr, 0, 0), 1);
    EXPECT_EQ(r.sum_leff_1, 0.0);
    EXPECT_EQ(r.sum_leff_2, 0.0);
    // Research report, end row: only inner rows next to the flange: -1.
    r.method_4 = 0;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 1, 24, nullptr, 0, 0), 1);
    EXPECT_EQ(r.sum_leff_1, -1.0);
    // The IH2 row alone by the research report: 4 pi m and alpha m.
    r.row_inner = 1;
    r.row_next_to_stiffener = 1;
    r.row_individual = 1;
    r.m = 40;
    r.m2 = 35;
    EXPECT_EQ(Tstub_Calc_Effective_Lengths(&r, 1, 24, nullptr, 0, 0), 0);
    EXPECT_EQ(r.n_b, 1);
    const double alpha = Tstub_Calc_Alpha(nullptr, 0, 40, 90, 35);
    EXPECT_NEAR(r.sum_leff_2, alpha * 40, 1e-9);
    EXPECT_NEAR(r.sum_leff_1, std::min(alpha * 40, 4 * PI * 40), 1e-9);
}
