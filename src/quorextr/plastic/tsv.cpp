// The partial internal forces method: evaluation of the plate, circle and
// rectangle models and the load-increase search.
#include "quorextr/plastic/tsv.h"

#include "output/einheit.h"
#include "quorextr/solver/brent.h"

#include <algorithm>
#include <cmath>

#include "quorextr/thinwalled/dwqbvals.h"

namespace {

// Computes the plastic utilisation of flange-and-web, ring and rectangle sections and the load
// factor at which they reach their limit. TSV_Evaluate turns the forces into the model axes and
// hands them to one model, which runs through its stages and records in the status bits how far it
// got. For plates and rings TSV_Calc_Limit_State then has Search scale all forces until the
// utilisation lies between 0.995 and 1. Every trial overwrites the same result, so a search ends
// by evaluating the unscaled forces again before it enters 1/λ. The printing functions read the
// status bits to decide which values are meaningful.
constexpr double inv_sqrt3 = 0.5773502691896258;
constexpr double sqrt3 = 1.732050807568877;
// The utilisation of a stage whose capacity is zero (a degenerate range) or
// not a number: it fails every limit test.
constexpr double u_no_capacity = 1000.0;

// |x − mid| / half of [lo, hi]; a degenerate range or a result that is not a
// number gives 1000.
double Range_Ratio(double x, double lo, double hi)
{
    // For x = 30 in the range −20 to 60 the middle is 20 and the half width 40, which gives 0.25;
    // a value on either bound gives 1.
    const double mid = (lo + hi) / 2, half = (hi - lo) / 2;
    if (!(half > 0)) return u_no_capacity;
    const double u = std::fabs(x - mid) / half;
    return std::isfinite(u) ? u : u_no_capacity;
}

// The negated comparison makes a value that is not a number fail as well; u > 1 would let it pass.
bool Stage_Fails(double u) { return !(u <= 1); }

// The plastic moment the web keeps while it carries n; a web without
// capacity (N_pl,s = 0, fully used by shear) keeps none.
double Web_Moment(double h_s, double N_pl_s, double n)
{
    if (!(N_pl_s > 0)) return 0;
    // Parabola between the full moment at n = 0 and zero at n = ±N_pl,s. For h_s = 40, N_pl,s =
    // 200 and n = 100 it gives 1500 of the full 2000.
    return (h_s / 4) * (N_pl_s * N_pl_s - n * n) / N_pl_s;
}

// M_y_R and M_z_R are the moments about the reference point, filled by TSV_Evaluate after the
// rotation; the others refer to the input points.
struct Forces {
    double N, V_y, V_z, T_t, M_y, M_z, T_w, B;
    double M_y_R, M_z_R;
};

// The initialisers in Plate_Model go by position, so the order of the fields matters. A and e_rel
// start at 0 there and are set later.
struct Flange {
    bool present;
    double b, t, A, e, a, e_rel;
};

// Flange bending stage of one flange: U_MS and the normal force limits.
void Flange_Limits(const Flange &fl, double f_y, double rho, double M_Sa, double *U_MS, double *N_min,
                   double *N_max)
{
    *U_MS = 0;
    *N_min = *N_max = 0;
    // An absent flange carries nothing: its utilisation and both limits stay 0, so it drops out of
    // the sums in Plate_Model.
    if (!fl.present) return;
    const double N_pl = fl.A * f_y * rho, bN = fl.b * N_pl;
    double m;
    if (bN > 0)
        m = 4 * M_Sa / bN;
    else if (M_Sa == 0)
        m = 0;
    else {
        // a moment on a flange without capacity cannot be carried
        *U_MS = u_no_capacity;
        return;
    }
    // m is the moment relative to the flange's own plastic moment b·N_pl/4. About an axis off the
    // flange centre the plastic moment grows by the factor 1 + es²: for b = 20 and e = 2, es is
    // 0.2 and the factor 1.04.
    const double es = fl.e_rel, d = 1 + es * es;
    *U_MS = std::fabs(m) / d;
    if (!std::isfinite(*U_MS)) *U_MS = u_no_capacity;
    // With |m| ≤ d neither root below gets a negative argument. For e = 0 and m = 0.36, d is 1 and
    // the limits are −0.8·N_pl and 0.8·N_pl.
    if (!(*U_MS <= 1)) return;
    *N_min = m < 2 * es ? N_pl * (es - std::sqrt(d + m)) : -N_pl * (std::sqrt(d - m) + es);
    *N_max = -m < 2 * es ? N_pl * (std::sqrt(d - m) - es) : N_pl * (std::sqrt(d + m) + es);
}

// Finds the least and greatest moment about the reference point that can act together with N. For
// the least, the top flange goes to its upper and the bottom flange to its lower limit, and the
// web takes the rest of N; the greatest swaps the limits. This is right for a_o < a_u. When the
// rest exceeds what the web can carry, the web is fully used, keeps no moment, and one flange
// gives way. The web's normal force has no lever arm here.
void Moment_Limits(TSV_Result_Rec &r, const Flange &o, const Flange &u, double h_s, double N, double *M_min,
                   double *M_max)
{
    const double Npls = r.Nmax_s, a_o = o.a, a_u = u.a;
    const double Nmin_o = r.Nmin_o, Nmax_o = r.Nmax_o, Nmin_u = r.Nmin_u, Nmax_u = r.Nmax_u;
    auto Mw = [&](double n) { return Web_Moment(h_s, Npls, n); };
    double lo, hi;
    if (N >= Nmax_o + Nmin_u + Npls)
        lo = a_o * Nmax_o + a_u * (N - Nmax_o - Npls);
    else if (N >= Nmax_o + Nmin_u - Npls)
        lo = a_o * Nmax_o + a_u * Nmin_u - Mw(N - Nmax_o - Nmin_u);
    else
        lo = a_o * (N + Npls - Nmin_u) + a_u * Nmin_u;
    if (N >= Nmax_u + Nmin_o + Npls)
        hi = a_u * Nmax_u + a_o * (N - Nmax_u - Npls);
    else if (N >= Nmax_u + Nmin_o - Npls)
        hi = a_o * Nmin_o + a_u * Nmax_u + Mw(N - Nmin_o - Nmax_u);
    else
        hi = a_o * Nmin_o + a_u * (N + Npls - Nmin_o);

    // A flange inside the web band: the web's neutral axis may pass it.
    bool inside = false;
    const Flange *fs[2] = {&o, &u};
    const double lims[2][2] = {{Nmin_o, Nmax_o}, {Nmin_u, Nmax_u}};
    for (int f = 0; f < 2; ++f) {
        const Flange &F = *fs[f];
        const int g = 1 - f;
        // The factor just below 1 keeps a flange at the very end of the web out of this branch
        // despite rounding.
        if (!(std::fabs(2 * F.a) < 0.99999 * h_s)) continue;
        inside = true;
        const double a_g = fs[g]->a;
        // With the other flange held at a limit, F.a·c − Mw(x) has zero slope at the web force x =
        // 2·a·N_pl,s/h_s, so the extreme can lie there. For a = −5, h_s = 20 and N_pl,s = 100 this
        // is −50. It counts only if the flange can carry the remainder c.
        const double x1 = 2 * F.a * Npls / h_s, x2 = -x1;
        for (double Ng : {lims[g][0], lims[g][1]}) {
            double c = N - x1 - Ng;
            if (lims[f][0] <= c && c <= lims[f][1]) lo = std::min(lo, F.a * c + a_g * Ng - Mw(x1));
            c = N - x2 - Ng;
            if (lims[f][0] <= c && c <= lims[f][1]) hi = std::max(hi, F.a * c + a_g * Ng + Mw(x2));
        }
    }
    // Also tries the four corners with both flanges at a limit, as far as the web can carry the
    // difference d. The comparisons can only widen the range found so far.
    if (inside) {
        for (double No : {Nmin_o, Nmax_o})
            for (double Nu : {Nmin_u, Nmax_u}) {
                const double d = N - No - Nu;
                if (std::fabs(d) <= Npls) {
                    const double base = a_o * No + a_u * Nu;
                    lo = std::min(lo, base - Mw(d));
                    hi = std::max(hi, base + Mw(d));
                }
            }
    }
    *M_min = lo;
    *M_max = hi;
}

void Plate_Model(const Forces &F, double f_y, const TSV_Section_Params &sp, const double *off,
                 TSV_Result_Rec &r)
{
    const double *P = sp.P;
    const double e_o = off[0], a_o = off[1], e_u = off[2], a_u = off[3], e_s = off[4], a_s = off[5];
    const double m_y = off[8], m_z = off[9];
    Flange o{P[9] > 0 && P[8] > 0, P[8], P[9], 0, e_o, a_o, 0};
    Flange u{P[13] > 0 && P[12] > 0, P[12], P[13], 0, e_u, a_u, 0};
    const double h_s = P[10], t_s = P[11];
    const bool web = t_s > 0 && h_s > 0;
    if (o.present) r.status |= TSV_ST_TOP;
    if (u.present) r.status |= TSV_ST_BOTTOM;
    if (web) r.status |= TSV_ST_WEB;
    o.A = o.present ? o.b * o.t : 0;
    u.A = u.present ? u.b * u.t : 0;
    const double A_s = web ? h_s * t_s : 0;
    // A·t²/3 equals b·t³/3, the St. Venant torsion constant of a thin plate.
    const double IT_o = o.A * o.t * o.t / 3, IT_u = u.A * u.t * u.t / 3, IT_s = A_s * t_s * t_s / 3;
    const double I_T = IT_o + IT_u + IT_s;
    const double A_sum = o.A + u.A + A_s;
    const double y_bar = A_sum > 0 ? (e_o * o.A + e_u * u.A + e_s * A_s) / A_sum : 0;
    const double z_bar = A_sum > 0 ? (a_o * o.A + a_u * u.A + a_s * A_s) / A_sum : 0;
    // The model needs a web and at least one flange. Otherwise TSV_ST_PARTS stays unset, the
    // utilisations keep their start value −1 and nothing is printed for the plates.
    if (!web || (!o.present && !u.present)) return;
    r.status |= TSV_ST_PARTS;

    // sectorial mean of the plate model
    double omega_bar = 0;
    {
        double A = 0, S = 0;
        if (P[8] > 0 && P[9] > 0) A += o.A, S += e_o * a_o * o.A;
        if (P[12] > 0 && P[13] > 0) A += u.A, S += e_u * a_u * u.A;
        if (h_s > 0 && t_s > 0) A += A_s;
        // The web adds area but no sectorial moment, as it lies on the reference line of the
        // model.
        omega_bar = A > 0 ? -S / A : 0;
    }
    // Moves the moments from the centroid to the reference point, using the centroid of the three
    // plates computed above and not the one in the section parameters.
    const double M_y_m = F.M_y + z_bar * F.N, M_z_m = F.M_z - y_bar * F.N;
    if (u.present && !o.present) {
        r.V_u = F.V_y;
        r.MSa_u = M_z_m;
    } else if (o.present && !u.present) {
        r.V_o = F.V_y;
        r.MSa_o = M_z_m;
    } else if (a_u != a_o) {
        // Two flanges share V_y and the torsion by two balances: V_o + V_u = V_y and a_o·V_o +
        // a_u·V_u = −T. For a_o = −10, a_u = 10, V_y = 20 and T = 100 this gives V_o = 15 and V_u
        // = 5. The flange moments follow in the same way from M_z and the bimoment. Flanges at the
        // same level are excluded because k would divide by zero.
        const double T = F.T_w + m_y * F.V_z - m_z * F.V_y;
        const double B_R = F.B + omega_bar * F.N + m_y * F.M_y + m_z * F.M_z;
        const double k = 1 / (a_u - a_o);
        r.V_o = (T + a_u * F.V_y) * k;
        r.V_u = -(T + a_o * F.V_y) * k;
        r.MSa_o = (a_u * M_z_m - B_R) * k;
        r.MSa_u = (B_R - a_o * M_z_m) * k;
    }
    r.V_s = F.V_z;
    // The St. Venant moment is shared in proportion to the torsion constants, so the parts add up
    // to T_t.
    if (I_T != 0) {
        r.Mxp_o = F.T_t * IT_o / I_T;
        r.Mxp_u = F.T_t * IT_u / I_T;
        r.Mxp_s = F.T_t * IT_s / I_T;
    }
    r.N = F.N;
    r.My_R = M_y_m;
    // Back to the centroid for the output. The moment limits are shifted by the same amount below,
    // so U_My does not depend on this choice.
    r.My_s = M_y_m - z_bar * F.N;

    // Shear stage
    auto Tau = [](double V, double Mxp, double b, double t, double A) {
        const double d = (2 * b - t) * t * t;
        const double tau_T = d != 0 ? 2 * std::fabs(Mxp) / d : 0;
        const double v = A != 0 ? V / A : 0;
        // The torsion part enters twice, under the root and outside it: a mean stress of 3 and a
        // tau_T of 4 give 9.
        return std::sqrt(v * v + tau_T * tau_T) + tau_T;
    };
    const double tau_o = o.present ? Tau(r.V_o, r.Mxp_o, o.b, o.t, o.A) : 0;
    const double tau_u = u.present ? Tau(r.V_u, r.Mxp_u, u.b, u.t, u.A) : 0;
    const double tau_s = Tau(r.V_s, r.Mxp_s, h_s, t_s, A_s);
    const double tau_R = inv_sqrt3 * f_y;
    if (!(tau_R > 0)) {
        // no shear strength to use up; the zero capacity shows in U_N
        r.U_tau = r.U_tau_o = r.U_tau_u = r.U_tau_s = 0;
        r.rho_o = r.rho_u = r.rho_s = 1;
    } else {
        r.U_tau_o = tau_o * sqrt3 / f_y;
        r.U_tau_u = tau_u * sqrt3 / f_y;
        r.U_tau_s = tau_s * sqrt3 / f_y;
        r.U_tau = std::max({r.U_tau_o, r.U_tau_u, r.U_tau_s});
        // std::max can pass over an operand that is not a number; the sum cannot, and so the stage
        // fails.
        if (std::isnan(r.U_tau_o + r.U_tau_u + r.U_tau_s)) r.U_tau = NAN;
        // Leaving here keeps TSV_ST_SHEAR unset and also protects the roots below, which need
        // utilisations of at most 1.
        if (Stage_Fails(r.U_tau)) return;
        // Strength left for normal stresses: a shear utilisation of 0.6 leaves the factor 0.8.
        r.rho_o = std::sqrt(1 - r.U_tau_o * r.U_tau_o);
        r.rho_u = std::sqrt(1 - r.U_tau_u * r.U_tau_u);
        r.rho_s = std::sqrt(1 - r.U_tau_s * r.U_tau_s);
    }
    r.status |= TSV_ST_SHEAR;
    r.f_y = f_y;
    r.tau_R = tau_R;

    // Flange bending stage
    o.e_rel = o.b != 0 ? 2 * e_o / o.b : 0;
    u.e_rel = u.b != 0 ? 2 * e_u / u.b : 0;
    Flange_Limits(o, f_y, r.rho_o, r.MSa_o, &r.U_MS_o, &r.Nmin_o, &r.Nmax_o);
    Flange_Limits(u, f_y, r.rho_u, r.MSa_u, &r.U_MS_u, &r.Nmin_u, &r.Nmax_u);
    r.U_MS = std::max(r.U_MS_o, r.U_MS_u);
    if (Stage_Fails(r.U_MS)) return;
    r.status |= TSV_ST_FLANGE;

    // Normal force stage
    const double N_pl_s = f_y * A_s * r.rho_s;
    // The range need not be symmetric about 0, because an eccentric flange with a moment has
    // unequal limits. Range_Ratio therefore measures from its middle.
    r.N_min = r.Nmin_o - N_pl_s + r.Nmin_u;
    r.N_max = r.Nmax_o + N_pl_s + r.Nmax_u;
    r.Nmin_s = -N_pl_s;
    r.Nmax_s = N_pl_s;
    r.U_N = Range_Ratio(F.N, r.N_min, r.N_max);
    if (Stage_Fails(r.U_N)) return;

    // Bending stage
    Moment_Limits(r, o, u, h_s, F.N, &r.Mmin_R, &r.Mmax_R);
    r.Mmin_s = r.Mmin_R - z_bar * F.N;
    r.Mmax_s = r.Mmax_R - z_bar * F.N;
    r.U_My = Range_Ratio(r.My_s, r.Mmin_s, r.Mmax_s);
    r.U = std::max({r.U_N, r.U_My, std::max(r.U_tau, 0.0), r.U_MS});
    // Bending is not followed by a failure test, so a run that gets here can have U above 1. The
    // search needs such values as the upper end of its bracket.
    r.status |= 0x100001f;
}

void Circle_Model(const Forces &F, double f_y, const TSV_Section_Params &sp, TSV_Result_Rec &r)
{
    const double h_s = sp.P[10], t_s = sp.P[11];
    if (!(t_s > 0 && h_s > 0 && h_s > t_s)) return;
    // A ring has no preferred direction, so the components are joined to resultants: V_y = 3 and
    // V_z = 4 act as 5.
    const double V = std::sqrt(F.V_z * F.V_z + F.V_y * F.V_y);
    const double M = std::sqrt(F.M_z_R * F.M_z_R + F.M_y_R * F.M_y_R);
    r.status = TSV_ST_CIRCLE | TSV_ST_WEB | TSV_ST_PARTS;
    r.V_s = V;
    r.Mxp_s = F.T_t;
    r.N = F.N;
    r.My_R = r.My_s = M;
    const double R = h_s / 2, ri = R - t_s;
    // Both terms leave out the factor π, which comes in where N_pl is formed. A1 stands for the
    // area and C for the plastic moments.
    double A1 = R * R - ri * ri, C = R * R * R - ri * ri * ri;
    double tau = A1 != 0 ? 0.5 / A1 * V : 0;
    if (C != 0) tau += 0.477464829275686 * std::fabs(F.T_t) / C;
    const double tau_R = inv_sqrt3 * f_y;
    double rho = 1;
    if (!(tau_R > 0)) {
        r.U_tau = r.U_tau_s = 0;
    } else {
        r.U_tau = r.U_tau_s = sqrt3 * tau / f_y;
        if (Stage_Fails(r.U_tau)) return;
        rho = std::sqrt(1 - r.U_tau * r.U_tau);
        // Reducing both terms once carries the shear reduction into N_pl and M_pl alike.
        A1 *= rho;
        C *= rho;
    }
    r.status = 0xc00011;
    r.f_y = f_y;
    r.tau_R = tau_R;
    const double N_pl = f_y * M_PI * A1;
    r.rho_s = rho;
    r.N_min = r.Nmin_s = -N_pl;
    r.N_max = r.Nmax_s = N_pl;
    // a ring without capacity (zero strength or fully used by shear) fails
    r.U_N = N_pl > 0 ? std::fabs(F.N) / N_pl : u_no_capacity;
    if (Stage_Fails(r.U_N)) return;
    const double M_pl = 4.0 / 3.0 * f_y * C;
    if (!(M_pl > 0)) {
        r.U_My = u_no_capacity;
        return;
    }
    // For U_N = 2/3 the sine is that of 30°, so half of M_pl remains.
    const double M_lim = M_pl * std::sin((1 - r.U_N) * M_PI / 2);
    r.Mmin_R = r.Mmin_s = -M_lim;
    r.Mmax_R = r.Mmax_s = M_lim;
    const double m = M / M_pl;
    // The arc sine is defined only up to 1; beyond that m itself is used, which is already above
    // the limit.
    const double uu = m <= 1 ? 2 / M_PI * std::asin(m) : m;
    // Agrees with M_lim at the limit: m = 0.5 gives 1/3 from the arc sine, and with U_N = 2/3 the
    // sum is 1.
    r.U_My = std::max(m, uu + r.U_N);
    if (std::isnan(m)) r.U_My = u_no_capacity;
    r.status = 0x1c0001f;
    r.U = std::max({r.U_N, std::max(r.U_tau, 0.0), r.U_My});
}

void Rectangle_Model(const Forces &F, double f_y, const TSV_Section_Params &sp, TSV_Result_Rec &r)
{
    const double h_s = sp.P[10], t_s = sp.P[11];
    if (!(t_s > 0 && h_s > 0)) return;
    const double V = std::sqrt(F.V_z * F.V_z + F.V_y * F.V_y);
    r.V_s = V;
    r.Mxp_s = F.T_t;
    r.N = F.N;
    // A rectangle has no flanges; the fields carry M_z instead, and Print_Rectangle reads it from
    // MSa_u.
    r.MSa_o = r.MSa_u = F.M_z_R;
    r.My_R = r.My_s = F.M_y_R;
    // L is the longer side, and M_a the moment that bends over it. For h_s = 2 and t_s = 10, L is
    // 10 and M_a is M_z.
    const bool upright = h_s >= t_s;
    const double L = upright ? h_s : t_s, T = upright ? t_s : h_s;
    const double M_a = upright ? F.M_y_R : F.M_z_R, M_b = upright ? F.M_z_R : F.M_y_R;
    const double A = L * T;
    const double d = T * T * (2 * L - T);
    const double tau_T = d != 0 ? 2 * std::fabs(F.T_t) / d : 0;
    const double tau_R = inv_sqrt3 * f_y;
    const double v = V / A;
    r.U_tau = r.U_tau_s = tau_R > 0 ? sqrt3 * (std::sqrt(v * v + tau_T * tau_T) + tau_T) / f_y : 0;
    // Shear does not reduce the yield strength here; it joins the bending result as a sum of
    // squares at the end.
    r.rho_s = 1;
    r.f_y = f_y;
    r.tau_R = tau_R;
    const double N_pl = f_y * A;
    r.N_min = r.Nmin_s = -N_pl;
    r.N_max = r.Nmax_s = N_pl;
    if (!(N_pl > 0) || !std::isfinite(N_pl)) {
        // No capacity: the stage fails and the check falls back, rather than
        // passing a quotient by zero as a result.
        r.status = TSV_ST_RECTANGLE | TSV_ST_WEB | TSV_ST_PARTS;
        r.U_N = r.U = u_no_capacity;
        return;
    }
    r.status = 0x148001f;
    r.U_N = std::fabs(F.N) / N_pl;
    // Half the ratio of M_a to the plastic moment L·N_pl/4. The next line solves m/U + (n/U)² = 1
    // for U, with m = 2·u_a: n = 0.6 and u_a = 0.32 give 0.68 + 0.32 = 1. The second moment
    // repeats the step with U_a in place of n.
    const double u_a = 2 * std::fabs(M_a) / (L * N_pl);
    const double U_a = std::sqrt(r.U_N * r.U_N + u_a * u_a) + u_a;
    const double u_b = 2 * std::fabs(M_b) / (T * N_pl);
    const double U_ab = std::sqrt(U_a * U_a + u_b * u_b) + u_b;
    r.U = std::sqrt(U_ab * U_ab + r.U_tau * r.U_tau);
    if (!std::isfinite(r.U)) r.U = u_no_capacity;
    // The order of the two steps depends on the longer side; the swap keeps U_My tied to the step
    // that takes up M_y.
    r.U_My = upright ? U_a : U_ab;
    r.U_MS = upright ? U_ab : U_a;
}

bool Complete(const TSV_Result_Rec &r) { return (r.status & TSV_ST_STAGES) == TSV_ST_STAGES; }

double Effective_U(const TSV_Result_Rec &r)
{
    if (r.U >= 0 && Complete(r)) return r.U;
    // A run that stopped early has no overall U, so the greatest stage value counts. Stages not
    // reached hold −1 and cannot win: a shear value of 1.3 alone gives 1.3.
    return std::max({r.U_MS, r.U_My, r.U_N, r.U_tau, 0.0});
}

Sclass_Forces_Rec Scaled(const Sclass_Forces_Rec &f, double l)
{
    return {f.N * l, f.V_y * l, f.V_z * l, f.T_t * l, f.M_y * l, f.M_z * l, f.T_w * l, f.B * l};
}

// The load-increase search on one set of forces.
struct Search {
    const Sclass_Forces_Rec &forces;
    const double *strengths;
    const TSV_Section_Params *params;
    TSV_Result_Rec &result;

