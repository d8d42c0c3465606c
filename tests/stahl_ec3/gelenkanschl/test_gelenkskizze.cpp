// Report sketches of the hinged module: what the embedded fin plate shows and
// leaves out, and the legend's bolt class from the bolt table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <sstream>
#include <string>
#include <vector>

#include "hinge_test_util.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/gelenkanschl/gelenkskizze.h"
#include "testutil.h"

namespace {

using hinge_test::Fill_Fin_Plate;
using hinge_test::Refresh_Guard;
using testutil::Contains;

// The sketches of the record, completed as the driver completes its working copy.
std::string Sketches(Hinge_Rec *rec)
{
    Hinge_Complete_Input(rec->standard, &rec->geom, 0);
    testutil::Doc_Capture doc;
    Hinge_Draw_Report_Sketches(rec, 0, doc.stream());
    return doc.raw();
}

using testutil::Count;
using testutil::Dimension_Texts;

// The graphic blocks of a document, each from its "#SHOWGRAFIC" on.
std::vector<std::string> Blocks(const std::string &doc)
{
    std::vector<std::string> blocks;
    for (size_t p = doc.find("#SHOWGRAFIC"); p != std::string::npos;) {
        const size_t next = doc.find("#SHOWGRAFIC", p + 1);
        blocks.push_back(doc.substr(p, next == std::string::npos ? std::string::npos : next - p));
        p = next;
    }
    return blocks;
}

// The corner boxes of the filled polygons (" 18 n x y ...") of a block, in cm.
struct Box {
    double x1, y1, x2, y2;
};
std::vector<Box> Polygons(const std::string &block)
{
    std::vector<Box> boxes;
    for (const std::string &line : testutil::Lines(block)) {
        if (line.rfind(" 18 ", 0) != 0) continue;
        std::istringstream in(line.substr(4));
        int n = 0;
        in >> n;
        Box b{1e9, 1e9, -1e9, -1e9};
        for (int i = 0; i < n; i++) {
            double x = 0, y = 0;
            in >> x >> y;
            b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
        }
        boxes.push_back(b);
    }
    return boxes;
}

double Width(const Box &b) { return b.x2 - b.x1; }
double Height(const Box &b) { return b.y2 - b.y1; }
bool Near(double a, double b) { return std::fabs(a - b) < 1e-4; }

// The polygons of a block with the given width and height in cm.
std::vector<Box> Polygons_Of_Size(const std::string &block, double w, double h)
{
    std::vector<Box> found;
    for (const Box &b : Polygons(block))
        if (Near(Width(b), w) && Near(Height(b), h)) found.push_back(b);
    return found;
}

bool Has(const std::vector<std::string> &texts, const std::string &t)
{
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(Hinge_Draw_Report_Sketches, EmbeddedFinPlateHasTheMainSketchAndViewAAOnly)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    w.geom.embedded_b = 1;
    w.geom.support = HINGE_SUPPORT_PLATE;
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0));
    const std::string doc = Sketches(&w);
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 2) << "main sketch and view A-A";
    EXPECT_TRUE(Contains(doc, "Schnitt A-A:"));
    EXPECT_FALSE(Contains(doc, "Schnitt B-B:"));
    EXPECT_FALSE(Contains(doc, "Gelenk")) << "no hinge marks";
    EXPECT_FALSE(Contains(doc, "Hauptträger:"));
    EXPECT_EQ(hinge_sections_enabled, 0);
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, OwnReportWithOneSideHasSectionBBAndHingeMarks)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0));
    w.output_options.scale = 20.0;
    const std::string doc = Sketches(&w);
    EXPECT_EQ(Count(doc, "#SHOWGRAFIC"), 3);
    EXPECT_TRUE(Contains(doc, "Schnitt B-B:"));
    EXPECT_FALSE(Contains(doc, "Schnitt C-C:"));
    EXPECT_TRUE(Contains(doc, "Gelenk"));
    EXPECT_TRUE(Contains(doc, "Hauptträger:"));
    EXPECT_TRUE(Contains(doc, "Maßstab 1:20.0"));
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, LegendTakesEveryBoltClassFromTheBoltTable)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // The stainless classes 7 to 9 lie beyond the seven carbon-steel names.
    for (int k : {5, 6, 9}) {
        Fill_Fin_Plate(&w);
        w.geom.bolt.class_index = k;
        Hinge_Propagate_Grade_And_Bolt(&w.geom);
        EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0));
        const std::string doc = Sketches(&w);
        const std::string name = Bolt_Get_Class_Name(w.geom.bolt.class_index);
        ASSERT_FALSE(name.empty()) << k;
        EXPECT_TRUE(Contains(doc, "Schrauben M20-" + name)) << k << ": " << name;
        Hinge_Free(&w);
    }
}

