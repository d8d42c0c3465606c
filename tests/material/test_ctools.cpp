// Numeric helpers, the drawing-scale choice and the plane geometry of ctools.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "material/ctools.h"

TEST(CtoolsScale, ChooseScale)
{
    // 300 x 100 into 15.2 x 4.2: rx = 100 * 300 / 15.2 = 1973.68, ry = 100 * 100 / 4.2
    // = 2380.95; B = trunc(2380.95 + 0.999) = 2381.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(300, 100, 15.2, 4.2, 1), 100.0 / 2381);
    // Preferred ratio: the next multiple of 5 above 30, 2385.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(300, 100, 15.2, 4.2, 0), 100.0 / 2385);
    // 3 x 0.5: rx = 19.74, ry = 11.90, B = 20 in both modes.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(3, 0.5, 15.2, 4.2, 1), 5.0);
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(3, 0.5, 15.2, 4.2, 0), 5.0);
    // r = 100 * 0.5 / 10 = 5 exactly: B = 5, ratio 5.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(0.5, 0, 10, 0, 0), 20.0);
    // r = 5.002: B = 6, next preferred ratio 10.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(0.5002, 0, 10, 0, 0), 10.0);
    // r = 12.0005 drops its fraction (B = 12), 12.002 does not (B = 13).
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(1.20005, 0, 10, 0, 1), 100.0 / 12);
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(1.2002, 0, 10, 0, 1), 100.0 / 13);
    // B = 31 -> 35, B = 36 -> 40.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(3.1, 0, 10, 0, 0), 100.0 / 35);
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(3.6, 0, 10, 0, 0), 100.0 / 40);
    // No usable box or nothing to draw: full size, never a division by zero.
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(10, 10, 0.5, 0.999, 0), 100.0);
    EXPECT_DOUBLE_EQ(Geom2d_Choose_Scale(0, 0, 15, 4, 1), 100.0);
}

TEST(CtoolsNumbers, PowersSignStepDistanceSwap)
{
    EXPECT_EQ(Util_Sqr(-3), 9.0);
    EXPECT_EQ(Util_Cube(-2), -8.0);
    EXPECT_EQ(Util_Sign(-1e-6), 0.0);
    EXPECT_EQ(Util_Sign(-2e-6), -1.0);
    EXPECT_EQ(Util_Sign(1e-6), 0.0);
    EXPECT_EQ(Util_Sign(2e-6), 1.0);
    struct Case {
        double x, step, expected;
    } steps[] = {{0.45, 1, 1}, {0.44, 1, 0}, {-0.45, 1, -1}, {2.45, 0.5, 2.5}, {2.2, 0.5, 2.0}, {7.3, 0, 7}};
    for (const Case &c : steps) EXPECT_DOUBLE_EQ(Util_Round_To_Step(c.x, c.step), c.expected) << c.x;
    EXPECT_DOUBLE_EQ(Geom2d_Distance(1, 1, 4, 5), 5.0);
    EXPECT_EQ(Geom2d_Distance(1, 1, 1, 1), 0.0);
    double a = 1, b = 2;
    Util_Swap_Doubles(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(CtoolsNumbers, QuadraticAndSimpson)
{
    double x1, x2;
    EXPECT_EQ(Util_Solve_Quadratic(-3, 2, &x1, &x2), 0); // (x - 2)(x - 1)
    EXPECT_DOUBLE_EQ(x1, 2.0);
    EXPECT_DOUBLE_EQ(x2, 1.0);
    EXPECT_EQ(Util_Solve_Quadratic(0, 1, &x1, &x2), 1);
    EXPECT_EQ(x1, 0.0);
    EXPECT_EQ(x2, 0.0);
    EXPECT_EQ(Util_Solve_Quadratic(2, 1, &x1, &x2), 0);
    EXPECT_DOUBLE_EQ(x1, -1.0);
    EXPECT_DOUBLE_EQ(x2, -1.0);

    // x^2 on [0, 2] with 5 samples: h = 0.5, 0.5/3 (0 + 4*0.25 + 2*1 + 4*2.25 + 4) = 8/3.
    const double sq[5] = {0, 0.25, 1, 2.25, 4};
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(0, 2, 5, sq), 8.0 / 3.0);
    const double ones[3] = {1, 1, 1};
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(0, 2, 3, ones), 2.0);
    // Four samples: m = 2, h = 1.5, 1.5/3 (0 + 4 + 2) = 3; the last sample is unused.
    const double lin[4] = {0, 1, 2, 3};
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(0, 3, 4, lin), 3.0);
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(0, 3, 2, lin), 0.5);
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(0, 3, 1, lin), 0.0);
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(1, 1, 3, ones), 0.0);
    EXPECT_DOUBLE_EQ(Util_Integrate_Simpson(0, 1, 0, ones), 0.0);
}

