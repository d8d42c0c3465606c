// Component 19 on screen: the sketch box's fit (width or height decides,
// the sketch centred), the plates and welds of the butt-welded splice as the
// drawing calls record them, the input-error text, and the input page's rows
// with their slots; a number that is no component has no page.
#include "komp_test_util.h"
#include "kompscreen_test_util.h"

#include "platform/quortrace.h"
#include "stahl_ec3/komponenten/komp19screen.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "ui/masks/mask_fixture.h"

namespace {

constexpr int kPlateA = 0xc4c4ff, kPlateB = 0xd5d5ff, kWeld = 0xc4d9c4, kRed = 0xff0000;

using screen_test::Box;
using screen_test::Fills;
using screen_test::Texts;

struct Comp_Screen : screen_test::Sketch_Fixture {
    komp_test::Comp_Holder h;
    void Draw(int left, int top, int right, int bottom)
    {
        Quorwin_Record_Draws(1);
        Comp_Draw_Screen_Sketch(&h.rec, 19, left, top, right, bottom, &out);
        Quorwin_Record_Draws(0);
    }
    // The first whole rectangle painted: the box.
    Box Painted_Box() const
    {
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_RECT) return {d.v[0], d.v[1], d.v[2], d.v[3]};
        return {0, 0, 0, 0};
    }
};

} // namespace

TEST_F(Comp_Screen, WidthDecidesTheScaleAndTheBoxShrinksToTheDrawing)
{
    // In line, t1 = t2 = 20: extents 3·20 = 60 mm wide and 20 mm high. Box
    // (100,100)-(400,400): 280 pixels free both ways, fw = 280/60 = 4.667
    // < fh = 280/20 = 14, so the width decides; the box's bottom becomes
    // trunc(100 + 20·4.667 + 20) = 213.
    komp_test::Fill_Butt_Splice(h.rec, 20, 100, 20, 100, 100, 1);
    Draw(100, 100, 400, 400);
    const Box box = Painted_Box();
    EXPECT_EQ(box.left, 100);
    EXPECT_EQ(box.top, 100);
    EXPECT_EQ(box.right, 400);
    EXPECT_EQ(box.bottom, 213);
    EXPECT_EQ(out, 113); // bottom − top of the fitted sketch
    // x0 = 100 + 10 + R(280/2) = 250; each plate R(1.5·20·4.667) = 140 long;
    // yb = 100 + 10 + R(93) = 203, the plates R(20·4.667) = 93 thick: the
    // drawing spans the box less its 10-pixel margins.
    const std::vector<Box> a = Fills(kPlateA), b = Fills(kPlateB);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].left, 110);
    EXPECT_EQ(a[0].right, 250);
    EXPECT_EQ(b[0].left, 250);
    EXPECT_EQ(b[0].right, 390);
    EXPECT_EQ(a[0].top, 110);
    EXPECT_EQ(a[0].bottom, 203);
    // Equal plates: plate 1 on the left.
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "1");
    EXPECT_EQ(texts[1]->text, "2");
}

TEST_F(Comp_Screen, HeightDecidesAndTheSketchIsCentredInTheUnchangedBox)
{
    // Box (100,100)-(700,160): fw = 580/60 = 9.67 > fh = 40/20 = 2, so the
    // factor is 2; wd = 100 + 60·2 + 20 = 240, offset (700 − 240)/2 = 230:
    // the sketch runs from 330 to 470, its middle x0 = 330 + 10 + R(60) = 400;
    // the plates are R(1.5·20·2) = 60 long and R(20·2) = 40 thick from
    // y0 = 150 − 40 = 110.
    komp_test::Fill_Butt_Splice(h.rec, 20, 100, 20, 100, 100, 1);
    Draw(100, 100, 700, 160);
    const Box box = Painted_Box();
    EXPECT_EQ(box.right, 700);
    EXPECT_EQ(box.bottom, 160);
    const std::vector<Box> a = Fills(kPlateA), b = Fills(kPlateB);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(a[0].left, 340);
    EXPECT_EQ(a[0].right, 400);
    EXPECT_EQ(b[0].right, 460);
    EXPECT_EQ(a[0].top, 110);
    EXPECT_EQ(a[0].bottom, 150);
}

