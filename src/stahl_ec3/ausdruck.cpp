// The output options dialog "Ausdrucksteuerung".
#include "stahl_ec3/ausdruck.h"

#include "output/basepath.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/oliprops.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/kommentar.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Runs the modal sheet in which the user sets what the report prints, editing the caller's record
// in place. Axial_Output_Options_Dialog loads the file-wide dialog state, then Dlg_Run_Sheet calls
// Build_Rows, which lays out the mask and opens the remarks editor when its button was pressed.
// The detail field is one integer in the record but a choice and a number in the mask, so it is
// split on entry and joined again on exit. Because that state is shared, only one such dialog can
// be open at a time.
Dlg_Centre axial_options_centre;

namespace {

enum { AREA_W = 349, SHEET_W = 369, SHEET_H = 584, REMARKS_LINE = 110 };

// The dialog's state while it is open: the detail field split for the mask,
// the remarks button and the number of remarks lines it shows.
struct Options_Dialog {
    Output_Options_Rec *options;
    // The mask edits these two in place of the record's detail_case; the record is current again
    // only after Axial_Join_Detail.
    int detail_choice;
    double detail_number;
    // Its address is handed to the remarks button; Axial_Edit_Remarks acts on a nonzero value and
    // resets it.
    int remarks_request;
    int remarks_lines;
};
Options_Dialog dialog;

// -1 means not looked up yet; the first build of the mask fills it.
int frame_colour = -1;

void Non_Negative(void *value)
{
    double *v = static_cast<double *>(value);
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(*v >= 0)) *v = 0;
}

// The combination number: a whole number, at least 1.
void Case_Number(void *value)
{
    double *v = static_cast<double *>(value);
    // Raised to 1 before rounding, so the result cannot fall below 1; NaN becomes 1 too, and 2.5
    // rounds to 3.
    if (!(*v >= 1)) *v = 1;
    *v = std::floor(*v + 0.5);
}

// The number of lines the remarks hold, their long lines broken first: a
// last line without a line break counts too.
int Remarks_Lines(char *remarks)
{
    // The breaking comes first because the breaks it inserts are part of the count. "A\nB" gives
    // one break plus the open last line, so 2; "A\n" gives 1, and null or empty text gives 0.
    const int breaks = Axial_Break_Remarks(remarks);
    const size_t n = remarks ? std::strlen(remarks) : 0;
    return breaks + (n > 0 && remarks[n - 1] != '\n' ? 1 : 0);
}

// The mask is built a second time after an edit, since the button's caption shows the number of
// lines and that has just been recounted.
void Build_Rows(int area, void *)
{
    Axial_Build_Output_Options_Mask(dialog.options, area);
    if (Axial_Edit_Remarks(dialog.options)) Axial_Build_Output_Options_Mask(dialog.options, area);
}

} // namespace

void Axial_Output_Options_Callback(void *tolerance)
{
    double *t = static_cast<double *>(tolerance);
    if (!t) return;
    if (!(*t >= 0))
        *t = 0; // also a value that is not a number
    else if (*t > OUTPUT_TOLERANCE_MAX)
        *t = OUTPUT_TOLERANCE_MAX;
}

// A negative detail names a single combination: -7 becomes choice 2 with number 7. Any positive
// value becomes choice 1, and 0 stays 0. In the last two cases the caller's number is kept if it
// is usable.
void Axial_Split_Detail(int detail, int *choice, double *number)
{
    if (detail < 0) {
        *choice = 2;
        *number = -static_cast<double>(detail);
    } else {
        *choice = detail != 0 ? 1 : 0;
    }
    // With the dialog's starting value of 0 this makes the number field begin at 1.
    if (!(*number >= 0.1)) *number = 1;
}

