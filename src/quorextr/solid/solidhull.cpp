// Convex hull of a solid section's strain limits.
#include "quorextr/solid/solidhull.h"

#include "kivlib/ptrarr.h"
#include "output/basepath.h"
#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidprep.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Finds which straight strain distributions across a section keep its nodes within their
// materials' strain limits. Convex_Hull collects (u, limit) points through the builder, Reduce
// cuts each list to the chain that binds, and Slopes stores the edge slopes from which
// Solid_Hull_Limit_Plane finds the supporting point for a wanted curvature. The result stays in
// the section's hull record together with its axis angle, and Solid_Hull_Update reuses it while
// the valid flag is set and the angle still matches. The section must be prepared for the current
// axes before points are collected.
const char *const src_name = "solidhull";

// The node pointers inside the points are borrowed and stay untouched. Nulling the fields keeps a
// reused record from holding freed arrays.
void Free_Arrays(Solid_Hull_Rec *h)
{
    Util_Free(src_name, __LINE__, "hull", h->lower);
    Util_Free(src_name, __LINE__, "hull", h->upper);
    Util_Free(src_name, __LINE__, "hull", h->lower_slopes);
    Util_Free(src_name, __LINE__, "hull", h->upper_slopes);
    h->lower = h->upper = nullptr;
    h->lower_slopes = h->upper_slopes = nullptr;
}

// The hull record with room for cap points in each list, or null.
Solid_Hull_Rec *Make_Hull(Solid_Hull_Rec *h, int cap)
{
    // An existing record is reused but its arrays are replaced, so pointers into an old hull's
    // lists do not survive a rebuild.
    if (!h)
        h = static_cast<Solid_Hull_Rec *>(Util_Calloc(src_name, __LINE__, "hull", 1, sizeof(Solid_Hull_Rec)));
    if (!h) return nullptr;
    Free_Arrays(h);
    h->lower = static_cast<Solid_Hull_Point_Rec *>(
        Util_Calloc(src_name, __LINE__, "hull", cap, sizeof(Solid_Hull_Point_Rec)));
    h->upper = static_cast<Solid_Hull_Point_Rec *>(
        Util_Calloc(src_name, __LINE__, "hull", cap, sizeof(Solid_Hull_Point_Rec)));
    // One slope more than points, because point k needs the slope on its left, [k], and the one on
    // its right, [k + 1].
    h->lower_slopes = static_cast<double *>(Util_Calloc(src_name, __LINE__, "hull", cap + 1, sizeof(double)));
    h->upper_slopes = static_cast<double *>(Util_Calloc(src_name, __LINE__, "hull", cap + 1, sizeof(double)));
    if (!h->lower || !h->upper || !h->lower_slopes || !h->upper_slopes) {
        // This frees the record as well, so the caller has to overwrite its own pointer with the
        // null returned here, as Convex_Hull does.
        Solid_Free_Hull(h);
        return nullptr;
    }
    h->capacity = cap;
    h->n_lower = h->n_upper = 0;
    h->i_lower_max = h->i_diag_lower = h->i_diag_upper = h->i_upper_max = -1;
    for (double &c : h->curvature) c = 0.0;
    return h;
}

// Positive when the path o, a, b turns left at a, negative for a right turn, zero when the three
// are in line. For (0,0), (1,1), (2,0) it is 1*0 - 1*2 = -2.
double Cross(const Solid_Hull_Point_Rec &o, const Solid_Hull_Point_Rec &a, const Solid_Hull_Point_Rec &b)
{
    return (a.u - o.u) * (b.value - o.value) - (a.value - o.value) * (b.u - o.u);
}

// Reduces a point list to the chain that bounds the admissible planes: for
// the compression limits the planes stay above the points (the upper chain),
// for the tension limits below them (the lower chain).
int Reduce(Solid_Hull_Point_Rec *p, int n, bool lower_list)
{
    std::sort(p, p + n, [](const Solid_Hull_Point_Rec &a, const Solid_Hull_Point_Rec &b) {
        return a.u < b.u || (a.u == b.u && a.value < b.value);
    });
    std::vector<Solid_Hull_Point_Rec> q;
    for (int i = 0; i < n; ++i) {
        if (!q.empty() && q.back().u == p[i].u) {
            // Of equal u the binding limit stays: the highest compression limit
            // (the last, values ascending) and the lowest tension limit (the first).
            if (lower_list) q.back() = p[i];
            continue;
        }
        q.push_back(p[i]);
    }
    std::vector<Solid_Hull_Point_Rec> h;
    for (const Solid_Hull_Point_Rec &x : q) {
        while (h.size() >= 2) {
            const double c = Cross(h[h.size() - 2], h.back(), x);
            // The middle point lies on or inside the line between its neighbours and can never
            // bind. Compression limits -3.5, -3, -2 at u = 0, 1, 2 give c = 1*1.5 - 0.5*2 = 0.5,
            // so the -3 is dropped.
            if (lower_list ? c >= 0.0 : c <= 0.0) {
                h.pop_back();
            } else {
                break;
            }
        }
        h.push_back(x);
    }
    for (size_t i = 0; i < h.size(); ++i) p[i] = h[i];
    return static_cast<int>(h.size());
}

