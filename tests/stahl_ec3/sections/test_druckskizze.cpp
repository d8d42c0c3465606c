// Printed sketch primitives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "mtools/moliplot.h"
#include "mtools/test_moliplot_capture.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

namespace {

// The tests send the sketch functions' output into a captured plot stream and check the text
// records written there, while the rotation and arc-point tests read the returned coordinates
// directly. The fixture opens a fresh plot window for each test and empties the capture. A test
// that draws several figures clears it in between, because the counts and searches run over
// everything written since the last clear. Filled shapes are turned back into corner lists by
// their number of corners and compared through single corners or their bounding box.
const double pi = 3.141592653589793;

// Points of every polygon record " 18 n ..." with n points.
std::vector<std::vector<std::pair<double, double>>> polygons(const std::string &text, int n)
{
    std::vector<std::vector<std::pair<double, double>>> found;
    for (const std::string &l : Plot_Lines(text)) {
        if (l.compare(0, 4, " 18 ") != 0) continue;
        // The prefix is four characters long, so parsing starts at the corner count that follows
        // it.
        const char *p = l.c_str() + 4;
        char *end;
        long count = strtol(p, &end, 10);
        // Records with another corner count are skipped before their coordinates are read. This
        // lets a test pick a shape out of a drawing by its corner count, such as 16 for a circle
        // or 8 for a bolt head or nut.
        if (count != n) continue;
        p = end;
        std::vector<std::pair<double, double>> pts;
        for (long i = 0; i < count; i++) {
            double x = strtod(p, &end);
            p = end;
            double y = strtod(p, &end);
            p = end;
            pts.push_back({x, y});
        }
        found.push_back(pts);
    }
    return found;
}

// Bounding box of a corner list, independent of where the outline starts and which way it runs.
// The start values are reversed and huge so that the first point replaces all four; an empty list
// leaves them at ±1e100.
void extent(const std::vector<std::pair<double, double>> &pts, double *xmin, double *xmax, double *ymin,
            double *ymax)
{
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    for (auto &p : pts) {
        *xmin = std::min(*xmin, p.first), *xmax = std::max(*xmax, p.first);
        *ymin = std::min(*ymin, p.second), *ymax = std::max(*ymax, p.second);
    }
}

class SketchTest : public ::testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override
    {
        // The plot state outlives a single test, so it is reset both here and in TearDown; the
        // pens are set up only after the reset.
        Plot_Reset_State_For_Test();
        Form_Init_Plot_Pens();
        // World millimetres at 1 cm each keep the numbers readable.
        Plot_Begin_Window(out.stream, -100, -100, 100, 100, 1.0, 1.0, 0.0, nullptr);
        // Drops whatever opening the window wrote. Without this the comparisons with an empty or
        // complete text would fail.
        out.clear();
    }
    void TearDown() override { Plot_Reset_State_For_Test(); }
};

TEST_F(SketchTest, RotationSnapsNearQuarterTurnsOnly)
{
    // A positive angle turns +x toward -y: x' = x·cos + y·sin, y' = -x·sin + y·cos. The expected
    // 6.1e-17 is the cosine of the double nearest pi/2, so snapping replaces the angle and does
    // not force the result to 0.
    double x = 1, y = 0;
    Sketch_Rotate_Point(&x, &y, 0, 0, 1.5707); // within 0.001 of pi/2: sin 1, cos 6.1e-17
    EXPECT_EQ(x, 6.123233995736766e-17);
    EXPECT_EQ(y, -1.0);
    x = 1, y = 0;
    Sketch_Rotate_Point(&x, &y, 0, 0, -1.5708); // not snapped: negative angles snap only near 0
    EXPECT_EQ(x, std::cos(-1.5708));
    EXPECT_EQ(y, -std::sin(-1.5708));
    // The offsets from the centre (1, 1) are (1, 0) for the first point and (0, 1) for the third.
    // A half turn therefore gives (1 - 1, 1 - sin pi) and (1 + sin pi, 1 - 1), with sin pi =
    // 1.22e-16 in double arithmetic.
    double xs[4] = {2, 1, 1, 1}, ys[4] = {1, 1, 2, 1};
    Sketch_Rotate_Four_Points(xs, ys, 1, 1, pi + 0.0005); // snapped to a half turn
    EXPECT_EQ(xs[0], 0.0);
    EXPECT_EQ(ys[0], 1.0 - 1.2246467991473532e-16);
    EXPECT_EQ(xs[2], 1.0 + 1.2246467991473532e-16);
    EXPECT_EQ(ys[2], 0.0);
}

