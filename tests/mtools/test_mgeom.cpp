// Point-array transforms, projections and angles.
#include <gtest/gtest.h>

#include <cmath>

#include "mtools/mgeom.h"

namespace {
const double pi = M_PI;
}

TEST(Mgeom, TransformAndInverse)
{
    // Origin (1, 0), angle pi/2, scale 2: (dx, dy) -> 2 (c dx + s dy, c dy - s dx)
    // with c = 0, s = 1: (1, 0) -> (0, 0); (2, 1) -> 2 (1, -1) = (2, -2).
    double x[2] = {1, 2}, y[2] = {0, 1};
    Geom2d_Transform_Points(x, y, 2, 1, 0, pi / 2, 2);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(y[1], -2, 1e-12);
    Geom2d_Transform_Points_Inverse(x, y, 2, 1, 0, pi / 2, 2);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(y[0], 0, 1e-12);
    EXPECT_NEAR(x[1], 2, 1e-12);
    EXPECT_NEAR(y[1], 1, 1e-12);
    // n < 1 and scale 0 of the inverse change nothing.
    Geom2d_Transform_Points(x, y, 0, 5, 5, 1, 3);
    Geom2d_Transform_Points_Inverse(x, y, 2, 5, 5, 1, 0);
    EXPECT_NEAR(x[1], 2, 1e-12);
}

TEST(Mgeom, TransformToIntRoundsHalfAwayFromZero)
{
    double x[3] = {1.26, -1.5, 2.5}, y[3] = {0.5, -0.49, -2.5};
    int ix[3], iy[3];
    Geom2d_Transform_Points_To_Int(x, y, 3, 0, 0, 0, 1, ix, iy);
    const int ex[3] = {1, -2, 3}, ey[3] = {1, 0, -3};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ix[i], ex[i]);
        EXPECT_EQ(iy[i], ey[i]);
    }
}

TEST(Mgeom, MirrorGivesCounterclockwiseCopy)
{
    const double x[3] = {0, 2, 2}, y[3] = {0, 0, 1};
    double x2[3], y2[3];
    // y2 = 10 - y gives (0, 10), (2, 10), (2, 9): clockwise, so reversed.
    Geom2d_Mirror_Polygon_Y(3, x, y, 10, x2, y2);
    const double ex[3] = {2, 2, 0}, ey[3] = {9, 10, 10};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(x2[i], ex[i]);
        EXPECT_DOUBLE_EQ(y2[i], ey[i]);
    }
}

TEST(Mgeom, ProjectOntoLine)
{
    // Onto y = x: the foot of (a, b) is ((a + b)/2, (a + b)/2).
    double x[2] = {0, 3}, y[2] = {2, 5};
    Geom2d_Project_Points_On_Line(2, x, y, 0, 0, 1, 1);
    EXPECT_NEAR(x[0], 1, 1e-12);
    EXPECT_NEAR(y[0], 1, 1e-12);
    EXPECT_NEAR(x[1], 4, 1e-12);
    EXPECT_NEAR(y[1], 4, 1e-12);
    // A line that does not pass through the origin: y = 1.
    double px[1] = {3}, py[1] = {-4};
    Geom2d_Project_Points_On_Line(1, px, py, 0, 1, 5, 1);
    EXPECT_NEAR(px[0], 3, 1e-12);
    EXPECT_NEAR(py[0], 1, 1e-12);
}

TEST(Mgeom, LineAngles)
{
    struct Case {
        double x2, y2, half_open, full;
    } cases[] = {
        {1, 1, pi / 4, pi / 4},         {-1, 1, 3 * pi / 4, 3 * pi / 4}, {-1, -1, 5 * pi / 4, 5 * pi / 4},
        {1, -1, -pi / 4, 7 * pi / 4},   {0, 1, pi / 2, pi / 2},          {0, -1, 3 * pi / 2, 3 * pi / 2},
        {0, 0, 3 * pi / 2, 3 * pi / 2},
    };
    for (const Case &c : cases) {
        EXPECT_NEAR(Geom2d_Get_Line_Angle(0, 0, c.x2, c.y2), c.half_open, 1e-12) << c.x2 << "," << c.y2;
        EXPECT_NEAR(Geom2d_Get_Line_Angle_Full(0, 0, c.x2, c.y2), c.full, 1e-12) << c.x2 << "," << c.y2;
    }
    EXPECT_NEAR(Geom2d_Get_Line_Angle(0, 0, 1, 1e-6), 1e-6, 1e-15);
    EXPECT_EQ(Geom2d_Get_Line_Angle_Full(0, 0, 1, 1e-6), 0.0);
    EXPECT_EQ(Geom2d_Get_Line_Angle_Full(0, 0, -1, -1e-6), pi);
}

TEST(Mgeom, AngleBetweenLines)
{
    EXPECT_NEAR(Geom2d_Angle_Between_Lines(0, 0, 1, 0, 0, 0, 0, 1), pi / 2, 1e-12);
    EXPECT_NEAR(Geom2d_Angle_Between_Lines(0, 0, 1, 0, 5, 5, 3, 5), pi, 1e-12);
    EXPECT_EQ(Geom2d_Angle_Between_Lines(0, 0, 0.1, 0.3, 1, 1, 1.3, 1.9), 0.0); // parallel: no NaN
    EXPECT_EQ(Geom2d_Angle_Between_Lines(0, 0, 0, 0, 0, 0, 1, 0), 0.0);         // no length
}

TEST(Mgeom, Bisectors)
{
    struct Case {
        double a, b, expected;
    } cases[] = {{10, 80, 45}, {350, 10, 0},  {10, 350, 0},   {-30, 30, 0},
                 {0, 180, 90}, {0, 270, 315}, {90, 270, 180}, {400, 10, 25}};
    for (const Case &c : cases)
        EXPECT_NEAR(Geom2d_Bisector_Deg(c.a, c.b), c.expected, 1e-9) << c.a << "," << c.b;
    EXPECT_NEAR(Geom2d_Bisector_Rad(0.1, 1.2), 0.65, 1e-12);
    // 6.0 and 0.2 rad: the smaller angle spans 0; bisector 3.1 - pi + 2 pi.
    EXPECT_NEAR(Geom2d_Bisector_Rad(6.0, 0.2), 6.2415926535897, 1e-12);
    EXPECT_NEAR(Geom2d_Bisector_Rad(-1, 1), 0.0, 1e-12);
}

TEST(Mgeom, NormalizeAngle)
{
    EXPECT_NEAR(Geom2d_Normalize_Angle_Rad(-1), 5.283185307179586, 1e-12);
    EXPECT_NEAR(Geom2d_Normalize_Angle_Rad(-7), 5.56637061435917, 1e-12); // -7 + 4 pi
    EXPECT_EQ(Geom2d_Normalize_Angle_Rad(-0.00001), -0.00001);            // 0 to 4 decimals
    EXPECT_EQ(Geom2d_Normalize_Angle_Rad(7), 7.0);
    // A far negative angle ends up in [0, 2 pi) quickly; infinity is returned.
    double far = Geom2d_Normalize_Angle_Rad(-1e12);
    EXPECT_GE(far, 0.0);
    EXPECT_LT(far, 2 * pi);
    EXPECT_TRUE(std::isinf(Geom2d_Normalize_Angle_Rad(-INFINITY)));
    EXPECT_EQ(Util_Reflect_Value(1, 3), 5.0);
}
