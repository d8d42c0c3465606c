// Topology way of the thin-walled engine: winged-edge structure, plate
// outlines with fillets, result buffer and the section values from exact
// outline integrals.
#include "quorextr/thinwalled/dwqbtopo.h"

#include "quorextr/thinwalled/dwqbflow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "output/basepath.h"
#include "quorextr/solver/hybrj.h"
#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Turns the lines and nodes of the model into plate outlines, a grouped result buffer and the
// section values. DWQB_Topology_Way drives the steps in a fixed order: neighbour links and faces,
// outline segments, result records with their line chains, outline integrals, centre-line values,
// flows per part and finally the mapping into dwqb_section_values. Each step reads what the
// earlier ones left in the line and node records, so they can't be swapped. The cell equations and
// the continuous warping ordinates work on one part of the buffer at a time. Model, engine state,
// result tables, cell buffer and intersection problem are globals, so two calculations can't run
// at once.
DWQB_Topology_Counts_Rec dwqb_topology_counts;
// Null until Map_Outline_Values points it at the file's own value record, and null again after
// DWQB_Clear_Result_Buffer. DWQB_Section_Summary returns 0 while it is null.
DWQB_Outline_Values_Rec *dwqb_value_table;

static constexpr double PI = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Winged-edge structure

enum {
    // The pass bits name the side being walked: from node a to node b along the left side, from b
    // to a along the right side.
    WE_PASS_AB = 0x1,
    WE_PASS_BA = 0x2,
    WE_TURN_CCW = 0x4,
    WE_TURN_CW = 0x8,
    // The start bits stay unchanged during a walk. Together with the start line they identify a
    // face, because both sides of one line can each start a face of their own.
    WE_START_RIGHT = 0x10,
    WE_START_LEFT = 0x20,
    WE_START_BITS = 0x30,
    // The kind of a face is first set on its start side and then copied to the other sides by
    // _Winged_Edge_Structure.
    WE_CELL = 0x10000,
    WE_OUTER = 0x20000,
};

// Signed area between the origin and the chords from node a to node b. Added up around a closed
// face, the parts outside it cancel and the enclosed area remains, positive when the walk runs
// counter-clockwise in y and z.
static double Chord_Area(const DWQB_Line_Axis_Rec &ax)
{
    struct Sum {
        double a = 0;
    } sum;
    // the callback never stops the walk
    (void)DWQB_Walk_Axis_Chords(
        &ax, -1,
        [](double y1, double z1, double y2, double z2, double, double, void *u) {
            ((Sum *)u)->a += (y1 * z2 - y2 * z1) / 2;
            return 1;
        },
        &sum);
    return sum.a;
}

// Walks one face from the given side of the start line, enters the start line and the walk flags
// on each side it passes, and finally decides between cell and outer face. The passed side has to
// be without a face. On a failure the walk is abandoned with a console message, and the sides
// passed so far keep their entries.
void _Winged_Edge_Outline(DWQB_Line_Rec *start, int flags)
{
    DWQB_Line_Rec *L = start;
    int F = flags;
    double A = 0;
    int k = 0;
    auto fail = [&]() { std::printf("Fehler in _Winged_Edge_Outline: line %d\n", start->id); };
    // a face of n lines is walked at most twice per line side
    const long limit = 4L * (dwqb_topology_counts.lines + 1);
    for (long step = 0;; ++step) {
        if (step > limit) {
            fail();
            return;
        }
        if (F & WE_PASS_AB) {
            if (L->left_face) {
                fail();
                return;
            }
            L->left_flags = F;
            L->left_face = start;
            // A line with both sides on the same face counts +1 on the first pass and −1 on the
            // second, so it cancels. A single plate is walked there and back, ends with k = 0 and
            // is an outer face. Comparing the start bits keeps apart two faces that begin at the
            // same line.
            if (L->right_face == start && (L->right_flags & WE_START_BITS) == (F & WE_START_BITS))
                --k;
            else
                ++k;
        } else if (F & WE_PASS_BA) {
            if (L->right_face) {
                fail();
                return;
            }
            L->right_flags = F;
            L->right_face = start;
            if (L->left_face == start && (L->left_flags & WE_START_BITS) == (F & WE_START_BITS))
                --k;
            else
                ++k;
        } else {
            fail();
            return;
        }
        const bool left = (F & WE_PASS_AB) != 0;
        const double a = Chord_Area(L->axis);
        A += left ? a : -a;
        DWQB_Node_Rec *N = left ? L->b : L->a;
        DWQB_Line_Rec *W;
        // With the flags _Winged_Edge_Structure passes, a left side carries the clockwise turn and
        // a right side the counter-clockwise one. Both then continue with the clockwise neighbour
        // at the node reached, wing_b_cw or wing_a_cw.
        if (left && (F & WE_TURN_CW))
            W = L->wing_b_cw;
        else if (left && (F & WE_TURN_CCW))
            W = L->wing_b_ccw;
        else if (!left && (F & WE_TURN_CW))
            W = L->wing_a_ccw;
        else if (!left && (F & WE_TURN_CCW))
            W = L->wing_a_cw;
        else {
            std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->id, F);
            fail();
            return;
        }
        const int keep = F & WE_START_BITS;
        const int turn = F & (WE_TURN_CW | WE_TURN_CCW);
        const int swapped = turn == WE_TURN_CW ? WE_TURN_CCW : WE_TURN_CW;
        // A missing wing is a free end: the walk turns round on the same line, goes back along its
        // other side and swaps the turn sense, so that direction and turn stay paired.
        if (!W) {
            F = keep | (left ? WE_PASS_BA : WE_PASS_AB) | swapped;
        } else if (N == W->a) {
            L = W;
            // The turn sense is kept when the next line is passed in the same direction relative
            // to its own a and b, and swapped when the direction changes.
            F = keep | WE_PASS_AB | (left ? turn : swapped);
        } else if (N == W->b) {
            L = W;
            F = keep | WE_PASS_BA | (left ? swapped : turn);
        } else {
            std::printf("Fehler in _Next_Winged_Outline_Line: line %d, flags = 0x%x\n", L->id, F);
            fail();
            return;
        }
        // The flags are compared too, since the walk can meet the start line on its other side
        // before the face is closed.
        if (L == start && F == flags) break;
    }
    int &sf = (flags & WE_PASS_AB) ? start->left_flags : start->right_flags;
    // A face closes a cell only if some line lies on it with one side and its signed area is not
    // negative. The outside of a tube is walked the other way round and gets a negative area.
    sf |= (k == 0 || A < 0) ? WE_OUTER : WE_CELL;
}

// Rebuilds the topology from the model lists: reset, neighbours at the nodes, parts, face walks,
// face kinds. The walks need finished wings, and the kinds can be copied only after the walks have
// marked the start sides. The fields of an earlier run are cleared first, because a side that
// still had a face would be skipped.
void _Winged_Edge_Structure(void)
{
    DWQB_Topology_Counts_Rec &c = dwqb_topology_counts;
    c = DWQB_Topology_Counts_Rec{};
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        l->left_flags = l->right_flags = 0;
        l->wing_a_ccw = l->wing_a_cw = l->wing_b_cw = l->wing_b_ccw = nullptr;
        l->left_face = l->right_face = l->part = nullptr;
        ++c.lines;
    }
    DWQB_Line_Rec *at[DWQB_WING_MAX];
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        ++c.nodes;
        // The end of a single line keeps null wings, which the face walk and the outline code take
        // as a free end.
        if (n->use_count < 2) continue;
        int m = 0;
        bool crowded = false;
        for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            if (l->a != n && l->b != n) continue;
            if (m == DWQB_WING_MAX) {
                crowded = true;
                break;
            }
            at[m++] = l;
        }
        if (crowded) {
            // the wing table holds 100 lines: a node with more cannot be
            // ordered, and leaving some lines without wings would give wrong
            // outlines, cells and parts
            std::printf("Fehler in _Winged_Edge_Structure: node %d, mehr als %d Linien\n", n->id,
                        DWQB_WING_MAX);
            ++c.crowded_nodes;
            continue;
        }
        if (m < 2) continue;
        // qsort passes no context to the comparison, so the node goes through this global and is
        // reset right after the sort.
        dwqb_sort_node = n;
        std::qsort(at, (size_t)m, sizeof at[0], DWQB_Compare_Line_Angles);
        dwqb_sort_node = nullptr;
        for (int i = 0; i < m; ++i) {
            DWQB_Line_Rec *l = at[i], *cw = at[(i + m - 1) % m], *ccw = at[(i + 1) % m];
            if (l->a == n) {
                l->wing_a_cw = cw;
                l->wing_a_ccw = ccw;
            } else if (l->b == n) {
                l->wing_b_cw = cw;
                l->wing_b_ccw = ccw;
            } else {
                std::printf("Fehler in _Winged_Edge_Structure: node %d, line %d\n", n->id, l->id);
            }
        }
    }
    // Grows a part from its first line in the list until no further line shares a node with it.
    // That first line points to itself through part, and Fill_Result_Buffer finds the parts by
    // this mark.
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        if (l->part) continue;
        ++c.parts;
        l->part = l;
        for (bool grew = true; grew;) {
            grew = false;
            for (DWQB_Line_Rec *p = dwqb_model.first_line; p; p = p->next) {
                if (p->part) continue;
                for (DWQB_Line_Rec *q = dwqb_model.first_line; q; q = q->next)
                    if (q->part == l && (p->a == q->a || p->a == q->b || p->b == q->a || p->b == q->b)) {
                        p->part = l;
                        grew = true;
                        break;
                    }
            }
        }
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        // A side without a face has not been reached by an earlier walk, so a new face begins
        // here. This way a face is counted once, at its start line.
        if (!l->left_face) {
            _Winged_Edge_Outline(l, WE_START_LEFT | WE_TURN_CW | WE_PASS_AB);
            if (l->left_flags & WE_CELL) ++c.cells;
        }
        if (!l->right_face) {
            _Winged_Edge_Outline(l, WE_START_RIGHT | WE_TURN_CCW | WE_PASS_BA);
            if (l->right_flags & WE_CELL) ++c.cells;
        }
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
        for (int side = 0; side < 2; ++side) {
            DWQB_Line_Rec *face = side == 0 ? l->right_face : l->left_face;
            int &flags = side == 0 ? l->right_flags : l->left_flags;
            if (!face) {
                std::printf("_Winged_Edge_Structure: Line[%d,%s] nicht verknuepft.\n", l->id,
                            side == 0 ? "rechts" : "links");
                continue;
            }
            // The side of the start line that began the walk is found by the start bits; using the
            // wrong side would give the line the kind of a neighbouring face.
            const int sf = (flags & WE_START_LEFT) ? face->left_flags : face->right_flags;
            flags = (flags & ~(WE_CELL | WE_OUTER)) | (sf & (WE_CELL | WE_OUTER));
        }
    // Euler's relation for a plane figure: a closed rectangle has 4 nodes + 1 cell − 4 lines − 1
    // part = 0. A deviation is only reported; the calculation goes on.
    const int euler = c.nodes + c.cells - c.lines - c.parts;
    if (euler != 0)
        std::printf("_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = %d + %d - %d - %d = "
                    "%d != 0\n",
                    c.nodes, c.cells, c.lines, c.parts, euler);
}

// Has a meaning only after _Winged_Edge_Structure has copied the face kinds to the sides.
int DWQB_Line_Side_Is_Cell(const DWQB_Line_Rec *l, int left)
{
    return left ? (l->left_face && (l->left_flags & WE_CELL)) : (l->right_face && (l->right_flags & WE_CELL));
}

// ---------------------------------------------------------------------------
// Plate outlines with fillets

namespace {
// The current intersection problem: curves A and B at their across
// coordinates, and the squared residual tolerance.
struct Intersection {
    const DWQB_Line_Axis_Rec *a, *b;
    double s_a, s_b;
    double tol2;
} problem;
} // namespace

void DWQB_Intersect_Residual(int /*n*/, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag)
{
    const Intersection &p = problem;
    // The solver asks for the residual with iflag 1 and for the Jacobian with 2. Setting iflag to
    // −1 stops it as soon as the two points are close enough, which DWQB_Intersect_Curves accepts
    // as a success.
    if (*iflag == 1) {
        double ya, za, yb, zb;
        DWQB_Axis_Offset_Point(x[0], p.s_a, p.a, &ya, &za);
        DWQB_Axis_Offset_Point(x[1], p.s_b, p.b, &yb, &zb);
        fvec[0] = ya - yb;
        fvec[1] = za - zb;
        if (fvec[0] * fvec[0] + fvec[1] * fvec[1] <= p.tol2) *iflag = -1;
    } else if (*iflag == 2) {
        double dya, dza, dyb, dzb;
        DWQB_Axis_Derivative(x[0], p.s_a, p.a, &dya, &dza);
        DWQB_Axis_Derivative(x[1], p.s_b, p.b, &dyb, &dzb);
        // Stored by columns: first the derivative by the coordinate on curve A, then by that on
        // curve B, negative because the residual is A minus B.
        fjac[0] = dya;
        fjac[1] = dza;
        fjac[ldfjac] = -dyb;
        fjac[ldfjac + 1] = -dzb;
    }
}

// Expects the two curves in the global problem record, which Solve fills. The outputs are written
// even without a solution, so callers have to look at the return value before they use them.
int DWQB_Intersect_Curves(double *out_xa, double *out_xb, double xa, double xb, double tol2)
{
    // The work array of 15 doubles is the minimum hybrj1 asks for with two unknowns, n·(n + 13)/2.
    int n = 2, ld = 2, maxfev = 50, info = 0, lwa = 15, iter = 0;
    double x[2] = {xa, xb}, fvec[2], fjac[4], wa[15];
    problem.tol2 = tol2;
    double xtol = 0.001 * std::sqrt(tol2);
    Solid_Hybrj1_Driver(DWQB_Intersect_Residual, &n, x, fvec, fjac, &ld, &xtol, &maxfev, &info, wa, &lwa,
                        &iter);
    if (out_xa) *out_xa = x[0];
    if (out_xb) *out_xb = x[1];
    return (info == 1 || info == -1) && std::isfinite(x[0]) && std::isfinite(x[1]);
}

[[nodiscard]] static int Solve(const DWQB_Line_Axis_Rec *a, double s_a, const DWQB_Line_Axis_Rec *b,
                               double s_b, double xa, double xb, double *out_xa, double *out_xb)
{
    // The solver callback has no user pointer, so the curves are handed over through the file's
    // problem record. The tolerance 1e-10 is a squared distance, that is 1e-5 in length.
    problem.a = a;
    problem.b = b;
    problem.s_a = s_a;
    problem.s_b = s_b;
    return DWQB_Intersect_Curves(out_xa, out_xb, xa, xb, 1e-10);
}

int _Calc_Line_Node_Rot_Outline(const DWQB_Node_Rec *N, const DWQB_Line_Rec *line, double *x, double rot,
                                double s)
{
    // Cuts a face of the line with a ray that starts at the node and stands square to the
    // direction rot; for rot 0 it runs along +z. The search begins in the middle of the ray and at
    // the caller's x, which keeps its value when no intersection is found.
    DWQB_Line_Axis_Rec ray;
    const double len = line->axis.length;
    DWQB_Init_Line_Axis(N->y, N->z, N->y - len * std::sin(rot), N->z + len * std::cos(rot), 0, 0, 0, 0.001,
                        &ray);
    double xa, xb;
    if (!Solve(&ray, 0, &line->axis, s, 0, *x, &xa, &xb)) {
        std::printf(
            "_Calc_Line_Node_Rot_Outline: Schnittpunkt nicht gefunden: Knoten %d, Rot = %.3f, Linie %d\n",
            N->id, rot, line->id);
        return 0;
    }
    *x = xb;
    return 1;
}

