// The screen side of the column components 1 to 3: their input pages (the
// web-plate and stiffener switches between the hooks, the weld and width
// limits of the web plate, green rows) and their screen sketches drawn
// straight into a rectangle, with the pixels worked out by hand.
#include "komp_test_util.h"
#include "kompscreen_test_util.h"

#include "stahl_ec3/komponenten/komp1screen.h"
#include "stahl_ec3/komponenten/komp2screen.h"
#include "stahl_ec3/komponenten/komp3screen.h"
#include "ui/formdraw.h"
#include "ui/masks/mask_fixture.h"

using namespace screen_test;

namespace {

using Column_Page = screen_test::Comp_Page;

// Column web d_c = 200, t_wc = 10, flanges 15 x 200, A_vc = 3000, corner 20.
void Fill_Comp1(Comp_Rec &r)
{
    Comp_Reset(&r, 1);
    Comp1_Rec &c = r.comp1;
    c.normed = 1;
    c.from_profile = 0;
    c.d_wc = 200;
    c.t_wc = 10;
    c.t_fc = 15;
    c.b_fc = 200;
    c.A_vc = 3000;
    c.s_c = 20;
    Matl_Init(&c.matl);
}

// The same column for component 2, loaded through a welded beam flange
// t_fb = 10 with a_b = 5.
void Fill_Comp2(Comp_Rec &r, int kind)
{
    Comp_Reset(&r, 2);
    Comp2_Rec &c = r.comp2;
    c.normed = 1;
    c.from_profile = 0;
    c.d_wc = 200;
    c.t_wc = 10;
    c.t_fc = 15;
    c.s_c = 20;
    c.A_vc = 3000;
    c.beta = 1;
    c.conn_kind = kind;
    c.t_fb = 10;
    c.a_b = 5;
    c.s_p = 20;
    Matl_Init(&c.matl);
}

// The same column for component 3, its tension flange t_fb = 10 welded with
// a_b = 5, or bolted through an end plate over b_eff,t,wc = 150.
void Fill_Comp3(Comp_Rec &r, int bolted)
{
    Comp_Reset(&r, 3);
    Comp3_Rec &c = r.comp3;
    c.normed = 1;
    c.from_profile = 0;
    c.d_c = 200;
    c.t_wc = 10;
    c.t_fc = 15;
    c.s_c = 20;
    c.A_vc = 3000;
    c.beta = 1;
    c.conn_kind = bolted;
    c.t_fb = 10;
    c.a_b = 5;
    c.b_eff_t_given = 150;
    Matl_Init(&c.matl);
}

} // namespace

TEST_F(Column_Page, Comp1WebPlateWeldAndWidthAreKeptWithinPlateAndWeb)
{
    // Clear depth 2·20 + 200 = 240 less both legs: a throat of 0 becomes
    // 10/sqrt 2 = 7.071 (leg 10, width ≤ 220); 12 becomes 10 (leg 10, 220);
    // 5 stays (leg 7.071, width ≤ 225.86).
    struct Case {
        double a, a_after, width_after;
    } cases[] = {
        {0.0, 7.0710678, 220.0}, {12.0, 10.0, 220.0}, {5.0, 5.0, 240.0 - 2 * 5.0 * 1.4142135623730951}};
    for (const Case &k : cases) {
        Fill_Comp1(h.rec);
        h.rec.comp1.n_web_plates = 2;
        komp_test::Set_Plate(h.rec.comp1.web_plate, 10, 300, 0);
        h.rec.comp1.a_s = k.a;
        Build(1, 1);
        Comp_Mask_Apply_Edit(&h.rec, 1);
        EXPECT_NEAR(h.rec.comp1.a_s, k.a_after, 1e-6) << k.a;
        EXPECT_NEAR(h.rec.comp1.web_plate.b, k.width_after, 1e-6) << k.a;
        EXPECT_EQ(h.rec.comp1.n_web_plates, 2);
        // The refresh after the edit: the corner of typed-in dimensions is 0.1 d_c.
        EXPECT_DOUBLE_EQ(h.rec.comp1.s_c, 20.0);
    }
}

