// Start-up of the axial-force connection program.
#include "stahl_ec3/zugverb/zugverb.h"
#include "stahl_ec3/zugverb/axialwin.h"

#include "mtools/moliline.h"
#include "mtools/oliframe.h"
#include "nad/normen.h"
#include "output/atomstate.h"
#include "output/basepath.h"
#include "output/stdiotab.h"
#include "platform/errout.h"
#include "platform/kiv.h"
#include "platform/oliview.h"
#include "platform/quorwin.h"
#include "platform/selfpath.h"
#include "platform/syserror.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "stahl_ec3/zugverb/axialrec.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

char component_key[UTIL_MAX_PATH + 1];
char input_file_name[AXIAL_NAME_SIZE];
char plot_file_name[AXIAL_NAME_SIZE];
char plot_file_name_a[AXIAL_NAME_SIZE];
char plot_file_name_b[AXIAL_NAME_SIZE];
char plot_file_name_c[AXIAL_NAME_SIZE];
char exec_path[KIV_PATH_MAX];
char private_data_path[KIV_PATH_MAX];

namespace {

// Reads one id of the command line: white space, a sign and digits, as "%d"
// reads it; the whole argument must be the number, and an int must hold it
// (a larger one would name another position's files).
bool Parse_Id(const char *text, int *value)
{
    const char *p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) p++;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') p++;
    if (*p < '0' || *p > '9') return false;
    long long v = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        v = v * 10 + (*p - '0');
        if (v > 2147483648LL) return false;
    }
    if (*p != '\0' || (!negative && v > 2147483647LL)) return false;
    *value = static_cast<int>(negative ? -v : v);
    return true;
}

// Copies a text that must fit; false when it does not.
[[nodiscard]] bool Copy_Bounded(const char *text, char *target, size_t size)
{
    if (!text || strlen(text) >= size) return false;
    memcpy(target, text, strlen(text) + 1);
    return true;
}

// Copy_Bounded for the folders the window keeps; in a refresh only the test
// whether the text fits.
[[nodiscard]] bool Keep_Path(const char *text, char *target, size_t size)
{
    if (refresh_mode) return strlen(text) < size;
    return Copy_Bounded(text, target, size);
}

// What the usage line leaves out, on standard error: the optional fifth
// argument and the folders the desktop hands over in the environment.
void Print_Usage_Details(void)
{
    Err_Printf(
        "  Bauteilkennung: Grundpfad der Dateien der Position (Eingabedatei <Bauteilkennung>_<File-Id>.INP)\n"
        "  -refresh als fünftes Argument: ohne Fenster rechnen und das Ausgabedokument\n"
        "    <Bauteilkennung>_<File-Id>.OLI schreiben; Exit-Code 1, bei einem Fehler 2\n"
        "  Umgebungsvariablen:\n"
        "    EXEC  Ordner des Programms mit seinen Daten (muss gesetzt sein)\n"
        "    DATA  Ordner der gemeinsamen Daten (Nationale Anhänge, Profile)\n"
        "    DRAM  Ordner der Daten des Benutzers (eigene Nationale Anhänge)\n"
        "    TEMP  Ordner für temporäre Dateien\n");
}

} // namespace

namespace {

// One file name: head, the id as "%0<width>d" writes it (the sign, then zeros
// up to the width) and tail, cut to the target's size as snprintf cuts.
void Put_Name(char *target, size_t size, const char *head, int id, int width, const char *tail)
{
    char digits[16];
    int n = 0;
    long long v = id < 0 ? -static_cast<long long>(id) : id;
    do digits[n++] = static_cast<char>('0' + v % 10);
    while ((v /= 10) > 0);
    std::string name(head);
    if (id < 0) name += '-';
    for (int pad = width - n - (id < 0 ? 1 : 0); pad > 0; pad--) name += '0';
    while (n > 0) name += digits[--n];
    name += tail;
    const size_t k = name.size() < size ? name.size() : size - 1;
    memcpy(target, name.data(), k);
    target[k] = '\0';
}

// Why a file that is there cannot be opened for reading, from the error of
// the open: what the opener refuses in its own words, the rest as the
// window's save words it.
std::string Open_Failure_Cause(int error)
{
    switch (error) {
    case EISDIR:
        return "sie ist ein Verzeichnis";
    case EINVAL:
        return "sie ist keine gewöhnliche Datei";
    case EACCES:
    case EPERM:
        return "keine Leseberechtigung";
    default:
        return Sys_Error_Reason(error);
    }
}

} // namespace

