// Hybrid Powell driver: where its additions do not act it follows the stock
// MINPACK hybrj of cminpack step by step (same evaluation points, counts and
// results on test functions of the MINPACK set); the step hook, the iteration
// count and limit, the trial-point rule and the argument checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <cminpack-1/cminpack.h>

#include "quorextr/solver/hybrj.h"

namespace {

using Vec = std::vector<double>;

// A test system F(x) = 0 with its Jacobian (column-major, leading dimension ld).
struct Problem {
    std::string name;
    int n;
    Vec start;
    std::function<void(int n, const double *x, double *f)> fcn;
    std::function<void(int n, const double *x, double *fjac, int ld)> jac;
};

Problem rosenbrock()
{
    return {"Rosenbrock",
            2,
            {-1.2, 1.0},
            [](int, const double *x, double *f) {
                f[0] = 1.0 - x[0];
                f[1] = 10.0 * (x[1] - x[0] * x[0]);
            },
            [](int, const double *x, double *J, int ld) {
                J[0] = -1.0, J[ld] = 0.0;
                J[1] = -20.0 * x[0], J[1 + ld] = 10.0;
            }};
}

Problem powell_singular()
{
    return {"Powell singular",
            4,
            {3.0, -1.0, 0.0, 1.0},
            [](int, const double *x, double *f) {
                f[0] = x[0] + 10.0 * x[1];
                f[1] = std::sqrt(5.0) * (x[2] - x[3]);
                f[2] = (x[1] - 2.0 * x[2]) * (x[1] - 2.0 * x[2]);
                f[3] = std::sqrt(10.0) * (x[0] - x[3]) * (x[0] - x[3]);
            },
            [](int, const double *x, double *J, int ld) {
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i) J[i + j * ld] = 0.0;
                J[0] = 1.0, J[0 + ld] = 10.0;
                J[1 + 2 * ld] = std::sqrt(5.0), J[1 + 3 * ld] = -std::sqrt(5.0);
                J[2 + ld] = 2.0 * (x[1] - 2.0 * x[2]), J[2 + 2 * ld] = -4.0 * (x[1] - 2.0 * x[2]);
                J[3] = 2.0 * std::sqrt(10.0) * (x[0] - x[3]), J[3 + 3 * ld] = -J[3];
            }};
}

Problem powell_badly_scaled()
{
    return {"Powell badly scaled",
            2,
            {0.0, 1.0},
            [](int, const double *x, double *f) {
                f[0] = 1e4 * x[0] * x[1] - 1.0;
                f[1] = std::exp(-x[0]) + std::exp(-x[1]) - 1.0001;
            },
            [](int, const double *x, double *J, int ld) {
                J[0] = 1e4 * x[1], J[ld] = 1e4 * x[0];
                J[1] = -std::exp(-x[0]), J[1 + ld] = -std::exp(-x[1]);
            }};
}

// Gradient of Wood's function.
Problem wood()
{
    return {"Wood",
            4,
            {-3.0, -1.0, -3.0, -1.0},
            [](int, const double *x, double *f) {
                const double t1 = x[1] - x[0] * x[0], t2 = x[3] - x[2] * x[2];
                f[0] = -200.0 * x[0] * t1 - (1.0 - x[0]);
                f[1] = 200.0 * t1 + 20.2 * (x[1] - 1.0) + 19.8 * (x[3] - 1.0);
                f[2] = -180.0 * x[2] * t2 - (1.0 - x[2]);
                f[3] = 180.0 * t2 + 20.2 * (x[3] - 1.0) + 19.8 * (x[1] - 1.0);
            },
            [](int, const double *x, double *J, int ld) {
                for (int j = 0; j < 4; ++j)
                    for (int i = 0; i < 4; ++i) J[i + j * ld] = 0.0;
                J[0] = -200.0 * (x[1] - 3.0 * x[0] * x[0]) + 1.0, J[ld] = -200.0 * x[0];
                J[1] = -400.0 * x[0], J[1 + ld] = 220.2, J[1 + 3 * ld] = 19.8;
                J[2 + 2 * ld] = -180.0 * (x[3] - 3.0 * x[2] * x[2]) + 1.0, J[2 + 3 * ld] = -180.0 * x[2];
                J[3 + ld] = 19.8, J[3 + 2 * ld] = -360.0 * x[2], J[3 + 3 * ld] = 200.2;
            }};
}

