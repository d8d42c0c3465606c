// The hinged connection record: reset, side copy, geometry compare, the
// element accessors and the load-case test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "fieldstamp.h"
#include "hinge_test_util.h"
#include "stahl_ec3/sections/xsect_test_util.h"

namespace {

using hinge_test::Hinge_Holder;

// The record is dirtied first with values that differ from every expected one, so a field that the
// reset leaves alone shows up. Two tables have to shrink as well: seven load cases and seven
// results go in, and one usable entry of each must remain.
TEST(Hinge_Reset, LeavesOneEmptyCaseAndOneZeroResultWhateverTheRecordHeld)
{
    Hinge_Holder h;
    // The last argument is the kind of the table. Seven cases of kind 1 go in, so the count 1 and
    // kind 0 expected below can only come from the reset.
    Hinge_Load_Alloc(&h.rec.loads, 7, 1);
    h.rec.loads.entries_1[3].n_1 = 5.0e3;
    Hinge_Alloc_Results(&h.rec, 7);
    // Entry 0 is the one compared with zero bytes afterwards, so the stale value has to sit there
    // and not in a later entry.
    h.rec.results[0].u_conn[0] = 0.8;
    h.rec.governing_case = 3;
    h.rec.error_flag = 1;
    h.rec.max_utilisation = 0.8;
    // One stale value on each side, in different fields: a reset that reaches only one side of the
    // geometry fails one of the two expectations.
    h.rec.geom.side[HINGE_LEFT].min_v_rd = 1.0e5;
    h.rec.geom.side[HINGE_RIGHT].u_max = 0.8;

    Hinge_Reset(&h.rec);

    EXPECT_EQ(h.rec.loads.count, 1);
    EXPECT_EQ(h.rec.loads.kind, 0);
    // The name of the empty case is a single blank, not an empty string. It is expected in both
    // arrays, although kind 0 makes only entries_0 the active one.
    EXPECT_STREQ(h.rec.loads.entries_0[0].name, " ");
    EXPECT_STREQ(h.rec.loads.entries_1[0].name, " ");
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&h.rec.loads, 0), 0);
    Hinge_Result_Tab zero{};
    // The byte comparison covers the whole result entry without naming its fields, so a field
    // added to Hinge_Result_Tab is covered too. It is stricter than comparing numbers: a negative
    // zero would fail.
    EXPECT_EQ(std::memcmp(&h.rec.results[0], &zero, sizeof zero), 0);
    EXPECT_EQ(h.rec.governing_case, -1);
    EXPECT_EQ(h.rec.error_flag, 0);
    EXPECT_EQ(h.rec.max_utilisation, 0.0);
    EXPECT_EQ(h.rec.geom.side[HINGE_LEFT].min_v_rd, 0.0);
    EXPECT_EQ(h.rec.geom.side[HINGE_RIGHT].u_max, 0.0);
    // The switches a fresh record starts from.
    EXPECT_EQ(h.rec.pass, 1);
    EXPECT_EQ(h.rec.notch_region_only, 1);
    EXPECT_EQ(h.rec.geom.weld_method, 1);
    EXPECT_EQ(h.rec.geom.plate_check_at_bolts, 1);
    EXPECT_EQ(h.rec.geom.uniform_grade, 1);
    EXPECT_EQ(h.rec.geom.uniform_bolt, 1);
}

// There is nothing to expect here; the test passes when the call returns without touching the null
// pointer.
TEST(Hinge_Reset, NullRecordDoesNothing) { Hinge_Reset(nullptr); }

