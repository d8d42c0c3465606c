// Base path, file opener, atomic writes, temporary files, number rows, allocation.
#include "output/basepath.h"

#include <stdio_ext.h>

#include "output/atomstate.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/syserror.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

Util_Base_Path_Rec base_path = {{0}, 0, {0}};

namespace {

// Copies src into dst of size n (n > 0), cut to n - 1 characters; true when it fitted.
[[nodiscard]] bool Copy_Cut(const char *src, char *dst, size_t n)
{
    size_t len = strlen(src);
    bool fits = len < n;
    size_t k = fits ? len : n - 1;
    memcpy(dst, src, k);
    dst[k] = '\0';
    return fits;
}

bool Is_Sep(char c) { return c == '\\' || c == '/'; }

} // namespace

// ---------------------------------------------------------------------------
// Opening files

namespace {

// Opens a file for reading only when it is a regular file: a FIFO would block
// the program for ever, a folder or a device gives no data file. The opened
// descriptor itself is examined, so that nothing can be swapped in between
// the test and the read; O_NONBLOCK keeps the open of a FIFO from waiting
// (and may stay: it changes nothing for a regular file). The descriptor, or
// -1 with errno set; st holds what fstat told of it.
int Open_Regular(const char *mapped, struct stat &st)
{
    int fd = open(mapped, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    const bool known = fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        const bool folder = known && S_ISDIR(st.st_mode);
        close(fd);
        errno = folder ? EISDIR : EINVAL;
        return -1;
    }
    return fd;
}

// Open_Regular on the path the mapping makes of a built path that was not
// found as written; -1 with errno ENOENT when the mapping finds nothing else.
// Kept out of line: its buffer is on the stack only while a path is mapped.
[[gnu::noinline]] int Open_Regular_Mapped(const char *path, const std::string &direct, struct stat &st)
{
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path, mapped, sizeof mapped)) return -1;
    if (direct == mapped) {
        errno = ENOENT;
        return -1;
    }
    return Open_Regular(mapped, st);
}

// Open_Regular on a built path: first under the name as it stands (its
// separators turned), which finds every file whose name is spelt as on the
// disk without looking at its folders; only a name not found so is mapped
// component by component.
int Open_Regular_Path(const char *path, struct stat &st)
{
    std::string direct;
    try {
        direct = path;
    } catch (...) {
        return -1;
    }
    if (direct.size() >= static_cast<size_t>(KIV_PATH_MAX)) return -1;
    std::replace(direct.begin(), direct.end(), '\\', '/');
    int fd = Open_Regular(direct.c_str(), st);
    if (fd >= 0 || (errno != ENOENT && errno != ENOTDIR)) return fd;
    return Open_Regular_Mapped(path, direct, st);
}

// Opens a built path in a mode other than plain reading, as the runtime does.
[[gnu::noinline]] FILE *Fopen_Mapped(const char *path, const char *mode)
{
    char mapped[KIV_PATH_MAX];
    if (!KIVMapPath(path, mapped, sizeof mapped)) return nullptr;
    return fopen(mapped, mode);
}

} // namespace

FILE *Util_Fopen_Path(const char *path, const char *mode)
{
    if (!path || !mode) return nullptr;
    // Plain reading ("r", "rb", "rt"); every other mode opens as the runtime does.
    if (mode[0] == 'r' && !std::strchr(mode, '+')) {
        struct stat st;
        int fd = Open_Regular_Path(path, st);
        if (fd < 0) return nullptr;
        FILE *f = fdopen(fd, mode);
        if (!f) close(fd);
        return f;
    }
    return Fopen_Mapped(path, mode);
}

