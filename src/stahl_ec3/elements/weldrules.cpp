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
#include "output/olimark.h"
#include "output/textfmt.h"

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

// The throat against the limit of one rule, judged.
Throat_Outcome Judge_Throat(const Nachweis_Rule_Rec &rule, const char *lead, const char *line_limit,
                            const char *tail, double a, int relation, double limit)
{
    return {rule,
            lead,
            line_limit,
            tail,
            a,
            limit,
            Nachweis_Condition(a, relation, limit, NACHWEIS_TOLERANCE_FINE)};
}

// Where the rules' lines go: the list (null: the verdict alone, for a check
// whose lines nothing prints, shows or files), the prefix of every line and
// the mode from which the lines of kept rules are printed. A line's words
// are made by `text`, called only where there is a list.
struct Throat_Run {
    Nachweis_Outcome_List *list;
    const char *prefix;
    int verbose_mode;
    // Without a list: whether a rule of EN 1993-1-8 was not kept (its mark
    // leaves the EC 3 hint pending), and the record that stands for each
    // outcome.
    bool ec3_not_kept = false;
    Nachweis_Outcome_Rec unlisted{};

    bool texts() const { return list != nullptr; }

    // A line printed where its rule is not kept, and from the verbose mode
    // on where it is.
    template <typename Text>
    Nachweis_Outcome_Rec &Line(bool kept, int kind, const Text &text, int mark)
    {
        if (!list) {
            if (mark == NACHWEIS_MARK_EC3) ec3_not_kept = true;
            return unlisted;
        }
        return Nachweis_Add_Outcome(*list, kept ? NACHWEIS_OUTCOME_OK : kind, kept ? verbose_mode : 0,
                                    std::string(doc_message_prefix) + prefix + text(), mark);
    }

    // The line of a throat rule with the mark of its verdict; where it is not
    // kept, its sink entry and, with_box, its box, in plain text and naming
    // the limit as the sink entry does.
    void Throat(const Throat_Outcome &o, bool with_box, int mark)
    {
        const int kind = o.rule.fails == NACHWEIS_FAILS_HINT ? NACHWEIS_OUTCOME_HINT : NACHWEIS_OUTCOME_ERROR;
        Nachweis_Outcome_Rec &r = Line(
            o.c.ok, kind, [&] { return Throat_Text(o, "", o.line_limit) + "  "; }, mark);
        if (o.c.ok || !list) return;
        Nachweis_Set_Outcome_Rule(r, o.rule, o.a, o.c.relation, o.limit);
        if (with_box) r.box = Diag_Plain_Text(Throat_Text(o, prefix, o.rule.limit_name).c_str());
    }
};

// The mark of a condition's verdict (Nachweis_Condition_Verdict) at its place.
int Verdict_Mark(bool ok, int fails)
{
    if (ok) return NACHWEIS_MARK_OK;
    return fails == NACHWEIS_FAILS_HINT  ? NACHWEIS_MARK_VIOLET
           : fails == NACHWEIS_FAILS_EC3 ? NACHWEIS_MARK_EC3
                                         : NACHWEIS_MARK_RED;
}

// A rule whose line ends with its verdict, judged once into one record: its
// line is the rule's condition (Nachweis_Rule_Text, with the rule's formats)
// and what the line adds after it (extra); where it is not kept, its sink
// entry keeps value, relation and limit with the line's text, and its box
// says the same text with a box's signs.
void Verdict_Rule(Throat_Run &run, const Nachweis_Rule_Rec &rule, double value, double limit,
                  const Nachweis_Condition_Rec &c, const char *extra = "")
{
    const auto text = [&] { return Nachweis_Rule_Text(rule, value, c.relation, limit) + extra; };
    Nachweis_Outcome_Rec &o = run.Line(
        c.ok, NACHWEIS_OUTCOME_ERROR, [&] { return text() + "  "; },
        c.ok ? NACHWEIS_MARK_OK : NACHWEIS_MARK_FAILED);
    if (c.ok || !run.texts()) return;
    const std::string said = std::string(run.prefix) + text();
    const std::string what = std::string(run.prefix) + rule.what;
    const Nachweis_Rule_Rec filed{what.c_str(),      rule.value_format, rule.limit_name,
                                  rule.limit_format, nullptr,           NACHWEIS_FAILS_RED};
    Nachweis_Set_Outcome_Rule(o, filed, value, c.relation, limit);
    o.entry.text = Diag_Plain_Text(said.c_str());
    o.box = Nachweis_Box_Text(said);
}

