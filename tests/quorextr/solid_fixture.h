// Small solid sections for the tests: rectangles, circles, lines and bars.
#pragma once

#include <gtest/gtest.h>

#include "quorextr/solid/solid.h"
#include "quorextr/solid/solidlaw.h"

#include <vector>

namespace solid_test {

// Elastic-plastic steel: E 210000 N/mm², f in N/mm², no hardening.
inline Solid_Material_Rec *Steel(double f = 235.0, double eps_u = 0.0)
{
    Solid_Bilinear_Law_Rec p{};
    EXPECT_EQ(Solid_Bilinear_Law(210000.0, f, eps_u, 0.0, &p), 1);
    return Solid_New_Material(1, 2, "S", &p);
}

// A clone of a predefined line.
inline Solid_Material_Rec *Predefined(const char *name)
{
    return Solid_Clone_Material(Solid_Find_Predefined_Material(name));
}

// A closed polygon through the points, anticlockwise when given so.
inline Solid_Group_Rec *Add_Polygon(Solid_Section_Rec *s, Solid_Material_Rec *m,
                                    const std::vector<std::pair<double, double>> &pts)
{
    Solid_Group_Rec *g = Solid_New_Polygon_Group(0, m);
    std::vector<Solid_Node_Rec *> nodes;
    for (auto [y, z] : pts) {
        nodes.push_back(Solid_New_Node(0, y, z));
        EXPECT_EQ(Solid_Add_Node(s, nodes.back()), 1);
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        Solid_Edge_Rec *e = Solid_New_Edge(0, nodes[i], nodes[(i + 1) % nodes.size()], 0.0);
        EXPECT_EQ(Solid_Add_Edge(s, e), 1);
        EXPECT_EQ(Solid_Group_Add_Edge(g, e), 1);
    }
    EXPECT_EQ(Solid_Add_Group(s, g), 1);
    return g;
}

// Rectangle b (along y) by h (along z) centred at (yc, zc).
inline Solid_Group_Rec *Add_Rectangle(Solid_Section_Rec *s, Solid_Material_Rec *m, double b, double h,
                                      double yc = 0.0, double zc = 0.0, bool clockwise = false)
{
    std::vector<std::pair<double, double>> p = {{yc - b / 2, zc - h / 2},
                                                {yc + b / 2, zc - h / 2},
                                                {yc + b / 2, zc + h / 2},
                                                {yc - b / 2, zc + h / 2}};
    if (clockwise) p = {p[0], p[3], p[2], p[1]};
    return Add_Polygon(s, m, p);
}

inline Solid_Group_Rec *Add_Bar(Solid_Section_Rec *s, Solid_Material_Rec *m, double y, double z, double area)
{
    Solid_Node_Rec *n = Solid_New_Node(0, y, z);
    EXPECT_EQ(Solid_Add_Node(s, n), 1);
    Solid_Group_Rec *g = Solid_New_Point_Group(0, m);
    Solid_Group_Add_Point(g, n, area);
    EXPECT_EQ(Solid_Add_Group(s, g), 1);
    return g;
}

// A section with one line added.
inline Solid_Section_Rec *Section_With(Solid_Material_Rec *m)
{
    Solid_Section_Rec *s = Solid_New_Section(1, 0);
    EXPECT_EQ(Solid_Add_Material(s, m), 1);
    return s;
}

} // namespace solid_test
