// Resistance of an end plate at the main beam under shear. End plate
// 200 x 150 x 10, S235 (f_y = 235, f_u = 360); 2 x 2 bolts M20 8.8 with the
// shank in the shear plane, e_x = 30 (gauge 2·45 = 90), e_z = 50, p_z = 100,
// d0 = 22; the web of the main beam 10 mm, the beam's web 7.1 mm with flanges
// of 10.7 mm and overhangs of 10 mm; gamma_M0 = 1.0, gamma_M2 = 1.25.
#include <gtest/gtest.h>

#include <cmath>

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
    // Two angles L 100 x 10 (S235), 200 long, on a beam web of 8 mm; at the main
    // web one bolt per angle and row at e_x = 50 from the angle's edge.
    void Use_Angles()
    {
        g.conn_type = HINGE_TYPE_ANGLES_BOLTED;
        g.no_contact_pressure = 1;
        Xsect_Rec &l = s.angle_section;
        l.type = XSECT_ANGLE, l.h = 100, l.t_w = 10, l.b_fo = 100, l.t_fo = 10;
        Matl_Copy(&g.ht_section.matl, &l.matl);
        s.angle_length = 200;
        s.nt_section.t_w = 8, s.nt_section.z_s = 150;
        s.overhang_top = 50;
        s.ht_cols = 2, s.ht_edge_x = 50;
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

// Tension through an end plate with a web weld a = 4, N_Ed = 50 kN, EN 1993-1-8
// 6.2.4 and Table 6.6 (plate free at both ends, e_1 = 50, e = 30, p = 100):
//   m = (150 - 2·30 - 7.1)/2 - 0.8·√2·4 = 36.93 mm, n = min(e, 1.25 m) = 30 mm,
//   F_t,Rd = 0.9·800·245/1.25 = 141.12 kN.
TEST_F(HingeEndPlate, TensionThroughTheEndPlateTStub)
{
    e.n_ed[HINGE_RIGHT] = 50e3;
    s.weld_a = 4;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0) << doc.text();
    const std::string t = doc.text();
    // 1 bolts in tension: 4·141.12 = 564.5 kN (punching B_p,Rd is larger)
    EXPECT_TRUE(Contains(t, "Zugtragfähigkeit gesamt:  N╬\\Rd,1╬r = 4╬/.╬rF╬\\t,Rd╬r = 564.5 kN\n")) << t;
    EXPECT_NEAR(e.u_bolt_tension[HINGE_RIGHT], 50.0 / 564.48, 1e-3);
    // 2 the plate: a row alone l_eff = min(4m + 1.25e, 2m + 0.625e + e_1) = 142.6 mm,
    //   F = 4·0.25·142.6·10²·235/36.93 = 90.75 kN; the two rows as a group
    //   l_eff = 2·min(2m + 0.625e + p/2, e_1 + p/2) = 200 mm (cp 2·(2e_1 + p) = 400),
    //   mode 1: F = 4·0.25·200·10²·235/36.93 = 127.29 kN < mode 2 288.2 kN;
    //   per row min(90.75, 127.29/2) = 63.64 kN, N_Rd = 2·63.64 = 127.3 kN
    EXPECT_TRUE(Contains(t, "Stirnplatte mit Biegung╬r")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,2╬r = 2╬/.╬rF╬\\t,ep,Rd,1╬r = 127.3 kN\n")) << t;
    // 3 the beam's web on b_eff = min(142.6, 200/2) = 100 mm per row:
    //   2·100·7.1·235/1.0 = 333.7 kN
    EXPECT_TRUE(Contains(t, "N╬\\Rd,3╬r = 2╬/.╬rF╬\\t,wb,Rd╬r = 333.7 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "Zugtragfähigkeit: min N╬\\Rd,p╬r = N╬\\Rd,2╬r╬H = 127.3 kN\n")) << t;
    const double m = (150 - 2 * 30 - 7.1) / 2 - 0.8 * std::sqrt(2.0) * 4;
    EXPECT_NEAR(s.min_n_rd, 4 * 0.25 * 200 * 100 * 235 / m, 1.0);
    // the load case takes it: U = 50/127.3
    ASSERT_EQ(Hinge_Calc_Side_Load_Case(&g, &e, HINGE_RIGHT, nullptr, 0, 0, 0), 0);
    EXPECT_NEAR(e.case_min_n_rd[HINGE_RIGHT], s.min_n_rd, 1e-6);
}

TEST_F(HingeEndPlate, FourRowsAsTheFourRowModel)
{
    // 4 rows at p = 70, e_z = 45 in a 300 long plate: the model of four rows with
    // pitches 70, 70, 70; the group of four rows, end rows
    //   l_nc = min(2m + 0.625e + p/2, e_1 + p/2) = 80, inner rows l_nc = p = 70:
    //   Σl_eff,1 = 300 mm (cp 600), F = 4·0.25·300·10²·235/36.93 = 190.93 kN < mode 2;
    //   a row alone min(4m + 1.25e, 2m + 0.625e + e_1) = 137.6 mm: 87.57 kN;
    //   N_Rd = 4·min(87.57, 190.93/4) = 190.9 kN, printed 2·4/4 as 2·F with F = 95.5 kN
    e.n_ed[HINGE_RIGHT] = 50e3;
    s.weld_a = 4;
    s.end_plate.l = 300;
    s.ht_rows = 4, s.ht_edge_z = 45;
    for (int i = 0; i < 3; ++i) s.ht_pitch_z[i] = 70;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "N╬\\Rd,2╬r = 2╬/.╬rF╬\\t,ep,Rd,1╬r = 190.9 kN\n")) << doc.text();
    // five rows print the ratio of the rows to the model: 2·5/4
    s.end_plate.l = 370, s.ht_rows = 5, s.ht_pitch_z[3] = 70;
    Doc_Capture five;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, five.stream(), 1, 0, 0), 0) << five.text();
    EXPECT_TRUE(Contains(five.text(), "N╬\\Rd,2╬r = 2╬/.╬r5/4╬/.╬rF╬\\t,ep,Rd,1╬r = 238.7 kN\n"))
        << five.text();
}

