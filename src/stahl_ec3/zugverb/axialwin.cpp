// The main window and its page loop.
#include "stahl_ec3/zugverb/axialwin.h"

#include "mtools/dizavoru.h"
#include "mtools/oliframe.h"
#include "nad/legacy.h"
#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/scopedset.h"
#include "platform/cp850.h"
#include "platform/kiv.h"
#include "platform/oliview.h"
#include "platform/quorhelp.h"
#include "platform/quorwait.h"
#include "platform/quorwin.h"
#include "platform/syserror.h"
#include "stahl_ec3/ausdruck.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/zugverb/axialabgleich.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialloads.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/iconbar.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"
#include "ui/werkzeug.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int axial_current_page = 1;
int axial_many_loads_hint_pending = 1;

void Axial_Recalculate(void)
{
    Axial_Sync_From_Mask(&axial_main_rec);
    Axial_Calculate_For_Window(&axial_main_rec);
    Axial_Sync_To_Mask(&axial_main_rec);
    axial_results_current = 1;
}

void Axial_Export_Module_Data(void)
{
    Axial_Sync_From_Mask(&axial_main_rec);
    axial_main_rec.export_flag = 1;
    Axial_Write_Output(&axial_main_rec, nullptr);
    axial_main_rec.export_flag = 0;
    Axial_Sync_To_Mask(&axial_main_rec);
}

