// Turned texts and fill patterns of the windowing stand-in: what the record
// of drawing calls keeps of them, and the pixels the cairo screen paints.
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

struct Turn_Fixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(Init_Grafik_Mode(), 1);
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(WHITE_CI);
        pxRect(0, 0, 599, 599);
        pxFgc(BLACK_CI);
        Pop_RFont(0);
        Quorwin_Set_Text_Setting({0.0, 0.0, 13.0, 1.0, 0.0});
        pxSFA(0);
        Quorwin_Record_Draws(1);
    }
    void TearDown() override
    {
        Quorwin_Record_Draws(0);
        Quorwin_Set_Text_Setting({0.0, 0.0, 13.0, 1.0, 0.0});
        pxSFA(0);
        Exit_Grafik_Mode();
    }
    static const Quorwin_Draw_Rec &Last()
    {
        EXPECT_FALSE(Quorwin_Draw_Log().empty());
        return Quorwin_Draw_Log().back();
    }
};

// The box of the black pixels in a region of the screen.
struct Ink_Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Ink_Box Ink(int left, int top, int right, int bottom)
{
    Ink_Box b;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (Quorwin_Pixel(x, y) == 0x000000) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

} // namespace

TEST_F(Turn_Fixture, TurnedTextIsRecordedWithItsAngleAndAnchorForEachFlagValue)
{
    // Along: 2 middle, 4 end, else start; across: 16 base line, 32 top, else middle.
    struct Case {
        int flags, along, across;
    };
    const Case cases[] = {{18, 1, 1}, {34, 1, 2}, {10, 1, 0}, {0, 0, 0}, {4, 2, 0}, {20, 2, 1}, {33, 0, 2}};
    pxOrnt(M_PI / 2, 0);
    for (const Case &c : cases) {
        pxRTxt(120, 80, "12", 2, c.flags);
        const Quorwin_Draw_Rec &r = Last();
        EXPECT_EQ(r.kind, QUORWIN_DRAW_TURNED_TEXT) << c.flags;
        EXPECT_EQ(r.v, (std::vector<int>{120, 80, c.flags})) << c.flags;
        EXPECT_EQ(r.text, "12");
        EXPECT_NEAR(r.angle, M_PI / 2, 1e-12) << c.flags;
        EXPECT_EQ(r.size, 13.0); // the normal font
        EXPECT_EQ(r.anchor_along, c.along) << c.flags;
        EXPECT_EQ(r.anchor_across, c.across) << c.flags;
    }
    // Only the first length characters; the small font's size.
    Pop_RFont(0x1002);
    pxRTxt(10, 10, "345", 1, 18);
    EXPECT_EQ(Last().text, "3");
    EXPECT_EQ(Last().size, 10.0);
}

TEST_F(Turn_Fixture, OrientationIsCountedCounterClockwiseAndNeverPointsLeft)
{
    struct Case {
        double set, drawn;
    };
    const Case cases[] = {{0, 0},
                          {M_PI / 2, M_PI / 2},
                          {-M_PI / 2, M_PI / 2},
                          {M_PI, 0},
                          {3 * M_PI / 4, -M_PI / 4},
                          {M_PI / 6 + 2 * M_PI, M_PI / 6},
                          {3 * M_PI / 2, M_PI / 2}};
    for (const Case &c : cases) {
        pxOrnt(c.set, 0);
        pxRTxt(50, 50, "7", 1, 18);
        EXPECT_NEAR(Last().angle, c.drawn, 1e-12) << c.set;
    }
    // A value that is no number keeps the orientation.
    pxOrnt(NAN, 0);
    EXPECT_NEAR(Quorwin_Text_Setting().angle, 3 * M_PI / 2, 1e-12);
}

TEST_F(Turn_Fixture, GraphicsTextPlacesAboutThePointOfItsBoxThatTheFlagsName)
{
    struct Case {
        int flags, x, y;
    };
    // Box 10..30 by 20..40.
    const Case cases[] = {{0xD2, 20, 40}, {0xC0, 10, 30}, {0xE4, 30, 20}, {0x21, 10, 20}};
    pxChH(12.0);
    for (const Case &c : cases) {
        pxGBTt(10, 20, 30, 40, "AB", 2, c.flags);
        EXPECT_EQ(Last().v, (std::vector<int>{c.x, c.y, c.flags})) << c.flags;
        EXPECT_EQ(Last().size, 12.0);
    }
}

TEST_F(Turn_Fixture, GraphicsTextLengthFollowsHeightWidthFactorAndSpacing)
{
    pxChH(13.0);
    const double base = pxQGTX("Hallo", -1, 0);
    ASSERT_GT(base, 20.0);
    pxChH(26.0);
    EXPECT_NEAR(pxQGTX("Hallo", -1, 0), 2 * base, 1e-9);
    // Width factor 0.7, and 0.1 of the height 26 after each of four characters.
    pxExpF(0.7);
    pxSpac(0.1);
    EXPECT_NEAR(pxQGTX("Hallo", -1, 0), 2 * base * 0.7 + 4 * 2.6, 1e-9);
    EXPECT_NEAR(pxQGTX("Hallo", 0, 0), 0.0, 1e-12);
    EXPECT_EQ(pxQGTX("Hallo", -1, 1), 26.0);
    // Settings that are no size are ignored.
    pxChH(-1);
    pxChH(NAN);
    pxExpF(0);
    pxSpac(-0.5);
    const Quorwin_Text_Setting_Rec s = Quorwin_Text_Setting();
    EXPECT_EQ(s.height, 26.0);
    EXPECT_EQ(s.expansion, 0.7);
    EXPECT_EQ(s.spacing, 0.1);
}

