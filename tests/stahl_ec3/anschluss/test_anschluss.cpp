// The moment-joint record: initial state for this program, host variants,
// clearing and copying; a rule of its input reported from one outcome.
#include <gtest/gtest.h>

#include "stahl_ec3/anschluss/model/anschluss.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "fieldstamp.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olimark.h"
#include "testutil.h"

namespace {

// Checks how joint records are initialised, forced to the host's variant, copied and cleared, and
// how a broken input rule is reported. The fixture gives a test a freshly initialised joint and
// frees it afterwards; tests that need only a side or a geometry build their own. The copy tests
// come in two kinds: a few with hand-picked values, and two driven by field tables, which stamp
// source and target with different numbers and then look up where each field's result came from.
// The last tests run a report function and compare the document text, the filed records and the
// message boxes.
struct JointFixture : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override { Joint_Init(&joint); }
    void TearDown() override { Joint_Free(&joint); }
};

} // namespace

// A null record is answered with 0 instead of being written to.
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
    // The mask is compared as a whole, so a component switched on or off by default fails here
    // even if the test names no single bit.
    EXPECT_EQ(joint.component_mask, 0xC0EFF);
    EXPECT_EQ(joint.bolt.size_index, 5);
    // Bolt_Compare gives 1 for bolts that match. Comparing whole bolts also catches a copy made
    // before the joint bolt was completed, which the size index alone would not show.
    EXPECT_EQ(Bolt_Compare(&joint.bolt, &g.side[0].bolt), 1);
    for (const Splice_Plate_Group_Rec &p : g.plate_group) {
        EXPECT_EQ(Bolt_Compare(&joint.bolt, &p.bolts_left.bolt), 1);
        EXPECT_EQ(Bolt_Compare(&joint.bolt, &p.bolts_right.bolt), 1);
        EXPECT_EQ(p.has_outer_plates, 0);
    }
    // The explanatory sketches are off; the intermediate results keep their default.
    Output_Options_Rec defaults{};
    // The default is fetched from its own function, not written as a number, so this test keeps
    // holding when the default changes and fails only if Joint_Init departs from it.
    Axial_Set_Output_Option_Defaults(&defaults);
    EXPECT_EQ(joint.out_opts.explanatory, 0);
    EXPECT_EQ(joint.out_opts.intermediate, defaults.intermediate);
    EXPECT_EQ(joint.out_opts.extra_info, 0);
    EXPECT_EQ(joint.out_opts.annex_params, 0);
    // These options are local to the test and not part of the fixture's joint, so TearDown does
    // not reach them.
    Axial_Free_Output_Options(&defaults);
    // One empty load case in the node representation.
    EXPECT_EQ(joint.loads.count, 1);
    EXPECT_EQ(joint.loads.type, JOINT_LOADS_NODE);
    // The name of the empty load case is one blank, not an empty string.
    EXPECT_STREQ(joint.loads.node[0].name, " ");
}

TEST(JointInitSide, DefaultsThatAreNotZero)
{
    Joint_Side_Rec s;
    // The record is filled with a pattern first, so that a field the initialisation forgets is
    // noticed: an int would read 1515870810. In a zeroed record a forgotten zero field would pass.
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
    // The whole array is checked, not just the one row in use: entries beyond rows must have their
    // start values too, with kind 1 while bolts and pitch are 0.
    for (int i = 0; i < JOINT_MAX_ROWS; i++) {
        EXPECT_EQ(s.row_kind[i], 1);
        EXPECT_EQ(s.row_bolts[i], 0);
        EXPECT_EQ(s.row_pitch[i], 0.0);
    }
    // Two fields whose start value is zero; after the fill pattern they can only be zero if the
    // initialisation wrote them.
    EXPECT_EQ(s.side_value_b, 0.0);
    EXPECT_EQ(s.incl_deg, 0.0);
}