static const DWQB_Segment_Rec segment_template = {DWQB_SEG_UNUSED, 0, 0, 0, 0, 0, 0, -1, 1, -1, -1, nullptr};

static void Set_Straight(DWQB_Segment_Rec &g, double y1, double z1, double y2, double z2, double x1,
                         double x2, double s1, double s2)
{
    // The number bits survive, while everything else returns to the template, including arc flag,
    // rise, chord count and owner. Callers therefore add their extra flags after this call.
    const int number = g.flags & DWQB_SEG_NUMBER;
    g = segment_template;
    g.flags = DWQB_SEG_SET | number;
    g.y1 = y1;
    g.z1 = z1;
    g.y2 = y2;
    g.z2 = z2;
    g.x_from = x1;
    g.x_to = x2;
    g.s_from = s1;
    g.s_to = s2;
}

static void Set_Empty(DWQB_Segment_Rec &g, double y, double z, double x, double s)
{
    // Marks the segment as set and unused at once: _Set_Line_Outlines takes it as finished and
    // doesn't compute the corner again, while integrals and polygons skip it.
    Set_Straight(g, y, z, y, z, x, x, s, s);
    g.flags |= DWQB_SEG_UNUSED;
}

// Arc from P to M of radius |rho| (the rise negated for rho > 0).
static void Set_Fillet(DWQB_Segment_Rec &g, double y1, double z1, double y2, double z2, double rho, double x1,
                       double x2, double s1, double s2)
{
    Set_Straight(g, y1, z1, y2, z2, x1, x2, s1, s2);
    g.flags |= DWQB_SEG_ARC;
    const double c = std::hypot(y2 - y1, z2 - z1);
    const double arg = rho * rho - c * c / 4;
    // Rise of the arc over its chord: radius 10 and chord 12 give 10 − √(100 − 36) = 2. When the
    // chord is too long for the radius, the rise is limited to the radius.
    double f = arg > 0 ? std::fabs(rho) - std::sqrt(arg) : std::fabs(rho);
    if (rho > 0) f = -f;
    g.rise = f;
    // A rise of at most a thousandth of the chord counts as flat: the segment keeps its arc flag
    // but gets no chords of its own.
    if (std::fabs(f) <= 0.001 * c) {
        g.chords = 0;
        return;
    }
    // q is the cosine of half the opening angle. Chord 12 and rise 2 give 128/160 = 0.8, an angle
    // of about 0.64 and k = 4, so the minimum of 20 chords applies.
    const double q = (c * c - 4 * f * f) / (c * c + 4 * f * f);
    const int k = (int)(std::atan2(std::sqrt(std::fmax(0.0, 1 - q * q)), q) * 6.454972243679028);
    g.chords = 2 * k < 20 ? 20 : 2 * k;
}

namespace {
// One side of a corner: the line, its code (5 or 10), its face and its end.
struct Corner_Side {
    DWQB_Line_Rec *line = nullptr;
    int code = 0;
    // s is the across coordinate of the face, −1 for code 5 and 1 for code 10; x_n is the local x
    // of the line end at the node.
    double s = 0, x_n = 0;
    DWQB_Segment_Rec *half = nullptr, *cut = nullptr;
    double radius = 0, end_angle = 0;
};

// first: L1 (outline runs into N), second: L2 (runs out of N)
Corner_Side Make_Side(DWQB_Line_Rec *l, int code, bool incoming)
{
    Corner_Side c;
    // Without a line the segment pointers stay null, so such a side must not be handed to the
    // writing functions.
    if (!l) return c;
    c.line = l;
    c.code = code;
    c.s = code == 5 ? -1 : 1;
    // The ten segments run once round the line: 0 to 4 along the code 5 face from node a to node
    // b, 5 to 9 back along the code 10 face. A side running into the node thus uses 3 and 4 at b
    // or 8 and 9 at a, a side running out uses 0 and 1 at a or 5 and 6 at b. The radius and the
    // end angle are picked for the same end.
    if (incoming) {
        c.x_n = code == 5 ? 1 : -1;
        c.half = &l->seg[code == 5 ? 3 : 8];
        c.cut = &l->seg[code == 5 ? 4 : 9];
        c.radius = l->outline[code == 5 ? 5 : 2];
        c.end_angle = l->outline[code == 5 ? 1 : 0];
    } else {
        c.x_n = code == 5 ? -1 : 1;
        c.cut = &l->seg[code == 5 ? 0 : 5];
        c.half = &l->seg[code == 5 ? 1 : 6];
        c.radius = l->outline[code == 5 ? 3 : 4];
        c.end_angle = l->outline[code == 5 ? 0 : 1];
    }
    return c;
}
} // namespace

static void Point_Of(const Corner_Side &c, double x, double s, double *y, double *z)
{
    DWQB_Axis_Offset_Point(x, s, &c.line->axis, y, z);
}

static void Write_Sharp(const DWQB_Node_Rec *N, const Corner_Side &c, double x, bool incoming)
{
    double y, z;
    Point_Of(c, x, c.s, &y, &z);
    // Without a fillet its segment shrinks to the corner point, and the cut joins the corner with
    // the node directly.
    Set_Empty(*c.half, y, z, x, c.s);
    if (incoming)
        Set_Straight(*c.cut, y, z, N->y, N->z, x, c.x_n, c.s, 0);
    else
        Set_Straight(*c.cut, N->y, N->z, y, z, c.x_n, x, 0, c.s);
}

// Fillet half and cut of one side: P the tangent point at x_t, M the fillet
// middle, x_c the x of the sharp corner.
static void Write_Fillet_Side(const DWQB_Node_Rec *N, const Corner_Side &c, double x_t, double x_c, double my,
                              double mz, double rho, bool incoming)
{
    double py, pz;
    Point_Of(c, x_t, c.s, &py, &pz);
    if (incoming) {
        // The fillet is divided at its middle M, so each of the two plates owns the half next to
        // its face. The cut then runs between M and the node, with half the across coordinate as
        // its nominal value at M.
        Set_Fillet(*c.half, py, pz, my, mz, rho, x_t, x_c, c.s, c.s / 2);
        Set_Straight(*c.cut, my, mz, N->y, N->z, x_c, c.x_n, c.s / 2, 0);
    } else {
        Set_Straight(*c.cut, N->y, N->z, my, mz, c.x_n, x_c, 0, c.s / 2);
        Set_Fillet(*c.half, my, mz, py, pz, rho, x_c, x_t, c.s / 2, c.s);
    }
}

static double Shift_Sign(int code) { return code == 5 ? 1 : -1; }

// Shapes a line end that has no partner at the corner: cut square, cut at the given end angle, or
// with a rounding between cut and face. When an intersection can't be found, the end falls back to
// a sharp corner, so both segments are set in any case.
static void Line_Node_Outline(const DWQB_Node_Rec *N, const Corner_Side &c, bool incoming)
{
    double x = c.x_n;
    if (c.line->type == 1) {
        Write_Sharp(N, c, x, incoming);
        return;
    }
    if (std::fabs(c.end_angle) > 1e-6) {
        const bool at_b = (incoming && c.code == 5) || (!incoming && c.code == 10);
        // The tangent of an arc turns from chord angle + beta at node a to chord angle − beta at
        // node b, and the end angle is measured from the tangent at this end.
        const double rot = c.end_angle + c.line->axis.angle + (at_b ? -c.line->axis.beta : c.line->axis.beta);
        if (!_Calc_Line_Node_Rot_Outline(N, c.line, &x, rot, c.s)) {
            std::printf("_Line_Node_Outline: Schnittpunkt nicht gefunden: Linie %d\n", c.line->id);
            Write_Sharp(N, c, c.x_n, incoming);
            return;
        }
    }
    const double rad = c.radius;
    if (!(rad > 1e-6)) {
        Write_Sharp(N, c, x, incoming);
        return;
    }
    double py, pz;
    Point_Of(c, x, c.s, &py, &pz);
    DWQB_Line_Axis_Rec cut, cut_shifted, face = c.line->axis;
    if (incoming)
        DWQB_Init_Line_Axis(py, pz, N->y, N->z, 0, 0, 0, 0.001, &cut);
    else
        DWQB_Init_Line_Axis(N->y, N->z, py, pz, 0, 0, 0, 0.001, &cut);
    // The centre of the rounding lies where the face and the cut, both moved by the radius, meet.
    // The local coordinates found there are also those of the tangent points on the unmoved
    // curves, which is why they can be used with the original axes below.
    cut_shifted = cut;
    cut_shifted.radius += rad;
    face.radius += Shift_Sign(c.code) * rad;
    double x_face, x_cut;
    // The cut axis runs from the face to the node on an incoming side and the other way on an
    // outgoing one, so the search begins at the face end, −1 or 1.
    const int ok = incoming ? Solve(&face, c.s, &cut_shifted, 0, x, -1, &x_face, &x_cut)
                            : Solve(&cut_shifted, 0, &face, c.s, 1, x, &x_cut, &x_face);
    if (!ok) {
        if (incoming)
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Linie %d, Knoten %d\n",
                        c.line->id, N->id);
        else
            std::printf("_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linie %d\n",
                        N->id, c.line->id);
        Write_Sharp(N, c, x, incoming);
        return;
    }
    double my, mz;
    DWQB_Axis_Offset_Point(x_cut, 0, &cut, &my, &mz);
    Write_Fillet_Side(N, c, x_face, x, my, mz, rad, incoming);
}

// Builds the corner at node N between the face on which the outline arrives (L1) and the face on
// which it leaves (L2). It writes the end segments of both lines in one call. If one line is null
// or of type 1, the sides are finished separately by Line_Node_Outline.
void _Line_Outline(const DWQB_Node_Rec *N, DWQB_Line_Rec *L1, int code1, DWQB_Line_Rec *L2, int code2)
{
    const Corner_Side c1 = Make_Side(L1, code1, true), c2 = Make_Side(L2, code2, false);
    if (!L1 || !L2 || L1->type == 1 || L2->type == 1) {
        if (L1) Line_Node_Outline(N, c1, true);
        if (L2) Line_Node_Outline(N, c2, false);
        return;
    }
    double t1y, t1z, t2y, t2z;
    DWQB_Axis_Derivative(c1.x_n, 0, &L1->axis, &t1y, &t1z);
    DWQB_Axis_Derivative(c2.x_n, 0, &L2->axis, &t2y, &t2z);
    // The factors turn both tangents into the direction of the outline, against the axis for code
    // 10, and take out the plate length. For straight plates the vectors have the length 1/2, so
    // the cross product is a quarter of the sine, and the limit 0.01 stands for about 2.3° between
    // the plates.
    const double f1 = (code1 == 10 ? -1 : 1) / L1->axis.length, f2 = (code2 == 10 ? -1 : 1) / L2->axis.length;
    t1y *= f1;
    t1z *= f1;
    t2y *= f2;
    t2z *= f2;
    const double cross = t1y * t2z - t2y * t1z;
    double x1 = c1.x_n, x2 = c2.x_n;
    if (std::fabs(cross) > 0.01) {
        double x1c, x2c;
        if (Solve(&L1->axis, c1.s, &L2->axis, c2.s, c1.x_n, c2.x_n, &x1c, &x2c)) {
            const double rl = c1.radius, rr = c2.radius;
            double r = rr;
            if (std::fabs(rl - rr) > 1e-6) {
                std::printf("_Line_Outline(%d->%d): rad_l = %.3f != rad_r = %.3f\n", L1->id, L2->id, rl, rr);
                // Both lines can state a radius for the shared corner; if they differ, the mean is
                // used: 8 and 12 give a fillet of radius 10.
                r = (rl + rr) / 2;
            }
            if (!(r > 1e-6)) {
                Write_Sharp(N, c1, x1c, true);
                Write_Sharp(N, c2, x2c, false);
                return;
            }
            // The sign of the cross product tells to which side the outline turns. It puts the
            // fillet centre on the proper side of both faces and decides on which side of the
            // chord the arc bulges.
            const double rho = cross < 0 ? -r : r;
            DWQB_Line_Axis_Rec a1 = L1->axis, a2 = L2->axis;
            a1.radius += Shift_Sign(code1) * rho;
            a2.radius += Shift_Sign(code2) * rho;
            double x1t, x2t;
            // The sharp corner found above is the start value for the tangent points, and it also
            // remains the fallback when the moved faces don't meet.
            if (!Solve(&a1, c1.s, &a2, c2.s, x1c, x2c, &x1t, &x2t)) {
                std::printf(
                    "_Line_Outline (Ausrundung): Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n",
                    N->id, L1->id, L2->id);
                Write_Sharp(N, c1, x1c, true);
                Write_Sharp(N, c2, x2c, false);
                return;
            }
            double p1y, p1z, p2y, p2z;
            Point_Of(c1, x1t, c1.s, &p1y, &p1z);
            Point_Of(c2, x2t, c2.s, &p2y, &p2z);
            const double c = std::hypot(p2y - p1y, p2z - p1z);
            const double arg = rho * rho - c * c / 4;
            double f = arg > 0 ? std::fabs(rho) - std::sqrt(arg) : std::fabs(rho);
            if (rho > 0) f = -f;
            DWQB_Line_Axis_Rec arc;
            DWQB_Init_Line_Axis(p1y, p1z, p2y, p2z, f, 0, 0, 0.001, &arc);
            double my, mz;
            // Local x = 0 on the arc axis is its middle, the point at which the fillet is divided
            // between the two plates.
            DWQB_Axis_Offset_Point(0, 0, &arc, &my, &mz);
            Write_Fillet_Side(N, c1, x1t, x1c, my, mz, rho, true);
            Write_Fillet_Side(N, c2, x2t, x2c, my, mz, rho, false);
            return;
        }
        std::printf("_Line_Outline: Schnittpunkt nicht gefunden: Knoten %d, Linien %d und %d\n", N->id,
                    L1->id, L2->id);
    }
    // nearly parallel plates (or no intersection): cut square to the mean
    // direction through the node
    if (std::fabs(t1z + t2z) + std::fabs(t1y + t2y) > 1e-6) {
        const double rot = std::atan2(t1z + t2z, t1y + t2y);
        // a cut not found is reported on the console and keeps the sharp end
        (void)_Calc_Line_Node_Rot_Outline(N, L1, &x1, rot, c1.s);
        (void)_Calc_Line_Node_Rot_Outline(N, L2, &x2, rot, c2.s);
    }
    Write_Sharp(N, c1, x1, true);
    Write_Sharp(N, c2, x2, false);
}

static bool Seg_Set(const DWQB_Segment_Rec &g) { return (g.flags & DWQB_SEG_SET) != 0; }

// Next line of a type other than 1 turning around node N from L: clockwise
// (cw) or counter-clockwise. Null when the turn comes back to L or meets a
// missing wing; *bad is set when a line met lacks the node.
static DWQB_Line_Rec *Turn(DWQB_Line_Rec *L, const DWQB_Node_Rec *N, bool cw, bool *bad)
{
    DWQB_Line_Rec *x = L;
    for (int guard = 0; guard <= dwqb_topology_counts.lines + 1; ++guard) {
        DWQB_Line_Rec *w;
        if (x->a == N)
            w = cw ? x->wing_a_cw : x->wing_a_ccw;
        else if (x->b == N)
            w = cw ? x->wing_b_cw : x->wing_b_ccw;
        else {
            *bad = true;
            return nullptr;
        }
        // Coming back to L means that no other line with an outline meets here, so the caller
        // treats the end as free.
        if (!w || w == L) return nullptr;
        if (w->a != N && w->b != N) {
            *bad = true;
            return nullptr;
        }
        if (w->type != 1) return w;
        // Lines of type 1 are passed over, and the loop bound ends the search if the ring of
        // neighbours never leads back to L.
        x = w;
    }
    return nullptr;
}

