// The publishing step of several files (Util_Publish_Atomic) on file systems
// that cannot exchange names or make links, with its calls failing or the
// writer killed between two of them, and the cleaning of the next refresh
// (Util_Remove_Stale_Temps) after it. The file-system calls are forced to
// fail through the step's hook table.
#include <gtest/gtest.h>

#include "output/basepath.h"
#include "platform/syserror.h"
#include "testutil.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testutil::Read_File;
using testutil::Write_File;

enum Call { EXCHANGE, RENAME_NEW, RENAME, LINK, UNLINK, CALL_KINDS };

// Which calls fail: calls from .. to (to 0: every later one) of a kind give
// error, or end the process with SIGKILL; before runs ahead of call number
// before_at of its kind.
struct Fault {
    int error = 0;
    int from = 1, to = 0;
    bool kill = false;
    int before_at = 0;
    std::function<void()> before;
};

struct Plan {
    Fault fault[CALL_KINDS];
    int count[CALL_KINDS] = {};
    // Runs ahead of call number before_move_at of the calls that move a
    // name (every kind but the unlink), counted together in moves.
    int moves = 0, before_move_at = 0;
    std::function<void()> before_move;
};
Plan plan;

int Forced(Call c)
{
    if (c != UNLINK && ++plan.moves == plan.before_move_at && plan.before_move) plan.before_move();
    const int n = ++plan.count[c];
    Fault &f = plan.fault[c];
    if (f.before && n == f.before_at) f.before();
    if ((!f.error && !f.kill) || n < f.from || (f.to && n > f.to)) return 0;
    if (f.kill) raise(SIGKILL);
    errno = f.error;
    return -1;
}

int Exchange(const char *a, const char *b)
{
    return Forced(EXCHANGE) ? -1 : Util_System_File_Calls()->exchange(a, b);
}
int Rename_New(const char *a, const char *b)
{
    return Forced(RENAME_NEW) ? -1 : Util_System_File_Calls()->rename_new(a, b);
}
int Rename(const char *a, const char *b)
{
    return Forced(RENAME) ? -1 : Util_System_File_Calls()->rename(a, b);
}
int Link(const char *a, const char *b) { return Forced(LINK) ? -1 : Util_System_File_Calls()->link(a, b); }
int Unlink(const char *a) { return Forced(UNLINK) ? -1 : Util_System_File_Calls()->unlink(a); }
const Util_File_Calls forced_calls = {Exchange, Rename_New, Rename, Link, Unlink};

// The three ways of keeping the old file, each forced by the failures of
// the ways before it, and the call that puts the second file (the report)
// in place, with its number among the calls of its kind (second_new: where
// the plot file was not there before).
struct Way {
    const char *name;
    std::vector<std::pair<Call, int>> unsupported;
    Call places;
    int second, second_new;
    Call undoes; // the call that puts an old file back
};
const Way ways[] = {
    {"exchange", {}, EXCHANGE, 2, 1, RENAME},
    {"link", {{EXCHANGE, EINVAL}}, RENAME, 2, 1, RENAME},
    {"rename aside", {{EXCHANGE, EOPNOTSUPP}, {LINK, EPERM}}, RENAME_NEW, 4, 3, RENAME},
    {"rename aside, no rename onto a free name only",
     {{EXCHANGE, ENOSYS}, {LINK, EMLINK}, {RENAME_NEW, EINVAL}},
     RENAME,
     4,
     3,
     RENAME},
};

void Force_Way(const Way &w)
{
    plan = Plan();
    for (const auto &[call, error] : w.unsupported) plan.fault[call].error = error;
}

