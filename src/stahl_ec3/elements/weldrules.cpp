// Constructive rules of one weld against the thicknesses of the parts it
// joins: plate thickness, minimum and maximum throat (with the German annex),
// the throat of partially penetrated butt welds and the hole length of slot
// and plug welds.
#include "stahl_ec3/elements/weldrules.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "nad/nadset.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

int de_rules()
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    return ec3 ? ec3->de_rules : 0;
}

// A throat rule judged once, the one source of its report line, its message
// box and its sink entry: the throat and the limit are written in the rule's
// formats (Nachweis_Rule_Rec), which the sink entry takes as well, so that
// all three say them with the same digits.
struct Throat_Outcome {
    const Nachweis_Rule_Rec &rule; // what, the formats, the limit's plain name, the kind of failure
    const char *lead;              // the words before the throat, e.g. "NA-DE: Blechdicke ... ‗ 30 mm: "
    const char *line_limit;        // the limit as the report line names it (its formula set as markup)
    const char *tail;              // what follows the limit, e.g. ": Kehlnaht nicht ausführbar"
    double a;                      // the throat, mm
    double limit;                  // mm
    Nachweis_Condition_Rec c;      // the decision, with its relation sign
};

// "<prefix><lead>Nahtdicke a = <a> <relation> <limit_name> = <limit><tail>".
std::string Throat_Text(const Throat_Outcome &o, const char *prefix, const char *limit_name)
{
    std::string text = std::string(prefix) + o.lead + "Nahtdicke a = ";
    const size_t at = text.size();
    if (Util_Format_Value_Append(text, o.rule.value_format, o.a) != 0) text.resize(at);
    text += std::string(" ") + o.c.relation + " " + limit_name + " = ";
    const size_t at_limit = text.size();
    if (Util_Format_Value_Append(text, o.rule.limit_format, o.limit) != 0) text.resize(at_limit);
    return text + o.tail;
}

// The line of a throat rule with the word of its verdict (made by the kit
// for the document) where it is not kept or verbose; where it is not kept
// and messages are on, its box, in plain text and naming the limit as the
// sink entry does (Nachweis_Rule_Condition filed that one).
void Write_Throat(const Throat_Outcome &o, FILE *doc, int messages, const char *prefix, bool verbose,
                  const char *verdict)
{
    if (!o.c.ok || verbose)
        Doc_Printf(doc, "%s%s  %s\n", doc_message_prefix, Throat_Text(o, prefix, o.line_limit).c_str(),
                   verdict);
    if (!o.c.ok && messages)
        Matl_Show_Box("%s", Diag_Plain_Text(Throat_Text(o, prefix, o.rule.limit_name).c_str()).c_str());
}

// Minimum plate thickness of one part (index 1 or 2); 1 on an input error.
[[nodiscard]] int plate_thickness_rule(double t, int index, int hollow, FILE *doc, int messages,
                                       const char *prefix, int verbose)
{
    if (!hollow) {
        if (t <= 2.499) return 0; // not given
        const Nachweis_Condition_Rec c =
            Nachweis_Condition(t, NACHWEIS_AT_LEAST, 4.0, NACHWEIS_TOLERANCE_FINE);
        const int error = !c.ok;
        if (error || verbose)
            Doc_Printf(doc, "%s%sBlechdicke t╬\\%d╬r = %.1lf mm %s 4 mm  %s\n", doc_message_prefix, prefix,
                       index, t, c.relation, Nachweis_Verdict(doc, c.ok));
        if (error && messages) Matl_Show_Box("Blechdicke t%d = %.1lf mm < 4 mm", index, t);
        return error;
    }
    // Hollow sections: walls of at least 2.5 mm. A thickness of 0 is not given.
    if (t <= 0.001) return 0;
    const Nachweis_Condition_Rec c = Nachweis_Condition(t, NACHWEIS_AT_LEAST, 2.5, NACHWEIS_TOLERANCE_FINE);
    const int error = !c.ok;
    if (error || verbose)
        Doc_Printf(doc, "%s%sHohlprofil: Blechdicke t╬\\%d╬r = %.1lf mm %s 2.5 mm  %s\n", doc_message_prefix,
                   prefix, index, t, c.relation, Nachweis_Verdict(doc, c.ok));
    if (error && messages) Matl_Show_Box("Hohlprofil: Blechdicke t%d = %.1lf mm < 2.5 mm", index, t);
    return error;
}

