// The printed sketch of frame corners with the beam on the column or with a
// mitred column head, of T-joints and of inclined beams: what the elevation
// carries, worked out by hand from the joint record of each fixture (drawn
// at 1:10, so 1 cm of paper is u = 100 mm).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "mtools/moliplot_shapes.h"
#include "sketch_records.h"
#include "splice_fixture.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

using namespace sketch_records;
using testutil::Dimension_Texts;

namespace {

constexpr double DEG = 0.017453292519943295;

// The filled shapes of the elevation (left of x_limit).
std::vector<Shape> In_Elevation(const std::string &doc, const char *colour, int filling, double x_limit)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), colour, filling))
        if (s.x_max() < x_limit) out.push_back(s);
    return out;
}

// Bolt shanks seen from the side, standing upright: the four-point shapes
// in the bolt colour (filling 1) that are d = 20 wide.
std::vector<Shape> Upright_Shanks(const std::string &doc)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), BOLT, 1))
        if (s.x.size() == 4 && std::fabs(s.x_max() - s.x_min() - 20.0) < 0.01) out.push_back(s);
    return out;
}

// Every text stands upright (anchors, no NaN) and none is turned upside
// down: a turned text (record " 14 angle") reads from left to right or from
// bottom to top, never from right to left.
void Expect_Upright(const std::string &doc)
{
    Expect_Readable(doc);
    for (const std::string &line : testutil::Lines(doc)) {
        if (line.rfind(" 14 ", 0) != 0) continue;
        const double a = std::atof(line.c_str() + 4) * DEG;
        EXPECT_GT(std::cos(a), -0.01) << line;
    }
}

int Count_Value(const std::vector<std::string> &values, const std::string &v)
{
    int n = 0;
    for (const std::string &s : values) n += s == v;
    return n;
}

// Column h = 300, t_f = 19 (centroid 150 from its top face), beam h = 300,
// t_f = 15, b = 200.
struct CornerSketch : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        Joint_Init(&joint);
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_FRAME_CORNER;
        g.variant = 2;
        g.sides = 0;
        Set_Sketch_Column(g.column);
        g.column.z_s = 150.0;
        Joint_Side_Rec &s = g.side[0];
        splice_test::Set_I_Beam(s.section);
        // Plate length 0: the overhangs and the column's depth.
        Set_End_Plate_Side(s, {20.0, 200.0, 0.0, 40.0, 30.0, {6.0, 4.0, 5.0}, 60.0, {80.0, 90.0, 80.0}});
    }
    void TearDown() override { Joint_Free(&joint); }
    // Inclines the side's beam as the input correction does: the section
    // in the joint plane is h / cos a deep.
    void Incline(int side, double deg)
    {
        Joint_Side_Rec &s = joint.geom.side[side];
        s.inclined = 1;
        s.incl_deg = deg;
        s.joint_incl_deg = deg;
        const double c = std::cos(deg * DEG);
        s.joint_section = s.section;
        s.joint_section.h /= c;
        s.joint_section.t_fo /= c;
        s.joint_section.t_fu /= c;
    }
    std::string Draw(int side = 0, int detail = 1)
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, side, nullptr, 10.0, 0, doc.stream(), detail, 0);
        const std::string all = doc.raw();
        const size_t first = all.find("#SHOWGRAFIC");
        const size_t next = first == std::string::npos ? first : all.find("#SHOWGRAFIC", first + 1);
        return next == std::string::npos ? all : all.substr(0, next);
    }
};

} // namespace

