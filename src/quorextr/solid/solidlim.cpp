// Limit-state search.
#include "quorextr/solid/solidlim.h"

#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidult.h"

#include <cmath>

namespace {

// Searches for the limit-state plane, given by an angle theta and a domain parameter d, whose
// forces point along target forces. Solid_Solve_Limit_State scales the target and passes it to
// Solid_Search_Limit_State, which takes a start from Solid_Limit_State_Start and runs a
// two-variable solver on the residuals of Domain_Callback. The callbacks get no section or target
// as arguments: they read them, with basis and scales, from solid_solver_state, so they work only
// between Solid_State_Begin and the end of the search.
[[nodiscard]] bool Domain_Forces(double d, double theta, Solid_Forces_Rec &F)
{
    const Solid_Strain_Domain_Rec dom = {theta, d};
    return Solid_Integrate_Limit_State(solid_solver_state.section, &dom, solid_solver_state.factor, &F) != 0;
}

// Residual pair of the direction (or angle) residual at (d, theta); false on a failed evaluation.
[[nodiscard]] bool Residual_At(double d, double theta, bool angles, double *r)
{
    Solid_Count_Evaluation(false);
    Solid_Forces_Rec F{};
    if (!Domain_Forces(d, theta, F)) return false;
    if (angles) return Solid_Limit_Angle_Residual(&F, r) != 0;
    return Solid_Limit_Direction_Residual(d, &F, r) != 0;
}

void Step_Limit(const double *x, double *step)
{
    const double d = x[0];
    double b = 2.0;
    if (d <= 3.0) b = std::fabs(d) / 2.0;
    if (d >= 30.0) b = std::fabs(33.0 - d) / 2.0;
    b = std::fmin(2.0, std::fmax(0.5, b));
    const double e = (step[0] / b) * (step[0] / b) + (step[1] / 0.35) * (step[1] / 0.35);
    if (e > 1.0) {
        const double r = std::sqrt(e);
        step[0] /= r;
        step[1] /= r;
    }
}

// The driver picks the task by iflag: 1 asks for residuals, 2 for the Jacobian, and 3 passes a
// step in fvec to be shortened in place.
void Domain_Callback(const double *x, double *fvec, double *fjac, int ld, int *iflag, bool angles)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    if (*iflag == 3) {
        Step_Limit(x, fvec);
        return;
    }
    if (*iflag != 1 && *iflag != 2) return;
    // The search resets basis_valid after moving the target moments, so the first evaluation
    // builds the basis for the moved target.
    if (!S.basis_valid) Solid_Build_Target_Basis(nullptr);
    if (*iflag == 1) {
        double r[2] = {0.0, 0.0};
        if (!Residual_At(x[0], x[1], angles, r)) r[0] = r[1] = 0.0;
        fvec[0] = r[0], fvec[1] = r[1];
        if (r[0] * r[0] + r[1] * r[1] <= S.tol2) *iflag = -1;
        return;
    }
    Solid_Count_Evaluation(true);
    // Columns are ld apart: d fills fjac[0] and fjac[1], theta fills fjac[ld] and fjac[1 + ld].
    // Entries not reached because an evaluation failed stay zero.
    fjac[0] = fjac[1] = fjac[ld] = fjac[1 + ld] = 0.0;
    double f0[2], a[2], b[2];
    if (angles) {
        // Steps of 0.0001: backward in d, forward in theta.
        if (!Residual_At(x[0], x[1], true, f0) || !Residual_At(x[0] - 0.0001, x[1], true, a)) return;
        fjac[0] = (f0[0] - a[0]) * 10000.0, fjac[1] = (f0[1] - a[1]) * 10000.0;
        if (!Residual_At(x[0], x[1] + 0.0001, true, b)) return;
        fjac[ld] = (b[0] - f0[0]) * 10000.0, fjac[1 + ld] = (b[1] - f0[1]) * 10000.0;
        return;
    }
    if (!Residual_At(x[0], x[1], false, f0) || !Residual_At(x[0] - 0.001, x[1], false, a)) return;
    fjac[0] = (f0[0] - a[0]) * 1000.0, fjac[1] = (f0[1] - a[1]) * 1000.0;
    if (!Residual_At(x[0], x[1] + 0.001, false, a) || !Residual_At(x[0], x[1] - 0.001, false, b)) return;
    // The two theta points lie 0.002 apart, hence the factor 500; the d column above is a
    // one-sided difference over 0.001.
    fjac[ld] = (a[0] - b[0]) * 500.0, fjac[1 + ld] = (a[1] - b[1]) * 500.0;
}

