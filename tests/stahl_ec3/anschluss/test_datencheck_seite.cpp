// Input check of the joint kinds with a column or a bolted/welded beam end:
// refused rules with their lines and boxes, the silent corrections and the
// derived geometry, two-sided sub-headings and the "ok" lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "joint_fixture.h"
#include "output/diagnose.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/datencheck_intern.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/check_complete.h"
#include "testutil.h"

using testutil::Contains;

namespace {

const std::string RED = Doc_Get_Mark_Red();
const std::string VIOLET = Doc_Get_Mark_Violet();
const std::string OK = Doc_Get_Verdict_Ok();

// The beam-to-column joint of the fixture (IPE 300 on HEB 300, end plate
// 20 x 150, M20 8.8) with three bolt rows: e_o = 50, pitches 100 and 100,
// e_2 = 40. End-plate length l = h_o + h_u + h = 0 + 0 + 300 = 300 and
// e_u = l - e_o - p_1 - p_2 = 300 - 50 - 200 = 50.
struct JointCheck : ::testing::Test {
    Joint_Rec joint{};
    Joint_Geom_Rec &g = joint.geom;
    Joint_Side_Rec &S(int k = 0) { return g.side[k]; }
    void SetUp() override
    {
        Fill();
        testutil::Take_Message_Boxes();
    }
    void TearDown() override { Joint_Free(&joint); }
    void Fill()
    {
        joint_test::Fill_Beam_To_Column(joint);
        Joint_Side_Rec &s = S();
        s.rows = 3;
        s.e_o = 50.0;
        s.row_pitch[0] = s.row_pitch[1] = 100.0;
        s.e_2 = 40.0;
        // The bolts of this 150 mm plate lie too close to the HEB web for
        // the bolt spacing rules, which are tested on their own.
        g.check_bolt_spacing = 0;
    }
    // The two-sided joint: side record 1 a copy of side record 0.
    void Two_Sided()
    {
        g.sides = 2;
        Joint_Copy_Side(&S(0), &S(1));
    }
    // The check with a report at `level`; the paragraph text.
    std::string Check(int &result, int level = 1, int boxes = 1)
    {
        testutil::Doc_Capture doc;
        result = Joint_Check_And_Complete_Data(&g, 0, doc.stream(), level, boxes);
        return doc.text();
    }
};

std::vector<std::string> Lines(const std::string &text) { return testutil::Lines(text); }

bool Has_Line(const std::string &text, const std::string &line)
{
    const std::vector<std::string> lines = Lines(text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool Has_Box(const std::vector<std::string> &boxes, const std::string &box)
{
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

} // namespace

// The given joint keeps every rule: the heading, then "ok", nothing else;
// the derived end-plate values by hand (see the fixture).
TEST_F(JointCheck, GivenJointPassesWithHeadingAndOk)
{
    int result = -1;
    const std::string text = Check(result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"╬HDatencheck", OK})) << text;
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    EXPECT_DOUBLE_EQ(S().end_plate.l, 300.0);
    EXPECT_DOUBLE_EQ(S().e_u, 50.0);
    EXPECT_DOUBLE_EQ(S().inner_width, 150.0 - 2 * 40.0);
    // Rows used: two bolts each; the pitches behind the last row cleared.
    EXPECT_EQ(S().row_bolts[2], 2);
    EXPECT_DOUBLE_EQ(S().row_pitch[2], 0.0);
}

// Each case breaks one rule: the check returns 1, writes the rule's line
// and shows its box, which says what the line says; silent (no stream, no
// boxes) it still returns 1, files the refusal and shows nothing. Unless stated, the beam-to-column joint of
// the fixture.
TEST_F(JointCheck, RefusedRulesWriteTheirLineAndBox)
{
    struct Case {
        const char *what;
        std::function<void(JointCheck &)> change;
        std::string line, box;
    };
    // A triangular rib 10 mm thick and 100 mm long.
    const auto rib = [](JointCheck &t) {
        t.S().rib_plate = 1;
        t.S().tri_rib.t = 10.0;
        t.S().tri_rib.l = 100.0;
    };
    const auto cleats = [](JointCheck &t, double length, double gap) {
        joint_test::Set_Cleats(t.S(), 100.0, 100.0, 10.0, length, gap);
    };
    const Case cases[] = {
        {"column of a channel section", [](JointCheck &t) { t.g.column.type = XSECT_U; },
         "Stützenprofil: Es sind nur Doppel-T-Profile zugelassen!",
         "Stützenprofil: Es sind nur Doppel-T-Profile zugelassen!"},
        {"beam of an angle section", [](JointCheck &t) { t.S().section.type = XSECT_ANGLE; },
         "Trägerprofil: Es sind nur Doppel-T-Profile zugelassen!",
         "Trägerprofil: Es sind nur Doppel-T-Profile zugelassen!"},
        {"pitches 150 + 150: e_u = 300 - 50 - 300 = -50",
         [](JointCheck &t) { t.S().row_pitch[0] = t.S().row_pitch[1] = 150.0; },
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!",
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"},
        {"four bolts per row outside a beam splice", [](JointCheck &t) { t.S().bolts_per_row = 4; },
         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!",
         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"},
        {"two rows in a 120 mm top overhang: e_o + p_1 = 40 + 70 = 110 <= 120",
         [](JointCheck &t) {
             t.S().end_plate_h_o = 120.0;
             t.S().e_o = 40.0;
             t.S().row_pitch[0] = 70.0;
         },
         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden " + RED,
         "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden !"},
        {"two rows in a 120 mm bottom overhang: e_u + p_2 = 40 + 70 = 110 <= 120",
         [](JointCheck &t) {
             // l = 0 + 120 + 300 = 420; e_u = 420 - 210 - 100 - 70 = 40.
             t.S().end_plate_h_u = 120.0;
             t.S().e_o = 210.0;
             t.S().row_pitch[1] = 70.0;
         },
         "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden " + RED,
         "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden !"},
        {"fitted bolt with the thread in the shear plane",
         [](JointCheck &t) {
             t.S().bolt.fitted = 1;
             t.S().thread_in_shear_plane = 1;
         },
         "Bei Passschrauben liegt der Schaft in der Scherfuge " + RED,
         "Bei Passschrauben liegt der Schaft in der Scherfuge !"},
        {"cleat angle 0.5 mm wide", [&](JointCheck &t) { cleats(t, 0.5, 0.0); },
         "Flanschwinkel: Winkelbreite überprüfen!", "Flanschwinkel: Winkelbreite überprüfen!"},
        {"cleat gap 12 mm > leg 10 mm", [&](JointCheck &t) { cleats(t, 150.0, 12.0); },
         "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!",
         "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!"},
        {"cleat rows: l1 - t - c - e_t - p_t = 100 - 10 - c - 40 - 55 < 0",
         [&](JointCheck &t) {
             cleats(t, 150.0, 0.0);
             t.S().cleat_rows = 2;
             t.S().cleat_e_t = 40.0;
             t.S().cleat_p_t = 55.0;
         },
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)!",
         "Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)!"},
        {"triangular rib 100 mm, free column edge 60 < e_o + l_R = 150",
         [&](JointCheck &t) {
             rib(t);
             t.S().e_1_col = 60.0;
         },
         "Dreieckrippe: Blechlänge > freier Rand der Stütze.",
         "Dreieckrippe: Blechlänge > freier Rand der Stütze."},
        {"triangular rib 100 mm, top overhang 50 mm",
         [&](JointCheck &t) {
             rib(t);
             t.S().end_plate_h_o = 50.0;
             t.S().e_o = 100.0;
         },
         "Dreieckrippe oben: Blechlänge > Stirnblechüberstand.",
         "Dreieckrippe oben: Blechlänge > Stirnblechüberstand."},
        {"triangular rib 100 mm, bottom overhang 50 mm",
         [&](JointCheck &t) {
             rib(t);
             t.S().end_plate_h_u = 50.0;
         },
         "Dreieckrippe unten: Blechlänge > Stirnblechüberstand.",
         "Dreieckrippe unten: Blechlänge > Stirnblechüberstand."},
        {"triangular rib 100 mm with a 100 mm cut-out",
         [&](JointCheck &t) {
             rib(t);
             t.S().tri_rib_cut = 100.0;
         },
         "Dreieckrippe: Blechlänge < Aussparung.", "Dreieckrippe: Blechlänge < Aussparung."},
        {"tension plate of a welded frame corner: a_z,f = 12 > min(10.7, 10, 19) = 10",
         [](JointCheck &t) {
             t.g.state = JOINT_FRAME_CORNER;
             t.g.variant = 1;
             t.S().conn_type = JOINT_CONN_WELDED;
             t.g.head_plate.t = 10.0;
             t.g.head_plate_a_f = 12.0;
         },
         "Schweißnaht am Zugblech a╬\\z,f╬r = 12.0 mm > Blechdicke min(t╬\\z╬r, t╬\\c,fo╬r, t╬\\b,fo╬r) = "
         "10.00 mm " +
             RED,
         "Schweißnaht am Zugblech az,f = 12.0 mm > Blechdicke min(tz, tc,fo, tb,fo) = 10.00 mm !"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        c.change(*this);
        Joint_Rec silent{}, boxed{};
        Joint_Init(&silent);
        Joint_Init(&boxed);
        Joint_Copy_Geom_Rec(&g, &silent.geom);
        Joint_Copy_Geom_Rec(&g, &boxed.geom);
        int result = -1;
        const std::string text = Check(result);
        EXPECT_EQ(result, 1) << text;
        EXPECT_TRUE(Has_Line(text, c.line)) << text;
        EXPECT_FALSE(Contains(text, OK)) << text;
        EXPECT_TRUE(Has_Box(testutil::Take_Message_Boxes(), c.box));
        // Silent, the refusal is filed all the same, as an input error whose
        // text the line begins with.
        Diag_List sink;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(Joint_Check_And_Complete_Data(&silent.geom, 0, nullptr, 1, 0), 1);
        }
        EXPECT_TRUE(std::any_of(sink.records.begin(), sink.records.end(), [&](const Diag_Rec &r) {
            return r.kind == DIAG_INPUT_ERROR && Diag_Plain_Text(c.line.c_str()).rfind(r.text, 0) == 0;
        })) << c.line;
        EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
        // The box does not depend on the document.
        EXPECT_EQ(Joint_Check_And_Complete_Data(&boxed.geom, 0, nullptr, 1, 1), 1);
        EXPECT_TRUE(Has_Box(testutil::Take_Message_Boxes(), c.box));
        Joint_Free(&silent);
        Joint_Free(&boxed);
    }
}

// Level 0 writes the refusals but neither the heading nor an "ok" line; the
// boxes are shown only when asked for.
TEST_F(JointCheck, LevelZeroWritesOnlyTheRefusals)
{
    int result = -1;
    std::string text = Check(result, 0, 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(text, "");
    S().bolts_per_row = 4;
    text = Check(result, 0, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"4 Schrauben je Reihe können nur für einen geschraubten "
                                                     "Stirnblechstoß nachgewiesen werden!"}))
        << text;
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
}

// Without stream and boxes the corrections still reach the record.
// Overhangs -20 mm on a 10.7 mm beam flange become -0.8 * 10.7 = -8.56 mm:
// l = -8.56 - 8.56 + 300 = 282.88, e_u = 282.88 - 50 - 200 = 32.88.
// e_2 = 70 is limited to (b - t_w - washer)/2 = (150 - 7.1 - 37)/2 = 52.95;
// inner width 150 - 2 * 52.95 = 44.1. A filler without sizes is 4 d = 80
// mm square. A free column end of 0.3 mm counts as a continuous column.
TEST_F(JointCheck, SilentCheckAppliesTheCorrections)
{
    Joint_Side_Rec &s = S();
    s.end_plate_h_o = s.end_plate_h_u = -20.0;
    s.e_2 = 70.0;
    s.e_1_col = 0.3;
    s.row_pitch[6] = 77.0;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 1, 0), 0);
    EXPECT_DOUBLE_EQ(s.end_plate_h_o, -8.56);
    EXPECT_DOUBLE_EQ(s.end_plate_h_u, -8.56);
    EXPECT_NEAR(s.end_plate.l, 282.88, 1e-9);
    EXPECT_NEAR(s.e_u, 32.88, 1e-9);
    EXPECT_NEAR(s.e_2, 52.95, 1e-9);
    EXPECT_NEAR(s.inner_width, 44.1, 1e-9);
    EXPECT_DOUBLE_EQ(s.filler.b, 80.0);
    EXPECT_DOUBLE_EQ(s.filler.l, 80.0);
    EXPECT_DOUBLE_EQ(s.e_1_col, 0.0);
    EXPECT_DOUBLE_EQ(s.row_pitch[6], 0.0);
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    // A second check changes nothing more.
    Joint_Geom_Rec before{};
    Joint_Copy_Geom_Rec(&g, &before);
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 1, 0), 0);
    EXPECT_DOUBLE_EQ(s.end_plate.l, before.side[0].end_plate.l);
    EXPECT_DOUBLE_EQ(s.e_u, before.side[0].e_u);
}

