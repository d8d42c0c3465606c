// Tooltips, the hover handler and the text buttons of the widget kit on the
// recording back end.
#include "form_fixture.h"

#include "ui/widget.h"
#include "ui/widgetbutton.h"
#include "ui/widgethover.h"

#include <string>
#include <vector>

namespace {

constexpr int kLeft = 100, kTop = 100;

// Each test starts with one active page registered for hovering over a 700 by 600 area at (100,
// 100). The area and the page handle must exist before the push, which takes both along with the
// addresses of dx and dy, so these members have to live until the pop.
struct Hover_Fixture : Form_Fixture {
    int area = -1, handle = -1;
    int dx = 0, dy = 0;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(kLeft, kTop, 700, 600, 0, 0);
        handle = Widget_New_Page_Handle();
        Widget_Set_Handle_Active(handle, 1);
        Widget_Hover_Push_Area(handle, area, kLeft, kTop, 700, 600, &dx, &dy);
        Widget_Begin_Area(area);
    }
    void TearDown() override
    {
        // The page is popped while the form kit is still up, so a test that pops it in its body
        // has to push it again.
        Widget_Hover_Pop_Area();
        Form_Fixture::TearDown();
    }
    // Takes screen coordinates, while widget rectangles are relative to the area, so callers add
    // kLeft and kTop. Each call runs exactly one pass of the handler.
    void Mouse(int x, int y)
    {
        M_XPOS = x;
        M_YPOS = y;
        Widget_Hover_Handler();
    }
};

const int kGrey = 0x404040, kWhite = 0xffffff;

} // namespace

TEST_F(Hover_Fixture, TooltipsOnlyForEnabledWidgetsWhileHoveringIsOn)
{
    Widget_Set_Last_Rect(10, 50, 20, 40, 0);
    EXPECT_EQ(Widget_Add_Tooltip("gesperrt", 0, 0), 0);
    Widget_Set_Last_Rect(10, 50, 20, 40, 1);
    EXPECT_EQ(Widget_Add_Tooltip("frei", 0, 0), 1);
    Widget_Hover_Pop_Area(); // no page registered: hovering is off
    // The result is still 1 with no page registered, so a 1 does not show that hovering is on.
    EXPECT_EQ(Widget_Add_Tooltip("aus", 0, 0), 1);
    // Registers the page again so that the pop in TearDown has its counterpart.
    Widget_Hover_Push_Area(handle, area, kLeft, kTop, 700, 600, &dx, &dy);
}

TEST_F(Hover_Fixture, TooltipTextSplitsIntoAtMostFiveLinesOf99)
{
    Widget_Set_Last_Rect(10, 50, 20, 40, 1);
    Widget_Add_Tooltip("1\n2\n3\n4\n5\n6\n7", 0, 0);
    const Widget_Tooltip_Rec &t = widget_tooltips[0];
    EXPECT_EQ(t.line_count, 5);
    EXPECT_STREQ(t.lines[4], "5");
    EXPECT_EQ(t.height, 5 * 12 + 6);
    const std::string long_line(150, 'x');
    Widget_Add_Tooltip(long_line.c_str(), 1, 0);
    const Widget_Tooltip_Rec &u = widget_tooltips[1];
    // Text past 99 characters wraps into the next line instead of being cut: 150 becomes 99 and
    // 51.
    EXPECT_EQ(u.line_count, 2);
    EXPECT_EQ(std::string(u.lines[0]).size(), 99u);
    EXPECT_EQ(std::string(u.lines[1]).size(), 51u);
    Widget_Add_Tooltip("a\n", 0, 0); // a closing line break begins an empty line
    EXPECT_EQ(widget_tooltips[2].line_count, 2);
}

TEST_F(Hover_Fixture, RightAlignedTooltipEndsAtTheWidgetsMiddleAboveIt)
{
    // Widget from x 100 to 160, its rectangle from y 27 to 45 (a field at y 40).
    Widget_Set_Last_Rect(100, 160, 27, 45, 1);
    Widget_Add_Tooltip("Schraubenabstand", 0, 3);
    // The middle of 100 to 160 is 130, so the box ends at screen x 230; its bottom lies 5 above
    // the widget's top, at 100 + 27 - 5 = 122.
    const int right = kLeft + 130, bottom = kTop + 27 - 5;
    Mouse(kLeft + 130, kTop + 35);
    // Two grey pixels on the edges and two white ones just one pixel further out pin the box's
    // right and bottom exactly.
    EXPECT_EQ(Quorwin_Pixel(right, bottom - 3), kGrey);
    EXPECT_EQ(Quorwin_Pixel(right - 3, bottom), kGrey);
    EXPECT_EQ(Quorwin_Pixel(right + 1, bottom - 3), kWhite);
    EXPECT_EQ(Quorwin_Pixel(right - 3, bottom + 1), kWhite);
    // Off the widget for one pass: the screen is put back.
    Mouse(kLeft + 400, kTop + 300);
    EXPECT_EQ(Quorwin_Pixel(right, bottom - 3), kWhite);
}

