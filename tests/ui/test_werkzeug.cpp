// Screen feedback: progress bars, the saved box, the pick test, the zoom and
// rubber-band rectangles, the picture box and the button state.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "ui/maskpal.h"
#include "ui/werkzeug.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Feedback : Form_Fixture {
    void TearDown() override
    {
        for (int s = 0; s < FORM_PROGRESS_SLOTS; ++s) Form_Close_Progress_Bar(s);
        Quorwin_Record_Draws(0);
        Form_Set_Zoom_Steps(-1, 0);
        Form_Fixture::TearDown();
    }
};

// A screen that is not all white: a coloured block under the drawing.
void Paint_Background(void)
{
    pxFgc(0x336699);
    pxRect(150, 120, 260, 230);
}

// The lines of the record.
std::vector<Quorwin_Draw_Rec> Lines(void)
{
    std::vector<Quorwin_Draw_Rec> lines;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_LINE) lines.push_back(d);
    return lines;
}

// The four edges of the rectangle with the corners (x1, y1) and (x2, y2).
std::vector<std::vector<int>> Edges(int x1, int y1, int x2, int y2)
{
    return {{x1, y1, x2, y1}, {x2, y1, x2, y2}, {x2, y2, x1, y2}, {x1, y2, x1, y1}};
}

} // namespace

TEST_F(Feedback, SixBarsAtMostAndTheFillIsClamped)
{
    int slots[FORM_PROGRESS_SLOTS];
    for (int k = 0; k < FORM_PROGRESS_SLOTS; ++k) {
        slots[k] = Form_Open_Progress_Bar(100, 100 + 20 * k, 100, 0);
        EXPECT_EQ(slots[k], k);
    }
    EXPECT_EQ(Form_Open_Progress_Bar(100, 300, 100, 0), -1);

    const int empty = Quorwin_Pixel(150, 103);
    Form_Set_Progress(0, 0.505); // 50.5 px truncated to 50
    EXPECT_EQ(form_progress_slots[0].filled, 50);
    EXPECT_NE(Quorwin_Pixel(120, 103), empty);
    EXPECT_EQ(Quorwin_Pixel(170, 103), empty);
    Form_Set_Progress(0, 1.5);
    EXPECT_EQ(form_progress_slots[0].filled, 100);
    EXPECT_NE(Quorwin_Pixel(170, 103), empty);
    Form_Set_Progress(0, -0.2);
    EXPECT_EQ(form_progress_slots[0].filled, 0);
    EXPECT_EQ(Quorwin_Pixel(120, 103), empty);
    Form_Set_Progress(0, NAN);
    EXPECT_EQ(form_progress_slots[0].filled, 0);
    Form_Set_Progress(9, 0.5); // no such slot: nothing happens

    Form_Close_Progress_Bar(2);
    EXPECT_EQ(Form_Open_Progress_Bar(100, 300, 100, 0), 2); // the first free slot
}

TEST_F(Feedback, FramedBarRestoresTheLastSavedBox)
{
    const int white = Quorwin_Pixel(95, 95);
    const int slot = Form_Open_Progress_Bar(100, 100, 100, 1);
    ASSERT_GE(slot, 0);
    EXPECT_NE(Quorwin_Pixel(95, 95), white); // the frame's background
    Form_Close_Progress_Bar(slot);
    EXPECT_EQ(Quorwin_Pixel(95, 95), white);
    EXPECT_EQ(Quorwin_Pixel(150, 103), white);
}

TEST(HitLine, WithinTheToleranceOfTheSegment)
{
    Form_Set_Hit_Tolerance(3);
    EXPECT_EQ(Form_Get_Hit_Tolerance(), 3);
    struct Case {
        int x1, y1, x2, y2, px, py, hit;
    } cases[] = {
        {0, 0, 10, 0, 5, 3, 1},    // 3 px beside
        {0, 0, 10, 0, 5, 4, 0},    // 4 px beside
        {0, 0, 10, 0, 13, 0, 1},   // 3 px beyond the end, on the line
        {0, 0, 10, 0, 14, 0, 0},   // 4 px beyond
        {0, 0, 30, 40, 15, 17, 1}, // |30*17 - 40*15| / 50 = 1.8
        {0, 0, 30, 40, 20, 10, 0}, // |30*10 - 40*20| / 50 = 10
        {5, 5, 5, 5, 5, 5, 0},     // no length
    };
    for (const Case &c : cases)
        EXPECT_EQ(Form_Hit_Line(c.x1, c.y1, c.x2, c.y2, c.px, c.py), c.hit) << c.px << "," << c.py;
}

