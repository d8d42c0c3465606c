// The input listing of the cover-plate splice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/report/anschluss_liste.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"

using testutil::Contains;

namespace {

struct SpliceListing : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    void SetUp() override { splice_test::Fill_Splice(joint); }
    void TearDown() override { Joint_Free(&joint); }
    std::string List(int &result, int extra_info = 0)
    {
        EXPECT_EQ(0, Joint_Check_Data(&g, 0, nullptr, 0, 0)); // derives e11, e22, w1 as the driver does
        testutil::Doc_Capture doc;
        result = Joint_Print_Input(&g, doc.stream(), extra_info);
        return doc.text();
    }
};

} // namespace

TEST(JointListing, NullArgumentsPrintNothing)
{
    Joint_Geom_Rec g{};
    EXPECT_EQ(Joint_Print_Input(nullptr, stdout, 0), 0);
    EXPECT_EQ(Joint_Print_Input(&g, nullptr, 0), 0);
}

// Equal bars and equal bolt patterns: one section, one count line. The
// derived distances are those of the input check (e22 = 200 - 50 - 100 = 50,
// e11 = (330 - 10)/2 - 110 = 50, w1 = 330 - 2·110 = 110); the plates are
// centred on the system line: Δz = z_s + 0 - b/2 = 100 - 100 = 0.
TEST_F(SpliceListing, FlatBarSpliceWithEqualPatterns)
{
    int result = -1;
    const std::string text = List(result);
    EXPECT_EQ(result, 0);
    const char *expected[] = {
        "╬HTräger\n",
        "╬HNachweisparameter\ngeschraubter Laschenanschluss:\nSpalt zwischen den Trägern ús = 10.0 "
        "mm\nLaschen am "
        "Träger:\n2 Laschen: ",
        "Abstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = 0.0 mm (Laschen mittig bzgl. der "
        "Systemlinie)\nSchrauben im Träger:\n2 x 2 Schrauben\nGewinde in der Scherfuge\n",
        "Achsabstände der Schrauben quer zum Zugrand e╬\\2╬r = 50.0 mm, e╬\\22╬r = 50.0 mm\n"
        "Achsabstände der Schrauben zum Zugrand e╬\\1╬r = 40.0 mm, e╬\\11╬r = 50.0 mm\n"
        "Achsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = 70.0 mm\n"
        "Achsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = 100.0 mm\n"
        "mittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = 110.0 mm\n",
    };
    for (const char *e : expected) EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
    EXPECT_FALSE(Contains(text, "links: "));
    EXPECT_FALSE(Contains(text, "Höhenversatz"));
}

// Different bars and patterns: "links: " and "rechts: " blocks.
TEST_F(SpliceListing, DifferentBarsAndPatternsAreListedPerBeam)
{
    splice_test::Set_Flat_Bar(g.side[1].section, 200.0, 25.0);
    g.plate_group[1].bolts_right.e1 = 45.0;
    int result = -1;
    const std::string text = List(result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Contains(text, "links: ")) << text;
    EXPECT_TRUE(Contains(text, "rechts: ")) << text;
    EXPECT_TRUE(Contains(text, "links: 2 x 2 Schrauben\n")) << text;
    EXPECT_TRUE(Contains(text, "rechts: 2 x 2 Schrauben\n")) << text;
    // Right bar: u = 45 + 70 = 115, e11 = 160 - 115 = 45.
    EXPECT_TRUE(Contains(text, "e╬\\1╬r = 45.0 mm, e╬\\11╬r = 45.0 mm\n")) << text;
}

// I-beams with equal flange groups: one block for both flanges unless the
// extra information is on; the web group names the web.
TEST(BeamSpliceListing, EqualFlangeGroupsAreOneBlock)
{
    Joint_Rec joint{};
    Joint_Init(&joint);
    Joint_Geom_Rec &g = joint.geom;
    splice_test::Set_I_Beam(g.side[0].section);
    splice_test::Set_I_Beam(g.side[1].section);
    for (int k = 0; k < 3; k++) Splice_Set_Plate_Group_Defaults(&g.plate_group[k], k);
    Joint_Derive_Values(&joint);
    (void)Joint_Check_Data(&g, 0, nullptr, 0, 0);
    for (int extra : {0, 1}) {
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Joint_Print_Input(&g, doc.stream(), extra));
        const std::string text = doc.text();
        EXPECT_EQ(Contains(text, "Laschen am Ober- und Untergurt:\n"), extra == 0) << text;
        EXPECT_EQ(Contains(text, "Schrauben im Ober- und Untergurt:\n"), extra == 0) << text;
        EXPECT_EQ(Contains(text, "Laschen am Untergurt:\n"), extra == 1) << text;
        EXPECT_TRUE(Contains(text, "3 x 1 Schrauben je Gurthälfte\n")) << text;
        // w2 = 260 - (50 + 50) = 160.
        EXPECT_TRUE(Contains(text, "quer zur Zugrichtung w╬\\2╬r = 160.0 mm\n")) << text;
        EXPECT_TRUE(Contains(text, "Laschen am Steg:\n")) << text;
        EXPECT_TRUE(Contains(text, "Schrauben im Steg:\n3 x 3 Schrauben\n")) << text;
    }
    Joint_Free(&joint);
}

