// Bolt spacing rules of end plates and flange cleats in the joint's input
// check: the distances to edges, welds, flanges and between the bolts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "joint_fixture.h"
#include "output/diagnose.h"
#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck_regeln.h"
#include "testutil.h"

using testutil::Contains;

namespace {

const std::string Red() { return Doc_Get_Mark_Red(); }
const std::string Violet() { return Doc_Get_Mark_Violet(); }

// The beam-to-column joint of the fixture (IPE 300 on HEB 300, M20 8.8,
// d0 = 22 mm) with an extended end plate 200 x 20 mm that keeps every rule:
//   width L = 200, e_2 = 40: bolt axes w = L - 2 e_2 = 120;
//   h_o = 80, h_u = 20: plate length 80 + 300 + 20 = 400;
//   rows at z = 40, 130, 310 (e_o 40, pitches 90 and 180), e_u = 90;
//   washer d_p = 37, welds a = 5 (flanges) and 4 (web).
// By hand: beam flange edge (150 - 120)/2 = 15; e'2 = (300 - 120)/2 = 90;
// column web e_wc = (120 - 11)/2 - r 27 - 37/2 = 9; top flange weld
// min(80 - 40, 130 - 80 - 10.7) - 5√2 - 18.5 = 13.7; web weld
// (200 - 7.1)/2 - 40 - 4√2 - 18.5 = 32.3; Table 3.3 with t = min(20, 19):
// e >= 26.4, e <= 4·19 + 40 = 116, p_2 >= 52.8, p_1 >= 48.4, p <= 200.
struct BoltSpacing : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    Joint_Side_Rec &s = joint.geom.side[0];
    bool side_ok[2] = {true, true};

    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(joint);
        Set_End_Plate(s);
        g.check_bolt_spacing = 2;
        testutil::Take_Message_Boxes();
    }
    void TearDown() override { Joint_Free(&joint); }

    static void Set_End_Plate(Joint_Side_Rec &s)
    {
        s.bolt.washer_d = 37.0;
        s.bolt.head_s = 30.0;
        s.bolt.head_e = 33.0;
        s.end_plate.b = 200.0;
        s.end_plate_h_o = 80.0;
        s.end_plate_h_u = 20.0;
        s.end_plate.l = 400.0;
        s.e_2 = 40.0;
        s.e_o = 40.0;
        s.rows = 3;
        s.row_pitch[0] = 90.0;
        s.row_pitch[1] = 180.0;
        s.e_u = 90.0;
        s.weld[0].a = s.weld[2].a = 5.0;
        s.weld[1].a = 4.0;
    }
    // The check at the standard level; returns the paragraph text.
    std::string Check(int &result, int mode, int level = 1)
    {
        g.check_bolt_spacing = mode;
        side_ok[0] = side_ok[1] = true;
        testutil::Doc_Capture doc;
        result = Joint_Check_Bolt_Spacing(&g, doc.stream(), level, 1, side_ok);
        return doc.text();
    }
};

TEST_F(BoltSpacing, KeptDistancesAreSilentInStrictMode)
{
    int result = -1;
    const std::string text = Check(result, 2);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(side_ok[0]);
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
}

// Mode 1 shows every distance under its heading, without a mark.
TEST_F(BoltSpacing, KeptDistancesAreListedInWarnMode)
{
    int result = -1;
    const std::string text = Check(result, 1);
    EXPECT_EQ(result, 0) << text;
    EXPECT_TRUE(side_ok[0]);
    EXPECT_TRUE(Contains(text, "╬_Schraubenabstände am Stirnblech\n")) << text;
    EXPECT_TRUE(Contains(text, "horizontal: ╬te╬\\2╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm")) << text;
    EXPECT_TRUE(Contains(text, "horizontal: ╬tp╬\\2╬r = 120.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm")) << text;
    EXPECT_TRUE(Contains(text, "oben-unten: ╬tp╬\\1╬r = 180.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm")) << text;
    EXPECT_TRUE(Contains(text, "oben-unten: ╬te╬\\1╬r = 90.0 mm > 1.2")) << text; // e_u
    // The column's edge: e_c = (300 - 120)/2 = 90 <= 116.
    EXPECT_TRUE(Contains(text, "╬_Schraubenabstand vom Stützenrand\n")) << text;
    EXPECT_TRUE(Contains(text, "Randabstand: ╬te╬\\2╬r = 90.0 mm")) << text;
    EXPECT_FALSE(Contains(text, Red())) << text;
    EXPECT_FALSE(Contains(text, "überprüfen")) << text;
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
}

