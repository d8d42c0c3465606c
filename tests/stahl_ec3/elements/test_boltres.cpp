// Fastener resistances against hand calculations with EN 1993-1-8 Table 3.4
// and 3.9-3.10. Unless a case says otherwise: bolt M20 10.9 (d = 20, d0 = 22,
// A = 314.16 mm², A_s = 245 mm²), plates S235 (f_y 235, f_u 360) of t1 = 10 and
// t2 = 12 mm, gamma_M0 = 1.0, gamma_M2 = 1.25, gamma_M3 = 1.25, gamma_M7 = 1.1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltres.h"
#include "test_bolt_util.h"

namespace {

struct Res_Test : ::testing::Test {
    Matl_Gamma_Rec gamma = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_De_Rules rules{0};
    void SetUp() override
    {
        Bolt_Test_Conn(&c, &gamma);
        ASSERT_EQ(Bolt_Conn_Check(&c, nullptr, 0), 0);
    }
    // Re-completes the record after a change of the fastener.
    void Recheck() { Bolt_Check_And_Complete(&c.bolt, nullptr, 0); }
};

const double A20 = M_PI / 4 * 20 * 20;

} // namespace

TEST_F(Res_Test, ShearOfBolts)
{
    // Shank: F_v,Rd = 0.6 * 314.16 * 1000 / 1.25 = 150.80 kN.
    EXPECT_EQ(Bolt_Calc_Shear(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.f_v_rd, 0.6 * A20 * 1000 / 1.25, 1e-6);
    // Thread of 10.9: alpha_v = 0.5: 0.5 * 245 * 1000 / 1.25 = 98.0 kN.
    c.options = BOLT_CONN_THREAD_IN_SHEAR_PLANE;
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 98000.0, 1e-6);
    // Thread of 8.8: alpha_v = 0.6: 0.6 * 245 * 800 / 1.25 = 94.08 kN.
    c.bolt.class_index = 5;
    Recheck();
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 94080.0, 1e-6);
}

TEST_F(Res_Test, ShearFormulaLines)
{
    Bolt_Doc doc;
    (void)Bolt_Calc_Shear(&c, doc.f(), 2);
    EXPECT_EQ(doc.text(), "Schaft in der Scherfuge:  ║╬\\v╬r = 0.6,  A = 3.14 cm²\n"
                          "Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = ║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / "
                          "└╬\\M2╬r = 150.80 kN,  "
                          "f╬\\ub╬r = 1000.0 N/mm²\n");
}

TEST_F(Res_Test, LongJointsAndPackings)
{
    const double f = 0.6 * A20 * 1000 / 1.25;
    // L_j = 30 d = 600: beta_Lf = 1 - (600 - 300) / (200 * 20) = 0.925.
    c.l_j = 600;
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 0.925 * f, 1e-6);
    // L_j = 80 d = 1600: 1 - 1300 / 4000 = 0.675, not below 0.75.
    c.l_j = 1600;
    Bolt_Doc doc;
    (void)Bolt_Calc_Shear(&c, doc.f(), 1);
    EXPECT_NEAR(c.f_v_rd, 0.75 * f, 1e-6);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "= ╗╬\\Lf╬r╬/.╬r║╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / └╬\\M2╬r = 113.10 kN, "
                                          " ║╬\\v╬r = 0.60,  ╗╬\\Lf╬r = 0.75\n"));
    c.l_j = 0;
    // Packing t_p = d / 3: no reduction; t_p = d = 20: beta_p = 9 d / (8 d + 3 t_p) = 180 / 220 = 9/11.
    c.filler = 1;
    c.filler_t = 20.0 / 3.0;
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, f, 1e-6);
    c.filler_t = 20;
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 9.0 / 11.0 * f, 1e-6);
    // Bearing gets the same factor: 2.5 * 0.606 * 360 * 20 * 10 / 1.25 * 9/11.
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25 * 9.0 / 11.0, 1e-6);
}

