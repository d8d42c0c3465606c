// Plastic interaction of the basic shapes against the closed forms.
#include <gtest/gtest.h>

#include <cmath>

#include "quorextr/checkmodel/tsvshape.h"

namespace {

struct Out {
    int rc;
    double M_gr, U, err[2];
    int exceeded;
};

Out Interact(int kind, const double (&v)[6], double N, double M, double V)
{
    Out o{};
    o.M_gr = o.U = o.err[0] = o.err[1] = -77;
    o.exceeded = -7;
    o.rc = TSV_Shape_Plastic_Interaction(nullptr, N, M, V, v, kind, &o.M_gr, &o.exceeded, &o.U, o.err, 0);
    return o;
}

TEST(Tsv_Shape, ClosedFormsOfTheKinds)
{
    const double f = 23.5, s3 = std::sqrt(3.0);
    // Kind 1, A = 50, h_S = 30, s = 0.7, W_pl = 600: n = 10/(23.5·50) <= 0.1,
    // q = 50/(23.5/√3·30·0.7) = 0.1755 <= 0.33 → M_gr = M_pl = 23.5·600.
    const double k1[6] = {50, 30, 0.7, 600, f, 0};
    Out o = Interact(1, k1, 10, 5000, 50);
    EXPECT_EQ(o.rc, 0);
    EXPECT_DOUBLE_EQ(o.M_gr, 14100);
    EXPECT_NEAR(o.U, 5000.0 / 14100, 1e-12);
    EXPECT_EQ(o.exceeded, 0);
    // n = 500/1175 > 0.1 and q = 150/284.9 > 0.33: M_gr = 1.25·(1 − 0.33q − 0.89n)·M_pl.
    {
        const double q = 150 / (f / s3 * 21), n = 500 / 1175.0;
        o = Interact(1, k1, -500, 1000, 150);
        EXPECT_EQ(o.rc, 0);
        EXPECT_NEAR(o.M_gr, 1.25 * (1 - 0.33 * q - 0.89 * n) * 14100, 1e-9);
    }
    // V/V_pl = 0.95: error 2 with (0.95, 0.9), M_gr stays M.
    o = Interact(1, k1, 10, 5000, 0.95 * f / s3 * 21);
    EXPECT_EQ(o.rc, 2);
    EXPECT_NEAR(o.err[0], 0.95, 1e-12);
    EXPECT_EQ(o.err[1], 0.9);
    EXPECT_NEAR(o.U, 0.95 / 0.9, 1e-12);
    EXPECT_EQ(o.M_gr, 5000);
    EXPECT_EQ(o.exceeded, 0);

    // Kind 3, A = 50, A_S = 10, h_S = 30: N_pl = 1175, s = 0.2.
    const double k3[6] = {50, 10, 30, 0, f, 0};
    o = Interact(3, k3, 0, -10000, 0); // m = 1: M_gr = 7.5·1.8·1175, sign of M
    EXPECT_EQ(o.rc, 0);
    EXPECT_DOUBLE_EQ(o.M_gr, -15862.5);
    EXPECT_NEAR(o.U, 10000 / 15862.5, 1e-12);
    o = Interact(3, k3, -600, 10000, 0); // n = 0.5106 > s: m = (1 − n)/0.9
    EXPECT_NEAR(o.M_gr, (1 - 600 / 1175.0) / 0.9 * 15862.5, 1e-9);
    EXPECT_NEAR(o.M_gr, 8625, 1e-9);
    EXPECT_EQ(o.exceeded, 1);
    EXPECT_NEAR(o.U, 10000 / 8625.0, 1e-12);
    o = Interact(3, k3, 100, 1000, 0); // n = 0.0851 <= s: m = 1 + n²/((1 − s)² − 1)
    {
        const double n = 100 / 1175.0;
        EXPECT_NEAR(o.M_gr, (1 + n * n / (0.64 - 1)) * 15862.5, 1e-9);
    }

    // Kind 2, A_1 = 20, A_2 = 10, A_3 = 10, h_S = 30, N = 0: nu = 0,
    // alpha_a = 0.5, alpha_b = 0.25, w = 0.125, c = 0.5, M_0 = 940·30;
    // 2·alpha_a − 1 = 0 >= nu → M_gr = (1 + 0)·(0.25 + 0.125)·M_0 = 10575.
    const double k2[6] = {20, 10, 10, 30, f, 0};
    o = Interact(2, k2, 0, 5000, 0);
    EXPECT_EQ(o.rc, 0);
    EXPECT_NEAR(o.M_gr, 0.375 * 940 * 30, 1e-9);
    o = Interact(2, k2, 2000, 5000, 0); // tension beyond N_pl: error 3, value with its sign
    EXPECT_EQ(o.rc, 3);
    EXPECT_NEAR(o.err[0], -2000 / 940.0, 1e-12);

    // Kind 4, A_G = 15, A_S = 10, b = 15, W_lim large: N_pl = 23.5·40,
    // s = 0.25, M_gr = 0.75·940·15/4; n = 0.5 > s: t = 1/3, × (1 − 1/9).
    const double k4[6] = {15, 10, 15, 0, f, 1e12};
    o = Interact(4, k4, 470, 1000, 0);
    EXPECT_EQ(o.rc, 0);
    EXPECT_NEAR(o.M_gr, 0.75 * 940 * 15 / 4 * (8.0 / 9), 1e-9);
    o = Interact(4, k4, 0.9995 * 940, 1000, 0);
    EXPECT_EQ(o.rc, 1);
    EXPECT_EQ(o.err[1], 1.0);

    // Kind 5, d_M = 20, t = 1: A_0 = 20, N_pl = π·23.5·20, M_pl = 20·N_pl/π = 9400;
    // n = 0.5: M_gr = cos(π/4)·9400.
    const double k5[6] = {20, 1, 0, 0, f, 1e12};
    o = Interact(5, k5, 0.5 * M_PI * 470, 1000, 0);
    EXPECT_EQ(o.rc, 0);
    EXPECT_NEAR(o.M_gr, std::cos(M_PI / 4) * 9400, 1e-9);
    o = Interact(5, k5, 0, 9500, 0);
    EXPECT_EQ(o.rc, 4);

    // An unknown kind: −1, U = 0, nothing else written.
    o = Interact(6, k3, 0, 1, 0);
    EXPECT_EQ(o.rc, -1);
    EXPECT_EQ(o.U, 0);
    EXPECT_EQ(o.M_gr, -77);
    EXPECT_EQ(o.exceeded, -7);
}

// A capacity of zero never passes: zero strength, zero area, no moment left
// (n = 1 in kind 3) with M = 0, and NaN forces.
TEST(Tsv_Shape, NoCapacityIsExceeded)
{
    const double zero_f[6] = {50, 10, 30, 0, 0, 0};
    Out o = Interact(3, zero_f, 0, 0, 0);
    EXPECT_NE(o.rc, 0);
    EXPECT_FALSE(o.U < 1);
    const double zero_area[6] = {0, 0, 30, 600, 23.5, 0};
    o = Interact(1, zero_area, 0, 0, 0);
    EXPECT_NE(o.rc, 0);
    EXPECT_FALSE(o.U < 1);
    const double k3[6] = {50, 10, 30, 0, 23.5, 0};
    o = Interact(3, k3, 1175, 0, 0); // n = 1: M_gr = 0
    EXPECT_EQ(o.rc, 0);
    EXPECT_EQ(o.exceeded, 1);
    EXPECT_FALSE(o.U < 1);
    o = Interact(3, k3, 0, NAN, 0);
    EXPECT_EQ(o.exceeded, 1);
    EXPECT_FALSE(o.U < 1);
    o = Interact(1, zero_area, 0, 0, NAN);
    EXPECT_NE(o.rc, 0);
}

TEST(Tsv_Shape, CopySignAndHook)
{
    EXPECT_EQ(Shape_Copy_Sign(-3, 0), 3);
    EXPECT_EQ(Shape_Copy_Sign(3, -1), -3);
    EXPECT_EQ(TSV_Call_Output_Hook(1, nullptr, nullptr, nullptr), 0);
    tsv_output_hook = [](int key, Sclass_Section_Rec *, Sclass_Check_Work_Rec *, char *) { return key + 1; };
    EXPECT_EQ(TSV_Call_Output_Hook(4, nullptr, nullptr, nullptr), 5);
    TSV_Reset_Output_Hooks();
    EXPECT_EQ(TSV_Call_Output_Hook(4, nullptr, nullptr, nullptr), 0);
}

} // namespace

