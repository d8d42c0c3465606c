// Plastic limit state on the outline: a rectangle and an I section reach the
// plastic resistances of EN 1993-1-1 6.2 (N_pl, M_pl, the N-M interaction of
// 6.2.9.1) and the von Mises shear reduction of the yield strength; solver
// failures and bad input are failures, never results.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "plo_fixture.h"
#include "quorextr/plastic/plo.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/thinwalled/dwqbplast.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

using plo_fixture::Build_Rectangle;
using plo_fixture::fy;
using plo_fixture::No_Warping;
using plo_fixture::steel;

TEST(Plo, RectangleReachesNplMplAndTheInteraction)
{
    Build_Rectangle();
    const double Npl = 4700, Mpl = 23500;
    struct Case {
        const char *what;
        double n; // N/N_pl
        double m; // M_y/M_pl
    } cases[] = {{"N_pl tension", 1, 0},
                 {"N_pl compression", -1, 0},
                 {"M_pl,y", 0, 1},
                 // EN 1993-1-1 6.2.9.1, rectangle: M_N = M_pl·(1 − n²)
                 {"n = 0.5", 0.5, 0.75},
                 {"n = -0.3", -0.3, 0.91}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // a fifth of the resistance: U = 0.2
        const Sclass_Forces_Rec f{0.2 * c.n * Npl, 0, 0, 0, 0.2 * c.m * Mpl, 0, 0, 0};
        PLO_Result_Rec r{};
        const PLO_Params_Rec p = No_Warping();
        ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 1);
        EXPECT_NEAR(r.U, 0.2, 0.005 * 0.2);
        EXPECT_EQ(r.flags & (PLO_RAN | PLO_NO_SHEAR | PLO_NO_WARPING | PLO_LIMIT_STATE),
                  PLO_RAN | PLO_NO_SHEAR | PLO_NO_WARPING | PLO_LIMIT_STATE);
        EXPECT_FALSE(r.flags & PLO_NO_NORMAL);
        // no shear: λ = 100/tolerance
        EXPECT_NEAR(r.lambda, 1e5, 1e-6);
        EXPECT_NEAR(r.N, c.n * Npl, 0.005 * Npl);
        EXPECT_NEAR(r.My, c.m * Mpl, 0.005 * Mpl);
    }
}

TEST(Plo, RectangleUnderShearAndBending)
{
    Build_Rectangle();
    const double Mpl = 23500, Vpl = 200 * fy / std::sqrt(3.0);
    const PLO_Params_Rec p = No_Warping();
    // shear alone: U = V/V_pl
    {
        const Sclass_Forces_Rec f{0, 0, 0.4 * Vpl, 0, 0, 0, 0, 0};
        PLO_Result_Rec r{};
        ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 1);
        EXPECT_TRUE(r.flags & PLO_NO_NORMAL);
        EXPECT_NEAR(r.U, 0.4, 1e-9);
        EXPECT_NEAR(r.lambda, 2.5, 1e-9);
    }
    // shear with bending: the whole rectangle carries τ = V/A, so its yield
    // strength is f_y·√(1 − (λ·v)²) with v = V/V_pl; the limit λ·m =
    // √(1 − λ²v²) gives U = 1/λ = √(m² + v²). For v = 0.6, m = 0.5: U = 0.781.
    // EN 1993-1-1 6.2.8 (ρ = (2v − 1)² = 0.04, M_V = 0.96·M_pl) would allow
    // more: the von Mises reduction lies on the safe side of it.
    {
        const double v = 0.6, m = 0.5;
        const Sclass_Forces_Rec f{0, 0, v * Vpl, 0, m * Mpl, 0, 0, 0};
        PLO_Result_Rec r{};
        PLO_Line_Results_Rec *lines = nullptr;
        ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, &lines), 1);
        const double U = std::sqrt(m * m + v * v);
        EXPECT_NEAR(r.U, U, 0.005 * U);
        EXPECT_FALSE(r.flags & (PLO_NO_SHEAR | PLO_NO_NORMAL | PLO_ONE_STEP));
        EXPECT_GT(r.U, m / 0.96);
        EXPECT_NEAR(r.Vz, v * Vpl * r.lambda, 1e-9);
        ASSERT_NE(lines, nullptr);
        ASSERT_EQ(lines->count, 1);
        EXPECT_EQ(lines->items[0].id, 1);
        EXPECT_NEAR(lines->items[0].item.utilisation, v, 1e-9);
        EXPECT_NEAR(lines->items[0].weight, 200, 1e-9);
        EXPECT_EQ(PLO_Find_Line_Result(lines, 1), &lines->items[0]);
        EXPECT_EQ(PLO_Find_Line_Result(lines, 2), nullptr);
        // the slot's object is reused
        PLO_Line_Results_Rec *same = lines;
        ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, &lines), 1);
        EXPECT_EQ(lines, same);
        PLO_Free_Line_Results(lines);
    }
}

