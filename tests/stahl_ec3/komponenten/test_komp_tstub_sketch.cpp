// Sketches of the T-stub components 4 (column flange in bending) and 5 (end
// plate in bending): the bolts each view draws for the row counts and row
// flags, their size labels, the dimension values, the welds of the beam and
// where the force arrows stand. M20 bolts with washers under head and nut, so
// that every bolt in plan writes one dashed washer circle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "komp_test_util.h"
#include "stahl_ec3/komponenten/komp4.h"
#include "stahl_ec3/komponenten/komp5.h"

namespace {

using komp_test::Count;
using komp_test::Drawn;
using komp_test::Table_Bolt;

const char *const WASHER = " 38 2 0.03 0.05 0\n"; // the dashed washer circle of a bolt in plan

Bolt_Rec Bolt_With_Washers()
{
    Bolt_Rec b = Table_Bolt(6, 5);
    b.washer_count = 2;
    return b;
}

// Paper y of the line that writes «text» (the third number of its record).
double Text_Y(const std::string &drawn, const std::string &text)
{
    const size_t at = drawn.find("«" + text + "»");
    if (at == std::string::npos) return -1e9;
    const size_t line = drawn.rfind('\n', at) + 1;
    char *end = nullptr;
    std::strtol(drawn.c_str() + line, &end, 10);
    std::strtod(end, &end);
    return std::strtod(end, nullptr);
}

Comp4_Rec Flange(int rows)
{
    Comp4_Rec c;
    Comp4_Init(&c);
    komp_test::Fill_HEB300_Flange(c, Bolt_With_Washers(), rows, 90.0);
    komp_test::Set_Plate(c.beam_flange, 13.5, 180.0, 0);
    c.e_1s = 70.0, c.t_ep = 20.0, c.b_ep = 300.0;
    return c;
}

Comp5_Rec End_Plate(int rows)
{
    Comp5_Rec c;
    Comp5_Init(&c);
    komp_test::Fill_IPE400_End_Plate(c, Bolt_With_Washers(), rows, 100.0);
    // Extended 100 mm beyond the first flange, 520 long, the first row 50 from its edge.
    c.end_plate.l = 520.0;
    c.t_fb2 = 13.5, c.a_f2 = 7.0, c.h_pu = 100.0;
    c.b_fc = 300.0, c.t_fc = 19.0, c.e1 = 50.0;
    return c;
}

template <class Rec>
std::string View(void (*draw)(const Rec *, FILE *, double, double, double, double, double, int),
                 const Rec &rec, int view)
{
    return Drawn([&](FILE *f) { draw(&rec, f, 10.0, 0.0, 0.0, 0.6, 0.6, view); });
}

TEST(Comp_TStub_Sketch, ColumnFlangeRowsAndLabels)
{
    // Three rows of two: three bolts in side view with their labels, six in
    // plan; e_1s = 70 and the two pitches 90 dimensioned; e_2s = 75 twice.
    Comp4_Rec c = Flange(3);
    std::string v1 = View(Comp4_Draw_Sketch, c, 1), v2 = View(Comp4_Draw_Sketch, c, 2);
    EXPECT_EQ(Count(v1, "«M20»"), 3);
    EXPECT_EQ(Count(v1, "«70»"), 1);
    EXPECT_EQ(Count(v1, "«90»"), 2);
    EXPECT_EQ(Count(v1, "«Ffc»"), 2);
    EXPECT_EQ(Count(v2, WASHER), 6);
    EXPECT_EQ(Count(v2, "«75»"), 2);
    EXPECT_EQ(Count(v2, "«300»"), 1);
    EXPECT_EQ(Count(v2, "«M20»"), 0);

    // Four bolts per row, w = 40: a full row, a row of two with the inner
    // pair and a row flagged empty. Two rows in side view, 4 + 2 bolts in
    // plan; w = 40 twice and the middle distance 300 - 2 (75 + 40) = 70.
    c.bolts_per_row = 4;
    c.w2 = 40.0;
    c.row_bolts[0] = 4;
    c.row_pair[1] = 1;
    c.row_pair[2] = 2;
    v1 = View(Comp4_Draw_Sketch, c, 1), v2 = View(Comp4_Draw_Sketch, c, 2);
    EXPECT_EQ(Count(v1, "«M20»"), 2);
    EXPECT_EQ(Count(v2, WASHER), 6);
    EXPECT_EQ(Count(v2, "«40»"), 2);
    EXPECT_EQ(Count(v2, "«70»"), 1);

    // A bolt of user dimensions gets no size label.
    c.bolt.user_diameter = 1;
    EXPECT_EQ(Count(View(Comp4_Draw_Sketch, c, 1), "«M20»"), 0);
}

TEST(Comp_TStub_Sketch, ColumnFlangeArrowsAndKinds)
{
    // One row: the arrows stand at the row; two rows 90 apart: half a pitch
    // above it, 45 mm = 0.45 cm at the block's 0.01 cm per mm.
    const std::string one = View(Comp4_Draw_Sketch, Flange(1), 1);
    const std::string two = View(Comp4_Draw_Sketch, Flange(2), 1);
    EXPECT_NEAR(Text_Y(one, "Ffc"), Text_Y(one, "M20"), 1e-6);
    EXPECT_NEAR(Text_Y(two, "Ffc") - Text_Y(one, "Ffc"), 0.45, 1e-6);

    // The welded beam (a = 7): no bolts, its flange thickness 13.5, the beam
    // section with b_fb = 180 in view 2; with a = 0.1 no weld triangles.
    Comp4_Rec w = Flange(2);
    w.bolted = 0;
    w.a_w = 7.0;
    const std::string v1 = View(Comp4_Draw_Sketch, w, 1), v2 = View(Comp4_Draw_Sketch, w, 2);
    EXPECT_EQ(Count(v1, "«M20»"), 0);
    EXPECT_EQ(Count(v1, "«13»"), 1);
    EXPECT_EQ(Count(v2, WASHER), 0);
    EXPECT_EQ(Count(v2, "«180»"), 1);
    w.a_w = 0.1;
    const std::string bare = View(Comp4_Draw_Sketch, w, 1);
    EXPECT_LT(bare.size(), v1.size());

    // A continuing column (e_1s = 0) draws no e_1s dimension and no line along the column end.
    Comp4_Rec c = Flange(2);
    c.e_1s = 0.0;
    EXPECT_EQ(Count(View(Comp4_Draw_Sketch, c, 1), "«70»"), 0);

    // Extents of the end plate (kind 1) with e_fb = 60, t_ep = 20: e = 37.29
    // (M20 across corners), W = max(5 * 20, 8 * 27) = 216; w1 = W + 20 + 19 + 27 + W.
    c = Flange(2);
    c.spare_value = 60.0;
    double w1 = 0, w2 = 0, h = 0;
    Comp4_Get_Sketch_Extents(&c, &w1, &w2, &h);
    EXPECT_NEAR(w1, 216.0 + 20.0 + 19.0 + 27.0 + 216.0, 1e-9);
    EXPECT_NEAR(w2, 300.0, 1e-9);
    // F = max(b_fb, e + t_fb - e_fb + p) = max(180, e - 46.5 + 90) = 180;
    // U = e_fb - t_fb/2 = 53.25; Y = max(e + 13.5 + 53.25 + 180, 2e + 90);
    // h = e + max(E - t_fb/2 + F + e_fb, Y + E - e, e + E + p), E = 70.
    const double e = c.bolt.head_e, Y = std::max(e + 13.5 + 53.25 + 180.0, 2.0 * e + 90.0);
    EXPECT_NEAR(h, e + std::max({70.0 - 6.75 + 180.0 + 60.0, Y + 70.0 - e, e + 70.0 + 90.0}), 1e-9);
}

TEST(Comp_TStub_Sketch, EndPlate)
{
    // Three rows of two (p = 100): three labels, six bolts in plan, the
    // plate 520 long and 200 wide, e1 = 50, the projection h_pu = 100 and
    // the beam height 400; welds a = 7 to both flanges, a = 5 to the web.
    Comp5_Rec c = End_Plate(3);
    std::string v1 = View(Comp5_Draw_Sketch, c, 1), v2 = View(Comp5_Draw_Sketch, c, 2);
    EXPECT_EQ(Count(v1, "«M20»"), 3);
    EXPECT_EQ(Count(v1, "«100»"), 2);
    EXPECT_EQ(Count(v1, "«50»"), 1);
    EXPECT_EQ(Count(v1, "«a7»"), 2);
    EXPECT_EQ(Count(v1, "«a5»"), 1);
    EXPECT_EQ(Count(v1, "«Fep»"), 2);
    EXPECT_EQ(Count(v2, WASHER), 6);
    EXPECT_EQ(Count(v2, "«520»"), 1);
    EXPECT_EQ(Count(v2, "«200»"), 1);
    EXPECT_EQ(Count(v2, "«100»"), 1);
    EXPECT_EQ(Count(v2, "«400»"), 1);
    // b_fc = 300 differs from b_p: dimensioned too; e_2 = 50 twice.
    EXPECT_EQ(Count(v2, "«300»"), 1);
    EXPECT_EQ(Count(v2, "«50»"), 2);

    // The last row at the free plate end: no second flange and no welds to it.
    c.plate_ends_free = 1;
    EXPECT_EQ(Count(View(Comp5_Draw_Sketch, c, 1), "«a7»"), 1);

    // A stiffener 250 below the first flange with a = 4: its double weld
    // symbol and the distance p_st.
    c = End_Plate(3);
    c.has_stiffener = 1, c.t_st = 12.0, c.p_st = 250.0, c.a_st = 4.0;
    v1 = View(Comp5_Draw_Sketch, c, 1);
    EXPECT_EQ(Count(v1, "«a4»"), 1);
    EXPECT_EQ(Count(v1, "«250»"), 1);

    // Four bolts per row (w = 40): the first row full, the second its inner
    // pair, the third flagged empty (still drawn in side view, not in plan).
    c = End_Plate(3);
    c.bolts_per_row = 4, c.w2 = 40.0;
    c.row_bolts[0] = 4;
    c.row_pair[1] = 1;
    c.row_pair[2] = 2;
    EXPECT_EQ(Count(View(Comp5_Draw_Sketch, c, 2), WASHER), 6);
    EXPECT_EQ(Count(View(Comp5_Draw_Sketch, c, 1), "«M20»"), 3);

    // Extents: w1 = 1.7 max(b_fc, b_p) + t_fc + t_p, h = 2 e + max(h_b + h_pu, l_p).
    double w1 = 0, w2 = 0, h = 0;
    Comp5_Get_Sketch_Extents(&c, &w1, &w2, &h);
    EXPECT_NEAR(w1, 1.7 * 300.0 + 19.0 + 20.0, 1e-9);
    EXPECT_NEAR(w2, 300.0, 1e-9);
    EXPECT_NEAR(h, 2.0 * c.bolt.head_e + 520.0, 1e-9);
}

} // namespace

