// Whether a position's result depends on the order of its load
// combinations: it computes the position of axial_main_rec as it stands and
// again with its combinations in another order, and expects each
// combination's utilisation to move with it, bit for bit, and everything
// else the calculation gives (maximum, error flag, governing combination by
// its load) to stay. A combination whose result leaned on the one computed
// before it would break this.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"

namespace combination_order {

struct Outcome {
    std::vector<double> u; // per combination, in the order computed
    double max_utilisation;
    int governing_case, calc_error;
};

// Computes the position of axial_main_rec (the report written as a refresh
// writes it) and returns what came out.
inline Outcome Compute()
{
    EXPECT_EQ(0, Axial_Compute_And_Write_Output());
    const Axial_Rec &r = axial_main_rec;
    Outcome o{{}, r.max_utilisation, r.governing_case, r.calc_error};
    for (int i = 0; i < r.result_count; i++) o.u.push_back(r.results[i].utilisation);
    return o;
}

// Puts the combinations of axial_main_rec into the order `order` (order[k]:
// the present place of the combination that goes to place k).
inline void Reorder(const std::vector<int> &order)
{
    Axial_Rec &r = axial_main_rec;
    ASSERT_EQ(static_cast<int>(order.size()), r.load_count);
    const std::vector<Axial_Load_Rec> before(r.loads, r.loads + r.load_count);
    for (size_t k = 0; k < order.size(); k++) r.loads[k] = before[static_cast<size_t>(order[k])];
}

// The position as it stands, then in `order`: the utilisations permuted and
// nothing else changed. The position is left in its first order.
inline void Expect_Order_Free(const std::vector<int> &order, const std::string &what)
{
    SCOPED_TRACE(what);
    const Outcome first = Compute();
    Reorder(order);
    const Outcome moved = Compute();
    ASSERT_EQ(first.u.size(), moved.u.size());
    for (size_t k = 0; k < order.size(); k++)
        EXPECT_EQ(first.u[static_cast<size_t>(order[k])], moved.u[k]) << "place " << k;
    EXPECT_EQ(first.max_utilisation, moved.max_utilisation);
    EXPECT_EQ(first.calc_error, moved.calc_error);
    // The governing combination is the same load at its new place.
    ASSERT_GE(moved.governing_case, 1);
    EXPECT_EQ(first.governing_case - 1, order[static_cast<size_t>(moved.governing_case - 1)]);
    // Back to the first order for the next call.
    std::vector<int> back(order.size());
    for (size_t k = 0; k < order.size(); k++) back[static_cast<size_t>(order[k])] = static_cast<int>(k);
    Reorder(back);
}

} // namespace combination_order
