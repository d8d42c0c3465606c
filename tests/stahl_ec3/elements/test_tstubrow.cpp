// Effective lengths of one bolt row: EN 1993-1-8 Table 6.4 (column flange),
// Table 6.6 (end plate) and the four-bolt rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/elements/tstubalpha.h"
#include "stahl_ec3/elements/tstubrow.h"
#include "test_bolt_util.h"
#include "testutil.h"

namespace {

const double PI = 3.141592653589793;

Tstub_Row_Rec Row(int individual, int inner, int next_to, double m, double e, double e1, double m2 = 0,
                  double p = 0)
{
    Tstub_Row_Rec r{};
    r.individual = individual;
    r.inner = inner;
    r.next_to = next_to;
    r.m = m;
    r.e = e;
    r.e1 = e1;
    r.m2 = m2;
    r.p = p;
    return r;
}

} // namespace

TEST(TstubRowColumn, RowsTakenAlone)
{
    // m = 30, e = 40. Inner row: l_cp = 2 pi m = 188.50, l_nc = 4 m + 1.25 e = 170.
    Tstub_Row_Rec r = Row(1, 1, 0, 30, 40, 0);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_i, 2 * PI * 30, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_i, 170.0);
    EXPECT_EQ(r.l_cp_a, 0.0);

    // End row without a free end: the e1 = infinite values, 188.50 and 170.
    Bolt_Doc doc;
    r = Row(1, 0, 0, 30, 40, 0);
    Tstub_Calc_Row_Lengths_Column(&r, doc.f(), 1);
    EXPECT_NEAR(r.l_cp_a, 188.4956, 1e-4);
    EXPECT_DOUBLE_EQ(r.l_nc_a, 170.0);
    EXPECT_EQ(doc.text(), "(andere) äußere Schraubenreihe\n"
                          "l╬\\eff,cp,a╬r = 2╬/.╬r╔╬/.╬rm = 188.5 mm  (e╬\\1╬r = ý)\n"
                          "l╬\\eff,nc,a╬r = 4╬/.╬rm+1.25╬/.╬re = 170.0 mm  (e╬\\1╬r = ý)\n");

    // e1 = 50: l_cp = min(188.50, pi 30 + 100 = 194.25) = 188.50;
    // l_nc = min(170, 60 + 25 + 50 = 135) = 135.
    r = Row(1, 0, 0, 30, 40, 50);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_a, 188.4956, 1e-4);
    EXPECT_DOUBLE_EQ(r.l_nc_a, 135.0);
}

TEST(TstubRowColumn, RowsNextToAStiffener)
{
    const double alpha = Tstub_Calc_Alpha(nullptr, 0, 30, 40, 25); // 6.5855
    // Inner row alone: l_cp = 2 pi m, l_nc = alpha m.
    Tstub_Row_Rec r = Row(1, 1, 1, 30, 40, 0, 25);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_DOUBLE_EQ(r.alpha, alpha);
    EXPECT_NEAR(r.l_cp_si, 2 * PI * 30, 1e-9);
    EXPECT_NEAR(r.l_nc_si, alpha * 30, 1e-9);
    // End row alone, e1 = 50: l_cp = min(2 pi m, pi m + 2 e1) = 188.50,
    // l_nc = e1 + alpha m - (2 m + 0.625 e) = 50 + 197.56 - 85.
    r = Row(1, 0, 1, 30, 40, 50, 25);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_sa, 2 * PI * 30, 1e-9);
    EXPECT_NEAR(r.l_nc_sa, 50 + alpha * 30 - 85, 1e-9);
    // Without a free end both lengths are 2 pi m.
    r = Row(1, 0, 1, 30, 40, 0, 25);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_sa, 2 * PI * 30, 1e-9);
    EXPECT_NEAR(r.l_nc_sa, 2 * PI * 30, 1e-9);
    // In a group (p = 70): l_cp = pi m + p, l_nc = 0.5 p + alpha m - (2 m + 0.625 e).
    r = Row(0, 1, 1, 30, 40, 0, 25, 70);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_si, PI * 30 + 70, 1e-9);
    EXPECT_NEAR(r.l_nc_si, 35 + alpha * 30 - 85, 1e-9);

    // alpha below 0.001 (e = 0) keeps every result 0.
    r = Row(1, 1, 1, 30, 0, 0, 25);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_EQ(r.l_cp_si, 0.0);
    EXPECT_EQ(r.l_nc_si, 0.0);
}

