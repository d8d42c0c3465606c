// Shared steel grades: the two built-in blocks, fallbacks, design strengths
// and the user list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "quorextr/grades/stguete.h"

namespace {

// Checks a steel grade table that is addressed by one integer: the low 16 bits pick the row, the
// bits above them select the block, and bit 0x8000 marks a grade from the user list. Fixed
// expected rows are compared with what the lookup returns, then the getters, the fallbacks and the
// design strengths are checked through the same ids. The user list is state that outlives a single
// test, so the fixture empties it after each one. The last test turns list positions into ids and
// back.
constexpr int EN = 0x10000; // selector 1: EN 1993 block

// Expected values of one table row. The id includes the selector, so the same row number can
// appear twice with different strengths. f_y1 holds up to and including t_limit, f_y2 above it.
struct Row_Case {
    int id;
    const char *name;
    double f_y1, f_y2, t_limit, t_max, f_u, weld_factor;
};

// A sample across both blocks, taken from the grade tables.
const Row_Case rows[] = {
    {EN + 0, "S235JR (St37-2)", 235, 215, 40, 100, 360, 0.95},
    {0, "S235JR (St37-2)", 240, 215, 40, 100, 360, 0.95},
    {EN + 4, "S355J0 (St52-3)", 355, 335, 40, 80, 490, 0.8},
    {4, "S355J0 (St52-3)", 360, 335, 40, 80, 490, 0.8},
    {EN + 6, "S275", 275, 255, 40, 80, 410, 0.95},
    {6, "S275 (St44)", 275, 255, 40, 80, 410, 0.95},
    {EN + 7, "S355", 355, 335, 40, 80, 490, 0.8},
    {7, "S355 (St52)", 360, 335, 40, 80, 490, 0.8},
    {EN + 10, "S355 N/NL", 355, 335, 40, 80, 470, 0.8},
    {10, "S355 N/NL", 360, 335, 40, 80, 470, 0.8},
    {EN + 11, "S355 M/ML", 355, 335, 40, 80, 450, 0.8},
    {11, "S355 M/ML", 360, 335, 40, 80, 450, 0.8},
    {EN + 14, "S 240 GP", 240, 215, 40, 80, 340, 0.95},
    {21, "St Sp 500", 500, 460, 40, 80, 590, 0.6},
    {22, "FK 3.6", 180, 180, 80, 80, 300, 0.6},
    {EN + 28, "FK 10.9", 900, 900, 80, 80, 1000, 0.6},
    {EN + 29, "S235 (1052)", 240, 215, 40, 100, 360, 0.95},
    {EN + 31, "S355 (1052)", 360, 335, 40, 80, 510, 0.8},
    {32, "S450", 440, 410, 40, 80, 550, 0.6},
    {33, "S420 N/NL", 420, 390, 40, 80, 520, 0.6},
    {34, "S420 M/ML", 420, 390, 40, 80, 520, 0.6},
    {EN + 43, "S550GD", 550, 550, 40, 100, 560, 0.6},
};

class GradeSteel : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early. Without it, tests sharing a process
    // would see each other's grades: id 100 left by the replace/remove test would turn the 25
    // entries expected by the growth test into 26.
    void TearDown() override { Grade_Steel_Clear_User(); }
};

