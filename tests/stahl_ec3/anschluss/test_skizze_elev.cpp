// The printed sketch of joints with a column, end plates or welded beam ends:
// what the elevation and the views beside it carry, counted by hand from the
// joint record of each fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "joint_fixture.h"
#include "sketch_records.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/anschluss/nchw_anschluss.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

using testutil::Contains;
using testutil::Count;
using testutil::Dimension_Texts;
using testutil::Lines;
using testutil::Quoted;
using namespace sketch_records;

namespace {

// The sketches' column section (welded, a = 6).
void Set_Column(Xsect_Rec &s)
{
    Set_Sketch_Column(s);
    s.a_o = s.a_u = 6.0;
}

// The elevation block of a report text: up to the second graphics block (the
// detail views follow in blocks of their own).
std::string First_Block(const std::string &all)
{
    const size_t first = all.find("#SHOWGRAFIC");
    const size_t next = first == std::string::npos ? first : all.find("#SHOWGRAFIC", first + 1);
    return next == std::string::npos ? all : all.substr(0, next);
}

struct JointSketch : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        Joint_Init(&joint);
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_BEAM_TO_COLUMN;
        g.sides = 0;
        Set_Column(g.column);
        Joint_Side_Rec &s = g.side[0];
        splice_test::Set_I_Beam(s.section);
        Set_End_Plate_Side(s, {20.0, 200.0, 400.0, 50.0, 50.0, {6.0, 4.0, 6.0}, 30.0, {80.0, 180.0, 80.0}});
    }
    void TearDown() override
    {
        Joint_Free_Results(&joint);
        Joint_Free(&joint);
    }
    // Side 0 welded, with a haunch 300 long at 45 degrees and a flange 10 thick.
    Joint_Side_Rec &Welded_Haunch()
    {
        Joint_Side_Rec &s = joint.geom.side[0];
        s.conn_type = JOINT_CONN_WELDED;
        s.haunched = 1;
        s.haunch_length = 300.0;
        s.haunch_incl_deg = 45.0;
        s.haunch_t_f = 10.0;
        return s;
    }
    // A T-joint of the first variant with the fixture's side on both sides.
    Joint_Geom_Rec &Two_Sided_T_Joint()
    {
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_T_JOINT;
        g.variant = 1;
        g.sides = 2;
        Joint_Copy_Side(&g.side[0], &g.side[1]);
        return g;
    }
    // The column's web plate 10 x 200 x 250 with its weld a = 5.
    void Set_Column_Web_Plate()
    {
        Joint_Geom_Rec &g = joint.geom;
        g.col_web_plates = 1;
        g.col_web_plate.t = 10.0;
        g.col_web_plate.b = 200.0;
        g.col_web_plate.l = 250.0;
        g.col_web_plate_a = 5.0;
    }
    std::string Draw(int side = 0, double scale = 10.0)
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, side, nullptr, scale, 0, doc.stream(), 1, 0);
        return First_Block(doc.raw());
    }
};

} // namespace

// The weld sections of the elevation (left of the views, x < 700 mm).
std::vector<Shape> Elevation_Welds(const std::string &doc)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), WELD, 64))
        if (s.x_max() < 700.0) out.push_back(s);
    return out;
}

// The plates of the elevation (left of x_limit, mm).
std::vector<Shape> Elevation_Plates(const std::string &doc, double x_limit)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), PLATE, 43))
        if (s.x_max() < x_limit) out.push_back(s);
    return out;
}

// Bolt shanks seen from the side: the boxes in the bolt colour, as their
// (z centre, x from, x to) in mm.
std::vector<std::vector<double>> Shanks(const std::string &doc)
{
    std::vector<std::vector<double>> out;
    for (const Shape &b : Of_Colour(Shapes(doc), BOLT, 59))
        if (b.x.size() == 2) out.push_back({(b.z_min() + b.z_max()) / 2.0, b.x_min(), b.x_max()});
    return out;
}

void Expect_Box(const Shape &s, double x1, double z1, double x2, double z2, const char *what)
{
    EXPECT_NEAR(s.x_min(), x1, 0.01) << what;
    EXPECT_NEAR(s.z_min(), z1, 0.01) << what;
    EXPECT_NEAR(s.x_max(), x2, 0.01) << what;
    EXPECT_NEAR(s.z_max(), z2, 0.01) << what;
}

// Fixture: column 300 wide at x 0..300 (right face x_J = 300), projecting
// h/2 = 150 above and below the beam, so the beam's top is at z = 150 and its
// bottom at 450; end plate 20 x 400 with 50 above and below the beam, at
// x 300..320, z 100..500. Bolt rows from the plate's top: 30, +80, +180, +80
// -> z = 130, 210, 390, 470. A bolt runs from the plate face (320) through
// the column flange (281), plus the washers of 4 mm: x 277..324.
TEST_F(JointSketch, EndPlateAtColumnShowsPlateBoltRowsWeldsAndSection)
{
    const std::string doc = Draw();
    const std::vector<Shape> all = Shapes(doc);
    const std::vector<Shape> plates = Of_Colour(all, PLATE, 43);
    ASSERT_EQ(plates.size(), 2u) << "the end plate in the elevation and face-on in the beam's view";
    Expect_Box(plates[0], 300.0, 100.0, 320.0, 500.0, "end plate");
    // The view's centre line: 620 + 450 + 300 + 450 + 100 = 1920; the plate
    // 200 wide, at the same levels.
    Expect_Box(plates[1], 1820.0, 100.0, 2020.0, 500.0, "end plate face-on");

    const auto shanks = Shanks(doc);
    ASSERT_EQ(shanks.size(), 4u);
    const double z[4] = {130.0, 210.0, 390.0, 470.0};
    for (int r = 0; r < 4; r++) {
        EXPECT_NEAR(shanks[r][0], z[r], 0.01) << "row " << r;
        EXPECT_NEAR(shanks[r][1], 277.0, 0.01);
        EXPECT_NEAR(shanks[r][2], 324.0, 0.01);
    }

    // Four flange welds to the plate (outer and inner face of each flange),
    // legs a / cos 45° = 6 · 1.41421 = 8.485 mm: the outer top one stands on
    // the top flange at the plate face.
    const std::vector<Shape> welds = Elevation_Welds(doc);
    ASSERT_EQ(welds.size(), 4u);
    Expect_Box(welds[0], 320.0, 150.0 - 8.485, 320.0 + 8.485, 150.0, "outer top flange weld");
    Expect_Box(welds[1], 320.0, 165.0, 320.0 + 8.485, 165.0 + 8.485, "inner top flange weld");
    EXPECT_EQ(Text_Count(doc, "a6"), 4) << "one symbol for each flange weld";
    EXPECT_EQ(Text_Count(doc, "a4"), 1) << "the web weld";

    // The column: web area over the whole height (0..600), flanges 19 thick.
    const std::vector<Shape> web = Of_Colour(all, BEAM, 34);
    ASSERT_GE(web.size(), 2u);
    Expect_Box(web[0], 0.0, 0.0, 300.0, 600.0, "column web area");
    Expect_Box(web[1], 320.0, 150.0, 620.0, 450.0, "beam from the plate face, L_draw = h = 300");
    const std::vector<Shape> flanges = Of_Colour(all, FLANGE, 26);
    ASSERT_GE(flanges.size(), 2u);
    Expect_Box(flanges[0], 0.0, 0.0, 19.0, 600.0, "column flange at the far face");
    Expect_Box(flanges[1], 281.0, 0.0, 300.0, 600.0, "column flange at the joint");

    EXPECT_EQ(Text_Count(doc, "A"), 2) << "section marks at both ends of the cut";
    EXPECT_EQ(Text_Count(doc, "Schnitt A-A"), 1);
    EXPECT_EQ(Text_Count(doc, "B"), 0);
    EXPECT_EQ(Text_Count(doc, "Schnitt B-B"), 0);
    // The column cut beside the elevation: 1.5 h = 450 beyond the elevation's
    // right end (620), 300 wide.
    bool cut = false;
    for (const Shape &s : web)
        cut = cut || (std::fabs(s.x_min() - 1070.0) < 0.01 && std::fabs(s.x_max() - 1370.0) < 0.01);
    EXPECT_TRUE(cut) << "column flange in the cut at x 1070..1370";
    Expect_Readable(doc);
}

