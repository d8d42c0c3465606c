// Closed outlines of sections: loops joined from the plate outlines of line
// models (points and areas counted by hand), the building interface and the
// circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "prof_fixture.h"
#include "quorextr/drawing/profout.h"
#include "quorextr/profiles/profdim.h"
#include "quorextr/thinwalled/dwqb.h"
#include "testutil.h"

// The n-th allocation of an outline point from now fails (0: none fails).
// The test executable is linked with every Util_Malloc wrapped by the
// function below (see CMakeLists.txt).
static int points_until_failure = 0;

extern "C" void *__real__Z11Util_MallocPKciS0_m(const char *file, int line, const char *label, size_t size);
extern "C" void *__wrap__Z11Util_MallocPKciS0_m(const char *file, int line, const char *label, size_t size)
{
    if (points_until_failure > 0 && label && std::strcmp(label, "Prof_Outline_Point_Rec") == 0 &&
        --points_until_failure == 0)
        return nullptr;
    return __real__Z11Util_MallocPKciS0_m(file, line, label, size);
}

namespace {

constexpr double pi = 3.14159265358979323846;

struct Pt {
    double y, z, rise;
};

std::vector<Pt> Loop_Points(int a, int n)
{
    std::vector<Pt> pts;
    for (int k = 0; k < Prof_Outline_Loop_Size(a, n); ++k) {
        Pt p{};
        EXPECT_EQ(Prof_Outline_Get_Point(a, n, k, &p.y, &p.z, &p.rise), 1);
        pts.push_back(p);
    }
    return pts;
}

// The points of a loop, as a set of corners given in any cyclic start.
void Expect_Corners(const std::vector<Pt> &pts, const std::vector<std::pair<double, double>> &corners,
                    const char *what)
{
    ASSERT_EQ(pts.size(), corners.size()) << what;
    for (const auto &[y, z] : corners) {
        bool found = false;
        for (const Pt &p : pts) found = found || (std::fabs(p.y - y) < 1e-9 && std::fabs(p.z - z) < 1e-9);
        EXPECT_TRUE(found) << what << ": no point (" << y << ", " << z << ")";
    }
}

class Prof_Outline : public ::testing::Test {
protected:
    void TearDown() override
    {
        points_until_failure = 0;
        Prof_Outline_Release();
        DWQB_Reset_Model();
    }
};

TEST_F(Prof_Outline, BoxHasOneHole)
{
    // Box h = 20, B = 10, flanges t_f = 2, webs t_w = 1, sharp corners: outer
    // 10 × 20 = 200, cell 8 × 16 = 128, material 72. The points stand about
    // the centroid (5, 10): the outer corners (±5, ±10), the cell corners (±4, ±8).
    Prof_Model_Rec *m = Prof_Model_Box(20, 10, 2, 1);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 0), 1);
    EXPECT_EQ(Prof_Outline_Count(), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 1);
    Expect_Corners(Loop_Points(0, 0), {{5, 10}, {-5, 10}, {-5, -10}, {5, -10}}, "outer loop");
    Expect_Corners(Loop_Points(0, 1), {{4, 8}, {-4, 8}, {-4, -8}, {4, -8}}, "hole");
    EXPECT_NEAR(Prof_Outline_Total_Area(), 72, 1e-9);
    double y0, y1, z0, z1;
    ASSERT_EQ(Prof_Outline_Bounds(&y0, &y1, &z0, &z1), 1);
    EXPECT_NEAR(y0, -5, 1e-9);
    EXPECT_NEAR(z1, 10, 1e-9);
    Prof_Model_Free(m);

    // Two cells: the twin-web girder with webs 10 in from the edges has none
    // (overhangs), the box girder with a top plate below the web tops one.
    m = Prof_Model_Twin_Web_Girder(20, 30, 2, 1, 10);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 0), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 1);
    // material: flanges 2·30·2 = 120, webs 2·16·1 = 32
    EXPECT_NEAR(Prof_Outline_Total_Area(), 152, 1e-9);
    Prof_Model_Free(m);
}

