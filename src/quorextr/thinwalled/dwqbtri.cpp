// Triangulation of the plate outlines of the current thin-walled model.
#include "quorextr/thinwalled/dwqbtri.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "output/basepath.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Nodes and triangles both grow by this fixed number of entries, so the 21st entry triggers the
// second allocation.
const int grow_step = 20;

bool Seg_Takes_Part(const DWQB_Segment_Rec &s)
{
    // A segment counts when it has been set and is not marked unused; both flags are needed, since
    // a set segment can still be dropped from the outline.
    return (s.flags & DWQB_SEG_SET) && !(s.flags & DWQB_SEG_UNUSED);
}

// Makes room for one more entry at index count. On failure items and capacity keep their old
// values, so the record still owns its array and can be released as usual. Success may move the
// array, which makes references into it stale.
template <class T>
[[nodiscard]] bool Grow(T *&items, int &capacity, int count, const char *label)
{
    if (count < capacity) return true;
    T *grown =
        (T *)Util_Realloc(__FILE__, __LINE__, label, items, sizeof(T) * (size_t)(capacity + grow_step));
    if (!grown) return false;
    items = grown;
    capacity += grow_step;
    return true;
}

// Evaluates the stress point at (y, z) once and keeps its stress per unit of each internal force,
// so later load cases need no geometry. Answers the new node's index, or -1 with the node count
// unchanged. A node is appended on every call, even when one already exists at the same place.
int Store_Node(DWQB_Outline_Triangulation_Rec *t, const DWQB_Stress_Point_Options_Rec *o,
               const DWQB_Line_Rec *line, int position, double y, double z)
{
    if (!t || !o || !line) return -1;
    DWQB_Stress_Point_Rec p{};
    if (!DWQB_Init_Stress_Point(line->id, y, z, 0, o->bending_kind, o->dy, o->dz, o->g, o->value,
                                o->torsion_kind, o->hy, o->hz, &p))
        return -1;
    if (!Grow(t->nodes, t->node_capacity, t->node_count, "DWQB_Outline_Nodes")) return -1;
    // This reference has to be taken after Grow, which may have moved the array.
    DWQB_Outline_Node_Rec &n = t->nodes[t->node_count];
    n.index = t->node_count;
    n.line_position = position;
    n.line_number = line->id;
    n.y = y;
    n.z = z;
    n.omega = p.omega;
    n.along = p.x;
    n.across = p.s;
    n.s_N = p.f_N;
    n.s_My = p.f_M1;
    n.s_Mz = p.f_M2;
    n.t_Vy = p.f_V1;
    n.t_Vz = p.f_V2;
    n.t_T = p.f_T;
    n.s_B = p.f_B;
    n.t_Tw = p.f_Tw;
    // The count rises only after the entry is filled, and the value answered is the index before
    // the increment.
    return t->node_count++;
}

// Appends a triangle from three node indices; a negative index, the failure answer of the node
// functions, gives 0. The line data come from corner a, so all three corners should belong to the
// same line. Upper bounds are left to the caller.
[[nodiscard]] int Store_Triangle(DWQB_Outline_Triangulation_Rec *t, int a, int b, int c)
{
    if (a < 0 || b < 0 || c < 0) return 0;
    if (!Grow(t->triangles, t->triangle_capacity, t->triangle_count, "DWQB_Outline_Triangles")) return 0;
    DWQB_Outline_Triangle_Rec &r = t->triangles[t->triangle_count];
    r.index = t->triangle_count;
    r.line_position = t->nodes[a].line_position;
    r.line_number = t->nodes[a].line_number;
    r.node[0] = a;
    r.node[1] = b;
    r.node[2] = c;
    ++t->triangle_count;
    return 1;
}

// Refinement patterns: barycentric weights (of a and b) of the points and the
// connectivity of the sub-triangles.
struct Pattern {
    int points;
    // The weight of c is not stored; it is 1 minus the two weights given here.
    double w[10][2];
    int triangles;
    // These numbers index the pattern's own points, not the nodes of the triangulation.
    int tri[9][3];
};
// Points 0, 2 and 5 are the corners a, b and c; 1, 3 and 4 are the midpoints of ab, ac and bc. All
// four sub-triangles turn the same way as a, b, c.
const Pattern level2 = {6,
                        {{1, 0}, {0.5, 0.5}, {0, 1}, {0.5, 0}, {0, 0.5}, {0, 0}},
                        4,
                        {{0, 1, 3}, {1, 2, 4}, {1, 4, 3}, {3, 4, 5}}};