Problem helical_valley()
{
    return {"Helical valley",
            3,
            {-1.0, 0.0, 0.0},
            [](int, const double *x, double *f) {
                const double tpi = 8.0 * std::atan(1.0);
                double theta = x[0] > 0.0   ? std::atan(x[1] / x[0]) / tpi
                               : x[0] < 0.0 ? std::atan(x[1] / x[0]) / tpi + 0.5
                                            : std::copysign(0.25, x[1]);
                f[0] = 10.0 * (x[2] - 10.0 * theta);
                f[1] = 10.0 * (std::sqrt(x[0] * x[0] + x[1] * x[1]) - 1.0);
                f[2] = x[2];
            },
            [](int, const double *x, double *J, int ld) {
                const double tpi = 8.0 * std::atan(1.0);
                const double q = x[0] * x[0] + x[1] * x[1], s = std::sqrt(q);
                J[0] = 100.0 * x[1] / (tpi * q), J[ld] = -100.0 * x[0] / (tpi * q), J[2 * ld] = 10.0;
                J[1] = 10.0 * x[0] / s, J[1 + ld] = 10.0 * x[1] / s, J[1 + 2 * ld] = 0.0;
                J[2] = 0.0, J[2 + ld] = 0.0, J[2 + 2 * ld] = 1.0;
            }};
}

Problem brown_almost_linear(int n)
{
    return {"Brown almost-linear", n, Vec(n, 0.5),
            [](int n, const double *x, double *f) {
                double sum = -(n + 1.0), prod = 1.0;
                for (int j = 0; j < n; ++j) sum += x[j], prod *= x[j];
                for (int i = 0; i < n - 1; ++i) f[i] = x[i] + sum;
                f[n - 1] = prod - 1.0;
            },
            [](int n, const double *x, double *J, int ld) {
                for (int j = 0; j < n; ++j) {
                    for (int i = 0; i < n - 1; ++i) J[i + j * ld] = i == j ? 2.0 : 1.0;
                    double prod = 1.0;
                    for (int k = 0; k < n; ++k)
                        if (k != j) prod *= x[k];
                    J[n - 1 + j * ld] = prod;
                }
            }};
}

Problem discrete_boundary_value(int n)
{
    Vec start(n);
    const double h = 1.0 / (n + 1);
    for (int i = 0; i < n; ++i) start[i] = (i + 1) * h * ((i + 1) * h - 1.0);
    return {"Discrete boundary value", n, start,
            [](int n, const double *x, double *f) {
                const double h = 1.0 / (n + 1);
                for (int i = 0; i < n; ++i) {
                    const double t = (i + 1) * h, u = x[i] + t + 1.0;
                    const double xl = i > 0 ? x[i - 1] : 0.0, xr = i < n - 1 ? x[i + 1] : 0.0;
                    f[i] = 2.0 * x[i] - xl - xr + h * h * u * u * u / 2.0;
                }
            },
            [](int n, const double *x, double *J, int ld) {
                const double h = 1.0 / (n + 1);
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) J[i + j * ld] = 0.0;
                for (int i = 0; i < n; ++i) {
                    const double u = x[i] + (i + 1) * h + 1.0;
                    J[i + i * ld] = 2.0 + 1.5 * h * h * u * u;
                    if (i > 0) J[i + (i - 1) * ld] = -1.0;
                    if (i < n - 1) J[i + (i + 1) * ld] = -1.0;
                }
            }};
}

Problem trigonometric(int n)
{
    return {"Trigonometric", n, Vec(n, 1.0 / n),
            [](int n, const double *x, double *f) {
                double sum = 0.0;
                for (int j = 0; j < n; ++j) sum += std::cos(x[j]);
                for (int i = 0; i < n; ++i)
                    f[i] = n - sum + (i + 1) * (1.0 - std::cos(x[i])) - std::sin(x[i]);
            },
            [](int n, const double *x, double *J, int ld) {
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i)
                        J[i + j * ld] =
                            std::sin(x[j]) + (i == j ? (i + 1) * std::sin(x[i]) - std::cos(x[i]) : 0.0);
            }};
}