TEST(TstubRowColumn, GroupRowsAndTheEndRowNextToAStiffener)
{
    // p = 70: inner row 2 p = 140 and p = 70; end row with e1 = 50:
    // min(pi 30 + 70, 170) = 164.25 and min(60 + 25 + 35, 50 + 35) = 85.
    Tstub_Row_Rec r = Row(0, 1, 0, 30, 40, 50, 0, 70);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_DOUBLE_EQ(r.l_cp_i, 140.0);
    EXPECT_DOUBLE_EQ(r.l_nc_i, 70.0);
    r = Row(0, 0, 0, 30, 40, 50, 0, 70);
    Tstub_Calc_Row_Lengths_Column(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_a, PI * 30 + 70, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_a, 85.0);

    // An end row of a group next to a stiffener contributes nothing.
    Bolt_Doc doc;
    r = Row(0, 0, 1, 30, 40, 50, 25, 70);
    Tstub_Calc_Row_Lengths_Column(&r, doc.f(), 1);
    EXPECT_EQ(r.l_cp_sa, 0.0);
    EXPECT_EQ(r.l_nc_sa, 0.0);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "äußere Schraubenreihe neben einer Steife\n"
                                          "l╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n"));
}

TEST(TstubRowEndPlate, Extension)
{
    // e_x = 40, m_x = 35, e = 50, b_p = 200, w not given: w = 200 - 100 = 100;
    // l_cp = min(2 pi 35 = 219.91, pi 35 + 100 = 209.96, pi 35 + 100) = 209.96,
    // l_nc = min(140 + 50, 50 + 70 + 25, 0.5 200, 50 + 70 + 25) = 100.
    Tstub_Row_Rec r = Row(1, 0, 1, 0, 50, 40);
    r.m_x = 35;
    r.b_p = 200;
    Bolt_Doc doc;
    Tstub_Calc_Row_Lengths_End_Plate(&r, doc.f(), 2);
    EXPECT_NEAR(r.l_cp_sa, PI * 35 + 100, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_sa, 100.0);
    EXPECT_EQ(
        doc.text(),
        "╬Se╬\\x╬r╬S = e╬\\1╬r╬S = 40.0 mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = 35.0 mm,  w = b╬\\p╬r╬S-2╬/.╬r╬Se = "
        "100.0 mm  mit  b╬\\p╬r╬S = 200.0 mm,  e = 50.0 mm\n"
        "äußere Schraubenreihe neben dem Trägerzugflansch\n"
        "l╬\\eff,cp,sa╬r = min(2╬/.╬r╔╬/.╬rm╬\\x╬r, ╔╬/.╬rm╬\\x╬r+w, ╔╬/.╬rm╬\\x╬r+2╬/.╬re) = 210.0 mm\n"
        "l╬\\eff,nc,sa╬r = min(4╬/.╬rm╬\\x╬r+1.25╬/.╬re╬\\x╬r, e+2╬/.╬rm╬\\x╬r+0.625╬/.╬re╬\\x╬r, "
        "0.5╬/.╬rb╬\\p╬r, 0.5╬/.╬rw+2╬/.╬rm╬\\x╬r+0.625╬/.╬re╬\\x╬r) = 100.0 mm\n");
    // The formula lines sit 0.3 cm deeper, and the indent is restored.
    EXPECT_TRUE(testutil::Has_Paragraph_Left_Indent(doc.raw(), 0.3));
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);

    // A stiffened extension: min(2 pi 35, pi 35 + 100) and min(190, 145).
    r.ext_stiffened = 1;
    Tstub_Calc_Row_Lengths_End_Plate(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_sa, PI * 35 + 100, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_sa, 145.0);
    // A given w = 60 enters pi m_x + w and 0.5 w + 2 m_x + 0.625 e_x.
    r.ext_stiffened = 0;
    r.w_x = 60;
    Tstub_Calc_Row_Lengths_End_Plate(&r, nullptr, 0);
    EXPECT_NEAR(r.l_cp_sa, PI * 35 + 60, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_sa, 100.0); // min(190, 145, 100, 30 + 70 + 25 = 125)
}

