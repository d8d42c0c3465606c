// The screen side of components 15 and 20: their input pages (forces edited
// in kN and kNm reaching the record in N and N mm, the row fields) and their
// screen sketches drawn straight into a rectangle, with the pixels worked
// out by hand.
#include "komp_test_util.h"
#include "kompscreen_test_util.h"

#include "stahl_ec3/komponenten/komp15screen.h"
#include "stahl_ec3/komponenten/komp20screen.h"
#include "ui/formdraw.h"

using namespace screen_test;

namespace {

using Special_Page = screen_test::Comp_Page;

// A 10 mm layer 300 long between 20 mm end plates (10 mm overhang), beams of
// 12 mm flanges whose axis lies 10 above the layer's (z_s = 140, z_se =
// 150), two rows of M20 100 above and below the axis with 50 kN each;
// N = 100 kN, M = 20 kNm, V_Ed = 10 kN.
void Fill_Comp15(Comp_Rec &r)
{
    Comp_Reset(&r, 15);
    Comp15_Rec &c = r.comp15;
    c.gamma_Me = 1.25;
    komp_test::Set_Plate(c.layer, 10, 200, 0);
    c.layer.l = 300;
    c.h_b = 280;
    c.t_fb = 12;
    c.z_s = 140;
    c.z_se = 150;
    c.n_s = 2;
    c.n_sr = 2;
    c.uniform = 0;
    c.F_r[0] = c.F_r[1] = 50000;
    c.z_r[0] = -100;
    c.z_r[1] = 100;
    c.bolt = komp_test::Table_Bolt();
    c.bolt.hv_set = 0;
    c.N = 100000;
    c.M = 20e6;
    c.normed = 1;
    c.gamma_M0 = 1.0;
    c.gamma_M2 = 1.25;
    c.t_p = 20;
    c.a_p = 5;
    c.V_Ed = 10000;
    c.u_e = 10;
}

// Beam 300 deep with 10 mm flanges, root radius 15; a haunch 400 long at
// 20 degrees with a 10 mm flange; both sections checked, column class 2.
void Fill_Comp20(Comp_Rec &r)
{
    Comp_Reset(&r, 20);
    Comp20_Rec &c = r.comp20;
    c.normed = 1;
    c.gamma_M0 = 1.0;
    c.gamma_M1 = 1.1;
    c.profile_flag = 0;
    c.h_b = 300;
    c.t_f_b = 10;
    c.t_w_b = 8;
    c.b_f_b = 150;
    c.s_b = 15;
    c.t_f_v = 10;
    c.t_w_v = 8;
    c.b_f_v = 150;
    c.L_v = 400;
    c.alpha_v = 20;
    c.a_v = 4;
    c.haunch_beam = c.haunch_column = 1;
    c.section_class = 2;
    Matl_Init(&c.material);
}

} // namespace

TEST_F(Special_Page, Comp15ForcesInKNWhileEditedAndEveryRowForceKeepsItsUnit)
{
    Fill_Comp15(h.rec);
    Comp15_Rec &c = h.rec.comp15;
    // A force stored beyond the rows in use (from an earlier, longer layout).
    c.F_r[2] = 30000;
    Build(15, 1);
    EXPECT_NE(Find(FORM_LABEL, "Sonderkomponente 15:"), nullptr);
    EXPECT_DOUBLE_EQ(c.F_r[0], 50.0);
    EXPECT_DOUBLE_EQ(c.N, 100.0);
    EXPECT_DOUBLE_EQ(c.M, 20.0);
    EXPECT_DOUBLE_EQ(c.V_Ed, 10.0);
    ASSERT_NE(Field_Of(&c.F_r[1]), nullptr);
    EXPECT_EQ(Field_Of(&c.F_r[2]), nullptr);
    EXPECT_EQ(Field_Of(&c.F_r[0])->x1, 10 + 222);
    // Three rows typed and 75 kN in the first: the record gets N, and the
    // third row's stored 30000 N stays 30000 N.
    Form_Item_Rec *rows = Field_On_Row_Of("Anzahl Schraubenreihen");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->x1, 10 + 254);
    *rows->bound_double = 3;
    c.F_r[0] = 75;
    Comp_Mask_Apply_Edit(&h.rec, 15);
    EXPECT_EQ(c.n_s, 3);
    EXPECT_DOUBLE_EQ(c.F_r[0], 75000.0);
    EXPECT_DOUBLE_EQ(c.F_r[2], 30000.0);
    EXPECT_DOUBLE_EQ(c.M, 20e6);
    EXPECT_DOUBLE_EQ(c.N, 100000.0);
    EXPECT_EQ(c.n_sr, 2);
}

