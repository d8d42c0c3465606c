// The detail views after the printed drawing of the joint: the plans of the
// splice plate groups, the end-plate views, the flange-cleat section, the
// details block, and the row that places them side by side.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "joint_fixture.h"
#include "mtools/moliplot.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_block.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_laschen.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_seite.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_stirn.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_winkel.h"
#include "stahl_ec3/check_complete.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;
using testutil::Dimension_Texts;
using testutil::Lines;
using testutil::Quoted;

namespace {

// The text angles (degrees) of the turned texts: the values of the
// dimension lines along a vertical.
std::vector<double> Text_Angles(const std::string &doc)
{
    std::vector<double> angles;
    for (const std::string &line : Lines(doc))
        if (line.rfind(" 14 ", 0) == 0) angles.push_back(std::stod(line.substr(4)));
    return angles;
}

// No text reads upside down: every angle within a quarter turn of upright.
void Expect_Upright(const std::string &doc)
{
    for (double a : Text_Angles(doc)) {
        const double r = std::remainder(a, 360.0);
        EXPECT_LE(std::fabs(r), 90.0 + 1e-6) << "text angle " << a;
    }
}

// Bolts seen head-on: each draws its shank as one dashed circle.
int Plan_View_Bolts(const std::string &doc) { return Count(doc, "\n 38 2 0.03 0.05 0\n"); }
int Blocks(const std::string &doc) { return Count(doc, "#SHOWGRAFIC"); }
// Dashed lines (beam ends under a plate, the separation layer).
int Dashed(const std::string &doc) { return Count(doc, "\n 38 2 0.1 0.1 0\n"); }

// A flange group: outer plate 15 x 200 x 400, inner plates 12 x 80 x 400,
// in each beam 2 columns of 1 bolt per flange half, e1 = 40, p1 = 80,
// e2 = 40. With the gap 10: e1' = 400/2 - 10/2 - 40 - 80 = 75 (last bolt to
// the beam end), a_x = 2 * 75 + 10 = 160, a_z = 200 - 2 * 40 = 120 (the two
// bolt fields across the web), the inner plates' remaining edge 80 - 40.
Splice_Plate_Group_Rec Flange_Group()
{
    Splice_Plate_Group_Rec p{};
    p.has_outer_plates = p.has_inner_plates = 1;
    p.outer_plate.t = 15.0;
    p.outer_plate.b = 200.0;
    p.outer_plate.l = 400.0;
    p.inner_plate.t = 12.0;
    p.inner_plate.b = 80.0;
    p.inner_plate.l = 400.0;
    splice_test::Set_Pattern(p, 2, 1, 40.0, 80.0, 40.0, 0.0);
    for (Splice_Bolt_Pattern_Rec *b : {&p.bolts_left, &p.bolts_right}) {
        b->bolt.d = 20.0;
        b->bolt.head_e = 33.0;
        b->bolt.washer_d = 37.0;
        b->e11 = 75.0;
        b->e22 = 40.0;
    }
    p.w1 = 160.0;
    p.w2 = 120.0;
    return p;
}

std::string Draw_Group(const Splice_Plate_Group_Rec &p, double gap, int index, int flags)
{
    testutil::Doc_Capture doc;
    Joint_Sketch_Draw_Plate_Group_Detail(16, 43, p, 100.0, 400.0, 400.0, gap, index, doc.stream(), flags);
    return doc.raw();
}

} // namespace

