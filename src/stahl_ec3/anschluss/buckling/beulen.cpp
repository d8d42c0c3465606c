// Plate buckling kernels after EN 1993-1-5.
#include "stahl_ec3/anschluss/buckling/beulen.h"

#include <cmath>

#include "nad/nadset.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"

namespace {

// Computes how far thin plates are weakened by buckling and shear lag. The critical stresses are a
// buckling factor times the Euler stress of the plate strip, with the factor taken from the edge
// stress ratio or, for shear, from the panel proportions. The plate reduction takes a slenderness
// and a stress ratio from its caller, while the shear reduction fetches its own critical stress
// and the national eta. Results are returned directly and nothing is kept between calls. The
// output lines are written piece by piece during the computation, so the order of calls is also
// the order of the printed text.
constexpr double PI_SQUARED = 9.869604401089358;

// Euler stress of the plate strip: pi²·E·t² / (12·(1-nu²)·b²).
double Euler_Stress(const Plate_Rec &p, double b)
{
    // b must not be zero. With E = 210000, nu = 0.3, t = 10 and b = 1000 the result is 18.98
    // N/mm²; half the width gives four times as much.
    return PI_SQUARED * p.material.E * p.t * p.t / (12.0 * (1.0 - p.material.nu * p.material.nu) * b * b);
}

// The line that states sigma_E, in the short or the long form.
void Print_Euler_Stress(FILE *out, int level, double sigma_E)
{
    const char *X = doc_multiply_sign;
    if (level >= 2)
        Doc_Printf(out, "  mit ╠╬\\E╬r = (╔²%sE%st²)/(12%s(1-ã)%sb²) = %.1lf N/mm²", X, X, X, X, sigma_E);
    else
        Doc_Printf(out, ",   ╠╬\\E╬r = %.1lf N/mm²", sigma_E);
}

// Buckling factor k_sigma of EN 1993-1-5 Tables 4.1 and 4.2. reversed: the
// more compressed edge of a plate with a free edge is the supported one.
double Buckling_Factor(int two_sided, bool reversed, double psi)
{
    // The pieces meet closely at their borders: near psi = -1 the second gives 23.88 and the third
    // starts at 23.92. From -3 downwards, which includes the -1e20 marker of the caller, the
    // factor goes back to its value at psi = -1.
    if (two_sided) {
        if (psi > 0.0) return 8.2 / (1.05 + psi);
        if (psi > -1.0) return 7.81 - 6.29 * psi + 9.78 * psi * psi;
        if (psi > -3.0) return 5.98 * (1.0 - psi) * (1.0 - psi);
        return 23.92;
    }
    // With a free edge it matters which edge carries the larger stress. Both curves give 0.43 at
    // psi = 1, but at psi = 0 this one gives 1.7 and the reversed one 0.57.
    if (!reversed) {
        if (psi > 0.0) return 0.578 / (psi + 0.34);
        if (psi > -1.0) return 1.7 - 5.0 * psi + 17.1 * psi * psi;
        return 23.8;
    }
    // One curve for 1 >= psi >= -3 (straight lines between its table points
    // would lie above it, on the unsafe side).
    if (psi > -3.0) return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    // The value of the curve above at psi = -3: 0.57 + 0.63 + 0.63 = 1.83.
    return 1.83;
}

} // namespace

double Buckle_Get_Eta(void)
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    const double eta = ec3 ? ec3->ec3_8.eta : 1.0;
    // An eta that is no positive number would remove the limits; 1.0 is the safe side.
    return eta > 0.0 && std::isfinite(eta) ? eta : 1.0;
}

int Buckle_Get_Shear_Lag_Note(void)
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    return ec3 ? ec3->ec3_8.note : 3;
}

double Buckle_Calc_Critical_Plate_Stress(const Plate_Rec *plate, int two_sided, double sigma_1,
                                         double sigma_2, double *psi, FILE *out, int level)
{
    // Set before the plate is tested, so that the caller reads a defined ratio even without a
    // plate.
    if (psi) *psi = 0.0;
    if (!plate) return 0.0;
    const double sigma_E = Euler_Stress(*plate, plate->b);
    // The edges are ordered by signed value, so compression counts as the larger stress. For -100
    // and 200 the ratio is -0.5, and a plate held on both edges gets k = 7.81 + 3.145 + 2.445 =
    // 13.40.
    const bool reversed = sigma_2 > sigma_1;
    const double smaller = reversed ? sigma_1 : sigma_2, larger = reversed ? sigma_2 : sigma_1;
    // Without a larger stress the ratio has no value: equal zero stresses
    // count as uniform, a zero edge opposite a tensile one as a plate in
    // tension with a zero edge (the limit of the ratio).
    double ratio;
    if (larger != 0.0)
        ratio = smaller / larger;
    else
        ratio = smaller == 0.0 ? 1.0 : -1e20;
    const double k = Buckling_Factor(two_sided, reversed, ratio);
    const double sigma_cr = k * sigma_E;
    if (psi) *psi = ratio;
    if (out && level >= 1) {
        Doc_Printf(out, "%s%s", doc_message_prefix,
                   two_sided ? "zweiseitig gestütztes Blechfeld: " : "einseitig gestütztes Blechfeld: ");
        Doc_Printf(out, "Spannungsverhältnis © = ╠╬\\2╬r/╠╬\\1╬r = %.3lf  ê  Beulwert k╬\\╠╬r = %.2lf\n",
                   ratio, k);
        Doc_Printf(out, "%skritische Beulspannung ╠╬\\cr,p╬r = k╬\\╠╬r%s╠╬\\E╬r = %.1lf N/mm²",
                   doc_message_prefix, doc_multiply_sign, sigma_cr);
        Print_Euler_Stress(out, level, sigma_E);
        Doc_Printf(out, "\n");
    }
    return sigma_cr;
}

