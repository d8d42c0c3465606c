// Plot shapes: lines, boxes, polygons, bands, areas with holes, comparators,
// the filling legend, arcs, circles, sectors, rings and slots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

const double pi = 3.141592653589793;

// The numbers of one record line after its record number.
std::vector<double> numbers_of(const std::string &line)
{
    std::istringstream in(line);
    std::vector<double> values;
    int record;
    in >> record;
    double v;
    while (in >> v) values.push_back(v);
    return values;
}

class PlotShapeTest : public ::testing::Test {
protected:
    Plot_Capture out;
    Plot_Capture file;
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override { Plot_Reset_State_For_Test(); }
    // A window from (0, 0) to (10, 10) (or as given) at the scales, header dropped.
    void window(double sx, double sy, double x1 = 0, double y1 = 0, double x2 = 10, double y2 = 10,
                double rotation = 0.0)
    {
        Plot_Begin_Window(out.stream, x1, y1, x2, y2, sx, sy, rotation, nullptr);
        out.clear();
    }
    // A drawing file is open, numbering from 1, pen 0, filling 0.
    void open_file()
    {
        dizavoru_file = file.stream;
        plot_window.pv_next_point = plot_window.pv_next_entity = 1;
        plot_window.pv_pen = plot_window.pv_filling = plot_window.pv_line_type = 0;
    }
};

TEST_F(PlotShapeTest, LineIsTurnedScaledAndMirroredIntoTheFile)
{
    window(2.0, 3.0);
    open_file();
    Plot_Draw_Line(1.0, 1.0, 2.0, 1.0);
    EXPECT_EQ(out.text(), " 1  2.000000 3.000000 4.000000 3.000000\n");
    EXPECT_EQ(file.text(), "-line @1 ( @1 1.000000 1.000000 ) #2 0 0 1 0.0\n"
                           "-point @2 2.000000 1.000000\n");
    EXPECT_EQ(plot_window.pv_next_entity, 2);
    EXPECT_EQ(plot_window.pv_next_point, 3);
}

TEST_F(PlotShapeTest, LineInATurnedWindowKeepsTheCallersBoundingBox)
{
    window(1.0, 1.0, 0, 0, 10, 10, pi / 2.0);
    Plot_Reset_Bounding_Box();
    // Turned by -90 degrees: (1, 0) -> (0, -1), (2, 0) -> (0, -2).
    Plot_Draw_Line(1.0, 0.0, 2.0, 0.0);
    EXPECT_EQ(out.text(), " 1  0.000000 -1.000000 0.000000 -2.000000\n");
    double xmin, ymin, xmax, ymax;
    Plot_Get_Bounding_Box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1.0);
    EXPECT_EQ(xmax, 2.0);
    EXPECT_EQ(ymin, 0.0);
    EXPECT_EQ(ymax, 0.0);
}

TEST_F(PlotShapeTest, DrawingFileMirrorsYInADownwardWindow)
{
    window(1.0, 1.0, 0, 10, 10, 0); // y runs downward: flip_sum 10
    open_file();
    Plot_Draw_Line(1.0, 1.0, 2.0, 3.0);
    EXPECT_EQ(file.text(), "-line @1 ( @1 1.000000 9.000000 ) #2 0 0 1 0.0\n"
                           "-point @2 2.000000 7.000000\n");
}

TEST_F(PlotShapeTest, PolylineClosesForPositiveCountsOnly)
{
    window(1.0, 1.0);
    const double xs[3] = {0, 1, 2}, ys[3] = {0, 1, 0};
    Plot_Draw_Polyline(3, xs, ys);
    EXPECT_EQ(out.text(), " 1  0.000000 0.000000 1.000000 1.000000\n"
                          " 1  1.000000 1.000000 2.000000 0.000000\n"
                          " 1  0.000000 0.000000 2.000000 0.000000\n");
    out.clear();
    Plot_Draw_Polyline(-3, xs, ys);
    EXPECT_EQ(Plot_Lines_With_Prefix(out.text(), " 1 ").size(), 2u);
    out.clear();
    for (int n : {1, 0, -1}) Plot_Draw_Polyline(n, xs, ys);
    EXPECT_EQ(out.text(), "");
}

