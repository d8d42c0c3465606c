// The joint's section of the data file: round trip, defaults, refused
// imports and read errors.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "old_joint_file.h"
#include "platform/kiv.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/anschluss_datei.h"
#include "testutil.h"

namespace {

std::string Write_Text(Joint_Rec &j)
{
    testutil::Doc_Stream out;
    EXPECT_EQ(Joint_Write_Data(out.f, &j), 0);
    return out.text();
}

int Read_Text(const std::string &text, Joint_Rec &j)
{
    testutil::Input in(text);
    return Joint_Read_Data(in.f, &j);
}

struct DataFile : ::testing::Test {
    Joint_Rec joint{}, back{};
    void SetUp() override
    {
        splice_test::Fill_Splice(joint);
        Joint_Init(&back);
    }
    void TearDown() override
    {
        Joint_Free(&joint);
        Joint_Free(&back);
        import_mode = 0;
    }
};

} // namespace

// The fields set here come back from the file; and a record that was read
// writes the same text again after one more read: every field of the section
// survives (the first reading completes materials and applies the silent
// corrections of the input check, so the first text may differ). The load
// names come back trimmed; a name of 40 characters and more is cut to 40.
TEST_F(DataFile, RoundTripKeepsEveryField)
{
    Joint_Geom_Rec &g = joint.geom;
    Joint_Load_Alloc(&joint.loads, 2, JOINT_LOADS_NODE);
    std::strcpy(joint.loads.node[0].name, "LK 1 Eigengewicht");
    joint.loads.node[0].n_b = -250e3;
    std::strcpy(joint.loads.node[1].name, "123456789012345678901234567890123456789012345");
    joint.loads.node[1].n_b = 180e3;
    joint.loads.load_option = 1;
    g.splice_plate_centring = 2;
    g.splice_contact = 1;
    g.side[0].rows = 3;
    g.side[0].row_pitch[0] = 60.0;
    g.side[0].row_pitch[1] = 75.5;
    g.side[1].section.h = 180.0;
    g.side[1].beta_j = 0.8;
    joint.partial_forces = 1;
    joint.calc_switch_22 = 1;
    joint.out_opts.results = 3;

    const std::string first = Write_Text(joint);
    ASSERT_EQ(Read_Text(first, back), 0);
    const std::string second = Write_Text(back);
    Joint_Rec again{};
    Joint_Init(&again);
    ASSERT_EQ(Read_Text(second, again), 0);
    EXPECT_EQ(Write_Text(again), second);
    Joint_Free(&again);

    EXPECT_EQ(back.loads.count, 2);
    EXPECT_STREQ(back.loads.node[0].name, "LK 1 Eigengewicht");
    EXPECT_STREQ(back.loads.node[1].name, "1234567890123456789012345678901234567890");
    EXPECT_STREQ(joint.loads.node[1].name, "1234567890123456789012345678901234567890");
    EXPECT_EQ(back.loads.node[0].n_b, -250e3);
    EXPECT_EQ(back.loads.load_option, 1);
    const Joint_Geom_Rec &b = back.geom;
    EXPECT_EQ(b.state, JOINT_BEAM_SPLICE);
    EXPECT_EQ(b.side[0].conn_type, JOINT_CONN_COVER_PLATES);
    EXPECT_EQ(b.plate_group[1].outer_plate.t, 12.0);
    EXPECT_EQ(b.plate_group[1].bolts_right.p2, 100.0);
    EXPECT_EQ(b.plate_group[1].bolts_right.thread_in_shear_plane, 1);
    EXPECT_EQ(b.splice_gap, 10.0);
    EXPECT_EQ(b.splice_plate_centring, 2);
    EXPECT_EQ(b.splice_contact, 0); // flat bars transmit no contact
    EXPECT_EQ(b.side[0].row_pitch[1], 75.5);
    EXPECT_EQ(b.side[1].section.h, 180.0);
    EXPECT_EQ(b.side[1].beta_j, 0.8);
    EXPECT_EQ(back.partial_forces, 1);
    EXPECT_EQ(back.out_opts.results, 3);
    EXPECT_EQ(back.bolt.class_index, 5);
}

TEST_F(DataFile, NegativeVersionAsksForTheDefaultJoint)
{
    EXPECT_EQ(Read_Text(" -1\n", back), 2);
    // Host 167 keeps its cover-plate splice; the default joint of a splice
    // is verified with partial internal forces.
    EXPECT_EQ(back.geom.state, JOINT_BEAM_SPLICE);
    EXPECT_EQ(back.geom.side[0].conn_type, JOINT_CONN_COVER_PLATES);
    EXPECT_EQ(back.calc_switch_22, 1);
    EXPECT_EQ(back.partial_forces, 1);
    EXPECT_EQ(back.geom.plate_group[0].outer_plate.b, 260.0);
}

