// Grade choosers and the parameter pages of free grades on the recording
// back end: the entries of the lists, separators, the rows a selection
// adds, the shown units of the parameter page and the dialogs' start grade.
#include "form_fixture.h"

#include "ui/beton.h"
#include "ui/betondlg.h"
#include "ui/guetewahl.h"
#include "ui/widget.h"
#include "ui/widgetfield.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Captions lie in one block of rows, each text_width bytes wide, so row i starts at i * text_width
// and ends at its own terminator.
std::string Text(const Widget_Chooser_Rec *c, int i) { return c->texts + i * c->text_width; }

TEST(Grade_Chooser, ConcreteEntriesFollowModeAndOptions)
{
    // The counts add up by group: options 7 in mode 1 gives 5 old grades, 15 normal, 11
    // lightweight and the free entry, plus 3 separators between them, which makes 35. With options
    // 2 it is 15 + 1 + 11 = 27.
    struct Case {
        int mode, options, count;
        const char *first, *last;
    } const cases[] = {
        {1, 0, 15, "C12/15", "C100/115"}, {1, 7, 35, "B15", "frei"},
        {0, 1, 5, "B15", "B55"},          {0, 0, 0, "", ""},
        {1, 2, 27, "C12/15", "LC60/66"},
    };
    for (const Case &c : cases) {
        Widget_Chooser_Rec *ch = Widget_Concrete_Chooser_Create(c.mode, c.options);
        ASSERT_EQ(ch->count, c.count) << c.mode << " " << c.options;
        // An empty list has no row 0 to read, so only its count is checked.
        if (c.count) {
            EXPECT_EQ(Text(ch, 0), c.first);
            EXPECT_EQ(Text(ch, c.count - 1), c.last);
        }
        Widget_Chooser_Free(ch);
    }
    // The extra option bit adds no row, since the free entry is still in row 34; it turns on
    // alpha_row. Width 9 is "C100/115" with its terminator.
    Widget_Chooser_Rec *all = Widget_Concrete_Chooser_Create(1, 15);
    EXPECT_EQ(all->alpha_row, 1);
    EXPECT_EQ(all->text_width, 9);
    EXPECT_EQ(Text(all, 5), "-------");
    EXPECT_EQ(all->ids[5], -1);
    EXPECT_EQ(all->flags[5], CHOOSER_SEPARATOR);
    EXPECT_EQ(all->ids[34], 20);
    EXPECT_EQ(all->flags[34], CHOOSER_FREE_CONCRETE);
    // id 5 is C12/15 and LC12/13: the mask tells them apart
    EXPECT_EQ(Text(all, Widget_Chooser_Find_Id(all, 5, 0)), "C12/15");
    EXPECT_EQ(Text(all, Widget_Chooser_Find_Id(all, 5, CHOOSER_LIGHTWEIGHT)), "LC12/13");
    // An unknown id yields row 0, so the result alone does not tell a miss from a hit on the first
    // row.
    EXPECT_EQ(Widget_Chooser_Find_Id(all, 99, 0), 0);

    int id = 0, flags = 0;
    Widget_Chooser_Get_Entry(all, 5, &id, &flags); // the separator after B55
    EXPECT_EQ(id, 4);
    EXPECT_EQ(flags, CHOOSER_OLD_CONCRETE);
    // Row 35 is one past the end: out of range gives id -1 and flags 0, while a separator gives
    // the entry above it.
    Widget_Chooser_Get_Entry(all, 35, &id, &flags);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(flags, 0);
    Widget_Chooser_Get_Entry(all, -1, &id, nullptr);
    EXPECT_EQ(id, -1);
    Widget_Chooser_Free(all);
    Widget_Chooser_Free(nullptr);
}

TEST(Grade_Chooser, SteelEntries)
{
    Widget_Chooser_Rec *c = Widget_Rebar_Chooser_Create(2);
    ASSERT_EQ(c->count, 8);
    EXPECT_EQ(c->text_width, 13);
    EXPECT_EQ(Text(c, 4), "B500A");
    EXPECT_EQ(Text(c, 5), "B500B");
    // Row and id differ: B500A is in row 4 with id 3, the free entry in row 7 with id 5.
    EXPECT_EQ(c->ids[4], 3);
    EXPECT_EQ(c->ids[7], 5);
    EXPECT_EQ(c->flags[7], CHOOSER_FREE_STEEL);
    EXPECT_EQ(c->flags[0], CHOOSER_OLD_STEEL);
    Widget_Chooser_Free(c);
    c = Widget_Rebar_Chooser_Create(1);
    EXPECT_EQ(Text(c, 4), "BSt 500 (A)");
    Widget_Chooser_Free(c);
    c = Widget_Rebar_Chooser_Create(0);
    EXPECT_EQ(c->count, 3);
    Widget_Chooser_Free(c);
}