TEST(PlateGroupDetail, FlangeGroupWithInnerPlatesAndGap)
{
    const std::string doc = Draw_Group(Flange_Group(), 10.0, 0, 6);
    EXPECT_EQ(Blocks(doc), 1);
    EXPECT_TRUE(Contains(doc, "\xAEObergurt\xAF"));
    const std::vector<std::string> expected = {
        "400",              // plate length above
        "200",              // equal patterns: only the plate width on the left
        "40",  "80",  "75", // below: e1, p1, then e1' to the left beam's end (gap above 0.1)
        "40",  "120", "40", // right: e2, the distance a_z of the two fields, e2 mirrored
        "40",  "40",        // inner plates, right: e2, remaining edge
        "40",               // left: the clear distance 200 - 2 x 80 between the inner plates
        "80",               // left: one inner plate's width (equal patterns)
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    // Outer plate: 2 beams x 2 columns x 1 bolt, mirrored: 8; each inner
    // plate 2 x 2 x 1: 8 more.
    EXPECT_EQ(Plan_View_Bolts(doc), 16);
    EXPECT_EQ(Dashed(doc), 3) << "the beam ends under the outer and both inner plates";
    Expect_Upright(doc);
}

TEST(PlateGroupDetail, UnequalWebPatternsWithoutGapChainAcrossTheJoint)
{
    Splice_Plate_Group_Rec p{};
    p.has_outer_plates = 1;
    p.outer_plate.b = 200.0;
    p.outer_plate.l = 330.0;
    splice_test::Set_Pattern(p, 2, 2, 40.0, 70.0, 50.0, 100.0);
    p.bolts_left.e22 = p.bolts_right.e22 = 50.0; // 200 - 50 - 100
    p.bolts_right.rows = 3;
    p.bolts_right.e1 = 30.0;
    p.bolts_right.p1 = 50.0;
    p.w1 = 330.0 - 40.0 - 70.0 - 30.0 - 2.0 * 50.0; // 90 between the innermost columns
    for (Splice_Bolt_Pattern_Rec *b : {&p.bolts_left, &p.bolts_right}) {
        b->bolt.d = 20.0;
        b->bolt.head_e = 33.0;
    }
    const std::string doc = Draw_Group(p, 0.0, 1, 2);
    EXPECT_TRUE(Contains(doc, "\xAESteg\xAF"));
    const std::vector<std::string> expected = {
        "330",                                // length
        "50",  "100", "50",                   // left, pattern 1: e2, p2, e2' (web: one field)
        "40",  "70",  "90", "50", "50", "30", // below: e1, p1, a_x, 2 x p1 and e1 of pattern 2
        "50",  "100", "50",                   // right, pattern 2
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    EXPECT_EQ(Plan_View_Bolts(doc), 2 * 2 + 3 * 2) << "no mirrored bolts on a web plate";
    EXPECT_EQ(Dashed(doc), 0) << "no gap, no beam-end lines";
}

TEST(PlateGroupDetail, NothingWithoutStreamPlatesOrScale)
{
    Splice_Plate_Group_Rec none{};
    EXPECT_EQ(Blocks(Draw_Group(none, 10.0, 0, 6)), 0);
    testutil::Doc_Capture doc;
    Joint_Sketch_Draw_Plate_Group_Detail(16, 43, Flange_Group(), 0.0005, 400, 400, 10, 0, doc.stream(), 6);
    EXPECT_EQ(Blocks(doc.raw()), 0);
    Joint_Sketch_Draw_Plate_Group_Detail(16, 43, Flange_Group(), 100, 400, 400, 10, 0, nullptr, 6);
}

TEST(PlateGroupDetail, InnerPlatesOnlyGiveCaptionAndDimensions)
{
    Splice_Plate_Group_Rec p = Flange_Group();
    p.has_outer_plates = 0;
    const std::string doc = Draw_Group(p, 10.0, 2, 2);
    EXPECT_EQ(Blocks(doc), 1);
    EXPECT_TRUE(Contains(doc, "\xAEUntergurt\xAF"));
    EXPECT_EQ(Plan_View_Bolts(doc), 0);
    EXPECT_EQ(Dimension_Texts(doc).size(), 8u) << "length, width, three below, three at the right";
}

namespace {

// The beam-to-column fixture with an end plate 150 x 400 reaching 50 mm
// beyond both flanges of the IPE 300, e2 = 35 (gauge 150 - 70 = 80), three
// rows of two bolts from 40 mm below the plate's top edge, pitches 100.
struct EndPlateDetail : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(joint);
        Joint_Side_Rec &s = joint.geom.side[0];
        s.end_plate_h_o = s.end_plate_h_u = 50.0;
        s.e_2 = 35.0;
        s.rows = 3;
        s.e_o = 40.0;
        s.row_pitch[0] = s.row_pitch[1] = 100.0;
        for (int i = 0; i < 3; i++) s.row_bolts[i] = 2;
    }
    void TearDown() override { Joint_Free(&joint); }
    std::string Draw(int flags, double *width = nullptr, double u = 50.0)
    {
        testutil::Doc_Capture doc;
        const double w =
            Joint_Sketch_Draw_End_Plate_Detail(16, 43, joint.geom, 0.0, 0.0, u, 0, doc.stream(), flags);
        if (width) *width = w;
        return doc.raw();
    }
};

} // namespace

