// Row rules and input check of the equivalent T-stub.
#include "stahl_ec3/elements/tstubcheck.h"

#include <string>

#include "output/nachweis.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl.h"

namespace {

const char *const kDocPrefix = "Äquivalenter T-Stummel: ";

// A value of the T-stub against its limit, named as the report line names it
// (markup) and as the box does (plain words), both written in the same
// formats, so that line and box say value and limit with the same digits.
struct Tstub_Rule {
    const char *what, *limit_name;         // the line's names; limit_name null: the limit is a number alone
    const char *box_what, *box_limit_name; // the box's names
    const char *value_format = "%.1lf mm";
    const char *limit_format = "%.1lf mm";
};

// Where the rules of the rows and the flange go: each rule not kept is one
// outcome of the list, its report line (after the message prefix and the
// line's prefix) and its box (after the box's lead) made from it. The lines
// are not marked and file nothing: the refusal is filed by the red line of
// the input check. Without a stream and boxes (texts false) only the
// verdict is kept.
struct Tstub_Run {
    bool texts;
    const char *doc_prefix;
    std::string box_lead;
    Nachweis_Outcome_List list{};
    int bad = 0;

    // A rule not kept: its line, and its box where box is not empty.
    void Refuse(const std::string &line, const std::string &box)
    {
        bad = 1;
        if (!texts) return;
        Nachweis_Outcome_Rec &o =
            Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0,
                                 std::string(doc_message_prefix) + doc_prefix + line, NACHWEIS_MARK_NONE);
        if (!box.empty()) o.box = box_lead + box;
    }

    // A value not kept against its limit, with the relation the line states:
    // the line is its condition (Nachweis_Rule_Text); the box says it in
    // the box's names (Matl_Rule_Box_Text) with the value (BOX_WITH_VALUE)
    // or the limit alone (BOX_LIMIT_ONLY), or there is none (NO_BOX).
    enum { NO_BOX, BOX_WITH_VALUE, BOX_LIMIT_ONLY };
    void Refuse_Value(const Tstub_Rule &rule, double value, const char *relation, double limit, int box)
    {
        if (!texts) {
            bad = 1;
            return;
        }
        const Nachweis_Rule_Rec line{rule.what,         rule.value_format, rule.limit_name,
                                     rule.limit_format, nullptr,           NACHWEIS_FAILS_RED};
        const Nachweis_Rule_Rec boxed{rule.box_what,     rule.value_format, rule.box_limit_name,
                                      rule.limit_format, nullptr,           NACHWEIS_FAILS_RED};
        Refuse(Nachweis_Rule_Text(line, value, relation, limit),
               box == NO_BOX ? "" : Matl_Rule_Box_Text(boxed, value, relation, limit, box == BOX_WITH_VALUE));
    }

    void Report(FILE *out, bool show) const { Nachweis_Report_Outcomes(out, list, 0, show); }
};

std::string Box_Prefix(int kind, bool show)
{
    if (!show) return std::string();
    const char *name = kind == 0   ? "Stützenflansch"
                       : kind == 1 ? "Stirnblech (zw. den Flanschen)"
                                   : "Stirnblech (Überstand)";
    return std::string("Äquivalenter T-Stummel - ") + name + ":\n";
}

// The distances of the bolt axes, against d_p/2 (the pitch p against d_p).
const Tstub_Rule kEdgeE1{"Abstand der Schraubenachse zum freien Rand e╬\\1╬r", "d╬\\p╬r/2",
                         "Abstand der Schraubenachse zum freien Rand e1", "dp/2"};
const Tstub_Rule kFlangeM1{"Abstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r", "d╬\\p╬r/2", nullptr,
                           nullptr};
const Tstub_Rule kEdgeE{"Abstand der Schraubenachse zum freien Rand e", "d╬\\p╬r/2", nullptr, nullptr};
const Tstub_Rule kWebM{"Abstand der Schraubenachse zum Steganschnitt m", "d╬\\p╬r/2", nullptr, nullptr};
const Tstub_Rule kStiffenerM2{"Abstand der Schraubenachse zur Steife m╬\\2╬r", "d╬\\p╬r/2",
                              "Abstand der Schraubenachse zur Steife m2", "dp/2"};
const Tstub_Rule kPitchP{"Abstand der Schraubenachsen untereinander p", "d╬\\p╬r",
                         "Abstand der Schraubenachsen untereinander p", "dp"};
const Tstub_Rule kPitchW{"Abstand der Schraubenachsen nebeneinander w", "d╬\\p╬r/2",
                         "Abstand der Schraubenachsen nebeneinander w", "dp/2"};

// A distance at least its limit (within 0.001 mm).
Nachweis_Condition_Rec Distance_Condition(double value, double limit)
{
    return Nachweis_Condition(value, NACHWEIS_AT_LEAST, limit, NACHWEIS_TOLERANCE_FINE);
}