Problem broyden_tridiagonal(int n)
{
    return {"Broyden tridiagonal", n, Vec(n, -1.0),
            [](int n, const double *x, double *f) {
                for (int i = 0; i < n; ++i) {
                    const double xl = i > 0 ? x[i - 1] : 0.0, xr = i < n - 1 ? x[i + 1] : 0.0;
                    f[i] = (3.0 - 2.0 * x[i]) * x[i] - xl - 2.0 * xr + 1.0;
                }
            },
            [](int n, const double *x, double *J, int ld) {
                for (int j = 0; j < n; ++j)
                    for (int i = 0; i < n; ++i) J[i + j * ld] = 0.0;
                for (int i = 0; i < n; ++i) {
                    J[i + i * ld] = 3.0 - 4.0 * x[i];
                    if (i > 0) J[i + (i - 1) * ld] = -1.0;
                    if (i < n - 1) J[i + (i + 1) * ld] = -2.0;
                }
            }};
}

Problem broyden_banded(int n)
{
    return {"Broyden banded", n, Vec(n, -1.0),
            [](int n, const double *x, double *f) {
                for (int i = 0; i < n; ++i) {
                    double sum = 0.0;
                    for (int j = std::max(0, i - 5); j <= std::min(n - 1, i + 1); ++j)
                        if (j != i) sum += x[j] * (1.0 + x[j]);
                    f[i] = x[i] * (2.0 + 5.0 * x[i] * x[i]) + 1.0 - sum;
                }
            },
            [](int n, const double *x, double *J, int ld) {
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) {
                        const bool band = j >= i - 5 && j <= i + 1;
                        J[i + j * ld] = j == i ? 2.0 + 15.0 * x[i] * x[i] : band ? -(1.0 + 2.0 * x[j]) : 0.0;
                    }
            }};
}

// A system without a root: |F| has its minimum 1 at x = 0, where F' = 0.
Problem no_root()
{
    return {"x^2 + 1",
            1,
            {1.0},
            [](int, const double *x, double *f) { f[0] = x[0] * x[0] + 1.0; },
            [](int, const double *x, double *J, int) { J[0] = 2.0 * x[0]; }};
}

// One recorded callback call: its iflag and the point (for iflag 3 also the
// step as the callback leaves it).
struct Call {
    int iflag;
    Vec x, step;
};

// The problem being solved and what the callbacks saw; the solvers take
// plain function pointers without user data.
struct Trace {
    explicit Trace(const Problem *p) : problem(p) {}
    const Problem *problem;
    std::vector<Call> calls;
    // Optional behaviour of the callbacks under test.
    std::function<void(int n, const double *x, double *step, int *iflag)> hook;
    std::function<void(int n, const double *x, const double *f, int *iflag)> after_eval;
    std::function<void(int *iflag)> after_jac;
    int evaluations() const { return count(1); }
    int jacobians() const { return count(2); }
    int count(int iflag) const
    {
        int k = 0;
        for (const Call &c : calls) k += c.iflag == iflag;
        return k;
    }
};
Trace *trace = nullptr;

void our_fcn(int n, const double *x, double *fvec, double *fjac, int ldfjac, int *iflag)
{
    Call c{*iflag, Vec(x, x + n), {}};
    if (*iflag == 1) {
        trace->problem->fcn(n, x, fvec);
        if (trace->after_eval) trace->after_eval(n, x, fvec, iflag);
    } else if (*iflag == 2) {
        trace->problem->jac(n, x, fjac, ldfjac);
        if (trace->after_jac) trace->after_jac(iflag);
    } else if (*iflag == 3) {
        if (trace->hook) trace->hook(n, x, fvec, iflag);
        c.step.assign(fvec, fvec + n);
    }
    trace->calls.push_back(std::move(c));
}