static void Set_Face(DWQB_Line_Rec *L, int face, int first, int last)
{
    DWQB_Segment_Rec &g = L->seg[face];
    const DWQB_Segment_Rec &p = L->seg[first], &q = L->seg[last];
    // Joins the end of the first fillet half with the start of the last one, so both ends of the
    // face have to be built beforehand. On an arc plate the face takes the chord count of the
    // axis.
    Set_Straight(g, p.y2, p.z2, q.y1, q.z1, p.x_to, q.x_from, p.s_to, q.s_from);
    g.owner = L;
    if (L->axis.chords > 0) {
        g.flags |= DWQB_SEG_ARC;
        g.chords = L->axis.chords;
    }
}

// Moves the meeting point of the two cut lines at one end of a line when they
// would cross.
static void Uncross_Cuts(DWQB_Line_Rec *l, int s_in, int s_out, const DWQB_Node_Rec *from)
{
    DWQB_Segment_Rec &in = l->seg[s_in], &out = l->seg[s_out];
    // The direction runs from the node at the far end to the point where the two cuts meet.
    // Measured across it, the meeting point has to lie between the two face corners; if it has
    // passed one of them by more than 1e-7, it is moved onto that corner.
    double uy = out.y1 - from->y, uz = out.z1 - from->z;
    const double len = std::hypot(uy, uz);
    if (len == 0) {
        uy = 1;
        uz = 0;
    } else {
        uy /= len;
        uz /= len;
    }
    const double py = out.y1, pz = out.z1, qy = in.y1, qz = in.z1, ey = out.y2, ez = out.z2;
    if ((pz - qz) * uy - (py - qy) * uz < -1e-7) {
        out.y1 = in.y2 = qy;
        out.z1 = in.z2 = qz;
    } else if ((ez - pz) * uy - (ey - py) * uz < -1e-7) {
        out.y1 = in.y2 = ey;
        out.z1 = in.z2 = ez;
    }
}

void _Set_Line_Outlines(void)
{
    // Resetting the segments makes Seg_Set false for each of them, and the loop below relies on
    // this to tell finished corners from open ones.
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next)
        for (DWQB_Segment_Rec &g : l->seg) g = segment_template;
    for (DWQB_Line_Rec *L = dwqb_model.first_line; L; L = L->next) {
        if (!L->a || !L->b) continue;
        bool bad = false;
        const bool plain = L->type == 1;
        auto code_at = [](const DWQB_Line_Rec *w, const DWQB_Node_Rec *N, bool n_is_b_gives_5) {
            // Code of the neighbour's face at the corner. A neighbour on which the outline arrives
            // has code 5 if the node is its end b; one on which it leaves has code 5 if the node
            // is its end a. In the other cases it is passed backwards with code 10.
            return (w->b == N) == n_is_b_gives_5 ? 5 : 10;
        };
        // _Line_Outline also fills the segments of the neighbour, so a corner may be finished
        // already when its second line comes up; the test avoids building it twice.
        if (!Seg_Set(L->seg[0])) {
            DWQB_Line_Rec *L1 = plain ? nullptr : Turn(L, L->a, true, &bad);
            if (bad) goto failed;
            _Line_Outline(L->a, L1, L1 ? code_at(L1, L->a, true) : 0, L, 5);
        }
        if (!Seg_Set(L->seg[4])) {
            DWQB_Line_Rec *L2 = plain ? nullptr : Turn(L, L->b, false, &bad);
            if (bad) goto failed;
            _Line_Outline(L->b, L, 5, L2, L2 ? code_at(L2, L->b, false) : 0);
        }
        if (!Seg_Set(L->seg[2])) {
            // The face can only be spanned between finished ends; if one is lacking, the line is
            // reported and the loop goes on with the next one.
            if (!Seg_Set(L->seg[0]) || !Seg_Set(L->seg[1]) || !Seg_Set(L->seg[3]) || !Seg_Set(L->seg[4]))
                goto failed;
            Set_Face(L, 2, 1, 3);
        }
        if (!Seg_Set(L->seg[5])) {
            DWQB_Line_Rec *L1 = plain ? nullptr : Turn(L, L->b, true, &bad);
            if (bad) goto failed;
            _Line_Outline(L->b, L1, L1 ? code_at(L1, L->b, true) : 0, L, 10);
        }
        if (!Seg_Set(L->seg[9])) {
            DWQB_Line_Rec *L2 = plain ? nullptr : Turn(L, L->a, false, &bad);
            if (bad) goto failed;
            _Line_Outline(L->a, L, 10, L2, L2 ? code_at(L2, L->a, false) : 0);
        }
        if (!Seg_Set(L->seg[7])) {
            if (!Seg_Set(L->seg[5]) || !Seg_Set(L->seg[6]) || !Seg_Set(L->seg[8]) || !Seg_Set(L->seg[9]))
                goto failed;
            Set_Face(L, 7, 6, 8);
        }
        continue;
    failed:
        std::printf("Fehler in _Set_Line_Outlines: line %d\n", L->id);
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        for (int k = 1; k < 10; ++k) l->seg[k].flags = (l->seg[k].flags & ~DWQB_SEG_NUMBER) | k;
        // Cuts at a node where another line joins lie inside the material, so they are marked as
        // seams, unlike the cut at a free end.
        if (l->wing_a_cw) l->seg[0].flags |= DWQB_SEG_SEAM, l->seg[9].flags |= DWQB_SEG_SEAM;
        if (l->wing_b_cw) l->seg[4].flags |= DWQB_SEG_SEAM, l->seg[5].flags |= DWQB_SEG_SEAM;
    }
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        if (!l->a || !l->b) continue;
        // Runs after the corners of the whole model are built, and moves the meeting point at each
        // end in the cuts of this line only.
        if (Seg_Set(l->seg[9]) && Seg_Set(l->seg[0])) Uncross_Cuts(l, 9, 0, l->b);
        if (Seg_Set(l->seg[4]) && Seg_Set(l->seg[5])) Uncross_Cuts(l, 4, 5, l->a);
    }
}

// ---------------------------------------------------------------------------
// Outline integrals

double DWQB_Edge_Moment(int a, int b, double y1, double z1, double y2, double z2)
{
    // Contribution of one edge to the area integral of y^a·z^b, that is the integral over the
    // triangle of the edge and the origin. The edge from (1, 0) to (0, 1) gives 1/2 for a = b = 0.
    // Round a closed outline the sum is the integral over its region, negative when the outline
    // runs clockwise.
    const double ym = (y1 + y2) / 2, zm = (z1 + z2) / 2, dy = (y2 - y1) / 2, dz = (z2 - z1) / 2;
    // polynomial in s of y(s)^a z(s)^b, degree at most 3
    double p[4] = {1, 0, 0, 0};
    auto times = [&p](double c0, double c1) {
        // Runs from the highest power down, so that p[k − 1] still holds its old value when it is
        // needed. The four coefficients allow a + b up to 3.
        for (int k = 3; k >= 0; --k) p[k] = p[k] * c0 + (k ? p[k - 1] * c1 : 0);
    };
    for (int i = 0; i < a; ++i) times(ym, dy);
    for (int i = 0; i < b; ++i) times(zm, dz);
    // Integral over s from −1 to 1: odd powers vanish, the constant counts 2 and the square 2/3.
    const double integral = 2 * p[0] + 2.0 / 3 * p[2];
    return (ym * 2 * dz - zm * 2 * dy) / (2.0 * (a + b + 2)) * integral;
}

void DWQB_Add_Edge_Moments(double *sums, int *started, double y1, double z1, double y2, double z2)
{
    static const int ab[10][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {1, 1},
                                  {0, 2}, {3, 0}, {2, 1}, {1, 2}, {0, 3}};
    for (int k = 0; k < 10; ++k) sums[k] += DWQB_Edge_Moment(ab[k][0], ab[k][1], y1, z1, y2, z2);
    // The first edge seeds the extents with its own start point; starting from the zeroed sums
    // would pull the origin into them.
    if (!*started) {
        sums[10] = sums[11] = y1;
        sums[12] = sums[13] = z1;
        *started = 1;
    }
    sums[10] = std::fmin(sums[10], std::fmin(y1, y2));
    sums[11] = std::fmax(sums[11], std::fmax(y1, y2));
    sums[12] = std::fmin(sums[12], std::fmin(z1, z2));
    sums[13] = std::fmax(sums[13], std::fmax(z1, z2));
}

namespace {
struct Edge_Sums {
    double *sums;
    int started;
};
} // namespace

int DWQB_Edge_Moments_Callback(double y1, double z1, double y2, double z2, double, double, void *user)
{
    Edge_Sums *e = (Edge_Sums *)user;
    DWQB_Add_Edge_Moments(e->sums, &e->started, y1, z1, y2, z2);
    return 1;
}

int Apply_Init_Line_Shear_Constants(double y1, double z1, double y2, double z2, double x1, double x2,
                                    void *rec)
{
    DWQB_Shear_Constants_Rec *r = (DWQB_Shear_Constants_Rec *)rec;
    if (!r) return 1;
    r->A += DWQB_Edge_Moment(0, 0, y1, z1, y2, z2);
    r->S_y += DWQB_Edge_Moment(1, 0, y1, z1, y2, z2);
    r->S_z += DWQB_Edge_Moment(0, 1, y1, z1, y2, z2);
    // A gap between the end of the last edge and the start of this one means the outline isn't
    // closed. It is only reported, and the sums are still formed; the first edge has no
    // predecessor to compare with.
    const double jump = std::fabs(y1 - r->last_y) + std::fabs(z1 - r->last_z);
    if (r->started && jump > 1e-6)
        std::printf("Apply_Init_Line_Shear_Constants(%d, %.2f): Sprung (%.2e)\n    vor (%.2f: %.2f,%.2f) --> "
                    "(%.2f: %.2f,%.2f)\n",
                    r->id, r->param, jump, r->last_x, r->last_y, r->last_z, x1, y1, z1);
    r->started = 1;
    r->last_x = x2;
    r->last_y = y2;
    r->last_z = z2;
    return 1;
}

static bool Seg_In_Use(const DWQB_Segment_Rec &g)
{
    return (g.flags & DWQB_SEG_SET) && !(g.flags & DWQB_SEG_UNUSED);
}

// Arcs are integrated on eight times their chord count: the chords of the
// outline itself leave 0.4 % of a tube's area out.
static int Integration_Chords(const DWQB_Segment_Rec &g) { return 8 * (g.chords > 0 ? g.chords : 1); }

// Torsion allowance of the fillet halves at the ends of a line where other
// lines meet: the region between the node and the tangent point is taken as
// a strip whose thickness runs from a (across the fillet middle) to b (the
// plate), m its mean: (ℓ_f + axis length to the tangent point)·m·(m² +
// (b − a)²/4)/12. Kept in the sums (position 47) beside I_T,0; the torsion
// constant of the section does not use it.
double DWQB_Fillet_Torsion_Allowance(const DWQB_Line_Rec *l)
{
    double sum = 0;
    const double L = l->axis.length;
    struct Fillet {
        int seg, other;
        bool at_a;
    };
    // Each fillet half is paired with the half on the other face at the same end: 1 with 8 at node
    // a, 3 with 6 at node b.
    static const Fillet fillets[4] = {{1, 8, true}, {8, 1, true}, {3, 6, false}, {6, 3, false}};
    for (const Fillet &f : fillets) {
        // An end where no other line meets has no junction and gets no allowance.
        if (f.at_a ? !l->wing_a_cw : !l->wing_b_cw) continue;
        const DWQB_Segment_Rec &g = l->seg[f.seg], &o = l->seg[f.other];
        if (!Seg_In_Use(g) || !(g.flags & DWQB_SEG_ARC)) continue;
        // segments 1 and 6 run from the fillet middle to the face, 3 and 8 back
        const bool from_middle = f.seg == 1 || f.seg == 6;
        const double ny = from_middle ? g.y1 : g.y2, nz = from_middle ? g.z1 : g.z2;
        const double fy = from_middle ? g.y2 : g.y1, fz = from_middle ? g.z2 : g.z1;
        const double x_f = from_middle ? g.x_to : g.x_from;
        const bool o_from_middle = f.other == 1 || f.other == 6;
        const double oy = o_from_middle ? o.y1 : o.y2, oz = o_from_middle ? o.z1 : o.z2;
        const double ay = f.at_a ? l->axis.y_a : l->axis.y_b, az = f.at_a ? l->axis.z_a : l->axis.z_b;
        const double d0 = std::hypot(ny - ay, nz - az), w0 = std::hypot(ny - oy, nz - oz);
        // The thickness across the junction is the smaller of twice the distance from the axis end
        // to the fillet middle and the distance between the two fillet middles.
        const double a = std::fmin(2 * d0, w0);
        const double cy = (l->axis.y_a + l->axis.y_b) / 2 + x_f * (l->axis.y_b - l->axis.y_a) / 2;
        const double cz = (l->axis.z_a + l->axis.z_b) / 2 + x_f * (l->axis.z_b - l->axis.z_a) / 2;
        const double b = 2 * std::hypot(fy - cy, fz - cz);
        const double m = (a + b) / 2;
        const double run = std::fabs(x_f + (f.at_a ? 1 : -1)) * L / 2;
        // With a fillet length of 5, a run of 10, a = 12 and b = 8 the mean is 10 and the term is
        // 15·10·(100 + 4)/12 = 1300.
        double allowance = (DWQB_Segment_Length(&g) + run) * m * (m * m + (b - a) * (b - a) / 4) / 12;
        if (f.seg == 6) {
            const double t_end = f.at_a ? l->t_a : l->t_b;
            const double mp = (t_end + b) / 2;
            allowance -= run * mp * (mp * mp + (b - t_end) * (b - t_end) / 4) / 6;
        }
        sum += allowance;
    }
    return sum;
}

// Integrals of t·y^a·z^b ds along a line's axis from x = −1 to x (A, ∫y, ∫z,
// ∫y², ∫yz, ∫z², and with cubic also ∫y³, ∫y²z, ∫yz², ∫z³): 5-point
// Gauss-Legendre on 8 sub-intervals for arcs (the integrand of a straight
// plate is a polynomial of degree 4: one interval is exact).
static void Centre_Line_Integrals(const DWQB_Line_Rec *l, double x1, double *out, bool cubic)
{
    const int n = cubic ? 10 : 6;
    for (int k = 0; k < n; ++k) out[k] = 0;
    DWQB_Axis_Gauss(
        l, -1, x1, l->axis.chords > 0 ? 8 : 1, [&](double x, double y, double z, double, double, double ds) {
            const double w = ds * ((1 - x) * l->t_a + (1 + x) * l->t_b) / 2;
            const double v[10] = {1, y, z, y * y, y * z, z * z, y * y * y, y * y * z, y * z * z, z * z * z};
            for (int i = 0; i < n; ++i) out[i] += w * v[i];
        });
}