// A fillet weld's throat beyond the thickness of the thinner part it joins
// cannot be made: an input error, whatever the annex. (Hollow-section walls
// take throats above their thickness for full strength and are left out.)
// A part without a thickness (below 2.5 mm) takes no part.
int fillet_throat_too_thick(double a, double t1, double t2, int hollow, FILE *doc, int messages,
                            const char *prefix)
{
    if (hollow) return 0;
    double t_min = std::min(t1, t2);
    if (t_min < 2.499) t_min = std::max(t1, t2);
    if (!(t_min >= 2.499)) return 0;
    const std::string what = std::string(prefix) + "Nahtdicke a";
    const Nachweis_Rule_Rec rule{
        what.c_str(), "%.1lf mm", "t╬\\min╬r", "%.1lf mm", "Kehlnaht nicht ausführbar", NACHWEIS_FAILS_RED};
    const Throat_Outcome o{
        rule,
        "",
        "t╬\\min╬r",
        ": Kehlnaht nicht ausführbar",
        a,
        t_min,
        Nachweis_Rule_Condition(rule, a, NACHWEIS_AT_MOST, t_min, NACHWEIS_TOLERANCE_FINE)};
    if (o.c.ok) return 0;
    Write_Throat(o, doc, messages, prefix, false, Nachweis_Verdict(doc, false));
    return 1;
}

// The minimum throats (EN 1993-1-8 4.5.2(2) a >= 3 mm; with the German annex
// a >= sqrt(t_max) - 0.5 and a >= 5 mm from t_max = 30 mm on) are conditions a
// weld must meet: a throat below one is an input error, so that no report
// shows the failed condition beside a passed verdict. The maximum throat
// 0.7 t_min stays a note of welding practice.
[[nodiscard]] int fillet_rules(const Weld_Rec *weld, double t1, double t2, int hollow, FILE *doc,
                               int messages, const char *prefix, int verbose)
{
    const double a = weld->a;
    const int too_thick = fillet_throat_too_thick(a, t1, t2, hollow, doc, messages, prefix);
    int too_thin = 0;
    // Each minimum throat not kept is filed with its rule.
    const std::string what = std::string(prefix) + "Nahtdicke a";
    const Nachweis_Rule_Rec de_5mm{
        what.c_str(),      "%.1lf mm", "a╬\\min╬r", "%.0lf mm", "NA-DE: Blechdicke t╬\\max╬r ab 30 mm",
        NACHWEIS_FAILS_RED};
    const Nachweis_Rule_Rec de_root{what.c_str(), "%.1lf mm", "a╬\\min╬r = Wurzel(t╬\\max╬r) - 0.5",
                                    "%.2lf mm",   "(NA-DE)",  NACHWEIS_FAILS_EC3};
    const Nachweis_Rule_Rec ec3_3mm{
        what.c_str(),      "%.1lf mm", "a╬\\min╬r", "%.0lf mm", "EC 3-Bedingung (EN 1993-1-8 4.5.2(2))",
        NACHWEIS_FAILS_EC3};
    // The note of welding practice beside the 5 mm rule, filed as a hint.
    const Nachweis_Rule_Rec de_na1{what.c_str(),
                                   "%.1lf mm",
                                   "Wurzel(t╬\\max╬r) - 0.5",
                                   "%.2lf mm",
                                   "(NA-DE, Schweisstechnik: Gl. (NA.1) entfällt je nach Schweißbedingungen)",
                                   NACHWEIS_FAILS_HINT};
    const char *const from_30mm = "NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: ";
    if (de_rules()) {
        const double t_max = std::max(t1, t2);
        double t_min = std::min(t1, t2);
        if (t_min < 2.499) t_min = t1 > 2.499 ? t1 : t2;
        if (t_max > 29.999) {
            const Throat_Outcome o{
                de_5mm,
                from_30mm,
                "a╬\\min╬r",
                "",
                a,
                5.0,
                Nachweis_Rule_Condition(de_5mm, a, NACHWEIS_AT_LEAST, 5.0, NACHWEIS_TOLERANCE_FINE)};
            if (!o.c.ok) too_thin = 1;
            Write_Throat(o, doc, messages, prefix, verbose,
                         o.c.ok ? Nachweis_Condition_Verdict(doc, true, NACHWEIS_FAILS_RED)
                                : Nachweis_Mark_Red(doc));
            // From 30 mm on the annex waives a >= sqrt(t_max) - 0.5 (NA.1)
            // depending on the welding conditions, which the program cannot
            // know: the 5 mm rule above judges, and a throat that keeps it
            // but not NA.1 gets a note of welding practice with both values,
            // in the sink as a hint, without a box.
            if (o.c.ok) {
                const double a_na1 = std::sqrt(t_max) - 0.5;
                const Throat_Outcome na1{
                    de_na1,
                    from_30mm,
                    "t╬\\max╬r╬/1/2╬r - 0.5",
                    " (Schweisstechnik: Gl. (NA.1) entfällt je nach Schweißbedingungen)",
                    a,
                    a_na1,
                    Nachweis_Rule_Condition(de_na1, a, NACHWEIS_AT_LEAST, a_na1, NACHWEIS_TOLERANCE_FINE)};
                Write_Throat(na1, doc, 0, prefix, verbose,
                             Nachweis_Condition_Verdict(doc, na1.c.ok, NACHWEIS_FAILS_HINT));
            }
        } else if (t_max > 2.999) {
            const double a_min = std::sqrt(t_max) - 0.5;
            const Throat_Outcome o{
                de_root,
                "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: ",
                "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5",
                "",
                a,
                a_min,
                Nachweis_Rule_Condition(de_root, a, NACHWEIS_AT_LEAST, a_min, NACHWEIS_TOLERANCE_FINE)};
            Write_Throat(o, doc, messages, prefix, verbose,
                         Nachweis_Condition_Verdict(doc, o.c.ok, NACHWEIS_FAILS_EC3));
            if (!o.c.ok) {
                doc_ec3_hint_pending = 1;
                too_thin = 1;
            }
        }
        if (!hollow && t_min > 0.001 && !too_thick) {
            const double a_max = 0.7 * t_min;
            const std::string limit_name = std::string("a╬\\max╬r = 0.7") + doc_mult_dot + "t╬\\min╬r";
            const Nachweis_Rule_Rec de_max{what.c_str(),
                                           "%.1lf mm",
                                           limit_name.c_str(),
                                           "%.1lf mm",
                                           "(Schweisstechnik, s. DIN 18800)",
                                           NACHWEIS_FAILS_HINT};
            const Throat_Outcome o{de_max,
                                   "",
                                   limit_name.c_str(),
                                   " (Schweisstechnik, s. DIN 18800)",
                                   a,
                                   a_max,
                                   Nachweis_Condition(a, NACHWEIS_AT_MOST, a_max, NACHWEIS_TOLERANCE_FINE)};
            // The hint stands in the report, and in the sink, from a tenth of
            // a millimetre above the limit.
            const bool shown = !Nachweis_Condition(a, NACHWEIS_AT_MOST, a_max, NACHWEIS_TOLERANCE_COARSE).ok;
            if (shown) Nachweis_Record_Rule(de_max, a, o.c.relation, a_max);
            if (shown || verbose)
                Doc_Printf(doc, "%s%s  %s\n", doc_message_prefix,
                           Throat_Text(o, prefix, o.line_limit).c_str(),
                           Nachweis_Condition_Verdict(doc, o.c.ok, NACHWEIS_FAILS_HINT));
        }
    }
    const Throat_Outcome o{
        ec3_3mm,
        "",
        "a╬\\min╬r",
        "",
        a,
        3.0,
        Nachweis_Rule_Condition(ec3_3mm, a, NACHWEIS_AT_LEAST, 3.0, NACHWEIS_TOLERANCE_FINE)};
    Write_Throat(o, doc, messages, prefix, verbose,
                 Nachweis_Condition_Verdict(doc, o.c.ok, NACHWEIS_FAILS_EC3));
    if (!o.c.ok) {
        doc_ec3_hint_pending = 1;
        too_thin = 1;
    }
    return too_thick | too_thin;
}