TEST_F(Comp_Screen, TheThickerPlateComesFirstAndTheWeldFollowsItsSide)
{
    // t1 = 10, t2 = 20: plate 2 (thicker) on the left, labelled "2", both
    // flush at the top; the weld lies right of the joint over the 10 mm
    // plate. Box (0,0)-(320,100): fh = 80/20 = 4 < fw = 300/60 = 5, the
    // height decides, factor 4: wd = 0 + 240 + 20 = 260, offset 30, the
    // sketch from 30 to 290, x0 = 30 + 10 + R(120) = 160; yb = 90,
    // y0 = 90 − 80 = 10; the thin plate R(40) = 40 thick.
    struct Case {
        int side;
        size_t triangles;
        int top, bottom; // extent of the weld triangles
    } cases[] = {{0, 2, 10, 50}, {1, 1, 10, 50}, {2, 1, 10, 50}};
    for (const Case &c : cases) {
        komp_test::Fill_Butt_Splice(h.rec, 10, 100, 20, 100, 100, 1);
        h.rec.comp19.weld_side = c.side;
        Draw(0, 0, 320, 100);
        const std::vector<Box> a = Fills(kPlateA), b = Fills(kPlateB), w = Fills(kWeld);
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(a[0].right, 160);
        EXPECT_EQ(a[0].bottom - a[0].top, 80);
        EXPECT_EQ(b[0].top, a[0].top);
        EXPECT_EQ(b[0].bottom - b[0].top, 40);
        const auto texts = Texts();
        ASSERT_GE(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, "2") << c.side;
        ASSERT_EQ(w.size(), c.triangles) << c.side;
        int top = w[0].top, bottom = w[0].bottom;
        for (const Box &t : w) {
            EXPECT_GE(t.left, 160);
            top = std::min(top, t.top);
            bottom = std::max(bottom, t.bottom);
        }
        EXPECT_EQ(top, c.top) << c.side;
        EXPECT_EQ(bottom, c.bottom) << c.side;
        if (c.side == 0) {
            // Two half-depth triangles, one from each face.
            EXPECT_EQ(w[0].bottom - w[0].top, 20);
            EXPECT_EQ(w[1].bottom - w[1].top, 20);
        } else {
            EXPECT_EQ(w[0].bottom - w[0].top, 40) << c.side;
        }
    }
}

TEST_F(Comp_Screen, TheSketchFollowsAnEditedThickness)
{
    // The same box drawn again after plate 2 became 40 mm: now the 40 mm
    // plate decides (extents 120 x 40) and still fits the box. Before, both
    // plates are R(20·380/60) = 127 pixels thick.
    komp_test::Fill_Butt_Splice(h.rec, 20, 100, 20, 100, 100, 1);
    Draw(0, 0, 400, 200);
    const Box before = Fills(kPlateB)[0];
    EXPECT_EQ(before.bottom - before.top, 127);
    h.rec.comp19.plate_2.t = 40;
    Draw(0, 0, 400, 200);
    const std::vector<Box> a = Fills(kPlateA), b = Fills(kPlateB);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    // fw = 380/120 = 3.17 < fh = 180/40 = 4.5: the thick plate is
    // R(40·3.17) = 127 pixels thick, the 20 mm one R(63.3) = 63.
    EXPECT_EQ(a[0].bottom - a[0].top, 127);
    EXPECT_EQ(b[0].bottom - b[0].top, 63);
    for (const Box &p : {a[0], b[0]}) {
        EXPECT_GE(p.left, 0);
        EXPECT_LE(p.right, 400);
        EXPECT_LE(p.bottom, 200);
    }
}

