// The input listing of the cover-plate splice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/report/anschluss_liste.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "testutil.h"

using testutil::Contains;

namespace {

// Joint for the flat-bar splice tests. SetUp fills it, a test may then change g, and List
// completes the derived values and returns the printed text. Changes must come before List,
// because the completion works on the input as it stands at that moment.
struct SpliceListing : ::testing::Test {
    Joint_Rec joint{};
    // An alias into joint, so joint must stay declared above it: members are initialised in the
    // order of declaration. A change through g is a change to the joint that TearDown frees.
    Joint_Geom_Rec &g = joint.geom;
    void SetUp() override { splice_test::Fill_Splice(joint); }
    void TearDown() override { Joint_Free(&joint); }
    // The return code goes out through result so that a test can check it apart from the text.
    std::string List(int &result, int extra_info = 0)
    {
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value. After a failed completion the listing is still printed, and its text helps to
        // find the cause.
        EXPECT_EQ(0, Joint_Check_And_Complete_Data(&g, 0, nullptr, 0,
                                                   0)); // derives e11, e22, w1 as the driver does
        testutil::Doc_Capture doc;
        result = Joint_Print_Input(&g, doc.stream(), extra_info);
        return doc.text();
    }
};

} // namespace

TEST(JointListing, NullArgumentsPrintNothing)
{
    Joint_Geom_Rec g{};
    // stdout is passed so that the missing geometry is the single reason for the early return. The
    // 0 is also what a successful listing returns, so a caller can't tell the two cases apart by
    // the return code.
    EXPECT_EQ(Joint_Print_Input(nullptr, stdout, 0), 0);
    EXPECT_EQ(Joint_Print_Input(&g, nullptr, 0), 0);
}

// Equal bars and equal bolt patterns: one section, one count line. The
// derived distances are those of the input check (e22 = 200 - 50 - 100 = 50,
// e11 = (330 - 10)/2 - 110 = 50, w1 = 330 - 2·110 = 110); the plates are
// centred on the system line: Δz = z_s + 0 - b/2 = 100 - 100 = 0.
TEST_F(SpliceListing, FlatBarSpliceWithEqualPatterns)
{
    // Starts at a value other than the expected 0, so the check below proves that List has set it.
    int result = -1;
    const std::string text = List(result);
    EXPECT_EQ(result, 0);
    // Each entry is one unbroken stretch of the listing, line ends included, so the order is
    // checked within an entry but not between entries. The first long entry stops after "2
    // Laschen: ", which leaves the rest of that line uncompared. The bolt distances add up to half
    // the plate less half the gap: 40 + 70 + 50 = 160 = (330 - 10)/2.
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
    // The colon and blank matter: the listing of equal bars does contain "(links)" in the line on
    // the plate's top edge, so a search for the bare word would fail here.
    EXPECT_FALSE(Contains(text, "links: "));
    EXPECT_FALSE(Contains(text, "Höhenversatz"));
}

