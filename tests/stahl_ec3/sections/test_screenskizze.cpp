// The pixel primitives of the screen sketches, as the drawing calls record
// them: rotation by quarter turns without rounding error, the sector
// triangle and its quadrants, what is left out (no corners, radius 0, a
// washer of 0.1 pixel, a slot shorter than its radius), the bolt's parts in
// side and plan view, and the points of a quarter ellipse.
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/maskpal.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kFill = 0x102030, kLine = 0x405060, kStart = 0x777777;

struct Screen_Prims : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Form_Init_Palette();
        pxFgc(kStart);
        Quorwin_Record_Draws(1);
    }
    void TearDown() override { Quorwin_Record_Draws(0); }
    static const std::vector<Quorwin_Draw_Rec> &Log() { return Quorwin_Draw_Log(); }
    static size_t Count(Quorwin_Draw_Kind kind, int colour = -2)
    {
        size_t n = 0;
        for (const Quorwin_Draw_Rec &d : Log())
            if (d.kind == kind && (colour == -2 || d.colour == colour)) ++n;
        return n;
    }
    // x extent of the i-th filled shape.
    static std::pair<int, int> X_Extent(const Quorwin_Draw_Rec &d)
    {
        int lo = d.v[0], hi = d.v[0];
        for (size_t i = 0; i < d.v.size(); i += 2) lo = std::min(lo, d.v[i]), hi = std::max(hi, d.v[i]);
        return {lo, hi};
    }
};

} // namespace

TEST_F(Screen_Prims, QuarterTurnsAreExactAndTinyAnglesCountAsNone)
{
    struct Case {
        double angle;
        int x, y;
    } cases[] = {{M_PI / 2, 100, 90}, {0.0009, 110, 100}, {M_PI, 90, 100}, {3 * M_PI / 2, 100, 110}};
    for (const Case &c : cases) {
        int x = 110, y = 100;
        Sketch_Screen_Rotate_Point(100, 100, &x, &y, c.angle);
        EXPECT_EQ(x, c.x) << c.angle;
        EXPECT_EQ(y, c.y) << c.angle;
    }
    // 45°: (110, 100) to (100 + R(7.07), 100 − 7.07) = (107, 93).
    int x = 110, y = 100;
    Sketch_Screen_Rotate_Point(100, 100, &x, &y, M_PI / 4);
    EXPECT_EQ(x, 107);
    EXPECT_EQ(y, 93);
}

TEST_F(Screen_Prims, SectorTriangleAndItsQuadrants)
{
    // Quadrant 0 (right and up) of radius 10 about (50, 50): the centre,
    // (60, 50) and (50, 40); quadrant 3: the centre, (50, 60), (60, 50).
    Sketch_Screen_Draw_Quarter_Arc(50, 50, 10, 0, kFill, 1, kLine);
    Sketch_Screen_Draw_Quarter_Arc(50, 50, 10, 3, kFill, 1, kLine);
    Sketch_Screen_Draw_Quarter_Arc(50, 50, 10, 4, kFill, 1, kLine);
    Sketch_Screen_Draw_Quarter_Arc(50, 50, 10, -1, kFill, 1, kLine);
    ASSERT_EQ(Count(QUORWIN_DRAW_FILL), 2u);
    EXPECT_EQ(Count(QUORWIN_DRAW_THICK_LINE, kLine), 6u);
    const std::vector<int> q0 = {50, 50, 60, 50, 50, 40}, q3 = {50, 50, 50, 60, 60, 50};
    EXPECT_EQ(Log()[0].v, q0);
    EXPECT_EQ(Log()[4].v, q3);
    EXPECT_EQ(pxQFgc(), kStart);
}

TEST_F(Screen_Prims, NothingIsDrawnWithoutCornersRadiusOrRoom)
{
    const int x[1] = {0}, y[1] = {0};
    Sketch_Screen_Draw_Polygon(0, x, y, kFill, 1, kLine);
    Sketch_Screen_Draw_Hexagon(50, 50, 0, kFill, 1, kLine);
    Sketch_Screen_Draw_Circle_Polygon(50, 50, -3, kFill, 1, kLine);
    Sketch_Screen_Draw_Slotted_Hole(50, 50, 12, 10, 0.0, kFill, 1, kLine); // r > L
    Sketch_Screen_Draw_Thick_Line(0, 0, 10, 10, -1, 1);
    Sketch_Screen_Draw_Bolt_Side_View(100, 50, 60, 50, 5, 8, 6, 7, 0.2, 0.2, 9, 4, kFill, 1, kLine);
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(pxQFgc(), kStart);
}