// Beam on the column (frame corner, second variant), horizontal, end plate
// 20 thick under the beam: 30 beyond the column's inner face, 40 beyond its
// outer one, so 30 + 300 + 40 = 370 long. The leftmost part is the end-plate
// strip behind the beam's end (20 beyond it), so the column stands at
// x 60..360 (inner face x_J = 360) and the beam's top at z 0:
// plate x 20..390, z 300..320; beam x 20..660 (L = h = 300 past the face),
// z 0..300; strip x 0..20 between the flanges' middle planes z 7.5..292.5;
// column from its head z = 320 down to z_H = 320 + 150 = 470.
TEST_F(CornerSketch, BeamOnColumnWithItsHeadPlateStripAndBolts)
{
    const std::string doc = Draw(0, 2);
    const std::vector<Shape> plates = In_Elevation(doc, PLATE, 43, 700.0);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_NEAR(plates[0].x_min(), 20.0, 0.01);
    EXPECT_NEAR(plates[0].x_max(), 390.0, 0.01);
    EXPECT_NEAR(plates[0].z_min(), 300.0, 0.01);
    EXPECT_NEAR(plates[0].z_max(), 320.0, 0.01);

    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 700.0);
    ASSERT_EQ(body.size(), 2u) << "column and beam";
    EXPECT_NEAR(body[0].x_min(), 60.0, 0.01);
    EXPECT_NEAR(body[0].x_max(), 360.0, 0.01);
    EXPECT_NEAR(body[0].z_min(), 320.0, 0.01);
    EXPECT_NEAR(body[0].z_max(), 470.0, 0.01);
    EXPECT_NEAR(body[1].x_min(), 20.0, 0.01);
    EXPECT_NEAR(body[1].x_max(), 660.0, 0.01);
    EXPECT_NEAR(body[1].z_min(), 0.0, 0.01);
    EXPECT_NEAR(body[1].z_max(), 300.0, 0.01);

    const std::vector<Shape> strip = In_Elevation(doc, STIFFENER, 26, 700.0);
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_NEAR(strip[0].x_min(), 0.0, 0.01);
    EXPECT_NEAR(strip[0].x_max(), 20.0, 0.01);
    EXPECT_NEAR(strip[0].z_min(), 7.5, 0.01);
    EXPECT_NEAR(strip[0].z_max(), 292.5, 0.01);

    // Rows from the plate's far end x = 20: 60, +80, +90, +80 -> x 80, 160,
    // 250, 330; each bolt from its head under the plate up through plate and
    // beam flange (20 + 15) with a 4 mm washer at each end: z 281..324.
    const std::vector<Shape> shanks = Upright_Shanks(doc);
    ASSERT_EQ(shanks.size(), 4u);
    const double x[4] = {80.0, 160.0, 250.0, 330.0};
    for (int r = 0; r < 4; r++) {
        EXPECT_NEAR((shanks[r].x_min() + shanks[r].x_max()) / 2.0, x[r], 0.01) << "row " << r;
        EXPECT_NEAR(shanks[r].z_min(), 281.0, 0.01);
        EXPECT_NEAR(shanks[r].z_max(), 324.0, 0.01);
    }

    // The column's two flanges welded to the plate on both faces; square
    // corners give legs a·√2: the outer face of the outer flange (a_o = 6)
    // x 60 - 8.485..60, z 320..328.485.
    const std::vector<Shape> welds = In_Elevation(doc, WELD, 64, 700.0);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_NEAR(welds[0].x_min(), 60.0 - 8.485, 0.001);
    EXPECT_NEAR(welds[0].x_max(), 60.0, 0.001);
    EXPECT_NEAR(welds[0].z_max(), 320.0 + 8.485, 0.001);
    EXPECT_NEAR(welds[2].x_max(), 360.0 + 7.071, 0.001) << "inner flange, a_u = 5";

    // Column flanges 19 and 19, its centroid 150 - 19 = 131 from the inner
    // face of the outer flange; the beam 300 deep at its far end.
    const std::vector<std::string> dims = Dimension_Texts(doc);
    EXPECT_EQ(Count_Value(dims, "19"), 2);
    EXPECT_EQ(Count_Value(dims, "131"), 1);
    EXPECT_EQ(Count_Value(dims, "300"), 1);
    EXPECT_EQ(Text_Count(doc, "oben"), 1);
    EXPECT_EQ(Text_Count(doc, "unten"), 1);
    Expect_Upright(doc);

    EXPECT_EQ(Text_Count(Draw(0, 1), "oben"), 0) << "the face labels only in the detailed report";

    // Backing plates 10 x 60 on the flange's inside at each row (z 275..285
    // over the flange's inner face 285); the bolts 10 longer: z 271..324.
    Joint_Side_Rec &s = joint.geom.side[0];
    s.filler_plate = 1;
    s.filler.t = 10.0;
    s.filler.l = 60.0;
    const std::string backed = Draw();
    std::vector<Shape> backing;
    for (const Shape &p : In_Elevation(backed, WELD, 59, 700.0))
        if (std::fabs(p.x_max() - p.x_min() - 60.0) < 0.01) backing.push_back(p);
    ASSERT_EQ(backing.size(), 4u);
    EXPECT_NEAR(backing[0].z_min(), 275.0, 0.01);
    EXPECT_NEAR(backing[0].z_max(), 285.0, 0.01);
    EXPECT_NEAR((backing[0].x_min() + backing[0].x_max()) / 2.0, 80.0, 0.01);
    const std::vector<Shape> longer = Upright_Shanks(backed);
    ASSERT_EQ(longer.size(), 4u);
    EXPECT_NEAR(longer[0].z_min(), 271.0, 0.01);
}

// The beam on the column inclined by 10°: the plate runs along its
// underside, so the column's head falls by 300·tan 10° = 52.898 from its
// inner to its outer face, and the beam's far end rises by the same over
// L = 300; the beam's end is square to it.
TEST_F(CornerSketch, InclinedBeamOnColumnKeepsPlateAndHeadParallel)
{
    Incline(0, 10.0);
    const std::string doc = Draw();
    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 800.0);
    ASSERT_EQ(body.size(), 2u);
    const Shape &col = body[0];
    ASSERT_EQ(col.z.size(), 4u);
    const double t = std::tan(10.0 * DEG);
    EXPECT_NEAR(col.z[1] - col.z[0], 300.0 * t, 0.01) << "head from the inner to the outer face";
    const Shape &beam = body[1];
    ASSERT_EQ(beam.z.size(), 4u);
    EXPECT_NEAR((beam.z[1] - beam.z[2]) / (beam.x[2] - beam.x[1]), t, 1e-5) << "bottom edge";
    EXPECT_NEAR(beam.z[2] - beam.z[3], 300.0 / std::cos(10.0 * DEG), 0.01) << "depth upright: h / cos a";
    // The end face square to the beam: its top corner h·sin a = 52.094
    // farther out over the column than its bottom corner.
    EXPECT_NEAR(beam.x[1] - beam.x[0], 300.0 * std::sin(10.0 * DEG), 0.01);
    const std::vector<Shape> plates = In_Elevation(doc, PLATE, 43, 800.0);
    ASSERT_EQ(plates.size(), 1u);
    ASSERT_EQ(plates[0].z.size(), 4u);
    // Plate corners q0 (at the inner end, on the beam) and q3 (outer end):
    // 30 + 300 / cos 10° + 40 = 374.628 along the beam, so they differ by
    // 374.628·sin 10° = 65.053 in height.
    EXPECT_NEAR(plates[0].z[3] - plates[0].z[0], (70.0 + 300.0 / std::cos(10.0 * DEG)) * std::sin(10.0 * DEG),
                0.01);
    EXPECT_EQ(Upright_Shanks(doc).size(), 0u) << "the bolts are turned with the plate";
    Expect_Upright(doc);
}

