// Input check of the cover-plate splice: corrections, messages, derived
// distances against EN 1993-1-8 Table 3.3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "output/diagnose.h"
#include "output/olimark.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/check_complete.h"
#include "testutil.h"

using testutil::Contains;

namespace {

struct SpliceCheck : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    void SetUp() override
    {
        splice_test::Fill_Splice(joint);
        testutil::Take_Message_Boxes();
    }
    void TearDown() override { Joint_Free(&joint); }
    // The check with a report at the standard level; returns the text.
    std::string Check(int &result, int show_boxes = 0)
    {
        testutil::Doc_Capture doc;
        result = Joint_Check_And_Complete_Data(&g, 0, doc.stream(), 1, show_boxes);
        return doc.text();
    }
};

} // namespace

// The splice as given keeps every rule. Derived distances by hand:
// plate length l = 330, gap 10, u = e1 + (rows - 1) p1 = 40 + 70 = 110;
// e11 = (l - gap)/2 - u = 160 - 110 = 50; w1 = l - 2u = 110;
// e22 = b - e2 - (per_row - 1) p2 = 200 - 50 - 100 = 50.
// Table 3.3 with d0 = 22 mm (M20): e1, e2 >= 1.2 d0 = 26.4; p1 >= 2.2 d0 =
// 48.4; p2 >= 2.4 d0 = 52.8; maxima with t = min(12, 20) = 12 mm:
// e <= 4t + 40 = 88, p <= min(14t, 200) = 168.
TEST_F(SpliceCheck, GivenSpliceKeepsTheRulesAndDerivesItsDistances)
{
    int result = -1;
    const std::string text = Check(result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_TRUE(Contains(text, "Datencheck")) << text;
    EXPECT_TRUE(Contains(text, "Schraubenabstände")) << text;
    EXPECT_FALSE(Contains(text, "überprüfen")) << text;
    EXPECT_TRUE(Contains(text, "e╬\\1╬r = 40.0 mm > 1.2╬/.╬rd╬\\0╬r = 26.4 mm")) << text;
    EXPECT_TRUE(Contains(text, "p╬\\2╬r = 100.0 mm > 2.4╬/.╬rd╬\\0╬r = 52.8 mm")) << text;
    EXPECT_TRUE(Contains(text, "p╬\\1╬r = 110.0 mm > 2.2╬/.╬rd╬\\0╬r = 48.4 mm")) << text; // w1
    const Splice_Plate_Group_Rec &web = g.plate_group[1];
    EXPECT_DOUBLE_EQ(web.bolts_left.e11, 50.0);
    EXPECT_DOUBLE_EQ(web.bolts_right.e11, 50.0);
    EXPECT_DOUBLE_EQ(web.w1, 110.0);
    EXPECT_DOUBLE_EQ(web.bolts_left.e22, 50.0);
    EXPECT_DOUBLE_EQ(web.bolts_right.e22, 50.0);
    // Flat bars: no flange groups, the web group's inner plates off.
    EXPECT_EQ(g.plate_group[0].has_outer_plates, 0);
    EXPECT_EQ(g.plate_group[2].has_outer_plates, 0);
    EXPECT_EQ(web.has_inner_plates, 0);
}

// Each case breaks one Table 3.3 minimum of the bars' bolts (d0 = 22 mm).
// The check judges a copy: the geometry stays byte for byte as it was; the
// completing step makes the corrections of the splice: a group consideration
// of 1 becomes 2, a gap above 20 mm is taken down to 20 mm, a bolt spacing
// switch above 1 to 1.
TEST_F(SpliceCheck, CheckLeavesTheGeometryCompletingStepCorrectsIt)
{
    g.group_consideration = 1;
    g.splice_gap = 30.0;
    g.check_bolt_spacing = 2;
    const auto before = std::make_unique<Joint_Geom_Rec>();
    std::memcpy(before.get(), &g, sizeof g);
    EXPECT_EQ(Joint_Check_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(std::memcmp(before.get(), &g, sizeof g), 0);
    Joint_Complete_Data(&g, 0);
    EXPECT_EQ(g.group_consideration, 2);
    EXPECT_DOUBLE_EQ(g.splice_gap, 20.0);
    EXPECT_EQ(g.check_bolt_spacing, 1);
}

TEST_F(SpliceCheck, DistanceBelowItsMinimumIsAnError)
{
    struct Case {
        const char *what;
        std::function<void(Splice_Bolt_Pattern_Rec &)> change;
    };
    const Case cases[] = {
        {"e1 = 26 < 26.4", [](Splice_Bolt_Pattern_Rec &p) { p.e1 = 26.0; }},
        {"e2 = 26 < 26.4 (e22 = 200 - 26 - 100 = 74)", [](Splice_Bolt_Pattern_Rec &p) { p.e2 = 26.0; }},
        {"p1 = 48 < 48.4", [](Splice_Bolt_Pattern_Rec &p) { p.p1 = 48.0; }},
        {"p2 = 52 < 52.8 (e22 = 98 > 88 too)", [](Splice_Bolt_Pattern_Rec &p) { p.p2 = 52.0; }},
    };
    for (const Case &c : cases) {
        splice_test::Fill_Splice(joint);
        Splice_Plate_Group_Rec &web = g.plate_group[1];
        c.change(web.bolts_left);
        Splice_Copy_Bolt_Pattern(&web.bolts_left, &web.bolts_right);
        int result = -1;
        const std::string text = Check(result, 1);
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_TRUE(Contains(text, "Minimale Rand- und Lochabstände müssen immer eingehalten werden"))
            << c.what;
        EXPECT_TRUE(Contains(text, "Schraubenabstände überprüfen")) << c.what;
        const auto boxes = testutil::Take_Message_Boxes();
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Schraubenabstände überprüfen !"), boxes.end())
            << c.what;
    }
}

// e11 = (l - gap)/2 - u: a plate of 280 mm leaves (280 - 10)/2 - 110 = 25 mm
// < 26.4 mm to the bar end.
TEST_F(SpliceCheck, ShortCoverPlateBreaksTheEndDistanceAtTheBarEnd)
{
    g.plate_group[1].outer_plate.l = 280.0;
    int result = -1;
    const std::string text = Check(result);
    EXPECT_EQ(result, 1) << text;
    EXPECT_DOUBLE_EQ(g.plate_group[1].bolts_left.e11, 25.0);
}

// The room of the web plate on a flat bar is its height: 200 mm.
TEST_F(SpliceCheck, CoverPlateWiderThanTheBarIsRefused)
{
    g.plate_group[1].outer_plate.b = 210.0;
    int result = -1;
    const std::string text = Check(result, 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(text, "Breite der Lasche 210.0 mm > max b = 200.0 mm")) << text;
    const auto boxes = testutil::Take_Message_Boxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Lasche zu breit !"), boxes.end());
}

TEST_F(SpliceCheck, NoCoverPlatesIsAnError)
{
    // Flange groups of flat bars are switched off: they do not count.
    Splice_Set_Plate_Group_Defaults(&g.plate_group[0], 0);
    g.plate_group[1].has_outer_plates = 0;
    int result = -1;
    const std::string text = Check(result, 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(text, "Laschenstoß: keine Laschen vorhanden!")) << text;
    EXPECT_EQ(g.plate_group[0].has_outer_plates, 0);
    const auto boxes = testutil::Take_Message_Boxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Laschenstoß: keine Laschen vorhanden!"), boxes.end());
    // Without a stream the refusal is filed all the same.
    Diag_List sink;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 1, 0), 1);
    }
    EXPECT_EQ(testutil::Record_Count(sink, DIAG_INPUT_ERROR, "Laschenstoß: keine Laschen vorhanden!"), 1);
}