TEST(CtoolsInterpolation, Linear)
{
    double y = -99;
    EXPECT_EQ(Geom2d_Interpolate_Linear(0, 0, 2, 4, 1, &y), 1);
    EXPECT_DOUBLE_EQ(y, 2.0);
    EXPECT_EQ(Geom2d_Interpolate_Linear(0, 0, 2, 4, 3, &y), 0);
    EXPECT_DOUBLE_EQ(y, 6.0);
    EXPECT_EQ(Geom2d_Interpolate_Linear(1, 0, 1, 2, 1, &y), 1); // vertical line at x
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(Geom2d_Interpolate_Linear(1, 0, 1, 2, 3, &y), 0); // vertical line away from x
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_EQ(Geom2d_Interpolate_Linear_2(1, 1, 1, 1, 3, &y), 0); // coinciding points
    EXPECT_DOUBLE_EQ(y, 3.0);
    // Reversed order of the span counts as well.
    EXPECT_EQ(Geom2d_Interpolate_Linear_2(2, 4, 0, 0, 0.5, &y), 1);
    EXPECT_DOUBLE_EQ(y, 1.0);
}

TEST(CtoolsInterpolation, BetweenLines)
{
    // A (t = 0): y = x through (0, 0), (10, 10); B (t = 1): y = x + 5.
    double x = 4, y = -99;
    EXPECT_EQ(Geom2d_Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 5, 15, 0.5, &y, &x, 1), 1);
    EXPECT_DOUBLE_EQ(y, 6.5); // 4 + (9 - 4) * 0.5
    x = 12;
    y = -99;
    EXPECT_EQ(Geom2d_Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 5, 15, 0.5, &y, &x, 1), 0);
    EXPECT_EQ(y, -99.0); // outside both spans: unwritten
    x = 4;
    EXPECT_EQ(Geom2d_Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 5, 15, 1.5, &y, &x, 1), 0);
    EXPECT_DOUBLE_EQ(y, 11.5); // 4 + 5 * 1.5, t outside [0, 1]
    y = 6.5;
    x = -99;
    EXPECT_EQ(Geom2d_Interpolate_Between_Lines(0, 0, 10, 0, 10, 1, 0, 10, 5, 15, 0.5, &y, &x, 0), 1);
    EXPECT_DOUBLE_EQ(x, 4.0); // x on A 6.5, on B 1.5, mean 4
}

TEST(CtoolsPoints, PointInPolygonWithBand)
{
    const double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    struct Case {
        double px, py;
        int expected;
    } cases[] = {
        {0.5, 0.5, 1},  {1.0, 0.5, 1}, {0.5, 1.005, 1}, {1.005, 0.5, 0}, {1.005, 0.005, 1},
        {0.5, 1.02, 0}, {1, 1, 1},     {0, 0, 1},       {-0.5, 0.5, 0},  {2, 0.5, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Geom2d_Point_In_Polygon_Tol(4, x, y, c.px, c.py, 0.01), c.expected) << c.px << "," << c.py;
    EXPECT_EQ(Geom2d_Point_In_Polygon_Tol(0, x, y, 0.5, 0.5, 0.01), 0);
    // A concave L: the notch is outside.
    const double lx[6] = {0, 2, 2, 1, 1, 0}, ly[6] = {0, 0, 1, 1, 2, 2};
    EXPECT_EQ(Geom2d_Point_In_Polygon_Tol(6, lx, ly, 1.5, 1.5, 0.01), 0);
    EXPECT_EQ(Geom2d_Point_In_Polygon_Tol(6, lx, ly, 0.5, 1.5, 0.01), 1);
}

TEST(CtoolsPoints, OnLineAndInsideSegment)
{
    EXPECT_EQ(Geom2d_Point_On_Line(0, 0, 2, 2, 5, 5, 0.01), 1);
    EXPECT_EQ(Geom2d_Point_On_Line(0, 0, 2, 2, 5, 5.1, 0.01), 0);
    EXPECT_EQ(Geom2d_Point_On_Line(0, 1, 5, 1, -7, 1.005, 0.01), 1); // horizontal
    EXPECT_EQ(Geom2d_Point_On_Line(3, 0, 3, 5, 3.005, 99, 0.01), 1); // vertical
    EXPECT_EQ(Geom2d_Point_On_Line(3, 0, 3, 0, 3, 0, 0.01), 0);      // no line
    EXPECT_EQ(Geom2d_Point_On_Line(0, 0, 2, 2, 1, 1, 0), 0);         // tol 0

    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 2, 2, 1, 1, 0.01), 1);
    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 2, 2, 3, 3, 0.01), 0);         // beyond the end
    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 2, 2, 0.005, 0.005, 0.01), 0); // at the start
    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 4, 0, 2, 0.005, 0.01), 1);     // horizontal
    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 0, 4, 0.005, 3, 0.01), 1);     // vertical
    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 0, 4, 0.5, 3, 0.01), 0);
    EXPECT_EQ(Geom2d_Point_Inside_Segment(0, 0, 0, 4, 0, 2, 0), 0); // tol 0: no division by zero
}

