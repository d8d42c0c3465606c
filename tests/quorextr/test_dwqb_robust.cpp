// Robustness of the thin-walled engine: random small models (crossing,
// coincident and disconnected plates, arcs, fillets, end cuts, lines of type
// 1) give finite section values or a status, in both ways, and the tables
// built on them do not fail.
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbcheck.h"
#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbtable.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include <cmath>
#include <gtest/gtest.h>
#include <random>
namespace {

TEST(DwqbRobust, RandomModelsGiveFiniteValuesOrAStatus)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> U(-10, 10), T(0.1, 2), R(0, 1.5);
    for (int it = 0; it < 500; ++it) {
        DWQB_Reset_Model();
        int nn = 2 + rng() % 7;
        for (int i = 0; i < nn; ++i) DWQB_Add_Node(i + 1, std::round(U(rng)), std::round(U(rng)));
        int nl = 1 + rng() % 9;
        for (int i = 0; i < nl; ++i) {
            DWQB_Line_Input_Rec in{};
            in.t_a = T(rng);
            in.t_b = (rng() % 2) ? in.t_a : T(rng);
            in.rise = (rng() % 4 == 0) ? U(rng) / 3 : 0;
            for (int k = 0; k < 6; ++k) in.outline[k] = (rng() % 3 == 0) ? R(rng) : 0;
            if (rng() % 5 == 0) in.outline[0] = 0.3;
            int a = 1 + rng() % (nn + 1), b = 1 + rng() % nn;
            DWQB_Add_Line(i + 1, (rng() % 10 == 0) ? 1 : 0, a, b, &in);
        }
        dwqb_compact_table.options = (rng() % 2) ? DWQB_OPT_TOPOLOGY : 0;
        int r = DWQB_Compute_Section_Values();
        if (r == 0 || r == 5) {
            const double *f = &dwqb_section_values.A;
            for (int k = 0; k < 49; ++k) ASSERT_TRUE(std::isfinite(f[k])) << it << " " << k;
            // the test looks for crashes and values that are not finite, not at these results
            (void)DWQB_Export_Compact_Table();
            (void)DWQB_Fill_Check_Stress_Points();
            DWQB_Line_Table_Rec *t = nullptr;
            (void)DWQB_Build_Line_Table(&t, 0);
            DWQB_Free_Line_Table(t);
            double mn[5], mx[5];
            DWQB_Shear_Extremes(0, 0, 5, mn, mx);
        }
        // the box also of a model that failed, with lines whose nodes are missing
        double y0, z0, y1, z1;
        DWQB_Model_Bounding_Box(&y0, &z0, &y1, &z1);
    }
}

} // namespace
