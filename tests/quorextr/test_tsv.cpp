// The partial internal forces method on a three-plate I section against hand
// calculations of its closed forms (the plastic stress blocks of the plates).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quorextr/plastic/tsv.h"

namespace {

// Flanges 15 × 1.07 at z = ∓14.465, web 27.86 × 0.71, all centres on the z axis.
TSV_Section_Params I_Section()
{
    TSV_Section_Params sp{};
    sp.kind = TSV_KIND_TWO_FLANGES;
    sp.P[3] = -14.465;
    sp.P[7] = 14.465;
    sp.P[8] = sp.P[12] = 15;
    sp.P[9] = sp.P[13] = 1.07;
    sp.P[10] = 27.86;
    sp.P[11] = 0.71;
    return sp;
}

const double fy[2] = {23.5, 23.5};
const double N_pl_f = 15 * 1.07 * 23.5;               // 377.175 kN per flange
const double A_w = 27.86 * 0.71, N_pl_w = A_w * 23.5; // 464.844 kN

TEST(Tsv, NormalForceOnlyRaisesLambdaToThePlasticLimit)
{
    const TSV_Section_Params sp = I_Section();
    TSV_Result_Rec r;
    Sclass_Forces_Rec f{100, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &sp, &r, nullptr));
    EXPECT_NEAR(r.Nmax_o, N_pl_f, 1e-9);
    EXPECT_NEAR(r.Nmax_s, N_pl_w, 1e-9);
    EXPECT_NEAR(r.U_N, 100 / (2 * N_pl_f + N_pl_w), 1e-12);
    EXPECT_EQ(r.status, 0x170001f);

    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, fy, &sp, &r));
    // U(lambda) = 100·lambda / N_pl is stopped between 0.995 and 1.
    const double N_pl = 2 * N_pl_f + N_pl_w;
    EXPECT_GE(r.U, 100 / N_pl);
    EXPECT_LE(r.U, 100 / N_pl / 0.995);
    EXPECT_EQ(r.status, 0x170001f);

    // Beyond N_pl the evaluation stops at the normal force stage and the
    // search supplies U = 1/lambda > 1.
    f.N = 1500;
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, fy, &sp, &r));
    EXPECT_EQ(r.status, 0x1700013);
    EXPECT_GE(r.U, 1500 / N_pl);
    EXPECT_LE(r.U, 1500 / N_pl / 0.995);
}

// N + M_y + V_z. The shear stage reduces the web: tau = V/A_w, U_tau,s =
// √3·tau/f_y, rho_s = √(1 − U_tau,s²). With N inside the web's range the
// plastic moment is that of both flanges at full strength plus the web's
// M_w(N) = (h_s/4)·(N_pl,s² − N²)/N_pl,s with N_pl,s = rho_s·A_w·f_y.
double Hand_U_My(double lambda, double N, double M, double V)
{
    const double tau = lambda * V / A_w, u = std::sqrt(3.0) * tau / 23.5;
    const double Nw = std::sqrt(1 - u * u) * N_pl_w, n = lambda * N;
    const double M_pl = 2 * 14.465 * N_pl_f + 27.86 / 4 * (Nw * Nw - n * n) / Nw;
    return lambda * M / M_pl;
}

TEST(Tsv, ISectionUnderNormalForceMomentAndShear)
{
    const TSV_Section_Params sp = I_Section();
    const double N = 200, M = 9000, V = 100;
    Sclass_Forces_Rec f{N, 0, V, 0, M, 0, 0, 0};
    TSV_Result_Rec r;
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &sp, &r, nullptr));
    ASSERT_EQ(r.status, 0x170001f);
    const double u_s = std::sqrt(3.0) * (V / A_w) / 23.5;
    EXPECT_NEAR(r.U_tau_s, u_s, 1e-12);
    EXPECT_NEAR(r.rho_s, std::sqrt(1 - u_s * u_s), 1e-12);
    EXPECT_NEAR(r.U_My, Hand_U_My(1, N, M, V), 1e-12);
    EXPECT_NEAR(r.Mmax_s, -r.Mmin_s, 1e-9);

    // The search stops where the hand interaction reaches 1 (within the
    // window 0.995..1 of the search): U = 1/lambda.
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, fy, &sp, &r));
    ASSERT_TRUE(r.status & TSV_ST_U_VALID);
    const double lambda = 1 / r.U;
    EXPECT_GE(Hand_U_My(lambda, N, M, V), 0.995 - 1e-9);
    EXPECT_LE(Hand_U_My(lambda, N, M, V), 1 + 1e-9);
}

