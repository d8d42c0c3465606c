// Component 5's input page, four-bolt note and screen sketch.
#include "stahl_ec3/komponenten/komp5screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/quorwin.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/komponenten/komp5.h"
#include "stahl_ec3/komponenten/kompscreen.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskbolt.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

namespace {

// The page's number fields edit doubles, so the two integer counts live here while the page is
// open. Save_Options fills these variables, the layout code reads and binds them, and Apply_Edit
// writes them back. They belong to the page and not to a record, so they must be saved for the
// record about to be shown.
double comp5_mask_row_count, comp5_mask_group_rows;
// The first flag is also the index into comp5_mask_count_items: 0 picks "2", 1 picks "4". The
// second keeps the state at saving time, so a change between two and four bolts can be told from
// an unchanged choice.
int comp5_mask_four_bolts, comp5_four_bolts_before;
int comp5_mask_row_choice[COMP5_MAX_ROWS]; // 0 four bolts, 1 two outer bolts, 2 two inner bolts
// The position of an entry is the value stored when it is chosen: in comp5_mask_row_choice,
// comp5_mask_four_bolts and four_bolt_model respectively. Reordering the entries would change the
// meaning of stored data.
Form_Choice_Entry comp5_mask_layout_items[3], comp5_mask_count_items[2], comp5_mask_model_items[3];

// Runs at the start of each layout, because the entries carry colours from mask_palette, which are
// run-time values.
void Fill_Choice_Items()
{
    const Mask_Palette_Rec &p = mask_palette;
    comp5_mask_layout_items[0] = {p.red, "4 "};
    comp5_mask_layout_items[1] = {p.red, "2a"};
    comp5_mask_layout_items[2] = {p.red, "2i"};
    comp5_mask_count_items[0] = {p.black, "2"};
    comp5_mask_count_items[1] = {p.red, "4"};
    comp5_mask_model_items[0] = {p.black, "Modell nach Forschungsbericht"};
    comp5_mask_model_items[1] = {p.black, "Modell nach Dissertation"};
    comp5_mask_model_items[2] = {p.black, "Modell nach Handbuch"};
}

} // namespace

void CompMask5_Save_Options(Comp5_Rec *rec)
{
    if (!rec) return;
    Mask_Bolt_Before_Edit(&rec->bolt);
    comp5_mask_group_rows = rec->group_row_count;
    comp5_mask_row_count = rec->row_count;
    // The comparison gives 1 for four bolts and 0 for any other number, so bolts_per_row = 2 sets
    // both flags to 0. Both start equal; from here on the choice list changes just the first one.
    comp5_four_bolts_before = comp5_mask_four_bolts = rec->bolts_per_row == 4;
    CompMask_Save_Row_Choices(comp5_mask_row_choice, COMP5_MAX_ROWS, rec->row_count, rec->row_bolts,
                              rec->row_pair);
}

// The counterpart of CompMask5_Save_Options. It takes the page variables as they stand, so a call
// without an earlier save for the same record would write another record's counts and row choices
// into this one.
void CompMask5_Apply_Edit(Comp5_Rec *rec)
{
    if (!rec) return;
    (void)Mask_Bolt_After_Edit(&rec->bolt);
    rec->group_row_count = CompMask_Count(comp5_mask_group_rows);
    rec->row_count = CompMask_Count(comp5_mask_row_count);
    // The row arrays hold COMP5_MAX_ROWS entries, so the number of rows handed on is limited to
    // that. rec->row_count itself keeps the count as entered.
    const int n = std::clamp(rec->row_count, 0, static_cast<int>(COMP5_MAX_ROWS));
    CompMask_Apply_Row_Choices(comp5_mask_four_bolts, &comp5_four_bolts_before, comp5_mask_row_choice, n,
                               &rec->bolts_per_row, rec->row_bolts, rec->row_pair);
    // The page has one field for the flange weld, so the second flange weld follows it after each
    // edit.
    rec->a_f2 = rec->a_f;
    // With a profile as the source, the panel edits rec->beam directly, and copying beam_matl over
    // it would overwrite the profile's own material.
    if (!rec->param_source) Matl_Copy(&rec->beam_matl, &rec->beam.matl);
}

