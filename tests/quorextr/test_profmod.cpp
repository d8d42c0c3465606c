// Profile line models: the record operations, the two-centre oval, the models
// of database profiles against published section values, and the models of
// dimensioned shapes against their node and line tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "prof_fixture.h"
#include "quorextr/drawing/profdraw.h"
#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profdim.h"
#include "quorextr/profiles/profmod.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include "testutil.h"

namespace {

constexpr double pi = 3.14159265358979323846;

TEST(Prof_Model_Record, SetOperationsCheckTheirIndices)
{
    Prof_Model_Rec *m = Prof_Model_Create(3, 2);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->node_count, 3);
    EXPECT_EQ(m->line_count, 2);
    EXPECT_EQ(m->nodes[1], m->nodes[0] + 1); // one block
    EXPECT_EQ(m->lines[1], m->lines[0] + 1);
    EXPECT_EQ(m->nodes[2]->mark, 0);
    EXPECT_EQ(m->lines[1]->outline_y, nullptr);

    EXPECT_EQ(Prof_Model_Set_Node(m, 2, 4.5, -1), 1);
    EXPECT_EQ(m->nodes[2]->y, 4.5);
    EXPECT_EQ(m->nodes[2]->mark, 0); // the mark is left alone
    EXPECT_EQ(Prof_Model_Set_Node(m, 3, 1, 1), 0);
    EXPECT_EQ(Prof_Model_Set_Node(m, -1, 1, 1), 0);
    EXPECT_EQ(Prof_Model_Set_Node(nullptr, 0, 1, 1), 0);

