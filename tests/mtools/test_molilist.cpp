// Tabbed value lists and column lists of the output-list writer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "mtools/moliline.h"
#include "mtools/molilist.h"
#include "mtools/molipage.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "test_moliplot_capture.h"

namespace {

class OliList : public testing::Test {
protected:
    Plot_Capture out;
    void SetUp() override
    {
        Plot_Reset_State_For_Test();
        Oli_Set_Format_Level(338);
        Oli_Set_Line_Output(1);
        Oli_Set_List_Format(7);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
        Oli_Clear_Positions();
        Doc_End_Paragraph(nullptr);
        Oli_End_List(nullptr);
    }
    void TearDown() override
    {
        Oli_End_List(nullptr);
        Oli_Store_Margins(nullptr, 0.0, 0.0);
        Oli_Clear_Positions();
    }
};

TEST_F(OliList, CellsRowsAndFirstCellWithoutTab)
{
    // First position 0: the first cell of a row has no tab, one tab at 5 cm.
    // The second cell ends the row; the third starts the next one.
    Oli_Begin_List_2(0, 5);
    Oli_Printf_List_Cell(out.stream, "a%d", 1);
    Oli_Printf_List_Cell(out.stream, "b");
    Oli_Printf_List_Cell(out.stream, "c");
    Oli_End_List(out.stream);
    EXPECT_EQ(out.text(), "\n#SHOWPARA\n0x40\n7\n0x0 1\n2 5\n-1\n a1╬tb\n c\n#END_OF_TEXT\n0x0\n-1\n");
    out.clear();
    // Positions 3 and 8: every cell behind a tab; cells outside a list are dropped.
    Oli_Printf_List_Cell(out.stream, "lost");
    EXPECT_EQ(out.text(), "");
    Oli_Begin_List_3(3, 8, 12);
    Oli_Printf_List_Row(out.stream, "Zugkraft", "N", "%.1f kN", 12.25);
    Oli_End_List(out.stream);
    const std::string s = out.text();
    EXPECT_NE(s.find("\n0x0 3\n2 3\n2 8\n2 12\n-1\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" ╬tZugkraft╬tN╬t12.2 kN\n"), std::string::npos) << s;
}

TEST_F(OliList, ComparisonAndCheckRows)
{
    Oli_Begin_List_3(0, 4, 6);
    Oli_Write_List_Comparison(out.stream, "Nt,Rd", "=", "%.2f", 120.0, '>', "%.2f", 80.5);
    Oli_End_List(out.stream);
    const std::string compared = out.text();
    EXPECT_NE(compared.find(" Nt,Rd╬t=╬t120.00 > 80.50\n"), std::string::npos) << compared;
    out.clear();
    Oli_Begin_List_3(0, 4, 6);
    Oli_Write_List_Check(out.stream, "Nt,Rd", "=", "%.2f", 120.0, '>', "%.2f", 80.5, 1, "nicht erfüllt");
    Oli_End_List(out.stream);
    EXPECT_EQ(out.text(), compared);
    out.clear();
    Oli_Begin_List_3(0, 4, 6);
    Oli_Write_List_Check(out.stream, "N", "=", "%.1f", 5.0, '<', "%.1f", 4.0, 0, "nicht erfüllt");
    Oli_End_List(out.stream);
    const std::string s = out.text();
    EXPECT_NE(s.find(" N╬t=╬t╬b5.0╬b < ╬b4.0╬b  nicht erfüllt\n"), std::string::npos) << s;
    EXPECT_NE(s.find(" ╬b!!\n"), std::string::npos) << s;
}

TEST_F(OliList, SpaceLines)
{
    const double before = doc_writer_state.next_para.space_before;
    Oli_Add_Space_Lines(nullptr, 2);
    EXPECT_NEAR(doc_writer_state.next_para.space_before - before, 0.76, 1e-12);
}

TEST_F(OliList, ColumnListHeightsAndFrames)
{
    // One column, 3 lines and 1 blank: (3 + 0.8) x 0.38 + 1 x 0.38 = 1.824 cm,
    // reserved with 0.5 cm more: 2.324.
    Oli_Begin_Column_List(1);
    Oli_Printf_Column_List(1, "eins");
    Oli_Printf_Column_List(1, "   ");
    Oli_Printf_Column_List(1, "zwei %d", 2);
    Oli_Printf_Column_List(1, "drei");
    EXPECT_EQ(Oli_Count_Column_List_Lines(1), 4);
    Oli_Write_Column_List(out.stream, 1, 10.0);
    std::string s = out.text();
    EXPECT_EQ(s.rfind("#OLI_RESERVE 2.324\n#OLI_STOREYPOS 0\n#SHOWGRAFIC\n", 0), 0u) << s;
    EXPECT_NE(
        s.find(
            " -1\n#OLI_RESTOREYPOS 0\n#OLI_YPOS 1 0.19\n#OLI_MARGINS 1 0.3 0\n"
            "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n eins\n \n zwei 2\n drei\n#END_OF_TEXT\n#OLI_MARGINS 1 0 0\n"),
        std::string::npos)
        << s;
    EXPECT_EQ(Oli_Column_List_Active(1), 0);
    EXPECT_STREQ(Oli_Get_Column_List_Line(1, 0), "?????");

    // Two columns, 4 lines: (4 x 0.5 + 0.8) x 0.38 = 1.064, reserved 1.564.
    // Only the right-hand lines widen the frame: "bb" (2) + 50 = 52 places of
    // 0.18 cm = 9.36 cm; the long left line does not count.
    out.clear();
    Oli_Begin_Column_List_2(2, 0, 50);
    Oli_Printf_Column_List(2, "a long left-hand line of the list, wider than all");
    Oli_Printf_Column_List(2, "b");
    Oli_Printf_Column_List(2, "c");
    Oli_Printf_Column_List(2, "bb");
    Oli_Write_Column_List(out.stream, 2, -1);
    s = out.text();
    EXPECT_EQ(s.rfind("#OLI_RESERVE 1.564\n", 0), 0u) << s;
    // the frame's window: 9.36 cm by 1.064 cm
    EXPECT_NE(s.find("9.36"), std::string::npos) << s;
    EXPECT_NE(s.find("╬tb\n"), std::string::npos) << s;
    // Written in two columns: begun again it is a one-column slot.
    Oli_Begin_Column_List(2);
    Oli_Printf_Column_List(2, "x");
    out.clear();
    Oli_Write_List_Lines(2, 0, out.stream);
    EXPECT_EQ(out.text(), "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n x\n#END_OF_TEXT\n");
    // Begun in two columns and begun again before writing: the mode stays.
    Oli_Begin_Column_List_2(3, 0, 40);
    Oli_Begin_Column_List(3);
    Oli_Printf_Column_List(3, "l");
    Oli_Printf_Column_List(3, "r");
    out.clear();
    Oli_Write_List_Lines(3, 0, out.stream);
    EXPECT_NE(out.text().find(" l╬tr\n"), std::string::npos) << out.text();
}

TEST_F(OliList, ListTypes)
{
    static const struct {
        int type;
        const char *body;
    } cases[] = {
        {0, " a\n \n b\n c\n"},
        {1, " ╬/o╬r a\n \n ╬/o╬r b\n   c\n"},
        {2, "  0 a\n \n  2 b\n    c\n"}, // blank lines use up numbers
        {3, " >>> a !\n \n >>> b !\n     c !\n"},
    };
    char *empty_format = strdup("");
    for (const auto &c : cases) {
        Oli_Begin_Column_List(0);
        Oli_Printf_Column_List(0, "a");
        Oli_Printf_Column_List(0, "%s", ""); // an empty format is not blank, its text is
        Oli_Printf_Column_List(0, empty_format);
        Oli_Printf_Column_List(0, "b");
        Oli_Printf_Column_List(0, "+c");
        EXPECT_STREQ(Oli_Get_Column_List_Line(0, 4), "+c");
        out.clear();
        Oli_Write_List_Lines(0, c.type, out.stream);
        std::string s = out.text();
        // The "%s" line of an empty text is stored as a line, not a blank one.
        std::string body = c.body;
        const size_t first_end = body.find('\n') + 1;
        std::string with_empty = body.substr(0, first_end) + " \n" + body.substr(first_end);
        if (c.type == 2) with_empty = "  0 a\n \n \n  3 b\n    c\n";
        EXPECT_EQ(s, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n" + with_empty + "#END_OF_TEXT\n") << c.type;
    }
    free(empty_format);
    // Type 4: paragraph lines through the plain line writer, no table record;
    // continuation lines are left out.
    Oli_Begin_Column_List(0);
    Oli_Printf_Column_List(0, "a");
    Oli_Printf_Column_List(0, "+c");
    out.clear();
    Oli_Write_List_Lines(0, 4, out.stream);
    EXPECT_EQ(out.text().find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(out.text().find(" a\n"), std::string::npos);
    EXPECT_EQ(out.text().find("c"), std::string::npos);
}

TEST_F(OliList, SlotLimitsAndWritingWithoutStream)
{
    Oli_Begin_Column_List(11); // ignored
    Oli_Printf_Column_List(11, "x");
    EXPECT_EQ(Oli_Column_List_Active(11), 0);
    EXPECT_EQ(Oli_Count_Column_List_Lines(11), 0);
    EXPECT_STREQ(Oli_Get_Column_List_Line(11, 0), "?????");
    Oli_Begin_Column_List(4);
    for (int i = 0; i < 120; ++i) Oli_Printf_Column_List(4, "Zeile %d", i);
    EXPECT_EQ(Oli_Count_Column_List_Lines(4), 100);
    EXPECT_STREQ(Oli_Get_Column_List_Line(4, 99), "Zeile 99");
    Oli_Write_List_Lines(4, 0, nullptr);
    EXPECT_EQ(Oli_Column_List_Active(4), 0);
    Oli_Begin_Column_List(4);
    EXPECT_EQ(Oli_Count_Column_List_Lines(4), 0);
}
} // namespace
