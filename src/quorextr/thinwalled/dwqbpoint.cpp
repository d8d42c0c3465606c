// Values at points of the thin-walled section and stress points.
#include "quorextr/thinwalled/dwqbpoint.h"

#include <cmath>
#include <initializer_list>

#include "quorextr/thinwalled/dwqbflow.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Value of a distribution sampled at x = 0, 0.1, ..., 1 of the line (from node
// a) at the local coordinate x in [-1, 1]: quadratic through the three nearest
// samples, exact for the quadratic flows of a straight plate.
double Sample_At(const double s[DWQB_SAMPLES], double x)
{
    // Maps x = -1, 0, 1 to sample positions 0, 5, 10. The clamp makes an x beyond the line's ends
    // take the end sample instead of extrapolating.
    double p = (x + 1) * 5;
    p = std::fmin(std::fmax(p, 0.0), 10.0);
    int i = (int)std::lround(p);
    // The centre sample stays within 1 to 9 so that both neighbours exist. At x = -1 this gives i
    // = 1, u = -1 and returns exactly s[0]. At x = 0.5, p = 7.5, i = 8, u = -0.5 and the weights
    // of s[7], s[8], s[9] are 0.375, 0.75 and -0.125.
    i = i < 1 ? 1 : (i > 9 ? 9 : i);
    const double u = p - i;
    return s[i - 1] * u * (u - 1) / 2 + s[i] * (1 - u * u) + s[i + 1] * u * (u + 1) / 2;
}

// Linear from t_a at x = -1 to t_b at x = 1. Unlike Sample_At it does not clamp x, so a point
// beyond the line gets an extrapolated thickness.
double Thickness_At(const DWQB_Line_Rec *l, double x) { return ((1 - x) * l->t_a + (1 + x) * l->t_b) / 2; }

bool Values_Available() { return dwqb_section_values.A != 0; }

} // namespace

// Unit-load shear values at x: out[0] and out[1] for the two shear forces, out[2] the torsion flow
// constant across the thickness, out[3] the torsion part varying across it, out[4] = 1/t. For a
// non-null line, out[3] and out[4] are written only when the torsion constant and the thickness
// allow it, so callers zero the array beforehand if they need defined values.
int DWQB_Line_Shear_Values(const DWQB_Line_Rec *l, int mode, double out[5], double x, double phi, int per_t)
{
    if (!out) return 0;
    if (!l) {
        for (int k = 0; k < 5; ++k) out[k] = 0;
        return 1;
    }
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    // a flow is positive in the direction node a to b; the plain way's
    // samples hold S/I
    const bool flows = DWQB_Flows_In_Use() && l->result;
    double q1, q2;
    if (flows) {
        q1 = DWQB_Flow_Value(l->result->q1, x);
        q2 = DWQB_Flow_Value(l->result->q2, x);
        out[2] = l->result->qT_a;
    } else {
        // The minus brings the S/I samples to the same a-to-b direction as the result buffer's
        // flows, so the code below needs no case distinction.
        q1 = -Sample_At(l->q_y, x);
        q2 = -Sample_At(l->q_z, x);
        out[2] = l->q_T;
    }
    const double t = Thickness_At(l, x);
    if (t != 0) out[4] = 1 / t;
    // In mode 1 the angle counts from the principal axes; adding alpha turns it into one from the
    // y axis, in which q1 and q2 are given.
    if (mode == 1) phi += v.alpha;
    if (phi != 0) {
        const double c = std::cos(phi), s = std::sin(phi);
        // Both results need the old q1 and q2, hence the temporaries. At phi = π/2 the first value
        // becomes q2 and the second -q1.
        const double r1 = c * q1 + s * q2, r2 = c * q2 - s * q1;
        q1 = r1;
        q2 = r2;
    }
    out[0] = q1;
    out[1] = q2;
    if (per_t) {
        // Turns flows into stresses; a zero thickness yields zero stresses instead of a division
        // by zero. out[3] is not scaled here, because its branches below treat per_t themselves.
        const double it = t != 0 ? 1 / t : 0;
        out[0] *= it;
        out[1] *= it;
        out[2] *= it;
    }
    if (flows) {
        // the section's torsion constant and the line's own part of it from
        // the sums of the result buffer
        const double *R = DWQB_Result_Section()->sums;
        const double I_T = R[45] + R[46];
        if (I_T > 0) {
            if (per_t)
                out[3] = t / I_T;
            else if (l->length != 0)
                out[3] = l->result->sums[45] / (I_T * l->length);
        }
    } else if (v.I_T > 0) {
        if (per_t) {
            // Stress at the plate surface per unit torque, t / I_T. Init_Stress_Point multiplies
            // it by the position across the thickness.
            out[3] = t / v.I_T;
        } else if (l->length != 0) {
            const double dt = l->t_b - l->t_a;
            // The line's part of I_T per unit length over the whole. For a linear taper the mean
            // of t³ is t_m³ + t_m·dt²/4: with t_a = 1, t_b = 3, so t_m = 2 and dt = 2, that is 8 +
            // 2 = 10.
            out[3] = l->length / 3 * l->t_m * (l->t_m * l->t_m + dt * dt / 4) / (v.I_T * l->length);
        }
    }
    return 1;
}

