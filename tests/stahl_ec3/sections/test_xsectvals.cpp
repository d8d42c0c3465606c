// Section values through the thin-walled engine: closed forms, holes, plate
// blocks, stress points and the stiffeners of a plate.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/thinwalled/dwqb.h"
#include "stahl_ec3/sections/xsectstiff.h"
#include "stahl_ec3/sections/xsectvals.h"
#include "xsect_test_util.h"

using xsect_test::Param;

namespace {

Xsect_Rec welded_i() { return Param(XSECT_I, 200, 8, 100, 10, 100, 10, 0); }

Xsect_Hole_Block no_holes()
{
    Xsect_Hole_Block h;
    for (int i = 0; i < XSECT_HOLES; ++i) h.d[i] = h.pos[i] = 0.0;
    return h;
}

Xsect_Part_Block one_panel()
{
    Xsect_Part_Block b{};
    b.n_junctions = 0;
    Xsect_Init(&b.stiffener);
    b.side = -1;
    return b;
}

// Node coordinates of the model, mm.
bool node(int id, double *y, double *z)
{
    for (const DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next)
        if (n->id == id) {
            *y = n->y * 10, *z = n->z * 10;
            return true;
        }
    return false;
}

} // namespace

// Closed forms: flat bar 40 x 10 (ratio 4): A = 400, I_y = 10·40³/12 = 53 333.3 mm⁴,
// z_s = 20, y_s = -5; round bar d = 20: A = π·10² = 314.159 mm², I_T = π·10⁴/2 = 15 707.96 mm⁴.
TEST(XsectSectionValues, ClosedForms)
{
    Xsect_Rec flat = Param(XSECT_FLAT, 40, 10);
    EXPECT_EQ(0, Xsect_Calc_Section_Values(&flat, nullptr, nullptr, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(400.0, flat.A);
    EXPECT_NEAR(53333.33, flat.I_y, 0.01);
    EXPECT_DOUBLE_EQ(20.0, flat.z_s);
    EXPECT_DOUBLE_EQ(-5.0, flat.y_s);

    Xsect_Rec round = Param(XSECT_ROUND, 20, 0);
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&round, nullptr, nullptr, 0, 0, nullptr));
    EXPECT_NEAR(314.159, round.A, 0.001);
    EXPECT_NEAR(15707.96, round.I_T, 0.01);

    // A slender flat bar 100 x 10 takes the engine's values: A = 1000 mm²,
    // I_y = 10·100³/12 = 833 333 mm⁴, centroid at mid-height.
    Xsect_Rec slender = Param(XSECT_FLAT, 100, 10);
    EXPECT_EQ(0, Xsect_Calc_Section_Values(&slender, nullptr, nullptr, 0, 0, nullptr));
    EXPECT_NEAR(1000.0, slender.A, 0.01);
    EXPECT_NEAR(833333.3, slender.I_y, 1.0);
    EXPECT_NEAR(50.0, slender.z_s, 1e-6);
    EXPECT_NEAR(-5.0, slender.y_s, 1e-6);
    // Without the flag no plastic moduli are computed.
    EXPECT_EQ(0.0, slender.W_pl_y);
}

// Plastic moduli on request, from the engine's plastic values:
// flat bar 100 x 10: W_pl,y = t·h²/4 = 10·100²/4 = 25 000 mm³, W_pl,z = h·t²/4 = 2 500 mm³;
// welded I 200 x 8, flanges 100 x 10: W_pl,y = 2·b·t_f·(h − t_f)/2 + t_w·(h − 2t_f)²/4
//   = 2·100·10·95 + 8·180²/4 = 190 000 + 64 800 = 254 800 mm³,
//   W_pl,z = 2·t_f·b²/4 + (h − 2t_f)·t_w²/4 = 2·10·100²/4 + 180·8²/4 = 50 000 + 2 880 = 52 880 mm³.
TEST(XsectSectionValues, PlasticModuliOnRequest)
{
    struct Case {
        Xsect_Rec s;
        double W_pl_y, W_pl_z;
    } cases[] = {{Param(XSECT_FLAT, 100, 10), 25000.0, 2500.0}, {welded_i(), 254800.0, 52880.0}};
    Xsect_Set_Plastic_Moduli_Flag(1);
    for (Case &c : cases) {
        EXPECT_EQ(0, Xsect_Calc_Section_Values(&c.s, nullptr, nullptr, 0, 0, nullptr));
        EXPECT_NEAR(c.W_pl_y, c.s.W_pl_y, 0.005 * c.W_pl_y);
        EXPECT_NEAR(c.W_pl_z, c.s.W_pl_z, 0.005 * c.W_pl_z);
    }
    Xsect_Set_Plastic_Moduli_Flag(0);
}

