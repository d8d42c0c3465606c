// Load drawings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mtools/moliload.h"
#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

// The coordinates of the line records " 1 x1 y1 x2 y2" (paper cm).
std::vector<std::vector<double>> lines_of(const std::string &out)
{
    std::vector<std::vector<double>> found;
    for (const std::string &l : Plot_Lines_With_Prefix(out, " 1 ")) {
        std::vector<double> v(4);
        EXPECT_EQ(sscanf(l.c_str(), " 1 %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3]), 4);
        found.push_back(v);
    }
    return found;
}

class PlotLoadTest : public ::testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override { Plot_Reset_State_For_Test(); }
    void window(double s)
    {
        Plot_Begin_Window(out.stream, 0, 0, 100, 100, s, s, 0.0, nullptr);
        out.clear();
    }
};

} // namespace

TEST_F(PlotLoadTest, UniformLoadHasFiveArrowsPerCentimetre)
{
    // Span 0.1 at scale 10: k = trunc(0.1 * 10 * 5) = 5, six arrows, one
    // element each inside the load's element.
    window(10);
    Plot_Draw_Line_Load(0, 0, 0.1, 0, 0.02, 0.3, "p");
    std::string t = out.text();
    EXPECT_EQ(Plot_Count_Prefix(t, " 30"), 7);
    EXPECT_EQ(Plot_Count_Prefix(t, " 18 3 "), 6); // filled heads
    // Six arrow shafts, then the load line and the top line h above it
    // (h = 0.02 drawing units = 0.2 cm).
    auto l = lines_of(t);
    ASSERT_EQ(l.size(), 8u);
    EXPECT_NEAR(l[0][3], 0.2, 1e-6); // first tail, above the line
    EXPECT_NEAR(l[5][0], 1.0, 1e-6); // last arrow at x = 0.1
    EXPECT_NEAR(l[7][1], 0.2, 1e-6);
    // The label is centred over the middle of the arrows: (0.05, 0.01).
    EXPECT_NE(t.find(" 10 0.500000 0.100000 0.500000 0.100000 210 «p»"), std::string::npos);

    // A short span still gets three arrows; a vertical one nothing.
    out.clear();
    Plot_Draw_Line_Load(0, 0, 0.01, 0, 0.02, 0.3, "p");
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 3 "), 3);
    out.clear();
    Plot_Draw_Line_Load(5, 0, 5, 10, 0.02, 0.3, "p");
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotLoadTest, TrapezoidArrowsGrowFromOneEndToTheOther)
{
    // Span 10 at scale 0.1: k = trunc(0.5) = 0, three arrows of 1, 2, 3.
    window(0.1);
    Plot_Draw_Trapezoid_Load(0, 0, 10, 0, 1, 3, 0.3, "q");
    auto l = lines_of(out.text());
    ASSERT_EQ(l.size(), 5u);
    const double tails[3] = {0.1, 0.2, 0.3};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(l[i][3], tails[i], 1e-9) << i;
    // Top line from (0, 1) to (10, 3); the label box at half of g + step = 4.
    EXPECT_NEAR(l[4][1], 0.1, 1e-9);
    EXPECT_NEAR(l[4][3], 0.3, 1e-9);
    EXPECT_NE(out.text().find(" 10 0.500000 0.200000 0.500000 0.200000 210 «q»"), std::string::npos);
}

TEST_F(PlotLoadTest, FlippedLoadsDrawTheirOutlineAndOneArrowPerStep)
{
    window(0.1);
    // y-down line from (0, 0) to (400, 0), n = trunc(0.005 * 400) = 2 steps
    // of 200: three arrows. Equal values: the outline parallel to the base,
    // 50 on the negative given y, that is 50 above the drawn base.
    Plot_Draw_Flipped_Load_Y(0, 0, 400, 0, 50, 50);
    auto l = lines_of(out.text());
    ASSERT_EQ(l.size(), 2u + 3u * 3u);
    EXPECT_NEAR(l[1][1], 5.0, 1e-9);
    EXPECT_NEAR(l[1][3], 5.0, 1e-9);
    // Middle arrow: tail (200, 50) to tip (200, 0); head strokes back to
    // hl = 0.35 * 50 = 17.5 above the tip, hw = 0.1 * 200 = 20 aside.
    EXPECT_NEAR(l[5][0], 20.0, 1e-9);
    EXPECT_NEAR(l[5][1], 5.0, 1e-9);
    EXPECT_NEAR(l[5][3], 0.0, 1e-9);
    EXPECT_NEAR(l[6][2], 18.0, 1e-9);
    EXPECT_NEAR(l[6][3], 1.75, 1e-9);

    // Along x: outline from (0 - 30, 0) to (400 - 10, 0); values 30, 20, 10.
    out.clear();
    Plot_Draw_Flipped_Load_X(0, 0, 400, 0, 30, 10);
    l = lines_of(out.text());
    EXPECT_NEAR(l[1][0], -3.0, 1e-9);
    EXPECT_NEAR(l[1][2], 39.0, 1e-9);
    EXPECT_NEAR(l[5][0], 18.0, 1e-9); // middle tail at 200 - 20

    // Square to the line, on its left: a line drawn upwards (given y falls)
    // has its left on the negative x side.
    out.clear();
    Plot_Draw_Flipped_Load_Normal(0, 0, 0, -400, 10, 10);
    l = lines_of(out.text());
    EXPECT_NEAR(l[1][0], -1.0, 1e-9);
    EXPECT_NEAR(l[1][3], 40.0, 1e-9);

    // Along the line: 1/300 per unit, n = 2 steps over 600, one arrow per
    // step (values 5 and 2.5).
    out.clear();
    Plot_Draw_Flipped_Load_Along(0, 0, 600, 0, 5, 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 30"), 2);
    // Too short for one step: nothing, not a division by zero.
    out.clear();
    Plot_Draw_Flipped_Load_Y(0, 0, 100, 0, 5, 5);
    EXPECT_EQ(out.text(), "");
}