namespace {

// The text of a file read into memory: read straight into a buffer that is
// not filled beforehand, with a 0 behind its end.
class Memory_Text {
public:
    const char *data() const { return bytes_.get(); }
    char *data() { return bytes_.get(); }
    size_t size() const { return size_; }
    // The bytes the text can hold without growing.
    size_t capacity() const { return capacity_; }
    // Room for capacity bytes (and the 0 behind them), the first size()
    // kept; nothing to do where the room is there already. Throws
    // std::bad_alloc when memory runs out.
    void Reserve(size_t capacity)
    {
        if (bytes_ && capacity <= capacity_) return;
        std::unique_ptr<char[]> bytes(new char[capacity + 1]);
        if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
        bytes_ = std::move(bytes);
        bytes_[size_] = '\0';
        capacity_ = capacity;
    }
    // The first size bytes of the room are the text.
    void Set_Size(size_t size)
    {
        size_ = size;
        bytes_[size] = '\0';
    }

private:
    std::unique_ptr<char[]> bytes_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// A file read into memory and the position of the stream over it. A file
// opened by its path is read as the stream reaches it (fd open until its end
// is read), so that a reader that refuses the file at its head never reads
// the rest: a few chunks of 64 KiB, doubled as it goes on. Its end and its
// whole text (Util_Memory_Text) read it to the end first.
struct Memory_File {
    Memory_Text text;
    size_t position = 0;
    int fd = -1;
    bool failed = false; // a read of the file failed
    size_t stated = 0;   // the file's size when it was opened
    ~Memory_File()
    {
        if (fd >= 0) close(fd);
    }
};

constexpr size_t MEMORY_CHUNK = 64 * 1024;

// Reads on from the file until the text holds at least until bytes or the
// file has ended; false when a read failed (now or before). The text grows
// only when its room is full, doubling, but not beyond the file's stated
// size and one byte more (the read that finds that byte empty sees the end),
// so that a whole file is held once, in a buffer of its size; a file that has
// grown since it was opened doubles on.
bool Load_Until(Memory_File *m, size_t until)
{
    while (m->fd >= 0 && m->text.size() < until) {
        const size_t done = m->text.size();
        if (done == m->text.capacity()) {
            size_t grown = std::max(MEMORY_CHUNK, 2 * done);
            if (m->stated >= done && grown > m->stated + 1) grown = m->stated + 1;
            try {
                m->text.Reserve(grown);
            } catch (...) {
                m->failed = true;
            }
        }
        const size_t room = std::min(m->text.capacity() - done, std::max(MEMORY_CHUNK, done));
        ssize_t n = -1;
        if (!m->failed) do
                n = read(m->fd, m->text.data() + done, room);
            while (n < 0 && errno == EINTR);
        if (n <= 0) {
            m->failed = m->failed || n < 0;
            close(m->fd);
            m->fd = -1;
            break;
        }
        m->text.Set_Size(done + static_cast<size_t>(n));
    }
    return !m->failed;
}

bool Load_All(Memory_File *m) { return Load_Until(m, SIZE_MAX); }

// The streams over files in memory that are open now: a few at a time, so a
// plain list, which the compiler builds (nothing runs before main).
struct Memory_Stream_Entry {
    FILE *stream;
    Memory_File *file;
};
constinit std::vector<Memory_Stream_Entry> memory_files;

ssize_t Memory_Read(void *cookie, char *buffer, size_t size)
{
    auto *m = static_cast<Memory_File *>(cookie);
    if (!Load_Until(m, m->position > SIZE_MAX - size ? SIZE_MAX : m->position + size)) return -1;
    if (m->position >= m->text.size()) return 0;
    const size_t n = std::min(size, m->text.size() - m->position);
    std::memcpy(buffer, m->text.data() + m->position, n);
    m->position += n;
    return static_cast<ssize_t>(n);
}

// As a file seeks: anywhere from the start on (behind the end, reading
// finds the end), never before the start.
int Memory_Seek(void *cookie, off64_t *offset, int whence)
{
    auto *m = static_cast<Memory_File *>(cookie);
    if (whence == SEEK_END && !Load_All(m)) {
        errno = EIO;
        return -1;
    }
    const off64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? static_cast<off64_t>(m->position)
                         : whence == SEEK_END ? static_cast<off64_t>(m->text.size())
                                              : -1;
    if (base < 0 || *offset < -base || *offset > INT64_MAX - base) {
        errno = EINVAL;
        return -1;
    }
    m->position = static_cast<size_t>(base + *offset);
    *offset = static_cast<off64_t>(m->position);
    return 0;
}

int Memory_Close(void *cookie)
{
    auto *m = static_cast<Memory_File *>(cookie);
    for (auto it = memory_files.begin(); it != memory_files.end(); ++it)
        if (it->file == m) {
            memory_files.erase(it);
            break;
        }
    delete m;
    return 0;
}

} // namespace

namespace {

// The stream over a text read into memory (taken over: fclose frees it);
// null, with the text freed, when no stream can be made.
FILE *Memory_Stream(Memory_File *m)
{
    memory_files.reserve(8);
    FILE *memory =
        fopencookie(m, "r", cookie_io_functions_t{Memory_Read, nullptr, Memory_Seek, Memory_Close});
    if (!memory) {
        delete m;
        return nullptr;
    }
    // The stream is read by the thread that opened it alone: the runtime
    // need not take its lock on every character put back or block read.
    __fsetlocking(memory, FSETLOCKING_BYCALLER);
    try {
        memory_files.push_back(Memory_Stream_Entry{memory, m});
    } catch (...) {
        fclose(memory); // frees m
        return nullptr;
    }
    return memory;
}

} // namespace

FILE *Util_Load_Into_Memory(FILE *file)
{
    if (!file) return nullptr;
    Memory_File *m = nullptr;
    bool failed = true;
    try {
        m = new Memory_File;
        // Read straight into the text: one byte more than the file has now
        // (a read that fills that shows the file has grown), and on for as
        // long as there is more.
        struct stat st;
        size_t capacity =
            (fstat(fileno(file), &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 65536) + 1;
        size_t done = 0;
        for (;;) {
            m->text.Reserve(capacity);
            done += fread(m->text.data() + done, 1, capacity - done, file);
            m->text.Set_Size(done);
            if (done < capacity) break;
            capacity *= 2;
        }
        failed = ferror(file) != 0;
    } catch (...) {
    }
    fclose(file);
    if (failed) {
        delete m;
        return nullptr;
    }
    return Memory_Stream(m);
}

FILE *Util_Open_In_Memory(const char *path)
{
    if (!path) return nullptr;
    struct stat st;
    int fd = Open_Regular_Path(path, st);
    if (fd < 0) return nullptr;
    Memory_File *m = nullptr;
    try {
        m = new Memory_File;
    } catch (...) {
        close(fd);
        return nullptr;
    }
    // The first chunk at once: a file that cannot be read fails the open.
    m->fd = fd;
    m->stated = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    if (!Load_Until(m, 1)) {
        delete m;
        return nullptr;
    }
    return Memory_Stream(m);
}

bool Util_Memory_Text(FILE *stream, const char **text, size_t *size)
{
    for (const Memory_Stream_Entry &entry : memory_files) {
        if (!stream || entry.stream != stream) continue;
        if (!Load_All(entry.file)) return false;
        *text = entry.file->text.data();
        *size = entry.file->text.size();
        return true;
    }
    return false;
}

int Util_Access_Path(const char *path, int mode)
{
    char mapped[KIV_PATH_MAX];
    if (!path || !KIVMapPath(path, mapped, sizeof mapped)) return 0;
    int how = F_OK;
    if (mode == 1)
        how = X_OK;
    else if (mode == 2)
        how = W_OK;
    else if (mode == 4)
        how = R_OK;
    else if (mode == 6)
        how = R_OK | W_OK;
    return access(mapped, how) == 0 ? 1 : 0;
}

int Util_Remove_Path(const char *path)
{
    char mapped[KIV_PATH_MAX];
    if (!path || !KIVMapPath(path, mapped, sizeof mapped)) return -1;
    return remove(mapped) == 0 ? 0 : -1;
}

int Util_Rename_Path(const char *from, const char *to)
{
    char a[KIV_PATH_MAX], b[KIV_PATH_MAX];
    if (!from || !to || !KIVMapPath(from, a, sizeof a) || !KIVMapPath(to, b, sizeof b)) return -1;
    return rename(a, b) == 0 ? 0 : -1;
}

// ---------------------------------------------------------------------------
// Atomic writing

namespace {

int System_Exchange(const char *a, const char *b)
{
    return renameat2(AT_FDCWD, a, AT_FDCWD, b, RENAME_EXCHANGE);
}

int System_Rename_New(const char *from, const char *to)
{
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

const Util_File_Calls system_file_calls = {System_Exchange, System_Rename_New, rename, link, unlink};
const Util_File_Calls *file_calls = &system_file_calls;

} // namespace

void Util_Set_File_Calls(const Util_File_Calls *calls) { file_calls = calls ? calls : &system_file_calls; }

const Util_File_Calls *Util_System_File_Calls(void) { return &system_file_calls; }

namespace {

// The folder part of a path: "." without one, "/" for a file in the root.
std::string Folder_Of(const std::string &file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : file.substr(0, slash));
}

void Sync_Folder(const char *file)
{
    int fd = open(Folder_Of(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // best effort: the rename itself is already atomic
        close(fd);
    }
}

// Tries names made from templ, its last six characters ("XXXXXX") replaced,
// until make(templ) takes one: make gives 1 when it did (templ then holds the
// name), 0 to go on with another name, -1 when it failed (errno set). The
// names come from the clock and a stack address; only what make does with a
// name (an exclusive creation, a link) makes it ours.
template <typename Make>
bool Try_Names(char *templ, Make make)
{
    const size_t n = strlen(templ);
    if (n < 6 || strcmp(templ + n - 6, "XXXXXX") != 0) {
        errno = EINVAL;
        return false;
    }
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    struct timespec now = {0, 0};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t state = static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 30) ^
                     reinterpret_cast<uintptr_t>(&now);
    for (int attempt = 0; attempt < 10000; attempt++) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        uint64_t r = state >> 16;
        for (size_t i = n - 6; i < n; i++) {
            templ[i] = letters[r % 62];
            r /= 62;
        }
        const int done = make(templ);
        if (done != 0) return done > 0;
    }
    errno = EEXIST;
    return false;
}

// A descriptor of a file of ours that an advisory lock can be taken on: open
// for writing where the file allows it (a file system that locks through
// byte ranges, as NFS does, grants an exclusive lock only so), else for
// reading. Never follows a link, never waits for a FIFO; -1 when it cannot be
// opened.
int Open_For_Lock(const char *path)
{
    int fd = open(path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    return fd;
}

// True when the name still names the file open on fd.
bool Names_Open_File(const char *name, int fd)
{
    struct stat by_name, open_file;
    return lstat(name, &by_name) == 0 && fstat(fd, &open_file) == 0 && by_name.st_dev == open_file.st_dev &&
           by_name.st_ino == open_file.st_ino;
}

// The writer's lock on a temporary file it has just made: an exclusive
// advisory lock on a descriptor of its own (lock), held for as long as the
// file is ours, so that a refresh anywhere (another pid namespace, another
// machine on the same folder) sees that its writer is at work. 1 held (or
// the file system has no locks: lock -1, nothing to see); 0 when a cleaner
// holds the lock or has removed the name in between, so that the file is no
// longer ours and another name must be taken.
int Take_Writer_Lock(FILE *f, const char *name, int *lock)
{
    *lock = fcntl(fileno(f), F_DUPFD_CLOEXEC, 0);
    if (*lock < 0) return 1;
    if (flock(*lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(*lock);
        *lock = -1;
        return error == EWOULDBLOCK ? 0 : 1;
    }
    if (Names_Open_File(name, *lock)) return 1;
    close(*lock);
    *lock = -1;
    return 0;
}

// Creates a new file exclusively under a name made from templ (Try_Names)
// and opens it in mode (which begins with 'w'): the runtime's open with 'x'
// creates it, with the permission bits 0666 less the umask, as any new file
// gets them, and 'e' keeps it from the tools the program starts. The file is
// locked (Take_Writer_Lock) before it is handed out. Null with errno set.
FILE *Create_Exclusive(char *templ, const char *mode, int *lock)
{
    const size_t m = strlen(mode);
    if (m > 5) {
        errno = EINVAL;
        return nullptr;
    }
    char exclusive[8];
    memcpy(exclusive, mode, m);
    memcpy(exclusive + m, "xe", 3);
    FILE *created = nullptr;
    const bool made = Try_Names(templ, [&](const char *name) {
        FILE *f = fopen(name, exclusive);
        if (!f) return errno == EEXIST ? 0 : -1;
        if (Take_Writer_Lock(f, name, lock)) {
            created = f;
            return 1;
        }
        fclose(f); // a cleaner took it: its name is not ours to remove
        return 0;
    });
    return made ? created : nullptr;
}

void Reset_Atomic(Util_Atomic_Rec *rec)
{
    rec->stream = nullptr;
    rec->target[0] = '\0';
    rec->temp[0] = '\0';
    rec->lock = -1;
}

// Notes why the file failed (the errno of the call that failed).
void Note_Error(Util_Atomic_Rec *rec, int error) { rec->error = error ? error : EIO; }

FILE *Fail_Atomic(Util_Atomic_Rec *rec)
{
    Note_Error(rec, errno);
    Reset_Atomic(rec);
    return nullptr;
}

// The file an atomic write of path replaces (or makes): the name as it
// stands, separators turned, where it is there; else the mapped name. Through
// a symbolic link the file it names is replaced, not the link. False when a
// name does not fit target; exists and st tell what is there.
bool Atomic_Target(const char *path, char *target, size_t size, bool *exists, struct stat *st)
{
    // A name that is there as written is its own mapping: one look at it
    // tells both. Only a name not there so is mapped, and the mapped one is
    // looked at when it differs.
    std::string direct(path);
    std::replace(direct.begin(), direct.end(), '\\', '/');
    *exists = lstat(direct.c_str(), st) == 0;
    if (*exists) {
        if (!Copy_Cut(direct.c_str(), target, size)) return false;
    } else {
        if (!KIVMapPath(path, target, size)) return false;
        *exists = direct != target && lstat(target, st) == 0;
    }
    if (*exists && S_ISLNK(st->st_mode)) {
        *exists = stat(target, st) == 0;
        char real[PATH_MAX];
        if (*exists && realpath(target, real) && !Copy_Cut(real, target, size)) return false;
    }
    return true;
}

// True, with errno SYS_ERROR_READ_ONLY_FILE, when the file at name is one
// its owner made read-only.
bool Refuse_Read_Only(const char *name)
{
    struct stat st;
    if (lstat(name, &st) != 0 || !Sys_Owner_Made_Read_Only(st)) return false;
    errno = SYS_ERROR_READ_ONLY_FILE;
    return true;
}

// The name template of a writer's temporary file beside target,
// ".NAME.PID.XXXXXX" in target's folder: the writer's process id in it tells
// a later refresh whether the writer is still at work (Util_Remove_Stale_Temps).
// Empty for a target that names no file (it ends in '/').
std::string Writer_Temp_Template(const std::string &target)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (name.empty()) return "";
    return folder + "." + name + "." + std::to_string(static_cast<long>(getpid())) + ".XXXXXX";
}

} // namespace

int Util_Atomic_Target_Read_Only(const char *path)
{
    if (!path) return 0;
    char target[4096];
    struct stat st;
    bool exists = false;
    return Atomic_Target(path, target, sizeof target, &exists, &st) && exists && Sys_Owner_Made_Read_Only(st)
               ? 1
               : 0;
}

FILE *Util_Open_Atomic(const char *path, const char *mode, Util_Atomic_Rec *rec)
{
    if (!rec) return nullptr;
    Reset_Atomic(rec);
    rec->error = 0;
    if (!path || !mode || mode[0] != 'w') return nullptr;
    try {
        struct stat st;
        bool exists = false;
        if (!Atomic_Target(path, rec->target, sizeof rec->target, &exists, &st)) return Fail_Atomic(rec);
        if (exists && Sys_Owner_Made_Read_Only(st)) {
            errno = SYS_ERROR_READ_ONLY_FILE;
            return Fail_Atomic(rec);
        }
        const std::string templ = Writer_Temp_Template(rec->target);
        if (templ.empty()) return Fail_Atomic(rec);
        if (!Copy_Cut(templ.c_str(), rec->temp, sizeof rec->temp)) return Fail_Atomic(rec);
        // No signal comes between the creation and the entry in the table
        // of the temporary files: a signal that ends the process finds every
        // one it must remove.
        sigset_t all, before;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &before);
        FILE *f = Create_Exclusive(rec->temp, mode, &rec->lock);
        if (f) (void)Util_Hold_Temp_Name(rec->temp);
        sigprocmask(SIG_SETMASK, &before, nullptr);
        if (!f) return Fail_Atomic(rec);
        // A new file keeps the bits it was made with; a replaced file's own
        // bits are set on the temporary file before anything is written.
        if (exists && fchmod(fileno(f), st.st_mode & 07777) != 0) {
            Note_Error(rec, errno);
            fclose(f);
            unlink(rec->temp);
            Util_Release_Temp_Name(rec->temp);
            if (rec->lock >= 0) close(rec->lock);
            Reset_Atomic(rec);
            return nullptr;
        }
        rec->stream = f;
        return f;
    } catch (...) {
        Reset_Atomic(rec);
        return nullptr;
    }
}

namespace {

// A finished record: its file is closed and whole on disk, under the
// temporary name still, which is still held.
bool Finished(const Util_Atomic_Rec *rec) { return rec && !rec->stream && rec->temp[0]; }

// Gives up the writer's lock: the file is no longer a temporary file of ours.
void Release_Writer_Lock(Util_Atomic_Rec *rec)
{
    if (rec->lock >= 0) close(rec->lock);
    rec->lock = -1;
}

void Drop_Temp(Util_Atomic_Rec *rec)
{
    unlink(rec->temp);
    Util_Release_Temp_Name(rec->temp);
    Release_Writer_Lock(rec);
    Reset_Atomic(rec);
}

// Which file stands under a name: its device and inode, as lstat gives them.
struct File_Id {
    bool there = false;
    dev_t dev = 0;
    ino_t ino = 0;
};

File_Id Id_Of(const std::string &path)
{
    struct stat st;
    File_Id id;
    if (lstat(path.c_str(), &st) == 0) id = {true, st.st_dev, st.st_ino};
    return id;
}

bool Same(const File_Id &a, const File_Id &b)
{
    return a.there && b.there && a.dev == b.dev && a.ino == b.ino;
}

// Whether an error of a call says that the file system cannot do it at all
// (rather than that this file cannot be had): the caller then takes the next way.
bool Unsupported(int error, std::initializer_list<int> errors)
{
    return std::find(errors.begin(), errors.end(), error) != errors.end();
}

// Renames from onto a free name only: in one step where the file system can;
// else a name that is there is left alone and the rename is made after the look.
int Rename_New(const std::string &from, const std::string &to)
{
    if (file_calls->rename_new(from.c_str(), to.c_str()) == 0) return 0;
    if (!Unsupported(errno, {EINVAL, ENOSYS, EOPNOTSUPP})) return -1;
    struct stat st;
    if (lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return file_calls->rename(from.c_str(), to.c_str());
}

// Whether a file may be replaced by a rename in its folder: the name is free
// or a file's (a link's too: the link is what is there to replace), not a
// folder's, a FIFO's or a device's, and in a folder with the sticky bit (as
// the shared temporary folder) the file or the folder belongs to this user.
// id tells which file was looked at. False with errno set: the failed call's,
// EISDIR for a folder, EINVAL for a FIFO or a device, EPERM for another
// user's file in a sticky folder, SYS_ERROR_READ_ONLY_FILE for a file its
// owner made read-only.
bool Replaceable(const char *target, File_Id *id)
{
    struct stat st, folder;
    *id = File_Id();
    if (lstat(target, &st) != 0) return errno == ENOENT;
    *id = {true, st.st_dev, st.st_ino};
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (Sys_Owner_Made_Read_Only(st)) {
        errno = SYS_ERROR_READ_ONLY_FILE;
        return false;
    }
    if (stat(Folder_Of(target).c_str(), &folder) != 0) return false;
    const uid_t user = geteuid();
    if (!(folder.st_mode & S_ISVTX) || user == 0 || st.st_uid == user || folder.st_uid == user) return true;
    errno = EPERM;
    return false;
}

// One file of a publishing step: its target, the temporary name of its new
// file, the name its old file is kept under where the names cannot be
// exchanged (".NAME.PID.old.XXXXXX", chosen before the step and free), and
// which file the old and the new one are. Where a name holds the old file
// and the target does not, the old file is kept there.
struct Set_Entry {
    std::string target, temp, kept;
    File_Id old_id, new_id;
};

// The name under which the old file of e is kept now, or null (there was
// none, or none of the step's names holds it).
const std::string *Kept_Old(const Set_Entry &e)
{
    if (!e.old_id.there) return nullptr;
    if (Same(Id_Of(e.temp), e.old_id)) return &e.temp;
    if (!e.kept.empty() && Same(Id_Of(e.kept), e.old_id)) return &e.kept;
    return nullptr;
}

// True, with errno SYS_ERROR_READ_ONLY_FILE, when the old file of e, kept
// under one of the step's names, is one its owner made read-only: the step
// must not replace it, and it is never removed.
bool Kept_Read_Only(const Set_Entry &e)
{
    const std::string *old = Kept_Old(e);
    return old && Refuse_Read_Only(old->c_str());
}

// The reason to give where something other than the file checked stands at
// a name when its turn comes: a folder made there, or another file.
int Not_Ours_Error(const char *name)
{
    struct stat st;
    return lstat(name, &st) == 0 && S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
}

// Puts the new file of e in place and keeps the old one: where the name was
// free there is nothing to keep; else the two names are exchanged in one step
// (the old file then waits under the temporary name) or, on a file system
// that cannot exchange names, the old file gets its kept name first, by a
// hard link (the target never goes missing) or, without links, by a rename.
// What stands at the target must be the file checked: anything else that
// came meanwhile (a folder made there) is put back where it stood and the
// step refused. The old file is locked meanwhile (lock), as the writer's
// temporary files are. False when it did not happen; what was done is left
// for Make_Set_Whole to undo.
bool Place_Keeping_Old(const Set_Entry &e, int *lock)
{
    const Util_File_Calls &fs = *file_calls;
    const char *temp = e.temp.c_str(), *target = e.target.c_str();
    if (!e.old_id.there) return Rename_New(e.temp, e.target) == 0;
    *lock = Open_For_Lock(target);
    if (*lock >= 0) (void)flock(*lock, LOCK_EX | LOCK_NB); // best effort: the folder is locked too
    if (fs.exchange(temp, target) == 0) {
        if (Same(Id_Of(e.temp), e.old_id)) return true;
        (void)fs.exchange(temp, target); // not ours: back to its name
        errno = Not_Ours_Error(target);
        return false;
    }
    if (!Unsupported(errno, {EINVAL, ENOSYS, EOPNOTSUPP})) return false;
    if (fs.link(target, e.kept.c_str()) == 0) {
        if (!Same(Id_Of(e.kept), e.old_id)) { // not the file checked: our second name of it goes
            (void)fs.unlink(e.kept.c_str());
            errno = Not_Ours_Error(target);
            return false;
        }
        return fs.rename(temp, target) == 0;
    }
    if (!Unsupported(errno, {EPERM, EOPNOTSUPP, EMLINK, ENOSYS})) return false;
    // A folder made at the name answers the link with EPERM too: only the file checked is
    // moved aside.
    if (!Same(Id_Of(e.target), e.old_id)) {
        errno = Not_Ours_Error(target);
        return false;
    }
    if (Rename_New(e.target, e.kept) != 0) return false;
    if (!Same(Id_Of(e.kept), e.old_id)) {
        (void)Rename_New(e.kept, e.target); // not ours: back to its name
        errno = Not_Ours_Error(target);
        return false;
    }
    return Rename_New(e.temp, e.target) == 0;
}

// Place_Keeping_Old for a target its owner has not made read-only since the
// step checked it: looked at again just before its rename, and once more
// when its old file has left the name, by that file's kept name, so that a
// file made read-only while it was being moved aside goes back too (false,
// errno SYS_ERROR_READ_ONLY_FILE; Make_Set_Whole puts it back).
bool Replace_Keeping_Old(const Set_Entry &e, int *lock)
{
    if (e.old_id.there && Refuse_Read_Only(e.target.c_str())) return false;
    return Place_Keeping_Old(e, lock) && !Kept_Read_Only(e);
}

// Notes what stands at each target of a set that could not be made whole,
// for the caller to say (Util_Take_Mixed_Files).
std::vector<Util_Mixed_File> &Mixed_Files()
{
    static std::vector<Util_Mixed_File> files;
    return files;
}

void Note_Mixed(const std::vector<Set_Entry> &set)
{
    try {
        for (const Set_Entry &e : set) {
            const File_Id at = Id_Of(e.target);
            const std::string *old = Kept_Old(e);
            int state = UTIL_SET_OTHER;
            if (Same(at, e.new_id))
                state = UTIL_SET_NEW;
            else if (e.old_id.there ? Same(at, e.old_id) : !at.there)
                state = UTIL_SET_OLD;
            else if (!at.there)
                state = UTIL_SET_MISSING;
            Mixed_Files().push_back({e.target, state, old ? *old : std::string()});
        }
    } catch (...) { // only what is said is short
    }
}

// The step's own files (a kept old file, the set record) that could not be
// removed once the set was whole, with the reason, for the caller to say
// (Util_Take_Leftover_Files).
std::vector<Util_Leftover_File> &Leftover_Files()
{
    static std::vector<Util_Leftover_File> files;
    return files;
}

// Removes a file of the step that is no longer needed; one that stays is
// noted. An old file (old_file) its owner made read-only is never removed:
// it stays, noted with SYS_ERROR_READ_ONLY_FILE.
void Remove_Step_File(const std::string &name, bool old_file = false)
{
    if (!(old_file && Refuse_Read_Only(name.c_str())) && file_calls->unlink(name.c_str()) == 0) return;
    const int error = errno;
    try {
        Leftover_Files().push_back({name, error});
    } catch (...) { // only what is said is short
    }
}

enum class Set_Now { ALL_NEW, ALL_OLD, MIXED };

// Makes a set whole from what stands under its names, so that it ends in one
// run's files whatever step of the publishing was reached: where every target
// holds its new file, the step may end so (may_be_new: a step that failed,
// even at its last rename, puts every old file back) and no kept old file is
// one its owner made read-only (which the step must not replace), the kept
// old files go; else every new file goes and every old file is put back
// under its name. A kept old file is removed only when the set ends all new,
// never one its owner made read-only, and nothing that is not one of the
// step's files is touched: an old file whose name something else holds now
// (or a new file its owner made read-only meanwhile) stays kept (MIXED, noted
// for the caller). The new files not in place go.
Set_Now Make_Set_Whole(const std::vector<Set_Entry> &set, bool may_be_new)
{
    const Util_File_Calls &fs = *file_calls;
    bool all_new = may_be_new;
    for (const Set_Entry &e : set) all_new = all_new && Same(Id_Of(e.target), e.new_id) && !Kept_Read_Only(e);
    bool whole = true;
    for (const Set_Entry &e : set) {
        const File_Id at = Id_Of(e.target);
        const std::string *old = Kept_Old(e);
        bool ok = true;
        if (all_new) {
            if (old) Remove_Step_File(*old, true); // what is left of it is a stale kept file
        } else if (Same(at, e.new_id)) {
            if (old)
                ok = !Refuse_Read_Only(e.target.c_str()) && fs.rename(old->c_str(), e.target.c_str()) == 0;
            else
                ok = !e.old_id.there && fs.unlink(e.target.c_str()) == 0;
        } else if (old) {
            if (Same(at, e.old_id))
                ok = fs.unlink(old->c_str()) == 0; // a second link of the file in place
            else
                ok = !at.there && Rename_New(*old, e.target) == 0;
        }
        whole = whole && ok;
        if (Same(Id_Of(e.temp), e.new_id)) (void)fs.unlink(e.temp.c_str());
    }
    if (!whole) Note_Mixed(set);
    return !whole ? Set_Now::MIXED : all_new ? Set_Now::ALL_NEW : Set_Now::ALL_OLD;
}

// The set record of a publishing step, ".NAME.PID.set.XXXXXX" beside the
// first target: every file of the step with its names and which files its
// old and new one are, so that a refresh after a writer killed in the middle
// of the step makes the set whole (Make_Set_Whole). It is complete on disk
// before the first rename and removed once the set is whole; its writer holds
// the writer's lock on it meanwhile. Each field ends with a NUL, which no name
// holds; a name in the record's folder is kept without the folder, so that a
// refresh started in another working folder finds it.
constexpr char SET_RECORD_HEAD[] = "zugverb publishing step 1";
constexpr char SET_RECORD_END[] = "end";

std::string Record_Name(const std::string &path, const std::string &folder)
{
    if (path.empty() || Folder_Of(path) == folder) return path.substr(path.rfind('/') + 1);
    if (path[0] == '/') return path;
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" + path : path;
}

std::string Named_Path(const std::string &name, const std::string &folder)
{
    return name.empty() || name.find('/') != std::string::npos ? name : folder + "/" + name;
}

std::string Id_Text(const File_Id &id)
{
    if (!id.there) return "-";
    return std::to_string(static_cast<unsigned long long>(id.dev)) + ":" +
           std::to_string(static_cast<unsigned long long>(id.ino));
}

bool Id_From_Text(const std::string &text, File_Id *id)
{
    *id = File_Id();
    if (text == "-") return true;
    unsigned long long dev = 0, ino = 0;
    char end = 0;
    if (sscanf(text.c_str(), "%llu:%llu%c", &dev, &ino, &end) != 2) return false;
    *id = {true, static_cast<dev_t>(dev), static_cast<ino_t>(ino)};
    return true;
}

// A name beside a temporary file of the writer (".NAME.PID.XXXXXX"):
// ".NAME.PID.<kind>.XXXXXX", which no writer's temporary file has.
std::string Beside_Temp(const std::string &temp, const char *kind)
{
    return temp.substr(0, temp.size() - 6) + kind + ".XXXXXX";
}

struct Set_Record {
    std::string name;
    int lock = -1;
};

bool Write_Set_Record(const std::vector<Set_Entry> &set, Set_Record *record)
{
    std::string templ = Beside_Temp(set[0].temp, "set");
    FILE *f = Create_Exclusive(templ.data(), "wb", &record->lock);
    if (!f) return false;
    record->name = templ;
    const std::string folder = Folder_Of(templ);
    std::string text = std::string(SET_RECORD_HEAD) + '\0';
    for (const Set_Entry &e : set)
        for (const std::string &field : {Record_Name(e.target, folder), Record_Name(e.temp, folder),
                                         Record_Name(e.kept, folder), Id_Text(e.old_id), Id_Text(e.new_id)})
            text += field + '\0';
    text += std::string(SET_RECORD_END) + '\0';
    bool ok =
        fwrite(text.data(), 1, text.size(), f) == text.size() && fflush(f) == 0 && fsync(fileno(f)) == 0;
    ok = fclose(f) == 0 && ok;
    return ok;
}

// The entries of a set record read from fd; false when the record is not
// complete (its writer ended before its first rename).
bool Read_Set_Record(int fd, const std::string &folder, std::vector<Set_Entry> *set)
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0)
        text.append(buffer, static_cast<size_t>(got));
    if (got < 0) return false;
    std::vector<std::string> fields;
    for (size_t at = 0, end; (end = text.find('\0', at)) != std::string::npos; at = end + 1)
        fields.push_back(text.substr(at, end - at));
    if (fields.size() < 2 || fields.front() != SET_RECORD_HEAD || fields.back() != SET_RECORD_END ||
        (fields.size() - 2) % 5 != 0 || text.back() != '\0')
        return false;
    for (size_t i = 1; i + 5 <= fields.size() - 1; i += 5) {
        Set_Entry e;
        e.target = Named_Path(fields[i], folder);
        e.temp = Named_Path(fields[i + 1], folder);
        e.kept = Named_Path(fields[i + 2], folder);
        if (e.target.empty() || !Id_From_Text(fields[i + 3], &e.old_id) ||
            !Id_From_Text(fields[i + 4], &e.new_id))
            return false;
        set->push_back(e);
    }
    return true;
}

// The step's entries: the files checked (Replaceable) and a free kept name
// for each old file. False (nothing changed) when a target may not be replaced.
bool Set_Entries(Util_Atomic_Rec *const *recs, int n, std::vector<Set_Entry> *set)
{
    for (int i = 0; i < n; i++) {
        Set_Entry e;
        e.target = recs[i]->target;
        e.temp = recs[i]->temp;
        e.new_id = Id_Of(e.temp);
        if (!e.new_id.there || !Replaceable(recs[i]->target, &e.old_id)) {
            Note_Error(recs[i], errno);
            return false;
        }
        if (e.old_id.there) {
            e.kept = Beside_Temp(e.temp, "old");
            const bool free = Try_Names(e.kept.data(), [](const char *name) {
                struct stat st;
                return lstat(name, &st) == 0 ? 0 : errno == ENOENT ? 1 : -1;
            });
            if (!free) {
                Note_Error(recs[i], errno);
                return false;
            }
        }
        set->push_back(e);
    }
    return true;
}

// Several files put in place as one (Rename_Finished): the entries are
// checked and recorded, each new file is put in place keeping the old one,
// and the set is made whole, all new when every file went in, else all old.
// A set that cannot be made whole keeps its record and its old files for the
// next refresh. True when all the new files are in place.
bool Publish_Set(Util_Atomic_Rec *const *recs, int n)
{
    std::vector<Set_Entry> set;
    Set_Record record;
    bool ok = false;
    try {
        ok = Set_Entries(recs, n, &set) && Write_Set_Record(set, &record);
    } catch (...) {
    }
    if (!ok) {
        // A set record that could not be written is the first file's reason.
        if (std::none_of(recs, recs + n, [](const Util_Atomic_Rec *r) { return r->error != 0; }))
            Note_Error(recs[0], errno);
        for (int i = 0; i < n; i++) (void)unlink(recs[i]->temp);
        if (!record.name.empty()) (void)unlink(record.name.c_str());
        if (record.lock >= 0) close(record.lock);
        return false;
    }
    std::vector<int> old_locks(set.size(), -1);
    for (size_t i = 0; ok && i < set.size(); i++) {
        ok = Replace_Keeping_Old(set[i], &old_locks[i]);
        if (!ok) Note_Error(recs[i], errno); // set[i] is recs[i]'s entry
    }
    // After the last rename every kept old file is looked at once more: one
    // made read-only while a later file of the set went in fails the step as
    // well, and the set goes back to the old files.
    for (size_t i = 0; ok && i < set.size(); i++)
        if (Kept_Read_Only(set[i])) {
            ok = false;
            Note_Error(recs[i], errno);
        }
    const Set_Now now = Make_Set_Whole(set, ok);
    if (now != Set_Now::MIXED) Remove_Step_File(record.name);
    for (int fd : old_locks)
        if (fd >= 0) close(fd);
    if (record.lock >= 0) close(record.lock);
    return ok && now == Set_Now::ALL_NEW;
}

// Renames finished records over their targets, in order, as one step: the
// signals that end the process wait until every rename is done (so that it
// ends with all of them in place or, before the step, with none), and the
// folder of the first is locked against another process's publishing step
// and cleaning meanwhile. A single record is renamed over its target; several
// are put in place as one set (Publish_Set). Every temporary file is gone
// afterwards, but for one that holds an old file of a set that could not be
// made whole.
[[nodiscard]] bool Rename_Finished(Util_Atomic_Rec *const *recs, int n, bool sync_folder)
{
    const int lock = open(Folder_Of(recs[0]->target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0) (void)flock(lock, LOCK_EX);
    sigset_t all, before;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &before);
    bool ok = true;
    if (n == 1) {
        // A file made read-only since it was opened is left too.
        ok = !Refuse_Read_Only(recs[0]->target) && file_calls->rename(recs[0]->temp, recs[0]->target) == 0;
        if (!ok) {
            Note_Error(recs[0], errno);
            (void)unlink(recs[0]->temp);
        }
    } else {
        ok = Publish_Set(recs, n);
    }
    for (int i = 0; i < n; i++) {
        Util_Release_Temp_Name(recs[i]->temp);
        Release_Writer_Lock(recs[i]);
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    if (lock >= 0) close(lock); // also gives the lock back
    if (ok && sync_folder) Sync_Folder(recs[0]->target);
    for (int i = 0; i < n; i++) Reset_Atomic(recs[i]);
    return ok;
}

[[nodiscard]] int Commit_Atomic(Util_Atomic_Rec *rec, bool sync_folder)
{
    if (Util_Finish_Atomic(rec) != 0) return 1;
    return Rename_Finished(&rec, 1, sync_folder) ? 0 : 1;
}

} // namespace

int Util_Finish_Atomic(Util_Atomic_Rec *rec)
{
    if (!rec || !rec->stream) return 1;
    FILE *f = rec->stream;
    // The reason is the errno of the call that fails: the flush of what is
    // left (a full disk or a file-size limit fails it again), then the sync.
    // A stream whose earlier write failed while the flush now succeeds gives
    // no reason of its own.
    const bool failed_before = ferror(f) != 0;
    int error = 0;
    if (fflush(f) != 0)
        error = errno;
    else if (failed_before || ferror(f))
        error = EIO;
    else if (fsync(fileno(f)) != 0)
        error = errno;
    bool ok = error == 0;
    if (fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    rec->stream = nullptr;
    if (!ok) {
        Note_Error(rec, error);
        Drop_Temp(rec);
    }
    return ok ? 0 : 1;
}

int Util_Publish_Atomic(Util_Atomic_Rec *const *recs, int n)
{
    if (!recs || n <= 0) return 1;
    bool ok = true;
    for (int i = 0; i < n; i++) {
        if (!recs[i]) return 1;
        if (recs[i]->stream && Util_Finish_Atomic(recs[i]) != 0) ok = false;
        if (!Finished(recs[i])) ok = false;
    }
    if (!ok) {
        for (int i = 0; i < n; i++) Util_Abort_Atomic(recs[i]);
        return 1;
    }
    return Rename_Finished(recs, n, false) ? 0 : 1;
}

int Util_Commit_Atomic(Util_Atomic_Rec *rec) { return Commit_Atomic(rec, true); }

int Util_Commit_Atomic_Derived(Util_Atomic_Rec *rec) { return Commit_Atomic(rec, false); }

void Util_Abort_Atomic(Util_Atomic_Rec *rec)
{
    if (!rec) return;
    if (rec->stream) {
        fclose(rec->stream);
        rec->stream = nullptr;
    }
    if (Finished(rec)) Drop_Temp(rec);
}

namespace {

// The writer's process id in a name of the file called name: one of its
// temporary files, ".NAME.PID.XXXXXX" (kind empty), or a name beside one,
// ".NAME.PID.<kind>.XXXXXX"; 0 when file is no such name.
long Name_Owner(const std::string &file, const std::string &name, const std::string &kind)
{
    const std::string head = "." + name + ".", tail_text = kind.empty() ? "." : "." + kind + ".";
    if (file.size() < head.size() + 1 + tail_text.size() + 6 || file.compare(0, head.size(), head) != 0)
        return 0;
    const size_t tail = file.size() - 6 - tail_text.size();
    if (file.compare(tail, tail_text.size(), tail_text) != 0) return 0;
    long pid = 0;
    for (size_t i = head.size(); i < tail; i++) {
        if (file[i] < '0' || file[i] > '9' || pid > 100000000L) return 0;
        pid = pid * 10 + (file[i] - '0');
    }
    return pid;
}

// A descriptor of a file of a writer that has provably ended, holding the
// writer's lock on it: no process of its id runs here (kill with signal 0
// only asks: a process that is there, even one we may not signal (EPERM),
// keeps its files), and the lock can be taken (a writer holds it for as long
// as it lives, wherever it runs: its process id may name no process here),
// and the name is still the file locked. -1 otherwise.
int Take_If_Ended(const std::string &path, long pid)
{
    if (kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) return -1;
    const int fd = Open_For_Lock(path.c_str());
    if (fd < 0) return -1;
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        Names_Open_File(path.c_str(), fd))
        return fd;
    close(fd);
    return -1;
}

// Removes a file of a writer that has provably ended (Take_If_Ended), with
// the lock held while the name is removed.
bool Remove_If_Ended(const std::string &path, long pid)
{
    const int fd = Take_If_Ended(path, pid);
    if (fd < 0) return false;
    const bool removed = unlink(path.c_str()) == 0;
    close(fd);
    return removed;
}

// The files of the cleaning in one folder: the folder of their targets
// (found as Util_Open_Atomic finds them) and the targets' own names.
struct Folder_Names {
    std::string folder;
    std::vector<std::string> names;
};

// The paths' targets grouped by their folder, in the order the paths first
// name each folder; a path whose target cannot be found or has no name is
// left out.
std::vector<Folder_Names> Group_By_Folder(const char *const *paths, int n)
{
    std::vector<Folder_Names> groups;
    for (int i = 0; i < n; i++) {
        if (!paths[i]) continue;
        char target[4096];
        struct stat st;
        bool exists = false;
        if (!Atomic_Target(paths[i], target, sizeof target, &exists, &st)) continue;
        const std::string t(target), folder = Folder_Of(t);
        const size_t slash = t.rfind('/');
        const std::string name = slash == std::string::npos ? t : t.substr(slash + 1);
        if (name.empty()) continue;
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&folder](const Folder_Names &f) { return f.folder == folder; });
        if (g == groups.end()) g = groups.insert(groups.end(), Folder_Names{folder, {}});
        g->names.push_back(name);
    }
    return groups;
}

