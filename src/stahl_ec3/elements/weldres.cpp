// Weld design strengths, resistance per length and effective length
// (EN 1993-1-8 4.5.3.2, 4.5.3.3 and, for the effective length, 4.5.1).
#include "stahl_ec3/elements/weldres.h"

#include <cmath>
#include <string>

#include "nad/nadset.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"

namespace {

constexpr double kInvSqrt3 = 0.5773502691896258;

int de_rules()
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    return ec3 ? ec3->de_rules : 0;
}

double plate_f_u(const Plate_Rec *p, int german)
{
    if (german && Plate_Get_Nominal_Thickness(p) > 40.001) return p->material.f_u_40;
    return p->material.f_u;
}

double ratio(double num, double den) { return std::fabs(den) > 1e-12 ? num / den : 0.0; }

void print_fu_beta(FILE *doc, double f_u, double beta_w)
{
    Doc_Printf(doc, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", f_u, beta_w);
}

} // namespace

namespace {

// The governing material and, where the German rule replaced the plate's own
// f_u, the plate it replaced it for (else null).
struct Governing_Material {
    double f_u = 0.0, beta_w = 0.0;
    const Plate_Rec *banded = nullptr;
};

Governing_Material governing_material(const Plate_Rec *plate1, const Plate_Rec *plate2)
{
    Governing_Material g;
    const int german = de_rules();
    if (!plate1) plate1 = plate2;
    if (!plate1) return g;
    auto take = [&g, german](const Plate_Rec *p) {
        g.f_u = plate_f_u(p, german);
        g.beta_w = p->material.beta_w;
        g.banded = g.f_u != p->material.f_u ? p : nullptr;
    };
    take(plate1);
    // The weaker part governs, each taken with the strength the rule
    // substitutes for it: comparing plate 2's value for its own thickness
    // before the substitution could pick a strength above what the
    // weaker plate joined gives.
    if (plate2 && plate_f_u(plate2, german) < g.f_u) take(plate2);
    // Where both give the same f_u and only plate 2's came from the rule,
    // the rule decides the value as well: without it plate 2 would govern
    // with less, so the report names it.
    if (plate2 && plate2 != plate1 && !g.banded && plate_f_u(plate2, german) == g.f_u &&
        plate_f_u(plate2, german) != plate2->material.f_u)
        g.banded = plate2;
    return g;
}

} // namespace

void Weld_Get_Governing_Material(const Plate_Rec *plate1, const Plate_Rec *plate2, double *f_u,
                                 double *beta_w)
{
    const Governing_Material g = governing_material(plate1, plate2);
    if (f_u) *f_u = g.f_u;
    if (beta_w) *beta_w = g.beta_w;
}

void Weld_Print_Governing_Material(FILE *doc, const Plate_Rec *plate1, const Plate_Rec *plate2,
                                   const char *label)
{
    if (!doc) return;
    if (!label) label = "";
    const Governing_Material g = governing_material(plate1, plate2);
    Doc_Printf(doc,
               "%s%sSchweißnähte:  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf  (schwächeres Bauteil, "
               "EN 1993-1-8 4.5.3.2(6))\n",
               doc_message_prefix, label, g.f_u, g.beta_w);
    if (g.banded)
        Doc_Printf(
            doc,
            "%s%sNA-DE zu 4.5.3.2(6): Bauteil mit t = %.1lf mm > 40 mm mit f╬\\u╬r der Dicke t ¾ 40 mm "
            "(%.1lf statt %.1lf N/mm²)\n",
            doc_message_prefix, label, Plate_Get_Nominal_Thickness(g.banded), g.f_u, g.banded->material.f_u);
}

double Weld_Conn_Get_Gamma_M2(Weld_Conn_Rec *rec)
{
    if (!rec || !rec->gamma) return 0.0;
    if (rec->gamma->from_annex) Matl_Gamma_Refresh_From_NAD(rec->gamma);
    return rec->gamma->gamma_M2;
}

double Weld_Design_Shear_Strength(double f_u, double beta_w, double gamma_M2)
{
    return ratio(f_u * kInvSqrt3, beta_w * gamma_M2);
}

void Weld_Print_Shear_Strength(FILE *doc, double f_vw_d, int decimals, bool material, double f_u,
                               double beta_w)
{
    if (!doc) return;
    Doc_Printf(doc,
               "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = "
               "%.*lf N/mm²",
               doc_message_prefix, doc_mult_dot, decimals, f_vw_d);
    if (material) print_fu_beta(doc, f_u, beta_w);
    Doc_Printf(doc, "\n");
}