TEST_F(Column_Page, Comp1GreenFlangeRowsUntilTheStiffenersAreOn)
{
    Fill_Comp1(h.rec);
    Build(1, 1);
    const char *note = "grün gekennzeichnete Angaben sind nicht nachweisrelevant (grafische Darstellung)";
    EXPECT_NE(Find(FORM_LABEL, note), nullptr);
    ASSERT_NE(Field_Of(&h.rec.comp1.t_fc), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp1.t_fc)->colour, kGreen);
    EXPECT_EQ(Field_Of(&h.rec.comp1.d_st), nullptr);
    EXPECT_EQ(Find(FORM_RADIO_BUTTON, "ein Stegblech"), nullptr);
    // Ticking the stiffeners turns the flange rows black and brings their rows.
    Form_Item_Rec *stiff = Check_Box("Verstärkung des Stützenprofils durch Stegsteifen");
    ASSERT_NE(stiff, nullptr);
    *stiff->bound_int = 1;
    Build(1, 1, false);
    EXPECT_EQ(Field_Of(&h.rec.comp1.t_fc)->colour, kBlack);
    ASSERT_NE(Field_Of(&h.rec.comp1.d_st), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp1.stiffener.t), nullptr);
    EXPECT_NE(Find(FORM_LABEL, note), nullptr); // the record has no stiffeners yet
    Comp_Mask_Apply_Edit(&h.rec, 1);
    EXPECT_EQ(h.rec.comp1.has_stiffeners, 1);
    Build(1, 1);
    EXPECT_EQ(Find(FORM_LABEL, note), nullptr);
    // Web plates: the count buttons and the plate's rows; the effective
    // widths of the web-plate rules are cleared by the page.
    h.rec.comp1.b_eff_t = h.rec.comp1.b_eff_c = 50;
    Form_Item_Rec *plates = Check_Box("Verstärkung des Stützenprofils durch Stegbleche");
    ASSERT_NE(plates, nullptr);
    *plates->bound_int = 1;
    Build(1, 1, false);
    EXPECT_NE(Find(FORM_RADIO_BUTTON, "zwei Stegbleche"), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp1.a_s), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "ohne Verstärkung"), nullptr);
    EXPECT_EQ(h.rec.comp1.b_eff_t, 0.0);
    EXPECT_EQ(h.rec.comp1.b_eff_c, 0.0);
    // The material hands itself to the profile and the web plate.
    h.rec.comp1.matl.grade = 2;
    Comp_Mask_Apply_Edit(&h.rec, 1);
    EXPECT_EQ(h.rec.comp1.profile.matl.grade, 2);
    EXPECT_EQ(h.rec.comp1.web_plate.material.grade, 2);
}

TEST_F(Column_Page, Comp1InactivePageLeavesTheMaterialEditable)
{
    Fill_Comp1(h.rec);
    h.rec.comp1.normed = 0;
    Build(1, 0);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp1.d_wc)));
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp1.A_vc)));
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp1.gamma_M0)));
    ASSERT_NE(Choice_Of(&h.rec.comp1.matl.grade), nullptr);
    EXPECT_TRUE(Editable(Choice_Of(&h.rec.comp1.matl.grade)));
    // From a profile: no dimension rows.
    h.rec.comp1.from_profile = 1;
    Build(1, 1);
    EXPECT_EQ(Field_Of(&h.rec.comp1.d_wc), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp1.A_vc), nullptr);
}

struct Column_Sketch : Sketch_Fixture {
    komp_test::Comp_Holder h;
};

