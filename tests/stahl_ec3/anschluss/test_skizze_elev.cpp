// The printed sketch of joints with a column, end plates or welded beam ends:
// what the elevation and the views beside it carry, counted by hand from the
// joint record of each fixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/anschluss.h"
#include "stahl_ec3/anschluss/skizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

using testutil::Contains;

namespace {

int Count(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
    return n;
}

// A filled shape of the block: its colour (r g b), filling and corners in
// world millimetres (the tests draw at 1:10, 0.01 cm of paper per mm).
struct Shape {
    std::string colour;
    int filling = 0;
    std::vector<double> x, z;
    double x_min() const { return *std::min_element(x.begin(), x.end()); }
    double x_max() const { return *std::max_element(x.begin(), x.end()); }
    double z_min() const { return *std::min_element(z.begin(), z.end()); }
    double z_max() const { return *std::max_element(z.begin(), z.end()); }
};

constexpr double MM_PER_CM = 100.0; // at 1:10

// Polygons (" 18") and boxes (" 24") with the colour and filling last set.
std::vector<Shape> Shapes(const std::string &doc)
{
    std::vector<Shape> shapes;
    std::istringstream in(doc);
    std::string colour;
    int filling = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream r(line);
        int code = 0;
        if (line.rfind("50 ", 0) == 0) {
            colour = line.substr(3);
        } else if (line.rfind(" 20 ", 0) == 0) {
            r >> code >> filling;
        } else if (line.rfind(" 18 ", 0) == 0) {
            int n = 0;
            r >> code >> n;
            Shape s{colour, filling, {}, {}};
            for (int k = 0; k < n; k++) {
                double x = 0, z = 0;
                r >> x >> z;
                s.x.push_back(x * MM_PER_CM);
                s.z.push_back(z * MM_PER_CM);
            }
            shapes.push_back(s);
        } else if (line.rfind(" 24 ", 0) == 0) {
            double x1 = 0, z1 = 0, x2 = 0, z2 = 0;
            r >> code >> x1 >> z1 >> x2 >> z2;
            shapes.push_back(
                {colour, filling, {x1 * MM_PER_CM, x2 * MM_PER_CM}, {z1 * MM_PER_CM, z2 * MM_PER_CM}});
        }
    }
    return shapes;
}

std::vector<Shape> Of_Colour(const std::vector<Shape> &all, const std::string &colour, int filling)
{
    std::vector<Shape> out;
    for (const Shape &s : all)
        if (s.colour == colour && s.filling == filling) out.push_back(s);
    return out;
}

const char *const BOLT = "30 150 30";        // colour 10
const char *const PLATE = "72 69 126";       // colour 16
const char *const WELD = "110 110 110";      // colour 2
const char *const BEAM = "125 125 255";      // colour 5
const char *const FLANGE = "30 30 255";      // colour 6
const char *const STIFFENER = "224 224 224"; // colour 15

// The texts of the block (records " 9", " 10" and " 2") with their anchors.
std::vector<std::pair<int, std::string>> Texts(const std::string &doc)
{
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(doc);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 9 ", 0) != 0 && line.rfind(" 10 ", 0) != 0 && line.rfind(" 2 ", 0) != 0) continue;
        const size_t a = line.find('\xAE'), b = line.rfind('\xAF');
        if (a == std::string::npos || b == std::string::npos || b <= a) continue;
        std::istringstream r(line.substr(0, a));
        int code = 0, anchor = 0;
        double v = 0;
        r >> code >> v >> v >> v >> v >> anchor;
        out.push_back({anchor, line.substr(a + 1, b - a - 1)});
    }
    return out;
}

int Text_Count(const std::string &doc, const std::string &text)
{
    int n = 0;
    for (const auto &t : Texts(doc))
        if (t.second == text) n++;
    return n;
}

