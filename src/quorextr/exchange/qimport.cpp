// Imported cross sections: exchange text, list, conversion file and the run
// of the cross-section program.
#include "quorextr/exchange/qimport.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Keeps a doubly linked list of section records, each owning its exchange text on the heap.
// Records come from the conversion file or from the answer of the external program, and their
// texts go back out to both. Readers of a text share one line cursor: Qimport_Find_Keyword sets
// it, Qimport_Next_Line and Qimport_Lines_Left follow it, and the next search moves it for all
// callers. Use counts decide which records Qimport_Delete_Unreferenced drops. The path functions
// return static buffers, good until their next call.
Qimport_List_Rec qimport_sections = {nullptr, nullptr};
int qimport_enabled = 0;
// -1 means not yet tested; Qimport_Available replaces it by 0 or 1 on its first enabled call.
int qimport_program_present = -1;

namespace {

char exchange_file_name[QIMPORT_FILE_NAME_CHARS + 1] = "XPRT.TMP";
char store_extension[QIMPORT_FILE_NAME_CHARS + 1] = ".GRQ";
char caller_code[QIMPORT_FILE_NAME_CHARS + 1] = "Orvo-Welko";

// The line cursor shared by the readers of an exchange text.
const char *line_cursor = nullptr;
// Longest line handed out by Qimport_Next_Line; longer lines are cut.
char line_buffer[1024];

const char *const grq_head = "Brano-Skarn-ConversionFile V.1";

void Set_Name(char *target, const char *name)
{
    if (!name) return;
    std::snprintf(target, QIMPORT_FILE_NAME_CHARS + 1, "%s", name);
}

void Set_Section_Name(Qimport_Section_Rec *rec, const char *name)
{
    std::snprintf(rec->name, sizeof rec->name, "%.*s", QIMPORT_NAME_CHARS, name ? name : "");
    Util_Pad_Blanks(rec->name, QIMPORT_NAME_CHARS + 1);
}

// Links, use count and print mark stay, so the record keeps its place in the list and its users.
void Make_Empty(Qimport_Section_Rec *rec)
{
    std::free(rec->text);
    rec->text = nullptr;
    rec->type = 0;
    rec->length = 0;
    rec->name[0] = '\0';
}

// Where the exchange and conversion files go: of a base path with a drive
// ("C:\...") or a root ("\\server..."), its first four characters (all of
// it when shorter), as the files have always been named there; of any other
// path its own folder, up to and including the last separator ("" in the
// working folder), so that an absolute POSIX base path does not put them
// into "/".
std::string Path_Head(void)
{
    const std::string base = Util_Get_Base_Path() ? Util_Get_Base_Path() : "";
    const bool drive = base.size() >= 2 && base[1] == ':' &&
                       ((base[0] >= 'A' && base[0] <= 'Z') || (base[0] >= 'a' && base[0] <= 'z'));
    // For example "C:\DATA\JOB" gives "C:\D" and "/home/job/a" gives "/home/job/".
    if (drive || (!base.empty() && base[0] == '\\')) return base.substr(0, 4);
    const size_t slash = base.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
}

// The folder of the cross-section program under "EXEC"; empty without "EXEC".
std::string Program_Folder(void)
{
    const char *exec = KIVGetEnv("EXEC");
    if (!exec || !*exec) return std::string();
    return std::string(exec) + "\\Orvo-Skarn\\";
}

// The start of the line after the one at p (null after the last line).
const char *Line_After(const char *p)
{
    const char *end = std::strchr(p, '\n');
    // A newline that ends the text starts no further line, which keeps Qimport_Lines_Left and
    // Qimport_Next_Line from seeing an empty last one.
    if (!end || !end[1]) return nullptr;
    return end + 1;
}

void Message_Box(const char *const *lines, int n)
{
    Init_Message();
    for (int i = 0; i < n; i++) Fill_Message(lines[i]);
    Draw_Message();
}

// The imported sections cannot be saved: the conversion file cannot be
// written, or an old one that should go cannot be removed.
void Show_Save_Failed(void)
{
    static const char *const lines[] = {"Dateier÷ffnungsfehler:", "Die aus Orvo-Skarn importierten",
                                        "Querschnitte k÷nnen nicht", "gesichert werden!"};
    Message_Box(lines, 4);
}

// The exchange file with the cross-section program cannot be prepared
// (what: "gelöscht" or "geschrieben"); the program is then not started, as
// its answer could not be told from an old file or would miss its section.
void Show_Exchange_Failed(const char *what)
{
    const std::string last = std::string("kann nicht ") + what + " werden!";
    const char *const lines[] = {"Dateifehler:", "Die Austauschdatei mit Orvo-Skarn", last.c_str()};
    Message_Box(lines, 3);
}

void Link_Last(Qimport_Section_Rec *rec)
{
    rec->prev = qimport_sections.last;
    rec->next = nullptr;
    if (qimport_sections.last)
        qimport_sections.last->next = rec;
    else
        qimport_sections.first = rec;
    qimport_sections.last = rec;
}

bool In_List(const Qimport_Section_Rec *rec)
{
    for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next)
        if (r == rec) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Exchange text

const char *Qimport_Exchange_Path(void)
{
    static std::string path;
    path = Path_Head() + exchange_file_name;
    return path.c_str();
}

const char *Qimport_GRQ_Path(int file_number)
{
    static std::string path;
    path = Path_Head() + (file_number >= 0 ? std::to_string(file_number) : std::string()) + store_extension;
    return path.c_str();
}

void Qimport_Read_Exchange_File(Qimport_Section_Rec *rec)
{
    if (!rec) return;
    // Emptied first, so a file that is absent or has no proper header leaves a record with type 0
    // and no text.
    Make_Empty(rec);
    FILE *file = Util_Fopen_Path(Qimport_Exchange_Path(), "r");
    if (!file) return;
    int type, object_a, object_b;
    char name[100];
    // The steps read on from one another's file position, so their order follows the file: the
    // OBJECT line, three numbers, then the quoted name, which must have its full width.
    bool ok = Util_Seek_Keyword_Line(file, "OBJECT", 1) == 1 &&
              std::fscanf(file, "%d%d%d", &type, &object_a, &object_b) == 3 &&
              Util_Read_Quoted(file, name) == QIMPORT_NAME_CHARS;
    long size = -1;
    if (ok && std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    char *text = ok && size >= 0 ? static_cast<char *>(std::malloc(static_cast<size_t>(size) + 1)) : nullptr;
    if (text) {
        std::rewind(file);
        long n = 0;
        // size is an upper bound: text mode may hand out fewer characters than the file has bytes,
        // so n is what was really read and length is n plus the terminator.
        for (int c; n < size && (c = std::fgetc(file)) != EOF;) text[n++] = static_cast<char>(c);
        text[n] = '\0';
        rec->text = text;
        rec->length = static_cast<int>(n + 1);
        rec->type = type;
        Set_Section_Name(rec, name);
    }
    std::fclose(file);
}

// Changes the name in the record and in the text's OBJECT entry. The result is 0 when the text has
// no such entry, though the record already has the new name by then.
int Qimport_Rename_Section(Qimport_Section_Rec *rec, const char *name)
{
    if (!rec || !name) return 0;
    Set_Section_Name(rec, name);
    if (!rec->text) return 0;
    const char *object = std::strstr(rec->text, "\nOBJECT");
    if (!object) return 0;
    const char *line = Line_After(object + 1);
    const char *open = line ? std::strchr(line, '\xAE') : nullptr;
    if (!open) return 0;
    const char *close = open + 1;
    while (*close && *close != '\xAF' && *close != '\n') close++;
    if (*close != '\xAF' || close - open - 1 < 1) return 0;
    size_t n = static_cast<size_t>(close - open - 1);
    size_t given = std::strlen(name);
    char *target = rec->text + (open + 1 - rec->text);
    // The field is overwritten at its own width, so text and length keep their size: a field of 5
    // takes "AB" as AB and three blanks, and "ABCDEFG" as ABCDE.
    for (size_t i = 0; i < n; i++) target[i] = i < given ? name[i] : ' ';
    return 1;
}

// Matches the keyword at the start of a line that follows a newline, so the first line of the text
// is not looked at and a longer word with the same start also fits. The value stays as the caller
// set it when no number follows. On success the cursor stands on the next line, or is null after
// the last one; on failure it is null.
int Qimport_Find_Keyword(const Qimport_Section_Rec *rec, const char *keyword, int *value)
{
    line_cursor = nullptr;
    if (!rec || !rec->text || !keyword || !*keyword) return 0;
    size_t k = std::strlen(keyword);
    for (const char *p = std::strchr(rec->text, '\n'); p; p = std::strchr(p + 1, '\n')) {
        if (std::strncmp(p + 1, keyword, k) != 0) continue;
        if (value) {
            int v;
            if (std::sscanf(p + 1 + k, "%d", &v) == 1) *value = v;
        }
        line_cursor = Line_After(p + 1);
        return 1;
    }
    return 0;
}

// Copies the line into one static buffer, so the result lasts until the next call. The cursor
// moves on by the whole line even when the copy is cut at 1023 characters.
const char *Qimport_Next_Line(void)
{
    if (!line_cursor) return nullptr;
    const char *end = std::strchr(line_cursor, '\n');
    size_t n = end ? static_cast<size_t>(end - line_cursor) : std::strlen(line_cursor);
    if (n >= sizeof line_buffer) n = sizeof line_buffer - 1;
    std::memcpy(line_buffer, line_cursor, n);
    line_buffer[n] = '\0';
    line_cursor = Line_After(line_cursor);
    return line_buffer;
}

// Counts from the cursor without moving it; readers use it to refuse a stated count that is larger
// than the text can hold.
int Qimport_Lines_Left(void)
{
    int n = 0;
    for (const char *p = line_cursor; p; p = Line_After(p)) n++;
    return n;
}

// Looks below VALUES for the first line that starts with the key's first four characters. A number
// that cannot be read or is not finite ends the search with 0, and value is written on success
// alone, so callers can preset a default.
int Qimport_Get_Value(const Qimport_Section_Rec *rec, const char *key, double *value)
{
    if (!key || !value || !Qimport_Find_Keyword(rec, "VALUES", nullptr)) return 0;
    size_t k = strnlen(key, 4);
    for (const char *line; (line = Qimport_Next_Line());) {
        if (std::strlen(line) < k || std::strncmp(line, key, k) != 0) continue;
        double v;
        if (std::sscanf(line + k, "%lf", &v) != 1 || !std::isfinite(v)) return 0;
        *value = v;
        return 1;
    }
    return 0;
}

int Qimport_Section_Type(const Qimport_Section_Rec *rec) { return rec ? rec->type : 0; }

const char *Qimport_Section_Name(const Qimport_Section_Rec *rec) { return rec ? rec->name : nullptr; }

// ---------------------------------------------------------------------------
// Switches and names

void Qimport_Enable(void)
{
    qimport_enabled = 1;
    DWQB_Set_Library_Ready();
}

int Qimport_Test_Program(void)
{
    std::string folder = Program_Folder();
    if (folder.empty()) return 0;
    return Util_Access_Path((folder + "R.OZU").c_str(), 0) &&
                   Util_Access_Path((folder + "Dadavadiz.exe").c_str(), 0)
               ? 1
               : 0;
}

int Qimport_Available(void)
{
    if (!qimport_enabled) return 0;
    // Tested once and remembered, so a program installed later is not noticed while this value
    // stands.
    if (qimport_program_present < 0) qimport_program_present = Qimport_Test_Program();
    return qimport_program_present;
}

void Qimport_Set_Exchange_File_Name(const char *name) { Set_Name(exchange_file_name, name); }
void Qimport_Set_Store_Extension(const char *extension) { Set_Name(store_extension, extension); }
void Qimport_Set_Caller_Code(const char *code) { Set_Name(caller_code, code); }

// ---------------------------------------------------------------------------
// The list

Qimport_Section_Rec *Qimport_New_Section(void)
{
    Qimport_Section_Rec *rec =
        static_cast<Qimport_Section_Rec *>(std::calloc(1, sizeof(Qimport_Section_Rec)));
    if (rec) Link_Last(rec);
    return rec;
}

Qimport_Section_Rec *Qimport_Copy_Section(const Qimport_Section_Rec *rec)
{
    if (!rec) return nullptr;
    // The text is copied before a record is made, so running out of memory leaves the list as it
    // was.
    char *text = nullptr;
    if (rec->text) {
        text = static_cast<char *>(std::malloc(std::strlen(rec->text) + 1));
        if (!text) return nullptr;
        std::strcpy(text, rec->text);
    }
    Qimport_Section_Rec *copy = Qimport_New_Section();
    if (!copy) {
        std::free(text);
        return nullptr;
    }
    // Use count and print mark are not carried over: the copy starts with 0 uses, and
    // Qimport_Delete_Unreferenced would remove it until Qimport_Add_Use counts one.
    copy->type = rec->type;
    copy->length = rec->length;
    std::memcpy(copy->name, rec->name, sizeof copy->name);
    copy->text = text;
    return copy;
}

// A record outside the list is left alone, neither unlinked nor freed. Otherwise the text goes
// with the record, and pointers to either are dead afterwards.
void Qimport_Delete_Section(Qimport_Section_Rec *rec)
{
    if (!rec || !In_List(rec)) return;
    (rec->prev ? rec->prev->next : qimport_sections.first) = rec->next;
    (rec->next ? rec->next->prev : qimport_sections.last) = rec->prev;
    std::free(rec->text);
    std::free(rec);
}

void Qimport_Delete_All(void)
{
    while (qimport_sections.first) Qimport_Delete_Section(qimport_sections.first);
}

void Qimport_Delete_Unreferenced(void)
{
    for (Qimport_Section_Rec *r = qimport_sections.first; r;) {
        Qimport_Section_Rec *next = r->next;
        if (r->use_count == 0) Qimport_Delete_Section(r);
        r = next;
    }
}

Qimport_Section_Rec *Qimport_Add_Use(Qimport_Section_Rec *rec, int n)
{
    if (rec) rec->use_count += n;
    return rec;
}

// Gives 0 for equal and 1 for different; a null record counts as different, even from another
// null. Use counts and print marks do not matter.
int Qimport_Sections_Equal(const Qimport_Section_Rec *a, const Qimport_Section_Rec *b)
{
    if (!a || !b) return 1;
    if (a->type != b->type || a->length != b->length || std::strcmp(a->name, b->name) != 0) return 1;
    if (!a->text || !b->text) return a->text == b->text ? 0 : 1;
    return std::strcmp(a->text, b->text) == 0 ? 0 : 1;
}

// Folds rec into the first equal record elsewhere in the list: with 2 uses there and 1 here, the
// other ends at 3 and rec is deleted. The caller must go on with the returned pointer.
Qimport_Section_Rec *Qimport_Merge_Duplicate(Qimport_Section_Rec *rec)
{
    if (!rec) return nullptr;
    for (Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next) {
        if (r == rec || Qimport_Sections_Equal(r, rec) != 0) continue;
        r->use_count += rec->use_count;
        Qimport_Delete_Section(rec);
        return r;
    }
    return rec;
}

// Numbers count from 1, the same as the @SYNC blocks of the conversion file, and 0 means not in
// the list.
int Qimport_Section_Number(const Qimport_Section_Rec *rec)
{
    int n = 1;
    for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next, n++)
        if (r == rec) return n;
    return 0;
}

Qimport_Section_Rec *Qimport_Section_At(int position)
{
    if (position < 1) return nullptr;
    Qimport_Section_Rec *r = qimport_sections.first;
    for (int n = 1; r && n < position; n++) r = r->next;
    return r;
}

int Qimport_Section_Count(void)
{
    int n = 0;
    for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next) n++;
    return n;
}

