// Fastener check: corrections of impossible option combinations, table
// values, national-annex rules, derived indexes and the preload flag.
#include "stahl_ec3/elements/boltcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "nad/ec3.h"
#include "nad/nadset.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/bolttab.h"

void Bolt_Show_Box(int show, const char *format, ...)
{
    if (!show) return;
    char text[512];
    va_list ap;
    va_start(ap, format);
    vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    PrintMessage(text);
}

namespace {

int German_Rules(void)
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    return ec3 ? ec3->de_rules : 0;
}

bool Is_Stainless(int class_index) { return class_index >= 7 && class_index <= 9; }

// Rivets and pins: no hole kind, no fitted or countersunk fastener; a steel
// of the tables completed for the diameter, else the annex's values of the
// rivet or pin material; a pin's hole at least as wide as the pin.
void Complete_Rivet_Or_Pin(Bolt_Rec *b)
{
    const bool pin = b->type == BOLT_TYPE_PIN;
    b->kind_of_hole = 0;
    b->fitted = 0;
    b->countersunk = 0;
    if (b->fastener_material == 2) {
        Matl_Complete(&b->material, pin ? b->pin_diameter : b->bore_diameter);
        Matl_Rec &m = b->material;
        if (!pin && !m.user_values && Grade_Is_S235(m.table_grade)) m.f_u = 400.0;
    } else {
        const int i = b->fastener_material;
        if (i == 0 || i == 1) {
            b->material.f_y =
                pin ? Bolt_Get_Pin_Fy(i, b->material.f_y) : Bolt_Get_Rivet_Fy(i, b->material.f_y);
            b->material.f_u =
                pin ? Bolt_Get_Pin_Fu(i, b->material.f_u) : Bolt_Get_Rivet_Fu(i, b->material.f_u);
        }
    }
    if (pin && b->bore_diameter < b->pin_diameter) b->bore_diameter = b->pin_diameter;
}

// A red line of the bolt's rules with its box; the sink entry says the line.
void Refuse(Nachweis_Outcome_List &list, const std::string &text, const std::string &box)
{
    Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
        list, NACHWEIS_OUTCOME_ERROR, 0, std::string(doc_message_prefix) + text + " ", NACHWEIS_MARK_RED);
    Nachweis_Outcome_Texts(o, DIAG_INPUT_ERROR, nullptr);
    o.box = box;
}

// The rules of a rivet or pin on the record as entered and as completed: the
// material as entered against its diameter, the completed grade against the
// German annex, the bore and pin diameters as entered. A material of the
// annex's tables is noted.
int Rivet_Or_Pin_Check(const Bolt_Rec &entered, const Bolt_Rec &completed, Bolt_Judgement_Rec &judged)
{
    Nachweis_Outcome_List &list = judged.outcomes;
    const bool pin = entered.type == BOLT_TYPE_PIN;
    const int de = German_Rules();
    int err = 0;
    if (entered.fastener_material == 2) {
        const double t = pin ? entered.pin_diameter : entered.bore_diameter;
        if (Matl_Judge(&entered.material, t, nullptr, list)) err = 1;
        const Matl_Rec &m = completed.material;
        const bool admitted = Grade_Is_S235(m.grade) || (pin && Grade_Is_S355(m.grade));
        if (de && !m.user_values && !admitted) {
            const char *name = Grade_Get_EC3_Name(m.user_values, m.grade);
            Refuse(list, Nachweis_Format_Text("NA-DE: Stahlgüte %s nicht zugelassen", name),
                   Nachweis_Format_Text(pin ? "NA-DE: Stahlgüte %s nicht zugelassen\n"
                                            : "NA-DE: Stahlgüte %s nicht zugelassen",
                                        name));
            err = 1;
        }
    } else if (!de) {
        judged.annex_material = entered.type;
    }
    if (!pin && entered.bore_diameter < 0.001) {
        const std::string text =
            Nachweis_Format_Text("Nietlochdurchmesser = %.1lf mm", entered.bore_diameter);
        Refuse(list, text, text);
        err = 1;
    }
    if (pin && entered.pin_diameter < 0.001) {
        const std::string text = Nachweis_Format_Text("Bolzendurchmesser = %.1lf mm", entered.pin_diameter);
        Refuse(list, text, text);
        err = 1;
    }
    return err;
}