TEST_F(HingeEndPlate, CompressionAndForcesBelowTheThreshold)
{
    // compression: the plate section at the main web, class 1:
    //   N_c,Rd = 2·t_w·L·f_y/γ_M0 = 2·10·200·235/1.0 = 940.0 kN
    e.n_ed[HINGE_RIGHT] = -50e3;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0) << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "Drucktragfähigkeit: min N╬\\Rd,p╬r = N╬\\Rd,1╬r╬H = 940.0 kN\n"))
        << doc.text();
    EXPECT_NEAR(s.min_n_rd, 940e3, 1.0);
    // ±0.005 N is neither compression nor tension
    for (double n : {-0.005, 0.005}) {
        e.n_ed[HINGE_RIGHT] = n;
        ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, nullptr, 0, 0, 0), 0);
        EXPECT_EQ(s.min_n_rd, 0.0) << n;
    }
}

TEST_F(HingeEndPlate, TensionAtAColumnFlange)
{
    // the column flange 200 x 15 (t_w 9, rolled r 18) in bending, EN 1993-1-8 Table 6.4,
    // continuing column: m = (90 - 9)/2 - 0.8·18 = 26.1 mm, e = (200 - 90)/2 = 55 mm,
    // n = min(e_min = 30, 1.25 m) = 30 mm;
    //   a row alone l_eff,1 = 2πm = 164.0, l_eff,2 = 4m + 1.25e = 173.1 mm:
    //   mode 2 (2·0.25·173.1·15²·235 + 30·2·141.12e3)/(26.1 + 30) = 232.5 kN governs;
    //   the group of both rows l_eff = 2·(2m + 0.625e + p/2) = 273.1 mm (cp 2·(πm + p) = 364.0):
    //   mode 2 (2·0.25·273.1·15²·235 + 30·4·141.12e3)/56.1 = 430.6 kN;
    //   N_Rd = 2·232.5 - (465.1 - 430.6) = 430.6 kN
    g.support = HINGE_SUPPORT_FLANGE;
    Xsect_Rec &c = g.ht_section;
    c.t_w = 9, c.t_fu = c.t_fo = 15, c.b_fu = c.b_fo = 200, c.rolled = 1, c.r = 18;
    e.n_ed[HINGE_RIGHT] = 50e3;
    s.weld_a = 4;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 2, 0, 0), 0) << doc.text();
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Stützenflansch (HT) mit Biegung (Gk 4)")) << t;
    EXPECT_TRUE(Contains(t, "Tragfähigkeit eines Stützenflanschs mit Biegung (gesamt)\n")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,3╬r = 430.6 kN\n")) << t;
    // the end plate (127.3 kN, as above) still governs; the web in tension comes last
    EXPECT_TRUE(Contains(t, "N╬\\Rd,4╬r = 2╬/.╬rF╬\\t,wb,Rd╬r = 333.7 kN\n")) << t;
    EXPECT_TRUE(Contains(t, "min N╬\\Rd,p╬r = N╬\\Rd,2╬r╬H = 127.3 kN\n")) << t;
    // four bolts a row: only the two inner ones count, 10 mm further from the flange's edge
    s.ht_cols = 4, s.ht_pitch_x = 10, s.ht_edge_x = 20;
    Doc_Capture four;
    (void)Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, four.stream(), 1, 0, 0);
    EXPECT_TRUE(Contains(four.text(), "4 Schrauben je Reihe: Es werden nur 2 Innenschrauben je Reihe "
                                      "berücksichtigt.\n"))
        << four.text();
}