void DWQB_Calc_Line_Outline_Sums(const DWQB_Line_Rec *l, double *sums)
{
    // The sums are cleared here, and the values of the warping step (28 to 34) are added later, so
    // calling this again discards them until that step has run.
    for (int k = 0; k < DWQB_SUMS; ++k) sums[k] = 0;
    Edge_Sums e{sums, 0};
    for (const DWQB_Segment_Rec &g : l->seg) {
        if (!Seg_In_Use(g)) continue;
        // Plate faces and fillets that are arcs are refined into chords, while a straight segment
        // is a single exact edge.
        if (g.flags & DWQB_SEG_ARC)
            // the callback never stops the walk
            (void)DWQB_Walk_Segment(&g, Integration_Chords(g), DWQB_Edge_Moments_Callback, &e);
        else
            DWQB_Add_Edge_Moments(sums, &e.started, g.y1, g.z1, g.y2, g.z2);
    }
    sums[14] = std::fmin(l->t_a, l->t_b);
    sums[15] = std::fmax(l->t_a, l->t_b);
    // centre-line sums with t ds: A, ∫y, ∫z, ∫y², ∫yz, ∫z², ∫y³, ∫y²z, ∫yz², ∫z³
    Centre_Line_Integrals(l, 1, &sums[18], true);
    const double tm = (l->t_a + l->t_b) / 2, dt = l->t_b - l->t_a;
    // Exact integral of t³/3 along a linearly tapered plate: thicknesses 10 and 6 give 8·(64 + 4)
    // = 544 as the mean of t³, and a length of 100 then gives about 18133.
    sums[45] = l->axis.length / 3 * tm * (tm * tm + dt * dt / 4);
    sums[47] = sums[45] + DWQB_Fillet_Torsion_Allowance(l);
    // perimeter: the right face is segments 0 to 3 and 9, the left face 4 to
    // 8; the end cuts count only at a node where no other line meets
    for (int k = 0; k < 10 && l->type != 1; ++k) {
        const DWQB_Segment_Rec &g = l->seg[k];
        if (!Seg_In_Use(g)) continue;
        if ((k == 0 || k == 9) && (l->wing_a_cw || l->wing_a_ccw)) continue;
        if ((k == 4 || k == 5) && (l->wing_b_cw || l->wing_b_ccw)) continue;
        const bool left = k >= 4 && k <= 8;
        // Surfaces facing a closed cell are collected apart from the outer ones, so the faces have
        // to be classified before this runs.
        sums[DWQB_Line_Side_Is_Cell(l, left) ? 49 : 48] += DWQB_Segment_Length(&g);
    }
}

int DWQB_Axis_Integrals(const DWQB_Line_Rec *line, double x, double out[6])
{
    if (!line || !out) return 0;
    double r[10];
    Centre_Line_Integrals(line, x, r, false);
    for (int k = 0; k < 6; ++k) out[k] = r[k];
    return 1;
}

void DWQB_Sum_Group_Values(DWQB_Result_Rec *g)
{
    if (!g || g->kind != 3) return;
    for (int k = 0; k < DWQB_SUMS; ++k) g->sums[k] = 0;
    bool first = true;
    for (int i = 0; i < g->child_count; ++i) {
        DWQB_Result_Rec *c = g->children ? g->children[i] : nullptr;
        if (!c) continue;
        // Nested groups are summed before they are added, so their records are up to date when the
        // parent reads them.
        if (c->kind == 3) DWQB_Sum_Group_Values(c);
        // Lines of type 1 carry record kind 2: they have no outline and add nothing to the outline
        // integrals and extents, but their centre-line sums still count.
        if (c->kind != 2)
            for (int k = 0; k < 10; ++k) g->sums[k] += c->sums[k];
        for (int k = 18; k < 28; ++k) g->sums[k] += c->sums[k];
        for (int k = 45; k < 50; ++k) g->sums[k] += c->sums[k];
        if (c->kind == 2) continue;
        for (int k = 10; k < 16; ++k)
            if (first || (k % 2 == 0 ? c->sums[k] < g->sums[k] : c->sums[k] > g->sums[k]))
                g->sums[k] = c->sums[k];
        first = false;
    }
}

int DWQB_Outline_Basic_Values(const double *sums, double *out)
{
    double basic[DWQB_OUTLINE_VALUES];
    double s[16] = {};
    // Only the six sums up to second order are passed on, so the values that need third moments or
    // extents would have no meaning; the copy below stops before them.
    for (int k = 0; k < 6; ++k) s[k] = sums[k];
    DWQB_Basic_Values_From_Sums(s, basic);
    for (int k = 0; k < 14; ++k) out[k] = basic[k];
    return 0;
}

// Principal axes from centroidal second moments, as in the plain way.
static void Principal_Axes(double Iy, double Iz, double Iyz, double *alpha, double *Ixi, double *Ieta)
{
    // A product moment this small counts as zero and keeps the axes unturned, even if I_z is the
    // larger moment.
    if (std::fabs(Iyz) <= 1e-6 * (std::fabs(Iy) + std::fabs(Iz))) {
        *alpha = 0;
        *Ixi = Iy;
        *Ieta = Iz;
        return;
    }
    const double a0 = std::atan2(-2 * Iyz, Iy - Iz) / 2;
    const double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4 * Iyz * Iyz);
    const double Imax = (Iy + Iz + R) / 2, Imin = (Iy + Iz - R) / 2;
    // The angle is kept within ±45°, so ξ is the principal axis nearer to y and may carry the
    // smaller moment. I_y = 4, I_z = 10 and I_yz = −4 give a0 = 63.4°, hence alpha = −26.6°, I_ξ =
    // 2 and I_η = 12.
    if (a0 > PI / 4 || a0 < -PI / 4) {
        *alpha = a0 > PI / 4 ? a0 - PI / 2 : a0 + PI / 2;
        *Ixi = Imin;
        *Ieta = Imax;
    } else {
        *alpha = a0;
        *Ixi = Imax;
        *Ieta = Imin;
    }
}

int DWQB_Basic_Values_From_Sums(const double *S, double *out)
{
    for (int k = 0; k < DWQB_OUTLINE_VALUES; ++k) out[k] = 0;
    const double A = S[0];
    out[0] = A;
    out[3] = S[1];
    out[4] = S[2];
    out[5] = S[5];
    out[6] = S[3];
    out[7] = S[4];
    double ys = 0, zs = 0, Iy = S[5], Iz = S[3], Iyz = S[4];
    // Without a positive area there is no centroid; the values then stay referred to the origin
    // and nothing is divided by the area.
    if (A > 0) {
        ys = S[1] / A;
        zs = S[2] / A;
        Iy = S[5] - A * zs * zs;
        Iz = S[3] - A * ys * ys;
        Iyz = S[4] - A * ys * zs;
    }
    out[1] = ys;
    out[2] = zs;
    out[8] = Iy;
    out[9] = Iz;
    out[10] = Iyz;
    Principal_Axes(Iy, Iz, Iyz, &out[11], &out[12], &out[13]);
    // third-order integrals about the centroid
    const double y3 = S[6], y2z = S[7], yz2 = S[8], z3 = S[9], y2 = S[3], yz = S[4], z2 = S[5];
    // Expanded integral of (y − y_s)·((y − y_s)² + (z − z_s)²), and likewise for z, so that only
    // sums about the origin are needed. Both are turned into the principal axes before they are
    // divided by the moments.
    double fy = y3 + yz2 - 3 * ys * y2 - ys * z2 - 2 * zs * yz + 2 * A * ys * ys * ys + 2 * A * ys * zs * zs;
    double fz = z3 + y2z - 3 * zs * z2 - zs * y2 - 2 * ys * yz + 2 * A * zs * zs * zs + 2 * A * zs * ys * ys;
    if (out[11] != 0) {
        const double c = std::cos(out[11]), s = std::sin(out[11]);
        const double fxi = c * fy + s * fz, feta = -s * fy + c * fz;
        fy = fxi;
        fz = feta;
    }
    out[14] = out[13] > 0 ? fy / out[13] : 0;
    out[15] = out[12] > 0 ? fz / out[12] : 0;
    out[16] = S[10] - ys;
    out[17] = S[11] - ys;
    out[18] = S[12] - zs;
    out[19] = S[13] - zs;
    out[20] = S[14];
    out[21] = S[15];
    // The elastic moduli keep the sign of the fibre distance, so those for the lower extent come
    // out negative; a distance of 0 leaves the modulus 0.
    if (out[18] != 0) out[22] = Iy / out[18];
    if (out[19] != 0) out[23] = Iy / out[19];
    if (out[16] != 0) out[24] = Iz / out[16];
    if (out[17] != 0) out[25] = Iz / out[17];
    return 0;
}

// ---------------------------------------------------------------------------
// Result buffer

namespace {
// The result tables in one record, so that the start of the program
// registers one destructor for them, not six.
struct Result_Tables {
    // The other tables and the line records point into these vectors, so their sizes must not
    // change after Fill_Result_Buffer has begun to link them.
    std::vector<DWQB_Result_Rec> line_results, part_results;
    std::vector<DWQB_Result_Rec *> part_children, line_children;
    std::vector<DWQB_Shear_Line_Entry> entries;
    std::vector<std::vector<double>> outline_polygons; // y, z pairs of every line region
};
Result_Tables results;
DWQB_Result_Rec section_root;
bool section_root_valid;
DWQB_Outline_Values_Rec section_outline_values;
} // namespace

int DWQB_Line_Result_Kind(const DWQB_Line_Rec *line) { return line && line->result ? line->result->kind : 0; }

static int Collect_Point(double, double, double y2, double z2, double, double, void *user)
{
    std::vector<double> *p = (std::vector<double> *)user;
    // Keeps only the end of each chord; the start is the end of the previous one, and Line_Polygon
    // adds the very first point itself.
    p->push_back(y2);
    p->push_back(z2);
    return 1;
}

// The closed region of a line: its used segments in order, arcs in chords.
static void Line_Polygon(const DWQB_Line_Rec *l, std::vector<double> &p)
{
    p.clear();
    for (const DWQB_Segment_Rec &g : l->seg) {
        if (!Seg_In_Use(g)) continue;
        if (p.empty()) {
            p.push_back(g.y1);
            p.push_back(g.z1);
        }
        if (g.flags & DWQB_SEG_ARC) {
            // the callback never stops the walk
            (void)DWQB_Walk_Segment(&g, Integration_Chords(g), Collect_Point, &p);
        } else {
            p.push_back(g.y2);
            p.push_back(g.z2);
        }
    }
}

// Area and first moment about u = c (u = y for dir 0, z for dir 1) of the part
// of a polygon with side·(u − c) ≥ 0, by clipping against the half-plane.
static void Clipped_Moments(const std::vector<double> &p, int dir, double c, int side, double *A, double *M)
{
    const size_t n = p.size() / 2;
    std::vector<double> q;
    q.reserve(p.size() + 8);
    // Signed distance to the dividing line, positive on the wanted side.
    auto val = [&](size_t i) { return side * (p[2 * i + dir] - c); };
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double fi = val(i), fj = val(j);
        if (fi >= 0) {
            q.push_back(p[2 * i]);
            q.push_back(p[2 * i + 1]);
        }
        // An edge that changes sides adds its intersection point: distances 3 and −1 give t =
        // 0.75, three quarters of the way along the edge.
        if ((fi >= 0) != (fj >= 0)) {
            const double t = fi / (fi - fj);
            q.push_back(p[2 * i] + t * (p[2 * j] - p[2 * i]));
            q.push_back(p[2 * i + 1] + t * (p[2 * j + 1] - p[2 * i + 1]));
        }
    }
    double a = 0, m = 0;
    const size_t k = q.size() / 2;
    for (size_t i = 0; i < k; ++i) {
        const size_t j = (i + 1) % k;
        const double y1 = q[2 * i], z1 = q[2 * i + 1], y2 = q[2 * j], z2 = q[2 * j + 1];
        a += DWQB_Edge_Moment(0, 0, y1, z1, y2, z2);
        m += DWQB_Edge_Moment(dir == 0 ? 1 : 0, dir == 1 ? 1 : 0, y1, z1, y2, z2);
    }
    *A = a;
    *M = m - c * a;
}

// Equal-area axis and plastic modulus of the outline regions in one direction.
static void Outline_Plastic(const std::vector<std::vector<double>> &polygons, int dir, double lo, double hi,
                            double A, double *c_pl, double *W_pl)
{
    // The difference of the areas above and below falls as c rises, so a positive value means the
    // axis has to move up. The bisection needs a start interval that contains the whole outline.
    auto balance = [&](double c) {
        double up = 0, down = 0;
        for (const std::vector<double> &p : polygons) {
            double a, m;
            Clipped_Moments(p, dir, c, 1, &a, &m);
            up += a;
            Clipped_Moments(p, dir, c, -1, &a, &m);
            down += a;
        }
        return up - down;
    };
    double c = (lo + hi) / 2;
    for (int it = 0; it < 200; ++it) {
        const double d = balance(c);
        // Stops when the areas are balanced to 1e-13 of the total or the interval has shrunk to
        // rounding size; the limit of 200 steps bounds the loop.
        if (std::fabs(d) < 1e-13 * A || !(hi - lo > 1e-12 * (1 + std::fabs(hi)))) break;
        if (d > 0)
            lo = c;
        else
            hi = c;
        c = (lo + hi) / 2;
    }
    // A rectangle 2 wide and 4 high has its axis at half height, and both halves give 4·1, so W =
    // 8, which is b·h²/4.
    double W = 0;
    for (const std::vector<double> &p : polygons) {
        double a, m;
        Clipped_Moments(p, dir, c, 1, &a, &m);
        W += m;
        Clipped_Moments(p, dir, c, -1, &a, &m);
        W -= m;
    }
    *c_pl = c;
    *W_pl = W;
}

int DWQB_Outline_Plastic_About(double angle, double y_ref, double z_ref, double *W, double *c)
{
    // Works on the stored line polygons, so it returns 0 before the outline values have been
    // mapped and after the buffer has been cleared.
    if (!section_root_valid || results.outline_polygons.empty()) return 0;
    // coordinates across the axis: u = −(y − y_ref)·sin + (z − z_ref)·cos
    const double cs = std::cos(angle), sn = std::sin(angle);
    // The regions are turned in a copy, which leaves the stored ones as they are for further
    // calls. Afterwards the second coordinate is the distance across the axis, and the result c is
    // measured from the reference point.
    std::vector<std::vector<double>> turned = results.outline_polygons;
    double lo = 0, hi = 0, A = 0;
    bool first = true;
    for (std::vector<double> &p : turned)
        for (size_t i = 0; i + 1 < p.size(); i += 2) {
            const double dy = p[i] - y_ref, dz = p[i + 1] - z_ref;
            p[i] = dy * cs + dz * sn;
            p[i + 1] = dz * cs - dy * sn;
            lo = first ? p[i + 1] : std::fmin(lo, p[i + 1]);
            hi = first ? p[i + 1] : std::fmax(hi, p[i + 1]);
            first = false;
        }
    for (const std::vector<double> &p : turned) {
        double a, m;
        // Clipping one unit below the lowest point cuts nothing off, so this gives the full area
        // of the region.
        Clipped_Moments(p, 1, lo - 1, 1, &a, &m);
        A += a;
    }
    if (!(A > 0)) return 0;
    double cc = 0, w = 0;
    Outline_Plastic(turned, 1, lo, hi, A, &cc, &w);
    if (W) *W = w;
    if (c) *c = cc;
    return 1;
}