void Fill_From_Size_Table(Bolt_Rec *b)
{
    const int i = b->size_index;
    if (i < 0 || i >= BOLT_SIZE_COUNT) return;
    b->d = Bolt_Get_Diameter(i, b->d, b->fitted);
    b->delta_d = Bolt_Get_Hole_Clearance(i, b->delta_d, b->fitted);
    b->area = M_PI / 4.0 * b->d * b->d;
    b->area_s = Bolt_Get_Stress_Area(i, b->area_s);
    b->head_s = Bolt_Get_Width_Across_Flats(i, b->head_s, b->hv_set);
    b->head_e = Bolt_Get_Width_Across_Corners(i, b->head_e, b->hv_set);
    b->washer_t = Bolt_Get_Washer_Thickness(i, b->washer_t, b->hv_set);
    b->washer_d = Bolt_Get_Washer_Diameter(i, b->washer_d, b->hv_set);
    b->head_k = Bolt_Get_Head_Height(i, b->head_k, b->hv_set);
    b->nut_m = Bolt_Get_Nut_Height(i, b->nut_m, b->hv_set);
}

// A clause of a distance as the diagnostics sink keeps it: named by the
// distance, which a window marks, with the value judged, the limit and the clause.
Diag_Rec Distance_Entry(const Bolt_Distance_Rec &d, int kind, double value, double limit,
                        const std::string &clause)
{
    Diag_Rec rec;
    rec.kind = kind;
    rec.what = std::string(1, d.symbol) + d.index;
    rec.value = value;
    rec.limit = limit;
    rec.has_value = true;
    rec.unit = "mm";
    rec.text = Diag_Plain_Text(clause.c_str());
    return rec;
}

// The strength steps of bolts and injection bolts: table strengths and
// elongation, a stainless bolt not countersunk, a yield strength just above
// the tensile strength taken down to it, the preload flag (a countersunk
// bolt loses its preload), the effective class and size.
void Complete_Strengths(Bolt_Rec *b)
{
    if (!b->user_strengths) {
        const int c = b->class_index;
        if (b->type != BOLT_TYPE_INJECTION && Is_Stainless(c)) b->countersunk = 0;
        if (c >= 0 && c < BOLT_CLASS_COUNT) {
            b->f_yb = Bolt_Get_Class_Fyb(c, b->f_yb);
            b->f_ub = Bolt_Get_Class_Fub(c, b->f_ub);
            if (c <= 6) b->elongation = Bolt_Class_Tab.elongation[c];
        }
    } else if (b->f_ub < b->f_yb && b->f_yb - b->f_ub < 0.1 * b->f_ub) {
        // A yield strength less than 10 % above the tensile strength is taken down to it.
        b->f_yb = b->f_ub;
    }

    // Preloading needs the HV head set and a high-strength class.
    int preloadable = 0;
    if (b->hv_set) {
        if (b->user_strengths)
            preloadable = b->f_ub > 700.1;
        else
            preloadable = b->class_index == 5 || b->class_index == 6 || b->class_index == 9;
    }
    if (preloadable && b->countersunk) {
        b->hv_set = 0;
        preloadable = 0;
    }
    if (preloadable && !b->user_diameter) b->washer_count = 2;
    b->preloadable = preloadable;
    if (!preloadable) b->slip_resistant = 0;

    // Effective class: nearest class by f_ub within the family of the class.
    if (b->user_strengths) b->class_index = Bolt_Get_Nearest_Class(b->class_index, b->f_ub);
    b->eff_class_index = b->class_index;

    // Effective size: nearest table diameter.
    if (b->user_diameter) {
        int best = 0;
        for (int i = 1; i < BOLT_SIZE_COUNT; ++i)
            if (std::fabs(Bolt_Size_Tab.d[i] - b->d) < std::fabs(Bolt_Size_Tab.d[best] - b->d)) best = i;
        b->size_index = best;
    }
    b->eff_size_index = b->size_index;
}

