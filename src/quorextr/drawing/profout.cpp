// Closed outlines of a section: the chains of the plate faces joined at the
// nodes into loops, the loops of the building interface, and the queries.
#include "quorextr/drawing/profout.h"

#include <cmath>
#include <set>
#include <vector>

#include "output/basepath.h"
#include "quorextr/drawing/profdraw.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

struct Chain {
    Prof_Outline_Point_Rec *first, *last;
};

// The program-wide outline set.
struct Outline_Set {
    std::vector<Chain> chains; // chain heads while a set is being built
    Prof_Outline_Loop_Rec *loops;
    int loop_count;
    Prof_Outline_Rec *outer;
    int outer_count;
    double total_area;
    double y_min, y_max, z_min, z_max;
    int current; // loop of the building interface; negative once closed
    int arc_mode;
    // A point of the set being built could not be allocated: the loops lack
    // points their records would count, so the build fails as a whole.
    bool failed;
};
Outline_Set outline_set{};

constexpr double two_pi = 6.283185307;
constexpr double join_distance2 = 1e-6;                     // chain ends closer than 0.001 are one point
constexpr double repeat_distance2 = 1.0000000000000002e-10; // a point within 1e-5 of its predecessor

Prof_Outline_Point_Rec *New_Point(double y, double z, double rise)
{
    auto *p = (Prof_Outline_Point_Rec *)Util_Malloc(__FILE__, __LINE__, "Prof_Outline_Point_Rec",
                                                    sizeof(Prof_Outline_Point_Rec));
    if (!p) {
        outline_set.failed = true;
        return nullptr;
    }
    *p = Prof_Outline_Point_Rec{y, z, rise, nullptr, nullptr};
    return p;
}

void Free_Point(Prof_Outline_Point_Rec *p) { Util_Free(__FILE__, __LINE__, "Prof_Outline_Point_Rec", p); }

Prof_Outline_Point_Rec *Append(Chain &c, double y, double z, double rise)
{
    Prof_Outline_Point_Rec *p = New_Point(y, z, rise);
    if (!p) return nullptr;
    p->prev = c.last;
    if (c.last)
        c.last->next = p;
    else
        c.first = p;
    c.last = p;
    return p;
}

double Distance2(const Prof_Outline_Point_Rec *p, const Prof_Outline_Point_Rec *q)
{
    const double dy = q->y - p->y, dz = q->z - p->z;
    return dy * dy + dz * dz;
}

// The area between the chord of length c and its arc of rise f: positive for
// an arc bulging to the right (negative rise), which adds to a
// counter-clockwise loop, negative for one bulging to the left.
double Arc_Area(double c, double f)
{
    if (f == 0 || c * c < 1e-8) return 0;
    const double sigma = f < 0 ? 1 : -1, af = std::fabs(f);
    if (std::fabs(c - 2 * af) / c < 0.0001) return sigma * f * f * 1.570796327; // half circle
    const double R = (c * c / 4 + f * f) / (2 * af), h = c / 2;
    const double s = R * R * std::asin(h / R) - h * std::sqrt(R * R - h * h);
    return c > 2 * af ? sigma * s : sigma * (R * R * 3.141592654 - s);
}

int Loop_Edges(const Prof_Outline_Point_Rec *first)
{
    int n = 0;
    for (const Prof_Outline_Point_Rec *p = first; p && p->next; p = p->next) ++n;
    return n;
}

// Frees every point list of the loops and of the chain heads once.
void Free_Lists()
{
    std::set<Prof_Outline_Point_Rec *> heads;
    for (const Chain &c : outline_set.chains)
        if (c.first) heads.insert(c.first);
    for (int i = 0; i < outline_set.loop_count; ++i)
        if (outline_set.loops[i].first) heads.insert(outline_set.loops[i].first);
    for (Prof_Outline_Point_Rec *p : heads)
        while (p) {
            Prof_Outline_Point_Rec *next = p->next;
            Free_Point(p);
            p = next;
        }
}

