// Versioned text data files and the temporary backups of the edited data.
#include "ui/datafile.h"

#include "mtools/mavo.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/quorwin.h"
#include "ui/widgetmsg.h"

#include <cmath>
#include <cstring>
#include <string>

Datafile_Version_Stack_Rec datafile_version_stack = {{0.0}, 0};
int datafile_backups_on = 1;

namespace {

constexpr int TEXT_MAX = DATAFILE_TEXT_SIZE - 1;
constexpr unsigned char BLANK_BYTE = 0x8C;
// The empty text; its second byte is 0xA7.
const char EMPTY_MARKER[] = "!º$%&/()=?";
const char NEWER_MESSAGE[] = "Alte Programmversion -> kann Daten nicht lesen!";

struct Datafile_State {
    FILE *read_stream = nullptr;
    FILE *write_stream = nullptr;
    Datafile_Reader reader = nullptr;
    Datafile_Writer writer = nullptr;
    char bak[DATAFILE_NAME_SIZE] = "";
    char clcbak[DATAFILE_NAME_SIZE] = "";
    char cmp[DATAFILE_NAME_SIZE] = "";
    char regular[DATAFILE_NAME_SIZE] = "";
    char second[DATAFILE_NAME_SIZE] = "";
    std::string copy_dest;
    std::string copy_source;
};
Datafile_State state;

double &Current(void) { return datafile_version_stack.version[datafile_version_stack.depth]; }

// Half away from zero; the defaults are the program's own finite numbers.
int Round_Default(double value) { return static_cast<int>(std::round(value)); }

// Reads a version number into the entry at depth; the result codes of
// Datafile_Open_Read without its -1 case.
[[nodiscard]] int Read_Version(int depth, double program_version)
{
    Datafile_Skip_Comments(state.read_stream);
    double v = 0.0;
    if (state.read_stream == nullptr || Util_Read_Finite(state.read_stream, &v) != 0) return 1;
    datafile_version_stack.depth = depth;
    datafile_version_stack.version[depth] = v;
    if (v == -1.0) return -1;
    if (!(program_version >= v)) {
        Widget_Message_Printf_Mode(0, "%s", NEWER_MESSAGE);
        return 2;
    }
    return 0;
}

// A 't' text as stored: 0x8C back to blanks, the marker and a lone blank empty.
void Decode_Text(char *text)
{
    for (char *p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) == BLANK_BYTE) *p = ' ';
    if (strcmp(text, " ") == 0 || strcmp(text, EMPTY_MARKER) == 0) text[0] = '\0';
}

[[nodiscard]] int Read_Token(char *dest)
{
    Datafile_Skip_Comments(state.read_stream);
    if (state.read_stream == nullptr) return 1;
    return Util_Read_Token(state.read_stream, dest, DATAFILE_TEXT_SIZE) != 0 ? 1 : 0;
}

[[nodiscard]] int Read_Text(char *dest)
{
    if (Read_Token(dest) != 0) return 1;
    Decode_Text(dest);
    return 0;
}

// The file holds a field of this version (rounded to two decimals, as the
// version numbers are written by hand with two decimals at most).
bool File_Has(double field_version) { return Util_Round_Decimals(Current() - field_version, 2) >= 0.0; }

int Put(int written) { return written < 0 ? 1 : 0; }

// A token that " %s" reads back whole and that the comment skip leaves alone.
bool Is_Word(const char *text)
{
    if (text[0] == '\0' || text[0] == '#' || strlen(text) > static_cast<size_t>(TEXT_MAX)) return false;
    for (const char *p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) < '!') return false;
    return true;
}

int Write_Text(const char *text)
{
    char buffer[DATAFILE_TEXT_SIZE];
    strncpy(buffer, text ? text : "", TEXT_MAX);
    buffer[TEXT_MAX] = '\0';
    // A text may hold blanks and tabs; all become the blank byte, so that the
    // text stays one token (a tab reads back as a blank).
    for (char *p = buffer; *p; ++p)
        if (static_cast<unsigned char>(*p) < '!') *p = static_cast<char>(BLANK_BYTE);
    // A text starting with '#' would be taken for a comment when read back.
    if (buffer[0] == '#') return 1;
    return Put(fprintf(state.write_stream, " %s ", buffer[0] ? buffer : EMPTY_MARKER));
}

