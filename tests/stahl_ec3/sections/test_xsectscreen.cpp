// The screen cross-section sketch: the fit into a box (which edge is
// trimmed, what is painted), the I-section's 44-point outline with sharp or
// rounded roots, the flat bar at its reference point, the tube as a ring or
// (mode 2) a disc, and the heavy outline outside the contour.
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "stahl_ec3/sections/xsect_test_util.h"
#include "stahl_ec3/sections/xsectscreen.h"
#include "ui/maskpal.h"

#include <set>
#include <vector>

namespace {

constexpr int kFill = 0x112233, kLine = 0x445566;

struct Xsect_Screen : ::testing::Test {
    Sketch_Screen_Xsect_Param_Rec p;
    Xsect_Rec section;
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Form_Init_Palette();
        Sketch_Screen_Init_Xsect_Param(&p);
        p.fill_colour = kFill;
        p.line_width = 1;
        p.line_colour = kLine;
    }
    void TearDown() override { Quorwin_Record_Draws(0); }
    void Draw(const Xsect_Rec &s, int mode = 1)
    {
        section = s;
        p.xsect = &section;
        Quorwin_Record_Draws(1);
        (void)Sketch_Screen_Draw_Xsect(&p, mode);
        Quorwin_Record_Draws(0);
    }
    static const Quorwin_Draw_Rec *First_Fill()
    {
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_FILL && d.colour == kFill) return &d;
        return nullptr;
    }
};

} // namespace

TEST_F(Xsect_Screen, AFittedISectionTrimsTheBoxToItsWidth)
{
    // I 300 x 150 in a box 200 x 200: sy = 180/300 = 0.6 < sx = 180/150 = 1.2,
    // so the scale is 0.6 and the right edge x + R(90) + 20: only that box is
    // painted.
    p.x = 100, p.y = 100, p.x2 = 300, p.y2 = 300;
    Draw(xsect_test::Param(XSECT_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15));
    ASSERT_FALSE(Quorwin_Draw_Log().empty());
    const Quorwin_Draw_Rec &box = Quorwin_Draw_Log()[0];
    EXPECT_EQ(box.kind, QUORWIN_DRAW_RECT);
    EXPECT_EQ(box.v, (std::vector<int>{100, 100, 210, 300}));
    const Quorwin_Draw_Rec *outline = First_Fill();
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->v.size(), 88u);
    // Reference point (110 + 45, 110): the top-left corner at 155 − 45, the
    // bottom-left at the depth R(0.6·300) = 180 below.
    EXPECT_EQ(outline->v[0], 110);
    EXPECT_EQ(outline->v[1], 110);
    EXPECT_EQ(outline->v[42], 110);
    EXPECT_EQ(outline->v[43], 290);
    // The right half mirrors the left about x = 155.
    for (int i = 0; i < 22; i++) EXPECT_EQ(outline->v[2 * (43 - i)], 2 * 155 - outline->v[2 * i]) << i;
}

TEST_F(Xsect_Screen, RolledRootsAreRoundedAndWeldedOnesSharp)
{
    auto distinct = [&](int rolled) {
        p.scale = 1.0, p.x = 200, p.y = 50;
        Draw(xsect_test::Param(XSECT_I, 300, 10, 150, 15, 150, 15, rolled, 20));
        std::set<std::pair<int, int>> points;
        const Quorwin_Draw_Rec *outline = First_Fill();
        if (outline)
            for (size_t i = 0; i < outline->v.size(); i += 2)
                points.insert({outline->v[i], outline->v[i + 1]});
        return points.size();
    };
    // Welded: the 12 corners only (each corner block repeats its point).
    EXPECT_EQ(distinct(0), 12u);
    // Rolled (toes sharp, r2 = 0): each of the four roots becomes five points.
    EXPECT_EQ(distinct(1), 12u + 4u * 4u);
}

TEST_F(Xsect_Screen, FlatBarFromItsTopLeftCornerAndTubeAsRingOrDisc)
{
    p.scale = 2.0, p.x = 50, p.y = 60;
    Draw(xsect_test::Param(XSECT_FLAT, 100, 10));
    ASSERT_NE(First_Fill(), nullptr);
    EXPECT_EQ(First_Fill()->v, (std::vector<int>{50, 60, 50, 260, 70, 260, 70, 60}));
    const Xsect_Rec tube = xsect_test::Param(XSECT_TUBE, 100, 5);
    Draw(tube, 1);
    ASSERT_NE(First_Fill(), nullptr);
    EXPECT_EQ(First_Fill()->v.size(), 2u * 66u); // 32 outer, 32 inner corners and the two seams
    Draw(tube, 2);
    ASSERT_NE(First_Fill(), nullptr);
    EXPECT_EQ(First_Fill()->v.size(), 2u * 32u);
}

