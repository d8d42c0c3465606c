// Section check driver: check selection, elastic checks, c/t step and
// flexural buckling against hand calculations (EN 1993-1-1 6.2.1(5), Table
// 5.2, 6.3.1), the elastic fallback of the plastic methods and the failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "output/nachweis.h"
#include "prof_fixture.h"
#include "quorextr/checks/sclass.h"
#include "quorextr/checks/sclasschk.h"
#include "quorextr/checks/sclassct.h"
#include "quorextr/checks/sclassprt.h"
#include "quorextr/plastic/plo.h"
#include "quorextr/plastic/tsv.h"
#include "quorextr/plastic/tsvsetup.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include "testutil.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int S235 = 5, S460 = 12;

// An option value for the Eurocodes (high half).
double Ec(int bits) { return (double)(bits << 16); }

struct Check {
    Sclass_Section_Rec section{};
    Sclass_Check_Work_Rec work{};
    int words[2] = {1, 0};
    double values[SCLASS_RESULTS] = {};
    double U_b = 0;
    Sclass_Check_Result_Rec rec{};
    int result = 0;
    FILE *imported = nullptr; // text of an imported section
    int option_flags = 0;     // bit 2: a plastic hinge is required

    Check(int type, std::initializer_list<float> dims, int grade = S235)
    {
        section.type = type;
        section.grade = grade;
        std::strcpy(section.name, "    ");
        int i = 0;
        for (float d : dims) work.values[i++] = d;
        work.options[SCLASS_OPT_METHOD] = Ec(2);
        work.options[SCLASS_OPT_ELASTIC] = Ec(7);
    }
    int Run(double N, double V_y, double V_z, double M_y, double M_z, int spatial = 1, double gamma_M1 = 1.0)
    {
        double *r[SCLASS_RESULTS];
        for (int i = 0; i < SCLASS_RESULTS; ++i) r[i] = &values[i];
        result =
            Sclass_Check_And_Print(words, N, V_y, V_z, 0, M_y, M_z, 0, 0, &section, section.name, &work, 1.0,
                                   r, gamma_M1, &U_b, option_flags, spatial, imported, nullptr, &rec);
        return result;
    }
};

class Sclass_Driver_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
    }
    void TearDown() override
    {
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
    }
};

// Welded I section h 30, b 15, t_w 0.71, t_f 1.07 (cm) on its centre lines,
// S235, γ_M0 = 1: f_y,d = 235 MN/m².
struct I_Values {
    double b = 15, tw = 0.71, tf = 1.07, hf = 30 - 1.07;
    double A = 2 * b * tf + hf * tw;
    double Iy = 2 * b * tf * hf * hf / 4 + tw * hf * hf * hf / 12;
    double Sy = b * tf * hf / 2 + tw * hf * hf / 8;
};

TEST_F(Sclass_Driver_Test, ElasticChecksOfAnISectionByHand)
{
    const I_Values I;
    Check c(1, {30, 15, 0.71f, 1.07f});
    // N = −200 kN, M_y = 50 kNm: σ = 10·(200/A + 5000·15/I_y) MN/m²
    c.Run(-200, 0, 0, 50, 0);
    const double sigma = 10 * (200 / I.A + 5000 * 15 / I.Iy);
    EXPECT_EQ(c.result, 0x2f00);
    EXPECT_NEAR(c.rec.U_sigma, sigma / 235, 1e-5);
    EXPECT_NEAR(c.rec.U_v, sigma / 235, 1e-5); // no shear: σ_v = |σ|
    EXPECT_NEAR(c.values[SCLASS_R_U], sigma / 235, 1e-5);
    EXPECT_NEAR(c.values[SCLASS_R_GOVERNING], sigma, 1e-3);
    EXPECT_NEAR(c.values[SCLASS_R_SIGMA_2], -sigma, 1e-3); // spatial: σ_2 = σ_min
    EXPECT_NEAR(c.rec.f_yd, 23.5, 1e-12);

    // V_z = 200 kN alone: τ = 10·V·S/(I·t_w); U_τ = τ/(f_y,d/√3); σ_v = √3·τ gives U_v = U_τ
    c.Run(0, 0, 200, 0, 0);
    const double tau = 10 * 200 * I.Sy / (I.Iy * I.tw);
    EXPECT_NEAR(c.values[SCLASS_R_TAU], tau, 1e-3);
    EXPECT_NEAR(c.rec.U_tau, tau * std::sqrt(3.0) / 235, 1e-5);
    EXPECT_NEAR(c.rec.U_v, tau * std::sqrt(3.0) / 235, 1e-5);
    EXPECT_NEAR(c.values[SCLASS_R_SIGMA_V], std::sqrt(3.0) * tau, 1e-3);
    EXPECT_NEAR(c.rec.tau_Rd, 23.5 / std::sqrt(3.0), 1e-9);

    // a force that is not a number fails the check
    c.Run(NAN, 0, 0, 50, 0);
    EXPECT_FALSE(Nachweis_U_Ok(c.values[SCLASS_R_U]));
    EXPECT_FALSE(Nachweis_U_Ok(c.rec.U_max));
    // so does a partial factor of 0 (it would make every utilisation 0)
    double *r[SCLASS_RESULTS];
    for (int i = 0; i < SCLASS_RESULTS; ++i) r[i] = &c.values[i];
    c.work.options[SCLASS_OPT_ELEMENTS] = Ec(0x100);
    c.work.beta_1 = 1, c.work.L_1 = 3;
    // the test reads the result record, not the flags
    (void)Sclass_Check_And_Print(c.words, -200, 0, 0, 0, 50, 0, 0, 0, &c.section, c.section.name, &c.work, 0,
                                 r, 0, &c.U_b, 0, 1, nullptr, nullptr, &c.rec);
    EXPECT_FALSE(Nachweis_U_Ok(c.values[SCLASS_R_U]));
    EXPECT_FALSE(Nachweis_U_Ok(c.U_b));
}