    // Overwrites the shared result, so Complete(result) refers to the latest factor tried.
    double Eval(double lambda)
    {
        const Sclass_Forces_Rec f = Scaled(forces, lambda);
        // the result is not null: the call cannot fail
        (void)TSV_Evaluate(&f, strengths, params, &result, nullptr);
        return Effective_U(result);
    }

    // Restores the stage values of the real forces and then enters the utilisation from the load
    // factor: λ = 0.8 gives 1.25 and λ = 1.6 gives 0.625. A valid U of at most 1 is only raised,
    // one above 1 is replaced when 1/λ is above 1 too, and a run without a valid U takes 1/λ only
    // above 1.
    void Finish(double lambda)
    {
        // the result is not null: the call cannot fail
        (void)TSV_Evaluate(&forces, strengths, params, &result, nullptr);
        if (!(lambda > 0)) return;
        const double u = 1 / lambda;
        if (!(result.status & TSV_ST_U_VALID)) {
            if (u > 1) {
                result.U = u;
                result.status |= TSV_ST_U_VALID;
            }
        } else if (result.U <= 1)
            result.U = std::max(result.U, u);
        else if (u > 1)
            result.U = u;
    }

    void No_Convergence(double lambda_lo)
    {
        // the result is not null: the call cannot fail
        (void)TSV_Evaluate(&forces, strengths, params, &result, nullptr);
        // lambda_lo is a factor the section still carries, so its reciprocal does not understate
        // the utilisation.
        if (lambda_lo > 0 && (result.status & TSV_ST_U_VALID)) result.U = std::max(result.U, 1 / lambda_lo);
    }

