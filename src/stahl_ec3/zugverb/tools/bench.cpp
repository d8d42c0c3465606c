// zugverb_bench [RUNS]: times what users run, the refresh of a position of
// each connection type (0 to 3) with 1, 100, 1000 and 10000 load
// combinations, on two kinds of position: the mixed loads (mostly tension,
// every third combination compression, 20 to 720 kN) and loads whose sign
// alternates from combination to combination (100 to 1000 kN).
//
// For each type and size it writes the position into a new temporary folder
// and times (1) the refresh inside this process (read the input file,
// compute, write the output document) and (2) the refresh as the desktop
// starts it, the program zugverb beside this tool with "-refresh", one
// process per run, timed run by run together with the floor program
// zugverb_floor beside it (start, read the same input file, write a file of
// the size of the output document with fsync and rename: what no refresh can
// undercut), once as that and once with the fsync of the folder after the
// rename that the program's atomic write adds. The order of the three turns
// from run to run. Prints medians in milliseconds, the ratios of the refresh
// to the floors, of the time taken and of the processor time used. A size
// whose refresh takes long is run fewer times (the count is printed with
// it). Last a table per type: the ratios to the plain floor at every size,
// the growth from 1000 to 10000 combinations and the peak memory of the
// refresh at 10000 (its maximum resident set size as wait4 reports it, the
// refresh started through the mode --peak, see Peak_Mode).
//
// Then it times the redraw of an edit on page 1 of the window as the page
// loop serves it (the value in the record, the silent recalculation, the
// page built anew and drawn, the screen shown), a page switch and a press on
// a load cell of page 4 to its editor, on the window of the display when
// DISPLAY names one (under Xvfb, say), else on the headless screen (the
// same drawing without the upload to a window): medians and the slowest run
// against one frame of 16.7 ms.
//
// The desktop's folders: EXEC and DATA default to the shipped data of the
// source tree (the annex files), DRAM and TEMP to the temporary folder.
#include "mtools/oliframe.h"
#include "nad/registry.h"
#include "output/basepath.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialloads.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/tabedit.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const int sizes[] = {1, 100, 1000, 10000};
constexpr int SIZE_COUNT = static_cast<int>(std::size(sizes));

// The time a size's runs of one kind may take together, about: a refresh
// slower than this over RUNS runs is run fewer times, at least MIN_RUNS.
constexpr double SIZE_BUDGET_MS = 15000.0;
constexpr int MIN_RUNS = 3;

// The loads of a benchmark position: mixed (tension, every third
// combination compression, 20 to 720 kN) or alternating in sign from one
// combination to the next (tension first, 100 to 1000 kN).
enum Load_Kind { LOADS_MIXED, LOADS_ALTERNATING, LOAD_KIND_COUNT };
const char *const load_kind_names[LOAD_KIND_COUNT] = {"mixed loads", "alternating signs"};

// The design axial force of combination i of the kind, in N.
double Bench_Load(int i, Load_Kind kind)
{
    if (kind == LOADS_ALTERNATING) {
        const double kn = 100.0 + (i * 37) % 900 + 0.125 * (i % 8);
        return 1000.0 * (i % 2 ? -kn : kn);
    }
    const double kn = 20.0 + (i * 37) % 700 + 0.125 * (i % 8);
    return 1000.0 * (i % 3 == 2 ? -kn : kn);
}

