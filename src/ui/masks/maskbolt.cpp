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

#include "ui/textfile.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

// Total hole length shown in the mask for kinds of hole above 1. It is one value for the whole
// program, so two records must not be between Mask_Bolt_Before_Edit and Mask_Bolt_After_Edit at
// the same time.
double mask_bolt_hole_length = 0;

// Turns the record into the units of the mask, in place: areas from mm² to cm², the preload from N
// to kN. A stress area of 245 is shown as 2.450. Each call needs exactly one Mask_Bolt_After_Edit,
// since a second call would scale the values again.
Bolt_Rec *Mask_Bolt_Before_Edit(Bolt_Rec *b)
{
    // The rows test size_index and class_index even when the user gives own values, so both are
    // first set to the effective indices that the record holds.
    if (b->user_diameter) b->size_index = b->eff_size_index;
    if (b->user_strengths) b->class_index = b->eff_class_index;
    b->area *= 0.01;
    b->area_s *= 0.01;
    b->f_p_c *= 0.001;
    // The mask edits the whole length, not the clearance: d 20, delta_d 2 and extra_clearance 4
    // give 26.
    if (b->kind_of_hole > 1) mask_bolt_hole_length = b->extra_clearance + b->d + b->delta_d;
    return b;
}

// Undoes the scaling of Mask_Bolt_Before_Edit, then checks and completes the record. The result is
// that of Bolt_Check.
int Mask_Bolt_After_Edit(Bolt_Rec *b)
{
    b->area *= 100;
    b->area_s *= 100;
    b->f_p_c *= 1000;
    // The entered length is kept and the clearance follows from it: with 26 and an unchanged d +
    // delta_d of 22 it is 4 again, but if d was raised from 20 to 22 it becomes 2.
    if (b->kind_of_hole > 1) b->extra_clearance = mask_bolt_hole_length - (b->d + b->delta_d);
    // Comes after the conversion, so that the check sees the record's own units. Its result is
    // saved first because Bolt_Complete runs even for a refused record.
    const int refused = Bolt_Check(b, nullptr, 0);
    Bolt_Complete(b);
    return refused;
}