// Mitred corner (third variant), welded through an intermediate plate of
// 20 (10 on each side of the mitre), 20 beyond the beam's top and bottom:
// beam and column both 300 deep, so the mitre runs at 45° from the beam's
// top at the column's outer face to its bottom at the inner face. The
// plate's outermost corner lies 20/√2 + 10/√2 = 21.213 left of and above
// that outer corner, which so stands at (21.213, 21.213). The beam ends
// 10 mm off the mitre, 10·√2 = 14.142 along its flanges.
TEST_F(CornerSketch, MitredCornerWithIntermediatePlate)
{
    Joint_Geom_Rec &g = joint.geom;
    g.variant = 3;
    Joint_Side_Rec &s = g.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    g.inter_plate.t = 20.0;
    g.inter_plate.b = 200.0;
    g.inter_plate.l = 0.0;
    g.inter_plate_h_o = 20.0;
    g.inter_plate_h_u = 20.0;
    const std::string doc = Draw();
    const double o = 20.0 / std::sqrt(2.0) + 10.0 / std::sqrt(2.0); // 21.213
    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 900.0);
    ASSERT_EQ(body.size(), 2u);
    const Shape &beam = body[1];
    ASSERT_EQ(beam.x.size(), 4u);
    EXPECT_NEAR(beam.x[0], o + 14.142, 0.001) << "top corner at the plate";
    EXPECT_NEAR(beam.z[0], o, 0.001);
    EXPECT_NEAR(beam.x[1], o + 300.0 + 14.142, 0.001) << "bottom corner at the plate";
    EXPECT_NEAR(beam.z[1], o + 300.0, 0.001);
    const Shape &col = body[0];
    EXPECT_NEAR(col.z[0], o + 300.0 + 14.142, 0.001) << "column head at its inner face";
    EXPECT_NEAR(col.z[1], o + 14.142, 0.001) << "and at its outer face";
    EXPECT_EQ(In_Elevation(doc, PLATE, 43, 900.0).size(), 2u) << "the plate's two halves";
    EXPECT_EQ(In_Elevation(doc, WELD, 64, 900.0).size(), 8u) << "both flanges of beam and column";
    Expect_Upright(doc);
}

// Mitred corner with end plates: both plates (20 each) in the bolts' grip;
// rows along the plate, so no bolt stands upright or lies flat.
TEST_F(CornerSketch, MitredCornerWithEndPlatesBoltsAcrossThePlates)
{
    joint.geom.variant = 3;
    const std::string doc = Draw();
    EXPECT_EQ(In_Elevation(doc, PLATE, 43, 900.0).size(), 2u);
    int turned = 0;
    for (const Shape &s : Of_Colour(Shapes(doc), BOLT, 1))
        if (s.x.size() == 4) {
            const double w = s.x_max() - s.x_min(), h = s.z_max() - s.z_min();
            // A shank 20 wide and 2·20 + 2·4 = 48 long, turned by 45°:
            // (20 + 48) / √2 = 48.083 each way.
            if (std::fabs(w - 48.083) < 0.01 && std::fabs(h - 48.083) < 0.01) turned++;
        }
    EXPECT_EQ(turned, 4);
    EXPECT_EQ(In_Elevation(doc, WELD, 64, 900.0).size(), 8u);
    Expect_Upright(doc);
}

// T-joint with the beam over the column (second variant), welded, both
// halves in one drawing: one column, each beam half from its end to the
// column's middle, each welding the column flange on its side.
TEST_F(CornerSketch, TJointBeamRunsOverTheColumn)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_T_JOINT;
    g.variant = 2;
    g.sides = 2;
    g.side[0].conn_type = JOINT_CONN_WELDED;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    const std::string doc = Draw(2);
    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 1000.0);
    ASSERT_EQ(body.size(), 3u) << "the column once and two beam halves";
    // Column 300 at x 300..600 between the halves (L = 300 each), its head
    // at the beam's bottom z = 300.
    EXPECT_NEAR(body[0].x_min(), 300.0, 0.01);
    EXPECT_NEAR(body[0].x_max(), 600.0, 0.01);
    EXPECT_NEAR(body[0].z_min(), 300.0, 0.01);
    EXPECT_NEAR(body[1].x_min(), 450.0, 0.01);
    EXPECT_NEAR(body[1].x_max(), 900.0, 0.01);
    EXPECT_NEAR(body[2].x_min(), 0.0, 0.01);
    EXPECT_NEAR(body[2].x_max(), 450.0, 0.01);
    EXPECT_EQ(In_Elevation(doc, WELD, 64, 1000.0).size(), 4u);
    EXPECT_EQ(In_Elevation(doc, PLATE, 43, 1000.0).size(), 0u);
    Expect_Upright(doc);

    // One half alone runs on over the column by L = 300 past its far face.
    g.sides = 0;
    const std::vector<Shape> one = In_Elevation(Draw(0), BEAM, 34, 1000.0);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_NEAR(one[1].x_max() - one[1].x_min(), 300.0 + 300.0 + 300.0, 0.01);
}