void Extend_Bounds(const Prof_Outline_Point_Rec *first, bool *started)
{
    Outline_Set &s = outline_set;
    for (const Prof_Outline_Point_Rec *p = first; p; p = p->next) {
        if (!*started) {
            s.y_min = s.y_max = p->y;
            s.z_min = s.z_max = p->z;
            *started = true;
        }
        s.y_min = std::fmin(s.y_min, p->y);
        s.y_max = std::fmax(s.y_max, p->y);
        s.z_min = std::fmin(s.z_min, p->z);
        s.z_max = std::fmax(s.z_max, p->z);
    }
}

// Every loop of positive area is an outer outline; every loop of negative
// area a hole of the smallest outer outline that contains it (so that an
// outline standing in the hole of another one keeps its own holes).
void Assign_Outer_And_Holes()
{
    Outline_Set &s = outline_set;
    for (int i = 0; i < s.loop_count; ++i) s.loops[i].next_hole = nullptr;
    int outer = 0;
    for (int i = 0; i < s.loop_count; ++i)
        if (s.loops[i].area > 0) ++outer;
    s.outer = outer ? (Prof_Outline_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Outline_Rec", outer,
                                                      sizeof(Prof_Outline_Rec))
                    : nullptr;
    s.outer_count = s.outer ? outer : 0;
    s.total_area = 0;
    int k = 0;
    for (int i = 0; i < s.loop_count && k < s.outer_count; ++i) {
        if (!(s.loops[i].area > 0)) continue;
        s.outer[k] = Prof_Outline_Rec{0, s.loops[i].area, &s.loops[i], nullptr};
        if (k > 0) s.outer[k - 1].next = &s.outer[k];
        s.total_area += s.loops[i].area;
        ++k;
    }
    for (int i = 0; i < s.loop_count; ++i) {
        Prof_Outline_Loop_Rec &hole = s.loops[i];
        if (!(hole.area < 0) || !hole.first) continue;
        Prof_Outline_Rec *best = nullptr;
        for (int j = 0; j < s.outer_count; ++j) {
            Prof_Outline_Rec &o = s.outer[j];
            if (!Prof_Point_In_Outline(o.loop->first, hole.first->y, hole.first->z)) continue;
            if (!best || o.loop->area < best->loop->area) best = &o;
        }
        if (!best) continue;
        best->holes += 1;
        best->area += hole.area;
        Prof_Outline_Loop_Rec **tail = &best->loop->next_hole;
        while (*tail) tail = &(*tail)->next_hole;
        *tail = &hole;
        s.total_area += hole.area;
    }
}

// Loop n of outer outline a, or null.
const Prof_Outline_Loop_Rec *Loop_At(int a, int n)
{
    const Outline_Set &s = outline_set;
    if (a < 0 || a >= s.outer_count || n < 0 || n > s.outer[a].holes) return nullptr;
    const Prof_Outline_Loop_Rec *l = s.outer[a].loop;
    for (int i = 0; i < n && l; ++i) l = l->next_hole;
    return l;
}

// Direction angle of a model line leaving the given end (the tangent of an arc).
double Leaving_Angle(const Prof_Model_Rec *m, const Prof_Model_Line_Rec &l, bool at_b)
{
    const Prof_Model_Node_Rec &A = *m->nodes[l.node_a], &B = *m->nodes[l.node_b];
    const double dy = B.y - A.y, dz = B.z - A.z;
    const double c = std::sqrt(dy * dy + dz * dz);
    // an arc's tangent turns from the chord by twice the angle of its rise
    const double beta = l.rise != 0 && c > 0 ? 2 * std::atan(2 * l.rise / c) : 0;
    return at_b ? std::atan2(-dz, -dy) - beta : std::atan2(dz, dy) + beta;
}

// The chain that continues the outline after chain `chain` at its end node:
// the face of the next line counter-clockwise around the node; 0 when the
// node's lines do not include the chain's own. Every line that ends at the
// node takes part, whatever the node's mark says: some builders give marks
// for the drawings that differ from the number of lines (a tee's junction
// carries 1), and a walk that left lines out would cut the outline apart.
int Next_Chain(const Prof_Model_Rec *m, int chain)
{
    const int line = chain / 2;
    const bool at_b = chain % 2 == 0;
    if (line >= m->line_count) return 0;
    const int node = at_b ? m->lines[line]->node_b : m->lines[line]->node_a;
    struct Entry {
        int line, flag;
        double angle;
    };
    std::vector<Entry> entries;
    for (int k = 0; k < m->line_count; ++k) {
        const Prof_Model_Line_Rec &l = *m->lines[k];
        if (l.node_a == node) entries.push_back({k, 0, Leaving_Angle(m, l, false)});
        if (l.node_b == node) entries.push_back({k, 1, Leaving_Angle(m, l, true)});
    }
    // ascending angles; equal angles keep their line order
    for (size_t i = 1; i < entries.size(); ++i)
        for (size_t j = i; j > 0 && entries[j].angle < entries[j - 1].angle; --j)
            std::swap(entries[j], entries[j - 1]);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].line == line && entries[i].flag == (at_b ? 1 : 0)) {
            const Entry &e = entries[(i + 1) % entries.size()];
            return 2 * e.line + e.flag;
        }
    return 0;
}

