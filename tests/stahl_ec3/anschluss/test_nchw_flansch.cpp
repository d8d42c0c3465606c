// Flange forces of a joint side: the stored flange forces of a welded side
// projected onto the beam axis, and a bolted side whose lever arm cannot be
// computed.
#include <gtest/gtest.h>

#include <cmath>

#include "side_fixture.h"
#include "stahl_ec3/anschluss/nchw_flansch.h"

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

// A bolted side needs the lever arm of its connection; where it cannot be
// computed the force is no number, so that every check using it fails.
TEST_F(Side_Flange_Forces, BoltedSideWithoutLeverArmGivesNoNumber)
{
    for (int type : {JOINT_CONN_END_PLATE, JOINT_CONN_CLEATS}) {
        Side().conn_type = type;
        Block().n_b_t = 400e3;
        EXPECT_TRUE(std::isnan(Joint_Calc_Flange_Tension_Force(&joint.geom, 0, &Block(), nullptr, 0)));
        EXPECT_TRUE(std::isnan(Joint_Calc_Flange_Compression_Force(&joint.geom, 0, &Block(), nullptr, 0)));
    }
}

TEST_F(Side_Flange_Forces, NullBlockGivesZero)
{
    EXPECT_EQ(0.0, Joint_Calc_Flange_Tension_Force(&joint.geom, 0, nullptr, nullptr, 0));
    EXPECT_EQ(0.0, Joint_Calc_Flange_Compression_Force(&joint.geom, 1, nullptr, nullptr, 0));
}

} // namespace
