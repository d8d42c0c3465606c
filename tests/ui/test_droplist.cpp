// Drawing of the open drop-down lists (row texts and the lit row's bar and
// colour, the scroll bar) and the placement and scrolling seen through what
// the list draws.
#include "form_fixture.h"

#include "platform/quortrace.h"
#include "platform/quorwin_keys.h"

#include <string>
#include <vector>

namespace {

constexpr int kBackground = 0xebffff, kDark = 0x005096, kTrack = 0xc9eded;

struct Drop_Fixture : Form_Fixture {
    int area = -1;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(100, 100, 700, 600, 0, 0);
    }
    static std::vector<const Quorwin_Draw_Rec *> Of(Quorwin_Draw_Kind kind)
    {
        std::vector<const Quorwin_Draw_Rec *> v;
        for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
            if (r.kind == kind) v.push_back(&r);
        return v;
    }
};

} // namespace

TEST_F(Drop_Fixture, ChoiceListDrawsItsRowsInTheirColoursAndTheLitRowOnTheBar)
{
    const Form_Choice_Entry e[4] = {{0x000000, "S235"}, {0x828282, "S275"}, {0x804000, "S355"}, {0, "S460"}};
    int pick = 0;
    Form_Add_Choice_List(area, 50, 40, e, 0, 8, 4, &pick, nullptr);
    Form_Drop_List_Rec list{};
    list.item = Form_Area(area)->first;
    list.left = 193;
    list.top = 305;
    list.right = 273;
    list.bottom = 305 + 13 * 4 + 6;
    list.count = list.visible = 4;
    list.pitch = 13;
    list.text_x = 200;
    list.field_y = 300;
    Quorwin_Record_Draws(1);
    Form_Draw_Choice_List(&list, 2, 0, 0);
    Quorwin_Record_Draws(0);
    // Box in the list's background colour; texts at base lines top + 13 + 13 × row.
    auto rects = Of(QUORWIN_DRAW_RECT);
    ASSERT_GE(rects.size(), 2u);
    EXPECT_EQ(rects[0]->colour, kBackground);
    EXPECT_EQ(rects[0]->v, (std::vector<int>{193, 305, 273, 363}));
    // The lit row 2: the bar from 2 to 16 pixels below its top (305 + 26).
    EXPECT_EQ(rects[1]->colour, kDark);
    EXPECT_EQ(rects[1]->v, (std::vector<int>{195, 333, 271, 347}));
    auto texts = Of(QUORWIN_DRAW_TEXT);
    ASSERT_EQ(texts.size(), 4u);
    const int colours[4] = {0x000000, 0x828282, kBackground, 0x000000};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(texts[row]->text, e[row].text);
        EXPECT_EQ(texts[row]->v, (std::vector<int>{200, 318 + 13 * row})) << row;
        EXPECT_EQ(texts[row]->colour, colours[row]) << row;
    }
    // The dotted border, no scroll bar.
    auto lines = Of(QUORWIN_DRAW_LINE);
    ASSERT_EQ(lines.size(), 4u);
    for (const auto *l : lines) EXPECT_EQ(l->pattern, 0xAAAAAAAAu);
    for (const auto *r : rects) EXPECT_NE(r->colour, kTrack);
}