TEST_F(PlotShapeTest, RectangleIsFourLines)
{
    window(1.0, 1.0);
    Plot_Draw_Rectangle(1, 2, 3, 4);
    EXPECT_EQ(out.text(), " 1  1.000000 2.000000 1.000000 4.000000\n"
                          " 1  1.000000 4.000000 3.000000 4.000000\n"
                          " 1  3.000000 4.000000 3.000000 2.000000\n"
                          " 1  3.000000 2.000000 1.000000 2.000000\n");
}

TEST_F(PlotShapeTest, BoxCornersFollowTheWindowSenses)
{
    struct Case {
        double x1, y1, x2, y2; // window
        const char *record;
    };
    // Box (3, 4)-(1, 2) in each window: first corner = start of x, end of y.
    const Case cases[] = {
        {0, 0, 10, 10, " 24  1.000000 4.000000 3.000000 2.000000\n"},
        {0, 10, 10, 0, " 24  1.000000 2.000000 3.000000 4.000000\n"},
        {10, 0, 0, 10, " 24  3.000000 4.000000 1.000000 2.000000\n"},
        {10, 10, 0, 0, " 24  3.000000 2.000000 1.000000 4.000000\n"},
    };
    for (const Case &c : cases) {
        window(1.0, 1.0, c.x1, c.y1, c.x2, c.y2);
        Plot_Draw_Box(3, 4, 1, 2);
        EXPECT_EQ(out.text(), c.record);
    }
}

TEST_F(PlotShapeTest, FilledBoxIsAnAreaWithAClosingEdgeOfFourDecimals)
{
    window(1.0, 1.0);
    open_file();
    Plot_Select_Filling(3);
    Plot_Draw_Box(1, 2, 3, 4);
    EXPECT_EQ(file.text(), "-area / 0 3\n"
                           " 4 0 ( @1 ( @1 1.000000 2.000000 ) #2 0 0 0 0.0 )\n"
                           " 0 ( @2 ( @2 1.000000 4.000000 ) #3 0 0 0 0.0 )\n"
                           " 0 ( @3 ( @3 3.000000 4.000000 ) #4 0 0 0 0.0 )\n"
                           " 0 ( @4 ( @4 3.0000 2.0000 ) #1 0 0 0 0.0 )\n");
    EXPECT_EQ(plot_window.pv_next_entity, 5);
    EXPECT_EQ(plot_window.pv_next_point, 5);
}

TEST_F(PlotShapeTest, PolygonRecordAndArea)
{
    window(2.0, 1.0);
    open_file();
    Plot_Select_Pen(4);
    Plot_Select_Filling(2);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Fill_Polygon(3, xs, ys);
    EXPECT_EQ(out.text(), " 18 3 0.000000 0.000000 2.000000 0.000000 0.000000 1.000000 \n");
    EXPECT_EQ(file.text(), "-area / 0 2\n"
                           " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 4 0 1 0.0 )\n"
                           " 0 ( @2 ( @2 1.000000 0.000000 ) #3 4 0 1 0.0 )\n"
                           " 0 ( @3 ( @3 0.000000 1.000000 ) #1 4 0 1 0.0 )\n");
}

TEST_F(PlotShapeTest, NoFillingMeansNoArea)
{
    window(1.0, 1.0);
    open_file();
    Plot_Select_Filling(-1);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Write_Polygon(3, xs, ys);
    Plot_Draw_Box(0, 0, 1, 1);
    EXPECT_EQ(Plot_Lines_With_Prefix(out.text(), " 18 3").size(), 1u);
    EXPECT_EQ(Plot_Lines_With_Prefix(out.text(), " 24 ").size(), 1u);
    EXPECT_EQ(file.text(), "");
}

