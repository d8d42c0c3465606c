// Thin-walled model of the section checks: the standard types, the build with
// its cache, the direct-value models of bars and of sections given by their
// values, the imported section, and the elastic stresses at the stress points
// against hand calculations on the plate centre lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "prof_fixture.h"
#include "quorextr/checkmodel/qsmodel.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include "testutil.h"

namespace {

Sclass_Section_Rec Section(int type, int n = 0, const char *name = "    ")
{
    Sclass_Section_Rec s{};
    s.type = type;
    s.n = n;
    std::snprintf(s.name, sizeof s.name, "%s", name);
    return s;
}

Sclass_Check_Work_Rec Work(std::initializer_list<float> values)
{
    Sclass_Check_Work_Rec w{};
    int i = 0;
    for (float v : values) w.values[i++] = v;
    return w;
}

class Qsect_Model_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
        qsect_library_value_flags = 0x1e;
    }
    // The value flags are a program-wide word that some cases raise; the
    // next test (of any suite) finds it at its initial value again.
    void TearDown() override
    {
        qsect_library_value_flags = 0x1e;
        Prof_Test_Reset_Library();
        Qsect_Invalidate_Model_Cache();
    }
    // Parametrised section of a type: builds with force kind 1 (forces as given).
    static int Build(int type, std::initializer_list<float> values, int kind = 1)
    {
        const Sclass_Section_Rec s = Section(type);
        const Sclass_Check_Work_Rec w = Work(values);
        return Qsect_Build_Model_For_Check(&s, s.name, &w, kind, nullptr, nullptr);
    }
    const Qsect_Check_State_Rec &S = qsect_check_state;
};

