// Stress-strain law evaluation and group integrators.
#include "quorextr/solid/solidgrp.h"

#include "kivlib/ptrarr.h"
#include "quorextr/solid/solidlaw.h"

#include <algorithm>
#include <cmath>

namespace {

// Points and weights are set for the interval 0 to 1, so each weight set sums to 1 and an integral
// is the weighted sum times the interval length. Three points are exact for polynomials up to
// degree five, five points up to degree nine.
const double gauss3_pos[3] = {0.5 - 0.3872983346207417, 0.5, 0.5 + 0.3872983346207417};
const double gauss3_w[3] = {5.0 / 18.0, 8.0 / 18.0, 5.0 / 18.0};
const double gauss5_pos[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                              0.9530899229693319};
const double gauss5_w[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445, 0.239314335249683,
                            0.1184634425280945};

// Walks the law segments over a piece whose strain rises from e to e_b and
// calls part(segment, t0, t1) with the fractions of the piece in each.
template <class Part>
void Walk_Segments(const Solid_Material_Rec *m, double e, double e_b, Part part)
{
    // The caller must pass a strain that does not fall along the piece, and a table with ascending
    // upper strains. Example: from strain 0 to 4 with limits 1, 3 and 5, the parts are 0 to 0.25,
    // 0.25 to 0.75 and 0.75 to 1. Whatever lies above the last limit gets no call, so it carries
    // no stress.
    double t = 0.0;
    for (int i = 0; i < m->n_segments; ++i) {
        const Solid_Law_Segment_Rec &s = m->segments[i];
        const double up = s.upper_strain;
        // A start exactly on a limit belongs to the next segment, because the piece rises from
        // there.
        if (!(e < up)) continue;
        // A piece of constant strain ends here, since e equals e_b and e is below the limit. The
        // division further down therefore has e_b greater than e.
        if (e_b <= up) {
            if (s.kind >= 0) part(s, t, 1.0);
            return;
        }
        // t is the fraction already used up, and the rest of the piece spans e to e_b. In the
        // example above the second step gives 0.25 + 0.75 * (3 - 1) / (4 - 1) = 0.75.
        const double t1 = t + (1.0 - t) * (up - e) / (e_b - e);
        // A negative kind is a gap in the law: it gets no call, but t and e still move past it so
        // that later parts keep their place.
        if (s.kind >= 0) part(s, t, t1);
        t = t1;
        e = up;
    }
}

// Adds the 3x3 tangent of sums (I0, Iv, Iu, Iuv, Iuu, Ivv) of E_t over the area.
void Add_Tangent(Solid_Result_Rec &r, double I0, double Iv, double Iu, double Iuv, double Iuu, double Ivv)
{
    // Columns stand for the strain terms 1, v and -u. Rows stand for the force, the moment with u
    // and the moment with v, which is not the order or sign of v[1] and v[2] in the resultants.
    // Solid_Apply_Initial_Strain_Block relies on this row order.
    Solid_K(r, 0, 0) += I0;
    Solid_K(r, 0, 1) += Iv;
    Solid_K(r, 0, 2) -= Iu;
    Solid_K(r, 1, 0) += Iu;
    Solid_K(r, 1, 1) += Iuv;
    Solid_K(r, 1, 2) -= Iuu;
    Solid_K(r, 2, 0) += Iv;
    Solid_K(r, 2, 1) += Ivv;
    Solid_K(r, 2, 2) -= Iuv;
}

void Add_Into(Solid_Result_Rec *acc, const Solid_Result_Rec &r)
{
    for (int i = 0; i < 20; ++i) acc->v[i] += r.v[i];
}

// Strain in the calculation axes depends on u alone, so stress is constant along v. The polygon
// and circle integrators rest on this when they reduce an area integral to one over u.
double Strain_At(const Solid_Material_Rec *m, double u)
{
    return m->integ_plane.strain + m->integ_plane.curvature * u;
}

} // namespace

