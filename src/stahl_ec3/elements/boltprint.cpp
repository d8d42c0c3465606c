// Fastener description: kind, class or material, size, options, hole and
// the computation values.
#include "stahl_ec3/elements/boltprint.h"

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "stahl_ec3/elements/boltpre.h"
#include "stahl_ec3/elements/bolttab.h"

namespace {

// The family program whose bolts are preloaded through its own layer parameters.
constexpr int APP_THERMAL_LAYER = 161;

// The step is relative to the current indent, so a positive step needs a matching negative one on
// every path out of the block, or the rest of the document stays shifted.
void Indent(double step) { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + step); }

// The class index counts only while the strengths come from the class table. Strengths entered by
// the user make this false, whatever index the record still holds.
bool Stainless_From_Class(const Bolt_Rec *b)
{
    return !b->user_strengths && b->class_index >= 7 && b->class_index <= 9;
}

// Continues the line that Bolt_Print has opened, which is why a line break comes first from detail
// 1 on. Material 2 is printed from its own record by Matl_Print; other materials are named through
// the table functions, and their strengths follow from detail 1.
void Print_Rivet_Or_Pin(const Bolt_Rec *b, FILE *out, int detail)
{
    const bool pin = b->type == BOLT_TYPE_PIN;
    if (detail >= 1) Doc_Printf(out, "\n");
    if (b->fastener_material == 2) {
        Matl_Print(&b->material, out, 0, detail, pin ? "p" : "r");
    } else {
        Doc_Printf(out, pin ? "%sBolzenwerkstoff: %s\n" : "%sNietwerkstoff: %s\n", doc_message_prefix,
                   pin ? Bolt_Get_Pin_Material_Name(b->fastener_material)
                       : Bolt_Get_Rivet_Material_Name(b->fastener_material));
        if (detail >= 1) {
            Doc_Printf(out, "%sRechenparameter:\n", doc_message_prefix);
            Indent(0.3);
            Doc_Printf(out,
                       pin ? "%schar. Streckgrenze f╬\\yp╬r = %.1lf N/mm²\n"
                           : "%schar. Streckgrenze f╬\\yr╬r = %.1lf N/mm²\n",
                       doc_message_prefix, b->material.f_y);
            Doc_Printf(out,
                       pin ? "%schar. Zugfestigkeit f╬\\up╬r = %.1lf N/mm²\n"
                           : "%schar. Zugfestigkeit f╬\\ur╬r = %.1lf N/mm²\n",
                       doc_message_prefix, b->material.f_u);
            Indent(-0.3);
        }
    }
    if (pin) {
        Doc_Printf(out, "%sDurchmesser des Bolzens d = %.1lf mm\n", doc_message_prefix, b->pin_diameter);
        Doc_Printf(out, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n", doc_message_prefix,
                   b->bore_diameter);
    } else {
        Doc_Printf(out, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm\n", doc_message_prefix,
                   b->bore_diameter);
    }
}

