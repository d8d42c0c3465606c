// Thin-walled engine, topology way: winged-edge structure, plate outlines
// with fillets, section values from exact outline integrals, and agreement
// with the plain way where both compute alike.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbplast.h"
#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

const DWQB_Section_Values_Rec &V = dwqb_section_values;

using dwqb_fixture::Build;
using dwqb_fixture::Line;
using dwqb_fixture::Node;

using dwqb_fixture::Build_Rolled_I;

double Rel(double value, double expected) { return std::fabs(value - expected) / std::fabs(expected); }

TEST(DwqbTopo, WingedEdgeCountsAndFaces)
{
    struct Case {
        const char *name;
        std::initializer_list<Node> nodes;
        std::initializer_list<Line> lines;
        int cells, parts;
    };
    const Case cases[] = {
        {"I",
         {{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 4, 5, 1}, {4, 5, 6, 1}, {5, 5, 2, 1}},
         0,
         1},
        {"tube",
         {{1, 0, 0}, {2, 10, 0}, {3, 10, 5}, {4, 0, 5}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}},
         1,
         1},
        {"two cells",
         {{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}},
         2,
         1},
        {"single line", {{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, 0, 1},
        {"two plates", {{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2, 1}, {2, 3, 4, 1}}, 0, 2},
    };
    for (const Case &c : cases) {
        Build(c.nodes, c.lines, 0);
        _Winged_Edge_Structure();
        const DWQB_Topology_Counts_Rec &n = dwqb_topology_counts;
        EXPECT_EQ(n.cells, c.cells) << c.name;
        EXPECT_EQ(n.parts, c.parts) << c.name;
        // Euler: nodes + cells − lines − parts = 0
        EXPECT_EQ(n.nodes + n.cells - n.lines - n.parts, 0) << c.name;
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            EXPECT_NE(l->left_face, nullptr) << c.name;
            EXPECT_NE(l->right_face, nullptr) << c.name;
        }
    }
    // the middle web of the two-cell box has a cell on both sides; the outer
    // plates of the tube have the cell on their left (they run anticlockwise)
    Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}},
          0);
    _Winged_Edge_Structure();
    const DWQB_Line_Rec *web = DWQB_Find_Line(7), *bottom = DWQB_Find_Line(1);
    EXPECT_TRUE(DWQB_Line_Side_Is_Cell(web, 1) && DWQB_Line_Side_Is_Cell(web, 0));
    EXPECT_TRUE(DWQB_Line_Side_Is_Cell(bottom, 1));
    EXPECT_FALSE(DWQB_Line_Side_Is_Cell(bottom, 0));
}

TEST(DwqbTopo, NodeWithMoreLinesThanTheWingTableFails)
{
    // 101 plates from one centre node: the node cannot be ordered, and the
    // computation says so instead of leaving lines without wings
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    for (int i = 0; i < 101; ++i) {
        const double a = 2 * M_PI * i / 101;
        DWQB_Add_Node(100 + i, 10 * std::cos(a), 10 * std::sin(a));
        DWQB_Add_Straight_Line(i + 1, 1, 100 + i, 0.1);
    }
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    EXPECT_EQ(DWQB_Compute_Section_Values(), DWQB_STATUS_TOO_COMPLEX);
    EXPECT_EQ(dwqb_topology_counts.crowded_nodes, 1);
}

TEST(DwqbTopo, PlateOutlineIsItsRectangle)
{
    // a free plate 10 × 1 (cm): four corners sharp, outline = the rectangle;
    // A = b·t, I_y = b·t³/12, I_z = t·b³/12, W_pl,y = b·t²/4, W_pl,z = t·b²/4
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.A, 10, 1e-12);
    EXPECT_NEAR(V.y_s, 5, 1e-12);
    EXPECT_NEAR(V.I_y, 10.0 / 12, 1e-12);
    EXPECT_NEAR(V.I_z, 1000.0 / 12, 1e-9);
    EXPECT_NEAR(V.W_pl_y, 10.0 / 4, 1e-9);
    EXPECT_NEAR(V.W_pl_z, 100.0 / 4, 1e-9);
    EXPECT_NEAR(V.I_T, 10.0 / 3, 1e-12);
    EXPECT_NEAR(V.z_min, -0.5, 1e-12);
    EXPECT_NEAR(V.z_max, 0.5, 1e-12);
    // the same in the plain way with exact strips
    const DWQB_Section_Values_Rec topo = V;
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, DWQB_OPT_EXACT_STRIP);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    for (double DWQB_Section_Values_Rec::*f :
         {&DWQB_Section_Values_Rec::A, &DWQB_Section_Values_Rec::I_y, &DWQB_Section_Values_Rec::I_z,
          &DWQB_Section_Values_Rec::I_T, &DWQB_Section_Values_Rec::W_pl_z, &DWQB_Section_Values_Rec::y_max})
        EXPECT_NEAR(V.*f, topo.*f, 1e-9);
    // a tapered plate t_a = 1, t_b = 2, L = 10: I_T,0 = L/3·t_m·(t_m² + Δt²/4)
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Line_Input_Rec in{};
    in.t_a = 1;
    in.t_b = 2;
    DWQB_Add_Line(1, 0, 1, 2, &in);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.I_T, 10.0 / 3 * 1.5 * (2.25 + 0.25), 1e-12);
    EXPECT_NEAR(V.A, 15, 1e-12);
}

