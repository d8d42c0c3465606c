// Hybrid Powell solver with a user Jacobian, written after the published
// algorithm of MINPACK's hybrj and its helpers (Moré, Garbow, Hillstrom,
// "User Guide for MINPACK-1", ANL-80-74). Matrices are column-major; the
// upper triangle R of the QR factor is kept packed by rows.
#include "quorextr/solver/hybrj.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

constexpr double epsmch = DBL_EPSILON;
constexpr double giant = DBL_MAX;

// Euclidean norm without destructive underflow or overflow: components are
// summed in three ranges (small, intermediate, large), the outer two scaled
// by their largest member. The range limits are those of the published
// routine worked out for IEEE doubles, sqrt(1.5 DBL_MIN)·10 and
// sqrt(DBL_MAX)·0.1: squares of intermediate components neither underflow
// nor overflow.
double enorm(int n, const double *x)
{
    const double rdwarf = 1.82691291192569e-153;
    const double rgiant = 1.34078079299426e+153;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, x1max = 0.0, x3max = 0.0;
    const double agiant = rgiant / n;
    for (int i = 0; i < n; ++i) {
        const double xabs = std::fabs(x[i]);
        if (xabs > rdwarf && xabs < agiant) {
            s2 += xabs * xabs;
        } else if (xabs > rdwarf) {
            if (xabs > x1max) {
                const double t = x1max / xabs;
                s1 = 1.0 + s1 * (t * t);
                x1max = xabs;
            } else {
                const double t = xabs / x1max;
                s1 += t * t;
            }
        } else if (xabs > x3max) {
            const double t = x3max / xabs;
            s3 = 1.0 + s3 * (t * t);
            x3max = xabs;
        } else if (xabs != 0.0) {
            const double t = xabs / x3max;
            s3 += t * t;
        }
    }
    if (s1 != 0.0) return x1max * std::sqrt(s1 + (s2 / x1max) / x1max);
    if (s2 != 0.0) {
        if (s2 >= x3max) return std::sqrt(s2 * (1.0 + (x3max / s2) * (x3max * s3)));
        return std::sqrt(x3max * ((s2 / x3max) + (x3max * s3)));
    }
    return x3max * std::sqrt(s3);
}

// Householder QR factorisation of the n-by-n matrix a without pivoting. On
// return the strict upper triangle of a holds R without its diagonal, which
// goes to rdiag; the lower trapezoid holds the Householder vectors, column j
// scaled so that its j-th element is the vector's pivot.
void qrfac(int n, double *a, int lda, double *rdiag)
{
    for (int j = 0; j < n; ++j) {
        double *aj = a + j * lda;
        double ajnorm = enorm(n - j, aj + j);
        if (ajnorm != 0.0) {
            if (aj[j] < 0.0) ajnorm = -ajnorm;
            for (int i = j; i < n; ++i) aj[i] /= ajnorm;
            aj[j] += 1.0;
            for (int k = j + 1; k < n; ++k) {
                double *ak = a + k * lda;
                double sum = 0.0;
                for (int i = j; i < n; ++i) sum += aj[i] * ak[i];
                const double temp = sum / aj[j];
                for (int i = j; i < n; ++i) ak[i] -= temp * aj[i];
            }
        }
        rdiag[j] = -ajnorm;
    }
}

// Builds the orthogonal matrix Q of qrfac explicitly in q (n-by-n). Not
// inlined: inlined into hybrj, g++ 12 at -O3 takes its loops for ones that
// overflow (a false -Waggressive-loop-optimizations).
[[gnu::noinline]] void qform(int n, double *q, int ldq, double *wa)
{
    for (int j = 1; j < n; ++j)
        for (int i = 0; i < j; ++i) q[i + j * ldq] = 0.0;
    for (int k = n - 1; k >= 0; --k) {
        double *qk = q + k * ldq;
        for (int i = k; i < n; ++i) {
            wa[i] = qk[i];
            qk[i] = 0.0;
        }
        qk[k] = 1.0;
        if (wa[k] == 0.0) continue;
        for (int j = k; j < n; ++j) {
            double *qj = q + j * ldq;
            double sum = 0.0;
            for (int i = k; i < n; ++i) sum += qj[i] * wa[i];
            const double temp = sum / wa[k];
            for (int i = k; i < n; ++i) qj[i] -= temp * wa[i];
        }
    }
}

