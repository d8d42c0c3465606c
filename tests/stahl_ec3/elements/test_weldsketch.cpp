// Weld sketches: the weld cross-sections, the joint and the scaled sketch of
// a welded plate connection, written into a graphics block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "mtools/moliplot.h"
#include "platform/kiv.h"
#include "stahl_ec3/elements/test_weld_util.h"
#include "ui/plotpens.h"

namespace {

struct Polygon {
    std::vector<double> x, y;
};

// The records of a graphics block: filled polygons, dimension lengths (the
// whole part and the raised tenths digit of each dimension element) and texts.
struct Sketch {
    std::string raw;
    std::vector<Polygon> polygons;
    std::vector<double> dimensions;
    std::vector<std::string> texts;
    std::vector<int> fillings;

    explicit Sketch(const std::string &s) : raw(s)
    {
        // Elements may hold dimension elements; a dimension element is one
        // with exactly two texts, and its end dots do not count as polygons.
        struct Element {
            std::vector<std::string> texts;
            std::vector<Polygon> polygons;
            std::vector<int> fillings;
        };
        std::vector<Element> stack(1);
        std::istringstream in(s);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream f(line);
            std::string code;
            f >> code;
            for (size_t p = line.find('\xAE'); p != std::string::npos; p = line.find('\xAE', p + 1)) {
                size_t q = line.find('\xAF', p);
                if (q == std::string::npos) break;
                stack.back().texts.push_back(line.substr(p + 1, q - p - 1));
            }
            if (code == "18") {
                int n = 0;
                f >> n;
                Polygon pg;
                for (int i = 0; i < n; i++) {
                    double x, y;
                    f >> x >> y;
                    pg.x.push_back(x);
                    pg.y.push_back(y);
                }
                stack.back().polygons.push_back(pg);
            } else if (code == "20") {
                int k;
                f >> k;
                stack.back().fillings.push_back(k);
            } else if (code == "30") {
                stack.emplace_back();
            } else if (code == "31" && stack.size() > 1) {
                Element e = stack.back();
                stack.pop_back();
                if (e.texts.size() == 2) {
                    const double tenths = e.texts[1] == " " ? 0.0 : std::stod(e.texts[1]);
                    dimensions.push_back(std::stod(e.texts[0]) + tenths / 10.0);
                } else {
                    Element &parent = stack.back();
                    parent.texts.insert(parent.texts.end(), e.texts.begin(), e.texts.end());
                    parent.polygons.insert(parent.polygons.end(), e.polygons.begin(), e.polygons.end());
                    parent.fillings.insert(parent.fillings.end(), e.fillings.begin(), e.fillings.end());
                }
            }
        }
        while (stack.size() > 1) {
            Element e = stack.back();
            stack.pop_back();
            stack.back().texts.insert(stack.back().texts.end(), e.texts.begin(), e.texts.end());
            stack.back().polygons.insert(stack.back().polygons.end(), e.polygons.begin(), e.polygons.end());
            stack.back().fillings.insert(stack.back().fillings.end(), e.fillings.begin(), e.fillings.end());
        }
        texts = stack[0].texts;
        polygons = stack[0].polygons;
        fillings = stack[0].fillings;
    }
};

// Opens a graphics block at scale 1 (paper coordinates equal world millimetres).
class WeldSketch : public ::testing::Test {
protected:
    void SetUp() override
    {
        Quorwin_Clear_Message_Log();
        refresh_mode = 0;
        Form_Init_Plot_Pens();
        restart();
    }
    // A fresh graphics block.
    void restart()
    {
        if (file_) std::fclose(file_);
        file_ = std::tmpfile();
        Plot_Begin_Window(file_, 0.0, 0.0, 100.0, 100.0, 1.0, 1.0, 0.0);
        Plot_Set_Dimension_End_Flags(8);
    }
    void TearDown() override
    {
        Plot_Begin_Window(nullptr, 0.0, 0.0, 1.0, 1.0, 1.0, 1.0, 0.0);
        std::fclose(file_);
        file_ = nullptr;
    }
    Sketch take()
    {
        std::fflush(file_);
        std::rewind(file_);
        std::string s;
        int ch;
        while ((ch = std::fgetc(file_)) != EOF) s += (char)ch;
        return Sketch(s.substr(s.find("\n", s.find("-1\n") + 3) + 1));
    }
    FILE *file_ = nullptr;
};

