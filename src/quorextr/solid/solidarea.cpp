// Area values and transformations of a solid section.
#include "quorextr/solid/solidarea.h"

#include "quorextr/solid/solidgrp.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlaw.h"
#include "quorextr/solid/solidprep.h"

#include <cmath>

namespace {

// The low kind bits choose which flag is tested; kind 2 is split further by the group's option
// word.
bool Selected(const Solid_Group_Rec *g, int sel)
{
    const int t = g->material->kind & solid_kind_type_mask;
    if (t == 1) return sel & solid_sel_type1;
    if (t == 2) return g->option != 0 ? (sel & solid_sel_type2_option) : (sel & solid_sel_type2);
    return sel & solid_sel_other;
}

// A line state with one segment over all strains: constant 1 or sigma = eps.
Solid_Material_Rec Unit_Law(bool linear, double e0, double k)
{
    // The plane in integ_plane has angle 0, so its gradient runs along the first axis. With e0 = 0
    // and k = 1 the linear law returns the coordinate u itself as stress.
    Solid_Material_Rec m{};
    m.n_segments = 1;
    Solid_Law_Segment_Rec &s = m.segments[0];
    s.upper_strain = solid_no_limit;
    s.scale = 1.0;
    s.kind = linear ? 1 : 0;
    s.start_stress = linear ? 0.0 : 1.0;
    s.increment = linear ? 1.0 : 0.0;
    m.integ_plane = {0.0, e0, k, 0.0};
    return m;
}

// Prepares the section again so that the integration works in the new axes, even when setting them
// failed. With by = 0 it restores the axes saved in a.
[[nodiscard]] int Turn(Solid_Section_Rec *s, const double *a, double by)
{
    const int set = Solid_Set_Axes(s, a[0], a[1], a[2] + by, 0);
    return Solid_Prepare(s, 0) && set;
}

} // namespace

// Level 1 stops at area and centroid, 2 adds second moments, higher levels and level <= 0 also add
// Igg. A failing group does not stop the others, so on return 0 out may hold partial sums. The
// section's own axes are turned on the way and set back for each group.
int Solid_Area_Values(Solid_Section_Rec *s, int selection, int level, Solid_Area_Values_Rec *out)
{
    if (!out) return 0;
    *out = Solid_Area_Values_Rec{};
    if (!s) return 0;
    if (level <= 0) level = 1000;
    int ok = Solid_Prepare(s, 0);
    const Solid_Material_Rec constant = Unit_Law(false, 1.0, 0.0);
    const Solid_Material_Rec linear = Unit_Law(true, 0.0, 1.0);
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (!g || !g->material || !Selected(g, selection) || g->factor == 0.0) continue;
        const double f = g->factor;
        Solid_Result_Rec r{};
        if (!Solid_Integrate_Group_Kind(&constant, g, f, &r, solid_int_results, nullptr)) {
            ok = 0;
            continue;
        }
        out->A += r.v[0];
        // The third result is minus the integral of u times stress, hence the sign. Both values
        // are first moments until the division by A.
        out->uc += -r.v[2];
        out->vc += r.v[1];
        if (level == 1) continue;
        r = Solid_Result_Rec{};
        ok &= Solid_Integrate_Group_Kind(&linear, g, f, &r, solid_int_results, nullptr);
        out->Iuu += -r.v[2];
        out->Iuv += r.v[1];
        // Saved because Turn overwrites s->axes. A quarter turn puts the first axis along v, so
        // the same linear law then yields the integral of v² instead of u².
        const double A1[3] = {s->axes[0], s->axes[1], s->axes[2]};
        ok &= Turn(s, A1, M_PI / 2.0);
        r = Solid_Result_Rec{};
        ok &= Solid_Integrate_Group_Kind(&linear, g, f, &r, solid_int_results, nullptr);
        out->Ivv += -r.v[2];
        ok &= Turn(s, A1, 0.0);
        if (level == 2) continue;
        if ((solid_global_flags & 0x10000) && Solid_Initial_Strain_Active(&g->initial)) {
            const Solid_Plane_Components_Rec gi = {g->initial.g0, g->initial.gy, g->initial.gz, 0.0};
            Solid_Plane_Components_Rec ga{};
            ok &= Solid_Components_To_Axes(&gi, A1[0], A1[1], A1[2], &ga);
            Solid_Strain_Plane_Rec P{};
            ok &= Solid_Plane_From_Components(&ga, &P);
            double th = P.angle;
            if (th > M_PI) th -= 2.0 * M_PI;
            const bool turned = std::fabs(th) > 1e-10;
            if (turned) {
                ok &= Turn(s, A1, th);
                // ga still refers to the axes before the turn, so the components are taken again
                // from the untransformed gi.
                ok &= Solid_Components_To_Axes(&gi, s->axes[0], s->axes[1], s->axes[2], &ga);
            }
            // After the turn the gradient lies along the first axis.
            const Solid_Material_Rec lin = Unit_Law(true, ga.e0, ga.ky);
            const double G[3] = {ga.e0, ga.ky, ga.kz};
            r = Solid_Result_Rec{};
            if (g->kind == solid_group_points || g->kind == solid_group_polygon) {
                ok &= Solid_Integrate_Group_Kind(&lin, g, f, &r, solid_int_results, G);
                out->Igg += r.v[3];
            }
            if (turned) ok &= Turn(s, A1, 0.0);
        }
    }
    if (out->A != 0.0) {
        out->uc /= out->A;
        out->vc /= out->A;
    }
    if (level != 1) {
        // Parallel axis shift to the centroid, for local use: A = 2, uc = 3 and Iuu = 20 give Iu =
        // 20 - 2 * 9 = 2. The stored Ivv, Iuu and Iuv stay about the origin.
        const double Iv = out->Ivv - out->A * out->vc * out->vc;
        const double Iu = out->Iuu - out->A * out->uc * out->uc;
        const double Iuv = out->Iuv - out->A * out->uc * out->vc;
        if (std::fabs(Iuv) <= (std::fabs(Iu) + std::fabs(Iv)) * 1e-10) {
            out->I1 = Iv, out->I2 = Iu, out->angle = 0.0;
        } else {
            // I1 is the moment that tends to Iv as the angle tends to 0, not the larger one, so a
            // fold by a quarter turn swaps the pair. With Iv = 1, Iu = 3, Iuv = 1, phi starts at
            // -3π/8 with moments 3.41 and 0.59; folding gives π/8, I1 = 0.59, I2 = 3.41.
            double phi = 0.5 * std::atan2(-2.0 * Iuv, Iv - Iu);
            const double R = std::sqrt((Iv - Iu) * (Iv - Iu) + 4.0 * Iuv * Iuv);
            const double I1 = (Iu + Iv + R) / 2.0, I2 = (Iu + Iv - R) / 2.0;
            double a = I1, b = I2;
            if (phi >= M_PI / 2.0) {
                phi -= M_PI, a = I2, b = I1;
            } else if (phi <= -M_PI / 2.0) {
                phi += M_PI, a = I2, b = I1;
            }
            if (phi > M_PI / 4.0) {
                phi -= M_PI / 2.0, std::swap(a, b);
            } else if (phi < -M_PI / 4.0) {
                phi += M_PI / 2.0, std::swap(a, b);
            }
            out->I1 = a, out->I2 = b, out->angle = phi;
        }
    }
    return ok;
}