// Calls visit(name, file) for every entry of the folder and every one of its
// names. Not while another process puts its files in place in this folder:
// the files it replaces wait under its names meanwhile.
template <typename Visit>
void Visit_Folder(const Folder_Names &f, Visit visit)
{
    DIR *d = opendir(f.folder.c_str());
    if (!d) return;
    const int lock = open(f.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0) (void)flock(lock, LOCK_EX);
    while (const dirent *e = readdir(d)) {
        const std::string file(e->d_name);
        for (const std::string &name : f.names) visit(name, file);
    }
    if (lock >= 0) close(lock);
    closedir(d);
}

// The set records beside the folder's files of writers killed in their
// publishing step: each set is made whole (Make_Set_Whole), and its record
// removed. The files of a set that cannot be made whole, or whose writer may
// be at work, are kept (keep), and so is its record. True when a record was
// found.
bool Restore_Sets_In(const Folder_Names &f, std::vector<File_Id> *keep)
{
    bool found = false;
    Visit_Folder(f, [&](const std::string &name, const std::string &file) {
        const long pid = Name_Owner(file, name, "set");
        if (pid <= 0) return;
        found = true;
        const std::string record = f.folder + "/" + file;
        int fd = Take_If_Ended(record, pid);
        const bool ended = fd >= 0;
        if (!ended) fd = open(record.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return;
        std::vector<Set_Entry> set;
        const bool complete = Read_Set_Record(fd, f.folder, &set);
        if (ended && (!complete || Make_Set_Whole(set, true) != Set_Now::MIXED))
            (void)unlink(record.c_str()); // an incomplete record: no rename of its step was made
        else
            for (const Set_Entry &e : set)
                for (const std::string *n : {&e.temp, &e.kept}) keep->push_back(Id_Of(*n));
        close(fd);
    });
    return found;
}

// The temporary files (and kept old files of whole sets) beside the folder's
// files whose writer has ended; those in keep stay, and so does every one
// its owner made read-only (an old file frozen after its set went in).
int Remove_Stale_Temps_In(const Folder_Names &f, const std::vector<File_Id> &keep)
{
    int removed = 0;
    Visit_Folder(f, [&](const std::string &name, const std::string &file) {
        long pid = Name_Owner(file, name, "");
        if (pid <= 0) pid = Name_Owner(file, name, "old");
        if (pid <= 0) return;
        const std::string full = f.folder + "/" + file;
        if (Refuse_Read_Only(full.c_str())) return;
        const File_Id id = Id_Of(full);
        if (std::any_of(keep.begin(), keep.end(), [&id](const File_Id &k) { return Same(k, id); })) return;
        if (Remove_If_Ended(full, pid)) removed++;
    });
    return removed;
}

} // namespace