TEST_F(Prof_Outline, IHasNoHole)
{
    // Welded I h = 30, b = 15, t_f = 1.07, t_w = 0.71 with sharp corners: 12
    // corners and, where the flange halves meet at the web nodes, one point
    // in the middle of each outer flange face: 14 points.
    // A = 2·15·1.07 + 27.86·0.71 = 51.8806, centroid (7.5, 15).
    Prof_Model_Rec *m = Prof_Model_Welded_I(30, 15, 15, 1.07, 1.07, 0.71);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 0), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 0);
    EXPECT_EQ(Prof_Outline_Loop_Size(0, 1), 0);
    const double w = 0.355, f = 15 - 1.07;
    Expect_Corners(Loop_Points(0, 0),
                   {{7.5, -15},
                    {7.5, -f},
                    {w, -f},
                    {w, f},
                    {7.5, f},
                    {7.5, 15},
                    {0, 15},
                    {-7.5, 15},
                    {-7.5, f},
                    {-w, f},
                    {-w, -f},
                    {-7.5, -f},
                    {-7.5, -15},
                    {0, -15}},
                   "I outline");
    EXPECT_NEAR(Prof_Outline_Total_Area(), 51.8806, 1e-9);
    Prof_Model_Free(m);
}

TEST_F(Prof_Outline, DimensionedShapesWhateverTheirMarks)
{
    // Material areas by hand (plates joined at full corners). The tee's
    // junction carries the mark 1 and the zed's junctions 1 with two and three
    // lines meeting there: the outline still runs round all of them.
    struct Case {
        const char *name;
        Prof_Model_Rec *model;
        double area;
        int holes;
    } cases[] = {
        // flange 10 × 2 + web 1 × (20 − 2)
        {"tee", Prof_Model_Tee(20, 10, 2, 1), 20 + 18, 0},
        // flanges (5 + 0.5) × 2 each + web 1 × (20 − 4)
        {"zed", Prof_Model_Zed(20, 10, 2, 1), 11 + 11 + 16, 0},
        // flanges 10 × 2 each + web 1 × 16
        {"channel", Prof_Model_Channel(20, 10, 2, 1), 40 + 16, 0},
        // vertical leg 1 × 20 + horizontal leg 9 × 2
        {"angle", Prof_Model_Angle(20, 10, 2, 1), 20 + 18, 0},
        {"flat", Prof_Model_Flat(20, 2), 40, 0},
        // bottom 100 × 2 + webs 2 · 1 × 48 (free web ends carry the mark 2)
        {"trough, webs only", Prof_Model_Trough_Girder(50, 100, 2, 4, 1, 0.5, 0.5, 0.5), 200 + 96, 0},
        // bottom 200 + webs 2 · 1 × 44 + top pieces 2 · 20 × 4
        {"trough", Prof_Model_Trough_Girder(50, 100, 2, 4, 1, 10, 5, 20), 200 + 88 + 160, 0},
        // bottom 200 + webs 2 · 2 × 48 + top plate 78 × 4 between them
        {"box girder", Prof_Model_Box_Girder(50, 100, 2, 4, 2, 10, 5), 200 + 192 + 312, 1},
        // flanges 2 · 30 × 2 + webs 2 · 1 × 16
        {"twin webs", Prof_Model_Twin_Web_Girder(20, 30, 2, 1, 10), 120 + 32, 1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Prof_Outline_Build_From_Model(c.model, 0), 1) << c.name;
        EXPECT_EQ(Prof_Outline_Hole_Count(0), c.holes) << c.name;
        EXPECT_NEAR(Prof_Outline_Total_Area(), c.area, 1e-9) << c.name;
        Prof_Model_Free(c.model);
    }
}