void CompMask5_Add_Note(Comp5_Rec *rec, int area, int left, int *y, int right)
{
    if (rec && y) CompMask_Add_Four_Bolt_Note(rec->bolts_per_row, area, left, y, right);
}

namespace {

// The page being laid out: its place, its colour, the cursor and the field
// slot the next fields share.
struct Layout {
    // y points to the caller's cursor, so each row added through any Layout moves the one cursor
    // that the whole page shares.
    int area, x, *y, active, colour;
    CompMask_Columns cols;
    bool four;
    // Slot that new fields are bound to. Add_Beam_Rows and CompMask5_Build_Layout replace it
    // partway down the page, and the rows after that take the new one.
    int *slot;

    // A value row with a note 12 pixels lower; `extra` more pixels follow it.
    void row(int dx, const char *label, const char *symbol, int sub_dx, const char *sub, double *value,
             bool clamp, const char *note, int extra, const CompMask_Columns &c) const
    {
        const CompMask_Rows rows{area, x, colour, slot, c};
        CompMask_Add_Value_Row(rows, *y, dx, label, symbol, sub_dx, sub, value, "%6.1f",
                               clamp ? Mask_Clamp_Non_Negative_Fct : nullptr, "mm");
        // The note does not move the cursor. With extra = 0 the next row starts 22 pixels below
        // this one; with extra = 18 it starts 40 below, which keeps it well clear of the note.
        if (note) CompMask_Add_Note(rows, *y, dx, note);
        *y += 22 + extra;
    }
};

// The end plate and the column flange it is bolted to.
void Add_Plate_Rows(const Layout &l, Comp5_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour, font = p.font_normal;
    int *y = l.y;
    Form_Add_Label(area, x, *y, "Stirnblech:", font, colour, 0);
    *y += 22;
    Mask_Add_Plate_Rows(&rec->end_plate, area, x + 20, y, 22, 18, 0, l.active, p.black, 0x71, "ep");
    // The label leaves gaps for the indices, which the next two calls set in the small font at
    // fixed offsets. Changing the text or its font means moving 192 and 252 as well.
    Form_Add_Label(area, x, *y, "Stützenflansch (bei Trägerstoß b   = b   ,  t   = t   ):", font, colour, 0);
    Form_Add_Label(area, x + 192, *y + 2, "fc       ep", p.font_small, colour, 0);
    Form_Add_Label(area, x + 252, *y + 2, "fc      ep", p.font_small, colour, 0);
    *y += 22;
    // Offsets from x of the symbol, its index, the number field and the unit, in this order.
    const CompMask_Columns plate_cols{100, 108, 130, 195};
    l.row(20, "Blechbreite", "b", 108, "fc", &rec->b_fc, true, nullptr, 0, plate_cols);
    l.row(20, "Blechdicke", "t", 106, "fc", &rec->t_fc, true, nullptr, 0, plate_cols);
}

// The beam: its dimensions and material, or the profile panel.
void Add_Beam_Rows(Layout &l, Comp5_Rec *rec)
{
    // Takes the layout by non-const reference because the profile branch replaces the slot, and
    // the sections added afterwards have to use the new one.
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour, font = p.font_normal, active = l.active;
    int *y = l.y;
    Form_Add_Label(area, x, *y, "Anschlussprofil (Träger):", font, colour, 0);
    *y += 22;
    CompMask_Add_Source_Buttons({area, x, colour, l.slot, l.cols}, y, 40, &rec->param_source,
                                "Parameter aus I-Profil ermitteln");
    // The two branches show different fields, so the page has to be laid out again when
    // param_source changes.
    if (!rec->param_source) {
        const CompMask_Columns beam{270, 278, 300, 365};
        l.row(40, "Höhe", "h", 276, "b", &rec->h_b, true, nullptr, 0, beam);
        // With two bolts per row the flange width only serves the sketch.
        Form_Add_Label(area, x + 40, *y, "Flanschbreite", font, colour, 0);
        // Built by hand instead of with Layout::row, because the colour of the number differs from
        // that of its label.
        Mask_Add_Symbol(area, x + 270, *y, "b", x + 278, "fb", colour);
        Form_Add_Label(area, x + 365, *y, "mm", font, colour, 0);
        // Green marks the width on an active page with two bolts per row, the same case in which
        // Build_Layout adds the green note. With four bolts, or on an inactive page, it has the
        // normal colour.
        Form_Add_Number_Field(area, x + 300, *y, &rec->b_fb, "%6.1f", font,
                              active && !l.four ? p.green : colour, l.slot);
        // The call names the area but no field, so it has to stay directly behind the field it is
        // meant for.
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        *y += 22;
        l.row(40, "Flanschdicken", "t", 278, "fb,o", &rec->t_fb, true, nullptr, 0, beam);
        // Without a label of its own, this row reads as the second line of "Flanschdicken": index
        // "fb,o" above, "fb,u" here.
        l.row(40, nullptr, "t", 278, "fb,u", &rec->t_fb2, true, nullptr, 0, beam);
        l.row(40, "Stegdicke", "t", 278, "wb", &rec->t_wb, true, nullptr, 0, beam);
        Mask_Add_Material_Rows(&rec->beam_matl, area, x + 40, y, 22, 18, 0, active, colour, 0);
    } else {
        // The panel gets a slot matching its state, editable or read-only, and leaves it in l for
        // the rows of the later sections.
        l.slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
        CompMask_Add_Profile_Panel(&rec->beam, area, x + 40, y, active, 0, 1);
    }
}

// The bolts, the welds, the T-stub options and the intermediate stiffener.
void Add_Bolt_Weld_And_Stiffener_Rows(const Layout &l, Comp5_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour, font = p.font_normal;
    const CompMask_Columns &cols = l.cols;
    int *y = l.y, *slot = l.slot;
    Form_Add_Label(area, x, *y, "Schrauben:", font, colour, 0);
    *y += 22;
    Mask_Add_Bolt_Rows(&rec->bolt, area, x + 20, y, 22, 18, 0, l.active, 0x86, 1);
    Form_Add_Label(area, x, *y, "Schweißnähte:", font, colour, 0);
    *y += 22;
    l.row(20, "Dicke der Schweißnaht", "a", 268, "f", &rec->a_f, true,
          "zwischen Stirnblech und Trägerflansch", 18, cols);
    l.row(20, "Dicke der Schweißnaht", "a", 268, "w", &rec->a_w, true, "zwischen Stirnblech und Trägersteg",
          0, cols);
    Form_Add_Check_Box(area, x + 20, *y, "T-Stummel: Schweißnähte NICHT berücksichtigen", font, colour,
                       &rec->welds_ignored, slot);
    *y += 22;
    Form_Add_Check_Box(area, x + 20, *y, "T-Stummel: alternatives Verfahren", font, colour, &rec->alt_method,
                       slot);
    *y += 22;
    // The caption is too long for one line. The cursor moves just 14 pixels, and the second half
    // is placed at x + 88 under the text, not under the box.
    Form_Add_Check_Box(area, x + 20, *y, "T-Stummel: wenn Schraubenreihe im Überstand,", font, colour,
                       &rec->check_corr_row, slot);
    *y += 14;
    Form_Add_Label(area, x + 88, *y, "auf korrespondierende Reihe prüfen", font, colour, 0);
    // Red marks warn that the corresponding row is not being checked. They vanish as soon as the
    // box is ticked and the page is laid out again.
    if (!rec->check_corr_row) Form_Add_Label(area, x + 295, *y, "!!", p.font_bold, p.red, 0);
    *y += 22;
    Form_Add_Check_Box(area, x + 20, *y, "Zwischensteife", font, colour, &rec->has_stiffener, slot);
    *y += 22;
    // The stiffener's fields exist on the page just while the box is ticked. The values stay in
    // the record when it is cleared, so ticking it again brings them back.
    if (rec->has_stiffener) {
        l.row(20, "Dicke der Steife", "t", 268, "st", &rec->t_st, true, nullptr, 0, cols);
        l.row(20, "Abstand der Steife", "p", 268, "st", &rec->p_st, true, "vom oberen Trägerflansch", 18,
              cols);
        l.row(20, "Dicke der Schweißnaht", "a", 268, "st", &rec->a_st, true, nullptr, 0, cols);
    }
}

// The bolt rows: their counts, the bolts per row, the distances and how
// groups are formed.
void Add_Bolt_Row_Layout(const Layout &l, Comp5_Rec *rec)
{
    const Mask_Palette_Rec &p = mask_palette;
    const int area = l.area, x = l.x, colour = l.colour, font = p.font_normal;
    const CompMask_Columns &cols = l.cols;
    const bool four = l.four;
    int *y = l.y, *slot = l.slot;
    Form_Add_Line(area, x, *y, x + 385, *y, p.grey_130);
    *y += 22;
    // The count rows bypass Layout::row, which fixes the format to one decimal and the unit to
    // "mm"; counts need no decimals, no unit and a lower limit of one.
    const CompMask_Rows counts{area, x, colour, slot, cols};
    CompMask_Add_Value_Row(counts, *y, 0, "Anzahl Schraubenreihen insgesamt", "", 268, "",
                           &comp5_mask_row_count, "%6.0f", Mask_Clamp_Min_One_Fct, "");
    *y += 22;
    CompMask_Add_Value_Row(counts, *y, 0, "Anzahl Schraubenreihen zur Gruppenbildung", "", 268, "",
                           &comp5_mask_group_rows, "%6.0f", Mask_Clamp_Min_One_Fct, "");
    if (l.active) Form_Add_Label(area, x, *y + 12, "gezählt vom Zugrand", p.font_small, p.blue, 0);
    *y += 22;
    Form_Add_Label(area, x, *y, "Anzahl Schrauben je Schraubenreihe", font, colour, 0);
    Mask_Add_Symbol(area, x + 260, *y, "n", x + 268, "sr", colour);
    // Stores the list index, 0 or 1, and not the number of bolts; Apply_Edit passes it on together
    // with bolts_per_row.
    Form_Add_Choice_List(area, x + 322, *y, comp5_mask_count_items, font, 2, 2, &comp5_mask_four_bolts, slot);
    *y += 22;
    if (four) {
        // The model stays selectable on an inactive page.
        Form_Add_Label(area, x, *y, "Berechnungsmethode", font, colour, 0);
        Form_Add_Choice_List(area, x + 258, *y, comp5_mask_model_items, font, 30, 3, &rec->four_bolt_model,
                             Mask_Next_Field_Position(p.field_editable));
        *y += 22;
    }
    // The one length here without the clamp to non-negative values, so a negative overhang can be
    // entered.
    l.row(0, "Überstand des Stirnblechs", "h", 268, "pü", &rec->h_pu, false, nullptr, 0, cols);
    l.row(0, "Abstand", "e", 268, "2", &rec->e2, true, "der Schrauben vom seitlichen Rand des Stirnblechs", 0,
          cols);
    if (four)
        l.row(0, "Schraubenabstand", "w", 270, "2", &rec->w2, true, "der Außenschraube von der Innenschraube",
              0, cols);
    // Placed beside the e1 row, which is added next at the same *y: the list for the first bolt
    // row stands right of that row's unit, and the cursor must not move in between.
    if (four)
        Form_Add_Choice_List(area, x + 395, *y, comp5_mask_layout_items, font, 2, 3,
                             &comp5_mask_row_choice[0], slot);
    l.row(0, "Abstand", "e", 268, "1", &rec->e1, true,
          "der ersten Schraubenreihe vom Zugrand des Stirnblechs", 0, cols);
    // Uses the page's count instead of rec->row_count, so the distance rows follow the number in
    // the field. The upper limit keeps the indices below inside p and comp5_mask_row_choice.
    const int n = std::min(CompMask_Count(comp5_mask_row_count), static_cast<int>(COMP5_MAX_ROWS));
    if (n >= 2) {
        Form_Add_Label(area, x, *y, "Abstand", font, colour, 0);
        CompMask_Add_Note(counts, *y, 0, "der Schraubenreihen voneinander");
        // n rows have n - 1 distances. For n = 3, i = 1 gives "1-2" with p[0] and the layout of
        // the second row, choice[1]; i = 2 gives "2-3" with p[1] and choice[2]. A single distance
        // row advances 34 pixels instead of 22, because the note under it would otherwise crowd
        // the check box.
        for (int i = 1; i <= n - 1; i++) {
            char sub[32];
            snprintf(sub, sizeof sub, "%d-%d", i, i + 1);
            CompMask_Add_Value_Row(counts, *y, 0, nullptr, "p", 268, sub, &rec->p[i - 1], "%6.1f",
                                   Mask_Clamp_Non_Negative_Fct, "mm");
            if (four)
                Form_Add_Choice_List(area, x + 395, *y, comp5_mask_layout_items, font, 2, 3,
                                     &comp5_mask_row_choice[i], slot);
            *y += n == 2 ? 34 : 22;
        }
    }
    Form_Add_Check_Box(area, x + 20, *y, "Schraubengruppen automatisch bilden", font, colour,
                       &rec->auto_groups, slot);
    // Both buttons write to group_mode, one the value 0 and the other 2. The cursor stays on this
    // line; the 22 pixels to the next row are added by Build_Layout.
    if (rec->auto_groups) {
        *y += 18;
        Form_Add_Label(area, x + 20, *y, "Berücks.", font, colour, 0);
        Form_Add_Radio_Button(area, x + 100, *y, "der maßgebenden", font, colour, 0, &rec->group_mode, slot);
        Form_Add_Radio_Button(area, x + 230, *y, "aller", font, colour, 2, &rec->group_mode, slot);
        Form_Add_Label(area, x + 260, *y, "Gruppe(n)", font, colour, 0);
    }
}

} // namespace

