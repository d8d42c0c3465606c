// Bolted plate connection: defaults, input check, copy and data-file block.
#include "stahl_ec3/elements/boltconn.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "output/datafld.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/kiv.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl.h"

namespace {

// Indexed by the friction class 0..3, so class B (index 1) takes 0.4. Read it through
// Bolt_Conn_Get_Slip_Factor_Mu, which keeps the index in range.
const double slip_mu[4] = {0.5, 0.4, 0.3, 0.2};
// One entry per hole kind, in the order of the kinds. If BOLT_HOLE_KIND_COUNT grows without a new
// value here, the added kind silently gets 0.0.
const double slip_ks[BOLT_HOLE_KIND_COUNT] = {1.0, 0.85, 0.85, 0.76, 0.7, 0.63};

// A class counts as valid by its table index or, where the strengths are the user's own, by the
// effective class derived for them. Without user_strengths the effective index is ignored.
bool Class_Valid(const Bolt_Rec &b)
{
    if (b.class_index >= 0 && b.class_index <= 9) return true;
    return b.user_strengths && b.eff_class_index >= 0 && b.eff_class_index <= 9;
}

// Same two ways as Class_Valid, limited to the upper half of the table, 5..9. With class_index 3,
// user_strengths set and eff_class_index 6 the bolt passes; without user_strengths it does not.
bool Class_High_Strength(const Bolt_Rec &b)
{
    if (b.class_index >= 5 && b.class_index <= 9) return true;
    return b.user_strengths && b.eff_class_index >= 5 && b.eff_class_index <= 9;
}

// The distance lines, each judged once (Bolt_Judge_Distance) into an outcome of the list.
struct Distance_Check {
    FILE *out;
    Nachweis_Outcome_List list{};
    bool min_violated = false;
    bool max_exceeded = false;
    // Set only when there is an output, so that Bolt_Conn_Check adds space after lines that were
    // really written.
    bool printed = false;

    // One distance line, its minimum's clause and, where it has one, its maximum's, then the
    // mark. A minimum not kept is filed as an error and has its box, a maximum exceeded is filed
    // as a hint: each in the words of its line, as the spacing check says them
    // (Bolt_Distance_Min_Box, Bolt_Distance_Min_Entry, Bolt_Distance_Max_Entry).
    void Line(const Bolt_Distance_Rec &d)
    {
        const bool violated = Bolt_Distance_Min_Violated(d);
        const bool exceeded = Bolt_Distance_Max_Exceeded(d);
        if (violated) min_violated = true;
        if (exceeded) max_exceeded = true;
        if (out) printed = true;

        std::string text = Bolt_Distance_Min_Clause(d);
        if (d.has_max) text += ",  " + Bolt_Distance_Max_Clause(d);
        // A violated minimum outranks an exceeded maximum, in the kind of the outcome as in its
        // mark: one line carries one mark.
        const int kind = violated   ? NACHWEIS_OUTCOME_ERROR
                         : exceeded ? NACHWEIS_OUTCOME_HINT
                                    : NACHWEIS_OUTCOME_OK;
        const int mark = violated ? NACHWEIS_MARK_RED : exceeded ? NACHWEIS_MARK_VIOLET : NACHWEIS_MARK_NONE;
        // The two trailing blanks keep the mark off the text. The reference o is not used again
        // once a second outcome has been added below, so it need not survive growth of the list.
        Nachweis_Outcome_Rec &o =
            Nachweis_Add_Outcome(list, kind, 0, violated || exceeded ? text + "  " : text, mark);
        if (violated) {
            File(o, Bolt_Distance_Min_Entry(d), d.min_kept.relation);
            o.box = Bolt_Distance_Min_Box(d);
        }
        // Both rules can fail on thin plates: with t = 3 mm the largest spacing is min(14·3, 200)
        // = 42 mm, while a round hole of d0 = 22 mm needs p1 >= 2.2·22 = 48.4 mm. An entered 45 mm
        // breaks both.
        if (!exceeded) return;
        // A value below its minimum and above its maximum (a maximum below
        // the minimum) files both rules: the hint in an outcome of its own
        // without a line.
        Nachweis_Outcome_Rec &hint =
            violated ? Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0, "", NACHWEIS_MARK_NONE, "") : o;
        File(hint, Bolt_Distance_Max_Entry(d), d.max_kept.relation);
    }