    EXPECT_EQ(Prof_Model_Set_Line(m, 0, 0, 1, -2, 1, 2, 3, 4, 5, 6, 7, 8), 1);
    const Prof_Model_Line_Rec &l = *m->lines[0];
    EXPECT_EQ(l.node_b, 1);
    EXPECT_EQ(l.rise, -2);
    EXPECT_EQ(l.t_b, 2);
    EXPECT_EQ(l.end_angle_b, 4);
    EXPECT_EQ(l.radius_1a, 5);
    EXPECT_EQ(l.radius_2b, 8);
    EXPECT_EQ(m->nodes[0]->mark, 1);
    EXPECT_EQ(m->nodes[1]->mark, 1);
    // node b equal to the node count: refused, no mark counted
    EXPECT_EQ(Prof_Model_Set_Line(m, 1, 1, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(Prof_Model_Set_Line(m, 2, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(m->nodes[1]->mark, 1);
    EXPECT_EQ(m->lines[1]->node_b, 0);
    // the same line set twice counts its nodes twice
    EXPECT_EQ(Prof_Model_Set_Line(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Prof_Model_Set_Line(m, 1, 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(m->nodes[1]->mark, 3);
    Prof_Model_Free(m); // no outline arrays were built
    Prof_Model_Free(nullptr);
}

// The circles through the vertices (b, 0) and (0, a) and the junction point P
// meet P with one tangent: their centres (b − R_1, 0) and (0, a − R_2) lie on
// one line with P.
void Expect_Tangent_Oval(double a, double b)
{
    double c, t, u, v;
    Prof_Fit_Two_Centre_Oval(a, b, &c, &t, &u, &v);
    EXPECT_NEAR(c * c / (b * b) + t * t / (a * a), 1, 1e-12) << a << " " << b; // on the ellipse
    EXPECT_DOUBLE_EQ(u, b - c);
    EXPECT_DOUBLE_EQ(v, a - t);
    const double R_1 = (t * t + u * u) / (2 * u), R_2 = (c * c + v * v) / (2 * v);
    const double y1 = b - R_1, z1 = 0, y2 = 0, z2 = a - R_2;
    const double cross = (c - y1) * (t - z2) - (t - z1) * (c - y2);
    EXPECT_NEAR(cross / (R_1 * R_2), 0, 1e-9) << a << " " << b;
}

TEST(Prof_Oval, TwoTangentArcs)
{
    double c, t, u, v;
    Prof_Fit_Two_Centre_Oval(1, 2, &c, &t, &u, &v);
    EXPECT_NEAR(c, 1.7077, 1e-4);
    EXPECT_NEAR(t, 0.5205, 1e-4);
    EXPECT_NEAR(u, 0.2923, 1e-4);
    EXPECT_NEAR(v, 0.4795, 1e-4);
    Expect_Tangent_Oval(1, 2);
    Expect_Tangent_Oval(3, 10);
    Expect_Tangent_Oval(7.5, 5);

    // A circle: every point is a root; the point lies on it and both arcs have its radius.
    Prof_Fit_Two_Centre_Oval(5, 5, &c, &t, &u, &v);
    EXPECT_NEAR(c * c + t * t, 25, 1e-9);
    EXPECT_NEAR((t * t + u * u) / (2 * u), 5, 1e-9);
    EXPECT_NEAR((c * c + v * v) / (2 * v), 5, 1e-9);
}

class Prof_Database_Model : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        data.emplace("DATA", ZV_SOURCE_DIR "/data");
    }
    void TearDown() override
    {
        DWQB_Reset_Model();
        Prof_Test_Reset_Library();
    }
    std::optional<testutil::Env_Guard> data;
};

Prof_Db_Rec Record(int type, int series, std::initializer_list<std::pair<int, float>> values)
{
    Prof_Db_Rec r{};
    r.type = type;
    r.series = series;
    for (auto [i, x] : values) r.values[i] = x;
    return r;
}

// Area and second moment of the engine's model of a profile; cm units.
void Engine_Values(Prof_Model_Rec *m, double *A, double *I_y, double *I_z)
{
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Prof_Model_Load_Engine(m), 0);
    *A = dwqb_section_values.A;
    *I_y = dwqb_section_values.I_y;
    *I_z = dwqb_section_values.I_z;
}

TEST_F(Prof_Database_Model, IpeNodesAndLines)
{
    const Prof_Db_Rec *r = Prof_Db_Find_Cached("IPE300");
    ASSERT_NE(r, nullptr);
    Prof_Model_Rec *m = Prof_Model_From_Database(r);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->node_count, 6);
    ASSERT_EQ(m->line_count, 5);
    // h = 30, b = 15, t_w = 0.71, t_f = 1.07, r = 1.5 (cm), parallel flanges:
    // the flange mid-planes at t_f/2 = 0.535 and h − t_f/2 = 29.465, web at b/2.
    const double expected[6][3] = {{1, 15, 0.535},  {3, 7.5, 0.535},  {1, 0, 0.535},
                                   {1, 15, 29.465}, {3, 7.5, 29.465}, {1, 0, 29.465}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(m->nodes[i]->mark, expected[i][0]) << i;
        EXPECT_NEAR(m->nodes[i]->y, expected[i][1], 1e-6) << i;
        EXPECT_NEAR(m->nodes[i]->z, expected[i][2], 1e-6) << i;
    }
    const Prof_Model_Line_Rec &web = *m->lines[2];
    EXPECT_EQ(web.node_a, 1);
    EXPECT_EQ(web.node_b, 4);
    EXPECT_NEAR(web.t_a, 0.71, 1e-6);
    EXPECT_NEAR(web.radius_1a, 1.5, 1e-6);
    EXPECT_NEAR(web.radius_2b, 1.5, 1e-6);
    // flange halves towards the web: the root radius at the web end on the inner face
    EXPECT_NEAR(m->lines[0]->radius_2b, 1.5, 1e-6);
    EXPECT_EQ(m->lines[0]->radius_1b, 0);
    EXPECT_NEAR(m->lines[1]->radius_1b, 1.5, 1e-6);
    EXPECT_EQ(m->lines[0]->end_angle_a, 0);
    Prof_Model_Free(m);
}

TEST_F(Prof_Database_Model, AreasAndSecondMomentsAgainstTheTables)
{
    // Rolled profiles with their fillets (published values, cm units), the
    // RHS by the closed form of EN 10210-2 (outer corner 1.5 t, inner t):
    // A = 2t(B + H − 2t) − (4 − π)(r_o² − r_i²) = 2·(10 + 20 − 2) − 0.85841·1.25 = 54.927,
    // the CHS A = π(D² − d²)/4 = π(16.83² − 14.83²)/4 = 49.731, I = π(D⁴ − d⁴)/64 = 1564.0.
    struct Case {
        const char *name;
        double A, I_y, I_z;
    } cases[] = {
        {"IPE300", 53.81, 8356, 603.8},
        {"HEB300", 149.1, 25170, 8563},
        {"L100X10", 19.2, 177, 177},
        {"RHS200X100X10", 54.93, 0, 0},
        {"CHS168.3X10", pi * (16.83 * 16.83 - 14.83 * 14.83) / 4,
         pi * (std::pow(16.83, 4) - std::pow(14.83, 4)) / 64,
         pi * (std::pow(16.83, 4) - std::pow(14.83, 4)) / 64},
    };
    for (const Case &c : cases) {
        Prof_Model_Rec *m = Prof_Model_From_Database(Prof_Db_Find_Cached(c.name));
        double A, I_y, I_z;
        Engine_Values(m, &A, &I_y, &I_z);
        // the model is built with z along the height: I_y is about the horizontal axis
        EXPECT_NEAR(A / c.A, 1, 0.005) << c.name << " A " << A;
        if (c.I_y) {
            EXPECT_NEAR(I_y / c.I_y, 1, 0.005) << c.name << " I_y " << I_y;
        }
        if (c.I_z) {
            EXPECT_NEAR(I_z / c.I_z, 1, 0.005) << c.name << " I_z " << I_z;
        }
        Prof_Model_Free(m);
    }
}

TEST_F(Prof_Database_Model, IpeWithoutFilletsGivesThePlateValues)
{
    // IPE300 with its radii taken out: the engine integrates over the true
    // plate outlines, two flanges and the web between them:
    // A = 2·b·t_f + (h − 2t_f)·t_w = 2·15·1.07 + 27.86·0.71 = 32.1 + 19.7806 = 51.8806 cm²
    // I_y = b·h³/12 − (b − t_w)(h − 2t_f)³/12 = 33750 − 14.29·27.86³/12 = 7998.67 cm⁴
    // The four root fillets (1 − π/4)·r² = 0.48285 cm² each bring the table's 53.81.
    Prof_Db_Rec r = *Prof_Db_Find_Cached("IPE300");
    const double fillets = 4 * (1 - pi / 4) * 1.5 * 1.5;
    r.values[26] = 0;
    Prof_Model_Rec *m = Prof_Model_From_Database(&r);
    double A, I_y, I_z;
    Engine_Values(m, &A, &I_y, &I_z);
    EXPECT_NEAR(A, 51.8806, 1e-3);
    EXPECT_NEAR(I_y, 33750 - 14.29 * std::pow(27.86, 3) / 12, 0.05);
    EXPECT_NEAR(A + fillets, 53.81, 0.01);
    Prof_Model_Free(m);
}

TEST_F(Prof_Database_Model, UpeChannel)
{
    // UPE200 (no table entry; record built here): h = 20, b = 8, t_w = 0.6,
    // t_f = 1.1, r = 1.3 cm, parallel flanges. By hand:
    // A = 2·8·1.1 + 17.8·0.6 + 2·(1 − π/4)·1.3² = 17.6 + 10.68 + 0.7254 = 29.005 cm²
    // I_y = 2·(8·1.1³/12 + 8.8·9.45²) + 0.6·17.8³/12 + fillets
    //     = 1573.50 + 281.99 + 2·(0.36270·8.6096² + 0.0107) = 1909.3 cm⁴ (tables 1910)
    Prof_Db_Rec r = Record('U', 1, {{0, 20}, {1, 8}, {2, 0.6f}, {3, 1.1f}, {26, 1.3f}});
    Prof_Model_Rec *m = Prof_Model_From_Database(&r);
    ASSERT_NE(m, nullptr);
    // web axis at L = b − t_w/2 = 7.7, flange tips at y = 0
    EXPECT_NEAR(m->nodes[1]->y, 7.7, 1e-6);
    EXPECT_EQ(m->nodes[0]->y, 0);
    EXPECT_EQ(m->nodes[1]->mark, 2);
    double A, I_y, I_z;
    Engine_Values(m, &A, &I_y, &I_z);
    EXPECT_NEAR(A, 29.005, 0.01);
    EXPECT_NEAR(I_y, 1909.3, 1.0);
    Prof_Model_Free(m);
}

TEST_F(Prof_Database_Model, TaperedFlanges)
{
    // 'D' with p = 14 %, b = 10, t_f = 1: ψ = ½·atan(0.14), L = b/2 = 5, k = 0.5;
    // z_tip = 0.5 − 2.5·tan ψ, z_root = 0.5 + 2.5·tan ψ, t = 2z / cos ψ.
    Prof_Db_Rec d = Record('D', 0, {{0, 20}, {1, 10}, {2, 0.6f}, {3, 1}, {37, 14}});
    Prof_Model_Rec *m = Prof_Model_From_Database(&d);
    ASSERT_NE(m, nullptr);
    const double psi = 0.5 * std::atan(0.14), tp = std::tan(psi);
    EXPECT_NEAR(m->nodes[0]->z, 0.5 - 2.5 * tp, 1e-7);
    EXPECT_NEAR(m->nodes[1]->z, 0.5 + 2.5 * tp, 1e-7);
    EXPECT_NEAR(m->nodes[4]->z, 20 - 0.5 - 2.5 * tp, 1e-6);
    EXPECT_NEAR(m->lines[0]->t_a, 2 * (0.5 - 2.5 * tp) / std::cos(psi), 1e-7);
    EXPECT_NEAR(m->lines[0]->t_b, 2 * (0.5 + 2.5 * tp) / std::cos(psi), 1e-7);
    const double deg = psi * 180 / pi;
    const double angles[5] = {deg, -deg, 0, -deg, deg};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(m->lines[i]->end_angle_a, angles[i], 1e-9) << i;
    Prof_Model_Free(m);

    // 'U' b = 10, t_w = 1, p = 8 %: L = 9.5. Series 16 measures t_f at L/2 from the
    // tip (k = 0.5), series 1 at b/2 = 5 (k = 5/9.5):
    // z_tip = t_f/2 − k·L·tan ψ.
    for (auto [series, k] : {std::pair{16, 0.5}, std::pair{1, 5 / 9.5}}) {
        Prof_Db_Rec u = Record('U', series, {{0, 20}, {1, 10}, {2, 1}, {3, 1}, {37, 8}});
        Prof_Model_Rec *c = Prof_Model_From_Database(&u);
        ASSERT_NE(c, nullptr);
        const double tpu = std::tan(0.5 * std::atan(0.08));
        EXPECT_NEAR(c->nodes[0]->z, 0.5 - k * 9.5 * tpu, 1e-7) << series;
        EXPECT_NEAR(c->nodes[1]->z, 0.5 + (1 - k) * 9.5 * tpu, 1e-7) << series;
        EXPECT_LT(c->lines[0]->end_angle_a, 0);
        EXPECT_GT(c->lines[2]->end_angle_b, 0);
        Prof_Model_Free(c);
    }

    // 'T' with q = 0: web of constant thickness; q = 2 %: t_w ± (h − z_root)·q/100.
    Prof_Db_Rec t = Record('T', 0, {{0, 10}, {1, 10}, {2, 1}, {3, 1}});
    Prof_Model_Rec *tee = Prof_Model_From_Database(&t);
    ASSERT_NE(tee, nullptr);
    EXPECT_EQ(tee->lines[2]->t_a, 1);
    EXPECT_EQ(tee->lines[2]->t_b, 1);
    Prof_Model_Free(tee);
    t.values[38] = 2;
    tee = Prof_Model_From_Database(&t);
    EXPECT_NEAR(tee->lines[2]->t_a, 1 + 9.5 * 0.02, 1e-7);
    EXPECT_NEAR(tee->lines[2]->t_b, 1 - 9.5 * 0.02, 1e-7);
    Prof_Model_Free(tee);
}

TEST_F(Prof_Database_Model, AnglesRadiiAndOtherTypes)
{
    // Series 60 rounds the outer faces too; any other series leaves side 2 sharp.
    // A negative radius counts as 0.
    for (int series : {60, 32}) {
        Prof_Db_Rec l = Record('L', series, {{0, 10}, {1, 8}, {2, 1}, {26, 1.2f}, {27, 0.6f}, {28, -0.3f}});
        Prof_Model_Rec *m = Prof_Model_From_Database(&l);
        ASSERT_NE(m, nullptr);
        EXPECT_NEAR(m->nodes[0]->y, 7.5, 1e-7);
        EXPECT_NEAR(m->nodes[1]->z, 9.5, 1e-7);
        EXPECT_NEAR(m->lines[0]->radius_1a, 0.6, 1e-7);
        EXPECT_NEAR(m->lines[0]->radius_1b, 1.2, 1e-7);
        EXPECT_NEAR(m->lines[0]->radius_2a, series == 60 ? 0.6 : 0, 1e-7);
        EXPECT_EQ(m->lines[0]->radius_2b, 0); // r3 negative
        Prof_Model_Free(m);
    }
    // An 'E' with H = B: four arcs of one radius (H − t)/2 = 4.5.
    Prof_Db_Rec e = Record('E', 0, {{0, 10}, {1, 10}, {3, 1}});
    Prof_Model_Rec *m = Prof_Model_From_Database(&e);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->line_count, 4);
    for (int i = 0; i < 4; ++i) {
        const Prof_Model_Line_Rec &l = *m->lines[i];
        const double dy = m->nodes[l.node_b]->y - m->nodes[l.node_a]->y,
                     dz = m->nodes[l.node_b]->z - m->nodes[l.node_a]->z;
        const double c2 = dy * dy + dz * dz, f = -l.rise;
        EXPECT_GT(f, 0);
        EXPECT_NEAR((c2 / 4 + f * f) / (2 * f), 4.5, 1e-9) << i;
    }
    Prof_Model_Free(m);
    // 'K': two half circles of the mid-line; 'F': one line of the thickness f0.
    Prof_Db_Rec k = Record('K', 0, {{0, 10}, {2, 1}});
    m = Prof_Model_From_Database(&k);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->line_count, 2);
    EXPECT_EQ(m->lines[0]->rise, -4.5);
    EXPECT_EQ(m->nodes[0]->y, 9.5);
    Prof_Model_Free(m);
    Prof_Db_Rec f = Record('F', 0, {{0, 1}, {1, 12}});
    m = Prof_Model_From_Database(&f);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->lines[0]->t_a, 1);
    EXPECT_EQ(m->nodes[1]->y, 12);
    EXPECT_EQ(m->nodes[1]->z, 0.5);
    Prof_Model_Free(m);
    // the solid bar and unknown types have no model
    Prof_Db_Rec o = Record('O', 0, {{0, 2}});
    EXPECT_EQ(Prof_Model_From_Database(&o), nullptr);
    o.type = 'X';
    EXPECT_EQ(Prof_Model_From_Database(&o), nullptr);
    EXPECT_EQ(Prof_Model_From_Database(nullptr), nullptr);
}