// Dogleg step: the convex combination of the Gauss-Newton direction and the
// scaled gradient direction that minimises ||R x - qtb|| (the linear model)
// within the trust region ||diag x|| <= delta. r is packed upper R by rows.
void dogleg(int n, const double *r, const double *diag, const double *qtb, double delta, double *x,
            double *wa1, double *wa2)
{
    // Gauss-Newton direction by back substitution; a zero diagonal of R is
    // replaced by a small multiple of its column's largest element.
    int jj = n * (n + 1) / 2;
    for (int k = 1; k <= n; ++k) {
        const int j = n - k;
        jj -= k;
        int l = jj + 1;
        double sum = 0.0;
        for (int i = j + 1; i < n; ++i) sum += r[l++] * x[i];
        double temp = r[jj];
        if (temp == 0.0) {
            l = j;
            for (int i = 0; i <= j; ++i) {
                temp = std::max(temp, std::fabs(r[l]));
                l += n - i - 1;
            }
            temp *= epsmch;
            if (temp == 0.0) temp = epsmch;
        }
        x[j] = (qtb[j] - sum) / temp;
    }

    for (int j = 0; j < n; ++j) {
        wa1[j] = 0.0;
        wa2[j] = diag[j] * x[j];
    }
    const double qnorm = enorm(n, wa2);
    if (qnorm <= delta) return;

    // Scaled gradient direction.
    int l = 0;
    for (int j = 0; j < n; ++j) {
        const double temp = qtb[j];
        for (int i = j; i < n; ++i) wa1[i] += r[l++] * temp;
        wa1[j] /= diag[j];
    }
    const double gnorm = enorm(n, wa1);
    double sgnorm = 0.0;
    double alpha = delta / qnorm;
    if (gnorm != 0.0) {
        // Minimiser of the model along the scaled gradient.
        for (int j = 0; j < n; ++j) wa1[j] = (wa1[j] / gnorm) / diag[j];
        l = 0;
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int i = j; i < n; ++i) sum += r[l++] * wa1[i];
            wa2[j] = sum;
        }
        const double temp = enorm(n, wa2);
        sgnorm = (gnorm / temp) / temp;
        alpha = 0.0;
        if (sgnorm < delta) {
            // Point on the dogleg path where it leaves the trust region.
            const double bnorm = enorm(n, qtb);
            const double dq = delta / qnorm;
            const double sd = sgnorm / delta;
            double t = (bnorm / gnorm) * (bnorm / qnorm) * sd;
            t = t - dq * (sd * sd) + std::sqrt((t - dq) * (t - dq) + (1.0 - dq * dq) * (1.0 - sd * sd));
            alpha = (dq * (1.0 - sd * sd)) / t;
        }
    }
    const double temp = (1.0 - alpha) * std::min(sgnorm, delta);
    for (int j = 0; j < n; ++j) x[j] = temp * wa1[j] + alpha * x[j];
}

// One plane rotation that turns (a, b) into (r, 0): cos, sin and the number
// tau from which r1mpyq recovers the rotation.
void givens(double a, double b, double *c, double *s, double *tau)
{
    if (std::fabs(a) >= std::fabs(b)) {
        const double tan = b / a;
        *c = 0.5 / std::sqrt(0.25 + 0.25 * (tan * tan));
        *s = *c * tan;
        *tau = *s;
    } else {
        const double cotan = a / b;
        *s = 0.5 / std::sqrt(0.25 + 0.25 * (cotan * cotan));
        *c = *s * cotan;
        *tau = 1.0;
        if (std::fabs(*c) * giant > 1.0) *tau = 1.0 / *c;
    }
}

