// The concrete parameter sheet: inactive inputs and the hints of a read-only
// sheet, the German rules, the torsion rows that follow their shear row,
// folding, and an edit that reaches the record.
#include "nad/ec2edit.h"

#include "nad/ec2.h"
#include "platform/quorwin_keys.h"
#include "screen_test.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"

#include <string>
#include <vector>

using namespace nadtest;

namespace {

// Builds the concrete parameter sheet from a freshly initialised record and checks the result by
// walking the linked item list of the form area. The items reflect the record and the global sheet
// state at the moment of the build, so a test changes these first and then calls
// NAD_EC2_Edit_Sheet again. Items are found by their text or by the address of the record field
// they are bound to. The last test also scripts mouse and keyboard input, lets Form_Edit_Area
// consume it and reads the outcome from the record.
class Concrete_Sheet : public Screen_Annex_Test {
protected:
    // The items are bound to addresses inside this object, so a lookup with the address of a
    // copy's field would find nothing.
    NAD_EC2_Rec rec{};
    int area = -1;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Screen_Annex_Test::SetUp());
        NAD_EC2_Init(&rec);
        // This global outlives a single test, so it is set anew here; the fire section starts
        // shut, which the folding test relies on.
        nad_ec2_sheet_state = {1, 0, 1};
        area = Form_Add_Area(20, 20, 420, 1000, 0, 1);
    }
    int Count_Text(const std::string &text) const
    {
        int n = 0;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if ((it->type == FORM_LABEL || it->type == FORM_CHECK_BOX) && it->text && text == it->text) ++n;
        return n;
    }
    // Results keep the order of the item list, so an index such as radios[2] depends on the order
    // in which the sheet creates its rows.
    std::vector<Form_Item_Rec *> Items_Bound_To(const void *value) const
    {
        std::vector<Form_Item_Rec *> out;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->bound_double == value || it->bound_int == value) out.push_back(it);
        return out;
    }
};

} // namespace

TEST_F(Concrete_Sheet, ReadOnlySheetShowsItsHintsAndTakesNoInput)
{
    NAD_EC2_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("(vgl. Tabelle 4.4N)"), 0);
    EXPECT_EQ(nad_ec2_sheet_active, 1);
    NAD_EC2_Edit_Sheet(area, &rec, 0);
    EXPECT_EQ(Count_Text("für die Anforderungsklasse S4"), 1);
    EXPECT_EQ(Count_Text("(vgl. Tabelle 4.4N)"), 1);
    EXPECT_EQ(Count_Text("(vgl. Tabelle 7.4N)"), 1);
    int inputs = 0;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) {
        if (it->type != FORM_NUMBER_FIELD && it->type != FORM_RADIO_BUTTON) continue;
        ++inputs;
        ASSERT_NE(it->active, nullptr);
        EXPECT_EQ(*it->active, 0);
    }
    // Guards the loop above, which would also pass on a sheet without inputs.
    EXPECT_GT(inputs, 50);
}

TEST_F(Concrete_Sheet, TorsionRowsFollowTheirShearRowAndNeverReact)
{
    NAD_EC2_Edit_Sheet(area, &rec, 1);
    // Shear 6.2.2(6) and torsion 6.3.2(4) share the switch: four radios, two never active.
    const auto radios = Items_Bound_To(&rec.sw_nu_v);
    ASSERT_EQ(radios.size(), 4u);
    EXPECT_EQ(radios[0]->active, &nad_ec2_sheet_active);
    // The addresses are compared, not the values: the torsion radios hang on a flag of their own
    // and stay inactive although this sheet is editable.
    EXPECT_EQ(radios[2]->active, &nad_ec2_never_active);
    EXPECT_EQ(radios[3]->active, &nad_ec2_never_active);
    const auto light = Items_Bound_To(&rec.sw_nu_l);
    ASSERT_EQ(light.size(), 4u);
    EXPECT_EQ(*light[2]->active, 0);
}

TEST_F(Concrete_Sheet, GermanRulesShowTheAnnexInPlaceOfInputs)
{
    rec.de_rules = 1;
    rec.sw_as_min_beam = rec.sw_rho_w_min = rec.sw_as_vmin_wall = 2;
    // Deliberately not 1.0, so the checks below prove that building the sheet writes the record.
    rec.k_hsc_fire = rec.k_m_hsc_fire = 0.8;
    nad_ec2_sheet_state.open_fire = 1;
    NAD_EC2_Edit_Sheet(area, &rec, 1);
    // 5.8.3.1 and 12.6.3, and the three switch rows at 2.
    EXPECT_EQ(Count_Text("s. NA-DE"), 5);
    EXPECT_TRUE(Items_Bound_To(&rec.lambda_lim).empty());
    EXPECT_TRUE(Items_Bound_To(&rec.k_p).empty());
    EXPECT_TRUE(Items_Bound_To(&rec.as_min_beam).empty());
    // The fire factors are 1.0 and shown but not editable.
    EXPECT_EQ(rec.k_hsc_fire, 1.0);
    EXPECT_EQ(rec.k_m_hsc_fire, 1.0);
    const auto k = Items_Bound_To(&rec.k_hsc_fire);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->active, &nad_ec2_never_active);
    // A switch at 1 shows its field as usual.
    rec.sw_as_min_beam = 1;
    NAD_EC2_Edit_Sheet(area, &rec, 1);
    // Two fixed rows plus the two switches still at 2 give 4; leftovers of the first build would
    // raise the count to 9.
    EXPECT_EQ(Count_Text("s. NA-DE"), 4);
    EXPECT_EQ(Items_Bound_To(&rec.as_min_beam).size(), 1u);
}

TEST_F(Concrete_Sheet, ShutFireSectionShowsItsBarOnlyAndAnEditReachesTheRecord)
{
    NAD_EC2_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("EN 1992-1-2 (Eurocode 2, Brandfall)"), 1);
    EXPECT_EQ(Count_Text("Betonstahl-Klasse"), 0);
    EXPECT_EQ(Count_Text("EN 1992-2 (Eurocode 2, Betonbrücken)"), 1);
    nad_ec2_sheet_state.open_fire = 1;
    NAD_EC2_Edit_Sheet(area, &rec, 1);
    EXPECT_EQ(Count_Text("Betonstahl-Klasse"), 1);

    // gamma_c of the persistent situation, typed into its field.
    const auto fields = Items_Bound_To(&rec.gamma_c[0]);
    ASSERT_EQ(fields.size(), 1u);
    // Item coordinates are relative to the area, which SetUp placed at 20, 20, hence the added
    // origin.
    Quorwin_Script_Click(20 + fields[0]->x1 + 4, 20 + fields[0]->y1 - 4);
    for (int i = 0; i < 6; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("1,6");
    Quorwin_Script_Key(FORM_KEY_UP);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(rec.gamma_c[0], 1.6);
}