// The points lie in rows parallel to ab: 0 to 3 on ab itself, then 4 to 6, then 7 and 8, and 9 is
// c. Point 5 is the centroid, the only one inside. The nine sub-triangles keep the turning
// direction of a, b, c.
const Pattern level3 = {
    10,
    {{1, 0},
     {2.0 / 3, 1.0 / 3},
     {1.0 / 3, 2.0 / 3},
     {0, 1},
     {2.0 / 3, 0},
     {1.0 / 3, 1.0 / 3},
     {0, 2.0 / 3},
     {1.0 / 3, 0},
     {0, 1.0 / 3},
     {0, 0}},
    9,
    {{0, 1, 4}, {1, 2, 5}, {2, 3, 6}, {1, 5, 4}, {2, 6, 5}, {4, 5, 7}, {5, 6, 8}, {5, 8, 7}, {7, 8, 9}}};

} // namespace

// Adds a node given in the line's own coordinates. They are converted to (y, z) first, and the
// stored along and across are then those the stress point evaluation gives back.
int Add_DWQB_OUTLINE_TRIANGULATION_Node(DWQB_Outline_Triangulation_Rec *t,
                                        const DWQB_Stress_Point_Options_Rec *o, const DWQB_Line_Rec *line,
                                        int position, double along, double across)
{
    if (!line) return -1;
    double y, z;
    DWQB_Line_Outline_Point(line, along, across, &y, &z);
    return Store_Node(t, o, line, position, y, z);
}

// Adds a node at parameter x of an outline segment, where the callers use -1 for its start and 1
// for its end. A null segment gives -1.
int Add_DWQB_OUTLINE_TRIANGULATION_Segment_Node(DWQB_Outline_Triangulation_Rec *t,
                                                const DWQB_Stress_Point_Options_Rec *o,
                                                const DWQB_Line_Rec *line, int position,
                                                const DWQB_Segment_Rec *segment, double x)
{
    if (!segment) return -1;
    double y, z;
    (void)DWQB_Line_Point_At(x, segment, &y, &z); // segment is not null here
    return Store_Node(t, o, line, position, y, z);
}

// Stores a triangle between existing nodes, split according to the refinement: level 2 adds 3
// nodes and 4 triangles, level 3 adds 7 nodes and 9 triangles. Points on an edge are created per
// triangle, so neighbours get separate nodes at the same place. After a failure the nodes added so
// far stay in the record.
int Add_DWQB_OUTLINE_TRIANGULATION_Triangle(DWQB_Outline_Triangulation_Rec *t,
                                            const DWQB_Stress_Point_Options_Rec *o, const DWQB_Line_Rec *line,
                                            int a, int b, int c, int refinement)
{
    if (!t || a < 0 || b < 0 || c < 0 || a >= t->node_count || b >= t->node_count || c >= t->node_count)
        return 0;
    // Levels outside 2 and 3 store the triangle unsplit.
    if (refinement <= 1 || refinement > 3) return Store_Triangle(t, a, b, c);
    const Pattern &p = refinement == 2 ? level2 : level3;
    const int position = t->nodes[a].line_position;
    int id[10];
    for (int k = 0; k < p.points; ++k) {
        const double wa = p.w[k][0], wb = p.w[k][1], wc = 1 - wa - wb;
        // The exact comparisons hold because the corner weights are the literals 1 and 0. Corners
        // reuse their existing nodes instead of getting copies.
        if (wa == 1) {
            id[k] = a;
        } else if (wb == 1) {
            id[k] = b;
        } else if (wc == 1) {
            id[k] = c;
        } else {
            // the array may move while nodes are added: read the corners afresh
            const DWQB_Outline_Node_Rec &A = t->nodes[a], &B = t->nodes[b], &C = t->nodes[c];
            const double y = wa * A.y + wb * B.y + wc * C.y, z = wa * A.z + wb * B.z + wc * C.z;
            id[k] = Store_Node(t, o, line, position, y, z);
            if (id[k] < 0) return 0;
        }
    }
    for (int k = 0; k < p.triangles; ++k)
        if (!Store_Triangle(t, id[p.tri[k][0]], id[p.tri[k][1]], id[p.tri[k][2]])) return 0;
    return 1;
}