// Sets up the shared Layout and lets the section functions add their rows in page order, since
// each starts where the cursor was left by the one before. CompMask5_Save_Options must have run
// for this record, as the counts and bolt choices come from the page variables.
void CompMask5_Build_Layout(Comp5_Rec *rec, int area, int x, int *y, int, int active)
{
    if (!rec || !y) return;
    const Mask_Palette_Rec &p = mask_palette;
    Fill_Choice_Items();
    const int colour = active ? p.black : p.grey_192;
    const bool four = comp5_mask_four_bolts != 0;
    const CompMask_Columns cols{260, 268, 300, 365};
    int *title = CompMask_Add_Title_Row(5, area, x, *y, active, p.grey_192);
    Layout l{area, x, y, active, colour, cols, four, title};
    if (!four) CompMask_Add_Green_Note(area, x, y);
    *y += 22;
    Mask_Set_Label_Mode(0);
    Add_Plate_Rows(l, rec);
    Add_Beam_Rows(l, rec);
    Add_Bolt_Weld_And_Stiffener_Rows(l, rec);
    Add_Bolt_Row_Layout(l, rec);
    // A fresh slot for the rows below the bolt layout, chosen by whether the page can be edited.
    l.slot = Mask_Next_Field_Position(active ? p.field_editable : p.field_read_only);
    *y += 22;
    if (!rec->param_source) {
        Form_Add_Check_Box(area, x + 20, *y, "letzte Schraubenreihe liegt am freien Rand", p.font_normal,
                           colour, &rec->plate_ends_free, l.slot);
        Form_Add_Label(area, x + 270, *y, "(z.B. T-Profil)", p.font_small, colour, 0);
        *y += 22;
    } else {
        // Laying out the page changes the record here: with a profile as the source the flag is
        // cleared, so the sketch then draws a lower flange.
        rec->plate_ends_free = 0;
    }
    CompMask_Add_Factor_Block(area, x, y, active, 385, l.cols, &rec->normed, &rec->gamma_M0, "M0",
                              &rec->gamma_M2, "M2", "Materialsicherheitsbeiwerte", p.grey_192);
}

