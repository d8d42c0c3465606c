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

// A chain through points in their order lays out its texts together. Window
// 0.1 cm of paper per unit, h = 0.1 cm: a text is 2h = 0.2 cm a character
// wide, centred in its interval when it fits between the ends; a text too
// wide moves outside, its near edge 1.5h (the line's run-on h and h/2)
// beyond the point: the chain's outer end for the first and the last
// interval, else toward the longer neighbour, where it keeps h/2 from every
// text and h/4 from every point; else it stands over the interval's middle
// in the stagger row 2.8·2h = 0.56 cm beside the line, or the far one
// 4.0·2h = 0.8 cm where the near row is taken there. Level texts stand
// 0.8·2h = 0.16 cm above the line y = 5 cm.
TEST_F(PlotChainTest, ChainThroughPointsKeepsItsTextsApart)
{
    struct Case {
        const char *what;
        std::vector<double> x;      // units along y = 50
        std::vector<double> text_x; // paper cm, in drawing order
        std::vector<double> text_y;
        double result;
    };
    const Case cases[] = {
        // "1" of 0.1 cm at the chain's end: right of 3.1 by 0.15 + 0.1.
        {"narrow end", {0, 10, 30, 31}, {0.5, 2.0, 3.35}, {5.16, 5.16, 5.16}, 0.0},
        // The narrow first interval goes out before the chain's start.
        {"narrow start", {0, 1, 21}, {-0.25, 1.1}, {5.16, 5.16}, 0.0},
        // Inside the chain toward the longer neighbour (2.0 against 1.0 cm):
        // box 1.25..1.45, clear of the "20" at 1.9..2.3.
        {"narrow inner", {0, 10, 11, 31}, {0.5, 1.35, 2.1}, {5.16, 5.16, 5.16}, 0.0},
        // Both neighbours' "5" fill the room beside the "1": the near row.
        {"no room beside", {0, 5, 6, 11}, {0.25, 0.55, 0.85}, {5.16, 5.56, 5.16}, 2.0},
        // Two in a row: the second finds the near row taken over 0.6..0.7.
        {"two without room", {0, 5, 6, 7, 12}, {0.25, 0.55, 0.65, 0.95}, {5.16, 5.56, 5.80, 5.16}, 3.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        out.clear();
        const std::vector<double> y(c.x.size(), 50.0);
        EXPECT_EQ(Plot_Draw_Dimension_Chain_Points(static_cast<int>(c.x.size()), c.x.data(), y.data(), 0.1),
                  c.result);
        const std::vector<std::string> lines = Plot_Lines_With_Prefix(out.text(), " 10 ");
        ASSERT_EQ(lines.size(), c.text_x.size());
        for (size_t k = 0; k < lines.size(); k++) {
            double tx = 0, ty = 0;
            ASSERT_EQ(sscanf(lines[k].c_str(), " 10 %lf %lf", &tx, &ty), 2);
            EXPECT_NEAR(tx, c.text_x[k], 1e-6) << k;
            EXPECT_NEAR(ty, c.text_y[k], 1e-6) << k;
        }
    }
}
