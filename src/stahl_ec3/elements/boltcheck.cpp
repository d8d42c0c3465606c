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

void Bolt_Print_Distance_Mark(FILE *out, int violated, int exceeded)
{
    if (violated)
        Doc_Printf(out, "  %s\n", Nachweis_Mark_Red(out));
    else if (exceeded)
        Doc_Printf(out, "  %s\n", Doc_Get_Mark_Violet());
    else
        Doc_Printf(out, "\n");
}

namespace {

int German_Rules(void)
{
    const NAD_EC3_Rec *ec3 = NAD_Get_EC3_Set();
    return ec3 ? ec3->de_rules : 0;
}

bool Is_Stainless(int class_index) { return class_index >= 7 && class_index <= 9; }

// The rules of the correction steps. The check hands the steps one, and each
// step judges there what the step before it completed and prints what it
// refuses; the completion hands none, and the steps only correct and
// complete, with no rule judged, nothing printed and no box.
struct Bolt_Rules {
    FILE *out;
    int show_boxes;
    int err = 0;
};

// Rivets and pins.
void Correct_Rivet_Or_Pin(Bolt_Rec *b, Bolt_Rules *rules)
{
    const bool pin = b->type == BOLT_TYPE_PIN;
    FILE *out = rules ? rules->out : nullptr;
    const int show_boxes = rules ? rules->show_boxes : 0;
    bool space = false;
    b->kind_of_hole = 0;
    b->fitted = 0;
    b->countersunk = 0;
    const int de = German_Rules();

    if (b->fastener_material == 2) {
        double t = pin ? b->pin_diameter : b->bore_diameter;
        if (rules && Matl_Check(&b->material, t, out, show_boxes, nullptr)) rules->err = 1;
        Matl_Complete(&b->material, t);
        Matl_Rec &m = b->material;
        if (!pin && !m.user_values && Grade_Is_S235(m.table_grade)) m.f_u = 400.0;
        bool admitted = Grade_Is_S235(m.grade) || (pin && Grade_Is_S355(m.grade));
        if (rules && de && !m.user_values && !admitted) {
            const char *name = Grade_Get_EC3_Name(m.user_values, m.grade);
            Bolt_Show_Box(show_boxes,
                          pin ? "NA-DE: Stahlgüte %s nicht zugelassen\n"
                              : "NA-DE: Stahlgüte %s nicht zugelassen",
                          name);
            Doc_Printf(out, "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n", doc_message_prefix, name,
                       Nachweis_Mark_Red(out));
            rules->err = 1;
        }
    } else {
        if (!de && out) {
            Doc_Printf(out,
                       pin ? "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n"
                           : "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang (NA-DE)\n",
                       doc_message_prefix);
            space = true;
        }
        int i = b->fastener_material;
        if (i == 0 || i == 1) {
            b->material.f_y =
                pin ? Bolt_Get_Pin_Fy(i, b->material.f_y) : Bolt_Get_Rivet_Fy(i, b->material.f_y);
            b->material.f_u =
                pin ? Bolt_Get_Pin_Fu(i, b->material.f_u) : Bolt_Get_Rivet_Fu(i, b->material.f_u);
        }
    }

    if (rules && !pin && b->bore_diameter < 0.001) {
        Bolt_Show_Box(show_boxes, "Nietlochdurchmesser = %.1lf mm", b->bore_diameter);
        Doc_Printf(out, "%sNietlochdurchmesser = %.1lf mm %s\n", doc_message_prefix, b->bore_diameter,
                   Nachweis_Mark_Red(out));
        rules->err = 1;
    }
    if (pin) {
        if (rules && b->pin_diameter < 0.001) {
            Bolt_Show_Box(show_boxes, "Bolzendurchmesser = %.1lf mm", b->pin_diameter);
            Doc_Printf(out, "%sBolzendurchmesser = %.1lf mm %s\n", doc_message_prefix, b->pin_diameter,
                       Nachweis_Mark_Red(out));
            rules->err = 1;
        }
        if (b->bore_diameter < b->pin_diameter) b->bore_diameter = b->pin_diameter;
    }
    if (space) Doc_Add_Space(0.3);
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

// One distance of Bolt_Check_Spacing: the minimum min = f * d0 and, with
// with_max, the maximum; a violated minimum goes into a message box, and the
// document line is written when the minimum is violated or always is set.
struct Spacing_Check {
    FILE *out;
    int show_boxes;
    int always;
    const char *index;
    int result = 0;

    // One clause of a distance as a record of the diagnostics sink, printed
    // by its document format without markup (the factor f is unused by a
    // maximum's format, which takes the limit alone after the sign). A
    // minimum refuses the input; a maximum exceeded is a hint, after which
    // the calculation goes on.
    void Add_Clause(int kind, const char *symbol, const char *format, const char *label, double value,
                    const char *sign, double f, double limit)
    {
        if (!Diag_Active()) return;
        std::string text;
        if (f != 0.0)
            (void)Util_Format_Append(text, format, label, index, value, sign, f, doc_times_sign, limit);
        else
            (void)Util_Format_Append(text, format, label, index, value, sign, doc_times_sign, limit);
        Diag_Rec rec;
        rec.kind = kind;
        rec.what = std::string(symbol) + index; // "e1", "p2": the distance, which a window marks
        rec.value = value;
        rec.limit = limit;
        rec.has_value = true;
        rec.unit = "mm";
        rec.text = Diag_Plain_Text(text.c_str());
        Diag_Add(rec);
    }

    void Distance(const char *symbol, const char *label, const char *line_format, const char *box_format,
                  double value, double f, double min, bool with_max, double max, const char *max_format)
    {
        const Nachweis_Condition_Rec above_min =
            Nachweis_Condition(value, NACHWEIS_AT_LEAST, min, NACHWEIS_TOLERANCE_FINE);
        const bool violated = !above_min.ok;
        const Nachweis_Condition_Rec within_max =
            Nachweis_Condition(value, NACHWEIS_AT_MOST, max, NACHWEIS_TOLERANCE_FINE);
        const bool exceeded = with_max && !within_max.ok;
        if (violated) {
            result |= BOLT_SPACING_MIN_VIOLATED;
            Bolt_Show_Box(show_boxes, box_format, "Schraubenabstand ", index, f, min);
        }
        if (exceeded) result |= BOLT_SPACING_MAX_EXCEEDED;
        // The sink names only the clause that fails, whole.
        if (violated)
            Add_Clause(DIAG_INPUT_ERROR, symbol, line_format, label, value, Nachweis_Rule_Sign(above_min), f,
                       min);
        if (exceeded)
            Add_Clause(DIAG_HINT, symbol, max_format, doc_message_prefix, value, within_max.relation, 0.0,
                       max);
        if (!violated && !always) return;
        Doc_Printf(out, line_format, label, index, value, Nachweis_Rule_Sign(above_min), f, doc_times_sign,
                   min);
        if (always && with_max) {
            Doc_Printf(out, ",  ");
            Doc_Printf(out, max_format, doc_message_prefix, index, value, within_max.relation, doc_times_sign,
                       max);
        }
        Bolt_Print_Distance_Mark(out, violated, exceeded);
    }
};

// The strength steps: they correct and complete the record and, with rules,
// judge it in the same pass, because each step judges what the one before
// completed.
void Correct_Strengths(Bolt_Rec *b, Bolt_Rules *rules)
{
    FILE *out = rules ? rules->out : nullptr;
    const int show_boxes = rules ? rules->show_boxes : 0;
    const bool injection = b->type == BOLT_TYPE_INJECTION;

    if (!b->user_strengths) {
        const int de = German_Rules();
        const int c = b->class_index;
        if (!injection) {
            if (rules && de && (c == 1 || c == 3 || c == 4)) {
                const char *name = Bolt_Get_Class_Name(c);
                Bolt_Show_Box(show_boxes, "NA-DE: Schraubenklasse %s nicht zugelassen", name);
                Doc_Printf(out, "%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n", doc_message_prefix, name,
                           Nachweis_Mark_Red(out));
                rules->err = 1;
            }
            if (Is_Stainless(c)) b->countersunk = 0;
        } else if (rules && c != 5 && c != 6) {
            const char *name = Bolt_Get_Class_Name(c);
            Bolt_Show_Box(show_boxes, "Schraubenklasse %s nicht zugelassen", name);
            Doc_Printf(out, "%sSchraubenklasse %s nicht zugelassen %s\n", doc_message_prefix, name,
                       Nachweis_Mark_Red(out));
            rules->err = 1;
        }
        if (c >= 0 && c < BOLT_CLASS_COUNT) {
            b->f_yb = Bolt_Get_Class_Fyb(c, b->f_yb);
            b->f_ub = Bolt_Get_Class_Fub(c, b->f_ub);
            if (c <= 6) b->elongation = Bolt_Class_Tab.elongation[c];
        }
        if (rules && !injection && Is_Stainless(c) && b->d > Bolt_Class_Tab.max_d[c]) {
            char size[32];
            if (b->user_diameter)
                snprintf(size, sizeof size, "d = %.1lf mm", b->d);
            else
                snprintf(size, sizeof size, "%s", Bolt_Get_Size_Name(b->size_index));
            char cls[16];
            snprintf(cls, sizeof cls, "%s", Bolt_Get_Class_Name(c));
            Bolt_Show_Box(show_boxes, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen", cls, size);
            Doc_Printf(out, "%sEdelstahl FK %s: Schraubengröße %s nicht zugelassen", doc_message_prefix, cls,
                       size);
            Doc_Printf(out, " %s\n", Nachweis_Mark_Red(out));
            rules->err = 1;
        }
    } else if (b->f_ub < b->f_yb) {
        // A yield strength less than 10 % above the tensile strength is taken down to it.
        if (b->f_yb - b->f_ub < 0.1 * b->f_ub) {
            b->f_yb = b->f_ub;
        } else if (rules) {
            Bolt_Show_Box(show_boxes, "Streckgrenze > Zugfestigkeit");
            Doc_Printf(out, "%sStreckgrenze > Zugfestigkeit %s\n", doc_message_prefix,
                       Nachweis_Mark_Red(out));
            rules->err = 1;
        }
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
        Bolt_Show_Box(show_boxes, "Senkschraube: Vorspannung der Schraube nicht möglich");
        Doc_Printf(out, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n", doc_message_prefix);
        b->hv_set = 0;
        preloadable = 0;
    }
    if (preloadable && !b->user_diameter) b->washer_count = 2;
    b->preloadable = preloadable;
    if (!preloadable) b->slip_resistant = 0;

    // Effective class: nearest class by f_ub within the family of the class.
    if (b->user_strengths) {
        static const int steel[] = {0, 2, 4, 5, 6};
        static const int stainless[] = {7, 8, 9};
        const int *cand = nullptr;
        int n = 0;
        if (b->class_index <= 6) {
            cand = steel;
            n = 5;
        } else if (b->class_index <= 9) {
            cand = stainless;
            n = 3;
        }
        if (cand) {
            int best = cand[0];
            for (int i = 1; i < n; ++i)
                if (std::fabs(Bolt_Class_Tab.f_ub[cand[i]] - b->f_ub) <
                    std::fabs(Bolt_Class_Tab.f_ub[best] - b->f_ub))
                    best = cand[i];
            b->class_index = best;
        }
        b->eff_class_index = b->class_index;
    } else {
        b->eff_class_index = b->class_index;
    }

    // Effective size: nearest table diameter.
    if (b->user_diameter) {
        int best = 0;
        for (int i = 1; i < BOLT_SIZE_COUNT; ++i)
            if (std::fabs(Bolt_Size_Tab.d[i] - b->d) < std::fabs(Bolt_Size_Tab.d[best] - b->d)) best = i;
        b->size_index = best;
    }
    b->eff_size_index = b->size_index;
}

// The whole record in the same way: options, table values, hole, countersink
// and the strength steps.
void Correct_Record(Bolt_Rec *b, Bolt_Rules *rules)
{
    if (b->type == BOLT_TYPE_RIVET || b->type == BOLT_TYPE_PIN) {
        Correct_Rivet_Or_Pin(b, rules);
        return;
    }
    if (b->type != BOLT_TYPE_BOLT && b->type != BOLT_TYPE_INJECTION) return;

    FILE *out = rules ? rules->out : nullptr;
    const int show_boxes = rules ? rules->show_boxes : 0;
    const bool injection = b->type == BOLT_TYPE_INJECTION;

    // A hole kind read from a file may lie outside the six kinds the tables know.
    if (b->kind_of_hole < 0 || b->kind_of_hole >= BOLT_HOLE_KIND_COUNT) {
        if (rules) {
            Bolt_Show_Box(show_boxes, "Lochart %d nicht definiert", b->kind_of_hole);
            Doc_Printf(out, "%sLochart %d nicht definiert %s\n", doc_message_prefix, b->kind_of_hole,
                       Nachweis_Mark_Red(out));
            rules->err = 1;
        }
        b->kind_of_hole = 0;
    }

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
    if (!b->user_diameter && !skip_table_and_hole) {
        if (rules && injection && b->size_index < 4) {
            const char *name = Bolt_Get_Size_Name(b->size_index);
            Bolt_Show_Box(show_boxes, "Schraubengröße %s nicht zugelassen\n", name);
            Doc_Printf(out, "%sSchraubengröße %s nicht zugelassen %s\n", doc_message_prefix, name,
                       Nachweis_Mark_Red(out));
            rules->err = 1;
        }
        Fill_From_Size_Table(b);
        b->washer_count = 1;
        if (b->countersunk) {
            if (b->t_ks > 0.001) b->head_k = b->t_ks;
            if (b->t_ms > 0.001) b->nut_m = b->t_ms;
        }
        if (b->kind_of_hole > 0) b->washer_count = 2;
    }

    // 3. Hole.
    if (!skip_table_and_hole) {
        if (b->kind_of_hole == 1 && b->extra_clearance < b->delta_d) b->extra_clearance = b->delta_d;
        if (b->kind_of_hole > 1 && b->extra_clearance < 0.0) b->extra_clearance = 0.0;
    }

    // 4. Bearing diameter of a countersunk head.
    if (b->countersunk && b->countersink_diameter < b->d + b->delta_d)
        b->countersink_diameter = (b->head_s + b->head_e) / 2.0;

    // 5.-9. Strengths, preloading, effective class and size.
    Correct_Strengths(b, rules);
}

} // namespace

int Bolt_Check(const Bolt_Rec *bolt, FILE *out, int show_boxes)
{
    if (!bolt) return 0;
    // The checking pass works on a copy, so that the caller's record stays as it is.
    Bolt_Rec judged = *bolt;
    Bolt_Rules rules{out, show_boxes};
    Correct_Record(&judged, &rules);
    return rules.err;
}

void Bolt_Complete(Bolt_Rec *bolt)
{
    if (bolt) Correct_Record(bolt, nullptr);
}

int Bolt_Check_Strengths(const Bolt_Rec *bolt, FILE *out, int show_boxes)
{
    if (!bolt) return 0;
    Bolt_Rec judged = *bolt;
    Bolt_Rules rules{out, show_boxes};
    Correct_Strengths(&judged, &rules);
    return rules.err;
}

void Bolt_Complete_Strengths(Bolt_Rec *bolt)
{
    if (bolt) Correct_Strengths(bolt, nullptr);
}

int Bolt_Check_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1, int weathering,
                       const char *name, FILE *out, int show_boxes, int always, int check_max)
{
    if (!bolt) return 0;
    const double d0 = Bolt_Get_Hole_Diameter(bolt);
    if (out) Doc_Set_Tab_Step(2, 3.0);
    const char *index = direction_1 ? "1" : "2";
    char edge_label[128], spacing_label[128];
    if (!name) {
        snprintf(edge_label, sizeof edge_label, "%sRandabstand: ╬t", doc_message_prefix);
        snprintf(spacing_label, sizeof spacing_label, "%sLochabstand: ╬t", doc_message_prefix);
    } else if (!name[0]) {
        snprintf(edge_label, sizeof edge_label, "%s", doc_message_prefix);
        snprintf(spacing_label, sizeof spacing_label, "%s", doc_message_prefix);
        index = "";
    } else {
        snprintf(edge_label, sizeof edge_label, "%s%s ╬t", doc_message_prefix, name);
        snprintf(spacing_label, sizeof spacing_label, "%s%s ╬t", doc_message_prefix, name);
    }
    const bool slotted = bolt->kind_of_hole > 1;

    Spacing_Check check{out, show_boxes, always, index};
    if (std::fabs(e) > 0.01) {
        const double f = slotted ? 1.5 : 1.2;
        check.Distance("e", edge_label, "%se╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                       "%se%s < %.1lf*d0 = %.1lf mm", e, f, f * d0, check_max && !slotted,
                       weathering ? std::max(8.0 * t, 125.0) : 4.0 * t + 40.0,
                       weathering ? "%s╬te╬\\%s╬r = %.1lf mm %s max(8%st, 125 mm) = %.1lf mm"
                                  : "%s╬te╬\\%s╬r = %.1lf mm %s 4%st + 40 mm = %.1lf mm");
    }
    if (std::fabs(p) > 0.01) {
        const double f = direction_1 ? 2.2 : 2.4;
        check.Distance("p", spacing_label, "%sp╬\\%s╬r = %.1lf mm %s %.1lf%sd╬\\0╬r = %.1lf mm",
                       "%sp%s < %.1lf*d0 = %.1lf mm", p, f, f * d0, check_max,
                       std::min(14.0 * t, weathering ? 175.0 : 200.0),
                       weathering ? "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 175 mm) = %.1lf mm"
                                  : "%s╬tp╬\\%s╬r = %.1lf mm %s min(14%st, 200 mm) = %.1lf mm");
    }
    return check.result;
}