TEST_F(Special_Page, Comp15RowFieldsStopAtTheRecordsTwentyRows)
{
    Fill_Comp15(h.rec);
    Comp15_Rec &c = h.rec.comp15;
    c.bolt.hv_set = 1;
    Build(15, 1);
    EXPECT_NE(Field_Of(&c.F_p_C), nullptr);
    Form_Item_Rec *rows = Field_On_Row_Of("Anzahl Schraubenreihen");
    ASSERT_NE(rows, nullptr);
    *rows->bound_double = 50;
    Build(15, 1, false);
    EXPECT_NE(Field_Of(&c.z_r[19]), nullptr);
    EXPECT_NE(Field_Of(&c.F_r[19]), nullptr);
    Comp_Mask_Apply_Edit(&h.rec, 15);
    EXPECT_EQ(c.n_s, COMP15_MAX_ROWS);
    // One integral bolt force: no force rows.
    c.uniform = 1;
    Build(15, 1);
    EXPECT_EQ(Field_Of(&c.F_r[0]), nullptr);
    EXPECT_NE(Field_Of(&c.z_r[0]), nullptr);
}

TEST_F(Sketch_Fixture, Comp15BeamsEndPlatesLayerBoltsAndAxis)
{
    // 0.5 px/mm into (0,0)-(600,400): beams Lb = 10·20·0.5 = 100 long; the
    // layer px(2.5) = 3 either side of x_c = 10 + 100 + 10 + 3 = 123, so
    // from 120 to 126 and from y_e = 10 + px(5) = 15 down px(150) = 150; the
    // end plates 110-120 and 126-136 from 10 to 10 + 5 + 150 + 5 = 170. Beams
    // 10-110 and 136-236, their flanges px(6) = 6 from 15 + px(5) = 20 and
    // from 15 + 150 − 5 − 6 = 154. Bolts on 15 + 75 ∓ 50 = 40 and 140, the
    // axis on 90. Arrows px(30) = 30 long on 15 + 150 − 5 − px(3) = 157, at
    // 110 − 20 − 30 = 60 and 136 + 20 + 30 = 186.
    komp_test::Comp_Holder h;
    Fill_Comp15(h.rec);
    Record([&] { CompMask15_Draw_Screen_Sketch(&h.rec.comp15, 0, 0, 600, 400, 0.5, &out); });
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    const std::vector<Box> layer = Fills(0xffe7ce), plates = Fills(0xc0c0d6), sec = Fills(kSection);
    ASSERT_EQ(layer.size(), 1u);
    EXPECT_EQ(layer[0].left, 120);
    EXPECT_EQ(layer[0].right, 126);
    EXPECT_EQ(layer[0].top, 15);
    EXPECT_EQ(layer[0].bottom, 165);
    ASSERT_EQ(plates.size(), 2u);
    EXPECT_EQ(plates[0].left, 110);
    EXPECT_EQ(plates[1].right, 136);
    EXPECT_EQ(plates[0].bottom, 170);
    ASSERT_EQ(sec.size(), 4u);
    EXPECT_EQ(sec[0].left, 10);
    EXPECT_EQ(sec[0].right, 110);
    EXPECT_EQ(sec[0].top, 20);
    EXPECT_EQ(sec[1].top, 154);
    EXPECT_EQ(sec[2].left, 136);
    EXPECT_EQ(sec[2].right, 236);
    EXPECT_TRUE(Has_Line(kBlack, 10, 90, 236, 90));
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 60);
    EXPECT_EQ(a[1].x, 186);
    EXPECT_EQ(a[0].y, 157);
    EXPECT_EQ(a[0].length, 30);
    EXPECT_EQ(Count_Text("Fc"), 2);
    // The bolts: their shanks along the rows 40 and 140.
    int shanks = 0;
    for (const Box &b : Fills(kBoltFill))
        if ((b.top + b.bottom) / 2 == 40 || (b.top + b.bottom) / 2 == 140) shanks++;
    EXPECT_GE(shanks, 2);
    // A layer thicker than the end plate fails the check.
    h.rec.comp15.layer.t = 25;
    Record([&] { CompMask15_Draw_Screen_Sketch(&h.rec.comp15, 0, 0, 600, 400, 0.5, &out); });
    Expect_Input_Error(0, 0);
}

