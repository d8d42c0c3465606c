// Windowing stand-in: exclusive-or drawing, the pointer, sheet buttons and
// pictures in a box.
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "testutil.h"

#include <cairo.h>
#include <filesystem>
#include <string>

namespace {

struct Xor_Fixture : ::testing::Test {
    void SetUp() override
    {
        Quorwin_Script_Clear();
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxSBop(0);
        pxSULn(0);
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    void TearDown() override
    {
        pxSBop(0);
        Quorwin_Record_Draws(0);
        Quorwin_Script_Clear();
    }
};

} // namespace

TEST_F(Xor_Fixture, ShapesTurnTheColourBitsOverAndTwiceRestoreThePixels)
{
    pxFgc(0x336699);
    pxRect(100, 100, 199, 199);
    pxSBop(3);
    pxFgc(0x00ff00);
    struct Shape {
        const char *name;
        void (*draw)(void);
        int x, y; // a pixel the shape covers, on the blue block
    } shapes[] = {
        {"line", [] { pxLine(110, 120, 190, 120); }, 150, 120},
        {"line end", [] { pxLine(110, 120, 190, 120); }, 190, 120},
        {"rectangle", [] { pxRect(120, 130, 140, 150); }, 130, 140},
        {"dashed line",
         [] {
             pxSULn(0xff00ff00u);
             pxLine(110, 160, 190, 160);
             pxSULn(0);
         },
         110, 160},
        {"thick line", [] { pxTkLn(110, 180, 190, 180, 3); }, 150, 181},
        {"polygon", [] { pxTri(150, 102, 170, 102, 160, 112); }, 160, 105},
    };
    for (const Shape &s : shapes) {
        SCOPED_TRACE(s.name);
        s.draw();
        // 0x336699 ^ 0x00ff00 = 0x339999
        EXPECT_EQ(Quorwin_Pixel(s.x, s.y), 0x339999);
        s.draw();
        EXPECT_EQ(Quorwin_Pixel(s.x, s.y), 0x336699);
    }
    // A slanted line drawn twice leaves every pixel of its box as it was;
    // over white it turns 0xffffff ^ 0x00ff00 = 0xff00ff.
    pxLine(10, 10, 60, 37);
    int changed = 0;
    for (int y = 8; y <= 39; ++y)
        for (int x = 8; x <= 62; ++x) changed += Quorwin_Pixel(x, y) == 0xff00ff;
    EXPECT_GE(changed, 50);
    pxLine(10, 10, 60, 37);
    for (int y = 8; y <= 39; ++y)
        for (int x = 8; x <= 62; ++x) ASSERT_EQ(Quorwin_Pixel(x, y), 0xffffff) << x << "," << y;
    // Outside the view nothing is turned over.
    pxView(0, 0, 49, 49);
    pxLine(40, 45, 80, 45);
    EXPECT_EQ(Quorwin_Pixel(45, 45), 0xff00ff);
    EXPECT_EQ(Quorwin_Pixel(55, 45), 0xffffff);
    // Every other mode paints.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(1);
    pxLine(110, 190, 190, 190);
    pxLine(110, 190, 190, 190);
    EXPECT_EQ(Quorwin_Pixel(150, 190), 0x00ff00);
}

TEST_F(Xor_Fixture, PaletteNumbersTurnOverThePaletteColourInExclusiveOr)
{
    // The numbers below 256 that the zoom (100) and the rubber band (2) pass
    // are indices of the desktop's 256-colour palette: 2 the base green
    // 0x00aa00; 100 the 21st hue (cyan) of the light pale ramp (32 + 2 * 24 +
    // 20), six-bit (45, 63, 63) = (182, 255, 255) = 0xb6ffff. Colours from
    // 256 on turn their own bits over; painting takes the number as it is.
    struct Case {
        int mode, colour, under, expected;
    } cases[] = {
        {3, 2, 0xffffff, 0xff55ff},   // 0xffffff ^ 0x00aa00
        {3, 100, 0xffffff, 0x490000}, // 0xffffff ^ 0xb6ffff
        {3, 100, 0x336699, 0x859966}, // 0x336699 ^ 0xb6ffff
        {3, 2, 0xdbd5cb, 0xdb7fcb},   // the desktop's background ^ 0x00aa00
        // 40: the 9th hue (red) of the bright ramp, (63, 0, 0) = 0xff0000.
        {3, 40, 0xffffff, 0x00ffff},
        // 150 = 32 + 4 * 24 + 22: middle intensity, middle saturation, hue 22
        // between cyan and blue: six-bit (14, 21, 28), times 255/63 towards
        // zero (56, 85, 113) = 0x385571.
        {3, 150, 0xffffff, 0xc7aa8e},
        {3, 250, 0xffffff, 0xffffff},      // the last eight are black
        {3, 0x00ff00, 0xffffff, 0xff00ff}, // an RGB colour: its own bits
        {0, 100, 0xffffff, 0x000064},      // painted: the number is the colour
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colour);
        pxSBop(0);
        pxFgc(c.under);
        pxRect(100, 100, 199, 199);
        pxSBop(c.mode);
        pxFgc(c.colour);
        pxLine(110, 150, 190, 150);
        EXPECT_EQ(Quorwin_Pixel(150, 150), c.expected);
        EXPECT_EQ(pxQFgc(), c.colour);
        if (c.mode != 3) continue;
        pxLine(110, 150, 190, 150);
        EXPECT_EQ(Quorwin_Pixel(150, 150), c.under); // drawn twice: as it was
    }
}

