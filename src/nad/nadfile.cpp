// Reading, writing and loading annex files, and the one-time migration of
// the old combined annex file.
#include "nad/nadfile.h"

#include "nad/nadio.h"
#include "nad/nadset.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/cp850.h"
#include "platform/errout.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "platform/syserror.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

namespace {

std::string User_File_Path(const char *dram, int number)
{
    char path[4200];
    std::snprintf(path, sizeof path, "%s\\NADS\\%d.NAD", dram, number);
    return path;
}

[[nodiscard]] int Write_Set(FILE *file, const void *data)
{
    return NAD_File_Write(file, static_cast<const NAD_Set_Rec *>(data));
}

// True when the mapped path names an existing folder (a link followed).
// Kept out of line: its buffer is on the stack only while a path is mapped.
[[gnu::noinline]] bool Folder_Exists(const char *path)
{
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path, mapped, sizeof mapped)) return false;
    struct stat st;
    return stat(mapped, &st) == 0 && S_ISDIR(st.st_mode);
}

[[nodiscard]] bool Make_Folder(const char *path)
{
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path, mapped, sizeof mapped)) return false;
    std::error_code ec;
    std::filesystem::create_directory(mapped, ec);
    return !ec;
}

} // namespace

int NAD_File_Write(FILE *file, const NAD_Set_Rec *set)
{
    if (!file || !set) return 0;
    std::fprintf(file, "NAD/Version 1\n\n");
    std::fprintf(file, " %d ", set->flag_index);
    NAD_Write_Quoted(file, set->name);
    std::fprintf(file, " %d\n", set->de_rules);
    // A failed write sticks to the stream: the test of ferror below answers
    // for every section writer.
    std::fprintf(file, "\n\n#EC0\n");
    NAD_EC0_Write(file, &set->ec0);
    std::fprintf(file, "\n\n#EC2\n");
    NAD_EC2_Write(file, &set->ec2);
    std::fprintf(file, "\n\n#EC3\n");
    NAD_EC3_Write(file, &set->ec3);
    std::fprintf(file, "\n\n#EC5\n");
    (void)NAD_EC5_Write(file, &set->ec5);
    std::fprintf(file, "\n\n#EC6\n");
    (void)NAD_EC6_Write(file, &set->ec6);
    std::fprintf(file, "\n\n#EC9\n");
    (void)NAD_EC9_Write(file, &set->ec9);
    return std::ferror(file) ? 0 : 1;
}

namespace {

// The section keywords, in the order the file holds them.
const char *const section_keywords[6] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};

// Where the sections of an annex file in memory begin: for each keyword the
// place of the line after the first line that begins with it, as
// NAD_Find_Keyword finds it, all found in one pass over the text.
struct Section_Index {
    const char *text = nullptr;
    long size = 0;
    long next[6] = {-1, -1, -1, -1, -1, -1}; // -1: no such line
    bool line_end[6] = {};                   // the keyword line ends with a line feed
};

// False when the stream is no file in memory or its text holds a zero byte,
// which the keyword search reads otherwise.
[[nodiscard]] bool Index_Sections(FILE *file, Section_Index &index)
{
    size_t size;
    if (!Util_Memory_Text(file, &index.text, &size) || std::memchr(index.text, '\0', size)) return false;
    index.size = static_cast<long>(size);
    const char *text = index.text;
    for (const char *p = text; (p = static_cast<const char *>(std::memchr(p, '#', size - (p - text)))); p++) {
        if (p > text && p[-1] != '\n') continue;
        const size_t left = size - static_cast<size_t>(p - text);
        for (int k = 0; k < 6; k++) {
            if (index.next[k] >= 0 || left < 4 || std::memcmp(p, section_keywords[k], 4) != 0) continue;
            const char *newline = static_cast<const char *>(std::memchr(p, '\n', left));
            index.next[k] = newline ? newline + 1 - text : index.size;
            index.line_end[k] = newline != nullptr;
        }
    }
    return true;
}

