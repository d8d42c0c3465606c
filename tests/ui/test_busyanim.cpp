// The busy animation: a second thread advances the frames while the caller
// works, the screen's own thread draws them when it flushes, and the stop
// joins the thread and leaves the screen as it was.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "platform/kiv.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "ui/busyanim.h"
#include "ui/widgetmsg.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

struct Busy_Animation : Form_Fixture {
    void SetUp() override
    {
        Form_Fixture::SetUp();
        // A coloured block under the animation, so that a restored screen
        // is told from a white one.
        pxFgc(0x336699);
        pxRect(80, 80, 260, 260);
    }
    void TearDown() override
    {
        Tool_Stop_Busy_Animation();
        Widget_Busy_Close();
        refresh_mode = 0;
        Quorwin_Record_Draws(0);
        Form_Fixture::TearDown();
    }
};

std::vector<int> Frame_Pixels(int x, int y) { return Pixels(x, y, x + 83, y + 83); }

// Stands for the caller's work: waits without touching the screen until the
// thread has reached the frame; false when it does not within a generous bound.
bool Work_Until_Frame(long frame)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Tool_Busy_Animation_Status().frame < frame) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace

TEST_F(Busy_Animation, FramesAdvanceWhileTheCallerWorksAndAreDrawnAtItsNextFlush)
{
    const std::vector<int> background = Frame_Pixels(100, 100);
    Tool_Start_Busy_Animation(100, 100);
    Tool_Busy_Animation_Rec st = Tool_Busy_Animation_Status();
    EXPECT_EQ(st.running, 1);
    EXPECT_EQ(st.thread_alive, 1);
    EXPECT_EQ(st.drawn_frame, 0);
    EXPECT_EQ(st.frames_drawn, 1);
    const std::vector<int> first = Frame_Pixels(100, 100);
    EXPECT_NE(first, background);

    // The thread counts on while the caller works, but draws nothing itself.
    ASSERT_TRUE(Work_Until_Frame(2));
    EXPECT_EQ(Tool_Busy_Animation_Status().frames_drawn, 1);
    EXPECT_EQ(Frame_Pixels(100, 100), first);

    // The caller's flush draws the newest frame, once.
    pxFlsh();
    st = Tool_Busy_Animation_Status();
    EXPECT_GE(st.drawn_frame, 2);
    EXPECT_EQ(st.frames_drawn, 2);
    if (st.drawn_frame % 12 != 0) { // frame 12 looks like frame 0
        EXPECT_NE(Frame_Pixels(100, 100), first);
    }

    // Every present is such a chance, with a window or without one.
    ASSERT_TRUE(Work_Until_Frame(st.drawn_frame + 1));
    Quorwin_Present();
    EXPECT_EQ(Tool_Busy_Animation_Status().frames_drawn, 3);
    EXPECT_GT(Tool_Busy_Animation_Status().drawn_frame, st.drawn_frame);
}

TEST_F(Busy_Animation, StopJoinsTheThreadRestoresTheScreenAndNothingDrawsAfter)
{
    const std::vector<int> background = Frame_Pixels(120, 110);
    for (int round = 0; round < 2; ++round) { // and it starts again after a stop
        SCOPED_TRACE(round);
        Tool_Start_Busy_Animation(120, 110);
        ASSERT_TRUE(Work_Until_Frame(1));
        pxFlsh();
        Tool_Stop_Busy_Animation();
        const Tool_Busy_Animation_Rec st = Tool_Busy_Animation_Status();
        EXPECT_EQ(st.running, 0);
        EXPECT_EQ(st.thread_alive, 0);
        EXPECT_EQ(Frame_Pixels(120, 110), background);

        Quorwin_Record_Draws(1);
        pxFlsh();
        Quorwin_Present();
        Quorwin_Record_Draws(0);
        EXPECT_TRUE(Quorwin_Draw_Log().empty());
        EXPECT_EQ(Tool_Busy_Animation_Status().frames_drawn, st.frames_drawn);
        EXPECT_EQ(Tool_Busy_Animation_Status().frame, st.frame);
        EXPECT_EQ(Frame_Pixels(120, 110), background);
    }
}