// A rule of one distance against its limit.
void Distance_Rule(Tstub_Run &run, const Tstub_Rule &rule, double value, double limit, int box)
{
    const Nachweis_Condition_Rec c = Distance_Condition(value, limit);
    if (!c.ok) run.Refuse_Value(rule, value, c.relation, limit, box);
}

// A rule of two distances against d_p/2 with one box: the words of the box
// before the limit's value; each distance not kept has its line, the first
// of them the box.
void Distance_Pair(Tstub_Run &run, const Tstub_Rule &a, double value_a, const Tstub_Rule &b, double value_b,
                   double half, const char *box_words)
{
    const Nachweis_Condition_Rec ca = Distance_Condition(value_a, half),
                                 cb = Distance_Condition(value_b, half);
    if (ca.ok && cb.ok) return;
    const size_t before = run.list.size();
    if (!ca.ok) run.Refuse_Value(a, value_a, ca.relation, half, Tstub_Run::NO_BOX);
    if (!cb.ok) run.Refuse_Value(b, value_b, cb.relation, half, Tstub_Run::NO_BOX);
    if (run.list.size() == before) return;
    std::string box = box_words;
    (void)Util_Format_Value_Append(box, a.limit_format, half);
    run.list[before].box = run.box_lead + box;
}

// The distance rules against d_p: each offending value gets its line, each
// rule one box. 1 when a rule is broken.
[[nodiscard]] int Distances(const Tstub_Rec *r, int kind, double d_p, FILE *out, bool show,
                            const std::string &box_lead)
{
    Tstub_Run run{out || show, kDocPrefix, box_lead};
    const double half = d_p / 2.0;
    const bool computed = !r->leff_given;
    if (kind == TSTUB_KIND_EXTENSION) {
        Distance_Pair(
            run, kEdgeE1, r->e1, kFlangeM1, r->m_x, half,
            computed ? "Abstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < "
                       "dp/2  oder  Abstand m1 < dp/2,  dp/2 = "
                     : "Abstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"
                       "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = ");
    } else {
        Distance_Pair(run, kEdgeE, r->e, kWebM, r->m, half,
                      "Abstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e "
                      "< dp/2  oder  Abstand m < dp/2,  dp/2 = ");
        if (computed) {
            if (r->e1 > 0.001) Distance_Rule(run, kEdgeE1, r->e1, half, Tstub_Run::BOX_LIMIT_ONLY);
            if (r->row_next_to_stiffener)
                Distance_Rule(run, kStiffenerM2, r->m2, half, Tstub_Run::BOX_LIMIT_ONLY);
            if (r->n_b > 1) Distance_Rule(run, kPitchP, r->p, d_p, Tstub_Run::BOX_LIMIT_ONLY);
        }
    }
    if (computed && Tstub_Bolts_Per_Row(r->n_sr) == 4)
        Distance_Rule(run, kPitchW, r->w, half, Tstub_Run::BOX_WITH_VALUE);
    run.Report(out, show);
    return run.bad;
}

} // namespace

int Tstub_Check_Distances(const Tstub_Rec *rec, int kind, double d_p)
{
    if (!rec) return 0;
    Tstub_Rec r = *rec;
    r.leff_given = 0;
    Tstub_Normalise_Rows(&r, kind);
    return Distances(&r, kind, d_p, nullptr, false, "");
}

void Tstub_Normalise_Rows(Tstub_Rec *r, int kind)
{
    if (!r) return;
    r->n_sr = Tstub_Bolts_Per_Row(r->n_sr);
    if (kind == TSTUB_KIND_EXTENSION) {
        r->n_b = 1;
        r->row_individual = 1;
        r->row_inner = 0;
        r->row_next_to_stiffener = 1;
    } else if (kind == TSTUB_KIND_END_PLATE) {
        if (!r->row_inner) r->row_next_to_stiffener = 0;
    } else if (kind == TSTUB_KIND_COLUMN_FLANGE) {
        r->n_sr = 2;
    }
}

int Tstub_Check_Rows(Tstub_Rec *r, int kind, double d_p, FILE *out, int show)
{
    if (!r) return 0;
    Tstub_Normalise_Rows(r, kind);
    const std::string box = Box_Prefix(kind, show != 0);

    // A row of four bolts where the rules allow none refuses the rows; the
    // given effective lengths are judged after it all the same, so that the
    // report names both.
    Tstub_Run run{out || show, kDocPrefix, box};
    if (r->n_sr == 4 && r->method_4 != 2) {
        r->n_b = 1;
        if (kind == TSTUB_KIND_END_PLATE && !r->row_inner) {
            const char *text = "4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!";
            run.Refuse(text, text);
        }
        if (!r->row_next_to_stiffener) {
            const char *text =
                "4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!";
            run.Refuse(text, text);
        }
    }
    if (r->leff_given && !(r->sum_leff_1 >= 0.001 && r->sum_leff_2 >= 0.001))
        run.Refuse("wirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0",
                   "wirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0");
    run.Report(out, show != 0);
    if (run.bad) return 1;
    if (r->edge_check == 0) return 0;
    const bool warnings_only = r->edge_check == 2;
    const int distances = Distances(r, kind, d_p, out, show && !warnings_only, box);
    return warnings_only ? 0 : distances;
}