// Fills the area between two opposite outline segments with slices of four triangles. A column is
// three nodes: side A, middle, side B. Entries of start and end that are -1 are created here and
// written back, so the caller can hand the same column to the next strip and both share its nodes.
// A null segment means that side has no points of its own, and its nodes must then be given.
int Calc_DWQB_OUTLINE_TRIANGULATION_Strip(DWQB_Outline_Triangulation_Rec *t,
                                          const DWQB_Stress_Point_Options_Rec *o, const DWQB_Line_Rec *line,
                                          int position, const DWQB_Segment_Rec *A, const DWQB_Segment_Rec *B,
                                          int start[3], int end[3], int n_min, int n_max, int refinement)
{
    if (!t || !line) return 0;
    auto seg_node = [&](const DWQB_Segment_Rec *s, double x) {
        return Add_DWQB_OUTLINE_TRIANGULATION_Segment_Node(t, o, line, position, s, x);
    };
    if (A) {
        // Side A is walked from -1 to 1 and side B from 1 to -1, because the outline runs round
        // the plate and passes the two faces in opposite directions.
        if (start[0] < 0 && (start[0] = seg_node(A, -1)) < 0) return 0;
        if (end[0] < 0 && (end[0] = seg_node(A, 1)) < 0) return 0;
    }
    if (B) {
        if (start[2] < 0 && (start[2] = seg_node(B, 1)) < 0) return 0;
        if (end[2] < 0 && (end[2] = seg_node(B, -1)) < 0) return 0;
    }
    // A side without a segment and without a given node cannot be closed, so the strip fails.
    if (start[0] < 0 || start[2] < 0 || end[0] < 0 || end[2] < 0) return 0;
    for (int *col : {start, end})
        if (col[1] < 0) {
            const DWQB_Outline_Node_Rec &a = t->nodes[col[0]], &b = t->nodes[col[2]];
            // The midpoint is taken in line coordinates and copied before the new node is added,
            // since adding may move the array that a and b refer to.
            const double along = (a.along + b.along) / 2, across = (a.across + b.across) / 2;
            if ((col[1] = Add_DWQB_OUTLINE_TRIANGULATION_Node(t, o, line, position, along, across)) < 0)
                return 0;
        }
    // The number of slices follows the arc with more chords, each count limited to n_min..n_max.
    // With limits 1 and 10, arcs of 6 and 24 chords give 6 and 10, so n is 10. Without such an arc
    // n is n_min, at least 1.
    int n = 0;
    for (const DWQB_Segment_Rec *s : {A, B})
        if (s && (s->flags & DWQB_SEG_ARC) && s->chords > 1) {
            const int k = std::max(n_min, std::min(s->chords, n_max));
            if (k > n) n = k;
        }
    if (n == 0) n = std::max(n_min, 1);
    if (n < 1) return 1;
    int prev[3] = {start[0], start[1], start[2]};
    // Copied as values because the node array may move in the loop.
    const double along0 = t->nodes[start[1]].along, along_n = t->nodes[end[1]].along;
    for (int j = 1; j <= n; ++j) {
        int next[3];
        if (j == n) {
            // The last slice ends on the given end column, so no second set of nodes arises where
            // the next strip joins.
            next[0] = end[0];
            next[1] = end[1];
            next[2] = end[2];
        } else {
            // Both sides advance together: with n = 4 and j = 1, A is at -0.5 and B at 0.5. A side
            // without a segment jumps to its end node in the first slice and stays there.
            next[0] = A ? seg_node(A, 2.0 * j / n - 1) : end[0];
            next[2] = B ? seg_node(B, 1 - 2.0 * j / n) : end[2];
            if (next[0] < 0 || next[2] < 0) return 0;
            const double along = along0 + j * (along_n - along0) / n;
            // The middle node lies halfway between the outer nodes across the plate, while its
            // position along the line advances in equal steps.
            const double across = (t->nodes[next[0]].across + t->nodes[next[2]].across) / 2;
            next[1] = Add_DWQB_OUTLINE_TRIANGULATION_Node(t, o, line, position, along, across);
            if (next[1] < 0) return 0;
        }
        const int a = prev[0], m = prev[1], b = prev[2], a2 = next[0], m2 = next[1], b2 = next[2];
        // all four triangles of a slice share one middle node: the previous
        // one on odd slices, the new one on even slices
        int tri[4][3];
        // With this alternation the fans centre on columns 0, 2, 2, 4, 4 and so on. The triangles
        // of both patterns turn the same way.
        if (j % 2 == 1) {
            const int q[4][3] = {{a, a2, m}, {a2, m2, m}, {m2, b2, m}, {b2, b, m}};
            std::copy(&q[0][0], &q[0][0] + 12, &tri[0][0]);
        } else {
            const int q[4][3] = {{a, m2, m}, {a, a2, m2}, {m2, b2, b}, {b, m, m2}};
            std::copy(&q[0][0], &q[0][0] + 12, &tri[0][0]);
        }
        for (int k = 0; k < 4; ++k) {
            // Picks the triangle that has an edge on side A (a to a2) or on side B (b to b2). When
            // that side stands still, as beside a one-sided fillet, the triangle has no area and
            // is skipped.
            const bool a_side = (j % 2 == 1) ? k == 0 : k == 1;
            const bool b_side = (j % 2 == 1) ? k == 3 : k == 2;
            if ((a_side && a == a2) || (b_side && b == b2)) continue;
            if (!Add_DWQB_OUTLINE_TRIANGULATION_Triangle(t, o, line, tri[k][0], tri[k][1], tri[k][2],
                                                         refinement))
                return 0;
        }
        prev[0] = a2;
        prev[1] = m2;
        prev[2] = b2;
    }
    return 1;
}