// Rank-one update of a lower triangular n-by-n matrix s, packed by columns
// (R transposed): finds an orthogonal Q, the product of two sets of plane
// rotations stored in v and w, such that (s + u v^T) Q is again lower
// triangular, and writes that matrix into s.
void r1updt(int n, double *s, const double *u, double *v, double *w)
{
    int jj = n * (n + 1) / 2 - 1;
    w[n - 1] = s[jj];

    // Rotate v into a multiple of the n-th unit vector; this puts a spike
    // into w.
    for (int j = n - 2; j >= 0; --j) {
        jj -= n - j;
        w[j] = 0.0;
        if (v[j] == 0.0) continue;
        double c, sn, tau;
        givens(v[n - 1], v[j], &c, &sn, &tau);
        v[n - 1] = sn * v[j] + c * v[n - 1];
        v[j] = tau;
        int l = jj;
        for (int i = j; i < n; ++i, ++l) {
            const double temp = c * s[l] - sn * w[i];
            w[i] = sn * s[l] + c * w[i];
            s[l] = temp;
        }
    }

    for (int i = 0; i < n; ++i) w[i] += v[n - 1] * u[i];

    // Eliminate the spike.
    for (int j = 0; j < n - 1; ++j) {
        if (w[j] != 0.0) {
            double c, sn, tau;
            givens(s[jj], w[j], &c, &sn, &tau);
            int l = jj;
            for (int i = j; i < n; ++i, ++l) {
                const double temp = c * s[l] + sn * w[i];
                w[i] = -sn * s[l] + c * w[i];
                s[l] = temp;
            }
            w[j] = tau;
        }
        jj += n - j;
    }
    s[jj] = w[n - 1];
}

// Multiplies the m-by-n matrix a from the right by the rotations that
// r1updt stored in v and w.
void r1mpyq(int m, int n, double *a, int lda, const double *v, const double *w)
{
    double *an = a + (n - 1) * lda;
    auto cos_sin = [](double t, double *c, double *s) {
        if (std::fabs(t) > 1.0) {
            *c = 1.0 / t;
            *s = std::sqrt(1.0 - *c * *c);
        } else {
            *s = t;
            *c = std::sqrt(1.0 - *s * *s);
        }
    };
    for (int j = n - 2; j >= 0; --j) {
        double c, s;
        cos_sin(v[j], &c, &s);
        double *aj = a + j * lda;
        for (int i = 0; i < m; ++i) {
            const double temp = c * aj[i] - s * an[i];
            an[i] = s * aj[i] + c * an[i];
            aj[i] = temp;
        }
    }
    for (int j = 0; j < n - 1; ++j) {
        double c, s;
        cos_sin(w[j], &c, &s);
        double *aj = a + j * lda;
        for (int i = 0; i < m; ++i) {
            const double temp = c * aj[i] + s * an[i];
            an[i] = -s * aj[i] + c * an[i];
            aj[i] = temp;
        }
    }
}

bool all_finite(int n, const double *fjac, int ldfjac)
{
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            if (!std::isfinite(fjac[i + j * ldfjac])) return false;
    return true;
}

struct Work {
    double *diag, *qtf, *wa1, *wa2, *wa3, *wa4, *r;
};

// What the iteration carries from one step to the next.
struct Iterate {
    double fnorm = 0.0, delta = 0.0, xnorm = 0.0;
    int iter = 0, ncsuc = 0, ncfail = 0, nslow1 = 0, nslow2 = 0;
};

// After qrfac of fjac (diagonal of R in rdiag): qtf = Q^T fvec, and R into
// packed storage by rows.
void form_qtf_and_r(int n, double *fjac, int ldfjac, const double *fvec, double *rdiag, const Work &w)
{
    double *qtf = w.qtf, *r = w.r;
    for (int i = 0; i < n; ++i) qtf[i] = fvec[i];
    for (int j = 0; j < n; ++j) {
        const double *fj = fjac + j * ldfjac;
        if (fj[j] == 0.0) continue;
        double sum = 0.0;
        for (int i = j; i < n; ++i) sum += fj[i] * qtf[i];
        const double temp = -sum / fj[j];
        for (int i = j; i < n; ++i) qtf[i] += fj[i] * temp;
    }

    for (int j = 0; j < n; ++j) {
        int l = j;
        for (int i = 0; i < j; ++i) {
            r[l] = fjac[i + j * ldfjac];
            l += n - i - 1;
        }
        r[l] = rdiag[j];
    }
}