TEST_F(HingeEndPlate, TensionThroughBoltedAngles)
{
    // two angles L 100 x 10 (not rolled) on a beam web of 8 mm, bolts at e_x = 50 from
    // the edge of the leg: the T-stub of both legs m = 100 - 10 - 50 = 40 mm, e = 50,
    // e_1 = 50, p = 100, n = min(50, 1.25·40) = 50 mm, by the alternative method of
    // Table 6.2 with e_w = d_w/4 = 37/4 = 9.25 mm:
    //   F_T,1 = (8n - 2e_w)·M_pl,1/(2mn - e_w(m + n)) = 381.5·M_pl,1/3167.5;
    //   a row alone l_eff,1 = min(2m + 0.625e + e_1, 4m + 1.25e) = 161.25 mm:
    //   M_pl,1 = 0.25·161.25·10²·235 = 0.947 kNm, F_T,1 = 114.10 kN;
    //   both rows l_eff = 2·min(2m + 0.625e + p/2, e_1 + p/2) = 200 mm: 141.52 kN;
    //   N_Rd = 2·min(114.10, 141.52/2) = 141.5 kN
    Use_Angles();
    e.vz_ed[HINGE_RIGHT] = 0;
    e.n_ed[HINGE_RIGHT] = 50e3;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 0), 0) << doc.text();
    const std::string t = doc.text();
    EXPECT_TRUE(Contains(t, "Winkelschenkel 2 mit Biegung╬r")) << t;
    EXPECT_TRUE(Contains(t, "N╬\\Rd,2╬r = 2╬/.╬rF╬\\t,ep,Rd,1╬r = 141.5 kN\n")) << t;
    // no web in tension behind angles
    EXPECT_FALSE(Contains(t, "Trägersteg (NT) mit Zug")) << t;
    EXPECT_NEAR(s.min_n_rd, 381.5 * 0.25 * 200 * 100 * 235 / 3167.5, 1.0);
}

TEST_F(HingeEndPlate, BoltedAnglesAtTheMainWeb)
{
    // two angles L 100 x 10 (S235), 200 long, on a beam web of 8 mm; at the main web one
    // bolt per angle and row: e_x = 50 from the angle's edge, so the bolts stand at
    // d = 100 + 8/2 - 50 = 54 mm from the beam's axis, rows at 50 and 150 mm.
    // V = 200 kN, 100 kN per angle at y_F = 4 mm, without contact pressure the group
    // turns about its centroid: M = 100e3·(4 - 54) = -5e6 Nmm, I_p = 2·50² = 5000 mm²,
    // T_z = 50 kN, T_y = 5e6/5000·50 = 50 kN, T = 70.71 kN
    Use_Angles();
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 2, 0, 0), 0);
    const std::string t = doc.text();
    // 1 bolts: F_v,Rd = 0.6·800·314.16/1.25 = 120.64 kN, V_Rd = 200·120.64/70.71 = 341.2 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,1╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 341.2 kN\n")) << t;
    // 2 the leg at the main beam: e1 = e2 = 50, k1 = 2.5, alpha_b = 50/66:
    //   F_b = 109.09 kN both ways, V_Rd = 200·109.09/50 = 436.4 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,2╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 436.4 kN\n")) << t;
    // 3 the main web: no end distance, alpha_b = 1, k1 = 2.5: F_b = 144.0 kN, 200·144/50 = 576.0 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,3╬r = V╬\\1,Ed╬r / max U╬\\i╬r = 576.0 kN\n")) << t;
    EXPECT_NEAR(s.case_bolt_u_z[0], 50.0 / 144.0, 1e-4);
    // 4 gross shear of both legs: 2·200·10·235/√3 = 542.7 kN
    EXPECT_TRUE(Contains(t, "V╬\\Rd,4╬r = 2╬/.╬rV╬\\Rd╬r = 542.7 kN\n")) << t;
    EXPECT_NEAR(s.min_v_rd, 200.0 * 120637.2 / 70.7107, 50.0);
    EXPECT_NEAR(e.u_bolt_shear[HINGE_RIGHT], 70.7107 / 120.637, 1e-4);
    // the listing at detail level 1 is a table, one row a bolt: U_i and V_Rd,i = V/U_i,
    // the bearing rows with F_b,z,Rd and F_b,y,Rd (109.09 kN: 200/(50/109.09) = 436.4 kN)
    Doc_Capture table;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, table.stream(), 1, 1, 0), 0);
    const std::string r = table.text();
    EXPECT_TRUE(Contains(r, "Schraube 2: ╬tU╬\\2╬r = 0.586╬tV╬\\Rd,2╬r = 341.2 kN\n")) << r;
    EXPECT_TRUE(Contains(r, "für Abscheren mit Zug:  U╬\\v╬r = max U╬\\i╬r = 0.586\n")) << r;
    EXPECT_TRUE(Contains(r, "Schraube 1: ╬tF╬\\b,z,Rd╬r = 109.09 kN╬tF╬\\b,y,Rd╬r = 109.09 kN╬tU╬\\1╬r = "
                            "0.458╬tV╬\\Rd,1╬r = 436.4 kN\n"))
        << r;
    // the totals carry their formula only in more detail
    EXPECT_TRUE(Contains(r, "V╬\\Rd,1╬r = 341.2 kN\n")) << r;
    // in more detail a block a bolt: its vertical and horizontal U, then the largest
    Doc_Capture block;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, block.stream(), 2, 1, 0), 0);
    const std::string b = block.text();
    EXPECT_TRUE(Contains(b, "Schraube 1: ╬tU╬\\1╬r = T╬\\1╬r / F╬\\v,Rd╬r = 0.586\n")) << b;
    EXPECT_TRUE(Contains(b, "Gesamt: ╬tmax U╬\\i╬r = 0.586\n")) << b;
    EXPECT_TRUE(Contains(b, "vertikal:  ╬tU╬\\z,1╬r = T╬\\z,1╬r / F╬\\b,Rd╬r = 0.458\n")) << b;
    EXPECT_TRUE(Contains(b, "horizontal:  ╬tU╬\\y,2╬r = T╬\\y,2╬r / F╬\\b,Rd╬r = 0.347\n")) << b;
    EXPECT_TRUE(Contains(b, "Gesamt: ╬tmax U╬\\i╬r = 0.347\n")) << b;
}