TEST_F(Turn_Fixture, PatternFillsAreRecordedWithTheirRowsUntilSolidAgain)
{
    int rows[16];
    for (int i = 0; i < 16; ++i) rows[i] = i % 2 ? 0 : 0x15555; // bit 16 is not part of a row
    pxSUFA(rows);
    pxRect(10, 10, 40, 40);
    const int x[3] = {50, 90, 70}, y[3] = {50, 50, 90};
    pxFill(3, x, y);
    pxTri(100, 100, 120, 100, 110, 120);
    pxSFA(0);
    pxRect(10, 10, 40, 40);
    pxSFA(1); // the last pattern again
    pxFill(3, x, y);
    const auto &log = Quorwin_Draw_Log();
    ASSERT_EQ(log.size(), 5u);
    const Quorwin_Draw_Kind kinds[5] = {QUORWIN_DRAW_RECT, QUORWIN_DRAW_FILL, QUORWIN_DRAW_FILL,
                                        QUORWIN_DRAW_RECT, QUORWIN_DRAW_FILL};
    const bool patterned[5] = {true, true, true, false, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(log[i].kind, kinds[i]) << i;
        ASSERT_EQ(log[i].fill_pattern.size(), patterned[i] ? 16u : 0u) << i;
        if (patterned[i]) {
            EXPECT_EQ(log[i].fill_pattern[0], 0x5555) << i;
            EXPECT_EQ(log[i].fill_pattern[1], 0) << i;
        }
    }
    EXPECT_EQ(log[0].v, (std::vector<int>{10, 10, 40, 40}));
    EXPECT_EQ(log[1].v, (std::vector<int>{50, 50, 90, 50, 70, 90}));
}

TEST_F(Turn_Fixture, PatternPaintsOnlyItsSetBitsFromTheScreenOrigin)
{
    int rows[16];
    for (int &r : rows) r = 0x1111; // every fourth column, from column 3
    pxSUFA(rows);
    pxRect(100, 100, 131, 115);
    pxSFA(0);
    for (int x = 100; x <= 131; ++x) {
        const int expected = x % 4 == 3 ? 0x000000 : 0xffffff;
        EXPECT_EQ(Quorwin_Pixel(x, 108), expected) << x;
    }
    EXPECT_EQ(Quorwin_Pixel(135, 108), 0xffffff); // outside the rectangle
    // Solid again.
    pxRect(200, 100, 210, 110);
    EXPECT_EQ(Quorwin_Pixel(204, 105), 0x000000);
}

TEST_F(Turn_Fixture, TurnedTextPixelsLieAlongTheTurnedDirection)
{
    const char *text = "ABCDEFGH";
    pxOrnt(0, 0);
    pxRTxt(300, 100, text, 8, 18);
    const Ink_Box level = Ink(200, 50, 400, 150);
    pxOrnt(M_PI / 2, 0);
    pxRTxt(300, 350, text, 8, 18);
    const Ink_Box turned = Ink(200, 200, 400, 500);
    ASSERT_GT(level.Width(), 40);
    EXPECT_GT(level.Width(), 3 * level.Height());
    ASSERT_GT(turned.Height(), 40);
    EXPECT_GT(turned.Height(), 3 * turned.Width());
    // Centred along about the point: the turned text runs over the anchor's
    // height, its base line through x = 300 (reading upwards, the glyphs lie
    // left of it).
    EXPECT_LT(turned.top, 350);
    EXPECT_GT(turned.bottom, 350);
    EXPECT_LE(turned.right, 301);
    EXPECT_NEAR(turned.Height(), level.Width(), 3);
}

TEST_F(Turn_Fixture, BoxTextAboutAPointIsNotClippedAway)
{
    // The row numbers of the joint view: a box of no size, centred both ways.
    pxBTxt(100, 300, 100, 300, "88", 2, 10);
    const Ink_Box point = Ink(80, 280, 120, 320);
    ASSERT_GT(point.Width(), 8);
    EXPECT_LT(point.left, 100);
    EXPECT_GT(point.right, 100);
    EXPECT_LT(point.top, 300);
    EXPECT_GT(point.bottom, 300);
    // A real box still clips what does not fit.
    pxBTxt(200, 290, 205, 310, "8888", 4, 1);
    const Ink_Box boxed = Ink(180, 280, 240, 320);
    EXPECT_GE(boxed.left, 200);
    EXPECT_LE(boxed.right, 205);
}