// ---------------------------------------------------------------------------
// Dimensioned shapes.

struct Shape_Node {
    int mark;
    double y, z;
};
struct Shape_Line {
    int a, b;
    double t;
};

void Expect_Model(Prof_Model_Rec *m, std::initializer_list<Shape_Node> nodes,
                  std::initializer_list<Shape_Line> lines, const char *what)
{
    ASSERT_NE(m, nullptr) << what;
    ASSERT_EQ(m->node_count, (int)nodes.size()) << what;
    ASSERT_EQ(m->line_count, (int)lines.size()) << what;
    int i = 0;
    for (const Shape_Node &n : nodes) {
        EXPECT_EQ(m->nodes[i]->mark, n.mark) << what << " node " << i;
        EXPECT_DOUBLE_EQ(m->nodes[i]->y, n.y) << what << " node " << i;
        EXPECT_DOUBLE_EQ(m->nodes[i]->z, n.z) << what << " node " << i;
        ++i;
    }
    i = 0;
    for (const Shape_Line &l : lines) {
        EXPECT_EQ(m->lines[i]->node_a, l.a) << what << " line " << i;
        EXPECT_EQ(m->lines[i]->node_b, l.b) << what << " line " << i;
        EXPECT_EQ(m->lines[i]->t_a, l.t) << what << " line " << i;
        EXPECT_EQ(m->lines[i]->t_b, l.t) << what << " line " << i;
        EXPECT_EQ(m->lines[i]->rise, 0) << what << " line " << i;
        ++i;
    }
    Prof_Model_Free(m);
}