// The rules of the strength steps on the record as entered and as
// completed: the class as entered (the German annex, the classes of an
// injection bolt), a stainless class against the completed diameter, an
// entered yield strength the completion could not take down; the preload
// the completion took from a countersunk bolt is a note, not an error.
int Strengths_Check(const Bolt_Rec &entered, const Bolt_Rec &completed, Nachweis_Outcome_List &list)
{
    const bool injection = entered.type == BOLT_TYPE_INJECTION;
    int err = 0;
    if (!entered.user_strengths) {
        const int c = entered.class_index;
        if (!injection && German_Rules() && (c == 1 || c == 3 || c == 4)) {
            const std::string text =
                Nachweis_Format_Text("NA-DE: Schraubenklasse %s nicht zugelassen", Bolt_Get_Class_Name(c));
            Refuse(list, text, text);
            err = 1;
        } else if (injection && c != 5 && c != 6) {
            const std::string text =
                Nachweis_Format_Text("Schraubenklasse %s nicht zugelassen", Bolt_Get_Class_Name(c));
            Refuse(list, text, text);
            err = 1;
        }
        if (!injection && Is_Stainless(c) && completed.d > Bolt_Class_Tab.max_d[c]) {
            char size[32];
            if (completed.user_diameter)
                snprintf(size, sizeof size, "d = %.1lf mm", completed.d);
            else
                snprintf(size, sizeof size, "%s", Bolt_Get_Size_Name(completed.size_index));
            char cls[16];
            snprintf(cls, sizeof cls, "%s", Bolt_Get_Class_Name(c));
            const std::string text =
                Nachweis_Format_Text("Edelstahl FK %s: Schraubengröße %s nicht zugelassen", cls, size);
            Refuse(list, text, text);
            err = 1;
        }
    } else if (completed.f_ub < completed.f_yb) {
        Refuse(list, "Streckgrenze > Zugfestigkeit", "Streckgrenze > Zugfestigkeit");
        err = 1;
    }
    // Only that correction clears the HV set of a bolt.
    if (entered.hv_set && !completed.hv_set) {
        const char *text = "Senkschraube: Vorspannung der Schraube nicht möglich";
        Nachweis_Add_Outcome(list, NACHWEIS_OUTCOME_HINT, 0, std::string(doc_message_prefix) + text,
                             NACHWEIS_MARK_NONE)
            .box = text;
    }
    return err;
}

// The whole record: options, table values, hole, countersink and the
// strength steps; a hole kind outside the tables becomes the normal hole.
void Complete_Record(Bolt_Rec *b)
{
    if (b->type == BOLT_TYPE_RIVET || b->type == BOLT_TYPE_PIN) {
        Complete_Rivet_Or_Pin(b);
        return;
    }
    if (b->type != BOLT_TYPE_BOLT && b->type != BOLT_TYPE_INJECTION) return;
    const bool injection = b->type == BOLT_TYPE_INJECTION;

    // A hole kind read from a file may lie outside the six kinds the tables know.
    if (b->kind_of_hole < 0 || b->kind_of_hole >= BOLT_HOLE_KIND_COUNT) b->kind_of_hole = 0;

    // 1. Options that cannot exist together.
    bool skip_slot_and_countersink = false;
    if (injection) {
        b->hv_set = 1;
        b->fitted = 0;
        b->countersunk = 0;
        if (b->kind_of_hole > 1) b->kind_of_hole = 1;
    } else if (b->user_diameter) {
        b->fitted = 0;
    } else if (b->fitted) {
        b->kind_of_hole = 0;
        skip_slot_and_countersink = b->slip_resistant != 0;
    }
    bool skip_table_and_hole = false;
    if (!skip_slot_and_countersink) {
        if (!injection && !b->slip_resistant) {
            if (b->kind_of_hole == 4) b->kind_of_hole = 2;
            if (b->kind_of_hole == 5) b->kind_of_hole = 3;
        }
        if (!injection && b->countersunk) {
            b->kind_of_hole = 0;
            skip_table_and_hole = b->user_diameter != 0;
        }
    }

    // 2. Table values.
    const bool from_table = !b->user_diameter && !skip_table_and_hole;
    const auto table_values = [b] {
        Fill_From_Size_Table(b);
        b->washer_count = 1;
        if (b->countersunk) {
            if (b->t_ks > 0.001) b->head_k = b->t_ks;
            if (b->t_ms > 0.001) b->nut_m = b->t_ms;
        }
        if (b->kind_of_hole > 0) b->washer_count = 2;
    };
    if (from_table) table_values();

    // 3. Hole.
    if (!skip_table_and_hole) {
        if (b->kind_of_hole == 1 && b->extra_clearance < b->delta_d) b->extra_clearance = b->delta_d;
        if (b->kind_of_hole > 1 && b->extra_clearance < 0.0) b->extra_clearance = 0.0;
    }

    // 4. Bearing diameter of a countersunk head.
    if (b->countersunk && b->countersink_diameter < b->d + b->delta_d)
        b->countersink_diameter = (b->head_s + b->head_e) / 2.0;

    // 5.-9. Strengths, preloading, effective class and size.
    const int hv_set = b->hv_set;
    Complete_Strengths(b);

    // A countersunk bolt that cannot be preloaded loses its HV set in the
    // preloading step: its head, washer and nut are then those of the normal
    // set, as the next completion of the same record takes them, so that a
    // saved record reads back as it was saved. The countersink keeps the
    // diameter it took above; stored, it stands on the next completion too.
    if (hv_set && !b->hv_set && from_table) table_values();
}