TEST_F(Busy_Animation, StopWithoutAStartDoesNothing)
{
    const std::vector<int> screen = Pixels(0, 0, 300, 300);
    Quorwin_Record_Draws(1);
    Tool_Stop_Busy_Animation();
    Quorwin_Record_Draws(0);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
    EXPECT_EQ(Pixels(0, 0, 300, 300), screen);
    EXPECT_EQ(Tool_Busy_Animation_Status().thread_alive, 0);
}

TEST_F(Busy_Animation, NegativeCoordinatesCentreTheFrame)
{
    const int cx = NPIXEL_X / 2 - 41, cy = NPIXEL_Y / 2 - 41;
    struct Case {
        int x, y, left, top;
    };
    const Case cases[] = {{-1, 200, cx, cy}, {200, -5, cx, cy}, {-1, -1, cx, cy}, {90, 95, 90, 95}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const int outside = Quorwin_Pixel(c.left - 1, c.top - 1);
        const int beyond = Quorwin_Pixel(c.left + 84, c.top + 84);
        Tool_Start_Busy_Animation(c.x, c.y);
        // The 84-pixel frame's black edge, and nothing beyond it.
        EXPECT_EQ(Quorwin_Pixel(c.left + 41, c.top), 0x000000);
        EXPECT_EQ(Quorwin_Pixel(c.left + 83, c.top + 41), 0x000000);
        EXPECT_EQ(Quorwin_Pixel(c.left - 1, c.top - 1), outside);
        EXPECT_EQ(Quorwin_Pixel(c.left + 84, c.top + 84), beyond);
        Tool_Stop_Busy_Animation();
    }
}

TEST_F(Busy_Animation, AFrameDrawnAtTheCallersFlushKeepsTheCallersPen)
{
    Tool_Start_Busy_Animation(100, 100);
    ASSERT_TRUE(Work_Until_Frame(1));
    // The caller is in the middle of its own drawing: a colour, a small
    // view port that does not hold the animation, exclusive or, dashed lines.
    pxFgc(0x123456);
    pxView(0, 0, 20, 20);
    pxSBop(3);
    pxSLn(4);
    pxFlsh();
    EXPECT_EQ(Tool_Busy_Animation_Status().frames_drawn, 2);
    EXPECT_EQ(pxQFgc(), 0x123456);
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{0, 0, 20, 20}));
    pxSBop(0);
    pxSLn(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    // The whole frame was painted (not clipped, not turned over): its edge is black.
    EXPECT_EQ(Quorwin_Pixel(141, 100), 0x000000);
    EXPECT_EQ(Quorwin_Pixel(100, 141), 0x000000);
    EXPECT_EQ(Quorwin_Pixel(141, 183), 0x000000);
}

TEST_F(Busy_Animation, ARefreshStartsNoThreadAndDrawsNothing)
{
    refresh_mode = 1;
    const std::vector<int> background = Frame_Pixels(100, 100);
    Quorwin_Record_Draws(1);
    Tool_Start_Busy_Animation(100, 100);
    pxFlsh();
    Quorwin_Record_Draws(0);
    const Tool_Busy_Animation_Rec st = Tool_Busy_Animation_Status();
    EXPECT_EQ(st.running, 0);
    EXPECT_EQ(st.thread_alive, 0);
    EXPECT_TRUE(Quorwin_Draw_Log().empty());
    EXPECT_EQ(Frame_Pixels(100, 100), background);
}

TEST_F(Busy_Animation, BusyBoxAnimatesWhileItsLinesChangeAndLeavesTheScreen)
{
    Widget_Messages_On();
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const std::vector<int> screen = Pixels(cx - 200, cy - 90, cx + 200, cy + 80);
    Widget_Busy_Printf("Lastfall %d von %d", 1, 3);
    EXPECT_EQ(Tool_Busy_Animation_Status().thread_alive, 1);
    ASSERT_TRUE(Work_Until_Frame(1));
    Widget_Busy_Update_Printf("Lastfall %d von %d", 2, 3); // its flush draws the newest frame
    EXPECT_EQ(Tool_Busy_Animation_Status().frames_drawn, 2);
    Widget_Busy_Close();
    EXPECT_EQ(Tool_Busy_Animation_Status().thread_alive, 0);
    EXPECT_EQ(Pixels(cx - 200, cy - 90, cx + 200, cy + 80), screen);
}
