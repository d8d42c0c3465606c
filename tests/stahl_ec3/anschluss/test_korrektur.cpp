// Input corrections and derived values of the moment joint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/diagnose.h"
#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "testutil.h"

using testutil::Contains;

namespace {

// The welded I-section of the fixture as a column: clear web height
// g = h - t_fo - t_fu = 300 - 30 = 270 mm.
struct ColumnFixture : ::testing::Test {
    Joint_Geom_Rec g{};
    void SetUp() override
    {
        Joint_Init_Geom(&g);
        splice_test::Set_I_Beam(g.column);
        g.col_stiffeners = 1;
        g.col_stiffener.t = 15.0;
        g.col_stiffener.b = 50.0;
    }
};

// A side of the fixture's I-beam, inclined by incl_deg, with a haunch of the
// length at haunch_incl_deg.
void Set_Haunched_Beam(Joint_Side_Rec &s, double incl_deg, double haunch_incl_deg, double haunch_length)
{
    Joint_Init_Side(&s);
    splice_test::Set_I_Beam(s.section);
    s.incl_deg = incl_deg;
    s.haunch_incl_deg = haunch_incl_deg;
    s.haunch_length = haunch_length;
}

} // namespace

// A throat of 0.01 mm or less is not given; above it and below 3 mm it is
// raised to 3 mm with a report line; 3 mm stays.
TEST_F(ColumnFixture, StiffenerWeldThroatsAreRaisedToThreeMillimetres)
{
    const struct {
        double a, expected;
        bool line;
    } cases[] = {{0.01, 0.01, false}, {0.02, 3.0, true}, {2.9, 3.0, true}, {3.0, 3.0, false}};
    for (const auto &c : cases) {
        g.col_stiffener_a_f = c.a;
        g.col_stiffener_a_w = 4.0;
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Joint_Correct_Column(&g, 0, doc.stream(), 0, 0));
        EXPECT_EQ(g.col_stiffener_a_f, c.expected) << c.a;
        EXPECT_EQ(Contains(doc.text(),
                           "Stegsteifen: wirksame Nahtdicke a╬\\st,f╬r < 3.0 mm, wird auf a╬\\st,f╬r = "
                           "3.0 mm gesetzt.\n"),
                  c.line)
            << c.a;
    }
}

// A stiffener wider than the flange's outstand c = (b_f - t_w) / 2 = (200 -
// 10) / 2 = 95 mm is cut to it, and the report and the diagnostics sink say
// so (before, a box alone did, which a refresh never shows); the silent
// completion cuts it without a word. The rule is written to a tenth: a width
// within a tenth of c counts as c, is kept and not said (before, 95.04 read
// "b = 95.0 mm > Flanschüberstand c = 95.0 mm"), one beyond it is cut.
TEST_F(ColumnFixture, AStiffenerCutToTheOutstandIsSaid)
{
    const struct {
        double b, expected;
        const char *line; // null: nothing said
    } cases[] = {
        {120.0, 95.0,
         "Stütze: Breite der Stegsteife b = 120.0 mm > Flanschüberstand c = 95.0 mm  ê  b = 95.0 mm"},
        {95.2, 95.0,
         "Stütze: Breite der Stegsteife b = 95.2 mm > Flanschüberstand c = 95.0 mm  ê  b = 95.0 mm"},
        {95.04, 95.04, nullptr},
        {95.0, 95.0, nullptr},
        {90.0, 90.0, nullptr},
    };
    for (const auto &c : cases) {
        g.col_stiffener.b = c.b;
        Diag_List list;
        testutil::Doc_Capture doc;
        {
            Diag_Scope scope(&list);
            EXPECT_EQ(0, Joint_Correct_Column(&g, 0, doc.stream(), 0, 0));
        }
        EXPECT_DOUBLE_EQ(g.col_stiffener.b, c.expected) << c.b;
        bool filed = false;
        for (const Diag_Rec &d : list.records)
            filed = filed || (d.kind == DIAG_HINT && d.text.rfind("Stütze: Breite der Stegsteife", 0) == 0);
        EXPECT_EQ(filed, c.line != nullptr) << c.b;
        EXPECT_EQ(Contains(doc.text(), c.line ? c.line : "Breite der Stegsteife"), c.line != nullptr)
            << doc.text();
        // The completion alone: the same width, nothing filed.
        g.col_stiffener.b = c.b;
        Diag_List silent;
        {
            Diag_Scope scope(&silent);
            Joint_Complete_Column(&g);
        }
        EXPECT_DOUBLE_EQ(g.col_stiffener.b, c.expected) << c.b;
        EXPECT_TRUE(silent.records.empty()) << c.b;
    }
    // A beam's rib the same way, named by the beam.
    Joint_Side_Rec s;
    Joint_Init_Side(&s);
    splice_test::Set_I_Beam(s.section);
    s.ribs = 1;
    s.rib.t = 15.0;
    s.rib.b = 100.0;
    testutil::Doc_Capture doc;
    (void)Joint_Correct_Input(&s, 0, 0, nullptr, doc.stream(), 0, 0);
    EXPECT_DOUBLE_EQ(s.rib.b, 95.0);
    EXPECT_TRUE(
        Contains(doc.text(),
                 "Träger: Breite der Stegsteife b = 100.0 mm > Flanschüberstand c = 95.0 mm  ê  b = 95.0 mm"))
        << doc.text();
}