void DWQB_Walk_Group_Outline(const DWQB_Result_Rec *group, DWQB_Extent_Frame_Rec *frame)
{
    if (!group || !frame) return;
    for (int i = 0; i < group->child_count; ++i) {
        const DWQB_Result_Rec *c = group->children ? group->children[i] : nullptr;
        if (!c) continue;
        if (c->kind == 3) {
            DWQB_Walk_Group_Outline(c, frame);
            continue;
        }
        // Lines of type 1 have no outline and don't extend the frame; nested groups are handled by
        // the recursion above.
        if (c->kind == 2 || !c->line) continue;
        for (const DWQB_Segment_Rec &g : c->line->seg)
            if (Seg_In_Use(g))
                // the callback never stops the walk
                (void)DWQB_Walk_Segment(&g, (g.flags & DWQB_SEG_ARC) ? Integration_Chords(g) : 1,
                                        DWQB_Rotated_Extents_Callback, frame);
    }
}

int DWQB_Outline_Principal_Values(DWQB_Outline_Values_Rec *out, const double *sums,
                                  const DWQB_Result_Rec *group)
{
    if (!out || !sums) return 0;
    double *T = out->v;
    DWQB_Basic_Values_From_Sums(sums, T);
    // Without a group the basic values are still filled, but the extents and moduli in the
    // principal system are missing. The return value is 0 in each case and says nothing about
    // success.
    if (!group) return 0;
    // extents along the principal directions ξ and η (26 to 29) and in the
    // principal system (30 to 33), relative to the centroid
    const double a = T[11], c = std::cos(a), s = std::sin(a);
    DWQB_Extent_Frame_Rec f{};
    f.target = &T[26];
    f.rotate = 1;
    f.y_r = T[1];
    f.z_r = T[2];
    f.cos = c;
    f.sin = -s;
    f.c2 = c;
    f.s2 = s;
    f.c3 = -s;
    f.s3 = c;
    // The walk carries the zeroed frame from line to line, so the extents cover the whole group
    // and not just its last line.
    DWQB_Walk_Group_Outline(group, &f);
    // I_ξ/η_min, I_ξ/η_max, I_η/ξ_min, I_η/ξ_max where the distance is not 0
    const double d[4] = {T[32], T[33], T[30], T[31]}, I[4] = {T[12], T[12], T[13], T[13]};
    // I_ξ is divided by the η distances and I_η by the ξ distances; a distance of 0 gives the
    // modulus 0.
    for (int k = 0; k < 4; ++k) T[34 + k] = d[k] != 0 ? I[k] / d[k] : 0;
    return 0;
}

// Fills the section's values from the outline sums of all lines (fields 0-7,
// 9-21, 44-48), the plastic axes from the outline regions (30, 31, 34, 35).
static void Map_Outline_Values(void)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    const DWQB_Engine_State_Rec &e = dwqb_engine;
    double S[DWQB_SUMS] = {};
    bool first = true;
    // The polygons are rebuilt with the sums, since the plastic axes are later found from exactly
    // these regions.
    results.outline_polygons.clear();
    for (DWQB_Result_Rec &r : results.line_results) {
        if (r.kind == 2) continue;
        for (int k = 0; k < 10; ++k) S[k] += r.sums[k];
        if (first) {
            for (int k = 10; k < 16; ++k) S[k] = r.sums[k];
            first = false;
        }
        S[10] = std::fmin(S[10], r.sums[10]);
        S[11] = std::fmax(S[11], r.sums[11]);
        S[12] = std::fmin(S[12], r.sums[12]);
        S[13] = std::fmax(S[13], r.sums[13]);
        S[14] = std::fmin(S[14], r.sums[14]);
        S[15] = std::fmax(S[15], r.sums[15]);
        results.outline_polygons.emplace_back();
        Line_Polygon(r.line, results.outline_polygons.back());
    }
    double *T = section_outline_values.v;
    // Needs the linked section record, because the principal extents are taken from the outline of
    // its lines.
    DWQB_Outline_Principal_Values(&section_outline_values, S, &section_root);
    dwqb_value_table = &section_outline_values;
    // The value table is filled in this case too, but the section values derived from the caller's
    // basic values are not overwritten.
    if (e.options & DWQB_OPT_GIVEN_BASIC)
        return; // the plain-way steps derived everything from the given values
    const double A = T[0], ys = T[1], zs = T[2];
    v.A = A;
    // Rounding noise is set to 0, so a symmetric section gets its centroid exactly on the axis;
    // the first moments then follow from the cleaned coordinates.
    v.y_s = std::fabs(ys) < 1e-10 ? 0 : ys;
    v.z_s = std::fabs(zs) < 1e-10 ? 0 : zs;
    v.S_y0 = A * v.y_s;
    v.S_z0 = A * v.z_s;
    v.I_z0 = T[6];
    v.I_y0 = T[5];
    v.I_yz0 = T[7];
    v.I_y = T[8];
    v.I_z = T[9];
    v.I_yz = T[10];
    v.alpha = T[11];
    v.I_xi = T[12];
    v.I_eta = T[13];
    v.I_p = T[12] + T[13];
    v.r_xi = T[14];
    v.r_eta = T[15];
    v.y_min = S[10];
    v.y_max = S[11];
    v.z_min = S[12];
    v.z_max = S[13];
    v.t_max = S[15];
    v.i_p2 = std::fabs(A) > 0.001 ? v.I_p / A : 0;
    // principal moduli, 0 for a fibre distance of at most 0.001 (η at 32, 33;
    // ξ at 30, 31)
    v.W_xi_max = std::fabs(T[33]) <= 0.001 ? 0 : T[35];
    v.W_xi_min = std::fabs(T[32]) <= 0.001 ? 0 : T[34];
    v.W_eta_max = std::fabs(T[31]) <= 0.001 ? 0 : T[37];
    v.W_eta_min = std::fabs(T[30]) <= 0.001 ? 0 : T[36];
}

// Samples of an arc line from those of its chain of pieces (first .. last, in
// order from node a): sample j lies at the fraction j/10 of the chain.
static void Resample_Pieces(DWQB_Line_Rec *orig, DWQB_Line_Rec *first, DWQB_Line_Rec *last)
{
    std::vector<DWQB_Line_Rec *> chain;
    // The pieces of one arc were added one after the other, so following next from the first to
    // the last gives them in order from node a.
    for (DWQB_Line_Rec *q = first;; q = q->next) {
        chain.push_back(q);
        if (q == last || !q->next) break;
    }
    const int n = (int)chain.size();
    for (int j = 0; j < DWQB_SAMPLES; ++j) {
        // With 16 pieces, sample 3 lies at u = 4.8: piece 4, between its samples 8 and 9. Sample
        // 10 gives u = 16, which is clamped to the end of piece 15.
        const double u = j / 10.0 * n;
        int k = (int)u;
        if (k >= n) k = n - 1;
        const double w = (u - k) * 10;
        int i = (int)w;
        if (i >= 10) i = 9;
        const double f = w - i;
        const DWQB_Line_Rec *q = chain[(size_t)k];
        auto at = [&](const double *s) { return s[i] + f * (s[i + 1] - s[i]); };
        orig->q_y[j] = at(q->q_y);
        orig->q_z[j] = at(q->q_z);
        orig->q_w[j] = at(q->q_w);
        orig->omega_s[j] = at(q->omega_s);
    }
}

// A list of model records relinked to hold the given records in their order.
template <class T>
static void Link_List(const std::vector<T *> &recs, T *&first, T *&last)
{
    first = last = nullptr;
    for (T *r : recs) {
        r->prev = last;
        r->next = nullptr;
        (last ? last->next : first) = r;
        last = r;
    }
}

// The model relinked to hold only the given lines and nodes; with all lines
// and nodes it is restored.
static void Link_Model(const std::vector<DWQB_Line_Rec *> &lines, const std::vector<DWQB_Node_Rec *> &nodes)
{
    Link_List(lines, dwqb_model.first_line, dwqb_model.last_line);
    Link_List(nodes, dwqb_model.first_node, dwqb_model.last_node);
    // The remembered line may not belong to the lists now linked, so it is dropped.
    dwqb_model.found_line = nullptr;
}

namespace {
struct Part_Result {
    std::vector<DWQB_Line_Rec *> lines;
    std::vector<DWQB_Node_Rec *> nodes;
    double I_y, I_z, I_yz, I_T, y_M, z_M;
    double y_c, z_c; // the part's centroid
    int cells;
};
} // namespace

// Unit flows of one part for the section's unit shear forces: each part
// carries the share of its second moments about the section's centroid,
// (V_z, V_y)_p = K_p·K⁻¹·(V_z, V_y) with K_p = [[I_y, I_yz], [I_yz, I_z]]
// of the part about that centroid and K their sum, the section's; without
// bending stiffness in a direction the parts share it by their stiffness in
// that direction alone, or by area.
static void Share_Part_Flows(const std::vector<Part_Result> &parts, const std::vector<double> &areas)
{
    // Expects the flows of each part for a unit force on that part alone, and scales them to the
    // share it takes of a unit force on the section. The moments of the parts are about their own
    // centroids and are moved to the common one first.
    double SA = 0, ys = 0, zs = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
        SA += areas[p];
        ys += areas[p] * parts[p].y_c;
        zs += areas[p] * parts[p].z_c;
    }
    if (SA > 0) ys /= SA, zs /= SA;
    // second moments of the parts about the section's centroid
    std::vector<std::array<double, 3>> K_p(parts.size());
    double Sy = 0, Sz = 0, Syz = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
        const double dy = parts[p].y_c - ys, dz = parts[p].z_c - zs;
        K_p[p] = {parts[p].I_y + areas[p] * dz * dz, parts[p].I_z + areas[p] * dy * dy,
                  parts[p].I_yz + areas[p] * dy * dz};
        Sy += K_p[p][0];
        Sz += K_p[p][1];
        Syz += K_p[p][2];
    }
    const double det = Sy * Sz - Syz * Syz;
    // The limit is relative to the stiffness itself, so it doesn't depend on the unit of length.
    // Below it the matrix can't be inverted reliably, and each direction is shared on its own.
    const bool coupled = det > 1e-10 * (Sy + Sz) * (Sy + Sz);
    for (size_t p = 0; p < parts.size(); ++p) {
        const Part_Result &r = parts[p];
        double m[2][2]; // (V_z, V_y) of the part for unit (V_z, V_y) of the section
        if (coupled) {
            // K_p times the inverse of the sum: two equal parts at the same height and side get
            // half of each force, and the shares of the parts add up to the unit matrix.
            const double inv[2][2] = {{Sz / det, -Syz / det}, {-Syz / det, Sy / det}};
            const double K[2][2] = {{K_p[p][0], K_p[p][2]}, {K_p[p][2], K_p[p][1]}};
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) m[i][j] = K[i][0] * inv[0][j] + K[i][1] * inv[1][j];
        } else {
            const double share_a = SA > 0 ? areas[p] / SA : 0;
            m[0][0] = Sy > 1e-10 * (Sy + Sz) ? K_p[p][0] / Sy : share_a;
            m[1][1] = Sz > 1e-10 * (Sy + Sz) ? K_p[p][1] / Sz : share_a;
            m[0][1] = m[1][0] = 0;
        }
        for (DWQB_Line_Rec *l : r.lines)
            for (int j = 0; j < DWQB_SAMPLES; ++j) {
                // Both old flows are read first, because each new one is a combination of the two.
                const double qz = l->q_z[j], qy = l->q_y[j];
                l->q_z[j] = m[0][0] * qz + m[1][0] * qy;
                l->q_y[j] = m[0][1] * qz + m[1][1] * qy;
            }
    }
}

// Thin-walled values of a section of separate parts (lines not connected
// through nodes): every part is computed on its own, then the parts act
// together, twisting about one shear centre and bending with one curvature;
// the torsion constants add, each part takes the share of the shear forces
// of its stiffness, and each part keeps its own mean warping ordinate. A
// model of one part is computed as a whole.
[[nodiscard]] static int Centre_Line_By_Parts(void)
{
    DWQB_Engine_State_Rec &e = dwqb_engine;
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    std::vector<DWQB_Line_Rec *> all_lines;
    std::vector<DWQB_Node_Rec *> all_nodes;
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) all_lines.push_back(l);
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) all_nodes.push_back(n);
    // parts by the nodes their lines share
    std::vector<int> part_of(all_lines.size(), -1);
    int n_parts = 0;
    for (size_t i = 0; i < all_lines.size(); ++i) {
        if (part_of[i] >= 0) continue;
        part_of[i] = n_parts;
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t j = 0; j < all_lines.size(); ++j) {
                if (part_of[j] >= 0) continue;
                const DWQB_Line_Rec *p = all_lines[j];
                for (size_t k = 0; k < all_lines.size(); ++k) {
                    const DWQB_Line_Rec *q = all_lines[k];
                    if (part_of[k] == n_parts &&
                        (p->a == q->a || p->a == q->b || p->b == q->a || p->b == q->b)) {
                        part_of[j] = n_parts;
                        grew = true;
                        break;
                    }
                }
            }
        }
        ++n_parts;
    }
    std::vector<Part_Result> parts((size_t)n_parts);
    for (size_t i = 0; i < all_lines.size(); ++i) parts[(size_t)part_of[i]].lines.push_back(all_lines[i]);
    bool lone_node = false;
    for (DWQB_Node_Rec *n : all_nodes) {
        int p = -1;
        for (size_t i = 0; i < all_lines.size() && p < 0; ++i)
            if (all_lines[i]->a == n || all_lines[i]->b == n) p = part_of[i];
        if (p >= 0)
            parts[(size_t)p].nodes.push_back(n);
        else
            lone_node = true; // a node without a line carries nothing
    }
    // A connected model takes the direct way. With a node that belongs to no line it goes through
    // the loop below, where that node is left out of the linked lists.
    if (n_parts == 1 && !lone_node) return DWQB_Centre_Line_Values(1);

    // every part alone, without the caller's given values (they hold for the
    // whole section and are applied to it below)
    const int options = e.options;
    e.options &=
        ~(DWQB_OPT_GIVEN_BASIC | DWQB_OPT_GIVEN_IT | DWQB_OPT_GIVEN_IW | DWQB_OPT_GIVEN_SHEAR_CENTRE);
    std::vector<double> areas((size_t)n_parts, 0.0);
    int r = 0;
    for (size_t p = 0; p < parts.size() && r == 0; ++p) {
        Part_Result &pr = parts[p];
        // The centre-line routines work on the global model, so it is reduced to the lines and
        // nodes of one part. Their results are read out before the next part overwrites the engine
        // state.
        Link_Model(pr.lines, pr.nodes);
        r = DWQB_Centre_Line_Values(1);
        if (r != 0) break;
        pr.I_y = e.I_y;
        pr.I_z = e.I_z;
        pr.I_yz = e.I_yz;
        pr.y_c = e.y_s;
        pr.z_c = e.z_s;
        pr.I_T = v.I_T;
        pr.y_M = v.y_M;
        pr.z_M = v.z_M;
        pr.cells = e.cell_count;
        areas[p] = e.A;
    }
    // Options and model are restored before the error return as well, so a failing part doesn't
    // leave the caller with a fragment of its model.
    e.options = options;
    Link_Model(all_lines, all_nodes);
    if (r != 0) return r;

    // the section: area, centroid and second moments on the centre lines
    // (they need no connection), then the parts combined
    DWQB_Calc_Area_Centroid();
    DWQB_Calc_Second_Moments();
    dwqb_model_status = 0;
    double I_T = 0;
    int cells = 0;
    for (const Part_Result &pr : parts) {
        I_T += pr.I_T;
        // A negative count from one part is kept as the result for the section and not added up:
        // −1 and 2 give −1.
        cells = cells < 0 || pr.cells < 0 ? std::min(cells, pr.cells) : cells + pr.cells;
    }
    v.I_T = (e.options & DWQB_OPT_GIVEN_IT) && e.saved.I_T > 0 ? e.saved.I_T : I_T;
    // torsion flows per unit torque of the section
    bool first = true;
    for (const Part_Result &pr : parts)
        for (DWQB_Line_Rec *l : pr.lines) {
            // A torque on the section splits by torsion stiffness, so a part with a quarter of the
            // summed I_T keeps a quarter of its own unit flow. The extremes are then formed over
            // the scaled flows.
            l->q_T *= I_T > 0 ? pr.I_T / I_T : 0;
            if (first) v.qT_min = v.qT_max = l->q_T;
            first = false;
            v.qT_min = std::fmin(v.qT_min, l->q_T);
            v.qT_max = std::fmax(v.qT_max, l->q_T);
        }
    Share_Part_Flows(parts, areas);
    DWQB_Shear_Flow_Results();
    // warping ordinates of every part about the section's centroid, then the
    // warping values with each part's own mean
    for (size_t p = 0; p < parts.size(); ++p) {
        const Part_Result &pr = parts[p];
        for (DWQB_Line_Rec *l : pr.lines) {
            auto to_centroid = [&](double w, const DWQB_Node_Rec *n) {
                // Moves the pole from the shear centre of the part to the centroid of the section,
                // so that the ordinates of the parts refer to one common point before they are
                // combined.
                return w - (e.y_s - pr.y_M) * (n->z - pr.z_M) + (e.z_s - pr.z_M) * (n->y - pr.y_M);
            };
            l->omega_a = to_centroid(l->omega_a, l->a);
            l->omega_b = to_centroid(l->omega_b, l->b);
        }
    }
    // The part numbers are indexed by the position of the line in the model list, which holds
    // because the list was restored in its original order above.
    DWQB_Warping_From_Ordinates(part_of.data(), n_parts);
    // warping shear flows of every part with the section's ordinates and
    // warping constant
    for (Part_Result &pr : parts) {
        // The warping flows need the connections and cells of one part again, hence the second
        // pass over the reduced model; the full lists are linked back after it.
        Link_Model(pr.lines, pr.nodes);
        if (DWQB_Calc_Connectivity() && DWQB_Find_Cells() == 0)
            DWQB_Calc_Warping_Shear_Flows();
        else
            DWQB_Free_Cells();
    }
    Link_Model(all_lines, all_nodes);
    e.cell_count = cells;
    dwqb_compact_table.cell_count = cells;
    return 0;
}