// The reverse of Axial_Split_Detail: choice 2 with 7 gives -7. A number that rounds to less than 1
// or more than OUTPUT_DETAIL_CASE_MAX falls back to -1, combination 1, and an unknown choice
// counts as no detail.
int Axial_Join_Detail(int choice, double number)
{
    if (choice == 1) return 1;
    if (choice == 2) {
        const double n = std::floor(number + 0.5);
        return n >= 1 && n <= OUTPUT_DETAIL_CASE_MAX ? -static_cast<int>(n) : -1;
    }
    return 0;
}

// Works in place by overwriting blanks with line breaks, so the text keeps its length and needs no
// new memory. The result counts the breaks already there as well as the new ones.
int Axial_Break_Remarks(char *text)
{
    if (!text) return 0;
    int breaks = 0;
    char *line = text;
    for (;;) {
        char *end = std::strchr(line, '\n');
        const size_t length = end ? static_cast<size_t>(end - line) : std::strlen(line);
        // Only lines that end with a line break are broken.
        if (end && length > REMARKS_LINE) {
            char *cut = nullptr;
            // Searches backwards from the 110th character, so that each piece is as long as the
            // limit allows.
            for (size_t i = REMARKS_LINE; i > 0; --i)
                if (line[i - 1] == ' ') {
                    cut = line + i - 1;
                    break;
                }
            if (cut) {
                *cut = '\n';
                ++breaks;
                // The rest of the line is measured again, as it may still be too long. A line of
                // 250 characters with blanks at offsets 105 and 210 leaves 144 after the first cut
                // and 39 after the second.
                line = cut + 1;
                continue;
            }
            // No blank to break at: the line stays as it is.
        }
        if (!end) break;
        ++breaks;
        line = end + 1;
    }
    return breaks;
}

int Axial_Edit_Remarks(Output_Options_Rec *o)
{
    int edited = 0;
    if (dialog.remarks_request) {
        // The choice held in the dialog state goes into the record first, because it is split out
        // of the record again below.
        o->detail_case = Axial_Join_Detail(dialog.detail_choice, dialog.detail_number);
        // The editor gets its own copy, made before the record's contents are released.
        char *copy = o->remarks ? Util_Strdup(__FILE__, __LINE__, "remarks", o->remarks) : nullptr;
        Axial_Free_Output_Options(o);
        char *text = Dlg_Edit_User_Comment(copy, "Vorbemerkungen");
        // Text of four characters or fewer counts as no remarks and is released.
        if (text && std::strlen(text) > 4)
            o->remarks = text;
        else
            Util_Free(__FILE__, __LINE__, "remarks", text);
        Axial_Split_Detail(o->detail_case, &dialog.detail_choice, &dialog.detail_number);
        // Without this reset each later build of the mask would open the editor again.
        dialog.remarks_request = 0;
        edited = 1;
    }
    dialog.remarks_lines = Remarks_Lines(o->remarks);
    return edited;
}