// Bolt rows and row counts of an end plate.
TEST_F(JointCheck, RowCountsAndMissingPitches)
{
    struct Case {
        const char *what;
        int rows_only, auto_groups, tension, tension_bottom;
        int want_tension, want_tension_bottom, want_shear, want_shear_bottom;
    };
    const Case cases[] = {
        {"rows only in the groups asked: limited to n = 3", 0, 0, 5, 2, 3, 2, 3, 3},
        {"tension zone rows, groups given: shear = max(n - tension, 1)", 1, 0, 1, 3, 1, 3, 2, 1},
        {"tension zone rows, automatic groups: all n", 1, 1, 1, 1, 3, 3, 3, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        g.tension_zone_rows_only = c.rows_only;
        g.auto_bolt_groups = c.auto_groups;
        S().tension_rows = c.tension;
        S().tension_rows_bottom = c.tension_bottom;
        S().shear_rows = S().shear_rows_bottom = 7;
        EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
        EXPECT_EQ(S().tension_rows, c.want_tension);
        EXPECT_EQ(S().tension_rows_bottom, c.want_tension_bottom);
        EXPECT_EQ(S().shear_rows, c.want_shear);
        EXPECT_EQ(S().shear_rows_bottom, c.want_shear_bottom);
    }
    // Four rows with only the first pitch 60: the missing ones take it,
    // e_u = 300 - 50 - 3 * 60 = 70.
    Fill();
    S().rows = 4;
    S().row_pitch[0] = 60.0;
    S().row_pitch[1] = S().row_pitch[2] = 0.0;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(S().row_pitch[1], 60.0);
    EXPECT_DOUBLE_EQ(S().row_pitch[2], 60.0);
    EXPECT_DOUBLE_EQ(S().e_u, 70.0);
}

// The distance of the beam from the free column end.
TEST_F(JointCheck, FreeColumnEndDistance)
{
    struct Case {
        const char *what;
        int state, variant, conn_type;
        double e_1_col, incl_deg, want;
    };
    // The frame corner of variant 1 without the mode switch: e_o - tan θ t_c,fu
    // = 50 - tan 10° * 19 = 50 - 3.3502 = 46.6498.
    const double corner_incl = 50.0 - std::tan(10.0 * M_PI / 180.0) * 19.0;
    const Case cases[] = {
        {"beam-to-column, 0.3 mm: continuous column", JOINT_BEAM_TO_COLUMN, 1, JOINT_CONN_END_PLATE, 0.3, 0,
         0.0},
        {"beam-to-column, 25 mm < e_o: e_o", JOINT_BEAM_TO_COLUMN, 1, JOINT_CONN_END_PLATE, 25.0, 0, 50.0},
        {"beam-to-column, 80 mm kept", JOINT_BEAM_TO_COLUMN, 1, JOINT_CONN_END_PLATE, 80.0, 0, 80.0},
        {"beam-to-column welded, 0.05 mm: 0", JOINT_BEAM_TO_COLUMN, 1, JOINT_CONN_WELDED, 0.05, 0, 0.0},
        {"frame corner variant 1: e_o", JOINT_FRAME_CORNER, 1, JOINT_CONN_END_PLATE, 0.0, 0, 50.0},
        {"frame corner variant 1 inclined 10°", JOINT_FRAME_CORNER, 1, JOINT_CONN_END_PLATE, 0.0, 10.0,
         corner_incl},
        {"frame corner variant 2: e_o", JOINT_FRAME_CORNER, 2, JOINT_CONN_END_PLATE, 0.0, 0, 50.0},
        {"frame corner variant 3: 0", JOINT_FRAME_CORNER, 3, JOINT_CONN_END_PLATE, 70.0, 0, 0.0},
        {"welded frame corner: 0", JOINT_FRAME_CORNER, 1, JOINT_CONN_WELDED, 70.0, 0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        g.state = c.state;
        g.variant = c.variant;
        S().conn_type = c.conn_type;
        S().e_1_col = c.e_1_col;
        S().incl_deg = S().haunch_incl_deg = c.incl_deg;
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
        EXPECT_NEAR(S().e_1_col, c.want, 1e-9);
    }
}

// Two-sided beam-to-column joints: the free-end distance of side 1 follows
// from side 0's. e_0 = 100, e_o = 50 on both sides, no projections, offset
// s = 30: d = (e_0 - p_1) + (p_0 - o_0) + o_1 + s = 100 - 50 + 50 + 30 =
// 130 >= o_1, so e_1 = 130. With o_1 = 80 and s = -40 and e_0 = 60:
// d = 60 - 50 + 80 - 40 = 50 < 80: e_1 = o_1 = 80, e_0 = (o_0 - s) +
// (p_1 - p_0) = 90.
TEST_F(JointCheck, TwoSidedFreeEndDistancesAgree)
{
    Two_Sided();
    g.side_offset = 30.0;
    S(0).e_1_col = 100.0;
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(S(0).e_1_col, 100.0);
    EXPECT_DOUBLE_EQ(S(1).e_1_col, 130.0);

    Fill();
    Two_Sided();
    g.side_offset = -40.0;
    S(0).e_1_col = 60.0;
    S(1).e_o = 80.0;
    S(1).row_pitch[0] = S(1).row_pitch[1] = 80.0;
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(S(1).e_1_col, 80.0);
    EXPECT_DOUBLE_EQ(S(0).e_1_col, 90.0);
}

// A two-sided joint: a sub-heading per side, its lines indented by 0.3 cm,
// and an "ok" line for each side without an error.
TEST_F(JointCheck, TwoSidedJointHeadsEachSide)
{
    Two_Sided();
    int result = -1;
    {
        testutil::Doc_Capture doc;
        result = Joint_Check_And_Complete_Data(&g, 0, doc.stream(), 1, 0);
        const std::string text = doc.text();
        EXPECT_EQ(result, 0) << text;
        EXPECT_EQ(Lines(text),
                  (std::vector<std::string>{"╬HDatencheck", "Anschluss rechts:", OK, "Anschluss links:", OK}))
            << text;
        EXPECT_TRUE(doc.has_left_indent(0.3));
    }
    S(1).row_pitch[0] = S(1).row_pitch[1] = 150.0;
    const std::string text = Check(result, 1, 0);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Lines(text), (std::vector<std::string>{
                               "╬HDatencheck", "Anschluss rechts:", OK, "Anschluss links:",
                               "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"}))
        << text;
}

// A rib weld of 2 mm is raised to 3 mm with its line; no error, but the
// side gets no "ok" line.
TEST_F(JointCheck, RibWeldRaisedWithoutOkLine)
{
    S().rib_plate = 1;
    S().tri_rib.t = 10.0;
    S().tri_rib.l = 100.0;
    S().tri_rib_a = 2.0;
    int result = -1;
    const std::string text = Check(result);
    EXPECT_EQ(result, 0) << text;
    EXPECT_EQ(Lines(text),
              (std::vector<std::string>{
                  "╬HDatencheck",
                  "Dreieckrippe: wirksame Nahtdicke a╬\\R╬r < 3.0 mm, wird auf a╬\\R╬r = 3.0 mm gesetzt."}))
        << text;
    EXPECT_DOUBLE_EQ(S().tri_rib_a, 3.0);
    // The rib copy without width takes its length; 0.01 mm counts as no weld.
    Fill();
    S().rib_plate = 1;
    S().tri_rib.t = 10.0;
    S().tri_rib.l = 100.0;
    S().tri_rib_a = 0.01;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(S().tri_rib_a, 0.01);
    EXPECT_DOUBLE_EQ(S().tri_rib.b, 0.0);
}

// A filler narrower than the washer takes the washer diameter (37 mm for
// M20).
TEST_F(JointCheck, FillerAtLeastTheWasher)
{
    S().filler.b = 20.0;
    S().filler.l = 90.0;
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_DOUBLE_EQ(S().filler.b, 37.0);
    EXPECT_DOUBLE_EQ(S().filler.l, 90.0);
}

// Intermediate stiffeners beside column stiffeners: cut to the clear web
// c = h - t_fo - t_fu = 300 - 19 - 19 = 262 mm, marked as set; 1.5 mm thick
// they are switched off.
TEST_F(JointCheck, IntermediateStiffeners)
{
    const auto set = [&](double t) {
        Fill();
        g.col_stiffeners = 1;
        g.col_stiffener.t = 10.0;
        S().inter_stiffeners = 1;
        S().inter_stiffener_t = t;
        S().inter_stiffener_l = 300.0;
        S().inter_stiffener_d = 100.0;
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    };
    set(10.0);
    EXPECT_EQ(S().inter_stiffeners, 1);
    EXPECT_DOUBLE_EQ(S().inter_stiffener_l, 262.0);
    EXPECT_EQ(S().inter_stiffener_set, 1);
    set(1.5);
    EXPECT_EQ(S().inter_stiffeners, 0);
    EXPECT_EQ(S().inter_stiffener_set, 0);
}

// Intermediate stiffeners of both beams (10 mm, on the fixture's IPE 300
// both, t_fo 10.7) that meet in the column web: their levels d_0 - s +
// t_fo/2 and d_1 + t_fo/2 lie less than t = 10 apart, and they are too long
// to pass each other in the clear web c = 300 - 2·19 = 262 (or one has no
// length). The corrections switch a two-sided joint's intermediate
// stiffeners off, so the rule is run on its own with both marked as set.
TEST_F(JointCheck, IntermediateStiffenersOfBothBeamsOverlap)
{
    struct Case {
        const char *what;
        double offset, d_0, d_1, l_0, l_1;
        bool refused;
    };
    const Case cases[] = {
        {"same level, 150 + 150 > 262", 0.0, 100.0, 100.0, 150.0, 150.0, true},
        {"same level, 100 + 100 pass each other", 0.0, 100.0, 100.0, 100.0, 100.0, false},
        {"same level, one without length", 0.0, 100.0, 100.0, 0.0, 100.0, true},
        {"9 apart: 100 + 5.35 against 109 + 5.35", 0.0, 100.0, 109.0, 150.0, 150.0, true},
        {"10 apart", 0.0, 100.0, 110.0, 150.0, 150.0, false},
        {"left beam 20 lower: 100 - 20 meets 80", 20.0, 100.0, 80.0, 150.0, 150.0, true},
        {"left beam 20 lower: 100 - 20 misses 100", 20.0, 100.0, 100.0, 150.0, 150.0, false},
    };
    const std::string line = "Zwischensteifen an Träger rechts und links liegen übereinander!";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        g.col_stiffeners = 1;
        g.col_stiffener.t = 10.0;
        S().inter_stiffeners = 1;
        S().inter_stiffener_set = 1;
        S().inter_stiffener_t = 10.0;
        Two_Sided();
        g.side_offset = c.offset;
        S(0).inter_stiffener_d = c.d_0;
        S(1).inter_stiffener_d = c.d_1;
        S(0).inter_stiffener_l = c.l_0;
        S(1).inter_stiffener_l = c.l_1;
        testutil::Doc_Capture doc;
        const int result = Joint_Check_Both_Sides({g, 0, doc.stream(), 1, 1});
        EXPECT_EQ(result, c.refused ? 1 : 0);
        EXPECT_EQ(doc.text(), c.refused ? line + "\n" : "");
        const std::vector<std::string> boxes = testutil::Take_Message_Boxes();
        EXPECT_EQ(boxes, c.refused ? std::vector<std::string>{line} : std::vector<std::string>{});
    }
    // Through the whole check the two-sided joint loses them.
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(S(0).inter_stiffeners, 0);
    EXPECT_EQ(S(1).inter_stiffeners, 0);
}

