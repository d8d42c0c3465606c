// Shared steps of the element masks (field groups, symbols), the label
// mode, the plate rows and the partial-factor rows.
#include "ui/masks/masken.h"

#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/plate.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/maskmatl.h"
#include "ui/textfile.h"

#include <algorithm>

// Mode and width belong together and stay in force for every mask built later. Change them through
// Mask_Set_Label_Mode, or the texts no longer fit the column of the fields.
int mask_label_mode = 0;
int mask_label_width = 110;

int Mask_Read_Only_Differs(void) { return mask_palette.field_editable != mask_palette.field_read_only; }

Mask_Group Mask_Open_Group(int editable, int colour)
{
    Mask_Group g;
    g.slot = Mask_Next_Field_Position(editable ? mask_palette.field_editable : mask_palette.field_read_only);
    // When both slot values are equal, a read-only group keeps the normal colours.
    if (editable || !Mask_Read_Only_Differs()) {
        g.label = g.field = colour;
        g.unit = mask_palette.grey_160;
    } else {
        g.label = g.field = g.unit = mask_palette.grey_192;
    }
    return g;
}

void Mask_Close_Group(int editable)
{
    // The slot returned is not needed; the call is made to move the ring on past this group.
    Mask_Next_Field_Position(editable ? mask_palette.field_editable : mask_palette.field_read_only);
}

void Mask_Add_Symbol(int area, int x, int y, const char *symbol, int sub_x, const char *subscript, int colour)
{
    Form_Add_Label(area, x, y, symbol, mask_palette.font_normal, colour, 0);
    // The caller gives the subscript's x because the symbol's width is not measured here.
    if (subscript) Form_Add_Label(area, sub_x, y + 2, subscript, mask_palette.font_small, colour, 0);
}

int Mask_Clear_Shift(int column, int label_x, std::initializer_list<const char *> labels)
{
    int widest = 0;
    for (const char *l : labels)
        if (l) widest = std::max(widest, Form_Text_Width_In_Font(l, mask_palette.font_normal));
    // Example: label_x 0, widest text 100 and column 90 give a shift of 18; with a widest text of
    // 60 the result would be -22 and is held at 0.
    return std::max(0, label_x + widest + 8 - column);
}

int Mask_Set_Label_Mode(int mode)
{
    static const int widths[3] = {110, 80, 30};
    // An unknown mode falls back to the long texts, so 5 sets mode 0 and width 110.
    if (mode < 0 || mode > 2) mode = 0;
    mask_label_mode = mode;
    mask_label_width = widths[mode];
    return mask_label_width;
}

// The bits 0x40, 0x20 and 0x10 select thickness, width and length, and bit 1 the material rows.
// With flags 0 neither *y nor the slot ring is touched.
void Mask_Add_Plate_Rows(Plate_Rec *plate, int area, int x, int *y, int step, int step2, int spare,
                         int editable, int colour, int flags, const char *subscript)
{
    if (flags == 0) return;
    Mask_Group g = Mask_Open_Group(editable, colour);
    struct Row {
        int flag;
        const char *long_text, *short_text, *symbol;
        int sub_offset;
        double *value;
    };
    // The table's order is the order on the screen. sub_offset counts back from the field's left
    // edge: at width 110 the t stands at x + 80 and its subscript at x + 86.
    const Row rows[3] = {
        {0x40, "Blechdicke", "Dicke", "t", -24, &plate->t},
        {0x20, "Blechbreite", "Breite", "b", -22, &plate->b},
        {0x10, "Blechlänge", "Länge", "l", -26, &plate->l},
    };
    const int w = mask_label_width;
    const char *sub = subscript ? subscript : "";
    for (const Row &r : rows) {
        if (!(flags & r.flag)) continue;
        // Mode 2 adds no text. Its width of 30 then puts the symbol right at x.
        if (mask_label_mode == 0)
            Form_Add_Label(area, x, *y, r.long_text, mask_palette.font_normal, g.label, 0);
        else if (mask_label_mode == 1)
            Form_Add_Label(area, x, *y, r.short_text, mask_palette.font_normal, g.label, 0);
        Mask_Add_Symbol(area, x + w - 30, *y, r.symbol, x + w + r.sub_offset, sub, g.label);
        Form_Add_Number_Field(area, x + w, *y, r.value, "%6.1f", mask_palette.font_normal, g.field, g.slot);
        // The call names only the area and no field, so it stays directly behind the field it is
        // meant for.
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        Form_Add_Label(area, x + w + 65, *y, "mm", mask_palette.font_normal, g.unit, 0);
        *y += step;
    }
    // The material rows continue at the *y reached above and receive the same flags word, so its
    // bits must suit both functions.
    if (flags & 1)
        Mask_Add_Material_Rows(&plate->material, area, x, y, step, step2, spare, editable, colour, flags);
    Mask_Close_Group(editable);
}