TEST_F(Xsect_Screen, AHeavyOutlineLiesOutsideWithTheExactContourInBlack)
{
    p.scale = 2.0, p.x = 50, p.y = 60, p.line_width = 3;
    Draw(xsect_test::Param(XSECT_FLAT, 100, 10));
    size_t heavy = 0, black = 0;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        if (d.kind != QUORWIN_DRAW_THICK_LINE) continue;
        if (d.width == 3 && d.colour == kLine) {
            ++heavy;
            EXPECT_TRUE(d.v[0] < 50 || d.v[0] > 70 || d.v[1] < 60 || d.v[1] > 260);
        }
        if (d.width == 1 && d.colour == 0) ++black;
    }
    EXPECT_EQ(heavy, 4u);
    EXPECT_EQ(black, 4u);
}

TEST_F(Xsect_Screen, OutlinesOfTheOpenAndHollowSectionsHaveTheirFixedCorners)
{
    // Corner counts: angle 18, channel 24, T 24, hollow 42 filled (20 outer,
    // the seam, 20 inner), Z 24, trapezoid 8. Each at scale 1 from the reference point (100, 200).
    struct Case {
        Xsect_Rec s;
        size_t corners;
        int first_x, first_y;
    } cases[] = {
        // Angle 100 x 80 (leg 1 along the bottom, leg 2 up), from the top of leg 2.
        {xsect_test::Param(XSECT_ANGLE, 100, 10, 80, 10, 0, 0, 1, 12), 18, 100, 120},
        // Channel 200 deep, 75 wide: from the inner web face below the top root
        // (flange inside at 100 + 11, the root r = 11 below it).
        {xsect_test::Param(XSECT_U, 200, 8, 75, 11, 75, 11, 1, 11), 24, 108, 122},
        // T 100 x 100: from the top-left corner of the flange.
        {xsect_test::Param(XSECT_T, 100, 11, 100, 11, 0, 0, 1, 10), 24, 50, 200},
        // Hollow 200 x 100 x 8: the top edge right of the middle.
        {xsect_test::Param(XSECT_RHS, 200, 8, 100, 8, 100, 8, 0, 0), 42, 150, 200},
        // Z 200 deep, flanges 80 wide: from the top of the web's right face.
        {xsect_test::Param(XSECT_Z, 200, 10, 80, 12, 80, 12, 0, 0), 24, 105, 200},
        // Trapezoid 100 deep, 120 wide at the top and 80 at the bottom.
        {xsect_test::Param(XSECT_TRAPEZ, 100, 5, 120, 5, 80, 0, 0, 0), 8, 40, 200},
    };
    for (const Case &c : cases) {
        p.scale = 1.0, p.x = 100, p.y = 200;
        Draw(c.s);
        const Quorwin_Draw_Rec *outline = First_Fill();
        ASSERT_NE(outline, nullptr) << c.s.type;
        EXPECT_EQ(outline->v.size(), 2 * c.corners) << c.s.type;
        EXPECT_EQ(outline->v[0], c.first_x) << c.s.type;
        EXPECT_EQ(outline->v[1], c.first_y) << c.s.type;
    }
}

TEST_F(Xsect_Screen, TheBoxGirdersCavityTakesItsOwnColour)
{
    // Flanges 300 x 20 with 25 mm overhangs beyond webs 10 thick; the
    // cavity between the webs is painted after the area in the cavity colour,
    // by default the sketch background.
    Xsect_Rec box = xsect_test::Param(XSECT_BOX, 400, 10, 300, 20, 300, 20, 0, 0);
    box.b_ueo = box.b_ueu = 25;
    p.scale = 1.0, p.x = 300, p.y = 100;
    Draw(box);
    std::vector<const Quorwin_Draw_Rec *> fills;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL) fills.push_back(&d);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0]->colour, kFill);
    EXPECT_EQ(fills[0]->v.size(), 24u);
    EXPECT_EQ(fills[0]->v[0], 300 - 150 - 25);
    EXPECT_EQ(fills[1]->colour, mask_palette.sketch_background);
    // The cavity from the top flange's underside between the webs' inner faces.
    EXPECT_EQ(fills[1]->v, (std::vector<int>{160, 120, 160, 480, 440, 480, 440, 120}));
}
