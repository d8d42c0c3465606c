// Reinforcement bar, type symbols, hatched bands and callouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mtools/moliplot.h"
#include "mtools/molisym.h"
#include "test_moliplot_capture.h"

namespace {

class PlotSymbolTest : public ::testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        Plot_Begin_Window(out.stream, 0, 0, 100, 100, 0.1, 0.1, 0.0, nullptr);
        out.clear();
    }
    void TearDown() override { Plot_Reset_State_For_Test(); }
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(PlotSymbolTest, RebarTextsAndShortBars)
{
    // Length 4: squared 16 < 25, nothing.
    Plot_Draw_Rebar(0, 0, 4, 0, 0.1, 2, 4, 15, 1.34, 0.035, 3, 3);
    EXPECT_EQ(out.text(), "");
    // Length 5: bar, two cross lines and two ticks, four texts. Diameter
    // index 4 is 16 mm; cover 0.035 m is printed as whole centimetres.
    Plot_Draw_Rebar(0, 0, 5, 0, 0.1, 2, 4, 15, 1.34, 0.035, 3, 3);
    std::string t = out.text();
    EXPECT_EQ(Plot_Count_Prefix(t, " 1 "), 5);
    EXPECT_EQ(Plot_Texts_With_Prefix(t, " 10 "),
              (Texts{" 1.34 cm²", "   16/15.0", "C=4cm V=3", "BSt 500S Nr. 3"}));
    // The area text K = 1.6 h / sy = 1.6 above the midpoint (2.5, 0); the
    // diameter symbol at the paper point of its text (0.25, 0.48) moved by
    // (-8.48 h, 1.3 h).
    EXPECT_NE(t.find(" 10 0.250000 0.160000 0.250000 0.160000 210 "), std::string::npos);
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 27 ").at(0), " 27 -0.6 0.6 %FONT%\\DURCHM.OCM");

    // Bar number 0: the grade name alone; an index outside the tables gives
    // no name and a diameter of 0.
    out.clear();
    Plot_Draw_Rebar(0, 0, 0, 10, 0.1, 0, 9, 20, 2.01, 0.05, 1, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 ").at(3), "BSt 220/340");
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 ").at(1), "   28/20.0");
    out.clear();
    Plot_Draw_Rebar(0, 0, 10, 0, 0.1, 7, 30, 20, 2.01, 0.05, 1, 0);
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 ").at(1), "   0/20.0");
    EXPECT_EQ(Plot_Texts_With_Prefix(out.text(), " 10 ").at(3), "");
}

TEST_F(PlotSymbolTest, SymbolsByType)
{
    struct {
        int type, polygons, lines;
    } cases[] = {
        {0, 4, 1}, // end rectangle, three bands, centre line
        {1, 5, 1}, // and the fourth rectangle
        {2, 1, 2}, // hexagon and cross
        {3, 2, 2}, // and the small hexagon
        {4, 0, 5}, // line, two strokes, the two-stroke hook
        {5, 0, 3}, // without the hook
        {6, 0, 4}, // cross and mark (the circle is no line record)
        {7, 0, 2}, // cross only
        {9, 0, 0}, // unknown: the element alone
    };
    for (auto &c : cases) {
        out.clear();
        Plot_Draw_Symbol_By_Type(0, c.type, 2, 10, 10, 20);
        std::string t = out.text();
        EXPECT_EQ(Plot_Count_Prefix(t, " 18 "), c.polygons + (c.type >= 6 && c.type <= 7 ? 1 : 0)) << c.type;
        EXPECT_EQ(Plot_Count_Prefix(t, " 1 "), c.lines) << c.type;
        EXPECT_EQ(Plot_Lines(t).at(2), " 6 0.020000") << c.type;
    }
    // Type 4 with d = 2, L = 20 at (10, 10): the line from x - 1 to x + L + 1.
    out.clear();
    Plot_Draw_Symbol_By_Type(0, 4, 2, 10, 10, 20);
    EXPECT_EQ(Plot_Lines_With_Prefix(out.text(), " 1 ").at(0), " 1  0.900000 1.000000 3.100000 1.000000");
    // The hook ends at (x + L + I + 0.12 d, y + 0.38 d) = (31.24, 10.76).
    EXPECT_EQ(Plot_Lines_With_Prefix(out.text(), " 1 ").at(4), " 1  3.100000 1.100000 3.124000 1.076000");
}

TEST_F(PlotSymbolTest, HatchedBandBesideTheLine)
{
    // Side 3: d to the left of (0, 0) -> (10, 0), so the band reaches y = 2.
    Plot_Draw_Hatched_Band(0, 0, 10, 0, 2, 3);
    std::string t = out.text();
    EXPECT_EQ(Plot_Count_Prefix(t, " 20  45"), 1);
    EXPECT_EQ(Plot_Count_Prefix(t, " 38 2 0.01 0.55 0"), 1);
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 18 4 ").at(0),
              " 18 4 0.000000 0.000000 1.000000 0.000000 1.000000 0.200000 0.000000 0.200000 ");
    // Side 2 on the right; fillings off: " 20  0" and no polygon.
    out.clear();
    Plot_Set_Fillings_On(0);
    Plot_Draw_Hatched_Band(0, 0, 10, 0, 2, 2);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 20  0"), 1);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 "), 0);
}