// The centre-line routines know straight plates only: a model with arc
// plates is computed on a copy in which every arc is a chain of short chords
// (eight per outline chord, at least 16), and the warping ordinates and
// torsion flows of its end pieces are handed back to the arc.
[[nodiscard]] static int Centre_Line_On_Chords(void)
{
    bool arcs = false;
    int min_id = 0;
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) arcs = arcs || l->axis.chords > 0;
    // Without arcs no copy is needed, and the results go straight into the original lines.
    if (!arcs) return Centre_Line_By_Parts();
    for (const DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next)
        min_id = n->id < min_id ? n->id : min_id;
    // The saved record keeps the original lists, while the global one starts with empty lists but
    // the same pools. Adding nodes and lines below therefore builds a separate copy.
    DWQB_Model_Rec saved = dwqb_model;
    dwqb_model.first_line = dwqb_model.last_line = nullptr;
    dwqb_model.first_node = dwqb_model.last_node = nullptr;
    dwqb_model.found_line = nullptr;
    struct Piece {
        DWQB_Line_Rec *orig, *first, *last;
    };
    std::vector<Piece> pieces;
    for (const DWQB_Node_Rec *n = saved.first_node; n; n = n->next) DWQB_Add_Node(n->id, n->y, n->z);
    // The inner nodes of the chains get ids below the smallest one in the model. If the model has
    // no negative ids they run −1, −2 and so on, and can't clash with a given id.
    int next_id = min_id - 1;
    for (DWQB_Line_Rec *l = saved.first_line; l; l = l->next) {
        // An arc with 1 chord is cut into 16 pieces, one with 20 chords into 160.
        const int n = l->axis.chords > 0 ? (8 * l->axis.chords < 16 ? 16 : 8 * l->axis.chords) : 1;
        DWQB_Line_Rec *first = nullptr;
        int id_from = l->a->id;
        for (int i = 0; i < n; ++i) {
            // The last piece ends at exactly 1, so its thickness is exactly t_b and it joins the
            // real end node.
            const double x0 = -1 + 2.0 * i / n, x1 = i + 1 == n ? 1 : -1 + 2.0 * (i + 1) / n;
            int id_to = l->b->id;
            if (i + 1 < n) {
                double y, z;
                DWQB_Axis_Offset_Point(x1, 0, &l->axis, &y, &z);
                id_to = next_id--;
                DWQB_Add_Node(id_to, y, z);
            }
            DWQB_Line_Input_Rec in{};
            in.t_a = ((1 - x0) * l->t_a + (1 + x0) * l->t_b) / 2;
            in.t_b = ((1 - x1) * l->t_a + (1 + x1) * l->t_b) / 2;
            DWQB_Add_Line(l->id, l->type, id_from, id_to, &in);
            if (!first) first = dwqb_model.last_line;
            id_from = id_to;
        }
        pieces.push_back({l, first, dwqb_model.last_line});
    }
    int r = dwqb_model_status;
    if (r == 0) {
        for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            const double dy = l->b->y - l->a->y, dz = l->b->z - l->a->z;
            l->length = std::sqrt(dy * dy + dz * dz);
        }
        r = Centre_Line_By_Parts();
    }
    // The results are copied back before the chain is given up. The ordinate at a comes from the
    // first piece and the one at b from the last.
    for (const Piece &p : pieces) {
        p.orig->omega_a = p.first->omega_a;
        p.orig->omega_b = p.last->omega_b;
        p.orig->q_T = p.first->q_T;
        Resample_Pieces(p.orig, p.first, p.last);
    }
    // hand the copy back to the pools and restore the model
    DWQB_Model_Rec &m = dwqb_model;
    if (m.first_line) {
        // The lists of the copy are hung in front of the pools as a whole. The saved record still
        // has the pool heads from before the copy took records out, so they have to be replaced
        // before it is restored.
        m.last_line->next = m.line_pool;
        m.line_pool = m.first_line;
    }
    if (m.first_node) {
        m.last_node->next = m.node_pool;
        m.node_pool = m.first_node;
    }
    saved.line_pool = m.line_pool;
    saved.node_pool = m.node_pool;
    dwqb_model = saved;
    return r;
}

// ---------------------------------------------------------------------------
// Result buffer and shear-line chains

namespace {

// A closed cell: the face's start line and the start side bits.
struct Cell_Key {
    const DWQB_Line_Rec *face;
    int side;
    bool operator==(const Cell_Key &o) const { return face == o.face && side == o.side; }
};

bool Side_Cell(const DWQB_Line_Rec *l, int left, Cell_Key *key)
{
    if (!DWQB_Line_Side_Is_Cell(l, left)) return false;
    key->face = left ? l->left_face : l->right_face;
    // The start bits belong to the key, since two different cells can begin at the two sides of
    // one line.
    key->side = (left ? l->left_flags : l->right_flags) & WE_START_BITS;
    return true;
}

// Orders the lines of one part into chains of entries. The work_count of a node is the number of
// its lines not placed yet; it has to start at the use count, which DWQB_Topology_Way sets. A line
// counts as placed once its record points to an entry.
struct Chain_Builder {
    std::vector<DWQB_Result_Rec *> lines; // the part's line records
    DWQB_Shear_Line_Entry *first;
    size_t used = 0, capacity = 0;
    bool stopped = false;
    std::vector<std::pair<Cell_Key, Cell_Key>> adjacent; // pairs of cells sharing a line

    bool placed(const DWQB_Result_Rec *r) const { return r->entry != nullptr; }

    bool Cell_Has_Placed_Line(const Cell_Key &c) const
    {
        for (const DWQB_Result_Rec *r : lines) {
            if (!placed(r)) continue;
            Cell_Key k;
            for (int left = 0; left < 2; ++left)
                if (Side_Cell(r->line, left, &k) && k == c) return true;
        }
        return false;
    }

    long Priority(const DWQB_Line_Rec *l) const
    {
        Cell_Key cells[2];
        int n = 0;
        for (int left = 0; left < 2; ++left)
            if (Side_Cell(l, left, &cells[n])) ++n;
        // A line beside no cell gets a high code, so lines on cells are preferred when a chain has
        // to begin with a cut.
        if (n == 0) return 10000001;
        // its cell sides plus the distinct other cells next to one of them
        std::vector<Cell_Key> others;
        for (const auto &p : adjacent)
            for (int i = 0; i < n; ++i) {
                const Cell_Key *o =
                    p.first == cells[i] ? &p.second : (p.second == cells[i] ? &p.first : nullptr);
                if (!o || *o == cells[0] || (n == 2 && *o == cells[1])) continue;
                bool seen = false;
                for (const Cell_Key &c : others) seen = seen || c == *o;
                if (!seen) others.push_back(*o);
            }
        const long k = n + (long)others.size();
        // The lowest code wins. On a single tube a line has one cell and no neighbouring one, k =
        // 1 and code 11; the web between two cells has k = 2 and code 21. Each own cell that
        // already has a placed line adds a million, so cells not yet opened come first.
        long code = 10 * k + 1;
        for (int i = 0; i < n; ++i)
            if (Cell_Has_Placed_Line(cells[i])) code += 1000000;
        return code;
    }

    // Places line record r from its node S; false when filling must stop.
    bool Place(DWQB_Result_Rec *r, DWQB_Node_Rec *S, int kind)
    {
        DWQB_Line_Rec *l = r->line;
        // Both end nodes must still have an open line. Otherwise the counts contradict the model,
        // and the chains are given up for this part.
        if (used >= capacity || l->a->work_count < 1 || l->b->work_count < 1) {
            std::printf("_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n",
                        l->id);
            stopped = true;
            return false;
        }
        l->a->work_count--;
        l->b->work_count--;
        DWQB_Shear_Line_Entry &e = first[used++];
        e.line = l;
        // The entry records the direction of travel: away from S, so against the axis when S is
        // node b.
        e.flags = (S == l->b ? DWQB_ENTRY_BA : DWQB_ENTRY_AB) | kind;
        r->entry = &e;
        return true;
    }

    void Run()
    {
        for (const DWQB_Result_Rec *r : lines) {
            Cell_Key L, R;
            // Collects each pair of neighbouring cells once, in either order, for the priorities
            // below.
            if (Side_Cell(r->line, 1, &L) && Side_Cell(r->line, 0, &R) && !(L == R)) {
                bool known = false;
                for (const auto &p : adjacent)
                    known = known || (p.first == L && p.second == R) || (p.first == R && p.second == L);
                if (!known) adjacent.push_back({L, R});
            }
        }
        while (!stopped) {
            DWQB_Result_Rec *start = nullptr;
            DWQB_Node_Rec *S = nullptr;
            int kind = DWQB_ENTRY_FIRST;
            for (DWQB_Result_Rec *r : lines) {
                if (placed(r)) continue;
                // A node with one open line left is a natural start, either a free end or a place
                // where the other lines are done, so the chain needs no cut.
                if (r->line->a->work_count == 1)
                    S = r->line->a;
                else if (r->line->b->work_count == 1)
                    S = r->line->b;
                if (S) {
                    start = r;
                    break;
                }
            }
            if (!start) {
                long best = 0;
                for (DWQB_Result_Rec *r : lines) {
                    if (placed(r)) continue;
                    const long code = Priority(r->line);
                    for (DWQB_Node_Rec *n : {r->line->a, r->line->b}) {
                        if (n->work_count <= 0) continue;
                        // Among equal codes the node with fewer open lines is taken as the start.
                        if (!start || code < best || (code == best && n->work_count < S->work_count)) {
                            start = r;
                            S = n;
                            best = code;
                        }
                    }
                }
                if (!start) return;
                // When no node has just one open line, what remains is closed, and the start line
                // is marked as cut open at S.
                kind = S->work_count == 1 ? DWQB_ENTRY_FIRST : DWQB_ENTRY_FIRST | DWQB_ENTRY_CUT;
            }
            if (!Place(start, S, kind)) return;
            for (DWQB_Result_Rec *cur = start;;) {
                DWQB_Node_Rec *far = cur->entry->flags & DWQB_ENTRY_BA ? cur->line->a : cur->line->b;
                DWQB_Result_Rec *next = nullptr;
                // The chain goes on only if exactly one line is left at the far node. On a square
                // tube the first line is cut, the next three follow one by one, and the fourth
                // ends at a node with no open line and is marked as last.
                if (far->work_count == 1)
                    for (DWQB_Result_Rec *r : lines)
                        if (!placed(r) && (r->line->a == far || r->line->b == far)) {
                            next = r;
                            break;
                        }
                if (!next) {
                    cur->entry->flags |= DWQB_ENTRY_LAST;
                    break;
                }
                if (!Place(next, far, 0)) return;
                cur = next;
            }
        }
    }
};

} // namespace

// One result record per line, grouped by part, and the shear-line chains of
// every part.
static void Fill_Result_Buffer(void)
{
    const int n_lines = dwqb_topology_counts.lines;
    // The tables get their final size before pointers into them are handed out; the part records
    // are counted in a pass of their own for the same reason.
    results.line_results.assign((size_t)n_lines, DWQB_Result_Rec{});
    results.line_children.assign((size_t)n_lines, nullptr);
    results.entries.assign((size_t)n_lines, DWQB_Shear_Line_Entry{});
    results.part_results.clear();
    for (DWQB_Line_Rec *p = dwqb_model.first_line; p; p = p->next)
        if (p->part == p) results.part_results.push_back(DWQB_Result_Rec{});
    results.part_children.assign(results.part_results.size(), nullptr);
    section_root = DWQB_Result_Rec{};
    section_root.kind = 3;
    section_root.children = results.part_children.data();
    section_root.entry = results.entries.data();
    section_root_valid = true;
    size_t k = 0, g = 0, used = 0;
    bool stopped = false;
    for (DWQB_Line_Rec *p = dwqb_model.first_line; p; p = p->next) {
        if (p->part != p) continue;
        DWQB_Result_Rec &part = results.part_results[g];
        results.part_children[g++] = &part;
        section_root.child_count++;
        part.kind = 3;
        // The lines of a part take consecutive places, so its children are a slice of one common
        // pointer table, and its entries are likewise a slice of one entry table.
        part.children = results.line_children.data() + k;
        Chain_Builder chains;
        for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
            if (l->part != p || k >= (size_t)n_lines) continue;
            DWQB_Result_Rec &r = results.line_results[k];
            results.line_children[k++] = &r;
            r.kind = l->type == 1 ? 2 : 1;
            r.child_count = 1;
            r.line = l;
            l->result = &r;
            part.child_count++;
            chains.lines.push_back(&r);
        }
        part.entry = results.entries.data() + used;
        // Once a part has failed, the following ones still get their line records but no chains.
        if (stopped) continue;
        chains.first = part.entry;
        chains.capacity = results.entries.size() - used;
        chains.Run();
        part.entry_count = (int)chains.used;
        used += chains.used;
        stopped = chains.stopped;
    }
    section_root.entry_count = (int)used;
    // A mismatch shows that lines were not placed or parts were not found; it is only reported on
    // the console.
    if ((int)section_root.child_count != dwqb_topology_counts.parts || (int)k != n_lines ||
        (int)used != n_lines)
        std::printf("_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                    "Schub-Linien)\n",
                    section_root.child_count, (int)k, (int)used, dwqb_topology_counts.parts, n_lines,
                    n_lines);
}

