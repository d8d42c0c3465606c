// Plate stiffeners in the thin-walled section model.
#include "stahl_ec3/sections/xsectstiff.h"

#include <cmath>
#include <initializer_list>

#include "quorextr/thinwalled/dwqb.h"
#include "stahl_ec3/sections/xsectvals.h"

// Builds a stiffener section into the shared thin-walled model dwqb_model as nodes and plate
// lines, and computes how its feet stand on the base plate. Xsect_Model_Add_Stiffener picks the
// layout by section type, gets the leg spacing from the geometry functions and emits everything
// through Builder, which numbers nodes and lines from the caller's counters. Distances are
// measured from the mid-plane of the base plate and follow the centre lines of most plates, in mm;
// they become cm only when a node is stored. The flag below changes the reported footprint only,
// never the nodes that are built.
int xsect_stiffener_outer_flag = 1;

int Xsect_Set_Stiffener_Outer_Flag(int value)
{
    xsect_stiffener_outer_flag = value;
    return value;
}

int Xsect_Get_Stiffener_Outer_Flag(void) { return xsect_stiffener_outer_flag; }

int Xsect_Is_Two_Foot_Type(const Xsect_Rec *section)
{
    if (!section) return 0;
    return section->type == XSECT_C || section->type == XSECT_U || section->type == XSECT_TRAPEZ;
}

// At an inclination of zero, v is 0 and w is (b_fu - t_w) / 2. With tan a = 0.1, h = 100, t_b =
// 10, t_fo = 6, b_fu = 200 and t_w = 6, th is 6.03, v = 0.1 * (100 + 5 - 3) = 10.2 and w = (200 +
// 1 - 6.03) / 2 = 97.5. The term t_b * tan(a) widens the foot from the plate surface to the
// plate's mid-plane, half of it on each side.
void Xsect_Get_Trapezoid_Geometry(const Xsect_Rec *s, double t_b, double *alpha, double *t_h, double *v,
                                  double *w)
{
    for (double *p : {alpha, t_h, v, w})
        if (p) *p = 0.0;
    if (!s) return;
    const double a = Xsect_Get_Web_Inclination(s);
    // An inclined web cut parallel to the base is wider than its own thickness, hence the division
    // by the cosine.
    const double th = s->t_w / std::cos(a);
    if (alpha) *alpha = a;
    if (t_h) *t_h = th;
    if (v) *v = std::tan(a) * (s->h + t_b / 2 - s->t_fo / 2);
    if (w) *w = (s->b_fu + t_b * std::tan(a) - th) / 2;
}

void Xsect_Get_Stiffener_Geometry(const Xsect_Rec *s, double t_b, double *alpha, double *t_h, double *v,
                                  double *w)
{
    for (double *p : {alpha, t_h, v, w})
        if (p) *p = 0.0;
    if (!s) return;
    if (s->type == XSECT_C || s->type == XSECT_U) {
        // A channel stands on its two flanges, so w is half the distance between flange centre
        // lines: h = 100 and t_fo = 10 give 45. The other three outputs stay 0 because the legs
        // are upright.
        if (w) *w = (s->h - s->t_fo) / 2;
    } else if (s->type == XSECT_TRAPEZ) {
        Xsect_Get_Trapezoid_Geometry(s, t_b, alpha, t_h, v, w);
    }
}

double Xsect_Get_Stiffener_Foot_Thickness(const Xsect_Rec *s)
{
    if (!s || s->type == XSECT_DEFAULT) return 0.0;
    if (s->type == XSECT_C || s->type == XSECT_U) return s->t_fo;
    if (s->type == XSECT_TRAPEZ) return s->t_w / std::cos(Xsect_Get_Web_Inclination(s));
    return s->t_w;
}

double Xsect_Get_Stiffener_Footprint(const Xsect_Rec *s, double t_b)
{
    if (!s || s->type == XSECT_DEFAULT) return 0.0;
    // For h = 100 and t_fo = 10 this gives 100 to the outer faces with the flag set, and 90
    // between the leg centre lines without it.
    if (s->type == XSECT_C || s->type == XSECT_U)
        return s->h - s->t_fo + (xsect_stiffener_outer_flag ? s->t_fo : 0.0);
    if (s->type == XSECT_TRAPEZ) {
        double a, th;
        Xsect_Get_Trapezoid_Geometry(s, t_b, &a, &th, nullptr, nullptr);
        // This is twice the w of Xsect_Get_Trapezoid_Geometry, so it runs between leg centre lines
        // whatever the flag says.
        return s->b_fu + t_b * std::tan(a) - th;
    }
    return xsect_stiffener_outer_flag ? s->t_w : 0.0;
}