    // Attaches the sink entry to an outcome and marks it as filed. The entry is taken by value and
    // moved in; a missing relation sign is stored as "?" because the string cannot be assigned
    // from null.
    static void File(Nachweis_Outcome_Rec &o, Diag_Rec entry, const char *relation)
    {
        o.filed = true;
        o.entry = std::move(entry);
        o.relation = relation ? relation : "?";
    }
};

// Minimum and maximum end, edge and inner distances (EN 1993-1-8 Table 3.3), each as entered:
// e1 and p1 run along the force, which runs horizontally in the axes the bolt's slots are named
// by, e2 and p2 across it. Each maximum names the thickness it takes.
[[nodiscard]] bool Check_Distances(Bolt_Conn_Rec *c, FILE *out, int show_boxes, bool *printed)
{
    const Bolt_Rec &b = c->bolt;
    const double t1 = c->plate1.t, t2 = c->plate2.t;
    // p1, e2 and p2 are entered once for both plates, so they are judged with the thinner one,
    // whose maximum is the stricter. For 10 and 6 mm the spacing limit is 14·6 = 84 mm, not 140
    // mm.
    const double t_min = std::min(t1, t2);
    // One plate of weathering steel is enough to put all the distances under the weathering
    // limits.
    const bool weathering = Grade_Is_Weathering(c->plate1.material.table_grade) ||
                            Grade_Is_Weathering(c->plate2.material.table_grade);
    if (out) Doc_Set_Tab_Step(2, 3.0);

    Distance_Check dc{out};
    // Judges one distance and adds its line. The direction also serves as the horizontal flag,
    // which ties the force direction to the axis of the slots. The record comes back without a
    // label, and max_name is replaced so that the formula names the plate whose thickness was
    // used.
    const auto line = [&](char symbol, double entered, int direction_1, double t, const char *t_index) {
        Bolt_Distance_Rec d =
            Bolt_Judge_Distance(&b, symbol, entered, direction_1, direction_1 != 0, t, weathering, true);
        const bool edge = symbol == 'e';
        d.label = edge ? "Randabstand: ╬t" : "Lochabstand: ╬t";
        d.max_name = Bolt_Distance_Max_Name(symbol, weathering, t_index);
        dc.Line(d);
    };
    // A distance of at most 0.001 mm counts as not entered and gets no line; whether it may be
    // missing is decided in Check_Distance_Input.
    if (c->e1 > 0.001) line('e', c->e1, 1, t1, "1");
    // Plate 2 gets its own line only if it can differ from plate 1. With e1 = e1_2 = 40 mm and
    // both plates 10 mm thick the line would be a repeat; with t2 = 12 mm the maximum rises from
    // 80 to 88 mm, so it is judged.
    if (c->e1_2 > 0.001 && !(std::fabs(c->e1_2 - c->e1) <= 0.1 && std::fabs(t2 - t1) <= 0.1))
        line('e', c->e1_2, 1, t2, "2");
    if (c->p1 > 0.001) line('p', c->p1, 1, t_min, "min");
    if (c->e2 > 0.001) line('e', c->e2, 0, t_min, "min");
    if (c->p2 > 0.001) line('p', c->p2, 0, t_min, "min");

    Nachweis_Report_Outcomes(out, dc.list, 0, show_boxes);
    if (dc.max_exceeded)
        Doc_Printf(out, "%s╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion %s",
                   doc_message_prefix, "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n");
    if (dc.min_violated)
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT,
                          "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden");
    // Only ever raised, so that a note printed before this check stays counted.
    if (dc.printed) *printed = true;
    // Exceeded maxima do not enter the result: they leave a hint and the calculation goes on.
    return dc.min_violated;
}

} // namespace