// A bolt distance of 0 is refused by one text: the red line, the box and the
// record of the sink, which the check files with or without a stream.
TEST_F(SpliceCheck, ZeroDistanceIsRefusedWithOneText)
{
    Splice_Plate_Group_Rec &web = g.plate_group[1];
    web.bolts_left.e1 = 0.0;
    Splice_Copy_Bolt_Pattern(&web.bolts_left, &web.bolts_right);
    int result = -1;
    const std::string text = Check(result, 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Contains(text, "Schraubenabstand e╬\\1╬r = 0")) << text;
    const auto boxes = testutil::Take_Message_Boxes();
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Schraubenabstand e1 = 0"), boxes.end());
    splice_test::Fill_Splice(joint);
    web.bolts_left.e1 = 0.0;
    Splice_Copy_Bolt_Pattern(&web.bolts_left, &web.bolts_right);
    Diag_List sink;
    {
        Diag_Scope scope(&sink);
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 1, 0), 1);
    }
    EXPECT_GE(testutil::Record_Count(sink, DIAG_CALC_ERROR, "Schraubenabstand e1 = 0"), 1);
}

// Silent corrections: the gap is at most 20 mm, strict spacing becomes the
// warning mode, a splice has no inclination, contact is off for flat bars.
TEST_F(SpliceCheck, CorrectionsAreSilentAndStay)
{
    g.splice_gap = 25.0;
    g.check_bolt_spacing = 2;
    g.side[0].incl_deg = 30.0;
    g.splice_contact = 1;
    g.splice_axis_offset = 7.0;
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(g.splice_gap, 20.0);
    EXPECT_EQ(g.check_bolt_spacing, 1);
    EXPECT_EQ(g.side[0].incl_deg, 0.0);
    EXPECT_EQ(g.splice_contact, 0);
    EXPECT_EQ(g.splice_axis_offset, 0.0); // the system lines coincide
    EXPECT_EQ(g.splice_plate_offset, 0.0);
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
}