TEST_F(PlotShapeTest, FillingSwitchStopsPolygonsButNotTriangles)
{
    window(1.0, 1.0);
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1};
    Plot_Set_Fillings_On(0);
    Plot_Fill_Polygon(3, xs, ys);
    EXPECT_EQ(out.text(), "");
    Plot_Fill_Triangle(xs, ys);
    EXPECT_EQ(out.text(), " 18 3 0.000000 0.000000 1.000000 0.000000 0.000000 1.000000 \n");
}

TEST_F(PlotShapeTest, PolygonWidensTheBoxByItsExtremes)
{
    window(1.0, 1.0);
    Plot_Reset_Bounding_Box();
    const double xs[3] = {5, 2, 9}, ys[3] = {1, 7, 3};
    Plot_Write_Polygon(3, xs, ys);
    double xmin, ymin, xmax, ymax;
    Plot_Get_Bounding_Box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 2.0);
    EXPECT_EQ(ymin, 1.0);
    EXPECT_EQ(xmax, 9.0);
    EXPECT_EQ(ymax, 7.0);
    Plot_Reset_Bounding_Box();
    Plot_Write_Polygon(0, xs, ys); // an empty polygon widens nothing
    Plot_Get_Bounding_Box(&xmin, nullptr, nullptr, nullptr);
    EXPECT_EQ(xmin, 1e100);
}

TEST_F(PlotShapeTest, BoxWithHoleWritesTheHoleOnlyWhenStrictlyInside)
{
    window(1.0, 1.0);
    open_file();
    Plot_Draw_Box_With_Hole(0, 0, 10, 10, 5, 5, 2, 2);
    EXPECT_EQ(out.text(), " 24  0.000000 10.000000 10.000000 0.000000\n"
                          " 20  0\n"
                          " 24  2.000000 5.000000 5.000000 2.000000\n");
    EXPECT_EQ(file.text().compare(0, 15, "-area / 1 0\n 4 "), 0);
    EXPECT_NE(file.text().find(" 4 0 ( @5 ( @5 2.000000 2.000000 ) #6 0 0 0 0.0 )\n"), std::string::npos);
    EXPECT_NE(file.text().find(" 0 ( @8 ( @8 5.000000 2.000000 ) #5 0 0 0 0.0 )\n"), std::string::npos);

    out.clear();
    file.clear();
    Plot_Draw_Box_With_Hole(0, 0, 10, 10, 0, 2, 5, 5); // touches the border
    EXPECT_EQ(Plot_Lines_With_Prefix(out.text(), " 24 ").size(), 1u);
    EXPECT_EQ(file.text().compare(0, 12, "-area / 0 0\n"), 0);
}

TEST_F(PlotShapeTest, ThickLineIsABandAroundTheSegment)
{
    window(1.0, 1.0);
    Plot_Draw_Thick_Line(0, 0, 4, 0, 2.0, 1);
    EXPECT_EQ(out.text(), " 18 4 0.000000 -1.000000 4.000000 -1.000000 4.000000 1.000000 0.000000 1.000000 \n"
                          " 1  0.000000 -1.000000 4.000000 -1.000000\n"
                          " 1  4.000000 -1.000000 4.000000 1.000000\n"
                          " 1  4.000000 1.000000 0.000000 1.000000\n"
                          " 1  0.000000 -1.000000 0.000000 1.000000\n");
}