TEST_F(EndPlateDetail, BoltPatternViewNumbersRowsFromBothEnds)
{
    double w = 0.0;
    const std::string doc = Draw(JOINT_PLATE_VIEW_BOLTS, &w);
    EXPECT_EQ(Blocks(doc), 1);
    EXPECT_NEAR(w, 150.0 / 50.0 + 2.4, 1e-9) << "W * f + 2.4 with W = 150 mm at 50 mm per cm";
    EXPECT_TRUE(Contains(doc, "Details ╬S(Schnitt A - A)"));
    const std::vector<std::string> expected = {
        "35",  "80",  "35",         // across: e2, gauge, e2
        "150",                      // the plate width
        "40",  "100", "100", "160", // the rows: 40, the pitches, 400 - 240 to the bottom edge
        "400",                      // the plate length
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    EXPECT_EQ(Plan_View_Bolts(doc), 6);
    for (const char *label : {"oben Zug", "unten Zug"})
        EXPECT_TRUE(Contains(doc, testutil::Joined({"\xAE", label, "\xAF"}))) << label;
    EXPECT_EQ(Count(doc, "\xAE"
                         "1\xAF"),
              2)
        << "row 1 from the top is row 1 from the bottom of the other count";
    EXPECT_EQ(Count(doc, "\xAE"
                         "3\xAF"),
              2);
    Expect_Upright(doc);
}

TEST_F(EndPlateDetail, FourBoltRowsAndRowsWithoutBolts)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.bolts_per_row = 4;
    s.e_2 = 25.0;
    s.w_2 = 30.0; // inner gauge 150 - 50 - 60 = 40
    s.row_bolts[0] = 4;
    s.row_bolts[1] = 0; // skipped, still counted
    s.row_bolts[2] = 2;
    s.row_kind[2] = 1; // on the inner gauge
    const std::string doc = Draw(JOINT_PLATE_VIEW_BOLTS);
    const std::vector<std::string> across = {"25", "30", "40", "30", "25", "150"};
    const std::vector<std::string> dims = Dimension_Texts(doc);
    ASSERT_GE(dims.size(), across.size());
    EXPECT_EQ(std::vector<std::string>(dims.begin(), dims.begin() + 6), across);
    EXPECT_EQ(Plan_View_Bolts(doc), 4 + 0 + 2);
    EXPECT_EQ(Count(doc, "\xAE"
                         "2\xAF"),
              2)
        << "the empty row keeps its numbers";
}

TEST_F(EndPlateDetail, BoltPatternAndColumnSideStandSideBySide)
{
    double w = 0.0;
    const std::string doc = Draw(JOINT_PLATE_VIEW_BOLTS | JOINT_PLATE_VIEW_COLUMN, &w);
    EXPECT_EQ(Blocks(doc), 2);
    // A: 150 mm wide; D: the HEB 300's 300 mm flange; each W * f + 2.4.
    EXPECT_NEAR(w, (150.0 / 50.0 + 2.4) + (300.0 / 50.0 + 2.4), 1e-9);
    EXPECT_TRUE(Contains(doc, "#OLI_RESTOREYPOS 1"));
}

TEST_F(EndPlateDetail, OtherSidesGetNothing)
{
    for (int type : {JOINT_CONN_CLEATS, JOINT_CONN_COVER_PLATES, JOINT_CONN_WELDED}) {
        joint.geom.side[0].conn_type = type;
        double w = 1.0;
        const std::string doc = Draw(2 | 4 | 16, &w);
        EXPECT_EQ(w, 0.0) << type;
        EXPECT_EQ(Blocks(doc), 0) << type;
    }
}