// Different bars and patterns: "links: " and "rechts: " blocks.
TEST_F(SpliceListing, DifferentBarsAndPatternsAreListedPerBeam)
{
    // Record 1 is the right-hand bar; the left one keeps what Fill_Splice gave it. Both changes
    // stand before List because e11 is derived from e1 during the completion.
    splice_test::Set_Flat_Bar(g.side[1].section, 200.0, 25.0);
    g.plate_group[1].bolts_right.e1 = 45.0;
    int result = -1;
    const std::string text = List(result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(Contains(text, "links: ")) << text;
    EXPECT_TRUE(Contains(text, "rechts: ")) << text;
    // The bolt counts are still 2 x 2 on both sides, so equal counts alone must not merge the two
    // blocks into one.
    EXPECT_TRUE(Contains(text, "links: 2 x 2 Schrauben\n")) << text;
    EXPECT_TRUE(Contains(text, "rechts: 2 x 2 Schrauben\n")) << text;
    // Right bar: u = 45 + 70 = 115, e11 = 160 - 115 = 45.
    EXPECT_TRUE(Contains(text, "e╬\\1╬r = 45.0 mm, e╬\\11╬r = 45.0 mm\n")) << text;
}

// I-beams with equal flange groups: one block for both flanges unless the
// extra information is on; the web group names the web and its chamfered
// plate edges.
TEST(BeamSpliceListing, EqualFlangeGroupsAreOneBlock)
{
    Joint_Rec joint{};
    Joint_Init(&joint);
    Joint_Geom_Rec &g = joint.geom;
    splice_test::Set_I_Beam(g.side[0].section);
    splice_test::Set_I_Beam(g.side[1].section);
    // The loop index selects the record and is also passed on, so each group gets the defaults for
    // its own position.
    for (int k = 0; k < 3; k++) Splice_Set_Plate_Group_Defaults(&g.plate_group[k], k);
    // Set after the defaults so that they can't overwrite it, and before the derivation and
    // completion so that both see it.
    g.plate_group[1].web_plate_ignores_corners = 1;
    Joint_Derive_Values(&joint);
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    // The same completed joint is printed twice. Each pass has its own capture; with a shared one
    // the text of the first pass would still be found in the second, and the checks for absent
    // lines would fail.
    for (int extra : {0, 1}) {
        testutil::Doc_Capture doc;
        EXPECT_EQ(0, Joint_Print_Input(&g, doc.stream(), extra));
        const std::string text = doc.text();
        // Comparing with extra == 0 tests both directions: the common heading must appear without
        // the extra information and must be gone with it.
        EXPECT_EQ(Contains(text, "Laschen am Ober- und Untergurt:\n"), extra == 0) << text;
        EXPECT_EQ(Contains(text, "Schrauben im Ober- und Untergurt:\n"), extra == 0) << text;
        // This heading is no substring of "Laschen am Ober- und Untergurt", so the search can't
        // hit the common block by mistake.
        EXPECT_EQ(Contains(text, "Laschen am Untergurt:\n"), extra == 1) << text;
        EXPECT_TRUE(Contains(text, "3 x 1 Schrauben je Gurthälfte\n")) << text;
        // w2 = 260 - (50 + 50) = 160.
        EXPECT_TRUE(Contains(text, "quer zur Zugrichtung w╬\\2╬r = 160.0 mm\n")) << text;
        // The web lines are expected in both passes, as the extra information splits the flange
        // block and leaves the web block in place.
        EXPECT_TRUE(Contains(text, "Laschen am Steg:\n")) << text;
        EXPECT_TRUE(Contains(text, "Laschenkanten ggf. profilfolgend abgefast\nSchrauben im Steg:\n"))
            << text;
        // Overlaps the fragment before it in the heading "Schrauben im Steg:", which ties the bolt
        // count to the line directly after that heading.
        EXPECT_TRUE(Contains(text, "Schrauben im Steg:\n3 x 3 Schrauben\n")) << text;
    }
    // There is no fixture here to free the joint. The checks above are EXPECTs, which don't return
    // from the test; an ASSERT above this line would skip the release when it fails.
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
    // Must follow Set_I_Beam, since it completes the dimensions set there. It is fatal because the
    // expected plate sizes all derive from this section, so the later comparisons would say
    // nothing without it.
    ASSERT_EQ(0, Xsect_Complete(&g.column, nullptr, 0, ""));
    splice_test::Set_I_Beam(g.side[0].section);
    g.side[0].conn_type = JOINT_CONN_WELDED;
    // The number of web plates, which appears in the heading as "1 Stegblech(e)". Thickness and
    // width are left unset on purpose so that the listing has to fall back on the column's own
    // values.
    g.col_web_plates = 1;
    g.col_stiffeners = 1;
    // Of the stiffener's dimensions just the thickness is given; width, length and cut-out must
    // come from the section.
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
    // The a in this default is the section's own 5 mm, not the stiffener weld of 4 mm set above:
    // 1.5·5·√2 = 10.6, whereas 4 mm would give 8.5.
    EXPECT_TRUE(Contains(text, "Aussparung an den Steifen c╬\\st╬r = 10.6 mm\n")) << text;
    EXPECT_TRUE(Contains(text, "Schweißnähte a╬\\st,f╬r = 4.0 mm, a╬\\st,w╬r = 4.0 mm\n")) << text;
}

namespace {

// A joint of an I 300 x 200 x 10 / 15 column and beam (welded, a = 5 mm),
// one side (record 0), common material and bolt.
struct BeamJointListing : ::testing::Test {
    Joint_Geom_Rec g{};
    // Alias of record 0, the side that the cases change. A case may reach the same data through
    // g.side[0] or through s.
    Joint_Side_Rec &s = g.side[0];
    void SetUp() override
    {
        // Comes first because SetUp runs again for each case, and the settings of the case before
        // must not carry over.
        Joint_Init_Geom(&g);
        g.state = JOINT_BEAM_TO_COLUMN;
        // With 0 just record 0 is in use; the two-sided T-joint case sets 2 and fills record 1 as
        // well.
        g.sides = 0;
        g.common_material = 1;
        g.common_bolt = 1;
        splice_test::Set_I_Beam(g.column);
        // When Check calls SetUp itself, a failed ASSERT leaves SetUp but not the loop in Check:
        // the case is still printed, with the connection type not yet set.
        ASSERT_EQ(0, Xsect_Complete(&g.column, nullptr, 0, ""));
        splice_test::Set_I_Beam(s.section);
        ASSERT_EQ(0, Xsect_Complete(&s.section, nullptr, 0, ""));
        // The starting point for each case. A case that doesn't set conn_type is therefore a
        // welded joint.
        s.conn_type = JOINT_CONN_WELDED;
    }
    // Prints without the separate completion call that SpliceListing makes, so a case has to set
    // derived input such as derived_angle itself.
    std::string List()
    {
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Print_Input(&g, doc.stream(), 0), 0);
        return doc.text();
    }
    // Naming the struct in the parameter also declares it in the enclosing namespace, so its
    // definition can follow below. N is deduced from the array, so cases can be added without
    // keeping a count.
    template <std::size_t N>
    void Check(const struct Listing_Case (&cases)[N]);
};

struct Listing_Case {
    const char *name;
    // A plain function pointer, so the lambdas in the tables can't capture anything; they work on
    // the two references alone, where s is record 0 of g.
    void (*set)(Joint_Geom_Rec &g, Joint_Side_Rec &s);
    std::vector<const char *> present;
    std::vector<const char *> absent;
};

// Takes thickness, width and length in that order and leaves the plate's other fields alone. A
// width of 0 stands for not given, as in the triangular rib case, where the listing then leaves
// the width out.
void Plate_Dims(Plate_Rec &p, double t, double b, double l)
{
    p.t = t;
    p.b = b;
    p.l = l;
}

template <std::size_t N>
void BeamJointListing::Check(const Listing_Case (&cases)[N])
{
    for (const Listing_Case &c : cases) {
        // Adds the case name to each failure message until the end of this pass of the loop.
        SCOPED_TRACE(c.name);
        // The framework has run SetUp once before the test body; the repeat gives each case a
        // fresh joint, so the order of the cases doesn't matter. It has to come before set, or it
        // would wipe out the case's changes.
        SetUp();
        c.set(g, s);
        const std::string text = List();
        for (const char *e : c.present) EXPECT_TRUE(Contains(text, e)) << e << "\n---\n" << text;
        for (const char *e : c.absent) EXPECT_FALSE(Contains(text, e)) << e << "\n---\n" << text;
    }
}

} // namespace