double Buckle_Calc_Critical_Shear_Stress(const Plate_Rec *plate, FILE *out, int level)
{
    if (!plate) return 0.0;
    const double alpha = plate->l / plate->b;
    const Nachweis_Condition_Rec square =
        Nachweis_Condition(alpha, NACHWEIS_AT_MOST, 1.0, NACHWEIS_TOLERANCE_FINE);
    const bool long_panel = !square.ok;
    // Both formulas give 9.34 at alpha = 1, so the tolerance of the comparison causes no jump.
    // alpha = 2 gives 6.34 and alpha = 0.5 gives 25.36. The same comparison result also picks the
    // printed sign and formula, which keeps the text in step with the value.
    const double k_tau = long_panel ? 5.34 + 4.0 / (alpha * alpha) : 4.0 + 5.34 / (alpha * alpha);
    const double sigma_E = Euler_Stress(*plate, plate->b);
    const double tau_cr = k_tau * sigma_E;
    if (out && level >= 1) {
        const char *P = doc_message_prefix;
        Doc_Printf(out, "%sSchubbeulwert für a/h╬\\w╬r = %.2lf %s 1:  k╬\\Í╬r%s = %.2lf", P, alpha,
                   Nachweis_Case_Sign(square, NACHWEIS_AT_MOST),
                   long_panel ? " = 5.34 + 4/(a/h╬\\w╬r)²" : " = 4 + 5.34/(a/h╬\\w╬r)²", k_tau);
        if (level >= 2) Doc_Printf(out, ",  a = %.1lf mm,  h╬\\w╬r = %.1lf mm", plate->l, plate->b);
        Doc_Printf(out, "\n%skritische Schubbeulspannung Í╬\\cr,p╬r = k╬\\Í╬r%s╠╬\\E╬r = %.1lf N/mm²", P,
                   doc_multiply_sign, tau_cr);
        Print_Euler_Stress(out, level, sigma_E);
        Doc_Printf(out, "\n");
    }
    return tau_cr;
}

double Buckle_Calc_Plate_Reduction(int two_sided, FILE *out, int level, double lambda_p, double psi)
{
    const bool print = out && level >= 1;
    const char *X = doc_multiply_sign;
    if (print) Doc_Printf(out, "%sAbminderungsfaktor ", doc_message_prefix);
    double rho = 1.0, formula = 1.0;
    bool reduced;
    if (two_sided) {
        // For psi = 1 the limit is 0.673, where the reduction formula starts at 1. The root needs
        // psi of no more than about 1.545. A very large negative psi pushes the limit so high that
        // rho stays 1.
        const double limit = 0.5 + std::sqrt(0.085 - 0.055 * psi);
        const Nachweis_Condition_Rec slender =
            Nachweis_Condition(lambda_p, NACHWEIS_AT_MOST, limit, NACHWEIS_TOLERANCE_NONE);
        reduced = !slender.ok;
        // EN 1993-1-5 4.4 (2) takes (3 + psi) not below 0: a larger tension
        // part must not raise rho.
        if (reduced) formula = (lambda_p - 0.055 * std::fmax(3.0 + psi, 0.0)) / (lambda_p * lambda_p);
        if (print) {
            Doc_Printf(out, "für ┼╬\\p╬r %s 0.5 + (0.085-0.055%s©)╬/1/2╬r = %.3lf:  ╦ = ", slender.relation,
                       X, limit);
            if (reduced)
                Doc_Printf(out, "(┼╬\\p╬r-0.055%s(3+©))/┼╬\\p╬r² = %.3lf ¾ ", X, std::fmin(formula, 1.0));
        }
    } else {
        const Nachweis_Condition_Rec slender =
            Nachweis_Condition(lambda_p, NACHWEIS_AT_MOST, 0.748, NACHWEIS_TOLERANCE_NONE);
        reduced = !slender.ok;
        // At the limit itself this gives 0.56/0.5595 = 1.0009, slightly above 1, which is why the
        // result is capped below. A slenderness of 1.0 gives 0.812.
        if (reduced) formula = (lambda_p - 0.188) / (lambda_p * lambda_p);
        if (print) {
            Doc_Printf(out, "für ┼╬\\p╬r %s 0.748:  ╦ = ", slender.relation);
            if (reduced) Doc_Printf(out, "(┼╬\\p╬r-0.188)/┼╬\\p╬r² = %.3lf ¾ ", std::fmin(formula, 1.0));
        }
    }
    if (reduced) rho = std::fmin(1.0, formula);
    // Ends both kinds of line: it is the value itself when nothing is reduced, and the upper bound
    // after a printed formula.
    if (print) Doc_Printf(out, "1\n");
    return rho;
}