    void Regula_Falsi(double lo, double U_lo, double hi, double U_hi)
    {
        for (int i = 0; i < 100; ++i) {
            // Linear interpolation to U = 1, held away from the ends so that the bracket shrinks
            // in each pass. For U = 0.8 at 1 and 1.3 at 1.5, t is 0.4 and λ is 1.2.
            const double t = std::clamp((1 - U_lo) / (U_hi - U_lo), 0.02, 0.98);
            double lambda = lo + t * (hi - lo);
            if (!(lo < lambda && lambda < hi)) lambda = (lo + hi) / 2;
            const double U = Eval(lambda);
            // Interpolation relies on U rising with the load; a value outside the bracket or an
            // incomplete run ends the search.
            if (!Complete(result) || !(U_lo < U && U < U_hi)) return No_Convergence(lo);
            if (U <= 1)
                lo = lambda, U_lo = U;
            else
                hi = lambda, U_hi = U;
            if (0.995 <= U_lo && U_lo <= 1) return Finish(lo);
        }
        No_Convergence(lo);
    }

    // Brent's zero finder on U(lambda) − 0.9975; false: fall back.
    bool Brent(double a, double b, double *root)
    {
        // The target is the middle of the accepted window from 0.995 to 1.
        TSV_Scaled_Context ctx{&forces, strengths, params, &result, 0.9975};
        int err = 0;
        double fa = TSV_Evaluate_Scaled(&ctx, &err, a);
        if (err) return false;
        double fb = TSV_Evaluate_Scaled(&ctx, &err, b);
        if (err) return false;
        double c = b, fc = fb, d = b - a, e = d;
        for (int it = 0; it < 100; ++it) {
            // Keeps the zero between b and c: when both have the same sign, c goes back to the
            // previous point a.
            if ((fb > 0 && fc > 0) || (fb < 0 && fc < 0)) {
                c = a, fc = fa;
                e = d = b - a;
            }
            // Makes b the point with the smaller deviation, as the step below starts from it.
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b, b = c, c = a;
                fa = fb, fb = fc, fc = fa;
            }
            const double tol = 2e-12 * std::fabs(b) + 5e-13;
            const double xm = 0.5 * (c - b);
            // Stops as soon as U lies in the window, long before the bracket is down to tol; the
            // second test guards the window's ends against rounding.
            if (std::fabs(fb) <= 0.0025) {
                const double U = fb + 0.9975;
                if (0.995 <= U && U <= 1) {
                    *root = b;
                    return true;
                }
                return false;
            }
            // The bracket has closed without U reaching the window, as at a jump, and the caller
            // turns to Regula_Falsi.
            if (std::fabs(xm) <= tol) return false;
            Brent_Choose_Step(a, b, c, fa, fb, fc, xm, tol, d, e);
            a = b, fa = fb;
            b += std::fabs(d) > tol ? d : (xm >= 0 ? tol : -tol);
            fb = TSV_Evaluate_Scaled(&ctx, &err, b);
            if (err) return false;
        }
        return false;
    }