TEST_F(PlotShapeTest, AreaWithHolesWritesOutlineGapsAndCircles)
{
    window(1.0, 1.0);
    open_file();
    const double xs[4] = {0, 10, 10, 0}, ys[4] = {0, 0, 10, 10};
    const int gap_sizes[1] = {3};
    const double gx[3] = {1, 2, 1}, gy[3] = {1, 1, 2};
    const double cx[1] = {5}, cy[1] = {5}, area[1] = {pi}; // radius 1
    Plot_Fill_Area_With_Holes(4, xs, ys, 1, gap_sizes, gx, gy, 1, cx, cy, area);
    std::vector<std::string> lines = Plot_Lines(out.text());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], " 20  0");
    EXPECT_EQ(lines[2], " 18 3 1.000000 1.000000 2.000000 1.000000 1.000000 2.000000 ");
    std::vector<double> circle = numbers_of(lines[3]);
    ASSERT_EQ(circle.size(), 65u);
    EXPECT_EQ(circle[0], 32);
    EXPECT_NEAR(circle[1], 6.0, 1e-6);
    EXPECT_NEAR(circle[2], 5.0, 1e-6);
    EXPECT_EQ(file.text().compare(0, 14, "-area / 2 0\n 4"), 0);
    EXPECT_NE(file.text().find(" 3 0 ( @5 ( @5 1.000000 1.000000 ) #6 0 0 0 0.0 )\n"), std::string::npos);
    EXPECT_NE(file.text().find(" 2 0 ( @8 ( @8 5.000000 6.000000 ) #9 0 0 0 1.000000 )\n"
                               " 0 ( @9 ( @9 5.000000 4.000000 ) #8 0 0 0 1.000000 )\n"),
              std::string::npos);
}

TEST_F(PlotShapeTest, PointComparatorsSortLikeQsortExpects)
{
    double points[3][2] = {{2, 5}, {1, 9}, {3, 1}};
    qsort(points, 3, sizeof points[0], Plot_Compare_X_Ascending);
    EXPECT_EQ(points[0][0], 1);
    EXPECT_EQ(points[2][0], 3);
    qsort(points, 3, sizeof points[0], Plot_Compare_X_Descending);
    EXPECT_EQ(points[0][0], 3);
    qsort(points, 3, sizeof points[0], Plot_Compare_Y_Ascending);
    EXPECT_EQ(points[0][1], 1);
    qsort(points, 3, sizeof points[0], Plot_Compare_Y_Descending);
    EXPECT_EQ(points[0][1], 9);
    EXPECT_EQ(Plot_Compare_X_Ascending(points[0], points[0]), 0);
}

TEST_F(PlotShapeTest, FillingLegendHasElevenRowsOfSixCells)
{
    Plot_Write_Filling_Legend(out.stream);
    std::string text = out.text();
    // The bold heading line comes first, then the graphics window.
    const size_t heading = text.find(" ╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:\n");
    const size_t window =
        text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0.000000 15.000000 26.000000 0.000000\n");
    ASSERT_NE(heading, std::string::npos) << text;
    ASSERT_NE(window, std::string::npos) << text;
    EXPECT_LT(heading, window);
    std::vector<std::string> numbers = Plot_Lines_With_Prefix(text, " 9 ");
    ASSERT_EQ(numbers.size(), 65u);
    // Filling 64 sits in the fifth cell of row 11: X = 4 * 2.5, Y = 10 * 2.
    EXPECT_EQ(numbers[64], " 9 11.250000 21.000000 11.250000 21.000000 210 «64»");
    EXPECT_EQ(numbers[60], " 9 1.250000 21.000000 1.250000 21.000000 210 «60»");
    EXPECT_EQ(numbers[59], " 9 13.750000 19.000000 13.750000 19.000000 210 «59»");
    EXPECT_NE(text.find(" 20  64\n"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), " -1\n");
}

// Circular shapes.

// End points of the line records as pairs (x1, y1, x2, y2).
std::vector<std::vector<double>> line_records(const std::string &text)
{
    std::vector<std::vector<double>> lines;
    for (const std::string &l : Plot_Lines_With_Prefix(text, " 1  ")) lines.push_back(numbers_of(l));
    return lines;
}