// Each rule broken once; the document line in mode 1 and mode 2, the box of
// mode 1, the result of both modes. Every violation takes the "ok" line.
TEST_F(BoltSpacing, ViolationsInBothModes)
{
    const std::string colour_red = Doc_Get_Color_Red(), reset = Doc_Get_Color_Reset();
    const std::string min_reminder =
        colour_red +
        "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
        "einzuhalten !!" +
        reset + "\n";
    struct Case {
        const char *what;
        std::function<void(Joint_Geom_Rec &, Joint_Side_Rec &)> change;
        std::string warn_line;   // mode 1
        std::string warn_box;    // mode 1; empty: none
        int warn_result;         // mode 1
        std::string strict_line; // mode 2
        std::string strict_box;  // mode 2; empty: none
        int strict_result;       // mode 2
    };
    const std::string weld_line =
        "Schraubenabstände zu den Schweißnähten überprüfen (úe╬\\fl,o╬r = -7.5 mm ¾ 0, "
        "úe╬\\w╬r = -4.5 mm ¾ 0) " +
        Red() + "\n";
    const Case cases[] = {
        // e_2 = 25 < 1.2 d0 = 26.4 (w = 150: flange edge 0, e_wc = 69.5 - 45.5).
        {"edge distance e_2 below its minimum", [](Joint_Geom_Rec &, Joint_Side_Rec &s) { s.e_2 = 25.0; },
         "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden " + Red() +
             "\nSchraubenabstände am Stirnblech überprüfen " + Red() + "\n",
         "Schraubenabstände am Stirnblech überprüfen !", 1, min_reminder, "", 0},
        // A 400 wide column flange: e_c = (400 - 120)/2 = 140 > 4·19 + 40 = 116.
        {"maximum exceeded alone", [](Joint_Geom_Rec &g, Joint_Side_Rec &) { g.column.b_fu = 400.0; },
         "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur Verhinderung "
         "lokalen Beulens eingehalten werden.\n",
         "", 0, "", "", 0},
        // Column flange 110 wide: e'2 = (110 - 120)/2 = -5.
        {"bolts outside the column flange",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &) { g.column.b_fu = 110.0; },
         "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = -5.0 mm ¾ 0) " + Red() + "\n",
         "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -5.0 mm ¾ 0) !", 1,
         "Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'╬\\2╬r = -5.0 mm ¾ 0) " + Red() +
             "\n",
         "", 0},
        // A 40 mm web plate on the column: e_wc = (120 - 11)/2 - 40 - 18.5 = -4.0.
        {"bolts too close to the column web",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &) {
             g.col_web_plates = 1;
             g.col_web_plate.t = 40.0;
         },
         "Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = -4.0 mm ¾ 0) " + Red() + "\n", "", 0,
         "Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = -4.0 mm ¾ 0) " + Red() + "\n", "", 0},
        // Bottom flange 100 wide: (100 - 120)/2 = -10 is the smallest lateral distance.
        {"bolt axes outside the beam flange",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) { s.section.b_fu = 100.0; },
         "Der seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = -10.0 mm < "
         "0 " +
             Red() + "\n",
         "", 0,
         "Der seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt úe╬\\2╬r = -10.0 mm < "
         "0 " +
             Red() + "\n",
         "", 0},
        // h_o 70, e_o 40, first pitch 120, top flange 10: x = 30,
        // y = 120 - 30 - 10 = 80 and |80 - 30| > 30.
        {"second row far from the flange",
         [](Joint_Geom_Rec &g, Joint_Side_Rec &s) {
             g.projection_row_option = 0;
             s.section.t_fo = 10.0;
             s.end_plate_h_o = 70.0;
             s.end_plate.l = 390.0;
             s.row_pitch[0] = 120.0;
             s.row_pitch[1] = 150.0;
             s.e_u = 80.0;
         },
         "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 80.0 mm >> 30.0 mm.\nDie "
         "Gültigkeit "
         "des Verfahrens ist nicht gewährleistet " +
             Red() + "\n",
         "", 0,
         "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 80.0 mm >> 30.0 mm.\nDie "
         "Gültigkeit "
         "des Verfahrens ist nicht gewährleistet " +
             Red() + "\n",
         "", 0},
        // Top flange weld a = 20: min(80 - 40, 130 - 80 - 10.7) - 20√2 - 18.5
        // = 39.3 - 28.28 - 18.5 = -7.5; web weld a = 30:
        // (200 - 7.1)/2 - 40 - 30√2 - 18.5 = 96.45 - 40 - 42.43 - 18.5 = -4.5.
        {"bolts too close to the welds",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
             s.weld[0].a = 20.0;
             s.weld[1].a = 30.0;
         },
         weld_line, "Schraubenabstände zu den Schweißnähten überprüfen !", 0, weld_line,
         "Schraubenabstände zu den Schweißnähten überprüfen !", 0},
    };
    for (const Case &c : cases) {
        for (int mode = 1; mode <= 2; mode++) {
            joint_test::Fill_Beam_To_Column(joint);
            Set_End_Plate(s);
            c.change(g, s);
            testutil::Take_Message_Boxes();
            int result = -1;
            const std::string text = Check(result, mode);
            const std::string &line = mode == 1 ? c.warn_line : c.strict_line;
            const std::string &box = mode == 1 ? c.warn_box : c.strict_box;
            EXPECT_EQ(result, mode == 1 ? c.warn_result : c.strict_result) << c.what << " mode " << mode;
            if (line.empty())
                EXPECT_FALSE(Contains(text, Red())) << c.what << " mode " << mode << "\n" << text;
            else
                EXPECT_TRUE(Contains(text, line)) << c.what << " mode " << mode << "\n" << text;
            const std::vector<std::string> boxes = testutil::Take_Message_Boxes();
            if (box.empty())
                EXPECT_TRUE(boxes.empty())
                    << c.what << " mode " << mode << ": " << (boxes.empty() ? "" : boxes[0]);
            else
                EXPECT_EQ(boxes, std::vector<std::string>{box}) << c.what << " mode " << mode;
            // A maximum alone in strict mode is no violation.
            const bool no_violation = mode == 2 && std::string(c.what) == "maximum exceeded alone";
            EXPECT_EQ(side_ok[0], no_violation) << c.what << " mode " << mode;
            // Strict mode writes no element lines.
            if (mode == 2) {
                EXPECT_FALSE(Contains(text, "╬_Schraubenabstände")) << c.what << "\n" << text;
            }
        }
    }
}