// A host variant forced on a geometry that was changed afterwards.
TEST(JointHostVariant, Host167ForcesSpliceOnAnyGeometry)
{
    Joint_Geom_Rec g{};
    Joint_Init_Geom(&g);
    // Each value set here contradicts the splice variant, so the checks below cannot pass on
    // values left over from Joint_Init_Geom.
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
    // The variant does more than set state and connection: the inclination of 12 degrees, the rib
    // and the two web plates are cleared as well.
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
    // Both values differ from those of a new side, so the copy's 0.0 and 10.0 further down show
    // that they were not taken from the source.
    a.side_value_b = 210000.0;
    a.side_value_c = 3.0;
    // Only 2 rows are in use, yet the last entry, index 19, is filled. A copy that stopped at rows
    // would lose the 55.0 and the 4.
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
    // Changing the copy must leave the source at 300 and 25; a shared section or plate would show
    // the new numbers there.
    b.section.h = 100.0;
    b.end_plate.t = 5.0;
    EXPECT_EQ(a.section.h, 300.0);
    EXPECT_EQ(a.end_plate.t, 25.0);
    // A null pointer on either end is refused with 0.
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
    // Without a source the member part falls back to its start values, here height 300 and
    // inclination 4 to zero, while the connection type and e_o = 45 stay.
    ASSERT_EQ(Joint_Clear_Side_Rec(nullptr, &s), 1);
    EXPECT_EQ(s.section.h, 0.0);
    EXPECT_EQ(s.incl_deg, 0.0);
    EXPECT_EQ(s.conn_type, JOINT_CONN_END_PLATE);
    EXPECT_EQ(s.e_o, 45.0);
}

TEST_F(JointFixture, GeometryCopyCarriesPlateGroupsAndSwitches)
{
    Joint_Geom_Rec &g = joint.geom;
    // The defaults fill the outer plate with a width of 190 and a thickness of 8, the numbers that
    // the checks below look for.
    Splice_Set_Plate_Group_Defaults(&g.plate_group[1], 1);
    g.splice_gap = 10.0;
    g.splice_contact = 1;
    g.check_bolt_spacing = 2;
    g.column.h = 270.0;
    // The fixture's joint is a splice with sides = 0. Side 1 is filled all the same, since the
    // copy has to carry it whatever sides says.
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
    // The comparison above was made before this change; now the source's plate must still have its
    // thickness of 8.
    copy.plate_group[1].outer_plate.t = 30.0;
    EXPECT_EQ(g.plate_group[1].outer_plate.t, 8.0);
    EXPECT_EQ(Joint_Copy_Geom_Rec(nullptr, &copy), 0);
}