double Bolt_Conn_Get_Slip_Factor_Mu(int slip_class)
{
    return (slip_class >= 0 && slip_class <= 3) ? slip_mu[slip_class] : 0.0;
}

// Class 2 gives 'C'. An index outside the table gives '?', a visible placeholder in the report.
char Bolt_Conn_Get_Slip_Class_Letter(int slip_class)
{
    return (slip_class >= 0 && slip_class <= 3) ? (char)('A' + slip_class) : '?';
}

double Bolt_Get_Slip_Factor_Ks(int kind_of_hole)
{
    return (kind_of_hole >= 0 && kind_of_hole < BOLT_HOLE_KIND_COUNT) ? slip_ks[kind_of_hole] : 0.0;
}

void Bolt_Conn_Init(Bolt_Conn_Rec *c)
{
    if (!c) return;
    // Must come before the three part initialisers, whose defaults it would otherwise wipe. It
    // also requires that the record and its parts stay plain data: a std::string or another member
    // with a constructor would be destroyed by it.
    std::memset(c, 0, sizeof *c);
    Bolt_Init(&c->bolt);
    Plate_Init(&c->plate1);
    Plate_Init(&c->plate2);
    c->shear_category = BOLT_CAT_A;
    c->tension_category = BOLT_CAT_D;
    c->n_shear_planes = 1;
    // The ordinary checks start switched on. Block tearing and the angle check stay off through
    // the zeroing, as does skip_spacing_check.
    c->check_punching = c->check_shear = c->check_bearing = 1;
    c->check_slip = c->check_net_section = c->check_tension = 1;
    // The caller has to set the partial factors before Bolt_Conn_Check, which refuses a record
    // without them.
    c->gamma = nullptr;
}

namespace {

// What the input check found, in the order found: each finding one outcome
// of the list, its line, its box and its sink entry made from it.
struct Conn_Findings {
    // Findings are collected first and reported together by Print_Findings; the two flags tell the
    // caller the outcome without searching the list.
    Nachweis_Outcome_List list;
    bool error = false;
    bool note = false;

    // A refusal: a red line, filed with the line's text, and its box.
    void Error(const char *line, const char *box)
    {
        error = true;
        // The line may carry the report's markup for indices, the box needs the same statement in
        // plain characters; hence two texts for each refusal.
        Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
            list, NACHWEIS_OUTCOME_ERROR, 0, std::string(doc_message_prefix) + line + " ", NACHWEIS_MARK_RED);
        Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, nullptr);
        o.box = box;
    }
    // A refusal whose line is not marked (and not filed), and its box.
    void Plain_Error(const char *line, const char *box)
    {
        error = true;
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_ERROR, 0, std::string(doc_message_prefix) + line,
                             NACHWEIS_MARK_NONE)
            .box = box;
    }
    // A note: a violet-marked line that refuses nothing.
    void Note(const char *line)
    {
        note = true;
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0, std::string(doc_message_prefix) + line + " ",
                             NACHWEIS_MARK_VIOLET);
    }
};

// Prints the findings, shows their boxes and files them; true when a note
// was written.
bool Print_Findings(const Conn_Findings &f, FILE *out, int show_boxes)
{
    // Errors alone give false. That is enough, because Bolt_Conn_Check uses the result only for
    // the space after a check without errors.
    Nachweis_Report_Outcomes(out, f.list, 0, show_boxes);
    return f.note && out;
}

