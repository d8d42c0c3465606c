// The screen side of the T-stub and flange components 4 to 7: their input
// pages (counts and per-row bolt choices between the hooks, the four-bolt
// note, the rows that follow the switches) and their screen sketches drawn
// straight into a rectangle, with the pixels worked out by hand.
#include "komp_test_util.h"
#include "kompscreen_test_util.h"

#include "stahl_ec3/komponenten/komp4screen.h"
#include "stahl_ec3/komponenten/komp5screen.h"
#include "stahl_ec3/komponenten/komp6screen.h"
#include "stahl_ec3/komponenten/komp7screen.h"
#include "ui/formdraw.h"

using namespace screen_test;

namespace {

using Flange_Page = screen_test::Comp_Page;

// Column flange 20 x 200 on a 10 mm web with corner 10, bolted by n rows of
// M20 80 apart through an end plate of the default thickness, the beam
// flange 10 x 150 lying e_fb = 40 below the first row.
void Fill_Comp4(Comp_Rec &r, int rows)
{
    Comp_Reset(&r, 4);
    Comp4_Rec &c = r.comp4;
    c.normed = 1;
    c.from_profile = 0;
    komp_test::Set_Plate(c.column_flange, 20, 200, 0);
    c.t_wc = 10;
    c.s_c = 10;
    c.bolted = 1;
    c.row_count = rows;
    c.group_row_count = rows;
    c.bolt = komp_test::Table_Bolt();
    c.bolts_per_row = 2;
    for (int i = 0; i < COMP4_MAX_ROWS; i++) {
        c.row_bolts[i] = 2;
        c.p[i] = 80;
    }
    c.e_2s = 50;
    c.b_ep = 200;
    komp_test::Set_Plate(c.beam_flange, 10, 150, 0);
    c.spare_value = 40;
}

// End plate 20 x 200 x 420 with two rows of M20 90 apart, e_1 = 50 below
// its tension edge; beam 300 deep with 12 mm flanges, welds a_f = 6, the
// plate 80 beyond the tension flange; column flange 20 thick.
void Fill_Comp5(Comp_Rec &r)
{
    Comp_Reset(&r, 5);
    Comp5_Rec &c = r.comp5;
    c.normed = 1;
    c.param_source = 0;
    komp_test::Set_Plate(c.end_plate, 20, 200, 0);
    c.end_plate.l = 420;
    c.row_count = c.group_row_count = 2;
    c.bolt = komp_test::Table_Bolt();
    c.e1 = 50;
    c.p[0] = 90;
    c.e2 = 50;
    c.h_b = 300;
    c.t_fb = c.t_fb2 = 12;
    c.t_wb = 8;
    c.a_f = 6;
    c.a_w = 4;
    c.h_pu = 80;
    c.b_fc = 200;
    c.t_fc = 20;
    c.b_fb = 180;
    c.bolts_per_row = 2;
    c.row_bolts[0] = c.row_bolts[1] = 2;
    Matl_Init(&c.beam_matl);
}

} // namespace

TEST_F(Flange_Page, Comp4CountsComeBackRoundedAndTheBoltedPageKeepsTwoBoltsPerRow)
{
    Fill_Comp4(h.rec, 2);
    h.rec.comp4.bolts_per_row = 4;
    h.rec.comp4.row_bolts[0] = h.rec.comp4.row_bolts[1] = 4;
    Build(4, 1);
    Form_Item_Rec *rows = Field_On_Row_Of("Anzahl Schraubenreihen insgesamt");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->x1, 10 + 350);
    *rows->bound_double = 2.95;
    Comp_Mask_Apply_Edit(&h.rec, 4);
    EXPECT_EQ(h.rec.comp4.row_count, 3);
    // The page offers no four-bolt rows: after an edit through it every row has two.
    EXPECT_EQ(h.rec.comp4.bolts_per_row, 2);
    EXPECT_EQ(h.rec.comp4.row_bolts[0], 2);
    EXPECT_EQ(h.rec.comp4.row_bolts[2], 2);
}