// Equal angle 100 × 10 on its centre lines, S235, γ_M0 = 1: legs L = 9.5,
// t = 1 (cm), A = 19; about the symmetry axis I_u = t·L³/3, about the axis
// across it I_v = t·L³/12. The stress points farthest from them lie at
// c_u = (L + t/2)/√2 (the tips) and c_v = (L/2 + t/2)/√2. A shear force
// across the symmetry axis gives its largest flow at the corner,
// τ = 3V/(2√2·t·L); one along the symmetry axis at the middle of the legs,
// τ = 1.5V/(√2·t·L), where the flow of the other force is zero.
TEST_F(Sclass_Driver_Test, ElasticChecksOfAnAngleByHand)
{
    const double L = 9.5, t = 1, A = 2 * L * t, r2 = std::sqrt(2.0), f = 235;
    const double Iu = t * L * L * L / 3, Iv = t * L * L * L / 12;
    const double c_u = (L + t / 2) / r2, c_v = (L / 2 + t / 2) / r2;
    Check c(5, {10, 10, 1, 1});
    c.Run(-50, 0, 0, 5, 0);
    // the driver's forces act about the principal axes ξ, η of the model;
    // at 45° either may be the symmetry axis
    const bool xi_is_u = std::fabs(dwqb_section_values.I_xi - Iu) < 1e-3;
    ASSERT_NEAR(xi_is_u ? dwqb_section_values.I_eta : dwqb_section_values.I_xi, Iv, 1e-3);
    const double I_xi = xi_is_u ? Iu : Iv, I_eta = xi_is_u ? Iv : Iu;
    const double c_xi = xi_is_u ? c_u : c_v, c_eta = xi_is_u ? c_v : c_u;
    // N = −50 kN with M_ξ = 5 kNm: σ = 10·(50/A + 500·c_ξ/I_ξ) MN/m²; no shear
    const double s1 = 10 * (50 / A + 500 * c_xi / I_xi);
    EXPECT_NEAR(c.rec.U_sigma, s1 / f, 1e-5);
    EXPECT_NEAR(c.rec.U_v, s1 / f, 1e-5);
    EXPECT_NEAR(c.values[SCLASS_R_U], s1 / f, 1e-5);
    // M_η = 5 kNm alone
    c.Run(0, 0, 0, 0, 5);
    EXPECT_NEAR(c.rec.U_sigma, 10 * 500 * c_eta / I_eta / f, 1e-5);
    // V_z = 40 kN along η bends about ξ: τ alone, σ_v = √3·τ
    const double tau_corner = 10 * 3 * 40 / (2 * r2 * t * L), tau_middle = 10 * 1.5 * 40 / (r2 * t * L);
    c.Run(0, 0, 40, 0, 0);
    const double tau_z = xi_is_u ? tau_corner : tau_middle;
    EXPECT_NEAR(c.values[SCLASS_R_TAU], tau_z, 1e-3);
    EXPECT_NEAR(c.rec.U_tau, tau_z * std::sqrt(3.0) / f, 1e-5);
    EXPECT_NEAR(c.values[SCLASS_R_SIGMA_V], std::sqrt(3.0) * tau_z, 1e-3);
    // N = −200 kN with the shear force along the symmetry axis, V = 40 kN:
    // the uniform σ = 10·200/A and the flow at the legs' middle combine,
    // σ_v = √(σ² + 3τ²) (EN 1993-1-1 (6.1))
    const double sN = 10 * 200 / A, sv = std::sqrt(sN * sN + 3 * tau_middle * tau_middle);
    if (xi_is_u)
        c.Run(-200, 40, 0, 0, 0);
    else
        c.Run(-200, 0, 40, 0, 0);
    EXPECT_NEAR(c.values[SCLASS_R_TAU], tau_middle, 1e-3);
    EXPECT_NEAR(c.rec.U_sigma, sN / f, 1e-5);
    EXPECT_NEAR(c.values[SCLASS_R_SIGMA_V], sv, 1e-3);
    EXPECT_NEAR(c.rec.U_v, sv / f, 1e-5);
    EXPECT_NEAR(c.values[SCLASS_R_U], sv / f, 1e-5);
}

TEST_F(Sclass_Driver_Test, CtStepForTheRequiredClass)
{
    // elastic check (level 0): class 3 limits; uniform compression N = −800 kN,
    // σ_1 = 10·800/A < f_y,d raises ε_3 = √(235/σ_1) (EN with the raise bit of the check)
    const I_Values I;
    Check c(1, {30, 15, 0.71f, 1.07f});
    c.work.options[SCLASS_OPT_CT] = Ec(1);
    c.Run(-800, 0, 0, 0, 0);
    ASSERT_TRUE(c.result & 0x1000);
    EXPECT_EQ(c.rec.class_index, 2);
    const double s1 = 10 * 800 / I.A, e3 = std::sqrt(235 / s1);
    const double web = (30 - 2.14 - 1.42) / 0.71, flange = (7.5 - 0.355 - 0.71) / 1.07;
    EXPECT_NEAR(c.values[SCLASS_R_CT_INTERNAL], web / (42 * e3), 1e-4);
    // Uniform compression: the outstand's class 3 row 14·ε_3 (EN 1993-1-1 Table 5.2).
    EXPECT_NEAR(c.values[SCLASS_R_CT_OUTSTAND], flange / (14 * e3), 1e-4);
    EXPECT_NEAR(c.rec.ct_max, web / (42 * e3), 1e-4);
    // a flat bar has no c/t check
    Check f(11, {20, 1});
    f.work.options[SCLASS_OPT_CT] = Ec(1);
    f.Run(-100, 0, 0, 0, 0);
    EXPECT_FALSE(f.result & 0x1000);
    EXPECT_EQ(f.rec.class_index, -1);
}

struct Buckling_Case {
    const char *what;
    int type;
    float dims[4];
    int grade;
    int library; // 1: IPE300 from the profile library
    double A, I_1, I_2;
    double f_y;
    double alpha_1, alpha_2;
};

// EN 1993-1-1 6.3.1: N_pl,d = A·f_y/γ_M1, λ_1 = π√(E/f_y), λ̄ = L_cr/(i·λ_1),
// Φ = 0.5(1 + α(λ̄ − 0.2) + λ̄²), χ = 1/(Φ + √(Φ² − λ̄²)), U = −N/(χ·N_pl,d).
double Hand_U(double N, double A, double I, double f_y, double L_cr, double alpha, double gamma_M1)
{
    const double lambda = L_cr / (std::sqrt(I / A) * pi * std::sqrt(210000 / f_y));
    const double Phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
    const double chi = std::fmin(1.0, 1 / (Phi + std::sqrt(Phi * Phi - lambda * lambda)));
    return -N / (chi * 0.1 * f_y / gamma_M1 * A);
}

