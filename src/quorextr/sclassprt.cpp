// Trace of the section check driver and small stress functions.
#include "quorextr/sclassprt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "output/nachweis.h"
#include "quorextr/dwqbvals.h"
#include "quorextr/stguete.h"
#include "quorextr/tsv.h"

// Writes the intermediate results of the section check as text lines and computes stresses and
// utilisations for sections and plates. The trace functions share one global stream and do nothing
// while it is null; they print the values handed to them and decide nothing about the check. The
// stress functions work without that stream: a plate's forces become stresses on two faces, the
// worst of these become one stress record, and that is divided by the limits. They return 1 for a
// completed calculation, which does not mean that the check is passed.
const char *const sclass_symbols_ec[5] = {"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"};
// Both tables must keep the same order, since the traces pick symbols by index: 0 slenderness, 1
// shear force, 2 and 3 the two parts of the torsion moment, 4 the bimoment.
const char *const sclass_symbols_din[5] = {"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"};

namespace {

// Formula symbols of the output font, one byte each.
const char SIGMA[] = "\xCC", TAU[] = "\xD6", GAMMA[] = "\xC0", EPSILON[] = "\xBE", BETA[] = "\xBB",
           LAMBDA[] = "\xC5", ALPHA[] = "\xBA", PHI[] = "\xDA", CHI[] = "\xBC", ARROW[] = "\x88";
const char *const P = "   ";

// Without a chosen table the first one serves as default. The index is not checked and must lie
// between 0 and 4.
const char *Symbol(int i) { return (sclass_symbol_names ? sclass_symbol_names : sclass_symbols_ec)[i]; }

} // namespace

void Sclass_Trace_Start(const Sclass_Check_Ctx *c)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    if (c->words && (c->words[1] & 0xffff))
        std::fprintf(o, "%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", P, GAMMA, c->gamma_M0);
    const Sclass_Forces_Rec &f = c->f;
    // A plane check shows just N, V_z and M_y; the other components are printed for spatial checks
    // alone.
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
    // The line before gives the torsion moment as the sum T_t + T_w; its parts follow when warping
    // torsion or a bimoment is present.
    if (f.T_w != 0 || f.B != 0)
        std::fprintf(o, "%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n", P,
                     Symbol(2), f.T_t, Symbol(3), f.T_w, Symbol(4), f.B);
}

void Sclass_Trace_Values_Section(const Sclass_Check_Ctx *c, double s1, double s2, bool elastic)
{
    FILE *o = sclass_trace_stream;
    if (!o || !elastic) return;
    std::fprintf(o, "%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r", P, SIGMA,
                 s1, SIGMA, s2);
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

// For error 0 the limit moment and utilisation are printed and err is not read. Codes 1 to 4 need
// both entries, err[0] being the ratio reached and err[1] the bound it exceeds.
void Sclass_Trace_Shape(const Sclass_Check_Ctx *, int error, double M_gr, double U, const double err[2])
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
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
    // The results are printed for valid and failed checks alike; just the explanation below is
    // kept for a status without a valid utilisation.
    TSV_Print_Results(o, 0, P, r);
    const int st = r->status;
    if (st & TSV_ST_U_VALID) return;
    const int kind = c->work ? c->work->method_word & 0xf : 0;
    // The shape is in the low four bits of the method word. These three shapes have no flanges, so
    // their message speaks of bending moments in general.
    const bool whole = kind == TSV_KIND_CIRCLE || kind == TSV_KIND_ROUND_BAR || kind == TSV_KIND_RECTANGLE;
    // The stages are tested in the order of the calculation and the first missing bit names the
    // failure. With PARTS and SHEAR set but FLANGE missing, the bending message appears, even if
    // later bits are missing too.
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
    std::fprintf(o, "%s╬bDer Nachweis wird elastisch geführt !!!\n", P);
}

