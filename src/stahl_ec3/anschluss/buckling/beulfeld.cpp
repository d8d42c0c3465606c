// Plate buckling checks of web and flange panels after EN 1993-1-5.
#include "stahl_ec3/anschluss/buckling/beulfeld.h"

#include <algorithm>
#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/buckling/beulen.h"
#include "stahl_ec3/elements/knicken.h"
#include "stahl_ec3/sections/boltgroup.h"

namespace {

constexpr double PI = 3.141592653589793;
constexpr double PI_SQUARED = 9.869604401089358;
constexpr double SQRT3 = 1.7320508075688772;

// Adds to the left indent of the next paragraphs (negative: takes it back).
void Indent(double cm) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + cm); }

// Column-like buckling of the plate and its interaction with plate-like
// buckling (EN 1993-1-5 4.5.3, 4.5.4); returns rho_c, or rho unchanged when
// the plate is too short to buckle like a column.
double Column_Like_Interaction(const Plate_Rec &p, double sigma_cr_p, double rho, FILE *out, int level)
{
    // The length a is the buckling length of the strip, taken along the direct stress, so the
    // column stress falls with its square. With E = 210000, nu = 0.3, t = 10 and a = 500 the next
    // line gives about 75.9 N/mm².
    const double E = p.material.E, f_y = p.material.f_y, nu = p.material.nu, a = p.l;
    const double sigma_cr_c = PI_SQUARED * E * p.t * p.t / (12.0 * (1.0 - nu * nu) * a * a);
    // Written as a negated comparison so that a NaN also leaves rho unchanged, just as a critical
    // stress of 1 N/mm² or less does. Nothing has been printed up to here, so this exit leaves no
    // half-finished paragraph in the output.
    if (!(sigma_cr_c > 1.0)) return rho;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    const bool print = out && level >= 1;
    if (print)
        Doc_Printf(out, "%sInteraktion zwischen plattenartigem und knickstabähnlichen Verhalten:\n", P);
    if (print && level >= 2) Indent(0.3);
    if (print)
        Doc_Printf(out, "%skritische Knickspannung ╠╬\\cr,c╬r = (╔²%sE%st²)/(12%s(1-ã)%sa²) = %.1lf N/mm²\n",
                   P, X, X, X, X, sigma_cr_c);
    // The plate buckles out of its plane as a strut of unit width: the
    // radius of gyration is that of the plate strip with its bending
    // stiffness, t/(12·(1-nu²))^1/2, so that the slenderness L_cr/(i·lambda_1)
    // equals (f_y/sigma_cr,c)^1/2 of EN 1993-1-5 4.5.3 (3).
    const double lambda_1 = PI * std::sqrt(E / f_y);
    const double i = p.t / std::sqrt(12.0 * (1.0 - nu * nu));
    // For E = 210000, f_y = 235, t = 10 and a = 500 this gives i = 3.03 mm, lambda_1 = 93.9 and
    // lambda = 1.76, the same as (235/75.9)^1/2. A change to i or lambda_1 alone would break that
    // identity.
    const double lambda = a / (i * lambda_1);
    const Buckling_Reduction_Rec reduction = Buckling_Calc_Reduction(lambda, BUCKLING_CURVE_C);
    const double chi = reduction.chi, phi = reduction.Phi;
    // The ratio tells how far plate-like buckling lies above column-like buckling. Near 1 the
    // plate gains nothing from its supported edges and chi governs; from 2 upwards the full plate
    // factor rho may be used.
    const double r = sigma_cr_p / sigma_cr_c;
    double xi, rho_c;
    if (r < 1.0) {
        xi = 0.0;
        rho_c = chi;
    } else if (r > 2.0) {
        xi = 1.0;
        rho_c = rho;
    } else {
        // The parabola joins the two outer branches without a jump: r = 1 gives xi = 0 and rho_c =
        // chi, r = 2 gives xi = 1 and rho_c = rho. In between, r = 1.5 with rho = 0.8 and chi =
        // 0.4 gives 0.4·0.5·1.5 + 0.4 = 0.7.
        xi = r - 1.0;
        rho_c = (rho - chi) * xi * (2.0 - xi) + chi;
    }
    if (print) {
        if (level >= 2) {
            Doc_Printf(out, "%sTrägheitsradius des Blechs i = (I╬\\p╬r / A╬\\p╬r)╬/1/2╬r = %.1lf mm\n", P, i);
            Doc_Printf(out, "%sKnicklänge des Blechs L╬\\cr╬r = %.1lf mm\n", P, a);
            Doc_Printf(out, "%sSchlankheitsgrad ┼ = L╬\\cr╬r / (i%s┼╬\\1╬r) = %.3lf", P, X, lambda);
            Doc_Printf(out, "  mit ┼╬\\1╬r = ╔%s(E╬\\p╬r/f╬\\y,p╬r)╬/1/2╬r = %.1lf\n", X, lambda_1);
        } else {
            Doc_Printf(out, "%sSchlankheitsgrad ┼ = %.3lf\n", P, lambda);
        }
        if (!reduction.reduced) {
            Doc_Printf(out, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", P, 1.0);
        } else {
            Doc_Printf(out, "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝", P);
            if (level >= 2) Doc_Printf(out, " = 1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r)");
            Doc_Printf(out, " = %.3lf ¾ 1\n", chi);
            if (level >= 2)
                Doc_Printf(out, "  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = %.3lf,  ║ = %.2lf für Knicklinie 'c'\n",
                           X, X, phi, 0.49);
        }
        Doc_Printf(
            out,
            "%sendgültiger Abminderungsfaktor ╦ = ╦╬\\c╬r = (╦-ó╬\\c╬r)%sÐ%s(2-Ð) + ó╬\\c╬r = %.3lf mit Ð = "
            "╠╬\\cr,p╬r/╠╬\\cr,c╬r-1 = %.3lf, 0 ¾ Ð ¾ 1\n",
            P, X, X, rho_c, xi);
        // Takes back the indent set at the start under the same condition, print with level 2 or
        // more; the two must stay paired or later paragraphs shift.
        if (level >= 2) Indent(-0.3);
    }
    return rho_c;
}

// The factor of the reduced stress method's shear part (rigid end post),
// with its line.
double Chi_W_Of_Slenderness(double lambda, FILE *out, int level)
{
    const double eta = Buckle_Get_Eta();
    // End of the range in which the full factor eta applies; with eta = 1.2 it lies at 0.692. It
    // moves with the eta setting, so it cannot be a constant.
    const double plateau = 0.83 / eta;
    const bool print = out && level >= 1;
    if (print) Doc_Printf(out, "%sAbminderungsfaktor ", doc_message_prefix);
    // The 0.001 margin hands a slenderness just below the plateau's end to the next range, where
    // 0.83/lambda is practically eta, so the result does not depend on rounding at the boundary.
    if (lambda < plateau - 0.001) {
        if (print) Doc_Printf(out, "für ┼╬\\w╬r < 0.83/┴ = %.3lf:  ╝╬\\w╬r = %.3lf = ┴\n", plateau, eta);
        return eta;
    }
    // At 1.079 this branch gives 0.769 and the one below 0.770, so the curve is nearly continuous
    // there. A NaN fails both comparisons and comes out of the last formula as NaN.
    if (lambda <= 1.079) {
        const double chi = 0.83 / lambda;
        if (print)
            Doc_Printf(out, "für 0.83/┴ = %.3lf ¾ ┼╬\\w╬r < 1.08:  ╝╬\\w╬r = 0.83/┼╬\\w╬r = %.3lf\n", plateau,
                       chi);
        return chi;
    }
    const double chi = 1.37 / (0.7 + lambda);
    if (print) Doc_Printf(out, "für ┼╬\\w╬r ‗ 1.08:  ╝╬\\w╬r = 1.37/(0.7+┼╬\\w╬r) = %.3lf\n", chi);
    return chi;
}

// "<prefix>Nachweis: <text> = <U>  <sign>  1  <verdict>"; returns U rounded.
double Print_Check(FILE *out, const char *text, double u)
{
    // Rounding comes before printing, so the value the caller compares and collects is the one the
    // reader sees.
    u = Nachweis_Round_U(u);
    if (out) {
        Doc_Printf(out, "%sNachweis: ", doc_message_prefix);
        // The text is itself the format string and gets one argument, the multiply sign. It may
        // hold one %s or none, and a literal percent sign has to be doubled.
        Doc_Printf(out, text, doc_multiply_sign);
        Doc_Printf(out, " = ");
        Nachweis_Print_U(out, u);
        Doc_Printf(out, "\n");
    }
    return u;
}

} // namespace