// g = 270 mm, cut-out c = 20 mm: a length above g - c + 0.001 = 250.001
// becomes g; one below 2c = 40 mm becomes 0.
TEST_F(ColumnFixture, StiffenerLengthAgainstTheClearWebHeight)
{
    g.col_stiffener_cut = 20.0;
    const struct {
        double l, expected;
        int full;
    } cases[] = {{260.0, 270.0, 1}, {250.5, 270.0, 1}, {200.0, 200.0, 0}, {35.0, 0.0, 0}, {0.0, 0.0, 1}};
    for (const auto &c : cases) {
        g.col_stiffener.l = c.l;
        EXPECT_EQ(0, Joint_Correct_Column(&g, 0, nullptr, 0, 0));
        EXPECT_DOUBLE_EQ(g.col_stiffener.l, c.expected) << c.l;
        EXPECT_EQ(g.col_stiffener_full, c.full) << c.l;
    }
}

// A column that is not I-shaped has no stiffeners or web plates.
TEST_F(ColumnFixture, FlatBarColumnLosesItsReinforcements)
{
    splice_test::Set_Flat_Bar(g.column, 200.0, 20.0);
    g.col_web_plates = 1;
    EXPECT_EQ(0, Joint_Correct_Column(&g, 0, nullptr, 0, 0));
    EXPECT_EQ(g.col_stiffeners, 0);
    EXPECT_EQ(g.col_web_plates, 0);
}

// A haunch flatter than its beam is dropped, with one hint: the violet
// line, the sink's hint and the box say the same angles, d = 5.0 - 10.0 =
// -5.0°, whether the report is written or not.
TEST(JointCorrectInput, HaunchAngleBelowTheBeamsIsDropped)
{
    const std::string rule = "Voute: Differenzwinkel negativ (ú║v = ║v-║b = 5.0 - 10.0 = -5.0 < 0)";
    for (bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "written" : "silent");
        Joint_Side_Rec s;
        Set_Haunched_Beam(s, 10.0, 5.0, 500.0);
        testutil::Take_Message_Boxes();
        const testutil::Filed_Run run = testutil::Run_Filed(
            [&](FILE *out) { EXPECT_EQ(0, Joint_Correct_Input(&s, 0, 0, nullptr, out, 0, 1)); }, printing);
        if (printing) {
            EXPECT_TRUE(Contains(run.text, "Träger: " + rule + "  ê  Die Voute wird ignoriert " +
                                               Doc_Get_Mark_Violet() + "\n"))
                << run.text;
        }
        EXPECT_EQ(
            testutil::Record_Count(run.records, DIAG_HINT, "Träger: " + rule + " ê Die Voute wird ignoriert"),
            1);
        EXPECT_EQ(testutil::Take_Message_Boxes(),
                  std::vector<std::string>{rule + "\nDie Voute wird ignoriert!"});
        EXPECT_EQ(s.haunched, 0);
        EXPECT_EQ(s.haunch_incl_deg, 10.0);
        // Inclined by 10°: the joint section is h / cos 10° = 300 / 0.98481 = 304.63 mm deep.
        EXPECT_NEAR(s.joint_section.h, 304.63, 0.01);
    }
}

