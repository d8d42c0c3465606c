// Thin-walled engine, plain way on the centre lines: section values of
// standard shapes against closed-form thin-wall formulas, the status codes of
// the driver, and the limits of the cell tables.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

const DWQB_Section_Values_Rec &V = dwqb_section_values;

// Builds a model from node and line lists (lines of constant thickness).
using dwqb_fixture::Build;
using dwqb_fixture::Line;
using dwqb_fixture::Node;

// Doubly symmetric I section on its centre lines: flange width b, flange
// centre distance h, flanges t_f, web t_w; each flange as two halves meeting
// the web, centroid at the origin.
void Build_I(double b, double h, double t_f, double t_w)
{
    Build({{1, -b / 2, h / 2},
           {2, 0, h / 2},
           {3, b / 2, h / 2},
           {4, -b / 2, -h / 2},
           {5, 0, -h / 2},
           {6, b / 2, -h / 2}},
          {{1, 1, 2, t_f}, {2, 2, 3, t_f}, {3, 4, 5, t_f}, {4, 5, 6, t_f}, {5, 5, 2, t_w}});
}

// Channel: web on the z axis from -h/2 to h/2, flanges of width b towards +y.
void Build_Channel(double b, double h, double t_f, double t_w)
{
    Build({{1, b, h / 2}, {2, 0, h / 2}, {3, 0, -h / 2}, {4, b, -h / 2}},
          {{1, 1, 2, t_f}, {2, 2, 3, t_w}, {3, 3, 4, t_f}});
}

// Rectangular tube of centre-line width b and height h, lines counter-clockwise.
void Build_Box(double b, double h, double t)
{
    Build({{1, 0, 0}, {2, b, 0}, {3, b, h}, {4, 0, h}},
          {{1, 1, 2, t}, {2, 2, 3, t}, {3, 3, 4, t}, {4, 4, 1, t}});
}

double Rel(double value, double expected) { return std::fabs(value - expected) / std::fabs(expected); }

TEST(DwqbPlain, ISectionValues)
{
    // b = 20, h = 30, t_f = 1.5, t_w = 1
    Build_I(20, 30, 1.5, 1);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    // A = 2·b·t_f + h·t_w = 60 + 30
    EXPECT_NEAR(V.A, 90, 1e-9);
    EXPECT_NEAR(V.y_s, 0, 1e-12);
    EXPECT_NEAR(V.z_s, 0, 1e-12);
    // I_y = 2·b·t_f·(h/2)² + t_w·h³/12 = 13500 + 2250
    EXPECT_NEAR(V.I_y, 15750, 1e-6);
    // I_z = 2·t_f·b³/12 (the web lies on the axis)
    EXPECT_NEAR(V.I_z, 2000, 1e-6);
    EXPECT_NEAR(V.alpha, 0, 1e-12);
    EXPECT_NEAR(V.I_xi, 15750, 1e-6);
    EXPECT_NEAR(V.I_eta, 2000, 1e-6);
    // W = I/e: 15750/15, 2000/10
    EXPECT_NEAR(V.W_xi_max, 1050, 1e-6);
    EXPECT_NEAR(V.W_xi_min, -1050, 1e-6);
    EXPECT_NEAR(V.W_eta_max, 200, 1e-6);
    // I_T = (2·b·t_f³ + h·t_w³)/3 = (135 + 30)/3
    EXPECT_NEAR(V.I_T, 55, 1e-9);
    // shear centre in the centroid
    EXPECT_NEAR(V.y_M, 0, 1e-9);
    EXPECT_NEAR(V.z_M, 0, 1e-9);
    // I_w = I_z·h²/4 = t_f·b³·h²/24 = 450000; ω at the flange tips ±b·h/4
    EXPECT_NEAR(V.I_omega, 450000, 1e-4);
    EXPECT_NEAR(V.omega_max, 150, 1e-9);
    EXPECT_NEAR(V.omega_min, -150, 1e-9);
    double wa, wb;
    ASSERT_EQ(DWQB_Get_Line_Warping(5, &wa, &wb), 1);
    EXPECT_NEAR(wa, 0, 1e-9);
    EXPECT_NEAR(wb, 0, 1e-9);
    // W_pl,y = 2·b·t_f·h/2 + t_w·h²/4 = 900 + 225; W_pl,z = 2·t_f·b²/4
    EXPECT_NEAR(V.y_pl, 0, 1e-9);
    EXPECT_NEAR(V.z_pl, 0, 1e-9);
    EXPECT_NEAR(V.W_pl_y, 1125, 1e-6);
    EXPECT_NEAR(V.W_pl_z, 300, 1e-6);
    // largest unit shear flow: V_y at the flange middle, S = t_f·(b/2)²/2 = 75,
    // q = 75/I_z; V_z in the web middle S = 450 + 112.5, q = 562.5/I_y is less
    EXPECT_NEAR(std::fmax(std::fabs(V.q_min), std::fabs(V.q_max)), 75.0 / 2000, 1e-9);
    // extent: flange faces at ±(15 + 0.75), flange tips at ±10
    EXPECT_NEAR(V.z_max, 15.75, 1e-9);
    EXPECT_NEAR(V.y_min, -10, 1e-9);
    EXPECT_NEAR(V.t_max, 1.5, 1e-12);
}

