// Equilibrium strain-plane solver.
#include "quorextr/solid/solideq.h"

#include "quorextr/solid/solidarea.h"
#include "quorextr/solid/solidint.h"
#include "quorextr/solid/solidprep.h"

#include <cmath>

namespace {

// Finds by iteration the strain plane whose integrated stresses balance given forces.
// Solid_Solve_Equilibrium_Plane fills solid_solver_state with section, factor, reference point,
// scales and scaled target, turns a start plane into n variables and hands them to the driver. The
// driver calls back into Equilibrium_Callback, which takes all but the variables from that state,
// so the state must be complete before the driver runs. With iflag 1 it returns the scaled force
// differences, with iflag 2 their Jacobian.
void Equilibrium_Callback(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    const Solid_Strain_Plane_Rec P = Solid_Plane_From_Variables(x, n, false);
    if (*iflag == 1) {
        Solid_Count_Evaluation(false);
        Solid_Forces_Rec F{};
        if (!Solid_Integrate(S.section, &P, S.factor, &F)) {
            for (int i = 0; i < n; ++i) fvec[i] = 0.0;
            return;
        }
        double r[4];
        Solid_Reduce_Forces(F, r);
        double sum = 0.0;
        for (int i = 0; i < n; ++i) {
            fvec[i] = r[i] * S.scales[i] - S.target[i];
            sum += fvec[i] * fvec[i];
        }
        // A negative iflag makes the driver stop. Its info is then -1, which the solver turns into
        // status 0, so this test on the forces is what decides convergence.
        if (sum <= S.tol2) *iflag = -1;
    } else if (*iflag == 2) {
        Solid_Count_Evaluation(true);
        Solid_Result_Rec K{};
        if (!Solid_Integrate_Tangent(S.section, &P, S.factor, &K)) {
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) fjac[i + j * ld] = 0.0;
            return;
        }
        Solid_Scaled_Force_Jacobian(K, n, fjac, ld);
    }
}

} // namespace

// Column j holds the derivatives by variable j, stored with stride ld. The moment entries are
// moved to ref_y and ref_z and scaled just as the solver's target is, so both must change
// together.
void Solid_Scaled_Force_Jacobian(const Solid_Result_Rec &K, int n, double *fjac, int ld)
{
    const Solid_Solver_State_Rec &S = solid_solver_state;
    for (int j = 0; j < n; ++j) {
        const Solid_Result_Rec &k = K;
        const double kn = Solid_K(k, j, 0);
        const double d[4] = {kn * S.scales[0], (Solid_K(k, j, 1) - S.ref_z * kn) * S.scales[1],
                             (Solid_K(k, j, 2) + S.ref_y * kn) * S.scales[2], Solid_K(k, j, 3) * S.scales[3]};
        const double sign = j == 0 ? -1.0 : 1.0;
        for (int i = 0; i < n; ++i) fjac[i + j * ld] = sign * d[i];
    }
}

void Solid_Equilibrium_Callback3(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Equilibrium_Callback(n, x, fvec, fjac, ld, iflag);
}

void Solid_Equilibrium_Callback4(int n, const double *x, double *fvec, double *fjac, int ld, int *iflag)
{
    Equilibrium_Callback(n, x, fvec, fjac, ld, iflag);
}

// Weights the components so that scaled N, centroidal moments and W together have length 1, which
// makes the tolerance relative to the load. With A = 4, N = 10 and nothing else, cN is 0.25, Q is
// 25 and scales[0] is 0.1, so N scales to 1. Zero forces leave every scale at 1.
int Solid_Solver_Set_Scales(const Solid_Forces_Rec *T)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    for (double &s : S.scales) s = 1.0;
    if (!T || !S.section) return 0;
    Solid_Area_Values_Rec a{};
    const int ok = Solid_Area_Values(S.section, solid_sel_all, 3, &a);
    const double cN = a.A > 0.0 ? 1.0 / a.A : 1.0;
    const double im = std::sqrt(a.I1 * a.I1 + a.I2 * a.I2);
    const double cM = im > 0.0 ? 1.0 / im : 1.0;
    const double cW = a.Igg > 0.0 ? 1.0 / a.Igg : 1.0;
    const double My = T->My - a.vc * T->N, Mz = T->Mz + a.uc * T->N;
    const double Q = T->N * T->N * cN + (My * My + Mz * Mz) * cM + T->W * T->W * cW;
    if (Q > 0.0) {
        S.scales[0] = std::sqrt(cN / Q);
        S.scales[1] = S.scales[2] = std::sqrt(cM / Q);
        S.scales[3] = std::sqrt(cW / Q);
    }
    return ok;
}