// Each refusal of the rules is one record: its red line, its sink entry
// with the same values and digits, and its box, the same whether the report
// is written or not. The box of the welds' distances names the rule without
// its values and comes up in strict mode as well, and every box comes up
// where nothing is written or filed. (Values as in ViolationsInBothModes.)
TEST_F(BoltSpacing, EachRefusalIsOneRecordForLineEntryAndBox)
{
    struct Case {
        const char *what;
        std::function<void(Joint_Geom_Rec &, Joint_Side_Rec &)> change;
        int mode;
        std::vector<std::string> entries; // plain, as the lines say them
        std::vector<std::string> boxes;
    };
    const auto narrow_column = [](Joint_Geom_Rec &g, Joint_Side_Rec &) { g.column.b_fu = 110.0; };
    const auto thick_welds = [](Joint_Geom_Rec &, Joint_Side_Rec &s) {
        s.weld[0].a = 20.0;
        s.weld[1].a = 30.0;
    };
    const std::string welds =
        "Schraubenabstände zu den Schweißnähten überprüfen (úefl,o = -7.5 mm ¾ 0, úew = -4.5 mm ¾ 0)";
    const Case cases[] = {
        {"bolts outside the column flange, advice",
         narrow_column,
         1,
         {"Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -5.0 mm ¾ 0)"},
         {"Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -5.0 mm ¾ 0) !"}},
        {"bolts outside the column flange, strict",
         narrow_column,
         2,
         {"Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'2 = -5.0 mm ¾ 0)"},
         {}},
        {"bolts too close to the welds, advice",
         thick_welds,
         1,
         {welds},
         {"Schraubenabstände zu den Schweißnähten überprüfen !"}},
        {"bolts too close to the welds, strict",
         thick_welds,
         2,
         {welds},
         {"Schraubenabstände zu den Schweißnähten überprüfen !"}},
        {"edge distance e_2 below its minimum, advice",
         [](Joint_Geom_Rec &, Joint_Side_Rec &s) { s.e_2 = 25.0; },
         1,
         {"Minimale Rand- und Lochabstände müssen immer eingehalten werden",
          "Schraubenabstände am Stirnblech überprüfen"},
         {"Schraubenabstände am Stirnblech überprüfen !"}},
    };
    const auto plain_lines = [](const std::string &text) {
        std::vector<std::string> plain;
        for (const std::string &line : testutil::Lines(text)) plain.push_back(Diag_Plain_Text(line.c_str()));
        return plain;
    };
    for (const Case &c : cases) {
        for (bool printing : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (printing ? ", written" : ", silent"));
            joint_test::Fill_Beam_To_Column(joint);
            Set_End_Plate(s);
            c.change(g, s);
            g.check_bolt_spacing = c.mode;
            testutil::Take_Message_Boxes();
            const testutil::Filed_Run run = testutil::Run_Filed(
                [&](FILE *out) { (void)Joint_Check_Bolt_Spacing(&g, out, 1, 1, side_ok); }, printing);
            const std::vector<std::string> lines = plain_lines(run.text);
            for (const std::string &e : c.entries) {
                EXPECT_EQ(testutil::Record_Count(run.records, DIAG_INPUT_ERROR, e), 1) << e;
                if (printing) {
                    EXPECT_EQ(std::count(lines.begin(), lines.end(), e), 1) << e << "\n" << run.text;
                }
            }
            EXPECT_EQ(testutil::Take_Message_Boxes(), c.boxes);
        }
        // Without a stream and without a sink to file in the boxes come up all the same.
        SCOPED_TRACE(std::string(c.what) + ", neither written nor filed");
        joint_test::Fill_Beam_To_Column(joint);
        Set_End_Plate(s);
        c.change(g, s);
        g.check_bolt_spacing = c.mode;
        testutil::Take_Message_Boxes();
        (void)Joint_Check_Bolt_Spacing(&g, nullptr, 1, 1, side_ok);
        EXPECT_EQ(testutil::Take_Message_Boxes(), c.boxes);
    }
}