TEST_F(Column_Sketch, Comp1ColumnBeamStubAndShearArrows)
{
    // s = 1 into (0,0)-(400,300): H = 280, e = 56, f = 8.4. x_R = 10 + px(2·35
    // + 200) = 280; right flange 265-280, web 25-265, left flange 10-25, all
    // from 10 to 290; root-radius lines at 25 + 20 = 45 and 265 − 20 = 245.
    // Beam stub 280-390 from 10 + 56 = 66 to 290 − 56 = 234.
    Fill_Comp1(h.rec);
    Record([&] { CompMask1_Draw_Screen_Sketch(&h.rec.comp1, 0, 0, 400, 300, 1.0, &out); });
    const std::vector<Box> flanges = Fills(kSection), web = Fills(kLavender);
    ASSERT_EQ(flanges.size(), 2u);
    EXPECT_EQ(flanges[0].left, 265);
    EXPECT_EQ(flanges[0].right, 280);
    EXPECT_EQ(flanges[1].left, 10);
    EXPECT_EQ(flanges[1].right, 25);
    EXPECT_EQ(flanges[0].top, 10);
    EXPECT_EQ(flanges[0].bottom, 290);
    ASSERT_EQ(web.size(), 2u);
    EXPECT_EQ(web[0].left, 25);
    EXPECT_EQ(web[0].right, 265);
    EXPECT_EQ(web[1].left, 280);
    EXPECT_EQ(web[1].right, 390);
    EXPECT_EQ(web[1].top, 66);
    EXPECT_EQ(web[1].bottom, 234);
    EXPECT_TRUE(Has_Line(kBlue, 45, 10, 45, 290));
    EXPECT_TRUE(Has_Line(kBlue, 245, 10, 245, 290));
    // A = px(0.25·200) = 50, o1 = 35, o2 = 60. Upper: y = 66 + px(4.2) = 70,
    // x = 280 − 60 − 35 = 185, its vertical partner at (220, 105); lower:
    // y = 234 − 4 = 230, x = 280 + 60 − 235 = 105, partner at (70, 195).
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 4u);
    const int expected[4][3] = {{185, 70, 0}, {220, 105, 1}, {105, 230, 0}, {70, 195, 1}};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(a[i].x, expected[i][0]) << i;
        EXPECT_EQ(a[i].y, expected[i][1]) << i;
        EXPECT_EQ(a[i].vertical, expected[i][2] == 1) << i;
        EXPECT_EQ(a[i].length, 50) << i;
    }
    EXPECT_EQ(Count_Text("Vwp"), 2);
    EXPECT_EQ(pxQFgc(), kBlack);
}

TEST_F(Column_Sketch, Comp1WebPlateWithItsWeldAndStiffenersFrameTheStub)
{
    // Web plate 150 wide, throat 5 (leg px(7.07) = 7), drawn 4e = 224 high
    // around y_c = 150 on the web centre 280 − (100 + 20 + 15) = 145: the
    // plate 70-220 x 38-262, its weld 7 larger all round.
    Fill_Comp1(h.rec);
    h.rec.comp1.n_web_plates = 1;
    komp_test::Set_Plate(h.rec.comp1.web_plate, 10, 150, 0);
    h.rec.comp1.a_s = 5;
    Record([&] { CompMask1_Draw_Screen_Sketch(&h.rec.comp1, 0, 0, 400, 300, 1.0, &out); });
    const std::vector<Box> weld = Fills(0x828282), plate = Fills(kPlate);
    ASSERT_EQ(weld.size(), 1u);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].left, 70);
    EXPECT_EQ(plate[0].right, 220);
    EXPECT_EQ(plate[0].top, 38);
    EXPECT_EQ(plate[0].bottom, 262);
    EXPECT_EQ(weld[0].left, 63);
    EXPECT_EQ(weld[0].right, 227);
    EXPECT_EQ(weld[0].top, 31);
    EXPECT_EQ(weld[0].bottom, 269);
    // The arrows move to the plate's corners: y = 150 − 112 + 25 = 63 at
    // x = 280 − 60 + 75 − 135 = 160; y = 237 at x = 280 + 60 − 75 − 135 = 130.
    std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].x, 160);
    EXPECT_EQ(a[0].y, 63);
    EXPECT_EQ(a[2].x, 130);
    EXPECT_EQ(a[2].y, 237);
    // Stiffeners 10 thick, 100 apart: upper 150 − (50 + 5) = 95 to 105,
    // lower 195 to 205, across the clear web 265 → 25; the stub's flanges
    // lie outside them: 150 ∓ (50 + px(8.4)) = 92 and 208.
    Fill_Comp1(h.rec);
    h.rec.comp1.has_stiffeners = 1;
    h.rec.comp1.d_st = 100;
    komp_test::Set_Plate(h.rec.comp1.stiffener, 10, 90, 0);
    Record([&] { CompMask1_Draw_Screen_Sketch(&h.rec.comp1, 0, 0, 400, 300, 1.0, &out); });
    const std::vector<Box> st = Fills(kPlate);
    ASSERT_EQ(st.size(), 2u);
    EXPECT_EQ(st[0].top, 95);
    EXPECT_EQ(st[0].bottom, 105);
    EXPECT_EQ(st[1].top, 195);
    EXPECT_EQ(st[1].bottom, 205);
    EXPECT_EQ(st[0].left, 25);
    EXPECT_EQ(st[0].right, 265);
    const std::vector<Box> web = Fills(kLavender);
    ASSERT_EQ(web.size(), 2u);
    EXPECT_EQ(web[1].top, 92);
    EXPECT_EQ(web[1].bottom, 208);
    // Input that fails the check.
    h.rec.comp1.d_wc = 0;
    Record([&] { CompMask1_Draw_Screen_Sketch(&h.rec.comp1, 0, 0, 400, 300, 1.0, &out); });
    Expect_Input_Error(0, 0);
}