// Partially penetrated butt weld: the throat against the remaining thickness.
[[nodiscard]] int partial_butt_rule(const Weld_Rec *weld, double t1, double t2, int side, FILE *doc,
                                    int messages, const char *prefix, int verbose)
{
    const double a = weld->a;
    if (a < 0.1) {
        Doc_Printf(doc, "%s%sNahtdicke a = 0  ê  kein Check\n", doc_message_prefix, prefix);
        return 0;
    }
    // Thickness of the connected plate measured along the base surface; an
    // in-line joint (sin = 0) has none, and plate 1 governs.
    const double rad = weld->theta * kDegToRad;
    const double den = side == 2 ? std::cos(rad) : std::sin(rad);
    const double t2p = std::fabs(den) > 1e-12 ? std::fabs(t2 / den) : 0.0;
    const double t = std::max(t1, t2p);
    if (t <= 2.499) return 0;
    double dt1 = 0.2 * t1, dt2 = 0.2 * t2p;
    if (side == 0) {
        dt1 = std::max(dt1, 3.0);
        dt2 = std::max(dt2, 3.0);
    }
    double limit = t, dt = 0.0;
    if (t1 > 2.499 && weld->theta < 0.1 && t1 - dt1 < limit) {
        limit = t1 - dt1;
        dt = dt1;
    }
    if (t2p > 2.499 && t2p - dt2 < limit) {
        limit = t2p - dt2;
        dt = dt2;
    }
    const int one_sided = side == 1 || side == 2;
    const double a_lim = one_sided ? limit : limit / 2.0;
    const Nachweis_Condition_Rec c = Nachweis_Condition(a, NACHWEIS_AT_MOST, a_lim, NACHWEIS_TOLERANCE_FINE);
    const int error = !c.ok;
    if (error || verbose) {
        const char *sign = c.relation;
        const char *verdict = Nachweis_Verdict(doc, c.ok);
        if (one_sided)
            Doc_Printf(doc,
                       "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s t-út = %.1lf mm, t = "
                       "%.1lf mm, út = %.1lf mm  %s\n",
                       doc_message_prefix, prefix, a, sign, a_lim, limit + dt, dt, verdict);
        else
            Doc_Printf(doc,
                       "%s%snicht durchgeschweißt: Nahtdicke a = %.1lf mm %s (t-út)/2 = %.1lf mm, "
                       "t = %.1lf mm, út = %.1lf mm  %s\n",
                       doc_message_prefix, prefix, a, sign, a_lim, limit + dt, dt, verdict);
    }
    if (error && messages) {
        if (one_sided)
            Matl_Show_Box("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ t-út = %.1lf mm, t = %.1lf "
                          "mm, út = %.1lf mm\n",
                          a, a_lim, limit + dt, dt);
        else
            Matl_Show_Box("nicht durchgeschweißt: Nahtdicke a = %.1lf mm ‗ (t-út)/2 = %.1lf mm, t = "
                          "%.1lf mm, út = %.1lf mm\n",
                          a, a_lim, limit + dt, dt);
    }
    return error;
}

} // namespace