// An inclined beam at the column's face (beam-to-column joint, end plate):
// upright the beam is h_j = 300 / cos 15° = 310.583 deep; it is drawn that
// long and the column runs h_j / 2 above it; over that length it rises
// 310.583·tan 15° = 83.220, and the drawing grows by that above.
TEST_F(CornerSketch, InclinedBeamAtTheColumnFaceRisesAwayFromIt)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_TO_COLUMN;
    g.variant = 0;
    Incline(0, 15.0);
    joint.geom.side[0].end_plate.l = 400.0;
    const std::string doc = Draw();
    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 800.0);
    ASSERT_EQ(body.size(), 2u);
    const Shape &beam = body[1];
    ASSERT_EQ(beam.z.size(), 4u);
    const double h_j = 300.0 / std::cos(15.0 * DEG), rise = h_j * std::tan(15.0 * DEG);
    EXPECT_NEAR(beam.z[0], h_j / 2.0 + rise, 0.01) << "top at the plate";
    EXPECT_NEAR(beam.z[1], h_j / 2.0 + rise + h_j, 0.01) << "bottom at the plate";
    EXPECT_NEAR(beam.z[3], h_j / 2.0, 0.01) << "top at the far end";
    // The top flange meets the plate at 90° - 15° on its outer face: legs
    // a_o / cos(37.5°) = 6 / 0.79335 = 7.5628, one along the flange (7.5628 ·
    // cos 15° = 7.3051 across x), one up the plate's face.
    const std::vector<Shape> welds = In_Elevation(doc, WELD, 64, 700.0);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_NEAR(welds[0].x_min(), 320.0, 0.01);
    EXPECT_NEAR(welds[0].x_max() - welds[0].x_min(), 7.3051, 0.01);
    EXPECT_NEAR(welds[0].z_max(), h_j / 2.0 + rise, 0.01);
    EXPECT_NEAR(welds[0].z_max() - welds[0].z_min(), 7.5628, 0.01);
    // The angle in whole degrees at the far end, on the inner face of the
    // top flange (a rising beam: the text above the stroke, vertical code 0,
    // anchor 200 + 1 + 0 for the right side's code 3).
    EXPECT_EQ(Text_Count(doc, "15°"), 1);
    int anchor = 0;
    for (const auto &t : Texts(doc))
        if (t.second == "15°") anchor = t.first;
    EXPECT_EQ(anchor, 201);
    Expect_Upright(doc);

    // A falling beam: sign(a)·floor(|a| + 5/9) = -5 for -5.4°, on the top
    // edge with the text under the stroke (vertical code 2: 200 + 1 + 24).
    Incline(0, -5.4);
    const std::string down = Draw();
    for (const auto &t : Texts(down))
        if (t.second == "-5°") anchor = t.first;
    EXPECT_EQ(Text_Count(down, "-5°"), 1);
    EXPECT_EQ(anchor, 225);
    Incline(0, 0.1);
    EXPECT_EQ(Text_Count(Draw(), "0°"), 0) << "0.1° is no inclination to label";
}

// A T-joint of the first variant is drawn like a frame corner: its column
// ends at the beams' top (z_T = o_t = 40 of the end plate).
TEST_F(CornerSketch, TJointFirstVariantColumnEndsAtTheBeams)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_T_JOINT;
    g.variant = 1;
    joint.geom.side[0].end_plate.l = 400.0;
    const std::string doc = Draw();
    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 800.0);
    ASSERT_FALSE(body.empty());
    EXPECT_NEAR(body[0].z_min(), 40.0, 0.01);
    Expect_Upright(doc);
}

// Frame corner of the first variant, beam welded to the column, bolted
// through a head plate 20 thick at L_v = 200 from its end: the beam runs
// from the column's face x 300 and the plate stands across it at x
// 500..520, the beam's full depth z 0..300 (its top is the drawing's top).
// Bolts along the beam through the plate, 50 and 50 + 200 below its top;
// each from its head 4 mm (washer) before the plate to the nut's washer 4
// after it: x 496..524. Welds of both flanges on both faces of the plate (8)
// beside the beam's four welds at the column.
TEST_F(CornerSketch, WeldedFrameCornerWithHeadPlateInTheBeam)
{
    Joint_Geom_Rec &g = joint.geom;
    g.variant = 1;
    Joint_Side_Rec &s = g.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.beam_end_plate_splice = 1;
    s.beam_end_plate.t = 20.0;
    s.beam_end_plate.b = 200.0;
    s.beam_end_plate.l = 0.0;
    s.haunch_length = 200.0;
    s.beam_splice_e_o = 50.0;
    s.beam_splice_p = 200.0;
    s.beam_splice_value_a = 5.0;
    s.beam_splice_value_b = 4.0;
    s.beam_splice_value_c = 5.0;
    const std::string doc = Draw();
    const std::vector<Shape> plates = In_Elevation(doc, PLATE, 43, 800.0);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_NEAR(plates[0].x_min(), 500.0, 0.01);
    EXPECT_NEAR(plates[0].x_max(), 520.0, 0.01);
    EXPECT_NEAR(plates[0].z_min(), 0.0, 0.01);
    EXPECT_NEAR(plates[0].z_max(), 300.0, 0.01);
    std::vector<double> bolt_z;
    for (const Shape &b : Of_Colour(Shapes(doc), BOLT, 1))
        if (b.x.size() == 4 && std::fabs(b.x_min() - 496.0) < 0.01 && std::fabs(b.x_max() - 524.0) < 0.01)
            bolt_z.push_back((b.z_min() + b.z_max()) / 2.0);
    ASSERT_EQ(bolt_z.size(), 2u);
    EXPECT_NEAR(bolt_z[0], 50.0, 0.01);
    EXPECT_NEAR(bolt_z[1], 250.0, 0.01);
    std::vector<Shape> at_plate;
    for (const Shape &w : In_Elevation(doc, WELD, 64, 800.0))
        if (w.x_min() > 400.0) at_plate.push_back(w);
    ASSERT_EQ(at_plate.size(), 8u);
    // The outer face of the top flange at the plate's column face: legs
    // a = 5 back along the flange and down the plate's face.
    EXPECT_NEAR(at_plate[0].x_min(), 495.0, 0.01);
    EXPECT_NEAR(at_plate[0].z_max(), 5.0, 0.01);
    EXPECT_NEAR(at_plate[2].x_min(), 500.0 - 5.0 * std::sqrt(2.0), 0.01)
        << "under the flange, a times the root of 2";
    Expect_Upright(doc);

    // Without its second bolt distance one bolt only.
    s.beam_splice_p = 0.0;
    int bolts = 0;
    for (const Shape &b : Of_Colour(Shapes(Draw()), BOLT, 1))
        bolts +=
            b.x.size() == 4 && std::fabs(b.x_min() - 496.0) < 0.01 && std::fabs(b.x_max() - 524.0) < 0.01;
    EXPECT_EQ(bolts, 1);
}
// The end plate seen in the detail row of a mitred corner: its overhangs
// are given at the plate's middle plane, the view shows them at the beam's
// face of the plate. The mitre runs at gamma = atan(300 / 300) = 45° against
// the horizontal beam, so the ends move by t_p / tan(45° + 0°) = 20: the
// chain beside the plate reads 40 + 20, 300, 30 - 20 instead of 40, 300, 30.
TEST_F(CornerSketch, MitredCornerEndPlateViewShowsTheOverhangsAtThePlateFace)
{
    joint.geom.side[0].end_plate.l = 370.0;
    auto chain = [&](const char *a, const char *b, const char *c) {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, 0, nullptr, 10.0, 0, doc.stream(), 1, 0);
        const std::string raw = doc.raw();
        EXPECT_EQ(testutil::Count(raw, "nan"), 0) << "no view of the detail row without a number";
        const std::vector<std::string> v = Dimension_Texts(raw);
        int n = 0;
        for (size_t k = 0; k + 2 < v.size(); k++) n += v[k] == a && v[k + 1] == b && v[k + 2] == c;
        return n;
    };
    joint.geom.variant = 3;
    EXPECT_GE(chain("60", "300", "10"), 1);
    EXPECT_EQ(chain("40", "300", "30"), 0);
    joint.geom.variant = 1;
    EXPECT_GE(chain("40", "300", "30"), 1) << "a frame corner of the first variant as given";
    EXPECT_EQ(chain("60", "300", "10"), 0);
}

