// The flange cleat (6), the beam flange in compression (7), the separation
// layer splice (15) and the haunch (20) in the module: extents from the
// sketch formulas, what each view draws, the report sketch and a whole
// report of each example input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "komp_test_util.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/komponenten/komp_shared.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Drawn;
using komp_test::Expect_Texts;
using komp_test::Written;

TEST(Comp_Sketch_6_20, Extents)
{
    double w1 = 0, w2 = 0, h = 0;
    // Component 6: t_2 = 0 is drawn as b_a / 20 = 10; e = e_b of the M20 bolt (35.03):
    // w1 = 0.3 * 200 + (4 + 35.03) + max(1.5 * 100, 4 + 35.03) + 10 = 259.03, w2 = 200,
    // h = 100 + 35.03 + 100 = 235.03.
    Comp6_Rec c6;
    Comp6_Init(&c6);
    c6.bolt = komp_test::Table_Bolt(6, 5);
    c6.l_1a = 100.0, c6.b_a = 200.0, c6.g_a = 4.0;
    Comp6_Get_Sketch_Extents(&c6, &w1, &w2, &h);
    EXPECT_NEAR(w1, 60.0 + 4.0 + c6.bolt.head_e + 150.0 + 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(w2, 200.0);
    EXPECT_NEAR(h, 100.0 + c6.bolt.head_e + 100.0, 1e-9);
    // Component 7: h in every direction.
    Comp7_Rec c7;
    Comp7_Init(&c7);
    c7.h = 400.0;
    Comp7_Get_Sketch_Extents(&c7, &w1, &w2, &h);
    EXPECT_EQ(w1, 400.0);
    EXPECT_EQ(w2, 400.0);
    EXPECT_EQ(h, 400.0);
    // Component 15: w1 = 2 t_p + t_e + 2 max(h_b / 2, 10 t_p) = 40 + 10 + 400 = 450, no view 2,
    // h = 2 u_e + l_e = 340.
    Comp15_Rec c15;
    Comp15_Set_Defaults(&c15);
    Comp15_Get_Sketch_Extents(&c15, &w1, &w2, &h);
    EXPECT_EQ(w1, 450.0);
    EXPECT_EQ(w2, 0.0);
    EXPECT_EQ(h, 340.0);
    // Component 20: w1 = 12 t_f,b + L_v, w2 = max(b_f,v, b_f,b), h = 18 t_f,b + h_b + L_v tan alpha_v.
    Comp20_Rec c20;
    Comp20_Init(&c20);
    c20.t_f_b = 10.0, c20.L_v = 600.0, c20.b_f_v = 160.0, c20.b_f_b = 150.0, c20.h_b = 300.0,
    c20.alpha_v = 20.0;
    double only_h = -1;
    Comp20_Get_Sketch_Extents(&c20, nullptr, nullptr, &only_h); // null outputs are skipped
    Comp20_Get_Sketch_Extents(&c20, &w1, &w2, &h);
    EXPECT_EQ(w1, 720.0);
    EXPECT_EQ(w2, 160.0);
    EXPECT_NEAR(h, 180.0 + 300.0 + 600.0 * std::tan(20.0 * M_PI / 180.0), 1e-9);
    EXPECT_EQ(only_h, h);
}

TEST(Comp_Sketch_6_20, CleatViews)
{
    Comp6_Rec c;
    Comp6_Set_Defaults(&c);
    const std::string side = Drawn([&](FILE *f) { Comp6_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_EQ(Count(side, "«Fa»"), 2) << side;
    EXPECT_EQ(Count(side, "«M20"), 1) << side;
    const std::string front = Drawn([&](FILE *f) { Comp6_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 2); });
    EXPECT_EQ(Count(front, "«Fa»"), 0) << front;
    EXPECT_NE(front, "");
    // Without an edge distance of the bolt row there is one dimension less.
    Comp6_Rec no_e = c;
    no_e.e_1 = 0.1;
    const std::string side_no_e =
        Drawn([&](FILE *f) { Comp6_Draw_Sketch(&no_e, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_LT(side_no_e.size(), side.size());
    for (int view : {0, 3})
        EXPECT_EQ(Drawn([&](FILE *f) { Comp6_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, view); }), "");
}

TEST(Comp_Sketch_6_20, FlangeViewWithAndWithoutShear)
{
    Comp7_Rec c;
    Comp7_Init(&c);
    c.h = 400.0, c.t_f = 13.5;
    const std::string plain = Drawn([&](FILE *f) { Comp7_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_EQ(Count(plain, "«Fc»"), 2) << plain;
    EXPECT_EQ(Count(plain, "«V»"), 0) << plain;
    c.V_Ed = 0.2;
    const std::string shear = Drawn([&](FILE *f) { Comp7_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_EQ(Count(shear, "«V»"), 2) << shear;
    EXPECT_EQ(Drawn([&](FILE *f) { Comp7_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 2); }), "");
}

TEST(Comp_Sketch_6_20, LayerSpliceDrawsEveryRow)
{
    Comp15_Rec c;
    Comp15_Set_Defaults(&c);
    c.n_s = 3;
    c.z_r[2] = 0.0;
    const std::string side = Drawn([&](FILE *f) { Comp15_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_EQ(Count(side, "«M20"), 3) << side;
    EXPECT_EQ(Count(side, "«Fc»"), 2) << side;
    EXPECT_EQ(Drawn([&](FILE *f) { Comp15_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 2); }), "");
}

TEST(Comp_Sketch_6_20, HaunchArrowsFollowTheParts)
{
    Comp20_Rec c;
    Comp20_Set_Defaults(&c);
    const std::string both = Drawn([&](FILE *f) { Comp20_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_EQ(Count(both, "«Fcf»"), 1) << both;
    EXPECT_EQ(Count(both, "«Fcw»"), 1) << both;
    EXPECT_EQ(Count(both, "«20°»"), 1) << both;
    c.haunch_beam = c.haunch_column = 0;
    const std::string none = Drawn([&](FILE *f) { Comp20_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); });
    EXPECT_EQ(Count(none, "«Fc"), 0) << none;
    EXPECT_LT(none.size(), both.size());
    EXPECT_NE(Drawn([&](FILE *f) { Comp20_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 2); }), "");
}

TEST(Comp_Sketch_6_20, ReportSketchOfEachComponent)
{
    for (int n : {6, 7, 15, 20}) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        Comp_Reset(&h.rec, n);
        Comp_Set_Defaults(&h.rec, n);
        testutil::Doc_Capture doc;
        Comp_Write_Report_Sketch(&h.rec, n, doc.stream(), 0.0);
        const std::string text = doc.raw();
        EXPECT_EQ(Count(text, "#SHOWGRAFIC"), 1) << text;
        EXPECT_NE(text.find(" -1\n#OLI_YPOS 4 0\n#OLI_YPOS 1 -0.5\n"), std::string::npos) << text;
    }
}

TEST(Comp_Sketch_6_20, WholeReportOfEachExample)
{
    // The example input of every component computes and verifies a small load: chapters,
    // sketch, echo, loads, the calculation and the verdict.
    for (int n : {6, 7, 15, 20}) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        Comp_Reset(&h.rec, n);
        Comp_Set_Defaults(&h.rec, n);
        h.rec.state = 1;
        h.set_loads({{1000.0, 0.0, 0.0}});
        h.rec.options.results = 2;
        h.rec.options.graphics = 1;
        h.rec.options.input_echo = 1;
        h.rec.options.design_forces = 1;
        testutil::Doc_Capture doc;
        Comp_Report(&h.rec, n, doc.stream());
        const std::string text = doc.text();
        EXPECT_TRUE(testutil::Contains(text, "Eingabeprotokoll")) << text;
        EXPECT_TRUE(testutil::Contains(text, Doc_Get_Text_Proof_Done())) << text;
        EXPECT_GT(h.u(0), 0.0);
        EXPECT_LT(h.u(0), 1.0);
        EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
    }
}

const int FOUR[] = {6, 7, 15, 20};

// The resistance a component stores.
double Resistance(const Comp_Rec &r, int n)
{
    switch (n) {
    case 6:
        return r.comp6.F_a_Rd;
    case 7:
        return r.comp7.F_c_fb_Rd;
    case 15:
        return r.comp15.F_c_e_Rd;
    default:
        return r.comp20.F_c_v_Rd;
    }
}

TEST(Comp_Module_6_20, SameResultWithAndWithoutDocument)
{
    for (int n : FOUR) {
        Comp_Holder h;
        Comp_Reset(&h.rec, n);
        Comp_Set_Defaults(&h.rec, n);
        ASSERT_EQ(Comp_Check_And_Calc(&h.rec, n, nullptr, 1), 0) << n;
        const double silent = Resistance(h.rec, n);
        EXPECT_GT(silent, 0.0) << n;
        for (int detail : {0, 1, 2}) {
            SCOPED_TRACE(n * 10 + detail);
            testutil::Doc_Capture doc;
            EXPECT_EQ(Comp_Check_And_Calc(&h.rec, n, doc.stream(), detail), 0);
            EXPECT_EQ(Resistance(h.rec, n), silent);
            EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
        }
    }
}

TEST(Comp_Module_6_20, PartialFactorsFromTheAnnex)
{
    komp_test::Annex_Guard annex; // gamma_M2 = 1.25
    NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    ec3->ec3_1.gamma_M0 = 1.05;
    ec3->ec3_1.gamma_M1 = 1.15;
    Comp_Holder h;
    for (int n : FOUR) {
        Comp_Reset(&h.rec, n);
        Comp_Refresh(&h.rec, n);
    }
    EXPECT_EQ(h.rec.comp6.gamma_M0, 1.05);
    EXPECT_EQ(h.rec.comp6.gamma_M2, 1.25);
    EXPECT_EQ(h.rec.comp7.gamma_M0, 1.05);
    EXPECT_EQ(h.rec.comp7.gamma_M2, 1.25);
    EXPECT_EQ(h.rec.comp15.gamma_M0, 1.05);
    EXPECT_EQ(h.rec.comp15.gamma_M2, 1.25);
    EXPECT_EQ(h.rec.comp20.gamma_M0, 1.05);
    EXPECT_EQ(h.rec.comp20.gamma_M1, 1.15);
    // The user's own factors stay.
    h.rec.comp20.normed = 0;
    h.rec.comp20.gamma_M1 = 1.3;
    Comp_Refresh(&h.rec, 20);
    EXPECT_EQ(h.rec.comp20.gamma_M1, 1.3);
}

TEST(Comp_Module_6_20, CopiesCarryNoResults)
{
    Comp_Holder h;
    for (int n : FOUR) {
        Comp_Reset(&h.rec, n);
        Comp_Set_Defaults(&h.rec, n);
        ASSERT_EQ(Comp_Check_And_Calc(&h.rec, n, nullptr, 1), 0) << n;
    }
    Comp6_Rec c6{};
    Comp6_Copy(&h.rec.comp6, &c6);
    EXPECT_EQ(c6.F_a_Rd, 0.0);
    EXPECT_EQ(c6.l_eff, 0.0);
    EXPECT_EQ(c6.b_a, 260.0);
    Comp7_Rec c7{};
    Comp7_Copy(&h.rec.comp7, &c7);
    EXPECT_EQ(c7.F_c_fb_Rd, 0.0);
    EXPECT_EQ(c7.W, h.rec.comp7.W);
    Comp15_Rec c15{};
    Comp15_Copy(&h.rec.comp15, &c15);
    EXPECT_EQ(c15.F_c_e_Rd, 0.0);
    EXPECT_EQ(c15.sigma_m_zul, 0.0);
    EXPECT_EQ(c15.z_r[1], 105.0);
    Comp20_Rec c20{};
    h.rec.comp20.dimension_rules = 0;
    Comp20_Copy(&h.rec.comp20, &c20);
    EXPECT_EQ(c20.F_c_v_Rd, 0.0);
    EXPECT_EQ(c20.F_c_f, 0.0);
    EXPECT_EQ(c20.dimension_rules, 1); // not copied
    EXPECT_EQ(c20.L_v, 1200.0);
    // A null source leaves the target initialised.
    c6.normed = c7.normed = c15.normed = c20.normed = 0;
    Comp6_Copy(nullptr, &c6);
    Comp7_Copy(nullptr, &c7);
    Comp15_Copy(nullptr, &c15);
    Comp20_Copy(nullptr, &c20);
    EXPECT_EQ(c6.normed + c7.normed + c15.normed + c20.normed, 4);
    EXPECT_EQ(c6.tstub_switch, 1);
    EXPECT_EQ(c15.uniform, 1);
}

TEST(Comp_Module_6_20, ModuleDataFileRoundTripAndEmptyBlocks)
{
    for (int n : FOUR) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        Comp_Reset(&h.rec, n);
        Comp_Set_Defaults(&h.rec, n);
        h.rec.state = 1;
        h.set_loads({{1000.0, 2000.0, 0.0}}, {"eins"});
        const std::string first = Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &h.rec, n), 0); });
        Comp_Holder back;
        testutil::Input in(first);
        ASSERT_EQ(Comp_Read_File(in.f, &back.rec, n), 0);
        ASSERT_EQ(back.rec.load_count, 1);
        const std::string second = Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &back.rec, n), 0); });
        Comp_Holder again;
        testutil::Input in2(second);
        ASSERT_EQ(Comp_Read_File(in2.f, &again.rec, n), 0);
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp_Write_File(f, &again.rec, n), 0); }), second);
        // The example read back computes the same resistance.
        ASSERT_EQ(Comp_Check_And_Calc(&h.rec, n, nullptr, 1), 0);
        ASSERT_EQ(Comp_Check_And_Calc(&again.rec, n, nullptr, 1), 0);
        EXPECT_NEAR(Resistance(again.rec, n), Resistance(h.rec, n), 1e-6 * Resistance(h.rec, n));
        // A block of version 0 or below holds nothing and changes nothing.
        for (const char *block : {" 0\n", " -1\n"}) {
            const std::string before = Written([&](FILE *f) { EXPECT_EQ(Comp_Write(f, &h.rec, n), 0); });
            testutil::Input empty(block);
            ASSERT_EQ(Comp_Read(empty.f, &h.rec, n), 0);
            EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(Comp_Write(f, &h.rec, n), 0); }), before);
        }
    }
}

} // namespace