// Cosine between the limit-state forces at (theta, d) and T over N, My, Mz.
double Alignment(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double theta, double d, double factor)
{
    const Solid_Strain_Domain_Rec dom = {theta, d};
    Solid_Forces_Rec F{};
    if (!Solid_Integrate_Limit_State(s, &dom, factor, &F)) return 0.0;
    const double lf = std::sqrt(F.N * F.N + F.My * F.My + F.Mz * F.Mz);
    const double lt = std::sqrt(T->N * T->N + T->My * T->My + T->Mz * T->Mz);
    if (!(lf > 0.0) || !(lt > 0.0)) return 0.0;
    return (F.N * T->N + F.My * T->My + F.Mz * T->Mz) / (lf * lt);
}

} // namespace

double Solid_Load_Factor(const double *T, const double *F, int n)
{
    double tf = 0.0, tt = 0.0;
    for (int i = 0; i < n; ++i) tf += T[i] * F[i], tt += T[i] * T[i];
    // The negated test also catches NaN and a zero target, for which 0 < 0 is false, before the
    // division. For T = (2, 0, 0) and F = (6, 1, 0) the result is 12 / 4 = 3.
    if (!(std::fabs(tf) < 1e10 * tt)) return 1e10;
    return tf / tt;
}

void Solid_Limit_Domain_Callback(int, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Domain_Callback(x, fvec, fjac, ld, iflag, false);
}

void Solid_Limit_Domain_Angle_Callback(int, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Domain_Callback(x, fvec, fjac, ld, iflag, true);
}

// Projects the unit vector of the reduced forces on u1 and u2. Both values vanish when the forces
// have no part along these two vectors, whatever their size.
int Solid_Limit_Direction_Residual(double d, const Solid_Forces_Rec *F, double *r)
{
    if (!F || !r) return 0;
    const Solid_Solver_State_Rec &S = solid_solver_state;
    double f[4];
    Solid_Reduce_Forces(*F, f);
    const double l = Solid_Norm(f, 3);
    if (l > 0.0) {
        for (int i = 0; i < 3; ++i) f[i] /= l;
    } else {
        // Zero forces have no direction, so a pure axial one is assumed: positive from d = 16
        // upwards, the value the start rule gives to a zero target, negative below.
        f[0] = d >= 16.0 ? 1.0 : -1.0, f[1] = f[2] = 0.0;
    }
    r[0] = f[0] * S.u1[0] + f[1] * S.u1[1] + f[2] * S.u1[2];
    r[1] = f[0] * S.u2[0] + f[1] * S.u2[1] + f[2] * S.u2[2];
    return 1;
}

int Solid_Limit_Angle_Residual(const Solid_Forces_Rec *F, double *r)
{
    const Solid_Solver_State_Rec &S = solid_solver_state;
    if (!F || !r || !S.target) return 0;
    double f[4];
    Solid_Reduce_Forces(*F, f);
    for (int i = 0; i < 3; ++i) f[i] *= S.scales[i];
    const double *T = S.target;
    const double M = std::sqrt(f[1] * f[1] + f[2] * f[2]), rho = S.target_moment;
    // Signed angle between force and target in the plane of axial force against moment length.
    // With rho = 1, T[0] = 0 and f = (1, 1, 0) it is atan2(1, 1), 45 degrees, before weighting.
    // The next line does the same within the moment plane.
    r[0] = S.angle_weight0 * std::atan2(rho * f[0] - M * T[0], T[0] * f[0] + rho * M);
    r[1] = S.angle_weight1 * std::atan2(T[1] * f[2] - T[2] * f[1], T[1] * f[1] + T[2] * f[2]);
    return 1;
}

