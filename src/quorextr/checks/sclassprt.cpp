// Trace of the section check driver and small stress functions.
#include "quorextr/checks/sclassprt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "output/nachweis.h"
#include "quorextr/checkmodel/tsvshape.h"
#include "quorextr/checks/sclass.h"
#include "quorextr/grades/stguete.h"
#include "quorextr/plastic/tsv.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Both tables share one index order, which Symbol and the trace functions rely on: 0 the plate
// ratio, 1 the shear force, 2 and 3 the two parts of the torsional moment (T_t, T_w), 4 the
// bimoment. A new symbol must go to the same place in both.
const char *const sclass_symbols_ec[5] = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
const char *const sclass_symbols_din[5] = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"};

namespace {

// Formula symbols of the output font, one byte each.
const char SIGMA[] = "\xCC", TAU[] = "\xD6", GAMMA[] = "\xC0", EPSILON[] = "\xBE", BETA[] = "\xBB",
           LAMBDA[] = "\xC5", ALPHA[] = "\xBA", PHI[] = "\xDA", CHI[] = "\xBC", ARROW[] = "\x88";
// Indent of the trace lines. The printers further down use the shorter p, and two of them have a
// local P for the method parameters that hides this one.
const char *const P = "   ";

// Until Sclass_Print_Check_Report has chosen a table, the pointer may be null and the EN symbols
// are used.
const char *Symbol(int i) { return (sclass_symbol_names ? sclass_symbol_names : sclass_symbols_ec)[i]; }

} // namespace

void Sclass_Trace_Start(const Sclass_Check_Ctx *c)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    // A value other than 0 in the low half of word 1 marks the accidental combination; without
    // words the line is left out.
    if (c->words && (c->words[1] & 0xffff))
        std::fprintf(o, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", P, GAMMA, c->gamma_M0);
    const Sclass_Forces_Rec &f = c->f;
    // The planar case has just N, V_z and M_y to show; the other components are not printed even
    // if they are set.
    if (!c->spatial) {
        std::fprintf(o, "%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", P, f.N, Symbol(1),
                     f.V_z, f.M_y);
        return;
    }
    std::fprintf(
        o,
        "%sSchnittkräfte:  N = %.2f kN,  %s╬\\\xC1╬r = %.2f kN,  %s╬\\\xD3╬r = %.2f kN\n%sMomente:  T = "
        "%.3f kNm,  M╬\\\xC1╬r = %.2f kNm,  M╬\\\xD3╬r = %.2f kNm\n",
        P, f.N, Symbol(1), f.V_y, Symbol(1), f.V_z, P, f.T_t + f.T_w, f.M_y, f.M_z);
    // The line before shows the sum T_t + T_w. Its two parts are listed just when warping takes
    // part, by T_w or by the bimoment.
    if (f.T_w != 0 || f.B != 0)
        std::fprintf(o, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n", P,
                     Symbol(2), f.T_t, Symbol(3), f.T_w, Symbol(4), f.B);
}

void Sclass_Trace_Values_Section(const Sclass_Check_Ctx *c, double s1, double s2, bool elastic)
{
    FILE *o = sclass_trace_stream;
    // With elastic false nothing is printed, so the caller need not test for it.
    if (!o || !elastic) return;
    std::fprintf(o, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r", P, SIGMA,
                 s1, SIGMA, s2);
    // Expects governing, f_yd and U to be filled already; this line ends the one begun above,
    // which has no line end of its own.
    std::fprintf(o, ",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n", SIGMA, SIGMA, c->governing, c->f_yd, c->U);
}

void Sclass_Trace_Point_Stresses(const Sclass_Check_Ctx *, double smax, double smin, double sabs, double tabs,
                                 double svmax)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    std::fprintf(o,
                 "%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n",
                 P, SIGMA, smax, SIGMA, smin);
    std::fprintf(o,
                 "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f "
                 "MN/m╬/2╬r\n",
                 P, SIGMA, sabs, TAU, tabs, SIGMA, svmax);
}

void Sclass_Trace_Method_Failure(const Sclass_Check_Ctx *, int method)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    // Methods 3 and 5 share the wording of the partial internal forces method, but just 3
    // announces the elastic fallback here. Other numbers print nothing.
    switch (method) {
    case 3:
        std::fprintf(o, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", P);
        std::fprintf(o, "%s╬bDer Nachweis wird elastisch geführt !!!\n", P);
        break;
    case 4:
        std::fprintf(o, "%s╬bUnbekannter Fehler╬r im Verfahren der Dehnungsiteration !!!\n", P);
        break;
    case 5:
        std::fprintf(o, "%s╬bUnbekannter Fehler╬r im Teilschnittgrößen-Verfahren !!!\n", P);
        break;
    default:
        break;
    }
}

void Sclass_Trace_Shape(const Sclass_Check_Ctx *, int error, double M_gr, double U, const double err[2])
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    // On success M_gr and U are shown and err is not read. For errors 1 to 4, err[0] is the ratio
    // found and err[1] the bound it exceeded, so err must then point to two values.
    if (error == 0) {
        std::fprintf(o, "%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", P, M_gr,
                     ARROW, SIGMA, U);
        return;
    }
    std::fprintf(o, "%s╬bFehler╬r in Interaktion:  ", P);
    switch (error) {
    case 1:
        std::fprintf(o, "N / N╬\\pl╬r = %.2f > %.2f", err[0], err[1]);
        break;
    case 2:
        std::fprintf(o, "%s / %s╬\\pl╬r = %.2f > %.2f", Symbol(1), Symbol(1), err[0], err[1]);
        break;
    case 3:
        std::fprintf(o, "N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", err[0], err[1]);
        break;
    case 4:
        std::fprintf(o, "M / M╬\\pl╬r = %.2f > %.2f", err[0], err[1]);
        break;
    default:
        std::fprintf(o, "unbekannter Fehler !!!");
        break;
    }
    std::fprintf(o, "\n");
}

