// Outline points of the current thin-walled model through its binding.
#include <gtest/gtest.h>

#include <vector>

#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include "stahl_ec3/elements/outline.h"

namespace {

void Build_Plate(int options)
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, 0);
    DWQB_Add_Node(2, 10, 0);
    DWQB_Add_Straight_Line(1, 1, 2, 2);
    dwqb_compact_table.options = options;
    // the plain way reports the plate's principal moment of 0 (status 5)
    const int r = DWQB_Compute_Section_Values();
    ASSERT_TRUE(r == DWQB_STATUS_OK || r == DWQB_STATUS_PRINCIPAL) << r;
}

TEST(OutlineDwqb, PointsOfAFreePlate)
{
    // a plate 10 × 2 with square ends: the used segments are the two end cuts
    // at each node and the two faces (the fillet halves are empty), one point
    // each: (0,−1) (10,−1) (10,0) (10,1) (0,1) (0,0)
    Build_Plate(DWQB_OPT_TOPOLOGY);
    std::vector<double> ys(20), zs(20);
    ASSERT_EQ(DWQB_Collect_Outline_Points(ys.data(), zs.data(), 20), 6);
    const double want[6][2] = {{0, -1}, {10, -1}, {10, 0}, {10, 1}, {0, 1}, {0, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(ys[i], want[i][0], 1e-12) << i;
        EXPECT_NEAR(zs[i], want[i][1], 1e-12) << i;
    }
    // without the library or option bit 0x1000 nothing is collected
    Build_Plate(0);
    EXPECT_EQ(DWQB_Collect_Outline_Points(ys.data(), zs.data(), 20), 0);
    EXPECT_EQ(DWQB_Plot_Line_Outlines(0, 0, 1), 0);
}

} // namespace