// Lays out the whole mask from the current values, so rows that depend on a switch appear or
// vanish with the next build. The host's application number decides which boxes and result kinds
// are offered.
void Axial_Build_Output_Options_Mask(Output_Options_Rec *o, int area)
{
    if (frame_colour == -1) frame_colour = Nearest_RGB_Color(203, 248, 235);
    const int host = CurOb_Application_Number();
    const int font = mask_palette.font_normal, bold = mask_palette.font_bold, black = mask_palette.black;
    const int step = 18;
    Form_Clear_Area(area);

    // Frame "Eingabeprotokoll": the button and six check boxes.
    int y = 20;
    // The frame is drawn before its rows, so its lower edge is worked out ahead: 20 + 48 + 5 * 18
    // + 10 = 168, ten below the last check box at 158.
    Form_Add_Frame(area, 4, 4, AREA_W - 5, y + 48 + 5 * step + 10, frame_colour);
    Form_Add_Label(area, 12, y, "Eingabeprotokoll", bold, black, 0);
    char caption[48];
    std::snprintf(caption, sizeof caption,
                  dialog.remarks_lines == 1 ? "Vorbemerkungen (%d Zeile)" : "Vorbemerkungen (%d Zeilen)",
                  dialog.remarks_lines);
    y += 24;
    Mask_Add_Action_Button(area, 40, y, &dialog.remarks_request, caption, 0);
    y += 24;
    Form_Add_Check_Box(area, 40, y, "Grafik", font, black, &o->graphics, nullptr);
    if (o->graphics) {
        Form_Add_Label(area, 140, y, "im Maßstab  1 :", font, black, 0);
        Form_Add_Number_Field(area, 250, y, &o->scale, "%5.1f", font, black, nullptr);
        // The call names the area but no field, so it stands directly after the field it is meant
        // for.
        Form_Set_Value_Callback(area, Non_Negative);
    }
    y += step;
    Form_Add_Check_Box(area, 40, y, "Eingabeparameter", font, black, &o->input_echo, nullptr);
    y += step;
    if (host == 152)
        Form_Add_Check_Box(area, 40, y, "Bemessungskräfte", font, black, &o->design_forces, nullptr);
    else
        Form_Add_Check_Box(area, 40, y, "Materialsicherheitsbeiwerte", font, black, &o->material_factors,
                           nullptr);
    y += step;
    Form_Add_Check_Box(area, 40, y, "zusätzliche Informationen", font, black, &o->extra_info, nullptr);
    y += step;
    Form_Add_Check_Box(area, 40, y, "Parameter des nationalen Anhangs", font, black, &o->annex_params,
                       nullptr);
    y += step;
    Form_Add_Check_Box(area, 40, y, "Vorschriften", font, black, &o->rules, nullptr);

    // Frame "Ergebnisse": the results, switch 7 as the host has it, three
    // check boxes and the tolerance.
    static const int design_hosts[] = {153, 154, 155, 157, 158, 161, 168};
    static const int fem_hosts[] = {164, 166, 180};
    // Stays null for hosts in neither list, and the row is then left out. Host 152 is in neither,
    // so design_forces never gets two boxes.
    const char *switch_7 = nullptr;
    for (int h : design_hosts)
        if (h == host) switch_7 = "Bemessungsgrößen";
    for (int h : fem_hosts)
        if (h == host) switch_7 = "optimierte Tabelle (FEM-Ergebnisse)";
    const bool with_tolerance = host != 150 && host != 152;
    const bool tabular = with_tolerance && host != 162;
    // This count must match the rows added below, or the frame will not fit them. Host 153 with
    // tabular results has 3 + 2 + 3 result rows, then switch 7 and three check boxes, 12 in all.
    int rows = 3 + (host == 162 ? 1 : 0) + (tabular ? 2 : 0) +
               (tabular && o->results == OUTPUT_RESULTS_TABULAR ? 3 : 0);
    rows += (switch_7 ? 1 : 0) + 3;
    y += 34;
    int bottom = y + 22 + (rows - 1) * step + 10;
    if (with_tolerance) bottom += step + 4;
    Form_Add_Frame(area, 4, y - 16, AREA_W - 5, bottom, frame_colour);
    Form_Add_Label(area, 12, y, "Ergebnisse", bold, black, 0);
    y += 22;
    Form_Add_Radio_Button(area, 40, y, "ausführlich", font, black, OUTPUT_RESULTS_DETAILED, &o->results,
                          nullptr);
    y += step;
    Form_Add_Radio_Button(area, 40, y, "standard", font, black, OUTPUT_RESULTS_STANDARD, &o->results,
                          nullptr);
    y += step;
    Form_Add_Radio_Button(area, 40, y, "minimal", font, black, OUTPUT_RESULTS_MINIMAL, &o->results, nullptr);
    if (host == 162) {
        y += step;
        Form_Add_Radio_Button(area, 40, y, "maßgebender Kerbpunkt", font, black, OUTPUT_RESULTS_GOVERNING,
                              &o->results, nullptr);
    } else if (tabular) {
        y += step;
        Form_Add_Radio_Button(area, 40, y, "tabellarisch", font, black, OUTPUT_RESULTS_TABULAR, &o->results,
                              nullptr);
        // The detail choices are offered only under tabular results; choosing another kind hides
        // them but keeps their values.
        if (o->results == OUTPUT_RESULTS_TABULAR) {
            y += step;
            Form_Add_Radio_Button(area, 64, y, "maßgebende Lastkombination detailliert", font, black, 1,
                                  &dialog.detail_choice, nullptr);
            y += step;
            Form_Add_Radio_Button(area, 64, y, "Lastkombination detailliert: Nr.", font, black, 2,
                                  &dialog.detail_choice, nullptr);
            if (dialog.detail_choice == 2) {
                Form_Add_Number_Field(area, 290, y, &dialog.detail_number, "%4.0f", font, black, nullptr);
                Form_Set_Value_Callback(area, Case_Number);
            }
            y += step;
            Form_Add_Radio_Button(area, 64, y, "keine detaillierte Ausgabe", font, black, 0,
                                  &dialog.detail_choice, nullptr);
        }
        y += step;
        Form_Add_Radio_Button(area, 40, y, "maßgebende Lastkombination", font, black,
                              OUTPUT_RESULTS_GOVERNING, &o->results, nullptr);
    }
    y += step;
    if (switch_7) {
        Form_Add_Check_Box(area, 40, y, switch_7, font, black, &o->design_forces, nullptr);
        y += step;
    }
    Form_Add_Check_Box(area, 40, y, "Zwischenergebnisse", font, black, &o->intermediate, nullptr);
    y += step;
    Form_Add_Check_Box(area, 40, y, "Erläuterungsskizzen", font, black, &o->explanatory, nullptr);
    y += step;
    Form_Add_Check_Box(area, 40, y, "Abschnittsnummerierung unterdrücken", font, black, &o->no_numbering,
                       nullptr);
    if (with_tolerance) {
        y += step + 4;
        Form_Add_Label(area, 22, y, "Toleranz im Endergebnis", font, black, 0);
        Form_Add_Number_Field(area, 200, y, &o->tolerance, "%4.1f", font, black, nullptr);
        Form_Set_Value_Callback(area, Axial_Output_Options_Callback);
        Form_Add_Label(area, 245, y, "%", font, black, 0);
    }
    Form_Show_Area(area);
}

