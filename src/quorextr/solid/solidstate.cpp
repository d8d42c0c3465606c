// Solver state, control record and target basis.
#include "quorextr/solid/solidstate.h"

#include <cmath>
#include <vector>

// Keeps the one state record that the solver callbacks read, because the driver passes them only
// the variables, together with the conversions around it. A solve calls Solid_State_Begin, which
// marks the basis as stale; the callback then lets Solid_Build_Target_Basis rebuild the target
// direction t and three unit vectors normal to it. Planes go to the driver as variables and come
// back through Solid_Plane_From_Variables, while Solid_Run_Driver supplies the work arrays. The
// record is global, so a solve that calls another must afterwards set again whatever the inner one
// changed.
Solid_Solver_State_Rec solid_solver_state = {0,
                                             1.0,
                                             1.0,
                                             0.0,
                                             0.0,
                                             0.0,
                                             1e-8,
                                             1.0,
                                             nullptr,
                                             {1, 0, 0, 0},
                                             {0, 0, 0, 1},
                                             {0, 0, 1, 0},
                                             {0, 1, 0, 0},
                                             {1, 1, 1, 1},
                                             nullptr,
                                             0,
                                             0,
                                             0};
// Highest strain ratio the ultimate callback aims at; Solid_Iterate_Ultimate_Plane sets it for one
// driver run and puts the old value back.
double solid_target_utilisation = 1.0;
double solid_design_safety_factor = 1.0;

namespace {

double Dot(const double *a, const double *b)
{
    double s = 0.0;
    for (int i = 0; i < 4; ++i) s += a[i] * b[i];
    return s;
}

// Normalises v in place; false (v untouched) when its length is 0.
[[nodiscard]] bool Normalise(double *v)
{
    const double l = std::sqrt(Dot(v, v));
    // The negated test also turns away a NaN length, which l <= 0.0 would let through to the
    // division.
    if (!(l > 0.0)) return false;
    for (int i = 0; i < 4; ++i) v[i] /= l;
    return true;
}

void Unit(double *v, int axis)
{
    for (int i = 0; i < 4; ++i) v[i] = i == axis ? 1.0 : 0.0;
}

} // namespace

int Solid_Build_Target_Basis(const double *target)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    const double *T = target ? target : S.target;
    double t[4] = {1.0, 0.0, 0.0, 0.0};
    if (T) {
        for (int i = 0; i < 4; ++i) t[i] = T[i];
        // A zero target has no direction, so it is treated as pure N, the same as no target at
        // all.
        if (!Normalise(t)) t[0] = 1.0, t[1] = t[2] = t[3] = 0.0;
    }
    double a[4];
    // For a unit t this is the squared length of axis i after its part along t is removed; the
    // smallest value marks the axis closest to t.
    for (int i = 0; i < 4; ++i) a[i] = std::fabs(1.0 - t[i] * t[i]);
    int drop; // 0 N, 1 My, 2 Mz, 3 W
    // The axis closest to t is dropped, as its remainder is the shortest and the other three still
    // span the complement. T = (0, 3, 4, 0) gives t = (0, 0.6, 0.8, 0) and a = (1, 0.64, 0.36, 1),
    // so Mz goes. On a tie the later axis is dropped.
    if (a[0] < std::fmin(a[1], std::fmin(a[2], a[3]))) {
        drop = 0;
    } else if (a[1] < std::fmin(a[2], a[3])) {
        drop = 1;
    } else if (a[2] < a[3]) {
        drop = 2;
    } else {
        drop = 3;
    }
    double p[3][4];
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        if (i == drop) continue;
        // Row k is the kept axis less its projection on t. The kept axes stay in the order N, My,
        // Mz, W, so for a target without W the vector u3 is the W axis and u1, u2 are enough for a
        // three-variable solve.
        for (int j = 0; j < 4; ++j) p[k][j] = (i == j ? 1.0 : 0.0) - t[i] * t[j];
        ++k;
    }
    double u1[4], u2[4], u3[4];
    for (int j = 0; j < 4; ++j) u1[j] = p[0][j];
    if (!Normalise(u1)) Unit(u1, drop == 0 ? 1 : 0);
    // Gram-Schmidt: each further row loses its parts along the vectors already found before it is
    // normalised. In the example above u2 becomes (0, 0.8, -0.6, 0).
    const double c21 = Dot(p[1], u1);
    for (int j = 0; j < 4; ++j) u2[j] = p[1][j] - c21 * u1[j];
    if (!Normalise(u2)) Unit(u2, drop <= 1 ? 2 : 1);
    const double c31 = Dot(p[2], u1);
    for (int j = 0; j < 4; ++j) u3[j] = p[2][j] - c31 * u1[j];
    const double c32 = Dot(u3, u2);
    for (int j = 0; j < 4; ++j) u3[j] -= c32 * u2[j];
    if (!Normalise(u3)) Unit(u3, drop == 3 ? 2 : 3);
    for (int j = 0; j < 4; ++j) S.t[j] = t[j], S.u1[j] = u1[j], S.u2[j] = u2[j], S.u3[j] = u3[j];
    S.basis_valid = 1;
    return drop + 1;
}

