// Reading the printed joint sketch back in tests: the filled shapes of a
// block with their colours, its texts with their anchors, and a fixture of a
// beam-to-column joint with an end plate drawn at 1:10.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "splice_fixture.h"
#include "stahl_ec3/anschluss/anschluss.h"
#include "stahl_ec3/anschluss/skizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

namespace sketch_test {

using testutil::Count;

// A filled shape of the block: its colour (r g b), filling and corners in
// world millimetres (the tests draw at 1:10, 0.01 cm of paper per mm).
struct Shape {
    std::string colour;
    int filling = 0;
    std::vector<double> x, z;
    double x_min() const { return *std::min_element(x.begin(), x.end()); }
    double x_max() const { return *std::max_element(x.begin(), x.end()); }
    double z_min() const { return *std::min_element(z.begin(), z.end()); }
    double z_max() const { return *std::max_element(z.begin(), z.end()); }
};

constexpr double MM_PER_CM = 100.0; // at 1:10

// Polygons (" 18") and boxes (" 24") with the colour and filling last set.
inline std::vector<Shape> Shapes(const std::string &doc)
{
    std::vector<Shape> shapes;
    std::istringstream in(doc);
    std::string colour;
    int filling = 0;
    for (std::string line; std::getline(in, line);) {
        std::istringstream r(line);
        int code = 0;
        if (line.rfind("50 ", 0) == 0) {
            colour = line.substr(3);
        } else if (line.rfind(" 20 ", 0) == 0) {
            r >> code >> filling;
        } else if (line.rfind(" 18 ", 0) == 0) {
            int n = 0;
            r >> code >> n;
            Shape s{colour, filling, {}, {}};
            for (int k = 0; k < n; k++) {
                double x = 0, z = 0;
                r >> x >> z;
                s.x.push_back(x * MM_PER_CM);
                s.z.push_back(z * MM_PER_CM);
            }
            shapes.push_back(s);
        } else if (line.rfind(" 24 ", 0) == 0) {
            double x1 = 0, z1 = 0, x2 = 0, z2 = 0;
            r >> code >> x1 >> z1 >> x2 >> z2;
            shapes.push_back(
                {colour, filling, {x1 * MM_PER_CM, x2 * MM_PER_CM}, {z1 * MM_PER_CM, z2 * MM_PER_CM}});
        }
    }
    return shapes;
}

inline std::vector<Shape> Of_Colour(const std::vector<Shape> &all, const std::string &colour, int filling)
{
    std::vector<Shape> out;
    for (const Shape &s : all)
        if (s.colour == colour && s.filling == filling) out.push_back(s);
    return out;
}

inline const char *const BOLT = "30 150 30";        // colour 10
inline const char *const PLATE = "72 69 126";       // colour 16
inline const char *const WELD = "110 110 110";      // colour 2
inline const char *const BEAM = "125 125 255";      // colour 5
inline const char *const FLANGE = "30 30 255";      // colour 6
inline const char *const STIFFENER = "224 224 224"; // colour 15

// The texts of the block (records " 9", " 10" and " 2") with their anchors.
inline std::vector<std::pair<int, std::string>> Texts(const std::string &doc)
{
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(doc);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 9 ", 0) != 0 && line.rfind(" 10 ", 0) != 0 && line.rfind(" 2 ", 0) != 0) continue;
        const size_t a = line.find('\xAE'), b = line.rfind('\xAF');
        if (a == std::string::npos || b == std::string::npos || b <= a) continue;
        std::istringstream r(line.substr(0, a));
        int code = 0, anchor = 0;
        double v = 0;
        r >> code;
        // Record 2 is a plain upright text at a point (anchor 0 here).
        if (code != 2) r >> v >> v >> v >> v >> anchor;
        out.push_back({anchor, line.substr(a + 1, b - a - 1)});
    }
    return out;
}

inline int Text_Count(const std::string &doc, const std::string &text)
{
    int n = 0;
    for (const auto &t : Texts(doc))
        if (t.second == text) n++;
    return n;
}

// A column section h = 300, b = 300, t_f = 19, t_w = 11 (welded, a = 6).
inline void Set_Column(Xsect_Rec &s)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.h = 300.0;
    s.t_w = 11.0;
    s.b_fo = s.b_fu = 300.0;
    s.t_fo = s.t_fu = 19.0;
    s.a_o = s.a_u = 6.0;
}