// Categories and shear planes the kind of fastener allows.
void Apply_Fastener_Rules(Bolt_Conn_Rec *c, Conn_Findings *f)
{
    // Raises the zero left by Bolt_Conn_Init, or a negative entry, to one bolt, whatever the
    // fastener.
    if (c->angle_bolts < 1) c->angle_bolts = 1;
    const Bolt_Rec &b = c->bolt;
    if (b.type == BOLT_TYPE_RIVET) {
        // Rivets are not preloaded, so the categories that rest on preloading fall back without a
        // message: B and C to A, E to D.
        if (c->shear_category == BOLT_CAT_B || c->shear_category == BOLT_CAT_C)
            c->shear_category = BOLT_CAT_A;
        if (c->tension_category == BOLT_CAT_E) c->tension_category = BOLT_CAT_D;
        // No spacing in either direction means a single rivet. With one shear plane and p2 = 60 mm
        // the connection passes, since there is a second rivet.
        if (c->n_shear_planes != 2 && c->p1 < 0.001 && c->p2 < 0.001)
            f->Error("Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden",
                     "Einschnittige Anschlüsse mit nur einem Niet sind nicht zu verwenden!");
    } else if (b.type == BOLT_TYPE_PIN) {
        // A pin is taken with two shear planes whatever was entered.
        c->n_shear_planes = 2;
    } else if (b.type == BOLT_TYPE_INJECTION) {
        // Clears only the thread bit and keeps the other options: the shank is taken to lie in the
        // shear plane.
        c->options &= ~BOLT_CONN_THREAD_IN_SHEAR_PLANE;
    }
}

// Fitted, slip-resistant, preloaded and countersunk bolts.
void Check_Bolt_Rules(const Bolt_Conn_Rec *c, Conn_Findings *f)
{
    const Bolt_Rec &b = c->bolt;
    if (b.type != BOLT_TYPE_BOLT) return;
    if (b.fitted && (c->options & BOLT_CONN_THREAD_IN_SHEAR_PLANE))
        f->Error("Bei Passschrauben liegt der Schaft in der Scherfuge",
                 "Bei Passschrauben liegt der Schaft in der Scherfuge !");
    // The two notes concern a choice of category that is unusual but can be calculated, so they do
    // not set the error flag.
    if (b.slip_resistant && c->shear_category == BOLT_CAT_A)
        f->Note("gleitfeste Verbindung: i.A. Schernachweis nach Kategorie B oder C erforderlich");
    if (c->tension_category == BOLT_CAT_D &&
        (b.preloadable || c->shear_category == BOLT_CAT_B || c->shear_category == BOLT_CAT_C))
        f->Note("vorgespannte Verbindung: i.A. Zugnachweis nach Kategorie E erforderlich");
    if (b.countersunk) {
        // The plate must be at least 1 mm thicker than the countersunk depth: for t_ks = 10 mm a
        // plate of 10.5 mm is refused and one of 11 mm passes. A plate without a thickness is
        // passed over here and reported by Check_Thickness_And_Factors.
        if (b.t_ks > 0.001 && c->plate1.t > 0.001 && c->plate1.t < b.t_ks + 1.0)
            f->Error("Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm", "Senkschraube: tk,s > t1 - 1 mm !!");
        if (b.t_ms > 0.001 && c->plate2.t > 0.001 && c->plate2.t < b.t_ms + 1.0)
            f->Error("Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm", "Senkschraube: tm,s > t2 - 1 mm !!");
    }
}