void Solid_Solver_Reset_Counts(void)
{
    solid_solver_state.jac_count = 0;
    solid_solver_state.eval_count = 0;
}

void Solid_Solver_Get_Counts(int *evaluations, int *jacobians)
{
    if (evaluations) *evaluations = solid_solver_state.eval_count;
    if (jacobians) *jacobians = solid_solver_state.jac_count;
}

int Solid_Solver_Set_Counting(int on)
{
    // The former setting is returned so that a caller can switch counting for a while and then
    // restore it.
    const int was = solid_solver_state.counting;
    solid_solver_state.counting = on;
    return was;
}

void Solid_Count_Evaluation(bool jacobian)
{
    if (!solid_solver_state.counting) return;
    // A Jacobian call raises both counters, so eval_count includes the Jacobians.
    ++solid_solver_state.eval_count;
    if (jacobian) ++solid_solver_state.jac_count;
}

Solid_Solver_Control_Rec Solid_Control_Or_Default(const Solid_Solver_Control_Rec *c)
{
    return c ? *c : Solid_Solver_Control_Rec{0.0001, 100};
}

Solid_Strain_Plane_Rec Solid_Plane_From_Variables(const double *x, int n, bool positive)
{
    const double k = std::sqrt(x[1] * x[1] + x[2] * x[2]);
    // Without curvature the angle has no meaning and is set to 0. The driver works on the two
    // curvature components because they stay smooth where an angle would jump by a full turn.
    double th = k != 0.0 ? std::atan2(x[2], x[1]) : 0.0;
    if (positive && th < 0.0) th += 2.0 * M_PI;
    return {th, -x[0], k, n >= 4 ? x[3] : 0.0};
}

void Solid_Variables_From_Plane(const Solid_Strain_Plane_Rec *p, int n, double *x)
{
    x[0] = -p->strain;
    x[1] = p->curvature * std::cos(p->angle);
    x[2] = p->curvature * std::sin(p->angle);
    if (n >= 4) x[3] = p->scale;
}

void Solid_Reduce_Forces(const Solid_Forces_Rec &f, double *out)
{
    const Solid_Solver_State_Rec &S = solid_solver_state;
    out[0] = f.N;
    // Moves the moments to (ref_y, ref_z). With N = -100, My = 20 and ref_z = 0.1 the result is
    // 30. A target compared with these values must be moved by the same formula.
    out[1] = f.My - S.ref_z * f.N;
    out[2] = f.Mz + S.ref_y * f.N;
    out[3] = f.W;
}

int Solid_Run_Driver(Solid_Hybrj_Fcn fcn, int n, double *x, double tol, int limit, double *fvec, int *iter)
{
    int nn = n, ld = n, maxfev = limit, info = 0, it = 0;
    // Workspace length that MINPACK's hybrj1 asks for: 24 for three variables, 34 for four.
    int lwa = n * (n + 13) / 2;
    std::vector<double> fjac(static_cast<size_t>(n) * n), wa(static_cast<size_t>(lwa));
    Solid_Hybrj1_Driver(fcn, &nn, x, fvec, fjac.data(), &ld, &tol, &maxfev, &info, wa.data(), &lwa, &it);
    if (iter) *iter = it;
    return info;
}

double Solid_Norm(const double *v, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += v[i] * v[i];
    return std::sqrt(s);
}

void Solid_State_Begin(Solid_Section_Rec *s, double factor, const Solid_Solver_Control_Rec &c, double *target,
                       double y_r, double z_r)
{
    Solid_Solver_State_Rec &S = solid_solver_state;
    S.factor = factor;
    // Squared because the callback compares it with a sum of squares and so needs no root.
    S.tol2 = c.tolerance * c.tolerance;
    S.section = s;
    S.basis_valid = 0;
    // Only the pointer is kept: the array must outlive the solve, and changes made to it before
    // the basis is built still count.
    S.target = target;
    for (double &v : S.scales) v = 1.0;
    S.angle_weight0 = S.angle_weight1 = 1.0;
    S.ref_y = y_r, S.ref_z = z_r;
}