struct Publish_Dir : testutil::Temp_Dir_Test {
    Publish_Dir() : Temp_Dir_Test("/tmp/publish") {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        plan = Plan();
        Util_Set_File_Calls(&forced_calls);
        (void)Util_Take_Mixed_Files();
    }
    void TearDown() override
    {
        Util_Set_File_Calls(nullptr);
        Temp_Dir_Test::TearDown();
    }
    fs::path plot() const { return dir / "AB120005.SPF"; }
    fs::path report() const { return dir / "AB12_07.OLI"; }
    // The old files (the plot file only where old_plot), then the new ones
    // published: 0 all new, 1 failed.
    void Old_Files(bool old_plot = true)
    {
        if (old_plot) Write_File(plot(), "alt\n");
        Write_File(report(), "alt\n");
    }
    // A case of a table over the ways: the old files laid anew (the plot file
    // only where old_plot) and the way forced.
    void Start_Case(const Way &w, bool old_plot)
    {
        fs::remove(plot());
        Old_Files(old_plot);
        Force_Way(w);
    }
    int Publish()
    {
        Util_Atomic_Rec a, b;
        Util_Atomic_Rec *both[] = {&a, &b};
        if (!Util_Open_Atomic(plot().c_str(), "w", &a) || !Util_Open_Atomic(report().c_str(), "w", &b))
            return -1;
        fputs("neu\n", a.stream);
        fputs("neu\n", b.stream);
        const int published = Util_Publish_Atomic(both, 2);
        last_errors[0] = a.error;
        last_errors[1] = b.error;
        return published;
    }
    int last_errors[2] = {}; // why the plot file and the report failed in the last Publish
    // Publishes in a process of its own that then ends (or is killed by its
    // plan): its files are those of a writer that has ended. Its exit code,
    // or -SIGKILL.
    int Publish_And_End(const std::function<int()> &after = [] { return 0; })
    {
        const pid_t child = fork();
        if (child == 0) {
            const int published = Publish();
            _exit(published == 1 ? 10 + after() : published + 20);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
    }
    int Clean() const
    {
        const std::string p = plot().string(), r = report().string();
        const char *files[] = {p.c_str(), r.c_str()};
        return Util_Remove_Stale_Temps(files, 2);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> n;
        for (const auto &e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    std::string State() const
    {
        std::string s;
        for (const fs::path &p : {plot(), report()})
            s += fs::is_directory(p) ? "folder " : fs::exists(p) ? Read_File(p).substr(0, 3) + " " : "none ";
        return s + std::to_string(Names().size());
    }
};

} // namespace

// Each way puts every new file in place and leaves nothing beside them,
// also where a target was not there before; the earlier ways were tried.
TEST_F(Publish_Dir, EachWayOfKeepingTheOldFilePublishesAllNewFiles)
{
    for (const Way &w : ways)
        for (bool old_plot : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (old_plot ? "" : ", no old plot file"));
            Start_Case(w, old_plot);
            EXPECT_EQ(Publish(), 0);
            EXPECT_EQ(State(), "neu neu 2");
            for (const auto &[call, error] : w.unsupported) EXPECT_GE(plan.count[call], 1) << "tried first";
            EXPECT_EQ(plan.count[w.places], old_plot ? w.second : w.second_new);
        }
}

// A failing rename of the second file puts the first one's old file back,
// whichever way kept it; when putting back fails too, the set is said mixed,
// and the next refresh's cleaning keeps the old file until it can put it
// back, and then does: all old, nothing beside them.
TEST_F(Publish_Dir, AFailedStepPutsEveryOldFileBackAndAFailedUndoIsMadeWholeLater)
{
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        Old_Files();
        Force_Way(w);
        Fault &place = plan.fault[w.places];
        place.error = EIO;
        place.from = place.to = w.second;
        EXPECT_EQ(Publish(), 1);
        EXPECT_EQ(State(), "alt alt 2");
        EXPECT_TRUE(Util_Take_Mixed_Files().empty());

        Force_Way(w);
        plan.fault[w.places].error = EIO;
        plan.fault[w.places].from = w.second;
        plan.fault[w.undoes].error = EIO;
        plan.fault[w.undoes].from = w.places == w.undoes ? w.second : 1;
        EXPECT_EQ(Publish_And_End([] {
                      const std::vector<Util_Mixed_File> mixed = Util_Take_Mixed_Files();
                      return mixed.size() == 2 && mixed[0].state == UTIL_SET_NEW && !mixed[0].kept.empty()
                                 ? 0
                                 : 5;
                  }),
                  10);
        EXPECT_EQ(Read_File(plot()), "neu\n") << "the undo failed";
        plan.fault[w.undoes].from = 1;
        EXPECT_EQ(Clean(), 0) << "putting back fails still: nothing goes";
        EXPECT_EQ(Read_File(plot()), "neu\n");
        const std::vector<Util_Mixed_File> mixed = Util_Take_Mixed_Files();
        ASSERT_EQ(mixed.size(), 2u);
        EXPECT_EQ(mixed[0].target, plot().string());
        EXPECT_EQ(mixed[0].state, UTIL_SET_NEW);
        EXPECT_EQ(Read_File(mixed[0].kept), "alt\n");
        EXPECT_NE(mixed[1].state, UTIL_SET_NEW);

        plan = Plan();
        Clean();
        EXPECT_EQ(State(), "alt alt 2");
        EXPECT_TRUE(Util_Take_Mixed_Files().empty());
    }
}