TEST(Plo, NoForces)
{
    Build_Rectangle();
    const PLO_Params_Rec p = No_Warping();
    const Sclass_Forces_Rec f{};
    PLO_Result_Rec r{};
    ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 1);
    EXPECT_EQ(r.flags & (PLO_NO_NORMAL | PLO_NO_SHEAR), PLO_NO_NORMAL | PLO_NO_SHEAR);
    EXPECT_NEAR(r.lambda, 1e5, 1e-6);
    EXPECT_NEAR(r.U, 1e-5, 1e-12);
}

// The I section of the fixture (flanges 20 × 1.5 at z = ±15, web t = 1)
// covers flanges 20 × 1.5 and the web between the flange faces:
// W_pl,y = 2·20·1.5·15 + 14.25² = 1103.06 cm³, M_pl,y = 25922 kNcm,
// A = 88.5 cm², N_pl = 2079.75 kN. The engine's web line reaches the flange
// centre lines: its outline is 30 × 1 (W_pl = 15² = 225 cm³), so the flange
// lines hold the rest, 878.06 cm³.
TEST(Plo, ISectionUnderNormalForceBendingAndShear)
{
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    const double Npl = 88.5 * fy, Wpl = 2 * 20 * 1.5 * 15 + 14.25 * 14.25, Mpl = Wpl * fy;
    const PLO_Params_Rec p = No_Warping();
    for (double n : {0.0, 0.25}) {
        // EN 1993-1-1 6.2.9.1 for the N-M interaction of an I section would
        // be an approximation; the closed form for this section with the
        // neutral axis in the web (n·N_pl below the web's 28.5·f_y):
        // N = 2·z_n·t_w·f_y, M = M_pl − z_n²·t_w·f_y
        const double zn = n * Npl / (2 * 1 * fy), M = Mpl - zn * zn * fy;
        const Sclass_Forces_Rec f{0.5 * n * Npl, 0, 0, 0, 0.5 * M, 0, 0, 0};
        PLO_Result_Rec r{};
        ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 1) << n;
        EXPECT_NEAR(r.U, 0.5, 0.005 * 0.5) << n;
    }
    // the warping degree of freedom changes nothing without a bimoment
    {
        PLO_Params_Rec w = p;
        w.options = 0x4;
        const Sclass_Forces_Rec f{0, 0, 0, 0, 0.5 * Mpl, 0, 0, 0};
        PLO_Result_Rec r{};
        ASSERT_EQ(PLO_Calc(&f, &steel, &w, &r, nullptr), 1);
        EXPECT_FALSE(r.flags & PLO_NO_WARPING);
        EXPECT_NEAR(r.U, 0.5, 0.005 * 0.5);
        EXPECT_NEAR(r.B, 0, 0.01 * Mpl);
    }
    // bending with shear V_z: only the web line carries it, τ = V_z/30 cm²,
    // v = √3·τ/f_y; the limit λ solves λ·M = f_y·(878.06 + 225·√(1 − (λ·v)²))
    {
        const double Vz = 150, M = 0.6 * Mpl, v = std::sqrt(3.0) * Vz / 30 / fy;
        double lo = 0, hi = 1 / v;
        for (int i = 0; i < 200; ++i) {
            const double l = (lo + hi) / 2;
            (l * M < fy * (Wpl - 225 + 225 * std::sqrt(1 - l * l * v * v)) ? lo : hi) = l;
        }
        const double U = 1 / lo;
        const Sclass_Forces_Rec f{0, 0, Vz, 0, M, 0, 0, 0};
        PLO_Result_Rec r{};
        ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 1);
        EXPECT_NEAR(r.U, U, 0.005 * U);
        // with the one-step estimate the utilisation is the combination of
        // U_V = 1/λ and U_N = 1/λ_N at the estimated shear level
        PLO_Params_Rec q = p;
        q.options |= 0x2;
        PLO_Result_Rec e{};
        ASSERT_EQ(PLO_Calc(&f, &steel, &q, &e, nullptr), 1);
        EXPECT_TRUE(e.flags & PLO_ONE_STEP);
        const double UV = 1 / e.lambda, UN = 1 / e.lambda_N;
        EXPECT_NEAR(e.U, std::max(UV, std::sqrt(UV * UV + UN * UN * (1 - UV * UV))), 1e-12);
    }
}