struct Chooser_Fixture : Form_Fixture {
    int area = -1;
    Widget_Chooser_Rec *chooser = nullptr;
    // Fields register the records' addresses until the level is finished,
    // so the records live as long as the fixture.
    Concrete_Rec rec{};
    Rebar_Steel_Rec s{};
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(20, 20, 780, 580, 0, 0);
        Widget_Begin_Area(area);
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Params_As_Link(0);
    }
    // The level is finished while rec and s still exist, because finishing writes converted values
    // back through the registered addresses. The link switch is not tied to an area, so it is
    // reset for the next test.
    void TearDown() override
    {
        Widget_Chooser_Free(chooser);
        Widget_Finish_Level_Values(0, 0, 1);
        Widget_Drop_Level_Bounds(0);
        Widget_Set_Params_As_Link(0);
        Form_Fixture::TearDown();
    }
    Form_Item_Rec *Find(const char *text)
    {
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->text && std::strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    // Matches by address, so it proves that a row is bound to exactly this member of the record; a
    // caption alone would not show that.
    Form_Item_Rec *Field_Of(const double *value)
    {
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->bound_double == value) return it;
        return nullptr;
    }
};

TEST_F(Chooser_Fixture, SelectionOnASeparatorMovesToTheEntryAbove)
{
    chooser = Widget_Concrete_Chooser_Create(1, 7);
    Concrete_Set_Grade(&rec, 4, 0, 0);
    int selection = 5; // the separator after the old grades
    // The result is the extra height below the chooser row: 0 here, as an ordinary grade adds no
    // rows.
    EXPECT_EQ(Widget_Add_Concrete_Chooser(area, 10, 40, &rec, chooser, &selection), 0);
    EXPECT_EQ(selection, 4); // "B55"
    EXPECT_TRUE(Find("Betongüte"));
}

TEST_F(Chooser_Fixture, LightweightEntryAddsDensityAndAlphaRows)
{
    chooser = Widget_Concrete_Chooser_Create(1, 15);
    Concrete_Set_Grade(&rec, 0, 1, 1600);
    int selection = Widget_Chooser_Find_Id(chooser, 5, CHOOSER_LIGHTWEIGHT);
    // Two added rows of 23 pixels each give 46; the alpha row alone gives 23.
    EXPECT_EQ(Widget_Add_Concrete_Chooser_Body(area, 100, 40, &rec, chooser, &selection), 46);
    EXPECT_TRUE(Find("Rohdichte"));
    EXPECT_TRUE(Field_Of(&rec.density));
    EXPECT_TRUE(Field_Of(&rec.alpha));

    Form_Clear_Area(area);
    // Chooser ids of the C grades start at 5, the numbers of Concrete_Set_Grade at 0: C30/37 is 9
    // here and 4 there.
    selection = Widget_Chooser_Find_Id(chooser, 9, 0); // C30/37: only the alpha row
    EXPECT_EQ(Widget_Add_Concrete_Chooser_Body(area, 100, 40, &rec, chooser, &selection), 23);
    EXPECT_FALSE(Find("Rohdichte"));
}

TEST_F(Chooser_Fixture, FreeEntryShowsThePageInlineOrALink)
{
    chooser = Widget_Concrete_Chooser_Create(1, 4);
    Concrete_Set_Grade(&rec, 4, 0, 0);
    int selection = chooser->count - 1;
    // The inline page is as high as Dlg_Concrete_Params_Page reports, 183; as a link it shrinks to
    // one row of 23.
    EXPECT_EQ(Widget_Add_Concrete_Chooser_Body(area, 100, 40, &rec, chooser, &selection), 183);
    EXPECT_TRUE(Field_Of(&rec.eps_c2));

    Form_Clear_Area(area);
    Widget_Set_Params_As_Link(1);
    EXPECT_EQ(Widget_Add_Concrete_Chooser_Body(area, 100, 40, &rec, chooser, &selection), 23);
    EXPECT_TRUE(Find("-> Betonparameter definieren"));

    Widget_Chooser_Rec *steel = Widget_Rebar_Chooser_Create(1);
    Rebar_Steel_Set_Grade(&s, 0);
    int sel = 7;
    Form_Clear_Area(area);
    EXPECT_EQ(Widget_Add_Steel_Chooser(area, 10, 40, &s, steel, &sel), 23);
    EXPECT_TRUE(Find("-> Stahlparameter definieren"));
    Widget_Set_Params_As_Link(0);
    Form_Clear_Area(area);
    EXPECT_EQ(Widget_Add_Steel_Chooser(area, 10, 40, &s, steel, &sel), 107);
    sel = 4; // BSt 500 (A)
    EXPECT_EQ(Widget_Add_Steel_Chooser(area, 10, 40, &s, steel, &sel), 0);
    Widget_Chooser_Free(steel);
}

