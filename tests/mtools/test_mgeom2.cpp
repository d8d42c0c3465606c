// Lines, circles, polylines and polygons of the plane geometry, against
// values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "mtools/mavo.h"
#include "mtools/mgeom2.h"

namespace {

const double sq_x[4] = {0, 2, 2, 0}, sq_y[4] = {0, 0, 2, 2}; // square, counterclockwise

void expect_points(int n, const double *x, const double *y, std::vector<std::pair<double, double>> want,
                   double tol = 1e-9)
{
    ASSERT_EQ(n, static_cast<int>(want.size()));
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(x[i], want[i].first, tol) << "point " << i;
        EXPECT_NEAR(y[i], want[i].second, tol) << "point " << i;
    }
}

// Lens of two circles of radii a, b at centre distance d (closed form):
// A = a^2 acos((d^2 + a^2 - b^2)/(2 d a)) + b^2 acos((d^2 + b^2 - a^2)/(2 d b))
//     - 1/2 sqrt((-d + a + b)(d + a - b)(d - a + b)(d + a + b)).
double lens(double a, double b, double d)
{
    return a * a * acos((d * d + a * a - b * b) / (2 * d * a)) +
           b * b * acos((d * d + b * b - a * a) / (2 * d * b)) -
           0.5 * sqrt((-d + a + b) * (d + a - b) * (d - a + b) * (d + a + b));
}

} // namespace

TEST(Mgeom2Lines, PointsAlongAndOffsets)
{
    double x, y;
    // (0,0)-(3,4) has length 5: d = 10 from P1 -> 2 P2; from P2 -> P2 + 2 (3,4).
    Geom2d_Point_Along_Line(0, 0, 3, 4, 10, 0, &x, &y);
    EXPECT_NEAR(x, 6, 1e-12);
    EXPECT_NEAR(y, 8, 1e-12);
    Geom2d_Point_Along_Line(0, 0, 3, 4, 10, 1, &x, &y);
    EXPECT_NEAR(x, 9, 1e-12);
    EXPECT_NEAR(y, 12, 1e-12);
    Geom2d_Point_Along_Line(1, 5, 1, 1, 2, 1, &x, &y); // downwards, 2 beyond P2
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);

    struct {
        double d, x, y;
        int r;
    } along[] = {{2, 1.2, 1.6, 0}, {-2, 1.8, 2.4, 0}, {7, 4.2, 5.6, 1}, {0, 3, 4, 0}};
    for (auto &c : along) {
        EXPECT_EQ(Geom2d_Point_Along_Segment(0, 0, 3, 4, c.d, &x, &y), c.r) << c.d;
        EXPECT_NEAR(x, c.x, 1e-12) << c.d;
        EXPECT_NEAR(y, c.y, 1e-12) << c.d;
    }

    double x1 = 0, y1 = 0, x2 = 2, y2 = 0;
    Geom2d_Offset_Segment(&x1, &y1, &x2, &y2, 1);
    EXPECT_NEAR(x1, 0, 1e-12);
    EXPECT_NEAR(y1, 1, 1e-12);
    EXPECT_NEAR(x2, 2, 1e-12);
    EXPECT_NEAR(y2, 1, 1e-12);

    EXPECT_NEAR(Geom2d_Point_Line_Distance(1, -3, 0, 0, 2, 0), 3, 1e-12);
    EXPECT_NEAR(Geom2d_Point_Line_Distance(5, 0, 0, 0, 0, 1), 5, 1e-12);
    // y = x at x = 1 is 1: 1.0004 rounds to 0.000 off, 1.0006 to 0.001.
    EXPECT_EQ(Geom2d_Is_Point_On_Line_At_X(0, 0, 2, 2, 1, 1.0004, 3), 1);
    EXPECT_EQ(Geom2d_Is_Point_On_Line_At_X(0, 0, 2, 2, 1, 1.0006, 3), 0);
}