TEST_F(Feedback, ZoomDrawsElevenRectanglesTowardsTheTargetAndLeavesTheScreen)
{
    Paint_Background();
    const std::vector<int> before = Pixels(90, 40, 430, 390);
    pxFgc(0x123456);
    Form_Set_Zoom_Steps(10, 0);
    Quorwin_Record_Draws(1);
    Form_Zoom_Rectangle(100, 100, 200, 150, 300, 50, 420, 380);
    Quorwin_Record_Draws(0);
    const std::vector<Quorwin_Draw_Rec> lines = Lines();
    // 11 rectangles (t = 0 .. 10 of 11), each drawn and drawn again: 88 edges.
    ASSERT_EQ(lines.size(), 88u);
    for (const Quorwin_Draw_Rec &l : lines) {
        EXPECT_EQ(l.mode, 3);
        EXPECT_EQ(l.colour, 100);
    }
    for (size_t r = 0; r < 11; ++r)
        for (size_t e = 0; e < 4; ++e) EXPECT_EQ(lines[8 * r + e].v, lines[8 * r + 4 + e].v) << r;
    // Corners start + t/11 (end - start), truncated:
    // t = 1:  100 + 200/11 = 118.2, 100 - 50/11 = 95.5, 200 + 220/11 = 220, 150 + 230/11 = 170.9
    // t = 10: 100 + 2000/11 = 281.8, 100 - 500/11 = 54.5, 200 + 2200/11 = 400, 150 + 2300/11 = 359.1
    struct Case {
        size_t t;
        int x1, y1, x2, y2;
    } cases[] = {{0, 100, 100, 200, 150}, {1, 118, 95, 220, 170}, {10, 281, 54, 400, 359}};
    for (const Case &c : cases) {
        const std::vector<std::vector<int>> edges = Edges(c.x1, c.y1, c.x2, c.y2);
        for (size_t e = 0; e < 4; ++e) EXPECT_EQ(lines[8 * c.t + e].v, edges[e]) << "t = " << c.t;
    }
    // The target itself is never drawn.
    for (const Quorwin_Draw_Rec &l : lines) EXPECT_NE(l.v, Edges(300, 50, 420, 380)[0]);
    EXPECT_EQ(Pixels(90, 40, 430, 390), before);
    EXPECT_EQ(pxQFgc(), 0x123456);
    Quorwin_Record_Draws(1);
    pxLine(0, 0, 5, 0);
    EXPECT_EQ(Quorwin_Draw_Log().at(0).mode, 0);
}

TEST_F(Feedback, NegativeZoomStepsSetTheDefaults)
{
    Form_Set_Zoom_Steps(3, 40);
    EXPECT_EQ(form_zoom_settings.steps, 3);
    EXPECT_EQ(form_zoom_settings.delay, 40);
    Form_Set_Zoom_Steps(-1, 99);
    EXPECT_EQ(form_zoom_settings.steps, 10);
    EXPECT_EQ(form_zoom_settings.delay, 15);
    Form_Set_Zoom_Steps(0, 0); // one rectangle, the start
    Quorwin_Record_Draws(1);
    Form_Zoom_Rectangle(10, 10, 20, 20, 100, 100, 200, 200);
    EXPECT_EQ(Lines().size(), 8u);
}

