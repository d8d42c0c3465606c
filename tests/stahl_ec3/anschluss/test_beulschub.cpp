// The elastic shear-panel check of a joint's column web panel against hand
// calculations: a beam moment brought in by the flanges at the stiffeners
// gives the panel shear V_wp = M/z (EN 1993-1-8 6.2.6.1), the shear stress
// V_wp/(t_w·h_w) against f_y/(√3·gamma_M0), and the flange force in the
// stiffener pair against f_y/gamma_M0.
#include <gtest/gtest.h>

#include <cmath>

#include "../../common/testutil.h"
#include "beul_fixture.h"
#include "output/nachweis.h"
#include "stahl_ec3/anschluss/buckling/beulnchw.h"
#include "stahl_ec3/anschluss/buckling/beulschub.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/stiffness/steif.h"

namespace {

// The joint of the fixture with an 8 mm column web and stiffeners at
// d_st = 560 mm; the beam brings M_d = 200 kNm.
class Shear_Panel_Test : public beul_test::Panel_Joint_Test {
protected:
    void SetUp() override
    {
        Build(8.0, 560.0);
        j.check_stiffeners = 0;
        j.check_buckling = 1;
        B().m_d = 200e6;
    }
    // tau = M/(d_st·t_w·h_w) = 200e6/(560·8·560) = 79.7 N/mm²;
    // U = tau/(235/√3) = 0.587.
    const double tau = 200e6 / (560.0 * 8.0 * 560.0);
    const double tau_Rd = 235.0 / std::sqrt(3.0);
};

TEST_F(Shear_Panel_Test, BeamMomentGivesThePanelShear)
{
    // The top edge member: the tension plate of the welded side.
    int e = 0;
    Plate_Rec top;
    Joint_Get_Tension_Plate(&j.geom, 0, 0, &e, nullptr, nullptr, nullptr, &top);
    j.check_stiffeners = 1; // the edge members are verified elsewhere
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r, doc.stream(), 1));
    EXPECT_EQ(0, joint_panel_check_active);
    EXPECT_NEAR(0.587, tau / tau_Rd, 0.001);
    EXPECT_NEAR(tau / tau_Rd, B().u_shear_panel, 1e-9);
    EXPECT_NEAR(tau / tau_Rd, B().u_side, 1e-9);
    EXPECT_NEAR(tau / tau_Rd, r.u_case, 1e-9);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "╬HStützensteg\n")) << t;
    EXPECT_TRUE(
        testutil::Contains(t, "max Í╬\\Ed╬r = 79.7 N/mm²  <  Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 0.588  <  1  "))
        << t;
    EXPECT_FALSE(testutil::Contains(t, "Randsteifen")) << t;
}

// Two beams at the column (EN 1993-1-8 5.3 (3), 6.2.6.1): the panel carries
// V_wp = (M_b1 - M_b2)/z; beams of equal depth without offset give z = d_st.
// Moments of the same sign balance; opposite ones add.
TEST_F(Shear_Panel_Test, TwoBeamsBalanceOrAdd)
{
    j.check_stiffeners = 1;
    j.geom.sides = 2;
    j.geom.side_offset = 0.0;
    j.geom.side[1] = j.geom.side[0];
    struct Case {
        double M_1, M_2, tau;
    } cases[] = {
        {200e6, 200e6, 0.0},
        {200e6, -200e6, 400e6 / (560.0 * 8.0 * 560.0)},
        {200e6, 50e6, 150e6 / (560.0 * 8.0 * 560.0)},
    };
    for (const Case &c : cases) {
        Joint_Result_Rec two{};
        two.sides[0].m_d = c.M_1;
        two.sides[0].m_d2 = c.M_2;
        two.sides[0].t_fo2 = 20.0;
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &two, doc.stream(), 2)) << c.M_2;
        EXPECT_NEAR(c.tau / tau_Rd, two.sides[0].u_shear_panel, 1e-9) << c.M_2 << "\n" << doc.text();
    }
}