namespace {

struct Factor_Row {
    const char *subscript;
    // A pointer to member lets one constant table serve whichever record is passed in.
    double Matl_Gamma_Rec::*factor;
    // A row appears when it shares at least one bit with the caller's flags, so one flag can bring
    // several rows: 0x20 shows M2 and M4, 0x100 shows M0 and M3.
    int mask;
    // leader is null where no dots follow the long text; short_text is null for M5, which then has
    // only its symbol and field.
    const char *long_text, *leader, *short_text;
};

const Factor_Row factor_rows[11] = {
    {"M0", &Matl_Gamma_Rec::gamma_M0, 0x154, "Beanspruchbarkeit von Querschnitten",
     ". . . . . . . . . . . . .", "Querschnitte"},
    {"M1", &Matl_Gamma_Rec::gamma_M1, 0x8, "Beanspruchbarkeit von Bauteilen bei Stabilitätsversagen", nullptr,
     "Stabilität"},
    {"M2", &Matl_Gamma_Rec::gamma_M2, 0x73, "Beanspruchbarkeit von Verbindungsmitteln", ". . . . . . . . .",
     "Verbindungsmittel"},
    {"M3", &Matl_Gamma_Rec::gamma_M3, 0x100, "Gleitfestigkeit von Schraubverbindungen (Kategorie C)  ",
     nullptr, "Schrauben (Kat. C)"},
    {"M3,ser", &Matl_Gamma_Rec::gamma_M3_ser, 0x80, "Gleitfestigkeit von Schraubverbindungen im GZG (Kat. B)",
     nullptr, "Schrauben (Kat. B)"},
    {"M4", &Matl_Gamma_Rec::gamma_M4, 0x20, "Lochleibungsbeanspruchbarkeit von Injektionsschrauben  ",
     nullptr, "Injektionsschrauben"},
    {"M6,ser", &Matl_Gamma_Rec::gamma_M6_ser, 0x40, "Beanspruchbarkeit von Bolzen im GZG",
     ". . . . . . . . . . . . .", "Bolzen"},
    {"M5", &Matl_Gamma_Rec::gamma_M5, 0x1000, "Beanspruchbarkeit von Hohlprofilverbindungen", ". . . . . .",
     nullptr},
    {"M7", &Matl_Gamma_Rec::gamma_M7, 0x200, "Vorspannung hochfester Schrauben",
     ". . . . . . . . . . . . . . .", "Vorspannung"},
    {"M,ser", &Matl_Gamma_Rec::gamma_M_ser, 0x400, "Gebrauchstauglichkeit",
     ". . . . . . . . . . . . . . . . . . . . . . . . . .", "Gebrauchstauglichkeit"},
    {"M,fi", &Matl_Gamma_Rec::gamma_M_fi, 0x800, "Beanspruchbarkeit von Bauteilen im Brandfall",
     ". . . . . . .", "Brandfall"},
};

// The least room in pixels between the end of a row's text and its gamma:
// the room the leaders leave, which end 10 pixels before it.
constexpr int kFactorTextGap = 10;

// The gamma column of the table of columns.
int Gamma_Column(int flags, int layout)
{
    // Layout 0 is the narrow form with one fixed column, whatever the flags.
    if (layout == 0) return 165;
    if (flags == 0) return layout < 0 ? 350 : 335;
    const bool wide_long = layout > 0 && (flags & 0x480);
    // 0x128 covers the bits of M1, M4 and M3, whose long texts have no leader, and so needs the
    // wider columns. With layout 1, flags 0x8 give 350, 0x88 give 335 and 0x4 give 325.
    if (flags & 0x128) return wide_long ? 335 : 350;
    return wide_long ? 310 : 325;
}

} // namespace

