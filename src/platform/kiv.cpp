// Desktop stand-in: environment values, path mapping, tool start, file services,
// folder scans, the current object and the shared stdio table.
#include "platform/kiv.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int refresh_mode = 0;
int import_mode = 0;

namespace {

// Opens through the path mapping, so that the desktop's table behaves like the
// program's own before the program hands that over.
FILE *Kiv_Fopen(const char *path, const char *mode)
{
    char mapped[KIV_PATH_MAX];
    if (!mode || !KIVMapPath(path, mapped, sizeof mapped)) return nullptr;
    return fopen(mapped, mode);
}

const Stdio_Fct_Tab kiv_runtime_stdio = {
    18,      Kiv_Fopen, fclose, fread, fwrite, ferror, fscanf, fprintf, fseek,   ftell,
    fsetpos, fgetpos,   fgets,  fgetc, fputs,  fputc,  ungetc, sscanf,  sprintf,
};

} // namespace

const Stdio_Fct_Tab *KIV_STDIO_FCT = &kiv_runtime_stdio;

void KIVSetStdioFctPtr(const Stdio_Fct_Tab *tab)
{
    // A null table would leave every writer without functions: fall back to the runtime's.
    KIV_STDIO_FCT = tab ? tab : &kiv_runtime_stdio;
}

// ---------------------------------------------------------------------------
// Path mapping