int stock_fcn(void *, int n, const double *x, double *fvec, double *fjac, int ldfjac, int iflag)
{
    trace->calls.push_back({iflag, Vec(x, x + n), {}});
    if (iflag == 1)
        trace->problem->fcn(n, x, fvec);
    else if (iflag == 2)
        trace->problem->jac(n, x, fjac, ldfjac);
    return 0;
}

struct Result {
    int info = -99, iter = -1, maxfev = 0;
    Vec x, fvec;
};

// A result record holding the problem's start scaled by `scale`.
Result at_start(const Problem &p, double scale)
{
    Result res;
    res.x = p.start;
    for (double &v : res.x) v *= scale;
    res.fvec.assign(p.n, 0.0);
    return res;
}

// Runs our driver from the problem's start scaled by `scale`.
Result solve_ours(Trace &r, double tol, int maxfev, double scale = 1.0)
{
    const int n = r.problem->n;
    Result res = at_start(*r.problem, scale);
    Vec fjac(n * n);
    int lwa = n * (n + 13) / 2;
    Vec wa(lwa); // exactly the minimum, so that the sanitizer sees an overrun
    int nn = n, ld = n;
    res.maxfev = maxfev;
    trace = &r;
    Solid_Hybrj1_Driver(our_fcn, &nn, res.x.data(), res.fvec.data(), fjac.data(), &ld, &tol, &res.maxfev,
                        &res.info, wa.data(), &lwa, &res.iter);
    trace = nullptr;
    return res;
}

// Runs cminpack's hybrj with the driver's settings (mode 2, diag 1, factor 100).
Result solve_stock(Trace &r, double tol, int maxfev, double scale = 1.0)
{
    const int n = r.problem->n;
    Result res = at_start(*r.problem, scale);
    Vec fjac(n * n), diag(n, 1.0), rr(n * (n + 1) / 2), qtf(n), wa1(n), wa2(n), wa3(n), wa4(n);
    int nfev = 0, njev = 0;
    trace = &r;
    res.info = hybrj(stock_fcn, nullptr, n, res.x.data(), res.fvec.data(), fjac.data(), n, tol, maxfev,
                     diag.data(), 2, 100.0, 0, &nfev, &njev, rr.data(), (int)rr.size(), qtf.data(),
                     wa1.data(), wa2.data(), wa3.data(), wa4.data());
    trace = nullptr;
    EXPECT_EQ(nfev, r.evaluations());
    EXPECT_EQ(njev, r.jacobians());
    return res;
}

// Iterations counted from the calls alone: 1 after the first evaluation, and
// one for each trial point that the solver moved to (the point of the next
// step hook or Jacobian call, or the returned x).
int accepted_iterations(const Trace &r, const Vec &x_final)
{
    int iter = r.calls.empty() || r.calls[0].iflag != 1 ? 0 : 1;
    for (size_t k = 1; k < r.calls.size(); ++k) {
        if (r.calls[k].iflag != 1) continue;
        const Vec *next = &x_final;
        for (size_t m = k + 1; m < r.calls.size(); ++m)
            if (r.calls[m].iflag != 1) {
                next = &r.calls[m].x;
                break;
            }
        iter += *next == r.calls[k].x;
    }
    return iter;
}

struct Oracle_Case {
    Problem problem;
    double scale; // of the start point, as the MINPACK test driver runs them
    double tol;
};

std::vector<Oracle_Case> oracle_cases()
{
    const double tol = std::sqrt(std::numeric_limits<double>::epsilon());
    std::vector<Oracle_Case> cases;
    for (double scale : {1.0, 10.0, 100.0}) {
        cases.push_back({rosenbrock(), scale, tol});
        cases.push_back({powell_singular(), scale, tol});
        cases.push_back({wood(), scale, tol});
        cases.push_back({helical_valley(), scale, tol});
        cases.push_back({trigonometric(10), scale, tol});
        cases.push_back({broyden_tridiagonal(10), scale, tol});
        cases.push_back({broyden_banded(10), scale, tol});
    }
    cases.push_back({powell_badly_scaled(), 1.0, tol});
    cases.push_back({brown_almost_linear(10), 1.0, tol});
    cases.push_back({brown_almost_linear(5), 10.0, tol});
    cases.push_back({discrete_boundary_value(10), 1.0, tol});
    cases.push_back({discrete_boundary_value(10), 10.0, tol});
    // tol 0: the runs end only on a zero residual, at the rounding limit
    // (info 3) or by slow progress (info 4 and 5).
    cases.push_back({rosenbrock(), 1.0, 0.0});
    cases.push_back({powell_singular(), 1.0, 0.0});
    cases.push_back({helical_valley(), 1.0, 0.0});
    cases.push_back({powell_badly_scaled(), 1.0, 0.0});
    cases.push_back({no_root(), 1.0, tol});
    return cases;
}

