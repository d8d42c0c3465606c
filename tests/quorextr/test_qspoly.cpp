// Area properties of closed polygons against the closed forms of rectangles
// and of an L made of two rectangles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quorextr/solid/qspoly.h"

namespace {

struct Polygon {
    std::vector<double> x, y;
    int n() const { return (int)x.size(); }
    Polygon Reversed() const { return {{x.rbegin(), x.rend()}, {y.rbegin(), y.rend()}}; }
};

// Rectangle b (x) × h (y) with its lower left corner in (x0, y0), counter-clockwise.
Polygon Rectangle(double b, double h, double x0 = 0, double y0 = 0)
{
    return {{x0, x0 + b, x0 + b, x0}, {y0, y0, y0 + h, y0 + h}};
}

// L: leg 10 × 100 along y and leg 50 × 10 along x from x = 10, corner at the origin.
Polygon L_Shape() { return {{0, 60, 60, 10, 10, 0}, {0, 0, 10, 10, 100, 100}}; }

TEST(Polygon_Properties, RectangleAboutItsOwnCornerAndCentroid)
{
    // b = 30, h = 80 with the corner in the origin: A = b·h = 2400,
    // ∫y dA = b·h²/2 = 96000, ∫x dA = h·b²/2 = 36000, ∫y² dA = b·h³/3 = 5.12e6,
    // ∫x² dA = h·b³/3 = 720000, ∫xy dA = b²h²/4 = 1.44e6, perimeter 2(b + h) = 220.
    const Polygon r = Rectangle(30, 80);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Area(r.n(), r.x.data(), r.y.data()), 2400);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Perimeter(r.n(), r.x.data(), r.y.data()), 220);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_Y(r.n(), r.x.data(), r.y.data()), 96000);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_X(r.n(), r.x.data(), r.y.data()), 36000);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_YY(r.n(), r.x.data(), r.y.data()), 5.12e6);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_XX(r.n(), r.x.data(), r.y.data()), 720000);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_XY(r.n(), r.x.data(), r.y.data()), 1.44e6);

    // Centred on the origin: ∫y² dA = b·h³/12 = 1.28e6, ∫x² dA = h·b³/12 = 180000,
    // no first or product moment.
    const Polygon c = Rectangle(30, 80, -15, -40);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_YY(c.n(), c.x.data(), c.y.data()), 1.28e6);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_XX(c.n(), c.x.data(), c.y.data()), 180000);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_XY(c.n(), c.x.data(), c.y.data()), 0);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_Y(c.n(), c.x.data(), c.y.data()), 0);
    double x_c = 1, y_c = 1;
    EXPECT_EQ(Qsect_Polygon_Centroid(c.n(), c.x.data(), c.y.data(), &x_c, &y_c), 0);
    EXPECT_DOUBLE_EQ(x_c, 0);
    EXPECT_DOUBLE_EQ(y_c, 0);
}

TEST(Polygon_Properties, LMadeOfTwoRectangles)
{
    // Leg 1: 10 × 100 at x 0..10, y 0..100; leg 2: 50 × 10 at x 10..60, y 0..10.
    // A = 1000 + 500 = 1500
    // ∫x dA = 1000·5 + 500·35 = 22500 -> x_c = 15; ∫y dA = 1000·50 + 500·5 = 52500 -> y_c = 35
    // ∫y² dA = 10·100³/3 + 50·10³/3 = 3.35e6
    // ∫x² dA = 100·10³/3 + 10·(60³ − 10³)/3 = 750000
    // ∫xy dA = (10²/2)(100²/2) + ((60² − 10²)/2)(10²/2) = 250000 + 87500 = 337500
    // perimeter 60 + 10 + 50 + 90 + 10 + 100 = 320
    const Polygon l = L_Shape();
    const int n = l.n();
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Area(n, l.x.data(), l.y.data()), 1500);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Perimeter(n, l.x.data(), l.y.data()), 320);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_X(n, l.x.data(), l.y.data()), 22500);
    EXPECT_DOUBLE_EQ(Qsect_Polygon_Moment_Y(n, l.x.data(), l.y.data()), 52500);
    EXPECT_NEAR(Qsect_Polygon_Moment_YY(n, l.x.data(), l.y.data()), 3.35e6, 1e-6);
    EXPECT_NEAR(Qsect_Polygon_Moment_XX(n, l.x.data(), l.y.data()), 750000, 1e-6);
    EXPECT_NEAR(Qsect_Polygon_Moment_XY(n, l.x.data(), l.y.data()), 337500, 1e-6);
    const Qsect_Point_Pair c = Qsect_Polygon_Centroid_Pair(n, l.x.data(), l.y.data());
    EXPECT_DOUBLE_EQ(c.x, 15);
    EXPECT_DOUBLE_EQ(c.y, 35);
}