namespace {

bool Exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// The entries of folders read in this run. A listing serves as long as its
// folder is the same and unchanged: the same file, the same times of its
// last change of entries and of its last change at all. A folder changed
// less than two seconds before it was read is read anew every time, as a
// change in the same tick of the file system's clock would not show.
struct Folder_Entry {
    std::string name;
    unsigned char type; // d_type of the folder's entry
};
struct Folder_Listing {
    dev_t device;
    ino_t inode;
    struct timespec modified, changed;
    std::vector<Folder_Entry> entries;
};
std::unordered_map<std::string, Folder_Listing> folder_listings;
// The listing of a folder read but not kept, until the next folder is read.
Folder_Listing unkept_listing;

bool Same_Time(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool Same_Folder(const Folder_Listing &l, const struct stat &st)
{
    return l.device == st.st_dev && l.inode == st.st_ino && Same_Time(l.modified, st.st_mtim) &&
           Same_Time(l.changed, st.st_ctim);
}

// Reads the entries of the folder at path (following a link), with the
// folder's identity and times from the same open descriptor. False when it
// cannot be opened as a folder or read.
[[nodiscard]] bool Read_Folder(const std::string &path, Folder_Listing &listing)
{
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        close(fd);
        return false;
    }
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.modified = st.st_mtim;
    listing.changed = st.st_ctim;
    listing.entries.clear();
    listing.entries.reserve(16);
    // Small, as the stack of a file service is: a large folder takes more reads.
    alignas(struct dirent64) char buffer[1024];
    for (;;) {
        const ssize_t n = getdents64(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            close(fd);
            return n == 0;
        }
        for (ssize_t at = 0; at < n;) {
            const auto *ent = reinterpret_cast<const struct dirent64 *>(buffer + at);
            listing.entries.emplace_back(Folder_Entry{ent->d_name, ent->d_type});
            at += ent->d_reclen;
        }
    }
}

// The listing of the folder at path ("" is the working folder): the one kept
// while the folder is unchanged, else read anew (and kept when the folder
// was last changed two seconds or more before). Null when the folder cannot
// be read.
const Folder_Listing *Listing(const std::string &folder)
{
    static const std::string working_folder(".");
    const std::string &path = folder.empty() ? working_folder : folder;
    auto kept = folder_listings.find(path);
    if (kept != folder_listings.end()) {
        struct stat st;
        if (stat(path.c_str(), &st) != 0) return nullptr;
        if (Same_Folder(kept->second, st)) return &kept->second;
    }
    // The clock is read before the entries, so that a change made while they
    // are read falls within the two seconds.
    struct timespec now;
    const bool clock = clock_gettime(CLOCK_REALTIME, &now) == 0;
    if (!Read_Folder(path, unkept_listing)) return nullptr;
    if (!clock || now.tv_sec - unkept_listing.changed.tv_sec < 2) return &unkept_listing;
    Folder_Listing &slot = folder_listings.try_emplace(path).first->second;
    std::swap(slot, unkept_listing);
    return &slot;
}

// The better of two entries that equal a name without regard to case: the
// first in byte order.
void Take_Better(std::string &best, const std::string &entry)
{
    if (best.empty() || entry < best) best = entry;
}

// The entry of a listing whose name equals name without regard to case (""
// if none, or without a listing).
std::string Find_In(const Folder_Listing *listing, const std::string &name)
{
    std::string best;
    if (!listing) return best;
    for (const Folder_Entry &entry : listing->entries)
        if (strcasecmp(entry.name.c_str(), name.c_str()) == 0) Take_Better(best, entry.name);
    return best;
}

// The same in folder, from the listing kept or from the folder itself.
std::string Find_Caseless(const std::string &folder, const std::string &name)
{
    return Find_In(Listing(folder), name);
}

// Folders already resolved in this run, by the path as it was built: the
// components above a file are looked up once, not once per file service.
// Only folders found are kept, so a folder made later is still found; a
// folder removed or renamed during the run is not noticed.
std::unordered_map<std::string, std::string> resolved_folders;

// Whether a folder part has only named components: one with empty, "." or
// ".." components takes the walk of Map_Path, which leaves the empty ones
// out and keeps the others as they stand.
bool Plain_Folder(const std::string &folder)
{
    for (size_t pos = 0; pos <= folder.size();) {
        size_t end = folder.find('/', pos);
        if (end == std::string::npos) end = folder.size();
        const std::string_view comp(folder.data() + pos, end - pos);
        if ((comp.empty() && pos > 0) || comp == "." || comp == "..") return false;
        pos = end + 1;
    }
    return true;
}

// The folder of a missing path whose folder part is there as written or was
// resolved before: true with the folder's path in mapped. Every component of
// a folder that is there as written is there as written, so the walk below
// would keep each one as it stands. A folder not resolved before is known by
// its listing, which is then in listing (else listing is null): a folder
// that can be listed is there, and the one look serves for the name too.
[[nodiscard]] bool Known_Folder(const std::string &folder, std::string &mapped,
                                const Folder_Listing *&listing)
{
    listing = nullptr;
    if (!Plain_Folder(folder)) return false;
    const bool absolute = folder[0] == '/';
    if (absolute) {
        auto known = resolved_folders.find(folder);
        if (known != resolved_folders.end()) {
            mapped = known->second;
            return true;
        }
    }
    // A folder there but not readable takes the walk, which ends as the
    // look-up in it would: with the name as written.
    listing = Listing(folder);
    if (!listing) return false;
    mapped = folder;
    if (absolute) resolved_folders.emplace(folder, folder);
    return true;
}

// A path whose folder, as written, has a listing kept that still serves
// (the folder is there as written, then, with every part above it): the
// listing tells whether the name is there as written (an entry of that name
// is what makes it so) or in another case, without a look at the name
// itself. False when it cannot tell.
[[nodiscard]] bool Kept_Answer(const std::string &s, std::string &out, bool *absent = nullptr)
{
    const size_t last = s.rfind('/');
    if (s.empty() || s[0] != '/' || last == std::string::npos || last == 0 || last + 1 == s.size())
        return false;
    const std::string folder = s.substr(0, last);
    auto kept = folder_listings.find(folder);
    if (kept == folder_listings.end() || !Plain_Folder(folder)) return false;
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !Same_Folder(kept->second, st)) return false;
    const char *name = s.c_str() + last + 1;
    std::string best;
    for (const Folder_Entry &entry : kept->second.entries) {
        if (entry.name == name) {
            out = s;
            return true;
        }
        if (strcasecmp(entry.name.c_str(), name) == 0) Take_Better(best, entry.name);
    }
    out = best.empty() ? s : folder + '/' + best;
    if (absent) *absent = best.empty();
    return true;
}