TEST(Plo, FailuresAreReported)
{
    Build_Rectangle();
    const PLO_Params_Rec p = No_Warping();
    PLO_Result_Rec r{};
    const Sclass_Forces_Rec nan_force{NAN, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(PLO_Calc(&nan_force, &steel, &p, &r, nullptr), 0);
    EXPECT_EQ(r.U, -1.0);
    const Sclass_Forces_Rec f{100, 0, 0, 0, 0, 0, 0, 0};
    PLO_Strength_Rec bad = steel;
    bad.f_yd = NAN;
    EXPECT_EQ(PLO_Calc(&f, &bad, &p, &r, nullptr), 0);
    EXPECT_EQ(PLO_Calc(nullptr, &steel, &p, &r, nullptr), 0);
    // a target utilisation that is not positive
    for (double eta : {0.0, -1.0, (double)NAN}) {
        PLO_Strength_Rec odd = steel;
        odd.eta_t = eta;
        EXPECT_EQ(PLO_Calc(&f, &odd, &p, &r, nullptr), 0) << eta;
    }
    // a section of weld lines only has no area: the ultimate search finds
    // no plane, and that is a failure
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, -10);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Line_Input_Rec weld{1, 1, 0, {}};
    DWQB_Add_Line(1, 1, 1, 2, &weld);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    EXPECT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 0);
    EXPECT_EQ(r.U, -1.0);
    Build_Rectangle();
    // without a usable model there is no solid model: a failure, and the
    // slot's object is freed
    dwqb_compact_table.options = 0;
    PLO_Line_Results_Rec *lines = (PLO_Line_Results_Rec *)calloc(1, sizeof(PLO_Line_Results_Rec));
    EXPECT_EQ(PLO_Calc(&f, &steel, &p, &r, &lines), 0);
    EXPECT_EQ(lines, nullptr);
    EXPECT_EQ(r.U, -1.0);
}

} // namespace

namespace {
TEST(Plo, ISectionUnderABimoment)
{
    // The bimoment of an I section is carried by opposite bending of the
    // flanges about the web axis, M_f = B/h_s with h_s = 30 cm; each flange
    // reaches M_pl,f = f_y·t_f·b²/4 = 23.5·1.5·20²/4 = 3525 kNcm, so
    // B_pl = M_pl,f·h_s = 105750 kNcm².
    dwqb_fixture::Build(dwqb_fixture::I_Shape(), DWQB_OPT_TOPOLOGY);
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
    PLO_Params_Rec p = No_Warping();
    p.options = 0x4;
    const double Bpl = 23.5 * 1.5 * 400 / 4 * 30;
    const Sclass_Forces_Rec f{0, 0, 0, 0, 0, 0, 0, 0.5 * Bpl};
    PLO_Result_Rec r{};
    ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, nullptr), 1);
    EXPECT_NEAR(r.U, 0.5, 0.005 * 0.5);
    EXPECT_FALSE(r.flags & PLO_NO_WARPING);
    // the limit state at λ_N = 2 carries B_pl
    EXPECT_NEAR(r.B, Bpl, 0.005 * Bpl);
}

