// Arrows, section lines and symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

// Angles are passed in radians, so a quarter turn is pi / 2.
const double pi = 3.141592653589793;

// The numbers of a record after its record number.
std::vector<double> numbers_of(const std::string &line)
{
    // The leading record number is skipped, so index 0 is the first value after it. Reading stops
    // at the first thing that is not a number, such as the opening mark of a label, where strtod
    // leaves end at p.
    std::vector<double> v;
    const char *p = line.c_str();
    char *end;
    strtol(p, &end, 10);
    p = end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p) break;
        v.push_back(d);
        p = end;
    }
    return v;
}

// Each test opens its own window through window(), which then clears the capture so that the
// header does not mix with the records under test. At the default scale of 1 and with no rotation,
// paper coordinates equal drawing coordinates, and expected values can be read straight from the
// arguments.
class PlotArrowTest : public ::testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override { Plot_Reset_State_For_Test(); }
    void window(double x1 = 0, double y1 = 0, double x2 = 10, double y2 = 10, double sx = 1.0,
                double sy = 1.0)
    {
        Plot_Begin_Window(out.stream, x1, y1, x2, y2, sx, sy, 0.0, nullptr);
        out.clear();
    }
};

// Checks the order of the settings as well as their values: pen, line type, filling and text
// height have to be in force before the shafts, heads and labels that use them.
TEST_F(PlotArrowTest, AxisCrossRecordsAndLabels)
{
    window();
    // L = 0.5: g = 0.5, h = 0.1; the first label at (g, -1.5 h) turned by 90
    // degrees about the point lies at (0.15, 0.5), the second at (-0.5, -0.15).
    Plot_Draw_Axis_Cross(0, 0, "z", "y", 0.5, pi / 2.0);
    std::vector<std::string> lines = Plot_Lines(out.text());
    // An assertion that stops the test, since the lines are indexed directly below.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], " 4 4");
    EXPECT_EQ(lines[3], " 38 0   0");
    EXPECT_EQ(lines[4], " 20  55");
    // For L = 0.5 the product 0.25 L is 0.125, so the lower limit of 0.1875 applies.
    EXPECT_EQ(lines[5], " 13 0.187500"); // the larger of 0.25 L and 0.1875
    EXPECT_EQ(lines[6], " 8 6");
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 3 "), 2);
    EXPECT_NE(out.text().find(" 9 0.150000 0.500000 0.150000 0.500000 210 «z»\n"), std::string::npos);
    EXPECT_NE(out.text().find(" 9 -0.500000 -0.150000 -0.500000 -0.150000 210 «y»\n"), std::string::npos);
}

// Filled polygons are left out altogether and not replaced by outlines, while the two shafts and
// both labels stay. The section cut line still writes its filling record, with code 0.
TEST_F(PlotArrowTest, WithoutFillingsNoHeadsAndNoEndMarks)
{
    window();
    Plot_Set_Fillings_On(0);
    Plot_Draw_Axis_Cross(0, 0, "z", "y", 1.0, 0.0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 2);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 "), 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 9 "), 2);
    out.clear();
    Plot_Draw_Section_Cut_Line(0, 0, 10, 0, 0.5, "A", "A");
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 "), 0);
    EXPECT_NE(out.text().find(" 20  0\n"), std::string::npos);
}

