// The screen side of components 8 to 12: their input pages (rows, locks,
// the mask variables between the hooks) and their screen sketches, drawn
// straight into a rectangle at a chosen scale so that every pixel can be
// worked out by hand from the record's dimensions.
#include "komp_test_util.h"
#include "kompscreen_test_util.h"

#include <cmath>

#include "stahl_ec3/komponenten/komp10screen.h"
#include "stahl_ec3/komponenten/komp11screen.h"
#include "stahl_ec3/komponenten/komp12screen.h"
#include "stahl_ec3/komponenten/komp8screen.h"
#include "stahl_ec3/komponenten/komp9screen.h"
#include "ui/formdraw.h"
#include "ui/maskbutton.h"
#include "ui/masks/mask_fixture.h"

using namespace screen_test;

namespace {

using Comp_Page = screen_test::Comp_Page;

void Fill_Comp8(Comp_Rec &r, double t, double b)
{
    Comp_Reset(&r, 8);
    Comp8_Rec &c = r.comp8;
    c.normed = 1;
    c.web_thickness = t;
    c.eff_width_tension = b;
    Matl_Init(&c.material);
}

void Fill_Comp9(Comp_Rec &r, double b, int tension, int compression, int shear, int cls, double net,
                double eff)
{
    Comp_Reset(&r, 9);
    Comp9_Rec &c = r.comp9;
    c.normed = 1;
    c.thickness = 10;
    c.width = b;
    c.tension = tension;
    c.compression = compression;
    c.shear = shear;
    c.section_class = cls;
    c.net_width = net;
    c.eff_width = eff;
    Matl_Init(&c.material);
}

void Fill_Comp10(Comp_Rec &r, int count)
{
    Comp_Reset(&r, 10);
    Comp10_Rec &c = r.comp10;
    c.normed = 1;
    c.bolt = komp_test::Table_Bolt();
    c.bolt_count = count;
    komp_test::Set_Plate(c.plate, 10, 100, 0);
}

void Fill_Comp11(Comp_Rec &r, int friction)
{
    Comp_Reset(&r, 11);
    Comp11_Rec &c = r.comp11;
    c.normed = 1;
    c.bolt = komp_test::Table_Bolt(6, 6);
    c.bolt.hv_set = friction;
    c.bolt.slip_resistant = friction;
    c.bolt_count = 2;
    c.shear_planes = 1;
}

// M20 in a 10 mm plate with n1 x n2 bolts and the distances given.
void Fill_Comp12(Comp_Rec &r, int n1, int n2, double e1, double e2, double p1, double p2)
{
    Comp_Reset(&r, 12);
    Comp12_Rec &c = r.comp12;
    c.normed = 1;
    c.bolt = komp_test::Table_Bolt();
    komp_test::Set_Plate(c.plate, 10, 200, 0);
    c.bolts_per_row_1 = n1;
    c.bolts_per_row_2 = n2;
    c.e1 = e1;
    c.e2 = e2;
    c.p1 = p1;
    c.p2 = p2;
    c.shear_planes = 1;
}

} // namespace

// ---------------------------------------------------------------------------
// Component 8

TEST_F(Comp_Page, Comp8RowsWeldThroatAndFactor)
{
    Fill_Comp8(h.rec, 8, 100);
    Build(8, 1);
    EXPECT_NE(Find(FORM_LABEL, "Grundkomponente 8:"), nullptr);
    Form_Item_Rec *t = Field_Of(&h.rec.comp8.web_thickness);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 10 + 280);
    EXPECT_NE(Field_Of(&h.rec.comp8.eff_width_tension), nullptr);
    EXPECT_NE(Find(FORM_LABEL, "i.A. ▓leff aus Grundkomponente 5"), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp8.weld_throat), nullptr);
    // gamma_M2 is not edited on this page; gamma_M0 is locked while "genormt" is set.
    EXPECT_EQ(Field_Of(&h.rec.comp8.gamma_M2), nullptr);
    ASSERT_NE(Field_Of(&h.rec.comp8.gamma_M0), nullptr);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp8.gamma_M0)));
    // The welds ignored: no throat row, and the page is 34 pixels shorter.
    h.rec.comp8.normed = 0;
    const int with_weld = Build(8, 1);
    EXPECT_TRUE(Editable(Field_Of(&h.rec.comp8.gamma_M0)));
    h.rec.comp8.ignore_welds = 1;
    const int without = Build(8, 1);
    EXPECT_EQ(Field_Of(&h.rec.comp8.weld_throat), nullptr);
    EXPECT_EQ(with_weld - without, 34);
    Form_Item_Rec *factor = Find(FORM_LABEL, "Materialsicherheitsbeiwert");
    ASSERT_NE(factor, nullptr);
    EXPECT_EQ(without, factor->y1 + 22);
}