TEST(Plo, LineLawsAtAShearLevel)
{
    // a line used beyond its shear capacity keeps f·√(1 − 0.9999995²) with
    // the hardening ratio applied to that strength, so its yield stress stays
    // above 0; a line missing from the solid model is reported and skipped
    Build_Rectangle();
    const double key[5] = {23.5, 21000, 150, 0.001, 0};
    struct {
        TSG_Result_Rec head;
        TSG_Line_Item_Rec items[2];
    } tsg{};
    tsg.head.items = tsg.items;
    tsg.head.count = tsg.head.capacity = 2;
    tsg.items[0].id = 1;
    tsg.items[0].utilisation = 2.0;
    tsg.items[1].id = 7;
    Solid_Section_Rec *model = Get_DWQB_PLO_TSG_Querschnitt(key, &tsg.head, 1.0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, DWQB_Get_PLO_Solid_Model(key));
    Solid_Bilinear_Law_Rec full{}, reduced{};
    const double f_red = 235 * std::sqrt(1 - 0.9999995 * 0.9999995);
    ASSERT_EQ(Solid_Bilinear_Law(210000, f_red, 150, 0.001 * f_red * 1000 / 150, &reduced), 1);
    ASSERT_EQ(Solid_Bilinear_Law(210000, 235, 150, 0.001 * 235 * 1000 / 150, &full), 1);
    const Solid_Material_Rec *m = Solid_Find_Material(model, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->params.betaZ, reduced.betaZ);
    EXPECT_GT(m->params.betaZ, 0);
    // shear level 0 gives the full strength back
    Get_DWQB_PLO_TSG_Querschnitt(key, &tsg.head, 0.0);
    EXPECT_DOUBLE_EQ(m->params.betaZ, full.betaZ);
}
} // namespace

namespace {
TEST(Plo, SetupAndTheCheckEntry)
{
    Sclass_Section_Rec s{};
    Sclass_Check_Work_Rec w{};
    const int ready = prof_library_ready;
    prof_library_ready = 0;
    s.type = 99;
    EXPECT_EQ(PLO_Applies(&s, &w, "    X"), 0);
    EXPECT_EQ(PLO_Setup(nullptr, &s, &w, "    X"), 2);
    prof_library_ready = 1;
    // imported and parametrised sections, but not flat and round bars nor a
    // section given by its values
    for (auto [type, applies] : {std::pair{99, 1}, {5, 1}, {11, 0}, {12, 0}, {-1, 0}}) {
        s.type = type;
        EXPECT_EQ(PLO_Applies(&s, &w, "    X"), applies) << type;
    }
    s.type = 5;
    const PLO_Defaults_Rec d{0x7fffff, 0.002, 120, 0.001, 1.0};
    ASSERT_EQ(PLO_Setup(&d, &s, &w, "    X"), 4);
    EXPECT_EQ(Sclass_Get_PLO_Option_Word(&s, &w), 0xfffff | 0x1000000);
    const float *block = Sclass_Get_PLO_Param_Block(&s, &w);
    EXPECT_EQ(block[0], 1.0f);
    EXPECT_EQ(block[1], 1.0f);
    EXPECT_EQ(block[2], 0.002f);
    EXPECT_EQ(block[3], 120.0f);
    EXPECT_EQ(block[6], 0.0f);
    EXPECT_EQ(w.plo[0], 0.002);
    prof_library_ready = ready;

    // the check entry takes the option word and the tolerance of the slot:
    // without warping the rectangle reaches N_pl as PLO_Calc does
    Build_Rectangle();
    ASSERT_EQ(1, Sclass_Set_PLO_Option_Word(&s, &w, 0x1000001));
    const Sclass_Forces_Rec f{0.2 * 4700, 0, 0, 0, 0, 0, 0, 0};
    PLO_Result_Rec r{};
    ASSERT_EQ(PLO_Calc_For_Check(&f, &steel, &s, &w, nullptr, &r, nullptr), 1);
    EXPECT_TRUE(r.flags & PLO_NO_WARPING);
    EXPECT_NEAR(r.U, 0.2, 0.005 * 0.2);
    EXPECT_NEAR(r.lambda, 100 / (double)0.002f, 1e-6); // the tolerance travels as a float
}
} // namespace