// Strength classes and preloading the categories of bolts and injection
// bolts need.
void Check_Categories(Bolt_Conn_Rec *c, Conn_Findings *f)
{
    const Bolt_Rec &b = c->bolt;
    // Rivets and pins have no bolt strength class to judge, so they leave here.
    if (b.type != BOLT_TYPE_BOLT && b.type != BOLT_TYPE_INJECTION) return;
    const int sc = c->shear_category, tc = c->tension_category;
    if (sc == BOLT_CAT_A && !Class_Valid(b))
        f->Error("Kategorie A: Fehler Festigkeitsklasse", "Kategorie A: Fehler Festigkeitsklasse !!");
    if (sc == BOLT_CAT_B || sc == BOLT_CAT_C) {
        // The class and the preloading are judged independently, so a bolt that fails both gets
        // both lines. B and C need preloading and slip resistance, category E below needs
        // preloading only.
        if (!Class_High_Strength(b))
            f->Error("Kategorie B/C: Fehler Festigkeitsklasse", "Kategorie B/C: Fehler Festigkeitsklasse !!");
        if (!b.preloadable || !b.slip_resistant)
            f->Error("Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt",
                     "Kategorie B/C: Fehler - Schraube nicht gleitfest vorgespannt !!");
    }
    if (tc == BOLT_CAT_D && !Class_Valid(b))
        f->Error("Kategorie D: Fehler Festigkeitsklasse", "Kategorie D: Fehler Festigkeitsklasse !!");
    if (tc == BOLT_CAT_E) {
        if (!Class_High_Strength(b))
            f->Error("Kategorie E: Fehler Festigkeitsklasse", "Kategorie E: Fehler Festigkeitsklasse !!");
        if (!b.preloadable)
            f->Error("Kategorie E: Fehler - Schraube nicht vorgespannt",
                     "Kategorie E: Fehler - Schraube nicht vorgespannt !!");
    }
    // The class later selects a friction coefficient, so it is brought into the table's range
    // without a message: 7 becomes 3, -1 becomes 0. For other categories the entry stays
    // untouched.
    if (sc == BOLT_CAT_B || sc == BOLT_CAT_C) c->slip_class = std::clamp(c->slip_class, 0, 3);
}

// The fastener and both plates; true on an error.
[[nodiscard]] bool Check_Parts(Bolt_Conn_Rec *c, FILE *out, int show_boxes)
{
    // Each part is checked before it is completed, because completing corrects silently while the
    // check reports. An error does not stop the sequence: the user sees the faults of all three
    // parts at once, and the later checks find completed parts.
    bool err = false;
    if (Bolt_Check(&c->bolt, out, show_boxes)) err = true;
    Bolt_Complete(&c->bolt);
    if (Plate_Check(&c->plate1, out, show_boxes, 0x41, "Blech 1: ")) err = true;
    Plate_Complete(&c->plate1);
    if (Plate_Check(&c->plate2, out, show_boxes, 0x41, "Blech 2: ")) err = true;
    Plate_Complete(&c->plate2);
    return err;
}

// Plate thicknesses and partial factors: without them no resistance can be
// computed.
void Check_Thickness_And_Factors(const Bolt_Conn_Rec *c, Conn_Findings *f)
{
    // Runs after Check_Parts, so the thicknesses are those Plate_Complete has left in the record.
    if (c->plate1.t < 1.0 || c->plate2.t < 1.0)
        f->Plain_Error("Fehler in den Blechdicken", "Fehler in den Blechdicken");
    if (!c->gamma) f->Error("Teilsicherheitsbeiwerte fehlen", "Teilsicherheitsbeiwerte fehlen !!");
}

// True for fasteners in a plate that carry shear. Pins are left out, and so is a connection in
// tension only, whose shear category is 0.
bool Has_Plate_Distances(const Bolt_Conn_Rec *c)
{
    const int type = c->bolt.type;
    const bool plate_fastener =
        type == BOLT_TYPE_BOLT || type == BOLT_TYPE_RIVET || type == BOLT_TYPE_INJECTION;
    return plate_fastener && c->shear_category >= 1;
}