void Qimport_Clear_Print_Marks(void)
{
    for (Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next) r->print_mark = 0;
}

void Qimport_Mark_For_Print(Qimport_Section_Rec *rec)
{
    if (rec) rec->print_mark = 1;
}

// ---------------------------------------------------------------------------
// Conversion file

void Qimport_Write_GRQ(int file_number)
{
    std::string path = Qimport_GRQ_Path(file_number);
    if (!qimport_sections.first) {
        // An old file that stays would bring its sections back at the next start.
        if (Util_Remove_Path(path.c_str()) != 0 && Util_Access_Path(path.c_str(), 0)) Show_Save_Failed();
        return;
    }
    // Written beside the old file and renamed over it: a failed write keeps
    // the sections saved before.
    Util_Atomic_Rec atomic;
    FILE *file = Util_Open_Atomic(path.c_str(), "w", &atomic);
    bool ok = file != nullptr;
    if (ok) {
        std::fputs(grq_head, file);
        int b = 1;
        for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next, b++) {
            // The stored length always matches the text that follows it.
            size_t n = r->text && r->length > 1 ? strnlen(r->text, static_cast<size_t>(r->length - 1)) : 0;
            // n + 1 counts the terminator the text will need in memory, so a text of 3 characters
            // is stored with length 4. The text begins right after the closing quote mark, with no
            // separator.
            std::fprintf(file, "\n@SYNC%d@\n%d %d \xAE%s\xAF", b, r->type, static_cast<int>(n + 1), r->name);
            if (n) std::fwrite(r->text, 1, n, file);
            std::fputc('\n', file);
        }
        ok = Util_Commit_Atomic(&atomic) == 0;
    }
    if (!ok) Show_Save_Failed();
}