// Releases the arrays before the record that holds their pointers. Also used to drop a partly
// built triangulation; null is accepted.
void Free_DWQB_OUTLINE_TRIANGULATION(DWQB_Outline_Triangulation_Rec *t)
{
    if (!t) return;
    Util_Free(__FILE__, __LINE__, "DWQB_Outline_Nodes", t->nodes);
    Util_Free(__FILE__, __LINE__, "DWQB_Outline_Triangles", t->triangles);
    Util_Free(__FILE__, __LINE__, "DWQB_Outline_Triangulation", t);
}

// One plate line: end-face columns, fillet strips at both ends, long strip.
[[nodiscard]] static int Triangulate_Line(DWQB_Outline_Triangulation_Rec *t,
                                          const DWQB_Stress_Point_Options_Rec *o,
                                          const DWQB_Triangulation_Options_Rec &opt,
                                          const DWQB_Line_Rec *line, int position)
{
    // The segments form a closed loop: 0 and 9 are the halves of the first end face, 1 and 8 the
    // fillets next to it, 2 and 7 the long faces, 3 and 6 the fillets at the other end, 4 and 5
    // the halves of the second end face. Segments 0 to 4 lie on side A, 5 to 9 on side B.
    const DWQB_Segment_Rec *S = DWQB_Find_Line_Segments(line->id);
    if (!S) return 0;
    auto use = [&](int k) { return Seg_Takes_Part(S[k]) ? &S[k] : nullptr; };
    auto node = [&](int k, double x) {
        return Add_DWQB_OUTLINE_TRIANGULATION_Segment_Node(t, o, line, position, &S[k], x);
    };
    const int lvl = opt.refinement;

    int first[3] = {-1, -1, -1};
    if (use(0)) {
        // Segment 0 starts in the middle of the end face, where segment 9 ends, so the middle node
        // is taken from 9 only when 0 does not take part.
        if ((first[0] = node(0, 1)) < 0 || (first[1] = node(0, -1)) < 0) return 0;
    }
    if (use(9)) {
        if ((first[2] = node(9, -1)) < 0) return 0;
        if (!use(0) && (first[1] = node(9, 1)) < 0) return 0;
    }
    // Without fillets the long strip starts directly at the end face column.
    int after_first[3] = {first[0], first[1], first[2]};
    if (use(1) || use(8)) {
        // The column behind the fillets has no middle node yet; the strip creates it and the long
        // strip reuses it.
        after_first[1] = -1;
        // A side without a fillet keeps its end face node, so the strip narrows to a fan there.
        after_first[0] = use(1) ? node(1, 1) : first[0];
        after_first[2] = use(8) ? node(8, -1) : first[2];
        if ((use(1) && after_first[0] < 0) || (use(8) && after_first[2] < 0)) return 0;
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_Strip(t, o, line, position, use(1), use(8), first, after_first,
                                                   opt.fillet_min, opt.fillet_max, lvl))
            return 0;
    }
    int second[3] = {-1, -1, -1};
    if (use(4)) {
        if ((second[0] = node(4, -1)) < 0 || (second[1] = node(4, 1)) < 0) return 0;
    }
    if (use(5)) {
        if ((second[2] = node(5, 1)) < 0) return 0;
        if (!use(4) && (second[1] = node(5, -1)) < 0) return 0;
    }
    int before_second[3] = {second[0], second[1], second[2]};
    // Mirror image of the first end: the column before the fillets is the start of this strip and
    // the end face its end.
    if (use(3) || use(6)) {
        before_second[1] = -1;
        before_second[0] = use(3) ? node(3, -1) : second[0];
        before_second[2] = use(6) ? node(6, 1) : second[2];
        if ((use(3) && before_second[0] < 0) || (use(6) && before_second[2] < 0)) return 0;
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_Strip(t, o, line, position, use(3), use(6), before_second,
                                                   second, opt.fillet_min, opt.fillet_max, lvl))
            return 0;
    }
    // Runs last because it needs the columns that the fillet strips completed. Entries still at
    // -1, as where an end has neither face nor fillet segments, are filled from segments 2 and 7.
    if (use(2) || use(7)) {
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_Strip(t, o, line, position, use(2), use(7), after_first,
                                                   before_second, opt.long_min, opt.long_max, lvl))
            return 0;
    }
    return 1;
}