// Web stiffeners of the beam on the column (12 thick, the clear web high,
// a_f = 5): upright over the column's middle of each flange, x = 60 + 9.5
// and 360 - 9.5, from the bottom flange's inner face z 285 up to the top
// flange's z 15; each welded in its four corners (legs 5·√2 = 7.071).
TEST_F(CornerSketch, BeamStiffenersOverTheColumnFlanges)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.ribs = 1;
    s.rib.t = 12.0;
    s.rib.l = 0.0;
    s.rib_a_f = 5.0;
    s.rib_a_w = 4.0;
    const std::string doc = Draw();
    std::vector<Shape> stiff;
    for (const Shape &p : In_Elevation(doc, STIFFENER, 26, 700.0))
        if (p.x_min() > 20.0) stiff.push_back(p); // not the end-plate strip at x 0..20
    ASSERT_EQ(stiff.size(), 2u);
    EXPECT_NEAR(stiff[0].x_min(), 63.5, 0.01);
    EXPECT_NEAR(stiff[0].x_max(), 75.5, 0.01);
    EXPECT_NEAR(stiff[0].z_min(), 15.0, 0.01);
    EXPECT_NEAR(stiff[0].z_max(), 285.0, 0.01);
    EXPECT_NEAR(stiff[1].x_min(), 344.5, 0.01);
    EXPECT_NEAR(stiff[1].x_max(), 356.5, 0.01);
    int at_stiffeners = 0;
    for (const Shape &w : In_Elevation(doc, WELD, 64, 700.0))
        if (w.z_max() < 300.0) {
            at_stiffeners++;
            EXPECT_NEAR(w.z_max() - w.z_min(), 5.0 * std::sqrt(2.0), 0.01);
        }
    EXPECT_EQ(at_stiffeners, 8);
    Expect_Upright(doc);
}

// The same corner built on the left side: the drawing is mirrored. The beam
// runs to the left from the column's face x_J: its far end at x 0, the face
// at 300 (column 300..600); the plate from 30 inside the face, x 270, to
// 40 beyond the outer face, x 640; the strip 640..660. Bolt rows from the
// plate's far end at 640 leftward: 580, 500, 410, 330.
TEST_F(CornerSketch, BeamOnColumnOnTheLeftSideIsMirrored)
{
    Joint_Geom_Rec &g = joint.geom;
    g.sides = 1;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    const std::string doc = Draw(1);
    const std::vector<Shape> plates = In_Elevation(doc, PLATE, 43, 700.0);
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_NEAR(plates[0].x_min(), 270.0, 0.01);
    EXPECT_NEAR(plates[0].x_max(), 640.0, 0.01);
    const std::vector<Shape> strip = In_Elevation(doc, STIFFENER, 26, 700.0);
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_NEAR(strip[0].x_min(), 640.0, 0.01);
    EXPECT_NEAR(strip[0].x_max(), 660.0, 0.01);
    const std::vector<Shape> shanks = Upright_Shanks(doc);
    ASSERT_EQ(shanks.size(), 4u);
    const double x[4] = {580.0, 500.0, 410.0, 330.0};
    for (int r = 0; r < 4; r++)
        EXPECT_NEAR((shanks[r].x_min() + shanks[r].x_max()) / 2.0, x[r], 0.01) << "row " << r;
    EXPECT_EQ(In_Elevation(doc, WELD, 64, 700.0).size(), 4u);
    Expect_Upright(doc);
}

// Haunches under a T-joint's beam (L_v = 200 at 20°, flange 10): one at
// each of the column's faces, pointing away from it, each h_v = 200·tan 20°
// = 72.794 deep under the beam's bottom z 300. The beam runs from x 0 over
// the column (300..600) to 900; the haunches stand at x 600..800 and
// 100..300; the haunch length is dimensioned once.
TEST_F(CornerSketch, TJointHaunchesAtBothColumnFaces)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_T_JOINT;
    g.variant = 2;
    Joint_Side_Rec &s = g.side[0];
    s.conn_type = JOINT_CONN_WELDED;
    s.haunched = 1;
    s.haunch_length = 200.0;
    s.haunch_incl_deg = 20.0;
    s.haunch_t_f = 10.0;
    const std::string doc = Draw();
    std::vector<Shape> haunches;
    for (const Shape &p : In_Elevation(doc, BEAM, 34, 1000.0))
        if (p.x.size() == 3) haunches.push_back(p);
    ASSERT_EQ(haunches.size(), 2u);
    const double h_v = 200.0 * std::tan(20.0 * DEG);
    EXPECT_NEAR(haunches[0].x_min(), 600.0, 0.01);
    EXPECT_NEAR(haunches[0].x_max(), 800.0, 0.01);
    EXPECT_NEAR(haunches[0].z_min(), 300.0, 0.01);
    EXPECT_NEAR(haunches[0].z_max(), 300.0 + h_v, 0.01);
    EXPECT_NEAR(haunches[1].x_min(), 100.0, 0.01);
    EXPECT_NEAR(haunches[1].x_max(), 300.0, 0.01);
    EXPECT_EQ(In_Elevation(doc, FLANGE, 26, 1000.0).size(), 2u + 2u + 2u)
        << "column, beam and haunch flanges";
    EXPECT_EQ(Count_Value(Dimension_Texts(doc), "200"), 1);
    Expect_Upright(doc);
}