TEST_F(JointSketch, AbsentBoltRowKeepsThePositionsOfTheOthers)
{
    joint.geom.side[0].row_bolts[1] = 0;
    const auto shanks = Shanks(Draw());
    ASSERT_EQ(shanks.size(), 3u);
    EXPECT_NEAR(shanks[0][0], 130.0, 0.01);
    EXPECT_NEAR(shanks[1][0], 390.0, 0.01) << "the pitch of the absent row still counts";
    EXPECT_NEAR(shanks[2][0], 470.0, 0.01);
}

// Column stiffeners 15 thick at the beam flange levels (centres z = 157.5
// and 442.5), across the web between the flanges (x 19..281); with a weld
// throat 0 they carry no weld triangles and no symbol.
TEST_F(JointSketch, ColumnStiffenersAtTheBeamFlanges)
{
    Joint_Geom_Rec &g = joint.geom;
    g.col_stiffeners = 1;
    g.col_stiffener.t = 15.0;
    g.col_stiffener_a_f = 0.0;
    std::string doc = Draw();
    std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    Expect_Box(st[0], 19.0, 150.0, 281.0, 165.0, "stiffener at the top flange");
    Expect_Box(st[1], 19.0, 435.0, 281.0, 450.0, "stiffener at the bottom flange");
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u) << "the end plate's welds only";
    EXPECT_EQ(Text_Count(doc, "a5"), 0);

    // Throat 5: legs 5 · √2 = 7.071 in the corners at the flange the beam
    // meets (inner face x = 281), inside the column web.
    g.col_stiffener_a_f = 5.0;
    doc = Draw();
    auto at = [](const std::string &d, double x_face) {
        int n = 0;
        for (const Shape &w : Elevation_Welds(d)) {
            const bool near = std::fabs(w.x_max() - x_face) < 0.01 || std::fabs(w.x_min() - x_face) < 0.01;
            if (near && w.x_max() - w.x_min() < 7.08 && w.x_max() - w.x_min() > 7.06) n++;
        }
        return n;
    };
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u + 2u * 2u);
    EXPECT_EQ(at(doc, 281.0), 4) << "above and below each stiffener at the joint-side flange";
    EXPECT_EQ(at(doc, 19.0), 0);
    EXPECT_EQ(Text_Count(doc, "a5"), 2);
    g.col_stiffener_full = 1;
    doc = Draw();
    EXPECT_EQ(at(doc, 19.0), 4) << "welds at the far flange too";
    // A stiffener 100 long from the joint-side flange does not reach the far
    // flange: x 181..281, no far welds.
    g.col_stiffener.l = 100.0;
    doc = Draw();
    st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    Expect_Box(st[0], 181.0, 150.0, 281.0, 165.0, "shortened stiffener");
    EXPECT_EQ(at(doc, 181.0), 0);
    // A further stiffener 200 below the beam's top: centre z = 350.
    g.col_stiffener.l = 0.0;
    g.col_stiffener_d_o = 200.0;
    st = Of_Colour(Shapes(Draw()), STIFFENER, 26);
    ASSERT_EQ(st.size(), 3u);
    Expect_Box(st[2], 19.0, 342.5, 281.0, 357.5, "further stiffener");
}

// Welded rolled beam (r = 15) at the column, a_1 = a_3 = 5, a_2 = 4. In the
// cut the flange welds are s = 5 / cos 45° = 7.071 deep, from the flange's
// edge (x_0 ± 100) to the web face plus the root radius (x_0 ± 20); the web
// welds are 4 · √2 = 5.657 wide over the clear web 165 + 15 .. 435 - 15.
// x_0 = 600 + 450 + 300 + 450 + 100 = 1900 (elevation end, gap, column cut,
// gap, half the beam width).
TEST_F(JointSketch, WeldedBeamEndShowsItsWeldsInTheCut)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.section.rolled = 1;
    s.section.r = 15.0;
    s.section.a_o = s.section.a_u = 0.0;
    s.joint_section = s.section;
    s.weld[0].a = s.weld[2].a = 5.0;
    s.weld[1].a = 4.0;
    const std::string doc = Draw();
    const std::vector<Shape> welds = Of_Colour(Shapes(doc), WELD, 64);
    ASSERT_EQ(welds.size(), 4u + 4u + 2u)
        << "4 in the elevation, 4 flange strips and 2 web strips in the cut";
    EXPECT_EQ(Of_Colour(Shapes(doc), PLATE, 43).size(), 0u) << "no end plate";
    Expect_Box(welds[0], 300.0, 150.0 - 7.071, 307.071, 150.0, "outer top flange weld at the column face");
    Expect_Box(welds[4], 1800.0, 165.0, 1880.0, 172.071, "top flange, left of the web");
    Expect_Box(welds[5], 1920.0, 165.0, 2000.0, 172.071, "top flange, right of the web");
    Expect_Box(welds[6], 1800.0, 427.929, 1880.0, 435.0, "bottom flange, left");
    Expect_Box(welds[8], 1889.343, 180.0, 1895.0, 420.0, "web, left face");
    Expect_Box(welds[9], 1905.0, 180.0, 1910.657, 420.0, "web, right face");
    EXPECT_EQ(Text_Count(doc, "a5"), 2);
    EXPECT_EQ(Text_Count(doc, "a4"), 1);
    EXPECT_EQ(Shanks(doc).size(), 0u);
    Expect_Readable(doc);
}

// Haunch L_v = 300 at 45°: h_v = 300 · (tan 45° - tan 0) = 300, dimensioned
// at the haunch tip; the flange 10 thick along the sloping edge meets the
// beam's bottom 10 / sin 45° = 14.142 before the tip.
TEST_F(JointSketch, HaunchUnderTheBeamWithItsDepth)
{
    Joint_Side_Rec &s = Welded_Haunch();
    const std::string doc = Draw();
    EXPECT_EQ(Text_Count(doc, "300"), 1) << "the haunch's depth at the joint";
    bool web = false, flange = false;
    for (const Shape &sh : Shapes(doc)) {
        if (sh.x.size() == 3 && sh.colour == BEAM) {
            web = true;
            Expect_Box(sh, 300.0, 450.0, 600.0, 750.0, "haunch web");
        }
        if (sh.x.size() == 4 && sh.colour == FLANGE && sh.x_min() > 299.0 &&
            std::fabs(sh.z_max() - 750.0) < 0.01) {
            flange = true;
            EXPECT_NEAR(sh.x_max(), 600.0, 0.01);
            EXPECT_NEAR(sh.z_min(), 450.0, 0.01);
        }
    }
    EXPECT_TRUE(web);
    EXPECT_TRUE(flange);
    s.haunch_t_f = 0.0;
    int strips = 0;
    for (const Shape &sh : Shapes(Draw()))
        if (sh.colour == FLANGE && sh.x_min() > 299.0 && std::fabs(sh.z_max() - 750.0) < 0.01) strips++;
    EXPECT_EQ(strips, 0) << "no haunch flange";
    s.haunch_incl_deg = 0.0;
    EXPECT_EQ(Text_Count(Draw(), "300"), 0) << "a haunch at the beam's own angle has no depth";
}

// The beam's view of a haunched side (x_0 = 1900, welded end at the column):
// a rolled beam shows the haunch as a tee hanging under it, down to
// z_0 + h + h_v = 150 + 300 + 300 = 750; a welded beam only its section.
TEST_F(JointSketch, HaunchedRolledBeamShowsTheHaunchTeeInItsView)
{
    Joint_Side_Rec &s = Welded_Haunch();
    s.haunch_t_w = 8.0;
    s.haunch_b_f = 150.0;
    s.weld[0].a = s.weld[1].a = s.weld[2].a = 0.0;
    auto view_bottom = [](const std::string &d) {
        double z = 0.0;
        for (const Shape &sh : Shapes(d))
            if (sh.colour == FLANGE && sh.x_min() > 1790.0) z = std::max(z, sh.z_max());
        return z;
    };
    EXPECT_NEAR(view_bottom(Draw()), 450.0, 0.01) << "welded beam: its section only";
    s.section.rolled = 1;
    s.section.r = 15.0;
    s.joint_section = s.section;
    EXPECT_NEAR(view_bottom(Draw()), 750.0, 0.01) << "rolled beam with the haunch tee";
}