namespace {

// Cuts towards zero, so 12.9 becomes 12. The sketch builds later coordinates on values already
// cut, and changing where this happens can shift edges by a pixel.
int T(double v) { return static_cast<int>(v); }

} // namespace

void CompMask5_Draw_Screen_Sketch(Comp5_Rec *rec, int left, int top, int, int bottom, double scale, int *out)
{
    // Set before the guards, so the caller gets the height even when there is no record or the
    // scale is unusable. The negated comparison below also turns away a NaN scale.
    if (out) *out = bottom - top;
    if (!rec || !(scale > 0)) return;
    const Mask_Palette_Rec &pal = mask_palette;
    const double s = scale, t_p = rec->end_plate.t, l_p = rec->end_plate.l, e_1 = rec->e1;
    const double t_o = rec->t_fb, t_u = rec->t_fb2, h_b = rec->h_b;
    const Bolt_Rec &b = rec->bolt;
    const double e = b.head_e;
    // A tenth of the plate width sets the size of the parts that have no input of their own. A
    // flange thickness of 0.1 or less is drawn as half of it: with a plate 200 wide, w = 20 and f
    // = 10.
    const double w = 0.1 * rec->end_plate.b, f = rec->t_fc > 0.1 ? rec->t_fc : 0.5 * w;
    // Keeps the top of the beam flange at least one flange thickness below the plate's edge. With
    // h_pu = 0 and t_o = 10 it is drawn 10 mm below, although the overhang is zero.
    const double h_o = std::max(rec->h_pu, t_o);
    // Runs without a document or messages. The result does not stop the drawing; it decides at the
    // end whether the error text is added.
    const int failed = Comp5_Check(rec, nullptr, 0, 0);
    const int n_r = std::clamp(rec->row_count, 0, static_cast<int>(COMP5_MAX_ROWS));
    const bool t_section = rec->plate_ends_free != 0;
    int section, connecting, weld;
    Comp_Get_Screen_Pens(&section, nullptr, &connecting, nullptr, &weld);
    // The column flange with a strip of the web.
    const int y0 = top + 10, y1 = T(y0 + (bottom - top - 20));
    // X_R is the contact face of flange and plate. With left = 0, f = 15, w = 20 and s = 0.5 it is
    // 10 + 7.5 + 80 + 10 = 107.5, cut to 107, and x_i becomes 99. The web strip then starts at 9,
    // about the 10 pixel margin.
    const int X_R = T(left + 10 + f * s + 8 * w * s + w * s), x_i = T(X_R - f * s);
    Sketch_Screen_Draw_Rectangle(X_R, y0, x_i, y1, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(X_R, y0, X_R, y1, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_i, y0, T(X_R - (f + w + 8 * w) * s), y1, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_i, y0, x_i, y1, pal.black, 1);
    // The beam stub.
    const int y_r = T(y0 + (e_1 + e) * s), x_p = T(X_R + t_p * s), x_q = T(x_p + 8 * w * s);
    // Centre line of the upper beam flange. Measured from the plate's top edge, the flange begins
    // at h_o.
    const double Y_f = ((h_o - e_1) + 0.5 * t_o) * s + y_r;
    const int tf_top = T(Y_f - 0.5 * t_o * s), tf_bottom = T(tf_top + t_o * s);
    // The depth h_b counts from the top of the upper flange. For h_b = 300, both flanges 10 and s
    // = 1, the web ends 280 below tf_bottom and the stub 290 below it. A T-section has no lower
    // flange, so its web runs on to the full depth.
    const int web_bottom = T(tf_bottom + (h_b * s - t_o * s) - (t_section ? 0.0 : t_u * s));
    const int stub_bottom = t_section ? web_bottom : T(web_bottom + t_u * s);
    Sketch_Screen_Draw_Rectangle(x_p, tf_top, x_q, tf_bottom, section, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_p, tf_top, x_q, tf_top, pal.black, 1);
    Sketch_Screen_Draw_Rectangle(x_p, tf_bottom, x_q, web_bottom, pal.lavender, -1, -1);
    Sketch_Screen_Draw_Thick_Line(x_p, tf_bottom, x_q, tf_bottom, pal.black, 1);
    if (!t_section) {
        Sketch_Screen_Draw_Rectangle(x_p, web_bottom, x_q, stub_bottom, section, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x_p, web_bottom, x_q, web_bottom, pal.black, 1);
    }
    Sketch_Screen_Draw_Thick_Line(x_p, stub_bottom, x_q, stub_bottom, pal.black, 1);
    Sketch_Screen_Draw_Thick_Line(x_p, tf_top, x_p, stub_bottom, pal.black, 1);
    // Declared outside the block because the stiffener's welds are drawn later, after the plate
    // and bolts.
    int st_top = 0, st_bottom = 0;
    if (rec->has_stiffener) {
        // p_st is taken from the centre line of the upper flange to the centre of the stiffener,
        // hence the half thickness subtracted here.
        st_top = T(rec->p_st * s - 0.5 * rec->t_st * s + Y_f);
        st_bottom = T(st_top + rec->t_st * s);
        Sketch_Screen_Draw_Rectangle(x_p, st_top, x_q, st_bottom, section, -1, -1);
        Sketch_Screen_Draw_Thick_Line(x_p, st_top, x_q, st_top, pal.black, 1);
        Sketch_Screen_Draw_Thick_Line(x_p, st_bottom, x_q, st_bottom, pal.black, 1);
    }
    // The end plate and the bolts through it and the column flange.
    const int y_e = T(y_r - e_1 * s);
    Sketch_Screen_Draw_Rectangle(X_R, y_e, T(t_p * s + X_R), T(y_e + l_p * s), connecting, 1, pal.black);
    int y_i = y_r;
    for (int i = 0; i < n_r; i++) {
        CompMask_Draw_Row_Bolt(x_p, x_i, y_i, s, &b);
        // p[i] is the distance from row i to the next, so none is read after the last row.
        if (i + 1 < n_r) y_i = T(y_i + rec->p[i] * s);
    }
    // The weld size is the throat, and the leg of the fillet is √2 times as long: a_f = 5 at s = 2
    // gives 14.14, cut to 14 pixels.
    const int leg = T(rec->a_f * 1.414213562373095 * s);
    Sketch_Screen_Draw_Quarter_Arc(x_p, tf_top, leg, 0, weld, 1, pal.black);
    Sketch_Screen_Draw_Quarter_Arc(x_p, T(tf_top + t_o * s), leg, 3, weld, 1, pal.black);
    if (!t_section) {
        // Bottom edge of the lower flange: from the upper flange's centre line, h_b less half the
        // upper thickness. One fillet sits above the flange and one below.
        const int y_u = T((h_b - 0.5 * t_o) * s + Y_f);
        Sketch_Screen_Draw_Quarter_Arc(x_p, T(y_u - t_u * s), leg, 0, weld, 1, pal.black);
        Sketch_Screen_Draw_Quarter_Arc(x_p, y_u, leg, 3, weld, 1, pal.black);
    }
    if (rec->has_stiffener) {
        const int st_leg = T(rec->a_st * 1.414213562373095 * s);
        Sketch_Screen_Draw_Quarter_Arc(x_p, st_top, st_leg, 0, weld, 1, pal.black);
        Sketch_Screen_Draw_Quarter_Arc(x_p, st_bottom, st_leg, 3, weld, 1, pal.black);
    }
    // The arrows scale with the plate but stay at least 15 pixels long, so they remain visible at
    // small scales.
    const int A = T(std::max(15.0, 4 * w * s));
    // The force acts midway between the first two rows, or on the row itself when there are fewer
    // than two.
    const int row = n_r > 1 ? T(0.5 * rec->p[0] * s + y_r) : y_r;
    pxFgc(pal.rose_brown);
    Form_Draw_Dimension_Line(T(X_R - w * s - A), row, A, 1, "Fep", 0.0);
    Form_Draw_Dimension_Line(T(t_p * s + w * s + X_R + A), row, A, 0, "Fep", 0.0);
    pxFgc(pal.black);
    if (failed) CompMask_Draw_Input_Error(left + 30, bottom - 25);
}