// Measures the rows to be shown, then adds the heading with its switch, then the rows. A positive
// layout takes the long texts, a negative one the short texts in wide columns, and 0 the short
// texts in narrow columns. The two unnamed arguments are ignored.
void Mask_Add_Partial_Factor_Rows(Matl_Gamma_Rec *factors, int area, int x, int *y, int step, int, int,
                                  int editable, int flags, int layout)
{
    const auto shown = [&](const Factor_Row &r) {
        // M5 must be asked for by its own bit; flags 0 shows all the other rows but not this one.
        return r.mask == 0x1000 ? (flags & 0x1000) != 0 : flags == 0 || (flags & r.mask);
    };
    const auto text_of = [&](const Factor_Row &r) { return layout > 0 ? r.long_text : r.short_text; };
    // The columns of the table, moved right together where a row's text
    // shown would reach its symbol ("Beanspruchbarkeit von Bauteilen bei
    // Stabilitätsversagen" in the screen's font), so that a gap stands
    // between every text and its gamma.
    int widest = 0;
    // Must apply the same shown and text_of as the drawing loop below, or the columns are set for
    // the wrong rows.
    for (const Factor_Row &r : factor_rows)
        if (shown(r) && text_of(r))
            widest = std::max(widest, Form_Text_Width_In_Font(text_of(r), mask_palette.font_normal));
    const int column = Gamma_Column(flags, layout);
    const int clear = std::max(0, widest + kFactorTextGap - column);
    const int gamma_col = column + clear;
    // Compares the column before the shift, since the shifted one would no longer match 310 or
    // 325. Example: flags 0x8, layout 1 and a text 360 wide give column 350 and clear 20, so gamma
    // stands at 370, the value at 405 and the unit at 470.
    const int value_col = (layout == 0 ? 200 : column == 310 || column == 325 ? 360 : 385) + clear;
    const int unit_col = value_col + 65;

    Mask_Group g = Mask_Open_Group(editable, mask_palette.black);
    Form_Add_Label(area, x, *y, "Materialsicherheit", mask_palette.font_bold, mask_palette.black, 0);
    int shift = 0;
    int heading_end = x + Form_Text_Width_In_Font("Materialsicherheit", 0x1001);
    if (CurOb_Application_Number() == 145) {
        Form_Add_Label(area, x + 106, *y, "für Anschlüsse", mask_palette.font_bold, mask_palette.black, 0);
        shift = 92;
        heading_end = x + 106 + Form_Text_Width_In_Font("für Anschlüsse", 0x1001);
    }
    // The screen's bold font may run past the "(" : the rest of the row then
    // moves right so that it starts after the heading.
    shift = std::max(shift, heading_end + 6 - (x + 110));
    Form_Add_Label(area, x + 110 + shift, *y, "(", mask_palette.font_normal, g.label, 0);
    // The switch takes the group's slot, not the one of the factor fields below. Otherwise ticking
    // it would make the switch itself read-only and it could not be cleared again.
    Form_Add_Check_Box(area, x + 137 + shift, *y, "genormt)", mask_palette.font_normal, g.label,
                       &factors->from_annex, g.slot);
    *y += step + (layout == 0 ? 5 : 0);

    // Read once while building, so a change of the switch reaches the fields only when the page
    // builds its rows again.
    const bool fields_editable = editable && !factors->from_annex;
    int *slot = Mask_Next_Field_Position(fields_editable ? mask_palette.field_editable
                                                         : mask_palette.field_read_only);
    int colour = mask_palette.black;
    // Locked factors turn blue instead of the group's grey; layout 0 keeps them black.
    if (layout != 0 && !fields_editable && Mask_Read_Only_Differs()) colour = mask_palette.blue;
    const int grey_130 = mask_palette.grey_130;

    for (const Factor_Row &r : factor_rows) {
        if (!shown(r)) continue;
        const char *text = text_of(r);
        if (text) Form_Add_Label(area, x, *y, text, mask_palette.font_normal, colour, 0);
        // The x given is the right end of the dots, so the leaders of all rows finish in line
        // before the gamma column.
        if (layout > 0 && r.leader)
            Form_Add_Label(area, x + gamma_col - kFactorTextGap, *y, r.leader, mask_palette.font_normal,
                           grey_130, 1);
        Mask_Add_Symbol(area, x + gamma_col, *y, "\xC0", x + gamma_col + 8, r.subscript, colour);
        // Edits the record's own factor, so the record has to outlast the rows on the page.
        Form_Add_Number_Field(area, x + value_col, *y, &(factors->*r.factor), "%6.2f",
                              mask_palette.font_normal, colour, slot);
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        Form_Add_Label(area, x + unit_col, *y, "", mask_palette.font_normal, colour, 0);
        *y += step;
    }
    Mask_Close_Group(editable);
}