// Runs one case through both solvers and compares every callback call and
// the results; returns the stock solver's info.
int compare_with_stock(const Oracle_Case &c)
{
    char what[160];
    snprintf(what, sizeof what, "%s n=%d, start x%g, tol %g", c.problem.name.c_str(), c.problem.n, c.scale,
             c.tol);
    SCOPED_TRACE(what);
    Trace ours{&c.problem}, stock{&c.problem};
    // Limits far above what any case needs, so that neither count acts.
    const Result a = solve_ours(ours, c.tol, 100000, c.scale);
    const Result b = solve_stock(stock, c.tol, 100000, c.scale);

    EXPECT_EQ(a.info, b.info == 5 ? 4 : b.info);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.fvec, b.fvec);
    EXPECT_EQ(a.maxfev, 100000);

    // The same evaluation points and Jacobian points in the same order; ours
    // adds one step hook call before each trial evaluation.
    std::vector<Call> a12;
    for (const Call &call : ours.calls)
        if (call.iflag != 3) a12.push_back(call);
    EXPECT_EQ(ours.count(3), ours.evaluations() - 1);
    EXPECT_EQ(a.iter, accepted_iterations(ours, a.x));
    EXPECT_EQ(a12.size(), stock.calls.size());
    for (size_t k = 0; k < a12.size() && k < stock.calls.size(); ++k) {
        EXPECT_EQ(a12[k].iflag, stock.calls[k].iflag) << "call " << k;
        EXPECT_EQ(a12[k].x, stock.calls[k].x) << "call " << k;
        if (a12[k].x != stock.calls[k].x) break;
    }
    return b.info;
}

TEST(Hybrj, FollowsStockHybrjWhereTheAdditionsDoNotAct)
{
    std::vector<int> infos_seen(6, 0);
    for (const Oracle_Case &c : oracle_cases()) {
        const int info = compare_with_stock(c);
        if (info >= 0 && info < 6) ++infos_seen[info];
    }
    // The table reaches the stock solver's ends 1, 3, 4 and 5.
    EXPECT_GT(infos_seen[1], 0);
    EXPECT_GT(infos_seen[3], 0);
    EXPECT_GT(infos_seen[4], 0);
    EXPECT_GT(infos_seen[5], 0);
}

