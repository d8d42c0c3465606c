// Forces on the weld throat section, the weld checks by the directional
// method (EN 1993-1-8 4.5.3.2) and the simplified method (4.5.3.3), and the
// calculation of a weld by its type with the check of filler plates.
#include "stahl_ec3/elements/weldcalc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/weldconn.h"
#include "stahl_ec3/elements/weldres.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;

// The name of a utilisation with the caller's label as its subscript.
std::string u_name(const char *label) { return std::string("U╬\\") + label + "╬r"; }

bool is_fillet_or_butt(const Weld_Rec &w) { return w.type == WELD_FILLET || w.type == WELD_BUTT; }
bool is_full_butt(const Weld_Rec &w) { return w.type == WELD_BUTT && w.full_penetration; }

// Verdict line of the simplified method.
void simplified_verdict(Weld_Conn_Rec *rec, FILE *doc, const char *label)
{
    const std::string u = u_name(label);
    const Nachweis_Line_Rec line{nullptr,      "F╬\\w,Ed╬r",  "%.2lf kN/cm", 1e-5,
                                 "F╬\\w,Rd╬r", "%.2lf kN/cm", 1e-5,          u.c_str()};
    rec->U_max = Nachweis_Max_U(rec->U_max, Nachweis_Print_Check(doc, line, rec->F_w_Ed_work, rec->F_w_Rd));
}

// The simplified verdict of a force on the weld, after the guard of its
// resistance; 1 when the weld is not verified.
[[nodiscard]] int guarded_simplified_verdict(Weld_Conn_Rec *rec, FILE *doc, const char *label)
{
    // A force that is not a number is checked, and fails.
    if (!rec->with_loads || rec->F_w_Ed_work <= 0.001) return 0;
    // A force without a resistance leaves the weld unverified, as does an error.
    if (Nachweis_Guard_Resistance(doc, "F╬\\w,Rd╬r", rec->F_w_Rd) != NACHWEIS_RESISTANCE_OK) return 1;
    simplified_verdict(rec, doc, label);
    return 0;
}

// Verdict line of one condition of the directional method.
void stress_verdict(Weld_Conn_Rec *rec, FILE *doc, const char *label, int condition, double sigma, double f)
{
    const char *e = condition == 1 ? "╠╬\\1,w,Ed╬r" : "╠╬\\2,w,Ed╬r";
    const char *r = condition == 1 ? "f╬\\1w,d╬r" : "f╬\\2w,d╬r";
    const std::string u = u_name(label);
    const Nachweis_Line_Rec line{nullptr, e, "%.2lf N/mm²", 1.0, r, "%.2lf N/mm²", 1.0, u.c_str()};
    rec->U_max = Nachweis_Max_U(rec->U_max, Nachweis_Print_Check(doc, line, sigma, f));
}

void zero_throat_forces(Weld_Conn_Rec *rec)
{
    rec->F_sigma = rec->F_tau_s = rec->F_tau_p = 0.0;
    rec->F_w_Ed_work = 0.0;
}

const char *kHeadingResultant =
    "%sBemessungswert der auf die wirksame Nahtfläche einwirkenden resultierenden Kraft:\n";
const char *kHeadingForces = "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte:\n";
const char *kHeadingStresses = "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Spannungen:\n";

// Load mode 0 on its way to the throat section: the forces per length from
// the internal forces, their components on the throat and the resultant.
struct Throat_Rec {
    bool full_butt = false, eccentric = false, lever_needed = false, pair = false, no_tension = false;
    double lever = 0.0;                // t2 in m, so that M/lever is a force in N
    double F = 0.0, L = 0.0, dM = 0.0; // the force across, the length it acts on, the eccentricity moment
    double f_Vp = 0.0, f_Vs = 0.0, F_N = 0.0;
    double alpha_shown = 0.0, F_w = 0.0; // the angle in the report; the resultant, N/mm
};

// The inputs of the forces: a weld length and, for a moment about the weld
// axis, the thickness of plate 2. 1 (with its line) when one is missing.
int throat_inputs_missing(Weld_Conn_Rec *rec, Throat_Rec &t, FILE *doc, int level)
{
    const char *P = doc_message_prefix;
    const Weld_Rec &w = rec->weld;
    if (rec->l_eff < 0.001) {
        if (level >= 2) Doc_Printf(doc, kHeadingForces, P);
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "wirksame Nahtlänge = 0  ê  Kräfte nicht ermittelbar");
        zero_throat_forces(rec);
        return 1;
    }
    t.full_butt = is_full_butt(w);
    t.eccentric = (rec->side == 1 || rec->side == 2) && (rec->options & WELD_OPT_DIRECTIONAL) &&
                  (rec->options & WELD_OPT_ONE_SIDED);
    // The moment about the weld axis acts over the thickness of plate 2.
    t.lever_needed = std::fabs(rec->M_p) > 0.001 && !t.eccentric;
    if (t.lever_needed && rec->plate2.t < 0.001) {
        if (level >= 2) Doc_Printf(doc, kHeadingForces, P);
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "Blechdicke t╬\\2╬r = 0  ê  Kräfte nicht ermittelbar");
        zero_throat_forces(rec);
        return 1;
    }
    t.lever = rec->plate2.t / 1000.0;
    return 0;
}

