// Test support for the order of computation of any connection type: the
// results of a position computed with its combinations in a given order, and
// the expectation that reordering the combinations reorders their results and
// changes nothing else.
#pragma once

#include <gtest/gtest.h>

#include "stahl_ec3/zugverb/axialrec.h"
#include "zvtest.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zvtest {

// What a calculation gives back into the position's record.
struct Position_Results {
    std::vector<double> utilisation; // one per combination, in the order of the input table
    double max_utilisation = 0.0;
    int governing_case = -1; // from 1
    int calc_error = 0;
};

// The results a calculation left in the record.
inline Position_Results Results_Of(const Axial_Rec &rec)
{
    Position_Results r;
    for (int i = 0; rec.results && i < rec.result_count; i++)
        r.utilisation.push_back(rec.results[i].utilisation);
    r.max_utilisation = rec.max_utilisation;
    r.governing_case = rec.governing_case;
    r.calc_error = rec.calc_error;
    return r;
}

// The record's forces replaced by `forces` (N, one combination each).
inline void Set_Forces(Axial_Rec &rec, const std::vector<double> &forces)
{
    Axial_Alloc_Loads(&rec, static_cast<int>(forces.size()));
    for (size_t i = 0; i < forces.size(); i++) rec.loads[i].N_Ed = forces[i];
}

// The record's forces replaced by `forces`, the report written as a refresh
// writes it, and its results.
inline Position_Results Compute_Position(Axial_Rec &rec, const std::vector<double> &forces)
{
    Set_Forces(rec, forces);
    (void)Report(&rec); // only the results are compared here
    return Results_Of(rec);
}

// The forces in the order `order` (place i holds combination order[i] of
// `forces`).
inline std::vector<double> Reordered(const std::vector<double> &forces, const std::vector<int> &order)
{
    std::vector<double> out;
    for (int k : order) out.push_back(forces[static_cast<size_t>(k)]);
    return out;
}

// The results of the reordered position are those of the original, bit for
// bit, at their new places; the maximum and the error are the same and the
// governing case is the same combination at its new place (the maximum must
// be reached by one combination only).
inline void Expect_Permuted(const Position_Results &original, const Position_Results &reordered,
                            const std::vector<int> &order, const std::string &what)
{
    ASSERT_EQ(original.utilisation.size(), order.size()) << what;
    ASSERT_EQ(reordered.utilisation.size(), order.size()) << what;
    for (size_t i = 0; i < order.size(); i++)
        EXPECT_EQ(original.utilisation[static_cast<size_t>(order[i])], reordered.utilisation[i])
            << what << ": place " << i + 1 << " holds combination " << order[i] + 1;
    EXPECT_EQ(original.max_utilisation, reordered.max_utilisation) << what;
    EXPECT_EQ(original.calc_error, reordered.calc_error) << what;
    ASSERT_GE(original.governing_case, 1) << what;
    int place = -1;
    for (size_t i = 0; i < order.size(); i++)
        if (order[i] + 1 == original.governing_case) place = static_cast<int>(i) + 1;
    EXPECT_EQ(place, reordered.governing_case) << what;
}

} // namespace zvtest