// A writer killed between two renames of its step (SIGKILL cannot wait for
// the step) leaves a set that the next refresh's cleaning puts back whole:
// all old when it died before the last file was in place (a plot file that
// was not there before goes again), all new when it died after, while it
// dropped the old files.
TEST_F(Publish_Dir, AWriterKilledInTheStepLeavesASetTheNextCleaningMakesWhole)
{
    for (const Way &w : ways)
        for (bool old_plot : {true, false}) {
            SCOPED_TRACE(std::string(w.name) + (old_plot ? "" : ", no old plot file"));
            Start_Case(w, old_plot);
            plan.fault[w.places].kill = true;
            plan.fault[w.places].from = old_plot ? w.second : w.second_new;
            EXPECT_EQ(Publish_And_End(), -SIGKILL);
            EXPECT_GT(Names().size(), 2u);
            Force_Way(w);
            Clean();
            EXPECT_EQ(State(), old_plot ? "alt alt 2" : "none alt 1");

            Old_Files(old_plot);
            Force_Way(w);
            plan.fault[UNLINK].kill = true;
            EXPECT_EQ(Publish_And_End(), -SIGKILL);
            Force_Way(w);
            Clean();
            EXPECT_EQ(State(), "neu neu 2");
        }
}

// A folder made at a plot file's name after the check and before its turn
// is not moved aside by the step: it stays where it was made, with what it
// holds, the step fails with the old report in place and nothing is left
// under a hidden name.
TEST_F(Publish_Dir, AFolderMadeAtATargetDuringTheStepStaysAndFailsTheStep)
{
    const std::pair<const Way *, Call> cases[] = {
        {&ways[0], EXCHANGE}, {&ways[1], LINK}, {&ways[2], RENAME_NEW}};
    for (const auto &[w, before] : cases) {
        SCOPED_TRACE(w->name);
        Old_Files();
        Force_Way(*w);
        plan.fault[before].before_at = 1;
        plan.fault[before].before = [this] {
            fs::remove(plot());
            fs::create_directory(plot());
            Write_File(plot() / "inhalt", "x");
        };
        EXPECT_EQ(Publish(), 1);
        EXPECT_EQ(State(), "folder alt 2");
        EXPECT_EQ(Read_File(plot() / "inhalt"), "x");
        fs::remove_all(plot());
    }
}

// A file of the set made read-only by its owner after the step checked it
// is not replaced: made so before the first rename (the report, while the
// plot file goes in), or just as its own rename is made (the plot file,
// inside the call that moves it aside). The step fails, every old file is
// back with its bytes, the read-only one still read-only, nothing is left
// beside them, and the reason is the read-only file's.
TEST_F(Publish_Dir, AFileMadeReadOnlyDuringTheStepIsNotReplaced)
{
    const struct Case {
        const char *what;
        bool report; // the report made read-only, else the plot file
    } cases[] = {{"the report before the first rename", true},
                 {"the plot file inside its own rename", false}};
    for (const Way &w : ways)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(w.name) + ", " + c.what);
            Start_Case(w, true);
            const fs::path frozen = c.report ? report() : plot();
            // Every way tries the exchange first: the plot file's first call
            // of the step, after its own check.
            plan.fault[EXCHANGE].before_at = 1;
            plan.fault[EXCHANGE].before = [frozen] { fs::permissions(frozen, fs::perms::owner_read); };
            EXPECT_EQ(Publish(), 1);
            EXPECT_EQ(State(), "alt alt 2");
            EXPECT_EQ(fs::status(frozen).permissions() & fs::perms::owner_write, fs::perms::none);
            EXPECT_EQ(last_errors[c.report ? 1 : 0], SYS_ERROR_READ_ONLY_FILE);
            fs::permissions(frozen, fs::perms::owner_all);
        }
}

// The report made read-only by its owner at each call of the step that moves
// a name in turn, the report's own ones and its last included, whichever way
// keeps the old file: the step fails and every old file is back, the
// read-only report from the name it was kept under once the new one had
// taken its place. Where the report's name holds no file at that call (moved
// aside, the new one not yet in), nothing is made read-only and the step
// puts all new files in place.
TEST_F(Publish_Dir, AReportMadeReadOnlyAtAnyRenameOfTheStepPutsEveryOldFileBack)
{
    for (const Way &w : ways) {
        Start_Case(w, true);
        ASSERT_EQ(Publish(), 0);
        const int moves = plan.moves;
        for (int at = 1; at <= moves; at++) {
            SCOPED_TRACE(std::string(w.name) + ", call " + std::to_string(at) + " of " +
                         std::to_string(moves));
            Start_Case(w, true);
            bool frozen = false;
            plan.before_move_at = at;
            plan.before_move = [this, &frozen] {
                std::error_code error;
                fs::permissions(report(), fs::perms::owner_read, error);
                frozen = !error;
            };
            const int published = Publish();
            ASSERT_TRUE(plan.moves >= at) << "the step made fewer calls";
            if (!frozen) {
                EXPECT_EQ(published, 0);
                EXPECT_EQ(State(), "neu neu 2");
                continue;
            }
            EXPECT_EQ(published, 1);
            EXPECT_EQ(State(), "alt alt 2");
            EXPECT_EQ(fs::status(report()).permissions() & fs::perms::owner_write, fs::perms::none);
            EXPECT_EQ(last_errors[1], SYS_ERROR_READ_ONLY_FILE);
            EXPECT_TRUE(Util_Take_Mixed_Files().empty());
            fs::permissions(report(), fs::perms::owner_all);
        }
    }
}