namespace {

// A frame corner of variant 3 on the fixture's sections: HEB 300 column
// (h_c = 300, b = 300), IPE 300 beam (h_b = 300, b = 150). With h_c = h_b,
// tan psi = (h_c / cos θ - tan θ h_b) / h_b = 1/cos θ - tan θ = tan(45° -
// θ/2), so psi = 45° - θ/2 and beta = 90° - (θ + psi) = 45° - θ/2.
struct Corner3Check : JointCheck {
    void Corner(int conn_type, double incl_deg)
    {
        Fill();
        g.state = JOINT_FRAME_CORNER;
        g.variant = 3;
        S().conn_type = conn_type;
        S().incl_deg = S().haunch_incl_deg = incl_deg;
        S().weld[0].a = S().weld[2].a = 5.0;
    }
};

} // namespace

// The welded corner with a 10 mm intermediate plate.
// θ = 0: beta = 45°, h_o = max(0, T tan(θ - 90° + beta)) = max(0, -10) = 0,
// h_u = max(0, T/2 tan beta) = 5, l = h_b / cos psi + h_u + h_o = 300 √2 + 5
// = 429.2641, b = max(300, 300, 150, 150) = 300.
// θ = 10°: beta = psi = 40°, h_u = 5 tan 40° = 4.1955, l = 300 / cos 40° +
// 4.1955 = 391.6222 + 4.1955 = 395.8177. Top weld at θ + beta = 50°, bottom
// weld at 180° - 50° = 130°.
TEST_F(Corner3Check, WeldedCornerIntermediatePlate)
{
    struct Case {
        double incl_deg, beta, h_u, length, top_theta, bottom_theta;
    };
    const Case cases[] = {
        {0.0, 45.0, 5.0, 300.0 * std::sqrt(2.0) + 5.0, 45.0, 135.0},
        {10.0, 40.0, 5.0 * std::tan(40.0 * M_PI / 180.0), 300.0 / std::cos(40.0 * M_PI / 180.0) + 4.195498,
         50.0, 130.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.incl_deg);
        Corner(JOINT_CONN_WELDED, c.incl_deg);
        g.inter_plate.t = 10.0;
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
        EXPECT_NEAR(S().derived_angle, c.beta, 1e-9);
        EXPECT_DOUBLE_EQ(g.inter_plate_h_o, 0.0);
        EXPECT_NEAR(g.inter_plate_h_u, c.h_u, 1e-9);
        EXPECT_NEAR(g.inter_plate.l, c.length, 1e-5);
        EXPECT_DOUBLE_EQ(g.inter_plate.b, 300.0);
        EXPECT_EQ(S().weld[0].type, WELD_FILLET);
        EXPECT_NEAR(S().weld[0].theta, c.top_theta, 1e-9);
        EXPECT_NEAR(S().weld[2].theta, c.bottom_theta, 1e-9);
        // The sketches and the calculation read the same angle.
        const double derived = S().derived_angle;
        S().derived_angle = 0.0;
        EXPECT_NEAR(Joint_Corner3_Plate_Angle(&g, 0), derived, 1e-12);
    }
}