// Maps the strain to a normalised K, takes a shape value F and its slope dF, then scales both
// back. The tangent carries the extra factor scale from the chain rule. A null segment gives 0 for
// both results, and either output pointer may be null.
void Solid_Segment_Eval(const Solid_Law_Segment_Rec *seg, double eps, double *stress, double *tangent)
{
    double s = 0.0, t = 0.0;
    if (seg && seg->kind >= 0) {
        const double K = (eps - seg->ref_strain) * seg->scale;
        const double L = seg->param;
        double F = 0.0, dF = 0.0;
        switch (seg->kind) {
        case 0:
            break;
        case 1:
            F = K, dF = 1.0;
            break;
        // Parabola with its peak F = 1 at K = 1. Unlike the kinds below it has no cap, so a K
        // above 1 runs down the falling branch.
        case 2:
            F = K * (2.0 - K), dF = 2.0 * (1.0 - K);
            break;
        // Rational curve with initial slope L that reaches F = 1 with slope 0 at K = 1. With L = 2
        // it becomes the parabola of kind 2: K = 0.5 gives 0.5 * 1.5 / 1 = 0.75. From K = 1 on, F
        // stays 1 and the tangent 0.
        case 4:
            if (K < 1.0) {
                const double d = 1.0 + (L - 2.0) * K;
                F = K * (L - K) / d;
                dF = (L - 2.0 * K - (L - 2.0) * K * K) / (d * d);
            } else {
                F = 1.0;
            }
            break;
        // Starts with slope 1.5 and flattens to slope 0 at K = 1, where 3 / (1 + 2) = 1.
        case 5:
            if (K < 1.0) {
                const double d = K * K * K + 2.0;
                F = 3.0 * K / d;
                dF = 6.0 * (1.0 - K * K * K) / (d * d);
            } else {
                F = 1.0;
            }
            break;
        // Quarter circle whose slope grows without bound towards K = 1. The test on K keeps r from
        // being zero in the division, and the plateau then has tangent 0.
        case 6:
            if (K < 1.0) {
                const double r = std::sqrt(1.0 - K * K);
                F = 1.0 - r;
                dF = K / r;
            } else {
                F = 1.0;
            }
            break;
        // The exponent is the segment's param. With L = 2 and K = 0.5 the result is 1 - 0.25 =
        // 0.75, the same as kind 2.
        default: // 3 and above 6: power law
            if (K < 1.0) {
                F = 1.0 - std::pow(1.0 - K, L);
                dF = L * std::pow(1.0 - K, L - 1.0);
            } else {
                F = 1.0;
            }
            break;
        }
        s = seg->start_stress + seg->increment * F;
        t = seg->increment * seg->scale * dF;
    }
    if (stress) *stress = s;
    if (tangent) *tangent = t;
}

// A strain exactly on a limit gets the lower of the two segments. A strain above the last limit
// gives null, which Solid_Segment_Eval turns into zero stress.
const Solid_Law_Segment_Rec *Solid_Find_Segment(const Solid_Material_Rec *m, double eps)
{
    if (!m) return nullptr;
    for (int i = 0; i < m->n_segments && i < solid_max_segments; ++i)
        if (eps <= m->segments[i].upper_strain) return &m->segments[i];
    return nullptr;
}

// Strain and stress at a point given in y and z, not in the calculation axes yc and zc. The stress
// comes from the material's segment table as it stands, so the law must be prepared beforehand.
// Without a group the strain is that of the plane alone and the stress is 0.
int Solid_Eval_Strain_Plane(const Solid_Section_Rec *, const Solid_Group_Rec *g,
                            const Solid_Strain_Plane_Rec *p, double y, double z, double *strain,
                            double *stress)
{
    const Solid_Strain_Plane_Rec P = p ? *p : Solid_Strain_Plane_Rec{};
    // The curvature acts on the distance measured along the direction given by the angle; points
    // on a line perpendicular to it share one strain.
    double e = P.strain + P.curvature * (std::cos(P.angle) * y + std::sin(P.angle) * z);
    const Solid_Material_Rec *m = g ? g->material : nullptr;
    // The material's own plane is added with a fixed unit factor, whereas the group's initial
    // strain below is subtracted and multiplied by the scale of the plane passed in.
    if (m && (m->pre_plane.strain != 0.0 || m->pre_plane.curvature != 0.0)) {
        const Solid_Strain_Plane_Rec &q = m->pre_plane;
        e += (q.strain + q.curvature * (std::cos(q.angle) * y + std::sin(q.angle) * z)) *
             solid_pre_strain_scale;
    }
    if (g) e -= P.scale * (g->initial.g0 + g->initial.gy * y + g->initial.gz * z);
    if (strain) *strain = e;
    if (!stress) return 1;
    double s = 0.0;
    if (m) Solid_Segment_Eval(Solid_Find_Segment(m, e), e, &s, nullptr);
    *stress = s;
    return 1;
}

