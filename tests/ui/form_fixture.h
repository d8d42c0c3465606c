// The fixture of the form kit tests: a fresh headless screen painted white,
// an empty script and no areas.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/quorwin.h"
#include "ui/formkit.h"

struct Form_Fixture : ::testing::Test {
    void SetUp() override
    {
        Quorwin_Script_Clear();
        Form_Delete_All_Areas();
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(0xffffff);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Init_RFont();
    }
    void TearDown() override
    {
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
    }
    // The number of items of an area.
    static int Count(int area)
    {
        int n = 0;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) ++n;
        return n;
    }
};

// The pixels of a box of the screen, row by row.
inline std::vector<int> Pixels(int left, int top, int right, int bottom)
{
    std::vector<int> p;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) p.push_back(Quorwin_Pixel(x, y));
    return p;
}