TEST_F(Sclass_Driver_Test, FlexuralBucklingWithTheImperfectionFactorsByHand)
{
    testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data"), exec("EXEC", ZV_SOURCE_DIR "/data");
    const I_Values I;
    // welded I with t_f = 5 cm: centre-line values, f_y = 215 above 40 mm
    const double hf5 = 30 - 5, A5 = 2 * 15 * 5 + hf5 * 0.71;
    const double Iy5 = 2 * 15 * 5 * hf5 * hf5 / 4 + 0.71 * hf5 * hf5 * hf5 / 12,
                 Iz5 = 2 * 5 * 15.0 * 15 * 15 / 12;
    const Buckling_Case cases[] = {
        // rolled IPE300, h/b = 2 > 1.2, t_f ≤ 40 mm: curve a (y), b (z); S460: a0 for both
        {"IPE300 S235", 0, {}, S235, 1, 53.812, 8356.11, 603.778, 235, 0.21, 0.34},
        {"IPE300 S460", 0, {}, S460, 1, 53.812, 8356.11, 603.778, 460, 0.13, 0.13},
        // welded I, t_f ≤ 40 mm: b (y), c (z); t_f > 40 mm: c (y), d (z)
        {"welded I",
         1,
         {30, 15, 0.71f, 1.07f},
         S235,
         0,
         I.A,
         I.Iy,
         2 * 1.07 * 15.0 * 15 * 15 / 12,
         235,
         0.34,
         0.49},
        {"welded I t_f 50", 1, {30, 15, 0.71f, 5}, S235, 0, A5, Iy5, Iz5, 215, 0.49, 0.76},
    };
    for (const Buckling_Case &k : cases) {
        Check c(k.type, {k.dims[0], k.dims[1], k.dims[2], k.dims[3]}, k.grade);
        if (k.library) {
            float r[35];
            char status[5];
            c.section.n = Prof_Lookup_Values("IPE300", r, status);
            ASSERT_GT(c.section.n, 0);
            std::strcpy(c.section.name, "    IPE300");
        }
        c.work.options[SCLASS_OPT_ELEMENTS] = Ec(0x300);
        c.work.beta_1 = 1.0, c.work.L_1 = 6.0;
        c.work.beta_2 = 0.7, c.work.L_2 = 3.0;
        c.Run(-300, 0, 0, 0, 0, 1, 1.1);
        ASSERT_EQ(c.result & 0x30000, 0x30000) << k.what;
        EXPECT_NEAR(dwqb_section_values.A, k.A, 1e-3) << k.what;
        const double U1 = Hand_U(-300, k.A, k.I_1, k.f_y, 600, k.alpha_1, 1.1);
        const double U2 = Hand_U(-300, k.A, k.I_2, k.f_y, 210, k.alpha_2, 1.1);
        EXPECT_NEAR(c.U_b, std::fmax(U1, U2), 1e-4) << k.what << " " << U1 << " " << U2;
        EXPECT_NEAR(c.rec.U_b, c.U_b, 0);
    }
    // the curve choice itself: box c, angle b, rolled T c; rolled I with h/b ≤ 1.2 and
    // t > 100 mm: d (S235) and c (S460)
    EXPECT_EQ(Sclass_Buckling_Curve(0, 0x10005, 4, 1.5, 10, 0), 3);
    EXPECT_EQ(Sclass_Buckling_Curve(1, 0x10005, 5, 1.0, 10, 0), 2);
    EXPECT_EQ(Sclass_Buckling_Curve(1, 0x10005, 2, 1.0, 10, 3), 3);
    EXPECT_EQ(Sclass_Buckling_Curve(0, 0x10005, 1, 1.0, 110, 3), 4);
    EXPECT_EQ(Sclass_Buckling_Curve(1, 0x1000C, 1, 1.0, 110, 3), 3);
    EXPECT_EQ(Sclass_Buckling_Curve(0, 0x10005, 1, 2.0, 110, 3), -1);
    EXPECT_EQ(Sclass_Buckling_Curve(0, 0x10005, 8, 2.0, 10, 3), -1);
}

TEST_F(Sclass_Driver_Test, BucklingEdgeCases)
{
    Check c(1, {30, 15, 0.71f, 1.07f});
    c.work.options[SCLASS_OPT_ELEMENTS] = Ec(0x300);
    c.work.beta_1 = c.work.beta_2 = 1.0;
    c.work.L_1 = c.work.L_2 = 5.0;
    // tension: no buckling check, the requested bits reported
    c.Run(100, 0, 0, 0, 0);
    EXPECT_EQ(c.U_b, 0);
    EXPECT_EQ(c.result & 0x30000, 0x30000);
    // a very short member: χ = 1 at most, U = N/N_pl,d
    c.work.L_1 = c.work.L_2 = 0.01;
    c.Run(-100, 0, 0, 0, 0);
    const I_Values I;
    EXPECT_NEAR(c.U_b, 100 / (23.5 * I.A), 1e-7);
    // EN, spatial, standard bit 16: no flexural buckling bits
    c.words[0] = 1 | 0x10000;
    c.Run(-100, 0, 0, 0, 0);
    EXPECT_EQ(c.result & 0x30000, 0);
    EXPECT_EQ(c.U_b, 0);
}

TEST_F(Sclass_Driver_Test, CheckSelection)
{
    Sclass_Section_Rec s{};
    s.type = 1;
    std::strcpy(s.name, "    ");
    Sclass_Check_Work_Rec w{};
    const int en[2] = {1, 0}, din[2] = {0, 0};
    // shape interaction in the spatial case: the elastic fallback already here
    s.shape_kind = 1;
    w.options[SCLASS_OPT_METHOD] = Ec(1);
    EXPECT_EQ(Sclass_Select_Checks(en, &s, s.name, &w, 1), 0x10);
    EXPECT_EQ(Sclass_Select_Checks(en, &s, s.name, &w, 0), 0x1);
    // TSV without bit 24 in the method word: fallback
    w.options[SCLASS_OPT_METHOD] = Ec(3);
    EXPECT_EQ(Sclass_Select_Checks(en, &s, s.name, &w, 1), 0x10);
    w.method_word = 0x1000000 | 1;
    EXPECT_EQ(Sclass_Select_Checks(en, &s, s.name, &w, 1), 0x100000);
    // EN, spatial, standard bit 16 with elements bits 8 and 10: only the third mode
    w.options[SCLASS_OPT_METHOD] = Ec(2);
    w.options[SCLASS_OPT_ELEMENTS] = Ec(0x500);
    const int en16[2] = {1 | 0x10000, 0};
    EXPECT_EQ(Sclass_Select_Checks(en16, &s, s.name, &w, 1), 0x40000);
    // DIN with El. 749: the normal, shear and comparison stress checks are added
    w.options[SCLASS_OPT_ELEMENTS] = 2;
    EXPECT_EQ(Sclass_Select_Checks(din, &s, s.name, &w, 1), 0x40 | 0x31c);
    // bit 17: no section checks
    const int en17[2] = {1 | 0x20000, 0};
    w.options[SCLASS_OPT_ELASTIC] = Ec(7);
    EXPECT_EQ(Sclass_Select_Checks(en17, &s, s.name, &w, 1), 0);
    // imported section: no library profile, so El. 750 is dropped
    s.type = 99;
    s.n = 5;
    w.options[SCLASS_OPT_ELEMENTS] = 4;
    EXPECT_EQ(Sclass_Select_Checks(din, &s, s.name, &w, 1) & 0x80, 0);
}

