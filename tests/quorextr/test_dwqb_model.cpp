// Thin-walled model: nodes and lines, pools, compact export, transform, cache
// key; the axis geometry of a line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

TEST(DwqbAxis, StraightAndArcGeometry)
{
    DWQB_Line_Axis_Rec ax;
    // coincident end points: length 0, cos 1, straight, local coords (0, 0)
    DWQB_Init_Line_Axis(2, 3, 2, 3, 0, 1, 1, 0.001, &ax);
    EXPECT_EQ(ax.length, 0);
    EXPECT_EQ(ax.angle, 0);
    EXPECT_EQ(ax.cos, 1);
    EXPECT_EQ(ax.sin, 0);
    EXPECT_EQ(ax.chords, 0);
    double x = 9, s = 9;
    DWQB_Axis_Local_Coords(5, 5, &ax, &x, &s);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(s, 0);

    // a rise of exactly tol·c still counts as straight
    DWQB_Init_Line_Axis(0, 0, 10, 0, 0.01, 2, 2, 0.001, &ax);
    EXPECT_EQ(ax.chords, 0);
    EXPECT_EQ(ax.radius, 0);
    EXPECT_EQ(ax.half_chord, 5);
    double y, z;
    // midpoint + half_chord·x·t + s·h(x)·n: at x = 0.5, s = 1: (7.5, 1)
    DWQB_Axis_Offset_Point(0.5, 1, &ax, &y, &z);
    EXPECT_NEAR(y, 7.5, 1e-12);
    EXPECT_NEAR(z, 1, 1e-12);

    // half circle: rise = c/2, beta = π/2, R = c/2, centre at the chord
    // midpoint, length π·c/2
    DWQB_Init_Line_Axis(0, 0, 10, 0, 5, 1, 1, 0.001, &ax);
    EXPECT_NEAR(ax.beta, M_PI / 2, 1e-12);
    EXPECT_NEAR(ax.radius, 5, 1e-12);
    EXPECT_NEAR(ax.y_m, 5, 1e-12);
    EXPECT_NEAR(ax.z_m, 0, 1e-12);
    EXPECT_NEAR(ax.length, M_PI * 5, 1e-12);
    // chords 2k with k = trunc(β·0.5/√(6·tol)) = trunc(10.14) = 10
    EXPECT_EQ(ax.chords, 20);
    // the middle of the arc lies at the rise, left of the chord
    DWQB_Axis_Offset_Point(0, 0, &ax, &y, &z);
    EXPECT_NEAR(y, 5, 1e-12);
    EXPECT_NEAR(z, 5, 1e-12);
    // end points at x = ±1
    DWQB_Axis_Offset_Point(-1, 0, &ax, &y, &z);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
    DWQB_Axis_Offset_Point(1, 0, &ax, &y, &z);
    EXPECT_NEAR(y, 10, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);

    // a shallow arc with |β|·6.455 below 1 is one chord
    DWQB_Init_Line_Axis(0, 0, 10, 0, 0.2, 1, 1, 0.001, &ax);
    EXPECT_LT(std::fabs(ax.beta) * 6.454972243679028, 1);
    EXPECT_EQ(ax.chords, 1);
}

TEST(DwqbAxis, LocalCoordsInvertOffsetPoint)
{
    struct Case {
        double ya, za, yb, zb, rise, ta, tb;
    };
    const Case cases[] = {
        {0, 0, 10, 0, 0, 1, 1},  {1, 2, -3, 7, 0, 1, 3},  {0, 0, 10, 0, 5, 1, 2},
        {0, 0, 0, 10, -2, 2, 1}, {3, 4, 8, 1, 1.5, 1, 1},
    };
    for (const Case &c : cases) {
        DWQB_Line_Axis_Rec ax;
        DWQB_Init_Line_Axis(c.ya, c.za, c.yb, c.zb, c.rise, c.ta, c.tb, 0.001, &ax);
        for (double x : {-1.0, -0.3, 0.0, 0.7, 1.0})
            for (double s : {-1.0, 0.0, 0.5, 1.0}) {
                double y, z, xx, ss;
                DWQB_Axis_Offset_Point(x, s, &ax, &y, &z);
                DWQB_Axis_Local_Coords(y, z, &ax, &xx, &ss);
                EXPECT_NEAR(xx, x, 1e-9);
                EXPECT_NEAR(ss, s, 1e-9);
                // the derivative matches a central difference
                double dy, dz, y1, z1, y2, z2;
                DWQB_Axis_Derivative(x, s, &ax, &dy, &dz);
                DWQB_Axis_Offset_Point(x - 1e-6, s, &ax, &y1, &z1);
                DWQB_Axis_Offset_Point(x + 1e-6, s, &ax, &y2, &z2);
                EXPECT_NEAR(dy, (y2 - y1) / 2e-6, 1e-5);
                EXPECT_NEAR(dz, (z2 - z1) / 2e-6, 1e-5);
            }
    }
}