TEST(Hinge_Draw_Report_Sketches, NotchCornersAreBoredOrRounded)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // The beam's outline (" 18 n x y ...") has 8 corners without a notch; the
    // notch's inner corner becomes a quarter of a circle when rounded (6 arc
    // points and its two ends: 15 in all) and three quarters when bored (29).
    const char *outline[3] = {"\n 18 8 ", "\n 18 29 ", "\n 18 15 "};
    for (int k = 0; k < 3; k++) {
        Fill_Fin_Plate(&w);
        Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
        s.notch_top = k > 0;
        s.notch_with_hole = k == 1;
        Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0);
        EXPECT_TRUE(Contains(Sketches(&w), outline[k])) << k;
        Hinge_Free(&w);
    }
}

TEST(Hinge_Draw_Report_Sketches, EndPlateSectionsShowLabelsWeldsAndBoltNumbers)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    w.geom.conn_type = HINGE_TYPE_END_PLATE;
    Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
    s.end_plate.t = 10, s.end_plate.b = 150, s.end_plate.l = 180;
    s.ht_rows = 2, s.ht_edge_z = 40, s.ht_pitch_z[0] = 100, s.ht_cols = 2, s.ht_edge_x = 30;
    s.ht_bolt = w.geom.bolt;
    EXPECT_EQ(0, Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0));
    const std::string doc = Sketches(&w);
    const size_t bb = doc.find("Schnitt B-B:");
    ASSERT_NE(bb, std::string::npos);
    const std::string section = doc.substr(bb);
    EXPECT_TRUE(Contains(section, "Blech"));
    EXPECT_TRUE(Contains(section, "180x150x10")) << "l x b x t";
    // the web's two welds to the plate, each with its symbol, and the four bolts numbered
    EXPECT_EQ(Count(section, "a4"), 2);
    for (const char *n : {"«1»", "«2»", "«3»", "«4»"}) EXPECT_TRUE(Contains(section, n)) << n;
    // view A-A: the web's welds at the plate's face above and below the web
    const size_t aa = doc.find("Schnitt A-A:");
    ASSERT_NE(aa, std::string::npos);
    EXPECT_EQ(Count(doc.substr(aa, bb - aa), "a4"), 2);
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, MainSketchDimensionsTheNotchesOverhangBeyondTheMainBeamsFlange)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // Overhang = t_w/2 + s + a - b_f/2 of the main beam I 400 (t_w 8.6, b 180):
    // top 4.3 + 10 + 95 - 90 = 19.3 -> "19", bottom 4.3 + 10 + 105 - 90 = 29.3 -> "29".
    struct Case {
        const char *what;
        int type;
        int joint_switch;
        double a_o;
        bool top, bottom;
    };
    const Case cases[] = {
        {"fin plate", HINGE_TYPE_FIN_PLATE, 0, 95, true, true},
        {"end plate", HINGE_TYPE_END_PLATE, 0, 95, true, true},
        {"joint-type switch", HINGE_TYPE_FIN_PLATE, 1, 95, false, false},
        // 4.3 + 10 + 70 = 84.3 < 90: the top notch ends inside the flange's width
        {"short top notch", HINGE_TYPE_FIN_PLATE, 0, 70, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Fin_Plate(&w);
        w.geom.conn_type = c.type;
        w.geom.embedded_a = c.joint_switch;
        Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
        s.notch_top_a = c.a_o;
        s.notch_bottom = 1, s.notch_bottom_e = 30, s.notch_bottom_a = 105;
        s.end_plate.t = 10, s.end_plate.b = 150, s.end_plate.l = 180;
        Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0);
        ASSERT_EQ(s.nt_web_flag_b, 1);
        const std::vector<std::string> blocks = Blocks(Sketches(&w));
        ASSERT_GE(blocks.size(), 1u);
        const std::vector<std::string> dims = Dimension_Texts(blocks[0]);
        EXPECT_EQ(Has(dims, "19"), c.top);
        EXPECT_EQ(Has(dims, "29"), c.bottom);
        // the notch lengths themselves stay
        EXPECT_TRUE(Has(dims, c.a_o == 95 ? "95" : "70"));
        EXPECT_TRUE(Has(dims, "105"));
        Hinge_Free(&w);
    }
}

