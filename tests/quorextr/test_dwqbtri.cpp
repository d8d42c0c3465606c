// Triangulation of the plate outlines: the triangles cover the outline area
// of every plate, and node stresses follow the stress factors of the engine.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqbtable.h"
#include "quorextr/thinwalled/dwqbtri.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

double Triangle_Area_Sum(const DWQB_Outline_Triangulation_Rec *t, int line_number = -1)
{
    double sum = 0;
    for (int i = 0; i < t->triangle_count; ++i) {
        const DWQB_Outline_Triangle_Rec &r = t->triangles[i];
        if (line_number >= 0 && r.line_number != line_number) continue;
        const DWQB_Outline_Node_Rec &a = t->nodes[r.node[0]], &b = t->nodes[r.node[1]],
                                    &c = t->nodes[r.node[2]];
        sum += std::fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z)) / 2;
    }
    return sum;
}

// Outline area of the plates (or of one) as the line table has it.
double Outline_Area(int line_number = -1)
{
    DWQB_Line_Table_Rec *table = nullptr;
    EXPECT_EQ(DWQB_Build_Line_Table(&table, 0), 1);
    double A = 0;
    for (int i = 0; table && i < table->count; ++i)
        if (line_number < 0 || table->entries[i].id == line_number) A += table->entries[i].A;
    DWQB_Free_Line_Table(table);
    return A;
}

TEST(DwqbTri, TrianglesCoverTheOutlineAreaOfPlatesWithoutFillets)
{
    // I section of the fixture: flanges 20 × 1.5 in halves, web 30 × 1 between
    // the flange centre lines. Outline area by hand: flanges 2·20·1.5 = 60,
    // web between the flange faces (30 − 1.5)·1 = 28.5, A = 88.5 cm²; the
    // triangles of every refinement level must cover it exactly.
    for (int level : {1, 2, 3}) {
        dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
        EXPECT_NEAR(Outline_Area(), 88.5, 1e-9);
        const DWQB_Triangulation_Options_Rec opt{10, 20, 1, 10, level, 0};
        DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, &opt);
        ASSERT_NE(t, nullptr);
        EXPECT_NEAR(Triangle_Area_Sum(t), 88.5, 1e-9) << "level " << level;
        // every plate alone covers its own outline; a straight plate without
        // fillets is one long strip of 10 slices of 4 triangles each
        for (int line = 1; line <= 5; ++line)
            EXPECT_NEAR(Triangle_Area_Sum(t, line), Outline_Area(line), 1e-9) << "line " << line;
        if (level == 1) {
            int web = 0;
            for (int i = 0; i < t->triangle_count; ++i) web += t->triangles[i].line_number == 5;
            EXPECT_EQ(web, 40);
        }
        for (int i = 0; i < t->node_count; ++i) {
            EXPECT_LE(std::fabs(t->nodes[i].along), 1 + 1e-12);
            EXPECT_LE(std::fabs(t->nodes[i].across), 1 + 1e-12);
        }
        Free_DWQB_OUTLINE_TRIANGULATION(t);
    }
}

TEST(DwqbTri, FilletsAreCoveredToTheChordError)
{
    // Tee of a flange 20 × 2 (halves) and a web 1 × 20 with root fillets
    // r = 1.5 at the flange: A = 20·2 + 19·1 + 2·(1 − π/4)·r² = 59.9657 cm².
    // The triangles follow the arcs with chords; a fillet arc of 90° in 10
    // chords adds r²/2·(π/2 − 10·sin(π/20)) = 0.00231 cm² per fillet (the
    // chords run outside the concave arc), so the triangles cover A and at
    // most 2·0.00231 more.
    DWQB_Reset_Model();
    DWQB_Add_Node(1, -10, 0);
    DWQB_Add_Node(2, 0, 0);
    DWQB_Add_Node(3, 10, 0);
    DWQB_Add_Node(4, 0, -20);
    // the web meets the flanges on their −z side: the second side of line 1
    // (at its node b) and of line 2 (at its node a)
    DWQB_Line_Input_Rec left{2, 2, 0, {0, 0, 0, 0, 0, 1.5}};
    DWQB_Line_Input_Rec right{2, 2, 0, {0, 0, 0, 1.5, 0, 0}};
    DWQB_Add_Line(1, 0, 1, 2, &left);
    DWQB_Add_Line(2, 0, 2, 3, &right);
    DWQB_Line_Input_Rec web{1, 1, 0, {0, 0, 0, 0, 1.5, 1.5}};
    DWQB_Add_Line(3, 0, 4, 2, &web);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const double A = Outline_Area();
    EXPECT_NEAR(A, 40 + 19 + 2 * (1 - M_PI / 4) * 1.5 * 1.5, 1e-4);
    DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_GE(Triangle_Area_Sum(t), A - 1e-4);
    EXPECT_LE(Triangle_Area_Sum(t), A + 2 * 0.00231);
    Free_DWQB_OUTLINE_TRIANGULATION(t);
}