// A type-2 position of the program's defaults (S235, plates 20 x 140 and
// 30 x 160, German annex) with count combinations of tension and compression,
// some of them above the resistance. Another type takes the example
// connection of that type (Axial_Set_Type_Defaults) with the same loads.
[[nodiscard]] bool Write_Position(const std::string &key, int count, int type = AXIAL_TYPE_BUTT_WELD,
                                  Load_Kind kind = LOADS_MIXED)
{
    if (!Util_Set_Base_Path(key.c_str())) return false;
    Axial_Build_File_Names(key.c_str(), 1, 1);
    if (NAD_Select_By_Name("Deutschland") != 0) return false;
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    // The program's defaults are the benchmark's type-2 position; another
    // type is set up anew, as switching to it sets up a new position.
    rec.type = AXIAL_TYPE_BUTT_WELD;
    if (type != rec.type) Axial_Set_Type_Defaults(&rec, type);
    Axial_Alloc_Loads(&rec, count);
    for (int i = 0; i < count; i++) {
        char name[AXIAL_LOAD_NAME_SIZE];
        std::snprintf(name, sizeof name, "LK %d Kombination", i + 1);
        Axial_Set_Load_Name(&rec.loads[i], name);
        rec.loads[i].N_Ed = Bench_Load(i, kind);
    }
    int failed = Axial_Save_Input_File(&rec);
    Axial_Free(&rec);
    Util_Atomic_Rec atomic;
    FILE *title = Util_Open_Atomic((key + position_file_name).c_str(), "w", &atomic);
    if (!title) return false;
    std::fprintf(title, "Bench\n%d\nStumpfstoss mit %d Lastkombinationen\n", count, count);
    return Util_Commit_Atomic(&atomic) == 0 && failed == 0;
}

// A new temporary folder with a position of connection type `type` of count combinations;
// the component key, or "" when it cannot be made.
std::string New_Position(int count, std::string &folder, int type = AXIAL_TYPE_BUTT_WELD,
                         Load_Kind kind = LOADS_MIXED)
{
    folder = (fs::temp_directory_path() / "zugverb_bench_XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "zugverb_bench: no temporary folder\n");
        return "";
    }
    std::string key = folder + "/BNCH";
    if (!Write_Position(key, count, type, kind)) {
        std::fprintf(stderr, "zugverb_bench: the position cannot be written into %s\n", folder.c_str());
        return "";
    }
    // As the program does at start.
    (void)Util_Read_Position_File(key.c_str());
    return key;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The time a run took and the processor time it used (user and system), in
// ms, and its peak resident size in KiB.
struct Run_Time {
    double wall, cpu;
    long max_rss_kib;
};

// Starts a program and waits for it; its times, or a wall time of -1 when it
// could not be started or ended with another exit code than expected.
Run_Time Run(std::vector<std::string> args, int expected_exit)
{
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto start = Clock::now();
    pid_t pid;
    int status = 0;
    struct rusage usage {};
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != expected_exit)
        return {-1, -1, 0};
    auto ms = [](const struct timeval &t) { return t.tv_sec * 1e3 + t.tv_usec * 1e-3; };
    return {std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
            ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_maxrss};
}

// What one type and size gave: medians of the refresh as one process and of
// the plain floor (time and processor time, ms) and the largest peak
// resident size of the refresh runs; wall 0 when the programs were not run.
struct Size_Result {
    double wall = 0, cpu = 0, floor_wall = 0, floor_cpu = 0;
    long max_rss_kib = 0;
};

// The runs of a size whose refresh took first_ms once: RUNS, or fewer for a
// slow refresh so that the size keeps within its budget.
int Runs_For(int runs, double first_ms)
{
    if (!(first_ms > 0.0) || first_ms * runs <= SIZE_BUDGET_MS) return runs;
    return std::clamp(static_cast<int>(SIZE_BUDGET_MS / first_ms), std::min(MIN_RUNS, runs), runs);
}