    void Bracket(double lo, double U_lo, double hi, double U_hi)
    {
        const double target = 0.9975;
        // Brent needs values on both sides of the target. If they are not, or if it gives up,
        // Regula_Falsi works on the same bracket.
        if (!((U_lo - target) * (U_hi - target) > 0)) {
            double root;
            if (Brent(lo, hi, &root)) return Finish(root);
        }
        Regula_Falsi(lo, U_lo, hi, U_hi);
    }

    void Grow(double lo, double U_lo)
    {
        bool has_hi = false;
        double hi = 0, U = U_lo;
        for (int i = 0; i < 100; ++i) {
            double lambda;
            if (has_hi)
                lambda = (lo + hi) / 2;
            else if (U > 0 && 1 / U > lo)
                lambda = 1.1 / U;
            else
                lambda = 2 * lo;
            U = Eval(lambda);
            if (U > 1) {
                // Only a complete run gives a U fit for interpolation. An incomplete one merely
                // bounds the factor from above, and the loop goes on by halving.
                if (Complete(result)) return Bracket(lo, U_lo, lambda, U);
                hi = lambda;
                has_hi = true;
            } else if (U > U_lo) {
                if (U >= 0.995) return Finish(lambda);
                lo = lambda, U_lo = U;
            }
        }
        No_Convergence(lo);
    }