// A null label and an empty one mean different things. Null leaves the whole end bare: with only
// "B" there are the cut line, one leg, one head and one name. An empty string keeps the leg and
// head and drops just the name, giving three lines, two heads and no text.
TEST_F(PlotArrowTest, SectionCutLineEndsFollowTheirLabels)
{
    window();
    Plot_Draw_Section_Cut_Line(0, 0, 10, 0, 0.5, nullptr, "B");
    std::string text = out.text();
    EXPECT_NE(text.find(" 6 0.025000\n 38 4 0.2 0.07 0.008 0.07 0\n"), std::string::npos);
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 2); // the cut line and one leg
    EXPECT_EQ(Plot_Count_Prefix(text, " 18 3 "), 1);
    EXPECT_EQ(Plot_Count_Prefix(text, " 10 "), 1);
    // The leg stands 2 d / sy = 1 to the left of P2; the name lies
    // w = 1.5 * 0.25 / 2.7 beyond its end.
    EXPECT_NE(text.find(" 1  10.000000 0.000000 10.000000 1.000000\n"), std::string::npos);
    char expected[80];
    // Printed with %f to match the six decimals of the record: 1 + 0.138889 = 1.138889.
    snprintf(expected, sizeof expected, " 10 10.000000 %f ", 1.0 + 1.5 * 0.25 / 2.7);
    EXPECT_NE(text.find(expected), std::string::npos);
    out.clear();
    Plot_Draw_Section_Cut_Line(0, 0, 10, 0, 0.5, "", "");
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 3);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 3 "), 2);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 10 "), 0);
}

// Run with d of both signs, because the mark has to turn over together with the leg. The apex lies
// at 2 d, so at 1 or -1.
TEST_F(PlotArrowTest, SectionCutMarksPointAwayFromTheLine)
{
    for (double d : {0.5, -0.5}) {
        window();
        Plot_Draw_Section_Cut_Line(0, 0, 10, 0, d, "A", nullptr);
        std::vector<double> t = numbers_of(Plot_Lines_With_Prefix(out.text(), " 18 3 ").at(0));
        // The corner count 3 comes first, followed by three x, y pairs, so the y values stand at
        // index 2, 4 and 6.
        ASSERT_EQ(t.size(), 7u);
        double apex = t[2];
        EXPECT_NEAR(apex, 2.0 * d, 1e-9);
        // The other two corners lie between the apex and the cut line.
        EXPECT_LT(std::fabs(t[4]), std::fabs(apex)) << d;
        EXPECT_LT(std::fabs(t[6]), std::fabs(apex)) << d;
        // Comparing sizes alone would accept a corner on the far side of the cut line; a positive
        // product shows that it is on the same side as the apex.
        EXPECT_GT(t[4] * apex, 0.0) << d;
    }
}

TEST_F(PlotArrowTest, VerticalForceArrowKeepsItsPaperDirection)
{
    // y runs downward: the length is negated, so the tail lies at a smaller
    // drawing y, which is higher on the paper.
    window(0, 10, 10, 0);
    Plot_Draw_Arrow_Vertical(5, 5, 2, "F");
    std::string text = out.text();
    // The 26 characters end right after the number of the filling record, so its code is not fixed
    // by this check.
    EXPECT_EQ(text.compare(0, 26, " 30\n 52\n 4 2\n 38 0   0\n 20"), 0);
    // c = -2, l = -0.3: shaft (5, 4.7) - (5, 3), label at (5, 3 - 0.45).
    EXPECT_NE(text.find(" 1  5.000000 4.700000 5.000000 3.000000\n"), std::string::npos);
    EXPECT_NE(text.find(" 18 3 5.000000 5.000000 4.850000 4.700000 5.150000 4.700000 \n"), std::string::npos);
    EXPECT_NE(text.find(" 13 0.220000\n 8 6\n"), std::string::npos);
    EXPECT_NE(text.find(" 10 5.000000 2.550000 5.000000 2.550000 210 «F»\n"), std::string::npos);
}

// The label has to go out as plain text. Used as a format string, its lone percent sign would be
// an incomplete conversion.
TEST_F(PlotArrowTest, HorizontalForceArrowAndALabelWithAPercentSign)
{
    window();
    Plot_Draw_Arrow_Horizontal(1, 1, 2, "50%");
    // l = 0.3: shaft (1.3, 1) - (3, 1); label at (3.45, 1), codes 2 and 4.
    EXPECT_NE(out.text().find(" 1  1.300000 1.000000 3.000000 1.000000\n"), std::string::npos);
    EXPECT_NE(out.text().find(" 10 3.450000 1.000000 3.450000 1.000000 226 «50%»\n"), std::string::npos);
}