TEST(DwqbTopo, PlainAndTopologyAgreeOnThinWalledValues)
{
    for (const dwqb_fixture::Shape &c :
         {dwqb_fixture::I_Shape(), dwqb_fixture::Channel_Shape(), dwqb_fixture::Tube_Shape()}) {
        dwqb_fixture::Build(c, 0);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        const DWQB_Section_Values_Rec plain = V;
        const int plain_cells = dwqb_compact_table.cell_count;
        dwqb_fixture::Build(c, DWQB_OPT_TOPOLOGY);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        EXPECT_EQ(dwqb_compact_table.cell_count, plain_cells) << c.name;
        EXPECT_NEAR(V.I_T, plain.I_T, 1e-9 * plain.I_T) << c.name;
        EXPECT_NEAR(V.y_M, plain.y_M, 1e-9) << c.name;
        EXPECT_NEAR(V.z_M, plain.z_M, 1e-9) << c.name;
        EXPECT_NEAR(V.I_omega, plain.I_omega, 1e-9 * (1 + plain.I_omega)) << c.name;
        EXPECT_NEAR(V.qT_max, plain.qT_max, 1e-12) << c.name;
    }
}

TEST(DwqbTopo, SharpCornersTileTheSection)
{
    // I section with sharp corners: the plate regions tile the exact shape,
    // A = 2·b·t_f + (h − t_f)·t_w with h the flange centre distance, and
    // I_y = b·(h + t_f)³/12 − (b − t_w)·(h − t_f)³/12
    Build({{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
          {{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5}, {5, 5, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.A, 60 + 28.5, 1e-9);
    EXPECT_NEAR(V.I_y, 20 * std::pow(31.5, 3) / 12 - 19 * std::pow(28.5, 3) / 12, 1e-6);
    EXPECT_NEAR(V.I_z, 2 * 1.5 * 8000 / 12 + 28.5 / 12, 1e-6);
    // W_pl,y = b·t_f·(h) + t_w·(h − t_f)²/4
    EXPECT_NEAR(V.W_pl_y, 20 * 1.5 * 30 + 28.5 * 28.5 / 4, 1e-6);
    // sharp corners leave the fillet halves empty: no torsion allowance
    // (position 47 of the sums equals I_T,0 at 45)
    ASSERT_NE(DWQB_Result_Section(), nullptr);
    EXPECT_EQ(DWQB_Result_Section()->sums[47], DWQB_Result_Section()->sums[45]);
    // every segment of every line is computed
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
        for (const DWQB_Segment_Rec &g : l->seg) EXPECT_TRUE(g.flags & DWQB_SEG_SET) << l->id;
    // rectangular tube with sharp corners: A = (b + t)(h + t) − (b − t)(h − t)
    Build({{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.A, 21 * 11 - 19 * 9, 1e-9);
    EXPECT_NEAR(V.I_y, 21 * std::pow(11, 3) / 12 - 19 * std::pow(9, 3) / 12, 1e-6);
}

TEST(DwqbTopo, RolledProfilesWithRootFillets)
{
    struct Case {
        const char *name;
        double h, b, t_w, t_f, r; // mm
        // published values (cm units): ArcelorMittal/EN 10365 section tables
        double A, I_y, I_z, W_pl_y, W_pl_z, I_w;
    };
    const Case cases[] = {
        {"IPE300", 300, 150, 7.1, 10.7, 15, 53.81, 8356, 603.8, 628.4, 125.2, 125.9e3},
        {"HEA200", 190, 200, 6.5, 10, 18, 53.83, 3692, 1336, 429.5, 203.8, 108.0e3},
        {"HEB300", 300, 300, 11, 19, 27, 149.1, 25170, 8563, 1869, 870.1, 1688e3},
    };
    for (const Case &c : cases) {
        Build_Rolled_I(c.h, c.b, c.t_w, c.t_f, c.r);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        // A = 2·b·t_f + (h − 2·t_f)·t_w + (4 − π)·r²
        const double A = (2 * c.b * c.t_f + (c.h - 2 * c.t_f) * c.t_w + (4 - M_PI) * c.r * c.r) / 100;
        EXPECT_LT(Rel(V.A, A), 1e-4) << c.name;
        EXPECT_LT(Rel(V.A, c.A), 0.005) << c.name;
        EXPECT_LT(Rel(V.I_y, c.I_y), 0.005) << c.name;
        EXPECT_LT(Rel(V.I_z, c.I_z), 0.005) << c.name;
        EXPECT_LT(Rel(V.W_pl_y, c.W_pl_y), 0.005) << c.name;
        EXPECT_LT(Rel(V.W_pl_z, c.W_pl_z), 0.005) << c.name;
        EXPECT_LT(Rel(V.I_omega, c.I_w), 0.005) << c.name;
        EXPECT_NEAR(V.y_s, 0, 1e-9) << c.name;
        EXPECT_NEAR(V.z_s, 0, 1e-9) << c.name;
        // the torsion constant is that of the plates on their axes,
        // (2·b·t_f³ + (h − t_f)·t_w³)/3: the fillets add nothing, so it lies
        // below the published value (IPE300: 15.70 against 20.12 cm⁴); the
        // fillet allowance is kept beside it in the sums and is positive
        EXPECT_GT(DWQB_Result_Section()->sums[47], DWQB_Result_Section()->sums[45]) << c.name;
        const double h = c.h / 10, b = c.b / 10, tw = c.t_w / 10, tf = c.t_f / 10;
        EXPECT_NEAR(V.I_T, (2 * b * tf * tf * tf + (h - tf) * tw * tw * tw) / 3, 1e-9) << c.name;
    }
}

} // namespace

namespace {

TEST(DwqbTopo, CircularTubeFromTwoArcs)
{
    // CHS 219.1 × 10 in cm: centre-line radius r_m = (21.91 − 1.0)/2, two half
    // circles between the same two nodes
    const double rm = (21.91 - 1.0) / 2, t = 1.0;
    dwqb_fixture::Build_Two_Arc_Tube(rm, t);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    // A = π(D² − d²)/4, I = π(D⁴ − d⁴)/64 with D = 21.91, d = 19.91
    const double D = 21.91, d = 19.91;
    EXPECT_LT(Rel(V.A, M_PI * (D * D - d * d) / 4), 1e-4);
    EXPECT_LT(Rel(V.I_y, M_PI * (std::pow(D, 4) - std::pow(d, 4)) / 64), 2e-4);
    EXPECT_LT(Rel(V.I_z, M_PI * (std::pow(D, 4) - std::pow(d, 4)) / 64), 2e-4);
    EXPECT_NEAR(V.y_s, 0, 1e-9);
    // one cell; Bredt on the centre line: 4·A_m²/∮ds/t = 2π·r_m³·t, plus the
    // open part t³·2π·r_m/3
    EXPECT_EQ(dwqb_compact_table.cell_count, 1);
    EXPECT_LT(Rel(V.I_T, 2 * M_PI * rm * rm * rm * t + 2 * M_PI * rm / 3), 1e-3);
    EXPECT_NEAR(V.y_M, 0, 1e-6);
    EXPECT_NEAR(V.z_M, 0, 1e-6);
    // a circular tube does not warp
    EXPECT_LT(std::fabs(V.I_omega), 1e-6 * V.I_y * rm * rm);
    // W_pl = (D³ − d³)/6
    EXPECT_LT(Rel(V.W_pl_y, (D * D * D - d * d * d) / 6), 1e-3);
}

TEST(DwqbTopo, AngleWithRootFilletAndToeRoundings)
{
    // L100 × 10 (cm): legs on their centre lines from the heel square's middle,
    // root radius r1 = 1.2 on the inner corner, toe radius r2 = 0.6
    const double t = 1.0, b = 10, r1 = 1.2, r2 = 0.6;
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 0, b - t / 2);
    DWQB_Add_Node(3, b - t / 2, 0);
    DWQB_Line_Input_Rec up{}, right{};
    up.t_a = up.t_b = right.t_a = right.t_b = t;
    up.outline[3] = r1;    // radius a−: the inner (+y) face is the right face
    up.outline[5] = r2;    // radius b−: toe
    right.outline[2] = r1; // radius a+: the inner (top) face is the left face
    right.outline[4] = r2; // radius b+: toe
    DWQB_Add_Line(1, 0, 1, 2, &up);
    DWQB_Add_Line(2, 0, 1, 3, &right);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    // A = 2·b·t − t² + (1 − π/4)·r1² − 2·(1 − π/4)·r2²
    const double k = 1 - M_PI / 4;
    EXPECT_LT(Rel(V.A, 2 * b * t - t * t + k * r1 * r1 - 2 * k * r2 * r2), 1e-4);
    // EN 10056-1 table: A = 19.2 cm², I_y = I_z = 177 cm⁴
    EXPECT_LT(Rel(V.A, 19.2), 0.005);
    EXPECT_LT(Rel(V.I_y, 177), 0.005);
    EXPECT_LT(Rel(V.I_z, 177), 0.005);
    EXPECT_NEAR(V.y_s, V.z_s, 1e-9);
    EXPECT_NEAR(std::fabs(V.alpha), M_PI / 4, 1e-9);
    // all plates meet in one point: shear centre at the corner, no warping
    EXPECT_NEAR(V.y_M, 0, 1e-9);
    EXPECT_NEAR(V.z_M, 0, 1e-9);
    EXPECT_EQ(V.I_omega, 0);
}

} // namespace

namespace {

std::vector<DWQB_Shear_Line_Entry> All_Entries()
{
    std::vector<DWQB_Shear_Line_Entry> out;
    DWQB_Result_Visitor_Rec v{};
    v.on_entry = [](DWQB_Shear_Line_Entry *e, void *u) {
        ((std::vector<DWQB_Shear_Line_Entry> *)u)->push_back(*e);
        return 1;
    };
    v.user_entry = &out;
    EXPECT_EQ(DWQB_Visit_Result_Buffer(&v), 1);
    return out;
}

TEST(DwqbTopo, ShearLineChains)
{
    // I section: every chain starts at a free end (a flange tip), every line
    // is placed once
    Build({{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
          {{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5}, {5, 5, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    std::vector<DWQB_Shear_Line_Entry> e = All_Entries();
    ASSERT_EQ(e.size(), 5u);
    for (const DWQB_Shear_Line_Entry &x : e)
        if (x.flags & DWQB_ENTRY_FIRST) {
            EXPECT_FALSE(x.flags & DWQB_ENTRY_CUT);
        }
    EXPECT_TRUE(e[0].flags & DWQB_ENTRY_FIRST);
    EXPECT_TRUE(e.back().flags & DWQB_ENTRY_LAST);
    // the first chain starts at the tip of line 1 (node a, a free end) and
    // ends at the web node where three lines meet: 1 + 1000 + 2000
    int sign = 0;
    EXPECT_EQ(DWQB_Line_Chain_Code(1, &sign), 1 + 1000 + 2000);
    EXPECT_EQ(sign, 1);

    // tube: no free end, one chain cut open at a cell, around the cell
    Build({{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    e = All_Entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].flags & (DWQB_ENTRY_FIRST | DWQB_ENTRY_CUT), DWQB_ENTRY_FIRST | DWQB_ENTRY_CUT);
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(e[i].flags & DWQB_ENTRY_FIRST) << i;
    EXPECT_TRUE(e[3].flags & DWQB_ENTRY_LAST);

    // two separate plates: two parts with a chain each
    Build({{1, 0, 0}, {2, 10, 0}, {3, 0, 5}, {4, 10, 5}}, {{1, 1, 2, 1}, {2, 3, 4, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(0, DWQB_Compute_Section_Values());
    const DWQB_Result_Rec *root = DWQB_Result_Section();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->child_count, 2);
    EXPECT_EQ(root->children[0]->entry_count, 1);
    EXPECT_EQ(root->children[1]->entry_count, 1);
}

TEST(DwqbTopo, ResultBufferVisitor)
{
    Build({{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
          {{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5}, {5, 5, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    struct Count {
        int sections = 0, groups = 0, lines = 0, entries = 0, ends = 0;
    } c;
    DWQB_Result_Visitor_Rec v{};
    v.on_section = [](DWQB_Result_Rec *, void *u) { return ++((Count *)u)->sections, 1; };
    v.on_section_end = [](DWQB_Result_Rec *, void *u) { return ++((Count *)u)->sections, 1; };
    v.user_section = v.user_group = v.user_line = v.user_entry = &c;
    // only the section callbacks: no group is visited
    EXPECT_EQ(DWQB_Visit_Result_Buffer(&v), 1);
    EXPECT_EQ(c.sections, 2);
    v.on_group = [](DWQB_Result_Rec *, void *u) { return ++((Count *)u)->groups, 1; };
    v.on_line = [](DWQB_Line_Rec *, int kind, void *u) { return ++((Count *)u)->lines, kind == 1 ? 1 : 0; };
    // an entry callback that stops at the third entry: the group end is not reached
    v.on_entry = [](DWQB_Shear_Line_Entry *, void *u) { return ++((Count *)u)->entries < 3 ? 1 : 0; };
    v.on_group_end = [](DWQB_Result_Rec *, void *u) { return ++((Count *)u)->ends, 1; };
    EXPECT_EQ(DWQB_Visit_Result_Buffer(&v), 0);
    EXPECT_EQ(c.groups, 1);
    EXPECT_EQ(c.lines, 5);
    EXPECT_EQ(c.entries, 3);
    EXPECT_EQ(c.ends, 0);
    int n = 0;
    DWQB_Result_Visitor_Rec count{};
    count.on_entry = DWQB_Count_Lines_Callback;
    count.user_entry = &n;
    EXPECT_EQ(DWQB_Visit_Result_Buffer(&count), 1);
    EXPECT_EQ(n, 5);
}

} // namespace

namespace {

TEST(DwqbTopo, LineSumsOfOutlineAndCentreLine)
{
    // plate 100 × 10 from (0,0) to (100,0): outline A = 1000, ∫z² = 100·10³/12;
    // the centre line gives the same A and ∫y² = t·L³/3, but ∫z² = 0
    Build({{1, 0, 0}, {2, 100, 0}}, {{1, 1, 2, 10}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Result_Rec *root = DWQB_Result_Section();
    ASSERT_NE(root, nullptr);
    const double *s = root->sums;
    EXPECT_NEAR(s[0], 1000, 1e-9);
    EXPECT_NEAR(s[5], 100 * 1000 / 12.0, 1e-6);
    EXPECT_NEAR(s[18], 1000, 1e-9);
    EXPECT_NEAR(s[21], 10 * 1e6 / 3, 1e-3);
    EXPECT_NEAR(s[23], 0, 1e-9);
    // a free plate: every outline segment is on the outer perimeter
    EXPECT_NEAR(s[48], 2 * 100 + 2 * 10, 1e-9);
    EXPECT_EQ(s[49], 0);

    // T joint: the web's end at the flange is no part of the perimeter
    Build({{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -10}}, {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 2, 4, 1}},
          DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Line_Rec *web = DWQB_Find_Line(3);
    double web_sums[DWQB_SUMS];
    DWQB_Calc_Line_Outline_Sums(web, web_sums);
    // web from the flange's underside (z = −0.5) to its free end: two faces
    // of 9.5 and the free end of 1
    EXPECT_NEAR(web_sums[48], 2 * 9.5 + 1, 1e-9);

    // tubes: the inner faces are the inner perimeter
    dwqb_fixture::Build(dwqb_fixture::Tube_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    s = DWQB_Result_Section()->sums;
    EXPECT_NEAR(s[48], 2 * (21 + 11), 1e-9);
    EXPECT_NEAR(s[49], 2 * (19 + 9), 1e-9);
}

TEST(DwqbTopo, AxisIntegralsOfAnArc)
{
    // half circle of radius 5 from (5, 0) to (−5, 0) over the top, t = 2:
    // A = t·π·R, ∫z t ds = t·2·R², ∫y² t ds = t·π·R³/2
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 5, 0);
    DWQB_Add_Node(2, -5, 0);
    DWQB_Line_Input_Rec in{};
    in.t_a = in.t_b = 2;
    in.rise = -5; // the chord runs towards −y: its left normal points down
    DWQB_Add_Line(1, 0, 1, 2, &in);
    const DWQB_Line_Rec *l = DWQB_Find_Line(1);
    double r[6];
    ASSERT_EQ(DWQB_Axis_Integrals(l, 1, r), 1);
    EXPECT_NEAR(r[0], 2 * M_PI * 5, 1e-9);
    EXPECT_NEAR(r[1], 0, 1e-9);
    EXPECT_NEAR(r[2], 2 * 2 * 25, 1e-9);
    EXPECT_NEAR(r[3], 2 * M_PI * 125 / 2, 1e-7);
    // up to the middle: a quarter circle, ∫y t ds = t·R²
    ASSERT_EQ(DWQB_Axis_Integrals(l, 0, r), 1);
    EXPECT_NEAR(r[0], M_PI * 5, 1e-9);
    EXPECT_NEAR(r[1], 2 * 25, 1e-9);
}

} // namespace

namespace {

TEST(DwqbTopo, OutlinePointsInsideThePlate)
{
    // plate 10 × 1 from (0,0) to (10,0): the left face (s = +1) is z = +0.5
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Line_Rec *l = DWQB_Find_Line(1);
    struct Case {
        double x, s, y, z;
    };
    const Case cases[] = {
        {0, 1, 5, 0.5}, {0, -1, 5, -0.5}, {-1, -1, 0, -0.5}, {1, 1, 10, 0.5}, {0.5, 0.5, 7.5, 0.25}};
    for (const Case &c : cases) {
        double y, z;
        DWQB_Line_Outline_Point(l, c.x, c.s, &y, &z);
        EXPECT_NEAR(y, c.y, 1e-12) << c.x << " " << c.s;
        EXPECT_NEAR(z, c.z, 1e-12) << c.x << " " << c.s;
    }
    // the web of the I section runs upwards: its left face is at y = −t_w/2
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    double y, z;
    DWQB_Line_Outline_Point(DWQB_Find_Line(5), 0, 1, &y, &z);
    EXPECT_NEAR(y, -0.5, 1e-12);
    EXPECT_NEAR(z, 0, 1e-12);
}

} // namespace

namespace {

TEST(DwqbTopo, PlasticValuesAboutFourAxes)
{
    // plate 10 × 1: W about the y axis b·t²/4, about z t·b²/4; the principal
    // axes are y and z
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    DWQB_Plastic_Values_Rec p;
    ASSERT_EQ(DWQB_Calc_Plastic_Values(&p), 1);
    EXPECT_NEAR(p.block[0].v[3], 2.5, 1e-9);
    EXPECT_NEAR(p.block[1].v[3], 25, 1e-9);
    EXPECT_NEAR(p.block[2].v[3], 2.5, 1e-9);
    EXPECT_NEAR(p.block[7].v[3], 25, 1e-9);
    // the neutral axis of bending about y runs through the centroid (5, 0)
    EXPECT_NEAR(p.block[0].v[4], 5, 1e-12);
    EXPECT_NEAR(p.block[0].v[5], 0, 1e-9);
    // a square 2 × 2 (plate 2 long, 2 thick) about its diagonal: W = √2·a³/6
    Build({{1, 0, 0}, {2, 2, 0}}, {{1, 1, 2, 2}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    double W, c;
    ASSERT_EQ(DWQB_Outline_Plastic_About(M_PI / 4, 1, 0, &W, &c), 1);
    EXPECT_NEAR(W, std::sqrt(2.0) * 8 / 6, 1e-9);
    EXPECT_NEAR(c, 0, 1e-9);
    // without the library or option bit 0x1000: −1 in every block, result 0
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, DWQB_OPT_EXACT_STRIP);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Calc_Plastic_Values(&p), 0);
    for (const DWQB_Plastic_Block_Rec &b : p.block) EXPECT_EQ(b.v[3], -1.0);
    // a released model has no outlines left to integrate
    DWQB_Reset_Model();
    EXPECT_EQ(DWQB_Outline_Plastic_About(0, 0, 0, &W, &c), 0);
}

} // namespace

namespace {

TEST(DwqbTopo, ModuliOfAnUnsymmetricSection)
{
    // T with sharp corners: flange 20 × 1 on z = 0, web 1 wide from the
    // flange's underside down to z = −10
    Build({{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -10}}, {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 2, 4, 1}},
          DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    // A = 20 + 9.5; z_s = 9.5·(−5.25)/A
    const double A = 29.5, zs = 9.5 * -5.25 / A;
    const double Iy = 20.0 / 12 + 20 * zs * zs + std::pow(9.5, 3) / 12 + 9.5 * std::pow(-5.25 - zs, 2);
    EXPECT_NEAR(V.A, A, 1e-9);
    EXPECT_NEAR(V.z_s, zs, 1e-9);
    EXPECT_NEAR(V.I_xi, Iy, 1e-6);
    // W = I/e to the top fibre (z = 0.5) and to the web's end (z = −10)
    EXPECT_NEAR(V.W_xi_max, Iy / (0.5 - zs), 1e-6);
    EXPECT_NEAR(V.W_xi_min, Iy / (-10 - zs), 1e-6);
    // about the vertical axis: I_z = 1·20³/12 + 9.5/12, fibres at ±10
    EXPECT_NEAR(V.W_eta_max, (8000.0 / 12 + 9.5 / 12) / 10, 1e-9);
    EXPECT_NEAR(V.W_eta_min, -(8000.0 / 12 + 9.5 / 12) / 10, 1e-9);
}

} // namespace

namespace {

TEST(DwqbTopo, WarpingValuesFromTheSumsAgreeWithTheSection)
{
    // the shear centre and warping constant recomputed from the centre-line
    // and warping sums of the result buffer (pole at the model origin) are
    // those of the section
    for (const dwqb_fixture::Shape &c :
         {dwqb_fixture::I_Shape(), dwqb_fixture::Channel_Shape(), dwqb_fixture::Tube_Shape()}) {
        dwqb_fixture::Build(c, DWQB_OPT_TOPOLOGY);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        double w[DWQB_WARPING_VALUES];
        ASSERT_EQ(DWQB_Calc_Warping_Values(DWQB_Result_Section()->sums, w), 1) << c.name;
        EXPECT_NEAR(w[0], V.y_M, 1e-9) << c.name;
        EXPECT_NEAR(w[1], V.z_M, 1e-9) << c.name;
        EXPECT_NEAR(w[4], V.I_omega, 1e-6 * (1 + V.I_omega)) << c.name;
    }
}

} // namespace

namespace {

TEST(DwqbTopo, SeparatePartsActTogether)
{
    // two channels b = 10, h = 20, t = 1 (centre lines, sharp corners), both
    // open towards +y, the second 30 lower; no line joins them
    Build(dwqb_fixture::Two_Channels_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(dwqb_compact_table.cell_count, 0);
    // outline area of one channel: web 1·21 plus two flanges 9.5·1
    EXPECT_NEAR(V.A, 2 * (21 + 19), 1e-9);
    EXPECT_NEAR(V.z_s, -15, 1e-9);
    // torsion constants add: 2·Σ L·t³/3 = 2·40/3
    EXPECT_NEAR(V.I_T, 80.0 / 3, 1e-9);
    // each channel takes half of either shear force: the shear centre lies
    // midway between the channels' own, e = 3b²/(6b + h) = 3.75 behind the web
    EXPECT_NEAR(V.y_M, -3.75, 1e-9);
    EXPECT_NEAR(V.z_M, -15, 1e-9);
    // twisting about that point, each channel warps by its own constant:
    // I_ω = 2·(I_ω,M + Δz²·I_z,c) with I_ω,M = t·b³·h²·(3b + 2h)/(12·(6b + h))
    // and I_z,c = 2·(b³/12 + b·(b/2)²) − 40·2.5² about the channel's centroid
    const double Iw_M = 1000.0 * 400 * 70 / (12 * 80), Iz_c = 2 * (1000.0 / 12 + 250) - 40 * 6.25;
    EXPECT_NEAR(V.I_omega, 2 * (Iw_M + 225 * Iz_c), 1e-6 * V.I_omega);

    // a closed tube beside a plate: the tube's cell counts, and I_T is Bredt's
    // 4·A_m²/∮ds/t plus Σ L·t³/3 of the tube, plus the plate's L·t³/3
    Build({{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}, {5, 0, 20}, {6, 20, 20}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 5, 6, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(dwqb_compact_table.cell_count, 1);
    EXPECT_NEAR(V.I_T, 4 * 200.0 * 200 / 60 + 60.0 / 3 + 20.0 / 3, 1e-6);
    // two circular tubes of two arcs each, side by side: two cells, twice the
    // torsion constant of one (2π·r_m³·t + 2π·r_m·t³/3), the shear centre
    // midway between them
    DWQB_Reset_Model();
    const double rm = 5, t = 0.5;
    DWQB_Line_Input_Rec arc{};
    arc.t_a = arc.t_b = t;
    arc.rise = rm;
    for (int k = 0; k < 2; ++k) {
        const double yc = k == 0 ? -15 : 15;
        DWQB_Add_Node(10 * k + 1, yc + rm, 0);
        DWQB_Add_Node(10 * k + 2, yc - rm, 0);
        DWQB_Add_Line(10 * k + 1, 0, 10 * k + 1, 10 * k + 2, &arc);
        DWQB_Add_Line(10 * k + 2, 0, 10 * k + 2, 10 * k + 1, &arc);
    }
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(dwqb_compact_table.cell_count, 2);
    EXPECT_LT(std::fabs(V.I_T / (2 * (2 * M_PI * rm * rm * rm * t + 2 * M_PI * rm * t * t * t / 3)) - 1),
              1e-3);
    EXPECT_NEAR(V.y_M, 0, 1e-6);
    EXPECT_NEAR(V.z_M, 0, 1e-6);
    // a node that no line uses carries nothing: the channel with a stray
    // node has the values of the channel alone
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const DWQB_Section_Values_Rec alone = V;
    DWQB_Reset_Model();
    for (const Node &n : dwqb_fixture::Channel_Shape().nodes) DWQB_Add_Node(n.id, n.y, n.z);
    DWQB_Add_Node(99, 50, 50);
    for (const Line &l : dwqb_fixture::Channel_Shape().lines) DWQB_Add_Straight_Line(l.id, l.a, l.b, l.t);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    for (double DWQB_Section_Values_Rec::*f :
         {&DWQB_Section_Values_Rec::A, &DWQB_Section_Values_Rec::I_y, &DWQB_Section_Values_Rec::I_T,
          &DWQB_Section_Values_Rec::y_M, &DWQB_Section_Values_Rec::z_M, &DWQB_Section_Values_Rec::I_omega,
          &DWQB_Section_Values_Rec::kappa_z, &DWQB_Section_Values_Rec::q_max})
        EXPECT_NEAR(V.*f, alone.*f, 1e-9 * (1 + std::fabs(alone.*f)));
    // the plain way does not compute separate parts
    Build({{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}, {5, 0, 20}, {6, 20, 20}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}, {5, 5, 6, 1}});
    EXPECT_EQ(DWQB_Compute_Section_Values(), DWQB_STATUS_NOT_CONNECTED);
}

} // namespace

namespace {

TEST(DwqbTopo, ShiftedWarpingKeepsShearCentreAndWarpingConstant)
{
    // a constant taken off every ordinate changes neither the shear centre nor
    // I_ω recomputed from the shifted sums; the sums follow ∫(ω − d)² =
    // ∫ω² − 2d·∫ω + d²·A
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    DWQB_Result_Rec *root = DWQB_Result_Section();
    ASSERT_NE(root, nullptr);
    double before[DWQB_WARPING_VALUES];
    ASSERT_EQ(DWQB_Calc_Warping_Values(root->sums, before), 1);
    const DWQB_Line_Rec *web = DWQB_Find_Line(2);
    ASSERT_NE(web, nullptr);
    const double *S = web->result->sums;
    const double d = 7.5, w2 = S[31] - 2 * d * S[28] + d * d * S[18], wa = web->result->omega_a;
    double shift[4] = {0, d, 1.25, -2.5};
    DWQB_Result_Visitor_Rec v{};
    v.on_entry = DWQB_Shift_Line_Warping;
    v.user_entry = shift;
    ASSERT_EQ(DWQB_Visit_Result_Buffer(&v), 1);
    EXPECT_NEAR(S[31], w2, 1e-9 * std::fabs(w2));
    EXPECT_EQ(web->result->omega_a, wa - d);
    EXPECT_EQ(web->result->pole_y, 1.25);
    EXPECT_EQ(web->result->pole_z, -2.5);
    for (int k = 28; k < 35; ++k) root->sums[k] = 0;
    DWQB_Sum_Group_Warping(root);
    double after[DWQB_WARPING_VALUES];
    ASSERT_EQ(DWQB_Calc_Warping_Values(root->sums, after), 1);
    EXPECT_NEAR(after[0], before[0], 1e-9);
    EXPECT_NEAR(after[1], before[1], 1e-9);
    EXPECT_NEAR(after[4], before[4], 1e-9 * before[4]);
    // a missing entry or line is skipped
    EXPECT_EQ(DWQB_Shift_Line_Warping(nullptr, shift), 1);
}

TEST(DwqbTopo, ShearConstantsOfAnOutline)
{
    // rectangle 10 × 4 with its lower left corner at (2, 1), counter-clockwise:
    // A = 40, ∫y dA = 40·7, ∫z dA = 40·3
    DWQB_Shear_Constants_Rec r{};
    r.id = 3;
    const double p[5][2] = {{2, 1}, {12, 1}, {12, 5}, {2, 5}, {2, 1}};
    testing::internal::CaptureStdout();
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Apply_Init_Line_Shear_Constants(p[k][0], p[k][1], p[k + 1][0], p[k + 1][1], k, k + 1, &r),
                  1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(r.A, 40, 1e-12);
    EXPECT_NEAR(r.S_y, 280, 1e-12);
    EXPECT_NEAR(r.S_z, 120, 1e-12);
    // an edge that does not start where the last one ended is reported
    testing::internal::CaptureStdout();
    Apply_Init_Line_Shear_Constants(3, 1, 4, 1, 5, 6, &r);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Apply_Init_Line_Shear_Constants(3, 0.00): Sprung (1.00e+00)\n"
              "    vor (4.00: 2.00,1.00) --> (5.00: 3.00,1.00)\n");
}

TEST(DwqbTopo, SectionSummary)
{
    // I section with sharp corners, b = 20, flange centre distance 30,
    // t_f = 1.5, t_w = 1: A = 60 + 28.5, overall height 31.5
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    DWQB_Section_Summary_Rec s;
    ASSERT_EQ(DWQB_Section_Summary(&s), 1);
    EXPECT_EQ(s.line_count, 5);
    EXPECT_EQ(s.node_count, 6);
    EXPECT_NEAR(s.A, 88.5, 1e-9);
    EXPECT_NEAR(s.width, 20, 1e-9);
    EXPECT_NEAR(s.height, 31.5, 1e-9);
    EXPECT_NEAR(s.e_z, 15.75, 1e-9);
    EXPECT_NEAR(s.e_y_min, 10, 1e-9);
    const double Iy = 20 * std::pow(31.5, 3) / 12 - 19 * std::pow(28.5, 3) / 12;
    EXPECT_NEAR(s.i_y, std::sqrt(Iy / 88.5), 1e-9);
    EXPECT_NEAR(s.i_p, std::sqrt((Iy + s.I_z) / 88.5), 1e-9);
    EXPECT_EQ(s.I_T, V.I_T);
    EXPECT_EQ(s.warping[4], V.I_omega);
    EXPECT_EQ(DWQB_Section_Summary(nullptr), 0);
    // without a topology-way computation on the current model
    DWQB_Reset_Model();
    EXPECT_EQ(DWQB_Section_Summary(&s), 0);
}

} // namespace

namespace {

// Result records of every line made ready for the cell equations of the
// torsion flow alone: D = L/t, no open shear flows, the open warping
// ordinates 0 at node a and the double swept area y_a·z_b − z_a·y_b at b.
void Prepare_Torsion_Cells(DWQB_Result_Rec *part)
{
    for (int i = 0; i < part->child_count; ++i) {
        DWQB_Result_Rec *r = part->children[i];
        if (!r->line) continue;
        const DWQB_Line_Rec *l = r->line;
        r->D = l->length / l->t_m;
        r->R1 = r->R2 = r->Rw = r->qT_a = r->cell_warping = 0;
        r->omega_a = 0;
        r->omega_b = l->a->y * l->b->z - l->a->z * l->b->y;
    }
}

TEST(DwqbTopo, CellEquationsOfAPart)
{
    // tube 20 × 10, t = 1: one cell, F = ∮ds/t = 60, r3 = ±2·A_m = ±400; the
    // circulation of every line is Bredt's 2·A_m/∮ds/t
    dwqb_fixture::Build(dwqb_fixture::Tube_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    DWQB_Result_Rec *part = DWQB_Result_Section()->children[0];
    Prepare_Torsion_Cells(part);
    DWQB_Clear_Cell_Buffer();
    DWQB_Cell_Visitor_Rec reg{
        [](DWQB_Line_Rec *f, int fl, void *) { return REALLOC_DWQB_CELLS_BUFFER(f, fl); }, nullptr, nullptr,
        nullptr};
    ASSERT_EQ(DWQB_Visit_Part_Cells(part, &reg), 1);
    const DWQB_Cell_Buffer_Rec *c = DWQB_Cell_Buffer();
    ASSERT_EQ(c->n, 1);
    for (int k = 0; k < 4; ++k) c->F[k] = 0;
    DWQB_Result_Visitor_Rec add{};
    add.on_line = DWQB_Add_Line_To_Cell_Equations;
    ASSERT_EQ(1, DWQB_Visit_Group(part, &add));
    EXPECT_NEAR(c->F[0], 60, 1e-12);
    EXPECT_NEAR(std::fabs(c->r3[0]), 400, 1e-9);
    Prepare_Torsion_Cells(part);
    ASSERT_EQ(DWQB_Part_Cell_Equations(part, 0), 1);
    const double q = part->children[0]->line->result->qT_a;
    EXPECT_NEAR(std::fabs(q), 400.0 / 60, 1e-9);
    for (int i = 0; i < part->child_count; ++i) EXPECT_NEAR(part->children[i]->qT_a, q, 1e-9) << i;

    // two cells 10 × 10 with a shared web at y = 10: F = [[40, −10], [−10, 40]];
    // equal cells circulate equally, so the web carries no torsion flow and
    // the outer walls 2·100/(40 − 10)
    Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}},
          DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    part = DWQB_Result_Section()->children[0];
    Prepare_Torsion_Cells(part);
    DWQB_Clear_Cell_Buffer();
    ASSERT_EQ(DWQB_Visit_Part_Cells(part, &reg), 1);
    ASSERT_EQ(c->n, 2);
    for (int k = 0; k < 2 * 5; ++k) c->F[k] = 0;
    ASSERT_EQ(1, DWQB_Visit_Group(part, &add));
    EXPECT_NEAR(c->F[0], 40, 1e-12);
    EXPECT_NEAR(c->F[3], 40, 1e-12);
    EXPECT_NEAR(c->F[1], -10, 1e-12);
    EXPECT_NEAR(c->F[2], -10, 1e-12);
    Prepare_Torsion_Cells(part);
    ASSERT_EQ(DWQB_Part_Cell_Equations(part, 0), 2);
    EXPECT_NEAR(DWQB_Find_Line(7)->result->qT_a, 0, 1e-9);
    for (int id = 1; id <= 6; ++id)
        EXPECT_NEAR(std::fabs(DWQB_Find_Line(id)->result->qT_a), 200.0 / 30, 1e-9) << id;
}

} // namespace

namespace {

TEST(DwqbTopo, PartWarpingContinuousAlongTheChains)
{
    // every line's ordinates get an arbitrary level; afterwards the lines meet
    // with equal ordinates at every node, except where a closing line starts
    // its walk, and every line keeps its own increment ω_b − ω_a
    for (const dwqb_fixture::Shape &c : {dwqb_fixture::Channel_Shape(), dwqb_fixture::Tube_Shape()}) {
        dwqb_fixture::Build(c, DWQB_OPT_TOPOLOGY);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        DWQB_Result_Rec *part = DWQB_Result_Section()->children[0];
        std::vector<double> inc;
        for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            l->result->omega_a = 100.0 * l->id;
            l->result->omega_b = 100.0 * l->id + 3 * l->id * l->id;
            inc.push_back(3.0 * l->id * l->id);
        }
        testing::internal::CaptureStdout();
        _Calc_Part_Warping(part);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
        const DWQB_Node_Rec *cut_start = nullptr;
        for (int i = 0; i < part->entry_count; ++i) {
            const DWQB_Shear_Line_Entry &e = part->entry[i];
            EXPECT_TRUE(e.flags & DWQB_ENTRY_DONE) << c.name;
            if (e.flags & DWQB_ENTRY_CUT) cut_start = (e.flags & DWQB_ENTRY_BA) ? e.line->b : e.line->a;
        }
        EXPECT_EQ(cut_start != nullptr, std::string(c.name) == "tube");
        size_t k = 0;
        for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next, ++k) {
            EXPECT_NEAR(l->result->omega_b - l->result->omega_a, inc[k], 1e-12) << c.name;
            for (const DWQB_Line_Rec *m = l->next; m; m = m->next)
                for (const DWQB_Node_Rec *nd : {l->a, l->b}) {
                    if (nd == cut_start || (m->a != nd && m->b != nd)) continue;
                    const double wl = nd == l->a ? l->result->omega_a : l->result->omega_b;
                    const double wm = nd == m->a ? m->result->omega_a : m->result->omega_b;
                    EXPECT_NEAR(wl, wm, 1e-9) << c.name << " node " << nd->id;
                }
        }
    }
}

} // namespace
