// The annex selection dialog.
#include "nad/nadwahl.h"

#include "nad/nadset.h"
#include "nad/registry.h"
#include "platform/errout.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <cstring>
#include <string>

// Runs the annex selection dialog and the warning about a missing annex. A click on a list row
// only stores a row number; the next build of the list turns it into the active name and redraws,
// and the set itself is loaded when the dialog has ended. The editor button works the same way
// through a request flag that the list build picks up. The warning just reports whether the user
// wants to choose another annex, and in refresh mode it becomes a line on standard error.
Dlg_Centre nad_selection_centre, nad_warning_centre;

namespace {

// The list is 290 - 20 - 17 = 253 wide.
enum { SHEET = 290, LIST_W = SHEET - 20 - 17, HEADER_H = 20, LIST_FONT = 0x11000 };

int white = -1, dark_red, blue;
int pending_row = 0;  // 1 + the registry row clicked since the last fill, 0 none
int edit_request = 0; // the header's editor button was clicked

// A path below the shared data folder ("DATA"); empty when it is not set.
std::string Data_Path(const char *name)
{
    const char *data = KIVGetEnv("DATA");
    // Without "DATA" the result is empty rather than a path relative to the working directory; the
    // flag drawing tests for that.
    return data ? std::string(data) + "\\" + name : std::string();
}

void Build_Header(int area, void *)
{
    const std::string buttons = Data_Path("NAD\\Buttons.bmp");
    const int grey = Nearest_RGB_Color(212, 208, 200);
    Form_Add_Label(area, 3, 13, "Auswahl:", 4096, mask_palette.black, 0);
    // Static, so that its address stays valid after the header has been built.
    static int never = 0;
    Form_Add_Text_Button(area, 206, 6, 42, 8, buttons.c_str(), 577, grey, 0, nullptr, 0, nullptr, &never);
    // The caption box shows the editor button where the picture is not installed.
    Form_Add_Box(area, 250, 5, 262, 16, mask_palette.grey_180);
    Form_Add_Label(area, 252, 14, "...", mask_palette.font_small, mask_palette.black, 0);
    Form_Add_Text_Button(area, 251, 7, 9, 7, buttons.c_str(), 587, grey, 0,
                         "Anwendungs-\ndokumente\nbearbeiten", 1, &edit_request, nullptr);
}

// Starts the annex editor tool with the active name; the registry is read
// again whatever it did.
void Run_Editor()
{
    const char *exec = KIVGetEnv("EXEC");
    if (exec) {
        const std::string path = std::string(exec) + "\\VEZ-Aduz";
        const std::string name = nad_active_name ? nad_active_name : "";
        const char *argv[] = {path.c_str(), name.c_str(), nullptr};
        (void)KIVSpawnv(0, path.c_str(), argv);
    }
    NAD_Scan_Registry();
}

void Build_List(int area, void *)
{
    if (edit_request) {
        // Cleared before the editor runs, so that one click starts it once and a later rebuild of
        // the list does not start it again.
        edit_request = 0;
        Run_Editor();
    }
    NAD_Draw_Selection_List(area);
}

// The name cut to 180 pixels in the list font, ended with "..." when cut.
std::string Fitted_Name(const char *name)
{
    std::string text = name ? name : "";
    // The width is measured, not the characters counted. A name that fits stays whole; otherwise
    // characters go from the end until the text and its dots together fit.
    if (Form_Text_Width_In_Font(text.c_str(), LIST_FONT) <= 180) return text;
    while (!text.empty() && Form_Text_Width_In_Font((text + "...").c_str(), LIST_FONT) > 180) text.pop_back();
    return text + "...";
}

} // namespace

void NAD_Draw_List_Flag(int left, int top, int, int, void *data)
{
    const std::string path = Data_Path("NAD\\EuroFlags.bmp");
    if (path.empty() || !data) return;
    const int n = *static_cast<const int *>(data);
    // The flags stand below each other in the picture, 19 pixels apart: index 18 starts at 342 and
    // ends at 360. Only left and top place the flag; its size is fixed.
    pxDrawPartialTransparentDIB(path.c_str(), 0, 19 * n, 25, 19 * n + 18, left, top, left + 24, top + 18, 201,
                                -1, 255, 251, 240);
}