    void Shrink(double U)
    {
        const bool complete = Complete(result);
        bool has_best = complete;
        double U_best = U, lambda_best = 1, lambda = 1;
        for (int i = 0; i < 100; ++i) {
            // Aims 10 % below the estimated limit: U = 2 at λ = 1 leads to 0.45. If λ is already
            // no larger than 1/U, it is halved.
            if (U > 0 && lambda > 1 / U)
                lambda = 0.9 / U;
            else
                lambda /= 2;
            U = Eval(lambda);
            if (U <= 1) {
                if (U >= 0.995) return Finish(lambda);
                // The closest complete run above 1 serves as the upper end. If every run above 1
                // broke off early, Grow looks for one from this factor upwards.
                if (has_best) return Bracket(lambda, U, lambda_best, U_best);
                return Grow(lambda, U);
            }
            if (Complete(result) && (!has_best || U < U_best)) {
                U_best = U;
                lambda_best = lambda;
                has_best = true;
            }
        }
        // the result is not null: the call cannot fail
        (void)TSV_Evaluate(&forces, strengths, params, &result, nullptr);
    }
};

} // namespace

void TSV_Init_Result(TSV_Result_Rec *r)
{
    *r = TSV_Result_Rec{};
    // −1 marks a stage that was not reached, which a computed utilisation cannot be.
    r->rho_s = -1;
    r->U_tau = r->U_tau_o = r->U_tau_u = r->U_tau_s = -1;
    r->U_MS = r->U_MS_o = r->U_MS_u = -1;
    r->U_N = r->U_My = -1;
}

