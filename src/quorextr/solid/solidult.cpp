// Ultimate strain-plane search and its plane iteration.
#include "quorextr/solid/solidult.h"

#include "quorextr/solid/solideq.h"
#include "quorextr/solid/solidext.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidlim.h"
#include "quorextr/solid/solidprep.h"

#include <cmath>

namespace {

// Finds the strain plane whose forces point along a target and whose highest strain ratio equals
// eta, and gives the load factor between the two. Solid_Solve_Ultimate_Plane first has
// Solid_Ultimate_Setup choose a reference point and enlarge tiny targets, then tries the plane
// iteration, a limit-state search and finally a bracket on the load multiplier, each stage
// starting from what the former left. The plane iteration runs the driver on Ultimate_Callback,
// which takes section, target and reference from solid_solver_state and eta from
// solid_target_utilisation, so these must be set before the driver starts.
Solid_Strain_Plane_Rec Scaled_Plane(const Solid_Strain_Plane_Rec &p, double f)
{
    return {p.angle, p.strain * f, p.curvature * f, p.scale * f};
}

// Linear blend (1 - r) a + r b of two planes in component form.
Solid_Strain_Plane_Rec Blend(const Solid_Strain_Plane_Rec &a, const Solid_Strain_Plane_Rec &b, double r)
{
    Solid_Plane_Components_Rec ca{}, cb{};
    // both planes are there, so the conversions cannot fail
    (void)Solid_Plane_To_Components(&a, &ca);
    (void)Solid_Plane_To_Components(&b, &cb);
    // Blending components rather than angles keeps the path short across the full turn: planes at
    // 359 and 1 degrees with equal curvature meet at 0, not at 180.
    const Solid_Plane_Components_Rec c = {(1 - r) * ca.e0 + r * cb.e0, (1 - r) * ca.ky + r * cb.ky,
                                          (1 - r) * ca.kz + r * cb.kz, (1 - r) * ca.w + r * cb.w};
    const double k = std::hypot(c.ky, c.kz);
    return {k != 0.0 ? std::atan2(c.kz, c.ky) : 0.0, c.e0, k, c.w};
}

double Vec_Norm4(const Solid_Forces_Rec &f)
{
    return std::sqrt(f.N * f.N + f.My * f.My + f.Mz * f.Mz + f.W * f.W);
}

// Mixes a pure initial-strain plane into the start plane so that it reproduces the target's W.
void Adjust_Initial_Strain(Solid_Section_Rec *s, const Solid_Forces_Rec &T, double eta, double factor,
                           Solid_Strain_Plane_Rec &P)
{
    Solid_Strain_Plane_Rec L = {0.0, 0.0, 0.0, T.W >= 0.0 ? -10.0 : 10.0};
    double h = 0.0;
    // Brings L to the target ratio, so that its forces are of a size comparable with those of the
    // scaled start plane.
    if (Solid_Highest_Ratio(s, L, h) && h > 0.0) L.scale *= eta / h;
    // Only a start plane: the integrations cannot fail once the solve has
    // prepared the section, and the driver judges the plane it gets.
    Solid_Forces_Rec FL{};
    (void)Solid_Integrate(s, &L, factor, &FL);
    const double t[4] = {T.N, T.My, T.Mz, T.W};
    for (int round = 0; round < 10; ++round) {
        if (!Solid_Highest_Ratio(s, P, h) || h <= 0.0) break;
        const Solid_Strain_Plane_Rec Pp = Scaled_Plane(P, eta / h);
        Solid_Forces_Rec Fp{};
        (void)Solid_Integrate(s, &Pp, factor, &Fp);
        const double a[4] = {Fp.N, Fp.My, Fp.Mz, Fp.W}, l[4] = {FL.N, FL.My, FL.Mz, FL.W};
        double aa = 0, ll = 0, al = 0, at = 0, lt = 0;
        for (int i = 0; i < 4; ++i)
            aa += a[i] * a[i], ll += l[i] * l[i], al += a[i] * l[i], at += a[i] * t[i], lt += l[i] * t[i];
        // Determinant of the normal equations for the alpha and beta that bring alpha Fp + beta FL
        // closest to T in all four components. It is 0 when both force vectors are parallel; P
        // then keeps its last value.
        const double D = aa * ll - al * al;
        if (D == 0.0) break;
        const double alpha = (ll * at - al * lt) / D, beta = (aa * lt - al * at) / D;
        const Solid_Strain_Plane_Rec A = Scaled_Plane(L, beta), B = Scaled_Plane(Pp, alpha);
        (void)Solid_Add_Planes(&A, &B, &P); // all three planes are there: cannot fail
        // The next round mixes the two latest planes, so the pure initial-strain plane takes part
        // directly only in the first one.
        L = Pp;
        FL = Fp;
    }
}

void Ultimate_Callback(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    if (*iflag != 1 && *iflag != 2) return;
    // The basis is built on the first call from S.target, which must by then be reduced to the
    // same reference point as the forces below.
    if (!S.basis_valid) Solid_Build_Target_Basis(nullptr);
    const int m = n == 4 ? 4 : 3; // force components compared
    auto residuals = [&](const double *xv, double *r, double *Fhat, double &len) {
        const Solid_Strain_Plane_Rec P = Solid_Plane_From_Variables(xv, n, false);
        double h = 0.0;
        const double ru = Solid_Highest_Ratio(S.section, P, h) ? solid_target_utilisation - h : 0.0;
        // The solve prepared the section before the driver started, so the
        // integration cannot fail here; the driver has no way to take a failure.
        Solid_Forces_Rec F{};
        (void)Solid_Integrate(S.section, &P, S.factor, &F);
        // The first n - 1 residuals are the parts of the unit force vector across the target, so
        // they do not depend on the load level; the last is eta - h. They also vanish when the
        // forces point exactly against the target, which is why callers check the sign of the load
        // factor.
        double f[4];
        Solid_Reduce_Forces(F, f);
        len = Solid_Norm(f, m);
        if (len > 0.0) {
            for (int i = 0; i < 4; ++i) Fhat[i] = i < m ? f[i] / len : 0.0;
        } else {
            // A plane without forces has no direction; pure N with the sign of the strain stands
            // in, and len = 1 keeps the Jacobian's division defined.
            Fhat[0] = P.strain >= 0.0 ? 1.0 : -1.0, Fhat[1] = Fhat[2] = Fhat[3] = 0.0;
            len = 1.0;
        }
        const double *u[3] = {S.u1, S.u2, S.u3};
        for (int k = 0; k < n - 1; ++k) {
            double d = 0.0;
            for (int i = 0; i < m; ++i) d += Fhat[i] * u[k][i];
            r[k] = d;
        }
        r[n - 1] = ru;
        return h;
    };
    double Fhat[4], len = 1.0;
    if (*iflag == 1) {
        Solid_Count_Evaluation(false);
        residuals(x, fvec, Fhat, len);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fvec[i] * fvec[i];
        // A negative iflag makes the driver stop. This test on the residual norm is the one that
        // counts as convergence; the driver's own tolerance is a thousand times tighter.
        if (sum <= S.tol2) *iflag = -1;
        return;
    }
    Solid_Count_Evaluation(true);
    double r[4];
    residuals(x, r, Fhat, len);
    const Solid_Strain_Plane_Rec P = Solid_Plane_From_Variables(x, n, false);
    Solid_Result_Rec K{};
    if (!Solid_Integrate_Tangent(S.section, &P, S.factor, &K)) {
        for (int i = 0; i < n * ld; ++i) fjac[i] = 0.0;
        return;
    }
    const double *u[3] = {S.u1, S.u2, S.u3};
    for (int j = 0; j < n; ++j) {
        // Column j holds the change of the forces with variable j, moved to the reference point
        // just as Solid_Reduce_Forces moves the forces.
        const double kn = Solid_K(K, j, 0);
        double dF[4] = {kn, Solid_K(K, j, 1) - S.ref_z * kn, Solid_K(K, j, 2) + S.ref_y * kn,
                        Solid_K(K, j, 3)};
        // The first variable is minus the strain, so its derivative changes sign.
        if (j == 0)
            for (double &v : dF) v = -v;
        double fd = 0.0;
        for (int i = 0; i < m; ++i) fd += Fhat[i] * dF[i];
        for (int k = 0; k < n - 1; ++k) {
            double ud = 0.0, fu = 0.0;
            for (int i = 0; i < m; ++i) ud += u[k][i] * dF[i], fu += Fhat[i] * u[k][i];
            // Derivative of a unit vector: the part of dF along Fhat only changes the length and
            // is taken out, and the rest is divided by the length.
            fjac[k + j * ld] = (ud - fu * fd) / len;
        }
        // Utilisation row by central differences of r_u = eta - h.
        double xa[4], xb[4];
        for (int i = 0; i < n; ++i) xa[i] = xb[i] = x[i];
        xa[j] -= 0.001;
        xb[j] += 0.001;
        // a ratio that cannot be computed counts as 0, as in the residual
        double ha = 0.0, hb = 0.0;
        (void)Solid_Highest_Ratio(S.section, Solid_Plane_From_Variables(xa, n, false), ha);
        (void)Solid_Highest_Ratio(S.section, Solid_Plane_From_Variables(xb, n, false), hb);
        // The step is 0.001 to each side, so the divisor is 0.002, hence 500; eta cancels, and the
        // order ha - hb carries the minus sign of h.
        fjac[(n - 1) + j * ld] = (ha - hb) * 500.0;
    }
}

} // namespace