namespace {

// Coordinates of a model node, mm.
bool node_at(int id, double *y, double *z)
{
    // A linear search by number; the stored cm are turned back into mm. When the node is missing
    // the outputs stay unset, so the result must be tested before they are used.
    for (const DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next)
        if (n->id == id) {
            *y = n->y * 10.0, *z = n->z * 10.0;
            return true;
        }
    return false;
}

// Works on copies of the two counters; the caller's counters move only when
// Xsect_Model_Add_Stiffener writes the copies back at its end.
struct Builder {
    double *in;
    int node, line;
    int add_node(double y, double z)
    {
        DWQB_Add_Node(node, y * 0.1, z * 0.1);
        return node++;
    }
    // A line with its thickness and corners (fields 6-9: a first, a second,
    // b first, b second); the buffer is cleared after it.
    void add_line(int a, int b, double t, double a1 = 0, double a2 = 0, double b1 = 0, double b2 = 0)
    {
        for (int i = 0; i < 9; ++i) in[i] = 0.0;
        in[0] = in[1] = t;
        in[5] = a1, in[6] = a2, in[7] = b1, in[8] = b2;
        Xsect_Model_Add_Line(line++, a, b, in);
        for (int i = 0; i < 9; ++i) in[i] = 0.0;
    }
};

} // namespace