void expect_polygon(const Polygon &p, std::vector<double> xs, std::vector<double> ys)
{
    ASSERT_EQ(p.x.size(), xs.size());
    for (size_t i = 0; i < xs.size(); i++) {
        EXPECT_NEAR(p.x[i], xs[i], 1e-5) << i;
        EXPECT_NEAR(p.y[i], ys[i], 1e-5) << i;
    }
}

Weld_Rec fillet(double a, double theta)
{
    Weld_Rec w;
    Weld_Init(&w);
    w.a = a;
    w.theta = theta;
    return w;
}

constexpr double kLeg90 = 7.0710678118654752; // 5 / cos 45°

TEST_F(WeldSketch, FilletWeldsAtARightAngle)
{
    // a = 5, t2 = 10, axis x = 50, base y = 50: faces at 45 and 55, legs 5 / cos 45° = 7.071.
    Weld_Rec w = fillet(5.0, 90.0);
    Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0);
    Sketch s = take();
    ASSERT_EQ(s.polygons.size(), 2u);
    // P0 (toe on the face), P1 (toe on the base surface), P2 (root).
    expect_polygon(s.polygons[0], {45, 45 - kLeg90, 45}, {50 - kLeg90, 50, 50});
    expect_polygon(s.polygons[1], {55, 55 + kLeg90, 55}, {50 - kLeg90, 50, 50});
    EXPECT_EQ(s.fillings, (std::vector<int>{34, 43}));
    // One throat dimension of 5 mm, from the root (45, 50) to (41.464, 46.464).
    EXPECT_EQ(s.dimensions, std::vector<double>{5.0});
    EXPECT_TRUE(Weld_Contains(s.raw, " 1  45.070711 50.070711 41.393755 46.393755\n"));
    EXPECT_EQ(s.raw.substr(0, 5), " 4 2\n");
    EXPECT_EQ(s.raw.substr(s.raw.size() - 5), " 4 1\n");
}

TEST_F(WeldSketch, FilletWeldsAtAnObliqueAngle)
{
    // 60°: legs 5 / cos 30° = 5.774 and 5 / cos 60° = 10; the second face at
    // x2 = 45 + 10 / sin 60° = 56.547; both welds dimensioned.
    Weld_Rec w = fillet(5.0, 60.0);
    Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0);
    Sketch s = take();
    ASSERT_EQ(s.polygons.size(), 2u);
    const double z1 = 5.0 / std::cos(M_PI / 6.0), x2 = 45.0 + 10.0 / std::sin(M_PI / 3.0);
    expect_polygon(s.polygons[0], {45 - z1 * 0.5, 45 - z1, 45}, {50 - z1 * std::sin(M_PI / 3.0), 50, 50});
    expect_polygon(s.polygons[1], {x2 - 10 * 0.5, x2 + 10, x2}, {50 - 10 * std::sin(M_PI / 3.0), 50, 50});
    EXPECT_EQ(s.dimensions, (std::vector<double>{5.0, 5.0}));
}

TEST_F(WeldSketch, SecondThroatDimensionAndPenetration)
{
    struct Case {
        double theta, e;
        size_t dimensions;
    } cases[] = {
        {90.05, 0.0, 1},
        {90.2, 0.0, 2},
        {90.0, 0.05, 1}, // moves the root only
        {90.0, 0.15, 3}, // throat, visible throat and e
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.theta);
        SCOPED_TRACE(c.e);
        restart();
        Weld_Rec w = fillet(5.0, c.theta);
        w.e = c.e;
        Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0);
        Sketch s = take();
        EXPECT_EQ(s.dimensions.size(), c.dimensions);
        if (c.e > 0.0) {
            EXPECT_NEAR(s.polygons[0].x[2], 45.0 + c.e, 1e-9); // the root
        }
    }
}

TEST_F(WeldSketch, ButtWeldGrooves)
{
    {
        // Partial, a = 5, t2 = 10, both welds at 90°: L = 10/2 - 1.5 = 3.5 mm inward, 1.5 outside.
        Weld_Rec w;
        Weld_Reset(&w);
        w.type = WELD_BUTT;
        w.a = 5.0;
        Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0);
        Sketch s = take();
        ASSERT_EQ(s.polygons.size(), 2u);
        expect_polygon(s.polygons[0], {45, 43.5, 48.5}, {45, 50, 50});
        expect_polygon(s.polygons[1], {55, 56.5, 51.5}, {45, 50, 50});
        EXPECT_EQ(s.dimensions, std::vector<double>{5.0});
    }
    restart();
    {
        // One weld, a = 12: L = c = 10 inward, 2 outside.
        Weld_Rec w;
        Weld_Reset(&w);
        w.type = WELD_BUTT;
        w.a = 12.0;
        Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 1, 0.0, 10.0);
        Sketch s = take();
        ASSERT_EQ(s.polygons.size(), 1u);
        expect_polygon(s.polygons[0], {45, 43, 55}, {38, 50, 50});
    }
}