TEST(Mgeom2Lines, OverlapOfParallelSegments)
{
    struct {
        double s[8];
        int r;
        double xa, ya, xb, yb;
    } cases[] = {
        {{0, 0, 4, 4, 2, 2, 6, 6}, 1, 2, 2, 4, 4},
        {{0, 4, 4, 0, 2, 2, 6, 6}, 1, 2, 2, 4, 4}, // falling against rising: sorted alike
        {{0, 1, 4, 1, 2, 1, 6, 1}, 1, 2, 1, 4, 1},
        {{0, 1, 4, 1, 2, 2, 6, 2}, 0, 2, -9, 4, -9}, // horizontal at other heights: x written only
        {{0, 0, 4, 4, 5, 5, 6, 6}, 0, -9, -9, -9, -9},
    };
    for (auto &c : cases) {
        double xa = -9, ya = -9, xb = -9, yb = -9;
        const double *s = c.s;
        EXPECT_EQ(Geom2d_Overlap_Parallel_Segments(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &xa, &ya,
                                                   &xb, &yb),
                  c.r);
        EXPECT_EQ(xa, c.xa);
        EXPECT_EQ(ya, c.ya);
        EXPECT_EQ(xb, c.xb);
        EXPECT_EQ(yb, c.yb);
    }
}

TEST(Mgeom2Lines, IntersectionsAndDegenerateLines)
{
    double x = -1, y = -1;
    EXPECT_EQ(Geom2d_Intersect_Lines_Slope(0, 0, 2, 2, 0, 2, 2, 0, &x, &y), 0);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    EXPECT_EQ(Geom2d_Intersect_Lines_Slope(0, 0, 0, 1, -1, 1, 1, 1, &x, &y), 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    // Parallel: two vertical lines, two lines of slope 1, two zero-length segments.
    const double par[][8] = {{0, 0, 0, 1, 3, 0, 3, 5}, {0, 0, 1, 1, 0, 1, 1, 2}, {1, 1, 1, 1, 2, 2, 2, 2}};
    for (auto &p : par) {
        x = y = -1;
        EXPECT_EQ(Geom2d_Intersect_Lines_Slope(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y), 1);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
        x = y = -1;
        EXPECT_EQ(Geom2d_Intersect_Segments_Slope(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &x, &y), 0);
        EXPECT_EQ(x, 0.0);
        EXPECT_EQ(y, 0.0);
    }

    EXPECT_EQ(Geom2d_Intersect_Segments_Slope(0, 0, 2, 0, 1, 1, 1, -1, &x, &y), 1);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    // The lines meet at (1, 1), beyond the second segment: stored, result 0.
    EXPECT_EQ(Geom2d_Intersect_Segments_Slope(0, 0, 1, 1, 2, 0, 3, -1, &x, &y), 0);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);

    EXPECT_EQ(Geom2d_Intersect_Ray_Segment(0, 0, 1, 1, 5, 0, 5, 10, &x, &y), 1);
    EXPECT_NEAR(x, 5, 1e-9);
    EXPECT_NEAR(y, 5, 1e-9);
    EXPECT_EQ(Geom2d_Intersect_Ray_Segment(0, 0, 1, 1, -5, 0, -5, -10, &x, &y), 0); // behind the ray

    const double lx[2] = {0, 1}, ly[2] = {0, 1};
    const double s1x[2] = {5, 5}, s1y[2] = {0, 10}, s2y[2] = {0, 2};
    EXPECT_EQ(Geom2d_Intersect_Line_Segment(&x, &y, lx, ly, s1x, s1y), 1);
    EXPECT_NEAR(x, 5, 1e-12);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_EQ(Geom2d_Intersect_Line_Segment(&x, &y, lx, ly, s1x, s2y), 0);
    EXPECT_NEAR(y, 5, 1e-12);
    const double hx[2] = {0, 1}, hy[2] = {0, 0}, onx[2] = {3, 4}, ony[2] = {0, 0}, offy[2] = {1, 1};
    EXPECT_EQ(Geom2d_Intersect_Line_Segment(&x, &y, hx, hy, onx, ony), 2);
    EXPECT_EQ(Geom2d_Intersect_Line_Segment(&x, &y, hx, hy, onx, offy), 0);
}

