// Strain extremes, utilisation and limit-state planes.
#include "quorextr/solid/solidext.h"

#include "quorextr/solid/solidgrp.h"
#include "quorextr/solid/solidhull.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlaw.h"

#include <algorithm>
#include <cmath>

namespace {

// Evaluates strain planes over the type-1 and type-2 groups of a section. Solid_Strain_Extremes
// turns the section's axes into the plane's direction, where strain varies along the first
// coordinate alone, and gathers the end strains that Group_Strains finds; Solid_Strain_Utilisation
// compares the same end strains with s->limits. In the other direction, Solid_Limit_State_Plane
// builds a plane from an angle and a parameter d, taking its fibre coordinates from the extremes
// of a unit plane. The axes and prepared coordinates of the section are shared state that these
// calls change on the way and must put back.
int Line_Type(const Solid_Group_Rec *g)
{
    if (!g || !g->material) return 0;
    const int t = g->material->kind & solid_kind_type_mask;
    return t == 1 || t == 2 ? t : 0;
}

// Lowest and highest strain of one group (and their coordinates) for the
// plane P in axes already turned by P's angle. false when it has no extent.
[[nodiscard]] bool Group_Strains(Solid_Section_Rec *s, const Solid_Group_Rec *g,
                                 const Solid_Strain_Plane_Rec &P, double &e_lo, double &u_lo, double &e_hi,
                                 double &u_hi)
{
    Solid_Strain_Plane_Rec C = {0.0, P.strain, P.curvature, 0.0};
    const bool initial =
        (s->options.option & 0x2000) && Solid_Initial_Strain_Active(&g->initial) && P.scale != 0.0;
    const Solid_Material_Rec *m = g->material;
    const bool pre = (s->flags & solid_flag_pre_in_extremes) && m &&
                     (m->pre_plane.strain != 0.0 || m->pre_plane.curvature != 0.0);
    double beta = 0.0;
    const double A1[3] = {s->axes[0], s->axes[1], s->axes[2]};
    // The conversions below fail only for a null argument, and the section is
    // there. Solid_Prepare applies the turned axes first; it fails only for a
    // null line, which this needs not, so its result is not tested here.
    if (initial || pre) {
        Solid_Strain_Plane_Rec off{};
        // The initial strains are given in the section's axes before the turn's effect on them, so
        // they are converted to the current axes and enter with the opposite sign, scaled by
        // P.scale.
        if (initial) {
            const Solid_Plane_Components_Rec gi = {g->initial.g0, g->initial.gy, g->initial.gz, 0.0};
            Solid_Plane_Components_Rec ga{};
            (void)Solid_Components_To_Axes(&gi, A1[0], A1[1], A1[2], &ga);
            const Solid_Plane_Components_Rec c = {-P.scale * ga.e0, -P.scale * ga.ky, -P.scale * ga.kz, 0.0};
            (void)Solid_Plane_From_Components(&c, &off);
        }
        if (pre) {
            Solid_Strain_Plane_Rec q = m->pre_plane;
            q.strain *= solid_pre_strain_scale;
            q.curvature *= solid_pre_strain_scale;
            (void)Solid_Add_Planes(&off, &q, &off);
        }
        (void)Solid_Add_Planes(&C, &off, &C);
        // An added offset can tilt the gradient away from the first axis. The extent must then be
        // measured along the new gradient, so the axes are turned by beta as well; u_lo and u_hi
        // refer to that direction.
        if (C.curvature != 0.0 && std::fabs(C.angle) > 1e-10) {
            beta = C.angle;
            (void)Solid_Set_Axes(s, A1[0], A1[1], A1[2] + beta, 0);
            (void)Solid_Prepare(s, 0);
        }
    }
    double lo = 0.0, hi = 0.0;
    const bool found = Solid_Group_Extent(g, &lo, &hi) != 0;
    // The next group expects the axes as the caller turned them, so both the axes and the
    // coordinates go back even when no extent was found.
    if (beta != 0.0) {
        (void)Solid_Set_Axes(s, A1[0], A1[1], A1[2], 0);
        (void)Solid_Prepare(s, 0);
    }
    if (!found) return false;
    // Strain is linear along the first axis, so its extremes lie at the two ends of the extent. A
    // negative curvature swaps them, which the branch below sorts out together with their
    // coordinates.
    const double a = C.strain + C.curvature * lo, b = C.strain + C.curvature * hi;
    if (a <= b) {
        e_lo = a, u_lo = lo, e_hi = b, u_hi = hi;
    } else {
        e_lo = b, u_lo = hi, e_hi = a, u_hi = lo;
    }
    return true;
}

// Turns the axes by an angle for the duration of a scope.
struct Axes_Turn {
    Solid_Section_Rec *s;
    double saved[3];
    bool turned;
    // The saved axes are those in force at construction, so a second turn inside the scope adds to
    // the first one.
    Axes_Turn(Solid_Section_Rec *sec, double angle) : s(sec), saved{sec->axes[0], sec->axes[1], sec->axes[2]}
    {
        turned = angle != 0.0;
        // As in Group_Strains: the turned axes are applied even when a null line
        // makes the preparation answer 0.
        if (turned) (void)Solid_Set_Axes(s, saved[0], saved[1], saved[2] + angle, 0);
        (void)Solid_Prepare(s, 0);
    }
    ~Axes_Turn()
    {
        // Only the axes are put back here, without Solid_Prepare; code that needs coordinates in
        // the old axes prepares again, as Solid_Limit_State_Plane does.
        if (turned) (void)Solid_Set_Axes(s, saved[0], saved[1], saved[2], 0);
    }
};

// Keeps the largest positive and the smallest negative ratio apart. Zero, infinite and NaN ratios
// change neither bound.
void Update(Solid_Utilisation_Rec &u, double r)
{
    if (!std::isfinite(r)) return;
    if (r > 0.0) u.highest_positive = std::max(u.highest_positive, r);
    if (r < 0.0) u.lowest_negative = std::min(u.lowest_negative, r);
}

// Lowest type-1, highest type-1 and highest type-2 coordinates under the unit plane.
void Unit_Coordinates(Solid_Section_Rec *s, double angle, double &u1, double &u2, double &u3)
{
    Solid_Strain_Extremes_Rec x{};
    const Solid_Strain_Plane_Rec unit = {angle, 0.0, 1.0, 0.0};
    // fails only for a null section; x then stays zero
    (void)Solid_Strain_Extremes(s, &unit, &x);
    u1 = x.u_lo1, u2 = x.u_hi1, u3 = x.u_hi2;
}

} // namespace