// Works in two stages: plate buckling turns the compressed width into b_c_eff, then shear lag
// scales that width by beta_ult if L_e asks for it. Compression counts as positive in sigma_1 and
// sigma_2. The stream affects printing, not the returned width.
double Buckle_Check_Plate_Panel(const Plate_Rec *plate, int shear_lag_kind, double L_e, int two_sided,
                                double sigma_1, double sigma_2, int column_like, double gamma_M0,
                                double *b_e1, double *b_t, FILE *out, int level)
{
    // Both outputs are cleared before the null test, so a caller without a plate reads zeros and
    // not its old values.
    if (b_e1) *b_e1 = 0.0;
    if (b_t) *b_t = 0.0;
    if (!plate) return 0.0;
    const Plate_Rec &p = *plate;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    // A global setting chooses the shear lag rule used at the end. When L_e exceeds 0.001 it has
    // to be 2 or 3: with other values beta_ult stays 0, and so does the returned width.
    const int note = Buckle_Get_Shear_Lag_Note();
    const double b = p.b;
    double b_c_eff, tension_part = 0.0, psi = 1.0;
    // Both edges must be free of compression; an unstressed plate counts as well and keeps its
    // full width. A NaN stress fails the test and goes on to the buckling branch.
    const bool tension_plate = sigma_1 < 0.001 && sigma_2 < 0.001;
    if (tension_plate) {
        b_c_eff = b;
        if (b_e1) *b_e1 = b;
        if (out && level >= 1) {
            Doc_Printf(out, "%sZugblech:  b = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n", P, b,
                       sigma_1, sigma_2);
            Doc_Printf(out, "%swirksame Breite b╬\\t,eff╬r = b = %.1lf mm\n", P, b);
        } else if (out) {
            Doc_Printf(out, "%sb╬\\t,eff╬r = %.1lf mm\n", P, b);
        }
    } else {
        if (out && level >= 1) {
            Doc_Printf(out, "%s%s", P,
                       sigma_1 <= -0.001 || sigma_2 <= -0.001 ? "Beulfeld:  " : "Druckblech:  ");
            Doc_Printf(
                out,
                "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm, ╠╬\\1╬r = %.1lf N/mm², ╠╬\\2╬r = %.1lf N/mm²\n",
                p.l, b, p.t, sigma_1, sigma_2);
        }
        // This call also fills psi, the ratio of the edge stresses. It has to run before the
        // reduction factor and the split of the width, which both depend on psi.
        const double sigma_cr =
            Buckle_Calc_Critical_Plate_Stress(plate, two_sided, sigma_1, sigma_2, &psi, out, level);
        double lambda_p = 0.0;
        // Guards the division: without a usable critical stress the slenderness stays 0. In this
        // function gamma_M0 serves for this condition alone and does not enter a result. For f_y =
        // 235 and sigma_cr = 94 the slenderness is 2.5^1/2 = 1.58.
        if (sigma_cr >= 0.001 && gamma_M0 >= 0.001) {
            lambda_p = std::sqrt(p.material.f_y / sigma_cr);
            if (out && level >= 1)
                Doc_Printf(out, "%sBeulschlankheitsgrad ┼╬\\p╬r = (f╬\\y╬r/╠╬\\cr,p╬r)╬/1/2╬r = %.3lf\n", P,
                           lambda_p);
        }
        double rho = Buckle_Calc_Plate_Reduction(two_sided, out, level, lambda_p, psi);
        // Must follow the plate reduction, since it interpolates from that rho towards the column
        // factor, and precede the width, which uses the final rho.
        if (column_like) rho = Column_Like_Interaction(p, sigma_cr, rho, out, level);
        if (psi >= 0.0) {
            b_c_eff = rho * b;
        } else {
            // With psi below 0 the stress changes sign inside the plate and rho applies to the
            // compressed part b/(1-psi) alone. For b = 300, psi = -0.5 and rho = 0.8 the
            // compressed part is 200, b_c_eff is 160 and the tension part is 100.
            b_c_eff = rho * b / (1.0 - psi);
            tension_part = b * (-psi) / (1.0 - psi);
        }
        // Splits the effective width between the two supported edges. The quotient 2/(5-psi) is
        // 0.5 at psi = 1 and 0.4 at psi = 0; below that it would drop further, so 0.4 is the lower
        // bound. For b_c_eff = 160 and psi = -0.5 the edge part is 64, leaving 96 for the other
        // edge. With one supported edge the whole width lies there.
        const double e1 = two_sided ? std::max(0.4 * b_c_eff, 2.0 * b_c_eff / (5.0 - psi)) : b_c_eff;
        if (b_e1) *b_e1 = e1;
        if (out) {
            Doc_Printf(out, "%s", P);
            if (level >= 1) {
                Doc_Printf(out, "wirksame Breite%s b╬\\c,eff╬r", L_e > 0.001 ? " aus Plattenbeulen" : "");
                Doc_Printf(out, psi < 0.0 ? " = (╦%sb) / (1-©)" : " = ╦%sb", X);
                Doc_Printf(out, " = %.1lf mm", b_c_eff);
                if (two_sided)
                    Doc_Printf(out, "  (b╬\\e1╬r = %.1lf mm,  b╬\\e2╬r = %.1lf mm)", e1, b_c_eff - e1);
                if (tension_part > 0.001) Doc_Printf(out, ",  b╬\\t,eff╬r = %.1lf mm", tension_part);
            } else {
                Doc_Printf(out, "b╬\\c,eff╬r = %.1lf mm", b_c_eff);
            }
            Doc_Printf(out, "\n");
        }
    }
    if (b_t) *b_t = tension_part;
    // Without a length for shear lag the buckling width is the result; the negated form sends a
    // NaN length this way too.
    if (!(L_e > 0.001)) return b_c_eff;

    // Shear lag at the ultimate limit state (EN 1993-1-5 3.3).
    double beta_ult = 0.0;
    if (note == 3) {
        double kappa = 0.0;
        // The call fills kappa, so it must come before the power. With beta = 0.8 and kappa = 0.5
        // the power gives 0.894 and governs; the maximum keeps beta as the lower bound when kappa
        // exceeds 1.
        const double beta = Buckle_Calc_Shear_Lag_Factor(shear_lag_kind, &kappa, 0.0, b, p.t, L_e);
        beta_ult = std::max(beta, std::pow(beta, kappa));
    } else if (note == 2) {
        // Here the plate buckling loss goes into the factor itself through alpha_0, the root of
        // remaining to gross area. With 160 + 100 mm left of 300 mm it is 0.931. No kappa is
        // needed, hence the null pointer.
        const double alpha_0 = std::sqrt((b_c_eff + tension_part) * p.t / (b * p.t));
        beta_ult = Buckle_Calc_Shear_Lag_Factor(shear_lag_kind, nullptr, alpha_0, b, p.t, L_e);
    }
    // The factor acts on the compressed width alone. The values already stored in b_e1 and b_t
    // stay those from plate buckling, so after shear lag they no longer add up with the returned
    // width.
    const double b_eff = beta_ult * b_c_eff;
    if (out) {
        Doc_Printf(out, "%swirksame Breite aus Schubverzerrung b╬\\eff╬r = ╗╬\\ult╬r%sb╬\\c,eff╬r = %.1lf mm",
                   P, X, b_eff);
        if (level <= 0) Doc_Printf(out, ",  ╗╬\\ult╬r = %.3lf", beta_ult);
        Doc_Printf(out, "\n");
    }
    return b_eff;
}