TEST_F(PlotShapeTest, ShortArcStepsAlongTheFineGrid)
{
    window(1.0, 1.0);
    Plot_Draw_Arc(0, 0, 2, 10, 85);
    auto lines = line_records(out.text());
    // From 10 degrees over the grid angles 11.25 .. 90 (step 5.625) to 95 degrees.
    ASSERT_EQ(lines.size(), 16u);
    const double d = pi / 180.0;
    EXPECT_NEAR(lines[0][0], std::cos(10 * d), 1e-6);
    EXPECT_NEAR(lines[0][1], std::sin(10 * d), 1e-6);
    EXPECT_NEAR(lines[0][2], std::cos(11.25 * d), 1e-6);
    EXPECT_NEAR(lines[0][3], std::sin(11.25 * d), 1e-6);
    EXPECT_NEAR(lines[14][2], 0.0, 1e-6);
    EXPECT_NEAR(lines[14][3], 1.0, 1e-6);
    EXPECT_NEAR(lines[15][2], std::cos(95 * d), 1e-6);
    EXPECT_NEAR(lines[15][3], std::sin(95 * d), 1e-6);
}

TEST_F(PlotShapeTest, FullCircleJoinsTheCoarseGridBackToTheStart)
{
    window(1.0, 1.0);
    open_file();
    Plot_Draw_Arc(0, 0, 2, 0, 360);
    auto lines = line_records(out.text());
    ASSERT_GE(lines.size(), 32u);
    ASSERT_LE(lines.size(), 33u); // the last one may have zero length
    for (size_t i = 0; i < 32; i++) {
        EXPECT_NEAR(lines[i][2], std::cos((i + 1) * pi / 16.0), 1e-6) << i;
        EXPECT_NEAR(lines[i][3], std::sin((i + 1) * pi / 16.0), 1e-6) << i;
    }
    EXPECT_NEAR(lines.back()[2], 1.0, 1e-6);
    EXPECT_NEAR(lines.back()[3], 0.0, 1e-6);
    std::string f = file.text();
    EXPECT_EQ(f.compare(0, 11, "-opengroup\n"), 0);
    EXPECT_EQ(f.substr(f.size() - 12), "-closegroup\n");
}

TEST_F(PlotShapeTest, NegativeStartIsRaisedByAWholeTurn)
{
    window(1.0, 1.0);
    Plot_Draw_Arc(0, 0, 2, -90, 90); // 270 .. 360 degrees
    auto lines = line_records(out.text());
    ASSERT_GE(lines.size(), 16u);
    EXPECT_NEAR(lines[0][0], 0.0, 1e-6);
    EXPECT_NEAR(lines[0][1], -1.0, 1e-6);
    EXPECT_NEAR(lines.back()[2], 1.0, 1e-6);
    EXPECT_NEAR(lines.back()[3], 0.0, 1e-6);
}

TEST_F(PlotShapeTest, SectorStopsAtItsEndAngle)
{
    window(1.0, 1.0);
    open_file();
    Plot_Fill_Sector(0, 0, 2, 0, 100);
    std::vector<std::string> lines = Plot_Lines(out.text());
    ASSERT_EQ(lines.size(), 1u);
    std::vector<double> v = numbers_of(lines[0]);
    ASSERT_EQ(v.size(), 23u);
    EXPECT_EQ(v[0], 11); // centre, start, 8 grid points 11.25 .. 90, end
    EXPECT_EQ(v[1], 0.0);
    EXPECT_EQ(v[2], 0.0);
    EXPECT_NEAR(v[3], 1.0, 1e-6);
    EXPECT_NEAR(v[5], std::cos(pi / 16.0), 1e-6);
    EXPECT_NEAR(v[19], 0.0, 1e-6); // 90 degrees
    EXPECT_NEAR(v[20], 1.0, 1e-6);
    EXPECT_NEAR(v[21], std::cos(100 * pi / 180.0), 1e-6);
    EXPECT_NEAR(v[22], std::sin(100 * pi / 180.0), 1e-6);
    EXPECT_EQ(file.text(), "-opengroup\n-closegroup\n");
}