// Range of the group along the first calculation axis, the one the strain varies along. The
// outputs are written just when 1 is returned. Line thickness is not counted.
int Solid_Group_Extent(const Solid_Group_Rec *g, double *lowest, double *highest)
{
    if (!g) return 0;
    // The inverted start range doubles as the empty mark: if no node is taken, lo stays above hi
    // and the method returns 0.
    double lo = solid_no_limit, hi = -solid_no_limit;
    auto take = [&](const Solid_Node_Rec *n) {
        if (!n) return;
        lo = std::fmin(lo, n->yc);
        hi = std::fmax(hi, n->yc);
    };
    const int n = g->items ? Ptrarr_Get_Count(g->items) : 0;
    switch (g->kind) {
    case solid_group_points:
        for (int i = 0; i < n; ++i) {
            auto *p = static_cast<const Solid_Group_Point_Rec *>(Ptrarr_Get(g->items, i));
            if (p) take(p->node);
        }
        break;
    case solid_group_polygon:
        for (int i = 0; i < n; ++i) {
            auto *e = static_cast<const Solid_Edge_Rec *>(Ptrarr_Get(g->items, i));
            if (e) take(e->start), take(e->end);
        }
        break;
    case solid_group_lines:
        for (int i = 0; i < n; ++i) {
            auto *l = static_cast<const Solid_Group_Line_Rec *>(Ptrarr_Get(g->items, i));
            if (l && l->edge) take(l->edge->start), take(l->edge->end);
        }
        break;
    case solid_group_circle:
        if (g->centre) {
            // The radius may be negative, which Solid_Integrate_Circle treats as an area to
            // subtract; the extent is the same either way.
            const double r = std::fabs(g->radius);
            lo = g->centre->yc - r;
            hi = g->centre->yc + r;
        }
        break;
    default:
        break;
    }
    if (!(lo <= hi)) return 0;
    if (lowest) *lowest = lo;
    if (highest) *highest = hi;
    return 1;
}

// Overwrites its targets instead of adding to them, so the record must already hold the resultants
// or 3x3 block they are derived from. Each target is linear in those values, so applying it per
// item and summing equals applying it to the sum.
void Solid_Apply_Initial_Strain_Block(Solid_Result_Rec *r, const double *G, int flags)
{
    if (!r || !G) return;
    const double g0 = G[0], gu = G[1], gv = G[2];
    // v[2] holds minus the moment with u, hence the minus sign: the sum is the integral of stress
    // times (g0 + gu * u + gv * v).
    if (flags & solid_int_results) r->v[3] = g0 * r->v[0] + gv * r->v[1] - gu * r->v[2];
    if (flags & solid_int_tangent) {
        Solid_Result_Rec &k = *r;
        // Column 3 has to be complete before row 3, which is built from it.
        for (int j = 0; j < 3; ++j)
            Solid_K(k, j, 3) = g0 * Solid_K(k, j, 0) + gv * Solid_K(k, j, 1) - gu * Solid_K(k, j, 2);
        Solid_K(k, 3, 0) = -Solid_K(k, 0, 3);
        // Row 2 holds the v moment and row 1 the u moment, so the indices cross here. Column 2
        // stands for -u, which is why the next entry has no minus sign.
        Solid_K(k, 3, 1) = -Solid_K(k, 2, 3);
        Solid_K(k, 3, 2) = Solid_K(k, 1, 3);
        Solid_K(k, 3, 3) = -(g0 * Solid_K(k, 0, 3) + gu * Solid_K(k, 1, 3) + gv * Solid_K(k, 2, 3));
    }
}