TEST_F(Comp_Page, Comp8InactivePageKeepsTheMaterialEditable)
{
    Fill_Comp8(h.rec, 8, 100);
    h.rec.comp8.normed = 0;
    Build(8, 0);
    EXPECT_EQ(Find(FORM_LABEL, "Grundkomponente 8:")->colour, 0x828282);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp8.web_thickness)));
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp8.gamma_M0)));
    Form_Item_Rec *grade = Choice_Of(&h.rec.comp8.material.grade);
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(Editable(grade));
}

struct Comp8_Sketch : Sketch_Fixture {
    komp_test::Comp_Holder h;
};

TEST_F(Comp8_Sketch, TStubInSectionAndSideView)
{
    // t = 8, b = 100 at 1 pixel per mm into (0,0)-(400,300): f = 12, r = 24,
    // D = 4.5·8 + 100 = 136. Side view from x_l = trunc(10 + 136) + 10 = 156
    // to x_r = 390; plate from y 10 to y_f = trunc(12 + 10) = 22, web down to
    // y_e = trunc(10 + 136) = 146; root-radius line at trunc(24 + 22) = 46.
    Fill_Comp8(h.rec, 8, 100);
    Record([&] { CompMask8_Draw_Screen_Sketch(&h.rec.comp8, 0, 0, 400, 300, 1.0, &out); });
    EXPECT_EQ(out, 300);
    const std::vector<Box> web = Fills(kLavender);
    ASSERT_EQ(web.size(), 1u);
    EXPECT_EQ(web[0].left, 156);
    EXPECT_EQ(web[0].right, 390);
    EXPECT_EQ(web[0].top, 22);
    EXPECT_EQ(web[0].bottom, 146);
    // The section (centred on x_c = trunc(10 + 68) = 78, 136 wide and deep)
    // and the side view's plate share the section colour.
    const std::vector<Box> sec = Fills(kSection);
    ASSERT_GE(sec.size(), 2u);
    EXPECT_EQ(sec[0].left, 10);
    EXPECT_EQ(sec[0].right, 146);
    EXPECT_EQ(sec[0].top, 10);
    EXPECT_EQ(sec[0].bottom, 146);
    const Box &plate = sec.back();
    EXPECT_EQ(plate.left, 156);
    EXPECT_EQ(plate.top, 10);
    EXPECT_EQ(plate.bottom, 22);
    EXPECT_TRUE(Has_Line(kBlue, 390, 46, 156, 46));
    // The web's cut end painted out from trunc(78 − 4) to trunc(78 + 4).
    EXPECT_TRUE(Has_Line(GetKIVColor(-21) & 0xffffff, 74, 146, 82, 146));
    // Arrows: a = 0.5·100 = 50 pixels long, on y = trunc(50 + 24 + 12 + 10) = 96,
    // centred at trunc(25 + 156) = 181 and trunc(390 − 25) = 365.
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].x, 181);
    EXPECT_EQ(a[1].x, 365);
    EXPECT_EQ(a[0].y, 96);
    EXPECT_EQ(a[0].length, 50);
    EXPECT_EQ(Count_Text("Ft"), 2);
    EXPECT_EQ(pxQFgc(), kBlack);
}