TEST(Mgeom2Circles, OverlapAgainstLensFormula)
{
    struct {
        double r1, r2, d;
    } lenses[] = {{1, 1, 1}, {2, 1, 2.5}, {1, 2, 2.5}, {2, 1, 1.5}, {1, 2, 1.5}, {3, 1.2, 2.9}};
    for (auto &c : lenses) {
        double area, depth, chord;
        EXPECT_EQ(Geom2d_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), 1);
        EXPECT_NEAR(area, lens(c.r1, c.r2, c.d), 1e-12) << c.r1 << " " << c.r2 << " " << c.d;
        EXPECT_NEAR(Geom2d_Circle_Overlap_Area(c.r1, c.r2, c.d), area, 0);
        // Common chord 2 h, with a = (d^2 + r1^2 - r2^2)/(2 d) and h^2 = r1^2 - a^2.
        double a = (c.d * c.d + c.r1 * c.r1 - c.r2 * c.r2) / (2 * c.d);
        EXPECT_NEAR(chord, 2 * sqrt(c.r1 * c.r1 - a * a), 1e-12);
    }
    double area, depth, chord;
    // Equal unit circles one radius apart: two segments of 120 degrees,
    // area 2 (pi/3 - sqrt(3)/4) = 2 pi/3 - sqrt(3)/2 = 1.22836969860876;
    // depth r1 + r2 - d = 1, chord sqrt 3.
    Geom2d_Circle_Overlap(1, 1, 1, &area, &depth, &chord);
    EXPECT_NEAR(area, 1.2283696986087564, 1e-14);
    EXPECT_NEAR(depth, 1, 1e-14);
    EXPECT_NEAR(chord, sqrt(3.0), 1e-14);
    Geom2d_Circle_Overlap(2, 1, 2.5, &area, &depth, &chord);
    EXPECT_NEAR(depth, 0.5, 1e-14);
    // The small circle's centre inside the big one's lens side (a = 1.75 > d):
    // the depth reaches from the big circle's edge over the small circle,
    // 2 r1 sin^2(alpha1/4) + r2 with sin(alpha1/2) = h / r1.
    Geom2d_Circle_Overlap(2, 1, 1.5, &area, &depth, &chord);
    double h = chord / 2, q = sin(asin(h / 2) / 2);
    EXPECT_NEAR(depth, 2 * 2 * q * q + 1, 1e-12);

    struct {
        double r1, r2, d;
        int r;
        double area, depth, chord;
    } special[] = {
        {1, 1, 3, 0, 0, 0, 0},      // apart
        {1, 1, 2, 1, 0, 0, 0},      // touching from outside
        {1, 3, 0.5, 1, M_PI, 2, 2}, // circle 1 inside circle 2
        {3, 1, 0.5, 1, M_PI, 2, 2}, // circle 2 inside circle 1
        {1, 5, 2, 1, M_PI, 2, 2},   // inside with the centre beyond its radius
        {1, 3, 2, 1, M_PI, 2, 2},   // touching from inside
        {-1, 3, 0.5, 0, 0, 0, 0},   // negative radius
        {1, NAN, 0.5, 0, 0, 0, 0},  // not a number
    };
    for (auto &c : special) {
        area = depth = chord = -1;
        EXPECT_EQ(Geom2d_Circle_Overlap(c.r1, c.r2, c.d, &area, &depth, &chord), c.r) << c.r1 << " " << c.d;
        EXPECT_NEAR(area, c.area, 1e-14);
        EXPECT_NEAR(depth, c.depth, 1e-14);
        EXPECT_NEAR(chord, c.chord, 1e-14);
    }
}