// Places the stream after the keyword line of section k; false when the file
// has none. As NAD_Find_Keyword leaves the stream: a keyword line without
// line feed ends the file, and the stream has read to its end.
[[nodiscard]] bool Seek_Section(FILE *file, const Section_Index &index, int k)
{
    if (!index.text) return NAD_Find_Keyword(file, section_keywords[k], nullptr) != 0;
    if (index.next[k] < 0) return false;
    if (Util_Seek_Read_Stream(file, index.next[k]) != 0) return false;
    if (!index.line_end[k]) (void)std::fgetc(file);
    return true;
}

} // namespace

int NAD_File_Read(FILE *file, NAD_Set_Rec *set)
{
    if (!file || !set) return 0;
    // As fscanf reads "NAD/Version %d".
    int version = 0;
    if (!Util_Read_Literal(file, "NAD/Version") || Util_Read_Int(file, &version) != 0) return 0;
    int flag = 0;
    if (Util_Read_Int(file, &flag) == 0) set->flag_index = flag;
    char name[100];
    NAD_Read_Quoted(file, name);
    NAD_Copy_Text(name, set->name, sizeof set->name);
    int de_rules = 0;
    if (Util_Read_Int(file, &de_rules) == 0) set->de_rules = de_rules;

    // A section that is there but cannot be read whole keeps the recommended
    // values for what was not read. The set says so (as for refused factors),
    // so that no report names the annex for values it did not take from it. A
    // block newer than the program is refused with its own warning instead.
    set->fallback = NAD_FALLBACK_NONE;
    // A file in memory is searched for its sections once.
    Section_Index index;
    if (!Index_Sections(file, index)) index.text = nullptr;
    auto section = [&](int k, auto read) {
        if (!Seek_Section(file, index, k)) return;
        const int newer = NAD_Newer_Blocks_Pending();
        if (read() != 0 && NAD_Newer_Blocks_Pending() == newer) set->fallback = NAD_FALLBACK_FACTORS;
    };
    section(0, [&] { return NAD_EC0_Read(file, &set->ec0, 1); });
    section(1, [&] { return NAD_EC2_Read(file, &set->ec2); });
    section(2, [&] { return NAD_EC3_Read(file, &set->ec3, 1); });
    section(3, [&] { return NAD_EC5_Read(file, &set->ec5, 1); });
    section(4, [&] { return NAD_EC6_Read(file, &set->ec6); });
    section(5, [&] { return NAD_EC9_Read(file, &set->ec9); });
    return 1;
}

namespace {

// The path of a user set (number > 0) or a built-in set; empty when the
// environment variable is not set.
std::string Set_File_Path(int number, const char *name)
{
    if (number > 0) {
        const char *dram = NAD_Env("DRAM");
        return dram ? User_File_Path(dram, number) : std::string();
    }
    const char *data = NAD_Env("DATA");
    if (!data || !name) return std::string();
    return std::string(data) + "\\NAD\\" + name + ".NAD";
}

} // namespace

std::string NAD_File_Path(int number, const char *name) { return Set_File_Path(number, name); }

std::string NAD_File_Identity(int number, const char *name)
{
    std::string path = Set_File_Path(number, name);
    if (path.empty()) return path;
    char mapped[KIV_PATH_MAX];
    struct stat st;
    if (!KIVMapPath(path.c_str(), mapped, sizeof mapped) || stat(mapped, &st) != 0) return path + "|-";
    char stamp[160];
    std::snprintf(stamp, sizeof stamp, "|%ju|%ju|%jd|%jd.%09ld|%jd.%09ld", static_cast<uintmax_t>(st.st_dev),
                  static_cast<uintmax_t>(st.st_ino), static_cast<intmax_t>(st.st_size),
                  static_cast<intmax_t>(st.st_mtim.tv_sec), st.st_mtim.tv_nsec,
                  static_cast<intmax_t>(st.st_ctim.tv_sec), st.st_ctim.tv_nsec);
    return path + stamp;
}