void NAD_Draw_Active_Flag(int x, int y) { NAD_Draw_List_Flag(x, y, x + 24, y + 18, &nad_active_flag); }

void NAD_Draw_Flag(int x1, int y1, int x2, int y2, int x3, int n)
{
    // An index from 20 up falls back to 323 = 19 * 17, the flag in slot 17.
    const int src = n < 20 ? 19 * n : 323;
    pxDrawPartialTransparentDIB("NAD\\EuroFlags.bmp", 0, src, 26, 19, x1, y1, x2, y2, x3, -1, 255, 251, 240);
}

void NAD_Draw_Selection_List(int area)
{
    if (white == -1) {
        white = Nearest_RGB_Color(255, 255, 255);
        dark_red = Nearest_RGB_Color(150, 0, 0);
        blue = Nearest_RGB_Color(0, 100, 150);
    }
    // A click is applied before the area is cleared, so that the redraw already marks the new row.
    // Row numbers count from 1, as 0 means no click: 3 takes entries[2]. The upper bound matters
    // because the registry may have been read again since the click.
    if (pending_row > 0 && pending_row <= NAD_Registry.count)
        NAD_Set_Active_Name(NAD_Registry.entries[pending_row - 1].name);
    pending_row = 0;
    Form_Clear_Area(area);
    int active_top = -1;
    for (int i = 0; i < NAD_Registry.count; ++i) {
        // A reference, not a copy: the address of flag_index given to the drawn box below must
        // point into the registry, not to a variable of this loop.
        NAD_Registry_Entry &e = NAD_Registry.entries[i];
        const int y = 5 + 25 * i;
        // The active row is found by name, not by index, so the mark survives a new scan that
        // moves the entries. Entries without a name are never marked.
        if (e.name && nad_active_name && std::strcmp(e.name, nad_active_name) == 0) {
            Form_Add_Box(area, 2, y - 1, 240, y + 23, white);
            const int k = mask_palette.black;
            Form_Add_Line(area, 2, y - 1, 240, y - 1, k);
            Form_Add_Line(area, 2, y + 23, 240, y + 23, k);
            Form_Add_Line(area, 2, y - 1, 2, y + 23, k);
            Form_Add_Line(area, 240, y - 1, 240, y + 23, k);
            active_top = y;
        }
        Form_Add_Drawn_Box(area, 5, y + 2, 220, y + 27, &e.flag_index, NAD_Draw_List_Flag);
        // The first two registry entries are the built-in sets and are shown in blue.
        Form_Add_Label(area, 37, y + 14, Fitted_Name(e.name).c_str(), LIST_FONT,
                       i < 2 ? blue : mask_palette.black, 0);
        Form_Add_Button(area, 2, y - 1, 220, y + 23, i + 1, &pending_row);
    }
    // The active row is brought into view with some space above it: the fourth row has y 80, so 70
    // to 140 is asked for. Without an active row the range starts above the list.
    const int top = active_top >= 0 ? active_top - 10 : -35;
    Form_Scroll_Into_View(area, 0, top, 100, top + 70);
    Form_Show_Area(area);
}

int NAD_Run_Selection_Dialog(void)
{
    NAD_Scan_Registry();
    // A copy is needed, as each click frees the old name string. had_name keeps "nothing chosen"
    // apart from an empty name, so that cancelling can restore null.
    const std::string kept = nad_active_name ? nad_active_name : "";
    const bool had_name = nad_active_name != nullptr;
    pending_row = 0;
    edit_request = 0;

    Dlg_Sheet_Rec sheet{};
    sheet.title = "Nationale Anwendungsdokumente";
    sheet.area_w = LIST_W;
    sheet.slider = 1;
    sheet.header_h = HEADER_H;
    // 290 - 40 - 20 - 37 = 193 is left for the visible part of the list.
    sheet.area_h = SHEET - 40 - HEADER_H - 37;
    sheet.sheet_h = SHEET;
    sheet.with_ok = 1;
    sheet.help_topic = "NAD_SELECTION_SHEET";
    sheet.centre = &nad_selection_centre;
    sheet.header = Build_Header;
    sheet.build = Build_List;
    const int answer = Dlg_Run_Sheet(sheet);
    // A row clicked with the last event counts for OK as well.
    if (answer == DLG_OK && pending_row > 0 && pending_row <= NAD_Registry.count)
        NAD_Set_Active_Name(NAD_Registry.entries[pending_row - 1].name);
    pending_row = 0;
    // Clicks change the active name while the dialog is still open, so any answer but OK has to
    // put the old one back.
    if (answer != DLG_OK) NAD_Set_Active_Name(had_name ? kept.c_str() : nullptr);
    // Activation follows a cancel too, as the name may have been null or the registry changed; a
    // name not found there becomes "Deutschland".
    return NAD_Activate();
}