TEST_F(Comp8_Sketch, NarrowWidthGivesShortestArrowsAndBadInputTheErrorText)
{
    // b = 20 at 1 px/mm: 0.5·20 = 10 < 15 pixels, so 15.
    Fill_Comp8(h.rec, 8, 20);
    Record([&] { CompMask8_Draw_Screen_Sketch(&h.rec.comp8, 0, 0, 400, 300, 1.0, &out); });
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0].length, 15, 1);
    Fill_Comp8(h.rec, 0.0, 100);
    Record([&] { CompMask8_Draw_Screen_Sketch(&h.rec.comp8, 20, 40, 400, 300, 1.0, &out); });
    Expect_Input_Error(20, 40);
    EXPECT_EQ(out, 260);
}

// ---------------------------------------------------------------------------
// Component 9

TEST_F(Comp_Page, Comp9ClassIsAnIndexWhileEditedAndItsRowsFollowTheSwitches)
{
    Fill_Comp9(h.rec, 100, 0, 0, 0, 4, 0, 0);
    Build(9, 1);
    EXPECT_EQ(h.rec.comp9.section_class, 3); // class 4 held as index 3
    EXPECT_EQ(Field_Of(&h.rec.comp9.width), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp9.net_width), nullptr);
    EXPECT_EQ(Choice_Of(&h.rec.comp9.section_class), nullptr);
    // Compression of class 4: the class list, its description and b_eff.
    h.rec.comp9.compression = 1;
    Comp_Mask_Apply_Edit(&h.rec, 9);
    EXPECT_EQ(h.rec.comp9.section_class, 4);
    Build(9, 1);
    EXPECT_NE(Field_Of(&h.rec.comp9.width), nullptr);
    Form_Item_Rec *list = Choice_Of(&h.rec.comp9.section_class);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x1, 10 + 260);
    EXPECT_NE(Find(FORM_LABEL, "örtliches Beulen vor Erreichen der Streckgrenze"), nullptr);
    Form_Item_Rec *eff = Field_Of(&h.rec.comp9.eff_width);
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(eff->y1, list->y1 + 14 + 22);
    EXPECT_EQ(Field_Of(&h.rec.comp9.net_width), nullptr);
    // Shear brings the net width on the tension row.
    Comp_Mask_Apply_Edit(&h.rec, 9);
    h.rec.comp9.shear = 1;
    Build(9, 1);
    Form_Item_Rec *net = Field_Of(&h.rec.comp9.net_width);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->y1, Check_Box_Of(&h.rec.comp9.tension)->y1);
    // A class outside 1-4 becomes index 0 or 3.
    Fill_Comp9(h.rec, 100, 0, 1, 0, 9, 0, 0);
    Comp_Mask_Save_Options(&h.rec, 9);
    EXPECT_EQ(h.rec.comp9.section_class, 3);
}

TEST_F(Comp_Page, Comp9HasTwoFactorsUnderOneLabel)
{
    Fill_Comp9(h.rec, 100, 1, 0, 0, 1, 0, 0);
    h.rec.comp9.normed = 0;
    const int y = Build(9, 1);
    Form_Item_Rec *label = Find(FORM_LABEL, "Materialsicherheitsbeiwerte");
    ASSERT_NE(label, nullptr);
    Form_Item_Rec *m0 = Field_Of(&h.rec.comp9.gamma_M0), *m2 = Field_Of(&h.rec.comp9.gamma_M2);
    ASSERT_NE(m0, nullptr);
    ASSERT_NE(m2, nullptr);
    EXPECT_EQ(m0->y1, label->y1);
    EXPECT_EQ(m2->y1, label->y1 + 22);
    EXPECT_TRUE(Editable(m2));
    EXPECT_EQ(y, label->y1 + 44);
    // Inactive: the thickness is locked, the material is not.
    Build(9, 0);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp9.thickness)));
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp9.gamma_M2)));
    EXPECT_TRUE(Editable(Choice_Of(&h.rec.comp9.material.grade)));
}

