// Wind and snow tables: definition file, value files, rules switch, compare, copy.
#include "nad/ec1.h"
#include "nad/registry.h"
#include "nadtest.h"

#include <cstring>

using namespace nadtest;

namespace {

// Points DATA at a temporary folder, so that a test supplies its own definition and value files,
// and frees the tables of its record afterwards.
class Ec1 : public Annex_Test {
protected:
    std::string data_dir;
    // Zeroed, so the table pointers start as null; TearDown frees the tables even after a test
    // that loads none into this record.
    NAD_EC1_Rec ec1{};

    void SetUp() override
    {
        Annex_Test::SetUp();
        data_dir = Make_Temp_Dir("ec1data");
        // Set after the base fixture's SetUp, so that this folder is the one in force when the
        // test body runs.
        setenv("DATA", data_dir.c_str(), 1);
    }
    void TearDown() override
    {
        NAD_EC1_Free_Tables(&ec1);
        Annex_Test::TearDown();
        fs::remove_all(data_dir);
    }
    // Replaces the definition file. Tables already loaded do not follow, so NAD_EC1_Load_Tables
    // has to run after it.
    void Definitions(const std::string &text)
    {
        Write_File(fs::path(data_dir) / "NAD" / "WUSL-Tabs.def", text);
    }
    void Values(const std::string &text) { Write_File(fs::path(data_dir) / "NAD" / "WUSL-Tabs.val", text); }
};

// Builds one table definition: the marker, two title lines, two lines of four numbers, then
// columns, rows and the heading word. The loader keeps the first two numbers of the second line as
// differences from the line above, so 5 and 7 over 1 and 2 become 4 and 5, while the 9 stays 9.
std::string Block(int n, int columns, int rows)
{
    return "#TAB" + std::to_string(n) + "\nTitel " + std::to_string(n) +
           "\nZweite Zeile\n1 2 3 4\n5 7 9 9\n" + std::to_string(columns) + " " + std::to_string(rows) +
           " Zone\n";
}

} // namespace

TEST_F(Ec1, DefinitionsSkipInvalidNumbers)
{
    // Tables 11 and 0 are refused and the loose lines passed over, which leaves tables 1 and 3.
    // Table n is stored at index n - 1, so they are found at 0 and 2.
    Definitions("Kopf\n" + Block(1, 2, 2) + Block(11, 2, 2) + "Zwischentext\n" + Block(0, 1, 1) +
                Block(3, 3, 1));
    EXPECT_EQ(NAD_EC1_Load_Tables(&ec1), 2);
    ASSERT_NE(ec1.tables[0], nullptr);
    ASSERT_NE(ec1.tables[2], nullptr);
    EXPECT_EQ(ec1.tables[1], nullptr);
    const NAD_EC1_Table_Rec *t = ec1.tables[0];
    EXPECT_STREQ(t->title1, "Titel 1");
    EXPECT_STREQ(t->head_word, "Zone");
    EXPECT_EQ(t->head_b[0], 4); // 5 - 1
    EXPECT_EQ(t->head_b[1], 5); // 7 - 2
    EXPECT_EQ(t->head_b[2], 9);
    EXPECT_EQ(t->loaded, 0);
    // Two columns by two rows make four values, which stay zero until a value file is read.
    for (int k = 0; k < 4; k++) EXPECT_EQ(t->values[k], 0.0);
}

TEST_F(Ec1, DefinitionCutShortEndsTheLoading)
{
    // Table 3 lacks its size line, so the marker of table 4 stands where the size is expected.
    // Loading ends there, and table 4 is not loaded although its own block is complete.
    Definitions(Block(1, 1, 1) + Block(2, 1, 1) + "#TAB3\nT\nT\n1 2 3 4\n5 6 7 8\n" + Block(4, 1, 1));
    EXPECT_EQ(NAD_EC1_Load_Tables(&ec1), 2);
    EXPECT_EQ(ec1.tables[2], nullptr);
    EXPECT_EQ(ec1.tables[3], nullptr);
    // A size line that cannot be a table is refused as well.
    NAD_EC1_Free_Tables(&ec1);
    // 100000 by 100000 would be 10,000,000,000 values, more than a 32-bit integer can count.
    Definitions(Block(1, 100000, 100000));
    EXPECT_EQ(NAD_EC1_Load_Tables(&ec1), 0);
}