void Sclass_Trace_Tsv(const Sclass_Check_Ctx *c, const TSV_Result_Rec *r)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    // trace lines: stream and result are not null, a failed write stays on the stream
    (void)TSV_Print_Results(o, 0, P, r);
    const int st = r->status;
    // With a valid utilisation the printed results are enough; what follows explains a failure.
    if (st & TSV_ST_U_VALID) return;
    // Without a work record the kind reads as 0.
    const int kind = c->work ? c->work->method_word & 0xf : 0;
    // These shapes are one body without flanges, so a failure in the flange step is worded as one
    // of the bending moments. The status bits are then tested in the order parts, shear, flange,
    // normal force, bending: the first bit missing names the step that failed, and the order must
    // stay as it is for the message to fit.
    const bool whole = kind == TSV_KIND_CIRCLE || kind == TSV_KIND_ROUND_BAR || kind == TSV_KIND_RECTANGLE;
    if (!(st & TSV_ST_PARTS))
        std::fprintf(o, "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n", P);
    else if (!(st & TSV_ST_SHEAR))
        std::fprintf(o, "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n", P);
    else if (!(st & TSV_ST_FLANGE))
        std::fprintf(o,
                     whole
                         ? "%s╬bDie Biegemomente können vom Querschnitt (mit Schub) nicht aufgenommen werden "
                           "!!!╬r\n"
                         : "%s╬bDie Gurtbiegemomente können vom Querschnitt (mit Schub) nicht aufgenommen "
                           "werden !!!╬r\n",
                     P);
    else if (!(st & TSV_ST_NORMAL))
        std::fprintf(o,
                     "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen "
                     "werden !!!╬r\n",
                     P);
    else if (!(st & TSV_ST_BENDING))
        std::fprintf(o,
                     "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht "
                     "aufgenommen werden !!!╬r\n",
                     P);
    else
        std::fprintf(o, "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n", P);
    // Follows whichever message was chosen above, as the line for a result without a valid
    // utilisation.
    std::fprintf(o, "%s╬bDer Nachweis wird elastisch geführt !!!\n", P);
}

void Sclass_Trace_Elastic(const Sclass_Check_Ctx *c)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    std::fprintf(o, "%s", P);
    // Stays empty until a first term has been printed, so the line never starts with a comma
    // whichever checks are selected.
    const char *sep = "";
    if (c->check & SCLASS_CHK_SIGMA) {
        // The context keeps utilisations and limits, so the stress is recovered as their product:
        // U = 0.5 at f_yd = 235 prints 117.5/235.0 = 0.500.
        std::fprintf(o, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep, SIGMA, SIGMA, c->U_sigma * c->f_yd,
                     c->f_yd, c->U_sigma);
        sep = ",  ";
    }
    if (c->check & SCLASS_CHK_TAU) {
        std::fprintf(o, "%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", sep, TAU, TAU, c->U_tau * c->tau_Rd, c->tau_Rd,
                     c->U_tau);
        sep = ",  ";
    }
    if (c->check & SCLASS_CHK_SIGMA_V) {
        // Under the exemption the equivalent stress is not compared, and the note takes the place
        // of the ratio.
        if (c->el747_exempt)
            std::fprintf(o, "  (El. 747)");
        else
            std::fprintf(o, "%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f", sep, SIGMA, SIGMA,
                         c->U_v * c->sigma_v_Rd, c->sigma_v_Rd, c->U_v);
    }
    if (c->check & SCLASS_CHK_EL749) std::fprintf(o, "  (El. 749)");
    if (c->check & SCLASS_CHK_EL750) std::fprintf(o, "  (El. 750)");
    std::fprintf(o, "\n");
}

void Sclass_Trace_Ct(const Sclass_Check_Ctx *c)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    if (c->code == 1 || c->code == 2) {
        // The required class is 3 − level: 3 for the elastic result, 2 for plastic resistance, 1
        // for a plastic hinge.
        std::fprintf(o, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", P,
                     Symbol(0), c->code == 2 ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2",
                     3 - c->level, EPSILON, c->ct_eps, Symbol(0), c->ct_internal, Symbol(0), c->ct_outstand);
    } else {
        // Indexed by level from elastic to plastic hinge. The clamp at its use keeps an unexpected
        // level inside the three entries.
        static const char *const tables[3] = {"12-14", "15", "18"};
        std::fprintf(
            o, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", P,
            Symbol(0), tables[c->level < 0 ? 0 : (c->level > 2 ? 2 : c->level)], EPSILON, c->ct_eps,
            Symbol(0), c->ct_internal, Symbol(0), c->ct_outstand);
    }
}

void Sclass_Trace_Buckling_Tension(const Sclass_Check_Ctx *c)
{
    if (sclass_trace_stream)
        std::fprintf(sclass_trace_stream, "%sKnicken:  N = %.2f kN > 0,  Nachweis nicht erforderlich !!!\n",
                     P, c->f.N);
}

void Sclass_Trace_Buckling(const Sclass_Check_Ctx *c, const Sclass_Buckling_Rec *b)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    // In the plane case direction 0 means buckling in the plane; in space it means the first axis.
    // Both format strings of the plane case must keep exactly one %s, as they share the argument.
    if (!c->spatial)
        std::fprintf(o, b->direction == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", P);
    else
        std::fprintf(o, "%sKnicken um die %s-Achse", P, b->direction == 0 ? "\xC1" : "\xD3");
    static const char *const curves[5] = {"a0", "a", "b", "c", "d"};
    // L and L_cr are printed in cm. A curve outside 0 to 4, such as the −1 of
    // Sclass_Buckling_Curve, shows as a question mark instead of reading past the table.
    std::fprintf(o, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n",
                 BETA, b->beta, b->L, b->L_cr, LAMBDA, b->lambda, ALPHA,
                 b->curve >= 0 && b->curve <= 4 ? curves[b->curve] : "?", b->alpha);
    std::fprintf(
        o,
        "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n",
        P, PHI, b->Phi, CHI, b->chi, b->N_pld, b->N_bRd, ARROW, b->U);
}

void Sclass_Stress_Utilisations(int check, const double limits[4], const Sclass_Stress_Result_Rec *s,
                                Sclass_Stress_Util_Rec *out)
{
    // The limits are expected in the order compression, tension, shear, equivalent stress. With a
    // null pointer out is left as it was, not cleared.
    if (!limits || !s || !out) return;
    *out = Sclass_Stress_Util_Rec{};
    // a value that is not a number is checked and fails, instead of being skipped as no stress
    auto u = [](double value, double limit) { return limit > 0 && !(value <= 0) ? value / limit : 0.0; };
    // Both bits of the mask are needed; one alone leaves U_c at 0. Compression is negative, hence
    // the sign: σ_min = −120 against 235 gives 0.51, while a positive σ_min gives 0.
    if ((check & 0x104) == 0x104) out->U_c = u(-s->sigma_min, limits[0]);
    if ((check & 0x204) == 0x204) out->U_t = u(s->sigma_max, limits[1]);
    if (check & SCLASS_CHK_TAU) out->U_tau = u(s->tau, limits[2]);
    if (check & SCLASS_CHK_SIGMA_V) out->U_v = u(s->sigma_v, limits[3]);
    // Keeps the same order as the points below, so that one index finds the utilisation and the
    // place where it occurs.
    const double U[4] = {out->U_c, out->U_t, out->U_tau, out->U_v};
    const int P4[4] = {s->p_sigma_min, s->p_sigma_max, s->p_tau, s->p_sigma_v};
    out->U_max = U[0];
    out->point = P4[0];
    // The loop stops at the first NaN, which would otherwise be replaced or compared away, and
    // leaves it in U_max with its point. Equal values keep the earlier one: 0.4, 0.6, 0.6, 0.5
    // reports the point of the tension check.
    for (int i = 1; i < 4 && !std::isnan(out->U_max); ++i)
        if (std::isnan(U[i]) || U[i] > out->U_max) {
            out->U_max = U[i];
            out->point = P4[i];
        }
    out->U_sigma = Nachweis_Max_U(out->U_c, out->U_t);
}

