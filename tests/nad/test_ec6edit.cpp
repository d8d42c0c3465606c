// The masonry sheet: the rows of the groups the application uses, folding,
// and an edit that reaches the record.
#include "nad/ec6edit.h"

#include "nad/ec6.h"
#include "sheet_test.h"

using namespace nadtest;

namespace {

class Masonry_Sheet : public Sheet_Test {
protected:
    NAD_EC6_Rec rec{};
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Sheet_Test::SetUp());
        NAD_EC6_Init_DE(&rec);
        nad_ec6_sheet_open = 1;
    }
};

} // namespace

TEST_F(Masonry_Sheet, RowsFollowTheApplicationsMasonryGroups)
{
    // Without a definition every row is shown.
    NAD_EC6_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("ständig und vorübergehend"), 1);
    EXPECT_EQ(Count_Text("außergewöhnlich"), 1);
    EXPECT_EQ(Bound_To(&rec.gm_seismic).size(), 1u);
    EXPECT_EQ(Bound_To(&rec.gm_sls)[0]->y1, 127 + 3 * 18 + 7);
    // A definition without flag strings: the accidental and seismic rows
    // only for the applications 100 and 94.
    Define_Running_App_As("64");
    NAD_EC6_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("außergewöhnlich"), 0);
    EXPECT_TRUE(Bound_To(&rec.gm_seismic).empty());
    // The 2.4.4 row follows the persistent row after an empty row of 7.
    EXPECT_EQ(Bound_To(&rec.gm_sls)[0]->y1, 127 + 18 + 7);

    Define_Running_App("1 1 1 1 1 1 11 1 1 1");
    NAD_EC6_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("Erdbeben"), 1);
    EXPECT_EQ(Bound_To(&rec.gm_accidental).size(), 1u);
    EXPECT_EQ(Bound_To(&rec.gm_sls)[0]->y1, 127 + 3 * 18 + 7);

    // EN 1996 with 1 at position 0 and 0 at position 1: persistent and SLS only.
    Define_Running_App("1 1 1 1 1 1 10 1 1 1");
    NAD_EC6_Edit_Sheet(area, &rec, 1);
    EXPECT_TRUE(Bound_To(&rec.gm_accidental).empty());
    EXPECT_EQ(Bound_To(&rec.gm_persistent).size(), 1u);
    EXPECT_EQ(Type_Into(&rec.gm_sls, "1,1"), 1);
    EXPECT_EQ(rec.gm_sls, 1.1);

    // Without 2.4.3 the table has its heads only.
    Define_Running_App("1 1 1 1 1 1 01 1 1 1");
    NAD_EC6_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("Kapitel"), 1);
    EXPECT_TRUE(Bound_To(&rec.gm_persistent).empty());
}

TEST_F(Masonry_Sheet, FoldedSheetShowsItsTitleOnlyAndAReadOnlySheetTakesNoEdit)
{
    NAD_EC6_Edit_Sheet(area, &rec, 0);
    EXPECT_TRUE(All_Fields_Inactive());
    EXPECT_EQ(Type_Into(&rec.gm_persistent, "2"), 0);
    EXPECT_EQ(rec.gm_persistent, 1.5);

    Form_Item_Rec *title = Find_Text("EN 1996-1-1 (Eurocode 6)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(Click_Toggle(title), 1);
    EXPECT_EQ(nad_ec6_sheet_open, 0);
    NAD_EC6_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("Kapitel"), 0);
    EXPECT_EQ(Items().size(), 2u); // the band and the check box
}
