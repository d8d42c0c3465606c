// Charts and profile diagrams.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mtools/molichart.h"
#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

using Texts = std::vector<std::string>;

class PlotChartTest : public ::testing::Test {
protected:
    Plot_Capture out;
    Plot_Chart_Rec chart;
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        plot_chart_valid = 1;
        Plot_Chart_Init(&chart);
    }
    void TearDown() override
    {
        plot_chart_valid = 1;
        Plot_Reset_State_For_Test();
    }
};

} // namespace

TEST_F(PlotChartTest, InitialValuesAndWindow)
{
    EXPECT_EQ(chart.width, 5.0);
    EXPECT_EQ(chart.left_margin, 0.5);
    EXPECT_EQ(chart.x_max, 100.0);
    EXPECT_EQ(chart.x_direction, 1);
    EXPECT_EQ(chart.x_step, -1.0);
    // 0..100 on 4 cm: kx = 0.04; the window reaches 0.5 cm beyond both ends.
    EXPECT_EQ(Plot_Draw_Chart_Axes(out.stream, &chart), 1);
    EXPECT_EQ(Plot_Lines(out.text()).at(4), "-0.500000 4.500000 -0.500000 4.500000");
    // Growing to the left and downwards: the window's ends swap.
    out.clear();
    chart.x_direction = 3;
    chart.y_direction = 2;
    ASSERT_EQ(Plot_Draw_Chart_Axes(out.stream, &chart), 1);
    EXPECT_EQ(Plot_Lines(out.text()).at(4), "4.500000 -0.500000 4.500000 -0.500000");
}

TEST_F(PlotChartTest, TickLabelsFollowTheStep)
{
    struct {
        double step, x_max;
        Texts labels;
    } cases[] = {
        {0.25, 1, {"0.2", "0.5", "0.8"}}, // one decimal below 1 (0.25 prints as 0.2)
        {0.05, 0.15, {"0.05", "0.10"}},   // two below 0.1
        {5, 12, {"5", "10"}},             // none from 1 on
    };
    for (auto &c : cases) {
        out.clear();
        Plot_Chart_Init(&chart);
        chart.x_max = c.x_max;
        chart.x_step = c.step;
        std::strcpy(chart.x_label, "x");
        ASSERT_EQ(Plot_Draw_Chart_Axes(out.stream, &chart), 1);
        Texts t = Plot_Texts_With_Prefix(out.text(), " 10 ");
        Texts want = {"x"};
        want.insert(want.end(), c.labels.begin(), c.labels.end());
        want.push_back(""); // the empty y label
        EXPECT_EQ(t, want) << c.step;
    }
    // Negative ticks come first; the grid adds a line per tick.
    out.clear();
    Plot_Chart_Init(&chart);
    chart.y_min = -10;
    chart.y_max = 10;
    chart.y_step = 5;
    chart.grid = 1;
    ASSERT_EQ(Plot_Draw_Chart_Axes(out.stream, &chart), 1);
    Texts t = Plot_Texts_With_Prefix(out.text(), " 10 ");
    EXPECT_EQ(t, (Texts{"", "", "-5", "5"}));
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1 "), 2 + 2 * 2);
}

TEST_F(PlotChartTest, EmptyRangeStopsTheChartAndTheGraph)
{
    chart.x_max = chart.x_min;
    EXPECT_EQ(Plot_Draw_Chart_Axes(out.stream, &chart), 0);
    EXPECT_EQ(plot_chart_valid, 0);
    Plot_End_Chart();
    const double xs[2] = {1, 2}, ys[2] = {1, 2};
    Plot_Draw_Quick_Graph(out.stream, 2, xs, ys, 1, 0, 5, 5);
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotChartTest, QuickGraphOpensItsOwnBlock)
{
    // x from 0 to 4 on 8 cm (scale 2), y from -1 to 3 on 2 cm (scale 0.5):
    // window (-1, 9) by (-1.5, 2.5), y swapped for y mode 2.
    const double xs[3] = {1, 2, 4}, ys[3] = {-1, 3, 2};
    Plot_Draw_Quick_Graph(out.stream, 3, xs, ys, 1, 2, 8, 2);
    Texts l = Plot_Lines(out.text());
    EXPECT_EQ(l.at(0), "#SHOWGRAFIC");
    EXPECT_EQ(l.at(4), "-1.000000 9.000000 2.500000 -1.500000");
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1 "), 2 + 2);
    EXPECT_EQ(l.back(), " -1");
}

TEST_F(PlotChartTest, ProfileOverHeights)
{
    Plot_Begin_Window(out.stream, 0, 0, 20, 20, 1, 1, 0.0, nullptr);
    out.clear();
    // Values -1, 2, 3 over heights 0, 1, 2 in the box (0, 0)-(10, 10), th 0.5:
    // xl = 0.46, span 4, kx = 9.54 / 4; the zero line at xl + kx = 2.845.
    // Tick unit: h = 2, step 2, a tick at 2; "0" at the zero line.
    double h[3] = {0, 1, 2}, v[3] = {-1, 2, 3};
    EXPECT_EQ(Plot_Draw_Profile(0, 0, 10, 10, h, v, 3, "s", "", 0.5), 1);
    std::string t = out.text();
    EXPECT_EQ(Plot_Texts_With_Prefix(t, " 9 "), (Texts{"2", "0"}));
    EXPECT_NE(t.find(" 1  2.845000 0.000000 2.845000 10.000000"), std::string::npos);
    EXPECT_EQ(Plot_Count_Prefix(t, " 18 5 "), 1);

    // All values equal: the caller's first and last value become 0.
    out.clear();
    double e[3] = {4, 4, 4};
    EXPECT_EQ(Plot_Draw_Profile(0, 0, 10, 10, h, e, 3, "s", "", 0.5), 1);
    EXPECT_EQ(e[0], 0.0);
    EXPECT_EQ(e[1], 4.0);
    EXPECT_EQ(e[2], 0.0);

    // 1 point or 101 points: nothing.
    out.clear();
    std::vector<double> hh(101), vv(101, 1.0);
    for (int i = 0; i < 101; ++i) hh[i] = i;
    EXPECT_EQ(Plot_Draw_Profile(0, 0, 10, 10, hh.data(), vv.data(), 101, "s", "", 0.5), 0);
    EXPECT_EQ(Plot_Draw_Profile(0, 0, 10, 10, hh.data(), vv.data(), 1, "s", "", 0.5), 0);
    EXPECT_EQ(Plot_Draw_Profile_Equal(0, 0, 10, 10, 0, 0.05, vv.data(), 5, "s", "", 0.5), 0);
    EXPECT_EQ(out.text(), "");
    // Equally spaced: the side text through the vertical writer.
    EXPECT_EQ(Plot_Draw_Profile_Equal(0, 0, 10, 10, 0, 1, v, 3, "s", "Cap", 0.5), 1);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 14 90"), 0);
}