void Axial_Build_File_Names(const char *key, int file_id, int pos_id)
{
    Put_Name(input_file_name, sizeof input_file_name, "_", file_id, 2, ".INP");
    Put_Name(doc_output_path, sizeof doc_output_path, "_", file_id, 2, ".OLI");
    Put_Name(position_file_name, sizeof position_file_name, "_", file_id, 2, ".TXT");
    Put_Name(plot_file_name, sizeof plot_file_name, key, pos_id, 4, ".SPF");
    Put_Name(plot_file_name_a, sizeof plot_file_name_a, key, pos_id, 3, "a.SPF");
    Put_Name(plot_file_name_b, sizeof plot_file_name_b, key, pos_id, 3, "b.SPF");
    Put_Name(plot_file_name_c, sizeof plot_file_name_c, key, pos_id, 3, "c.SPF");
}

const char *Axial_Name_Too_Long(const char *key)
{
    if (!key) return "";
    const size_t n = strlen(key);
    for (const char *suffix : {input_file_name, doc_output_path, position_file_name})
        if (n + strlen(suffix) > static_cast<size_t>(UTIL_MAX_PATH)) return suffix;
    // The plot names hold the key: what follows it is what makes them too long.
    for (const char *plot : {plot_file_name, plot_file_name_a, plot_file_name_b, plot_file_name_c})
        if (strlen(plot) > static_cast<size_t>(UTIL_MAX_PATH)) return strlen(plot) > n ? plot + n : plot;
    return nullptr;
}

