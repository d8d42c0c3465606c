// Keyword text import and the file dialog.
#include "ui/keyimport.h"

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/cp850.h"
#include "platform/kivfile.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

double keyword_value_table[KEYWORD_TABLE_SIZE];

namespace {

enum { PATH_MAX_CHARS = 260 };

Dlg_Centre file_dialog_centre;
char remembered_path[PATH_MAX_CHARS + 1];
// The desktop's chooser starts in this folder: at first the drive's root,
// then the folder of the file last chosen with it.
char chooser_start_folder[PATH_MAX_CHARS + 1] = "C:\\";
enum { EVENT_BROWSE = 17 };
constexpr int kBrowseX = 387; // the browse button's left edge in the dialog's rows
constexpr int kFieldX = 2;    // the path field's text starts here
int browse_request;
int dialog_writes;

// The field is the remembered path, padded with blanks to its full length
// (an edit gives the text back without them).
void Pad_Path()
{
    const size_t used = std::strlen(remembered_path);
    std::memset(remembered_path + used, ' ', PATH_MAX_CHARS - used);
    remembered_path[PATH_MAX_CHARS] = 0;
}

void File_Dialog_Rows(int area, void *)
{
    Pad_Path();
    Form_Add_Label(area, 1, 12,
                   "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", mask_palette.font_normal,
                   mask_palette.black, 0);
    Form_Add_Text_Field(area, kFieldX, 36, remembered_path, mask_palette.font_normal, mask_palette.black,
                        nullptr);
    // The field edits as many characters as fit left of the browse button
    // (a longer path scrolls in its editor) and shows the path in its own
    // characters in the same room, its end visible.
    Form_Set_Text_Field_Length(area, (kBrowseX - kFieldX - 6) /
                                         (Form_Text_Width_In_Font("X", mask_palette.font_normal) + 1));
    // (The field's box begins 6 pixels left of its text; 4 pixels apart from the button.)
    Form_Set_Text_Field_Path(area, kBrowseX - 4 - (kFieldX - 6));
    // The browse button right of the field opens the desktop's file chooser.
    Form_Add_Text_Button(area, kBrowseX, 21, 18, 18, "expl_but.bmp", 0, 0xC0C0C0, 0, "Datei suchen",
                         EVENT_BROWSE, &browse_request, nullptr);
}

// After a click on the browse button: the file chosen there becomes the
// path, and its folder the chooser's next start folder.
int File_Dialog_After(void *)
{
    if (browse_request != EVENT_BROWSE) return 0;
    browse_request = 0;
    InitKIVGetFileNameEx("Dateiname", chooser_start_folder, "alle Dateien (*.*)", dialog_writes ? 8196 : 4105,
                         PATH_MAX_CHARS + 1);
    char name[PATH_MAX_CHARS + 1];
    if (KIVGetFileNameEx(name) != 0) return 0;
    std::memcpy(remembered_path, name, std::strlen(name) + 1);
    const char *slash = std::strrchr(name, '/');
    if (!slash) slash = std::strrchr(name, '\\');
    if (slash) {
        const size_t n = static_cast<size_t>(slash - name) + 1;
        std::memcpy(chooser_start_folder, name, n);
        chooser_start_folder[n] = 0;
    }
    return 0;
}

bool Is_Separator(char c) { return c == ' ' || c == ';' || c == '\t'; }

// One line of at most 255 characters without its line end ("\n" or "\r\n");
// 0 at the end of the file, -1 for a longer line (its rest is read).
int Read_Line(FILE *stream, char *line)
{
    if (!std::fgets(line, KEYWORD_LINE_MAX + 2, stream)) return 0;
    size_t n = std::strlen(line);
    if (n > 0 && line[n - 1] == '\n')
        line[--n] = 0;
    else if (n > KEYWORD_LINE_MAX) {
        int c;
        while ((c = std::fgetc(stream)) != EOF && c != '\n') {
        }
        return -1;
    }
    if (n > 0 && line[n - 1] == '\r') line[--n] = 0;
    return 1;
}

// The token as a single-precision number; false when it is none, or not finite.
[[nodiscard]] bool Token_Value(const char *token, double *value)
{
    const char *end = nullptr;
    double v = 0;
    if (Util_Parse_Finite(token, &end, &v) != 0 || *end) return false;
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) return false;
    *value = f;
    return true;
}

