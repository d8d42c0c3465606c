// Stand-in for the desktop environment: environment values, the current object,
// tool start, file services and the shared stdio function table.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The desktop's table of stream functions, in the order the desktop library expects.
struct Stdio_Fct_Tab {
    long count; // 18
    FILE *(*fopen_fct)(const char *, const char *);
    int (*fclose_fct)(FILE *);
    size_t (*fread_fct)(void *, size_t, size_t, FILE *);
    size_t (*fwrite_fct)(const void *, size_t, size_t, FILE *);
    int (*ferror_fct)(FILE *);
    int (*fscanf_fct)(FILE *, const char *, ...);
    int (*fprintf_fct)(FILE *, const char *, ...);
    int (*fseek_fct)(FILE *, long, int);
    long (*ftell_fct)(FILE *);
    int (*fsetpos_fct)(FILE *, const fpos_t *);
    int (*fgetpos_fct)(FILE *, fpos_t *);
    char *(*fgets_fct)(char *, int, FILE *);
    int (*fgetc_fct)(FILE *);
    int (*fputs_fct)(const char *, FILE *);
    int (*fputc_fct)(int, FILE *);
    int (*ungetc_fct)(int, FILE *);
    int (*sscanf_fct)(const char *, const char *, ...);
    int (*sprintf_fct)(char *, const char *, ...);
};

// The table in use. Before the program hands over its own table, it points to
// a table of the C runtime, so that writers work in every state.
extern const Stdio_Fct_Tab *KIV_STDIO_FCT;
void KIVSetStdioFctPtr(const Stdio_Fct_Tab *tab);
// A null table restores the runtime's table. In that table the open slot maps
// the path as every file service does (KIVMapPath below); the others are the runtime's.

// ---------------------------------------------------------------------------
// Program-wide flag of the desktop: set by the start-up when the program was
// started with "-refresh". While it is set message boxes are not shown (their
// text goes to standard error instead) and nothing waits for the user. The
// desktop stand-in owns the flag because every message box consults it.
extern int refresh_mode;

// Program-wide flag: set while a sibling program's exchange data are read;
// it changes the wording of version warnings. The calculation modules read
// it too, so it lives beside refresh_mode.
extern int import_mode;

// Largest path text the stand-in builds (mapped paths, found names).
constexpr int KIV_PATH_MAX = 4096;

// Turns a path text of the program into the path of this machine: every '\'
// becomes '/', and every component that does not exist as written is matched
// without regard to (ASCII) case against the entries of its folder; several
// matches take the first in byte order. From the first component that matches
// nothing on, the rest is kept as written, so a file about to be created gets
// the name it was given. Writes the result into out (size bytes) and returns 1;
// 0 for a null path or buffer or when the result does not fit (out is then "").
// Every file service of the program maps its paths through here.
[[nodiscard]] int KIVMapPath(const char *path, char *out, size_t size);
// 1 when the listing of the path's folder kept in this run, checked to be
// still the folder's, holds no entry of the path's last part in any case:
// the file is not there, and no open would find it. 0 when it is there or
// when no such listing can tell (then the caller looks for the file itself).
int KIVKnownAbsent(const char *path);

// Desktop variables: "EXEC" (tool folder), "DATA" (shared data), "DRAM" (user
// parameters), "TEMP" (temporary folder). The value is read from the process
// environment; unset or empty gives null. "TEMP" falls back to $TMPDIR and then
// to "/tmp", so it is always set. The text stays valid until the next call.
const char *KIVGetEnv(const char *name);

// Starts a tool by its argument vector (argv ends with a null entry; a null
// argv passes the program path alone) with posix_spawn; no command interpreter
// is involved. The program path is mapped like every path (KIVMapPath).
// Mode 0 and 1: waits for the tool and returns its exit code.
// Mode 2: does not wait; returns the process number (the caller may reap it
// with waitpid).
// A tool that is not installed (no executable file at the mapped path), cannot
// be started, or ends by a signal answers KIV_SPAWN_CANCELLED, the answer of a
// tool the user cancelled: it has written no answer file, and the callers take
// their "nothing chosen" path.
constexpr int KIV_SPAWN_CANCELLED = -1;
[[nodiscard]] int KIVSpawnv(int mode, const char *path, const char *const argv[]);

// Whether a window of the desktop with the given title (its first `length`
// characters compared) is open. The desktop's tools are separate programs
// that show no windows of the desktop here, so none is ever found.
int FindKIVWindow(const char *title, int length);
// Tests open (title) or close all (null) such windows of the stand-in.
void Kiv_Script_Open_Window(const char *title);