int Util_Remove_Stale_Temps(const char *const *paths, int n)
{
    if (!paths) return 0;
    int removed = 0;
    try {
        // Each folder is read once for the set records of all its files and
        // once for their temporary files. A set made whole can change what
        // stands under the names: then the targets are found again for the
        // second reading.
        std::vector<Folder_Names> groups = Group_By_Folder(paths, n);
        std::vector<File_Id> keep;
        bool restored = false;
        for (const Folder_Names &f : groups) restored = Restore_Sets_In(f, &keep) || restored;
        if (restored) groups = Group_By_Folder(paths, n);
        for (const Folder_Names &f : groups) removed += Remove_Stale_Temps_In(f, keep);
    } catch (...) { // what is left stays
    }
    return removed;
}

namespace {

// What a list held, the list then empty.
template <typename T>
std::vector<T> Take(std::vector<T> &list)
{
    std::vector<T> taken;
    taken.swap(list);
    return taken;
}

} // namespace

std::vector<Util_Mixed_File> Util_Take_Mixed_Files(void) { return Take(Mixed_Files()); }

std::vector<Util_Leftover_File> Util_Take_Leftover_Files(void) { return Take(Leftover_Files()); }

FILE *Util_Open_Base_Atomic(const char *name, const char *mode, Util_Atomic_Rec *rec)
{
    const char *path = Util_Join_Base_Path_Static(name);
    if (!path) {
        if (rec) Reset_Atomic(rec);
        return nullptr;
    }
    return Util_Open_Atomic(path, mode, rec);
}

