// Screenshots of rendered pages in headless Chromium for the tests that look
// at what a page shows: a program started by its argument vector with a time
// limit, and one screenshot of a page of a given window size.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace testutil {

// Where the tests expect the browser; a test skips its screenshot without it.
inline const char *const kChromium = "/usr/bin/chromium";

// Starts a program by its argument vector and waits at most the given time;
// its exit code, or -1 when it could not start, was killed or ran too long.
// Its standard output goes to the file out (created anew), or is dropped.
inline int Run_Program(const std::vector<std::string> &args, int seconds,
                       const std::string &out = "/dev/null")
{
    std::vector<char *> argv;
    for (const std::string &a : args) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int r = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (r != 0) return -1;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the headless browser on the page (an HTML file) with the flags of
// the design, a browser profile of its own in the folder profile (created)
// and the further arguments what; its standard output goes to out. Chromium's
// exit code, -1 when it did not run to the end within two minutes.
inline int Run_Chromium(const std::filesystem::path &page, const std::filesystem::path &profile,
                        const std::vector<std::string> &what, const std::string &out = "/dev/null")
{
    std::filesystem::create_directories(profile);
    std::vector<std::string> args = {kChromium,
                                     "--headless",
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + profile.string()};
    args.insert(args.end(), what.begin(), what.end());
    args.push_back("file://" + page.string());
    return Run_Program(args, 120, out);
}

// A screenshot of the page into png at the window size; an old png is
// removed first.
inline int Chromium_Screenshot(const std::filesystem::path &page, const std::filesystem::path &png,
                               const std::filesystem::path &profile, int width, int height)
{
    std::filesystem::remove(png);
    return Run_Chromium(page, profile,
                        {"--screenshot=" + png.string(),
                         "--window-size=" + std::to_string(width) + "," + std::to_string(height)});
}

// The page as the browser holds it once its scripts have run, written to out.
inline int Chromium_Dump_Dom(const std::filesystem::path &page, const std::filesystem::path &out,
                             const std::filesystem::path &profile)
{
    return Run_Chromium(page, profile, {"--dump-dom"}, out.string());
}

} // namespace testutil