// With stresses 0, out[0] is the warping ordinate about the requested pole, out[1] and out[2] are
// that pole in absolute coordinates and out[3] is the warping shear flow. With stresses set,
// out[0] is the ordinate about the shear centre over I_omega, whatever pole was passed, and out[3]
// is divided by the thickness.
int DWQB_Line_Warping_Values(const DWQB_Line_Rec *l, int mode, double out[5], double x, double py, double pz,
                             int stresses)
{
    if (!out) return 0;
    if (!l) {
        for (int k = 0; k < 5; ++k) out[k] = 0;
        return 1;
    }
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double t = Thickness_At(l, x);
    out[4] = t != 0 ? 1 / t : 0;
    double Py, Pz;
    DWQB_Axis_Point_At(&l->axis, x, &Py, &Pz);
    double wM;
    if (DWQB_Flows_In_Use() && l->result) {
        // the ordinate about the shear centre from the line's own, whose
        // pole the result record keeps
        const DWQB_Result_Rec &r = *l->result;
        out[3] = DWQB_Flow_Value(r.qw, x);
        wM = DWQB_Flow_Warping_At(l, x) + (r.pole_z - Pz) * v.y_M + (Py - r.pole_y) * v.z_M;
    } else {
        out[3] = -Sample_At(l->q_w, x);
        wM = Sample_At(l->omega_s, x);
    }
    if (!stresses) {
        // Mode 1 gives the pole relative to the centroid, mode 2 relative to the shear centre;
        // other modes take it as absolute.
        if (mode == 1) {
            py += v.y_s;
            pz += v.z_s;
        } else if (mode == 2) {
            py += v.y_M;
            pz += v.z_M;
        }
        out[1] = py;
        out[2] = pz;
        // the stored ordinates refer to the shear centre M
        out[0] = wM - (py - v.y_M) * (Pz - v.z_M) + (pz - v.z_M) * (Py - v.y_M);
        return 1;
    }
    // Without a positive warping constant the first three values stay as the caller set them; the
    // callers in Extremes and Init_Stress_Point pass zeroed arrays.
    if (v.I_omega > 0) {
        out[1] = v.y_M;
        out[2] = v.z_M;
        out[0] = wM / v.I_omega;
    }
    // out[4] was set above and is 0 for zero thickness, so the stress is then 0 too.
    out[3] *= out[4];
    return 1;
}