bool Fits(const char *text) { return strlen(text) < static_cast<size_t>(DATAFILE_NAME_SIZE); }

void Clear_Names(void)
{
    state.bak[0] = state.clcbak[0] = state.cmp[0] = state.regular[0] = state.second[0] = '\0';
}

// Two texts joined into a name buffer; false when the join does not fit.
[[nodiscard]] bool Join(char *target, const char *a, const char *b, const char *suffix)
{
    std::string s = a ? a : "";
    s += b ? b : "";
    s += suffix;
    if (!Fits(s.c_str())) return false;
    strcpy(target, s.c_str());
    return true;
}

// The backup names from folder and name, the regular and second paths as
// prefix + file name (an absent file name gives an empty path); 0, or 1 with
// all names cleared when one does not fit.
[[nodiscard]] int Set_Names(Datafile_Reader reader, Datafile_Writer writer, const char *folder,
                            const char *name, const char *prefix, const char *regular, const char *second)
{
    state.reader = reader;
    state.writer = writer;
    Clear_Names();
    const bool ok = Join(state.bak, folder, name, ".bak") && Join(state.clcbak, folder, name, ".clcbak") &&
                    Join(state.cmp, folder, name, ".cmp") &&
                    Join(state.regular, regular ? prefix : nullptr, regular, "") &&
                    Join(state.second, second ? prefix : nullptr, second, "");
    if (!ok) Clear_Names();
    return ok ? 0 : 1;
}

// Opens an existing file for reading; null when backups are off for a
// backup name, or when it is missing.
FILE *Open_Existing(const char *path)
{
    if (path == nullptr || path[0] == '\0' || !Datafile_File_Exists(path)) return nullptr;
    return Util_Fopen_Path(path, "rb");
}

[[nodiscard]] int Read_With(Datafile_Reader reader, const char *path)
{
    FILE *f = datafile_backups_on ? Open_Existing(path) : nullptr;
    if (f == nullptr || reader == nullptr) {
        if (f) fclose(f);
        return 1;
    }
    const int result = reader(f);
    fclose(f);
    return result;
}

void Remove_If_On(const char *path)
{
    if (datafile_backups_on && path[0] != '\0' && Datafile_File_Exists(path))
        (void)Util_Remove_Path(path); // a backup that stays is offered again, nothing is lost
}

} // namespace

// ---------------------------------------------------------------------------
// Reading

void Datafile_Skip_Comments(FILE *stream)
{
    if (stream == nullptr) return;
    int c;
    while ((c = fgetc(stream)) != EOF) {
        if (c == '#') {
            while ((c = fgetc(stream)) != EOF && c != '\n') {
            }
            if (c == EOF) return;
        } else if (c >= '!') {
            ungetc(c, stream);
            return;
        }
    }
}

int Datafile_Open_Read(FILE *stream, double program_version)
{
    state.read_stream = stream;
    datafile_version_stack.depth = 0;
    return Read_Version(0, program_version);
}

int Datafile_Push_Version(double program_version)
{
    const int depth = datafile_version_stack.depth + 1;
    if (depth >= DATAFILE_STACK_SIZE) return 1;
    const int result = Read_Version(depth, program_version);
    // A structure version of -1 has no meaning of its own: it is just a version.
    return result == -1 ? 0 : result;
}

void Datafile_Pop_Version(void)
{
    if (datafile_version_stack.depth > 0) --datafile_version_stack.depth;
}

double Datafile_Current_Version(void) { return Current(); }

void Datafile_Set_Current_Version(double version) { Current() = version; }

int Datafile_Read_Field(void *dest, char type, double field_version, double deflt)
{
    if (dest == nullptr) return 1;
    if (field_version > Current() || !(field_version == field_version)) {
        switch (type) {
        case 'c':
        case 's':
        case 't':
            static_cast<char *>(dest)[0] = '\0';
            return 0;
        case 'd':
            *static_cast<double *>(dest) = deflt;
            return 0;
        case 'i':
            *static_cast<int *>(dest) = Round_Default(deflt);
            return 0;
        default:
            return 1;
        }
    }
    FILE *f = state.read_stream;
    switch (type) {
    case 'c': {
        Datafile_Skip_Comments(f);
        const int c = f ? fgetc(f) : EOF;
        if (c == EOF) return 1;
        *static_cast<char *>(dest) = static_cast<char>(c);
        return 0;
    }
    case 'd': {
        Datafile_Skip_Comments(f);
        double v = 0.0;
        if (f == nullptr || Util_Read_Finite(f, &v) != 0) return 1;
        *static_cast<double *>(dest) = v;
        return 0;
    }
    case 'i': {
        Datafile_Skip_Comments(f);
        int v = 0;
        if (f == nullptr || Util_Read_Int(f, &v) != 0) return 1;
        *static_cast<int *>(dest) = v;
        return 0;
    }
    case 's':
        return Read_Token(static_cast<char *>(dest));
    case 't':
        return Read_Text(static_cast<char *>(dest));
    default:
        return 1;
    }
}