struct Comp9_Sketch : Sketch_Fixture {
    komp_test::Comp_Holder h;
    void Draw()
    {
        Record([&] { CompMask9_Draw_Screen_Sketch(&h.rec.comp9, 0, 0, 500, 300, 1.0, &out); });
    }
};

TEST_F(Comp9_Sketch, ViewsAndArrowsFollowTheActions)
{
    // b = 100 at 1 px/mm into (0,0)-(500,300): S = 2·100 = 200 pixels, the
    // arrows px(0.3·100) = 30 long on y_a = 10 + 50 = 60. Left view: x_m = 110,
    // from 10 to 210, y 10 to 110, arrows at 110 ∓ 60 = 50 and 170. Right
    // view ending at x_e: arrows at x_e − 160 and x_e − 40.
    struct Case {
        const char *what;
        int tension, compression, shear, cls;
        double eff;
        std::vector<Box> plates;
        int ft, fc, vp;
        std::vector<int> arrow_x; // horizontal arrows in drawing order
    } cases[] = {
        {"tension", 1, 0, 0, 1, 0, {{10, 10, 210, 110}}, 2, 0, 0, {50, 170}},
        {"compression class 2", 0, 1, 0, 2, 0, {{10, 10, 210, 110}}, 0, 2, 0, {50, 170}},
        {"tension and compression class 2: the right view touches the edge",
         1,
         1,
         0,
         2,
         0,
         {{10, 10, 210, 110}, {300, 10, 500, 110}},
         2,
         2,
         0,
         {50, 170, 340, 460}},
        // b_eff = 60: H = 60 centred, y from 10 + px(20) = 30 to 90, ending at 490.
        {"compression class 4 alone", 0, 1, 0, 4, 60, {{290, 30, 490, 90}}, 0, 2, 0, {330, 450}},
        {"compression class 4 without b_eff", 0, 1, 0, 4, 0, {}, 0, 0, 0, {}},
        {"shear alone: vertical arrows only", 0, 0, 1, 1, 0, {{10, 10, 210, 110}}, 0, 0, 2, {}},
        {"nothing", 0, 0, 0, 1, 0, {}, 0, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fill_Comp9(h.rec, 100, c.tension, c.compression, c.shear, c.cls, 0, c.eff);
        Draw();
        const std::vector<Box> p = Fills(kSection);
        ASSERT_EQ(p.size(), c.plates.size());
        for (size_t i = 0; i < p.size(); i++) {
            EXPECT_EQ(p[i].left, c.plates[i].left);
            EXPECT_EQ(p[i].top, c.plates[i].top);
            EXPECT_EQ(p[i].right, c.plates[i].right);
            EXPECT_EQ(p[i].bottom, c.plates[i].bottom);
        }
        EXPECT_EQ(Count_Text("Ft"), c.ft);
        EXPECT_EQ(Count_Text("Fc"), c.fc);
        EXPECT_EQ(Count_Text("Vp"), c.vp);
        std::vector<int> xs;
        for (const Arrow &a : Arrows()) {
            EXPECT_EQ(a.y, 60);
            EXPECT_EQ(a.length, 30);
            if (!a.vertical) xs.push_back(a.x);
        }
        EXPECT_EQ(xs, c.arrow_x);
        EXPECT_EQ(pxQFgc(), kBlack);
    }
}

TEST_F(Comp9_Sketch, HoleOnlyForANetWidthBetweenZeroAndTheWidth)
{
    // Net width 80: a hole of radius px(20·0.5) = 10 in the middle (110, 60),
    // filled with the sheet background.
    const int background = GetKIVColor(-21) & 0xffffff;
    for (double net : {80.0, 0.0, 100.0}) {
        Fill_Comp9(h.rec, 100, 1, 0, 0, 1, net, 0);
        Draw();
        const std::vector<Box> holes = Fills(background);
        if (net == 80.0) {
            ASSERT_EQ(holes.size(), 1u);
            EXPECT_EQ(holes[0].left, 100);
            EXPECT_EQ(holes[0].right, 120);
            EXPECT_EQ(holes[0].top, 50);
            EXPECT_EQ(holes[0].bottom, 70);
        } else {
            EXPECT_TRUE(holes.empty()) << net;
        }
    }
    // A net width above the width fails the check.
    Fill_Comp9(h.rec, 100, 1, 0, 0, 1, 120, 0);
    Draw();
    Expect_Input_Error(0, 0);
}

// ---------------------------------------------------------------------------
// Components 10 and 11: the bolt in mask units while edited, the counts

TEST_F(Comp_Page, BoltPagesHoldTheBoltInMaskUnitsAndRoundTheCountUp)
{
    // Both pages edit the bolt's areas in cm² and hand them back in mm², and
    // the number of bolts as a double written back as trunc(n + 0.1).
    for (int k : {10, 11}) {
        SCOPED_TRACE(k);
        if (k == 10)
            Fill_Comp10(h.rec, 2);
        else
            Fill_Comp11(h.rec, 0);
        Bolt_Rec &bolt = k == 10 ? h.rec.comp10.bolt : h.rec.comp11.bolt;
        int &count = k == 10 ? h.rec.comp10.bolt_count : h.rec.comp11.bolt_count;
        const double area_s = bolt.area_s; // 245 mm² of M20
        Build(k, 1);
        EXPECT_DOUBLE_EQ(bolt.area_s, area_s * 0.01);
        Form_Item_Rec *n = Field_On_Row_Of("Anzahl Schrauben");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->x1, 10 + (k == 10 ? 210 : 260));
        EXPECT_DOUBLE_EQ(*n->bound_double, 2.0);
        // Typed 0: the callback makes it 1; typed 2.95: the record gets 3.
        *n->bound_double = 0.0;
        n->value_fct(n->bound_double);
        EXPECT_EQ(*n->bound_double, 1.0);
        *n->bound_double = 2.95;
        Comp_Mask_Apply_Edit(&h.rec, k);
        EXPECT_EQ(count, 3);
        EXPECT_DOUBLE_EQ(bolt.area_s, area_s);
    }
}

