// Fastener sketches: the plot records of the side view, the head view and
// the connection sketch. The views are drawn into a window at the factor 1,
// so that the records hold world millimetres.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "mtools/moliplot.h"
#include "stahl_ec3/elements/boltsketch.h"
#include "test_bolt_util.h"
#include "testutil.h"
#include "ui/plotpens.h"

namespace {

// The records of a graphics block, by kind.
struct Records {
    std::vector<std::vector<double>> polygons; // " 18": x, y pairs
    std::vector<std::array<double, 4>> lines;  // " 1"
    std::vector<std::string> texts;            // " 9"
    std::vector<int> widths;                   // " 4"
    int boxes = 0;                             // " 24"
    std::string all;

    explicit Records(const std::string &text) : all(text)
    {
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream ls(line);
            int code;
            if (!(ls >> code)) continue;
            if (code == 18) {
                int n;
                ls >> n;
                std::vector<double> v(2 * n);
                for (double &x : v) ls >> x;
                polygons.push_back(v);
            } else if (code == 1) {
                std::array<double, 4> l{};
                if (ls >> l[0] >> l[1] >> l[2] >> l[3]) lines.push_back(l);
            } else if (code == 9) {
                const size_t a = line.find('\xAE'), b = line.rfind('\xAF');
                if (a != std::string::npos && b != std::string::npos)
                    texts.push_back(line.substr(a + 1, b - a - 1));
            } else if (code == 4) {
                int w;
                if (ls >> w) widths.push_back(w);
            } else if (code == 24) {
                boxes++;
            }
        }
    }
    int polygons_of(int n) const
    {
        int k = 0;
        for (const auto &p : polygons) k += (int)p.size() == 2 * n;
        return k;
    }
    bool has_vertex(double x, double y, double tol = 1e-3) const
    {
        for (const auto &p : polygons)
            for (size_t i = 0; i + 1 < p.size(); i += 2)
                if (std::fabs(p[i] - x) < tol && std::fabs(p[i + 1] - y) < tol) return true;
        return false;
    }
};

struct BoltSketch : ::testing::Test {
    FILE *f = nullptr;
    Bolt_Rec b;
    void SetUp() override
    {
        Form_Init_Plot_Pens();
        Bolt_Set_Sketch_Labels(1);
        Bolt_Set_Defaults(&b); // M20 10.9 HV: e = 35.03, k = 12.5, m = 16, washers 4 / 37 on both sides
        f = std::tmpfile();
        Plot_Begin_Window(f, 0, 200, 200, 0, 1, 1, 0);
    }
    void TearDown() override
    {
        plot_window.plot_doc_stream = nullptr;
        std::fclose(f);
        Bolt_Set_Sketch_Labels(1);
    }
    // A new graphics block for the next view.
    void Restart()
    {
        plot_window.plot_doc_stream = nullptr;
        std::fclose(f);
        f = std::tmpfile();
        Plot_Begin_Window(f, 0, 200, 200, 0, 1, 1, 0);
    }
    Records Side(double t1, double t2, double t3 = 0)
    {
        Bolt_Draw_Side_View(nullptr, 10, 100, 100, &b, t1, t2, t3, 0, 0);
        return Records(testutil::Stream_Text(f));
    }
};

} // namespace

TEST_F(BoltSketch, BoltWithNutAndWashers)
{
    const Records r = Side(10, 12);
    // Shank (6 corners), nut and head (8 corners each); two washers as boxes.
    EXPECT_EQ(r.polygons_of(6), 1);
    EXPECT_EQ(r.polygons_of(8), 2);
    EXPECT_EQ(r.boxes, 2);
    ASSERT_FALSE(r.widths.empty());
    EXPECT_EQ(r.widths.front(), 2);
    EXPECT_EQ(r.widths.back(), 1);
    // The shank starts under the head washer: y0 = 100 - 10 - 4 = 86, and is
    // t1 + w_h + w_n + t2 + k/2 + m = 10 + 4 + 4 + 12 + 6.25 + 16 = 52.25 long,
    // with its end chamfered by 0.15 d = 3.
    EXPECT_TRUE(r.has_vertex(90, 86));
    EXPECT_TRUE(r.has_vertex(90, 138.25));
    EXPECT_TRUE(r.has_vertex(93, 141.25));
    // The label below the head: "M%-3.0f".
    ASSERT_EQ(r.texts.size(), 1u);
    EXPECT_EQ(r.texts[0], "M20 ");
    EXPECT_TRUE(Bolt_Contains(r.all, " 7 7\n"));
}

