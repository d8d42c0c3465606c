// Reinforcing-bar helpers: bar areas A = n · π d² / 4, counts and spacings
// for a required area, bars on a line and on a circle, worked by hand.
#include "form_fixture.h"

#include "ui/stabstahl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Rebar, NextSmallerDiameterStepsDownTheTable)
{
    struct Case {
        double d, expect;
    } const cases[] = {
        {0.028, 0.025},  {0.0281, 0.028}, {0.04, 0.032}, {0.032, 0.028},
        {0.0061, 0.006}, {0.006, -1},     {0.0, -1},
    };
    for (const Case &c : cases) EXPECT_DOUBLE_EQ(Rebar_Next_Smaller_Diameter(c.d), c.expect) << c.d;
}

TEST(Rebar, AreasOfBarsAndBundles)
{
    // 4 bars of 16 mm: 4 · π/4 · 0.016² = 8.0425e-4 m², rounded to 6 decimals
    EXPECT_DOUBLE_EQ(Rebar_Area(4, 0.016), 0.000804);
    // 10 bars of 25 mm: 10 · 4.9087e-4 = 4.9087e-3 -> 0.004909
    EXPECT_DOUBLE_EQ(Rebar_Area(10, 0.025), 0.004909);
    // a bundle of 3 bars of 20 mm, twice: 2 · π/4 · 3 · 0.02² = 1.884956e-3
    EXPECT_NEAR(Rebar_Bundle_Area(2, 3, 0.02), 1.884956e-3, 1e-9);
    EXPECT_DOUBLE_EQ(Rebar_Bundle_Area(-2, 3, 0.02), 0.0);
}

TEST(Rebar, CountsForARequiredArea)
{
    // 10 cm² with 12 mm bars of 1.130973 cm² each: 8.84 -> 9
    EXPECT_EQ(Rebar_Count_For_Area(0.001, 0.012), 9);
    // exactly 4 bars of 16 mm (8.0425 cm²) need 4, not 5
    EXPECT_EQ(Rebar_Count_For_Area(4 * 0.7853981633974483 * 0.016 * 0.016, 0.016), 4);
    // 20 cm² less 5 cm² present, in groups of |-2| bars of 16 mm (4.0212 cm²): 3.73 -> 4
    EXPECT_EQ(Rebar_Groups_For_Area(0.002, 0.016, -2, 0.0005), 4);
    // 4 bars: 16 mm give 8.04 cm², 20 mm give 12.57 cm² >= 12 cm²: index 6
    EXPECT_EQ(Rebar_Find_Diameter(0.0012, 4, 1), 6);
    EXPECT_EQ(Rebar_Find_Diameter(0.1, 4, 1), -1);

    // 12 cm² from 16 ... 25 mm starting at 2 bars: 2 bars give at most
    // 9.82 cm² (25 mm); 3 bars of 16 mm 6.03, of 20 mm 9.42, of 25 mm 14.73.
    int count = 0, index = 0;
    EXPECT_EQ(Rebar_Find_Count_And_Diameter(0.0012, 2, 5, 7, 1, &count, &index), 3);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(index, 7);
    // twice the layer (m = 2): 2 · 2 bars of 20 mm = 12.57 cm²
    EXPECT_EQ(Rebar_Find_Count_And_Diameter(0.0012, 2, 5, 7, 2, &count, &index), 2);
    EXPECT_EQ(index, 6);
    // arguments with which no pair could ever qualify are refused
    EXPECT_EQ(Rebar_Find_Count_And_Diameter(0.0012, 2, 5, 7, 0, &count, &index), -1);
    EXPECT_EQ(Rebar_Find_Count_And_Diameter(NAN, 2, 5, 7, 1, &count, &index), -1);
    EXPECT_EQ(Rebar_Find_Count_And_Diameter(0.0012, 2, 7, 10, 1, &count, &index), -1);
    // an area no layout of bars can give (1e300 m²) gets no count, at once
    EXPECT_EQ(Rebar_Find_Count_And_Diameter(1e300, 2, 5, 7, 1, &count, &index), -1);
}

TEST(Rebar, SpacingsForAnAreaPerLength)
{
    // 10 mm bars (0.785398 cm²) for 5.24 cm²/m: exactly 14.99 cm, rounded down to 14.5 cm
    EXPECT_NEAR(Rebar_Spacing_For_Area(0.000524, 0.010), 0.145, 1e-12);
    // for 4.5 cm²/m: 17.45 cm, rounded down to 17 cm
    EXPECT_NEAR(Rebar_Spacing_For_Area(0.00045, 0.010), 0.17, 1e-12);
    EXPECT_DOUBLE_EQ(Rebar_Spacing_For_Area(1e-9, 0.010), 0.0);
    EXPECT_DOUBLE_EQ(Rebar_Spacing_For_Area(NAN, 0.010), 0.0);
    EXPECT_DOUBLE_EQ(Rebar_Spacing_Exact(0.000524, 0.010), 0.149885);
    EXPECT_DOUBLE_EQ(Rebar_Spacing_Exact(0.0, 0.010), 0.0);
}

TEST(Rebar, BarsOnLinesCirclesAndInAWidth)
{
    // cover 3 cm, stirrup 1 cm, 20 mm bar: one layer to the axis d/2, else d
    EXPECT_DOUBLE_EQ(Rebar_Axis_Distance(0.03, 0.01, 1, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Rebar_Axis_Distance(0.03, 0.01, 0, 0.02), 0.05);
    EXPECT_DOUBLE_EQ(Rebar_Axis_Distance(0.03, 0.01, -1, 0.02), 0.06);
    EXPECT_DOUBLE_EQ(Rebar_Axis_Distance(0.03, 0.01, 2, 0.02), 0.06);

    EXPECT_EQ(Rebar_Count_Over_Length(1.0, 0.15), 7); // 1/0.15 + 1 = 7.67
    EXPECT_EQ(Rebar_Count_Over_Length(0.1, 0.5), 2);  // 1.2, at least 2
    EXPECT_EQ(Rebar_Count_Over_Length(0.0, 0.5), 2);

    // 30 cm wide, cover 3 cm, 20 mm bars, clear 5 cm: g = 0.22, 0.22 / 0.07 = 3.14
    EXPECT_EQ(Rebar_Gaps_In_Width(0.3, 0.03, 0.05, 0.02), 3);
    EXPECT_EQ(Rebar_Gaps_In_Width(0.1, 0.03, 0.05, 0.02), 0); // g = 0.02 < 0.07

    // six bars on a circle of radius 10 cm: chord 2 r sin(30°) = r
    EXPECT_NEAR(Rebar_Circle_Spacing(6, 0.1), 0.1, 1e-15);
    EXPECT_DOUBLE_EQ(Rebar_Circle_Spacing(0, 0.1), 1e100);
    // the inverse: π / asin(0.075 / 0.2) = 8.19 -> 8
    EXPECT_EQ(Rebar_Circle_Count(0.075, 0.1), 8);
    EXPECT_DOUBLE_EQ(Rebar_Line_Spacing(5, 2.0), 0.5);
    EXPECT_DOUBLE_EQ(Rebar_Line_Spacing(1, 2.0), 1e100);
}

struct Rebar_Dialog_Fixture : Form_Fixture {};

TEST_F(Rebar_Dialog_Fixture, CancelledDialogGivesMinusOne)
{
    // The headless back end with an empty script ends the dialog as cancelled.
    EXPECT_DOUBLE_EQ(Rebar_Area_Dialog(), -1.0);
}

} // namespace