// The end-plate corner, t_p = 20 mm, θ = 0: h_u = max(0, t_p tan 45°) = 20,
// h_o = max(0, t_p tan(-45°)) = 0, l = 300 √2 + 20 = 444.2641;
// e_u = 444.2641 - 50 - 200 = 194.2641.
TEST_F(Corner3Check, EndPlateCorner)
{
    Corner(JOINT_CONN_END_PLATE, 0.0);
    EXPECT_EQ(Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0), 0);
    EXPECT_NEAR(S().derived_angle, 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(S().end_plate_h_o, 0.0);
    EXPECT_NEAR(S().end_plate_h_u, 20.0, 1e-9);
    EXPECT_NEAR(S().end_plate.l, 300.0 * std::sqrt(2.0) + 20.0, 1e-9);
    EXPECT_NEAR(S().e_u, 300.0 * std::sqrt(2.0) + 20.0 - 250.0, 1e-9);
}

// The end plate of a frame corner of variant 2 lies along the column:
// overhangs -20 on a 19 mm column flange become -0.8 * 19 = -15.2 mm,
// l = h_c + h_u + h_o = 300 - 30.4 = 269.6.
TEST_F(JointCheck, CornerVariant2EndPlateAlongTheColumn)
{
    g.state = JOINT_FRAME_CORNER;
    g.variant = 2;
    S().end_plate_h_o = S().end_plate_h_u = -20.0;
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(S().end_plate_h_o, -15.2);
    EXPECT_NEAR(S().end_plate.l, 269.6, 1e-9);
}