TEST_F(Qsect_Model_Test, StandardTypesGiveTheirNodesLinesPartsAndCtRatios)
{
    // IPE300-like I section: m = min(t_w, t_f) = 0.71 takes the place of the root radius.
    DWQB_Reset_Model();
    const float ipe[36] = {30, 15, 0.71f, 1.07f};
    int flag = 0;
    EXPECT_EQ(Qsect_Build_Standard_Model(0, "I-Querschnitt  ", ipe, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(DWQB_Node_Count(), 6);
    EXPECT_EQ(DWQB_Line_Count(), 5);
    const int kinds[5] = {0, 0, 2, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(S.part_kind[i], kinds[i]) << i;
    EXPECT_NEAR(S.part_ct[0], (7.5 - 0.355 - 0.71) / 1.07, 1e-5);
    EXPECT_NEAR(S.part_ct[2], (30 - 2 * 1.07 - 2 * 0.71) / 0.71, 1e-5);

    // the same as a library profile with a root radius 1.5 (26th value): r replaces m
    float lib[36] = {30, 15, 0.71f, 1.07f};
    lib[25] = 1.5f;
    DWQB_Reset_Model();
    EXPECT_EQ(Qsect_Build_Standard_Model(7, "HX300", lib, &flag), 0);
    EXPECT_NEAR(S.part_ct[0], (7.5 - 0.355 - 1.5) / 1.07, 1e-5);
    EXPECT_NEAR(S.part_ct[2], (30 - 2 * 1.07 - 3.0) / 0.71, 1e-5);

    // an angle with t2 = 0 has both legs of thickness t1
    DWQB_Reset_Model();
    const float angle[36] = {10, 8, 1, 0};
    EXPECT_EQ(Qsect_Build_Standard_Model(0, "L-Querschnitt  ", angle, &flag), 0);
    EXPECT_EQ(DWQB_Line_Count(), 2);
    EXPECT_DOUBLE_EQ(DWQB_Find_Line(2)->t_m, 1.0);
    EXPECT_NEAR(S.part_ct[0], (10 - 0.5 - 1) / 1.0, 1e-6);
    EXPECT_NEAR(S.part_ct[1], (8 - 0.5 - 1) / 1.0, 1e-6);

    // a tube: 16 circular parts of c/t = D/t
    DWQB_Reset_Model();
    const float tube[36] = {20, 0, 0.5f};
    EXPECT_EQ(Qsect_Build_Standard_Model(0, "R-Querschnitt  ", tube, &flag), 0);
    EXPECT_EQ(DWQB_Line_Count(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(S.part_kind[i], -1);
        EXPECT_DOUBLE_EQ(S.part_ct[i], 40.0);
    }

    // an unknown name: empty model, still 0
    DWQB_Reset_Model();
    flag = 0;
    EXPECT_EQ(Qsect_Build_Standard_Model(0, "X12", ipe, &flag), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(DWQB_Node_Count(), 0);
}

TEST_F(Qsect_Model_Test, ZeroOrNegativeThicknessIsRejectedBeforeAnyCtRatio)
{
    // c/t of a plate of thickness 0 would be infinite or NaN: the model is refused.
    const struct {
        int type;
        float v[4];
    } cases[] = {
        {1, {30, 15, 0.71f, 0}}, {1, {30, 15, 0, 1.07f}}, {4, {30, 20, -1, 1.5f}}, {5, {10, 10, 0, 0}}};
    for (const auto &c : cases) {
        EXPECT_GT(Build(c.type, {c.v[0], c.v[1], c.v[2], c.v[3]}), 0) << c.type;
        EXPECT_EQ(S.force_kind, 0);
        EXPECT_EQ(S.parts, 0);
    }
}

TEST_F(Qsect_Model_Test, CacheKeepsTheModelAndRemembersAFailedBuild)
{
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}, 1), 0);
    EXPECT_EQ(S.force_kind, 1);
    // the same section with another force kind: no rebuild, only the kind changes
    qsect_check_state.sigma[0] = 123; // a rebuild would clear it
    EXPECT_EQ(Build(1, {30, 15, 0.71f, 1.07f}, 2), 0);
    EXPECT_EQ(S.force_kind, 2);
    EXPECT_EQ(S.sigma[0], 123);

    // a failed imported read answers 1 at once until the cache is invalidated
    const Sclass_Section_Rec imp = Section(99, 0, "    #Q000007");
    const Sclass_Check_Work_Rec w{};
    FILE *bad = testutil::Text_Stream("#Q000007\n7\n'Blech'\n2\n1 0.0\n");
    EXPECT_EQ(Qsect_Build_Model_For_Check(&imp, imp.name, &w, 1, bad, nullptr), 1); // node line of two fields
    FILE *good =
        testutil::Text_Stream("#Q000007\n7\n'Winkel'\n3\n1 0 10\n2 0 0\n3 10 0\n2\n1 1 2 1.0\n2 2 3 1.0\n");
    EXPECT_EQ(Qsect_Build_Model_For_Check(&imp, imp.name, &w, 1, good, nullptr), 1);
    EXPECT_EQ(std::ftell(good), 0);
    Qsect_Invalidate_Model_Cache();
    EXPECT_EQ(Qsect_Build_Model_For_Check(&imp, imp.name, &w, 1, good, nullptr), 0);
    EXPECT_STREQ(dwqb_compact_table.name, "Winkel");
    EXPECT_NEAR(dwqb_section_values.A, 20.0, 1e-9);
    std::fclose(bad);
    std::fclose(good);
}

TEST_F(Qsect_Model_Test, ImportedSectionNodeLimit)
{
    const Sclass_Section_Rec imp = Section(99, 0, "    #Q000001");
    const Sclass_Check_Work_Rec w{};
    for (int n : {100, 101}) {
        std::string text = "#Q000001\n1\n'Viele'\n" + std::to_string(n) + "\n";
        for (int i = 1; i <= n; ++i) text += std::to_string(i) + " " + std::to_string(i) + " 0\n";
        text += "1\n1 1 2 0.5\n";
        FILE *in = testutil::Text_Stream(text);
        FILE *msg = std::tmpfile();
        Qsect_Invalidate_Model_Cache();
        const int r = Qsect_Build_Model_For_Check(&imp, imp.name, &w, 1, in, msg);
        const std::string m = testutil::Stream_Text(msg);
        if (n == 100) {
            EXPECT_NE(r, 1); // read; the engine judges the loose nodes
            EXPECT_EQ(m, "");
        } else {
            EXPECT_EQ(r, 1);
            EXPECT_EQ(m, " Es sind zuviele Knoten im Orvo-Skarn-Profil vorhanden.\n");
        }
        std::fclose(in);
        std::fclose(msg);
    }
}

TEST_F(Qsect_Model_Test, SectionGivenByValuesAndFlatBar)
{
    // A = 0.005 m², I = 1e-4 m⁴, W_u = 0 (no coefficient), W_o = 5e-4 m³
    const Sclass_Section_Rec v = Section(-1);
    const Sclass_Check_Work_Rec w = Work({0.005f, 1e-4f, 0, 5e-4f});
    ASSERT_EQ(Qsect_Build_Model_For_Check(&v, v.name, &w, 4, nullptr, nullptr), 0);
    ASSERT_EQ(S.points, 2);
    EXPECT_NEAR(S.c_N[0], 1 / 50.0, 1e-9);
    EXPECT_NEAR(S.c_My[0], 1 / 500.0, 1e-9);
    EXPECT_EQ(S.c_My[1], 0.0);
    Qsect_Calc_Point_Stresses(-100, 0, 0, 0, 1000, 0, 0, 0); // kN, kNcm
    EXPECT_NEAR(S.sigma[0], -2 + 2, 1e-6);
    EXPECT_NEAR(S.sigma[1], -2, 1e-6);

    // flat bar 20 × 1 cm asked with kind 1 is evaluated with the shear resultant (kind 5)
    const Sclass_Section_Rec f = Section(11);
    const Sclass_Check_Work_Rec fw = Work({20, 1});
    ASSERT_EQ(Qsect_Build_Model_For_Check(&f, f.name, &fw, 1, nullptr, nullptr), 0);
    EXPECT_EQ(S.force_kind, 5);
    ASSERT_EQ(S.points, 4);
    // V_y = 30, V_z = 40: resultant 50 kN, τ = 1.5·50/20 = 3.75 kN/cm²
    // M_y = 100 kNcm about the strong axis: W = 1·20²/6 = 66.667, σ = 1.5
    Qsect_Calc_Point_Stresses(0, 30, 40, 0, 100, 0, 0, 0);
    EXPECT_NEAR(S.tau_abs, 3.75, 1e-6);
    EXPECT_NEAR(S.sigma_abs, 1.5, 1e-5);
    EXPECT_NEAR(S.sigma_v_abs, std::sqrt(1.5 * 1.5 + 3 * 3.75 * 3.75), 1e-5);
}

TEST_F(Qsect_Model_Test, EqualStressesReportTheFirstPoint)
{
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}), 0);
    Qsect_Calc_Point_Stresses(-50, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(S.i_sigma_min, 0);
    EXPECT_EQ(S.i_sigma_max, 0);
    EXPECT_NEAR(S.sigma_min, S.sigma_max, 1e-12);
}