namespace {

// Whether the window started on the defaults because the input file could
// not be read: that file is kept before the first save replaces it, and the
// report and plot files of that position before anything first replaces them.
bool input_unreadable = false;
bool output_unreadable = false;
std::vector<std::string> output_kept; // the files of the report's set kept so far

// The report and the position's plot files (full names; a name not built is left out).
std::vector<std::string> Output_Files()
{
    std::vector<std::string> files;
    if (const char *report = Util_Join_Base_Path_Static(doc_output_path)) files.emplace_back(report);
    for (const char *plot :
         {static_cast<const char *>(plot_file_name), static_cast<const char *>(plot_file_name_a),
          static_cast<const char *>(plot_file_name_b), static_cast<const char *>(plot_file_name_c)})
        if (plot[0]) files.emplace_back(plot);
    return files;
}

// Keeps the file at path beside it (".unlesbar"): 0 kept (its name added to
// kept) or nothing there to lose (no file, or a folder or the like, which no
// write replaces); 1 with error when it cannot be kept.
int Keep_Unreadable(const char *path, std::vector<std::string> *kept, int *error)
{
    if (!path) {
        *error = ENAMETOOLONG;
        return 1;
    }
    std::string name;
    if (Util_Keep_Beside(path, ".unlesbar", &name) == 0) {
        kept->push_back(name);
        return 0;
    }
    if (errno == ENOENT || errno == EINVAL) return 0;
    *error = errno;
    return 1;
}

// The read error of the position's input file outside refresh mode: the
// message box with the file and the reason as a refresh words them, then the
// defaults.
void Show_Read_Error_And_Set_Defaults(const std::string &reason)
{
    input_unreadable = true;
    output_unreadable = true;
    output_kept.clear();
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message_Path(Util_Join_Base_Path_Static(input_file_name));
    if (!reason.empty()) Fill_Message(reason.c_str());
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Fill_Message("Vor dem ersten Speichern wird die Datei");
    Fill_Message("unter neuem Namen daneben aufbewahrt.");
    Draw_Message();
    Axial_Set_Defaults(&axial_main_rec);
}

// A signal that ends a refresh: the temporary files of its writes go first,
// then the signal ends the process as it would have without the handler
// (the desktop sees the signal). Only async-signal-safe calls: unlink and
// raise; the handler was reset to the default one on entry.
extern "C" void Remove_Temps_And_End(int signal_number)
{
    Util_Remove_Held_Temps();
    raise(signal_number);
}

// The exit code of the window once it has ended (-1 while it is open): a
// display that goes away while the window closes after a save changes
// nothing of that save.
int window_result = -1;

// Names on standard error each file that a close without saving could not
// put back, with its reason, where no box can say it (an end by SIGTERM, a
// display gone): the file stays as the window wrote it.
void Say_Files_Not_Put_Back(const std::vector<Axial_Left_File> &left)
{
    for (const Axial_Left_File &f : left)
        Err_Printf("zugverb: die Datei %s kann nicht wiederhergestellt werden (%s): sie bleibt, wie das "
                   "Programmfenster sie geschrieben hat%s%s\n",
                   Err_Shown_Path(f.name.c_str()).c_str(), Err_Text(Sys_Error_Cause(f.error).c_str()).c_str(),
                   f.beside.empty() ? "" : "; die Datei von vor der Sitzung steht unter ",
                   f.beside.empty() ? "" : Err_Shown_Path(f.beside.c_str()).c_str());
}

// The display went away while the window was open (its X server ended): the
// program cannot ask or show anything more, and it saves nothing. The
// temporary files of a write under way go, one line says why, and the
// program ends with the window's failure code at once, without its normal
// end, which would draw. Where the window had already ended (its save done),
// it ends with the window's own code. Where a save wrote the input file and
// the window had not ended, the save's box says that the report could not
// be written (the save draws nothing else before the window ends): the code
// of that save, and the line says so. Without a save the files the window's
// commands wrote are put back first, as a close without saving does.
[[noreturn]] void End_When_Display_Goes(void)
{
    Util_Remove_Held_Temps();
    if (window_result >= 0) _exit(window_result);
    const char *display = getenv("DISPLAY");
    const bool saved = Axial_Input_File_Saved();
    // As the window's own end: a save keeps what the commands wrote, an end
    // without saving puts back what "Vorschau", "drucken" and "plotten"
    // wrote (_exit runs no exit hook).
    std::vector<Axial_Left_File> left;
    if (saved)
        Axial_Drop_Session_Files();
    else
        left = Axial_Put_Back_Session_Files();
    // The display's name is written as it stands.
    Err_Printf(
        "zugverb: die Anzeige %s ist nicht mehr erreichbar: das Programmfenster endet, %s\n",
        display && *display ? display : "(DISPLAY)",
        Err_Text(saved ? "die Eingabedatei wurde gespeichert, die Druckliste konnte nicht geschrieben werden"
                       : "nichts wurde gespeichert")
            .c_str());
    Say_Files_Not_Put_Back(left);
    std::fflush(stderr);
    _exit(saved ? AXIAL_EXIT_SAVED_NO_REPORT : AXIAL_EXIT_NO_WINDOW);
}

// The temporary files that an earlier run on this position left when it was
// killed outright (SIGKILL gives no handler a chance): those of the files the
// position's refreshes, saves and window write (the input file, the report,
// the plot files, the page and PDF rendered of the report), and the old
// files a window kept aside for a close without saving, by their exact
// names, whose writer has ended. A refresh, a save or a window that is still
// at work keeps its own, and so does every other position.
void Remove_Stale_Temps_Of_Position(void)
{
    std::string input, report;
    if (const char *path = Util_Join_Base_Path_Static(input_file_name)) input = path;
    if (const char *path = Util_Join_Base_Path_Static(doc_output_path)) report = path;
    char page[UTIL_MAX_PATH + 8] = "", pdf[UTIL_MAX_PATH + 8] = "";
    if (!report.empty()) {
        (void)Oli_View_Target_Path(report.c_str(), ".html", page, sizeof page);
        (void)Oli_View_Target_Path(report.c_str(), ".pdf", pdf, sizeof pdf);
    }
    const char *files[] = {input.c_str(),    report.c_str(),   plot_file_name, plot_file_name_a,
                           plot_file_name_b, plot_file_name_c, page,           pdf};
    for (const char *&file : files)
        if (!file[0]) file = nullptr;
    (void)Util_Remove_Stale_Temps(files, static_cast<int>(std::size(files)));
}

// Says which of the report and its plot files are of which run where a
// publishing step (this one's, or a killed run's found by the cleaning)
// could not put its set back whole: true when it said so. The old files stay
// kept, and the next refresh tries again.
bool Say_Mixed_Files(void)
{
    const std::vector<Util_Mixed_File> files = Util_Take_Mixed_Files();
    if (files.empty()) return false;
    Err_Printf(
        "zugverb: das Ausgabedokument und seine Plotdateien sind nicht alle vom selben Lauf; die alten "
        "Dateien bleiben aufbewahrt:\n");
    for (const Util_Mixed_File &f : files) {
        // Each text in the format: the format is converted, the names are not.
        const char *target = f.target.c_str();
        if (f.state == UTIL_SET_NEW)
            Err_Printf("zugverb:   %s ist neu", target);
        else if (f.state == UTIL_SET_OLD)
            Err_Printf("zugverb:   %s ist alt", target);
        else if (f.state == UTIL_SET_MISSING)
            Err_Printf("zugverb:   %s fehlt", target);
        else
            Err_Printf("zugverb:   %s ist von keinem der beiden Läufe", target);
        if (!f.kept.empty()) Err_Printf(", die alte Datei steht unter %s", f.kept.c_str());
        Err_Printf("\n");
    }
    return true;
}

// Says in one line which files of the publishing steps (a kept old file, a
// set record) could not be removed once their set was whole: the set is
// complete, and they stay until a later refresh of the position removes them.
void Say_Leftover_Files(void)
{
    std::vector<Util_Leftover_File> files = Util_Take_Leftover_Files();
    // An old file its owner made read-only once the new one had taken its
    // name stays where it is kept: no refresh removes it.
    const auto frozen = std::stable_partition(files.begin(), files.end(), [](const Util_Leftover_File &f) {
        return f.error != SYS_ERROR_READ_ONLY_FILE;
    });
    for (auto f = frozen; f != files.end(); ++f)
        Err_Printf(
            "zugverb: die alte Datei %s wurde schreibgeschützt, nachdem die neue an ihre Stelle trat: sie "
            "bleibt unter diesem Namen stehen und wird nicht entfernt; der Bericht und seine Plotdateien "
            "sind die neuen\n",
            Err_Shown_Path(f->name.c_str()).c_str());
    files.erase(frozen, files.end());
    if (files.empty()) return;
    std::string names;
    for (const Util_Leftover_File &f : files)
        names += (names.empty() ? "" : ", ") + Err_Shown_Path(f.name.c_str());
    const std::string cause = Err_Text(Sys_Error_Cause(files.front().error).c_str());
    // The names are written as they stand, the reason is a text of the program.
    if (files.size() == 1)
        Err_Printf("zugverb: die Hilfsdatei des Schreibens %s kann nicht entfernt werden (%s): sie bleibt "
                   "stehen, bis eine spätere Berechnung der Position sie entfernt; der Bericht und seine "
                   "Plotdateien sind vollständig\n",
                   names.c_str(), cause.c_str());
    else
        Err_Printf("zugverb: die Hilfsdateien des Schreibens %s können nicht entfernt werden (%s): sie "
                   "bleiben stehen, bis eine spätere Berechnung der Position sie entfernt; der Bericht und "
                   "seine Plotdateien sind vollständig\n",
                   names.c_str(), cause.c_str());
}

} // namespace