struct JointSketch : ::testing::Test {
    Joint_Rec joint{};
    void SetUp() override
    {
        Joint_Init(&joint);
        Joint_Geom_Rec &g = joint.geom;
        g.state = JOINT_BEAM_TO_COLUMN;
        g.sides = 0;
        Set_Column(g.column);
        Joint_Side_Rec &s = g.side[0];
        splice_test::Set_I_Beam(s.section);
        s.joint_section = s.section;
        s.conn_type = JOINT_CONN_END_PLATE;
        s.end_plate.t = 20.0;
        s.end_plate.b = 200.0;
        s.end_plate.l = 400.0;
        s.end_plate_h_o = 50.0;
        s.end_plate_h_u = 50.0;
        s.weld[0].a = 6.0;
        s.weld[1].a = 4.0;
        s.weld[2].a = 6.0;
        s.rows = 4;
        s.e_o = 30.0;
        s.row_pitch[0] = 80.0;
        s.row_pitch[1] = 180.0;
        s.row_pitch[2] = 80.0;
        for (int r = 0; r < 4; r++) s.row_bolts[r] = 2;
        s.bolt.d = 20.0;
        s.bolt.head_e = 34.0;
        s.bolt.head_k = 13.0;
        s.bolt.nut_m = 16.0;
        s.bolt.washer_t = 4.0;
        s.bolt.washer_d = 37.0;
        s.bolt.washer_count = 2;
    }
    void TearDown() override { Joint_Free(&joint); }
    std::string Draw(int side = 0, double scale = 10.0)
    {
        testutil::Doc_Capture doc;
        Joint_Sketch_Draw(&joint, side, nullptr, scale, 0, doc.stream(), 1, 0);
        // The elevation block; the detail views follow in blocks of their own.
        const std::string all = doc.raw();
        const size_t first = all.find("#SHOWGRAFIC");
        const size_t next = first == std::string::npos ? first : all.find("#SHOWGRAFIC", first + 1);
        return next == std::string::npos ? all : all.substr(0, next);
    }
};

// The weld sections of the elevation (left of the views, x < 700 mm).
inline std::vector<Shape> Elevation_Welds(const std::string &doc)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), WELD, 64))
        if (s.x_max() < 700.0) out.push_back(s);
    return out;
}

// The plates of the elevation (left of x_limit, mm).
inline std::vector<Shape> Elevation_Plates(const std::string &doc, double x_limit)
{
    std::vector<Shape> out;
    for (const Shape &s : Of_Colour(Shapes(doc), PLATE, 43))
        if (s.x_max() < x_limit) out.push_back(s);
    return out;
}

// Bolt shanks seen from the side: the boxes in the bolt colour, as their
// (z centre, x from, x to) in mm.
inline std::vector<std::vector<double>> Shanks(const std::string &doc)
{
    std::vector<std::vector<double>> out;
    for (const Shape &b : Of_Colour(Shapes(doc), BOLT, 59))
        if (b.x.size() == 2) out.push_back({(b.z_min() + b.z_max()) / 2.0, b.x_min(), b.x_max()});
    return out;
}

inline void Expect_Box(const Shape &s, double x1, double z1, double x2, double z2, const char *what)
{
    EXPECT_NEAR(s.x_min(), x1, 0.01) << what;
    EXPECT_NEAR(s.z_min(), z1, 0.01) << what;
    EXPECT_NEAR(s.x_max(), x2, 0.01) << what;
    EXPECT_NEAR(s.z_max(), z2, 0.01) << what;
}

// Every text stands upright: plain texts (record 2), Plot_Printf anchors
// 201..228, or the column's name turned by 90 degrees (466); and no number
// of the drawing is NaN.
inline void Expect_Readable(const std::string &doc)
{
    for (const auto &t : Texts(doc))
        EXPECT_TRUE(t.first == 0 || (t.first >= 201 && t.first <= 228) || t.first == 466)
            << t.second << " anchor " << t.first;
    EXPECT_EQ(Count(doc, "nan"), 0);
    EXPECT_EQ(Count(doc, "inf"), 0);
}

} // namespace sketch_test