int TSV_Evaluate(const Sclass_Forces_Rec *forces, const double *strengths, const TSV_Section_Params *sp,
                 TSV_Result_Rec *result, int *status_out)
{
    if (!result) return 0;
    TSV_Init_Result(result);
    // Returns 1 with a result that holds just the start values, so the caller can read it in any
    // case.
    if (!strengths || !sp || !forces) return 1;
    const double f_y = strengths[1];
    const double *P = sp->P;
    // offsets from the reference point: top flange, bottom flange, web,
    // centroid, shear centre (e along y, a along z)
    const double off[10] = {P[2] - P[0], P[3] - P[1],    P[6] - P[0],    P[7] - P[1],    P[4] - P[0],
                            P[5] - P[1], sp->y_s - P[0], sp->z_s - P[1], sp->y_M - P[0], sp->z_M - P[1]};
    Forces F{forces->N,   forces->V_y, forces->V_z, forces->T_t, forces->M_y,
             forces->M_z, forces->T_w, forces->B,   0,           0};
    if (sp->alpha != 0) {
        const double c = std::cos(sp->alpha), s = std::sin(sp->alpha);
        // Reads from the input and not from F, since F.V_y is already changed when V_z is turned.
        // N, the torsion moments and B are not affected by the rotation.
        F.V_y = forces->V_y * c - forces->V_z * s;
        F.V_z = forces->V_z * c + forces->V_y * s;
        F.M_y = forces->M_y * c - forces->M_z * s;
        F.M_z = forces->M_z * c + forces->M_y * s;
    }
    F.M_y_R = F.M_y + off[7] * F.N;
    F.M_z_R = F.M_z - off[6] * F.N;
    int st = 1;
    switch (sp->kind) {
    case TSV_KIND_FLANGE_WEB:
    case TSV_KIND_TWO_FLANGES:
        Plate_Model(F, f_y, *sp, off, *result);
        break;
    case TSV_KIND_CIRCLE:
    case TSV_KIND_ROUND_BAR:
        Circle_Model(F, f_y, *sp, *result);
        break;
    case TSV_KIND_RECTANGLE:
        Rectangle_Model(F, f_y, *sp, *result);
        // A rectangle reports 0, every other kind 1, including an unknown one that leaves the
        // result at its start values.
        st = 0;
        break;
    default:
        break;
    }
    if (status_out) *status_out = st;
    return 1;
}