TEST(DwqbModel, LinesNodesAndStatus)
{
    // a line added before its nodes stays without geometry, status 6; the
    // nodes added afterwards do not repair it
    DWQB_Reset_Model();
    DWQB_Add_Straight_Line(1, 1, 2, 1);
    EXPECT_EQ(dwqb_model_status, 6);
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    const DWQB_Line_Rec *l = DWQB_Find_Line(1);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->a, nullptr);
    EXPECT_EQ(l->axis.length, 0);
    EXPECT_EQ(DWQB_Compute_Section_Values(), 6);

    // a line with equal node ids attaches twice to its node
    DWQB_Reset_Model();
    EXPECT_EQ(dwqb_model_status, 0);
    DWQB_Node_Rec *n = DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Straight_Line(1, 1, 1, 1);
    EXPECT_EQ(n->use_count, 2);
    EXPECT_EQ(DWQB_Find_Line(2), nullptr);
    EXPECT_EQ(DWQB_Find_Line_Segments(2), nullptr);
    double wa = 7;
    EXPECT_EQ(DWQB_Get_Line_Warping(2, &wa, nullptr), 0);
    EXPECT_EQ(wa, 7);
    EXPECT_EQ(DWQB_Get_Line_Type(nullptr), 0);
    // fresh segments are not in use
    EXPECT_EQ(DWQB_Find_Line_Segments(1)[9].flags, (int)0x80000000u);

    // pooled records are reused: the second build allocates nothing new
    DWQB_Reset_Model();
    DWQB_Node_Rec *p1 = DWQB_Add_Node(1, 0, 0);
    DWQB_Reset_Model();
    EXPECT_EQ(DWQB_Add_Node(5, 1, 1), p1);
    EXPECT_EQ(p1->id, 5);
    EXPECT_EQ(p1->use_count, 0);
}

TEST(DwqbModel, CompactExportLimits)
{
    auto build = [](int nodes) {
        DWQB_Reset_Model();
        for (int i = 0; i < nodes; ++i) DWQB_Add_Node(i + 1, i, 0);
        for (int i = 0; i + 1 < nodes && i < 5; ++i) DWQB_Add_Straight_Line(i + 1, i + 1, i + 2, 1);
    };
    build(100);
    EXPECT_EQ(DWQB_Export_Compact_Table(), 0);
    EXPECT_EQ(dwqb_compact_table.node_count, 100);
    EXPECT_EQ(dwqb_compact_table.line_count, 5);
    EXPECT_EQ(dwqb_compact_table.line_node_b[4], 5);
    EXPECT_FLOAT_EQ(dwqb_compact_table.line_t[0], 1);
    build(101);
    EXPECT_EQ(DWQB_Export_Compact_Table(), 1);
    EXPECT_EQ(dwqb_compact_table.node_count, 100);
    EXPECT_EQ(dwqb_compact_table.line_count, 0);

    // the chain-end export stops at a line of the table that the model lacks
    build(3);
    ASSERT_EQ(DWQB_Export_Compact_Table(), 0);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 5); // a straight plate: I_y = 0
    DWQB_Chain_End_Tables_Rec t{};
    EXPECT_EQ(DWQB_Export_Chain_Ends(&t), 0);
    // both lines form one chain with free ends: kind 0 maps to no entry
    EXPECT_EQ(t.kind[0], -2);
    dwqb_compact_table.line_id[1] = 99;
    EXPECT_EQ(DWQB_Export_Chain_Ends(&t), 11);
    // a corrupt line count is bounded by the table
    dwqb_compact_table.line_count = 100000;
    dwqb_compact_table.line_id[1] = 2;
    EXPECT_EQ(DWQB_Export_Chain_Ends(&t), 11);
}

