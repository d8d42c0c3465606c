// Screen feedback: progress bars, the saved box and the pick test.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "platform/quorwin.h"
#include "ui/werkzeug.h"

#include <cmath>

namespace {

struct Feedback : Form_Fixture {
    void TearDown() override
    {
        for (int s = 0; s < FORM_PROGRESS_SLOTS; ++s) Form_Close_Progress_Bar(s);
        Form_Fixture::TearDown();
    }
};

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
