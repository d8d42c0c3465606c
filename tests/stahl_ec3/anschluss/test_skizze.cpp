// The printed sketch of the cover-plate splice: what the elevation and the
// cross-section view carry (bolts, dimension values, grade and bolt labels,
// the load-point marker), its scale, the plot file, the fallbacks, the place
// of the sketch in the joint report, and the frame of the small sketches.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "output/basepath.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_ansicht.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;
using testutil::Dimension_Texts;
using testutil::Lines;
using testutil::Quoted;
namespace fs = std::filesystem;

namespace {

// The report up to the end of the first graphics block: the elevation
// without the detail views that follow it.
std::string Elevation(const std::string &doc)
{
    const size_t end = doc.find("\n -1\n");
    return end == std::string::npos ? doc : doc.substr(0, end);
}

// Bolts seen head-on: each draws its shank as one dashed circle.
int Plan_View_Bolts(const std::string &doc) { return Count(doc, "\n 38 2 0.03 0.05 0\n"); }

struct SpliceSketch : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        splice_test::Fill_Splice(joint);
        joint.geom.state = JOINT_BEAM_SPLICE;
        joint.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
        // The report checks the input first: it derives e11 and e22.
        ASSERT_EQ(Joint_Check_And_Complete_Data(&joint.geom, 0, nullptr, 0, 0), 0);
        testutil::Take_Message_Boxes();
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
    std::string Draw(double scale = 0.0, int load_type = JOINT_LOADS_FACE, long double *u = nullptr)
    {
        testutil::Doc_Capture doc;
        const long double r = Joint_Sketch_Draw(&joint, 0, nullptr, scale, load_type, doc.stream(), 1, 0);
        if (u) *u = r;
        return doc.raw();
    }
};

} // namespace

// Fixture: bars 200 x 20, gap g = 10, plates 12 x 200 x 330, in each bar
// 2 x 2 bolts e1 = 40, p1 = 70, e2 = 50, p2 = 100. Derived: e11 = (330 - 10)/2
// - 40 - 70 = 50 (last bolt to the bar end), e22 = 200 - 50 - 100 = 50.
TEST_F(SpliceSketch, FlatBarSpliceShowsBothBoltGridsAndItsDimensions)
{
    const std::string doc = Draw(10.0);
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 1) << "the elevation only: no detail views of this splice";
    EXPECT_EQ(Plan_View_Bolts(doc), 8) << "2 x 2 bolts in each bar, seen head-on";
    const std::vector<std::string> expected = {
        "10",  "50", "70",  "40", // one chain from the joint line: the gap, e11, p1, e1
        "200",                    // the web plate beside beam R (it covers the bar's height)
        "330",                    // the plate length above the drawing
        "12",  "20",              // the view, one chain from the right: plate thickness, bar thickness
        "200", "50", "100", "50"  // the bar's height, then e2, p2, e22 across it
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    EXPECT_TRUE(Contains(doc, "\xAE" + std::string(Grade_Get_EC3_Name(0, joint.material.grade)) + "\xAF"))
        << "the grade below the joint";
    EXPECT_FALSE(Contains(doc, "Träger rechts")) << "equal halves: one view without a title";
    EXPECT_FALSE(Contains(doc, "Träger links"));
    EXPECT_EQ(Count(doc, "\n 38 4 0.28 0.05 0.04 0.05 0\n"), 1) << "the axes, dash-dot";
}

TEST_F(SpliceSketch, GivenScaleIsLabelledAndReturned)
{
    long double u = 0.0L;
    const std::string doc = Draw(10.0, JOINT_LOADS_FACE, &u);
    EXPECT_DOUBLE_EQ(static_cast<double>(u), 100.0) << "1:10 is 0.01 cm per mm, u = 100 mm per cm";
    EXPECT_TRUE(Contains(doc, "Maßstab 1:10.0"));
}

// Chosen scale: X = 2 L_draw + h/2 + room = 495 + 100 + 44 = 639 mm with
// L_draw = 1.5 l/2 = 247.5 and the view 2 t_p + t = 44 wide. With the label
// room (h/2 + 0.6 cm) within 12.8 cm: 739 mm / 12.2 cm gives 1:60.58.
TEST_F(SpliceSketch, ChosenScaleFitsSixteenCentimetresWithoutLabel)
{
    long double u = 0.0L;
    const std::string doc = Draw(0.0, JOINT_LOADS_FACE, &u);
    EXPECT_NEAR(static_cast<double>(u), 60.58, 1e-9);
    EXPECT_FALSE(Contains(doc, "Maßstab"));
    // The block's window in paper cm: left, right, bottom, top.
    const std::vector<std::string> lines = Lines(doc);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i + 4 < lines.size(); i++) {
        if (lines[i] == "#SHOWGRAFIC") {
            ASSERT_EQ(std::sscanf(lines[i + 4].c_str(), "%lf %lf %lf %lf", &x1, &x2, &y1, &y2), 4);
        }
    }
    EXPECT_LE(x2 - x1, 16.0 + 1e-9);
    EXPECT_LE(y1 - y2, 22.0);
    EXPECT_GT(x2 - x1, 15.0);
}

