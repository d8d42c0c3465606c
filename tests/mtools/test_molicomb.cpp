// Load-combination table: formula texts with grouped actions and the table
// written through the report-table writer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mtools/mavo.h"
#include "mtools/molicomb.h"
#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"

namespace {

// The fixture owns the table, and TearDown frees it even when a test has already done so. Freeing
// must therefore leave a record that can be freed again.
class OliCombination : public testing::Test {
protected:
    Plot_Capture out;
    Oli_Combination_Table t;
    void SetUp() override { Oli_Set_Format_Level(338); }
    void TearDown() override { Oli_Free_Combination_Table(&t); }
    // Both lists are copied without a bounds check, so the table must be initialised first, k must
    // be one of its combinations, and neither list may be longer than the number of actions.
    void factors(int k, std::initializer_list<double> first, std::initializer_list<double> second)
    {
        std::copy(first.begin(), first.end(), t.combinations[k].first_factors);
        std::copy(second.begin(), second.end(), t.combinations[k].second_factors);
    }
};

// Any id but 1 gives null, which leaves the second combination of the table test without a
// situation name.
const char *situation(int id) { return id == 1 ? "ständig" : nullptr; }
// The callback gets the index of the action counted from 0, so Lf1 prints as "G" and the others as
// "Q".
const char *action(int k) { return k == 0 ? "G" : "Q"; }

TEST_F(OliCombination, FormulaTexts)
{
    // Three actions and five combinations. The name column is off until a caller sets
    // no_name_column to 0.
    ASSERT_EQ(Oli_Init_Combination_Table(&t, 3, 5), 0);
    EXPECT_EQ(t.no_name_column, 1);
    factors(0, {1.35, 1.5, 1.5}, {1, 1, 1});
    factors(1, {1, 1, 0}, {1, 1, 1}); // both 1: no brackets; factor 0 leaves Lf3 out
    // Either factor being 0 removes an action: Lf1 goes by its first factor, Lf3 by its second,
    // and only Lf2 remains.
    factors(2, {0, 1.5, 1.5}, {1, 1, 0});
    // Actions are grouped only when both factors agree. Lf1 and Lf3 share 1.35 and 1 and stand in
    // one bracket although Lf2 lies between them; Lf2 keeps its own 0.7.
    factors(3, {1.35, 1.35, 1.35}, {1, 0.7, 1});
    factors(4, {1.35, 1.5, 1.5}, {1, 1, 1});
    t.action_numbers[2] = -1; // in combination 4 only Lf1 and Lf2 remain
    t.combinations[4].situation = 0;
    // Combination 0 built before the action was left out: build again without it.
    t.action_numbers[2] = 3;
    // Without a stream nothing is written, but the formula texts are still built. They are kept
    // until the next call, so each change to the table needs another call before the texts are
    // read.
    Oli_Write_Combination_Table(nullptr, &t);
    EXPECT_STREQ(Oli_Get_Combination_Text(0), "1.35╬/.╬rLf1+1.5╬/.╬r(Lf2+Lf3)");
    EXPECT_STREQ(Oli_Get_Combination_Text(1), "Lf1+Lf2");
    EXPECT_STREQ(Oli_Get_Combination_Text(2), "1.5╬/.╬rLf2");
    EXPECT_STREQ(Oli_Get_Combination_Text(3), "1.35╬/.╬r(Lf1+Lf3)+1.35╬/.╬r0.7╬/.╬rLf2");
    t.action_numbers[2] = -1;
    Oli_Write_Combination_Table(nullptr, &t);
    EXPECT_STREQ(Oli_Get_Combination_Text(4), "1.35╬/.╬rLf1+1.5╬/.╬rLf2");
    EXPECT_STREQ(Oli_Get_Combination_Text(5), "???");
    EXPECT_STREQ(Oli_Get_Combination_Text(-1), "???");
    // No action left: an empty formula.
    factors(1, {0, 0, 0}, {1, 1, 1});
    t.action_name = action;
    Oli_Write_Combination_Table(nullptr, &t);
    EXPECT_STREQ(Oli_Get_Combination_Text(1), "");
    // Action 3 is still left out by its number -1, so the bracket of combination 0 shrinks to a
    // single Q.
    EXPECT_STREQ(Oli_Get_Combination_Text(0), "1.35╬/.╬rG+1.5╬/.╬rQ");
}

TEST_F(OliCombination, TableRecord)
{
    ASSERT_EQ(Oli_Init_Combination_Table(&t, 2, 2), 0);
    factors(0, {1.35, 1.5}, {1, 1});
    t.no_name_column = 0;
    t.combinations[0].name = Util_Strdup_Counted("GZT 1");
    t.combinations[0].situation = 1;
    t.combinations[1].situation = 2;
    t.situation_name = situation;
    Oli_Write_Combination_Table(out.stream, &t);
    const std::string s = out.text();
    // Four columns, flag 0x1 (no unit line): one head line, three rules.
    EXPECT_NE(s.find("#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 3\n"), std::string::npos) << s;
    EXPECT_NE(s.find("Bezeichnung"), std::string::npos);
    EXPECT_NE(s.find("Bemessungssit."), std::string::npos);
    EXPECT_NE(s.find("  1  GZT 1"), std::string::npos) << s;
    EXPECT_NE(s.find("  2  ???"), std::string::npos) << s;
    EXPECT_NE(s.find("ständig"), std::string::npos);
    EXPECT_NE(s.find("1.35╬/.╬rLf1+1.5╬/.╬rLf2"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 20), "#OLI_SETFLAGS 0x380\n");
    Oli_Free_Combination_Table(&t);
    EXPECT_EQ(t.combination_count, 0);
    EXPECT_EQ(t.combinations, nullptr);
}

} // namespace
