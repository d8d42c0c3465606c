// The steel parameter page: the groups the steel parts decide, folding, the
// fields bound to the record and shown inactive when not editable.
#include "nad/ec3edit.h"

#include "nad/ec3.h"
#include "platform/quorwin_keys.h"
#include "screen_test.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"

#include <cstring>
#include <string>
#include <vector>

using namespace nadtest;

namespace {

// Builds the steel parameter page into a form area and checks which groups, labels and number
// fields come out of it. The open flags in the global panel state decide during the build whether
// a group gets its contents, so a changed flag shows after the next NAD_EC3_Edit_Page. Number
// fields are found by the address of the record value they edit. Scripted input run through
// Form_Edit_Area then shows that an editable page changes the record and a read-only one does not.
class Steel_Page : public Screen_Annex_Test {
protected:
    NAD_EC3_Rec rec{};
    int area = -1;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Screen_Annex_Test::SetUp());
        NAD_EC3_Init(&rec);
        nad_ec3_panel_state = {1, 0, 1, 0, 0, 0};
        area = Form_Add_Area(20, 20, 420, 1000, 0, 1);
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> out;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_LABEL || it->type == FORM_CHECK_BOX) out.push_back(it->text ? it->text : "");
        return out;
    }
    bool Shows(const std::string &text) const
    {
        for (const std::string &l : Labels())
            if (l == text) return true;
        return false;
    }
    // A null result means that the page has no number field for this value, which is how the tests
    // recognise a shut group.
    Form_Item_Rec *Field_Of(const double *value) const
    {
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_NUMBER_FIELD && it->bound_double == value) return it;
        return nullptr;
    }
};

} // namespace

TEST_F(Steel_Page, OpenGroupsShowTheirFactorsAndShutOnesOnlyTheirHead)
{
    NAD_EC3_Edit_Page(area, &rec, 1);
    EXPECT_TRUE(Shows("EN 1993-1-1 (Eurocode 3, Grundnorm)"));
    EXPECT_TRUE(Shows("Querschnittsversagen"));
    EXPECT_TRUE(Shows("Biegedrillknicken"));
    EXPECT_TRUE(Shows("EN 1993-1-8 (Eurocode 3, Anschlüsse)"));
    EXPECT_TRUE(Shows("Vorspannung hochfester Schrauben"));
    // Shut at start: the head and its check box only.
    EXPECT_TRUE(Shows("EN 1993-1-2 (Eurocode 3, Brandfall)"));
    EXPECT_FALSE(Shows("Materialsicherheit (Brandfall)"));
    EXPECT_TRUE(Shows("EN 1993-6 (Eurocode 3, Kranbahnen)"));
    EXPECT_EQ(Field_Of(&rec.ec3_8.gamma_M_ser), nullptr);
    ASSERT_NE(Field_Of(&rec.ec3_1.gamma_M0), nullptr);
    ASSERT_NE(Field_Of(&rec.ec3_8.gamma_M7), nullptr);
    // For a number field the text is the printf format of its value, here with three decimals.
    EXPECT_STREQ(Field_Of(&rec.ec3_1.kc)->text, "%5.3f");

    // Opened and built again: the fire factor appears.
    nad_ec3_panel_state.open_1_2 = 1;
    NAD_EC3_Edit_Page(area, &rec, 1);
    EXPECT_TRUE(Shows("Materialsicherheit (Brandfall)"));
    EXPECT_NE(Field_Of(&rec.ec3_1.gamma_M_fi), nullptr);
}

TEST_F(Steel_Page, EditedFactorGoesIntoTheRecordAndAReadOnlyPageTakesNoEdit)
{
    NAD_EC3_Edit_Page(area, &rec, 1);
    Form_Item_Rec *f = Field_Of(&rec.ec3_1.gamma_M0);
    ASSERT_NE(f, nullptr);
    // Kept as plain numbers because the page is built again below, after which f may no longer be
    // a valid item.
    const int x = 20 + f->x1 + 4, y = 20 + f->y1 - 4;
    Quorwin_Script_Click(x, y);
    for (int i = 0; i < 6; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("1,1");
    Quorwin_Script_Key(FORM_KEY_UP); // leaves the field without going on
    EXPECT_EQ(Form_Edit_Area(area), 1);
    // The comma typed above is taken as the decimal separator.
    EXPECT_EQ(rec.ec3_1.gamma_M0, 1.1);

    NAD_EC3_Edit_Page(area, &rec, 0);
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) {
        if (it->type == FORM_NUMBER_FIELD || it->type == FORM_RADIO_BUTTON) {
            ASSERT_NE(it->active, nullptr);
            EXPECT_EQ(*it->active, 0);
        }
    }
    // Repeats the click that reached the field on the editable page, so the unchanged 1.1 below is
    // due to the read-only build and not to a missed position.
    Quorwin_Script_Click(x, y);
    Quorwin_Script_Text("2");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    (void)Form_Edit_Area(area);
    EXPECT_EQ(rec.ec3_1.gamma_M0, 1.1);
}