void DWQB_Clear_Result_Buffer(void)
{
    DWQB_Clear_Flow_Results();
    // The records stay allocated, but DWQB_Result_Section returns null from now on, so visits
    // return 0 at once.
    section_root_valid = false;
    results.outline_polygons.clear();
    dwqb_value_table = nullptr;
}

void DWQB_Sum_Group_Warping(DWQB_Result_Rec *g)
{
    if (!g || g->kind != 3) return;
    for (int i = 0; i < g->child_count; ++i) {
        DWQB_Result_Rec *c = g->children ? g->children[i] : nullptr;
        if (!c) continue;
        if (c->kind == 3) {
            // Nested groups are cleared before they are summed again, but the sums of the group
            // passed in are only added to, so its caller has to zero positions 28 to 34 first.
            for (int k = 28; k < 35; ++k) c->sums[k] = 0;
            DWQB_Sum_Group_Warping(c);
        }
        for (int k = 28; k < 35; ++k) g->sums[k] += c->sums[k];
    }
}

int DWQB_Calc_Warping_Values(const double *S, double *out)
{
    if (!S || !out) return 0;
    for (int k = 0; k < DWQB_WARPING_VALUES; ++k) out[k] = 0;
    // Works on the centre-line sums from position 18 on, not on the outline integrals. Without
    // area all values stay 0 and the function returns 0.
    const double A = S[18];
    if (A == 0) return 0;
    const double Sy = S[19], Sz = S[20], Syy = S[21], Syz = S[22], Szz = S[23];
    const double Sw = S[28], Syw = S[29], Szw = S[30], Sww = S[31];
    const double ys = Sy / A, zs = Sz / A;
    double Iy = Szz - zs * Sz, Iz = Syy - ys * Sy, Iyz = Syz - ys * Sz;
    // Mean ordinate and the products of ω with z and y, moved to the centroid.
    const double wm = Sw / A, Pz = Szw - zs * Sw, Py = Syw - ys * Sw;
    double k = 0;
    const int unchanged = DWQB_Regularise_Inertia(&Iy, &Iz, &Iyz, &k);
    const double Izw = Szw + zs * Syz - ys * Szz - wm * Sz - zs * Sw;
    const double Iyw = Syw + zs * Syy - ys * Syz - wm * Sy - ys * Sw;
    double yM = ys, zM = zs;
    // Solves the two equations for the shear centre. If the moments had to be altered because the
    // section has no proper stiffness in some direction, the shear centre stays at the centroid.
    if (unchanged) {
        yM = k * (Iz * Pz - Iyz * Py);
        zM = k * (Iyz * Pz - Iy * Py);
    }
    double Iw = Sww - A * wm * wm - (unchanged ? yM * Pz - zM * Py : 0);
    double IwS;
    // A warping constant that is tiny against area times torsion sums is rounding, as for plates
    // meeting in one point. It is set to 0, and r_ω, which would be divided by it, stays 0.
    if (Iw < 1e-6 * A * (S[45] + S[46])) {
        Iw = 0;
        IwS = (zs - zM) * Iyw + (yM - ys) * Izw;
    } else {
        IwS = Iw + (zs - zM) * Iyw + (yM - ys) * Izw;
        const double r2 = S[32] + S[34];
        out[8] = (r2 - yM * (S[24 + 1] + S[24 + 3]) - (ys * zM + wm - yM * zs) * (Syy + Szz) +
                  zM * (S[24] + S[24 + 2])) /
                 Iw;
    }
    out[0] = yM;
    out[1] = zM;
    out[2] = S[16];
    out[3] = S[17];
    out[4] = Iw;
    out[5] = IwS;
    out[6] = Izw;
    out[7] = Iyw;
    return 1;
}

int DWQB_Calc_Line_Integrals(void)
{
    // The lines are computed first and then added up through the groups, since the group sums are
    // taken from the line records.
    for (DWQB_Result_Rec &r : results.line_results)
        if (r.line) DWQB_Calc_Line_Outline_Sums(r.line, r.sums);
    if (section_root_valid) DWQB_Sum_Group_Values(&section_root);
    return 1;
}

DWQB_Result_Rec *DWQB_Result_Section(void) { return section_root_valid ? &section_root : nullptr; }

int DWQB_Visit_Group(DWQB_Result_Rec *g, const DWQB_Result_Visitor_Rec *v)
{
    if (!g || g->kind != 3 || !v) return 0;
    // Callbacks run in the order group, lines, entries, group end. The first one that returns 0
    // ends the visit, and the callbacks after it, including the one for the group end, are not
    // called.
    if (v->on_group && !v->on_group(g, v->user_group)) return 0;
    if (v->on_line)
        for (int i = 0; i < g->child_count; ++i) {
            DWQB_Result_Rec *r = g->children ? g->children[i] : nullptr;
            if (r && r->kind != 3 && !v->on_line(r->line, r->kind, v->user_line)) return 0;
        }
    if (v->on_entry)
        for (int i = 0; i < g->entry_count; ++i)
            if (!v->on_entry(&g->entry[i], v->user_entry)) return 0;
    if (v->on_group_end && !v->on_group_end(g, v->user_group)) return 0;
    return 1;
}

int DWQB_Visit_Result_Buffer(const DWQB_Result_Visitor_Rec *v)
{
    DWQB_Result_Rec *root = DWQB_Result_Section();
    if (!root || root->kind != 3 || !v) return 0;
    if (v->on_section && !v->on_section(root, v->user_section)) return 0;
    if ((v->on_group || v->on_line || v->on_entry || v->on_group_end) && root->child_count > 0)
        for (int i = 0; i < root->child_count; ++i)
            if (!DWQB_Visit_Group(root->children[i], v)) return 0;
    // The result of the section-end callback becomes the result of the visit.
    return v->on_section_end ? v->on_section_end(root, v->user_section) : 1;
}

int DWQB_Entry_Code_Callback(DWQB_Shear_Line_Entry *entry, void *user)
{
    DWQB_Entry_Probe_Rec *p = (DWQB_Entry_Probe_Rec *)user;
    if (!entry || !p) return 1;
    // Once the line is found its code is no longer 0, and the remaining entries pass without
    // counting on.
    if (p->code != 0) return 1;
    p->position++;
    if (entry->line == p->line) {
        // The third entry of the buffer, last in its chain and walked from b to a, gives −2003; a
        // cut first entry at position 1 gives 11001. The position runs on over the parts.
        int c = p->position;
        p->sign = entry->flags & DWQB_ENTRY_BA ? -1 : 1;
        if (entry->flags & DWQB_ENTRY_FIRST) c += 1000;
        if (entry->flags & DWQB_ENTRY_LAST) c += 2000;
        if (entry->flags & DWQB_ENTRY_CUT) c += 10000;
        p->code = p->sign < 0 ? -c : c;
    }
    return 1;
}

int DWQB_Count_Lines_Callback(DWQB_Shear_Line_Entry *entry, void *counter)
{
    if (entry && entry->line && counter) ++*(int *)counter;
    return 1;
}

int DWQB_Line_Chain_Code(int line_id, int *sign)
{
    DWQB_Entry_Probe_Rec probe{DWQB_Find_Line(line_id), 0, 0, 0};
    // An unknown line gives code 0 and sign 0, the same as a line that is in no chain.
    if (!probe.line) {
        if (sign) *sign = 0;
        return 0;
    }
    DWQB_Result_Visitor_Rec v{};
    v.on_entry = DWQB_Entry_Code_Callback;
    v.user_entry = &probe;
    (void)DWQB_Visit_Result_Buffer(&v); // the callback never stops the visit
    if (sign) *sign = probe.sign;
    return probe.code;
}

// Torsion constant, shear centre, warping values, shear deformation factors
// and extreme flows of a section from the flows of its result buffer; values
// the caller gives stay. Of a section of separate parts the products I_zω,
// I_yω and r_ω stay those of the centre lines by parts.
static void Map_Flow_Results(bool one_part)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    const DWQB_Engine_State_Rec &e = dwqb_engine;
    const DWQB_Flow_Results_Rec &f = *DWQB_Flow_Results();
    if (!((e.options & DWQB_OPT_GIVEN_IT) && e.saved.I_T > 0)) v.I_T = f.I_T;
    const double *W = f.warping;
    if (!(e.options & DWQB_OPT_GIVEN_SHEAR_CENTRE)) {
        v.y_M = std::fabs(W[0]) < 1e-10 ? 0 : W[0];
        v.z_M = std::fabs(W[1]) < 1e-10 ? 0 : W[1];
        if (one_part) {
            v.r_omega = W[8];
            v.I_zomega = W[6];
            v.I_yomega = W[7];
        }
    }
    // Warping constant and extremes depend on the pole, so a given shear centre keeps them from
    // being replaced as well.
    if (!(e.options & (DWQB_OPT_GIVEN_IW | DWQB_OPT_GIVEN_SHEAR_CENTRE))) {
        v.I_omega = W[4];
        v.I_omega_S = W[5];
        v.omega_min = W[2];
        v.omega_max = W[3];
    }
    v.kappa_y = f.kappa_y;
    v.kappa_z = f.kappa_z;
    // extreme flows over 11 points of every line: the circulation per
    // thickness, the flows of both unit shear forces and their stresses
    double lo_t[5], hi_t[5], lo_q[5], hi_q[5];
    DWQB_Section_Shear_Extremes(2, 11, lo_t, 0, hi_t, 1);
    DWQB_Section_Shear_Extremes(2, 11, lo_q, 0, hi_q, 0);
    v.qT_min = lo_t[2];
    v.qT_max = hi_t[2];
    // The section record holds the flows with the opposite sign, so its minimum comes from the
    // largest value found and its maximum from the smallest.
    v.q_min = -std::fmax(hi_q[0], hi_q[1]);
    v.q_max = -std::fmin(lo_q[0], lo_q[1]);
    v.tau_min = -std::fmax(hi_t[0], hi_t[1]);
    v.tau_max = -std::fmin(lo_t[0], lo_t[1]);
}

// The section values of the topology way: the outline's basic values, the
// flows' torsion, shear centre and warping values (one part), the values the
// caller gives, and the plastic axes and moduli of the plate outlines.
void DWQB_Map_Section_Values(void)
{
    DWQB_Engine_State_Rec &e = dwqb_engine;
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    // The order matters: the outline gives the basic values, the flows then fill torsion and
    // warping, and the values given by the caller are written last so that nothing replaces them.
    Map_Outline_Values();
    Map_Flow_Results(dwqb_topology_counts.parts == 1);
    if (e.options & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
        v.y_M = e.saved.y_M;
        v.z_M = e.saved.z_M;
        v.r_omega = e.saved.r_omega;
        v.I_zomega = e.saved.I_zomega;
        v.I_yomega = e.saved.I_yomega;
        v.I_omega_S = e.saved.I_omega_S;
    }
    // Given plastic moduli count only when both are non-zero; otherwise both are calculated.
    if (!((e.options & DWQB_OPT_GIVEN_PLASTIC) && e.saved.W_pl_y != 0 && e.saved.W_pl_z != 0)) {
        const double *T = section_outline_values.v;
        if (T[0] > 0 && !(e.options & DWQB_OPT_GIVEN_BASIC)) {
            // Direction 0 divides the section across y, which gives the axis position y_pl and the
            // modulus for bending about z; direction 1 gives the counterpart.
            Outline_Plastic(results.outline_polygons, 0, v.y_min, v.y_max, T[0], &v.y_pl, &v.W_pl_z);
            Outline_Plastic(results.outline_polygons, 1, v.z_min, v.z_max, T[0], &v.z_pl, &v.W_pl_y);
        } else {
            DWQB_Calc_Plastic_Axes(e.A, e.y_s, e.z_s);
        }
    } else {
        v.W_pl_y = e.saved.W_pl_y;
        v.W_pl_z = e.saved.W_pl_z;
    }
}

int DWQB_Topology_Way(void)
{
    DWQB_Engine_State_Rec &e = dwqb_engine;
    _Winged_Edge_Structure();
    // A node with too many lines has no neighbour order, so the calculation ends here, before
    // outlines are built on missing wings.
    if (dwqb_topology_counts.crowded_nodes > 0) {
        dwqb_model_status = DWQB_STATUS_TOO_COMPLEX;
        return DWQB_STATUS_TOO_COMPLEX;
    }
    _Set_Line_Outlines();
    section_outline_values = DWQB_Outline_Values_Rec{};
    for (DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        n->flags = 0;
        // The chain builder counts these numbers down, so they have to be renewed for each run
        // before the buffer is filled.
        n->work_count = n->use_count;
    }
    Fill_Result_Buffer();
    DWQB_Calc_Line_Integrals();
    // the plain way on the centre lines (on a chord copy of arc plates) gives
    // the thin-walled values of a section of separate parts, which act
    // together about one shear centre, and the line samples for them
    const int r = Centre_Line_On_Chords();
    // After a failure of the centre-line step the flows and the mapping are left out, and its code
    // is returned.
    if (r != 0) return r;
    // the flows, torsion and warping of the result buffer, part by part
    DWQB_Outline_Part_Values();
    DWQB_Outline_Shear_Centre();
    DWQB_Map_Section_Values();
    // a table cut at 100 lines is clamped by its readers; the values do not use it
    (void)DWQB_Export_Compact_Table();
    dwqb_compact_table.cell_count = e.cell_count;
    if (DWQB_Calc_Plate_Chains(1, 0) == 2 && dwqb_topology_counts.parts == 1) DWQB_Calc_Plate_Chains(1, 1);
    return 0;
}

int DWQB_Section_Summary(DWQB_Section_Summary_Rec *out)
{
    // Without a value table nothing is written, so the record of the caller keeps its old
    // contents.
    if (!out || !dwqb_value_table) return 0;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double *T = dwqb_value_table->v;
    *out = DWQB_Section_Summary_Rec{};
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) ++out->line_count;
    for (const DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) ++out->node_count;
    const double w[DWQB_WARPING_VALUES] = {v.y_M,       v.z_M,      v.omega_min, v.omega_max, v.I_omega,
                                           v.I_omega_S, v.I_zomega, v.I_yomega,  v.r_omega};
    for (int k = 0; k < DWQB_WARPING_VALUES; ++k) out->warping[k] = w[k];
    out->A = T[0];
    out->y_s = T[1];
    out->z_s = T[2];
    out->I_y = T[8];
    out->I_z = T[9];
    out->I_yz = T[10];
    out->alpha = T[11];
    out->I_xi = T[12];
    out->I_eta = T[13];
    // Width and height are distances between the outer fibres, taken from the extents about the
    // centroid.
    out->width = T[17] - T[16];
    out->height = T[19] - T[18];
    // For an area of at most 0.001 the radii of gyration stay 0, which avoids a division by almost
    // nothing.
    if (std::fabs(out->A) > 0.001) {
        out->i_y = std::sqrt(std::fabs(out->I_y / out->A));
        out->i_z = std::sqrt(std::fabs(out->I_z / out->A));
        out->i_p = std::sqrt(std::fabs((out->I_y + out->I_z) / out->A));
    }
    // Turns two signed extents into distances and picks the smaller one: −30 and 50 give 30, 50
    // and 30.
    auto pair = [](double lo, double hi, double *e_lo, double *e_hi, double *e) {
        *e_lo = std::fabs(lo);
        *e_hi = std::fabs(hi);
        *e = std::fmin(*e_lo, *e_hi);
    };
    pair(T[16], T[17], &out->e_y_min, &out->e_y_max, &out->e_y);
    pair(T[18], T[19], &out->e_z_min, &out->e_z_max, &out->e_z);
    pair(T[30], T[31], &out->e_xi_min, &out->e_xi_max, &out->e_xi);
    pair(T[32], T[33], &out->e_eta_min, &out->e_eta_max, &out->e_eta);
    out->y_pl = v.y_pl;
    out->z_pl = v.z_pl;
    out->W_pl_y = v.W_pl_y;
    out->W_pl_z = v.W_pl_z;
    out->I_T = v.I_T;
    out->I_omega = v.I_omega;
    out->I_omega_S = v.I_omega_S;
    return 1;
}