int Solid_Limit_State_Start(Solid_Section_Rec *s, const Solid_Forces_Rec *T, Solid_Strain_Domain_Rec *out,
                            double factor, double y_r, double z_r)
{
    if (!s || !out || !T) return 0;
    Solid_Solver_State_Rec &S = solid_solver_state;
    const double saved_y = S.ref_y, saved_z = S.ref_z;
    double saved_scales[4];
    for (int i = 0; i < 4; ++i) saved_scales[i] = S.scales[i];
    S.ref_y = y_r, S.ref_z = z_r;
    const double N = T->N, My = T->My - z_r * N, Mz = T->Mz + y_r * N;
    const double m = std::sqrt(My * My + Mz * Mz);
    double d = 16.0;
    if (N != 0.0 || m != 0.0) {
        // m is not negative, so e lies within -15 to 15. N = -m gives e = -7.5 and d = 8.5; N = m
        // gives 7.5, which the cap below turns into d = 20.
        const double e = std::atan2(N, m) / M_PI * 30.0; // -15 exactly for pure compression
        d = 16.0 + e;
        if (e > 4.0) d = 20.0;
        if (e < -15.0) d = 1.0;
    }
    // Secant stiffness in the moment plane from the limit states about both axes.
    double K00 = 1.0, K10 = 0.0, K01 = 0.0, K11 = 1.0;
    {
        // At 0 or pi the curvature lies along the first axis alone, so moments divided by it form
        // the first column of the stiffness. A failed evaluation or zero curvature leaves the unit
        // column.
        const double th1 = Mz < 0.0 ? 0.0 : M_PI;
        const Solid_Strain_Domain_Rec dom = {th1, d};
        Solid_Forces_Rec F{};
        Solid_Strain_Plane_Rec P{};
        if (Solid_Integrate_Limit_State(s, &dom, factor, &F) && Solid_Limit_State_Plane(s, &dom, &P) &&
            P.curvature != 0.0) {
            const double k = 1.0 / (std::cos(th1) * P.curvature);
            K00 = (F.My - z_r * F.N) * k;
            K10 = (F.Mz + y_r * F.N) * k;
        }
    }
    {
        const double th2 = My < 0.0 ? -M_PI / 2 : M_PI / 2;
        const Solid_Strain_Domain_Rec dom = {th2, d};
        Solid_Forces_Rec F{};
        Solid_Strain_Plane_Rec P{};
        if (Solid_Integrate_Limit_State(s, &dom, factor, &F) && Solid_Limit_State_Plane(s, &dom, &P) &&
            P.curvature != 0.0) {
            const double k = 1.0 / (std::sin(th2) * P.curvature);
            K01 = (F.My - z_r * F.N) * k;
            K11 = (F.Mz + y_r * F.N) * k;
        }
    }
    const double det = K00 * K11 - K01 * K10;
    double theta = 0.0;
    if (det == 0.0) {
        theta = m != 0.0 ? std::atan2(Mz, My) + M_PI / 2 : 0.0;
    } else {
        const double ky = (K11 * My - K01 * Mz) / det, kz = (K00 * Mz - K10 * My) / det;
        theta = (ky == 0.0 && kz == 0.0) ? 0.0 : std::atan2(kz, ky);
    }
    const double c0 = Alignment(s, T, theta, d, factor);
    // A cosine under 0.5 means forces more than 60 degrees off the target; d is then moved in half
    // steps while theta stays fixed.
    if (c0 < 0.5) {
        const double step = T->N > 0.0 ? 0.5 : -0.5;
        auto c_at = [&](double dd) {
            // Outside 0 to 33 the old cosine comes back, which cannot pass the test best > c0.
            return dd >= 0.0 && dd <= 33.0 ? Alignment(s, T, theta, dd, factor) : c0;
        };
        const double cp = c_at(d + step), cm = c_at(d - step);
        const double dir = cp >= cm ? step : -step;
        double best = std::fmax(cp, cm);
        if (best > c0) {
            double cur = d + dir;
            while (true) {
                const double next = cur + dir;
                if (next < 0.0 || next > 33.0) break;
                const double c = Alignment(s, T, theta, next, factor);
                if (!(c > best)) break;
                best = c;
                cur = next;
            }
            d = cur;
        }
    }
    *out = {theta, d};
    S.ref_y = saved_y, S.ref_z = saved_z;
    for (int i = 0; i < 4; ++i) S.scales[i] = saved_scales[i];
    return 1;
}