TEST(DwqbPlain, ChannelShearCentreAndWarping)
{
    // b = 10, h = 20, t_f = t_w = 1
    Build_Channel(10, 20, 1, 1);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    // y_s = b²·t_f/A = 100/40
    EXPECT_NEAR(V.y_s, 2.5, 1e-12);
    // shear centre e = 3·b²·t_f/(6·b·t_f + h·t_w) = 300/80 behind the web
    EXPECT_NEAR(V.y_M, -3.75, 1e-9);
    EXPECT_NEAR(V.z_M, 0, 1e-9);
    // I_w = t_f·b³·h²/12 · (3·b·t_f + 2·h·t_w)/(6·b·t_f + h·t_w) = 33333.3·70/80
    EXPECT_LT(Rel(V.I_omega, 1000.0 * 400 / 12 * 70 / 80), 1e-9);
    // pole in the centroid: I_w,S = I_w + (y_M − y_s)²·I_y
    // (the sectorial product with y vanishes by symmetry)
    const double I_y = 2 * 10 * 100 + 8000.0 / 12;
    EXPECT_NEAR(V.I_y, I_y, 1e-9);
    EXPECT_LT(Rel(V.I_omega_S, V.I_omega + 6.25 * 6.25 * I_y), 1e-9);
}

TEST(DwqbPlain, OpenSectionsThroughOnePointHaveNoWarping)
{
    struct Case {
        const char *name;
        std::initializer_list<Node> nodes;
        std::initializer_list<Line> lines;
        double y_M, z_M;
    };
    // T: flange (−10..10, 0), web down to (0, −20); angle: legs meeting at (0, 0)
    const Case cases[] = {
        {"T",
         {{1, -10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, -20}},
         {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 2, 4, 1}},
         0,
         0},
        {"angle", {{1, 0, 10}, {2, 0, 0}, {3, 10, 0}}, {{1, 1, 2, 1}, {2, 2, 3, 1}}, 0, 0},
    };
    for (const Case &c : cases) {
        Build(c.nodes, c.lines);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0) << c.name;
        EXPECT_NEAR(V.y_M, c.y_M, 1e-9) << c.name;
        EXPECT_NEAR(V.z_M, c.z_M, 1e-9) << c.name;
        EXPECT_EQ(V.I_omega, 0) << c.name;
        EXPECT_EQ(V.r_omega, 0) << c.name;
    }
    // equal angle 10/10, t = 1: I_y = I_z = t·L³/3 − A·e² with e = 2.5, A = 20
    // = 333.33 − 125; I_yz = −A1·e·… gives the principal axes at ±45°
    Build({{1, 0, 10}, {2, 0, 0}, {3, 10, 0}}, {{1, 1, 2, 1}, {2, 2, 3, 1}});
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.I_y, 1000.0 / 3 - 125, 1e-9);
    EXPECT_NEAR(V.I_z, 1000.0 / 3 - 125, 1e-9);
    // I_yz = Σ A_i·(y_i − y_s)(z_i − z_s) = 2·10·(−2.5)·(2.5) = −125
    EXPECT_NEAR(V.I_yz, -125, 1e-9);
    EXPECT_NEAR(std::fabs(V.alpha), M_PI / 4, 1e-12);
    // at exactly 45° the angle is kept and I_xi is the larger moment
    EXPECT_NEAR(V.I_xi, 1000.0 / 3 - 125 + 125, 1e-9);
    EXPECT_NEAR(V.I_eta, 1000.0 / 3 - 125 - 125, 1e-9);
}