// A right side with bolt rows at both parts and some notch and weld data.
Hinge_Side_Rec Sample_Side()
{
    // Fields not set below keep what a new holder gives them. The side is returned by value, so a
    // test may change its sample without affecting the others.
    Hinge_Holder h;
    Hinge_Side_Rec s = h.rec.geom.side[HINGE_RIGHT];
    s.present = 1;
    s.side_word = 7;
    s.nt_section = xsect_test::Param(XSECT_I, 300, 7.1, 150, 10.7, 150, 10.7, 15, 0);
    s.fin_plate.t = 10;
    s.fin_plate.b = 150;
    s.fin_plate.l = 100;
    s.angle_length = 150;
    s.notch_top = 1;
    s.notch_top_e = 40;
    s.notch_top_a = 90;
    // Three rows use two spacings, 70 and 60. Entries from index 2 on are unused, which the
    // geometry compare relies on when it changes entry 5.
    s.nt_rows = 3;
    s.nt_edge_z = 40;
    s.nt_pitch_z[0] = 70;
    s.nt_pitch_z[1] = 60;
    s.nt_cols = 1;
    s.nt_edge_x = 50;
    // One row at the support, like the one column at the beam, means no spacing of that direction
    // is in use. The first copy test needs this to see stale target spacings cleared.
    s.ht_rows = 1;
    s.ht_cols = 2;
    s.ht_edge_z = 35;
    s.weld_a = 4;
    s.support_bottom = 12;
    s.overhang_bottom = 30;
    s.nt_web_flag_a = 1;
    // The lever and the resistance are here to be left behind: the copy tests look for 55 and
    // 2.0e5 not arriving in the target.
    s.lever_nt = 55;
    s.min_v_rd = 2.0e5;
    return s;
}

// The target's min_v_rd starts at 0, so this test shows only that the source's 2.0e5 does not
// arrive. Whether a side result is kept or cleared is told apart by the next test, where the
// target starts with other values.
TEST(Hinge_Side_Copy, CopiesInputAndDerivedSizesButNotEccentricitiesOrResults)
{
    const Hinge_Side_Rec src = Sample_Side();
    Hinge_Holder h;
    Hinge_Side_Rec &dst = h.rec.geom.side[HINGE_LEFT];
    // 99 differs from the 55 of the source, so the value found after the copy tells which side it
    // belongs to.
    dst.lever_nt = 99;
    dst.min_v_rd = 0;
    // A stale spacing beyond the n - 1 used ones is cleared, not kept.
    dst.ht_pitch_z[0] = 80;
    dst.nt_pitch_x[0] = 45;

    Hinge_Side_Copy(&src, &dst);

    EXPECT_EQ(dst.present, 1);
    EXPECT_EQ(dst.side_word, 7);
    EXPECT_DOUBLE_EQ(dst.nt_section.t_w, 7.1);
    EXPECT_DOUBLE_EQ(dst.fin_plate.b, 150);
    EXPECT_EQ(dst.nt_rows, 3);
    EXPECT_DOUBLE_EQ(dst.nt_pitch_z[0], 70);
    EXPECT_DOUBLE_EQ(dst.nt_pitch_z[1], 60);
    EXPECT_DOUBLE_EQ(dst.support_bottom, 12);
    EXPECT_DOUBLE_EQ(dst.overhang_bottom, 30);
    EXPECT_EQ(dst.nt_web_flag_a, 1);
    // n_z = 1 at the support and one column at the beam: no spacing copied.
    for (int i = 0; i < HINGE_SPACINGS; i++) {
        EXPECT_EQ(dst.ht_pitch_z[i], 0.0) << i;
        EXPECT_EQ(dst.nt_pitch_x[i], 0.0) << i;
    }
    EXPECT_DOUBLE_EQ(dst.lever_nt, 99) << "eccentricities are not copied";
    EXPECT_EQ(dst.min_v_rd, 0.0) << "side results are not copied";
}

