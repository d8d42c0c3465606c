// PLO report: the limit strains and stresses on the outline mesh and the
// load factors. At the limit state of a rectangle under bending and shear the
// extreme fibres lie on the von Mises yield surface: σ_v = f_y,d.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "plo_fixture.h"
#include "quorextr/plastic/plo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

using plo_fixture::Build_Rectangle;
using plo_fixture::steel;

std::string Printed(const Sclass_Forces_Rec &f, const PLO_Result_Rec &r, PLO_Line_Results_Rec *lines)
{
    FILE *s = std::tmpfile();
    EXPECT_EQ(PLO_Print_Results(s, 0, "> ", &f, &r, lines), 1);
    std::rewind(s);
    std::string text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, s)) > 0) text.append(buf, n);
    std::fclose(s);
    return text;
}

TEST(PloReport, LimitStressesOfARectangleUnderBendingAndShear)
{
    Build_Rectangle();
    const double fy = 23.5, Vpl = 200 * fy / std::sqrt(3.0), Mpl = 23500;
    const Sclass_Forces_Rec f{0, 0, 0.6 * Vpl, 0, 0.5 * Mpl, 0, 0, 0};
    const PLO_Params_Rec p = plo_fixture::No_Warping();
    PLO_Result_Rec r{};
    PLO_Line_Results_Rec *lines = nullptr;
    ASSERT_EQ(PLO_Calc(&f, &steel, &p, &r, &lines), 1);
    DWQB_Outline_Triangulation_Rec *t = Create_DWQB_OUTLINE_TRIANGULATION(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    ASSERT_NE(t, nullptr);
    double emin, emax, mn[3], mx[3];
    ASSERT_EQ(Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(t, &r, lines, &emin, &emax, mn, mx), 1);
    // U = √(0.5² + 0.6²) = 0.781; λ = 1.280: τ = λ·0.6·V_pl/A = λ·0.6·f_y/√3,
    // σ at the extreme fibres ±f_y·√(1 − (0.6·λ)²), σ_v = f_y there
    const double lambda = 1 / std::sqrt(0.5 * 0.5 + 0.6 * 0.6);
    const double tau = lambda * 0.6 * fy / std::sqrt(3.0),
                 sigma = fy * std::sqrt(1 - std::pow(0.6 * lambda, 2));
    EXPECT_NEAR(mx[1], tau, 0.005 * tau);
    EXPECT_NEAR(mx[0], sigma, 0.01 * sigma);
    EXPECT_NEAR(mn[0], -sigma, 0.01 * sigma);
    EXPECT_NEAR(mx[2], fy, 0.01 * fy);
    EXPECT_GT(emax, 0);
    EXPECT_LT(emin, 0);
    Free_DWQB_OUTLINE_TRIANGULATION(t);

    // the report lines, stresses in MN/m² (hand values σ = ±150.44, τ = 104.23,
    // σ_v = 235; the printed ones are those of λ found within its tolerance)
    const std::string text = Printed(f, r, lines);
    for (const char *line : {
             "> Grenzdehnungen des Querschnitts (plast.):  \xBE╬\\min╬r = -150.00 \x89, \xBE╬\\max╬r = "
             "150.00 \x89\n",
             ">   1:  \xCC╬\\min╬r = -150.48,  \xCC╬\\max╬r = 150.48,  \xD6 = 104.21,  \xCC╬\\V,min╬r = "
             "180.51,  "
             "\xCC╬\\V,max╬r = 235.00\n",
             "> Lastfaktor der Schubspannungen (plast.): f╬\\\xD6,pl╬r = 1.280\n",
             "> Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\\xCC,pl╬r = 0.781\n",
         })
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
    PLO_Free_Line_Results(lines);
}

TEST(PloReport, WithoutTheRunFlagOnlyTheLoadFactorsAndTheUtilisation)
{
    // one-step estimate without warping: both remarks in the brackets
    PLO_Result_Rec r{};
    r.flags = PLO_LIMIT_STATE | PLO_NO_SHEAR | PLO_NO_WARPING | PLO_ONE_STEP;
    r.lambda = 1e5;
    r.lambda_N = 2.5;
    r.U = 0.4;
    const Sclass_Forces_Rec f{};
    const std::string text = Printed(f, r, nullptr);
    EXPECT_EQ(text.find("Nulllinie"), std::string::npos);
    EXPECT_NE(text.find("> Keine Schubspannungen vorhanden.\n"), std::string::npos);
    EXPECT_NE(text.find("> max. Lastfaktor der Normalspannungen (plast.): f╬\\\xCC,pl╬r = 2.500\n"),
              std::string::npos);
    EXPECT_NE(text.find("> Ausnutzung (ohne Verwölbungsgleichgewicht, ohne Iteration der Schubausnutzung):  "
                        "U╬\\\xCC,pl╬r = 0.400\n"),
              std::string::npos);
    EXPECT_EQ(PLO_Print_Results(nullptr, 0, nullptr, &f, &r, nullptr), 0);
    EXPECT_EQ(PLO_Print_Results(stdout, 0, nullptr, &f, nullptr, nullptr), 0);
}

} // namespace