// Entry k is the slope of the edge ending at point k. The outer entries, first and -first, give
// the end points a range of curvatures too; first is positive for the compression chain, whose
// slopes fall with u, and negative for the tension chain, whose slopes rise.
void Slopes(const Solid_Hull_Point_Rec *p, int n, double *s, double first)
{
    s[0] = first;
    for (int k = 1; k < n; ++k) {
        const double du = p[k].u - p[k - 1].u;
        s[k] = du > 0.0 ? (p[k].value - p[k - 1].value) / du : s[k - 1];
    }
    s[n] = -first;
}

} // namespace

void Solid_Free_Hull(Solid_Hull_Rec *h)
{
    if (!h) return;
    Free_Arrays(h);
    Util_Free(src_name, __LINE__, "hull", h);
}

// A full list is refused, not grown. n refers to the list's own counter, so the append also counts
// the point.
int Solid_Hull_Add_Point(Solid_Hull_Builder_Rec *b, double u, double v, int upper)
{
    if (!b || !b->hull) return 0;
    Solid_Hull_Rec *h = b->hull;
    int &n = upper ? h->n_upper : h->n_lower;
    if (n >= h->capacity) return 0;
    (upper ? h->upper : h->lower)[n++] = {u, v, nullptr};
    return 1;
}

// Limits and class come from the builder and must be set beforehand. Class 1 has no tension limit
// and gets a compression point only; class 2 gets one point in each list.
int Solid_Hull_Add_Node(Solid_Hull_Builder_Rec *b, const Solid_Node_Rec *nd)
{
    if (!b || !nd) return 0;
    if (!Solid_Hull_Add_Point(b, nd->yc, b->lower_limit, 0)) return 0;
    b->hull->lower[b->hull->n_lower - 1].node = nd;
    if (b->cls == 2) {
        if (!Solid_Hull_Add_Point(b, nd->yc, b->upper_limit, 1)) return 0;
        b->hull->upper[b->hull->n_upper - 1].node = nd;
    }
    return 1;
}