int Solid_Strain_Extremes(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                          Solid_Strain_Extremes_Rec *out)
{
    if (!s || !p || !out) return 0;
    Solid_Strain_Extremes_Rec x = {
        p->angle, solid_no_limit, -solid_no_limit, solid_no_limit, -solid_no_limit, 0, 0, 0, 0};
    {
        Axes_Turn turn(s, p->angle);
        for (int i = 0; i < Solid_Group_Count(s); ++i) {
            const Solid_Group_Rec *g = Solid_Group_At(s, i);
            const int t = Line_Type(g);
            if (!t) continue;
            double el, ul, eh, uh;
            if (!Group_Strains(s, g, *p, el, ul, eh, uh)) continue;
            double &lo = t == 1 ? x.lo1 : x.lo2, &hi = t == 1 ? x.hi1 : x.hi2;
            double &ulo = t == 1 ? x.u_lo1 : x.u_lo2, &uhi = t == 1 ? x.u_hi1 : x.u_hi2;
            // Strict comparisons keep the coordinate of the first group when several reach the
            // same strain.
            if (el < lo) lo = el, ulo = ul;
            if (eh > hi) hi = eh, uhi = uh;
        }
    }
    // The start values are inverted, so lo <= hi holds only once a group of that type was found. A
    // section with one type reports its values for both; with neither, the strains become zero so
    // that the start values do not get out.
    const bool has1 = x.lo1 <= x.hi1, has2 = x.lo2 <= x.hi2;
    if (has1 && !has2) {
        x.lo2 = x.lo1, x.hi2 = x.hi1, x.u_lo2 = x.u_lo1, x.u_hi2 = x.u_hi1;
    } else if (has2 && !has1) {
        x.lo1 = x.lo2, x.hi1 = x.hi2, x.u_lo1 = x.u_lo2, x.u_hi1 = x.u_hi2;
    } else if (!has1 && !has2) {
        x.lo1 = x.hi1 = x.lo2 = x.hi2 = 0.0;
    }
    *out = x;
    return 1;
}

