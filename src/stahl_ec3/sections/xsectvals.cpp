// Section values of a member cross section from the thin-walled engine.
#include "stahl_ec3/sections/xsectvals.h"

#include <cmath>
#include <vector>

#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbplast.h"
#include "quorextr/thinwalled/dwqbvals.h"
#include "stahl_ec3/sections/xsectstiff.h"

// Turns the plate dimensions of a section into a thin-walled line model in the DWQB engine and
// takes the engine's results over into the section record in mm units.
// Xsect_Calc_Section_Values_At_Points drives the work: Build_Model picks a builder by type, the
// builders describe most plates as Run values, and Model::build cuts a run at holes and junctions
// into nodes and lines. While lines are written, stress points learn which line holds them. The
// engine keeps one shared model, so reset, build, compute and reading the results must follow in
// this order with no other model in between.
int xsect_plastic_moduli_flag = 0;

// The switch is global and stays set for later calls. Nonzero makes the calculation fill W_pl_y
// and W_pl_z; at zero both stay 0, because they are cleared at the start.
int Xsect_Set_Plastic_Moduli_Flag(int value)
{
    xsect_plastic_moduli_flag = value;
    return value;
}

void Xsect_Model_Add_Line(int id, int a, int b, const double *v)
{
    // Callers give v in mm: thickness at a, thickness at b, rise, then six outline values. The
    // engine works in cm, hence the factor 0.1. A null v adds a line whose values are all zero.
    DWQB_Line_Input_Rec in{};
    if (v) {
        in.t_a = v[0] * 0.1;
        in.t_b = v[1] * 0.1;
        in.rise = v[2] * 0.1;
        for (int i = 0; i < 6; ++i) in.outline[i] = v[3 + i] * 0.1;
    }
    DWQB_Add_Line(id, 0, a, b, &in);
}

namespace {

// Serves as a length limit in mm, but the point tests compare it with a product of two lengths and
// zero_small with results of other units, so a change affects all of these.
constexpr double TOL = 0.001;

// One straight plate of the model from its start node to its end node. A
// position s along it stands for the point O + s·D (D need not be a unit
// vector: a web measured by depth has D = (dy/dz, 1)).
struct Run {
    int start = 0, end = 0;
    double t = 0.0;
    double Oy = 0, Oz = 0, Dy = 0, Dz = 0;
    // Value of s from which the panel lengths are summed up; the first junction lies at j0 +
    // panel_len[0].
    double j0 = 0.0; // junction origin
    // Points into the caller's arrays and is not owned; null means no holes. The same holds for
    // block.
    const Xsect_Hole_Block *holes = nullptr;
    const Xsect_Part_Block *block = nullptr;
    bool one_hole = false;         // only hole 0 of the group is used
    double c_start[2] = {0, 0};    // corners at the start node: first, second side
    double c_end[2] = {0, 0};      // corners at the end node
    int mask = 0;                  // stress-point plate mask; 0 none
    double span_a = 0, span_b = 0; // span in s
    int stiff_dir = 0;             // 0 no stiffeners
    int base = XSECT_BASE_HORIZONTAL;
    // At -1 the directions of the stiffeners come from stiff_dir, otherwise from the side entry of
    // the block.
    int side = -1; // web of the I-like types: the block's side selects the directions
};

// Stretch of a run between two nodes, with the s of both ends kept so that stress points can be
// matched once the line has its number.
struct Piece {
    int a, b;
    double s_a, s_b;
};

struct Model {
    int node = 1, line = 1;
    double buf[9] = {};
    int point_count = 0;
    Xsect_Stress_Point *points = nullptr;

    int add_node(double y, double z)
    {
        DWQB_Add_Node(node, y * 0.1, z * 0.1);
        return node++;
    }
    int add_line(int a, int b, double t, double a1 = 0, double a2 = 0, double b1 = 0, double b2 = 0)
    {
        // Same thickness at both ends and no rise. The corner values fill v[5] to v[8]: first and
        // second side at a, then first and second side at b.
        double v[9] = {t, t, 0, 0, 0, a1, a2, b1, b2};
        Xsect_Model_Add_Line(line, a, b, v);
        return line++;
    }
    // A point of the run's mask gets the line that holds it.
    void place_points(const Run &r, int id, double s_a, double s_b)
    {
        if (!r.mask || !points) return;
        const double dd = r.Dy * r.Dy + r.Dz * r.Dz;
        if (!(dd > 0)) return;
        for (int k = 0; k < point_count; ++k) {
            Xsect_Stress_Point &p = points[k];
            if (p.number < 0 || !(p.plate & r.mask)) continue;
            // Projects the point onto the run. Dividing by the squared length of D gives the right
            // s for a D that is not a unit vector: with D = (0.5, 1) and an offset of (50, 100)
            // this is 125 / 1.25 = 100. The distance across the plate is not tested, so the mask
            // must name the right plate.
            const double s = ((p.y - r.Oy) * r.Dy + (p.z - r.Oz) * r.Dz) / dd;
            // The product is positive between the ends and zero at them, so an end point counts. A
            // point on the node shared by two pieces matches both, and the line written later
            // wins.
            if ((s_b - s) * (s - s_a) > -TOL) p.line = id;
        }
    }
    int run_node(const Run &r, double s) { return add_node(r.Oy + s * r.Dy, r.Oz + s * r.Dz); }

