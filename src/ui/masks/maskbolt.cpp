// The fastener mask.
#include "ui/masks/maskbolt.h"

#include "nad/ec3.h"
#include "nad/nadset.h"
#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/bolttab.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

#include <cstdio>

double mask_bolt_hole_length = 0;

Bolt_Rec *Mask_Bolt_Before_Edit(Bolt_Rec *b)
{
    if (b->user_diameter) b->size_index = b->eff_size_index;
    if (b->user_strengths) b->class_index = b->eff_class_index;
    b->area *= 0.01;
    b->area_s *= 0.01;
    b->f_p_c *= 0.001;
    if (b->kind_of_hole > 1) mask_bolt_hole_length = b->extra_clearance + b->d + b->delta_d;
    return b;
}

int Mask_Bolt_After_Edit(Bolt_Rec *b)
{
    b->area *= 100;
    b->area_s *= 100;
    b->f_p_c *= 1000;
    if (b->kind_of_hole > 1) b->extra_clearance = mask_bolt_hole_length - (b->d + b->delta_d);
    return Bolt_Check(b, nullptr, 0);
}

namespace {

enum { SIZES = 12, CLASSES = 10 };

char size_texts[SIZES][16], class_texts[CLASSES][16], rivet_texts[3][32], pin_texts[3][32];
Form_Choice_Entry kind_entries[4], size_entries[SIZES], class_entries[CLASSES], rivet_entries[3],
    pin_entries[3];

void Fill_Tables(const Bolt_Rec *b, int editable, int flags)
{
    const int ro = mask_palette.grey_192, black = mask_palette.black, grey = mask_palette.grey_130;
    static const char *kinds[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
    for (int i = 0; i < 4; ++i) kind_entries[i] = {editable ? black : ro, kinds[i]};
    for (int i = 0; i < SIZES; ++i) {
        snprintf(size_texts[i], sizeof size_texts[i], "%s", Bolt_Get_Size_Name(i));
        size_entries[i] = {!editable ? ro : i == 7 ? grey : black, size_texts[i]};
    }
    const bool high_only = (flags & 8) || b->type == BOLT_TYPE_INJECTION;
    const NAD_EC3_Rec *ec3 = high_only ? nullptr : NAD_Get_EC3_Set();
    const bool de = ec3 && ec3->de_rules;
    for (int i = 0; i < CLASSES; ++i) {
        snprintf(class_texts[i], sizeof class_texts[i], "%s", Bolt_Get_Class_Name(i));
        int c = black;
        if (high_only)
            c = i == 5 || i == 6 ? black : grey;
        else if (i >= 7)
            c = mask_palette.brown;
        else if (de && (i == 1 || i == 3 || i == 4))
            c = grey;
        class_entries[i] = {editable ? c : ro, class_texts[i]};
    }
    for (int i = 0; i < 2; ++i) {
        snprintf(rivet_texts[i], sizeof rivet_texts[i], "%s", Bolt_Get_Rivet_Material_Name(i));
        snprintf(pin_texts[i], sizeof pin_texts[i], "%s", Bolt_Get_Pin_Material_Name(i));
        rivet_entries[i] = {editable ? black : ro, rivet_texts[i]};
        pin_entries[i] = {editable ? black : ro, pin_texts[i]};
    }
    rivet_entries[2] = {editable ? black : ro, "Stahlsorte"};
    pin_entries[2] = {black, "Stahlsorte"};
}

// A row of the user geometry and similar rows: label, symbol, field, unit.
void Add_Row(int area, int y, int label_x, const char *label, int sym_x, const char *symbol, int sub_x,
             const char *sub, int field_x, double *value, const char *format, Form_Value_Fct clamp,
             int unit_x, const char *unit, const Mask_Group &g, int *slot)
{
    const int font = mask_palette.font_normal;
    if (label) Form_Add_Label(area, label_x, y, label, font, g.label, 0);
    Mask_Add_Symbol(area, sym_x, y, symbol, sub_x, sub, g.label);
    Form_Add_Number_Field(area, field_x, y, value, format, font, g.field, slot ? slot : g.slot);
    if (clamp) Form_Set_Value_Callback(area, clamp);
    if (unit) Form_Add_Label(area, unit_x, y, unit, font, g.unit, 0);
}

// The material choice of a rivet or pin (a steel grade opens the material
// rows); the group of the rows that follow.
Mask_Group Material_Choice(Bolt_Rec *b, int area, int x, int *y, int step, int step2, int spare, int editable,
                           const Mask_Group &g, const char *label, const Form_Choice_Entry *entries,
                           int width, int note_x)
{
    const int font = mask_palette.font_normal;
    Form_Add_Label(area, x, *y, label, font, g.label, 0);
    Form_Add_Choice_List(area, x + 135, *y, entries, font, width, 3, &b->fastener_material, g.slot);
    if (b->fastener_material < 2) Form_Add_Label(area, note_x, *y, "s. NA-DE", font, g.label, 0);
    *y += step;
    if (b->fastener_material == 2)
        Mask_Add_Material_Rows(&b->material, area, x + 135, y, step, step2, spare, editable,
                               mask_palette.black, 0);
    return Mask_Open_Group(editable, mask_palette.black);
}

} // namespace

void Mask_Add_Bolt_Rows(Bolt_Rec *b, int area, int x, int *y, int step, int step2, int spare, int editable,
                        int flags, int preload_rows)
{
    const int font = mask_palette.font_normal, small = mask_palette.font_small, black = mask_palette.black;
    const int y_start = *y;
    Fill_Tables(b, editable, flags);
    Mask_Group g = Mask_Open_Group(editable, black);
    const bool no_heading = flags & 3;

    if (no_heading) {
        b->type = BOLT_TYPE_BOLT;
    } else {
        Form_Add_Label(area, x, *y, "Verbindungsmittel", mask_palette.font_bold, black, 0);
        Form_Add_Choice_List(area, x + 135, *y, kind_entries, font, 14, 4, &b->type, g.slot);
        *y += step;
        if (b->type == BOLT_TYPE_RIVET) {
            g = Material_Choice(b, area, x, y, step, step2, spare, editable, g, "Nietwerkstoff",
                                rivet_entries, 7, x + 225);
            Add_Row(area, *y, x, "Nietlochdurchmesser", x + 155, "d", x + 163, "0", x + 215,
                    &b->bore_diameter, "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 280, "mm", g, nullptr);
            *y += step;
            Mask_Close_Group(editable);
            if (*y < y_start) *y = y_start;
            return;
        }
        if (b->type == BOLT_TYPE_PIN) {
            g = Material_Choice(b, area, x, y, step, step2, spare, editable, g, "Bolzenwerkstoff",
                                pin_entries, 22, x + 355);
            Add_Row(area, *y, x, "Bolzendurchmesser", x + 155, "d", x + 163, "", x + 215, &b->pin_diameter,
                    "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 280, "mm", g, nullptr);
            *y += step;
            Add_Row(area, *y, x, "Bolzenlochdurchmesser", x + 155, "d", x + 163, "0", x + 215,
                    &b->bore_diameter, "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 280, "mm", g, nullptr);
            *y += step;
            Form_Add_Check_Box(area, x + 20, *y, "Bolzen austauschbar", font, g.label, &b->pin_replaceable,
                               g.slot);
            *y += step;
            Mask_Close_Group(editable);
            if (*y < y_start) *y = y_start;
            return;
        }
    }

    // Size.
    if (!(flags & 0x20)) {
        Form_Add_Label(area, x, *y, "Schraubengröße", font, g.label, 0);
        int *size_slot = Mask_Next_Field_Position(
            editable && !b->user_diameter ? mask_palette.field_editable : mask_palette.field_read_only);
        Form_Add_Choice_List(area, x + 135, *y, size_entries, font, 3, SIZES, &b->size_index, size_slot);
        Mask_Group v = Mask_Open_Group(editable, black);
        Form_Add_Check_Box(area, x + 225, *y, "Vorgabe", font, v.label, &b->user_diameter, v.slot);
        *y += step;
        if (b->user_diameter) {
            Mask_Group u = Mask_Open_Group(editable, black);
            // The nominal clearance of an oversized hole is the table's.
            int *fixed = b->kind_of_hole == 1 ? &mask_palette.field_read_only : nullptr;
            struct Geo {
                const char *label, *symbol, *sub;
                double *value;
                const char *format, *unit;
                int *slot;
            };
            const Geo rows[] = {
                {"Schaftdurchmesser", "d", nullptr, &b->d, "%6.1f", "mm", nullptr},
                {"Nennlochspiel", "úd", nullptr, &b->delta_d, "%6.1f", "mm", fixed},
                {"Bruttofläche (Schaft)", "A", nullptr, &b->area, "%6.3f", "cm²", nullptr},
                {"Spannungsfläche", "A", "s", &b->area_s, "%6.3f", "cm²", nullptr},
                {"Schraubenkopf-Schlüsselweite", "d", "s", &b->head_s, "%6.2f", "mm", nullptr},
                {"Schraubenkopf-Eckenmaß", "d", "e", &b->head_e, "%6.2f", "mm", nullptr},
                {"Schraubenkopfhöhe", "t", "k", &b->head_k, "%6.1f", "mm", nullptr},
                {"Höhe der Mutter", "t", "m", &b->nut_m, "%6.1f", "mm", nullptr},
                {"Unterlegscheibe-Durchmesser", "d", "p", &b->washer_d, "%6.1f", "mm", nullptr},
                {"Unterlegscheibe-Blechdicke", "t", "p", &b->washer_t, "%6.1f", "mm", nullptr},
            };
            for (const Geo &r : rows) {
                const int sub_x = r.symbol[0] == 't' ? x + 211 : x + 213;
                Add_Row(area, *y, x + 20, r.label, x + 205, r.symbol, sub_x, r.sub, x + 240, r.value,
                        r.format, Mask_Clamp_Non_Negative_Fct, x + 305, r.unit, u, r.slot);
                *y += step;
            }
            Form_Add_Label(area, x + 20, *y, "Unterlegscheibe", font, u.label, 0);
            Form_Add_Radio_Button(area, x + 190, *y, "einseitig", font, u.label, 1, &b->washer_count, u.slot);
            Form_Add_Radio_Button(area, x + 270, *y, "beidseitig", font, u.label, 2, &b->washer_count,
                                  u.slot);
            *y += step;
        }
    }

    // Class.
    g = Mask_Open_Group(editable, black);
    Form_Add_Label(area, x, *y, "Festigkeitsklasse", font, g.label, 0);
    int *class_slot = Mask_Next_Field_Position(editable && !b->user_strengths ? mask_palette.field_editable
                                                                              : mask_palette.field_read_only);
    Form_Add_Choice_List(area, x + 135, *y, class_entries, font, 3, flags & 0x200 ? 7 : CLASSES,
                         &b->class_index, class_slot);
    Mask_Group v = Mask_Open_Group(editable, black);
    Form_Add_Check_Box(area, x + 225, *y, "Vorgabe", font, v.label, &b->user_strengths, v.slot);
    if (b->class_index > 6) Form_Add_Label(area, x + 295, *y, "Edelstahl", small, mask_palette.brown, 0);
    *y += step;
    if (flags & 8) {
        if (b->user_strengths) {
            if (b->f_yb < 540.1) b->f_yb = 640;
            if (b->f_ub < 700.1) b->f_ub = 800;
        } else {
            if (b->class_index < 5) b->class_index = 5;
            if (b->class_index > 6) b->class_index = 6;
        }
    }
    if (b->user_strengths) {
        Mask_Group u = Mask_Open_Group(editable, black);
        Add_Row(area, *y, x + 20, "char. Streckgrenze", x + 145, "f", x + 151, "yb", x + 180, &b->f_yb,
                "%6.1f", Mask_Clamp_Absolute_Fct, x + 245, "N/mm²", u, nullptr);
        *y += step;
        Add_Row(area, *y, x + 20, "char. Zugfestigkeit", x + 145, "f", x + 151, "ub", x + 180, &b->f_ub,
                "%6.1f", Mask_Clamp_Absolute_Fct, x + 245, "N/mm²", u, nullptr);
        *y += step;
        if (b->type == BOLT_TYPE_BOLT && (flags & 0x40)) {
            Add_Row(area, *y, x + 20, "Bruchdehnung", x + 145, "\xBE", x + 151, "ub", x + 180, &b->elongation,
                    "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 245, "%", u, nullptr);
            *y += step;
        }
    }

    if (b->type == BOLT_TYPE_INJECTION) {
        Mask_Group u = Mask_Open_Group(editable, black);
        Add_Row(area, *y, x, "Festigkeit des Injektionsharzes", x + 205, "f", x + 211, "b,resin", x + 260,
                &b->f_b_resin, "%6.1f", Mask_Clamp_Absolute_Fct, x + 325, "N/mm²", u, nullptr);
        *y += step;
    }

    // Preload.
    const int cls = b->class_index;
    const bool table_stainless = !b->user_strengths && cls >= 7;
    const bool high = b->user_strengths ? b->f_ub > 700.1 : cls == 5 || cls == 6 || cls == 9;
    const bool grip = b->user_strengths ? b->f_ub > 700.1 : cls == 5 || cls == 6;
    const char *hv_note = b->user_strengths ? "f     > 700 N/mm²: HV-Schraube"
                          : cls == 9        ? "Edelstahl A80: HV-Schraube"
                                            : "FK 8.8 oder 10.9: HV-Schraube";
    if (b->size_index < SIZES) {
        g = Mask_Open_Group(editable, black);
        const int note = g.label == black ? mask_palette.blue : mask_palette.grey_192;
        if (preload_rows && b->type != BOLT_TYPE_INJECTION) {
            int bottom = *y;
            if (b->size_index < 4 || (flags & 0x10)) {
                b->hv_set = 0;
            } else {
                const int c = (flags & 3) ? x + 190 : x + 225;
                if (flags & 8)
                    b->hv_set = 1;
                else {
                    Form_Add_Radio_Button(area, x + 20, *y, "normale Schlüsselweite", font, g.label, 0,
                                          &b->hv_set, g.slot);
                    Form_Add_Radio_Button(area, c, *y, "große Schlüsselweite", font, g.label, 1, &b->hv_set,
                                          g.slot);
                }
                const int ny = *y + 14;
                if (b->hv_set == 0) {
                    Form_Add_Label(area, x + 20, ny, "nicht vorgespannt", small, note, 0);
                    bottom = ny;
                    *y += step + ((flags & 0x80) || table_stainless || b->user_diameter ? 0 : 12);
                } else {
                    if (high) {
                        Form_Add_Label(area, c - 20, ny, hv_note, small, note, 0);
                        if (b->user_strengths) Form_Add_Label(area, c - 16, ny + 2, "ub", small, note, 0);
                        bottom = ny;
                        if (b->kind_of_hole == 0 && !b->countersunk) {
                            const char *text = b->slip_resistant && !(flags & 4)
                                                   ? "kontrolliert voll vorgespannt"
                                                   : "planmäßig vorgespannt";
                            Form_Add_Label(area, c - 20, ny + 12, text, small, note, 0);
                            bottom = ny + 12;
                        }
                    } else if (!(flags & 8)) {
                        Form_Add_Label(area, c, ny, "vorgespannt", small, note, 0);
                        bottom = ny;
                    }
                    *y += step;
                }
            }
            if (!(flags & 0x80) && !table_stainless && !b->user_diameter) {
                if (*y < bottom + 8) *y = bottom + 8;
                Form_Add_Check_Box(area, x + 20, *y, "Passschraube", font, g.label, &b->fitted, g.slot);
                *y += step;
            } else {
                b->fitted = 0;
            }
            if (b->hv_set == 1 && grip && !(flags & 4)) {
                Form_Add_Check_Box(area, x + 20, *y, "gleitfeste Verbindung", font, g.label,
                                   &b->slip_resistant, g.slot);
                if (b->slip_resistant) {
                    *y += (flags & 0x80) || b->user_diameter ? step : step2;
                    Add_Row(area, *y, x + 20, "Vorspannkraft je Schraube", x + 190, "F", x + 198, "p,C",
                            x + 225, &b->f_p_c, "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 290, "kN", g,
                            nullptr);
                    Form_Add_Label(area, x + 205, *y + 14, "= 0: volle Vorspannung", small, note, 0);
                    bottom = *y + 14;
                }
                *y += step;
            } else {
                b->slip_resistant = 0;
            }
            if (*y < bottom) *y = bottom;
        } else {
            if (!(flags & 0x10) && high) {
                const int ny = *y - step + step2;
                if (b->user_strengths) {
                    Form_Add_Label(area, x + 175, ny, hv_note, small, note, 0);
                    Form_Add_Label(area, x + 179, ny + 2, "ub", small, note, 0);
                } else {
                    Form_Add_Label(area, x + 130, ny, hv_note, small, note, 0);
                }
                b->hv_set = 1;
            } else {
                b->hv_set = 0;
            }
            b->slip_resistant = 0;
            b->fitted = 0;
        }
    }

    // Hole.
    if (((flags & 3) && !(flags & 0x100)) || b->fitted || b->countersunk) {
        b->kind_of_hole = 0;
    } else {
        g = Mask_Open_Group(editable, black);
        Form_Add_Radio_Button(area, x + 20, *y, "normales Lochspiel", font, g.label, 0, &b->kind_of_hole,
                              g.slot);
        Form_Add_Radio_Button(area, x + 225, *y, "übergroßes Loch", font, g.label, 1, &b->kind_of_hole,
                              g.slot);
        if (b->type == BOLT_TYPE_BOLT) {
            *y += step2;
            if (b->slip_resistant) {
                Form_Add_Radio_Button(area, x + 20, *y, "kurzes Langloch \x87 Kraftrichtg.", font, g.label, 2,
                                      &b->kind_of_hole, g.slot);
                Form_Add_Radio_Button(area, x + 225, *y, "kurzes Langloch \x86 Kraftrichtg.", font, g.label,
                                      3, &b->kind_of_hole, g.slot);
                *y += step2;
                Form_Add_Radio_Button(area, x + 20, *y, "großes Langloch \x87 Kraftrichtg.", font, g.label, 4,
                                      &b->kind_of_hole, g.slot);
                Form_Add_Radio_Button(area, x + 225, *y, "großes Langloch \x86 Kraftrichtg.", font, g.label,
                                      5, &b->kind_of_hole, g.slot);
            } else {
                Form_Add_Radio_Button(area, x + 20, *y, "Langloch horizontal", font, g.label, 2,
                                      &b->kind_of_hole, g.slot);
                Form_Add_Radio_Button(area, x + 225, *y, "Langloch vertikal", font, g.label, 3,
                                      &b->kind_of_hole, g.slot);
            }
        }
        if (b->kind_of_hole == 1) {
            *y += step;
            Add_Row(area, *y, x + 20, "großes Lochspiel", x + 129, "úd", x + 145, "groß", x + 180,
                    &b->extra_clearance, "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 245, "mm", g, nullptr);
            *y += step;
        } else if (b->kind_of_hole > 1) {
            *y += step;
            Add_Row(area, *y, x + 20, "Lochlänge", x + 129, "d", x + 137, "lang", x + 180,
                    &mask_bolt_hole_length, "%6.1f", Mask_Clamp_Non_Negative_Fct, x + 245, "mm", g, nullptr);
            *y += step;
        } else {
            *y += 5 + step;
        }
    }

    // Countersunk heads and nuts (classes up to 10.9).
    if (flags & 2) {
        b->countersunk = 0;
    } else if (b->type == BOLT_TYPE_BOLT && (b->user_strengths || b->class_index <= 6)) {
        g = Mask_Open_Group(editable, black);
        Form_Add_Check_Box(area, x + 20, *y, "Senkschraube", font, g.label, &b->countersunk, g.slot);
        if (b->countersunk) {
            Add_Row(area, *y, 0, nullptr, x + 105, "t", x + 111, "k,s", x + 140, &b->t_ks, "%5.1f",
                    Mask_Clamp_Non_Negative_Fct, x + 195, "mm", g, nullptr);
            Form_Add_Label(area, x + 105, *y + 14, "Senkung des Kopfes", small, mask_palette.brown, 0);
            if (flags & 1) {
                b->t_ms = 0;
            } else {
                Add_Row(area, *y, 0, nullptr, x + 225, "t", x + 231, "m,s", x + 260, &b->t_ms, "%5.1f",
                        Mask_Clamp_Non_Negative_Fct, x + 315, "mm", g, nullptr);
                Form_Add_Label(area, x + 225, *y + 14, "Senkung der Mutter", small, mask_palette.brown, 0);
            }
            *y += 14;
        }
        *y += step;
    }
    Mask_Close_Group(editable);
    if (*y < y_start) *y = y_start;
}

void Mask_Add_Four_Bolt_Note(int area, int x, int *y, int step, int colour)
{
    const int font = mask_palette.font_normal;
    Form_Add_Label(area, x, *y, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit", font,
                   colour, 0);
    Form_Add_Label(area, x, *y + 18, "zwei Schrauben je Schraubenreihe beschrieben.", font, colour, 0);
    *y += step + 18;
    Form_Add_Label(area, x, *y, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen", font,
                   colour, 0);
    Form_Add_Label(area, x, *y + 18, "Veröffentlichungen und wird unter Beachtung der jeweiligen", font,
                   colour, 0);
    Form_Add_Label(area, x, *y + 36, "Randbedingungen durchgeführt.", font, colour, 0);
    *y += step + 36;
}