DWQB_Outline_Triangulation_Rec *
Create_DWQB_OUTLINE_TRIANGULATION(int bending_kind, double dy, double dz, int g, double value,
                                  int torsion_kind, double hy, double hz,
                                  const DWQB_Triangulation_Options_Rec *options)
{
    // Needs either the ready profile library or the topology option in the compact table;
    // otherwise there is no triangulation.
    if (!prof_library_ready && !(dwqb_compact_table.options & DWQB_OPT_TOPOLOGY)) return nullptr;
    const DWQB_Triangulation_Options_Rec opt =
        options ? *options : DWQB_Triangulation_Options_Rec{10, 20, 1, 10, 1, 0};
    // Collects the stress options once so that every node is evaluated with the same ones.
    const DWQB_Stress_Point_Options_Rec o{bending_kind, dy, dz, g, value, torsion_kind, hy, hz};
    auto *t = (DWQB_Outline_Triangulation_Rec *)Util_Calloc(__FILE__, __LINE__, "DWQB_Outline_Triangulation",
                                                            1, sizeof(DWQB_Outline_Triangulation_Rec));
    if (!t) return nullptr;
    int position = 0;
    // The position also advances over lines that are skipped, so it is the place in the model's
    // list and not a count of triangulated lines.
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next, ++position) {
        const DWQB_Line_Rec *line = DWQB_Find_Line(l->id);
        // Lines of type 1 are passed over unless flag 0x1 asks for them, while a line that cannot
        // be looked up ends the whole build.
        if (!line || (DWQB_Get_Line_Type(line) == 1 && !(opt.flags & 0x1))) {
            if (line) continue;
            Free_DWQB_OUTLINE_TRIANGULATION(t);
            return nullptr;
        }
        // One failing line discards everything, so the caller gets a triangulation of all the
        // lines wanted or null. The record belongs to the caller, who releases it with
        // Free_DWQB_OUTLINE_TRIANGULATION.
        if (!Triangulate_Line(t, &o, opt, line, position)) {
            Free_DWQB_OUTLINE_TRIANGULATION(t);
            return nullptr;
        }
    }
    return t;
}