TEST_F(Comp_Screen, APackingPlateThickerThanTheWeldLegIsDrawnWider)
{
    // Fillet weld a = 4 at 90°: leg height m = a·(1/cos 45°)·sin 90° = 5.66 mm.
    // A 3 mm packing plate lies under plate 2 only (as wide as its foot); an
    // 8 mm one is X = 2a = 8 mm wider on each side, and plate 1 grows by the
    // same 8 mm on each side: L = max(1.2·5.66, 1.5·10) + X = 15 + 8.
    const int kPacking = 0xe4e4c4;
    struct Drawn {
        int packing, foot, plate_1;
    };
    auto draw = [&](double tp) {
        komp_test::Fill_Fillet(h.rec, 10, 10, 4, 100, 0, 0);
        h.rec.comp19.weld.theta = 90;
        h.rec.comp19.packing_plate = 1;
        h.rec.comp19.t_p = tp;
        Draw(0, 0, 600, 400);
        const std::vector<Box> p = Fills(kPacking), a = Fills(kPlateA), b = Fills(kPlateB);
        EXPECT_EQ(p.size(), 1u);
        EXPECT_EQ(a.size(), 1u);
        EXPECT_EQ(b.size(), 1u);
        if (p.empty() || a.empty() || b.empty()) return Drawn{0, 0, 0};
        return Drawn{p[0].right - p[0].left, b[0].right - b[0].left, a[0].right - a[0].left};
    };
    const Drawn thin = draw(3), thick = draw(8);
    EXPECT_EQ(thin.packing, thin.foot);
    // The foot is plate 2's 10 mm: S = foot / 10 pixels per mm.
    const double S = thick.foot / 10.0;
    EXPECT_NEAR(thick.packing - thick.foot, 2 * 8 * S, 2.0);
    EXPECT_NEAR(thin.plate_1 - thin.foot, 2 * 15 * thin.foot / 10.0, 2.0);
    EXPECT_NEAR(thick.plate_1 - thick.foot, 2 * 23 * S, 2.0);
}

TEST_F(Comp_Screen, InputThatFailsTheCheckShowsOnlyTheRedText)
{
    komp_test::Fill_Butt_Splice(h.rec, 20, 100, 20, 100, 100, 1);
    h.rec.comp19.plate_1.t = 0.0;
    Draw(100, 100, 400, 300);
    EXPECT_TRUE(Fills(kPlateA).empty());
    EXPECT_TRUE(Fills(kWeld).empty());
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Fehler in den Eingabedaten");
    EXPECT_EQ(texts[1]->text, "siehe Druckliste");
    const Box box = Painted_Box();
    // Left and top of the sketch plus 30, the second line 20 lower.
    EXPECT_EQ(texts[0]->v[0], box.left + 30);
    EXPECT_EQ(texts[0]->v[1], box.top + 30);
    EXPECT_EQ(texts[1]->v[1], box.top + 50);
    EXPECT_EQ(texts[0]->colour, kRed);
    EXPECT_EQ(out, box.bottom - box.top); // written also on an error
    EXPECT_EQ(pxQFgc(), 0x000000);
}

TEST_F(Comp_Screen, PensComeInTheirFixedOrderAndNullPointersAreSkipped)
{
    int c[5] = {-1, -1, -1, -1, -1};
    Comp_Get_Screen_Pens(&c[0], &c[1], nullptr, &c[3], &c[4]);
    EXPECT_EQ(c[0], 0xc4c4ff);
    EXPECT_EQ(c[1], 0xe0e0e0);
    EXPECT_EQ(c[2], -1);
    EXPECT_EQ(c[3], 0xdbe8db);
    EXPECT_EQ(c[4], 0x828282);
}

// ---------------------------------------------------------------------------

struct Comp19_Page : screen_test::Comp_Page {
    int Build(int active) { return Comp_Page::Build(19, active); }
    Form_Item_Rec *Radio(int value) const
    {
        for (Form_Item_Rec *it : Items(FORM_RADIO_BUTTON))
            if (it->bound_int == &h.rec.comp19.weld_side && it->extra == value) return it;
        return nullptr;
    }
};