// Frame corner: the column ends at the beam's top (z_T = o_t = 50) and is
// closed there; a library column shows its name turned along the column.
TEST_F(JointSketch, FrameCornerColumnEndsAtTheBeamAndShowsItsName)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_FRAME_CORNER;
    g.variant = 1;
    g.column.source = XSECT_SOURCE_LIBRARY;
    std::snprintf(g.column.name, sizeof g.column.name, "%-39s", "HEB 300");
    const std::string doc = Draw();
    const std::vector<Shape> web = Of_Colour(Shapes(doc), BEAM, 34);
    ASSERT_FALSE(web.empty());
    Expect_Box(web[0], 0.0, 50.0, 300.0, 500.0, "column from the beam's top down to z_H = 50 + 300 + 150");
    // The library's own spelling of the profile, turned by 90 degrees at
    // x = far face - 0.15 u = -15, z = z_H - 0.5 u = 450.
    auto turned = [](const std::string &d) {
        int n = 0;
        for (const auto &t : Texts(d)) n += t.first == 466 && !t.second.empty();
        return n;
    };
    EXPECT_EQ(turned(doc), 1);
    EXPECT_TRUE(Contains(doc, " 9 -0.150000 4.500000 -0.150000 4.500000 466 "));
    Expect_Readable(doc);

    g.column.source = XSECT_SOURCE_PARAM;
    EXPECT_EQ(turned(Draw()), 0) << "a welded column has no name";
}

// Two-sided beam-to-column joint in one drawing: the right side's marks
// "A", the left side's "B"; the left beam's end plate lies left of the
// column (column at x 320..620, plate 300..320).
TEST_F(JointSketch, BothSidesGetMarksAAndB)
{
    Joint_Geom_Rec &g = joint.geom;
    g.sides = 2;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    const std::string doc = Draw(2);
    EXPECT_EQ(Text_Count(doc, "A"), 2);
    EXPECT_EQ(Text_Count(doc, "B"), 2);
    EXPECT_EQ(Text_Count(doc, "Schnitt A-A"), 1) << "the right side's view";
    EXPECT_EQ(Text_Count(doc, "Schnitt B-B"), 1) << "the left side's view";
    // The left side drawn alone: its own view and marks, titled A-A.
    const std::string left = Draw(1);
    EXPECT_EQ(Text_Count(left, "A"), 2);
    EXPECT_EQ(Text_Count(left, "B"), 0);
    EXPECT_EQ(Text_Count(left, "Schnitt A-A"), 1);
    const std::vector<Shape> plates = Elevation_Plates(doc, 1000.0);
    ASSERT_EQ(plates.size(), 2u);
    Expect_Box(plates[0], 620.0, 100.0, 640.0, 500.0, "right end plate");
    Expect_Box(plates[1], 300.0, 100.0, 320.0, 500.0, "left end plate");
    EXPECT_EQ(Shanks(doc).size(), 8u);
    Expect_Readable(doc);
}

// A two-sided joint's input echo: the sketch of the whole joint, then one of
// the right side (side 0) and one of the left side under their headings. The
// left end plate is 25 mm thick (the right one 20), so the thickness tells
// which side a sketch shows; only the sketch of both sides has section B-B.
TEST_F(JointSketch, TwoSidedReportAddsTheSketchOfEachSide)
{
    Joint_Geom_Rec &g = joint.geom;
    g.sides = 2;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    g.side[1].end_plate.t = 25.0;
    joint.out_opts.graphics = 1;
    joint.out_opts.scale = 10.0;
    joint.report_pass = 0;
    testutil::Doc_Capture doc;
    Joint_Calc_And_Report(&joint, doc.stream());
    Joint_Free_Results(&joint);
    const std::string raw = doc.raw();
    ASSERT_EQ(Count(raw, "Anschluss rechts"), 1);
    ASSERT_EQ(Count(raw, "Anschluss links"), 1);
    const size_t right = raw.find("Anschluss rechts"), left = raw.find("Anschluss links");
    ASSERT_LT(right, left);
    const std::string both = raw.substr(0, right), first = raw.substr(right, left - right),
                      second = raw.substr(left);
    EXPECT_EQ(Text_Count(both, "Schnitt A-A"), 1);
    EXPECT_EQ(Text_Count(both, "Schnitt B-B"), 1);
    for (const std::string *side : {&first, &second}) {
        EXPECT_GE(Count(*side, "#SHOWGRAFIC"), 1);
        EXPECT_EQ(Text_Count(*side, "Schnitt A-A"), 1) << "one side alone";
        EXPECT_EQ(Text_Count(*side, "Schnitt B-B"), 0);
    }
    const std::vector<Shape> p_first = Elevation_Plates(First_Block(first), 1000.0),
                             p_second = Elevation_Plates(First_Block(second), 1000.0);
    ASSERT_EQ(p_first.size(), 1u);
    ASSERT_EQ(p_second.size(), 1u);
    EXPECT_NEAR(p_first[0].x_max() - p_first[0].x_min(), 20.0, 0.01) << "the right side: t_p = 20";
    EXPECT_NEAR(p_second[0].x_max() - p_second[0].x_min(), 25.0, 0.01) << "the left side: t_p = 25";
    // The headings are not written without "Grafik".
    joint.out_opts.graphics = 0;
    testutil::Doc_Capture plain;
    Joint_Calc_And_Report(&joint, plain.stream());
    EXPECT_FALSE(Contains(plain.raw(), "Anschluss rechts"));
    EXPECT_EQ(Count(plain.raw(), "#SHOWGRAFIC"), 0);
}

// The sketch scale the side sketches hand on: a given scale 1:12.34 draws
// 123.4 mm per paper cm on both sides; the fraction is dropped before the
// factor 0.1, so the scale is 12.3, not 12.34. Without a stream it is the same.
TEST_F(JointSketch, SideSketchesHandOnTheScaleCutToWholeMillimetres)
{
    Joint_Geom_Rec &g = joint.geom;
    g.sides = 2;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    joint.out_opts.scale = 12.34;
    testutil::Doc_Capture doc;
    EXPECT_NEAR(Joint_Print_Side_Sketches(&joint, doc.stream()), 12.3, 1e-12);
    EXPECT_NEAR(Joint_Print_Side_Sketches(&joint, nullptr), 12.3, 1e-12);
    // A sketch that cannot be drawn (no column section) gives size 0 and scale 0.
    Xsect_Init(&g.column);
    EXPECT_EQ(Joint_Print_Side_Sketches(&joint, nullptr), 0.0);
}

// Beam splice with end plates: no column, no section marks, no column cut;
// the drawing's top is the plates' top (z_T = o_t = 50).
TEST_F(JointSketch, EndPlateSpliceHasNoColumnParts)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_SPLICE;
    g.sides = 2;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    const std::string doc = Draw(2);
    EXPECT_EQ(Text_Count(doc, "A"), 0);
    EXPECT_EQ(Text_Count(doc, "Schnitt A-A"), 0);
    const std::vector<Shape> plates = Elevation_Plates(doc, 700.0);
    ASSERT_EQ(plates.size(), 2u);
    Expect_Box(plates[0], 320.0, 0.0, 340.0, 400.0, "right end plate");
    Expect_Box(plates[1], 300.0, 0.0, 320.0, 400.0, "left end plate");
    // Each bolt runs through both plates (40 mm) plus the washers.
    const auto shanks = Shanks(doc);
    ASSERT_FALSE(shanks.empty());
    EXPECT_NEAR(shanks[0][1], 296.0, 0.01);
    EXPECT_NEAR(shanks[0][2], 344.0, 0.01);
    Expect_Readable(doc);
    // A call for one side of the splice still shows both beam ends.
    EXPECT_EQ(Elevation_Plates(Draw(0), 700.0).size(), 2u);
}