namespace {

// The beam on the column of the fixture with a haunch of length L_v at
// deg, flange 10 thick.
std::string Draw_Haunched(CornerSketch &t, double L_v, double deg)
{
    Joint_Side_Rec &s = t.joint.geom.side[0];
    s.haunched = 1;
    s.haunch_length = L_v;
    s.haunch_incl_deg = deg;
    s.haunch_t_f = 10.0;
    return t.Draw();
}

// The shapes of the elevation beside the column's inner face (x 360) under
// the plate (z 320): the haunch's.
std::vector<Shape> Under_The_Plate(const std::string &doc, const char *colour, int filling)
{
    std::vector<Shape> out;
    for (const Shape &p : In_Elevation(doc, colour, filling, 700.0))
        if (p.x_min() > 359.99 && p.z_min() > 319.99) out.push_back(p);
    return out;
}

} // namespace

// The cuts of the beam on the column (fixture above: x_J = 360, beam z
// 0..300, plate 20 thick under it, u = 100, third weld a = 5): "A" upright
// at x_J + t_p + u = 480 from 0.2u under the beam's bottom (300 + 20 =
// 320, a level beam adds nothing) up to 0.2u over its top (-20); "B" along the column's head z = 320 from
// beyond the weld, x_J + sqrt(2)·5 + 0.2u = 387.07, to beyond the outer face, x_J - (0.2u + h_c) = 40. Beside
// the elevation (0..660) the column's cut, 1.5h = 450 on: flange 300 wide at x 1110..1410 from the plate's
// face z = 320 down to the column's end z_H = 470, titled "Schnitt A-A".
TEST_F(CornerSketch, BeamOnColumnCutsAndTheColumnBesideTheElevation)
{
    std::vector<Plot_Segment> lines;
    Plot_Capture_Lines(&lines);
    const std::string doc = Draw(0, 1);
    Plot_Capture_Lines(nullptr);
    auto drawn = [&](double x1, double z1, double x2, double z2) {
        for (const Plot_Segment &l : lines)
            if (std::fabs(l.x1 - x1) < 0.01 && std::fabs(l.y1 - z1) < 0.01 && std::fabs(l.x2 - x2) < 0.01 &&
                std::fabs(l.y2 - z2) < 0.01)
                return true;
        return false;
    };
    // The mark's stroke at the upper end of "A" points 0.2 cm = 40 mm back
    // toward the column.
    EXPECT_TRUE(drawn(480.0, -20.0, 440.0, -20.0)) << "upper end of the cut A";
    EXPECT_TRUE(drawn(360.0 + 5.0 * std::sqrt(2.0) + 20.0, 320.0, 40.0, 320.0)) << "the cut B along the head";
    EXPECT_EQ(Text_Count(doc, "A"), 2);
    EXPECT_EQ(Text_Count(doc, "B"), 2);
    EXPECT_EQ(Text_Count(doc, "Schnitt A-A"), 1);
    const std::vector<Shape> cut = Of_Colour(Shapes(doc), BEAM, 34);
    ASSERT_EQ(cut.size(), 3u) << "column, beam and the column's cut";
    EXPECT_NEAR(cut[2].x_min(), 1110.0, 0.01);
    EXPECT_NEAR(cut[2].x_max(), 1410.0, 0.01);
    EXPECT_NEAR(cut[2].z_min(), 320.0, 0.01);
    EXPECT_NEAR(cut[2].z_max(), 470.0, 0.01);
    Expect_Upright(doc);
}

// The mitred head is cut along the head, inside the column ("A" only), and
// its view beside the elevation is the title alone: no column area there.
// A T-joint over the column drawn with both sides: the right side's cuts
// "A" (at the joint) and "B" (along the head), the left side's both "B",
// one view titled for each side with the column's flange in it.
TEST_F(CornerSketch, CutMarksOfTheMitredHeadAndOfTheTJoint)
{
    Joint_Geom_Rec &g = joint.geom;
    g.variant = 3;
    std::string doc = Draw();
    EXPECT_EQ(Text_Count(doc, "A"), 2);
    EXPECT_EQ(Text_Count(doc, "B"), 0);
    EXPECT_EQ(Text_Count(doc, "Schnitt A-A"), 1);
    EXPECT_EQ(Of_Colour(Shapes(doc), BEAM, 34).size(), 2u) << "column and beam in the elevation only";

    g.state = JOINT_T_JOINT;
    g.variant = 2;
    g.sides = 2;
    g.side[0].conn_type = JOINT_CONN_WELDED;
    Joint_Copy_Side(&g.side[0], &g.side[1]);
    doc = Draw(2);
    EXPECT_EQ(Text_Count(doc, "A"), 2);
    EXPECT_EQ(Text_Count(doc, "B"), 6);
    EXPECT_EQ(Text_Count(doc, "Schnitt A-A"), 1);
    EXPECT_EQ(Text_Count(doc, "Schnitt B-B"), 1);
    EXPECT_EQ(Of_Colour(Shapes(doc), BEAM, 34).size(), 5u) << "column, two beam halves, two column cuts";
    Expect_Upright(doc);
}