namespace {

const char *const kSaveTitle = "Speichern";
const char *const kSetKept = "Die Druckliste und ihre Plotdateien bleiben, wie sie waren.";

// Opens the document with the options, writes the report into it, closes it.
void Write_Document_With(double reserved)
{
    Axial_Rec *rec = &axial_main_rec;
    if (!refresh_mode) Axial_Sync_From_Mask(rec);
    FILE *doc = Doc_Open_Output(position_info.number, position_info.name, 1, reserved,
                                rec->output_options.no_numbering);
    if (doc) {
        Axial_Write_Output(rec, doc);
        (void)Doc_Close_Output(doc);
    }
    if (!refresh_mode) Axial_Sync_To_Mask(rec);
}

// The full name of a file of the position (the base path and its name).
const char *File_Name(const char *name, char *buffer, int size)
{
    if (!Util_Join_Base_Path(buffer, name, size)) buffer[0] = 0;
    return buffer;
}

const char *Document_Name(char *buffer, int size) { return File_Name(doc_output_path, buffer, size); }

// No rendered file: the report's set alone is written.
constexpr int kNoRendered = -1;

// The name of a file of the report's set, or of the page or PDF rendered
// from the report (rendered: its kind, or kNoRendered), that its owner made
// read-only, in a box of title: nothing of the set is written, as a refresh
// writes none; then what stays as it was (after). True when there is one.
bool Refuse_Read_Only_Output(const char *title, const char *after, int rendered = kNoRendered)
{
    const char *file = Axial_Read_Only_Output_File();
    const char *what = nullptr;
    char page[UTIL_MAX_PATH + 8], name[UTIL_MAX_PATH + 1];
    if (file) {
        const char *report = Util_Join_Base_Path_Static(doc_output_path);
        what = report && std::strcmp(report, file) == 0 ? "Die Druckliste" : "Die Plotdatei";
    } else if (rendered != kNoRendered &&
               Oli_View_Target_Path(Document_Name(name, sizeof name),
                                    rendered == OLI_RENDER_PDF ? ".pdf" : ".html", page, sizeof page) &&
               Util_Atomic_Target_Read_Only(page)) {
        file = page;
        what = rendered == OLI_RENDER_PDF ? "Die PDF-Datei der Druckliste" : "Die Vorschau";
    }
    if (!file) return false;
    const std::string text = std::string(what) + " kann nicht geschrieben werden:\n" + Utf8_To_Cp850(file) +
                             "\n" + Dlg_Error_Reason(SYS_ERROR_READ_ONLY_FILE) + "\n" + after;
    Dlg_Message(title, text.c_str());
    return true;
}

// The lines of a box that name the files kept of a position whose input file
// could not be read (none when nothing was kept).
std::string Kept_Output_Lines(const std::vector<std::string> &kept)
{
    if (kept.empty()) return "";
    std::string text = kept.size() == 1 ? "Die bisherige Datei der Druckliste wurde aufbewahrt unter:"
                                        : "Die bisherigen Dateien der Druckliste wurden aufbewahrt unter:";
    for (const std::string &k : kept) {
        text += '\n';
        text += Utf8_To_Cp850(k.c_str());
    }
    return text;
}

// The box of title saying that the file as it was cannot be kept (head, the
// lines before the file's name), with the reason (an errno) and after, what
// stays; the lines of what was kept before (kept, may be empty) follow.
void Say_Not_Kept(const char *title, const char *head, const std::string &file, int error, const char *after,
                  const std::string &kept = "")
{
    std::string text = std::string(head) + "\n" + Utf8_To_Cp850(file.c_str()) + "\n" +
                       Dlg_Error_Reason(error) + "\n" + after;
    if (!kept.empty()) text += "\n" + kept;
    Dlg_Message(title, text.c_str());
}

// Keeps the report and plot files of a position whose input file could not
// be read before the window first replaces them (Axial_Keep_Unreadable_Output).
// False, after a box of title that names the file and why, when one cannot
// be kept: nothing of the set is written then (after says what stays).
// kept gets the box's lines naming what was kept now, for the caller to show.
bool Keep_Unreadable_Output(const char *title, const char *after, std::string *kept)
{
    std::vector<std::string> names;
    std::string failed;
    int error = 0;
    if (Axial_Keep_Unreadable_Output(&names, &failed, &error) != 0) {
        Say_Not_Kept(title,
                     "Die bisherige Druckliste der Position, deren Eingabedaten nicht gelesen\n"
                     "werden konnten, kann nicht aufbewahrt werden:",
                     failed, error, after);
        return false;
    }
    *kept = Kept_Output_Lines(names);
    return true;
}

// Before a command writes the report's set (and the page or PDF rendered of
// kind rendered): refused where a file of it is read-only, and the files of
// a position whose input file could not be read kept first, a box saying
// where. True when the command may write.
bool Ready_To_Write_Output(const char *title, int rendered = kNoRendered)
{
    if (Refuse_Read_Only_Output(title, kSetKept, rendered)) return false;
    std::string kept;
    if (!Keep_Unreadable_Output(title, kSetKept, &kept)) return false;
    // Each file as it was before the session, for a close without saving.
    std::string failed;
    int error = 0;
    if (Axial_Keep_Session_Files(rendered == OLI_RENDER_HTML, rendered == OLI_RENDER_PDF, &failed, &error) !=
        0) {
        // The files of an unreadable position kept just now stand beside it: the box names them too.
        Say_Not_Kept(title, "Die bisherige Datei kann nicht aufbewahrt werden:", failed, error, kSetKept,
                     kept);
        return false;
    }
    if (!kept.empty()) Dlg_Message(title, kept.c_str());
    return true;
}

// The line of the questions before a close without saving, when the session
// replaced files of the position.
const char *const kPutBackLine =
    "Ohne Speichern werden Druckliste, Plotdateien, Vorschau und PDF wiederhergestellt.";

// The close without saving: the files that "Vorschau", "drucken" and
// "plotten" wrote are put back as they were before the session; a box names
// those that could not be, each with its reason.
void Put_Back_Session_Files(void)
{
    const std::vector<Axial_Left_File> left = Axial_Put_Back_Session_Files();
    if (left.empty()) return;
    std::string text = left.size() == 1 ? "Diese Datei bleibt, wie sie geschrieben wurde:"
                                        : "Diese Dateien bleiben, wie sie geschrieben wurden:";
    for (const Axial_Left_File &f : left) {
        text += '\n';
        text += Utf8_To_Cp850(f.name.c_str());
        text += '\n';
        text += Dlg_Error_Reason(f.error);
        if (!f.beside.empty()) {
            text += "\nDie Datei von vor der Sitzung steht unter\n";
            text += Utf8_To_Cp850(f.beside.c_str());
        }
    }
    Dlg_Message("Beenden", text.c_str());
}

// Looks at the openers of the preview while the window waits for events:
// one that ended without success is told, with where the preview is. Keeps
// the window looking again while one still runs.
int Watch_Preview_Openers(void)
{
    char page[KIV_PATH_MAX];
    int code = 0;
    int r;
    while ((r = Oli_View_Opener_Result(page, sizeof page, &code)) == OLI_OPENER_FAILED) {
        char reason[120];
        if (code >= 0)
            snprintf(reason, sizeof reason,
                     "Das Anzeigeprogramm (xdg-open) konnte die Vorschau nicht öffnen (Ende mit %d).", code);
        else
            snprintf(reason, sizeof reason, "Das Anzeigeprogramm (xdg-open) wurde abgebrochen.");
        Init_Message();
        Set_Message_Title("Vorschau");
        Fill_Message(reason);
        Fill_Message("Die Vorschau wurde geschrieben:");
        Fill_Message_Path(page);
        Draw_Message();
    }
    return r == OLI_OPENER_RUNNING;
}

// Shows the written document (kind OLI_RENDER_HTML) with the desktop's
// viewer or prints it (OLI_RENDER_PDF); a message says where the rendered
// file went unless the viewer opened it. The viewer's opener is watched
// while the window goes on (Watch_Preview_Openers).
void Show_Document(int kind)
{
    char name[UTIL_MAX_PATH + 1], written[KIV_PATH_MAX];
    const int done = Oli_View_Document(Document_Name(name, sizeof name), kind, written, sizeof written);
    if (done == OLI_VIEW_OPENED) {
        Quorwin_Set_Wait_Hook(Watch_Preview_Openers);
        return;
    }
    Init_Message();
    Set_Message_Title(kind == OLI_RENDER_HTML ? "Vorschau" : "Drucken");
    if (done == OLI_VIEW_FAILED) {
        Fill_Message("Die Druckliste konnte nicht aufbereitet werden:");
        Fill_Message_Path(name);
    } else if (kind == OLI_RENDER_HTML) {
        Fill_Message("Kein Anzeigeprogramm gefunden (xdg-open), die Vorschau wurde geschrieben:");
        Fill_Message_Path(written);
    } else {
        Fill_Message("Die Druckliste wurde als PDF-Datei geschrieben:");
        Fill_Message_Path(written);
    }
    Draw_Message();
}

// "plotten": writes the document, whose sketches write the plot files, and
// hands them to the desktop's plan tool. Without the tool one message says
// so and which plot files were written where (or that none were, and why).
// A report whose input a check refused draws no sketch; the written report's
// own sink says whether it was refused, as page 1 reads it: a connection
// whose verdict is "Tragfähigkeit nicht gewährleistet" was verified and
// draws its sketch.
void Plot_Document(void)
{
    if (!Ready_To_Write_Output("Plotten")) return;
    Plot_Forget_Written_Files();
    Diag_List written;
    {
        Diag_Scope scope(&written);
        Axial_Write_Document();
    }
    char tool[KIV_PATH_MAX];
    if (!Tool_Plan_Editor_Missing(tool, sizeof tool)) {
        (void)Tool_Run_Plan_Editor(component_key);
        return;
    }
    Init_Message();
    Set_Message_Title("Plotten");
    Fill_Message("Das Programm zur Planbearbeitung (Dizavoru.exe) ist nicht installiert, es fehlt:");
    Fill_Message_Path(tool);
    const int n = Plot_Written_File_Count();
    if (n > 0) {
        Fill_Message(n == 1 ? "Die Plotdatei wurde geschrieben:" : "Die Plotdateien wurden geschrieben:");
        for (int i = 0; i < n; ++i) Fill_Message_Path(Plot_Written_File(i));
    } else if (Nachweis_Input_Refused(written)) {
        Fill_Message("Wegen der Fehler in den Eingabedaten wurde keine Plotdatei geschrieben.");
    } else if (!axial_main_rec.output_options.graphics) {
        Fill_Message("Es wurde keine Plotdatei geschrieben: in der Ausdrucksteuerung ist \"Grafik\" "
                     "nicht gewählt.");
    } else if (const Axial_Type_Rec *type = Axial_Type(axial_main_rec.type);
               type && type->report_without_sketch) {
        char text[256];
        snprintf(text, sizeof text, "Es wurde keine Plotdatei geschrieben: %s enthält keine Skizze.",
                 type->report_without_sketch);
        Fill_Message(text);
    } else {
        Fill_Message("Es wurde keine Plotdatei geschrieben.");
    }
    Draw_Message();
}

} // namespace