void Qimport_Read_GRQ(int file_number)
{
    // The list is replaced, not extended: sections held so far are gone even when the file cannot
    // be opened.
    Qimport_Delete_All();
    FILE *file = Util_Fopen_Path(Qimport_GRQ_Path(file_number), "r");
    if (!file) return;
    long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::rewind(file);
    // Blocks are looked for by running number, so the first one that is missing or damaged ends
    // the reading; the sections before it stay.
    for (int b = 1; size >= 0; b++) {
        char keyword[32], name[100];
        std::snprintf(keyword, sizeof keyword, "@SYNC%d@", b);
        int type, length;
        if (Util_Seek_Keyword_Line(file, keyword, 0) != 1 || std::fscanf(file, "%d%d", &type, &length) != 2 ||
            Util_Read_Quoted(file, name) != QIMPORT_NAME_CHARS)
            break;
        // The stored length drives the allocation: it must leave room for the
        // terminator and not promise more than the file still holds.
        long here = std::ftell(file);
        if (length < 1 || here < 0 || length - 1 > size - here) break;
        char *text = static_cast<char *>(std::malloc(static_cast<size_t>(length)));
        if (!text) break;
        size_t n = std::fread(text, 1, static_cast<size_t>(length - 1), file);
        text[n] = '\0';
        Qimport_Section_Rec *rec = Qimport_New_Section();
        if (!rec) {
            std::free(text);
            break;
        }
        rec->type = type;
        rec->length = length;
        Set_Section_Name(rec, name);
        rec->text = text;
    }
    std::fclose(file);
}

