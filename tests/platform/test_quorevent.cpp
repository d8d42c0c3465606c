// Input and sheets of the windowing stand-in on the headless back end:
// scripted events reach the mouse globals and the key queue in order, waits
// on an empty script end, scroll positions are held in range, and the sheet
// editor reports the area or escape area an event belongs to.
#include <gtest/gtest.h>

#include "platform/quorwait.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

struct Input_Fixture : ::testing::Test {
    void SetUp() override { Quorwin_Script_Clear(); }
    void TearDown() override { Quorwin_Script_Clear(); }
};

} // namespace

TEST_F(Input_Fixture, ScriptedEventsArriveInOrderAndKeysWaitUntilTaken)
{
    Quorwin_Script_Click(30, 40);
    Quorwin_Script_Key('a');
    Quorwin_Script_Key(FORM_KEY_F1);
    ASSERT_EQ(GetKIVMessage(0, nullptr), 1); // the move
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(M_YPOS, 40);
    EXPECT_EQ(M_LEFT, 0);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 1);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(hitkey(), -1); // a scripted key comes with the wait that takes it
    Get_Mouse_Event();
    EXPECT_EQ(hitkey(), 'a');
    EXPECT_EQ(hitkey(), 'a'); // looking does not take it
    EXPECT_EQ(getkey(), 'a');
    EXPECT_EQ(getkey(), FORM_KEY_F1);
    EXPECT_EQ(getkey(), -1); // no key scripted: none comes
}

TEST_F(Input_Fixture, AnEmptyScriptClicksFarOutsideSoThatModalLoopsEnd)
{
    Get_Mouse_Event();
    EXPECT_LT(M_XPOS, 0);
    EXPECT_EQ(M_LEFT, 1);
    Get_Mouse_Event();
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(Input_Fixture, WheelCountsOnlyForItsOwnEventAndCloseIsPending)
{
    Quorwin_Script_Wheel(-1);
    Quorwin_Script_Move(5, 5);
    Quorwin_Script_Close();
    Get_Mouse_Event();
    EXPECT_EQ(M_SCROLL, -1);
    Get_Mouse_Event();
    EXPECT_EQ(M_SCROLL, 0);
    EXPECT_EQ(getkeymask(), 0);
    Get_Mouse_Event();
    EXPECT_EQ(getkeymask(), 1);
    Quorwin_Clear_Close();
    EXPECT_EQ(getkeymask(), 0);
}

int hook_calls = 0;
int Count_Hook(void)
{
    ++hook_calls;
    return 0;
}

// The watch of a started tool runs in every wait, also in one with a
// timeout (the icon bar waits 100 ms at a time), so that a tool that failed
// is told while the pointer rests and nothing is typed.
TEST_F(Input_Fixture, EveryWaitRunsTheWaitHookWithOrWithoutATimeout)
{
    Quorwin_Set_Wait_Hook(Count_Hook);
    for (const int timeout : {100, 0, -1}) {
        hook_calls = 0;
        Quorwin_Script_Move(10, 10);
        KIV_Message_Rec message;
        InitKIVMessage(&message);
        message.word[6] = timeout;
        EXPECT_EQ(GetKIVMessage(0, &message), 1) << timeout;
        EXPECT_GE(hook_calls, 1) << timeout;
    }
    Quorwin_Set_Wait_Hook(nullptr);
}

TEST_F(Input_Fixture, ClipboardKeepsTheText)
{
    char buf[4];
    KIVSetClipboardText("abcdef");
    EXPECT_EQ(KIVGetClipboardText(buf, sizeof buf), 3); // cut to the buffer
    EXPECT_STREQ(buf, "abc");
}

namespace {

int draws = 0;
int last_scroll_y = -1;
void Count_Draw(int, int, int sy, int, int, int, int, void *)
{
    ++draws;
    last_scroll_y = sy;
}

} // namespace

TEST_F(Input_Fixture, ScrollPositionIsHeldBetweenZeroAndContentLessBox)
{
    int h = Add_Scrollable_Area_to_PS(10, 10, 109, 109, 1, 0, 10, 10, Count_Draw, nullptr, 1);
    ASSERT_GT(h, 0);
    Resize_Origin_of_Scrollable_Area_PS(h, 100, 350); // box 99 x 99
    Set_Scrollable_Area_PS(h, 50, 400);
    int sx, sy;
    Inquire_Scrollable_Area_PS(h, &sx, &sy);
    EXPECT_EQ(sx, 1);   // 100 - 99
    EXPECT_EQ(sy, 251); // 350 - 99
    Set_Scrollable_Area_PS(h, -5, -5);
    Inquire_Scrollable_Area_PS(h, &sx, &sy);
    EXPECT_EQ(sx, 0);
    EXPECT_EQ(sy, 0);
    Remove_Scrollable_Area_PS(h);
}

TEST_F(Input_Fixture, SheetEditorReportsEscapeAreasAreasAndScrollsWithTheWheel)
{
    draws = 0;
    int h = Add_Scrollable_Area_to_PS(10, 100, 209, 299, 1, 0, 10, 10, Count_Draw, nullptr, 1);
    Resize_Origin_of_Scrollable_Area_PS(h, 200, 1000);
    Change_Activity_PS(h, 1);
    EXPECT_EQ(draws, 1);
    Define_Prop_Sheet();
    Add_Escape_Area_to_PS(300, 0, 400, 40, 1);
    Quorwin_Script_Move(50, 150);
    Quorwin_Script_Wheel(-2); // toward the user: down by two steps
    Quorwin_Script_Move(350, 20);
    Quorwin_Script_Click(50, 150);
    EXPECT_EQ(Edit_Prop_Sheet(), 1); // the pointer entered the escape area
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(last_scroll_y, 60);
    EXPECT_EQ(Edit_Prop_Sheet(), PS_EVENT_AREA);
    EXPECT_EQ(M_LEFT, 1);
    Quorwin_Script_Clear();
    EXPECT_EQ(Edit_Prop_Sheet(), PS_EVENT_CLOSE); // the script's end ends the session
    Undefine_Prop_Sheet();
    Remove_Scrollable_Area_PS(h);
}

TEST(Terminate_Death, SigtermEndsTheProgramAtItsNextWaitWithoutAQuestion)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Exit code 0, as after a close without saving; the wait does not go on.
    EXPECT_EXIT(
        {
            Quorwin_Script_Clear();
            Quorwin_Catch_Terminate();
            Quorwin_Script_Click(30, 40); // input waiting: still the termination first
            raise(SIGTERM);
            (void)Get_Mouse_Event();
            fprintf(stderr, "went on\n");
            exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}
