// zugverb_bench [RUNS]: times the refresh of a position with 100 load
// combinations. It writes the position into a new temporary folder, then
// times (1) the refresh inside this process (read the input file, compute,
// write the output document) and (2) the refresh as the desktop starts it,
// the program zugverb beside this tool with "-refresh", one process per run.
// Prints the mean and the fastest time per refresh in milliseconds.
#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "platform/kiv.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int LOADS = 100;

bool Write_Position(const std::string &key)
{
    if (!Util_Set_Base_Path(key.c_str())) return false;
    Axial_Build_File_Names(key.c_str(), 1, 1);
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    Axial_Alloc_Loads(&rec, LOADS);
    for (int i = 0; i < LOADS; i++) {
        char name[AXIAL_LOAD_NAME_SIZE];
        std::snprintf(name, sizeof name, "LK %d Kombination", i + 1);
        Axial_Set_Load_Name(&rec.loads[i], name);
        rec.loads[i].N_Ed = 1000.0 * (100 + 3 * i);
    }
    int failed = Axial_Save_Input_File(&rec);
    Axial_Free(&rec);
    Util_Atomic_Rec atomic;
    FILE *title = Util_Open_Atomic((key + position_file_name).c_str(), "w", &atomic);
    if (!title) return false;
    std::fprintf(title, "Bench\n100\nHundert Lastkombinationen\n");
    return Util_Commit_Atomic(&atomic) == 0 && failed == 0;
}

void Print(const char *what, std::vector<double> &ms)
{
    double sum = 0;
    for (double v : ms) sum += v;
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s runs %4zu  mean %8.3f ms  fastest %8.3f ms  median %8.3f ms\n", what, ms.size(),
                sum / ms.size(), ms.front(), ms[ms.size() / 2]);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    if (runs < 1) runs = 1;
    if (!getenv("EXEC")) setenv("EXEC", fs::temp_directory_path().c_str(), 1);

    std::string folder = (fs::temp_directory_path() / "zugverb_bench_XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "%s: no temporary folder\n", argv[0]);
        return 1;
    }
    std::string key = folder + "/BNCH";
    if (!Write_Position(key)) {
        std::fprintf(stderr, "%s: the position cannot be written into %s\n", argv[0], folder.c_str());
        return 1;
    }
    // As the program does at start; the timings do not need the title.
    (void)Util_Read_Position_File(key.c_str());
    refresh_mode = 1;

    std::vector<double> inside;
    for (int i = 0; i < runs; i++) {
        auto start = Clock::now();
        if (Axial_Read_Input_File() != 0 || Axial_Compute_And_Write_Output() != 0) {
            std::fprintf(stderr, "%s: the refresh failed\n", argv[0]);
            return 1;
        }
        inside.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::printf("refresh of a position with %d load combinations (connection type %d)\n", LOADS,
                axial_main_rec.type);
    Print("in process (read, compute, write)", inside);

    std::string program = (fs::path(argv[0]).parent_path() / "zugverb").string();
    if (access(program.c_str(), X_OK) == 0) {
        std::vector<char *> args = {program.data(),
                                    key.data(),
                                    const_cast<char *>("0"),
                                    const_cast<char *>("1"),
                                    const_cast<char *>("1"),
                                    const_cast<char *>("-refresh"),
                                    nullptr};
        std::vector<double> process;
        for (int i = 0; i < runs; i++) {
            auto start = Clock::now();
            pid_t pid;
            int status = 0;
            if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, args.data(), environ) != 0 ||
                waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
                WEXITSTATUS(status) != AXIAL_EXIT_REFRESH_DONE) {
                std::fprintf(stderr, "%s: %s -refresh failed\n", argv[0], program.c_str());
                return 1;
            }
            process.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        Print("one process per refresh (zugverb -refresh)", process);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
    return 0;
}
