// Base path of the position's files, the one file opener of the program,
// atomic writes, temporary files, number-row readers and allocation wrappers.
//
// Results: one convention for the whole program, written down here, at the
// bottom of the library stack. A declaration whose function departs from the
// default says which rule it follows in its comment.
// - Status (the default): readers, writers, checks, calculations and file
//   operations give 0 for success (read, written, no input error, the check
//   could be made) and non-zero, mostly 1, for failure.
// - "Done": a function whose comment says "1 done" (copied, renamed, found,
//   loaded, fits) gives 1 for success and 0 for failure; its callers and the
//   stored behaviour fix these values (Util_Copy_Base_File, KIVCopyFile,
//   NAD_File_Load, NAD_File_Save, Ptrarr_Init, Quick_OLI_View, ...).
// - Runtime style: wrappers of the C runtime and the document writers give 0,
//   or -1 (EOF) on failure, as the runtime does (Util_Remove_Path,
//   Doc_Printf, Doc_Close_Output, Oli_Render_File).
// - Predicates (Is_, Has_, _Ok, _Fit, _Open_At) give 1 for true, 0 for
//   false; a Compare gives 1 when the records differ, unless its comment says
//   "1 equal". Counts, lengths and indices give the number, -1 for none.
// Every status result is [[nodiscard]]: the caller passes the failure on,
// reports it as the surrounding code does, or casts the call to (void) with
// a comment why ignoring is right. Single writes into a stream (Doc_Printf,
// the OLI_ layout calls, the fields of a data block) are not checked one by
// one: a failed write sticks to the stream, and the block writer's ferror
// test or the closing of the file (Doc_Close_Output, Util_Commit_Atomic)
// reports it once.
//
// Copy functions take the source first, then the destination, then any
// further parameters: Matl_Copy(src, dst), NAD_Copy_Text(src, dst, size).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// Longest base path and longest joined path (base path + name), in characters.
constexpr int UTIL_MAX_PATH = 260;

// The base path of the position: the component key given at start.
struct Util_Base_Path_Rec {
    char text[UTIL_MAX_PATH + 1];
    int length;
    // Up to (not including) the last '\' or '/' ("/" when that is the first
    // character); without one but with a ':' up to and including the ':';
    // otherwise the current working folder (empty when it cannot be had or is
    // longer than 260 characters).
    char folder[UTIL_MAX_PATH + 1];
};
extern Util_Base_Path_Rec base_path;

// ---------------------------------------------------------------------------
// Opening files. Every file of the program is opened here: '\' becomes '/',
// and a component that does not exist as written is matched without regard to
// case (KIVMapPath of the desktop stand-in). Null for a null path or mode. A
// file opened for reading only ("r", "rb") must be a regular file: a FIFO, a
// folder (errno EISDIR) or a device (EINVAL) gives null and is never waited for.
FILE *Util_Fopen_Path(const char *path, const char *mode);

// Util_Load_Into_Memory reads an opened file whole, closes it and gives a
// stream over the copy in memory, which reads, seeks and rewinds as the file
// would without touching the disk again (fclose frees it). Null, with the file
// closed, when the file is null or a read fails.
FILE *Util_Load_Into_Memory(FILE *file);
// Util_Open_In_Memory opens a built path for reading as Util_Fopen_Path
// does and gives a stream over its text in memory, read with the system's
// calls alone as the stream reaches it (in chunks of 64 KiB and more, each
// kept): a reader that refuses the file at its head reads no more of it,
// and what was read is never read from the disk again. Null when it cannot
// be opened or its first chunk cannot be read; a later read that fails
// is the stream's error.
FILE *Util_Open_In_Memory(const char *path);
// The whole text of a stream Util_Load_Into_Memory or Util_Open_In_Memory
// gave, while it is open (read to the end first): true and the text; false
// for every other stream and where reading the rest failed.
bool Util_Memory_Text(FILE *stream, const char **text, size_t *size);