bool Solid_Highest_Ratio(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec &p, double &h)
{
    Solid_Utilisation_Rec u{};
    // On this failure h keeps the caller's value, so callers set it beforehand.
    if (!Solid_Strain_Utilisation(s, &p, &u)) return false;
    h = u.highest_positive;
    return std::isfinite(h);
}

void Solid_Ultimate_Callback4(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Ultimate_Callback(n, x, fvec, fjac, ld, iflag);
}

void Solid_Ultimate_Callback3(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Ultimate_Callback(n, x, fvec, fjac, ld, iflag);
}

int Solid_Iterate_Ultimate_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                 const Solid_Solver_Control_Rec *control, double factor, double y_r,
                                 double z_r, Solid_Ultimate_Result_Rec *result, int flags, double eta)
{
    if (!result) return 0;
    // Set before the checks, so that an early return does not read as converged.
    result->status = 1;
    if (!s || !T || !Solid_Prepare(s, 0)) return 0;
    const int n = Solid_Has_Initial_Strains(s) ? 4 : 3;
    const double saved_eta = solid_target_utilisation;
    // The callback reads eta from this global. No return lies between here and the restore at the
    // end; a new one would have to restore it too.
    solid_target_utilisation = eta;
    const Solid_Solver_Control_Rec c = Solid_Control_Or_Default(control);
    Solid_Solver_State_Rec &S = solid_solver_state;
    const double T0[4] = {T->N, T->My, T->Mz, T->W};
    double work[4] = {T->N, T->My, T->Mz, T->W};
    Solid_State_Begin(s, factor, c, work, y_r, z_r);
    // With bit 1 set, result->plane is an input and serves as the start plane; otherwise a start
    // is derived from the limit state for this target.
    if (!(flags & 1)) {
        result->plane = Solid_Strain_Plane_Rec{};
        Solid_Strain_Domain_Rec dom{};
        // s and T are there: the start rule cannot fail
        (void)Solid_Limit_State_Start(s, T, &dom, factor, y_r, z_r);
        Solid_Strain_Plane_Rec P{};
        if (Solid_Limit_State_Plane(s, &dom, &P)) {
            result->plane = {P.angle, P.strain, P.curvature, 0.0};
            if (n == 4 && T->W != 0.0) Adjust_Initial_Strain(s, *T, eta, factor, result->plane);
        }
    }
    S.ref_y = y_r, S.ref_z = z_r; // the start rule restores the reference it found
    S.section = s;
    S.target = work;
    // The moments are reduced only now, after the start rule has run, and before the first
    // callback builds the basis from work.
    work[1] = T->My - z_r * T->N;
    work[2] = T->Mz + y_r * T->N;
    double x[4] = {0, 0, 0, 0}, fvec[4] = {0, 0, 0, 0};
    Solid_Variables_From_Plane(&result->plane, n, x);
    int iter = 0;
    const int info = Solid_Run_Driver(n == 4 ? Solid_Ultimate_Callback4 : Solid_Ultimate_Callback3, n, x,
                                      c.tolerance * 0.001, c.limit, fvec, &iter);
    result->plane = Solid_Plane_From_Variables(x, n, true);
    result->residual = Solid_Norm(fvec, n);
    // The callback's stop value -1 becomes 0. Every other driver result, including convergence by
    // the driver's own test, gives a nonzero status and counts as not converged.
    result->status = info + 1;
    const int integrated = Solid_Integrate(s, &result->plane, factor, &result->forces);
    const double F[4] = {result->forces.N, result->forces.My, result->forces.Mz, result->forces.W};
    // Both vectors are the unreduced ones here, so the factor refers to the forces as the caller
    // gave them.
    result->load_factor = Solid_Load_Factor(T0, F, 4);
    result->iterations = iter;
    S.section = nullptr;
    // work is a local array, so the pointer must not stay in the global state after the return.
    S.target = nullptr;
    result->utilisation = eta;
    solid_target_utilisation = saved_eta;
    // The plane, residual and load factor are filled in even on failure;
    // Solid_Solve_Ultimate_Plane uses them to choose its next start.
    return result->status == 0 && integrated ? 1 : 0;
}

