// Helpers of the component screen tests: the drawing calls a sketch made,
// read back as filled boxes, lines, force arrows and texts of one colour,
// and a fixture that records one sketch drawn straight into a rectangle.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "komp_test_util.h"
#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "ui/maskpal.h"
#include "ui/masks/mask_fixture.h"

namespace screen_test {

constexpr int kSection = 0xc4c4ff, kLavender = 0xd5d5ff, kPlate = 0xe0e0e0, kBoltFill = 0xdbe8db,
              kArrow = 0xb16363, kBlue = 0x0402fc, kBlack = 0x000000, kRed = 0xff0000, kGreen = 0x008000;

struct Box {
    int left, top, right, bottom;
};

// The bounding boxes of the filled shapes of a colour, in drawing order.
inline std::vector<Box> Fills(int colour)
{
    std::vector<Box> out;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        if (d.kind != QUORWIN_DRAW_FILL || d.colour != colour) continue;
        Box b{d.v[0], d.v[1], d.v[0], d.v[1]};
        for (size_t i = 0; i + 1 < d.v.size(); i += 2) {
            b.left = std::min(b.left, d.v[i]);
            b.right = std::max(b.right, d.v[i]);
            b.top = std::min(b.top, d.v[i + 1]);
            b.bottom = std::max(b.bottom, d.v[i + 1]);
        }
        out.push_back(b);
    }
    return out;
}

// The lines (thin or thick) of a colour as x1, y1, x2, y2.
inline std::vector<std::vector<int>> Lines(int colour, int width = -1)
{
    std::vector<std::vector<int>> out;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
        if (d.colour != colour) continue;
        if (d.kind == QUORWIN_DRAW_THICK_LINE && (width < 0 || d.width == width))
            out.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
        else if (d.kind == QUORWIN_DRAW_LINE && width <= 1)
            out.push_back({d.v[0], d.v[1], d.v[2], d.v[3]});
    }
    return out;
}

// Whether a line of the colour runs between the two points (either way).
inline bool Has_Line(int colour, int x1, int y1, int x2, int y2)
{
    for (const auto &l : Lines(colour))
        if ((l[0] == x1 && l[1] == y1 && l[2] == x2 && l[3] == y2) ||
            (l[0] == x2 && l[1] == y2 && l[2] == x1 && l[3] == y1))
            return true;
    return false;
}

// A force arrow: the middle and the length of its shaft (a line of width 2
// in the arrow colour) and whether it stands vertically.
struct Arrow {
    int x, y, length;
    bool vertical;
};
inline std::vector<Arrow> Arrows()
{
    std::vector<Arrow> out;
    for (const auto &l : Lines(kArrow, 2)) {
        const bool vertical = l[0] == l[2];
        out.push_back({(l[0] + l[2]) / 2, (l[1] + l[3]) / 2,
                       vertical ? std::abs(l[3] - l[1]) : std::abs(l[2] - l[0]), vertical});
    }
    return out;
}

inline std::vector<const Quorwin_Draw_Rec *> Texts()
{
    std::vector<const Quorwin_Draw_Rec *> out;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT || d.kind == QUORWIN_DRAW_BOX_TEXT) out.push_back(&d);
    return out;
}

inline int Count_Text(const std::string &text)
{
    int n = 0;
    for (const Quorwin_Draw_Rec *t : Texts())
        if (t->text == text) n++;
    return n;
}

// Records one sketch drawn straight into a rectangle at a scale.
struct Sketch_Fixture : ::testing::Test {
    int out = -1;
    void SetUp() override
    {
        ASSERT_TRUE(Init_Grafik_Mode());
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Form_Init_Palette();
    }
    void TearDown() override { Quorwin_Record_Draws(0); }
    template <class F>
    void Record(F draw)
    {
        Quorwin_Record_Draws(1);
        draw();
        Quorwin_Record_Draws(0);
    }
    // The two red lines of failed input at (left + 30, top + 30) and 20
    // pixels lower, nothing filled, black afterwards.
    void Expect_Input_Error(int left, int top)
    {
        const auto texts = Texts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, "Fehler in den Eingabedaten");
        EXPECT_EQ(texts[1]->text, "siehe Druckliste");
        EXPECT_EQ(texts[0]->colour, kRed);
        EXPECT_EQ(texts[0]->v[0], left + 30);
        EXPECT_EQ(texts[0]->v[1], top + 30);
        EXPECT_EQ(texts[1]->v[1], top + 50);
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) EXPECT_NE(d.kind, QUORWIN_DRAW_FILL);
        EXPECT_EQ(pxQFgc(), kBlack);
    }
};

// A page of component k built from the record through the dispatchers, and
// the items it holds.
struct Comp_Page : Mask_Fixture {
    komp_test::Comp_Holder h;
    int Build(int k, int active, bool save = true)
    {
        Form_Clear_Area(area);
        Mask_Reset_Field_Positions();
        int y = 20;
        if (save) Comp_Mask_Save_Options(&h.rec, k);
        Comp_Mask_Build_Layout(&h.rec, k, area, 10, &y, 0, active);
        return y;
    }
    Form_Item_Rec *Check_Box(const char *text) const { return Find(FORM_CHECK_BOX, text); }
    Form_Item_Rec *Check_Box_Of(const int *value) const { return Bound_To(FORM_CHECK_BOX, value); }
    Form_Item_Rec *Choice_Of(const int *value) const { return Bound_To(FORM_CHOICE_LIST, value); }
    Form_Item_Rec *Bound_To(int type, const int *value) const
    {
        for (Form_Item_Rec *it : Items(type))
            if (it->bound_int == value) return it;
        return nullptr;
    }
    // The number field on the row of a label.
    Form_Item_Rec *Field_On_Row_Of(const char *label) const
    {
        Form_Item_Rec *l = Find(FORM_LABEL, label);
        if (!l) return nullptr;
        for (Form_Item_Rec *it : Items(FORM_NUMBER_FIELD))
            if (it->y1 == l->y1) return it;
        return nullptr;
    }
};

} // namespace screen_test
