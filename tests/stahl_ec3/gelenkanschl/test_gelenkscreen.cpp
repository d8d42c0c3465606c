// The hinged connection's screen view: the fit of the scale, the secondary
// beam's outline with its drilled notch, the fin plate with its weld and
// bolts at hand-computed pixels, the left side as the mirror image of the
// right, the support bolts of a web support drawn once even without rows,
// and what a failed fit and a missing side draw.
#include <gtest/gtest.h>

#include "hinge_test_util.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "stahl_ec3/gelenkanschl/gelenkscreen.h"
#include "ui/maskpal.h"

#include <vector>

namespace {

constexpr int kWeb = 0xd5d5ff, kElement = 0xc0c0d6, kWeld = 0x828282, kBolt = 0xdbe8db;

struct Hinge_Screen : ::testing::Test {
    hinge_test::Hinge_Holder h;
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Form_Init_Palette();
        hinge_test::Fill_Fin_Plate(&h.rec);
        h.rec.geom.support_height = 400; // derived by the input check: h of the main beam
    }
    void TearDown() override { Quorwin_Record_Draws(0); }
    void Draw(int x1, int y1, int x2, int y2)
    {
        Quorwin_Record_Draws(1);
        Hinge_Draw_View(x1, y1, x2, y2, &h.rec.geom);
        Quorwin_Record_Draws(0);
    }
    static std::vector<const Quorwin_Draw_Rec *> Fills(int colour, size_t corners = 0)
    {
        std::vector<const Quorwin_Draw_Rec *> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_FILL && d.colour == colour && (!corners || d.v.size() == 2 * corners))
                out.push_back(&d);
        return out;
    }
    static size_t Count(Quorwin_Draw_Kind kind, int colour)
    {
        size_t n = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == kind && d.colour == colour) ++n;
        return n;
    }
};

} // namespace

TEST_F(Hinge_Screen, FinPlateOnTheWebAtHandComputedPixels)
{
    // Extent right of the axis: max(t_w/2 + s + a_o = 4.3 + 10 + 90,
    // b_f/2 = 75, l + t_w/2 = 104.3) + h/2 = 104.3 + 150 = 254.3 mm, the
    // same reserved left (embedded flag clear). V = 400. Box 600 x 300:
    // scale = min(600/508.6, 300/400) = 0.75, drawn height trunc(300) = 300.
    Draw(0, 0, 600, 300);
    EXPECT_DOUBLE_EQ(hinge_view_state.scale, 0.75);
    EXPECT_EQ(hinge_view_state.height, 300);
    EXPECT_EQ(hinge_view_state.width, 600);
    // x_c = 300, w = R(0.75·4.3) = 3: the face x_f = 303, the beam's end
    // x_e = 303 + R(7.5) = 311. The web's outline has 28 corners (drilled
    // notch): from (600, 0) to (311 + R(67.5) = 379, 0).
    const auto web = Fills(kWeb, 28);
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0]->v[0], 600);
    EXPECT_EQ(web[0]->v[1], 0);
    EXPECT_EQ(web[0]->v[2], 379);
    EXPECT_EQ(web[0]->v[3], 0);
    // Fin plate from (303, y_e = R(45) = 45) to (303 + R(75), 45 + R(112.5)).
    const auto plate = Fills(kElement, 4);
    ASSERT_EQ(plate.size(), 1u);
    const std::vector<int> corners = {303, 45, 303, 158, 378, 158, 378, 45};
    EXPECT_EQ(plate[0]->v, corners);
    // The weld band at the face: A = R(0.75·√2·4) = 4 wide.
    const auto weld = Fills(kWeld, 4);
    ASSERT_EQ(weld.size(), 1u);
    EXPECT_EQ(weld[0]->v[0], 303);
    EXPECT_EQ(weld[0]->v[4], 307);
    // Two bolts (hexagons) in the column 303 + 75 − R(37.5) = 340 at
    // y = 45 + R(30) = 75 and 75 + R(52.5) = 128.
    const auto hexagons = Fills(kBolt, 6);
    ASSERT_EQ(hexagons.size(), 2u);
    // A hexagon's first corner lies straight below its centre.
    EXPECT_EQ(hexagons[0]->v[0], 340);
    EXPECT_GT(hexagons[0]->v[1], 75);
    EXPECT_GT(hexagons[1]->v[1], 128);
    EXPECT_LT(hexagons[1]->v[1], 128 + 20);
}