namespace {

// First point sets both records; later points widen them value by value.
void Track(const double val[], int count, bool *first, double *mn, double *mx)
{
    for (int k = 0; k < count; ++k) {
        if (*first) {
            mn[k] = mx[k] = val[k];
        } else if (val[k] < mn[k]) {
            mn[k] = val[k];
        } else if (val[k] > mx[k]) {
            mx[k] = val[k];
        }
    }
    *first = false;
}

// Samples one line at n evenly spaced stations, both ends included, and widens the tracker's
// extremes. n below 2 means 11 stations; n = 5 gives x = -1, -0.5, 0, 0.5, 1. The started flag
// carries over from line to line, so it must be 0 before the first line and left alone until the
// last.
template <class F>
[[nodiscard]] int Track_Line(DWQB_Line_Rec *l, DWQB_Extremes_Tracker_Rec *t, F values, bool warping)
{
    if (!t || !t->min || !t->max) return 0;
    const int n = t->n < 2 ? 11 : t->n;
    for (int i = 0; i < n; ++i) {
        double val[5] = {0, 0, 0, 0, 0};
        // A null line contributes zeros, which count towards the extremes like other values.
        if (l) values(l, -1 + 2.0 * i / (n - 1), val);
        // The very first station sets all five entries, including the two that the warping case
        // never widens afterwards.
        if (!t->started) {
            for (int k = 0; k < 5; ++k) t->min[k] = t->max[k] = val[k];
            t->started = 1;
            continue;
        }
        for (int k = 0; k < 5; ++k) {
            // For warping, entries 1 and 2 hold pole coordinates and not a distribution, so they
            // keep the value of the first station.
            if (warping && (k == 1 || k == 2)) continue;
            // With f false, Track only widens: the entry was already set by the first station.
            bool f = false;
            Track(&val[k], 1, &f, &t->min[k], &t->max[k]);
        }
    }
    return 1;
}

template <class F>
int Extremes(int n, double min[5], double max[5], F values, bool warping)
{
    // The zeros are also the answer for a model without lines. Either output array may be null.
    double mn[5] = {0, 0, 0, 0, 0}, mx[5] = {0, 0, 0, 0, 0};
    DWQB_Extremes_Tracker_Rec t{0, 0, n, 0, {0, 0}, mn, mx};
    // the tracker holds its own minimum and maximum: tracking cannot fail
    for (DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) (void)Track_Line(l, &t, values, warping);
    for (int k = 0; k < 5; ++k) {
        if (min) min[k] = mn[k];
        if (max) max[k] = mx[k];
    }
    return 1;
}

} // namespace

// Runs the shear values over the lines of the model, with angle and mode as in
// DWQB_Line_Shear_Values. Lines of type 1 are included here, whereas DWQB_Normal_Factor_Extremes
// leaves them out.
int DWQB_Section_Shear_Extremes(int mode, int n, double min[5], double angle, double max[5], int per_t)
{
    return Extremes(
        n, min, max,
        [&](const DWQB_Line_Rec *l, double x, double val[5]) {
            // val is a local array: the call cannot fail
            (void)DWQB_Line_Shear_Values(l, mode, val, x, angle, per_t);
        },
        false);
}

// ---------------------------------------------------------------------------
// Stress points

int DWQB_To_Absolute_Point(int system, double y, double z, double *out_y, double *out_z)
{
    // System 0 is absolute, 1 relative to the centroid, 2 relative to the shear centre. y and z
    // come by value, so the outputs may be the very variables passed in, which
    // DWQB_Normal_Stress_Factors relies on.
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    double dy = 0, dz = 0;
    if (system == 1) {
        dy = v.y_s;
        dz = v.z_s;
    } else if (system == 2) {
        dy = v.y_M;
        dz = v.z_M;
    } else if (system != 0) {
        // An unknown system still writes the point, unshifted, so callers that ignore the result
        // get defined coordinates.
        if (out_y) *out_y = y;
        if (out_z) *out_z = z;
        return 0;
    }
    if (out_y) *out_y = y + dy;
    if (out_z) *out_z = z + dz;
    return 1;
}

