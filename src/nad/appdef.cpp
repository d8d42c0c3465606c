// Scan of the application definition files and the used-parts queries.
#include "nad/appdef.h"

#include "nad/nadio.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

int nad_app_number = -1;
int nad_app_undefined = 0;
int nad_ec3_parts[10] = {};
Dlg_Centre nad_display_options_centre;

namespace {

// Only the first app_count entries are valid. Each owns its strings, which Free_Entry releases.
NAD_App_Def app_table[NAD_APP_DEF_SIZE];
int app_count = 0;
int app_scanned = 0;
// 0 shows all rules, 1 the view of the entry at app_selected_index. Both are plain ints because
// the radio buttons of the options sheet write straight into them.
int app_selected = 0;
int app_selected_index = 0;

void Free_Entry(NAD_App_Def *e)
{
    std::free(e->name);
    std::free(e->service);
    for (char *&s : e->flag_strings) {
        std::free(s);
        s = nullptr;
    }
    *e = NAD_App_Def{};
}

// Quoted text on the line after a keyword line; empty when there is none.
std::string Quoted_After(FILE *file, const char *keyword, bool skip_line)
{
    if (!NAD_Find_Keyword(file, keyword, nullptr)) return std::string();
    char line[200];
    // With skip_line one more line is passed over before the quoted text is read, as "#GROUP"
    // needs.
    if (skip_line && !NAD_Read_Line(file, line, sizeof line)) return std::string();
    char text[100];
    NAD_Read_Quoted(file, text);
    return text;
}

void Read_Definition(const std::string &folder, const std::string &path, int number)
{
    FILE *file = NAD_Open(path.c_str(), "r");
    if (!file) return;
    int n = 0;
    // A file without "#NADS", with the value 0 there, or met when the table is full adds no entry.
    if (!NAD_Find_Keyword(file, "#NADS", &n) || n == 0 || app_count >= NAD_APP_DEF_SIZE) {
        std::fclose(file);
        return;
    }
    NAD_App_Def &e = app_table[app_count];
    e = NAD_App_Def{};
    // The sign selects the format: a negative number announces ten words, a positive one is itself
    // the bit mask of the Eurocodes.
    if (n < 0) {
        // Ten words follow the keyword line, one flag string per Eurocode.
        for (int k = 0; k < 10; k++) {
            char word[200];
            if (std::fscanf(file, "%199s", word) != 1) break;
            // A lone "0" leaves the string null and the bit clear. The words "0 1 0 1011" followed
            // by six "0" set bits 1 and 3, so mask becomes 2 + 8 = 10, and string 3 holds the part
            // flags "1011".
            if (std::strlen(word) > 1 || std::strcmp(word, "1") == 0) {
                e.flag_strings[k] = NAD_Dup_Text(word);
                e.mask |= 1 << k;
            }
        }
        e.has_list = 1;
    } else {
        e.mask = n;
        e.has_list = 0;
    }
    std::string name = Quoted_After(file, "#NAME", false);
    if (name.empty()) name = folder;
    std::string service = Quoted_After(file, "#SERVICE", false);
    if (service.empty()) service = "Bauteil";
    std::string group = Quoted_After(file, "#GROUP", true);
    // A group text takes precedence over the service text and over its default.
    if (!group.empty()) service = group;
    e.name = NAD_Dup_Text(name.c_str());
    if (e.name) Util_Convert_To_Upper(e.name);
    e.service = NAD_Dup_Text(service.c_str());
    e.number = number;
    // The entry counts only from here on, after all its fields are filled.
    app_count++;
    std::fclose(file);
}

void Look_Up_Running_Application(void)
{
    nad_app_number = -1;
    const int running = CurOb_Application_Number();
    // Number 0 means that no application is known and skips the search. The first entry with the
    // running number wins.
    for (int i = 0; running != 0 && i < app_count; i++) {
        if (app_table[i].number == running) {
            app_selected = 1;
            app_selected_index = i;
            nad_app_number = running;
            nad_app_undefined = 0;
            return;
        }
    }
    app_selected = 0;
    app_selected_index = 0;
    // 0 and not -1, so that NAD_Find_App_Definition does not repeat a search that found nothing.
    nad_app_number = 0;
    nad_app_undefined = 1;
}

} // namespace

void NAD_Scan_App_Definitions(void)
{
    // The table is read once. The flag is set only at the end, so a call that finds no EXEC
    // setting or no folder leaves the next call free to try again.
    if (app_scanned) return;
    const char *env = NAD_Env("EXEC");
    if (!env) return;
    const std::string exec = env;
    // Room for every name a folder can hold (NAME_MAX), not for a whole path.
    char folder[NAME_MAX + 1];
    DOS_Find_Handle dirs = DOSFindFirstDirectory((exec + "\\*.*").c_str(), folder, sizeof folder);
    if (!dirs) return;
    for (int i = 0; i < app_count; i++) Free_Entry(&app_table[i]);
    app_count = 0;
    do {
        const std::string dir = exec + "\\" + folder;
        char file[NAME_MAX + 1];
        DOS_Find_Handle files = DOSFindFirstFile((dir + "\\APP*.DEF").c_str(), file, sizeof file);
        // In this do-while loop, continue jumps to the condition, so the search still moves on to
        // the next folder.
        if (!files) continue;
        do {
            int number = 0;
            // Skips the three letters "APP" and reads up to four digits: "APP0150.DEF" gives 150.
            // Names without a number, or with one below 1, are passed over.
            if (std::sscanf(file + 3, "%4d", &number) != 1 || number < 1) continue;
            Read_Definition(folder, dir + "\\" + file, number);
        } while (DOSFindNext(files, file, sizeof file));
        DOSFindClose(files);
    } while (DOSFindNext(dirs, folder, sizeof folder));
    DOSFindClose(dirs);
    Look_Up_Running_Application();
    app_scanned = 1;
}