// Welds of a welded section are not modelled; its engine values equal those
// of the same section with zero throats.
TEST(XsectSectionValues, WeldedSectionIgnoresItsWelds)
{
    Xsect_Rec a = welded_i(), b = welded_i();
    a.a_o = a.a_u = 5.0;
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&a, nullptr, nullptr, 0, 0, nullptr));
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&b, nullptr, nullptr, 0, 0, nullptr));
    EXPECT_DOUBLE_EQ(b.A, a.A);
    EXPECT_DOUBLE_EQ(b.I_y, a.I_y);
    EXPECT_DOUBLE_EQ(b.I_T, a.I_T);
    EXPECT_NEAR(-50.0, a.y_s, 1e-9); // on the web axis, half the width from the edge
}

// A hole of d = 22 in the top wall of a welded RHS 200 x 100 x 8 takes
// 22·8 = 176 mm² off the area; hollow sections use hole 0 only, and a block
// with n_junctions -1 keeps the hole out. (A hole that cuts an outstanding
// flange leaves a part that the engine does not accept as connected.)
TEST(XsectSectionValues, HolesInTheTopWall)
{
    const Xsect_Rec rhs = Param(XSECT_RHS, 200, 8, 100, 8, 100, 8, 0);
    Xsect_Rec plain = rhs;
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&plain, nullptr, nullptr, 0, 0, nullptr));
    Xsect_Hole_Block holes[3] = {no_holes(), no_holes(), no_holes()};
    holes[1].d[0] = 22, holes[1].pos[0] = 50;
    holes[1].d[1] = 10, holes[1].pos[1] = 20;
    Xsect_Rec one = rhs;
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&one, nullptr, holes, 0, 0, nullptr));
    EXPECT_NEAR(plain.A - 176.0, one.A, 0.01);

    Xsect_Part_Block blocks[3] = {one_panel(), one_panel(), one_panel()};
    blocks[1].n_junctions = -1;
    Xsect_Rec none = rhs;
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&none, blocks, holes, 0, 0, nullptr));
    EXPECT_NEAR(plain.A, none.A, 0.01);
}

// A junction without a stiffener only splits the plate; a block with more
// junctions than its panel table holds is refused.
TEST(XsectSectionValues, JunctionsOfAPlateBlock)
{
    Xsect_Rec plain = welded_i();
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&plain, nullptr, nullptr, 0, 0, nullptr));
    Xsect_Part_Block blocks[3] = {one_panel(), one_panel(), one_panel()};
    blocks[1].n_junctions = 1;
    blocks[1].panel_len[0] = 35;
    Xsect_Rec two = welded_i();
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&two, blocks, nullptr, 0, 0, nullptr));
    EXPECT_NEAR(plain.A, two.A, 0.01);
    EXPECT_NEAR(plain.I_y, two.I_y, 0.5);

    blocks[1].n_junctions = XSECT_PANELS + 1; // beyond the panel table
    EXPECT_EQ(1, Xsect_Calc_Section_Values(&two, blocks, nullptr, 0, 0, nullptr));
}