namespace {

// Tells that an annex file gives no set, or only part of one: what became of
// the file and what stands in its place. The window shows the box "!!
// ACHTUNG !!" as every box that names a file: the path in '/' on a line of
// its own, in its own characters, then what became of it and the cause
// where one is given (the system's reason, "Ursache: ..."); a refresh, which
// shows no box, writes one line on standard error that says the same.
void Say_Annex_File(const std::string &path, const char *what, const std::string &cause, const char *instead)
{
    if (refresh_mode) {
        const std::string told = cause.empty() ? std::string(what) : what + (" (" + cause + ")");
        Err_Printf("zugverb: die Datei des Nationalen Anhangs %s %s: %s\n",
                   Err_Shown_Path(path.c_str()).c_str(), Err_Text(told.c_str()).c_str(),
                   Err_Text(instead).c_str());
        return;
    }
    Init_Message();
    Fill_Message("!! ACHTUNG !!");
    Fill_Message("Die Datei des nationalen Anhangs");
    Fill_Message_Path(Err_Shown_Path(path.c_str()).c_str());
    Fill_Message((std::string(what) + ".").c_str());
    if (!cause.empty()) {
        const char *const said = "Ursache: ";
        Fill_Message((cause.rfind(said, 0) == 0 ? cause : said + cause).c_str());
    }
    // What stands instead, a sentence of its own.
    std::string sentence = instead;
    if (!sentence.empty())
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    Fill_Message((sentence + ".").c_str());
    Draw_Message();
}

// An annex file that is there but holds no set that can be read (error: why
// it could not be opened, 0 when it holds none): the recommended values
// stand, and the set says so, so that the report's header and literature
// list do not name the annex.
int Unreadable_File(NAD_Set_Rec *set, const std::string &path, int error)
{
    set->fallback = NAD_FALLBACK_UNREADABLE;
    Say_Annex_File(path, "kann nicht gelesen werden",
                   error ? Sys_Error_Cause(error) : "sie enthält keinen Nationalen Anhang",
                   "es gelten die EC-Standardparameter");
    return 0;
}

// An annex file that is not there. The recommended values are the standard
// set's own, so its missing file changes nothing; any other annex would be
// named in the report's header while its values are not used: the set says
// that the recommended values stand in for it.
int Missing_File(NAD_Set_Rec *set, int number, const char *name, const std::string &path)
{
    if (number == 0 && name && std::strcmp(name, "Standard") == 0) return 0;
    set->fallback = NAD_FALLBACK_MISSING;
    Say_Annex_File(path, "wurde nicht gefunden", "", "es gelten die EC-Standardparameter");
    return 0;
}

} // namespace

int NAD_File_Load(int number, const char *name, NAD_Set_Rec *set)
{
    if (!set) return 0;
    std::string path = Set_File_Path(number, name);
    if (path.empty()) return 0;
    // The section search rewinds for every section: it reads the copy in memory.
    FILE *file = Util_Open_In_Memory(path.c_str());
    if (!file) {
        // Missing, the set keeps the recommended values; there but not to be
        // opened (no right to read it, a folder), it is unreadable.
        const int error = errno ? errno : EIO;
        return Util_Access_Path(path.c_str()) ? Unreadable_File(set, path, error)
                                              : Missing_File(set, number, name, path);
    }
    int ok = NAD_File_Read(file, set);
    std::fclose(file);
    // One warning for all blocks that were newer than this program, and one
    // for all partial factors that were refused.
    NAD_Report_Newer_Blocks();
    const bool refused = NAD_Refused_Factors_Pending() != 0;
    NAD_Report_Refused_Factors();
    // A file that holds no annex set (empty, no version line).
    if (!ok) return Unreadable_File(set, path, 0);
    if (set->fallback == NAD_FALLBACK_FACTORS && !refused)
        Say_Annex_File(path, "ist unvollständig", "", "für die fehlenden Werte gelten die empfohlenen Werte");
    if (refused) set->fallback = NAD_FALLBACK_FACTORS;
    set->user_set = number > 0 ? 1 : 0;
    // The load tables of EN 1991 take the standard entry when the annex has none;
    // without the environment variable they keep the values they had.
    (void)NAD_EC1_Select_Table_Set(number, set->name, &set->ec1);
    NAD_EC1_Set_Rules(&set->ec1, set->de_rules);
    NAD_EC2_Set_Rules_Flag(&set->ec2, set->de_rules);
    NAD_EC3_Set_Rules_Flag(&set->ec3, set->de_rules);
    NAD_EC5_Set_Rules_Flag(&set->ec5, set->de_rules);
    NAD_EC6_Set_Rules_Flag(&set->ec6, set->de_rules);
    NAD_EC9_Set_Rules_Flag(&set->ec9, set->de_rules);
    return 1;
}