// A haunch under the beam on the column (fixture above: inner face x_J =
// 360, plate underside z = 300 + 20 = 320): L_v = 200 at 30°, so h_v =
// 200·tan 30° = 115.47 deep at the column's face; its flange 10 thick ends
// 10 / sin 30° = 20 short of the tip along the beam and lies 10 / cos 30°
// = 11.547 above the lower edge at the face. The depth is dimensioned beside
// the tip; the drawing reaches h_v + 0.5h = 265.47 below the plate.
TEST_F(CornerSketch, HaunchUnderTheBeamOnTheColumn)
{
    const std::string doc = Draw_Haunched(*this, 200.0, 30.0);
    const double h_v = 200.0 * std::tan(30.0 * DEG);
    std::vector<Shape> haunch;
    for (const Shape &p : In_Elevation(doc, BEAM, 34, 700.0))
        if (p.x.size() == 3) haunch.push_back(p);
    ASSERT_EQ(haunch.size(), 1u);
    EXPECT_NEAR(haunch[0].x_min(), 360.0, 0.01);
    EXPECT_NEAR(haunch[0].x_max(), 560.0, 0.01);
    EXPECT_NEAR(haunch[0].z_min(), 320.0, 0.01);
    EXPECT_NEAR(haunch[0].z_max(), 320.0 + h_v, 0.01);
    const std::vector<Shape> flange = Under_The_Plate(doc, FLANGE, 26);
    ASSERT_EQ(flange.size(), 1u);
    ASSERT_EQ(flange[0].x.size(), 4u);
    EXPECT_NEAR(flange[0].x[2], 540.0, 0.01);
    EXPECT_NEAR(flange[0].z[2], 320.0, 0.01);
    EXPECT_NEAR(flange[0].x[3], 360.0, 0.01);
    EXPECT_NEAR(flange[0].z[3], 320.0 + h_v - 10.0 / std::cos(30.0 * DEG), 0.01);
    EXPECT_EQ(Count_Value(Dimension_Texts(doc), "115"), 1) << "115.47 to the whole mm";
    const std::vector<Shape> body = In_Elevation(doc, BEAM, 34, 700.0);
    EXPECT_NEAR(body[0].z_max(), 320.0 + h_v + 150.0, 0.01) << "the column's end";
    Expect_Upright(doc);
}

// A haunch longer than the drawn beam (L_v = 450 at 20° against L = h =
// 300) is cut where the beam ends, x = 360 + 300 = 660: h_v = 450·tan 20° =
// 163.79 at the face, 163.79·(1 - 300/450) = 54.60 left at the cut. Its
// flange (10 thick) would end 10 / sin 20° = 29.24 short of the tip, beyond
// the cut, so the flange is cut too: its inner edge from z = 320 + 163.79 -
// 10 / cos 20° = 473.15 at the face falls to 320 at x 780.76, so at the cut
// to 473.15 - 153.15·300/420.76 = 363.95. Cut, the haunch carries no depth.
TEST_F(CornerSketch, LongHaunchIsCutWhereTheBeamEnds)
{
    const std::string doc = Draw_Haunched(*this, 450.0, 20.0);
    const double h_v = 450.0 * std::tan(20.0 * DEG);
    const std::vector<Shape> haunch = Under_The_Plate(doc, BEAM, 34);
    ASSERT_EQ(haunch.size(), 1u);
    ASSERT_EQ(haunch[0].x.size(), 4u);
    EXPECT_NEAR(haunch[0].x[2], 660.0, 0.01);
    EXPECT_NEAR(haunch[0].z[2], 320.0 + h_v / 3.0, 0.01);
    EXPECT_NEAR(haunch[0].x[3], 660.0, 0.01);
    EXPECT_NEAR(haunch[0].z[3], 320.0, 0.01);
    const std::vector<Shape> flange = Under_The_Plate(doc, FLANGE, 26);
    ASSERT_EQ(flange.size(), 1u);
    ASSERT_EQ(flange[0].x.size(), 4u);
    EXPECT_NEAR(flange[0].x_max(), 660.0, 0.01);
    const double z_in = 320.0 + h_v - 10.0 / std::cos(20.0 * DEG);
    const double reach = 450.0 - 10.0 / std::sin(20.0 * DEG);
    EXPECT_NEAR(flange[0].z[2], z_in - (z_in - 320.0) * 300.0 / reach, 0.01);
    EXPECT_NEAR(flange[0].z[2], 363.95, 0.01);
    EXPECT_EQ(Count_Value(Dimension_Texts(doc), "164"), 0);
    Expect_Upright(doc);
}

namespace {

// One web doubler 8 thick, 200 wide and l long on the side, welded around
// with a = 4, over the panel of the height H = 262.
void Set_Web_Doubler(Joint_Side_Rec &s, double l)
{
    s.web_plates = 1;
    s.web_plate.t = 8.0;
    s.web_plate.b = 200.0;
    s.web_plate.l = l;
    s.web_plate_a = 4.0;
    s.side_value_a = 262.0;
}

} // namespace