namespace {

using Side_Field = fieldstamp::Field<Joint_Side_Rec>;

// What the operations of the side do to a field: the member part, the
// connection part, and side_value_b/c, which belong to neither.
enum { MEMBER, CONNECTION, NEITHER };

// Every field of a side, with the sections, plates, welds and the bolt by
// numbers of theirs and all 20 entries of the bolt-row arrays.
std::vector<Side_Field> Side_Fields()
{
    using S = Joint_Side_Rec;
    using fieldstamp::Num;
    // Each entry joins a name for the failure message, the part the field belongs to and the path
    // to its number; two member pointers lead into a nested record. The part is the test's own
    // statement, not derived from the code under test. A field added to the side is covered only
    // once it has an entry here, and one moved to another part needs its tag changed.
    std::vector<Side_Field> f = {
        Num("section.h", MEMBER, &S::section, &Xsect_Rec::h),
        Num("section.t_w", MEMBER, &S::section, &Xsect_Rec::t_w),
        Num("incl_deg", MEMBER, &S::incl_deg),
        Num("haunch_incl_deg", MEMBER, &S::haunch_incl_deg),
        Num("haunch_length", MEMBER, &S::haunch_length),
        Num("haunch_t_w", MEMBER, &S::haunch_t_w),
        Num("haunch_b_f", MEMBER, &S::haunch_b_f),
        Num("haunch_t_f", MEMBER, &S::haunch_t_f),
        Num("haunch_a", MEMBER, &S::haunch_a),
        Num("haunch_r", MEMBER, &S::haunch_r),
        Num("haunch_rolled", MEMBER, &S::haunch_rolled),
        Num("haunch_both_sides", MEMBER, &S::haunch_both_sides),
        Num("web_plates", MEMBER, &S::web_plates),
        Num("web_plate.t", MEMBER, &S::web_plate, &Plate_Rec::t),
        Num("web_plate.l", MEMBER, &S::web_plate, &Plate_Rec::l),
        Num("web_plate_a", MEMBER, &S::web_plate_a),
        Num("ribs", MEMBER, &S::ribs),
        Num("rib.b", MEMBER, &S::rib, &Plate_Rec::b),
        Num("diag_rib.t", MEMBER, &S::diag_rib, &Plate_Rec::t),
        Num("rib_cut", MEMBER, &S::rib_cut),
        Num("rib_a_f", MEMBER, &S::rib_a_f),
        Num("rib_a_w", MEMBER, &S::rib_a_w),
        Num("beam_end_plate_splice", MEMBER, &S::beam_end_plate_splice),
        Num("beam_end_plate.t", MEMBER, &S::beam_end_plate, &Plate_Rec::t),
        Num("beam_splice_e_2", MEMBER, &S::beam_splice_e_2),
        Num("beam_splice_e_o", MEMBER, &S::beam_splice_e_o),
        Num("beam_splice_p", MEMBER, &S::beam_splice_p),
        Num("beam_splice_value_a", MEMBER, &S::beam_splice_value_a),
        Num("beam_splice_value_b", MEMBER, &S::beam_splice_value_b),
        Num("beam_splice_value_c", MEMBER, &S::beam_splice_value_c),
        Num("rib_full", MEMBER, &S::rib_full),
        Num("inclined", MEMBER, &S::inclined),
        Num("haunched", MEMBER, &S::haunched),
        Num("joint_incl_deg", MEMBER, &S::joint_incl_deg),
        Num("joint_section.h", MEMBER, &S::joint_section, &Xsect_Rec::h),
        Num("side_value_a", MEMBER, &S::side_value_a),
        Num("conn_type", CONNECTION, &S::conn_type),
        Num("contact_share", CONNECTION, &S::contact_share),
        Num("bolt.size_index", CONNECTION, &S::bolt, &Bolt_Rec::size_index),
        Num("thread_in_shear_plane", CONNECTION, &S::thread_in_shear_plane),
        Num("slip_class", CONNECTION, &S::slip_class),
        Num("filler_plate", CONNECTION, &S::filler_plate),
        Num("filler.b", CONNECTION, &S::filler, &Plate_Rec::b),
        Num("end_plate.t", CONNECTION, &S::end_plate, &Plate_Rec::t),
        Num("end_plate_h_o", CONNECTION, &S::end_plate_h_o),
        Num("end_plate_h_u", CONNECTION, &S::end_plate_h_u),
        Num("separation_layer", CONNECTION, &S::separation_layer),
        Num("layer.t", CONNECTION, &S::layer, &Plate_Rec::t),
        Num("side_value_b", NEITHER, &S::side_value_b),
        Num("side_value_c", NEITHER, &S::side_value_c),
        Num("layer_gamma", CONNECTION, &S::layer_gamma),
        Num("layer_preload", CONNECTION, &S::layer_preload),
        Num("side_option_a", CONNECTION, &S::side_option_a),
        Num("layer_edge", CONNECTION, &S::layer_edge),
        Num("section2.h", CONNECTION, &S::section2, &Xsect_Rec::h),
        Num("cleat_length", CONNECTION, &S::cleat_length),
        Num("cleat_gap", CONNECTION, &S::cleat_gap),
        Num("rib_plate", CONNECTION, &S::rib_plate),
        Num("tri_rib.l", CONNECTION, &S::tri_rib, &Plate_Rec::l),
        Num("tri_rib_a", CONNECTION, &S::tri_rib_a),
        Num("tri_rib_cut", CONNECTION, &S::tri_rib_cut),
        Num("weld_both_sides", CONNECTION, &S::weld_both_sides),
        Num("bolts_per_row", CONNECTION, &S::bolts_per_row),
        Num("rows", CONNECTION, &S::rows),
        Num("tension_rows", CONNECTION, &S::tension_rows),
        Num("tension_rows_bottom", CONNECTION, &S::tension_rows_bottom),
        Num("shear_rows", CONNECTION, &S::shear_rows),
        Num("shear_rows_bottom", CONNECTION, &S::shear_rows_bottom),
        Num("e_2", CONNECTION, &S::e_2),
        Num("w_2", CONNECTION, &S::w_2),
        Num("e_1_col", CONNECTION, &S::e_1_col),
        Num("e_o", CONNECTION, &S::e_o),
        Num("cleat_rows", CONNECTION, &S::cleat_rows),
        Num("cleat_e_t", CONNECTION, &S::cleat_e_t),
        Num("cleat_p_t", CONNECTION, &S::cleat_p_t),
        Num("inter_stiffeners", CONNECTION, &S::inter_stiffeners),
        Num("inter_stiffener_d", CONNECTION, &S::inter_stiffener_d),
        Num("inter_stiffener_l", CONNECTION, &S::inter_stiffener_l),
        Num("inter_stiffener_t", CONNECTION, &S::inter_stiffener_t),
        Num("beta_j", CONNECTION, &S::beta_j),
        Num("e_u", CONNECTION, &S::e_u),
        Num("inner_width", CONNECTION, &S::inner_width),
        Num("derived_angle", CONNECTION, &S::derived_angle),
        Num("model_bolts_per_row", CONNECTION, &S::model_bolts_per_row),
        Num("inter_stiffener_set", CONNECTION, &S::inter_stiffener_set),
        Num("check_flags", CONNECTION, &S::check_flags),
    };
    // A member pointer cannot pick an element of the weld array, so a lambda does it. It takes k
    // by value because it is used after the loop has ended, and returns a reference so that a
    // stamp reaches the record itself and not a copy of the number.
    for (int k = 0; k < 3; k++)
        f.push_back(fieldstamp::Ref<S>(
            "weld[" + std::to_string(k) + "].a", CONNECTION, [k](auto &r) -> auto & { return r.weld[k].a; }));
    // The row arrays get a field per entry, so a failure points to the entry and not just to the
    // array.
    fieldstamp::Add_Entries(f, "row_pitch", CONNECTION, &S::row_pitch);
    fieldstamp::Add_Entries(f, "row_bolts", CONNECTION, &S::row_bolts);
    fieldstamp::Add_Entries(f, "row_kind", CONNECTION, &S::row_kind);
    return f;
}

} // namespace