int Solid_Strain_Utilisation(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p,
                             Solid_Utilisation_Rec *out)
{
    if (!s || !p || !out) return 0;
    Solid_Strain_Extremes_Rec x{};
    // Must run before the turn below: inside that scope the axes would be turned by p->angle a
    // second time.
    if (!Solid_Strain_Extremes(s, p, &x)) return 0;
    const double e_sec = x.hi1;
    Solid_Utilisation_Rec u = {0.0, 0.0, 0.0};
    Axes_Turn turn(s, p->angle);
    const double ecu = s->limits[0], ec2 = s->limits[1], esl = s->limits[2], esu = s->limits[3];
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        const int t = Line_Type(g);
        if (!t) continue;
        double lo, ul, hi, uh;
        if (!Group_Strains(s, g, *p, lo, ul, hi, uh)) continue;
        if (t == 2) {
            // A ratio is positive when strain and limit have the same sign. With esu = 25, strains
            // of -1 and 5 give -0.04 and 0.2. A limit without its expected sign is skipped, which
            // also avoids dividing by zero.
            if (esu > 0.0) Update(u, lo / esu), Update(u, hi / esu);
            if (esl < 0.0) Update(u, lo / esl), Update(u, hi / esl);
        } else if (ec2 >= 0.0 || hi > 0.0 || e_sec > 0.0) {
            if (ec2 > 0.0) Update(u, lo / ec2), Update(u, hi / ec2);
            if (ecu < 0.0) Update(u, lo / ecu), Update(u, hi / ecu);
        } else {
            // The whole compression-limited class is compressed: the limit runs
            // from ec2 at the least compressed fibre to ecu at a zero strain there.
            const double A = e_sec * (ecu - ec2) / ec2;
            double r;
            // A zero strain at the least compressed fibre gives A = 0, where the full limit ecu
            // applies and the root below would divide by zero.
            if (A >= 0.0) {
                r = lo / ecu;
            } else {
                const double D = ecu * ecu - 4.0 * A * lo;
                if (D < 0.0) {
                    r = lo / ec2;
                } else {
                    // xr solves A*x*x - ecu*x + lo = 0. With ecu = -3.5, ec2 = -2, e_sec = -1 and
                    // lo = -2, A is -0.75, D is 6.25 and xr is 2/3; lo lies between ecu * xr and
                    // ec2 * xr, so r = xr.
                    const double xr = (std::sqrt(D) + ecu) / (2.0 * A);
                    if (lo > ec2 * xr) {
                        r = lo / ec2;
                    } else if (xr * ecu <= lo) {
                        r = xr;
                    } else {
                        r = lo / ecu;
                    }
                }
            }
            if (std::isfinite(r) && r > u.highest_positive) u.highest_positive = r;
        }
        u.highest = u.highest_positive;
    }
    *out = u;
    return 1;
}

int Solid_Limit_State_Plane(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *dom,
                            Solid_Strain_Plane_Rec *out)
{
    if (!s || !dom || !out) return 0;
    if (s->flags & solid_flag_hull_mode) return Solid_Hull_Limit_Plane(s, dom, out);
    double u1, u2, u3;
    Unit_Coordinates(s, dom->angle, u1, u2, u3);
    // Unit_Coordinates left the coordinates prepared for turned axes; this brings them back to the
    // section's own.
    if (!Solid_Prepare(s, 0)) return 0;
    const double ecu = s->limits[0], ec2 = s->limits[1], esu = s->limits[3];
    double d = dom->d;
    if (!(d >= 0.0)) d = 0.0; // NaN counts as the lower bound
    if (d > 33.0) d = 33.0;
    double e1, eb, ub;
    // The four ranges join without a jump at 5, 6 and 16. With ecu = -3.5, ec2 = -2 and esu = 25,
    // d = 2.5 gives e1 = -2.75 and eb = -1, d = 11 gives -3.5 and 12.5, and d = 33 gives 25 at
    // both fibres. Between 5 and 6 only the fibre of zero strain moves, from u2 to u3.
    if (d <= 5.0) {
        e1 = ec2 + d / 5.0 * (ecu - ec2), eb = (1.0 - d / 5.0) * ec2, ub = u2;
    } else if (d <= 6.0) {
        e1 = ecu, eb = 0.0, ub = (6.0 - d) * u2 + (d - 5.0) * u3;
    } else if (d <= 16.0) {
        e1 = ecu, eb = (d - 6.0) * 0.1 * esu, ub = u3;
    } else {
        e1 = ecu + (d - 16.0) / 17.0 * (esu - ecu), eb = esu, ub = u3;
    }
    double k = 0.0, e0 = 0.0;
    if (ub > u1) {
        // Line through (u1, e1) and (ub, eb). For (-0.2, -3.5) and (0.3, 12.5), k is 32 and e0 is
        // 2.9.
        k = (e1 - eb) / (u1 - ub);
        e0 = (eb * u1 - e1 * ub) / (u1 - ub);
    }
    *out = {dom->angle, e0, k, 0.0};
    return 1;
}

int Solid_Integrate_Limit_State(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d, double factor,
                                Solid_Forces_Rec *out)
{
    if (!out) return 0;
    Solid_Strain_Plane_Rec P{};
    if (!Solid_Limit_State_Plane(s, d, &P)) return 0;
    return Solid_Integrate(s, &P, factor, out);
}