// Building the page rescales the record in place, so until the level is finished its members hold
// the shown units: an f_ck of 30000 kN/m² reads 30.
TEST_F(Chooser_Fixture, ParameterPageShowsMegapascalAndPerMille)
{
    Concrete_Set_Grade(&rec, 4, 0, 0); // C30/37, E automatic
    EXPECT_EQ(Dlg_Concrete_Params_Page(area, 0, 0, &rec), 183);
    EXPECT_DOUBLE_EQ(rec.eps_c2, 2.0); // -0.002 shown as 2.000 per mille
    EXPECT_DOUBLE_EQ(rec.f_ck, 30.0);  // MN/m²
    // E_cm from f_ck, shown in MN/m²: 2.830936e7 kN/m² -> 28309.36
    EXPECT_NEAR(rec.e_cm, 28309.36, 0.01);
    Form_Item_Rec *e = Field_Of(&rec.e_cm);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->active && *e->active == 0) << "the automatic E_cm cannot be edited";
    EXPECT_TRUE(Find("E-Modul automatisch ermitteln"));

    // The user types 40 MN/m² into f_ck: the next build follows.
    rec.f_ck = 40.0;
    // The old items must go first, or the page would be built a second time on top of them. The
    // rebuild takes the 40 as already in MN/m² and does not scale it again.
    Form_Clear_Area(area);
    Dlg_Concrete_Params_Page(area, 0, 0, &rec);
    // f_cm 48: a = 0.8 + 48/440 = 0.909091, E0 = 9.5e6 · 3.6342412 -> 31386.63 MN/m²
    EXPECT_NEAR(rec.e_cm, 0.9090909 * 9.5e3 * 3.6342412, 0.05);
    // Finishing converts back once although the page was built twice: 40 becomes 40000, and 2.0
    // per mille becomes -0.002 with its sign restored.
    Widget_Finish_Level_Values(0, 0, 1);
    EXPECT_DOUBLE_EQ(rec.f_ck, 40000.0);
    EXPECT_DOUBLE_EQ(rec.eps_c2, -0.002);

    Rebar_Steel_Set_Grade(&s, 0);
    Form_Clear_Area(area);
    EXPECT_EQ(Dlg_Rebar_Params_Page(area, 0, 0, &s), 107);
    EXPECT_DOUBLE_EQ(s.eps_uk, 25.0); // 0.025 shown as 25 per mille
    EXPECT_DOUBLE_EQ(s.f_yk, 500.0);
}

TEST_F(Chooser_Fixture, CancelledDialogLeavesTheStartGrade)
{
    Concrete_Set_Grade(&rec, 12, 0, 0);
    // The dialog sets its own start grade before any input, so even a cancel replaces the grade 12
    // set above with C25/30.
    Dlg_Concrete_Params(&rec); // the empty script cancels
    Concrete_Rec start{};
    // A record filled directly with the start grade supplies the expected numbers, and in base
    // units, so the test also shows that cancelling leaves no value in the shown units.
    Concrete_Set_Grade(&start, 3, 0, 2200.0);
    EXPECT_STREQ(rec.name, "C25/30");
    EXPECT_DOUBLE_EQ(rec.f_ck, start.f_ck);
    EXPECT_DOUBLE_EQ(rec.e_cm, start.e_cm);
    EXPECT_DOUBLE_EQ(rec.eps_c2, start.eps_c2);

    Rebar_Steel_Set_Old_Grade(&s, 0);
    Dlg_Rebar_Params(&s);
    EXPECT_STREQ(s.name, "BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.f_yk, 500000.0);
}

} // namespace
