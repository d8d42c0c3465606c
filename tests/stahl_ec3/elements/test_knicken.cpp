// The reduction factor chi of flexural buckling (EN 1993-1-1 6.3.1.2), the one every strut
// check of the program takes: the buckling checks between bolts, component 2's stiffened web,
// the column-like plate buckling and the member section checks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/elements/knicken.h"

namespace {

// By hand, Phi = 0.5·(1 + α·(λ̄ − 0.2) + λ̄²), χ = 1/(Φ + (Φ² − λ̄²)^0.5), e.g. curve c at
// λ̄ = 1.0: Φ = 0.5·(1 + 0.49·0.8 + 1) = 1.196, χ = 1/(1.196 + (1.430416 − 1)^0.5) = 0.5399;
// curve a at 0.5: Φ = 0.5·(1 + 0.21·0.3 + 0.25) = 0.6565, χ = 1/(0.6565 + 0.18099^0.5) = 0.9243
// (the values of the curves' tables: a0 0.7253, a 0.6656, b 0.5970, c 0.5399, d 0.4671 at 1.0).
TEST(BucklingReduction, EachCurveFollowsItsImperfectionFactor)
{
    struct Case {
        int curve;
        double alpha, lambda, Phi, chi;
    };
    const Case cases[] = {
        {BUCKLING_CURVE_A0, 0.13, 1.0, 1.0520, 0.7253}, {BUCKLING_CURVE_A, 0.21, 1.0, 1.0840, 0.6656},
        {BUCKLING_CURVE_B, 0.34, 1.0, 1.1360, 0.5970},  {BUCKLING_CURVE_C, 0.49, 1.0, 1.1960, 0.5399},
        {BUCKLING_CURVE_D, 0.76, 1.0, 1.3040, 0.4671},  {BUCKLING_CURVE_A, 0.21, 0.5, 0.6565, 0.9243},
        {BUCKLING_CURVE_C, 0.49, 0.5, 0.6985, 0.8430},  {BUCKLING_CURVE_D, 0.76, 2.0, 3.1840, 0.1766},
        {BUCKLING_CURVE_A0, 0.13, 2.0, 2.6170, 0.2323},
    };
    for (const Case &c : cases) {
        const Buckling_Reduction_Rec r = Buckling_Calc_Reduction(c.lambda, c.curve);
        const std::string what = "curve " + std::to_string(c.curve) + ", lambda " + std::to_string(c.lambda);
        EXPECT_DOUBLE_EQ(c.alpha, Buckling_Curve_Alpha(c.curve)) << what;
        EXPECT_DOUBLE_EQ(c.alpha, r.alpha) << what;
        EXPECT_NEAR(c.Phi, r.Phi, 5e-5) << what;
        EXPECT_NEAR(c.chi, r.chi, 5e-5) << what;
        EXPECT_TRUE(r.reduced) << what;
    }
}

// Up to λ̄ = 0.2, exactly included, buckling may be ignored: χ = 1 on every curve. Just above it
// χ drops below 1 (curve c at 0.201: Φ = 0.5·(1 + 0.49·0.001 + 0.040401) = 0.52045,
// χ = 1/(0.52045 + 0.230463^0.5) = 0.99949), where the former rules kept χ = 1 up to 0.201.
TEST(BucklingReduction, NoReductionUpToTwoTenthsExactly)
{
    for (int curve = BUCKLING_CURVE_A0; curve <= BUCKLING_CURVE_D; curve++) {
        for (const double lambda : {0.0, 0.1, 0.2}) {
            const Buckling_Reduction_Rec r = Buckling_Calc_Reduction(lambda, curve);
            EXPECT_EQ(1.0, r.chi) << curve << " " << lambda;
            EXPECT_FALSE(r.reduced) << curve << " " << lambda;
        }
        const Buckling_Reduction_Rec above = Buckling_Calc_Reduction(0.2 + 1e-9, curve);
        EXPECT_TRUE(above.reduced) << curve;
        EXPECT_LT(above.chi, 1.0) << curve;
        EXPECT_GT(above.chi, 0.99999) << curve;
    }
    const Buckling_Reduction_Rec c = Buckling_Calc_Reduction(0.201, BUCKLING_CURVE_C);
    EXPECT_TRUE(c.reduced);
    EXPECT_NEAR(0.52045, c.Phi, 5e-6);
    EXPECT_NEAR(0.99949, c.chi, 5e-6);
}

// A slenderness that is no number, or a curve outside a0..d, gives χ no number, so that the
// check built on it fails instead of passing with χ = 1.
TEST(BucklingReduction, ASlendernessThatIsNoNumberFails)
{
    for (int curve = BUCKLING_CURVE_A0; curve <= BUCKLING_CURVE_D; curve++) {
        const Buckling_Reduction_Rec r = Buckling_Calc_Reduction(std::nan(""), curve);
        EXPECT_TRUE(std::isnan(r.chi)) << curve;
        EXPECT_TRUE(r.reduced) << curve;
        EXPECT_FALSE(r.chi * 1000.0 >= 1.0) << curve;
    }
    EXPECT_TRUE(std::isnan(Buckling_Curve_Alpha(-1)));
    EXPECT_TRUE(std::isnan(Buckling_Curve_Alpha(BUCKLING_CURVES)));
    EXPECT_TRUE(std::isnan(Buckling_Calc_Reduction(0.1, BUCKLING_CURVES).chi));
    EXPECT_TRUE(std::isnan(Buckling_Calc_Reduction(0.5, -1).chi));
}

} // namespace
