// Plate and shear buckling checks of member sections.
#include "stahl_ec3/sections/xsectbeul.h"

#include <cmath>

#include "nad/ec3.h"
#include "nad/nadset.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/boltgroup.h"
#include "stahl_ec3/sections/xsectclass.h"

namespace {

// Each check answers 1 when a simple limit is missed and 0 otherwise, and the answer is the same
// with or without a report. The profile and web checks share check_plate_buckling, which has
// Xsect_Classify_Profile find the class silently and then prints its own comparison. The shear
// check compares a plate slenderness with a limit from the national annex, and the flange check is
// pure geometry that prints nothing. A missed class limit is recorded before the document is
// tested for null.
const char *method_name(int method) { return method == 0 ? "Elastisch-Elastisch" : "Elastisch-Plastisch"; }

void print_red_gt(FILE *doc) { Doc_Printf(doc, " %s╬H>╬r%s ", Doc_Get_Color_Red(), Doc_Get_Color_Reset()); }

// The end of a buckling rule's line that is not kept; the rule is filed
// where it is judged.
void print_exact_needed(FILE *doc)
{
    Doc_Printf(doc, "  ê  genauer Nachweis erforderlich %s", Nachweis_Mark_Red(doc));
    Doc_Printf(doc, "\n");
}

// print_exact_needed spells the same words itself, so a change of wording has to be made in both
// places.
const char *const kExactNeeded = "genauer Nachweis erforderlich";

// The class of the profile (web 0) or of its web plate (web 1) against the
// class the method allows.
[[nodiscard]] int check_plate_buckling(const Xsect_Rec *s, int method, const Xsect_Forces_Rec &forces,
                                       double gamma_M0, FILE *doc, int detail, bool web)
{
    if (method < 0 || !s) return 0;
    int allowed = method == 0 ? 3 : 2;
    if (!web && s->source == XSECT_SOURCE_IMPORTED) return 0;
    if (doc && detail > 1)
        Doc_Printf(doc, "%sNachweisverfahren '%s' ê zul. Q-Klasse %d\n", doc_message_prefix,
                   method_name(method), allowed);
    int class_web = 0;
    // The raise of the class 3 limit is switched off, E is the standard 210000, and the null
    // document keeps the classification from printing into this check's own line.
    int cls = Xsect_Classify_Profile(s, forces, gamma_M0, 1, 0, nullptr, nullptr, &class_web, 0, nullptr,
                                     nullptr, 0, "");
    // On -1 the classification returns before it sets class_web, so the code is carried over here
    // instead of the untouched 0.
    if (web) cls = cls < 0 ? -1 : class_web;
    const char *line =
        web ? "%sPlattenbeulen: Q-Klasse des Stegblechs %d" : "%sPlattenbeulen: Q-Klasse des Profils %d";
    if (cls > allowed) {
        const Nachweis_Rule_Rec rule{web ? "Plattenbeulen: Q-Klasse des Stegblechs"
                                         : "Plattenbeulen: Q-Klasse des Profils",
                                     "%.0lf",
                                     nullptr,
                                     "%.0lf",
                                     kExactNeeded,
                                     NACHWEIS_FAILS_RED};
        // Recorded before the test for a document, so a run without a report still files the
        // failed class.
        Nachweis_Record_Rule(rule, cls, ">", allowed);
        if (!doc) return 1;
        Doc_Printf(doc, line, doc_message_prefix, cls);
        print_red_gt(doc);
        Doc_Printf(doc, "%d", allowed);
        print_exact_needed(doc);
        return 1;
    }
    if (!doc) return 0;
    const Nachweis_Condition_Rec kept =
        Nachweis_Condition(cls, NACHWEIS_AT_MOST, allowed, NACHWEIS_TOLERANCE_NONE);
    Doc_Printf(doc, line, doc_message_prefix, cls);
    Doc_Printf(doc, " %s %d  %s\n", kept.relation, allowed,
               Nachweis_Condition_Verdict(doc, kept.ok, NACHWEIS_FAILS_RED));
    return 0;
}

} // namespace