// A column section h = 300, b = 300, t_f = 19, t_w = 11 (welded, a = 6).
void Set_Column(Xsect_Rec &s)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.h = 300.0;
    s.t_w = 11.0;
    s.b_fo = s.b_fu = 300.0;
    s.t_fo = s.t_fu = 19.0;
    s.a_o = s.a_u = 6.0;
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
        s.joint_section = s.section;
        s.conn_type = JOINT_CONN_END_PLATE;
        s.end_plate.t = 20.0;
        s.end_plate.b = 200.0;
        s.end_plate.l = 400.0;
        s.end_plate_h_o = 50.0;
        s.end_plate_h_u = 50.0;
        s.weld[0].a = 6.0;
        s.weld[1].a = 4.0;
        s.weld[2].a = 6.0;
        s.rows = 4;
        s.e_o = 30.0;
        s.row_pitch[0] = 80.0;
        s.row_pitch[1] = 180.0;
        s.row_pitch[2] = 80.0;
        for (int r = 0; r < 4; r++) s.row_bolts[r] = 2;
        s.bolt.d = 20.0;
        s.bolt.head_e = 34.0;
        s.bolt.head_k = 13.0;
        s.bolt.nut_m = 16.0;
        s.bolt.washer_t = 4.0;
        s.bolt.washer_d = 37.0;
        s.bolt.washer_count = 2;
    }
    void TearDown() override { Joint_Free(&joint); }
    std::string Draw(int side = 0, double scale = 10.0)
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, side, nullptr, scale, 0, doc.stream(), 1, 0);
        return doc.raw();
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

// Every text stands upright: Plot_Printf anchors 201..228, or the column's
// name turned by 90 degrees (466); and no number of the drawing is NaN.
void Expect_Readable(const std::string &doc)
{
    for (const auto &t : Texts(doc))
        EXPECT_TRUE((t.first >= 201 && t.first <= 228) || t.first == 466)
            << t.second << " anchor " << t.first;
    EXPECT_EQ(Count(doc, "nan"), 0);
    EXPECT_EQ(Count(doc, "inf"), 0);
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
    ASSERT_EQ(plates.size(), 1u) << "one end plate";
    Expect_Box(plates[0], 300.0, 100.0, 320.0, 500.0, "end plate");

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

    g.col_stiffener_a_f = 5.0;
    doc = Draw();
    EXPECT_EQ(Elevation_Welds(doc).size(), 4u + 2u * 2u) << "two welds at the joint-side face";
    EXPECT_EQ(Text_Count(doc, "a5"), 2);
    g.col_stiffener_full = 1;
    EXPECT_EQ(Elevation_Welds(Draw()).size(), 4u + 2u * 4u) << "welds at both faces";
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
    Joint_Side_Rec &s = joint.geom.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.haunched = 1;
    s.haunch_length = 300.0;
    s.haunch_incl_deg = 45.0;
    s.haunch_t_f = 10.0;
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
    const std::vector<Shape> plates = Of_Colour(Shapes(doc), PLATE, 43);
    ASSERT_EQ(plates.size(), 2u);
    Expect_Box(plates[0], 620.0, 100.0, 640.0, 500.0, "right end plate");
    Expect_Box(plates[1], 300.0, 100.0, 320.0, 500.0, "left end plate");
    EXPECT_EQ(Shanks(doc).size(), 8u);
    Expect_Readable(doc);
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
    const std::vector<Shape> plates = Of_Colour(Shapes(doc), PLATE, 43);
    ASSERT_EQ(plates.size(), 2u);
    Expect_Box(plates[0], 320.0, 0.0, 340.0, 400.0, "right end plate");
    Expect_Box(plates[1], 300.0, 0.0, 320.0, 400.0, "left end plate");
    // Each bolt runs through both plates (40 mm) plus the washers.
    const auto shanks = Shanks(doc);
    ASSERT_FALSE(shanks.empty());
    EXPECT_NEAR(shanks[0][1], 296.0, 0.01);
    EXPECT_NEAR(shanks[0][2], 344.0, 0.01);
    Expect_Readable(doc);
}

TEST_F(JointSketch, NullStreamDrawsNothingAndGivesTheScale)
{
    EXPECT_DOUBLE_EQ(static_cast<double>(Joint_Sketch_Draw(&joint, 0, nullptr, 10.0, 0, nullptr, 1, 0)),
                     100.0);
}
