// Reinforcement design by the ultimate load factor.
#include "quorextr/solid/soliddes.h"

#include "quorextr/solid/solidarea.h"
#include "quorextr/solid/solideq.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidult.h"

#include <cmath>

namespace {

// Bounds of the factor and their logarithms for the direct solve.
struct Design_Bounds {
    // Filled by Solid_Design_Reinforcement before its search and kept at file scope, since the
    // driver's callback has no argument for it.
    double lo = 0.0, hi = 0.0, ln_lo = 0.0, ln_hi = 0.0;
} design_bounds;

double Factor_Of(double ln_x)
{
    // Clamping the logarithm holds the factor within the bounds however far the driver steps.
    return std::exp(std::fmin(design_bounds.ln_hi, std::fmax(design_bounds.ln_lo, ln_x)));
}

double Gamma_For(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec &p, double given)
{
    // Fails only without a section, when g keeps the given factor.
    double g = given;
    (void)Solid_Strain_Safety_Factor(s, &p, given, &g, nullptr);
    return g;
}

// Residuals of the direct solve at the plane of x and the factor f.
void Design_Residuals(const double *x, double f, double *r)
{
    // At a root the section forces equal gamma times the load while the utilisation h is 1.
    // Section, target and scales come from the shared state, so Direct_Solve must fill it first.
    // When no ratio is found, r[3] is 0 and does not steer the solve.
    Solid_Solver_State_Rec &S = solid_solver_state;
    const Solid_Strain_Plane_Rec P = Solid_Plane_From_Variables(x, 3, false);
    const double gamma = Gamma_For(S.section, P, solid_design_safety_factor);
    double h = 0.0;
    r[3] = Solid_Highest_Ratio(S.section, P, h) ? 1.0 - h : 0.0;
    // The solve prepared the section before the driver started, so the
    // integration cannot fail here; the driver has no way to take a failure.
    Solid_Forces_Rec F{};
    (void)Solid_Integrate(S.section, &P, f, &F);
    double q[4];
    Solid_Reduce_Forces(F, q);
    for (int i = 0; i < 3; ++i) r[i] = q[i] * S.scales[i] - gamma * S.target[i];
}

Solid_Strain_Plane_Rec Blend_Planes(const Solid_Strain_Plane_Rec &a, const Solid_Strain_Plane_Rec &b,
                                    double t)
{
    // the planes are there, so the conversions cannot fail
    Solid_Plane_Components_Rec ca{}, cb{};
    (void)Solid_Plane_To_Components(&a, &ca);
    (void)Solid_Plane_To_Components(&b, &cb);
    // Angles cannot be averaged directly: planes of equal curvature at 350° and 10° would give
    // 180°, while their components give 0°. t = 0 yields a, t = 1 yields b.
    const Solid_Plane_Components_Rec c = {(1 - t) * ca.e0 + t * cb.e0, (1 - t) * ca.ky + t * cb.ky,
                                          (1 - t) * ca.kz + t * cb.kz, 0.0};
    Solid_Strain_Plane_Rec p{};
    (void)Solid_Plane_From_Components(&c, &p);
    return p;
}

// The plane and the factor at once (four variables: the plane and ln x).
[[nodiscard]] int Direct_Solve(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                               const Solid_Design_Rec *design, const Solid_Solver_Control_Rec *control,
                               double xn, const Solid_Strain_Plane_Rec &start,
                               Solid_Design_Result_Rec *result)
{
    result->factor = xn;
    result->ult.status = 1;
    result->ult.plane = start;
    const Solid_Solver_Control_Rec c = Solid_Control_Or_Default(control);
    Solid_Solver_State_Rec &S = solid_solver_state;
    double target[4];
    S.factor = 1.0;
    S.section = s;
    S.target = target;
    S.tol2 = c.tolerance * c.tolerance;
    solid_design_safety_factor = design->gamma;
    Solid_Area_Values_Rec a{};
    int ok = Solid_Area_Values(s, solid_sel_all, 1, &a);
    S.ref_y = a.uc, S.ref_z = a.vc;
    ok &= Solid_Solver_Set_Scales(T);
    // The load is moved to the centroid and scaled like the section forces it is compared with,
    // which needs the reference point and the scales set above.
    target[0] = T->N * S.scales[0];
    target[1] = (T->My - S.ref_z * T->N) * S.scales[1];
    target[2] = (T->Mz + S.ref_y * T->N) * S.scales[2];
    target[3] = T->W * S.scales[3];
    double x[4], fvec[4] = {0, 0, 0, 0};
    Solid_Variables_From_Plane(&start, 3, x);
    x[3] = std::log(std::fmin(design_bounds.hi, std::fmax(design_bounds.lo, xn)));
    int iter = 0;
    const int info = Solid_Run_Driver(Solid_Design_Callback, 4, x, c.tolerance * 0.001, c.limit, fvec, &iter);
    // The callback sets iflag to -1 once the residual is small enough; info = -1 becomes status 0,
    // and another code counts as not solved.
    result->ult.status = info + 1;
    result->ult.residual = Solid_Norm(fvec, 4);
    result->factor = Factor_Of(x[3]);
    result->ult.plane = Solid_Plane_From_Variables(x, 3, true);
    result->ult.iterations += iter;
    ok &= Solid_Integrate(s, &result->ult.plane, result->factor, &result->ult.forces);
    const double t[3] = {T->N, T->My, T->Mz},
                 F[3] = {result->ult.forces.N, result->ult.forces.My, result->ult.forces.Mz};
    double tf = 0.0, tt = 0.0;
    for (int i = 0; i < 3; ++i) tf += t[i] * F[i], tt += t[i] * t[i];
    // Projects the section forces on the load: T = (10, 0, 0) and F = (17.5, 0, 0) give 1.75.
    result->ult.load_factor = tt != 0.0 ? tf / tt : tf;
    // target is a local array, so the shared state must not keep its address after the return.
    S.section = nullptr;
    S.target = nullptr;
    return result->ult.status == 0 && ok ? 1 : 0;
}

[[nodiscard]] int Ultimate_At(Solid_Section_Rec *s, const Solid_Forces_Rec *T, double x,
                              const Solid_Solver_Control_Rec *control, Solid_Ultimate_Result_Rec &r,
                              const Solid_Strain_Plane_Rec *start)
{
    // The start plane is only a first try; if the solve from it fails, it is repeated without one.
    if (start) {
        r.plane = *start;
        if (Solid_Solve_Ultimate_Plane(s, T, x, control, &r, 1, 1.0)) return 1;
    }
    return Solid_Solve_Ultimate_Plane(s, T, x, control, &r, 0, 1.0);
}

} // namespace