TEST_F(GradeSteel, BuiltInRowsOfBothBlocks)
{
    for (const Row_Case &c : rows) {
        // The trace prints the id in decimal, so EN rows show up as 65536 + row, e.g. 65543 for EN
        // + 7.
        SCOPED_TRACE(c.id);
        const Grade_Steel_Rec *g = Grade_Steel_Lookup(c.id);
        // The record stores the row without its selector: 0x10004 gives 4. The stored id alone
        // therefore does not tell which block a record came from.
        EXPECT_EQ(g->id, c.id & 0xFFFF);
        EXPECT_STREQ(g->name, c.name);
        EXPECT_STREQ(Grade_Steel_Get_Name(c.id), c.name);
        EXPECT_DOUBLE_EQ(g->f_y1, c.f_y1);
        EXPECT_DOUBLE_EQ(g->f_y2, c.f_y2);
        EXPECT_DOUBLE_EQ(g->t_limit, c.t_limit);
        EXPECT_DOUBLE_EQ(g->t_max, c.t_max);
        EXPECT_DOUBLE_EQ(g->f_u, c.f_u);
        EXPECT_DOUBLE_EQ(g->weld_factor, c.weld_factor);
        EXPECT_DOUBLE_EQ(g->E, 210000.0);
        EXPECT_DOUBLE_EQ(g->G, 81000.0);
        EXPECT_DOUBLE_EQ(g->nu, 0.3);
        EXPECT_DOUBLE_EQ(g->alpha_T, 1.2e-5);
    }
}

TEST_F(GradeSteel, BlocksDifferOnlyInNamesAndFirstYieldStrength)
{
    // Rows 0 to 43 exist in both blocks; 44 is the first unknown index, which the fallback test
    // relies on. Both places have to follow if the table grows.
    for (int row = 0; row < 44; row++) {
        SCOPED_TRACE(row);
        const Grade_Steel_Rec *en = Grade_Steel_Lookup(EN + row);
        const Grade_Steel_Rec *din = Grade_Steel_Lookup(row);
        const bool names_differ = row >= 5 && row <= 7;
        // The std::string on the left makes this a comparison of the text; two plain char pointers
        // would be compared by address.
        EXPECT_EQ(std::string(en->name) != din->name, names_differ);
        // These rows have 235 against 240 or 355 against 360. Row 6 is left out because S275 has
        // 275 in both blocks.
        const bool fy_differs = row <= 5 || row == 7 || row == 10 || row == 11;
        EXPECT_EQ(en->f_y1 != din->f_y1, fy_differs);
        EXPECT_EQ(en->f_y2, din->f_y2);
        EXPECT_EQ(en->f_u, din->f_u);
        EXPECT_EQ(en->t_limit, din->t_limit);
        EXPECT_EQ(en->weld_factor, din->weld_factor);
    }
}

TEST_F(GradeSteel, SelectorAndThicknessBand)
{
    EXPECT_STREQ(Grade_Steel_Get_Name(0x10005), "S235");
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(0x10005, 40.0), 235.0);
    EXPECT_STREQ(Grade_Steel_Get_Name(5), "S235 (St37)");
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(5, 40.0), 240.0);
    // The limit belongs to the lower band: 40.0 still gives f_y1, and anything above it gives
    // f_y2.
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(5, 40.001), 215.0);
    // Any selector other than 1 means DIN 18800.
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(-0x10000 + 5, 10.0), 240.0);
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(0x20005, 10.0), 240.0);
    // FK rows: the band limit is 80 mm and both bands agree.
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(27, 60.0), 640.0);
    EXPECT_DOUBLE_EQ(Grade_Steel_Lookup(27)->t_limit, 80.0);
    double G = 0.0;
    // E is the return value and G comes back through the pointer, which may be null when G is not
    // wanted.
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_E_G(7, &G), 210000.0);
    EXPECT_DOUBLE_EQ(G, 81000.0);
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_E_G(7, nullptr), 210000.0);
}

