// Line models of dimensioned shapes, each given as its table of nodes (mark,
// y, z) and straight lines (node a, node b, thickness). The marks are those
// of the tables, also where they differ from the number of lines at a node.
#include "quorextr/profdim.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Turns the dimensions of common section shapes into line models: nodes on the plate axes joined
// by lines that carry the plate thickness. A builder works out the axis positions, picks the node
// and line table that fits the proportions and hands it to Make, which creates the model. Here y
// runs across the width and z from the lower edge upwards. Lines name nodes by their position in
// the node table, so a node cannot be moved or inserted without renumbering the lines. A failed
// creation comes back from the builders as a null pointer.
struct Node {
    int mark;
    double y, z;
};
struct Line {
    int a, b;
    double t;
};

// Lines and nodes are stored in table order, so positions in the braces become the indices in the
// model. The one thickness of a line goes to both of its ends.
Prof_Model_Rec *Make(std::initializer_list<Node> nodes, std::initializer_list<Line> lines)
{
    Prof_Model_Rec *m = Prof_Model_Create((int)nodes.size(), (int)lines.size());
    if (!m) return nullptr;
    int i = 0;
    for (const Line &l : lines) Prof_Model_Set_Line(m, i++, l.a, l.b, 0, l.t, l.t, 0, 0, 0, 0, 0, 0);
    i = 0;
    for (const Node &n : nodes) {
        Prof_Model_Set_Node(m, i, n.y, n.z);
        m->nodes[i++]->mark = n.mark;
    }
    return m;
}

} // namespace