bool Map_Path(const char *path, std::string &out)
{
    std::string s(path);
    std::replace(s.begin(), s.end(), '\\', '/');
    if (Kept_Answer(s, out)) return true;
    // A name that is there as it stands needs no look-up of its parts: each
    // part exists as spelt, and a part spelt as on the disk is always taken.
    if (!s.empty() && Exists(s)) {
        out = std::move(s);
        return true;
    }
    // A missing file in a folder that is there (the common case: a file not
    // written yet) is looked for in that folder only.
    const size_t last = s.rfind('/');
    if (last != std::string::npos && last > 0 && last + 1 < s.size()) {
        const std::string name = s.substr(last + 1);
        std::string folder;
        const Folder_Listing *listing = nullptr;
        if (name != "." && name != ".." && Known_Folder(s.substr(0, last), folder, listing)) {
            // The folder as written: out is s, which was found missing above.
            const bool as_written = folder.compare(0, std::string::npos, s, 0, last) == 0;
            out = folder + '/' + name;
            if (as_written || !Exists(out)) {
                const std::string found = listing ? Find_In(listing, name) : Find_Caseless(folder, name);
                if (!found.empty()) out = folder + '/' + found;
            }
            return true;
        }
    }
    out.clear();
    size_t pos = 0;
    if (!s.empty() && s[0] == '/') {
        out.assign(1, '/');
        pos = 1;
    }
    bool resolving = true;
    while (pos <= s.size()) {
        size_t end = s.find('/', pos);
        if (end == std::string::npos) end = s.size();
        std::string comp = s.substr(pos, end - pos);
        if (!comp.empty()) {
            std::string folder = out;
            if (!out.empty() && out.back() != '/') out += '/';
            std::string candidate = out + comp;
            // Relative paths change with the working folder: only absolute ones are kept.
            const bool above_file = end < s.size() && s[0] == '/';
            const std::string built = above_file ? s.substr(0, end) : std::string();
            auto known = above_file && resolving ? resolved_folders.find(built) : resolved_folders.end();
            if (known != resolved_folders.end()) {
                candidate = known->second;
            } else if (resolving && comp != "." && comp != "..") {
                // The whole path as written was found missing above.
                if (candidate == s || !Exists(candidate)) {
                    std::string found = Find_Caseless(folder, comp);
                    if (found.empty())
                        resolving = false;
                    else
                        candidate = out + found;
                }
                if (resolving && above_file) resolved_folders.emplace(built, candidate);
            }
            out = candidate;
        }
        if (end == s.size()) break;
        pos = end + 1;
        if (pos == s.size() && !out.empty() && out.back() != '/') out += '/'; // keep a trailing separator
    }
    return true;
}

} // namespace

int KIVMapPath(const char *path, char *out, size_t size)
{
    if (!out || size == 0) return 0;
    out[0] = '\0';
    if (!path) return 0;
    try {
        std::string mapped;
        Map_Path(path, mapped);
        if (mapped.size() >= size) return 0;
        memcpy(out, mapped.c_str(), mapped.size() + 1);
        return 1;
    } catch (...) {
        out[0] = '\0';
        return 0;
    }
}