TEST_F(GradeSteel, UnknownIdsGiveTheFallbackOfTheirSelector)
{
    const Grade_Steel_Rec *en = Grade_Steel_Lookup(EN + 44);
    const Grade_Steel_Rec *din = Grade_Steel_Lookup(44);
    // Compares addresses: a caller can recognise an unknown grade by its pointer, since the lookup
    // returns the fallback record itself and not null.
    EXPECT_EQ(en, Grade_Steel_Get_Fallback(1));
    EXPECT_EQ(din, Grade_Steel_Get_Fallback(0));
    EXPECT_EQ(en->id, 44);
    EXPECT_STREQ(en->name, "?????");
    EXPECT_DOUBLE_EQ(en->f_y1, 235.0);
    EXPECT_DOUBLE_EQ(din->f_y1, 240.0);
    EXPECT_DOUBLE_EQ(din->f_u, 360.0);
    // The id is 0x17FFF: selector 1 and the largest index that leaves the user bit clear.
    EXPECT_STREQ(Grade_Steel_Get_Name(0x1FFFF & ~0x8000), "?????");
    // A user id that is not in the list.
    EXPECT_EQ(Grade_Steel_Lookup(0x8000 | 7), Grade_Steel_Get_Fallback(0));
    // Row 7 exists in the built-in table, but the user bit takes precedence, so the lookup does
    // not fall through to S355.
    EXPECT_STREQ(Grade_Steel_Get_Name(0x8000 | 7), "?????");
}

TEST_F(GradeSteel, DesignStrengths)
{
    double out[4] = {-1, -1, -1, -1};
    // EN S355 (row 7), t = 50 > 40: f_y = 335; f_yd = 335 / 1.1 = 304.545;
    // shear f_yd / sqrt(3) = 175.829.
    EXPECT_EQ(Grade_Steel_Calc_Design_Strengths(EN + 7, 50.0, 1.1, out), 1);
    EXPECT_NEAR(out[0], 304.5455, 1e-4);
    // Entries 0, 1 and 3 hold f_yd; entry 2 is the shear strength.
    EXPECT_NEAR(out[1], 304.5455, 1e-4);
    EXPECT_NEAR(out[2], 175.8294, 1e-4);
    EXPECT_NEAR(out[3], 304.5455, 1e-4);
    // Unknown built-in index: 0, but the S235 values of the selector are written
    // (DIN: 240 / 1.0).
    EXPECT_EQ(Grade_Steel_Calc_Design_Strengths(50, 10.0, 1.0, out), 0);
    // A result of 0 does not mean an untouched array, so callers have to test the return value and
    // not the numbers.
    EXPECT_DOUBLE_EQ(out[0], 240.0);
    // Unknown user id: fallback values, result 1.
    EXPECT_EQ(Grade_Steel_Calc_Design_Strengths(0x8000 | 3, 10.0, 1.0, out), 1);
    // gamma_M = 0: four zeros.
    EXPECT_EQ(Grade_Steel_Calc_Design_Strengths(7, 10.0, 0.0, out), 1);
    for (double v : out) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(Grade_Steel_Calc_Design_Strengths(7, 10.0, 1.0, nullptr), 0);
}

// Starts from a complete built-in record so that the fields not set here stay valid; f_y1 applies
// up to the copied limit of 40. The name is stored as a pointer, so the text has to live until the
// record has been put into the list.
Grade_Steel_Rec user_grade(int id, const char *name, double f_y1)
{
    Grade_Steel_Rec g = *Grade_Steel_Lookup(EN + 5);
    g.id = id;
    g.name = name;
    g.f_y1 = f_y1;
    return g;
}