int Sclass_Simple_Stresses(double N, double M_1, double M_2, const Sclass_Section_Rec *section,
                           const char *name, const Sclass_Check_Work_Rec *work, double results[4],
                           int spatial, FILE *imported, FILE *messages)
{
    if (!results) return 0;
    // Cleared before the other tests, so that a return of 0 leaves zeros behind and not old
    // stresses.
    for (int i = 0; i < 4; ++i) results[i] = 0;
    if (!section || !(section->kind == 2 || section->kind == 5 || section->kind == 8)) return 0;
    // a zero value drops its term
    auto term = [](double x, double d) { return d != 0 ? x / std::fabs(d) : 0.0; };
    // A general section brings its own A in m² and W in m³; no model is built and M_2 is not used.
    // The factor 0.001 turns kN into MN: N = 100 kN on 0.01 m² gives 10 MN/m². The first two
    // results belong to the edge of W_u, the last two to that of W_o.
    if (section->type < 0) {
        const double A = work ? work->values[0] : 0, W_u = work ? work->values[2] : 0,
                     W_o = work ? work->values[3] : 0;
        const double s0 = A != 0 ? 0.001 * N / A : 0;
        results[0] = results[1] = s0 + term(0.001 * M_1, W_u);
        results[2] = results[3] = s0 - term(0.001 * M_1, W_o);
        return 1;
    }
    // Fills the global dwqb_section_values read below, so nothing may rebuild the model in
    // between. A result above 0 is a failure and leaves the four stresses at 0.
    if (Qsect_Build_Model_For_Check(section, name, work, Sclass_Effective_Model_Mode(section->type, spatial),
                                    imported, messages) > 0)
        return 0;
    // section values in cm: 10·N/A and 1000·M/W give MN/m² as the branch above
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double s0 = term(10 * N, v.A);
    // The term function divides by the absolute section modulus, so the signs come entirely from
    // the sums below and not from the stored values.
    const double a1 = term(1000 * M_1, v.W_xi_min), a2 = term(1000 * M_1, v.W_xi_max);
    const double b1 = term(1000 * M_2, v.W_eta_max), b2 = term(1000 * M_2, v.W_eta_min);
    // Four corners around the section: the share of M_1 is positive in the first two and negative
    // in the last two, that of M_2 is positive in the second and third. The section modulus
    // changes with the side, so an unsymmetric section is covered.
    results[0] = s0 + a1 - b1;
    results[1] = s0 + a1 + b2;
    results[2] = s0 - a2 + b2;
    results[3] = s0 - a2 - b1;
    return 1;
}

namespace {

// Principal stresses of a symmetric stress tensor (σ_z = 0) by the
// trigonometric solution of its characteristic cubic λ³ − I₁λ² + I₂λ − I₃ = 0;
// the hyperbolic branch (acosh) only catches a rounding outside [−1, 1].
void Principal_3D(double sx, double sy, double txy, double txz, double tyz, double out[3])
{
    // The invariants of a tensor with σ_z = 0. Together with the shift by I₁/3 they lead to a
    // cubic without a square term, whose p is zero or negative for real stresses.
    const double I1 = sx + sy, I2 = sx * sy - txy * txy - txz * txz - tyz * tyz;
    const double I3 = -sx * tyz * tyz - sy * txz * txz + 2 * txy * txz * tyz;
    // λ = μ + I₁/3: μ³ + pμ + q = 0
    const double p = I2 - I1 * I1 / 3, q = -2 * I1 * I1 * I1 / 27 + I1 * I2 / 3 - I3;
    const double m = I1 / 3;
    // Written as a negation so that a NaN comes here too and never reaches the root. A NaN in a
    // shear stress alone then leaves three finite values, which is why Sclass_Plate_Stresses also
    // tests σ_v.
    if (!(p < 0)) {
        out[0] = out[1] = out[2] = m; // a hydrostatic state
        return;
    }
    // The three roots are r·cos(φ − 120°·k). For σ_x = 100 alone, r = 66.7 and c = 1, so φ = 0 and
    // μ = 66.7, −33.3, −33.3; adding I₁/3 = 33.3 gives 100, 0, 0.
    const double r = 2 * std::sqrt(-p / 3);
    const double c = 3 * q / (p * r);
    double mu[3];
    if (c >= -1 && c <= 1) {
        const double phi = std::acos(c) / 3;
        for (int k = 0; k < 3; ++k) mu[k] = r * std::cos(phi - 2 * 3.14159265358979323846 * k / 3);
    } else {
        const double v = r * std::cosh(std::acosh(std::fabs(c)) / 3) * (c < 0 ? -1 : 1);
        mu[0] = mu[1] = mu[2] = v;
    }
    for (int k = 0; k < 3; ++k) out[k] = mu[k] + m;
    // Descending order is a promise to the callers: they read the first value as the largest and
    // the third as the smallest principal stress.
    std::sort(out, out + 3, [](double a, double b) { return a > b; });
}

void Plate_Face(double sx, double sy, double txy, double txz, double tyz, Sclass_Plate_Face_Rec &f)
{
    f.sigma_x = sx, f.sigma_y = sy, f.tau_xy = txy;
    // Mohr's circle of the stresses in the plane of the plate, without the transverse shear: pure
    // shear of 50 gives m = 0, R = 50 and principal stresses of ±50.
    const double m = 0.5 * (sx + sy), R = std::hypot(0.5 * (sx - sy), txy);
    f.sigma_1 = m + R;
    f.sigma_2 = m - R;
    // The factor is 90/π: it halves the double angle and turns it into degrees. Pure positive
    // shear gives atan2 = 90° and so 45°. atan2 also copes with σ_x = σ_y, where a quotient would
    // divide by zero.
    f.angle = std::atan2(2 * txy, sx - sy) * 28.64788975654116;
    double s[3];
    // Unlike σ_1 and σ_2 above, these principal stresses include the transverse shear; the
    // utilisations are formed with them.
    Principal_3D(sx, sy, txy, txz, tyz, s);
    f.s_1 = s[0], f.s_2 = s[1], f.s_3 = s[2];
    f.tau = std::sqrt(txy * txy + txz * txz + tyz * tyz);
    // Equivalent stress after von Mises with the three shear stresses already joined in tau: σ_x =
    // 100 and tau = 50 give √(10000 + 7500) = 132.3.
    f.sigma_v = std::sqrt(sx * sx + sy * sy - sx * sy + 3 * f.tau * f.tau);
}

} // namespace

