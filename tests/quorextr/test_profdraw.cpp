// Outline points of profile line models and their screen drawing, checked on
// the recorded drawing calls of the windowing stand-in.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/quorlineal.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "prof_fixture.h"
#include "quorextr/drawing/profdraw.h"
#include "quorextr/profiles/profdim.h"
#include "quorextr/profiles/profmod.h"
#include "quorextr/thinwalled/dwqb.h"
#include "testutil.h"

namespace {

struct Prof_Draw : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Prof_Draw_Set_Colors(PROF_DEFAULT_COLOR, PROF_DEFAULT_COLOR, 0, PROF_DEFAULT_COLOR,
                             PROF_DEFAULT_COLOR);
        Quorwin_Record_Draws(1);
    }
    void TearDown() override
    {
        Quorwin_Record_Draws(0);
        Prof_Draw_Set_Colors(PROF_DEFAULT_COLOR, PROF_DEFAULT_COLOR, 1, PROF_DEFAULT_COLOR,
                             PROF_DEFAULT_COLOR);
        DWQB_Reset_Model();
    }
    static std::vector<Quorwin_Draw_Rec> Of(Quorwin_Draw_Kind kind)
    {
        std::vector<Quorwin_Draw_Rec> out;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == kind) out.push_back(d);
        return out;
    }
};

Prof_Db_Rec I_Record()
{
    // I section h = 30, b = 15, t_w = 1, t_f = 2, no radii, parallel flanges.
    Prof_Db_Rec r{};
    r.type = 'D';
    r.values[0] = 30, r.values[1] = 15, r.values[2] = 1, r.values[3] = 2;
    return r;
}

TEST_F(Prof_Draw, OutlinePointsOfAPlate)
{
    // A flat h = 20, t = 2 standing on its foot: the plate's outline runs from
    // the node at the foot along the right face (y = 2) to the top node, and
    // back along the left face (y = 0): the two node points and four corners.
    Prof_Model_Rec *m = Prof_Model_Flat(20, 2);
    Prof_Model_Build_Outline(m);
    const Prof_Model_Line_Rec &l = *m->lines[0];
    ASSERT_EQ(l.point_count, 6);
    const double expected[6][2] = {{1, 0}, {2, 0}, {2, 20}, {1, 20}, {0, 20}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(l.outline_y[i], expected[i][0], 1e-12) << i;
        EXPECT_NEAR(l.outline_z[i], expected[i][1], 1e-12) << i;
    }
    EXPECT_EQ(m->y_min, 0);
    EXPECT_EQ(m->y_max, 2);
    EXPECT_EQ(m->z_max, 20);
    // built again: the arrays are replaced, not added to
    Prof_Model_Build_Outline(m);
    EXPECT_EQ(m->lines[0]->point_count, 6);
    Prof_Model_Free(m);
}

TEST_F(Prof_Draw, ISectionHidesTheCutsAtTheWeb)
{
    // Five plates, five filled polygons. Each flange half has 6 points (tip
    // node, two corners at the tip, the corners at the web, the web node);
    // the two edges through the web node (mark 3) stay undrawn, the four
    // others (the tip's end face in two pieces, both faces) are drawn:
    // 4·4 = 16. The web's outline touches both its nodes (marks 3): only its
    // two faces are drawn. 18 lines in all.
    Prof_Db_Rec r = I_Record();
    Prof_Model_Rec *m = Prof_Model_From_Database(&r);
    Prof_Model_Draw(m, 100, 100, 400, 400);
    EXPECT_EQ(Of(QUORWIN_DRAW_FILL).size(), 5u);
    EXPECT_EQ(Of(QUORWIN_DRAW_LINE).size(), 18u);
    for (const Quorwin_Draw_Rec &d : Of(QUORWIN_DRAW_FILL)) EXPECT_EQ(d.colour, 0x819DBA);
    for (const Quorwin_Draw_Rec &d : Of(QUORWIN_DRAW_LINE)) EXPECT_EQ(d.colour, 0);
    // extent 15 × 30 into 300 × 300: s = min(300/15, 300/30) = 10; the right
    // flange tip (y = 15) at x0, the bottom (z = 0) at y0
    EXPECT_EQ(prof_draw_transform.scale, 10);
    EXPECT_EQ(prof_draw_transform.y_max, 15);
    EXPECT_EQ(Prof_Ruler_Y_To_Screen(15), 100);
    EXPECT_EQ(Prof_Ruler_Y_To_Screen(0), 250);
    EXPECT_EQ(Prof_Ruler_Z_To_Screen(30), 400);
    EXPECT_EQ(Prof_Ruler_Screen_To_Y(250), 0);
    EXPECT_EQ(Prof_Ruler_Screen_To_Z(400), 30);
    Prof_Model_Free(m);
}