int NAD_File_Save(int number, const NAD_Set_Rec *set)
{
    const char *dram = NAD_Env("DRAM");
    if (!dram || number <= 0) return 0;
    std::string path = User_File_Path(dram, number);
    if (!set) return NAD_Remove(path.c_str()) == 0 ? 1 : 0;
    return NAD_Write_Atomic(path.c_str(), Write_Set, set);
}

int NAD_Write_EC2_Copy(const char *path)
{
    if (!path) return 0;
    NAD_Choose_Default_If_None();
    std::string target = std::string(path) + "_EC2.NAD";
    return NAD_Write_Atomic(target.c_str(), Write_Set, &nad_active_set);
}

namespace {

// Creates <DRAM>\NADS and, in the run that creates it, converts the old
// combined file into numbered user files. Kept out of line: its records are
// on the stack only in that run.
[[gnu::noinline]] void Make_User_Folder(const std::string &dram, const std::string &folder)
{
    if (!Make_Folder(folder.c_str())) {
        Err_Printf("Safeguard_Proper_Version: ERROR 2: der Ordner %s für die eigenen Nationalen Anhänge kann "
                   "nicht angelegt werden; es gelten nur die mitgelieferten\n",
                   Err_Shown_Path(folder.c_str()).c_str());
        return;
    }
    if (!Folder_Exists(folder.c_str())) {
        Err_Printf("Safeguard_Proper_Version: ERROR 3: der Ordner %s für die eigenen Nationalen Anhänge ist "
                   "nach dem Anlegen nicht da; es gelten nur die mitgelieferten\n",
                   Err_Shown_Path(folder.c_str()).c_str());
        return;
    }
    const std::string old_path = dram + "\\NADs-EC2.DEF";
    FILE *old = NAD_Open(old_path.c_str(), "r");
    if (!old) return;
    int k = 1;
    char line[300];
    while (NAD_Read_Line(old, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        NAD_Set_Rec set{};
        NAD_Reset_Set(&set);
        int flag = 0;
        if (std::fscanf(old, " %d", &flag) != 1) flag = NAD_FLAG_EC;
        char name[100];
        NAD_Read_Quoted(old, name);
        // An old entry is taken over as far as its blocks can be read; the
        // rest keeps the recommended values. A failed write skips the entry:
        // the migration runs once, at start, with no one to tell.
        (void)NAD_EC2_Read(old, &set.ec2);
        (void)NAD_EC3_Read(old, &set.ec3, 0);
        (void)NAD_EC5_Read(old, &set.ec5, 0);
        (void)NAD_EC0_Read(old, &set.ec0, 0);
        set.flag_index = flag;
        set.de_rules = 0;
        set.user_set = 0;
        NAD_Copy_Text(name, set.name, sizeof set.name);
        (void)NAD_Write_Atomic(User_File_Path(dram.c_str(), k).c_str(), Write_Set, &set);
        k++;
    }
    std::fclose(old);
    NAD_Report_Newer_Blocks();
}

} // namespace

void Safeguard_Proper_Version(void)
{
    std::vector<std::string> files;
    (void)NAD_Safeguard_User_Folder(files);
}

bool NAD_Safeguard_User_Folder(std::vector<std::string> &files)
{
    files.clear();
    const char *env = NAD_Env("DRAM");
    if (!env) {
        Err_Printf("Safeguard_Proper_Version: ERROR 1: die Umgebungsvariable DRAM (der Ordner der Daten des "
                   "Benutzers) ist nicht gesetzt; eigene Nationale Anhänge werden weder gelesen noch "
                   "gespeichert, es gelten nur die mitgelieferten\n");
        return false;
    }
    const std::string dram = env; // KIVGetEnv's text changes with the next call
    const std::string folder = dram + "\\NADS";
    // A folder that can be listed is there; the listing serves the caller.
    if (KIVListFolderFiles(folder.c_str(), files)) return true;
    if (!Folder_Exists(folder.c_str())) Make_User_Folder(dram, folder);
    return false;
}