// The rules of the whole record on the record as entered and as completed:
// a hole kind outside the tables, the sizes of an injection bolt (which
// always takes its table values), then the rules of the strength steps.
int Record_Check(const Bolt_Rec &entered, const Bolt_Rec &completed, Bolt_Judgement_Rec &judged)
{
    if (entered.type == BOLT_TYPE_RIVET || entered.type == BOLT_TYPE_PIN)
        return Rivet_Or_Pin_Check(entered, completed, judged);
    if (entered.type != BOLT_TYPE_BOLT && entered.type != BOLT_TYPE_INJECTION) return 0;
    Nachweis_Outcome_List &list = judged.outcomes;
    int err = 0;
    if (entered.kind_of_hole < 0 || entered.kind_of_hole >= BOLT_HOLE_KIND_COUNT) {
        const std::string text = Nachweis_Format_Text("Lochart %d nicht definiert", entered.kind_of_hole);
        Refuse(list, text, text);
        err = 1;
    }
    if (entered.type == BOLT_TYPE_INJECTION && !entered.user_diameter && entered.size_index < 4) {
        const char *name = Bolt_Get_Size_Name(entered.size_index);
        Refuse(list, Nachweis_Format_Text("Schraubengröße %s nicht zugelassen", name),
               Nachweis_Format_Text("Schraubengröße %s nicht zugelassen\n", name));
        err = 1;
    }
    if (Strengths_Check(entered, completed, list)) err = 1;
    return err;
}

} // namespace

int Bolt_Judge(const Bolt_Rec *bolt, Bolt_Judgement_Rec &judged)
{
    if (!bolt) return 0;
    // Judged as Bolt_Complete completes it, on a copy: the caller's record stays as it is.
    Bolt_Rec completed = *bolt;
    Complete_Record(&completed);
    return Record_Check(*bolt, completed, judged);
}

void Bolt_Print_Judgement(FILE *out, const Bolt_Judgement_Rec &judged)
{
    if (!out) return;
    if (judged.annex_material) {
        const char *material = judged.annex_material == BOLT_TYPE_PIN ? "Bolzenwerkstoff" : "Nietwerkstoff";
        Doc_Printf(out, "%s%s entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n", doc_message_prefix,
                   material);
    }
    Nachweis_Print_Outcomes(out, judged.outcomes, 0);
    if (judged.annex_material) Doc_Add_Space(0.3);
}

int Bolt_Check(const Bolt_Rec *bolt, FILE *out, int show_boxes)
{
    Bolt_Judgement_Rec judged;
    const int err = Bolt_Judge(bolt, judged);
    Nachweis_File_Outcomes(judged.outcomes);
    Bolt_Print_Judgement(out, judged);
    if (show_boxes) Nachweis_Show_Outcome_Boxes(judged.outcomes);
    return err;
}

void Bolt_Complete(Bolt_Rec *bolt)
{
    if (bolt) Complete_Record(bolt);
}

