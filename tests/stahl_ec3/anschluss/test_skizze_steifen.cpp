// The printed joint sketch: the stiffening parts on the column (stiffener
// rows, the diagonal stiffener and the tension plate of a frame corner), the
// backing plates of end-plate bolts and the stiffeners of the end-plate
// views, each counted and measured by hand from the joint record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "joint_fixture.h"
#include "sketch_fixture.h"
#include "stahl_ec3/anschluss/anschluss.h"
#include "stahl_ec3/anschluss/skizze.h"
#include "stahl_ec3/anschluss/skizze_detail_stirn.h"
#include "testutil.h"

using namespace sketch_test;
using testutil::Dimension_Texts;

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

// The beam-to-column joint of the shared fixture (IPE 300, 150 wide, on an
// HEB 300) with an end plate 150 x 400 flush with the top flange and 100
// beyond the bottom flange, flange welds a = 5; ribs 10 thick standing
// 100 beyond the flanges, welded with a = 4 (legs 4 sqrt 2 = 5.657), the
// side welds starting 1.5 sqrt 2 * 5 = 10.607 from the flange. Drawn at 1:10
// (u = 100 mm per paper cm), as the shared readers expect.
struct PlateStiffeners : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        joint_test::Fill_Beam_To_Column(joint);
        Joint_Side_Rec &s = joint.geom.side[0];
        s.end_plate_h_o = 0.0;
        s.end_plate_h_u = 100.0;
        s.rows = 0;
        s.weld[0].a = s.weld[2].a = 5.0;
        s.rib_plate = 1;
        s.tri_rib.t = 10.0;
        s.tri_rib.l = 100.0;
        s.tri_rib_a = 4.0;
    }
    void TearDown() override { Joint_Free(&joint); }
    std::string Draw(int flags, double *width = nullptr)
    {
        testutil::Doc_Capture doc;
        const double w =
            Joint_Sketch_Draw_End_Plate_Detail(16, 43, joint.geom, 0.0, 0.0, 100.0, 0, doc.stream(), flags);
        if (width) *width = w;
        return doc.raw();
    }
};

// The stiffeners' side welds: weld strips within 15 mm of the centre line
// (x = 75) beyond the section (above z_s or below z_s + h).
std::vector<Shape> Side_Welds(const std::string &doc, double z_s, double h)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), WELD, 59))
        if (s.x_min() > 59.0 && s.x_max() < 91.0 && (s.z_max() < z_s + 0.01 || s.z_min() > z_s + h - 0.01))
            out.push_back(s);
    return out;
}

} // namespace

// View B: the section's top at z_s = 100 (room for the stiffener above the
// flush plate), the plate z 100..500; extents 150 x max(100 + 100 + 300,
// 400) = 500, so the view is 150 / 100 + 2.4 = 3.9 cm wide. The stiffeners
// x 70..80 over z 0..100 and 400..500, their heights dimensioned at the
// right before the overhang chain.
TEST_F(PlateStiffeners, BeamViewShowsStiffenersWithWeldsAndHeights)
{
    double w = 0.0;
    const std::string doc = Draw(JOINT_PLATE_VIEW_BEAM, &w);
    EXPECT_NEAR(w, 3.9, 1e-9);
    const std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    Expect_Box(st[0], 70.0, 0.0, 80.0, 100.0, "stiffener above the top flange");
    Expect_Box(st[1], 70.0, 400.0, 80.0, 500.0, "stiffener below the bottom flange");
    const std::vector<std::string> dims = {"150", "100", "100", "300", "100"};
    EXPECT_EQ(Dimension_Texts(doc), dims) << "width; stiffener heights; section and bottom overhang";
    const std::vector<Shape> side = Side_Welds(doc, 100.0, 300.0);
    ASSERT_EQ(side.size(), 4u);
    Expect_Box(side[0], 70.0 - 5.657, 0.0, 70.0, 100.0 - 10.607, "top, left side weld");
    Expect_Box(side[1], 80.0, 0.0, 85.657, 100.0 - 10.607, "top, right side weld");
    Expect_Box(side[2], 70.0 - 5.657, 410.607, 70.0, 500.0, "bottom, left side weld");
    // One two-sided symbol at the foot and one at each side weld.
    EXPECT_EQ(Text_Count(doc, "a4"), 6);

    // A given weld start of 20 mm; a throat of 0 leaves the stiffener bare.
    joint.geom.side[0].tri_rib_cut = 20.0;
    Expect_Box(Side_Welds(Draw(JOINT_PLATE_VIEW_BEAM), 100.0, 300.0)[0], 64.343, 0.0, 70.0, 80.0,
               "weld from 20 below the top");
    joint.geom.side[0].tri_rib_a = 0.0;
    const std::string bare = Draw(JOINT_PLATE_VIEW_BEAM);
    EXPECT_EQ(Of_Colour(Shapes(bare), STIFFENER, 26).size(), 2u);
    EXPECT_EQ(Side_Welds(bare, 100.0, 300.0).size(), 0u);
    EXPECT_EQ(Text_Count(bare, "a4"), 0);
}