TEST_F(Column_Page, Comp2RowsFollowTheConnectionKind)
{
    struct Case {
        int kind;
        const char *first, *second;
        bool spread;
    } cases[] = {{0, "Flanschdicke des Trägers", "Schweißnaht Träger - Stütze", false},
                 {1, "Flanschdicke des Trägers", "Schweißnaht Träger - Stirnblech", true},
                 {2, "Blechdicke des Winkels", "Ausrundungsradius des Winkels", false}};
    for (const Case &k : cases) {
        Fill_Comp2(h.rec, k.kind);
        Build(2, 1);
        EXPECT_NE(Find(FORM_LABEL, k.first), nullptr) << k.kind;
        EXPECT_NE(Find(FORM_LABEL, k.second), nullptr) << k.kind;
        EXPECT_EQ(Field_Of(&h.rec.comp2.s_p) != nullptr, k.spread) << k.kind;
        Form_Item_Rec *t_fb = Field_Of(&h.rec.comp2.t_fb);
        ASSERT_NE(t_fb, nullptr);
        EXPECT_EQ(t_fb->x1, 10 + 310);
    }
    // The longitudinal stress is brown on an active page; beta, gamma_M0 and
    // gamma_M1 follow; "genormt" locks both factors.
    Fill_Comp2(h.rec, 0);
    Build(2, 1);
    Form_Item_Rec *sigma = Field_Of(&h.rec.comp2.sigma_com_Ed);
    ASSERT_NE(sigma, nullptr);
    EXPECT_EQ(sigma->colour, 0x804000);
    EXPECT_EQ(Field_Of(&h.rec.comp2.beta)->colour, kBlack);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp2.gamma_M1)));
    EXPECT_EQ(Field_Of(&h.rec.comp2.gamma_M1)->y1, Field_Of(&h.rec.comp2.gamma_M0)->y1 + 22);
    // The stiffener rows clear the cut-out; web plates clear b_eff,t.
    h.rec.comp2.has_stiffeners = 1;
    h.rec.comp2.c_st = 12;
    h.rec.comp2.n_web_plates = 1;
    h.rec.comp2.b_eff_t = 40;
    Build(2, 1);
    EXPECT_NE(Field_Of(&h.rec.comp2.d_st), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp2.stiffener.l), nullptr);
    EXPECT_EQ(h.rec.comp2.c_st, 0.0);
    EXPECT_EQ(h.rec.comp2.b_eff_t, 0.0);
    // Unchecking the web plates clears their count after the edit.
    *Check_Box("Verstärkung des Stützenprofils durch Stegbleche")->bound_int = 0;
    Comp_Mask_Apply_Edit(&h.rec, 2);
    EXPECT_EQ(h.rec.comp2.n_web_plates, 0);
    EXPECT_EQ(h.rec.comp2.has_stiffeners, 1);
}

