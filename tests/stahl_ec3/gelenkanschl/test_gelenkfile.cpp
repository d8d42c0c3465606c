// The hinged module's data file: round trip, the bolt-row values, old
// versions and the read errors.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hinge_test_util.h"
#include "platform/kiv.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/gelenkanschl/gelenkfile.h"
#include "stahl_ec3/sections/xsectfile.h"
#include "testutil.h"

namespace {

using hinge_test::Fill_Fin_Plate;
using hinge_test::Hinge_Holder;
using hinge_test::Refresh_Guard;
using testutil::Contains;

// Uses EXPECT, not ASSERT, because the fatal gtest macros need a void function; after a failed
// write the caller still gets whatever text was produced.
std::string Written(Hinge_Rec *rec)
{
    testutil::Doc_Stream out;
    EXPECT_EQ(Hinge_Write_Datafile(out.f, rec), 0);
    return out.text();
}

// A fin plate on a main-beam web with two named load cases.
void Fill_Sample(Hinge_Rec *rec)
{
    Fill_Fin_Plate(rec);
    Hinge_Side_Rec &s = rec->geom.side[HINGE_RIGHT];
    s.nt_rows = 3;
    // Three rows need two pitches. The first one, 70, and the edge distance 40 come from
    // Fill_Fin_Plate, so the file holds the pattern " 3 40 70 55 0", on which the replacements
    // further down rely.
    s.nt_pitch_z[1] = 55;
    s.nt_cols = 2;
    s.nt_pitch_x[0] = 35;
    s.fin_plate.l = 120;
    s.side_word = 3;
    rec->geom.check_spacings = 1;
    rec->geom.bearing_param = 50;
    // Nonzero on purpose, so that the reader's reset to 0 can be seen.
    rec->record_flag = 1;
    // Sections of the kinds the reader keeps (it replaces others by defaults).
    s.angle_section = xsect_test::Param(XSECT_ANGLE, 90, 8, 60, 8);
    // The left side gets the same sections, because the round trip compares both sides and a
    // default put in by the reader would break the equality.
    rec->geom.side[HINGE_LEFT].nt_section = s.nt_section;
    rec->geom.side[HINGE_LEFT].angle_section = s.angle_section;
    // Must come before the entries are filled. The arguments return as count = 2 and kind = 1
    // after reading.
    Hinge_Load_Alloc(&rec->loads, 2, 1);
    std::strcpy(rec->loads.entries_1[0].name, "G+Q");
    rec->loads.entries_1[0].n_1 = 120.0e3;
    rec->loads.entries_1[1].v_1z = -45.5e3;
    // Runs last, on the finished input, so that the record holds completed values before it is
    // written and compared.
    Hinge_Check_And_Complete_Input(0, &rec->geom, nullptr, 0, 0);
}

TEST(Hinge_Datafile, RoundTripKeepsGeometryLoadsAndSwitches)
{
    Refresh_Guard refresh;
    Hinge_Holder a, b;
    Fill_Sample(&a.rec);
    const std::string text = Written(&a.rec);
    testutil::Input in(text);
    ASSERT_EQ(Hinge_Read_Datafile(in.f, &b.rec), 0) << text;
    // The bolt block completes the fastener's own steel (unused by bolts) on
    // reading; the bolts are compared by size and class, the rest as a whole.
    for (int i = 0; i < 2; i++) {
        // These two checks must precede the copying below, after which they would compare the bolt
        // with itself.
        EXPECT_EQ(b.rec.geom.side[i].nt_bolt.size_index, a.rec.geom.side[i].nt_bolt.size_index);
        EXPECT_EQ(b.rec.geom.side[i].nt_bolt.class_index, a.rec.geom.side[i].nt_bolt.class_index);
        a.rec.geom.side[i].nt_bolt = b.rec.geom.side[i].nt_bolt;
        a.rec.geom.side[i].ht_bolt = b.rec.geom.side[i].ht_bolt;
    }
    // Equality alone would also hold if the completion had changed an entered value in both
    // records, so the single values set in Fill_Sample are checked against literals afterwards.
    EXPECT_EQ(Hinge_Geom_Equal(&a.rec.geom, &b.rec.geom), 1);
    const Hinge_Side_Rec &s = b.rec.geom.side[HINGE_RIGHT];
    EXPECT_EQ(s.nt_rows, 3);
    EXPECT_DOUBLE_EQ(s.nt_pitch_z[0], 70);
    EXPECT_DOUBLE_EQ(s.nt_pitch_z[1], 55);
    EXPECT_DOUBLE_EQ(s.nt_pitch_x[0], 35);
    EXPECT_EQ(s.side_word, 3);
    EXPECT_EQ(b.rec.geom.check_spacings, 1);
    EXPECT_DOUBLE_EQ(b.rec.geom.bearing_param, 50);
    EXPECT_EQ(b.rec.geom.conn_type, HINGE_TYPE_FIN_PLATE);
    EXPECT_EQ(b.rec.loads.count, 2);
    EXPECT_EQ(b.rec.loads.kind, 1);
    EXPECT_STREQ(b.rec.loads.entries_1[0].name, "G+Q");
    EXPECT_DOUBLE_EQ(b.rec.loads.entries_1[0].n_1, 120.0e3);
    EXPECT_DOUBLE_EQ(b.rec.loads.entries_1[1].v_1z, -45.5e3);
    EXPECT_EQ(b.rec.record_flag, 0) << "the reader clears the record flag";
}

// A pattern is stored as the count n, the edge distance, n - 1 spacings and a closing zero. The
// two ends of the range are tested: one row gives " 1 75 0" without a spacing, and the largest
// count gives 21, the edge distance and all HINGE_SPACINGS values.
TEST(Hinge_Datafile, PatternWritesItsSpacingsAndAClosingZero)
{
    Hinge_Holder h;
    Fill_Sample(&h.rec);
    Hinge_Side_Rec &s = h.rec.geom.side[HINGE_RIGHT];
    s.nt_rows = 1;
    s.nt_pitch_z[0] = 70; // beyond the one row: not written
    s.nt_edge_z = 75;
    s.nt_cols = HINGE_MAX_ROWS;
    // Fills the whole array, since with the largest count each element must appear in the text.
    for (double &p : s.nt_pitch_x) p = 30;
    const std::string text = Written(&h.rec);
    EXPECT_TRUE(Contains(text, " 1 75.000000 0.000000\n")) << text;
    std::string cols = " 21 50.000000";
    for (int i = 0; i < HINGE_SPACINGS; i++) cols += " 30.000000";
    cols += " 0.000000\n";
    EXPECT_TRUE(Contains(text, cols)) << text;
}

// The file text with the first occurrence of `from` replaced by `to`.
std::string Replace(std::string text, const std::string &from, const std::string &to)
{
    // A pattern that is not found fails the test, as the case would otherwise read undamaged text.
    // The second condition is still needed: std::string::replace throws when the position is npos.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(Hinge_Datafile, DamagedFilesFailAndLeaveACompletedRecord)
{
    Refresh_Guard refresh;
    Hinge_Holder a;
    Fill_Sample(&a.rec);
    const std::string good = Written(&a.rec);
    struct Case {
        const char *what;
        std::string text;
    };
    // Each case damages a good file in one place. 22 rows is one above the largest count of 21 and
    // -1 lies below the range; "nan" matters because the C library's %lf conversion accepts it as
    // a number. The "~" closes a load name in the file, so it is kept after the 60 characters.
    const Case cases[] = {
        {"22 beam rows", Replace(good, " 3 40.000000 70.000000 55.000000 0.000000\n",
                                 " 22 40.000000" + std::string(22, ' ') + "\n")},
        {"negative row count",
         Replace(good, " 3 40.000000 70.000000 55.000000 0.000000\n", " -1 40.000000\n")},
        {"not a number", Replace(good, " 3 40.000000 70.000000 55.000000", " 3 40.000000 nan 55.000000")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"newer record", Replace(good, " 5\n", " 6\n")},
        {"load name too long", Replace(good, "G+Q~", std::string(60, 'x') + "~")},
    };
    for (const Case &c : cases) {
        // A fresh record for each case, so that nothing left by the previous read can satisfy the
        // checks.
        Hinge_Holder b;
        testutil::Input in(c.text);
        // 1 stands for a read error, as distinct from 0 for success and 2 for a negative version.
        EXPECT_EQ(Hinge_Read_Datafile(in.f, &b.rec), 1) << c.what;
        // Whatever was read, the record ends with a sound support and section.
        EXPECT_NE(b.rec.geom.support, HINGE_SUPPORT_PLATE) << c.what;
        EXPECT_EQ(b.rec.record_flag, 0) << c.what;
        ASSERT_NE(b.rec.results, nullptr) << c.what;
    }
}

// The version is the only number in the file, so the values checked below are defaults and not
// read data. The return value 2 lets a caller tell this from a damaged file.
TEST(Hinge_Datafile, NegativeVersionGivesTheDefaultConnection)
{
    Hinge_Holder h;
    testutil::Input in(" -1\n");
    EXPECT_EQ(Hinge_Read_Datafile(in.f, &h.rec), 2);
    const Hinge_Geom_Rec &g = h.rec.geom;
    EXPECT_EQ(g.conn_type, HINGE_TYPE_ANGLES_BOLTED);
    EXPECT_EQ(g.side[HINGE_RIGHT].present, 1);
    EXPECT_EQ(g.side[HINGE_LEFT].present, 0);
    EXPECT_EQ(g.side[HINGE_RIGHT].nt_rows, 2);
    EXPECT_DOUBLE_EQ(g.side[HINGE_RIGHT].nt_pitch_z[0], 70);
    EXPECT_DOUBLE_EQ(g.gamma_m_din, 1.1);
    EXPECT_EQ(g.check_spacings, 1);
    EXPECT_DOUBLE_EQ(h.rec.output_options.scale, 7.5);
}

TEST(Hinge_Datafile, OldRecordVersionTurnsTheNotchCheckOn)
{
    Refresh_Guard refresh;
    Hinge_Holder a;
    Fill_Sample(&a.rec);
    // All three switches are set opposite to the expected result, so the test passes only if the
    // reader overrides them for the old version.
    a.rec.notch_check = 0;
    a.rec.notch_plastic = 1;
    a.rec.notch_region_only = 0;
    std::string text = Written(&a.rec);
    // Version 3 has no record flag at the end.
    text = Replace(text, " 5\n", " 3\n");
    // Cuts at the last blank, which removes the final number, the record flag, together with its
    // newline; the newline is then put back.
    text = text.substr(0, text.rfind(' ')) + "\n";
    Hinge_Holder b;
    testutil::Input in(text);
    ASSERT_EQ(Hinge_Read_Datafile(in.f, &b.rec), 0) << text;
    EXPECT_EQ(b.rec.notch_check, 1);
    EXPECT_EQ(b.rec.notch_region_only, 1);
    EXPECT_EQ(b.rec.notch_plastic, 0);
}

TEST(Hinge_Datafile, PlateSupportIsReadAsAWebOfAnILikeBeam)
{
    Refresh_Guard refresh;
    Hinge_Holder a;
    Fill_Sample(&a.rec);
    // Set after Fill_Sample, and so after its completion, so that the plate support and the flat
    // section reach the writer as they stand. The reader converts both and still returns 0.
    a.rec.geom.support = HINGE_SUPPORT_PLATE;
    a.rec.geom.ht_section = xsect_test::Param(XSECT_FLAT, 200, 20);
    const std::string text = Written(&a.rec);
    Hinge_Holder b;
    testutil::Input in(text);
    ASSERT_EQ(Hinge_Read_Datafile(in.f, &b.rec), 0);
    EXPECT_EQ(b.rec.geom.support, HINGE_SUPPORT_WEB);
    EXPECT_EQ(b.rec.geom.ht_section.type, XSECT_H);
}

TEST(Hinge_Datafile, WriterFailsOnANullStream)
{
    Hinge_Holder h;
    EXPECT_EQ(Hinge_Write_Datafile(nullptr, &h.rec), 1);
    EXPECT_EQ(Hinge_Read_Datafile(nullptr, &h.rec), 1);
}

} // namespace

namespace {

// A geometry block of version 0 (record version 0): no thread flags, bolts,
// notch flags or switches of later versions, and one support pattern stored
// with e_x,0 from the other end.
std::string Version_0_File(Hinge_Rec *rec)
{
    // The order of the blocks is the format: general values, materials, main section, both sides,
    // bolt, support pattern, loads, output options. A block moved or left out would shift the
    // numbers that follow.
    testutil::Doc_Stream out;
    FILE *f = out.f;
    const Hinge_Geom_Rec &g = rec->geom;
    std::fprintf(f, " 0\n 0 1 0 0\n 0\n");
    std::fprintf(f, " %d %d %d %d %lf\n", 0, g.uniform_grade, g.conn_type, g.weld_method, 1.1);
    EXPECT_EQ(Matl_Gamma_Write(f, &g.gamma), 0);
    EXPECT_EQ(Matl_Write(f, &g.material), 0);
    EXPECT_EQ(Xsect_Write(f, &g.ht_section), 0);
    for (const Hinge_Side_Rec &s : g.side) {
        std::fprintf(f, " %d %lf %lf %lf %lf %lf %lf %lf %lf\n", s.present, s.angle_length, 0.0, 0.0, 0.0,
                     0.0, s.gap_s, s.overhang_top, s.support_top);
        EXPECT_EQ(Xsect_Write(f, &s.nt_section), 0);
        EXPECT_EQ(Xsect_Write(f, &s.angle_section), 0);
        EXPECT_EQ(Plate_Write(f, &s.end_plate), 0);
        EXPECT_EQ(Plate_Write(f, &s.fin_plate), 0);
        // The two patterns at the beam are fixed here as count 1, edge distance 40 and closing
        // zero, independent of the record passed in.
        std::fprintf(f, " 1 40.0 0.0\n 1 40.0 0.0\n 4.0 0.0 0.0 0 0.0 0");
    }
    EXPECT_EQ(Bolt_Write(f, &g.bolt), 0);
    std::fprintf(f, " 0 0 %d 0\n", g.support);
    // Only the right side's support pattern goes into the file; the left one has to be derived by
    // the reader.
    const Hinge_Side_Rec &r = g.side[HINGE_RIGHT];
    std::fprintf(f, " %d %lf %lf %d %lf %lf %lf %lf\n", r.ht_rows, r.ht_edge_z, 0.0, r.ht_cols, r.ht_edge_x,
                 r.ht_pitch_x, r.ht_pitch_z[0], 0.0);
    EXPECT_EQ(Hinge_Load_Write(f, &rec->loads), 0);
    EXPECT_EQ(Axial_Write_Output_Options(f, &rec->output_options), 0);
    return out.text();
}

TEST(Hinge_Datafile, Version0SupportPatternServesBothSidesAtTheSameHeights)
{
    Refresh_Guard refresh;
    Hinge_Holder a;
    Hinge_Geom_Rec &g = a.rec.geom;
    g.conn_type = HINGE_TYPE_END_PLATE;
    g.support = HINGE_SUPPORT_WEB;
    g.ht_section = xsect_test::Param(XSECT_I, 400, 8.6, 180, 13.5, 180, 13.5, 1, 21);
    for (Hinge_Side_Rec &s : g.side) {
        s.present = 1;
        s.nt_section = xsect_test::Param(XSECT_I, 300, 7.1, 150, 10.7, 150, 10.7, 1, 15);
        s.angle_section = xsect_test::Param(XSECT_ANGLE, 90, 8, 60, 8);
    }
    Hinge_Side_Rec &r = g.side[HINGE_RIGHT], &l = g.side[HINGE_LEFT];
    // The widths differ, 160 and 140, giving half widths of 80 and 70, so a left e_x,0 merely
    // copied from the right would be noticed.
    r.end_plate = {g.material, 12, 160, 200};
    l.end_plate = {g.material, 12, 140, 200};
    // The plate tops lie at 0 + 60 = 60 and 20 + 50 = 70 mm; this difference of 10 is what the
    // left edge distance must make up for.
    r.support_top = 0;
    r.overhang_top = 60;
    l.support_top = 20;
    l.overhang_top = 50;
    // Two rows at e_z,0 = 40, p_z = 70; e_x,0 stored from the web as 20.
    r.ht_rows = 2;
    r.ht_edge_z = 40;
    r.ht_pitch_z[0] = 70;
    r.ht_cols = 2;
    r.ht_edge_x = 20;
    const std::string text = Version_0_File(&a.rec);
    Hinge_Holder b;
    testutil::Input in(text);
    ASSERT_EQ(Hinge_Read_Datafile(in.f, &b.rec), 0) << text;
    const Hinge_Side_Rec &R = b.rec.geom.side[HINGE_RIGHT], &L = b.rec.geom.side[HINGE_LEFT];
    // e_x,0 from the edge of the end plate: W - 20 with W = b/2 = 80.
    EXPECT_DOUBLE_EQ(R.ht_edge_x, 60.0);
    // The left pattern: the same rows, e_z,0 = 40 + (0 + 60) - (20 + 50) = 30, so that both
    // first rows lie 100 mm below the top of the main beam; e_x,0 = 60 + 70 - 80 = 50.
    EXPECT_EQ(L.ht_rows, 2);
    EXPECT_DOUBLE_EQ(L.ht_pitch_z[0], 70.0);
    EXPECT_DOUBLE_EQ(L.ht_edge_z, 30.0);
    EXPECT_DOUBLE_EQ(R.support_top + R.overhang_top + R.ht_edge_z,
                     L.support_top + L.overhang_top + L.ht_edge_z);
    // Both sides keep the bolts at the same distance from the web: 80 - 60 = 20 on the right, 70 -
    // 50 = 20 on the left.
    EXPECT_DOUBLE_EQ(L.ht_edge_x, 50.0);
    // Versions before 3 keep the common bolt, before 9 the conventional option on.
    EXPECT_EQ(b.rec.geom.uniform_bolt, 1);
    EXPECT_EQ(b.rec.geom.nt_bearing_option, 1);
}

} // namespace
