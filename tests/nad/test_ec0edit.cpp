// The load-factor sheet: the parts the application uses, folding, the
// markers of the railway rows left out, and an edit that reaches the record.
#include "nad/ec0edit.h"

#include "nad/ec0.h"
#include "sheet_test.h"

using namespace nadtest;

namespace {

class Load_Factor_Sheet : public Sheet_Test {
protected:
    NAD_EC0_Rec rec{};
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Sheet_Test::SetUp());
        NAD_EC0_Init(&rec);
        nad_ec0_sheet_state = {1, 1};
    }
    int Fields() const
    {
        int n = 0;
        for (Form_Item_Rec *it : Items()) n += it->type == FORM_NUMBER_FIELD;
        return n;
    }
};

} // namespace

TEST_F(Load_Factor_Sheet, BothPartsOpenBindEveryValueButTheMarkersOfA)
{
    NAD_EC0_Edit_Sheet(area, &rec, 1);
    // Buildings: 2 x (5 + 6 + 6 + 5) gamma, 12 x 4 psi. Bridges: 2 x (12 + 13 +
    // 13 + 12) gamma, 3 x (14 + 7 + 31) psi less the three markers, three a.
    EXPECT_EQ(Fields(), 44 + 48 + 100 + 156 - 3 + 3);
    EXPECT_TRUE(Bound_To(&rec.bldg_gamma[2][5][0]).empty()); // seismic: no accidental row
    EXPECT_TRUE(Bound_To(&rec.bridge_gamma[0][11][0]).empty());
    for (int row : {0, 1, 8}) EXPECT_TRUE(Bound_To(&rec.rail_psi[row][1]).empty()) << row;
    EXPECT_EQ(Bound_To(&rec.rail_psi[2][1]).size(), 1u);
    EXPECT_EQ(Bound_To(&rec.rail_a[2]).size(), 1u);
    // The bridge part starts below the open buildings part.
    const Form_Item_Rec *bridges = Find_Text("Faktoren für den Brückenbau");
    ASSERT_NE(bridges, nullptr);
    EXPECT_EQ(bridges->y1, 1555 + 15);

    EXPECT_EQ(Type_Into(&rec.bldg_gamma[0][0][0], "1,4"), 1);
    EXPECT_EQ(rec.bldg_gamma[0][0][0], 1.4);

    NAD_EC0_Edit_Sheet(area, &rec, 0);
    EXPECT_TRUE(All_Fields_Inactive());
}

TEST_F(Load_Factor_Sheet, FoldedBuildingsMoveTheBridgesUpAndBridgesOnlyStartAtTheTop)
{
    nad_ec0_sheet_state.open_buildings = 0;
    NAD_EC0_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Find_Text("Faktoren für den Brückenbau")->y1, 44 + 15);
    EXPECT_TRUE(Bound_To(&rec.bldg_psi[0][0]).empty());

    // An application for bridges only.
    Define_Running_App("01 1 1 1 1 1 1 1 1 1");
    nad_ec0_sheet_state.open_buildings = 1;
    NAD_EC0_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Find_Text("Faktoren für den Hochbau"), nullptr);
    EXPECT_EQ(Find_Text("Faktoren für den Brückenbau")->y1, 14 + 15);
    EXPECT_TRUE(Bound_To(&rec.bldg_gamma[0][0][0]).empty());
    // Folding it with its check box leaves its band only.
    Form_Item_Rec *box = nullptr;
    for (Form_Item_Rec *it : Items())
        if (it->type == FORM_CHECK_BOX) box = it;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->bound_int, &nad_ec0_sheet_state.open_bridges);
    EXPECT_EQ(Click_Toggle(box), 1);
    EXPECT_EQ(nad_ec0_sheet_state.open_bridges, 0);
    NAD_EC0_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Fields(), 0);
}