// Treats each point as an area concentrated at its node. Missing input or an empty list adds
// nothing and still returns 1.
int Solid_Integrate_Points(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                           Solid_Result_Rec *acc, int flags, const double *G)
{
    if (!m || !g || !acc || !g->items) return 1;
    for (int i = 0; i < Ptrarr_Get_Count(g->items); ++i) {
        auto *p = static_cast<const Solid_Group_Point_Rec *>(Ptrarr_Get(g->items, i));
        if (!p || !p->node) continue;
        const double u = p->node->yc, v = p->node->zc;
        const double e = Strain_At(m, u);
        const Solid_Law_Segment_Rec *seg = Solid_Find_Segment(m, e);
        if (!seg || seg->kind < 0) continue;
        double s = 0.0, E = 0.0;
        Solid_Segment_Eval(seg, e, &s, &E);
        const double A = f * p->area;
        // A local record is needed because the initial-strain step derives its values from this
        // point's contribution, not from what acc already holds.
        Solid_Result_Rec r{};
        if (flags & solid_int_results) {
            r.v[0] = s * A;
            r.v[1] = s * A * v;
            r.v[2] = -s * A * u;
        }
        // Kind 0 has constant stress, so its tangent is zero and the step can be skipped.
        if ((flags & solid_int_tangent) && seg->kind != 0) {
            const double a = E * A;
            Add_Tangent(r, a, a * v, a * u, a * u * v, a * u * u, a * v * v);
        }
        if (G) Solid_Apply_Initial_Strain_Block(&r, G, flags);
        Add_Into(acc, r);
    }
    return 1;
}

// Turns the area integral into a sum over edges: each edge contributes the strip between its chord
// and the axis v = 0, signed by its direction. For a unit square run counter-clockwise from the
// origin, the bottom edge gives 0, the vertical edges are skipped and the top edge gives +1. The
// opposite direction gives a negative area, which also lets outlines cut holes.
int Solid_Integrate_Polygon(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                            Solid_Result_Rec *acc, int flags, const double *G)
{
    if (!m || !g || !acc || !g->items) return 1;
    for (int i = 0; i < Ptrarr_Get_Count(g->items); ++i) {
        auto *edge = static_cast<const Solid_Edge_Rec *>(Ptrarr_Get(g->items, i));
        if (!edge || !edge->start || !edge->end) continue;
        const Solid_Node_Rec *a = edge->start, *b = edge->end;
        // An edge at constant u spans no strip and contributes nothing.
        if (a->yc == b->yc) continue;
        double w = f;
        // Walk_Segments needs u in rising order. Flipping the sign of w keeps the direction of the
        // edge, which the swap would otherwise lose.
        if (b->yc < a->yc) {
            std::swap(a, b);
            w = -f;
        }
        const double ua = a->yc, va = a->zc, ub = b->yc, vb = b->zc;
        Solid_Result_Rec r{};
        // Area integrals of the strips below the chord: -w * integral of (...) du.
        Walk_Segments(m, Strain_At(m, ua), Strain_At(m, ub),
                      [&](const Solid_Law_Segment_Rec &s, double t0, double t1) {
                          const double u1 = ua + t0 * (ub - ua), v1 = va + t0 * (vb - va);
                          const double u2 = ua + t1 * (ub - ua), v2 = va + t1 * (vb - va);
                          const double du = u2 - u1;
                          // With constant stress the integrals of v, v * v and u * v along a
                          // straight chord have closed forms, so no sampling is needed. There is
                          // no tangent part.
                          if (s.kind == 0) {
                              if (!(flags & solid_int_results)) return;
                              const double iv = du * (v1 + v2) / 2.0;
                              const double ivv = du * ((v1 + v2) * (v1 + v2) - v1 * v2) / 3.0;
                              const double iuv = du * ((u1 + u2) * (v1 + v2) + u1 * v1 + u2 * v2) / 6.0;
                              r.v[0] += -w * s.start_stress * iv;
                              r.v[1] += -w * s.start_stress * ivv / 2.0;
                              r.v[2] -= -w * s.start_stress * iuv;
                              return;
                          }
                          double I[6] = {0, 0, 0, 0, 0, 0};
                          // Stress is sampled at three points of the chord. For linear and
                          // parabolic kinds the integrands reach at most degree four, so the rule
                          // is exact; for the curved kinds 4 to 6 it is an approximation.
                          for (int q = 0; q < 3; ++q) {
                              const double u = u1 + gauss3_pos[q] * du, v = v1 + gauss3_pos[q] * (v2 - v1);
                              double sg = 0.0, E = 0.0;
                              // The segment is passed in directly instead of being looked up by
                              // strain, so rounding near a limit cannot switch to the neighbour.
                              Solid_Segment_Eval(&s, Strain_At(m, u), &sg, &E);
                              const double c = -w * gauss3_w[q] * du;
                              if (flags & solid_int_results) {
                                  r.v[0] += c * sg * v;
                                  // The factors 1/2 here and 1/3 for I[5] come from integrating v
                                  // and v * v from 0 up to the chord.
                                  r.v[1] += c * sg * v * v / 2.0;
                                  r.v[2] -= c * sg * u * v;
                              }
                              if (flags & solid_int_tangent) {
                                  I[0] += c * E * v;
                                  I[1] += c * E * v * v / 2.0;
                                  I[2] += c * E * u * v;
                                  I[3] += c * E * u * v * v / 2.0;
                                  I[4] += c * E * u * u * v;
                                  I[5] += c * E * v * v * v / 3.0;
                              }
                          }
                          if (flags & solid_int_tangent) Add_Tangent(r, I[0], I[1], I[2], I[3], I[4], I[5]);
                      });
        if (G) Solid_Apply_Initial_Strain_Block(&r, G, flags);
        Add_Into(acc, r);
    }
    return 1;
}