// The reading of one block (steps shared by both readers): rows of n values,
// row r from values[r * step]; stops at the limit of m * n values. Returns the
// rows read. back_to_keyword: the stream is put back at the "#" line that
// ended the block.
int Read_Block(FILE *stream, double *values, int n, int step, int m, char *texts, int text_length,
               char keyword, bool back_to_keyword)
{
    char line[KEYWORD_LINE_MAX + 2];
    char current = 0;
    bool in_wanted = false;
    int r = 0, j = 0;
    const long total = static_cast<long>(m) * n;
    for (;;) {
        const long here = std::ftell(stream);
        const int got = Read_Line(stream, line);
        if (got == 0) break;
        if (got < 0) {
            if (current == keyword) break; // a line too long for the import
            continue;
        }
        if (line[0] == '#') {
            if (in_wanted) {
                if (back_to_keyword && here >= 0) (void)std::fseek(stream, here, SEEK_SET);
                break;
            }
            current = line[1];
            continue;
        }
        if (current != keyword || !line[0]) continue;
        in_wanted = true;
        const char *p = line;
        bool stop = false;
        while (*p) {
            while (Is_Separator(*p)) ++p;
            if (!*p) break;
            char token[KEYWORD_LINE_MAX + 1];
            size_t t = 0;
            while (*p && !Is_Separator(*p)) token[t++] = *p == ',' ? '.' : *p, ++p;
            token[t] = 0;
            double v = 0;
            if (!Token_Value(token, &v)) {
                stop = true;
                break;
            }
            values[static_cast<long>(r) * step + j] = v;
            if (++j < n) continue;
            // The row is complete: the rest of the line may be its text.
            if (texts && text_length > 0) {
                while (Is_Separator(*p)) ++p;
                char *slot = texts + static_cast<long>(r) * text_length;
                std::strncpy(slot, p, static_cast<size_t>(text_length - 1));
                slot[text_length - 1] = 0;
                p += std::strlen(p);
            }
            j = 0;
            ++r;
            if (static_cast<long>(r) * step + n >= total) {
                stop = true;
                break;
            }
        }
        if (stop) break;
    }
    return r;
}

} // namespace

int Util_File_Dialog_Ask_Path(int write, char *path, int size)
{
    if (!path || size < 1) return 0;
    path[0] = 0;
    char title[64];
    std::snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", write ? "SCHREIBEN" : "LESEN");
    Dlg_Sheet_Rec sheet{};
    sheet.title = title;
    sheet.area_w = 410;
    sheet.area_h = 49;
    sheet.sheet_h = 123;
    sheet.with_ok = 1;
    sheet.centre = &file_dialog_centre;
    sheet.build = File_Dialog_Rows;
    sheet.after = File_Dialog_After;
    dialog_writes = write;
    browse_request = 0;
    const int answer = Dlg_Run_Sheet(sheet);
    size_t n = std::strlen(remembered_path);
    while (n > 0 && remembered_path[n - 1] == ' ') remembered_path[--n] = 0;
    if (answer != DLG_OK || n == 0 || n >= static_cast<size_t>(size)) return 0;
    std::memcpy(path, remembered_path, n + 1);
    return 1;
}

FILE *Util_File_Dialog_Open(int write)
{
    char path[PATH_MAX_CHARS + 1];
    if (!Util_File_Dialog_Ask_Path(write, path, sizeof path)) return nullptr;
    FILE *f = Util_Fopen_Path(path, write ? "w" : "r");
    if (!f) Util_Tell_Open_Failed(path, errno);
    return f;
}

void Util_Tell_Open_Failed(const char *path, int error)
{
    const std::string text = "Die Datei: " + Utf8_To_Cp850(path ? path : "") +
                             " kann nicht geöffnet werden.\n" + Dlg_Error_Reason(error);
    Dlg_Message("Hinweis", text.c_str());
}

int Util_Import_Keyword_Block_Rows(double *values, int *count, int n, int step, int limit, char *texts,
                                   int text_length, char keyword)
{
    FILE *f = Util_File_Dialog_Open(0);
    if (!f) return 1;
    if (n < 1 || n > 20 || !values || !count) {
        std::fclose(f);
        return 0;
    }
    if (static_cast<long>(limit) * n <= n) {
        std::fclose(f);
        *count = 0;
        return 0;
    }
    const int r = Read_Block(f, values, n, step, limit, texts, text_length, keyword, false);
    std::fclose(f);
    *count = r;
    return r > 0 ? 1 : 0;
}

int Util_Read_Keyword_Block_Columns(FILE *stream, double *column1, double *column2, double *column3, int n,
                                    int *count, int limit, char keyword)
{
    if (count) *count = 0;
    if (!stream || n < 1 || n > 20 || static_cast<long>(limit) * n <= n) return 0;
    // The table holds at most KEYWORD_TABLE_SIZE values.
    const int m = static_cast<int>(std::min<long>(limit, KEYWORD_TABLE_SIZE / n));
    const int r = Read_Block(stream, keyword_value_table, n, n, m, nullptr, 0, keyword, true);
    double *columns[3] = {column1, column2, column3};
    for (int i = 0; i < r; ++i)
        for (int c = 0; c < 3 && c < n; ++c)
            if (columns[c]) columns[c][i] = keyword_value_table[i * n + c];
    if (count) *count = r;
    return r > 0 ? 1 : 0;
}

