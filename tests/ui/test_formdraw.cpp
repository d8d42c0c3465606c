// Screen drawing primitives and the mask palette: the number functions, the
// corners of circles, rings and arc segments worked out by hand, what is
// drawn at all, and the field slot ring.
#include <gtest/gtest.h>

#include "platform/quorwin.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <cmath>

namespace {

constexpr int kRed = 0xff0000, kWhite = 0xffffff;

struct Screen_Fixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(kWhite);
        pxRect(0, 0, 399, 399);
        pxFgc(kRed);
        Form_Init_Palette();
    }
};

} // namespace

TEST(FormNumbers, RoundPixelAddsFiveNinthsAwayFromZero)
{
    // sign × trunc(|v| + 5/9): 0.4444 + 0.5556 = 1.0000 - 1e-5 < 1 stays 0.
    const struct {
        double v;
        int want;
    } cases[] = {{0.4444, 0},
                 {0.4445, 1},
                 {-0.4445, -1},
                 {2.5, 3},
                 {-0.2, 0},
                 {-2.4444, -2},
                 // Far out, infinite or no number: held at a million pixels, or 0.
                 {1e300, 1000000},
                 {-1e300, -1000000},
                 {HUGE_VAL, 1000000},
                 {-HUGE_VAL, -1000000},
                 {NAN, 0}};
    for (const auto &c : cases) EXPECT_EQ(Form_Round_Pixel(c.v), c.want) << c.v;
}

TEST(FormNumbers, SnapUnitOnlyWithinOneThousandth)
{
    EXPECT_EQ(Form_Snap_Unit(0.9995), 1.0);
    EXPECT_EQ(Form_Snap_Unit(-1.0009), -1.0);
    EXPECT_EQ(Form_Snap_Unit(0.0009), 0.0);
    EXPECT_EQ(Form_Snap_Unit(0.998), 0.998);
    EXPECT_EQ(Form_Snap_Unit(std::cos(M_PI / 2)), 0.0);
}

TEST(FormCorners, RingRunsItsInnerCircleBackwardAndPlainDiscsOtherwise)
{
    int x[130], y[130];
    // R = 10, r = 5, n = 4 about (0, 0): outer corners at 0, 90, 180, 270
    // degrees (truncated), corner 4 the first again, corner 5 (r, 0), then
    // the inner circle from 270 degrees back to 0.
    ASSERT_EQ(Form_Ring_Corners(0, 0, 10, 5, 4, x, y), 10);
    const int wx[10] = {10, 0, -10, 0, 10, 5, 0, -5, 0, 5}, wy[10] = {0, 10, 0, -10, 0, 0, -5, 0, 5, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(x[i], wx[i]) << i;
        EXPECT_EQ(y[i], wy[i]) << i;
    }
    EXPECT_EQ(Form_Ring_Corners(0, 0, 10, 0, 4, x, y), 4);    // r = 0: disc
    EXPECT_EQ(Form_Ring_Corners(0, 0, 10, 10, 4, x, y), 4);   // r not below R: disc
    EXPECT_EQ(Form_Ring_Corners(0, 0, -10, -5, 4, x, y), 10); // both negative, R < r < 0: ring
    EXPECT_EQ(Form_Ring_Corners(0, 0, 10, 5, 65, x, y), 0);
    EXPECT_EQ(Form_Ring_Corners(0, 0, 10, 5, 64, x, y), 130);
}

TEST(FormCorners, ArcSegmentOfAQuarterHasNinePoints)
{
    int x[34], y[34];
    // k0 = trunc(0.001 / 11.25) = 0, k1 = trunc(90.001 / 11.25 + 1) = 9.
    ASSERT_EQ(Form_Arc_Segment_Points(100, 100, 10, 0, 90, x, y), 9);
    // θ = 0: x = 100 - trunc(10 + 5/9) = 90, y = 100 + trunc(0 + 5/9) = 100.
    EXPECT_EQ(x[0], 90);
    EXPECT_EQ(y[0], 100);
    // θ = 45°: 10 cos = 7.071, + 0.556 -> 7: (93, 107).
    EXPECT_EQ(x[4], 93);
    EXPECT_EQ(y[4], 107);
    // θ = 90°: (100, 110).
    EXPECT_EQ(x[8], 100);
    EXPECT_EQ(y[8], 110);
    EXPECT_EQ(Form_Arc_Segment_Points(100, 100, 10, 0, 0.0005, x, y), 0);
}