// On host 167 an exchange file must hold a cover-plate splice.
TEST_F(DataFile, ImportOfAnotherJointKindIsRefused)
{
    std::string text = Write_Text(joint);
    // Line 10 of the section: state, side 0's connection type and sides.
    const std::string line = "\n 1 3 0\n";
    const size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, line.size(), "\n 1 1 0\n");
    testutil::Take_Message_Boxes();
    import_mode = 1;
    EXPECT_EQ(Read_Text(text, back), 1);
    const auto boxes = testutil::Take_Message_Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(
        testutil::Contains(boxes[0], "können nur aus dem Programm Orvo-Tobra - Laschenstoß übernommen"));
    import_mode = 0;
    EXPECT_EQ(Read_Text(text, back), 0); // an input file is not refused
}

// Every cut of the file, a non-finite number and a row count beyond the 20
// entries of the row arrays are read errors, never a crash.
TEST_F(DataFile, DamagedFilesAreReadErrors)
{
    const std::string text = Write_Text(joint);
    for (size_t cut = 0; cut + 1 < text.size(); cut += 97)
        EXPECT_EQ(Read_Text(text.substr(0, cut), back), 1) << "cut at " << cut;

    std::string nan_text = text;
    const size_t at = nan_text.find(" 330.000000");
    ASSERT_NE(at, std::string::npos);
    nan_text.replace(at, 11, " nan");
    EXPECT_EQ(Read_Text(nan_text, back), 1);

    joint.geom.side[0].rows = 21;
    EXPECT_EQ(Read_Text(Write_Text(joint), back), 1);

    std::string newer = text;
    newer.replace(0, 4, " 19\n");
    EXPECT_EQ(Read_Text(newer, back), 1);
}

TEST(JointLoadSection, CountsOutOfRangeAreReadErrors)
{
    Joint_Load_Tab tab{};
    for (const char *text : {" 6\n 1 -2 0 0\n", " 6\n 1 2000000000 0 0\n", " 7\n 1 1 0 0\n"}) {
        testutil::Input in(text);
        EXPECT_EQ(Joint_Load_Read(in.f, &tab), 1) << text;
    }
    Joint_Load_Free(&tab);
}

// Before version 5 a case's last triple was the shear force of the column
// above; version 2 wrote the left beam of the normal array as M, N, -, V.
TEST(JointLoadSection, OldVersionsAreConverted)
{
    const std::string one_case = " 0 A 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string text = " 2\n 1 1\n" + one_case + one_case + " 0 A 1 2 3 40 50 60 70 7 8 9 10 11 12\n";
    Joint_Load_Tab tab{};
    testutil::Input in(text);
    ASSERT_EQ(Joint_Load_Read(in.f, &tab), 0);
    const Joint_Load_Rec &n = tab.node[0];
    EXPECT_EQ(n.v_c2, 10.0);
    EXPECT_EQ(n.n_c2, 0.0);
    EXPECT_EQ(n.m_c2, 0.0);
    const Joint_Load_Rec &m = tab.normal[0];
    EXPECT_EQ(m.m_b2, 40.0);
    EXPECT_EQ(m.n_b2, 50.0);
    EXPECT_EQ(m.v_b2, 70.0);
    EXPECT_EQ(m.n_c1, 7.0);
    EXPECT_EQ(m.v_c2, 10.0);
    Joint_Load_Free(&tab);
}

// The notice on the cantilever loads of old frame-corner files belongs to
// the frame-corner program; this program reads such a file without a box.
TEST(JointLoadSection, OldFrameCornerLoadsShowNoNoticeHere)
{
    const std::string one_case = " 0 A 1 2 3 4 5 6 7 8 9 10 11 12\n";
    const std::string text = " 4\n 0 1 0\n" + one_case + one_case + one_case;
    testutil::Take_Message_Boxes();
    Joint_Load_Tab tab{};
    testutil::Input in(text);
    ASSERT_EQ(Joint_Load_Read(in.f, &tab), 0);
    EXPECT_EQ(tab.face[0].v_b2, 6.0); // |V_b2| > 0.01 would ask on the frame-corner program
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    Joint_Load_Free(&tab);
}