TEST(DwqbPlain, BredtTubeTorsionAndShearFlow)
{
    // centre-line 20 × 10, t = 1: A_m = 200, ∮ds/t = 60
    Build_Box(20, 10, 1);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(dwqb_compact_table.cell_count, 1);
    // I_T = t³·(2b + 2h)/3 + 4·A_m²/∮ds/t = 20 + 160000/60
    const double I_T = 20 + 160000.0 / 60;
    EXPECT_NEAR(V.I_T, I_T, 1e-9);
    // torsion flow factor of every plate: ψ/I_T with ψ = 2·A_m/∮ds/t
    EXPECT_NEAR(V.qT_min, (400.0 / 60) / I_T, 1e-12);
    EXPECT_NEAR(V.qT_max, (400.0 / 60) / I_T, 1e-12);
    // symmetric: shear centre in the centroid (10, 5)
    EXPECT_NEAR(V.y_M, 10, 1e-9);
    EXPECT_NEAR(V.z_M, 5, 1e-9);
    // I_y = 2·b·t·(h/2)² + 2·t·h³/12
    EXPECT_NEAR(V.I_y, 1000 + 2000.0 / 12, 1e-9);
    // warping of a rectangular tube of constant t: I_w = b²h²t/24·(b − h)²/(b + h)
    EXPECT_LT(Rel(V.I_omega, 400.0 * 100 / 24 * 100 / 30), 1e-9);
}

TEST(DwqbPlain, TwoCellBoxEqualsOuterCellForTorsion)
{
    // two cells 10 × 10 sharing the middle web, t = 1; by symmetry the middle
    // web carries no torsion flow: closed part 8·b²h²t/(2b + h) = 80000/30,
    // open part t³·(4b + 3h)/3 = 70/3
    Build({{1, 0, 0}, {2, 10, 0}, {3, 20, 0}, {4, 20, 10}, {5, 10, 10}, {6, 0, 10}},
          {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 5, 1}, {5, 5, 6, 1}, {6, 6, 1, 1}, {7, 2, 5, 1}});
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(dwqb_compact_table.cell_count, 2);
    EXPECT_NEAR(V.I_T, 80000.0 / 30 + 70.0 / 3, 1e-9);
    EXPECT_NEAR(V.y_M, 10, 1e-9);
    EXPECT_NEAR(V.z_M, 5, 1e-9);
}