TEST_F(Comp_Page, Comp10RowsAndLockedFactor)
{
    Fill_Comp10(h.rec, 2);
    const int y = Build(10, 1);
    EXPECT_NE(Find(FORM_LABEL, "Schrauben:"), nullptr);
    Form_Item_Rec *plate = Find(FORM_LABEL, "Blech:");
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp10.plate.t), nullptr);
    Form_Item_Rec *gamma = Field_Of(&h.rec.comp10.gamma_M2);
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(gamma->x1, 10 + 210);
    EXPECT_FALSE(Editable(gamma));
    EXPECT_EQ(y, gamma->y1 + 22);
    Build(10, 0);
    EXPECT_FALSE(Editable(Field_Of(&h.rec.comp10.plate.t)));
}

TEST_F(Comp_Page, Comp11FrictionRowsAndTheThreadBit)
{
    Fill_Comp11(h.rec, 0);
    h.rec.comp11.normed = 0;
    h.rec.comp11.shear_options = COMP11_THREAD_IN_SHEAR_PLANE | 3;
    Build(11, 1);
    EXPECT_EQ(Choice_Of(&h.rec.comp11.friction_class), nullptr);
    EXPECT_EQ(Field_Of(&h.rec.comp11.gamma_M3), nullptr);
    EXPECT_NE(Field_Of(&h.rec.comp11.packing_thickness), nullptr);
    // Leaving the page keeps only the thread bit.
    Comp_Mask_Apply_Edit(&h.rec, 11);
    EXPECT_EQ(h.rec.comp11.shear_options, COMP11_THREAD_IN_SHEAR_PLANE);
    h.rec.comp11.shear_options = 3;
    Build(11, 1);
    Comp_Mask_Apply_Edit(&h.rec, 11);
    EXPECT_EQ(h.rec.comp11.shear_options, 0);
    // A friction connection: the class list and gamma_M3 under gamma_M2.
    Fill_Comp11(h.rec, 1);
    h.rec.comp11.normed = 0;
    const int y = Build(11, 1);
    Form_Item_Rec *list = Choice_Of(&h.rec.comp11.friction_class);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->x1, 10 + 260);
    Form_Item_Rec *m2 = Field_Of(&h.rec.comp11.gamma_M2), *m3 = Field_Of(&h.rec.comp11.gamma_M3);
    ASSERT_NE(m2, nullptr);
    ASSERT_NE(m3, nullptr);
    EXPECT_EQ(m3->y1, m2->y1 + 22);
    EXPECT_TRUE(Editable(m3));
    EXPECT_EQ(y, m3->y1 + 22);
}