TEST_F(Sclass_Driver_Test, PlasticMethodsFallBackToTheElasticCheck)
{
    const I_Values I;
    Check c(1, {30, 15, 0.71f, 1.07f});
    c.work.options[SCLASS_OPT_METHOD] = Ec(3);
    c.work.options[SCLASS_OPT_ELASTIC] = 0;
    c.work.method_word = 0x1000000 | 1;
    c.Run(-200, 0, 0, 50, 0);
    EXPECT_EQ(c.result & 0x11008000, 0x11008000);
    EXPECT_EQ(c.rec.check_final & 0x100000, 0);
    EXPECT_TRUE(c.rec.check_final & 0x10);
    EXPECT_NEAR(c.values[SCLASS_R_U], 10 * (200 / I.A + 5000 * 15 / I.Iy) / 235, 1e-5);
    // PLO with the profile library not ready does not apply: the same fallback
    c.work.options[SCLASS_OPT_METHOD] = Ec(4);
    c.Run(-200, 0, 0, 50, 0);
    EXPECT_EQ(c.result & 0x11008000, 0x11008000);
    EXPECT_TRUE(c.result & 0x800);
}

TEST_F(Sclass_Driver_Test, DinElements747And749)
{
    // DIN 18800 (code 0), S235 with f_y = 240 (t ≤ 40), γ_M = 1.1
    Check c(1, {30, 15, 0.71f, 1.07f});
    c.words[0] = 0;
    c.work.options[SCLASS_OPT_METHOD] = 2;
    c.work.options[SCLASS_OPT_ELASTIC] = 7;
    c.work.options[SCLASS_OPT_ELEMENTS] = 1; // El. 747
    double *r[SCLASS_RESULTS];
    for (int i = 0; i < SCLASS_RESULTS; ++i) r[i] = &c.values[i];
    // the test reads the result record, not the flags
    (void)Sclass_Check_And_Print(c.words, -200, 0, 10, 0, 50, 0, 0, 0, &c.section, c.section.name, &c.work,
                                 1.1, r, 1.1, &c.U_b, 0, 1, nullptr, nullptr, &c.rec);
    // small shear: no comparison stress utilisation
    EXPECT_EQ(c.rec.U_v, 0);
    EXPECT_NEAR(c.values[SCLASS_R_U], std::fmax(c.rec.U_sigma, c.rec.U_tau), 1e-12);
    // El. 749 with |σ| ≤ 0.8·f_y,d: σ_v,R,d = 1.1·f_y,d
    c.work.options[SCLASS_OPT_ELEMENTS] = 2;
    // the test reads the result record, not the flags
    (void)Sclass_Check_And_Print(c.words, -100, 0, 150, 0, 20, 0, 0, 0, &c.section, c.section.name, &c.work,
                                 1.1, r, 1.1, &c.U_b, 0, 0, nullptr, nullptr, &c.rec);
    EXPECT_NEAR(c.rec.sigma_v_Rd, 1.1 * 24.0 / 1.1, 1e-9);
}

TEST_F(Sclass_Driver_Test, SectionByValuesAndUnusableModel)
{
    // A = 0.005 m², W_u = W_o = 5e-4 m³: σ = 0.001·(N/A ∓ M/W)
    Check v(-1, {0.005f, 1e-4f, 5e-4f, 5e-4f});
    v.work.options[SCLASS_OPT_ELASTIC] = Ec(1);
    EXPECT_EQ(v.Run(-100, 0, 0, 20, 0, 0), 0x2900);
    const double s1 = 0.001 * (-100 / 0.005 - 20 / 5e-4), s2 = 0.001 * (-100 / 0.005 + 20 / 5e-4);
    EXPECT_NEAR(v.values[SCLASS_R_SIGMA_1], s1, 1e-3);
    EXPECT_NEAR(v.values[SCLASS_R_SIGMA_2], s2, 1e-3);
    EXPECT_NEAR(v.values[SCLASS_R_U], std::fabs(s1) / 235, 1e-5);

    // a flange of thickness 0: no model, nothing checked
    Check z(1, {30, 15, 0.71f, 0});
    EXPECT_EQ(z.Run(-100, 0, 0, 20, 0), 0x1f008000);
    EXPECT_EQ(z.values[SCLASS_R_U], 0);
}

// The plastic limit state on the outline through the driver: S235, γ_M0 = 1,
// f_y,d = 23.5 kN/cm², only the plastic method (no elastic checks), so U is
// PLO's utilisation; its tolerance of the load factor is 0.001, the checks
// allow 0.5 %.
class Sclass_Plo_Test : public Sclass_Driver_Test {
protected:
    void SetUp() override
    {
        Sclass_Driver_Test::SetUp();
        prof_library_ready = 1;
    }
    void TearDown() override
    {
        sclass_trace_stream = nullptr;
        Sclass_Set_Keep_Results(0);
        PLO_Free_Line_Results(static_cast<PLO_Line_Results_Rec *>(sclass_plo_result_slot));
        sclass_plo_result_slot = sclass_kept_plo_result = nullptr;
        Sclass_Driver_Test::TearDown();
    }
    static void Use_Plo(Check &c)
    {
        c.work.options[SCLASS_OPT_METHOD] = Ec(4);
        c.work.options[SCLASS_OPT_ELASTIC] = 0;
        ASSERT_EQ(PLO_Setup(nullptr, &c.section, &c.work, c.section.name), 4);
    }
    static void Expect_Plastic(const Check &c, double U)
    {
        EXPECT_EQ(c.result & 0x11008000, 0); // no fallback
        EXPECT_EQ(c.result & 0x4800, 0x4800);
        EXPECT_TRUE(c.rec.check_final & SCLASS_CHK_PLO);
        EXPECT_NEAR(c.values[SCLASS_R_U], U, 0.005 * U);
        EXPECT_EQ(c.values[SCLASS_R_U], c.rec.plo.U);
        EXPECT_EQ(c.rec.U, c.values[SCLASS_R_U]);
        EXPECT_EQ(Nachweis_U_Ok(c.values[SCLASS_R_U]), U <= 1);
    }
};