TEST(Hinge_Draw_Report_Sketches, MainSketchCutsTheEndPlateBackAtTheFlangesAndNotches)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // At 1:10 (0.01 cm per mm) the plate of t = 10 is 0.1 cm wide. The beam
    // I 300 (flanges 10.7) has its top at y = 0 (h_o = 0), y running down.
    struct Case {
        const char *what;
        double u_o, l;
        bool notch_top;
        double top, bottom; // cm
    };
    const Case cases[] = {
        // ü_o 60 below the notch depth 40: the plate as it is, 60 .. 240 mm
        {"inside", 60, 180, true, 0.60, 2.40},
        // ü_o 20 above the notch's depth 40, ü_o + l = 300 below the flange's
        // inner face at 300 - 10.7 = 289.3: cut back to 40 .. 289.3 mm
        {"notch and flange", 20, 280, true, 0.40, 2.893},
        // without the notch the top flange's 10.7 mm limit it: 5 -> 10.7
        {"top flange", 5, 180, false, 0.107, 1.85},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Fin_Plate(&w);
        w.geom.conn_type = HINGE_TYPE_END_PLATE;
        w.output_options.scale = 10.0;
        Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
        s.notch_top = c.notch_top ? 1 : 0;
        s.end_plate.t = 10, s.end_plate.b = 150, s.end_plate.l = c.l;
        s.overhang_top = c.u_o;
        Hinge_Check_And_Complete_Input(0, &w.geom, nullptr, 0, 0);
        const std::vector<std::string> blocks = Blocks(Sketches(&w));
        ASSERT_GE(blocks.size(), 1u);
        int plates = 0;
        for (const Box &b : Polygons(blocks[0]))
            if (std::fabs(b.x2 - b.x1 - 0.1) < 1e-6) {
                plates++;
                EXPECT_NEAR(b.y1, c.top, 1e-5);
                EXPECT_NEAR(b.y2, c.bottom, 1e-5);
            }
        EXPECT_EQ(plates, 1);
        Hinge_Free(&w);
    }
}

// A rectangular hollow beam 200 x 100 x 6 (h x b x wall) on the right side,
// slotted for the connecting element that enters it; drawn at 1:10, so that
// 10 mm are 0.1 cm.
void Fill_Hollow(Hinge_Rec *w, int type)
{
    Fill_Fin_Plate(w);
    w->geom.conn_type = type;
    w->output_options.scale = 10.0;
    Hinge_Side_Rec &s = w->geom.side[HINGE_RIGHT];
    s.nt_section = xsect_test::Param(XSECT_RHS, 200, 6, 100, 6, 100, 6, 1, 0);
    s.notch_top = 0;
    s.overhang_top = 25;
    s.weld_a_s = 3;
    // a tee 120 high (l_1), web 10, flange 160 x 12, over b_a = 150
    s.angle_section = xsect_test::Param(XSECT_T, 120, 10, 160, 12, 0, 0, 1, 0);
    s.angle_length = 150;
    s.ht_rows = 2, s.ht_edge_z = 40, s.ht_pitch_z[0] = 70, s.ht_cols = 2, s.ht_edge_x = 30;
    s.ht_bolt = w->geom.bolt;
    Hinge_Check_And_Complete_Input(0, &w->geom, nullptr, 0, 0);
    ASSERT_TRUE(Hinge_Side_Beam_Is_Hollow(&s));
}