// The centroid's offset: point (y, z) of the engine goes to (y − y_s, z − z_s).
struct Centre {
    double y, z;
};

// Points of one used segment on its chain (mode: arc sampling).
void Append_Segment(Chain &c, const DWQB_Segment_Rec &g, int number, int mode, Centre o)
{
    int n = 1;
    const bool arc = (g.flags & DWQB_SEG_ARC) && g.chords >= 2;
    if (arc) {
        if (number == 2 || number == 7)
            n = mode == 1 ? 2 * g.chords : mode == 2 ? 6 : g.chords;
        else
            n = mode == 0 || mode == 2 ? 2 : g.chords;
    }
    for (int i = 0; i < n; ++i) {
        double y, z;
        (void)DWQB_Line_Point_At(i * (2.0 / n) - 1, &g, &y, &z); // a segment of the line, not null
        Append(c, y - o.y, z - o.z, arc && mode == 2 && i % 2 == 1 ? 1.0 : 0.0);
    }
}

// Steps after the linking: drop repeated points, bounding box, arcs from the
// mid-side points (mode 2), loop records with their areas, outer outlines and
// holes.
void Finish_Linked_Loops(int mode)
{
    Outline_Set &s = outline_set;
    std::vector<Prof_Outline_Point_Rec *> heads;
    for (const Chain &c : s.chains)
        if (c.first) heads.push_back(c.first);
    for (Prof_Outline_Point_Rec *first : heads) {
        for (Prof_Outline_Point_Rec *p = first->next; p;) {
            Prof_Outline_Point_Rec *next = p->next;
            if (Distance2(p->prev, p) < repeat_distance2) {
                p->prev->next = next;
                if (next) next->prev = p->prev;
                Free_Point(p);
            }
            p = next;
        }
    }
    bool started = false;
    for (Prof_Outline_Point_Rec *first : heads) Extend_Bounds(first, &started);
    if (mode == 2)
        for (Prof_Outline_Point_Rec *first : heads)
            for (Prof_Outline_Point_Rec *M = first->next; M;) {
                Prof_Outline_Point_Rec *next = M->next;
                if (M->rise == 1.0 && M->prev && next) {
                    Prof_Outline_Point_Rec *P = M->prev, *Q = next;
                    const double c = std::sqrt(Distance2(P, Q));
                    P->rise = c > 0 ? ((Q->y - P->y) * (M->z - P->z) - (Q->z - P->z) * (M->y - P->y)) / c : 0;
                    P->next = Q;
                    Q->prev = P;
                    Free_Point(M);
                }
                M = next;
            }
    s.loops = heads.empty()
                  ? nullptr
                  : (Prof_Outline_Loop_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Outline_Loop_Rec",
                                                         heads.size(), sizeof(Prof_Outline_Loop_Rec));
    if (!s.loops) return; // the chain heads keep the points for the release
    s.loop_count = (int)heads.size();
    for (size_t i = 0; i < heads.size(); ++i) {
        s.loops[i].first = heads[i];
        s.loops[i].area = Prof_Outline_Loop_Area(heads[i]);
        s.loops[i].count = Loop_Edges(heads[i]);
    }
    Assign_Outer_And_Holes();
    s.chains.clear();
}

} // namespace

double Prof_Outline_Loop_Area(const Prof_Outline_Point_Rec *first)
{
    double sum = 0;
    for (const Prof_Outline_Point_Rec *p = first; p && p->next; p = p->next) {
        const Prof_Outline_Point_Rec *q = p->next;
        sum += p->y * q->z - p->z * q->y + 2 * Arc_Area(std::sqrt(Distance2(p, q)), p->rise);
    }
    return 0.5 * sum;
}