// ---------------------------------------------------------------------------
// Base path

const char *Util_Set_Base_Path(const char *text)
{
    base_path.text[0] = '\0';
    base_path.length = 0;
    base_path.folder[0] = '\0';
    if (!text) text = "";
    size_t len = strlen(text);
    if (len > static_cast<size_t>(UTIL_MAX_PATH))
        return nullptr; // a cut key would name another position's files
    memcpy(base_path.text, text, len + 1);
    base_path.length = static_cast<int>(len);

    int sep = -1, colon = -1;
    for (int i = 0; i < base_path.length; ++i) {
        if (Is_Sep(text[i]))
            sep = i;
        else if (text[i] == ':')
            colon = i;
    }
    if (sep == 0) {
        strcpy(base_path.folder, "/");
    } else if (sep > 0) {
        memcpy(base_path.folder, text, static_cast<size_t>(sep));
        base_path.folder[sep] = '\0';
    } else if (colon >= 0) {
        memcpy(base_path.folder, text, static_cast<size_t>(colon) + 1);
        base_path.folder[colon + 1] = '\0';
    } else if (!getcwd(base_path.folder, sizeof base_path.folder)) {
        base_path.folder[0] = '\0';
    }
    return base_path.text;
}

const char *Util_Get_Base_Path(void) { return base_path.text; }
const char *Util_Get_Base_Folder(void) { return base_path.folder; }

