// The fixture of the annex parameter sheets: the annex screen fixture with a
// form area at (20, 20), a tool folder whose definition of the running
// application (167) a test may write, and the queries the sheet tests ask:
// the texts shown, the inputs bound to a value, and a number typed into a
// field through the form's event step.
#pragma once

#include "platform/quorwin_keys.h"
#include "screen_test.h"
#include "ui/formkit.h"

#include <string>
#include <vector>

namespace nadtest {

class Sheet_Test : public Screen_Annex_Test {
protected:
    int area = -1;
    std::string exec;

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Screen_Annex_Test::SetUp());
        area = Form_Add_Area(20, 20, 420, 1000, 0, 1);
    }
    void TearDown() override
    {
        Screen_Annex_Test::TearDown();
        unsetenv("EXEC");
        if (!exec.empty()) fs::remove_all(exec);
    }
    // The running application's definition with its ten flag strings, or
    // with the text of its "#NADS" line.
    void Define_Running_App(const std::string &flag_strings) { Define_Running_App_As("-1\n" + flag_strings); }
    void Define_Running_App_As(const std::string &nads)
    {
        if (exec.empty()) exec = Make_Temp_Dir("exec");
        setenv("EXEC", exec.c_str(), 1);
        Write_File(fs::path(exec) / "Orvo-Marto" / "APP0167.DEF", "#NADS " + nads + "\n");
        NAD_Forget_App_Definitions();
        NAD_Scan_App_Definitions();
    }
    std::vector<Form_Item_Rec *> Items() const
    {
        std::vector<Form_Item_Rec *> out;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) out.push_back(it);
        return out;
    }
    int Count_Text(const std::string &text) const
    {
        int n = 0;
        for (Form_Item_Rec *it : Items())
            if ((it->type == FORM_LABEL || it->type == FORM_CHECK_BOX || it->type == FORM_RADIO_BUTTON) &&
                it->text && text == it->text)
                ++n;
        return n;
    }
    Form_Item_Rec *Find_Text(const std::string &text) const
    {
        for (Form_Item_Rec *it : Items())
            if (it->text && text == it->text && it->type != FORM_NUMBER_FIELD) return it;
        return nullptr;
    }
    std::vector<Form_Item_Rec *> Bound_To(const void *value) const
    {
        std::vector<Form_Item_Rec *> out;
        for (Form_Item_Rec *it : Items())
            if (it->bound_double == value || it->bound_int == value) out.push_back(it);
        return out;
    }
    // Types a number into the field of value (replacing its text) and runs
    // the event step; its result.
    int Type_Into(const double *value, const char *text)
    {
        const auto fields = Bound_To(value);
        if (fields.size() != 1) return -1;
        Quorwin_Script_Click(20 + fields[0]->x1 + 4, 20 + fields[0]->y1 - 4);
        for (int i = 0; i < 8; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(text);
        Quorwin_Script_Key(FORM_KEY_UP);
        return Form_Edit_Area(area);
    }
    // Clicks the symbol of a check box or radio button and runs the event step.
    int Click_Toggle(const Form_Item_Rec *it)
    {
        Quorwin_Script_Click(20 + it->x1 - 14, 20 + it->y1 - 4);
        return Form_Edit_Area(area);
    }
    // Every number field shown inactive (and there is at least one).
    bool All_Fields_Inactive() const
    {
        int n = 0;
        for (Form_Item_Rec *it : Items()) {
            if (it->type != FORM_NUMBER_FIELD) continue;
            ++n;
            if (it->active && *it->active) return false;
        }
        return n > 0;
    }
};

} // namespace nadtest