void Prof_Outline_Release(void)
{
    Outline_Set &s = outline_set;
    Free_Lists();
    Util_Free(__FILE__, __LINE__, "Prof_Outline_Loop_Rec", s.loops);
    Util_Free(__FILE__, __LINE__, "Prof_Outline_Rec", s.outer);
    s.chains.clear();
    s.loops = nullptr;
    s.outer = nullptr;
    s.loop_count = s.outer_count = 0;
    s.total_area = 0;
    s.current = 0;
    s.failed = false;
}

namespace {

// The end of a build: a set that lost a point is released, so that it answers
// no outline (0) rather than one with points missing.
int Fail_Or(int count)
{
    if (!outline_set.failed) return count;
    Prof_Outline_Release();
    return 0;
}

} // namespace

int Prof_Outline_Chains_From_Model(Prof_Model_Rec *model, int mode)
{
    // the chains start a new set
    Prof_Outline_Release();
    if (!model || model->line_count < 1) return 0;
    if (Prof_Model_Load_Engine(model) != 0 && dwqb_model_status != DWQB_STATUS_PRINCIPAL) return 0;
    const Centre o{dwqb_section_values.y_s, dwqb_section_values.z_s};
    Outline_Set &s = outline_set;
    s.chains.assign(2 * model->line_count, Chain{nullptr, nullptr});
    // Line j owns the chains 2j (right face, node a to node b) and 2j + 1
    // (left face, back to node a), also when it has no segments, so that the
    // linking finds every line's chains by its index.
    for (int j = 0; j < model->line_count; ++j) {
        const DWQB_Segment_Rec *seg = DWQB_Find_Line_Segments(j);
        if (!seg) continue;
        int c = 2 * j;
        for (int k = 0; k < 10; ++k) {
            const DWQB_Segment_Rec &g = seg[k];
            if (!(g.flags & DWQB_SEG_SET) || g.flags < 0 || k == 0) continue;
            if (k == 5) {
                c = 2 * j + 1;
                continue;
            }
            Append_Segment(s.chains[c], g, k, mode, o);
        }
    }
    return Fail_Or((int)s.chains.size());
}

int Prof_Outline_Link_Chains(Prof_Model_Rec *model, int mode)
{
    Outline_Set &s = outline_set;
    if (!model) return 0;
    if (s.chains.empty()) return s.outer_count; // no chains built since the last linking
    const int count = (int)s.chains.size();
    for (int i = 0; i + 1 < count; ++i) {
        if (!s.chains[i].first) continue;
        Chain &own = s.chains[i];
        int at = i; // the chain whose end node the walk stands at
        // A walk that meets only empty chains (node marks that differ from
        // the number of lines at the node) ends after one pass over all
        // chains with its loop closed.
        int steps = 2 * count + 2;
        for (;;) {
            int next = --steps < 0 ? i : Next_Chain(model, at);
            if (next < 0 || next >= count) next = 0;
            if (next != i && !s.chains[next].first) {
                at = next;
                continue;
            }
            Prof_Outline_Point_Rec *P = own.last, *Q = s.chains[next].first;
            const bool close = Distance2(P, Q) < join_distance2;
            if (next == i) {
                if (!close) Append(own, Q->y, Q->z, 0);
                break;
            }
            if (close) {
                Prof_Outline_Point_Rec *rest = Q->next;
                P->next = rest;
                if (rest) rest->prev = P;
                own.last = rest ? s.chains[next].last : P;
                Free_Point(Q);
            } else {
                P->next = Q;
                Q->prev = P;
                own.last = s.chains[next].last;
            }
            s.chains[next] = Chain{nullptr, nullptr};
            at = next;
        }
    }
    Finish_Linked_Loops(mode);
    return Fail_Or(s.outer_count);
}

int Prof_Outline_Build_From_Model(Prof_Model_Rec *model, int mode)
{
    Prof_Outline_Release();
    if (!model) return 0;
    if (Prof_Outline_Chains_From_Model(model, mode) == 0) return 0;
    return Prof_Outline_Link_Chains(model, mode);
}

// ---------------------------------------------------------------------------
// Building interface.