TEST(Hinge_Draw_Report_Sketches, HollowBeamWithFinPlateInViewAAAndSectionBB)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Hollow(&w, HINGE_TYPE_FIN_PLATE);
    const std::vector<std::string> blocks = Blocks(Sketches(&w));
    ASSERT_EQ(blocks.size(), 3u) << "main sketch, A-A, B-B";
    const std::string &main = blocks[0], &aa = blocks[1], &bb = blocks[2];
    // Main sketch: the beam from the side as one rectangle 200 mm = 2.0 cm
    // high, not the notched outline of an open section; the plate enters
    // its slot over l - s = 100 - 10 = 90 mm, welded along the top and the
    // bottom wall with a_w,s = 3 (legs 3·√2 = 4.243 mm), one symbol each.
    EXPECT_EQ(Count(main, "\n 18 16 "), 0);
    size_t tube_side = 0;
    for (const Box &b : Polygons(main)) tube_side += Near(Height(b), 2.0);
    EXPECT_EQ(tube_side, 1u);
    EXPECT_EQ(Polygons_Of_Size(main, 0.9, 0.04243).size(), 2u);
    EXPECT_EQ(Count(main, "«a3»"), 2);
    // A-A: the beam's walls as one outline of eight corners, 100 mm across
    // and slotted for the plate of 10 mm; the chain across: (100 - 10)/2 = 45,
    // the plate's 10 and 45; the weld a_w,s = 3 at the slot's end once.
    ASSERT_TRUE(Contains(aa, "Schnitt A-A:"));
    EXPECT_EQ(Count(aa, "\n 18 8 "), 1);
    EXPECT_EQ(Dimension_Texts(aa), (std::vector<std::string>{"45", "10", "45"}));
    EXPECT_EQ(Count(aa, "«a3»"), 1);
    EXPECT_EQ(Count(aa, "«a4»"), 2) << "the plate's welds to the support";
    // B-B: the plate 10 x 150 centred in the section's outline 100 wide,
    // labelled b x l x t, and no bolts through the hollow beam.
    ASSERT_TRUE(Contains(bb, "Schnitt B-B:"));
    const std::vector<Box> plate = Polygons_Of_Size(bb, 0.1, 1.5), tube = Polygons_Of_Size(bb, 1.0, 2.0);
    ASSERT_EQ(plate.size(), 1u);
    ASSERT_GE(tube.size(), 1u);
    EXPECT_NEAR(plate[0].x1 + plate[0].x2, tube[0].x1 + tube[0].x2, 1e-4);
    EXPECT_EQ(Count(bb, "«Blech»"), 1);
    EXPECT_EQ(Count(bb, "«150x100x10»"), 1);
    EXPECT_EQ(Count(bb, "«R1»"), 0);
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, HollowBeamWithTeeInViewAAAndSectionBB)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Hollow(&w, HINGE_TYPE_ANGLES_BOLTED);
    const std::vector<std::string> blocks = Blocks(Sketches(&w));
    ASSERT_EQ(blocks.size(), 3u);
    const std::string &main = blocks[0], &aa = blocks[1], &bb = blocks[2];
    // Main sketch: the tee's web in the slot over l_1 - s = 120 - 10 = 110 mm,
    // welded along both walls.
    EXPECT_EQ(Count(main, "\n 18 16 "), 0);
    EXPECT_EQ(Polygons_Of_Size(main, 1.1, 0.04243).size(), 2u);
    // A-A: the tee in plan, 120 long and 160 across; its support bolts at
    // g = l_2/2 - e_x,0 = 80 - 30 = 50 either side: 100, then 50 and 50. The
    // beam's outline of eight corners, and the heads and nuts of the two
    // bolts through the main beam (four more).
    EXPECT_EQ(Count(aa, "\n 18 8 "), 5);
    EXPECT_EQ(Polygons_Of_Size(aa, 1.2, 1.6).size(), 1u);
    EXPECT_EQ(Dimension_Texts(aa), (std::vector<std::string>{"100", "50", "50"}));
    EXPECT_EQ(Count(aa, "«a3»"), 1);
    // B-B: the tee's flange 160 wide and its web 10 thick over b_a = 150,
    // both centred on the beam; the four support bolts, none through the beam.
    const std::vector<Box> flange = Polygons_Of_Size(bb, 1.6, 1.5), web = Polygons_Of_Size(bb, 0.1, 1.5);
    ASSERT_EQ(flange.size(), 1u);
    ASSERT_EQ(web.size(), 1u);
    EXPECT_NEAR(flange[0].x1 + flange[0].x2, web[0].x1 + web[0].x2, 1e-4);
    for (const char *n : {"«1»", "«2»", "«3»", "«4»"}) EXPECT_EQ(Count(bb, n), 1) << n;
    EXPECT_EQ(Count(bb, "«R1»"), 0);
    Hinge_Free(&w);
}

} // namespace