int Tstub_Prepare_Input(Tstub_Rec *r)
{
    if (!r) return 0;
    r->flange.b = 0.0;
    r->stiffener.b = 0.0;
    const bool four = Tstub_Bolts_Per_Row(r->n_sr) == 4;
    if (four) {
        if (r->stiffener.l > 0.1) r->b_st = r->stiffener.l;
        if (r->method_4 == 2)
            r->t62_method = 0;
        else if (r->method_4 == 0)
            r->t62_method = 1;
    }
    r->bolt.type = BOLT_TYPE_BOLT;
    r->bolt.kind_of_hole = 0;
    r->bolt.countersunk = 0;
    if (r->leff_given)
        r->kind = four ? TSTUB_KIND_END_PLATE : TSTUB_KIND_COLUMN_FLANGE;
    else if (four && r->kind == TSTUB_KIND_COLUMN_FLANGE)
        Matl_Copy(&r->flange.material, &r->stiffener.material);
    return r->kind;
}

int Tstub_Check_Flange_Dimensions(Tstub_Rec *r, double d_p, FILE *out, int show, const char *box_prefix,
                                  const char *doc_prefix)
{
    if (!r) return 0;
    const bool four = Tstub_Bolts_Per_Row(r->n_sr) == 4;
    Tstub_Run run{out || show, doc_prefix, box_prefix};
    auto dimension_error = [&] {
        const char *text = "Fehler in den Abmessungen des T-Stummelflanschs";
        run.Refuse(text, text);
    };
    if (four && r->method_4 == 1) {
        if (r->kind == TSTUB_KIND_EXTENSION) {
            if (r->stiffener.l < 0.1 || r->a_st < 0.1) dimension_error();
        } else if (!Nachweis_Condition(r->m2, NACHWEIS_MORE, 0.0, NACHWEIS_TOLERANCE_FINE).ok) {
            // The flange part of the dissertation's mode 1 is divided by m_2.
            const Tstub_Rule rule{"4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m╬\\2╬r",
                                  nullptr,
                                  "4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m2",
                                  nullptr,
                                  "%.1lf mm",
                                  "%.0lf"};
            run.Refuse_Value(rule, r->m2, "¾", 0.0, Tstub_Run::BOX_WITH_VALUE);
        }
    }
    if (r->flange.t < 0.001) dimension_error();
    if (r->kind == TSTUB_KIND_EXTENSION) {
        // The bolts and their washers across the flange: 2 e + d_p, with four
        // bolts a row 2 (e + w) + d_p, within the flange length.
        const double l_f = r->flange.l;
        const double need = four ? 2.0 * (r->e + r->w) + d_p : 2.0 * r->e + d_p;
        const Tstub_Rule rule{four ? "Abstand 2╬/.╬r(e+w)+d╬\\p╬r" : "Abstand 2╬/.╬re+d╬\\p╬r",
                              "Flanschlänge l╬\\f╬r", four ? "Abstand 2*(e+w)+dp" : "Abstand 2*e+dp",
                              "Flanschlänge lf"};
        if (l_f < 0.001)
            dimension_error();
        else if (!Nachweis_Condition(need, NACHWEIS_AT_MOST, l_f, NACHWEIS_TOLERANCE_FINE).ok)
            run.Refuse_Value(rule, need, "‗", l_f, Tstub_Run::BOX_WITH_VALUE);
    }
    run.Report(out, show != 0);
    return run.bad;
}

int Tstub_Check_Input(Tstub_Rec *r, FILE *out, int show, int own_heading)
{
    if (!r) return 0;
    const int kind = Tstub_Prepare_Input(r);
    const double d_p = r->bolt.washer_d;
    int bad = Tstub_Check_Rows(r, kind, d_p, out, show);
    const char *box_prefix = own_heading ? "Äquivalenter T-Stummel (Zug)\n" : "";
    const char *doc_prefix = own_heading ? "Äquivalenter T-Stummel (Zug): " : "";
    if (Tstub_Check_Flange_Dimensions(r, d_p, out, show, box_prefix, doc_prefix)) bad = 1;
    if (Plate_Check(&r->flange, out, show, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, doc_prefix)) bad = 1;
    Plate_Complete(&r->flange);
    if (Tstub_Bolts_Per_Row(r->n_sr) == 4 && r->stiffener.t > 0.1) {
        if (Plate_Check(&r->stiffener, out, show, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, doc_prefix))
            bad = 1;
        Plate_Complete(&r->stiffener);
    }
    if (Bolt_Check(&r->bolt, out, show)) bad = 1;
    Bolt_Complete(&r->bolt);
    if (!own_heading && bad)
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT,
                          "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden");
    return bad;
}