TEST_F(Res_Test, M12ClearanceRuleAndOversizedHoles)
{
    // M12 8.8 in a hole with 2 mm clearance: 0.85 * 0.6 * (pi/4 * 12²) * 800 / 1.25.
    c.bolt.size_index = 4;
    c.bolt.class_index = 5;
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 2;
    Recheck();
    double factor = 0;
    EXPECT_EQ(Bolt_Get_Clearance_Factor(&c.bolt, &factor), 1);
    EXPECT_DOUBLE_EQ(factor, 0.85);
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 0.85 * 0.6 * (M_PI / 4 * 144) * 800 / 1.25, 1e-6);
    // Normal clearance 1 mm: the rule does not apply.
    c.bolt.kind_of_hole = 0;
    Recheck();
    EXPECT_EQ(Bolt_Get_Clearance_Factor(&c.bolt, &factor), 0);
    EXPECT_DOUBLE_EQ(factor, 1.0);
    // Class 4.6 with 2 mm: the rule applies with the factor 1.0.
    c.bolt.class_index = 0;
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 2;
    Recheck();
    EXPECT_EQ(Bolt_Get_Clearance_Factor(&c.bolt, &factor), 1);
    EXPECT_DOUBLE_EQ(factor, 1.0);

    // M20 in an oversized hole (3 mm > 2 mm): no shear resistance at all.
    Bolt_Test_Conn(&c, &gamma);
    c.bolt.kind_of_hole = 1;
    c.bolt.extra_clearance = 3;
    Recheck();
    EXPECT_EQ(Bolt_Calc_Shear(&c, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(c.f_v_rd, 0);
    // Its bearing is reduced by 0.8 with d0 = 23: 0.8 * 2.5 * 40/69 * 360 * 20 * 10 / 1.25.
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 0.8 * 2.5 * (40.0 / 69.0) * 360 * 20 * 10 / 1.25, 1e-6);
}

TEST_F(Res_Test, ShearOfRivetsAndPins)
{
    // Rivet d0 = 21 of RSt 38: 0.6 * 370 * (pi/4 * 21²) / 1.25.
    c.bolt.type = BOLT_TYPE_RIVET;
    c.bolt.fastener_material = 1;
    c.bolt.bore_diameter = 21;
    Recheck();
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 0.6 * 370 * (M_PI / 4 * 441) / 1.25, 1e-6);
    // Pin d = 30 of S235J2 + C450 (f_up = 450): 0.6 * (pi/4 * 900) * 450 / 1.25.
    c.bolt.type = BOLT_TYPE_PIN;
    c.bolt.pin_diameter = 30;
    Recheck();
    (void)Bolt_Calc_Shear(&c, nullptr, 0);
    EXPECT_NEAR(c.f_v_rd, 0.6 * (M_PI / 4 * 900) * 450 / 1.25, 1e-6);
}

TEST_F(Res_Test, BearingEndAndInnerBolts)
{
    // End bolt: alpha_d = e1 / (3 d0) = 40 / 66 = 0.606 governs over
    // p1 / (3 d0) - 1/4 = 0.811, f_ub / f_u = 2.78 and 1.0; k1 = min(2.8 * 35/22 - 1.7 = 2.75,
    // 1.4 * 70/22 - 1.7 = 2.75, 2.5) = 2.5. F_b,Rd = 2.5 * 0.606 * 360 * 20 * 10 / 1.25 = 87.27 kN.
    EXPECT_EQ(Bolt_Calc_Bearing(&c, nullptr, 0, 1), 0);
    EXPECT_NEAR(c.f_b_rd_1, 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25, 1e-6);
    // Plate 2 (t = 12, e1 of plate 2 = 50): alpha_d = min(50/66, 0.811) = 0.758.
    c.e1_2 = 50;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 2);
    EXPECT_NEAR(c.f_b_rd_2, 2.5 * (50.0 / 66.0) * 360 * 20 * 12 / 1.25, 1e-6);
    // Inner bolt (no end distance): alpha_d = 70/66 - 0.25 = 0.811.
    c.e1 = 0;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 2.5 * (70.0 / 66.0 - 0.25) * 360 * 20 * 10 / 1.25, 1e-6);
    // Edge bolt close to the edge: e2 = 30: k1 = 2.8 * 30/22 - 1.7 = 2.118.
    c.e1 = 40;
    c.e2 = 30;
    c.p2 = 0;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, (2.8 * 30 / 22 - 1.7) * (40.0 / 66.0) * 360 * 20 * 10 / 1.25, 1e-6);
    // Without e2 and p2: k1 = 2.5.
    c.e2 = 0;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25, 1e-6);
}

TEST_F(Res_Test, BearingWithoutEndDistanceAndSpacingCannotBeComputed)
{
    // alpha_b would take its largest value 1.0: the resistance is not computed.
    c.e1 = 0;
    c.p1 = 0;
    Bolt_Doc doc;
    EXPECT_EQ(Bolt_Calc_Bearing(&c, doc.f(), 1, 1), 1);
    EXPECT_DOUBLE_EQ(c.f_b_rd_1, 0);
    EXPECT_TRUE(Bolt_Contains(doc.text(), "Lochleibung ohne Rand- oder Lochabstand in Kraftrichtung"));
}