int Bolt_Check_Strengths(const Bolt_Rec *bolt, FILE *out, int show_boxes)
{
    if (!bolt) return 0;
    Bolt_Rec completed = *bolt;
    Complete_Strengths(&completed);
    Nachweis_Outcome_List list;
    const int err = Strengths_Check(*bolt, completed, list);
    Nachweis_Report_Outcomes(out, list, 0, show_boxes);
    return err;
}

void Bolt_Complete_Strengths(Bolt_Rec *bolt)
{
    if (bolt) Complete_Strengths(bolt);
}

std::string Bolt_Distance_Max_Name(char symbol, int weathering, const char *t_index)
{
    const bool edge = symbol == 'e';
    const char *format = edge ? (weathering ? "max(8%st%s, 125 mm)" : "4%st%s + 40 mm")
                              : (weathering ? "min(14%st%s, 175 mm)" : "min(14%st%s, 200 mm)");
    const std::string index = t_index && *t_index ? std::string("╬\\") + t_index + "╬r" : "";
    return Nachweis_Format_Text(format, doc_times_sign, index.c_str());
}

Bolt_Distance_Rec Bolt_Judge_Distance(const Bolt_Rec *bolt, char symbol, double entered, int direction_1,
                                      bool horizontal, double t, int weathering, bool check_max)
{
    const bool edge = symbol == 'e';
    const bool slotted = Bolt_Get_Slot_Axis(bolt) != BOLT_SLOT_NONE;
    const double extra = Bolt_Get_Slot_Extra_Along(bolt, horizontal);
    const double f = edge ? (slotted ? 1.5 : 1.2) : direction_1 ? 2.2 : 2.4;
    const double min = f * Bolt_Get_Hole_Diameter(bolt);
    const double max = edge ? (weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0)
                            : std::min(14.0 * t, weathering ? 175.0 : 200.0);
    Bolt_Distance_Rec d;
    d.symbol = symbol;
    d.index = direction_1 ? "1" : "2";
    d.entered = entered;
    d.slot_extra = edge ? extra / 2.0 : extra;
    d.value = edge ? Bolt_Get_Table_Edge_Distance(bolt, entered, horizontal)
                   : Bolt_Get_Table_Spacing(bolt, entered, horizontal);
    d.largest = entered + d.slot_extra;
    d.factor = f;
    d.min = min;
    d.min_kept = Nachweis_Condition(d.value, NACHWEIS_AT_LEAST, min, NACHWEIS_TOLERANCE_FINE);
    // Every distance has its maximum, along a slot on the largest distance the bolt can take.
    d.has_max = check_max;
    d.max_name = Bolt_Distance_Max_Name(symbol, weathering, nullptr);
    d.max = max;
    d.max_kept = Nachweis_Condition(d.largest, NACHWEIS_AT_MOST, max, NACHWEIS_TOLERANCE_FINE);
    return d;
}

bool Bolt_Distance_Min_Violated(const Bolt_Distance_Rec &d) { return !d.min_kept.ok; }
bool Bolt_Distance_Max_Exceeded(const Bolt_Distance_Rec &d) { return d.has_max && !d.max_kept.ok; }

std::string Bolt_Distance_Min_Clause(const Bolt_Distance_Rec &d)
{
    return Nachweis_Format_Text("%s%s%c╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm", doc_message_prefix,
                                d.label.c_str(), d.symbol, d.index, d.value, Nachweis_Rule_Sign(d.min_kept),
                                d.factor, doc_times_sign, d.min);
}

std::string Bolt_Distance_Max_What(const Bolt_Distance_Rec &d)
{
    return Nachweis_Format_Text("%s%c╬\\%s╬r", d.slot_extra > 0.0 ? "max " : "", d.symbol, d.index);
}

std::string Bolt_Distance_Max_Clause(const Bolt_Distance_Rec &d)
{
    // Along a slot the largest distance is the entered one plus the slot's play: both are shown.
    const std::string value =
        d.slot_extra > 0.0 ? Nachweis_Format_Text("%.1lf + %.1lf = %.1lf", d.entered, d.slot_extra, d.largest)
                           : Nachweis_Format_Text("%.1lf", d.largest);
    return Nachweis_Format_Text("%s╬t%s = %s mm %s %s = %.1lf mm", doc_message_prefix,
                                Bolt_Distance_Max_What(d).c_str(), value.c_str(), d.max_kept.relation,
                                d.max_name.c_str(), d.max);
}