// The trust-region step: the dogleg step, which the caller may shorten,
// p = -step into wa1, the trial point x + p into wa2 and its residuals into
// wa4, the scaled norm of p into pnorm and of the residuals into fnorm1.
// Returns the caller's flag; a negative one stops the solve at the trial
// point, which then is the result.
[[nodiscard]] int trust_region_step(Solid_Hybrj_Fcn fcn, int n, double *x, double *fvec, double *fjac,
                                    int ldfjac, const Work &w, Iterate &s, double &pnorm, double &fnorm1)
{
    const double *diag = w.diag;
    double *wa1 = w.wa1, *wa2 = w.wa2, *wa3 = w.wa3, *wa4 = w.wa4;
    dogleg(n, w.r, diag, w.qtf, s.delta, wa1, wa2, wa3);

    int iflag = 3;
    fcn(n, x, wa1, fjac, ldfjac, &iflag);
    if (iflag < 0) return iflag;

    for (int j = 0; j < n; ++j) {
        wa1[j] = -wa1[j];
        wa2[j] = x[j] + wa1[j];
        wa3[j] = diag[j] * wa1[j];
    }
    pnorm = enorm(n, wa3);
    if (s.iter == 1) s.delta = std::min(s.delta, pnorm);

    iflag = 1;
    fcn(n, wa2, wa4, fjac, ldfjac, &iflag);
    if (iflag < 0) {
        for (int j = 0; j < n; ++j) {
            x[j] = wa2[j];
            fvec[j] = wa4[j];
        }
        return iflag;
    }
    fnorm1 = enorm(n, wa4);
    return iflag;
}

// Ratio of the actual to the predicted reduction of the scaled residual
// norm by the step p in wa1; the actual one goes to actred, the linear
// model's residual R p + qtf to wa3.
double reduction_ratio(int n, const Work &w, double fnorm, double fnorm1, double &actred)
{
    actred = -1.0;
    if (fnorm1 < fnorm) {
        const double t = fnorm1 / fnorm;
        actred = 1.0 - t * t;
    }
    const double *r = w.r;
    int l = 0;
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = i; j < n; ++j) sum += r[l++] * w.wa1[j];
        w.wa3[i] = w.qtf[i] + sum;
    }
    const double temp = enorm(n, w.wa3);
    double prered = 0.0;
    if (temp < fnorm) {
        const double t = temp / fnorm;
        prered = 1.0 - t * t;
    }
    double ratio = 0.0;
    if (prered > 0.0) ratio = actred / prered;
    return ratio;
}

// The trust-region radius after a step of scaled length pnorm.
void update_radius(Iterate &s, double ratio, double pnorm)
{
    if (ratio < 0.1) {
        s.ncsuc = 0;
        ++s.ncfail;
        s.delta *= 0.5;
    } else {
        s.ncfail = 0;
        ++s.ncsuc;
        if (ratio >= 0.5 || s.ncsuc > 1) s.delta = std::max(s.delta, pnorm / 0.5);
        if (std::fabs(ratio - 1.0) <= 0.1) s.delta = pnorm / 0.5;
    }
}

// The progress counters and the convergence tests after a step; the info
// code to stop with, 0 to go on.
[[nodiscard]] int convergence_test(Iterate &s, double actred, bool jeval, double pnorm, double xtol,
                                   int maxiter)
{
    ++s.nslow1;
    if (actred >= 0.001) s.nslow1 = 0;
    if (jeval) ++s.nslow2;
    if (actred >= 0.1) s.nslow2 = 0;

    if (s.delta <= xtol * s.xnorm || s.fnorm == 0.0) return 1;
    int info = 0;
    if (s.iter >= maxiter) info = 2;
    if (0.1 * std::max(0.1 * s.delta, pnorm) <= epsmch * s.xnorm) info = 3;
    if (s.nslow2 == 5) info = 4;
    if (s.nslow1 == 10) info = 5;
    return info;
}

// Broyden rank-one update of R, Q (in fjac) and, where the step was taken,
// of qtf, from the step p in wa1, the new residuals in wa4 and the model's
// residual in wa3.
void jacobian_update(int n, double *fjac, int ldfjac, const Work &w, double pnorm, bool taken)
{
    const double *diag = w.diag;
    double *qtf = w.qtf, *wa1 = w.wa1, *wa2 = w.wa2, *wa3 = w.wa3, *wa4 = w.wa4;
    for (int j = 0; j < n; ++j) {
        const double *fj = fjac + j * ldfjac;
        double sum = 0.0;
        for (int i = 0; i < n; ++i) sum += fj[i] * wa4[i];
        wa2[j] = (sum - wa3[j]) / pnorm;
        wa1[j] = diag[j] * ((diag[j] * wa1[j]) / pnorm);
        if (taken) qtf[j] = sum;
    }
    r1updt(n, w.r, wa1, wa2, wa3);
    r1mpyq(n, n, fjac, ldfjac, wa2, wa3);
    r1mpyq(1, n, qtf, 1, wa2, wa3);
}

