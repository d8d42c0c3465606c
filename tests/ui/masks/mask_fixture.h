// The fixture of the mask tests: a fresh headless screen, the palette, an
// empty slot ring and one form area at (100, 100); helpers that find the
// items a mask built.
#pragma once

#include <gtest/gtest.h>

#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The horizontal extent of an item as it is drawn: a label its text, a
// field its frame around "99999." (7 pixels either side), a check box or
// radio button its symbol 20 pixels left of its text, a choice list its box.
struct Mask_Extent {
    const Form_Item_Rec *item;
    int left, right;
};

inline bool Extent_Of(const Form_Item_Rec *it, Mask_Extent *e)
{
    const int x = it->x1;
    switch (it->type) {
    case FORM_LABEL:
        *e = {it, x, x + Form_Text_Width_In_Font(it->text, it->font)};
        return true;
    case FORM_NUMBER_FIELD:
        *e = {it, x - 7, x + Form_Text_Width_In_Font("99999.", it->font) + 7};
        return true;
    case FORM_CHECK_BOX:
    case FORM_RADIO_BUTTON:
        *e = {it, x - 20, x + Form_Text_Width_In_Font(it->text, it->font)};
        return true;
    case FORM_CHOICE_LIST:
        *e = {it, x - 6, x + it->extra + 24};
        return true;
    default:
        return false;
    }
}

inline std::string Name_Of(const Form_Item_Rec *it)
{
    return it->type == FORM_NUMBER_FIELD ? std::string("field ") + it->text
                                         : std::string(it->text ? it->text : "");
}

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
    // No two items of one row (base lines at most 3 pixels apart; a
    // subscript stands 2 lower) overlap: no text runs into the symbol, field
    // or text beside it. A note with blanks left for a subscript holds that
    // subscript and is left out. With a gap, a label in the normal font stands at least that
    // many pixels before the next item, so that it does not touch it.
    void Expect_Rows_Clear(int gap = 0) const
    {
        std::vector<Mask_Extent> extents;
        for (const Form_Item_Rec *it : Items()) {
            Mask_Extent e;
            if (Extent_Of(it, &e)) extents.push_back(e);
        }
        ASSERT_GT(extents.size(), 3u);
        for (size_t i = 0; i < extents.size(); ++i)
            for (size_t j = i + 1; j < extents.size(); ++j) {
                const Mask_Extent &a = extents[i], &e = extents[j];
                if (std::abs(a.item->y1 - e.item->y1) > 3) continue;
                if (Name_Of(a.item).find("     ") != std::string::npos) continue;
                // A subscript (small font) stands right after its symbol.
                auto gap_after = [&](const Form_Item_Rec *l, const Form_Item_Rec *r) {
                    const bool sub = r->type == FORM_LABEL && r->font == mask_palette.font_small;
                    const bool text = l->type == FORM_LABEL && l->font == mask_palette.font_normal;
                    return text && l->text && l->text[0] && !sub ? gap : 0;
                };
                const int ga = gap_after(a.item, e.item), ge = gap_after(e.item, a.item);
                EXPECT_TRUE(a.right + ga <= e.left + 1 || e.right + ge <= a.left + 1)
                    << "\"" << Name_Of(a.item) << "\" " << a.left << "-" << a.right << " and \""
                    << Name_Of(e.item) << "\" " << e.left << "-" << e.right << " at y " << a.item->y1;
            }
    }
};