void Axial_View_Output(void)
{
    if (!Ready_To_Write_Output("Vorschau", OLI_RENDER_HTML)) return;
    Output_Options_Rec saved{};
    Axial_Copy_Output_Options(&axial_main_rec.output_options, &saved);
    Axial_Set_Short_Output(&axial_main_rec.output_options);
    Write_Document_With(6.0);
    Show_Document(OLI_RENDER_HTML);
    Axial_Copy_Output_Options(&saved, &axial_main_rec.output_options);
    free(saved.remarks);
}

void Axial_Write_Document(void) { Write_Document_With(axial_main_rec.output_options.graphics ? 16.0 : 6.0); }

void Axial_Many_Loads_Text(int area, int x, int *y, void *)
{
    const int font = mask_palette.font_normal, black = mask_palette.black;
    const int y0 = *y;
    Form_Add_Label(area, x, y0, "Es sind mehr als 10 Lastkollektive zu berechnen.", font, black, 0);
    Form_Add_Label(area, x, y0 + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?",
                   mask_palette.font_bold, black, 0);
    Form_Add_Label(area, x, y0 + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der", font,
                   black, 0);
    Form_Add_Label(area, x, y0 + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.", font,
                   black, 0);
    Form_Add_Label(area, x, y0 + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.", font,
                   mask_palette.blue, 0);
    *y = y0 + 84;
}