// A haunch steeper than 45° against the beam is reported as an EC 3 condition.
TEST(JointCorrectInput, HaunchSteeperThan45DegreesIsReported)
{
    for (double d : {45.0, 45.002}) {
        Joint_Side_Rec s;
        Set_Haunched_Beam(s, 0.0, d, 300.0);
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Joint_Correct_Input(&s, 0, 0, nullptr, doc.stream(), 0, 0));
        EXPECT_EQ(Contains(doc.text(), "Voutenneigung"), d > 45.001) << d;
        EXPECT_EQ(s.haunched, 1);
    }
}

TEST(JointCorrectInput, NonISectionClearsRibsWebPlatesAndInclination)
{
    Joint_Side_Rec s;
    Joint_Init_Side(&s);
    splice_test::Set_Flat_Bar(s.section, 200.0, 20.0);
    s.ribs = 1;
    s.web_plates = 1;
    s.incl_deg = 12.0;
    s.haunch_incl_deg = 20.0;
    EXPECT_EQ(0, Joint_Correct_Input(&s, 0, 0, nullptr, nullptr, 0, 0));
    EXPECT_EQ(s.ribs, 0);
    EXPECT_EQ(s.web_plates, 0);
    EXPECT_EQ(s.inclined, 0);
    EXPECT_EQ(s.haunched, 0);
    EXPECT_EQ(s.haunch_incl_deg, 12.0);
}