// A plate projecting 50 beyond both flanges keeps no room: the extents are
// 150 x max(300, 400), the plate starts at the top and the section's top is
// at the overhang (z_s = 50);
// the stiffeners stand where they are, above and below the section.
TEST_F(PlateStiffeners, PlateBeyondBothFlangesKeepsNoExtraRoom)
{
    Joint_Side_Rec &s = joint.geom.side[0];
    s.end_plate_h_o = s.end_plate_h_u = 50.0;
    const std::string doc = Draw(JOINT_PLATE_VIEW_BEAM);
    const std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    Expect_Box(st[0], 70.0, -50.0, 80.0, 50.0, "above");
    Expect_Box(st[1], 70.0, 350.0, 80.0, 450.0, "below");
    const std::vector<Shape> plate = Of_Colour(Shapes(doc), PLATE, 43);
    ASSERT_EQ(plate.size(), 1u);
    Expect_Box(plate[0], 0.0, 0.0, 150.0, 400.0, "the plate from the view's top");
}

// A splice has no column face to carry a stiffener above the beam: only the
// one below, and the section starts at the plate's top (z_s = 0). Haunched
// or inclined sides, views A, C and D, and a frame corner of the second
// variant show none.
TEST_F(PlateStiffeners, WhereTheStiffenersAppear)
{
    Joint_Geom_Rec &g = joint.geom;
    g.state = JOINT_BEAM_SPLICE;
    std::string doc = Draw(JOINT_PLATE_VIEW_BEAM);
    std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 1u);
    Expect_Box(st[0], 70.0, 300.0, 80.0, 400.0, "below the bottom flange");
    EXPECT_EQ(Text_Count(doc, "a4"), 3);

    g.state = JOINT_BEAM_TO_COLUMN;
    EXPECT_EQ(Of_Colour(Shapes(Draw(JOINT_PLATE_VIEW_BOLTS | JOINT_PLATE_VIEW_COLUMN)), STIFFENER, 26).size(),
              0u);
    g.side[0].inclined = 1;
    g.side[0].incl_deg = 5.0;
    EXPECT_EQ(Of_Colour(Shapes(Draw(JOINT_PLATE_VIEW_BEAM)), STIFFENER, 26).size(), 0u);
    g.side[0].inclined = 0;
    g.state = JOINT_FRAME_CORNER;
    g.variant = 2;
    EXPECT_EQ(Of_Colour(Shapes(Draw(JOINT_PLATE_VIEW_BEAM)), STIFFENER, 26).size(), 0u);
}

// The T-joint whose beam sits on the column (second variant): view A shows
// the column section with the stiffeners above and below it, 100 high, the
// lower one below the beam's depth (300) from the section's top (z_s =
// 100): z 0..100 and 400..500, without welds.
TEST_F(PlateStiffeners, ColumnSideBoltViewShowsThePlainStiffeners)
{
    joint.geom.state = JOINT_T_JOINT;
    joint.geom.variant = 2;
    const std::string doc = Draw(JOINT_PLATE_VIEW_BOLTS);
    std::vector<Shape> st = Of_Colour(Shapes(doc), STIFFENER, 26);
    ASSERT_EQ(st.size(), 2u);
    // View A is as wide as the column's 300 mm flanges: centre x = 150.
    Expect_Box(st[0], 145.0, 0.0, 155.0, 100.0, "above");
    Expect_Box(st[1], 145.0, 400.0, 155.0, 500.0, "below");
    EXPECT_EQ(Text_Count(doc, "a4"), 0);
}