TEST(CtoolsPolygon, Properties)
{
    const double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 1, 1};
    const double xr[4] = {0, 0, 2, 2}, yr[4] = {0, 1, 1, 0};
    for (int pass = 0; pass < 2; ++pass) {
        double cx = -1, cy = -1, a = -1, p = -1;
        Geom2d_Polygon_Properties(4, pass ? xr : x, pass ? yr : y, &cx, &cy, &a, &p);
        EXPECT_DOUBLE_EQ(a, 2.0);
        EXPECT_DOUBLE_EQ(cx, 1.0);
        EXPECT_DOUBLE_EQ(cy, 0.5);
        EXPECT_DOUBLE_EQ(p, 6.0);
    }
    double a = -1, p = -1, cx = -1;
    const double px[2] = {0, 3}, py[2] = {0, 4};
    Geom2d_Polygon_Properties(2, px, py, &cx, nullptr, &a, &p);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(cx, 0.0);
    EXPECT_DOUBLE_EQ(p, 10.0); // twice the distance 5
    Geom2d_Polygon_Properties(0, px, py, &cx, nullptr, &a, &p);
    EXPECT_EQ(p, 0.0);
}

TEST(CtoolsLines, IntersectLinesAndSegments)
{
    double ix = -1, iy = -1;
    EXPECT_EQ(Geom2d_Intersect_Lines(0, 0, 1, 0, 0.5, -1, 0.5, 1, &ix, &iy), 0);
    EXPECT_DOUBLE_EQ(ix, 0.5);
    EXPECT_DOUBLE_EQ(iy, 0.0);
    EXPECT_EQ(Geom2d_Intersect_Lines(0, 0, 1, 0, 0, 1, 1, 1, &ix, &iy), 1);
    EXPECT_EQ(ix, 0.0);
    EXPECT_EQ(iy, 0.0);

    EXPECT_EQ(Geom2d_Intersect_Segments(0, 0, 1, 0, 2, -1, 2, 1, &ix, &iy), -1);
    EXPECT_EQ(ix, 0.0);
    EXPECT_EQ(iy, 0.0);
    EXPECT_EQ(Geom2d_Intersect_Segments(0, 0, 2, 2, 0, 2, 2, 0, &ix, &iy), 0);
    EXPECT_DOUBLE_EQ(ix, 1.0);
    EXPECT_DOUBLE_EQ(iy, 1.0);
    // A crossing at an end point, within 1e-6, counts.
    EXPECT_EQ(Geom2d_Intersect_Segments(0, 0, 1, 0, 1.0000005, -1, 1.0000005, 1, &ix, &iy), 0);
    // Segment 1 vertical, segment 2 sloped.
    EXPECT_EQ(Geom2d_Intersect_Segments(1, -1, 1, 3, 0, 0, 2, 2, &ix, &iy), 0);
    EXPECT_DOUBLE_EQ(ix, 1.0);
    EXPECT_DOUBLE_EQ(iy, 1.0);
    // Segment 2 vertical but too short.
    EXPECT_EQ(Geom2d_Intersect_Segments(0, 0, 2, 2, 1, 2, 1, 3, &ix, &iy), -1);
    EXPECT_EQ(Geom2d_Intersect_Segments(0, 0, 1, 1, 3, 3, 4, 4, &ix, &iy), 1); // parallel
}