TEST(Mgeom2Circles, LinesSegmentsAndRays)
{
    double ox[2], oy[2];
    const double r3 = sqrt(0.75);
    struct {
        double lx[2], ly[2];
        int n;
        double x0, y0, x1, y1;
    } lines[] = {
        {{-2, 2}, {0, 0}, 2, -1, 0, 1, 0},
        {{2, -2}, {0, 0}, 2, 1, 0, -1, 0}, // nearer the start first
        {{-2, 2}, {1, 1}, 1, 0, 1, 0, 1},  // tangent: one point in both slots
        {{0.5, 0.5}, {-2, 2}, 2, 0.5, -r3, 0.5, r3},
    };
    for (auto &c : lines) {
        EXPECT_EQ(Geom2d_Intersect_Line_Circle(0, 0, 1, c.lx, c.ly, ox, oy), c.n);
        EXPECT_NEAR(ox[0], c.x0, 1e-12);
        EXPECT_NEAR(oy[0], c.y0, 1e-12);
        EXPECT_NEAR(ox[1], c.x1, 1e-12);
        EXPECT_NEAR(oy[1], c.y1, 1e-12);
    }
    const double far_x[2] = {-2, 2}, far_y[2] = {2, 2};
    EXPECT_EQ(Geom2d_Intersect_Line_Circle(0, 0, 1, far_x, far_y, ox, oy), 0);

    // Unit circle against segments on the x axis: counts of the segment, of
    // the segment without its end points on the circle, and of the ray.
    struct {
        double a, b;
        int seg, no_ends, ray;
    } segs[] = {
        {-2, 2, 2, 2, 2}, {0, 2, 1, 1, 1}, {-0.5, 0.5, 0, 0, 1}, {-1, 1, 2, 0, 2}, {-1, 0.5, 1, 0, 2},
    };
    for (auto &c : segs) {
        const double sx[2] = {c.a, c.b}, sy[2] = {0, 0};
        EXPECT_EQ(Geom2d_Intersect_Segment_Circle(0, 0, 1, sx, sy, ox, oy), c.seg) << c.a << " " << c.b;
        EXPECT_EQ(Geom2d_Intersect_Segment_Circle_Ends(0, 0, 1, sx, sy, 0, ox, oy), c.no_ends) << c.a;
        EXPECT_EQ(Geom2d_Intersect_Ray_Circle(0, 0, 1, sx, sy, ox, oy), c.ray) << c.a;
    }
    const double sx[2] = {0, 2}, sy[2] = {0, 0};
    Geom2d_Intersect_Segment_Circle(0, 0, 1, sx, sy, ox, oy);
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_NEAR(oy[0], 0, 1e-12);
    // A zero-length segment on the circle gives a count, never NaN.
    const double zx[2] = {1, 1}, zy[2] = {0, 0};
    int n = Geom2d_Intersect_Segment_Circle(0, 0, 1, zx, zy, ox, oy);
    EXPECT_LE(n, 2);
    for (int i = 0; i < n; ++i) EXPECT_TRUE(std::isfinite(ox[i]) && std::isfinite(oy[i]));
}

TEST(Mgeom2Circles, PolylinePointsAndPolygon)
{
    const double x[4] = {-3, 3, 3, -3}, y[4] = {0, 0, 0.5, 0.5};
    const double r3 = sqrt(0.75);
    double *ox = nullptr, *oy = nullptr;
    // Open: the edge back from (-3, 0.5) to (-3, 0) is not tried.
    int n = Geom2d_Intersect_Polyline_Circle(4, x, y, 0, 0, 0, 1, &ox, &oy);
    expect_points(n, ox, oy, {{-1, 0}, {1, 0}, {r3, 0.5}, {-r3, 0.5}});
    double fx[11], fy[11];
    EXPECT_EQ(Geom2d_Intersect_Polyline_Circle_Fixed(4, x, y, 0, 0, 0, 1, fx, fy), 4);
    EXPECT_NEAR(fx[2], r3, 1e-12);
    // Far from the circle: nothing, and the arrays are released.
    const double fx2[2] = {5, 6}, fy2[2] = {5, 6};
    EXPECT_EQ(Geom2d_Intersect_Polyline_Circle(2, fx2, fy2, 0, 0, 0, 1, &ox, &oy), 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);

    struct {
        double px;
        int r;
    } pts[] = {{0.5, 1}, {1, 2}, {1.000004, 2}, {0.999996, 2}, {1.00001, 0}, {2, 0}, {NAN, 0}};
    for (auto &c : pts) EXPECT_EQ(Geom2d_Point_Vs_Circle(c.px, 0, 1, 0, 0), c.r) << c.px;

    // Square of the circle's area: R = r sqrt(alpha / sin alpha), alpha = pi/2.
    double px[4], py[4];
    EXPECT_EQ(Geom2d_Circle_As_Polygon(1, 0, 0, 4, px, py), 0);
    const double rr = 1.2533141373155001;
    expect_points(4, px, py, {{rr, 0}, {0, rr}, {-rr, 0}, {0, -rr}}, 1e-12);
    px[0] = 7;
    Geom2d_Circle_As_Polygon(1, 0, 0, 2, px, py); // too few corners: nothing written
    EXPECT_EQ(px[0], 7);
}

