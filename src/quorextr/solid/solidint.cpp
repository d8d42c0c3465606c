// Solid section integration.
#include "quorextr/solid/solidint.h"

#include "quorextr/solid/solidgrp.h"

#include <cmath>

namespace {

// Sums the internal forces of a section, and on request their tangent, group by group for a given
// strain plane. Integrate_Section turns the section's axes into the plane's direction, so that
// strain varies along the first axis only, and Solid_Integrate_Group turns them further when
// pre-strain or initial strain tilts the plane. Results are turned back before they are summed,
// and the global factors come last. The section's axes and the material's pre_plane are changed
// during a call and restored afterwards, so one section or material must not be integrated from
// two threads at once.
bool Is_Type2(const Solid_Material_Rec *m) { return m && (m->kind & solid_kind_type_mask) == 2; }

// Turns the resultants and the tangent of an accumulator back by beta (from
// axes turned by beta into the axes before the turn). with_w also turns the
// entries that couple W with the curvatures.
void Rotate_Back(Solid_Result_Rec &r, double beta, bool with_w)
{
    const double c = std::cos(beta), s = std::sin(beta);
    const double m1 = r.v[1], m2 = r.v[2];
    r.v[1] = c * m1 - s * m2;
    r.v[2] = s * m1 + c * m2;
    // The first pass turns the second index of the tangent, the next one the first index, together
    // R * K * R^T. Both old values are read before either is overwritten.
    for (int j = 0; j < 4; ++j) {
        if (j == 3 && !with_w) continue;
        const double a = Solid_K(r, j, 1), b = Solid_K(r, j, 2);
        Solid_K(r, j, 1) = c * a - s * b;
        Solid_K(r, j, 2) = s * a + c * b;
    }
    for (int i = 0; i < 4; ++i) {
        if (i == 3 && !with_w) continue;
        const double a = Solid_K(r, 1, i), b = Solid_K(r, 2, i);
        Solid_K(r, 1, i) = c * a - s * b;
        Solid_K(r, 2, i) = s * a + c * b;
    }
}

[[nodiscard]] int Set_Axes_Block(Solid_Section_Rec *s, const double *a)
{
    const int set = Solid_Set_Axes(s, a[0], a[1], a[2], 0);
    // Solid_Prepare stands first so that it runs even when setting the axes failed; the next group
    // then finds the section prepared for the restored axes.
    return Solid_Prepare(s, 0) && set;
}

void Apply_Factors(Solid_Result_Rec &r, bool tangent)
{
    if (!solid_global_factors.on) return;
    const double *f = solid_global_factors.f;
    for (int i = 0; i < 4; ++i) r.v[i] *= f[i];
    if (!tangent) return;
    // Rows count strain variables and columns force components, and 1 and 2 cross over between
    // them, so row j takes the factor of component p[j].
    static const int p[4] = {0, 2, 1, 3};
    // The entry pairing each component with its own variable: N-eps0, M2-k_u, M1-k_v, W-w.
    static const int own_row[4] = {0, 2, 1, 3};
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // A zero factor clears the component's row and column, which would make the tangent
            // singular. With f[2] = 0, row 1 and column 2 become zero except for K(1, 2), which
            // gets 1e-6.
            if (f[i] == 0.0 && own_row[i] == j) {
                Solid_K(r, j, i) = 1e-6;
            } else {
                Solid_K(r, j, i) *= f[i] * f[p[j]];
            }
        }
}

[[nodiscard]] int Integrate_Section(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                                    int flags, Solid_Result_Rec &out)
{
    out = Solid_Result_Rec{};
    if (!s || !p) return 0;
    const double A0[3] = {s->axes[0], s->axes[1], s->axes[2]};
    const double theta = p->angle;
    int ok = theta != 0.0 ? Solid_Set_Axes(s, A0[0], A0[1], A0[2] + theta, 0) : 1;
    ok &= Solid_Prepare(s, 0);
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (!g || !g->material) continue;
        Solid_Material_Rec *m = g->material;
        // The caller's factor reaches type-2 groups with a nonzero option only; the group's own
        // factor applies to all.
        double weight = (Is_Type2(m) && g->option != 0) ? factor : 1.0;
        weight *= g->factor;
        if (weight == 0.0) continue;
        if (!Solid_Integrate_Group(s, m, p, g, weight, &out, flags)) {
            // The remaining groups are still summed, so after a failure out holds a partial
            // result.
            ok = 0;
            continue;
        }
        Solid_Material_Rec *sec = m->secondary;
        // The secondary line is integrated over the same group and strain. With a secondary_weight
        // of -1, as the predefined lines have, its forces are subtracted. The test against m keeps
        // a line from being its own secondary.
        if (sec && sec != m && m->secondary_weight != 0.0) {
            Solid_Result_Rec r{};
            if (!Solid_Integrate_Group(s, sec, p, g, m->secondary_weight * weight, &r, flags)) ok = 0;
            ok &= Solid_Add_Results(&out, &r, &out);
        }
    }
    if (theta != 0.0) {
        Rotate_Back(out, theta, (s->options.option & 0x2000) != 0);
        // Only the axes are put back here, without a Solid_Prepare; code that needs prepared
        // coordinates afterwards has to call it.
        ok &= Solid_Set_Axes(s, A0[0], A0[1], A0[2], 0);
    }
    // Has to follow the turn back, because the factors belong to the components in the section's
    // own axes.
    Apply_Factors(out, (flags & solid_int_tangent) != 0);
    return ok;
}

} // namespace