// The runtime's file services on a built path, mapped the same way.
// Util_Access_Path: 1 when the test passes, else 0 (unlike _access, whose 0
// means "passes"); mode as _access: 0 exists, 1 executable, 2 writable,
// 4 readable, 6 readable and writable.
int Util_Access_Path(const char *path, int mode = 0);
// As remove and rename: 0 on success, -1 on failure.
[[nodiscard]] int Util_Remove_Path(const char *path);
[[nodiscard]] int Util_Rename_Path(const char *from, const char *to);

// Atomic writing: every file the program writes goes through these.
// Util_Open_Atomic creates a new file, exclusively, in the target's folder
// (".<name>.<pid>.XXXXXX") and returns its stream (the mode must begin with 'w':
// "w", "wb", "w+"...). Util_Commit_Atomic flushes, syncs and closes it and
// renames it over the target; it returns 0 on success and 1 on any failure
// (also when the stream had a write error), in which case the temporary file
// is removed and an existing target is left as it was. Util_Abort_Atomic
// closes and removes the temporary file. After commit or abort the record is
// free again; committing or aborting a free record does nothing (commit: 1).
// A new file gets the permission bits 0666 less the umask; a replaced file
// keeps its own. A file whose owner's write bit is clear (made read-only, as
// an engineer freezes a signed report) is never replaced, whoever runs the
// program: the open fails with errno and error SYS_ERROR_READ_ONLY_FILE
// (platform/syserror.h, "schreibgeschützt"), and so does the rename where
// the file was made read-only meanwhile. After the rename the folder is synced too, so that the new
// name itself survives a crash: what the user entered is never lost.
// Util_Commit_Atomic_Derived does the same without that last sync, for a file
// that the program makes anew from others every time (the output document):
// the file is complete on disk before its name changes, so a crash leaves
// the old or the new file whole, never part of one, and at worst the next
// refresh writes the new one again.
struct Util_Atomic_Rec {
    FILE *stream;
    char target[4096];
    char temp[4096];
    int lock = -1; // the writer's lock on its temporary file, while it is ours
    // Why this file failed (the errno of the open, finish, check or rename
    // that failed; EISDIR for a folder at its name, EPERM for another user's
    // file in a sticky folder), kept after the record is free again, so that
    // the caller can tell which file of a publishing step failed and why; 0
    // from the open on while nothing failed.
    int error = 0;
};
//
// A write of several files that belong together (a report and its plot
// files) finishes each one (Util_Finish_Atomic: flushed, synced and closed,
// whole on disk under its temporary name, still removed by a signal that
// ends the process; 1 and the temporary file removed on a failure) and puts
// them in place together (Util_Publish_Atomic: finishes those still open,
// then renames all of them in one step during which the signals that end
// the process wait and the folder of the first is locked against another
// process's step; when one of them failed, none is renamed and all
// temporary files go: 1). Before the first rename every target must be free
// or a file (a link included) that this user may replace in its folder (in a
// folder with the sticky bit: the user's file, or the user's folder) and
// that its owner has not made read-only (looked at again just before its
// own rename, and once more by its old file's kept name when that has left
// the target, and of every kept old file once more after the last rename:
// one made read-only meanwhile fails the step, the last rename's too), and
// the step writes its set record (".NAME.PID.set.XXXXXX" beside the first
// target: every target, the names of its new and old file and which files
// they are). Every file replaced is kept until the last rename has
// succeeded: the names are exchanged in one step, or where the file system
// cannot, the old file gets a second name (".NAME.PID.old.XXXXXX") by a hard
// link, or without links by a rename. When one fails, every old file is put
// back (at the last rename too: an old file that has left its name goes back
// from its kept name); an old file its owner made read-only is never removed
// (one made so after that last look stays where it is kept, and
// Util_Take_Leftover_Files names it with SYS_ERROR_READ_ONLY_FILE); a target that holds anything but the file
// checked when its turn comes (a folder made there meanwhile) is left as it stands and fails the step. So
// after 1 all the old files are in place, after 0 all the new ones, and the record is removed. Only when
// putting an old file back fails too, the set stays mixed: its record and its kept old files stay for the
// next refresh, and Util_Take_Mixed_Files says which target holds what. Util_Abort_Atomic also drops a
// finished record.
//
// The temporary name carries the writer's process id (".NAME.PID.XXXXXX"),
// and the writer holds an advisory lock on the file (flock) for as long as it
// is a temporary file of its own: the lock is what every writer can see, also
// one in another pid namespace or on another machine, where the process id
// names no process. Util_Remove_Stale_Temps cleans after writers killed
// outright beside the n files given (built paths, found as Util_Open_Atomic
// finds its target: mapped, through a link), where the writer has provably
// ended (no process of that id here, and its lock can be taken): first every
// set record of a killed or failed publishing step makes its set whole
// again (all new where every target holds its new file and no kept old file
// is one its owner made read-only, else all old: each old file back under
// its name) and goes; a set that cannot be made whole keeps its record
// and files and is noted for Util_Take_Mixed_Files. Then the temporary files
// named exactly ".NAME.PID.XXXXXX" after one of the files go, and the kept
// old files of whole sets (never one its owner made read-only); every other
// file stays. Gives the number of
// temporary and kept files removed.
FILE *Util_Open_Atomic(const char *path, const char *mode, Util_Atomic_Rec *rec);
[[nodiscard]] int Util_Finish_Atomic(Util_Atomic_Rec *rec);
[[nodiscard]] int Util_Publish_Atomic(Util_Atomic_Rec *const *recs, int n);
int Util_Remove_Stale_Temps(const char *const *paths, int n);
// The targets of the sets that could not be made whole since the last call
// (a step's undo failed, or a cleaning could not put a killed step's set
// back), for the caller to say: what stands at each target and where its old
// file is kept (empty where none is); the list is then empty again.
enum { UTIL_SET_NEW = 1, UTIL_SET_OLD, UTIL_SET_MISSING, UTIL_SET_OTHER };
struct Util_Mixed_File {
    std::string target;
    int state; // UTIL_SET_NEW the step's new file, _OLD the old one, _MISSING none, _OTHER a file of neither
    std::string kept;
};
std::vector<Util_Mixed_File> Util_Take_Mixed_Files(void);
// The files of publishing steps since the last call that could not be
// removed once their set was whole (a kept old file, a set record: the
// unlink failed, as where the folder's rights changed meanwhile), each with
// the errno of its unlink (SYS_ERROR_READ_ONLY_FILE for a kept old file its
// owner made read-only, which is never removed); the list is then empty
// again. The set itself is whole; the next refresh's cleaning removes them
// where it can, never a file its owner made read-only.
struct Util_Leftover_File {
    std::string name;
    int error;
};
std::vector<Util_Leftover_File> Util_Take_Leftover_Files(void);
// The file-system calls of the publishing step, as a table that tests
// replace to make one of them fail (Util_Set_File_Calls; null gives the
// system's calls back, Util_System_File_Calls). Each answers as the system
// call does, 0 or -1 with errno: exchange swaps two names in one step
// (renameat2 with RENAME_EXCHANGE), rename_new renames only onto a free name
// (RENAME_NOREPLACE).
struct Util_File_Calls {
    int (*exchange)(const char *a, const char *b);
    int (*rename_new)(const char *from, const char *to);
    int (*rename)(const char *from, const char *to);
    int (*link)(const char *from, const char *to);
    int (*unlink)(const char *path);
};
void Util_Set_File_Calls(const Util_File_Calls *calls);
const Util_File_Calls *Util_System_File_Calls(void);
[[nodiscard]] int Util_Commit_Atomic(Util_Atomic_Rec *rec);
[[nodiscard]] int Util_Commit_Atomic_Derived(Util_Atomic_Rec *rec);
void Util_Abort_Atomic(Util_Atomic_Rec *rec);
// 1 when the file an atomic write of path would replace (found as
// Util_Open_Atomic finds it: mapped, through a link) is one its owner made
// read-only, so that the write would be refused; else 0.
int Util_Atomic_Target_Read_Only(const char *path);
// Keeps the file at path (found as Util_Open_Atomic finds it: mapped,
// through a link) beside it before it is replaced: under its name followed by
// suffix, or where that is taken by suffix and ".2", ".3", ... up to ".999",
// as a second name of the same file (a hard link) or, on a file system
// without them, as a copy; never over a file that is there. 0 and kept the
// full name; else 1 with errno: ENOENT no file there, EINVAL no regular
// file, EEXIST every name taken, or the failed call's.
[[nodiscard]] int Util_Keep_Beside(const char *path, const char *suffix, std::string *kept);
// A file kept aside before a replacement that may be undone (the window's
// report, plot files, page and PDF, put back when it ends without saving).
// Util_Keep_Old_Aside keeps the file at path (found as Util_Open_Atomic
// finds it: mapped, through a link) under the name of a publishing step's
// kept old file beside it, ".NAME.PID.old.XXXXXX" with this process's id, as
// a second name of the same file (a hard link) or, without links, as a copy,
// and holds the writer's lock on it: a cleaning removes it only once this
// process has ended (Util_Remove_Stale_Temps). 0 with target the file's name
// and kept its kept name, or kept empty where no file is there (the one
// written later is removed when the replacement is undone); else 1 with
// errno (EINVAL no regular file, which no write replaces; or the failed
// call's). Util_Put_Back_Old undoes the replacement: the kept file renamed
// back over the target, or where there was none the file written since
// removed; a target its owner made read-only meanwhile stays as it is (1,
// errno SYS_ERROR_READ_ONLY_FILE), and so does one whose rename or removal
// fails (1 with its errno); the old file then stays beside the target under
// its name followed by UTIL_OLD_BESIDE_SUFFIX (".2", ... where taken; a
// second name or a copy, never over a file that is there), given in beside
// (empty where even that failed). Util_Drop_Kept_Old removes the kept name
// and gives up the lock (the replacement stands). Both leave the record empty.
struct Util_Kept_Old {
    std::string target, kept;
    int lock = -1;
};
[[nodiscard]] int Util_Keep_Old_Aside(const char *path, Util_Kept_Old *k);
inline constexpr const char *UTIL_OLD_BESIDE_SUFFIX = ".vorher";
[[nodiscard]] int Util_Put_Back_Old(Util_Kept_Old *k, std::string *beside = nullptr);
void Util_Drop_Kept_Old(Util_Kept_Old *k);
// The same for base path + name; null also when the join is too long.
FILE *Util_Open_Base_Atomic(const char *name, const char *mode, Util_Atomic_Rec *rec);