char *Util_Join_Base_Path(char *target, const char *name, int n)
{
    if (!target || n <= 0) return nullptr;
    if (!name) name = "";
    size_t blen = strlen(base_path.text), nlen = strlen(name);
    size_t room = static_cast<size_t>(n) - 1;
    size_t k1 = blen < room ? blen : room;
    memcpy(target, base_path.text, k1);
    size_t k2 = nlen < room - k1 ? nlen : room - k1;
    memcpy(target + k1, name, k2);
    target[k1 + k2] = '\0';
    size_t total = blen + nlen;
    return total < static_cast<size_t>(n) && total <= static_cast<size_t>(UTIL_MAX_PATH) ? target : nullptr;
}

const char *Util_Join_Base_Path_Static(const char *name)
{
    static char joined[UTIL_MAX_PATH + 1];
    return Util_Join_Base_Path(joined, name, sizeof joined);
}

FILE *Util_Open_Base_File(const char *name, const char *mode)
{
    char path[UTIL_MAX_PATH + 1];
    if (!Util_Join_Base_Path(path, name, sizeof path)) return nullptr;
    return Util_Fopen_Path(path, mode);
}

int Util_Access_Base_File(const char *name)
{
    char path[UTIL_MAX_PATH + 1];
    if (!Util_Join_Base_Path(path, name, sizeof path)) return 0;
    return Util_Access_Path(path, 0);
}