void Sclass_Trace_Elastic(const Sclass_Check_Ctx *c)
{
    FILE *o = sclass_trace_stream;
    if (!o) return;
    std::fprintf(o, "%s", P);
    const char *sep = "";
    if (c->check & SCLASS_CHK_SIGMA) {
        // The stress is recovered from the utilisation: U = 0.8 at a strength of 235 prints
        // 188.0/235.0 = 0.800. The separator stays empty until a first entry has been written.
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
        // An exempt section shows the reference to the clause in place of the equivalent stress,
        // not in addition to it.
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
        // The printed class runs against the level: level 0 is class 3, level 1 class 2 and level
        // 2 class 1.
        std::fprintf(o, "%sAusnutzung %s (%s, cl%d, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", P,
                     Symbol(0), c->code == 2 ? "EN 1999-1-1, Tab. 6.2" : "EN 1993-1-1, Tab. 5.2",
                     3 - c->level, EPSILON, c->ct_eps, Symbol(0), c->ct_internal, Symbol(0), c->ct_outstand);
    } else {
        static const char *const tables[3] = {"12-14", "15", "18"};
        // The level is clamped to the three table names, so -1 reads the first and 5 the last
        // instead of leaving the array.
        std::fprintf(
            o, "%sAusnutzung %s (DIN 18800, Tab. %s, %s = %.3f):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", P,
            Symbol(0), tables[c->level < 0 ? 0 : (c->level > 2 ? 2 : c->level)], EPSILON, c->ct_eps,
            Symbol(0), c->ct_internal, Symbol(0), c->ct_outstand);
    }
}

// The sign of N is not tested here; the caller must call this for tension alone, as the text
// states N > 0.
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
    if (!c->spatial)
        std::fprintf(o, b->direction == 0 ? "%sKnicken in der Ebene" : "%sKnicken aus der Ebene heraus", P);
    else
        std::fprintf(o, "%sKnicken um die %s-Achse", P, b->direction == 0 ? "\xC1" : "\xD3");
    static const char *const curves[5] = {"a0", "a", "b", "c", "d"};
    // The products are not recalculated: L_cr, N_bRd and U are printed as stored, so the record
    // must be complete and consistent. A curve index outside 0 to 4 prints a question mark.
    std::fprintf(o, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm,  %s╬\\quer╬r = %.3f, %s[%s] = %.2f\n",
                 BETA, b->beta, b->L, b->L_cr, LAMBDA, b->lambda, ALPHA,
                 b->curve >= 0 && b->curve <= 4 ? curves[b->curve] : "?", b->alpha);
    std::fprintf(
        o,
        "%s    %s = %.3f,  N╬\\b,Rd╬r = %s * N╬\\pl,d╬r = %.3f * %.2f kN = %.2f kN  %s  U╬\\b,Rd╬r = %.3f\n",
        P, PHI, b->Phi, CHI, b->chi, b->N_pld, b->N_bRd, ARROW, b->U);
}

int Sclass_Stress_Utilisations(int check, const double limits[4], const Sclass_Stress_Result_Rec *s,
                               Sclass_Stress_Util_Rec *out)
{
    if (!limits || !s || !out) return 0;
    *out = Sclass_Stress_Util_Rec{};
    // a value that is not a number is checked and fails, instead of being skipped as no stress
    auto u = [](double value, double limit) { return limit > 0 && !(value <= 0) ? value / limit : 0.0; };
    // Both bits of the mask must be set, one alone does not start the check. Compression is the
    // negated minimum: -150 against a limit of 235 gives 0.638, while a positive minimum gives 0.
    // Unchecked utilisations stay 0.
    if ((check & 0x104) == 0x104) out->U_c = u(-s->sigma_min, limits[0]);
    if ((check & 0x204) == 0x204) out->U_t = u(s->sigma_max, limits[1]);
    if (check & SCLASS_CHK_TAU) out->U_tau = u(s->tau, limits[2]);
    if (check & SCLASS_CHK_SIGMA_V) out->U_v = u(s->sigma_v, limits[3]);
    const double U[4] = {out->U_c, out->U_t, out->U_tau, out->U_v};
    const int P4[4] = {s->p_sigma_min, s->p_sigma_max, s->p_tau, s->p_sigma_v};
    out->U_max = U[0];
    out->point = P4[0];
    // The comparison is strict, so on a tie the earlier entry keeps its point: 0.6, 0.8, 0.8, 0.5
    // reports the tension point. A value that is not a number takes over at once and ends the
    // loop, so no later number can replace it.
    for (int i = 1; i < 4 && !std::isnan(out->U_max); ++i)
        if (std::isnan(U[i]) || U[i] > out->U_max) {
            out->U_max = U[i];
            out->point = P4[i];
        }
    out->U_sigma = Nachweis_Max_U(out->U_c, out->U_t);
    return 1;
}

