// Component 4's input page, four-bolt note and screen sketch.
#include "stahl_ec3/komponenten/komp4screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/komponenten/komp4.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"

namespace {

// These variables stand between the form and the record: CompMask4_Save_Options fills them before
// an edit, the page's controls change them, and CompMask4_Apply_Edit writes them back. There is
// one set for the whole program, so just one component 4 page can be in edit at a time, and the
// three steps must keep that order.
int comp4_mask_stiffeners_on;
// Value rows edit doubles, so the int counts of the record are held as doubles here and turned
// back by CompMask_Count.
double comp4_mask_row_count, comp4_mask_group_rows, comp4_mask_intermediate_count;
int comp4_mask_four_bolts, comp4_four_bolts_before;
int comp4_mask_row_choice[COMP4_MAX_ROWS]; // 0 four bolts, 1 two outer bolts, 2 two inner bolts

} // namespace

void CompMask4_Save_Options(Comp4_Rec *rec)
{
    if (!rec) return;
    Mask_Bolt_Before_Edit(&rec->bolt);
    comp4_mask_stiffeners_on = rec->has_stiffeners;
    comp4_mask_group_rows = rec->group_row_count;
    comp4_mask_row_count = rec->row_count;
    // The page asks for intermediate stiffeners only, while the record counts the two outer ones
    // as well: 4 in the record shows as 2, and anything below 3 shows as 0.
    comp4_mask_intermediate_count = rec->stiffener_count < 3 ? 0 : rec->stiffener_count - 2;
    // Both variables start equal. The second keeps the state before the edit, which the page also
    // uses to decide whether the group row count may be edited.
    comp4_four_bolts_before = comp4_mask_four_bolts = rec->bolts_per_row == 4;
    CompMask_Save_Row_Choices(comp4_mask_row_choice, COMP4_MAX_ROWS, rec->row_count, rec->row_bolts,
                              rec->row_pair);
}

void CompMask4_Apply_Edit(Comp4_Rec *rec)
{
    if (!rec) return;
    (void)Mask_Bolt_After_Edit(&rec->bolt);
    rec->has_stiffeners = comp4_mask_stiffeners_on;
    rec->group_row_count = CompMask_Count(comp4_mask_group_rows);
    rec->row_count = CompMask_Count(comp4_mask_row_count);
    const int k = CompMask_Count(comp4_mask_intermediate_count);
    // Inverse of the step in CompMask4_Save_Options: 2 intermediate stiffeners are stored as 4.
    // Zero stays 0, which the check completes to the usual pair.
    rec->stiffener_count = k > 0 ? k + 2 : k;
    // Limits only the number of rows whose choices are copied, because row_bolts and row_pair hold
    // COMP4_MAX_ROWS entries. rec->row_count itself keeps the number typed in.
    const int n = std::clamp(rec->row_count, 0, static_cast<int>(COMP4_MAX_ROWS));
    CompMask_Apply_Row_Choices(comp4_mask_four_bolts, &comp4_four_bolts_before, comp4_mask_row_choice, n,
                               &rec->bolts_per_row, rec->row_bolts, rec->row_pair);
    // The page has a single field for the stiffener weld, so the first stiffener takes over its
    // value after every edit.
    rec->a_st_first = rec->a_st;
    // The material is entered once, at the column flange. A column taken from a profile keeps its
    // own material; otherwise it must follow the flange.
    if (!rec->from_profile) Matl_Copy(&rec->column_flange.material, &rec->column.matl);
    // In the welded case the beam flange is part of the joint and keeps its own material; in the
    // bolted case it is only drawn and follows the column flange.
    if (rec->bolted) Matl_Copy(&rec->column_flange.material, &rec->beam_flange.material);
    Matl_Copy(&rec->column_flange.material, &rec->backing_plate.material);
}

void CompMask4_Add_Note(Comp4_Rec *rec, int area, int left, int *y, int right)
{
    if (rec && y) CompMask_Add_Four_Bolt_Note(rec->bolts_per_row, area, left, y, right);
}

namespace {

// The page being laid out: its place, its colours, the cursor and the field
// slot the next fields share.
struct Layout {
    // y points to the caller's cursor, so every row added through any helper moves the place where
    // the next one starts.
    int area, x, *y, active, colour;
    CompMask_Columns cols;
    // Fields added while slot is unchanged share one position. Code that wants a separate position
    // assigns the result of next_slot() first.
    int *slot;
    // Colour used by row() alone; labels and check boxes take colour. It differs from colour for
    // values of a beam that is merely drawn.
    int row_colour;