TEST_F(Shear_Panel_Test, EdgeMembersCarryTheFlangeForce)
{
    // The flange force F = M/d_st = 357.1 kN in the bottom edge member, the
    // stiffener pair b_st·t_st = (8 + 2·140)·15 = 4320 mm²: sigma_b = 82.7;
    // in the top edge member, the tension plate of the welded side (one
    // stiffener 140 x 15 = 2100 mm²): sigma_t = 170.1 N/mm², U = 0.724, above
    // the web's 0.588.
    const double F = 200e6 / 560.0;
    testutil::Doc_Capture d1;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r, d1.stream(), 1));
    EXPECT_NEAR(F / 2100.0 / 235.0, B().u_shear_panel, 1e-9) << d1.text();
    EXPECT_NEAR(0.724, B().u_shear_panel, 0.001);
    EXPECT_TRUE(testutil::Contains(d1.text(), "╠╬\\b╬r = 82.7 N/mm²,  ╠╬\\t╬r = 170.1 N/mm²,  "))
        << d1.text();
    // Stiffeners of 5 mm: sigma_t = 357.1e3/700 = 510.2 N/mm², U = 2.171, not ok.
    j.geom.col_stiffener.t = 5.0;
    Joint_Result_Rec r2{};
    r2.sides[0].m_d = 200e6;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r2, doc.stream(), 1));
    EXPECT_NEAR(F / 700.0 / 235.0, r2.sides[0].u_shear_panel, 1e-9);
    EXPECT_NEAR(F / 700.0 / 235.0, r2.u_case, 1e-9);
    EXPECT_TRUE(testutil::Contains(doc.text(), "nicht ok")) << doc.text();
}

TEST_F(Shear_Panel_Test, WebPlateAndItsWeld)
{
    // One web plate of 8 mm doubles the web: tau = 39.9 N/mm². Its fillet welds
    // of 4 mm carry the shear flow t_p·tau = 8·39.9 = 318.9 N/mm against
    // a·f_u/(√3·beta_w·gamma_M2) = 4·360/(√3·0.8·1.25) = 831.4 N/mm: U = 0.384.
    j.check_stiffeners = 1;
    j.geom.col_web_plates = 1;
    Plate_Init(&j.geom.col_web_plate);
    Matl_Copy(&j.geom.column.matl, &j.geom.col_web_plate.material);
    j.geom.col_web_plate.t = 8.0;
    j.geom.col_web_plate.b = 500.0;
    j.geom.col_web_plate.l = 700.0;
    j.geom.col_web_plate_a = 4.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r, doc.stream(), 1));
    const double tau2 = tau / 2.0, U_weld = 8.0 * tau2 / (4.0 * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25));
    EXPECT_NEAR(0.384, U_weld, 0.001);
    EXPECT_NEAR(std::max(tau2 / tau_Rd, U_weld), B().u_shear_panel, 0.002) << doc.text();
    EXPECT_TRUE(testutil::Contains(doc.text(), "Schweißnaht um das Stegblech herum:\n")) << doc.text();
    // A throat as thick as the plate needs no check.
    j.geom.col_web_plate_a = 8.0;
    Joint_Result_Rec r2{};
    r2.sides[0].m_d = 200e6;
    testutil::Doc_Capture doc2;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r2, doc2.stream(), 1));
    EXPECT_TRUE(
        testutil::Contains(doc2.text(), "Schweißnaht um das Stegblech herum: Nachweis nicht erforderlich"));
    EXPECT_NEAR(tau2 / tau_Rd, r2.sides[0].u_shear_panel, 1e-9);
}

TEST_F(Shear_Panel_Test, StressAtTheStrengthIsExactlyOne)
{
    // M = tau_Rd·d_st·t_w·h_w less 0.0005 N/mm² of stress: U = 1.000.
    j.check_stiffeners = 1;
    B().m_d = (tau_Rd - 0.0005) * 560.0 * 8.0 * 560.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r, doc.stream(), 0));
    EXPECT_DOUBLE_EQ(1.0, B().u_shear_panel);
    EXPECT_TRUE(
        testutil::Contains(doc.text(), "max Í╬\\Ed╬r = 135.7 N/mm²  ¾  Í╬\\Rd╬r = 135.7 N/mm²  ê  U = 1.000"))
        << doc.text();
}

// What both panel checks share: the panels they leave alone and those they
// cannot verify.
struct Panel_Check {
    const char *name;
    int (*check)(Joint_Rec *, int, Joint_Result_Rec *, FILE *, int);
    double Joint_Result_Side_Rec::*u;
    const char *unbounded; // the line of a column web without stiffeners
    const char *diagonal;  // the line of a column web with diagonal stiffeners
};
const Panel_Check PANEL_CHECKS[] = {
    {"shear panel", Joint_Check_Shear_Panel, &Joint_Result_Side_Rec::u_shear_panel,
     "keine Steifen zur Begrenzung des Schubfelds vorhanden  ê  ",
     "Kraftübertragung durch Diagonalsteifen  ê  Schubfeldnachweis nicht erforderlich"},
    {"plate buckling", Joint_Check_Plate_Buckling, &Joint_Result_Side_Rec::u_buckling,
     "keine Steifen zur Begrenzung des Beulfelds vorhanden  ê  ",
     "Kraftübertragung durch Diagonalsteifen  ê  Beulnachweis nicht erforderlich"},
};

