// Flange forces of a joint side: the stored flange forces of a welded side
// projected onto the beam axis, and a bolted side whose lever arm cannot be
// computed.
#include <gtest/gtest.h>

#include <cmath>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/forces/nchw_flansch.h"

namespace {

using Side_Flange_Forces = side_test::Side_Test;

constexpr double DEG = M_PI / 180.0;

// A welded side takes the flange forces of the design forces: N_b,t and N_b,c
// unchanged for a beam that is not inclined, and nothing is written.
TEST_F(Side_Flange_Forces, WeldedSideTakesTheStoredFlangeForcesSilently)
{
    Side().conn_type = JOINT_CONN_WELDED;
    Block().n_b_t = 420e3;
    Block().n_b_c = 380e3;
    Block().n_d = 100e3; // ignored: the lever-arm formula is not used for welds
    Block().m_d = 150e6;
    testutil::Doc_Capture doc;
    EXPECT_DOUBLE_EQ(420e3, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), doc.stream(), 2));
    EXPECT_DOUBLE_EQ(380e3, Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), doc.stream(), 2));
    EXPECT_FALSE(testutil::Contains(doc.text(), "N'")) << doc.text();
}

// Projection onto the beam axis: N_b,t·cos(alpha) for an inclined beam,
// except for a frame corner of variant 1 that is not mirrored; the
// compression flange takes the haunch angle when the side is haunched.
TEST_F(Side_Flange_Forces, InclinedAndHaunchedSidesProjectTheStoredForces)
{
    Side().conn_type = JOINT_CONN_WELDED;
    Block().n_b_t = 400e3;
    Block().n_b_c = 300e3;
    Model().inclined = 1;
    Model().incl_deg = 10.0;
    EXPECT_NEAR(400e3 * std::cos(10.0 * DEG),
                Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), nullptr, 0),
                1e-6); // 393.923 kN
    EXPECT_NEAR(300e3 * std::cos(10.0 * DEG),
                Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), nullptr, 0), 1e-6);
    Model().haunched = 1;
    Model().haunch_incl_deg = 25.0;
    // cos 25° = 0.906308: 271.89 kN, not 295.44 kN of the beam angle.
    EXPECT_NEAR(300e3 * std::cos(25.0 * DEG),
                Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), nullptr, 0), 1e-6);

    joint.geom.state = JOINT_FRAME_CORNER;
    joint.geom.variant = 1;
    EXPECT_DOUBLE_EQ(400e3, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), nullptr, 0));
    Block().mirrored = 1;
    EXPECT_NEAR(400e3 * std::cos(10.0 * DEG),
                Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), nullptr, 0), 1e-6);
}

// An end plate with the beam's lever arm (load kind 1): z = 300 - 15/2 - 15/2
// = 285 mm between the flange centres, the axis z_u = z_o = 142.5 mm from
// either centre (a symmetric beam). N_d = -200 kN (tension), M_d = 100 kNm:
// N'_b,t = (M_d - N_d·z_u)/z = (100 + 200·0.1425)/0.285 = 450.877 kN,
// N'_b,c = (N_d·z_o + M_d)/z = (100 - 28.5)/0.285 = 250.877 kN.
TEST_F(Side_Flange_Forces, EndPlateSplitsMomentAndAxialForceOverTheLeverArm)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Side().end_plate.t = 20.0;
    Block().load_kind = 1;
    Block().n_d = -200e3;
    Block().m_d = 100e6;
    Block().n_b_t = 77e3; // not used while the formula gives a force
    testutil::Doc_Capture doc;
    EXPECT_NEAR((100e6 + 200e3 * 142.5) / 285.0,
                Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), doc.stream(), 1), 1e-6);
    EXPECT_NEAR((100e6 - 200e3 * 142.5) / 285.0,
                Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), doc.stream(), 1), 1e-6);
    const std::string t = doc.text();
    EXPECT_TRUE(testutil::Contains(
        t, "N'╬\\b,t╬r = (-N╬\\d╬r╬/.╬rz╬\\bu╬r + M╬\\d╬r) / z = 450.88 kN,  z = z╬\\b╬r = "
           "285.0 mm,  z╬\\bu╬r = 142.5 mm\n"))
        << t;
    EXPECT_TRUE(testutil::Contains(t, "N'╬\\b,c╬r = (N╬\\d╬r╬/.╬rz╬\\bo╬r + M╬\\d╬r) / z = 250.88 kN")) << t;

    // The joint plane inclined by 10°: the end plate shifts the centres by
    // t_p·tan 10° = 20·0.17633 = 3.527 mm, z_u = 138.973, z_o = 146.027 mm.
    Model().joint_incl_deg = 10.0;
    const double shift = 20.0 * std::tan(10.0 * DEG);
    EXPECT_NEAR((100e6 + 200e3 * (142.5 - shift)) / 285.0,
                Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), nullptr, 0), 1e-6);
    EXPECT_NEAR((100e6 - 200e3 * (142.5 + shift)) / 285.0,
                Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), nullptr, 0), 1e-6);
}

// A negative result is reported as not relevant and returned as it is; a
// result of zero falls back to the stored flange force.
TEST_F(Side_Flange_Forces, EndPlateNegativeOrZeroResult)
{
    Side().conn_type = JOINT_CONN_END_PLATE;
    Block().load_kind = 1;
    Block().n_b_t = 77e3;
    Block().m_d = -100e6; // -100/0.285 = -350.877 kN
    testutil::Doc_Capture doc;
    EXPECT_NEAR(-100e6 / 285.0, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), doc.stream(), 1),
                1e-6);
    EXPECT_TRUE(testutil::Contains(doc.text(),
                                   "= -350.88 kN,  z = z╬\\b╬r = 285.0 mm,  z╬\\bu╬r = 142.5 mm ╬t< 0 "
                                   "(nicht relevant)\n"))
        << doc.text();
    // N_d = 200 kN and M_d = N_d·z_u = 28.5 kNm cancel: the stored force.
    Block().n_d = 200e3;
    Block().m_d = 200e3 * 142.5;
    EXPECT_DOUBLE_EQ(77e3, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), nullptr, 0));
}

TEST_F(Side_Flange_Forces, NullBlockGivesZero)
{
    EXPECT_EQ(0.0, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, nullptr, nullptr, 0));
    EXPECT_EQ(0.0, Joint_Calc_Flange_Compression_Force(&joint.geom, 1, nullptr, nullptr, 0));
}

// A cover-plate splice has no lever arm of its own: the whole axial force
// goes to the flange, N'_b,t = -N_d = 120 kN for 120 kN of tension.
TEST_F(Side_Flange_Forces, NoLeverArmTakesTheWholeAxialForce)
{
    Side().conn_type = JOINT_CONN_COVER_PLATES;
    Block().n_d = -120e3;
    Block().m_d = 50e6; // does not count without a lever arm
    testutil::Doc_Capture doc;
    EXPECT_DOUBLE_EQ(120e3, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), doc.stream(), 1));
    EXPECT_DOUBLE_EQ(-120e3, Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), nullptr, 0));
    EXPECT_TRUE(testutil::Contains(doc.text(), "N'╬\\b,t╬r = -N╬\\d╬r = 120.00 kN\n")) << doc.text();
}

} // namespace
