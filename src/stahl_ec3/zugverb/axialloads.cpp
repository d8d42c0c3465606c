// Page 4 of the main window, the internal forces.
#include "stahl_ec3/zugverb/axialloads.h"

#include "output/basepath.h"
#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/keyimport.h"
#include "ui/kivtool.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/tabedit.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int axial_load_table = -1;
int axial_frame_import_request = 0, axial_file_import_request = 0, axial_clear_table_request = 0;

namespace {

struct Table_Place {
    int area = -1, x = 0, y = 0;
} table_place;

void Pad_Name(char *name)
{
    size_t n = strnlen(name, 40);
    memset(name + n, ' ', 40 - n);
    name[40] = 0;
}

void Create_Table()
{
    Axial_Load_Row templ;
    memset(templ.name, ' ', 40);
    templ.name[40] = 0;
    templ.N_Ed_kN = 0;
    const int x = table_place.x, y = table_place.y;
    axial_load_table = Table_Create(table_place.area, y + 70, x + 5, x + 605, 22, sizeof(Axial_Load_Row),
                                    Axial_Draw_Load_Row);
    if (axial_load_table < 0) return;
    Table_Set_Template_Row(axial_load_table, &templ);
    Table_Set_Row_Control(axial_load_table, 4, -3, 10);
    Table_Set_Row_Control(axial_load_table, 1, 0, -2);
    Table_Set_Row_Control(axial_load_table, 2, 19, -2);
    Table_Set_Row_Control(axial_load_table, 3, 3, -2);
    Table_Set_Max_Rows(axial_load_table, AXIAL_MAX_LOADS);
    Table_Ask_Before_Delete(axial_load_table);
}

// One label of a question's rows, then the next row.
void Question_Line(int area, int x, int *y, const char *text, bool emphasised)
{
    Form_Add_Label(area, x, *y, text, emphasised ? mask_palette.font_bold : mask_palette.font_normal,
                   mask_palette.black, 0);
    *y += 16;
}

// The import's limits: the most combinations, then (emphasised) the values
// of each, in the singular or the plural form.
void Limit_Lines(int area, int x, int *y, const Axial_Import_Info *info, const char *one, const char *several)
{
    char text[96];
    snprintf(text, sizeof text, "Es können maximal %d Lastkombinationen", info->maximum);
    Question_Line(area, x, y, text, false);
    snprintf(text, sizeof text, info->values == 1 ? one : several, info->values);
    Question_Line(area, x, y, text, true);
}

// The columns beside the table, from the left of the utilisations: the
// number in its frame, then the verdict, then the button of the governing
// combination (its picture 20 pixels left of its x), each clear of the next.
constexpr int kNumberW = 60, kVerdictX = 70, kVerdictW = 150, kGoverningX = kVerdictX + kVerdictW + 25;

// A calculation that refused its input (or could not verify a
// combination) gives no verdict on any row, as page 1 gives none: the
// utilisations it leaves are no results.
bool Calculation_Refused(const Axial_Rec *rec) { return rec->calc_error != 0; }

// The utilisation of each combination beside its row, drawn from the
// results of the last calculation (made when a value was stored, rows
// changed or the page was opened, never here). A combination without a
// number says why: 0 kN has nothing to verify; after a refused calculation
// every other one names the rule page 1 names first, in the row's room up to
// the box's right; otherwise one with no number was not verified. Only the
// rows in view are drawn.
void Draw_Row_Utilisations(int x1, int y1, int x2, int, void *data)
{
    const Axial_Rec *rec = static_cast<const Axial_Rec *>(data);
    int view_left, view_top, view_right, view_bottom;
    pxQVwp(&view_left, &view_top, &view_right, &view_bottom);
    const int n = std::min(rec->result_count, Table_Row_Count(axial_load_table));
    const int old_font = Pop_RFont(mask_palette.font_normal);
    const std::string refused =
        Calculation_Refused(rec) ? Axial_Refusal_Line(rec, x2 - x1 - 8, mask_palette.font_normal) : "";
    for (int i = 0; rec->results && i < n; ++i) {
        const int y = y1 + 12 + 22 * i;
        if (y + 4 < view_top || y - 13 > view_bottom) continue; // the text's glyphs: 13 above, 4 below
        const double u = rec->results[i].utilisation;
        const bool unloaded = i < rec->load_count && !Axial_Load_Has_Force(rec->loads[i]);
        if (Calculation_Refused(rec) && !unloaded) {
            pxFgc(mask_palette.red);
            pxText(x1 + 4, y, refused.c_str());
            continue;
        }
        if (unloaded || !(u >= 0)) { // 0 kN, or no number at all (also NaN)
            pxFgc(unloaded ? mask_palette.grey_130 : mask_palette.red);
            pxText(x1 + kVerdictX, y, unloaded ? "N = 0: kein Nachweis" : "nicht nachgewiesen !!");
            continue;
        }
        // The verdict as the report gives it: the rounded value, and past the
        // limit its sign and words. No more than four digits: beyond 999.9 and
        // below 0.01 the bound.
        const Nachweis_U_Text t = Nachweis_Format_U(u);
        std::string text = t.number;
        if (u > 999.9)
            text = "> 999.9";
        else if (u < 0.01)
            text = "< 0.01";
        pxFgc(t.ok ? mask_palette.blue : mask_palette.red);
        pxText(x1 + 4, y, text.c_str());
        if (!t.ok) {
            const std::string verdict = std::string(t.relation) + " 1  " + Nachweis_Verdict_Words(false);
            pxText(x1 + kVerdictX, y, verdict.c_str());
        }
    }
    Push_RFont(old_font);
}

} // namespace