int Solid_Strain_Safety_Factor(Solid_Section_Rec *s, const Solid_Strain_Plane_Rec *p, double given,
                               double *gamma, Solid_Strain_Extremes_Rec *extremes)
{
    if (!s || !p) {
        if (gamma) *gamma = given;
        return 0;
    }
    if (given > 0.0) {
        if (gamma) *gamma = given;
        return !extremes || Solid_Strain_Extremes(s, p, extremes) ? 1 : 0;
    }
    Solid_Strain_Extremes_Rec local{};
    Solid_Strain_Extremes_Rec *x = extremes ? extremes : &local;
    if (!Solid_Strain_Extremes(s, p, x)) return 0;
    // Gamma falls linearly from 2.1 at hi2 = 0 to 1.75 at hi2 = 3 and is constant beyond both
    // ends; hi2 = 1.5 gives 2.1 - 0.175 = 1.925.
    const double c = x->hi2 * 7.0 / 60.0;
    const double g = c > 0.35 ? 1.75 : c < 0.0 ? 2.1 : 2.1 - c;
    if (gamma) *gamma = g;
    return 1;
}

void Solid_Design_Callback(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    // 1 asks for residuals, 2 for the Jacobian, stored by columns with stride ld.
    if (*iflag != 1 && *iflag != 2) return;
    const double f = Factor_Of(x[3]);
    if (*iflag == 1) {
        Solid_Count_Evaluation(false);
        Design_Residuals(x, f, fvec);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fvec[i] * fvec[i];
        if (sum <= S.tol2) *iflag = -1;
        return;
    }
    Solid_Count_Evaluation(true);
    const Solid_Strain_Plane_Rec P = Solid_Plane_From_Variables(x, 3, false);
    Solid_Result_Rec K{};
    // fjac stays zero if the tangent fails. Row 3 of column 3 also keeps its 0, because h depends
    // on the plane but not on the factor.
    for (int i = 0; i < n * ld; ++i) fjac[i] = 0.0;
    if (!Solid_Integrate_Tangent(S.section, &P, f, &K)) return;
    // The plane columns of the force rows from the tangent, scaled and reduced.
    double J3[12];
    Solid_Scaled_Force_Jacobian(K, 3, J3, 3);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) fjac[i + j * ld] = J3[i + j * 3];
    // Column 3, the derivative in x3 = ln x: (r(1.1 x) - r(x)) / ln 1.1.
    double r0[4], r1[4];
    Design_Residuals(x, f, r0);
    Design_Residuals(x, 1.1 * f, r1);
    // Multiplying f by 1.1 adds ln 1.1, about 0.0953, to x3 whatever f is.
    for (int i = 0; i < 3; ++i) fjac[i + 3 * ld] = (r1[i] - r0[i]) / std::log(1.1);
    // Utilisation row by central differences in the plane variables.
    for (int j = 0; j < 3; ++j) {
        double xa[4] = {x[0], x[1], x[2], x[3]}, xb[4] = {x[0], x[1], x[2], x[3]};
        xa[j] += 0.001;
        xb[j] -= 0.001;
        double ra[4], rb[4];
        Design_Residuals(xa, f, ra);
        Design_Residuals(xb, f, rb);
        // 500 is 1 / (2 * 0.001), the inverse of the full step.
        fjac[3 + j * ld] = (ra[3] - rb[3]) * 500.0;
    }
}