int Util_Remove_Base_File(const char *name)
{
    char path[UTIL_MAX_PATH + 1];
    if (!Util_Join_Base_Path(path, name, sizeof path)) return 1;
    return KIVRemoveFile(path) ? 0 : 1;
}

int Util_Copy_Base_File(const char *from, const char *to, int flag)
{
    char a[UTIL_MAX_PATH + 1], b[UTIL_MAX_PATH + 1];
    if (!Util_Join_Base_Path(a, from, sizeof a) || !Util_Join_Base_Path(b, to, sizeof b)) return 0;
    return KIVCopyFile(a, b, flag) ? 1 : 0;
}

int Util_Rename_Base_File(const char *from, const char *to)
{
    char a[UTIL_MAX_PATH + 1], b[UTIL_MAX_PATH + 1];
    if (!Util_Join_Base_Path(a, from, sizeof a) || !Util_Join_Base_Path(b, to, sizeof b)) return 0;
    return Util_Rename_Path(a, b) == 0 ? 1 : 0;
}

int Util_Delete_Base_Files(const char *pattern)
{
    char joined[UTIL_MAX_PATH + 1];
    if (!Util_Join_Base_Path(joined, pattern, sizeof joined)) return -1;
    // The found names replace the pattern's last part.
    size_t keep = 0;
    for (size_t i = 0; joined[i]; ++i)
        if (Is_Sep(joined[i])) keep = i + 1;
    if (keep == 0)
        if (const char *colon = strrchr(joined, ':')) keep = static_cast<size_t>(colon - joined) + 1;

    int removed = 0;
    char name[UTIL_MAX_PATH + 1];
    DOS_Find_Handle h = DOSFindFirstFile(joined, name, sizeof name);
    if (!h) return 0;
    do {
        char path[UTIL_MAX_PATH + 1], full[UTIL_MAX_PATH + 1];
        if (keep + strlen(name) > static_cast<size_t>(UTIL_MAX_PATH)) continue;
        memcpy(path, joined, keep);
        strcpy(path + keep, name);
        if (Util_Full_Path(full, path, sizeof full) && KIVRemoveFile(full)) ++removed;
    } while (DOSFindNext(h, name, sizeof name));
    DOSFindClose(h);
    return removed;
}

char *Util_Full_Path(char *target, const char *path, size_t size)
{
    if (!target || size == 0) return nullptr;
    target[0] = '\0';
    if (!path) return nullptr;
    try {
        std::string p(path);
        for (char &c : p)
            if (c == '\\') c = '/';
        if (p.empty() || p[0] != '/') {
            char cwd[PATH_MAX];
            if (!getcwd(cwd, sizeof cwd)) return nullptr;
            p = std::string(cwd) + "/" + p;
        }
        std::vector<std::string> parts;
        size_t pos = 0;
        while (pos <= p.size()) {
            size_t end = p.find('/', pos);
            if (end == std::string::npos) end = p.size();
            std::string comp = p.substr(pos, end - pos);
            if (comp == "..") {
                if (!parts.empty()) parts.pop_back();
            } else if (!comp.empty() && comp != ".") {
                parts.push_back(comp);
            }
            pos = end + 1;
        }
        std::string out;
        for (const std::string &c : parts) out.append(1, '/').append(c);
        if (out.empty()) out.assign(1, '/');
        if (out.size() >= size) {
            target[0] = '\0';
            return nullptr;
        }
        memcpy(target, out.c_str(), out.size() + 1);
        return target;
    } catch (...) {
        target[0] = '\0';
        return nullptr;
    }
}