TEST_F(Screen_Fixture, CircleOf65CornersDrawsNothingAndOf64Draws)
{
    Form_Draw_Circle(100, 100, 20, 65, kRed, 1, kRed);
    EXPECT_EQ(Quorwin_Pixel(100, 100), kWhite);
    Form_Draw_Circle(100, 100, 20, 64, kRed, -1, -1);
    EXPECT_EQ(Quorwin_Pixel(100, 100), kRed);
    EXPECT_EQ(pxQFgc(), kRed); // the caller's colour is kept
}

TEST_F(Screen_Fixture, RingLeavesItsHoleAndRectangleFillsItsCorners)
{
    Form_Draw_Ring(200, 200, 30, 10, 32, 0x0000ff, -1, -1);
    EXPECT_EQ(Quorwin_Pixel(200, 200), kWhite);   // the hole
    EXPECT_EQ(Quorwin_Pixel(220, 200), 0x0000ff); // between r and R
    Form_Fill_Rectangle(300, 300, 309, 309, -1);  // a negative colour: nothing
    EXPECT_EQ(Quorwin_Pixel(305, 305), kWhite);
    Form_Fill_Rectangle(300, 300, 309, 309, 0x00ff00);
    EXPECT_EQ(Quorwin_Pixel(300, 300), 0x00ff00);
    EXPECT_EQ(Quorwin_Pixel(309, 309), 0x00ff00);
    EXPECT_EQ(Quorwin_Pixel(310, 310), kWhite);
}

TEST_F(Screen_Fixture, DimensionLineAtPiIsTheLineAtZeroWithTheHeadAtTheOtherEnd)
{
    // Length 40 about (100, 100): the line from 80 to 120, the ends 5 beyond
    // at 75 and 125; the head of base 15 points at 125 (angle 0) or 75 (π).
    Form_Draw_Dimension_Line(100, 100, 40, 0, nullptr, 0.0);
    EXPECT_EQ(Quorwin_Pixel(123, 100), kRed);
    EXPECT_EQ(Quorwin_Pixel(77, 100), kWhite);
    pxFgc(kWhite);
    pxRect(0, 0, 399, 399);
    pxFgc(kRed);
    Form_Draw_Dimension_Line(100, 100, 40, 0, nullptr, M_PI);
    EXPECT_EQ(Quorwin_Pixel(77, 100), kRed);
    EXPECT_EQ(Quorwin_Pixel(123, 100), kWhite);
    EXPECT_EQ(Quorwin_Pixel(100, 100), kRed); // the same line between
}

TEST(MaskPalette, ValuesAndTheSlotRingWrapsAfter1000)
{
    Form_Init_Palette();
    EXPECT_EQ(mask_palette.font_bold, 0x11000);
    EXPECT_EQ(mask_palette.grey_130, 0x828282);
    EXPECT_EQ(mask_palette.blue, 0x0402fc);
    EXPECT_EQ(Form_Set_Draw_Colour(0x123456), 0x123456);
    EXPECT_EQ(mask_palette.sketch_background, 0x123456);
    Mask_Reset_Field_Positions();
    EXPECT_EQ(mask_field_pos_cursor, -1);
    int *first = Mask_Next_Field_Position(mask_palette.field_editable);
    EXPECT_EQ(first, &mask_field_pos_tab[0]);
    for (int i = 1; i < 1000; ++i) Mask_Next_Field_Position(0);
    EXPECT_EQ(Mask_Next_Field_Position(1), &mask_field_pos_tab[0]); // the 1001st is slot 0 again
    Mask_Reset_Field_Positions();
    EXPECT_EQ(mask_field_pos_tab[0], 0);
}