TEST(DwqbTri, NodeStressesOfNormalForceAndBending)
{
    // I section: σ = N/A everywhere; under M_y alone the extremes are
    // ±M_y·z_max/I_y with z_max = 15 + 0.75 = 15.75 at the flange faces.
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(t, nullptr);
    const double A = dwqb_section_values.A, Iy = dwqb_section_values.I_y;
    double mn[3], mx[3];
    DWQB_Internal_Forces_Rec N{100, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t, &N, mn, mx), 1);
    EXPECT_NEAR(mn[0], 100 / A, 1e-9);
    EXPECT_NEAR(mx[0], 100 / A, 1e-9);
    EXPECT_NEAR(mx[2], 100 / A, 1e-9);
    DWQB_Internal_Forces_Rec M{0, 1000, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t, &M, mn, mx), 1);
    EXPECT_NEAR(std::fabs(mn[0]), 1000 * 15.75 / Iy, 1e-9);
    EXPECT_NEAR(std::fabs(mx[0]), 1000 * 15.75 / Iy, 1e-9);
    // the web's outline ends at the flange centre lines, z = ±15
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(t, 5, &M, mn, mx), 1);
    EXPECT_NEAR(mx[0], 1000 * 15 / Iy, 1e-9);
    EXPECT_NEAR(mn[0], -1000 * 15 / Iy, 1e-9);
    // without forces or a triangulation no node is evaluated: the extremes of
    // one line report it as those of all nodes do
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t, nullptr, mn, mx), 0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(t, 5, nullptr, mn, mx), 0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_IDX_Stresses(t, 0, nullptr, mn, mx), 0);
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_LINE_IDX_Stresses(nullptr, 0, &M, mn, mx), 0);
    EXPECT_EQ(mn[0], 0);
    EXPECT_EQ(mx[0], 0);
    Free_DWQB_OUTLINE_TRIANGULATION(t);
}

TEST(DwqbTri, NoUsableModelOrNoLines)
{
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), 0);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr), nullptr);
    DWQB_Reset_Model();
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->node_count, 0);
    double mn[3] = {1, 1, 1}, mx[3] = {1, 1, 1};
    DWQB_Internal_Forces_Rec f{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(t, &f, mn, mx), 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(mn[k] + mx[k], 0);
    Free_DWQB_OUTLINE_TRIANGULATION(t);
}

} // namespace

namespace {
TEST(DwqbTri, WeldLinesOnlyOnRequest)
{
    // two plates joined by a weld line between their free ends
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Node(3, 10, 5);
    DWQB_Add_Node(4, 0, 5);
    DWQB_Add_Straight_Line(1, 1, 2, 1);
    DWQB_Add_Straight_Line(2, 3, 4, 1);
    DWQB_Line_Input_Rec weld{0.5, 0.5, 0, {}};
    DWQB_Add_Line(3, 1, 2, 3, &weld);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    for (int flags : {0, 1}) {
        const DWQB_Triangulation_Options_Rec opt{10, 20, 1, 10, 1, flags};
        DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, &opt);
        ASSERT_NE(t, nullptr) << flags;
        int weld_nodes = 0;
        for (int i = 0; i < t->node_count; ++i) weld_nodes += t->nodes[i].line_number == 3;
        if (flags)
            EXPECT_GT(weld_nodes, 0);
        else
            EXPECT_EQ(weld_nodes, 0);
        EXPECT_NEAR(Triangle_Area_Sum(t, 1), 10, 1e-9);
        Free_DWQB_OUTLINE_TRIANGULATION(t);
    }
}
} // namespace