struct Bolt_Sketch : Sketch_Fixture {
    komp_test::Comp_Holder h;
};

TEST_F(Bolt_Sketch, Comp10BoltStandsUnderItsUpperArrow)
{
    // M20 at 2 px/mm into (0,0)-(300,400): grip px(20·2) = 40 above and
    // below the reference row, the axis at 10 + px(280/2 · 0.5·2) = 150.
    // y_r = 10 + 2·40 + px(2 k) + px(2 t_washer). Arrows px(0.8·20·2) = 32
    // long: the upper centred on 10 + 40 − 16 = 34, the lower on
    // 10 + px(2·380/2) + 16 − 40 = 366.
    Fill_Comp10(h.rec, 2);
    const Bolt_Rec &b = h.rec.comp10.bolt;
    Record([&] { CompMask10_Draw_Screen_Sketch(&h.rec.comp10, 0, 0, 300, 400, 2.0, &out); });
    const int head = Form_Round_Pixel(2 * b.head_k), washer = Form_Round_Pixel(2 * b.washer_t);
    const int yr = 10 + 80 + head + washer;
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_TRUE(a[0].vertical);
    EXPECT_EQ(a[0].x, 150);
    EXPECT_EQ(a[0].y, 34);
    EXPECT_EQ(a[1].y, 366);
    EXPECT_EQ(a[0].length, 32);
    EXPECT_EQ(Count_Text("Ft"), 2);
    // Shank, head and nut in (196,217,196); the package runs from yr − 40 to
    // yr + 40, the shank 20 pixels wide around the axis.
    const std::vector<Box> parts = Fills(0xc4d9c4);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].left, 130);
    EXPECT_EQ(parts[0].right, 170);
    const int head_washer = b.washer_count == 2 ? washer : 0;
    EXPECT_EQ(parts[1].bottom, yr - 40 - head_washer);
    EXPECT_EQ(parts[1].top, yr - 40 - head_washer - head);
    EXPECT_EQ(parts[2].top, yr + 40 + washer);
    EXPECT_EQ(pxQFgc(), kBlack);
}

TEST_F(Bolt_Sketch, Comp11ShearArrowsAroundTheReferenceRow)
{
    // y_r = 10 + px(2 k) + px(2 t_washer) + 40; arrows px(2·2·20) = 80 long,
    // 10 pixels above and below y_r, pointing right and left.
    Fill_Comp11(h.rec, 0);
    const Bolt_Rec &b = h.rec.comp11.bolt;
    Record([&] { CompMask11_Draw_Screen_Sketch(&h.rec.comp11, 0, 0, 300, 400, 2.0, &out); });
    const int yr = 10 + Form_Round_Pixel(2 * b.head_k) + Form_Round_Pixel(2 * b.washer_t) + 40;
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 2u);
    EXPECT_FALSE(a[0].vertical);
    EXPECT_EQ(a[0].x, 150);
    EXPECT_EQ(a[0].y, yr - 10);
    EXPECT_EQ(a[1].y, yr + 10);
    EXPECT_EQ(a[0].length, 80);
    EXPECT_EQ(Count_Text("Fv"), 2);
    // A fitted bolt with the thread in the shear plane fails the check.
    h.rec.comp11.bolt.fitted = 1;
    h.rec.comp11.shear_options = COMP11_THREAD_IN_SHEAR_PLANE;
    Record([&] { CompMask11_Draw_Screen_Sketch(&h.rec.comp11, 0, 0, 300, 400, 2.0, &out); });
    Expect_Input_Error(0, 0);
}