// Plot_Get_Arrow_Label_Point must agree with what the draw call writes, so both force arrows above
// are repeated here with the same numbers. The fourth argument chooses the direction: 0 along x, 1
// along y.
TEST_F(PlotArrowTest, ForceArrowLabelPointAndTheLinesCapturedMeanwhile)
{
    window();
    // As drawn above: l = 0.3, the label 1.5 l beyond the tail at x = 3.
    double lx = 0, ly = 0;
    Plot_Get_Arrow_Label_Point(1, 1, 2, 0, &lx, &ly);
    EXPECT_NEAR(lx, 3.45, 1e-12);
    EXPECT_NEAR(ly, 1.0, 1e-12);
    // The shaft and the head's three edges; nothing after the capture ends.
    std::vector<Plot_Segment> lines;
    // While a vector is set, lines drawn are collected in it as well; null ends this. It must be
    // ended while the vector still exists, since the capture keeps a pointer to it.
    Plot_Capture_Lines(&lines);
    Plot_Draw_Arrow_Horizontal(1, 1, 2, "");
    Plot_Capture_Lines(nullptr);
    Plot_Draw_Line(0, 0, 5, 5);
    // One shaft and three head edges. The line drawn after the end of the capture would be a
    // fifth.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0].x1, 1.3, 1e-12);
    EXPECT_NEAR(lines[0].x2, 3.0, 1e-12);
    // The head lies between the tip at x = 1 and the start of the shaft at 1.3, so no end of its
    // edges may go beyond 1.3.
    for (size_t i = 1; i < 4; i++) EXPECT_LE(std::max(lines[i].x1, lines[i].x2), 1.3 + 1e-12) << i;
    // y running downward negates the length: (5, 3 - 0.45) as drawn above.
    window(0, 10, 10, 0);
    Plot_Get_Arrow_Label_Point(5, 5, 2, 1, &lx, &ly);
    EXPECT_NEAR(lx, 5.0, 1e-12);
    EXPECT_NEAR(ly, 2.55, 1e-12);
}

TEST_F(PlotArrowTest, ForceArrowKeepsTheCallersElementSlot)
{
    window();
    Plot_Set_Text_Angle(0.5);
    Plot_Begin_Element();
    Plot_Set_Text_Angle(1.0);
    Plot_Draw_Arrow_Vertical(1, 1, 2, "F");
    Plot_End_Element();
    EXPECT_EQ(plot_window.text_angle, 0.5);
}

// The scales differ so that a mix-up of directions shows. The shaft ends 0.1 short of m in drawing
// units: 1 - 0.1 = 0.9 along x, and 0.5 - 0.1 = 0.4 along y, which doubles to 0.8 on paper. A
// slanting arrow takes the larger scale, and so the shorter length of 0.4.
TEST_F(PlotArrowTest, ArrowWithBaseTakesTheScaleOfItsDirection)
{
    struct Case {
        double angle, shaft_end_x, shaft_end_y; // paper
    };
    // sx = 1, sy = 2, L = 1: l = 0.2; m = 1 (x), 0.5 (y) or 0.5 (larger scale).
    const Case cases[] = {
        {0.0, 0.9, 0.0},
        {pi / 2.0, 0.0, 0.8}, // (0, 0.4) times sy
        {pi / 4.0, 0.4 * std::cos(pi / 4.0), 0.8 * std::sin(pi / 4.0)},
    };
    for (const Case &c : cases) {
        window(0, 0, 10, 10, 1.0, 2.0);
        Plot_Draw_Arrow_With_Base(0, 0, 1.0, c.angle, "N");
        std::vector<double> shaft = numbers_of(Plot_Lines_With_Prefix(out.text(), " 1  ").at(0));
        EXPECT_NEAR(shaft[2], c.shaft_end_x, 1e-6) << c.angle;
        EXPECT_NEAR(shaft[3], c.shaft_end_y, 1e-6) << c.angle;
    }
}