// ---------------------------------------------------------------------------
// Base path.
//
// Util_Set_Base_Path stores the base path (null stores an empty one) and its
// folder part, and returns the stored text. A text longer than 260 characters
// is rejected: the stored base path becomes empty and the result is null, so
// that the start-up can refuse the component key.
const char *Util_Set_Base_Path(const char *text);
const char *Util_Get_Base_Path(void);
const char *Util_Get_Base_Folder(void);

// Joins base path + name (null joins as empty) into target, cut to n - 1
// characters; the target when the result fits (shorter than n and at most 260
// characters), else null. Null for a null target or n <= 0.
char *Util_Join_Base_Path(char *target, const char *name, int n);
// The same into a static buffer; null when the join exceeds 260 characters.
const char *Util_Join_Base_Path_Static(const char *name);

FILE *Util_Open_Base_File(const char *name, const char *mode);
int Util_Access_Base_File(const char *name);                                       // 1 exists, else 0
[[nodiscard]] int Util_Remove_Base_File(const char *name);                         // 0 removed, 1 failed
[[nodiscard]] int Util_Copy_Base_File(const char *from, const char *to, int flag); // 1 copied, else 0
[[nodiscard]] int Util_Rename_Base_File(const char *from, const char *to);         // 1 renamed, else 0
// Removes every file matching base path + pattern; the number removed, -1
// when the join is too long.
[[nodiscard]] int Util_Delete_Base_Files(const char *pattern);

