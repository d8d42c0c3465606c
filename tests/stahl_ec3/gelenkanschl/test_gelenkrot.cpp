// Safety of the model (ECCS conditions, full-strength welds) and the bearing
// of the main beam's web under both sides.
#include <gtest/gtest.h>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/gelenkanschl/gelenkrot.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

class HingeModelSafety : public ::testing::Test {
protected:
    Hinge_Geom_Rec g{};
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    void SetUp() override
    {
        Hinge_Geom_Init(&g);
        g.method = 1;
        g.conn_type = HINGE_TYPE_END_PLATE;
        g.gamma.gamma_M0 = 1.0;
        g.gamma.gamma_M2 = 1.25;
        s.present = 1;
        s.nt_section.d_w = 248.6;
        s.end_plate.l = 200, s.end_plate.t = 10;
        s.end_plate.material.f_y = 235;
        Bolt_Set_Defaults(&s.ht_bolt); // M20
        s.ht_bolt.user_strengths = 1, s.ht_bolt.f_ub = 800;
        g.ht_section.t_w = 8.6;
    }
};

TEST_F(HingeModelSafety, EccsDuctilityOfPlateAndWeb)
{
    // lambda = 2.8·(235/800)^1/2 = 1.518; d/t_p = 20/10 = 2.000, d/t_w = 20/8.6 = 2.326: both hold
    Doc_Capture quiet;
    EXPECT_EQ(Hinge_Check_Model_Safety_HT(&g, HINGE_RIGHT, quiet.stream(), 0), 0);
    EXPECT_EQ(quiet.text(), "");
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Model_Safety_HT(&g, HINGE_RIGHT, doc.stream(), 1), 0);
    EXPECT_TRUE(Contains(doc.text(), "d/t╬\\p╬r = 2.000 ")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "= 1.518 ")) << doc.text();

    // t_p = t_w = 15: d/t = 1.333 < 1.518 for both, max erf t = 20/1.518 = 13.18 mm
    s.end_plate.t = 15, g.ht_section.t_w = 15;
    Doc_Capture fail;
    EXPECT_EQ(Hinge_Check_Model_Safety_HT(&g, HINGE_RIGHT, fail.stream(), 0), 1);
    const std::string t = fail.text();
    EXPECT_TRUE(Contains(t, "min t = 15.0 mm > max erf t = 13.18 mm")) << t;
    EXPECT_TRUE(Contains(t, "Sicherheit nicht gewährleistet !!")) << t;
    g.eccs_checks_info_only = 1;
    EXPECT_EQ(Hinge_Check_Model_Safety_HT(&g, HINGE_RIGHT, nullptr, 0), 0);
}

TEST_F(HingeModelSafety, EndPlateLongerThanTheWebFails)
{
    s.end_plate.l = 260; // > d_w + 0.1
    EXPECT_EQ(Hinge_Check_Model_Safety_HT(&g, HINGE_RIGHT, nullptr, 0), 1);
    g.embedded_a = 1; // design mode: printed, not counted
    EXPECT_EQ(Hinge_Check_Model_Safety_HT(&g, HINGE_RIGHT, nullptr, 0), 0);
}

TEST_F(HingeModelSafety, FinPlateRotationFromItsGeometry)
{
    // l_F = 150, e_x,0 = 40, p_x = 60: c = 60/2 = 30, z = 150-40-30 = 80 mm;
    // z_lim = ((80-10)² + (200/2+60)²)^1/2 = 174.6 mm;
    // Phi = arcsin(80/174.6) - arctan(70/160) = 0.4757 - 0.4124 = 0.063
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    g.plate_check_at_bolts = 1;
    s.nt_section.d_w = 248.6;
    s.fin_plate.l = 150, s.fin_plate.b = 200;
    s.nt_cols = 2, s.nt_edge_x = 40, s.nt_pitch_x[0] = 60;
    s.gap_s = 10, s.overhang_bottom = 60;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Model_Safety_NT(&g, HINGE_RIGHT, doc.stream(), 1), 0);
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Hebelarm z = 80.0 mm,")) << t;
    EXPECT_TRUE(Contains(t, " = 174.6 mm\n")) << t;
    EXPECT_TRUE(Contains(t, "Ñ╬\\vorh╬r = 0.063 ‗")) << t;
    // the hinge at the bolt group: nothing to check
    g.plate_check_at_bolts = 0;
    EXPECT_EQ(Hinge_Check_Model_Safety_NT(&g, HINGE_RIGHT, nullptr, 1), 0);
}