TEST_F(SpliceSketch, NullStreamGivesTheSameScale)
{
    long double u = 0.0L;
    (void)Draw(0.0, JOINT_LOADS_FACE, &u);
    EXPECT_EQ(Joint_Sketch_Draw(&joint, 0, nullptr, 0.0, JOINT_LOADS_FACE, nullptr, 1, 1), u);
}

// The size labels at the bolts: only where the joint has no common bolt
// (that one is named in the report) and the bolt has table dimensions.
TEST_F(SpliceSketch, BoltSizeLabelsFollowTheTwoLabelFlags)
{
    struct Case {
        int same_bolt, user_diameter, labels;
    };
    for (const Case c : {Case{1, 0, 0}, Case{0, 0, 1}, Case{0, 1, 0}}) {
        joint.same_bolt = c.same_bolt;
        joint.geom.plate_group[1].bolts_left.bolt.user_diameter = c.user_diameter;
        joint.geom.plate_group[1].bolts_right.bolt.user_diameter = c.user_diameter;
        EXPECT_EQ(Count(Draw(), "\xAEM20\xAF"), c.labels) << c.same_bolt << " " << c.user_diameter;
    }
}

// A count that no plate holds (the input check reports it) draws at most 100
// bolts in each direction instead of a document without end.
TEST_F(SpliceSketch, AbsurdBoltCountIsDrawnCut)
{
    Splice_Plate_Group_Rec &web = joint.geom.plate_group[1];
    web.bolts_left.rows = web.bolts_right.rows = 1000000;
    EXPECT_EQ(Plan_View_Bolts(Draw(10.0)), 2 * 100 * 2);
}

TEST_F(SpliceSketch, LoadMarkerColourFollowsTheLoadTable)
{
    // Colour 6 (30, 30, 255) for face, normal and face-4 loads, colour 4
    // (255, 50, 50) for node loads; the marker follows its filling 64.
    struct Case {
        int type;
        const char *colour;
    };
    for (const Case c : {Case{JOINT_LOADS_FACE, "50 30 30 255"}, Case{JOINT_LOADS_NORMAL, "50 30 30 255"},
                         Case{JOINT_LOADS_FACE_4, "50 30 30 255"}, Case{JOINT_LOADS_NODE, "50 255 50 50"}}) {
        const std::string doc = Draw(10.0, c.type);
        const size_t at = doc.find("\n 20  64\n");
        ASSERT_NE(at, std::string::npos) << c.type;
        EXPECT_EQ(doc.compare(at + 9, std::string(c.colour).size(), c.colour), 0) << c.type;
        EXPECT_EQ(Count(doc, "\n 18 "), Count(Draw(10.0, 3), "\n 18 ") + 1) << "one disc; type 3 draws none";
    }
}

TEST_F(SpliceSketch, SectionTheSketchCannotDrawGetsThePlainSection)
{
    Xsect_Rec &s = joint.geom.side[0].section;
    s.type = XSECT_U;
    s.b_fo = s.b_fu = 75.0;
    s.t_fo = s.t_fu = 11.5;
    s.t_w = 8.5;
    long double u = 0.0L;
    const std::string doc = Draw(10.0, JOINT_LOADS_FACE, &u);
    EXPECT_TRUE(Contains(doc, "Trägerprofil:"));
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 1);
    EXPECT_EQ(Plan_View_Bolts(doc), 0) << "no elevation";
    EXPECT_GT(u, 0.0L) << "the section sketch's own scale";
    EXPECT_EQ(s.type, XSECT_U);
}

TEST_F(SpliceSketch, BarsWithoutDepthDrawNothing)
{
    joint.geom.side[0].section.h = joint.geom.side[1].section.h = 0.0;
    long double u = 1.0L;
    EXPECT_EQ(Draw(0.0, JOINT_LOADS_FACE, &u), "");
    EXPECT_EQ(u, 0.0L);
}