int DWQB_To_Absolute_Angle(int system, double angle, double *out)
{
    // System 1 counts from the principal axis, 0 from the y axis. An unknown system returns 0 but
    // still passes the angle through.
    int r = 1;
    if (system == 1)
        angle += dwqb_section_values.alpha;
    else if (system != 0)
        r = 0;
    if (out) *out = angle;
    return r;
}

// Normal stress at (y, z) per unit N, M_1 and M_2. The factors are first formed about the
// principal axes through the centroid, then the moment factors are turned to the requested axes.
int DWQB_Normal_Stress_Factors(double y, double z, int reference_system, double ry, double rz,
                               int angle_system, double angle, double out[3])
{
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0;
    // A section without area leaves all factors zero and still counts as success.
    if (!Values_Available()) return 1;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    // an unknown system takes the point as absolute
    (void)DWQB_To_Absolute_Point(reference_system, ry, rz, &ry, &rz);
    const double a = v.alpha;
    // Angle of the requested axes from the principal ones. In system 0 with alpha = 0.3 and angle
    // = 0.3, beta is 0 and the rotation below is skipped.
    const double beta = angle + (angle_system == 1 ? a : 0) - a;
    const double c = std::cos(a), s = std::sin(a);
    auto principal = [&](double py, double pz, double *xi, double *eta) {
        const double dy = py - v.y_s, dz = pz - v.z_s;
        *xi = a != 0 ? dy * c + dz * s : dy;
        *eta = a != 0 ? dz * c - dy * s : dz;
    };
    double xi_p, eta_p, xi_r, eta_r;
    principal(y, z, &xi_p, &eta_p);
    principal(ry, rz, &xi_r, &eta_r);
    double fN = v.A != 0 ? 1 / v.A : 0, f1 = 0, f2 = 0;
    // the normal force acts at the reference point and the moments are taken
    // about it: the moments about the centroid are M_1 + N·η_R and
    // M_2 − N·ξ_R
    if (v.I_xi != 0) {
        // With A = 10, I_xi = 100, eta_p = 5 and eta_r = 2, f1 is 0.05 and fN becomes 0.1 + 0.1 =
        // 0.2. A zero inertia drops its bending part. This must precede the rotation, since eta_r
        // and xi_r belong to the principal axes.
        f1 = eta_p / v.I_xi;
        fN += eta_r * f1;
    }
    if (v.I_eta != 0) {
        f2 = -xi_p / v.I_eta;
        fN -= xi_r * f2;
    }
    if (beta != 0) {
        const double cb = std::cos(beta), sb = std::sin(beta);
        const double g1 = f1 * cb + f2 * sb, g2 = f2 * cb - f1 * sb;
        f1 = g1;
        f2 = g2;
    }
    out[0] = fN;
    out[1] = f1;
    out[2] = f2;
    return 1;
}