// Integrates over the angle phi, with u = uc - R * cos(phi), so phi runs from 0 at the lowest u to
// pi at the highest. A strip at phi has half height R * sin(phi) and area 2 * R * R * sin(phi)^2
// dphi. As in Walk_Segments, the strain must not fall with u.
int Solid_Integrate_Circle(const Solid_Material_Rec *m, const Solid_Node_Rec *centre, double radius, double f,
                           Solid_Result_Rec *acc, int flags)
{
    if (!m || !centre || !acc || radius == 0.0) return 1;
    double R = radius;
    // A negative radius subtracts the circle, for example as a hole.
    if (R < 0.0) {
        R = -R;
        f = -f;
    }
    const double uc = centre->yc, vc = centre->zc;
    const double e0 = m->integ_plane.strain, k = m->integ_plane.curvature;
    double N = 0.0, Su = 0.0, I0 = 0.0, Iu = 0.0, Iuu = 0.0, Iv4 = 0.0;
    double phi = 0.0, e = e0 + k * (uc - R);
    const double e_end = e0 + k * (uc + R);
    for (int i = 0; i < m->n_segments; ++i) {
        const Solid_Law_Segment_Rec &s = m->segments[i];
        const double up = s.upper_strain;
        if (!(e < up)) continue;
        double phi2 = M_PI;
        bool last = e_end <= up;
        if (!last) {
            // d is R * cos(phi) at the strain limit. A limit at the centre gives d = 0 and phi2 =
            // pi / 2. With k = 0 both end strains are equal, so last is set and this division is
            // not reached.
            const double d = uc - (up - e0) / k;
            const double q = R * R - d * d;
            // Rounding can push q slightly below zero near the rim, which would make the root
            // invalid.
            phi2 = std::atan2(q > 0.0 ? std::sqrt(q) : 0.0, d);
        }
        if (s.kind == 0) {
            const double dphi = phi2 - phi;
            // Closed form of the strip area times the constant stress. Over the full range of 0 to
            // pi the sine term vanishes and pi * R * R * start_stress remains.
            const double a = R * R * s.start_stress * (dphi - std::sin(dphi) * std::cos(phi + phi2));
            N += a;
            Su += uc * a + R * R * s.start_stress * (2.0 * R / 3.0) *
                               (std::pow(std::sin(phi), 3) - std::pow(std::sin(phi2), 3));
        } else if (s.kind > 0) {
            // Five-point Gauss on sub-intervals of at most pi/8: on the whole
            // half circle the rule misses the second moment by 1.7 %.
            const int nsub = std::max(1, static_cast<int>(std::ceil((phi2 - phi) / (M_PI / 8.0) - 1e-9)));
            // The small 1e-9 in the count keeps a quotient just above a whole number from adding a
            // needless sub-interval; a full circle in one segment gives 8. The lower bound of 1
            // prevents a division by zero for an empty range.
            const double dphi = (phi2 - phi) / nsub;
            for (int q = 0; q < 5 * nsub; ++q) {
                // q / 5 picks the sub-interval and q % 5 the Gauss point in it: q = 7 is the third
                // point of the second one.
                const double p = phi + (q / 5) * dphi + gauss5_pos[q % 5] * dphi;
                const double sn = std::sin(p), u = uc - R * std::cos(p);
                double sg = 0.0, E = 0.0;
                Solid_Segment_Eval(&s, e0 + k * u, &sg, &E);
                const double c = gauss5_w[q % 5] * dphi * 2.0 * R * R * sn * sn;
                N += c * sg;
                Su += c * sg * u;
                I0 += c * E;
                Iu += c * E * u;
                Iuu += c * E * u * u;
                // Second moment of the strips about the circle's own centre line; the shift by vc
                // is added when the tangent is assembled.
                Iv4 += gauss5_w[q % 5] * dphi * (2.0 / 3.0) * R * R * R * R * sn * sn * sn * sn * E;
            }
        }
        if (last) break;
        phi = phi2;
        e = up;
    }
    if (flags & solid_int_results) {
        acc->v[0] += f * N;
        // Stress is symmetric about v = vc, so the v moment is the force times vc. The same
        // symmetry gives vc * Iu for the mixed tangent term.
        acc->v[1] += f * vc * N;
        acc->v[2] -= f * Su;
    }
    if (flags & solid_int_tangent) {
        Solid_Result_Rec r{};
        Add_Tangent(r, I0, vc * I0, Iu, vc * Iu, Iuu, Iv4 + vc * vc * I0);
        // The tangent was summed without f, so it is applied here. Starting at 4 leaves the
        // resultants and v[3] alone.
        for (int i = 4; i < 20; ++i) acc->v[i] += f * r.v[i];
    }
    return 1;
}