int Datafile_Skip_Field(char type, double field_version)
{
    union {
        char text[DATAFILE_TEXT_SIZE];
        double d;
        int i;
    } scratch;
    return Datafile_Read_Field(&scratch, type, field_version, 0.0);
}

int Datafile_Skip_Field_Current(char type) { return Datafile_Skip_Field(type, Current()); }

int Datafile_Read_Text_Since(char *dest, double field_version, const char *deflt)
{
    if (dest == nullptr) return 1;
    if (File_Has(field_version)) return Read_Text(dest);
    if (deflt) {
        strncpy(dest, deflt, TEXT_MAX);
        dest[TEXT_MAX] = '\0';
    } else {
        dest[0] = '\0';
    }
    return 0;
}

int Datafile_Read_Long_Text(char **text, double field_version, const char *deflt)
{
    if (text == nullptr) return 1;
    Util_Free_And_Null(text);
    if (!File_Has(field_version)) {
        if (deflt) {
            const long n = static_cast<long>(strlen(deflt));
            *text = static_cast<char *>(Util_Realloc_Counted(nullptr, n + 1, 1));
            memcpy(*text, deflt, n + 1);
        }
        return 0;
    }
    FILE *f = state.read_stream;
    Datafile_Skip_Comments(f);
    int n = 0;
    if (f == nullptr || Util_Read_Int(f, &n) != 0 || n < 0) return 1;
    if (n == 0) return 0;
    if (fgetc(f) == EOF) return 1;
    char *buffer = static_cast<char *>(Util_Realloc_Counted(nullptr, static_cast<long>(n) + 1, 1));
    if (fread(buffer, 1, static_cast<size_t>(n), f) != static_cast<size_t>(n)) {
        Util_Free_And_Null(&buffer); // a truncated file: nothing half read is kept
        return 1;
    }
    buffer[n] = '\0';
    *text = buffer;
    return 0;
}

int Datafile_Read_Int_Since(double field_version, double deflt)
{
    if (field_version > Current()) return Round_Default(deflt);
    return Datafile_Read_Int(field_version, deflt);
}

int Datafile_Read_Int(double, double)
{
    Datafile_Skip_Comments(state.read_stream);
    int v = 0;
    if (state.read_stream == nullptr || Util_Read_Int(state.read_stream, &v) != 0) return 1;
    return v;
}

FILE *Datafile_Read_Stream(void) { return state.read_stream; }

long Datafile_Tell(void) { return state.read_stream ? ftell(state.read_stream) : -1L; }

int Datafile_Seek(long position)
{
    return state.read_stream ? fseek(state.read_stream, position, SEEK_SET) : -1;
}

int Datafile_Text_From_File(char *text)
{
    if (text == nullptr) return 1;
    return Read_Text(text);
}

// ---------------------------------------------------------------------------
// Writing

int Datafile_Open_Write(FILE *stream, double data_version)
{
    state.write_stream = stream;
    if (stream == nullptr || !std::isfinite(data_version)) return 1;
    return Put(fprintf(stream, " %lf  # Datenversionsnummer\n", data_version));
}

int Datafile_Write_Struct_Version(double version)
{
    if (state.write_stream == nullptr || !std::isfinite(version)) return 1;
    return Put(fprintf(state.write_stream, " %lf # Strukturversionsnummer\n", version));
}