TEST(CtoolsLines, PointSegmentDistance)
{
    EXPECT_DOUBLE_EQ(Geom2d_Point_Segment_Distance(0, 0, 2, 0, 1, 1), 1.0);
    EXPECT_DOUBLE_EQ(Geom2d_Point_Segment_Distance(0, 0, 2, 0, 3, 1), sqrt(2.0));
    EXPECT_DOUBLE_EQ(Geom2d_Point_Segment_Distance(0, 0, 2, 0, -1, 0), 1.0);
    // The foot lies within 0.001 of the start: the distance to that end,
    // sqrt(0.0005^2 + 1) = 1.000000125.
    EXPECT_NEAR(Geom2d_Point_Segment_Distance(0, 0, 2, 0, 0.0005, 1), 1.000000125, 1e-12);
    // Sloped segment (0, 0)-(3, 4) and (0.5, 5.5): foot parameter
    // (0.5*3 + 5.5*4)/25 = 0.94, distance |4*0.5 - 3*5.5| / 5 = 2.9.
    EXPECT_NEAR(Geom2d_Point_Segment_Distance(0, 0, 3, 4, 0.5, 5.5), 2.9, 1e-12);
    EXPECT_DOUBLE_EQ(Geom2d_Point_Segment_Distance(1, 1, 1, 1, 4, 5), 5.0); // no length
}

TEST(CtoolsCircles, IntersectCircles)
{
    double ix = -1, iy = -1;
    EXPECT_EQ(Geom2d_Intersect_Circles(0, 0, 2, 2, 0, 2, 1, &ix, &iy), 0);
    EXPECT_DOUBLE_EQ(ix, 1.0);
    EXPECT_DOUBLE_EQ(iy, 1.7320508075688772);
    EXPECT_EQ(Geom2d_Intersect_Circles(0, 0, 2, 2, 0, 2, 0, &ix, &iy), 0);
    EXPECT_DOUBLE_EQ(ix, 1.0);
    EXPECT_DOUBLE_EQ(iy, -1.7320508075688772);
    EXPECT_EQ(Geom2d_Intersect_Circles(0, 0, 1, 2, 0, 1, 1, &ix, &iy), 0); // touching
    EXPECT_DOUBLE_EQ(ix, 1.0);
    EXPECT_DOUBLE_EQ(iy, 0.0);
    EXPECT_EQ(Geom2d_Intersect_Circles(0, 0, 1, 5, 0, 1, 1, &ix, &iy), 1);
    EXPECT_DOUBLE_EQ(ix, 2.5);
    EXPECT_DOUBLE_EQ(iy, 0.0);
    EXPECT_EQ(Geom2d_Intersect_Circles(0, 0, 1, 0, 0, 2, 1, &ix, &iy), 1); // concentric
    EXPECT_EQ(ix, 0.0);
    EXPECT_EQ(iy, 0.0);
    EXPECT_EQ(Geom2d_Intersect_Circles(0, 0, 2, 2, 0, 2, 1, nullptr, nullptr), 0);
}

TEST(CtoolsLines, SegmentsCross)
{
    EXPECT_EQ(Geom2d_Segments_Cross(0, 0, 2, 2, 0, 2, 2, 0), 1);
    EXPECT_EQ(Geom2d_Segments_Cross(0, 0, 1, 1, 0, 2, 2, 0), 1); // ends on the other
    EXPECT_EQ(Geom2d_Segments_Cross(1, 1, 0, 0, 0, 2, 2, 0), 0); // starts there
    EXPECT_EQ(Geom2d_Segments_Cross(0, 0, 2, 2, 0, 0, 2, 1), 0);
    EXPECT_EQ(Geom2d_Segments_Cross(0, 0, 1, 0, 2, -1, 2, 1), 0);
}

TEST(CtoolsOffset, SquareCornersMoveDiagonally)
{
    const double d = 0.1, k = 0.1 / sqrt(2.0); // 0.0707107 in x and in y
    for (int ccw = 0; ccw < 2; ++ccw) {
        double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
        if (!ccw) {
            std::swap(x[1], x[3]);
            std::swap(y[1], y[3]);
        }
        ASSERT_EQ(Geom2d_Offset_Polygon_Vertices(4, x, y, d), 0);
        for (int i = 0; i < 4; ++i) {
            double ex = x[i] > 0.5 ? 1 + k : -k, ey = y[i] > 0.5 ? 1 + k : -k;
            EXPECT_NEAR(x[i], ex, 1e-12) << ccw << " " << i;
            EXPECT_NEAR(y[i], ey, 1e-12) << ccw << " " << i;
        }
    }
    // A negative distance moves inward.
    double x[4] = {0, 1, 1, 0}, y[4] = {0, 0, 1, 1};
    ASSERT_EQ(Geom2d_Offset_Polygon_Vertices(4, x, y, -0.1), 0);
    EXPECT_NEAR(x[0], k, 1e-12);
    EXPECT_NEAR(y[2], 1 - k, 1e-12);
}