// ---------------------------------------------------------------------------
// Component 12

TEST_F(Comp_Page, Comp12CountsAndTheSingleRowRuleLock)
{
    // The rule of single-lap joints with one bolt row can be ticked only for
    // single shear, one bolt in the force direction and no spacing p1.
    struct Case {
        int planes, n1;
        double p1;
        bool editable;
    } cases[] = {{1, 1, 0.0, true}, {2, 1, 0.0, false}, {1, 2, 60.0, false}, {1, 1, 60.0, false}};
    for (const Case &k : cases) {
        Fill_Comp12(h.rec, k.n1, 1, 40, 30, k.p1, 0);
        h.rec.comp12.shear_planes = k.planes;
        Build(12, 1);
        Form_Item_Rec *rule = Check_Box_Of(&h.rec.comp12.single_row_single_shear);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(Editable(rule), k.editable) << k.planes << " " << k.n1 << " " << k.p1;
        EXPECT_EQ(rule->x1, 10 + 40);
    }
    // Both counts come back as trunc(n + 0.1); the rows across the force sit
    // below the heading "Quer zur Kraftrichtung:".
    Fill_Comp12(h.rec, 2, 3, 40, 30, 60, 70);
    const int y = Build(12, 1);
    Form_Item_Rec *across = Find(FORM_LABEL, "Quer zur Kraftrichtung:");
    ASSERT_NE(across, nullptr);
    Form_Item_Rec *e2 = Field_Of(&h.rec.comp12.e2);
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->y1, across->y1 + 22);
    EXPECT_EQ(e2->x1, 10 + 210);
    std::vector<Form_Item_Rec *> counts;
    for (Form_Item_Rec *it : Items(FORM_NUMBER_FIELD))
        if (it->value_fct == Mask_Clamp_Min_One_Fct) counts.push_back(it);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(*counts[0]->bound_double, 2.0);
    EXPECT_EQ(*counts[1]->bound_double, 3.0);
    *counts[0]->bound_double = 3.92;
    *counts[1]->bound_double = 0.95;
    Comp_Mask_Apply_Edit(&h.rec, 12);
    EXPECT_EQ(h.rec.comp12.bolts_per_row_1, 4);
    EXPECT_EQ(h.rec.comp12.bolts_per_row_2, 1);
    Form_Item_Rec *gamma = Field_Of(&h.rec.comp12.gamma_M2);
    ASSERT_NE(gamma, nullptr);
    EXPECT_EQ(y, gamma->y1 + 22);
}

struct Comp12_Sketch : Sketch_Fixture {
    komp_test::Comp_Holder h;
    void Draw()
    {
        Record([&] { CompMask12_Draw_Screen_Sketch(&h.rec.comp12, 0, 0, 400, 300, 1.0, &out); });
    }
    // Centres of the bolt positions: the green outlines' boxes.
    std::vector<std::pair<int, int>> Filled_Centres()
    {
        std::vector<std::pair<int, int>> c;
        for (const Box &b : Fills(kBoltFill)) c.push_back({(b.left + b.right) / 2, (b.top + b.bottom) / 2});
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        return c;
    }
};