// Turns the plate forces into stresses at both faces, takes the worse face for each kind of stress
// and compares it with the limits. Null arguments give 0 and leave out untouched; otherwise the
// result is 1, even when the check fails, so the caller has to look at U.
int Sclass_Plate_Stresses(const Sclass_Plate_Rec *plate, const Sclass_Plate_Forces_Rec *forces,
                          Sclass_Plate_Stress_Rec *out)
{
    if (!plate || !forces || !out) return 0;
    *out = Sclass_Plate_Stress_Rec{};
    for (int i = 0; i < 4; ++i) out->limits[i] = plate->limits[i];
    // In cm. With t = 1, a membrane force of 100 kN/m gives 10 MN/m² and a moment of 10 kNm/m
    // gives 600 MN/m².
    const double t = plate->t;
    const Sclass_Plate_Forces_Rec &F = *forces;
    // membrane stress 0.1·n/t and bending stress 60·m/t² (kN/m, kNm/m, cm → MN/m²)
    auto n = [t](double x) { return t != 0 ? 0.1 * x / t : 0.0; };
    auto b = [t](double x) { return t != 0 ? 60 * x / (t * t) : 0.0; };
    // 1.5 times the mean value, the peak of the parabola over the thickness: 100 kN/m on 1 cm
    // gives 15 MN/m². Both faces take this peak together with their full bending stress.
    out->tau_xz = t != 0 ? 0.15 * F.v_x / t : 0;
    out->tau_yz = t != 0 ? 0.15 * F.v_y / t : 0;
    for (int k = 0; k < 2; ++k) {
        // Face 0 has the bending stress subtracted, face 1 has it added. The point numbers set
        // below are these face indices.
        const double sign = k == 0 ? -1 : 1;
        Plate_Face(n(F.n_x) + sign * b(F.m_x), n(F.n_y) + sign * b(F.m_y), n(F.n_xy) + sign * b(F.m_xy),
                   out->tau_xz, out->tau_yz, out->face[k]);
    }
    const Sclass_Plate_Face_Rec &f0 = out->face[0], &f1 = out->face[1];
    Sclass_Stress_Result_Rec s{};
    // fmax and fmin drop a NaN when the other operand is a number, so a broken face could be
    // hidden by a sound one. The loop after these lines puts the NaN back.
    s.sigma_max = std::fmax(f0.s_1, f1.s_1);
    // On equal values the point stays at face 0, here and in the three lines of the same form.
    s.p_sigma_max = f1.s_1 > f0.s_1 ? 1 : 0;
    s.sigma_min = std::fmin(f0.s_3, f1.s_3);
    s.p_sigma_min = f1.s_3 < f0.s_3 ? 1 : 0;
    s.tau = std::fmax(f0.tau, f1.tau);
    s.p_tau = f1.tau > f0.tau ? 1 : 0;
    s.sigma_v = std::fmax(f0.sigma_v, f1.sigma_v);
    s.p_sigma_v = f1.sigma_v > f0.sigma_v ? 1 : 0;
    // a stress that is not a number must fail the check
    for (const Sclass_Plate_Face_Rec *f : {&f0, &f1})
        if (std::isnan(f->s_1) || std::isnan(f->sigma_v)) s.sigma_max = s.sigma_v = NAN;
    Sclass_Stress_Utilisations(SCLASS_CHK_ELASTIC, out->limits, &s, &out->U);
    // a limit that is not a positive number (a partial factor of 0, a grade
    // without strength) would read as no utilisation: under stress it fails
    bool limits_ok = true;
    // The test l > 0 is false for a NaN limit as well, so one comparison covers zero, negative and
    // undefined limits.
    for (double l : out->limits) limits_ok = limits_ok && l > 0;
    // Has to come after Sclass_Stress_Utilisations, which clears the record first. A plate without
    // stress keeps its utilisation of 0 whatever its limits are.
    if (!limits_ok && (s.sigma_max != 0 || s.sigma_min != 0 || s.tau != 0))
        out->U.U_max = out->U.U_sigma = NAN;
    return 1;
}

// Does the work of Sclass_Plate_Stresses with limits found from the grade, the thickness and
// gamma_M. The limits the caller put in the plate record are ignored.
int Sclass_Plate_Stresses_Design(const Sclass_Plate_Rec *plate, const Sclass_Plate_Forces_Rec *forces,
                                 Sclass_Plate_Stress_Rec *out)
{
    if (!plate || !forces || !out) return 0;
    // A copy, because the limits are written into the record and the caller's plate is const.
    Sclass_Plate_Rec p = *plate;
    // A grade outside the tables gives the fallback entry's strengths, which
    // the lookups of the check use as well.
    (void)Grade_Steel_Calc_Design_Strengths(p.grade_key, 10 * p.t, p.gamma_M, p.limits);
    return Sclass_Plate_Stresses(&p, forces, out);
}

// Scales in place and gives back the same pointer, so the call can stand inside another one. A
// null pointer is passed through.
Sclass_Forces_Rec *Sclass_Scale_Forces(Sclass_Forces_Rec *f, double factor)
{
    if (!f) return f;
    // Lists every component by address; a force added to the record but not here would keep its
    // unscaled value.
    double *v[8] = {&f->N, &f->V_y, &f->V_z, &f->T_t, &f->M_y, &f->M_z, &f->T_w, &f->B};
    for (double *x : v) *x *= factor;
    return f;
}

// ---------------------------------------------------------------------------
// Printers

namespace {

// Indent of the printers. The formats put a space in front of it, which makes three columns like
// P.
const char *const p = "  ";

// The check the printers describe: its records from the output hook, the
// section model built, the grade and the checks selected.
struct Printed_Check {
    // Stays null until Load runs; the printers write to it without a further test, so they must
    // return when Load gives false.
    FILE *o = nullptr;
    Sclass_Section_Rec section{};
    Sclass_Check_Work_Rec work{};
    char name[64] = {};
    int code = 0, key = 0, check = 0;
    double t_max = 0, f_y = 0; // mm, MN/m²
    const int *words = nullptr;
    int spatial = 0;

