// Start-up of the program as the desktop (or a person) starts it.
#include <gtest/gtest.h>

#include "stahl_ec3/zugverb/zugverb.h"
#include "mtools/oliframe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

struct Run_Result {
    int exit_code = -1;
    std::string out;
    std::string err;
};

std::string Slurp(const fs::path &p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the program with an argument vector and a clean environment of its own.
Run_Result Run_Program(const std::vector<std::string> &args, const std::vector<std::string> &env,
                       const fs::path &work)
{
    std::vector<char *> argv{const_cast<char *>(ZV_PROGRAM)};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env_all = env;
    env_all.push_back("ASAN_OPTIONS=detect_leaks=0");
    std::vector<char *> envp;
    for (const std::string &e : env_all)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);

    fs::path out = work / "stdout.txt", err = work / "stderr.txt";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    Run_Result r;
    pid_t pid;
    if (posix_spawn(&pid, ZV_PROGRAM, &fa, nullptr, argv.data(), envp.data()) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&fa);
    r.out = Slurp(out);
    r.err = Slurp(err);
    return r;
}

struct Startup : ::testing::Test {
    fs::path work;
    std::vector<std::string> env;
    void SetUp() override
    {
        work = fs::path(ZV_BINARY_DIR) / "startup_test" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(work);
        fs::create_directories(work / "exec" / "Orvo-Marto");
        fs::create_directories(work / "pos");
        env = {"EXEC=" + (work / "exec").string(), "TEMP=" + work.string()};
    }
    std::string Key() const { return (work / "pos" / "AB12").string(); }
};

} // namespace

TEST_F(Startup, FewerThanFourArgumentsPrintUsageAndExitZero)
{
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{}, {"KEY"}, {"KEY", "1", "2"}}) {
        Run_Result r = Run_Program(args, env, work);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, std::string("usage: ") + ZV_PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
    }
}

TEST(Startup_Names, FileNamesFollowTheFileIdAndThePositionId)
{
    struct Case {
        int file_id, pos_id;
        const char *inp, *oli, *txt, *spf, *spf_a, *spf_b, *spf_c;
    } cases[] = {
        {7, 5, "_07.INP", "_07.OLI", "_07.TXT", "K0005.SPF", "K005a.SPF", "K005b.SPF", "K005c.SPF"},
        {123, 1234, "_123.INP", "_123.OLI", "_123.TXT", "K1234.SPF", "K1234a.SPF", "K1234b.SPF", "K1234c.SPF"},
    };
    for (const Case &c : cases) {
        Axial_Build_File_Names("K", c.file_id, c.pos_id);
        EXPECT_STREQ(input_file_name, c.inp);
        EXPECT_STREQ(doc_output_path, c.oli);
        EXPECT_STREQ(position_file_name, c.txt);
        EXPECT_STREQ(plot_file_name, c.spf);
        EXPECT_STREQ(plot_file_name_a, c.spf_a);
        EXPECT_STREQ(plot_file_name_b, c.spf_b);
        EXPECT_STREQ(plot_file_name_c, c.spf_c);
    }
}

TEST(Startup_Names, PlotNamesHoldAKeyOfFullLength)
{
    std::string key(UTIL_MAX_PATH, 'k');
    Axial_Build_File_Names(key.c_str(), 1, 2);
    EXPECT_EQ(std::string(plot_file_name), key + "0002.SPF");
    EXPECT_EQ(std::string(plot_file_name_c), key + "002c.SPF");
}

TEST_F(Startup, RefreshWritesTheOutputDocumentWithThePositionAndExitsOne)
{
    std::ofstream(work / "pos" / "AB12_07.TXT") << "12:Stoss Zugstab\n";
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    std::string doc = Slurp(work / "pos" / "AB12_07.OLI");
    EXPECT_NE(doc.find("#CONTENTS\n POS. 12: Stoss Zugstab\n"), std::string::npos) << doc;
    // Continuing flag set: the document begins without a page break.
    EXPECT_EQ(doc.find("#NEWPAGE"), std::string::npos);
}

TEST_F(Startup, RefreshThatCannotWriteTheDocumentExitsTwoWithAReason)
{
    std::string key = (work / "missing-folder" / "AB12").string();
    Run_Result r = Run_Program({key, "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("Ausgabedokument"), std::string::npos) << r.err;
}

TEST_F(Startup, RefreshThatCannotReadTheInputFileExitsTwoAndWritesNoDocument)
{
    fs::create_directories(work / "pos" / "AB12_07.INP"); // exists, but cannot be read as a file
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("Eingabedatei"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(work / "pos" / "AB12_07.OLI"));
}

TEST_F(Startup, RefusedStartsEndWithZeroAndSayWhy)
{
    struct Case {
        std::vector<std::string> args;
        bool with_exec;
        const char *reason;
    } cases[] = {
        {{std::string(UTIL_MAX_PATH + 1, 'k'), "0", "7", "5", "-refresh"}, true, "260"},
        {{"KEY", "0", "sieben", "5", "-refresh"}, true, "ganze Zahlen"},
        {{"KEY", "0", "7", "5", "-refresh"}, false, "EXEC"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> e = c.with_exec ? env : std::vector<std::string>{"TEMP=" + work.string()};
        Run_Result r = Run_Program(c.args, e, work);
        EXPECT_EQ(r.exit_code, 0) << c.reason;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    }
}

TEST_F(Startup, OnlyTheExactRefreshArgumentSelectsTheBatchRun)
{
    for (const char *fifth : {"-Refresh", "-refreshx", "refresh"}) {
        Run_Result r = Run_Program({Key(), "0", "7", "5", fifth}, env, work);
        EXPECT_EQ(r.exit_code, 0) << fifth;
        EXPECT_FALSE(fs::exists(work / "pos" / "AB12_07.OLI")) << fifth;
    }
}