int Solid_Equilibrium_Start_Plane(const Solid_Forces_Rec *T, Solid_Strain_Plane_Rec *out)
{
    if (!out) return 0;
    *out = {0.0, -0.0001, 0.0, 0.0};
    Solid_Section_Rec *s = solid_solver_state.section;
    if (!T || !s) return 0;
    Solid_Area_Values_Rec a{};
    int ok = Solid_Area_Values(s, solid_sel_all, 2, &a);
    ok &= Solid_Prepare(s, 0);
    bool any = false;
    double lo = 0.0, hi = 0.0;
    for (int i = 0; i < Solid_Group_Count(s); ++i) {
        const Solid_Group_Rec *g = Solid_Group_At(s, i);
        if (!g || !g->material) continue;
        const int t = g->material->kind & solid_kind_type_mask;
        if (t != 1 && t != 2) continue;
        const double e = g->material->pre_plane.strain;
        lo = any ? std::fmin(lo, e) : e;
        hi = any ? std::fmax(hi, e) : e;
        any = true;
    }
    const double m = any ? (lo + hi) / 2.0 : 0.0;
    // Prestrains of 0 and 4 give m = 2 and a start strain of -2.0001, so that the start lies near
    // the middle of the prestrain range once these are added.
    out->strain = -0.0001 - m;
    const double My = T->My - a.vc * T->N, Mz = T->Mz + a.uc * T->N;
    const double g1 = a.I1 > 0.0 ? 1.0 / a.I1 : 1.0, g2 = a.I2 > 0.0 ? 1.0 / a.I2 : 1.0;
    const double gA = a.A > 0.0 ? 1.0 / a.A : 1.0;
    const double c1 = (Mz * std::sin(a.angle) + My * std::cos(a.angle)) * g1;
    const double c2 = (Mz * std::cos(a.angle) - My * std::sin(a.angle)) * g2;
    if (c1 == 0.0 && c2 == 0.0) return ok;
    out->angle = std::atan2(c2, c1) + a.angle;
    const double r = std::sqrt(a.I1 * a.I1 + a.I2 * a.I2) * gA;
    // Both branches meet at r = 0.0001, where 0.01 / 0.01 is 1; smaller r would let the curvature
    // grow without bound.
    out->curvature = r >= 0.0001 ? 0.01 / std::sqrt(r) : 1.0;
    // The plane's strain counts at the origin, so the gradient's share at the centroid is taken
    // off to keep -0.0001 - m there.
    out->strain =
        (-0.0001 - m) - (a.uc * std::cos(out->angle) + a.vc * std::sin(out->angle)) * out->curvature;
    return ok;
}

int Solid_Solve_Equilibrium_Plane(Solid_Section_Rec *s, const Solid_Forces_Rec *T,
                                  const Solid_Solver_Control_Rec *control, double factor,
                                  Solid_Equilibrium_Result_Rec *result, int flags)
{
    if (!result) return 0;
    // Set before the first failure exit, so a solve that did not run cannot be read as converged.
    result->status = 1;
    if (!s || !T || !Solid_Prepare(s, 0)) return 0;
    const int n = Solid_Has_Initial_Strains(s) ? 4 : 3;
    const Solid_Solver_Control_Rec c = Solid_Control_Or_Default(control);
    Solid_Solver_State_Rec &S = solid_solver_state;
    double target[4];
    S.factor = factor;
    S.tol2 = c.tolerance * c.tolerance;
    S.section = s;
    S.target = target;
    Solid_Area_Values_Rec a{};
    int ok = Solid_Area_Values(s, solid_sel_all, 1, &a);
    S.ref_y = a.uc;
    S.ref_z = a.vc;
    // Reads S.section, so the state has to be set before this call, and the target below needs the
    // scales it leaves.
    ok &= Solid_Solver_Set_Scales(T);
    target[0] = T->N * S.scales[0];
    target[1] = (T->My - S.ref_z * T->N) * S.scales[1];
    target[2] = (T->Mz + S.ref_y * T->N) * S.scales[2];
    target[3] = T->W * S.scales[3];
    // Only a start: a plane that cannot be had keeps the default plane it writes first.
    if (!(flags & 1)) (void)Solid_Equilibrium_Start_Plane(T, &result->plane);
    double x[4] = {0, 0, 0, 0}, fvec[4] = {0, 0, 0, 0};
    Solid_Variables_From_Plane(&result->plane, n, x);
    int iter = 0;
    const int info = Solid_Run_Driver(n == 4 ? Solid_Equilibrium_Callback4 : Solid_Equilibrium_Callback3, n,
                                      x, c.tolerance * 0.001, c.limit, fvec, &iter);
    result->status = info + 1;
    result->plane = Solid_Plane_From_Variables(x, n, true);
    result->residual = Solid_Norm(fvec, n);
    result->iterations = iter;
    // The target array lives in this call's frame, so the state must not point to it after the
    // return.
    S.section = nullptr;
    S.target = nullptr;
    return result->status == 0 && ok ? 1 : 0;
}