TEST_F(Special_Page, Comp20ShearInKNClassAsIndexAndTheRowsOfTheSections)
{
    Fill_Comp20(h.rec);
    Comp20_Rec &c = h.rec.comp20;
    // Without the column section the shear force survives the hooks: 20 kN
    // while edited, 20000 N after.
    c.haunch_column = 0;
    c.V_Ed_v = 20000;
    Build(20, 1);
    EXPECT_DOUBLE_EQ(c.V_Ed_v, 20.0);
    EXPECT_EQ(c.section_class, 1);
    Comp_Mask_Apply_Edit(&h.rec, 20);
    EXPECT_DOUBLE_EQ(c.V_Ed_v, 20000.0);
    EXPECT_EQ(c.section_class, 2);
    // The column section's rows: its class list at x + 330 with the
    // description; the page clears the shear force it has no row for.
    c.haunch_column = 1;
    Build(20, 1);
    Form_Item_Rec *cls = Check_Box_Of(&c.haunch_column);
    ASSERT_NE(cls, nullptr);
    Form_Item_Rec *list = Choice_Of(&c.section_class);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x1, 10 + 330);
    EXPECT_NE(Find(FORM_LABEL, "plastische Momententragfähigkeit, begrenzte Rotationskapazität"), nullptr);
    EXPECT_EQ(c.V_Ed_v, 0.0);
    // The beam section: no green note, the root radius black; stiffeners
    // bring their plate rows and clear the cut-out.
    const char *note = "grün gekennzeichnete Angaben sind nicht nachweisrelevant (grafische Darstellung)";
    EXPECT_EQ(Find(FORM_LABEL, note), nullptr);
    EXPECT_EQ(Field_Of(&c.s_b)->colour, kBlack);
    EXPECT_EQ(Field_Of(&c.stiffener.t), nullptr);
    c.stiffener_flag = 1;
    c.c_st = 5;
    Build(20, 1);
    EXPECT_NE(Field_Of(&c.stiffener.t), nullptr);
    EXPECT_EQ(c.c_st, 0.0);
    // The material goes to the profile, to the stiffeners only when they
    // show no rows of their own.
    c.material.grade = 2;
    c.stiffener.material.grade = 0;
    Comp_Mask_Apply_Edit(&h.rec, 20);
    EXPECT_EQ(c.profile.matl.grade, 2);
    EXPECT_EQ(c.stiffener.material.grade, 0);
    c.haunch_beam = 0;
    Build(20, 1);
    EXPECT_NE(Find(FORM_LABEL, note), nullptr);
    EXPECT_EQ(Field_Of(&c.s_b)->colour, kGreen);
    Comp_Mask_Apply_Edit(&h.rec, 20);
    EXPECT_EQ(c.stiffener.material.grade, 2);
    // The factors M0 and M1 under one label, 22 apart.
    Form_Item_Rec *m0 = Field_Of(&c.gamma_M0), *m1 = Field_Of(&c.gamma_M1);
    ASSERT_NE(m0, nullptr);
    ASSERT_NE(m1, nullptr);
    EXPECT_EQ(m1->y1, m0->y1 + 22);
}