// Minimum plate thickness of one part (index 1 or 2); 1 on an input error.
[[nodiscard]] int plate_thickness_rule(double t, int index, int hollow, Throat_Run &run)
{
    // A thickness below 2.5 mm (plates) or of 0 (hollow sections) is not given.
    if (!hollow ? t <= 2.499 : t <= 0.001) return 0;
    const double limit = hollow ? 2.5 : 4.0;
    const Nachweis_Condition_Rec c = Nachweis_Condition(t, NACHWEIS_AT_LEAST, limit, NACHWEIS_TOLERANCE_FINE);
    const std::string what =
        run.texts() ? Nachweis_Format_Text("%sBlechdicke t╬\\%d╬r", hollow ? "Hohlprofil: " : "", index) : "";
    // Walls of hollow sections of at least 2.5 mm, plates of 4 mm.
    const Nachweis_Rule_Rec rule{what.c_str(), "%.1lf mm",        nullptr, hollow ? "%.1lf mm" : "%.0lf mm",
                                 nullptr,      NACHWEIS_FAILS_RED};
    Verdict_Rule(run, rule, t, limit, c);
    return !c.ok;
}

// A fillet weld's throat beyond the thickness of the thinner part it joins
// cannot be made: an input error, whatever the annex. (Hollow-section walls
// take throats above their thickness for full strength and are left out.)
// A part without a thickness (below 2.5 mm) takes no part.
int fillet_throat_too_thick(double a, double t1, double t2, int hollow, Throat_Run &run)
{
    if (hollow) return 0;
    double t_min = std::min(t1, t2);
    if (t_min < 2.499) t_min = std::max(t1, t2);
    if (!(t_min >= 2.499)) return 0;
    const std::string what = run.texts() ? std::string(run.prefix) + "Nahtdicke a" : std::string();
    const Nachweis_Rule_Rec rule{
        what.c_str(), "%.1lf mm", "t╬\\min╬r", "%.1lf mm", "Kehlnaht nicht ausführbar", NACHWEIS_FAILS_RED};
    const Throat_Outcome o =
        Judge_Throat(rule, "", "t╬\\min╬r", ": Kehlnaht nicht ausführbar", a, NACHWEIS_AT_MOST, t_min);
    if (o.c.ok) return 0;
    run.Throat(o, true, NACHWEIS_MARK_FAILED);
    return 1;
}