// Welded beam splice: without an intermediate plate three butt welds at 0°
// (the both-sides switch from the side's); with a 10 mm plate fillet welds at
// 90° (top 90 - 5 = 85°, bottom 90 + 5 = 95° for a beam inclined by 5°) and
// the plate as wide as the wider flange (150) and as long as the joint
// section, h / cos 5° = 301.1462, plus both overhangs (10 + 20).
TEST_F(JointCheck, WeldedBeamSpliceWelds)
{
    const auto splice = [&](double plate_t, double incl) {
        Fill();
        g.state = JOINT_BEAM_SPLICE;
        S().conn_type = JOINT_CONN_WELDED;
        S().weld_both_sides = 1;
        S().incl_deg = S().haunch_incl_deg = incl;
        for (Weld_Rec &w : S().weld) w.a = 5.0;
        g.inter_plate.t = plate_t;
        g.inter_plate_h_o = 10.0;
        g.inter_plate_h_u = 20.0;
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    };
    splice(0.0, 0.0);
    for (const Weld_Rec &w : S().weld) {
        EXPECT_EQ(w.type, WELD_BUTT);
        EXPECT_DOUBLE_EQ(w.theta, 0.0);
        EXPECT_EQ(w.full_penetration, 1);
    }
    EXPECT_DOUBLE_EQ(g.inter_plate.l, 0.0);
    splice(10.0, 5.0);
    EXPECT_EQ(S().weld[0].type, WELD_FILLET);
    EXPECT_NEAR(S().weld[0].theta, 85.0, 1e-9);
    EXPECT_DOUBLE_EQ(S().weld[1].theta, 90.0);
    EXPECT_NEAR(S().weld[2].theta, 95.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.inter_plate.b, 150.0);
    EXPECT_NEAR(g.inter_plate.l, 300.0 / std::cos(5.0 * M_PI / 180.0) + 30.0, 1e-9);
}