int Axial_Output_Options_Dialog(Output_Options_Rec *options)
{
    if (!options) return 0;
    dialog = Options_Dialog{options, 0, 0, 0, 0};
    Axial_Split_Detail(options->detail_case, &dialog.detail_choice, &dialog.detail_number);
    dialog.remarks_lines = Remarks_Lines(options->remarks);
    // The remarks as they were: "Abbrechen" gives them back, also after a
    // remark confirmed in its own dialog.
    char *remarks_before =
        options->remarks ? Util_Strdup(__FILE__, __LINE__, "remarks", options->remarks) : nullptr;

    Dlg_Sheet_Rec sheet{};
    sheet.title = "Ausdrucksteuerung";
    sheet.area_w = AREA_W;
    sheet.area_h = SHEET_H - 40 - 45;
    sheet.sheet_h = SHEET_H;
    sheet.with_ok = 1;
    sheet.help_topic = "serno_ausdruck";
    sheet.centre = &axial_options_centre;
    sheet.build = Build_Rows;
    const int answer = Dlg_Run_Sheet(sheet);
    // Both buttons keep the edited values of the dialog's own fields (the
    // record was edited in place); the remarks, edited in a dialog of their
    // own, are kept by OK only.
    if (answer != DLG_OK) {
        // The two texts change places, so the single release below frees whichever one is no
        // longer wanted: the old text after OK, the edited one otherwise.
        char *edited = options->remarks;
        options->remarks = remarks_before;
        remarks_before = edited;
    }
    Util_Free(__FILE__, __LINE__, "remarks", remarks_before);
    options->detail_case = Axial_Join_Detail(dialog.detail_choice, dialog.detail_number);
    // The record belongs to the caller, so the shared state must not keep pointing at it.
    dialog.options = nullptr;
    return 0;
}