TEST_F(EndPlateDetail, WeldedSideOfSpliceShowsItsIntermediatePlate)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_SPLICE;
    g.side[0].conn_type = JOINT_CONN_WELDED;
    g.inter_plate.t = 0.1;
    g.inter_plate.b = 180.0;
    g.inter_plate.l = 360.0;
    EXPECT_EQ(Draw(2 | 4 | 16), "") << "a plate of 0.1 mm is none";
    g.inter_plate.t = 20.0;
    double w = 0.0;
    const std::string doc = Draw(2 | 4 | 16, &w);
    EXPECT_EQ(Blocks(doc), 2) << "no bolt pattern: views B and D";
    // B: max(150 mm flanges, 180 mm plate); D: the HEB 300's 300 mm flange.
    EXPECT_NEAR(w, (180.0 / 50.0 + 2.4) + (300.0 / 50.0 + 2.4), 1e-9);
}

TEST_F(EndPlateDetail, WithoutStreamThePlateGoesIntoTheOpenDrawing)
{
    // The drawing open at the call is the caller's (here a capture of its
    // own, not whatever an earlier drawing left behind): the plate's records
    // go into it, and no width is returned.
    testutil::Doc_Capture doc;
    plot_window.plot_doc_stream = doc.stream();
    EXPECT_EQ(Joint_Sketch_Draw_End_Plate_Detail(16, 43, joint.geom, 0.0, 0.0, 50.0, 0, nullptr, 2), 0.0);
    plot_window.plot_doc_stream = nullptr;
    EXPECT_FALSE(doc.raw().empty());
}

namespace {

// Flange cleats on the HEB 300 column: an angle with legs 100 (along the
// beam) and 100 (up the column), 10 mm thick, 150 mm long across the
// flange, 10 mm from the column; e2 = 35 (gauge 80); the column bolt 60 mm
// from the leg's far end; two rows in the beam leg, 40 from its end, pitch
// 40; nut height 16.
struct CleatDetail : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(joint);
        Joint_Side_Rec &s = joint.geom.side[0];
        joint_test::Set_Cleats(s, 100.0, 100.0, 10.0, 150.0, 10.0);
        s.e_2 = 35.0;
        s.e_o = 60.0;
        s.cleat_rows = 2;
        s.cleat_e_t = 40.0;
        s.cleat_p_t = 40.0;
        s.bolt.nut_m = 16.0;
    }
    void TearDown() override { Joint_Free(&joint); }
};

} // namespace

TEST_F(CleatDetail, SectionAndViewAcrossTheBeam)
{
    testutil::Doc_Capture doc;
    const double w =
        Joint_Sketch_Draw_Cleat_Section(16, 43, joint.geom, 0.0, 0.0, 50.0, 0, doc.stream(), 2 | 4);
    // View A: W = max(150, 100 + 2 x 16 + 19) = 151 mm, at 50 mm per cm.
    EXPECT_NEAR(w, 151.0 / 50.0 + 2.0, 1e-9) << "the width of view A only";
    const std::string text = doc.raw();
    EXPECT_EQ(Blocks(text), 2);
    const std::vector<std::string> expected = {
        "40",  "40", "20", // along the leg from its end: e, p, the rest 100 - 80 to the column
        "90",  "10",       // the leg less the gap, the gap
        "60",  "40",       // up the column leg: the bolt 60 from its end, 40 to the beam flange
        "100",             // the whole leg
        "35",  "80", "35", // view B: e2, the gauge, e2
        "150",             // the cleat, shorter than the 150 mm flange of the IPE 300: one piece
    };
    EXPECT_EQ(Dimension_Texts(text), expected);
    EXPECT_EQ(Plan_View_Bolts(text), 2) << "the two column bolts end-on in view B";
    EXPECT_EQ(Count(text, "Details ╬S(Schnitt A - A)"), 1) << "one heading for both views";
    Expect_Upright(text);
}

TEST_F(CleatDetail, CleatLongerThanTheFlangeGetsThreePieces)
{
    joint.geom.side[0].cleat_length = 190.0; // 20 mm beyond each side of the 150 mm flange
    testutil::Doc_Capture doc;
    Joint_Sketch_Draw_Cleat_Section(16, 43, joint.geom, 0.0, 0.0, 50.0, 0, doc.stream(), 4);
    const std::vector<std::string> dims = Dimension_Texts(doc.raw());
    const std::vector<std::string> expected = {"35", "120", "35", "20", "150", "20"};
    EXPECT_EQ(dims, expected);
}