TEST_F(PlotSymbolTest, HatchedBandHatchesOnlyInThePlotViewFile)
{
    // Band 10 long and 2 wide: 45-degree lines every 1.41 * 2 = 2.82 from
    // t = -2 on; the first only touches the band's corner, the others start
    // at t = 0.82, 3.64, 6.46 and 9.28 (cut at the band's end). The filled
    // polygon goes to the document only.
    Plot_Capture view;
    Plot_Open_DizaVoru(view.stream, 0, 0, 100, 100, 1.0, 0.0, "%s", "T");
    view.clear();
    Plot_Draw_Hatched_Band(0, 0, 10, 0, 2, 3);
    std::string v = view.text();
    dizavoru_file = nullptr; // the capture closes its own stream
    EXPECT_EQ(Plot_Count_Prefix(v, "-line "), 4);
    EXPECT_EQ(Plot_Count_Prefix(v, "-area"), 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 4 "), 1);
}

TEST_F(PlotSymbolTest, CalloutShelfAndLeader)
{
    // Trailing blanks are cut: n = 8, shelf to x2 + (n + 1) h / sy = 10 + 27.
    Plot_Draw_Callout(0, 0, 10, 10, 0.3, "%s", "Kehlnaht   ");
    std::string t = out.text();
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 1 ").at(0), " 1  0.000000 0.000000 1.000000 1.000000");
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 1 ").at(1), " 1  1.000000 1.000000 3.700000 1.000000");
    EXPECT_EQ(Plot_Texts_With_Prefix(t, " 10 "), Texts{"Kehlnaht"});
    // Text at (x2 + 0.6 h / sy, y2 + 0.2 h / sy) = (11.8, 10.6), left-aligned.
    EXPECT_NE(t.find(" 10 1.180000 1.060000"), std::string::npos);

    // The point lies beyond the shelf's far end: the leader goes to that end
    // and the text is right-aligned to it, at 37 - 1.8.
    out.clear();
    Plot_Draw_Callout(60, 10, 10, 10, 0.3, "%s", "Kehlnaht");
    t = out.text();
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 1 ").at(0), " 1  6.000000 1.000000 3.700000 1.000000");
    EXPECT_NE(t.find(" 10 3.520000 1.060000"), std::string::npos);
}

TEST_F(PlotSymbolTest, CalloutWithFlag)
{
    // n = 2: shelf to x2 + 4 * 0.82 h / sy = 10 + 9.84; flag at
    // F = x2 + 0.96 n h / sy = 15.76, Y = 10.6, a triangle of h / sy = 3.
    Plot_Draw_Callout_Flag(0, 0, 10, 10, 0, 0.3, "%d", 42);
    std::string t = out.text();
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 1 ").at(1), " 1  1.000000 1.000000 1.984000 1.000000");
    EXPECT_EQ(Plot_Lines_With_Prefix(t, " 18 3 ").at(0),
              " 18 3 1.576000 1.060000 1.876000 1.060000 1.576000 1.360000 ");
    EXPECT_EQ(Plot_Count_Prefix(t, " 1 "), 5);
    out.clear();
    Plot_Draw_Callout_Flag(0, 0, 10, 10, 1, 0.3, "%d", 42);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 18 "), 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1 "), 2);
}