int Axial_Ask_Many_Loads(void)
{
    if (!axial_many_loads_hint_pending) return 1;
    Axial_Rec *rec = &axial_main_rec;
    Axial_Sync_From_Mask(rec);
    const int results = rec->output_options.results;
    int go_on = 1;
    if (results != 3 && results != 4 && rec->load_count > 10) {
        go_on = Dlg_Question(1, 390, 115, nullptr, nullptr, Axial_Many_Loads_Text);
        axial_many_loads_hint_pending = 0;
    }
    Axial_Sync_To_Mask(rec);
    return go_on;
}

int Axial_On_Close(void)
{
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (Axial_Session_Replaced()) Fill_Message(kPutBackLine);
    if (!Answer_is_Yes(1)) return 0;
    Put_Back_Session_Files();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
}

namespace {

void Set_Auto_Calc_Pictures(int on)
{
    Icon_Button_Rec &b = main_icon_bar.buttons[0];
    const int column = on ? 345 : 391;
    b.normal_x = b.hover_x = b.disabled_x = b.pressed_x = column;
}

int form_area = -1, tab_area = -1;
int tab_request = 0;

// Where each page was scrolled to when it was left (pages 1 to 5): a page
// opens where it was, not at the place of the page shown before it.
struct Page_Scroll {
    int x = 0, y = 0;
};
Page_Scroll page_scroll[6];
int built_page = 0; // the page the form area was built with last

// The box of a save that cannot replace the input file, naming it and the
// reason (an errno): the file stays as it was.
void Say_Input_Not_Saved(int error)
{
    char name[UTIL_MAX_PATH + 1];
    const std::string text = std::string("Die Eingabedaten konnten nicht gespeichert werden:\n") +
                             Utf8_To_Cp850(File_Name(input_file_name, name, sizeof name)) + "\n" +
                             Dlg_Error_Reason(error) + "\nDie bisherige Datei bleibt erhalten.";
    Dlg_Message(kSaveTitle, text.c_str());
}

// Saves the position: the values of the pages and masks into the record
// (in the record's units: the bolt mask holds its areas in cm² while the
// page is open), the record computed, the input file written and then the
// report from that same record, so that the report says what a refresh of
// the saved file says. A failed input file writes no report and keeps the
// old file and the window; the exit code of a save, or -1 to go on.
int Save_Input_File()
{
    Axial_Rec *rec = &axial_main_rec;
    const char *const not_saved =
        "Die Eingabedaten wurden nicht gespeichert,\ndie bisherigen Dateien bleiben "
        "erhalten.";
    // A report or plot file made read-only stays, and so does the input
    // file it was written from: nothing is saved.
    if (Refuse_Read_Only_Output(kSaveTitle, not_saved)) return -1;
    // An input file made read-only is refused before anything is kept or written.
    const char *input = Util_Join_Base_Path_Static(input_file_name);
    if (input && Util_Atomic_Target_Read_Only(input)) {
        Say_Input_Not_Saved(SYS_ERROR_READ_ONLY_FILE);
        return -1;
    }
    char name[UTIL_MAX_PATH + 1];
    // An input file that could not be read is kept beside it first, and so
    // are the report and plot files of that position; where one cannot be
    // kept, nothing is replaced.
    std::string kept;
    int keep_error = 0;
    if (Axial_Keep_Unreadable_Input(&kept, &keep_error) != 0) {
        const std::string text =
            std::string(
                "Die Eingabedatei, die nicht gelesen werden konnte,\nkann nicht aufbewahrt werden:\n") +
            Utf8_To_Cp850(File_Name(input_file_name, name, sizeof name)) + "\n" +
            Dlg_Error_Reason(keep_error) +
            "\nDie Eingabedaten wurden nicht gespeichert,\ndie bisherige Datei bleibt erhalten.";
        Dlg_Message(kSaveTitle, text.c_str());
        return -1;
    }
    std::string kept_output;
    if (!Keep_Unreadable_Output(kSaveTitle, not_saved, &kept_output)) return -1;
    if (!kept.empty() || !kept_output.empty()) {
        std::string text;
        if (!kept.empty())
            text =
                std::string("Die Eingabedatei, die nicht gelesen werden konnte,\nwurde aufbewahrt unter:\n") +
                Utf8_To_Cp850(kept.c_str());
        if (!kept.empty() && !kept_output.empty()) text += '\n';
        text += kept_output;
        Dlg_Message(kSaveTitle, text.c_str());
    }
    Axial_Sync_From_Mask(rec);
    {
        // This calculation completes the record for the input file; the
        // report's calculation below judges the same record and shows its
        // boxes. Shown here as well, each broken rule would come up twice.
        Util_Scoped_Set<int> no_boxes(rec->auto_calc, 1);
        Axial_Write_Output(rec, nullptr);
    }
    // The boxes name the file and what the system said about it (the
    // error number of the call that failed, taken at once).
    errno = 0;
    int code = -1;
    if (Axial_Save_Input_File(rec) != 0) {
        Say_Input_Not_Saved(errno);
    } else {
        // The saved file holds the completed values: its report, as a
        // refresh of it writes it, notes no value of the file replaced.
        Axial_Drop_File_Notes(rec);
        errno = 0;
        code = Axial_Compute_And_Write_Output() != 0 ? AXIAL_EXIT_SAVED_NO_REPORT : AXIAL_EXIT_SAVED;
    }
    if (code == AXIAL_EXIT_SAVED_NO_REPORT) {
        // The input is saved: nothing the user entered is lost, a refresh
        // writes the report; the exit code says that it is missing.
        const std::string reason = Dlg_Error_Reason(errno);
        const std::string text =
            std::string(
                "Die Eingabedaten wurden gespeichert,\ndie Druckliste konnte nicht geschrieben werden:\n") +
            Utf8_To_Cp850(File_Name(doc_output_path, name, sizeof name)) + "\n" + reason;
        Dlg_Message(kSaveTitle, text.c_str());
    }
    Axial_Sync_To_Mask(rec);
    return code;
}

void Build_Page(int page)
{
    Form_Draw_Icon_Bar(&main_icon_bar);
    Form_Set_Area_Active(form_area, 1);
    const bool other_page = page != built_page && page >= 1 && page <= 5;
    if (other_page && built_page >= 1 && built_page <= 5)
        Form_Get_Scroll(form_area, &page_scroll[built_page].x, &page_scroll[built_page].y);
    Form_Clear_Area(form_area);
    if (other_page) Form_Set_Scroll_Position(form_area, page_scroll[page].x, page_scroll[page].y);
    built_page = page;
    switch (page) {
    case 1:
        Axial_Build_Input_Page(form_area, 0, 0, NPIXEL_X - 30);
        break;
    case 4:
        Axial_Build_Forces_Page(form_area, 0, 0, NPIXEL_X - 30);
        break;
    case 2:
        Axial_Build_Page2(form_area, 0, 0, NPIXEL_X - 30);
        break;
    case 3:
        Axial_Build_Page3(form_area, 0, 0, NPIXEL_X - 30);
        break;
    case 5:
        Axial_Build_Page5(form_area, 0, 0, NPIXEL_X - 30);
        break;
    default:
        break;
    }
}

// The tab row: one tab a page, the current one raised. A tab is 70 pixels
// wide or as wide as its caption in the bold font needs, so that no caption
// is cut.
void Build_Tabs()
{
    Form_Clear_Area(tab_area);
    const char *names[2] = {"Anschluss", "Schnittgrößen"};
    const int pages[2] = {1, 4};
    int left = 0;
    for (int i = 0; i < 2; ++i) {
        const int width = std::max(68, Form_Text_Width_In_Font(names[i], 0x1001) + 12);
        const int right = left + width;
        const bool current = axial_current_page == pages[i];
        Form_Add_Box(tab_area, left, current ? 0 : 3, right, 20,
                     current ? mask_palette.white : mask_palette.grey_224);
        Form_Add_Label(tab_area, left + 6, 15, names[i],
                       current ? mask_palette.font_bold : mask_palette.font_normal, mask_palette.black, 0);
        Form_Add_Button(tab_area, left, 0, right, 20, 10000 + pages[i], &tab_request);
        left = right + 2;
    }
    Form_Show_Area(tab_area);
}

// The event step of page 4: a click in the table (a cell edited, a row
// deleted, added or copied), or elsewhere on the page. Rows added, deleted,
// imported or cleared are calculated once, here; a value stored in a cell
// was calculated as it was stored.
void Edit_Load_Page(Axial_Rec *rec)
{
    int r = Axial_Handle_Load_Page();
    if (r == 0 && Form_Edit_Area(form_area)) {
        Axial_Sync_From_Mask(rec);
        Axial_Serve_Pending_Actions(rec);
        Axial_Sync_To_Mask(rec);
        // A press of an import button or of "Tabelle löschen" comes
        // to its request when the page is built: the page is built
        // at once and the request served now, not at the next click.
        Build_Page(4);
        if (Axial_Load_Request_Pending()) r = Axial_Handle_Load_Page();
    }
    if (r == 2) {
        if (rec->auto_calc)
            Axial_Recalculate();
        else
            axial_results_current = 0;
    }
}

// The window's end with an exit code: its areas and sheet gone.
int End_Window(int code)
{
    Form_Delete_All_Areas();
    Undefine_Prop_Sheet();
    return code;
}

// Opens another page. Every change was calculated when it was made; only
// one that was not (made while the automatic calculation was off, then
// turned on: that calculates too) is calculated here.
void Switch_Page(int page)
{
    if (axial_main_rec.auto_calc && !axial_results_current) Axial_Recalculate();
    // Leaving page 4 takes the table's rows into the record.
    Axial_Sync_From_Mask(&axial_main_rec);
    Axial_Sync_To_Mask(&axial_main_rec);
    axial_current_page = page;
}

} // namespace