TEST_F(Hover_Fixture, MovingStraightOntoAnotherWidgetKeepsTheFirstBox)
{
    Widget_Set_Last_Rect(100, 160, 27, 45, 1);
    Widget_Add_Tooltip("erster", 1, 0);
    // Shares the edge x 160 with the first widget, so the pointer can change widgets with no pass
    // in between that hits neither.
    Widget_Set_Last_Rect(160, 220, 27, 45, 1);
    Widget_Add_Tooltip("zweiter", 1, 0);
    // Below the widget, starting at its middle: left edge at x0 + 30.
    Mouse(kLeft + 130, kTop + 35);
    const int first_left = kLeft + 130, top = kTop + 45 + 5;
    EXPECT_EQ(Quorwin_Pixel(first_left, top + 3), kGrey);
    Mouse(kLeft + 190, kTop + 35);
    EXPECT_EQ(Quorwin_Pixel(first_left, top + 3), kGrey);   // still the first box
    EXPECT_EQ(Quorwin_Pixel(kLeft + 190, top + 3), kWhite); // the second is not shown yet
    // A pass over empty ground takes the first box down; only then does the next pass over the
    // second widget show its own box, from the middle of 160 to 220.
    Mouse(kLeft + 400, kTop + 300);
    Mouse(kLeft + 190, kTop + 35);
    EXPECT_EQ(Quorwin_Pixel(kLeft + 190, top + 3), kGrey);
    Mouse(kLeft + 400, kTop + 300);
}

TEST_F(Hover_Fixture, CentredTextButtonFrameAndEntry)
{
    int target = 0;
    // 100 wide at x 50, centred: w' = 99, x0 = 50 - 49 = 1, frame from 1 to 100.
    Widget_Add_Framed_Text_Button(area, 50, 30, 100, 0, 4, BLACK_CI, BLACK_CI, 0, "Import", 7, &target, 1);
    std::vector<std::vector<int>> lines;
    // The checks below index the lines by their order in the area's item list, top edge first and
    // then the right one.
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
        if (it->type == FORM_LINE) lines.push_back({it->x1, it->y1, it->x2, it->y2});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (std::vector<int>{1, 30, 100, 30}));
    EXPECT_EQ(lines[1], (std::vector<int>{100, 30, 100, 48}));
    ASSERT_EQ(widget_kit.text_button_count, 1);
    EXPECT_EQ(widget_text_buttons[0].x0, 1);
    // The table entry ends at 99, one pixel short of the frame's right edge at 100.
    EXPECT_EQ(widget_text_buttons[0].x1, 99);
    EXPECT_EQ(widget_text_buttons[0].font, 0x10000);
    // An empty text puts no entry into the table.
    Widget_Add_Framed_Text_Button(area, 50, 60, 100, 0, 4, BLACK_CI, BLACK_CI, 0, "", 7, &target, 1);
    EXPECT_EQ(widget_kit.text_button_count, 1);
}

TEST_F(Hover_Fixture, DisabledTextButtonIsGreyWithoutHotSpot)
{
    int target = 0;
    // The closing 0 disables the button: its frame and label are still drawn, in greys, but no
    // button item is made.
    Widget_Add_Text_Button(area, 10, 30, 80, 0, 0, "Import", 7, &target, 0);
    int buttons = 0;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) {
        buttons += it->type == FORM_BUTTON;
        if (it->type == FORM_LINE) {
            EXPECT_EQ(it->colour, Nearest_RGB_Color(196, 196, 196));
        }
        if (it->type == FORM_LABEL) {
            EXPECT_EQ(it->colour, Nearest_RGB_Color(198, 195, 198));
        }
    }
    EXPECT_EQ(buttons, 0);
    // A disabled button still takes a table entry, with the inactive pair of pictures.
    ASSERT_EQ(widget_kit.text_button_count, 1);
    EXPECT_STREQ(widget_text_buttons[0].normal_picture, "TextButtonBgInaktive.bmp");
    EXPECT_STREQ(widget_text_buttons[0].hover_picture, "TextButtonBgInaktive_ro.bmp");
}

TEST_F(Hover_Fixture, HoverPictureNeedsARegisteredPage)
{
    Widget_Hover_Pop_Area();
    int target = 0;
    Widget_Add_Hover_Picture(area, 10, 10, 32, 32, 0, 0, "a.bmp", "b.bmp", "c.bmp", "d.bmp", WHITE_CI, 1,
                             &target, 1);
    // Without a registered page the call adds no item to the area at all.
    EXPECT_EQ(Form_Area(area)->first, nullptr);
    Widget_Hover_Push_Area(handle, area, kLeft, kTop, 700, 600, &dx, &dy);
    Widget_Add_Hover_Picture(area, 10, 10, 32, 32, 2, 1, "a.bmp", "b.bmp", "c.bmp", "d.bmp", WHITE_CI, 1,
                             &target, 1);
    // Bottom-right aligned at (10, 10): the picture from (-22, -22) to (10, 10).
    ASSERT_EQ(widget_kit.text_button_count, 1);
    // Right alignment puts x1 at 10, so x0 is 10 - 32 = -22; a negative start is kept, not clipped
    // to the area.
    EXPECT_EQ(widget_text_buttons[0].x0, -22);
    EXPECT_EQ(widget_text_buttons[0].y1, 10);
    EXPECT_STREQ(widget_text_buttons[0].hover_picture, "c.bmp");
}
