// Plot texts and labels.
#include <gtest/gtest.h>

#include <string>

#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

// Checks that a text call writes two matching outputs: a numbered record in scaled coordinates in
// the plot document, and a "-text" entity in unscaled coordinates in a second file. The fixture
// captures both as strings, out and file. Drawing tests call window() first, because the writers
// work from the shared globals plot_window and dizavoru_file. The expected strings then fix
// scaling, rotation, mirroring, alignment codes and text length; the box and circle tests look at
// the document alone.
const double pi = 3.141592653589793;

// The plot state is global, so it is reset on both sides of a test. TearDown runs before the
// members are destroyed, so the reset happens while both captures still exist.
class PlotTextTest : public ::testing::Test {
protected:
    Plot_Capture out;
    Plot_Capture file;
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override { Plot_Reset_State_For_Test(); }
    void window(double x1, double y1, double x2, double y2, double sx, double sy, double rotation)
    {
        // Whatever opening the window writes is cleared, so that tests can compare the complete
        // text of out.
        Plot_Begin_Window(out.stream, x1, y1, x2, y2, sx, sy, rotation, nullptr);
        out.clear();
        dizavoru_file = file.stream;
        plot_window.pv_font = 0;
    }
};

TEST_F(PlotTextTest, AlignmentCodesGiveAnchorAndFileAlignment)
{
    struct Case {
        int vertical, horizontal, anchor, align;
    };
    // The anchor is a sum: 200, plus 0, 8 or 24 for vertical 0, 4 or 2, plus 1, 2 or 4 for
    // horizontal 3, 4 or 1. For example (4, 1) gives 200 + 8 + 4 = 212.
    const Case cases[] = {
        {0, 3, 201, 1},
        {0, 4, 202, 2},
        {0, 1, 204, 3},
        {4, 3, 209, 4},
        {4, 4, 210, 5},
        {4, 1, 212, 6},
        {2, 3, 225, 7},
        {2, 4, 226, 8},
        {2, 1, 228, 9},
        // Outside the table: horizontal counts as left, vertical as top; file alignment 5.
        {1, 1, 228, 5},
        {0, 7, 201, 5},
        {9, 9, 225, 5},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Plot_Text_Anchor(c.vertical, c.horizontal), c.anchor) << c.vertical << c.horizontal;
        EXPECT_EQ(Plot_Text_Alignment(c.vertical, c.horizontal), c.align) << c.vertical << c.horizontal;
    }
}

TEST_F(PlotTextTest, PrintfWritesRecord9AndATextEntity)
{
    window(0, 0, 10, 10, 2.0, 1.0, 0.0);
    Plot_Printf(1.0, 2.0, 4, 1, "F%d", 7);
    // Only x is scaled here: 1 * 2.0 = 2 and 2 * 1.0 = 2. The codes (4, 1) become anchor 212.
    EXPECT_EQ(out.text(), " 9 2.000000 2.000000 2.000000 2.000000 212 «F7»\n");
    // The file keeps the unscaled point (1, 2). The 3 is the length of "F7" plus one, and the
    // closing 6 before the point is the alignment for (4, 1).
    EXPECT_EQ(file.text(), "-text / 1 3 0 2 1 6 1.000000 2.000000 0.000000 1.2 0. 0.\n    «F7»\n");
}