// Bearing needs the end distance and the edge distance: a forgotten one would
// silently give the largest bearing factors. Only that check needs them, so a
// missing one is an error only while it is on.
void Check_Distance_Input(const Bolt_Conn_Rec *c, Conn_Findings *f)
{
    if (!Has_Plate_Distances(c)) return;
    // With nothing entered at all, one general error replaces the separate ones, and it applies
    // even while the bearing check is off.
    if (c->e1 <= 0.001 && c->e1_2 <= 0.001 && c->p1 <= 0.001 && c->e2 <= 0.001 && c->p2 <= 0.001) {
        f->Error("Fehler bei den Schraubenabständen", "Fehler bei den Schraubenabständen !!");
        return;
    }
    // Without the bearing check a single distance is enough, for example p1 = 60 mm alone.
    if (!c->check_bearing) return;
    if (c->e1 <= 0.001)
        f->Error("Randabstand e╬\\1╬r in Kraftrichtung fehlt", "Randabstand e1 in Kraftrichtung fehlt !!");
    // Plate 2 needs its own end distance unless the option leaves that plate out of the
    // connection.
    if (c->e1_2 <= 0.001 && !(c->options & BOLT_CONN_NO_PLATE2))
        f->Error("Randabstand e╬\\1╬r von Blech 2 in Kraftrichtung fehlt",
                 "Randabstand e1 von Blech 2 in Kraftrichtung fehlt !!");
    if (c->e2 <= 0.001)
        f->Error("Randabstand e╬\\2╬r quer zur Kraftrichtung fehlt",
                 "Randabstand e2 quer zur Kraftrichtung fehlt !!");
}

} // namespace

int Bolt_Conn_Check(Bolt_Conn_Rec *c, FILE *out, int show_boxes)
{
    if (!c) return 0;
    // The findings of the rules are printed before Check_Parts, which writes its own lines
    // straight to the output; otherwise the report would lose its order. A null record returns 0
    // without any output.
    Conn_Findings rules;
    Apply_Fastener_Rules(c, &rules);
    Check_Bolt_Rules(c, &rules);
    Check_Categories(c, &rules);
    bool printed = Print_Findings(rules, out, show_boxes);
    bool err = rules.error;

    if (Check_Parts(c, out, show_boxes)) err = true;

    // A second list, since these two checks need the completed plates and their lines belong after
    // those of the parts.
    Conn_Findings input;
    Check_Thickness_And_Factors(c, &input);
    Check_Distance_Input(c, &input);
    if (Print_Findings(input, out, show_boxes)) printed = true;
    if (input.error) err = true;

    // The limits depend on the hole diameter and the thicknesses, so they are judged only once
    // everything before is free of errors. skip_spacing_check drops minimum and maximum alike.
    if (!err && Has_Plate_Distances(c) && !c->skip_spacing_check &&
        Check_Distances(c, out, show_boxes, &printed))
        err = true;

    // Whatever the number of errors, one closing line states that no resistance is calculated.
    if (err) {
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT,
                          "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden");
        return 1;
    }
    if (out && printed) Doc_Add_Space(0.3);
    return 0;
}

