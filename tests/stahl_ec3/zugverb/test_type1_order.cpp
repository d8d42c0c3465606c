// Connection type 1, the bolted cover-plate splice: what every combination
// shares is found once before them, so a combination's result must not
// depend on the combinations computed before it. The reviewed position
// ZT11_01 with a table of loads in tension and compression, one load of 0
// and one above the resistance, refreshed in several orders.
#include "position_results.h"
#include "type1_fixture.h"

#include <cmath>
#include <vector>

namespace {

class Type1_Order : public Type1_Refresh {
protected:
    Type1_Order() : Type1_Refresh("type1_order") {}
    // The position with these forces, computed and its report written as a
    // refresh writes it.
    zvtest::Position_Results Compute(const std::vector<double> &N)
    {
        zvtest::Set_Forces(axial_main_rec, N);
        EXPECT_EQ(0, Axial_Compute_And_Write_Output());
        return zvtest::Results_Of(axial_main_rec);
    }
};

} // namespace

TEST_F(Type1_Order, ShufflingTheCombinationsPermutesTheirUtilisationsAndNothingElse)
{
    (void)Refresh("ZT11_01");
    // Bar 150 x 20 S235 with two holes d0 = 22 across: its elastic stress at
    // the net section, sigma = |N| / A_net, A_net = (150 - 2·22)·20 = 2120 mm²,
    // against f_y / gamma_M0 = 235 N/mm² governs each loaded combination;
    // 560 kN is above it (U = 1.124), 0 kN has no utilisation.
    const std::vector<double> N = {250e3, 420e3, -350e3, 0.0, 470e3, 560e3, 150e3};
    const zvtest::Position_Results first = Compute(N);
    const double A_net = (150.0 - 2 * 22.0) * 20.0;
    ASSERT_EQ(N.size(), first.utilisation.size());
    for (size_t i = 0; i < N.size(); i++)
        EXPECT_NEAR(std::fabs(N[i]) / A_net / 235.0, first.utilisation[i], 0.0006) << i;
    EXPECT_EQ(6, first.governing_case);

    const struct {
        const char *what;
        std::vector<int> order;
    } orders[] = {
        {"reversed", {6, 5, 4, 3, 2, 1, 0}},
        {"the load of 0 first", {3, 0, 1, 2, 4, 5, 6}},
        {"compression first, the overload last", {2, 0, 1, 3, 4, 6, 5}},
        {"the overload first", {5, 6, 4, 3, 2, 1, 0}},
    };
    for (const auto &o : orders)
        zvtest::Expect_Permuted(first, Compute(zvtest::Reordered(N, o.order)), o.order, o.what);
}
