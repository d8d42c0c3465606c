// Dimension lines.
#include <gtest/gtest.h>

#include <string>

#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

const double pi = 3.141592653589793;

// The text between the guillemets of the first record that begins with prefix,
// or "(none)".
std::string text_of(const std::string &out, const std::string &prefix)
{
    for (const std::string &l : Plot_Lines(out)) {
        if (l.compare(0, prefix.size(), prefix) != 0) continue;
        size_t open = l.find("«"), close = l.rfind("»");
        if (open == std::string::npos || close == std::string::npos) continue;
        return l.substr(open + 1, close - open - 1);
    }
    return "(none)";
}

std::string line_starting(const std::string &out, const std::string &prefix)
{
    for (const std::string &l : Plot_Lines(out))
        if (l.compare(0, prefix.size(), prefix) == 0) return l;
    return "(none)";
}

class PlotDimensionTest : public ::testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override { Plot_Reset_State_For_Test(); }
    // Drawing units at 0.1 cm each (scale 1:10 for millimetres in cm).
    void window(double x1 = 0, double y1 = 0, double x2 = 100, double y2 = 100, double s = 0.1,
                double rotation = 0.0)
    {
        Plot_Begin_Window(out.stream, x1, y1, x2, y2, s, s, rotation, nullptr);
        out.clear();
    }
};

TEST_F(PlotDimensionTest, WholeRecordSequenceOfAHorizontalDimension)
{
    window();
    // Length 12.34 shown as 12 with the tenths digit 3 raised. h = 0.1 cm,
    // sx = sy = 0.1: the line runs on by h/sx = 1 beyond both points,
    // witness lines 4 above and 2 below, ticks dx = dy = 0.4 * 1.5 = 0.6.
    // Text: H = 0.21, K = 2 h 0.8 / sy = 1.6 above the midpoint (6.17, 0);
    // raised digit at + (0.4 n H / sx, 0.25 H / sy) = (1.68, 0.525).
    double r = Plot_Draw_Dimension(0, 0, 12.34, 0, 0.1, 0);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(out.text(), " 30\n 52\n 4 1\n 38 0   0\n"
                          " 1  -0.100000 0.000000 1.334000 0.000000\n"
                          " 1  0.000000 0.400000 0.000000 -0.200000\n"
                          " 1  1.234000 0.400000 1.234000 -0.200000\n"
                          " 1  -0.060000 -0.060000 0.060000 0.060000\n"
                          " 1  1.174000 -0.060000 1.294000 0.060000\n"
                          " 13 0.210000\n 8 6\n"
                          " 14 0.000000 0\n"
                          " 10 0.617000 0.160000 0.617000 0.160000 210 «12»\n"
                          " 13 0.157500\n"
                          " 14 0.000000 0\n"
                          " 3 0.785000 0.212500 «3»\n"
                          " 31\n 53\n");
}

TEST_F(PlotDimensionTest, TenthsRounding)
{
    struct Case {
        double length;
        const char *main, *raised;
    };
    const Case cases[] = {{12.34, "12", "3"}, {12.04, "12", " "}, {12.96, "13", " "}, {7.06, "7", "1"}};
    for (const Case &c : cases) {
        window();
        Plot_Draw_Dimension(0, 0, c.length, 0, 0.1, 0);
        EXPECT_EQ(text_of(out.text(), " 10 "), c.main) << c.length;
        EXPECT_EQ(text_of(out.text(), " 3 "), c.raised) << c.length;
    }
}

