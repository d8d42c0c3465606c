// The factor column table: widths, column positions, headings centred on
// their columns, the rule and the legend, on the recording back end.
#include "form_fixture.h"

#include "mtools/mavo.h"
#include "ui/faktab.h"
#include "ui/widget.h"
#include "ui/widgetlabel.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Every test builds on one form area and one table. The table starts zeroed and is freed in
// TearDown, so a test may end early at a failed ASSERT without freeing it itself.
struct Factor_Table_Fixture : Form_Fixture {
    int area = -1;
    Factor_Table_Rec table{};
    void SetUp() override
    {
        Form_Fixture::SetUp();
        // The area's own corner (100, 100) does not enter the positions expected below: the items
        // keep coordinates relative to the area.
        area = Form_Add_Area(100, 100, 700, 600, 0, 0);
        Widget_Begin_Area(area);
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Lines_Enabled(1);
    }
    void TearDown() override
    {
        // Also runs after the legend test, where the table's column pointer is still null.
        Factor_Table_Free(&table);
        Form_Fixture::TearDown();
    }
    // Finds the area's items whose text matches exactly, in list order, skipping items without
    // text. The pointers belong to the area and hold only while its items exist.
    std::vector<Form_Item_Rec *> With_Text(const char *text)
    {
        std::vector<Form_Item_Rec *> found;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->text && std::strcmp(it->text, text) == 0) found.push_back(it);
        return found;
    }
};

TEST_F(Factor_Table_Fixture, ColumnsFollowOneAnotherAndGiveTheWidth)
{
    Factor_Table_Init(&table, 3);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(table.rule_end, -1);
    EXPECT_STREQ(table.columns[2].description, "Welcher Faktor ?");
    EXPECT_EQ(table.columns[2].x, 136); // 68 · 2
    // The width counts added columns, not the three reserved: with none added only the leading 8
    // remain.
    EXPECT_EQ(Factor_Table_Width(&table), 8);
    for (int k = 0; k < 3; k++) Factor_Table_Add_Column(&table, "d", "s", "", "", 6, 63, 5);
    // start 0: 0 + 8 + 3 · (63 + 5) = 212
    EXPECT_EQ(Factor_Table_Width(&table), 212);
    EXPECT_EQ(table.columns[0].x, 8);
    EXPECT_EQ(table.columns[1].x, 76);
    // The start offset is added when the width is asked for, so the columns need not be added
    // again: 212 + 10 = 222.
    table.start = 10;
    EXPECT_EQ(Factor_Table_Width(&table), 222);

    // Texts are cut to their fields.
    const std::string long_symbol(80, 'g');
    // The table still holds the three columns from above and is freed before it is set up anew
    // with one.
    Factor_Table_Free(&table);
    Factor_Table_Init(&table, 1);
    Factor_Table_Add_Column(&table, "", long_symbol.c_str(), "abcdefghijklmn", "", 1, 40, 2);
    EXPECT_EQ(std::strlen(table.columns[0].symbol), 50u);
    EXPECT_STREQ(table.columns[0].index, "abcdefghij");
}

TEST_F(Factor_Table_Fixture, HeadingWithoutIndexIsCentredByItsWidthPlusFive)
{
    Factor_Table_Init(&table, 2);
    Factor_Table_Add_Column(&table, "Beiwert", "kx", "", "", 6, 63, 5);
    Factor_Table_Add_Column(&table, "Faktor", "eta", "", "", 6, 63, 5);
    Factor_Table_Draw_Header(20, 100, &table);
    // No second line: row at y - 16. Column 0: c = 20 + 8 + round(63/2) - 4 = 56.
    const int s = Widget_Raw_Width("kx", 0x1000);
    auto kx = With_Text("kx");
    ASSERT_EQ(kx.size(), 1u);
    // With s = 15, for example, half of 20 is 10 and the heading would start at 56 - 10 = 46.
    EXPECT_EQ(kx[0]->x1, 56 - Widget_Round((s + 5) / 2.0));
    EXPECT_EQ(kx[0]->y1, 84);
    // Column 1 starts at 8 + 68 = 76: c = 20 + 76 + 32 - 4 = 124.
    auto eta = With_Text("eta");
    ASSERT_EQ(eta.size(), 1u);
    EXPECT_EQ(eta[0]->x1, 124 - Widget_Round((Widget_Raw_Width("eta", 0x1000) + 5) / 2.0));
    EXPECT_TRUE(With_Text("???").empty()) << "an empty second line draws nothing";
}

TEST_F(Factor_Table_Fixture, SecondLineMovesTheHeadingUp)
{
    Factor_Table_Init(&table, 1);
    Factor_Table_Add_Column(&table, "", "f", "", "kN", 6, 63, 5);
    const int colour = Widget_Get_Text_Color();
    Factor_Table_Draw_Header(0, 100, &table);
    auto f = With_Text("f");
    ASSERT_EQ(f.size(), 1u);
    // One line alone would stand at 84; the second line lifts the heading by 15 and takes the
    // place 16 below it.
    EXPECT_EQ(f[0]->y1, 69); // y - 31
    auto unit = With_Text("kN");
    ASSERT_EQ(unit.size(), 1u);
    EXPECT_EQ(unit[0]->y1, 85); // y - 15
    EXPECT_EQ(Widget_Get_Text_Color(), colour) << "the header restores the text colour";
}

TEST_F(Factor_Table_Fixture, LegendSkipsColumnsWithoutDescription)
{
    Factor_Column_Rec *cols = nullptr;
    Factor_Table_Init_Columns(&table, 3, &cols);
    ASSERT_TRUE(cols);
    // The columns go to the caller's pointer and not into the table, so TearDown does not reach
    // them and the test frees them at its end.
    EXPECT_EQ(table.columns, nullptr);
    std::strcpy(cols[0].description, "erster");
    std::strcpy(cols[0].symbol, "A");
    cols[1].description[0] = '\0';
    std::strcpy(cols[2].description, "dritter");
    std::strcpy(cols[2].symbol, "BBBBBBBB");
    std::strcpy(cols[2].index, "xy");
    Factor_Table_Draw_Legend(10, 50, 3, cols);
    // d = max(50, 8 · 8 + 2 · 6 + 5 = 81) = 81; rows at y 50 and 68
    auto first = With_Text("erster");
    auto third = With_Text("dritter");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(third.size(), 1u);
    // The widest symbol with its index sets one text column for all rows, so even the row of the
    // short "A" starts at 10 + 81 = 91.
    EXPECT_EQ(first[0]->x1, 91);
    EXPECT_EQ(first[0]->y1, 50);
    // The skipped column takes up no row: the third entry follows the first directly, at 50 + 18.
    EXPECT_EQ(third[0]->y1, 68);
    EXPECT_TRUE(With_Text("???").empty()) << "column 1 has no description and no row";
    Util_Free_And_Null(&cols);
}

} // namespace