    // Walks the plate from start to end, collecting a piece at each cut. Hole i belongs to the
    // panel before junction i, so n junctions give n + 1 panels and the loop runs one step past
    // the last junction. Positions must rise along s, since the pieces are joined in the order
    // they are met.
    void build(const Run &r)
    {
        const Xsect_Part_Block *b = r.block;
        const int n = b ? b->n_junctions : 0;
        // A negative junction count switches off the holes as well; the run then becomes a single
        // line.
        const bool none = n < 0;
        const Xsect_Hole_Block *holes = none ? nullptr : r.holes;
        std::vector<Piece> pieces;
        // The Model serves several runs, so the mark for the start corners must be reset for each.
        first_written = false;
        int prev = r.start;
        double s_prev = r.span_a;
        auto piece_to = [&](int node, double s) {
            pieces.push_back({prev, node, s_prev, s});
            prev = node;
            s_prev = s;
        };
        double sum = 0.0;
        const int panels = none ? 0 : n;
        for (int i = 0; i <= panels; ++i) {
            if (holes && i < XSECT_HOLES && (!r.one_hole || i == 0) && holes->d[i] > TOL) {
                // pos is the hole's centre, d its size along s. A hole of 20 at 100 ends one piece
                // at 90 and starts the next at 110.
                const double s1 = holes->pos[i] - holes->d[i] / 2, s2 = holes->pos[i] + holes->d[i] / 2;
                piece_to(run_node(r, s1), s1);
                // Moving prev and s_prev without adding a piece is what leaves the gap of the hole
                // in the model.
                prev = run_node(r, s2);
                s_prev = s2;
            }
            if (i < panels) {
                // Lengths add up from j0: with j0 = 10 and panels of 200 and 300 the junctions lie
                // at 210 and 510.
                sum += b->panel_len[i];
                const double sj = r.j0 + sum;
                const double yj = r.Oy + sj * r.Dy, zj = r.Oz + sj * r.Dz;
                if (Xsect_Is_Two_Foot_Type(&b->stiffener)) {
                    double w = 0;
                    Xsect_Get_Stiffener_Geometry(&b->stiffener, r.t, nullptr, nullptr, nullptr, &w);
                    // Nodes at the junction -/+ w along the plate, the nearer to the start first.
                    const double len = std::sqrt(r.Dy * r.Dy + r.Dz * r.Dz);
                    // w is a true length, s may not be. With D = (0.75, 1) a unit of s is 1.25
                    // long, so w = 50 becomes a step of 40.
                    const double ds = len > 0 ? w / len : 0.0;
                    piece_to(run_node(r, sj - ds), sj - ds);
                    piece_to(run_node(r, sj + ds), sj + ds);
                } else {
                    piece_to(run_node(r, sj), sj);
                }
                // The stiffener's own lines are added before the run goes on.
                flush(r, pieces, false);
                // flush empties the pieces but leaves prev alone, so this is still the junction
                // node, or the second foot of a two-foot stiffener. The next piece starts from it
                // too.
                const int j = prev;
                auto add = [&](int dir) {
                    // Both counters go in by address, so that the stiffener's nodes and lines draw
                    // on the same numbering as the plates.
                    Xsect_Model_Add_Stiffener(buf, &b->stiffener, &node, r.t, &line, j, yj, zj, dir, r.base);
                };
                // Side 0 puts the stiffener in direction -1, side 1 in direction +1 and side 2 in
                // both. Another value adds none, though the junction node stays.
                if (r.side < 0) {
                    if (r.stiff_dir) add(r.stiff_dir);
                } else if (b->side == 0) {
                    add(-1);
                } else if (b->side == 1) {
                    add(1);
                } else if (b->side == 2) {
                    add(-1);
                    add(1);
                }
            }
        }
        // Added even when nothing cut the plate, so a run yields at least one line and always
        // reaches its end node.
        pieces.push_back({prev, r.end, s_prev, r.span_b});
        flush(r, pieces, true);
    }

    // Writes the collected pieces of a run as lines; the run's start corners
    // go to its first line, its end corners to its last.
    bool first_written = false;
    // May run several times for one run, because stiffeners are written in between. first_written
    // carries over these calls, and last is set only by the closing one. A run of one piece gets
    // its start and end corners on the same line.
    void flush(const Run &r, std::vector<Piece> &pieces, bool last)
    {
        for (size_t k = 0; k < pieces.size(); ++k) {
            const bool first = !first_written && k == 0;
            const bool end = last && k + 1 == pieces.size();
            const int id = add_line(pieces[k].a, pieces[k].b, r.t, first ? r.c_start[0] : 0,
                                    first ? r.c_start[1] : 0, end ? r.c_end[0] : 0, end ? r.c_end[1] : 0);
            place_points(r, id, pieces[k].s_a, pieces[k].s_b);
            if (k == 0) first_written = true;
        }
        pieces.clear();
    }
};

} // namespace