// Slots in the end plate, 34 mm long (d0 = 22, extra length 12): along the
// force, its "oben-unten" distances, the end distance is measured to the
// centre of the slot's end radius (EN 1993-1-8 Figure 3.1): e_o = 35 gives
// e1 = 35 - 12/2 = 29 < 1.5·22 = 33 mm, refused. Across the force e1 stays 35
// >= 33 and e2 = 40 - 6 = 34 >= 33 along the slot. A plain bolt names its
// slot by the plate's axes ("Langloch vertikal", kind 3), a slip-resistant one
// by the force ("kurzes Langloch parallel zur Kraftrichtung", kind 3): both
// slots along the force are judged alike (before, the slip-resistant one
// kept e1 = 35.0 mm).
TEST_F(BoltSpacing, ASlotAlongTheForceIsMeasuredToItsEndRadius)
{
    struct Case {
        const char *what;
        int slip, kind;
        bool along_force;
    };
    const Case cases[] = {
        {"plain bolt, Langloch vertikal", 0, 3, true},
        {"slip-resistant, parallel zur Kraftrichtung", 1, 3, true},
        {"plain bolt, Langloch horizontal", 0, 2, false},
        {"slip-resistant, senkrecht zur Kraftrichtung", 1, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        joint_test::Fill_Beam_To_Column(joint);
        Set_End_Plate(s);
        s.e_o = 35.0;
        s.bolt.slip_resistant = c.slip;
        s.bolt.kind_of_hole = c.kind;
        s.bolt.extra_clearance = 12.0;
        g.check_bolt_spacing = 1;
        side_ok[0] = side_ok[1] = true;
        const testutil::Filed_Run run = testutil::Run_Filed(
            [&](FILE *out) { (void)Joint_Check_Bolt_Spacing(&g, out, 1, 1, side_ok); }, true);
        const auto e1 = std::find_if(run.records.records.begin(), run.records.records.end(),
                                     [](const Diag_Rec &d) { return d.what == "e1"; });
        if (c.along_force) {
            ASSERT_NE(e1, run.records.records.end()) << run.text;
            EXPECT_EQ(DIAG_INPUT_ERROR, e1->kind);
            EXPECT_DOUBLE_EQ(29.0, e1->value);
            EXPECT_NEAR(33.0, e1->limit, 1e-9);
            EXPECT_EQ("oben-unten: e1 = 29.0 mm < 1.5×d0 = 33.0 mm", e1->text);
            EXPECT_FALSE(side_ok[0]);
        } else {
            EXPECT_EQ(e1, run.records.records.end()) << run.text;
            EXPECT_TRUE(Contains(run.text, "oben-unten: ╬te╬\\1╬r = 35.0 mm")) << run.text;
            EXPECT_TRUE(Contains(run.text, "horizontal: ╬te╬\\2╬r = 34.0 mm")) << run.text;
            EXPECT_TRUE(side_ok[0]) << run.text;
        }
        testutil::Take_Message_Boxes();
    }
}

// Without a stream nothing is written, yet a violation still takes the
// side's "ok" flag and a mode-1 minimum still fails the check.
TEST_F(BoltSpacing, SilentCheckKeepsItsVerdicts)
{
    struct Case {
        const char *what;
        std::function<void(Joint_Side_Rec &)> change;
        int mode, result;
    };
    const Case cases[] = {
        {"beam flange edge -10, strict", [](Joint_Side_Rec &s) { s.section.b_fu = 100.0; }, 2, 0},
        {"e_2 below its minimum, strict", [](Joint_Side_Rec &s) { s.e_2 = 25.0; }, 2, 0},
        {"e_2 below its minimum, warn", [](Joint_Side_Rec &s) { s.e_2 = 25.0; }, 1, 1},
    };
    for (const Case &c : cases) {
        joint_test::Fill_Beam_To_Column(joint);
        Set_End_Plate(s);
        c.change(s);
        g.check_bolt_spacing = c.mode;
        bool ok[2] = {true, true};
        EXPECT_EQ(Joint_Check_Bolt_Spacing(&g, nullptr, 1, 0, ok), c.result) << c.what;
        EXPECT_FALSE(ok[0]) << c.what;
        EXPECT_TRUE(ok[1]) << c.what;
    }
}

// With the projection row option the T-stub line is followed by the violet
// hint of the L-stub; the bottom overhang row is tested the same way.
// A plate 80 + 300 + 60 = 440 long with rows at 40, 130 and 420 (e_u = 20):
// x = h_u - e_u = 40; y = last pitch 290 - 40 - 10.7 = 239.3.
TEST_F(BoltSpacing, OverhangRowsOfTheTStubModel)
{
    g.projection_row_option = 1;
    s.end_plate_h_u = 60.0;
    s.end_plate.l = 80.0 + 300.0 + 60.0;
    s.row_pitch[1] = 290.0;
    s.e_u = 20.0; // 440 - 40 - 90 - 290
    int result = -1;
    std::string text = Check(result, 2);
    EXPECT_EQ(result, 0) << text;
    EXPECT_TRUE(
        Contains(text, "T-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch 239.3 mm >> "
                       "40.0 mm.\n ê  Berechnung als L-Stummel " +
                           Violet() + "\n"))
        << text;
    EXPECT_FALSE(side_ok[0]);
}

// The check runs only when asked for and only for joints it applies to; the
// cover-plate splice of this program never gets it.
TEST_F(BoltSpacing, JointsWithoutTheRules)
{
    s.e_2 = 20.0; // a minimum broken on every joint that runs the rules
    struct Case {
        const char *what;
        std::function<void(Joint_Geom_Rec &)> change;
    };
    const Case cases[] = {
        {"switched off", [](Joint_Geom_Rec &g) { g.check_bolt_spacing = 0; }},
        {"T-joint", [](Joint_Geom_Rec &g) { g.state = JOINT_T_JOINT; }},
        {"frame corner of variant 2",
         [](Joint_Geom_Rec &g) {
             g.state = JOINT_FRAME_CORNER;
             g.variant = 2;
         }},
        {"cover-plate splice",
         [](Joint_Geom_Rec &g) {
             g.state = JOINT_BEAM_SPLICE;
             g.side[0].conn_type = JOINT_CONN_COVER_PLATES;
         }},
        {"welded side", [](Joint_Geom_Rec &g) { g.side[0].conn_type = JOINT_CONN_WELDED; }},
    };
    for (const Case &c : cases) {
        Joint_Geom_Rec copy = g;
        copy.check_bolt_spacing = 1;
        c.change(copy);
        testutil::Doc_Capture doc;
        bool ok[2] = {true, true};
        EXPECT_EQ(Joint_Check_Bolt_Spacing(&copy, doc.stream(), 1, 1, ok), 0) << c.what;
        EXPECT_EQ(doc.text(), "") << c.what;
        EXPECT_TRUE(ok[0] && ok[1]) << c.what;
        EXPECT_TRUE(testutil::Take_Message_Boxes().empty()) << c.what;
    }
    // A frame corner of variant 1 and a beam splice with end plates run them.
    for (int state : {JOINT_FRAME_CORNER, JOINT_BEAM_SPLICE}) {
        Joint_Geom_Rec copy = g;
        copy.state = state;
        copy.variant = 1;
        copy.check_bolt_spacing = 1;
        EXPECT_EQ(Joint_Check_Bolt_Spacing(&copy, nullptr, 0, 0, nullptr), 1) << state;
    }
    EXPECT_EQ(Joint_Check_Bolt_Spacing(nullptr, nullptr, 0, 0, nullptr), 0);
}

// A two-sided joint: each side under its sub-heading, indented; a side that
// keeps its rules ends with "ok", the other one does not, and only its flag
// is cleared.
TEST_F(BoltSpacing, TwoSidedJointHeadsEachSide)
{
    g.sides = 2;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    g.side[1].section.b_fu = 100.0; // (100 - 120)/2 = -10 on the left side
    int result = -1;
    testutil::Doc_Capture doc;
    g.check_bolt_spacing = 2;
    result = Joint_Check_Bolt_Spacing(&g, doc.stream(), 1, 0, side_ok);
    EXPECT_TRUE(doc.has_left_indent(0.3));
    const std::string text = doc.text();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text,
              std::string("Schrauben rechts:\n") + Doc_Get_Verdict_Ok() +
                  "\nSchrauben links:\nDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs "
                  "beträgt úe╬\\2╬r = -10.0 mm < 0 " +
                  Red() + "\n");
    EXPECT_TRUE(side_ok[0]);
    EXPECT_FALSE(side_ok[1]);
    EXPECT_EQ(Doc_Get_Left_Indent(), 0.0);
    // Without the heading level there are no sub-headings.
    testutil::Doc_Capture quiet;
    EXPECT_EQ(Joint_Check_Bolt_Spacing(&g, quiet.stream(), 0, 0, side_ok), 0);
    EXPECT_FALSE(Contains(quiet.text(), "Schrauben rechts:"));
}