namespace {

// The list lengths; valid indices run from 0 to 11 for sizes and from 0 to 9 for classes.
enum { SIZES = 12, CLASSES = 10 };

// The choice entries keep pointers into these buffers, so the texts need static storage that
// outlives Fill_Tables. Longer names are cut to the buffer by snprintf.
char size_texts[SIZES][16], class_texts[CLASSES][16], rivet_texts[3][32], pin_texts[3][32];
Form_Choice_Entry kind_entries[4], size_entries[SIZES], class_entries[CLASSES], rivet_entries[3],
    pin_entries[3];

// Refills the shared choice lists for one build. Colours depend on the record, the flags and the
// edit state, so this has to run again before the rows of each build.
void Fill_Tables(const Bolt_Rec *b, int editable, int flags)
{
    const int ro = mask_palette.grey_192, black = mask_palette.black, grey = mask_palette.grey_130;
    static const char *kinds[4] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
    for (int i = 0; i < 4; ++i) kind_entries[i] = {editable ? black : ro, kinds[i]};
    for (int i = 0; i < SIZES; ++i) {
        snprintf(size_texts[i], sizeof size_texts[i], "%s", Bolt_Get_Size_Name(i));
        // Grey only marks the entry at index 7; it remains in the list and Size_Rows still offers
        // all twelve.
        size_entries[i] = {!editable ? ro : i == 7 ? grey : black, size_texts[i]};
    }
    // With flag 8 or an injection bolt just the classes at index 5 and 6 stay black. This test
    // comes before the others below, so classes from index 7 are then grey and not brown.
    const bool high_only = (flags & 8) || b->type == BOLT_TYPE_INJECTION;
    // The settings are fetched only where they can change a colour. A null pointer leaves de
    // false, and no class is greyed on its account.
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
        // A mask that cannot be edited overrides whatever colour was chosen above.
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

// The columns of a row of label, symbol, field and unit. The places are the
// mask's own, moved right as a whole when a label of the rows would run
// into its symbol, so that the rows of a group stay in line.
struct Columns {
    // Absolute x positions in the area, not offsets from the row's start; sub is the place of the
    // symbol's index.
    int symbol, sub, field, unit;
};

int Text_Width(const char *text, int font) { return text ? Form_Text_Width_In_Font(text, font) : 0; }

// The columns clear of every label (starting at label_x) by 8 pixels.
Columns Clear_Of(Columns c, int label_x, std::initializer_list<const char *> labels)
{
    // One shift goes to all four places, so the distances between symbol, index, field and unit
    // stay as they were.
    const int shift = Mask_Clear_Shift(c.symbol, label_x, labels);
    return {c.symbol + shift, c.sub + shift, c.field + shift, c.unit + shift};
}

// The x right after a label, a gap of 16 pixels on.
int After(int x, const char *text) { return x + Text_Width(text, mask_palette.font_normal) + 16; }

// A row of the user geometry and similar rows: label, symbol, field, unit.
void Add_Row(int area, int y, int label_x, const char *label, const Columns &c, const char *symbol,
             const char *sub, double *value, const char *format, Form_Value_Fct clamp, const char *unit,
             const Mask_Group &g, int *slot)
{
    // A null label, clamp or unit leaves that part out, and a null slot makes the field use the
    // group's slot.
    const int font = mask_palette.font_normal;
    if (label) Form_Add_Label(area, label_x, y, label, font, g.label, 0);
    Mask_Add_Symbol(area, c.symbol, y, symbol, c.sub, sub, g.label);
    Form_Add_Number_Field(area, c.field, y, value, format, font, g.field, slot ? slot : g.slot);
    // The call names no field, so it has to follow its number field directly, before the unit
    // label is added.
    if (clamp) Form_Set_Value_Callback(area, clamp);
    if (unit) Form_Add_Label(area, c.unit, y, unit, font, g.unit, 0);
}

// One label, symbol and field with the columns moved clear of its label.
void Add_Single_Row(int area, int y, int label_x, const char *label, Columns c, const char *symbol,
                    const char *sub, double *value, Form_Value_Fct clamp, const char *unit,
                    const Mask_Group &g)
{
    // The columns are cleared for this label alone. Rows that should line up with each other must
    // share one Clear_Of result instead.
    Add_Row(area, y, label_x, label, Clear_Of(c, label_x, {label}), symbol, sub, value, "%6.1f", clamp, unit,
            g, nullptr);
}

// The material choice of a rivet or pin (a steel grade opens the material
// rows); the group of the rows that follow.
Mask_Group Material_Choice(Bolt_Rec *b, int area, int x, int *y, int step, int step2, int spare, int editable,
                           const Mask_Group &g, const char *label, const Form_Choice_Entry *entries,
                           int width, int note_x)
{
    const int font = mask_palette.font_normal;
    Form_Add_Label(area, x, *y, label, font, g.label, 0);
    // Entries 0 and 1 are named materials, entry 2 is "Stahlsorte", for which the rows of the
    // steel grade follow below.
    Form_Add_Choice_List(area, x + 135, *y, entries, font, width, 3, &b->fastener_material, g.slot);
    if (b->fastener_material < 2) Form_Add_Label(area, note_x, *y, "s. NA-DE", font, g.label, 0);
    *y += step;
    // y goes on as a pointer, so the material rows can move the position for the rows after them.
    if (b->fastener_material == 2)
        Mask_Add_Material_Rows(&b->material, area, x + 135, y, step, step2, spare, editable,
                               mask_palette.black, 0);
    // A fresh group is opened after the material rows, and the caller must go on with it in place
    // of the g it passed in.
    return Mask_Open_Group(editable, mask_palette.black);
}

// What the steps of the row builder share.
struct Bolt_Mask_Work {
    // y points to the caller's row position. Each step draws at *y and moves it on, so the order
    // of the steps is the order on the screen.
    Bolt_Rec *b;
    int area, x, *y, step, step2, spare, editable, flags, preload_rows;
    int font = mask_palette.font_normal, small = mask_palette.font_small, black = mask_palette.black;
};

// The heading with the kind of fastener, and for a rivet or a pin its rows;
// true when the fastener is a rivet or a pin, which have no further rows.
bool Kind_And_Pin_Rows(Bolt_Mask_Work &w, Mask_Group &g)
{
    Bolt_Rec *b = w.b;
    // Flags 1 and 2 allow plain bolts only: the record's type is overwritten, even if it was a
    // rivet or a pin, and no choice is shown.
    if (w.flags & 3) {
        b->type = BOLT_TYPE_BOLT;
        return false;
    }
    const int area = w.area, x = w.x;
    Form_Add_Label(area, x, *w.y, "Verbindungsmittel", mask_palette.font_bold, w.black, 0);
    Form_Add_Choice_List(area, x + 135, *w.y, kind_entries, w.font, 14, 4, &b->type, g.slot);
    *w.y += w.step;
    // Common starting columns for the bore diameter of rivets and pins, before labels push them to
    // the right.
    const Columns bore{x + 155, x + 163, x + 215, x + 280};
    if (b->type == BOLT_TYPE_RIVET) {
        g = Material_Choice(b, area, x, w.y, w.step, w.step2, w.spare, w.editable, g, "Nietwerkstoff",
                            rivet_entries, 7, x + 225);
        Add_Single_Row(area, *w.y, x, "Nietlochdurchmesser", bore, "d", "0", &b->bore_diameter,
                       Mask_Clamp_Non_Negative_Fct, "mm", g);
        *w.y += w.step;
        return true;
    }
    if (b->type != BOLT_TYPE_PIN) return false;
    g = Material_Choice(b, area, x, w.y, w.step, w.step2, w.spare, w.editable, g, "Bolzenwerkstoff",
                        pin_entries, 22, x + 355);
    // Both labels are measured together, so the two diameter rows stay in line even if only the
    // longer one needs the shift.
    const Columns c = Clear_Of(bore, x, {"Bolzendurchmesser", "Bolzenlochdurchmesser"});
    Add_Row(area, *w.y, x, "Bolzendurchmesser", c, "d", "", &b->pin_diameter, "%6.1f",
            Mask_Clamp_Non_Negative_Fct, "mm", g, nullptr);
    *w.y += w.step;
    Add_Row(area, *w.y, x, "Bolzenlochdurchmesser", c, "d", "0", &b->bore_diameter, "%6.1f",
            Mask_Clamp_Non_Negative_Fct, "mm", g, nullptr);
    *w.y += w.step;
    Form_Add_Check_Box(area, x + 20, *w.y, "Bolzen austauschbar", w.font, g.label, &b->pin_replaceable,
                       g.slot);
    *w.y += w.step;
    // True makes Mask_Add_Bolt_Rows skip the size, class, preload, hole and countersink steps, so
    // their fields in the record are left as they are.
    return true;
}

// The geometry the user gives in place of a table size.
void User_Geometry_Rows(Bolt_Mask_Work &w)
{
    Bolt_Rec *b = w.b;
    const int x = w.x;
    Mask_Group u = Mask_Open_Group(w.editable, w.black);
    // The nominal clearance of an oversized hole is the table's.
    int *fixed = b->kind_of_hole == 1 ? &mask_palette.field_read_only : nullptr;
    // A row of the table below. A null slot takes the group's slot, while the clearance row can be
    // given the read-only slot.
    struct Geo {
        const char *label, *symbol, *sub;
        double *value;
        const char *format, *unit;
        int *slot;
    };
    // The washer's thickness is t_w: t_p is the plate's under the head or nut.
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
        {"Unterlegscheibe-Blechdicke", "t", "w", &b->washer_t, "%6.1f", "mm", nullptr},
    };
    Columns c{x + 205, x + 213, x + 240, x + 305};
    // The result of one label is the start for the next, so the shifts add up to what the widest
    // label needs. All rows are then drawn with this final c.
    for (const Geo &r : rows) c = Clear_Of(c, x + 20, {r.label});
    for (const Geo &r : rows) {
        Columns row = c;
        // An index after the narrow letter t moves 2 pixels closer. It is done on the copy, so the
        // other rows keep their place.
        if (r.symbol[0] == 't') row.sub -= 2;
        Add_Row(w.area, *w.y, x + 20, r.label, row, r.symbol, r.sub, r.value, r.format,
                Mask_Clamp_Non_Negative_Fct, r.unit, u, r.slot);
        *w.y += w.step;
    }
    Form_Add_Label(w.area, x + 20, *w.y, "Unterlegscheibe", w.font, u.label, 0);
    // The two buttons store 1 and 2 in washer_count, the number of sides that have a washer.
    Form_Add_Radio_Button(w.area, c.symbol - 15, *w.y, "einseitig", w.font, u.label, 1, &b->washer_count,
                          u.slot);
    Form_Add_Radio_Button(w.area, c.symbol + 85, *w.y, "beidseitig", w.font, u.label, 2, &b->washer_count,
                          u.slot);
    *w.y += w.step;
}

// The size from the table, or with "Vorgabe" the user's geometry.
void Size_Rows(Bolt_Mask_Work &w, const Mask_Group &g)
{
    // With flag 0x20 neither the size list nor its "Vorgabe" box appears, and size_index and
    // user_diameter keep what the record holds.
    if (w.flags & 0x20) return;
    Bolt_Rec *b = w.b;
    const int x = w.x;
    Form_Add_Label(w.area, x, *w.y, "Schraubengröße", w.font, g.label, 0);
    // The list has a slot of its own because it is locked as soon as the user gives the geometry,
    // even in a mask that can be edited.
    int *size_slot = Mask_Next_Field_Position(w.editable && !b->user_diameter ? mask_palette.field_editable
                                                                              : mask_palette.field_read_only);
    Form_Add_Choice_List(w.area, x + 135, *w.y, size_entries, w.font, 3, SIZES, &b->size_index, size_slot);
    // The "Vorgabe" box must not share the list's locked slot, or the user could not untick it and
    // return to the table.
    Mask_Group v = Mask_Open_Group(w.editable, w.black);
    Form_Add_Check_Box(w.area, x + 225, *w.y, "Vorgabe", w.font, v.label, &b->user_diameter, v.slot);
    *w.y += w.step;
    if (b->user_diameter) User_Geometry_Rows(w);
}

// The strength class from the table, or with "Vorgabe" the user's
// strengths; high-strength bolts only (flag 8) keep their limits.
void Class_Rows(Bolt_Mask_Work &w)
{
    Bolt_Rec *b = w.b;
    const int x = w.x, area = w.area;
    Mask_Group g = Mask_Open_Group(w.editable, w.black);
    Form_Add_Label(area, x, *w.y, "Festigkeitsklasse", w.font, g.label, 0);
    // As with the size, the class list is locked while the user's own strengths apply.
    int *class_slot = Mask_Next_Field_Position(
        w.editable && !b->user_strengths ? mask_palette.field_editable : mask_palette.field_read_only);
    // Flag 0x200 shows the first seven entries, index 0 to 6, which leaves out the classes marked
    // "Edelstahl" below.
    Form_Add_Choice_List(area, x + 135, *w.y, class_entries, w.font, 3, w.flags & 0x200 ? 7 : CLASSES,
                         &b->class_index, class_slot);
    Mask_Group v = Mask_Open_Group(w.editable, w.black);
    Form_Add_Check_Box(area, x + 225, *w.y, "Vorgabe", w.font, v.label, &b->user_strengths, v.slot);
    if (b->class_index > 6) Form_Add_Label(area, x + 295, *w.y, "Edelstahl", w.small, mask_palette.brown, 0);
    *w.y += w.step;
    if (w.flags & 8) {
        if (b->user_strengths) {
            // Own strengths too low for a high-strength bolt are replaced while the mask is built,
            // each by itself. The limits lie just above 540 and 700, so exactly 700 becomes 800
            // while 701 stays.
            if (b->f_yb < 540.1) b->f_yb = 640;
            if (b->f_ub < 700.1) b->f_ub = 800;
        } else {
            // A table class outside the permitted two moves to the nearer one: index 3 becomes 5
            // and index 9 becomes 6. This changes the record, not just the display.
            b->class_index = std::clamp(b->class_index, 5, 6);
        }
    }
    if (b->user_strengths) {
        Mask_Group u = Mask_Open_Group(w.editable, w.black);
        // The elongation row needs both a plain bolt and flag 0x40. Its label counts for the
        // columns only when the row is drawn.
        const bool elongation = b->type == BOLT_TYPE_BOLT && (w.flags & 0x40);
        const Columns c =
            Clear_Of({x + 145, x + 151, x + 180, x + 245}, x + 20,
                     {"char. Streckgrenze", "char. Zugfestigkeit", elongation ? "Bruchdehnung" : ""});
        // A negative entry loses its sign instead of becoming 0: -640 is taken as 640.
        Add_Row(area, *w.y, x + 20, "char. Streckgrenze", c, "f", "yb", &b->f_yb, "%6.1f",
                Mask_Clamp_Absolute_Fct, "N/mm²", u, nullptr);
        *w.y += w.step;
        Add_Row(area, *w.y, x + 20, "char. Zugfestigkeit", c, "f", "ub", &b->f_ub, "%6.1f",
                Mask_Clamp_Absolute_Fct, "N/mm²", u, nullptr);
        *w.y += w.step;
        if (elongation) {
            Add_Row(area, *w.y, x + 20, "Bruchdehnung", c, "\xBE", "ub", &b->elongation, "%6.1f",
                    Mask_Clamp_Non_Negative_Fct, "%", u, nullptr);
            *w.y += w.step;
        }
    }
    // The resin strength belongs to the type of fastener, so its row appears with table classes
    // and with own strengths alike.
    if (b->type == BOLT_TYPE_INJECTION) {
        Mask_Group u = Mask_Open_Group(w.editable, w.black);
        Add_Single_Row(area, *w.y, x, "Festigkeit des Injektionsharzes", {x + 205, x + 211, x + 260, x + 325},
                       "f", "b,resin", &b->f_b_resin, Mask_Clamp_Absolute_Fct, "N/mm²", u);
        *w.y += w.step;
    }
}

// What the class makes of the preload rows.
struct Preload_Kind {
    // high selects the HV note, grip permits the slip-resistant connection. They differ for the
    // table class at index 9, which is high but has no grip. table_stainless suppresses the box
    // for a fitted bolt.
    bool table_stainless, high, grip;
    const char *hv_note;
};

Preload_Kind Preload_Kind_Of(const Bolt_Rec *b)
{
    // With own strengths the class index has no say and f_ub decides: 800 gives high and grip, 700
    // gives neither. Otherwise the index alone decides.
    const int cls = b->class_index;
    return {!b->user_strengths && cls >= 7,
            b->user_strengths ? b->f_ub > 700.1 : cls == 5 || cls == 6 || cls == 9,
            b->user_strengths ? b->f_ub > 700.1 : cls == 5 || cls == 6,
            b->user_strengths ? "f     > 700 N/mm²: HV-Schraube"
            : cls == 9        ? "Edelstahl A80: HV-Schraube"
                              : "FK 8.8 oder 10.9: HV-Schraube"};
}

// The wrench size and its notes; the base line of the last note, -1 for none.
// Sizes below M12 have no large wrench size. Without the wrench rows (flag
// 0x10) the record keeps its wrench size: a mask that does not show the
// choice must not change it (an HV set read from a file stays one).
int Wrench_Rows(Bolt_Mask_Work &w, const Mask_Group &g, const Preload_Kind &k, int note)
{
    Bolt_Rec *b = w.b;
    const int x = w.x, area = w.area;
    int bottom = -1;
    // Comes before the test of flag 0x10, so a small size loses the large wrench size even when
    // the choice is not shown.
    if (b->size_index < 4) b->hv_set = 0;
    if (b->size_index < 4 || (w.flags & 0x10)) return bottom;
    // The second column sits further left in masks with flag 1 or 2.
    const int c = (w.flags & 3) ? x + 190 : x + 225;
    if (w.flags & 8) {
        // High-strength bolts have no choice here: the value is fixed and no radio buttons are
        // drawn.
        b->hv_set = 1;
    } else {
        Form_Add_Radio_Button(area, x + 20, *w.y, "normale Schlüsselweite", w.font, g.label, 0, &b->hv_set,
                              g.slot);
        Form_Add_Radio_Button(area, c, *w.y, "große Schlüsselweite", w.font, g.label, 1, &b->hv_set, g.slot);
    }
    // Base line of the note, 14 pixels below the buttons. It is taken before *y moves on.
    const int ny = *w.y + 14;
    if (b->hv_set == 0) {
        // Below this note 12 extra pixels are left when the box for a fitted bolt follows. The
        // condition mirrors the one in Grip_Rows, so a change to one needs the same change in the
        // other.
        Form_Add_Label(area, x + 20, ny, "nicht vorgespannt", w.small, note, 0);
        *w.y += w.step + ((w.flags & 0x80) || k.table_stainless || b->user_diameter ? 0 : 12);
        return ny;
    }
    if (k.high) {
        Form_Add_Label(area, c - 20, ny, k.hv_note, w.small, note, 0);
        // The index is drawn as a separate label, 2 pixels lower, into the blanks that the note
        // leaves after its f.
        if (b->user_strengths) Form_Add_Label(area, c - 16, ny + 2, "ub", w.small, note, 0);
        bottom = ny;
        // The second line is for normal, not countersunk holes. Hole_Rows and Countersink_Rows run
        // later, so both values are those the record had when the build began.
        if (b->kind_of_hole == 0 && !b->countersunk) {
            const char *text = b->slip_resistant && !(w.flags & 4) ? "kontrolliert voll vorgespannt"
                                                                   : "planmäßig vorgespannt";
            Form_Add_Label(area, c - 20, ny + 12, text, w.small, note, 0);
            bottom = ny + 12;
        }
    } else if (!(w.flags & 8)) {
        // Reached for classes that are not high. With flag 8 no note is drawn and the result stays
        // -1.
        Form_Add_Label(area, c, ny, "vorgespannt", w.small, note, 0);
        bottom = ny;
    }
    *w.y += w.step;
    return bottom;
}

// A row that follows notes (small font, base line at bottom; -1: none)
// starts clear of them.
void Below_Notes(int *y, int bottom)
{
    // A row already far enough down is not moved: with bottom at 100, y 105 becomes 114 but y 120
    // stays.
    if (bottom >= 0) *y = std::max(*y, bottom + 14);
}

// The fitted bolt and the friction grip with its preload (rows from the y
// start on); the base line of the last note, -1 for none.
int Grip_Rows(Bolt_Mask_Work &w, const Mask_Group &g, const Preload_Kind &k, int note, int bottom, int start)
{
    // Draws what depends on the wrench size, so Wrench_Rows has to set hv_set first. Fields whose
    // rows are not shown are cleared, which keeps hidden choices from acting on the later steps.
    Bolt_Rec *b = w.b;
    const int x = w.x, area = w.area;
    if (!(w.flags & 0x80) && !k.table_stainless && !b->user_diameter) {
        *w.y = std::max(*w.y, (bottom >= 0 ? bottom : start) + 8);
        // The box stands at least 8 pixels below the last note, or below the start of the preload
        // rows when there was no note.
        Form_Add_Check_Box(area, x + 20, *w.y, "Passschraube", w.font, g.label, &b->fitted, g.slot);
        *w.y += w.step;
    } else {
        // Hole_Rows treats a fitted bolt as having a normal hole, so a leftover 1 would hide the
        // kinds of hole without a box to untick.
        b->fitted = 0;
    }
    // Slip resistance needs the large wrench size, a class with grip and no flag 4. If one is
    // lacking, the choice is cleared and *y stays put, as no row was added.
    if (b->hv_set != 1 || !k.grip || (w.flags & 4)) {
        b->slip_resistant = 0;
        return bottom;
    }
    Below_Notes(w.y, bottom);
    Form_Add_Check_Box(area, x + 20, *w.y, "gleitfeste Verbindung", w.font, g.label, &b->slip_resistant,
                       g.slot);
    // The force row is drawn only for a ticked box; the distance to it is the full step or the
    // narrow step2.
    if (b->slip_resistant) {
        *w.y += (w.flags & 0x80) || b->user_diameter ? w.step : w.step2;
        const Columns c =
            Clear_Of({x + 190, x + 198, x + 225, x + 290}, x + 20, {"Vorspannkraft je Schraube"});
        // The value is in kN here because Mask_Bolt_Before_Edit has scaled it: 110000 N appears as
        // 110.0.
        Add_Row(area, *w.y, x + 20, "Vorspannkraft je Schraube", c, "F", "p,C", &b->f_p_c, "%6.1f",
                Mask_Clamp_Non_Negative_Fct, "kN", g, nullptr);
        Form_Add_Label(area, c.symbol + 15, *w.y + 14, "= 0: volle Vorspannung", w.small, note, 0);
        // The note under the force field is now the lowest one, and the caller uses its base line
        // to place the next row.
        bottom = *w.y + 14;
    }
    *w.y += w.step;
    return bottom;
}

// Preload: wrench size, fitted bolt and friction grip, or with no preload
// rows only the note on a high-strength class.
void Preload_Rows(Bolt_Mask_Work &w)
{
    Bolt_Rec *b = w.b;
    // For a size index outside the table nothing is drawn, and hv_set, slip_resistant and fitted
    // keep their values.
    if (b->size_index >= SIZES) return;
    const Mask_Group g = Mask_Open_Group(w.editable, w.black);
    // Notes are blue where the group's labels are black, and grey otherwise, so they follow the
    // state of the rows they explain.
    const int note = g.label == w.black ? mask_palette.blue : mask_palette.grey_192;
    const Preload_Kind k = Preload_Kind_Of(b);
    if (w.preload_rows && b->type != BOLT_TYPE_INJECTION) {
        // Wrench_Rows may move *y, so the start is kept for Grip_Rows, which needs it when there
        // is no note to measure from.
        const int start = *w.y;
        int bottom = Wrench_Rows(w, g, k, note);
        bottom = Grip_Rows(w, g, k, note, bottom, start);
        // The last note may reach below the new row position, and Hole_Rows starts right at *y.
        Below_Notes(w.y, bottom);
        return;
    }
    if (!(w.flags & 0x10) && k.high) {
        // *y already stands at the next row, so the note goes back to the row before it. With step
        // 25, step2 15 and *y at 200, the last row is at 175 and the note at 190.
        const int ny = *w.y - w.step + w.step2, x = w.x;
        if (b->user_strengths) {
            Form_Add_Label(w.area, x + 175, ny, k.hv_note, w.small, note, 0);
            Form_Add_Label(w.area, x + 179, ny + 2, "ub", w.small, note, 0);
        } else {
            Form_Add_Label(w.area, x + 130, ny, k.hv_note, w.small, note, 0);
        }
        // There is no choice of wrench size on this path, so the value is derived from the
        // strength instead of entered.
        b->hv_set = 1;
    } else {
        b->hv_set = 0;
    }
    // Neither choice has a row here. Clearing them before Hole_Rows also makes it offer the
    // two-row list of holes and not the one for slip-resistant connections.
    b->slip_resistant = 0;
    b->fitted = 0;
}

// The kind of hole and, for an oversized or slotted hole, its size. The
// second column stands clear of the longest text of the first.
void Hole_Rows(Bolt_Mask_Work &w)
{
    Bolt_Rec *b = w.b;
    // These cases permit a normal hole only, so the kind is reset and no row is drawn. Flag 1 or 2
    // alone is such a case, but 0x101 shows the rows, unless the bolt is fitted or countersunk.
    if (((w.flags & 3) && !(w.flags & 0x100)) || b->fitted || b->countersunk) {
        b->kind_of_hole = 0;
        return;
    }
    const int x = w.x, area = w.area;
    const Mask_Group g = Mask_Open_Group(w.editable, w.black);
    // Relies on Preload_Rows having settled slip_resistant in this build. It decides between the
    // plain slotted holes and those named by the direction of the force.
    const bool bolt = b->type == BOLT_TYPE_BOLT, slots = bolt && b->slip_resistant;
    const char *first[] = {"normales Lochspiel",
                           slots ? "kurzes Langloch \x87 Kraftrichtg." : "Langloch horizontal",
                           slots ? "großes Langloch \x87 Kraftrichtg." : nullptr};
    const char *second[] = {"übergroßes Loch",
                            slots ? "kurzes Langloch \x86 Kraftrichtg." : "Langloch vertikal",
                            slots ? "großes Langloch \x86 Kraftrichtg." : nullptr};
    // Starts at the usual column and moves right for the widest text of the first. A text 200
    // pixels wide starting at x + 20 ends at x + 220; gaps of 16 and 20 put the column at x + 256
    // in place of x + 225.
    int column = x + 225;
    for (const char *t : first)
        if (t) column = std::max(column, After(x + 20, t) + 20);
    // An injection bolt gets just the normal and the oversized hole, other bolts also slots, and
    // slip-resistant ones both short and long slots. Null texts belong to a row that is not
    // reached.
    const int rows = !bolt ? 1 : slots ? 3 : 2;
    for (int r = 0; r < rows; ++r) {
        if (r > 0) *w.y += w.step2;
        // Row r stores 2r on the left and 2r + 1 on the right: 0 normal, 1 oversized, 2 and 3 the
        // first pair of slots, 4 and 5 the long slots. The tests of kind_of_hole elsewhere depend
        // on this numbering.
        Form_Add_Radio_Button(area, x + 20, *w.y, first[r], w.font, g.label, 2 * r, &b->kind_of_hole, g.slot);
        Form_Add_Radio_Button(area, column, *w.y, second[r], w.font, g.label, 2 * r + 1, &b->kind_of_hole,
                              g.slot);
    }
    // A normal hole has no size to enter; 5 more pixels set off the next row.
    if (b->kind_of_hole == 0) {
        *w.y += 5 + w.step;
        return;
    }
    *w.y += w.step;
    const Columns c{x + 129, x + 145, x + 180, x + 245};
    // An oversized hole edits its clearance in the record. For slots the field edits
    // mask_bolt_hole_length, and the record gets its value only in Mask_Bolt_After_Edit.
    if (b->kind_of_hole == 1)
        Add_Single_Row(area, *w.y, x + 20, "großes Lochspiel", c, "úd", "groß", &b->extra_clearance,
                       Mask_Clamp_Non_Negative_Fct, "mm", g);
    else
        Add_Single_Row(area, *w.y, x + 20, "Lochlänge", {c.symbol, c.symbol + 8, c.field, c.unit}, "d",
                       "lang", &mask_bolt_hole_length, Mask_Clamp_Non_Negative_Fct, "mm", g);
    *w.y += w.step;
}

// Countersunk heads and nuts (classes up to 10.9): each depth clear of the
// text before it.
void Countersink_Rows(Bolt_Mask_Work &w)
{
    Bolt_Rec *b = w.b;
    // Flag 2 rules out countersunk bolts, so a set value is cleared together with its row.
    if (w.flags & 2) {
        b->countersunk = 0;
        return;
    }
    // The limit on the class applies to table classes; with own strengths the box is offered
    // whatever class_index holds.
    if (b->type != BOLT_TYPE_BOLT || (!b->user_strengths && b->class_index > 6)) return;
    const int x = w.x, area = w.area;
    const Mask_Group g = Mask_Open_Group(w.editable, w.black);
    Form_Add_Check_Box(area, x + 20, *w.y, "Senkschraube", w.font, g.label, &b->countersunk, g.slot);
    if (b->countersunk) {
        // The depth stands on the same line as the check box, so its columns must clear the text
        // of the box. That text also serves as the row's label, hence the null label below.
        const Columns head = Clear_Of({x + 105, x + 111, x + 140, x + 205}, x + 20, {"Senkschraube"});
        Add_Row(area, *w.y, 0, nullptr, head, "t", "k,s", &b->t_ks, "%6.1f", Mask_Clamp_Non_Negative_Fct,
                "mm", g, nullptr);
        // This note lies 14 pixels under the field; the same amount is added to *y further down to
        // make room for it.
        Form_Add_Label(area, head.symbol, *w.y + 14, "Senkung des Kopfes", w.small, mask_palette.brown, 0);
        if (w.flags & 1) {
            // With flag 1 no depth for the nut can be entered, and an old one must not stay in the
            // record.
            b->t_ms = 0;
        } else {
            // The nut's depth follows on the same line, clear of the head's unit. With that unit
            // at x + 205 and "mm" 20 pixels wide it starts at x + 241, otherwise at x + 225 or
            // later.
            const int nut = std::max(x + 225, After(head.unit, "mm"));
            const Columns c{nut, nut + 6, nut + 40, nut + 105};
            Add_Row(area, *w.y, 0, nullptr, c, "t", "m,s", &b->t_ms, "%6.1f", Mask_Clamp_Non_Negative_Fct,
                    "mm", g, nullptr);
            Form_Add_Label(area, nut, *w.y + 14, "Senkung der Mutter", w.small, mask_palette.brown, 0);
        }
        *w.y += 14;
    }
    *w.y += w.step;
}

} // namespace