TEST(Prof_Dimensioned_Model, GirdersChooseTheirLayouts)
{
    // Twin webs e = 10 from the edges of B = 100 flanges; e = t_w/2 puts them on the edges.
    Expect_Model(
        Prof_Model_Twin_Web_Girder(50, 100, 2, 1, 10),
        {{1, 100, 1}, {3, 90, 1}, {3, 10, 1}, {1, 0, 1}, {1, 100, 49}, {3, 90, 49}, {3, 10, 49}, {1, 0, 49}},
        {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {1, 5, 1}, {2, 6, 1}, {4, 5, 2}, {5, 6, 2}, {6, 7, 2}}, "twin");
    Expect_Model(Prof_Model_Twin_Web_Girder(50, 100, 2, 1, 0.5),
                 {{2, 100, 1}, {2, 0, 1}, {2, 100, 49}, {2, 0, 49}},
                 {{0, 1, 2}, {0, 2, 1}, {1, 3, 1}, {2, 3, 2}}, "twin on edges");

    // Trough b_u = 100, w = 10, t_w = 1, o = 5: y_r = 90, y_l = 10; b_o = 20 > o + t_w/2
    // reaches inwards too (10 nodes), b_o = 5 does not (8 nodes). h = 50, t_u = 2, t_o = 4.
    Expect_Model(
        Prof_Model_Trough_Girder(50, 100, 2, 4, 1, 10, 5, 20),
        {{1, 100, 1},
         {3, 90, 1},
         {3, 10, 1},
         {1, 0, 1},
         {1, 95, 48},
         {3, 90, 48},
         {1, 75, 48},
         {1, 25, 48},
         {3, 10, 48},
         {1, 5, 48}},
        {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {1, 5, 1}, {2, 8, 1}, {4, 5, 4}, {5, 6, 4}, {7, 8, 4}, {8, 9, 4}},
        "trough W O I");
    Expect_Model(
        Prof_Model_Trough_Girder(50, 100, 2, 4, 1, 10, 5, 5),
        {{1, 100, 1}, {3, 90, 1}, {3, 10, 1}, {1, 0, 1}, {1, 95, 48}, {2, 90, 48}, {2, 10, 48}, {1, 5, 48}},
        {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {1, 5, 1}, {2, 6, 1}, {4, 5, 4}, {6, 7, 4}}, "trough W O");
    // w = 0.5, o = 0.5 (neither reaches beyond), b_o = 0.5 (not wider than t_w): webs up to h.
    Expect_Model(Prof_Model_Trough_Girder(50, 100, 2, 4, 1, 0.5, 0.5, 0.5),
                 {{2, 99.5, 1}, {2, 0.5, 1}, {2, 99.5, 50}, {2, 0.5, 50}}, {{0, 1, 2}, {0, 2, 1}, {1, 3, 1}},
                 "trough webs only");
    // not W, not O, b_o = 20 > t_w: the pieces run inwards from the webs.
    Expect_Model(Prof_Model_Trough_Girder(50, 100, 2, 4, 1, 0.5, 0.5, 20),
                 {{2, 99.5, 1}, {2, 0.5, 1}, {1, 99.5, 48}, {1, 80, 48}, {1, 20, 48}, {3, 0.5, 48}},
                 {{0, 1, 2}, {0, 2, 1}, {1, 5, 1}, {2, 3, 4}, {4, 5, 4}}, "trough inwards");

    // Box girder B = 100, t_w = 2: p = t_o/2 closes the cell without projections;
    // p = 5 and w = 10 give webs above the top plate and bottom plate overhangs.
    Expect_Model(Prof_Model_Box_Girder(50, 100, 2, 4, 2, 1, 2),
                 {{2, 99, 1}, {2, 1, 1}, {2, 99, 48}, {2, 1, 48}},
                 {{0, 1, 2}, {0, 2, 2}, {1, 3, 2}, {2, 3, 4}}, "box girder closed");
    Expect_Model(
        Prof_Model_Box_Girder(50, 100, 2, 4, 2, 10, 5),
        {{1, 100, 1}, {3, 90, 1}, {3, 10, 1}, {1, 0, 1}, {3, 90, 45}, {3, 10, 45}, {1, 90, 50}, {1, 10, 50}},
        {{0, 1, 2}, {1, 2, 2}, {2, 3, 2}, {1, 4, 2}, {2, 5, 2}, {4, 5, 4}, {4, 6, 2}, {5, 7, 2}},
        "box girder both");
    Expect_Model(Prof_Model_Box_Girder(50, 100, 2, 4, 2, 1, 5),
                 {{2, 99, 1}, {2, 1, 1}, {3, 99, 45}, {3, 1, 45}, {1, 99, 50}, {1, 1, 50}},
                 {{0, 1, 2}, {0, 2, 2}, {1, 3, 2}, {2, 3, 4}, {2, 4, 2}, {3, 5, 2}}, "box girder webs above");

    // Welded I b_u = 30, b_o = 20: web axis at 15, top flange from 5 to 25.
    Expect_Model(Prof_Model_Welded_I(40, 30, 20, 2, 1, 1),
                 {{1, 30, 1}, {3, 15, 1}, {3, 0, 1}, {1, 25, 39.5}, {3, 15, 39.5}, {3, 5, 39.5}},
                 {{0, 1, 2}, {1, 2, 2}, {1, 4, 1}, {3, 4, 1}, {4, 5, 1}}, "welded I");
}