// Each case one joint; the lines it must and must not list.
TEST_F(BeamJointListing, LinesOfTheJointKinds)
{
    const Listing_Case cases[] = {
        {"end plate with slip class B and a filler plate",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_END_PLATE;
             // This switch brings in the slip class line. The next case sets a slip_class without
             // it and must not list one.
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
             // The connection to the column is still welded from SetUp, so the bolt section is
             // listed on account of this splice alone.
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
             // Same inclination as in the case before, but for a beam-to-column joint: the
             // expected line ends right after the angle, without the beam depth at the connection.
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
             // Listed as the stiffener distance d_st for this lying corner. The haunched joint
             // below sets the same value and must not show it.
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
             // Set so that its absence means something: the haunched joint has a web plate in the
             // input, yet "Stegblech" must not be listed.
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
             // A weld size is given although the plate is not effective. The expected line ends
             // directly after the bracket, so the weld must not follow there.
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
             // Record 1 holds no beam of its own after SetUp; the copy gives it the completed
             // section and the welded connection of record 0.
             Joint_Copy_Side(&s, &g.side[1]);
         },
         {"Neigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = 9.5°\n╬HZweiseitiger "
          "Träger-Stützenanschluss, rechts\n"},
         {}},
    };
    Check(cases);
}

// The connection block of each connection type.
TEST_F(BeamJointListing, ConnectionBlocks)
{
    const Listing_Case cases[] = {
        {"welded beam-to-column joint near the column end, 30 % by contact",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.e_1_col = 60.0;
             for (Weld_Rec &w : s.weld) w.a = 5.0;
             // Given as a fraction and listed in per cent: 0.3 becomes 30%.
             s.contact_share = 0.3;
         },
         {"╬HNachweisparameter\ngeschweißter Anschluss:\nAbstand der Trägeroberkante zum freien Rand der "
          "Stütze "
          "(Endreihe) e╬\\1╬r' = 60.0 mm\nSchweißnähte im Anschluss:\nTrägerflansch oben:  ",
          "Trägersteg:  ", "Trägerflansch unten:  ", "30% der Druckspannung wird über Kontakt abgetragen\n"},
         {"Zugblech", "Zwischenblech", "Schrauben im Anschluss"}},
        {"welded lying frame corner",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 2;
         },
         {"geschweißter Anschluss (liegend):\nZugblech: ", "Stützenflansch links (oben):  ", "Stützensteg:  ",
          "Stützenflansch rechts (unten):  "},
         {"Trägerflansch"}},
        // β = 80°: 90° - 80° = 10° against the vertical.
        {"welded frame corner of variant 3 with an intermediate plate",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 3;
             Plate_Dims(g.inter_plate, 20.0, 200.0, 400.0);
             g.inter_plate_h_o = 10.0;
             g.inter_plate_h_u = 15.0;
             // Set by hand, as List makes no completion call that would derive it.
             s.derived_angle = 80.0;
         },
         {"Zwischenblech: Dicke t╬\\zw╬r = 20.0 mm,  Breite b╬\\zw╬r = 200.0 mm,  Länge l╬\\zw╬r = 400.0 mm\n"
          "Überstände h╬\\zw,o╬r = 10.0 mm,  h╬\\zw,u╬r = 15.0 mm,  Neigungswinkel gegen die Vertikale "
          "║╬\\p╬r = 10.00°\n"},
         {"Zugblech"}},
        // Eight rows of four bolts, the second only two inner bolts; tension
        // at the top in rows 1-2 with the shear in row 8, at the bottom in
        // row 8 with the shear in rows 1-2.
        {"end plate with four bolts per row",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_END_PLATE;
             Plate_Dims(s.end_plate, 20.0, 260.0, 700.0);
             s.end_plate_h_o = 30.0;
             s.end_plate_h_u = 40.0;
             s.rows = 8;
             s.bolts_per_row = 4;
             for (int i = 0; i < 8; i++) s.row_bolts[i] = 4;
             // Index 1 is row 2. One row with fewer bolts than bolts_per_row is what adds
             // "(maximal)" to the count line; the splice case below, with all its rows full, must
             // not show it.
             s.row_bolts[1] = 2;
             s.row_kind[1] = 1;
             g.tension_zone_rows_only = 0;
             g.auto_bolt_groups = 0;
             // These four are counts, not row numbers. Tension rows count from the edge in tension
             // and shear rows from the opposite end, so 2 and 1 at the top give rows 1-2 and row
             // 8.
             s.tension_rows = 2;
             s.shear_rows = 1;
             s.tension_rows_bottom = 1;
             s.shear_rows_bottom = 2;
             s.w_2 = 60.0;
             s.e_2 = 40.0;
             s.e_o = 45.0;
             s.e_u = 50.0;
         },
         {"geschraubter Stirnblechanschluss:\nDicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 260.0 mm,  Länge "
          "l╬\\p╬r = 700.0 mm\nÜberstände h╬\\p,o╬r = 30.0 mm,  h╬\\p,u╬r = 40.0 mm\n",
          "Schrauben im Anschluss:\n8 Schraubenreihen mit je 4 Schrauben (maximal):\n"
          "Reihe 1: 4 Schrauben,  Reihe 2: 2 Innenschrauben,  Reihe 3: 4 Schrauben,  Reihe 4: 4 Schrauben\n"
          "Reihe 5: 4 Schrauben,  Reihe 6: 4 Schrauben,  Reihe 7: 4 Schrauben\nReihe 8: 4 Schrauben\n"
          "davon 2 Schraubenreihen oben unter Zugbelastung (Reihen 1-2)\n"
          "  und 1 Schraubenreihe zur Querkraftübertragung oben (Reihe 8)\n"
          "davon 1 Schraubenreihe unten unter Zugbelastung (Reihe 8)\n"
          "  und 2 Schraubenreihen zur Querkraftübertragung unten (Reihen 1-2)\n"
          "Achsabstand zwischen Außen- und Innenschraube w╬\\2╬r = 60.0 mm\n"
          "Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 40.0 mm\n"
          "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs (Endreihe) e╬\\o╬r = 45.0 "
          "mm\n"
          "Achsabstand der letzten Schraubenreihe zum unteren Rand des Stirnblechs (Endreihe) e╬\\u╬r = 50.0 "
          "mm\n",
          "Schweißnähte im Anschluss:\n"},
         {"Berechnungsmethode", "Trennschicht", "automatisch"}},
        // Nine rows, p = 70, 80, ..., 140 mm: three spacings on the first line.
        {"end plate with nine rows of two bolts, all rows single",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_END_PLATE;
             s.rows = 9;
             s.bolts_per_row = 2;
             // Nine rows have eight spacings. Entry i lies between rows i + 1 and i + 2: i = 0
             // gives p1-2 = 70 and i = 7 gives p8-9 = 140.
             for (int i = 0; i < 8; i++) s.row_pitch[i] = 70.0 + 10.0 * i;
             g.tension_zone_rows_only = 1;
             g.auto_bolt_groups = 0;
             s.tension_rows = 3;
             // A single row forms no group, hence "keine Schraubengruppe" at the bottom, while the
             // three rows at the top are listed as group 1-3.
             s.tension_rows_bottom = 1;
         },
         {"9 Schraubenreihen mit je 2 Schrauben\nalle Schraubenreihen einzeln betrachtet\n"
          "Zugrand oben: Schraubengruppe mit 3 Reihen (1-3)\nZugrand unten: keine Schraubengruppe\n"
          "alle Schraubenreihen zur Querkraftübertragung (Reihen 1-9)\n",
          "Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 70.0 mm,  p╬\\2-3╬r = 80.0 mm,  "
          "p╬\\3-4╬r = 90.0 mm\n  p╬\\4-5╬r = 100.0 mm,  p╬\\5-6╬r = 110.0 mm,  p╬\\6-7╬r = 120.0 mm,  "
          "p╬\\7-8╬r = 130.0 mm,  p╬\\8-9╬r = 140.0 mm\n"},
         {"Reihe 1:", "w╬\\2╬r"}},
        {"automatic bolt groups of two bolts per row",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_END_PLATE;
             s.rows = 2;
             s.bolts_per_row = 2;
             g.auto_bolt_groups = 1;
             g.group_consideration = 1;
         },
         {"Schraubengruppen automatisch bilden, Berücks. aller Gruppen bzgl. Reihe 1\n"},
         {}},
        // F_p,C = 160000 N = 160.0 kN, listed for HV bolts not relying on friction.
        {"end-plate splice with a separation layer, four bolts per row",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_BEAM_SPLICE;
             g.four_bolt_method = 1;
             g.mnv_interaction = 1;
             s.conn_type = JOINT_CONN_END_PLATE;
             s.rows = 2;
             s.bolts_per_row = 4;
             for (int i = 0; i < 2; i++) s.row_bolts[i] = 4;
             s.separation_layer = 1;
             Plate_Dims(s.layer, 10.0, 200.0, 300.0);
             s.layer_edge = 10.0;
             s.layer_gamma = 1.5;
             // Listed as the layer's modulus of elasticity, 600.0 N/mm². With 0, as in the next
             // case, that entry is left out.
             s.side_value_b = 600.0;
             s.side_option_a = 1;
             s.bolt.hv_set = 1;
             s.bolt.slip_resistant = 0;
             s.layer_preload = 160000.0;
         },
         {"geschraubter Stirnblechanschluss:\nStirnblech:  Dicke t╬\\p╬r", "thermische Trennschicht (",
          "):\nDicke t╬\\e╬r = 10.0 mm,  Breite b╬\\e╬r = 200.0 mm,  Länge l╬\\e╬r = 300.0 mm\n"
          "Randabstand ü╬\\e╬r = 10.0 mm,  Materialsicherheit └╬\\e╬r = 1.50,  Elastizitätsmodul E╬\\e╬r = "
          "600.0 N/mm²,  Vorspannkraft je Schraube F╬\\p,C╬r = 160.0 kN\n",
          "2 Schraubenreihen mit je 4 Schrauben\nReihe 1: 4 Schrauben,  Reihe 2: 4 Schrauben\n",
          "Nachweis mit der Komponentenmethode: MNV-Interaktion",
          "Berechnungsmethode (4 Schrauben je Reihe) nach Dissertation\n"},
         {"(maximal)", "Parameter der Stütze"}},
        {"separation layer whose bolt forces come from the bending resistance",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_END_PLATE;
             s.separation_layer = 1;
             s.layer_gamma = 1.0;
             s.side_value_b = 0.0;
             // With 0 the listing says that the bolt forces come from the bending resistance and
             // gives no preload, even though hv_set is on.
             s.side_option_a = 0;
             s.bolt.hv_set = 1;
         },
         {"Materialsicherheit └╬\\e╬r = 1.00,  Schraubenkräfte aus Biegetragfähigkeit\n"},
         {"Elastizitätsmodul", "Vorspannkraft je Schraube"}},
        {"flange cleats with two bolt rows at the beam flange",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.conn_type = JOINT_CONN_CLEATS;
             splice_test::Set_I_Beam(s.section2);
             s.cleat_length = 200.0;
             s.cleat_gap = 10.0;
             s.bolts_per_row = 2;
             s.e_2 = 40.0;
             // For cleats this distance is listed as e1, measured to the free edge of the angle,
             // and not as the e_o of an end plate.
             s.e_o = 45.0;
             s.cleat_rows = 2;
             s.cleat_e_t = 50.0;
             s.cleat_p_t = 70.0;
         },
         {"geschraubter Anschluss mit Flanschwinkeln:\n",
          "Länge der Flanschwinkel b╬\\a╬r = 200.0 mm\nSpalt zwischen Stützenflansch und Träger g╬\\a╬r = "
          "10.0 mm\n"
          "Schrauben im Anschluss:\n1 Schraubenreihe mit 2 Schrauben am Stützenflansch\n"
          "Achsabstand der Schrauben zum seitlichen Rand des Winkelprofils e╬\\2╬r = 40.0 mm\n"
          "Achsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand des Winkelprofils "
          "e╬\\1╬r = 45.0 mm\n2 Schraubenreihen mit je 2 Schrauben am Trägerflansch\n"
          "Achsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des Winkels e╬\\t╬r = 50.0 mm\n"
          "Achsabstand der Schraubenreihen am Trägerflansch voneinander p╬\\t╬r = 70.0 mm\n"},
         {"Schweißnähte im Anschluss", "Stirnblech"}},
        {"triangular ribs of a beam-to-column joint without rib width",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.rib_plate = 1;
             Plate_Dims(s.tri_rib, 10.0, 0.0, 150.0);
             s.tri_rib_cut = 15.0;
             s.tri_rib_a = 4.0;
         },
         {"Dreieckrippen (symmetrisch) im Anschluss:\nDicke t╬\\R╬r = 10.0 mm,  Länge l╬\\R╬r = 150.0 mm\n"
          "Aussparung an der Rippe c╬\\R╬r = 15.0 mm\nSchweißnahtdicke a╬\\R╬r = 4.0 mm\n"},
         {}},
        // The input correction gives the splice plate the beam's width 200 mm
        // and depth 300 mm.
        {"welded frame corner with an end-plate splice in the beam",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 1;
             s.beam_end_plate_splice = 1;
             // Although named for a haunch, the value is listed here as the position L_p of the
             // splice along the beam.
             s.haunch_length = 1000.0;
             // The length 400 differs from the expected 300 on purpose: it shows that the listing
             // carries the corrected length and not the input.
             Plate_Dims(s.beam_end_plate, 20.0, 200.0, 400.0);
             s.beam_splice_e_2 = 40.0;
             s.beam_splice_e_o = 50.0;
             s.beam_splice_p = 100.0;
         },
         {"geschraubter Stirnblechstoß im Träger bei L╬\\p╬r = 1000.0 mm:\nDicke t╬\\p╬r = 20.0 mm,  Breite "
          "b╬\\p╬r = 200.0 mm,  Länge l╬\\p╬r = 300.0 mm\n2 Schraubenreihen mit je 2 Schrauben:\n"
          "Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = 40.0 mm\n"
          "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs e╬\\o╬r = 50.0 mm\n"
          "Achsabstand der Schraubenreihen voneinander p = 100.0 mm\n"},
         {}},
    };
    Check(cases);
}
