// The printed joint sketch: the stiffening parts on the column (stiffener
// rows, the diagonal stiffener and the tension plate of a frame corner), the
// backing plates of end-plate bolts and the stiffeners of the end-plate
// views, each counted and measured by hand from the joint record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sketch_fixture.h"
#include "stahl_ec3/anschluss/anschluss.h"
#include "stahl_ec3/anschluss/skizze.h"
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