// The minimum throats (EN 1993-1-8 4.5.2(2) a >= 3 mm; with the German annex
// a >= sqrt(t_max) - 0.5 and a >= 5 mm from t_max = 30 mm on) are conditions a
// weld must meet: a throat below one is an input error, so that no report
// shows the failed condition beside a passed verdict. The maximum throat
// 0.7 t_min stays a note of welding practice.
[[nodiscard]] int fillet_rules(const Weld_Rec *weld, double t1, double t2, int hollow, Throat_Run &run)
{
    const double a = weld->a;
    const int too_thick = fillet_throat_too_thick(a, t1, t2, hollow, run);
    int too_thin = 0;
    const std::string what = run.texts() ? std::string(run.prefix) + "Nahtdicke a" : std::string();
    const Nachweis_Rule_Rec de_5mm{
        what.c_str(),      "%.1lf mm", "a╬\\min╬r", "%.0lf mm", "NA-DE: Blechdicke t╬\\max╬r ab 30 mm",
        NACHWEIS_FAILS_RED};
    const Nachweis_Rule_Rec de_root{what.c_str(), "%.1lf mm", "a╬\\min╬r = Wurzel(t╬\\max╬r) - 0.5",
                                    "%.2lf mm",   "(NA-DE)",  NACHWEIS_FAILS_EC3};
    const Nachweis_Rule_Rec ec3_3mm{
        what.c_str(),      "%.1lf mm", "a╬\\min╬r", "%.0lf mm", "EC 3-Bedingung (EN 1993-1-8 4.5.2(2))",
        NACHWEIS_FAILS_EC3};
    // The note of welding practice beside the 5 mm rule, a hint.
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
            const Throat_Outcome o =
                Judge_Throat(de_5mm, from_30mm, "a╬\\min╬r", "", a, NACHWEIS_AT_LEAST, 5.0);
            if (!o.c.ok) too_thin = 1;
            run.Throat(o, true, Verdict_Mark(o.c.ok, NACHWEIS_FAILS_RED));
            // From 30 mm on the annex waives a >= sqrt(t_max) - 0.5 (NA.1)
            // depending on the welding conditions, which the program cannot
            // know: the 5 mm rule above judges, and a throat that keeps it
            // but not NA.1 gets a note of welding practice with both values,
            // in the sink as a hint, without a box.
            if (o.c.ok) {
                const double a_na1 = std::sqrt(t_max) - 0.5;
                const Throat_Outcome na1 =
                    Judge_Throat(de_na1, from_30mm, "t╬\\max╬r╬/1/2╬r - 0.5",
                                 " (Schweisstechnik: Gl. (NA.1) entfällt je nach Schweißbedingungen)", a,
                                 NACHWEIS_AT_LEAST, a_na1);
                run.Throat(na1, false, Verdict_Mark(na1.c.ok, NACHWEIS_FAILS_HINT));
            }
        } else if (t_max > 2.999) {
            const double a_min = std::sqrt(t_max) - 0.5;
            const Throat_Outcome o = Judge_Throat(
                de_root, "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: ", "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5", "", a,
                NACHWEIS_AT_LEAST, a_min);
            run.Throat(o, true, Verdict_Mark(o.c.ok, NACHWEIS_FAILS_EC3));
            if (!o.c.ok) too_thin = 1;
        }
        if (!hollow && t_min > 0.001 && !too_thick) {
            const double a_max = 0.7 * t_min;
            const std::string limit_name =
                run.texts() ? std::string("a╬\\max╬r = 0.7") + doc_mult_dot + "t╬\\min╬r" : std::string();
            const Nachweis_Rule_Rec de_max{what.c_str(),
                                           "%.1lf mm",
                                           limit_name.c_str(),
                                           "%.1lf mm",
                                           "(Schweisstechnik, s. DIN 18800)",
                                           NACHWEIS_FAILS_HINT};
            const Throat_Outcome o =
                Judge_Throat(de_max, "", limit_name.c_str(), " (Schweisstechnik, s. DIN 18800)", a,
                             NACHWEIS_AT_MOST, a_max);
            // The hint stands in the report, and in the sink, from a tenth of
            // a millimetre above the limit.
            const bool shown = !Nachweis_Condition(a, NACHWEIS_AT_MOST, a_max, NACHWEIS_TOLERANCE_COARSE).ok;
            Nachweis_Outcome_Rec &r = run.Line(
                !shown, NACHWEIS_OUTCOME_HINT, [&] { return Throat_Text(o, "", o.line_limit) + "  "; },
                Verdict_Mark(o.c.ok, NACHWEIS_FAILS_HINT));
            if (shown && run.texts()) Nachweis_Set_Outcome_Rule(r, de_max, a, o.c.relation, a_max);
        }
    }
    const Throat_Outcome o = Judge_Throat(ec3_3mm, "", "a╬\\min╬r", "", a, NACHWEIS_AT_LEAST, 3.0);
    run.Throat(o, true, Verdict_Mark(o.c.ok, NACHWEIS_FAILS_EC3));
    if (!o.c.ok) too_thin = 1;
    return too_thick | too_thin;
}