// I section on its centre lines: h = 30, b = 15, t_w = 0.71, t_f = 1.07 (cm).
// Flange distance h_f = h − t_f = 28.93; A = 2·b·t_f + h_f·t_w;
// I_y = 2·b·t_f·(h_f/2)² + t_w·h_f³/12; I_z = 2·t_f·b³/12.
TEST_F(Qsect_Model_Test, ISectionStressesByHand)
{
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}), 0);
    const double b = 15, tw = 0.71, tf = 1.07, hf = 30 - 1.07;
    const double A = 2 * b * tf + hf * tw;
    const double Iy = 2 * b * tf * hf * hf / 4 + tw * hf * hf * hf / 12;
    const double Iz = 2 * tf * b * b * b / 12;
    EXPECT_NEAR(dwqb_section_values.A, A, 1e-4);
    // N = −200 kN, M_y = 5000 kNcm: extreme fibre at h/2 = 15
    Qsect_Calc_Point_Stresses(-200, 0, 0, 0, 5000, 0, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 200 / A + 5000 * 15 / Iy, 1e-4);
    EXPECT_NEAR(S.sigma_max, -200 / A + 5000 * 15 / Iy, 1e-4);
    // M_z = 1000 kNcm: flange tips at b/2
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 0, 1000, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 1000 * 7.5 / Iz, 1e-4);
    // V_z = 300 kN: web centre τ = V·S/(I·t_w), S = b·t_f·h_f/2 + t_w·(h_f/2)²/2
    const double Sy = b * tf * hf / 2 + tw * hf * hf / 8;
    Qsect_Calc_Point_Stresses(-200, 0, 300, 0, 0, 0, 0, 0);
    EXPECT_NEAR(S.tau_abs, 300 * Sy / (Iy * tw), 1e-4);
    // web centre point (line 3, station 5, axis): σ = N/A, σ_v = √(σ² + 3τ²)
    const int web_centre = 33 * 2 + 3 * 5;
    const double tau = 300 * Sy / (Iy * tw), sig = -200 / A;
    EXPECT_NEAR(std::fabs(S.tau[web_centre]), tau, 1e-4);
    EXPECT_NEAR(S.sigma_v[web_centre], std::sqrt(sig * sig + 3 * tau * tau), 1e-4);
    // V_y = 100 kN: flange at the web, τ = V·(t_f·b/2·b/4)/(I_z·t_f) per flange half
    Qsect_Calc_Point_Stresses(0, 100, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(S.tau_abs, 100 * (b / 2) * (b / 4) / Iz, 1e-4);
}

