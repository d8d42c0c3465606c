// The material mask.
#include "ui/masks/maskmatl.h"

#include "quorextr/grades/alguete.h"
#include "stahl_ec3/elements/matl.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"

#include <algorithm>
#include <cstring>

// Builds the form rows that edit a material record: grade list, user-value check box, designation
// and, with user values on, strengths and optional coefficients. The widgets get pointers into the
// record and work on it directly. List texts and colours sit in file-wide arrays that are filled
// before the list is added. The caller's y moves down with the rows, so call order is screen
// order. This flag selects three thickness bands instead of one pair of strengths; the banded
// entry point sets it around its call.
int mask_material_banded = 0;

void Mask_Pad_Text(char *text, int length)
{
    // strnlen looks no further than `length`, so a text without a zero in that range counts as
    // full and is cut there. With "S235" and length 25, n is 4, positions 4 to 24 become blanks
    // and position 25 gets the zero.
    int n = static_cast<int>(strnlen(text, length));
    for (int i = n; i < length; ++i) text[i] = ' ';
    text[length] = 0;
}

namespace {

// Sizes the two arrays below and is the aluminium count. The steel list shares the arrays, so its
// count has to stay within this number too: Set_Text does not check its index.
enum { ALU_ENTRIES = 97 };

// The entries point into material_texts, so both arrays must outlive the call that fills them.
// Building the rows for another kind rewrites them in place.
Form_Choice_Entry material_entries[ALU_ENTRIES];
char material_texts[ALU_ENTRIES][20];

// Closed ranges of list positions, so inserting or removing a grade in the table shifts the
// colours unless the ranges move with it. Position 54 matches {54, 54}; 55 falls between two
// ranges and becomes green.
bool Alu_Is_Brown(int i)
{
    static const int ranges[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50},
                                    {54, 54}, {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
    for (const auto &r : ranges)
        if (i >= r[0] && i <= r[1]) return true;
    return false;
}

bool Steel_Is_Brown(int i) { return (i >= 4 && i <= 7) || (i >= 12 && i <= 14) || (i >= 18 && i <= 21); }

void Set_Text(int i, const char *text, int max)
{
    // The precision limits how much of the source is read, so a table name need not end in a zero
    // within `max` characters. A null text becomes an empty entry.
    snprintf(material_texts[i], sizeof material_texts[i], "%.*s", max, text ? text : "");
    // Table names are blank-padded: the list shows them without the padding.
    for (int n = static_cast<int>(strlen(material_texts[i])); n > 0 && material_texts[i][n - 1] == ' '; --n)
        material_texts[i][n - 1] = 0;
    material_entries[i].text = material_texts[i];
}

// The entries of the record's list; their number, 0 for an unknown kind.
int Fill_Entries(int kind, int editable)
{
    // Stays 0 for a kind other than 0, 1 or 2; the caller then leaves the list out.
    int count = 0;
    if (kind == 0) {
        count = EC3_GRADE_COUNT;
        for (int i = 0; i < count; ++i) {
            Set_Text(i, ec3_grade_table[i].name, 15);
            material_entries[i].colour = Steel_Is_Brown(i) ? mask_palette.brown : mask_palette.green;
        }
    } else if (kind == 1) {
        // The shared list's name cache is filled by no flow of this program.
        count = 11;
        // The entries carry empty texts and differ in colour alone: positions 3 and 7 red, 4 to 6
        // brown, the rest green.
        for (int i = 0; i < count; ++i) {
            Set_Text(i, "", 15);
            material_entries[i].colour = i == 3 || i == 7   ? mask_palette.red
                                         : i >= 4 && i <= 6 ? mask_palette.brown
                                                            : mask_palette.green;
        }
    } else if (kind == 2) {
        count = ALU_ENTRIES;
        for (int i = 0; i < count; ++i) {
            Set_Text(i, Grade_Alu_Get_Name(i), 19);
            material_entries[i].colour = Alu_Is_Brown(i) ? mask_palette.brown : mask_palette.green;
        }
    }
    // Comes last because it overrides the colours chosen above, whatever the kind.
    if (!editable)
        for (int i = 0; i < count; ++i) material_entries[i].colour = mask_palette.grey_192;
    return count;
}

// What differs between two strength rows. `value` must point into the record, since the field
// edits it there; `red` colours just the number, not the label or symbol.
struct Strength_Row {
    const char *label, *subscript;
    double *value;
    int red;
};

// A strength row; `shift` moves symbol, field and unit right as one.
void Add_Strength_Row(int area, int x, int shift, int y, const Strength_Row &r, int colour, int unit,
                      int *slot)
{
    Form_Add_Label(area, x + 20, y, r.label, mask_palette.font_normal, colour, 0);
    Mask_Add_Symbol(area, x + shift + 145, y, "f", x + shift + 151, r.subscript, colour);
    Form_Add_Number_Field(area, x + shift + 180, y, r.value, "%6.1f", mask_palette.font_normal,
                          r.red ? mask_palette.red : colour, slot);
    // The call names the area but no field, so it has to follow directly the number field it is
    // meant for.
    Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
    Form_Add_Label(area, x + shift + 245, y, "N/mm²", mask_palette.font_normal, unit, 0);
}

} // namespace

// On return *y is the first free row. With *y = 100, step = 20 and user values off, the grade
// stands at 100, the designation at 120 and *y ends at 140. The unnamed parameter has no effect.
void Mask_Add_Material_Rows(Matl_Rec *m, int area, int x, int *y, int step, int step2, int, int editable,
                            int colour, int flags)
{
    // Must run before the list is added: it fills the shared entries for this record's kind and
    // gives the list its length.
    const int count = Fill_Entries(m->kind, editable);
    Mask_Group g = Mask_Open_Group(editable, colour);
    const int row0 = *y;
    Form_Add_Label(area, x, *y, m->kind == 2 ? "Legierung" : "Stahlsorte", mask_palette.font_normal, g.label,
                   0);
    // The grade can be chosen only while user values are off; with them on, the list gets the
    // read-only field colour.
    int *list_slot = Mask_Next_Field_Position(editable && !m->user_values ? mask_palette.field_editable
                                                                          : mask_palette.field_read_only);
    if (count > 0)
        Form_Add_Choice_List(area, x + 80, *y, material_entries, mask_palette.font_normal,
                             m->kind == 2 ? 16 : 12, count, &m->grade, list_slot);

    g = Mask_Open_Group(editable, colour);
    Form_Add_Check_Box(area, m->kind == 2 ? x + 265 : x + 242, *y, "Vorgabe", mask_palette.font_normal,
                       g.label, &m->user_values, g.slot);
    // Grade positions from 26 up in a list other than aluminium get this label. The banded rows
    // below use the same boundary and are offered up to position 25.
    if (m->kind != 2 && m->grade > 25)
        Form_Add_Label(area, x + 312, *y, "Edelstahl", mask_palette.font_small, mask_palette.brown, 0);
    Form_Add_Label(area, x, *y + step, "Kennung", mask_palette.font_normal, g.label, 0);
    // The last byte is set to zero first so that the padding and the text field work on a
    // terminated string. The buffer needs at least 26 bytes for the 25 characters edited here.
    m->designation[sizeof m->designation - 1] = 0;
    Mask_Pad_Text(m->designation, 25);
    Form_Add_Text_Field(area, x + 80, *y + step, m->designation, mask_palette.font_normal, g.field, g.slot);
    Form_Set_Text_Field_Length(area, 25);
    *y = row0 + 2 * step;

    if (m->user_values) {
        int *slot =
            Mask_Next_Field_Position(editable ? mask_palette.field_editable : mask_palette.field_read_only);
        const bool grey = !editable && Mask_Read_Only_Differs();
        const int row_colour = grey ? mask_palette.grey_130 : colour;
        const int unit = g.unit;
        // The symbols, fields and units of the rows move right together as
        // far as the longest label shown needs, so that the rows stay in line.
        const int sx = std::max(
            Mask_Clear_Shift(x + 145, x + 20,
                             {"char. Streckgrenze", "char. Zugfestigkeit",
                              m->kind == 2 ? "0,2%-Dehngrenze" : nullptr, flags & 4 ? "E-Modul" : nullptr,
                              flags & 2 ? "Korrelationsbeiwert" : nullptr}),
            Mask_Clear_Shift(x + 155, x + 20, {flags & 0x80 ? "Temperaturkoeffizient" : nullptr}));
        // Aluminium, grades above position 25 and calls without the flag go to the single pair of
        // strengths below.
        if (m->kind != 2 && m->kind >= 0 && mask_material_banded && m->grade < 26) {
            struct Band {
                double *f_y, *f_u;
                const char *sub_y, *sub_u, *note;
            };
            const Band bands[3] = {
                {&m->f_y_40, &m->f_u_40, "y,40", "u,40", "für Blechdicke max t ¾ 40 mm"},
                {&m->f_y_80, &m->f_u_80, "y,80", "u,80", "für Blechdicke 40 mm < max t ¾ 80 mm"},
                {&m->f_y_over_80, &m->f_u_over_80, "y,\xEC", "u,\xEC", "für Blechdicke max t > 80 mm"},
            };
            // Notes are blue while *slot is non-zero and otherwise take the colour of the rows
            // they belong to.
            const int note_colour = *slot ? mask_palette.blue : row_colour;
            for (const Band &b : bands) {
                Add_Strength_Row(area, x, sx, *y, {"char. Streckgrenze", b.sub_y, b.f_y, 0}, row_colour, unit,
                                 slot);
                *y += step;
                // The tensile strength turns red when the yield strength of the same band exceeds
                // it by more than 0.001: 360 against 355 is marked, equal values are not.
                Add_Strength_Row(area, x, sx, *y,
                                 {"char. Zugfestigkeit", b.sub_u, b.f_u, *b.f_y > *b.f_u + 0.001}, row_colour,
                                 unit, slot);
                *y += 12;
                Form_Add_Label(area, x + 20, *y, b.note, mask_palette.font_small, note_colour, 0);
                *y += step2;
            }
        } else if (m->kind == 0 || m->kind == 1 || m->kind == 2) {
            const bool red = m->f_y > m->f_u + 0.001;
            if (m->kind == 2)
                Add_Strength_Row(area, x, sx, *y, {"0,2%-Dehngrenze", "o", &m->f_y_40, 0}, row_colour, unit,
                                 slot);
            else
                Add_Strength_Row(area, x, sx, *y, {"char. Streckgrenze", "y", &m->f_y_40, 0}, row_colour,
                                 unit, slot);
            *y += step;
            Add_Strength_Row(area, x, sx, *y, {"char. Zugfestigkeit", "u", &m->f_u_40, red}, row_colour, unit,
                             slot);
            *y += step;
            // One pair for every thickness.
            m->f_y_80 = m->f_y_over_80 = m->f_y = m->f_y_40;
            // The fields edit the 40 mm values, and the other bands and the general value follow.
            // With 490 in f_u_40, f_u_80, f_u_over_80 and f_u become 490 as well. The banded
            // branch leaves f_y and f_u alone.
            m->f_u_80 = m->f_u_over_80 = m->f_u = m->f_u_40;
        }
        if (flags & 4) {
            Form_Add_Label(area, x + 20, *y, "E-Modul", mask_palette.font_normal, row_colour, 0);
            Mask_Add_Symbol(area, x + sx + 145, *y, "E", x + sx + 153, "", row_colour);
            // Starts 16 pixels further left than the strength fields, as the format is two
            // characters wider; the unit column stays the same.
            Form_Add_Number_Field(area, x + sx + 164, *y, &m->E, "%8.1f", mask_palette.font_normal,
                                  row_colour, slot);
            Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
            Form_Add_Label(area, x + sx + 245, *y, "N/mm²", mask_palette.font_normal, unit, 0);
            *y += step;
        }
        if (flags & 2) {
            Form_Add_Label(area, x + 20, *y, "Korrelationsbeiwert", mask_palette.font_normal, row_colour, 0);
            Mask_Add_Symbol(area, x + sx + 145, *y, "\xBB", x + sx + 153, "w", row_colour);
            Form_Add_Number_Field(area, x + sx + 180, *y, &m->beta_w, "%6.2f", mask_palette.font_normal,
                                  row_colour, slot);
            Form_Set_Value_Callback(area, Mask_Clamp_Unit_Range_Fct);
            *y += step;
        }
        if (flags & 0x80) {
            Form_Add_Label(area, x + 20, *y, "Temperaturkoeffizient", mask_palette.font_normal, row_colour,
                           0);
            Mask_Add_Symbol(area, x + sx + 155, *y, "\xBA", x + sx + 163, "T", row_colour);
            Form_Add_Number_Field(area, x + sx + 180, *y, &m->alpha_T, "%6.2f", mask_palette.font_normal,
                                  row_colour, slot);
            Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
            Form_Add_Label(area, x + sx + 245, *y, "10   1/K", mask_palette.font_normal, unit, 0);
            // The exponent is set small and raised into the gap of the unit text. The record
            // therefore holds the coefficient in units of 10^-5 per kelvin: a field showing 1.20
            // means 0.000012 1/K.
            Form_Add_Label(area, x + sx + 258, *y - 6, "-5", mask_palette.font_small, unit, 0);
            *y += step;
        }
    }
    Mask_Close_Group(editable);
}

void Mask_Add_Material_Rows_Banded(Matl_Rec *m, int area, int x, int *y, int step, int step2, int spare,
                                   int editable, int colour, int flags)
{
    // The earlier value is restored afterwards rather than set to 0, so a caller that had already
    // switched the bands on keeps them.
    const int saved = mask_material_banded;
    mask_material_banded = 1;
    Mask_Add_Material_Rows(m, area, x, y, step, step2, spare, editable, colour, flags);
    mask_material_banded = saved;
}