TEST_F(PlotShapeTest, CircleIsA32GonAndTwoHalfCircleEdges)
{
    window(2.0, 1.0);
    open_file();
    Plot_Select_Filling(0);
    Plot_Fill_Circle(3, 4, 2);
    std::vector<double> v = numbers_of(Plot_Lines(out.text())[0]);
    ASSERT_EQ(v.size(), 65u);
    EXPECT_NEAR(v[1], 8.0, 1e-6); // (3 + 1) * 2
    EXPECT_NEAR(v[2], 4.0, 1e-6);
    EXPECT_NEAR(v[17], 6.0, 1e-6); // k = 8: (3, 5) scaled
    EXPECT_NEAR(v[18], 5.0, 1e-6);
    EXPECT_EQ(file.text(), "-opengroup\n-area / 0 0\n"
                           " 2 0 ( @1 ( @1 3.000000 5.000000 ) #2 0 0 0 1.000000 )\n"
                           " 0 ( @2 ( @2 3.000000 3.000000 ) #1 0 0 0 1.000000 )\n"
                           "-closegroup\n");
    file.clear();
    Plot_Select_Filling(-1);
    Plot_Fill_Circle(3, 4, 2);
    EXPECT_EQ(file.text(), "");
}

// The number texts of a record line after its record number.
std::vector<std::string> words_of(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    in >> w; // the record number
    while (in >> w) words.push_back(w);
    return words;
}

// v as "%f" prints it.
std::string fixed(double v)
{
    char text[400];
    std::snprintf(text, sizeof text, "%f", v);
    return text;
}

// Dots drawn one after another as the end marks of dimension lines are: a
// filled 32-gon and its outline. Each dot's records print the digits of its
// own corners, (centre + radius * cos or sin of k pi / 16 by the C library)
// times the scale, whatever dot came before: one at the same x, at the same
// y, the same dot again, a smaller one, one through the origin, one of very
// long coordinate texts.
TEST_F(PlotShapeTest, DotsOneAfterAnotherEachPrintTheirOwnCorners)
{
    const double sx = 2.0, sy = 0.5;
    window(sx, sy);
    struct Dot {
        double cx, cy, d;
    };
    const Dot dots[] = {{3, 4, 2},  {3, 9, 2},        {7, 9, 2},    {7, 9, 2}, {7, 9, 1.5},
                        {-1, 0, 2}, {1e-7, -3, 0.25}, {1e30, 5, 2}, {3, 4, 2}};
    for (const Dot &dot : dots) {
        out.clear();
        Plot_Fill_Circle(dot.cx, dot.cy, dot.d);
        Plot_Draw_Arc(dot.cx, dot.cy, dot.d, 0, 360);
        const double r = dot.d / 2.0;
        auto px = [&](int k) { return fixed((dot.cx + r * std::cos(k * pi / 16.0)) * sx); };
        auto py = [&](int k) { return fixed((dot.cy + r * std::sin(k * pi / 16.0)) * sy); };
        const std::vector<std::string> lines = Plot_Lines(out.text());
        ASSERT_EQ(lines.size(), 34u) << dot.cx; // the filling and 33 lines
        const std::vector<std::string> fill = words_of(lines[0]);
        ASSERT_EQ(fill.size(), 65u);
        EXPECT_EQ(fill[0], "32");
        for (int k = 0; k < 32; k++) {
            EXPECT_EQ(fill[1 + 2 * k], px(k)) << dot.cx << " " << dot.cy << " " << k;
            EXPECT_EQ(fill[2 + 2 * k], py(k)) << dot.cx << " " << dot.cy << " " << k;
        }
        // The outline from corner to corner, to k = 32 and to 360 degrees (the same angle).
        for (int i = 0; i < 33; i++) {
            const std::vector<std::string> line = words_of(lines[1 + i]);
            ASSERT_EQ(line.size(), 4u);
            const int b = i < 32 ? i + 1 : 32;
            EXPECT_EQ(line[0], px(i)) << dot.cx << " " << dot.cy << " " << i;
            EXPECT_EQ(line[1], py(i)) << dot.cx << " " << dot.cy << " " << i;
            EXPECT_EQ(line[2], px(b)) << dot.cx << " " << dot.cy << " " << i;
            EXPECT_EQ(line[3], py(b)) << dot.cx << " " << dot.cy << " " << i;
        }
    }
}