// What the copy does to each field of a side filled with values of its
// own, from a source filled with others: the input and the derived sizes
// come from the source; the eccentricities and the driver's two side
// results (u_max, t_u) stay the target's; the other side results are
// cleared; of each spacing array the n - 1 used entries come from the
// source and the others are 0 (support rows n_z = 4, beam rows n_z = 1,
// beam columns n_x = 21).
TEST(Hinge_Side_Copy, EveryFieldOfTheSide)
{
    using S = Hinge_Side_Rec;
    using fieldstamp::Num;
    // The tag of a row says where the target's value must come from after the copy; the loop at
    // the end turns it into the expected number. A new field of the side is checked only once it
    // has a row with such a tag.
    enum { SOURCE, KEPT, ZERO };
    // A row reaches a single number. A nested record such as nt_section stands in the table with
    // one member, named by a second member pointer, so the row shows that the record was copied
    // but does not look at its other members.
    std::vector<fieldstamp::Field<S>> f = {
        Num("present", SOURCE, &S::present),
        Num("side_word", SOURCE, &S::side_word),
        Num("nt_section.h", SOURCE, &S::nt_section, &Xsect_Rec::h),
        Num("angle_section.t_w", SOURCE, &S::angle_section, &Xsect_Rec::t_w),
        Num("end_plate.t", SOURCE, &S::end_plate, &Plate_Rec::t),
        Num("fin_plate.b", SOURCE, &S::fin_plate, &Plate_Rec::b),
        Num("angle_length", SOURCE, &S::angle_length),
        Num("notch_top_e", SOURCE, &S::notch_top_e),
        Num("notch_bottom_e", SOURCE, &S::notch_bottom_e),
        Num("notch_top_a", SOURCE, &S::notch_top_a),
        Num("notch_bottom_a", SOURCE, &S::notch_bottom_a),
        Num("gap_s", SOURCE, &S::gap_s),
        Num("overhang_top", SOURCE, &S::overhang_top),
        Num("support_top", SOURCE, &S::support_top),
        Num("notch_top", SOURCE, &S::notch_top),
        Num("notch_bottom", SOURCE, &S::notch_bottom),
        Num("notch_with_hole", SOURCE, &S::notch_with_hole),
        Num("notch_radius", SOURCE, &S::notch_radius),
        Num("centre_element", SOURCE, &S::centre_element),
        Num("web_reinforcement", SOURCE, &S::web_reinforcement),
        Num("ht_bolt.size_index", SOURCE, &S::ht_bolt, &Bolt_Rec::size_index),
        Num("ht_bolt_print_flag", SOURCE, &S::ht_bolt_print_flag),
        Num("ht_rows", SOURCE, &S::ht_rows),
        Num("ht_edge_z", SOURCE, &S::ht_edge_z),
        Num("ht_cols", SOURCE, &S::ht_cols),
        Num("ht_edge_x", SOURCE, &S::ht_edge_x),
        Num("ht_pitch_x", SOURCE, &S::ht_pitch_x),
        Num("nt_bolt.size_index", SOURCE, &S::nt_bolt, &Bolt_Rec::size_index),
        Num("nt_bolt_print_flag", SOURCE, &S::nt_bolt_print_flag),
        Num("nt_rows", SOURCE, &S::nt_rows),
        Num("nt_edge_z", SOURCE, &S::nt_edge_z),
        Num("nt_cols", SOURCE, &S::nt_cols),
        Num("nt_edge_x", SOURCE, &S::nt_edge_x),
        Num("weld_a", SOURCE, &S::weld_a),
        Num("weld_a_s", SOURCE, &S::weld_a_s),
        Num("support_bottom", SOURCE, &S::support_bottom),
        Num("overhang_bottom", SOURCE, &S::overhang_bottom),
        Num("nt_web_flag_a", SOURCE, &S::nt_web_flag_a),
        Num("nt_web_flag_b", SOURCE, &S::nt_web_flag_b),
        Num("lever_ht", KEPT, &S::lever_ht),
        Num("ht_force_z", KEPT, &S::ht_force_z),
        Num("lever_nt", KEPT, &S::lever_nt),
        Num("nt_force_z", KEPT, &S::nt_force_z),
        Num("min_v_rd", ZERO, &S::min_v_rd),
        Num("min_n_rd", ZERO, &S::min_n_rd),
        Num("cap_v_rd", ZERO, &S::cap_v_rd),
        Num("cap_n_rd", ZERO, &S::cap_n_rd),
        Num("ht_bearing_v_rd", ZERO, &S::ht_bearing_v_rd),
        Num("ht_bearing_index", ZERO, &S::ht_bearing_index),
        Num("u_max", KEPT, &S::u_max),
        Num("req_plate_t", KEPT, &S::req_plate_t),
    };
    fieldstamp::Add_Entries(f, "result_spare", ZERO, &S::result_spare);
    // Adds one row per array entry: the first used entries must come from the source, the rest
    // must be 0. With used = 3, entries 0 to 2 are SOURCE and entry 3 onwards is ZERO. The
    // accessor captures the member pointer and index by value because it is called long after this
    // loop has ended, and it is generic so that it can write to a side and also read a const one.
    const auto add_spacings = [&f](const char *name, double(S::*a)[HINGE_SPACINGS], int used) {
        for (int i = 0; i < HINGE_SPACINGS; i++)
            f.push_back(fieldstamp::Ref<S>(
                std::string(name) + "[" + std::to_string(i) + "]", i < used ? SOURCE : ZERO,
                [ a, i ](auto &r) -> auto & { return (r.*a)[i]; }));
    };
    // The last argument is the count minus one and must agree with the counts set on src below: 4
    // rows use 3 spacings, 1 row uses none, and 21 columns use 20.
    add_spacings("ht_pitch_z", &S::ht_pitch_z, 3);
    add_spacings("nt_pitch_z", &S::nt_pitch_z, 0);
    add_spacings("nt_pitch_x", &S::nt_pitch_x, 20);

    Hinge_Holder h;
    S src = h.rec.geom.side[HINGE_RIGHT];
    S &dst = h.rec.geom.side[HINGE_LEFT];
    // Different bases keep the two sides' values apart, so a number found in the target can be
    // traced to its origin.
    fieldstamp::Stamp(f, src, 1000.0);
    fieldstamp::Stamp(f, dst, 3000.0);
    // These counts have to be set after stamping, because ht_rows, nt_rows and nt_cols have rows
    // in the table and the stamp would overwrite them. Their expected values are read from src
    // later, so the change does not upset the comparison.
    src.ht_rows = 4;
    src.nt_rows = 1;
    src.nt_cols = 21;
    // The KEPT rows need the target as it was before the call, since dst itself is the object
    // being overwritten.
    const S before = dst;
    Hinge_Side_Copy(&src, &dst);
    for (const fieldstamp::Field<S> &row : f) {
        // The comparison is exact, without a tolerance, because the copy moves values and computes
        // none of them.
        const double expected = row.part == SOURCE ? row.get(src) : row.part == KEPT ? row.get(before) : 0.0;
        EXPECT_EQ(expected, row.get(dst)) << row.name;
    }
}