// The report made read-only just before its own rename, the last of the
// step, where putting the old files back fails too: the set is said mixed,
// the read-only report kept under the name given, and the cleaning of the
// next refresh puts every old file back, the read-only report under its
// name, and leaves nothing beside them.
TEST_F(Publish_Dir, AReportMadeReadOnlyAtTheLastRenameWithAFailedUndoIsPutBackLater)
{
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        Start_Case(w, true);
        ASSERT_EQ(Publish(), 0);
        const int moves = plan.moves, renames = plan.count[RENAME];
        Start_Case(w, true);
        plan.before_move_at = moves / 2 + 1; // the report's first call: the plot file's were as many
        plan.before_move = [this] { fs::permissions(report(), fs::perms::owner_read); };
        plan.fault[RENAME].error = EIO;
        plan.fault[RENAME].from = renames + 1; // the calls that put the old files back
        EXPECT_EQ(Publish_And_End([this] {
                      const std::vector<Util_Mixed_File> mixed = Util_Take_Mixed_Files();
                      return mixed.size() == 2 && mixed[1].target == report().string() &&
                                     mixed[1].state == UTIL_SET_NEW && Read_File(mixed[1].kept) == "alt\n"
                                 ? 0
                                 : 5;
                  }),
                  10);
        plan = Plan();
        Clean();
        EXPECT_EQ(State(), "alt alt 2");
        EXPECT_EQ(fs::status(report()).permissions() & fs::perms::owner_write, fs::perms::none);
        EXPECT_TRUE(Util_Take_Mixed_Files().empty());
        fs::permissions(report(), fs::perms::owner_all);
    }
}

// An old file made read-only after the last rename and the last look at it,
// as the step drops the old files, is not removed: the set is new, and the
// kept file stays where it was kept, named with its reason; the cleaning of
// the next refresh leaves it too.
TEST_F(Publish_Dir, AnOldFileMadeReadOnlyAsTheStepDropsItStaysKept)
{
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        Start_Case(w, true);
        plan.fault[UNLINK].before_at = 1;
        plan.fault[UNLINK].before = [this] {
            for (const std::string &name : Names())
                if (name.rfind(".AB12_07.OLI.", 0) == 0) fs::permissions(dir / name, fs::perms::owner_read);
        };
        // In a process of its own, so that the cleaning after it finds a writer that has ended.
        const pid_t child = fork();
        if (child == 0) {
            (void)Util_Take_Leftover_Files();
            const int published = Publish();
            const std::vector<Util_Leftover_File> left = Util_Take_Leftover_Files();
            const bool named = left.size() == 1 && left[0].error == SYS_ERROR_READ_ONLY_FILE &&
                               Read_File(left[0].name) == "alt\n";
            _exit(published == 0 && named ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "all new, the kept file named";
        EXPECT_EQ(State(), "neu neu 3");
        Clean();
        EXPECT_EQ(State(), "neu neu 3") << "no cleaning removes it";
        for (const std::string &name : Names())
            if (name.rfind(".AB12_07.OLI.", 0) == 0) {
                EXPECT_EQ(Read_File(dir / name), "alt\n");
                fs::permissions(dir / name, fs::perms::owner_all);
                fs::remove(dir / name);
            }
    }
}

// Where removing the step's own files fails after the last rename (the
// folder's rights changed meanwhile), the set is new and whole, and every
// file that stays is handed out with its reason: the kept old files and the
// set record, each still there. A cleaning after the writer has ended then
// removes them.
TEST_F(Publish_Dir, FilesThatCannotBeRemovedAfterTheLastRenameAreNamedAndCleanedLater)
{
    for (const Way &w : ways) {
        SCOPED_TRACE(w.name);
        Start_Case(w, true);
        plan.fault[UNLINK].error = EACCES;
        const pid_t child = fork();
        if (child == 0) {
            const int published = Publish();
            const std::vector<Util_Leftover_File> left = Util_Take_Leftover_Files();
            bool named = left.size() == 3; // two old files and the set record
            for (const Util_Leftover_File &f : left) named = named && f.error == EACCES && fs::exists(f.name);
            named = named && left.back().name.find(".set.") != std::string::npos;
            _exit(published == 0 && named && Util_Take_Leftover_Files().empty() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        EXPECT_EQ(State(), "neu neu 5");
        plan = Plan();
        Clean();
        EXPECT_EQ(State(), "neu neu 2");
        EXPECT_TRUE(Util_Take_Leftover_Files().empty());
    }
}
