// Integration of solid sections against closed forms: a rectangle in uniform
// and linear strain (elastic and parabolic laws), a circle, a polygon with a
// hole, thin lines and bars; the tangent against differences; area values.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/solid/solidarea.h"
#include "quorextr/solid/solidgrp.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidprep.h"
#include "solid_fixture.h"

using namespace solid_test;

namespace {

const double E = 210000.0; // kN/m² per mm/m for the steel law of the fixture

Solid_Forces_Rec Forces(Solid_Section_Rec *s, Solid_Strain_Plane_Rec p)
{
    Solid_Forces_Rec f{};
    EXPECT_EQ(Solid_Integrate(s, &p, 1.0, &f), 1);
    return f;
}

TEST(SolidIntegration, ElasticRectangleInUniformAndLinearStrain)
{
    // b = 0.2 along y, h = 0.4 along z, elastic (|eps| < 1.119).
    const double b = 0.2, h = 0.4, A = b * h, Iy = b * h * h * h / 12, Iz = h * b * b * b / 12;
    Solid_Material_Rec *m = Steel();
    Solid_Section_Rec *s = Section_With(m);
    Add_Rectangle(s, m, b, h);
    Solid_Forces_Rec f = Forces(s, {0.0, 0.5, 0.0, 0.0}); // N = E eps A
    EXPECT_NEAR(f.N, E * 0.5 * A, 1e-9 * E * A);
    EXPECT_NEAR(f.My, 0.0, 1e-9);
    EXPECT_NEAR(f.Mz, 0.0, 1e-9);
    // eps = 0.1 + 2 y: N = E 0.1 A, Mz = -E 2 Iz, My = 0.
    f = Forces(s, {0.0, 0.1, 2.0, 0.0});
    EXPECT_NEAR(f.N, E * 0.1 * A, 1e-9 * E * A);
    EXPECT_NEAR(f.Mz, -E * 2.0 * Iz, 1e-9 * E * Iz);
    EXPECT_NEAR(f.My, 0.0, 1e-9 * E * Iz);
    // theta = pi/2: eps = 2 z: My = E 2 Iy.
    f = Forces(s, {M_PI / 2, 0.0, 2.0, 0.0});
    EXPECT_NEAR(f.My, E * 2.0 * Iy, 1e-9 * E * Iy);
    EXPECT_NEAR(f.Mz, 0.0, 1e-9 * E * Iy);
    EXPECT_NEAR(f.N, 0.0, 1e-9 * E * A);
    // The axes are back where they were.
    EXPECT_EQ(s->axes[2], 0.0);
    // Clockwise edges subtract.
    Solid_Section_Rec *c = Section_With(Steel());
    Add_Rectangle(c, Solid_Material_At(c, 0), b, h, 0, 0, true);
    f = Forces(c, {0.0, 0.5, 0.0, 0.0});
    EXPECT_NEAR(f.N, -E * 0.5 * A, 1e-9 * E * A);
    Solid_Free_Section(s);
    Solid_Free_Section(c);
}

TEST(SolidIntegration, ParabolicConcreteRectangleInLinearStrain)
{
    // B35, beta 23000: sigma = beta (eps + eps²/4) for -2 <= eps <= 0.
    // Rectangle b 0.3 (y) x h 0.5 (z), strain eps = e0 + k y over y in [-0.15, 0.15]:
    // N = h beta [eps²/2 + eps³/12] / k between the edges; M2 = -int sigma y dA.
    const double beta = 23000.0, b = 0.3, h = 0.5, e0 = -1.0, k = 5.0;
    Solid_Material_Rec *m = Predefined("B35");
    Solid_Section_Rec *s = Section_With(m);
    Add_Rectangle(s, m, b, h);
    auto prim_N = [&](double y) {
        const double e = e0 + k * y;
        return beta * (e * e / 2 + e * e * e / 12) / k;
    };
    // int sigma y dy with y = (eps - e0)/k: int beta (eps + eps²/4)(eps - e0)/k² d eps.
    auto prim_M = [&](double y) {
        const double e = e0 + k * y;
        return beta / (k * k) * (e * e * e / 3 + e * e * e * e / 16 - e0 * (e * e / 2 + e * e * e / 12));
    };
    const double N = h * (prim_N(b / 2) - prim_N(-b / 2));
    const double Mz = -h * (prim_M(b / 2) - prim_M(-b / 2));
    Solid_Forces_Rec f = Forces(s, {0.0, e0, k, 0.0});
    EXPECT_NEAR(f.N, N, 1e-9 * std::fabs(N));
    EXPECT_NEAR(f.Mz, Mz, 1e-9 * std::fabs(Mz));
    // Uniform -1: 0.75 beta A; beyond -2 the plateau; tension carries nothing.
    EXPECT_NEAR(Forces(s, {0.0, -1.0, 0.0, 0.0}).N, -0.75 * beta * b * h, 1e-6);
    EXPECT_NEAR(Forces(s, {0.0, -3.0, 0.0, 0.0}).N, -beta * b * h, 1e-6);
    EXPECT_NEAR(Forces(s, {0.0, 1.0, 0.0, 0.0}).N, 0.0, 1e-12);
    // Strains from -3 to +1 across y: plateau, parabola and an uncracked-free tension part.
    // Cut points: eps = -2 at y = -0.05, eps = 0 at y = 0.0833.
    const double k2 = 4.0 / b, e02 = -1.0;
    const double y2 = (-2.0 - e02) / k2, y0 = (0.0 - e02) / k2;
    auto pn = [&](double y) {
        const double e = e02 + k2 * y;
        return beta * (e * e / 2 + e * e * e / 12) / k2;
    };
    const double N2 = h * (-beta * (y2 + b / 2) + pn(y0) - pn(y2));
    EXPECT_NEAR(Forces(s, {0.0, e02, k2, 0.0}).N, N2, 1e-9 * std::fabs(N2));
    Solid_Free_Section(s);
}

TEST(SolidIntegration, CircleHoleLinesAndBars)
{
    Solid_Material_Rec *m = Steel();
    // Circle R 0.1 at (0.3, -0.2): N = E e0 pi R² + E k yc pi R²; My = zc N; Mz = -E k (pi R⁴/4 + yc² pi R²)
    // - E e0 yc pi R².
    {
        Solid_Section_Rec *s = Section_With(m);
        const double R = 0.1, yc = 0.3, zc = -0.2, e0 = 0.2, k = 1.5, A = M_PI * R * R;
        Solid_Node_Rec *n = Solid_New_Node(0, yc, zc);
        ASSERT_EQ(Solid_Add_Node(s, n), 1);
        ASSERT_EQ(Solid_Add_Group(s, Solid_New_Circle_Group(0, m, n, R)), 1);
        Solid_Forces_Rec f = Forces(s, {0.0, e0, k, 0.0});
        const double N = E * (e0 + k * yc) * A;
        EXPECT_NEAR(f.N, N, 1e-9 * N);
        EXPECT_NEAR(f.My, zc * N, 1e-9 * N);
        const double Mz = -E * (e0 * yc * A + k * (M_PI * R * R * R * R / 4 + yc * yc * A));
        EXPECT_NEAR(f.Mz, Mz, 1e-9 * std::fabs(Mz));
        // Fully plastic (kind 0 exactly): N = fy A; a negative radius subtracts the same.
        f = Forces(s, {0.0, 5.0, 0.0, 0.0});
        EXPECT_NEAR(f.N, 235000.0 * A, 1e-9 * 235000.0 * A);
        ASSERT_EQ(Solid_Set_Circle_Radius(Solid_Group_At(s, 0), -R), 1);
        EXPECT_NEAR(Forces(s, {0.0, 5.0, 0.0, 0.0}).N, -235000.0 * A, 1e-9 * 235000.0 * A);
        // Half plastic: strain from -5 to +5 over the diameter: N = 0 by symmetry, Mz = -fy 4 R³/3.
        ASSERT_EQ(Solid_Set_Circle_Radius(Solid_Group_At(s, 0), R), 1);
        Solid_Section_Rec *c = Section_With(Steel());
        Solid_Node_Rec *o = Solid_New_Node(0, 0, 0);
        ASSERT_EQ(Solid_Add_Node(c, o), 1);
        ASSERT_EQ(Solid_Add_Group(c, Solid_New_Circle_Group(0, Solid_Material_At(c, 0), o, R)), 1);
        f = Forces(c, {0.0, 0.0, 1e6, 0.0});
        EXPECT_NEAR(f.N, 0.0, 1e-6);
        EXPECT_NEAR(f.Mz, -235000.0 * 4 * R * R * R / 3, 1e-3 * 235000.0 * 4 * R * R * R / 3);
        Solid_Free_Section(c);
        Solid_Free_Section(s);
    }
    // Square 0.4 with a square hole 0.2 (clockwise) off centre at (0.05, 0): N = E e (A_o - A_i), Mz = -E k
    // I.
    {
        Solid_Section_Rec *s = Section_With(Steel());
        Solid_Material_Rec *st = Solid_Material_At(s, 0);
        Add_Rectangle(s, st, 0.4, 0.4);
        Add_Rectangle(s, st, 0.2, 0.2, 0.05, 0.0, true);
        const double A = 0.16 - 0.04;
        const double Iz = 0.4 * 0.4 * 0.4 * 0.4 / 12 - (0.2 * 0.2 * 0.2 * 0.2 / 12 + 0.04 * 0.05 * 0.05);
        Solid_Forces_Rec f = Forces(s, {0.0, 0.3, 0.0, 0.0});
        EXPECT_NEAR(f.N, E * 0.3 * A, 1e-9 * E * A);
        EXPECT_NEAR(f.Mz, E * 0.3 * 0.04 * 0.05, 1e-9 * E * A); // -E e (0 - A_i y_i)
        f = Forces(s, {0.0, 0.0, 2.0, 0.0});
        EXPECT_NEAR(f.Mz, -E * 2.0 * Iz, 1e-9 * E * Iz);
        Solid_Free_Section(s);
    }
    // Thin line from (0, -0.1) to (0.3, 0.2), t 0.01; bar of 0.002 at (0.1, 0.1).
    {
        Solid_Section_Rec *s = Section_With(Steel());
        Solid_Material_Rec *st = Solid_Material_At(s, 0);
        Solid_Node_Rec *a = Solid_New_Node(0, 0.0, -0.1), *b2 = Solid_New_Node(0, 0.3, 0.2);
        ASSERT_EQ(Solid_Add_Node(s, a), 1);
        ASSERT_EQ(Solid_Add_Node(s, b2), 1);
        Solid_Edge_Rec *e = Solid_New_Edge(0, b2, a, 0.0);
        ASSERT_EQ(Solid_Add_Edge(s, e), 1);
        Solid_Group_Rec *g = Solid_New_Line_Group(0, st);
        Solid_Group_Add_Line(g, e, 0.01);
        ASSERT_EQ(Solid_Add_Group(s, g), 1);
        // eps = 1 + 4 y: elastic up to y = 0.03, plastic beyond; N = t L/0.3 int sigma dy.
        const double L = std::hypot(0.3, 0.3), t = 0.01, ey = 235000.0 / E;
        const double y1 = (ey - 1.0) / 4.0;
        const double N = t * L / 0.3 * (E * (y1 + 2.0 * y1 * y1) + 235000.0 * (0.3 - y1));
        Solid_Forces_Rec f = Forces(s, {0.0, 1.0, 4.0, 0.0});
        EXPECT_NEAR(f.N, N, 1e-9 * N);
        Add_Bar(s, st, 0.1, 0.1, 0.002);
        Solid_Forces_Rec f2 = Forces(s, {0.0, 1.0, 4.0, 0.0});
        EXPECT_NEAR(f2.N - f.N, 235000.0 * 0.002, 1e-6); // strain 1.4 > eps_y
        EXPECT_NEAR(f2.My - f.My, 235000.0 * 0.002 * 0.1, 1e-6);
        Solid_Free_Section(s);
    }
}

TEST(SolidIntegration, TangentMatchesDifferencesOfTheForces)
{
    Solid_Material_Rec *m = Predefined("B35");
    Solid_Section_Rec *s = Section_With(m);
    Add_Rectangle(s, m, 0.3, 0.5, 0.05, 0.1);
    Solid_Material_Rec *st = Steel(500.0);
    ASSERT_EQ(Solid_Add_Material(s, st), 1);
    Add_Bar(s, st, -0.1, 0.3, 0.001);
    // A steel tube wall as a line and a round bar as a circle, both crossing the yield strain.
    Solid_Node_Rec *a = Solid_New_Node(0, -0.3, -0.2), *b = Solid_New_Node(0, 0.3, 0.4);
    ASSERT_EQ(Solid_Add_Node(s, a), 1);
    ASSERT_EQ(Solid_Add_Node(s, b), 1);
    Solid_Edge_Rec *e = Solid_New_Edge(0, a, b, 0.0);
    ASSERT_EQ(Solid_Add_Edge(s, e), 1);
    Solid_Group_Rec *lg = Solid_New_Line_Group(0, st);
    Solid_Group_Add_Line(lg, e, 0.01);
    ASSERT_EQ(Solid_Add_Group(s, lg), 1);
    Solid_Node_Rec *centre = Solid_New_Node(0, 0.2, -0.1);
    ASSERT_EQ(Solid_Add_Node(s, centre), 1);
    ASSERT_EQ(Solid_Add_Group(s, Solid_New_Circle_Group(0, st, centre, 0.05)), 1);
    const Solid_Strain_Plane_Rec p = {0.7, -0.8, 8.0, 0.0};
    Solid_Result_Rec K{};
    ASSERT_EQ(Solid_Integrate_Tangent(s, &p, 1.0, &K), 1);
    // Components x = (e0, ky, kz); plane back from components after a small step.
    Solid_Plane_Components_Rec c{};
    ASSERT_EQ(Solid_Plane_To_Components(&p, &c), 1);
    const double h = 1e-6;
    for (int j = 0; j < 3; ++j) {
        Solid_Plane_Components_Rec a = c, b = c;
        (&a.e0)[j] += h;
        (&b.e0)[j] -= h;
        Solid_Strain_Plane_Rec pa{}, pb{};
        ASSERT_EQ(Solid_Plane_From_Components(&a, &pa), 1);
        ASSERT_EQ(Solid_Plane_From_Components(&b, &pb), 1);
        const Solid_Forces_Rec fa = Forces(s, pa), fb = Forces(s, pb);
        const double d[3] = {(fa.N - fb.N) / (2 * h), (fa.My - fb.My) / (2 * h), (fa.Mz - fb.Mz) / (2 * h)};
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(Solid_K(K, j, i), d[i], 1e-4 * (1.0 + std::fabs(d[i]))) << j << i;
    }
    Solid_Free_Section(s);
}

TEST(SolidIntegration, GlobalFactorsAndWeights)
{
    Solid_Material_Rec *m = Steel();
    Solid_Section_Rec *s = Section_With(m);
    Add_Rectangle(s, m, 0.2, 0.4, 0.1, 0.0);
    const double f1101[4] = {1, 1, 0, 1};
    ASSERT_EQ(Solid_Set_Global_Factors(f1101), 1);
    Solid_Result_Rec K{};
    const Solid_Strain_Plane_Rec p = {0.3, 0.2, 1.0, 0.0};
    ASSERT_EQ(Solid_Integrate_Tangent(s, &p, 1.0, &K), 1);
    ASSERT_EQ(Solid_Set_Global_Factors(nullptr), 1);
    EXPECT_EQ(K.v[2], 0.0);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Solid_K(K, j, 2), j == 1 ? 1e-6 : 0.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Solid_K(K, 1, i), i == 2 ? 1e-6 : 0.0);
    // The factor scales only groups of type-2 lines with an option word.
    const Solid_Forces_Rec f1 = Forces(s, {0.0, 0.5, 0.0, 0.0});
    Solid_Forces_Rec f3{};
    ASSERT_EQ(Solid_Integrate(s, &p, 3.0, &f3), 1);
    Solid_Strain_Plane_Rec pu = {0.0, 0.5, 0.0, 0.0};
    ASSERT_EQ(Solid_Integrate(s, &pu, 3.0, &f3), 1);
    EXPECT_DOUBLE_EQ(f3.N, f1.N);
    Solid_Group_At(s, 0)->option = 1;
    ASSERT_EQ(Solid_Integrate(s, &pu, 3.0, &f3), 1);
    EXPECT_NEAR(f3.N, 3.0 * f1.N, 1e-9 * f1.N);
    Solid_Free_Section(s);
}