double TSV_Evaluate_Scaled(TSV_Scaled_Context *ctx, int *error, double lambda)
{
    const Sclass_Forces_Rec f = Scaled(*ctx->forces, lambda);
    // the result is not null: the call cannot fail
    (void)TSV_Evaluate(&f, ctx->strengths, ctx->params, ctx->result, nullptr);
    TSV_Result_Rec &r = *ctx->result;
    if (!Complete(r)) {
        // Brent checks this flag after each call, so the 10.0 returned for an incomplete run is
        // not used as a function value.
        if (error) *error = 1;
        return 10.0;
    }
    if (error) *error = 0;
    double U = r.U;
    if (U < 0) U = std::max({r.U_N, r.U_My, r.U_tau, r.U_MS, 0.0});
    return U - ctx->target;
}

int TSV_Calc_Limit_State(const Sclass_Forces_Rec *forces, const double *strengths,
                         const TSV_Section_Params *sp, TSV_Result_Rec *result)
{
    if (!result) return 0;
    // the result is not null: the call cannot fail
    (void)TSV_Evaluate(forces, strengths, sp, result, nullptr);
    if (!forces || !strengths || !sp) return 1;
    const int k = sp->kind;
    // The rectangle is left out because its U grows in proportion to the load, so a search would
    // return the same value.
    if (k == TSV_KIND_FLANGE_WEB || k == TSV_KIND_TWO_FLANGES || k == TSV_KIND_CIRCLE ||
        k == TSV_KIND_ROUND_BAR) {
        const double U = Effective_U(*result);
        Search s{*forces, strengths, sp, *result};
        // No search for a nearly unloaded section or one already inside the window, nor for a U
        // that is not finite.
        if (!(U <= 0.005) && !(0.995 <= U && U <= 1) && std::isfinite(U)) {
            if (U > 1)
                s.Shrink(U);
            else
                s.Grow(1, U);
        }
    }
    if (result->U > 990000) fputs("tsv: result->U > 0.99e6\n", stdout);
    return 1;
}

int TSV_Run(const Sclass_Forces_Rec *forces, const double *strengths, const Sclass_Section_Rec *section,
            Sclass_Check_Work_Rec *work, const char *, TSV_Result_Rec *result)
{
    // Without a work record there are no parameters, but the result is still put into its start
    // state.
    if (!work) {
        if (result) TSV_Init_Result(result);
        return 0;
    }
    const int word = Sclass_Get_TSV_Option_Word(section, work);
    const float *block = Sclass_Get_TSV_Param_Block(section, work);
    TSV_Section_Params sp{};
    // The low four bits select the model and the next twenty form the tag: 0x123 gives kind 3 and
    // tag 0x12.
    sp.tag = (word >> 4) & 0xfffff;
    sp.kind = word & 0xf;
    // Global values of the current section; they must belong to the section being checked when
    // this runs.
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    sp.alpha = v.alpha;
    sp.y_s = v.y_s;
    sp.z_s = v.z_s;
    sp.y_M = v.y_M;
    sp.z_M = v.z_M;
    for (int i = 0; i < 14; ++i) sp.P[i] = block[i];
    return TSV_Calc_Limit_State(forces, strengths, &sp, result);
}

// ---------------------------------------------------------------------------
// Printout