    int *next_slot() const
    {
        // Only fetches a position and leaves slot as it is; the caller has to store the result for
        // it to take effect.
        const Mask_Palette_Rec &p = mask_palette;
        return Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    }
    // A value row with its notes 12 and 24 pixels lower; the second note
    // (blue) takes 18 more pixels.
    void row(int dx, const char *label, const char *symbol, int sub_dx, const char *sub, double *value,
             const char *format, bool clamp, const char *note, const char *hint) const
    {
        const Mask_Palette_Rec &p = mask_palette;
        const CompMask_Rows rows{area, x, row_colour, slot, cols};
        // Without the clamp a negative entry is kept. The signed distances est and efb need this,
        // since their sign tells on which side of the first bolt row the part lies.
        CompMask_Add_Value_Row(rows, *y, dx, label, symbol, sub_dx, sub, value, format,
                               clamp ? Mask_Clamp_Non_Negative_Fct : nullptr, "mm");
        if (note) CompMask_Add_Note(rows, *y, dx, note);
        // The extra height is spent only when the hint is really shown, so a row takes 22 or 40
        // pixels and the length of the page varies with *slot.
        if (hint && active && *slot) {
            Form_Add_Label(area, x + dx, *y + 24, hint, p.font_small, p.blue, 0);
            *y += 18;
        }
        *y += 22;
    }
};

// The column: its flange, web and root radius, or the profile panel.
void Add_Column_Rows(Layout &l, Comp4_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour;
    int *y = l.y;
    Form_Add_Label(area, x, *y, "Stütze:", p.font_normal, colour, 0);
    *y += 22;
    // The buttons are bound to the record itself, and the branch below reads the same field, so
    // the rows change when the page is built again after a switch.
    CompMask_Add_Source_Buttons({area, x, colour, l.slot, l.cols}, y, 40, &rec->from_profile,
                                "Parameter aus I-Profil ermitteln");
    if (!rec->from_profile) {
        Form_Add_Label(area, x + 40, *y, "Stützenflansch:", p.font_normal, colour, 0);
        *y += 22;
        Mask_Add_Plate_Rows(&rec->column_flange, area, x + 60, y, 22, 18, 0, l.active, colour, 0x61, "fc");
        l.row(60, "Dicke des Stützenstegs", "t", 318, "wc", &rec->t_wc, "%6.1f", true, nullptr, nullptr);
        // Second line of the label of the radius row, placed 14 pixels lower before the row is
        // added. The cursor moves by 22 in row() and by 14 after it, 36 in all, to clear both
        // lines.
        Form_Add_Label(area, x + 60, *y + 14, "Länge des Schweißnahtschenkels am Steg", p.font_normal, colour,
                       0);
        l.row(60, "Ausrundungsradius /", "s", 316, "c", &rec->s_c, "%6.1f", true, nullptr, nullptr);
        *y += 14;
    } else {
        l.slot = l.next_slot();
        CompMask_Add_Profile_Panel(&rec->column, area, x + 40, y, l.active, 0, 1);
    }
}

// The web stiffeners of the column of a bolted connection.
void Add_Stiffener_Rows(Layout &l, Comp4_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour;
    int *y = l.y;
    l.slot = l.next_slot();
    // Bound to the mask variable, not to rec->has_stiffeners. The record follows in
    // CompMask4_Apply_Edit, while the rows below already react to the new tick.
    Form_Add_Check_Box(area, x + 40, *y, "Verstärkung des Stützenprofils durch Stegsteifen", p.font_bold,
                       colour, &comp4_mask_stiffeners_on, l.slot);
    *y += 22;
    if (!comp4_mask_stiffeners_on) return;
    l.slot = l.next_slot();
    Mask_Add_Plate_Rows(&rec->stiffener, area, x + 40, y, 22, 18, 0, l.active, colour, 0x41, "st");
    l.row(20, "Abstand der obersten Quersteife", "e", 318, "st", &rec->e_st, "%6.1f", false,
          "von der ersten Schraubenreihe", "est < 0: Schraubenreihe liegt unterhalb der Quersteife");
    CompMask_Add_Value_Row({area, x, colour, l.slot, l.cols}, *y, 20, "Anzahl an Zwischensteifen", "n", 318,
                           "st,z", &comp4_mask_intermediate_count, "%6.0f", Mask_Clamp_Non_Negative_Fct, "");
    *y += 22;
    // The count is a double, so a value up to 0.1 is taken as none. The outer pair then needs one
    // distance; with intermediate stiffeners the single distances p_st are asked for instead.
    if (comp4_mask_intermediate_count <= 0.1) {
        l.row(20, "Abstand der Quersteifen", "d", 318, "st", &rec->d_st, "%6.1f", true, nullptr, nullptr);
    } else {
        l.row(20, "Blechdicke der Zwischensteifen", "t", 318, "st,z", &rec->t_st_z, "%6.0f", true, nullptr,
              nullptr);
        // k intermediate stiffeners and the outer pair have k + 1 gaps. Capping k at 19 makes the
        // last gap number 20, stored in p_st[19], the end of the array. With k = 2 the fields are
        // 1-2, 2-3 and 3-4.
        const int k = std::min(CompMask_Count(comp4_mask_intermediate_count), COMP4_MAX_ROWS - 1);
        Form_Add_Label(area, x + 20, *y, "Abstand der Steifen voneinander", p.font_normal, colour, 0);
        for (int i = 1; i <= k + 1; i++) {
            char sub[32];
            snprintf(sub, sizeof sub, "st,%d-%d", i, i + 1);
            CompMask_Add_Value_Row({area, x, colour, l.slot, {300, 308, 350, 415}}, *y, 0, nullptr, "p", 308,
                                   sub, &rec->p_st[i - 1], "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
            *y += 22;
        }
    }
    rec->stiffener_count = 0;
    l.row(20, "Schweißnaht Steife - Stützenflansch", "a", 318, "st", &rec->a_st, "%6.1f", true, nullptr,
          nullptr);
    (void)l.next_slot();
    (void)l.next_slot();
}

// The end plate or flange angle, the bolts, the backing plate and the
// T-stub method of a bolted connection.
void Add_Plate_And_Bolt_Rows(Layout &l, Comp4_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour;
    int *y = l.y;
    Form_Add_Label(area, x, *y, "Stirnblech oder Flanschwinkel:", p.font_normal, colour, 0);
    *y += 22;
    // Takes a copy of the current slot and narrower columns further left; both plate dimensions
    // use it, and later changes of l.slot do not reach it.
    const CompMask_Rows plate{area, x, colour, l.slot, {100, 108, 130, 195}};
    CompMask_Add_Value_Row(plate, *y, 20, "Blechbreite", "b", 108, "ep", &rec->b_ep, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    CompMask_Add_Value_Row(plate, *y, 20, "Blechdicke", "t", 108, "ep", &rec->t_ep, "%6.1f",
                           Mask_Clamp_Non_Negative_Fct, "mm");
    *y += 22;
    Form_Add_Label(area, x, *y, "Schrauben:", p.font_normal, colour, 0);
    *y += 22;
    Mask_Add_Bolt_Rows(&rec->bolt, area, x + 20, y, 22, 18, 0, l.active, 0x86, 1);
    Form_Add_Check_Box(area, x + 40, *y, "Flanschverstärkung", p.font_normal, colour, &rec->has_backing_plate,
                       l.slot);
    *y += 22;
    // The plate rows get a position of their own, and another is fetched after them so that the
    // T-stub option does not share theirs. Without a backing plate both check boxes stay in one
    // position.
    if (rec->has_backing_plate) {
        l.slot = l.next_slot();
        Mask_Add_Plate_Rows(&rec->backing_plate, area, x + 40, y, 22, 18, 0, l.active, colour, 0x40, "bp");
        l.slot = l.next_slot();
    }
    Form_Add_Check_Box(area, x + 40, *y, "T-Stummel: alternatives Verfahren", p.font_normal, colour,
                       &rec->alt_method, l.slot);
    *y += 22;
}

// The bolt rows: their counts, their distances and how groups are formed.
void Add_Bolt_Row_Layout(Layout &l, Comp4_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour, active = l.active;
    const CompMask_Columns &cols = l.cols;
    int *y = l.y;
    Form_Add_Line(area, x + 20, *y, x + 435, *y, p.grey_130);
    *y += 22;
    CompMask_Add_Value_Row({area, x, colour, l.slot, cols}, *y, 20, "Anzahl Schraubenreihen insgesamt", "",
                           318, "", &comp4_mask_row_count, "%6.0f", Mask_Clamp_Min_One_Fct, "");
    *y += 22;
    // The group row count is locked when the rows had four bolts before the edit and the four-bolt
    // model is not the handbook's (2). The state before the edit is needed because the mask
    // variable is reset further down.
    const bool groups = active && !(comp4_four_bolts_before && rec->four_bolt_model != 2);
    l.slot = Mask_Next_Field_Position(groups ? p.field_editable : p.field_read_only);
    const CompMask_Rows group_rows{area, x, groups ? p.black : p.grey_192, l.slot, cols};
    CompMask_Add_Value_Row(group_rows, *y, 20, "Anzahl Schraubenreihen zur Gruppenbildung", "", 318, "",
                           &comp4_mask_group_rows, "%6.0f", Mask_Clamp_Min_One_Fct, "");
    if (groups) Form_Add_Label(area, x + 20, *y + 12, "gezählt vom Zugrand", p.font_small, p.blue, 0);
    *y += 22;
    l.slot = l.next_slot();
    // The page offers no four-bolt rows: the next edit stores two bolts per row.
    comp4_mask_four_bolts = 0;
    // This distance belongs to the beam, which is only drawn here; the sketch reads spare_value as
    // the offset of the beam flange from the first bolt row.
    l.row_colour = active ? p.green : p.grey_192;
    l.row(20, "Abstand", "e", 318, "fb", &rec->spare_value, "%6.1f", false,
          "des Trägerflanschs von der ersten Schraubenreihe",
          "efb < 0: Schraubenreihe liegt unterhalb des Trägerflanschs");
    l.row_colour = colour;
    l.row(20, "Abstand", "e", 318, "2s", &rec->e_2s, "%6.1f", true,
          "der Schrauben vom seitlichen Rand des Stützenflanschs", nullptr);
    l.row(20, "Abstand", "e", 318, "1s", &rec->e_1s, "%6.1f", true,
          "der ersten Schraubenreihe vom Zugrand der Stütze", "e1s = 0: Abstand nicht maßgebend");
    // n rows have n - 1 distances, so the cap of 20 rows ends at p[18]. The mask count is used,
    // not rec->row_count, so that the fields match the number being typed.
    const int n = std::min(CompMask_Count(comp4_mask_row_count), static_cast<int>(COMP4_MAX_ROWS));
    if (n >= 2) {
        Form_Add_Label(area, x + 20, *y, "Abstand", p.font_normal, colour, 0);
        CompMask_Add_Note({area, x, colour, l.slot, cols}, *y, 20, "der Schraubenreihen voneinander");
        // The label and its note stand beside the first distance. With two rows there is no second
        // distance to fill the height of the note, so the cursor moves 34 pixels instead of 22.
        for (int i = 1; i <= n - 1; i++) {
            char sub[32];
            snprintf(sub, sizeof sub, "%d-%d", i, i + 1);
            CompMask_Add_Value_Row({area, x, colour, l.slot, cols}, *y, 0, nullptr, "p", 318, sub,
                                   &rec->p[i - 1], "%6.1f", Mask_Clamp_Non_Negative_Fct, "mm");
            *y += n == 2 ? 34 : 22;
        }
    }
    l.slot = l.next_slot();
    Form_Add_Check_Box(area, x + 40, *y, "Schraubengruppen automatisch bilden", p.font_normal, colour,
                       &rec->auto_groups, l.slot);
    if (rec->auto_groups) {
        *y += 18;
        Form_Add_Label(area, x + 40, *y, "Berücks.", p.font_normal, colour, 0);
        // Two of the three group modes can be chosen here, 0 for the governing group and 2 for all
        // of them; mode 1 has no button.
        Form_Add_Radio_Button(area, x + 120, *y, "der maßgebenden", p.font_normal, colour, 0,
                              &rec->group_mode, l.slot);
        Form_Add_Radio_Button(area, x + 250, *y, "aller", p.font_normal, colour, 2, &rec->group_mode, l.slot);
        Form_Add_Label(area, x + 280, *y, "Gruppe(n)", p.font_normal, colour, 0);
    }
}

} // namespace

void CompMask4_Build_Layout(Comp4_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    const int colour = active ? p.black : p.grey_192;
    const CompMask_Columns cols{310, 318, 350, 415};
    int *title = CompMask_Add_Title_Row(4, area, x, *y, active, p.grey_192);
    // The position of the title row is passed on as the first slot, so the buttons for the type of
    // connection share it.
    Layout l{area, x, y, active, colour, cols, title, colour};
    if (rec->bolted) CompMask_Add_Green_Note(area, x, y);
    *y += 22;
    Form_Add_Radio_Button(area, x + 20, *y, "geschraubter Anschluss", p.font_normal, colour, 1, &rec->bolted,
                          l.slot);
    *y += 18;
    Form_Add_Radio_Button(area, x + 20, *y, "geschweißter Anschluss", p.font_normal, colour, 0, &rec->bolted,
                          l.slot);
    *y += 22;
    Add_Column_Rows(l, rec);
    if (rec->bolted) Add_Stiffener_Rows(l, rec);
    // With a bolted connection the beam is only drawn.
    l.slot = l.next_slot();
    // The beam flange counts in the check only when it is welded on. For a bolted joint its rows
    // turn green, and silver still wins on an inactive page.
    l.row_colour = !active ? p.grey_192 : rec->bolted ? p.green : p.black;
    Form_Add_Label(area, x, *y, "Trägerflansch:", p.font_normal, l.row_colour, 0);
    *y += 22;
    Mask_Add_Plate_Rows(&rec->beam_flange, area, x + 20, y, 22, 18, 0, active, l.row_colour,
                        rec->bolted ? 0x60 : 0x61, "fb");
    if (!rec->bolted) {
        Form_Add_Label(area, x, *y, "Schweißnaht:", p.font_normal, l.row_colour, 0);
        *y += 22;
        l.row(20, "Nahtdicke", "a", 316, "w", &rec->a_w, "%6.1f", true, nullptr, nullptr);
    } else {
        // The beam rows left row_colour green; it has to go back to the page colour before the
        // plate, bolt and row fields are added.
        l.slot = l.next_slot();
        l.row_colour = colour;
        Add_Plate_And_Bolt_Rows(l, rec);
        Add_Bolt_Row_Layout(l, rec);
    }
    *y += 22;
    CompMask_Add_Factor_Block(area, x, y, active, 435, l.cols, &rec->normed, &rec->gamma_M0, "M0",
                              &rec->gamma_M2, "M2", "Materialsicherheitsbeiwerte", p.grey_192);
}

namespace {

// Cuts towards zero instead of rounding: 107.5 becomes 107.
int T(double v) { return static_cast<int>(v); }

} // namespace

void CompMask4_Draw_Screen_Sketch(Comp4_Rec *rec, int left, int top, int, int bottom, double scale, int *out)
{
    // Set before the guard, so the caller gets the height even if nothing is drawn.
    if (out) *out = bottom - top;
    // Written as a negated comparison so that a scale that is not a number is refused along with
    // zero and negative ones.
    if (!rec || !(scale > 0)) return;
    const Mask_Palette_Rec &pal = mask_palette;
    const double s = scale, t_fc = rec->column_flange.t, s_c = rec->s_c;
    const Bolt_Rec &b = rec->bolt;
    const double e = b.head_e, t_fb = rec->beam_flange.t, b_fb = rec->beam_flange.b;
    const int n_r = std::clamp(rec->row_count, 0, static_cast<int>(COMP4_MAX_ROWS));
    // Length of the web strip and of the beam stub, tied to the root radius; with s_c = 0 both
    // shrink to nothing.
    const double w_s = 8 * s_c;
    double y_e, e_b, u, h_b;
    if (rec->bolted) {
        u = rec->t_ep > 0.1 ? rec->t_ep : 2 * t_fc;
        y_e = rec->e_1s > 0.001 ? rec->e_1s : 2 * e;
        e_b = rec->spare_value;
    } else {
        // A welded beam meets the flange directly, so there is no plate between them, and y_e
        // places the axis of its upper flange instead of a bolt row.
        u = e_b = 0.0;
        y_e = 2 * t_fc;
    }
    double P = 0.0;
    for (int i = 0; i + 1 < n_r; i++) P += rec->p[i];
    // Height of the beam stub. With stiffeners its flange axes lie d_st apart, like the outer
    // stiffeners. Without them it is at least b_fb, and otherwise deep enough for the axis of the
    // lower flange to lie e below the last bolt row.
    if (!rec->bolted)
        h_b = b_fb;
    else if (rec->has_stiffeners)
        h_b = rec->d_st + t_fb;
    else
        h_b = std::max(b_fb, e + t_fb - e_b + P);
    // The plate must reach the lower edge of the beam and also e beyond the first and last rows.
    // With e = 20 and P = 150 the second condition asks for 190 mm.
    const double h_p = std::max(h_b - 0.5 * t_fb + e + e_b, 2 * e + P);
    // The check also completes the record, so it has to run before the bolt and stiffener loops: a
    // stiffener count of 0 has become 2 by then. A failure does not stop the drawing; it only adds
    // the error text at the end.
    const int failed = Comp4_Check(rec, nullptr, 0, 0);
    int section, plate, connecting, weld;
    Comp_Get_Screen_Pens(&section, &plate, &connecting, nullptr, &weld);
    // The column flange with a strip of the web.
    const int y0 = top + 10, y1 = T(y0 + (bottom - top - 20));
    // X_R is the outer face of the flange, from which everything else is measured. With t_fc = 15,
    // s_c = 20 and a scale of 0.5 it lies 107 pixels right of left (10 + 7.5 + 10 + 80, cut),
    // which leaves a margin of about 10 pixels beside the web.
    const int X_R = T(left + 10 + t_fc * s + s_c * s + w_s * s);
    const int x_f = T(X_R - t_fc * s), x_w = T(X_R - (s_c + t_fc + w_s) * s);
    Sketch_Screen_Draw_Rectangle(X_R, y0, x_f, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(X_R, y0, X_R, y1, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_f, y0, x_w, y1, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_f, y0, x_f, y1, pal.black, 1);
    // The upper edge is closed only if the column ends there. For a continuing column (e_1s = 0)
    // it stays open.
    if (rec->bolted && rec->e_1s > 0.1) Sketch_Screen_Draw_Thick_Line(X_R, y0, x_w, y0, pal.black, 1);
    pxSLn(4);
    Sketch_Screen_Draw_Thick_Line(T(X_R - t_fc * s - s_c * s), y0, T(X_R - t_fc * s - s_c * s), y1, pal.blue,
                                  1);
    pxSLn(0);
    // The beam stub.
    const int y_r = T(y_e * s + y0), x_p = T(u * s + X_R), x_q = T(x_p + w_s * s);
    const double Y_f = e_b * s + y_r;
    // Each edge is derived from the one before it after cutting to whole pixels, so flanges and
    // web share their borders without gaps.
    const int uf_top = T(Y_f - 0.5 * t_fb * s), uf_bottom = T(uf_top + t_fb * s);
    const int lf_top = T(uf_bottom + (h_b - 2 * t_fb) * s), lf_bottom = T(lf_top + t_fb * s);
    Sketch_Screen_Draw_Rectangle(x_p, uf_top, x_q, uf_bottom, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_p, uf_top, x_q, uf_top, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_p, uf_bottom, x_q, lf_top, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_p, uf_bottom, x_q, uf_bottom, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_p, lf_top, x_q, lf_bottom, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_p, lf_top, x_q, lf_top, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_p, lf_bottom, x_q, lf_bottom, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_p, uf_top, x_p, lf_bottom, pal.black, 1);
    if (!rec->bolted && rec->a_w > 0.1) {
        // Leg of the fillet weld from its throat: a_w = 5 mm gives 7.07 mm, or 14 pixels at a
        // scale of 2.
        const int leg = T(rec->a_w * 1.4142135623730951 * s);
        Sketch_Screen_Draw_Quarter_Arc(x_p, T(Y_f - 0.5 * t_fb * s), leg, 0, weld, 1, pal.black);
        Sketch_Screen_Draw_Quarter_Arc(x_p, T(Y_f + 0.5 * t_fb * s), leg, 3, weld, 1, pal.black);
    }
    if (rec->bolted) {
        // The plate starts e above the first row, or higher if the beam flange does. For e = 20
        // and t_fb = 10, e_b = 60 gives -20, while e_b = -40 gives -50, 5 mm above the top of the
        // flange.
        const int ep_top = T(y_r + std::min(e_b - t_fb, -e) * s);
        Sketch_Screen_Draw_Rectangle(X_R, ep_top, x_p, T(ep_top + h_p * s), connecting, 1, pal.black);
        const double w_b = rec->has_backing_plate ? rec->backing_plate.t * s : 0.0;
        const int x_n = T(X_R - t_fc * s - w_b);
        int y_i = y_r;
        for (int i = 0; i < n_r; i++) {
            const int count = rec->row_bolts[i];
            // A row without bolts is left out. With four bolts per row a row of two is drawn the
            // same way, since the bolts of a row lie behind each other in this view.
            if (count > 0 &&
                (rec->bolts_per_row == 2 || (rec->bolts_per_row == 4 && (count == 4 || count == 2)))) {
                if (rec->has_backing_plate)
                    Sketch_Screen_Draw_Rectangle(x_n, T(y_i - e * s), T(x_n + w_b), T(y_i + e * s), plate, 1,
                                                 pal.black);
                CompMask_Draw_Row_Bolt(x_p, x_n, y_i, s, &b);
            }
            // Moves on even when the row was left out, so later rows keep their places. Each step
            // is cut to whole pixels: two pitches of 75 mm at a scale of 0.5 add up to 74 pixels,
            // not 75.
            if (i + 1 < n_r) y_i = T(rec->p[i] * s + y_i);
        }
        if (rec->has_stiffeners) {
            const int x_1 = T(X_R - t_fc * s), x_2 = T(x_1 - w_s * s - s_c * s);
            const int leg = T(rec->a_st * 1.414213562373095 * s);
            // The loop reads p_st[i] after the last stiffener too, so this limit also keeps that
            // access inside the array.
            const int count = std::clamp(rec->stiffener_count, 0, static_cast<int>(COMP4_MAX_ROWS));
            // Screen y grows downwards, so a negative e_st puts the first stiffener above the
            // first bolt row.
            double Y = rec->e_st * s + y_r;
            for (int i = 0; i < count; i++) {
                Y = T(Y);
                // The first and last stiffeners use the normal thickness, the ones between them
                // t_st_z if it is above 0.1. With four stiffeners this concerns i = 1 and 2.
                const double t =
                    i == 0 || i == count - 1 || !(rec->t_st_z > 0.1) ? rec->stiffener.t : rec->t_st_z;
                const int ya = T(Y - 0.5 * t * s), yb = T(Y + 0.5 * t * s);
                Sketch_Screen_Draw_Rectangle(x_1, ya, x_2, yb, plate, -1, -1);
                Sketch_Screen_Draw_Thick_Line(x_1, ya, x_1, yb, pal.black, 1);
                Sketch_Screen_Draw_Thick_Line(x_1, ya, x_2, ya, pal.grey_130, 1);
                Sketch_Screen_Draw_Thick_Line(x_1, yb, x_2, yb, pal.grey_130, 1);
                Sketch_Screen_Draw_Quarter_Arc(x_1, ya, leg, 1, weld, 1, pal.black);
                Sketch_Screen_Draw_Quarter_Arc(x_1, yb, leg, 2, weld, 1, pal.black);
                Y += rec->p_st[i] * s;
            }
        }
    }
    // The arrows grow with the root radius but never get shorter than 15 pixels, so they stay
    // visible at small scales.
    const int A = T(std::max(15.0, 4 * s_c * s));
    int row = y_r;
    // Puts the arrows in the middle of the upper rows: between rows 1 and 2 for two or three rows,
    // between rows 1 and 3 for more. With pitches of 80 and 70 mm that is 40 or 75 mm below the
    // first row.
    if (rec->bolted && n_r > 1) row = T(0.5 * s * (rec->p[0] + (n_r > 3 ? rec->p[1] : 0.0)) + y_r);
    pxFgc(pal.rose_brown);
    Form_Draw_Dimension_Line(T(X_R - t_fc * s - s_c * s - A), row, A, 1, "Ffc", 0.0);
    Form_Draw_Dimension_Line(T(A + X_R + s_c * s), row, A, 0, "Ffc", 0.0);
    pxFgc(pal.black);
    if (failed) CompMask_Draw_Input_Error(left + 30, bottom - 25);
}