// Every node of the group gets the limits currently in the builder. Sorting by address only brings
// shared end nodes together for unique; the order along u is left to Reduce.
int Solid_Hull_Add_Line_Group(Solid_Hull_Builder_Rec *b, const Solid_Group_Rec *g)
{
    if (!b || !g || g->kind != solid_group_lines || !g->items) return 0;
    std::vector<const Solid_Node_Rec *> nodes;
    for (int i = 0; i < Ptrarr_Get_Count(g->items); ++i) {
        auto *l = static_cast<const Solid_Group_Line_Rec *>(Ptrarr_Get(g->items, i));
        if (l && l->edge) nodes.push_back(l->edge->start), nodes.push_back(l->edge->end);
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    for (const Solid_Node_Rec *n : nodes)
        if (n && !Solid_Hull_Add_Node(b, n)) return 0;
    return 1;
}

int Convex_Hull(Solid_Section_Rec *s)
{
    if (!s || !Solid_Prepare(s, 0)) return 0;
    // One place per counted node reference, plus one for the extra point that class 1 lines add
    // after the loop.
    int cap = 1;
    for (int i = 0; i < Solid_Node_Count(s); ++i) cap += std::max(0, Solid_Node_At(s, i)->header.ref_count);
    Solid_Hull_Rec *h = Make_Hull(s->hull, cap);
    s->hull = h;
    if (!h) return 0;
    h->angle = s->axes[2];
    Solid_Hull_Builder_Rec b = {h, 0.0, 0.0, 0};
    bool has1 = false;
    double lc = 0.0, lt = 0.0, umin = solid_no_limit, umax = -solid_no_limit;
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (!g || !g->material || g->kind == solid_group_circle) continue;
        const Solid_Material_Rec *m = g->material;
        double lo = 0.0, hi = 0.0;
        b.cls = Solid_Material_Strain_Limits(m, &lo, &hi);
        if (b.cls == 1) {
            // The strictest values of all class 1 groups are kept: limits of -3.5 and -2.7 leave
            // -2.7.
            lc = has1 ? std::fmax(lc, lo) : lo;
            lt = has1 ? std::fmax(lt, m->params.epsD) : m->params.epsD;
            has1 = true;
        }
        std::vector<const Solid_Node_Rec *> nodes;
        const int n = g->items ? Ptrarr_Get_Count(g->items) : 0;
        for (int k = 0; k < n; ++k) {
            const void *it = Ptrarr_Get(g->items, k);
            if (!it) continue;
            if (g->kind == solid_group_points) {
                nodes.push_back(static_cast<const Solid_Group_Point_Rec *>(it)->node);
            } else {
                const Solid_Edge_Rec *e = g->kind == solid_group_polygon
                                              ? static_cast<const Solid_Edge_Rec *>(it)
                                              : static_cast<const Solid_Group_Line_Rec *>(it)->edge;
                if (e) nodes.push_back(e->start), nodes.push_back(e->end);
            }
        }
        std::sort(nodes.begin(), nodes.end());
        nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
        for (const Solid_Node_Rec *nd : nodes) {
            if (!nd) continue;
            double pre = 0.0;
            if (s->flags & solid_flag_pre_in_extremes) {
                const Solid_Strain_Plane_Rec &q = m->pre_plane;
                // The pre-strain uses up part of the limits, so the plane gets the rest: with
                // limits -25 and 25 and a pre-strain of 5 it may run from -30 to 20.
                pre = q.strain + q.curvature * std::cos(q.angle - h->angle) * nd->yc;
            }
            b.lower_limit = lo - pre;
            b.upper_limit = hi - pre;
            if (!Solid_Hull_Add_Node(&b, nd)) return 0;
            if (b.cls == 1) umin = std::fmin(umin, nd->yc), umax = std::fmax(umax, nd->yc);
        }
    }
    if (has1 && lc < 0.0 && lc < lt && umin <= umax) {
        // Adds the point about which planes turn once the whole class 1 width is compressed. With
        // lc = -3.5, lt = -2, umin = 0 and umax = 0.7 the ratio is 3/7 and the point is (0.3, -2),
        // which lies on the plane running from -3.5 at umin to 0 at umax.
        const double ratio = (lc - lt) / lc;
        if (!Solid_Hull_Add_Point(&b, ratio * umax + (1.0 - ratio) * umin, lt, 0)) return 0;
    }
    // Has to come before Slopes and the searches below, which rely on points in ascending u
    // without duplicates.
    h->n_lower = Reduce(h->lower, h->n_lower, true);
    h->n_upper = Reduce(h->upper, h->n_upper, false);
    Slopes(h->lower, h->n_lower, h->lower_slopes, solid_no_limit);
    Slopes(h->upper, h->n_upper, h->upper_slopes, -solid_no_limit);
    int a = -1, bmax = -1;
    for (int i = 0; i < h->n_lower; ++i)
        if (a < 0 || h->lower[i].value > h->lower[a].value) a = i;
    for (int i = h->n_upper - 1; i >= 0; --i)
        if (bmax < 0 || h->upper[i].value > h->upper[bmax].value) bmax = i;
    h->i_lower_max = a, h->i_upper_max = bmax;
    if (a >= 0 && bmax >= 0 && h->upper[bmax].value < h->lower[a].value)
        std::printf("Convex_Hull: Druck > Zug !!!\n");
    // Diagonal: the plane through a lower and an upper hull point that stays admissible.
    int i = 0, j = h->n_upper - 1;
    bool pair = false;
    if (h->n_lower > 0 && h->n_upper > 0 && j >= bmax) {
        auto U = [&](int k) { return h->upper[k]; };
        auto L = [&](int k) { return h->lower[k]; };
        while (i <= a && j >= bmax) {
            const double d = U(j).u - L(i).u;
            auto c2_of = [&] {
                return (U(j - 1).value - L(i).value) * d + (U(j - 1).u - L(i).u) * (L(i).value - U(j).value);
            };
            double c2 = 0.0;
            if (i < a) {
                const double c1 =
                    (L(i + 1).u - L(i).u) * (L(i).value - U(j).value) + (L(i + 1).value - L(i).value) * d;
                // Positive when the next compression point lies above the line from L(i) to U(j),
                // for d > 0. The plane would violate that point, so i moves on to it.
                if (c1 > 0.0) {
                    ++i;
                    continue;
                }
                if (j <= bmax) {
                    pair = true;
                    break;
                }
                c2 = c2_of();
            } else {
                if (j == bmax) {
                    pair = true;
                    break;
                }
                c2 = c2_of();
            }
            // A negative c2 means that U(j - 1) lies below the line, so j steps inwards; otherwise
            // neither neighbour is violated and the pair stands.
            if (c2 >= 0.0) {
                pair = true;
                break;
            }
            --j;
        }
    }
    // The loop itself can only end with a pair, so this is reached when one of the lists is empty.
    // The range check below then leaves curvature[1] at 0.
    if (!pair) {
        std::printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
        i = std::min(i, std::max(a, 0));
        j = std::max(j, std::max(bmax, 0));
    }
    h->i_diag_lower = i, h->i_diag_upper = j;
    h->curvature[0] = h->curvature[2] = 0.0;
    h->curvature[1] = 0.0;
    if (i >= 0 && i < h->n_lower && j >= 0 && j < h->n_upper) {
        const double du = h->upper[j].u - h->lower[i].u;
        h->curvature[1] = du != 0.0 ? (h->upper[j].value - h->lower[i].value) / du : 1.0;
    }
    // Set last, so that a build that gave up halfway does not mark its hull as valid.
    s->flags |= solid_flag_hull_valid;
    return 1;
}