// A column web doubler without thickness and width is listed with what the
// calculation takes: the column's t_w = 10 mm and the clear web height
// h - 2 t_f - 2·a·√2 = 300 - 30 - 14.14 = 255.9 mm. Stiffeners without
// width take the flange outstand (200 - 10)/2 = 95 mm, without length the
// clear height 270 mm, without cut-out 1.5·a·√2 = 10.6 mm.
TEST(ColumnListing, MissingPlateDimensionsShowTheDefaults)
{
    Joint_Geom_Rec g{};
    Joint_Init_Geom(&g);
    g.state = JOINT_BEAM_TO_COLUMN;
    g.common_material = 1;
    splice_test::Set_I_Beam(g.column);
    ASSERT_EQ(0, Xsect_Complete(&g.column, nullptr, 0, ""));
    splice_test::Set_I_Beam(g.side[0].section);
    g.side[0].conn_type = JOINT_CONN_WELDED;
    g.col_web_plates = 1;
    g.col_stiffeners = 1;
    g.col_stiffener.t = 12.0;
    g.col_stiffener_a_f = g.col_stiffener_a_w = 4.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Print_Input(&g, doc.stream(), 0), 0);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "╬HParameter der Stütze\n")) << text;
    EXPECT_TRUE(Contains(text, "Verstärkung des Profils durch 1 Stegblech(e):\n")) << text;
    EXPECT_TRUE(Contains(text, "Dicke t╬\\s╬r = 10.0 mm,  Breite b╬\\s╬r = 255.9 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Verstärkung des Profils durch Quersteifen:\n")) << text;
    EXPECT_TRUE(
        Contains(text, "Dicke t╬\\st╬r = 12.0 mm,  Breite b╬\\st╬r = 95.0 mm,  Länge l╬\\st╬r = 270.0 mm\n"))
        << text;
    EXPECT_TRUE(Contains(text, "Aussparung an den Steifen c╬\\st╬r = 10.6 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Schweißnähte a╬\\st,f╬r = 4.0 mm, a╬\\st,w╬r = 4.0 mm\n")) << text;
}

namespace {

// A joint of an I 300 x 200 x 10 / 15 column and beam (welded, a = 5 mm),
// one side (record 0), common material and bolt.
struct BeamJointListing : ::testing::Test {
    Joint_Geom_Rec g{};
    Joint_Side_Rec &s = g.side[0];
    void SetUp() override
    {
        Joint_Init_Geom(&g);
        g.common_material = 1;
        g.common_bolt = 1;
        splice_test::Set_I_Beam(g.column);
        ASSERT_EQ(0, Xsect_Complete(&g.column, nullptr, 0, ""));
        splice_test::Set_I_Beam(s.section);
        ASSERT_EQ(0, Xsect_Complete(&s.section, nullptr, 0, ""));
        s.conn_type = JOINT_CONN_WELDED;
    }
    std::string List()
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Input(&g, doc.stream(), 0), 0);
        return doc.text();
    }
};

struct Listing_Case {
    const char *name;
    void (*set)(Joint_Geom_Rec &g, Joint_Side_Rec &s);
    std::vector<const char *> present;
    std::vector<const char *> absent;
};

void Plate_Dims(Plate_Rec &p, double t, double b, double l)
{
    p.t = t;
    p.b = b;
    p.l = l;
}

} // namespace