class Panel_Check_Test : public beul_test::Panel_Joint_Test {
protected:
    void SetUp() override
    {
        Build(4.0, 600.0);
        B().m_d = 200e6;
        B().v_c = 200e3;
    }
};

TEST_F(Panel_Check_Test, BeamSpliceWithoutBeamPanelDoesNothing)
{
    j.geom.state = JOINT_BEAM_SPLICE;
    for (const Panel_Check &c : PANEL_CHECKS) {
        B().*c.u = 0.25;
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, c.check(&j, 0, &r, doc.stream(), 2)) << c.name;
        EXPECT_EQ("", doc.text()) << c.name;
        EXPECT_EQ(0.25, B().*c.u) << c.name;
        EXPECT_EQ(0.0, B().u_side) << c.name;
    }
}

TEST_F(Panel_Check_Test, ColumnWebWithoutStiffenersCannotBeVerified)
{
    j.geom.col_stiffeners = 0;
    for (const Panel_Check &c : PANEL_CHECKS) {
        testutil::Doc_Capture doc;
        EXPECT_EQ(1, c.check(&j, 0, &r, doc.stream(), 1)) << c.name;
        EXPECT_TRUE(testutil::Contains(doc.text(), c.unbounded)) << c.name << "\n" << doc.text();
        EXPECT_TRUE(testutil::Contains(doc.text(), "kein Nachweis möglich")) << c.name;
        EXPECT_EQ(1, c.check(&j, 0, &r, nullptr, 0)) << c.name;
        EXPECT_EQ(0, joint_panel_check_active);
    }
}

TEST_F(Panel_Check_Test, DiagonalStiffenersCarryTheShear)
{
    j.geom.col_stiffeners = 0;
    j.geom.col_diag_present = 1;
    for (const Panel_Check &c : PANEL_CHECKS) {
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, c.check(&j, 0, &r, doc.stream(), 1)) << c.name;
        EXPECT_TRUE(testutil::Contains(doc.text(), c.diagonal)) << c.name << "\n" << doc.text();
        EXPECT_EQ(0.0, B().*c.u) << c.name;
    }
}

// Stiffeners closer than their own thickness leave no panel: it cannot be
// verified, and the side and the case fail.
TEST_F(Panel_Check_Test, PanelWithoutLengthFails)
{
    j.geom.col_stiffener_dist = 10.0; // a = 10 - 15/2 - 15/2 < 0
    for (const Panel_Check &c : PANEL_CHECKS) {
        Joint_Result_Rec fresh{};
        fresh.sides[0] = B();
        testutil::Doc_Capture doc;
        EXPECT_EQ(1, c.check(&j, 0, &fresh, doc.stream(), 1)) << c.name;
        EXPECT_TRUE(testutil::Contains(doc.text(), "Fehler bei der Berechnung")) << c.name << "\n"
                                                                                 << doc.text();
        EXPECT_TRUE(Nachweis_U_Failed(fresh.sides[0].*c.u)) << c.name;
        EXPECT_TRUE(Nachweis_U_Failed(fresh.sides[0].u_side)) << c.name;
        EXPECT_TRUE(Nachweis_U_Failed(fresh.u_case)) << c.name;
    }
}

// A one-sided end-plate side takes the panel length from the lever arm of
// the connection: with no tension bolt row the flange centres of the beam,
// z = 600 - 20/2 - 20/2 = 580 mm. The shear panel's right edge is z; the
// buckling panel is z less half a stiffener, 580 - 7.5 = 572.5 mm.
TEST_F(Panel_Check_Test, EndPlateSideTakesTheLeverArm)
{
    j.geom.side[0].conn_type = JOINT_CONN_END_PLATE;
    ASSERT_NEAR(580.0, Joint_Calc_Lever_Arm(&j.geom, 0, &B(), nullptr, nullptr, nullptr, 0), 1e-9);
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Check_Shear_Panel(&j, 0, &r, doc.stream(), 2));
    EXPECT_TRUE(testutil::Contains(doc.text(), "geschraubter Anschluss: l╬\\r╬r = z╬\\eq╬r' = 580.0 mm\n"))
        << doc.text();
    Joint_Result_Rec fresh{};
    fresh.sides[0].v_c = 200e3;
    EXPECT_EQ(0, Joint_Check_Plate_Buckling(&j, 0, &fresh, nullptr, 0));
    Xsect_Rec C = j.geom.column;
    double u = 0.0;
    EXPECT_EQ(0, Joint_Web_Buckling_Reduced_Stress(&C, 0, 0, 0.0, 572.5, 0.0, 0.0, 200e3, 1.0, 1.1, 1, &u,
                                                   nullptr, 0));
    EXPECT_GT(u, 0.1);
    EXPECT_DOUBLE_EQ(u, fresh.sides[0].u_buckling);
}

} // namespace
