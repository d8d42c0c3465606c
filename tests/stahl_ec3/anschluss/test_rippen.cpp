// Ribs between the flanges of a member section: the force per rib, the
// rib's cross sections at the flange and the web and its welds by the
// simplified method, against hand calculations (EN 1993-1-8 4.5.3.3,
// EN 1993-1-1 6.2.4 and 6.2.6).
#include <gtest/gtest.h>

#include <cmath>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/resistance/rippen.h"

namespace {

// A pair of full-height compression ribs 12 mm thick in the welded I-section
// 300 x 200 x 15 / 10 (a = 5) of S235 (f_y 235, f_u 360, beta_w 0.8),
// gamma_M0 1.0, gamma_M2 1.25, F = 400 kN.
class Rib_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        splice_test::Set_I_Beam(x);
        Matl_Init(&x.matl);
        Matl_Set_From_Grade(&x.matl);
        Plate_Init(&rib);
        rib.t = 12.0;
        Matl_Copy(&x.matl, &rib.material);
    }
    Xsect_Rec x{};
    Plate_Rec rib{};
    // b_R = (200 - 10)/2 = 95, r_R = 1.5·√2·5 = 10.607, b_1 = b_R - r_R,
    // e_F = b_R - b_1/2; l_R = 300 - 30 = 270 (three-sided), l_1 = l_R - 2 r_R,
    // e_H = l_R; F_1 = F/2, H = e_F·F_1/e_H.
    const double r_R = 1.5 * std::sqrt(2.0) * 5.0, b_1 = 95.0 - r_R, e_F = 95.0 - 0.5 * b_1;
    const double l_1 = 270.0 - 2 * r_R, F_1 = 200e3, H = e_F * F_1 / 270.0;
    // Simplified weld resistance per length: a·f_u/(√3·beta_w·gamma_M2).
    static double F_w(double a) { return a * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25); }
};

TEST_F(Rib_Test, FullHeightRibPairIsCheckedAtFlangeWebAndWelds)
{
    double u = -5.0, web = -5.0;
    EXPECT_EQ(0, Joint_Check_Rib_Welds(&x, JOINT_RIB_COMPRESSION, 1, 0, 400e3, 2, &rib, 0.0, 7.0, 4.0, 0.0,
                                       1.0, 1.25, &u, &web, nullptr, 0));
    EXPECT_DOUBLE_EQ(0.0, web); // a welded section: the ribs take all of F
    // Governing: the rib at the flange, sqrt(F_1² + 3 H²) against b_1·t·f_y.
    const double U_flange = std::sqrt(F_1 * F_1 + 3 * H * H) / (b_1 * 12.0 * 235.0); // 0.887
    const double U_weld_f = std::hypot(F_1, H) / (2 * b_1) / F_w(7.0);               // 0.830
    const double U_web = F_1 / (l_1 * 12.0 * 235.0 / std::sqrt(3.0));                // 0.494
    const double U_weld_w = F_1 / (2 * l_1) / F_w(4.0);                              // 0.483
    EXPECT_GT(U_flange, std::max({U_weld_f, U_web, U_weld_w}));
    EXPECT_NEAR(U_flange, u, 1e-5);
    // A throat of 5 mm at the flange does not hold: its weld governs above 1.
    EXPECT_EQ(0, Joint_Check_Rib_Welds(&x, JOINT_RIB_COMPRESSION, 1, 0, 400e3, 2, &rib, 0.0, 5.0, 4.0, 0.0,
                                       1.0, 1.25, &u, nullptr, nullptr, 0));
    EXPECT_NEAR(std::hypot(F_1, H) / (2 * b_1) / F_w(5.0), u, 1e-5); // 1.162
}

TEST_F(Rib_Test, ContactCarriesAShareOfTheCompressionOffTheWelds)
{
    double u = 0.0;
    // Without the sections only the welds count; a quarter by contact leaves
    // 75 % of the weld forces.
    EXPECT_EQ(0, Joint_Check_Rib_Welds(&x, JOINT_RIB_COMPRESSION, 0, 0, 400e3, 2, &rib, 0.0, 5.0, 4.0, 0.25,
                                       1.0, 1.25, &u, nullptr, nullptr, 0));
    EXPECT_NEAR(0.75 * std::hypot(F_1, H) / (2 * b_1) / F_w(5.0), u, 1e-5);
    // A tension rib takes no contact.
    EXPECT_EQ(0, Joint_Check_Rib_Welds(&x, JOINT_RIB_TENSION, 0, 0, 400e3, 2, &rib, 0.0, 5.0, 4.0, 0.25, 1.0,
                                       1.25, &u, nullptr, nullptr, 0));
    EXPECT_NEAR(std::hypot(F_1, H) / (2 * b_1) / F_w(5.0), u, 1e-5);
}

TEST_F(Rib_Test, RibWithoutThicknessFailsAndIsNeverVerified)
{
    rib.t = 0.0;
    double u = 0.0;
    EXPECT_EQ(1, Joint_Check_Rib_Welds(&x, JOINT_RIB_TENSION, 1, 0, 400e3, 2, &rib, 0.0, 0.0, 0.0, 0.0, 1.0,
                                       1.25, &u, nullptr, nullptr, 0));
}

} // namespace

namespace {

// The head plate 20 x 200 of S235 on the welded column of the fixture
// (t_fo = 15) in compression, F = 500 kN, fillet welds a = 7 on both faces
// of the flange, no web weld: the plate as a compressed outstand of class
// 2 (c/t = 200/20 = 10 <= 10 eps) carries 200·20·235 = 940 kN; each flange
// weld takes F/(2·b) = 12.50 kN/cm against 7·360/(√3·0.8·1.25) = 14.55 kN/cm.
TEST_F(Rib_Test, HeadPlateInCompressionWithItsFlangeWelds)
{
    Plate_Rec head{};
    Plate_Init(&head);
    head.t = 20.0;
    head.b = 200.0;
    head.l = 300.0;
    Matl_Copy(&x.matl, &head.material);
    double u = 0.0;
    EXPECT_EQ(0, Joint_Check_Head_Plate(&x, 1, 0, 500e3, &head, 0, 7.0, 0.0, 1.0, 1.25, &u, nullptr, 0));
    const double U_plate = 500e3 / (200.0 * 20.0 * 235.0);
    const double U_weld = 500e3 / (2 * 200.0) / F_w(7.0);
    EXPECT_GT(U_weld, U_plate);
    EXPECT_NEAR(U_weld, u, 1e-5); // 0.859
    // A head plate without width takes the column flange's b_fo = 200 mm.
    head.b = 0.0;
    EXPECT_EQ(0, Joint_Check_Head_Plate(&x, 1, 0, 500e3, &head, 0, 7.0, 0.0, 1.0, 1.25, &u, nullptr, 0));
    EXPECT_NEAR(U_weld, u, 1e-5);
}

} // namespace

// A weld of the directional method that cannot be computed (no partial factor gamma_M2) fails
// the check: the ribs are never reported as verified by their welds alone.
TEST_F(Rib_Test, DirectionalWeldThatCannotBeComputedFailsTheCheck)
{
    double u = -5.0;
    EXPECT_EQ(1, Joint_Check_Rib_Welds(&x, JOINT_RIB_COMPRESSION, 0, 1, 400e3, 2, &rib, 0.0, 7.0, 4.0, 0.0,
                                       1.0, 0.0, &u, nullptr, nullptr, 0));
}