void Axial_Install_Refresh_Signals(void)
{
    struct sigaction action {};
    action.sa_handler = Remove_Temps_And_End;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal_number, &action, nullptr);
    // Beyond a file-size limit a write fails (EFBIG) instead of killing the
    // process, so that the refresh ends on its path for a file it cannot write.
    signal(SIGXFSZ, SIG_IGN);
}

int Axial_Read_Input_File(std::string *reason)
{
    import_mode = 0;
    input_unreadable = false;
    output_unreadable = false;
    // Read from the disk once, as far as the reader goes: the record and the
    // annex name that follows it (searched from the start) are read from the
    // copy in memory, and a file refused at its head (a count of combinations
    // beyond the limit) is not read any further.
    const char *path = Util_Join_Base_Path_Static(input_file_name);
    FILE *f = path ? Util_Open_In_Memory(path) : nullptr;
    const int open_error = errno;
    if (!f) {
        if (!Util_Access_Base_File(input_file_name)) {
            // No input file yet: a new position. The window starts it from
            // the example connection of the first type, which passes its
            // checks; a refresh has nothing the user entered to report.
            if (refresh_mode)
                Axial_Reset(&axial_main_rec);
            else
                Axial_Set_Type_Defaults(&axial_main_rec, AXIAL_TYPE_BOLTED_DIRECT);
            return 0;
        }
        // The file is there but cannot be opened: treated as unreadable, so
        // that the position is never taken for empty (and saved over).
        const std::string cause = Open_Failure_Cause(open_error);
        if (reason) *reason = cause;
        if (refresh_mode) return 1;
        Show_Read_Error_And_Set_Defaults(cause);
        return 0;
    }
    std::string why;
    if (Axial_Read_Record(f, &axial_main_rec, &why) != 0) {
        if (reason) *reason = why;
        if (refresh_mode) {
            std::fclose(f);
            return 1;
        }
        Show_Read_Error_And_Set_Defaults(why);
    }
    Axial_Read_Annex_Name(f);
    std::fclose(f);
    return 0;
}