namespace {

// The text angles (degrees, as the text-angle records " 14 <angle> 0" give
// them) that would stand a text on its head: strictly between 90 and 270.
int Upside_Down_Texts(const std::string &drawn)
{
    int n = 0;
    for (size_t at = drawn.find("\n 14 "); at != std::string::npos; at = drawn.find("\n 14 ", at + 1)) {
        double a = std::fmod(std::strtod(drawn.c_str() + at + 5, nullptr), 360.0);
        if (a < 0.0) a += 360.0;
        if (a > 90.5 && a < 269.5) n++;
    }
    return n;
}

TEST(Comp_TStub_Sketch, NoTextStandsUpsideDown)
{
    // Every sketch of the example inputs of components 1 to 7, 15 and 20 and
    // of the T-stub layouts above: dimension texts read from below or from
    // the right, never upside down (horizontal dimensions run right to left).
    for (int n : {1, 2, 3, 4, 5, 6, 7, 15, 20}) {
        SCOPED_TRACE(n);
        komp_test::Comp_Holder h;
        Comp_Reset(&h.rec, n);
        Comp_Set_Defaults(&h.rec, n);
        for (int view : {1, 2}) {
            const std::string drawn =
                Drawn([&](FILE *f) { Comp_Draw_Sketch(&h.rec, n, f, 10.0, 0.0, view); });
            EXPECT_EQ(Upside_Down_Texts(drawn), 0) << view;
        }
    }
    for (int view : {1, 2}) {
        EXPECT_EQ(Upside_Down_Texts(View(Comp4_Draw_Sketch, Flange(3), view)), 0);
        EXPECT_EQ(Upside_Down_Texts(View(Comp5_Draw_Sketch, End_Plate(3), view)), 0);
    }
}

} // namespace