// Each operation on a side record filled with values of its own, from a
// source filled with others: which fields take the source's value, which
// keep the target's and which get the value of a new side.
TEST(JointCopy, EveryFieldOfTheSideByItsPart)
{
    // Where a field's value has to come from after the operation: the source, the target as it was
    // before, or a newly initialised side.
    enum Outcome { SOURCE, KEPT, INITIAL };
    // One operation with its expected outcome for each of the three parts. Wrapping the call in a
    // function lets operations with and without a return value, and with one or two records, share
    // the same loop.
    struct Case {
        const char *what;
        std::function<void(const Joint_Side_Rec &, Joint_Side_Rec &)> run;
        Outcome member, connection, neither;
    };
    // The rows show the difference between copying and clearing: a copy resets side_value_b and
    // side_value_c to their start values, a clear leaves them alone. Clearing with a source takes
    // over that source's member part; without one it has the same outcome as
    // Joint_Clear_Side_Member.
    const Case cases[] = {
        {"Joint_Copy_Side_Rec", [](auto &s, auto &t) { EXPECT_EQ(Joint_Copy_Side_Rec(&s, &t), 1); }, SOURCE,
         SOURCE, INITIAL},
        {"Joint_Copy_Side", [](auto &s, auto &t) { Joint_Copy_Side(&s, &t); }, SOURCE, SOURCE, INITIAL},
        {"Joint_Clear_Side_Rec", [](auto &s, auto &t) { EXPECT_EQ(Joint_Clear_Side_Rec(&s, &t), 1); }, SOURCE,
         KEPT, KEPT},
        {"Joint_Clear_Side_Rec without source",
         [](auto &, auto &t) { EXPECT_EQ(Joint_Clear_Side_Rec(nullptr, &t), 1); }, INITIAL, KEPT, KEPT},
        {"Joint_Clear_Side_Member", [](auto &, auto &t) { EXPECT_EQ(Joint_Clear_Side_Member(&t), 1); },
         INITIAL, KEPT, KEPT},
    };
    const std::vector<Side_Field> fields = Side_Fields();
    Joint_Side_Rec fresh;
    Joint_Init_Side(&fresh);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are built anew for each case, so one operation's result cannot leak into
        // the next. Starting from fresh also gives fields outside the table defined values.
        Joint_Side_Rec source = fresh, target = fresh;
        // Different bases give a field one number in the source and another in the target, so the
        // result tells which of the two it came from.
        fieldstamp::Stamp(fields, source, 1000.0);
        fieldstamp::Stamp(fields, target, 3000.0);
        // The snapshot must be taken after stamping and before the run; it is what a KEPT field is
        // compared with.
        const Joint_Side_Rec before = target;
        c.run(source, target);
        for (const Side_Field &f : fields) {
            // The field's part picks the case's outcome, and the outcome picks the record to
            // compare with. For the clear without source, section.h is MEMBER, so INITIAL, and is
            // compared with fresh; e_o is CONNECTION, so KEPT, and is compared with before.
            const Outcome o = f.part == MEMBER ? c.member : f.part == CONNECTION ? c.connection : c.neither;
            const Joint_Side_Rec &expected = o == SOURCE ? source : o == KEPT ? before : fresh;
            EXPECT_EQ(f.get(expected), f.get(target)) << f.name;
        }
        // The copy owns its records: changing it leaves the source alone.
        target.section.h = target.end_plate.t = -1.0;
        target.weld[1].a = -1.0;
        // section.h holds the base of the source's stamp exactly, being the first entry of the
        // table. For the other two it is enough that the -1 written to the target did not arrive.
        EXPECT_EQ(source.section.h, 1000.0);
        EXPECT_NE(source.end_plate.t, -1.0);
        EXPECT_NE(source.weld[1].a, -1.0);
    }
}