// A round circle measures its y offsets with the x scale: after a plain one
// of the same centre and size (and before one) each prints its own y digits,
// cy * sy + r sin * sx and (cy + r sin) * sy.
TEST_F(PlotShapeTest, RoundAndPlainCirclesOfOneCentreKeepTheirOwnY)
{
    const double sx = 2.0, sy = 0.5, cx = 3.0, cy = 4.0, r = 1.0;
    window(sx, sy);
    for (bool round : {false, true, false, true}) {
        out.clear();
        if (round)
            Plot_Fill_Circle_Round(cx, cy, 2.0 * r);
        else
            Plot_Fill_Circle(cx, cy, 2.0 * r);
        const std::vector<std::string> fill = words_of(Plot_Lines(out.text())[0]);
        ASSERT_EQ(fill.size(), 65u);
        for (int k = 0; k < 32; k++) {
            const double s = std::sin(k * pi / 16.0);
            EXPECT_EQ(fill[1 + 2 * k], fixed((cx + r * std::cos(k * pi / 16.0)) * sx)) << round << " " << k;
            EXPECT_EQ(fill[2 + 2 * k], fixed(round ? cy * sy + r * s * sx : (cy + r * s) * sy))
                << round << " " << k;
        }
    }
}

// An arc of 150 degrees from 10 degrees steps along the fine grid, 11.25 ..
// 157.5 degrees (k pi / 32, k = 2 .. 28), and prints the digits of (centre +
// radius * cos or sin by the C library) times the scale.
TEST_F(PlotShapeTest, ShortArcPrintsTheFineGridPoints)
{
    const double sx = 2.0, sy = 0.5, cx = 2.5, cy = -1.25, r = 1.5;
    window(sx, sy);
    Plot_Draw_Arc(cx, cy, 2.0 * r, 10, 150);
    const double deg = 0.017453292519943295, s = 10 * deg, e = s + 150 * deg;
    auto px = [&](double a) { return fixed((cx + r * std::cos(a)) * sx); };
    auto py = [&](double a) { return fixed((cy + r * std::sin(a)) * sy); };
    std::vector<double> angles = {s};
    for (int k = 2; k <= 28; k++) angles.push_back(k * (pi / 32.0));
    angles.push_back(e);
    const std::vector<std::string> lines = Plot_Lines(out.text());
    ASSERT_EQ(lines.size(), angles.size() - 1);
    for (size_t i = 0; i + 1 < angles.size(); i++) {
        const std::vector<std::string> line = words_of(lines[i]);
        ASSERT_EQ(line.size(), 4u);
        EXPECT_EQ(line[0], px(angles[i])) << i;
        EXPECT_EQ(line[1], py(angles[i])) << i;
        EXPECT_EQ(line[2], px(angles[i + 1])) << i;
        EXPECT_EQ(line[3], py(angles[i + 1])) << i;
    }
}

TEST_F(PlotShapeTest, CircleWidensTheBoxByItsDiameter)
{
    window(1.0, 1.0);
    Plot_Reset_Bounding_Box();
    Plot_Fill_Circle(3, 4, 2);
    double xmin, ymin, xmax, ymax;
    Plot_Get_Bounding_Box(&xmin, &ymin, &xmax, &ymax);
    EXPECT_EQ(xmin, 1.0);
    EXPECT_EQ(ymin, 2.0);
    EXPECT_EQ(xmax, 5.0);
    EXPECT_EQ(ymax, 6.0);
}

TEST_F(PlotShapeTest, RoundShapesMeasureTheRadiusWithTheXScale)
{
    window(1.0, 2.0);
    Plot_Fill_Circle_Round(0, 1, 2);
    std::vector<double> v = numbers_of(Plot_Lines(out.text())[0]);
    EXPECT_NEAR(v[18], 3.0, 1e-6); // k = 8: 1 * 2 + 1 * 1
    out.clear();
    open_file();
    Plot_Draw_Arc_Round(0, 0, 2, 0, 90);
    auto lines = line_records(out.text());
    ASSERT_FALSE(lines.empty());
    EXPECT_NEAR(lines.back()[3], 1.0, 1e-6); // not 2: the y offset uses the x scale
    EXPECT_EQ(file.text(), "-opengroup\n-closegroup\n");
}

