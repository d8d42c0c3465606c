// The moment-joint record: initial state for this program, host variants,
// clearing and copying.
#include <gtest/gtest.h>

#include "stahl_ec3/anschluss/model/anschluss.h"

#include <cstring>

namespace {

struct JointFixture : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override { Joint_Init(&joint); }
    void TearDown() override { Joint_Free(&joint); }
};

} // namespace

TEST(JointInit, NullRecordReturnsZero) { EXPECT_EQ(Joint_Init(nullptr), 0); }

// This program is host 167: a beam splice, one side, side 0 a cover-plate
// splice, the joint bolt (size index 5) completed and in every bolt pattern.
TEST_F(JointFixture, Host167GivesCoverPlateSpliceWithJointBoltEverywhere)
{
    const Joint_Geom_Rec &g = joint.geom;
    EXPECT_EQ(g.state, JOINT_BEAM_SPLICE);
    EXPECT_EQ(g.sides, 0);
    EXPECT_EQ(g.side[0].conn_type, JOINT_CONN_COVER_PLATES);
    EXPECT_EQ(joint.further_settings, 1);
    EXPECT_EQ(joint.component_method, 0);
    EXPECT_EQ(joint.verify_profile_welds, 0);
    EXPECT_EQ(joint.check_buckling, 0);
    EXPECT_EQ(joint.check_stiffeners, 0);
    EXPECT_EQ(joint.component_mask, 0xC0EFF);
    EXPECT_EQ(joint.bolt.size_index, 5);
    EXPECT_EQ(Bolt_Compare(&joint.bolt, &g.side[0].bolt), 1);
    for (const Splice_Plate_Group_Rec &p : g.plate_group) {
        EXPECT_EQ(Bolt_Compare(&joint.bolt, &p.bolts_left.bolt), 1);
        EXPECT_EQ(Bolt_Compare(&joint.bolt, &p.bolts_right.bolt), 1);
        EXPECT_EQ(p.has_outer_plates, 0);
    }
    // The explanatory sketches are off; the intermediate results keep their default.
    Output_Options_Rec defaults{};
    Axial_Set_Output_Option_Defaults(&defaults);
    EXPECT_EQ(joint.out_opts.explanatory, 0);
    EXPECT_EQ(joint.out_opts.intermediate, defaults.intermediate);
    EXPECT_EQ(joint.out_opts.extra_info, 0);
    EXPECT_EQ(joint.out_opts.annex_params, 0);
    Axial_Free_Output_Options(&defaults);
    // One empty load case in the node representation.
    EXPECT_EQ(joint.loads.count, 1);
    EXPECT_EQ(joint.loads.type, JOINT_LOADS_NODE);
    EXPECT_STREQ(joint.loads.node[0].name, " ");
}

TEST(JointInitSide, DefaultsThatAreNotZero)
{
    Joint_Side_Rec s;
    std::memset(&s, 0x5A, sizeof s);
    Joint_Init_Side(&s);
    EXPECT_EQ(s.conn_type, 0);
    EXPECT_EQ(s.side_value_c, 10.0);
    EXPECT_EQ(s.layer_edge, 10.0);
    EXPECT_EQ(s.layer_gamma, 1.0);
    EXPECT_EQ(s.side_option_a, 1);
    EXPECT_EQ(s.weld_both_sides, 1);
    EXPECT_EQ(s.bolts_per_row, 2);
    EXPECT_EQ(s.rows, 1);
    EXPECT_EQ(s.model_bolts_per_row, 2);
    for (int i = 0; i < JOINT_MAX_ROWS; i++) {
        EXPECT_EQ(s.row_kind[i], 1);
        EXPECT_EQ(s.row_bolts[i], 0);
        EXPECT_EQ(s.row_pitch[i], 0.0);
    }
    EXPECT_EQ(s.side_value_b, 0.0);
    EXPECT_EQ(s.incl_deg, 0.0);
}