TEST(DwqbModel, TransformAndBoundingBox)
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Input_Rec in{};
    in.t_a = 1;
    in.t_b = 3;
    in.rise = 2;
    DWQB_Add_Line(1, 0, 1, 2, &in);
    DWQB_Line_Rec *l = DWQB_Find_Line(1);
    const DWQB_Line_Axis_Rec before = l->axis;
    const double none[3] = {0, 0, 0};
    EXPECT_EQ(DWQB_Transform_Model(none), 1);
    EXPECT_EQ(std::memcmp(&before, &l->axis, sizeof before), 0);

    // move by (1, 2), then turn by 90°: (0, 0) → (1, 2) → (−2, 1)
    const double move[3] = {1, 2, M_PI / 2};
    ASSERT_EQ(1, DWQB_Transform_Model(move));
    EXPECT_NEAR(l->a->y, -2, 1e-12);
    EXPECT_NEAR(l->a->z, 1, 1e-12);
    EXPECT_NEAR(l->axis.h_mean, 1, 1e-12);
    EXPECT_NEAR(l->axis.h_slope, 0.5, 1e-12);
    EXPECT_NEAR(l->axis.radius, before.radius, 1e-12);

    // without section values the box is recomputed from the line ends each
    // time: plate (0,0)–(10,0), t = 2 → y 0..10, z −1..1
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Straight_Line(1, 1, 2, 2);
    double y0, z0, y1, z1;
    EXPECT_EQ(DWQB_Model_Bounding_Box(&y0, &z0, &y1, &z1), 1);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(y1, 10);
    EXPECT_EQ(z0, -1);
    EXPECT_EQ(z1, 1);
    EXPECT_EQ(DWQB_Model_Bounding_Box(&y0, &z0, &y1, &z1), 1);
    // the section checks' form takes the extents y first
    double b[4];
    DWQB_Get_Bounding_Box(&b[0], &b[1], &b[2], &b[3]);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 10);
    EXPECT_EQ(b[2], -1);
    EXPECT_EQ(b[3], 1);
    // after a computation the stored box is returned
    dwqb_compact_table.options = DWQB_OPT_EXACT_STRIP;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Model_Bounding_Box(&y0, &z0, &y1, &z1), 0);
    EXPECT_EQ(z1, 1);
}

TEST(DwqbModel, SegmentPointsAndWalks)
{
    DWQB_Segment_Rec s{};
    s.flags = DWQB_SEG_SET;
    s.y1 = 0;
    s.z1 = 0;
    s.y2 = 4;
    s.z2 = 2;
    s.x_from = -1;
    s.x_to = 1;
    double y, z;
    ASSERT_EQ(0, DWQB_Line_Point_At(0, &s, &y, &z));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 1);
    EXPECT_NEAR(DWQB_Segment_Length(&s), std::sqrt(20.0), 1e-12);
    // n = 0 makes one step from the start to the end point
    struct Steps {
        int n = 0;
        double y2 = 0, z2 = 0;
    } st;
    auto cb = [](double, double, double y2, double z2, double, double, void *u) {
        Steps *p = (Steps *)u;
        p->n++;
        p->y2 = y2;
        p->z2 = z2;
        return 1;
    };
    EXPECT_EQ(DWQB_Walk_Segment(&s, 0, cb, &st), 1);
    EXPECT_EQ(st.n, 1);
    EXPECT_EQ(st.y2, 4);
    EXPECT_EQ(DWQB_Walk_Segment_If_Valid(nullptr, 3, cb, &st), 0);
    // a fillet arc without owner: quarter circle of radius 1 from (1, 0) to
    // (0, 1), rise 1 − √2/2 towards the left normal; length π/2
    DWQB_Segment_Rec a{};
    a.flags = DWQB_SEG_SET | DWQB_SEG_ARC;
    a.y1 = 1;
    a.z1 = 0;
    a.y2 = 0;
    a.z2 = 1;
    a.rise = -(1 - std::sqrt(0.5));
    a.chords = 20;
    ASSERT_EQ(0, DWQB_Line_Point_At(0, &a, &y, &z));
    EXPECT_NEAR(std::hypot(y, z), 1, 1e-12);
    EXPECT_NEAR(DWQB_Segment_Length(&a), M_PI / 2, 1e-3);
}

TEST(DwqbModel, CacheKey)
{
    unsigned char d1[3] = {1, 2, 3}, d2[3] = {1, 2, 4};
    DWQB_Model_Key_Rec a{}, b{};
    a.fixed[7] = b.fixed[7] = 3;
    a.data = d1;
    b.data = d2;
    a.capacity = b.capacity = 3;
    EXPECT_LT(DWQB_Compare_Key(&a, &b), 0);
    EXPECT_EQ(DWQB_Compare_Key(nullptr, nullptr), 0);
    EXPECT_LT(DWQB_Compare_Key(nullptr, &a), 0);
    DWQB_Model_Key_Rec c{};
    EXPECT_EQ(DWQB_Copy_Key(&c, &b), 1);
    EXPECT_EQ(DWQB_Compare_Key(&c, &b), 0);
    EXPECT_NE(c.data, b.data);
    DWQB_Free_Key_Data(&c);
    EXPECT_EQ(c.data, nullptr);
}

} // namespace