// For comparison, EN 1993-1-1 on the same section (M_pl = W_pl·f_y =
// 2·14.465·377.175 + 27.86²·0.71/4·23.5 = 14149.3 kNcm, V_pl,Rd = A_w·f_y/√3
// = 268.4 kN): the plate model keeps the exact stress blocks and reduces the
// web by shear from the first kN on, so its limit moment lies a little below
// the code's (within 5 %).
TEST(Tsv, ISectionMomentLimitsCompareWithEn1993)
{
    const TSV_Section_Params sp = I_Section();
    const double M_pl = 2 * 14.465 * N_pl_f + 27.86 * 27.86 * 0.71 / 4 * 23.5;
    const double V_pl = A_w * 23.5 / std::sqrt(3.0);
    TSV_Result_Rec r;
    // 6.2.9.1 (4): N = 200 kN <= 0.25·N_pl and <= 0.5·h_w·t_w·f_y: M_N,Rd = M_pl.
    // Plate model: M_pl − (h_s/4)·N²/N_pl,s.
    Sclass_Forces_Rec f{200, 0, 0, 0, 1000, 0, 0, 0};
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &sp, &r, nullptr));
    EXPECT_NEAR(r.Mmax_s, M_pl - 27.86 / 4 * 200 * 200 / N_pl_w, 1e-6);
    EXPECT_LT(r.Mmax_s, M_pl);
    EXPECT_GT(r.Mmax_s, 0.95 * M_pl);
    // 6.2.10 / 6.2.8 (5): V = 200 kN > 0.5·V_pl, rho = (2V/V_pl − 1)²,
    // M_y,V,Rd = M_pl − rho·h_w²·t_w/4·f_y. Plate model: the web reduced by
    // √(1 − (V/V_pl)²).
    f = {0, 0, 200, 0, 1000, 0, 0, 0};
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &sp, &r, nullptr));
    const double rho_en = std::pow(2 * 200 / V_pl - 1, 2);
    const double M_V = M_pl - rho_en * 27.86 * 27.86 * 0.71 / 4 * 23.5;
    const double rho_tsv = std::sqrt(1 - std::pow(200 / V_pl, 2));
    EXPECT_NEAR(r.Mmax_s, 2 * 14.465 * N_pl_f + rho_tsv * 27.86 * 27.86 * 0.71 / 4 * 23.5, 1e-6);
    EXPECT_LT(r.Mmax_s, M_V);
    EXPECT_GT(r.Mmax_s, 0.95 * M_V);
}

// Faults that must not pass as verified: a zero capacity fails its stage.
TEST(Tsv, ZeroCapacityFailsTheStage)
{
    // f_y = 0: reduction factors 1, then a degenerate normal force range.
    TSV_Section_Params sp = I_Section();
    const double zero[2] = {0, 0};
    Sclass_Forces_Rec f{10, 0, 0, 0, 100, 0, 0, 0};
    TSV_Result_Rec r;
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, zero, &sp, &r));
    EXPECT_EQ(r.rho_o, 1);
    EXPECT_EQ(r.U_N, 1000);
    EXPECT_FALSE(r.status & TSV_ST_U_VALID);

    // The web fully used by shear (U_tau,s exactly 1): N_pl,s = 0 and the web
    // keeps no moment; the flanges carry M alone, no division by zero.
    const double V_full = A_w * 23.5 / std::sqrt(3.0);
    f = {0, 0, V_full, 0, 5000, 0, 0, 0};
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &sp, &r, nullptr));
    ASSERT_EQ(r.status & TSV_ST_STAGES, TSV_ST_STAGES);
    EXPECT_NEAR(r.rho_s, 0, 1e-6);
    EXPECT_TRUE(std::isfinite(r.U));
    EXPECT_NEAR(r.Mmax_s, 2 * 14.465 * N_pl_f, 1e-3);

    // Circle and rectangle of zero strength: the stage fails, no U.
    TSV_Section_Params c{};
    c.kind = TSV_KIND_CIRCLE;
    c.P[10] = 20;
    c.P[11] = 1;
    f = {100, 0, 0, 0, 1000, 0, 0, 0};
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, zero, &c, &r));
    EXPECT_FALSE(r.status & TSV_ST_U_VALID);
    EXPECT_EQ(r.U_N, 1000);
    c.kind = TSV_KIND_RECTANGLE;
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, zero, &c, &r));
    EXPECT_FALSE(r.status & TSV_ST_U_VALID);

    // A NaN force never gives a valid utilisation.
    f = {NAN, 0, 0, 0, 1000, 0, 0, 0};
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, fy, &sp, &r));
    EXPECT_FALSE(r.status & TSV_ST_U_VALID);
}

