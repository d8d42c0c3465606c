// alpha of EN 1993-1-8 Figure 6.11 by the three ways (curves, chart, scan),
// the distance m and the edge distance e_min, with their report lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/olimark.h"
#include "stahl_ec3/elements/tstubalpha.h"
#include "test_bolt_util.h"

namespace {

// lambda_1 of the Figure 6.11 curve of alpha at lambda_2, written out:
// lambda_1,lim = 1.25 / (alpha - 2.75), lambda_2,lim = alpha lambda_1,lim / 2,
// lambda_1 = lambda_1,lim + (1 - lambda_1,lim) ((lambda_2,lim - lambda_2) / lambda_2,lim)^(alpha / sqrt 2).
double Curve(double alpha, double l2)
{
    const double l1_lim = 1.25 / (alpha - 2.75), l2_lim = alpha * l1_lim / 2;
    if (l2 >= l2_lim) return l1_lim;
    return l1_lim + (1 - l1_lim) * std::pow((l2_lim - l2) / l2_lim, alpha / std::sqrt(2.0));
}

} // namespace

TEST(TstubAlpha, BisectionOnTheCurves)
{
    // m = 30, e = 40, m2 = 25: lambda_1 = 30/70 = 0.4286, lambda_2 = 25/70 = 0.3571.
    int how = 0;
    const double a = Tstub_Calc_Alpha(nullptr, 0, 30, 40, 25, &how);
    EXPECT_NEAR(a, 6.5855, 0.001);
    EXPECT_EQ(how, TSTUB_ALPHA_FORMULA);
    // The curve of the result passes through the point within 0.1 %.
    EXPECT_LT(std::fabs(Curve(a, 25.0 / 70) - 30.0 / 70) / (30.0 / 70), 0.001);
    // m = 30, e = 10, m2 = 25: lambda_1 = 0.75, lambda_2 = 0.625.
    EXPECT_NEAR(Tstub_Calc_Alpha(nullptr, 0, 30, 10, 25), 4.5644, 0.001);

    Bolt_Doc doc;
    Tstub_Calc_Alpha(doc.f(), 1, 30, 40, 25);
    EXPECT_EQ(doc.text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 6.59 (berechnet)\n");
}

TEST(TstubAlpha, DetailedLineAndBoundaryCurve)
{
    Bolt_Doc doc;
    // m = 30, e = 10, m2 = 70: lambda_1 = 0.75 >= 0.7353 with lambda_2 = 1.75 >= 1.636: alpha = 4.45.
    EXPECT_DOUBLE_EQ(Tstub_Calc_Alpha(doc.f(), 2, 30, 10, 70), 4.45);
    EXPECT_EQ(doc.text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche:\n"
                          "Eingabewerte ┼╬\\1╬r = m / (m+e) = 0.750,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = 1.750  ê  "
                          "║ = 4.45 (berechnet)\n");
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
}

TEST(TstubAlpha, ChartLeftOfTheLastCurve)
{
    // m = 10, e = 40, m2 = 40: lambda_1 = 0.2, lambda_2 = 0.8 lies left of the
    // alpha = 8 curve; the chart takes lambda_1' = 0.23, within 0.01 of that
    // curve's value 0.23 at lambda_2 = 0.7 and 0.8.
    int how = 0;
    Bolt_Doc doc;
    EXPECT_DOUBLE_EQ(Tstub_Calc_Alpha(doc.f(), 1, 10, 40, 40, &how), 8.0);
    EXPECT_EQ(how, TSTUB_ALPHA_CHART);
    EXPECT_EQ(doc.text(), "Beiwert für ausgesteifte Stützenflansche/Stirnbleche ║ = 8.00 (s. Bild 6.11)\n");
    // lambda_1 = 0.3, lambda_2 = 0.2: left of the first curve (0.39 there):
    // the chart's largest value.
    EXPECT_DOUBLE_EQ(Tstub_Calc_Alpha(nullptr, 0, 30, 70, 20, &how), 8.0);
    EXPECT_EQ(how, TSTUB_ALPHA_CHART);
}

TEST(TstubAlpha, ScanBelowTheChart)
{
    // lambda_2 = 1/100 = 0.01 skips the chart (lambda_2 < 0.02); lambda_1 =
    // 0.93 lies beyond the alpha = 8 curve (0.956 there), so the bisection
    // fails and the scan finds the curve through the point.
    int how = 0;
    Bolt_Doc doc;
    const double a = Tstub_Calc_Alpha(doc.f(), 1, 93, 7, 1, &how);
    EXPECT_EQ(how, TSTUB_ALPHA_SCAN);
    EXPECT_GT(a, 8.0);
    EXPECT_LT(a, 12.76);
    EXPECT_LT(std::fabs(Curve(a, 0.01) - 0.93), 0.0001);
    EXPECT_TRUE(Bolt_Contains(doc.text(), " (n. Bemessungshandbuch)\n"));
}

TEST(TstubAlpha, NotDeterminable)
{
    // m or e below 0.001: -1 without a line.
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_Alpha(doc.f(), 2, 30, 0, 25), -1.0);
    EXPECT_EQ(Tstub_Calc_Alpha(doc.f(), 2, 0, 40, 25), -1.0);
    EXPECT_EQ(doc.text(), "");

    // lambda_1 = 30/70 with lambda_2 = 0.01: no curve reaches it; the line
    // comes even at detail 0.
    Bolt_Doc d0;
    EXPECT_EQ(Tstub_Calc_Alpha(d0.f(), 0, 30, 40, 0.7), -1.0);
    EXPECT_EQ(d0.text(), "Beiwert ║ für ausgesteifte Stützenflansche/Stirnbleche nicht ermittelbar !\n");
    Bolt_Doc d2;
    EXPECT_EQ(Tstub_Calc_Alpha(d2.f(), 2, 30, 40, 0.7), -1.0);
    EXPECT_TRUE(Bolt_Contains(d2.text(), " = 0.010\nBeiwert ║ nicht ermittelbar !\n"));
    EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
}