void Axial_Import_Forces_Text(int area, int x, int *y, void *data)
{
    const Axial_Import_Info *info = static_cast<const Axial_Import_Info *>(data);
    if (!info || !info->enabled) return;
    Question_Line(area, x, y, "Es werden die im Anschlussknoten wirkenden", false);
    Question_Line(area, x, y, "Schnittgrößen importiert.", false);
    // One value per combination comes from one cut, more from the cuts on
    // both sides of the node.
    if (info->values == 1) {
        Question_Line(area, x, y, "Dazu muss im exportierenden Orvo-Programm", false);
        Question_Line(area, x, y, "ein Schnitt festgelegt sein.", true);
    } else {
        Question_Line(area, x, y, "Dazu müssen im exportierenden Orvo-Programm", false);
        Question_Line(area, x, y, "zwei Schnitte (links und rechts des Anschlussknotens)", true);
        Question_Line(area, x, y, "festgelegt sein.", false);
    }
    Limit_Lines(area, x, y, info, "mit je %d Wert in die Tabelle übernommen werden.",
                "mit je %d Werten in die Tabelle übernommen werden.");
}

void Axial_Import_File_Text(int area, int x, int *y, void *data)
{
    const Axial_Import_Info *info = static_cast<const Axial_Import_Info *>(data);
    if (!info || !info->enabled) return;
    Question_Line(area, x, y, "Es werden die im Anschlussknoten wirkenden Schnittgrößen", false);
    Question_Line(area, x, y, "importiert.", false);
    Question_Line(area, x, y, "Die Schnittgrößen werden von einer Textdatei im Ascii-Format", false);
    Question_Line(area, x, y, "eingelesen und an die bestehende Tabelle angehängt.", false);
    Question_Line(area, x, y, "Die Datei muss zunächst das Steuerwort '#S' enthalten,", true);
    Question_Line(area, x, y, "anschließend werden die Einlesewerte erwartet.", false);
    Limit_Lines(area, x, y, info, "mit genau %d Wert je Kombination eingelesen werden.",
                "mit genau %d Werten je Kombination eingelesen werden.");
    Question_Line(area, x, y, "Die Trennung erfolgt durch Leerzeichen oder Semikola,", false);
    Question_Line(area, x, y, "die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false);
}

void Axial_Draw_Load_Row(int, int area, int x, int y, void *data)
{
    Axial_Load_Row *row = static_cast<Axial_Load_Row *>(data);
    Form_Add_Number_Field(area, x + 47, y + 10, &row->N_Ed_kN, "%8.2f", mask_palette.font_normal,
                          mask_palette.black, nullptr);
    row->name[40] = 0;
    Pad_Name(row->name);
    Form_Add_Text_Field(area, x + 129, y + 10, row->name, mask_palette.font_normal, mask_palette.black,
                        nullptr);
}

const char *Axial_Load_Picture(int type)
{
    // A type outside the table shows the first type's picture.
    const Axial_Type_Rec *row = Axial_Type(type);
    return (row ? row : Axial_Type(AXIAL_TYPE_BOLTED_DIRECT))->load_picture;
}

void Axial_Build_Load_Page(Axial_Rec *rec, int area, int x, int *y)
{
    Form_Add_Picture(area, "EC3_zuglasten.bmp", x, *y, x + 600, *y + 65, -1);
    // The table's head over the row fields (rows from y + 70, their fields 10 lower), units as typed.
    const int head = *y + 58, font = mask_palette.font_normal, black = mask_palette.black;
    Mask_Add_Symbol(area, x + 52, head, "N", x + 63, "Ed", black);
    Form_Add_Label(area, x + 82, head, "[kN]", font, black, 0);
    Form_Add_Label(area, x + 134, head, "Bezeichnung", font, black, 0);
    if (axial_load_table >= 0) return;
    table_place = {area, x, *y};
    Create_Table();
    if (axial_load_table < 0) return;
    for (int i = 0; i < rec->load_count; ++i) {
        Axial_Load_Row row;
        snprintf(row.name, sizeof row.name, "%s", rec->loads[i].name);
        Pad_Name(row.name);
        row.N_Ed_kN = Unit_N_To_kN(rec->loads[i].N_Ed);
        Table_Append_Row(axial_load_table, &row);
    }
}

void Axial_Refresh_Load_Page(void)
{
    if (axial_load_table >= 0) Table_Show_Row_Menu(axial_load_table);
}

namespace {

// The area's stored callback on page 4: a value stored in a cell (also
// between the cells the table editor goes through without leaving). With
// automatic calculation the rows are copied into the record, the table
// staying, and the combinations are calculated once, here; the page's
// drawing only shows the result.
void Load_Stored(void *data)
{
    Axial_Rec *rec = static_cast<Axial_Rec *>(data);
    if (!rec->auto_calc) {
        axial_results_current = 0;
        return;
    }
    Axial_Mask_To_Record(rec);
    Axial_Copy_Loads_From_Table(rec);
    Axial_Calculate_For_Window(rec);
    Axial_Record_To_Mask(rec);
    axial_results_current = 1;
}

} // namespace

void Axial_Build_Forces_Page(int area, int dx, int dy, int right_edge)
{
    static int has_tool = -1;
    if (has_tool < 0) has_tool = Tool_Has_Forces_Selector();
    Mask_Reset_Field_Positions();
    const int x = dx + 30;
    int y = dy + 50;
    const int font = mask_palette.font_normal, black = mask_palette.black;
    // Everything above the rows is the page's head, which stays in place
    // while the rows scroll.
    Form_Begin_Head(area);
    if (has_tool) {
        Form_Add_Label(area, x, y, "Schnittgrößen aus       Bauteil importieren", font, black, 0);
        Form_Add_Picture(area, "SniOrvo.bmp", x + 105, y - 14, x + 140, y + 6, -1);
        Form_Add_Text_Button(area, x + 270, y - 20, 51, 33, "SniGrImportButton.bmp", 0, -1, 0,
                             Dlg_Forces_Import_Caption(), 1, &axial_frame_import_request, nullptr);
        Form_Set_Button_Face(area, "Import");
        y += 45;
        Form_Add_Label(area, x, y, "Schnittgrößen aus Text-Datei einlesen", font, black, 0);
        Form_Add_Text_Button(area, x + 270, y - 20, 51, 36, "SniGrImportButton.bmp", 1, -1, 0,
                             "Schnittgrößen\naus Text-Datei\neinlesen", 1, &axial_file_import_request,
                             nullptr);
        Form_Set_Button_Face(area, "Text-\nDatei");
        y += 45;
        Form_Add_Label(area, x, y, "Tabelle löschen", font, black, 0);
        Form_Add_Text_Button(area, x + 270, y - 20, 51, 36, "SniGrImportButton.bmp", 2, -1, 0,
                             "Tabelle löschen", 1, &axial_clear_table_request, nullptr);
        Form_Set_Button_Face(area, "Tabelle\nlöschen");
    } else {
        axial_frame_import_request = axial_file_import_request = 0;
        Form_Add_Box(area, x - 5, y - 16, x + 130, y + 8, mask_palette.grey_180);
        Mask_Add_Action_Button(area, x + 20, y, &axial_clear_table_request, "Tabelle löschen", 0);
    }
    y += 10 + 12;
    const int table_y = y;
    Axial_Build_Load_Page(&axial_main_rec, area, x, &y);

    const Axial_Rec *rec = &axial_main_rec;
    const bool utilisations = rec->auto_calc && axial_results_current && rec->results;
    const int ux = x + 640, uy = table_y + 70, right = ux + kVerdictX + kVerdictW;
    if (utilisations) {
        // The head between two rules, as the table's: the symbol and its
        // unit over the numbers, "Nachweis" over the verdicts; the name of
        // the column above.
        Form_Add_Label(area, ux, uy - 32, "Ausnutzung", font, black, 0);
        Form_Add_Line(area, ux, uy - 26, right, uy - 26, mask_palette.grey_130);
        Form_Add_Label(area, ux + 4, uy - 10, "U", font, black, 0);
        Form_Add_Label(area, ux + 16, uy - 10, "[-]", font, black, 0);
        Form_Add_Label(area, ux + kVerdictX, uy - 10, "Nachweis", font, black, 0);
        Form_Add_Line(area, ux, uy - 4, right, uy - 4, mask_palette.grey_130);
    }
    // The rows begin at the band of the first (6 above its top).
    Form_End_Head(area, uy - 6);
    Form_Add_Picture(area, Axial_Load_Picture(rec->type), 590, 400, 930, 630, -1);
    Axial_Refresh_Load_Page();
    if (utilisations) {
        const int n = std::min(rec->result_count, Table_Row_Count(axial_load_table));
        for (int i = 0; i < n; ++i) {
            const double u = rec->results[i].utilisation;
            const int ry = uy + 22 * i + 10;
            // A refused calculation has no numbers to frame and no governing combination.
            if (Calculation_Refused(rec)) continue;
            Form_Add_Box(area, ux, ry - 12, ux + kNumberW, ry + 4, Nearest_RGB_Color(228, 228, 228));
            // A combination without force is not computed: it never governs.
            const bool unloaded = i < rec->load_count && !Axial_Load_Has_Force(rec->loads[i]);
            if (!unloaded && std::fabs(u - rec->max_utilisation) < 0.001)
                Mask_Add_Action_Button(area, ux + kGoverningX, ry, &axial_view_request, "maßgeb. Lk", 0);
        }
        // A refused calculation's rows name its rule in the room of the verdicts and of the
        // governing combination's button, which it has none of, up to the page's edge.
        const int box_right = Calculation_Refused(rec) ? std::max(right, right_edge - 20) : right;
        Form_Add_Drawn_Box(area, ux, uy - 2, box_right, uy + 22 * n, &axial_main_rec, Draw_Row_Utilisations);
    }
    Form_Set_Area_Stored_Callback(area, Load_Stored, &axial_main_rec);
}

int Axial_Read_Load_File(FILE *file, Axial_Load_Row *rows, int table_rows, char *error, int error_size)
{
    const int limit = AXIAL_MAX_LOADS - table_rows;
    auto refuse = [&](const char *format, int line) {
        snprintf(error, error_size, format, line);
        return -1;
    };
    char line[258];
    int count = 0, line_no = 0;
    bool in_block = false, block_seen = false;
    while (fgets(line, sizeof line, file)) {
        ++line_no;
        size_t n = strlen(line);
        if (n == sizeof line - 1 && line[n - 1] != '\n')
            return refuse("Zeile %d der Datei ist länger als 255 Zeichen.", line_no);
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
        if (line[0] == '#') {
            if (block_seen) break;
            in_block = line[1] == 'S';
            block_seen = in_block;
            continue;
        }
        if (!in_block) continue;
        char *p = line;
        while (*p == ' ' || *p == ';' || *p == '\t') ++p;
        if (!*p) continue;
        char token[64];
        size_t t = 0;
        while (*p && *p != ' ' && *p != ';' && *p != '\t' && t < sizeof token - 1)
            token[t++] = *p == ',' ? '.' : *p, ++p;
        token[t] = 0;
        // The same number reader as every other file of the program: a finite plain decimal.
        const char *end = nullptr;
        double v = 0;
        if (Util_Parse_Finite(token, &end, &v) != 0 || *end)
            return refuse("Zeile %d: der Wert ist keine Zahl.", line_no);
        while (*p == ' ' || *p == ';' || *p == '\t') ++p;
        size_t name_len = strlen(p);
        while (name_len > 0 && p[name_len - 1] == ' ') --name_len;
        if (name_len > 40) return refuse("Zeile %d: die Bezeichnung ist länger als 40 Zeichen.", line_no);
        if (count >= limit) {
            // The rows already in the table count: the refusal says so, and
            // what makes room.
            const std::string counted =
                table_rows == 0   ? ""
                : table_rows == 1 ? ", die Zeile der Tabelle zählt mit"
                                  : ", die " + std::to_string(table_rows) + " Zeilen der Tabelle zählen mit";
            const char *advice = table_rows == 0 ? "Bitte die Datei kürzen."
                                                 : "Bitte Zeilen der Tabelle löschen (rotes Kreuz oder "
                                                   "\"Tabelle löschen\") oder die Datei kürzen.";
            snprintf(error, error_size,
                     "Die Datei enthält mehr als %d Lastkombinationen:\nhöchstens %d je "
                     "Position%s.\n%s",
                     limit, AXIAL_MAX_LOADS, counted.c_str(), advice);
            return -1;
        }
        Axial_Load_Row &row = rows[count++];
        memcpy(row.name, p, name_len);
        row.name[name_len] = 0;
        if (name_len == 0) strcpy(row.name, " ");
        row.N_Ed_kN = v;
    }
    return count;
}

int Axial_Import_Load_File(const char *path)
{
    FILE *f = Util_Fopen_Path(path, "r");
    if (!f) {
        Util_Tell_Open_Failed(path, errno);
        return 0;
    }
    std::vector<Axial_Load_Row> rows(AXIAL_MAX_LOADS);
    char error[256] = "";
    const int table_rows = axial_load_table >= 0 ? Table_Row_Count(axial_load_table) : 0;
    const int n = Axial_Read_Load_File(f, rows.data(), table_rows, error, sizeof error);
    fclose(f);
    if (n < 0) {
        char text[320];
        snprintf(text, sizeof text, "Die Schnittgrößen wurden nicht eingelesen:\n%s", error);
        PrintMessage(text);
        return 0;
    }
    if (n == 0) {
        PrintMessage(
            "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das Dateiformat.");
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        Pad_Name(rows[i].name);
        Table_Append_Row(axial_load_table, &rows[i]);
    }
    return 1;
}

int Axial_Load_Request_Pending(void)
{
    return axial_frame_import_request || axial_file_import_request || axial_clear_table_request ||
           axial_view_request;
}

int Axial_Handle_Load_Page(void)
{
    if (axial_load_table < 0) return 0;
    if (axial_frame_import_request) {
        axial_frame_import_request = 0;
        Axial_Import_Info info = {1, 1, AXIAL_MAX_LOADS};
        // The desktop's selection tool is not part of this installation:
        // after the question it answers as a cancelled tool does, and the
        // table stays as it is.
        (void)Dlg_Question(1, 330, 140, nullptr, &info, Axial_Import_Forces_Text);
        return -1;
    }
    if (axial_file_import_request) {
        axial_file_import_request = 0;
        Axial_Import_Info info = {1, 1, AXIAL_MAX_LOADS};
        if (Dlg_Question(1, 390, 210, nullptr, &info, Axial_Import_File_Text)) {
            char path[261];
            if (Util_File_Dialog_Ask_Path(0, path, sizeof path) && Axial_Import_Load_File(path)) return 2;
        }
        return -1;
    }
    if (axial_clear_table_request) {
        axial_clear_table_request = 0;
        if (!Dlg_Ask_Yes_No("Sollen alle Lastkombinationen der Tabelle gelöscht werden?")) return -1;
        Table_Free_Rows(axial_load_table);
        Create_Table();
        Axial_Refresh_Load_Page();
        return 2;
    }
    if (axial_view_request) {
        // "maßgeb. Lk": the short report of the governing combination, shown
        // at the click (the report takes the table's rows into the record).
        axial_view_request = 0;
        Axial_View_Output();
        return -1;
    }
    const int r = Table_Edit(axial_load_table);
    return r == 1 ? -1 : r;
}

void Axial_Loads_From_Table(Axial_Rec *rec)
{
    if (axial_load_table < 0) return;
    Axial_Copy_Loads_From_Table(rec);
    Table_Free_Rows(axial_load_table);
    axial_load_table = -1;
}

void Axial_Copy_Loads_From_Table(Axial_Rec *rec)
{
    if (axial_load_table < 0) return;
    const int n = std::max(1, Table_Row_Count(axial_load_table));
    Axial_Alloc_Loads(rec, n);
    int i = 0;
    for (void *p = Table_First_Row(axial_load_table); p && i < n; p = Table_Next_Row(axial_load_table), ++i) {
        const Axial_Load_Row *row = static_cast<const Axial_Load_Row *>(p);
        char name[41];
        memcpy(name, row->name, 40);
        name[40] = 0;
        size_t len = strlen(name);
        while (len > 0 && name[len - 1] == ' ') name[--len] = 0;
        Axial_Set_Load_Name(&rec->loads[i], name);
        // A cell that holds no number keeps the combination at 0 N.
        rec->loads[i].N_Ed = std::isfinite(row->N_Ed_kN) ? Unit_kN_To_N(row->N_Ed_kN) : 0;
    }
}

void Axial_Build_Page2(int, int, int, int) {}
void Axial_Build_Page3(int, int, int, int) {}
void Axial_Build_Page5(int, int, int, int) {}