TEST_F(Res_Test, BearingFullLines)
{
    Bolt_Doc doc;
    (void)Bolt_Calc_Bearing(&c, doc.f(), 2, 1);
    EXPECT_EQ(
        doc.text(),
        "in Kraftrichtung wirkend:  ║╬\\d,i╬r = p╬\\1╬r/(3╬/.╬rd╬\\0╬r)-1/4 = 0.81  (innen liegende "
        "Schraube)\n"
        "in Kraftrichtung wirkend:  ║╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.61  (am Rand liegende Schraube)\n"
        "  ê  ║╬\\b╬r = 0.61  (der kleinste Wert von  ║╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 2.78  oder  1.0)\n"
        "quer zur Kraftrichtung wirkend:  k╬\\1,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 2.75  (innen liegende "
        "Schraube)\n"
        "quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = min(2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7, "
        "1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7) = 2.75  "
        "(am Rand liegende Schraube)\n"
        "  ê  k╬\\1╬r = 2.50  (der kleinste Wert von  k╬\\1╬r  oder  2.5)\n"
        "Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬r║╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / └╬\\M2╬r = "
        "87.27 kN,  "
        "f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n");
}

TEST_F(Res_Test, BearingSlotsCountersinkStainlessSingleRow)
{
    const double full = 2.5 * (40.0 / 66.0) * 360 * 20 * 10 / 1.25;
    // Slot perpendicular to the force: x 0.6.
    c.bolt.kind_of_hole = 2;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 0.6 * full, 1e-6);
    // Slot in the force direction: the given share; 0 % gives nothing.
    c.bolt.kind_of_hole = 3;
    c.slot_bearing_percent = 50;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 0.5 * full, 1e-6);
    c.slot_bearing_percent = 0;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_DOUBLE_EQ(c.f_b_rd_1, 0);
    c.bolt.kind_of_hole = 0;
    // Countersunk head t_k,s = 4 on plate 1 of 12 mm in single shear: t = 12 - 2 = 10.
    c.plate1.t = 12;
    c.bolt.countersunk = 1;
    c.bolt.t_ks = 4;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, full, 1e-6);
    // In double shear plate 1 keeps its 12 mm.
    c.n_shear_planes = 2;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, full * 1.2, 1e-6);
    c.n_shear_planes = 1;
    c.plate1.t = 10;
    c.bolt.countersunk = 0;
    c.bolt.t_ks = 0;
    // Stainless 70: f_u = min(360, 0.5 * 235 + 0.6 * 360 = 333.5); alpha_b = min(0.606, 700/333.5, 1).
    c.bolt.class_index = 8;
    Recheck();
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 2.5 * (40.0 / 66.0) * 333.5 * 20 * 10 / 1.25, 1e-6);
    // Single-lap joint with one bolt row: k1 * alpha_b <= 1.5; with e1 = 80:
    // alpha_b = min(80/66, 2.78, 1) = 1.0, k1 * alpha_b = 2.5 -> 1.5.
    c.bolt.class_index = 6;
    Recheck();
    c.e1 = 80;
    c.p1 = 0;
    c.options = BOLT_CONN_SINGLE_ROW;
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 1.5 * 360 * 20 * 10 / 1.25, 1e-6);
}

TEST_F(Res_Test, PinBearing)
{
    c.bolt.type = BOLT_TYPE_PIN;
    c.bolt.fastener_material = 0; // f_yp = 340
    c.bolt.pin_diameter = 30;
    c.bolt.bore_diameter = 30;
    Recheck();
    // F_b,Rd = 1.5 * t * d * min(235, 340) / gamma_M0 = 1.5 * 10 * 30 * 235.
    (void)Bolt_Calc_Bearing(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.f_b_rd_1, 1.5 * 10 * 30 * 235, 1e-6);
    // Serviceability: 0.6 * 235 * 30 * 12 / gamma_M6,ser (1.0) on plate 2.
    (void)Pin_Calc_Bearing_Ser(&c, nullptr, 0, 2);
    EXPECT_NEAR(c.f_b_rd_ser_2, 0.6 * 235 * 30 * 12, 1e-6);
    // Contact stress with d0 = d: 0.
    c.f_v_ed_ser = 50000;
    EXPECT_EQ(Pin_Calc_Bearing_Stress(&c, nullptr, 0, 1), 0);
    EXPECT_DOUBLE_EQ(c.sigma_h_ed_1, 0);
    // d0 = 31: 0.591 * sqrt(E F (d0 - d) / (d² t)) = 0.591 * sqrt(210000 * 50000 * 1 / (900 * 10)).
    c.bolt.bore_diameter = 31;
    (void)Pin_Calc_Bearing_Stress(&c, nullptr, 0, 1);
    EXPECT_NEAR(c.sigma_h_ed_1, 0.591 * std::sqrt(210000.0 * 50000 / 9000), 1e-9);
    // Plate 2 in double shear takes half the force.
    c.n_shear_planes = 2;
    (void)Pin_Calc_Bearing_Stress(&c, nullptr, 0, 2);
    EXPECT_NEAR(c.sigma_h_ed_2, 0.591 * std::sqrt(210000.0 * 25000 / (900 * 12)), 1e-9);
}