// Circle: U_My = max(m, 2/π·asin(m) + U_N); rectangle: nested square sums.
TEST(Tsv, CircleAndRectangleClosedForms)
{
    TSV_Section_Params c{};
    c.kind = TSV_KIND_CIRCLE;
    c.P[10] = 20; // D
    c.P[11] = 1;  // t: R = 10, r = 9, A' = 19, C = 271
    Sclass_Forces_Rec f{300, 0, 0, 0, 2000, 0, 0, 0};
    TSV_Result_Rec r;
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &c, &r, nullptr));
    EXPECT_EQ(r.status, 0x1c0001f);
    const double U_N = 300 / (23.5 * M_PI * 19), m = 2000 / (4.0 / 3 * 23.5 * 271);
    EXPECT_NEAR(r.U_N, U_N, 1e-12);
    EXPECT_NEAR(r.U_My, std::fmax(m, 2 / M_PI * std::asin(m) + U_N), 1e-12);

    TSV_Section_Params q{};
    q.kind = TSV_KIND_RECTANGLE;
    q.P[10] = 2; // h_s < t_s: M_z acts about the long side
    q.P[11] = 10;
    f = {100, 0, 0, 0, 500, 300, 0, 0};
    ASSERT_EQ(1, TSV_Evaluate(&f, fy, &q, &r, nullptr));
    EXPECT_EQ(r.status, 0x148001f);
    const double N_pl = 23.5 * 20, un = 100 / N_pl, ua = 2 * 300 / (10 * N_pl);
    const double Ua = std::sqrt(un * un + ua * ua) + ua, ub = 2 * 500 / (2 * N_pl);
    const double Uab = std::sqrt(Ua * Ua + ub * ub) + ub;
    EXPECT_NEAR(r.U_MS, Ua, 1e-12);
    EXPECT_NEAR(r.U_My, Uab, 1e-12);
    EXPECT_NEAR(r.U, Uab, 1e-12);
}

} // namespace

namespace {

std::string Print(const TSV_Result_Rec &r)
{
    char *buf = nullptr;
    size_t len = 0;
    FILE *f = open_memstream(&buf, &len);
    EXPECT_EQ(TSV_Print_Results(f, 0, "> ", &r), 1);
    fclose(f);
    std::string s(buf, len);
    free(buf);
    return s;
}

TEST(Tsv_Print, LinesFollowTheStagesReached)
{
    TSV_Result_Rec r;
    TSV_Init_Result(&r);
    r.status = TSV_ST_U_VALID;
    r.U = 1.25;
    EXPECT_EQ(Print(r), "> Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\\xCC,pl╬r = 1.250\n");

    // Bottom flange and web, stopped at the shear stage: no separator before
    // the first item.
    TSV_Init_Result(&r);
    r.status = TSV_ST_PARTS | TSV_ST_BOTTOM | TSV_ST_WEB;
    r.V_u = 10;
    r.MSa_u = 250;
    r.V_s = 20;
    r.N = 5;
    r.My_s = 1000;
    r.U_tau_u = 0.5;
    r.U_tau_s = 1.2;
    r.U_tau = 1.2;
    EXPECT_EQ(Print(r),
              "> Teilschnittgrößen Gurt unten:  V╬\\u╬r = 10.00 kN,  M╬\\xp,u╬r = 0.00 kNm,  M╬\\Sa,u╬r = "
              "2.50 kNm\n"
              "> Teilschnittgrößen Steg:  V╬\\s╬r = 20.00 kN,  M╬\\xp,s╬r = 0.00 kNm\n"
              "> Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 5.00 kN,  M╬\\y,s╬r = 10.00 kNm\n"
              "> Ausnutzung aus Schub:  U╬\\\xD6,u╬r = 0.500,  U╬\\\xD6,s╬r = 1.200  \x88  U╬\\\xD6╬r = "
              "1.200\n");
    EXPECT_EQ(TSV_Print_Results(nullptr, 0, "", &r), 0);
    EXPECT_EQ(TSV_Print_Results(stdout, 0, "", nullptr), 0);
}

TEST(Tsv_Print, CompletePlateModelAndRectangle)
{
    const TSV_Section_Params sp = I_Section();
    Sclass_Forces_Rec f{200, 0, 100, 0, 9000, 0, 0, 0};
    TSV_Result_Rec r;
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, fy, &sp, &r));
    const std::string s = Print(r);
    EXPECT_NE(s.find("> Grenznormalkräfte Steg:  "), std::string::npos);
    EXPECT_NE(s.find("> Ausnutzung y-Moment (Schwerpunkt):  "), std::string::npos);
    EXPECT_NE(s.find("Laststeigerung"), std::string::npos);

    TSV_Section_Params q{};
    q.kind = TSV_KIND_RECTANGLE;
    q.P[10] = 10;
    q.P[11] = 2;
    ASSERT_EQ(1, TSV_Calc_Limit_State(&f, fy, &q, &r));
    const std::string t = Print(r);
    EXPECT_NE(t.find("> Ausnutzung aus Schub und Biegung:  U╬\\\xCC╬r = "), std::string::npos);
    EXPECT_EQ(t.find("Laststeigerung"), std::string::npos);
}

} // namespace