TEST_F(Prof_Outline, RolledIWithFillets)
{
    // IPE300 from the database: one outline without holes; with the fillets
    // kept as arcs (mode 2) it encloses the table's A = 53.81 cm²
    // (plates 51.8806 plus four root fillets 4·(1 − π/4)·1.5² = 1.9314). The
    // coarse sampling (mode 0) takes each fillet as its two halves of 2 chords:
    // chords of 22.5° bridge the concave arcs and add 16 circle segments
    // r²/2·(θ − sin θ) = 1.125·(0.392699 − 0.382683) = 0.011268 each.
    Prof_Test_Reset_Library();
    testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data");
    Prof_Model_Rec *m = Prof_Model_From_Database(Prof_Db_Find_Cached("IPE300"));
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 2), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 0);
    EXPECT_NEAR(Prof_Outline_Total_Area(), 51.8806 + 4 * (1 - pi / 4) * 2.25, 2e-3);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 0), 1);
    const double theta = pi / 8;
    EXPECT_NEAR(Prof_Outline_Total_Area(),
                51.8806 + 4 * (1 - pi / 4) * 2.25 + 16 * 1.125 * (theta - std::sin(theta)), 2e-3);
    Prof_Model_Free(m);
    Prof_Test_Reset_Library();
}

TEST_F(Prof_Outline, ArcsKeptWithTheirRises)
{
    // A tube of the dimensioned builder, D = 10, t = 1, as arcs (mode 2): the
    // outer circle of radius 5 and the inner of radius 4 with rises; the area
    // π(5² − 4²) = 28.274 holds to the rounding of the arc fit through the
    // mid-side points.
    Prof_Model_Rec *m = Prof_Model_Oval_Tube(10, 10, 1);
    ASSERT_EQ(Prof_Outline_Build_From_Model(m, 2), 1);
    ASSERT_EQ(Prof_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Prof_Outline_Total_Area(), pi * 9, 1e-6);
    for (const Pt &p : Loop_Points(0, 0)) EXPECT_NEAR(std::hypot(p.y, p.z), 5, 1e-9);
    for (const Pt &p : Loop_Points(0, 1)) EXPECT_NEAR(std::hypot(p.y, p.z), 4, 1e-9);
    bool arcs = false;
    for (const Pt &p : Loop_Points(0, 0)) arcs = arcs || p.rise < 0;
    EXPECT_TRUE(arcs);
    Prof_Model_Free(m);
}

TEST_F(Prof_Outline, BuildingInterfaceReversesClockwiseLoops)
{
    // Square 10 × 10 entered clockwise, its bottom edge (10, 0) -> (0, 0) a half
    // circle bulging outwards (rise +5, to the left of that edge). Area of a
    // half circle π·f²/2 = 39.270; loop area −(100 + 39.270) before, +139.270
    // after the reversal; the arc edge now runs (0, 0) -> (10, 0) with rise −5.
    ASSERT_EQ(Prof_Outline_Begin(1, 2), 1);
    EXPECT_EQ(Prof_Outline_Add_Point(0, 0, 0), nullptr); // no loop open yet
    EXPECT_EQ(Prof_Outline_Next_Loop(), 1);
    Prof_Outline_Add_Point(0, 0, 0);
    Prof_Outline_Add_Point(0, 10, 0);
    Prof_Outline_Add_Point(10, 10, 0);
    Prof_Outline_Add_Point(10, 0, 5);
    Prof_Outline_Close_Loop(1);
    EXPECT_EQ(Prof_Outline_Add_Point(1, 1, 0), nullptr); // closed
    EXPECT_EQ(Prof_Outline_Finish(), 1);
    const std::vector<Pt> pts = Loop_Points(0, 0);
    ASSERT_EQ(pts.size(), 4u);
    const Pt expected[4] = {{0, 0, -5}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pts[i].y, expected[i].y) << i;
        EXPECT_EQ(pts[i].z, expected[i].z) << i;
        EXPECT_EQ(pts[i].rise, expected[i].rise) << i;
    }
    EXPECT_NEAR(Prof_Outline_Total_Area(), 100 + pi * 25 / 2, 1e-6);

    // Arc mode 0: the half circle (θ = π) becomes int(180/15 + 1) = 13 points,
    // 4 + 13 = 17 edges; the area stays that of the true arc.
    ASSERT_EQ(Prof_Outline_Begin(1, 0), 1);
    Prof_Outline_Next_Loop();
    Prof_Outline_Add_Point(0, 0, -5);
    Prof_Outline_Add_Point(10, 0, 0);
    Prof_Outline_Add_Point(10, 10, 0);
    Prof_Outline_Add_Point(0, 10, 0);
    Prof_Outline_Close_Loop(1);
    ASSERT_EQ(Prof_Outline_Finish(), 1);
    EXPECT_EQ(Prof_Outline_Loop_Size(0, 0), 17);
    EXPECT_NEAR(Prof_Outline_Total_Area(), 100 + pi * 25 / 2, 1e-6);
    double y, z, r;
    ASSERT_EQ(Prof_Outline_Get_Point(0, 0, 7, &y, &z, &r), 1); // the 7th of 13 points: the arc's bottom
    EXPECT_NEAR(y, 5, 1e-9);
    EXPECT_LT(z, -5); // a little outside the arc
    EXPECT_GT(z, -5.1);
}