TEST_F(CleatDetail, OtherConnectionTypesDrawNothing)
{
    for (int type : {JOINT_CONN_WELDED, JOINT_CONN_END_PLATE, JOINT_CONN_COVER_PLATES}) {
        joint.geom.side[0].conn_type = type;
        testutil::Doc_Capture doc;
        EXPECT_EQ(Joint_Sketch_Draw_Cleat_Section(16, 43, joint.geom, 0, 0, 50, 0, doc.stream(), 6), 0.0);
        EXPECT_EQ(doc.raw(), "") << type;
    }
}

namespace {

struct SpliceRow : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        splice_test::Fill_Splice(joint);
        joint.geom.state = JOINT_BEAM_SPLICE;
        joint.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
    // Beams: the welded I 300 x 200 (t_f 15, t_w 10) of the splice tests,
    // flange groups as Flange_Group, the web plate 300 long.
    void Make_I_Beam_Splice()
    {
        Joint_Geom_Rec &g = joint.geom;
        splice_test::Set_I_Beam(g.side[0].section);
        splice_test::Set_I_Beam(g.side[1].section);
        for (int k : {0, 2}) g.plate_group[k] = Flange_Group();
        g.plate_group[1].outer_plate.l = 300.0;
        Joint_Derive_Values(&joint);
        Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0);
        testutil::Take_Message_Boxes();
    }
    std::string Draw(int detail, double scale = 10.0)
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, 0, nullptr, scale, JOINT_LOADS_FACE, doc.stream(), detail, 0);
        return doc.raw();
    }
};

} // namespace

TEST_F(SpliceRow, FlatBarSpliceHasNoDetailViewsButMovesOn)
{
    ASSERT_EQ(Joint_Check_And_Complete_Data(&joint.geom, 0, nullptr, 0, 0), 0);
    const std::string doc = Draw(1);
    EXPECT_EQ(Blocks(doc), 1) << "the drawing alone";
    // The plate-group step still places its (empty) row at x_left = 0 and
    // resets the margins after it.
    EXPECT_EQ(Count(doc, "#OLI_MARGINS 1 0 0"), 2);
    EXPECT_EQ(Count(doc, "#OLI_STOREYPOS 1"), 1);
}