TEST(DwqbPlain, PlateValuesThinLineAndExactStrip)
{
    // horizontal plate b = 10, t = 1 on the thin line: A = b·t, I_z = t·b³/12,
    // I_y = 0: a principal moment below 0.0001 is reported on this very call
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}});
    EXPECT_EQ(DWQB_Compute_Section_Values(), 5);
    EXPECT_NEAR(V.A, 10, 1e-12);
    EXPECT_NEAR(V.y_s, 5, 1e-12);
    EXPECT_EQ(V.z_s, 0);
    EXPECT_NEAR(V.I_z, 1000.0 / 12, 1e-9);
    EXPECT_EQ(V.I_y, 0);
    // the status stands until the model is reset
    EXPECT_EQ(DWQB_Compute_Section_Values(), 5);

    // with the exact-strip integrals the plate is a rectangle: I_y = b·t³/12,
    // I_z = t·b³/12 + b·t³/12·0 (the ends are square), W_pl,z = t·b²/4
    Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, DWQB_OPT_EXACT_STRIP);
    EXPECT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.I_y, 10.0 / 12, 1e-12);
    EXPECT_NEAR(V.I_z, 1000.0 / 12, 1e-9);
    EXPECT_NEAR(V.I_T, 10.0 / 3, 1e-12);
    EXPECT_NEAR(V.W_pl_z, 25, 1e-9);
    // extremes over the plate corners: W_xi = I_y/(t/2)
    EXPECT_NEAR(V.W_xi_max, (10.0 / 12) / 0.5, 1e-12);

    // vertical plate h = 20, t = 2 with exact strips: I_y = t·h³/12, I_z = h·t³/12,
    // W_pl,y = t·h²/4
    Build({{1, 0, 0}, {2, 0, 20}}, {{1, 1, 2, 2}}, DWQB_OPT_EXACT_STRIP);
    EXPECT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.I_y, 2 * 8000.0 / 12, 1e-9);
    EXPECT_NEAR(V.I_z, 20 * 8.0 / 12, 1e-9);
    EXPECT_NEAR(V.W_pl_y, 200, 1e-9);
}

TEST(DwqbPlain, DriverStatusCodes)
{
    struct Case {
        const char *name;
        std::initializer_list<Node> nodes;
        std::initializer_list<Line> lines;
        int status;
    };
    const Case cases[] = {
        {"nodes but no lines", {{1, 0, 0}, {2, 1, 0}}, {}, 1},
        {"coincident nodes", {{1, 3, 3}, {2, 3, 3}}, {{1, 1, 2, 1}}, 2},
        {"mean thickness 0", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 2, 0}}, 3},
        {"two separate plates",
         {{1, 0, 0}, {2, 1, 0}, {3, 0, 5}, {4, 1, 5}},
         {{1, 1, 2, 1}, {2, 3, 4, 1}},
         4},
        {"missing node", {{1, 0, 0}, {2, 1, 0}}, {{1, 1, 3, 1}}, 6},
    };
    for (const Case &c : cases) {
        Build(c.nodes, c.lines);
        DWQB_Section_Values_Rec before = V;
        EXPECT_EQ(DWQB_Compute_Section_Values(), c.status) << c.name;
        EXPECT_EQ(dwqb_model_status, c.status) << c.name;
        // a failed model is not computed again until it is reset
        EXPECT_EQ(DWQB_Compute_Section_Values(), c.status) << c.name;
        EXPECT_EQ(V.A, before.A) << c.name;
    }
    // thickness 1 at a and −1 at b: mean 0
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 1, 0);
    DWQB_Line_Input_Rec in{};
    in.t_a = 1;
    in.t_b = -1;
    DWQB_Add_Line(1, 0, 1, 2, &in);
    EXPECT_EQ(DWQB_Compute_Section_Values(), 3);
    // inputs that are not finite numbers: thickness, arc rise, coordinate
    for (int k = 0; k < 3; ++k) {
        DWQB_Reset_Model();
        DWQB_Add_Node(1, 0, 0);
        DWQB_Add_Node(2, k == 2 ? std::nan("") : 1, 0);
        DWQB_Line_Input_Rec bad{};
        bad.t_a = bad.t_b = k == 0 ? std::nan("") : 1;
        bad.rise = k == 1 ? std::nan("") : 0;
        DWQB_Add_Line(1, 0, 1, 2, &bad);
        EXPECT_EQ(DWQB_Compute_Section_Values(), DWQB_STATUS_NOT_FINITE) << k;
    }
}

