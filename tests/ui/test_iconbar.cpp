// The icon bar on the recording back end: which command a run returns for
// scripted mouse moves and presses, and where the tooltip box goes.
#include "form_fixture.h"

#include "ui/iconbar.h"

namespace {

constexpr int kGrey = 0x808080;

struct Bar_Fixture : Form_Fixture {
    void SetUp() override
    {
        Form_Fixture::SetUp();
        pxFgc(kGrey);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        // As the start-up fits the bar to the screen.
        main_icon_bar.left = NPIXEL_X - 428;
        main_icon_bar.right = NPIXEL_X - 6;
    }
    void TearDown() override
    {
        main_icon_bar.buttons[2].enabled = 1;
        Form_Fixture::TearDown();
    }
    // Button 3 ("Druckeinstellung", command 1): x offset 155, 42 wide, y offset 6, 37 high.
    int Left3() const { return main_icon_bar.left + 155; }
    static void Enter(int x, int y)
    {
        Quorwin_Script_Move(x, y);
        Get_Mouse_Event();
    }
};

} // namespace

TEST_F(Bar_Fixture, PressOnAButtonReturnsItsCommandAlsoWhenReleasedElsewhere)
{
    Enter(Left3() + 10, 20);
    Quorwin_Script_Move(Left3() + 10, 20);
    Quorwin_Script_Press(1);
    Quorwin_Script_Move(200, 600); // dragged off before the release
    Quorwin_Script_Release(1);
    EXPECT_EQ(Form_Run_Icon_Bar(&main_icon_bar), 1u);
}

TEST_F(Bar_Fixture, LeavingWithoutPressReturnsNothingAndRemovesTheTooltip)
{
    int under = Quorwin_Pixel(Left3() + 15, 55); // where the tooltip comes
    Enter(Left3() + 10, 20);
    Quorwin_Script_Move(Left3() + 10, 20);
    Quorwin_Script_Move(Left3() + 10, 20); // resting: the tooltip shows
    Quorwin_Script_Move(200, 600);
    EXPECT_EQ(Form_Run_Icon_Bar(&main_icon_bar), 0u);
    EXPECT_EQ(Quorwin_Pixel(Left3() + 15, 55), under);
}

TEST_F(Bar_Fixture, DisabledButtonsBorderPixelsAndGapsChooseNothing)
{
    const struct {
        int dx, dy;
        bool disabled;
    } cases[] = {
        {10, 20, true},  // the disabled button
        {0, 20, false},  // its left border pixel starts no hover
        {-3, 20, false}, // between two buttons
    };
    for (const auto &c : cases) {
        main_icon_bar.buttons[2].enabled = c.disabled ? 0 : 1;
        Quorwin_Script_Clear();
        Enter(Left3() + c.dx, c.dy);
        Quorwin_Script_Move(Left3() + c.dx, c.dy);
        Quorwin_Script_Press(1);
        Quorwin_Script_Release(1);
        EXPECT_EQ(Form_Run_Icon_Bar(&main_icon_bar), 0u) << c.dx;
    }
}

TEST_F(Bar_Fixture, TooltipAtTheScreenEdgeEndsFivePixelsInside)
{
    // Two lines: as wide as the wider, 2 × RFONT_HEIGHT + 5 high; moved left
    // and up so that its right and bottom edges are at NPIXEL - 5.
    M_XPOS = NPIXEL_X - 20;
    M_YPOS = NPIXEL_Y - 30;
    Form_Show_Icon_Tooltip("Ende\nHilfe");
    int right = NPIXEL_X - 5, bottom = NPIXEL_Y - 5, top = bottom - (2 * RFONT_HEIGHT + 5);
    EXPECT_EQ(Quorwin_Pixel(right, bottom - 3), 0x000000);
    EXPECT_EQ(Quorwin_Pixel(right + 1, bottom - 3), kGrey);
    EXPECT_EQ(Quorwin_Pixel(right - 1, bottom - 3), 0xffffff);
    EXPECT_EQ(Quorwin_Pixel(right - 3, top), 0x000000);
    EXPECT_EQ(Quorwin_Pixel(right - 3, top - 1), kGrey);
    Form_Hide_Icon_Tooltip();
    EXPECT_EQ(Quorwin_Pixel(right - 1, bottom - 3), kGrey);
}