// Precomputes the unit-load factors that DWQB_Stress_Point_Stresses later combines with the
// forces. Flag bits 0x1, 0x2 and 0x4 switch off the normal, shear and warping parts. Returns 0 for
// a null p, or for an unknown line when shear or warping is wanted; the normal factors are filled
// even then.
int DWQB_Init_Stress_Point(int line_id, double y, double z, int flags, int reference_system,
                           double reference_y, double reference_z, int angle_system, double angle,
                           int pole_system, double pole_y, double pole_z, DWQB_Stress_Point_Rec *p)
{
    if (!p) return 0;
    const DWQB_Line_Rec *l = DWQB_Find_Line(line_id);
    *p = DWQB_Stress_Point_Rec{};
    p->flags = flags;
    p->line_id = line_id;
    p->y = y;
    p->z = z;
    p->reference_system = reference_system;
    p->reference[0] = reference_y;
    p->reference[1] = reference_z;
    p->angle_system = angle_system;
    p->angle = angle;
    p->pole_system = pole_system;
    p->pole[0] = pole_y;
    p->pole[1] = pole_z;
    // an unknown system takes the point as absolute
    (void)DWQB_To_Absolute_Point(reference_system, reference_y, reference_z, &p->reference_abs[0],
                                 &p->reference_abs[1]);
    (void)DWQB_To_Absolute_Point(pole_system, pole_y, pole_z, &p->pole_abs[0], &p->pole_abs[1]);
    // Normal factors need no line, so a free point gets them too; on a line of type 1 they stay
    // zero.
    if (!(flags & 0x1) && !(l && l->type == 1)) {
        double f[3];
        // f is a local array: the call cannot fail
        (void)DWQB_Normal_Stress_Factors(y, z, reference_system, reference_y, reference_z, angle_system,
                                         angle, f);
        p->f_N = f[0];
        p->f_M1 = f[1];
        p->f_M2 = f[2];
    }
    // With shear and warping both off nothing below is needed, and a missing line is no failure.
    if ((flags & 0x6) == 0x6) return 1;
    if (!l) return 0;
    DWQB_Axis_Local_Coords(y, z, &l->axis, &p->x, &p->s);
    // s runs across the thickness, -1 and 1 being the surfaces; the clamp keeps points beyond the
    // plate at surface values.
    p->s = std::fmin(std::fmax(p->s, -1.0), 1.0);
    p->t = Thickness_At(l, p->x);
    p->inv_t = p->t != 0 ? 1 / p->t : 0;
    const DWQB_Engine_State_Rec &e = dwqb_engine;
    if (!(flags & 0x2)) {
        double q[5] = {0, 0, 0, 0, 0};
        // q is a local array: the call cannot fail
        (void)DWQB_Line_Shear_Values(l, angle_system, q, p->x, angle, 1);
        p->f_V1 = q[0];
        p->f_V2 = q[1];
        // The constant torsion flow plus a part linear across the thickness: at s = 0 only q[2]
        // remains, at the surfaces the full q[3] is taken off or added.
        p->f_T = q[2] - p->s * q[3];
        // A given torsion constant replaces I_T in the linear part only, as s·t / I_T with t
        // written as 1 / inv_t; q[2] is kept.
        if ((e.options & DWQB_OPT_GIVEN_IT) && e.saved.I_T > 0 && p->inv_t != 0)
            p->f_T = q[2] - p->s / (e.saved.I_T * p->inv_t);
    }
    if (!(flags & 0x4)) {
        double w[5] = {0, 0, 0, 0, 0};
        // w is a local array: the calls cannot fail
        (void)DWQB_Line_Warping_Values(l, pole_system, w, p->x, pole_y, pole_z, 1);
        // Both must be read before the second call, which overwrites w with the ordinate about the
        // point's pole and the flow not divided by the thickness.
        p->f_B = w[0];
        p->f_Tw = w[3];
        (void)DWQB_Line_Warping_Values(l, pole_system, w, p->x, pole_y, pole_z, 0);
        p->omega = w[0];
        // With a given warping constant, f_B is rebuilt from the ordinate about the point's own
        // pole.
        if ((e.options & DWQB_OPT_GIVEN_IW) && e.saved.I_omega > 0) p->f_B = p->omega / e.saved.I_omega;
    }
    return 1;
}