// The horizontal stiffening elements of a side with a haunch at the bottom
// flange of the rolled beam (haunch flange 12 mm, L_v 200 mm at 1°):
// h_v = 200 (tan 1° - tan 0°) = 3.49; the elements are the top flange
// (t_1 = 10.7), the bottom flange (t_2 = 10.7, p_1 = 300 - 10.7 = 289.3
// from the top flange) and the haunch flange (t_3 = 12, p_2 = (10.7 - 12)/2
// + 3.49 = 2.84 from the bottom flange): p_2 < t_2 is refused and fails the
// check in either mode.
TEST_F(BoltSpacing, StiffeningFlangesTooClose)
{
    s.haunch_length = 200.0;
    s.haunch_incl_deg = 1.0;
    s.haunched = 1;
    s.haunch_t_f = 12.0;
    s.haunch_b_f = 150.0;
    for (int mode = 1; mode <= 2; mode++) {
        int result = -1;
        const std::string text = Check(result, mode);
        EXPECT_EQ(result, 1) << text;
        EXPECT_TRUE(Contains(text,
                             "Abstand zwischen den Steifen (Flansche) p╬\\st,2-3╬r = 2.8 mm ¾ t╬\\st╬r = "
                             "10.7 mm\n"))
            << text;
        EXPECT_EQ(testutil::Take_Message_Boxes(),
                  std::vector<std::string>{
                      "Abstand zwischen den Steifen (Flansche) pst,2-3 = 2.8 mm <= tst = 10.7 mm"});
        EXPECT_FALSE(side_ok[0]);
    }
}