// A process started with KIVSpawnv mode 2: 1 (also in *status) when it has
// ended or is unknown, else 0. Bringing its window to the front does
// nothing here (1): the desktop's tools show no windows on this machine.
int CheckKIVProcess(int process, int *status);
int ShowKIVProcessWindow(int process, int how);

// Removes a file (mapped path). 1 on success, 0 on failure.
[[nodiscard]] int KIVRemoveFile(const char *path);

// Copies the file source onto destination (both mapped). The copy is written
// to a temporary file in the destination's folder and then put in place, so a
// failed copy leaves an existing destination unchanged. A non-zero flag refuses
// to replace an existing destination (the flag "fail if it exists" of the
// desktop's copy). The copy gets the source's permission bits. Returns 1 on
// success, 0 on failure.
[[nodiscard]] int KIVCopyFile(const char *source, const char *destination, int fail_if_exists);

// Folder scans in the desktop's manner. The pattern is a path whose last part
// may hold the wildcards '*' (any run of characters) and '?' (one character),
// compared without regard to case; a last part ending in ".*" also matches
// names without an extension, so "*.*" matches every name. The folder part is
// mapped like every path. The found names are the last parts only, in byte
// order; a name that does not fit the caller's buffer (size bytes) is skipped.
// DOSFindFirstFile lists regular files, DOSFindFirstDirectory folders (without
// "." and ".."). The first call gives the first name and a handle, or null when
// nothing matches; DOSFindNext gives the next name and returns 1, or 0 at the
// end; DOSFindClose frees the handle (null is allowed).
struct DOS_Find_Rec;
typedef DOS_Find_Rec *DOS_Find_Handle;
DOS_Find_Handle DOSFindFirstFile(const char *pattern, char *name, size_t size);
DOS_Find_Handle DOSFindFirstDirectory(const char *pattern, char *name, size_t size);
[[nodiscard]] int DOSFindNext(DOS_Find_Handle handle, char *name, size_t size);
void DOSFindClose(DOS_Find_Handle handle);
// The regular files of a folder (mapped as every path; links followed), as
// DOSFindFirstFile lists "folder\*", in byte order: 1 when the folder could be
// read (the names may be none), 0 when it could not (not there, no folder, not
// readable), names then empty. One look at the folder answers for every file
// of it that a caller is about to look for.
[[nodiscard]] int KIVListFolderFiles(const char *folder, std::vector<std::string> &names);

// Close callback of the main window: the window back end calls it when the user
// closes the window; 0x8000 from it means "end now".
typedef int (*KIV_Close_Fct)(void);
void KIVSetCloseFct(KIV_Close_Fct fct);
KIV_Close_Fct KIVGetCloseFct(void);

// Frame title of the main window (stored; the window back end shows it).
void KIVSetFrameTitle(const char *title);
const char *KIVGetFrameTitle(void);

// Waits the given number of milliseconds.
void KIVSleep(int milliseconds);

// Mouse-wheel handling of the sheets: 1 on, 0 off (stored for the back end).
void Set_MouseWheel_Activity(int on);
int Inquire_MouseWheel_Activity(void);

// The current desktop object (the position the program was started for).
//
// CurOb_Application_Number: this program's number in the family, 167 (the
// number the calculation modules test to know that they run inside the
// axial-force program). The help file keeps its own name "RATH_302.HLP".
constexpr int KIV_APPLICATION_NUMBER = 167;
int CurOb_Application_Number(void);

// The object's private data folder: $KIV_PRIVATE_DATA when set, else the
// folder "Orvo-Marto" under "EXEC"; null when neither is set.
const char *CurOb_Privat_Datapath(void);

// The start-up hands over the command line's component key and ids.
void KIVSetCurrentObject(const char *component_key, int icon_id, int file_id, int pos_id);

// Object id: $KIV_OBJECT_ID when it holds an integer, else the position id of
// the command line, else 0.
int CurOb_Object_Id(void);

// Texts of the object, each from its environment variable and null when unset:
// filer name $KIV_FILERNAME, basic name $KIV_BASICNAME (else the last part of
// the component key), suffix $KIV_SUFFIXNAME, program name $KIV_PROGRAMNAME,
// program text $KIV_PROGRAMSTRING, version $KIV_VERSION. Each text stays valid
// until the same function runs again.
const char *CurOb_Filername(void);
const char *CurOb_Basicname(void);
const char *CurOb_Suffixname(void);
const char *CurOb_Programname(void);
const char *CurOb_Programstring(void);
const char *CurOb_Versionstring(void);
