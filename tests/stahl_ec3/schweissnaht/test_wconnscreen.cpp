// The welded connection's screen view: the fit, the flat bar of the
// axial-force program with its two face welds and four numbers at
// hand-computed pixels, the all-round weld without numbers, and the welds
// left out (no number; throat or length of 0.1 mm or less).
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "stahl_ec3/schweissnaht/wconnscreen.h"
#include "ui/maskpal.h"
#include "wconn_test_util.h"

#include <string>
#include <vector>

namespace {

constexpr int kBlue = 0x0402fc;

struct Wconn_Screen : ::testing::Test {
    wconn_test::Wconn_Holder h;
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Form_Init_Palette();
        wconn_test::Fill_Flat_Tee(&h.rec, 120, 15, 25, 5, 120, 0);
    }
    void TearDown() override { Quorwin_Record_Draws(0); }
    // As page 1 draws it into the box (0,0)-(400,200).
    void Draw()
    {
        Quorwin_Record_Draws(1);
        Wconn_Fit_View_Scale(15, 370, 170, &h.rec.weld);
        Wconn_Draw_View(15, 15, 385, 185, &h.rec.weld);
        Quorwin_Record_Draws(0);
    }
    static std::vector<const Quorwin_Draw_Rec *> Weld_Lines()
    {
        std::vector<const Quorwin_Draw_Rec *> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_THICK_LINE && d.width == 2 && d.colour == kBlue) out.push_back(&d);
        return out;
    }
    static std::vector<const Quorwin_Draw_Rec *> Numbers()
    {
        std::vector<const Quorwin_Draw_Rec *> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_TEXT && d.colour == kBlue) out.push_back(&d);
        return out;
    }
};

} // namespace

TEST_F(Wconn_Screen, FlatBarWithItsTwoFaceWeldsAndFourNumbers)
{
    // 15 x 120 in 370 x 170: scale = min(370/15, 170/120) = 1.4167, drawn
    // 21 x 170. x_c = 200, the bar's left face X = 200 − R(10.6) = 189, its
    // top Y = 15; half height R(85) = 85, half weld length λ = R(85) = 85,
    // L = R(170) = 170.
    Draw();
    EXPECT_NEAR(wconn_view_state.scale, 170.0 / 120.0, 1e-12);
    EXPECT_EQ(wconn_view_state.width, 21);
    EXPECT_EQ(wconn_view_state.height, 170);
    const auto lines = Weld_Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Slot 1 on the left face from 100 − 85 to 15 + 170; slot 2 on the right
    // face 189 + R(21.25) + 1 = 211.
    const std::vector<int> left = {189, 15, 189, 185}, right = {211, 15, 211, 185};
    EXPECT_EQ(lines[0]->v, left);
    EXPECT_EQ(lines[1]->v, right);
    // Numbers: "1" above (mid 200 − 3, 15 − 2), "4" below (197, 15 + 170 + 10),
    // "2" left (189 − 8, 100 + 4), "3" right (211 + 2, 104); in table order.
    const auto numbers = Numbers();
    ASSERT_EQ(numbers.size(), 4u);
    const struct {
        const char *text;
        int x, y;
    } want[4] = {{"1", 197, 13}, {"4", 197, 195}, {"2", 181, 104}, {"3", 213, 104}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(numbers[i]->text, want[i].text);
        EXPECT_EQ(numbers[i]->v[0], want[i].x) << want[i].text;
        EXPECT_EQ(numbers[i]->v[1], want[i].y) << want[i].text;
    }
    // The bar: a filled rectangle of four corners from (189, 15).
    size_t bars = 0;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_FILL && d.colour == 0xd5d5ff) {
            ++bars;
            const std::vector<int> corners = {189, 15, 189, 185, 210, 185, 210, 15};
            EXPECT_EQ(d.v, corners);
        }
    EXPECT_EQ(bars, 1u);
}

TEST_F(Wconn_Screen, WeldsWithoutNumberOrSizeAreLeftOut)
{
    Wconn_Weld_Rec &w = h.rec.weld;
    w.weld_number[2] = 0; // no weld: neither line nor number
    w.weld_a[1] = 0.1;    // too thin: its number only
    w.weld_number[8] = 9; // slots from 8 on are never drawn
    w.weld_a[8] = w.weld_l[8] = 50;
    Draw();
    EXPECT_TRUE(Weld_Lines().empty());
    std::vector<std::string> texts;
    for (const Quorwin_Draw_Rec *d : Numbers()) texts.push_back(d->text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "4", "2"}));
}

TEST_F(Wconn_Screen, AnAllRoundWeldIsAHeavyContourWithoutNumbers)
{
    h.rec.weld.all_round = 1;
    Draw();
    EXPECT_TRUE(Numbers().empty());
    // The bar's four edges again, 2 wide in the weld colour.
    EXPECT_EQ(Weld_Lines().size(), 4u);
}

TEST_F(Wconn_Screen, ASectionWithoutExtentsHasNoScale)
{
    h.rec.weld.section.h = 0.5;
    Wconn_Fit_View_Scale(15, 370, 170, &h.rec.weld);
    EXPECT_EQ(wconn_view_state.scale, 0.0);
    EXPECT_EQ(wconn_view_state.width, 370);
}