// Rectangle b = 4 cm (y) × h = 20 cm (z), imported as one plate line of
// thickness 4 on the z axis (t ≤ 40 mm: f_y = 235): A = 80 cm²,
// N_pl = A·f_y = 1880 kN, M_pl,y = f_y·b·h²/4 = 23.5·4·400/4 = 9400 kNcm = 94 kNm.
std::string Rectangle_Text() { return "#Q000007\n7\n'Blech'\n2\n1 0 -10\n2 0 10\n1\n1 1 2 4\n"; }

TEST_F(Sclass_Plo_Test, RectangleReachesNplMplAndTheInteraction)
{
    const double Npl = 1880, Mpl = 94;
    struct Case {
        const char *what;
        double n, m; // N/N_pl, M_y/M_pl at the limit
        double scale;
    } cases[] = {{"N_pl tension", 1, 0, 0.8},
                 {"N_pl compression", -1, 0, 0.8},
                 {"M_pl,y", 0, 1, 0.8},
                 // EN 1993-1-1 6.2.9.1 for a rectangle: M_N = M_pl·(1 − n²)
                 {"n = 0.5", 0.5, 0.75, 0.8},
                 {"n = -0.3", -0.3, 0.91, 0.5},
                 {"over the limit", 0, 1, 1.25}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Check c(99, {});
        std::strcpy(c.section.name, "    #Q000007");
        Use_Plo(c);
        testutil::Input text(Rectangle_Text());
        c.imported = text.f;
        Qsect_Invalidate_Model_Cache();
        c.Run(k.scale * k.n * Npl, 0, 0, k.scale * k.m * Mpl, 0);
        ASSERT_NEAR(dwqb_section_values.A, 80, 1e-9);
        Expect_Plastic(c, k.scale);
        // the limit state: the forces divided by U
        EXPECT_NEAR(c.rec.plo.N, k.n * Npl, 0.005 * Npl);
        if (k.m != 0) {
            EXPECT_NEAR(c.values[SCLASS_R_M_LIMIT], k.m * Mpl, 0.005 * Mpl);
        }
    }
}

// Welded I section of the elastic tests: h = 30, b = 15, t_w = 0.71,
// t_f = 1.07 cm; on its true outline the web runs between the flanges:
// h_w = h − 2·t_f = 27.86 cm.
//   A = 2·b·t_f + h_w·t_w = 32.1 + 19.7806 = 51.8806 cm², N_pl = A·f_y = 1219.19 kN
//   W_pl = b·t_f·(h − t_f) + t_w·h_w²/4 = 464.3265 + 137.7747 = 602.101 cm³,
//   M_pl,y = W_pl·f_y = 14149.4 kNcm
// N-M with the neutral axis in the web (n·N_pl ≤ h_w·t_w·f_y), the exact
// plastic form that EN 1993-1-1 (6.36) approximates: a web strip 2·z_n
// carries N = 2·z_n·t_w·f_y, M = M_pl − z_n²·t_w·f_y.
TEST_F(Sclass_Plo_Test, ISectionReachesNplMplAndTheInteraction)
{
    const double fy = 23.5, hw = 30 - 2 * 1.07, tw = 0.71;
    const double A = 2 * 15 * 1.07 + hw * tw, Npl = A * fy;
    const double Mpl = (15 * 1.07 * (30 - 1.07) + tw * hw * hw / 4) * fy;
    struct Case {
        const char *what;
        double N, M; // kN, kNcm at the limit
    } cases[] = {{"N_pl", -Npl, 0}, {"M_pl,y", 0, Mpl}, {"N + M_y", 0, 0}};
    const double zn = 0.3 * hw * tw * fy / (2 * tw * fy); // N = 0.3·(web resistance)
    cases[2].N = 2 * zn * tw * fy;
    cases[2].M = Mpl - zn * zn * tw * fy;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        for (int spatial : {1, 0}) {
            SCOPED_TRACE(spatial ? "spatial" : "plane");
            Check c(1, {30, 15, 0.71f, 1.07f});
            Use_Plo(c);
            c.Run(0.6 * k.N, 0, 0, 0.006 * k.M, 0, spatial);
            Expect_Plastic(c, 0.6);
        }
    }
    // shear alone: the web lines carry V_z. U lies between the plastic
    // value of a uniform τ = V_z/((h − t_f)·t_w) over the web between the
    // flange centre lines and the elastic one of τ_max = V_z·S_y/(I_y·t_w)
    // at the centroid (true outline: S_y = 15·1.07·14.465 + 0.71·13.93²/2
    // = 301.05 cm³, I_y = 7999.0 cm⁴); U = √3·τ/f_y
    Check c(1, {30, 15, 0.71f, 1.07f});
    Use_Plo(c);
    const double Vz = 150, U_uniform = std::sqrt(3.0) * Vz / ((30 - 1.07) * tw) / fy;
    const double U_elastic = std::sqrt(3.0) * Vz * 301.05 / (7999.0 * tw) / fy;
    c.Run(0, 0, Vz, 0, 0);
    EXPECT_TRUE(c.rec.plo.flags & PLO_NO_NORMAL);
    EXPECT_EQ(c.result & 0x4800, 0x4800);
    EXPECT_GE(c.values[SCLASS_R_U], U_uniform);
    EXPECT_LE(c.values[SCLASS_R_U], U_elastic);
}

TEST_F(Sclass_Plo_Test, TraceNamesTheMethodThatRan)
{
    testutil::Doc_Stream trace;
    sclass_trace_stream = trace.f;
    Check c(1, {30, 15, 0.71f, 1.07f});
    Use_Plo(c);
    c.Run(-300, 0, 0, 50, 0);
    ASSERT_EQ(c.result & 0x4800, 0x4800);
    std::string t = trace.text();
    EXPECT_NE(t.find("Nulllinie der Grenzdehnungen (plast.)"), std::string::npos) << t;
    EXPECT_EQ(t.find("Dehnungsiteration"), std::string::npos) << t;
    // the line results are kept for the report while a trace is written
    auto *lines = static_cast<PLO_Line_Results_Rec *>(sclass_plo_result_slot);
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(lines->count, 0);

    // the library not ready: PLO does not apply, the trace says the elastic check ran
    prof_library_ready = 0;
    testutil::Doc_Stream fallback;
    sclass_trace_stream = fallback.f;
    c.Run(-300, 0, 0, 50, 0);
    t = fallback.text();
    EXPECT_NE(t.find("╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n"), std::string::npos)
        << t;
}