TEST_F(Flange_Page, Comp4RowChoicesSurviveTheHooksWithoutThePage)
{
    // Four bolts per row, the second row two inner bolts, the third two
    // outer ones: the choices 0, 2, 1 come back unchanged.
    Fill_Comp4(h.rec, 3);
    Comp4_Rec &c = h.rec.comp4;
    c.bolts_per_row = 4;
    c.row_bolts[0] = 4;
    c.row_bolts[1] = 2;
    c.row_pair[1] = 1;
    c.row_bolts[2] = 2;
    c.row_pair[2] = 0;
    c.stiffener_count = 4; // two intermediate stiffeners
    Comp_Mask_Save_Options(&h.rec, 4);
    Comp_Mask_Apply_Edit(&h.rec, 4);
    EXPECT_EQ(c.bolts_per_row, 4);
    EXPECT_EQ(c.row_bolts[0], 4);
    EXPECT_EQ(c.row_pair[0], 1);
    EXPECT_EQ(c.row_bolts[1], 2);
    EXPECT_EQ(c.row_pair[1], 1);
    EXPECT_EQ(c.row_bolts[2], 2);
    EXPECT_EQ(c.row_pair[2], 0);
    EXPECT_EQ(c.stiffener_count, 4);
    // The material goes to the profile, the beam flange and the backing plate.
    c.column_flange.material.grade = 3;
    Comp_Mask_Apply_Edit(&h.rec, 4);
    EXPECT_EQ(c.column.matl.grade, 3);
    EXPECT_EQ(c.beam_flange.material.grade, 3);
    EXPECT_EQ(c.backing_plate.material.grade, 3);
}

TEST_F(Flange_Page, Comp4SpacingRowsAndTheFourBoltNote)
{
    // Two rows: one spacing row, the next row 34 pixels below it; three
    // rows: two spacing rows 22 apart.
    for (int n : {2, 3}) {
        Fill_Comp4(h.rec, n);
        Build(4, 1);
        Form_Item_Rec *p1 = Field_Of(&h.rec.comp4.p[0]);
        ASSERT_NE(p1, nullptr) << n;
        EXPECT_EQ(Field_Of(&h.rec.comp4.p[1]) != nullptr, n == 3);
        Form_Item_Rec *groups = Check_Box_Of(&h.rec.comp4.auto_groups);
        ASSERT_NE(groups, nullptr);
        EXPECT_EQ(groups->y1, p1->y1 + (n == 2 ? 34 : 44)) << n;
    }
    // Welded: no bolt rows, the weld throat instead; silver when inactive.
    Fill_Comp4(h.rec, 2);
    h.rec.comp4.bolted = 0;
    Build(4, 0);
    EXPECT_EQ(Field_Of(&h.rec.comp4.p[0]), nullptr);
    ASSERT_NE(Field_Of(&h.rec.comp4.a_w), nullptr);
    EXPECT_EQ(Find(FORM_LABEL, "Grundkomponente 4:")->colour, 0xc0c0c0);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp4.a_w)));
    // The note: only with four bolts per row, centred, *y 98 lower.
    Form_Clear_Area(area);
    int y = 100;
    Comp_Mask_Add_Note(&h.rec, 4, area, 0, &y, 645);
    EXPECT_EQ(y, 100);
    EXPECT_TRUE(Items().empty());
    h.rec.comp4.bolts_per_row = 4;
    Comp_Mask_Add_Note(&h.rec, 4, area, 0, &y, 645);
    EXPECT_EQ(y, 198);
    const std::vector<Form_Item_Rec *> lines = Items(FORM_LABEL);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->x1, 100);
    EXPECT_EQ(lines[0]->y1, 122);
    EXPECT_EQ(lines[0]->colour, kBlue);
}

struct Flange_Sketch : Sketch_Fixture {
    komp_test::Comp_Holder h;
    void Draw()
    {
        Record([&] { CompMask4_Draw_Screen_Sketch(&h.rec.comp4, 0, 0, 400, 400, 1.0, &out); });
    }
};