TEST_F(SketchTest, QuarterEllipsePointsAndTheirOrder)
{
    // The angle counts from the top of the ellipse toward +x, and both ends of the quarter are
    // left out: three points divide it into four steps. The first point is about (11.53, 18.15).
    double xs[3], ys[3];
    // step = (pi/2) / 4; t = pi/8, pi/4, 3pi/8.
    Sketch_Arc_Points(10, 20, 4, 2, xs, ys, 0, 3, 1);
    EXPECT_DOUBLE_EQ(xs[0], 10 + 4 * std::sin(pi / 8));
    EXPECT_DOUBLE_EQ(ys[0], 20 - 2 * std::cos(pi / 8));
    EXPECT_DOUBLE_EQ(xs[2], 10 + 4 * std::sin(3 * pi / 8));
    // Direction -1 stores the same points in reverse, so index 0 now holds t = 3pi/8 and the
    // middle point keeps its place.
    Sketch_Arc_Points(10, 20, 4, 2, xs, ys, 0, 3, -1);
    EXPECT_DOUBLE_EQ(xs[0], 10 + 4 * std::sin(3 * pi / 8));
    EXPECT_DOUBLE_EQ(xs[1], 10 + 4 * std::sin(pi / 4));
}

TEST_F(SketchTest, RectangleWithoutFillIsFourLineElements)
{
    Sketch_Draw_Rectangle(0, 0, 10, 5, -1, 26, 1, 0);
    std::string text = out.text();
    // Each side is a group with its own pen and colour records, which accounts for four of the
    // five openings. The first side runs from (0, 0) to (0, 5).
    EXPECT_EQ(Plot_Count_Prefix(text, " 30"), 5);
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 4);
    EXPECT_EQ(Plot_Count_Prefix(text, " 20"), 0);
    EXPECT_EQ(Plot_Count_Prefix(text, " 4 1"), 4);
    EXPECT_NE(text.find(" 30\n 52\n50 0 0 0\n 4 1\n 1  0.000000 0.000000 0.000000 5.000000\n 31\n 53\n"),
              std::string::npos);
    out.clear();
    // Comparing the whole text also proves that no line record slips in when the line argument is
    // -1.
    Sketch_Draw_Rectangle(0, 0, 10, 5, 15, 26, -1, 0); // fill only
    EXPECT_EQ(out.text(), " 30\n 52\n50 224 224 224\n 20  26\n"
                          " 18 4 0.000000 0.000000 0.000000 5.000000 10.000000 5.000000 10.000000 0.000000 \n"
                          " 31\n 53\n");
    out.clear();
    Sketch_Draw_Rectangle(0, 0, 10, 5, -1, 26, -1, 0); // draws nothing, writes nothing
    // With no corners the null arrays must not be read.
    Sketch_Draw_Polygon(0, nullptr, nullptr, 1, 26, 1, 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(SketchTest, CircleAndHexagonThresholds)
{
    // All three sizes lie at or below their limits, so one check for empty output covers them
    // together.
    Sketch_Draw_Circle_Polygon(2, 59, 1, 0, 0, 0.05, 0);
    Sketch_Draw_Hexagon(2, 59, 1, 0, 0, 0.09, 0);
    Sketch_Draw_Circle(0, 0, 0.1, 2, 59, 1, 0); // the circle needs more than 0.1
    EXPECT_EQ(out.text(), "");
    Sketch_Draw_Circle_Polygon(2, 59, 3, 0, 0, 10, 0);
    std::string text = out.text();
    auto sixteen = polygons(text, 16);
    ASSERT_EQ(sixteen.size(), 1u);
    EXPECT_NEAR(sixteen[0][0].first, 0.0, 1e-6); // first corner on the +y side
    EXPECT_NEAR(sixteen[0][0].second, 10.0, 1e-6);
    EXPECT_NE(text.find(" 4 1\n 4 3\n50 0 0 0\n"), std::string::npos);
    // Sixteen lines for sixteen corners: the last one returns to the first corner, where an open
    // outline would have 15.
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 16); // closed outline
}