int KIVKnownAbsent(const char *path)
{
    if (!path) return 0;
    try {
        std::string s(path);
        std::replace(s.begin(), s.end(), '\\', '/');
        std::string out;
        bool absent = false;
        return Kept_Answer(s, out, &absent) && absent ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Environment

const char *KIVGetEnv(const char *name)
{
    if (!name) return nullptr;
    const char *value = getenv(name);
    if (value && *value) return value;
    if (strcmp(name, "TEMP") == 0) {
        const char *tmpdir = getenv("TMPDIR");
        return tmpdir && *tmpdir ? tmpdir : "/tmp";
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Tools

int KIVSpawnv(int mode, const char *path, const char *const argv[])
{
    char mapped[KIV_PATH_MAX];
    if (!path || !KIVMapPath(path, mapped, sizeof mapped)) return KIV_SPAWN_CANCELLED;
    struct stat st;
    if (stat(mapped, &st) != 0 || !S_ISREG(st.st_mode) || access(mapped, X_OK) != 0)
        return KIV_SPAWN_CANCELLED;
    const char *const alone[] = {path, nullptr};
    if (!argv || !argv[0]) argv = alone;
    pid_t pid;
    // posix_spawn takes char *const[]; it does not change the texts.
    if (posix_spawn(&pid, mapped, nullptr, nullptr, const_cast<char *const *>(argv), environ) != 0)
        return KIV_SPAWN_CANCELLED;
    if (mode == 2) return static_cast<int>(pid);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return KIV_SPAWN_CANCELLED;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : KIV_SPAWN_CANCELLED;
}

// ---------------------------------------------------------------------------
// Files

namespace {
std::vector<std::string> kiv_open_windows;
}

int FindKIVWindow(const char *title, int length)
{
    if (title == nullptr || length < 0) return 0;
    for (const std::string &w : kiv_open_windows)
        if (strncmp(w.c_str(), title, static_cast<size_t>(length)) == 0) return 1;
    return 0;
}

void Kiv_Script_Open_Window(const char *title)
{
    if (title == nullptr)
        kiv_open_windows.clear();
    else
        kiv_open_windows.emplace_back(title);
}

int CheckKIVProcess(int process, int *status)
{
    int st = 0;
    const pid_t r = process > 0 ? waitpid(static_cast<pid_t>(process), &st, WNOHANG) : -1;
    const int ended = r != 0 ? 1 : 0; // reaped now, or not ours (any more)
    if (status) *status = ended;
    return ended;
}

int ShowKIVProcessWindow(int, int) { return 1; }

int KIVRemoveFile(const char *path)
{
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path, mapped, sizeof mapped)) return 0;
    return unlink(mapped) == 0 ? 1 : 0;
}

namespace {

[[nodiscard]] bool Write_All(int fd, const char *data, size_t n)
{
    while (n > 0) {
        ssize_t w = write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

[[nodiscard]] bool Copy_Contents(int in, int out)
{
    char buf[65536];
    for (;;) {
        ssize_t r = read(in, buf, sizeof buf);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) return true;
        if (!Write_All(out, buf, static_cast<size_t>(r))) return false;
    }
}

} // namespace

int KIVCopyFile(const char *source, const char *destination, int fail_if_exists)
{
    char src[KIV_PATH_MAX], dst[KIV_PATH_MAX];
    if (!KIVMapPath(source, src, sizeof src) || !KIVMapPath(destination, dst, sizeof dst)) return 0;
    int in = open(src, O_RDONLY | O_CLOEXEC);
    if (in < 0) return 0;
    struct stat st;
    if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(in);
        return 0;
    }
    std::string temp;
    try {
        std::string d(dst);
        size_t slash = d.rfind('/');
        std::string folder = slash == std::string::npos ? std::string() : d.substr(0, slash + 1);
        std::string base = slash == std::string::npos ? d : d.substr(slash + 1);
        temp = folder + "." + base + ".XXXXXX";
    } catch (...) {
        close(in);
        return 0;
    }
    int out = mkstemp(temp.data());
    if (out < 0) {
        close(in);
        return 0;
    }
    bool ok = Copy_Contents(in, out) && fchmod(out, st.st_mode & 07777) == 0 && fsync(out) == 0;
    close(in);
    ok = close(out) == 0 && ok;
    if (ok) {
        // link() refuses an existing destination, rename() replaces it; both are atomic.
        if (fail_if_exists) {
            ok = link(temp.c_str(), dst) == 0;
            unlink(temp.c_str());
            return ok ? 1 : 0;
        }
        ok = rename(temp.c_str(), dst) == 0;
    }
    if (!ok) unlink(temp.c_str());
    return ok ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Folder scans

struct DOS_Find_Rec {
    std::vector<std::string> names;
    size_t next = 0;
};

namespace {

unsigned char Fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// '*' and '?' wildcards without regard to case.
bool Wild_Match(const char *pat, const char *name)
{
    const char *star = nullptr, *resume = nullptr;
    while (*name) {
        if (*pat == '*') {
            star = pat++;
            resume = name;
        } else if (*pat && (*pat == '?' || Fold(*pat) == Fold(*name))) {
            ++pat;
            ++name;
        } else if (star) {
            pat = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pat == '*') ++pat;
    return *pat == '\0';
}

bool Pattern_Match(const std::string &pat, const char *name)
{
    if (Wild_Match(pat.c_str(), name)) return true;
    // "NAME.*" also matches "NAME" without an extension.
    if (pat.size() >= 2 && pat.compare(pat.size() - 2, 2, ".*") == 0 && !strchr(name, '.'))
        return Wild_Match(pat.substr(0, pat.size() - 2).c_str(), name);
    return false;
}

[[nodiscard]] bool Put_Name(const std::string &found, char *name, size_t size)
{
    if (!name || found.size() >= size) return false;
    memcpy(name, found.c_str(), found.size() + 1);
    return true;
}

// The mapped path as KIVMapPath gives it (false when it does not fit).
// Kept out of line: its buffer is on the stack only while a path is mapped.
[[gnu::noinline]] bool Mapped_Text(const std::string &path, std::string &text)
{
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path.c_str(), mapped, sizeof mapped)) return false;
    text = mapped;
    return true;
}

// The listing of a scanned folder (the folder part of a pattern, with its
// closing separator, or empty for the working folder): the folder as written
// (its separators turned) when it is there, else as the path mapping finds
// it; listed is the path of the folder listed.
const Folder_Listing *Scanned_Folder(const std::string &folder, std::string &listed)
{
    if (folder.empty()) {
        listed = ".";
        return Listing(listed);
    }
    listed.assign(folder, 0, folder.size() > 1 && folder.back() == '/' ? folder.size() - 1 : folder.size());
    if (const Folder_Listing *listing = Listing(listed)) return listing;
    std::string path;
    if (!Mapped_Text(folder, path)) return nullptr;
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path == listed) return nullptr;
    listed = std::move(path);
    return Listing(listed);
}

// The names in the folder of pattern that match its last part and are of
// the kind asked for (folders or regular files), shorter than size, in byte
// order; false when the folder cannot be read.
[[nodiscard]] bool Scan_Names(const char *pattern, size_t size, bool directories,
                              std::vector<std::string> &names)
{
    std::string p(pattern);
    std::replace(p.begin(), p.end(), '\\', '/');
    const size_t slash = p.rfind('/');
    const std::string wild = slash == std::string::npos ? p : p.substr(slash + 1);
    if (slash != std::string::npos)
        p.resize(slash + 1);
    else
        p.clear();
    std::string listed;
    const Folder_Listing *listing = Scanned_Folder(p, listed);
    if (!listing) return false;
    for (const Folder_Entry &ent : listing->entries) {
        if (ent.name == "." || ent.name == "..") continue;
        if (ent.name.size() >= size || !Pattern_Match(wild, ent.name.c_str())) continue;
        // The kind of the entry as the folder tells it; a link (followed)
        // or an entry of unknown kind is looked at.
        bool is_dir = ent.type == DT_DIR, is_file = ent.type == DT_REG;
        if (ent.type == DT_LNK || ent.type == DT_UNKNOWN) {
            struct stat st;
            const std::string path = (listed == "/" ? listed : listed + '/') + ent.name;
            if (stat(path.c_str(), &st) != 0) continue;
            is_dir = S_ISDIR(st.st_mode);
            is_file = S_ISREG(st.st_mode);
        }
        if (directories ? is_dir : is_file) names.push_back(ent.name);
    }
    std::sort(names.begin(), names.end());
    return true;
}

DOS_Find_Handle Find_First(const char *pattern, char *name, size_t size, bool directories)
{
    if (!pattern || !name || size == 0) return nullptr;
    name[0] = '\0';
    try {
        auto *rec = new DOS_Find_Rec;
        if (!Scan_Names(pattern, size, directories, rec->names) || rec->names.empty()) {
            delete rec;
            return nullptr;
        }
        (void)Put_Name(rec->names[0], name, size); // Scan_Names keeps only names that fit
        rec->next = 1;
        return rec;
    } catch (...) {
        return nullptr;
    }
}

} // namespace

DOS_Find_Handle DOSFindFirstFile(const char *pattern, char *name, size_t size)
{
    return Find_First(pattern, name, size, false);
}

DOS_Find_Handle DOSFindFirstDirectory(const char *pattern, char *name, size_t size)
{
    return Find_First(pattern, name, size, true);
}

int DOSFindNext(DOS_Find_Handle handle, char *name, size_t size)
{
    if (!handle || !name || size == 0) return 0;
    while (handle->next < handle->names.size()) {
        if (Put_Name(handle->names[handle->next++], name, size)) return 1;
    }
    return 0;
}

void DOSFindClose(DOS_Find_Handle handle) { delete handle; }

int KIVListFolderFiles(const char *folder, std::vector<std::string> &names)
{
    names.clear();
    if (!folder) return 0;
    try {
        const std::string pattern = std::string(folder) + "/*";
        if (Scan_Names(pattern.c_str(), static_cast<size_t>(KIV_PATH_MAX), false, names)) return 1;
    } catch (...) {
    }
    names.clear();
    return 0;
}

// ---------------------------------------------------------------------------
// Window services kept for the back end

namespace {

KIV_Close_Fct kiv_close_fct = nullptr;
std::string kiv_frame_title;
int kiv_mouse_wheel = 0;

struct Current_Object {
    std::string key;
    int icon_id = 0;
    int file_id = 0;
    int pos_id = 0;
    bool set = false;
};
Current_Object kiv_object;

} // namespace

void KIVSetCloseFct(KIV_Close_Fct fct) { kiv_close_fct = fct; }
KIV_Close_Fct KIVGetCloseFct(void) { return kiv_close_fct; }

void KIVSetFrameTitle(const char *title)
{
    try {
        kiv_frame_title = title ? title : "";
    } catch (...) {
        kiv_frame_title.clear();
    }
}

const char *KIVGetFrameTitle(void) { return kiv_frame_title.c_str(); }

void KIVSleep(int milliseconds)
{
    if (milliseconds <= 0) return;
    struct timespec ts;
    ts.tv_sec = milliseconds / 1000;
    ts.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

void Set_MouseWheel_Activity(int on) { kiv_mouse_wheel = on ? 1 : 0; }
int Inquire_MouseWheel_Activity(void) { return kiv_mouse_wheel; }

// ---------------------------------------------------------------------------
// Current object

int CurOb_Application_Number(void) { return KIV_APPLICATION_NUMBER; }

const char *CurOb_Privat_Datapath(void)
{
    static std::string path;
    try {
        const char *own = getenv("KIV_PRIVATE_DATA");
        if (own && *own) {
            path = own;
            return path.c_str();
        }
        const char *exec = KIVGetEnv("EXEC");
        if (!exec) return nullptr;
        path = exec;
        if (path.back() != '/' && path.back() != '\\') path += '/';
        path += "Orvo-Marto";
        return path.c_str();
    } catch (...) {
        return nullptr;
    }
}

void KIVSetCurrentObject(const char *component_key, int icon_id, int file_id, int pos_id)
{
    try {
        kiv_object.key = component_key ? component_key : "";
    } catch (...) {
        kiv_object.key.clear();
    }
    kiv_object.icon_id = icon_id;
    kiv_object.file_id = file_id;
    kiv_object.pos_id = pos_id;
    kiv_object.set = true;
}

int CurOb_Object_Id(void)
{
    const char *env = getenv("KIV_OBJECT_ID");
    if (env && *env) {
        char *end = nullptr;
        errno = 0;
        long v = strtol(env, &end, 10);
        if (errno == 0 && *end == '\0' && v >= -2147483647L - 1 && v <= 2147483647L)
            return static_cast<int>(v);
    }
    return kiv_object.set ? kiv_object.pos_id : 0;
}

namespace {

const char *Env_Text(const char *name)
{
    const char *v = getenv(name);
    return v && *v ? v : nullptr;
}

} // namespace

const char *CurOb_Filername(void) { return Env_Text("KIV_FILERNAME"); }

const char *CurOb_Basicname(void)
{
    if (const char *v = Env_Text("KIV_BASICNAME")) return v;
    static std::string base;
    if (!kiv_object.set || kiv_object.key.empty()) return nullptr;
    size_t cut = kiv_object.key.find_last_of("/\\:");
    try {
        base = cut == std::string::npos ? kiv_object.key : kiv_object.key.substr(cut + 1);
    } catch (...) {
        return nullptr;
    }
    return base.empty() ? nullptr : base.c_str();
}

const char *CurOb_Suffixname(void) { return Env_Text("KIV_SUFFIXNAME"); }
const char *CurOb_Programname(void) { return Env_Text("KIV_PROGRAMNAME"); }
const char *CurOb_Programstring(void) { return Env_Text("KIV_PROGRAMSTRING"); }
const char *CurOb_Versionstring(void) { return Env_Text("KIV_VERSION"); }