int Axial_Keep_Unreadable_Input(std::string *kept, int *error)
{
    kept->clear();
    *error = 0;
    if (!input_unreadable) return 0;
    std::vector<std::string> names;
    if (Keep_Unreadable(Util_Join_Base_Path_Static(input_file_name), &names, error) != 0) return 1;
    if (!names.empty()) *kept = names.front();
    input_unreadable = false;
    return 0;
}

int Axial_Keep_Unreadable_Output(std::vector<std::string> *kept, std::string *failed, int *error)
{
    kept->clear();
    failed->clear();
    *error = 0;
    if (!output_unreadable) return 0;
    // Each file is kept once: a later call after a failure keeps the rest.
    for (const std::string &file : Output_Files()) {
        if (std::find(output_kept.begin(), output_kept.end(), file) != output_kept.end()) continue;
        std::vector<std::string> names;
        if (Keep_Unreadable(file.c_str(), &names, error) != 0) {
            *failed = file;
            return 1;
        }
        output_kept.push_back(file);
        kept->insert(kept->end(), names.begin(), names.end());
    }
    output_unreadable = false;
    return 0;
}

namespace {

// The files of the position the window replaced this session, each as it was
// before its first replacement (Axial_Keep_Session_Files).
std::vector<Util_Kept_Old> &Session_Kept()
{
    static std::vector<Util_Kept_Old> kept;
    return kept;
}
// The file names of Session_Kept as they were asked for, kept once each.
std::vector<std::string> &Session_Names()
{
    static std::vector<std::string> names;
    return names;
}

// A window that ends without its own close (SIGTERM ends it at its next wait,
// as a close without saving) puts the files back as its close does; one that
// stays is named on standard error.
void Put_Back_At_Exit(void) { Say_Files_Not_Put_Back(Axial_Put_Back_Session_Files()); }

} // namespace

int Axial_Keep_Session_Files(bool page, bool pdf, std::string *failed, int *error)
{
    failed->clear();
    *error = 0;
    std::vector<std::string> files = Output_Files();
    char name[UTIL_MAX_PATH + 1], rendered[UTIL_MAX_PATH + 8];
    const char *report = Util_Join_Base_Path(name, doc_output_path, sizeof name);
    for (const auto &[wanted, extension] : {std::pair{page, ".html"}, std::pair{pdf, ".pdf"}})
        if (wanted && report && Oli_View_Target_Path(report, extension, rendered, sizeof rendered))
            files.emplace_back(rendered);
    // Made before the exit hook is registered, so that they outlive it.
    (void)Session_Kept();
    (void)Session_Names();
    static bool at_exit = false;
    if (!at_exit) at_exit = std::atexit(Put_Back_At_Exit) == 0;
    for (const std::string &file : files) {
        std::vector<std::string> &names = Session_Names();
        if (std::find(names.begin(), names.end(), file) != names.end()) continue;
        Util_Kept_Old k;
        if (Util_Keep_Old_Aside(file.c_str(), &k) != 0) {
            // What no write replaces (a folder at the name) needs no keeping.
            if (errno == EINVAL) {
                names.push_back(file);
                continue;
            }
            *failed = file;
            *error = errno;
            return 1;
        }
        Session_Kept().push_back(k);
        names.push_back(file);
    }
    return 0;
}

bool Axial_Session_Replaced(void) { return !Session_Kept().empty(); }

std::vector<Axial_Left_File> Axial_Put_Back_Session_Files(void)
{
    std::vector<Axial_Left_File> left;
    for (Util_Kept_Old &k : Session_Kept()) {
        const std::string target = k.target;
        std::string beside;
        if (Util_Put_Back_Old(&k, &beside) != 0) left.push_back({target, errno, beside});
    }
    Session_Kept().clear();
    Session_Names().clear();
    return left;
}