namespace {

// Angles L 90 x 60 x 8 (l_1 90 along the beam, t_1 8, l_2 60 at the support,
// t_2 8) over b_a 150, bolted to the main beam I 400 (t_w 8.6, flanges
// 13.5) in two columns at e_x,0 30; drawn at 1:10, so that 10 mm are 0.1 cm.
void Fill_Angles(Hinge_Rec *w, int type, int support, bool left)
{
    Fill_Fin_Plate(w);
    w->geom.conn_type = type;
    w->geom.support = support;
    w->output_options.scale = 10.0;
    for (int i : {HINGE_RIGHT, HINGE_LEFT}) {
        Hinge_Side_Rec &s = w->geom.side[i];
        if (i == HINGE_LEFT) {
            if (!left) break;
            s = w->geom.side[HINGE_RIGHT];
        }
        s.notch_top = 0;
        s.angle_section = xsect_test::Param(XSECT_ANGLE, 90, 8, 60, 8);
        s.angle_section.source = XSECT_SOURCE_LIBRARY;
        std::snprintf(s.angle_section.name, sizeof s.angle_section.name, "%s", "L 90x60x8");
        s.angle_length = 150;
        s.ht_rows = 2, s.ht_edge_z = 40, s.ht_pitch_z[0] = 70, s.ht_cols = 2, s.ht_edge_x = 30;
        s.ht_bolt = w->geom.bolt;
    }
    Hinge_Check_And_Complete_Input(0, &w->geom, nullptr, 0, 0);
}

// The boxes (" 24 x1 y1 x2 y2") of a block, in cm.
std::vector<Box> Boxes(const std::string &block)
{
    std::vector<Box> found;
    for (const std::string &line : testutil::Lines(block)) {
        if (line.rfind(" 24 ", 0) != 0) continue;
        std::istringstream in(line.substr(4));
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        in >> x1 >> y1 >> x2 >> y2;
        found.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    }
    return found;
}

// The shanks of the bolts through the main beam: the boxes d = 20 mm = 0.2 cm
// across that lie along x (the beam's bolts stand across it), as their x
// ranges in cm.
std::vector<std::pair<double, double>> Horizontal_Shanks(const std::string &block)
{
    std::vector<std::pair<double, double>> found;
    for (const Box &b : Boxes(block))
        if (Near(Height(b), 0.2) && !Near(Width(b), 0.2)) found.push_back({b.x1, b.x2});
    return found;
}

TEST(Hinge_Draw_Report_Sketches, ViewAADrawsTheBoltsThroughTheMainBeam)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // Two columns at g = M - e_x,0 = (t_w/2 + l_2) - 30 = 3.55 + 60 - 30 =
    // 33.55 either side of the web. The shank runs through the washers
    // under head and nut; the span between the outer faces of the elements:
    //   web, both sides: t_2 + t_w + t_2 = 8 + 8.6 + 8 = 24.6 mm, one bolt per place;
    //   web, right only: t_2 + t_w = 16.6 mm;
    //   flange, both sides: each side t_2 + its flange 13.5 = 21.5 mm, two per place.
    struct Case {
        const char *what;
        int support;
        bool left;
        size_t bolts;
        double span; // cm
    };
    const Case cases[] = {
        {"web, both sides", HINGE_SUPPORT_WEB, true, 2, 0.246},
        {"web, right only", HINGE_SUPPORT_WEB, false, 2, 0.166},
        {"flange, both sides", HINGE_SUPPORT_FLANGE, true, 4, 0.215},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Angles(&w, HINGE_TYPE_ANGLES_BOLTED, c.support, c.left);
        const std::vector<std::string> blocks = Blocks(Sketches(&w));
        ASSERT_GE(blocks.size(), 2u);
        const std::string &aa = blocks[1];
        ASSERT_TRUE(Contains(aa, "Schnitt A-A:"));
        const auto shanks = Horizontal_Shanks(aa);
        ASSERT_EQ(shanks.size(), c.bolts);
        // The washer under the nut, and the one under the head with two.
        const double washers = (w.geom.side[HINGE_RIGHT].ht_bolt.washer_count == 2 ? 2.0 : 1.0) *
                               w.geom.side[HINGE_RIGHT].ht_bolt.washer_t / 100.0;
        for (const auto &sh : shanks) EXPECT_NEAR(sh.second - sh.first, c.span + washers, 1e-4);
        // The angles' library name, below the lower angle of each side.
        EXPECT_EQ(Count(aa, "«L 90x60x8»"), c.left ? 2 : 1);
        Hinge_Free(&w);
    }
}

