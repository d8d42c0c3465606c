// Reading the plot records of a printed joint sketch back in tests: its
// filled shapes with their colours and corners, its texts with their
// anchors, and the check that every text stands upright.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "testutil.h"

namespace sketch_records {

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

// A text of the block (records " 9", " 10" and " 2"): its anchor code (0
// for a plain upright text), its point in world millimetres and its text.
struct Text_Record {
    int anchor = 0;
    double x = 0.0, z = 0.0;
    std::string text;
};

inline std::vector<Text_Record> Text_Records(const std::string &doc)
{
    std::vector<Text_Record> out;
    std::istringstream in(doc);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(" 9 ", 0) != 0 && line.rfind(" 10 ", 0) != 0 && line.rfind(" 2 ", 0) != 0) continue;
        const size_t a = line.find('\xAE'), b = line.rfind('\xAF');
        if (a == std::string::npos || b == std::string::npos || b <= a) continue;
        std::istringstream r(line.substr(0, a));
        int code = 0, anchor = 0;
        double x = 0, z = 0, v = 0;
        r >> code >> x >> z;
        // Record 2 is a plain upright text at a point (anchor 0 here).
        if (code != 2) r >> v >> v >> anchor;
        out.push_back({anchor, x * MM_PER_CM, z * MM_PER_CM, line.substr(a + 1, b - a - 1)});
    }
    return out;
}

// The texts of the block with their anchor codes.
inline std::vector<std::pair<int, std::string>> Texts(const std::string &doc)
{
    std::vector<std::pair<int, std::string>> out;
    for (const Text_Record &t : Text_Records(doc)) out.push_back({t.anchor, t.text});
    return out;
}

// The points (world millimetres) of the texts reading `text`, in the order drawn.
inline std::vector<std::pair<double, double>> Text_Points(const std::string &doc, const std::string &text)
{
    std::vector<std::pair<double, double>> out;
    for (const Text_Record &t : Text_Records(doc))
        if (t.text == text) out.push_back({t.x, t.z});
    return out;
}

inline int Text_Count(const std::string &doc, const std::string &text)
{
    int n = 0;
    for (const auto &t : Texts(doc))
        if (t.second == text) n++;
    return n;
}

// Every text stands upright: plain texts (record 2), Plot_Printf anchors
// 201..228, or the column's name turned by 90 degrees (466); and no number
// of the drawing is NaN.
inline void Expect_Readable(const std::string &doc)
{
    for (const auto &t : Texts(doc))
        EXPECT_TRUE(t.first == 0 || (t.first >= 201 && t.first <= 228) || t.first == 466)
            << t.second << " anchor " << t.first;
    EXPECT_EQ(testutil::Count(doc, "nan"), 0);
    EXPECT_EQ(testutil::Count(doc, "inf"), 0);
}

// The column section of the sketch tests: I h = 300, b = 300, t_f = 19,
// t_w = 11, given by its dimensions.
inline void Set_Sketch_Column(Xsect_Rec &s)
{
    Xsect_Init(&s);
    s.source = XSECT_SOURCE_PARAM;
    s.type = XSECT_I;
    s.h = 300.0;
    s.t_w = 11.0;
    s.b_fo = s.b_fu = 300.0;
    s.t_fo = s.t_fu = 19.0;
}

// An M20 bolt: across corners 34, head 13, nut 16, washers 4 x 37 under
// head and nut.
inline void Set_M20_Bolt(Bolt_Rec &b)
{
    b.d = 20.0;
    b.head_e = 34.0;
    b.head_k = 13.0;
    b.nut_m = 16.0;
    b.washer_t = 4.0;
    b.washer_d = 37.0;
    b.washer_count = 2;
}

// An end-plate side on the beam already in s.section: a plate t x b x l with
// its overhangs, the weld legs at the flanges, the web and the inner flange,
// four rows of two M20 bolts, the first e_o below the plate's top edge.
struct End_Plate_Side {
    double t, b, l, h_o, h_u;
    double a[3];
    double e_o, pitch[3];
};
inline void Set_End_Plate_Side(Joint_Side_Rec &s, const End_Plate_Side &e)
{
    s.joint_section = s.section;
    s.conn_type = JOINT_CONN_END_PLATE;
    s.end_plate.t = e.t;
    s.end_plate.b = e.b;
    s.end_plate.l = e.l;
    s.end_plate_h_o = e.h_o;
    s.end_plate_h_u = e.h_u;
    for (int k = 0; k < 3; k++) s.weld[k].a = e.a[k];
    s.rows = 4;
    s.e_o = e.e_o;
    for (int k = 0; k < 3; k++) s.row_pitch[k] = e.pitch[k];
    for (int r = 0; r < 4; r++) s.row_bolts[r] = 2;
    Set_M20_Bolt(s.bolt);
}

} // namespace sketch_records