int Datafile_Write_Field(const void *source, char type)
{
    FILE *f = state.write_stream;
    if (f == nullptr || source == nullptr) return 1;
    switch (type) {
    case 'c': {
        const char c = *static_cast<const char *>(source);
        return Put(fprintf(f, " %c ", c));
    }
    case 'd': {
        const double v = *static_cast<const double *>(source);
        // A non-finite number would make the file unreadable: the write fails.
        if (!std::isfinite(v)) return 1;
        return Put(fprintf(f, " %e ", v));
    }
    case 'i':
        return Put(fprintf(f, " %d ", *static_cast<const int *>(source)));
    case 's': {
        const char *s = static_cast<const char *>(source);
        if (!Is_Word(s)) return 1;
        return Put(fprintf(f, " %s ", s));
    }
    case 't':
        return Write_Text(static_cast<const char *>(source));
    default:
        return 1;
    }
}

int Datafile_Write_Placeholder(char type)
{
    FILE *f = state.write_stream;
    if (f == nullptr) return 1;
    switch (type) {
    case 'c':
        return Put(fprintf(f, " * "));
    case 'd':
        return Put(fprintf(f, " %e ", -1.0));
    case 'i':
        return Put(fprintf(f, " 0 "));
    case 's':
    case 't':
        return Put(fprintf(f, " *** "));
    default:
        return 1;
    }
}

int Datafile_Write_Long_Text(char *const *text)
{
    FILE *f = state.write_stream;
    if (f == nullptr) return 1;
    const char *t = text ? *text : nullptr;
    const int n = t ? static_cast<int>(strlen(t)) : 0;
    if (fprintf(f, " %d ", n) < 0) return 1;
    if (n > 0 && fwrite(t, 1, static_cast<size_t>(n), f) != static_cast<size_t>(n)) return 1;
    return Put(fputc('\n', f) == EOF ? -1 : 0);
}

int Datafile_Write_Comment(const char *text)
{
    if (state.write_stream == nullptr) return 1;
    // A line feed inside the comment would end it early: the rest would be read as data.
    if (text && strchr(text, '\n')) return 1;
    return Put(fprintf(state.write_stream, "# %s\n", text ? text : ""));
}

int Datafile_Write_Newline(void)
{
    if (state.write_stream == nullptr) return 1;
    return fputc('\n', state.write_stream) == EOF ? 1 : 0;
}

void Datafile_End_Struct(void) {}

FILE *Datafile_Write_Stream(void) { return state.write_stream; }

int Datafile_Text_To_File(const char *text)
{
    if (state.write_stream == nullptr) return 1;
    return Write_Text(text);
}

// ---------------------------------------------------------------------------
// Backups

int Datafile_Set_Backup_Names(Datafile_Reader reader, Datafile_Writer writer, const char *folder,
                              const char *name, const char *regular_path, const char *second_path)
{
    return Set_Names(reader, writer, folder, name, nullptr, regular_path, second_path);
}

int Datafile_Set_Backup_Names_In_Folder(Datafile_Reader reader, Datafile_Writer writer, const char *folder,
                                        const char *name, const char *regular_name, const char *second_name)
{
    return Set_Names(reader, writer, folder, name, folder, regular_name, second_name);
}

void Datafile_Disable_Backups(void) { datafile_backups_on = 0; }

void Datafile_Backups_Off(void) { datafile_backups_on = 0; }

int Datafile_File_Exists(const char *path)
{
    return path != nullptr && path[0] != '\0' && Util_Access_Path(path, 0) ? 1 : 0;
}

int Datafile_Backup_Exists(void) { return Datafile_File_Exists(state.bak); }

FILE *Datafile_Open_Backup(void) { return datafile_backups_on ? Open_Existing(state.bak) : nullptr; }

int Datafile_Write_Copy_To(const char *path)
{
    if (state.writer == nullptr || !datafile_backups_on || path == nullptr || path[0] == '\0') return 1;
    Util_Atomic_Rec rec;
    FILE *f = Util_Open_Atomic(path, "wb", &rec);
    if (f == nullptr) return 1;
    if (state.writer(f) != 0) {
        Util_Abort_Atomic(&rec);
        return 1;
    }
    return Util_Commit_Atomic(&rec) != 0 ? 1 : 0;
}

int Datafile_Write_Backup(void) { return Datafile_Write_Copy_To(state.bak); }

int Datafile_Write_Clc_Backup(void) { return Datafile_Write_Copy_To(state.clcbak); }