int Axial_Serve_Command(unsigned command)
{
    Axial_Rec *rec = &axial_main_rec;
    switch (command) {
    case 1:
        (void)Axial_Output_Options_Dialog(&rec->output_options);
        break;
    case 2:
        if (!Axial_Ask_Many_Loads() || !Ready_To_Write_Output("Vorschau", OLI_RENDER_HTML)) break;
        Axial_Write_Document();
        Show_Document(OLI_RENDER_HTML);
        break;
    case 3:
        if (!Axial_Ask_Many_Loads() || !Ready_To_Write_Output("Drucken", OLI_RENDER_PDF)) break;
        Axial_Write_Document();
        Show_Document(OLI_RENDER_PDF);
        break;
    case 4:
        Plot_Document();
        break;
    case 6:
        if (axial_current_page == 4)
            Helpview_Subject("marto_register4", "die Seite \"Schnittgrößen\"");
        else
            Helpview_Subject("marto_register1", "die Seite \"Anschluss\"");
        break;
    case 7: {
        const int choice = Dlg_Exit(Axial_Session_Replaced() ? kPutBackLine : nullptr);
        if (choice == 0) {
            Put_Back_Session_Files();
            return AXIAL_EXIT_NOT_SAVED;
        }
        if (choice == 1) {
            const int code = Save_Input_File();
            if (code >= 0) Axial_Drop_Session_Files();
            return code;
        }
        break;
    }
    case 8:
        (void)NAD_Menu_Select();
        Matl_Gamma_Refresh_From_NAD(&rec->partial_factors);
        break;
    case 9:
        rec->auto_calc = !rec->auto_calc;
        Set_Auto_Calc_Pictures(rec->auto_calc);
        if (rec->auto_calc && (axial_current_page == 1 || axial_current_page == 4)) Axial_Recalculate();
        break;
    default:
        break;
    }
    return -1;
}