// The strain integrated is the plane minus P.scale times the group's initial strain plus the
// material's pre-strain. A null plane counts as zero strain. The result is added to acc, not
// stored over it.
int Solid_Integrate_Group(Solid_Section_Rec *s, Solid_Material_Rec *m, const Solid_Strain_Plane_Rec *p,
                          const Solid_Group_Rec *g, double weight, Solid_Result_Rec *acc, int flags)
{
    if (!s || !m || !g || !acc) return 0;
    if (g->kind < 0 || g->kind > 3) return 0;
    if (weight == 0.0) return 1;
    const Solid_Strain_Plane_Rec P = p ? *p : Solid_Strain_Plane_Rec{};
    const double A1[3] = {s->axes[0], s->axes[1], s->axes[2]};
    const bool initial = (s->options.option & 0x2000) && Solid_Initial_Strain_Active(&g->initial);
    double G[3] = {0.0, 0.0, 0.0};
    int ok = 1;
    if (initial) {
        const Solid_Plane_Components_Rec gi = {g->initial.g0, g->initial.gy, g->initial.gz, 0.0};
        Solid_Plane_Components_Rec ga{};
        ok &= Solid_Components_To_Axes(&gi, A1[0], A1[1], A1[2], &ga);
        G[0] = ga.e0, G[1] = ga.ky, G[2] = ga.kz;
    }
    // The scaling below works on the material itself, so the original is saved and put back at the
    // end; otherwise each call would scale it again.
    const Solid_Strain_Plane_Rec saved_pre = m->pre_plane;
    bool pre = m->pre_plane.strain != 0.0 || m->pre_plane.curvature != 0.0;
    if (pre && solid_pre_strain_scale != 1.0) {
        m->pre_plane.strain *= solid_pre_strain_scale;
        m->pre_plane.curvature *= solid_pre_strain_scale;
    }
    const bool with_initial_offset = initial && P.scale != 0.0;
    double beta = 0.0;
    if (!pre && !with_initial_offset) {
        // The angle is dropped because the caller has already turned the axes into the plane's
        // direction.
        m->integ_plane = {0.0, P.strain, P.curvature, 0.0};
    } else {
        Solid_Strain_Plane_Rec off{};
        if (with_initial_offset) {
            const Solid_Plane_Components_Rec c = {-P.scale * G[0], -P.scale * G[1], -P.scale * G[2], 0.0};
            ok &= Solid_Plane_From_Components(&c, &off);
        }
        if (pre) ok &= Solid_Add_Planes(&off, &m->pre_plane, &off);
        const Solid_Strain_Plane_Rec base = {0.0, P.strain, P.curvature, 0.0};
        Solid_Strain_Plane_Rec C{};
        ok &= Solid_Add_Planes(&base, &off, &C);
        // The offsets can tilt the sum away from the first axis. The axes then follow by beta, and
        // the initial strain's gradient is carried into the turned axes with the opposite rotation
        // to Rotate_Back.
        if (C.curvature != 0.0 && std::fabs(C.angle) > 1e-10) {
            beta = C.angle;
            ok &= Solid_Set_Axes(s, A1[0], A1[1], A1[2] + beta, 0);
            ok &= Solid_Prepare(s, 0);
            const double c = std::cos(beta), sn = std::sin(beta);
            const double gu = G[1], gv = G[2];
            G[1] = c * gu + sn * gv;
            G[2] = -sn * gu + c * gv;
        }
        C.angle = 0.0;
        C.scale = 0.0;
        m->integ_plane = C;
    }
    Solid_Result_Rec r{};
    ok &= Solid_Integrate_Group_Kind(m, g, weight, &r, flags, nullptr);
    if (initial) Solid_Apply_Initial_Strain_Block(&r, G, flags);
    if (beta != 0.0) {
        Rotate_Back(r, beta, initial);
        ok &= Set_Axes_Block(s, A1);
    }
    m->pre_plane = saved_pre;
    ok &= Solid_Add_Results(acc, &r, acc);
    return ok;
}