namespace {

bool is_i_like(int type) { return Xsect_Is_In_Class(4, type) != 0; }

// A run from node a at (ya, za) to node b, s the distance from a.
Run straight(int a, int b, double ya, double za, double yb, double zb, double t)
{
    Run r;
    r.start = a, r.end = b, r.t = t;
    const double len = std::hypot(yb - ya, zb - za);
    r.Oy = ya, r.Oz = za;
    // D is a unit vector here, so s is in mm. If both ends coincide D stays zero, and place_points
    // then leaves the run out instead of dividing by zero.
    if (len > 0) r.Dy = (yb - ya) / len, r.Dz = (zb - za) / len;
    r.span_a = 0.0, r.span_b = len;
    return r;
}

// A run measured by depth: s is the z of the point on the line through a and b.
Run by_depth(int a, int b, double ya, double za, double yb, double zb, double t)
{
    // Shifts the origin to depth 0 on the extended line. From (100, 10) to (50, 210) Dy is -0.25
    // and Oy 102.5, so s = 110 gives y = 75, halfway. A plate without depth gets Dy = 0 to avoid
    // the division.
    Run r = straight(a, b, ya, za, yb, zb, t);
    const double dz = zb - za;
    r.Dy = std::fabs(dz) > 0 ? (yb - ya) / dz : 0.0;
    r.Dz = 1.0;
    r.Oy = ya - za * r.Dy;
    r.Oz = 0.0;
    r.span_a = za, r.span_b = zb;
    return r;
}

// Hands a run its junctions and holes. Both arrays are indexed by plate: 0 web, 1 top flange, 2
// bottom flange. Either array may be null.
struct Groups {
    const Xsect_Part_Block *blocks;
    const Xsect_Hole_Block *holes;
    void attach(Run &r, int g) const
    {
        r.block = blocks ? &blocks[g] : nullptr;
        r.holes = holes ? &holes[g] : nullptr;
    }
    // Only hole 0 and no junctions (hollow sections).
    void attach_hole0(Run &r, int g) const
    {
        r.block = nullptr;
        // The block is withheld from the run, so build cannot see a negative junction count; the
        // rule that it cancels the holes has to be applied here.
        r.holes = holes && !(blocks && blocks[g].n_junctions < 0) ? &holes[g] : nullptr;
        r.one_hole = true;
    }
};

// Both halves of a flange run from the free edge to the web node and take the same group, so holes
// and junctions come out symmetric: with b = 200 a hole at 30 lies at y = 70 and y = -70.
void build_i_like(Model &m, const Xsect_Rec &s, double c_o, double c_u, const Groups &g)
{
    const double zt = s.t_fo / 2, zb = s.h - s.t_fu / 2;
    auto flange = [&](double z, double b, double t, int group, double c, bool top) {
        // A flange without width or thickness still needs its node, as the web connects there.
        if (!(b > TOL && t > TOL)) return m.add_node(0, z);
        const int R = m.add_node(b / 2, z), J = m.add_node(0, z);
        Run right = straight(R, J, b / 2, z, 0, z, t);
        g.attach(right, group);
        right.mask = top ? XSECT_PLATE_TOP : XSECT_PLATE_BOTTOM;
        right.stiff_dir = top ? 1 : -1;
        // The root corner on the side toward the web.
        right.c_end[top ? 1 : 0] = c;
        m.build(right);
        const int L = m.add_node(-b / 2, z);
        // This half runs the opposite way from the right one, which swaps first and second side;
        // the root corner therefore takes the other index.
        Run left = straight(L, J, -b / 2, z, 0, z, t);
        g.attach(left, group);
        left.mask = right.mask;
        left.stiff_dir = right.stiff_dir;
        left.c_end[top ? 0 : 1] = c;
        m.build(left);
        return J;
    };
    const int J_o = flange(zt, s.b_fo, s.t_fo, 1, c_o, true);
    const int J_u = flange(zb, s.b_fu, s.t_fu, 2, c_u, false);
    Run web = by_depth(J_o, J_u, 0, zt, 0, zb, s.t_w);
    g.attach(web, 0);
    // s is the depth from the top edge, while the web's panels are measured from the lower face of
    // the top flange.
    web.j0 = s.t_fo;
    web.c_start[0] = web.c_start[1] = c_o;
    web.c_end[0] = web.c_end[1] = c_u;
    web.mask = XSECT_PLATE_WEB;
    web.span_a = s.t_fo, web.span_b = s.h - s.t_fu;
    web.base = XSECT_BASE_VERTICAL;
    web.side = 1;
    m.build(web);
}

void build_channel(Model &m, const Xsect_Rec &s, double c_o, double r2)
{
    // y = 0 is the middle of the flange width and the web sits at the right edge: with b_fo = 80
    // and t_w = 8 its centre line is at 36. Both flanges use the top flange's size.
    const double x = (s.b_fo - s.t_w) / 2, zt = s.t_fo / 2, zb = s.h - s.t_fo / 2;
    const bool flanges = s.b_fo > TOL && s.t_fo > TOL;
    auto flange = [&](double z, bool top) {
        if (!flanges) return m.add_node(x, z);
        const int a = m.add_node(-s.b_fo / 2, z), b = m.add_node(x, z);
        Run r = straight(a, b, -s.b_fo / 2, z, x, z, s.t_fo);
        const int side = top ? 0 : 1;
        r.c_start[side] = r2, r.c_end[side] = c_o;
        r.mask = top ? XSECT_PLATE_TOP : XSECT_PLATE_BOTTOM;
        m.build(r);
        return b;
    };
    const int top = flange(zt, true), bottom = flange(zb, false);
    Run web = by_depth(top, bottom, x, zt, x, zb, s.t_w);
    web.c_start[0] = web.c_end[0] = c_o;
    web.mask = XSECT_PLATE_WEB;
    web.span_a = s.t_fo, web.span_b = s.h - s.t_fo;
    m.build(web);
}

void build_rhs(Model &m, const Xsect_Rec &s, double c_o, double r2, const Groups &g)
{
    const double x = (s.b_fo - s.t_w) / 2, zt = s.t_fo / 2, zb = s.h - s.t_fo / 2;
    // The four corner nodes are shared by walls and webs, which closes the cell.
    const int TR = m.add_node(x, zt), TL = m.add_node(-x, zt), BR = m.add_node(x, zb),
              BL = m.add_node(-x, zb);
    // Walls measured from y = b_fo/2, webs by depth; c_o outside, r2 inside.
    auto wall = [&](int a, int b, double z, int group, int mask, bool top) {
        Run r = straight(a, b, x, z, -x, z, s.t_fo);
        // Moves the origin to the outer edge so that hole positions count from there. With b_fo =
        // 100 and t_w = 6, x is 47 and the wall spans s = 3 to 97.
        r.Oy = s.b_fo / 2, r.span_a = s.b_fo / 2 - x, r.span_b = s.b_fo / 2 + x;
        g.attach_hole0(r, group);
        // First side (up) is outside for the top wall, inside for the bottom.
        r.c_start[0] = r.c_end[0] = top ? c_o : r2;
        r.c_start[1] = r.c_end[1] = top ? r2 : c_o;
        r.mask = mask;
        m.build(r);
    };
    wall(TR, TL, zt, 1, XSECT_PLATE_TOP, true);
    wall(BR, BL, zb, 2, XSECT_PLATE_BOTTOM, false);
    auto web = [&](int a, int b, double y, int mask, bool right) {
        Run r = by_depth(a, b, y, zt, y, zb, s.t_w);
        g.attach_hole0(r, 0);
        // First side (-y) is inside for the right web, outside for the left.
        r.c_start[0] = r.c_end[0] = right ? r2 : c_o;
        r.c_start[1] = r.c_end[1] = right ? c_o : r2;
        r.mask = mask;
        m.build(r);
    };
    web(TR, BR, x, XSECT_PLATE_WEB, true);
    // The left web has its own mask: place_points looks only at the depth, so points at equal
    // depth on the two webs could not be told apart otherwise.
    web(TL, BL, -x, XSECT_PLATE_WEB_LEFT, false);
}

void build_tee(Model &m, const Xsect_Rec &s, double c_o, double r2)
{
    const double z = s.t_fo / 2;
    int J;
    if (s.b_fo > TOL && s.t_fo > TOL) {
        const int R = m.add_node(s.b_fo / 2, z);
        J = m.add_node(0, z);
        Run right = straight(R, J, s.b_fo / 2, z, 0, z, s.t_fo);
        right.c_start[1] = r2, right.c_end[1] = c_o;
        right.mask = XSECT_PLATE_TOP;
        m.build(right);
        const int L = m.add_node(-s.b_fo / 2, z);
        // Starts at the web where the right half ended, so both halves run the same way and their
        // lower side is the second one for both.
        Run left = straight(J, L, 0, z, -s.b_fo / 2, z, s.t_fo);
        left.c_start[1] = c_o, left.c_end[1] = r2;
        left.mask = XSECT_PLATE_TOP;
        m.build(left);
    } else {
        J = m.add_node(0, z);
    }
    const int E = m.add_node(0, s.h);
    // Ends at the free edge at the full depth h, so it has root corners only at its start.
    Run web = by_depth(J, E, 0, z, 0, s.h, s.t_w);
    web.c_start[0] = web.c_start[1] = c_o;
    web.mask = XSECT_PLATE_WEB;
    web.span_a = s.t_fo, web.span_b = s.h;
    m.build(web);
}

void build_z(Model &m, const Xsect_Rec &s, double c_o, double c_u, double r2)
{
    const double zt = s.t_fo / 2, zb = s.h - s.t_fo / 2;
    const bool flanges = s.b_fo > TOL && s.t_fo > TOL;
    // The flanges lie on opposite sides of the web and both run toward it. That makes the second
    // side the one facing the other flange in both cases, so one index fits both.
    auto flange = [&](double y_edge, double z, double c, int mask) {
        if (!flanges) return m.add_node(0, z);
        const int a = m.add_node(y_edge, z), J = m.add_node(0, z);
        Run r = straight(a, J, y_edge, z, 0, z, s.t_fo);
        r.c_start[1] = r2, r.c_end[1] = c;
        r.mask = mask;
        m.build(r);
        return J;
    };
    const int J_o = flange(s.b_fo / 2, zt, c_o, XSECT_PLATE_TOP);
    const int J_u = flange(-s.b_fo / 2, zb, c_u, XSECT_PLATE_BOTTOM);
    Run web = by_depth(J_o, J_u, 0, zt, 0, zb, s.t_w);
    web.c_start[1] = c_o, web.c_end[0] = c_u;
    web.mask = XSECT_PLATE_WEB;
    m.build(web);
}

void build_angle(Model &m, const Xsect_Rec &s, double c_o, double r2, bool mirrored)
{
    // Mirroring flips the sign of y: with b_fo = 100 and t_w = 10 the upright leg is at 45 and the
    // toe at -50, mirrored at -45 and 50. The sides of the corners swap with it.
    const double x = (mirrored ? -1 : 1) * (s.b_fo - s.t_w) / 2, z_h = s.h - s.t_fo / 2;
    const int top = m.add_node(x, 0);
    // Corners on the second side (mirrored: the first).
    const int side = mirrored ? 0 : 1;
    int heel;
    if (s.b_fo > TOL && s.t_fo > TOL) {
        const double y_toe = (mirrored ? 1 : -1) * s.b_fo / 2;
        const int toe = m.add_node(y_toe, z_h);
        heel = m.add_node(x, z_h);
        Run leg = straight(toe, heel, y_toe, z_h, x, z_h, s.t_fo);
        leg.c_start[side] = r2, leg.c_end[side] = c_o;
        leg.mask = XSECT_PLATE_BOTTOM;
        m.build(leg);
    } else {
        heel = m.add_node(x, z_h);
    }
    Run leg = by_depth(top, heel, x, 0, x, z_h, s.t_w);
    leg.c_start[1 - side] = r2, leg.c_end[1 - side] = c_o;
    leg.mask = XSECT_PLATE_WEB;
    m.build(leg);
}

void build_round(Model &m, const Xsect_Rec &s)
{
    const bool tube = s.type == XSECT_TUBE;
    // The bar is modelled as a ring whose wall reaches the centre: h = 40 gives radius 10 and
    // thickness 20, covering 0 to 20. A tube uses its wall's centre line.
    const double R = tube ? s.h / 2 - s.t_w / 2 : s.h / 4, t = tube ? s.t_w : s.h / 2;
    double y[32], z[32];
    int id[32];
    for (int k = 0; k < 32; ++k) {
        const double phi = k * M_PI / 16;
        y[k] = R * std::sin(phi), z[k] = R * std::cos(phi);
        id[k] = m.add_node(y[k], z[k]);
    }
    for (int k = 0; k < 32; ++k) {
        // The last node connects back to the first, which closes the ring.
        const int n = (k + 1) % 32;
        const int line = m.add_line(id[k], id[n], t);
        if (!m.points) continue;
        for (int p = 0; p < m.point_count; ++p) {
            Xsect_Stress_Point &pt = m.points[p];
            // A point that already has a line is skipped, so here the first matching segment wins,
            // unlike in place_points.
            if (pt.number < 0 || !(pt.plate & XSECT_PLATE_WEB) || pt.line != 0) continue;
            // Checks y and z separately against the segment's end nodes, so the point must lie in
            // the rectangle they span, within the tolerance.
            if ((y[n] - pt.y) * (pt.y - y[k]) > -TOL && (z[n] - pt.z) * (pt.z - z[k]) > -TOL) pt.line = line;
        }
    }
}

void build_box(Model &m, const Xsect_Rec &s, const Groups &g)
{
    auto flange = [&](double z, double b, double t, double b_ue, int group, int dir, int *W_r, int *W_l) {
        const double xr = (b - s.t_w) / 2;
        int outer_r = -1;
        if (b_ue > TOL) outer_r = m.add_node(b / 2 + b_ue, z);
        *W_r = m.add_node(xr, z);
        *W_l = m.add_node(-xr, z);
        // Overhangs are written directly as plain lines, so holes and junctions apply only to the
        // flange between the webs.
        if (outer_r >= 0) m.add_line(outer_r, *W_r, t);
        Run r = straight(*W_r, *W_l, xr, z, -xr, z, t);
        // s counts from the outer face of the web and the junctions from its inner face: with b =
        // 400 and t_w = 10 the span is 5 to 395 and j0 is 10.
        r.Oy = b / 2, r.span_a = b / 2 - xr, r.span_b = b / 2 + xr;
        r.j0 = s.t_w;
        g.attach(r, group);
        r.stiff_dir = dir;
        m.build(r);
        if (b_ue > TOL) m.add_line(*W_l, m.add_node(-b / 2 - b_ue, z), t);
    };
    int ro, lo, ru, lu;
    const double zt = s.t_fo / 2, zb = s.h - s.t_fu / 2;
    flange(zt, s.b_fo, s.t_fo, s.b_ueo, 1, 1, &ro, &lo);
    flange(zb, s.b_fu, s.t_fu, s.b_ueu, 2, -1, &ru, &lu);
    // Flanges of unequal width give sloping webs, which by_depth still measures by depth.
    const double yo = (s.b_fo - s.t_w) / 2, yu = (s.b_fu - s.t_w) / 2;
    auto web = [&](int a, int b, double ya, double yb, int dir) {
        Run r = by_depth(a, b, ya, zt, yb, zb, s.t_w);
        g.attach(r, 0);
        r.j0 = s.t_fo;
        r.stiff_dir = dir;
        r.base = XSECT_BASE_VERTICAL;
        m.build(r);
    };
    web(ro, ru, yo, yu, 1);
    web(lo, lu, -yo, -yu, -1);
}

void build_trapezoid(Model &m, const Xsect_Rec &s)
{
    double w = 0;
    Xsect_Get_Stiffener_Geometry(&s, 0.0, nullptr, nullptr, nullptr, &w);
    // Only the two foot nodes are set here, and no plate joins them. As in Model::build, the
    // stiffener routine is handed the second foot.
    m.add_node(w, s.h);
    const int J = m.add_node(-w, s.h);
    Xsect_Model_Add_Stiffener(m.buf, &s, &m.node, 0.0, &m.line, J, 0.0, s.h, -1, XSECT_BASE_HORIZONTAL);
}

void zero_small(double &v)
{
    if (std::fabs(v) < TOL) v = 0.0;
}

// The plastic section moduli from the engine's plastic values of the model
// just computed: block 0 bends about y, block 1 about z (cm³ → mm³). False when
// the engine cannot give them; a block whose neutral axis was not found (−1)
// fails as well, so no modulus is ever taken from an unsolved block.
[[nodiscard]] bool plastic_moduli(double *W_pl_y, double *W_pl_z)
{
    *W_pl_y = *W_pl_z = 0.0;
    DWQB_Plastic_Values_Rec values{};
    if (DWQB_Calc_Plastic_Values(&values) != 1) return false;
    const double w_y = values.block[0].v[3], w_z = values.block[1].v[3];
    // Written as negated comparisons so that NaN fails along with -1; infinity needs its own test.
    // On failure both outputs keep the zeros set above.
    if (!(w_y >= 0.0) || !(w_z >= 0.0) || !std::isfinite(w_y) || !std::isfinite(w_z)) return false;
    *W_pl_y = 1000.0 * w_y;
    *W_pl_z = 1000.0 * w_z;
    return true;
}

void Clear_Section_Values(Xsect_Rec *s)
{
    // Done before anything can fail, so a failed calculation leaves zeros and not the values of an
    // earlier one.
    s->A = s->y_s = s->z_s = s->y_M = s->z_M = 0.0;
    s->I_y = s->I_z = s->I_yz = s->I_T = s->I_w = s->alpha = 0.0;
    s->W_pl_y = s->W_pl_z = 0.0;
}

void build_flat(Model &m, const Xsect_Rec &s, const Groups &g)
{
    const int a = m.add_node(0, 0), b = m.add_node(0, s.h);
    Run r = by_depth(a, b, 0, 0, 0, s.h, s.t_w);
    g.attach(r, 0);
    r.mask = XSECT_PLATE_WEB;
    r.stiff_dir = -1;
    r.base = XSECT_BASE_VERTICAL;
    m.build(r);
}

// The engine's model of a section of the dimensions' source. False for a
// type without shape.
[[nodiscard]] bool Build_Model(const Xsect_Rec *s, const Xsect_Part_Block *blocks,
                               const Xsect_Hole_Block *holes, int mirrored, int point_count,
                               Xsect_Stress_Point *points)
{
    // Comes before the type test, so a rejected type leaves an empty model and not that of the
    // previous section.
    DWQB_Reset_Model();
    if (s->type <= XSECT_DEFAULT || s->type >= XSECT_TYPE_COUNT) return false;
    double c_o, c_u, r2;
    Xsect_Get_Corner_Sizes(s, &c_o, &c_u, &r2);
    // Sections that are not rolled get no corner at the web junctions.
    if (!s->rolled) c_o = c_u = 0.0;
    Model m;
    m.point_count = point_count;
    m.points = points;
    const Groups g{blocks, holes};
    // Only the flat, RHS, box and I-like builders receive the groups; for the other types blocks
    // and holes do not change the model.
    switch (s->type) {
    case XSECT_FLAT:
        build_flat(m, *s, g);
        break;
    case XSECT_ROUND:
    case XSECT_TUBE:
        build_round(m, *s);
        break;
    case XSECT_ANGLE:
        build_angle(m, *s, c_o, r2, mirrored == 1);
        break;
    case XSECT_C:
    case XSECT_U:
        build_channel(m, *s, c_o, r2);
        break;
    case XSECT_RHS:
        build_rhs(m, *s, c_o, r2, g);
        break;
    case XSECT_T:
    case XSECT_HALF_I:
        build_tee(m, *s, c_o, r2);
        break;
    case XSECT_Z:
        build_z(m, *s, c_o, c_u, r2);
        break;
    case XSECT_BOX:
        build_box(m, *s, g);
        break;
    case XSECT_TRAPEZ:
        build_trapezoid(m, *s);
        break;
    default:
        // A type that is neither listed nor I-like adds nothing but still returns true; the test
        // of the area in the caller has to catch it.
        if (is_i_like(s->type)) build_i_like(m, *s, c_o, c_u, g);
        break;
    }
    return true;
}

// The closed forms of the round bar and of the stocky flat bar without holes
// or panels, which the thin-walled engine does not describe well. False for
// every other section.
[[nodiscard]] bool Closed_Form_Values(Xsect_Rec *s, const Xsect_Part_Block *blocks,
                                      const Xsect_Hole_Block *holes)
{
    if (s->type == XSECT_ROUND) {
        const double r = s->h / 2;
        s->A = M_PI * r * r;
        // Already in the section frame, so Centroid_In_Section_Frame is not needed on this path.
        s->z_s = r, s->y_s = -r;
        s->I_y = s->I_z = M_PI * r * r * r * r / 4;
        s->I_T = M_PI * r * r * r * r / 2;
        s->I_w = 0.0;
        if (xsect_plastic_moduli_flag) s->W_pl_y = s->W_pl_z = 4 * r * r * r / 3;
        return true;
    }
    const double big = std::fmax(s->h, s->t_w), small = std::fmin(s->h, s->t_w);
    // The limit lies just above 5 so that a ratio of exactly 5 counts: 50 by 10 qualifies, 60 by
    // 10 goes to the engine. The pointers themselves are tested, so even arrays without a real
    // hole or panel lead to the engine.
    if (s->type == XSECT_FLAT && !blocks && !holes && small > 0 && big / small < 5.001) {
        s->A = s->h * s->t_w;
        s->z_s = s->h / 2, s->y_s = -s->t_w / 2;
        s->I_y = s->t_w * s->h * s->h * s->h / 12;
        s->I_z = s->h * s->t_w * s->t_w * s->t_w / 12;
        if (xsect_plastic_moduli_flag) {
            s->W_pl_y = s->t_w * s->h * s->h / 4;
            s->W_pl_z = s->h * s->t_w * s->t_w / 4;
        }
        s->I_T = Xsect_Calc_Rect_Torsion(s->t_w, s->h, nullptr);
        s->I_w = 0.0;
        return true;
    }
    return false;
}

// The engine's values (cm) in mm units, the shear centre from the centroid.
void Take_Engine_Values(Xsect_Rec *s, const DWQB_Section_Values_Rec &v)
{
    // One factor of 10 per power of length: 100 for areas, 1e4 for second moments, 1e6 for the
    // warping constant. alpha goes from radians to degrees.
    s->A = v.A * 100;
    s->y_s = v.y_s * 10, s->z_s = v.z_s * 10;
    s->I_y = v.I_y * 1e4, s->I_z = v.I_z * 1e4, s->I_yz = v.I_yz * 1e4, s->I_T = v.I_T * 1e4;
    s->I_w = v.I_omega * 1e6;
    s->alpha = v.alpha * 57.29577951308232;
    // Differences within the model frame, so the later shift of y_s does not touch them.
    s->y_M = (v.y_M - v.y_s) * 10, s->z_M = (v.z_M - v.z_s) * 10;
}

// y_s from the model frame (y = 0 on the web centre line) into the section
// frame (y = 0 at the left edge of the bounding box).
void Centroid_In_Section_Frame(Xsect_Rec *s, int mirrored)
{
    switch (s->type) {
    case XSECT_FLAT:
        s->y_s -= s->t_w / 2;
        break;
    case XSECT_C:
    case XSECT_T:
    case XSECT_U:
    case XSECT_Z:
    case XSECT_HALF_I:
    case XSECT_RHS:
        // With b_fo = 100 a centroid at 20 in the model becomes -30; y_s thus runs from -b_fo at
        // one edge to 0 at the other.
        s->y_s -= s->b_fo / 2;
        break;
    case XSECT_BOX:
        // The wider flange, overhangs included, sets the bounding box.
        s->y_s -= std::fmax(s->b_fo + 2 * s->b_ueo, s->b_fu + 2 * s->b_ueu) / 2;
        break;
    case XSECT_ANGLE:
        // Undoes the mirroring: with b_fo = 100 the plain model's 25 gives -25, and the mirrored
        // model's -25 gives -50 + 25 = -25 as well.
        s->y_s = mirrored == 1 ? -s->b_fo / 2 - s->y_s : s->y_s - s->b_fo / 2;
        break;
    case XSECT_ROUND:
    case XSECT_TUBE:
        // The ring is modelled around the origin, whereas other sections start at z = 0 on top, so
        // both coordinates are set outright.
        s->y_s = -s->h / 2, s->z_s = s->h / 2;
        break;
    case XSECT_TRAPEZ:
        break;
    default:
        if (is_i_like(s->type)) s->y_s -= std::fmax(s->b_fo, s->b_fu) / 2;
        break;
    }
}

// Rolled sections with a root radius above their plate thicknesses carry more
// torsion than their thin-walled model.
void Raise_Rolled_Torsion(Xsect_Rec *s)
{
    if (!s->rolled || s->source == XSECT_SOURCE_IMPORTED) return;
    double factor = 1.0, t = std::fmax(s->t_w, s->t_fo);
    if (is_i_like(s->type)) {
        factor = 1.3;
        t = std::fmax(t, s->t_fu);
    } else if (s->type == XSECT_C || s->type == XSECT_T || s->type == XSECT_U || s->type == XSECT_Z ||
               s->type == XSECT_HALF_I) {
        factor = 1.12;
    } else if (s->type == XSECT_ANGLE) {
        factor = 0.99;
    }
    if (factor != 1.0 && s->r > t) s->I_T *= factor;
}

} // namespace