int Axial_Run_Window(void)
{
    Init_Prop_Sheets();
    char title[96];
    snprintf(title, sizeof title, "Position %s: %s", position_info.number, position_info.name);
    KIVSetFrameTitle(title);
    KIVSetCloseFct(Axial_On_Close);
    char help[KIV_PATH_MAX + 16];
    snprintf(help, sizeof help, "%s/RATH_302.HLP", private_data_path);
    Init_Helpview(help);
    Form_Init_Palette();
    const int X = NPIXEL_X, Y = NPIXEL_Y;
    Define_Prop_Sheet();
    pxView(0, 0, X - 1, Y - 1);
    pxFgc(GetKIVColor(-1));
    pxRect(0, 0, X - 1, Y - 1);
    main_icon_bar.left = X - 428;
    main_icon_bar.right = X - 6;
    Add_Escape_Area_to_PS(X - 428, 3, X - 6, 42, 1);
    tab_area = Form_Add_Area(4, 33, 260, 54, 0, 0);
    Form_Set_Area_Colour(tab_area, GetKIVColor(-1));
    form_area = Form_Add_Area(9, 55, X - 14, Y - 14, 1, 1);
    if (form_area < 0 || tab_area < 0) return 0;
    built_page = 0;
    for (Page_Scroll &p : page_scroll) p = Page_Scroll{};
    Axial_Drop_Session_Files(); // a session starts with nothing replaced
    Form_Set_Area_Active(form_area, 0);
    (void)Axial_Read_Input_File();
    Axial_Forget_Left_Types();
    Axial_Sync_From_Mask(&axial_main_rec);
    Axial_Serve_Pending_Actions(&axial_main_rec);
    Axial_Sync_To_Mask(&axial_main_rec);
    Activate_Prop_Sheet();
    if (axial_main_rec.auto_calc) Axial_Recalculate();
    Set_Auto_Calc_Pictures(axial_main_rec.auto_calc);

    // The command of the icon bar under a click that left a field editor,
    // served once the page is built anew with the edited value.
    unsigned leaving_command = 0;
    for (;;) {
        Build_Tabs();
        Build_Page(axial_current_page);
        Form_Show_Area(form_area);
        Quorwin_Present();
        // A click on a tab is served at its press: once its page shows, the
        // button is let go before the next event is looked at.
        Form_Wait_Release();
        if (leaving_command) {
            const int end = Axial_Serve_Command(leaving_command);
            leaving_command = 0;
            if (end >= 0) return End_Window(end);
            continue;
        }
        const int code = Edit_Prop_Sheet();
        Axial_Rec *rec = &axial_main_rec;
        if (code == PS_EVENT_CLOSE) {
            // The desktop's close: the same question, nothing saved.
            if (Axial_On_Close() == 0x8000) return AXIAL_EXIT_NOT_SAVED;
            continue;
        }
        if (code == 1) {
            const int end = Axial_Serve_Command(Form_Run_Icon_Bar(&main_icon_bar));
            if (end >= 0) return End_Window(end);
            continue;
        }
        if (code != PS_EVENT_AREA) continue;
        Form_Area_Rec *tabs = Form_Area(tab_area);
        if (M_YPOS >= tabs->top && M_YPOS <= tabs->bottom && M_XPOS <= tabs->right) {
            tab_request = 0;
            Form_Edit_Area_At_Press(tab_area);
            if (tab_request > 10000 && tab_request - 10000 != axial_current_page)
                Switch_Page(tab_request - 10000);
            continue;
        }
        if (axial_current_page == 4) {
            Edit_Load_Page(rec);
        } else {
            if (Form_Edit_Area(form_area)) {
                // A button's press comes to its request when the page is
                // built: built at once, the press is served now, not with
                // the next click.
                Build_Page(axial_current_page);
                Axial_Sync_From_Mask(rec);
                Axial_Serve_Pending_Actions(rec);
                Axial_Sync_To_Mask(rec);
            }
            // An edit that page 1 calculated when its value was stored is not
            // calculated again.
            if (axial_current_page == 1 && rec->auto_calc && !Axial_Take_Edit_Calculated())
                Axial_Recalculate();
        }
        // A click on the icon bar that left a field editor: the field has
        // its value, and the click serves the command under it, so that one
        // click on "Ende" ends the edit and asks whether to save.
        int x, y;
        if (Form_Take_Leaving_Click(&x, &y)) leaving_command = Form_Icon_Bar_Command_At(&main_icon_bar, x, y);
    }
}
