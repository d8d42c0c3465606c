// Input corrections and derived values of the moment joint.
#include <gtest/gtest.h>

#include <string>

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

TEST(JointCorrectInput, HaunchAngleBelowTheBeamsIsDropped)
{
    Joint_Side_Rec s;
    Joint_Init_Side(&s);
    splice_test::Set_I_Beam(s.section);
    s.incl_deg = 10.0;
    s.haunch_incl_deg = 5.0;
    s.haunch_length = 500.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(0, Joint_Correct_Input(&s, 0, 0, nullptr, doc.stream(), 0, 0));
    EXPECT_TRUE(Contains(doc.text(),
                         "Träger: Voute: Differenzwinkel negativ (ú║v = ║v-║b = 5.0 - 10.0 = -5.0 < 0)  "
                         "ê  Die Voute wird ignoriert"))
        << doc.text();
    EXPECT_EQ(s.haunched, 0);
    EXPECT_EQ(s.haunch_incl_deg, 10.0);
    // Inclined by 10°: the joint section is h / cos 10° = 300 / 0.98481 = 304.63 mm deep.
    EXPECT_NEAR(s.joint_section.h, 304.63, 0.01);
}

// A haunch steeper than 45° against the beam is reported as an EC 3 condition.
TEST(JointCorrectInput, HaunchSteeperThan45DegreesIsReported)
{
    for (double d : {45.0, 45.002}) {
        Joint_Side_Rec s;
        Joint_Init_Side(&s);
        splice_test::Set_I_Beam(s.section);
        s.haunch_incl_deg = d;
        s.haunch_length = 300.0;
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
