// Sketches of the plate and bolt components 8 to 12: extents from the
// sketch formulas, the views each component draws, and the report sketch of
// the module for each of them.
#include <gtest/gtest.h>

#include <string>

#include "komp_test_util.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/elements/boltsketch.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Drawn;
using komp_test::Table_Bolt;
using komp_test::View_Block;

std::string Drawn_12(const Comp12_Rec &c, int view)
{
    return Drawn([&](FILE *f) { Comp12_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, view); });
}

// The M20 bolt of the tables with the HV set: washer t_w = 4, D_w = 37,
// head k = 12.5, nut m = 16.
Bolt_Rec M20()
{
    Bolt_Rec b = Table_Bolt(6, 5);
    EXPECT_EQ(b.washer_t, 4.0);
    EXPECT_EQ(b.washer_d, 37.0);
    EXPECT_EQ(b.head_k, 12.5);
    EXPECT_EQ(b.nut_m, 16.0);
    return b;
}

TEST(Comp_Parts_Sketch, Extents)
{
    double w1 = 0, w2 = 0, h = 0;
    // Component 8, t_wb = 8, b_eff = 100: w1 = h = 4.5 * 8 + 100 = 136, w2 = 1.5 * 100 = 150.
    Comp8_Rec c8;
    Comp8_Init(&c8);
    c8.web_thickness = 8.0;
    c8.eff_width_tension = 100.0;
    Comp8_Get_Sketch_Extents(&c8, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(w1, 136.0);
    EXPECT_DOUBLE_EQ(w2, 150.0);
    EXPECT_DOUBLE_EQ(h, 136.0);

    // Component 9: the plate length both wide (2 b without one), b high.
    Comp9_Rec c9;
    Comp9_Init(&c9);
    c9.width = 280.0;
    Comp9_Get_Sketch_Extents(&c9, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(w1, 560.0);
    EXPECT_DOUBLE_EQ(w2, 560.0);
    EXPECT_DOUBLE_EQ(h, 280.0);

    // Components 10 and 11: 4 D_w = 148 wide; heights
    // 2 * 4 + 0.5 * 12.5 + 4.15 * 20 + 16 + 12.5 = 125.75 and with 2.15 d: 85.75.
    Comp10_Rec c10;
    Comp10_Init(&c10);
    c10.bolt = M20();
    Comp10_Get_Sketch_Extents(&c10, &w1, &w2, &h);
    EXPECT_DOUBLE_EQ(w1, 148.0);
    EXPECT_DOUBLE_EQ(w2, 148.0);
    EXPECT_DOUBLE_EQ(h, 125.75);
    Comp11_Rec c11;
    Comp11_Init(&c11);
    c11.bolt = M20();
    double only_h = -1.0;
    Comp11_Get_Sketch_Extents(&c11, nullptr, nullptr, &only_h); // null outputs are skipped
    EXPECT_DOUBLE_EQ(only_h, 85.75);
    // A bolt without dimensions: the height is not below 0.
    c11.bolt.head_k = -200.0;
    Comp11_Get_Sketch_Extents(&c11, nullptr, nullptr, &only_h);
    EXPECT_EQ(only_h, 0.0);

    // Component 12, t = 10.
    struct Case {
        const char *what;
        int rows, per_row, planes;
        double e1, e2, p1, p2, w, h;
    };
    const Case cases[] = {
        // L = 2 * 70 + 40 = 180; H1 = 0.5 * 12.5 + 5 + 16 + 12.5 + 10 + 3 + 8 = 60.75,
        // H2 = 2 * 80 + 2 * 30 = 220.
        {"2 x 3", 2, 3, 1, 40, 30, 70, 80, 180, 220},
        // One bolt without distances: L = 5 d + e1 = 140, H2 = 2 * 3 d = 120;
        // two planes add t/2 to H1: 65.75.
        {"one bolt, two planes", 1, 1, 2, 40, 0, 0, 0, 140, 120},
        // One row with p1: L = 2 p1 + e1 = 160; one bolt per row with p2: H2 = p2 + 2 e2 = 110.
        {"derived row and column", 1, 1, 1, 20, 30, 70, 50, 160, 110},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Comp12_Rec c12;
        Comp12_Init(&c12);
        c12.bolt = M20();
        c12.plate.t = 10.0;
        c12.bolts_per_row_1 = k.rows;
        c12.bolts_per_row_2 = k.per_row;
        c12.shear_planes = k.planes;
        c12.e1 = k.e1;
        c12.e2 = k.e2;
        c12.p1 = k.p1;
        c12.p2 = k.p2;
        Comp12_Get_Sketch_Extents(&c12, &w1, &w2, &h);
        EXPECT_DOUBLE_EQ(w1, k.w);
        EXPECT_DOUBLE_EQ(w2, k.w);
        EXPECT_DOUBLE_EQ(h, k.h);
    }
}

TEST(Comp_Parts_Sketch, PlateViewsByKind)
{
    Comp9_Rec c;
    Comp9_Set_Defaults(&c);
    c.tension = 0;
    c.shear = 0;
    c.compression = 1;
    struct Case {
        int section_class;
        double b_eff;
        bool view1, view2;
    };
    // Class 4 alone: no face view, the strip of b_eff; class 2 alone: the face with "Fc", no strip.
    for (const Case &k :
         {Case{4, 200.0, false, true}, Case{4, 0.0, false, false}, Case{2, 0.0, true, false}}) {
        SCOPED_TRACE(k.section_class);
        c.section_class = k.section_class;
        c.eff_width = k.b_eff;
        for (int view : {1, 2}) {
            View_Block block;
            Comp9_Draw_Sketch(&c, block.f(), 10.0, 0.0, 0.0, 0.6, 0.6, view);
            EXPECT_EQ(Count(block.drawn(), "«Fc»"), (view == 1 ? k.view1 : k.view2) ? 2 : 0) << view;
        }
    }
    // Tension with a hole: the thickness label and "Ft" twice; shear adds "Vp" twice.
    c.compression = 0;
    c.tension = 1;
    c.shear = 1;
    View_Block face;
    Comp9_Draw_Sketch(&c, face.f(), 10.0, 0.0, 0.0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(face.drawn(), "«Ft»"), 2);
    EXPECT_EQ(Count(face.drawn(), "«Vp»"), 2);
    EXPECT_EQ(Count(face.drawn(), "«Blechdicke 8.0 mm»"), 1);
}

TEST(Comp_Parts_Sketch, BearingViews)
{
    Comp12_Rec c;
    Comp12_Init(&c);
    c.bolt = M20();
    c.plate.t = 10.0;
    c.bolts_per_row_2 = 1;
    c.e1 = 40.0;
    c.e2 = 30.0;
    // One bolt: one size label in the section, the force label "Fb" in the plan.
    const std::string one_bolt = Drawn_12(c, 1);
    EXPECT_EQ(Count(one_bolt, "«M20"), 1);
    EXPECT_EQ(Count(Drawn_12(c, 2), "«Fb»"), 1);
    // One row with a pitch p1: a second bolt is drawn, without its size label.
    c.p1 = 70.0;
    const std::string two_bolts = Drawn_12(c, 1);
    EXPECT_EQ(Count(two_bolts, "«M20"), 1);
    EXPECT_GT(two_bolts.size(), one_bolt.size() + 100);
    EXPECT_EQ(bolt_sketch_labels, 1); // switched on again
    // 2 rows of 2 bolts: each counted row carries "Fb/4".
    c.bolts_per_row_1 = 2;
    c.bolts_per_row_2 = 2;
    c.p2 = 80.0;
    EXPECT_EQ(Count(Drawn_12(c, 2), "«Fb/4»"), 2);
    // Other views draw nothing.
    for (int view : {0, 3}) EXPECT_EQ(Drawn_12(c, view), "") << view;
}

TEST(Comp_Parts_Sketch, BoltViewsHaveOneView)
{
    Comp10_Rec c10;
    Comp10_Set_Defaults(&c10);
    Comp11_Rec c11;
    Comp11_Set_Defaults(&c11);
    {
        View_Block two;
        Comp10_Draw_Sketch(&c10, two.f(), 10.0, 0.0, 0.0, 0.6, 0.6, 2);
        Comp11_Draw_Sketch(&c11, two.f(), 10.0, 0.0, 0.0, 0.6, 0.6, 2);
        EXPECT_EQ(two.drawn(), "");
    }
    View_Block one;
    Comp10_Draw_Sketch(&c10, one.f(), 10.0, 0.0, 0.0, 0.6, 0.6, 1);
    Comp11_Draw_Sketch(&c11, one.f(), 10.0, 0.0, 0.0, 0.6, 0.6, 1);
    EXPECT_EQ(Count(one.drawn(), "«Ft»"), 2);
    EXPECT_EQ(Count(one.drawn(), "«Fv»"), 2);
}

TEST(Comp_Parts_Sketch, ReportSketchOfEachComponent)
{
    // The example input of every component draws its report sketch through the module.
    for (int n : {8, 9, 10, 11, 12}) {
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

} // namespace