// Superposes the node's unit stresses scaled by the internal forces: out holds the normal stress,
// the shear stress and the von Mises equivalent. A normal stress of 100 with a shear stress of 50
// gives √(10000 + 7500) ≈ 132.3. For a null node or null forces the answer is 0 and out is all
// zero.
int Calc_DWQB_OUTLINE_TRIANGULATION_Node_Stress(const DWQB_Outline_Node_Rec *n,
                                                const DWQB_Internal_Forces_Rec *f, double out[3])
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0;
    if (!n || !f) return 0;
    const double sigma = f->N * n->s_N + f->M_1 * n->s_My + f->M_2 * n->s_Mz + f->B * n->s_B;
    const double tau = f->V_1 * n->t_Vy + f->V_2 * n->t_Vz + f->T * n->t_T + f->T_w * n->t_Tw;
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

// Extremes over the nodes that the filter keeps (kind 0 all, 1 line position, 2 line number).
[[nodiscard]] static int Node_Extremes(const DWQB_Outline_Triangulation_Rec *t, int kind, int key,
                                       const DWQB_Internal_Forces_Rec *f, double min[3], double max[3])
{
    // These zeros remain as the result when the filter keeps no node, and the answer is then still
    // 1.
    for (int k = 0; k < 3; ++k) min[k] = max[k] = 0;
    if (!t || !f) return 0;
    int ok = 1;
    // The first evaluated node seeds the extremes, so stresses between 120 and 180 give a minimum
    // of 120 and not 0.
    bool first = true;
    for (int i = 0; i < t->node_count; ++i) {
        const DWQB_Outline_Node_Rec *n = t->nodes ? &t->nodes[i] : nullptr;
        if (n && kind == 1 && !Match_DWQB_OUTLINE_Node_Line_Idx(n, key)) continue;
        if (n && kind == 2 && !Match_DWQB_OUTLINE_Node_Line_Nr(n, key)) continue;
        double s[3];
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_Node_Stress(n, f, s)) {
            std::printf("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses\n");
            // A failed node is left out and the rest are still searched, so min and max can hold
            // values although the answer is 0.
            ok = 0;
            continue;
        }
        // Each of the three stresses has its own extremes, which may come from different nodes.
        for (int k = 0; k < 3; ++k) {
            if (first || s[k] < min[k]) min[k] = s[k];
            if (first || s[k] > max[k]) max[k] = s[k];
        }
        first = false;
    }
    return ok;
}

// Extremes over all nodes of the triangulation.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Outline_Triangulation_Rec *t,
                                                  const DWQB_Internal_Forces_Rec *f, double min[3],
                                                  double max[3])
{
    return Node_Extremes(t, 0, 0, f, min, max);
}

// Extremes over one line, chosen by its place in the model's list counted from 0.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_IDX_Stresses(const DWQB_Outline_Triangulation_Rec *t, int position,
                                                      const DWQB_Internal_Forces_Rec *f, double min[3],
                                                      double max[3])
{
    return Node_Extremes(t, 1, position, f, min, max);
}

// Extremes over one line, chosen by its id, which need not equal its place in the list.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_Stresses(const DWQB_Outline_Triangulation_Rec *t, int number,
                                                     const DWQB_Internal_Forces_Rec *f, double min[3],
                                                     double max[3])
{
    return Node_Extremes(t, 2, number, f, min, max);
}

// Compares with the list position; a null node does not match.
int Match_DWQB_OUTLINE_Node_Line_Idx(const DWQB_Outline_Node_Rec *n, int key)
{
    return n && n->line_position == key;
}
// Compares with the line's id; a null node does not match.
int Match_DWQB_OUTLINE_Node_Line_Nr(const DWQB_Outline_Node_Rec *n, int key)
{
    return n && n->line_number == key;
}