// e is the distance from a flange edge to the web axis. With h = 500, B = 400, t_f = 20, t_w = 10
// and e = 50 the flange axes lie at z = 10 and 490 and the webs at y = 350 and 50.
Prof_Model_Rec *Prof_Model_Twin_Web_Girder(double h, double B, double t_f, double t_w, double e)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    if (e > t_w / 2)
        return Make({{1, B, z_u},
                     {3, B - e, z_u},
                     {3, e, z_u},
                     {1, 0, z_u},
                     {1, B, z_o},
                     {3, B - e, z_o},
                     {3, e, z_o},
                     {1, 0, z_o}},
                    {{0, 1, t_f},
                     {1, 2, t_f},
                     {2, 3, t_f},
                     {1, 5, t_w},
                     {2, 6, t_w},
                     {4, 5, t_f},
                     {5, 6, t_f},
                     {6, 7, t_f}});
    // webs on the flange edges: a closed box
    return Make({{2, B, z_u}, {2, 0, z_u}, {2, B, z_o}, {2, 0, z_o}},
                {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

Prof_Model_Rec *Prof_Model_Trough_Girder(double h, double b_u, double t_u, double t_o, double t_w, double w,
                                         double o, double b_o)
{
    const double z_u = t_u / 2, z_o = h - t_o / 2;
    const bool W = w > t_w / 2;                       // the bottom flange reaches beyond the webs
    const bool O = o > t_w / 2;                       // the top pieces reach beyond the webs outwards
    // With o = 60 and t_w = 10 a piece must be wider than 65 to show on the inner side of the web.
    const bool I = O ? b_o > o + t_w / 2 : b_o > t_w; // ... and inwards
    const double y_r = W ? b_u - w : b_u - t_w / 2, y_l = W ? w : t_w / 2;
    // With b_u = 300, w = 40, o = 60, b_o = 100 and t_w = 10 all three conditions hold: webs at y
    // = 260 and 40, the right top piece from 320 to 220, the left one from 80 to -20. So y can be
    // negative.
    if (W) {
        // bottom flange 0-1-2-3, webs from nodes 1 and 2
        if (O && I)
            return Make({{1, b_u, z_u},
                         {3, y_r, z_u},
                         {3, y_l, z_u},
                         {1, 0, z_u},
                         {1, y_r + o, z_o},
                         {3, y_r, z_o},
                         {1, y_r + o - b_o, z_o},
                         {1, y_l - o + b_o, z_o},
                         {3, y_l, z_o},
                         {1, y_l - o, z_o}},
                        {{0, 1, t_u},
                         {1, 2, t_u},
                         {2, 3, t_u},
                         {1, 5, t_w},
                         {2, 8, t_w},
                         {4, 5, t_o},
                         {5, 6, t_o},
                         {7, 8, t_o},
                         {8, 9, t_o}});
        // The top pieces end at the web axes and are o long; b_o no longer enters. Nodes 5 and 6
        // stay unconnected, which keeps the section open at the top.
        if (O)
            return Make(
                {{1, b_u, z_u},
                 {3, y_r, z_u},
                 {3, y_l, z_u},
                 {1, 0, z_u},
                 {1, y_r + o, z_o},
                 {2, y_r, z_o},
                 {2, y_l, z_o},
                 {1, y_l - o, z_o}},
                {{0, 1, t_u}, {1, 2, t_u}, {2, 3, t_u}, {1, 5, t_w}, {2, 6, t_w}, {4, 5, t_o}, {6, 7, t_o}});
        if (I)
            return Make(
                {{1, b_u, z_u},
                 {3, y_r, z_u},
                 {3, y_l, z_u},
                 {1, 0, z_u},
                 {2, y_r, z_o},
                 {1, y_r - b_o, z_o},
                 {1, y_l + b_o, z_o},
                 {2, y_l, z_o}},
                {{0, 1, t_u}, {1, 2, t_u}, {2, 3, t_u}, {1, 4, t_w}, {2, 7, t_w}, {4, 5, t_o}, {6, 7, t_o}});
        // Without top pieces the webs run to the full height h, as there is no plate axis at z_o
        // to end on.
        return Make({{1, b_u, z_u}, {3, y_r, z_u}, {3, y_l, z_u}, {1, 0, z_u}, {2, y_r, h}, {2, y_l, h}},
                    {{0, 1, t_u}, {1, 2, t_u}, {2, 3, t_u}, {1, 4, t_w}, {2, 5, t_w}});
    }
    // bottom flange 0-1 between the webs, webs from nodes 0 and 1
    if (O && I)
        return Make(
            {{2, y_r, z_u},
             {2, y_l, z_u},
             {1, y_r + o, z_o},
             {3, y_r, z_o},
             {1, y_r + o - b_o, z_o},
             {1, y_l - o + b_o, z_o},
             {3, y_l, z_o},
             {1, y_l - o, z_o}},
            {{0, 1, t_u}, {0, 3, t_w}, {1, 6, t_w}, {2, 3, t_o}, {3, 4, t_o}, {5, 6, t_o}, {6, 7, t_o}});
    if (O)
        return Make({{2, y_r, z_u},
                     {2, y_l, z_u},
                     {1, y_r + o, z_o},
                     {2, y_r, z_o},
                     {2, y_l, z_o},
                     {1, y_l - o, z_o}},
                    {{0, 1, t_u}, {0, 3, t_w}, {1, 4, t_w}, {2, 3, t_o}, {4, 5, t_o}});
    // b_o counts from the flange edges here: b_u = 300, b_o = 80 and t_w = 10 give pieces from y =
    // 295 to 220 and from 80 to 5.
    if (I)
        return Make(
            {{2, y_r, z_u}, {2, y_l, z_u}, {1, y_r, z_o}, {1, b_u - b_o, z_o}, {1, b_o, z_o}, {3, y_l, z_o}},
            {{0, 1, t_u}, {0, 2, t_w}, {1, 5, t_w}, {2, 3, t_o}, {4, 5, t_o}});
    return Make({{2, y_r, z_u}, {2, y_l, z_u}, {2, y_r, h}, {2, y_l, h}},
                {{0, 1, t_u}, {0, 2, t_w}, {1, 3, t_w}});
}

// p is how far the webs rise over the top plate's axis. With h = 500 and p = 40 that plate lies at
// z = 460, and two more web lines lead on to 500.
Prof_Model_Rec *Prof_Model_Box_Girder(double h, double B, double t_u, double t_o, double t_w, double w,
                                      double p)
{
    const double z_u = t_u / 2, z_o = h - t_o / 2;
    const bool P = p > t_o / 2; // the webs reach above the top plate
    const bool W = w > t_w / 2; // the bottom plate reaches beyond the webs
    const double y_r = B - t_w / 2, y_l = t_w / 2;
    if (!P && !W)
        return Make({{2, y_r, z_u}, {2, y_l, z_u}, {2, y_r, z_o}, {2, y_l, z_o}},
                    {{0, 1, t_u}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_o}});
    if (P && !W)
        return Make(
            {{2, y_r, z_u}, {2, y_l, z_u}, {3, y_r, h - p}, {3, y_l, h - p}, {1, y_r, h}, {1, y_l, h}},
            {{0, 1, t_u}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_o}, {2, 4, t_w}, {3, 5, t_w}});
    // Both cases without a bottom overhang have returned, so W holds from here on.
    if (!P)
        return Make({{1, B, z_u}, {3, B - w, z_u}, {3, w, z_u}, {1, 0, z_u}, {2, B - w, z_o}, {2, w, z_o}},
                    {{0, 1, t_u}, {1, 2, t_u}, {2, 3, t_u}, {1, 4, t_w}, {2, 5, t_w}, {4, 5, t_o}});
    return Make({{1, B, z_u},
                 {3, B - w, z_u},
                 {3, w, z_u},
                 {1, 0, z_u},
                 {3, B - w, h - p},
                 {3, w, h - p},
                 {1, B - w, h},
                 {1, w, h}},
                {{0, 1, t_u},
                 {1, 2, t_u},
                 {2, 3, t_u},
                 {1, 4, t_w},
                 {2, 5, t_w},
                 {4, 5, t_o},
                 {4, 6, t_w},
                 {5, 7, t_w}});
}

// Both flanges are centred on the web and the wider one starts at y = 0: b_u = 300 and b_o = 200
// put the web at 150, the bottom flange at 300 to 0 and the top one at 250 to 50.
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

// The webs are set in by half their thickness so that their outer faces meet y = 0 and B; B = 200
// and t_w = 8 give axes at 196 and 4.
Prof_Model_Rec *Prof_Model_Box(double h, double B, double t_f, double t_w)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    return Make({{2, B - t_w / 2, z_u}, {2, t_w / 2, z_u}, {2, B - t_w / 2, z_o}, {2, t_w / 2, z_o}},
                {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

// The web stands on the side of large y, and both flanges point to y = 0.
Prof_Model_Rec *Prof_Model_Channel(double h, double B, double t_f, double t_w)
{
    const double z_u = t_f / 2, z_o = h - t_f / 2;
    return Make({{2, B - t_w / 2, z_u}, {1, 0, z_u}, {2, B - t_w / 2, z_o}, {1, 0, z_o}},
                {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}});
}

// The flange lies at the bottom and is split at B / 2 to give the web a node to start from.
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

// B is the width over both flanges; each covers half of it, on opposite sides of the web at B / 2.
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
    // Both lines join the same nodes in opposite directions, so one signed rise bulges them to
    // opposite sides. Its size is the mid-line radius: H = 200 and t = 10 give a chord of 190 and
    // a rise of 95, a half circle.
    if (m) m->lines[0]->rise = m->lines[1]->rise = -(H - t) / 2;
    return m;
}