TEST_F(Hinge_Screen, TheLeftSideIsTheMirrorImageOfTheRight)
{
    Draw(0, 0, 600, 300);
    std::vector<std::vector<int>> right;
    for (const Quorwin_Draw_Rec *d : Fills(kWeb, 28)) right.push_back(d->v); // the secondary beam's web
    for (const Quorwin_Draw_Rec *d : Fills(kElement)) right.push_back(d->v);
    Hinge_Geom_Rec &g = h.rec.geom;
    g.side[HINGE_LEFT] = g.side[HINGE_RIGHT];
    g.side[HINGE_RIGHT].present = 0;
    Draw(0, 0, 600, 300);
    std::vector<std::vector<int>> left;
    for (const Quorwin_Draw_Rec *d : Fills(kWeb, 28)) left.push_back(d->v);
    for (const Quorwin_Draw_Rec *d : Fills(kElement)) left.push_back(d->v);
    ASSERT_EQ(left.size(), right.size());
    ASSERT_FALSE(left.empty());
    for (size_t i = 0; i < left.size(); i++) {
        ASSERT_EQ(left[i].size(), right[i].size());
        for (size_t j = 0; j < left[i].size(); j += 2) {
            EXPECT_EQ(left[i][j], 600 - right[i][j]) << i << " " << j; // x about x_c = 300
            EXPECT_EQ(left[i][j + 1], right[i][j + 1]);
        }
    }
}

TEST_F(Hinge_Screen, SupportBoltsThroughAWebAreDrawnOnceEvenWithoutRows)
{
    // End plates on both sides of a web support: one set of rows for both
    // sides, the first row always drawn (n_z = 0 here); each bolt's shank is
    // one rectangle in the bolt colour.
    Hinge_Geom_Rec &g = h.rec.geom;
    g.conn_type = HINGE_TYPE_END_PLATE;
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.end_plate.t = 12;
    s.end_plate.b = 150;
    s.end_plate.l = 200;
    s.ht_bolt = g.bolt;
    s.ht_rows = 0;
    g.side[HINGE_LEFT] = s;
    Draw(0, 0, 600, 300);
    EXPECT_EQ(Count(QUORWIN_DRAW_RECT, kBolt), 1u);
    g.side[HINGE_RIGHT].ht_rows = g.side[HINGE_LEFT].ht_rows = 3;
    g.side[HINGE_RIGHT].ht_pitch_z[0] = g.side[HINGE_RIGHT].ht_pitch_z[1] = 60;
    Draw(0, 0, 600, 300);
    EXPECT_EQ(Count(QUORWIN_DRAW_RECT, kBolt), 3u);
    // On a column flange each side has its own rows.
    g.support = HINGE_SUPPORT_FLANGE;
    Draw(0, 0, 600, 300);
    EXPECT_EQ(Count(QUORWIN_DRAW_RECT, kBolt), 6u);
    // A plate support takes no bolts.
    g.support = HINGE_SUPPORT_PLATE;
    Draw(0, 0, 600, 300);
    EXPECT_EQ(Count(QUORWIN_DRAW_RECT, kBolt), 0u);
}

TEST_F(Hinge_Screen, ABoxTooSmallLeavesTheScaleAtZeroAndAMissingSideShowsOnlyTheBackground)
{
    Draw(0, 0, 9, 300);
    EXPECT_EQ(hinge_view_state.scale, 0.0);
    EXPECT_EQ(hinge_view_state.height, 300);
    // Still drawn: the background first, the shapes collapsed.
    ASSERT_FALSE(Quorwin_Draw_Log().empty());
    EXPECT_EQ(Quorwin_Draw_Log()[0].kind, QUORWIN_DRAW_RECT);
    Draw(0, 0, 600, 300);
    Quorwin_Record_Draws(1);
    Hinge_Draw_Left_Side_View(0, 0, 600, 300, &h.rec.geom);
    Quorwin_Record_Draws(0);
    ASSERT_EQ(Quorwin_Draw_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Draw_Log()[0].kind, QUORWIN_DRAW_RECT);
    EXPECT_EQ(Quorwin_Draw_Log()[0].colour, GetKIVColor(-21));
    // The right side's view: its title and the fin plate against the web.
    Quorwin_Record_Draws(1);
    Hinge_Draw_Right_Side_View(0, 0, 600, 300, &h.rec.geom);
    Quorwin_Record_Draws(0);
    bool title = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.text == "Ansicht rechts") title = true;
    EXPECT_TRUE(title);
    EXPECT_EQ(Fills(kElement, 4).size(), 1u);
}