bool Bench_Size(int type, Load_Kind kind, int count, int runs, const std::string &bin, Size_Result *result)
{
    std::string folder, key = New_Position(count, folder, type, kind);
    if (key.empty()) return false;
    refresh_mode = 1;

    std::vector<double> inside;
    int size_runs = runs;
    for (int i = 0; i < size_runs; i++) {
        auto start = Clock::now();
        if (Axial_Read_Input_File() != 0 || Axial_Compute_And_Write_Output() != 0) {
            std::fprintf(stderr, "zugverb_bench: the refresh failed\n");
            return false;
        }
        inside.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (i == 0) size_runs = Runs_For(runs, inside[0]);
    }
    std::string input = key + input_file_name, report = key + doc_output_path;
    struct stat st;
    if (stat(report.c_str(), &st) != 0) return false;
    std::printf("%6d combinations (connection type %d, %s), report %lld bytes, %d runs\n", count,
                axial_main_rec.type, load_kind_names[kind], static_cast<long long>(st.st_size), size_runs);
    std::printf("  in process (read, compute, write)     median %8.3f ms\n", Median(inside));

    std::string program = bin + "/zugverb", floor = bin + "/zugverb_floor";
    if (access(program.c_str(), X_OK) == 0 && access(floor.c_str(), X_OK) == 0) {
        std::vector<std::string> refresh = {program, key, "0", "1", "1", "-refresh"};
        std::vector<std::string> base = {floor, input, folder + "/FLOOR.OLI", std::to_string(st.st_size)};
        std::vector<std::string> base_sync = base;
        base_sync.push_back("--sync-folder");
        const std::vector<std::string> *commands[3] = {&refresh, &base, &base_sync};
        const int exits[3] = {AXIAL_EXIT_REFRESH_DONE, 0, 0};
        std::vector<double> times[3], cpu[3];
        for (int k = 0; k < 3; k++) Run(*commands[k], exits[k]); // warms the caches
        for (int i = 0; i < size_runs; i++)
            for (int j = 0; j < 3; j++) {
                int k = (i + j) % 3;
                Run_Time t = Run(*commands[k], exits[k]);
                if (t.wall < 0) {
                    std::fprintf(stderr, "zugverb_bench: %s failed\n", (*commands[k])[0].c_str());
                    return false;
                }
                times[k].push_back(t.wall);
                cpu[k].push_back(t.cpu);
            }
        double p = Median(times[0]), f = Median(times[1]), g = Median(times[2]);
        std::printf("  one process (zugverb -refresh)        median %8.3f ms\n", p);
        std::printf("  floor (start, read, write, fsync, rename)    %8.3f ms   ratio %5.2f\n", f, p / f);
        std::printf("  floor and the fsync of the folder            %8.3f ms   ratio %5.2f\n", g, p / g);
        // The processor time of the same runs: what the waits for the disk
        // (fsync) and for other processes do not change.
        double pc = Median(cpu[0]), fc = Median(cpu[1]), gc = Median(cpu[2]);
        std::printf("  processor time: refresh %.3f ms, floor %.3f ms (ratio %.2f), with the folder fsync "
                    "%.3f ms (ratio %.2f)\n",
                    pc, fc, pc / fc, gc, pc / gc);
        result->wall = p, result->cpu = pc, result->floor_wall = f, result->floor_cpu = fc;
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return true;
}

// zugverb_bench --peak FILE PROGRAM ARGS...: runs PROGRAM with ARGS as a
// child of its own, waits for it and writes its peak resident size in KiB
// and its exit code into FILE. The kernel counts into a child's peak the
// size of the process it was started from (the child begins as its copy):
// this mode starts the program from a process that has done nothing yet, so
// that the figure is the program's own, not that of this tool after its runs
// in process. 0, or 1 when the program cannot be started or FILE written.
int Peak_Mode(int argc, char **argv)
{
    if (argc < 4) return 1;
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execv(argv[3], argv + 3);
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) return 1;
    FILE *out = std::fopen(argv[2], "w");
    if (!out) return 1;
    std::fprintf(out, "%ld %d\n", usage.ru_maxrss, WEXITSTATUS(status));
    return std::fclose(out) == 0 ? 0 : 1;
}