TEST_F(Flange_Sketch, Comp4TStubWithEndPlateBoltsAndArrows)
{
    // 1 px/mm: web strip 8·10 = 80, X_R = trunc(10 + 20 + 10 + 80) = 120, the
    // flange 100-120, the strip down to trunc(120 − 110) = 10. End plate
    // 2·20 = 40 thick (none given): face x_p = 160, stub to 240. e_1s = 0:
    // first row 2e below the top, y_r = trunc(2e + 10). Arrows 4·10 = 40 long
    // on y_r + 0.5·80: at trunc(120 − 30 − 40) = 50 and trunc(40 + 130) = 170.
    Fill_Comp4(h.rec, 2);
    const double e = h.rec.comp4.bolt.head_e;
    const int y_r = static_cast<int>(2 * e + 10);
    Draw();
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    const std::vector<Box> sec = Fills(kSection);
    ASSERT_GE(sec.size(), 1u);
    EXPECT_EQ(sec[0].left, 100);
    EXPECT_EQ(sec[0].right, 120);
    const std::vector<Box> plate = Fills(0xc0c0d6);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].left, 120);
    EXPECT_EQ(plate[0].right, 160);
    EXPECT_EQ(plate[0].top, static_cast<int>(y_r - e));
    EXPECT_FALSE(Has_Line(kBlack, 120, 10, 10, 10)); // no tension edge with e_1s = 0
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 50);
    EXPECT_EQ(a[1].x, 170);
    EXPECT_EQ(a[0].y, y_r + 40);
    EXPECT_EQ(a[0].length, 40);
    EXPECT_EQ(Count_Text("Ffc"), 2);
    EXPECT_FALSE(Fills(kBoltFill).empty());
    // e_1s = 30: the first row 40 from the top, and the column's top edge drawn.
    h.rec.comp4.e_1s = 30;
    Draw();
    EXPECT_TRUE(Has_Line(kBlack, 120, 10, 10, 10));
    ASSERT_EQ(Arrows().size(), 2u);
    EXPECT_EQ(Arrows()[0].y, 80);
}

TEST_F(Flange_Sketch, Comp4StiffenersAndTheErrorTextBelowTheDrawing)
{
    // A pair 100 apart from e_st = −40 above the first row (e_1s = 60,
    // y_r = 70, the second row 120 lower, clear of them): at 30 and 130,
    // each 12 thick; with two intermediate stiffeners of 8 mm at 50 spacing
    // the middle ones are thinner (drawn although rows then meet stiffeners).
    Fill_Comp4(h.rec, 2);
    Comp4_Rec &c = h.rec.comp4;
    c.e_1s = 60;
    c.p[0] = 120;
    c.has_stiffeners = 1;
    komp_test::Set_Plate(c.stiffener, 12, 90, 0);
    c.d_st = 100;
    c.e_st = -40;
    c.a_st = 4;
    Draw();
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    std::vector<Box> st = Fills(kPlate);
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0].top, 24);
    EXPECT_EQ(st[0].bottom, 36);
    EXPECT_EQ(st[1].top, 124);
    EXPECT_EQ(st[1].bottom, 136);
    c.stiffener_count = 4;
    c.t_st_z = 8;
    c.p_st[0] = c.p_st[1] = c.p_st[2] = 50;
    Draw();
    st = Fills(kPlate);
    ASSERT_EQ(st.size(), 4u);
    const int heights[4] = {12, 8, 8, 12};
    for (int i = 0; i < 4; i++) EXPECT_EQ(st[i].bottom - st[i].top, heights[i]) << i;
    // Input that fails the check is drawn all the same, the error text
    // 25 and 5 pixels above the bottom.
    c.column_flange.t = 0;
    Draw();
    EXPECT_FALSE(Fills(kLavender).empty());
    std::vector<const Quorwin_Draw_Rec *> texts;
    for (const Quorwin_Draw_Rec *t : Texts())
        if (t->colour == kRed) texts.push_back(t);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Fehler in den Eingabedaten");
    EXPECT_EQ(texts[0]->v[0], 30);
    EXPECT_EQ(texts[0]->v[1], 375);
    EXPECT_EQ(texts[1]->v[1], 395);
    EXPECT_EQ(pxQFgc(), kBlack);
}