// A fully used plastic section needs class 2, with a plastic hinge class 1;
// below the limit the elastic class 3 is enough.
TEST_F(Sclass_Plo_Test, PlasticResultSetsTheRequiredClass)
{
    struct Case {
        double M; // kNm; M_pl,y = 141.49 kNm (see above)
        int hinge;
        int class_index; // required class − 1
    } cases[] = {{50, 0, 2}, {150, 0, 1}, {150, 1, 0}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.M + 1000 * k.hinge);
        Check c(1, {30, 15, 0.71f, 1.07f});
        Use_Plo(c);
        c.work.options[SCLASS_OPT_CT] = Ec(1);
        c.option_flags = k.hinge ? 4 : 0;
        c.Run(0, 0, 0, k.M, 0);
        ASSERT_EQ(c.result & 0x4800, 0x4800);
        EXPECT_EQ(c.rec.class_index, k.class_index);
    }
}

// Kept results: the line results of the last PLO run stay for the report
// until the next run; a failed run leaves none.
TEST_F(Sclass_Plo_Test, KeptLineResults)
{
    Sclass_Set_Keep_Results(1);
    Check c(1, {30, 15, 0.71f, 1.07f});
    Use_Plo(c);
    c.Run(-300, 0, 50, 50, 0);
    ASSERT_EQ(c.result & 0x4800, 0x4800);
    void **kept = static_cast<void **>(Sclass_Get_Kept_PLO_Result());
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(*kept, nullptr);
    EXPECT_EQ(*kept, sclass_plo_result_slot);
    EXPECT_GT(static_cast<PLO_Line_Results_Rec *>(*kept)->count, 0);
    c.Run(NAN, 0, 50, 50, 0);
    EXPECT_EQ(c.result & 0x11008000, 0x11008000);
    EXPECT_EQ(*kept, nullptr);
    EXPECT_EQ(sclass_plo_result_slot, nullptr);
}

// A PLO that cannot verify the section takes the elastic fallback of EN 1993
// (the comparison stress), never a pass.
TEST_F(Sclass_Plo_Test, FailureTakesTheElasticFallback)
{
    auto expect_fallback = [](const Check &c) {
        EXPECT_EQ(c.result & 0x11008000, 0x11008000);
        EXPECT_EQ(c.result & SCLASS_RES_PLASTIC, 0);
        EXPECT_EQ(c.rec.check_final & SCLASS_CHK_PLO, 0);
        EXPECT_TRUE(c.rec.check_final & SCLASS_CHK_SIGMA_V);
    };
    // the profile library not ready: PLO does not apply. The section values
    // on the centre lines: σ = 10·(N/A + M_y·z/I_y) MN/m²
    {
        const I_Values I;
        Check c(1, {30, 15, 0.71f, 1.07f});
        Use_Plo(c);
        prof_library_ready = 0;
        c.Run(-200, 0, 0, 50, 0);
        expect_fallback(c);
        EXPECT_NEAR(c.values[SCLASS_R_U], 10 * (200 / I.A + 5000 * 15 / I.Iy) / 235, 1e-5);
        prof_library_ready = 1;
    }
    // a flat bar is not a section for PLO (the method word as another
    // method's setup leaves it): the model of the I section built before must
    // not be used. Flat bar 20 × 1: A = 20 cm², W = 1·20²/6 cm³
    {
        Check before(1, {30, 15, 0.71f, 1.07f});
        Use_Plo(before);
        Qsect_Invalidate_Model_Cache();
        before.Run(-200, 0, 0, 50, 0);
        ASSERT_EQ(before.result & 0x4800, 0x4800);
        Check c(11, {20, 1});
        c.work.options[SCLASS_OPT_METHOD] = Ec(4);
        c.work.method_word = 0x1000000;
        c.Run(-200, 0, 0, 50, 0);
        expect_fallback(c);
        EXPECT_NEAR(c.values[SCLASS_R_U], 10 * (200 / 20.0 + 5000 * 6 / 400.0) / 235, 1e-5);
    }
    // a force that is not a number: PLO gives no limit state, the check fails
    {
        Check c(1, {30, 15, 0.71f, 1.07f});
        Use_Plo(c);
        c.Run(NAN, 0, 0, 50, 0);
        expect_fallback(c);
        EXPECT_FALSE(Nachweis_U_Ok(c.values[SCLASS_R_U]));
        EXPECT_FALSE(Nachweis_U_Ok(c.rec.U_max));
    }
}

} // namespace