// 200 entries, field at Y = 300 on a screen of 768 rows: room below 468,
// room above 300; H = 2606 fits neither, and as the room below is larger,
// V = (468 − 48) / 13 = 32, H = 13 × 32 + 6 = 422, top = 305. Thumb
// max(6, 32 × (422 − 32) / 200) = 62; a click on the track below it shows
// the last 32 entries (168..199) and keeps the list open until Escape.
TEST_F(Drop_Fixture, LongChoiceListScrollsToItsEndFromTheTrackBelowTheThumb)
{
    Exit_Grafik_Mode();
    NPIXEL_Y = 768;
    ASSERT_TRUE(Init_Grafik_Mode());
    static std::vector<std::string> names;
    static Form_Choice_Entry e[200];
    names.clear();
    for (int i = 0; i < 200; ++i) names.push_back("Eintrag " + std::to_string(i));
    for (int i = 0; i < 200; ++i) e[i] = {0, names[i].c_str()};
    int pick = 0;
    Form_Add_Choice_List(area, 50, 40, e, 0, 8, 200, &pick, nullptr);
    Form_Item_Rec *item = Form_Area(area)->first;
    const int X = 200, Y = 300, left = X - 7, right = left + item->extra + (item->extra & 1) + 32;
    const int top = 305, bottom = 305 + 422;
    Quorwin_Script_Move(right - 8, bottom - 40); // on the track, below the thumb at 321..383
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
    Quorwin_Script_Key(FORM_KEY_ESC);
    Quorwin_Record_Draws(1);
    EXPECT_EQ(Form_Run_Choice_List(item, X, Y), 0);
    Quorwin_Record_Draws(0);
    EXPECT_EQ(pick, 0);
    auto rects = Of(QUORWIN_DRAW_RECT);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(rects[0]->v, (std::vector<int>{left, top, right, bottom}));
    // The thumb: the first rectangle after the track, 62 pixels long.
    int thumb = -1;
    for (size_t i = 0; i + 1 < rects.size(); ++i)
        if (rects[i]->colour == kTrack) thumb = rects[i + 1]->v[3] - rects[i + 1]->v[1];
    EXPECT_EQ(thumb, 62);
    // The last drawing shows entries 168..199, the last at its row 31.
    auto texts = Of(QUORWIN_DRAW_TEXT);
    ASSERT_GE(texts.size(), 32u);
    const Quorwin_Draw_Rec *last = texts.back(), *first_shown = texts[texts.size() - 32];
    EXPECT_EQ(first_shown->text, "Eintrag 168");
    EXPECT_EQ(last->text, "Eintrag 199");
    EXPECT_EQ(last->v[1], top + 13 + 13 * 31);
    Exit_Grafik_Mode();
    NPIXEL_Y = 1024;
    ASSERT_TRUE(Init_Grafik_Mode());
}

// While open the field's arrow is red; closing puts back what was there.
TEST_F(Drop_Fixture, ClosingTheListRestoresTheFieldAndTheScreenUnderIt)
{
    const Form_Choice_Entry e[3] = {{0, "a"}, {0, "b"}, {0, "c"}};
    int pick = 1;
    Form_Add_Choice_List(area, 50, 40, e, 0, 8, 3, &pick, nullptr);
    Form_Show_Area(area);
    Form_Item_Rec *item = Form_Area(area)->first;
    const int X = 150, Y = 140, right = X - 7 + item->extra + (item->extra & 1) + 32;
    std::vector<int> before;
    for (int y = Y - 9; y <= Y + 50; ++y)
        for (int x = X - 7; x <= right; ++x) before.push_back(Quorwin_Pixel(x, y));
    Quorwin_Script_Key('q');
    EXPECT_EQ(Form_Run_Choice_List(item, X, Y), 0);
    EXPECT_EQ(pick, 1);
    std::vector<int> after;
    for (int y = Y - 9; y <= Y + 50; ++y)
        for (int x = X - 7; x <= right; ++x) after.push_back(Quorwin_Pixel(x, y));
    EXPECT_EQ(before, after);
}

TEST_F(Drop_Fixture, PictureListDrawsTheLitEntryOnWhiteInADoubleFrame)
{
    int pick = 0;
    Form_Add_Picture_List(area, 50, 40, "fehlt.bmp", 30, 20, 4, 0, &pick, nullptr);
    Form_Drop_List_Rec list{};
    list.item = Form_Area(area)->first;
    list.left = 200;
    list.top = 300;
    list.right = 250;
    list.pitch = 24;
    list.count = list.visible = 4;
    list.bottom = 300 + 24 * 4 + 6;
    Quorwin_Record_Draws(1);
    Form_Draw_Picture_List(&list, 1, 0, 0);
    Quorwin_Record_Draws(0);
    auto rects = Of(QUORWIN_DRAW_RECT);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0]->colour, kBackground);
    // Entry 1 at (203, 300 + 3 + 24): white under it, two frames 1 and 2
    // pixels outside the 30 × 20 picture.
    EXPECT_EQ(rects[1]->colour, 0xffffff);
    EXPECT_EQ(rects[1]->v, (std::vector<int>{201, 325, 234, 348}));
    int frame = 0;
    for (const auto *l : Of(QUORWIN_DRAW_LINE))
        if (l->colour == kDark) {
            ++frame;
            if (l->v == std::vector<int>{202, 326, 233, 326}) frame += 100;
            if (l->v == std::vector<int>{201, 325, 234, 325}) frame += 1000;
        }
    EXPECT_EQ(frame, 1108);
}