    // Collects what the printers need, and each step uses the ones before it: the hook supplies
    // section, work and name, the grade key comes from the section, the model yields the thickness
    // and the thickness decides the yield strength. It also leaves the global section values
    // filled for the printing functions. False means that nothing should be printed.
    [[nodiscard]] bool Load(int k, const int *w, int sp)
    {
        o = sclass_print_stream;
        if (!o) return false;
        if (!TSV_Call_Output_Hook(k, &section, &work, name)) return false;
        // Ends the text even if the hook has filled the whole buffer, since the name is used with
        // strlen and %s.
        name[sizeof name - 1] = 0;
        words = w;
        spatial = sp;
        // Without words the code is 0, which selects the DIN 18800 texts.
        code = w ? w[0] & 0xffff : 0;
        key = Sclass_Grade_Key(w, section.grade);
        if (Qsect_Build_Model_For_Check(&section, name, &work, Sclass_Effective_Model_Mode(section.type, sp),
                                        nullptr, nullptr) > 0)
            return false;
        // The section values are in cm, the strength lookup takes the thickness in mm: 1.2 cm
        // becomes 12.
        t_max = 10 * dwqb_section_values.t_max;
        f_y = Sclass_Get_Yield_Strength(w, key, t_max);
        check = Sclass_Select_Checks(w, &section, name, &work, sp);
        return true;
    }
    // The first four characters are a prefix and not part of the printed name. A name of four
    // characters or fewer gives an empty text, so the pointer never passes the end.
    const char *Profile_Name() const { return std::strlen(name) > 4 ? name + 4 : ""; }
    bool Turned() const { return name[0] == '-'; }
};

const char *Standard_Text(int code)
{
    switch (code) {
    case 0:
        return " (DIN 18800)";
    case 1:
        return " (EN 1993)";
    case 2:
        return " (EN 1999)";
    default:
        return " ("
               "?????"
               ")";
    }
}

// The dimension line of a parametrised type; the values in cm in the order
// of the type (double-web types: s, t_l, a, c, b_u, t_u, w_s, h).
void Print_Dimensions(FILE *o, int type, const float *d)
{
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 14:
        // These types store height, width, web, flange thickness, while the line prints the web
        // before the width; hence the index order 0, 2, 1, 3.
        std::fprintf(o, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", d[0], d[2], d[1], d[3]);
        break;
    case 7:
        // Stored are the outer diameter and, at index 2, the wall: 10 and 0.5 print as radii 5.0
        // and 4.5.
        std::fprintf(o, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", d[0] / 2, d[0] / 2 - d[2]);
        break;
    case 8:
        std::fprintf(o, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm", d[7],
                     d[6], d[4], d[2], d[5]);
        break;
    case 9:
        std::fprintf(
            o,
            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
            "b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
            d[7], d[6], d[4], d[2], d[5], p, d[0], d[3], d[1]);
        break;
    case 10:
        std::fprintf(
            o,
            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
            "t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
            d[7], d[6], d[4], d[2], d[5], p, d[3], d[1]);
        break;
    case 11:
        std::fprintf(o, "h = %.1f cm,  b = %.1f cm", d[0], d[1]);
        break;
    case 12:
        std::fprintf(o, "d = %.1f cm", d[0]);
        break;
    case 13:
        // This type has its own storage order: h, t_o, t_u, s, b_o, b_u.
        std::fprintf(
            o,
            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  "
            "t╬\\u╬r = %.1f cm",
            d[0], d[3], d[4], d[1], d[5], d[2]);
        break;
    default:
        std::fprintf(o, "?????");
    }
}

void Print_Section_Data(const Printed_Check &c)
{
    FILE *o = c.o;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const int type = c.section.type;
    std::fprintf(o, " %s", p);
    // A general section has no dimensions or torsion values to show, so the function ends after
    // this one line.
    if (type < 0) {
        // A [m²] and W [m³] of the work record in cm² and cm³
        std::fprintf(
            o,
            "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n",
            1e4 * c.work.values[0], 1e6 * c.work.values[3], 1e6 * c.work.values[2]);
        return;
    }
    if (type == 99) {
        std::fprintf(o, "Benutzerdefinierter Querschnitt aus Orvo-Skarn: %s\n", c.Profile_Name());
    } else if (c.section.n > 0) {
        // A rolled profile is named by its table entry and its dimensions are not listed.
        std::fprintf(o, "Profil %s", c.Profile_Name());
        if (c.spatial) {
            if (c.Turned()) std::fprintf(o, " (90° gedreht)");
        } else {
            // In the plane case a turned profile is described by its bending axis, z instead of y;
            // in space by the note that it is rotated.
            std::fprintf(o, ", Biegung um die %s-Achse", c.Turned() ? "z" : "y");
        }
        std::fprintf(o, "\n");
    } else {
        char type_name[40] = {};
        // The name comes padded with blanks, which are cut off below so that a blank name counts
        // as empty and gets the type number instead.
        Qsect_Generic_Type_Name(type, nullptr, nullptr, type_name);
        size_t n = std::strlen(type_name);
        while (n > 0 && type_name[n - 1] == ' ') type_name[--n] = 0;
        // Types without a generic name: the solid flat and round bars (11,
        // 12) are named with an "S", any other type by its number alone.
        if (n == 0)
            std::snprintf(type_name, sizeof type_name,
                          type == 11 || type == 12 ? "Querschnitts-Typ S%d" : "Querschnitts-Typ %d", type);
        std::fprintf(o, ":  %s\n %sQuerschnittsgeometrie:  ", type_name, p);
        Print_Dimensions(o, type, c.work.values);
        std::fprintf(o, "\n");
    }
    std::fprintf(o, " %sQuerschnittswerte:  ", p);
    // From here on the values come from the global model that Load has built. I_yz matters just in
    // space; the plane case shows A and I_y.
    if (c.spatial)
        std::fprintf(o,
                     "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f "
                     "cm╬/4╬r\n",
                     v.A, v.I_y, v.I_z, v.I_yz);
    else
        std::fprintf(o, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", v.A, v.I_y);
    // The angle is in radians, so principal axes turned by less than about 0.06° are taken as
    // parallel to y and z and their line is left out.
    if (std::fabs(v.alpha) > 0.001)
        std::fprintf(o,
                     " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f "
                     "cm╬/4╬r,  %s = %.2f °\n",
                     p, "\xC1", v.I_xi, "\xD3", v.I_eta, ALPHA, v.alpha * 57.29577951308232);
    std::fprintf(o, " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n", p,
                 v.I_T, v.I_omega);
}

// " Material (standard):  Stahl S 235" without the line end.
void Print_Material_Head(const Printed_Check &c)
{
    std::fprintf(c.o, " %sMaterial%s:  %s %s", p, Standard_Text(c.code), c.code == 2 ? "Aluminium" : "Stahl",
                 Sclass_Get_Grade_Name(c.words, c.key));
}

void Print_Fire(const Printed_Check &c, double T_fi)
{
    // The reduction is shown as a product: f_y = 235 with a factor of 0.47 gives 110.45. T_fi is
    // printed as given and does not enter the calculation, so it has to be the temperature the
    // factor was found for.
    const double k = c.work.k_y_theta;
    std::fprintf(c.o,
                 " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * %.4f "
                 "MN/m╬/2╬r = %.2f MN/m╬/2╬r\n",
                 p, T_fi, c.f_y, k, c.f_y * k);
}

void Print_Shape_Values(const Printed_Check &c)
{
    FILE *o = c.o;
    const double *w = c.work.shape;
    const int kind = c.section.shape_kind;
    static const char *const kinds[6] = {"",
                                         "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
                                         "  Biegung um y-Achse - einfachsymmetrisch",
                                         "  Biegung um y-Achse - doppeltsymmetrisch",
                                         "  Biegung um z-Achse - doppeltsymmetrisch",
                                         "  Biegung um y- und z-Achse - Kreisring"};
    // The range test guards the table of texts: a kind outside 1 to 5 prints its number without a
    // description.
    std::fprintf(o, " %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  ", p, kind,
                 kind >= 1 && kind <= 5 ? kinds[kind] : "", p);
    // The meaning of the shape values depends on the kind, as the labels show: index 1 is h_S for
    // kind 1 but an area for kinds 2 to 4. Kind 5 has no case of its own and uses the default.
    switch (kind) {
    case 1:
        std::fprintf(o, "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r", w[0],
                     w[1], w[2], w[3]);
        break;
    case 2:
        std::fprintf(
            o, "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm",
            w[0], w[1], w[2], w[3]);
        break;
    case 3:
        std::fprintf(o, "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", w[0], w[1], w[2]);
        break;
    case 4:
        std::fprintf(o, "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm", w[0], w[1], w[2]);
        break;
    default:
        std::fprintf(o, "d╬\\M╬r = %.1f cm,  t = %.1f cm", w[0], w[1]);
    }
    // This is the yield strength without partial factor and without fire reduction; the design
    // value appears in Sclass_Print_Check_Report.
    std::fprintf(o, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n", SIGMA, c.f_y);
}

// The plate model of the partial internal forces method (cm).
void Print_Tsv_Model(const Printed_Check &c)
{
    FILE *o = c.o;
    // Layout for the plate kinds: centres (y, z) of the top flange at 2 and 3, of the bottom
    // flange at 6 and 7, reference point at 0 and 1; width and thickness of the top flange at 8
    // and 9, web at 10 and 11, bottom flange at 12 and 13. The other kinds use just 10 and 11.
    const float *P = c.work.method_params;
    const int kind = c.work.method_word & 0xf;
    if (kind == TSV_KIND_FLANGE_WEB || kind == TSV_KIND_TWO_FLANGES) {
        // A width of 0 means that the flange does not exist. The web always counts, so the number
        // of plates printed is 1 to 3.
        const bool top = P[8] > 0, bottom = P[12] > 0;
        std::fprintf(
            o,
            " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = %.2f °:\n",
            p, 1 + (top ? 1 : 0) + (bottom ? 1 : 0), ALPHA, dwqb_section_values.alpha * 57.29577951308232);
        if (top)
            std::fprintf(
                o, " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n", p,
                P[8], P[9], P[2] - P[0], P[3] - P[1]);
        std::fprintf(o, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", p, P[10], P[11]);
        if (bottom)
            std::fprintf(
                o, " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n", p,
                P[12], P[13], P[6] - P[0], P[7] - P[1]);
    } else if (kind == TSV_KIND_CIRCLE || kind == TSV_KIND_ROUND_BAR) {
        // D and the wall: a tube (t) or a round bar (radius)
        const double D = P[10], r_i = D / 2 - P[11];
        // A wall as thick as the radius leaves no hole, up to a small rounding, and is described
        // as a solid bar whichever of the two kinds it has. The negated test also sends a NaN
        // here.
        if (!(r_i >= 0.00001 * D / 2))
            std::fprintf(o, " %sRundstahl-Querschnitt:  d = %.2f cm\n", p, D);
        else if (kind == TSV_KIND_ROUND_BAR)
            std::fprintf(o, " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", p, D,
                         2 * r_i);
        else
            std::fprintf(o, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", p, D, P[11]);
    } else if (kind == TSV_KIND_RECTANGLE) {
        std::fprintf(o, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", p, P[10], P[11]);
    }
    if (c.spatial)
        std::fprintf(o, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", p, ALPHA,
                     "y", c.work.alpha_pl_y, ALPHA, "z", c.work.alpha_pl_z);
    else
        std::fprintf(o, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", p, ALPHA, c.work.alpha_pl_y);
}

// Plastic limit forces of the parts of the plate model (kN, kNm): shear
// A·τ_R,d, St. Venant torsion of the sand heap τ_R,d·t²·(3b − t)/6, normal
// force A·f_y,d and bending of the part in its plane f_y,d·t·b²/4.
void Print_Tsv_Limits(const Printed_Check &c, double f, double tau)
{
    // Expects f and tau in kN/cm² and the dimensions in cm. The forces then come out in kN, and
    // the factor 0.01 turns kNcm into kNm.
    FILE *o = c.o;
    const float *P = c.work.method_params;
    const int kind = c.work.method_word & 0xf;
    auto V = [&](double b, double t) { return b * t * tau; };
    // b must be the longer side, as the sand heap formula is not symmetric. A plate of 10 × 1 at τ
    // = 13.57 gives 0.01 · 13.57 · 29 / 6 = 0.66 kNm.
    auto T = [&](double b, double t) { return 0.01 * tau * t * t * (3 * b - t) / 6; };
    auto N = [&](double b, double t) { return b * t * f; };
    // b is the side in the plane of bending: the same plate at f = 23.5 gives 0.01 · 23.5 · 100 /
    // 4 = 5.88 kNm.
    auto M = [&](double b, double t) { return 0.01 * f * t * b * b / 4; };
    if (kind == TSV_KIND_FLANGE_WEB || kind == TSV_KIND_TWO_FLANGES) {
        const double b[3] = {P[8], P[10], P[12]}, t[3] = {P[9], P[11], P[13]};
        double I_T = 0;
        for (int i = 0; i < 3; ++i) I_T += b[i] * t[i] * t[i] * t[i] / 3;
        // Share of the part in the torsion constant Σ b·t³/3. Two flanges of 20 × 1.5 and a web of
        // 30 × 1 give 22.5 + 22.5 + 10 = 55, so 0.41 for a flange and 0.18 for the web. The test
        // avoids dividing by an empty sum.
        auto share = [&](int i) { return I_T > 0 ? b[i] * t[i] * t[i] * t[i] / 3 / I_T : 0.0; };
        std::fprintf(o, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", p);
        if (b[0] > 0)
            std::fprintf(
                o,
                " %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = %.2f,  "
                "I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n",
                p, V(b[0], t[0]), T(b[0], t[0]), N(b[0], t[0]), M(b[0], t[0]), share(0), "e",
                0.01 * (P[3] - P[1]));
        std::fprintf(
            o,
            " %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = %.2f,  "
            "I╬\\T,s╬r/I╬\\T╬r = %.2f\n",
            p, V(b[1], t[1]), T(b[1], t[1]), N(b[1], t[1]), M(b[1], t[1]), share(1));
        if (b[2] > 0)
            std::fprintf(
                o,
                " %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = %.2f,  "
                "I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n",
                p, V(b[2], t[2]), T(b[2], t[2]), N(b[2], t[2]), M(b[2], t[2]), share(2), "e",
                0.01 * (P[7] - P[1]));
        return;
    }
    double Vpl = 0, Tpl = 0, Npl = 0, My = 0, Mz = 0;
    if (kind == TSV_KIND_RECTANGLE) {
        // The sides are sorted for the torsion formula alone; the moments need h and b in their
        // own places.
        const double h = P[10], b = P[11], lo = std::fmin(h, b), hi = std::fmax(h, b);
        Vpl = V(h, b);
        Tpl = T(hi, lo);
        Npl = N(h, b);
        My = M(h, b);
        // The arguments are exchanged because about z the width lies in the plane of bending.
        Mz = M(b, h);
    } else {
        // circle or ring: A = π(R² − r²), V_pl with A_v = 2A/π, T_pl = τ·2π(R³ − r³)/3,
        // M_pl = f·(D³ − d³)/6
        const double pi = 3.14159265358979323846, R = P[10] / 2, r = std::fmax(R - P[11], 0.0);
        const double A = pi * (R * R - r * r);
        Vpl = 2 * A / pi * tau;
        Tpl = 0.01 * tau * 2 * pi * (R * R * R - r * r * r) / 3;
        Npl = A * f;
        // D³ − d³ is written as 8·(R³ − r³). A solid bar with R = 5 at f = 23.5 gives 0.01 · 23.5
        // · 8 · 125 / 6 = 39.2 kNm, the same about both axes.
        My = Mz = 0.01 * f * 8 * (R * R * R - r * r * r) / 6;
    }
    if (c.spatial)
        std::fprintf(
            o,
            " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = %.2f kNm,  "
            "M╬\\z,pl╬r = %.2f kNm\n",
            p, Vpl, Tpl, Npl, My, Mz);
    else
        std::fprintf(
            o, " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n",
            p, Vpl, Tpl, Npl, My);
}

// The elastic line without its line end.
void Print_Elastic_Line(const Printed_Check &c, double gamma_M0)
{
    FILE *o = c.o;
    if (c.code == 2)
        std::fprintf(o, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f", p,
                     GAMMA, gamma_M0, sclass_alu_c);
    else if (c.code != 1 && (c.check & SCLASS_CHK_EL747))
        std::fprintf(o, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", p, GAMMA, gamma_M0);
    else
        std::fprintf(o, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", p, GAMMA,
                     gamma_M0);
    // If no bit of this mask is selected, the line ends after the partial factor instead of
    // announcing an empty list.
    if (!(c.check & 0x31c)) return;
    std::fprintf(o, ",  Ausnutzung aus ");
    const char *sep = "";
    // One σ stands for the general, the compression and the tension check, so it is printed once
    // however many of them are selected.
    if (c.check & (SCLASS_CHK_SIGMA | SCLASS_CHK_SIGMA_MIN | SCLASS_CHK_SIGMA_MAX)) {
        std::fprintf(o, "%s", SIGMA);
        sep = ", ";
    }
    if (c.check & SCLASS_CHK_TAU) {
        std::fprintf(o, "%s%s", sep, TAU);
        sep = ", ";
    }
    if (c.check & SCLASS_CHK_SIGMA_V) std::fprintf(o, "%s%s╬\\v╬r", sep, SIGMA);
}

} // namespace

// The key is the number handed to the output hook, not the grade key that Load stores in c.key.
// Like the other printers it loads the section anew and gives 0, with nothing printed, when there
// is no stream, no record or no model.
int Sclass_Print_Section_Data(int key, const int *words, int spatial)
{
    Printed_Check c;
    if (!c.Load(key, words, spatial)) return 0;
    Print_Section_Data(c);
    return 1;
}

int Sclass_Print_Material(int key, const int *words)
{
    Printed_Check c;
    // Has no spatial argument and always loads the spatial model; from that model the line needs
    // the largest thickness, on which the yield strength depends.
    if (!c.Load(key, words, 1)) return 0;
    std::fprintf(c.o, " %sMaterial%s:  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", p,
                 Standard_Text(c.code), c.code == 2 ? "Aluminium" : "Stahl",
                 Sclass_Get_Grade_Name(words, c.key), c.t_max, c.f_y);
    return 1;
}

int Sclass_Print_Section_Report(int key, const int *words, int spatial, double T_fi)
{
    Printed_Check c;
    if (!c.Load(key, words, spatial)) return 0;
    FILE *o = c.o;
    Print_Material_Head(c);
    std::fprintf(o, ",  t╬\\max╬r = %.0f mm", c.t_max);
    // In the fire case Print_Fire shows the yield strength with its reduction on a line of its
    // own, so the material line is closed without it.
    if (c.check & SCLASS_CHK_FIRE) {
        std::fprintf(o, "\n");
        Print_Fire(c, T_fi);
    } else {
        std::fprintf(o, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", c.f_y);
    }
    Print_Section_Data(c);
    // The checks selected by Load decide which model data appear: the interaction values, the
    // plate model or neither.
    if (c.check & SCLASS_CHK_SHAPE) Print_Shape_Values(c);
    if (c.check & SCLASS_CHK_TSV) Print_Tsv_Model(c);
    return 1;
}

// Describes how the section will be checked, without any forces: strengths, plastic method,
// elastic checks, c/t limits and buckling lengths, each as far as Load has selected it.
int Sclass_Print_Check_Report(int key, const int *words, int spatial, double gamma_M0, double T_fi)
{
    Printed_Check c;
    if (!c.Load(key, words, spatial)) return 0;
    FILE *o = c.o;
    const bool ec = c.code == 1 || c.code == 2;
    // This global stays set after the return, so later trace lines use the same symbols through
    // Symbol. It must be set before the first use of Symbol below.
    sclass_symbol_names = ec || (sclass_name_mode & 1) ? sclass_symbols_ec : sclass_symbols_din;
    // The fire reduction is applied to f_y before the partial factor, so the strengths and limit
    // forces below already contain it.
    const double f_yd =
        Sclass_Design_Strength(c.f_y * ((c.check & SCLASS_CHK_FIRE) ? c.work.k_y_theta : 1.0), gamma_M0);
    // f_yd / √3: 235 gives 135.7.
    const double tau_Rd = f_yd * 0.5773502691896258;
    if (c.check & SCLASS_CHK_FIRE) Print_Fire(c, T_fi);
    if (c.check & SCLASS_CHK_SHAPE)
        std::fprintf(o,
                     ec ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                        : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                     p, c.section.shape_kind);
    if (c.check & SCLASS_CHK_SHAPE)
        std::fprintf(o, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", GAMMA, gamma_M0, SIGMA, f_yd);
    const bool plastic = c.check & (SCLASS_CHK_PLO | SCLASS_CHK_TSV_EX | SCLASS_CHK_TSV);
    // If several plastic methods are selected, the first in this order is named. The details of
    // the partial internal forces method further down depend on its own flag alone.
    if (c.check & SCLASS_CHK_PLO) {
        std::fprintf(o, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", p);
        if (c.work.method_word & 0x2)
            std::fprintf(o, ", ohne Iteration der Schubausnutzung");
        else
            std::fprintf(o, ", Iteration der Schubausnutzung (tol = %.3g)", c.work.plo[0]);
    } else if (c.check & SCLASS_CHK_TSV_EX) {
        std::fprintf(o, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren", p);
    } else if (c.check & SCLASS_CHK_TSV) {
        // the plate and circle models search the load factor, so the parts share the load anew
        const int kind = c.work.method_word & 0xf;
        std::fprintf(o, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s", p,
                     kind == TSV_KIND_RECTANGLE ? " ohne Umlagerung" : " mit Umlagerung");
    }
    if (plastic)
        std::fprintf(o, ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n",
                     p, GAMMA, gamma_M0, f_yd, TAU, tau_Rd);
    if (c.check & SCLASS_CHK_TSV) {
        if (c.check & SCLASS_CHK_NO_MOMENT_LIMIT) {
            std::fprintf(o,
                         ec ? " %s Keine Begrenzung der Grenzbiegemomente.\n"
                            : " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n",
                         p);
        } else {
            const double ay = c.work.alpha_pl_y, az = c.work.alpha_pl_z;
            std::fprintf(o, " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", p);
            // The factor is α_pl / 1.25 and applies above 1.25: a shape factor of 1.5 gives 1.2,
            // one of 1.14 stays at 1. At 1.25 both branches give 1, so there is no jump.
            std::fprintf(o, "  %s╬\\M%s╬r = %.3f,  %s╬\\M%s╬r = %.3f\n", ALPHA, "y",
                         ay > 1.25 ? 0.8 * ay : 1.0, ALPHA, "z", az > 1.25 ? 0.8 * az : 1.0);
        }
        // the limits in kN/cm²
        Print_Tsv_Limits(c, 0.1 * f_yd, 0.1 * tau_Rd);
    }
    if (c.check & SCLASS_CHK_ELASTIC) {
        Print_Elastic_Line(c, gamma_M0);
        const char *sep = "";
        const bool any = c.check & (SCLASS_CHK_EL747 | SCLASS_CHK_EL749 | SCLASS_CHK_EL750);
        // Begins with a line end because Print_Elastic_Line leaves its line open; the line end
        // after the loop closes whichever line came last.
        if (any) std::fprintf(o, "\n %sÖrtlich begrenzte Plastizierung nach ", p);
        // The bits and the names below belong together by index.
        static const int bits[3] = {SCLASS_CHK_EL747, SCLASS_CHK_EL749, SCLASS_CHK_EL750};
        static const char *const names[3] = {"El. 747", "El. 749", "El. 750"};
        for (int i = 0; i < 3; ++i)
            if (c.check & bits[i]) {
                std::fprintf(o, "%s%s", sep, names[i]);
                sep = ", ";
            }
        std::fprintf(o, "\n");
    }
    // Printed in either case; without the c/t check the word for none is put in front.
    std::fprintf(o, " %s%sGrenzwerte grenz (%s)\n", p, (c.check & SCLASS_CHK_CT) ? "" : "keine ", Symbol(0));
    const int dirs[3] = {SCLASS_CHK_BUCKLING_1, SCLASS_CHK_BUCKLING_2, 0};
    for (int i = 0; i < 2; ++i) {
        if (!(c.check & dirs[i])) continue;
        // The lengths are stored in m and shown in cm: 5.4 m with β = 0.7 prints 540 cm and L_cr =
        // 378 cm.
        const double beta = i == 0 ? c.work.beta_1 : c.work.beta_2,
                     L = 100 * (i == 0 ? c.work.L_1 : c.work.L_2);
        if (!spatial)
            std::fprintf(o, i == 0 ? " %sKnicken in der Ebene" : " %sKnicken aus der Ebene heraus", p);
        else
            std::fprintf(o, " %sKnicken um die %s-Achse", p, i == 0 ? "\xC1" : "\xD3");
        std::fprintf(o, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", BETA, beta, L, beta * L);
    }
    return 1;
}

int Sclass_Print_Elastic_Check(int key, const int *words, int spatial, double gamma_M0)
{
    Printed_Check c;
    if (!c.Load(key, words, spatial)) return 0;
    // Prints the same line as the check report but without its list of local plastification rules,
    // and adds the line end itself. gamma_M0 is just shown; no strength is computed here.
    Print_Elastic_Line(c, gamma_M0);
    std::fprintf(c.o, "\n");
    return 1;
}