TEST_F(GradeSteel, UserGradesPutReplaceRemove)
{
    char name[] = "frei";
    Grade_Steel_Rec g = user_grade(0x10000 | 101, name, 250.0);
    // The selector bits are dropped, bit 0x8000 is set.
    EXPECT_EQ(Grade_Steel_Put_User(&g), 0x8000 | 101);
    name[0] = 'X'; // the list holds its own copy
    EXPECT_STREQ(Grade_Steel_Get_Name(0x8000 | 101), "frei");
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(0x8000 | 101, 10.0), 250.0);

    Grade_Steel_Rec g2 = user_grade(101, "frei 2", 260.0);
    // The same key as before, although this id came without selector bits: the entry is
    // overwritten and the count stays 1.
    EXPECT_EQ(Grade_Steel_Put_User(&g2), 0x8000 | 101);
    EXPECT_EQ(Grade_Steel_Count_User(), 1);
    EXPECT_STREQ(Grade_Steel_Get_Name(0x8000 | 101), "frei 2");
    EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(0x8000 | 101, 10.0), 260.0);

    Grade_Steel_Rec unnamed = user_grade(100, nullptr, 270.0);
    EXPECT_EQ(Grade_Steel_Put_User(&unnamed), 0x8000 | 100);
    EXPECT_STREQ(Grade_Steel_Get_Name(0x8000 | 100), "?????");
    // Positions follow the order of insertion, not the id: 100 was put after 101 and sits at
    // position 1.
    EXPECT_EQ(Grade_Steel_Get_User(1)->id, 0x8000 | 100);
    EXPECT_EQ(Grade_Steel_Get_User(2), Grade_Steel_Get_Fallback(1));
    EXPECT_EQ(Grade_Steel_Get_User(-1), Grade_Steel_Get_Fallback(1));

    EXPECT_EQ(Grade_Steel_Remove_User(101), 1);
    EXPECT_EQ(Grade_Steel_Remove_User(101), 0);
    EXPECT_EQ(Grade_Steel_Count_User(), 1);
    // The entries behind a removed one move up, here from position 1 to 0, so a position must not
    // be kept across a removal.
    EXPECT_EQ(Grade_Steel_Get_User(0)->id, 0x8000 | 100);
    EXPECT_EQ(Grade_Steel_Put_User(nullptr), 0);
}

TEST_F(GradeSteel, ListGrowsBeyondTenEntries)
{
    // Appended, not "U" + a temporary: that trips g++ 12's false -Wrestrict.
    const auto name_of = [](int i) {
        std::string name = "U";
        name += std::to_string(i);
        return name;
    };
    for (int i = 1; i <= 25; i++) {
        // Destroyed at the end of each pass, so the names read back below can come only from the
        // list's own copies, which also have to survive its growth.
        const std::string name = name_of(i);
        Grade_Steel_Rec g = user_grade(i, name.c_str(), 200.0 + i);
        ASSERT_EQ(Grade_Steel_Put_User(&g), 0x8000 | i);
    }
    EXPECT_EQ(Grade_Steel_Count_User(), 25);
    for (int i = 1; i <= 25; i++) {
        EXPECT_EQ(Grade_Steel_Get_Name(0x8000 | i), name_of(i));
        // Each grade has its own strength, 201 to 225, so entries mixed up while growing would
        // show.
        EXPECT_DOUBLE_EQ(Grade_Steel_Get_Fy(0x8000 | i, 1.0), 200.0 + i);
    }
    Grade_Steel_Clear_User();
    EXPECT_EQ(Grade_Steel_Count_User(), 0);
    EXPECT_STREQ(Grade_Steel_Get_Name(0x8000 | 3), "?????");
}

TEST_F(GradeSteel, ChoiceIds)
{
    const int ids[] = {5, 6, 7};
    // Positions just outside 0..2 on either side give the first id.
    EXPECT_EQ(Grade_Steel_Id_At_Choice(-1, ids, 3), 5);
    EXPECT_EQ(Grade_Steel_Id_At_Choice(3, ids, 3), 5);
    EXPECT_EQ(Grade_Steel_Id_At_Choice(2, ids, 3), 7);
    // The position is the last one holding the key, 0 when none does.
    const int repeated[] = {5, 6, 7, 6};
    EXPECT_EQ(Grade_Steel_Fill_Choice_List(nullptr, repeated, 4, 6), 3);
    // 0 is also the position of the first entry, so the result alone does not tell a missing key
    // from a match there.
    EXPECT_EQ(Grade_Steel_Fill_Choice_List(nullptr, repeated, 4, 9), 0);
    EXPECT_EQ(Grade_Steel_Fill_Choice_List(nullptr, nullptr, 3, 7), 0);
    EXPECT_EQ(Grade_Steel_Fill_Choice_List(nullptr, ids, 0, 7), 0);
}

} // namespace