// The plastic interaction of a basic shape through the driver (plane case),
// EN 1993-1-1 6.2.9.1, with f_y,d = 235 MN/m² (γ_M0 = 1). The shape values
// are in the caller's units: areas in 10 cm² (so that f_y,d·A is in kN) and
// the lever h_S in m (f_y,d·A·h_S in kNm).
TEST_F(Sclass_Driver_Test, ShapeInteractionOfARectangleAndAnISection)
{
    struct Case {
        const char *what;
        int type;
        std::initializer_list<float> dims;
        double A, A_S, h_S; // shape values of kind 3
        double N, M;
        double M_N; // hand value, kNm
    };
    // Rectangle 2 × 20 cm: N_pl = 235·4 = 940 kN, M_pl = N_pl·h/4 = 47 kNm,
    // n = 376/940 = 0.4: M_N,Rd = M_pl·(1 − n²) = 47·0.84 = 39.48 kNm.
    // I section h 30, b 15, t_w 0.71, t_f 1.07 on its centre lines:
    // A = 2·15·1.07 + 27.86·0.71 = 51.8806 cm², a = A_w/A = 19.7806/51.8806,
    // N_pl = 235·5.18806 = 1219.19 kN, M_pl = f·(A_f·h_S + A_w·h_S/4) with
    // h_S = 28.93 cm; n = 0.5 ≥ a: M_N,Rd = M_pl·(1 − n)/(1 − 0.5·a) (6.36).
    const double A_I = 5.18806, A_w = 1.97806, a = A_w / A_I;
    const double M_pl_I = 235 * ((A_I - A_w) * 0.2893 / 2 + A_w * 0.2893 / 4);
    const Case cases[] = {
        {"rectangle", 11, {20, 2}, 4.0, 4.0, 0.2, 376, 30, 47 * (1 - 0.4 * 0.4)},
        {"I section",
         1,
         {30, 15, 0.71f, 1.07f},
         A_I,
         A_w,
         0.2893,
         -0.5 * 235 * A_I,
         -60,
         M_pl_I * 0.5 / (1 - 0.5 * a)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Check c(k.type, k.dims);
        c.section.shape_kind = 3;
        c.work.options[SCLASS_OPT_METHOD] = Ec(1);
        c.work.options[SCLASS_OPT_ELASTIC] = 0; // a normal stress check would add its own U
        c.work.shape[0] = k.A, c.work.shape[1] = k.A_S, c.work.shape[2] = k.h_S;
        EXPECT_EQ(c.Run(k.N, 0, 0, k.M, 0, 0), 0x4f00);
        EXPECT_NEAR(c.values[SCLASS_R_M_LIMIT], std::copysign(k.M_N, k.M), 1e-9 * k.M_N);
        EXPECT_NEAR(c.values[SCLASS_R_U], std::fabs(k.M) / k.M_N, 1e-9);
        EXPECT_EQ(c.rec.U, c.values[SCLASS_R_U]);
        EXPECT_EQ(c.rec.check_final & SCLASS_CHK_SHAPE, SCLASS_CHK_SHAPE);
    }
}

// A shape interaction whose shear exceeds V_pl takes the elastic fallback,
// and the trace names the ratio; the success line names M_gr and U.
TEST_F(Sclass_Driver_Test, ShapeInteractionFailureAndTrace)
{
    testutil::Doc_Stream trace;
    sclass_trace_stream = trace.f;
    Check c(11, {20, 2});
    c.section.shape_kind = 3;
    c.work.options[SCLASS_OPT_METHOD] = Ec(1);
    c.work.shape[0] = 4, c.work.shape[1] = 4, c.work.shape[2] = 0.2;
    // V_pl = f·A_S/√3 = 235·4/√3 = 542.70 kN; V = 600 kN: q = 1.1056 > 1
    c.Run(0, 0, 600, 10, 0, 0);
    EXPECT_EQ(c.result & 0x11008700, 0x11008700);
    EXPECT_EQ(c.result & SCLASS_RES_PLASTIC, 0);
    EXPECT_EQ(c.rec.check_final & SCLASS_CHK_SHAPE, 0);
    EXPECT_TRUE(c.rec.check_final & SCLASS_CHK_SIGMA_V);
    EXPECT_GT(c.values[SCLASS_R_U], 1); // the elastic check fails too
    // M = 20 kNm with N = 0: U = 20/47
    c.Run(0, 0, 0, 20, 0, 0);
    sclass_trace_stream = nullptr;
    const std::string t = trace.text();
    EXPECT_NE(t.find("   ╬bFehler╬r in Interaktion:  V / V╬\\pl╬r = 1.11 > 1.00\n"), std::string::npos) << t;
    EXPECT_NE(t.find("   Ausnutzung aus Interaktion:  M╬\\gr╬r = 47.00 kNm  \x88  U╬\\\xCC╬r = 0.426\n"),
              std::string::npos)
        << t;
}

// The partial internal forces method through the driver on a welded I section
// with the dimensions of an IPE 300 (h 30, b 15, t_w 0.71, t_f 1.07 cm, S235,
// f_y,d = 23.5 kN/cm²). Plate model: flanges 15 × 1.07 at ±14.465 cm
// (N_pl,f = 377.175 kN each), web 27.86 × 0.71 (A_w = 19.7806 cm²). The web
// takes V (its yield strength reduced to ρ·f_y with ρ = √(1 − (√3·τ/f_y)²),
// τ = V/A_w) and the normal force; the flanges take the moment as a couple
// M/(h − t_f), and what the web has left bends it:
// M_pl(λ) = 2·14.465·N_pl,f + (27.86/4)·(N_w² − (λN)²)/N_w with N_w = ρ·A_w·f_y.
// The load factor λ with λ·M = M_pl(λ) gives U = 1/λ; the search of the
// method stops within 0.5 % below the limit.
class Sclass_Tsv_Test : public Sclass_Driver_Test {
protected:
    void TearDown() override
    {
        sclass_trace_stream = nullptr;
        Sclass_Driver_Test::TearDown();
    }
    static void Use_Tsv(Check &c, int elements = 0x1000)
    {
        c.work.options[SCLASS_OPT_METHOD] = Ec(3);
        c.work.options[SCLASS_OPT_ELASTIC] = 0;
        c.work.options[SCLASS_OPT_ELEMENTS] = Ec(elements); // bit 12: no limit of the plastic moments
        ASSERT_EQ(TSV_Check_Section(1, &c.section, &c.work, c.section.name), 3);
    }
    // U = 1/λ of the hand interaction (N, V in kN, M in kNm), by bisection
    static double Hand_U(double N, double V, double M)
    {
        const double A_w = 27.86 * 0.71, N_f = 15 * 1.07 * 23.5;
        auto excess = [&](double l) {
            const double u = std::sqrt(3.0) * l * V / A_w / 23.5;
            if (u >= 1) return 1.0;
            const double N_w = std::sqrt(1 - u * u) * A_w * 23.5;
            if (std::fabs(l * N) >= N_w) return 1.0;
            const double M_pl = 2 * 14.465 * N_f + 27.86 / 4 * (N_w * N_w - l * l * N * N) / N_w;
            return l * 100 * M - M_pl;
        };
        double lo = 0, hi = 10;
        for (int i = 0; i < 200; ++i) (excess(0.5 * (lo + hi)) > 0 ? hi : lo) = 0.5 * (lo + hi);
        return 1 / lo;
    }
};

TEST_F(Sclass_Tsv_Test, ISectionUnderNormalForceMomentAndShearByHand)
{
    struct Case {
        double N, V, M; // kN, kN, kNm
    } cases[] = {{-300, 150, 100}, {200, 0, 120}, {0, 200, -80}, {-100, 50, 160}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.N << " " << k.V << " " << k.M);
        Check c(1, {30, 15, 0.71f, 1.07f});
        Use_Tsv(c);
        c.Run(k.N, 0, k.V, k.M, 0);
        const double U = Hand_U(k.N, k.V, k.M);
        EXPECT_EQ(c.result & 0x11008000, 0);
        EXPECT_EQ(c.result & 0x4800, 0x4800);
        EXPECT_TRUE(c.rec.check_final & SCLASS_CHK_TSV);
        EXPECT_TRUE(c.rec.tsv.status & TSV_ST_U_VALID);
        EXPECT_GE(c.values[SCLASS_R_U], U * (1 - 1e-9));
        EXPECT_LE(c.values[SCLASS_R_U], U / 0.995 * (1 + 1e-9));
        EXPECT_EQ(c.rec.U, c.values[SCLASS_R_U]);
        EXPECT_EQ(Nachweis_U_Ok(c.values[SCLASS_R_U]), U <= 1) << U;
        // the limit moment of the sign of M, in kNm
        const double M_lim = k.M < 0 ? c.rec.tsv.Mmin_R : c.rec.tsv.Mmax_R;
        EXPECT_EQ(c.values[SCLASS_R_M_LIMIT], 0.01 * std::fabs(M_lim));
    }
}