// Column web plate 10 x 200 x 250 with welds a = 5 (leg 7.071), centred on
// the column (x = 150) at the beam's middle (z = 300): x 50..250, z
// 175..425, the weld around it 7.071 wider; its height and width dimensioned.
TEST_F(JointSketch, ColumnWebPlateWithItsWeldAndDimensions)
{
    Joint_Geom_Rec &g = joint.geom;
    Set_Column_Web_Plate();
    std::string doc = Draw();
    std::vector<Shape> plate = Of_Colour(Shapes(doc), WELD, 59);
    ASSERT_EQ(plate.size(), 1u);
    Expect_Box(plate[0], 50.0, 175.0, 250.0, 425.0, "web plate");
    std::vector<Shape> weld = Elevation_Welds(doc);
    ASSERT_EQ(weld.size(), 4u + 1u);
    Expect_Box(weld[0], 42.929, 167.929, 257.071, 432.071, "weld around the plate");
    EXPECT_EQ(Text_Count(doc, "250"), 1);
    EXPECT_EQ(Text_Count(doc, "200"), 1);
    EXPECT_EQ(Text_Count(doc, "a5"), 1);
    // A throat as thick as the plate is no weld.
    g.col_web_plate_a = 10.0;
    doc = Draw();
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u);
    EXPECT_EQ(Text_Count(doc, "a10"), 0);
}

// Web stiffener 10 thick at L_v = 200 from the beam end (the plate face,
// x = 320): x 520..530, over the clear web 165..435 (l = 300 - 2 · 15).
// Flange welds a_f = 5 (legs 7.071) at the bottom flange, at the top too only
// with the flag for welds at both flanges; the web weld's symbol "a3".
TEST_F(JointSketch, WebStiffenerAcrossTheBeam)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.ribs = 1;
    s.rib.t = 10.0;
    s.haunch_length = 200.0;
    s.rib_a_f = 5.0;
    s.rib_a_w = 3.0;
    std::string doc = Draw();
    const std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 1u);
    Expect_Box(st[0], 520.0, 165.0, 530.0, 435.0, "web stiffener");
    auto welds_at = [](const std::string &d) {
        int n = 0;
        for (const Shape &w : Elevation_Welds(d)) n += w.x_min() > 510.0 && w.x_max() < 540.0;
        return n;
    };
    EXPECT_EQ(welds_at(doc), 2);
    EXPECT_EQ(Text_Count(doc, "a5"), 1);
    EXPECT_EQ(Text_Count(doc, "a3"), 1);
    s.rib_full = 1;
    EXPECT_EQ(welds_at(Draw()), 4);
    s.rib_a_f = 0.0;
    doc = Draw();
    EXPECT_EQ(welds_at(doc), 0);
    EXPECT_EQ(Text_Count(doc, "a5"), 0);
}

// Ribs l_r = 100, b_r = 80 on the end plate face (x = 320) above and below
// the beam; chamfer 0 gives 1.5 · √2 · a = 1.5 · 1.41421 · 6 = 12.728.
TEST_F(JointSketch, EndPlateRibsAboveAndBelowTheBeam)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.rib_plate = 1;
    s.tri_rib.l = 100.0;
    s.tri_rib.b = 80.0;
    std::vector<Shape> ribs = Of_Colour(Shapes(Draw()), STIFFENER, 26);
    ASSERT_EQ(ribs.size(), 2u);
    const double top_x[4] = {320.0, 320.0, 400.0, 332.728}, top_z[4] = {137.272, 50.0, 150.0, 150.0};
    const double bot_z[4] = {462.728, 550.0, 450.0, 450.0};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(ribs[0].x[k], top_x[k], 0.01);
        EXPECT_NEAR(ribs[0].z[k], top_z[k], 0.01);
        EXPECT_NEAR(ribs[1].x[k], top_x[k], 0.01);
        EXPECT_NEAR(ribs[1].z[k], bot_z[k], 0.01);
    }
    // Width 0: a rib with equal legs (b = l_r = 100).
    s.tri_rib.b = 0.0;
    ribs = Of_Colour(Shapes(Draw()), STIFFENER, 26);
    ASSERT_EQ(ribs.size(), 2u);
    EXPECT_NEAR(ribs[0].x[2], 420.0, 0.01);
    // A haunched beam gets none.
    s.haunched = 1;
    EXPECT_EQ(Of_Colour(Shapes(Draw()), STIFFENER, 26).size(), 0u);
}

// Welded beam splice (a_1 = a_3 = 5, a_2 = 4) with an intermediate plate
// 20 thick, 20 beyond each flange: the plate x 300..320 (the left beam's
// L_draw = 300 and half the plate), z 0..340 with the beam's top at z = 20;
// both faces welded (4 triangles each), the symbols at the right face only.
TEST_F(JointSketch, WeldedSpliceWithIntermediatePlate)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_SPLICE;
    g.sides = 2;
    Joint_Side_Rec &s = g.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.weld[0].a = s.weld[2].a = 5.0;
    s.weld[1].a = 4.0;
    s.weld_both_sides = 0;
    Joint_Copy_Side(&s, &g.side[1]);
    g.inter_plate.t = 20.0;
    g.inter_plate_h_o = g.inter_plate_h_u = 20.0;
    std::string doc = Draw(2);
    const std::vector<Shape> plates = Of_Colour(Shapes(doc), PLATE, 43);
    ASSERT_EQ(plates.size(), 1u);
    Expect_Box(plates[0], 300.0, 0.0, 320.0, 340.0, "intermediate plate");
    EXPECT_EQ(Elevation_Welds(doc).size(), 8u);
    EXPECT_EQ(Text_Count(doc, "a5"), 2);
    EXPECT_EQ(Text_Count(doc, "a4"), 1);
    Expect_Readable(doc);

    // Without the plate the beam ends meet at the joint line (x = 300):
    // flange-weld kind 0 welds the outer faces (two triangles back to back
    // of legs a) with one-sided symbols; kind 1 halves them (legs 2.5), adds
    // the inner faces and draws no symbols.
    g.inter_plate.t = 0.0;
    doc = Draw(2);
    std::vector<Shape> welds = Elevation_Welds(doc);
    ASSERT_EQ(welds.size(), 4u);
    Expect_Box(welds[0], 300.0, 0.0, 305.0, 5.0, "top flange weld, right half");
    Expect_Box(welds[1], 295.0, 0.0, 300.0, 5.0, "top flange weld, left half");
    EXPECT_EQ(Text_Count(doc, "a5"), 2);
    EXPECT_EQ(Text_Count(doc, "a4"), 1);
    g.side[0].weld_both_sides = 1;
    doc = Draw(2);
    welds = Elevation_Welds(doc);
    ASSERT_EQ(welds.size(), 8u);
    Expect_Box(welds[0], 300.0, 0.0, 302.5, 2.5, "half-size outer weld");
    EXPECT_EQ(Text_Count(doc, "a5"), 0);
    EXPECT_EQ(Text_Count(doc, "a4"), 0) << "kind 1 leaves the web weld unlabelled";
}

// Flange cleats L 100 x 80 x 10 on both flanges: drawn into the elevation
// at the column face (x = 300), the legs of the top cleat labelled when one
// side is drawn; a drawing of both sides has no labels.
TEST_F(JointSketch, FlangeCleatsWithTheirLegLabels)
{
    Joint_Geom_Rec &g = joint.geom;
    Joint_Side_Rec &s = g.side[0];
    joint_test::Set_Cleats(s, 100.0, 80.0, 10.0, 200.0, 10.0);
    s.e_2 = 50.0;
    s.e_o = 40.0;
    s.cleat_rows = 1;
    s.cleat_e_t = 50.0;
    std::string doc = Draw();
    EXPECT_EQ(Text_Count(doc, "Schenkel 1"), 1);
    EXPECT_EQ(Text_Count(doc, "Schenkel 2"), 1);
    int cleat_parts = 0;
    for (const Shape &sh : Shapes(doc))
        cleat_parts += sh.x_min() > 299.0 && sh.x_max() < 420.0 && sh.colour == PLATE;
    EXPECT_GE(cleat_parts, 2) << "a cleat at each flange";
    EXPECT_EQ(Elevation_Plates(doc, 299.0).size(), 0u) << "nothing of the cleats inside the column";
    Expect_Readable(doc);

    g.sides = 2;
    Joint_Copy_Side(&s, &g.side[1]);
    doc = Draw(2);
    EXPECT_EQ(Text_Count(doc, "Schenkel 1"), 0);
    EXPECT_EQ(Text_Count(doc, "Schenkel 2"), 0);
}