// An angle is no splice beam; both kinds are named in the refusal.
TEST_F(SpliceCheck, AngleBeamIsRefusedWithTheAllowedKinds)
{
    Xsect_Rec &right = g.side[1].section;
    right.type = XSECT_ANGLE;
    right.b_fo = 100.0;
    right.t_fo = 10.0;
    int result = -1;
    const std::string text = Check(result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(
        Contains(text, "Trägerprofil rechts: Es sind nur Doppel-T-Profile und Flachstähle zugelassen!"))
        << text;
}

TEST(AllowedKinds, EmptyListsAndKindsWithoutName)
{
    Xsect_Rec s;
    splice_test::Set_Flat_Bar(s, 100.0, 10.0);
    const int empty[] = {-1};
    const int hollow[] = {9, -1};
    const int column[] = {4, -1};
    EXPECT_EQ(Joint_Report_Allowed_Choices(&s, empty, nullptr, 0, ""), 0);
    EXPECT_EQ(Joint_Check_Allowed_Kinds(&s, empty, nullptr, 0, ""), 1);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Report_Allowed_Choices(&s, hollow, doc.stream(), 1, "X: "), 1);
    EXPECT_EQ(doc.text(), "");
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    testutil::Doc_Capture doc2;
    EXPECT_EQ(Joint_Report_Allowed_Choices(&s, column, doc2.stream(), 0, "Stützenprofil: "), 1);
    EXPECT_TRUE(Contains(doc2.text(), "Stützenprofil: Es sind nur Doppel-T-Profile zugelassen!"));
    // An allowed section is completed: z_s of the 100 mm bar is 50 mm.
    const int flat[] = {1, -1};
    EXPECT_EQ(Joint_Report_Allowed_Choices(&s, flat, nullptr, 0, ""), 0);
    EXPECT_DOUBLE_EQ(s.z_s, 50.0);
}

// A splice of two welded I-sections h = 300, b = 200, t_f = 15, t_w = 10,
// a = 5 mm with the default cover-plate groups: corner size c = a·√2 =
// 7.07 mm.
namespace {

struct BeamSplice : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    void SetUp() override
    {
        Joint_Init(&joint);
        splice_test::Set_I_Beam(g.side[0].section);
        splice_test::Set_I_Beam(g.side[1].section);
        for (int k = 0; k < 3; k++) Splice_Set_Plate_Group_Defaults(&g.plate_group[k], k);
        g.splice_no_axis_offset = 1;
        Joint_Derive_Values(&joint);
    }
    void TearDown() override { Joint_Free(&joint); }
};

} // namespace