TEST_F(Flange_Page, Comp5FourBoltsBringTheirRowsAndKeepTheLayoutsLater)
{
    Fill_Comp5(h.rec);
    Comp5_Rec &c = h.rec.comp5;
    Build(5, 1);
    EXPECT_EQ(Find(FORM_LABEL, "Berechnungsmethode"), nullptr);
    EXPECT_EQ(Field_Of(&c.w2), nullptr);
    Form_Item_Rec *count = nullptr;
    for (Form_Item_Rec *it : Items(FORM_CHOICE_LIST))
        if (it->x1 == 10 + 322) count = it;
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(*count->bound_int, 0);
    // Four bolts chosen: the model list, w and one layout list per row.
    *count->bound_int = 1;
    Build(5, 1, false);
    EXPECT_NE(Find(FORM_LABEL, "Berechnungsmethode"), nullptr);
    EXPECT_NE(Field_Of(&c.w2), nullptr);
    std::vector<Form_Item_Rec *> layouts;
    for (Form_Item_Rec *it : Items(FORM_CHOICE_LIST))
        if (it->x1 == 10 + 395) layouts.push_back(it);
    ASSERT_EQ(layouts.size(), 2u);
    // The first edit after switching makes every row a four-bolt row ...
    *layouts[1]->bound_int = 2;
    Comp_Mask_Apply_Edit(&h.rec, 5);
    EXPECT_EQ(c.bolts_per_row, 4);
    EXPECT_EQ(c.row_bolts[0], 4);
    EXPECT_EQ(c.row_bolts[1], 4);
    // ... later edits keep the per-row layouts: row 2 two inner bolts.
    Build(5, 1);
    layouts.clear();
    for (Form_Item_Rec *it : Items(FORM_CHOICE_LIST))
        if (it->x1 == 10 + 395) layouts.push_back(it);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(*layouts[1]->bound_int, 0);
    *layouts[1]->bound_int = 2;
    Comp_Mask_Apply_Edit(&h.rec, 5);
    EXPECT_EQ(c.row_bolts[1], 2);
    EXPECT_EQ(c.row_pair[1], 1);
    EXPECT_EQ(c.row_bolts[0], 4);
    // The second flange's weld follows the first.
    EXPECT_EQ(c.a_f2, 6.0);
}

TEST_F(Flange_Page, Comp5ProfileClearsTheFreeEdgeRow)
{
    Fill_Comp5(h.rec);
    h.rec.comp5.plate_ends_free = 1;
    h.rec.comp5.check_corr_row = 0;
    Build(5, 1);
    EXPECT_NE(Check_Box_Of(&h.rec.comp5.plate_ends_free), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp5.h_b), nullptr);
    // The flange width only serves the sketch with two bolts per row: green.
    EXPECT_EQ(Field_Of(&h.rec.comp5.b_fb)->colour, kGreen);
    EXPECT_NE(Find(FORM_LABEL, "!!"), nullptr); // corresponding row not checked
    h.rec.comp5.param_source = 1;
    Build(5, 1);
    EXPECT_EQ(Check_Box_Of(&h.rec.comp5.plate_ends_free), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp5.h_b), nullptr);
    EXPECT_EQ(h.rec.comp5.plate_ends_free, 0);
}

