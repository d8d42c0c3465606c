// Column web shear force of a joint side and the intermediate plate of a
// welded beam splice, against hand values (EN 1993-1-8 5.3(3), EN 1993-1-1
// 6.2.4 and 6.2.6, EN 1993-1-8 4.5.3.3).
#include <gtest/gtest.h>

#include <cmath>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/verify/nchw_zwischenblech.h"

namespace {

// A welded side whose beam in the joint plane is 415 mm deep with 15 mm
// flanges: z = 415 - 7.5 - 7.5 = 400 mm between the flange centres.
class Column_Web_Shear : public side_test::Side_Test {
protected:
    void SetUp() override
    {
        Side_Test::SetUp();
        Side().conn_type = JOINT_CONN_WELDED;
        Model().joint_section.h = 415.0;
        Block().m_d = 200e6;
        Block().v_c = 100e3;
    }
    double V(FILE *out = nullptr, int level = 1)
    {
        return Joint_Calc_Column_Web_Shear(&joint.geom, 0, &result, out, level);
    }
};

// V_c,w,Ed = (M_d1 - M_d2)/z - (V_c1 - V_c2)/2.
TEST_F(Column_Web_Shear, MomentsOverLeverArmLessHalfTheColumnShear)
{
    struct Case {
        int state, sides, variant;
        double m_d2, v_c2, expected;
        const char *text;
    } cases[] = {
        // One-sided: 200/0.4 - (100 - 0)/2 = 450 kN.
        {JOINT_BEAM_TO_COLUMN, 0, 0, 0.0, 0.0, 450e3,
         "V╬\\c,w,Ed╬r = M╬\\d╬r/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 450.00 kN,  z = 400.0 mm"},
        // Two-sided: (200 - 50)/0.4 - (100 - 20)/2 = 335 kN.
        {JOINT_BEAM_TO_COLUMN, 2, 0, 50e6, 20e3, 335e3,
         "V╬\\c,w,Ed╬r = (M╬\\d1╬r-M╬\\d2╬r)/z - (V╬\\c1╬r-V╬\\c2╬r)/2 = 335.00 kN"},
        // Frame corner of variant 3: 200/0.4 - 100/2 = 450 kN.
        {JOINT_FRAME_CORNER, 0, 3, 0.0, 0.0, 450e3, "V╬\\c,w,Ed╬r = M╬\\d╬r/z - V╬\\c╬r/2 = 450.00 kN"},
        {JOINT_FRAME_CORNER, 0, 1, 0.0, 0.0, 450e3,
         "V╬\\c,w,Ed╬r = (M╬\\d1╬r-M╬\\d2╬r)/z - V╬\\c╬r/2 = 450.00 kN"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        joint.geom.state = c.state;
        joint.geom.sides = c.sides;
        joint.geom.variant = c.variant;
        Block().m_d2 = c.m_d2;
        Block().v_c2 = c.v_c2;
        testutil::Doc_Capture doc;
        EXPECT_NEAR(c.expected, V(doc.stream()), 1e-6);
        EXPECT_TRUE(testutil::Contains(doc.text(), c.text)) << doc.text();
        EXPECT_NEAR(c.expected, V(), 1e-6);
    }
}

// Without a lever arm only the column shear term remains: -100/2 = -50 kN.
TEST_F(Column_Web_Shear, NoLeverArmLeavesTheColumnShear)
{
    Model().joint_section.h = 15.0; // z = 15 - 7.5 - 7.5 = 0
    testutil::Doc_Capture doc;
    EXPECT_NEAR(-50e3, V(doc.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "V╬\\c,w,Ed╬r = -(V╬\\c1╬r-V╬\\c2╬r)/2 = -50.00 kN\n"))
        << doc.text();
}

// A balanced panel gives 0 and writes nothing: 20/0.4 - 100/2 = 0.
TEST_F(Column_Web_Shear, BalancedPanelIsZeroAndSilent)
{
    Block().m_d = 20e6;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0.0, V(doc.stream(), 2));
    EXPECT_TRUE(doc.text().empty()) << doc.text();
}

// An end plate takes the lever arm of the connection (load kind 1: the
// beam's, 300 - 15 = 285 mm): 200/0.285 - 100/2 = 651.75 kN.
TEST_F(Column_Web_Shear, EndPlateTakesTheLeverArmOfTheConnection)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Block().load_kind = 1;
    testutil::Doc_Capture doc;
    EXPECT_NEAR(200e6 / 285.0 - 50e3, V(doc.stream()), 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "= 651.75 kN,  z = z╬\\b╬r = 285.0 mm\n")) << doc.text();
}