int Solid_Hull_Update(Solid_Section_Rec *s)
{
    if (!s) return 0;
    // Only the flag and the angle are compared. Whoever changes limits or nodes at the same angle
    // must clear the flag or call Solid_Hull_Rebuild.
    if ((s->flags & solid_flag_hull_valid) && s->hull && s->hull->angle == s->axes[2]) return 1;
    return Convex_Hull(s);
}

int Solid_Hull_Rebuild(Solid_Section_Rec *s) { return Convex_Hull(s); }

int Solid_Hull_Limit_Plane(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *dom,
                           Solid_Strain_Plane_Rec *out)
{
    if (!s || !dom || !out) return 0;
    const double A[3] = {s->axes[0], s->axes[1], s->axes[2]};
    // The axes are turned into the wanted direction for the lookup and put back at the end, even
    // when a step fails.
    int ok = Solid_Set_Axes(s, A[0], A[1], A[2] + dom->angle, 0);
    ok &= Solid_Prepare(s, 0);
    ok &= Solid_Hull_Update(s);
    const Solid_Hull_Rec *h = s->hull;
    double d = dom->d;
    // Written as a negation so that a NaN also becomes 0.
    if (!(d >= 0.0)) d = 0.0;
    if (d > 33.0) d = 33.0;
    *out = {dom->angle, 0.0, 0.0, 0.0};
    if (ok && h) {
        // Curvature runs linearly from [0] to [1] over 0 to 16 and on to [2] over the remaining 17
        // (0.0588... is 1/17). With [1] = 57 and zeros at both ends, d = 8 and d = 24.5 both give
        // 28.5.
        const double c = d <= 16.0 ? h->curvature[0] + d / 16.0 * (h->curvature[1] - h->curvature[0])
                                   : h->curvature[1] + (d - 16.0) * 0.058823529411764705 *
                                                           (h->curvature[2] - h->curvature[1]);
        const Solid_Hull_Point_Rec *pts = d <= 16.0 ? h->lower : h->upper;
        const double *sl = d <= 16.0 ? h->lower_slopes : h->upper_slopes;
        int from = d <= 16.0 ? h->i_diag_lower : h->i_diag_upper,
            to = d <= 16.0 ? h->i_lower_max : h->i_upper_max;
        if (from > to) std::swap(from, to);
        for (int k = std::max(from, 0); k <= to; ++k) {
            const double a = sl[k], b = sl[k + 1];
            // Point k supports a plane of slope c when c lies between its two edge slopes. Their
            // order differs between the chains, hence fmin and fmax. Without a match the plane
            // keeps zero strain and curvature.
            if ((c <= std::fmax(a, b)) && (c >= std::fmin(a, b))) {
                out->curvature = c;
                out->strain = pts[k].value - c * pts[k].u;
                break;
            }
        }
        if (out->curvature < 0.0) { // a falling plane is the rising one of the opposite direction
            out->curvature = -out->curvature;
            out->angle += M_PI;
        }
    }
    ok &= Solid_Set_Axes(s, A[0], A[1], A[2], 0);
    return ok;
}