void Axial_Drop_Session_Files(void)
{
    for (Util_Kept_Old &k : Session_Kept()) Util_Drop_Kept_Old(&k);
    Session_Kept().clear();
    Session_Names().clear();
}

const char *Axial_Read_Only_Output_File(void)
{
    static std::string found;
    for (const std::string &file : Output_Files())
        if (Util_Atomic_Target_Read_Only(file.c_str())) {
            found = file;
            return found.c_str();
        }
    return nullptr;
}

int Axial_Compute_And_Write_Output(void)
{
    const Output_Options_Rec &options = axial_main_rec.output_options;
    FILE *doc = Doc_Open_Output(position_info.number, position_info.name, 1, options.graphics ? 16.0 : 6.0,
                                options.no_numbering);
    if (!doc) return 1;
    Axial_Write_Output(&axial_main_rec, doc);
    return Doc_Close_Output(doc) != 0;
}

const char *Axial_Get_Data_Suffix(void) { return ""; }

bool Axial_Wants_Window(int argc, char **argv)
{
    return argc >= 5 && !(argc > 5 && strcmp(argv[5], "-refresh") == 0);
}

int Axial_Start_Window_Program(const char *program, char **argv)
{
    const std::string path = Path_Beside_Program(program);
    argv[0] = const_cast<char *>(path.c_str());
    execv(path.c_str(), argv);
    const int error = errno;
    Err_Printf("zugverb: das Fensterprogramm %s kann nicht gestartet werden (%s)\n", path.c_str(),
               Err_Text(Sys_Error_Cause(error).c_str()).c_str());
    return AXIAL_EXIT_NO_WINDOW;
}

namespace {

// The one line of a refresh that could not put its files in place: the first
// file that failed (a plot file or the report), the system's reason in
// German, and that the old files stay.
void Say_Write_Failure(bool mixed)
{
    const char *report = Util_Join_Base_Path_Static(doc_output_path);
    const char *failed = Util_First_Failed_Write();
    const bool plot = failed[0] && !(report && std::strcmp(failed, report) == 0);
    const int error = failed[0] ? Util_First_Failed_Error() : 0;
    // Where an old file could not be put back, the lines above say which file is of which run.
    Err_Printf("zugverb: %s %s kann nicht geschrieben werden (%s): %s\n",
               plot ? "die Plotdatei" : "das Ausgabedokument",
               Err_Shown_Path(failed[0] ? failed : report).c_str(),
               Err_Text(Sys_Error_Cause(error).c_str()).c_str(),
               mixed ? "der Bericht und seine Plotdateien sind nicht alle wieder die alten (s. o.)"
                     : "der Bericht und seine Plotdateien bleiben, wie sie waren");
}

// A refresh: the input file read (its failure said first and alone), the
// title file's absence said, the report and its plot files written.
int Run_Refresh(bool no_title)
{
    Axial_Install_Refresh_Signals();
    Remove_Stale_Temps_Of_Position();
    (void)Say_Mixed_Files();
    const std::string input = Err_Shown_Path(Util_Join_Base_Path_Static(input_file_name));
    // What becomes of the report when the input fails: an old one stays, and
    // where there is none, none is written.
    const char *const report_kept = Util_Access_Base_File(doc_output_path)
                                        ? "der Bericht bleibt, wie er war"
                                        : "es wird kein Bericht geschrieben";
    // A new position is made in the window; a refresh has nothing to compute.
    if (!Util_Access_Base_File(input_file_name)) {
        Err_Printf(
            "zugverb: die Eingabedatei %s gibt es nicht: mit -refresh wird nur eine vorhandene Position "
            "gerechnet, %s\n",
            input.c_str(), report_kept);
        return AXIAL_EXIT_REFRESH_FAILED;
    }
    std::string reason;
    if (Axial_Read_Input_File(&reason)) {
        // The path is written as it stands, the reason is a text of the program.
        Err_Printf("zugverb: die Eingabedatei %s kann nicht gelesen werden%s%s: %s\n", input.c_str(),
                   reason.empty() ? "" : ": ", Err_Text(reason.c_str()).c_str(), report_kept);
        return AXIAL_EXIT_REFRESH_FAILED;
    }
    if (no_title) {
        char title[UTIL_MAX_PATH + 8];
        const char *path =
            Util_Position_File_Path(component_key, title, sizeof title) ? title : position_file_name;
        Err_Printf(
            "zugverb: Warnung: keine lesbare Titeldatei %s: der Bericht erscheint ohne Positionsnummer und "
            "Titel\n",
            Err_Shown_Path(path).c_str());
    }
    const int not_written = Axial_Compute_And_Write_Output();
    const bool mixed = Say_Mixed_Files();
    Say_Leftover_Files();
    if (not_written != 0 || Util_First_Failed_Write()[0]) {
        Say_Write_Failure(mixed);
        return AXIAL_EXIT_REFRESH_FAILED;
    }
    return AXIAL_EXIT_REFRESH_DONE;
}

} // namespace