TEST(DwqbPlain, GivenValuesAreKept)
{
    // option 0x4 with a given I_T > 0 keeps it; with a given I_T of 0 the
    // computed one (55 for this I section) is stored
    Build_I(20, 30, 1.5, 1);
    dwqb_compact_table.options = DWQB_OPT_GIVEN_IT;
    dwqb_section_values.I_T = 60;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(V.I_T, 60);
    Build_I(20, 30, 1.5, 1);
    dwqb_compact_table.options = DWQB_OPT_GIVEN_IT;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_NEAR(V.I_T, 55, 1e-9);
    // option 0x8: the unit warping is scaled to the given constant
    Build_I(20, 30, 1.5, 1);
    dwqb_compact_table.options = DWQB_OPT_GIVEN_IW;
    dwqb_section_values.I_omega = 4 * 450000;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(V.I_omega, 4 * 450000);
    EXPECT_NEAR(V.omega_max, 2 * 150, 1e-9);
}

TEST(DwqbPlain, CellLimitsAreChecked)
{
    // a ladder of n square cells: rails (i, 0)–(i+1, 0), (i, 1)–(i+1, 1), rungs
    auto ladder = [](int n) {
        DWQB_Reset_Model();
        for (int i = 0; i <= n; ++i) {
            DWQB_Add_Node(2 * i + 1, 10.0 * i, 0);
            DWQB_Add_Node(2 * i + 2, 10.0 * i, 10);
        }
        int id = 1;
        for (int i = 0; i <= n; ++i) {
            DWQB_Add_Straight_Line(id++, 2 * i + 1, 2 * i + 2, 1);
            if (i < n) {
                DWQB_Add_Straight_Line(id++, 2 * i + 1, 2 * i + 3, 1);
                DWQB_Add_Straight_Line(id++, 2 * i + 2, 2 * i + 4, 1);
            }
        }
        return DWQB_Compute_Section_Values();
    };
    EXPECT_EQ(ladder(99), 0);
    EXPECT_EQ(dwqb_compact_table.cell_count, 99);
    EXPECT_EQ(ladder(100), DWQB_STATUS_TOO_COMPLEX);

    // a star of 51 plates from one node: the tree gives that node 51
    // children, one more than its table holds
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    for (int i = 0; i < 51; ++i) DWQB_Add_Node(100 + i, i - 25.0, 10);
    for (int i = 0; i < 51; ++i) DWQB_Add_Straight_Line(i + 1, 1, 100 + i, 1);
    EXPECT_EQ(DWQB_Compute_Section_Values(), DWQB_STATUS_TOO_COMPLEX);
}

TEST(DwqbPlain, PlateChains)
{
    // I section with flanges in halves: five chains; the flange halves are
    // outstands (one end supported), the web is internal (kind 3)
    Build_I(20, 30, 1.5, 1);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Calc_Plate_Chains(0, 0), 5);
    int kind;
    double c, t;
    ASSERT_EQ(
        DWQB_Get_Line_Chain_Data(5, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t), 1);
    EXPECT_EQ(kind, 3);
    EXPECT_NEAR(c, 30, 1e-12);
    EXPECT_NEAR(t, 1, 1e-12);
    ASSERT_EQ(
        DWQB_Get_Line_Chain_Data(1, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t), 1);
    EXPECT_EQ(kind, 2); // node a free (tip), node b supported
    EXPECT_NEAR(c, 10, 1e-12);
    // a flange in two collinear pieces with nothing else at the joint: one chain
    Build({{1, 0, 0}, {2, 4, 0}, {3, 10, 0}}, {{1, 1, 2, 1}, {2, 2, 3, 2}}, DWQB_OPT_EXACT_STRIP);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(DWQB_Calc_Plate_Chains(0, 0), 1);
    ASSERT_EQ(
        DWQB_Get_Line_Chain_Data(2, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t), 1);
    EXPECT_EQ(kind, 0); // negated on the second line: −0
    EXPECT_NEAR(c, 10, 1e-12);
    EXPECT_NEAR(t, (4 * 1 + 6 * 2) / 10.0, 1e-12);
    EXPECT_EQ(
        DWQB_Get_Line_Chain_Data(7, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &c, &t), 0);
}

} // namespace