double Buckle_Calc_Shear_Lag_Factor(int kind, double *kappa, double alpha_0, double b_0, double t, double L_e)
{
    // Written as negated comparisons so that a NaN is refused too. kappa is left untouched on this
    // path. The thickness is only tested here and enters no formula.
    if (!(b_0 >= 0.001) || !(t >= 0.001) || !(L_e >= 0.001)) return 0.0;
    if (alpha_0 < 0.001) alpha_0 = 1.0;
    const double k = alpha_0 * b_0 / L_e;
    double beta_1 = 1.0, beta_2 = 1.0;
    if (k < 0.021) {
    } else if (k < 0.701) {
        // With b_0 = 500, L_e = 5000 and alpha_0 = 1, k is 0.1, which gives beta_1 = 1/1.064 =
        // 0.940 and beta_2 = 1/1.592 = 0.628.
        beta_1 = 1.0 / (1.0 + 6.4 * k * k);
        beta_2 = 1.0 / (1.0 + 6.0 * (k - 0.0004 / k) + 1.6 * k * k);
    } else {
        beta_1 = 1.0 / (5.9 * k);
        beta_2 = 1.0 / (8.6 * k);
    }
    if (kappa) *kappa = k;
    switch (kind) {
    case 0:
        // The bracket may not exceed 1, which it would for k below about 0.056. For k = 0.1 it is
        // 0.8, so the factor is 0.8 · 0.940 = 0.752.
        return 0.025 / k <= 0.45 ? (0.55 + 0.025 / k) * beta_1 : beta_1;
    case 1:
        return beta_1;
    case 2:
        return beta_2;
    default:
        return 0.0;
    }
}

double Buckle_Calc_Shear_Reduction(const Plate_Rec *plate, int rigid_end_post, FILE *out, double tau_Ed,
                                   int level)
{
    // tau_Ed only decides whether anything is computed; its size does not enter the factor. A
    // negative or NaN value also returns 0 and prints nothing, so callers must pass the magnitude.
    if (!plate || !(tau_Ed >= 0.001)) return 0.0;
    // This call prints its own lines, so it has to stay ahead of the output below.
    const double tau_cr = Buckle_Calc_Critical_Shear_Stress(plate, out, level);
    const double f_yw = plate->material.f_y;
    const double lambda_w = 0.76 * std::sqrt(f_yw / tau_cr);
    const double eta = Buckle_Get_Eta();
    // At this slenderness 0.83/lambda_w equals eta, so the constant part and the falling curve
    // meet. With eta = 1.2 the plateau ends at 0.692, and the factor can then be greater than 1.
    const double plateau = 0.83 / eta;
    // 0.83/lambda_w written as 0.83/0.76·(tau_cr/f_yw)^1/2.
    const double chi_inverse = 1.0921052631578947 * std::sqrt(tau_cr / f_yw);
    double chi;
    int band;
    if (lambda_w < plateau - 0.001) {
        chi = eta;
        band = 0;
    } else if (lambda_w <= 1.079) {
        chi = chi_inverse;
        band = 1;
    } else {
        // Only a rigid end post earns the higher curve. With f_yw = 235 and tau_cr = 100, lambda_w
        // is 1.165, which gives 1.37/1.865 = 0.735 with the post and 0.712 without it.
        chi = rigid_end_post ? 1.37 / (0.7 + lambda_w) : chi_inverse;
        band = 2;
    }
    if (out && level >= 1) {
        const char *P = doc_message_prefix;
        Doc_Printf(out, "%smodifizierte Schlankheit ┼╬\\w╬r = 0.76%s(f╬\\yw╬r/Í╬\\cr,p╬r) = %.3lf", P,
                   doc_multiply_sign, lambda_w);
        if (level >= 2) Doc_Printf(out, ",  f╬\\yw╬r = %.1lf N/mm²", f_yw);
        Doc_Printf(out, "\n%sAbminderungsfaktor ", P);
        if (band == 0)
            Doc_Printf(out, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n", plateau, eta);
        else if (band == 1)
            Doc_Printf(out, "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n", plateau,
                       chi);
        else
            Doc_Printf(out,
                       rigid_end_post ? "für ┼╬\\w╬r ‗ 1.08:  ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf\n"
                                      : "für ┼╬\\w╬r ‗ 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n",
                       chi);
    }
    return chi;
}