int Solid_Strain_Plane_Neutral_Axis(const Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double *out)
{
    if (!s || !p || !out) return 0;
    const double th = p->angle, e0 = p->strain, k = p->curvature;
    // The axis runs at right angles to the gradient. The extra full turn for angles below -pi/2
    // keeps the result from going negative: -pi becomes 1.5 pi.
    out[0] = th < -M_PI / 2.0 ? th + 2.5 * M_PI : th + M_PI / 2.0;
    double a;
    if (std::fabs(e0) <= 1e10 * std::fabs(k)) {
        a = -e0 / k;
    } else {
        // A nearly uniform strain puts the axis very far off; the distance is held at 1e10 with
        // the sign that -e0 / k would have.
        a = e0 * k > 0.0 ? -1e10 : 1e10;
    }
    if (!std::isfinite(a)) a = 0.0; // e0 = k = 0: no neutral axis, the origin is taken
    out[1] = a * std::cos(th);
    out[2] = a * std::sin(th);
    return 1;
}

int Solid_Limit_State_Strain_Extremes(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d,
                                      Solid_Strain_Extremes_Rec *out)
{
    Solid_Strain_Plane_Rec P{};
    if (!out || !Solid_Limit_State_Plane(s, d, &P)) return 0;
    return Solid_Strain_Extremes(s, &P, out);
}

int Solid_Plane_Through_Fibre_Strains(Solid_Section_Rec *s, const double *v, int flags,
                                      Solid_Strain_Plane_Rec *out)
{
    if (!s || !v || !out) return 0;
    Solid_Strain_Extremes_Rec a{}, c{};
    const Solid_Strain_Plane_Rec ones = {v[0], 1.0, 0.0, 0.0};
    const Solid_Strain_Plane_Rec unit = {v[0], 0.0, 1.0, 0.0};
    if (!Solid_Strain_Extremes(s, &ones, &a) || !Solid_Strain_Extremes(s, &unit, &c)) return 0;
    // Flag 2 takes the lowest fibre from the type-2 lines, flag 0x10 the highest from the type-1
    // lines. The plane then follows from a1*e0 + p1*k = v[1] and b2*e0 + p2*k = v[2] by Cramer's
    // rule; D is 0 when these two equations do not fix a single plane.
    const double a1 = (flags & 2) ? a.lo2 : a.lo1;
    const double b2 = (flags & 0x10) ? a.hi1 : a.hi2;
    const double p1 = (flags & 2) ? c.u_lo2 : c.u_lo1;
    const double p2 = (flags & 0x10) ? c.u_hi1 : c.u_hi2;
    const double D = a1 * p2 - b2 * p1;
    if (D == 0.0) return 0;
    *out = {v[0], (p2 * v[1] - p1 * v[2]) / D, (a1 * v[2] - b2 * v[1]) / D, 0.0};
    return 1;
}

int Solid_Limit_State_Derivatives(Solid_Section_Rec *s, const Solid_Strain_Domain_Rec *d, double h,
                                  double *out)
{
    if (!s || !d || !out) return 0;
    // The steps are the same share h of both parameter ranges, 2 pi for the angle and 33 for d; h
    // of 0 or less means 1e-4.
    double dth = 2.0 * M_PI * h, dd = 33.0 * h;
    if (h <= 0.0) dth = 2.0 * M_PI * 1e-4, dd = 33.0 * 1e-4;
    Solid_Strain_Plane_Rec a{}, b{}, c{}, e{};
    const Solid_Strain_Domain_Rec da = {d->angle + dth, d->d}, db = {d->angle - dth, d->d};
    const Solid_Strain_Domain_Rec dc = {d->angle, d->d + dd}, de = {d->angle, d->d - dd};
    if (!Solid_Limit_State_Plane(s, &da, &a) || !Solid_Limit_State_Plane(s, &db, &b) ||
        !Solid_Limit_State_Plane(s, &dc, &c) || !Solid_Limit_State_Plane(s, &de, &e))
        return 0;
    const double e_th = (a.strain - b.strain) / (2 * dth), k_th = (a.curvature - b.curvature) / (2 * dth);
    const double e_d = (c.strain - e.strain) / (2 * dd), k_d = (c.curvature - e.curvature) / (2 * dd);
    const double det = k_th * e_d - e_th * k_d;
    out[0] = out[1] = out[2] = out[3] = 0.0;
    if (det != 0.0) {
        // Inverts the 2 by 2 matrix of central differences: out[1] and out[2] are the rates of d
        // with strain and with curvature. out[0] and out[3] stay 0.
        out[1] = k_th / det;
        out[2] = -e_th / det;
    } else {
        // Without an invertible matrix, a quantity that does not change with the angle can still
        // give its own rate of d.
        if (e_th == 0.0 && e_d != 0.0) out[1] = 1.0 / e_d;
        if (k_th == 0.0 && k_d != 0.0) out[2] = 1.0 / k_d;
    }
    return 1;
}