int Bolt_Judge_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1, bool horizontal,
                       int weathering, const char *name, int check_max, Bolt_Distance_List &list)
{
    if (!bolt) return 0;
    std::string edge_label = "Randabstand: ╬t", spacing_label = "Lochabstand: ╬t";
    const bool unlabelled = name && !name[0];
    if (unlabelled) {
        edge_label = spacing_label = "";
    } else if (name) {
        edge_label = spacing_label = std::string(name) + " ╬t";
    }
    const size_t first = list.size();
    const auto judge = [&](char symbol, double entered, const std::string &label) {
        Bolt_Distance_Rec &d = list.emplace_back(Bolt_Judge_Distance(
            bolt, symbol, entered, direction_1, horizontal, t, weathering, check_max != 0));
        d.label = label;
        if (unlabelled) d.index = "";
    };
    if (std::fabs(e) > 0.01) judge('e', e, edge_label);
    if (std::fabs(p) > 0.01) judge('p', p, spacing_label);
    int result = 0;
    for (size_t i = first; i < list.size(); i++) {
        if (Bolt_Distance_Min_Violated(list[i])) result |= BOLT_SPACING_MIN_VIOLATED;
        if (Bolt_Distance_Max_Exceeded(list[i])) result |= BOLT_SPACING_MAX_EXCEEDED;
    }
    return result;
}

void Bolt_Print_Spacing(FILE *out, const Bolt_Distance_List &list, bool verbose)
{
    if (!out) return;
    Doc_Set_Tab_Step(2, 3.0);
    for (const Bolt_Distance_Rec &d : list) {
        const bool violated = Bolt_Distance_Min_Violated(d);
        // Below the verbose form only a violated minimum stands, without its maximum.
        if (!verbose && !violated) continue;
        std::string text = Bolt_Distance_Min_Clause(d);
        if (verbose && d.has_max) text += ",  " + Bolt_Distance_Max_Clause(d);
        if (violated)
            text += std::string("  ") + Nachweis_Mark_Red(out);
        else if (verbose && Bolt_Distance_Max_Exceeded(d))
            text += std::string("  ") + Doc_Get_Mark_Violet();
        text += "\n";
        Doc_Write_Text(out, text.data(), text.size());
    }
}

std::string Bolt_Distance_Min_Box(const Bolt_Distance_Rec &d)
{
    return Diag_Plain_Text(Bolt_Distance_Min_Clause(d).c_str());
}

Diag_Rec Bolt_Distance_Min_Entry(const Bolt_Distance_Rec &d)
{
    return Distance_Entry(d, DIAG_INPUT_ERROR, d.value, d.min, Bolt_Distance_Min_Clause(d));
}

Diag_Rec Bolt_Distance_Max_Entry(const Bolt_Distance_Rec &d)
{
    return Distance_Entry(d, DIAG_HINT, d.largest, d.max, Bolt_Distance_Max_Clause(d));
}

void Bolt_Show_Spacing_Boxes(const Bolt_Distance_List &list)
{
    for (const Bolt_Distance_Rec &d : list)
        if (Bolt_Distance_Min_Violated(d)) PrintMessage(Bolt_Distance_Min_Box(d).c_str());
}

void Bolt_File_Spacing(const Bolt_Distance_List &list)
{
    if (!Diag_Active()) return;
    // The sink names only the clause that fails, whole.
    for (const Bolt_Distance_Rec &d : list) {
        if (Bolt_Distance_Min_Violated(d)) Diag_Add(Bolt_Distance_Min_Entry(d));
        if (Bolt_Distance_Max_Exceeded(d)) Diag_Add(Bolt_Distance_Max_Entry(d));
    }
}

int Bolt_Check_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1, bool horizontal,
                       int weathering, const char *name, FILE *out, int show_boxes, int always, int check_max)
{
    Bolt_Distance_List list;
    const int result =
        Bolt_Judge_Spacing(bolt, t, e, p, direction_1, horizontal, weathering, name, check_max, list);
    Bolt_File_Spacing(list);
    Bolt_Print_Spacing(out, list, always != 0);
    if (show_boxes) Bolt_Show_Spacing_Boxes(list);
    return result;
}
