// The steel parameter edit panels.
#include "nad/ec3edit.h"

#include "nad/appdef.h"
#include "nad/ec3.h"
#include "nad/nadsheet.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"

// Builds the steel page: rows, labels and input fields for the two EN 1993 records, stacked from
// top to bottom in one form area. Control runs from NAD_EC3_Edit_Page into the two panels, which
// share one running y, and from there through Group and the row functions into the sheet and form
// calls. The fields are handed the addresses of the record members they show and of active_1 or
// active_8. Which groups appear depends on nad_ec3_parts, refreshed at the start of both panels;
// which of them are unfolded depends on the flags set here.
NAD_EC3_Panel_State nad_ec3_panel_state = {1, 0, 1, 0, 0, 0};

namespace {

// FONT_TEXT is more than a look: NAD_EC3_Panel_Row compares against it to place the bands. STEP is
// the height of a normal row; the chapter rows use 20 instead.
enum { FONT_HEAD = 0x11000, FONT_SYMBOL = 0x1000, FONT_TEXT = 0x1002, STEP = 18 };

// Holds 0 until Colours has run, so a function that draws with it has to call Colours first, as
// Group and both panels do.
int black;
// The form calls take the address of these flags, not their value. At file scope the address stays
// valid after the panel function has returned, which a local variable would not give.
int active_1 = 1, active_8 = 1; // the fields' activity of each panel

void Colours() { black = NAD_Sheet_Get_Colours().black; }

int Row(int area, int y, int height, const char *chapter, const char *parameter, const char *explanation,
        int font, int band_shift)
{
    // The bands begin above y and end at the row's lower edge. With y = 100, height 18 and no
    // shift they run from 90 to 118; with height 1 they end at 102 although the returned y is 101.
    // Height 0 draws no bands and leaves y where it was.
    if (height != 0) NAD_Sheet_Bands(area, y - 10 + band_shift, y + (height == 1 ? 2 : height));
    NAD_Sheet_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

// The head band of a group with its check box; while the group is open the
// column heads and the rule below them. Returns whether it is open.
bool Group(int area, int *y, const char *title, int *open)
{
    Colours();
    // A shut group still takes 26 pixels for its head, so the next one lands below it. An open
    // group takes 50 before its first row: 26 for the head and 24 for the column heads and the
    // rule.
    const bool is_open = NAD_Sheet_Fold(area, *y, title, open);
    *y += 26;
    if (!is_open) return false;
    NAD_Sheet_Texts(area, *y, "Kapitel", "Parameter", "Erläuterung", FONT_HEAD);
    Form_Add_Line(area, 4, *y + 6, 382, *y + 6, black);
    *y += 24;
    return true;
}

// γ with its subscript at x 67 and the factor's field at x 136.
void Factor(int area, int y, const char *subscript, double *value, int *active, const char *format = "%5.2f")
{
    NAD_Sheet_Factor(area, 67, y, subscript, value, 136, active, format);
}

// A factor row with its explanation; y advances by a row.
void Factor_Row(int area, int *y, const char *subscript, double *value, const char *explanation, int *active,
                int (*row)(int, int, int, const char *, const char *, const char *, int))
{
    // The text and the factor must use the same y, so the row's return value is dropped and y is
    // advanced afterwards. The row function is passed in because the two panels place their bands
    // differently.
    row(area, *y, STEP, "", "", explanation, FONT_TEXT);
    Factor(area, *y, subscript, value, active);
    *y += STEP;
}

} // namespace

int NAD_EC3_Panel_Row(int area, int y, int height, const char *chapter, const char *parameter,
                      const char *explanation, int font)
{
    // The shift of 2 applies to text rows only: at y = 100 their bands start at 92, those of a
    // symbol or head row at 90.
    return Row(area, y, height, chapter, parameter, explanation, font, font == FONT_TEXT ? 2 : 0);
}

int NAD_EC3_8_Panel_Row(int area, int y, int height, const char *chapter, const char *parameter,
                        const char *explanation, int font)
{
    // No shift for any font, so at y = 100 the bands start at 90 for text rows too.
    return Row(area, y, height, chapter, parameter, explanation, font, 0);
}

void NAD_EC3_1_Edit_Panel(int area, int *y, NAD_EC3_1_Rec *r, int editable)
{
    // Must come before the flags are read through part below, since the groups and rows are chosen
    // from them.
    NAD_Set_Used_EC3_Parts();
    Colours();
    active_1 = editable ? 1 : 0;
    const int *part = nad_ec3_parts;
    auto row = NAD_EC3_Panel_Row;
    NAD_EC3_Panel_State &s = nad_ec3_panel_state;
    // This group's head does not depend on a part flag, unlike the other groups of the page; the
    // flags only choose the rows inside it.
    if (Group(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &s.open_1_1)) {
        *y = row(area, *y, 20, "6.1", "", "Allgemeines", FONT_SYMBOL);
        if (part[0]) {
            // Without part 2 the situation stands beside the factors' heading.
            *y = row(area, *y, STEP, "(1)", part[2] ? "" : "ständige und vorüber-",
                     "Teilsicherheitsbeiwerte für", FONT_TEXT);
            *y = row(area, *y, STEP, "", part[2] ? "" : "gehende Situation", "Baustahl", FONT_TEXT);
            Factor_Row(area, y, "M0", &r->gamma_M0, "Querschnittsversagen", &active_1, row);
            Factor_Row(area, y, "M1", &r->gamma_M1, "Stabilitätsversagen", &active_1, row);
            // M2 is nested in the M0/M1 block, so it needs part[0] and part[1]; its two extra
            // lines of explanation need part[2] as well. The accidental M2 further down follows
            // part[1] in the same way.
            if (part[1]) {
                Factor_Row(area, y, "M2", &r->gamma_M2, "Bruchversagen infolge Zug", &active_1, row);
                if (part[2]) {
                    *y = row(area, *y, STEP, "", "", "Beanspruchbarkeit von Schraube,", FONT_TEXT);
                    *y = row(area, *y, STEP, "", "", "Schweißnaht, Blech auf Lochleibung", FONT_TEXT);
                }
            }
            if (part[4]) {
                *y = row(area, *y, STEP, "", "außergewöhnliche", "", FONT_TEXT);
                *y = row(area, *y, STEP, "", "Situation", "", FONT_TEXT);
                Factor_Row(area, y, "M0", &r->gamma_M0_acc, "Querschnittsversagen", &active_1, row);
                Factor_Row(area, y, "M1", &r->gamma_M1_acc, "Stabilitätsversagen", &active_1, row);
                if (part[1])
                    Factor_Row(area, y, "M2", &r->gamma_M2_acc, "Bruchversagen infolge Zug", &active_1, row);
            }
        }
        if (part[5]) {
            *y += 6;
            *y = row(area, *y, 20, "6.3.2.2", "", "Biegedrillknicken", FONT_SYMBOL);
            // Draws bands for two rows (36 pixels) at once, but y is then moved by a single STEP,
            // because the check box sits on the first row and the next text row fills the second.
            row(area, *y, 2 * STEP, "(2)", "", "Faktor f zur Modifizierung", FONT_TEXT);
            Form_Add_Check_Box(area, 67 + 16, *y, "von ╝      ansetzen", FONT_TEXT, black, &r->f_modification,
                               &active_1);
            // Puts the subscript into the gap left by the spaces in the check box text, 2 pixels
            // lower. The x offset of 34 fits that text, so changing one means changing the other.
            Form_Add_Label(area, 67 + 16 + 34, *y + 2, "LT", FONT_TEXT, black, 0);
            *y += STEP;
            *y = row(area, *y, STEP, "", "", "Allgemeiner Fall", FONT_TEXT) + 6;
            *y = row(area, *y, 20, "6.3.2.3", "", "Biegedrillknicken gewalzter oder", FONT_SYMBOL);
            *y = row(area, *y, STEP, "", "", "gleichartig geschweißter Querschnitte", FONT_TEXT);
            // The returned y is dropped here and in the similar rows below, since the label and
            // the field still have to go on the same line; y moves on only after them.
            row(area, *y, STEP, "(1)", "┼", "Schlankheitsgrad Gl. (6.57)", FONT_SYMBOL);
            Form_Add_Label(area, 75, *y + 2, "LT,0", FONT_TEXT, black, 0);
            Form_Add_Number_Field(area, 136, *y, &r->lambda_LT0, "%5.2f", FONT_SYMBOL, black, &active_1);
            *y += STEP;
            row(area, *y, STEP, "", "╗", "Korrekturfaktor Gl. (6.57)", FONT_SYMBOL);
            Form_Add_Number_Field(area, 136, *y, &r->beta, "%5.2f", FONT_SYMBOL, black, &active_1);
            *y += STEP;
            row(area, *y, STEP, "(2)", "", "Faktor f vorgeben", FONT_TEXT);
            // The printout asks f_given first, then kc_from_table, and shows kc only when both are
            // 0. With f_given = 1, f = 0.95 and kc_from_table = 1 it names just f = 0.95. The
            // fields here share active_1, so these switches do not lock f or kc.
            Form_Add_Check_Box(area, 67 + 16, *y, "", FONT_TEXT, black, &r->f_given, &active_1);
            *y += STEP;
            row(area, *y, STEP, "", "", "Abminderungsfaktor ╝", FONT_TEXT);
            Form_Add_Label(area, 67, *y, "f", FONT_SYMBOL, black, 0);
            Form_Add_Number_Field(area, 136, *y, &r->f, "%5.3f", FONT_SYMBOL, black, &active_1);
            *y += STEP;
            row(area, *y, 2 * STEP, "(2)", "", "Abminderungsfaktor ╝", FONT_TEXT);
            // This button and the next write to the same member, with 1 for the table and 0 for a
            // given kc, and so form one choice.
            Form_Add_Radio_Button(area, 67 + 16, *y, "aus Tabelle 6.6", FONT_TEXT, black, 1,
                                  &r->kc_from_table, &active_1);
            *y += STEP;
            row(area, *y, STEP, "", "", "Korrekturbeiwert k", FONT_TEXT);
            Form_Add_Radio_Button(area, 67 + 16, *y, "k   vorgeben", FONT_TEXT, black, 0, &r->kc_from_table,
                                  &active_1);
            Form_Add_Label(area, 67 + 16 + 7, *y + 2, "c", FONT_TEXT, black, 0);
            // Set 30 pixels further right than the other fields to clear the text of the radio
            // button.
            Form_Add_Number_Field(area, 136 + 30, *y, &r->kc, "%5.3f", FONT_SYMBOL, black, &active_1);
            *y += STEP;
        }
        *y += 12;
    }
    // The part flag is tested before Group is called, so an unused standard gets no head and takes
    // no height. The groups of the EC3-8 panel work the same way.
    if (part[9] && Group(area, y, "EN 1993-1-2 (Eurocode 3, Brandfall)", &s.open_1_2)) {
        *y = row(area, *y, 20, "2.3", "", "Mechanisches Verhalten", FONT_SYMBOL);
        Factor_Row(area, y, "M,fi", &r->gamma_M_fi, "Materialsicherheit (Brandfall)", &active_1, row);
        *y += 12;
    }
}

void NAD_EC3_8_Edit_Panel(int area, int *y, NAD_EC3_8_Rec *r, int editable)
{
    NAD_Set_Used_EC3_Parts();
    Colours();
    active_8 = editable ? 1 : 0;
    const int *part = nad_ec3_parts;
    auto row = NAD_EC3_8_Panel_Row;
    NAD_EC3_Panel_State &s = nad_ec3_panel_state;
    // Needs both flags, the same condition under which NAD_Print_EC3_8_Params prints its table.
    if (part[0] && part[3] && Group(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &s.open_1_8)) {
        *y = row(area, *y, 20, "2.2", "", "Allgemeine Anforderungen", FONT_SYMBOL);
        *y = row(area, *y, STEP, "(2)", "", "Teilsicherheitsbeiwerte für", FONT_TEXT);
        *y = row(area, *y, STEP, "", "", "Anschlüsse", FONT_TEXT);
        Factor_Row(area, y, "M3", &r->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)", &active_8, row);
        Factor_Row(area, y, "M3,ser", &r->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)", &active_8, row);
        Factor_Row(area, y, "M4", &r->gamma_M4, "Injektionsschrauben", &active_8, row);
        Factor_Row(area, y, "M5", &r->gamma_M5, "Hohlprofile in Fachwerken", &active_8, row);
        Factor_Row(area, y, "M6,ser", &r->gamma_M6_ser, "Bolzen (GZG)", &active_8, row);
        Factor_Row(area, y, "M7", &r->gamma_M7, "Vorspannung hochfester Schrauben", &active_8, row);
        *y += 12;
    }
    if (part[6] && Group(area, y, "EN 1993-1-5 (Eurocode 3, Plattenbeulen)", &s.open_1_5)) {
        *y = row(area, *y, 20, "3.3", "", "Schubverzerrungen", FONT_SYMBOL);
        row(area, *y, STEP, "(1)", "Anmerk.", "Anmerkungen", FONT_TEXT);
        // The stored value is the number of the note itself, 2 or 3, not an index; the printout
        // writes it out unchanged.
        Form_Add_Radio_Button(area, 142, *y, "2", FONT_TEXT, black, 2, &r->note, &active_8);
        Form_Add_Radio_Button(area, 182, *y, "3", FONT_TEXT, black, 3, &r->note, &active_8);
        *y += STEP + 6;
        *y = row(area, *y, 20, "5.1", "", "Schubbeulen", FONT_SYMBOL);
        row(area, *y, STEP, "(2)", "┴", "Beiwert", FONT_SYMBOL);
        Form_Add_Number_Field(area, 136, *y, &r->eta, "%5.2f", FONT_SYMBOL, black, &active_8);
        *y += STEP + 12;
    }
    if (part[7] && Group(area, y, "EN 1993-1-9 (Eurocode 3, Ermüdung)", &s.open_1_9)) {
        *y = row(area, *y, 20, "3", "", "Bemessungskonzepte", FONT_SYMBOL);
        *y = row(area, *y, STEP, "(7)", "", "Teilsicherheitsbeiwerte für", FONT_TEXT);
        *y = row(area, *y, STEP, "", "", "die Ermüdungsfestigkeit", FONT_TEXT);
        // The two heading lines are plain labels without bands. Their spaces line the words up
        // with the fields at x 67 (low) and x 136 (high) below, so text and field positions belong
        // together.
        Form_Add_Label(area, 67, *y, "     Schadensfolgen       ", FONT_TEXT, black, 0);
        *y += STEP;
        Form_Add_Label(area, 67, *y, "  niedrig             hoch", FONT_TEXT, black, 0);
        *y += STEP;
        row(area, *y, STEP, "", "", "Schadenstoleranz", FONT_TEXT);
        Form_Add_Number_Field(area, 67, *y, &r->gamma_Mf_dt_low, "%5.2f", FONT_SYMBOL, black, &active_8);
        Form_Add_Number_Field(area, 136, *y, &r->gamma_Mf_dt_high, "%5.2f", FONT_SYMBOL, black, &active_8);
        *y += STEP;
        row(area, *y, STEP, "", "", "Versagen ohne Vorankündigung", FONT_TEXT);
        Form_Add_Number_Field(area, 67, *y, &r->gamma_Mf_sl_low, "%5.2f", FONT_SYMBOL, black, &active_8);
        Form_Add_Number_Field(area, 136, *y, &r->gamma_Mf_sl_high, "%5.2f", FONT_SYMBOL, black, &active_8);
        *y += STEP;
        Form_Add_Label(area, 10, *y, "└", FONT_SYMBOL, black, 0);
        Form_Add_Label(area, 18, *y + 2, "Mf", FONT_TEXT, black, 0);
        *y += STEP + 12;
    }
    if (part[8] && Group(area, y, "EN 1993-6 (Eurocode 3, Kranbahnen)", &s.open_6)) {
        *y = row(area, *y, 20, "7.5", "", "Elastisches Verhalten", FONT_SYMBOL);
        row(area, *y, STEP, "(1)", "", "Materialsicherheit (GZG)", FONT_TEXT);
        // Factor is called directly because this row carries a chapter text, which Factor_Row
        // always leaves empty.
        Factor(area, *y, "M,ser", &r->gamma_M_ser, &active_8);
        *y += STEP + 12;
    }
}

void NAD_EC3_Edit_Page(int area, NAD_EC3_Rec *rec, int editable)
{
    // Leaves before the area is cleared, so a null record does not touch what is on display.
    if (!rec) return;
    Form_Clear_Area(area);
    int y = 20;
    NAD_EC3_1_Edit_Panel(area, &y, &rec->ec3_1, editable);
    // Continues at the y the first panel left behind; the order of the two calls is the order on
    // the page.
    NAD_EC3_8_Edit_Panel(area, &y, &rec->ec3_8, editable);
    Form_Show_Area(area);
}
