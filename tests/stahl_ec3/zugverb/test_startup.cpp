// Start-up of the program as the desktop (or a person) starts it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Run_Result {
    int exit_code;
    std::string out;
};

Run_Result Run_Program(const std::string &args)
{
    std::string cmd = std::string("'") + ZV_PROGRAM + "' " + args + " 2>/dev/null";
    FILE *p = popen(cmd.c_str(), "r");
    Run_Result r{-1, {}};
    if (!p)
        return r;
    std::array<char, 512> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
        r.out.append(buf.data(), n);
    int st = pclose(p);
    r.exit_code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

} // namespace

TEST(Startup, FewerThanFourArgumentsPrintUsageAndExitZero)
{
    for (const char *args : {"", "KEY", "KEY 1 2"}) {
        Run_Result r = Run_Program(args);
        EXPECT_EQ(r.exit_code, 0) << args;
        EXPECT_EQ(r.out, std::string("usage: ") + ZV_PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n") << args;
    }
}