double Weld_Calc_Shear_Strength(const Plate_Rec *plate1, const Plate_Rec *plate2, double gamma_M2, FILE *doc,
                                int level)
{
    double f_u, beta_w;
    Weld_Get_Governing_Material(plate1, plate2, &f_u, &beta_w);
    const double f_vw_d = Weld_Design_Shear_Strength(f_u, beta_w, gamma_M2);
    if (level > 0) Weld_Print_Shear_Strength(doc, f_vw_d, 1, level != 1, f_u, beta_w);
    return f_vw_d;
}

double Weld_Calc_Strength_Cond1(const Plate_Rec *plate1, const Plate_Rec *plate2, double gamma_M2, FILE *doc,
                                int level)
{
    if (gamma_M2 < 0.01) return 0.0;
    double f_u, beta_w;
    Weld_Get_Governing_Material(plate1, plate2, &f_u, &beta_w);
    const double f1 = ratio(f_u, beta_w * gamma_M2);
    if (doc && level > 0) {
        Doc_Printf(doc, "%sTragfähigkeit einer Schweißnaht (Bed.1):  ", doc_message_prefix);
        Doc_Printf(doc, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²", doc_mult_dot, f1);
        if (level != 1) print_fu_beta(doc, f_u, beta_w);
        Doc_Printf(doc, "\n");
    }
    return f1;
}

int Weld_Calc_Fvw_Frd(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    if (!rec) return 1;
    double f_u, beta_w;
    Weld_Get_Governing_Material(&rec->plate1, &rec->plate2, &f_u, &beta_w);
    const double gamma_M2 = Weld_Conn_Get_Gamma_M2(rec);
    rec->f_vw_d = Weld_Design_Shear_Strength(f_u, beta_w, gamma_M2);
    rec->F_w_Rd = rec->f_vw_d * rec->weld.a * 1000.0;
    if (level >= 2) Weld_Print_Shear_Strength(doc, rec->f_vw_d, 2, true, f_u, beta_w);
    if (doc && level >= 1) {
        Doc_Printf(doc, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", doc_message_prefix,
                   doc_mult_dot);
        Doc_Printf(doc, " = %.2lf kN/cm", Unit_N_per_m_To_kN_per_cm(rec->F_w_Rd));
        if (level == 1) {
            Doc_Printf(doc, ",  f╬\\vw,d╬r = %.2lf N/mm²", rec->f_vw_d);
            Doc_Printf(doc, ",  a = %.1lf mm", rec->weld.a);
        }
        Doc_Printf(doc, "\n");
    }
    // Without partial factors there is no resistance to give.
    if (!rec->gamma) return 1;
    return rec->F_w_Rd < -0.001 ? 1 : 0;
}

int Weld_Calc_Resistance_Per_Length(Weld_Conn_Rec *rec, FILE *doc, int level)
{
    if (!rec) return 1;
    rec->result_flags = 0;
    rec->sigma_w1_Ed = rec->sigma_w2_Ed = rec->f_w1_d = rec->f_w2_d = 0.0;
    rec->F_w_Ed_work = rec->F_w_Rd = rec->f_vw_d = rec->A_w = rec->U_max = 0.0;
    if (rec->weld.type != WELD_FILLET && rec->weld.type != WELD_BUTT) return 0;
    return Weld_Calc_Fvw_Frd(rec, doc, level);
}

double Weld_Calc_Effective_Length(Weld_Conn_Rec *rec, FILE *doc)
{
    if (!rec) return 0.0;
    const Weld_Rec &w = rec->weld;
    double l_eff = 0.0;
    switch (w.type) {
    case WELD_SLOT:
        l_eff = 2.0 * (w.l - w.d);
        Doc_Printf(doc, "%swirksame Nahtlänge l╬\\eff╬r = 2%s(l-d) = %.1lf mm\n", doc_message_prefix,
                   doc_mult_dot, l_eff);
        break;
    case WELD_PLUG:
        l_eff = w.l;
        Doc_Printf(doc, "%swirksame Nahtlänge l╬\\eff╬r = l = %.1lf mm\n", doc_message_prefix, l_eff);
        break;
    case WELD_FILLET:
    case WELD_BUTT:
        if (w.l_w <= 0.001) break;
        if (w.type == WELD_FILLET && !w.full_length) {
            l_eff = w.l_w - 2.0 * w.a;
            Doc_Printf(doc, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2%sa = %.1lf mm\n", doc_message_prefix,
                       doc_mult_dot, l_eff);
        } else {
            l_eff = w.l_w;
            Doc_Printf(doc, "%swirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = %.1lf mm\n", doc_message_prefix,
                       l_eff);
        }
        break;
    default:
        break;
    }
    return l_eff;
}

namespace {

// Whether the rules of the effective length apply: to fillet welds and
// partially penetrated butt welds of a given length.
bool Has_Length_Rules(int type, int full_penetration, double l_eff)
{
    return (type == WELD_FILLET || (type == WELD_BUTT && !full_penetration)) && !(l_eff < 0.001);
}

// Not load-bearing as the rules' lines say, without their tolerance.
int Too_Short(double a, double l_eff) { return l_eff < 30.0 || l_eff < 6.0 * a; }

} // namespace

int Weld_Judge_Effective_Length(int type, int full_penetration, double a, double l_eff, const char *prefix,
                                int verbose_mode, Nachweis_Outcome_List &list)
{
    if (!Has_Length_Rules(type, full_penetration, l_eff)) return 0;
    if (!prefix) prefix = "";
    // A weld too short carries no load (EN 1993-1-8 4.5.1(2)): each rule not
    // kept is filed as the hint it is; the module says what follows for the
    // connection. Each line stands where its rule is not kept, and from the
    // verbose mode on.
    const std::string what = std::string(prefix) + "wirksame Nahtlänge l╬\\eff╬r";
    const auto rule = [&](const Nachweis_Rule_Rec &r, std::string text, double limit) {
        const Nachweis_Condition_Rec c =
            Nachweis_Condition(l_eff, NACHWEIS_AT_LEAST, limit, NACHWEIS_TOLERANCE_FINE);
        text = std::string(doc_message_prefix) + prefix + text;
        (void)Util_Format_Append(text, " = %.1lf mm %s ", l_eff, c.relation);
        if (r.limit_name)
            (void)Util_Format_Append(text, "%s = %.1lf mm", r.limit_name, limit);
        else
            (void)Util_Format_Append(text, "%.0lf mm", limit);
        Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
            list, c.ok ? NACHWEIS_OUTCOME_OK : NACHWEIS_OUTCOME_HINT, c.ok ? verbose_mode : 0,
            text + (c.ok ? "  " : "  ê  statisch nicht wirksam "),
            c.ok ? NACHWEIS_MARK_OK : NACHWEIS_MARK_VIOLET);
        if (!c.ok) Nachweis_Set_Outcome_Rule(o, r, l_eff, c.relation, limit);
    };
    const std::string six_a = std::string("6") + doc_mult_dot + "a";
    rule({what.c_str(), "%.1lf mm", nullptr, "%.0lf mm", "statisch nicht wirksam (EN 1993-1-8 4.5.1(2))",
          NACHWEIS_FAILS_HINT},
         "wirksame Nahtlänge l╬\\eff╬r", 30.0);
    rule({what.c_str(), "%.1lf mm", six_a.c_str(), "%.1lf mm",
          "statisch nicht wirksam (EN 1993-1-8 4.5.1(2))", NACHWEIS_FAILS_HINT},
         "wirksame Nahtlänge l╬\\eff╬r", 6.0 * a);
    return Too_Short(a, l_eff);
}

int Weld_Effective_Length_Verdict(int type, int full_penetration, double a, double l_eff)
{
    return Has_Length_Rules(type, full_penetration, l_eff) ? Too_Short(a, l_eff) : 0;
}

int Weld_Check_Effective_Length(int type, int full_penetration, double a, double l_eff, FILE *doc,
                                const char *prefix, int verbose)
{
    // Without a document or a sink nothing reads the lines: the verdict alone.
    if (!doc && !Diag_Active()) return Weld_Effective_Length_Verdict(type, full_penetration, a, l_eff);
    Nachweis_Outcome_List list;
    const int error = Weld_Judge_Effective_Length(type, full_penetration, a, l_eff, prefix, 1, list);
    Nachweis_Report_Outcomes(doc, list, verbose ? 1 : 0, 0);
    return error;
}
