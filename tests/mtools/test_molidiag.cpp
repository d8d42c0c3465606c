// Value diagrams along a member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mtools/molidiag.h"
#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

class PlotDiagramTest : public ::testing::Test {
protected:
    Plot_Capture out;
    Plot_Value_Diagram_Rec rec{};
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        Plot_Begin_Window(out.stream, 0, 0, 100, 100, 0.1, 0.1, 0.0, nullptr);
        out.clear();
    }
    void TearDown() override
    {
        Plot_Value_Diagram_Free(&rec);
        Plot_Reset_State_For_Test();
    }
    // A member from (0, 0) to (length, 0) with stations every 10 units.
    void diagram(std::vector<double> values, double length = 30)
    {
        Plot_Value_Diagram_Init(&rec, static_cast<int>(values.size()));
        rec.x2 = length;
        for (size_t i = 0; i < values.size(); ++i) {
            rec.positions[i] = 10.0 * static_cast<double>(i);
            rec.values[i] = values[i];
        }
    }
};

} // namespace

TEST_F(PlotDiagramTest, RecordInitCopyAndFree)
{
    Plot_Value_Diagram_Init(&rec, 3);
    EXPECT_EQ(rec.filling, 11);
    EXPECT_EQ(rec.base_line, 1);
    EXPECT_EQ(rec.reserved, 2);
    EXPECT_EQ(rec.factor, 1.0);
    EXPECT_EQ(rec.text_distance, 0.3);
    EXPECT_EQ(rec.decimals, 2);
    EXPECT_EQ(rec.side, 1);
    EXPECT_EQ(rec.values[2], 0.0);
    rec.values[1] = 7;
    Plot_Value_Diagram_Rec copy;
    Plot_Value_Diagram_Init(&copy, 0);
    EXPECT_EQ(copy.values, nullptr);
    Plot_Value_Diagram_Copy(&copy, &rec);
    ASSERT_NE(copy.values, rec.values); // a deep copy
    EXPECT_EQ(copy.values[1], 7.0);
    Plot_Value_Diagram_Rec empty;
    Plot_Value_Diagram_Init(&empty, 0);
    Plot_Value_Diagram_Copy(&copy, &empty);
    EXPECT_EQ(copy.values, nullptr);
    EXPECT_EQ(copy.count, 0);
    Plot_Value_Diagram_Free(&copy);
    Plot_Value_Diagram_Free(&rec);
    EXPECT_EQ(rec.positions, nullptr);
}

TEST_F(PlotDiagramTest, TextsAtTheEndsAndTurningPoints)
{
    // 0, 5, 3, 6: texts at all four (ends, maximum, minimum), sign marks at
    // the two turning points only.
    diagram({0, 5, 3, 6});
    EXPECT_EQ(Plot_Draw_Value_Diagram(&rec), 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 9 "),
              (std::vector<std::string>{"0.00", "5.00", "+", "3.00", "+", "6.00"}));
    // The value 5 at x = 10 lies on the right of the member (below): V = -5;
    // its text D = 0.3 / 0.1 = 3 further out at y = -8.
    EXPECT_NE(out.text().find(" 9 1.000000 -0.800000 1.000000 -0.800000 210 «5.00»"), std::string::npos);
    // The sign mark at the midpoint of the ordinate, (10, -2.5).
    EXPECT_NE(out.text().find(" 9 1.000000 -0.250000 1.000000 -0.250000 210 «+»"), std::string::npos);

    // 4, 2, 1 falls from the start: texts at both ends, a mark at the first.
    out.clear();
    Plot_Value_Diagram_Free(&rec);
    diagram({4, 2, -1});
    rec.decimals = 1;
    Plot_Draw_Value_Diagram(&rec);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 9 "), (std::vector<std::string>{"4.0", "+", "-1.0"}));
}

TEST_F(PlotDiagramTest, AreaFillingBaseLineAndLimits)
{
    // A station beyond the member stands at P2; side 0 draws on the left.
    diagram({2, 2}, 5);
    rec.side = 0;
    rec.filling = -1;
    Plot_Draw_Value_Diagram(&rec);
    std::string t = out.text();
    EXPECT_EQ(Plot_Count_Prefix(t, " 20 "), 0); // no filling record
    // The area: curve (0, 2), (5, 2), then P2 and P1 (paper cm).
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 18 4 ").at(0),
              " 18 4 0.000000 0.200000 0.500000 0.200000 0.500000 0.000000 0.000000 0.000000 ");
    // The dashed base line 0.1 cm to the right of the member, y = -1.
    EXPECT_EQ(Plot_Count_Prefix(t, " 38 2 0.1 0.1 0"), 1);
    EXPECT_EQ(Plot_Lines(t).back(), " 1  0.000000 -0.100000 0.500000 -0.100000");

    // Shorter than 1 mm on paper: nothing.
    out.clear();
    Plot_Value_Diagram_Free(&rec);
    diagram({1, 2}, 0.9);
    EXPECT_EQ(Plot_Draw_Value_Diagram(&rec), 0);
    EXPECT_EQ(out.text(), "");
}