// Adds the web's buckling resistance to what the flanges can still give once the bending moment
// has taken its share of them, then caps the sum. For the web, b is the depth between the flanges
// and l the length of the panel. Forces are in N and moments in Nmm; conversion to kN and kNm
// happens for printing.
double Buckle_Calc_Shear_Resistance(const Plate_Rec *web, const Plate_Rec *flange_1, double,
                                    const Plate_Rec *flange_2, double, int rigid_end_post, double N_Ed,
                                    double M_Ed, double gamma_M0, double gamma_M1, double *V_bw_Rd, FILE *out,
                                    int level)
{
    if (V_bw_Rd) *V_bw_Rd = 0.0;
    if (!web || !flange_1 || !flange_2) return 0.0;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    const bool print = out && level >= 1;
    const double h_w = web->b, t_w = web->t, a = web->l, f_yw = web->material.f_y;
    const double eta = Buckle_Get_Eta();
    // Upper bound for web and flanges together. With eta = 1.2, f_yw = 235, h_w = 500, t_w = 8 and
    // gamma_M1 = 1.1 it is about 592 kN.
    const double limit = eta * f_yw * h_w * t_w / (SQRT3 * gamma_M1);

    // Contribution of the web.
    if (print) {
        Doc_Printf(out, "%sBeitrag des Stegs:\n", P);
        Indent(0.3);
    }
    // The resistance does not depend on the acting shear, so the stress argument is the constant
    // 1.0 here, where Buckle_Check_Reduced_Stress passes tau_Ed. The call prints its own lines and
    // therefore has to stay between the web heading and the resistance line.
    const double chi_w = Buckle_Calc_Shear_Reduction(web, rigid_end_post, out, 1.0, level);
    const double V_bw = chi_w * f_yw * h_w * t_w / (SQRT3 * gamma_M1);
    if (print) {
        Doc_Printf(out,
                   "%sBeanspruchbarkeit V╬\\bw,Rd╬r = (╝╬\\w╬r%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r) / "
                   "(3╬/1/2╬r%s└╬\\M1╬r) = "
                   "%.2lf kN\n",
                   P, X, X, X, X, Unit_N_To_kN(V_bw));
        Indent(-0.3);
        Doc_Printf(out, "%sBeitrag der Flansche:\n", P);
        Indent(0.3);
    }

    // Moment resistance of the flanges alone (EN 1993-1-5 5.4 (1)), reduced
    // for an axial force (5.4 (2)).
    const double b_1 = flange_1->b, t_1 = flange_1->t, f_1 = flange_1->material.f_y;
    const double b_2 = flange_2->b, t_2 = flange_2->t, f_2 = flange_2->material.f_y;
    // The weaker flange limits the couple, and the lever arm runs between the flange centroids.
    // Two flanges of 200 x 15 with f_y = 235 carry 705 kN each; with h_w = 500 the arm is 515 mm
    // and the moment 363 kNm.
    const double M_f_k = std::min(b_1 * t_1 * f_1, b_2 * t_2 * f_2) * (h_w + 0.5 * (t_1 + t_2));
    double M_f_Rd = M_f_k / gamma_M0;
    if (print) {
        Doc_Printf(out, "%saufnehmbares Moment ", P);
        if (level >= 2) {
            Doc_Printf(
                out, "alleine der eff. Flächen der Flansche M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm\n%s",
                Unit_Nmm_To_kNm(M_f_Rd), P);
            Doc_Printf(out,
                       "%s  mit M╬\\f,k╬r = min(A╬\\f1╬r,A╬\\f2╬r)%s(h╬\\w╬r+(t╬\\f1╬r+t╬\\f2╬r)/2)%sf╬\\y╬r "
                       "= %.2lf kNm",
                       P, X, X, Unit_Nmm_To_kNm(M_f_k));
            Doc_Printf(
                out,
                ",  A╬\\f1╬r = b╬\\f1╬r%st╬\\f1╬r = %.2lf cm²,  A╬\\f2╬r = b╬\\f2╬r%st╬\\f2╬r = %.2lf cm²", X,
                Unit_mm2_To_cm2(b_1 * t_1), X, Unit_mm2_To_cm2(b_2 * t_2));
        } else {
            Doc_Printf(out, "M╬\\f,Rd╬r = M╬\\f,k╬r/└╬\\M0╬r = %.2lf kNm,  M╬\\f,k╬r = %.2lf kNm",
                       Unit_Nmm_To_kNm(M_f_Rd), Unit_Nmm_To_kNm(M_f_k));
        }
        Doc_Printf(out, "\n");
    }
    // A positive axial force uses up part of both flanges; a negative or zero one leaves the
    // moment resistance as it is.
    if (N_Ed > 0.001) {
        // Share of the flanges' joint axial resistance that N_Ed takes. In the example the flanges
        // carry 1410 kN together, so 282 kN at gamma_M0 = 1 gives 0.2 and lowers 363 kNm to 290
        // kNm.
        const double ratio = N_Ed * gamma_M0 / (b_1 * t_1 * f_1 + b_2 * t_2 * f_2);
        double f_N = 1.0 - ratio;
        if (ratio > 1.0) {
            // The flanges are used up by the axial force. A zero resistance makes the moment
            // comparison below fail for every M, so they add nothing to the shear resistance.
            M_f_Rd = 0.0;
            f_N = 0.0;
        } else {
            M_f_Rd *= f_N;
        }
        if (out && level >= 2) {
            Doc_Printf(out,
                       "%sN╬\\Ed╬r > 0:  f╬\\N,f╬r = 1 - N╬\\Ed╬r/((A╬\\f1╬r+A╬\\f2╬r)%sf╬\\y╬r/└╬\\M0╬r) = "
                       "%.3lf  %s  1",
                       P, X, f_N,
                       Nachweis_Condition(f_N, NACHWEIS_AT_MOST, 1.0, NACHWEIS_TOLERANCE_NONE).relation);
            Doc_Printf(out, "  ê  M╬\\f,Rd╬r = M╬\\f,Rd╬r%sf╬\\N,f╬r = %.2lf kNm\n", X,
                       Unit_Nmm_To_kNm(M_f_Rd));
        }
    }

    // Contribution of the flanges (EN 1993-1-5 5.4 (1)); the moment acts by
    // its magnitude whatever its sign.
    const double M = std::fabs(M_Ed);
    // V_bf keeps its 0 when the moment exhausts the flanges, so the sum printed at the end holds
    // for both branches.
    double V_bf = 0.0, V_b;
    // M is not negative, so passing this test means M_f_Rd is above 0.001 and the later division
    // by it is defined.
    if (M < M_f_Rd - 0.001) {
        const double tab = 9.0;
        // The tab stop serves the two flange lines and is cleared at the end of this branch under
        // the same condition, so it does not leak into later paragraphs.
        if (out) Doc_Set_Tabs(2, nullptr, &tab, 1);
        if (print)
            Doc_Printf(out, "%sM╬\\Ed╬r = %.2lf kNm < M╬\\f,Rd╬r = %.2lf kNm:\n", P, Unit_Nmm_To_kNm(M),
                       Unit_Nmm_To_kNm(M_f_Rd));
        // Taken from flange 1 and applied to both flanges in the loop.
        const double eps = Xsect_Calc_Epsilon(f_1, flange_1->material.E, nullptr);
        const Plate_Rec *flange[2] = {flange_1, flange_2};
        double b_eff[2], c[2], limit_b[2], product[2];
        for (int i = 0; i < 2; i++) {
            const Plate_Rec &f = *flange[i];
            // A flange strip of 15·eps·t on either side of the web, plus the web itself, may take
            // part. With eps = 1, t = 15 and t_w = 8 the limit is 458 mm, so a flange 200 mm wide
            // counts in full.
            limit_b[i] = 30.0 * eps * f.t + t_w;
            b_eff[i] = std::min(f.b, limit_b[i]);
            // Distance between the plastic hinges in the flange: a quarter of the panel length
            // plus a share that grows with the flange's bending strength relative to the web. With
            // a = 1000, h_w = 500, equal steel and the 200 x 15 flange it is 1000·(0.25 + 0.036) =
            // 286 mm.
            c[i] = a * (0.25 + 1.6 * b_eff[i] * f.t * f.t * f.material.f_y / (t_w * h_w * h_w * f_yw));
            product[i] = b_eff[i] * f.t * f.material.f_y;
            if (print) {
                Doc_Printf(out,
                           "%sFlansch %d: ╬tt╬\\f╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm ¾ 2%s15%st╬\\f╬r%s¥ = "
                           "%.1lf mm,  "
                           "a = %.1lf mm\n",
                           P, i + 1, f.t, b_eff[i], X, X, X, limit_b[i], a);
                Doc_Printf(out,
                           "%s           ╬tc = "
                           "a%s(0.25+(1.6%sb╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(t╬\\w╬r%sh╬\\w╬r²%sf╬\\yw╬r)) = "
                           "%.1lf mm\n",
                           P, X, X, X, X, X, X, c[i]);
            }
        }
        // The flange of the smaller axial resistance governs (flange 1 on a tie).
        const int g = product[1] < product[0] ? 1 : 0;
        const Plate_Rec &f = *flange[g];
        const double m = M / M_f_Rd;
        // The last bracket removes the part of the flange already used by bending. In the running
        // example with gamma_M1 = 1.1 the flange gives 33.6 kN without moment and 25.2 kN when M
        // is half of M_f_Rd.
        V_bf = b_eff[g] * f.t * f.t * f.material.f_y / (c[g] * gamma_M1) * (1.0 - m * m);
        V_b = std::min(V_bw + V_bf, limit);
        if (print) {
            Doc_Printf(
                out,
                "%sBeanspruchbarkeit V╬\\bf,Rd╬r = (b╬\\f╬r%st╬\\f╬r²%sf╬\\yf╬r)/(c%s└╬\\M1╬r)%s(1-(M╬\\Ed╬r/"
                "M╬\\f,Rd╬r)²) = %.2lf kN",
                P, X, X, X, X, Unit_N_To_kN(V_bf));
            if (std::fabs(product[0] - product[1]) > 0.001) Doc_Printf(out, "  (Flansch %d maßgeb.)", g + 1);
            Doc_Printf(out, "\n");
        }
        if (out) Doc_Clear_Tabs();
        if (print) Indent(-0.3);
    } else {
        // The cap applies without a flange contribution too, so both branches return a value
        // within the limit.
        V_b = std::min(V_bw, limit);
        if (print) {
            Doc_Printf(out, "%sM╬\\Ed╬r ‗ M╬\\f,Rd╬r:  Beanspruchbarkeit V╬\\bf,Rd╬r = 0\n", P);
            Indent(-0.3);
        }
    }

    if (out) {
        const double sum = V_bw + V_bf;
        Doc_Printf(out, "%s%sV╬\\b,Rd╬r = V╬\\bw,Rd╬r + V╬\\bf,Rd╬r = %.1lf kN", P,
                   level >= 1 ? "Bemessungswert der Beanspruchbarkeit " : "", Unit_N_To_kN(sum));
        // Repeats the comparison for the printed line alone; V_b has been capped already. The
        // uncapped sum is shown first so that the reader can follow the step to the limit.
        const Nachweis_Condition_Rec within =
            Nachweis_Condition(sum, NACHWEIS_AT_MOST, limit, NACHWEIS_TOLERANCE_FINE);
        if (!within.ok) {
            Doc_Printf(out, "  %s  lim V╬\\b,Rd╬r  ê  V╬\\b,Rd╬r = %.1lf kN\n", within.relation,
                       Unit_N_To_kN(V_b));
            if (level >= 1)
                Doc_Printf(out,
                           "%s  mit lim V╬\\b,Rd╬r = (┴%sf╬\\yw╬r%sh╬\\w╬r%st╬\\w╬r)/(3╬/1/2╬r%s└╬\\M1╬r) = "
                           "%.2lf kN\n",
                           P, X, X, X, X, Unit_N_To_kN(limit));
        } else {
            Doc_Printf(out, "\n");
        }
    }
    // The caller gets the web's part as it follows from chi_w, without the cap that V_b went
    // through.
    if (V_bw_Rd) *V_bw_Rd = V_bw;
    return V_b;
}

