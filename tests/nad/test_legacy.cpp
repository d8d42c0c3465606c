// The annex key of data files and the legacy list of the old combined file.
#include "nad/legacy.h"
#include "nad/registry.h"
#include "nadtest.h"

using namespace nadtest;

namespace {

class Legacy : public Annex_Test {};

// An EC2 block at the recommended values with the given German-rules flag.
std::string Old_EC2(int de)
{
    NAD_EC2_Rec r;
    NAD_EC2_Init(&r);
    r.de_rules = de;
    FILE *f = std::tmpfile();
    NAD_EC2_Write(f, &r);
    std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
}

// An EC3 part in the old layout with the German-rules flag and gamma_M1.
std::string Old_EC3(int de, double gamma_m1)
{
    char text[200];
    std::snprintf(text, sizeof text, " EC3 Parameter\n %d\n EC3-1 Parameter\n 2 1 %.2f 1.25 1 1 1.25 0\n", de,
                  gamma_m1);
    return text;
}

} // namespace

TEST_F(Legacy, ActiveNameKeyIsWrittenByteExact)
{
    FILE *f = std::tmpfile();
    NAD_Write_Active_Name_Key_2(f, 0);
    EXPECT_EQ(Stream_Text(f), "\n\nACTIV_NADNAME\n«Deutschland»\n");
    std::fclose(f);
}

TEST_F(Legacy, ActiveNameKeyIsRead)
{
    Write_User_Set(1, "NAD/Version 1\n\n 4 «Alpenland» 0\n");
    EXPECT_EQ(Read_Text(NAD_Read_Active_Name_Key, "Daten 1 2 3\n\n\nACTIV_NADNAME\n«Alpenland»\n"), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Alpenland");

    EXPECT_EQ(Read_Text(NAD_Read_Active_Name_Key, "\n\nACTIV_NADNAME\n«Deutschland»\n"), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    (void)NAD_Select_By_Name("Alpenland");
    // "Deutschland" activated from its file.
    EXPECT_EQ(Read_Text(NAD_Read_Active_Name_Key, "\n\nACTIV_NADNAME\nkein Name\n"), 1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");

    // A name longer than the reader keeps is cut to 99 characters, not overrun.
    (void)Read_Text(NAD_Read_Active_Name_Key, "ACTIV_NADNAME\n«" + std::string(150, 'L') + "»\n");
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    // The warning about the missing annex is a sheet, closed here at once.
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Legacy, ListOfTheCombinedFile)
{
    std::string old = "#NAD\n 5 «Ein sehr langer Name von dreissig»\n" + Old_EC2(0) + Old_EC3(0, 1.05) +
                      "\n" + "#NAD\n 18 «Deutschland»\n" + Old_EC2(1) + Old_EC3(1, 1.1) +
                      " EC5 Parameter\n 1\n 1\n 0\n 0 0.67 0.67 1\n"
                      "Lastfaktoren 0\n 1.35 1 1.5 0 1.35 0 1 0 1 1 0 0 0 0\n"
                      " 0.7 0.5 0.3 0.7 0.7 0.6 1 0.9 0.8 0.7 0.7 0.6 0.7 0.5 0.3 0 0 0 0.5 0.2 0 0.7 0.5 0.2"
                      " 0.6 0.2 0 0.6 0.5 0 1 1 1 0.8 0.7 0.5\n";
    Write_File(fs::path(dram) / "NADs-EC2.DEF", old);
    EXPECT_STREQ(NAD_Get_Legacy_Active_Name(), "Deutschland");
    int count = 0;
    const NAD_Legacy_Rec *n = NAD_Legacy_Head(&count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(n->kind, 0);
    EXPECT_STREQ(n->name, "EC-Standardparameter");
    n = n->next;
    EXPECT_STREQ(n->name, "Ein sehr langer Name von ");
    EXPECT_EQ(n->flag_index, 5);
    EXPECT_EQ(n->ec3.ec3_1.gamma_M1, 1.05);
    n = n->next;
    EXPECT_EQ(n->ec3.de_rules, 1);
    EXPECT_EQ(n->ec5.version, 1);
    EXPECT_EQ(n->factors.gamma[2], 1.5);
}

TEST_F(Legacy, WithoutTheCombinedFileTheRecommendedEntryIsSelected)
{
    EXPECT_STREQ(NAD_Get_Legacy_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(Read_Text(NAD_Read_Legacy_Key_2, "keine Kennung\n"), 0);
}

// A data file with the German EC3 flag finds the German entry, whatever its values.
TEST_F(Legacy, LocalDefinitionsFindTheEntryWithTheSameGermanFlag)
{
    Write_File(fs::path(dram) / "NADs-EC2.DEF", "#NAD\n 7 «Irgendwo»\n" + Old_EC2(0) + Old_EC3(0, 1.2) +
                                                    "\n#NAD\n 18 «Deutsch alt»\n" + Old_EC2(0) +
                                                    Old_EC3(1, 1.1) + "\n");
    EXPECT_EQ(Read_Text(NAD_Read_Legacy_Key_2, "Daten\nACTIV_NAD_EC2\n" + Old_EC2(0) + Old_EC3(1, 1.3)), 1);
    EXPECT_STREQ(NAD_Get_Legacy_Active_Name(), "Deutsch alt");
    int count = 0;
    NAD_Legacy_Head(&count);
    EXPECT_EQ(count, 3); // the local node was dropped
}

TEST_F(Legacy, LocalDefinitionsWithoutMatchStayLocalAndGiveDeutschland)
{
    EXPECT_EQ(Read_Text(NAD_Read_Legacy_Key_2, "ACTIV_NAD_EC2\n" + Old_EC2(0) + Old_EC3(0, 1.3)), 1);
    EXPECT_STREQ(NAD_Get_Legacy_Active_Name(), "lokale Definitionen");
    EXPECT_EQ(NAD_Select_By_Name(NAD_Get_Legacy_Active_Name()), 1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Legacy, EqualValuesSelectTheRecommendedEntry)
{
    // Every block at its recommended values: equal to the first node.
    (void)Read_Text(NAD_Read_Legacy_Key_2, "ACTIV_NAD_EC2\n" + Old_EC2(0) + Old_EC3(0, 1.0));
    EXPECT_STREQ(NAD_Get_Legacy_Active_Name(), "EC-Standardparameter");
}

TEST(LegacyHooks, StartupAndMenu)
{
    NAD_Startup(4);
    EXPECT_EQ(NAD_Legacy_Placeholder(), 0);
}
