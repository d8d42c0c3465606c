// Stiffeners of a joint side: their design forces from the design forces of
// the side and their checks as struts and ties.
#include <gtest/gtest.h>

#include <cmath>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/verify/nchw_steifen.h"

namespace {

// The flange welds of a pair of ribs in the I 300 x 200 x 15 / 10 (a = 5):
// b_R = (200 - 10)/2 = 95 mm, r_R = 1.5·√2·5 = 10.61 mm, b_1 = b_R - r_R,
// e_F = b_R - b_1/2, l_R = 300 - 30 = 270 mm; each rib takes F = N/2 and
// H = F·e_F/l_R, its welds (F² + H²)^½/(2·b_1) against a·f_vw,d with
// f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm² (EN 1993-1-8 4.5.3.3).
double Rib_Flange_Weld_U(double N, double a)
{
    const double r_R = 1.5 * std::sqrt(2.0) * 5.0, b_1 = 95.0 - r_R, e_F = 95.0 - 0.5 * b_1;
    const double F = N / 2, H = F * e_F / 270.0;
    return std::hypot(F, H) / (2 * b_1) / (a * 360.0 / (std::sqrt(3.0) * 0.8 * 1.25));
}

// A welded beam-to-column side: beam and column the I 300 x 200 x 15 / 10
// (S235), column stiffeners 12 mm thick (welds a_f = 6, a_w = 4) at both beam
// flanges, gamma_M0 = 1.0, gamma_M2 = 1.25, the simplified weld method.
class Stiffeners : public side_test::Side_Test {
protected:
    void SetUp() override
    {
        Side_Test::SetUp();
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_BEAM_TO_COLUMN;
        Side().conn_type = JOINT_CONN_WELDED;
        Side().section = Model().section;
        Side().joint_section = Model().section;
        g.column = Model().section;
        g.col_stiffeners = 1;
        Plate_Init(&g.col_stiffener);
        Matl_Copy(&g.column.matl, &g.col_stiffener.material);
        g.col_stiffener.t = 12.0;
        g.col_stiffener_a_f = 6.0;
        g.col_stiffener_a_w = 4.0;
        joint.check_stiffeners = 1;
        joint.simplified_welds = 1;
        joint.gamma.gamma_M0 = 1.0;
        joint.gamma.gamma_M2 = 1.25;
        // Beam moment 150 kNm, axial compression 100 kN, shear 80 kN.
        Block().m_d = 150e6;
        Block().n_d = 100e3;
        Block().v_d = 80e3;
    }
    int Verify(FILE *out = nullptr, int level = 1)
    {
        return Joint_Verify_Stiffeners(&joint, 0, &result, 0, out, level);
    }
};

// Welded side, z = 285, z_bu = z_bo = 142.5 mm, Δs = t_fc/2 = 7.5 mm:
// N_R,t = (M_d - N_d·z_bu + V_d·Δs)/z = (150 - 14.25 + 0.6)/0.285 = 478.42 kN,
// N_R,c = (N_d·z_bo + M_d + V_d·Δs)/z = (14.25 + 150 + 0.6)/0.285 = 578.42 kN.
// The flange welds (a_f = 6 mm) of the compression pair govern.
TEST_F(Stiffeners, WeldedSideLoadsBothStiffenerPairs)
{
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 2));
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Nachweis der Stegsteifen")) << t;
    EXPECT_TRUE(testutil::Contains(
        t, "N╬\\R,t╬r = (-N╬\\d╬r╬/.╬rz╬\\bu╬r + M╬\\d╬r + V╬\\d╬r╬/.╬rús) / z = 478.42 kN,  "
           "z = z╬\\b╬r = 285.0 mm,  z╬\\bu╬r = 142.5 mm,  ús = t╬\\fc╬r/2 = 7.5 mm\n"))
        << t;
    EXPECT_TRUE(testutil::Contains(
        t, "N╬\\R,c╬r = (N╬\\d╬r╬/.╬rz╬\\bo╬r + M╬\\d╬r + V╬\\d╬r╬/.╬rús) / z = 578.42 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "╬HDrucksteife (unten)\nF╬\\c,Ed╬r = N╬\\R,c╬r = 578.42 kN\n")) << t;
    EXPECT_TRUE(testutil::Contains(t, "╬HZugsteife (oben)\nF╬\\t,Ed╬r = N╬\\R,t╬r = 478.42 kN\n")) << t;
    const double u = Rib_Flange_Weld_U(164.85e6 / 285.0, 6.0); // 1.400
    EXPECT_NEAR(u, Block().u_stiffeners, 1e-5);
    EXPECT_NEAR(u, Block().u_side, 1e-5);
    EXPECT_NEAR(u, result.u_case, 1e-5);
    EXPECT_TRUE(testutil::Contains(t, "nicht ok")) << t;
}

// A negative moment turns both forces round: N_R,c = -150/0.285 = -526.32 kN
// is checked as a tie, N_R,t = -526.32 kN as a strut.
TEST_F(Stiffeners, ReversedForcesSwapStrutAndTie)
{
    Block().m_d = -150e6;
    Block().n_d = 0.0;
    Block().v_d = 0.0;
    testutil::Doc_Capture doc;
    Verify(doc.stream(), 1);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "F╬\\c,Ed╬r < 0  ê  Nachweis als Zugsteife mit F╬\\t,Ed╬r = 526.32 kN"))
        << t;
    EXPECT_TRUE(
        testutil::Contains(t, "F╬\\t,Ed╬r < 0  ê  Nachweis als Drucksteife mit F╬\\c,Ed╬r = 526.32 kN"))
        << t;
    EXPECT_GT(Block().u_stiffeners, 0.5);
}