namespace {

using Geom_Field = fieldstamp::Field<Joint_Geom_Rec>;

// Tags for the geometry's table only. Their values coincide with MEMBER and CONNECTION of the
// side's table, so the two sets must not be mixed.
enum { COLUMN, OTHER };

// The column part of the geometry, and fields beside it.
std::vector<Geom_Field> Geom_Fields()
{
    using G = Joint_Geom_Rec;
    using fieldstamp::Num;
    // The OTHER entries are a selection. They are there to show that the column reset leaves its
    // surroundings alone, so at least some of them have to stay in the table.
    return {
        Num("column.h", COLUMN, &G::column, &Xsect_Rec::h),
        Num("column.t_fo", COLUMN, &G::column, &Xsect_Rec::t_fo),
        Num("col_web_plates", COLUMN, &G::col_web_plates),
        Num("col_web_plate.t", COLUMN, &G::col_web_plate, &Plate_Rec::t),
        Num("col_web_plate_a", COLUMN, &G::col_web_plate_a),
        Num("col_stiffeners", COLUMN, &G::col_stiffeners),
        Num("col_stiffener_level", COLUMN, &G::col_stiffener_level),
        Num("col_stiffener.b", COLUMN, &G::col_stiffener, &Plate_Rec::b),
        Num("col_diag_stiffener.l", COLUMN, &G::col_diag_stiffener, &Plate_Rec::l),
        Num("col_stiffener_a_f", COLUMN, &G::col_stiffener_a_f),
        Num("col_stiffener_a_w", COLUMN, &G::col_stiffener_a_w),
        Num("col_stiffener_cut", COLUMN, &G::col_stiffener_cut),
        Num("col_stiffener_full", COLUMN, &G::col_stiffener_full),
        Num("col_diag_present", COLUMN, &G::col_diag_present),
        Num("col_option", COLUMN, &G::col_option),
        Num("col_stiffener_dist", COLUMN, &G::col_stiffener_dist),
        Num("col_value", COLUMN, &G::col_value),
        Num("col_diag_angle", COLUMN, &G::col_diag_angle),
        Num("col_stiffener_d_o", COLUMN, &G::col_stiffener_d_o),
        Num("col_stiffener_d_u", COLUMN, &G::col_stiffener_d_u),
        Num("state", OTHER, &G::state),
        Num("side_offset", OTHER, &G::side_offset),
        Num("inter_plate.t", OTHER, &G::inter_plate, &Plate_Rec::t),
        Num("head_plate_t", OTHER, &G::head_plate_t),
        Num("splice_gap", OTHER, &G::splice_gap),
        Num("common_bolt", OTHER, &G::common_bolt),
    };
}

} // namespace