// ---------------------------------------------------------------------------
// The cross-section program

Qimport_Section_Rec *Qimport_Run_Section_Program(int kind_mask, Qimport_Section_Rec *rec)
{
    // Gives null when the program is not installed, rec as it was when the exchange file cannot be
    // prepared or no answer is there, and otherwise the record filled from the answer. rec may be
    // null to ask for a new section.
    std::string folder = Program_Folder();
    std::string program = folder + "R.OZU";
    if (folder.empty() || !Util_Access_Path(program.c_str(), 0)) {
        static const char *const lines[] = {"INSTALLATIONSFEHLER ?", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀",
                                            "Das Programm Orvo-Skarn", "ist nicht verfügbar."};
        Message_Box(lines, 4);
        return nullptr;
    }
    std::string exchange = Qimport_Exchange_Path();
    // The old file has to go first, because the existence of this file is later read as the
    // answer.
    if (Util_Remove_Path(exchange.c_str()) != 0 && Util_Access_Path(exchange.c_str(), 0)) {
        Show_Exchange_Failed("gelöscht");
        return rec;
    }
    // A section is handed over only when its type shares a bit with the mask: type 2 fits mask 3
    // but not mask 1.
    if (rec && (rec->type & kind_mask) && rec->text) {
        Util_Atomic_Rec atomic;
        FILE *file = Util_Open_Atomic(exchange.c_str(), "w", &atomic);
        if (file) {
            size_t n = rec->length > 1 ? strnlen(rec->text, static_cast<size_t>(rec->length - 1)) : 0;
            if (n) std::fwrite(rec->text, 1, n, file);
        }
        if (!file || Util_Commit_Atomic(&atomic) != 0) {
            Show_Exchange_Failed("geschrieben");
            return rec;
        }
    }
    // Started by its argument vector; no command interpreter sees the paths.
    std::string mask = std::to_string(kind_mask);
    const char *argv[] = {
        program.c_str(), mask.c_str(), exchange.c_str(), caller_code, Qimport_Available() == 1 ? "1" : "0",
        nullptr};
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    Orvo-Skarn");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    // The exchange file tells whether the program answered; a cancelled one writes none.
    (void)KIVSpawnv(0, program.c_str(), argv);
    Quit_Message();
    if (!Util_Access_Path(exchange.c_str(), 0)) return rec;
    // A new record is made only now, so that a run without an answer leaves the list unchanged.
    if (!rec) rec = Qimport_New_Section();
    // Replaces the old text and name; an unreadable answer leaves the record empty.
    Qimport_Read_Exchange_File(rec);
    return rec;
}