// Flange cleats 160 long with e_2 = 28 (w = 104) on the IPE 300; the gauge
// m = max(d_p 37, (s 30 + e 33)/2)/2 = 18.5. Kept: column flange
// (300 - 104)/2 = 98, beam flange (150 - 104)/2 = 23, cleat 28 and e_o 40;
// e_wc = (104 - 11)/2 - 27 - 18.5 = 1. A 130 wide beam flange gives 13 < 18.5.
TEST_F(BoltSpacing, FlangeCleats)
{
    joint_test::Set_Cleats(s, 100.0, 100.0, 10.0, 160.0, 0.0);
    s.e_2 = 28.0;
    s.e_o = 40.0;
    s.cleat_rows = 0;
    int result = -1;
    std::string text = Check(result, 2);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "");
    s.section.b_fo = 130.0;
    text = Check(result, 2);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "Trägerflansch: Abstände nicht ausführbar " + Red() + "\n");
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    EXPECT_FALSE(side_ok[0]);
    text = Check(result, 1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "Trägerflansch: Abstände überprüfen " + Red() + "\n");
    EXPECT_EQ(testutil::Take_Message_Boxes(),
              std::vector<std::string>{"Trägerflansch: Abstände überprüfen !"});
    // e_o = 18 < 18.5 on the cleat, and a cleat bolt 20 from the angle's
    // end (< 1.2 d0 = 26.4) on leg 1.
    s.section.b_fo = 150.0;
    s.e_o = 18.0;
    s.cleat_rows = 1;
    s.cleat_e_t = 20.0;
    text = Check(result, 1);
    EXPECT_EQ(result, 1) << text;
    EXPECT_TRUE(Contains(text, "Flanschwinkel: Abstände überprüfen " + Red() + "\n")) << text;
    EXPECT_TRUE(Contains(text,
                         "╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)\nRandabstand: ╬te╬\\1╬r = "
                         "20.0 mm"))
        << text;
    EXPECT_TRUE(Contains(text, "Schraubenabstände an den Winkelschenkeln überprüfen " + Red() + "\n"))
        << text;
    EXPECT_EQ(testutil::Take_Message_Boxes(),
              (std::vector<std::string>{"Flanschwinkel: Abstände überprüfen !\n",
                                        "Schraubenabstände an den Winkelschenkeln überprüfen !"}));
    // The same in strict mode: the cleat's line says "nicht ausführbar", no box.
    text = Check(result, 2);
    EXPECT_TRUE(Contains(text, "Flanschwinkel: Abstände nicht ausführbar " + Red() + "\n")) << text;
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    EXPECT_FALSE(side_ok[0]);
}