int Xsect_Check_Profile_Buckling(const Xsect_Rec *xsect, int method, const Xsect_Forces_Rec &forces,
                                 double gamma_M0, FILE *doc, int detail)
{
    return check_plate_buckling(xsect, method, forces, gamma_M0, doc, detail, false);
}

int Xsect_Check_Web_Plate_Buckling(const Xsect_Rec *xsect, int method, const Xsect_Forces_Rec &forces,
                                   double gamma_M0, FILE *doc, int detail)
{
    return check_plate_buckling(xsect, method, forces, gamma_M0, doc, detail, true);
}

int Xsect_Check_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE *doc, int detail)
{
    const NAD_EC3_Rec *set = static_cast<const NAD_EC3_Rec *>(NAD_Get_EC3_Set());
    double eta = set ? set->ec3_8.eta : 1.0;
    // An η that is no positive number would remove the limit; 1.0 is the safe side.
    if (!(eta > 0.0) || !std::isfinite(eta)) eta = 1.0;
    // A larger η lowers the limit. With ε = 1 and η = 1.2 it is 60, so a panel of 500 x 8 mm
    // (62.5) fails, while with η = 1.0 the limit is 72 and it passes.
    double limit = 72.0 * Xsect_Calc_Epsilon(f_y, E, nullptr) / eta;
    // t_p is not tested beforehand: 0 gives an infinite ratio, or no number when h_p is 0 as well.
    double ratio = h_p / t_p;
    // A ratio that is no number fails.
    const Nachweis_Rule_Rec rule{
        "Schubbeulen: h╬\\p╬r/t╬\\p╬r", "%.2lf", "72╬/.¥/┴", "%.2lf", kExactNeeded, NACHWEIS_FAILS_RED};
    const Nachweis_Condition_Rec kept =
        Nachweis_Rule_Condition(rule, ratio, NACHWEIS_AT_MOST, limit, NACHWEIS_TOLERANCE_FINE);
    const bool exceeded = !kept.ok;
    if (!doc) return exceeded ? 1 : 0;
    Doc_Printf(doc, "%sSchubbeulen: ", doc_message_prefix);
    Doc_Printf(doc, "h╬\\p╬r/t╬\\p╬r = %.2lf", ratio);
    if (kept.side > 0)
        print_red_gt(doc);
    else
        Doc_Printf(doc, " %s ", kept.relation);
    Doc_Printf(doc, "72%s¥/┴ = %.2lf", doc_mult_dot, limit);
    if (detail > 1) Doc_Printf(doc, ",  h╬\\p╬r = %.1lf mm,  t╬\\p╬r = %.1lf mm", h_p, t_p);
    if (exceeded) {
        print_exact_needed(doc);
        return 1;
    }
    Doc_Printf(doc, "  %s\n", Nachweis_Condition_Verdict(doc, kept.ok, NACHWEIS_FAILS_RED));
    return 0;
}

int Xsect_Check_Flange_Width_For_Welds(const Xsect_Rec *s)
{
    // Sections other than parametrised I-like ones count as wide enough, as does a null pointer.
    if (!s || s->source != XSECT_SOURCE_PARAM || !Xsect_Is_In_Class(4, s->type)) return 0;
    double top, bottom;
    if (s->rolled) {
        top = bottom = s->t_w + 2.0 * s->r;
    } else {
        // A fillet weld of throat a covers √2·a of the flange on each side of the web; a
        // through-welded web adds nothing. With t_w = 10 and a_o = 5 the junction is 24.1 mm wide,
        // and the test below asks for one more web thickness on each side, 44.1 mm in all.
        top = s->thru_welded_o ? s->t_w : s->t_w + 2.0 * M_SQRT2 * s->a_o;
        bottom = s->thru_welded_u ? s->t_w : s->t_w + 2.0 * M_SQRT2 * s->a_u;
    }
    // Written so that a width that is no number fails.
    return (top + 2.0 * s->t_w <= s->b_fo && bottom + 2.0 * s->t_w <= s->b_fu) ? 0 : 1;
}
