// Printed cross-section sketch: what is drawn for flat bars, I sections,
// rectangular hollow sections and trapezoids, and the contour points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "mtools/moliplot.h"
#include "mtools/test_moliplot_capture.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// Numbers of a record line after its prefix.
std::vector<double> numbers(const std::string &line, size_t skip)
{
    std::vector<double> v;
    const char *p = line.c_str() + skip;
    char *end;
    for (;;) {
        double d = strtod(p, &end);
        if (end == p) break;
        v.push_back(d);
        p = end;
    }
    return v;
}

// Every filled polygon " 18 n ..." of the text.
std::vector<Points> polygons(const std::string &text)
{
    std::vector<Points> found;
    for (const std::string &l : Plot_Lines_With_Prefix(text, " 18 ")) {
        std::vector<double> v = numbers(l, 4);
        Points pts;
        for (size_t i = 1; i + 1 < v.size(); i += 2) pts.push_back({v[i], v[i + 1]});
        found.push_back(pts);
    }
    return found;
}

std::vector<Points> polygons_of_size(const std::string &text, size_t n)
{
    std::vector<Points> all = polygons(text), out;
    for (auto &p : all)
        if (p.size() == n) out.push_back(p);
    return out;
}

Xsect_Rec welded_i()
{
    Xsect_Rec s{};
    s.type = XSECT_I;
    s.h = 300, s.t_w = 10, s.b_fo = 200, s.t_fo = 15, s.b_fu = 200, s.t_fu = 15;
    s.rolled = 0, s.a_o = 5, s.a_u = 5;
    return s;
}

class XsectSketchTest : public ::testing::Test {
protected:
    Plot_Capture out;
    Sketch_Xsect_Param_Rec p;
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        Form_Init_Plot_Pens();
        sketch_max_height_cm = 5;
        Sketch_Init_Xsect_Param(&p);
    }
    // A block of the caller at 1 cm per mm, y growing upward, so that the
    // records carry the drawing coordinates unchanged.
    void open_block()
    {
        Plot_Begin_Window(out.stream, -1000, -1000, 1000, 1000, 1.0, 1.0, 0.0, nullptr);
        out.clear();
        p.scale = 1.0;
    }
    void TearDown() override { Plot_Reset_State_For_Test(); }
};

TEST_F(XsectSketchTest, FreeStandingFlatBarChoosesItsScaleAndBlock)
{
    Xsect_Rec s{};
    s.type = XSECT_FLAT, s.h = 100, s.t_w = 10;
    p.xsect = &s;
    // No labels: margins 0.4 cm, height 5 - 0.8 cm. f = Geom2d_Choose_Scale(10,
    // 100, 15.2, 4.2, exact): 100·100/4.2 = 2380.95 -> 1:2381, s = 23.81 mm/cm.
    EXPECT_NEAR(Sketch_Draw_Xsect(&p, out.stream, 0, 0, 0), 23.81, 1e-6);
    std::string text = out.text();
    std::vector<Points> rect = polygons_of_size(text, 4);
    ASSERT_EQ(rect.size(), 1u);
    // Reference point (0, 0): (X, Y), (X, Y + h), (X + t, Y + h), (X + t, Y), in cm of paper.
    const double f = 100.0 / 2381.0;
    EXPECT_NEAR(rect[0][1].second, 100 * f, 1e-5);
    EXPECT_NEAR(rect[0][2].first, 10 * f, 1e-5);
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 4); // four edges
    EXPECT_NE(text.find(" -1\n"), std::string::npos);
    EXPECT_NE(text.find("#OLI_YPOS 1 -0.5"), std::string::npos);

    // No stream, a zero extent, a type outside 1..17: nothing at all.
    out.clear();
    EXPECT_EQ(Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0), 0.0);
    s.t_w = 0.5;
    EXPECT_EQ(Sketch_Draw_Xsect(&p, out.stream, 0, 0, 0), 0.0);
    s.t_w = 10, s.type = 18;
    EXPECT_EQ(Sketch_Draw_Xsect(&p, out.stream, 0, 0, 0), 0.0);
    EXPECT_EQ(out.text(), "");
}