// Stiffeners of 2 mm switch both column parts off; a joint without any
// stiffener, rib or triangular rib writes nothing at all.
TEST_F(Stiffeners, SwitchedOffOrAbsentPartsAreNotChecked)
{
    joint.geom.col_stiffener.t = 2.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 2));
    EXPECT_FALSE(testutil::Contains(doc.text(), "Drucksteife")) << doc.text();
    EXPECT_FALSE(testutil::Contains(doc.text(), "Zugsteife")) << doc.text();
    EXPECT_EQ(0.0, Block().u_stiffeners);

    joint.geom.col_stiffeners = 0;
    testutil::Doc_Capture none;
    EXPECT_EQ(0, Verify(none.stream(), 2));
    EXPECT_TRUE(none.text().empty()) << none.text();
}

// An intermediate stiffener within a stiffener thickness of the lever arm
// (|z_t - d| = |285 - 290| = 5 < 12 mm) takes the whole tension force.
TEST_F(Stiffeners, IntermediateStiffenerAtTheTensionFlangeTakesItAll)
{
    Side().inter_stiffener_set = 1;
    Side().inter_stiffener_d = 290.0;
    Side().inter_stiffener_t = 10.0;
    testutil::Doc_Capture doc;
    Verify(doc.stream(), 2);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "= 478.42 kN  ê  N╬\\R,t╬r = 0.00 kN\n")) << t;
    EXPECT_TRUE(testutil::Contains(t, "╬HZwischensteife\nF╬\\z,Ed╬r = N╬\\R,z╬r = 478.42 kN\n")) << t;
    EXPECT_FALSE(testutil::Contains(t, "Zugsteife (oben)")) << t;
}

// A stiffener that cannot be checked marks the side for good: the later
// tension stiffener does not lift it.
TEST_F(Stiffeners, FailedCheckStaysFailed)
{
    joint.geom.col_stiffener.t = 0.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Verify(doc.stream(), 1));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Fehler beim Nachweis der Drucksteife")) << doc.text();
    EXPECT_EQ(-1.0, Block().u_stiffeners);
    EXPECT_EQ(-1.0, Block().u_side);
    EXPECT_EQ(-1.0, result.u_case);
}

// A haunch of 20° without column stiffeners: the ribs at the knee take the
// deviation force N'_b,c·sin(20°)/cos(20°) with N'_b,c = cos(20°)·N_b,c
// (welded side), i.e. 300·sin 20° = 102.61 kN; no column, no "Träger" head.
TEST_F(Stiffeners, HaunchRibsTakeTheDeviationForce)
{
    joint.geom.col_stiffeners = 0;
    joint.check_haunch_connection = 1;
    Model().haunched = 1;
    Model().haunch_incl_deg = 20.0;
    Model().ribs = 1;
    Plate_Init(&Model().rib);
    Matl_Copy(&Model().section.matl, &Model().rib.material);
    Model().rib.t = 10.0;
    Model().rib_a_f = Model().rib_a_w = 5.0;
    Block().n_b_c = 300e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 2));
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "N╬\\R,b╬r = N'╬\\b,c╬r╬/.╬rsin(ú║╬\\v╬r)/cos(║╬\\v╬r) = 102.61 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "F╬\\c,Ed╬r = N╬\\R,b╬r = 102.61 kN\n")) << t;
    EXPECT_FALSE(testutil::Contains(t, "╬HTräger")) << t;
    // Governing: the rib's flange welds (a = 5 mm).
    EXPECT_NEAR(Rib_Flange_Weld_U(300e3 * std::sin(20.0 * M_PI / 180.0), 5.0), Block().u_stiffeners,
                1e-5); // 0.298
}