TEST_F(PlotTextTest, PlainWritersHaveFixedPlacements)
{
    window(0, 0, 10, 10, 1.0, 1.0, 0.0);
    Plot_Draw_Text_At(1, 2, "a");
    Plot_Draw_Text_Right_Aligned(1, 2, "b");
    Plot_Draw_Text_Centred(1, 2, "c");
    Plot_Draw_Text_Centred_Vertical(1, 2, "d");
    Plot_Draw_Text_Top_Centred(1, 2, "e");
    Plot_Draw_Text_Bottom_Centred(1, 2, "f");
    // Record 2 holds the point once and no anchor, while record 9 holds it twice. The vertical
    // text has 466 = 210 + 256, the centred anchor plus a turn; the file shows that turn as 90.
    // with alignment 5 unchanged.
    EXPECT_EQ(out.text(), " 2 1.000000 2.000000 «a»\n"
                          " 9 1.000000 2.000000 1.000000 2.000000 212 «b»\n"
                          " 9 1.000000 2.000000 1.000000 2.000000 210 «c»\n"
                          " 9 1.000000 2.000000 1.000000 2.000000 466 «d»\n"
                          " 9 1.000000 2.000000 1.000000 2.000000 226 «e»\n"
                          " 9 1.000000 2.000000 1.000000 2.000000 202 «f»\n");
    EXPECT_EQ(file.text(), "-text / 1 2 0 2 1 7 1.000000 2.000000 0. 1.2 0. 0.\n    «a»\n"
                           "-text / 1 2 0 2 1 6 1.000000 2.000000 0. 1.2 0. 0.\n    «b»\n"
                           "-text / 1 2 0 2 1 5 1.000000 2.000000 0. 1.2 0. 0.\n    «c»\n"
                           "-text / 1 2 0 2 1 5 1.000000 2.000000 90. 1.2 0. 0.\n    «d»\n"
                           "-text / 1 2 0 2 1 8 1.000000 2.000000 0. 1.2 0. 0.\n    «e»\n"
                           "-text / 1 2 0 2 1 2 1.000000 2.000000 0. 1.2 0. 0.\n    «f»\n");
}

TEST_F(PlotTextTest, RotatedWritersTurnThePointAndCarryTheRelativeAngle)
{
    window(0, 0, 10, 10, 1.0, 1.0, pi / 2.0);
    Plot_Draw_Text_Centred(1, 0, "A");
    // (1, 0) turned by -90 degrees is (0, -1); record 14 has 0 - 90 degrees.
    Plot_Draw_Text_Centred_Rotated(1, 0, "A");
    EXPECT_EQ(out.text(), " 9 1.000000 0.000000 1.000000 0.000000 210 «A»\n"
                          " 14 -90.000000 0\n"
                          " 10 0.000000 -1.000000 0.000000 -1.000000 210 «A»\n");
    // A search, because the unrotated text's entity is in the file too. The angle here is +90,
    // while record 14 has -90.
    EXPECT_NE(file.text().find("-text / 1 2 0 2 1 5 0.000000 -1.000000 90.000000 1.2 0. 0.\n"),
              std::string::npos);
}

TEST_F(PlotTextTest, TextAtRotatedAndPrintfRotated)
{
    window(0, 0, 10, 10, 1.0, 1.0, 0.0);
    Plot_Set_Text_Angle(pi / 2.0);
    Plot_Draw_Text_At_Rotated(1, 2, "x");
    Plot_Printf_Rotated(1, 2, 2, 3, "%s", "y");
    // The angle set once holds for both calls, and each writes its own record 14 first. Records 3
    // and 10 are the rotated counterparts of 2 and 9.
    EXPECT_EQ(out.text(), " 14 90.000000 0\n 3 1.000000 2.000000 «x»\n"
                          " 14 90.000000 0\n 10 1.000000 2.000000 1.000000 2.000000 225 «y»\n");
    EXPECT_EQ(file.text(), "-text / 1 2 0 2 1 7 1.000000 2.000000 90.000000 1.2 0. 0.\n    «x»\n"
                           "-text / 1 2 0 2 1 7 1.000000 2.000000 90.000000 1.2 0. 0.\n    «y»\n");
}

TEST_F(PlotTextTest, DownwardWindowMirrorsEveryTextInTheFile)
{
    window(0, 10, 10, 0, 1.0, 1.0, 0.0); // flip_sum 10
    Plot_Draw_Text_Bottom_Centred(1, 3, "u");
    Plot_Printf(1, 3, 0, 3, "v");
    Plot_Draw_Text_At_Rotated(1, 3, "w");
    std::vector<std::string> lines = Plot_Lines(file.text());
    ASSERT_EQ(lines.size(), 6u);
    // Each text takes two lines, entity and string, so the entities are at 0, 2 and 4. The
    // mirrored y is 10 - 3 = 7.
    for (int i : {0, 2, 4}) EXPECT_NE(lines[i].find(" 1.000000 7.000000 "), std::string::npos);
}