TEST_F(SketchTest, WeldTrianglesInTheirQuadrants)
{
    // The size 5 is used directly as the leg length, with no conversion from a throat.
    Sketch_Draw_Weld_Triangle(0, 0, 5, 0, 2, 1, 0);
    auto t = polygons(out.text(), 3);
    ASSERT_EQ(t.size(), 1u);
    // Quadrant 0: legs to the right and downward.
    EXPECT_EQ(t[0][1], std::make_pair(5.0, 0.0));
    EXPECT_EQ(t[0][2], std::make_pair(0.0, -5.0));
    EXPECT_NE(out.text().find(" 20  64\n"), std::string::npos);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 3);
    out.clear();
    Sketch_Draw_Weld_Triangle(0, 0, 5, 2, 2, 1, 0); // quadrant 2: left and upward
    t = polygons(out.text(), 3);
    EXPECT_EQ(t[0][1], std::make_pair(-5.0, 0.0));
    EXPECT_EQ(t[0][2], std::make_pair(0.0, 5.0));
    out.clear();
    // Two calls fail on a size below 0.001. The middle one has a valid size and is rejected only
    // for its quadrant 4.
    Sketch_Draw_Weld_Triangle(0, 0, 0.0005, 0, 2, 1, 0);
    Sketch_Draw_Weld_Triangle(0, 0, 5, 4, 2, 1, 0);
    Sketch_Draw_Weld_Triangle_Rotated(0, 0, 0.0009, 0.3, 0.5, 2, 1, 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(SketchTest, SeamTriangleHasItsRightAngleAtTheSecondCorner)
{
    // From the second corner (4, 0) the legs run (-4, 0) to the first and (0, 3) to the third,
    // which are perpendicular. Swapping the two lengths or the corner order would fail here.
    Sketch_Draw_Seam_Triangle(1, 2, 0, 0, 0, 4, 3, 0.0);
    auto t = polygons(out.text(), 3);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][1], std::make_pair(4.0, 0.0));
    EXPECT_EQ(t[0][2], std::make_pair(4.0, 3.0));
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 4 1"), 3);
}

