// A combination's result does not depend on the combinations before it: the
// butt-welded splice (type 2) and the fillet-welded T-joint (type 3) compute
// what no combination changes once per calculation, and a combination that
// is computed later must find it as the first one did. Shuffling the
// combinations of a position permutes their utilisations and changes nothing
// else: the maximum, the error flag and the governing combination (which
// moves with its force).
//
// Hand values (program defaults, S235, German annex, see test_type2.cpp and
// test_type3.cpp):
//   type 2: the weaker plate governs, U = |N| / (l_w a f_y / gamma_M0)
//           = |N| / (140 * 20 * 235) = |N| / 658000
//   type 3: the welds a = 6, l = 140 on both faces govern (directional
//           method, EN 1993-1-8 4.5.3.2): sigma_perp = tau_perp =
//           N / (sum a l sqrt 2), sigma_w = 2 sigma_perp against
//           f_u / (beta_w gamma_M2) = 360 / (0.8 * 1.25) = 360 N/mm²;
//           the bar, |N| / (140 * 20 * 235), stays below.
#include "position_results.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "type2_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The forces of the position (N): tension, compression, one without force
// (left out of the module's table), and one combination clearly above the
// others, so that the governing one is unique.
const std::vector<double> FORCES = {200000.0, -350000.0, 0.0, 600000.0, 50000.0, -120000.0};
constexpr int GOVERNING = 4; // 1-based, the 600 kN

double U_Type2(double N) { return std::fabs(N) / (140.0 * 20.0 * 235.0); }

double U_Type3(double N)
{
    const double sum_al = 2 * 6.0 * 140.0;
    return 2.0 * std::fabs(N) / (sum_al * std::sqrt(2.0)) / (360.0 / (0.8 * 1.25));
}

class Combination_Order_Test : public Type2_Refresh_Fixture {
protected:
    Combination_Order_Test() : Type2_Refresh_Fixture("combination_order") {}

    // The position's outcome for the forces in this order, silently or
    // with its report written.
    zvtest::Position_Results Compute(int type, const std::vector<double> &forces, bool with_report)
    {
        rec.type = type;
        Set_Loads(forces);
        if (with_report)
            (void)Document();
        else
            Axial_Write_Output(&rec, nullptr);
        return zvtest::Results_Of(rec);
    }
};

} // namespace

TEST_F(Combination_Order_Test, ShufflingTheCombinationsPermutesTheirUtilisationsOnly)
{
    struct Type_Case {
        int type;
        double (*hand)(double N);
    } types[] = {{AXIAL_TYPE_BUTT_WELD, U_Type2}, {AXIAL_TYPE_FILLET_TEE, U_Type3}};
    // order[k]: the index in FORCES of the k-th combination of the shuffled position.
    const std::vector<std::vector<int>> orders = {
        {5, 4, 3, 2, 1, 0}, // reversed
        {1, 2, 3, 4, 5, 0}, // the first combination last
        {3, 0, 5, 2, 1, 4}, // the governing one first
    };
    for (const Type_Case &t : types)
        for (bool with_report : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << t.type << (with_report ? ", report" : ", silent"));
            const zvtest::Position_Results base = Compute(t.type, FORCES, with_report);
            ASSERT_EQ(base.utilisation.size(), FORCES.size());
            for (size_t i = 0; i < FORCES.size(); i++)
                EXPECT_NEAR(base.utilisation[i], FORCES[i] == 0.0 ? 0.0 : t.hand(FORCES[i]), 0.0006) << i;
            EXPECT_EQ(base.governing_case, GOVERNING);
            EXPECT_NEAR(base.max_utilisation, t.hand(FORCES[GOVERNING - 1]), 0.0006);
            EXPECT_EQ(base.calc_error, 0);

            for (size_t n = 0; n < orders.size(); n++)
                zvtest::Expect_Permuted(base,
                                        Compute(t.type, zvtest::Reordered(FORCES, orders[n]), with_report),
                                        orders[n], "order " + std::to_string(n + 1));
        }
}