// The point given is the tip: at angle 0 and length 2 the tail lies at x = -2. Style 0 draws the
// shaft and two head strokes. Style 2 fills the head, 0.5 long and 0.2 to each side, and starts
// the shaft behind it at -0.5. An unknown style such as 7 leaves an empty element.
TEST_F(PlotArrowTest, ArrowStyles)
{
    window();
    Plot_Draw_Arrow_At(0, 0, 0.0, 2.0, 0.5, 0.4, 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 3);
    out.clear();
    Plot_Draw_Arrow_At(0, 0, 0.0, 2.0, 0.5, 0.4, 1);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 4); // shaft and closed head outline
    out.clear();
    Plot_Draw_Arrow_At(0, 0, 0.0, 2.0, 0.5, 0.4, 2);
    EXPECT_EQ(out.text(), " 30\n 52\n 20  55\n"
                          " 1  -0.500000 0.000000 -2.000000 0.000000\n"
                          " 18 3 0.000000 0.000000 -0.500000 -0.200000 -0.500000 0.200000 \n"
                          " 31\n 53\n");
    out.clear();
    Plot_Draw_Arrow_At(0, 0, 0.0, 2.0, 0.5, 0.4, 7);
    EXPECT_EQ(out.text(), " 30\n 52\n 31\n 53\n");
    out.clear();
    // From P2 to P1: the tip at P1, the tail at P2.
    Plot_Draw_Arrow_Between(0, 0, 0, 2, 0.5, 0.4, 0);
    // The first line record is the shaft, written from the tip to the tail.
    std::vector<double> shaft = numbers_of(Plot_Lines_With_Prefix(out.text(), " 1  ").at(0));
    EXPECT_NEAR(shaft[0], 0.0, 1e-9);
    EXPECT_NEAR(shaft[1], 0.0, 1e-9);
    EXPECT_NEAR(shaft[2], 0.0, 1e-9);
    EXPECT_NEAR(shaft[3], 2.0, 1e-9);
}

// The last number of a text record tells which side of the text sits on the point, and it follows
// the arrow's direction to keep the label clear of the shaft. The angle 7/4 pi + 0.1 lies in the
// last eighth of the turn and counts as pointing right, like 0.
TEST_F(PlotArrowTest, LabelledArrowChoosesCodesByDirection)
{
    struct Case {
        double angle;
        int anchor;
    };
    const Case cases[] = {
        {0.0, 212},       // (4, 1)
        {pi / 2.0, 226},  // (2, 4)
        {pi, 209},        // (4, 3)
        {-pi / 2.0, 202}, // treated as 3 pi / 2: (0, 4)
        {7.0 / 4.0 * pi + 0.1, 212},
    };
    for (const Case &c : cases) {
        window();
        Plot_Draw_Arrow_At_Labelled(0, 0, c.angle, 2.0, 0.5, 0.4, 2, 0.3, "M=%d", 5);
        std::string text = out.text();
        char anchor[16];
        snprintf(anchor, sizeof anchor, " %d «M=5»", c.anchor);
        EXPECT_NE(text.find(anchor), std::string::npos) << c.angle;
        // The text height is the 0.3 passed in, and the text angle stays 0 however the arrow is
        // turned.
        EXPECT_NE(text.find(" 13 0.300000\n 8 6\n 14 0.000000 0\n"), std::string::npos);
    }
}