TEST(TstubGeometry, DistanceM)
{
    // Given m of at least 0.001: returned as given, nothing printed.
    Bolt_Doc doc;
    EXPECT_EQ(Tstub_Calc_M(0, 200, 10, 8, 40, 0, 35, doc.f(), 2), 35.0);
    EXPECT_EQ(doc.text(), "");
    // m = 0.5 (200 - 10) - 8 - 40 = 47.
    EXPECT_DOUBLE_EQ(Tstub_Calc_M(0, 200, 10, 8, 40, 0, 0, doc.f(), 2), 47.0);
    EXPECT_EQ(
        doc.text(),
        "Abstand der Schraubenachse vom Stummelsteg m = 0.5╬/.╬r(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = 47.0 mm,  "
        "e = 40.0 mm,  w╬\\s╬r = 8.0 mm\n");
    // Kind 2 takes m_1.
    EXPECT_DOUBLE_EQ(Tstub_Calc_M(2, 200, 10, 8, 40, 33, 0, nullptr, 0), 33.0);
    // 0.5 (100 - 10) - 5 - 40 = 0 exactly: marked as an error at detail 2.
    Bolt_Doc bad;
    EXPECT_EQ(Tstub_Calc_M(0, 100, 10, 5, 40, 0, 0, bad.f(), 2), 0.0);
    EXPECT_TRUE(Bolt_Contains(bad.text(), "Abstand m ¾ 0  ê  Fehler "));
}

TEST(TstubGeometry, EdgeDistanceMin)
{
    // e_min = 40 + (180 - 200) / 2 = 30; a bolted plate not given keeps e.
    EXPECT_DOUBLE_EQ(Tstub_Calc_E_Min(0, 200, 180, 40, 0, nullptr, 0), 30.0);
    EXPECT_DOUBLE_EQ(Tstub_Calc_E_Min(0, 200, 0, 40, 0, nullptr, 0), 40.0);
    EXPECT_DOUBLE_EQ(Tstub_Calc_E_Min(0, 180, 200, 40, 0, nullptr, 0), 40.0);
    EXPECT_DOUBLE_EQ(Tstub_Calc_E_Min(2, 200, 180, 40, 55, nullptr, 0), 55.0);
    Bolt_Doc doc;
    Tstub_Calc_E_Min(0, 200, 120, 40, 0, doc.f(), 2); // 40 - 40 = 0
    EXPECT_EQ(doc.text(), "Abstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = 0.0 mm\n"
                          "Abstand e╬\\min╬r = 0  ê  Fehler " +
                              std::string(Doc_Get_Mark_Red()) + "\n");
}