TEST(Hinge_Draw_Report_Sketches, MainSketchBoltsThroughTheMainBeamStartAtEachElement)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // Both sides on the web, two rows each: every bolt from its element's
    // outer face through the web, t_2 + t_w = 8 + 8.6 = 16.6 mm, its shank
    // through the washers as well.
    Fill_Angles(&w, HINGE_TYPE_ANGLES_BOLTED, HINGE_SUPPORT_WEB, true);
    const std::vector<std::string> blocks = Blocks(Sketches(&w));
    ASSERT_GE(blocks.size(), 1u);
    const Bolt_Rec &b = w.geom.side[HINGE_RIGHT].ht_bolt;
    const double washers = (b.washer_count == 2 ? 2.0 : 1.0) * b.washer_t;
    const auto shanks = Horizontal_Shanks(blocks[0]);
    ASSERT_EQ(shanks.size(), 4u);
    for (const auto &sh : shanks) EXPECT_NEAR(sh.second - sh.first, (16.6 + washers) / 100.0, 1e-4);
    Hinge_Free(&w);
}

TEST(Hinge_Draw_Report_Sketches, ViewAAWeldsTheWebReinforcementAcrossTheBeamsEnd)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    // The beam's web t_w = 7.1: the two weld legs a_w,s·√2 meet once
    // a_w,s·√2 >= t_w/2 = 3.55, i.e. a_w,s = 3 (4.24) gives one weld of
    // 3 mm = 0.03 cm through the web's 0.071 cm, a_w,s = 2 (2.83) two sections.
    struct Case {
        double a_s;
        const char *symbol;
        size_t through;
    };
    for (const Case &c : {Case{3, "«a3»", 1}, Case{2, "«a2»", 0}}) {
        SCOPED_TRACE(c.a_s);
        Fill_Angles(&w, HINGE_TYPE_ANGLES_WELDED, HINGE_SUPPORT_WEB, false);
        Hinge_Side_Rec &s = w.geom.side[HINGE_RIGHT];
        s.web_reinforcement = 1;
        s.weld_a_s = c.a_s;
        const std::vector<std::string> blocks = Blocks(Sketches(&w));
        ASSERT_GE(blocks.size(), 2u);
        const std::string &aa = blocks[1];
        EXPECT_EQ(Count(aa, c.symbol), 2) << "one symbol at each web face";
        EXPECT_EQ(Polygons_Of_Size(aa, 0.03, 0.071).size(), c.through);
        s.web_reinforcement = 0;
        EXPECT_EQ(Count(Blocks(Sketches(&w))[1], c.symbol), 0);
        Hinge_Free(&w);
    }
}