namespace {

// A full-penetration butt weld has no throat rules.
bool Has_Throat_Rules(const Weld_Rec &w) { return !(w.type == WELD_BUTT && w.full_penetration); }

void Complete_Angle(Weld_Rec &w)
{
    if (w.type == WELD_SLOT || w.type == WELD_PLUG || (w.type == WELD_FILLET && w.theta < 0.1))
        w.theta = 90.0;
}

} // namespace

void Weld_Complete_Throat_Rules(Weld_Rec *weld)
{
    if (!weld || !Has_Throat_Rules(*weld)) return;
    Complete_Angle(*weld);
    if (weld->type == WELD_PLUG && weld->l < weld->d) weld->l = weld->d;
}

int Weld_Check_Throat_Rules(const Weld_Rec *judged, double t1, double t2, int side, int hollow, FILE *doc,
                            int messages, const char *prefix, int verbose)
{
    if (!judged || !Has_Throat_Rules(*judged)) return 0;
    if (!prefix) prefix = "";
    if (hollow) side = 1;
    // The rules read the opening angle as completed.
    Weld_Rec w = *judged;
    Complete_Angle(w);
    const Weld_Rec *weld = &w;

    int error = 0;
    error |= plate_thickness_rule(t1, 1, hollow, doc, messages, prefix, verbose);
    error |= plate_thickness_rule(t2, 2, hollow, doc, messages, prefix, verbose);

    switch (weld->type) {
    case WELD_FILLET:
        if (weld->a >= 0.1) error |= fillet_rules(weld, t1, t2, hollow, doc, messages, prefix, verbose);
        break;
    case WELD_BUTT:
        error |= partial_butt_rule(weld, t1, t2, side, doc, messages, prefix, verbose);
        break;
    case WELD_SLOT:
        if (weld->l < weld->d + 0.001) {
            Doc_Printf(doc, "%s%sLochlänge l = %.1lf mm ¾ Schlitzdurchmesser d\n", doc_message_prefix, prefix,
                       weld->l);
            error = 1;
        }
        break;
    case WELD_PLUG: {
        // A hole shorter than its diameter is lengthened to it.
        const Nachweis_Condition_Rec c =
            Nachweis_Condition(weld->l, NACHWEIS_AT_LEAST, weld->d, NACHWEIS_TOLERANCE_NONE);
        if (!c.ok) {
            Doc_Printf(doc, "%s%sLochlänge l = %.1lf mm %s Lochdurchmesser d  ê  l = d\n", doc_message_prefix,
                       prefix, weld->l, c.relation);
        } else if (verbose) {
            Doc_Printf(doc, "%s%sLochlänge l = %.1lf mm %s Lochdurchmesser d  %s\n", doc_message_prefix,
                       prefix, weld->l, c.relation,
                       Nachweis_Condition_Verdict(doc, c.ok, NACHWEIS_FAILS_RED));
        }
        break;
    }
    default:
        break;
    }
    return error;
}