// A flat bar 10 x 100 at (0, 0) in a block of 1 cm per mm, s = 1: its height
// is dimensioned at x = -0.48 s, its thickness at y = h + 0.4 s = 100.4, in
// the room the window leaves below the bar; no horizontal line of the
// dimensions crosses the bar (0 < y < 100).
TEST_F(XsectSketchTest, FlatBarDimensionsStandOutsideTheBar)
{
    Xsect_Rec s{};
    s.type = XSECT_FLAT, s.h = 100, s.t_w = 10;
    p.xsect = &s;
    p.x = 0, p.y = 0;
    open_block();
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 1);
    int thickness_lines = 0;
    for (const std::string &l : Plot_Lines_With_Prefix(out.text(), " 1  ")) {
        const std::vector<double> v = numbers(l, 4);
        ASSERT_EQ(v.size(), 4u) << l;
        const double x1 = v[0], y1 = v[1], x2 = v[2], y2 = v[3];
        if (std::fabs(y1 - y2) > 1e-9) continue; // the height's lines and the ticks
        // Lines of the outline lie on y = 0 and y = 100; nothing between.
        EXPECT_FALSE(y1 > 1e-6 && y1 < 100 - 1e-6 && std::min(x1, x2) < 10 && std::max(x1, x2) > 0) << l;
        if (std::fabs(y1 - 100.4) < 1e-6 && std::min(x1, x2) <= 0 && std::max(x1, x2) >= 10)
            thickness_lines++;
    }
    EXPECT_EQ(thickness_lines, 1) << out.text();
}

TEST_F(XsectSketchTest, WeldedISectionSharpRootsAndFilletTriangles)
{
    Xsect_Rec s = welded_i();
    p.xsect = &s;
    p.x = 0, p.y = 0;
    open_block();
    EXPECT_EQ(Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0), 1.0);
    std::string text = out.text();
    std::vector<Points> outline = polygons_of_size(text, 44);
    ASSERT_EQ(outline.size(), 1u);
    const Points &o = outline[0];
    const double leg = 5 * std::sqrt(2.0); // weld leg a·√2 = 7.071
    EXPECT_NEAR(o[0].first, -100, 1e-6);
    // Top root: tangent points at the leg from the corner (-5, 15), the three middle points on it.
    EXPECT_NEAR(o[6].first, -5 - leg, 1e-6);
    EXPECT_NEAR(o[6].second, 15, 1e-6);
    for (int i = 7; i <= 9; i++) EXPECT_NEAR(o[i].first, -5, 1e-6);
    EXPECT_NEAR(o[10].second, 15 + leg, 1e-6);
    // The right half mirrors the left one in reverse order.
    EXPECT_NEAR(o[43].first, 100, 1e-6);
    EXPECT_NEAR(o[37].first, 5 + leg, 1e-6);
    // 44 outline edges, two joint lines and three edges per weld triangle.
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 44 + 2 + 4 * 3);
    std::vector<Points> welds = polygons_of_size(text, 3);
    ASSERT_EQ(welds.size(), 4u);
    // Top left triangle at (-5, 15), start angle 180°: legs along -x and +y... as y = 15 + leg.
    EXPECT_NEAR(welds[0][1].first, -5 - leg, 1e-6);
    EXPECT_NEAR(welds[0][2].second, 15 + leg, 1e-6);

    // A through-welded top flange keeps the joint line but loses its triangles.
    out.clear();
    s.thru_welded_o = 1;
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    EXPECT_EQ(polygons_of_size(out.text(), 3).size(), 2u);
}

