// The fixture of the mask tests: a fresh headless screen, the palette, an
// empty slot ring and one form area at (100, 100); helpers that find the
// items a mask built.
#pragma once

#include <gtest/gtest.h>

#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

struct Mask_Fixture : ::testing::Test {
    static constexpr int kLeft = 100, kTop = 100;
    int area = -1;
    void SetUp() override
    {
        Quorwin_Script_Clear();
        Form_Delete_All_Areas();
        ASSERT_TRUE(Init_Grafik_Mode());
        Init_RFont();
        Form_Init_Palette();
        Mask_Reset_Field_Positions();
        area = Form_Add_Area(kLeft, kTop, 900, 700, 0, 0);
    }
    void TearDown() override
    {
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
    }
    std::vector<Form_Item_Rec *> Items(int type = 0) const
    {
        std::vector<Form_Item_Rec *> v;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (type == 0 || it->type == type) v.push_back(it);
        return v;
    }
    // The first item of the type whose text is the given one, or null.
    Form_Item_Rec *Find(int type, const char *text) const
    {
        for (Form_Item_Rec *it : Items(type))
            if (it->text && strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    // The number field bound to the value, or null.
    Form_Item_Rec *Field_Of(const double *value) const
    {
        for (Form_Item_Rec *it : Items(FORM_NUMBER_FIELD))
            if (it->bound_double == value) return it;
        return nullptr;
    }
    bool Editable(const Form_Item_Rec *it) const { return !it->active || *it->active; }
    // Types a number into the field at area point (x, y) and runs one step.
    int Type_Into(int x, int y, const char *text)
    {
        Form_Show_Area(area);
        Quorwin_Script_Click(kLeft + x + 2, kTop + y);
        for (int i = 0; i < 12; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(text);
        Quorwin_Script_Key(FORM_KEY_ENTER);
        return Form_Edit_Area(area);
    }
};
