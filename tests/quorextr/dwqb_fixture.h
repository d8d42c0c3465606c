// Models of the thin-walled engine built from node and line lists.
#pragma once

#include <initializer_list>
#include <vector>

#include "quorextr/dwqb.h"
#include "quorextr/dwqbvals.h"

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

// Rectangular tube 20 × 10, t = 1, lines anticlockwise from the origin.
inline Shape Tube_Shape()
{
    return {"tube",
            {{1, 0, 0}, {2, 20, 0}, {3, 20, 10}, {4, 0, 10}},
            {{1, 1, 2, 1}, {2, 2, 3, 1}, {3, 3, 4, 1}, {4, 4, 1, 1}}};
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