// A host variant forced on a geometry that was changed afterwards.
TEST(JointHostVariant, Host167ForcesSpliceOnAnyGeometry)
{
    Joint_Geom_Rec g{};
    Joint_Init_Geom(&g);
    g.state = JOINT_FRAME_CORNER;
    g.sides = 2;
    g.side[0].conn_type = JOINT_CONN_END_PLATE;
    g.side[0].incl_deg = 12.0;
    g.side[0].ribs = 1;
    g.side[0].web_plates = 2;
    Joint_Apply_Host_Variant(&g);
    EXPECT_EQ(g.state, JOINT_BEAM_SPLICE);
    EXPECT_EQ(g.sides, 0);
    EXPECT_EQ(g.side[0].conn_type, JOINT_CONN_COVER_PLATES);
    EXPECT_EQ(g.side[0].incl_deg, 0.0);
    EXPECT_EQ(g.side[0].ribs, 0);
    EXPECT_EQ(g.side[0].web_plates, 0);
}

// A copied side owns its records and gets side_value_b/c from its
// initialisation; all 20 row entries are copied.
TEST(JointCopy, SideIsDeepAndKeepsInitialisedValues)
{
    Joint_Side_Rec a, b;
    Joint_Init_Side(&a);
    Joint_Init_Side(&b);
    a.section.h = 300.0;
    a.bolt.size_index = 7;
    a.end_plate.t = 25.0;
    a.side_value_b = 210000.0;
    a.side_value_c = 3.0;
    a.rows = 2;
    a.row_pitch[19] = 55.0;
    a.row_bolts[19] = 4;
    a.conn_type = JOINT_CONN_CLEATS;
    a.incl_deg = 5.0;
    ASSERT_EQ(Joint_Copy_Side_Rec(&a, &b), 1);
    EXPECT_EQ(b.section.h, 300.0);
    EXPECT_EQ(b.bolt.size_index, 7);
    EXPECT_EQ(b.end_plate.t, 25.0);
    EXPECT_EQ(b.conn_type, JOINT_CONN_CLEATS);
    EXPECT_EQ(b.incl_deg, 5.0);
    EXPECT_EQ(b.row_pitch[19], 55.0);
    EXPECT_EQ(b.row_bolts[19], 4);
    EXPECT_EQ(b.side_value_b, 0.0);
    EXPECT_EQ(b.side_value_c, 10.0);
    b.section.h = 100.0;
    b.end_plate.t = 5.0;
    EXPECT_EQ(a.section.h, 300.0);
    EXPECT_EQ(a.end_plate.t, 25.0);
    EXPECT_EQ(Joint_Copy_Side_Rec(nullptr, &b), 0);
    EXPECT_EQ(Joint_Copy_Side_Rec(&a, nullptr), 0);
}

TEST(JointCopy, ClearWithoutSourceKeepsConnectionPart)
{
    Joint_Side_Rec s;
    Joint_Init_Side(&s);
    s.section.h = 300.0;
    s.incl_deg = 4.0;
    s.conn_type = JOINT_CONN_END_PLATE;
    s.e_o = 45.0;
    ASSERT_EQ(Joint_Clear_Side_Rec(nullptr, &s), 1);
    EXPECT_EQ(s.section.h, 0.0);
    EXPECT_EQ(s.incl_deg, 0.0);
    EXPECT_EQ(s.conn_type, JOINT_CONN_END_PLATE);
    EXPECT_EQ(s.e_o, 45.0);
}

TEST_F(JointFixture, GeometryCopyCarriesPlateGroupsAndSwitches)
{
    Joint_Geom_Rec &g = joint.geom;
    Splice_Set_Plate_Group_Defaults(&g.plate_group[1], 1);
    g.splice_gap = 10.0;
    g.splice_contact = 1;
    g.check_bolt_spacing = 2;
    g.column.h = 270.0;
    g.side[1].row_pitch[15] = 70.0;
    Joint_Geom_Rec copy{};
    ASSERT_EQ(Joint_Copy_Geom_Rec(&g, &copy), 1);
    EXPECT_EQ(Splice_Compare_Plate_Group(&g.plate_group[1], &copy.plate_group[1]), 1);
    EXPECT_EQ(copy.plate_group[1].outer_plate.b, 190.0);
    EXPECT_EQ(copy.splice_gap, 10.0);
    EXPECT_EQ(copy.splice_contact, 1);
    EXPECT_EQ(copy.check_bolt_spacing, 2);
    EXPECT_EQ(copy.column.h, 270.0);
    EXPECT_EQ(copy.side[1].row_pitch[15], 70.0);
    copy.plate_group[1].outer_plate.t = 30.0;
    EXPECT_EQ(g.plate_group[1].outer_plate.t, 8.0);
    EXPECT_EQ(Joint_Copy_Geom_Rec(nullptr, &copy), 0);
}