int Axial_Main(int argc, char **argv)
{
    if (argc < 5) {
        printf("usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", argv[0]);
        Print_Usage_Details();
        return 0;
    }

    // A key the program cannot hold, or ids that are no numbers, would make it
    // work on other files than the desktop meant: refuse them with a reason.
    if (!Copy_Bounded(argv[1], component_key, sizeof component_key)) {
        Err_Printf("zugverb: Bauteilkennung länger als %d Zeichen\n", UTIL_MAX_PATH);
        return 0;
    }
    int icon_id = 0, file_id = 0, pos_id = 0;
    if (!Parse_Id(argv[2], &icon_id) || !Parse_Id(argv[3], &file_id) || !Parse_Id(argv[4], &pos_id)) {
        Err_Printf("zugverb: Icon-Id, File-Id und Pos-Id müssen ganze Zahlen sein\n");
        return 0;
    }
    refresh_mode = !Axial_Wants_Window(argc, argv);

    if (!Util_Set_Base_Path(component_key)) {
        Err_Printf("zugverb: Bauteilkennung länger als %d Zeichen\n", UTIL_MAX_PATH);
        return 0;
    }
    KIVSetCurrentObject(component_key, icon_id, file_id, pos_id);
    // Version lines of the report read the product's VERSION file.
    Oli_Set_Version_Reader(NAD_Read_App_Version);
    Axial_Build_File_Names(component_key, file_id, pos_id);
    if (const char *tail = Axial_Name_Too_Long(component_key)) {
        Err_Printf("zugverb: Bauteilkennung zu lang: mit %s hat ein Dateiname der Position %zu Zeichen, mehr "
                   "als %d\n",
                   tail, strlen(component_key) + strlen(tail), UTIL_MAX_PATH);
        return 0;
    }
    // Without a title file the position has no number and title; the program
    // runs on, as the desktop may start it on a new position. A refresh says
    // so once it has read the input file.
    const bool no_title = Util_Read_Position_File(component_key) != 0;

    // The window keeps both folders; a refresh only checks that they fit,
    // as nothing of it reads the copies.
    const char *exec = KIVGetEnv("EXEC");
    if (!exec || !*exec || !Keep_Path(exec, exec_path, sizeof exec_path)) {
        Err_Printf("zugverb: die Umgebungsvariable EXEC ist nicht gesetzt\n");
        return 0;
    }
    const char *priv = CurOb_Privat_Datapath();
    if (!priv || !*priv || !Keep_Path(priv, private_data_path, sizeof private_data_path)) {
        Err_Printf("zugverb: kein privater Datenpfad des Programms (KIV_PRIVATE_DATA oder EXEC)\n");
        return 0;
    }

    Util_Init_Desktop_Stdio();
    Init_RFont();

    // The record is filled by the input-file reader; its arrays are not yet its own.
    axial_main_rec.loads = nullptr;
    axial_main_rec.results = nullptr;

    if (refresh_mode) return Run_Refresh(no_title);

    // The window needs a display; without one the program says so in one
    // line and ends, instead of running on without a screen.
    char reason[256];
    Quorwin_End_When_Display_Goes(End_When_Display_Goes);
    if (!Quorwin_Open_Window("Normalkraftverbindung", reason, sizeof reason)) {
        Err_Printf("zugverb: das Programmfenster kann nicht geöffnet werden: %s\n", reason);
        return AXIAL_EXIT_NO_WINDOW;
    }
    const int result = Axial_Run_Window();
    window_result = result;
    Quorwin_Close_Window();
    return result;
}