TEST_F(XsectSketchTest, RolledToesRoundOnlyAboveTheirThreshold)
{
    Xsect_Rec s = welded_i();
    s.rolled = 1, s.r = 24, s.r2 = 0.01;
    p.xsect = &s;
    open_block();
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    Points o = polygons_of_size(out.text(), 44)[0];
    for (int i = 1; i <= 5; i++) EXPECT_NEAR(o[i].first, -100, 1e-6); // sharp toe: all on the corner
    // Root of radius 24 about (-5 - 24, 15 + 24): the middle point at 45°.
    EXPECT_NEAR(o[8].first, -29 + 24 * std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(o[8].second, 39 - 24 * std::sqrt(0.5), 1e-6);
    out.clear();
    s.r2 = 0.011;
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    o = polygons_of_size(out.text(), 44)[0];
    EXPECT_NEAR(o[1].second, 15 - 0.011, 1e-6);
    EXPECT_NEAR(o[5].first, -100 + 0.011, 1e-6);
    // Rolled: no weld marks.
    EXPECT_EQ(polygons_of_size(out.text(), 3).size(), 0u);
}

TEST_F(XsectSketchTest, RectangularHollowRingAndOuterOnlyMode)
{
    Xsect_Rec s{};
    s.type = XSECT_RHS, s.h = 200, s.t_w = 8, s.b_fo = 100, s.t_fo = 8, s.rolled = 0;
    p.xsect = &s;
    open_block();
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    std::string text = out.text();
    std::vector<Points> ring = polygons_of_size(text, 41);
    ASSERT_EQ(ring.size(), 1u);
    // The last point of the ring is the inner contour's second point: the
    // first inner corner (42, 8), sharp, all five points on it.
    EXPECT_NEAR(ring[0][40].first, 42, 1e-6);
    EXPECT_NEAR(ring[0][40].second, 8, 1e-6);
    EXPECT_NEAR(ring[0][20].first, ring[0][0].first, 1e-6); // outer contour closed
    EXPECT_EQ(Plot_Count_Prefix(text, " 1  "), 40 + 4 * 3); // both contours and four seams
    out.clear();
    Sketch_Draw_Xsect(&p, nullptr, 2, 0, 0);
    EXPECT_EQ(Plot_Count_Prefix(out.text(), " 1  "), 20 + 4 * 3);
    EXPECT_EQ(polygons_of_size(out.text(), 41).size(), 1u); // the cavity stays unfilled
}

TEST_F(XsectSketchTest, TrapezoidMarksStandOnItsAxis)
{
    // y_s is measured from the end of b_fu: with b_fo = 300 > b_fu = 200 the
    // centroid lies on the axis X, not (b_fo - b_fu)/2 = 50 beside it.
    Xsect_Rec s{};
    s.type = XSECT_TRAPEZ, s.h = 100, s.t_w = 5, s.b_fo = 300, s.t_fo = 5, s.b_fu = 200;
    s.y_s = -100, s.z_s = 30;
    p.xsect = &s;
    p.x = 500, p.y = 0;
    open_block();
    Sketch_Draw_Xsect(&p, nullptr, 0, 3, 0);
    std::vector<std::string> texts = Plot_Lines_With_Prefix(out.text(), " 9 ");
    ASSERT_EQ(texts.size(), 1u); // "S" only, the shear centre coincides
    EXPECT_NE(texts[0].find("«S»"), std::string::npos);
    std::vector<double> v = numbers(texts[0], 3);
    EXPECT_NEAR(v[0], 500 + 0.15, 1e-6); // S.x + 0.15 s with s = 1
    EXPECT_NEAR(v[1], 30, 1e-6);
}

TEST_F(XsectSketchTest, StiffenersWithCopesOnARolledISection)
{
    Xsect_Rec s = welded_i();
    s.rolled = 1, s.r = 24;
    Plate_Rec st{};
    st.t = 10;
    p.xsect = &s;
    p.stiffeners = 1, p.stiffener = &st;
    open_block();
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    std::vector<Points> st_pts = polygons_of_size(out.text(), 12);
    ASSERT_EQ(st_pts.size(), 2u);
    // Width = the flange outstand (200 - 10)/2 = 95; cope radius 1.5·24 = 36
    // about (-5, 15): P1 = (-5 - 36, 15), P5 = (-5, 15 + 36); P10 on the bottom flange.
    const Points &l = st_pts[0];
    EXPECT_NEAR(l[0].first, -100, 1e-6);
    EXPECT_NEAR(l[1].first, -41, 1e-6);
    EXPECT_NEAR(l[5].second, 51, 1e-6);
    EXPECT_NEAR(l[10].first, -41, 1e-6);
    EXPECT_NEAR(l[10].second, 285, 1e-6);
    EXPECT_NEAR(st_pts[1][0].first, 100, 1e-6); // mirrored to the right
    // Too thin a plate on an I section switches the stiffeners off.
    out.clear();
    st.t = 0.05;
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    EXPECT_EQ(polygons_of_size(out.text(), 12).size(), 0u);
}

TEST(XsectOutlinePoints, PlacedAtAPointAndTurned)
{
    Xsect_Rec s = welded_i();
    s.b_fo = 280, s.b_fu = 300;
    double xs[44], ys[44], px = 1000, py = 2000, qx = 1005, qy = 2006;
    int n = 0;
    Sketch_Xsect_Outline_Points(&s, 0, 0, 0, &px, &py, 0.0, &n, xs, ys, nullptr, nullptr);
    EXPECT_EQ(n, 44);
    EXPECT_NEAR(xs[0], 1010, 1e-6); // X = 1000 + 300/2, first point X - 280/2
    EXPECT_NEAR(px, 1000, 1e-12);
    // 30°: about (1150, 2000), x' = X + dx cos + dy sin, y' = Y - dx sin + dy cos.
    Sketch_Xsect_Outline_Points(&s, 0, 0, 0, &px, &py, 30.0, &n, xs, ys, &qx, &qy);
    EXPECT_NEAR(px, 1020.096, 1e-3);
    EXPECT_NEAR(py, 2075.0, 1e-6);
    EXPECT_NEAR(qx, 1027.426, 1e-3);
    EXPECT_NEAR(qy, 2077.696, 1e-3);

    Xsect_Rec angle{};
    angle.type = XSECT_ANGLE, angle.h = 150, angle.t_w = 10, angle.b_fo = 100, angle.t_fo = 10;
    angle.rolled = 1;
    Sketch_Xsect_Outline_Points(&angle, 0, 0, 0, nullptr, nullptr, 0.0, &n, xs, ys, nullptr, nullptr);
    ASSERT_EQ(n, 18);
    const double heel[3][2] = {{100, 0}, {0, 0}, {0, -150}};
    for (int i = 0; i < 3; i++) {
        EXPECT_NEAR(xs[i], heel[i][0], 1e-6);
        EXPECT_NEAR(ys[i], heel[i][1], 1e-6);
    }

    Xsect_Rec round{};
    round.type = XSECT_ROUND, round.h = 50;
    Sketch_Xsect_Outline_Points(&round, 0, 0, 0, nullptr, nullptr, 0.0, &n, xs, ys, nullptr, nullptr);
    EXPECT_EQ(n, 0);
    Xsect_Rec tube{};
    tube.type = XSECT_TUBE, tube.h = 100, tube.t_w = 10;
    Sketch_Xsect_Outline_Points(&tube, 0, 0, 1, nullptr, nullptr, 0.0, &n, xs, ys, nullptr, nullptr);
    ASSERT_EQ(n, 32);
    EXPECT_NEAR(xs[0], 50 + 40, 1e-6); // bore radius d/2 - t about (50, 50)
    EXPECT_NEAR(ys[8], 50 + 40, 1e-6);
}

TEST(XsectSketchParams, InitAndMaxHeight)
{
    Sketch_Xsect_Param_Rec r;
    r.scale = 3, r.fill_pen = 4, r.xsect = reinterpret_cast<const Xsect_Rec *>(&r);
    EXPECT_EQ(Sketch_Init_Xsect_Param(&r), &r);
    EXPECT_EQ(r.scale, 0.0);
    EXPECT_EQ(r.fill_pen, 0);
    EXPECT_EQ(r.xsect, nullptr);
    Sketch_Set_Max_Height(7.9);
    EXPECT_EQ(sketch_max_height_cm, 7);
    Sketch_Set_Max_Height(5);
}

} // namespace
