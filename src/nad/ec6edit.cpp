// The masonry parameter sheet.
#include "nad/ec6edit.h"

#include "nad/ec6.h"
#include "nad/nadsheet.h"
#include "ui/formkit.h"

// Builds the masonry sheet in a form area: a title band that folds, and below it the factor rows
// that NAD_EC6_Visibility allows. The number fields are given the addresses of the record's
// factors, so they work on the record itself. This flag belongs to the fold band and keeps its
// state from one build of the sheet to the next.
int nad_ec6_sheet_open = 1;

namespace {

enum { SYMBOL = NAD_SHEET_FONT_SYMBOL, TEXT = NAD_SHEET_FONT_TEXT, FIELD_X = 106 };

// Fields receive the address of this flag, not its value, so it needs static lifetime. All fields
// of the sheet share it.
int fields_active = 1;

void Text(int area, int x, int y, const char *text, int font = TEXT)
{
    Form_Add_Label(area, x, y, text, font, NAD_Sheet_Get_Colours().black, 0);
}

// A situation row of height 18 with its factor's field; returns the next y.
int Factor_Row(int area, int y, const char *situation, double *value)
{
    NAD_Sheet_Row(area, y, 18, "", "", situation, TEXT);
    Form_Add_Number_Field(area, FIELD_X, y, value, "%5.2f", SYMBOL, NAD_Sheet_Get_Colours().black,
                          &fields_active);
    return y + 18;
}

} // namespace

// A null record returns before the area is cleared, so what was shown there stays.
void NAD_EC6_Edit_Sheet(int area, NAD_EC6_Rec *rec, int editable)
{
    if (!rec) return;
    fields_active = editable != 0;
    Form_Clear_Area(area);
    // With the band shut only the title is added; the area is still shown at the end.
    if (NAD_Sheet_Fold(area, 20, "EN 1996-1-1 (Eurocode 6)", &nad_ec6_sheet_open)) {
        NAD_Sheet_Heads(area, 39, 11, NAD_Sheet_Row);
        int show_243 = 1, show_acc = 0;
        NAD_EC6_Visibility(&show_243, &show_acc);
        if (show_243) {
            NAD_Sheet_Row(area, 80, 23, "2.4.3", "", "", SYMBOL);
            Text(area, 206, 75, "Materialsicherheitsbeiwerte");
            Text(area, 206, 86, "im Grenzzustand der Tragfähigkeit");
            NAD_Sheet_Row(area, 103, 24, "(1)", "", "", SYMBOL);
            Text(area, 127, 103, "└", SYMBOL);
            Text(area, 135, 105, "M");
            Text(area, 206, 109, "Bemessungssituation:");
            Form_Add_Line(area, 67, 110, 186, 110, NAD_Sheet_Get_Colours().grey);
            // Each row hands on the next free y: 127, then 145, and with the two optional rows 163
            // and 181. What follows moves up when they are missing.
            int y = Factor_Row(area, 127, "ständig und vorübergehend", &rec->gm_persistent);
            if (show_acc) {
                y = Factor_Row(area, y, "außergewöhnlich", &rec->gm_accidental);
                y = Factor_Row(area, y, "Erdbeben", &rec->gm_seismic);
            }
            y = NAD_Sheet_Row(area, y, 7, "", "", "", TEXT);
            NAD_Sheet_Row(area, y, 23, "2.4.4", "", "", SYMBOL);
            // The two label lines sit 5 above and 6 below the row's y, so that they straddle the
            // single field.
            Text(area, 206, y - 5, "Materialsicherheitsbeiwert");
            Text(area, 206, y + 6, "im Grenzzustand der Gebrauchstaugl.");
            Form_Add_Number_Field(area, FIELD_X, y, &rec->gm_sls, "%5.2f", SYMBOL,
                                  NAD_Sheet_Get_Colours().black, &fields_active);
            NAD_Sheet_Row(area, y + 18, 7, "", "", "", TEXT);
        }
    }
    Form_Show_Area(area);
}