// A diagonal stiffener at 45°: N_R,dg = N_R,t·cos 45° + N_c,l,t·sin 45° with
// the column's flange force N_c,l,t = M_c/z_c = 100/0.285 = 350.88 kN:
// (478.42 + 350.88)·0.70711 = 586.40 kN, checked as a strut.
TEST_F(Stiffeners, DiagonalStiffenerTakesTensionFlangeAndColumnFlangeForces)
{
    joint.geom.col_diag_present = 1;
    joint.geom.col_diag_angle = 45.0;
    Plate_Init(&joint.geom.col_diag_stiffener);
    Matl_Copy(&joint.geom.column.matl, &joint.geom.col_diag_stiffener.material);
    joint.geom.col_diag_stiffener.t = 15.0;
    Block().m_c = 100e6;
    testutil::Doc_Capture doc;
    Verify(doc.stream(), 2);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Diagonalsteife (║╬\\d╬r = 45.00°):\n")) << t;
    EXPECT_TRUE(testutil::Contains(
        t, "N╬\\c,l,t╬r = -N╬\\c,Ed╬r╬/.╬rz╬\\cu╬r/z╬\\c╬r + M╬\\c,Ed╬r/z╬\\c╬r = 350.88 kN"))
        << t;
    EXPECT_TRUE(testutil::Contains(
        t, "N╬\\R,dg╬r = N╬\\R,t╬r╬/.╬rcos(║╬\\d╬r) + N╬\\c,l,t╬r╬/.╬rsin(║╬\\d╬r) = 586.40 kN\n"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "╬HDiagonalsteife\nF╬\\d,Ed╬r = N╬\\R,dg╬r = 586.40 kN\n")) << t;
}

// The triangular rib between column and beam takes a fifth of N_R,c:
// 0.2·578.42 = 115.68 kN.
TEST_F(Stiffeners, TriangularRibTakesAFifthOfTheCompressionForce)
{
    joint.geom.col_stiffeners = 0;
    Block().tri_rib_active = 1;
    Plate_Rec &rib = Side().tri_rib;
    Plate_Init(&rib);
    Matl_Copy(&joint.geom.column.matl, &rib.material);
    rib.t = 12.0;
    rib.b = 120.0;
    rib.l = 150.0;
    Side().tri_rib_a = 5.0;
    model[0].weld_cf.a = 5.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream(), 2));
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(
        t, "╬HDreieckrippe (Druck)\nAnnahme: F╬\\c,Ed╬r = 20%╬/.╬rN╬\\R,c╬r = 115.68 kN\n"))
        << t;
    EXPECT_FALSE(testutil::Contains(t, "Drucksteife (unten)")) << t;
    // The rib stands with its length l = 150 mm along the column (b_R) and its
    // width 120 mm along the beam (l_R); the corner cut defaults to 1.5·√2 of
    // the flange weld a = 5: r_R = 10.61 mm. At the beam the section
    // t·(l_R - r_R) takes (H² + 3·F²)^½ with H = F·e_F/e_H,
    // e_F = b_R - b_1/2, e_H = l_R - l_1/3: U = 229.16/308.49 = 0.743.
    const double r_R = 1.5 * std::sqrt(2.0) * 5.0, b_1 = 150.0 - r_R, l_1 = 120.0 - r_R;
    const double F = 0.2 * 164.85e6 / 285.0, H = F * (150.0 - b_1 / 2) / (120.0 - l_1 / 3);
    EXPECT_NEAR(std::sqrt(H * H + 3 * F * F) / (12.0 * l_1 * 235.0), Block().u_stiffeners, 1e-5);
    EXPECT_NEAR(Block().u_stiffeners, result.u_case, 1e-12);
}

} // namespace