// Box on its centre lines: h = 30, b = 20, t_w = 1, t_f = 1.5; centre-line
// width b_c = 19, height h_c = 28.5. I_y = 2·t_f·b_c·(h_c/2)² + 2·t_w·h_c³/12;
// under V_z the flow vanishes at the flange middles (symmetry), so at the
// neutral axis τ = V·(t_f·b_c/2·h_c/2 + t_w·(h_c/2)²/2)/(I_y·t_w).
TEST_F(Qsect_Model_Test, BoxStressesByHand)
{
    ASSERT_EQ(Build(4, {30, 20, 1, 1.5f}), 0);
    const double bc = 19, hc = 28.5, tw = 1, tf = 1.5;
    const double A = 2 * bc * tf + 2 * hc * tw;
    const double Iy = 2 * tf * bc * hc * hc / 4 + 2 * tw * hc * hc * hc / 12;
    const double Iz = 2 * tw * hc * bc * bc / 4 + 2 * tf * bc * bc * bc / 12;
    EXPECT_NEAR(dwqb_section_values.A, A, 1e-4);
    Qsect_Calc_Point_Stresses(100, 0, 0, 0, 4000, 0, 0, 0);
    EXPECT_NEAR(S.sigma_max, 100 / A + 4000 * 15 / Iy, 1e-4);
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 0, 3000, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 3000 * 10 / Iz, 1e-4);
    const double S_half = tf * bc / 2 * hc / 2 + tw * hc * hc / 8;
    Qsect_Calc_Point_Stresses(0, 0, 250, 0, 0, 0, 0, 0);
    EXPECT_NEAR(S.tau_abs, 250 * S_half / (Iy * tw), 1e-3);
    const double S_half_z = tw * hc / 2 * bc / 2 + tf * bc * bc / 8;
    Qsect_Calc_Point_Stresses(0, 150, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(S.tau_abs, 150 * S_half_z / (Iz * tf), 1e-3);
    // comparison stress where both act: the largest one is at least the
    // pure values and at most their sum by √(σ² + 3τ²)
    Qsect_Calc_Point_Stresses(0, 0, 250, 0, 4000, 0, 0, 0);
    for (int i = 0; i < S.points; ++i)
        ASSERT_NEAR(S.sigma_v[i], std::sqrt(S.sigma[i] * S.sigma[i] + 3 * S.tau[i] * S.tau[i]), 1e-9);
}

// Equal angle, legs L = 9.5 on the centre lines (h = b = 10, t = 1). About
// the symmetry axis u: I_u = t·L³/3, farthest fibre the leg tips at
// (L + t/2)/√2; about v: I_v = t·L³/12, farthest (L/2 + t/2)/√2. Shear along
// v (bending about u): τ_max = 3V/(2√2·t·L) at the corner; along u:
// τ_max = 1.5V/(√2·t·L) at the leg middles.
TEST_F(Qsect_Model_Test, AngleStressesByHand)
{
    ASSERT_EQ(Build(5, {10, 10, 1, 1}), 0);
    const double L = 9.5, t = 1, r2 = std::sqrt(2.0);
    const double Iu = t * L * L * L / 3, Iv = t * L * L * L / 12;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    EXPECT_NEAR(v.A, 2 * L * t, 1e-9);
    const bool xi_is_u = std::fabs(v.I_xi - Iu) < 1e-3;
    ASSERT_NEAR(xi_is_u ? v.I_eta : v.I_xi, Iv, 1e-3);
    const double c_u = (L + t / 2) / r2, c_v = (L / 2 + t / 2) / r2;
    // force kind 1: M_y acts about ξ, M_z about η
    Qsect_Calc_Point_Stresses(-50, 0, 0, 0, 500, 0, 0, 0);
    const double Ixi = xi_is_u ? Iu : Iv, c_xi = xi_is_u ? c_u : c_v;
    EXPECT_NEAR(S.sigma_abs, 50 / (2 * L * t) + 500 * c_xi / Ixi, 1e-3);
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 0, 500, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 500 * (xi_is_u ? c_v : c_u) / (xi_is_u ? Iv : Iu), 1e-3);
    const double tau_u_bending = 3 * 40 / (2 * r2 * t * L), tau_v_bending = 1.5 * 40 / (r2 * t * L);
    Qsect_Calc_Point_Stresses(0, 0, 40, 0, 0, 0, 0, 0); // V along η, bending about ξ
    EXPECT_NEAR(S.tau_abs, xi_is_u ? tau_u_bending : tau_v_bending, 1e-3);
    Qsect_Calc_Point_Stresses(0, 40, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(S.tau_abs, xi_is_u ? tau_v_bending : tau_u_bending, 1e-3);
}