TEST_F(Sketch_Fixture, Comp20ColumnBeamHaunchAndBothForcePairs)
{
    // 0.5 px/mm into (0,0)-(600,500): c6 = 6·10·0.5 = 30, the column face
    // x_c = 40, the flange's inner edge 40 − px(9) = 31; the beam from y_t =
    // 40 to y_b = 10 + 30 + 150 = 190, to x_e = 40 + 200 + 30 = 270, flanges
    // px(5) = 5; the root line at 190 − 5 − px(7.5) = 177.
    // Haunch at 20°: y_d = 190 + px(0.5·(300 + 400·tan 20° = 445.59)) − 150
    // = 263; tip x_t = 240; inner corners y_i = 263 − px(5/cos 20° = 5.32) =
    // 258 and x_i = 240 − px(5/sin 20° = 14.62) = 225.
    // Arrows px(30) = 30: "Fcv" on 190 − 150 + 223 − px(2.66) = 260 at
    // 40 − 9 − 15 − 5 = 11 and 40 + 5 + 15 = 60; "Fcb" at x_a = 240 −
    // px(7.31) = 233 on 190 − 5 − 15 − 5 = 165 and 190 + 5 + 15 = 210.
    komp_test::Comp_Holder h;
    Fill_Comp20(h.rec);
    Record([&] { CompMask20_Draw_Screen_Sketch(&h.rec.comp20, 0, 0, 600, 500, 0.5, &out); });
    EXPECT_EQ(Count_Text("Fehler in den Eingabedaten"), 0);
    const std::vector<Box> sec = Fills(kSection);
    ASSERT_EQ(sec.size(), 3u);
    EXPECT_EQ(sec[0].left, 31);
    EXPECT_EQ(sec[0].right, 40);
    EXPECT_EQ(sec[0].bottom, 490);
    EXPECT_EQ(sec[1].top, 40);
    EXPECT_EQ(sec[1].right, 270);
    EXPECT_EQ(sec[2].top, 185);
    EXPECT_TRUE(Has_Line(kBlue, 40, 177, 270, 177));
    const std::vector<Box> web = Fills(kPlate), flange = Fills(0xc0c0d6);
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0].right, 225);
    EXPECT_EQ(web[0].bottom, 258);
    ASSERT_EQ(flange.size(), 1u);
    EXPECT_EQ(flange[0].right, 240);
    EXPECT_EQ(flange[0].bottom, 263);
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].x, 11);
    EXPECT_EQ(a[1].x, 60);
    EXPECT_EQ(a[0].y, 260);
    EXPECT_TRUE(a[2].vertical);
    EXPECT_EQ(a[2].x, 233);
    EXPECT_EQ(a[2].y, 165);
    EXPECT_EQ(a[3].y, 210);
    EXPECT_EQ(Count_Text("Fcv"), 1);
    EXPECT_EQ(Count_Text("Fcb"), 1);
    // Only the beam section with stiffeners 10 thick over the clear web
    // (280 · 0.5 = 140 up from the lower flange), centred on x_a.
    h.rec.comp20.haunch_column = 0;
    h.rec.comp20.stiffener_flag = 1;
    komp_test::Set_Plate(h.rec.comp20.stiffener, 10, 70, 0);
    Record([&] { CompMask20_Draw_Screen_Sketch(&h.rec.comp20, 0, 0, 600, 500, 0.5, &out); });
    EXPECT_EQ(Count_Text("Fcv"), 0);
    EXPECT_EQ(Arrows().size(), 2u);
    const std::vector<Box> st = Fills(kPlate);
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0].left, 231);
    EXPECT_EQ(st[0].right, 236);
    EXPECT_EQ(st[0].top, 45);
    EXPECT_EQ(st[0].bottom, 185);
    // Neither section: no arrows.
    h.rec.comp20.haunch_beam = 0;
    Record([&] { CompMask20_Draw_Screen_Sketch(&h.rec.comp20, 0, 0, 600, 500, 0.5, &out); });
    EXPECT_TRUE(Arrows().empty());
}