TEST(SolidIntegration, PreStrainInitialStrainAndSecondaryLine)
{
    const double b = 0.2, h = 0.4, A = b * h;
    // Pre-strain 0.3 of the line: eps = 0.2 + 0.3 everywhere, N = E 0.5 A.
    {
        Solid_Bilinear_Law_Rec p{};
        ASSERT_EQ(Solid_Bilinear_Law(210000.0, 235.0, 0.0, 0.0, &p), 1);
        p.epsV = 0.3;
        Solid_Material_Rec *m = Solid_New_Material(1, 2, nullptr, &p);
        Solid_Section_Rec *s = Section_With(m);
        Add_Rectangle(s, m, b, h, 0.1, 0.0);
        EXPECT_NEAR(Forces(s, {0.0, 0.2, 0.0, 0.0}).N, E * 0.5 * A, 1e-9 * E * A);
        // With a curvature too: eps = 0.2 + 0.3 + 2 y', the pre-strain plane adds to the plane.
        const Solid_Forces_Rec f = Forces(s, {0.4, 0.2, 2.0, 0.0});
        const double y0 = 0.1 * std::cos(0.4); // centroid's coordinate along the plane's direction
        EXPECT_NEAR(f.N, E * (0.5 + 2.0 * y0) * A, 1e-9 * E * A);
        Solid_Free_Section(s);
    }
    // Initial strain g = 0.4 + 1.5 z on the group, in force with option 0x2000 and global bit 0x10000:
    // eps = e0 - w g; N = E A (e0 - w 0.4) (centred), My = -E w 1.5 Iy, W = int sigma g = 0.4 N + 1.5 My.
    {
        Solid_Material_Rec *m = Steel();
        Solid_Section_Rec *s = Section_With(m);
        Solid_Group_Rec *g = Add_Rectangle(s, m, b, h);
        const int saved = Solid_Set_Global_Flags(0);
        Solid_Set_Global_Flags(0x10000);
        const Solid_Initial_Strain_Rec gi = {0.4, 0.0, 1.5, 0x10000, 0};
        ASSERT_EQ(Solid_Set_Group_Initial_Strain(g, &gi), 1);
        const Solid_Options_Rec opt = {0x2000, 0, 0.0};
        ASSERT_EQ(Solid_Set_Analysis_Option(s, &opt), 1);
        ASSERT_EQ(Solid_Prepare(s, 0), 1);
        EXPECT_EQ(Solid_Has_Initial_Strains(s), 1);
        const double Iy = b * h * h * h / 12, w = 0.5;
        const Solid_Forces_Rec f = Forces(s, {0.0, 0.3, 0.0, w});
        const double N = E * A * (0.3 - w * 0.4), My = -E * w * 1.5 * Iy;
        EXPECT_NEAR(f.N, N, 1e-9 * E * A);
        EXPECT_NEAR(f.My, My, 1e-9 * E * Iy);
        EXPECT_NEAR(f.W, 0.4 * N + 1.5 * My, 1e-9 * E * A);
        // Without the section option the plane's w changes nothing.
        const Solid_Options_Rec none = {0, 0, 0.0};
        ASSERT_EQ(Solid_Set_Analysis_Option(s, &none), 1);
        EXPECT_NEAR(Forces(s, {0.0, 0.3, 0.0, w}).N, E * A * 0.3, 1e-9 * E * A);
        Solid_Set_Global_Flags(saved);
        Solid_Free_Section(s);
    }
    // A secondary line of weight -1 subtracts its stresses over the same group.
    {
        Solid_Material_Rec *m = Steel(355.0);
        Solid_Material_Rec *sec = Steel(235.0);
        Solid_Section_Rec *s = Section_With(sec);
        ASSERT_EQ(Solid_Add_Material(s, m), 1);
        ASSERT_EQ(Solid_Set_Secondary_Material(m, sec, -1.0), 1);
        Add_Rectangle(s, m, b, h);
        EXPECT_NEAR(Forces(s, {0.0, 5.0, 0.0, 0.0}).N, (355000.0 - 235000.0) * A, 1e-6);
        Solid_Free_Section(s);
    }
}