TEST(Mgeom2Polylines, LineAndSegment)
{
    double *ox = nullptr, *oy = nullptr;
    const double lx[2] = {-1, 3}, ly[2] = {1, 1};
    int n = Geom2d_Intersect_Polyline_Line(4, sq_x, sq_y, 0, lx, ly, &ox, &oy);
    expect_points(n, ox, oy, {{2, 1}});
    n = Geom2d_Intersect_Polyline_Line(4, sq_x, sq_y, 1, lx, ly, &ox, &oy);
    expect_points(n, ox, oy, {{2, 1}, {0, 1}});
    double fx[10], fy[10];
    n = Geom2d_Intersect_Polyline_Line_Fixed(4, sq_x, sq_y, 1, lx, ly, fx, fy);
    expect_points(n, fx, fy, {{2, 1}, {0, 1}});

    n = Geom2d_Intersect_Polyline_Segment(4, sq_x, sq_y, 0, -1, 1, 3, 1, &ox, &oy);
    expect_points(n, ox, oy, {{2, 1}});
    n = Geom2d_Intersect_Polyline_Segment(4, sq_x, sq_y, 1, -1, 1, 3, 1, &ox, &oy);
    expect_points(n, ox, oy, {{2, 1}, {0, 1}});
    n = Geom2d_Intersect_Polyline_Segment(4, sq_x, sq_y, 1, 1, -1, 1, 3, &ox, &oy);
    expect_points(n, ox, oy, {{1, 0}, {1, 2}});
    n = Geom2d_Intersect_Polyline_Segment(4, sq_x, sq_y, 0, -1, 1, 1, 1, &ox, &oy);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ox, nullptr);
    EXPECT_EQ(oy, nullptr);
    n = Geom2d_Intersect_Polyline_Segment(4, sq_x, sq_y, 1, -1, 1, 1, 1, &ox, &oy);
    expect_points(n, ox, oy, {{0, 1}});
    // Collinear vertical edge and segment are parallel: no point.
    const double vx[2] = {0, 0}, vy[2] = {0, 2};
    EXPECT_EQ(Geom2d_Intersect_Polyline_Segment(2, vx, vy, 0, 0, 0.5, 0, 3, &ox, &oy), 0);
    EXPECT_EQ(Geom2d_Intersect_Polyline_Segment_Fixed(2, vx, vy, 0, 0, 0.5, 0, 3, fx, fy), 0);

    // A zigzag crossing the x axis twelve times: the fixed variant stops at ten.
    double zx[13], zy[13];
    for (int i = 0; i < 13; ++i) {
        zx[i] = i;
        zy[i] = i % 2 ? 1 : -1;
    }
    const double ax[2] = {-1, 20}, ay[2] = {0, 0};
    EXPECT_EQ(Geom2d_Intersect_Polyline_Line(13, zx, zy, 0, ax, ay, &ox, &oy), 12);
    EXPECT_EQ(Geom2d_Intersect_Polyline_Line_Fixed(13, zx, zy, 0, ax, ay, fx, fy), 10);
    EXPECT_EQ(Geom2d_Intersect_Polyline_Segment_Fixed(13, zx, zy, 0, -1, 0, 20, 0, fx, fy), 10);
    EXPECT_NEAR(fx[9], 9.5, 1e-12);
    Util_Free_And_Null(&ox);
    Util_Free_And_Null(&oy);
}

TEST(Mgeom2Polylines, TwoPolylinesAndSelfCrossings)
{
    double *ox = nullptr, *oy = nullptr;
    const double bx[4] = {1, 3, 3, 1}, by[4] = {1, 1, 3, 3};
    int n = Geom2d_Intersect_Polylines(4, sq_x, sq_y, 1, 4, bx, by, 1, &ox, &oy);
    expect_points(n, ox, oy, {{2, 1}, {1, 2}});
    Util_Free_And_Null(&ox);
    Util_Free_And_Null(&oy);
    EXPECT_EQ(Geom2d_Intersect_Polylines(1, sq_x, sq_y, 0, 4, bx, by, 1, &ox, &oy), 0);

    const double bow_x[4] = {0, 2, 2, 0}, bow_y[4] = {0, 2, 0, 2};
    const double hook_x[4] = {0, 4, 4, 1}, hook_y[4] = {0, 0, 2, -1};
    EXPECT_EQ(Geom2d_Count_Self_Intersections(4, sq_x, sq_y, 1), 0);
    EXPECT_EQ(Geom2d_Count_Self_Intersections(4, bow_x, bow_y, 1), 1);
    EXPECT_EQ(Geom2d_Count_Self_Intersections(4, bow_x, bow_y, 0), 1);
    EXPECT_EQ(Geom2d_Count_Self_Intersections(4, hook_x, hook_y, 0), 1);
}