TEST_F(WeldSketch, InLineButtWeld)
{
    // Partial, a = 8, t2 = 10, both welds: each groove 5 into the plate and 3 beyond its surface.
    Weld_Rec w;
    Weld_Reset(&w);
    w.type = WELD_BUTT;
    w.a = 8.0;
    w.theta = 0.0;
    Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0);
    Sketch s = take();
    ASSERT_EQ(s.polygons.size(), 2u);
    expect_polygon(s.polygons[0], {58, 50, 50}, {50, 47, 55});
    expect_polygon(s.polygons[1], {58, 50, 50}, {60, 63, 55});
    EXPECT_EQ(s.dimensions, (std::vector<double>{8.0, 8.0}));
    // The routine ends without the closing width record: the last record closes a dimension.
    EXPECT_EQ(s.raw.substr(s.raw.size() - 4), " 53\n");
}

TEST_F(WeldSketch, SlotAndPlugWeldsDrawNothing)
{
    Weld_Rec w = fillet(5.0, 90.0);
    w.type = WELD_SLOT;
    Weld_Draw_Welds(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0);
    EXPECT_EQ(take().raw, " 4 2\n 4 1\n");
}

TEST_F(WeldSketch, Joint)
{
    // Fillet a = 5 at 90°, t1 = t2 = 10: L = max(1.2 * 7.071, 1.5 * 10) = 15;
    // plate 1 from 45 - 15 = 30 to 45 + 10 + 15 = 70 between y = 50 and 60,
    // plate 2 from 45 to 55 down to y = 35.
    Weld_Rec w = fillet(5.0, 90.0);
    Weld_Draw_Joint(nullptr, 10.0, 50.0, 50.0, &w, 0, 0.0, 10.0, 10.0, 1, 2, 20.0, 30.0, 80.0, 0.0);
    Sketch s = take();
    ASSERT_EQ(s.polygons.size(), 2u);
    expect_polygon(s.polygons[0], {30, 70, 70, 30}, {50, 50, 60, 60});
    expect_polygon(s.polygons[1], {45, 55, 55, 45}, {50, 50, 35, 35});
    EXPECT_EQ(s.texts, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(s.dimensions, (std::vector<double>{10.0, 10.0})); // t1 and t2
}

TEST_F(WeldSketch, ConnectionSketchInADocument)
{
    Matl_Gamma_Rec g = Weld_Test_Gamma();
    Weld_Conn_Rec c;
    Weld_Test_Conn(&c, &g);
    Weld_Doc doc;
    Weld_Conn_Draw_Sketch(&c, doc.f(), 10.0);
    const std::string raw = doc.raw();
    // E = max(1.2 * 7.071, 1.5 * 10) = 15, W = 2E + t2 = 40, H = E + t1 = 25; at 1:10 (f = 0.01)
    // the window runs from -100 to 140 and from -100 to 25 + 40 mm.
    EXPECT_TRUE(
        Weld_Contains(raw, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 1.400000 -1.000000 0.650000\n"));
    EXPECT_TRUE(Weld_Contains(raw, " 8 6\n 7 9\n 4 1\n 38 0   0\n"));
    EXPECT_TRUE(Weld_Contains(raw, "Maßstab 1:10.0"));
    EXPECT_TRUE(Weld_Contains(raw, " -1\n"));
    Sketch s(raw);
    EXPECT_EQ(s.polygons.size(), 4u); // two plates, two welds

    // An input error draws nothing.
    c.plate1.t = 3.0;
    Weld_Doc doc2;
    Weld_Conn_Draw_Sketch(&c, doc2.f(), 10.0);
    EXPECT_EQ(doc2.raw(), "");

    // A slot weld in plan view with its throat text.
    Weld_Test_Conn(&c, &g);
    c.weld.type = WELD_SLOT;
    c.weld.d = 40.0;
    c.weld.l = 100.0;
    Weld_Doc doc3;
    Weld_Conn_Draw_Sketch(&c, doc3.f(), 0.0);
    Sketch s3(doc3.raw());
    EXPECT_NE(std::find(s3.texts.begin(), s3.texts.end(), "a = 5.0 mm"), s3.texts.end());
    EXPECT_EQ(s3.dimensions.size(), 2u); // d and the slot length
}

} // namespace