TEST_F(Prof_Draw, ScaleAndRulers)
{
    // Outline 40 wide and 20 high into 400 × 400: the width limits, s = 10.
    Prof_Draw_Set_Colors(0x112233, 0x445566, 1, PROF_DEFAULT_COLOR, 0x778899);
    Prof_Model_Rec *m = Prof_Model_Box(20, 40, 2, 2);
    Prof_Model_Draw(m, 50, 60, 450, 460);
    EXPECT_EQ(prof_draw_transform.scale, 10);
    const Quorwin_Lineal_State &l = Quorwin_Lineal();
    EXPECT_EQ(l.type, 15);
    EXPECT_EQ(l.strip_colour, 0xEDE4CB);
    EXPECT_EQ(l.tick_colour, 0x778899);
    EXPECT_EQ(l.mode, 4);
    // (17, x0 − 20, y0 − 20, x0 + W·s + 20, y0 + H·s + 20)
    EXPECT_EQ(l.code, 17);
    EXPECT_EQ(l.left, 30);
    EXPECT_EQ(l.top, 40);
    EXPECT_EQ(l.right, 470);
    EXPECT_EQ(l.bottom, 280);
    EXPECT_EQ(l.x_to_screen, &Prof_Ruler_Y_To_Screen);
    EXPECT_EQ(l.screen_to_y, &Prof_Ruler_Screen_To_Z);
    for (const Quorwin_Draw_Rec &d : Of(QUORWIN_DRAW_FILL)) EXPECT_EQ(d.colour, 0x112233);
    EXPECT_EQ(Of(QUORWIN_DRAW_FILL).size(), 4u);
    EXPECT_GE(Of(QUORWIN_DRAW_RECT).size(), 2u); // the two ruler strips
    Prof_Model_Free(m);

    // Without extent nothing is drawn.
    Quorwin_Record_Draws(1);
    Prof_Model_Rec *empty = Prof_Model_Create(0, 0);
    Prof_Model_Draw(empty, 0, 0, 100, 100);
    Prof_Model_Draw_If_Any(nullptr, 0, 0, 100, 100);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
    Prof_Model_Free(empty);
}

TEST_F(Prof_Draw, Bars)
{
    // Solid bar d = 20: the 60-gon r·(cos 6i°, sin 6i°), r = 10, into 200 × 200:
    // s = 10; point 0 (10, 0) at X = (10 − 10)·10 = 0, Y = (0 + 10)·10 = 100;
    // point 15 (0, 10) at (100, 200). All 60 edges are drawn.
    Prof_Db_Rec o{};
    o.type = 'O';
    o.values[0] = 20;
    Prof_Draw_Bar_Record(&o, 0, 0, 200, 200);
    const auto fills = Of(QUORWIN_DRAW_FILL);
    ASSERT_EQ(fills.size(), 1u);
    ASSERT_EQ(fills[0].v.size(), 120u);
    EXPECT_EQ(fills[0].v[0], 0);
    EXPECT_EQ(fills[0].v[1], 100);
    EXPECT_EQ(fills[0].v[30], 100);
    EXPECT_EQ(fills[0].v[31], 200);
    EXPECT_EQ(Of(QUORWIN_DRAW_LINE).size(), 60u);

    // Flat 10 × 100 into 100 × 100: s = 1; corners (0, 0), (0, 10), (100, 10),
    // (100, 0) at X = 100 − u, Y = v.
    Quorwin_Record_Draws(1);
    Prof_Db_Rec f{};
    f.type = 'F';
    f.values[0] = 10, f.values[1] = 100;
    Prof_Draw_Bar_Record(&f, 0, 0, 100, 100);
    const auto flat = Of(QUORWIN_DRAW_FILL);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].v, (std::vector<int>{100, 0, 100, 10, 0, 10, 0, 0}));
    EXPECT_EQ(Of(QUORWIN_DRAW_LINE).size(), 4u);

    // Other types draw nothing.
    Quorwin_Record_Draws(1);
    f.type = 'D';
    Prof_Draw_Bar_Record(&f, 0, 0, 100, 100);
    Prof_Draw_Bar_Record(nullptr, 0, 0, 100, 100);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
}

TEST_F(Prof_Draw, ByName)
{
    // A database profile by name: the IPE300's five plates; an unknown name draws nothing.
    Prof_Test_Reset_Library();
    testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data");
    Prof_Draw_By_Name("IPE300", 0, 0, 300, 300);
    EXPECT_EQ(Of(QUORWIN_DRAW_FILL).size(), 5u);
    EXPECT_EQ(prof_draw_transform.scale, 10); // 15 × 30 cm into 300 × 300
    Quorwin_Record_Draws(1);
    Prof_Draw_By_Name("IPE301", 0, 0, 300, 300);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
    Prof_Test_Reset_Library();
}

TEST_F(Prof_Draw, DefaultColours)
{
    Prof_Draw_Set_Colors(1, 2, 0, 3, 4);
    EXPECT_EQ(prof_draw_fill_color, 1);
    EXPECT_EQ(prof_ruler_color_2, 4);
    Prof_Draw_Set_Colors(PROF_DEFAULT_COLOR, PROF_DEFAULT_COLOR, 7, PROF_DEFAULT_COLOR, PROF_DEFAULT_COLOR);
    EXPECT_EQ(prof_draw_fill_color, Nearest_RGB_Color(129, 157, 186));
    EXPECT_EQ(prof_draw_line_color, Nearest_RGB_Color(0, 0, 0));
    EXPECT_EQ(prof_ruler_on, 7);
    EXPECT_EQ(prof_ruler_color_1, Nearest_RGB_Color(237, 228, 203));
    EXPECT_EQ(prof_ruler_color_2, Nearest_RGB_Color(168, 137, 57));
}

} // namespace