// 500 rows would ask for 499 spacings, far more than the array has. The copy must stop at
// HINGE_SPACINGS, and the last entry shows that it still goes all the way to that end.
TEST(Hinge_Side_Copy, OversizedCountsCopyNoMoreThanTheArrayHolds)
{
    Hinge_Side_Rec src = Sample_Side();
    src.nt_rows = 500;
    // Sample_Side sets only the first two spacings, so the whole array is filled to give the last
    // entry a known value.
    for (double &p : src.nt_pitch_z) p = 65;
    Hinge_Holder h;
    Hinge_Side_Copy(&src, &h.rec.geom.side[HINGE_LEFT]);
    EXPECT_DOUBLE_EQ(h.rec.geom.side[HINGE_LEFT].nt_pitch_z[HINGE_SPACINGS - 1], 65);
    // A null source or a null target must be tolerated; the two calls have no expectation and only
    // have to return.
    Hinge_Side_Copy(nullptr, &h.rec.geom.side[HINGE_LEFT]);
    Hinge_Side_Copy(&src, nullptr);
}

TEST(Hinge_Geom_Equal, IgnoresFactorsAndMaterialsButSeesGeometryBeyondTolerance)
{
    Hinge_Holder a, b;
    a.rec.geom.side[HINGE_RIGHT] = Sample_Side();
    b.rec.geom.side[HINGE_RIGHT] = Sample_Side();
    // Three differences at once, in a partial factor, a strength and a switch, must still leave
    // the two geometries equal.
    b.rec.geom.gamma.gamma_M0 = 1.1;
    b.rec.geom.material.f_y = 355;
    b.rec.geom.uniform_grade = 0;
    EXPECT_EQ(Hinge_Geom_Equal(&a.rec.geom, &b.rec.geom), 1);

    struct Case {
        const char *what;
        // A plain function pointer is enough since the lambdas in the table capture nothing.
        void (*change)(Hinge_Geom_Rec &);
        int equal;
    };
    // Each row makes one change to a copy of the sample, where side[0] is the right side and
    // side[1] the left. The spacing of 60 may become 60.005 but not 60.02. Entry 5 does not count,
    // because three rows use only entries 0 and 1. The switch for checking spacings is no
    // geometry, so it leaves the records equal.
    const Case cases[] = {
        {"pitch within 0.01", [](Hinge_Geom_Rec &g) { g.side[0].nt_pitch_z[1] += 0.005; }, 1},
        {"pitch beyond 0.01", [](Hinge_Geom_Rec &g) { g.side[0].nt_pitch_z[1] += 0.02; }, 0},
        {"unused pitch", [](Hinge_Geom_Rec &g) { g.side[0].nt_pitch_z[5] = 100; }, 1},
        {"support pitch x", [](Hinge_Geom_Rec &g) { g.side[0].ht_pitch_x = 60; }, 0},
        {"effective notch", [](Hinge_Geom_Rec &g) { g.side[0].nt_web_flag_b = 1; }, 0},
        {"left side present", [](Hinge_Geom_Rec &g) { g.side[1].present = 1; }, 0},
        {"type", [](Hinge_Geom_Rec &g) { g.conn_type = 3; }, 0},
        {"support half thickness", [](Hinge_Geom_Rec &g) { g.support_half_thickness = 3.5; }, 0},
        {"check spacings switch", [](Hinge_Geom_Rec &g) { g.check_spacings = 1; }, 1},
    };
    for (const Case &c : cases) {
        // A new record for every row keeps the changes from adding up.
        Hinge_Holder d;
        d.rec.geom.side[HINGE_RIGHT] = Sample_Side();
        c.change(d.rec.geom);
        EXPECT_EQ(Hinge_Geom_Equal(&a.rec.geom, &d.rec.geom), c.equal) << c.what;
    }
    EXPECT_EQ(Hinge_Geom_Equal(&a.rec.geom, nullptr), 0);
}