TEST(TstubRowEndPlate, OtherRows)
{
    // Group end row without free end: pi m + p and 2 m + 0.625 e + 0.5 p (p = 70).
    Tstub_Row_Rec r = Row(0, 0, 0, 30, 40, 0, 0, 70);
    Bolt_Doc doc;
    Tstub_Calc_Row_Lengths_End_Plate(&r, doc.f(), 1);
    EXPECT_NEAR(r.l_cp_a, PI * 30 + 70, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_a, 120.0);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "l╬\\eff,cp,a╬r = ╔╬/.╬rm+p = 164.2 mm\n"));
    // The end row of a group next to the flange is not relevant; no alpha.
    r = Row(0, 0, 1, 30, 40, 50, 25, 70);
    Tstub_Calc_Row_Lengths_End_Plate(&r, nullptr, 0);
    EXPECT_EQ(r.alpha, 0.0);
    EXPECT_EQ(r.l_cp_sa, 0.0);
    // Inner row next to the flange, alone: 2 pi m and alpha m; the header
    // comes before alpha's line.
    Bolt_Doc d2;
    r = Row(1, 1, 1, 30, 40, 0, 25);
    Tstub_Calc_Row_Lengths_End_Plate(&r, d2.f(), 1);
    EXPECT_NEAR(r.l_nc_si, r.alpha * 30, 1e-9);
    EXPECT_EQ(d2.text().substr(0, 49), "innere Schraubenreihe neben dem Trägerzugflansch\n");
}

TEST(TstubRowFourBolts, InnerRowNextToTheFlange)
{
    // m = 40, w2 = 60, w3 = 30, m2 = 35; alpha from m, w2 + w3 = 90 and m2.
    const double alpha = Tstub_Calc_Alpha(nullptr, 0, 40, 90, 35);
    Tstub_Row_Rec r = Row(1, 1, 1, 40, 30, 0, 35);
    r.w = 60;
    // Handbook: l_cp = min(4 pi m = 502.65, 2 (pi m + w2) = 371.33,
    // pi m + 2 (w2 + w3) = 305.66); l_nc = min(alpha m, 4 m + 1.25 (w2 + w3) = 272.5).
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 2, nullptr, 0);
    EXPECT_NEAR(r.l_cp_si, PI * 40 + 180, 1e-9);
    EXPECT_NEAR(r.l_nc_si, std::min(alpha * 40, 272.5), 1e-9);
    // Research report: 4 pi m = 502.65 and alpha m.
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 0, nullptr, 0);
    EXPECT_NEAR(r.l_cp_si, 4 * PI * 40, 1e-9);
    EXPECT_NEAR(r.l_nc_si, alpha * 40, 1e-9);
    // Dissertation: min(2 (pi m + w2), pi m + 2 (w2 + w3)) and the yield-line
    // pattern with A = 4 w3 + 3 m + 4 w2 = 480, B = w2 + w3 + m = 130,
    // sin b = 0.5 sqrt(A/B), cos a = 0.5 sqrt(A m)/B, sin g = sin(atan(m/m2)), c = 2 w2 + 2 w3 + m = 220.
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 1, nullptr, 0);
    EXPECT_NEAR(r.l_cp_si, PI * 40 + 180, 1e-9);
    const double sb = 0.5 * std::sqrt(480.0 / 130), ca = 0.5 * std::sqrt(480.0 * 40) / 130,
                 sg = std::sin(std::atan(40.0 / 35)), c = 220;
    const double l_nc = 0.5 * 40 *
                        ((1 + std::sqrt(1 - ca * ca)) / ca + std::sqrt(40.0 * 40 + 35 * 35) * ca / (40 * sg) +
                         35.0 / 40 + c / 35 + std::sqrt(1 - sb * sb) / sb + c * ca / (sb * sb * 40));
    EXPECT_NEAR(r.l_nc_si, l_nc, 1e-9);
    // Without m2 there is no pattern.
    r.m2 = 0;
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 1, nullptr, 0);
    EXPECT_EQ(r.l_nc_si, 0.0);
}