TEST_F(SpliceRow, IBeamSpliceShowsDetailsAndThreePlatePlansInOrder)
{
    Make_I_Beam_Splice();
    const std::string doc = Draw(1);
    // The drawing, the details block of the section, then T, B, W.
    EXPECT_EQ(Blocks(doc), 5);
    EXPECT_TRUE(Contains(doc, "Details ╬S(Schnitt A - A)"));
    const size_t t = doc.find("\xAEObergurt\xAF"), b = doc.find("\xAEUntergurt\xAF"),
                 w = doc.find("\xAESteg\xAF");
    ASSERT_NE(t, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(w, std::string::npos);
    EXPECT_LT(t, b);
    EXPECT_LT(b, w);
    Expect_Upright(doc);
    EXPECT_FALSE(Text_Angles(doc).empty());
    // The views take the drawing's scale 1:10 (u = 100 mm per cm). The
    // details block is 200 / 100 + 2 = 4 cm wide, so the plans start at
    // 4 cm; each plan is 400 / 100 + 2 = 6 cm wide: B at 10 cm, W at 16 cm.
    for (const char *margin : {"#OLI_MARGINS 1 4 0\n", "#OLI_MARGINS 1 10 0\n", "#OLI_MARGINS 1 16 0\n"})
        EXPECT_TRUE(Contains(doc, margin)) << margin;
}

TEST_F(SpliceRow, DetailsBlockOfASpliceShowsOnlyTheSection)
{
    Make_I_Beam_Splice();
    const std::string doc = Draw(1);
    const size_t a = doc.find("Details ╬S");
    ASSERT_NE(a, std::string::npos);
    const size_t e = doc.find("\n -1\n", a);
    const std::vector<std::string> dims = Dimension_Texts(doc.substr(a, e - a));
    // b_fu 200; t_fo 15, the web between the flanges 270, t_fu 15; h 300; t_w 10.
    const std::vector<std::string> expected = {"200", "15", "270", "15", "300", "10"};
    EXPECT_EQ(dims, expected);
}

TEST_F(SpliceRow, MinimalDetailAndBothSidesInOneDrawingGetNoRow)
{
    Make_I_Beam_Splice();
    EXPECT_EQ(Blocks(Draw(0)), 1);
    EXPECT_FALSE(Contains(Draw(0), "#OLI_MARGINS"));
}

namespace {

// The side view of an end plate on the welded I 300 x 200 (t_f 15, t_w 10)
// at the HEB 300 column: plate 150 wide in a view 200 wide, three rows of
// two bolts at pitches 100, the section's faces at z 0 and 300.
struct SideViewParts : ::testing::Test {
    Joint_Rec joint{};
    Joint_Sketch_Side_View_Rec view{};
    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(joint);
        Joint_Side_Rec &s = joint.geom.side[0];
        splice_test::Set_I_Beam(s.joint_section);
        s.rows = 3;
        s.row_pitch[0] = s.row_pitch[1] = 100.0;
        for (int i = 0; i < 3; i++) s.row_bolts[i] = 2;
        view.geom = &joint.geom;
        view.x_0 = 0.0;
        view.z_A = 0.0;
        view.z_B = 300.0;
        view.u = 50.0;
        view.g_L = 10.0;
        view.z_W = 350.0;
        view.z_W2 = 380.0;
        view.w_v = 200.0;
        view.cos_b = 1.0;
        view.has_column = 1;
    }
    void TearDown() override { Joint_Free(&joint); }
    // The plate reaches o_t above and o_b below the section, its first row
    // e_1 below its top edge.
    void Plate(double o_t, double e_1, double o_b)
    {
        Joint_Side_Rec &s = joint.geom.side[0];
        s.end_plate_h_o = o_t;
        s.end_plate_h_u = o_b;
        s.end_plate.l = o_t + 300.0 + o_b;
        s.e_o = e_1;
        s.e_u = s.end_plate.l - e_1 - 200.0; // the last row's distance from the bottom edge
    }
    std::string Draw()
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Open_Detail_Block(doc.stream(), -200, 500, 500, -200, 0.02);
        Joint_Sketch_Draw_Side_View_Parts(view);
        Joint_Sketch_Close_Detail_Block();
        return doc.raw();
    }
};

} // namespace