int NAD_Find_App_Definition(void)
{
    if (nad_app_number == -1) Look_Up_Running_Application();
    return nad_app_number;
}

int NAD_App_Uses_Part(int k, int p)
{
    // Without a selected application, or for a Eurocode outside 0 to 9, nothing is filtered and
    // the part counts as used.
    if (!app_selected || k < 0 || k > 9) return 1;
    const char *s = app_table[app_selected_index].flag_strings[k];
    // A Eurocode without a string is not restricted either.
    if (!s) return 1;
    // A position behind the end of the string is unused. For "1011", part 1 gives 0, part 2 gives
    // 1 and part 4 gives 0.
    if (p < 0 || p >= static_cast<int>(std::strlen(s))) return 0;
    return s[p] != '0' ? 1 : 0;
}

int NAD_App_Has_Parts_List(void)
{
    // Reporting a list when nothing is selected sends NAD_Set_Used_EC3_Parts through
    // NAD_App_Uses_Part, which then answers 1 for all ten parts.
    if (!app_selected) return 1;
    return app_table[app_selected_index].has_list;
}

void NAD_Set_Used_EC3_Parts(void)
{
    for (int &f : nad_ec3_parts) f = 0;
    if (NAD_App_Has_Parts_List()) {
        for (int p = 0; p < 10; p++) nad_ec3_parts[p] = NAD_App_Uses_Part(3, p);
        return;
    }
    auto set = [](std::initializer_list<int> positions) {
        for (int p : positions) nad_ec3_parts[p] = 1;
    };
    // An application that has only a mask gets its parts from its number: 151 sets flags 0, 1, 4
    // and 5. A number not listed here leaves all ten at 0.
    switch (NAD_Find_App_Definition()) {
    case 150:
        set({0, 1, 2, 3});
        break;
    case 151:
        set({0, 1, 4, 5});
        break;
    case 152:
    case 153:
        set({0, 1, 2});
        break;
    case 154:
        set({0, 1, 2, 6});
        break;
    case 34:
    case 242:
        set({0, 4});
        break;
    default:
        break;
    }
}

const NAD_App_Def *NAD_Get_App_Definitions(int *count)
{
    // The pointer returned below leads to the live table, so its strings are valid only until
    // NAD_Forget_App_Definitions frees them.
    if (count) *count = app_count;
    return app_table;
}

void NAD_Forget_App_Definitions(void)
{
    for (int i = 0; i < app_count; i++) Free_Entry(&app_table[i]);
    app_count = 0;
    app_scanned = 0;
    // The selection goes too, even one made in the options sheet, because its index would point
    // into an empty table.
    app_selected = 0;
    app_selected_index = 0;
    nad_app_number = -1;
    nad_app_undefined = 0;
}

namespace {

// The rows of the options sheet: all rules, or the view of one application.
void Build_Display_Options(int area, void *)
{
    // Static, so that the address given to the buttons outlives this function. The application
    // rows below pass app_selected in its place, which ties them to the second main button.
    static int always_active = 1;
    const int font = mask_palette.font_normal, black = mask_palette.black;
    Form_Add_Radio_Button(area, 30, 20, "alle Regeln darstellen", font, black, 0, &app_selected,
                          &always_active);
    Form_Add_Radio_Button(area, 30, 38, "Darstellung optimieren für", font, black, 1, &app_selected,
                          &always_active);
    const int grey = Nearest_RGB_Color(150, 150, 150);
    for (int i = 0; i < app_count; i++) {
        // Rows stand 18 pixels apart, so the third one (i = 2) lies at 58 + 36 = 94.
        const int y = 58 + 18 * i;
        Form_Add_Radio_Button(area, 50, y, app_table[i].name ? app_table[i].name : "", font, black, i,
                              &app_selected_index, &app_selected);
        const std::string service =
            std::string("(") + (app_table[i].service ? app_table[i].service : "") + ")";
        Form_Add_Label(area, 120, y, service.c_str(), font, grey, 0);
    }
}

} // namespace

int NAD_Display_Options_Sheet(void)
{
    NAD_Scan_App_Definitions();
    if (app_count == 0) app_selected = 0;
    // Cancel leaves the view as it was, though the radio buttons change the
    // selection while the sheet is open.
    const int kept_selected = app_selected, kept_index = app_selected_index;
    // Ten applications give 180 + 130 = 310 pixels and an area of 310 - 77 = 233, which holds the
    // last row at 220. Taller sheets are limited below and rely on the slider.
    int height = 18 * app_count + 130;
    if (height >= NPIXEL_Y - 59) height = NPIXEL_Y;
    Dlg_Sheet_Rec sheet{};
    sheet.title = "Darstellungsoptionen";
    sheet.area_w = 320 - 20 - 17;
    sheet.slider = 1;
    sheet.sheet_h = height;
    sheet.area_h = height - 40 - 37;
    sheet.with_ok = 1;
    sheet.centre = &nad_display_options_centre;
    sheet.build = Build_Display_Options;
    if (Dlg_Run_Sheet(sheet) != DLG_OK) {
        app_selected = kept_selected;
        app_selected_index = kept_index;
        return 0;
    }
    // An index outside the table falls back to all rules before the next line uses it.
    if (app_count == 0 || app_selected_index < 0 || app_selected_index >= app_count) app_selected = 0;
    // The choice replaces the running application for later queries. Since the value is never -1
    // here, NAD_Find_App_Definition does not look up the running one again.
    nad_app_number = app_selected ? app_table[app_selected_index].number : 0;
    nad_app_undefined = app_selected ? 0 : 1;
    return 1;
}