int Solid_Ultimate_Setup(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                         Solid_Ultimate_Setup_Rec *out)
{
    if (!s || !T || !out) return 0;
    Solid_Solver_State_Rec &S = solid_solver_state;
    const double saved_y = S.ref_y, saved_z = S.ref_z;
    S.ref_y = S.ref_z = 0.0;
    double yr = 0.0, zr = 0.0;
    double SN = std::fabs(T->N), SW = std::fabs(T->W);
    Solid_Forces_Rec Fa{};
    const Solid_Strain_Domain_Rec uniform = {0.0, T->N > 0.0 ? 33.0 : 0.0};
    if (Solid_Integrate_Limit_State(s, &uniform, factor, &Fa)) {
        // The reference is the point about which this limit state has no moments: N = -1000 and My
        // = 50 give zr = -0.05, and 50 - (-0.05)(-1000) = 0. When N is negligible beside the
        // moments the point would lie extremely far away, so the origin is kept.
        if (std::fabs(Fa.N) > 1e-6 * std::hypot(Fa.My, Fa.Mz)) {
            yr = -Fa.Mz / Fa.N;
            zr = Fa.My / Fa.N;
        }
        SN = std::fmax(SN, std::fabs(Fa.N));
        SW = std::fmax(SW, std::fabs(Fa.W));
    }
    int ok = Solid_Prepare(s, 0);
    if (Solid_Has_Initial_Strains(s)) {
        Solid_Strain_Plane_Rec L = {0.0, 0.0, 0.0, T->W < 0.0 ? 10.0 : -10.0};
        double h = 0.0;
        if (Solid_Highest_Ratio(s, L, h) && h > 0.0) L.scale /= h;
        Solid_Forces_Rec FL{};
        ok &= Solid_Integrate(s, &L, factor, &FL);
        SW = std::fmax(SW, std::fabs(FL.W));
    }
    const double My = T->My - zr * T->N, Mz = T->Mz + yr * T->N;
    // Each size is the larger of the target's own component and what a limit state bending the
    // same way gives; if that integration fails, the target's value stands.
    double SMy = std::fabs(My), SMz = std::fabs(Mz);
    Solid_Forces_Rec F{};
    const Solid_Strain_Domain_Rec dy = {My < 0.0 ? -M_PI / 2 : M_PI / 2, 12.0};
    if (Solid_Integrate_Limit_State(s, &dy, factor, &F)) SMy = std::fmax(SMy, std::fabs(F.My - zr * F.N));
    const Solid_Strain_Domain_Rec dz = {Mz < 0.0 ? 0.0 : M_PI, 12.0};
    if (Solid_Integrate_Limit_State(s, &dz, factor, &F)) SMz = std::fmax(SMz, std::fabs(F.Mz + yr * F.N));
    S.ref_y = saved_y, S.ref_z = saved_z;
    out->y_r = yr, out->z_r = zr;
    out->S[0] = SN, out->S[1] = SMy, out->S[2] = SMz, out->S[3] = SW;
    const double nT = Vec_Norm4(*T);
    // A target shorter than a thousandth of the section's force size is enlarged to that length.
    // With a size of 5000 and a target of 0.01, sc = 5 / 0.01 = 500.
    const double nS = 0.001 * std::sqrt(SN * SN + SMy * SMy + SMz * SMz + SW * SW);
    double sc = 1.0;
    // The cap of 1e6 also takes in a zero target, so nS is never divided by 0.
    if (nS > nT) sc = nT * 1e6 <= nS ? 1e6 : nS / nT;
    out->scale = sc;
    out->scaled = *T;
    if (sc != 1.0) out->scaled = {T->N * sc, T->My * sc, T->Mz * sc, T->W * sc};
    return ok;
}