// Treats each edge as a centre line with a thickness and integrates along its length. The spread
// of the area across the thickness is not part of the second moments.
int Solid_Integrate_Lines(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                          Solid_Result_Rec *acc, int flags)
{
    if (!m || !g || !acc || !g->items) return 1;
    for (int i = 0; i < Ptrarr_Get_Count(g->items); ++i) {
        auto *l = static_cast<const Solid_Group_Line_Rec *>(Ptrarr_Get(g->items, i));
        if (!l || !l->edge || !l->edge->start || !l->edge->end) continue;
        const Solid_Node_Rec *a = l->edge->start, *b = l->edge->end;
        // The swap gives Walk_Segments a rising strain. Unlike in the polygon no sign changes,
        // since a line's area does not depend on its direction. An edge at constant u is kept, as
        // its length still counts.
        if (b->yc < a->yc) std::swap(a, b);
        const double ua = a->yc, va = a->zc, ub = b->yc, vb = b->zc;
        const double len = std::hypot(ub - ua, vb - va);
        const double w = f * l->thickness;
        Walk_Segments(m, Strain_At(m, ua), Strain_At(m, ub),
                      [&](const Solid_Law_Segment_Rec &s, double t0, double t1) {
                          const double ell = len * (t1 - t0) * w;
                          if (s.kind == 0) {
                              if (!(flags & solid_int_results)) return;
                              // Constant stress makes the moments linear along the line, so the
                              // midpoint of the part is exact.
                              const double t = (t0 + t1) / 2.0;
                              const double u = ua + t * (ub - ua), v = va + t * (vb - va);
                              acc->v[0] += ell * s.start_stress;
                              acc->v[1] += ell * s.start_stress * v;
                              acc->v[2] -= ell * s.start_stress * u;
                              return;
                          }
                          for (int q = 0; q < 3; ++q) {
                              const double t = t0 + gauss3_pos[q] * (t1 - t0);
                              const double u = ua + t * (ub - ua), v = va + t * (vb - va);
                              double sg = 0.0, E = 0.0;
                              Solid_Segment_Eval(&s, Strain_At(m, u), &sg, &E);
                              const double c = ell * gauss3_w[q];
                              if (flags & solid_int_results) {
                                  acc->v[0] += c * sg;
                                  acc->v[1] += c * sg * v;
                                  acc->v[2] -= c * sg * u;
                              }
                              if (flags & solid_int_tangent) {
                                  Solid_Result_Rec r{};
                                  const double a = c * E;
                                  Add_Tangent(r, a, a * v, a * u, a * u * v, a * u * u, a * v * v);
                                  for (int j = 4; j < 20; ++j) acc->v[j] += r.v[j];
                              }
                          }
                      });
    }
    return 1;
}