// Stress points go to the line that holds them; a point on no line, or any
// point on a box, fails the computation.
TEST(XsectSectionValues, StressPoints)
{
    Xsect_Stress_Point p[2] = {};
    p[0].number = 0, p[0].plate = XSECT_PLATE_WEB, p[0].y = 0, p[0].z = 100;
    p[1].number = 1, p[1].plate = XSECT_PLATE_TOP, p[1].y = 30, p[1].z = 5;
    Xsect_Rec i = welded_i();
    EXPECT_EQ(0, Xsect_Calc_Section_Values(&i, nullptr, nullptr, 0, 2, p));
    EXPECT_GT(p[0].line, 0);
    EXPECT_GT(p[1].line, 0);
    EXPECT_NE(p[0].line, p[1].line);

    p[1].y = 80; // beyond the flange's edge at 50
    EXPECT_EQ(1, Xsect_Calc_Section_Values(&i, nullptr, nullptr, 0, 2, p));

    Xsect_Rec box = Param(XSECT_BOX, 300, 10, 200, 12, 200, 12);
    EXPECT_EQ(1, Xsect_Calc_Section_Values(&box, nullptr, nullptr, 0, 1, p));
}

// A mirrored angle keeps its y_s; I_yz and alpha change sign.
TEST(XsectSectionValues, MirroredAngle)
{
    Xsect_Rec a = Param(XSECT_ANGLE, 150, 10, 100, 10), b = a;
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&a, nullptr, nullptr, 0, 0, nullptr));
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&b, nullptr, nullptr, 1, 0, nullptr));
    EXPECT_NEAR(a.y_s, b.y_s, 1e-9);
    EXPECT_NEAR(-a.I_yz, b.I_yz, 1e-6);
    EXPECT_NEAR(-a.alpha, b.alpha, 1e-9);
    EXPECT_NE(0.0, a.I_yz);
}

// A flat-bar stiffener 60 x 8 on a 10 mm top flange (d = +1, horizontal
// base) at (50, 5) ends at (50, 5 + 10/2 + 60) = (50, 70). A C of height 100
// and flange thickness 10 stands on feet 2·(100 - 10)/2 = 90 mm apart.
TEST(XsectStiffener, GeometryAndModel)
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 5.0, 0.5);
    int nodes = 2, lines = 1;
    double buf[9] = {};
    Xsect_Rec flat = Param(XSECT_FLAT, 60, 8);
    Xsect_Model_Add_Stiffener(buf, &flat, &nodes, 10.0, &lines, 1, 50, 5, 1, XSECT_BASE_HORIZONTAL);
    EXPECT_EQ(3, nodes);
    EXPECT_EQ(2, lines);
    double y, z;
    ASSERT_TRUE(node(2, &y, &z));
    EXPECT_NEAR(50.0, y, 1e-9);
    EXPECT_NEAR(70.0, z, 1e-9);

    Xsect_Rec none;
    Xsect_Init(&none);
    Xsect_Model_Add_Stiffener(buf, &none, &nodes, 10.0, &lines, 1, 50, 5, 1, XSECT_BASE_HORIZONTAL);
    Xsect_Model_Add_Stiffener(buf, &flat, &nodes, 10.0, &lines, -1, 50, 5, 1, XSECT_BASE_HORIZONTAL);
    EXPECT_EQ(3, nodes);
    EXPECT_EQ(2, lines);

    Xsect_Rec c = Param(XSECT_C, 100, 6, 50, 10);
    double w = 0;
    Xsect_Get_Stiffener_Geometry(&c, 10, nullptr, nullptr, nullptr, &w);
    EXPECT_DOUBLE_EQ(90.0, 2 * w);
    EXPECT_EQ(1, Xsect_Is_Two_Foot_Type(&c));
    EXPECT_EQ(0, Xsect_Is_Two_Foot_Type(&flat));
}

// A flat-bar stiffener on a flat bar adds its area: 100 x 10 with one
// junction at 50 and a stiffener 40 x 6 gives A = 1000 + 40·6 = 1240 mm².
TEST(XsectStiffener, StiffenerAddsItsArea)
{
    Xsect_Part_Block blocks[3] = {one_panel(), one_panel(), one_panel()};
    blocks[0].n_junctions = 1;
    blocks[0].panel_len[0] = 50;
    blocks[0].stiffener = Param(XSECT_FLAT, 40, 6);
    Xsect_Rec s = Param(XSECT_FLAT, 100, 10);
    ASSERT_EQ(0, Xsect_Calc_Section_Values(&s, blocks, nullptr, 0, 0, nullptr));
    EXPECT_NEAR(1240.0, s.A, 0.01);
}