int DWQB_Stress_Point_Stresses(const DWQB_Stress_Point_Rec *p, const DWQB_Internal_Forces_Rec *f,
                               double out[3])
{
    // The outputs are normal stress, shear stress and the von Mises stress √(σ² + 3τ²); σ = 1 and
    // τ = 4 give √49 = 7. The flags stored at initialisation decide which parts take part.
    if (!out) return 0;
    out[0] = out[1] = out[2] = 0;
    if (!p || !f) return 0;
    double sigma = 0, tau = 0;
    if (!(p->flags & 0x1)) sigma = p->f_N * f->N + p->f_M1 * f->M_1 + p->f_M2 * f->M_2;
    if (!(p->flags & 0x2)) tau = p->f_T * f->T + p->f_V1 * f->V_1 + p->f_V2 * f->V_2;
    if (!(p->flags & 0x4)) {
        sigma += p->f_B * f->B;
        tau += p->f_Tw * f->T_w;
    }
    out[0] = sigma;
    out[1] = tau;
    out[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    return 1;
}

int DWQB_Normal_Factor_Extremes(int reference_system, double ry, double rz, int angle_system, double angle,
                                double min[3], double max[3])
{
    // The factors are linear in y and z, so on a straight segment the extremes lie at its ends.
    // Arcs are sampled at their chord points. With no usable segment the results are zero.
    double mn[3] = {0, 0, 0}, mx[3] = {0, 0, 0};
    bool first = true;
    auto visit = [&](double y, double z) {
        double f[3];
        // f is a local array: the call cannot fail
        (void)DWQB_Normal_Stress_Factors(y, z, reference_system, ry, rz, angle_system, angle, f);
        for (int k = 0; k < 3; ++k) {
            if (first || f[k] < mn[k]) mn[k] = f[k];
            if (first || f[k] > mx[k]) mx[k] = f[k];
        }
        first = false;
    };
    for (const DWQB_Line_Rec *l = dwqb_model.first_line; l; l = l->next) {
        if (l->type == 1) continue;
        for (const DWQB_Segment_Rec &g : l->seg) {
            if (!(g.flags & DWQB_SEG_SET) || (g.flags & DWQB_SEG_UNUSED)) continue;
            if (!(g.flags & DWQB_SEG_ARC)) {
                visit(g.y1, g.z1);
                visit(g.y2, g.z2);
                continue;
            }
            // Fewer than 2 chords means just the two ends; n = 4 visits -1, -0.5, 0, 0.5 and 1.
            // The last station is set to exactly 1.0 to avoid rounding.
            const int n = g.chords < 2 ? 1 : g.chords;
            for (int i = 0; i <= n; ++i) {
                double y, z;
                // a segment of the line, not null
                (void)DWQB_Line_Point_At(i == n ? 1.0 : -1 + 2.0 * i / n, &g, &y, &z);
                visit(y, z);
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        if (min) min[k] = mn[k];
        if (max) max[k] = mx[k];
    }
    return 1;
}

int DWQB_Point_Shear_Flows(const DWQB_Line_Rec *l, double x, int angle_system, double angle, double out[5])
{
    return DWQB_Line_Shear_Values(l, angle_system, out, x, angle, 0);
}

int DWQB_Point_Shear_Stresses(const DWQB_Line_Rec *l, double x, int angle_system, double angle, double out[5])
{
    return DWQB_Line_Shear_Values(l, angle_system, out, x, angle, 1);
}

int DWQB_Point_Warping(const DWQB_Line_Rec *l, double x, int pole_system, double pole_y, double pole_z,
                       double out[5])
{
    return DWQB_Line_Warping_Values(l, pole_system, out, x, pole_y, pole_z, 0);
}

int DWQB_Point_Warping_Stresses(const DWQB_Line_Rec *l, double x, double out[5])
{
    // System 2 with offset (0, 0) places the pole at the shear centre.
    return DWQB_Line_Warping_Values(l, 2, out, x, 0, 0, 1);
}

int DWQB_Shear_Extremes(int angle_system, double angle, int n, double min[5], double max[5])
{
    return DWQB_Section_Shear_Extremes(angle_system, n, min, angle, max, 0);
}

int DWQB_Shear_Stress_Extremes(int angle_system, double angle, int n, double min[5], double max[5])
{
    return DWQB_Section_Shear_Extremes(angle_system, n, min, angle, max, 1);
}

static int Warping_Extremes(int pole_system, double py, double pz, int n, double min[5], double max[5],
                            int st)
{
    return Extremes(
        n, min, max,
        [&](const DWQB_Line_Rec *l, double x, double val[5]) {
            // val is a local array: the call cannot fail
            (void)DWQB_Line_Warping_Values(l, pole_system, val, x, py, pz, st);
        },
        true);
}

int DWQB_Warping_Extremes(int pole_system, double pole_y, double pole_z, int n, double min[5], double max[5])
{
    return Warping_Extremes(pole_system, pole_y, pole_z, n, min, max, 0);
}

int DWQB_Warping_Stress_Extremes(int pole_system, double pole_y, double pole_z, int n, double min[5],
                                 double max[5])
{
    return Warping_Extremes(pole_system, pole_y, pole_z, n, min, max, 1);
}

// With flows in use this is the line's own ordinate, about the pole kept in its result record;
// otherwise the ordinate about the absolute origin. A null line gives 0.
double DWQB_Line_Warping_At(const DWQB_Line_Rec *line, double x)
{
    if (DWQB_Flows_In_Use() && line && line->result) return DWQB_Flow_Warping_At(line, x);
    double w[5] = {0, 0, 0, 0, 0};
    (void)DWQB_Line_Warping_Values(line, 0, w, x, 0, 0, 0); // w is a local array: the call cannot fail
    return w[0];
}

int DWQB_Track_Shear_Extremes(DWQB_Line_Rec *line, int, void *tracker)
{
    // Track_Line rejects a null tracker before it calls the lambda, so the lambda may read t
    // freely.
    DWQB_Extremes_Tracker_Rec *t = (DWQB_Extremes_Tracker_Rec *)tracker;
    return Track_Line(
        line, t,
        [&](const DWQB_Line_Rec *l, double x, double val[5]) {
            // val is a local array: the call cannot fail
            (void)DWQB_Line_Shear_Values(l, t->mode, val, x, t->angle_or_pole[0], t->per_t);
        },
        false);
}

int DWQB_Track_Warping_Extremes(DWQB_Line_Rec *line, int, void *tracker)
{
    // The tracker's fields serve double duty: per_t is the stresses switch here and angle_or_pole
    // holds the two pole coordinates.
    DWQB_Extremes_Tracker_Rec *t = (DWQB_Extremes_Tracker_Rec *)tracker;
    return Track_Line(
        line, t,
        [&](const DWQB_Line_Rec *l, double x, double val[5]) {
            // val is a local array: the call cannot fail
            (void)DWQB_Line_Warping_Values(l, t->mode, val, x, t->angle_or_pole[0], t->angle_or_pole[1],
                                           t->per_t);
        },
        true);
}

int DWQB_Scale_Torsion_Flow(DWQB_Shear_Line_Entry *entry, void *factor)
{
    if (entry && entry->line && entry->line->result && factor)
        entry->line->result->qT_a *= *(const double *)factor;
    return 1;
}

int DWQB_Shift_Line_Warping(DWQB_Shear_Line_Entry *entry, void *shift)
{
    // Entries without a line or result are passed over and reported as success.
    if (!entry || !entry->line || !entry->line->result || !shift) return 1;
    // sh[1] is the ordinate to subtract, sh[2] and sh[3] the new pole to record; sh[0] is not read
    // here.
    const double *sh = (const double *)shift;
    const double d = sh[1];
    DWQB_Result_Rec *r = entry->line->result;
    double *S = r->sums;
    r->omega_a -= d;
    r->omega_b -= d;
    r->pole_y = sh[2];
    r->pole_z = sh[3];
    // sums of ω − d: 28 ∫ω, 29 ∫ωy, 30 ∫ωz, 31 ∫ω², 32 ∫ωy², 33 ∫ωyz, 34 ∫ωz²
    // from the centre-line sums 18 A, 19 ∫y, 20 ∫z, 21 ∫y², 22 ∫yz, 23 ∫z²
    S[31] += d * (d * S[18] - 2 * S[28]);
    S[28] -= d * S[18];
    S[29] -= d * S[19];
    S[30] -= d * S[20];
    S[32] -= d * S[21];
    S[33] -= d * S[22];
    S[34] -= d * S[23];
    return 1;
}
