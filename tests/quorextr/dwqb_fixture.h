// Models of the thin-walled engine built from node and line lists.
#pragma once

#include <initializer_list>

#include "quorextr/dwqb.h"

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

} // namespace dwqb_fixture