namespace {

// Solid rectangle 10 × 20 (h/t = 2): I_T = β·h·t³ with β = 0.2287 and
// W_T = α·h·t² with α = 0.246 (Saint-Venant's table), series values
// I_T = 4573.646, W_T = 491.758.
TEST(Tsv_Shape, RectangleTorsionSeries)
{
    double I_T = -1;
    EXPECT_NEAR(Shape_Rect_Torsion_Values(&I_T, 10, 20), 491.758, 5e-4);
    EXPECT_NEAR(I_T, 4573.646, 5e-4);
    EXPECT_NEAR(I_T, 0.2287 * 20 * 1000, 0.001 * I_T);
    EXPECT_EQ(Shape_Rect_Torsion_Values(&I_T, 0, 20), 0);
    EXPECT_EQ(I_T, 0);
}

// Standard section values against the hand formulas of the section shapes
// (cm, cm², cm⁴).
TEST(Tsv_Shape, StandardSectionValuesByHand)
{
    Standard_Section_Values_Rec r{};

    // I 30 × 15, s 0.71, t 1.07: flanges 15 × 1.07 at ±14.465, web 0.71 × 27.86
    {
        const float d[4] = {30, 15, 0.71f, 1.07f};
        ASSERT_EQ(Solid_Standard_Section_Values(1, d, 6, &r), 1);
        const double s = d[2], t = d[3], h_w = 30 - 2 * t;
        const double I_y = 2 * (15 * t * t * t / 12 + 15 * t * 14.465 * 14.465) + s * h_w * h_w * h_w / 12;
        const double I_z = 2 * t * 15 * 15 * 15 / 12 + h_w * s * s * s / 12;
        const double D = (s * s / 4 + t * t) / t;
        const double I_T =
            2 * 0.145 * s / t * D * D * D * D + (2 * (15 - 0.63 * t) * t * t * t + h_w * s * s * s) / 3;
        EXPECT_EQ(r.flags, 6);
        EXPECT_NEAR(r.A, 2 * 15 * t + s * h_w, 1e-5);
        EXPECT_NEAR(r.I_y, I_y, 1e-3);
        EXPECT_NEAR(r.I_z, I_z, 1e-4);
        EXPECT_NEAR(r.W_y_pos, I_y / 15, 1e-4);
        EXPECT_NEAR(r.W_y_neg, -I_y / 15, 1e-4);
        EXPECT_NEAR(r.W_z_pos, I_z / 7.5, 1e-4);
        EXPECT_NEAR(r.I_T, I_T, 1e-5);
        EXPECT_NEAR(r.I_T, 15.407, 1e-3);
        EXPECT_EQ(r.alpha, 0);
        EXPECT_EQ(r.b, 15);
        EXPECT_EQ(r.h, 30);
    }
    // L 10 × 6 × 1: legs 1 × 10 at (2.5, 0) and 5 × 1 at (−0.5, 4.5), A = 15,
    // centroid (1.5, 1.5); about it I_y = 83.333 + 22.5 + 0.4167 + 45 = 151.25,
    // I_z = 0.8333 + 10 + 10.4167 + 20 = 41.25, I_yz = 10·1·(−1.5) + 5·(−2)·3 = −45;
    // principal: 96.25 ± √(55² + 45²), alpha = ½·atan2(90, 110).
    // I_T = 0.076·D⁴ + ((10 − 1 − 0.315) + (6 − 0.315))/3, D = 2·(2 − √2).
    {
        const float d[4] = {10, 6, 1, 1};
        ASSERT_EQ(Solid_Standard_Section_Values(5, d, 6, &r), 1);
        EXPECT_NEAR(r.y_c, 1.5, 1e-12);
        EXPECT_NEAR(r.z_c, 1.5, 1e-12);
        EXPECT_NEAR(r.I_y, 96.25 + std::sqrt(5050.0), 1e-9);
        EXPECT_NEAR(r.I_z, 96.25 - std::sqrt(5050.0), 1e-9);
        EXPECT_NEAR(r.alpha, 0.5 * std::atan2(90.0, 110.0), 1e-12);
        const double D = 2 * (2 - std::sqrt(2.0));
        EXPECT_NEAR(r.I_T, 0.076 * D * D * D * D + (8.685 + 5.685) / 3, 1e-9);
        // the moduli of the corners farthest from the principal axes
        EXPECT_NEAR(r.W_y_pos, 34.791, 1e-3);
        EXPECT_NEAR(r.W_y_neg, -25.251, 1e-3);
        EXPECT_NEAR(r.W_z_pos, 9.727, 1e-3);
        EXPECT_NEAR(r.W_z_neg, -7.413, 1e-3);
    }
    // Box 20 × 10, webs 1, flanges 2: A = 200 − 16·8 = 72, I_y = (20³·10 − 16³·8)/12,
    // I_z = (10³·20 − 8³·16)/12; Bredt: I_T = 4·A_m²/∮ds/t with A_m = 18·9,
    // ∮ds/t = 2·18/1 + 2·9/2 = 45.
    {
        const float d[4] = {20, 10, 1, 2};
        ASSERT_EQ(Solid_Standard_Section_Values(4, d, 6, &r), 1);
        EXPECT_NEAR(r.A, 72, 1e-12);
        EXPECT_NEAR(r.I_y, 3936, 1e-9);
        EXPECT_NEAR(r.I_z, 984, 1e-9);
        EXPECT_NEAR(r.W_y_pos, 3936 / 10.0, 1e-9);
        EXPECT_NEAR(r.W_z_neg, -984 / 5.0, 1e-9);
        EXPECT_NEAR(r.I_T, 4 * 162.0 * 162 / 45, 1e-9);
    }
    // Tube D 10, t 1: A = π(25 − 16), I = π/4·(5⁴ − 4⁴), I_T = 2I
    {
        const float d[3] = {10, 0, 1};
        ASSERT_EQ(Solid_Standard_Section_Values(7, d, 6, &r), 1);
        const double pi = 3.14159265358979323846, I = pi / 4 * (625 - 256);
        EXPECT_NEAR(r.A, 9 * pi, 1e-12);
        EXPECT_NEAR(r.I_y, I, 1e-9);
        EXPECT_NEAR(r.I_T, 2 * I, 1e-9);
        EXPECT_NEAR(r.W_z_pos, I / 5, 1e-9);
    }
    // Singly symmetric I h 30, flanges 10 × 1 (top) and 20 × 2 (bottom), web
    // 1 × 27: areas 10, 27, 40 at z = −14.5, −0.5, 14; A = 77,
    // z_c = (−145 − 13.5 + 560)/77; I_y by the parallel axes.
    {
        const float d[6] = {30, 1, 2, 1, 10, 20};
        ASSERT_EQ(Solid_Standard_Section_Values(13, d, 2, &r), 1);
        const double z_c = 401.5 / 77;
        const double I_y = 10 * (1.0 / 12 + (14.5 + z_c) * (14.5 + z_c)) +
                           27 * (27.0 * 27 / 12 + (0.5 + z_c) * (0.5 + z_c)) +
                           40 * (4.0 / 12 + (14 - z_c) * (14 - z_c));
        EXPECT_EQ(r.flags, 2);
        EXPECT_NEAR(r.A, 77, 1e-12);
        EXPECT_NEAR(r.z_c, z_c, 1e-12);
        EXPECT_NEAR(r.I_y, I_y, 1e-9);
        EXPECT_NEAR(r.W_y_pos, I_y / (15 - z_c), 1e-9);
        EXPECT_NEAR(r.W_y_neg, I_y / (-15 - z_c), 1e-9);
        EXPECT_EQ(r.I_T, 0); // not asked for
    }
}

TEST(Tsv_Shape, StandardSectionValuesOfOtherTypes)
{
    const float d[8] = {30, 15, 0.71f, 1.07f, 1, 1, 1, 1};
    Standard_Section_Values_Rec r{};
    for (int type : {0, 8, 9, 10, 11, 12, 14, -1}) {
        r.A = 5;
        EXPECT_EQ(Solid_Standard_Section_Values(type, d, 6, &r), 0) << type;
        EXPECT_EQ(r.A, 0);
    }
    EXPECT_EQ(Solid_Standard_Section_Values(1, nullptr, 6, &r), 0);
    EXPECT_EQ(Solid_Standard_Section_Values(1, d, 6, nullptr), 0);
    // a handled type without mode bits: the cleared record
    r.A = 5;
    EXPECT_EQ(Solid_Standard_Section_Values(1, d, 0, &r), 1);
    EXPECT_EQ(r.flags, 0);
    EXPECT_EQ(r.A, 0);
}

// Shape values against the hand values of each shape (cm, cm², cm⁴); the
// order: A, W_T, W_y+, W_y−, W_z+, W_z−, A_z, A_y, I_y, I_z, I_T, 0, z_c,
// −b/2, b/2, 0, H.
TEST(Tsv_Shape, SimpleShapeValuesByHand)
{
    double v[20];
    // rectangle 10 × 20: A = 200, I_y = 200·400/12, I_z = 200·100/12
    const float rect[2] = {10, 20};
    Solid_Simple_Shape_Values(1, rect, v, 17);
    EXPECT_NEAR(v[0], 200, 1e-12);
    EXPECT_NEAR(v[8], 20000 / 3.0, 1e-9);
    EXPECT_NEAR(v[9], 5000 / 3.0, 1e-9);
    EXPECT_NEAR(v[2], 20000 / 3.0 / 10, 1e-9);
    EXPECT_NEAR(v[3], -20000 / 3.0 / 10, 1e-9);
    EXPECT_NEAR(v[5], -5000 / 3.0 / 5, 1e-9);
    EXPECT_NEAR(v[6], 400 / 3.0, 1e-9);
    EXPECT_NEAR(v[10], 4573.646, 1e-3);
    EXPECT_NEAR(v[1], 491.758, 1e-3);
    EXPECT_EQ(v[12], 10);
    EXPECT_EQ(v[13], -5);
    EXPECT_EQ(v[16], 20);

    // T: plate 10 × 1 on a web 1 × 10: A = 20, z_c = (10·0.5 + 10·6)/20 = 3.25,
    // I_y = 10·(1/12 + 2.75²) + 10·(100/12 + 2.75²), I_z = (10·100 + 10·1)/12;
    // fibres 11 − 3.25 and −3.25; A_z = 2·I_y/7.75²
    const float tee[4] = {10, 10, 1, 1};
    Solid_Simple_Shape_Values(2, tee, v, 17);
    const double I_T_y = 10 * (1.0 / 12 + 2.75 * 2.75) + 10 * (100.0 / 12 + 2.75 * 2.75);
    EXPECT_NEAR(v[0], 20, 1e-12);
    EXPECT_NEAR(v[12], 3.25, 1e-12);
    EXPECT_NEAR(v[8], I_T_y, 1e-9);
    EXPECT_NEAR(v[9], 1010 / 12.0, 1e-9);
    EXPECT_NEAR(v[2], I_T_y / 7.75, 1e-9);
    EXPECT_NEAR(v[3], -I_T_y / 3.25, 1e-9);
    EXPECT_NEAR(v[6], 2 * I_T_y / (7.75 * 7.75), 1e-9);
    EXPECT_EQ(v[16], 11);

    // I: plates 10 × 1 and a web 1 × 10: A = 30, z_c = 6,
    // I_y = 2·10·(1/12 + 5.5²) + 1000/12 = 690, I_z = (10 + 1000 + 1000)/12;
    // A_z = 2·I_y/(5² + (10/10)·10·(2·5 + 1))
    const float eye[6] = {1, 10, 10, 1, 1, 10};
    Solid_Simple_Shape_Values(3, eye, v, 17);
    EXPECT_NEAR(v[0], 30, 1e-12);
    EXPECT_NEAR(v[12], 6, 1e-12);
    EXPECT_NEAR(v[8], 690, 1e-9);
    EXPECT_NEAR(v[9], 167.5, 1e-9);
    EXPECT_NEAR(v[2], 115, 1e-9);
    EXPECT_NEAR(v[3], -115, 1e-9);
    EXPECT_NEAR(v[6], 1380 / 135.0, 1e-9);
    EXPECT_EQ(v[14], 5);

    // circle D 10: A = 25π, I = π·5⁴/4, shear areas 3A/4; ring d_i 8: A/2
    const float circle[2] = {10, 0}, ring[2] = {10, 8};
    const double pi = 3.14159265358979323846;
    Solid_Simple_Shape_Values(4, circle, v, 17);
    EXPECT_NEAR(v[0], 25 * pi, 1e-12);
    EXPECT_NEAR(v[8], pi * 625 / 4, 1e-9);
    EXPECT_NEAR(v[10], pi * 625 / 2, 1e-9);
    EXPECT_NEAR(v[6], 0.75 * 25 * pi, 1e-9);
    Solid_Simple_Shape_Values(4, ring, v, 17);
    EXPECT_NEAR(v[6], 0.5 * 9 * pi, 1e-9);

    // given values: A 0.005 m², I_y 1e-4 m⁴, I_z 2e-5, I_T 1e-6, b 0.2 m,
    // H 0.3 m, W_1 5e-4 m³ (z_1 = 10000/500 = 20 cm), W_2 0 (z_2 = −H/2),
    // W_3 = W_4 = 2e-4 m³ (y = 2000/200 = 10 cm)
    const float given[13] = {0.005f, 1e-4f, 2e-5f, 1e-6f, 0.2f, 0.3f, 0, 0, 0, 5e-4f, 0, 2e-4f, 2e-4f};
    Solid_Simple_Shape_Values(99, given, v, 17);
    EXPECT_NEAR(v[0], 50, 1e-4);
    EXPECT_NEAR(v[8], 10000, 1e-2);
    EXPECT_NEAR(v[10], 100, 1e-3);
    EXPECT_NEAR(v[2], 500, 1e-3);
    EXPECT_NEAR(v[3], -10000 / 15.0, 1e-3);
    EXPECT_NEAR(v[4], 200, 1e-3);
    EXPECT_NEAR(v[5], -200, 1e-3);
    EXPECT_NEAR(v[12], 15, 1e-5);
    EXPECT_EQ(v[1], 0);

    // any other kind: A, 0, W_a, W_b and zeros
    const float moduli[4] = {0.005f, 0, 3e-4f, 4e-4f};
    for (double &x : v) x = 7;
    Solid_Simple_Shape_Values(5, moduli, v, 20);
    EXPECT_NEAR(v[0], 50, 1e-4);
    EXPECT_EQ(v[1], 0);
    EXPECT_NEAR(v[2], 400, 1e-3);
    EXPECT_NEAR(v[3], 300, 1e-3);
    for (int i = 4; i < 20; ++i) EXPECT_EQ(v[i], 0) << i;

    // count: only the first values are written, beyond 17 zeros
    for (double &x : v) x = 7;
    Solid_Simple_Shape_Values(1, rect, v, 3);
    EXPECT_NEAR(v[2], 20000 / 3.0 / 10, 1e-9);
    EXPECT_EQ(v[3], 7);
    Solid_Simple_Shape_Values(1, rect, v, 20);
    EXPECT_EQ(v[17], 0);
    EXPECT_EQ(v[19], 0);
}

} // namespace