TEST(Hinge_Copy, CopiesInputAndLoadsButKeepsOneFreshResult)
{
    Hinge_Holder a, b;
    a.rec.notch_check = 0;
    a.rec.geom.conn_type = HINGE_TYPE_FIN_PLATE;
    a.rec.geom.support_height = 200;
    a.rec.geom.side[HINGE_RIGHT] = Sample_Side();
    Hinge_Load_Alloc(&a.rec.loads, 3, 1);
    // The values go into the last of the three cases, so a copy that takes only the first case is
    // noticed.
    a.rec.loads.entries_1[2].n_1 = 1.0e5;
    std::strcpy(a.rec.loads.entries_1[2].name, "LK 3");
    a.rec.max_utilisation = 0.9;

    Hinge_Copy(&a.rec, &b.rec);

    EXPECT_EQ(b.rec.notch_check, 0);
    EXPECT_EQ(b.rec.geom.conn_type, HINGE_TYPE_FIN_PLATE);
    EXPECT_EQ(Hinge_Geom_Equal(&a.rec.geom, &b.rec.geom), 1);
    EXPECT_EQ(b.rec.loads.count, 3);
    EXPECT_EQ(b.rec.loads.kind, 1);
    EXPECT_STREQ(b.rec.loads.entries_1[2].name, "LK 3");
    // With a shared array, a later change through one record would alter the loads of the other.
    EXPECT_NE(b.rec.loads.entries_1, a.rec.loads.entries_1) << "deep copy";
    EXPECT_EQ(b.rec.max_utilisation, 0.0);
    EXPECT_EQ(b.rec.results[0].u_conn[0], 0.0);
}

TEST(Hinge_Load_Case_Nonzero, ReadsTheActiveArrayWithTheThreshold)
{
    Hinge_Holder h;
    Hinge_Load_Alloc(&h.rec.loads, 2, 0);
    h.rec.loads.entries_0[0].v_2y = -0.002;
    h.rec.loads.entries_0[1].n_1 = 0.0005;
    // Both arrays exist whatever the kind, so this load can be placed in the inactive one. While
    // kind is 0 it must not make case 1 count as loaded.
    h.rec.loads.entries_1[1].v_1z = 10.0;
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&h.rec.loads, 0), 1);
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&h.rec.loads, 1), 0);
    // Changing the kind alone switches the array that is read, and both answers turn round: case 0
    // is empty in entries_1, case 1 has the 10.0.
    h.rec.loads.kind = 1;
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&h.rec.loads, 0), 0);
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&h.rec.loads, 1), 1);
    // The table has two cases, so index 2 is the first one outside; the answer is 0 instead of a
    // read past the end.
    EXPECT_EQ(Hinge_Load_Case_Nonzero(&h.rec.loads, 2), 0) << "outside the table";
}

