// Convex hull of the strain limits of a reinforced concrete rectangle and the
// limit-state planes read off it: uniform compression at the pivot strain,
// the diagonal through the crushing and the steel limit, uniform tension.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidhull.h"
#include "quorextr/solid/solidrc.h"
#include "solid_fixture.h"

namespace {

// A concrete rectangle of 0.30 x 0.50 m with two bars of 10 cm² at z = -0.2 m.
Solid_Section_Rec *Reinforced_Rectangle()
{
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[2] = {-0.1, 0.1}, bz[2] = {-0.2, -0.2}, ba[2] = {0.001, 0.001};
    return Solid_New_Reinforced_Section(1, 4, y, z, 2, by, bz, ba, Solid_Find_Predefined_Material("C30/37"),
                                        Solid_Find_Predefined_Material("BSt 500 S"));
}

TEST(SolidHull, LimitPlanesOfAReinforcedRectangle)
{
    Solid_Section_Rec *s = Reinforced_Rectangle();
    ASSERT_EQ(Solid_Set_Hull_Mode(s, 1), 0);
    // theta = -pi/2: u = -z, the top fibre (z = 0.25) at u = -0.25, the bars at u = 0.2.
    const double th = -M_PI / 2;
    Solid_Strain_Plane_Rec p{};
    const Solid_Strain_Domain_Rec d0 = {th, 0.0}, d16 = {th, 16.0}, d33 = {th, 33.0}, d8 = {th, 8.0};
    ASSERT_EQ(Solid_Limit_State_Plane(s, &d0, &p), 1);
    EXPECT_NEAR(p.strain, -2.0, 1e-12); // pivot: eps_c2 over the whole section
    EXPECT_EQ(p.curvature, 0.0);
    ASSERT_EQ(Solid_Limit_State_Plane(s, &d33, &p), 1);
    EXPECT_NEAR(p.strain, 5.0, 1e-12); // steel limit everywhere
    EXPECT_EQ(p.curvature, 0.0);
    // d = 16: -3.5 at u = -0.25 and +5 at u = 0.2: kappa = 8.5 / 0.45.
    ASSERT_EQ(Solid_Limit_State_Plane(s, &d16, &p), 1);
    const double k16 = 8.5 / 0.45;
    EXPECT_NEAR(p.curvature, k16, 1e-9);
    EXPECT_NEAR(p.strain - 0.25 * p.curvature, -3.5, 1e-9);
    // d = 8: half the curvature, still through the crushing strain at the top fibre.
    ASSERT_EQ(Solid_Limit_State_Plane(s, &d8, &p), 1);
    EXPECT_NEAR(p.curvature, k16 / 2, 1e-9);
    EXPECT_NEAR(p.strain - 0.25 * p.curvature, -3.5, 1e-9);
    EXPECT_EQ(s->axes[2], 0.0);
    // Circles only: empty point lists.
    Solid_Section_Rec *c = solid_test::Section_With(solid_test::Steel());
    Solid_Node_Rec *o = Solid_New_Node(0, 0, 0);
    ASSERT_EQ(Solid_Add_Node(c, o), 1);
    ASSERT_EQ(Solid_Add_Group(c, Solid_New_Circle_Group(0, Solid_Material_At(c, 0), o, 0.1)), 1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(Convex_Hull(c), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c->hull->n_lower, 0);
    EXPECT_EQ(c->hull->curvature[1], 0.0);
    Solid_Free_Section(c);
    Solid_Free_Section(s);
}

// The hull's size comes from the nodes' reference counts. A section whose
// counts are too low cannot take its points: the limit plane fails instead of
// answering the zero plane as found, and the axes are turned back all the same.
TEST(SolidHull, AHullThatCannotBeBuiltFailsTheLimitPlane)
{
    Solid_Section_Rec *s = Reinforced_Rectangle();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Solid_Set_Hull_Mode(s, 1), 0);
    for (int i = 0; i < Solid_Node_Count(s); ++i) Solid_Node_At(s, i)->header.ref_count = 0;
    const Solid_Strain_Domain_Rec d16 = {-M_PI / 2, 16.0};
    Solid_Strain_Plane_Rec p{};
    EXPECT_EQ(Solid_Limit_State_Plane(s, &d16, &p), 0);
    EXPECT_EQ(s->axes[2], 0.0);
    Solid_Free_Section(s);
}

} // namespace
