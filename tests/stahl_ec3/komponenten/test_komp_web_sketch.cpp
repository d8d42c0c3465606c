// Sketches of the column-web components 1 to 3 and the T-stub components 4
// and 5: extents from the sketch formulas on an HEB300 column (d_wc = 208,
// t_wc = 11, t_fc = 19, s = 27, b_fc = 300), the views they draw, and the
// whole report of each component through the module with sketch, echo,
// loads and rules switched on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "komp_test_util.h"
#include "mtools/moliplot.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Count;
using komp_test::Set_Plate;
using komp_test::Table_Bolt;
using testutil::Contains;

void Fill(Comp_Rec &r, int n)
{
    Comp_Reset(&r, n);
    switch (n) {
    case 1:
        komp_test::Fill_HEB300(r.comp1, &Comp1_Rec::d_wc);
        r.comp1.b_fc = 300.0;
        break;
    case 2:
        komp_test::Fill_HEB300_Welded_Beam(r.comp2, &Comp2_Rec::d_wc);
        break;
    case 3:
        komp_test::Fill_HEB300_Welded_Beam(r.comp3, &Comp3_Rec::d_c);
        break;
    case 4: {
        komp_test::Fill_HEB300_Flange(r.comp4, Table_Bolt(6, 6), 2, 80.0);
        break;
    }
    case 5: {
        komp_test::Fill_IPE400_End_Plate(r.comp5, Table_Bolt(6, 6), 2, 80.0);
        break;
    }
    default:
        break;
    }
}

TEST(Comp_Web_Sketch, Extents)
{
    // h_c = d + 2 (s + t_f) = 208 + 2*46 = 300.
    Comp_Holder h;
    struct Case {
        const char *what;
        int n;
        void (*set)(Comp_Rec &);
        double w1, w2, H;
    };
    const Case cases[] = {
        // corner s = 27: h_c = 300; w2 = h_c + 0.6 d; without stiffeners A = 0, C = A: H = h_c.
        {"component 1", 1, [](Comp_Rec &r) { r.comp1.s_c = 27.0; }, 300.0, 300.0 + 0.6 * 208.0, 300.0},
        // stiffeners 12 thick 400 apart: A = 400 + 12 + 0.4*208 = 495.2 > h_c.
        {"component 1 with stiffeners", 1,
         [](Comp_Rec &r) {
             r.comp1.s_c = 27.0;
             r.comp1.has_stiffeners = 1;
             r.comp1.d_st = 400.0;
             r.comp1.stiffener.t = 12.0;
         },
         300.0, 300.0 + 0.6 * 208.0, 400.0 + 12.0 + 0.4 * 208.0},
        // welded flange: w1 = d (no profile, no stiffeners); w2 = h_c + 0.8 d + a sqrt 2; H = h_c.
        {"component 2", 2, [](Comp_Rec &) {}, 208.0, 300.0 + 0.8 * 208.0 + 7.0 * std::sqrt(2.0), 300.0},
        // Angles 13.5 thick: w2 = h_c + 0.8 d + t_a/2 (no weld leg); H = R + 1.4 d with
        // R = h_c, so that the flanges spread t_a + 1.4 d apart stay h_c - t_a apart.
        {"component 2 with angles", 2, [](Comp_Rec &r) { r.comp2.conn_kind = 2; }, 208.0,
         300.0 + 0.8 * 208.0 + 13.5 / 2.0, 300.0 + 1.4 * 208.0},
        // w1 = 1.3 d; w2 = a_b sqrt 2 + 0.6 d + h_c; H = max(h_c - t_fb + 0.6 d, h_c) = 411.3.
        {"component 3", 3, [](Comp_Rec &) {}, 1.3 * 208.0, 7.0 * std::sqrt(2.0) + 0.6 * 208.0 + 300.0,
         300.0 - 13.5 + 0.6 * 208.0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Fill(h.rec, k.n);
        k.set(h.rec);
        double w1 = 0, w2 = 0, H = 0;
        Comp_Get_Sketch_Extents(&h.rec, k.n, &w1, &w2, &H);
        EXPECT_NEAR(w1, k.w1, 1e-9);
        EXPECT_NEAR(w2, k.w2, 1e-9);
        EXPECT_NEAR(H, k.H, 1e-9);
    }
}

TEST(Comp_Web_Sketch, ViewsAndArrows)
{
    struct Case {
        int n;
        const char *arrow;
        int count;
    };
    for (const Case &k : {Case{1, "«Vwp»", 2}, Case{2, "«Fc»", 2}, Case{3, "«Ft»", 2}}) {
        SCOPED_TRACE(k.n);
        Comp_Holder h;
        Fill(h.rec, k.n);
        for (int view : {0, 1, 2, 3}) {
            testutil::Doc_Stream plot;
            Plot_Begin_Window(plot.f, -1000, 1000, 1000, -1000, 0.01, 0.01, 0.0);
            const size_t header = plot.text().size();
            Comp_Draw_Sketch(&h.rec, k.n, plot.f, 10.0, 0.0, view);
            const std::string drawn = plot.text().substr(header);
            Plot_Begin_Window(nullptr, 0, 1, 1, 0, 1, 1, 0.0);
            EXPECT_EQ(Count(drawn, "«Stützenprofil»"), view == 1 ? 1 : 0) << view;
            EXPECT_EQ(Count(drawn, k.arrow), view == 2 ? k.count : 0) << view;
            if (view == 0 || view == 3) {
                EXPECT_EQ(drawn, "");
            }
        }
    }
}

TEST(Comp_Web_Sketch, WholeReports)
{
    // Every component reports with every chapter; the verification of 100 kN
    // (per bolt for 4 and 5) ends with the verdict.
    for (int n = 1; n <= 5; n++) {
        SCOPED_TRACE(n);
        Comp_Holder h;
        Fill(h.rec, n);
        h.rec.state = 1;
        h.set_loads({{100000.0, 0, 0}}, {"Lastfall"});
        Output_Options_Rec &o = h.rec.options;
        o.graphics = 1;
        o.input_echo = 1;
        o.design_forces = 1;
        o.rules = 1;
        for (int detail : {0, 1, 2}) {
            o.results = detail;
            testutil::Doc_Capture doc;
            Comp_Report(&h.rec, n, doc.stream());
            const std::string text = doc.text();
            EXPECT_FALSE(Contains(text, "Fehler in den Eingabedaten")) << text;
            EXPECT_TRUE(Contains(text, "[Lastfall]")) << text;
            // The verdict line closes every detail but the minimal one, which ends with the summary.
            if (detail > 0) {
                EXPECT_TRUE(Contains(text, Doc_Get_Text_Proof_Done())) << detail << text;
            } else {
                EXPECT_TRUE(Contains(text, "maximale Ausnutzung")) << text;
            }
            EXPECT_GT(h.u(0), 0.0);
            EXPECT_LT(h.u(0), 1.0);
        }
    }
}

} // namespace