TEST_F(Res_Test, TensionResistances)
{
    // F_t,Rd = 0.9 * 1000 * 245 / 1.25 = 176.4 kN.
    EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&c.bolt, 0, 1.25, 1.1, nullptr, 0), 176400.0, 1e-6);
    // Fracture k2 = 1.0: 196.0 kN; countersunk k2 = 0.63: 123.48 kN.
    EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&c.bolt, 1, 1.25, 1.1, nullptr, 0), 196000.0, 1e-6);
    Bolt_Rec cs = c.bolt;
    cs.countersunk = 1;
    EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&cs, 0, 1.25, 1.1, nullptr, 0), 123480.0, 1e-6);
    // Characteristic value with gamma = 1.
    {
        Bolt_Doc doc;
        EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&c.bolt, 0, 1.0, 0, doc.f(), 1), 220500.0, 1e-6);
        EXPECT_EQ(doc.text(), "F╬\\t,Rk╬r = k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 220.50 kN,  k╬\\2╬r = 0.90\n");
    }
    EXPECT_DOUBLE_EQ(Bolt_Calc_Tension_Resistance(&c.bolt, 0, 0.0, 1.1, nullptr, 0), 0.0);
    // A slip-resistant bolt with F_p,C = 100 kN: the design preload 100 / 1.1 = 90.9 kN governs.
    Bolt_Rec sr = c.bolt;
    sr.slip_resistant = 1;
    sr.f_p_c = 100000;
    EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&sr, 0, 1.25, 1.1, nullptr, 0), 100000 / 1.1, 1e-6);
    // Full preload 0.7 * 1000 * 245 / 1.1 = 155.9 kN < 176.4 kN governs as well.
    sr.f_p_c = 0;
    EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&sr, 0, 1.25, 1.1, nullptr, 0), 171500 / 1.1, 1e-6);
    // Rivet d0 = 21 of RSt 38: 0.6 * 370 * 346.4 / 1.25 = 61.5 kN.
    Bolt_Rec r;
    Bolt_Init(&r);
    r.type = BOLT_TYPE_RIVET;
    r.material.f_u = 370;
    r.bore_diameter = 21;
    EXPECT_NEAR(Bolt_Calc_Tension_Resistance(&r, 0, 1.25, 1.1, nullptr, 0),
                0.6 * 370 * (M_PI / 4 * 441) / 1.25, 1e-6);
    // Through the connection; injection bolts have none.
    EXPECT_EQ(Bolt_Calc_Tension(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.f_t_rd, 176400.0, 1e-6);
    c.bolt.type = BOLT_TYPE_INJECTION;
    c.f_t_rd = -5;
    EXPECT_EQ(Bolt_Calc_Tension(&c, nullptr, 0), 0);
    EXPECT_DOUBLE_EQ(c.f_t_rd, -5);
}