TEST_F(Qsect_Model_Test, PartStressesAndForceTransforms)
{
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}), 0);
    Qsect_Calc_Point_Stresses(-100, 0, 0, 0, 0, 0, 0, 0);
    double ct, a, b;
    EXPECT_EQ(Qsect_Get_Part_Stresses(2, &ct, &a, &b), 2);
    EXPECT_NEAR(a, 10 * S.sigma[66], 1e-12);
    EXPECT_NEAR(b, 10 * S.sigma[96], 1e-12);
    EXPECT_EQ(Qsect_Get_Part_Stresses(5, &ct, &a, &b), -2);
    EXPECT_EQ(ct, 0.0);

    double f[8] = {1, 3, 4, 5, 6, 8, 7, 2};
    Qsect_Transform_By_Angle(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], 0.3, 7);
    EXPECT_DOUBLE_EQ(f[4], 10.0); // √(6² + 8²)
    EXPECT_DOUBLE_EQ(f[2], 5.0);  // √(3² + 4²)
    EXPECT_EQ(f[1], 0.0);
    EXPECT_EQ(f[5], 0.0);
    Qsect_Transform_By_Angle(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], 0.3, 0);
    for (double x : f) EXPECT_EQ(x, 0.0);

    double g[8] = {10, 1, 2, 0, 3, 4, 0.5, 0.25}, h[8];
    std::memcpy(h, g, sizeof g);
    Qsect_Shift_Forces(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7], 1, 2, 0.5, 0.4, 3, -1, 2, 5);
    Qsect_Unshift_Forces(&h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7], 1, 2, 0.5, 0.4, 3, -1, 2, 5);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(h[i], g[i], 1e-12) << i;
}

} // namespace

namespace {

// IPE300 from the shipped profile library: the table values replace the
// centre-line values (area 53.81 cm², I_y = 8356 cm⁴, W_el,y = 2·I_y/h = 557.1 cm³).
TEST_F(Qsect_Model_Test, LibraryProfileTakesTheTableValues)
{
    testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data"), exec("EXEC", ZV_SOURCE_DIR "/data");
    float r[35];
    char status[5];
    const int n = Prof_Lookup_Values("IPE300", r, status);
    ASSERT_GT(n, 0);
    const Sclass_Section_Rec s = Section(0, n, "    IPE300");
    const Sclass_Check_Work_Rec w{};
    ASSERT_EQ(Qsect_Build_Model_For_Check(&s, s.name, &w, 1, nullptr, nullptr), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    EXPECT_NEAR(v.A, 53.81, 0.01);
    EXPECT_NEAR(v.I_xi, 8356, 0.5);
    EXPECT_NEAR(v.W_xi_max, 557.1, 0.1);
    // the plastic moduli of the table (628.4 and 125.2 cm³), not the radii of
    // gyration that stand next to them
    EXPECT_NEAR(v.W_pl_y, 628.4, 0.1);
    EXPECT_NEAR(v.W_pl_z, 125.2, 0.1);
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 10000, 0, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 10000 * 15 / 8356.0, 0.01);
}

} // namespace

namespace {

// A placement of (0, 0, 0) is the same request as none; a profile turned by
// 90° ('-' first) swaps the table's principal moments and plastic moduli.
TEST_F(Qsect_Model_Test, PlacementAndTurnedProfile)
{
    testutil::Env_Guard data("DATA", ZV_SOURCE_DIR "/data"), exec("EXEC", ZV_SOURCE_DIR "/data");
    float r[35];
    char status[5];
    const int n = Prof_Lookup_Values("IPE300", r, status);
    ASSERT_GT(n, 0);
    const Sclass_Section_Rec s = Section(0, n, "    IPE300");
    const Sclass_Check_Work_Rec w{};
    const double zero[3] = {0, 0, 0};
    ASSERT_EQ(Qsect_Build_Section_Model(zero, &s, s.name, &w, 1, nullptr, nullptr), 0);
    qsect_check_state.sigma[0] = 77; // kept: the same request
    ASSERT_EQ(Qsect_Build_Model_For_Check(&s, s.name, &w, 1, nullptr, nullptr), 0);
    EXPECT_EQ(S.sigma[0], 77);

    const Sclass_Section_Rec t = Section(0, n, "-   IPE300");
    ASSERT_EQ(Qsect_Build_Model_For_Check(&t, t.name, &w, 1, nullptr, nullptr), 0);
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    EXPECT_NEAR(v.I_xi, 603.8, 0.1);
    EXPECT_NEAR(v.I_eta, 8356, 0.5);
    EXPECT_NEAR(v.W_pl_y, 125.2, 0.1);
    // M_y now bends about the weak axis: σ = M·(b/2)/I_z at the flange tips
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 1000 * 7.5 / 603.778, 1e-3);
}

} // namespace

