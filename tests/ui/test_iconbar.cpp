// The icon bar on the recording back end: which command a run returns for
// scripted mouse moves and presses, and where the tooltip box goes.
#include "form_fixture.h"

#include "testutil.h"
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

// The shipped strip: every command has a picture of its own, and each of its
// four looks differs from the others, so that a button shows whether the
// pointer is on it, whether it is pressed and whether it is disabled. A
// strip column or row that the bar reads wrongly shows as two equal boxes.
TEST_F(Bar_Fixture, ShippedStripGivesEveryButtonItsOwnPictureInFourLooks)
{
    testutil::Env_Guard priv("KIV_PRIVATE_DATA", ZV_SOURCE_DIR "/data/Orvo-Marto");
    const Icon_Bar_Rec &bar = main_icon_bar;
    auto look = [&](const Icon_Button_Rec &b, int image) {
        Form_Draw_Icon_Button(bar.left, bar.top, &b, bar.bitmap, image);
        const int left = bar.left + b.x_offset, top = bar.top + b.y_offset;
        return Pixels(left, top, left + b.width - 1, top + b.height - 1);
    };
    std::vector<std::vector<int>> normals;
    for (int i = 0; i < bar.count; ++i) {
        const Icon_Button_Rec &b = bar.buttons[i];
        SCOPED_TRACE(b.tooltip);
        // Without the strip the bar draws a captioned face instead.
        Icon_Button_Rec missing = b;
        Form_Draw_Icon_Button(bar.left, bar.top, &missing, "fehlt.bmp", 1);
        const int left = bar.left + b.x_offset, top = bar.top + b.y_offset;
        const auto face = Pixels(left, top, left + b.width - 1, top + b.height - 1);
        const std::vector<std::vector<int>> looks = {look(b, 1), look(b, 2), look(b, 3), look(b, 4)};
        EXPECT_NE(looks[0], face);
        for (size_t m = 0; m < looks.size(); ++m)
            for (size_t n = m + 1; n < looks.size(); ++n)
                EXPECT_NE(looks[m], looks[n]) << m + 1 << " " << n + 1;
        normals.push_back(looks[0]);
    }
    // Automatic calculation switched off: the pictures of the column 391.
    Icon_Button_Rec off = bar.buttons[0];
    off.normal_x = 391;
    normals.push_back(look(off, 1));
    for (size_t m = 0; m < normals.size(); ++m)
        for (size_t n = m + 1; n < normals.size(); ++n) EXPECT_NE(normals[m], normals[n]) << m << " " << n;
}
