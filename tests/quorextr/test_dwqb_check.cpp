// Stress-point tables of the section check, plain and topology way.
#include <gtest/gtest.h>

#include <cmath>

#include "dwqb_fixture.h"
#include "quorextr/thinwalled/dwqbcheck.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

using dwqb_fixture::Build;

TEST(DwqbCheck, StationsOfAStraightPlateBothWays)
{
    // plate (0,0)–(10,0), t = 1: stations every tenth of the plate, the face
    // points half a thickness to the left (+z) and right; A = 10, I_ξ = b·t³/12
    for (int options : {DWQB_OPT_EXACT_STRIP, DWQB_OPT_TOPOLOGY}) {
        Build({{1, 0, 0}, {2, 10, 0}}, {{1, 1, 2, 1}}, options);
        ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
        ASSERT_EQ(DWQB_Export_Compact_Table(), 0);
        ASSERT_EQ(DWQB_Fill_Check_Stress_Points(), 0) << options;
        const Sclass_Stress_Point_Tables &T = sclass_stress_point_tables;
        EXPECT_EQ(T.lines, 1);
        EXPECT_EQ(T.points, 33);
        for (int i = 0; i < 11; ++i) {
            EXPECT_NEAR(T.point[SCLASS_Y][3 * i], i, 1e-12) << options;
            EXPECT_NEAR(T.point[SCLASS_Z][3 * i + 1], 0.5, 1e-12) << options;
            EXPECT_NEAR(T.point[SCLASS_Z][3 * i + 2], -0.5, 1e-12) << options;
            EXPECT_NEAR(T.point[SCLASS_F_N][3 * i + 1], 0.1, 1e-12) << options;
            EXPECT_NEAR(T.point[SCLASS_F_XI][3 * i + 1], 0.5 / (10.0 / 12), 1e-9) << options;
            EXPECT_NEAR(T.point[SCLASS_T][3 * i], 1, 1e-12) << options;
        }
        // torsion on the faces: ∓t/I_T with I_T = b·t³/3
        EXPECT_NEAR(T.point[SCLASS_F_T][3 * 5 + 1], -1 / (10.0 / 3), 1e-12) << options;
        EXPECT_NEAR(T.point[SCLASS_F_T][3 * 5 + 2], 1 / (10.0 / 3), 1e-12) << options;
    }
    // a line of the compact table that the model lacks
    dwqb_compact_table.line_id[0] = 77;
    EXPECT_EQ(DWQB_Fill_Check_Stress_Points(), 10);
}

} // namespace