void Bolt_Conn_Copy(const Bolt_Conn_Rec *src, Bolt_Conn_Rec *dst)
{
    // Copying a record onto itself must stop here, because the initialising below would erase the
    // source. A null source leaves the target with its defaults.
    if (!dst || src == dst) return;
    Bolt_Conn_Init(dst);
    if (!src) return;
    Bolt_Copy(&src->bolt, &dst->bolt);
    Plate_Copy(&src->plate1, &dst->plate1);
    Plate_Copy(&src->plate2, &dst->plate2);
    // Copied field by field: a new input field is lost in copies until it is added here. The
    // results and the gamma pointer are left out, so the caller has to set gamma on the copy
    // before checking it.
    dst->filler = src->filler;
    dst->filler_t = src->filler_t;
    dst->shear_category = src->shear_category;
    dst->tension_category = src->tension_category;
    dst->options = src->options;
    dst->e1 = src->e1;
    dst->e1_2 = src->e1_2;
    dst->e2 = src->e2;
    dst->p1 = src->p1;
    dst->p2 = src->p2;
    dst->skip_spacing_check = src->skip_spacing_check;
    dst->a_net = src->a_net;
    dst->n_shear_planes = src->n_shear_planes;
    dst->slip_class = src->slip_class;
    dst->pin_gap = src->pin_gap;
    dst->pin_geometry_option = src->pin_geometry_option;
    dst->check_punching = src->check_punching;
    dst->check_shear = src->check_shear;
    dst->check_bearing = src->check_bearing;
    dst->check_slip = src->check_slip;
    dst->check_net_section = src->check_net_section;
    dst->check_tension = src->check_tension;
    dst->check_block_tearing = src->check_block_tearing;
    dst->a_nt = src->a_nt;
    dst->a_nv = src->a_nv;
    dst->check_angle = src->check_angle;
    dst->angle_bolts = src->angle_bolts;
    dst->a_net_angle = src->a_net_angle;
    dst->l_j = src->l_j;
    dst->slot_bearing_percent = src->slot_bearing_percent;
    dst->f_v_ed = src->f_v_ed;
    dst->f_v_ed_ser = src->f_v_ed_ser;
    dst->sum_f_v_ed = src->sum_f_v_ed;
    dst->f_t_ed = src->f_t_ed;
    dst->f_t_ed_ser = src->f_t_ed_ser;
    dst->v_eff_ed = src->v_eff_ed;
    dst->n_ed_angle = src->n_ed_angle;
}

int Bolt_Conn_Write(FILE *fp, const Bolt_Conn_Rec *c)
{
    if (!fp || !c) return 1;
    // The version comes first because Bolt_Conn_Read decides by it which fields follow. A new
    // field goes at the end of the block together with a higher BOLT_CONN_DATA_VERSION.
    if (fprintf(fp, " %d\n", (int)BOLT_CONN_DATA_VERSION) < 0) return 1;
    if (Bolt_Write(fp, &c->bolt)) return 1;
    if (Plate_Write(fp, &c->plate1) || Plate_Write(fp, &c->plate2)) return 1;
    // The filler occupies a whole plate block in the file although only its thickness is used; the
    // reader expects four plate-sized blocks, counting this one.
    Plate_Rec filler;
    Plate_Init(&filler);
    filler.t = c->filler_t;
    if (Plate_Write(fp, &filler)) return 1;
    // These 27 values must keep their order and number, which the reader counts. The constant 0
    // before a_net holds the place the reader takes into `reserved`.
    if (fprintf(fp,
                " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d %lf %lf"
                " %lf %d %d",
                c->shear_category, c->tension_category, c->f_v_ed, c->f_v_ed_ser, c->sum_f_v_ed, c->f_t_ed,
                c->f_t_ed_ser, c->v_eff_ed, c->options, c->e1, c->e2, c->p1, c->p2, 0, c->a_net,
                c->n_shear_planes, c->slip_class, c->check_block_tearing, c->a_nt, c->a_nv, c->check_angle,
                c->angle_bolts, c->n_ed_angle, c->a_net_angle, c->pin_gap, c->pin_geometry_option,
                c->check_punching) < 0)
        return 1;
    // The leading blank matters, since the values before end without a line break: without it a
    // check_punching of 1 and a 0 here would be read as 10.
    if (fprintf(fp, " %d\n", c->skip_spacing_check) < 0) return 1;
    // The five switches belong to files from version 2 on, the filler flag to those from version 3
    // on.
    if (fprintf(fp, " %d %d %d %d %d %d", c->check_shear, c->check_bearing, c->check_slip,
                c->check_net_section, c->check_tension, c->filler) < 0)
        return 1;
    // e1_2 is present from version 4 on, l_j from version 5 on.
    if (fprintf(fp, " %lf %lf", c->e1_2, c->l_j) < 0) return 1;
    return ferror(fp) ? 1 : 0;
}

