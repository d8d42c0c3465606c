// Tension resistance of the equivalent T-stub, with its report.
#include "stahl_ec3/elements/tstubres.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltres.h"
#include "stahl_ec3/elements/tstubcheck.h"
#include "stahl_ec3/elements/weldres.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;
const char *const kPrefixBox = "Äquivalenter T-Stummel (Zug)\n";
const char *const kPrefixDoc = "Äquivalenter T-Stummel (Zug): ";

// Summary of a verified T-stub: maximum utilisation and the final verdict.
int Summary(Tstub_Rec *r, FILE *out, int detail)
{
    if (r->with_loads && r->print_summary)
        Nachweis_Print_Summary(out, detail, r->U_max, (r->result_flags & TSTUB_RESULT_FAILED) != 0);
    return r->result_flags & TSTUB_RESULT_FAILED;
}

// Two-line or one-line printout of a pair of plastic moments.
void Print_Moments(FILE *o, bool full, bool same, bool ultimate, bool stiffener, double M1, double M2,
                   double t, double f, double gamma)
{
    if (!o) return;
    const char *X = doc_mult_dot, *P = doc_message_prefix;
    // The names differ between the flange and the stiffener, the strength and
    // its safety factor between yield and ultimate; the lines are the same.
    const char *pl = stiffener ? "pl,st" : "pl";
    const char *tn = stiffener ? "st" : "f";
    const char *fn = ultimate ? (stiffener ? "u,st" : "u") : (stiffener ? "y,st" : "y");
    const char *gn = ultimate ? "M2" : "M0";
    if (same)
        Doc_Printf(o,
                   "%sfür Modus 1+2:  M╬\\%s,Rd╬r = (0.25%s▓l╬\\eff╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r = "
                   "%.2lf kNm",
                   P, pl, X, X, tn, X, fn, gn, M1 * 1e-6);
    else
        Doc_Printf(o,
                   "%sfür Modus 1:  M╬\\%s,1,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r "
                   "= %.2lf kNm",
                   P, pl, X, X, tn, X, fn, gn, M1 * 1e-6);
    if (full)
        Doc_Printf(o, ",  t╬\\%s╬r = %.1lf mm,  f╬\\%s╬r = %.1lf N/mm²,  └╬\\%s╬r = %.2lf", tn, t, fn, f, gn,
                   gamma);
    Doc_Printf(o, "\n");
    if (!same)
        Doc_Printf(o,
                   "%sfür Modus 2:  M╬\\%s,2,Rd╬r = (0.25%s▓l╬\\eff,2╬r%st╬\\%s╬r╬/2╬r%sf╬\\%s╬r) / └╬\\%s╬r "
                   "= %.2lf kNm\n",
                   P, pl, X, X, tn, X, fn, gn, M2 * 1e-6);
}

void Set_Tabs(double indent, double first, double second)
{
    const double positions[2] = {indent / 0.3 + first, indent / 0.3 + second};
    Doc_Set_Tabs(2, nullptr, positions, 2);
}

} // namespace