// A side with every completion in play: inclined by 12° with a haunch at
// 62° (difference 50° > 45°, an EC 3 condition), a rib longer than the clear
// web g = 300 - 2 * 15 = 270 mm and welds of 2 mm, a web plate with a 2 mm
// throat, and an end-plate splice whose last row (e_o + p = 250 + 60 = 310 mm)
// lies outside the 300 mm plate, an input error. The completion alone ends
// with the record the judged pass leaves, judges nothing and raises no hint.
TEST(JointCompleteInput, CompletesAsTheJudgedPassWithoutJudging)
{
    Joint_Side_Rec judged;
    Set_Haunched_Beam(judged, 12.0, 62.0, 400.0);
    judged.ribs = 1;
    judged.rib.t = 15.0;
    judged.rib.b = 60.0;
    judged.rib.l = 290.0;
    judged.rib_a_f = judged.rib_a_w = 2.0;
    judged.web_plates = 1;
    judged.web_plate.t = 10.0;
    judged.web_plate.b = 50.0;
    judged.web_plate_a = 2.0;
    judged.beam_end_plate_splice = 1;
    judged.beam_end_plate.t = 20.0;
    judged.beam_splice_e_o = 250.0;
    judged.beam_splice_p = 60.0;
    Joint_Side_Rec completed = judged;

    doc_ec3_hint_pending = 0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(1, Joint_Correct_Input(&judged, 0, 0, nullptr, doc.stream(), 0, 0));
    EXPECT_TRUE(Contains(doc.text(), "Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"))
        << doc.text();
    EXPECT_TRUE(Contains(doc.text(), "Voutenneigung")) << doc.text();
    EXPECT_EQ(doc_ec3_hint_pending, 1);

    doc_ec3_hint_pending = 0;
    Joint_Complete_Input(&completed, 0, nullptr);
    EXPECT_EQ(doc_ec3_hint_pending, 0);

    // The hand values of the completion.
    EXPECT_EQ(completed.inclined, 1);
    EXPECT_EQ(completed.haunched, 1);
    EXPECT_DOUBLE_EQ(completed.joint_incl_deg, (62.0 + 12.0) / 2.0);
    EXPECT_DOUBLE_EQ(completed.haunch_t_f, 15.0); // welded beam: the haunch takes the flange
    EXPECT_DOUBLE_EQ(completed.haunch_b_f, 200.0);
    EXPECT_DOUBLE_EQ(completed.rib.l, 270.0);
    EXPECT_EQ(completed.rib_full, 1);
    EXPECT_DOUBLE_EQ(completed.rib_a_f, 3.0);
    EXPECT_DOUBLE_EQ(completed.rib_a_w, 3.0);
    EXPECT_DOUBLE_EQ(completed.web_plate_a, 3.0);
    EXPECT_DOUBLE_EQ(completed.web_plate.b, 0.0);
    EXPECT_DOUBLE_EQ(completed.beam_end_plate.b, 200.0);
    EXPECT_DOUBLE_EQ(completed.beam_end_plate.l, 300.0);

    // And the record is the judged pass's.
    const struct {
        const char *name;
        double judged, completed;
    } values[] = {
        {"haunch_incl_deg", judged.haunch_incl_deg, completed.haunch_incl_deg},
        {"haunch_t_w", judged.haunch_t_w, completed.haunch_t_w},
        {"haunch_a", judged.haunch_a, completed.haunch_a},
        {"joint h", judged.joint_section.h, completed.joint_section.h},
        {"joint t_fo", judged.joint_section.t_fo, completed.joint_section.t_fo},
        {"joint t_fu", judged.joint_section.t_fu, completed.joint_section.t_fu},
        {"joint t_w", judged.joint_section.t_w, completed.joint_section.t_w},
        {"joint b_fu", judged.joint_section.b_fu, completed.joint_section.b_fu},
        {"joint A", judged.joint_section.A, completed.joint_section.A},
        {"section A", judged.section.A, completed.section.A},
        {"section f_y", judged.section.matl.f_y, completed.section.matl.f_y},
        {"rib b", judged.rib.b, completed.rib.b},
        {"rib f_y", judged.rib.material.f_y, completed.rib.material.f_y},
        {"web plate f_y", judged.web_plate.material.f_y, completed.web_plate.material.f_y},
        {"end plate f_y", judged.beam_end_plate.material.f_y, completed.beam_end_plate.material.f_y},
    };
    for (const auto &v : values) EXPECT_DOUBLE_EQ(v.completed, v.judged) << v.name;
    EXPECT_EQ(completed.haunch_both_sides, judged.haunch_both_sides);
}

// The standard switch set: filler plates 4 d x 4 d (M20: 80 mm), the joint
// bolt in every pattern; with only side 1 in use side 0's bolt is kept.
TEST(JointPrepareCalc, StandardSetAndJointBolt)
{
    Joint_Rec j{};
    splice_test::Fill_Splice(j);
    j.further_settings = 0;
    j.geom.side[0].bolt.d = 20.0;
    j.geom.side[1].bolt.d = 20.0;
    Joint_Prepare_Calc(&j);
    EXPECT_EQ(j.geom.side[0].filler.b, 80.0);
    EXPECT_EQ(j.geom.side[0].filler.l, 80.0);
    EXPECT_EQ(j.geom.group_consideration, 2);
    EXPECT_EQ(j.bolt.hv_set, 1); // class 8.8
    EXPECT_EQ(Bolt_Compare(&j.bolt, &j.geom.plate_group[2].bolts_right.bolt), 1);

    j.geom.sides = 1;
    j.geom.side[0].bolt.size_index = 9;
    Joint_Derive_Values(&j);
    EXPECT_EQ(j.geom.side[0].bolt.size_index, 9);
    EXPECT_EQ(Bolt_Compare(&j.bolt, &j.geom.side[1].bolt), 1);
    Joint_Free(&j);
}