int Sclass_Simple_Stresses(double N, double M_1, double M_2, const Sclass_Section_Rec *section,
                           const char *name, const Sclass_Check_Work_Rec *work, double results[4],
                           int spatial, FILE *imported, FILE *messages)
{
    if (!results) return 0;
    // Cleared before the remaining tests, so a return of 0 for an unsuitable section or a failed
    // model leaves zeros and no old stresses.
    for (int i = 0; i < 4; ++i) results[i] = 0;
    if (!section || !(section->kind == 2 || section->kind == 5 || section->kind == 8)) return 0;
    // a zero value drops its term
    auto term = [](double x, double d) { return d != 0 ? x / std::fabs(d) : 0.0; };
    if (section->type < 0) {
        // A negative type takes its values from the work record and builds no model; M_2 plays no
        // part. The factor 0.001 goes with values in m: N = 100 kN on 0.01 m² gives 10 MN/m².
        const double A = work ? work->values[0] : 0, W_u = work ? work->values[2] : 0,
                     W_o = work ? work->values[3] : 0;
        const double s0 = A != 0 ? 0.001 * N / A : 0;
        results[0] = results[1] = s0 + term(0.001 * M_1, W_u);
        results[2] = results[3] = s0 - term(0.001 * M_1, W_o);
        return 1;
    }
    // A positive return is a failure. The section values used below are a global record, so the
    // model must be built first, and they have to be used before another build.
    if (Qsect_Build_Model_For_Check(section, name, work, Sclass_Effective_Model_Mode(section->type, spatial),
                                    imported, messages) > 0)
        return 0;
    // section values in cm: 10·N/A and 1000·M/W give MN/m² as the branch above
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double s0 = term(10 * N, v.A);
    const double a1 = term(1000 * M_1, v.W_xi_min), a2 = term(1000 * M_1, v.W_xi_max);
    const double b1 = term(1000 * M_2, v.W_eta_max), b2 = term(1000 * M_2, v.W_eta_min);
    // The signs pair the two bending parts at four places: M_1 adds in the first two and subtracts
    // in the last two, M_2 subtracts in the first and last. With s0 = 10, a1 = 100, a2 = 80, b1 =
    // 20, b2 = 30 the results are 90, 140, -40 and -90.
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
    const double I1 = sx + sy, I2 = sx * sy - txy * txy - txz * txz - tyz * tyz;
    const double I3 = -sx * tyz * tyz - sy * txz * txz + 2 * txy * txz * tyz;
    // λ = μ + I₁/3: μ³ + pμ + q = 0
    const double p = I2 - I1 * I1 / 3, q = -2 * I1 * I1 * I1 / 27 + I1 * I2 / 3 - I3;
    const double m = I1 / 3;
    // Written as a negation so that a p that is not a number also ends here. The results may then
    // still be finite, which is why the plate check tests the equivalent stress as well.
    if (!(p < 0)) {
        out[0] = out[1] = out[2] = m; // a hydrostatic state
        return;
    }
    const double r = 2 * std::sqrt(-p / 3);
    const double c = 3 * q / (p * r);
    double mu[3];
    if (c >= -1 && c <= 1) {
        // For sx = 100 alone, r = 66.67 and c = 1, so phi = 0 and mu is 66.67, -33.33, -33.33;
        // adding m = 33.33 gives 100, 0, 0.
        const double phi = std::acos(c) / 3;
        for (int k = 0; k < 3; ++k) mu[k] = r * std::cos(phi - 2 * 3.14159265358979323846 * k / 3);
    } else {
        const double v = r * std::cosh(std::acosh(std::fabs(c)) / 3) * (c < 0 ? -1 : 1);
        mu[0] = mu[1] = mu[2] = v;
    }
    for (int k = 0; k < 3; ++k) out[k] = mu[k] + m;
    // Descending order is relied on later: the plate check takes the first value as greatest
    // tension and the third as greatest compression.
    std::sort(out, out + 3, [](double a, double b) { return a > b; });
}