// The beam's web doubler of the beam on the column: 8 thick, 200 wide, 250
// long, welded around with a = 4 (leg c = 4·√2 = 5.66); the welded beam loses
// 2c of the width: b = 200 - 11.31 = 188.69. Its middle lies at the middle of
// the beam's clear web, w = t_fu + a·√2 + d_w/2 = 15 + 7.07 + 127.93 = 150
// above its bottom z_U = 300, so z = 150; along the beam it lies over the
// column at D = h_c - (t_fo + t_fo)/2 - (H - (t_fo + t_fu)/2)/2 from the
// inner face x_J = 360, with the panel height H = 262:
// D = 300 - 19 - (262 - 19)/2 = 159.5, x = 200.5.
TEST_F(CornerSketch, BeamWebDoublerOverTheColumnWithItsCaption)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    Set_Web_Doubler(s, 250.0);
    const std::string doc = Draw();
    const auto plates = In_Elevation(doc, WELD, 59, 1000.0);
    ASSERT_EQ(plates.size(), 1u) << doc;
    const Shape &p = plates[0];
    const double b = 200.0 - 2.0 * 4.0 * std::sqrt(2.0);
    EXPECT_NEAR(p.x_min(), 200.5 - 125.0, 0.01);
    EXPECT_NEAR(p.x_max(), 200.5 + 125.0, 0.01);
    EXPECT_NEAR(p.z_min(), 150.0 - b / 2.0, 0.01);
    EXPECT_NEAR(p.z_max(), 150.0 + b / 2.0, 0.01);
    // The weld border: the shape in the weld filling around the plate.
    auto border = [](const std::string &d, const Shape &plate) {
        std::vector<Shape> out;
        for (const Shape &w : In_Elevation(d, WELD, 64, 1000.0))
            if (w.x_min() < plate.x_min() && w.x_max() > plate.x_max()) out.push_back(w);
        return out;
    };
    const auto welds = border(doc, p);
    ASSERT_EQ(welds.size(), 1u);
    const double c = 4.0 * std::sqrt(2.0);
    EXPECT_NEAR(welds[0].x_max() - welds[0].x_min(), 250.0 + 2.0 * c, 0.01);
    EXPECT_NEAR(welds[0].z_max() - welds[0].z_min(), b + 2.0 * c, 0.01);
    EXPECT_EQ(Text_Count(doc, "Stegblechverstärkung (einseitig), t = 8.0 mm"), 1);
    const std::vector<std::string> dims = Dimension_Texts(doc);
    EXPECT_EQ(Count_Value(dims, "250"), 1);
    EXPECT_EQ(Count_Value(dims, "188"), 1); // the dimension text gives whole millimetres

    // Two plates: "beidseitig"; a throat above the plate's thickness: no
    // weld, the full width.
    s.web_plates = 2;
    s.web_plate_a = 9.0;
    const std::string two = Draw();
    EXPECT_EQ(Text_Count(two, "Stegblechverstärkung (beidseitig), t = 8.0 mm"), 1);
    const auto full = In_Elevation(two, WELD, 59, 1000.0);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_TRUE(border(two, full[0]).empty());
    EXPECT_NEAR(full[0].z_max() - full[0].z_min(), 200.0, 0.01);
}

// A long web doubler under a long haunch: the doubler of the test above
// (8 thick, 200 wide, a = 4, leg c = 4·√2 = 5.657, its middle at x = 200.5)
// 1000 long runs from 200.5 - 500 = -299.5 to 700.5, its weld border to
// 700.5 + c = 706.157, past the line x = 360 + 300 = 660 where the haunch of
// L_v = 450 at 20° is cut and the drawn beam ends. Without stiffeners it
// slides back along the (level) beam until its border ends on that line:
// δ = 706.157 - 660 = 46.157; the plate then runs from -299.5 - 46.157 =
// -345.657 to 700.5 - 46.157 = 654.343, still 1000 long and 188.69 wide.
// With the beam's stiffeners, or under a haunch the drawn beam holds
// (L_v = 200), nothing moves.
TEST_F(CornerSketch, LongWebDoublerSlidesBackToWhereTheLongHaunchIsCut)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    Set_Web_Doubler(s, 1000.0);
    const double c = 4.0 * std::sqrt(2.0), b = 200.0 - 2.0 * c, delta = 700.5 + c - 660.0;
    // The doubler: the plate (59) or its weld border (64) 1000 and more long.
    auto doubler = [](const std::string &doc, int filling) {
        std::vector<Shape> out;
        for (const Shape &w : In_Elevation(doc, WELD, filling, 2000.0))
            if (w.x_max() - w.x_min() > 999.0) out.push_back(w);
        return out;
    };
    const std::string doc = Draw_Haunched(*this, 450.0, 20.0);
    const auto plate = doubler(doc, 59), border = doubler(doc, 64);
    ASSERT_EQ(plate.size(), 1u) << doc;
    ASSERT_EQ(border.size(), 1u);
    EXPECT_NEAR(delta, 46.157, 0.001);
    EXPECT_NEAR(border[0].x_max(), 660.0, 0.001) << "the border ends on the cut line";
    EXPECT_NEAR(border[0].x_min(), -299.5 - c - delta, 0.01);
    EXPECT_NEAR(plate[0].x_min(), -345.657, 0.01);
    EXPECT_NEAR(plate[0].x_max(), 654.343, 0.01);
    EXPECT_NEAR(plate[0].x_max() - plate[0].x_min(), 1000.0, 0.001) << "the plate keeps its length";
    EXPECT_NEAR(plate[0].z_max() - plate[0].z_min(), b, 0.001) << "and its width";
    EXPECT_EQ(plate[0].x.size(), 4u);
    Expect_Upright(doc);

    // A haunch the drawn beam holds: the plate stays where the panel puts it.
    const auto held = doubler(Draw_Haunched(*this, 200.0, 30.0), 59);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NEAR(held[0].x_min(), -299.5, 0.01);
    EXPECT_NEAR(held[0].x_max(), 700.5, 0.01);

    // With the stiffeners the plate stays put under the long haunch too: the
    // same place as under the short one.
    s.ribs = 1;
    s.rib.t = 12.0;
    const auto stiff_short = doubler(Draw_Haunched(*this, 200.0, 30.0), 59);
    const auto stiff_long = doubler(Draw_Haunched(*this, 450.0, 20.0), 59);
    ASSERT_EQ(stiff_short.size(), 1u);
    ASSERT_EQ(stiff_long.size(), 1u);
    EXPECT_GT(stiff_long[0].x_max(), 660.0 + 1.0) << "reaches past the cut line, not moved";
    EXPECT_NEAR(stiff_long[0].x_min(), stiff_short[0].x_min(), 1e-9);
    EXPECT_NEAR(stiff_long[0].x_max(), stiff_short[0].x_max(), 1e-9);
    EXPECT_NEAR(stiff_long[0].x_max() - stiff_long[0].x_min(), 1000.0, 0.001);
}