int Solid_Solve_Ultimate_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                               const Solid_Solver_Control_Rec *control, Solid_Ultimate_Result_Rec *result,
                               int flags, double eta)
{
    if (!s || !T || !result) return 0;
    // Marks the factor as not found in case the setup fails and the function returns early.
    result->load_factor = -1.0;
    Solid_Ultimate_Setup_Rec u{};
    if (!Solid_Ultimate_Setup(s, T, factor, &u)) return 0;
    const Solid_Forces_Rec &Ts = u.scaled;
    const double sc = u.scale;
    // Stage 1: plane iteration.
    if (Solid_Iterate_Ultimate_Plane(s, &Ts, control, factor, u.y_r, u.z_r, result, flags, eta) &&
        result->load_factor >= 0.0) {
        // The solve ran on sc times the target, so a factor on that target is sc times larger on
        // the caller's.
        result->load_factor *= sc;
        return 1;
    }
    const double stage1_lambda = result->load_factor;
    int iterations = result->iterations;
    double H = 1.0, rho = 0.1;
    // A near miss still tells the load level, so the bracket starts at half its factor: 3.2 gives
    // H = 1.6. Otherwise it starts at the scaled target itself.
    if (result->status != 0 && result->load_factor > 0.0 && result->residual < 0.1) {
        H = result->load_factor / 2.0;
        rho = result->residual;
    }
    // Stage 2: limit-state search.
    if (!(flags & 2) && !(flags & 4)) {
        Solid_Limit_State_Result_Rec L{};
        L.status = 1;
        // Bit 1 is cleared because L is fresh and holds no start plane.
        const int ok = Solid_Search_Limit_State(s, &Ts, control, factor, u.y_r, u.z_r, &L, flags & ~1);
        iterations += L.iterations;
        if (ok && L.load_factor >= 0.0) {
            Solid_Strain_Plane_Rec P{};
            double h = 0.0;
            // The result is taken only if its plane really reaches a highest ratio between 0.999
            // and 1.001; otherwise the bracket goes on.
            if (Solid_Limit_State_Plane(s, &L.domain, &P) && Solid_Highest_Ratio(s, P, h) &&
                std::fabs(h - 1.0) <= 0.001) {
                result->plane = P;
                result->forces = L.forces;
                result->residual = L.residual;
                result->iterations = iterations;
                result->load_factor = L.load_factor * sc;
                result->utilisation = h;
                result->status = L.status;
                return 1;
            }
        } else if (!ok && L.load_factor > 0.0 && L.residual < rho) {
            // The failed search replaces the starting multiplier only when it came closer than the
            // plane iteration did.
            H = L.load_factor / 2.0;
        }
    }
    // Bit 2 ends the solve after the plane iteration, whereas bit 4 skips only the limit-state
    // search.
    if (flags & 2) {
        result->load_factor = stage1_lambda * sc;
        result->iterations = iterations;
        return 0;
    }
    // Stage 3: bracket the multiplier H of T_s whose equilibrium plane has the target utilisation.
    struct Bracket {
        bool set = false;
        double H = -1.0, eta = -1.0, residual = 0.0;
        int iterations = 0;
        Solid_Strain_Plane_Rec plane{};
    } lo, hi;
    bool near = false, start = false, narrowed = false;
    double last_lambda = stage1_lambda;
    for (int trial = 0; trial < 100; ++trial) {
        const Solid_Forces_Rec Q = {H * Ts.N, H * Ts.My, H * Ts.Mz, H * Ts.W};
        Solid_Equilibrium_Result_Rec E{};
        if (start) {
            // The start plane comes from planes already solved: blended by H between the brackets,
            // or stretched in proportion from a single one. A bracket at H = 0 cannot be
            // stretched, so the equilibrium solver then finds its own start.
            if (lo.set && hi.set) {
                E.plane = Blend(lo.plane, hi.plane, (H - lo.H) / (hi.H - lo.H));
            } else if (lo.set && lo.H > 0.0) {
                E.plane = Scaled_Plane(lo.plane, H / lo.H);
            } else if (hi.set && hi.H > 0.0) {
                E.plane = Scaled_Plane(hi.plane, H / hi.H);
            } else {
                start = false;
            }
        }
        const int conv = Solid_Solve_Equilibrium_Plane(s, &Q, control, factor, &E, start ? 1 : 0);
        iterations += E.iterations;
        if (!conv) {
            // Goes back three quarters of the way to the lower bracket: lo.H = 2 and H = 6 give 3.
            // Without a lower bracket H is quartered.
            H = H / 4.0 + (lo.set ? 0.75 * lo.H : 0.0);
            continue;
        }
        double h = 0.0;
        if (Solid_Highest_Ratio(s, E.plane, h)) {
            // Once a ratio has come within 3 eta of the target, this trial and each later
            // converged one also start the plane iteration from their equilibrium plane.
            if (!near && std::fabs(eta - h) <= 3.0 * eta) near = true;
            Bracket &b = h <= eta ? lo : hi;
            b.set = true, b.H = H, b.eta = h, b.plane = E.plane, b.residual = E.residual;
            b.iterations = E.iterations;
            start = true;
        }
        if (near) {
            result->plane = E.plane;
            const int ok =
                Solid_Iterate_Ultimate_Plane(s, &Ts, control, factor, u.y_r, u.z_r, result, flags | 1, eta);
            last_lambda = result->load_factor;
            if (ok && result->load_factor >= 0.0) {
                result->load_factor *= sc;
                result->iterations += iterations;
                return 1;
            }
            iterations += result->iterations;
        }
        if (!lo.set && !hi.set) {
            H = 2.0 * H;
        } else if (lo.set && !hi.set) {
            // Assumes the ratio grows in proportion to the load: lo.H = 2 at ratio 0.5 with eta =
            // 1 gives 4. If that does not move H upwards, a fixed step of a quarter does.
            const double n = lo.H * eta / lo.eta;
            H = n > H ? n : 1.25 * H;
        } else if (hi.set && !lo.set) {
            const double n = hi.H * eta / hi.eta;
            H = n < H ? n : 0.75 * H;
        } else {
            if (hi.H - lo.H < 0.01 * lo.H || eta - lo.eta < 0.01 * eta) {
                narrowed = true;
                break;
            }
            // Linear interpolation of the ratio: 2 at 0.6 and 4 at 1.4 with eta = 1 give H = 3.
            // hi.eta lies above eta and lo.eta does not, so the divisor is positive.
            H = lo.H + (hi.H - lo.H) * (eta - lo.eta) / (hi.eta - lo.eta);
        }
    }
    // A lower bracket is an answer only when the bracket was narrowed to 1 %
    // (or its utilisation is that close to the target); trials that ran out
    // leave an unconverged search, which is reported as such.
    if (lo.set && (narrowed || eta - lo.eta < 0.01 * eta)) {
        // The lower side is reported, so the ratio does not exceed eta.
        result->plane = lo.plane;
        const int integrated = Solid_Integrate(s, &lo.plane, factor, &result->forces);
        const double t[4] = {Ts.N, Ts.My, Ts.Mz, Ts.W};
        const double F[4] = {result->forces.N, result->forces.My, result->forces.Mz, result->forces.W};
        double tf = 0.0, tt = 0.0;
        for (int i = 0; i < 4; ++i) tf += t[i] * F[i], tt += t[i] * t[i];
        // Projects the forces on the target, as the equilibrium meets it only within tolerance;
        // forces of exactly 1.5 Ts give 1.5 before the scaling is undone.
        result->load_factor = (tt != 0.0 ? tf / tt : 0.0) * sc;
        result->status = 0;
        result->residual = lo.residual;
        result->utilisation = lo.eta;
        result->iterations = iterations;
        return integrated;
    }
    result->load_factor = sc * last_lambda;
    result->iterations = iterations;
    // The last plane iteration may have converged to forces against the target, which leaves
    // status 0; without this a failed search would read as converged.
    if (result->status == 0) result->status = 3; // the trials ran out
    return 0;
}

int Solid_Solve_Strain_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double factor,
                             const Solid_Solver_Control_Rec *control, Solid_Ultimate_Result_Rec *result,
                             int flags)
{
    // A target ratio of 1 is the ultimate state itself.
    return Solid_Solve_Ultimate_Plane(s, T, factor, control, result, flags, 1.0);
}
