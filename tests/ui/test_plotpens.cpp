// Plot pens of report sketches.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "mtools/moliplot.h"
#include "mtools/test_moliplot_capture.h"
#include "ui/plotpens.h"

namespace {

// Redirects plot output into a Plot_Capture, so a test draws, compares out.text() with the exact
// records and calls out.clear() before the next case. With the scales at 1.0, the expected
// coordinates equal the arguments.
class PlotPenTest : public ::testing::Test {
protected:
    Plot_Capture out;
    // The stream and the scales are set last, so nothing the two calls before them do to
    // plot_window can override them.
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        Form_Init_Plot_Pens();
        plot_window.plot_doc_stream = out.stream;
        plot_window.scale_x = plot_window.scale_y = plot_window.scale_max = 1.0;
    }
    // Runs while out still exists, since gtest destroys the fixture's members only after TearDown.
    void TearDown() override { Plot_Reset_State_For_Test(); }
};

TEST_F(PlotPenTest, TableAfterInitialisation)
{
    const int expected[21][3] = {
        {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50}, {125, 125, 255},
        {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},      {30, 150, 30}, {255, 255, 100},
        {255, 255, 50},  {128, 64, 0},    {128, 128, 0},   {224, 224, 224}, {72, 69, 126}, {233, 233, 233},
        {250, 250, 250}, {165, 75, 165},  {171, 12, 36},
    };
    for (int i = 0; i < 21; i++)
        for (int k = 0; k < 3; k++) EXPECT_EQ(plot_pen_tab[i][k], expected[i][k]) << i;
    // A first component of -1 marks an entry without a colour; the other two components are not
    // checked.
    for (int i = 21; i <= 28; i++) EXPECT_EQ(plot_pen_tab[i][0], -1) << i;
    // Entry 29 is not touched.
    plot_pen_tab[29][0] = 7;
    Form_Init_Plot_Pens();
    EXPECT_EQ(plot_pen_tab[29][0], 7);
    // The table outlives the test and Form_Init_Plot_Pens skips this entry, so that call in the
    // next SetUp would not remove the 7.
    plot_pen_tab[29][0] = 0;
}

TEST_F(PlotPenTest, NamedNumbersAndTheirSketchRoles)
{
    EXPECT_EQ(plot_colour_black, 0);
    EXPECT_EQ(plot_colour_white, 1);
    EXPECT_EQ(plot_colour_grey, 2);
    EXPECT_EQ(plot_colour_red, 4);
    EXPECT_EQ(plot_colour_light_blue, 5);
    EXPECT_EQ(plot_colour_blue, 6);
    EXPECT_EQ(plot_colour_light_green, 8);
    EXPECT_EQ(plot_colour_green, 10);
    EXPECT_EQ(plot_colour_brown, 13);
    EXPECT_EQ(plot_colour_olive, 14);
    EXPECT_EQ(plot_colour_light_grey, 15);
    EXPECT_EQ(plot_colour_slate, 16);
    EXPECT_EQ(plot_colour_pale_grey, 17);
    EXPECT_EQ(plot_style_26, 26);
    EXPECT_EQ(plot_style_34, 34);
    EXPECT_EQ(plot_style_43, 43);
    EXPECT_EQ(plot_style_59, 59);
    // The printed sketches read the same numbers under their roles.
    EXPECT_EQ(plot_pen_text, 0);
    // The roles reuse colour numbers from above: weld 2 is grey, washer 13 brown, marks 10 green.
    // Renumbering a colour therefore affects its role too.
    EXPECT_EQ(plot_pen_weld, 2);
    EXPECT_EQ(plot_pen_washer, 13);
    EXPECT_EQ(plot_pen_marks, 10);
    EXPECT_EQ(plot_pen_web_plate, 15);
    EXPECT_EQ(plot_pen_stiffener, 17);
    EXPECT_EQ(plot_filling_section, 34);
    EXPECT_EQ(plot_filling_shank, 59);
    EXPECT_EQ(plot_pen_pair_first, 1);
    EXPECT_EQ(plot_pen_pair_second, 0);
    Form_Set_Plot_Pen_Pair(3, 4);
    EXPECT_EQ(plot_pen_pair_first, 3);
    EXPECT_EQ(plot_pen_pair_second, 4);
    Form_Init_Plot_Pens();
    EXPECT_EQ(plot_pen_pair_first, 1);
}

TEST_F(PlotPenTest, SelectingAPenSetsTheDrawingColour)
{
    // The leading 50 is the record's number; 255 50 50 is entry 4 of the table.
    Form_Select_Plot_Pen(4);
    EXPECT_EQ(out.text(), "50 255 50 50\n");
    out.clear();
    // 21 and 28 are the ends of the -1 range, the rest lie outside entries 0 to 29. Pen 29 is left
    // out because initialisation does not define it.
    for (int pen : {21, 28, 29 + 1, 100, -1, -30}) Form_Select_Plot_Pen(pen);
    EXPECT_EQ(out.text(), "");
    int r = 9, g = 9, b = 9;
    EXPECT_EQ(Form_Get_Plot_Pen(16, &r, &g, &b), 0);
    EXPECT_EQ(r, 72);
    EXPECT_EQ(g, 69);
    EXPECT_EQ(b, 126);
    // The variables still hold 72, 69 and 126 from pen 16, so the zeros show that a failed lookup
    // clears its outputs.
    EXPECT_EQ(Form_Get_Plot_Pen(22, &r, &g, &b), 1);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Form_Get_Plot_Pen(-1, &r, nullptr, nullptr), 1);
}