// The column flange of those cleats: a column 130 wide leaves (130 - 104)/2
// = 13 < m = 18.5 beside the bolt axes; one 141 wide leaves 18.5, enough.
// With a bolt row on leg 1 the distances of leg 2 come under their heading.
TEST_F(BoltSpacing, FlangeCleatsOnANarrowColumn)
{
    joint_test::Set_Cleats(s, 100.0, 100.0, 10.0, 160.0, 0.0);
    s.e_2 = 28.0;
    s.e_o = 40.0;
    s.cleat_rows = 0;
    g.column.b_fu = 130.0;
    int result = -1;
    std::string text = Check(result, 2);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "Stützenflansch: Abstände nicht ausführbar " + Red() + "\n");
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    EXPECT_FALSE(side_ok[0]);
    text = Check(result, 1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(text, "Stützenflansch: Abstände überprüfen " + Red() + "\n");
    EXPECT_EQ(testutil::Take_Message_Boxes(),
              std::vector<std::string>{"Stützenflansch: Abstände überprüfen !"});
    g.column.b_fu = 141.0;
    text = Check(result, 2);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "");
    s.cleat_rows = 1;
    s.cleat_e_t = 40.0;
    text = Check(result, 1);
    EXPECT_TRUE(Contains(text, "╬_Schraubenabstände am Winkelschenkel 2 (Stütze)\n")) << text;
}

} // namespace