TEST_F(JointSketch, NullStreamDrawsNothingAndGivesTheScale)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(Joint_Sketch_Draw(&joint, 0, nullptr, 10.0, 0, nullptr, 1, 0)),
                     100.0);
}

namespace {

// Filled shapes of a colour and filling inside the elevation (x below 700).
std::vector<Shape> In_Elevation(const std::string &doc, const char *colour, int filling)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), colour, filling))
        if (s.x_max() < 700.0) out.push_back(s);
    return out;
}

} // namespace

// Backing plates 12 thick and 60 long behind the column flange: the fixture's
// bolts run from the plate face (x = 320) through the flange (281) and now
// through the backing plate to x = 281 - 12 = 269, plus the 4 mm washer:
// x 265..324; one plate per row that has bolts, centred on the row.
TEST_F(JointSketch, BackingPlatesBehindTheColumnFlange)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.filler_plate = 1;
    s.filler.t = 12.0;
    s.filler.l = 60.0;
    s.row_bolts[1] = 0;
    std::string doc = Draw();
    std::vector<Shape> backing = In_Elevation(doc, WELD, 59);
    ASSERT_EQ(backing.size(), 3u) << "rows 1, 3 and 4; row 2 has no bolts";
    const double z[3] = {130.0, 390.0, 470.0};
    for (int k = 0; k < 3; k++)
        Expect_Box(backing[k], 269.0, z[k] - 30.0, 281.0, z[k] + 30.0, "backing plate");
    auto shanks = Shanks(doc);
    ASSERT_EQ(shanks.size(), 3u);
    EXPECT_NEAR(shanks[0][1], 265.0, 0.01);
    EXPECT_NEAR(shanks[0][2], 324.0, 0.01);

    // A backing plate of 0.1 mm or less is no plate and does not lengthen
    // the bolts; without the flag the plate's values do not count.
    s.filler.t = 0.1;
    doc = Draw();
    EXPECT_EQ(In_Elevation(doc, WELD, 59).size(), 0u);
    EXPECT_NEAR(Shanks(doc)[0][1], 277.0, 0.01);
    s.filler.t = 12.0;
    s.filler_plate = 0;
    EXPECT_EQ(In_Elevation(Draw(), WELD, 59).size(), 0u);

    // The left beam of a two-sided joint: its plate lies left of the column
    // (column x 320..620, flange t_fo = 19 at x 320..339), the backing plate
    // behind that flange at x 339..351.
    joint.geom.sides = 1;
    s.filler_plate = 1;
    Joint_Copy_Side(&s, &joint.geom.side[1]);
    backing = In_Elevation(Draw(1), WELD, 59);
    ASSERT_EQ(backing.size(), 3u);
    Expect_Box(backing[0], 339.0, 100.0, 351.0, 160.0, "left side's backing plate");
}

// Intermediate stiffeners of the side, 12 thick, 100 apart from the upper
// stiffener level at the beam's top flange (z = 150 + 15/2 = 157.5): rows at
// z = 257.5, 357.5, ... across the clear web x 19..281, the first row's
// distance dimensioned. Five asked for, four fit in the column as drawn (its
// bottom at z = 600: 557.5 + 6 <= 600, 657.5 is beyond).
TEST_F(JointSketch, StiffenerRowsOfTheSide)
{
    Joint_Geom_Rec &g = joint.geom;
    Joint_Side_Rec &s = g.side[0];
    const std::vector<std::string> plain = Dimension_Texts(Draw());
    s.inter_stiffeners = 2;
    s.inter_stiffener_d = 100.0;
    s.inter_stiffener_t = 12.0;
    std::string doc = Draw();
    std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    Expect_Box(st[0], 19.0, 251.5, 281.0, 263.5, "first row");
    Expect_Box(st[1], 19.0, 351.5, 281.0, 363.5, "second row");
    std::vector<std::string> dims = plain;
    dims.insert(dims.begin(), "100");
    EXPECT_EQ(Dimension_Texts(doc), dims) << "one more dimension: the first row's distance";
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u) << "no throat: no welds";

    s.inter_stiffeners = 5;
    EXPECT_EQ(Of_Colour(Shapes(Draw()), STIFFENER, 26).size(), 4u);

    // Welded with the column stiffeners' a = 5 (legs 7.071) at the flange the
    // beam meets, and at the far one too when they reach it and are welded
    // there; a row 100 long from the near flange (x 181..281) does not.
    s.inter_stiffeners = 1;
    g.col_stiffener_a_f = 5.0;
    doc = Draw();
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u + 2u);
    EXPECT_EQ(Text_Count(doc, "a5"), 1);
    g.col_stiffener_full = 1;
    EXPECT_EQ(Elevation_Welds(Draw()).size(), 4u + 4u);
    s.inter_stiffener_l = 100.0;
    doc = Draw();
    st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 1u);
    Expect_Box(st[0], 181.0, 251.5, 281.0, 263.5, "shortened row");
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u + 2u);

    // Without a thickness of its own the row takes the column stiffeners'
    // (15); the left beam's rows start at the left flange (x 339 of the
    // column at 320..620).
    s.inter_stiffener_t = 0.0;
    g.col_stiffener.t = 15.0;
    g.sides = 1;
    Joint_Copy_Side(&s, &g.side[1]);
    st = Of_Colour(Shapes(Draw(1)), STIFFENER, 26);
    ASSERT_EQ(st.size(), 1u);
    Expect_Box(st[0], 339.0, 250.0, 439.0, 265.0, "left side's row");
}

// Frame corner of the first variant (beam top z_T = o_t = 50, flanges 15):
// the diagonal stiffener, 10 thick, across the clear web (c = 262) from the
// top flange level z = 57.5 at the far flange to the bottom flange level
// z = 342.5 at the beam's (y = 285), centred at (150, 200); its angle
// atan(285 / 262) and length sqrt(262² + 285²) = 387.14 from the geometry.
// The turned rectangle's box: half widths (l cos a + t sin a)/2 and
// (l sin a + t cos a)/2.
TEST_F(JointSketch, DiagonalStiffenerOfAFrameCorner)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_FRAME_CORNER;
    g.variant = 1;
    g.col_diag_present = 1;
    g.col_diag_stiffener.t = 10.0;
    std::string doc = Draw();
    std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 1u);
    const double l = std::hypot(262.0, 285.0), ca = 262.0 / l, sa = 285.0 / l;
    const double hx = (l * ca + 10.0 * sa) / 2.0, hz = (l * sa + 10.0 * ca) / 2.0;
    Expect_Box(st[0], 150.0 - hx, 200.0 - hz, 150.0 + hx, 200.0 + hz, "diagonal stiffener");
    // The corner nearest the far flange at the top: the diagonal falls
    // towards the beam on the right.
    const auto top = std::min_element(st[0].z.begin(), st[0].z.end()) - st[0].z.begin();
    EXPECT_LT(st[0].x[top], 150.0);
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u) << "the column stiffeners' welds are not given";

    // Welded with the tension plate's flange weld: here the column
    // stiffener's a = 5 (the head plate is not effective), one weld and
    // one symbol at each end.
    g.col_stiffeners = 1;
    g.col_stiffener_a_f = 5.0;
    g.col_stiffener.t = 0.001;
    doc = Draw();
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u + 2u);
    EXPECT_EQ(Text_Count(doc, "a5"), 2);
    g.col_diag_present = 0;
    EXPECT_EQ(Of_Colour(Shapes(Draw()), STIFFENER, 26).size(), 0u);
}

