// The triangular rib at a compression flange: the strength of its two welded
// edges, the limit of its fillet welds and the rules that leave it out.
// Rib t = 10, b = 100 (along the beam flange), l = 150 (along the column),
// corner cut c = 15 mm, S235 (f_y 235, f_u 360, beta_w 0.8), gamma_M0 1.0,
// gamma_M2 1.25.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/olidoc.h"
#include "stahl_ec3/anschluss/resistance/komp_joint_rippe.h"
#include "stahl_ec3/elements/matl.h"
#include "testutil.h"

namespace {

class Tri_Rib_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Plate_Init(&rib);
        Matl_Init(&rib.material);
        Matl_Set_From_Grade(&rib.material);
        rib.t = 10.0;
        rib.b = 100.0;
        rib.l = 150.0;
    }
    Plate_Rec rib{};
    // x_l = c + (l - c)/2 = 82.5, x_b = c + (b - c)·2/3 = 71.667 mm.
    // Beam edge: H_2 = (b - c)·t·f_y/√(1 + 3 (x_b/x_l)²) = 110.566 kN,
    // F_2 = H_2·x_b/x_l = 96.047 kN, S_2 = 146.458 kN.
    // Column edge: F_1 = (l - c)·t·f_y/√(1 + 3 (x_l/x_b)²) = 142.227 kN,
    // H_1 = 163.726 kN, S_1 = 216.875 kN > S_2: the beam edge governs.
    static constexpr double F_2 = 96047.24391765913, S_2 = 146457.89965598774;
    // Simplified weld resistance of both faces over m - c = 85 mm:
    // S_w = 2·a·f_u/(√3·beta_w·gamma_M2)·85.
    static double S_w(double a) { return 2.0 * a * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25) * 85.0; }
};

TEST_F(Tri_Rib_Test, PlateEdgesGovernWithoutWeldsAndWeldsScaleTheForceDown)
{
    EXPECT_NEAR(F_2, Joint_Calc_Rib_Resistance(&rib, nullptr, 0, 15.0, 0.0, 1.0, 1.25), 1e-6);
    // a = 5: S_w = 176.67 kN > S_2, the plate still governs.
    EXPECT_NEAR(F_2, Joint_Calc_Rib_Resistance(&rib, nullptr, 0, 15.0, 5.0, 1.0, 1.25), 1e-6);
    // a = 4: S_w = 141.34 kN < S_2, F = F_2·S_w/S_2 = 92.69 kN.
    EXPECT_NEAR(F_2 * S_w(4.0) / S_2, Joint_Calc_Rib_Resistance(&rib, nullptr, 0, 15.0, 4.0, 1.0, 1.25),
                1e-6);
    // A longer edge along the beam (b = 200, l = 100) turns it round: the
    // column edge governs. x_l = 57.5, x_b = 138.333; F_1 = 85·10·235/√(1 +
    // 3 (x_l/x_b)²) = 162.11 kN, H_1 = 67.39 kN, S_1 = 175.56 kN below
    // S_2 = 264.34 kN.
    rib.b = 200.0;
    rib.l = 100.0;
    const double x_l = 57.5, x_b = 15.0 + 185.0 * 2.0 / 3.0;
    const double F_1 = 85.0 * 10.0 * 235.0 / std::sqrt(1.0 + 3.0 * (x_l / x_b) * (x_l / x_b));
    EXPECT_NEAR(162108.0, F_1, 1.0);
    EXPECT_NEAR(F_1, Joint_Calc_Rib_Resistance(&rib, nullptr, 0, 15.0, 0.0, 1.0, 1.25), 1e-6);
}

TEST_F(Tri_Rib_Test, RibNoLargerThanItsCornerCutGivesNothingAndPrintsNothing)
{
    testutil::Doc_Stream doc;
    rib.b = 15.0;
    EXPECT_EQ(0.0, Joint_Calc_Rib_Resistance(&rib, doc.f, 2, 15.0, 4.0, 1.0, 1.25));
    EXPECT_EQ("", doc.text());
    rib.b = NAN;
    EXPECT_EQ(0.0, Joint_Calc_Rib_Resistance(&rib, nullptr, 2, 15.0, 4.0, 1.0, 1.25));
}

TEST_F(Tri_Rib_Test, ReportIndentEndsWhereItStartedAtEveryDetail)
{
    for (int detail = -1; detail <= 3; ++detail) {
        for (double a : {0.0, 4.0}) {
            testutil::Doc_Capture doc;
            Doc_Set_Left_Indent(1.2);
            EXPECT_GT(Joint_Calc_Rib_Resistance(&rib, doc.stream(), detail, 15.0, a, 1.0, 1.25), 1000.0);
            EXPECT_DOUBLE_EQ(1.2, Doc_Get_Left_Indent()) << "detail " << detail << " a " << a;
            Doc_Set_Left_Indent(1.2);
            Joint_Calc_Rib_Resistance(&rib, nullptr, detail, 15.0, a, 1.0, 1.25);
            EXPECT_DOUBLE_EQ(1.2, Doc_Get_Left_Indent());
        }
    }
    Doc_Set_Left_Indent(0.0);
}

TEST_F(Tri_Rib_Test, RibWithoutStrengthIsIneffective)
{
    rib.material.f_y = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0.0, Joint_Calc_Rib_Resistance(&rib, doc.stream(), 1, 15.0, 4.0, 1.0, 1.25));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Dreieckrippe unwirksam")) << doc.text();
}

} // namespace
