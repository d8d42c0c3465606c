// Resistance of an end plate at the main beam under shear. End plate
// 200 x 150 x 10, S235 (f_y = 235, f_u = 360); 2 x 2 bolts M20 8.8 with the
// shank in the shear plane, e_x = 30 (gauge 2·45 = 90), e_z = 50, p_z = 100,
// d0 = 22; the web of the main beam 10 mm, the beam's web 7.1 mm with flanges
// of 10.7 mm and overhangs of 10 mm; gamma_M0 = 1.0, gamma_M2 = 1.25.
#include <gtest/gtest.h>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/gelenkanschl/gelenkrot.h"
#include "stahl_ec3/gelenkanschl/gelenkschr.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Doc_Capture;

namespace {

class HingeEndPlate : public ::testing::Test {
protected:
    Hinge_Geom_Rec g{};
    Hinge_Result_Tab e{};
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    void SetUp() override
    {
        Hinge_Geom_Init(&g);
        g.gamma.gamma_M0 = 1.0, g.gamma.gamma_M2 = 1.25;
        g.conn_type = HINGE_TYPE_END_PLATE;
        g.support = HINGE_SUPPORT_WEB;
        Xsect_Set_Default_Flat(&g.ht_section);
        g.ht_section.t_w = 10;
        s.present = 1;
        Matl_Copy(&g.ht_section.matl, &s.end_plate.material);
        Matl_Complete(&s.end_plate.material, 10);
        s.end_plate.t = 10, s.end_plate.b = 150, s.end_plate.l = 200;
        Matl_Copy(&g.ht_section.matl, &s.nt_section.matl);
        s.nt_section.t_w = 7.1, s.nt_section.t_fo = s.nt_section.t_fu = 10.7;
        s.overhang_top = s.overhang_bottom = 10;
        Bolt_Set_Defaults(&s.ht_bolt);
        s.ht_bolt.class_index = 5; // 8.8
        s.ht_rows = 2, s.ht_edge_z = 50, s.ht_pitch_z[0] = 100;
        s.ht_cols = 2, s.ht_edge_x = 30;
        e.vz_ed[HINGE_RIGHT] = 200e3;
    }
};

TEST_F(HingeEndPlate, ShearResistancesAgainstHandValues)
{
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0);
    const std::string t = doc.text();
    // 1 bolts: 4·0.6·800·314.16/1.25 = 482.5 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,1╬r = 4╬/.╬rF╬\\v,Rd╬r = 482.5 kN\n")) << t;
    // 2 end plate: alpha_b = 50/66 = 0.758, k1 = 2.8·30/22 - 1.7 = 2.118,
    //   F_b = 2.118·0.758·360·20·10/1.25 = 92.43 kN, 4·92.43 = 369.7 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,2╬r = 4╬/.╬rF╬\\b,Rd╬r = 369.7 kN\n")) << t;
    // 3 main web: inner bolts alpha_b = min(100/66 - 1/4, 1) = 1, k1 = 2.5: 4·144.0 = 576.0 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,3╬r = 4╬/.╬rF╬\\b,Rd╬r = 576.0 kN\n")) << t;
    EXPECT_NEAR(s.ht_bearing_v_rd, 576000.0, 1.0);
    // 4 block tearing of the two blocks beside the web: A_nt = 10·(30-11) = 190 mm²,
    //   A_nv = 10·(200-50-1.5·22) = 1170 mm²: 2·(360·190/1.25 + 235·1170/√3) = 426.9 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,4╬r = 2╬/.╬rV╬\\eff,Rd╬r = 426.9 kN\n")) << t;
    // 5 bending and shear: b' = (90-7.1)/2 = 41.45 mm, W·f_y/b' = 378.0 kN >
    //   2/3·200·10·235/√3 = 180.9 kN: 2·180.9 = 361.8 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,5╬r = 2╬/.╬rV╬\\Rd╬r = 361.8 kN\n")) << t;
    // 6 the beam's web next to the weld, h = 200 - 2·(10.7-10) = 198.6 mm:
    //   7.1·198.6·235/√3 = 191.3 kN governs
    EXPECT_TRUE(Contains(t, "V╬\\Rd,6╬r = 191.3 kN\n")) << t;
    EXPECT_NEAR(s.min_v_rd, 191313.2, 0.5);
    // U_v of the bolts for the interaction: 200/482.55 = 0.414
    EXPECT_NEAR(e.u_bolt_shear[HINGE_RIGHT], 200.0 / 482.549, 1e-4);
}

TEST_F(HingeEndPlate, DesignModeFindsTheRequiredWebThickness)
{
    // without the main web's own bearing min V_Rd = 191.31 kN (the beam's web);
    // one bolt in the 10 mm web: F_b = 2.5·1·360·20·10/1.25 = 144.0 kN, so
    // erf t = 191.31·10/(4·144.0) = 3.32 mm
    g.embedded_a = 1;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Load_Case(&g, &e, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0);
    EXPECT_NEAR(s.req_plate_t, 191313.2 * 10 / (4 * 144000.0), 1e-3);
    EXPECT_TRUE(Contains(doc.text(), "erf t╬\\w╬r = min V╬\\Rd,p╬r╬/.╬rt/(4╬/.╬rF╬\\b,Rd╬r) = 3.32 mm\n"))
        << doc.text();
}