int Solid_Plane_To_Axes(const Solid_Strain_Plane_Rec *p, double y0, double z0, double alpha,
                        Solid_Strain_Plane_Rec *out, int flags)
{
    if (!p || !out) return 0;
    double a[3] = {y0, z0, alpha};
    (void)Solid_Invert_Axes(a, a, flags & 1); // fails only for a null array
    const Solid_Strain_Plane_Rec q = *p;
    *out = q;
    // The strain is read at the new origin, while the curvature stays: strain 0.001, curvature
    // 0.002, angle 0 and a[0] = 0.5 give 0.002. The angle below is not folded back into a fixed
    // range.
    out->strain = q.strain + q.curvature * (std::cos(q.angle) * a[0] + std::sin(q.angle) * a[1]);
    out->angle = q.angle - a[2];
    return 1;
}

int Solid_Plane_To_Axes_Rec(const Solid_Strain_Plane_Rec *p, const double *axes, Solid_Strain_Plane_Rec *out,
                            int flags)
{
    if (!axes) return 0;
    return Solid_Plane_To_Axes(p, axes[0], axes[1], axes[2], out, flags);
}

int Solid_Forces_To_Axes(const Solid_Forces_Rec *f, double y0, double z0, double alpha, Solid_Forces_Rec *out,
                         int flags)
{
    if (!f || !out) return 0;
    double a[3] = {y0, z0, alpha};
    (void)Solid_Invert_Axes(a, a, flags & 1); // fails only for a null array
    const Solid_Forces_Rec F = *f;
    // Mz counts the y lever negatively, so N = 10 and a[0] = 0.2 add 2 to it. The shift precedes
    // the rotation because the origin is given in the old axes.
    double My = F.My - a[1] * F.N, Mz = F.Mz + a[0] * F.N;
    if (a[2] != 0.0) {
        const double c = std::cos(a[2]), s = std::sin(a[2]);
        const double m1 = c * My + s * Mz, m2 = c * Mz - s * My;
        My = m1, Mz = m2;
    }
    *out = {F.N, My, Mz, F.W};
    return 1;
}

int Solid_Forces_To_Axes_Rec(const Solid_Forces_Rec *f, const double *axes, Solid_Forces_Rec *out, int flags)
{
    if (!axes) return 0;
    return Solid_Forces_To_Axes(f, axes[0], axes[1], axes[2], out, flags);
}