// A two-sided joint of a file older than geometry version 43 loses its
// intermediate stiffeners and its short column stiffeners, each with its
// box; the current version keeps them.
TEST_F(DataFile, OldTwoSidedJointLosesItsIntermediateStiffeners)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_TO_COLUMN;
    g.sides = 2;
    g.col_web_plates = 0;
    g.col_stiffeners = 1;
    g.col_stiffener_level = 0;
    splice_test::Set_I_Beam(g.column);
    g.col_stiffener.t = 10.0;
    g.col_stiffener.l = 100.0; // shorter than the clear web height 270 mm
    g.side[0].inter_stiffeners = 1;
    g.side[0].inter_stiffener_d = 80.0;
    std::string text = Write_Text(joint);
    const std::regex col_line("\n 0 1 [-0-9.]+ [-0-9.]+ [-0-9.]+ [-0-9.]+ 0\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, col_line));
    const size_t at = static_cast<size_t>(m.position(0));
    std::string old = text;
    old.replace(at, m.length(0), m.str(0).substr(0, m.length(0) - 3) + "\n"); // no stiffener level
    const size_t version = old.rfind("\n 43\n", at);
    ASSERT_NE(version, std::string::npos);
    old.replace(version, 5, "\n 42\n");

    testutil::Take_Message_Boxes();
    EXPECT_EQ(Read_Text(old, back), 0);
    const auto boxes = testutil::Take_Message_Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(testutil::Contains(boxes[0], "Zwischensteifen nicht berücksichtigt werden!"));
    EXPECT_TRUE(testutil::Contains(boxes[1], "Stegsteifen stets zwischenliegend anzuordnen!"));
    EXPECT_EQ(0, back.geom.side[0].inter_stiffeners);
    EXPECT_EQ(0.0, back.geom.col_stiffener.l);

    EXPECT_EQ(Read_Text(text, back), 0);
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    EXPECT_EQ(1, back.geom.side[0].inter_stiffeners);
}

