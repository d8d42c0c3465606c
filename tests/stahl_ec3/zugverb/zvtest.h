// Helpers of the program's tests: the desktop's folders pointed at the shipped
// data and at a fresh user folder, temporary folders, text streams, the
// message log and a limit on file sizes that makes writes fail.
#pragma once

#include <gtest/gtest.h>

#include "output/olidoc.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialout.h"
#include "testutil.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zvtest {

namespace fs = std::filesystem;

// A fresh folder of the test binary's build folder, named after the running test.
inline fs::path Test_Dir(const char *group)
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char &c : name)
        if (c == '/') c = '_';
    fs::path dir = fs::path(ZV_BINARY_DIR) / "zugverb_tests" / group / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The text with field `field` (from 1) of line `line` (from 1) replaced by
// `value`; an empty value deletes the field. The line is written again as the
// writers write lines: a blank before every field.
inline std::string Edit_Field(const std::string &text, int line, int field, const std::string &value)
{
    size_t begin = 0;
    for (int i = 1; i < line; i++) begin = text.find('\n', begin) + 1;
    const size_t end = std::min(text.find('\n', begin), text.size());
    std::istringstream fields(text.substr(begin, end - begin));
    std::string rebuilt, word;
    for (int i = 1; fields >> word; i++) {
        if (i == field) word = value;
        if (!word.empty()) rebuilt += " " + word;
    }
    return text.substr(0, begin) + rebuilt + text.substr(end);
}

// Reads the text and gives the reason of the failure, or "" when it was read.
inline std::string Refusal(const std::string &text, Axial_Rec *r)
{
    FILE *f = testutil::Text_Stream(text);
    std::string reason;
    const int result = Axial_Read_Record(f, r, &reason);
    std::fclose(f);
    return result == 0 ? "" : reason.empty() ? "(ohne Grund)" : reason;
}

// "DATA" and "EXEC" at the shipped data (annex files, product header), "DRAM"
// at an empty user folder, "TEMP" at dir; messages shown (not refresh mode).
inline void Set_Desktop(const fs::path &dir)
{
    fs::create_directories(dir / "dram");
    setenv("DATA", ZV_SOURCE_DIR "/data", 1);
    setenv("EXEC", ZV_SOURCE_DIR "/data", 1);
    setenv("DRAM", (dir / "dram").c_str(), 1);
    setenv("TEMP", dir.c_str(), 1);
    refresh_mode = 0;
    Quorwin_Clear_Message_Log();
}

using testutil::Read_File;
using testutil::Stream_Text;
using testutil::Text_Stream;
using testutil::Write_File;

// The output document of the record, written into a fresh stream from a
// closed paragraph.
inline std::string Report(Axial_Rec *rec)
{
    Doc_End_Paragraph(nullptr);
    FILE *doc = std::tmpfile();
    Axial_Write_Output(rec, doc);
    Doc_End_Paragraph(doc);
    std::string text = Stream_Text(doc);
    std::fclose(doc);
    return text;
}

// All lines of all message boxes shown so far, each followed by "\n".
inline std::string Messages()
{
    std::string all;
    for (const Quorwin_Message_Rec &m : Quorwin_Message_Log()) {
        if (!m.title.empty()) all += "[" + m.title + "]\n";
        for (const std::string &line : m.lines) all += line + "\n";
    }
    return all;
}

// While it lives, no file of the process can grow beyond bytes: every write
// past it fails (also for root, unlike permissions).
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~File_Size_Limit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    File_Size_Limit(const File_Size_Limit &) = delete;
    File_Size_Limit &operator=(const File_Size_Limit &) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

struct Run_Result {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs a program with an argument vector and a clean environment of its own
// (leak reports off); its output lands in work/stdout.txt and work/stderr.txt.
// With file_size_limit (bytes) above 0 the program runs under that limit of the
// size of a file it writes (as "ulimit -f" sets it).
inline Run_Result Run_Tool(const char *program, const std::vector<std::string> &args,
                           const std::vector<std::string> &env, const fs::path &work,
                           rlim_t file_size_limit = 0)
{
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env_all = env;
    env_all.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char *> envp;
    for (const std::string &e : env_all) envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    fs::path out = work / "stdout.txt", err = work / "stderr.txt";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run_Result r;
    pid_t pid;
    // The child takes the limit over from this process, which writes no
    // file while it is set.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    if (file_size_limit > 0) {
        const rlimit limited{file_size_limit, saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    const int spawned = posix_spawn(&pid, program, &fa, nullptr, argv.data(), envp.data());
    if (file_size_limit > 0) setrlimit(RLIMIT_FSIZE, &saved);
    if (spawned == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&fa);
    r.out = Read_File(out);
    r.err = Read_File(err);
    return r;
}

// A text naming plate 1's or plate 2's values as t╬\\1╬r, b╬\\2╬r ... with the
// subscripts the page of the type gives them (by hand, as the pages show
// them): type 1 the cover plates "la" and the bar "p", type 3 the bar without
// one and the base plate "p"; types 0 and 2 keep 1 and 2.
inline std::string Page_Named(std::string text, int type)
{
    static const char *const plate_1[] = {"1", "la", "1", ""}, *const plate_2[] = {"2", "p", "2", "p"};
    if (type < 0 || type > 3) return text;
    for (const char *letter : {"t", "b", "l"}) {
        for (int plate : {1, 2}) {
            const std::string from = std::string(letter) + "╬\\" + (plate == 1 ? "1" : "2") + "╬r";
            const char *sub = (plate == 1 ? plate_1 : plate_2)[type];
            const std::string to = *sub ? std::string(letter) + "╬\\" + sub + "╬r" : std::string(letter);
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
        }
    }
    return text;
}

} // namespace zvtest