TEST_F(Column_Sketch, Comp2ConnectionDetailsAndArrows)
{
    // d_c = 200, t_fc = 15, r = 20 at 1 px/mm into (0,0)-(500,300): e = 40,
    // g = 120, h_c = 270, x_R = 280; H = 280 (y 10 to 290).
    // Welded: b_n = g = 120, h_b = 60, the lower flange row y_m = 290 − 60 =
    // 230, its flange 225-235; welds of leg px(5·1.414) = 7 at x_0 = 280.
    // Arrows px(40) = 40 long (h = 20) on row 230: the beam side at
    // x_0 + 7 + 20 = 307, the column side at 280 − 15 − 20 − 20 = 225 ("Fc").
    const int kConnecting = 0xc0c0d6, kWeld = 0x828282;
    struct Case {
        int kind;
        size_t welds, plates;
        int row, beam_x;
    } cases[] = {
        {0, 2, 0, 230, 307},
        // End plate u = 1.2·15 = 18: x_0 = 298, arrow at 298 + 7 + 20 = 325.
        {1, 2, 1, 230, 325},
        // Cleats: b_n = 2·120 + 10 + 40 = 290, y_m = 290 − 145 = 145, row
        // 145 + 2·5 = 155, beam side 280 + 10 + 5 + 20 = 315.
        {2, 0, 2, 155, 315},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.kind);
        Fill_Comp2(h.rec, k.kind);
        Record([&] { CompMask2_Draw_Screen_Sketch(&h.rec.comp2, 0, 0, 500, 300, 1.0, &out); });
        const std::vector<Box> welds = Fills(kWeld);
        ASSERT_EQ(welds.size(), k.welds);
        if (k.welds) {
            const int x_0 = k.kind == 1 ? 298 : 280;
            EXPECT_EQ(welds[0].left, x_0);
            EXPECT_EQ(welds[0].right, x_0 + 7);
            EXPECT_EQ(welds[0].bottom, 225);
            EXPECT_EQ(welds[1].top, 235);
        }
        EXPECT_EQ(Fills(kConnecting).size(), k.plates);
        const std::vector<Arrow> a = Arrows();
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[0].y, k.row);
        EXPECT_EQ(a[0].x, k.beam_x);
        EXPECT_EQ(a[1].x, 225);
        EXPECT_EQ(a[0].length, 40);
        EXPECT_EQ(Count_Text("Fc"), 1);
    }
    // The end plate: 280-298 from 235 + max(2·5, px(10)) = 245 up to
    // 70 − 5 − 10 = 55, with the dispersion lines from the flange's faces.
    Fill_Comp2(h.rec, 1);
    Record([&] { CompMask2_Draw_Screen_Sketch(&h.rec.comp2, 0, 0, 500, 300, 1.0, &out); });
    const std::vector<Box> plate = Fills(kConnecting);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].left, 280);
    EXPECT_EQ(plate[0].right, 298);
    EXPECT_EQ(plate[0].top, 55);
    EXPECT_EQ(plate[0].bottom, 245);
    EXPECT_TRUE(Has_Line(kBlack, 280, 245, 298, 235));
    EXPECT_TRUE(Has_Line(kBlack, 280, 215, 298, 225));
    // A throat of 0.1 or less: no welds, the end plate still drawn.
    h.rec.comp2.a_b = 0.1;
    Record([&] { CompMask2_Draw_Screen_Sketch(&h.rec.comp2, 0, 0, 500, 300, 1.0, &out); });
    EXPECT_TRUE(Fills(kWeld).empty());
    EXPECT_EQ(Fills(kConnecting).size(), 1u);
    // Small web: arrows of 15 pixels (half length 7).
    Fill_Comp2(h.rec, 0);
    h.rec.comp2.d_wc = 50;
    Record([&] { CompMask2_Draw_Screen_Sketch(&h.rec.comp2, 0, 0, 500, 300, 1.0, &out); });
    ASSERT_EQ(Arrows().size(), 2u);
    EXPECT_NEAR(Arrows()[0].length, 15, 1);
}

TEST_F(Column_Page, Comp3BoltedShowsGreenBeamRowsAndTheEffectiveWidth)
{
    const char *note = "grün gekennzeichnete Angaben sind nicht nachweisrelevant (grafische Darstellung)";
    Fill_Comp3(h.rec, 0);
    Build(3, 1);
    EXPECT_EQ(Find(FORM_LABEL, note), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp3.t_fb)->colour, kBlack);
    EXPECT_NE(Find(FORM_LABEL, "Schweißnaht Träger - Stütze"), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp3.b_eff_t_given), nullptr);
    Fill_Comp3(h.rec, 1);
    Build(3, 1);
    EXPECT_NE(Find(FORM_LABEL, note), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp3.t_fb)->colour, kGreen);
    EXPECT_EQ(Field_Of(&h.rec.comp3.s_c)->colour, kGreen);
    EXPECT_NE(Find(FORM_LABEL, "Schweißnaht Träger - Stirnblech"), nullptr);
    Form_Item_Rec *b_eff = Field_Of(&h.rec.comp3.b_eff_t_given);
    ASSERT_NE(b_eff, nullptr);
    EXPECT_EQ(b_eff->x1, 10 + 330);
    EXPECT_EQ(b_eff->colour, kBlack);
    EXPECT_NE(Find(FORM_LABEL, "i.A. ▓leff aus Grundkomponente 4"), nullptr);
    // The page offers no stiffeners: an edit through it clears them.
    h.rec.comp3.has_stiffeners = 1;
    Build(3, 1);
    EXPECT_EQ(Find(FORM_CHECK_BOX, "Verstärkung des Stützenprofils durch Stegsteifen"), nullptr);
    Comp_Mask_Apply_Edit(&h.rec, 3);
    EXPECT_EQ(h.rec.comp3.has_stiffeners, 0);
}