TEST_F(Prof_Outline, UserLoopsWithAHole)
{
    // Outer 10 × 10 counter-clockwise, a 4 × 4 hole entered counter-clockwise and
    // closed with orientation −1: one outline of area 100 − 16 = 84.
    ASSERT_EQ(Prof_Outline_Begin(2, 2), 1);
    Prof_Outline_Next_Loop();
    for (auto [y, z] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) Prof_Outline_Add_Point(y, z, 0);
    Prof_Outline_Close_Loop(1);
    EXPECT_EQ(Prof_Outline_Next_Loop(), 2);
    for (auto [y, z] : {std::pair{3, 3}, {7, 3}, {7, 7}, {3, 7}}) Prof_Outline_Add_Point(y, z, 0);
    Prof_Outline_Close_Loop(-1);
    ASSERT_EQ(Prof_Outline_Finish(), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 1);
    EXPECT_EQ(Prof_Outline_Loop_Size(0, 1), 4);
    EXPECT_NEAR(Prof_Outline_Total_Area(), 84, 1e-12);
    // finished again: the same set, the hole not counted twice
    ASSERT_EQ(Prof_Outline_Finish(), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 1);
    EXPECT_NEAR(Prof_Outline_Total_Area(), 84, 1e-12);
    // out of range: 0, outputs untouched
    double y = 7, z = 7, r = 7;
    EXPECT_EQ(Prof_Outline_Get_Point(0, 2, 0, &y, &z, &r), 0);
    EXPECT_EQ(Prof_Outline_Get_Point(1, 0, 0, &y, &z, &r), 0);
    EXPECT_EQ(Prof_Outline_Get_Point(0, 0, 4, &y, &z, &r), 0);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(Prof_Outline_Hole_Count(3), 0);
    EXPECT_EQ(Prof_Outline_Loop_Size(-1, 0), 0);
    Prof_Outline_Release();
    EXPECT_EQ(Prof_Outline_Count(), 0);
    EXPECT_EQ(Prof_Outline_Bounds(&y, &y, &z, &z), 0);
    EXPECT_EQ(Prof_Outline_Total_Area(), 0);
}

TEST_F(Prof_Outline, OutlineInsideTheHoleOfAnother)
{
    // A: square 0..100 with the hole 10..90; B: square 20..80 standing in A's
    // hole, with the hole 40..60. B's hole lies inside both outer loops and
    // goes to B, the smaller: A = 10000 − 6400 = 3600, B = 3600 − 400 = 3200.
    auto square = [](double lo, double hi, int orientation) {
        Prof_Outline_Next_Loop();
        for (auto [y, z] : {std::pair{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}}) Prof_Outline_Add_Point(y, z, 0);
        Prof_Outline_Close_Loop(orientation);
    };
    ASSERT_EQ(Prof_Outline_Begin(4, 2), 1);
    square(0, 100, 1);
    square(10, 90, -1);
    square(20, 80, 1);
    square(40, 60, -1);
    ASSERT_EQ(Prof_Outline_Finish(), 2);
    EXPECT_EQ(Prof_Outline_Hole_Count(0), 1);
    EXPECT_EQ(Prof_Outline_Hole_Count(1), 1);
    double y, z, r;
    ASSERT_EQ(Prof_Outline_Get_Point(1, 1, 0, &y, &z, &r), 1);
    EXPECT_EQ(y, 40);
    ASSERT_EQ(Prof_Outline_Get_Point(0, 1, 0, &y, &z, &r), 1);
    EXPECT_EQ(y, 10);
    EXPECT_NEAR(Prof_Outline_Total_Area(), 3600 + 3200, 1e-9);
}

