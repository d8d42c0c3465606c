// The timber sheet: the groups the application uses, the crack factor's
// switches (the radio buttons, and the German check box that sets the mode
// through its callback), the rules of the German annex, folding, and an
// edit that reaches the record.
#include "nad/ec5edit.h"

#include "nad/ec5.h"
#include "sheet_test.h"

using namespace nadtest;

namespace {

class Timber_Sheet : public Sheet_Test {
protected:
    NAD_EC5_Rec rec{};
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Sheet_Test::SetUp());
        NAD_EC5_Init(&rec);
        for (int &open : nad_ec5_sheet_open) open = 1;
    }
    bool Shows(const char *text) const { return Count_Text(text) > 0; }
};

const char *const group_title[NAD_EC5_SWITCH_COUNT] = {
    "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit",
    "Materialsicherheitsbeiwerte",
    "Modifikationsbeiwerte",
    "Verformungsbeiwerte",
    "Verformungsgrenzwerte",
    "Tragfähigkeit: Rissfaktor",
    "Gebrauchstauglichkeit: 3. Teilnachweis",
    "EN 1995-1-1 (Eurocode 5, Grundnorm)",
    "Tragfähigkeit: Nachweis der Torsionsspannungen"};

} // namespace

TEST_F(Timber_Sheet, GroupsFollowTheApplicationsTimberString)
{
    struct Case {
        const char *ec5;
        int shown[NAD_EC5_SWITCH_COUNT];
    };
    const Case cases[] = {
        {"111111111", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"000000010", {0, 0, 0, 0, 0, 0, 0, 1, 0}}, // the rules table only
        {"11", {1, 1, 0, 0, 0, 0, 0, 0, 0}},        // short: the groups beyond its end hidden
    };
    for (const Case &c : cases) {
        Define_Running_App(std::string("1 1 1 1 1 ") + c.ec5 + " 1 1 1 1");
        NAD_EC5_Edit_Sheet(area, &rec, 1);
        for (int k = 0; k < NAD_EC5_SWITCH_COUNT; ++k)
            EXPECT_EQ(Shows(group_title[k]), c.shown[k] != 0) << c.ec5 << " group " << k;
        EXPECT_EQ(Shows("Parameter für alle quor-Stabwerksprogramme"), c.shown[0] != 0) << c.ec5;
    }
}

TEST_F(Timber_Sheet, CrackFactorRadiosSwitchTheModeAndItsValuesCountOnlyInModeOne)
{
    Define_Running_App("1 1 1 1 1 000001000 1 1 1 1");
    rec.kcr_mode = 1;
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    const auto radios = Bound_To(&rec.kcr_mode);
    ASSERT_EQ(radios.size(), 2u);
    const auto field = Bound_To(&rec.kcr_other);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_NE(*field[0]->active, 0);
    EXPECT_EQ(Type_Into(&rec.kcr_other, "0,9"), 1);
    EXPECT_EQ(rec.kcr_other, 0.9);

    EXPECT_EQ(Click_Toggle(radios[1]), 1);
    EXPECT_EQ(rec.kcr_mode, 2);
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(*Bound_To(&rec.kcr_other)[0]->active, 0);
    // Read-only: mode 1 does not make them editable either.
    rec.kcr_mode = 1;
    NAD_EC5_Edit_Sheet(area, &rec, 0);
    EXPECT_TRUE(All_Fields_Inactive());
}

TEST_F(Timber_Sheet, GermanRulesShowTheirSwitchesAndTheKcrBoxSetsTheMode)
{
    Define_Running_App("1 1 1 1 1 000000010 1 1 1 1");
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    // The EC rules: the kcr values in the table, no German switches.
    EXPECT_EQ(Bound_To(&rec.kcr_solid_glulam).size(), 1u);
    EXPECT_TRUE(Bound_To(&rec.na_ltb).empty());
    EXPECT_FALSE(Shows("   cr nach NA-DE anwenden"));

    rec.rules_flag = 1;
    rec.kcr_mode = 1;
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    EXPECT_TRUE(Bound_To(&rec.kcr_solid_glulam).empty());
    EXPECT_EQ(Bound_To(&rec.gm_plasterboard).size(), 1u);
    for (const int *flag :
         {&rec.na4_kmod_table, &rec.na15_nail_strength, &rec.na11_nail_depth, &rec.na_threaded_rods,
          &rec.na_ltb, &rec.na_simplified_fasteners, &rec.na20_wall_reduction, &rec.na21_sill_increase,
          &rec.na_tension_joints, &rec.na_bore_hole})
        EXPECT_EQ(Bound_To(flag).size(), 1u);
    // The kcr box stands below the text; it is the check box with the callback.
    Form_Item_Rec *box = nullptr;
    for (Form_Item_Rec *it : Items())
        if (it->type == FORM_CHECK_BOX && it->value_fct == NAD_EC5_Set_Kcr_Mode) box = it;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(*box->bound_int, 0);
    EXPECT_EQ(Click_Toggle(box), 1);
    EXPECT_EQ(rec.kcr_mode, 2);
    EXPECT_EQ(Click_Toggle(box), 1);
    EXPECT_EQ(rec.kcr_mode, 1);
    // Built again with mode 2 the box starts set; a switch clicked reaches the record.
    rec.kcr_mode = 2;
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    for (Form_Item_Rec *it : Items()) {
        if (it->type == FORM_CHECK_BOX && it->value_fct == NAD_EC5_Set_Kcr_Mode) {
            EXPECT_EQ(*it->bound_int, 1);
        }
    }
    rec.na_ltb = 0;
    EXPECT_EQ(Click_Toggle(Bound_To(&rec.na_ltb)[0]), 1);
    EXPECT_EQ(rec.na_ltb, 1);
}

TEST_F(Timber_Sheet, FoldedGroupLeavesItsTitleAndAnEditReachesTheRecord)
{
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Type_Into(&rec.kmod[4][2], "0,95"), 1);
    EXPECT_EQ(rec.kmod[4][2], 0.95);
    EXPECT_EQ(Click_Toggle(Find_Text(group_title[2])), 1);
    EXPECT_EQ(nad_ec5_sheet_open[2], 0);
    NAD_EC5_Edit_Sheet(area, &rec, 1);
    EXPECT_TRUE(Shows(group_title[2]));
    EXPECT_TRUE(Bound_To(&rec.kmod[0][0]).empty());
    EXPECT_EQ(Bound_To(&rec.kdef[0]).size(), 1u);
}

TEST(Timber_Picture, PartsOutsideTheStripDrawNothing)
{
    // Without a screen or a picture nothing may be touched: no part, part 0, part 10.
    int zero = 0, ten = 10, five = 5;
    NAD_EC5_Draw_Picture_Part(0, 0, 10, 10, nullptr);
    NAD_EC5_Draw_Picture_Part(0, 0, 10, 10, &zero);
    NAD_EC5_Draw_Picture_Part(0, 0, 10, 10, &ten);
    NAD_EC5_Draw_Picture_Part(0, 0, 10, 10, &five); // the strip is not installed
}