int Solid_Design_Reinforcement(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                               const Solid_Design_Rec *design, const Solid_Solver_Control_Rec *control,
                               Solid_Design_Result_Rec *result)
{
    if (!result) return 0;
    result->ult.status = 1;
    if (!T || !design || !s) return 0;
    // A negative lowest counts as 0, and a highest below the lowest is raised to it. The floor
    // 1e-10 keeps the logarithm of a zero bound finite.
    const double xlo = std::fmax(design->lowest, 0.0), xhi = std::fmax(xlo, design->highest);
    design_bounds = {xlo, xhi, std::log(std::fmax(xlo, 1e-10)), std::log(std::fmax(xhi, 1e-10))};
    Solid_Ultimate_Result_Rec A{};
    if (!Solid_Solve_Ultimate_Plane(s, T, xhi, control, &A, 0, 1.0)) {
        result->ult = A;
        result->design_status = 0x1000;
        result->factor = xhi;
        result->ult.iterations = 0;
        return 0;
    }
    int iterations = A.iterations;
    // Captures iterations by reference, so each exit through it reports the running total.
    auto finish = [&](const Solid_Ultimate_Result_Rec &r, double x, int status) {
        result->ult = r;
        result->ult.iterations = iterations;
        result->factor = x;
        result->design_status = status;
        return r.status == 0 ? 1 : 0;
    };
    // f is the relative surplus over the required gamma: a load factor of 2.1 against 1.75 gives
    // 0.2. If even the highest factor falls short, the design ends with status 2.
    const double f = A.load_factor / Gamma_For(s, A.plane, design->gamma) - 1.0;
    if (!std::isfinite(f)) return finish(A, xhi, 0x1000), 0;
    if (f + 1.0 < 0.999) return finish(A, xhi, 2);
    if (f + 1.0 <= 1.001) return finish(A, xhi, 0);
    // Regula falsi (Anderson-Bjoerck) between the highest factor and 0.
    double xc = xhi, fc = f, xo = 0.0, fo = -1.0;
    // The far end, factor 0, is assumed to have f = -1 and a strain-free plane; it is not solved
    // for.
    Solid_Ultimate_Result_Rec B = A;
    B.plane.strain = 0.0;
    B.plane.curvature = 0.0;
    double tau = 3.0, fref = -1.0;
    // Regula falsi converges in a few dozen steps; the cap only guards against a loop.
    for (int step = 0;; ++step) {
        if (step >= 200) return finish(A, xc, 0x1000), 0;
        const double xmax = std::fmax(xc, xo), xmin = std::fmin(xc, xo);
        const double delta = 0.001 * (xmin + 1.0);
        if (xmax - xmin <= delta) break;
        // Once the bracket lies at or below the lowest factor, that bound governs. If it is
        // clearly below, the section is solved again at xlo; should that fail, the larger end of
        // the bracket is returned.
        if (xmax <= xlo + delta) {
            Solid_Ultimate_Result_Rec R = xc >= xo ? A : B;
            double xr = xmax;
            if (xmax < xlo - delta) {
                Solid_Ultimate_Result_Rec L{};
                if (Ultimate_At(s, T, xlo, control, L, &R.plane)) R = L, xr = xlo;
                iterations += L.iterations;
            }
            return finish(R, xr, 1);
        }
        // fc and fo have opposite signs, so t lies between 0 and 1. With fc = 0.2 at 2 and fo = -1
        // at 0, t = 1/6 and xn = 1.667; the start plane is blended by the same t.
        const double t = fc / (fc - fo);
        const double xn = (1.0 - t) * xc + t * xo;
        const Solid_Strain_Plane_Rec start = Blend_Planes(A.plane, B.plane, t);
        // Each failed direct solve halves tau, so the next one needs closer values. Direct_Solve
        // adds to the iteration count, so D starts with the running total.
        if (std::fabs(fc - fref) < tau) {
            Solid_Design_Result_Rec D{};
            D.ult.iterations = iterations;
            if (Direct_Solve(s, T, design, control, xn, start, &D)) {
                *result = D;
                result->design_status = 0;
                return 1;
            }
            iterations = D.ult.iterations;
            tau /= 2.0;
        }
        Solid_Ultimate_Result_Rec N{};
        const int ok = Ultimate_At(s, T, xn, control, N, &start);
        iterations += N.iterations;
        if (!ok) return finish(N, xn, 0x1000);
        const double fn = N.load_factor / Gamma_For(s, N.plane, design->gamma) - 1.0;
        if (!std::isfinite(fn)) return finish(N, xn, 0x1000), 0;
        if (std::fabs(fn) <= 0.001) return finish(N, xn, 0);
        // A sign change makes the previous point the new far end, so this must run before A is
        // replaced. Otherwise the far end stays and fo shrinks, pulling the next step towards it:
        // fn = 0.05 after fc = 0.2 scales fo by 0.75. The scale is positive, so the signs stay
        // opposite.
        if ((fn < 0.0) != (fc < 0.0)) {
            B = A, xo = xc, fo = fc, fref = fc;
        } else {
            fo *= fn / fc < 1.0 ? 1.0 - fn / fc : 0.5;
        }
        A = N, xc = xn, fc = fn;
    }
    // The bracket is narrow enough; its end with the larger factor is reported.
    return xc >= xo ? finish(A, xc, 0) : finish(B, xo, 0);
}