TEST_F(BoltSketch, WithoutSecondPlateOrWashers)
{
    // t2 = 0: no nut, no nut washer, no thread; the shank ends open.
    const Records r = Side(10, 0);
    EXPECT_EQ(r.polygons_of(8), 1);
    EXPECT_EQ(r.boxes, 1);                           // the head washer only
    EXPECT_FALSE(Bolt_Contains(r.all, " 4 1\n 1 ")); // no thin thread lines
    // One-sided washers: only the nut side.
    b.washer_count = 1;
    Restart();
    const Records one = Side(10, 12);
    EXPECT_EQ(one.boxes, 1);
    EXPECT_TRUE(one.has_vertex(90, 90)); // the shank starts at y - t1
}

TEST_F(BoltSketch, CountersunkHead)
{
    b.countersunk = 1;
    b.t_ks = 5;
    b.countersink_diameter = 40;
    const Records r = Side(10, 12);
    // The sunk head is a trapezoid in plate 1; no head washer.
    EXPECT_EQ(r.polygons_of(4), 1);
    EXPECT_TRUE(r.has_vertex(80, 90)); // (x - d_s/2, y - t1)
    EXPECT_TRUE(r.has_vertex(90, 95)); // (x - d/2, y - t1 + t_ks)
    EXPECT_EQ(r.boxes, 1);
}

TEST_F(BoltSketch, LabelsAndLineWidths)
{
    Bolt_Set_Sketch_Labels(0);
    Records r = Side(10, 12);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_EQ(r.widths.front(), 1);
    // A bolt of user dimensions never gets the size label.
    Bolt_Set_Sketch_Labels(1);
    b.user_diameter = 1;
    Restart();
    r = Side(10, 12);
    EXPECT_TRUE(r.texts.empty());
    EXPECT_EQ(r.widths.front(), 2);
    // Rivets are drawn with width 2 whatever the switch.
    Bolt_Set_Sketch_Labels(0);
    b.type = BOLT_TYPE_RIVET;
    b.bore_diameter = 21;
    Restart();
    r = Side(10, 12);
    EXPECT_EQ(r.widths.front(), 2);
    EXPECT_EQ(Bolt_Set_Sketch_Labels(1), 1);
    EXPECT_EQ(bolt_sketch_labels, 1);
}

TEST_F(BoltSketch, HeadView)
{
    Bolt_Draw_Head_View(nullptr, 10, 100, 100, &b, 1);
    const Records r(testutil::Stream_Text(f));
    // Hexagon with corners on r = e/2 at 180, 120, ... degrees.
    ASSERT_EQ(r.polygons_of(6), 1);
    const double rr = b.head_e / 2;
    EXPECT_TRUE(r.has_vertex(100 - rr, 100));
    EXPECT_TRUE(r.has_vertex(100 - rr / 2, 100 + rr * std::sqrt(3.0) / 2));
    // The dashed shank circle between the line types.
    EXPECT_TRUE(Bolt_Contains(r.all, " 38 2 0.1 0.1 0\n"));
    EXPECT_TRUE(Bolt_Contains(r.all, " 38 0   0\n"));
}

TEST_F(BoltSketch, BoltedConnectionWithoutEndDistances)
{
    Matl_Gamma_Rec g = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_Test_Conn(&c, &g);
    // A tension connection (category D) needs no end distances.
    c.e1 = c.e1_2 = 0;
    c.shear_category = 0;
    const Bolt_Conn_Rec before = c;
    FILE *out = std::tmpfile();
    Bolt_Conn_Draw_Sketch(&c, out, 5);
    const std::string doc = testutil::Stream_Text(out);
    std::fclose(out);
    EXPECT_EQ(std::memcmp(&before, &c, sizeof c), 0); // the record is left as it was
    const Records r(doc);
    EXPECT_EQ(doc.substr(0, 12), "#SHOWGRAFIC\n");
    EXPECT_TRUE(Bolt_Contains(doc, "\xAEMaßstab 1:5.0\xAF"));
    EXPECT_TRUE(Bolt_Contains(doc, " -1\n#OLI_YPOS 1 -0.5\n"));
    // Two fasteners (p1 = 70), the second without its label; e1 = 2 d = 40:
    // axes at 1.5 * 40 = 60 and 130. Plate 1 (from 60 - 3 d = 0) and plate 2
    // (to 130 + 3 d = 190) are open at those ends: no edge line there.
    int labels = 0;
    for (const auto &t : r.texts) labels += t == "M20 ";
    EXPECT_EQ(labels, 1);
    const double f = 0.1 / 5; // paper cm per mm
    for (const auto &l : r.lines) {
        const bool vertical = std::fabs(l[0] - l[2]) < 1e-9;
        EXPECT_FALSE(vertical && std::fabs(l[0] - 190 * f) < 1e-6) << "edge of plate 2 at its open end";
    }
    // Nothing is drawn for a connection whose check fails.
    c.gamma = nullptr;
    FILE *none = std::tmpfile();
    Bolt_Conn_Draw_Sketch(&c, none, 5);
    EXPECT_EQ(testutil::Stream_Text(none), "");
    std::fclose(none);
}

