// Plastic interaction of the basic shapes.
#include "quorextr/tsvshape.h"

#include <cmath>

// Works out the plastic moment that a basic shape can still carry beside a normal force and a
// shear force, and compares it with the acting moment. The public entry picks one of five kernels
// by kind. Each kernel turns the forces into ratios of their plastic capacities, stops with an
// error code when a ratio is exceeded, and otherwise hands back its ratios and the reduced moment.
// The entry then adds the sign of M, the utilisation and the exceeded flag. A torsion series for
// solid rectangles stands apart, and the output hook is the one piece of lasting state.
TSV_Output_Hook tsv_output_hook = nullptr;

namespace {

constexpr double inv_sqrt3 = 0.5773502691896258;
constexpr double two_inv_sqrt3 = 1.1547005383792517;
constexpr double inv_pi = 0.3183098861837907;
constexpr double half_pi = 1.5707963267948966;

// A ratio whose capacity is zero, negative or not a number stands for an
// exceeded capacity: it is given as 1000 so that every limit test fails.
constexpr double ratio_no_capacity = 1000.0;

// x counts by magnitude, so tension and compression give the same ratio. An infinite capacity is
// refused too, as it would give a ratio of 0 and pass. A NaN in x goes through to the tests of the
// caller.
double Ratio(double x, double capacity)
{
    if (!(capacity > 0) || !std::isfinite(capacity)) return ratio_no_capacity;
    return std::fabs(x) / capacity;
}

// Result of one kernel. x and limit describe the exceeded ratio and have meaning only when error
// is not 0; M_gr is then still unset.
struct Outcome {
    int error = 0;
    double x = 0, limit = 1.0;
    double q = 0, n = 0, M_gr = 0;
};

// Error when x exceeds the limit; a NaN ratio exceeds every limit.
bool Exceeds(Outcome &o, int code, double x, double limit)
{
    if (x <= limit) return false;
    o.error = code;
    o.x = x;
    o.limit = limit;
    return true;
}

Outcome Kind_1(double N, double V, const double *v)
{
    Outcome o;
    const double A = v[0], h_S = v[1], s = v[2], W_pl = v[3], f = v[4];
    o.n = Ratio(N, f * A);
    o.q = Ratio(V, f * inv_sqrt3 * h_S * s);
    const double M_pl = f * W_pl;
    // Up to n = 0.1 the normal force takes nothing from the moment. At n = 0.1 with little shear
    // the second branch gives 1.1111 · 0.9 = 1, so it joins on at M_pl. A NaN n also lands there
    // and ends as error 1.
    if (o.n <= 0.1) {
        if (Exceeds(o, 2, o.q, 0.9)) return o;
        o.M_gr = o.q > 0.33 ? 1.1363636363636365 * (1 - 0.37 * o.q) * M_pl : M_pl;
    } else {
        if (Exceeds(o, 1, o.n, 1.0) || Exceeds(o, 2, o.q, 0.9)) return o;
        o.M_gr =
            o.q > 0.33 ? 1.25 * (1 - 0.33 * o.q - 0.89 * o.n) * M_pl : 1.1111111111111112 * (1 - o.n) * M_pl;
    }
    return o;
}

Outcome Kind_2(double N, double M, double V, const double *v)
{
    Outcome o;
    // The sign of M swaps the two flange areas, so the formulas below need only one bending
    // direction.
    const double a = M >= 0 ? v[0] : v[1], b = M >= 0 ? v[1] : v[0];
    double A_3 = v[2];
    const double h_S = v[3], f = v[4];
    o.q = Ratio(V, f * inv_sqrt3 * A_3);
    if (Exceeds(o, 2, o.q, 1.0)) return o;
    // Only the web loses area to shear: q = 0.6 leaves 0.8 of A_3. A_t, N_pl and the area shares
    // must be formed after this step.
    if (o.q > 0.33333) A_3 *= std::sqrt(1 - o.q * o.q);
    const double A_t = a + b + A_3, N_pl = f * A_t;
    // compression positive; the sign is kept so that a tension beyond N_pl
    // hands back a negative value
    const double nu =
        N_pl > 0 && std::isfinite(N_pl) ? -N / N_pl : (N > 0 ? -ratio_no_capacity : ratio_no_capacity);
    if (!(std::fabs(nu) <= 1.0)) {
        o.error = 3;
        o.x = nu;
        o.limit = 1.0;
        return o;
    }
    const double alpha_a = a / A_t, alpha_b = b / A_t, w = A_3 / (2 * A_t), M_0 = N_pl * h_S;
    const double c = 1 - 2 * alpha_b;
    // The middle formula holds while the neutral axis lies in the web. With a = b = 30 and A_3 =
    // 40 the bounds are nu = 0.4 and -0.4; nu = 0 gives 0.5 - 0.16/1.6 = 0.4 of M_0, and at both
    // bounds the neighbouring formulas agree on 0.3.
    if (nu >= c)
        o.M_gr = (1 - nu) * (alpha_a + w) * M_0;
    else if (nu <= 2 * alpha_a - 1)
        o.M_gr = (1 + nu) * (alpha_b + w) * M_0;
    else if (A_3 > 0)
        o.M_gr = M_0 * ((1 - nu) * (alpha_a + w) - (nu - c) * (nu - c) / (4 * A_3 / A_t));
    else
        o.M_gr = 0; // no web between the bounds: no capacity
    o.n = std::fabs(nu);
    return o;
}

Outcome Kind_3(double N, double V, const double *v)
{
    Outcome o;
    double A = v[0], A_S = v[1];
    const double h_S = v[2], f = v[4];
    o.q = Ratio(V, f * inv_sqrt3 * A_S);
    // A NaN q skips this block but stays in the outcome, where the last test of the entry catches
    // it.
    if (o.q > 0.33333) {
        if (Exceeds(o, 2, o.q, 1.0)) return o;
        const double rho = std::sqrt(1 - o.q * o.q);
        A -= (1 - rho) * A_S;
        A_S *= rho;
    }
    const double N_pl = f * A;
    o.n = Ratio(N, N_pl);
    if (Exceeds(o, 1, o.n, 1.0)) return o;
    const double s = A_S / A;
    double m;
    // The two curves meet at n = s: for s = 0.4 the first gives 1 - 0.16/0.64 = 0.75 and the
    // second 0.6/0.8 = 0.75.
    if (o.n <= s)
        m = s > 0 ? 1 + o.n * o.n / ((1 - s) * (1 - s) - 1) : 1; // s = 0 leaves n = 0
    else
        m = (1 - o.n) / (1 - s / 2);
    o.M_gr = m * (h_S / 4) * (2 - s) * N_pl;
    return o;
}

Outcome Kind_4(double N, double V, const double *v)
{
    Outcome o;
    const double A_G = v[0], A_S = v[1], b = v[2], f = v[4], W_lim = v[5];
    o.q = Ratio(V, two_inv_sqrt3 * f * A_G);
    if (Exceeds(o, 2, o.q, 1.0)) return o;
    const double rho = o.q > 0.25 ? std::sqrt(1 - o.q * o.q) : 1;
    const double A_t = 2 * rho * A_G + A_S, N_pl = f * A_t;
    o.n = Ratio(N, N_pl);
    // At n = 1 the term t below would reach 1 and leave no moment, so the kernel stops just short
    // of it. The limit handed back is 1.0, so the ratio reported here can lie between 0.999 and 1.
    if (!(o.n <= 0.999)) {
        o.error = 1;
        o.x = o.n;
        o.limit = 1.0;
        return o;
    }
    const double s = A_S / A_t;
    o.M_gr = (1 - s) * N_pl * b / 4;
    // Up to n = s the moment is not reduced. With s = 0.2 and n = 0.6, t is 0.5 and 0.75 of the
    // moment remains.
    if (o.n > s) {
        const double t = (o.n - s) / (1 - s);
        o.M_gr *= 1 - t * t;
    }
    o.M_gr = std::fmin(o.M_gr, 1.25e-6 * f * W_lim);
    return o;
}

Outcome Kind_5(double N, double M, double V, const double *v)
{
    Outcome o;
    const double d_M = v[0], t = v[1], f = v[4], W_lim = v[5];
    const double A_0 = d_M * t;
    o.q = Ratio(V, two_inv_sqrt3 * f * A_0);
    if (Exceeds(o, 2, o.q, 1.0)) return o;
    double N_pl = M_PI * f * A_0;
    if (o.q > 0.25) N_pl *= std::sqrt(1 - o.q * o.q);
    o.n = Ratio(N, N_pl);
    if (Exceeds(o, 1, o.n, 1.0)) return o;
    const double M_pl = d_M * N_pl * inv_pi;
    // Error 4 means that M is too large even before the normal force takes its share through the
    // cosine below, which leaves 0.707 of M_pl at n = 0.5.
    if (Exceeds(o, 4, Ratio(M, M_pl), 1.0)) return o;
    o.M_gr = std::fmin(std::cos(half_pi * o.n) * M_pl, 1.25e-6 * f * W_lim);
    return o;
}

} // namespace