TEST_F(Prof_Outline, Circle)
{
    // d = 10: 24 points, area 0.785398·d² = 78.5398, bounds ±5.
    Prof_Outline_Circle(10, 0);
    EXPECT_EQ(Prof_Outline_Count(), 1);
    EXPECT_EQ(Prof_Outline_Loop_Size(0, 0), 24);
    EXPECT_NEAR(Prof_Outline_Total_Area(), 78.5398, 1e-9);
    double y0, y1, z0, z1;
    ASSERT_EQ(Prof_Outline_Bounds(&y0, &y1, &z0, &z1), 1);
    EXPECT_EQ(y0, -5);
    EXPECT_EQ(z1, 5);
    double y, z, r;
    ASSERT_EQ(Prof_Outline_Get_Point(0, 0, 6, &y, &z, &r), 1); // 6·15° = 90°
    EXPECT_NEAR(y, 0, 1e-8);
    EXPECT_NEAR(z, 5, 1e-12);
    Prof_Outline_Circle(10, 1);
    EXPECT_EQ(Prof_Outline_Loop_Size(0, 0), 60);
    Prof_Outline_Circle(10, 2);
    EXPECT_EQ(Prof_Outline_Loop_Size(0, 0), 2);
    ASSERT_EQ(Prof_Outline_Get_Point(0, 0, 1, &y, &z, &r), 1);
    EXPECT_NEAR(y, -5, 1e-8);
    EXPECT_EQ(r, -5);
}

// A point that cannot be allocated fails the whole build: the set is left
// empty rather than answering loops that lack points (a circle of 24 edges
// with 23 points, a box outline with a corner missing, a loop never closed).
TEST_F(Prof_Outline, AFailedPointAllocationFailsTheBuild)
{
    auto square = [](int arc_mode, double rise) {
        if (Prof_Outline_Begin(1, arc_mode) != 1) return -1;
        Prof_Outline_Next_Loop();
        for (auto [y, z] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) Prof_Outline_Add_Point(y, z, rise);
        Prof_Outline_Close_Loop(1);
        return Prof_Outline_Finish();
    };
    Prof_Model_Rec *box = Prof_Model_Box(20, 10, 2, 1);
    struct Case {
        const char *what;
        int failing; // the allocation of a point that fails, counted from 1
        std::function<int()> build;
    } cases[] = {
        {"circle, 6th of 25 points", 6,
         [] {
             Prof_Outline_Circle(10, 0);
             return Prof_Outline_Count();
         }},
        {"box from its model, 3rd point", 3, [&] { return Prof_Outline_Build_From_Model(box, 0); }},
        {"building interface, the closing point", 5, [&] { return square(2, 0); }},
        {"building interface, a point on an arc", 7, [&] { return square(0, 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.build(), 1); // the same build without a failure
        points_until_failure = c.failing;
        EXPECT_EQ(c.build(), 0);
        EXPECT_EQ(points_until_failure, 0); // the failure was reached
        EXPECT_EQ(Prof_Outline_Count(), 0);
        EXPECT_EQ(Prof_Outline_Loop_Size(0, 0), 0);
        EXPECT_EQ(Prof_Outline_Total_Area(), 0);
        points_until_failure = 0;
    }
    Prof_Model_Free(box);
}

} // namespace