TEST_F(BoltSketch, PinConnection)
{
    // t1 = 20, t2 = 12, g = 2, D = 30, d0 = 31, e1 = 60, e2 = 45, geometry
    // code 1, scale 1:10 (f = 0.01): pin axis at t1 + 3 g + 1.5 e1 = 116,
    // W = t1 + 3 g + 3 e1 = 206, H0 = t1 + 2 t2 + 2 g + 1.3 D = 87,
    // H = H0 + 2 e2 = 177; the caption at H0 + 1.2 / f = 207.
    Matl_Gamma_Rec g = Bolt_Test_Gamma();
    Bolt_Conn_Rec c;
    Bolt_Conn_Init(&c);
    Bolt_Set_Defaults(&c.bolt);
    c.bolt.type = BOLT_TYPE_PIN;
    c.bolt.pin_diameter = 30;
    c.bolt.bore_diameter = 31;
    Matl_Set_From_Grade(&c.plate1.material);
    Matl_Set_From_Grade(&c.plate2.material);
    c.plate1.t = 20;
    c.plate2.t = 12;
    c.pin_gap = 2;
    c.e1 = 60;
    c.e2 = 45;
    c.pin_geometry_option = 1;
    c.n_shear_planes = 2;
    c.gamma = &g;
    FILE *out = std::tmpfile();
    Bolt_Conn_Draw_Sketch(&c, out, 10);
    const std::string doc = testutil::Stream_Text(out);
    std::fclose(out);
    const Records r(doc);
    const double f = 0.01;
    // The window: -1/f .. W + 1/f across, H + 1.6/f .. -1/f upwards.
    EXPECT_TRUE(Bolt_Contains(doc, "-1.000000 3.060000 3.370000 -1.000000\n"));
    // Plate 1 from x_b - e1 = 56 to W between y_c -+ t1/2 = 33.5 and 53.5.
    EXPECT_TRUE(Bolt_Contains(doc, " 24  0.560000 0.335000 1.005000 0.535000\n"));
    // The fork: its bar between y_c -+ t2 = 31.5 .. 55.5 from 0 to e1/2 = 30,
    // the slot ending g before plate 1 at 54.
    EXPECT_TRUE(r.has_vertex(0, 31.5 * f));
    EXPECT_TRUE(r.has_vertex(30 * f, 55.5 * f));
    EXPECT_TRUE(r.has_vertex(54 * f, 55.5 * f));
    EXPECT_TRUE(r.has_vertex(54 * f, 31.5 * f));
    // Section A-A: the caption at y 207, the eye bar's rounded end centred
    // on (x_b - e1 + e2, y_A + e2) = (101, 252) with radius e2 = 45.
    EXPECT_TRUE(Bolt_Contains(doc, " 2.070000 0.000000 2.070000 201 \xAESchnitt A-A\xAF\n"));
    EXPECT_TRUE(r.has_vertex(56 * f, 252 * f));
    // No size label for a pin.
    for (const auto &t : r.texts) EXPECT_NE(t.substr(0, 2), "M3");

    // Geometry code 0: e1 = 1.5 d0 whatever was entered, no section A-A.
    c.pin_geometry_option = 0;
    FILE *o2 = std::tmpfile();
    Bolt_Conn_Draw_Sketch(&c, o2, 10);
    const std::string d2 = testutil::Stream_Text(o2);
    std::fclose(o2);
    EXPECT_FALSE(Bolt_Contains(d2, "Schnitt A-A"));
    // H0 + 1.6 / f = 87 + 160 = 247: the window's top.
    const double W0 = 20 + 6 + 3 * 46.5;
    char window[80];
    std::snprintf(window, sizeof window, "-1.000000 %.6f 2.470000 -1.000000\n", (W0 + 100) * f);
    EXPECT_TRUE(Bolt_Contains(d2, window)) << d2.substr(0, 80);
}