// An effective head plate 20 thick takes the tension flange force of the
// end-plate side: across the clear web (l = 300 - 2·19 = 262) at the top
// flange level (z = 157.5 ± 10), welded with a = 6 at the flange the beam
// meets (x = 281) and a = 3 at the far one (x = 19).
TEST_F(JointSketch, TensionPlateOfAnEffectiveHeadPlate)
{
    Joint_Geom_Rec &g = joint.geom;
    g.head_plate_effective = 1;
    g.head_plate_t = 20.0;
    g.head_plate_a_f = 6.0;
    g.head_plate_a_w = 3.0;
    std::string doc = Draw();
    std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 1u);
    Expect_Box(st[0], 19.0, 147.5, 281.0, 167.5, "tension plate");
    int near = 0, far = 0;
    for (const Shape &w : Elevation_Welds(doc)) {
        near += std::fabs(w.x_max() - 281.0) < 0.01 && std::fabs(w.x_max() - w.x_min() - 8.485) < 0.01;
        far += std::fabs(w.x_min() - 19.0) < 0.01 && std::fabs(w.x_max() - w.x_min() - 4.243) < 0.01;
    }
    EXPECT_EQ(near, 2);
    EXPECT_EQ(far, 2);
    EXPECT_EQ(Text_Count(doc, "a6"), 4 + 1) << "the end plate's four flange welds and the plate's";
    EXPECT_EQ(Text_Count(doc, "a3"), 1);
    // With column stiffeners 15 thick the plate takes the place of the one
    // at the top flange; the one at the bottom flange (z = 442.5) stays.
    g.col_stiffeners = 1;
    g.col_stiffener.t = 15.0;
    st = Of_Colour(Shapes(Draw()), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    Expect_Box(st[0], 19.0, 435.0, 281.0, 450.0, "stiffener at the bottom flange");
    Expect_Box(st[1], 19.0, 147.5, 281.0, 167.5, "tension plate");
    g.col_stiffeners = 0;

    // Not effective: that part is the column stiffener, drawn at the flange
    // levels; a welded side has no such plate here.
    g.head_plate_effective = 0;
    EXPECT_EQ(Of_Colour(Shapes(Draw()), STIFFENER, 26).size(), 0u);
    g.head_plate_effective = 1;
    g.side[0].conn_type = JOINT_CONN_WELDED;
    EXPECT_EQ(Of_Colour(Shapes(Draw()), STIFFENER, 26).size(), 0u);
}

// Frame corner of the first variant with an end plate: the column-side
// plate, 20 thick, on the column head from the end plate's top (z = 50 - 50
// = 0) over the column's depth, in the flange colours.
TEST_F(JointSketch, ColumnSidePlateOfAFrameCorner)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_FRAME_CORNER;
    g.variant = 1;
    g.head_plate_t = 20.0;
    auto head = [](const std::string &d) {
        std::vector<Shape> out;
        for (const Shape &s : Of_Colour(Shapes(d), FLANGE, 26))
            if (std::fabs(s.z_max() - 20.0) < 0.01) out.push_back(s);
        return out;
    };
    std::string doc = Draw();
    std::vector<Shape> plate = head(doc);
    ASSERT_EQ(plate.size(), 1u);
    Expect_Box(plate[0], 0.0, 0.0, 300.0, 20.0, "column-side plate");
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u) << "not effective: no welds of its own";
    // Effective, with a_f = 6 (legs 8.485) under it at the column's far face
    // (the end plate lies against the other); it is then the tension plate,
    // so none stands at the top flange level.
    g.head_plate_effective = 1;
    g.head_plate_a_f = 6.0;
    doc = Draw();
    ASSERT_EQ(head(doc).size(), 1u);
    EXPECT_EQ(Of_Colour(Shapes(doc), STIFFENER, 26).size(), 0u);
    const std::vector<Shape> welds = Elevation_Welds(doc);
    ASSERT_EQ(welds.size(), 4u + 1u);
    Expect_Box(welds[0], -8.485, 20.0, 0.0, 28.485, "under the plate at the far face");
    EXPECT_EQ(Text_Count(doc, "a6"), 4 + 1);
    g.head_plate_t = 0.1;
    EXPECT_EQ(head(Draw()).size(), 0u);
}

namespace {

// A shape's corners in drawing order against the ones worked out (mm).
void Expect_Corners(const Shape &s, const std::vector<double> &x, const std::vector<double> &z,
                    const char *what)
{
    ASSERT_EQ(s.x.size(), x.size()) << what;
    for (size_t k = 0; k < x.size(); k++) {
        EXPECT_NEAR(s.x[k], x[k], 0.01) << what << ", corner " << k;
        EXPECT_NEAR(s.z[k], z[k], 0.01) << what << ", corner " << k;
    }
}

// The dimension lines of a text: (x1, z1, x2, z2) in mm of each " 10" record.
std::vector<std::vector<double>> Dimensions_Of(const std::string &doc, const std::string &text)
{
    std::vector<std::vector<double>> out;
    for (const std::string &line : Lines(doc)) {
        if (line.rfind(" 10 ", 0) != 0 || Quoted(line) != text) continue;
        std::istringstream in(line);
        int code = 0;
        double x1 = 0, z1 = 0, x2 = 0, z2 = 0;
        in >> code >> x1 >> z1 >> x2 >> z2;
        out.push_back({x1 * MM_PER_CM, z1 * MM_PER_CM, x2 * MM_PER_CM, z2 * MM_PER_CM});
    }
    return out;
}

// A line record " 1" from (x1, z1) to (x2, z2), mm.
bool Has_Line(const std::string &doc, double x1, double z1, double x2, double z2)
{
    for (const std::string &line : Lines(doc)) {
        if (line.rfind(" 1 ", 0) != 0) continue;
        std::istringstream in(line);
        int code = 0;
        double v[4] = {};
        in >> code >> v[0] >> v[1] >> v[2] >> v[3];
        const double want[4] = {x1, z1, x2, z2};
        bool same = true;
        for (int k = 0; k < 4; k++) same = same && std::fabs(v[k] * MM_PER_CM - want[k]) < 0.01;
        if (same) return true;
    }
    return false;
}

} // namespace

