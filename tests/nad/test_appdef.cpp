// Application definitions and the parts they use.
#include "nad/appdef.h"
#include "nadtest.h"

using namespace nadtest;

namespace {

// EXEC with one tool folder; the running application is number 167.
class App_Defs : public Annex_Test {
protected:
    // Path of the temporary folder that EXEC names during a test; SetUp creates it and TearDown
    // deletes it with its contents.
    std::string exec;
    void SetUp() override
    {
        Annex_Test::SetUp();
        exec = Make_Temp_Dir("exec");
        setenv("EXEC", exec.c_str(), 1);
        // Definitions scanned by an earlier test would otherwise still be held, and the counts and
        // lookups below would depend on the order of the tests.
        NAD_Forget_App_Definitions();
    }
    void TearDown() override
    {
        Annex_Test::TearDown();
        fs::remove_all(exec);
    }
    // Only writes the file. The definitions in memory change when NAD_Scan_App_Definitions or a
    // query that scans runs afterwards, so a test calls this first.
    void Define(const char *folder, const char *file, const std::string &text)
    {
        Write_File(fs::path(exec) / folder / file, text);
    }
};

} // namespace

TEST_F(App_Defs, FlagStringsOfTheRunningApplication)
{
    // Ten strings follow the -1, separated by blanks and counted from 0: string 2 is a lone "0",
    // string 3 is "1101000001".
    Define("Orvo-Marto", "APP0167.DEF",
           "#NAME\n«Zugverbindung»\n#NADS -1\n1 1 0 1101000001 1 1 1 0 0 1\n#SERVICE\n«Bauteil»\n");
    // The lower-case file name is accepted too, so this definition is the second of the two
    // counted below.
    Define("Andere", "app0150.def", "#NADS 12\n");
    Define("Andere", "APPxyz.DEF", "#NADS 1\n");
    Define("Andere", "APP0151.DEF", "#NADS 0\n");
    NAD_Scan_App_Definitions();
    int count = 0;
    const NAD_App_Def *defs = NAD_Get_App_Definitions(&count);
    ASSERT_EQ(count, 2); // the file without a number and the one with #NADS 0 are ignored
    EXPECT_EQ(NAD_Find_App_Definition(), 167);
    EXPECT_EQ(nad_app_undefined, 0);
    // Picks the record by its number, so the test does not depend on the order in which the
    // folders are scanned.
    const NAD_App_Def *mine = defs[0].number == 167 ? &defs[0] : &defs[1];
    // The name comes back in capitals and without its quotation marks, while the service text
    // keeps its case.
    EXPECT_STREQ(mine->name, "ZUGVERBINDUNG");
    EXPECT_STREQ(mine->service, "Bauteil");
    EXPECT_STREQ(mine->flag_strings[3], "1101000001");
    EXPECT_EQ(mine->flag_strings[2], nullptr);
    // A lone "0" clears the bit of its position and leaves a null string; position 3 has a string,
    // so bit 3 is set.
    EXPECT_EQ(mine->mask & (1 << 2), 0);
    EXPECT_EQ(mine->mask & (1 << 3), 1 << 3);
    EXPECT_EQ(NAD_App_Has_Parts_List(), 1);
    for (int p = 0; p < 12; p++) EXPECT_EQ(NAD_App_Uses_Part(2, p), 1);
    NAD_Set_Used_EC3_Parts();
    // The digits of string 3, 1101000001, one for each EC3 part: parts 0, 1, 3 and 9 are used.
    const int expected[10] = {1, 1, 0, 1, 0, 0, 0, 0, 0, 1};
    for (int p = 0; p < 10; p++) EXPECT_EQ(nad_ec3_parts[p], expected[p]) << p;
    // Index 12 lies beyond the ten strings and counts as used.
    EXPECT_EQ(NAD_App_Uses_Part(12, 0), 1);
}

TEST_F(App_Defs, ShortFlagStringHidesWhatLiesBeyondIt)
{
    // String 3 is "10": part 0 reads the 1, part 1 the 0, and part 2 lies past the end and is
    // hidden.
    Define("Orvo-Marto", "APP0167.DEF", "#NADS -1\n1 1 1 10 1 1 1 1 1 1\n#GROUP\nZeile\n«Gruppe»\n");
    NAD_Scan_App_Definitions();
    EXPECT_EQ(NAD_App_Uses_Part(3, 0), 1);
    EXPECT_EQ(NAD_App_Uses_Part(3, 1), 0);
    EXPECT_EQ(NAD_App_Uses_Part(3, 2), 0);
    int count = 0;
    EXPECT_STREQ(NAD_Get_App_Definitions(&count)[0].service, "Gruppe");
    // With no #NAME section the name is the folder's, in capitals.
    EXPECT_STREQ(NAD_Get_App_Definitions(&count)[0].name, "ORVO-MARTO");
}

TEST_F(App_Defs, BitMaskDefinitionUsesTheNumberTable)
{
    Define("Orvo-Marto", "APP0167.DEF", "#NADS 12\n");
    NAD_Scan_App_Definitions();
    EXPECT_EQ(NAD_App_Has_Parts_List(), 0);
    NAD_Set_Used_EC3_Parts();
    for (int p = 0; p < 10; p++) EXPECT_EQ(nad_ec3_parts[p], 0) << p; // 167 is not in the table
}

TEST_F(App_Defs, WithoutDefinitionEveryPartIsUsed)
{
    // The strings of application 150 are all "0", yet they hide nothing: the running application
    // 167 has no definition, so the parts stay at 1.
    Define("Andere", "APP0150.DEF", "#NADS -1\n0 0 0 0 0 0 0 0 0 0\n");
    NAD_Scan_App_Definitions();
    EXPECT_EQ(nad_app_undefined, 1);
    EXPECT_EQ(NAD_Find_App_Definition(), 0);
    NAD_Set_Used_EC3_Parts();
    for (int p = 0; p < 10; p++) EXPECT_EQ(nad_ec3_parts[p], 1);

    // Without EXEC nothing is scanned, and a later query tries again.
    NAD_Forget_App_Definitions();
    unsetenv("EXEC");
    NAD_Scan_App_Definitions();
    EXPECT_EQ(NAD_App_Uses_Part(3, 5), 1);
    setenv("EXEC", exec.c_str(), 1);
    Define("Orvo-Marto", "APP0167.DEF", "#NADS -1\n0 0 0 0 0 0 0 0 0 0\n");
    NAD_Get_EC3_Set();                     // the getters run the scan
    EXPECT_EQ(NAD_App_Uses_Part(3, 0), 1); // a single "0" is no string
    EXPECT_EQ(NAD_Find_App_Definition(), 167);
}