TEST_F(PlotTextTest, FileGetsTheFormattedLengthAndTheSelectedFont)
{
    window(0, 0, 10, 10, 1.0, 1.0, 0.0);
    plot_window.pv_font = 2;
    Plot_Printf(0, 0, 0, 3, "%.1f", 12.25);
    // The formatted number has 4 characters, so the length field is 5; the 2 after it is the font.
    EXPECT_EQ(Plot_Lines(file.text())[0], "-text / 1 5 2 2 1 1 0.000000 0.000000 0.000000 1.2 0. 0.");
}

TEST_F(PlotTextTest, PrintfIsCutTo255Characters)
{
    window(0, 0, 10, 10, 1.0, 1.0, 0.0);
    std::string long_text(300, 'x');
    Plot_Printf(0, 0, 0, 3, "%s", long_text.c_str());
    std::string line = Plot_Lines(out.text())[0];
    size_t open = line.find("«"), close = line.find("»");
    ASSERT_NE(open, std::string::npos);
    // The extra 1 takes off the opening mark, which counts as a single byte here.
    EXPECT_EQ(close - open - 1, 255u);
    EXPECT_NE(file.text().find("-text / 1 256 "), std::string::npos);
}

TEST_F(PlotTextTest, TextBoxHalfWidthDependsOnTheLength)
{
    window(0, 0, 10, 10, 1.0, 1.0, 0.0);
    // Height 0.5 at scale 1: e = 0.8 * 0.5 = 0.4; one character: w = e.
    Plot_Draw_Text_Box(0, 0, 0.5, "A");
    // Area first, then the four edges, then the text, all between the records 30/52 and 31/53.
    EXPECT_EQ(out.text(), " 13 0.500000\n 30\n 52\n 20  0\n"
                          " 24  -0.400000 0.400000 0.400000 -0.400000\n"
                          " 1  -0.400000 -0.400000 -0.400000 0.400000\n"
                          " 1  -0.400000 0.400000 0.400000 0.400000\n"
                          " 1  0.400000 0.400000 0.400000 -0.400000\n"
                          " 1  0.400000 -0.400000 -0.400000 -0.400000\n"
                          " 14 0.000000 0\n"
                          " 10 0.000000 0.000000 0.000000 0.000000 210 «A»\n"
                          " 31\n 53\n");
    out.clear();
    // Two characters: w = 0.8 * 2 * e = 0.64.
    Plot_Draw_Number_Box(0, 0, 0.5, 12);
    EXPECT_NE(out.text().find(" 24  -0.640000 0.400000 0.640000 -0.400000\n"), std::string::npos);
    out.clear();
    // Scaled: pen record before the element, e = 0.8 * 1 / 4 = 0.2.
    Plot_Draw_Text_Box_Scaled(0, 0, 1.0, 4.0, "A");
    // The 23 characters compared end just after " 24", so this checks the record order without the
    // coordinates.
    EXPECT_EQ(out.text().compare(0, 23, " 4 2\n 30\n 52\n 20  0\n 24"), 0);
    EXPECT_NE(out.text().find(" 24  -0.200000 0.200000 0.200000 -0.200000\n"), std::string::npos);
}

TEST_F(PlotTextTest, TextCircleDiameter)
{
    window(0, 0, 10, 10, 1.0, 1.0, 0.0);
    // "7": D = 1 * 0.25 * 1.52 * 1.5 = 0.57, radius 0.285.
    Plot_Draw_Text_Circle(0, 0, 0.25, 1.0, "7");
    std::vector<std::string> lines = Plot_Lines(out.text());
    // Stops the test here if records are missing, since lines[5] is read below.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], " 38 0   0");
    EXPECT_EQ(lines[3], " 20  0");
    EXPECT_EQ(lines[4], " 4 2");
    // The circle is a polygon of 32 points whose first point is (radius, 0).
    EXPECT_EQ(lines[5].compare(0, 18, " 18 32 0.285000 0."), 0);
    out.clear();
    // "12": D = 2 * 0.25 * 1.52 = 0.76, radius 0.38.
    Plot_Draw_Number_Circle(0, 0, 0.25, 1.0, 12);
    // The extra factor 1.5 applies to the single character only; two characters already give 0.76
    // / 2 = 0.38.
    EXPECT_NE(out.text().find(" 18 32 0.380000 0."), std::string::npos);
    EXPECT_NE(out.text().find("«12»"), std::string::npos);
}

} // namespace