// The geometry copy takes every column field and each side as the side
// copy does (side_value_b/c of a new side); the column clear clears the
// column part alone.
TEST(JointCopy, EveryColumnFieldOfTheGeometry)
{
    const std::vector<Geom_Field> fields = Geom_Fields();
    Joint_Geom_Rec fresh{};
    Joint_Init_Geom(&fresh);
    Joint_Geom_Rec source = fresh, target = fresh;
    fieldstamp::Stamp(fields, source, 1000.0);
    fieldstamp::Stamp(fields, target, 3000.0);
    // These are set by hand because the geometry's table has no fields of the sides. e_o is the
    // counterpart: it must arrive as 45, while the 5 and 6 must be replaced by 0 and 10.
    source.side[1].side_value_b = 5.0;
    source.side[1].side_value_c = 6.0;
    source.side[1].e_o = 45.0;
    const Joint_Geom_Rec before = target;
    ASSERT_EQ(Joint_Copy_Geom_Rec(&source, &target), 1);
    // For the copy the part makes no difference: column fields and others alike must equal the
    // source.
    for (const Geom_Field &f : fields) EXPECT_EQ(f.get(source), f.get(target)) << f.name;
    EXPECT_EQ(target.side[1].e_o, 45.0);
    EXPECT_EQ(target.side[1].side_value_b, 0.0);
    EXPECT_EQ(target.side[1].side_value_c, 10.0);

    // The copy's result is discarded so that the reset starts from the target's own stamps;
    // otherwise a field that should be kept would hold the source's number and not match before.
    target = before;
    ASSERT_EQ(Joint_Reset_Column_Part(&target), 1);
    // A column field must now equal that of a new geometry, and any other field its stamp from
    // before the reset.
    for (const Geom_Field &f : fields)
        EXPECT_EQ(f.get(f.part == COLUMN ? fresh : before), f.get(target)) << f.name;
    EXPECT_EQ(Joint_Reset_Column_Part(nullptr), 0);
}