// The filled polygons of a block with the colour record ("50 r g b") in
// force where each is drawn.
struct Coloured_Box {
    Box box;
    std::string colour;
};
std::vector<Coloured_Box> Coloured_Polygons(const std::string &block)
{
    std::vector<Coloured_Box> found;
    std::string colour;
    for (const std::string &line : testutil::Lines(block)) {
        if (line.rfind("50 ", 0) == 0) colour = line;
        if (line.rfind(" 18 ", 0) != 0) continue;
        const std::vector<Box> one = Polygons(line);
        if (!one.empty()) found.push_back({one[0], colour});
    }
    return found;
}

// The lap splice of the axial-force program: a flat bar 160 x 30 with a
// splice plate 140 x 20 lapped over l = 240 mm on a plate support. The bar
// runs from its end to the element's end and a further h beyond it:
// 240 + 160 = 400 mm, in the main sketch seen on its face (160 high) and in
// view A-A cut through its thickness (30 high), at the same scale. It is the
// same plate in both, so it has one colour and one length.
TEST(Hinge_Draw_Report_Sketches, LapSpliceDrawsTheFlatBarAlikeInPlanAndViewAA)
{
    Refresh_Guard refresh;
    Hinge_Rec &w = hinge_work_rec;
    Fill_Fin_Plate(&w);
    Hinge_Geom_Rec &g = w.geom;
    g.embedded_b = 1;
    g.support = HINGE_SUPPORT_PLATE;
    g.ht_section = xsect_test::Param(XSECT_FLAT, 160, 30);
    Hinge_Side_Rec &s = g.side[HINGE_RIGHT];
    s.nt_section = xsect_test::Param(XSECT_FLAT, 160, 30);
    s.notch_top = s.notch_bottom = 0;
    s.notch_top_e = s.notch_top_a = s.notch_radius = 0;
    s.notch_with_hole = 0;
    s.gap_s = 0;
    s.overhang_top = 10;
    s.weld_a = 0;
    s.fin_plate.t = 20, s.fin_plate.b = 140, s.fin_plate.l = 240;
    s.nt_rows = 2, s.nt_edge_z = 35, s.nt_pitch_z[0] = 70;
    s.nt_cols = 3, s.nt_edge_x = 40, s.nt_pitch_x[0] = s.nt_pitch_x[1] = 80;
    ASSERT_EQ(0, Hinge_Check_And_Complete_Input(0, &g, nullptr, 0, 0));
    const std::vector<std::string> blocks = Blocks(Sketches(&w));
    ASSERT_EQ(blocks.size(), 2u);
    auto bar = [](const std::string &block, double ratio) {
        std::vector<Coloured_Box> found;
        for (const Coloured_Box &c : Coloured_Polygons(block))
            if (Height(c.box) > 0 && std::fabs(Width(c.box) / Height(c.box) - ratio) < 1e-3)
                found.push_back(c);
        return found;
    };
    const std::vector<Coloured_Box> plan = bar(blocks[0], 400.0 / 160.0), cut = bar(blocks[1], 400.0 / 30.0);
    ASSERT_EQ(plan.size(), 1u) << blocks[0];
    ASSERT_EQ(cut.size(), 1u) << blocks[1];
    EXPECT_NEAR(Width(plan[0].box), Width(cut[0].box), 1e-4);
    EXPECT_NEAR(plan[0].box.x1, cut[0].box.x1, 1e-4) << "both start at the bar's end";
    EXPECT_FALSE(plan[0].colour.empty());
    EXPECT_EQ(plan[0].colour, cut[0].colour);
    Hinge_Free(&w);
}

} // namespace