TEST_F(Comp12_Sketch, OneBoltWithSpacingsShowsThreeEmptyPositionsAndAllDimensions)
{
    // M20, e1 = 40, e2 = 30, p1 = 60, p2 = 70 at 1 px/mm into (0,0)-(400,300):
    // two columns (p1 given), two rows (p2 given), H = 2·30 + 70 = 130.
    // x_1 = 400 − 20 − px(30) − 60 = 290, columns 290 and 350; rows at
    // 10 + 30 = 40 and 110; plate from x_p = 290 − 40 = 250 to 380, y 10 to 140.
    Fill_Comp12(h.rec, 1, 1, 40, 30, 60, 70);
    Draw();
    const std::vector<Box> neighbour = Fills(kLavender), plate = Fills(kSection);
    ASSERT_EQ(neighbour.size(), 1u);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(neighbour[0].left, 10);
    EXPECT_EQ(neighbour[0].right, 250);
    EXPECT_EQ(plate[0].left, 250);
    EXPECT_EQ(plate[0].right, 380);
    EXPECT_EQ(plate[0].top, 10);
    EXPECT_EQ(plate[0].bottom, 140);
    // One filled bolt at (290, 40); four hole outlines in green.
    const auto filled = Filled_Centres();
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_NEAR(filled[0].first, 290, 1);
    EXPECT_NEAR(filled[0].second, 40, 1);
    // Dimensions 10 above the bottom and 10 left of the right edge.
    EXPECT_TRUE(Has_Line(kBlack, 350, 290, 290, 290));
    EXPECT_TRUE(Has_Line(kBlack, 290, 290, 250, 290));
    EXPECT_TRUE(Has_Line(kBlack, 390, 10, 390, 40));
    EXPECT_TRUE(Has_Line(kBlack, 390, 40, 390, 110));
    EXPECT_TRUE(Has_Line(kBlack, 390, 110, 390, 140));
    EXPECT_EQ(Count_Text("p1"), 1);
    EXPECT_EQ(Count_Text("e1"), 1);
    EXPECT_EQ(Count_Text("p2"), 1);
    EXPECT_EQ(Count_Text("e2"), 2);
    // One arrow "Fb": g = px(2·20) = 40 long, centred on (290 − 40, 40).
    const std::vector<Arrow> a = Arrows();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].x, 250);
    EXPECT_EQ(a[0].y, 40);
    EXPECT_EQ(a[0].length, 40);
    EXPECT_EQ(Count_Text("Fb"), 1);
    EXPECT_EQ(pxQFgc(), kBlack);
}

TEST_F(Comp12_Sketch, PatternsOfBoltsAndTheirArrows)
{
    struct Case {
        const char *what;
        int n1, n2;
        double e1, e2, p1, p2;
        size_t filled, arrows;
        int arrow_length;
        const char *label;
        int p1_dims, e1_dims, p2_dims, e2_dims;
    } cases[] = {
        // No spacings and no e1: the plate fills the width, one column, no p1 or e1.
        {"no spacings", 1, 1, 0, 30, 0, 0, 1, 1, 40, "Fb", 0, 0, 0, 2},
        // Three rows across: arrows 40 / 3 = 13 long, "Fb/6".
        {"two by three", 2, 3, 40, 30, 60, 70, 6, 3, 13, "Fb/6", 1, 1, 1, 2},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Fill_Comp12(h.rec, k.n1, k.n2, k.e1, k.e2, k.p1, k.p2);
        Draw();
        EXPECT_EQ(Filled_Centres().size(), k.filled);
        EXPECT_EQ(Arrows().size(), k.arrows);
        for (const Arrow &a : Arrows()) EXPECT_NEAR(a.length, k.arrow_length, 1);
        EXPECT_EQ(Count_Text(k.label), (int)k.arrows);
        EXPECT_EQ(Count_Text("p1"), k.p1_dims);
        EXPECT_EQ(Count_Text("e1"), k.e1_dims);
        EXPECT_EQ(Count_Text("p2"), k.p2_dims);
        EXPECT_EQ(Count_Text("e2"), k.e2_dims);
    }
    // Without e1 the plate runs from 10 to 380; with three rows the lower
    // "e2" runs from the third row 40 + 2·70 = 180 down to 210.
    Fill_Comp12(h.rec, 1, 1, 0, 30, 0, 0);
    Draw();
    ASSERT_EQ(Fills(kSection).size(), 1u);
    EXPECT_EQ(Fills(kSection)[0].left, 10);
    EXPECT_TRUE(Fills(kLavender).empty());
    Fill_Comp12(h.rec, 2, 3, 40, 30, 60, 70);
    Draw();
    EXPECT_TRUE(Has_Line(kBlack, 390, 180, 390, 210));
    // Two bolts in a row without their pitch fail the check.
    Fill_Comp12(h.rec, 2, 1, 40, 30, 0, 0);
    Draw();
    Expect_Input_Error(0, 0);
}