namespace {

TEST(Comp_Sketch_6_20, DimensionValues)
{
    // Component 7, h = 400, t_f = 13.5: t_f and h right of the beam.
    Comp7_Rec c7;
    Comp7_Init(&c7);
    c7.h = 400.0, c7.t_f = 13.5;
    auto t7 =
        komp_test::Texts(Drawn([&](FILE *f) { Comp7_Draw_Sketch(&c7, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); }));
    Expect_Texts(t7, {{"13", 1}, {"400", 1}});

    // Component 15 example: plates t_p = 20 either side of the layer t_e = 10;
    // z_se - z_s = 160 - 150 = 10, t_fb = 10.7, h_b = 300, l_e = 320; the rows
    // z_r = -105 and +105 from the system axis; z_se = 160 and z_s = 150.
    Comp15_Rec c15;
    Comp15_Set_Defaults(&c15);
    auto t15 =
        komp_test::Texts(Drawn([&](FILE *f) { Comp15_Draw_Sketch(&c15, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); }));
    Expect_Texts(
        t15, {{"20", 2}, {"10", 3}, {"7", 1}, {"300", 1}, {"320", 1}, {"105", 2}, {"160", 1}, {"150", 1}});

    // Component 6 example: g_a = 12 above the view, e_1 = 40 right of it;
    // view 2 the cleat width b_a = 260.
    Comp6_Rec c6;
    Comp6_Set_Defaults(&c6);
    auto side6 =
        komp_test::Texts(Drawn([&](FILE *f) { Comp6_Draw_Sketch(&c6, f, 10.0, 0.0, 0.0, 0.6, 0.6, 1); }));
    EXPECT_GE(side6["12"], 1);
    EXPECT_EQ(side6["40"], 1);
    auto front6 =
        komp_test::Texts(Drawn([&](FILE *f) { Comp6_Draw_Sketch(&c6, f, 10.0, 0.0, 0.0, 0.6, 0.6, 2); }));
    EXPECT_EQ(front6["260"], 1);
}

TEST(Comp_Sketch_6_20, HaunchSectionHangsTowardTheBeam)
{
    // View 2 of the haunch: the haunch's T stands at the top of the view with
    // its flange, its web reaching down to the beam's flange. Above the
    // view's top y0 + 18 t_f,b + h_b + h_v (h_v = 1200 tan 20° = 436.8 mm)
    // stands only the b_f,v dimension 0.6 cm higher with its text, well
    // within 5 cm of paper (50 mm at the scale 10); a T drawn away from the
    // beam would reach h_v - 12 t_f,b = 274.8 mm above the top.
    Comp20_Rec c;
    Comp20_Set_Defaults(&c);
    const double top = 18.0 * c.t_f_b + c.h_b + c.L_v * std::tan(c.alpha_v * M_PI / 180.0);
    komp_test::View_Block block;
    Plot_Reset_Bounding_Box();
    Comp20_Draw_Sketch(&c, block.f(), 10.0, 0.0, 0.0, 0.6, 0.6, 2);
    double y_min = 0, y_max = 0;
    Plot_Get_Bounding_Box(nullptr, &y_min, nullptr, &y_max);
    EXPECT_LE(y_max, top + 50.0);
    EXPECT_GE(y_max, top);
}

} // namespace