// Null names are shown as empty text. The button is bound to choose, which must therefore stay
// valid for as long as the sheet is shown.
void NAD_Build_Missing_Annex_Warning(int area, const char *requested, const char *active, int *choose)
{
    const int font = 266243, black = mask_palette.black, yellow = Nearest_RGB_Color(232, 232, 0);
    Form_Add_Label(area, 10, 20, "Das mit dem Programm verknüpfte NAD", font, black, 0);
    Form_Add_Box(area, 10, 27, 230, 42, yellow);
    Form_Add_Label(area, 14, 38, requested ? requested : "", 69635, black, 0);
    Form_Add_Label(area, 10, 56, "kann nicht gefunden werden.", font, black, 0);
    Form_Add_Label(area, 10, 79, "Um die Stabilität des Programms zu", font, black, 0);
    Form_Add_Label(area, 10, 95, "gewährleisten, wird auf das NAD", font, black, 0);
    Form_Add_Box(area, 10, 102, 230, 117, yellow);
    Form_Add_Label(area, 14, 113, active ? active : "", 69635, black, 0);
    Form_Add_Label(area, 10, 131, "umgeschaltet. Wenn Sie dies", font, black, 0);
    Form_Add_Label(area, 10, 147, "nicht wünschen, wählen Sie", font, black, 0);
    Form_Add_Label(area, 10, 163, "bitte ein anderes NAD aus.", font, black, 0);
    // The caption box shows the button where the picture is not installed.
    Form_Add_Box(area, 173, 124, 213, 165, mask_palette.grey_180);
    Form_Add_Label(area, 176, 148, "wählen", mask_palette.font_small, black, 0);
    const std::string buttons = Data_Path("NAD\\Buttons.bmp");
    Form_Add_Text_Button(area, 173, 124, 40, 41, buttons.c_str(), 598, Nearest_RGB_Color(212, 208, 200), 0,
                         "Anwendungs-\ndokument\nauswählen", 1, choose, nullptr);
}

namespace {

// Lives on the stack of the function that shows the warning, which returns only after the sheet
// has run; the names are borrowed from its caller.
struct Warning {
    const char *requested, *active;
    int choose;
};

void Build_Warning(int area, void *data)
{
    Warning *w = static_cast<Warning *>(data);
    NAD_Build_Missing_Annex_Warning(area, w->requested, w->active, &w->choose);
}

// Gives DLG_OK once the button has set choose, otherwise 0.
int After_Warning(void *data) { return static_cast<Warning *>(data)->choose ? DLG_OK : 0; }

} // namespace

int NAD_Show_Missing_Annex_Warning(const char *requested, const char *active)
{
    if (refresh_mode) {
        // No window and no box: the warning's content in one line on standard
        // error, what is missing and which annex is computed with instead.
        const std::string line =
            std::string("zugverb: das mit der Position verknüpfte NAD \"") + (requested ? requested : "") +
            "\" kann nicht gefunden werden: gerechnet wird mit dem NAD \"" + (active ? active : "") + "\"";
        Err_Line(line.c_str());
        return 0;
    }
    Warning w{requested, active, 0};
    Dlg_Sheet_Rec sheet{};
    sheet.title = "Warnung";
    sheet.area_w = 240;
    sheet.area_h = 174;
    sheet.sheet_h = 40 + 174 + 34;
    sheet.with_ok = 1;
    sheet.no_cancel = 1;
    sheet.centre = &nad_warning_centre;
    sheet.build = Build_Warning;
    sheet.after = After_Warning;
    sheet.data = &w;
    (void)Dlg_Run_Sheet(sheet);
    // 1 only tells the caller that the user wants to choose; the selection dialog is not opened
    // here. Plain OK and refresh mode both give 0.
    return w.choose ? 1 : 0;
}