// Solutions the test functions are known to have (Moré, Garbow, Hillstrom,
// ACM TOMS 7 (1981) 17-41): the driver reaches them from the standard start.
TEST(Hybrj, ReachesKnownRoots)
{
    const double tol = std::sqrt(std::numeric_limits<double>::epsilon());
    struct Case {
        Problem p;
        Vec root;
    } cases[] = {
        {rosenbrock(), {1.0, 1.0}},
        {helical_valley(), {1.0, 0.0, 0.0}},
        {powell_badly_scaled(), {1.098159329699759e-5, 9.106146739866478}},
        {brown_almost_linear(10), Vec(10, 1.0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.p.name);
        Trace r{&c.p};
        const Result res = solve_ours(r, tol, 200);
        EXPECT_EQ(res.info, 1);
        for (int j = 0; j < c.p.n; ++j)
            EXPECT_NEAR(res.x[j], c.root[j], 1e-7 * std::max(1.0, std::fabs(c.root[j])));
    }
}

// The callers' way to converge: stop in the callback once the squared residual
// norm is at most the tolerance squared (here 1e-8, the callers' default).
void stop_when_small(int n, const double *, const double *f, int *iflag)
{
    double ss = 0.0;
    for (int i = 0; i < n; ++i) ss += f[i] * f[i];
    if (ss <= 1e-8) *iflag = -1;
}

TEST(Hybrj, StopAtTrialPointReturnsThatPoint)
{
    const Problem p = rosenbrock();
    Trace r{&p};
    r.after_eval = stop_when_small;
    const Result res = solve_ours(r, 1e-7, 100);
    ASSERT_EQ(res.info, -1);
    const Call &last = r.calls.back();
    ASSERT_EQ(last.iflag, 1);
    ASSERT_GT(r.calls.size(), 1u);
    // x and fvec are the trial point and its residuals ...
    EXPECT_EQ(res.x, last.x);
    Vec f(2);
    p.fcn(2, last.x.data(), f.data());
    EXPECT_EQ(res.fvec, f);
    EXPECT_LE(f[0] * f[0] + f[1] * f[1], 1e-8);
    // ... not the iterate the last step started from.
    const Call &hook = r.calls[r.calls.size() - 2];
    ASSERT_EQ(hook.iflag, 3);
    EXPECT_NE(res.x, hook.x);
    // The stopping trial point is not counted as an iteration.
    EXPECT_EQ(res.iter, accepted_iterations(r, hook.x));
}

TEST(Hybrj, StopOutsideATrialPointLeavesX)
{
    const Problem p = rosenbrock();
    struct Case {
        const char *what;
        std::function<void(Trace &)> stop;
        int info, iter;
        size_t calls;
    } cases[] = {
        {"first evaluation",
         [](Trace &r) {
             r.after_eval = [](int, const double *, const double *, int *iflag) { *iflag = -1; };
         },
         -1, 0, 1},
        {"Jacobian", [](Trace &r) { r.after_jac = [](int *iflag) { *iflag = -7; }; }, -7, 1, 2},
        {"step hook",
         [](Trace &r) { r.hook = [](int, const double *, double *, int *iflag) { *iflag = -3; }; }, -3, 1, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Trace r{&p};
        c.stop(r);
        const Result res = solve_ours(r, 1e-7, 100);
        EXPECT_EQ(res.info, c.info);
        EXPECT_EQ(res.iter, c.iter);
        EXPECT_EQ(res.x, p.start);
        EXPECT_EQ(r.calls.size(), c.calls);
    }
}

TEST(Hybrj, StepHookShortensSteps)
{
    const Problem p = rosenbrock();
    Trace plain{&p};
    const Result a = solve_ours(plain, 1e-10, 500);
    ASSERT_EQ(a.info, 1);

    Trace halved{&p};
    halved.hook = [](int n, const double *, double *step, int *) {
        for (int j = 0; j < n; ++j) step[j] *= 0.5;
    };
    const Result b = solve_ours(halved, 1e-10, 500);
    EXPECT_EQ(b.info, 1);
    EXPECT_NEAR(b.x[0], 1.0, 1e-8);
    EXPECT_NEAR(b.x[1], 1.0, 1e-8);
    EXPECT_GT(b.iter, a.iter);
    EXPECT_EQ(b.iter, accepted_iterations(halved, b.x));

    // Every trial point is the iterate minus the step as the hook left it.
    int trials = 0;
    for (size_t k = 0; k + 1 < halved.calls.size(); ++k) {
        const Call &h = halved.calls[k];
        if (h.iflag != 3) continue;
        const Call &t = halved.calls[k + 1];
        ASSERT_EQ(t.iflag, 1);
        for (int j = 0; j < 2; ++j) EXPECT_EQ(t.x[j], h.x[j] - h.step[j]);
        ++trials;
    }
    EXPECT_EQ(trials, halved.evaluations() - 1);
}

// F(x) = exp(x) has no root; each Newton step x - 1 cuts |F| by e, well
// enough that no slow-progress test ends the trace, so only the limit does.
Problem exponential()
{
    return {"exp",
            1,
            {0.0},
            [](int, const double *x, double *f) { f[0] = std::exp(x[0]); },
            [](int, const double *x, double *J, int) { J[0] = std::exp(x[0]); }};
}

TEST(Hybrj, IterationLimitDefaultsTo200)
{
    const Problem p = exponential();
    for (int maxfev : {0, -5}) {
        SCOPED_TRACE(maxfev);
        Trace r{&p};
        const Result res = solve_ours(r, 0.0, maxfev);
        EXPECT_EQ(res.maxfev, 200);
        EXPECT_EQ(res.info, 2);
        EXPECT_EQ(res.iter, 200);
        EXPECT_LT(res.x[0], -100.0); // 199 steps of about -ln 2 (secant updates)
    }
}

TEST(Hybrj, IterationLimitCountsIterationsNotEvaluations)
{
    // Powell's badly scaled function rejects many trial points on its way.
    const Problem p = powell_badly_scaled();
    for (int limit : {2, 3, 8, 15}) {
        SCOPED_TRACE(limit);
        Trace r{&p};
        const Result res = solve_ours(r, 1e-10, limit);
        EXPECT_EQ(res.info, 2);
        EXPECT_EQ(res.iter, limit);
        EXPECT_EQ(res.iter, accepted_iterations(r, res.x));
        EXPECT_EQ(res.maxfev, limit);
        if (limit == 15) {
            EXPECT_GT(r.evaluations(), 15); // stock hybrj would have stopped earlier
        }
    }
    // The count is 1 from the start, so a limit of 1 allows one trial step.
    Trace r{&p};
    const Result res = solve_ours(r, 1e-10, 1);
    EXPECT_EQ(res.info, 2);
    EXPECT_EQ(r.evaluations(), 2);
    EXPECT_EQ(res.iter, accepted_iterations(r, res.x));
}

TEST(Hybrj, ImproperInputCallsNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        int n, ldfjac;
        double tol;
        int lwa;
    } cases[] = {
        {"n = 0", 0, 2, 1e-8, 100},
        {"n < 0", -1, 2, 1e-8, 100},
        {"ldfjac < n", 2, 1, 1e-8, 100},
        {"negative tol", 2, 2, -1e-12, 100},
        {"NaN tol", 2, 2, nan, 100},
        {"lwa 14 for n = 2", 2, 2, 1e-8, 14},
        {"lwa 23 for n = 3", 3, 3, 1e-8, 23},
        {"lwa 33 for n = 4", 4, 4, 1e-8, 33},
        {"n too large for an int work length", 70000, 70000, 1e-8, 2147483647},
    };
    const Problem p = powell_singular();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Trace r{&p};
        trace = &r;
        Vec x(4, 1.0), fvec(4, 0.0), fjac(16), wa(100);
        int n = c.n, ld = c.ldfjac, maxfev = 0, info = 77, iter = 77, lwa = c.lwa;
        double tol = c.tol;
        Solid_Hybrj1_Driver(our_fcn, &n, x.data(), fvec.data(), fjac.data(), &ld, &tol, &maxfev, &info,
                            wa.data(), &lwa, &iter);
        trace = nullptr;
        EXPECT_EQ(info, 0);
        EXPECT_EQ(iter, 0);
        EXPECT_EQ(maxfev, 0); // the check comes before the default limit
        EXPECT_TRUE(r.calls.empty());
        EXPECT_EQ(x, Vec(4, 1.0));
    }
}

// Residuals or a Jacobian that are not numbers end the solve as no progress;
// the stock method would shrink its step around the start and report x as
// converged.
TEST(Hybrj, NonFiniteValuesFail)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Problem bad_f{"NaN residual",
                        1,
                        {1.0},
                        [nan](int, const double *, double *f) { f[0] = nan; },
                        [](int, const double *, double *J, int) { J[0] = 1.0; }};
    const Problem bad_j{"infinite Jacobian",
                        1,
                        {1.0},
                        [](int, const double *x, double *f) { f[0] = x[0] - 3.0; },
                        [](int, const double *, double *J, int) { J[0] = HUGE_VAL; }};
    for (const Problem *p : {&bad_f, &bad_j}) {
        SCOPED_TRACE(p->name);
        Trace r{p};
        const Result res = solve_ours(r, 1e-8, 100);
        EXPECT_EQ(res.info, 4);
        EXPECT_EQ(res.x, p->start);
    }
}

} // namespace