TEST(Mgeom2Polygons, PointInPolygon)
{
    // Square; (0.5, 0.5): the turned ray meets the top edge where the slope
    // form misses y = 2 by a rounding step, and the crossing must still count.
    struct {
        double px, py;
        int r;
    } square[] = {{1, 1, 1},   {0.5, 0.5, 1}, {1.5, 0.5, 1}, {3, 1, 0},   {2, 1, 2},
                  {0, 0, 2},   {2, 2, 2},     {1, 0, 2},     {0, 1.3, 2}, {1, 2.0000001, 2},
                  {-1, -1, 0}, {1, 2.001, 0}, {NAN, 1, 0}};
    for (auto &c : square)
        EXPECT_EQ(Geom2d_Point_In_Polygon(4, sq_x, sq_y, c.px, c.py), c.r) << c.px << " " << c.py;
    const double tx[3] = {0, 4, 4}, ty[3] = {0, 0, 4};
    EXPECT_EQ(Geom2d_Point_In_Polygon(3, tx, ty, 2, 1), 1);
    EXPECT_EQ(Geom2d_Point_In_Polygon(3, tx, ty, 1, 1), 2);
    EXPECT_EQ(Geom2d_Point_In_Polygon(3, tx, ty, 5, 5), 0);
    // Concave L shape (counterclockwise): the notch is outside; the re-entrant
    // corner (2, 2) and the notch's edges are on the boundary.
    const double lx[6] = {0, 4, 4, 2, 2, 0}, ly[6] = {0, 0, 2, 2, 4, 4};
    struct {
        double px, py;
        int r;
    } ell[] = {{1, 1, 1}, {3, 1, 1}, {1, 3, 1}, {3, 3, 0},  {2, 2, 2},
               {3, 2, 2}, {2, 3, 2}, {4, 4, 0}, {0.5, 2, 1}};
    for (auto &c : ell) EXPECT_EQ(Geom2d_Point_In_Polygon(6, lx, ly, c.px, c.py), c.r) << c.px << " " << c.py;
    // The first ray from (2, 2) runs through the vertex (6, 6) and is turned.
    const double qx[4] = {0, 3, 6, 0}, qy[4] = {0, 0, 6, 3};
    EXPECT_EQ(Geom2d_Point_In_Polygon(4, qx, qy, 2, 2), 1);
    EXPECT_EQ(Geom2d_Point_In_Polygon(4, qx, qy, 7, 7), 0);
    EXPECT_EQ(Geom2d_Point_In_Polygon(0, qx, qy, 1, 1), 0);
}

TEST(Mgeom2Polygons, LengthInsideAndOverlap)
{
    const double ax[4] = {1, 3, 3, 1}, ay[4] = {1, 1, 3, 3};
    EXPECT_NEAR(Geom2d_Length_Inside_Polygon(4, ax, ay, 4, sq_x, sq_y), 2, 1e-9);
    const double bx[2] = {-1, 3}, by[2] = {1, 1}; // both directions of (-1,1)-(3,1): 2 x 2
    EXPECT_NEAR(Geom2d_Length_Inside_Polygon(2, bx, by, 4, sq_x, sq_y), 4, 1e-9);
    const double cx[4] = {0.5, 1.5, 1.5, 0.5}, cy[4] = {0.5, 0.5, 1.5, 1.5};
    EXPECT_NEAR(Geom2d_Length_Inside_Polygon(4, cx, cy, 4, sq_x, sq_y), 4, 1e-9);
    const double dx[3] = {5, 6, 5}, dy[3] = {5, 5, 6};
    EXPECT_NEAR(Geom2d_Length_Inside_Polygon(3, dx, dy, 4, sq_x, sq_y), 0, 1e-12);

    // Box 3 x 3 in 100 x 100 cells of 0.03; the centres 0.015 + 0.03 i lie in
    // [1, 2] for i = 33 ... 66: 34 x 34 cells of 0.0009 = 1.0404, the counted
    // centres span 33 x 0.03 = 0.99.
    double area, w, h;
    EXPECT_EQ(Geom2d_Polygon_Overlap(4, sq_x, sq_y, 4, ax, ay, &area, &w, &h), 1);
    EXPECT_NEAR(area, 1.0404, 1e-9);
    EXPECT_NEAR(w, 0.99, 1e-9);
    EXPECT_NEAR(h, 0.99, 1e-9);
    EXPECT_NEAR(Geom2d_Polygon_Overlap_Area(4, sq_x, sq_y, 4, ax, ay), 1.0404, 1e-9);
    EXPECT_EQ(Geom2d_Polygon_Overlap(4, sq_x, sq_y, 3, dx, dy, &area, &w, &h), 0);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(w, -2e100);
    const double px[2] = {1, 1}, py[2] = {1, 1}; // both figures one point: no grid
    EXPECT_EQ(Geom2d_Polygon_Overlap(2, px, py, 2, px, py, &area, &w, &h), 0);
    EXPECT_EQ(h, -2e100);
}