// The label goes through a format here, so ready-made text is passed behind "%s"; a percent sign
// in it would otherwise be read as a conversion.
TEST_F(PlotArrowTest, ArcArrowIsArcAndHeadInOneElement)
{
    window();
    Plot_Draw_Arc_Arrow(0, 0, 1.0, 0.0, pi / 2.0, 0.2, 0.1, 2, 0.25, "%s", "M");
    std::string text = out.text();
    EXPECT_EQ(text.compare(0, 8, " 30\n 52\n"), 0);
    EXPECT_EQ(Plot_Count_Prefix(text, " 30"), 2); // the head is an element inside
    EXPECT_EQ(Plot_Count_Prefix(text, " 18 3 "), 1);
    EXPECT_NE(text.find("«M»"), std::string::npos);
}

// The gap is g to each side of the middle: 5 - 0.125 = 4.875 and 5 + 0.125 = 5.125. The one text
// sits in it, centred at (5, 0). The other four of the six lines are the strokes of the two heads.
TEST_F(PlotArrowTest, DoubleArrowLeavesAGapForASingleText)
{
    window();
    // smax 1: heads d = 0.35; text 1 empty: gap g = 2 * 0.25 / 4 = 0.125.
    Plot_Draw_Double_Arrow_Texts(0, 0, 10, 0, "", "ab");
    std::vector<std::string> lines = Plot_Lines_With_Prefix(out.text(), " 1  ");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], " 1  0.000000 0.000000 4.875000 0.000000");
    EXPECT_EQ(lines[1], " 1  5.125000 0.000000 10.000000 0.000000");
    EXPECT_NE(out.text().find(" 10 5.000000 0.000000 5.000000 0.000000 210 «ab»\n"), std::string::npos);
    EXPECT_NE(out.text().find(" 6 0.017000\n"), std::string::npos);
}

TEST_F(PlotArrowTest, HatchedBaseAndMarks)
{
    window();
    Plot_Draw_Hatched_Base(0, 0, 0.0, 1.0);
    std::string text = out.text();
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 7);
    // The base line first, then the pen record, then the six strokes.
    EXPECT_GT(text.find(" 4 1\n"), text.find(" 1  0.150000 0.000000 -0.150000 0.000000\n"));
    EXPECT_NE(text.find(" 4 1\n 1  -0.100000 0.000000 -0.150000 0.100000\n"), std::string::npos);
    // Emptied between the marks, so that each count covers one drawing call only.
    out.clear();
    Plot_Draw_Triangle_Mark_Bars(0, 0, "T", 1.0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 30"), 2);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 3 "), 1);
    EXPECT_NE(out.text().find(" 20  64\n"), std::string::npos);
    out.clear();
    Plot_Draw_Triangle_Mark_Line(0, 0, 2.0, "a", "b", 12, 1.0);
    EXPECT_NE(out.text().find(" 16 0.050000\n"), std::string::npos);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 3 "), 2);
    out.clear();
    // The filled circle is written as a polygon record with 32 corners, and the 5 passed in comes
    // out as its filling code.
    Plot_Draw_Triangle_Bar_Circle(0, 0, 0.0, 5, 1, 1, 1.0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 32 "), 1);
    EXPECT_NE(out.text().find(" 20  5\n"), std::string::npos);
}

// Bold is made by writing the same text four times, shifted by up to 0.01 in x and y. In the
// drawing file the four are held together by one group, so the open line has to come first and the
// close line last.
TEST_F(PlotArrowTest, BoldTextIsFourPlainTextsInOneFileGroup)
{
    Plot_Capture file;
    window();
    // Set only after window(), so that the group is the first thing to reach the drawing file.
    dizavoru_file = file.stream;
    Plot_Draw_Text_Bold(1, 1, "B");
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 2 "), 4);
    EXPECT_NE(out.text().find(" 2 1.010000 1.010000 «B»\n"), std::string::npos);
    std::string f = file.text();
    EXPECT_EQ(f.compare(0, 11, "-opengroup\n"), 0);
    EXPECT_EQ(f.substr(f.size() - 12), "-closegroup\n");
    EXPECT_EQ(Plot_Count_Prefix(f, "-text / 1 2 0 2 1 7 "), 4);
}

} // namespace
