// Abbreviation and literature lists of the output-list writer.
#include <gtest/gtest.h>

#include <string>

#include "mtools/moliabbr.h"
#include "mtools/moliline.h"
#include "mtools/molilist.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "test_moliplot_capture.h"

namespace {

// The abbreviation and reference lists outlive a test, so both SetUp and TearDown empty them.
// Otherwise entries of one test would shift the counts and reference numbers of the next. Format
// level 300 selects the small table records that most of the expected texts hold.
class OliAbbreviations : public testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override
    {
        Oli_Set_Format_Level(300);
        Oli_Set_Line_Output(1);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
        Oli_Clear_Abbreviations();
        Oli_Clear_References();
        Doc_End_Paragraph(nullptr);
        Oli_End_List(nullptr);
    }
    void TearDown() override
    {
        Oli_Clear_Abbreviations();
        Oli_Clear_References();
        // The two-column list leaves the list format at 3, so it is put back to 7 here.
        Oli_Set_List_Format(7);
        Oli_Set_Format_Level(338);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
    }
};

TEST_F(OliAbbreviations, EntriesWithArgumentsAndReferences)
{
    Oli_Add_Abbreviation("╬bfy", "Streckgrenze (%d N/mm\xFD)", 235);
    // The key is already in the list, so this call changes nothing: the count stays 1 and the
    // first description is the one written.
    Oli_Add_Abbreviation("╬bfy", "doppelt");
    EXPECT_EQ(Oli_Count_Abbreviations(), 1);
    // The one number fills both formats, giving the key "n2" and the description "Anzahl in Reihe
    // 2".
    Oli_Add_Abbreviation_Int("n%d", "Anzahl in Reihe %d", 2);
    // Same standard twice: number 1 both times; another text gets 2.
    EXPECT_EQ(Oli_Add_Reference("EN 1993-1-8"), 1);
    // The %d takes the number of the reference, not an argument of the caller. This standard is
    // already number 1, so the text ends in [1].
    Oli_Add_Abbreviation_Reference("Ft,Rd", "Zugtragfähigkeit nach [%d]", "EN 1993-1-8");
    // Here the 2 goes into the key only, and the description gets the reference number. The call
    // itself enters the new standard as number 2, which is why the next line finds 2 instead of
    // adding a third. The doubled percent sign comes out as one.
    Oli_Add_Abbreviation_Int_Reference("k%d", "Beiwert %% nach [%d]", 2, "EN 1993-1-1");
    EXPECT_EQ(Oli_Add_Reference("EN 1993-1-1"), 2);
    EXPECT_EQ(Oli_Count_Abbreviations(), 4);

    Oli_Write_Abbreviations_Inline(out.stream);
    // All four fit into one row of 160 places: each entry and five blanks, the
    // last three blanks of the row cut.
    EXPECT_EQ(out.text(), "#OLI_YPOS 1 0.1\n#SHOWTABLE\n 0 0 1\n"
                          " ╬bfy╬r - Streckgrenze (235 N/mm\xFD)╬r     n2╬r - Anzahl in Reihe 2╬r     "
                          "Ft,Rd╬r - Zugtragfähigkeit nach [1]╬r     k2╬r - Beiwert % nach [2]╬r  \n"
                          " 0 0 0 0\n#OLI_YPOS 1 -0.85\n#OLI_YPOS 1 0.4\n");
    out.clear();
    Oli_Write_References(out.stream);
    EXPECT_EQ(out.text(),
              "#OLI_RESERVE 1.43\n#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n"
              "#OLI_YPOS 1 -0.8\n#OLI_CONVFLAGS 1\n#SHOWTABLE\n 0 0 2\n  [1] EN 1993-1-8\n"
              "  [2] EN 1993-1-1\n0 0 -1 -1\n#END_OF_TEXT\n#OLI_CONVFLAGS 0\n");
}

TEST_F(OliAbbreviations, InlineRowsFollowTheLeftMargin)
{
    // Left margin 8.5 cm of 17 cm: rows of (17 - 8.5) x 160 / 17 = 80 places.
    // Entries of 30 characters count 34: two fit (68), the third opens a row.
    Oli_Store_Margins(nullptr, 8.5, 0.0);
    const std::string d(25, 'x');
    for (const char *k : {"a", "b", "c"}) Oli_Add_Abbreviation(k, d.c_str());
    Oli_Write_Abbreviations_Inline(out.stream);
    const std::string s = out.text();
    const std::string e = "╬r - " + d + "╬r";
    // A full row keeps the five blanks after its last entry. Only the end of the last row is cut,
    // to two blanks.
    EXPECT_NE(s.find("\n a" + e + "     b" + e + "     \n"), std::string::npos) << s;
    EXPECT_NE(s.find("\n c" + e + "  \n"), std::string::npos) << s;
}

TEST_F(OliAbbreviations, TwoColumnListShowsTheFilledDescription)
{
    Oli_Set_Format_Level(338);
    Oli_Add_Abbreviation("fub", "Zugfestigkeit (%d N/mm\xFD)", 800);
    // The bold markup in front of the key takes no place in the column width: "Nt,Ed" counts 5, so
    // the description starts at 6.
    Oli_Add_Abbreviation("╬bNt,Ed", "Zugkraft");
    Oli_Write_Abbreviations(out.stream);
    const std::string s = out.text();
    // Format code 3, the description at the longest key (Nt,Ed: 5 places) + 1.
    EXPECT_NE(s.find("#SHOWPARA\n0x40\n3\n0x0 1\n2 6\n-1\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" fub╬r╬tZugfestigkeit (800 N/mm\xFD)╬r\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" ╬bNt,Ed╬r╬tZugkraft╬r\n"), std::string::npos) << s;
    EXPECT_EQ(Oli_Get_List_Format(), 3);
}

TEST_F(OliAbbreviations, MarksDropsAndLimits)
{
    Oli_Add_Abbreviation("a", "1");
    Oli_Mark_Abbreviations();
    Oli_Add_Abbreviation("b", "2");
    Oli_Add_Abbreviation("c", "3");
    // Going back cuts the list to its length at the mark, so "b" and "c" go and "a" stays.
    Oli_Back_To_Abbreviation_Mark();
    EXPECT_EQ(Oli_Count_Abbreviations(), 1);
    Oli_Add_Abbreviation("b", "neu"); // dropped entries no longer block their key
    EXPECT_EQ(Oli_Count_Abbreviations(), 2);
    // Dropping more entries than the two present empties the list and does not make the count
    // negative.
    Oli_Drop_Abbreviations(5);
    EXPECT_EQ(Oli_Count_Abbreviations(), 0);
    // With both lists empty the three writers put out nothing at all, not even the heading of the
    // literature list.
    Oli_Write_Abbreviations_Inline(out.stream);
    Oli_Write_Abbreviations(out.stream);
    Oli_Write_References(out.stream);
    EXPECT_EQ(out.text(), "");
    // The 80 keys s0 to s79 all differ, but the list holds 75; the last five are ignored without
    // an error.
    for (int i = 0; i < 80; ++i) Oli_Add_Abbreviation_Int("s%d", "Symbol", i);
    EXPECT_EQ(Oli_Count_Abbreviations(), 75);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Oli_Add_Reference(std::to_string(i).c_str()), i + 1);
    // The 20 texts before this filled the reference list, so a new text gets 0, which is no valid
    // number. A text already in the list is still found when it is full.
    EXPECT_EQ(Oli_Add_Reference("21."), 0);
    EXPECT_EQ(Oli_Add_Reference("0"), 1);
}

} // namespace
