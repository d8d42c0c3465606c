// Dimension chains.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/ptrarr.h"
#include "mtools/molichain.h"
#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

// The y (paper) of the first dimension text.
double first_text_y(const std::string &out)
{
    double x, y;
    std::string l = Plot_Lines_With_Prefix(out, " 10 ").at(0);
    EXPECT_EQ(sscanf(l.c_str(), " 10 %lf %lf", &x, &y), 2);
    return y;
}

class PlotChainTest : public ::testing::Test {
protected:
    Plot_Capture out;
    Ptrarr_Rec points{};
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        Plot_Begin_Window(out.stream, 0, 0, 100, 100, 0.1, 0.1, 0.0, nullptr);
        out.clear();
    }
    void TearDown() override
    {
        for (int i = 0; i < Ptrarr_Get_Count(&points); ++i) free(Ptrarr_Get(&points, i));
        Ptrarr_Clear(&points);
        Plot_Reset_State_For_Test();
    }
    void add(std::vector<std::pair<double, double>> pts)
    {
        for (auto &p : pts) ASSERT_EQ(Plot_Chain_Add_Point(&points, p.first, p.second), 1);
    }
};

} // namespace

TEST_F(PlotChainTest, AxisChainSortsMovesAndFreesThePoints)
{
    // Kind 2: ascending x at y = 50; lengths 10 and 20 in tenths ("mm").
    add({{0, 5}, {30, 7}, {10, 3}});
    Plot_Draw_Dimension_Chain_Axis(&points, "mm", 2, 50, 0.1, 0, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(Ptrarr_Get_Count(&points), 0);
    // Text K = 2 h 0.8 / sy = 1.6 to the left of the direction: above y = 50.
    EXPECT_NEAR(first_text_y(out.text()), 5.16, 1e-9);

    // Kind 0: descending, the texts below the chain.
    out.clear();
    add({{0, 5}, {30, 7}, {10, 3}});
    Plot_Draw_Dimension_Chain_Axis(&points, "mm", 0, 50, 0.1, 0, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"20", "10"}));
    EXPECT_NEAR(first_text_y(out.text()), 4.84, 1e-9);

    // Kind 3: a vertical chain, ascending y.
    out.clear();
    add({{1, 40}, {2, 15}});
    Plot_Draw_Dimension_Chain_Axis(&points, "mm", 3, 50, 0.1, 0, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"25"}));
}

TEST_F(PlotChainTest, SkippedPairsUnitsAndOtherKinds)
{
    // Two points at one x: that pair gives nothing, the next pair is drawn.
    add({{0, 0}, {0, 9}, {10, 0}});
    Plot_Draw_Dimension_Chain_Axis(&points, "mm", 2, 50, 0.1, 0, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"10"}));

    // "cm" with unit 0 draws nothing but still frees the points.
    out.clear();
    add({{0, 0}, {10, 0}});
    EXPECT_EQ(Plot_Draw_Dimension_Chain_Axis(&points, "cm", 2, 50, 0.1, 0, 0), 0.0);
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(Ptrarr_Get_Count(&points), 0);

    // "cm" with unit 5: a length of 10 is 2 units; no name at all: metres.
    add({{0, 0}, {10, 0}});
    Plot_Draw_Dimension_Chain_Axis(&points, "cm", 2, 50, 0.1, 5, 0);
    add({{0, 0}, {2.5, 0}});
    Plot_Draw_Dimension_Chain_Axis(&points, nullptr, 2, 50, 0.1, 5, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"2", "2.50"}));

    // One point, or an unknown kind: nothing drawn and the points kept.
    out.clear();
    add({{0, 0}});
    EXPECT_EQ(Plot_Draw_Dimension_Chain_Axis(&points, "mm", 2, 50, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Ptrarr_Get_Count(&points), 1);
    add({{5, 0}});
    EXPECT_EQ(Plot_Draw_Dimension_Chain_Axis(&points, "mm", 4, 50, 0.1, 0, 0), 0.0);
    EXPECT_EQ(Ptrarr_Get_Count(&points), 2);
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotChainTest, AlongADirectionProjectsOntoTheReferenceLine)
{
    // Angle 0 through (0, 20): the points drop onto y = 20 and are sorted by x.
    add({{7, 3}, {1, 9}, {4, 50}});
    Plot_Draw_Dimension_Chain_Along(&points, "mm", 0, 20, 0, 0.1, 0, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"3", "3"}));
    EXPECT_EQ(Ptrarr_Get_Count(&points), 0);
    // Angle pi/2 through (5, 0): onto x = 5; the distance 6 in metres.
    out.clear();
    add({{1, 2}, {3, 8}});
    Plot_Draw_Dimension_Chain_Along(&points, "m", 5, 0, 3.141592653589793 / 2, 0.1, 0, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"6.00"}));
}

TEST_F(PlotChainTest, ProjectedChainRunsFromTheFirstReferencePoint)
{
    // Reference line from (10, 0) to (0, 0): descending x 4, 2, 1; lengths
    // 2 and 1 in metres; leftward dimensions put their texts below the line.
    const double x[3] = {1, 4, 2}, y[3] = {3, -2, 5};
    Plot_Draw_Dimension_Chain_Projected(3, x, y, 10, 0, 0, 0, 0.1);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"2.00", "1.00"}));
    EXPECT_LT(first_text_y(out.text()), 0.0);
    // A vertical reference line upwards: ascending y 1, 3 (distance 2).
    out.clear();
    const double vx[2] = {9, 0}, vy[2] = {3, 1};
    Plot_Draw_Dimension_Chain_Projected(2, vx, vy, 5, 0, 5, 10, 0.1);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 "), (std::vector<std::string>{"2.00"}));
}