int Solid_Integrate(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                    Solid_Forces_Rec *out)
{
    if (!out) return 0;
    Solid_Result_Rec r{};
    const int ok = Integrate_Section(s, p, factor, solid_int_results, r);
    *out = {r.v[0], r.v[1], r.v[2], r.v[3]};
    return ok;
}

int Solid_Integrate_Tangent(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                            Solid_Result_Rec *out)
{
    if (!out) return 0;
    return Integrate_Section(s, p, factor, solid_int_results | solid_int_tangent, *out);
}

// A null operand counts as zeros, and out may be one of the operands since each entry is read
// before it is written. The 20 values are the 4 forces and the 16 tangent entries.
int Solid_Add_Results(const Solid_Result_Rec *a, const Solid_Result_Rec *b, Solid_Result_Rec *out)
{
    if (!out) return 0;
    for (int i = 0; i < 20; ++i) out->v[i] = (a ? a->v[i] : 0.0) + (b ? b->v[i] : 0.0);
    return 1;
}

int Solid_Plane_From_Components(const Solid_Plane_Components_Rec *c, Solid_Strain_Plane_Rec *out)
{
    if (!c || !out) return 0;
    const double k = std::sqrt(c->ky * c->ky + c->kz * c->kz);
    double th = k != 0.0 ? std::atan2(c->kz, c->ky) : 0.0;
    // Brings the angle into 0 to 2 pi: ky = 0, kz = -1 gives -pi/2 from atan2 and is stored as 3/2
    // pi.
    if (th < 0.0) th += 2.0 * M_PI;
    *out = {th, c->e0, k, c->w};
    return 1;
}

int Solid_Plane_To_Components(const Solid_Strain_Plane_Rec *p, Solid_Plane_Components_Rec *out)
{
    if (!p || !out) return 0;
    *out = {p->strain, p->curvature * std::cos(p->angle), p->curvature * std::sin(p->angle), p->scale};
    return 1;
}

// Planes are added as components, since angles and curvatures do not add directly. out may be a or
// b. The angle stays in the range of atan2, so a tiny negative tilt remains near 0 and passes the
// 1e-10 test in Solid_Integrate_Group.
int Solid_Add_Planes(const Solid_Strain_Plane_Rec *a, const Solid_Strain_Plane_Rec *b,
                     Solid_Strain_Plane_Rec *out)
{
    if (!out) return 0;
    Solid_Plane_Components_Rec ca{}, cb{};
    // both arguments are there, so the conversions cannot fail
    if (a) (void)Solid_Plane_To_Components(a, &ca);
    if (b) (void)Solid_Plane_To_Components(b, &cb);
    const double ky = ca.ky + cb.ky, kz = ca.kz + cb.kz;
    const double k = std::sqrt(ky * ky + kz * kz);
    *out = {k != 0.0 ? std::atan2(kz, ky) : 0.0, ca.e0 + cb.e0, k, ca.w + cb.w};
    return 1;
}

double Solid_Initial_Strain_At(const Solid_Initial_Strain_Rec *g, double y, double z)
{
    return g && Solid_Initial_Strain_Active(g) ? g->g0 + g->gy * y + g->gz * z : 0.0;
}

int Solid_Multiply_Factors(double *values, const double *factors)
{
    if (!values || !factors) return 0;
    for (int i = 0; i < 4; ++i) values[i] *= factors[i];
    return 1;
}

int Solid_Apply_Global_Factors(double *values)
{
    if (!values) return 0;
    if (solid_global_factors.on) return Solid_Multiply_Factors(values, solid_global_factors.f);
    return 1;
}

// The sign is reversed, so the result is the plane that cancels f times c: f = 2 and e0 = 0.5 give
// a strain of -1.
int Solid_Plane_From_Scaled_Components(const Solid_Plane_Components_Rec *c, double f,
                                       Solid_Strain_Plane_Rec *out)
{
    if (!c || !out) return 0;
    const Solid_Plane_Components_Rec m = {-f * c->e0, -f * c->ky, -f * c->kz, 0.0};
    if (!Solid_Plane_From_Components(&m, out)) return 0;
    out->scale = 0.0;
    return 1;
}