// Two welded I-beams 300 x 200 x 15 / 10 with flange groups (outer plates
// 15 x 200 x 400, inner plates 12 x 80) and a web group 10 x 200 x 300.
TEST_F(SpliceSketch, IBeamSpliceDimensionsItsFlangeAndWebPlates)
{
    Joint_Geom_Rec &g = joint.geom;
    splice_test::Set_I_Beam(g.side[0].section);
    splice_test::Set_I_Beam(g.side[1].section);
    for (int k : {0, 2}) {
        Splice_Plate_Group_Rec &p = g.plate_group[k];
        p.has_outer_plates = p.has_inner_plates = 1;
        p.outer_plate = Plate_Rec{};
        p.outer_plate.t = 15.0;
        p.outer_plate.b = 200.0;
        p.outer_plate.l = 400.0;
        p.inner_plate = p.outer_plate;
        p.inner_plate.t = 12.0;
        p.inner_plate.b = 80.0;
        p.bolts_left.rows = 2;
        p.bolts_left.per_row = 1;
        p.bolts_left.e1 = 40.0;
        p.bolts_left.p1 = 80.0;
        p.bolts_left.e2 = 40.0;
        Splice_Copy_Bolt_Pattern(&p.bolts_left, &p.bolts_right);
    }
    g.plate_group[1].outer_plate.t = 10.0;
    g.plate_group[1].outer_plate.l = 300.0;
    Joint_Derive_Values(&joint);
    Joint_Check_And_Complete_Data(&g, 0, nullptr, 0, 0); // completes the sections as the report does
    for (Splice_Plate_Group_Rec &p : g.plate_group) EXPECT_EQ(p.step_outer_face, 0.0) << "equal beams";
    const std::string doc = Elevation(Draw(10.0));
    const std::vector<std::string> expected = {
        "10",               // the gap
        "400",              // the flange plates' length (both equal: one line)
        "50",  "200", "50", // one chain beside R: from its top (165 - 15 - 100), the web plate, to its bottom
        "15",  "12",        // the view: top outer plate, top inner plate
        "15",  "12",        // bottom outer plate, bottom inner plate
        "200",              // the bottom flange's width
        "10",               // the web plate
    };
    EXPECT_EQ(Dimension_Texts(doc), expected);
    EXPECT_EQ(Plan_View_Bolts(doc), 8) << "2 x 2 web bolts in each beam";
}

struct SplicePlotFile : testutil::Temp_Dir_Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        splice_test::Fill_Splice(joint);
        joint.geom.state = JOINT_BEAM_SPLICE;
        joint.geom.side[0].conn_type = JOINT_CONN_COVER_PLATES;
        ASSERT_EQ(Joint_Check_And_Complete_Data(&joint.geom, 0, nullptr, 0, 0), 0);
    }
    void TearDown() override
    {
        Util_Set_Base_Path(nullptr);
        Joint_Free(&joint);
        Temp_Dir_Test::TearDown();
    }
};

TEST_F(SplicePlotFile, ElevationGoesToThePositionsPlotFileOnRequest)
{
    testutil::Env_Guard id("KIV_OBJECT_ID", "7");
    Util_Set_Base_Path((dir / "P").c_str());
    const fs::path plot = dir / "P0007.SPF";
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, 0, nullptr, 0.0, JOINT_LOADS_FACE, doc.stream(), 0, 0);
    }
    EXPECT_FALSE(fs::exists(plot)) << "flag 0 leaves the plot file alone";
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, 0, nullptr, 0.0, JOINT_LOADS_FACE, doc.stream(), 0, 1);
    }
    const std::string text = testutil::Read_File(plot);
    EXPECT_EQ(text.rfind("quor-DizaVoru (1.0)", 0), 0u) << text.substr(0, 80);
    EXPECT_TRUE(Contains(text, "*ENTITIES"));
    EXPECT_TRUE(Contains(text, "*EOI"));
}