int Tstub_Calc_Resistance(Tstub_Rec *r, FILE *out, int detail, int embedded)
{
    if (!r) return 1;
    const char *P = doc_message_prefix, *X = doc_mult_dot;

    // Preparation.
    r->n_sr = Tstub_Bolts_Per_Row(r->n_sr);
    r->result_flags = 0;
    r->F_T_Rd = r->leff_weld = r->psi_F = r->reserved_result = r->U_max = 0.0;
    r->flange.b = r->stiffener.b = 0.0;
    const int kind = Tstub_Prepare_Input(r);
    const double d_p = r->bolt.washer_d;
    int input_error = Tstub_Check_Rows(r, kind, d_p, out, 1);
    const bool four = r->n_sr == 4;
    const Matl_Gamma_Rec *g = r->gamma;
    if (!g || g->gamma_M0 < 0.001 || g->gamma_M2 < 0.001) {
        input_error = 1;
        Doc_Printf(out, "%s%sTeilsicherheitsbeiwerte └╬\\M0╬r, └╬\\M2╬r fehlen %s\n", P, kPrefixDoc,
                   Doc_Get_Mark_Red());
    }
    if (r->n_b < 1 || r->n_b > TSTUB_MAX_ROWS) {
        input_error = 1;
        Doc_Printf(out, "%s%sAnzahl Schraubenreihen n╬\\b╬r = %d unzulässig %s\n", P, kPrefixDoc, r->n_b,
                   Doc_Get_Mark_Red());
    }
    if (Tstub_Check_Flange_Dimensions(r, d_p, out, 1, kPrefixBox, kPrefixDoc)) input_error = 1;
    if (Plate_Check(&r->flange, out, 1, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, kPrefixDoc))
        input_error = 1;
    if (four && r->stiffener.t > 0.1 &&
        Plate_Check(&r->stiffener, out, 1, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, kPrefixDoc))
        input_error = 1;
    if (Bolt_Check(&r->bolt, out, 1)) input_error = 1;
    if (input_error) {
        r->result_flags |= TSTUB_RESULT_FAILED;
        if (embedded) return 1;
        r->U_max = -1.0;
        return Summary(r, out, detail);
    }

    const double t_f = r->flange.t;
    const double t2 = r->t2 > 0.1 ? r->t2 : t_f;
    const double t_bp = !four && r->backing_plates ? r->t_bp : 0.0;
    const bool l_stub = Tstub_Is_L_Stub(r) != 0;
    const int method = r->method_4;
    const int n_b = r->n_b, n_sr = r->n_sr;

    // Heading; `base` is the indent of the heading's block.
    const bool pr = out && detail >= 1, full = out && detail >= 2;
    FILE *o1 = pr ? out : nullptr, *o2 = full ? out : nullptr;
    const double indent0 = Doc_Get_Left_Indent(), base = indent0 + 0.3;
    if (pr) {
        Doc_Printf(out, "%s", P);
        if (detail == 1)
            Doc_Printf(out, "Grenzzugkraft des T-Stummelflanschs:");
        else
            Doc_Printf(out, "╬HGrenzzugkraft des T-Stummelflanschs");
        Doc_Printf(out, "\n");
        Doc_Set_Left_Indent(base);
    }
    auto at = [&](double deeper) {
        if (pr) Doc_Set_Left_Indent(base + deeper);
    };
    const double formula_indent = full ? 0.3 : 0.0;
    auto end_heading = [&] {
        if (pr) Doc_Set_Left_Indent(indent0);
    };

    const double S1 = r->sum_leff_1, S2 = r->sum_leff_2, e_min = r->e_min, m = r->m_calc;
    const bool invalid = S1 < 0.001 || S2 < 0.001 || e_min < 0.001 || m < 0.001;

    // Lever arms.
    const double w2 = r->w, w3 = r->e, w1 = r->b_p - 2.0 * (w2 + w3);
    double n, n1 = 0.0, n2 = 0.0, m_s = 0.0, n_s = 0.0;
    if (!four || kind == TSTUB_KIND_EXTENSION) {
        n = std::min(e_min, 1.25 * m);
        Doc_Printf(o2, "%sn = min(e╬\\min╬r,1.25%sm) = %.1lf mm,  e╬\\min╬r = %.1lf mm,  m = %.1lf mm\n", P,
                   X, n, e_min, m);
    } else if (method == 1) {
        n = 1.25 * m;
        Doc_Printf(o2, "%sn = 1.25%sm = %.1lf mm,  m = %.1lf mm\n", P, X, n, m);
        if (r->m2 > 0.001) {
            m_s = r->m2;
            n_s = 1.25 * m_s;
            Doc_Printf(o2, "%sn╬\\s╬r = 1.25%sm╬\\s╬r = %.1lf mm,  m╬\\s╬r = m╬\\2╬r = %.1lf mm\n", P, X, n_s,
                       m_s);
        }
    } else {
        n1 = w2;
        n = std::min(1.25 * m, w2 + e_min);
        n2 = std::min(e_min, 1.25 * m + n1);
        Doc_Printf(o2, "%sm = %.1lf mm,  n = min(w+e╬\\min╬r,1.25%sm) = %.1lf mm\n", P, m, X, n);
        Doc_Printf(o2,
                   "%sn╬\\1╬r = w = %.1lf mm,  n╬\\2╬r = min(e╬\\min╬r,1.25%sm+n╬\\1╬r) = %.1lf mm,  "
                   "e╬\\min╬r = %.1lf mm\n",
                   P, n1, X, n2, e_min);
    }
    if (invalid) {
        r->result_flags |= TSTUB_RESULT_FAILED;
        r->U_max = -1.0;
        end_heading();
        return Summary(r, out, detail);
    }

    // Plastic moments (N mm).
    const bool ult = r->ultimate != 0;
    const double f = ult ? r->flange.material.f_u : r->flange.material.f_y;
    const double gm = ult ? g->gamma_M2 : g->gamma_M0;
    const double M1 = 0.25 * S1 * t_f * t_f * f / gm;
    const double M2 = 0.25 * S2 * t_f * t_f * f / gm;
    const bool same = std::fabs(S1 - S2) < 0.1;
    if (full) {
        Doc_Printf(out, "%saufnehmbare plastische Momente:\n", P);
        at(0.3);
    }
    Print_Moments(o1, full, same, ult, false, M1, M2, t_f, f, gm);
    double Mst1 = 0.0, Mst2 = 0.0;
    if (four && method == 1 && r->row_inner && r->row_next_to_stiffener && r->ih2) {
        const double t_st = r->stiffener.t;
        const double f_st = ult ? r->stiffener.material.f_u : r->stiffener.material.f_y;
        Mst1 = 0.25 * S1 * t_st * t_st * f_st / gm;
        Mst2 = 0.25 * S2 * t_st * t_st * f_st / gm;
        Print_Moments(o1, full, same, ult, true, Mst1, Mst2, t_st, f_st, gm);
    }
    double M_bp = 0.0;
    if (!four && kind == TSTUB_KIND_COLUMN_FLANGE && r->backing_plates) {
        M_bp = 0.25 * S1 * t_bp * t_bp * f / gm;
        Doc_Printf(o1,
                   ult ? "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\u╬r) "
                         "/ └╬\\M2╬r = %.2lf kNm"
                       : "%sFlanschverstärkung:  M╬\\bp,Rd╬r = (0.25%s▓l╬\\eff,1╬r%st╬\\bp╬r╬/2╬r%sf╬\\y╬r) "
                         "/ └╬\\M0╬r = %.2lf kNm",
                   P, X, X, X, M_bp * 1e-6);
        Doc_Printf(o2,
                   ult ? ",  f╬\\u╬r = %.1lf N/mm²,  └╬\\M2╬r = %.2lf"
                       : ",  f╬\\y╬r = %.1lf N/mm²,  └╬\\M0╬r = %.2lf",
                   f, gm);
        Doc_Printf(o1, "\n");
    }
    if (full) {
        at(0.0);
        Doc_Printf(out, "%sBemessungswert der Zugtragfähigkeit:\n", P);
        at(0.3);
    }

    // Bolts.
    Doc_Printf(o2, "%sZugtragfähigkeit einer Schraube:  ", P);
    const double F_t =
        Bolt_Calc_Tension_Resistance(&r->bolt, r->ultimate, g->gamma_M2, g->gamma_M7, out, detail);
    const double sum_F_t = n_b * n_sr * F_t;
    if (pr) {
        Doc_Printf(out, "\n");
        Doc_Printf(out, "%sfür Modus 3:  ▓F╬\\t,Rd╬r = %d%sn╬\\b╬r%sF╬\\t,Rd╬r = %.2lf kN", P, n_sr, X, X,
                   sum_F_t * 1e-3);
        if (full) Doc_Printf(out, ",  n╬\\b╬r = %d", n_b);
        Doc_Printf(out, "\n");
    } else if (out) {
        Doc_Printf(out, "\n");
    }
    if (full) at(0.0);

    // Prying: the elongation length of bolts that are not preloaded.
    const bool preloaded = r->bolt.slip_resistant != 0;
    double L_b = 0.0, L_b_star = 0.0;
    if (!four && !preloaded) {
        L_b = Bolt_Calc_Elongation_Length(&r->bolt, t2 + t_f + t_bp, o2, detail);
        L_b_star = 8.8 * m * m * m * r->bolt.area_s * n_b / (S1 * t_f * t_f * t_f);
        Doc_Printf(o2,
                   "%sGrenzdehnlänge L╬\\b╬r╬/*╬r = (8.8%sm╬/3╬r%sA╬\\s╬r%sn╬\\b╬r) / "
                   "(▓l╬\\eff,1╬r%st╬\\f╬r╬/3╬r) = %.1lf mm",
                   P, X, X, X, X, L_b_star);
        Doc_Printf(o2, ",  n╬\\b╬r = %d", n_b);
        Doc_Printf(o2, "\n");
    }

    if (L_b >= L_b_star + 0.001) {
        // No prying forces: modes 1 and 2 together, mode 3.
        const double F12 = 2.0 * M1 / m, F3 = sum_F_t;
        if (pr) {
            if (L_b_star > 0.001) {
                Doc_Printf(out, "%s", P);
                Doc_Printf(out, "L╬\\b╬r = %.1lf mm > %.1lf mm = L╬\\b╬r╬/*╬r  ê  ", L_b, L_b_star);
                Doc_Printf(out, "keine Abstützkräfte !\n");
            }
            Doc_Printf(out,
                       "%sModus 1 und 2: Vollständiges Fließen des T-Stummelflanschs ggf. gleichzeitig mit "
                       "Schraubenversagen\n",
                       P);
            at(formula_indent);
            Doc_Printf(out, "%sF╬\\T,1-2,Rd╬r = (2%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", P, X, F12 * 1e-3);
            at(0.0);
            Doc_Printf(out, "%sModus 3: Schraubenversagen\n", P);
            at(formula_indent);
            Doc_Printf(out, "%sF╬\\T,3,Rd╬r = ▓F╬\\t,Rd╬r = %.2lf kN\n", P, F3 * 1e-3);
            at(0.0);
        }
        r->F_T_Rd = std::min(F12, F3);
        r->leff_weld = S1;
        r->psi_F = 0.0;
        if (l_stub) {
            r->F_T_Rd /= 2.0;
            Doc_Printf(o1, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", P);
        }
        if (out && !(embedded && detail == 0)) {
            Doc_Printf(out, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", P);
            if (pr) Doc_Printf(out, " = min(F╬\\T,1-2,Rd╬r, F╬\\T,3,Rd╬r)");
            Doc_Printf(out, " = %.2lf kN\n", r->F_T_Rd * 1e-3);
        }
    } else {
        if (pr) {
            if (L_b > 0.001)
                Doc_Printf(
                    out,
                    "%sL╬\\b╬r = %.1lf mm ¾ %.1lf mm = L╬\\b╬r╬/*╬r  ê  Abstützkräfte können auftreten !\n",
                    P, L_b, L_b_star);
            else if (full)
                Doc_Printf(out,
                           !four && preloaded
                               ? "%sAbstützkräfte treten bei vorgespannten Schrauben immer auf !\n"
                               : "%sAbstützkräfte treten immer auf !\n",
                           P);
            Doc_Printf(out, "%sBerechnung mit dem %sVerfahren\n", P,
                       r->t62_method == 1 ? "alternativen " : "Standard-");
        }

        // Four bolts by the dissertation: weighting factors and e'.
        double psi_F = 0.0, psi_S = 0.0, kappa_Fi = 0.0, kappa_Fa = 0.0, e_acc = 0.0;
        if (four && method == 1) {
            if (kind == TSTUB_KIND_EXTENSION) {
                kappa_Fa = 1.0;
            } else {
                if (r->m2 >= 0.001 && w2 >= 0.001 && m >= 0.001) {
                    const double l3 = m + w2;
                    const double S = 2.0 / std::pow(r->m2, 3) + 1.0 / std::pow(l3, 3) + 1.0 / std::pow(m, 3);
                    psi_F = (2.0 / std::pow(r->m2, 3)) / S;
                    psi_S = (1.0 / std::pow(l3, 3) + 1.0 / std::pow(m, 3)) / S;
                }
                if (full) {
                    Set_Tabs(Doc_Get_Left_Indent(), 22, 31);
                    Doc_Printf(out, "%sGewichtungsfaktoren für den ", P);
                    Doc_Printf(out,
                               "╬tFlanschteil ╬t¢╬\\F╬r = (1/l╬\\1╬r·+1/l╬\\2╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
                               psi_F);
                    Doc_Printf(out,
                               "╬tStegteil ╬t¢╬\\S╬r = (1/l╬\\3╬r·+1/l╬\\4╬r·) / (1/▓l╬\\i╬r·) = %.3lf\n",
                               psi_S);
                    if (detail >= 3)
                        Doc_Printf(out,
                                   "╬tmit l╬\\1╬r = l╬\\2╬r = m╬\\2╬r = %.1lf mm,  l╬\\3╬r = m+e = %.1lf mm, "
                                   " l╬\\4╬r = m = "
                                   "%.1lf mm\n",
                                   r->m2, m + w2, m);
                }
                if (r->b_st >= 0.001 && w2 >= 0.001 && w1 >= 0.001) {
                    kappa_Fi = (w1 + w2) / r->b_st;
                    kappa_Fa = 1.0 - kappa_Fi;
                }
                if (full) {
                    Set_Tabs(Doc_Get_Left_Indent(), 22, 35);
                    Doc_Printf(out, "%sGewichtungsfaktoren für den ", P);
                    Doc_Printf(out, "╬tinneren Bereich ╬t╦╬\\Fi╬r = (w╬\\1╬r+w╬\\2╬r) / b╬\\st╬r = %.3lf\n",
                               kappa_Fi);
                    Doc_Printf(out, "╬täußeren Bereich ╬t╦╬\\Fa╬r = (1 - ╦╬\\Fi╬r) = %.3lf\n", kappa_Fa);
                    if (detail >= 3)
                        Doc_Printf(out,
                                   "╬tmit w╬\\1╬r = b╬\\p╬r-2%s(w+e) = %.1lf mm,  w╬\\2╬r = w = %.1lf mm,  "
                                   "b╬\\st╬r = %.1lf mm\n",
                                   X, w1, w2, r->b_st);
                }
            }
            if (r->t62_method == 1) {
                e_acc = (r->bolt.d + r->bolt.delta_d) / 4.0 + (r->bolt.head_s + r->bolt.head_e) / 8.0;
                Doc_Printf(o2, "%sExzentrizität e' = d╬\\0╬r/4 + (d╬\\s╬r+d╬\\e╬r)/8 = %.1lf mm\n", P, e_acc);
            }
        }

        // e_w of method 2 of Table 6.2.
        double e_w = 0.0;
        if (!four && r->t62_method == 1) {
            const double d_w = r->bolt.washer_d;
            e_w = d_w / 4.0;
            Doc_Printf(o2,
                       "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\p╬r = %.2lf mm  ê  e╬\\w╬r = "
                       "d╬\\w╬r/4 = %.1lf mm\n",
                       P, d_w, e_w);
        } else if (four && method != 1 && r->t62_method == 1) {
            const double d_w = r->bolt.head_e;
            e_w = d_w / 4.0;
            Doc_Printf(o2,
                       "%smaßgebender Durchmesser der Schraube d╬\\w╬r = d╬\\e╬r = %.2lf mm  ê  e╬\\w╬r = "
                       "d╬\\w╬r/4 = %.1lf mm\n",
                       P, d_w, e_w);
        }

        // Mode 1.
        if (pr) Set_Tabs(base + formula_indent, 15, 27);
        Doc_Printf(o1, "%sModus 1: Vollständiges Fließen des T-Stummelflanschs\n", P);
        at(formula_indent);
        Doc_Printf(o1, "%s", P);
        double F1;
        const double den_w = 2.0 * m * n - e_w * (m + n);
        if (!four) {
            const bool bp = kind == TSTUB_KIND_COLUMN_FLANGE && r->backing_plates;
            if (!bp && r->t62_method != 1) {
                F1 = 4.0 * M1 / m;
                Doc_Printf(o1, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", X, F1 * 1e-3);
            } else if (!bp) {
                F1 = (8.0 * n - 2.0 * e_w) * M1 / den_w;
                Doc_Printf(
                    o1,
                    "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN",
                    X, X, X, X, X, X, F1 * 1e-3);
                Doc_Printf(o1, "\n");
            } else if (r->t62_method != 1) {
                F1 = (4.0 * M1 + 2.0 * M_bp) / m;
                Doc_Printf(o1, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r+2%sM╬\\bp,Rd╬r) / m = %.2lf kN\n", X, X,
                           F1 * 1e-3);
            } else {
                F1 = ((8.0 * n - 2.0 * e_w) * M1 + 4.0 * n * M_bp) / den_w;
                Doc_Printf(o1,
                           "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r+4%sn%sM╬\\bp,Rd╬r) / "
                           "(2%sm%sn-e╬\\w╬r%s(m+n)) = "
                           "%.2lf kN",
                           X, X, X, X, X, X, X, X, F1 * 1e-3);
                Doc_Printf(o1, "\n");
            }
        } else if (method == 2) {
            F1 = 4.0 * M1 / m;
            Doc_Printf(o1, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN\n", X, F1 * 1e-3);
        } else if (method == 0) {
            F1 = (8.0 * n - 2.0 * e_w) * M1 / den_w;
            Doc_Printf(
                o1, "F╬\\T,1,Rd╬r = ((8%sn-2%se╬\\w╬r)%sM╬\\pl,1,Rd╬r) / (2%sm%sn-e╬\\w╬r%s(m+n)) = %.2lf kN",
                X, X, X, X, X, X, F1 * 1e-3);
            Doc_Printf(o1, "\n");
        } else if (r->t62_method != 1) {
            if (kind == TSTUB_KIND_EXTENSION) {
                F1 = 4.0 * M1 / m;
                Doc_Printf(o1, "F╬\\T,1,Rd╬r = (4%sM╬\\pl,1,Rd╬r) / m = %.2lf kN", X, F1 * 1e-3);
                Doc_Printf(o1, "\n");
            } else {
                // m_s > 0 here: the input check refuses the dissertation's
                // method without m_2.
                const bool with_st = Mst1 > 0.001;
                const double M_F = with_st ? 2.0 * M1 + 2.0 * std::min(M1, Mst1) : 4.0 * M1;
                const double F1F = M_F * psi_F / m_s, F1S = 4.0 * M1 * psi_S / m;
                F1 = F1F + F1S;
                Doc_Printf(o2, "in Flanschrichtung ╬t");
                if (with_st)
                    Doc_Printf(
                        o1,
                        "F╬\\T,1,F,Rd╬r = (2%sM╬\\pl,1,Rd╬r+2%smin(M╬\\pl,1,Rd╬r,M╬\\pl,st,1,Rd╬r))%s¢╬\\F╬r "
                        "/ m╬\\s╬r = "
                        "%.2lf kN",
                        X, X, X, F1F * 1e-3);
                else
                    Doc_Printf(o1, "F╬\\T,1,F,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\F╬r) / m╬\\s╬r = %.2lf kN", X, X,
                               F1F * 1e-3);
                Doc_Printf(o1, "\n");
                Doc_Printf(o1, "%s", P);
                Doc_Printf(o2, "in Stegrichtung ╬t");
                Doc_Printf(o1, "F╬\\T,1,S,Rd╬r = (4%sM╬\\pl,1,Rd╬r%s¢╬\\S╬r) / m = %.2lf kN", X, X,
                           F1S * 1e-3);
                Doc_Printf(o1, "\n");
                Doc_Printf(o1, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", P, F1 * 1e-3);
            }
        } else {
            if (kind == TSTUB_KIND_EXTENSION) {
                F1 = (4.0 - e_acc / n) * M1 / (m - (m + n) * e_acc / (2.0 * n));
                Doc_Printf(o1,
                           "F╬\\T,1,Rd╬r = (M╬\\pl,1,Rd╬r%s(4-e'/n)) / (m - ((m+n)%se') / (2%sn)) = %.2lf kN",
                           X, X, X, F1 * 1e-3);
                Doc_Printf(o1, "\n");
            } else {
                const double F1F =
                    psi_F * M1 * (4.0 - e_acc / n_s) / (m_s - (m_s + n_s) * e_acc / (2.0 * n_s));
                const double F1S = psi_S * M1 * (4.0 - e_acc / n) / (m - (m + n) * e_acc / (2.0 * n));
                F1 = F1F + F1S;
                Doc_Printf(o2, "in Flanschrichtung ╬t");
                Doc_Printf(o1,
                           "F╬\\T,1,F,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\F╬r%s(4-e'/n╬\\s╬r)) / (m╬\\s╬r - "
                           "((m╬\\s╬r+n╬\\s╬r)%se') / "
                           "(2%sn╬\\s╬r)) = %.2lf kN",
                           X, X, X, X, F1F * 1e-3);
                Doc_Printf(o1, "\n%s", P);
                Doc_Printf(o2, "in Stegrichtung ╬t");
                Doc_Printf(o1,
                           "F╬\\T,1,S,Rd╬r = (M╬\\pl,1,Rd╬r%s¢╬\\S╬r%s(4-e'/n)) / (m - ((m+n)%se') / 2%sn) = "
                           "%.2lf kN",
                           X, X, X, X, F1S * 1e-3);
                Doc_Printf(o1, "\n");
                Doc_Printf(o1, "%sF╬\\T,1,Rd╬r = F╬\\T,1,F,Rd╬r + F╬\\T,1,S,Rd╬r = %.2lf kN\n", P, F1 * 1e-3);
            }
        }

        // Mode 2.
        at(0.0);
        Doc_Printf(o1, "%sModus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs\n", P);
        at(formula_indent);
        Doc_Printf(o1, "%s", P);
        double F2;
        if (!four || kind == TSTUB_KIND_EXTENSION) {
            F2 = (2.0 * M2 + n * sum_F_t) / (m + n);
            Doc_Printf(o1, "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + n%s▓F╬\\t,Rd╬r) / (m+n) = %.2lf kN", X, X,
                       F2 * 1e-3);
            Doc_Printf(o1, "\n");
        } else if (method == 2) {
            const double N = n1 + n2;
            F2 = (2.0 * M2 + N * 0.25 * sum_F_t * (3.6 - 1.6 * n1 / N)) / (m + N);
            Doc_Printf(o1,
                       "F╬\\T,2,Rd╬r = (2%sM╬\\pl,2,Rd╬r + (n╬\\1╬r+n╬\\2╬r)%s0.25%s▓F╬\\t,Rd╬r%s(3.6 - "
                       "1.6%sn╬\\1╬r/(n╬\\1╬r+n╬\\2╬r))) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN",
                       X, X, X, X, X, F2 * 1e-3);
            Doc_Printf(o1, "\n");
        } else if (method == 1) {
            const double F2S = 2.0 * ((kappa_Fi * psi_F + psi_S) * M2 + n * F_t) / (m + n);
            F2 = F2S;
            if (m_s > 0.001 && n_s > 0.001) {
                const bool with_st = Mst2 > 0.001;
                const double M_p = with_st ? std::min(M2, Mst2) : M2;
                const double F2F = 2.0 * (kappa_Fa * psi_F * M_p + n_s * F_t) / (m_s + n_s);
                F2 = F2F + F2S;
                Doc_Printf(o2, "in Flanschrichtung ╬t");
                if (with_st)
                    Doc_Printf(
                        o1,
                        "F╬\\T,2,F,Rd╬r = (2%smin(M╬\\pl,2,Rd╬r,M╬\\pl,st,2,Rd╬r)%s╦╬\\Fa╬r%s¢╬\\F╬r + "
                        "2%sn╬\\s╬r%sF╬\\t,Rd╬r) / (m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                        X, X, X, X, X, F2F * 1e-3);
                else
                    Doc_Printf(
                        o1,
                        "F╬\\T,2,F,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s╦╬\\Fa╬r%s¢╬\\F╬r + 2%sn╬\\s╬r%sF╬\\t,Rd╬r) / "
                        "(m╬\\s╬r+n╬\\s╬r) = %.2lf kN",
                        X, X, X, X, X, F2F * 1e-3);
                Doc_Printf(o1, "\n%s", P);
            }
            Doc_Printf(o2, "in Stegrichtung ╬t");
            Doc_Printf(o1,
                       "F╬\\T,2,S,Rd╬r = (2%sM╬\\pl,2,Rd╬r%s(╦╬\\Fi╬r%s¢╬\\F╬r+¢╬\\S╬r) + 2%sn%sF╬\\t,Rd╬r) "
                       "/ (m+n) = "
                       "%.2lf kN",
                       X, X, X, X, X, F2S * 1e-3);
            Doc_Printf(o1, "\n");
            Doc_Printf(o1, "%s", P);
            Doc_Printf(o1, "F╬\\T,2,Rd╬r = F╬\\T,2,F,Rd╬r + F╬\\T,2,S,Rd╬r = %.2lf kN\n", F2 * 1e-3);
        } else {
            const double F2p =
                (2.0 * M2 + 0.5 * sum_F_t * (n1 * n1 + 2.0 * n2 * n2 + 2.0 * n1 * n2) / (n1 + n2)) /
                (m + n1 + n2);
            const double F2np = (2.0 * M1 + 0.5 * sum_F_t * n1) / (m + n1);
            F2 = std::min(F2p, F2np);
            Doc_Printf(o1,
                       "%sF╬\\T,2,p,Rd╬r = (2%sM╬\\pl,2,Rd╬r + "
                       "0.5%s▓F╬\\t,Rd╬r%s(n╬\\1╬r╬/2╬r+2%sn╬\\2╬r╬/2╬r+2%sn╬\\1╬r%sn╬\\2╬r)/"
                       "(n╬\\1╬r+n╬\\2╬r)) / (m+n╬\\1╬r+n╬\\2╬r) = %.2lf kN\n",
                       P, X, X, X, X, X, X, F2p * 1e-3);
            Doc_Printf(o1,
                       "%sF╬\\T,2,np,Rd╬r = (2%sM╬\\pl,1,Rd╬r + 0.5%s▓F╬\\t,Rd╬r%sn╬\\1╬r) / (m+n╬\\1╬r) = "
                       "%.2lf kN\n",
                       P, X, X, X, F2np * 1e-3);
            Doc_Printf(o1, "%sF╬\\T,2,Rd╬r = min(F╬\\T,2,p,Rd╬r,F╬\\T,2,np,Rd╬r) = %.2lf kN\n", P, F2 * 1e-3);
        }
        at(0.0);

        // Mode 3.
        const bool reduced = four && method != 1 && kind != TSTUB_KIND_EXTENSION;
        const double F3 = reduced ? 0.9 * sum_F_t : sum_F_t;
        double F4 = 0.0;
        if (four && method == 2)
            F4 = kind == TSTUB_KIND_EXTENSION ? 2.0 * M1 / m : 3.6 * M1 / (1.8 * m + 0.8 * n1);
        if (pr) {
            Doc_Printf(out, "%sModus 3: Schraubenversagen\n", P);
            at(formula_indent);
            const std::string factor = reduced ? std::string("0.9") + X : std::string();
            Doc_Printf(out, "%sF╬\\T,3,Rd╬r = %s▓F╬\\t,Rd╬r = %.2lf kN", P, factor.c_str(), F3 * 1e-3);
            if (F4 > 0.001) {
                if (kind == TSTUB_KIND_EXTENSION)
                    Doc_Printf(out, ",  F╬\\T,4,Rd╬r = 2%sM╬\\pl,1,Rd╬r / m = %.2lf kN", X, F4 * 1e-3);
                else
                    Doc_Printf(out,
                               ",  F╬\\T,4,Rd╬r = (3.6%sM╬\\pl,1,Rd╬r) / (1.8%sm + 0.8%sn╬\\1╬r) = %.2lf kN",
                               X, X, X, F4 * 1e-3);
            }
            Doc_Printf(out, "\n");
            at(0.0);
        }

        // The governing mode.
        r->F_T_Rd = std::min(F1, F2);
        r->leff_weld = S1;
        r->psi_F = psi_F;
        if (F3 < r->F_T_Rd) {
            r->F_T_Rd = F3;
            if (F4 > 0.001) {
                r->F_T_Rd = std::min(F3, F4);
                Doc_Printf(o1,
                           "%sZusatzbedingung (Modus 3 maßgebend):  F╬\\T,3,Rd╬r  ¾  F╬\\T,4,Rd╬r  ê  "
                           "F╬\\T,3,Rd╬r = %.2lf kN\n",
                           P, r->F_T_Rd * 1e-3);
            }
        }
        if (l_stub) {
            r->F_T_Rd /= 2.0;
            Doc_Printf(o1, "%sL-Stummelflansch: F╬\\T,1-3,Rd╬r werden halbiert\n", P);
        }
        if (out && !(embedded && detail == 0)) {
            Doc_Printf(out, "%sZugtragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r", P);
            if (pr) Doc_Printf(out, " = min(F╬\\T,1,Rd╬r, F╬\\T,2,Rd╬r, F╬\\T,3,Rd╬r)");
            Doc_Printf(out, " = %.2lf kN\n", r->F_T_Rd * 1e-3);
        }

        // Tension capacity of the beam flange (four bolts by the dissertation).
        if (four && method == 1) {
            const double b_st = r->b_st, t_st = r->stiffener.t, f_y_st = r->stiffener.material.f_y;
            const char *half = l_stub ? "/2" : "";
            double A_F = b_st * t_st;
            if (l_stub) A_F /= 2.0;
            double max_F = -1.0;
            if (A_F <= 0.001) {
                Doc_Printf(o1,
                           "%sA╬\\F╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs auf "
                           "Zug kann "
                           "nicht durchgeführt werden!\n",
                           P);
            } else if (kind == TSTUB_KIND_EXTENSION) {
                max_F = A_F * f_y_st / g->gamma_M0;
                Doc_Printf(o1,
                           "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = (A╬\\F╬r%sf╬\\y,st╬r) / "
                           "└╬\\M0╬r = %.2lf kN",
                           P, X, max_F * 1e-3);
            } else if (r->row_next_to_stiffener) {
                double A_S = r->leff_weld * r->t_w * psi_S;
                if (l_stub) A_S /= 2.0;
                if (A_S <= 0.001) {
                    Doc_Printf(o1,
                               "%sA╬\\S╬r = 0: Die Kontrolle der Tragfähigkeit des Trägerflanschs und -stegs "
                               "auf Zug "
                               "kann nicht durchgeführt werden!\n",
                               P);
                } else {
                    max_F = (A_F + A_S) * f_y_st / g->gamma_M0;
                    Doc_Printf(o1,
                               "%sZugtragfähigkeit des Trägerflanschs:  max F╬\\T,Rd╬r = "
                               "(A╬\\F╬r+A╬\\S╬r)%sf╬\\y,st╬r / "
                               "└╬\\M0╬r = %.2lf kN",
                               P, X, max_F * 1e-3);
                }
            }
            if (max_F >= 0.0) {
                Doc_Printf(o1, " %s F╬\\T,Rd╬r", Doc_Get_Relation_Symbol_Ge((float)max_F, (float)r->F_T_Rd));
                if (r->F_T_Rd <= max_F)
                    Doc_Printf(o1, "  %s", Doc_Get_Verdict_Ok());
                else
                    Doc_Printf(o1, "  ê  F╬\\T,Rd╬r = %.1lf kN", max_F * 1e-3);
                Doc_Printf(o1, "\n");
                if (kind == TSTUB_KIND_EXTENSION) {
                    Doc_Printf(o2, "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²", P, X, half, A_F);
                    Doc_Printf(o2, ",  b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²",
                               b_st, t_st, f_y_st);
                    Doc_Printf(o2, "\n");
                } else {
                    double A_S = r->leff_weld * r->t_w * psi_S;
                    if (l_stub) A_S /= 2.0;
                    Doc_Printf(o2,
                               "%s  mit  A╬\\F╬r = b╬\\st╬r%st╬\\st╬r%s = %.1lf mm²,  A╬\\S╬r = "
                               "l╬\\eff╬r%s¢╬\\S╬r%st╬\\w╬r%s = "
                               "%.1lf mm²",
                               P, X, half, A_F, X, X, half, A_S);
                    Doc_Printf(o2, ",  l╬\\eff╬r%s¢╬\\S╬r = %.1lf%s%.3lf = %.1lf mm\n", X, r->leff_weld, X,
                               psi_S, r->leff_weld * psi_S);
                    Doc_Printf(o2,
                               "%s    b╬\\st╬r = %.1lf mm,  t╬\\st╬r = %.1lf mm,  f╬\\y,st╬r = %.1lf N/mm²,  "
                               "t╬\\w╬r = %.1lf mm",
                               P, b_st, t_st, f_y_st, r->t_w);
                    Doc_Printf(o2, "\n");
                }
                r->F_T_Rd = std::min(r->F_T_Rd, max_F);
            }
        }
    }

    // Welds at the beam tension flange.
    if (!r->no_weld_check && r->a_st > 0.1) {
        FILE *wo = pr ? out : nullptr;
        double F_w;
        if (r->weld_simplified) {
            const double f_vw = Weld_Calc_Shear_Strength(&r->flange, &r->stiffener, g->gamma_M2, wo, detail);
            F_w = 2.0 * f_vw * r->a_st * r->leff_weld;
        } else {
            const double f_1w = Weld_Calc_Strength_Cond1(&r->flange, &r->stiffener, g->gamma_M2, wo, detail);
            F_w = kSqrt2 * f_1w * r->a_st * r->leff_weld;
        }
        if (out && !(embedded && detail == 0)) {
            Doc_Printf(out, "%sZugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r", P);
            if (pr)
                Doc_Printf(out,
                           r->weld_simplified ? " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r"
                                              : " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r",
                           X, X, X);
            Doc_Printf(out, " = %.2lf kN", F_w * 1e-3);
            if (r->F_T_Rd - 0.01 <= F_w) {
                Doc_Printf(out, "  (‗ %.2lf kN, nicht maßgebend)\n", r->F_T_Rd * 1e-3);
            } else {
                if (full) Doc_Printf(out, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_st, r->leff_weld);
                Doc_Printf(
                    out,
                    "\n%sGesamttragfähigkeit des T-Stummelflanschs:  F╬\\T,Rd╬r = F╬\\T,w,Rd╬r = %.2lf kN\n",
                    P, F_w * 1e-3);
            }
        }
        r->F_T_Rd = std::min(r->F_T_Rd, F_w);
    }
    end_heading();

    // Verification of the rows' loads.
    if (r->with_loads) {
        double F_Ed = 0.0;
        for (int i = 0; i < n_b; i++) F_Ed += r->F_t_Ed[i] * n_sr;
        if (F_Ed > 0.001) {
            const bool one = kind == TSTUB_KIND_EXTENSION && !four && r->one_bolt_ext;
            double F_Rd = r->F_T_Rd;
            int count = n_sr;
            if (one) {
                F_Ed /= 2.0;
                F_Rd /= 2.0;
                count = 1;
            }
            if (pr) {
                Doc_Printf(out, "%s╬HNachweis", P);
                if (one) Doc_Printf(out, " für nur eine Schraube im Überstand");
                Doc_Printf(out, "\n");
                Doc_Set_Left_Indent(indent0 + 0.3);
            }
            // A load without a resistance (negative or zero) is not verified.
            if (Nachweis_Guard_Resistance(out, "F╬\\T,Rd╬r", F_Rd) != NACHWEIS_RESISTANCE_OK) {
                r->result_flags |= TSTUB_RESULT_FAILED;
            } else {
                std::string e_name = "F╬\\T,Ed╬r", r_name = "F╬\\T,Rd╬r";
                if (pr) e_name += " = " + std::to_string(count) + X + (n_b > 1 ? "▓" : "") + "F╬\\t,Ed╬r";
                if (one && pr) r_name += "/" + std::to_string(n_sr);
                const Nachweis_Line_Rec line{P,          e_name.c_str(), "%.1lf kN",    1e-3, r_name.c_str(),
                                             "%.2lf kN", 1e-3,           "Ausnutzung U"};
                const double U = Nachweis_Print_Check(out, line, F_Ed, F_Rd);
                r->U_max = Nachweis_Max_U(r->U_max, U);
                if (!Nachweis_U_Ok(U)) r->result_flags |= TSTUB_RESULT_FAILED;
            }
            if (pr) Doc_Set_Left_Indent(indent0);
        }
    }
    return Summary(r, out, detail);
}