TEST_F(Xor_Fixture, TheRecordKeepsTheDrawingMode)
{
    Quorwin_Record_Draws(1);
    pxFgc(100);
    pxLine(0, 0, 10, 0);
    pxSBop(3);
    pxLine(0, 0, 10, 0);
    pxRect(0, 0, 5, 5);
    pxSBop(0);
    pxLine(0, 0, 10, 0);
    const std::vector<Quorwin_Draw_Rec> &log = Quorwin_Draw_Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].mode, 0);
    EXPECT_EQ(log[1].mode, 3);
    EXPECT_EQ(log[2].mode, 3);
    EXPECT_EQ(log[2].kind, QUORWIN_DRAW_RECT);
    EXPECT_EQ(log[3].mode, 0);
    EXPECT_EQ(log[1].colour, 100);
}

TEST_F(Xor_Fixture, PointerHidesShowsAndMoves)
{
    EXPECT_EQ(Quorwin_Pointer_Visible(), 1);
    msVisi(-1);
    EXPECT_EQ(Quorwin_Pointer_Visible(), 0);
    msVisi(0);
    EXPECT_EQ(Quorwin_Pointer_Visible(), 1);
    Quorwin_Warp_Pointer(321, 123);
    EXPECT_EQ(M_XPOS, 321);
    EXPECT_EQ(M_YPOS, 123);
}

TEST_F(Xor_Fixture, ButtonsReportTheirEventAndGoWithTheirSheet)
{
    Define_Prop_Sheet();
    const int ok = Add_Single_Button_to_PS(100, 100, 1, 7, 0, "OK", 0);
    ASSERT_GT(ok, 0);
    const Quorwin_Button_Rec *b = Quorwin_Button(ok);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->box[0], 100);
    EXPECT_EQ(b->box[1], 100);
    EXPECT_EQ(b->box[3], 123);
    EXPECT_GE(b->box[2], 135);
    EXPECT_EQ(Quorwin_Pixel(102, 103), BUTTON_CI);

    // Pressed on the button and let go beside it: no event; then a click.
    Quorwin_Script_Move(110, 110);
    Quorwin_Script_Press(1);
    Quorwin_Script_Move(300, 300);
    Quorwin_Script_Release(1);
    Quorwin_Script_Click(110, 110);
    Quorwin_Script_Move(500, 500);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(Quorwin_Script_Pending(), 1u);

    Change_Action_State_PS(ok, 1);
    Reset_Button_Frame(ok);
    Set_Comment_to_Button_PS(ok, "Übernehmen");
    Move_Mouse_Cursor_to_Button_of_PS(ok, 10, 5);
    EXPECT_EQ(b->action_state, 1);
    EXPECT_EQ(b->frame_resets, 1);
    EXPECT_EQ(b->comment, "Übernehmen");
    EXPECT_EQ(M_XPOS, 110);
    EXPECT_EQ(M_YPOS, 105);
    // Drawn pressed: the dark edge on top.
    EXPECT_EQ(Quorwin_Pixel(115, 100), Nearest_RGB_Color(128, 128, 128));

    // A sheet over it has buttons of its own; undefined, the one below answers again.
    Define_Prop_Sheet();
    Quorwin_Script_Click(110, 110);
    EXPECT_EQ(Edit_Prop_Sheet(), PS_EVENT_CLOSE);
    Undefine_Prop_Sheet();
    Quorwin_Script_Click(110, 110);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
    EXPECT_EQ(Quorwin_Button(ok), nullptr);
    Change_Action_State_PS(ok, 1); // a button that is gone: nothing happens
}

TEST_F(Xor_Fixture, SnappedButtonKeepsTheScreenAsItsFace)
{
    Define_Prop_Sheet();
    const int button = Add_Single_Button_to_PS(200, 200, 1, 3, 0, " ", 0);
    pxFgc(0xff0000);
    pxRect(205, 205, 220, 215); // a picture drawn over the button
    Snap_Colored_Layout_of_Single_Button(button);
    Change_Action_State_PS(button, 0);
    EXPECT_EQ(Quorwin_Button(button)->snapped, 1);
    EXPECT_EQ(Quorwin_Pixel(210, 210), 0xff0000);
    Undefine_Prop_Sheet();
}

TEST_F(Xor_Fixture, PictureBoxShowsBmpAndPngAndNamesAMissingOne)
{
    const std::string dir = testutil::Make_Temp_Dir("/tmp/quorwin_dib");
    ASSERT_FALSE(dir.empty());
    testutil::Write_Bmp(dir + "/rot.bmp", 255, 0, 0);
    cairo_surface_t *png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 4, 4);
    cairo_t *cr = cairo_create(png);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(png, (dir + "/blau.png").c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(png);

    EXPECT_EQ(pxDrawDIB((dir + "/rot.bmp").c_str(), 10, 10, 49, 29, 0, 0), 1);
    EXPECT_EQ(Quorwin_Pixel(10, 10), 0xff0000);
    EXPECT_EQ(Quorwin_Pixel(49, 29), 0xff0000);
    EXPECT_EQ(pxDrawDIB((dir + "/blau.png").c_str(), 60, 10, 99, 29, 0, 0), 1);
    EXPECT_EQ(Quorwin_Pixel(80, 20), 0x0000ff);

    Quorwin_Record_Draws(1);
    pxFgc(0x00ff00);
    EXPECT_EQ(pxDrawDIB((dir + "\\fehlt.bmp").c_str(), 110, 10, 209, 59, 0, 0), 0);
    EXPECT_EQ(Quorwin_Pixel(112, 10), BLACK_CI); // the frame
    EXPECT_EQ(Quorwin_Pixel(115, 15), WHITE_CI);
    bool named = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_BOX_TEXT && d.text == "fehlt.bmp") named = true;
    EXPECT_TRUE(named);
    EXPECT_EQ(pxQFgc(), 0x00ff00);
    std::filesystem::remove_all(dir);
}