int Util_Split_Path(const char *path, char *drive, char *dir, char *fname, char *ext)
{
    char *outs[4] = {drive, dir, fname, ext};
    for (char *o : outs)
        if (o) o[0] = '\0';
    if (!path) return 1;
    std::string p(path);
    std::string d, folder, name, extension;
    size_t start = 0;
    if (p.size() >= 2 && p[1] == ':') {
        d = p.substr(0, 2);
        start = 2;
    }
    size_t last = p.find_last_of("\\/");
    size_t name_start = start;
    if (last != std::string::npos && last >= start) {
        folder = p.substr(start, last + 1 - start);
        name_start = last + 1;
    }
    std::string rest = p.substr(name_start);
    size_t dot = rest.rfind('.');
    if (dot != std::string::npos) {
        name = rest.substr(0, dot);
        extension = rest.substr(dot);
    } else {
        name = rest;
    }
    bool cut = false;
    if (drive) cut |= !Copy_Cut(d.c_str(), drive, UTIL_MAX_DRIVE);
    if (dir) cut |= !Copy_Cut(folder.c_str(), dir, UTIL_MAX_DIR);
    if (fname) cut |= !Copy_Cut(name.c_str(), fname, UTIL_MAX_FNAME);
    if (ext) cut |= !Copy_Cut(extension.c_str(), ext, UTIL_MAX_EXT);
    return cut ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Temporary files

namespace {

// Creates a new file "KIVxxxxxx" exclusively in folder; its descriptor, or -1.
int Make_Temp_In(const char *folder, char *target)
{
    char mapped[KIV_PATH_MAX];
    if (!folder || !KIVMapPath(folder, mapped, sizeof mapped) || !mapped[0]) return -1;
    std::string tmpl(mapped);
    if (tmpl.back() != '/') tmpl += '/';
    tmpl += "KIVXXXXXX";
    if (tmpl.size() > static_cast<size_t>(UTIL_MAX_PATH)) return -1;
    char name[UTIL_MAX_PATH + 1];
    memcpy(name, tmpl.c_str(), tmpl.size() + 1);
    int fd = mkstemp(name);
    if (fd >= 0) memcpy(target, name, tmpl.size() + 1);
    return fd;
}

int Make_Temp_File(char *target)
{
    try {
        int fd = Make_Temp_In(KIVGetEnv("TEMP"), target);
        if (fd < 0 && strcmp(KIVGetEnv("TEMP"), P_tmpdir) != 0) fd = Make_Temp_In(P_tmpdir, target);
        return fd;
    } catch (...) {
        return -1;
    }
}

struct Temp_File_Slot {
    FILE *stream;
    char path[UTIL_MAX_PATH + 1];
};
Temp_File_Slot temp_file_slots[5];

} // namespace

char *Util_Make_Temp_Name(char *target)
{
    if (!target) return nullptr;
    int fd = Make_Temp_File(target);
    if (fd < 0) return nullptr;
    close(fd);
    return target;
}

FILE *Util_Open_Temp_File(const char *mode)
{
    if (!mode) return nullptr;
    for (Temp_File_Slot &slot : temp_file_slots) {
        if (slot.stream) continue;
        int fd = Make_Temp_File(slot.path);
        if (fd < 0) return nullptr;
        slot.stream = fdopen(fd, mode);
        if (!slot.stream) {
            close(fd);
            unlink(slot.path);
            slot.path[0] = '\0';
        }
        return slot.stream;
    }
    return nullptr;
}

int Util_Close_Temp_File(FILE *stream)
{
    if (!stream) return 0;
    for (Temp_File_Slot &slot : temp_file_slots) {
        if (slot.stream != stream) continue;
        int rc = fclose(stream);
        slot.stream = nullptr;
        unlink(slot.path);
        slot.path[0] = '\0';
        return rc == 0 ? 1 : 0;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Rows of numbers

namespace {

// One line of up to n numbers: every value is cleared first, then as many
// are taken as parse (text, end, value) reads one after the other; 0 only
// when no line could be read.
template <typename T, typename Parse>
[[nodiscard]] int Read_Number_Line(FILE *stream, T *values, int n, Parse parse)
{
    if (!values) return 0;
    for (int i = 0; i < n; ++i) values[i] = T{};
    char line[200];
    if (!stream || !fgets(line, sizeof line, stream)) return 0;
    char *p = line;
    for (int i = 0; i < n; ++i) {
        char *end;
        errno = 0;
        if (!parse(p, &end, &values[i])) break;
        p = end;
    }
    return 1;
}

} // namespace

int Util_Read_Real_Line(FILE *stream, double *values, int n)
{
    return Read_Number_Line(stream, values, n, [](char *p, char **end, double *value) {
        const char *after = p;
        if (Util_Parse_Finite(p, &after, value) != 0) return false;
        *end = p + (after - p);
        return true;
    });
}

int Util_Read_Int_Line(FILE *stream, int *values, int n)
{
    return Read_Number_Line(stream, values, n, [](char *p, char **end, int *value) {
        long v = strtol(p, end, 0);
        if (*end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
        *value = static_cast<int>(v);
        return true;
    });
}

int Util_Scan_Reals(FILE *stream, double *values, int n)
{
    if (!stream || !values || n <= 0) return 0;
    int got = 0;
    for (; got < n; ++got) {
        double v;
        if (Util_Read_Finite(stream, &v) != 0) break;
        values[got] = v;
    }
    for (int i = got; i < n; ++i) values[i] = 0.0;
    return got;
}

int Util_Scan_Ints(FILE *stream, int *values, int n)
{
    if (!stream || !values || n <= 0) return 0;
    int got = 0;
    for (; got < n; ++got) {
        long v;
        if (fscanf(stream, " %li", &v) != 1 || v < INT_MIN || v > INT_MAX) break;
        values[got] = static_cast<int>(v);
    }
    for (int i = got; i < n; ++i) values[i] = 0;
    return got;
}

// ---------------------------------------------------------------------------
// Allocation

void *Util_Malloc(const char *, int, const char *, size_t size) { return malloc(size); }

void *Util_Calloc(const char *, int, const char *, size_t count, size_t size) { return calloc(count, size); }

void *Util_Realloc(const char *, int, const char *, void *block, size_t size) { return realloc(block, size); }

char *Util_Strdup(const char *, int, const char *, const char *text) { return text ? strdup(text) : nullptr; }

void Util_Free(const char *, int, const char *, void *block) { free(block); }

int Util_Alloc_Check(void) { return 1; }
void Util_Alloc_Hook(void) {}
long Util_Alloc_Count(void) { return 0; }

namespace {

// Copies the file from into a new file to, made only where the name is free
// (O_EXCL), with from's permission bits, whole on disk before it counts. 0, or
// -1 with errno (EEXIST where the name is taken); a part written is removed.
int Copy_To_New_File(const char *from, const char *to, mode_t mode)
{
    const int in = open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    const int out = open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 07777);
    if (out < 0) {
        const int error = errno;
        close(in);
        errno = error;
        return -1;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            ok = w > 0;
            if (ok) done += w;
        }
        if (!ok) break;
    }
    ok = ok && fsync(out) == 0;
    const int error = errno;
    ok = close(out) == 0 && ok;
    close(in);
    if (ok) return 0;
    unlink(to);
    errno = error ? error : EIO;
    return -1;
}

// Gives the file target (mode: its bits) the second name name, made only
// where the name is free: a hard link, or on a file system without them a
// copy. 0, or -1 with errno (EEXIST where the name is taken).
int Second_Name(const char *target, const char *name, mode_t mode)
{
    int made = link(target, name);
    if (made != 0 && Unsupported(errno, {EPERM, EOPNOTSUPP, EMLINK, ENOSYS, EXDEV}))
        made = Copy_To_New_File(target, name, mode);
    if (made == 0) Sync_Folder(name);
    return made;
}

// Gives the file from (mode: its bits) a second name beside target: target's
// name followed by suffix, or where that is taken by suffix and ".2", ".3",
// ... up to ".999"; never over a file that is there. 0 with kept the name,
// else 1 with errno (EEXIST every name taken, or the failed call's).
int Second_Name_Beside(const char *from, const char *target, const char *suffix, mode_t mode,
                       std::string *kept)
{
    for (int i = 1; i <= 999; i++) {
        const std::string name = std::string(target) + suffix + (i > 1 ? "." + std::to_string(i) : "");
        if (Second_Name(from, name.c_str(), mode) == 0) {
            *kept = name;
            return 0;
        }
        if (errno != EEXIST) return 1;
    }
    errno = EEXIST;
    return 1;
}

// The file that path names (Atomic_Target) for a name beside it: 0 with
// target, else 1 with errno: ENAMETOOLONG, ENOENT no file there, EINVAL no
// regular file.
int Regular_Target(const char *path, char *target, size_t size, struct stat *st)
{
    bool exists = false;
    if (!Atomic_Target(path, target, size, &exists, st)) {
        errno = ENAMETOOLONG;
        return 1;
    }
    if (!exists) {
        errno = ENOENT;
        return 1;
    }
    if (!S_ISREG(st->st_mode)) {
        errno = EINVAL;
        return 1;
    }
    return 0;
}

} // namespace

int Util_Keep_Beside(const char *path, const char *suffix, std::string *kept)
{
    if (!path || !suffix || !kept) {
        errno = EINVAL;
        return 1;
    }
    try {
        char target[4096];
        struct stat st;
        if (Regular_Target(path, target, sizeof target, &st) != 0) return 1;
        return Second_Name_Beside(target, target, suffix, st.st_mode, kept);
    } catch (...) {
        errno = ENOMEM;
        return 1;
    }
}

int Util_Keep_Old_Aside(const char *path, Util_Kept_Old *k)
{
    if (!path || !k) {
        errno = EINVAL;
        return 1;
    }
    Util_Drop_Kept_Old(k);
    try {
        char target[4096];
        struct stat st;
        if (Regular_Target(path, target, sizeof target, &st) != 0) {
            if (errno != ENOENT) return 1;
            // No file yet: the one written goes again when the replacement is undone.
            k->target = target;
            return 0;
        }
        const std::string t(target);
        // The name of a publishing step's kept old file: a cleaning after
        // this process has ended recognises it (Util_Remove_Stale_Temps).
        std::string kept = Beside_Temp(Writer_Temp_Template(t), "old");
        const bool made = Try_Names(kept.data(), [&](const char *n) {
            if (Second_Name(target, n, st.st_mode) == 0) return 1;
            return errno == EEXIST ? 0 : -1;
        });
        if (!made) return 1;
        // The writer's lock on it, as on every file of a writer at work.
        const int lock = Open_For_Lock(kept.c_str());
        if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0) {
            close(lock);
            k->lock = -1;
        } else {
            k->lock = lock;
        }
        k->target = t;
        k->kept = kept;
        return 0;
    } catch (...) {
        errno = ENOMEM;
        return 1;
    }
}

int Util_Put_Back_Old(Util_Kept_Old *k, std::string *beside)
{
    if (beside) beside->clear();
    if (!k || k->target.empty()) return 0;
    int error = 0;
    const char *target = k->target.c_str();
    const bool replaced = !k->kept.empty() && !Same(Id_Of(k->kept), Id_Of(k->target));
    if (!k->kept.empty() && !replaced) {
        // Never replaced: the target is the old file, its second name goes.
    } else if (Refuse_Read_Only(target)) {
        // A file made read-only meanwhile is never replaced, nor removed.
        error = errno;
    } else if (!k->kept.empty()) {
        // The old file under its name again.
        if (file_calls->rename(k->kept.c_str(), target) == 0)
            Sync_Folder(target);
        else
            error = errno;
    } else {
        struct stat st;
        if (lstat(target, &st) == 0 && S_ISREG(st.st_mode) && file_calls->unlink(target) != 0) error = errno;
    }
    // The old file that could not go back is never lost with its kept name:
    // it stays beside the target under a name no cleaning removes.
    if (error != 0 && replaced && beside) {
        struct stat st;
        std::string name;
        if (stat(k->kept.c_str(), &st) == 0 &&
            Second_Name_Beside(k->kept.c_str(), target, UTIL_OLD_BESIDE_SUFFIX, st.st_mode, &name) == 0)
            *beside = name;
    }
    Util_Drop_Kept_Old(k);
    if (error == 0) return 0;
    errno = error;
    return 1;
}

void Util_Drop_Kept_Old(Util_Kept_Old *k)
{
    if (!k) return;
    if (!k->kept.empty()) (void)unlink(k->kept.c_str());
    if (k->lock >= 0) close(k->lock);
    k->lock = -1;
    k->target.clear();
    k->kept.clear();
}