// The separation layer behind the end plate of a beam splice: its size
// from the end plate less the 10 mm edge on each side, its thickness at most
// max(t_p, 20).
TEST_F(JointCheck, SeparationLayer)
{
    struct Case {
        const char *what;
        double plate_t, plate_b, h_o, layer_t;
        int want_result;
        double want_t;
        std::string line;
    };
    const Case cases[] = {
        {"1280 x 130 (l = 1000 + 300 - 20): multi-part hint, no error", 20.0, 150.0, 1000.0, 10.0, 0, 10.0,
         "Die maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig "
         "eingebaut "
         "werden " +
             VIOLET},
        {"1280 wide: size exceeded", 20.0, 1300.0, 0.0, 10.0, 1, 10.0,
         "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!"},
        {"30 mm behind a 25 mm plate: 25 mm", 25.0, 150.0, 0.0, 30.0, 0, 25.0, ""},
        {"30 mm behind a 15 mm plate: 20 mm, thicker than the plate", 15.0, 150.0, 0.0, 30.0, 1, 20.0,
         "Die Trennschichtdicke ist größer als die Stirnblechdicke " + RED},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        g.state = JOINT_BEAM_SPLICE;
        Joint_Side_Rec &s = S();
        s.separation_layer = 1;
        s.end_plate.t = c.plate_t;
        s.end_plate.b = c.plate_b;
        s.end_plate_h_o = c.h_o;
        s.e_o = c.h_o + 50.0;
        s.layer.t = c.layer_t;
        s.layer_edge = 10.0;
        s.layer_gamma = 3.0;
        int result = -1;
        const std::string text = Check(result, 1, 0);
        EXPECT_EQ(result, c.want_result) << text;
        EXPECT_DOUBLE_EQ(s.layer.t, c.want_t);
        EXPECT_DOUBLE_EQ(s.layer.b, c.plate_b - 20.0);
        EXPECT_DOUBLE_EQ(s.layer.l, c.h_o + 300.0 - 20.0);
        EXPECT_DOUBLE_EQ(s.layer_gamma, 1.0);
        EXPECT_TRUE(c.line.empty() || Has_Line(text, c.line)) << text;
        EXPECT_EQ(Contains(text, OK), c.want_result == 0) << text;
    }
}

