// Sketches of the column-web components 1 to 3 drawn on an HEB300 column
// (d = 208, t_w = 11, t_f = 19, s = 27, b = 300; clear width between the
// flanges 2 s + d = 262): the dimension values, weld symbols and arrows each
// view prints for doubler plates, stiffeners and the three kinds of beam
// connection.
#include <gtest/gtest.h>

#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp1.h"
#include "stahl_ec3/komponenten/komp2.h"
#include "stahl_ec3/komponenten/komp3.h"

namespace {

using komp_test::Count;
using komp_test::Drawn;
using komp_test::Expect_Texts;
using komp_test::Texts;

void Plate(Plate_Rec &p, double t, double b, double l = 0.0)
{
    Plate_Init(&p);
    p.t = t, p.b = b, p.l = l;
}

Comp1_Rec Column1()
{
    Comp1_Rec c;
    Comp1_Init(&c);
    komp_test::Fill_HEB300(c, &Comp1_Rec::d_wc);
    c.b_fc = 300.0;
    return c;
}

// Components 2 and 3: the welded beam flange (kind 0), end plate (1) or angles (2).
template <class Rec>
Rec Column(void (*init)(Rec *), double Rec::*d, int kind)
{
    Rec c;
    init(&c);
    komp_test::Fill_HEB300_Welded_Beam(c, d);
    c.conn_kind = kind;
    return c;
}

Comp2_Rec Column2(int kind) { return Column(Comp2_Init, &Comp2_Rec::d_wc, kind); }
Comp3_Rec Column3(int kind) { return Column(Comp3_Init, &Comp3_Rec::d_c, kind); }

template <class Rec>
std::map<std::string, int>
View(void (*draw)(const Rec *, FILE *, double, double, double, double, double, int), const Rec &rec, int view)
{
    return Texts(Drawn([&](FILE *f) { draw(&rec, f, 10.0, 0.0, 0.0, 0.6, 0.6, view); }));
}

TEST(Comp_Column_Sketch, PanelInShear)
{
    // Without stiffeners view 1 dimensions b = 300, t_w = 11, t_f = 19 and
    // the clear web depth h - 2 (t_f + r) = 300 - 92 = 208 from the top
    // edge down; view 2 t_f and d, and two "Vwp" corners.
    Comp1_Rec c = Column1();
    auto v1 = View(Comp1_Draw_Sketch, c, 1);
    Expect_Texts(v1, {{"300", 1}, {"11", 1}, {"19", 1}, {"208", 1}, {"Stützenprofil", 1}, {"Vwp", 0}});
    auto v2 = View(Comp1_Draw_Sketch, c, 2);
    Expect_Texts(v2, {{"19", 1}, {"208", 1}, {"Vwp", 2}});

    // A doubler plate 8 x 180 with a fillet weld a = 5 and stiffeners 12 thick,
    // 140 wide, 300 apart: view 1 adds t_s = 8, b_s = 180 and b_st = 140 but
    // no clear web depth; view 2 the plate width 180, the weld symbol "a5",
    // both stiffener thicknesses, d_st = 300 and the full stiffener length
    // 2 s + d = 262 (l_st = 0 draws the clear width).
    c.n_web_plates = 1;
    Plate(c.web_plate, 8.0, 180.0);
    c.a_s = 5.0;
    c.has_stiffeners = 1;
    Plate(c.stiffener, 12.0, 140.0);
    c.d_st = 300.0;
    v1 = View(Comp1_Draw_Sketch, c, 1);
    Expect_Texts(v1, {{"8", 1}, {"180", 1}, {"140", 1}, {"208", 0}});
    v2 = View(Comp1_Draw_Sketch, c, 2);
    Expect_Texts(v2, {{"180", 1}, {"a5", 1}, {"12", 2}, {"300", 1}, {"262", 1}, {"Vwp", 2}});

    // A stiffener of 100 mm is drawn and dimensioned at its length, in both
    // views; one as long as the clear width takes the clear width.
    c.stiffener.l = 100.0;
    EXPECT_EQ(View(Comp1_Draw_Sketch, c, 1)["100"], 1);
    v2 = View(Comp1_Draw_Sketch, c, 2);
    Expect_Texts(v2, {{"100", 1}, {"262", 0}});
    c.stiffener.l = 262.0;
    EXPECT_EQ(View(Comp1_Draw_Sketch, c, 2)["262"], 1);

    // A weld throat above the plate thickness draws no weld symbol.
    c.a_s = 9.0;
    EXPECT_EQ(View(Comp1_Draw_Sketch, c, 2)["a9"], 0);
}

TEST(Comp_Column_Sketch, WebInCompressionByKind)
{
    struct Case {
        const char *what;
        int kind;
        double a_b;
        int welds;          // "a..." symbols of the flange welds
        const char *t_text; // the flange or angle thickness dimension
    };
    const Case cases[] = {
        // Welded flange 13.5 thick with a = 7: two single fillet symbols.
        {"welded", 0, 7.0, 2, "13"},
        // A throat of 0.1 mm draws no welds; the flange is still dimensioned.
        {"welded without weld", 0, 0.1, 0, "13"},
        // End plate: the same welds and the spread dimension.
        {"end plate", 1, 7.0, 2, "13"},
        // Angles 13.5 thick, root radius 7 in the weld field: the one radius symbol.
        {"angles", 2, 7.0, 1, "13"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        Comp2_Rec c = Column2(k.kind);
        c.a_b = k.a_b;
        c.s_p = 60.0;
        auto v2 = View(Comp2_Draw_Sketch, c, 2);
        const std::string symbol = k.a_b > 1.0 ? "a7" : "a0";
        EXPECT_EQ(v2[symbol], k.welds);
        EXPECT_GE(v2[k.t_text], 1);
        EXPECT_EQ(v2["Fc"], 2);
        // Column side view: t_f = 19, s = 27, d = 208.
        Expect_Texts(v2, {{"19", 1}, {"27", 1}, {"208", 1}});
        // View 1 (w1 = d without stiffeners): web thickness, t_f, s, d; no arrows.
        auto v1 = View(Comp2_Draw_Sketch, c, 1);
        Expect_Texts(v1, {{"11", 1}, {"19", 1}, {"27", 1}, {"208", 1}, {"Fc", 0}});
    }
    // End plate with s_p = 60: the spread from the flange face over
    // H_w + s_p/2 = 7 sqrt 2 + 30 = 39.9 mm.
    Comp2_Rec e = Column2(1);
    e.s_p = 60.0;
    EXPECT_EQ(View(Comp2_Draw_Sketch, e, 2)["39"], 1);

    // Stiffeners 12 x 140, 400 apart, 100 long, with a doubler plate 8 x 180:
    // view 1 the outstands 140 either side and the plate; view 2 the
    // stiffener length 100 (shorter than d + s - 0.1), one strip thickness,
    // d_st = 400 and the plate width.
    Comp2_Rec s = Column2(0);
    s.has_stiffeners = 1;
    Plate(s.stiffener, 12.0, 140.0, 100.0);
    s.d_st = 400.0;
    s.n_web_plates = 1;
    Plate(s.web_plate, 8.0, 180.0);
    s.a_s = 5.0;
    auto v1 = View(Comp2_Draw_Sketch, s, 1);
    Expect_Texts(v1, {{"140", 2}, {"8", 1}, {"180", 1}});
    auto v2 = View(Comp2_Draw_Sketch, s, 2);
    Expect_Texts(v2, {{"100", 1}, {"12", 1}, {"400", 1}, {"180", 1}, {"a5", 1}});
    // A stiffener within 0.1 mm of the clear width is drawn full and not dimensioned.
    s.stiffener.l = 261.95;
    EXPECT_EQ(View(Comp2_Draw_Sketch, s, 2)["261"], 0);
}

TEST(Comp_Column_Sketch, WebInTension)
{
    // Welded: the double fillet symbol of the tension flange, t_fb = 13.5,
    // the two "Ft" labels written alone (four arrow records, two labelled).
    Comp3_Rec c = Column3(0);
    auto v2 = View(Comp3_Draw_Sketch, c, 2);
    Expect_Texts(v2, {{"a7", 1}, {"13", 1}, {"Ft", 2}, {"250", 0}});
    // Bolted with b_eff,t = 250: also the effective width.
    c.conn_kind = 1;
    c.b_eff_t_given = 250.0;
    v2 = View(Comp3_Draw_Sketch, c, 2);
    Expect_Texts(v2, {{"250", 1}, {"Ft", 2}});
    // View 1: web thickness, then t_f, s, d stacked; no arrows.
    auto v1 = View(Comp3_Draw_Sketch, c, 1);
    Expect_Texts(v1, {{"11", 1}, {"19", 1}, {"27", 1}, {"208", 1}, {"Ft", 0}});
    // Another view draws nothing.
    EXPECT_EQ(Drawn([&](FILE *f) { Comp3_Draw_Sketch(&c, f, 10.0, 0.0, 0.0, 0.6, 0.6, 3); }), "");
}

} // namespace
