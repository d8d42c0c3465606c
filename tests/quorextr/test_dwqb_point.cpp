// Stress points of the thin-walled section: normal, shear, torsion and
// warping stress factors against the closed-form stresses of plates and an
// I section.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

using dwqb_fixture::Build;

// I section b = 20, h = 30 (flange centre distance), t_f = 1.5, t_w = 1:
// A = 90, I_y = 15750, I_z = 2000, I_w = 450000 (see the plain-way tests)
void Build_I()
{
    Build({{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
          {{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5}, {5, 5, 2, 1}});
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
}

// Vertical plate h = 20, t = 2 from (0, 0) to (0, 20): A = 40,
// I_y = t·h³/12 = 4000/3, I_T = h·t³/3 = 160/3.
void Build_Plate()
{
    Build({{1, 0, 0}, {2, 0, 20}}, {{1, 1, 2, 2}}, DWQB_OPT_EXACT_STRIP);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
}

TEST(DwqbPoint, NormalStressFactorsOfAnISection)
{
    Build_I();
    DWQB_Stress_Point_Rec p;
    // flange tip (10, 15): f_N = 1/A, f_M1 = z/I_y, f_M2 = −y/I_z
    ASSERT_EQ(DWQB_Init_Stress_Point(2, 10, 15, 0, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NEAR(p.f_N, 1.0 / 90, 1e-15);
    EXPECT_NEAR(p.f_M1, 15.0 / 15750, 1e-15);
    EXPECT_NEAR(p.f_M2, -10.0 / 2000, 1e-15);
    // warping: ω at the top right tip = −b·h/4 (pole in the shear centre),
    // σ per unit bimoment ω/I_w
    EXPECT_NEAR(p.f_B, -150.0 / 450000, 1e-12);
    // the centroid with reference system 1: only the normal force acts
    double f[3];
    ASSERT_EQ(DWQB_Normal_Stress_Factors(0, 0, 1, 0, 0, 0, 0, f), 1);
    EXPECT_NEAR(f[0], 1.0 / 90, 1e-15);
    EXPECT_EQ(f[1], 0);
    EXPECT_EQ(f[2], 0);
    // moment axes turned by 90°: M_1 acts about z
    ASSERT_EQ(DWQB_Normal_Stress_Factors(10, 15, 1, 0, 0, 0, M_PI / 2, f), 1);
    EXPECT_NEAR(f[1], -10.0 / 2000, 1e-12);
    EXPECT_NEAR(f[2], -15.0 / 15750, 1e-12);
}

TEST(DwqbPoint, NormalFactorExtremesOverTheOutline)
{
    // I section with sharp corners in the topology way: the outline reaches
    // z = ±15.75 and y = ±10, so f_M1 = ±15.75/I_y and f_M2 = ∓10/I_z
    Build({{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
          {{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5}, {5, 5, 2, 1}}, DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    double mn[3], mx[3];
    ASSERT_EQ(DWQB_Normal_Factor_Extremes(1, 0, 0, 0, 0, mn, mx), 1);
    EXPECT_NEAR(mx[1], 15.75 / dwqb_section_values.I_y, 1e-12);
    EXPECT_NEAR(mn[1], -15.75 / dwqb_section_values.I_y, 1e-12);
    EXPECT_NEAR(mx[2], 10 / dwqb_section_values.I_z, 1e-12);
    EXPECT_NEAR(mn[0], mx[0], 1e-15);
}

TEST(DwqbPoint, EccentricNormalForceActsAtTheReferencePoint)
{
    // N at R = (0, 5) relative to the centroid, no moments: at the top fibre
    // σ = N/A + N·e·z/I_y = 1/40 + 5·10/(4000/3); at the bottom 1/40 − 0.0375
    Build_Plate();
    double top[3], bottom[3];
    ASSERT_EQ(1, DWQB_Normal_Stress_Factors(0, 20, 1, 0, 5, 0, 0, top));
    ASSERT_EQ(1, DWQB_Normal_Stress_Factors(0, 0, 1, 0, 5, 0, 0, bottom));
    EXPECT_NEAR(top[0], 0.025 + 0.0375, 1e-12);
    EXPECT_NEAR(bottom[0], 0.025 - 0.0375, 1e-12);
    // the moment factors do not depend on where the moments are taken
    EXPECT_NEAR(top[1], 10 / (4000.0 / 3), 1e-12);
}

TEST(DwqbPoint, ShearAndTorsionStressesOfAPlate)
{
    Build_Plate();
    DWQB_Stress_Point_Rec p;
    // centre of the plate, V_z = 1 upwards: τ = 1.5·V/A, along the plate (a→b)
    ASSERT_EQ(DWQB_Init_Stress_Point(1, 0, 10, 0x4, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_NEAR(p.f_V2, 1.5 / 40, 1e-9);
    EXPECT_NEAR(p.x, 0, 1e-12);
    // torsion on the face: τ = T·t/I_T; a point 3 outside the right face
    // (+y, s = −1) is clamped to the face
    ASSERT_EQ(DWQB_Init_Stress_Point(1, 3, 10, 0x4, 1, 0, 0, 0, 0, 2, 0, 0, &p), 1);
    EXPECT_EQ(p.s, -1);
    EXPECT_NEAR(p.f_T, 2 / (160.0 / 3), 1e-12);
    const DWQB_Internal_Forces_Rec forces{0, 0, 0, 0, 1, 2, 0, 0};
    double st[3];
    ASSERT_EQ(DWQB_Stress_Point_Stresses(&p, &forces, st), 1);
    EXPECT_NEAR(st[1], 2 * 2 / (160.0 / 3) + 1.5 / 40, 1e-9);
    EXPECT_NEAR(st[2], std::sqrt(3.0) * std::fabs(st[1]), 1e-12);

    // normal factors only (flags 0x6): τ = 0 and σ_v = |σ|
    ASSERT_EQ(DWQB_Init_Stress_Point(99, 0, 20, 0x6, 1, 0, 0, 0, 0, 0, 0, 0, &p), 1);
    const DWQB_Internal_Forces_Rec n{-10, 0, 0, 5, 5, 5, 5, 5};
    ASSERT_EQ(DWQB_Stress_Point_Stresses(&p, &n, st), 1);
    EXPECT_NEAR(st[0], -10.0 / 40, 1e-12);
    EXPECT_EQ(st[1], 0);
    EXPECT_NEAR(st[2], 10.0 / 40, 1e-12);
    // a missing line fails where local coordinates are needed
    EXPECT_EQ(DWQB_Init_Stress_Point(99, 0, 20, 0, 1, 0, 0, 0, 0, 0, 0, 0, &p), 0);
    EXPECT_EQ(DWQB_Stress_Point_Stresses(nullptr, &n, st), 0);
    EXPECT_EQ(st[0], 0);
}

TEST(DwqbPoint, ReferenceSystemsAndExtremes)
{
    Build_I();
    double y, z, a;
    EXPECT_EQ(DWQB_To_Absolute_Point(2, 1, 2, &y, &z), 1);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(DWQB_To_Absolute_Point(3, 1, 2, &y, &z), 0);
    EXPECT_EQ(DWQB_To_Absolute_Angle(1, 0.5, &a), 1);
    EXPECT_EQ(a, 0.5); // α = 0
    EXPECT_EQ(DWQB_To_Absolute_Angle(2, 0.5, &a), 0);
    // largest unit shear stress for V_y: at the flange middle q/t_f with
    // q = t_f·(b/2)²/2/I_z = 75/2000
    double mn[5], mx[5];
    ASSERT_EQ(DWQB_Shear_Stress_Extremes(0, 0, 11, mn, mx), 1);
    EXPECT_NEAR(std::fmax(std::fabs(mn[0]), std::fabs(mx[0])), 75.0 / 2000 / 1.5, 1e-9);
    // warping ordinates at the flange tips ±b·h/4
    ASSERT_EQ(DWQB_Warping_Extremes(2, 0, 0, 11, mn, mx), 1);
    EXPECT_NEAR(mn[0], -150, 1e-9);
    EXPECT_NEAR(mx[0], 150, 1e-9);
}

} // namespace

namespace {

TEST(DwqbPoint, TrackersOverTheResultBufferGiveTheSectionExtremes)
{
    dwqb_fixture::Build(dwqb_fixture::Channel_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    double mn[5], mx[5], vmn[5], vmx[5];
    ASSERT_EQ(DWQB_Shear_Stress_Extremes(0, 0, 7, mn, mx), 1);
    DWQB_Extremes_Tracker_Rec t{0, 0, 7, 1, {0, 0}, vmn, vmx};
    DWQB_Result_Visitor_Rec v{};
    v.on_line = DWQB_Track_Shear_Extremes;
    v.user_line = &t;
    ASSERT_EQ(DWQB_Visit_Result_Buffer(&v), 1);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(vmn[k], mn[k]) << k;
        EXPECT_EQ(vmx[k], mx[k]) << k;
    }
    // warping with the pole at the model origin, which lies on the web: the
    // web's ordinates do not change along it
    const DWQB_Line_Rec *web = DWQB_Find_Line(2);
    EXPECT_NEAR(DWQB_Line_Warping_At(web, -1), DWQB_Line_Warping_At(web, 1), 1e-9);
    // scaling the torsion flow of every entry
    double factor = 0;
    DWQB_Result_Visitor_Rec scale{};
    scale.on_entry = DWQB_Scale_Torsion_Flow;
    scale.user_entry = &factor;
    ASSERT_EQ(DWQB_Visit_Result_Buffer(&scale), 1);
    EXPECT_EQ(web->q_T, 0);
}

} // namespace