TEST_F(HingeModelSafety, FullStrengthWeldOfTheFinPlate)
{
    // erf a = beta_w/√2 · f_y/f_u · gamma_M2/gamma_M0 · t = 0.8/1.4142·235/360·1.25/1.0·10 = 4.62 mm
    g.method = 0;
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    g.plate_check_at_bolts = 1;
    g.full_strength_welds = 1;
    s.nt_section.matl.beta_w = 0.8;
    s.fin_plate.material.f_y = 235, s.fin_plate.material.f_u = 360, s.fin_plate.t = 10;
    s.weld_a = 4;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Check_Model_Safety_NT(&g, HINGE_RIGHT, doc.stream(), 0), 1);
    EXPECT_TRUE(Contains(doc.text(), " = 4.62 mm ")) << doc.text();
    s.weld_a = 4.6; // within the 0.1 mm tolerance
    EXPECT_EQ(Hinge_Check_Model_Safety_NT(&g, HINGE_RIGHT, nullptr, 0), 0);
}

TEST(HingeTwoSidedBearing, EndPlatesAddTheirShares)
{
    // U_b = V_l/V_Rd,l + V_r/V_Rd,r = 60/100 + 45/90 = 0.600 + 0.500 = 1.100: fails
    Hinge_Rec r{};
    Hinge_Reset(&r);
    r.geom.conn_type = HINGE_TYPE_END_PLATE;
    for (auto &sd : r.geom.side) sd.present = 1;
    r.geom.side[HINGE_LEFT].ht_bearing_v_rd = 100e3;
    r.geom.side[HINGE_RIGHT].ht_bearing_v_rd = 90e3;
    Hinge_Result_Tab e{};
    e.vz_ed[HINGE_LEFT] = 60e3, e.vz_ed[HINGE_RIGHT] = 45e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Calc_Two_Sided_Bearing(&r, &e, doc.stream(), 1), 1);
    EXPECT_NEAR(e.u_ht_bearing, 1.1, 1e-9);
    EXPECT_TRUE(Contains(doc.text(), "= 0.600 + 0.500 = 1.100\n")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "nicht ok")) << doc.text();
    e.vz_ed[HINGE_RIGHT] = 36e3; // 0.600 + 0.400 = 1.000
    EXPECT_EQ(Hinge_Calc_Two_Sided_Bearing(&r, &e, nullptr, 1), 0);
    Hinge_Free(&r);
}

TEST(HingeTwoSidedBearing, AnglesAddTheBoltsOfBothSidesOfTheCase)
{
    // The main beam's web carries the bolts of both sides: U_b,i = U_i,right + U_i,left of the
    // case being computed, bolt by bolt; 2 x 2 bolts per side, m = 1 column each: bolt 1
    // vertical 0.300 + 0.400 = 0.700, horizontal 0.100 + 0.200 = 0.300, bolt 2 vertical 0.250 +
    // 0.500 = 0.750 governs.
    Hinge_Rec r{};
    Hinge_Reset(&r);
    r.geom.conn_type = HINGE_TYPE_ANGLES_BOLTED;
    for (auto &sd : r.geom.side) sd.present = 1, sd.ht_rows = 2, sd.ht_cols = 2;
    Hinge_Side_Rec &R = r.geom.side[HINGE_RIGHT], &L = r.geom.side[HINGE_LEFT];
    R.case_bolt_u_z[0] = 0.3, R.case_bolt_u_z[1] = 0.25, R.case_bolt_u_y[0] = 0.1;
    L.case_bolt_u_z[0] = 0.4, L.case_bolt_u_z[1] = 0.5, L.case_bolt_u_y[0] = 0.2;
    Hinge_Result_Tab e{};
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Calc_Two_Sided_Bearing(&r, &e, doc.stream(), 2), 0);
    EXPECT_NEAR(e.u_ht_bearing, 0.75, 1e-9);
    EXPECT_TRUE(Contains(doc.text(), "= 0.250 + 0.500 = 0.750\n")) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "= 0.100 + 0.200 = 0.300\n")) << doc.text();
    Hinge_Free(&r);
}

} // namespace