// ---------------------------------------------------------------------------
// Cell buffer and cell equations of a part

static DWQB_Cell_Buffer_Rec cell_buffer;

const DWQB_Cell_Buffer_Rec *DWQB_Cell_Buffer(void) { return &cell_buffer; }

// F and the right-hand sides follow the n entries of the table.
static void Place_Cell_Matrix(void)
{
    DWQB_Cell_Buffer_Rec &c = cell_buffer;
    // The positions depend on n, so they have to be set again whenever n changes, and the matrix
    // contents are lost with that. For n = 2 the matrix takes 4 doubles and the columns start at
    // 4, 6 and 8, in total n·(n + 3) = 10.
    c.table = (DWQB_Cell_Entry_Rec *)c.block;
    c.F = (double *)(c.table + c.n);
    c.r1 = c.F + (size_t)c.n * (size_t)c.n;
    c.r2 = c.r1 + c.n;
    c.r3 = c.r2 + c.n;
}

void DWQB_Clear_Cell_Buffer(void)
{
    // Keeps the memory for the next part and only drops the entries.
    cell_buffer.n = 0;
    if (cell_buffer.block) Place_Cell_Matrix();
}

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line_Rec *face, int flags)
{
    DWQB_Cell_Buffer_Rec &c = cell_buffer;
    if (c.n < 0) c.n = 0;
    // The block grows ten cells beyond the one needed: an empty buffer gets room for 11. If that
    // fails, the old block and its entries stay valid, and the 0 returned ends the registration of
    // further cells.
    if (c.n + 1 > c.capacity) {
        const int cap = c.n + 11;
        const size_t size =
            (size_t)cap * sizeof(DWQB_Cell_Entry_Rec) + (size_t)cap * (size_t)(cap + 3) * sizeof(double);
        void *grown = Util_Realloc(__FILE__, __LINE__, "DWQB_Cell_Buffer_Rec", c.block, size);
        if (!grown) {
            std::printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", c.n + 1);
            c.n = c.capacity;
            if (c.block) Place_Cell_Matrix();
            return 0;
        }
        c.block = grown;
        c.capacity = cap;
    }
    // the entries stay where they are; F and the columns move behind them
    ++c.n;
    Place_Cell_Matrix();
    c.table[c.n - 1] = DWQB_Cell_Entry_Rec{face, flags};
    return 1;
}

[[nodiscard]] static int Register_Cell(DWQB_Line_Rec *face, int flags, void *)
{
    return REALLOC_DWQB_CELLS_BUFFER(face, flags);
}

int DWQB_Visit_Cell(DWQB_Result_Rec **lines, int count, DWQB_Line_Rec *face, int flags,
                    const DWQB_Cell_Visitor_Rec *v)
{
    if (!v) return 0;
    if (v->begin && !v->begin(face, flags, v->user)) return 0;
    // Lines that have the cell on their left side come first, then those with it on the right. A
    // callback returning 0 stops the visit before the end callback.
    for (int left = 1; left >= 0; --left)
        for (int i = 0; lines && i < count; ++i) {
            DWQB_Result_Rec *r = lines[i];
            if (!r || !r->line) continue;
            const DWQB_Line_Rec *l = r->line;
            const DWQB_Line_Rec *f = left ? l->left_face : l->right_face;
            const int fl = left ? l->left_flags : l->right_flags;
            if (f != face || !(fl & WE_CELL)) continue;
            if (v->on_line && !v->on_line(r, face, fl, v->user)) return 0;
        }
    return v->end ? v->end(face, flags, v->user) : 1;
}

int DWQB_Visit_Part_Cells(DWQB_Result_Rec *part, const DWQB_Cell_Visitor_Rec *v)
{
    if (!part || part->kind != 3 || !v) return 0;
    for (int i = 0; i < part->child_count; ++i) {
        DWQB_Result_Rec *r = part->children ? part->children[i] : nullptr;
        if (!r || r->kind == 3 || !r->line) continue;
        DWQB_Line_Rec *l = r->line;
        // A cell is reported at its start line, the one line whose face pointer leads to itself,
        // so it turns up once although several lines border it.
        const bool left_cell = l->left_face == l && (l->left_flags & WE_CELL);
        if (left_cell && !DWQB_Visit_Cell(part->children, part->child_count, l, l->left_flags, v)) return 0;
        const bool right_cell = l->right_face == l && (l->right_flags & WE_CELL);
        if (right_cell &&
            (!left_cell || (l->left_flags & WE_START_BITS) != (l->right_flags & WE_START_BITS)) &&
            !DWQB_Visit_Cell(part->children, part->child_count, l, l->right_flags, v))
            return 0;
    }
    return 1;
}

// Index of the cell on one side of a line: the first entry with the side's
// face and the same start bits; −1 for a side that is no cell.
static int Cell_Index(const DWQB_Line_Rec *face, int flags)
{
    if (!(flags & WE_CELL) || !face) return -1;
    for (int k = 0; k < cell_buffer.n; ++k)
        if (cell_buffer.table[k].face == face &&
            (cell_buffer.table[k].flags & WE_START_BITS) == (flags & WE_START_BITS))
            return k;
    return -1;
}

namespace {
struct Line_Cells {
    int k[2];     // cell index of the right and the left side, −1 none
    int flags[2]; // the sides' flags words
};
} // namespace

static Line_Cells Cells_Of(const DWQB_Line_Rec *l)
{
    return {{Cell_Index(l->right_face, l->right_flags), Cell_Index(l->left_face, l->left_flags)},
            {l->right_flags, l->left_flags}};
}

// Assembles one line: every side with cell k adds d·(its right-hand sides)
// with d = +1 for a side passed from node b to node a, and D to F_kk; a line
// between two cells couples them by ±D.
static int Add_Line(const DWQB_Line_Rec *l, bool warping)
{
    if (!l || !l->result || cell_buffer.n <= 0) return 1;
    const DWQB_Result_Rec &r = *l->result;
    const Line_Cells c = Cells_Of(l);
    const int n = cell_buffer.n;
    for (int side = 0; side < 2; ++side) {
        const int k = c.k[side];
        if (k < 0) continue;
        // The left side is passed from a to b and the right one from b to a. A plate standing
        // inside a cell has both sides on it, so its right-hand sides cancel.
        const double d = (c.flags[side] & WE_PASS_BA) ? 1 : -1;
        if (warping) {
            cell_buffer.r1[k] += d * r.Rw;
        } else {
            cell_buffer.r1[k] += d * r.R1;
            cell_buffer.r2[k] += d * r.R2;
            cell_buffer.r3[k] += d * (r.omega_a - r.omega_b);
        }
        cell_buffer.F[k * n + k] += r.D;
    }
    if (c.k[0] >= 0 && c.k[1] >= 0) {
        // Two sides passed in opposite directions couple with −D. If both are the same cell, the
        // two additions take off exactly the 2·D put on the diagonal, so a fin inside a cell has
        // no influence.
        const double s = ((c.flags[0] ^ c.flags[1]) & WE_PASS_BA) ? -1 : 1;
        cell_buffer.F[c.k[0] * n + c.k[1]] += s * r.D;
        cell_buffer.F[c.k[1] * n + c.k[0]] += s * r.D;
    }
    return 1;
}

// Applies the solution: s = −1 for a side passed from node b to node a.
static int Apply_Line(const DWQB_Line_Rec *l, bool warping)
{
    // By now the right-hand columns hold the solution. Adding a constant cell flow changes both
    // line ends equally, and with both sides on one cell the two contributions cancel.
    if (!l || !l->result || cell_buffer.n <= 0) return 1;
    DWQB_Result_Rec &r = *l->result;
    const Line_Cells c = Cells_Of(l);
    for (int side = 0; side < 2; ++side) {
        const int k = c.k[side];
        if (k < 0) continue;
        const double s = (c.flags[side] & WE_PASS_BA) ? -1 : 1;
        if (warping) {
            r.qw[0] += s * cell_buffer.r1[k];
            r.qw[1] += s * cell_buffer.r1[k];
            continue;
        }
        r.q1[0] += s * cell_buffer.r1[k];
        r.q1[1] += s * cell_buffer.r1[k];
        r.q2[0] += s * cell_buffer.r2[k];
        r.q2[1] += s * cell_buffer.r2[k];
        r.qT_a += s * cell_buffer.r3[k];
        r.cell_warping += s * cell_buffer.r3[k];
        // The circulation changes how far the warping runs along the line, so the ordinate at b
        // moves while the one at a stays.
        r.omega_b -= s * r.D * cell_buffer.r3[k];
    }
    return 1;
}

int DWQB_Add_Line_To_Cell_Equations(DWQB_Line_Rec *line, int, void *) { return Add_Line(line, false); }
int DWQB_Apply_Cell_Solution(DWQB_Line_Rec *line, int, void *) { return Apply_Line(line, false); }
int DWQB_Add_Line_To_Warping_Cell_Equations(DWQB_Line_Rec *line, int, void *) { return Add_Line(line, true); }
int DWQB_Apply_Warping_Cell_Solution(DWQB_Line_Rec *line, int, void *) { return Apply_Line(line, true); }

int DWQB_Part_Cell_Equations(DWQB_Result_Rec *part, int warping)
{
    // Registers the cells of the part, assembles the equations line by line, solves them in place
    // and adds the cell flows to the line records. It changes the records by addition, so the
    // open-section values have to be fresh for each call.
    DWQB_Clear_Cell_Buffer();
    DWQB_Cell_Visitor_Rec reg{Register_Cell, nullptr, nullptr, nullptr};
    // a cell the buffer cannot take is reported on the console by the buffer,
    // and the equations are solved for the cells it holds
    (void)DWQB_Visit_Part_Cells(part, &reg);
    const int n = cell_buffer.n;
    // A part without cells needs no correction and its line records stay as they are.
    if (n < 1) return 0;
    // The memory of the block is not initialised, and assembly only adds; one loop clears matrix
    // and columns because they lie one behind the other.
    for (int k = 0; k < n * (n + 3); ++k) cell_buffer.F[k] = 0;
    DWQB_Result_Visitor_Rec v{};
    v.on_line = warping ? DWQB_Add_Line_To_Warping_Cell_Equations : DWQB_Add_Line_To_Cell_Equations;
    (void)DWQB_Visit_Group(part, &v); // the line callbacks of the cell equations never stop the visit
    // The warping equations have a single right-hand side; the other case solves for both shear
    // forces and the circulation together.
    if (warping)
        DWQB_Gauss_Solve_One(cell_buffer.F, cell_buffer.r1, n);
    else
        DWQB_Gauss_Solve(cell_buffer.F, cell_buffer.r1, cell_buffer.r2, cell_buffer.r3, n, 3);
    v.on_line = warping ? DWQB_Apply_Warping_Cell_Solution : DWQB_Apply_Cell_Solution;
    (void)DWQB_Visit_Group(part, &v);
    part->cell_count = n;
    return n;
}

// ---------------------------------------------------------------------------
// Continuous warping ordinates of a part

enum { NODE_OMEGA_KNOWN = 0x2000 };

void _Calc_Part_Warping(DWQB_Result_Rec *part)
{
    // Each line starts with ordinates that are right only up to a constant. The lines are shifted
    // one after the other until they agree at the shared nodes; acc[0] holds the ordinate of a
    // node once its flag is set.
    if (!part || !part->entry || part->entry_count <= 0) return;
    DWQB_Shear_Line_Entry *E = part->entry;
    const int n = part->entry_count;
    for (DWQB_Node_Rec *nd = dwqb_model.first_node; nd; nd = nd->next) {
        nd->flags &= ~NODE_OMEGA_KNOWN;
        nd->acc[0] = 0;
    }
    for (int i = 0; i < n; ++i) E[i].flags &= ~DWQB_ENTRY_DONE;
    auto closes = [](const DWQB_Shear_Line_Entry &e) { return (e.flags & DWQB_ENTRY_CUT) != 0; };
    auto know = [](DWQB_Node_Rec *nd, double w) {
        nd->acc[0] = w;
        nd->flags |= NODE_OMEGA_KNOWN;
    };
    // The first usable entry fixes the free constant of the part. A cut line may only set the node
    // at the end of its walk, since its start is the place where the cell was opened.
    for (int i = 0; i < n; ++i) {
        const DWQB_Line_Rec *l = E[i].line;
        if (!l || !l->result || (!l->a && !l->b)) continue;
        const DWQB_Result_Rec &r = *l->result;
        if (!closes(E[i])) {
            if (l->a)
                know(l->a, r.omega_a);
            else
                know(l->b, r.omega_b);
        } else if (E[i].flags & DWQB_ENTRY_BA) {
            know(l->a, r.omega_a);
        } else {
            know(l->b, r.omega_b);
        }
        break;
    }
    int done = 0;
    // Entries whose nodes are not known yet are passed over and tried again in the next sweep,
    // until a sweep changes nothing.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i < n; ++i) {
            DWQB_Shear_Line_Entry &e = E[i];
            DWQB_Line_Rec *l = e.line;
            if ((e.flags & DWQB_ENTRY_DONE) || !l || !l->result || !l->a || !l->b) continue;
            DWQB_Result_Rec &r = *l->result;
            const bool ka = l->a->flags & NODE_OMEGA_KNOWN, kb = l->b->flags & NODE_OMEGA_KNOWN;
            double shift;
            if (closes(e)) {
                // matched at the end of its walk only
                const bool at_a = (e.flags & DWQB_ENTRY_BA) != 0;
                if (!(at_a ? ka : kb)) continue;
                shift = at_a ? l->a->acc[0] - r.omega_a : l->b->acc[0] - r.omega_b;
            } else {
                // An ordinary line needs exactly one known end. With none it has to wait; with two
                // it can't be matched to both and stays undone.
                if (ka == kb) continue;
                shift = ka ? l->a->acc[0] - r.omega_a : l->b->acc[0] - r.omega_b;
            }
            // With a node ordinate of 5 and line values of 2 and 7 the shift is 3; the line
            // becomes 5 and 10, and its far node is then known with 10.
            r.omega_a += shift;
            r.omega_b += shift;
            // A cut line doesn't pass its ordinate on to its start node, which has to get its
            // value through another line.
            if (!closes(e)) {
                if (ka)
                    know(l->b, r.omega_b);
                else
                    know(l->a, r.omega_a);
            }
            e.flags |= DWQB_ENTRY_DONE;
            ++done;
            moved = true;
        }
    }
    // Lines that could not be connected keep their own constant and are reported here.
    if (done != n) std::printf("_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", done, n);
}
