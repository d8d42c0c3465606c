// Strain extremes, utilisation, the limit-state planes of the strain domains
// and the neutral axis, on a reinforced concrete rectangle.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidrc.h"

namespace {

// C30/37 rectangle 0.3 x 0.5 with two BSt 500 S bars at z = -0.2: eps_cu -3.5, eps_c2 -2, eps_su 5.
Solid_Section_Rec *Rectangle()
{
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double by[2] = {-0.1, 0.1}, bz[2] = {-0.2, -0.2}, ba[2] = {0.001, 0.001};
    return Solid_New_Reinforced_Section(1, 4, y, z, 2, by, bz, ba, Solid_Find_Predefined_Material("C30/37"),
                                        Solid_Find_Predefined_Material("BSt 500 S"));
}

TEST(SolidExtremes, UtilisationOfTheStrainLimits)
{
    Solid_Section_Rec *s = Rectangle();
    struct Case {
        const char *what;
        Solid_Strain_Plane_Rec p;
        double expected;
    } cases[] = {
        // Uniform -2 = eps_c2: exactly 1 by the fully compressed rule.
        {"uniform eps_c2", {0.0, -2.0, 0.0, 0.0}, 1.0},
        // On the limit line of the fully compressed domain (from uniform -2 to -3.5 with 0 at the
        // bottom): -2.75 at the top, -1 at the bottom gives 1.
        {"fully compressed limit", {-M_PI / 2, -1.875, 3.5, 0.0}, 1.0},
        // -3.5 at the top, bars at +2.5: concrete 1.0, steel 0.5.
        {"crushing", {-M_PI / 2, -3.5 + 0.25 * 6.0 / 0.45, 6.0 / 0.45, 0.0}, 1.0},
        // Bars at +5 with the top at -1: steel 1.0.
        {"steel limit", {-M_PI / 2, -1.0 + 0.25 * 6.0 / 0.45, 6.0 / 0.45, 0.0}, 1.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Solid_Utilisation_Rec u{};
        ASSERT_EQ(Solid_Strain_Utilisation(s, &c.p, &u), 1);
        EXPECT_NEAR(u.highest_positive, c.expected, 1e-12);
    }
    // Inside the fully compressed domain the utilisation stays below 1.
    Solid_Utilisation_Rec u{};
    const Solid_Strain_Plane_Rec inside = {0.0, -1.0, 0.0, 0.0};
    ASSERT_EQ(Solid_Strain_Utilisation(s, &inside, &u), 1);
    EXPECT_GT(u.highest_positive, 0.0);
    EXPECT_LT(u.highest_positive, 1.0);
    Solid_Strain_Extremes_Rec x{};
    const Solid_Strain_Plane_Rec p = {-M_PI / 2, 0.0, 10.0, 0.0}; // eps = -10 z
    ASSERT_EQ(Solid_Strain_Extremes(s, &p, &x), 1);
    EXPECT_NEAR(x.lo1, -2.5, 1e-12);
    EXPECT_NEAR(x.hi1, 2.5, 1e-12);
    EXPECT_NEAR(x.lo2, 2.0, 1e-12);
    EXPECT_NEAR(x.hi2, 2.0, 1e-12);
    EXPECT_NEAR(x.u_lo1, -0.25, 1e-12);
    Solid_Free_Section(s);
}

TEST(SolidExtremes, LimitStatePlanesOfTheStrainDomains)
{
    Solid_Section_Rec *s = Rectangle();
    const double th = -M_PI / 2; // u = -z: u1 = -0.25 (top), u2 = 0.25 (bottom), u3 = 0.2 (bars)
    struct Case {
        double d;
        double u_a, e_a, u_b, e_b; // two fibres and their strains
    } cases[] = {
        {0.0, -0.25, -2.0, 0.25, -2.0}, // uniform eps_c2
        {5.0, -0.25, -3.5, 0.25, 0.0},  // crushing, zero at the bottom
        {5.5, -0.25, -3.5, 0.225, 0.0}, // zero halfway between bottom and bars
        {11.0, -0.25, -3.5, 0.2, 2.5},  // (11 - 6) 0.1 eps_su at the bars
        {16.0, -0.25, -3.5, 0.2, 5.0},  // both limits
        {33.0, -0.25, 5.0, 0.2, 5.0},   // uniform eps_su
        {40.0, -0.25, 5.0, 0.2, 5.0},   // clamped to 33
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.d);
        Solid_Strain_Plane_Rec p{};
        const Solid_Strain_Domain_Rec dom = {th, c.d};
        ASSERT_EQ(Solid_Limit_State_Plane(s, &dom, &p), 1);
        EXPECT_NEAR(p.strain + p.curvature * c.u_a, c.e_a, 1e-12);
        EXPECT_NEAR(p.strain + p.curvature * c.u_b, c.e_b, 1e-12);
    }
    Solid_Free_Section(s);
}

TEST(SolidExtremes, NeutralAxis)
{
    double na[3];
    Solid_Section_Rec *s = Solid_New_Section(1, 0); // only tested for null
    const Solid_Strain_Plane_Rec p = {0.0, -1.0, 2.0, 0.0};
    ASSERT_EQ(Solid_Strain_Plane_Neutral_Axis(s, &p, na), 1);
    EXPECT_NEAR(na[0], M_PI / 2, 1e-15);
    EXPECT_NEAR(na[1], 0.5, 1e-15);
    const Solid_Strain_Plane_Rec flat = {0.0, 1.0, 0.0, 0.0};
    ASSERT_EQ(Solid_Strain_Plane_Neutral_Axis(s, &flat, na), 1);
    EXPECT_EQ(na[1], 1e10);
    const Solid_Strain_Plane_Rec steep = {0.0, 1e12, 1.0, 0.0};
    ASSERT_EQ(Solid_Strain_Plane_Neutral_Axis(s, &steep, na), 1);
    EXPECT_EQ(na[1], -1e10);
    EXPECT_EQ(Solid_Strain_Plane_Neutral_Axis(nullptr, &p, na), 0);
    Solid_Free_Section(s);
}

} // namespace