// _fullpath: the absolute form of path (relative paths start at the current
// folder; '\' becomes '/'; "." and ".." are resolved in the text) into
// target of size bytes; null when it does not fit or path is null.
char *Util_Full_Path(char *target, const char *path, size_t size);

// _splitpath: drive ("X:" when the path begins so), folder (up to and
// including the last '\' or '/'), name and extension (from the last '.' of the
// last part on). Any output may be null; each is cut to its size (3, 256, 256,
// 256 bytes: UTIL_MAX_DRIVE, UTIL_MAX_DIR, ...). Returns 0, or 1 when a part
// had to be cut or the path is null (the outputs are then empty or cut).
constexpr int UTIL_MAX_DRIVE = 3;
constexpr int UTIL_MAX_DIR = 256;
constexpr int UTIL_MAX_FNAME = 256;
constexpr int UTIL_MAX_EXT = 256;
[[nodiscard]] int Util_Split_Path(const char *path, char *drive, char *dir, char *fname, char *ext);

// ---------------------------------------------------------------------------
// Temporary files in the desktop's "TEMP" folder, prefix "KIV".
//
// Util_Make_Temp_Name creates a new empty file exclusively (mkstemp) and writes
// its full path into target (room for UTIL_MAX_PATH + 1 bytes). The file stays
// in place, so that nobody else can take the name; the caller writes it (or
// hands the name to a tool) and removes it. When the "TEMP" folder fails the
// system's temporary folder is tried. Null for a null target or when no file
// can be made.
char *Util_Make_Temp_Name(char *target);