int Util_Write_Keyword_Block(FILE *stream, const double *column1, const double *column2,
                             const double *column3, int n, int count, const char *name)
{
    if (!stream || n < 1 || n > 3) return 0;
    const double *columns[3] = {column1, column2, column3};
    bool ok = std::fprintf(stream, "#%s\n", name ? name : "") >= 0;
    for (int i = 0; ok && i < count; ++i) {
        for (int c = 0; ok && c < n; ++c)
            ok = std::fprintf(stream, " %f", columns[c] ? columns[c][i] : 0.0) >= 0;
        ok = ok && std::fputc('\n', stream) != EOF;
    }
    ok = ok && std::fputc('\n', stream) != EOF;
    return ok && !std::ferror(stream) ? 1 : 0;
}

namespace {

[[nodiscard]] bool Write_Ring(FILE *f, double radius, int points)
{
    const double step = 2 * M_PI / points;
    bool ok = true;
    for (int i = 0; ok && i < points; ++i)
        ok = std::fprintf(f, " %f %f\n", radius * std::cos(i * step), radius * std::sin(i * step)) >= 0;
    return ok && std::fputs("\n", f) >= 0;
}

} // namespace

int Util_Write_Ring_Section_Template(double outer_radius, double hole_radius, double outer_cover,
                                     double hole_cover, int line_reinforcement, int points)
{
    char path[PATH_MAX_CHARS + 1];
    if (!Util_File_Dialog_Ask_Path(1, path, sizeof path)) return 0;
    Util_Atomic_Rec atomic;
    FILE *f = Util_Open_Atomic(path, "w", &atomic);
    if (!f) {
        Util_Tell_Open_Failed(path, errno);
        return 0;
    }
    if (points < 1) points = 32;
    const char *bars = line_reinforcement ? "Linienbewehrungszug" : "Einzelbewehrungsgruppe";
    const char *pair = "(je 2 Argumente: y-,z-Koordinate in cm)";
    std::fputs("#Kommentar\n", f);
    std::fputs(" Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer "
               "Zeile\n",
               f);
    std::fputs(" eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n", f);
    // These two lines are read by other programs in code page 1252.
    std::fputs(
        Tool_Dos_To_Ansi_Umlauts(" In den folgenden Zeilen können bis zu 6 verschiedene Argumente folgen, "
                                 "die mittels eines Leerzeichens,\n"),
        f);
    std::fputs(
        Tool_Dos_To_Ansi_Umlauts(" Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nächsten "
                                 "Steuerwort gelesen.\n"),
        f);
    std::fputs("\n", f);
    std::fprintf(f, "#Berandung %s\n", pair);
    bool ok = Write_Ring(f, outer_radius, points);
    std::fprintf(f, "#%s 1 %s\n", bars, pair);
    ok = ok && Write_Ring(f, outer_radius - outer_cover, points);
    if (hole_radius > 0.01) {
        std::fprintf(f, "#Aussparung %s\n", pair);
        ok = ok && Write_Ring(f, hole_radius, points);
        std::fprintf(f, "#%s 2 %s\n", bars, pair);
        ok = ok && Write_Ring(f, hole_radius + hole_cover, points);
    }
    if (!ok) {
        Util_Abort_Atomic(&atomic);
        return 0;
    }
    return Util_Commit_Atomic(&atomic) == 0 ? 1 : 0;
}

char *Util_Read_Text_Line(FILE *stream, int limit)
{
    static char buffer[KEYWORD_LINE_MAX + 1];
    std::memset(buffer, ' ', KEYWORD_LINE_MAX);
    buffer[KEYWORD_LINE_MAX] = 0;
    if (limit > KEYWORD_LINE_MAX) limit = KEYWORD_LINE_MAX;
    int n = 0;
    if (stream) {
        int c;
        while (n < limit && (c = std::fgetc(stream)) != EOF && c != '\n') buffer[n++] = static_cast<char>(c);
    }
    buffer[n] = 0;
    // Trailing blanks go, and the carriage return of a DOS line end.
    while (n > 0 && (buffer[n - 1] == ' ' || buffer[n - 1] == '\r')) buffer[--n] = 0;
    return buffer;
}

int Util_Show_Read_Unavailable(void)
{
    PrintMessage("Lesen z.Zt. nicht möglich");
    return 0;
}