TEST_F(SideViewParts, FirstRowBelowTheTopFlange)
{
    Plate(20.0, 50.0, 20.0); // first row 30 below the top face, last row 90 above the plate's bottom edge
    const std::string doc = Draw();
    const std::vector<std::string> expected = {
        "25",  "150", "25",                     // the plate in the view's width
        "200",                                  // the view's width
        "15",  "15",  "100", "100", "55", "15", // t_o, to the first row, the pitches, to t_u, t_u
        "300",                                  // the beam depth
        "20",  "20",                            // the plate's projections above and below
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    for (const char *n : {"\xAE"
                          "1\xAF",
                          "\xAE"
                          "2\xAF",
                          "\xAE"
                          "3\xAF"})
        EXPECT_EQ(Count(doc, n), 1) << n;
    Expect_Upright(doc);
}

TEST_F(SideViewParts, FirstRowAboveTheBeamDimensionsEveryPitchOnce)
{
    Plate(60.0, 40.0, 20.0); // first row 20 above the top face
    const std::vector<std::string> dims = Dimension_Texts(Draw());
    // e_1 40, the row to the face 20, t_o 15, on to the second row 100 - 35
    // = 65, the last pitch 100, to t_u 285 - 180 = 105, t_u 15.
    const std::vector<std::string> chain = {"40", "20", "15", "65", "100", "105", "15"};
    ASSERT_GE(dims.size(), 4u + chain.size());
    EXPECT_EQ(std::vector<std::string>(dims.begin() + 4, dims.begin() + 4 + chain.size()), chain);
}

TEST_F(SideViewParts, ShortPlateGetsItsLengthInTheNextColumn)
{
    Plate(-20.0, 40.0, 20.0); // the plate starts 20 mm inside the section
    const std::vector<std::string> dims = Dimension_Texts(Draw());
    ASSERT_GE(dims.size(), 3u);
    // The projection below, then the next column: z_A to the plate's top
    // edge 20, the plate 300, nothing further (the bottom projects).
    const std::vector<std::string> tail = {"20", "20", "300"};
    EXPECT_EQ(std::vector<std::string>(dims.end() - 3, dims.end()), tail);
}

TEST_F(SideViewParts, PitchBelowAThousandthEndsTheRowNumbers)
{
    Plate(20.0, 50.0, 20.0);
    joint.geom.side[0].row_pitch[1] = 0.0;
    const std::string doc = Draw();
    EXPECT_EQ(Count(doc, "\xAE"
                         "2\xAF"),
              1);
    EXPECT_EQ(Count(doc, "\xAE"
                         "3\xAF"),
              0);
}

TEST_F(SideViewParts, CoverPlateSideDrawsNothing)
{
    joint.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
    EXPECT_TRUE(Dimension_Texts(Draw()).empty());
}

// The details block of a beam welded to the HEB 300 column (flange 300 mm)
// with a = 5 mm at both flanges and a = 4 mm at the web: every flange gets
// its outer weld and two strips under it (the IPE 300's flange, 150 mm,
// reaches beyond the web and its root radius, 7.1/2 + 15 mm), the web one
// strip on each face.
TEST(DetailsBlock, WeldedBeamAtColumnShowsColumnFlangeAndWelds)
{
    Joint_Rec joint{};
    joint_test::Fill_Beam_To_Column(joint);
    Joint_Side_Rec &s = joint.geom.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.weld[0].a = s.weld[2].a = 5.0;
    s.weld[1].a = 4.0;
    testutil::Doc_Capture doc;
    const double w = Joint_Sketch_Draw_Details_Block(joint.geom, 0, 50.0, doc.stream());
    EXPECT_NEAR(w, 300.0 / 50.0 + 2.0, 1e-9) << "the column flange sets the width";
    const std::string text = doc.raw();
    EXPECT_EQ(Blocks(text), 1);
    EXPECT_EQ(Count(text, "\xAE"
                          "a5\xAF"),
              6);
    EXPECT_EQ(Count(text, "\xAE"
                          "a4\xAF"),
              2);
    const std::vector<std::string> dims = Dimension_Texts(text);
    ASSERT_GE(dims.size(), 4u);
    // The beam's 150 mm flange in front of the column's 300 mm flange.
    const std::vector<std::string> widths = {"75", "150", "75", "300"};
    EXPECT_EQ(std::vector<std::string>(dims.begin(), dims.begin() + 4), widths);
    Expect_Upright(text);
    s.weld[0].a = s.weld[2].a = 0.1;
    s.weld[1].a = 0.001;
    testutil::Doc_Capture thin;
    Joint_Sketch_Draw_Details_Block(joint.geom, 0, 50.0, thin.stream());
    EXPECT_EQ(Count(thin.raw(), "\xAE"
                                "a"),
              0)
        << "throats of 0.1 mm (web 0.001 mm) or less draw no welds";
    Joint_Free(&joint);
}

TEST(DetailsBlock, FlatBarHasNoFlangeWidthAndNoBlock)
{
    Joint_Rec joint{};
    splice_test::Fill_Splice(joint);
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Sketch_Draw_Details_Block(joint.geom, 0, 0.0, doc.stream()), 0.0);
    EXPECT_EQ(doc.raw(), "");
    Joint_Free(&joint);
}

// A frame corner of the first variant whose beam is welded to the corner
// and spliced with a bolted end plate 200 x 300: bolts 40 from the edges
// across (gauge 120), rows 60 from the top and 150 apart (90 to the bottom).
TEST(EndPlateSpliceBlock, PlateBoltsDimensionsAndCaption)
{
    Joint_Rec joint{};
    joint_test::Fill_Beam_To_Column(joint);
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_FRAME_CORNER;
    g.variant = 1;
    Joint_Side_Rec &s = g.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.beam_end_plate_splice = 1;
    s.beam_end_plate.b = 200.0;
    s.beam_end_plate.l = 300.0;
    s.beam_splice_e_2 = 40.0;
    s.beam_splice_e_o = 60.0;
    s.beam_splice_p = 150.0;
    testutil::Doc_Capture doc;
    Joint_Sketch_Draw_End_Plate_Splice(g, 0, 50.0, 4.0, doc.stream());
    const std::string text = doc.raw();
    EXPECT_EQ(Blocks(text), 1);
    EXPECT_TRUE(Contains(text, "#OLI_MARGINS 1 4 0\n")) << "beside the earlier views";
    EXPECT_TRUE(Contains(text, "\xAEStirnblechstoß\xAF"));
    EXPECT_EQ(Plan_View_Bolts(text), 4);
    const std::vector<std::string> expected = {"40", "120", "40", "200", "60", "150", "90", "300"};
    const std::vector<std::string> dims = Dimension_Texts(text);
    ASSERT_GE(dims.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(dims.begin(), dims.begin() + 8), expected);
    Expect_Upright(text);
    Joint_Free(&joint);
}