// Each case one joint; the lines it must and must not list.
TEST_F(BeamJointListing, LinesOfTheJointKinds)
{
    const Listing_Case cases[] = {
        {"end plate with slip class B and a filler plate",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_END_PLATE;
             s.bolt.slip_resistant = 1;
             s.slip_class = 1;
             s.filler_plate = 1;
             Plate_Dims(s.filler, 10.0, 200.0, 300.0);
         },
         {"╬HSchrauben\n", "Gleitflächenklasse B (Reibungszahl ã = 0.40)\n",
          "Futterblech (Flanschverstärkung): Dicke t╬\\bp╬r = 10.0 mm,  Breite b╬\\bp╬r = 200.0 mm,  "
          "Länge l╬\\bp╬r = 300.0 mm\n╬HParameter des Trägers\n"},
         {}},
        {"flange cleats with bolts that do not rely on friction",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_CLEATS;
             s.slip_class = 3;
         },
         {"╬HSchrauben\n"},
         {"Gleitflächenklasse", "Futterblech"}},
        {"welded beam: no bolts",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) { s.slip_class = 0; },
         {"╬HParameter des Trägers\n"},
         {"╬HSchrauben\n"}},
        {"welded frame corner whose beam has an end-plate splice",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 1;
             s.beam_end_plate_splice = 1;
         },
         {"╬HSchrauben\n"},
         {}},
        // h_b = 300 / cos 10° = 300 / 0.98481 = 304.6 mm.
        {"inclined beam of a frame corner of variant 1",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 1;
             s.inclined = 1;
             s.incl_deg = 10.0;
         },
         {"Neigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = 10.00°  ê  Profilhöhe im Anschluss "
          "h╬\\b╬r = h/cos(║╬\\b╬r) = 304.6 mm\n"},
         {}},
        {"inclined beam of a beam-to-column joint",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.inclined = 1;
             s.incl_deg = 10.0;
         },
         {"Neigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = 10.00°\n"},
         {"Profilhöhe im Anschluss"}},
        // Lying: the beam's own web plate takes its t_w = 10 mm and the clear
        // web height 300 - 30 - 2·5·√2 = 255.9 mm; its stiffener the flange
        // outstand 95 mm and the clear height 270 mm.
        {"lying frame corner with the beam's reinforcements and head plate",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 2;
             s.web_plates = 2;
             s.ribs = 1;
             s.rib.t = 12.0;
             s.rib_a_f = 4.0;
             s.rib_a_w = 3.0;
             s.side_value_a = 250.0;
             g.head_plate_t = 20.0;
             g.head_plate_effective = 1;
             g.head_plate_a_f = 5.0;
             g.head_plate_a_w = 6.0;
         },
         {"╬HParameter des Trägers\n", "Verstärkung des Profils durch 2 Stegblech(e):\n",
          "Dicke t╬\\s╬r = 10.0 mm,  Breite b╬\\s╬r = 255.9 mm\n",
          "Verstärkung des Profils durch Quersteifen (Abstand d╬\\st╬r = 250.0 mm):\n"
          "Dicke t╬\\st╬r = 12.0 mm,  Breite b╬\\st╬r = 95.0 mm,  Länge l╬\\st╬r = 270.0 mm\n",
          "Schweißnähte a╬\\st,f╬r = 4.0 mm, a╬\\st,w╬r = 3.0 mm\n",
          "Kopfplatte t╬\\pk╬r = 20.0 mm (statisch wirksam),  Schweißnähte a╬\\k,f╬r = 5.0 mm, "
          "a╬\\k,w╬r = 6.0 mm\n╬HNachweisparameter\n"},
         {"Kopfplatte t╬\\pz"}},
        {"haunched beam-to-column joint lists the beam's stiffeners without distance",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.haunched = 1;
             s.haunch_incl_deg = 20.0;
             s.haunch_length = 400.0;
             s.web_plates = 1;
             s.ribs = 1;
             s.rib.t = 12.0;
             s.side_value_a = 250.0;
         },
         {"Verstärkung des Profils durch Quersteifen:\nDicke t╬\\st╬r = 12.0 mm"},
         {"Stegblech", "Abstand d╬\\st"}},
        {"column head plate of a frame corner of variant 1, not effective",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 1;
             g.head_plate_t = 15.0;
             g.head_plate_a_f = 5.0;
         },
         {"Kopfplatte t╬\\pz╬r = 15.0 mm (statisch nicht wirksam)\n"},
         {"Kopfplatte t╬\\pk", "Stützenkopfs"}},
        // Two welded beams whose top edges lie 50 mm apart over the column
        // depth 300 mm: atan(50 / 300) = 9.46°.
        {"column head of a two-sided T-joint",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_T_JOINT;
             g.variant = 1;
             g.sides = 2;
             g.side_offset = 50.0;
             Joint_Copy_Side(&s, &g.side[1]);
         },
         {"Neigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = 9.5°\n╬HZweiseitiger "
          "Träger-Stützenanschluss, rechts\n"},
         {}},
    };
    for (const Listing_Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.set(g, s);
        const std::string text = List();
        for (const char *e : c.present) EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
        for (const char *e : c.absent) EXPECT_FALSE(Contains(text, e)) << e << "\n---\n" << text;
    }
}