int Xsect_Calc_Section_Values(Xsect_Rec *s, const Xsect_Part_Block *blocks, const Xsect_Hole_Block *holes,
                              int mirrored, int point_count, Xsect_Stress_Point *points)
{
    bool placed = true;
    const int result =
        Xsect_Calc_Section_Values_At_Points(s, blocks, holes, mirrored, point_count, points, &placed);
    // Reports a point without a line as failure, although the section values may have been filled
    // in; callers that want to tell the two apart use the variant with placed.
    return placed ? result : 1;
}

int Xsect_Calc_Section_Values_At_Points(Xsect_Rec *s, const Xsect_Part_Block *blocks,
                                        const Xsect_Hole_Block *holes, int mirrored, int point_count,
                                        Xsect_Stress_Point *points, bool *placed)
{
    if (placed) *placed = true;
    if (!s) return 1;
    Clear_Section_Values(s);
    if (!points || point_count < 0) point_count = 0;
    // The panels of a block index its hole and length arrays.
    for (int g = 0; blocks && g < 3; ++g)
        if (blocks[g].n_junctions > XSECT_PANELS) return 1;
    // Zero marks a point as not yet placed. build_round and the final check rely on it.
    for (int k = 0; k < point_count; ++k) points[k].line = 0;

    // An imported section skips the build: the engine computes the model it already holds, and no
    // point receives a line.
    if (s->source != XSECT_SOURCE_IMPORTED && !Build_Model(s, blocks, holes, mirrored, point_count, points))
        return 1;
    // Runs even when the closed forms follow, since its return code is still the result. The
    // closed forms apply only without stress points.
    const int engine = DWQB_Compute_Section_Values();
    if (point_count == 0 && Closed_Form_Values(s, blocks, holes)) return engine;

    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    int result = 0;
    // The area is in cm² here, so the limit is 0.1 mm². The negated form also rejects NaN.
    if (!(v.A >= 0.001))
        result = 1;
    else if (engine)
        result = engine;
    if (result == 0) {
        Take_Engine_Values(s, v);
        Centroid_In_Section_Frame(s, mirrored);
        Raise_Rolled_Torsion(s);
        for (double *x : {&s->A, &s->y_s, &s->z_s, &s->I_y, &s->I_z, &s->I_yz, &s->I_T, &s->I_w, &s->alpha,
                          &s->y_M, &s->z_M})
            zero_small(*x);
        if (xsect_plastic_moduli_flag) {
            // A failure here sets the result to 1 but leaves the elastic values in place.
            if (!plastic_moduli(&s->W_pl_y, &s->W_pl_z)) result = 1;
            zero_small(s->W_pl_y);
            zero_small(s->W_pl_z);
        }
    }
    // Points with a negative number are unused and do not count as missing.
    for (int k = 0; k < point_count; ++k)
        if (points[k].number >= 0 && points[k].line == 0 && placed) *placed = false;
    return result;
}

int Xsect_Update_Section_Values(Xsect_Rec *s, const Xsect_Part_Block *blocks, const Xsect_Hole_Block *holes,
                                int mirrored, int point_count, Xsect_Stress_Point *points)
{
    // An imported section keeps its stored values; going on would clear them. A null s passes
    // through and gets the error result 1.
    if (s && s->source == XSECT_SOURCE_IMPORTED) return 0;
    return Xsect_Calc_Section_Values(s, blocks, holes, mirrored, point_count, points);
}