TEST_F(PlotDimensionTest, MetresInHundredthsWithAHalfRaised)
{
    struct Case {
        double length;
        const char *main, *raised;
    };
    const Case cases[] = {
        {0.125, "12", "5"},        {0.128, "13", "(none)"}, {1.235, "1.23", "5"},
        {1.238, "1.24", "(none)"}, {2.5, "2.50", "(none)"},
    };
    for (const Case &c : cases) {
        window(0, 0, 10, 10, 1.0);
        Plot_Draw_Dimension_Metres(0, 0, c.length, 0, 0.1);
        EXPECT_EQ(text_of(out.text(), " 10 "), c.main) << c.length;
        EXPECT_EQ(text_of(out.text(), " 3 "), c.raised) << c.length;
    }
    window(0, 0, 10, 10, 1.0);
    EXPECT_EQ(Plot_Draw_Dimension_Metres(0, 0, 0.004, 0, 0.1), 0.0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotDimensionTest, UnitsWithHalvesOrTenths)
{
    struct Case {
        double length, unit;
        const char *main, *raised;
    };
    const Case cases[] = {
        {0.1234, 0.01, "12", "5"},       // 12.3 units: a half shown
        {1.238, 0.01, "1.24", "(none)"}, // 123.8 rounds up to 124, shown in hundreds
        {0.1234, -0.01, "12", "3"},      // tenths mode
        {0.1200, -0.01, "12", "0"},
    };
    for (const Case &c : cases) {
        window(0, 0, 10, 10, 1.0);
        Plot_Draw_Dimension_Units(0, 0, c.length, 0, 0.1, c.unit, 0);
        EXPECT_EQ(text_of(out.text(), " 10 "), c.main) << c.length << " " << c.unit;
        EXPECT_EQ(text_of(out.text(), " 3 "), c.raised) << c.length << " " << c.unit;
    }
    window(0, 0, 10, 10, 1.0);
    EXPECT_EQ(Plot_Draw_Dimension_Units(0, 0, 1, 0, 0.1, 0.000005, 0), 0.0);
    EXPECT_EQ(Plot_Draw_Dimension_Units_Raw(0, 0, 0, 1, 0, 0.1, 0.0), 0.0);
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotDimensionTest, TooShortADimensionDrawsOnlyTheEmptyElement)
{
    window();
    EXPECT_EQ(Plot_Draw_Dimension_With_Texts(1, 1, 1.004, 1, 0.1, "0", "", 0, 0), 0.0);
    EXPECT_EQ(out.text(), " 30\n 52\n 31\n 53\n");
}

TEST_F(PlotDimensionTest, PlacementMinusTwoPutsAWideTextBeforeTheFirstPoint)
{
    window();
    // Length 1: "1" is 2 h n / smax = 2 wide, more than 1: text before P1,
    // T = (0, 1.6) - n h (1/sx, 0) = (-1, 1.6).
    Plot_Draw_Dimension(0, 0, 1, 0, 0.1, -2);
    EXPECT_EQ(line_starting(out.text(), " 10 "), " 10 -0.100000 0.160000 -0.100000 0.160000 210 «1»");
    window();
    // Length 50: "50" is 4 wide: centred, never staggered.
    EXPECT_EQ(Plot_Draw_Dimension(0, 0, 50, 0, 0.1, -2), 0.0);
    EXPECT_EQ(line_starting(out.text(), " 10 "), " 10 2.500000 0.160000 2.500000 0.160000 210 «50»");
    window();
    Plot_Draw_Dimension(0, 0, 1, 0, 0.1, 2); // beyond P2: (1 + 1, 1.6)
    EXPECT_EQ(line_starting(out.text(), " 10 "), " 10 0.200000 0.160000 0.200000 0.160000 210 «1»");
}

TEST_F(PlotDimensionTest, ShortDimensionsStaggerTheirTexts)
{
    window();
    // Length 1 with placement 0: text wider than the line. K = 2 h f / sy.
    EXPECT_EQ(Plot_Draw_Dimension(0, 0, 1, 0, 0.1, 0), 2.0);
    EXPECT_EQ(line_starting(out.text(), " 10 "), " 10 0.050000 0.560000 0.050000 0.560000 210 «1»");
    out.clear();
    EXPECT_EQ(Plot_Draw_Dimension(0, 0, 1, 0, 0.1, 0), 3.2);
    EXPECT_EQ(line_starting(out.text(), " 10 "), " 10 0.050000 0.800000 0.050000 0.800000 210 «1»");
    EXPECT_EQ(Plot_Draw_Dimension(0, 0, 1, 0, 0.1, 0), 2.0);
    // A text that fits starts the run again.
    EXPECT_EQ(Plot_Draw_Dimension(0, 0, 50, 0, 0.1, 0), 0.0);
    EXPECT_EQ(Plot_Draw_Dimension(0, 0, 1, 0, 0.1, 0), 2.0);
}

TEST_F(PlotDimensionTest, EndFlagsDropWitnessAndMarkOrTurnMarksIntoDots)
{
    window();
    Plot_Set_Dimension_End_Flags(1);
    Plot_Draw_Dimension(0, 0, 12.34, 0, 0.1, 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 3); // line, witness and tick at P2
    window();
    Plot_Set_Dimension_End_Flags(8);
    Plot_Draw_Dimension(0, 0, 12.34, 0, 0.1, 0);
    std::string text = out.text();
    size_t filling = text.find(" 20  0\n");
    ASSERT_NE(filling, std::string::npos);
    EXPECT_LT(filling, text.find(" 18 32 "));
    EXPECT_EQ(Plot_Count_Prefix(text, " 18 32 "), 2);
    // Dots of diameter 0.075 / sx = 0.75: the first point of the first one.
    EXPECT_NE(text.find(" 18 32 0.037500 0.000000 "), std::string::npos);
    // The line, two witness lines and two full arcs of 32 (or 33) chords.
    EXPECT_GE(Plot_Count_Prefix(text, " 1  "), 3 + 2 * 32);
    EXPECT_LE(Plot_Count_Prefix(text, " 1  "), 3 + 2 * 33);
}

TEST_F(PlotDimensionTest, DownwardWindowTurnsTicksAndText)
{
    window(0, 100, 100, 0); // y runs downward, mirror_sign -1
    Plot_Draw_Dimension(0, 0, 12.34, 0, 0.1, 0);
    EXPECT_NE(out.text().find(" 1  -0.060000 0.060000 0.060000 -0.060000\n"), std::string::npos);
    EXPECT_EQ(line_starting(out.text(), " 14 "), " 14 -180.000000 0");
}

TEST_F(PlotDimensionTest, WindowRotationIsAppliedOnceAndRestored)
{
    window(0, 0, 100, 100, 0.1, pi / 2.0);
    Plot_Set_Text_Angle(0.3);
    // (0, 0)-(0, 12.34) turned by -90 degrees lies along +x.
    Plot_Draw_Dimension(0, 0, 0, 12.34, 0.1, 0);
    std::string first = line_starting(out.text(), " 1  ");
    double x1, y1, x2, y2;
    ASSERT_EQ(sscanf(first.c_str(), " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2), 4);
    EXPECT_NEAR(x1, -0.1, 1e-9);
    EXPECT_NEAR(y1, 0.0, 1e-9);
    EXPECT_NEAR(x2, 1.334, 1e-9);
    EXPECT_NEAR(y2, 0.0, 1e-9);
    EXPECT_EQ(plot_window.rotation, pi / 2.0);
    EXPECT_EQ(plot_window.text_angle, 0.3);
}

TEST_F(PlotDimensionTest, OffsetMovesTheLineToTheLeft)
{
    window();
    Plot_Draw_Dimension_Offset(0, 0, 10, 0, 2, 0.1, 0);
    EXPECT_EQ(line_starting(out.text(), " 1  "), " 1  -0.100000 0.200000 1.100000 0.200000");
    EXPECT_EQ(text_of(out.text(), " 10 "), "10");
}

TEST_F(PlotDimensionTest, DrawingFileGetsPenOneLineTypeZeroAndFontTwo)
{
    Plot_Capture file;
    window();
    dizavoru_file = file.stream;
    plot_window.pv_pen = 5, plot_window.pv_line_type = 2, plot_window.pv_font = 0;
    Plot_Draw_Dimension(0, 0, 12.34, 0, 0.1, 0);
    EXPECT_NE(file.text().find("-line @1 ( @1 -1.000000 0.000000 ) #2 1 0 1 0.0\n"), std::string::npos);
    EXPECT_NE(file.text().find("-text / 1 3 2 2 1 5 6.170000 1.600000 0.000000 1.2 0. 0.\n    «12»\n"),
              std::string::npos);
    // The element's end gives the selections back.
    EXPECT_EQ(plot_window.pv_pen, 5);
    EXPECT_EQ(plot_window.pv_font, 0);
}

} // namespace