TEST_F(Screen_Prims, HexagonStartsStraightBelowItsCentre)
{
    Sketch_Screen_Draw_Hexagon(50, 50, 10, kFill, 1, kLine);
    ASSERT_EQ(Count(QUORWIN_DRAW_FILL), 1u);
    const Quorwin_Draw_Rec &d = Log()[0];
    ASSERT_EQ(d.v.size(), 12u);
    // Points at i·60° from straight below: (50, 60), (59, 55), (59, 45), ...
    EXPECT_EQ(d.v[0], 50);
    EXPECT_EQ(d.v[1], 60);
    EXPECT_EQ(d.v[2], 59);
    EXPECT_EQ(d.v[3], 55);
    EXPECT_EQ(d.v[6], 50);
    EXPECT_EQ(d.v[7], 40);
    EXPECT_EQ(pxQFgc(), kStart);
}

TEST_F(Screen_Prims, BoltInSideViewHasItsWashersOnlyAboveATenthOfAPixel)
{
    // Orientation 0: head on the right at x1 = 100, nut on the left at
    // x2 = 60. k = 10: head 4k/5 + 2k/5 = 12 long; m = 10: nut 7 + 2·1 = 9
    // long (integer parts), the bolt end m/2 = 5 beyond it.
    auto fills = [&](double wh, double wn) {
        Quorwin_Record_Draws(1);
        Sketch_Screen_Draw_Bolt_Side_View(100, 50, 60, 50, 5, 8, 10, 10, wh, wn, 9, 0, kFill, 1, kLine);
        return Count(QUORWIN_DRAW_FILL, kFill) + Count(QUORWIN_DRAW_RECT, kFill);
    };
    const size_t bare = fills(0.1, 0.0), one = fills(3.0, 0.1), both = fills(3.0, 3.0);
    EXPECT_EQ(bare, 4u); // shank, head, bolt end, nut
    EXPECT_EQ(one, 5u);
    EXPECT_EQ(both, 6u);
    // With both washers 3 thick: shank from 60 − 3 to 100 + 3, head from
    // 103 to 115, the nut's span from 57 − 10 = 47 (its outline 9 of it),
    // the bolt end 5 beyond with its chamfer 3·10/20 = 1 at the tip.
    std::vector<std::pair<int, int>> xs;
    for (const Quorwin_Draw_Rec &d : Log())
        if (d.colour == kFill)
            xs.push_back(d.kind == QUORWIN_DRAW_RECT ? std::make_pair(d.v[0], d.v[2]) : X_Extent(d));
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_EQ(xs[0], std::make_pair(57, 103));  // shank
    EXPECT_EQ(xs[1], std::make_pair(100, 103)); // head-side washer
    EXPECT_EQ(xs[2], std::make_pair(103, 115)); // head
    EXPECT_EQ(xs[3], std::make_pair(57, 60));   // nut-side washer
    EXPECT_EQ(xs[4], std::make_pair(41, 47));   // bolt end
    EXPECT_EQ(xs[5], std::make_pair(47, 56));   // nut
    EXPECT_EQ(pxQFgc(), kStart);
}

TEST_F(Screen_Prims, PlanViewWithoutLineColourIsGreyAndHasNoDashedCircle)
{
    const int grey = 0x828282, black = 0x000000;
    Sketch_Screen_Draw_Bolt_Plan_View(50, 50, 5, 8, 10, kFill, -1);
    EXPECT_EQ(Count(QUORWIN_DRAW_FILL, kFill), 2u); // washer circle and hexagon
    EXPECT_EQ(Count(QUORWIN_DRAW_THICK_LINE, grey), 16u + 6u);
    EXPECT_EQ(Count(QUORWIN_DRAW_THICK_LINE, black), 0u);
    Quorwin_Record_Draws(1);
    // With a line colour: the hole's circle dashed, circle grey and hexagon black.
    Sketch_Screen_Draw_Bolt_Plan_View(50, 50, 5, 8, 10, kFill, black);
    size_t dashed = 0;
    for (const Quorwin_Draw_Rec &d : Log())
        if (d.kind == QUORWIN_DRAW_THICK_LINE && d.pattern != 0) ++dashed;
    EXPECT_EQ(dashed, 16u);
    EXPECT_EQ(Count(QUORWIN_DRAW_THICK_LINE, grey), 16u);
    EXPECT_EQ(Count(QUORWIN_DRAW_THICK_LINE, black), 6u + 16u);
}

TEST_F(Screen_Prims, QuarterEllipsePointsCountTheirStepsFromStraightUp)
{
    // n = 2, start = 3: step 30°, points at 120° and 150° on radius 20 about
    // (100, 100): (100 + R(17.32), 100 + R(10)) and (100 + R(10), 100 + R(17.32)).
    int x[2], y[2];
    Sketch_Screen_Arc_Points(100, 100, 20, 20, x, y, 3, 2, 1);
    EXPECT_EQ(x[0], 117);
    EXPECT_EQ(y[0], 110);
    EXPECT_EQ(x[1], 110);
    EXPECT_EQ(y[1], 117);
    Sketch_Screen_Arc_Points(100, 100, 20, 20, x, y, 3, 2, -1);
    EXPECT_EQ(x[0], 110);
    EXPECT_EQ(x[1], 117);
}