int Solid_Search_Limit_State(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                             const Solid_Solver_Control_Rec *control, double factor, double y_r, double z_r,
                             Solid_Limit_State_Result_Rec *result, int flags)
{
    if (!s || !T || !result) return 0;
    const Solid_Solver_Control_Rec c = Solid_Control_Or_Default(control);
    Solid_Solver_State_Rec &S = solid_solver_state;
    const double T0[4] = {T->N, T->My, T->Mz, T->W};
    double work[4] = {T->N, T->My, T->Mz, T->W};
    Solid_State_Begin(s, factor, c, work, y_r, z_r);
    // s, T and the result are there: the start rule cannot fail
    if (!(flags & 1)) (void)Solid_Limit_State_Start(s, T, &result->domain, factor, y_r, z_r);
    // work turns into the target about the reference point, so its moment length and basis have to
    // be derived anew; T0 keeps the moments as given for the load factor.
    work[1] = T->My - z_r * T->N;
    work[2] = T->Mz + y_r * T->N;
    S.target_moment = std::sqrt(work[1] * work[1] + work[2] * work[2]);
    S.basis_valid = 0;
    double x[2] = {result->domain.d, result->domain.angle}, fvec[2] = {0.0, 0.0};
    int iter = 0;
    const int info =
        Solid_Run_Driver(Solid_Limit_Domain_Callback, 2, x, c.tolerance * 0.001, c.limit, fvec, &iter);
    result->status = info + 1;
    // fmod keeps the sign, so a negative angle gets a full turn added: -0.5 becomes about 5.783.
    double th = std::fmod(x[1], 2.0 * M_PI);
    if (th < 0.0) th += 2.0 * M_PI;
    result->domain = {th, x[0]};
    const int integrated = Solid_Integrate_Limit_State(s, &result->domain, factor, &result->forces);
    const double F[3] = {result->forces.N, result->forces.My, result->forces.Mz};
    result->load_factor = Solid_Load_Factor(T0, F, 3);
    result->residual = Solid_Norm(fvec, 2);
    result->iterations = iter;
    S.section = nullptr;
    S.target = nullptr;
    return result->status == 0 && integrated ? 1 : 0;
}

int Solid_Solve_Limit_State(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                            const Solid_Solver_Control_Rec *control, Solid_Limit_State_Result_Rec *result,
                            int flags)
{
    if (!s || !T || !result) return 0;
    Solid_Ultimate_Setup_Rec u{};
    if (!Solid_Ultimate_Setup(s, T, factor, &u)) return 0;
    result->status = 1;
    const int ok = Solid_Search_Limit_State(s, &u.scaled, control, factor, u.y_r, u.z_r, result, flags);
    // The factor found belongs to the scaled target. If the scaling halved T (scale 0.5), a factor
    // of 4 means 2 for T itself.
    result->load_factor *= u.scale;
    return ok;
}