TEST_F(PlotShapeTest, RingRepeatsTheFirstPointOfEachCircle)
{
    window(1.0, 1.0);
    open_file();
    Plot_Fill_Ring(0, 0, 4, 2);
    std::vector<double> v = numbers_of(Plot_Lines(out.text())[0]);
    ASSERT_EQ(v.size(), 133u);
    EXPECT_EQ(v[0], 66);
    EXPECT_NEAR(v[1], 2.0, 1e-6);
    EXPECT_NEAR(v[65], 2.0, 1e-6); // point 32 repeats point 0
    EXPECT_NEAR(v[67], 1.0, 1e-6); // point 33: inner circle at angle 0
    EXPECT_NEAR(v[131], 1.0, 1e-6);
    EXPECT_NEAR(v[132], 0.0, 1e-6);
    EXPECT_EQ(file.text(), "-opengroup\n-area / 1 0\n"
                           " 2 0 ( @1 ( @1 0.000000 2.000000 ) #2 0 0 0 2.000000 )\n"
                           " 0 ( @2 ( @2 0.000000 -2.000000 ) #1 0 0 0 2.000000 )\n"
                           " 2 0 ( @3 ( @3 0.000000 1.000000 ) #4 0 0 0 1.000000 )\n"
                           " 0 ( @4 ( @4 0.000000 -1.000000 ) #3 0 0 0 1.000000 )\n"
                           "-closegroup\n");
}

TEST_F(PlotShapeTest, FilledSlots)
{
    window(1.0, 1.0);
    Plot_Fill_Slot(0, 0, 4, 2);
    std::vector<double> v = numbers_of(Plot_Lines(out.text())[0]);
    ASSERT_EQ(v.size(), 69u);
    EXPECT_EQ(v[0], 34);
    EXPECT_NEAR(v[1], -1.0, 1e-6);
    EXPECT_NEAR(v[2], 1.0, 1e-6);
    EXPECT_NEAR(v[67], -1.0, 1e-6);
    EXPECT_NEAR(v[68], 1.0, 1e-6);
    out.clear();
    Plot_Fill_Slot(0, 5, 2, 4); // standing: half circles about (0, 7) and (0, 3)
    v = numbers_of(Plot_Lines(out.text())[0]);
    EXPECT_NEAR(v[1], 1.0, 1e-6);
    EXPECT_NEAR(v[2], 7.0, 1e-6);
    EXPECT_NEAR(v[33], -1.0, 1e-6); // point 16: (x - w/2, y + h/2)
    EXPECT_NEAR(v[34], 7.0, 1e-6);
    EXPECT_NEAR(v[35], -1.0, 1e-6); // point 17: bottom half circle at 180 degrees
    EXPECT_NEAR(v[36], 3.0, 1e-6);
    EXPECT_NEAR(v[67], 1.0, 1e-6);
    EXPECT_NEAR(v[68], 3.0, 1e-6);
}

TEST_F(PlotShapeTest, SlotOutlinesAreLinesAndChords)
{
    window(1.0, 1.0);
    Plot_Draw_Slot(0, 0, 4, 2);
    auto lines = line_records(out.text());
    ASSERT_EQ(lines.size(), 34u); // two sides and 2 x 16 chords
    EXPECT_EQ(lines[0], (std::vector<double>{-1, 1, 1, 1}));
    EXPECT_EQ(lines[1], (std::vector<double>{1, -1, -1, -1}));
    out.clear();
    Plot_Draw_Slot(0, 0, 2, 4);
    lines = line_records(out.text());
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_NEAR(lines[0][0], 1.0, 1e-6);
    EXPECT_NEAR(lines[0][1], 2.0, 1e-6);
    EXPECT_EQ(lines[16], (std::vector<double>{-1, 2, -1, -2}));
}

} // namespace