namespace {

const char ARROW[] = "\x88", TAU[] = "\xD6", SIGMA[] = "\xCC", LE[] = "\xF3", RHO[] = "\xC1";

void Print_Shear_Line(FILE *out, const char *in, const TSV_Result_Rec &r)
{
    fprintf(out, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", in,
            r.V_s, Unit_kNcm_To_kNm(r.Mxp_s), ARROW, TAU, r.U_tau);
}

void Print_Circle(FILE *out, const char *in, const TSV_Result_Rec &r)
{
    const int s = r.status;
    Print_Shear_Line(out, in, r);
    // Each further line depends on the bit of the stage that produced its values; without it they
    // were not computed.
    if (!(s & TSV_ST_SHEAR)) return;
    fprintf(out, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", in, RHO, TAU, r.rho_s);
    if (s & TSV_ST_FLANGE)
        fprintf(out, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n",
                in, r.N_min, LE, LE, r.N_max, r.N, ARROW, r.U_N);
    if (s & TSV_ST_NORMAL)
        fprintf(out, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n",
                in, Unit_kNcm_To_kNm(r.Mmin_R), LE, LE, Unit_kNcm_To_kNm(r.Mmax_R), Unit_kNcm_To_kNm(r.My_R),
                ARROW, r.U_My);
    if ((s & TSV_ST_U_VALID) && (s & TSV_ST_BENDING))
        fprintf(out, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", in, SIGMA, r.U);
}

void Print_Rectangle(FILE *out, const char *in, const TSV_Result_Rec &r)
{
    Print_Shear_Line(out, in, r);
    fprintf(out, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n", in,
            r.N, Unit_kNcm_To_kNm(r.My_R), ARROW, r.U_My);
    fprintf(out,
            "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n", in,
            Unit_kNcm_To_kNm(r.MSa_u), r.U_My, ARROW, r.U_MS);
    fprintf(out, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", in, SIGMA, r.U);
}

void Print_Plates(FILE *out, const char *in, const TSV_Result_Rec &r)
{
    const int s = r.status;
    const bool top = s & TSV_ST_TOP, bottom = s & TSV_ST_BOTTOM, web = s & TSV_ST_WEB;
    if (top)
        fprintf(out,
                "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = "
                "%.2f kNm\n",
                in, r.V_o, Unit_kNcm_To_kNm(r.Mxp_o), Unit_kNcm_To_kNm(r.MSa_o));
    if (bottom)
        fprintf(out,
                "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = "
                "%.2f kNm\n",
                in, r.V_u, Unit_kNcm_To_kNm(r.Mxp_u), Unit_kNcm_To_kNm(r.MSa_u));
    if (web)
        fprintf(out, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", in, r.V_s,
                Unit_kNcm_To_kNm(r.Mxp_s));
    fprintf(out, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n", in,
            r.N, Unit_kNcm_To_kNm(r.My_s));

    // items of the present plates: no separator before the first
    const bool present[3] = {top, bottom, web};
    const char *const plate[3] = {"o", "u", "s"};
    // Calls print_item for the first n plates that are present. The order is top, bottom, web, so
    // n = 2 covers just the flanges.
    auto Items = [&](int n, auto print_item) {
        const char *sep = "";
        for (int i = 0; i < n; ++i) {
            if (!present[i]) continue;
            print_item(sep, i);
            sep = ",";
        }
    };
    const double U_tau[3] = {r.U_tau_o, r.U_tau_u, r.U_tau_s};
    fprintf(out, "%sAusnutzung aus Schub:", in);
    Items(3, [&](const char *sep, int i) {
        fprintf(out, "%s  U╬\\%s,%s╬r = %.3f", sep, TAU, plate[i], U_tau[i]);
    });
    fprintf(out, "  %s  U╬\\%s╬r = %.3f\n", ARROW, TAU, r.U_tau);
    if (!(s & TSV_ST_SHEAR)) return;

    const double rho[3] = {r.rho_o, r.rho_u, r.rho_s};
    fprintf(out, "%sReduktionsfaktoren der Streckgrenzen: ", in);
    Items(3, [&](const char *sep, int i) {
        fprintf(out, "%s  %s╬\\y,%s,%s╬r = %.3f", sep, RHO, TAU, plate[i], rho[i]);
    });
    fputs("\n", out);

    const double U_MS[2] = {r.U_MS_o, r.U_MS_u};
    fprintf(out, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", in);
    Items(2, [&](const char *sep, int i) { fprintf(out, "%s  U╬\\MS,%s╬r = %.3f", sep, plate[i], U_MS[i]); });
    fprintf(out, "  %s  U╬\\MS╬r = %.3f\n", ARROW, r.U_MS);
    if (!(s & TSV_ST_FLANGE)) return;

    if (top)
        fprintf(out, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", in, r.Nmin_o, LE, LE,
                r.Nmax_o);
    if (bottom)
        fprintf(out, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", in, r.Nmin_u, LE, LE,
                r.Nmax_u);
    if (web)
        fprintf(out, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", in, r.Nmin_s, LE, LE,
                r.Nmax_s);
    // Printed even when this stage failed, so that the exceeded range can be seen; the moment line
    // needs the stage to have passed.
    fprintf(out, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", in, r.N_min, LE,
            LE, r.N_max, ARROW, r.U_N);
    if (s & TSV_ST_NORMAL)
        fprintf(
            out,
            "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n",
            in, Unit_kNcm_To_kNm(r.Mmin_s), LE, LE, Unit_kNcm_To_kNm(r.Mmax_s), ARROW, r.U_My);
}

} // namespace

int TSV_Print_Results(FILE *out, int, const char *indent, const TSV_Result_Rec *result)
{
    if (!out || !result) return 0;
    const char *in = indent ? indent : "";
    const TSV_Result_Rec &r = *result;
    const int s = r.status;
    if (s & TSV_ST_PARTS) {
        if (s & TSV_ST_CIRCLE)
            Print_Circle(out, in, r);
        else if (s & TSV_ST_RECTANGLE)
            Print_Rectangle(out, in, r);
        else
            Print_Plates(out, in, r);
    }
    // Left out for the rectangle, which has no load increase and has already printed its U.
    if ((s & TSV_ST_U_VALID) && !(s & TSV_ST_RECTANGLE))
        fprintf(out, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r = %.3f\n", in,
                SIGMA, r.U);
    return 1;
}