// The largest force per length across the weld and the shear forces per length.
void calc_line_forces(const Weld_Conn_Rec *rec, Throat_Rec &t)
{
    const Weld_Rec &w = rec->weld;
    const double l_eff = rec->l_eff, a = w.a, t2 = rec->plate2.t;
    const double N = rec->N, M_p = rec->M_p, M_s = rec->M_s;
    t.L = l_eff;
    if (t.full_butt) {
        // The elastic stresses of N and M_p add up on one face of the plate,
        // whatever their signs: |N| + 6 |M_p| / t2 is the larger face.
        t.F = std::fabs(N) + (t.lever_needed ? 6.0 * std::fabs(M_p) / t.lever : 0.0);
    } else if (rec->side == 0) {
        t.F = std::fabs(N) + (t.lever_needed ? 2.0 * std::fabs(M_p) / t.lever : 0.0);
        t.L = 2.0 * l_eff;
    } else if (t.eccentric) {
        const double M_p_Nmm = M_p * 1000.0;
        t.dM = rec->side == 1 ? N * t2 / 2.0 - M_p_Nmm : N * t2 / 2.0 + M_p_Nmm;
        if (t.dM > 0.001) {
            // The throat section a x l takes the moment elastically
            // (W = a² l / 6): at the root N / (a l) + 6 dM / (a² l), which is
            // the force per length (N + 6 dM / a) / l on the throat a.
            // A throat of 0 fails below; any finite force serves until then.
            t.F = a >= 0.001 ? std::fabs(N + 6.0 * t.dM / a) : std::fabs(N);
        } else {
            if (t.dM < -0.001) t.no_tension = true;
            t.dM = 0.0;
            t.F = std::fabs(N);
        }
    } else {
        const double m = t.lever_needed ? M_p / t.lever : 0.0;
        t.F = rec->side == 1 ? std::fabs(N / 2.0 + m) : std::fabs(N / 2.0 - m);
    }
    t.f_Vp = std::fabs(rec->V_p) / t.L;
    t.f_Vs = std::fabs(rec->V_s) / t.L;
    // M_s bends the weld along its length. Two welds of a pair lie side by
    // side, each of length l_eff = L/2, and share the moment: the peak per
    // weld is 3 M_s / l_eff² = 12 M_s / L², twice what one line of length L
    // would give.
    t.pair = !t.full_butt && rec->side == 0;
    const double M_s_term = (t.pair ? 2.0 : 1.0) * 6000.0 * std::fabs(M_s) / t.L;
    t.F_N = is_fillet_or_butt(w) ? (t.F + M_s_term) / t.L : 0.0;
}

void print_line_forces(const Weld_Conn_Rec *rec, const Throat_Rec &t, FILE *doc, int level)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot, *S = doc_index_perp, *Pa = doc_index_par;
    if (level >= 1 && !t.full_butt && rec->side == 0)
        Doc_Printf(doc, "%sbezogen auf 2 Nähte  ê  l╬\\eff╬r = %.1lf mm\n", P, t.L);
    if (level < 2) return;
    Doc_Printf(doc, "%sBemessungswerte der ", P);
    if (!t.full_butt) Doc_Printf(doc, "im Wurzelpunkt wirkenden ");
    Doc_Printf(doc, "maximalen Kräfte:\n");
    if (t.F_N > 0.001) {
        if (t.dM > 0.001)
            Doc_Printf(doc,
                       "%sZusatzmoment aus Lastexzentrizität úM╬\\%s,Ed╬r = N╬\\Ed╬r%st╬\\2╬r/2 %s "
                       "M╬\\%s,Ed╬r = %.2lf kNm\n",
                       P, Pa, X, rec->side == 1 ? "-" : "+", Pa, Unit_Nmm_To_kNm(t.dM));
        else if (t.no_tension)
            Doc_Printf(doc,
                       "%sZusatzmoment aus Lastexzentrizität muss nicht berücksichtigt werden "
                       "(kein Zug in der Nahtwurzel)\n",
                       P);
        Doc_Printf(doc, "%sF╬\\N,Ed╬r = ", P);
        const bool has_Mp = std::fabs(rec->M_p) > 0.001, has_Ms = std::fabs(rec->M_s) > 0.001;
        // The eccentricity moment is shown as a term of its own, also
        // when no moment was given.
        if (has_Mp || has_Ms || t.dM > 0.001) {
            Doc_Printf(doc, "(");
            Doc_Printf(doc, "N╬\\Ed╬r");
            if (t.full_butt) {
                if (has_Mp) Doc_Printf(doc, " + M╬\\%s,Ed╬r%s6/t╬\\2╬r", Pa, X);
            } else if (rec->side == 0) {
                if (has_Mp) Doc_Printf(doc, " + 2%sM╬\\%s,Ed╬r/t╬\\2╬r", X, Pa);
            } else if (t.dM > 0.001) {
                Doc_Printf(doc, " + 6%súM╬\\%s,Ed╬r/a", X, Pa);
            } else {
                Doc_Printf(doc, "/2");
                if (has_Mp) Doc_Printf(doc, " %s M╬\\%s,Ed╬r/t╬\\2╬r", rec->side == 1 ? "+" : "-", Pa);
            }
            if (has_Ms) {
                if (t.pair)
                    Doc_Printf(doc, " + 2%sM╬\\%s,Ed╬r%s6/l╬\\eff╬r", X, S, X);
                else
                    Doc_Printf(doc, " + M╬\\%s,Ed╬r%s6/l╬\\eff╬r", S, X);
            }
            Doc_Printf(doc, ")");
            Doc_Printf(doc, " / l╬\\eff╬r = %.2lf kN/cm\n", Unit_N_per_mm_To_kN_per_cm(t.F_N));
        } else {
            Doc_Printf(doc, "N╬\\Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", Unit_N_per_mm_To_kN_per_cm(t.F_N));
        }
    }
    if (t.f_Vp > 0.001)
        Doc_Printf(doc, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", P, Pa, Pa,
                   Unit_N_per_mm_To_kN_per_cm(t.f_Vp));
    if (t.f_Vs > 0.001)
        Doc_Printf(doc, "%sF╬\\V%s,Ed╬r = V╬\\%s,Ed╬r / l╬\\eff╬r = %.2lf kN/cm\n", P, S, S,
                   Unit_N_per_mm_To_kN_per_cm(t.f_Vs));
}

