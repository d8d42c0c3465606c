// The printed joint sketch: the stiffeners that stand on the plate at the
// end of a side, as its face-on views show them, measured by hand from the
// joint record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joint_fixture.h"
#include "sketch_records.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_stirn.h"
#include "testutil.h"

using namespace sketch_records;
using testutil::Dimension_Texts;

namespace {

// A shape's box (x from, z from, x to, z to) against the one worked out.
void Expect_Box(const Shape &s, double x1, double z1, double x2, double z2, const char *what)
{
    const double got[4] = {s.x_min(), s.z_min(), s.x_max(), s.z_max()}, want[4] = {x1, z1, x2, z2};
    for (int k = 0; k < 4; k++) EXPECT_NEAR(got[k], want[k], 0.01) << what << ", corner value " << k;
}

} // namespace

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
