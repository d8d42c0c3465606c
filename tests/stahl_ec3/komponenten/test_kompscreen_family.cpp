// What the input pages and screen sketches of all fifteen components share,
// through the dispatchers: the title row, the partial factor locked while
// "genormt" is set and on an inactive page, and a sketch box that always
// reaches the component's own sketch and leaves the foreground black.
#include "komp_test_util.h"
#include "kompscreen_test_util.h"

#include "stahl_ec3/komponenten/kompscreen.h"

using namespace screen_test;

namespace {

struct Member {
    int k;
    const char *title;
    int *(*normed)(Comp_Rec &);
    double *(*gamma)(Comp_Rec &); // the first partial factor of the page
};

#define MEMBER(n, title, factor)                                                                             \
    Member                                                                                                   \
    {                                                                                                        \
        n, title, [](Comp_Rec &r) { return &r.comp##n.normed; },                                             \
            [](Comp_Rec &r) { return &r.comp##n.factor; }                                                    \
    }

const Member members[] = {
    MEMBER(1, "Grundkomponente 1:", gamma_M0),    MEMBER(2, "Grundkomponente 2:", gamma_M0),
    MEMBER(3, "Grundkomponente 3:", gamma_M0),    MEMBER(4, "Grundkomponente 4:", gamma_M0),
    MEMBER(5, "Grundkomponente 5:", gamma_M0),    MEMBER(6, "Grundkomponente 6:", gamma_M0),
    MEMBER(7, "Grundkomponente 7:", gamma_M0),    MEMBER(8, "Grundkomponente 8:", gamma_M0),
    MEMBER(9, "Grundkomponente 9:", gamma_M0),    MEMBER(10, "Grundkomponente 10:", gamma_M2),
    MEMBER(11, "Grundkomponente 11:", gamma_M2),  MEMBER(12, "Grundkomponente 12:", gamma_M2),
    MEMBER(15, "Sonderkomponente 15:", gamma_M0), MEMBER(19, "Grundkomponente 19:", gamma_M2),
    MEMBER(20, "Grundkomponente 20:", gamma_M0),
};

#undef MEMBER

} // namespace

using Family_Page = screen_test::Comp_Page;

TEST_F(Family_Page, EveryComponentHasItsTitleAndALockedFactorWhileNormed)
{
    for (const Member &m : members) {
        SCOPED_TRACE(m.k);
        Comp_Reset(&h.rec, m.k);
        *m.normed(h.rec) = 1;
        const int y = Build(m.k, 1);
        Form_Item_Rec *title = Find(FORM_LABEL, m.title);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x1, 10);
        EXPECT_EQ(title->y1, 20);
        EXPECT_GT(y, 20);
        Form_Item_Rec *gamma = Field_Of(m.gamma(h.rec));
        ASSERT_NE(gamma, nullptr);
        EXPECT_FALSE(Editable(gamma));
        EXPECT_NE(Find(FORM_CHECK_BOX, "genormt"), nullptr);
        Comp_Mask_Apply_Edit(&h.rec, m.k);
        // Typed-in factors: editable on an active page, not on an inactive one.
        *m.normed(h.rec) = 0;
        Build(m.k, 1);
        EXPECT_TRUE(Editable(Field_Of(m.gamma(h.rec))));
        Comp_Mask_Apply_Edit(&h.rec, m.k);
        Build(m.k, 0);
        EXPECT_FALSE(Editable(Field_Of(m.gamma(h.rec))));
        Comp_Mask_Apply_Edit(&h.rec, m.k);
    }
}

TEST_F(Sketch_Fixture, EveryComponentDrawsIntoItsBoxAndLeavesTheForegroundBlack)
{
    // From the record's start values, whether they pass the check or not:
    // beyond the box and its frame the component draws something of its
    // own (its parts, or the red input-error text).
    komp_test::Comp_Holder h;
    for (const Member &m : members) {
        SCOPED_TRACE(m.k);
        Comp_Reset(&h.rec, m.k);
        Record([&] { Comp_Draw_Screen_Sketch(&h.rec, m.k, 20, 20, 620, 420, &out); });
        int own = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_FILL || d.kind == QUORWIN_DRAW_TEXT) own++;
        EXPECT_GT(own, 0);
        EXPECT_GT(out, 0);
        EXPECT_EQ(pxQFgc(), kBlack);
    }
}