// The intermediate plate 330 x 200 x 20 (S235) with projections of 15 mm at
// both ends: l_eff = 300 mm; gamma_M0 = 1.0, gamma_M2 = 1.25.
class Intermediate_Plate : public side_test::Side_Test {
protected:
    void SetUp() override
    {
        Side_Test::SetUp();
        joint.gamma.gamma_M0 = 1.0;
        joint.gamma.gamma_M2 = 1.25;
        joint.simplified_welds = 1;
        Plate_Rec &p = joint.geom.inter_plate;
        Plate_Init(&p);
        Matl_Copy(&Model().section.matl, &p.material);
        p.t = 20.0;
        p.b = 200.0;
        p.l = 330.0;
        joint.geom.inter_plate_h_u = joint.geom.inter_plate_h_o = 15.0;
        model[0].weld_web.a = 4.0;
    }
    int Verify(FILE *out = nullptr, int level = 1)
    {
        return Joint_Verify_Intermediate_Plate(&joint, &result, &result, out, level);
    }
    // Plate in shear: A·f_y/(√3·gamma_M0) = 20·200·235/√3 = 542.71 kN.
    const double V_pl = 20 * 200 * 235 / std::sqrt(3.0);
    // Two fillet welds a = 4 over l_w = 300 - 15 - 15 = 270 mm with
    // f_vw,d = 360/(√3·0.8·1.25) = 207.85 N/mm²: 448.95 kN.
    const double F_w = 360 / (std::sqrt(3.0) * 0.8 * 1.25) * 270 * 2 * 4;
};

// One entry for both beams: S_t = 2·(-40) = -80 kN governs S_c = 2·15 =
// 30 kN, so the plate is checked in compression: N_c,Rd = 20·200·235 = 940 kN,
// U = 80/940 = 0.0851. The webs' shear 150 kN against the welds: 150/448.95 =
// 0.3341; that ratio is stored last and governs the side and the case.
TEST_F(Intermediate_Plate, NormalForceFromTheFlangesAndShearAgainstTheWelds)
{
    Block().v_b_t = -40e3;
    Block().v_b_c = 15e3;
    Block().v_b_w = 150e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(t, "Nachweis des Zwischenblechs")) << t;
    EXPECT_TRUE(testutil::Contains(t, "lokale Beanspruchung F╬\\zp,Ed╬r = 80.00 kN")) << t;
    EXPECT_TRUE(testutil::Contains(t, "F╬\\zp,Rd╬r = 940.00 kN")) << t;
    EXPECT_TRUE(testutil::Contains(
        t, "Nachweis:  F╬\\zp,Ed╬r = 80.0 kN  <  F╬\\zp,Rd╬r = 940.0 kN  ê  U╬\\zp╬r = 0.085"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "Schweißnähte am Träger:  F╬\\w,Rd╬r = 448.95 kN")) << t;
    EXPECT_TRUE(testutil::Contains(t, "Schweißnähte an der Stütze:  F╬\\w,Rd╬r = 448.95 kN")) << t;
    EXPECT_NEAR(150e3 / F_w, Block().u_inter_plate, 1e-6);
    EXPECT_NEAR(150e3 / F_w, Block().u_side, 1e-6);
    EXPECT_NEAR(150e3 / F_w, result.u_case, 1e-6);

    // The same without a stream.
    Block().u_side = result.u_case = 0.0;
    EXPECT_EQ(0, Verify());
    EXPECT_NEAR(150e3 / F_w, result.u_case, 1e-6);
}

// The directional method gives the same weld resistance for pure shear:
// f1w,d·l_w·(2/√3)·a with f1w,d = 360/(0.8·1.25) = 360 N/mm².
TEST_F(Intermediate_Plate, DirectionalWeldsAgreeInPureShear)
{
    joint.simplified_welds = 0;
    Block().v_b_w = 150e3;
    EXPECT_EQ(0, Verify());
    EXPECT_NEAR(150e3 / (360.0 * 270 * 1.1547005383792517 * 4), Block().u_inter_plate, 1e-6);
    EXPECT_NEAR(150e3 / F_w, Block().u_inter_plate, 1e-6);
}

// A web weld of 0.1 mm or less does not limit the plate: 150/542.71 = 0.2764.
TEST_F(Intermediate_Plate, ThinWebWeldDoesNotLimit)
{
    model[0].weld_web.a = 0.1;
    Block().v_b_w = -150e3;
    EXPECT_EQ(0, Verify());
    EXPECT_NEAR(150e3 / V_pl, Block().u_inter_plate, 1e-6);
}

// Tension in the flanges: S_t = 2·60 = 120 kN > |S_c| = 2·20; the plate in
// tension, min(A f_y/gamma_M0, 0.9 A f_u/gamma_M2) = min(940, 1036.8) kN.
// Without web shear the shear part is not needed.
TEST_F(Intermediate_Plate, TensionWithoutShear)
{
    Block().v_b_t = 60e3;
    Block().v_b_c = -20e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_NEAR(120.0 / 940.0, Block().u_inter_plate, 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "V╬\\zp,Ed╬r = 0.00 kN  ê  Nachweis nicht erforderlich"))
        << doc.text();
}

// Plate data that basic component 9 refuses: reported, and the plate is not
// verified.
TEST_F(Intermediate_Plate, RefusedPlateFailsTheSide)
{
    joint.geom.inter_plate.t = 0.0;
    Block().v_b_w = 150e3;
    testutil::Doc_Capture doc;
    EXPECT_NE(0, Verify(doc.stream()));
    EXPECT_TRUE(testutil::Contains(doc.text(), "Fehler beim Datencheck")) << doc.text();
    EXPECT_TRUE(Block().u_side < -0.001);
    EXPECT_TRUE(result.u_case < -0.001);
}

// Overload: 1000 kN of web shear against 448.95 kN.
TEST_F(Intermediate_Plate, OverloadIsNotOk)
{
    Block().v_b_w = 1000e3;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Verify(doc.stream()));
    EXPECT_NEAR(1000e3 / F_w, result.u_case, 1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(), "nicht ok")) << doc.text();
}

} // namespace