// T-joint of the first variant: the fixture's beam (h 300) with its end plate
// (20 x 400, 50 beyond each flange) on both sides of the column (h_c 300,
// t_f 19), the left beam's top e below the right one's. The column ends at
// the beams: the drawing's top is the end plates' top, o_t = 50 above the
// higher beam; the column runs 150 below the beam, so z_H = 50 + 300 + 150 +
// |e|. Both sides: left plate x 300..320, column x 320..620, right plate
// 620..640. The head runs from the right beam's top at the right face to the
// left beam's top at the left face: tan g = (e - t_b,0 t_p,0 + t_b,1 t_p,1) /
// h_c, the head angle of the joint.
TEST_F(JointSketch, TJointColumnHeadFollowsTheBeamLevels)
{
    Joint_Geom_Rec &g = Two_Sided_T_Joint();
    struct Case {
        const char *what;
        int side;          // side argument
        double e;          // side offset
        double incl;       // inclination of the right beam (degrees)
        double x_col;      // left face of the column
        double z_l, z_r;   // head at the left and right face
        double z_H;        // bottom of the drawing
        double plate_r[2]; // z range of the right end plate (side 0), if drawn
        double plate_l[2]; // z range of the left end plate (side 1), if drawn
    };
    // Inclined right beam: it rises 300 t5 = 26.2466 over L_draw = 300, so
    // the drawing's top is 50 + 26.2466 = 76.2466 above the right beam's end;
    // its top edge at the column face lies t5 * 20 = 1.7498 lower (77.9964),
    // and the head rises e - 1.7498 = 58.2502 to the left beam's top at
    // 76.2466 + 60 = 136.2466.
    const Case cases[] = {
        {"left beam 60 lower", 2, 60.0, 0.0, 320.0, 110.0, 50.0, 560.0, {0.0, 400.0}, {60.0, 460.0}},
        {"left beam 60 higher", 2, -60.0, 0.0, 320.0, 50.0, 110.0, 560.0, {60.0, 460.0}, {0.0, 400.0}},
        {"inclined right beam",
         2,
         60.0,
         5.0,
         320.0,
         136.2466,
         77.9964,
         586.2466,
         {26.2466, 426.2466},
         {86.2466, 486.2466}},
        // One side alone: the head keeps its angle from that side's face.
        {"right side alone", 0, 60.0, 0.0, 0.0, 110.0, 50.0, 500.0, {0.0, 400.0}, {-1.0, -1.0}},
        // The right face's head 60 above the left beam's top would leave the
        // drawing: everything moves down by 10.
        {"left side alone", 1, 60.0, 0.0, 320.0, 60.0, 0.0, 510.0, {-1.0, -1.0}, {10.0, 410.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g.side_offset = c.e;
        g.side[0].inclined = c.incl > 0.0;
        g.side[0].incl_deg = c.incl;
        const std::string doc = Draw(c.side);
        const std::vector<Shape> web = Of_Colour(Shapes(doc), BEAM, 34);
        ASSERT_FALSE(web.empty());
        const double xa = c.x_col, xb = c.x_col + 300.0;
        Expect_Corners(web[0], {xa, xb, xb, xa}, {c.z_l, c.z_r, c.z_H, c.z_H}, "column web");
        // The flanges (19 thick) under the head: its level at x is linear
        // between the faces.
        auto head = [&](double x) { return c.z_l + (c.z_r - c.z_l) * (x - xa) / 300.0; };
        const std::vector<Shape> fl = Of_Colour(Shapes(doc), FLANGE, 26);
        ASSERT_GE(fl.size(), 2u);
        Expect_Corners(fl[0], {xa, xa + 19.0, xa + 19.0, xa}, {c.z_l, head(xa + 19.0), c.z_H, c.z_H},
                       "left flange");
        Expect_Corners(fl[1], {xb - 19.0, xb, xb, xb - 19.0}, {head(xb - 19.0), c.z_r, c.z_H, c.z_H},
                       "right flange");
        EXPECT_TRUE(Has_Line(doc, xa, c.z_l, xb, c.z_r)) << "the head's edge";
        const std::vector<Shape> plates = Elevation_Plates(doc, 700.0);
        std::vector<const double *> want;
        if (c.plate_r[1] > 0.0) want.push_back(c.plate_r);
        if (c.plate_l[1] > 0.0) want.push_back(c.plate_l);
        ASSERT_EQ(plates.size(), want.size());
        for (size_t k = 0; k < want.size(); k++) {
            EXPECT_NEAR(plates[k].z_min(), want[k][0], 0.01) << "end plate " << k;
            EXPECT_NEAR(plates[k].z_max(), want[k][1], 0.01) << "end plate " << k;
        }
        Expect_Readable(doc);
    }
    // Without an offset the head is level at the beams' top (z = 50), the
    // flanges are boxes from there down.
    g.side_offset = 0.0;
    g.side[0].inclined = 0;
    const std::string level = Draw(2);
    Expect_Corners(Of_Colour(Shapes(level), BEAM, 34)[0], {320.0, 620.0, 620.0, 320.0},
                   {50.0, 50.0, 500.0, 500.0}, "level column web");
    Expect_Box(Of_Colour(Shapes(level), FLANGE, 26)[0], 320.0, 50.0, 339.0, 500.0, "left flange box");
}

// A two-sided beam-to-column joint with the left beam 60 lower: the column
// runs level above both (from z = 0), the right beam's top at 150 (its column
// projection 150), the left one's at 210, z_H = 150 + 300 + 150 + 60 = 660.
// The offset is dimensioned at x = x_J + L_draw + 0.6 u = 620 + 300 + 60 =
// 980 from the right beam's top down to the left one's; stiffeners of 15 stand
// at each beam's flanges: z 150..165 and 435..450 for the right beam, 210..225
// and 495..510 for the left one, across the web between the flanges (x 339..601).
TEST_F(JointSketch, BothSidesAtTheirLevelsWithTheOffsetDimensioned)
{
    Joint_Geom_Rec &g = joint.geom;
    g.sides = 2;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    g.col_stiffeners = 1;
    g.col_stiffener.t = 15.0;
    for (double e : {60.0, -60.0}) {
        SCOPED_TRACE(e);
        g.side_offset = e;
        const std::string doc = Draw(2);
        const double z_r = e > 0.0 ? 150.0 : 210.0, z_l = e > 0.0 ? 210.0 : 150.0;
        Expect_Corners(Of_Colour(Shapes(doc), BEAM, 34)[0], {320.0, 620.0, 620.0, 320.0},
                       {0.0, 0.0, 660.0, 660.0}, "column web");
        const std::vector<Shape> plates = Elevation_Plates(doc, 700.0);
        ASSERT_EQ(plates.size(), 2u);
        Expect_Box(plates[0], 620.0, z_r - 50.0, 640.0, z_r + 350.0, "right end plate");
        Expect_Box(plates[1], 300.0, z_l - 50.0, 320.0, z_l + 350.0, "left end plate");
        // Its text beside the line's middle (z = 180).
        const auto dims = Dimensions_Of(doc, "60");
        ASSERT_EQ(dims.size(), 1u);
        EXPECT_NEAR(dims[0][1], 180.0, 0.01);
        // The line runs 0.1 cm (10 mm) on past its end dots at 150 and 210.
        EXPECT_TRUE(Has_Line(doc, 980.0, 140.0, 980.0, 220.0)) << "the dimension line";
        const std::vector<Shape> st = In_Elevation(doc, STIFFENER, 26);
        ASSERT_EQ(st.size(), 4u);
        Expect_Box(st[0], 339.0, z_r, 601.0, z_r + 15.0, "right beam's top flange");
        Expect_Box(st[1], 339.0, z_r + 285.0, 601.0, z_r + 300.0, "right beam's bottom flange");
        Expect_Box(st[2], 339.0, z_l, 601.0, z_l + 15.0, "left beam's top flange");
        Expect_Box(st[3], 339.0, z_l + 285.0, 601.0, z_l + 300.0, "left beam's bottom flange");
        Expect_Readable(doc);
    }
    // Equal levels: one pair of stiffeners serves both beams, no offset line.
    g.side_offset = 0.0;
    const std::string doc = Draw(2);
    EXPECT_EQ(In_Elevation(doc, STIFFENER, 26).size(), 2u);
    EXPECT_TRUE(Dimensions_Of(doc, "60").empty());
}

// The column stiffeners of that T-joint (left beam 60 lower) run parallel to
// the head, tan g = 60 / 300 = 0.2, from the right beam's flanges at its face
// (x_J = 620; centres 50 + 7.5 = 57.5 and 350 - 7.5 = 342.5) to the left
// beam's at the other face (117.5 and 402.5 at x = 320): the centre line lies
// 0.2 (620 - x) lower, 61.3 at the inner face x = 601 and 113.7 at x = 339
// (top stiffener; 346.3 and 398.7 for the bottom one). 15 thick square to
// the slope: 7.5 sqrt(1.04) = 7.6485 above and below the centre line along
// the flange faces. One pair serves both beams.
TEST_F(JointSketch, TJointStiffenersFollowTheSlopedHead)
{
    Joint_Geom_Rec &g = Two_Sided_T_Joint();
    g.side_offset = 60.0;
    g.col_stiffeners = 1;
    g.col_stiffener.t = 15.0;
    g.col_stiffener_a_f = 0.0;
    std::string doc = Draw(2);
    std::vector<Shape> st = In_Elevation(doc, STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    const double h = 7.648529;
    Expect_Corners(st[0], {339.0, 601.0, 601.0, 339.0}, {113.7 - h, 61.3 - h, 61.3 + h, 113.7 + h},
                   "top stiffener");
    Expect_Corners(st[1], {339.0, 601.0, 601.0, 339.0}, {398.7 - h, 346.3 - h, 346.3 + h, 398.7 + h},
                   "bottom stiffener");
    // Welds a = 5 at the right beam's flange (x = 601): above the plate the
    // corner opens 90° + g (g = 11.31°), legs 5 / cos(50.66°) = 7.8866, the
    // far leg along the plate's face (down-left at tan g); below it 90° - g,
    // legs 5 / cos(39.34°) = 6.4654.
    g.col_stiffener_a_f = 5.0;
    doc = Draw(2);
    std::vector<Shape> at_face;
    for (const Shape &w : Elevation_Welds(doc))
        if (std::fabs(w.x_max() - 601.0) < 0.01) at_face.push_back(w);
    ASSERT_EQ(at_face.size(), 4u) << "two at each stiffener";
    Expect_Box(at_face[0], 601.0 - 7.8866 * 0.980581, 61.3 - h - 7.8866, 601.0, 61.3 - h + 7.8866 * 0.196116,
               "above the top stiffener");
    Expect_Box(at_face[1], 601.0 - 6.4654 * 0.980581, 61.3 + h, 601.0, 61.3 + h + 6.4654, "below it");
    EXPECT_EQ(Text_Count(doc, "a5"), 2) << "one symbol on each stiffener";
    Expect_Readable(doc);
}

// A row of intermediate stiffeners 10 thick on each side of that T-joint
// (welds a = 5 of the column stiffeners), 100 below the right side's upper
// stiffener level and 150 below the left one's. With the offset 60 the head
// falls 60 over the column's 300 (slope 0.2) and the upper levels are 50 +
// 15 / 2 = 57.5 at x_J = 620 and 110 + 7.5 = 117.5 at x_J = 320: the rows'
// centre lines z = 157.5 + 0.2 (620 - x) and 267.5 - 0.2 (x - 320). Over the
// clear web x 339..601 the right row's plate runs from 161.3 at x = 601 to
// 213.7 at x = 339, 5 sqrt(1.04) = 5.0990 either side. The weld symbol
// stands at 0.4 of the clear web, x = 339 + 104.8 = 443.8, on the plate's
// upper face: the right row's centre there 157.5 + 35.24 = 192.74, the left
// one's 267.5 - 24.76 = 242.74, the face t / 2 = 5 above. Its text starts
// s = u / 10 = 10 right of that point and 3 s above it. Without the offset
// the head is level, both beams' tops at 50 and the rows level at 57.5 +
// 100 = 157.5 and 57.5 + 150 = 207.5.
TEST_F(JointSketch, TJointStiffenerRowSymbolStandsOnItsPlate)
{
    struct Case {
        const char *what;
        double e;        // side offset
        double z_row[2]; // centre of the right and the left row at x = 443.8
    };
    const Case cases[] = {
        {"sloped head", 60.0, {192.74, 242.74}},
        {"level head", 0.0, {157.5, 207.5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Joint_Geom_Rec &g = Two_Sided_T_Joint();
        g.side_offset = c.e;
        g.col_stiffener_a_f = 5.0;
        const double d[2] = {100.0, 150.0};
        for (int k = 0; k < 2; k++) {
            g.side[k].inter_stiffeners = 1;
            g.side[k].inter_stiffener_d = d[k];
            g.side[k].inter_stiffener_t = 10.0;
        }
        const std::string doc = Draw(2);
        if (c.e > 0.0) {
            std::vector<Shape> rows = In_Elevation(doc, STIFFENER, 26);
            ASSERT_EQ(rows.size(), 2u);
            const double h = 5.099020;
            Expect_Corners(rows[0], {601.0, 339.0, 339.0, 601.0},
                           {161.3 - h, 213.7 - h, 213.7 + h, 161.3 + h}, "right row");
        }
        std::vector<std::pair<double, double>> at = Text_Points(doc, "a5");
        ASSERT_EQ(at.size(), 2u) << "one symbol on each row";
        std::sort(at.begin(), at.end(), [](const auto &p, const auto &q) { return p.second < q.second; });
        for (int k = 0; k < 2; k++) {
            EXPECT_NEAR(at[k].first, 443.8 + 10.0, 0.01) << "row " << k;
            EXPECT_NEAR(at[k].second, c.z_row[k] - 5.0 - 30.0, 0.01) << "row " << k;
        }
        Expect_Readable(doc);
    }
}

// The tension plates of an effective head plate 20 thick (a = 6 at the
// flange the beam meets, 3 at the far one) on both sides of that T-joint,
// at the top flange levels 57.5 at x_J = 620 (right) and 117.5 at x_J = 320
// (left), under the sloped head (offset 60, slope 0.2) parallel to it. The
// symbols stand on the plates' lower faces (t / 2 = 10 below the centre
// line), the text s = 10 beside the point (left of it on the right side,
// right of it on the left one) and 3 s below it. Right: a6 at x = 601,
// centre 57.5 + 0.2 * 19 = 61.3; a3 at 339 + 0.4 * 262 = 443.8, centre
// 57.5 + 0.2 * 176.2 = 92.74. Left: a6 at 339, centre 117.5 - 3.8 = 113.7;
// a3 at 339 + 0.7 * 262 = 522.4, centre 117.5 - 0.2 * 202.4 = 77.02. A
// level head has all four at 57.5.
TEST_F(JointSketch, TJointTensionPlateSymbolsStandOnTheirPlates)
{
    struct Case {
        const char *what;
        double e;       // side offset
        double z_a6[2]; // plate centre at the right and the left a6 symbol
        double z_a3[2]; // and at the a3 symbols
    };
    const Case cases[] = {
        {"sloped head", 60.0, {61.3, 113.7}, {92.74, 77.02}},
        {"level head", 0.0, {57.5, 57.5}, {57.5, 57.5}},
    };
    const double x_a6[2] = {601.0 - 10.0, 339.0 + 10.0}, x_a3[2] = {443.8 - 10.0, 522.4 + 10.0};
    auto has = [](const std::vector<std::pair<double, double>> &at, double x, double z) {
        for (const auto &p : at)
            if (std::fabs(p.first - x) < 0.01 && std::fabs(p.second - z) < 0.01) return true;
        return false;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Joint_Geom_Rec &g = Two_Sided_T_Joint();
        g.side_offset = c.e;
        g.head_plate_effective = 1;
        g.head_plate_t = 20.0;
        g.head_plate_a_f = 6.0;
        g.head_plate_a_w = 3.0;
        const std::string doc = Draw(2);
        const std::vector<std::pair<double, double>> a6 = Text_Points(doc, "a6"), a3 = Text_Points(doc, "a3");
        ASSERT_EQ(a3.size(), 2u);
        for (int k = 0; k < 2; k++) {
            EXPECT_TRUE(has(a6, x_a6[k], c.z_a6[k] + 10.0 + 30.0)) << "a6 of side " << k;
            EXPECT_TRUE(has(a3, x_a3[k], c.z_a3[k] + 10.0 + 30.0)) << "a3 of side " << k;
        }
        Expect_Readable(doc);
    }
}

// The column's web plate (10 x 200 x 250, a = 5, legs 7.071) of that
// T-joint turns with the head: its upper and lower edges parallel to it, its
// centre line through the right beam's middle at its face (z = 50 + 150 =
// 200 at x_J = 620), 200 + 0.2 (620 - x) at x; centred on the column (x 370
// ..570): centre 250 at x = 370 and 210 at x = 570, the edges 125 above and
// below; the weld 7.071 wider all round.
TEST_F(JointSketch, TJointWebPlateTurnsWithTheHead)
{
    Joint_Geom_Rec &g = Two_Sided_T_Joint();
    g.side_offset = 60.0;
    Set_Column_Web_Plate();
    const std::string doc = Draw(2);
    const std::vector<Shape> plate = Of_Colour(Shapes(doc), WELD, 59);
    ASSERT_EQ(plate.size(), 1u);
    Expect_Corners(plate[0], {370.0, 570.0, 570.0, 370.0}, {125.0, 85.0, 335.0, 375.0}, "web plate");
    std::vector<Shape> weld;
    for (const Shape &w : Elevation_Welds(doc))
        if (w.x.size() == 4) weld.push_back(w);
    ASSERT_EQ(weld.size(), 1u);
    // x 362.929 .. 577.071: centre 200 + 0.2 * 257.071 = 251.414 and
    // 200 + 0.2 * 42.929 = 208.586, edges 125 + 7.071 = 132.071 off it.
    Expect_Corners(weld[0], {362.929, 577.071, 577.071, 362.929}, {119.343, 76.515, 340.657, 383.485},
                   "weld around the plate");
    EXPECT_EQ(Text_Count(doc, "250"), 1);
    EXPECT_EQ(Text_Count(doc, "200"), 1);
    EXPECT_EQ(Text_Count(doc, "a5"), 1);
    Expect_Readable(doc);
}