TEST(Prof_Dimensioned_Model, SimpleShapes)
{
    Expect_Model(Prof_Model_Box(20, 10, 2, 1), {{2, 9.5, 1}, {2, 0.5, 1}, {2, 9.5, 19}, {2, 0.5, 19}},
                 {{0, 1, 2}, {0, 2, 1}, {1, 3, 1}, {2, 3, 2}}, "box");
    Expect_Model(Prof_Model_Channel(20, 10, 2, 1), {{2, 9.5, 1}, {1, 0, 1}, {2, 9.5, 19}, {1, 0, 19}},
                 {{0, 1, 2}, {0, 2, 1}, {2, 3, 2}}, "channel");
    Expect_Model(Prof_Model_Tee(20, 10, 2, 1), {{2, 10, 1}, {1, 5, 1}, {2, 0, 1}, {1, 5, 20}},
                 {{0, 1, 2}, {1, 2, 2}, {1, 3, 1}}, "tee");
    Expect_Model(Prof_Model_Angle(20, 10, 2, 1), {{1, 9.5, 0}, {2, 9.5, 19}, {1, 0, 19}},
                 {{0, 1, 1}, {1, 2, 2}}, "angle");
    Expect_Model(Prof_Model_Zed(20, 10, 2, 1), {{2, 10, 1}, {1, 5, 1}, {2, 5, 19}, {1, 0, 19}},
                 {{0, 1, 2}, {1, 2, 1}, {2, 3, 2}}, "zed");
    Expect_Model(Prof_Model_Flat(20, 2), {{2, 1, 0}, {1, 1, 20}}, {{0, 1, 2}}, "flat");

    // Tubes: H = B two half circles of the mid-line, H ≠ B four arcs.
    Prof_Model_Rec *c = Prof_Model_Oval_Tube(10, 10, 1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->line_count, 2);
    EXPECT_EQ(c->lines[0]->rise, -4.5);
    EXPECT_EQ(c->lines[1]->node_a, 1);
    EXPECT_EQ(c->nodes[0]->y, 9.5);
    EXPECT_EQ(c->nodes[0]->z, 5);
    Prof_Model_Free(c);
    Prof_Model_Rec *e = Prof_Model_Oval_Tube(10, 20, 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->line_count, 4);
    double cc, t, u, v;
    Prof_Fit_Two_Centre_Oval(4.5, 9.5, &cc, &t, &u, &v);
    EXPECT_DOUBLE_EQ(e->nodes[0]->y, 10 + cc);
    EXPECT_DOUBLE_EQ(e->nodes[2]->z, 5 - t);
    EXPECT_DOUBLE_EQ(e->lines[0]->rise, -v);
    EXPECT_DOUBLE_EQ(e->lines[1]->rise, -u);
    Prof_Model_Free(e);
}

} // namespace