TEST_F(Feedback, RubberBoxFollowsTheDragAndGivesTheLastPosition)
{
    struct Case {
        int ax, ay;         // anchor, where the button went down
        int mx, my, ex, ey; // a move, then the end of the drag
    } cases[] = {
        {180, 150, 220, 190, 240, 210}, // down and right
        {240, 210, 200, 170, 160, 130}, // up and left
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ax);
        Quorwin_Script_Clear();
        Paint_Background();
        const std::vector<int> before = Pixels(150, 120, 260, 230);
        // The press at the anchor has been read by the caller.
        Quorwin_Script_Move(c.ax, c.ay);
        Quorwin_Script_Press(1);
        Get_Mouse_Event();
        Get_Mouse_Event();
        ASSERT_EQ(M_LEFT, 1);
        Quorwin_Script_Move(c.mx, c.my);
        Quorwin_Script_Move(c.ex, c.ey);
        Quorwin_Script_Move(c.ex, c.ey); // no move: nothing drawn
        Quorwin_Script_Release(1);
        Quorwin_Record_Draws(1);
        int x = -1, y = -1;
        Form_Drag_Rubber_Box(c.ax, c.ay, &x, &y);
        Quorwin_Record_Draws(0);
        EXPECT_EQ(x, c.ex);
        EXPECT_EQ(y, c.ey);
        // Drawn at the first move, redrawn at the second (erase, draw) and
        // erased on release: 4 rectangles, every one in exclusive or.
        const std::vector<Quorwin_Draw_Rec> lines = Lines();
        ASSERT_EQ(lines.size(), 16u);
        const std::vector<std::vector<int>> first = Edges(c.ax, c.ay, c.mx, c.my),
                                            last = Edges(c.ax, c.ay, c.ex, c.ey);
        for (size_t e = 0; e < 4; ++e) {
            EXPECT_EQ(lines[e].v, first[e]);
            EXPECT_EQ(lines[4 + e].v, first[e]);
            EXPECT_EQ(lines[8 + e].v, last[e]);
            EXPECT_EQ(lines[12 + e].v, last[e]);
        }
        for (const Quorwin_Draw_Rec &l : lines) {
            EXPECT_EQ(l.mode, 3);
            EXPECT_EQ(l.colour, 2);
        }
        EXPECT_EQ(Pixels(150, 120, 260, 230), before);
        EXPECT_EQ(Quorwin_Pointer_Visible(), 1);
        EXPECT_EQ(Quorwin_Script_Pending(), 0u);
    }
}

TEST_F(Feedback, PictureBoxWaitsForItsButtonAndLeavesTheScreen)
{
    Form_Init_Palette();
    const int w = 200, h = 100;
    const int top = NPIXEL_Y / 2 - (h + 66) / 2;
    const int button_x = NPIXEL_X / 2 - 18, button_y = top + h + 37;
    const std::vector<int> before = Pixels(NPIXEL_X / 2 - 110, top, NPIXEL_X / 2 + 110, top + h + 65);

    // Without input the pointer stands on the button when the box ends.
    Quorwin_Record_Draws(1);
    Dlg_Show_Picture("Skizze", "C:\\Bilder\\fehlt.bmp", w, h);
    Quorwin_Record_Draws(0);
    EXPECT_EQ(M_XPOS, button_x + 10);
    EXPECT_EQ(M_YPOS, button_y + 5);
    bool title = false, name = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        title = title || d.text == "Skizze";
        name = name || d.text == "fehlt.bmp";
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(name); // no such picture: its framed box with the name
    EXPECT_EQ(Pixels(NPIXEL_X / 2 - 110, top, NPIXEL_X / 2 + 110, top + h + 65), before);

    // A click on the button ends it; what comes after stays unread.
    Quorwin_Script_Click(button_x + 5, button_y + 5);
    Quorwin_Script_Move(5, 5);
    Dlg_Show_Picture("Skizze", "fehlt.bmp", w, h);
    EXPECT_EQ(Quorwin_Script_Pending(), 1u);
}