TEST_F(Flange_Sketch, Comp5EndPlateBeamStubWeldsAndArrows)
{
    // 1 px/mm into (0,0)-(400,600): strip unit w = 0.1·200 = 20, flange
    // f = 20, X_R = trunc(10 + 20 + 160 + 20) = 210. First row e_1 + e below
    // the top: y_r = trunc(60 + e). The plate's face x_p = 230; the tension
    // flange row Y_f = (80 − 50 + 6) + y_r, its flange y_r + 30 to y_r + 42,
    // the web to y_r + 42 + 288 − 12, the other flange to y_r + 330. End plate
    // 210-230 from y_r − 50, 420 long. Welds of leg trunc(8.49) = 8 at both
    // flanges' faces. Arrows trunc(4·20) = 80 long on trunc(45 + y_r):
    // at trunc(210 − 20 − 80) = 110 and trunc(20 + 20 + 210 + 80) = 330.
    Fill_Comp5(h.rec);
    const int y_r = static_cast<int>(60 + h.rec.comp5.bolt.head_e);
    Record([&] { CompMask5_Draw_Screen_Sketch(&h.rec.comp5, 0, 0, 400, 600, 1.0, &out); });
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    const std::vector<Box> plate = Fills(0xc0c0d6);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].left, 210);
    EXPECT_EQ(plate[0].right, 230);
    EXPECT_EQ(plate[0].top, y_r - 50);
    EXPECT_EQ(plate[0].bottom, y_r + 370);
    const std::vector<Box> sec = Fills(kSection);
    ASSERT_EQ(sec.size(), 3u);
    EXPECT_EQ(sec[0].left, 190);
    EXPECT_EQ(sec[0].right, 210);
    EXPECT_EQ(sec[1].top, y_r + 30);
    EXPECT_EQ(sec[1].bottom, y_r + 42);
    EXPECT_EQ(sec[2].top, y_r + 318);
    EXPECT_EQ(sec[2].bottom, y_r + 330);
    std::vector<Box> welds = Fills(0x828282);
    ASSERT_EQ(welds.size(), 4u);
    EXPECT_EQ(welds[0].bottom, y_r + 30);
    EXPECT_EQ(welds[0].top, y_r + 22);
    EXPECT_EQ(welds[3].top, y_r + 330);
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 110);
    EXPECT_EQ(a[1].x, 330);
    EXPECT_EQ(a[0].y, y_r + 45);
    EXPECT_EQ(a[0].length, 80);
    EXPECT_EQ(Count_Text("Fep"), 2);
    // The last row at the free edge (a T-section): no second flange, no welds there.
    h.rec.comp5.plate_ends_free = 1;
    Record([&] { CompMask5_Draw_Screen_Sketch(&h.rec.comp5, 0, 0, 400, 600, 1.0, &out); });
    EXPECT_EQ(Fills(kSection).size(), 2u);
    EXPECT_EQ(Fills(0x828282).size(), 2u);
    // No column flange thickness: half a strip unit, X_R = trunc(10 + 10 + 180) = 200.
    h.rec.comp5.plate_ends_free = 0;
    h.rec.comp5.t_fc = 0;
    Record([&] { CompMask5_Draw_Screen_Sketch(&h.rec.comp5, 0, 0, 400, 600, 1.0, &out); });
    ASSERT_FALSE(Fills(kSection).empty());
    EXPECT_EQ(Fills(kSection)[0].right, 200);
    EXPECT_EQ(Fills(kSection)[0].left, 190);
}

// ---------------------------------------------------------------------------
// Components 6 and 7

namespace {

// Cleat legs 10 thick, the leg at the column 100 long, root radius 12,
// 200 wide, gap 10, bolt row 40 from the cleat's edge; M20.
void Fill_Comp6(Comp_Rec &r)
{
    Comp_Reset(&r, 6);
    Comp6_Rec &c = r.comp6;
    c.normed = 1;
    c.profile_flag = 0;
    c.t_1a = c.t_2a = 10;
    c.l_1a = 100;
    c.r_a = 12;
    c.b_a = 200;
    c.g_a = 10;
    c.e_1 = 40;
    c.t_2 = 0;
    Matl_Init(&c.material);
    c.bolt = komp_test::Table_Bolt();
}

// Beam 300 deep with 15 mm flanges, class 2, W = 500 cm³, V_Ed = 50 kN.
void Fill_Comp7(Comp_Rec &r)
{
    Comp_Reset(&r, 7);
    Comp7_Rec &c = r.comp7;
    c.normed = 1;
    c.profile_flag = 0;
    c.gamma_M0 = 1.0;
    c.h = 300;
    c.t_f = 15;
    c.section_class = 2;
    c.W = 500000;
    c.V_Ed = 50000;
    c.A_v = 3000;
    Matl_Init(&c.material);
}

} // namespace