// Outer flange plates of 260 mm on 200 mm flanges are refused; at 200 mm the
// inner plates of 100 mm exceed (200 - 10)/2 - 7.07 = 87.9 mm.
TEST_F(BeamSplice, FlangePlateWidthsAgainstTheFlanges)
{
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, doc.stream(), 1, 0), 1);
    std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Gurtlasche oben: Breite der Außenlasche 260.0 mm > max b = 200.0 mm"))
        << text;
    EXPECT_TRUE(Contains(text, "Gurtlasche unten: Breite der Außenlasche 260.0 mm > max b = 200.0 mm"))
        << text;

    for (int k : {0, 2}) g.plate_group[k].outer_plate.b = 200.0;
    testutil::Doc_Capture doc2;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, doc2.stream(), 1, 0), 1);
    text = doc2.text();
    EXPECT_TRUE(Contains(text, "Gurtlasche oben: Breite der Innenlaschen 100.0 mm > max b = 87.9 mm"))
        << text;
    EXPECT_FALSE(Contains(text, "Außenlasche 200.0")) << text;
}

// Centring 2 puts the web plates on the middle of the clear web: with equal
// beams c + t_f + d_w/2 - z_s = 0 for a symmetric section.
TEST_F(BeamSplice, WebPlatesCentredOnTheWebAndEqualFlangeGroupsCheckedOnce)
{
    for (int k : {0, 2}) {
        g.plate_group[k].outer_plate.b = 200.0;
        g.plate_group[k].inner_plate.b = 80.0;
    }
    g.splice_plate_centring = 2;
    g.splice_plate_offset = 33.0;
    testutil::Doc_Capture doc;
    const int result = Joint_Check_And_Complete_Data(&g, 0, doc.stream(), 1, 0);
    const std::string text = doc.text();
    EXPECT_NEAR(g.splice_plate_offset, 0.0, 1e-9);
    EXPECT_TRUE(Contains(text, "Schraubenabstände am Obergurt")) << text;
    EXPECT_TRUE(Contains(text, "Schraubenabstände am Steg")) << text;
    EXPECT_FALSE(Contains(text, "am Untergurt")) << text;
    // Flange groups: w2 = b - (e2 + e2) = 200 - 100 = 100; e22 = b_i - e2 = 80 - 50 = 30.
    EXPECT_DOUBLE_EQ(g.plate_group[0].w2, 100.0);
    EXPECT_DOUBLE_EQ(g.plate_group[0].bolts_left.e22, 30.0);
    // Every distance keeps Table 3.3 (d0 = 22: e >= 26.4, p1 >= 48.4, p2 >= 52.8).
    EXPECT_EQ(result, 0) << text;
}

// Each refused rule of the plate groups is one record: its red line, its
// sink entry with the same digits and its box, whether the report is
// written or not. Room of the web plate on either side of the beams' axis
// z_s = 150: 150 - t_f 15 - c 7.07 = 127.93 mm, so max b = 255.86 mm; the
// inner flange plates beside the web: (200 - 10)/2 - 7.07 = 87.93 mm.
TEST_F(BeamSplice, EachPlateRuleIsOneRecordForLineEntryAndBox)
{
    struct Rule {
        std::string line, box;
    };
    struct Case {
        const char *what;
        std::function<void(Joint_Geom_Rec &)> change;
        std::vector<Rule> rules;
    };
    const auto flanges_fit = [](Joint_Geom_Rec &g) {
        for (int k : {0, 2}) {
            g.plate_group[k].outer_plate.b = 200.0;
            g.plate_group[k].inner_plate.b = 80.0;
        }
    };
    const Case cases[] = {
        // The default flange plates: 260 mm on 200 mm flanges.
        {"outer flange plates too wide",
         [](Joint_Geom_Rec &) {},
         {{"Gurtlasche oben: Breite der Außenlasche 260.0 mm > max b = 200.0 mm",
           "Gurtlasche oben: Außenlasche zu breit !"},
          {"Gurtlasche unten: Breite der Außenlasche 260.0 mm > max b = 200.0 mm",
           "Gurtlasche unten: Außenlasche zu breit !"}}},
        {"inner flange plates too wide",
         [](Joint_Geom_Rec &g) {
             for (int k : {0, 2}) g.plate_group[k].outer_plate.b = 200.0;
         },
         {{"Gurtlasche oben: Breite der Innenlaschen 100.0 mm > max b = 87.9 mm",
           "Gurtlasche oben: Innenlasche zu breit !"}}},
        // A web plate 270 wide: 135 above and below the axis, 7.07 beyond the room.
        {"web plate too wide",
         [&](Joint_Geom_Rec &g) {
             flanges_fit(g);
             g.splice_plate_centring = 0;
             g.plate_group[1].outer_plate.b = 270.0;
         },
         {{"Breite der Steglasche 270.0 mm > max b = 255.9 mm", "Steglasche zu breit !"},
          {"Steglasche zu weit oben (úz = -7.1 mm)", "Steglasche zu weit oben !"},
          {"Steglasche zu weit unten (úz = -7.1 mm)", "Steglasche zu weit unten !"}}},
        // The 190 mm web plate 40 mm below the axis: 40 + 95 = 135 > 127.93.
        {"web plate too low",
         [&](Joint_Geom_Rec &g) {
             flanges_fit(g);
             g.splice_plate_centring = 0;
             g.splice_plate_offset = 40.0;
         },
         {{"Steglasche zu weit unten (úz = -7.1 mm)", "Steglasche zu weit unten !"}}},
    };
    const std::string red = Doc_Get_Mark_Red();
    for (const Case &c : cases) {
        for (bool printing : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (printing ? ", written" : ", silent"));
            SetUp(); // the record as the fixture makes it (Joint_Init starts it afresh)
            c.change(g);
            testutil::Take_Message_Boxes();
            const testutil::Filed_Run run = testutil::Run_Filed(
                [&](FILE *out) { (void)Joint_Check_And_Complete_Data(&g, 0, out, 1, 1); }, printing);
            const std::vector<std::string> boxes = testutil::Take_Message_Boxes();
            for (const Rule &r : c.rules) {
                if (printing) {
                    EXPECT_TRUE(Contains(run.text, r.line + " " + red + "\n")) << run.text;
                }
                EXPECT_EQ(testutil::Record_Count(run.records, DIAG_INPUT_ERROR, r.line), 1) << r.line;
                EXPECT_EQ(std::count(boxes.begin(), boxes.end(), r.box), 1) << r.box;
            }
        }
    }
}

