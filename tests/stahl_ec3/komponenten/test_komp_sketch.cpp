// Report sketch of the component module and the sketch of component 19.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Fill_Butt_Splice;
using komp_test::Fill_Fillet;

TEST(Comp19_Sketch, Extents)
{
    struct Case {
        const char *what;
        int type, full_penetration;
        double theta, t1, t2, a, t_p;
        double w, h;
    } cases[] = {
        // In line: 3 max(t1, t2) wide, max(t1, t2) high.
        {"butt in line", WELD_BUTT, 1, 0.0, 20.0, 30.0, 20.0, 0.0, 90.0, 30.0},
        // Fillet: G = 4 sqrt 2 = 5.657, S = max(1.2 G, 1.5 t1) = 19.5, W = 2 S + t2, h = t1 + S.
        {"fillet", WELD_FILLET, 0, 90.0, 13.0, 20.0, 4.0, 0.0, 59.0, 32.5},
        // Filler 8 mm > a sqrt 2: S0 = 2 a = 8, S = 27.5, T0 = t1 + t_p = 21.
        {"fillet with filler", WELD_FILLET, 0, 90.0, 13.0, 20.0, 4.0, 8.0, 75.0, 48.5},
        // Partial penetration: G = a = 6, S = max(7.2, 18) = 18.
        {"partial butt", WELD_BUTT, 0, 90.0, 12.0, 20.0, 6.0, 0.0, 56.0, 30.0},
        // Full penetration in a T-joint: G = t2 = 20, S = max(24, 15) = 24.
        {"full butt T", WELD_BUTT, 1, 90.0, 10.0, 20.0, 10.0, 0.0, 68.0, 34.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Comp19_Rec r;
        Comp19_Init(&r);
        r.weld.type = c.type;
        r.weld.full_penetration = c.full_penetration;
        r.weld.theta = c.theta;
        r.weld.a = c.a;
        r.plate_1.t = c.t1;
        r.plate_2.t = c.t2;
        r.packing_plate = c.t_p > 0.0;
        r.t_p = c.t_p;
        double w1 = 0, w2 = 0, h = 0;
        Comp19_Get_Sketch_Extents(&r, &w1, &w2, &h);
        EXPECT_NEAR(w1, c.w, 1e-9);
        EXPECT_NEAR(w2, c.w, 1e-9);
        EXPECT_NEAR(h, c.h, 1e-9);
        double only_h = -1;
        Comp19_Get_Sketch_Extents(&r, nullptr, nullptr, &only_h);
        EXPECT_NEAR(only_h, c.h, 1e-9);
    }
}

TEST(Comp_Report_Sketch, ScaleLabelAndWindow)
{
    Comp_Holder h;
    Fill_Butt_Splice(h.rec, 20.0, 140.0, 30.0, 160.0, 140.0, 1);
    // Scale 1:20: k = 0.1 / 20 = 0.005 cm per mm, m = 200 mm per cm. The
    // extents are 90 + 90 mm wide and 30 mm high, so the window runs from
    // -0.4 cm to 180 * 0.005 + 2.8 = 3.7 cm and from (30 + 200) * 0.005 = 1.15 cm
    // down to -1 cm: 0.4 cm + (w1 + w2)/200 cm + 2.8 cm wide on paper.
    testutil::Doc_Capture doc;
    Comp_Write_Report_Sketch(&h.rec, 19, doc.stream(), 20.0);
    std::string text = doc.raw();
    EXPECT_NE(text.find("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-0.400000 3.700000 1.150000 -1.000000\n"
                        " 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(Count(text, "«M 1:20.0»"), 1);
    EXPECT_EQ(Count(text, "«lw = 140.0 mm»"), 1);
    EXPECT_NE(text.find(" -1\n#OLI_YPOS 4 0\n#OLI_YPOS 1 -0.5\n"), std::string::npos);

    // Fitted: no scale label; without a weld length no "lw" label.
    h.rec.comp19.weld.l_w = 0.0;
    testutil::Doc_Capture fitted;
    Comp_Write_Report_Sketch(&h.rec, 19, fitted.stream(), 0.0);
    text = fitted.raw();
    EXPECT_NE(text.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_EQ(Count(text, "M 1:"), 0);
    EXPECT_EQ(Count(text, "lw ="), 0);
}

TEST(Comp_Report_Sketch, NothingForAnInputErrorOrAnotherView)
{
    Comp_Holder h;
    Fill_Fillet(h.rec, 3.0, 20.0, 4.0, 100.0, 0, 0); // plate 1 too thin
    testutil::Doc_Capture doc;
    Comp_Write_Report_Sketch(&h.rec, 19, doc.stream(), 20.0);
    Comp_Write_Report_Sketch(&h.rec, 13, doc.stream(), 20.0);
    EXPECT_EQ(doc.raw(), "");

    // Component 19 has one view: view 2 (and any other) writes no record.
    testutil::Doc_Stream plot;
    Plot_Begin_Window(plot.f, 0, 100, 100, 0, 0.1, 0.1, 0.0);
    size_t header = plot.text().size();
    Fill_Fillet(h.rec, 13.0, 20.0, 4.0, 100.0, 0, 0);
    for (int view : {0, 2, 3}) Comp19_Draw_Sketch(&h.rec.comp19, plot.f, 10.0, 50.0, 0.0, 0.6, 0.6, view);
    EXPECT_EQ(plot.text().size(), header);
    Comp19_Draw_Sketch(&h.rec.comp19, plot.f, 10.0, 50.0, 0.0, 0.6, 0.6, 1);
    EXPECT_GT(plot.text().size(), header);
    Plot_Begin_Window(nullptr, 0, 1, 1, 0, 1, 1, 0.0);
}

TEST(Comp_Report_Sketch, StyleTable)
{
    Comp_Sketch_Setup();
    const int expected[8][2] = {{26, 13}, {43, 5}, {34, 6}, {59, 2}, {59, 10}, {43, 16}, {26, 15}, {34, 6}};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(sketch_style_tab[i].filling, expected[i][0]);
        EXPECT_EQ(sketch_style_tab[i].colour, expected[i][1]);
    }
}

} // namespace