// A rule reported from its one outcome: the document's line, the sink's
// entry (markup removed) and the box say the same words and digits, written
// or silent; the box in its own words as the rule gives them, only where
// boxes are asked for. The separation layer's guard keeps its arrow "ê" in
// the box and ends it in "!" without a blank.
TEST(JointReportRule, LineEntryAndBoxFromOneOutcome)
{
    // The arrow has two blanks on either side here, while the expected entry has one: the sink's
    // text is also tidied of repeated blanks.
    const std::string guard =
        "keine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar";
    // An empty box text stands for a rule without a box. kind and entry are what the sink must
    // receive; red goes with an input error, violet with a hint.
    struct Case {
        const char *what;
        int mark;
        std::string text, box;
        int kind;
        std::string entry;
    };
    const Case cases[] = {
        {"red, its own box", NACHWEIS_MARK_RED, guard, guard + "!", DIAG_INPUT_ERROR,
         "keine Belastung vorhanden ê Tragfähigkeit der Trennschicht nicht ermittelbar"},
        {"violet, values in markup", NACHWEIS_MARK_VIOLET, "Abstand úe╬\\w╬r = -4.5 mm ¾ 0",
         "Abstand úew = -4.5 mm ¾ 0 !", DIAG_HINT, "Abstand úew = -4.5 mm ¾ 0"},
        {"red, no box", NACHWEIS_MARK_RED, "Stützenflansch: Abstände nicht ausführbar", "", DIAG_INPUT_ERROR,
         "Stützenflansch: Abstände nicht ausführbar"},
    };
    for (const Case &c : cases) {
        // Three cases, with boxes on or off and printing on or off, make twelve runs; the trace
        // names the combination that failed.
        for (int boxes : {0, 1}) {
            for (bool printing : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (boxes ? ", boxes" : "") + (printing ? ", written" : ""));
                // Taking the boxes empties the list, so the later look finds only those of this
                // run.
                testutil::Take_Message_Boxes();
                const testutil::Filed_Run run = testutil::Run_Filed(
                    [&](FILE *out) { Joint_Report_Rule(out, boxes, c.mark, c.text, c.box); }, printing);
                const std::string mark =
                    c.mark == NACHWEIS_MARK_RED ? Doc_Get_Mark_Red() : Doc_Get_Mark_Violet();
                // The printed line is the text with its markup, a blank, the mark and a line end.
                // With printing off the document stays empty, but the entry below is still
                // expected.
                EXPECT_EQ(run.text, printing ? c.text + " " + mark + "\n" : "");
                // This one is fatal, because the next lines index the first record.
                ASSERT_EQ(run.records.records.size(), 1u);
                EXPECT_EQ(run.records.records[0].kind, c.kind);
                EXPECT_EQ(run.records.records[0].text, c.entry);
                const std::vector<std::string> shown = testutil::Take_Message_Boxes();
                // Printing plays no part in this condition: a silent run shows its box too. It
                // takes both the caller's wish and a box text.
                if (boxes && !c.box.empty())
                    EXPECT_EQ(shown, std::vector<std::string>{c.box});
                else
                    EXPECT_TRUE(shown.empty());
            }
        }
    }
}

// Minimum bolt distances not kept: the reminder and the rule, two red lines
// and two input errors in the report's order, one box for the rule.
TEST(JointReportRule, MinimumSpacingIsTheReminderAndTheRule)
{
    const std::string red = Doc_Get_Mark_Red();
    testutil::Take_Message_Boxes();
    // The 1 asks for boxes, and the last argument turns printing on. Only the second line's text
    // is passed in; the reminder comes from the function itself.
    const testutil::Filed_Run run = testutil::Run_Filed(
        [](FILE *out) { Joint_Report_Min_Spacing(out, 1, "Schraubenabstände am Stirnblech überprüfen"); },
        true);
    // The reminder's line begins with markup that its filed entry below no longer has.
    EXPECT_EQ(run.text, "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden " + red +
                            "\nSchraubenabstände am Stirnblech überprüfen " + red + "\n");
    ASSERT_EQ(run.records.records.size(), 2u);
    EXPECT_EQ(run.records.records[0].text, "Minimale Rand- und Lochabstände müssen immer eingehalten werden");
    EXPECT_EQ(run.records.records[1].text, "Schraubenabstände am Stirnblech überprüfen");
    // The reminder counts as an input error just as the rule does, so one call files two errors.
    for (const Diag_Rec &r : run.records.records) EXPECT_EQ(r.kind, DIAG_INPUT_ERROR);
    // Although boxes are on, the reminder shows none. The rule's box ends in a blank and "!",
    // unlike the guard's box in the test above.
    EXPECT_EQ(testutil::Take_Message_Boxes(),
              std::vector<std::string>{"Schraubenabstände am Stirnblech überprüfen !"});
}