TEST_F(Flange_Page, Comp6RowsRootBendingAndMaterial)
{
    Fill_Comp6(h.rec);
    Comp6_Rec &c = h.rec.comp6;
    h.rec.comp6.normed = 0;
    const int y = Build(6, 1);
    EXPECT_NE(Find(FORM_RADIO_BUTTON, "Parameter aus L-Profil ermitteln"), nullptr);
    for (double *v : {&c.t_1a, &c.l_1a, &c.t_2a, &c.r_a, &c.b_a, &c.g_a, &c.e_1}) {
        ASSERT_NE(Field_Of(v), nullptr);
        EXPECT_EQ(Field_Of(v)->x1, 10 + 280);
    }
    Form_Item_Rec *m2 = Field_Of(&c.gamma_M2);
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m2->y1, Field_Of(&c.gamma_M0)->y1 + 22);
    EXPECT_EQ(y, m2->y1 + 22);
    Form_Item_Rec *bending = Find(FORM_CHECK_BOX, "Biegung des Winkelschenkels am Anschnitt");
    ASSERT_NE(bending, nullptr);
    *bending->bound_int = 1;
    c.material.grade = 2;
    Comp_Mask_Apply_Edit(&h.rec, 6);
    EXPECT_EQ(c.root_bending, 1);
    EXPECT_EQ(c.profile.matl.grade, 2);
    // From a profile: no leg rows and no material rows of the cleat.
    c.profile_flag = 1;
    Build(6, 1);
    EXPECT_EQ(Field_Of(&c.t_1a), nullptr);
    EXPECT_NE(Field_Of(&c.b_a), nullptr);
}

TEST_F(Flange_Page, Comp7EditsTheShearForceInKNAndTheModulusInCm3)
{
    Fill_Comp7(h.rec);
    Comp7_Rec &c = h.rec.comp7;
    Build(7, 1);
    // While edited: 50 kN, 500 cm³ and the class as its index.
    EXPECT_DOUBLE_EQ(c.V_Ed, 50.0);
    EXPECT_DOUBLE_EQ(c.W, 500.0);
    EXPECT_EQ(c.section_class, 1);
    EXPECT_NE(Find(FORM_LABEL, "plastisches Widerstandsmoment"), nullptr);
    EXPECT_NE(Field_Of(&c.A_v), nullptr);
    Form_Item_Rec *v = Field_Of(&c.V_Ed);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x1, 10 + 280);
    // 80 kN typed (as −80: its size counts) reaches the record as 80000 N.
    c.V_Ed = -80;
    v->value_fct(&c.V_Ed);
    c.W = 612.5;
    Comp_Mask_Apply_Edit(&h.rec, 7);
    EXPECT_DOUBLE_EQ(c.V_Ed, 80000.0);
    EXPECT_DOUBLE_EQ(c.W, 612500.0);
    EXPECT_EQ(c.section_class, 2);
    // Class 4: the effective modulus; no shear force: no shear-area row.
    c.section_class = 4;
    c.V_Ed = 0;
    Build(7, 1);
    EXPECT_NE(Find(FORM_LABEL, "effektives Widerstandsmoment"), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "örtliches Beulen vor Erreichen der Streckgrenze"), nullptr);
    EXPECT_EQ(Field_Of(&c.A_v), nullptr);
    // The page clears the welded-flange case: only gamma_M0 is shown.
    c.weld_flag = 1;
    Comp_Mask_Apply_Edit(&h.rec, 7);
    Build(7, 1);
    EXPECT_EQ(c.weld_flag, 0);
    EXPECT_EQ(Field_Of(&c.gamma_M2), nullptr);
    EXPECT_NE(Field_Of(&c.gamma_M0), nullptr);
}