// The hybrid method itself; returns the info code. iter counts the accepted
// iterates from 1 (after the first evaluation); maxiter limits it.
[[nodiscard]] int hybrj(Solid_Hybrj_Fcn fcn, int n, double *x, double *fvec, double *fjac, int ldfjac,
                        double xtol, int maxiter, double factor, const Work &w, int &iter)
{
    iter = 0;
    int iflag = 1;
    fcn(n, x, fvec, fjac, ldfjac, &iflag);
    if (iflag < 0) return iflag;
    Iterate s;
    s.fnorm = enorm(n, fvec);
    // Residuals that are not numbers at the start give no direction at all;
    // the published method would shrink its step until it reported x as
    // converged.
    if (!std::isfinite(s.fnorm)) return 4;
    s.iter = iter = 1;

    const double *diag = w.diag;
    double *wa1 = w.wa1, *wa2 = w.wa2, *wa3 = w.wa3, *wa4 = w.wa4;

    for (;;) {
        bool jeval = true;
        iflag = 2;
        fcn(n, x, fvec, fjac, ldfjac, &iflag);
        if (iflag < 0) return iflag;
        if (!all_finite(n, fjac, ldfjac)) return 4;

        qrfac(n, fjac, ldfjac, wa1);

        if (s.iter == 1) {
            // Initial step bound from the scaled start point.
            for (int j = 0; j < n; ++j) wa3[j] = diag[j] * x[j];
            s.xnorm = enorm(n, wa3);
            s.delta = factor * s.xnorm;
            if (s.delta == 0.0) s.delta = factor;
        }

        form_qtf_and_r(n, fjac, ldfjac, fvec, wa1, w);
        qform(n, fjac, ldfjac, wa1);

        for (;;) {
            double pnorm = 0.0, fnorm1 = 0.0;
            iflag = trust_region_step(fcn, n, x, fvec, fjac, ldfjac, w, s, pnorm, fnorm1);
            if (iflag < 0) return iflag;

            double actred = 0.0;
            const double ratio = reduction_ratio(n, w, s.fnorm, fnorm1, actred);
            update_radius(s, ratio, pnorm);

            // Take the step where it reduced the residuals enough.
            if (ratio >= 0.0001) {
                for (int j = 0; j < n; ++j) {
                    x[j] = wa2[j];
                    wa2[j] = diag[j] * x[j];
                    fvec[j] = wa4[j];
                }
                s.xnorm = enorm(n, wa2);
                s.fnorm = fnorm1;
                iter = ++s.iter;
            }

            const int info = convergence_test(s, actred, jeval, pnorm, xtol, maxiter);
            if (info != 0) return info;

            // Two failures in a row: evaluate the Jacobian afresh.
            if (s.ncfail == 2) break;

            jacobian_update(n, fjac, ldfjac, w, pnorm, ratio >= 0.0001);
            jeval = false;
        }
    }
}

} // namespace

void Solid_Hybrj1_Driver(Solid_Hybrj_Fcn fcn, int *n, double *x, double *fvec, double *fjac, int *ldfjac,
                         double *tol, int *maxfev, int *info, double *wa, int *lwa, int *iter)
{
    if (info) *info = 0;
    if (iter) *iter = 0;
    if (!fcn || !n || !x || !fvec || !fjac || !ldfjac || !tol || !maxfev || !info || !wa || !lwa || !iter)
        return;
    const int nn = *n;
    if (nn <= 0 || *ldfjac < nn || !(*tol >= 0.0)) return;
    // The work length, and with it every packed index, must fit in an int.
    const long long need = static_cast<long long>(nn) * (nn + 13LL);
    if (need > INT_MAX || *lwa < need / 2) return;
    if (*maxfev < 1) *maxfev = 200;

    // Scaling by 1 (the caller's diag, MINPACK mode 2), step bound factor 100.
    Work w;
    w.diag = wa;
    w.qtf = wa + nn;
    w.wa1 = wa + 2 * nn;
    w.wa2 = wa + 3 * nn;
    w.wa3 = wa + 4 * nn;
    w.wa4 = wa + 5 * nn;
    w.r = wa + 6 * nn;
    for (int j = 0; j < nn; ++j) w.diag[j] = 1.0;

    *info = hybrj(fcn, nn, x, fvec, fjac, *ldfjac, *tol, *maxfev, 100.0, w, *iter);
    if (*info == 5) *info = 4;
}