TEST_F(SketchTest, FilletWeldSymbolReferenceLineLength)
{
    // Size 10: s = 1; q 0: K = (x + 1, y - 1); L = 5 s, or 6 s above a = 9.45.
    Sketch_Draw_Fillet_Weld_Symbol(0, 0, 10, 0, 10, 2, 1, 0);
    // a = 10 is above 9.45, so the line is 6 long and ends at x = 1 + 6 = 7; a = 9 below gives 1 +
    // 5 = 6.
    EXPECT_NE(out.text().find(" 1  1.000000 -1.000000 7.000000 -1.000000\n"), std::string::npos);
    EXPECT_NE(out.text().find(" 9 1.000000 -1.000000 1.000000 -1.000000 225 «a10»\n"), std::string::npos);
    // The symbol triangle E, E - (2s, 2s), E - (2s, 0), outlined open.
    auto t = polygons(out.text(), 3);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0][0], std::make_pair(7.0, -1.0));
    EXPECT_EQ(t[0][1], std::make_pair(5.0, -3.0));
    EXPECT_EQ(t[0][2], std::make_pair(5.0, -1.0));
    // The open triangle contributes two lines. Its third side, from (5, -1) to (7, -1), already
    // lies on the reference line.
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 2 + 2);
    out.clear();
    Sketch_Draw_Fillet_Weld_Symbol(0, 0, 9, 0, 10, 2, 1, 0);
    EXPECT_NE(out.text().find(" 1  1.000000 -1.000000 6.000000 -1.000000\n"), std::string::npos);
    out.clear();
    Sketch_Draw_Double_Fillet_Weld_Symbol(0, 0, 4, 1, 10, 2, 1, 0);
    // q 1: K = (x - 1, y - 3), running to the left; the second triangle is closed.
    EXPECT_NE(out.text().find(" 1  -1.000000 -3.000000 -6.000000 -3.000000\n"), std::string::npos);
    EXPECT_EQ(polygons(out.text(), 3).size(), 2u);
    // The first triangle adds two lines as before and the closed second one three, seven in all.
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 2 + 2 + 3);
    out.clear();
    Sketch_Draw_Fillet_Weld_Symbol(0, 0, 0.0005, 0, 10, 2, 1, 0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(SketchTest, RadiusLabelIsOneTextWithoutLines)
{
    // The label sits at the same point (1, -1) as the weld symbol of size 10 in quadrant 0.
    Sketch_Draw_Radius_Label(0, 0, 5, 0, 10, 7, 7, 3);
    EXPECT_EQ(out.text(), " 30\n 52\n 38 0   0\n50 0 0 0\n"
                          " 9 1.000000 -1.000000 1.000000 -1.000000 225 «r5»\n"
                          " 31\n 53\n");
}

TEST_F(SketchTest, SlottedHoleNeedsItsRadiusWithinTheCentreDistance)
{
    // The radius 10 may exceed the centre distance slightly: 0.005 is accepted, 0.02 is not. The
    // slot reaches half the distance plus the radius from its centre, here 4.9975 + 10 = 14.9975.
    Sketch_Draw_Slotted_Hole(0, 0, 10, 9.98, 0, 2, 26, 1, 0);
    EXPECT_EQ(out.text(), "");
    Sketch_Draw_Slotted_Hole(0, 0, 10, 9.995, 0, 2, 26, 1, 0);
    auto s = polygons(out.text(), 18);
    ASSERT_EQ(s.size(), 1u);
    double xmin, xmax, ymin, ymax;
    extent(s[0], &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmax, 9.995 / 2 + 10, 1e-6);
    EXPECT_NEAR(xmin, -9.995 / 2 - 10, 1e-6);
    EXPECT_NEAR(ymax, 10.0, 1e-6);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 18);
    out.clear();
    // This angle is in degrees, unlike the radians of the rotation functions. The long half, 20/2
    // + 10 = 20, now lies along y.
    Sketch_Draw_Slotted_Hole(0, 0, 10, 20, 90, 2, 26, 1, 0); // turned upright
    extent(polygons(out.text(), 18)[0], &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(ymax, 20.0, 1e-6);
    EXPECT_NEAR(xmax, 10.0, 1e-6);
}

TEST_F(SketchTest, BoltSideViewInOrientationOne)
{
    // M16 from P1 (0, 0) to P2 (0, 20): head on the -y side of P1, the nut
    // beyond P2, washers of 3, k = 10, m = 13.
    Sketch_Draw_Bolt_Side_View(0, 0, 0, 20, 8, 13.5, 10, 13, 3, 3, 15, 1, 10, 59, 1);
    std::string text = out.text();
    // Corner counts tell the parts apart: 8 for head and nut, in that drawing order, 6 for the
    // bolt end and 4 for the washers. The shank is a separate box record and so does not count
    // among the 4s.
    auto eights = polygons(text, 8);
    ASSERT_EQ(eights.size(), 2u);
    double xmin, xmax, ymin, ymax;
    extent(eights[0], &xmin, &xmax, &ymin, &ymax); // head: -3 .. -13
    EXPECT_NEAR(ymax, -3.0, 1e-6);
    EXPECT_NEAR(ymin, -13.0, 1e-6);
    EXPECT_NEAR(xmax, 13.5, 1e-6);
    extent(eights[1], &xmin, &xmax, &ymin, &ymax); // nut: 23 .. 36
    EXPECT_NEAR(ymin, 23.0, 1e-6);
    EXPECT_NEAR(ymax, 36.0, 1e-6);
    auto end = polygons(text, 6);
    ASSERT_EQ(end.size(), 1u);
    extent(end[0], &xmin, &xmax, &ymin, &ymax); // m/2 = 6.5 plus the 0.15 D chamfer
    EXPECT_NEAR(ymin, 36.0, 1e-6);
    // 36 + 6.5 + 2.4 = 44.9, with the bolt diameter 16 being twice the radius 8 passed in.
    EXPECT_NEAR(ymax, 36.0 + 6.5 + 0.15 * 16, 1e-6);
    // The shank runs from the head face to the nut face.
    EXPECT_NE(text.find(" 24  -8.000000 23.000000 8.000000 -3.000000\n"), std::string::npos);
    EXPECT_EQ(polygons(text, 4).size(), 2u); // the washers
}

TEST_F(SketchTest, BoltSideViewHeadLiesBeyondItsEndInOrientationTwo)
{
    // Orientation 2: the head end is P2 and the head runs toward -x.
    Sketch_Draw_Bolt_Side_View(40, 0, 0, 0, 8, 13.5, 10, 13, 3, 3, 15, 2, 10, 59, 1);
    // With the head at x = 0, its washer ends at -3 and the head at -13. The nut starts at 40 + 3
    // = 43 and ends at 43 + 13 = 56.
    auto eights = polygons(out.text(), 8);
    ASSERT_EQ(eights.size(), 2u);
    double xmin, xmax, ymin, ymax;
    extent(eights[0], &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmax, -3.0, 1e-6);
    EXPECT_NEAR(xmin, -13.0, 1e-6);
    extent(eights[1], &xmin, &xmax, &ymin, &ymax);
    EXPECT_NEAR(xmin, 43.0, 1e-6);
    EXPECT_NEAR(xmax, 56.0, 1e-6);
    // The head's chamfer is on its outer face: the corners there are inset by W/12.
    std::vector<std::pair<double, double>> head = eights[0];
    // The count makes sure the inset check really ran, since without a corner at x = -13 the loop
    // would test nothing. Both corners lie at 13.5 - 2.25 = 11.25 from the axis.
    int outer_corners = 0;
    for (auto &p : head) {
        if (std::fabs(p.first + 13.0) < 1e-6) {
            outer_corners++;
            EXPECT_NEAR(std::fabs(p.second), 13.5 - 27.0 / 12.0, 1e-6);
        }
    }
    EXPECT_EQ(outer_corners, 2);
}

TEST_F(SketchTest, TurnedBoltOutlineFollowsItsAxis)
{
    // Axis angle pi/2: the local -x axis toward the nut turns to +y.
    Sketch_Draw_Rotated_Outline_Parts(0, 0, 20, 8, 13.5, 10, 13, 3, 3, 15, pi / 2.0, 10, 59, 1);
    auto eights = polygons(out.text(), 8);
    ASSERT_EQ(eights.size(), 2u);
    double xmin, xmax, ymin, ymax;
    extent(eights[0], &xmin, &xmax, &ymin, &ymax); // head: 0.8 k + 0.4 k beyond the washer
    EXPECT_NEAR(ymin, -15.0, 1e-6);
    EXPECT_NEAR(ymax, -3.0, 1e-6);
    extent(eights[1], &xmin, &xmax, &ymin, &ymax); // nut beyond Lc + t2
    EXPECT_NEAR(ymin, 23.0, 1e-6);
    EXPECT_NEAR(ymax, 36.0, 1e-6);
}

TEST_F(SketchTest, BoltPlanViewDrawsShankHexagonAndDashedHole)
{
    Sketch_Draw_Bolt_Plan_View(0, 0, 9, 14, 8, 10, 59, 0, 1);
    std::string text = out.text();
    EXPECT_EQ(polygons(text, 16).size(), 1u); // the shank; the hole is not filled
    EXPECT_EQ(polygons(text, 6).size(), 1u);
    EXPECT_NE(text.find(" 38 2 0.03 0.05 0\n"), std::string::npos);
    // The dashed line style must be followed by a return to the solid one, or later lines would
    // come out dashed too.
    EXPECT_LT(text.find(" 38 2 0.03 0.05 0\n"), text.rfind(" 38 0   0\n"));
    EXPECT_NE(text.find(" 20  59\n"), std::string::npos);
    out.clear();
    Sketch_Draw_Bolt_Plan_Outline(0, 0, 9, 14, 8, 1, 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 "), 0);
    // Two closed circles of 16 lines each and a hexagon of 6, with no filled polygon at all.
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 16 + 6 + 16);
}

} // namespace