// Partially penetrated butt weld: the throat against the remaining thickness.
[[nodiscard]] int partial_butt_rule(const Weld_Rec *weld, double t1, double t2, int side, Throat_Run &run)
{
    const double a = weld->a;
    if (a < 0.1) {
        run.Line(
            false, NACHWEIS_OUTCOME_OK, [] { return std::string("Nahtdicke a = 0  ê  kein Check"); },
            NACHWEIS_MARK_NONE);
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
    const char *remaining = one_sided ? "t-út" : "(t-út)/2";
    const Nachweis_Rule_Rec rule{
        "nicht durchgeschweißt: Nahtdicke a", "%.1lf mm", remaining, "%.1lf mm", nullptr, NACHWEIS_FAILS_RED};
    const std::string extra =
        run.texts() ? Nachweis_Format_Text(", t = %.1lf mm, út = %.1lf mm", limit + dt, dt) : "";
    Verdict_Rule(run, rule, a, a_lim, c, extra.c_str());
    return !c.ok;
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

namespace {

// The rules of the weld into run; 1 on an input error.
int Judge_Throat_Rules(const Weld_Rec *judged, double t1, double t2, int side, int hollow, Throat_Run &run)
{
    if (!judged || !Has_Throat_Rules(*judged)) return 0;
    if (hollow) side = 1;
    // The rules read the opening angle as completed.
    Weld_Rec w = *judged;
    Complete_Angle(w);
    const Weld_Rec *weld = &w;

    int error = 0;
    error |= plate_thickness_rule(t1, 1, hollow, run);
    error |= plate_thickness_rule(t2, 2, hollow, run);

    switch (weld->type) {
    case WELD_FILLET:
        if (weld->a >= 0.1) error |= fillet_rules(weld, t1, t2, hollow, run);
        break;
    case WELD_BUTT:
        error |= partial_butt_rule(weld, t1, t2, side, run);
        break;
    case WELD_SLOT:
        if (weld->l < weld->d + 0.001) {
            Nachweis_Outcome_Rec &o = run.Line(
                false, NACHWEIS_OUTCOME_ERROR,
                [&] {
                    return Nachweis_Format_Text("Lochlänge l = %.1lf mm ¾ Schlitzdurchmesser d", weld->l);
                },
                NACHWEIS_MARK_NONE);
            if (run.texts()) Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, nullptr);
            error = 1;
        }
        break;
    case WELD_PLUG: {
        // A hole shorter than its diameter is lengthened to it.
        const Nachweis_Condition_Rec c =
            Nachweis_Condition(weld->l, NACHWEIS_AT_LEAST, weld->d, NACHWEIS_TOLERANCE_NONE);
        if (!c.ok)
            run.Line(
                false, NACHWEIS_OUTCOME_HINT,
                [&] {
                    return Nachweis_Format_Text("Lochlänge l = %.1lf mm %s Lochdurchmesser d  ê  l = d",
                                                weld->l, c.relation);
                },
                NACHWEIS_MARK_NONE);
        else
            run.Line(
                true, NACHWEIS_OUTCOME_OK,
                [&] {
                    return Nachweis_Format_Text("Lochlänge l = %.1lf mm %s Lochdurchmesser d  ", weld->l,
                                                c.relation);
                },
                NACHWEIS_MARK_OK);
        break;
    }
    default:
        break;
    }
    return error;
}

} // namespace

int Weld_Judge_Throat_Rules(const Weld_Rec *judged, double t1, double t2, int side, int hollow,
                            const char *prefix, int verbose_mode, Nachweis_Outcome_List &list)
{
    Throat_Run run{&list, prefix ? prefix : "", verbose_mode};
    return Judge_Throat_Rules(judged, t1, t2, side, hollow, run);
}

int Weld_Throat_Rules_Verdict(const Weld_Rec *judged, double t1, double t2, int side, int hollow,
                              bool *ec3_not_kept)
{
    Throat_Run run{nullptr, "", 1};
    const int error = Judge_Throat_Rules(judged, t1, t2, side, hollow, run);
    if (ec3_not_kept) *ec3_not_kept = run.ec3_not_kept;
    return error;
}

int Weld_Check_Throat_Rules(const Weld_Rec *judged, double t1, double t2, int side, int hollow, FILE *doc,
                            int messages, const char *prefix, int verbose)
{
    // Without a document, boxes or a sink nothing reads the lines: the
    // verdict alone, and the EC 3 hint that a silent check leaves pending.
    if (!doc && !messages && !Diag_Active()) {
        bool ec3_not_kept = false;
        const int error = Weld_Throat_Rules_Verdict(judged, t1, t2, side, hollow, &ec3_not_kept);
        if (ec3_not_kept) doc_ec3_hint_pending = 1;
        return error;
    }
    Nachweis_Outcome_List list;
    const int error = Weld_Judge_Throat_Rules(judged, t1, t2, side, hollow, prefix, 1, list);
    Nachweis_Report_Outcomes(doc, list, verbose ? 1 : 0, messages);
    // A rule of EN 1993-1-8 not kept leaves the EC 3 hint pending where its
    // line is printed; a silent check leaves it pending all the same, as the
    // report that follows it states the hint.
    if (!doc)
        for (const Nachweis_Outcome_Rec &o : list)
            if (o.mark == NACHWEIS_MARK_EC3) doc_ec3_hint_pending = 1;
    return error;
}