int Datafile_Read_From(Datafile_Path_Reader reader, const char *path)
{
    FILE *f = Open_Existing(path);
    if (f == nullptr || reader == nullptr) {
        if (f) fclose(f);
        return 1;
    }
    const int result = reader(f, path);
    fclose(f);
    return result;
}

int Datafile_Read_Backup(Datafile_Reader reader) { return Read_With(reader, state.bak); }

int Datafile_Read_Clc_Backup(Datafile_Reader reader) { return Read_With(reader, state.clcbak); }

int Datafile_Files_Differ(const char *path1, const char *path2)
{
    if (!datafile_backups_on) return 1;
    FILE *a = Open_Existing(path1);
    FILE *b = Open_Existing(path2);
    int result = 1;
    if (a && b) {
        for (;;) {
            const int ca = fgetc(a);
            const int cb = fgetc(b);
            if (ca != cb) break;
            if (ca == EOF) {
                result = 0;
                break;
            }
        }
        // A read error ends a file early: it counts as different.
        if (ferror(a) || ferror(b)) result = 1;
    }
    if (a) fclose(a);
    if (b) fclose(b);
    return result;
}

int Datafile_Changed_Against(const char *path)
{
    if (!datafile_backups_on || Datafile_Write_Copy_To(state.cmp) != 0) return 1;
    return Datafile_Files_Differ(path, state.cmp);
}

int Datafile_Changed_Against_Backup(void) { return Datafile_Changed_Against(state.bak); }

int Datafile_Changed_Against_Regular(void) { return Datafile_Changed_Against(state.regular); }

int Datafile_Changed_Against_Clc_Backup(void)
{
    if (state.second[0] != '\0' && !Datafile_File_Exists(state.second)) return 1;
    return Datafile_Changed_Against(state.clcbak);
}

void Datafile_Remove_Backup(void) { Remove_If_On(state.bak); }

void Datafile_Remove_Clc_Backup(void) { Remove_If_On(state.clcbak); }

void Datafile_Remove_All_Backups(void)
{
    Remove_If_On(state.bak);
    Remove_If_On(state.clcbak);
    Remove_If_On(state.cmp);
}

int Datafile_Offer_Recovery(void)
{
    if (!Datafile_Backup_Exists()) return 0;
    int result = 0;
    if (Datafile_Changed_Against_Backup() != 0) {
        Define_Prop_Sheet();
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        Init_Message();
        Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
        Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
        Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
        Fill_Message("");
        Fill_Message("Soll die temporäre Sicherung anstelle der");
        Fill_Message("älteren regulären Sicherung geladen werden?");
        Set_Message_Symbol(3, 1, 0, 0);
        if (Answer_is_Yes(1)) {
            result = Read_With(state.reader, state.bak);
            if (result != 0) {
                Widget_Error_Printf("Datensatz der temporären Sicherung nicht lesbar!");
                result = 1;
            }
        }
    }
    if (datafile_backups_on) Datafile_Remove_All_Backups();
    return result;
}

int Datafile_Copy_File(const char *dest, const char *source)
{
    FILE *in = Open_Existing(source);
    if (in == nullptr || dest == nullptr || dest[0] == '\0') {
        if (in) fclose(in);
        return 1;
    }
    Util_Atomic_Rec rec;
    FILE *out = Util_Open_Atomic(dest, "wb", &rec);
    if (out == nullptr) {
        fclose(in);
        return 1;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
        if (fwrite(buffer, 1, n, out) != n) break;
    const bool read_failed = ferror(in) != 0;
    fclose(in);
    if (read_failed) {
        Util_Abort_Atomic(&rec);
        return 1;
    }
    return Util_Commit_Atomic(&rec) != 0 ? 1 : 0;
}

int Datafile_Copy_Base_Files(const char *dest_name, const char *source_name)
{
    const char *dest = Util_Join_Base_Path_Static(dest_name);
    if (dest == nullptr) return 1;
    state.copy_dest = dest;
    const char *source = Util_Join_Base_Path_Static(source_name);
    if (source == nullptr) return 1;
    state.copy_source = source;
    return Datafile_Copy_File(state.copy_dest.c_str(), state.copy_source.c_str());
}

const char *Datafile_Backup_Name(void) { return state.bak; }
const char *Datafile_Clc_Backup_Name(void) { return state.clcbak; }
const char *Datafile_Cmp_Name(void) { return state.cmp; }