TEST_F(HingeEndPlate, TensionNeedsTheTStubAndFails)
{
    e.n_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    EXPECT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 1);
    EXPECT_TRUE(Contains(doc.text(), "nicht verfügbar")) << doc.text();
    EXPECT_EQ(s.min_n_rd, 0.0);
    // the side of the load case fails with it
    EXPECT_EQ(Hinge_Calc_Side_Load_Case(&g, &e, HINGE_RIGHT, nullptr, 0, 0, 0), 1);
}

TEST_F(HingeEndPlate, BoltedAnglesAtTheMainWeb)
{
    // two angles L 100 x 10 (S235), 200 long, on a beam web of 8 mm; at the main web one
    // bolt per angle and row: e_x = 50 from the angle's edge, so the bolts stand at
    // d = 100 + 8/2 - 50 = 54 mm from the beam's axis, rows at 50 and 150 mm.
    // V = 200 kN, 100 kN per angle at y_F = 4 mm, without contact pressure the group
    // turns about its centroid: M = 100e3·(4 - 54) = -5e6 Nmm, I_p = 2·50² = 5000 mm²,
    // T_z = 50 kN, T_y = 5e6/5000·50 = 50 kN, T = 70.71 kN
    g.conn_type = HINGE_TYPE_ANGLES_BOLTED;
    g.no_contact_pressure = 1;
    Xsect_Rec &l = s.angle_section;
    l.type = XSECT_ANGLE, l.h = 100, l.t_w = 10, l.b_fo = 100, l.t_fo = 10;
    Matl_Copy(&g.ht_section.matl, &l.matl);
    s.angle_length = 200;
    s.nt_section.t_w = 8, s.nt_section.z_s = 150;
    s.overhang_top = 50;
    s.ht_cols = 2, s.ht_edge_x = 50;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0);
    const std::string t = doc.text();
    // 1 bolts: F_v,Rd = 0.6·800·314.16/1.25 = 120.64 kN, V_Rd = 200·120.64/70.71 = 341.2 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,1╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 341.2 kN\n")) << t;
    // 2 the leg at the main beam: e1 = e2 = 50, k1 = 2.5, alpha_b = 50/66:
    //   F_b = 109.09 kN both ways, V_Rd = 200·109.09/50 = 436.4 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,2╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 436.4 kN\n")) << t;
    // 3 the main web: no end distance, alpha_b = 1, k1 = 2.5: F_b = 144.0 kN, 200·144/50 = 576.0 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,3╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 576.0 kN\n")) << t;
    EXPECT_NEAR(e.bolt_u_z[HINGE_RIGHT][0], 50.0 / 144.0, 1e-4);
    // 4 gross shear of both legs: 2·200·10·235/√3 = 542.7 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,4╬r = 2╬/.╬rV╬\\Rd╬r = 542.7 kN\n")) << t;
    EXPECT_NEAR(s.min_v_rd, 200.0 * 120637.2 / 70.7107, 50.0);
    EXPECT_NEAR(e.u_bolt_shear[HINGE_RIGHT], 70.7107 / 120.637, 1e-4);
}

TEST_F(HingeEndPlate, ContactPressureOfTheAngleHeel)
{
    // one bolt row: alpha = 45°, b_D = t2 + t1/tan 45° + r·(1 - 1/sin 45° + 1/tan 45°) - s
    //   = 10 + 10 + 10·0.5858 - 10 = 15.86 mm with a rolled root radius of 10 mm
    g.conn_type = HINGE_TYPE_ANGLES_BOLTED;
    Xsect_Rec &l = s.angle_section;
    l.type = XSECT_ANGLE, l.h = 100, l.t_w = 10, l.b_fo = 100, l.t_fo = 10, l.rolled = 1, l.r = 10;
    Matl_Copy(&g.ht_section.matl, &l.matl);
    s.angle_length = 120;
    s.gap_s = 10;
    s.nt_section.t_w = 8, s.nt_section.z_s = 110;
    s.overhang_top = 50;
    s.ht_rows = 1, s.ht_edge_z = 60;
    s.ht_cols = 2, s.ht_edge_x = 50;
    e.vz_ed[HINGE_RIGHT] = 100e3;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 1, 0), 0) << doc.text();
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Abmessungen der Kontaktfläche b╬\\D╬r = 15.9 mm")) << t;
    EXPECT_TRUE(Contains(t, "Kontaktpressung vorhanden")) << t;
    // the single bolt of each angle carries its share against the contact: a resistance remains
    EXPECT_GT(s.min_v_rd, 0.0);
    EXPECT_LT(s.min_v_rd, 1e19);
}

TEST_F(HingeEndPlate, FinPlateHasNothingAtTheMainBeam)
{
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    EXPECT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(s.min_v_rd, 0.0);
}

} // namespace