// Plastic shape factors above 1.25 limit the moment to 1.25 times the elastic
// one: M_y enters with 0.8·alpha_pl,y. Pure bending: U = M/M_pl, so the
// factor 0.8·1.5 = 1.2 shows in U.
TEST_F(Sclass_Tsv_Test, MomentLimitOfTheShapeFactor)
{
    const double M_pl = 0.01 * 2 * 14.465 * 15 * 1.07 * 23.5 + 0.01 * 27.86 * 27.86 * 0.71 / 4 * 23.5;
    Check c(1, {30, 15, 0.71f, 1.07f});
    Use_Tsv(c, 0);
    c.work.alpha_pl_y = 1.5;
    c.Run(0, 0, 0, 100, 0);
    ASSERT_EQ(c.result & 0x4800, 0x4800);
    EXPECT_GE(c.values[SCLASS_R_U], 1.2 * 100 / M_pl * (1 - 1e-9));
    EXPECT_LE(c.values[SCLASS_R_U], 1.2 * 100 / M_pl / 0.995);
    // bit 12 of the elements: no limit; the trace names the utilisation
    testutil::Doc_Stream trace;
    sclass_trace_stream = trace.f;
    Use_Tsv(c);
    c.work.alpha_pl_y = 1.5;
    c.Run(0, 0, 0, 100, 0);
    EXPECT_LE(c.values[SCLASS_R_U], 100 / M_pl / 0.995);
    EXPECT_TRUE(c.rec.check_final & SCLASS_CHK_NO_MOMENT_LIMIT);
    char line[160];
    std::snprintf(line, sizeof line,
                  "   Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\\xCC,pl╬r = %.3f\n",
                  c.values[SCLASS_R_U]);
    EXPECT_NE(trace.text().find(line), std::string::npos) << trace.text();
    EXPECT_EQ(trace.text().find("elastisch"), std::string::npos) << trace.text();
}

// A run that verifies nothing takes the elastic fallback (the comparison
// stress for EN 1993), and the trace names the stage that failed: here a
// method slot whose plates have no size.
TEST_F(Sclass_Tsv_Test, FailedStageTakesTheElasticFallback)
{
    testutil::Doc_Stream trace;
    sclass_trace_stream = trace.f;
    Check c(1, {30, 15, 0.71f, 1.07f});
    Use_Tsv(c);
    for (float &p : c.work.method_params) p = 0;
    c.Run(0, 0, 10, 10, 0);
    sclass_trace_stream = nullptr;
    EXPECT_EQ(c.result & 0x11008000, 0x11008000);
    EXPECT_EQ(c.result & SCLASS_RES_PLASTIC, 0);
    EXPECT_EQ(c.rec.check_final & SCLASS_CHK_TSV, 0);
    EXPECT_TRUE(c.rec.check_final & SCLASS_CHK_SIGMA_V);
    EXPECT_FALSE(c.rec.tsv.status & TSV_ST_U_VALID);
    // U is the elastic comparison stress check's
    EXPECT_NEAR(c.values[SCLASS_R_U], c.rec.U_v, 1e-12);
    EXPECT_GT(c.values[SCLASS_R_U], 0);
    const std::string t = trace.text();
    EXPECT_NE(t.find("   ╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n"
                     "   ╬bDer Nachweis wird elastisch geführt !!!\n"),
              std::string::npos)
        << t;
}

// The extended method has no registered component in this system: it fails
// and the elastic check is used.
TEST_F(Sclass_Driver_Test, ExtendedTsvFallsBack)
{
    testutil::Doc_Stream trace;
    sclass_trace_stream = trace.f;
    Check c(1, {30, 15, 0.71f, 1.07f});
    c.work.options[SCLASS_OPT_METHOD] = Ec(5);
    c.work.options[SCLASS_OPT_ELASTIC] = 0;
    c.work.method_word = 0x1000000;
    c.Run(-200, 0, 0, 50, 0);
    sclass_trace_stream = nullptr;
    EXPECT_EQ(c.result & 0x11008000, 0x11008000);
    EXPECT_EQ(c.rec.check_final & SCLASS_CHK_TSV_EX, 0);
    EXPECT_NE(trace.text().find("   ╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n"),
              std::string::npos);
}

// A fully used plastic section needs class 2 (class index 1), with a plastic
// hinge class 1; below the limit the elastic class 3 is enough. The I section
// of the tests above: by shape interaction M_pl = 142.74 kNm (kind 3 with
// A = 5.18806, A_S = 1.97806, h_S = 0.2893), by the partial internal forces
// 2·14.465·377.175 + 27.86²·0.71/4·23.5 kNcm = 141.49 kNm.
TEST_F(Sclass_Driver_Test, PlasticMethodsSetTheRequiredClass)
{
    struct Case {
        int method; // 1 shape interaction, 3 partial internal forces
        double M;   // kNm
        int hinge;
        int class_index;
    } cases[] = {{1, 50, 0, 2}, {1, 150, 0, 1}, {1, 150, 1, 0},
                 {3, 50, 0, 2}, {3, 150, 0, 1}, {3, 150, 1, 0}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.method << " " << k.M << " " << k.hinge);
        Check c(1, {30, 15, 0.71f, 1.07f});
        c.work.options[SCLASS_OPT_METHOD] = Ec(k.method);
        c.work.options[SCLASS_OPT_ELASTIC] = 0;
        c.work.options[SCLASS_OPT_CT] = Ec(1);
        c.option_flags = k.hinge ? 4 : 0;
        if (k.method == 1) {
            c.section.shape_kind = 3;
            c.work.shape[0] = 5.18806, c.work.shape[1] = 1.97806, c.work.shape[2] = 0.2893;
        } else {
            c.work.options[SCLASS_OPT_ELEMENTS] = Ec(0x1000);
            ASSERT_EQ(TSV_Check_Section(1, &c.section, &c.work, c.section.name), 3);
        }
        c.Run(0, 0, 0, k.M, 0, 0);
        ASSERT_EQ(c.result & 0x4800, 0x4800);
        EXPECT_EQ(c.result & 0x11008000, 0);
        EXPECT_EQ(c.rec.class_index, k.class_index);
    }
}