TEST(TstubRowFourBolts, ExtensionRow)
{
    // Handbook, m_x = 40, e_x = 50, w2 = 60, w3 = 30, b_p = 300: w1 = 120.
    // cp: 2 (pi 40 + 60) = 371.33, pi 40 + 120 + 120 = 365.66, pi 40 + 180 = 305.66, 4 pi 40 = 502.65.
    // nc: 160 + 62.5 + 60 = 282.5, 80 + 31.25 + 60 + 60 = 231.25, 80 + 31.25 + 90 = 201.25,
    //     320 + 125 = 445, 90 + 60 = 150.
    Tstub_Row_Rec r = Row(1, 0, 1, 0, 30, 50);
    r.m_x = 40;
    r.w = 60;
    r.b_p = 300;
    Bolt_Doc doc;
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 2, doc.f(), 2);
    EXPECT_NEAR(r.l_cp_sa, PI * 40 + 180, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_sa, 150.0);
    EXPECT_TRUE(Bolt_Contains(doc.text(),
                              "l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,2╬r, l╬\\eff,nc,3╬r, "
                              "l╬\\eff,nc,4╬r, l╬\\eff,nc,5╬r) = 150.0 mm\n"));
    // Stiffened: cp,2, nc,2 and nc,5 drop out of the minima and the lists.
    r.ext_stiffened = 1;
    Bolt_Doc d2;
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 2, d2.f(), 2);
    EXPECT_NEAR(r.l_cp_sa, PI * 40 + 180, 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_sa, 201.25);
    EXPECT_TRUE(Bolt_Contains(
        d2.text(), "l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r) = 201.2 mm\n"));
    EXPECT_FALSE(Bolt_Contains(d2.text(), "l╬\\eff,cp,2╬r ="));
    // Dissertation: cp adds 0.5 pi 40 + 90 + 50 = 202.83, 0.5 pi 40 + 60 + 60 + 50 = 232.83,
    // pi 40 + 60 + 100 = 285.66; nc adds min(0.5 b_p = 150, 0.5 b_st + 0.8 sqrt 2 a_st).
    r.ext_stiffened = 0;
    r.b_st = 200;
    r.a_st = 5;
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 1, nullptr, 0);
    EXPECT_NEAR(r.l_cp_sa, 0.5 * PI * 40 + 140, 1e-9);
    EXPECT_NEAR(r.l_nc_sa, std::min(150.0, 100 + 0.8 * std::sqrt(2.0) * 5), 1e-9);
}

TEST(TstubRowFourBolts, RowsOfAGroupByTheHandbookOnly)
{
    // Group inner row (p = 80): min(2 pi m + 2 w2 + 2 p, pi m + 2 (w2 + w3) + p)
    // and 4 m + 1.25 (w2 + w3) + p, with m = 40, w2 = 60, w3 = 30.
    Tstub_Row_Rec r = Row(0, 1, 0, 40, 30, 0, 0, 80);
    r.w = 60;
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 2, nullptr, 0);
    EXPECT_NEAR(r.l_cp_i, std::min(2 * PI * 40 + 120 + 160, PI * 40 + 180 + 80), 1e-9);
    EXPECT_DOUBLE_EQ(r.l_nc_i, 160 + 112.5 + 80);
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 0, nullptr, 0);
    EXPECT_EQ(r.l_cp_i, 0.0);
    Tstub_Calc_Row_Lengths_Four_Bolts(&r, 1, nullptr, 0);
    EXPECT_EQ(r.l_nc_i, 0.0);
}
