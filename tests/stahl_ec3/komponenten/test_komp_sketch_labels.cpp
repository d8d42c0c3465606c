// The force labels of the sketches of components 2 and 5 and the stiffener
// dimension of component 5 stand clear of the drawn lines: every label's
// box (centred on its point, hanging below it, a character as wide as the
// text is high) meets no line and no filled triangle (arrow heads, weld
// sections) of the report sketch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "komp_test_util.h"
#include "mtools/moliarrow.h"
#include "mtools/moliplot_shapes.h"
#include "stahl_ec3/komponenten/komp_sketch.h"

namespace {

using komp_test::Comp_Holder;
using komp_test::Table_Bolt;

struct Box {
    double x1, y1, x2, y2;
};

struct Plot {
    std::vector<Box> lines; // lines of some length and filled triangles
    std::vector<std::pair<std::string, Box>> labels;
};

// The lines, triangles and arrow labels (centred, hanging: anchor 226, in
// the text height of the last " 13" record) of a report sketch, in cm.
Plot Read_Plot(const std::string &doc)
{
    Plot p;
    double h = 0.1;
    for (const std::string &line : testutil::Lines(doc)) {
        std::istringstream in(line);
        int record = 0;
        if (!(in >> record)) continue;
        if (record == 13) in >> h;
        if (record == 1) {
            double x1, y1, x2, y2;
            if ((in >> x1 >> y1 >> x2 >> y2) && std::hypot(x2 - x1, y2 - y1) > 1e-9)
                p.lines.push_back({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
        }
        if (record == 18) {
            int n = 0;
            in >> n;
            if (n != 3) continue;
            Box b{1e9, 1e9, -1e9, -1e9};
            for (int i = 0; i < 3; i++) {
                double x, y;
                in >> x >> y;
                b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x), std::max(b.y2, y)};
            }
            p.lines.push_back(b);
        }
        if (record == 10) {
            double x, y, x2, y2;
            int anchor = 0;
            in >> x >> y >> x2 >> y2 >> anchor;
            const std::string text = testutil::Quoted(line);
            if (anchor != 226 || text.empty()) continue;
            const double w = static_cast<double>(text.size()) * h;
            p.labels.push_back({text, {x - w / 2.0, y - h, x + w / 2.0, y}});
        }
    }
    return p;
}

bool Meets(const Box &a, const Box &b) { return a.x1 < b.x2 && a.x2 > b.x1 && a.y1 < b.y2 && a.y2 > b.y1; }

// Every label of the plot clears every line; returns how many labels there were.
int Expect_Labels_Clear(const std::string &doc, const std::string &label)
{
    const Plot p = Read_Plot(doc);
    int n = 0;
    for (const auto &[text, box] : p.labels) {
        if (text != label) continue;
        n++;
        for (const Box &l : p.lines)
            EXPECT_FALSE(Meets(box, l)) << text << " at " << box.x1 << " " << box.y1 << " meets the line "
                                        << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
    }
    return n;
}

std::string Report_Sketch(Comp_Rec &rec, int n, double scale = 0.0)
{
    testutil::Doc_Capture doc;
    Comp_Write_Report_Sketch(&rec, n, doc.stream(), scale);
    return doc.raw();
}

TEST(Comp_Sketch_Labels, ColumnWebInCompressionLabelsStandClear)
{
    // The HEB300 column with the IPE400's flange welded (a = 7), and with
    // flange angles; with and without transverse stiffeners 100 x 12.
    // Where the label was set beyond its arrow's tail it stood on the beam
    // flange's lower edge (welded beam) or on its arrow's shaft.
    struct Case {
        const char *what;
        int kind;
        bool stiffened;
        double scale;
    };
    const Case cases[] = {
        {"welded, fitted", 0, false, 0.0},   {"welded, 1:10", 0, false, 10.0},    {"angles", 2, false, 0.0},
        {"welded, stiffened", 0, true, 0.0}, {"angles, stiffened", 2, true, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Comp_Holder h;
        Comp_Reset(&h.rec, 2);
        komp_test::Fill_HEB300_Welded_Beam(h.rec.comp2, &Comp2_Rec::d_wc);
        Comp2_Rec &r = h.rec.comp2;
        r.conn_kind = c.kind;
        if (c.stiffened) {
            r.has_stiffeners = 1;
            r.d_st = 300.0;
            r.stiffener.t = 12.0;
            r.stiffener.b = 100.0;
        }
        EXPECT_EQ(Expect_Labels_Clear(Report_Sketch(h.rec, 2, c.scale), "Fc"), 2);
    }
}

Comp5_Rec End_Plate(int rows)
{
    Comp5_Rec c;
    Comp5_Init(&c);
    Bolt_Rec b = Table_Bolt(6, 5);
    b.washer_count = 2;
    komp_test::Fill_IPE400_End_Plate(c, b, rows, 100.0);
    // Extended 100 mm beyond the first flange, 520 long, the first row 50 from its edge.
    c.end_plate.l = 520.0;
    c.t_fb2 = 13.5, c.a_f2 = 7.0, c.h_pu = 100.0;
    c.b_fc = 300.0, c.t_fc = 19.0, c.e1 = 50.0;
    return c;
}

TEST(Comp_Sketch_Labels, EndPlateLabelsStandClear)
{
    // The labels 0.2 cm from the arrows' tips stood on the arrows' heads.
    for (int rows : {1, 3}) {
        for (bool stiffened : {false, true}) {
            SCOPED_TRACE(std::to_string(rows) + (stiffened ? " rows, stiffened" : " rows"));
            Comp_Holder h;
            Comp_Reset(&h.rec, 5);
            h.rec.comp5 = End_Plate(rows);
            if (stiffened)
                h.rec.comp5.has_stiffener = 1, h.rec.comp5.t_st = 12.0, h.rec.comp5.p_st = 250.0,
                h.rec.comp5.a_st = 4.0;
            EXPECT_EQ(Expect_Labels_Clear(Report_Sketch(h.rec, 5), "Fep"), 2);
        }
    }
}

TEST(Comp_Sketch_Labels, EndPlateStiffenerDimensionStandsBesideTheFrontView)
{
    // At 1:10 (0.01 cm per mm) view 1 is w1 = 1.7 * 300 + 19 + 20 = 549 mm
    // = 5.49 cm wide; view 2 begins 1.2 cm further, at 6.69 cm, with the
    // column flange's edge (b_fc = 300 >= b_p = 200), where the lane of the
    // stiffener's distance p_st = 250 lay. The dimension line now stands
    // 0.0375 + 0.05 cm inside, at 6.6025 cm: 2.5 cm long and 0.1 cm beyond
    // each end dot, and no other line but its own witness lines (across it
    // at its two ends) comes within the dots' radius of it.
    Comp_Holder h;
    Comp_Reset(&h.rec, 5);
    h.rec.comp5 = End_Plate(3);
    h.rec.comp5.has_stiffener = 1, h.rec.comp5.t_st = 12.0, h.rec.comp5.p_st = 250.0, h.rec.comp5.a_st = 4.0;
    const Plot p = Read_Plot(Report_Sketch(h.rec, 5, 10.0));
    int dimension = 0, edge = 0;
    Box line{};
    for (const Box &l : p.lines) {
        const bool vertical = l.x2 - l.x1 < 1e-6 && l.y2 - l.y1 > 1.0;
        if (vertical && std::fabs(l.x1 - 6.6025) < 1e-4 && std::fabs(l.y2 - l.y1 - 2.7) < 1e-4) {
            dimension++;
            line = l;
        }
        if (vertical && std::fabs(l.x1 - 6.69) < 1e-4) edge++;
    }
    ASSERT_EQ(dimension, 1);
    EXPECT_GE(edge, 1) << "the flange's edge of view 2";
    const Box lane = {line.x1 - 0.0375, line.y1, line.x1 + 0.0375, line.y2};
    for (const Box &l : p.lines) {
        const bool own = (std::fabs(l.x1 - 6.6025) < 0.04 && std::fabs(l.x2 - 6.6025) < 0.04) ||
                         (l.y2 - l.y1 < 1e-6 &&
                          (std::fabs(l.y1 - line.y1 - 0.1) < 1e-4 || std::fabs(l.y1 - line.y2 + 0.1) < 1e-4));
        if (!own) {
            EXPECT_FALSE(Meets(lane, l)) << l.x1 << " " << l.y1 << " " << l.x2 << " " << l.y2;
        }
    }
}

// A label over a bolt circle. At 10 drawing units per paper cm the label
// "Fc" is h = 0.22 * 10 = 2.2 high and 2 h = 4.4 wide, its box from 1.3 h
// = 2.86 below its point to the point, with the gap 0.05 * 10 = 0.5 around
// it: for the point (x, y) the box x - 2.7 .. x + 2.7, y - 3.36 .. y + 0.5.
// The circle at the origin is an M20 washer, r = 37 / 2 = 18.5, unless stated.
TEST(Comp_Sketch_Labels, LabelsStandClearOfBoltCircles)
{
    const std::vector<Plot_Segment> none;
    struct Case {
        const char *what;
        double r;              // radius of the circle at the origin
        double x, y;           // the label's point
        double want_x, want_y; // where it goes
    };
    const Case cases[] = {
        // Inside the disc, where no line of the bolt is near: the shortest
        // move sets the box's edge y + 0.5 on the disc's edge at -18.5.
        {"on the bolt's centre", 18.5, 0.0, 0.0, 0.0, -19.0},
        // The box's edge 0.1 inside the disc (y + 0.5 = -18.4): the same place.
        {"within the gap", 18.5, 0.0, -18.9, 0.0, -19.0},
        // The box's corner (13.3, -15.5) lies inside the circle's square but
        // sqrt(13.3^2 + 15.5^2) = 20.42 from the centre: clear of the disc.
        {"beside the disc", 18.5, 16.0, -16.0, 16.0, -16.0},
        // A disc of r = 30: every place clear of it lies farther than the
        // reach of 2 cm = 20 units, so the label stays.
        {"far inside a large disc", 30.0, 0.0, 5.0, 0.0, 5.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Comp_Sketch_Circle> circles = {{0.0, 0.0, c.r}};
        double x = c.x, y = c.y;
        Comp_Sketch_Clear_Arrow_Label(none, circles, "Fc", 10.0, &x, &y);
        EXPECT_NEAR(x, c.want_x, 1e-5);
        EXPECT_NEAR(y, c.want_y, 1e-5);
        // Lines alone would have left it where it stood.
        x = c.x, y = c.y;
        Comp_Sketch_Clear_Arrow_Label(none, {}, "Fc", 10.0, &x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
}

// The bolts a view draws in plan while its capture lives count with their
// outermost circle (the washer of an M20 with washers under head and nut:
// 37 / 2 = 18.5; without washers the head, 34 / 2 = 17); none once the
// capture has stopped.
TEST(Comp_Sketch_Labels, BoltsInPlanAreCapturedWithTheirCircle)
{
    Bolt_Rec b = Table_Bolt(6, 5);
    b.washer_count = 2;
    testutil::Doc_Capture doc;
    Plot_Begin_Window(doc.stream(), 0.0, 100.0, 100.0, 0.0, 0.1, 0.1, 0.0, nullptr);
    Comp_Sketch_Line_Capture capture;
    Comp_Sketch_Bolt_Plan(&b, 10.0, 20.0);
    b.washer_count = 0;
    Comp_Sketch_Bolt_Plan(&b, 50.0, 20.0);
    ASSERT_EQ(capture.circles.size(), 2u);
    EXPECT_DOUBLE_EQ(capture.circles[0].x, 10.0);
    EXPECT_DOUBLE_EQ(capture.circles[0].y, 20.0);
    EXPECT_NEAR(capture.circles[0].r, b.washer_d / 2.0, 1e-12);
    EXPECT_NEAR(b.washer_d, 37.0, 0.5) << "the table's M20 washer";
    EXPECT_NEAR(capture.circles[1].r, b.head_e / 2.0, 1e-12);
    EXPECT_FALSE(capture.lines.empty()) << "their outlines are lines as well";
    capture.Stop();
    Comp_Sketch_Bolt_Plan(&b, 90.0, 20.0);
    EXPECT_EQ(capture.circles.size(), 2u);
}

// The search for the shortest move tests each candidate place against the
// lines by runs of the sorted moves; it must find the place that testing
// every candidate against every line and circle finds. The reference below
// is that exhaustive search, on layouts of up to 30 random lines and three
// circles around the label.
TEST(Comp_Sketch_Labels, ShortestMoveMatchesTheExhaustiveSearch)
{
    struct Box {
        double x1, y1, x2, y2;
    };
    auto crosses = [](const Box &b, const Plot_Segment &s) {
        return std::min(s.x1, s.x2) < b.x2 && std::max(s.x1, s.x2) > b.x1 && std::min(s.y1, s.y2) < b.y2 &&
               std::max(s.y1, s.y2) > b.y1;
    };
    auto meets = [](const Box &b, const Comp_Sketch_Circle &c) {
        const double dx = std::max({b.x1 - c.x, 0.0, c.x - b.x2}),
                     dy = std::max({b.y1 - c.y, 0.0, c.y - b.y2});
        return dx * dx + dy * dy < c.r * c.r;
    };
    auto reference = [&](const std::vector<Plot_Segment> &lines,
                         const std::vector<Comp_Sketch_Circle> &circles, double scale, double *x, double *y) {
        const double h = PLOT_ARROW_LABEL_HEIGHT * scale, w = 2.0 * h, below = 1.3 * h, gap = 0.05 * scale;
        auto box = [&](double dx, double dy) {
            return Box{*x + dx - w / 2.0 - gap, *y + dy - below - gap, *x + dx + w / 2.0 + gap,
                       *y + dy + gap};
        };
        auto clear = [&](double dx, double dy) {
            const Box b = box(dx, dy);
            for (const Plot_Segment &s : lines)
                if (crosses(b, s)) return false;
            for (const Comp_Sketch_Circle &c : circles)
                if (meets(b, c)) return false;
            return true;
        };
        if (clear(0.0, 0.0)) return;
        const double reach = 2.0 * scale;
        const Box near = {*x - w / 2.0 - reach, *y - below - reach, *x + w / 2.0 + reach, *y + reach};
        const Box at = box(0.0, 0.0);
        std::vector<double> dxs = {0.0}, dys = {0.0};
        std::vector<Plot_Segment> all = lines;
        for (const Comp_Sketch_Circle &c : circles)
            all.push_back({c.x - c.r, c.y - c.r, c.x + c.r, c.y + c.r});
        for (const Plot_Segment &s : all) {
            if (!crosses(near, s)) continue;
            dxs.push_back(std::min(s.x1, s.x2) - at.x2 - 1e-6);
            dxs.push_back(std::max(s.x1, s.x2) - at.x1 + 1e-6);
            dys.push_back(std::min(s.y1, s.y2) - at.y2 - 1e-6);
            dys.push_back(std::max(s.y1, s.y2) - at.y1 + 1e-6);
        }
        std::vector<std::pair<double, std::pair<double, double>>> moves;
        for (double dx : dxs)
            for (double dy : dys)
                if (std::hypot(dx, dy) <= reach) moves.push_back({std::hypot(dx, dy), {dx, dy}});
        std::sort(moves.begin(), moves.end());
        for (const auto &m : moves)
            if (clear(m.second.first, m.second.second)) {
                *x += m.second.first;
                *y += m.second.second;
                return;
            }
    };
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> place(-25.0, 25.0), length(0.0, 20.0), radius(2.0, 10.0);
    int moved = 0;
    for (int layout = 0; layout < 400; layout++) {
        std::vector<Plot_Segment> lines;
        const int n = static_cast<int>(random() % 31);
        for (int k = 0; k < n; k++) {
            const double x = place(random), y = place(random), l = length(random);
            // Mostly upright and level lines, as the sketches draw them.
            switch (random() % 3) {
            case 0:
                lines.push_back({x, y, x + l, y});
                break;
            case 1:
                lines.push_back({x, y, x, y + l});
                break;
            default:
                lines.push_back({x, y, x + l, y - l});
                break;
            }
        }
        std::vector<Comp_Sketch_Circle> circles;
        const int c = static_cast<int>(random() % 4);
        for (int k = 0; k < c; k++) circles.push_back({place(random), place(random), radius(random)});
        double x = 0.0, y = 0.0, rx = 0.0, ry = 0.0;
        Comp_Sketch_Clear_Arrow_Label(lines, circles, "Fc", 10.0, &x, &y);
        reference(lines, circles, 10.0, &rx, &ry);
        ASSERT_EQ(x, rx) << "layout " << layout;
        ASSERT_EQ(y, ry) << "layout " << layout;
        if (x != 0.0 || y != 0.0) moved++;
    }
    EXPECT_GT(moved, 100) << "the layouts make the label move";
}

} // namespace