// A head plate of a frame corner of variant 1 is effective when the end
// plate projects less than its thickness above the beam.
TEST_F(JointCheck, CornerHeadPlateEffective)
{
    for (const double h_o : {0.0, 30.0}) {
        SCOPED_TRACE(h_o);
        Fill();
        g.state = JOINT_FRAME_CORNER;
        g.variant = 1;
        g.head_plate_t = 20.0;
        S().end_plate_h_o = h_o;
        S().e_o = h_o + 50.0;
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
        EXPECT_EQ(g.head_plate_effective, h_o < 20.0 ? 1 : 0);
    }
}

// The preload of the side bolt (HV set): none for a bolt that cannot be
// preloaded (4.6); a preloadable bolt that is not slip-resistant keeps a given value
// but not a negative one; a slip-resistant M20 8.8 gets the full
// F_p,C = 0.7 f_ub A_s = 0.7 * 800 * 245 = 137200 N.
TEST_F(JointCheck, SideBoltPreload)
{
    struct Case {
        const char *what;
        int class_index, slip_resistant;
        double given, want;
    };
    const Case cases[] = {
        {"4.6: not preloadable", 0, 0, 1000.0, 0.0},
        {"8.8, negative value", 5, 0, -5.0, 0.0},
        {"8.8, value kept", 5, 0, 1000.0, 1000.0},
        {"8.8 slip-resistant: full preload", 5, 1, 1000.0, 137200.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        S().bolt.class_index = c.class_index;
        S().bolt.hv_set = 1;
        S().bolt.slip_resistant = c.slip_resistant;
        S().layer_preload = c.given;
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
        EXPECT_NEAR(S().layer_preload, c.want, 1e-6);
    }
}

// Web plates take the material of the web they reinforce and lose their
// width; a weld throat given for a plate without thickness becomes the web
// thickness (column HEB 300: t_w = 11; beam IPE 300: t_w = 7.1). Beside
// column stiffeners (or beam ribs) the plate's length is derived later.
TEST_F(JointCheck, WebPlatesOfColumnAndBeam)
{
    g.state = JOINT_FRAME_CORNER;
    g.variant = 2;
    g.check_web_plate_dims = 1;
    g.col_web_plates = 1;
    g.col_web_plate.t = 0.0;
    g.col_web_plate.b = 50.0;
    g.col_web_plate.l = 200.0;
    g.col_web_plate_a = 5.0;
    g.col_stiffeners = 1;
    g.column.matl.grade = 2;
    g.col_web_plate.material.grade = 0;
    Joint_Side_Rec &s = S();
    s.web_plates = 1;
    s.web_plate.t = 0.0;
    s.web_plate.b = 40.0;
    s.web_plate.l = 150.0;
    s.web_plate_a = 4.0;
    s.ribs = 1;
    s.rib.t = 10.0;
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(g.col_web_plate.b, 0.0);
    EXPECT_DOUBLE_EQ(g.col_web_plate.l, 0.0);
    EXPECT_DOUBLE_EQ(g.col_web_plate_a, 11.0);
    EXPECT_EQ(g.col_web_plate.material.grade, 2);
    EXPECT_DOUBLE_EQ(s.web_plate.b, 0.0);
    EXPECT_DOUBLE_EQ(s.web_plate.l, 0.0);
    EXPECT_DOUBLE_EQ(s.web_plate_a, 7.1);
}

// A T-joint of variant 1 with a welded side has no head plate.
TEST_F(JointCheck, TJointWithWeldedSideDropsTheHeadPlate)
{
    g.state = JOINT_T_JOINT;
    g.variant = 1;
    S().conn_type = JOINT_CONN_WELDED;
    Joint_Copy_Side(&S(0), &S(1));
    g.head_plate_t = 20.0;
    g.head_plate_effective = 1;
    g.head_plate.t = 20.0;
    g.head_plate.b = 300.0;
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_EQ(g.sides, 2);
    EXPECT_EQ(g.head_plate_effective, 0);
    EXPECT_DOUBLE_EQ(g.head_plate.t, 0.0);
    EXPECT_DOUBLE_EQ(g.head_plate.b, 0.0);
}

// A flange-cleat side leaves the check with all inclinations 0.
TEST_F(JointCheck, FlangeCleatSideIsNotInclined)
{
    joint_test::Set_Cleats(S(), 100.0, 100.0, 10.0, 150.0, 0.0);
    S().incl_deg = 10.0;
    S().haunch_incl_deg = 15.0;
    S().joint_incl_deg = 12.0;
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
    EXPECT_DOUBLE_EQ(S().incl_deg, 0.0);
    EXPECT_DOUBLE_EQ(S().haunch_incl_deg, 0.0);
    EXPECT_DOUBLE_EQ(S().joint_incl_deg, 0.0);
}

// The completing step runs the check's completions without its rules. Here
// the rows run out of the plate (pitches 130 mm: e_u = 300 - 50 - 2 * 130 =
// -10 mm), a fitted bolt has its thread in the shear plane and the bolt
// spacing rules are on: the check refuses all three with lines and boxes;
// the completion shows no box, raises no hint and leaves the derived values
// the check works with: l = 0 + 0 + 300 = 300 mm, e_u = -10 mm, the width
// between the bolt axes 150 - 2 * 40 = 70 mm, the rows and kinds of the
// unused table rows reset.
TEST_F(JointCheck, CompletionDerivesWhatTheCheckJudgesAndJudgesNothing)
{
    S().row_pitch[0] = S().row_pitch[1] = 130.0;
    S().bolt.fitted = 1;
    S().thread_in_shear_plane = 1;
    g.check_bolt_spacing = 1;
    S().end_plate.l = 0.0;
    S().inner_width = 0.0;
    S().row_bolts[5] = 4;

    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Check_Data(&g, 0, doc.stream(), 1, 1), 1);
    const std::string text = doc.text();
    EXPECT_TRUE(Contains(text, "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!"))
        << text;
    EXPECT_TRUE(Contains(text, "Bei Passschrauben liegt der Schaft in der Scherfuge")) << text;
    EXPECT_TRUE(Contains(text, "Schraubenabstände")) << text;
    EXPECT_FALSE(testutil::Take_Message_Boxes().empty());
    EXPECT_DOUBLE_EQ(S().end_plate.l, 0.0); // the check judged a copy

    doc_ec3_hint_pending = 0;
    Joint_Complete_Data(&g, 0);
    EXPECT_TRUE(testutil::Take_Message_Boxes().empty());
    EXPECT_EQ(doc_ec3_hint_pending, 0);
    EXPECT_DOUBLE_EQ(S().end_plate.l, 300.0);
    EXPECT_DOUBLE_EQ(S().e_u, -10.0);
    EXPECT_DOUBLE_EQ(S().inner_width, 70.0);
    EXPECT_EQ(S().row_bolts[5], 2);
    EXPECT_DOUBLE_EQ(S().row_pitch[2], 0.0);
    EXPECT_EQ(S().bolt.fitted, 1); // refused, not mended
}