// Runs up to two checks and returns the larger utilisation: shear buckling alone, then direct and
// shear stress together through one common slenderness. Compression counts as positive. tau_Ed is
// expected as a magnitude, as Joint_Web_Buckling_Reduced_Stress passes it.
double Buckle_Check_Reduced_Stress(const Plate_Rec *plate, double h, int two_sided, double sigma_1,
                                   double sigma_2, double tau_Ed, int, double, double gamma_M1, FILE *out,
                                   int level)
{
    if (!plate) return 0.0;
    const char *P = doc_message_prefix, *X = doc_multiply_sign;
    const bool print = out && level >= 1;
    // The caller's plate stays as it is: its width serves the direct
    // stresses, the depth h the shear steps of a copy.
    const Plate_Rec &p = *plate;
    Plate_Rec shear_plate = p;
    shear_plate.b = h;
    const double f_y = p.material.f_y;
    // A stress that is no number cannot be verified: the check fails with it
    // instead of dropping it as "no stress".
    if (!std::isfinite(sigma_1) || !std::isfinite(sigma_2) || !std::isfinite(tau_Ed)) return std::nan("");

    // No compression and no shear means nothing can buckle, so tension alone ends here with 0. The
    // thresholds keep rounding residues of the stress calculation from starting a check.
    if (sigma_1 < 0.001 && sigma_2 < 0.001 && tau_Ed < 0.001) {
        if (print) {
            Doc_Printf(out, "%sZugblech: a = %.1lf mm, b = %.1lf mm", P, p.l, p.b);
            if (sigma_1 < -0.001 || sigma_2 < -0.001)
                Doc_Printf(out, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1, sigma_2);
            if (tau_Ed < -0.001) Doc_Printf(out, ", Í = %.2lf N/mm²", tau_Ed);
            Doc_Printf(out, "\n%sBeulspannungen: ╠╬\\Ed╬r = Í╬\\Ed╬r = 0\n", P);
        }
        return 0.0;
    }
    // With compression positive, the maximum is the most compressed edge, which is the one that
    // governs buckling.
    const double sigma_Ed = std::max(sigma_1, sigma_2);
    const bool has_sigma = std::fabs(sigma_Ed) > 0.001;
    // Only a compressed edge makes the panel buckle under direct stress; a
    // panel in tension keeps its direct stress in the check at rho = 1.
    const bool compressed = sigma_Ed > 0.001;
    const bool has_tau = std::fabs(tau_Ed) > 0.001;
    if (print) {
        Doc_Printf(out, "%s%s", P, sigma_1 > -0.001 && sigma_2 > -0.001 ? "Druckblech: " : "Beulfeld: ");
        Doc_Printf(out, "a = %.1lf mm, b = %.1lf mm, t = %.1lf mm", p.l, p.b, p.t);
        if (std::fabs(sigma_1) > 0.001 || std::fabs(sigma_2) > 0.001)
            Doc_Printf(out, ", ╠╬\\1╬r = %.2lf N/mm², ╠╬\\2╬r = %.2lf N/mm²", sigma_1, sigma_2);
        if (tau_Ed > 0.001) Doc_Printf(out, ", Í = %.2lf N/mm²", tau_Ed);
        Doc_Printf(out, "\n");
    }
    if (out) {
        Doc_Printf(out, "%sBeulspannungen: ", P);
        if (compressed) {
            Doc_Printf(out, "╠╬\\Ed╬r = %.2lf N/mm²", sigma_Ed);
            if (tau_Ed > 0.001)
                Doc_Printf(out, ",  Í╬\\Ed╬r = %.2lf N/mm²\n%s╬_Plattenbeulen\n", tau_Ed, P);
            else
                Doc_Printf(out, "\n");
        } else if (tau_Ed > 0.001) {
            Doc_Printf(out, "Í╬\\Ed╬r = %.2lf N/mm²\n", tau_Ed);
        }
    }
    // Called for its printed lines; the result is dropped. The same value is computed again
    // further down without a stream, so the derivation does not appear twice.
    if (compressed) Buckle_Calc_Critical_Plate_Stress(&p, two_sided, sigma_1, sigma_2, nullptr, out, level);

    // Shear buckling alone.
    double U = 0.0;
    if (tau_Ed > 0.001) {
        if (out && compressed) Doc_Printf(out, "%s╬_Schubbeulen\n", P);
        const double chi = Buckle_Calc_Shear_Reduction(&shear_plate, 1, out, tau_Ed, level);
        // The shear yield stress f_y/√3 is part of this resistance. With chi = 0.83, f_y = 235 and
        // gamma_M1 = 1.1 it is 102.4 N/mm². The tau_Rd of the interaction below is a different
        // quantity without the √3.
        const double tau_Rd = chi * f_y / (SQRT3 * gamma_M1);
        const double u = Print_Check(out, "Í╬\\Ed╬r/Í╬\\Rd╬r", tau_Ed / tau_Rd);
        U = Nachweis_Max_U(U, u);
    }

    // Interaction of direct and shear stresses (EN 1993-1-5 10 (3), (5)).
    double psi = 1.0;
    // Silent call that delivers the critical stress and psi together; psi feeds both the load
    // factor and the reduction factor below.
    const double sigma_cr =
        Buckle_Calc_Critical_Plate_Stress(&p, two_sided, sigma_1, sigma_2, &psi, nullptr, 0);
    const double tau_cr = Buckle_Calc_Critical_Shear_Stress(&shear_plate, nullptr, 0);
    // Square of the equivalent stress relative to yield. For sigma_Ed = 100, tau_Ed = 50 and f_y =
    // 235 it is 0.181 + 0.136 = 0.317, hence alpha_ult = 1.78.
    const double s = (has_sigma ? (sigma_Ed / f_y) * (sigma_Ed / f_y) : 0.0) +
                     (has_tau ? 3.0 * (tau_Ed / f_y) * (tau_Ed / f_y) : 0.0);
    const double alpha_ult = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
    // Here 0 means that the stress part is absent. The flags compressed and has_tau must therefore
    // guard each division by these factors, as they do below.
    const double alpha_cr_x = compressed ? sigma_cr / sigma_Ed : 0.0;
    const double alpha_cr_tau = has_tau ? tau_cr / std::fabs(tau_Ed) : 0.0;
    double inverse = 0.0;
    {
        double lead = 0.0, root = 0.0;
        if (compressed) {
            // Builds the reciprocal of alpha_cr, in which absent parts simply add nothing. With
            // psi = 1, alpha_cr_x = 3 and alpha_cr_tau = 4 the lead is 0.167 and the root term
            // 0.0278 + 0.0625, so the reciprocal is 0.467 and alpha_cr 2.14. For pure uniform
            // compression it reduces to 1/alpha_cr_x.
            lead = (1.0 + psi) / (4.0 * alpha_cr_x);
            root = lead * lead + (1.0 - psi) / (2.0 * alpha_cr_x * alpha_cr_x);
        }
        if (has_tau) root += 1.0 / (alpha_cr_tau * alpha_cr_tau);
        inverse = lead + std::sqrt(root);
    }
    const double alpha_cr = inverse > 0.0 ? 1.0 / inverse : 0.0;
    // One slenderness for the whole stress state; both reduction factors below are read from it.
    // With 1.78 and 2.14 it is 0.91.
    const double lambda_p = alpha_cr > 0.0 ? std::sqrt(alpha_ult / alpha_cr) : 0.0;
    if (print) {
        Doc_Printf(out, "%sLaststeigerungsfaktor für Spannungen ║╬\\ult╬r", P);
        if (level >= 2) {
            Doc_Printf(out, " = 1 / (");
            if (has_sigma) Doc_Printf(out, "(╠╬\\Ed╬r/f╬\\y╬r)²");
            if (has_sigma && has_tau) Doc_Printf(out, "+");
            if (has_tau) Doc_Printf(out, "3%s(Í╬\\Ed╬r/f╬\\y╬r)²", X);
            Doc_Printf(out, ")╬/1/2╬r");
        }
        Doc_Printf(out, " = %.3lf\n", alpha_ult);
        Doc_Printf(out, "%sLaststeigerungsfaktor für Stabilität ║╬\\cr╬r", P);
        if (level >= 2) {
            Doc_Printf(out,
                       " = 1 / ((1+©)/(4%s║╬\\cr,x╬r)+(((1+©)/(4%s║╬\\cr,x╬r))²+(1-©)/(2%s║╬\\cr,x╬r²)+1/"
                       "║╬\\cr,Í╬r²)╬/1/2╬r)",
                       X, X, X);
            Doc_Printf(out, " = %.3lf\n%s  mit ║╬\\cr,x╬r = ", alpha_cr, P);
            if (compressed)
                Doc_Printf(out, "╠╬\\cr,p╬r/╠╬\\Ed╬r = %.3lf,  ", alpha_cr_x);
            else
                Doc_Printf(out, "0,  ");
            Doc_Printf(out, "║╬\\cr,Í╬r = ");
            if (has_tau)
                Doc_Printf(out, "Í╬\\cr,p╬r/Í╬\\Ed╬r = %.3lf\n", alpha_cr_tau);
            else
                Doc_Printf(out, "0\n");
        } else {
            Doc_Printf(out, " = %.3lf\n", alpha_cr);
        }
        Doc_Printf(out,
                   "%sbezogener Schlankheitsgrad ┼╬\\p╬r = ┼╬\\w╬r = (║╬\\ult╬r/║╬\\cr╬r)╬/1/2╬r = %.3lf\n",
                   P, lambda_p);
    }
    double sigma_Rd = 0.0, tau_Rd = 0.0;
    if (has_sigma) {
        const double rho =
            compressed ? Buckle_Calc_Plate_Reduction(two_sided, out, level, lambda_p, psi) : 1.0;
        sigma_Rd = rho * f_y / gamma_M1;
    }
    // The factor 3 in the interaction sum already accounts for the shear yield condition, so √3 is
    // left out here; dividing by it as well would count it twice.
    if (has_tau) tau_Rd = Chi_W_Of_Slenderness(lambda_p, out, level) * f_y / gamma_M1;
    if (out && (sigma_Rd > 0.001 || tau_Rd > 0.001)) {
        Doc_Printf(out, "%sGrenzbeulspannungen ", P);
        if (sigma_Rd > 0.001) Doc_Printf(out, "╠╬\\Rd╬r = ╦%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", X, sigma_Rd);
        if (sigma_Rd > 0.001 && tau_Rd > 0.001) Doc_Printf(out, ",  ");
        if (tau_Rd > 0.001) Doc_Printf(out, "Í╬\\Rd╬r = ╝╬\\w╬r%sf╬\\y╬r/└╬\\M1╬r = %.1lf N/mm²", X, tau_Rd);
        Doc_Printf(out, "\n");
    }
    // A resistance may be 0 at this point, which makes its ratio infinite or NaN. The branches
    // below read a ratio after testing that its resistance is above 0.001, so such a value stays
    // unused.
    const double s_ratio = std::fabs(sigma_Ed) / sigma_Rd, t_ratio = std::fabs(tau_Ed) / tau_Rd;
    // With sigma_Ed = 100 against 170.9 and tau_Ed = 50 against 194.7 the sum is 0.342 + 3·0.066 =
    // 0.54. With one stress alone the ratio is taken linearly, which is the square root of the
    // same expression.
    if (sigma_Rd > 0.001 && tau_Rd > 0.001)
        U = Nachweis_Max_U(U, Print_Check(out, "(╠╬\\Ed╬r/╠╬\\Rd╬r)² + 3%s(Í╬\\Ed╬r/Í╬\\Rd╬r)²",
                                          s_ratio * s_ratio + 3.0 * t_ratio * t_ratio));
    else if (sigma_Rd > 0.001)
        U = Nachweis_Max_U(U, Print_Check(out, "╠╬\\Ed╬r/╠╬\\Rd╬r", s_ratio));
    else if (tau_Rd > 0.001)
        U = Nachweis_Max_U(U, Print_Check(out, "3╬/1/2╬r%sÍ╬\\Ed╬r/Í╬\\Rd╬r", SQRT3 * t_ratio));
    return U;
}