TEST(EndPlateSpliceBlock, OnlyForTheWeldedSideOfAFirstVariantCorner)
{
    Joint_Rec joint{};
    joint_test::Fill_Beam_To_Column(joint);
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_FRAME_CORNER;
    Joint_Side_Rec &s = g.side[0];
    s.beam_end_plate_splice = 1;
    s.beam_end_plate.b = 200.0;
    s.beam_end_plate.l = 300.0;
    struct Case {
        int variant, type;
        bool drawn;
    };
    for (const Case c : {Case{1, JOINT_CONN_WELDED, true}, Case{2, JOINT_CONN_WELDED, false},
                         Case{3, JOINT_CONN_WELDED, false}, Case{1, JOINT_CONN_END_PLATE, false}}) {
        g.variant = c.variant;
        s.conn_type = c.type;
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw_Detail_Row(&joint, 0, 10.0, doc.stream(), 1, 0);
        EXPECT_EQ(Contains(doc.raw(), "Stirnblechstoß"), c.drawn) << c.variant << " " << c.type;
    }
    Joint_Free(&joint);
}

// Triangular ribs 10 mm thick, 80 mm long with a = 4 mm welds at both
// flanges of the welded beam: each rib carries one two-sided symbol with
// the leg 0.7 x 4 = 2.8, printed as "a3"; a haunched side shows none.
TEST(DetailsBlock, TriangularRibsAtBothFlanges)
{
    Joint_Rec joint{};
    joint_test::Fill_Beam_To_Column(joint);
    Joint_Side_Rec &s = joint.geom.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.rib_plate = 1;
    s.tri_rib.t = 10.0;
    s.tri_rib.l = 80.0;
    s.tri_rib_a = 4.0;
    testutil::Doc_Capture doc;
    Joint_Sketch_Draw_Details_Block(joint.geom, 0, 50.0, doc.stream());
    EXPECT_EQ(Count(doc.raw(), "\xAE"
                               "a3\xAF"),
              2);
    s.haunched = 1;
    testutil::Doc_Capture haunched;
    Joint_Sketch_Draw_Details_Block(joint.geom, 0, 50.0, haunched.stream());
    EXPECT_EQ(Count(haunched.raw(), "\xAE"
                                    "a3\xAF"),
              0);
    Joint_Free(&joint);
}

// View C: the haunched rolled IPE 300 whose section at the joint is the
// I 300 x 200 (t_f 15, t_w 10) against the 150 mm plate.
TEST_F(EndPlateDetail, HaunchedRolledBeamShowsItsThicknesses)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.haunched = 1;
    splice_test::Set_I_Beam(s.joint_section);
    double w = 0.0;
    const std::string doc = Draw(JOINT_PLATE_VIEW_HAUNCH, &w);
    EXPECT_EQ(Blocks(doc), 1);
    EXPECT_NEAR(w, 200.0 / 50.0 + 2.4, 1e-9);
    const std::vector<std::string> expected = {
        "25", "25",  "150", // the 200 mm flange beyond the 150 mm plate
        "15", "270", "15",  // t_fo, the web between the flanges, t_fu
        "50", "300", "50",  // the plate's projections and the section's height
        "10",               // the web
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    Expect_Upright(doc);
    s.section.rolled = 0;
    EXPECT_EQ(Blocks(Draw(JOINT_PLATE_VIEW_HAUNCH)), 0) << "only for a rolled beam";
}