double Shape_Rect_Torsion_Values(double *I_T, double a, double b)
{
    double it = 0, wt = 0;
    if (a > 0 && b > 0) {
        const double t = std::fmin(a, b), h = std::fmax(a, b);
        double S1 = 0, S2 = 0;
        // Odd terms only. They fall with the fifth power of n, so the break normally comes at n =
        // 11, where 1/n^5 is 6.2e-6. A unit square gives I_T = 0.1406 and W_T = 0.208.
        for (int n = 1; n <= 29; n += 2) {
            const double x = n * half_pi * h / t;
            const double t1 = std::tanh(x) / std::pow(n, 5);
            const double ch = std::cosh(x);
            // cosh overflows for slender rectangles or high n; the term is then zero.
            const double t2 = std::isfinite(ch) ? 1 / (n * n * ch) : 0;
            S1 += t1;
            S2 += t2;
            if (std::fabs(t1) < 1e-5 && t2 < 1e-5) break;
        }
        it = (1 - 192 * t * S1 / (306.01968478528136 * h)) * t * t * t * h / 3;
        wt = (it / t) / (1 - 0.8105694691387022 * S2);
    }
    if (I_T) *I_T = it;
    return wt;
}

double Shape_Copy_Sign(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

// Test the return value first: after an error code *exceeded is still 0 and *M_gr still equals M,
// and after -1 only *U has been written. The first and last arguments are not read.
int TSV_Shape_Plastic_Interaction(const int *, double N, double M, double V, const double values[6], int kind,
                                  double *M_gr, int *exceeded, double *U, double *error_values, int)
{
    double u_dummy, m_dummy;
    int e_dummy;
    if (!U) U = &u_dummy;
    if (!M_gr) M_gr = &m_dummy;
    if (!exceeded) exceeded = &e_dummy;
    if (kind < 1 || kind > 5 || !values) {
        *U = 0;
        return -1;
    }
    *U = -1;
    *exceeded = 0;
    *M_gr = M;
    Outcome o;
    switch (kind) {
    case 1:
        o = Kind_1(N, V, values);
        break;
    case 2:
        o = Kind_2(N, M, V, values);
        break;
    case 3:
        o = Kind_3(N, V, values);
        break;
    case 4:
        o = Kind_4(N, V, values);
        break;
    default:
        o = Kind_5(N, M, V, values);
        break;
    }
    if (o.error) {
        *U = o.x / o.limit;
        if (error_values) {
            error_values[0] = o.x;
            error_values[1] = o.limit;
        }
        return o.error;
    }
    // No moment capacity (M_gr = 0, e.g. n = 1 in kind 3, or a NaN): exceeded,
    // whatever M is, so that M = 0 cannot pass as 0/0.
    if (!(o.M_gr > 0) || !std::isfinite(o.M_gr)) {
        *M_gr = Shape_Copy_Sign(std::isfinite(o.M_gr) ? o.M_gr : 0, M);
        *exceeded = 1;
        *U = ratio_no_capacity;
        return 0;
    }
    *exceeded = o.M_gr < std::fabs(M) ? 1 : 0;
    *M_gr = Shape_Copy_Sign(o.M_gr, M);
    // a NaN governs the maximum, so that it fails the test below
    const double u_m = std::fabs(M / *M_gr);
    *U = std::isnan(o.q) || std::isnan(o.n) || std::isnan(u_m) ? NAN : std::fmax(std::fmax(o.q, o.n), u_m);
    // A utilisation of exactly 1 counts as exceeded, although the moment comparison above lets
    // equality pass.
    if (!(*U < 1)) *exceeded = 1;
    return 0;
}

int TSV_Call_Output_Hook(int key, Sclass_Section_Rec *section, Sclass_Check_Work_Rec *work, char *name)
{
    return tsv_output_hook ? tsv_output_hook(key, section, work, name) : 0;
}

void TSV_Reset_Output_Hooks(void) { tsv_output_hook = nullptr; }