namespace {

// Parametrised sections take the standard section values when the flags'
// high bits ask for them (as the member checks set them, 0x1e01e).
TEST_F(Qsect_Model_Test, ParametrisedSectionsTakeTheStandardValues)
{
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    // I h = 30, b = 15, s = 0.71, t = 1.07 on the full plates:
    //   A = 2·15·1.07 + 0.71·(30 − 2.14) = 32.1 + 19.7806 = 51.8806
    //   I_y = (15·30³ − 14.29·27.86³)/12 = 33750 − 25751.01 = 7998.99
    //   W_y = I_y/15 = 533.266; I_z = (2·1.07·15³ + 27.86·0.71³)/12 = 602.706
    // the centre lines alone would give I_y ≈ 8150
    qsect_library_value_flags = 0x1e01e;
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(v.A, 51.8806, 1e-4);
    EXPECT_NEAR(v.I_xi, 7998.99, 0.01);
    EXPECT_NEAR(v.I_eta, 602.706, 1e-3);
    EXPECT_NEAR(v.W_xi_max, 533.266, 1e-3);
    EXPECT_NEAR(v.W_xi_min, -533.266, 1e-3);
    EXPECT_NEAR(v.y_s, 0, 1e-9);
    EXPECT_NEAR(v.z_s, 0, 1e-9);
    // σ at the outer face of the flange under M_y = 1000 kNcm with the
    // replaced second moment: M·(h/2)/I_y
    Qsect_Calc_Point_Stresses(0, 0, 0, 0, 1000, 0, 0, 0);
    EXPECT_NEAR(S.sigma_abs, 1000 * 15 / 7998.99, 1e-5);
    // the torsion constant only when 0x4000 asks for it: the thin-walled
    // value Σ b·t³/3 stays without it
    const double I_T = v.I_T;
    qsect_library_value_flags = 0x1e01e & ~0x4000;
    Qsect_Invalidate_Model_Cache();
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(v.I_xi, 7998.99, 0.01);
    EXPECT_NE(v.I_T, I_T);
    EXPECT_NEAR(I_T, 15.407, 1e-3);
    // without the high bits the model's own values stay
    qsect_library_value_flags = 0x1e;
    Qsect_Invalidate_Model_Cache();
    ASSERT_EQ(Build(1, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_GT(v.I_xi, 8100);

    // L 10 × 6 × 1: the model is centred on its nodes, at (−3.25, −5.25)
    // before; the legs 1 × 10 and 5 × 1 have their centroid at
    // y = (10·(−0.5) + 5·(−3.5))/15 = −1.5, z = (10·(−5) + 5·(−0.5))/15 = −3.5,
    // so at (1.75, 1.75) in the centred model (the centre lines would put it
    // at 1.742)
    qsect_library_value_flags = 0x1e01e;
    Qsect_Invalidate_Model_Cache();
    ASSERT_EQ(Build(5, {10, 6, 1, 1}), 0);
    EXPECT_NEAR(v.A, 15, 1e-9);
    EXPECT_NEAR(v.y_s, 1.75, 1e-6);
    EXPECT_NEAR(v.z_s, 1.75, 1e-6);
    EXPECT_NEAR(v.I_xi, 96.25 + std::sqrt(5050.0), 1e-4);
    EXPECT_NEAR(v.alpha, 0.5 * std::atan2(90.0, 110.0), 1e-9);

    // the turned I (type 14): the principal moments change places
    Qsect_Invalidate_Model_Cache();
    ASSERT_EQ(Build(14, {30, 15, 0.71f, 1.07f}), 0);
    EXPECT_NEAR(v.I_xi, 602.706, 1e-3);
    EXPECT_NEAR(v.I_eta, 7998.99, 0.01);
}

} // namespace
