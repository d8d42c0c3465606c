// The joint's section of the data file: round trip, defaults, refused
// imports and read errors.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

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