// Continues the size line and leaves it open; Bolt_Print ends it. The order of the branches
// matters: the application with its own layer parameters comes before the bolt's flags, and a
// slip-resistant bolt is handled before one that is merely preloadable.
void Print_Head_And_Preload(const Bolt_Rec *b, FILE *out, int detail)
{
    if (!b->hv_set) {
        Doc_Printf(out, "normale Schlüsselweite");
    } else {
        Doc_Printf(out, "große Schlüsselweite");
        // With entered strengths the tensile strength decides: 800 N/mm² counts as HV, 700 N/mm²
        // does not. Otherwise class indices 5 and 6 do.
        bool hv = b->user_strengths ? b->f_ub > 700.1 : (b->class_index == 5 || b->class_index == 6);
        if (hv) Doc_Printf(out, " (HV-Schraube)");
    }
    if (CurOb_Application_Number() == APP_THERMAL_LAYER) {
        Doc_Printf(out, ", vorgespannt (s. Parameter zur thermischen Trennschicht)");
    } else if (b->slip_resistant && b->f_p_c > 0.1) {
        // The entered preload is compared in N with 0.7 f_ub A_s, while the texts show kN. For
        // f_ub = 1000 N/mm² and A_s = 245 mm² the limit is 171.5 kN, so an entered 160 kN passes.
        // The call of Bolt_Calc_Preload below prints this same limit, since its gamma_m7 of 0.0
        // skips the division.
        const double f = 0.7 * b->f_ub * b->area_s;
        const Nachweis_Rule_Rec rule{"Vorspannkraft je Schraube F╬\\p,C╬r",
                                     "%.1lf kN",
                                     "zul F╬\\p,C╬r",
                                     "%.1lf kN",
                                     nullptr,
                                     NACHWEIS_FAILS_RED};
        const Nachweis_Condition_Rec c = Nachweis_Rule_Condition(
            rule, b->f_p_c, NACHWEIS_AT_MOST, f, NACHWEIS_TOLERANCE_COARSE, Unit_N_To_kN(1.0));
        Doc_Printf(out, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        Doc_Printf(out, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul ", doc_message_prefix,
                   Unit_N_To_kN(b->f_p_c), c.relation);
        Bolt_Calc_Preload(b->f_ub, b->area_s, 0.0, out, detail);
        Doc_Printf(out, "  %s", Nachweis_Verdict(out, c.ok));
    } else if (b->slip_resistant) {
        // An entered preload of 0.1 N or less counts as not given, and the full value 0.7 f_ub A_s
        // is printed instead, without a comparison.
        Doc_Printf(out, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        Doc_Printf(out, "\n%sVorspannkraft ", doc_message_prefix);
        Bolt_Calc_Preload(b->f_ub, b->area_s, 0.0, out, detail);
    } else if (b->preloadable) {
        Doc_Printf(out, ", vorgespannt");
        // The informative preloads here are based on f_yb; for the stainless classes they are left
        // out.
        if (!Stainless_From_Class(b)) {
            Doc_Printf(out, " (zur Info: Regelvorspannkraft ");
            Bolt_Calc_Regular_Preload(b->f_yb, b->area_s, out, detail);
            Doc_Printf(out, ")");
        }
    } else if (!Stainless_From_Class(b)) {
        Doc_Printf(out, " (zur Info: Vorspannkraft gegen Lockern ");
        Bolt_Calc_Preload_Against_Loosening(b->f_yb, b->area_s, out, detail);
        Doc_Printf(out, ")");
    }
}

// For a slot, extra_clearance is what the hole has beyond the normal round one: d = 20, delta_d =
// 2 and an extra of 26 give a length of 48 mm. For kind 1 the same field is the whole clearance
// and is compared with delta_d directly.
double Slot_Length(const Bolt_Rec *b) { return b->extra_clearance + b->d + b->delta_d; }

void Print_Hole_And_Dimensions(const Bolt_Rec *b, FILE *out, int detail)
{
    const int kind = b->kind_of_hole;
    if (kind > 0 && kind < BOLT_HOLE_KIND_COUNT) {
        Doc_Printf(out, "%s%s", doc_message_prefix, Bolt_Get_Hole_Kind_Name(b));
        // An oversized hole shows its clearance only if this exceeds the nominal one by more than
        // 0.01 mm, so that rounding does not produce the text.
        if (kind == 1 && b->extra_clearance > b->delta_d + 0.01)
            Doc_Printf(out, " (Lochspiel úd╬\\groß╬r = %.1lf mm)", b->extra_clearance);
        if (kind > 1) Doc_Printf(out, " (Lochlänge d╬\\L╬r = %.1lf mm)", Slot_Length(b));
        Doc_Printf(out, "\n");
    }
    // Compact output stops here for a standard size. With an entered diameter there is no size
    // name to look the dimensions up by, so they are printed at each detail level.
    if (detail < 1 && !b->user_diameter) return;
    const double c = Bolt_Get_Clearance(b);
    Doc_Printf(out, "%s%s", doc_message_prefix, b->user_diameter ? "Abmessungen:\n" : "Rechenparameter:\n");
    Indent(0.3);
    Doc_Printf(out, "%sSchaftdurchmesser d = %.1lf mm,", doc_message_prefix, b->d);
    Doc_Printf(out, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n", c, b->d + c);
    Doc_Printf(out, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", doc_message_prefix,
               Unit_mm2_To_cm2_Div(b->area));
    Doc_Printf(out, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n", doc_message_prefix,
               Unit_mm2_To_cm2_Div(b->area_s));
    Doc_Printf(out, "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n",
               doc_message_prefix, b->head_s);
    Doc_Printf(out, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n", doc_message_prefix,
               b->head_e);
    Doc_Printf(out, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n", doc_message_prefix, b->head_k);
    Doc_Printf(out, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n", doc_message_prefix, b->nut_m);
    Doc_Printf(out, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n", doc_message_prefix,
               b->washer_d);
    Doc_Printf(out, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n", doc_message_prefix, b->washer_t);
    Doc_Printf(out, "%sUnterlegscheibe %sseitig\n", doc_message_prefix,
               b->washer_count == 1 ? "ein" : "beid");
    // Takes back the indent set before the list of dimensions; the early return above lies before
    // that step and needs no counterpart.
    Indent(-0.3);
}

// An injection bolt gets the strength of its resin in place of the shear-plane line. For the other
// types a negative shear_part suppresses the line.
void Print_Tail(const Bolt_Rec *b, int shear_part, FILE *out)
{
    if (b->type == BOLT_TYPE_INJECTION)
        Doc_Printf(out, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n", doc_message_prefix,
                   b->f_b_resin);
    else if (shear_part >= 0)
        Doc_Printf(out, "%s%s in der Scherfuge\n", doc_message_prefix, shear_part ? "Gewinde" : "Schaft");
}

} // namespace

// The length comes from Slot_Length, as in the description of the hole, so the message and the
// echo give the same number. The bolt must not be null.
std::string Bolt_Slot_Text(const Bolt_Rec *b)
{
    if (Bolt_Get_Slot_Axis(b) == BOLT_SLOT_NONE) return "";
    return Nachweis_Format_Text("%s: Breite d╬\\0╬r = %.1lf mm, Länge d╬\\L╬r = %.1lf mm",
                                Bolt_Get_Hole_Kind_Name(b), Bolt_Get_Hole_Diameter(b), Slot_Length(b));
}

void Bolt_Print_Hole_Plates(const Bolt_Rec *b, const char *plates, FILE *out)
{
    // Kind 0 is the normal round hole and prints nothing, as does an index beyond the table. Of
    // the remaining kinds, 1 is the oversized hole and the others are slots.
    if (!b || !out || b->kind_of_hole < 1 || b->kind_of_hole >= BOLT_HOLE_KIND_COUNT) return;
    Doc_Printf(out, "%s%s in %s\n", doc_message_prefix,
               b->kind_of_hole == 1 ? "Übergroße Löcher" : "Langlöcher", plates);
}

// Builds the description in a fixed order: label, strengths, size and options, head and preload,
// hole and dimensions, tail. Several steps leave their line open for the next one, so moving a
// step also means moving its line breaks and prefixes. A missing record or stream, or an unknown
// type, prints nothing.
void Bolt_Print(const Bolt_Rec *b, int shear_part, int flags, FILE *out, int detail)
{
    if (!out || !b || b->type < BOLT_TYPE_BOLT || b->type > BOLT_TYPE_PIN) return;

    Doc_Printf(out, "%s", doc_message_prefix);
    if (flags == 0) {
        // Indexed by the type, so the order of the texts must follow the type constants. The range
        // check at the top keeps the index inside the array.
        static const char *const kinds[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
        if (b->type == BOLT_TYPE_PIN)
            Doc_Printf(out, "Bolzen%s", b->pin_replaceable ? ", austauschbar" : "");
        else
            Doc_Printf(out, "%s", kinds[b->type]);
        Doc_Printf(out, ": ");
    }
    // Rivets and pins end here: shear_part has no effect on them, and flags decide only about the
    // label.
    if (b->type == BOLT_TYPE_RIVET || b->type == BOLT_TYPE_PIN) {
        Print_Rivet_Or_Pin(b, out, detail);
        return;
    }

    // 5. Strengths.
    if (!b->user_strengths) {
        Doc_Printf(out, "Festigkeitsklasse %s", Bolt_Get_Class_Name(b->class_index));
        if (b->class_index >= 7 && b->class_index <= 9) Doc_Printf(out, " (Edelstahl)");
    }
    // A standard class at detail 0 stays on one line. Entered strengths take the other branch at
    // every level, because no class name stands for them.
    if (!b->user_strengths && detail == 0) {
        if (flags & BOLT_PRINT_ONLY_STRENGTHS) {
            Print_Tail(b, shear_part, out);
            return;
        }
        Doc_Printf(out, ", ");
    } else {
        Doc_Printf(out, "\n");
        Doc_Printf(out, b->user_strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n", doc_message_prefix);
        Indent(0.3);
        Doc_Printf(out, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n", doc_message_prefix, b->f_yb);
        Doc_Printf(out, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n", doc_message_prefix, b->f_ub);
        if (b->type == BOLT_TYPE_BOLT && (flags & BOLT_PRINT_ELONGATION)) {
            // The elongation of a stainless class depends on the bolt length, which is not known
            // here, so a note replaces the number.
            if (b->user_strengths || !Stainless_From_Class(b))
                Doc_Printf(out, "%sBruchdehnung ¥╬\\ub╬r = %.1lf %%\n", doc_message_prefix, b->elongation);
            else
                Doc_Printf(out, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n",
                           doc_message_prefix);
        }
        // The indent goes back before the early return below, so both ways out leave it as it was.
        Indent(-0.3);
        if (flags & BOLT_PRINT_ONLY_STRENGTHS) {
            Print_Tail(b, shear_part, out);
            return;
        }
        Doc_Printf(out, "%s", doc_message_prefix);
    }

    // 6. Size and options.
    if (b->user_diameter)
        Doc_Printf(out, "Schraubengröße nicht normiert");
    else
        Doc_Printf(out, "Schraubengröße %s", Bolt_Get_Size_Name(b->size_index));
    if (b->fitted) Doc_Printf(out, ", Passschraube");
    bool head = !(flags & BOLT_PRINT_NO_HEAD);
    // The two sink depths are printed independently, each when above 0.001 mm, with a comma only
    // between two of them: 12 mm and 0 mm give one value.
    if (b->countersunk) {
        Doc_Printf(out, "\n%s", doc_message_prefix);
        Doc_Printf(out, "Senkschraube (");
        if (b->t_ks > 0.001) Doc_Printf(out, "t╬\\k,s╬r = %.1lf mm", b->t_ks);
        if (b->t_ks > 0.001 && b->t_ms > 0.001) Doc_Printf(out, ", ");
        if (b->t_ms > 0.001) Doc_Printf(out, "t╬\\m,s╬r = %.1lf mm", b->t_ms);
        Doc_Printf(out, ")");
        // The head text brings no separator of its own, so it is supplied here: a new line for a
        // large width across flats, a comma otherwise. Without the head text no separator may be
        // left behind.
        if (head) {
            if (b->hv_set)
                Doc_Printf(out, "\n%s", doc_message_prefix);
            else
                Doc_Printf(out, ", ");
        }
    } else if (b->fitted) {
        Doc_Printf(out, "\n%s", doc_message_prefix);
    } else if (head) {
        if (b->hv_set)
            Doc_Printf(out, "\n%s", doc_message_prefix);
        else
            Doc_Printf(out, ", ");
    }
    // 7. Head and preloading.
    if (head) Print_Head_And_Preload(b, out, detail);

    // 8. Hole and dimensions, 9. tail.
    Doc_Printf(out, "\n");
    Print_Hole_And_Dimensions(b, out, detail);
    Print_Tail(b, shear_part, out);
}