TEST(CtoolsOffset, EdgeMidpointRingAndFailures)
{
    double x[5] = {0, 0.5, 1, 1, 0}, y[5] = {0, 0, 0, 1, 1};
    ASSERT_EQ(Geom2d_Offset_Polygon_Vertices(5, x, y, 0.1), 0);
    EXPECT_NEAR(x[1], 0.5, 1e-12);
    EXPECT_NEAR(y[1], -0.1, 1e-12);

    // A closed ring: the first point keeps its place, the repeated last one
    // moves perpendicular to the chord from (0, 1), the rest diagonally.
    double rx[5] = {0, 1, 1, 0, 0}, ry[5] = {0, 0, 1, 1, 0};
    const double k = 0.1 / sqrt(2.0);
    ASSERT_EQ(Geom2d_Offset_Polygon_Vertices(5, rx, ry, 0.1), 0);
    EXPECT_EQ(rx[0], 0.0);
    EXPECT_EQ(ry[0], 0.0);
    EXPECT_NEAR(rx[4], -0.1, 1e-12);
    EXPECT_NEAR(ry[4], 0.0, 1e-12);
    EXPECT_NEAR(rx[1], 1 + k, 1e-12);
    EXPECT_NEAR(ry[1], -k, 1e-12);
    EXPECT_NEAR(rx[3], -k, 1e-12);
    EXPECT_NEAR(ry[3], 1 + k, 1e-12);

    // Repeated points move together.
    double px[5] = {0, 1, 1, 1, 0}, py[5] = {0, 0, 1, 1, 1};
    ASSERT_EQ(Geom2d_Offset_Polygon_Vertices(5, px, py, 0.1), 0);
    EXPECT_EQ(px[2], px[3]);
    EXPECT_EQ(py[2], py[3]);
    EXPECT_NEAR(px[2], 1 + k, 1e-12);

    // Collinear points: no area, unchanged.
    double cx[3] = {0, 1, 2}, cy[3] = {0, 1, 2};
    EXPECT_EQ(Geom2d_Offset_Polygon_Vertices(3, cx, cy, 0.1), 1);
    EXPECT_EQ(cx[1], 1.0);
    EXPECT_EQ(Geom2d_Offset_Polygon_Vertices(0, cx, cy, 0.1), 1);
}

TEST(CtoolsOffset, MoreThanFiftyPointsIsAFailure)
{
    // 51 points on a circle: more than the work copy holds. The call must
    // report that nothing was done instead of "done".
    std::vector<double> x(51), y(51);
    for (int i = 0; i < 51; ++i) {
        x[i] = cos(2 * M_PI * i / 51);
        y[i] = sin(2 * M_PI * i / 51);
    }
    std::vector<double> x0 = x, y0 = y;
    EXPECT_EQ(Geom2d_Offset_Polygon_Vertices(51, x.data(), y.data(), 0.1), 1);
    EXPECT_EQ(x, x0);
    EXPECT_EQ(y, y0);
    // 50 points are still moved.
    EXPECT_EQ(Geom2d_Offset_Polygon_Vertices(50, x.data(), y.data(), 0.1), 0);
}

namespace {
struct Poly {
    std::vector<double> x, y;
};

Poly intersect(const Poly &a, const Poly &b, int capacity)
{
    Poly r;
    std::vector<double> xo(static_cast<size_t>(capacity) + 4, -7), yo(static_cast<size_t>(capacity) + 4, -7);
    int no = -1;
    Geom2d_Intersect_Polygons(a.x.data(), a.y.data(), static_cast<int>(a.x.size()), b.x.data(), b.y.data(),
                              static_cast<int>(b.x.size()), xo.data(), yo.data(), &no, capacity);
    EXPECT_GE(no, 0);
    EXPECT_LE(no, capacity);
    for (int i = capacity; i < capacity + 4; ++i) EXPECT_EQ(xo[i], -7.0); // nothing beyond the capacity
    for (int i = 0; i < no; ++i) {
        r.x.push_back(xo[i]);
        r.y.push_back(yo[i]);
    }
    return r;
}

void expect_points(const Poly &p, const std::vector<double> &x, const std::vector<double> &y)
{
    ASSERT_EQ(p.x.size(), x.size());
    for (size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(p.x[i], x[i], 1e-9) << i;
        EXPECT_NEAR(p.y[i], y[i], 1e-9) << i;
    }
}
} // namespace

