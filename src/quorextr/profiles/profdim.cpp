// Line models of dimensioned shapes, each given as its table of nodes (mark,
// y, z) and straight lines (node a, node b, thickness). The marks are those
// of the tables, also where they differ from the number of lines at a node.
#include "quorextr/profiles/profdim.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

struct Node {
    int mark;
    double y, z;
};
struct Line {
    int a, b;
    double t;
};

// A table put together piece by piece, in the order of the tables: a line
// may name a node that a later piece adds.
struct Table {
    std::vector<Node> nodes;
    std::vector<Line> lines;

    Table &Add(std::initializer_list<Node> n, std::initializer_list<Line> l)
    {
        nodes.insert(nodes.end(), n);
        lines.insert(lines.end(), l);
        return *this;
    }
    // A flange of three plates at height z from y_right to y_left whose inner
    // nodes y_r and y_l carry the webs (marks 1, 3, 3, 1).
    Table &Flange(double y_right, double y_r, double y_l, double y_left, double z, double t)
    {
        const int k = (int)nodes.size();
        return Add({{1, y_right, z}, {3, y_r, z}, {3, y_l, z}, {1, y_left, z}},
                   {{k, k + 1, t}, {k + 1, k + 2, t}, {k + 2, k + 3, t}});
    }
    Prof_Model_Rec *Make() const
    {
        Prof_Model_Rec *m = Prof_Model_Create((int)nodes.size(), (int)lines.size());
        if (!m) return nullptr;
        // The model is made for the table: every index lies inside it (the
        // marks below use the same slots), so the setters cannot fail.
        for (size_t i = 0; i < lines.size(); i++)
            (void)Prof_Model_Set_Line(m, (int)i, lines[i].a, lines[i].b, 0, lines[i].t, lines[i].t, 0, 0, 0,
                                      0, 0, 0);
        for (size_t i = 0; i < nodes.size(); i++) {
            (void)Prof_Model_Set_Node(m, (int)i, nodes[i].y, nodes[i].z);
            m->nodes[i]->mark = nodes[i].mark;
        }
        return m;
    }
};

Prof_Model_Rec *Make(std::initializer_list<Node> nodes, std::initializer_list<Line> lines)
{
    return Table{}.Add(nodes, lines).Make();
}

// A closed box of four plates whose corners (mark 2) stand at y_r and y_l,
// z_u and z_o: bottom t_u, webs t_w, top t_o.
Prof_Model_Rec *Closed_Box(double y_r, double y_l, double z_u, double z_o, double t_u, double t_w, double t_o)
{
    return Make({{2, y_r, z_u}, {2, y_l, z_u}, {2, y_r, z_o}, {2, y_l, z_o}},
                {{0, 1, t_u}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_o}});
}

// The bottom plate of a girder with two webs at y_r and y_l: reaching beyond
// the webs (nodes 0-1-2-3 from y = b to 0, the webs on nodes 1 and 2) or
// between them (nodes 0-1, the webs on its ends).
Table Bottom_Plate(bool beyond, double b, double y_r, double y_l, double z, double t)
{
    if (beyond) return Table{}.Flange(b, y_r, y_l, 0, z, t);
    return Table{}.Add({{2, y_r, z}, {2, y_l, z}}, {{0, 1, t}});
}

} // namespace

Prof_Model_Rec *Prof_Model_Twin_Web_Girder(double h, double B, double t_f, double t_w, double e)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    if (e > t_w / 2)
        return Table{}
            .Flange(B, B - e, e, 0, z_u, t_f)
            .Add({}, {{1, 5, t_w}, {2, 6, t_w}})
            .Flange(B, B - e, e, 0, z_o, t_f)
            .Make();
    // webs on the flange edges: a closed box
    return Closed_Box(B, 0, z_u, z_o, t_f, t_w, t_f);
}

Prof_Model_Rec *Prof_Model_Trough_Girder(double h, double b_u, double t_u, double t_o, double t_w, double w,
                                         double o, double b_o)
{
    const double z_u = t_u / 2, z_o = h - t_o / 2;
    const bool W = w > t_w / 2;                       // the bottom flange reaches beyond the webs
    const bool O = o > t_w / 2;                       // the top pieces reach beyond the webs outwards
    const bool I = O ? b_o > o + t_w / 2 : b_o > t_w; // ... and inwards
    const double y_r = W ? b_u - w : b_u - t_w / 2, y_l = W ? w : t_w / 2;
    Table t = Bottom_Plate(W, b_u, y_r, y_l, z_u, t_u);
    const int a_r = W ? 1 : 0, a_l = a_r + 1, k = (int)t.nodes.size();
    if (O && I)
        return t
            .Add({{1, y_r + o, z_o},
                  {3, y_r, z_o},
                  {1, y_r + o - b_o, z_o},
                  {1, y_l - o + b_o, z_o},
                  {3, y_l, z_o},
                  {1, y_l - o, z_o}},
                 {{a_r, k + 1, t_w},
                  {a_l, k + 4, t_w},
                  {k, k + 1, t_o},
                  {k + 1, k + 2, t_o},
                  {k + 3, k + 4, t_o},
                  {k + 4, k + 5, t_o}})
            .Make();
    if (O)
        return t
            .Add({{1, y_r + o, z_o}, {2, y_r, z_o}, {2, y_l, z_o}, {1, y_l - o, z_o}},
                 {{a_r, k + 1, t_w}, {a_l, k + 2, t_w}, {k, k + 1, t_o}, {k + 2, k + 3, t_o}})
            .Make();
    if (I) {
        // the tables place the inner pieces of a flange between the webs from the flange's edges
        if (W)
            t.Add({{2, y_r, z_o}, {1, y_r - b_o, z_o}, {1, y_l + b_o, z_o}, {2, y_l, z_o}}, {});
        else
            t.Add({{1, y_r, z_o}, {1, b_u - b_o, z_o}, {1, b_o, z_o}, {3, y_l, z_o}}, {});
        return t.Add({}, {{a_r, k, t_w}, {a_l, k + 3, t_w}, {k, k + 1, t_o}, {k + 2, k + 3, t_o}}).Make();
    }
    return t.Add({{2, y_r, h}, {2, y_l, h}}, {{a_r, k, t_w}, {a_l, k + 1, t_w}}).Make();
}