TEST_F(Res_Test, Punching)
{
    // d_m = (32 + 35.03) / 2 of the HV set; t_p f_u of plate 1 (10 * 360) is the smaller:
    // B_p,Rd = 0.6 * pi * 33.515 * 10 * 360 / 1.25 = 181.9 kN.
    EXPECT_EQ(Bolt_Calc_Punching(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.b_p_rd, 0.6 * M_PI * ((32 + 35.03) / 2) * 10 * 360 / 1.25, 1e-6);
    // Two shear planes: plate 2 (12 mm).
    c.n_shear_planes = 2;
    (void)Bolt_Calc_Punching(&c, nullptr, 0);
    EXPECT_NEAR(c.b_p_rd, 0.6 * M_PI * ((32 + 35.03) / 2) * 12 * 360 / 1.25, 1e-6);
}

TEST_F(Res_Test, SlipResistances)
{
    // Not slip-resistant: error, nothing stored.
    c.f_s_rd = 7;
    EXPECT_EQ(Bolt_Calc_Slip(&c, nullptr, 0), 1);
    EXPECT_DOUBLE_EQ(c.f_s_rd, 7);
    c.bolt.slip_resistant = 1;
    // k_s = 1, n = 1, mu = 0.5, F_p,C = 0.7 * 1000 * 245 = 171.5 kN: F_s,Rd = 171.5 * 0.5 / 1.25 = 68.6 kN.
    EXPECT_EQ(Bolt_Calc_Slip(&c, nullptr, 0), 0);
    EXPECT_NEAR(c.f_p_c_used, 171500.0, 1e-6);
    EXPECT_NEAR(c.f_s_rd, 68600.0, 1e-6);
    // Hole kinds 3 and 4: k_s = 0.76 and 0.7; friction class C: mu = 0.3.
    c.slip_class = 2;
    c.bolt.kind_of_hole = 3;
    (void)Bolt_Calc_Slip(&c, nullptr, 0);
    EXPECT_NEAR(c.f_s_rd, 0.76 * 0.3 * 171500 / 1.25, 1e-6);
    c.bolt.kind_of_hole = 4;
    (void)Bolt_Calc_Slip(&c, nullptr, 0);
    EXPECT_NEAR(c.f_s_rd, 0.7 * 0.3 * 171500 / 1.25, 1e-6);
    c.bolt.kind_of_hole = 0;
    c.slip_class = 0;
    // A given preload below the full one is used; one above it is ignored.
    c.bolt.f_p_c = 100000;
    (void)Bolt_Calc_Slip(&c, nullptr, 0);
    EXPECT_NEAR(c.f_s_rd, 0.5 * 100000 / 1.25, 1e-6);
    c.bolt.f_p_c = 171500 + 1;
    (void)Bolt_Calc_Slip(&c, nullptr, 0);
    EXPECT_NEAR(c.f_p_c_used, 171500.0, 1e-6);
    c.bolt.f_p_c = 0;
    // Combined with tension F_t,Ed = 50 kN: (171.5 - 0.8 * 50) * 0.5 / 1.25 = 52.6 kN.
    c.with_loads = 1;
    c.f_t_ed = 50000;
    Bolt_Doc doc;
    (void)Bolt_Calc_Slip(&c, doc.f(), 1);
    EXPECT_NEAR(c.f_s_rd, 52600.0, 1e-6);
    EXPECT_EQ(
        doc.text(),
        "Vorspannkraft F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n"
        "Gleitwiderstand im GZT (kombinierte Scher- und Zugbeanspr.)\n"
        "  F╬\\s,Rd╬r = (k╬\\s╬r╬/.╬rn╬/.╬rã╬/.╬r(F╬\\p,C╬r-0.8╬/.╬rF╬\\t,Ed╬r)) / └╬\\M3╬r = 52.60 kN,  "
        "k╬\\s╬r = 1.00,  n = 1\n");
}

TEST(BoltFreeResistances, BlockTearingAndElongationLength)
{
    // Centric: 360 * (10 * 100) / 1.25 + 235 * (10 * 200) / (sqrt(3) * 1.0).
    EXPECT_NEAR(Bolt_Calc_Block_Tearing(1, 10, 100, 200, 235, 360, 1.0, 1.25, nullptr, 0),
                360.0 * 1000 / 1.25 + 235.0 * 2000 / std::sqrt(3.0), 1e-6);
    // Eccentric: half of the tension part.
    EXPECT_NEAR(Bolt_Calc_Block_Tearing(0, 10, 100, 200, 235, 360, 1.0, 1.25, nullptr, 0),
                0.5 * 360.0 * 1000 / 1.25 + 235.0 * 2000 / std::sqrt(3.0), 1e-6);
    EXPECT_DOUBLE_EQ(Bolt_Calc_Block_Tearing(1, 10, 100, 200, 235, 360, 0.0, 1.25, nullptr, 0), 0.0);

    // M20 normal set, two washers, t_ges = 40: 40 + 2 * 3 + (12.5 + 19.0) / 2 = 61.75 mm.
    Bolt_Rec b;
    Bolt_Init(&b);
    b.size_index = 6;
    b.head_k = 12.5;
    b.nut_m = 19.0;
    b.washer_count = 2;
    {
        Bolt_Doc doc;
        EXPECT_NEAR(Bolt_Calc_Elongation_Length(&b, 40, doc.f(), 1), 61.75, 1e-9);
        EXPECT_EQ(
            doc.text(),
            "L╬\\b╬r = t╬\\ges╬r + 2╬/.╬rt╬\\p╬r + (t╬\\k╬r+t╬\\m╬r)/2 = 61.8 mm,  t╬\\ges╬r = 40.0 mm\n");
    }
    // Countersunk head, nut not countersunk: 40 + t_p + m/2 = 40 + 3 + 9.5.
    b.countersunk = 1;
    b.t_ks = 5;
    EXPECT_NEAR(Bolt_Calc_Elongation_Length(&b, 40, nullptr, 0), 52.5, 1e-9);
    // The line alone is the one the calculation writes.
    {
        Bolt_Doc doc;
        Bolt_Print_Elongation_Length(&b, 40, doc.f(), 1);
        EXPECT_EQ(doc.text(), "L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + t╬\\m╬r/2 = 52.5 mm,  t╬\\ges╬r = 40.0 mm\n");
    }
}

// The blocks of EN 1993-1-8 3.10.2 a bolt group can tear out. Plate 20 mm S235
// (f_y 235, f_u 360), γ_M0 = 1.0, γ_M2 = 1.25, holes d0 = 22, two bolt lines
// 70 apart, shear plane l_v = 145 mm. With A_nt = t·l_nt, A_nv = t·l_nv:
// eq. 3.9 V = f_u·A_nt/γ_M2 + f_y·A_nv/(√3·γ_M0), eq. 3.10 halves the first term.
struct Block_Case {
    const char *what;
    double e_first, e_second, l_v;
    bool free_edges;
    int lines;
    int centric, governing;
    // Per block in the order central, edge strips, first edge, second edge
    // (as many as the group forms): l_nt, V in kN (0 for no resistance).
    std::vector<std::pair<double, double>> blocks;
};

Bolt_Block_Geom_Rec Block_Geom(const Block_Case &c)
{
    Bolt_Block_Geom_Rec g;
    g.pitch.assign(c.lines - 1, 70.0);
    g.e_first = c.e_first;
    g.e_second = c.e_second;
    g.free_edges = c.free_edges;
    g.d_t = 22.0;
    g.l_v = c.l_v;
    g.t = 20.0;
    g.f_y = 235.0;
    g.f_u = 360.0;
    g.gamma_M0 = 1.0;
    g.gamma_M2 = 1.25;
    return g;
}

TEST(BoltBlockPatterns, EveryBlockWithTheEquationOfTheGroupsLoading)
{
    // Shear terms: one plane 235·20·145/√3 = 393.46 kN, two planes 786.93 kN.
    const Block_Case cases[] = {
        // Symmetric (35 | 70 | 35): eq. 3.9 for every block. Central 70 - 22 =
        // 48: 360·960/1.25 + 786.93 = 276.48 + 786.93 = 1063.41; edge strips
        // (35 - 11)·2 = 48 the same; one-sided 24 + 48 = 72: 414.72 + 393.46 =
        // 808.18 kN, the first of the two governs.
        {"symmetric group",
         35,
         35,
         145,
         true,
         2,
         1,
         2,
         {{48, 1063.41}, {48, 1063.41}, {72, 808.18}, {72, 808.18}}},
        // Off the middle (30 | 70 | 50): eq. 3.10. Central 0.5·276.48 + 786.93
        // = 925.17; strips 19 + 39 = 58: 0.5·360·1160/1.25 + 786.93 = 167.04 +
        // 786.93 = 953.97; upper 19 + 48 = 67: 192.96 + 393.46 = 586.42 governs;
        // lower 39 + 48 = 87: 250.56 + 393.46 = 644.02 kN.
        {"group off the middle",
         30,
         50,
         145,
         true,
         2,
         0,
         2,
         {{48, 925.17}, {58, 953.97}, {67, 586.42}, {87, 644.02}}},
        // A single line in the middle of a free plate (35 | 35): the blocks to
        // either edge, 24 mm: 360·480/1.25 + 393.46 = 138.24 + 393.46 = 531.70 kN.
        {"single line", 35, 35, 145, true, 1, 1, 0, {{24, 531.70}, {24, 531.70}}},
        // A web without free edges: the central block alone, eq. 3.9.
        {"no free edges", 0, 0, 145, false, 2, 1, 0, {{48, 1063.41}}},
        // The upper hole cuts into the edge (10 < 11): the strips and the upper
        // block have no resistance, the first of them governs; eq. 3.10 (10 | 60).
        {"hole in the edge",
         10,
         60,
         145,
         true,
         2,
         0,
         1,
         {{48, 0.5 * 276.48 + 786.93}, {48, 0}, {47, 0}, {97, 0.5 * 360 * 1940 / 1.25 * 1e-3 + 393.46}}},
        // No shear plane (the end hole cuts into the end): no block resists.
        {"no shear plane", 35, 35, -1, true, 2, 1, 0, {{48, 0}, {48, 0}, {72, 0}, {72, 0}}},
    };
    for (const Block_Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Bolt_Block_Rec> blocks;
        EXPECT_EQ(Bolt_Calc_Block_Patterns(Block_Geom(c), &blocks), c.governing);
        ASSERT_EQ(blocks.size(), c.blocks.size());
        for (size_t i = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(i);
            const Bolt_Block_Rec &b = blocks[i];
            const int planes = b.kind == BOLT_BLOCK_CENTRAL || b.kind == BOLT_BLOCK_EDGE_STRIPS ? 2 : 1;
            EXPECT_EQ(b.kind, static_cast<Bolt_Block_Kind>(c.blocks.size() == 2 ? i + 2 : i));
            EXPECT_EQ(b.planes, planes);
            EXPECT_EQ(b.centric, c.centric);
            EXPECT_NEAR(b.l_nt, c.blocks[i].first, 1e-9);
            EXPECT_NEAR(b.l_nv, planes * c.l_v, 1e-9);
            EXPECT_EQ(b.lengths_ok, c.blocks[i].second > 0.0);
            EXPECT_NEAR(b.V_eff * 0.001, c.blocks[i].second, 0.006);
        }
    }
    // One line in a plate without free edges forms no block.
    Block_Case none{"none", 0, 0, 145, false, 1, 1, -1, {}};
    std::vector<Bolt_Block_Rec> blocks;
    EXPECT_EQ(Bolt_Calc_Block_Patterns(Block_Geom(none), &blocks), -1);
    EXPECT_TRUE(blocks.empty());
}

// A block carries the bolts it frees, all lines with equal forces: the
// central block and the blocks to one edge every line (N), the two edge
// strips the two outer lines (2/n of N). U = share·N/V_eff,Rd = N/N_Rd with
// N_Rd = V_eff,Rd·n/freed, and the largest U governs. The fixture's plate and
// lines at p = 70, both edges at e; eq. 3.9 (the groups are symmetric).
// Tension 360·20/1.25 = 5.76 kN per mm of l_nt; shear 235·20/√3 = 2.7136 kN
// per mm of one plane: l_v = 40 gives 108.54 kN, l_v = 145 gives 393.46 kN.
// Central l_nt = (n-1)·48, strips 2·(e-11), one edge (e-11) + (n-1)·48.
TEST(BoltBlockPatterns, EachBlockCarriesTheBoltsItFrees)
{
    struct Share_Case {
        const char *what;
        int lines;
        double e, l_v;
        int governing;
        double V[3], N_Rd[3]; // kN: central, edge strips, first edge (the second is the same)
    };
    const Share_Case cases[] = {
        // Two lines, e 30, l_v 40: central 276.48 + 217.08 = 493.56; strips
        // 2·19 = 38: 218.88 + 217.08 = 435.96, 2/2 of N: the strips govern at
        // the whole force; one edge 19 + 48 = 67: 385.92 + 108.54 = 494.46.
        {"2 lines, the strips carry all", 2, 30, 40, 1, {493.56, 435.96, 494.46}, {493.56, 435.96, 494.46}},
        // Three lines, e 35, l_v 145: the strips are the weakest block,
        // 276.48 + 786.93 = 1063.41 kN, but carry 2/3 of N: N_Rd = 1595.11;
        // the block to the upper edge 24 + 96 = 120: 691.20 + 393.46 =
        // 1084.66 kN governs over the central 552.96 + 786.93 = 1339.89 kN.
        {"3 lines, a block to one edge governs",
         3,
         35,
         145,
         2,
         {1339.89, 1063.41, 1084.66},
         {1339.89, 1595.11, 1084.66}},
        // Five lines, e 35, l_v 40: strips 276.48 + 217.08 = 493.56 kN at
        // 2/5 of N: N_Rd = 1233.91 kN governs over the central 1105.92 +
        // 217.08 = 1323.00 and one edge 24 + 192 = 216: 1244.16 + 108.54 =
        // 1352.70 kN.
        {"5 lines, the strips at 2/5", 5, 35, 40, 1, {1323.00, 493.56, 1352.70}, {1323.00, 1233.91, 1352.70}},
        // Five lines, e 50, l_v 40: strips 2·39 = 78: 449.28 + 217.08 =
        // 666.36 kN, N_Rd = 1665.91; one edge 39 + 192 = 231: 1330.56 +
        // 108.54 = 1439.10; the central block 1323.00 kN governs.
        {"5 lines, the central block", 5, 50, 40, 0, {1323.00, 666.36, 1439.10}, {1323.00, 1665.91, 1439.10}},
    };
    for (const Share_Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block_Case bc{c.what, c.e, c.e, c.l_v, true, c.lines, 1, c.governing, {}};
        std::vector<Bolt_Block_Rec> blocks;
        EXPECT_EQ(Bolt_Calc_Block_Patterns(Block_Geom(bc), &blocks), c.governing);
        ASSERT_EQ(blocks.size(), 4u);
        const int freed[4] = {c.lines, 2, c.lines, c.lines};
        for (size_t i = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(i);
            const size_t k = i < 3 ? i : 2;
            EXPECT_EQ(blocks[i].lines, c.lines);
            EXPECT_EQ(blocks[i].lines_freed, freed[i]);
            EXPECT_NEAR(blocks[i].V_eff * 0.001, c.V[k], 0.006);
            EXPECT_NEAR(blocks[i].N_Rd * 0.001, c.N_Rd[k], 0.006);
        }
    }
}

// The share line names the lines a block frees; a block that carries the
// whole force prints none.
TEST(BoltBlockPatterns, TheShareOfTheForceIsPrinted)
{
    Block_Case c{"5 lines", 35, 35, 40, true, 5, 1, 1, {}};
    std::vector<Bolt_Block_Rec> blocks;
    ASSERT_EQ(Bolt_Calc_Block_Patterns(Block_Geom(c), &blocks), 1);
    Bolt_Doc doc;
    EXPECT_FALSE(Bolt_Print_Block_Share(doc.f(), blocks[0], "N")); // central: all of N
    EXPECT_FALSE(Bolt_Print_Block_Share(doc.f(), blocks[2], "N")); // one edge: all of N
    EXPECT_TRUE(Bolt_Print_Block_Share(doc.f(), blocks[1], "N"));
    EXPECT_EQ(doc.text(), "Der Block trägt die Schrauben von 2 der 5 Schraubenreihen in Kraftrichtung:  "
                          "N╬\\Ed,Block╬r = 2/5╬/.╬rN╬\\Ed╬r\n"); // the capture ends the paragraph
    // Two lines: the strips hold both, no share.
    Block_Case two{"2 lines", 30, 30, 40, true, 2, 1, 1, {}};
    ASSERT_EQ(Bolt_Calc_Block_Patterns(Block_Geom(two), &blocks), 1);
    EXPECT_FALSE(Bolt_Print_Block_Share(nullptr, blocks[1], "N"));
}

TEST(BoltBlockPatterns, AStrengthThatIsNoNumberGoverns)
{
    Block_Case c{"nan", 35, 35, 145, true, 2, 1, 0, {}};
    Bolt_Block_Geom_Rec g = Block_Geom(c);
    g.f_u = std::nan("");
    std::vector<Bolt_Block_Rec> blocks;
    const int gov = Bolt_Calc_Block_Patterns(g, &blocks);
    ASSERT_GE(gov, 0);
    EXPECT_TRUE(std::isnan(blocks[gov].V_eff));
}

TEST(BoltBlockPatterns, TheReasonOfABlockWithoutResistance)
{
    Block_Case c{"hole in the edge", 10, 60, 145, true, 2, 0, 1, {}};
    std::vector<Bolt_Block_Rec> blocks;
    const int gov = Bolt_Calc_Block_Patterns(Block_Geom(c), &blocks);
    ASSERT_EQ(gov, 1);
    Bolt_Doc doc;
    Bolt_Print_Block_Length_Error(doc.f(), blocks[0]); // a sound block: nothing
    Bolt_Print_Block_Length_Error(doc.f(), blocks[gov]);
    // 10 - 22/2 = -1 mm between the upper hole and the edge.
    EXPECT_NE(doc.text().find("Ein Loch schneidet in den Rand oder in das Nachbarloch: Nettolänge -1.0 mm, "
                              "V╬\\eff,Rd╬r = 0"),
              std::string::npos)
        << doc.text();
    EXPECT_EQ(doc.text().find("Nettolänge -1.0 mm", doc.text().find("Nettolänge") + 1), std::string::npos);
}