TEST(SolidAreaValues, RectangleOffsetAndTurned)
{
    Solid_Material_Rec *m = Steel();
    Solid_Section_Rec *s = Section_With(m);
    const double b = 0.2, h = 0.6, yc = 0.5, zc = -0.3;
    Add_Rectangle(s, m, b, h, yc, zc);
    Solid_Area_Values_Rec a{};
    ASSERT_EQ(Solid_Area_Values(s, solid_sel_all, 0, &a), 1);
    EXPECT_NEAR(a.A, b * h, 1e-12);
    EXPECT_NEAR(a.uc, yc, 1e-12);
    EXPECT_NEAR(a.vc, zc, 1e-12);
    EXPECT_NEAR(a.Ivv, b * h * h * h / 12 + b * h * zc * zc, 1e-12);
    EXPECT_NEAR(a.Iuu, h * b * b * b / 12 + b * h * yc * yc, 1e-12);
    EXPECT_NEAR(a.Iuv, b * h * yc * zc, 1e-12);
    EXPECT_NEAR(a.I1, b * h * h * h / 12, 1e-12);
    EXPECT_NEAR(a.I2, h * b * b * b / 12, 1e-12);
    EXPECT_NEAR(a.angle, 0.0, 1e-12);
    Solid_Area_Values_Rec l1{};
    ASSERT_EQ(Solid_Area_Values(s, solid_sel_all, 1, &l1), 1);
    EXPECT_EQ(l1.Ivv, 0.0);
    EXPECT_EQ(l1.I1, 0.0);
    ASSERT_EQ(Solid_Area_Values(s, solid_sel_type1, 0, &l1), 1); // steel is type 2: nothing selected
    EXPECT_EQ(l1.A, 0.0);
    // Axes turned by 30 degrees: the principal moments stay, the angle is -30 degrees.
    ASSERT_EQ(Solid_Set_Axes(s, yc, zc, M_PI / 6, 0), 1);
    ASSERT_EQ(Solid_Area_Values(s, solid_sel_all, 0, &a), 1);
    EXPECT_NEAR(a.uc, 0.0, 1e-12);
    EXPECT_NEAR(a.I1, b * h * h * h / 12, 1e-12);
    EXPECT_NEAR(a.I2, h * b * b * b / 12, 1e-12);
    EXPECT_NEAR(std::fabs(a.angle), M_PI / 6, 1e-12);
    Solid_Free_Section(s);
}

} // namespace