TEST_F(Ec1, ValuesOfTheStandardEntryAndOfAnAnnex)
{
    // Tables 1, 5, 8 and 9 go to the indices 0, 4, 7 and 8. The value file below also has a block
    // for table 7, which has no definition.
    Definitions(Block(1, 2, 2) + Block(5, 1, 1) + Block(8, 1, 1) + Block(9, 1, 1));
    ASSERT_EQ(NAD_EC1_Load_Tables(&ec1), 4);
    Values("#NAD\nEC-Standardparameter\n1\n\n~DATA\n1 3 4\n\n~TAB1\nNormwerte\n 0.5 0.65\n 0.8 1.1\n\n"
           "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n"
           "#NAD\nDeutschland (Zonen)\n2\n\n~TAB1\nDeutsche Werte\n 1 2\n 3 4\n\n~TAB9\nNeun\n "
           "9\n\n~TAB8\nAcht\n 8\n\n"
           "~TAB7\nLeer\n 7\n");
    // Reads the standard entry, so both files must be in place by now. The number under the
    // entry's name becomes table_set, and the last two numbers under ~DATA become data_a and
    // data_b.
    NAD_EC1_Init(&ec1);
    EXPECT_EQ(ec1.data_a, 3);
    EXPECT_EQ(ec1.data_b, 4);
    EXPECT_EQ(ec1.table_set, 1);
    EXPECT_EQ(ec1.tables[0]->loaded, 1);
    EXPECT_STREQ(ec1.tables[0]->value_set_name, "Normwerte");
    EXPECT_EQ(ec1.tables[0]->values[3], 1.1);
    EXPECT_EQ(ec1.table_option[9], 10); // count 12 is cut to 10
    // The number after the count is not an option: of "12 0 1 2 ..." the 0 is passed over and
    // option 0 takes the 1.
    EXPECT_EQ(ec1.table_option[0], 1);

    // An entry whose name line begins with the requested name is read.
    ASSERT_EQ(NAD_EC1_Select_Table_Set(0, "Deutschland", &ec1), 1);
    EXPECT_EQ(ec1.table_set, 2);
    EXPECT_EQ(ec1.tables[0]->values[0], 1.0);
    EXPECT_EQ(ec1.tables[8]->loaded, 1);
    // Switching the rules on withdraws table 9 by clearing its loaded mark and its name; table 8
    // stays loaded, and table_set does not change.
    NAD_EC1_Set_Rules(&ec1, 1);
    EXPECT_EQ(ec1.table_set, 2);
    EXPECT_EQ(ec1.tables[8]->loaded, 0);
    EXPECT_EQ(ec1.tables[8]->value_set_name, nullptr);
    EXPECT_EQ(ec1.tables[7]->loaded, 1);
    EXPECT_EQ(ec1.tables[8]->values[0], 9.0); // the values themselves stay
}

TEST_F(Ec1, UserFileWrittenAndReadBackComparesEqual)
{
    Definitions(Block(1, 2, 2) + Block(5, 1, 1));
    ASSERT_EQ(NAD_EC1_Load_Tables(&ec1), 2);
    ec1.table_set = 2;
    ec1.data_a = 5;
    ec1.tables[0]->loaded = 1;
    ec1.tables[0]->value_set_name = strdup("Meine Werte");
    // These numbers fit the three decimals of the user file, so they come back exactly and the
    // later comparison can expect equality.
    double v[4] = {0.5, 1.25, 2.125, 3.0};
    std::memcpy(ec1.tables[0]->values, v, sizeof v);
    ec1.table_option[3] = 7;
    // With 0 the entry starts the file, with 1 it is added behind the entry already there.
    NAD_EC1_Write_User_File(0, "Alpenland", &ec1);
    NAD_EC1_Write_User_File(1, "Zweitland", &ec1);
    std::string text = Read_File(fs::path(dram) / "WUSL-NADs.def");
    // Searching backwards from position 0 can match only at the start, so this checks how the file
    // begins: the first entry whole, the second up to its name. Table 5 is not loaded and gets no
    // block, and option 3 appears as the 7 after the count, the extra number and three zeros.
    EXPECT_EQ(
        text.rfind(
            "#NAD\nAlpenland\n2\n\n~DATA\n1 5 0\n\n~TAB1\nMeine Werte\n  0.500  1.250\n  2.125  3.000\n\n"
            "~TAB99\n 10 0 0 0 0 7 0 0 0 0 0 0\n\n#NAD\nZweitland\n",
            0),
        0u);

    NAD_EC1_Rec back{};
    Definitions(Block(1, 2, 2) + Block(5, 1, 1));
    NAD_EC1_Load_Tables(&back);
    // The first argument 1 selects the user file just written; the test above passes 0 to read the
    // value file in DATA.
    ASSERT_EQ(NAD_EC1_Select_Table_Set(1, "Alpenland", &back), 1);
    EXPECT_EQ(NAD_EC1_Compare(&ec1, &back), 0);
    // A difference of 0.0002 is already enough for the records to count as different.
    back.tables[0]->values[1] = 1.2502;
    EXPECT_EQ(NAD_EC1_Compare(&ec1, &back), 1);

    // Copy: a table the source has not loaded is not loaded in the copy.
    NAD_EC1_Copy(&ec1, &back);
    EXPECT_EQ(back.tables[4]->loaded, 0);
    // The copy carries this fixed name in place of "Meine Werte", and still compares equal: the
    // name of a value set does not take part in the comparison.
    EXPECT_STREQ(back.tables[0]->value_set_name, "benutzerdefiniert, editierbar");
    EXPECT_EQ(NAD_EC1_Compare(&ec1, &back), 0);
    // TearDown frees the fixture's own record, so this second one has to be freed here.
    NAD_EC1_Free_Tables(&back);
}

TEST_F(Ec1, FirstResetOfTheRunLoadsTheDefinitions)
{
    Definitions(Block(1, 1, 1));
    // DATA now names the temporary folder, so the annex file selected below has to be copied
    // there.
    fs::copy_file(fs::path(data) / "NAD" / "Deutschland.NAD", fs::path(data_dir) / "NAD" / "Deutschland.NAD");
    // Marks the tables as not yet loaded, so that the next getter loads them and clears the mark.
    nad_ec1_tables_pending = 1;
    NAD_Get_EC1_Set();
    EXPECT_EQ(nad_ec1_tables_pending, 0);
    NAD_EC1_Table_Rec *first = nad_active_set.ec1.tables[0];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(0, NAD_Select_By_Name("EC-Standardparameter"));
    EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
    // The same pointer after two selections shows that changing the annex keeps the table objects
    // and does not load the definitions again.
    EXPECT_EQ(nad_active_set.ec1.tables[0], first);
}