int Prof_Outline_Begin(int loop_count, int arc_mode)
{
    Prof_Outline_Release();
    Outline_Set &s = outline_set;
    if (loop_count < 0) return 0;
    s.loops =
        (Prof_Outline_Loop_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Outline_Loop_Rec",
                                             loop_count > 0 ? loop_count : 1, sizeof(Prof_Outline_Loop_Rec));
    if (!s.loops) return 0;
    s.loop_count = loop_count;
    s.chains.assign(loop_count, Chain{nullptr, nullptr});
    s.arc_mode = arc_mode;
    s.current = 0;
    return 1;
}

int Prof_Outline_Next_Loop(void)
{
    Outline_Set &s = outline_set;
    s.current = std::abs(s.current) + 1;
    return s.current;
}

Prof_Outline_Point_Rec *Prof_Outline_Add_Point(double y, double z, double rise)
{
    Outline_Set &s = outline_set;
    if (s.current < 1 || s.current > s.loop_count || (int)s.chains.size() < s.current) return nullptr;
    return Append(s.chains[s.current - 1], y, z, rise);
}

namespace {

// Replaces the arc edge from P (rise f) to its successor by points on the arc.
void Subdivide_Arc(Prof_Outline_Point_Rec *P, int arc_mode)
{
    Prof_Outline_Point_Rec *Q = P->next;
    const double f = P->rise;
    const double c = std::sqrt(Distance2(P, Q));
    if (f == 0 || !(c > 0)) return;
    const double R = (4 * f * f + c * c) / (8 * f);
    const double uy = (Q->y - P->y) / c, uz = (Q->z - P->z) / c; // along, left normal (−uz, uy)
    const double cy = (P->y + Q->y) / 2 + (f - R) * -uz, cz = (P->z + Q->z) / 2 + (f - R) * uy;
    double theta = 2 * std::atan2(c / 2, R - f);
    if (f < 0) theta = 6.283185307178 - theta;
    int n = (int)(theta * 57.295779516178975 * (arc_mode == 0 ? 1.0 / 15 : 1.0 / 6) + 1);
    if (n < 1) n = 1;
    double phi = theta / (n + 1);
    if (f > 0) phi = -phi;
    // the points stand a little outside the arc, so that the polygon keeps its area
    const double stretch = (phi / std::sin(phi) - 1) / 2 + 1;
    double vy = (P->y - cy) * stretch, vz = (P->z - cz) * stretch;
    const double cp = std::cos(phi), sp = std::sin(phi);
    Prof_Outline_Point_Rec *at = P;
    for (int i = 0; i < n; ++i) {
        const double wy = vy * cp - vz * sp, wz = vy * sp + vz * cp;
        vy = wy;
        vz = wz;
        Prof_Outline_Point_Rec *p = New_Point(cy + vy, cz + vz, 0);
        if (!p) break;
        p->prev = at;
        p->next = at->next;
        at->next->prev = p;
        at->next = p;
        at = p;
    }
    P->rise = 0;
}

} // namespace

void Prof_Outline_Close_Loop(int orientation)
{
    Outline_Set &s = outline_set;
    if (s.current < 1 || s.current > s.loop_count || (int)s.chains.size() < s.current) return;
    Chain &c = s.chains[s.current - 1];
    Prof_Outline_Loop_Rec &loop = s.loops[s.current - 1];
    if (c.first) Append(c, c.first->y, c.first->z, c.first->rise);
    double area = Prof_Outline_Loop_Area(c.first);
    if ((orientation > 0 && area < 0) || (orientation < 0 && area > 0)) {
        // reverse: the edge Pi -> Pi+1 of rise f becomes Pi+1 -> Pi of rise −f
        std::vector<Prof_Outline_Point_Rec *> pts;
        for (Prof_Outline_Point_Rec *p = c.first; p; p = p->next) pts.push_back(p);
        std::vector<double> rises(pts.size());
        for (size_t i = 0; i < pts.size(); ++i) rises[i] = pts[i]->rise;
        const size_t n = pts.size();
        for (size_t i = 0; i < n; ++i) {
            Prof_Outline_Point_Rec *p = pts[n - 1 - i];
            p->prev = i > 0 ? pts[n - i] : nullptr;
            p->next = i + 1 < n ? pts[n - 2 - i] : nullptr;
            p->rise = i + 1 < n ? -rises[n - 2 - i] : 0;
        }
        c.first = pts[n - 1];
        c.last = pts[0];
        c.last->rise = c.first->rise;
        area = -area;
    }
    if (s.arc_mode < 2)
        for (Prof_Outline_Point_Rec *p = c.first; p && p->next;) {
            Prof_Outline_Point_Rec *next = p->next;
            if (p->rise != 0) Subdivide_Arc(p, s.arc_mode);
            p = next;
        }
    loop.first = c.first;
    loop.area = area;
    loop.count = Loop_Edges(c.first);
    s.current = -s.current;
}