// A return of 1 does not mean that anything was added: a null material or an empty group also
// gives 1. G reaches the point and polygon integrators; those for circles and lines do not take it
// and leave v[3] unchanged.
int Solid_Integrate_Group_Kind(const Solid_Material_Rec *m, const Solid_Group_Rec *g, double f,
                               Solid_Result_Rec *acc, int flags, const double *G)
{
    if (!g) return 0;
    switch (g->kind) {
    case solid_group_points:
        return Solid_Integrate_Points(m, g, f, acc, flags, G);
    case solid_group_polygon:
        return Solid_Integrate_Polygon(m, g, f, acc, flags, G);
    case solid_group_circle:
        return Solid_Integrate_Circle(m, g->centre, g->radius, f, acc, flags);
    case solid_group_lines:
        return Solid_Integrate_Lines(m, g, f, acc, flags);
    default:
        return 0;
    }
}

// Strain of the plane alone, without the material's plane and the group's initial strain that
// Solid_Eval_Strain_Plane includes.
int Solid_Plane_Strain_At(const Solid_Section_Rec *, const Solid_Strain_Plane_Rec *p, double y, double z,
                          double *strain)
{
    if (!p || !strain) return 0;
    *strain = p->strain + p->curvature * (std::cos(p->angle) * y + std::sin(p->angle) * z);
    return 1;
}

// Prepares the law on a local copy, so the caller's record can stay const and need not be
// prepared. The output is 0 when preparation fails, and also, with a return of 1, when the strain
// lies above the table.
int Solid_Material_Stress(const Solid_Material_Rec *m, double strain, double *stress)
{
    if (stress) *stress = 0.0;
    if (!m || !stress) return 0;
    Solid_Material_Rec copy = *m;
    // The copy is given no name or secondary pointer, so the preparation does not see the ones
    // belonging to the original.
    copy.name = nullptr;
    copy.secondary = nullptr;
    if (!Solid_Prepare_Material_Law(&copy, nullptr)) return 0;
    Solid_Segment_Eval(Solid_Find_Segment(&copy, strain), strain, stress, nullptr);
    return 1;
}

// Reads the table as it stands, without preparing it, and multiplies stress and tangent by the
// same factor. Since 1 is returned even when nothing is written, callers should set both outputs
// beforehand.
int Solid_Law_Stress_Tangent(const Solid_Material_Rec *law, double factor, double strain, double *stress,
                             double *tangent)
{
    const Solid_Law_Segment_Rec *seg = Solid_Find_Segment(law, strain);
    if (!seg) return 1; // an empty table or a strain above the last segment writes nothing
    double s = 0.0, t = 0.0;
    Solid_Segment_Eval(seg, strain, &s, &t);
    if (stress) *stress = s * factor;
    if (tangent) *tangent = t * factor;
    return 1;
}