// Resolution onto the throat section; an in-line joint counts as 90°.
void calc_throat_components(Weld_Conn_Rec *rec, Throat_Rec &t)
{
    const Weld_Rec &w = rec->weld;
    const double alpha_deg = w.type == WELD_BUTT ? w.theta : w.theta / 2.0;
    double sin_a, cos_a;
    t.alpha_shown = alpha_deg;
    if (w.theta < 0.1) {
        t.alpha_shown = 90.0;
        sin_a = 1.0;
        cos_a = 6.123233995736766e-17;
    } else {
        sin_a = std::sin(alpha_deg * kDegToRad);
        cos_a = std::cos(alpha_deg * kDegToRad);
    }
    rec->F_sigma = (t.f_Vs * cos_a + t.F_N * sin_a) * 1000.0;
    rec->F_tau_s = (t.F_N * cos_a - t.f_Vs * sin_a) * 1000.0;
    rec->F_tau_p = t.f_Vp * 1000.0;
}

void print_throat_components(const Weld_Conn_Rec *rec, const Throat_Rec &t, FILE *doc, int level)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot, *S = doc_index_perp, *Pa = doc_index_par;
    if (level == 1) {
        const double comps[3] = {rec->F_sigma, rec->F_tau_s, rec->F_tau_p};
        if (std::fabs(comps[0]) > 0.001 || std::fabs(comps[1]) > 0.001 || std::fabs(comps[2]) > 0.001) {
            Doc_Printf(doc, "%sKräfte auf der wirksamen Nahtfläche:  ", P);
            if (std::fabs(comps[0]) > 0.001)
                Doc_Printf(doc, "F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/cm  ", S, Unit_N_per_m_To_kN_per_cm(comps[0]));
            if (std::fabs(comps[1]) > 0.001)
                Doc_Printf(doc, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", S, Unit_N_per_m_To_kN_per_cm(comps[1]));
            if (std::fabs(comps[2]) > 0.001)
                Doc_Printf(doc, "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/cm  ", Pa,
                           Unit_N_per_m_To_kN_per_cm(comps[2]));
            Doc_Printf(doc, "\n");
        }
    } else if (level >= 2) {
        Doc_Printf(doc,
                   "%sBemessungswerte der auf die wirksame Nahtfläche einwirkenden Kräfte (║ = "
                   "%.2lf°):\n",
                   P, t.alpha_shown);
        if (std::fabs(rec->F_sigma) < 0.001) {
            Doc_Printf(doc, "%sF╬\\Ed╬r(╠╬\\%s╬r) = 0\n", P, S);
        } else {
            Doc_Printf(doc, "%sF╬\\Ed╬r(╠╬\\%s╬r) = F╬\\N,Ed╬r%ssin(║)", P, S, X);
            if (t.f_Vs > 0.001) Doc_Printf(doc, " + F╬\\V%s,Ed╬r%scos(║)", S, X);
            Doc_Printf(doc, " = %.2lf kN/cm\n", Unit_N_per_m_To_kN_per_cm(rec->F_sigma));
        }
        if (std::fabs(rec->F_tau_s) < 0.001) {
            Doc_Printf(doc, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", P, S);
        } else {
            Doc_Printf(doc, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\N,Ed╬r%scos(║)", P, S, X);
            if (t.f_Vs > 0.001) Doc_Printf(doc, " - F╬\\V%s,Ed╬r%ssin(║)", S, X);
            Doc_Printf(doc, " = %.2lf kN/cm\n", Unit_N_per_m_To_kN_per_cm(rec->F_tau_s));
        }
        if (std::fabs(rec->F_tau_p) < 0.001)
            Doc_Printf(doc, "%sF╬\\Ed╬r(Í╬\\%s╬r) = 0\n", P, Pa);
        else
            Doc_Printf(doc, "%sF╬\\Ed╬r(Í╬\\%s╬r) = F╬\\V%s,Ed╬r = %.2lf kN/cm\n", P, Pa, Pa,
                       Unit_N_per_m_To_kN_per_cm(rec->F_tau_p));
    }
}

// The resultant in N/mm; slot and plug welds carry no force across the throat.
void calc_resultant(const Weld_Conn_Rec *rec, Throat_Rec &t)
{
    const bool shear_only = !is_fillet_or_butt(rec->weld);
    t.F_w = (shear_only ? std::hypot(rec->F_tau_s, rec->F_tau_p)
                        : std::sqrt(rec->F_sigma * rec->F_sigma + rec->F_tau_s * rec->F_tau_s +
                                    rec->F_tau_p * rec->F_tau_p)) *
            0.001;
}

void print_resultant(const Weld_Conn_Rec *rec, const Throat_Rec &t, FILE *doc, int level)
{
    if (level < 1) return;
    const char *P = doc_message_prefix, *S = doc_index_perp, *Pa = doc_index_par;
    if (level >= 2) Doc_Printf(doc, kHeadingResultant, P);
    Doc_Printf(doc, "%s", P);
    if (level == 1) Doc_Printf(doc, "resultierende Nahtkraft: ");
    if (!is_fillet_or_butt(rec->weld))
        Doc_Printf(doc, "F╬\\w,Ed╬r = (F╬\\Ed╬r(Í╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r", S, Pa);
    else
        Doc_Printf(doc,
                   "F╬\\w,Ed╬r = (F╬\\Ed╬r(╠╬\\%s╬r)² + F╬\\Ed╬r(Í╬\\%s╬r)² + "
                   "F╬\\Ed╬r(Í╬\\%s╬r)²)╬/1/2╬r",
                   S, S, Pa);
    Doc_Printf(doc, " = %.2lf kN/cm\n", Unit_N_per_mm_To_kN_per_cm(t.F_w));
}

// Load mode 0: forces per length on the throat section from the internal forces.
[[nodiscard]] int throat_forces_from_internal(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    Throat_Rec t;
    if (throat_inputs_missing(rec, t, doc, level)) return 1;
    calc_line_forces(rec, t);
    print_line_forces(rec, t, doc, level);
    calc_throat_components(rec, t);
    print_throat_components(rec, t, doc, level);
    calc_resultant(rec, t);
    print_resultant(rec, t, doc, level);
    const double a = rec->weld.a;
    if (a < 0.001 && t.F_w > 0.001) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar");
        rec->F_w_Ed_work = 0.0;
        return 1;
    }
    rec->sigma_w_Ed = a >= 0.001 ? t.F_w / a : 0.0;
    rec->F_w_Ed = rec->F_w_Ed_work = t.F_w * 1000.0;
    return 0;
}

// Directional method: the throat stresses and the two conditions.
[[nodiscard]] int check_directional(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot, *S = doc_index_perp, *Pa = doc_index_par;
    const Weld_Rec &w = rec->weld;
    const double a = w.a;
    double f_u, beta_w;
    Weld_Get_Governing_Material(&rec->plate1, &rec->plate2, &f_u, &beta_w);
    const double gamma_M2 = Weld_Conn_Get_Gamma_M2(rec);
    const double f1 = beta_w * gamma_M2 > 1e-12 ? f_u / (beta_w * gamma_M2) : 0.0;
    const double f2 = gamma_M2 > 1e-12 ? 0.9 * f_u / gamma_M2 : 0.0;
    rec->f_w1_d = f1;
    rec->f_w2_d = f2;

    const bool loads = rec->with_loads != 0;
    auto fail_stresses = [&]() {
        rec->sigma_s = rec->tau_s = rec->tau_p = 0.0;
        rec->sigma_w1_Ed = 0.0;
        rec->U_max = 1000.0;
        return 1;
    };
    if (loads) {
        if (rec->load_mode == 0 || rec->load_mode == 1) {
            if (rec->load_mode == 0 && throat_forces_from_internal(rec, doc, level)) return fail_stresses();
            const double Fs = rec->F_sigma, Fts = rec->F_tau_s, Ftp = rec->F_tau_p;
            const bool any_force = std::fabs(Fs) > 0.001 || std::fabs(Fts) > 0.001 || std::fabs(Ftp) > 0.001;
            if (a < 0.001) {
                if (any_force) {
                    if (level >= 2) Doc_Printf(doc, kHeadingStresses, P);
                    Nachweis_Red_Line(doc, NACHWEIS_RED_CALC,
                                      "wirksame Nahtdicke = 0  ê  Spannungen nicht ermittelbar");
                    return fail_stresses();
                }
                rec->sigma_s = rec->tau_s = rec->tau_p = 0.0;
            } else {
                rec->sigma_s = std::fabs(Fs) * 0.001 / a;
                rec->tau_s = std::fabs(Fts) * 0.001 / a;
                rec->tau_p = std::fabs(Ftp) * 0.001 / a;
            }
            if (!is_fillet_or_butt(w)) rec->sigma_s = 0.0;
            if (level == 1) {
                if (rec->sigma_s > 0.001 || rec->tau_s > 0.001 || rec->tau_p > 0.001) {
                    Doc_Printf(doc, "%sSpannungen auf der wirksamen Nahtfläche:  ", P);
                    if (std::fabs(Fs) > 0.001) Doc_Printf(doc, "╠╬\\%s╬r = %.2lf N/mm²  ", S, rec->sigma_s);
                    if (std::fabs(Fts) > 0.001) Doc_Printf(doc, "Í╬\\%s╬r = %.2lf N/mm²  ", S, rec->tau_s);
                    if (std::fabs(Ftp) > 0.001) Doc_Printf(doc, "Í╬\\%s╬r = %.2lf N/mm²  ", Pa, rec->tau_p);
                    Doc_Printf(doc, "\n");
                }
            } else if (level >= 2) {
                Doc_Printf(doc, kHeadingStresses, P);
                Doc_Printf(doc, "%s", P);
                if (rec->sigma_s < 0.001)
                    Doc_Printf(doc, "╠╬\\%s╬r = 0,", S);
                else
                    Doc_Printf(doc, "╠╬\\%s╬r = F╬\\Ed╬r(╠╬\\%s╬r)/a = %.2lf N/mm²,", S, S, rec->sigma_s);
                if (rec->tau_s < 0.001)
                    Doc_Printf(doc, "  Í╬\\%s╬r = 0,", S);
                else
                    Doc_Printf(doc, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²,", S, S, rec->tau_s);
                if (rec->tau_p < 0.001)
                    Doc_Printf(doc, "  Í╬\\%s╬r = 0\n", Pa);
                else
                    Doc_Printf(doc, "  Í╬\\%s╬r = F╬\\Ed╬r(Í╬\\%s╬r)/a = %.2lf N/mm²\n", Pa, Pa, rec->tau_p);
            }
        }
        // Load mode 2: the given stresses.
    }

    // Condition 1.
    if (level >= 2) Doc_Printf(doc, "%sBedingung 1:\n", P);
    if (loads) {
        rec->sigma_w1_Ed = std::sqrt(rec->sigma_s * rec->sigma_s +
                                     3.0 * (rec->tau_s * rec->tau_s + rec->tau_p * rec->tau_p));
        if (level >= 1)
            Doc_Printf(doc,
                       "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.2lf "
                       "N/mm²\n",
                       P, S, X, S, Pa, rec->sigma_w1_Ed);
    }
    auto print_f1 = [&]() {
        Doc_Printf(doc, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", P);
        Doc_Printf(doc, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.2lf N/mm²", X, f1);
        if (level >= 2) Doc_Printf(doc, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
        Doc_Printf(doc, "\n");
    };
    // A fully penetrated butt weld carries what the weaker part joined
    // carries (EN 1993-1-8 4.7.1); it is held to the second condition of the
    // directional method as well, which is stricter where 0.9 f_u / gamma_M2
    // is below f_y / gamma_M0 (S355, S460): its line says why.
    const bool full_butt = is_full_butt(w);
    auto print_f2 = [&]() {
        Doc_Printf(doc, "%sTragfähigkeit einer Schweißnaht (Bed.2):  ", P);
        Doc_Printf(doc, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.2lf N/mm²", X, f2);
        if (level >= 2) Doc_Printf(doc, ",  f╬\\u╬r = %.1lf N/mm²", f_u);
        if (full_butt)
            Doc_Printf(doc,
                       "  (Bedingung des richtungsbezogenen Verfahrens EN 1993-1-8 4.5.3.2(6), auch für die "
                       "durchgeschweißte Naht: strenger als 4.7.1, wo f╬\\2w,d╬r < f╬\\y,d╬r)");
        Doc_Printf(doc, "\n");
    };
    if (level >= 1) print_f1();
    if (loads) {
        // A stress without a strength to set against it leaves the weld
        // unverified: the check cannot be passed.
        bool not_verified = false;
        switch (Nachweis_Guard_Resistance(doc, "f╬\\1w,d╬r", f1)) {
        case NACHWEIS_RESISTANCE_NEGATIVE:
            return 1;
        case NACHWEIS_RESISTANCE_ZERO:
            not_verified = rec->sigma_w1_Ed > 0.001;
            break;
        default:
            stress_verdict(rec, doc, label, 1, rec->sigma_w1_Ed, f1);
        }

        // Condition 2.
        if (std::fabs(rec->sigma_s) > 0.001) {
            rec->sigma_w2_Ed = std::fabs(rec->sigma_s);
            if (level >= 2) Doc_Printf(doc, "%sBedingung 2:\n", P);
            if (level >= 1) {
                Doc_Printf(doc, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.2lf N/mm²\n", P, S, rec->sigma_w2_Ed);
                print_f2();
            }
            if (rec->sigma_w2_Ed < -0.001) {
                Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "╬HFehler╬r: ╠╬\\2,w,Ed╬r < 0");
                return 1;
            }
            switch (Nachweis_Guard_Resistance(doc, "f╬\\2w,d╬r", f2)) {
            case NACHWEIS_RESISTANCE_NEGATIVE:
                return 1;
            case NACHWEIS_RESISTANCE_ZERO:
                not_verified = true;
                break;
            default:
                stress_verdict(rec, doc, label, 2, rec->sigma_w2_Ed, f2);
            }
        }
        if (not_verified) return 1;
    } else {
        if (level >= 2) Doc_Printf(doc, "%sBedingung 2:\n", P);
        if (level >= 1) {
            print_f2();
        } else {
            Doc_Printf(doc, "%sTragfähigkeiten einer Schweißnaht:", P);
            Doc_Printf(doc, "  f╬\\1w,d╬r = %.2lf N/mm²", f1);
            Doc_Printf(doc, ", f╬\\2w,d╬r = %.2lf N/mm²", f2);
            Doc_Printf(doc, "\n");
        }
    }
    return 0;
}

// Simplified method: F_w,Ed against F_w,Rd.
[[nodiscard]] int check_simplified(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label)
{
    const char *P = doc_message_prefix;
    if (rec->with_loads && Weld_Calc_Throat_Forces(rec, doc, level)) {
        rec->U_max = 1000.0;
        return 1;
    }
    const int negative = Weld_Calc_Fvw_Frd(rec, doc, level);
    if (!rec->with_loads) {
        if (level == 0)
            Doc_Printf(doc, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/cm\n", P,
                       Unit_N_per_m_To_kN_per_cm(rec->F_w_Rd));
        return negative;
    }
    if (rec->F_w_Ed_work < -0.001) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "╬HFehler╬r: F╬\\w,Ed╬r < 0");
        return 1;
    }
    switch (Nachweis_Guard_Resistance(doc, "F╬\\w,Rd╬r", rec->F_w_Rd)) {
    case NACHWEIS_RESISTANCE_NEGATIVE:
        return 1;
    case NACHWEIS_RESISTANCE_ZERO:
        // A force without a resistance leaves the weld unverified.
        return rec->F_w_Ed_work > 0.001 ? 1 : 0;
    default:
        simplified_verdict(rec, doc, label);
        return 0;
    }
}

// Indent of a report block: 0.3 cm more until closed.
struct Block_Indent {
    FILE *doc;
    bool open = false;
    explicit Block_Indent(FILE *d) : doc(d) {}
    void raise()
    {
        if (!doc || open) return;
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        open = true;
    }
    void close()
    {
        if (!open) return;
        Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
        open = false;
    }
    ~Block_Indent() { close(); }
};

void angle_line(FILE *doc, int level, double angle)
{
    Doc_Printf(doc, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", doc_message_prefix, level >= 2 ? "╬H" : "", angle);
}

// Welding with filler plates: the throat the weld needs to pass the filler.
void check_filler(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const bool detail = doc && level > 1;
    Block_Indent indent(doc);
    Doc_Printf(doc, "%s╬HSchweißen mit Futterblechen\n", P);
    indent.raise();

    double th = rec->weld.theta * kDegToRad;
    if (rec->side == 0 && th > kPi / 2.0) th = kPi - th;
    if (detail && std::fabs(th - kPi / 2.0) > 0.001)
        Doc_Printf(doc, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", P, th / kDegToRad);
    const double c = std::cos(th / 2.0);
    const double a = rec->weld.a;

    double a_erf;
    if (rec->U_max >= 0.001) {
        a_erf = rec->U_max * a;
        if (detail)
            Doc_Printf(doc,
                       "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  "
                       "U╬\\max╬r = %.3lf\n",
                       P, X, a_erf, rec->U_max);
    } else {
        a_erf = a;
        if (detail) Doc_Printf(doc, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", P, a_erf);
    }
    if (a_erf < 3.0 - 0.001) {
        if (detail)
            Doc_Printf(doc, "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n", P,
                       a_erf, 3.0, 3.0);
        a_erf = 3.0;
    }
    const double a1 = c > 1e-12 ? a_erf / c : a_erf;
    if (detail)
        Doc_Printf(doc,
                   "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = "
                   "%.1lf mm,  cos(┌/2) = %.3lf\n",
                   P, a1, c);
    const bool through = rec->t_p < a1 - 0.001;
    if (through) {
        a_erf = (a1 + rec->t_p) * c;
        if (detail)
            Doc_Printf(doc, "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n", P);
        if (level >= 1) {
            Doc_Printf(doc, "%s", P);
            if (level != 1) Doc_Printf(doc, "  ");
            Doc_Printf(doc,
                       "erforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = "
                       "%.1lf mm\n",
                       X, a_erf);
        }
    } else if (level >= 1) {
        if (level == 1) {
            Doc_Printf(doc, "%s", P);
        } else {
            Doc_Printf(doc, "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n", P);
            Doc_Printf(doc, "%s", P);
            Doc_Printf(doc, "  ");
        }
        Doc_Printf(doc,
                   "Verbindung der Bauteile mit dem Futterblech mittels separater Schweißnähte "
                   "der Dicke 2 x a╬\\erf╬r = %.1lf mm.\n",
                   a_erf);
    }
    if (!rec->with_loads) {
        if (level == 0)
            Doc_Printf(doc, through ? "%sa╬\\erf╬r = %.1lf mm\n" : "%s2 x a╬\\erf╬r = %.1lf mm\n", P, a_erf);
    } else {
        const double U_f = a > 0.001 ? Nachweis_Round_U(a_erf / a) : 1000.0;
        const Nachweis_Condition_Rec enough = Nachweis_Condition_U(U_f, NACHWEIS_AT_LEAST);
        const bool ok = enough.ok;
        Doc_Printf(doc, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm  %s\n", P, a, enough.relation,
                   a_erf, Nachweis_Verdict(doc, ok));
        // A throat short of the one the filler plate needs fails the weld:
        // the utilisation carries the failure into the summary and to the
        // caller. A throat that suffices leaves the strength utilisation alone.
        if (!ok) rec->U_max = Nachweis_Max_U(rec->U_max, U_f);
    }
}

void summary(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    if (!rec->with_loads || !rec->summary) return;
    Nachweis_Print_Summary(doc, level, rec->U_max, (rec->result_flags & WELD_RESULT_NOT_VERIFIED) != 0);
}

void clear_results(Weld_Conn_Rec *rec)
{
    rec->result_flags = 0;
    rec->sigma_w1_Ed = rec->sigma_w2_Ed = rec->f_w1_d = rec->f_w2_d = 0.0;
    rec->F_w_Ed_work = rec->F_w_Rd = rec->f_vw_d = rec->A_w = rec->U_max = 0.0;
}

// Plug welds: resistance over the effective area, referred to the perimeter.
[[nodiscard]] int calc_plug(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label)
{
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const Weld_Rec &w = rec->weld;
    if (rec->with_loads) {
        if (rec->load_mode == 0) {
            if (Weld_Calc_Throat_Forces(rec, doc, level)) return 1;
        } else if (rec->load_mode == 2) {
            rec->F_w_Ed_work = rec->sigma_w_Ed * w.a * 1000.0;
        } else {
            rec->F_w_Ed_work = rec->F_w_Ed;
        }
    }
    const double extra = std::max(w.l - w.d, 0.0);
    rec->A_w = (kPi * w.d / 4.0 + extra) * w.d;
    if (level >= 1)
        Doc_Printf(doc, "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n", P, X, X,
                   Unit_mm2_To_cm2(rec->A_w));
    double f_u, beta_w;
    Weld_Get_Governing_Material(&rec->plate1, &rec->plate2, &f_u, &beta_w);
    const double gamma_M2 = Weld_Conn_Get_Gamma_M2(rec);
    rec->f_vw_d = Weld_Design_Shear_Strength(f_u, beta_w, gamma_M2);
    if (level > 1) Weld_Print_Shear_Strength(doc, rec->f_vw_d, 2, true, f_u, beta_w);
    const double perimeter = kPi * w.d + 2.0 * extra;
    rec->F_w_Rd = perimeter > 1e-9 ? rec->f_vw_d * rec->A_w / perimeter * 1000.0 : 0.0;
    if (level >= 1) {
        Doc_Printf(doc,
                   "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
                   "f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/cm",
                   P, X, X, X, Unit_N_per_m_To_kN_per_cm(rec->F_w_Rd));
        if (level == 1) Doc_Printf(doc, ",  f╬\\vw,d╬r = %.2lf N/mm²", rec->f_vw_d);
        Doc_Printf(doc, "\n");
    }
    return guarded_simplified_verdict(rec, doc, label);
}

} // namespace

int Weld_Calc_Throat_Forces(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    if (!rec) return 1;
    if (!doc) level = 0;
    const char *P = doc_message_prefix, *X = doc_mult_dot;
    const double a = rec->weld.a;
    switch (rec->load_mode) {
    case 0:
        return throat_forces_from_internal(rec, doc, level);
    case 1:
        if (a < 0.001 && rec->F_w_Ed > 0.001) {
            if (level >= 2) Doc_Printf(doc, kHeadingResultant, P);
            Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "wirksame Nahtdicke = 0  ê  Kraft nicht wirksam");
            rec->F_w_Ed_work = 0.0;
            return 1;
        }
        rec->F_w_Ed_work = rec->F_w_Ed;
        if (level >= 1 && rec->weld.l_w > 0.1) {
            Doc_Printf(doc, "%s", P);
            Doc_Printf(doc, level == 1 ? "Nahtkraft "
                                       : "Bemessungswert der auf die wirksame Nahtfläche "
                                         "einwirkenden Kraft ");
            Doc_Printf(doc, "F╬\\w,Ed╬r = %.2lf kN/cm\n", Unit_N_per_m_To_kN_per_cm(rec->F_w_Ed));
        }
        rec->sigma_w_Ed = a >= 0.001 ? rec->F_w_Ed * 0.001 / a : 0.0;
        return 0;
    case 2:
        if (a < 0.001 && rec->sigma_w_Ed > 0.001) {
            if (level >= 2) Doc_Printf(doc, kHeadingResultant, P);
            Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "wirksame Nahtdicke = 0  ê  Kraft nicht ermittelbar");
            rec->F_w_Ed_work = 0.0;
            return 1;
        }
        rec->F_w_Ed_work = rec->sigma_w_Ed * a * 1000.0;
        if (level >= 1) {
            if (level == 1) {
                Doc_Printf(doc, "%s", P);
                Doc_Printf(doc, "resultierende Nahtkraft ");
            } else {
                Doc_Printf(doc, kHeadingResultant, P);
                Doc_Printf(doc, "%s", P);
            }
            Doc_Printf(doc, "F╬\\w,Ed╬r = ╠╬\\w,Ed╬r%sa", X);
            Doc_Printf(doc, " = %.2lf kN/cm\n", Unit_N_per_m_To_kN_per_cm(rec->F_w_Ed_work));
        }
        rec->F_w_Ed = rec->F_w_Ed_work;
        return 0;
    default:
        return 0;
    }
}

int Weld_Check_Fillet(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label)
{
    if (!rec) return 1;
    if (!label) label = "";
    if (!doc) level = 0;
    if (rec->options & WELD_OPT_DIRECTIONAL) return check_directional(rec, doc, level, label);
    return check_simplified(rec, doc, level, label);
}

int Weld_Check_Butt(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label)
{
    if (!rec) return 1;
    if (!label) label = "";
    if (!doc) level = 0;
    Weld_Rec &w = rec->weld;
    const double t = w.theta < 0.001 ? std::min(rec->plate1.t, rec->plate2.t) : rec->plate2.t;
    if (!w.full_penetration) {
        const bool through = (rec->side == 1 || rec->side == 2) ? std::fabs(w.a - t) < 0.001
                                                                : std::fabs(w.a - t / 2.0) < 0.001;
        if (!through) return Weld_Check_Fillet(rec, doc, level, label);
        if (level >= 2)
            Doc_Printf(doc, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", doc_message_prefix, w.a);
    }
    // Fully penetrated: one weld whose throat is the plate thickness. A partial
    // weld through the whole thickness carries the whole force like one that is
    // marked fully penetrated, so it is treated as one while it is checked.
    const double saved_a = w.a;
    const int saved_side = rec->side, saved_full = w.full_penetration;
    w.a = t;
    rec->side = 1;
    w.full_penetration = 1;
    int result = 0;
    if (rec->options & WELD_OPT_DIRECTIONAL) {
        result = Weld_Check_Fillet(rec, doc, level, label);
    } else {
        bool failed = false;
        if (rec->with_loads) {
            if (rec->load_mode == 0) {
                if (Weld_Calc_Throat_Forces(rec, doc, level)) {
                    rec->U_max = 1000.0;
                    failed = true;
                }
            } else if (rec->load_mode == 2) {
                rec->F_w_Ed_work = rec->sigma_w_Ed * t * 1000.0;
            } else {
                rec->F_w_Ed_work = rec->F_w_Ed;
            }
        }
        if (failed) {
            result = 1;
        } else {
            // With a load the guard judges F_w,Rd; without one the resistance
            // is the result, and one that cannot be given (no partial factors,
            // a negative one) fails the weld, as it fails a fillet weld.
            const int no_resistance = Weld_Calc_Fvw_Frd(rec, doc, level);
            result = rec->with_loads ? guarded_simplified_verdict(rec, doc, label) : no_resistance;
        }
    }
    w.a = saved_a;
    rec->side = saved_side;
    w.full_penetration = saved_full;
    return result;
}

int Weld_Calc(Weld_Conn_Rec *rec, FILE *doc, int level, int messages, const char *label)
{
    if (!rec) return 1;
    if (!label) label = "";
    if (!doc) level = 0;
    const char *P = doc_message_prefix;
    clear_results(rec);

    int not_load_bearing = 0;
    if (!rec->checked && Weld_Conn_Check(rec, doc, messages, level > 1, &not_load_bearing)) {
        rec->result_flags |= WELD_RESULT_NOT_VERIFIED;
        rec->U_max = -1.0;
        summary(rec, doc, level);
        return 1;
    }
    if (rec->checked) not_load_bearing = Weld_Conn_Not_Load_Bearing(rec);
    Weld_Rec &w = rec->weld;
    // A fillet weld shorter than 30 mm or 6 a may not be designed to carry
    // load (EN 1993-1-8 4.5.1): the input check has marked it "statisch nicht
    // wirksam"; it has no resistance and cannot be verified.
    if (not_load_bearing) {
        rec->result_flags |= WELD_RESULT_NOT_VERIFIED;
        rec->U_max = -1.0;
        summary(rec, doc, level);
        return 1;
    }
    if ((rec->options & WELD_OPT_CHECK_ONLY) || w.type < WELD_FILLET || w.type > WELD_PLUG) {
        summary(rec, doc, level);
        return 0;
    }
    // Every resistance reads gamma_M2 through the record: without partial
    // factors the weld cannot be verified.
    if (!rec->gamma) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT,
                          "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden");
        rec->result_flags |= WELD_RESULT_NOT_VERIFIED;
        rec->U_max = -1.0;
        summary(rec, doc, level);
        return 1;
    }

    const int failed = WELD_RESULT_NOT_VERIFIED | WELD_RESULT_CALC_FAILED;
    Block_Indent indent(doc);
    // The heading of the resistance block, the block's lines one step deeper.
    auto heading = [&](const char *text) {
        if (level <= 1) return;
        Doc_Printf(doc, "%s╬HTragfähigkeit %s\n", P, text);
        indent.raise();
    };
    switch (w.type) {
    case WELD_FILLET: {
        heading("einer Kehlnaht");
        const double theta = w.theta;
        if (rec->side == 0 && theta > 0.1 && std::fabs(theta - 90.0) > 0.001) {
            // A double fillet weld at an oblique joint: each weld with its own angle.
            const double angles[2] = {theta, 180.0 - theta};
            for (double angle : angles) {
                w.theta = angle;
                if (doc) angle_line(doc, level, angle);
                if (Weld_Check_Fillet(rec, doc, level, label)) rec->result_flags |= failed;
            }
            w.theta = theta;
        } else if (Weld_Check_Fillet(rec, doc, level, label)) {
            rec->result_flags |= failed;
        }
        indent.close();
        if (rec->result_flags == 0 && rec->filler) check_filler(rec, doc, level);
        break;
    }
    case WELD_SLOT:
        heading("einer Schlitznaht");
        if (Weld_Check_Fillet(rec, doc, level, label)) rec->result_flags |= failed;
        break;
    case WELD_BUTT: {
        const double theta = w.theta;
        const double first = theta > 0.1 ? 180.0 - theta : theta;
        if (level > 1) {
            Doc_Printf(doc, "%s╬HTragfähigkeit einer ", P);
            if (!w.full_penetration) Doc_Printf(doc, "nicht ");
            Doc_Printf(doc, "durchgeschweißten Stumpfnaht\n");
            indent.raise();
        }
        const bool twice =
            !w.full_penetration && rec->side == 0 && theta > 0.1 && std::fabs(theta - 90.0) > 0.001;
        w.theta = first;
        if (twice && doc) angle_line(doc, level, first);
        if (Weld_Check_Butt(rec, doc, level, label)) rec->result_flags |= failed;
        w.theta = theta;
        if (twice) {
            if (doc) angle_line(doc, level, theta);
            if (Weld_Check_Butt(rec, doc, level, label)) rec->result_flags |= failed;
        }
        break;
    }
    case WELD_PLUG:
        heading("von Lochschweißungen");
        if (calc_plug(rec, doc, level, label)) rec->result_flags |= failed;
        break;
    default:
        break;
    }
    indent.close();

    summary(rec, doc, level);
    if (rec->result_flags) {
        rec->U_max = -1.0;
        return 1;
    }
    return 0;
}