TEST_F(Feedback, PictureBoxIgnoresTheReleaseOfTheClickThatOpenedIt)
{
    Form_Init_Palette();
    const int w = 200, h = 100;
    const int top = NPIXEL_Y / 2 - (h + 66) / 2;
    const int button_x = NPIXEL_X / 2 - 18, button_y = top + h + 37;
    // The opening click went down elsewhere and is still held when the box
    // opens; the box moves the pointer onto its button, where the release
    // arrives. Only the next click on the button ends the box.
    Quorwin_Script_Move(40, 40);
    Quorwin_Script_Press(1);
    Get_Mouse_Event();
    Get_Mouse_Event();
    ASSERT_EQ(M_LEFT, 1);
    Quorwin_Script_Move(button_x + 10, button_y + 5);
    Quorwin_Script_Release(1);
    Quorwin_Script_Move(button_x + 12, button_y + 6);
    Quorwin_Script_Click(button_x + 5, button_y + 5);
    Quorwin_Script_Move(5, 5); // after the box: stays unread
    Dlg_Show_Picture("Skizze", "fehlt.bmp", w, h);
    EXPECT_EQ(Quorwin_Script_Pending(), 1u);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(Feedback, ButtonOfACoveredSheetIsDrawnOnlyWhenItsSheetIsShown)
{
    const int grey = Nearest_RGB_Color(128, 128, 128);
    struct Case {
        int snap;
        int face; // the colour inside the button once its sheet is shown
    } cases[] = {
        {0, BUTTON_CI}, // its grey face drawn anew
        {1, 0xffffff},  // snapped: the screen under it (the restored background) is its face
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.snap);
        Define_Prop_Sheet();
        const int button = Add_Single_Button_to_PS(100, 100, 1, 2, 0, "OK", 0);
        Change_Action_State_PS(button, 1);
        ASSERT_EQ(Quorwin_Pixel(115, 100), grey); // pressed: the dark edge on top

        // A dialog's sheet covers the button; its state is set meanwhile.
        Define_Prop_Sheet();
        pxFgc(0x336699);
        pxRect(60, 60, 300, 200);
        const std::vector<int> cover = Pixels(60, 60, 300, 200);
        Form_Set_Button_State(button, c.snap, "Eingaben übernehmen");
        EXPECT_EQ(Pixels(60, 60, 300, 200), cover);
        EXPECT_EQ(Quorwin_Button(button)->action_state, 0);
        EXPECT_EQ(Quorwin_Button(button)->snapped, c.snap);

        // The dialog goes (its background is put back by its caller, here
        // the white screen); when the sheet below is shown, the button is.
        Undefine_Prop_Sheet();
        pxFgc(0xffffff);
        pxRect(60, 60, 300, 200);
        EXPECT_EQ(Quorwin_Pixel(115, 100), 0xffffff);
        Activate_Prop_Sheet();
        EXPECT_EQ(Quorwin_Pixel(115, 100), WHITE_CI); // raised: the light edge on top
        EXPECT_EQ(Quorwin_Pixel(115, 123), grey);
        EXPECT_EQ(Quorwin_Pixel(103, 103), c.face);
        EXPECT_EQ(Quorwin_Button(button)->pending_draw, 0);
        Undefine_Prop_Sheet();
    }
}

TEST_F(Feedback, ButtonStateReachesTheSheet)
{
    Define_Prop_Sheet();
    const int first = Add_Single_Button_to_PS(100, 100, 1, 2, 0, "OK", 0);
    const int second = Add_Single_Button_to_PS(200, 100, 1, 3, 0, "Abbrechen", 0);
    Change_Action_State_PS(first, 1);
    Form_Set_Button_State(first, 1, "Eingaben übernehmen");
    Form_Set_Button_State(second, 0, nullptr);
    const Quorwin_Button_Rec *a = Quorwin_Button(first), *b = Quorwin_Button(second);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->action_state, 0);
    EXPECT_EQ(a->frame_resets, 1);
    EXPECT_EQ(a->snapped, 1);
    EXPECT_EQ(a->comment, "Eingaben übernehmen");
    EXPECT_EQ(b->frame_resets, 1);
    EXPECT_EQ(b->snapped, 0);
    EXPECT_EQ(b->comment, "");
    Undefine_Prop_Sheet();
}