namespace {

// The blank-separated fields of a section; the reader does not care for
// line ends.
std::vector<std::string> Fields(const std::string &text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

} // namespace

// The old-file writer of these tests, at the current versions, writes the
// fields the program writes: what it writes for older versions can be trusted.
TEST_F(DataFile, OldFileWriterAtTheCurrentVersionsWritesTheProgramsFields)
{
    EXPECT_EQ(Fields(Write_Text(joint)), Fields(old_joint_file::Write(joint, 18, 43)));
}

// The switch lines by record version: a field a version did not write keeps
// the initial value or takes the one the conversion gives it. Version 16
// wrote calc_switch_22 but not yet equilibrium_columns (version 17).
TEST_F(DataFile, SwitchLinesOfOlderRecordVersions)
{
    joint.check_sections = 1;
    joint.buckling_method = 1;
    joint.section_method = 2;
    joint.same_bolt = 0;
    joint.column_forces_from_equilibrium = 1;
    joint.calc_switch_22 = 1;
    joint.equilibrium_columns = 1;
    joint.deviation_forces_announce_only = 0;
    joint.verify_profile_welds = 0;
    Joint_Rec fresh{};
    Joint_Init(&fresh);
    struct Case {
        int r;
        int check_sections, buckling_method, section_method, same_bolt, column_forces, switch_22, columns,
            announce_only;
    };
    const int S = fresh.section_method, B = fresh.buckling_method, C = fresh.check_sections;
    const int F = fresh.column_forces_from_equilibrium, W = fresh.calc_switch_22,
              E = fresh.equilibrium_columns;
    const Case cases[] = {
        {18, 1, 1, 2, 0, 1, 1, 1, 0}, {17, 1, 1, 2, 0, 1, 1, 1, 1}, {16, 1, 1, 2, 0, 1, 1, E, 1},
        {15, 1, 1, 2, 0, 1, W, E, 1}, {14, 1, 1, 2, 0, F, W, E, 1}, {12, 1, 1, 2, 1, F, W, E, 1},
        {8, C, 1, 2, 1, F, W, E, 1},  {7, C, B, 2, 1, F, W, E, 1},  {1, C, B, S, 1, F, W, E, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("record version " + std::to_string(c.r));
        ASSERT_EQ(Read_Text(old_joint_file::Write(joint, c.r, 43), back), 0);
        EXPECT_EQ(back.check_sections, c.check_sections);
        EXPECT_EQ(back.buckling_method, c.buckling_method);
        EXPECT_EQ(back.section_method, c.section_method);
        EXPECT_EQ(back.same_bolt, c.same_bolt);
        EXPECT_EQ(back.column_forces_from_equilibrium, c.column_forces);
        EXPECT_EQ(back.calc_switch_22, c.switch_22);
        EXPECT_EQ(back.equilibrium_columns, c.columns);
        EXPECT_EQ(back.deviation_forces_announce_only, c.announce_only);
        EXPECT_EQ(back.further_settings, 1);
    }
    // Before version 13 the joint's bolt is side 0's.
    joint.geom.side[0].bolt.class_index = 3;
    ASSERT_EQ(Read_Text(old_joint_file::Write(joint, 12, 43), back), 0);
    EXPECT_EQ(back.bolt.class_index, 3);
    Joint_Free(&fresh);
}

// Conversions of older geometry versions, each on a file of the version
// just below its limit and of the limit itself.
TEST_F(DataFile, OlderGeometryVersionsAreConverted)
{
    // Below 29: an end plate with several rows learns that bolt groups are
    // now formed automatically (this host is not 161: with the note on how
    // to keep the old state).
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_TO_COLUMN;
    g.side[0].conn_type = JOINT_CONN_END_PLATE;
    g.side[0].rows = 3;
    testutil::Take_Message_Boxes();
    for (const int v : {28, 29}) {
        SCOPED_TRACE("geometry version " + std::to_string(v));
        ASSERT_EQ(Read_Text(old_joint_file::Write(joint, 18, v), back), 0);
        const auto boxes = testutil::Take_Message_Boxes();
        bool told = false;
        for (const std::string &b : boxes)
            if (testutil::Contains(b, "Schraubengruppen nun automatisch gebildet.\n--------------------\n"
                                      "Bei Aktivierung der Funktion 'weitere Einstellungen'"))
                told = true;
        EXPECT_EQ(told, v < 29);
        EXPECT_EQ(back.geom.side[0].rows, 3);
    }
}

// Below 42: the intermediate stiffeners of a frame corner of variant 1 with
// an effective head plate were measured from the head plate; they now count
// from the upper column stiffeners. Straight beam (c = 1), head plate
// t = 20 mm, d = 100 mm: s = t/(2c) - h_p,o. With h_p,o = 0 the plate lies
// above the end plate's projection (t/c = 20 > 0): d = 100 + 10 = 110 mm;
// with h_p,o = 30 mm (t/c = 20 <= 30) s = 10 - 30 = -20 and d = 100 - s =
// 120 mm.
TEST_F(DataFile, OldFrameCornerStiffenersCountFromTheColumnStiffeners)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_FRAME_CORNER;
    g.variant = 1;
    g.sides = 0;
    g.col_stiffeners = 1;
    g.col_web_plates = 0;
    g.head_plate_effective = 1;
    g.head_plate_t = 20.0;
    Joint_Side_Rec &s = g.side[0];
    s.conn_type = JOINT_CONN_END_PLATE;
    s.inter_stiffeners = 1;
    s.inter_stiffener_d = 100.0;
    struct Case {
        int v;
        double h_p_o, d;
        size_t boxes;
    };
    const Case cases[] = {{41, 0.0, 110.0, 1}, {41, 30.0, 120.0, 1}, {42, 0.0, 100.0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE("geometry version " + std::to_string(c.v) + ", h_p,o " + std::to_string(c.h_p_o));
        s.end_plate_h_o = c.h_p_o;
        testutil::Take_Message_Boxes();
        ASSERT_EQ(Read_Text(old_joint_file::Write(joint, 18, c.v, 1), back), 0);
        size_t told = 0;
        for (const std::string &b : testutil::Take_Message_Boxes())
            if (testutil::Contains(b, "Daher wurde Abstand der Zwischensteifen von den oberen Stützensteifen "
                                      "angepasst!"))
                told++;
        EXPECT_EQ(told, c.boxes);
        EXPECT_NEAR(back.geom.side[0].inter_stiffener_d, c.d, 1e-9);
    }
    // Below 33 the head plate's thickness was not in the file; only the
    // frame-corner program (host 154) takes it from the tension plate, so a
    // flagged head plate keeps its initial state here, without a notice.
    Joint_Rec fresh{};
    Joint_Init(&fresh);
    testutil::Take_Message_Boxes();
    ASSERT_EQ(Read_Text(old_joint_file::Write(joint, 18, 32, 1), back), 0);
    for (const std::string &b : testutil::Take_Message_Boxes())
        EXPECT_FALSE(testutil::Contains(b, "Kopfplatte bei geschraubten Rahmenecken")) << b;
    EXPECT_EQ(back.geom.head_plate_t, fresh.geom.head_plate_t);
    EXPECT_EQ(back.geom.head_plate_effective, fresh.geom.head_plate_effective);
    Joint_Free(&fresh);
}

// Below 30 a joint with fitted bolts was told that they need the further
// settings, which were then switched on; on this host the further settings
// are always on, so the file reads without the notice and they stay on.
TEST_F(DataFile, OldFittedBoltsNeedNoNoticeOnThisHost)
{
    joint.same_bolt = 1;
    joint.bolt.fitted = 1;
    joint.geom.side[0].bolt.fitted = 1;
    for (const int v : {29, 30}) {
        SCOPED_TRACE("geometry version " + std::to_string(v));
        testutil::Take_Message_Boxes();
        ASSERT_EQ(Read_Text(old_joint_file::Write(joint, 18, v), back), 0);
        for (const std::string &b : testutil::Take_Message_Boxes())
            EXPECT_FALSE(testutil::Contains(b, "Passschrauben")) << b;
        EXPECT_EQ(back.further_settings, 1);
    }
}