TEST(Hinge_Element, AccessorsByConnectionType)
{
    Hinge_Side_Rec s = Sample_Side();
    // Angle L 90 x 60 x 8: leg 1 (at the beam) 90, t1 8; leg 2 60, t2 8.
    s.angle_section = xsect_test::Param(XSECT_ANGLE, 90, 8, 60, 8);
    // Angle, end plate and fin plate are now all filled in on the same side, so the accessors must
    // choose by the connection type and not by which element has sizes.
    s.end_plate.t = 12;
    s.end_plate.b = 160;
    s.end_plate.l = 200;
    struct Case {
        int type;
        // For the end plate the length is l = 200, the extension its thickness 12 and the half
        // width 160 / 2 = 80. A thickness of 0 means the element has no leg or plate at that part:
        // the end plate none at the beam, the fin plate none at the support. Type 4 stands for a
        // type without an element, for which every accessor gives 0.
        double length, extension, half_width, t_nt, t_ht;
    };
    // t_w of the beam 7.1: angles l2 + t_w/2 = 63.55, fin plate t_w/2 + t = 13.55.
    const Case cases[] = {
        {0, 150, 90, 63.55, 8, 8},   {1, 150, 90, 63.55, 8, 8}, {2, 200, 12, 80, 0, 12},
        {3, 150, 100, 13.55, 10, 0}, {4, 0, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(Hinge_Element_Length(c.type, &s), c.length) << c.type;
        EXPECT_DOUBLE_EQ(Hinge_Element_Extension(c.type, &s), c.extension) << c.type;
        EXPECT_DOUBLE_EQ(Hinge_Element_Half_Width(c.type, &s), c.half_width) << c.type;
        EXPECT_DOUBLE_EQ(Hinge_Element_Thickness_NT(c.type, &s), c.t_nt) << c.type;
        EXPECT_DOUBLE_EQ(Hinge_Element_Thickness_HT(c.type, &s), c.t_ht) << c.type;
    }
}

// Only the presence flag changes between the two calls. The same 120 therefore gives 60 by the
// rule for hollow beams and 124 by the general rule for angles, which applies again once the side
// is absent.
TEST(Hinge_Element, HalfWidthOfAnglesAtAHollowBeamTakesTheTeeOnlyOnAPresentSide)
{
    Hinge_Side_Rec s = Sample_Side();
    s.nt_section = xsect_test::Param(XSECT_RHS, 200, 8, 100, 8, 100, 8);
    s.angle_section = xsect_test::Param(XSECT_T, 100, 10, 120, 12);
    EXPECT_DOUBLE_EQ(Hinge_Element_Half_Width(0, &s), 60.0); // tee flange 120 / 2
    s.present = 0;
    EXPECT_DOUBLE_EQ(Hinge_Element_Half_Width(0, &s), 124.0); // l2 + t_w / 2 = 120 + 4
}

TEST(Hinge_Beam_Tests, HollowAndSlottedFollowPresenceTypeAndUniformBolt)
{
    Hinge_Holder h;
    Hinge_Geom_Rec &g = h.rec.geom;
    g.side[HINGE_LEFT] = Sample_Side();
    g.side[HINGE_LEFT].nt_section.type = XSECT_TUBE;
    EXPECT_EQ(Hinge_Any_Beam_Is_Hollow(&g), 1);
    // The section is still a tube here, but an absent side must not count.
    g.side[HINGE_LEFT].present = 0;
    EXPECT_EQ(Hinge_Any_Beam_Is_Hollow(&g), 0);
    EXPECT_EQ(Hinge_Any_Beam_Is_Hollow(nullptr), 0);

    g.side[HINGE_LEFT].present = 1;
    // The slot is set on the side's own bolt only. With uniform_bolt on, the common bolt of the
    // geometry decides and this setting is ignored; switching it off brings the side's bolt into
    // play.
    g.side[HINGE_LEFT].nt_bolt.kind_of_hole = 3;
    g.conn_type = HINGE_TYPE_FIN_PLATE;
    g.uniform_bolt = 1;
    EXPECT_EQ(Hinge_Beam_Bolts_Slotted(&g), 0) << "the common bolt has a normal hole";
    g.uniform_bolt = 0;
    EXPECT_EQ(Hinge_Beam_Bolts_Slotted(&g), 1);
    // The slotted hole is still set, but an end plate is welded to the beam and has no beam bolts,
    // so the answer falls back to 0.
    g.conn_type = HINGE_TYPE_END_PLATE;
    EXPECT_EQ(Hinge_Beam_Bolts_Slotted(&g), 0);
}

} // namespace