// Util_Open_Temp_File opens a temporary file, made as above, in one of five
// slots and keeps its stream; null when all slots are in use or no file can be
// made. Util_Close_Temp_File closes it, frees the slot and removes the file;
// 1 when the close succeeded, 0 when the stream is not in a slot.
FILE *Util_Open_Temp_File(const char *mode);
[[nodiscard]] int Util_Close_Temp_File(FILE *stream);

// ---------------------------------------------------------------------------
// Rows of numbers. A null stream or array reads nothing.
//
// One line (at most 199 characters), up to n values separated by white space;
// reading stops at the first item that is no number (or does not fit its
// type); the entries not read become 0. 1 when a line was read, else 0.
[[nodiscard]] int Util_Read_Real_Line(FILE *stream, double *values, int n);
[[nodiscard]] int Util_Read_Int_Line(FILE *stream, int *values, int n); // "%i": 0x1F, 010 octal
// Up to n values across lines; the number read; the entries not read become 0.
[[nodiscard]] int Util_Scan_Reals(FILE *stream, double *values, int n);
[[nodiscard]] int Util_Scan_Ints(FILE *stream, int *values, int n);

// ---------------------------------------------------------------------------
// Allocation wrappers: the caller's source file, line and a label come first
// (not used), then the runtime's arguments; each answers what the runtime does
// (Util_Strdup of null gives null; Util_Free of null does nothing).
void *Util_Malloc(const char *file, int line, const char *label, size_t size);
void *Util_Calloc(const char *file, int line, const char *label, size_t count, size_t size);
void *Util_Realloc(const char *file, int line, const char *label, void *block, size_t size);
char *Util_Strdup(const char *file, int line, const char *label, const char *text);
void Util_Free(const char *file, int line, const char *label, void *block);

// Tracing stubs of the allocation (no effect).
int Util_Alloc_Check(void);  // 1
void Util_Alloc_Hook(void);  // nothing
long Util_Alloc_Count(void); // 0