int Bolt_Conn_Read(FILE *fp, Bolt_Conn_Rec *conn, int show_boxes)
{
    if (!fp || !conn) return 1;
    int version = 0;
    if (fscanf(fp, "%d", &version) != 1) return 1;
    if (!Util_Check_File_Version(version, BOLT_CONN_DATA_VERSION, 0)) return 1;

    // Read into a fresh record; the caller's record changes only on success.
    Bolt_Conn_Rec c;
    Bolt_Conn_Init(&c);
    Plate_Rec filler;
    Plate_Init(&filler);
    if (Bolt_Read(fp, &c.bolt) || Plate_Read(fp, &c.plate1) || Plate_Read(fp, &c.plate2) ||
        Plate_Read(fp, &filler))
        return 1;
    c.filler_t = filler.t;
    int reserved = 0;
    // All 27 values must be read; a shorter count ends the reading and leaves the caller's record
    // as it was.
    int n = Util_Read_Fields(
        fp, &c.shear_category, &c.tension_category, &c.f_v_ed, &c.f_v_ed_ser, &c.sum_f_v_ed, &c.f_t_ed,
        &c.f_t_ed_ser, &c.v_eff_ed, &c.options, &c.e1, &c.e2, &c.p1, &c.p2, &reserved, &c.a_net,
        &c.n_shear_planes, &c.slip_class, &c.check_block_tearing, &c.a_nt, &c.a_nv, &c.check_angle,
        &c.angle_bolts, &c.n_ed_angle, &c.a_net_angle, &c.pin_gap, &c.pin_geometry_option, &c.check_punching);
    if (n != 27) return 1;

    if (version == 0) {
        // The thickness of plate 2 once meant the total of the outer plates.
        const bool boxes = show_boxes && !refresh_mode;
        // Pins come first and are halved whatever their number of shear planes; the else keeps a
        // pin with two planes from being halved twice. A t2 of 30 mm becomes 15 mm. The change is
        // made even when refresh_mode suppresses the box, and saving writes the current version,
        // so it happens once.
        if (c.bolt.type == BOLT_TYPE_PIN) {
            Bolt_Show_Box(
                boxes, "%s",
                "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert");
            c.plate2.t *= 0.5;
        } else if (c.n_shear_planes == 2) {
            Bolt_Show_Box(
                boxes, "%s",
                "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                "Änderung in der Eingabe der Dicke von Blech 2:\n"
                "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert");
            c.plate2.t *= 0.5;
        }
        c.skip_spacing_check = 0;
    } else if (fscanf(fp, "%d", &c.skip_spacing_check) != 1) {
        return 1;
    }
    // Older files have no switches, so all five checks are on, as in a new record.
    if (version <= 1) {
        c.check_shear = c.check_bearing = c.check_slip = c.check_net_section = c.check_tension = 1;
    } else if (fscanf(fp, "%d%d%d%d%d", &c.check_shear, &c.check_bearing, &c.check_slip, &c.check_net_section,
                      &c.check_tension) != 5) {
        return 1;
    }
    // Before version 3 the flag follows from the thickness: 4 mm gives a filler, 0.05 mm none.
    if (version <= 2)
        c.filler = c.filler_t > 0.1 ? 1 : 0;
    else if (fscanf(fp, "%d", &c.filler) != 1)
        return 1;
    // Older files know one end distance, which then holds for both plates; left at zero, it would
    // be reported as missing for plate 2.
    if (version <= 3)
        c.e1_2 = c.e1;
    else if (Util_Read_Fields(fp, &c.e1_2) != 1)
        return 1;
    // Files before version 5 keep the joint length 0 from Bolt_Conn_Init. The assignment that
    // follows replaces the whole record, including gamma, which is null in the fresh one: the
    // caller has to set it again after reading.
    if (version >= 5 && Util_Read_Fields(fp, &c.l_j) != 1) return 1;
    *conn = c;
    return 0;
}