TEST_F(PlotPenTest, PlotLineIsItsOwnElement)
{
    Form_Plot_Line(0, 0, 1, 2, 4, 3);
    EXPECT_EQ(out.text(), " 30\n 52\n50 255 50 50\n 4 3\n 1  0.000000 0.000000 1.000000 2.000000\n"
                          " 31\n 53\n");
    out.clear();
    Form_Plot_Line(0, 0, 1, 2, 25, 1); // an invalid colour keeps the current one
    EXPECT_EQ(out.text(), " 30\n 52\n 4 1\n 1  0.000000 0.000000 1.000000 2.000000\n 31\n 53\n");
    out.clear();
    // A negative colour or pen suppresses the whole element, whereas colour 25 above only drops
    // the colour record.
    Form_Plot_Line(0, 0, 1, 2, 4, -1);
    Form_Plot_Line(0, 0, 1, 2, -1, 1);
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotPenTest, PlotArcFillsAndOutlines)
{
    // Fill colour 5 with style 26 gives the polygon; pen 2 with colour 0 then gives the outline.
    Form_Plot_Arc(0, 0, 1.0, 5, 26, 2, 0);
    std::vector<std::string> lines = Plot_Lines(out.text());
    // Stops the test here if the output is short, because lines[6] is read below.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[2], "50 125 125 255");
    EXPECT_EQ(lines[3], " 20  26");
    EXPECT_EQ(lines[4].compare(0, 22, " 18 32 1.000000 0.0000"), 0); // diameter 2
    EXPECT_EQ(lines[5], " 4 2");
    EXPECT_EQ(lines[6], "50 0 0 0");
    EXPECT_EQ(lines.back(), " 53");
    EXPECT_GE(Plot_Count_Prefix(out.text(), " 1  "), 32);
    out.clear();
    // Neither fill nor pen: still the element and the full outline.
    Form_Plot_Arc(0, 0, 1.0, -1, 26, -1, 0);
    std::string text = out.text();
    EXPECT_EQ(text.compare(0, 8, " 30\n 52\n"), 0);
    EXPECT_EQ(Plot_Count_Prefix(text, " 18"), 0);
    EXPECT_EQ(Plot_Count_Prefix(text, " 4 "), 0);
    EXPECT_EQ(Plot_Count_Prefix(text, "50 "), 0);
    EXPECT_GE(Plot_Count_Prefix(text, " 1  "), 32);
}

TEST_F(PlotPenTest, PlotRingBuildsOnePolygonWithTheInnerCircleBackward)
{
    Form_Plot_Ring(0, 0, 2.0, 1.0, 4, 5, 26, 1, 0);
    std::string text = out.text();
    // 2n + 2 = 10 corners: outer (2,0) (0,2) (-2,0) (0,-2), back to (2,0),
    // then (1,0) and the inner circle backward (0,-1) (-1,0) (0,1) (1,0).
    std::string polygon;
    // If no polygon record is found, the string stays empty and the sscanf check fails.
    for (const std::string &l : Plot_Lines(text))
        if (l.compare(0, 4, " 18 ") == 0) polygon = l;
    double v[21];
    int n = 0;
    // 21 conversions are the corner count and 20 coordinates; with fewer, part of v would be read
    // uninitialised.
    ASSERT_EQ(sscanf(polygon.c_str(),
                     " 18 %d %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf",
                     &n, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11],
                     &v[12], &v[13], &v[14], &v[15], &v[16], &v[17], &v[18], &v[19]),
              21);
    EXPECT_EQ(n, 10);
    // The closing edge from (1,0) to (2,0) retraces the step inward, so the opposite directions
    // leave the inner circle as a hole.
    const double expected[20] = {2, 0, 0, 2, -2, 0, 0, -2, 2, 0, 1, 0, 0, -1, -1, 0, 0, 1, 1, 0};
    for (int i = 0; i < 20; i++) EXPECT_NEAR(v[i], expected[i], 1e-6) << i;
    EXPECT_NE(text.find(" 4 2\n"), std::string::npos); // pen record 2 whatever the pen
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 4 + 5); // outer n lines, inner n + 1
    out.clear();
    Form_Plot_Ring(0, 0, 2.0, 0.0, 4, 5, 26, 1, 0); // no inner circle
    // With inner radius 0 the polygon has only the n = 4 outer corners instead of 10.
    EXPECT_NE(out.text().find(" 18 4 "), std::string::npos);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 4);
}

TEST_F(PlotPenTest, PlotRingWritesNothingForBadArguments)
{
    // The three calls fail on too many corners, a negative fill, and pen and colour both negative.
    // Unlike the arc, a ring without a fill writes not even the empty element.
    Form_Plot_Ring(0, 0, 2.0, 1.0, 65, 5, 26, 1, 0);
    Form_Plot_Ring(0, 0, 2.0, 1.0, 8, -1, 26, 1, 0);
    Form_Plot_Ring(0, 0, 2.0, 1.0, 8, 5, 26, -1, -1);
    EXPECT_EQ(out.text(), "");
}

} // namespace