void Xsect_Model_Add_Stiffener(double *input, const Xsect_Rec *s, int *node_counter, double t_b,
                               int *line_counter, int j, double y0, double z0, int d, int base)
{
    if (!input || !s || !node_counter || !line_counter || j < 0 || *node_counter < 0 || *line_counter < 0)
        return;
    // A rolled section brings its own radii. For a welded one the corner size is the leg of a
    // fillet weld with the given throat, so a_o = 4 gives 5.66 mm, and the flange tips get no
    // rounding.
    const double c1 = s->rolled ? s->r : s->a_o * std::sqrt(2.0);
    const double c2 = s->rolled ? s->r2 : 0.0;
    const double cU = s->rolled ? s->r : s->a_u * std::sqrt(2.0);
    double t_h = 0, v = 0, w = 0;
    if (Xsect_Is_Two_Foot_Type(s)) Xsect_Get_Stiffener_Geometry(s, t_b, nullptr, &t_h, &v, &w);
    for (int i = 5; i < 9; ++i) input[i] = 0.0;
    Builder b{input, *node_counter, *line_counter};
    const bool vert = base == XSECT_BASE_VERTICAL;
    // The two feet of a two-foot stiffener: the node on A's side (smaller y on
    // a horizontal base, larger z on a vertical one) and the other.
    int foot_a = j, foot_b = j;
    if (Xsect_Is_Two_Foot_Type(s)) {
        double yj, zj, yk, zk;
        // Relies on the caller having created the two foot nodes directly after one another. If
        // either cannot be found, both legs end on j.
        const int k = j - 1;
        if (node_at(j, &yj, &zj) && node_at(k, &yk, &zk)) {
            // Must agree with how A and B are placed in the channel and trapezoid cases below,
            // otherwise the two legs would cross.
            const bool j_on_a = vert ? zj > zk : yj < yk;
            foot_a = j_on_a ? j : k;
            foot_b = j_on_a ? k : j;
        }
    }
    // The offset along the growth direction.
    auto grow = [&](double y, double z, double off, double across, double *oy, double *oz) {
        if (vert)
            *oy = y - d * off, *oz = z + across;
        else
            *oy = y + across, *oz = z + d * off;
    };
    double ya, za, yb, zb, yc, zc;
    switch (s->type) {
    case XSECT_FLAT: {
        grow(y0, z0, t_b / 2 + s->h, 0, &ya, &za);
        const int e = b.add_node(ya, za);
        b.add_line(j, e, s->t_w);
        break;
    }
    case XSECT_ANGLE: {
        // A lies on the centre line of the outstanding leg: t_b = 10, h = 100 and t_fo = 8 give 5
        // + 100 - 4 = 101 from the plate's mid-plane.
        const double off = t_b / 2 + s->h - s->t_fo / 2;
        grow(y0, z0, off, 0, &ya, &za);
        if (vert)
            yb = ya, zb = z0 + s->b_fo - s->t_w / 2;
        else
            yb = y0 + d * (s->b_fo - s->t_w / 2), zb = za;
        const int A = b.add_node(ya, za), B = b.add_node(yb, zb);
        // Selects the face of the lines that lies inside the corner. On a horizontal base d turns
        // both the growth and the leg direction, which is a half turn and keeps the inner face on
        // the same side. On a vertical base the leg points to +z for either d, so d = -1 mirrors
        // the shape and the inner face changes sides.
        const bool second = !vert || d > 0;
        if (second) {
            b.add_line(j, A, s->t_w, 0, 0, 0, c1);
            b.add_line(A, B, s->t_fo, 0, c1, 0, c2);
        } else {
            b.add_line(j, A, s->t_w, 0, 0, c1, 0);
            b.add_line(A, B, s->t_fo, c1, 0, c2, 0);
        }
        break;
    }
    case XSECT_T:
    case XSECT_HALF_I: {
        const double off = t_b / 2 + s->h - s->t_fo / 2;
        grow(y0, z0, off, 0, &ya, &za);
        // The flange ends swap with d, so B keeps its side relative to the growth direction. That
        // is why the corner fields below need no distinction by d or base.
        if (vert)
            yb = yc = ya, zb = z0 - d * s->b_fo / 2, zc = z0 + d * s->b_fo / 2;
        else
            zb = zc = za, yb = y0 - d * s->b_fo / 2, yc = y0 + d * s->b_fo / 2;
        const int A = b.add_node(ya, za), B = b.add_node(yb, zb), C = b.add_node(yc, zc);
        b.add_line(j, A, s->t_w, 0, 0, c1, c1);
        // Both flange halves run from tip to stem and therefore in opposite directions; the side
        // facing the stem is the second field for B and the first for C.
        b.add_line(B, A, s->t_fo, 0, c2, 0, c1);
        b.add_line(C, A, s->t_fo, c2, 0, c1, 0);
        break;
    }
    case XSECT_C:
    case XSECT_U: {
        const double off = s->b_fo + t_b / 2 - s->t_fo / 2;
        if (vert)
            ya = yb = y0 - d * off, za = z0 + w, zb = z0 - w;
        else
            za = zb = z0 + d * off, ya = y0 - w, yb = y0 + w;
        const int A = b.add_node(ya, za), B = b.add_node(yb, zb);
        // c1 on the inner side of the channel at A and B.
        const bool first = vert ? d > 0 : d <= 0;
        const double f = first ? c1 : 0.0, g = first ? 0.0 : c1;
        b.add_line(foot_a, A, s->t_fo, 0, 0, f, g);
        b.add_line(A, B, s->t_w, f, g, f, g);
        b.add_line(B, foot_b, s->t_fo, f, g, 0, 0);
        break;
    }
    case XSECT_TRAPEZ: {
        const double off = t_b / 2 + s->h - s->t_fo / 2;
        // The legs lean inward, so the flange corners lie v inside the feet. With w = 97.5 and v =
        // 10.2 they are 87.3 from the middle.
        if (vert)
            ya = yb = y0 - d * off, za = z0 + w - v, zb = z0 - w + v;
        else
            za = zb = z0 + d * off, ya = y0 - w + v, yb = y0 + w - v;
        const int A = b.add_node(ya, za), B = b.add_node(yb, zb);
        b.add_line(foot_a, A, s->t_w);
        b.add_line(A, B, s->t_fo, vert ? cU : 0.0, 0, 0, 0);
        b.add_line(B, foot_b, s->t_w);
        break;
    }
    default:
        break;
    }
    input[0] = input[1] = 0.0;
    for (int i = 5; i < 9; ++i) input[i] = 0.0;
    *node_counter = b.node;
    *line_counter = b.line;
}