TEST(Mgeom2Polygons, ClipSquareByLine)
{
    struct {
        double lx[2], ly[2];
        int r;
        std::vector<std::pair<double, double>> pts;
    } cases[] = {
        {{1, 1}, {-1, 3}, 1, {{0, 0}, {1, 0}, {1, 2}, {0, 2}}},
        {{1, 1}, {3, -1}, 1, {{1, 0}, {2, 0}, {2, 2}, {1, 2}}},
        {{5, 5}, {-1, 3}, 0, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {{0, 2}, {0, 2}, 1, {{0, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}}, // diagonal through two corners
        {{0, 0}, {-1, 3}, 1, {{0, 0}, {0, 2}}},                        // along the left edge
        {{-5, -5}, {-1, 3}, 0, {}},                                    // everything on the right
    };
    double *ox = nullptr, *oy = nullptr;
    for (auto &c : cases) {
        int count = -1;
        EXPECT_EQ(Geom2d_Clip_Polygon_By_Line(4, sq_x, sq_y, c.lx, c.ly, &count, &ox, &oy), c.r);
        ASSERT_NE(ox, nullptr);
        expect_points(count, ox, oy, c.pts);
    }
    Util_Free_And_Null(&ox);
    Util_Free_And_Null(&oy);
}

TEST(Mgeom2Editing, ConstructionsAndCentroid)
{
    const double tx[3] = {0, 2, 1}, ty[3] = {0, 0, 3};
    EXPECT_NEAR(Geom2d_Width_In_Direction(3, tx, ty, 0), 2, 1e-12);
    EXPECT_NEAR(Geom2d_Width_In_Direction(3, tx, ty, M_PI / 2), 3, 1e-12);
    // Along 45 degrees: (x + y)/sqrt 2 runs from 0 to 4/sqrt 2 = 2 sqrt 2.
    EXPECT_NEAR(Geom2d_Width_In_Direction(3, tx, ty, M_PI / 4), 2.82842712474619, 1e-12);
    EXPECT_EQ(Geom2d_Width_In_Direction(0, tx, ty, 0), 2e100);

    double x[5], y[5];
    Geom2d_Rectangle_Corners(4, 2, 10, 20, x, y);
    expect_points(4, x, y, {{8, 19}, {12, 19}, {12, 21}, {8, 21}});
    double a, b, c, d;
    Geom2d_Point_Extents(3, tx, ty, &a, &b, &c, &d);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 3);
    Geom2d_Point_Extents(0, tx, ty, &a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(d, -1e100);

    double sx[4] = {0, 2, 2, 0}, sy[4] = {0, 0, 2, 2};
    Geom2d_Scale_About_Centroid(4, sx, sy, 2);
    expect_points(4, sx, sy, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}});
    double gx[4] = {10, 12, 12, 10}, gy[4] = {10, 10, 12, 12};
    Geom2d_Grow_About_Centroid(4, gx, gy, 0.5, 0.25);
    expect_points(4, gx, gy, {{9.5, 9.75}, {12.5, 9.75}, {12.5, 12.25}, {9.5, 12.25}});
    double px[5] = {0, 1, 2, 2, 0}, py[5] = {0, 0, 0, 2, 2};
    Geom2d_Grow_About_Centroid(5, px, py, 0.5, 0.25);
    EXPECT_NEAR(px[1], 1, 1e-12); // level with the centroid in x
    EXPECT_NEAR(py[1], -0.25, 1e-12);
    // A polygon without area has no centroid: left as it is, never NaN.
    double lx[3] = {0, 1, 2}, ly[3] = {0, 1, 2};
    Geom2d_Scale_About_Centroid(3, lx, ly, 2);
    Geom2d_Offset_Polygon_Bisector(3, lx, ly, 1);
    expect_points(3, lx, ly, {{0, 0}, {1, 1}, {2, 2}});
}