TEST_F(HingeEndPlate, ThicknessModeOfAnglesAtTheMainWeb)
{
    // the angles of BoltedAnglesAtTheMainWeb: the most loaded bolt in the 10 mm main web
    // carries T_z = 50 kN against F_b,Rd = 144.0 kN, so V_Rd,HT = 200/(50/144) = 576.0 kN;
    // with min V_Rd = 288 kN: erf t = 288·10/576 = 5.00 mm; with 100 kN 1.74 mm, stored 3.0 mm
    Use_Angles();
    g.embedded_a = 1;
    e.case_min_v_rd[HINGE_RIGHT] = 288e3;
    Doc_Capture doc;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, doc.stream(), 1, 0, 1), 0) << doc.text();
    EXPECT_NEAR(s.req_plate_t, 5.0, 1e-3);
    EXPECT_TRUE(Contains(doc.text(), "Lochleibungstragfähigkeit:  V╬\\Rd╬r = 576.0 kN\n")) << doc.text();
    e.case_min_v_rd[HINGE_RIGHT] = 100e3;
    Doc_Capture thin;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, thin.stream(), 1, 0, 1), 0);
    EXPECT_EQ(s.req_plate_t, 3.0);
    EXPECT_TRUE(Contains(thin.text(), "= 1.74 mm  < 3.0 mm  ê  erf t╬\\u╬r = 3.0 mm\n")) << thin.text();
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
    EXPECT_LT(s.min_v_rd, 1e19); // in detail: A_D, b_D with its terms, D as the horizontal force of the one
    // bolt per angle, the check D/(A_D f_yd) = 46.51/(1.98·23.5) and the point section
    Doc_Capture detailed;
    ASSERT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, detailed.stream(), 2, 1, 0), 0);
    const std::string d = detailed.text();
    EXPECT_TRUE(Contains(d, "= 10.00 + 10.00 + 5.86 - 10.00 = 15.86 mm (║ = 45°)\n")) << d;
    EXPECT_TRUE(Contains(d, "Druckkraft in der Kontaktfläche D = T╬\\y,1╬r = 46.51 kN\n")) << d;
    EXPECT_TRUE(Contains(d, "Kontrolle: D / (A╬\\D╬r╬/.╬rf╬\\yd╬r) = 46.51 / (1.98╬/.╬r23.5) = 0.998")) << d;
    EXPECT_TRUE(Contains(d, "Punktequerschnitt:\n")) << d;
    EXPECT_TRUE(Contains(d, "Schraube 1: ╬ty╬\\1╬r = 54.0 mm ╬tz╬\\1╬r = 60.0 mm")) << d;
}

TEST_F(HingeEndPlate, FinPlateHasNothingAtTheMainBeam)
{
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    EXPECT_EQ(Hinge_Calc_Side_Resistance(&g, &e, 0, HINGE_RIGHT, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(s.min_v_rd, 0.0);
}

} // namespace