void Plate_Face(double sx, double sy, double txy, double txz, double tyz, Sclass_Plate_Face_Rec &f)
{
    f.sigma_x = sx, f.sigma_y = sy, f.tau_xy = txy;
    // Centre and radius of Mohr's circle in the plate plane. sigma_1 and sigma_2 leave out the
    // transverse shear, whereas s_1 to s_3 include it.
    const double m = 0.5 * (sx + sy), R = std::hypot(0.5 * (sx - sy), txy);
    f.sigma_1 = m + R;
    f.sigma_2 = m - R;
    // atan2 yields twice the principal angle, so the factor is half of 180/π. Pure shear of 50
    // gives atan2(100, 0) = 90 degrees and an angle of 45.
    f.angle = std::atan2(2 * txy, sx - sy) * 28.64788975654116;
    double s[3];
    Principal_3D(sx, sy, txy, txz, tyz, s);
    f.s_1 = s[0], f.s_2 = s[1], f.s_3 = s[2];
    f.tau = std::sqrt(txy * txy + txz * txz + tyz * tyz);
    // f.tau joins all three shear components, so it must be set before this line. sx = 100 with
    // tau = 50 gives √17500 = 132.3.
    f.sigma_v = std::sqrt(sx * sx + sy * sy - sx * sy + 3 * f.tau * f.tau);
}

} // namespace

int Sclass_Plate_Stresses(const Sclass_Plate_Rec *plate, const Sclass_Plate_Forces_Rec *forces,
                          Sclass_Plate_Stress_Rec *out)
{
    if (!plate || !forces || !out) return 0;
    *out = Sclass_Plate_Stress_Rec{};
    for (int i = 0; i < 4; ++i) out->limits[i] = plate->limits[i];
    const double t = plate->t;
    const Sclass_Plate_Forces_Rec &F = *forces;
    // membrane part 0.1·n/t and bending part 60·m/t² (kN/m, kNm/m, cm → MN/m²)
    auto n = [t](double x) { return t != 0 ? 0.1 * x / t : 0.0; };
    auto b = [t](double x) { return t != 0 ? 60 * x / (t * t) : 0.0; };
    // 0.15 is the unit factor 0.1 times 1.5, the peak of the parabolic shear distribution over a
    // rectangle: 100 kN/m on 1 cm gives 15 MN/m². Both faces receive this same value.
    out->tau_xz = t != 0 ? 0.15 * F.v_x / t : 0;
    out->tau_yz = t != 0 ? 0.15 * F.v_y / t : 0;
    for (int k = 0; k < 2; ++k) {
        // Bending is subtracted on face 0 and added on face 1. The point numbers set below are
        // these face indices, with face 0 kept on a tie.
        const double sign = k == 0 ? -1 : 1;
        Plate_Face(n(F.n_x) + sign * b(F.m_x), n(F.n_y) + sign * b(F.m_y), n(F.n_xy) + sign * b(F.m_xy),
                   out->tau_xz, out->tau_yz, out->face[k]);
    }
    const Sclass_Plate_Face_Rec &f0 = out->face[0], &f1 = out->face[1];
    Sclass_Stress_Result_Rec s{};
    // fmax and fmin return the other operand when one is not a number, so a bad face would vanish
    // from the extremes; the loop after them puts NAN back.
    s.sigma_max = std::fmax(f0.s_1, f1.s_1);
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
    for (double l : out->limits) limits_ok = limits_ok && l > 0;
    // This has to follow the utilisation call, which clears its output record. A plate without
    // stress keeps its utilisation of 0 even with an unusable limit.
    if (!limits_ok && (s.sigma_max != 0 || s.sigma_min != 0 || s.tau != 0))
        out->U.U_max = out->U.U_sigma = NAN;
    return 1;
}

int Sclass_Plate_Stresses_Design(const Sclass_Plate_Rec *plate, const Sclass_Plate_Forces_Rec *forces,
                                 Sclass_Plate_Stress_Rec *out)
{
    if (!plate || !forces || !out) return 0;
    // The strengths go into a copy, so the caller's plate keeps its own limits; those used are
    // found in out->limits. The thickness is passed in mm: 1.5 cm becomes 15.
    Sclass_Plate_Rec p = *plate;
    Grade_Steel_Calc_Design_Strengths(p.grade_key, 10 * p.t, p.gamma_M, p.limits);
    return Sclass_Plate_Stresses(&p, forces, out);
}

Sclass_Forces_Rec *Sclass_Scale_Forces(Sclass_Forces_Rec *f, double factor)
{
    if (!f) return f;
    // Scales in place and returns the same pointer, so calls can be nested; null comes back as
    // null. A factor of -1 reverses all eight components.
    double *v[8] = {&f->N, &f->V_y, &f->V_z, &f->T_t, &f->M_y, &f->M_z, &f->T_w, &f->B};
    for (double *x : v) *x *= factor;
    return f;
}