TEST_F(Column_Sketch, Comp3BeamStubPullsOnTheColumn)
{
    // d_c = 200, t_fc = 15, r = 20 at 1 px/mm into (0,0)-(500,300): h_c = 270,
    // e = 40, X_R = 280. Welded: b_n = 120, the tension flange row y_f =
    // 10 + 60 = 70, its flange 65-75; the stub from 280 to trunc(280 + 120 +
    // 7.07) = 407; its lower flange trunc(290 − 60 − 5) = 225 to 235. Arrows
    // trunc(40) long on y_f: trunc(280 − 15 − 20 − 20) = 225 and
    // trunc(20 + 7.07 + 280) = 307.
    const int kConnecting = 0xc0c0d6, kWeld = 0x828282;
    Fill_Comp3(h.rec, 0);
    Record([&] { CompMask3_Draw_Screen_Sketch(&h.rec.comp3, 0, 0, 500, 300, 1.0, &out); });
    std::vector<Box> sec = Fills(kSection);
    ASSERT_EQ(sec.size(), 4u);
    EXPECT_EQ(sec[0].left, 265);
    EXPECT_EQ(sec[1].right, 25);
    EXPECT_EQ(sec[2].left, 280);
    EXPECT_EQ(sec[2].right, 407);
    EXPECT_EQ(sec[2].top, 65);
    EXPECT_EQ(sec[2].bottom, 75);
    EXPECT_EQ(sec[3].top, 225);
    EXPECT_EQ(sec[3].bottom, 235);
    const std::vector<Box> welds = Fills(kWeld);
    ASSERT_EQ(welds.size(), 2u);
    EXPECT_EQ(welds[0].bottom, 65);
    EXPECT_EQ(welds[0].top, 58);
    EXPECT_EQ(welds[1].top, 75);
    EXPECT_TRUE(Fills(kConnecting).empty());
    std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 225);
    EXPECT_EQ(a[1].x, 307);
    EXPECT_EQ(a[0].y, 70);
    EXPECT_EQ(a[0].length, 40);
    EXPECT_EQ(Count_Text("Ft"), 2);
    // Bolted over 150: h_b = 75, y_f = 85; the end plate 280-298 from
    // trunc(85 − 5 − 10) = 70 to trunc(290 − 75 + 5 + 10) = 230; the outer
    // arrow starts at the plate's face plus the weld leg: trunc(20 + 7.07 + 298) = 325.
    Fill_Comp3(h.rec, 1);
    Record([&] { CompMask3_Draw_Screen_Sketch(&h.rec.comp3, 0, 0, 500, 300, 1.0, &out); });
    const std::vector<Box> plate = Fills(kConnecting);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].left, 280);
    EXPECT_EQ(plate[0].right, 298);
    EXPECT_EQ(plate[0].top, 70);
    EXPECT_EQ(plate[0].bottom, 230);
    a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].y, 85);
    EXPECT_EQ(a[1].x, 325);
    // Small web: arrows of 15 pixels.
    Fill_Comp3(h.rec, 0);
    h.rec.comp3.d_c = 50;
    Record([&] { CompMask3_Draw_Screen_Sketch(&h.rec.comp3, 0, 0, 500, 300, 1.0, &out); });
    ASSERT_EQ(Arrows().size(), 2u);
    EXPECT_NEAR(Arrows()[0].length, 15, 1);
}

TEST_F(Column_Sketch, RoundingPerLengthAndTruncationGiveDifferentPixels)
{
    // The same column at 0.925 px/mm: component 2 rounds each length
    // (x_R = 10 + px(270·0.925 = 249.75) = 260), component 3 truncates the
    // whole coordinate (trunc(10 + 249.75) = 259).
    Fill_Comp2(h.rec, 0);
    Record([&] { CompMask2_Draw_Screen_Sketch(&h.rec.comp2, 0, 0, 600, 300, 0.925, &out); });
    ASSERT_FALSE(Fills(kSection).empty());
    EXPECT_EQ(Fills(kSection)[0].right, 260);
    Fill_Comp3(h.rec, 0);
    Record([&] { CompMask3_Draw_Screen_Sketch(&h.rec.comp3, 0, 0, 600, 300, 0.925, &out); });
    ASSERT_FALSE(Fills(kSection).empty());
    EXPECT_EQ(Fills(kSection)[0].right, 259);
}