TEST_F(Comp19_Page, RowsOfTheButtWeldPageAndTheLockedFactor)
{
    komp_test::Fill_Butt_Splice(h.rec, 20, 100, 20, 100, 100, 1);
    Build(1);
    EXPECT_NE(Find(FORM_LABEL, "Grundkomponente 19:"), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "Schweißnaht:"), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "Blech 1:"), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "Blech 2:"), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "Materialsicherheitsbeiwert"), nullptr);
    // The weld side: left 1 at x + 110, right 2 at x + 330, both sides 0
    // 32 pixels below the first pair.
    ASSERT_NE(Radio(1), nullptr);
    ASSERT_NE(Radio(2), nullptr);
    ASSERT_NE(Radio(0), nullptr);
    EXPECT_EQ(Radio(1)->x1, 10 + 110);
    EXPECT_EQ(Radio(2)->x1, 10 + 330);
    EXPECT_EQ(Radio(0)->y1, Radio(1)->y1 + 32);
    // Plate thickness fields of both plates.
    EXPECT_NE(Field_Of(&h.rec.comp19.plate_1.t), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp19.plate_2.t), nullptr);
    // A butt weld has no packing plate.
    EXPECT_EQ(Find(FORM_CHECK_BOX, "Futterblech"), nullptr);
    // "genormt" set: the factor shows but cannot be edited.
    Form_Item_Rec *gamma = Field_Of(&h.rec.comp19.gamma_M2);
    ASSERT_NE(gamma, nullptr);
    EXPECT_FALSE(Editable(gamma));
    EXPECT_EQ(gamma->x1, 10 + 280);
    h.rec.comp19.normed = 0;
    Build(1);
    gamma = Field_Of(&h.rec.comp19.gamma_M2);
    ASSERT_NE(gamma, nullptr);
    EXPECT_TRUE(Editable(gamma));
}

TEST_F(Comp19_Page, PackingPlateRowOnlyForAFilletWeldAndItsThicknessOnlyWhenTicked)
{
    komp_test::Fill_Fillet(h.rec, 10, 10, 4, 100, 0, 0);
    Build(1);
    Form_Item_Rec *box = Find(FORM_CHECK_BOX, "Futterblech");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp19.t_p), nullptr);
    h.rec.comp19.packing_plate = 1;
    const int y_without = Build(1);
    Form_Item_Rec *tp = Field_Of(&h.rec.comp19.t_p);
    ASSERT_NE(tp, nullptr);
    EXPECT_EQ(tp->x1, 10 + 280);
    // A negative thickness is clamped to 0 by the field's callback.
    ASSERT_NE(tp->value_fct, nullptr);
    h.rec.comp19.t_p = -3;
    tp->value_fct(&h.rec.comp19.t_p);
    EXPECT_EQ(h.rec.comp19.t_p, 0.0);
    // The page ends 22 pixels below the factor row.
    Form_Item_Rec *factor = Find(FORM_LABEL, "Materialsicherheitsbeiwert");
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(y_without, factor->y1 + 22);
}

TEST_F(Comp19_Page, AnInactivePageIsGreyAndLocked)
{
    komp_test::Fill_Butt_Splice(h.rec, 20, 100, 20, 100, 100, 1);
    h.rec.comp19.normed = 0;
    Build(0);
    Form_Item_Rec *title = Find(FORM_LABEL, "Grundkomponente 19:");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->colour, 0x828282);
    EXPECT_FALSE(Editable(Radio(1)));
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp19.gamma_M2)));
}

TEST_F(Comp19_Page, NumbersWithoutAComponentHaveNoPage)
{
    int y = 20;
    Comp_Mask_Build_Layout(&h.rec, 13, area, 10, &y, 0, 1);
    Comp_Mask_Build_Layout(&h.rec, 99, area, 10, &y, 0, 1);
    EXPECT_EQ(y, 20);
    EXPECT_TRUE(Items().empty());
}