TEST(CtoolsIntersect, OverlappingSquares)
{
    Poly a{{0, 2, 2, 0}, {0, 0, 2, 2}}, b{{1, 3, 3, 1}, {1, 1, 3, 3}};
    expect_points(intersect(a, b, 20), {2, 2, 1, 1}, {2, 1, 1, 2});
    expect_points(intersect(a, b, 3), {2, 2, 1}, {2, 1, 1});
    expect_points(intersect(a, b, 1), {2}, {2});
}

TEST(CtoolsIntersect, SquareInsideSquare)
{
    Poly inner{{1, 2, 2, 1}, {1, 1, 2, 2}}, outer{{0, 4, 4, 0}, {0, 0, 4, 4}};
    expect_points(intersect(inner, outer, 20), {1, 2, 2, 1}, {2, 2, 1, 1});
    expect_points(intersect(outer, inner, 20), {1, 2, 2, 1}, {2, 2, 1, 1});
    // The capacity bounds even a whole polygon.
    expect_points(intersect(outer, inner, 2), {1, 2}, {2, 2});
}

TEST(CtoolsIntersect, DisjointSquares)
{
    Poly a{{0, 1, 1, 0}, {0, 0, 1, 1}}, b{{5, 6, 6, 5}, {5, 5, 6, 6}};
    EXPECT_TRUE(intersect(a, b, 20).x.empty());
}

TEST(CtoolsIntersect, CrossingBarsWithoutInnerVertices)
{
    // [-2, 2] x [-1, 1] and [-1, 1] x [-2, 2]: no vertex of one lies in the
    // other, yet they share the square [-1, 1] x [-1, 1], clockwise from the
    // point where the first bar's top edge enters the second.
    Poly a{{-2, 2, 2, -2}, {-1, -1, 1, 1}}, b{{-1, 1, 1, -1}, {-2, -2, 2, 2}};
    expect_points(intersect(a, b, 20), {-1, 1, 1, -1}, {1, 1, -1, -1});
    expect_points(intersect(b, a, 20), {1, 1, -1, -1}, {1, -1, -1, 1});
    // Given clockwise already, the same region comes back.
    Poly ac{{-2, -2, 2, 2}, {-1, 1, 1, -1}};
    expect_points(intersect(ac, b, 20), {-1, 1, 1, -1}, {1, 1, -1, -1});
}

TEST(CtoolsIntersect, ConcaveWalkAndBoundedLoop)
{
    // A U-shaped polygon and a bar across both prongs: the common region of a
    // walk is one prong's piece; the walk ends on its own without running to
    // the capacity on a loop.
    Poly u{{0, 3, 3, 2, 2, 1, 1, 0}, {0, 0, 3, 3, 1, 1, 3, 3}};
    Poly bar{{-1, 4, 4, -1}, {2, 2, 2.5, 2.5}};
    Poly r = intersect(u, bar, 50);
    ASSERT_EQ(r.x.size(), 4u);
    double area = 0;
    for (size_t i = 0; i < r.x.size(); ++i) {
        size_t j = (i + 1) % r.x.size();
        area += r.x[i] * r.y[j] - r.x[j] * r.y[i];
    }
    EXPECT_NEAR(area / 2, -0.5, 1e-9); // a 1 x 0.5 piece, clockwise
    // Identical polygons give the polygon itself.
    Poly sq{{0, 1, 1, 0}, {0, 0, 1, 1}};
    expect_points(intersect(sq, sq, 10), {0, 1, 1, 0}, {1, 1, 0, 0});
}

TEST(CtoolsIntersect, BadArguments)
{
    Poly a{{0, 1, 1, 0}, {0, 0, 1, 1}};
    double xo[4], yo[4];
    int no = -1;
    Geom2d_Intersect_Polygons(a.x.data(), a.y.data(), 4, nullptr, nullptr, 0, xo, yo, &no, 4);
    EXPECT_EQ(no, 0);
    no = -1;
    Geom2d_Intersect_Polygons(a.x.data(), a.y.data(), 4, a.x.data(), a.y.data(), 4, xo, yo, &no, 0);
    EXPECT_EQ(no, 0);
}