// The completing step of the I-beam splice derives the plate groups' values
// the check judges, and judges nothing. The top outer plate, 250 mm wide on
// 200 mm flanges, is refused by the check ("Breite der Außenlasche 250.0 mm >
// max b = 200.0 mm"); the completion gives, per group with u = e1 + p1 =
// 40 + 70 = 110 mm on l = 330 mm and the gap 10 mm: e11 = (330 - 10)/2 - 110
// = 50 mm, w1 = 330 - 2 * 110 = 110 mm; flange w2 = b - 2 e2 = 250 - 100 =
// 150 mm on top, 200 - 100 = 100 mm below; web e22 = 200 - 50 - 100 = 50 mm.
TEST(SpliceCompletion, DerivesThePlateGroupsAndJudgesNothing)
{
    Joint_Rec joint{};
    splice_test::Fill_I_Splice(joint);
    Joint_Geom_Rec &g = joint.geom;
    g.plate_group[0].outer_plate.b = 250.0;
    g.check_bolt_spacing = 1;
    testutil::Take_Message_Boxes();

    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Check_Data(&g, 0, doc.stream(), 1, 1), 1);
    EXPECT_TRUE(Contains(doc.text(), "Breite der Außenlasche 250.0 mm > max b = 200.0 mm")) << doc.text();
    EXPECT_FALSE(testutil::Take_Message_Boxes().empty());

    Joint_Complete_Data(&g, 0);
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    const Splice_Plate_Group_Rec &top = g.plate_group[0], &web = g.plate_group[1], &bottom = g.plate_group[2];
    for (const Splice_Plate_Group_Rec *p : {&top, &web, &bottom}) {
        EXPECT_DOUBLE_EQ(p->bolts_left.e11, 50.0);
        EXPECT_DOUBLE_EQ(p->bolts_right.e11, 50.0);
        EXPECT_DOUBLE_EQ(p->w1, 110.0);
    }
    EXPECT_DOUBLE_EQ(top.w2, 150.0);
    EXPECT_DOUBLE_EQ(bottom.w2, 100.0);
    EXPECT_DOUBLE_EQ(web.bolts_left.e22, 50.0);
    EXPECT_DOUBLE_EQ(top.step_outer_face, 0.0); // equal beams, no axis offset
    Joint_Free(&joint);
}