int Solid_Forces_From_Axes(const Solid_Forces_Rec *f, double y0, double z0, double alpha,
                           Solid_Forces_Rec *out, int flags)
{
    if (!f || !out) return 0;
    double a[3] = {y0, z0, alpha};
    (void)Solid_Invert_Axes(a, a, flags & 1); // fails only for a null array
    const Solid_Forces_Rec F = *f;
    // Reverses the order of Solid_Forces_To_Axes: rotate back first, then restore the lever terms
    // of the origin.
    double My = F.My, Mz = F.Mz;
    if (a[2] != 0.0) {
        const double c = std::cos(a[2]), s = std::sin(a[2]);
        const double m1 = c * My - s * Mz, m2 = c * Mz + s * My;
        My = m1, Mz = m2;
    }
    *out = {F.N, My + a[1] * F.N, Mz - a[0] * F.N, F.W};
    return 1;
}

int Solid_Forces_From_Axes_Rec(const Solid_Forces_Rec *f, const double *axes, Solid_Forces_Rec *out,
                               int flags)
{
    if (!axes) return 0;
    return Solid_Forces_From_Axes(f, axes[0], axes[1], axes[2], out, flags);
}

int Solid_Add_Components(const double *a, const double *b, double *out)
{
    if (!out) return 0;
    // A null operand counts as zeros.
    for (int i = 0; i < 4; ++i) out[i] = (a ? a[i] : 0.0) + (b ? b[i] : 0.0);
    return 1;
}

int Solid_Node_Bounds(const Solid_Section_Rec *s, double *out, int which)
{
    if (!s || !out) return 0;
    bool any = false;
    double b[4] = {0, 0, 0, 0};
    for (int i = 0; i < Solid_Node_Count(s); ++i) {
        const Solid_Node_Rec *n = Solid_Node_At(s, i);
        if (!n) continue;
        const double y = which == 0 ? n->y : n->yc, z = which == 0 ? n->z : n->zc;
        if (!any) {
            b[0] = b[1] = y, b[2] = b[3] = z, any = true;
        } else {
            b[0] = std::fmin(b[0], y), b[1] = std::fmax(b[1], y);
            b[2] = std::fmin(b[2], z), b[3] = std::fmax(b[3], z);
        }
    }
    // The order is y min, y max, z min, z max. Without a node out stays untouched although the
    // result is 1.
    if (any)
        for (int i = 0; i < 4; ++i) out[i] = b[i];
    return 1;
}

int Solid_Mean_Pre_Strain(Solid_Section_Rec *s, int selection, Solid_Strain_Plane_Rec *out)
{
    if (!out) return 0;
    *out = Solid_Strain_Plane_Rec{};
    if (!s) return 0;
    int ok = Solid_Prepare(s, 0);
    double A = 0.0, P0 = 0.0, P1 = 0.0, P2 = 0.0;
    const Solid_Material_Rec constant = Unit_Law(false, 1.0, 0.0);
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (!g || !g->material || !Selected(g, selection) || g->factor == 0.0) continue;
        Solid_Result_Rec r{};
        if (!Solid_Integrate_Group_Kind(&constant, g, g->factor, &r, solid_int_results, nullptr)) {
            ok = 0;
            continue;
        }
        A += r.v[0];
        const Solid_Material_Rec lin =
            Unit_Law(true, g->material->pre_plane.strain, g->material->pre_plane.curvature);
        r = Solid_Result_Rec{};
        ok &= Solid_Integrate_Group_Kind(&lin, g, g->factor, &r, solid_int_results, nullptr);
        P0 += r.v[0], P1 += r.v[1], P2 += r.v[2];
    }
    // Turns the sums into averages over the selected area; zero area gives a zero plane.
    const double sc = A > 0.0 ? 1.0 / A : A;
    const double a = P2 * sc, b = P1 * sc;
    // For a = b = 0, -a is -0.0 and atan2 would return π, so the angle is set to 0 explicitly.
    // Negative angles move up by a full turn.
    double th = (a == 0.0 && b == 0.0) ? 0.0 : std::atan2(b, -a);
    if (th < 0.0) th += 2.0 * M_PI;
    *out = {th, P0 * sc, std::sqrt(a * a + b * b), 0.0};
    return ok;
}

int Solid_Tension_Compression_Resultants(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double factor,
                                         double *out)
{
    if (!s || !p || !out) return 0;
    int ok = 1;
    // Mode 1 fills out[0..2], mode 2 out[3..5]. Each pass prepares the section afresh before the
    // materials become one-sided.
    for (int mode = 1; mode <= 2; ++mode) {
        ok &= Solid_Prepare(s, 0);
        ok &= Solid_Prepare_Materials_One_Sided(s, mode);
        Solid_Forces_Rec F{};
        ok &= Solid_Integrate(s, p, factor, &F);
        double *o = out + 3 * (mode - 1);
        o[0] = F.N;
        // N = 5 with Mz = -1 acts at y = 0.2; a part without force gets the point (0, 0).
        o[1] = F.N != 0.0 ? -F.Mz / F.N : 0.0;
        o[2] = F.N != 0.0 ? F.My / F.N : 0.0;
    }
    // Reached even after a failed pass, so the materials are prepared again in either case.
    ok &= Solid_Prepare_All_Materials(s);
    return ok;
}
