// Models of the thin-walled engine built from node and line lists.
#pragma once

#include <initializer_list>
#include <vector>

#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace dwqb_fixture {

struct Node {
    int id;
    double y, z;
};
struct Line {
    int id, a, b;
    double t;
};

// Resets the model and adds the nodes and the lines (constant thickness).
inline void Build(std::initializer_list<Node> nodes, std::initializer_list<Line> lines, int options = 0)
{
    DWQB_Reset_Model();
    for (const Node &n : nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Line &l : lines) DWQB_Add_Straight_Line(l.id, l.a, l.b, l.t);
    dwqb_compact_table.options = options;
}

// Shapes on their centre lines shared by the tests.
struct Shape {
    const char *name;
    std::vector<Node> nodes;
    std::vector<Line> lines;
};

inline void Build(const Shape &s, int options = 0)
{
    DWQB_Reset_Model();
    for (const Node &n : s.nodes) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Line &l : s.lines) DWQB_Add_Straight_Line(l.id, l.a, l.b, l.t);
    dwqb_compact_table.options = options;
}

// I section b = 20, h = 30 (flange centre distance), t_f = 1.5, t_w = 1,
// flanges in halves meeting the web.
inline Shape I_Shape()
{
    return {"I",
            {{1, -10, 15}, {2, 0, 15}, {3, 10, 15}, {4, -10, -15}, {5, 0, -15}, {6, 10, -15}},
            {{1, 1, 2, 1.5}, {2, 2, 3, 1.5}, {3, 4, 5, 1.5}, {4, 5, 6, 1.5}, {5, 5, 2, 1}}};
}

// Channel b = 10, h = 20, t = 1, web on the z axis, flanges towards +y.
inline Shape Channel_Shape()
{
    return {"channel",
            {{1, 10, 10}, {2, 0, 10}, {3, 0, -10}, {4, 10, -10}},
            {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}}};
}

// Two channels b = 10, h = 20, t = 1, both open towards +y, the second 30
// lower; no line joins them.
inline Shape Two_Channels_Shape()
{
    return {"two channels",
            {{1, 10, 10},
             {2, 0, 10},
             {3, 0, -10},
             {4, 10, -10},
             {5, 10, -20},
             {6, 0, -20},
             {7, 0, -40},
             {8, 10, -40}},
            {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 5, 6, 1}, {5, 6, 7, 1}, {6, 7, 8, 1}}};
}

// Rectangular tube 20 × 10, t = 1, lines anticlockwise from the origin.
inline Shape Tube_Shape()
{
    return {"tube",
            {{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}},
            {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}};
}

// Rolled I section in cm from the table dimensions h, b, t_w, t_f, r (mm):
// flange halves from the tips to the web, the web between the flange centre
// lines, the root radius on the four inner corners.
inline void Build_Rolled_I(double h, double b, double t_w, double t_f, double r)
{
    h /= 10, b /= 10, t_w /= 10, t_f /= 10, r /= 10;
    const double zt = (h - t_f) / 2;
    DWQB_Reset_Model();
    DWQB_Add_Node(1, -b / 2, zt);
    DWQB_Add_Node(2, 0, zt);
    DWQB_Add_Node(3, b / 2, zt);
    DWQB_Add_Node(4, -b / 2, -zt);
    DWQB_Add_Node(5, 0, -zt);
    DWQB_Add_Node(6, b / 2, -zt);
    // outline values: end angle a, b; radius a+, a−, b+, b−
    auto line = [](int id, int a, int c, double t, double ra_p, double ra_m, double rb_p, double rb_m) {
        DWQB_Line_Input_Rec in{};
        in.t_a = in.t_b = t;
        in.outline[2] = ra_p;
        in.outline[3] = ra_m;
        in.outline[4] = rb_p;
        in.outline[5] = rb_m;
        DWQB_Add_Line(id, 0, a, c, &in);
    };
    // top flange: the inner face (below) is the right face
    line(1, 1, 2, t_f, 0, 0, 0, r);
    line(2, 2, 3, t_f, 0, r, 0, 0);
    // bottom flange: the inner face (above) is the left face
    line(3, 4, 5, t_f, 0, 0, r, 0);
    line(4, 5, 6, t_f, r, 0, 0, 0);
    // web from the bottom to the top flange, fillets on both faces
    line(5, 5, 2, t_w, r, r, r, r);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
}

// Circular tube of mid-line radius r_m and wall t: two half circles between
// the same two nodes on the y axis, for the topology way.
inline void Build_Two_Arc_Tube(double rm, double t)
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, rm, 0);
    DWQB_Add_Node(2, -rm, 0);
    DWQB_Line_Input_Rec in{};
    in.t_a = in.t_b = t;
    in.rise = rm;
    DWQB_Add_Line(1, 0, 1, 2, &in);
    DWQB_Add_Line(2, 0, 2, 1, &in);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
}

} // namespace dwqb_fixture