Prof_Model_Rec *Prof_Model_Box_Girder(double h, double B, double t_u, double t_o, double t_w, double w,
                                      double p)
{
    const double z_u = t_u / 2, z_o = h - t_o / 2;
    const bool P = p > t_o / 2; // the webs reach above the top plate
    const bool W = w > t_w / 2; // the bottom plate reaches beyond the webs
    const double y_r = W ? B - w : B - t_w / 2, y_l = W ? w : t_w / 2;
    Table t = Bottom_Plate(W, B, y_r, y_l, z_u, t_u);
    const int a_r = W ? 1 : 0, a_l = a_r + 1, k = (int)t.nodes.size();
    if (!P)
        return t.Add({{2, y_r, z_o}, {2, y_l, z_o}}, {{a_r, k, t_w}, {a_l, k + 1, t_w}, {k, k + 1, t_o}})
            .Make();
    return t
        .Add({{3, y_r, h - p}, {3, y_l, h - p}, {1, y_r, h}, {1, y_l, h}},
             {{a_r, k, t_w}, {a_l, k + 1, t_w}, {k, k + 1, t_o}, {k, k + 2, t_w}, {k + 1, k + 3, t_w}})
        .Make();
}

Prof_Model_Rec *Prof_Model_Welded_I(double h, double b_u, double b_o, double t_u, double t_o, double t_w)
{
    const double y_0 = std::max(b_u, b_o) / 2; // web axis
    return Make({{1, y_0 + b_u / 2, t_u / 2},
                 {3, y_0, t_u / 2},
                 {3, y_0 - b_u / 2, t_u / 2},
                 {1, y_0 + b_o / 2, h - t_o / 2},
                 {3, y_0, h - t_o / 2},
                 {3, y_0 - b_o / 2, h - t_o / 2}},
                {{0, 1, t_u}, {1, 2, t_u}, {1, 4, t_w}, {3, 4, t_o}, {4, 5, t_o}});
}

Prof_Model_Rec *Prof_Model_Box(double h, double B, double t_f, double t_w)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    return Closed_Box(B - t_w / 2, t_w / 2, z_u, z_o, t_f, t_w, t_f);
}

Prof_Model_Rec *Prof_Model_Channel(double h, double B, double t_f, double t_w)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    return Make({{2, B - t_w / 2, z_u}, {1, 0, z_u}, {2, B - t_w / 2, z_o}, {1, 0, z_o}},
                {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}});
}

Prof_Model_Rec *Prof_Model_Tee(double h, double B, double t_f, double t_w)
{
    const double z_u = t_f / 2;
    return Make({{2, B, z_u}, {1, B / 2, z_u}, {2, 0, z_u}, {1, B / 2, h}},
                {{0, 1, t_f}, {1, 2, t_f}, {1, 3, t_w}});
}

Prof_Model_Rec *Prof_Model_Angle(double h, double B, double t_h, double t_v)
{
    return Make({{1, B - t_v / 2, 0}, {2, B - t_v / 2, h - t_h / 2}, {1, 0, h - t_h / 2}},
                {{0, 1, t_v}, {1, 2, t_h}});
}

Prof_Model_Rec *Prof_Model_Zed(double h, double B, double t_f, double t_w)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    return Make({{2, B, z_u}, {1, B / 2, z_u}, {2, B / 2, z_o}, {1, 0, z_o}},
                {{0, 1, t_f}, {1, 2, t_w}, {2, 3, t_f}});
}

Prof_Model_Rec *Prof_Model_Flat(double h, double t)
{
    return Make({{2, t / 2, 0}, {1, t / 2, h}}, {{0, 1, t}});
}

Prof_Model_Rec *Prof_Model_Oval_Tube(double H, double B, double t)
{
    if (H != B) return Prof_Model_Four_Arc_Tube(H, B, t);
    // two half circles of the mid-line
    Prof_Model_Rec *m = Make({{2, B - t / 2, H / 2}, {2, t / 2, H / 2}}, {{0, 1, t}, {1, 0, t}});
    if (m) m->lines[0]->rise = m->lines[1]->rise = -(H - t) / 2;
    return m;
}