TEST(Mgeom2Editing, Offsets)
{
    // Square corners move d/sqrt 2 outward in x and y.
    double sx[4] = {0, 2, 2, 0}, sy[4] = {0, 0, 2, 2};
    const double e = 0.1 / sqrt(2.0);
    Geom2d_Offset_Polygon_Bisector(4, sx, sy, 0.1);
    expect_points(4, sx, sy, {{-e, -e}, {2 + e, -e}, {2 + e, 2 + e}, {-e, 2 + e}}, 1e-12);
    double mx[5] = {0, 1, 2, 2, 0}, my[5] = {0, 0, 0, 2, 2};
    Geom2d_Offset_Polygon_Bisector(5, mx, my, 0.1);
    EXPECT_NEAR(mx[1], 1, 1e-12);
    EXPECT_NEAR(my[1], -0.1, 1e-12);
    double tx[3] = {0, 4, 0}, ty[3] = {0, 0, 2};
    Geom2d_Offset_Polygon_Bisector(3, tx, ty, 0.1);
    expect_points(3, tx, ty, {{-0.0707107, -0.0707107}, {4.0973249, -0.0229753}, {-0.0525731, 2.0850651}},
                  1e-7);

    struct {
        int n;
        double d;
        std::vector<std::pair<double, double>> in, out;
    } cases[] = {
        {-3, 1, {{0, 0}, {2, 0}, {2, 2}}, {{0, 1}, {1, 1}, {1, 2}}},
        {-3,
         1,
         {{0, 0}, {2, 0}, {4, 0}},
         {{0, 1}, {2, 1}, {4, 1}}}, // straight: midpoint of the parallel ends
        {2, 1, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}},
        {-2, 1, {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}},
        {1, 1, {{0, 0}}, {{0, 0}}},
        {4, 1, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}}},
        {4, -1, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{-1, -1}, {3, -1}, {3, 3}, {-1, 3}}},
        {4,
         -0.5,
         {{0, 0}, {2, 0}, {0, 2}, {0, 1}},
         {{-0.5, -0.5}, {3.2071068, -0.5}, {-0.5, 3.2071068}, {-0.5, 1}}},
        {4, 0.000001, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}},
    };
    for (auto &c : cases) {
        std::vector<double> x, y;
        for (auto &p : c.in) {
            x.push_back(p.first);
            y.push_back(p.second);
        }
        Geom2d_Offset_Polyline(x.data(), y.data(), c.n, c.d);
        expect_points(static_cast<int>(x.size()), x.data(), y.data(), c.out, 1e-7);
    }
    std::vector<double> bx(100), by(100);
    for (int i = 0; i < 100; ++i) bx[i] = by[i] = i;
    Geom2d_Offset_Polyline(bx.data(), by.data(), 100, 1);
    EXPECT_EQ(bx[50], 50);
}

TEST(Mgeom2Editing, OrientationAndCleanUp)
{
    double x[4] = {0, 2, 2, 0}, y[4] = {0, 0, 2, 2};
    Geom2d_Make_Clockwise(4, x, y);
    expect_points(4, x, y, {{0, 2}, {2, 2}, {2, 0}, {0, 0}});
    Geom2d_Make_Counterclockwise(4, x, y);
    expect_points(4, x, y, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});

    double rx[5] = {0, 4, 4, 2, 0}, ry[5] = {0, 0, 4, 1, 4};
    int n = Geom2d_Remove_Reflex_Vertices(5, rx, ry);
    expect_points(n, rx, ry, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});

    double dx[5] = {0, 0, 1, 1, 0}, dy[5] = {0, 0.000001, 0, 0, 0};
    n = Geom2d_Remove_Duplicate_Points(5, dx, dy);
    expect_points(n, dx, dy, {{0, 0.000001}, {1, 0}});
    double ex[2] = {1, 1}, ey[2] = {1, 1};
    EXPECT_EQ(Geom2d_Remove_Duplicate_Points(2, ex, ey), 0);
    EXPECT_EQ(ex[0], 1);
    EXPECT_EQ(ey[1], 1);
}