TEST_F(Flange_Sketch, Comp6ColumnBeamCleatBoltAndArrows)
{
    // 1 px/mm into (0,0)-(400,400): c = 20, no plate thickness: t_c = 10;
    // L1 = max(150, 10 + e) = 150; w = 20. The column face x_F = 10 + 40 +
    // 20 + 10 = 80, its flange 70-80, the centre line at 80 − 10 − 20 = 50.
    // The beam from 90, its upper face y_L = y_B + 100 − 40 with the bolt row
    // y_B = 10 + px(e) + 40. Arrows px(40)·0.5 = 20 long: the column side at
    // 80 − 10 − px(t_washer) − px(k) − 20 − 20 on y_B, the beam side at
    // 80 + 150 + 10 = 240 on y_L − 5.
    Fill_Comp6(h.rec);
    const Bolt_Rec &b = h.rec.comp6.bolt;
    const int y_B = 10 + Form_Round_Pixel(b.head_e) + 40, y_L = y_B + 60;
    Record([&] { CompMask6_Draw_Screen_Sketch(&h.rec.comp6, 0, 0, 400, 400, 1.0, &out); });
    const std::vector<Box> sec = Fills(kSection);
    ASSERT_EQ(sec.size(), 2u);
    EXPECT_EQ(sec[0].left, 70);
    EXPECT_EQ(sec[0].right, 80);
    EXPECT_EQ(sec[1].left, 90);
    EXPECT_EQ(sec[1].top, y_L);
    EXPECT_EQ(sec[1].bottom, y_L + 10);
    EXPECT_TRUE(Has_Line(kBlue, 50, 10, 50, 390));
    EXPECT_FALSE(Fills(0xc0c0d6).empty()); // the cleat
    EXPECT_FALSE(Fills(kBoltFill).empty());
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 30 - Form_Round_Pixel(b.washer_t) - Form_Round_Pixel(b.head_k));
    EXPECT_EQ(a[0].y, y_B);
    EXPECT_EQ(a[1].x, 240);
    EXPECT_EQ(a[1].y, y_L - 5);
    EXPECT_EQ(a[0].length, 20);
    // A narrow cleat (b_a = 50: px(10)·0.5 = 5) gives arrows of 15.
    h.rec.comp6.b_a = 50;
    Record([&] { CompMask6_Draw_Screen_Sketch(&h.rec.comp6, 0, 0, 400, 400, 1.0, &out); });
    ASSERT_EQ(Arrows().size(), 2u);
    EXPECT_NEAR(Arrows()[0].length, 15, 1);
    h.rec.comp6.b_a = 0;
    Record([&] { CompMask6_Draw_Screen_Sketch(&h.rec.comp6, 0, 0, 400, 400, 1.0, &out); });
    Expect_Input_Error(0, 0);
}

TEST_F(Flange_Sketch, Comp7BeamSquareCompressionAndShearArrows)
{
    // h = 300 at 1 px/mm into (0,0)-(500,400): the beam 10-310 square, its
    // flanges 15 deep; arrows px(75) = 75 long on 10 + 300 − px(7.5) = 302,
    // centred at 10 + px(144) − 37 = 117 and 10 + px(336) + 37 = 383 (the
    // rectangle's width 480 places them); shear arrows at 10 + px(72) = 82
    // and 10 + px(408) = 418 on 10 + 150 = 160.
    Fill_Comp7(h.rec);
    Record([&] { CompMask7_Draw_Screen_Sketch(&h.rec.comp7, 0, 0, 500, 400, 1.0, &out); });
    const std::vector<Box> sec = Fills(kSection), fl = Fills(kLavender);
    ASSERT_EQ(sec.size(), 1u);
    EXPECT_EQ(sec[0].right, 310);
    EXPECT_EQ(sec[0].bottom, 310);
    ASSERT_EQ(fl.size(), 2u);
    EXPECT_EQ(fl[0].top, 295);
    EXPECT_EQ(fl[1].bottom, 25);
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 117);
    EXPECT_EQ(a[1].x, 383);
    EXPECT_EQ(a[0].y, 302);
    EXPECT_EQ(a[0].length, 74); // the shaft runs 75 / 2 = 37 to each side
    const std::vector<std::vector<int>> shear = Lines(0x804000, 2);
    ASSERT_EQ(shear.size(), 2u);
    EXPECT_EQ(shear[0][0], 82);
    EXPECT_EQ(shear[1][0], 418);
    EXPECT_EQ((shear[0][1] + shear[0][3]) / 2, 160);
    EXPECT_EQ(Count_Text("V"), 2);
    // No shear force: no "V" arrows.
    h.rec.comp7.V_Ed = 0.05;
    Record([&] { CompMask7_Draw_Screen_Sketch(&h.rec.comp7, 0, 0, 500, 400, 1.0, &out); });
    EXPECT_TRUE(Lines(0x804000, 2).empty());
    EXPECT_EQ(pxQFgc(), kBlack);
}