// The peak resident size of the refresh of a position of count combinations
// of the type, as one process started by the peak mode above, in KiB: the
// largest of a few runs; 0 when a program is not there or a run fails.
long Peak_Memory(int type, Load_Kind kind, int count, const std::string &bin)
{
    const std::string program = bin + "/zugverb", self = bin + "/zugverb_bench";
    if (access(program.c_str(), X_OK) != 0 || access(self.c_str(), X_OK) != 0) return 0;
    std::string folder, key = New_Position(count, folder, type, kind);
    if (key.empty()) return 0;
    const std::string file = folder + "/PEAK";
    long peak = 0;
    for (int i = 0; i < MIN_RUNS && peak >= 0; i++) {
        long kib = -1;
        int exit_code = -1;
        FILE *in = nullptr;
        if (Run({self, "--peak", file, program, key, "0", "1", "1", "-refresh"}, 0).wall >= 0 &&
            (in = std::fopen(file.c_str(), "r")) != nullptr) {
            if (std::fscanf(in, "%ld %d", &kib, &exit_code) != 2 || exit_code != AXIAL_EXIT_REFRESH_DONE)
                kib = -1;
            std::fclose(in);
        }
        peak = kib < 0 ? -1 : std::max(peak, kib);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return std::max(peak, 0L);
}

// The table per type: at each size the ratios of the refresh to the plain
// floor (time taken / processor time), the growth from 1000 to 10000
// combinations (time taken / processor time of the refresh) and the peak
// memory at 10000 and per combination (the peak at 10000 less the one at 1,
// over 9999), one line per type and kind of loads.
void Print_Kind_Summary(const Size_Result results[AXIAL_TYPE_COUNT][LOAD_KIND_COUNT][SIZE_COUNT],
                        Load_Kind kind)
{
    std::printf("%s\ntype", load_kind_names[kind]);
    for (int count : sizes) std::printf(" %13d", count);
    std::printf("   growth 10000/1000   peak memory at 10000   per combination\n");
    for (int type = 0; type < AXIAL_TYPE_COUNT; type++) {
        const Size_Result *r = results[type][kind];
        std::printf("%4d", type);
        for (int i = 0; i < SIZE_COUNT; i++) {
            if (r[i].wall > 0)
                std::printf("   %5.2f/%5.2f", r[i].wall / r[i].floor_wall, r[i].cpu / r[i].floor_cpu);
            else
                std::printf(" %13s", "-");
        }
        const Size_Result &k = r[SIZE_COUNT - 2], &m = r[SIZE_COUNT - 1];
        if (k.wall > 0 && m.wall > 0)
            std::printf("   %8.2f/%5.2f", m.wall / k.wall, m.cpu / k.cpu);
        else
            std::printf(" %17s", "-");
        if (m.max_rss_kib > 0)
            std::printf(" %13.1f MB", m.max_rss_kib / 1024.0);
        else
            std::printf(" %16s", "-");
        if (m.max_rss_kib > 0 && r[0].max_rss_kib > 0)
            std::printf(" %13.2f KiB\n", static_cast<double>(m.max_rss_kib - r[0].max_rss_kib) /
                                             (sizes[SIZE_COUNT - 1] - sizes[0]));
        else
            std::printf(" %17s\n", "-");
    }
}

// Both kinds of loads' tables.
void Print_Summary(const Size_Result results[AXIAL_TYPE_COUNT][LOAD_KIND_COUNT][SIZE_COUNT])
{
    std::printf("\nagainst the plain floor, time taken / processor time:\n");
    for (int kind = 0; kind < LOAD_KIND_COUNT; kind++)
        Print_Kind_Summary(results, static_cast<Load_Kind>(kind));
}

// The screen of the window of the display when DISPLAY names one, else the
// headless one; with the fonts, palette and sheet the window sets up.
bool Open_Screen(bool *window)
{
    char reason[256] = "";
    const char *display = getenv("DISPLAY");
    *window = display && *display && Quorwin_Open_Window("zugverb_bench", reason, sizeof reason);
    if (!*window && !Init_Grafik_Mode()) return false;
    Init_RFont();
    Form_Init_Palette();
    Define_Prop_Sheet();
    return true;
}

// The written position opened in the window's way (automatic calculation
// on, the mask's values taken from the record) on the screen, with the
// window's form area; the area, or -1.
int Open_Position(bool *window)
{
    refresh_mode = 0;
    if (!Open_Screen(window)) return -1;
    Axial_Rec *rec = &axial_main_rec;
    if (Axial_Read_Input_File() != 0) return -1;
    rec->auto_calc = 1;
    Axial_Sync_To_Mask(rec);
    return Form_Add_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
}

void Bench_Clicks(int area, int runs);

// The sizes of the window's timings: the examples' few combinations, a
// hundred and a thousand.
constexpr int kWindowSizes[] = {2, 100, 1000};

bool Bench_Redraw(int count, int runs)
{
    std::string folder, key = New_Position(count, folder);
    if (key.empty()) return false;
    bool window = false;
    const int area = Open_Position(&window);
    if (area < 0) return false;
    Axial_Rec *rec = &axial_main_rec;
    std::vector<double> times;
    for (int i = 0; i < runs + 1; i++) {
        auto start = Clock::now();
        // The thickness typed into the field of plate 1, then what the loop does.
        rec->plate_1.t = i % 2 ? 12.0 : 20.0;
        Axial_Sync_From_Mask(rec);
        Axial_Serve_Pending_Actions(rec);
        Axial_Sync_To_Mask(rec);
        Axial_Recalculate();
        Form_Clear_Area(area);
        Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
        Form_Show_Area(area);
        Quorwin_Present();
        if (i > 0) times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("%6d combinations: redraw of an edit on page 1 (%s %dx%d)\n", count,
                window ? "window" : "headless screen", NPIXEL_X, NPIXEL_Y);
    std::printf("  median %8.3f ms, slowest %8.3f ms (one frame 16.7 ms), utilisation %.3f\n", Median(times),
                *std::max_element(times.begin(), times.end()), rec->max_utilisation);
    Bench_Clicks(area, runs);
    Form_Delete_All_Areas();
    if (window) Quorwin_Close_Window();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return true;
}

// What the field editor does when Return stores a value (Edit_Field): the
// area's stored callback, which calculates, then the area drawn anew.
void Store_And_Redraw(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (a->stored_fct) a->stored_fct(a->stored_data);
    Form_Redraw_Area(area);
}

// Builds a page into the area as the page loop does and shows it.
void Build(int area, int page)
{
    Form_Clear_Area(area);
    if (page == 1)
        Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
    else
        Axial_Build_Forces_Page(area, 0, 0, NPIXEL_X - 30);
    Form_Show_Area(area);
    Quorwin_Present();
}

// The screen point that opens the editor of the first load cell of the page
// built in the area (the first number field of page 4), or x < 0.
void First_Cell(int area, int *x, int *y)
{
    *x = *y = -1;
    const Form_Area_Rec *a = Form_Area(area);
    for (const Form_Item_Rec *it = a ? a->first : nullptr; it; it = it->next)
        if (it->type == FORM_NUMBER_FIELD) {
            *x = a->left + it->x1 + 5;
            *y = a->top + it->y1 - 4;
            return;
        }
}

// When the cell's editor was first shown: the present hook shows the screen
// itself and notes the time, once after each press.
Clock::time_point editor_shown;
bool editor_pending = false;
void Note_Editor_Shown(void)
{
    if (!editor_pending) return;
    Quorwin_Present();
    editor_shown = Clock::now();
    editor_pending = false;
}

void Print_Times(const char *what, const std::vector<double> &times)
{
    std::printf("  %-34s median %8.3f ms, slowest %8.3f ms (one frame 16.7 ms)\n", what, Median(times),
                *std::max_element(times.begin(), times.end()));
}

// The clicks of the window as the page loop serves them at the press: a page
// switch (the tab's page taken into the record, built, drawn and shown, 1 to
// 4 and back), and a press on the first load cell of page 4 to its editor
// on the screen (scripted: the press taken, then the table's step that opens
// the editor; its release and an Esc end it).
void Bench_Clicks(int area, int runs)
{
    Axial_Rec *rec = &axial_main_rec;
    std::vector<double> switches, cells;
    for (int i = 0; i < runs + 1; i++)
        for (int page : {4, 1}) {
            auto start = Clock::now();
            Axial_Sync_From_Mask(rec);
            Axial_Sync_To_Mask(rec);
            axial_current_page = page;
            Build(area, page);
            if (i > 0)
                switches.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    axial_current_page = 4;
    Build(area, 4);
    int x, y;
    First_Cell(area, &x, &y);
    Quorwin_Set_Present_Hook(Note_Editor_Shown);
    for (int i = 0; x >= 0 && i < runs + 1; i++) {
        Quorwin_Script_Move(x, y);
        Quorwin_Script_Press(1);
        Quorwin_Script_Release(1);
        Quorwin_Script_Key(FORM_KEY_ESC);
        (void)Get_Mouse_Event(); // the move
        (void)Get_Mouse_Event(); // the press
        editor_pending = true;
        auto start = Clock::now();
        (void)Axial_Handle_Load_Page();
        if (i > 0 && !editor_pending)
            cells.push_back(std::chrono::duration<double, std::milli>(editor_shown - start).count());
        editor_pending = false;
        Build(area, 4);
    }
    Quorwin_Set_Present_Hook(nullptr);
    Print_Times("page switch, press to shown:", switches);
    if (!cells.empty()) Print_Times("press on a load cell to its editor:", cells);
    Axial_Loads_From_Table(rec);
    axial_current_page = 1;
}

// An edit of a type-1 position (the cover-plate splice) of count
// combinations as the window serves it, against the refresh of the same
// position: on page 1 the cover plate's thickness, on page 4 the first
// combination's force, each stored by the field editor (calculated once in
// the area's stored callback), drawn and shown ("Return to the new
// utilisation"), then the page built anew as the loop does when the editor
// is left.
bool Bench_Edit(int count, int runs, const std::string &bin)
{
    std::string folder, key = New_Position(count, folder, AXIAL_TYPE_BOLTED_COVER);
    if (key.empty()) return false;
    refresh_mode = 1;
    std::vector<double> refresh;
    for (int i = 0; i < runs; i++) {
        auto start = Clock::now();
        if (Axial_Read_Input_File() != 0 || Axial_Compute_And_Write_Output() != 0) return false;
        refresh.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("%6d combinations (connection type %d): the refresh in process   median %8.1f ms\n", count,
                axial_main_rec.type, Median(refresh));
    std::string program = bin + "/zugverb";
    if (access(program.c_str(), X_OK) == 0) {
        std::vector<double> process;
        for (int i = 0; i < runs; i++) {
            Run_Time t = Run({program, key, "0", "1", "1", "-refresh"}, AXIAL_EXIT_REFRESH_DONE);
            if (t.wall < 0) return false;
            process.push_back(t.wall);
        }
        std::printf("  the refresh as one process (zugverb -refresh)              median %8.1f ms\n",
                    Median(process));
    }
    bool window = false;
    const int area = Open_Position(&window);
    if (area < 0) return false;
    Axial_Rec *rec = &axial_main_rec;
    for (int page : {1, 4}) {
        Axial_Recalculate();
        Build(area, page);
        std::vector<double> shown, rebuilt;
        for (int i = 0; i < runs + 1; i++) {
            auto start = Clock::now();
            if (page == 1)
                rec->plate_1.t = i % 2 ? 12.0 : 15.0;
            else
                static_cast<Axial_Load_Row *>(Table_First_Row(axial_load_table))->N_Ed_kN = i % 2 ? 300 : 20;
            Store_And_Redraw(area);
            Quorwin_Present();
            auto at = Clock::now();
            Build(area, page);
            if (i == 0) continue;
            shown.push_back(std::chrono::duration<double, std::milli>(at - start).count());
            rebuilt.push_back(std::chrono::duration<double, std::milli>(Clock::now() - at).count());
        }
        std::printf("  edit on page %d (%s %dx%d): stored to shown median %8.1f ms, slowest %8.1f ms;\n"
                    "    the page built anew after it median %6.1f ms; utilisation %.3f\n",
                    page, window ? "window" : "headless screen", NPIXEL_X, NPIXEL_Y, Median(shown),
                    *std::max_element(shown.begin(), shown.end()), Median(rebuilt), rec->max_utilisation);
    }
    Axial_Loads_From_Table(rec);
    Form_Delete_All_Areas();
    Undefine_Prop_Sheet();
    if (window) Quorwin_Close_Window();
    std::error_code ec;
    fs::remove_all(folder, ec);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // zugverb_bench --write FOLDER COUNT [TYPE [alt]]: only writes the
    // position of COUNT combinations as FOLDER/BNCH (connection type TYPE, 2
    // when not given; with "alt" the loads of alternating signs), to look at
    // one refresh with other tools.
    if (argc > 1 && std::string(argv[1]) == "--peak") return Peak_Mode(argc, argv);
    // zugverb_bench --window [RUNS]: only the window's timings (the redraw of
    // an edit, the page switch and the press on a cell, at each size).
    const bool window_only = argc > 1 && std::string(argv[1]) == "--window";
    if (window_only) {
        --argc;
        ++argv;
    }
    bool write_only = argc >= 4 && argc <= 6 && std::string(argv[1]) == "--write";
    int runs = argc > 1 ? std::atoi(argv[1]) : 21;
    if (runs < 1) runs = 1;
    if (!getenv("EXEC")) setenv("EXEC", ZV_DATA_DIR, 1);
    if (!getenv("DATA")) setenv("DATA", ZV_DATA_DIR, 1);
    if (!getenv("DRAM")) setenv("DRAM", fs::temp_directory_path().c_str(), 1);
    if (!getenv("TEMP")) setenv("TEMP", fs::temp_directory_path().c_str(), 1);
    if (write_only) {
        const int type = argc >= 5 ? std::atoi(argv[4]) : AXIAL_TYPE_BUTT_WELD;
        if (type < 0 || type >= AXIAL_TYPE_COUNT) return 1;
        if (argc == 6 && std::string(argv[5]) != "alt") return 1;
        const Load_Kind kind = argc == 6 ? LOADS_ALTERNATING : LOADS_MIXED;
        return Write_Position(std::string(argv[2]) + "/BNCH", std::atoi(argv[3]), type, kind) ? 0 : 1;
    }
    if (window_only) {
        for (int count : kWindowSizes)
            if (!Bench_Redraw(count, runs)) return 1;
        return 0;
    }
    fs::path dir = fs::path(argv[0]).parent_path();
    std::string bin = dir.empty() ? std::string(".") : dir.string();
    std::printf("refresh of each connection type, %d runs each (fewer where a refresh takes long)\n", runs);
    static Size_Result results[AXIAL_TYPE_COUNT][LOAD_KIND_COUNT][SIZE_COUNT];
    for (int type = 0; type < AXIAL_TYPE_COUNT; type++)
        for (int kind = 0; kind < LOAD_KIND_COUNT; kind++)
            for (int i : {0, SIZE_COUNT - 1})
                results[type][kind][i].max_rss_kib =
                    Peak_Memory(type, static_cast<Load_Kind>(kind), sizes[i], bin);
    for (int type = 0; type < AXIAL_TYPE_COUNT; type++)
        for (int kind = 0; kind < LOAD_KIND_COUNT; kind++)
            for (int i = 0; i < SIZE_COUNT; i++)
                if (!Bench_Size(type, static_cast<Load_Kind>(kind), sizes[i], runs, bin,
                                &results[type][kind][i]))
                    return 1;
    Print_Summary(results);
    for (int count : kWindowSizes)
        if (!Bench_Redraw(count, runs)) return 1;
    if (!Bench_Edit(1000, std::min(runs, 7), bin)) return 1;
    return 0;
}