// The label below the joint: the grade of a joint of one material, and the
// bolt of an end-plate or cleat side, or of a splice that names its bolts.
TEST(Joint_Sketch_Side_Label, ComposesGradeAndBolt)
{
    Joint_Rec j{};
    Joint_Init(&j);
    const std::string grade = Grade_Get_EC3_Name(0, j.material.grade);
    ASSERT_FALSE(grade.empty());
    Joint_Side_Rec &side = j.geom.side[0];
    side.bolt.size_index = 6;  // M20
    side.bolt.class_index = 6; // 10.9
    struct Case {
        int same_material, type, splice_label, hv, user_strengths, user_diameter;
        std::string text;
    };
    const std::string cls = Bolt_Get_Class_Name(6);
    for (const Case &c : {
             Case{1, JOINT_CONN_COVER_PLATES, 0, 1, 0, 0, grade}, // this program: the grade alone
             Case{0, JOINT_CONN_COVER_PLATES, 0, 1, 0, 0, ""},
             Case{1, JOINT_CONN_COVER_PLATES, 1, 0, 0, 0, grade + ",M20," + cls},
             Case{1, JOINT_CONN_END_PLATE, 0, 1, 0, 0, grade + ",M20," + cls + "(HV)"},
             Case{0, JOINT_CONN_END_PLATE, 0, 0, 0, 0, "M20," + cls},
             Case{1, JOINT_CONN_CLEATS, 0, 1, 1, 0, grade + ",M20"}, // no class for user strengths
             Case{0, JOINT_CONN_END_PLATE, 0, 0, 0, 1, ""},
             Case{1, JOINT_CONN_WELDED, 0, 0, 0, 0, grade},
             Case{0, JOINT_CONN_WELDED, 0, 0, 0, 0, ""},
         }) {
        j.same_material = c.same_material;
        side.conn_type = c.type;
        side.bolt.hv_set = c.hv;
        side.bolt.user_strengths = c.user_strengths;
        side.bolt.user_diameter = c.user_diameter;
        char text[80];
        Joint_Sketch_Side_Label(j, side, c.splice_label, text, sizeof text);
        EXPECT_EQ(std::string(text), c.text) << c.type << " " << c.same_material;
    }
    Joint_Free(&j);
}

// In the report the sketch stands under the heading "Eingabeprotokoll",
// before the steel grade; without "Grafik" there is none.
TEST_F(SpliceSketch, JointReportPlacesTheSketchInTheInputEcho)
{
    for (int graphics : {1, 0}) {
        joint.out_opts.graphics = graphics;
        joint.out_opts.input_echo = 1;
        joint.report_pass = 0;
        testutil::Doc_Capture doc;
        Joint_Calc_And_Report(&joint, doc.stream());
        const std::string raw = doc.raw();
        EXPECT_EQ(Count(raw, "#SHOWGRAFIC"), graphics);
        if (!graphics) continue;
        const size_t echo = raw.find("Eingabeprotokoll"), sketch = raw.find("#SHOWGRAFIC"),
                     grade = raw.find("Stahlsorte");
        EXPECT_LT(echo, sketch);
        EXPECT_LT(sketch, grade);
    }
}

// The small sketches: a = 100, b = 0, c = 50 mm, d = 0.6 cm. Room R_x = 0.4 +
// 2 * 0.6 = 1.6 cm, R_z = 0.4 cm.
TEST(Joint_Sketch_Open, ScaleLabelAndNote)
{
    struct Case {
        double S, u;
        bool label;
    };
    for (const Case c : {
             // Chosen: 50 mm in 4.6 cm governs (100 mm in 14.4 cm would allow
             // more): 50/4.6 = 10.869... rounded up to 1:10.87.
             Case{0.0, 10.87, false},
             // 1:2 fits: 100 * 0.05 + 1.6 = 6.6 <= 16, 50 * 0.05 + 0.4 = 2.9 <= 5.
             Case{2.0, 20.0, true},
             // 1:1 does not: 50 * 0.1 + 0.4 = 5.4 > 5, chosen anew.
             Case{1.0, 10.87, false},
         }) {
        testutil::Doc_Capture doc;
        const long double u = Joint_Sketch_Open(100.0, 0.0, 50.0, 0.6, 0.0, 0.0, 0.0, c.S, doc.stream());
        Joint_Sketch_Close(doc.stream());
        EXPECT_NEAR(static_cast<double>(u), c.u, 1e-9) << c.S;
        const std::string raw = doc.raw();
        EXPECT_EQ(Contains(raw, "M 1:2.0"), c.label) << c.S;
        EXPECT_EQ(Count(raw, "#SHOWGRAFIC"), 1);
        // 1.6 + 100/u cm wide: the note stands beside a sketch below 10 cm
        // (6.6 cm at 1:2; 1.6 + 9.2 = 10.8 cm at 1:10.87).
        EXPECT_EQ(Contains(raw, "In der Skizze sind nur die wesentlichen Abmessungen maßstäblich"), c.label)
            << c.S;
    }
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Sketch_Open(100.0, 0.0, 0.0, 0.6, 0.0, 0.0, 0.0, 3.0, doc.stream()), 3.0L) << "empty";
    EXPECT_EQ(doc.raw(), "");
}

TEST(Joint_Sketch_Open, WideSketchGetsNoNote)
{
    // 1:1 of 120 mm is 12 cm + 1.6 cm wide: 10 cm or more leaves no room.
    testutil::Doc_Capture doc;
    EXPECT_EQ(Joint_Sketch_Open(120.0, 0.0, 30.0, 0.6, 0.0, 0.0, 0.0, 1.0, doc.stream()), 10.0L);
    Joint_Sketch_Close(doc.stream());
    EXPECT_FALSE(Contains(doc.raw(), "In der Skizze"));
}