TEST(Polygon_Properties, ClockwiseNegatesTheMomentsOnly)
{
    // The L entered clockwise: area, perimeter and centroid unchanged, every moment negated.
    for (const Polygon &p : {L_Shape(), Rectangle(30, 80, 5, 7)}) {
        const Polygon r = p.Reversed();
        const int n = p.n();
        EXPECT_DOUBLE_EQ(Qsect_Polygon_Area(n, r.x.data(), r.y.data()),
                         Qsect_Polygon_Area(n, p.x.data(), p.y.data()));
        EXPECT_DOUBLE_EQ(Qsect_Polygon_Perimeter(n, r.x.data(), r.y.data()),
                         Qsect_Polygon_Perimeter(n, p.x.data(), p.y.data()));
        for (auto moment : {Qsect_Polygon_Moment_X, Qsect_Polygon_Moment_Y, Qsect_Polygon_Moment_XX,
                            Qsect_Polygon_Moment_YY, Qsect_Polygon_Moment_XY}) {
            const double ccw = moment(n, p.x.data(), p.y.data());
            EXPECT_NE(ccw, 0);
            EXPECT_NEAR(moment(n, r.x.data(), r.y.data()), -ccw, 1e-9 * std::fabs(ccw));
        }
        const Qsect_Point_Pair a = Qsect_Polygon_Centroid_Pair(n, p.x.data(), p.y.data());
        const Qsect_Point_Pair b = Qsect_Polygon_Centroid_Pair(n, r.x.data(), r.y.data());
        EXPECT_NEAR(a.x, b.x, 1e-12);
        EXPECT_NEAR(a.y, b.y, 1e-12);
    }
}

TEST(Polygon_Properties, EquivalentRectangle)
{
    // A rectangle 2 wide and 4 high returns its own sides, angle 0, and stays
    // centred on the origin; the same clockwise.
    for (bool clockwise : {false, true}) {
        Polygon r = Rectangle(2, 4, 3, 1);
        if (clockwise) r = r.Reversed();
        double w, h, phi;
        EXPECT_EQ(Qsect_Polygon_Equivalent_Rectangle(r.n(), r.x.data(), r.y.data(), &w, &h, &phi), 0);
        EXPECT_NEAR(w, 2, 1e-12);
        EXPECT_NEAR(h, 4, 1e-12);
        EXPECT_NEAR(phi, 0, 1e-15);
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(std::fabs(r.x[i]), 1);
            EXPECT_DOUBLE_EQ(std::fabs(r.y[i]), 2);
        }
    }

    // The L about its centroid (15, 35): I_yy = 3.35e6 − 1500·35² = 1512500,
    // I_xx = 750000 − 1500·15² = 412500, I_xy = 337500 − 1500·15·35 = −450000.
    // φ = ½·atan(2·I_xy / (I_yy − I_xx)) = ½·atan(−9/11);
    // I_1,2 = (I_yy + I_xx)/2 ± sqrt(((I_yy − I_xx)/2)² + I_xy²) = 962500 ± 710633.5;
    // h = sqrt(A·sqrt(I_1/I_2)), w = A/h.
    Polygon l = L_Shape();
    double w, h, phi;
    ASSERT_EQ(Qsect_Polygon_Equivalent_Rectangle(l.n(), l.x.data(), l.y.data(), &w, &h, &phi), 0);
    const double root = std::sqrt(550000.0 * 550000.0 + 450000.0 * 450000.0);
    const double I_1 = 962500 + root, I_2 = 962500 - root;
    const double h_expected = std::sqrt(1500 * std::sqrt(I_1 / I_2));
    EXPECT_NEAR(phi, 0.5 * std::atan(-9.0 / 11.0), 1e-12);
    EXPECT_NEAR(h, h_expected, 1e-9);
    EXPECT_NEAR(w, 1500 / h_expected, 1e-9);
    EXPECT_DOUBLE_EQ(l.x[0], -15);
    EXPECT_DOUBLE_EQ(l.y[0], -35);

    // A square has equal moments and no product moment: angle 0, its own sides.
    Polygon s = Rectangle(5, 5);
    ASSERT_EQ(Qsect_Polygon_Equivalent_Rectangle(s.n(), s.x.data(), s.y.data(), &w, &h, &phi), 0);
    EXPECT_EQ(phi, 0);
    EXPECT_NEAR(w, 5, 1e-12);
    EXPECT_NEAR(h, 5, 1e-12);
}

TEST(Polygon_Properties, NoVertices)
{
    const double x[2] = {1, 2}, y[2] = {3, 4};
    double x_c = 7, y_c = 7;
    ASSERT_EQ(Qsect_Polygon_Centroid(0, x, y, &x_c, &y_c), 0);
    EXPECT_TRUE(std::isnan(x_c) && std::isnan(y_c));
    EXPECT_EQ(Qsect_Polygon_Area(0, x, y), 0);
    EXPECT_EQ(Qsect_Polygon_Perimeter(0, x, y), 0);
    EXPECT_EQ(Qsect_Polygon_Moment_YY(0, x, y), 0);
    // Two vertices: the cross terms cancel, no area.
    EXPECT_EQ(Qsect_Polygon_Area(2, x, y), 0);
    EXPECT_EQ(Qsect_Polygon_Moment_XY(2, x, y), 0);
    double px[2] = {1, 2}, py[2] = {3, 4}, w = 0, h = 0, phi = 0;
    ASSERT_EQ(Qsect_Polygon_Equivalent_Rectangle(0, px, py, &w, &h, &phi), 0);
    EXPECT_TRUE(std::isnan(w) && std::isnan(h) && std::isnan(phi));
    EXPECT_EQ(px[0], 1);
}

} // namespace