// Building the rows also changes the record: choices that the flags, type or class do not permit
// are reset on the way. The record must be in mask units, that is, after Mask_Bolt_Before_Edit,
// and *y ends at the place for the next row.
void Mask_Add_Bolt_Rows(Bolt_Rec *b, int area, int x, int *y, int step, int step2, int spare, int editable,
                        int flags, int preload_rows)
{
    const int y_start = *y;
    Fill_Tables(b, editable, flags);
    Bolt_Mask_Work w{b, area, x, y, step, step2, spare, editable, flags, preload_rows};
    // This first group serves the heading and the size rows. Later steps open their own groups,
    // because locks and colours can differ.
    Mask_Group g = Mask_Open_Group(editable, w.black);
    // The order matters beyond the layout: the class settles the preload, the preload settles
    // fitted and slip_resistant, and the kinds of hole depend on both.
    if (!Kind_And_Pin_Rows(w, g)) {
        Size_Rows(w, g);
        Class_Rows(w);
        Preload_Rows(w);
        Hole_Rows(w);
        Countersink_Rows(w);
    }
    // Reached for rivets and pins too, so the groups opened by the steps are followed by this call
    // on each path.
    Mask_Close_Group(editable);
    // The caller can rely on *y not ending above where it began, whatever steps it passed in.
    if (*y < y_start) *y = y_start;
}

// Draws a block of two lines and one of three, 18 pixels a line, with step after each block. With
// *y at 100 and step 25 the blocks start at 100 and 143, and *y ends at 204.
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