int Prof_Outline_Finish(void)
{
    Outline_Set &s = outline_set;
    bool started = false;
    for (int i = 0; i < s.loop_count; ++i) Extend_Bounds(s.loops[i].first, &started);
    Util_Free(__FILE__, __LINE__, "Prof_Outline_Rec", s.outer);
    s.outer = nullptr;
    s.outer_count = 0;
    // the points of a loop never closed go to the release with their chain
    std::vector<Chain> open;
    for (int i = 0; i < s.loop_count && i < (int)s.chains.size(); ++i)
        if (!s.loops[i].first && s.chains[i].first) open.push_back(s.chains[i]);
    s.chains = open;
    Assign_Outer_And_Holes();
    return Fail_Or(s.outer_count);
}

void Prof_Outline_Circle(double diameter, int mode)
{
    Prof_Outline_Release();
    Outline_Set &s = outline_set;
    const double r = diameter / 2;
    const int n = mode == 1 ? 60 : mode == 2 ? 2 : 24;
    s.loops = (Prof_Outline_Loop_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Outline_Loop_Rec", 1,
                                                   sizeof(Prof_Outline_Loop_Rec));
    s.outer =
        (Prof_Outline_Rec *)Util_Calloc(__FILE__, __LINE__, "Prof_Outline_Rec", 1, sizeof(Prof_Outline_Rec));
    if (!s.loops || !s.outer) {
        Prof_Outline_Release();
        return;
    }
    s.loop_count = 1;
    Chain c{nullptr, nullptr};
    for (int i = 0; i < n; ++i)
        Append(c, r * std::cos(two_pi * i / n), r * std::sin(two_pi * i / n), mode == 2 ? -r : 0);
    Append(c, r, 0, mode == 2 ? -r : 0);
    const double area = 0.785398 * diameter * diameter;
    s.loops[0] = Prof_Outline_Loop_Rec{n, area, c.first, nullptr};
    if (Fail_Or(1) == 0) return;
    s.outer[0] = Prof_Outline_Rec{0, area, &s.loops[0], nullptr};
    s.outer_count = 1;
    s.total_area = area;
    s.y_min = s.z_min = -r;
    s.y_max = s.z_max = r;
}

// ---------------------------------------------------------------------------
// Queries.

int Prof_Outline_Count(void) { return outline_set.outer_count; }

double Prof_Outline_Total_Area(void) { return outline_set.total_area; }

int Prof_Outline_Bounds(double *y_min, double *y_max, double *z_min, double *z_max)
{
    const Outline_Set &s = outline_set;
    if (s.outer_count < 1) return 0;
    *y_min = s.y_min;
    *y_max = s.y_max;
    *z_min = s.z_min;
    *z_max = s.z_max;
    return 1;
}

int Prof_Outline_Hole_Count(int a)
{
    const Outline_Set &s = outline_set;
    return a >= 0 && a < s.outer_count ? s.outer[a].holes : 0;
}

int Prof_Outline_Loop_Size(int a, int n)
{
    const Prof_Outline_Loop_Rec *l = Loop_At(a, n);
    return l ? l->count : 0;
}

int Prof_Outline_Get_Point(int a, int n, int k, double *y, double *z, double *rise)
{
    const Prof_Outline_Loop_Rec *l = Loop_At(a, n);
    if (!l || k < 0 || k >= l->count) return 0;
    const Prof_Outline_Point_Rec *p = l->first;
    for (int i = 0; i < k && p; ++i) p = p->next;
    if (!p) return 0;
    *y = p->y;
    *z = p->z;
    *rise = p->rise;
    return 1;
}
