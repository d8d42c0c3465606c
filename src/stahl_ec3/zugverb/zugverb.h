// Start-up of the axial-force connection program: command line, the position's
// file names, the title file, the desktop's settings and the refresh run.
#pragma once

#include "output/basepath.h"
#include "platform/kiv.h"

#include <string>
#include <vector>

// Room for a base path of 260 characters and the longest suffix built on it.
constexpr int AXIAL_NAME_SIZE = UTIL_MAX_PATH + 32;

extern char component_key[UTIL_MAX_PATH + 1];
extern char input_file_name[AXIAL_NAME_SIZE];
extern char plot_file_name[AXIAL_NAME_SIZE];
extern char plot_file_name_a[AXIAL_NAME_SIZE];
extern char plot_file_name_b[AXIAL_NAME_SIZE];
extern char plot_file_name_c[AXIAL_NAME_SIZE];
extern char exec_path[KIV_PATH_MAX];
extern char private_data_path[KIV_PATH_MAX];
extern int import_mode;

// Exit codes of a refresh run.
constexpr int AXIAL_EXIT_REFRESH_DONE = 1;   // the output document was written
constexpr int AXIAL_EXIT_REFRESH_FAILED = 2; // input unreadable or output not writable
constexpr int AXIAL_EXIT_NO_WINDOW = 3;      // without -refresh: no display to open the window on
// Exit codes of the window.
constexpr int AXIAL_EXIT_NOT_SAVED = 0;       // ended without saving (also after a save that failed)
constexpr int AXIAL_EXIT_SAVED = 1;           // the input file and its report were written
constexpr int AXIAL_EXIT_SAVED_NO_REPORT = 4; // the input file was written, its report could not be

[[nodiscard]] int Axial_Main(int argc, char **argv);
// The signals of a refresh: SIGTERM, SIGINT and SIGHUP remove the temporary
// files of the writes open at that moment (Util_Remove_Held_Temps) and then
// end the process with the signal as usual; SIGXFSZ is ignored, so that a
// write beyond a file-size limit fails and the refresh ends with
// AXIAL_EXIT_REFRESH_FAILED and the name of the file.
void Axial_Install_Refresh_Signals(void);
// Whether the command line asks for the window (the four ids without
// "-refresh"); a shorter one only gets the usage line.
bool Axial_Wants_Window(int argc, char **argv);
// Runs the window in the program `program` beside this one with the same
// command line (a program linked statically for a fast refresh cannot load
// the graphics libraries); returns only when it cannot be started, with
// AXIAL_EXIT_NO_WINDOW and the reason on stderr.
[[nodiscard]] int Axial_Start_Window_Program(const char *program, char **argv);

// Builds the position's file names from the file id and the position id.
void Axial_Build_File_Names(const char *key, int file_id, int pos_id);

// Null when every file name built from the key (key + input, document and
// title names, and the plot names) fits a path of UTIL_MAX_PATH characters,
// as every path the program joins must; else what follows the key in the
// first name that does not fit ("_07.INP", "0005.SPF"), and the program must
// not start on that key: a cut name would count an existing file as absent
// or name another file.
[[nodiscard]] const char *Axial_Name_Too_Long(const char *key);

// Reads the position's input file (base path + input_file_name) into
// axial_main_rec, then the annex name that follows the record. A missing file
// is a new position: the connection of type 0 of Axial_Set_Type_Defaults
// (in refresh mode the empty record, Axial_Reset). A file that cannot be read gives 1 in
// refresh mode; otherwise the box "Lesefehler", which names the file and the
// reason in the refresh's words, and the defaults (result 0); the file is
// then kept before the first save replaces it (Axial_Keep_Unreadable_Input).
// import_mode becomes 0. On a failure, reason (may be null) gets what could
// not be read: the block, line and value, or why the file cannot be opened.
[[nodiscard]] int Axial_Read_Input_File(std::string *reason = nullptr);

// Before the first save replaces an input file that the window could not
// read, that file is kept beside it under a name that says so: the input
// file's name followed by ".unlesbar" (".unlesbar.2", ... where that name is
// taken; no file is ever replaced), by a second name of the same file or a
// copy. 0 with kept empty when there is nothing to keep (the file was read,
// or is gone, or is no regular file), 0 with kept naming the file when it
// was kept now (once: later saves keep nothing more), 1 with error (an errno)
// when it cannot be kept: the save must not replace it then.
[[nodiscard]] int Axial_Keep_Unreadable_Input(std::string *kept, int *error);

// The same for the report and the position's plot files of that position,
// which may be the report that was signed: before the window first writes
// any of them (the save, "Vorschau", "Drucken", "plotten"), each one there
// is kept beside it under its name followed by ".unlesbar". 0 with kept
// naming the files kept now (empty when there is nothing to keep, or they
// were kept before); 1 with failed naming the file that cannot be kept and
// error (an errno): nothing of the set may be written then. A later call
// keeps what is left.
[[nodiscard]] int Axial_Keep_Unreadable_Output(std::vector<std::string> *kept, std::string *failed,
                                               int *error);

// The files the window's "Vorschau", "drucken" and "plotten" write from the
// values on the screen, which a close without saving must not leave behind
// (the report would no longer be the one of the input file): before a
// command first replaces one of the report and its plot files, and with
// page or pdf the HTML page or PDF rendered of the report, each is kept
// aside as it was (Util_Keep_Old_Aside: a kept name of the publishing step,
// ".NAME.PID.old.XXXXXX"), or noted as not there; once per file and session.
// 0, or 1 with failed naming the file that cannot be kept and error (an
// errno): the command must write nothing then. A later call keeps the rest.
[[nodiscard]] int Axial_Keep_Session_Files(bool page, bool pdf, std::string *failed, int *error);
// Whether the session replaced a file that a close without saving puts back.
bool Axial_Session_Replaced(void);
// The close without saving: every file kept is put back as it was, and one
// that was not there before is removed; those that could not be (made
// read-only meanwhile, or a failed rename) come back with the errno of why
// and the name beside them under which the file of before the session stays
// (empty where there was none, or where it could not be kept).
// Also at the program's exit when no close came before (SIGTERM), nothing
// said then.
struct Axial_Left_File {
    std::string name;
    int error;
    std::string beside;
};
std::vector<Axial_Left_File> Axial_Put_Back_Session_Files(void);
// The save: the files stand as written, the kept ones are removed.
void Axial_Drop_Session_Files(void);

// The first of the report and the position's plot files (full names) that
// its owner made read-only, which no write replaces (the window refuses its
// save and its report before anything is written); null when none is.
const char *Axial_Read_Only_Output_File(void);

// Opens the output document (the position's number and name, no page break,
// 16 cm reserved with "Grafik" set and 6 cm otherwise, numbering after switch
// 12 of the output options), writes the position's report into it
// (Axial_Write_Output) and closes it; 0 written, 1 it cannot be written (an
// older document then stays).
[[nodiscard]] int Axial_Compute_And_Write_Output(void);

// The suffix that the element masks append to the base path: empty.
const char *Axial_Get_Data_Suffix(void);
