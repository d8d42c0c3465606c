// Desktop stand-in: environment, path mapping, tool start, file services,
// folder scans, window services, the current object and the stdio table.
#include <gtest/gtest.h>

#include "platform/kiv.h"
#include "testutil.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testutil::Env_Guard;
using testutil::Read_File;
using testutil::Write_File;

struct Kiv_Dir : testutil::Temp_Dir_Test {
    Kiv_Dir() : Temp_Dir_Test("/tmp/kivtest") {}
    // Writes an executable shell script as a stand-in tool.
    fs::path Make_Tool(const std::string &name, const std::string &body)
    {
        fs::path p = dir / name;
        Write_File(p, "#!/bin/sh\n" + body + "\n");
        chmod(p.c_str(), 0755);
        return p;
    }
    size_t Entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

std::string Map(const std::string &path)
{
    char out[KIV_PATH_MAX];
    EXPECT_EQ(KIVMapPath(path.c_str(), out, sizeof out), 1) << path;
    return out;
}

// Every name a folder scan gives for the pattern, in the order given.
std::vector<std::string> Find_All(const std::string &pattern, bool dirs)
{
    std::vector<std::string> names;
    char name[300];
    DOS_Find_Handle h = dirs ? DOSFindFirstDirectory(pattern.c_str(), name, sizeof name)
                             : DOSFindFirstFile(pattern.c_str(), name, sizeof name);
    if (!h) return names;
    do names.push_back(name);
    while (DOSFindNext(h, name, sizeof name));
    DOSFindClose(h);
    return names;
}

} // namespace

TEST(KivEnv, ReadsTheProcessEnvironmentAndTreatsEmptyAsUnset)
{
    Env_Guard exec("EXEC", "/opt/kiv/exec");
    Env_Guard data("DATA", "");
    Env_Guard dram("DRAM", nullptr);
    EXPECT_STREQ(KIVGetEnv("EXEC"), "/opt/kiv/exec");
    EXPECT_EQ(KIVGetEnv("DATA"), nullptr);
    EXPECT_EQ(KIVGetEnv("DRAM"), nullptr);
    EXPECT_EQ(KIVGetEnv(nullptr), nullptr);
}

TEST(KivEnv, TempFallsBackToTmpdirAndThenToTmp)
{
    Env_Guard temp("TEMP", "/var/kivtemp");
    Env_Guard tmpdir("TMPDIR", "/var/tmpdir");
    EXPECT_STREQ(KIVGetEnv("TEMP"), "/var/kivtemp");
    unsetenv("TEMP");
    EXPECT_STREQ(KIVGetEnv("TEMP"), "/var/tmpdir");
    unsetenv("TMPDIR");
    EXPECT_STREQ(KIVGetEnv("TEMP"), "/tmp");
}

TEST_F(Kiv_Dir, MapPathTurnsBackslashesAndMatchesComponentsWithoutCase)
{
    fs::create_directories(dir / "Orvo-Marto" / "bilder");
    Write_File(dir / "Orvo-Marto" / "bilder" / "Buttons.bmp", "x");
    std::string d = dir.string();

    // Existing names as written stay, others are found without regard to case.
    EXPECT_EQ(Map(d + "\\ORVO-MARTO\\Bilder\\BUTTONS.BMP"), d + "/Orvo-Marto/bilder/Buttons.bmp");
    // A name that does not exist keeps its case from there on (a file to be created).
    EXPECT_EQ(Map(d + "\\orvo-marto\\NEU\\Datei.TXT"), d + "/Orvo-Marto/NEU/Datei.TXT");
    EXPECT_EQ(Map(d + "/Orvo-Marto/"), d + "/Orvo-Marto/");

    // Too small a buffer or no path: 0 and an empty result.
    char small[8] = "junk";
    EXPECT_EQ(KIVMapPath((d + "/Orvo-Marto").c_str(), small, sizeof small), 0);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(KIVMapPath(nullptr, small, sizeof small), 0);
}

TEST_F(Kiv_Dir, MapPathKeepsTheFoldersItFoundButLooksForNewOnes)
{
    std::string d = dir.string();
    fs::create_directories(dir / "Projekt");
    EXPECT_EQ(Map(d + "\\PROJEKT\\AB12_07.INP"), d + "/Projekt/AB12_07.INP");
    // A folder that was missing when a path was first mapped is found once it is there.
    EXPECT_EQ(Map(d + "\\NADS\\1.NAD"), d + "/NADS/1.NAD");
    fs::create_directories(dir / "nads");
    EXPECT_EQ(Map(d + "\\NADS\\1.NAD"), d + "/nads/1.NAD");
    // The file itself is looked up every time: a file written later is found.
    EXPECT_EQ(Map(d + "\\PROJEKT\\ab12_07.inp"), d + "/Projekt/ab12_07.inp");
    Write_File(dir / "Projekt" / "AB12_07.INP", "x");
    EXPECT_EQ(Map(d + "\\PROJEKT\\ab12_07.inp"), d + "/Projekt/AB12_07.INP");
}

TEST_F(Kiv_Dir, AFolderListingServesOnlyWhileTheFolderIsUnchanged)
{
    // A folder last changed long ago is read once for names not found as
    // written; whatever changes in it later shows, even when the time of its
    // last writing is set back.
    std::string d = dir.string();
    fs::create_directories(dir / "Alt");
    Write_File(dir / "Alt" / "Daten.TXT", "x");
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(dir / "Alt", long_ago);
    sleep(2); // the folder's change time (the time set above) lies behind, too
    EXPECT_EQ(Map(d + "\\ALT\\daten.txt"), d + "/Alt/Daten.TXT");
    EXPECT_EQ(Map(d + "\\ALT\\daten.txt"), d + "/Alt/Daten.TXT");
    // Gone, with the old time of writing set again.
    fs::remove(dir / "Alt" / "Daten.TXT");
    fs::last_write_time(dir / "Alt", long_ago);
    EXPECT_EQ(Map(d + "\\ALT\\daten.txt"), d + "/Alt/daten.txt");
    // Made anew in another case.
    Write_File(dir / "Alt" / "DATEN.txt", "x");
    EXPECT_EQ(Map(d + "\\ALT\\daten.txt"), d + "/Alt/DATEN.txt");
}

TEST_F(Kiv_Dir, MapPathOfAMissingNameLooksInItsFolderAsTheWalkWould)
{
    std::string d = dir.string();
    fs::create_directories(dir / "nads");
    fs::create_directories(dir / "Projekt");
    Write_File(dir / "nads" / "1.nad", "x");
    Write_File(dir / "nads" / "b.NAD", "x");
    Write_File(dir / "nads" / "B.nad", "x");
    Write_File(dir / "Projekt" / "datei.TXT", "x");
    const struct {
        std::string path, expected;
    } cases[] = {
        // The folder in another case of the same length: the file is looked
        // up in the folder found, the first time and from the kept folder.
        {d + "\\NADS\\1.NAD", d + "/nads/1.nad"},
        {d + "\\NADS\\1.NAD", d + "/nads/1.nad"},
        {d + "\\NADS\\2.NAD", d + "/nads/2.NAD"},
        // Of two names that differ only in case, the one written is taken
        // in the folder found, the first in byte order for any other case.
        {d + "\\NADS\\b.NAD", d + "/nads/b.NAD"},
        {d + "\\NADS\\b.nad", d + "/nads/B.nad"},
        // The folder as written: the file in another case, or not there.
        {d + "/Projekt/DATEI.txt", d + "/Projekt/datei.TXT"},
        {d + "/Projekt/neu.txt", d + "/Projekt/neu.txt"},
        // Empty, "." and ".." parts: the walk leaves out the empty ones and
        // keeps the others as written.
        {d + "/Projekt//DATEI.txt", d + "/Projekt/datei.TXT"},
        {d + "/Projekt/../Projekt/DATEI.txt", d + "/Projekt/../Projekt/datei.TXT"},
        {d + "/PROJEKT/./DATEI.txt", d + "/Projekt/./datei.TXT"},
        // A folder not there: the rest as written.
        {d + "/fehlt/DATEI.txt", d + "/fehlt/DATEI.txt"},
    };
    for (const auto &c : cases) EXPECT_EQ(Map(c.path), c.expected) << c.path;
    // A file of that name made later is found the next time.
    Write_File(dir / "nads" / "2.nad", "x");
    EXPECT_EQ(Map(d + "\\NADS\\2.NAD"), d + "/nads/2.nad");
    // A name that is a dangling link is there as written.
    ASSERT_EQ(symlink("nirgends", (dir / "Projekt" / "Link.TXT").c_str()), 0);
    EXPECT_EQ(Map(d + "/Projekt/Link.TXT"), d + "/Projekt/Link.TXT");
    EXPECT_EQ(Map(d + "/Projekt/link.txt"), d + "/Projekt/Link.TXT");
}

TEST_F(Kiv_Dir, SpawnPassesTheArgumentVectorUnchangedAndReturnsTheExitCode)
{
    fs::path out = dir / "args.txt";
    Make_Tool("Tool.exe",
              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + out.string() + "\"; done\nexit 7");
    // Arguments with blanks and shell characters arrive as they are: no interpreter in between.
    std::string path = dir.string() + "\\TOOL.EXE";
    const char *argv[] = {path.c_str(), "a b", "x;rm -rf /;$(id)", "*", nullptr};
    EXPECT_EQ(KIVSpawnv(1, path.c_str(), argv), 7);
    EXPECT_EQ(Read_File(out), "a b\nx;rm -rf /;$(id)\n*\n");
}

TEST_F(Kiv_Dir, SpawnOfAMissingOrNotExecutableToolAnswersAsCancelled)
{
    std::string missing = (dir / "ZedIvazi.exe").string();
    const char *argv[] = {missing.c_str(), nullptr};
    EXPECT_EQ(KIVSpawnv(1, missing.c_str(), argv), KIV_SPAWN_CANCELLED);
    Write_File(dir / "plain.exe", "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(KIVSpawnv(1, (dir / "plain.exe").c_str(), nullptr), KIV_SPAWN_CANCELLED);
    EXPECT_EQ(KIVSpawnv(1, dir.c_str(), nullptr), KIV_SPAWN_CANCELLED); // a folder
    EXPECT_EQ(KIVSpawnv(1, nullptr, nullptr), KIV_SPAWN_CANCELLED);
}

TEST_F(Kiv_Dir, SpawnModeTwoDoesNotWaitAndReturnsTheProcess)
{
    fs::path tool = Make_Tool("viewer", "exit 4");
    int pid = KIVSpawnv(2, tool.c_str(), nullptr);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 4);
}

TEST_F(Kiv_Dir, CopyFileReplacesOrRefusesAndLeavesNoTemporaryFile)
{
    Write_File(dir / "a.dat", "neu");
    Write_File(dir / "b.dat", "alt");
    chmod((dir / "a.dat").c_str(), 0640);
    std::string a = dir.string() + "\\A.DAT", b = dir.string() + "\\b.dat";

    EXPECT_EQ(KIVCopyFile(a.c_str(), b.c_str(), 1), 0); // refuses an existing destination
    EXPECT_EQ(Read_File(dir / "b.dat"), "alt");
    EXPECT_EQ(KIVCopyFile(a.c_str(), b.c_str(), 0), 1);
    EXPECT_EQ(Read_File(dir / "b.dat"), "neu");
    EXPECT_EQ(fs::status(dir / "b.dat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(KIVCopyFile(a.c_str(), (dir / "c.dat").c_str(), 1), 1); // new destination
    EXPECT_EQ(Read_File(dir / "c.dat"), "neu");
    // A missing source copies nothing and keeps the destination.
    EXPECT_EQ(KIVCopyFile((dir / "fehlt").c_str(), b.c_str(), 0), 0);
    EXPECT_EQ(Read_File(dir / "b.dat"), "neu");
    EXPECT_EQ(Entries(), 3u);
}

TEST_F(Kiv_Dir, RemoveFileMapsThePath)
{
    Write_File(dir / "weg.tmp", "x");
    EXPECT_EQ(KIVRemoveFile((dir.string() + "\\WEG.TMP").c_str()), 1);
    EXPECT_FALSE(fs::exists(dir / "weg.tmp"));
    EXPECT_EQ(KIVRemoveFile((dir / "weg.tmp").c_str()), 0);
}

TEST_F(Kiv_Dir, FindListsMatchingNamesInOrderWithoutRegardToCase)
{
    for (const char *n : {"K0005.SPF", "k005a.spf", "K_01.INP", "noext", "K005b.SPF.bak"})
        Write_File(dir / n, "x");
    fs::create_directories(dir / "APPS");
    fs::create_directories(dir / "sub.d");

    auto list = Find_All;
    std::string d = dir.string();
    EXPECT_EQ(list(d + "\\k*.spf", false), (std::vector<std::string>{"K0005.SPF", "k005a.spf"}));
    EXPECT_EQ(list(d + "\\K000?.SPF", false), (std::vector<std::string>{"K0005.SPF"}));
    // "*.*" also takes names without an extension; folders are listed apart.
    EXPECT_EQ(list(d + "\\*.*", false),
              (std::vector<std::string>{"K0005.SPF", "K005b.SPF.bak", "K_01.INP", "k005a.spf", "noext"}));
    EXPECT_EQ(list(d + "\\*.*", true), (std::vector<std::string>{"APPS", "sub.d"}));
    EXPECT_TRUE(list(d + "\\*.xyz", false).empty());
    EXPECT_TRUE(list(d + "\\fehlt\\*.*", false).empty());
    DOSFindClose(nullptr);

    // A name longer than the caller's buffer is skipped, never cut.
    char small[9];
    DOS_Find_Handle h = DOSFindFirstFile((d + "/*.*").c_str(), small, sizeof small);
    ASSERT_NE(h, nullptr);
    std::vector<std::string> got{small};
    while (DOSFindNext(h, small, sizeof small)) got.push_back(small);
    DOSFindClose(h);
    EXPECT_EQ(got, (std::vector<std::string>{"K_01.INP", "noext"}));
}

TEST(KivWindow, StoresTitleCloseCallbackAndMouseWheel)
{
    KIVSetFrameTitle("Position 12: Zugstoß");
    EXPECT_STREQ(KIVGetFrameTitle(), "Position 12: Zugstoß");
    KIVSetFrameTitle(nullptr);
    EXPECT_STREQ(KIVGetFrameTitle(), "");

    KIVSetCloseFct([]() { return 0x8000; });
    ASSERT_NE(KIVGetCloseFct(), nullptr);
    EXPECT_EQ(KIVGetCloseFct()(), 0x8000);
    KIVSetCloseFct(nullptr);

    Set_MouseWheel_Activity(1);
    EXPECT_EQ(Inquire_MouseWheel_Activity(), 1);
    Set_MouseWheel_Activity(0);
    EXPECT_EQ(Inquire_MouseWheel_Activity(), 0);
}

TEST(KivWindow, SleepWaitsAtLeastTheTime)
{
    auto t0 = std::chrono::steady_clock::now();
    KIVSleep(30);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(30));
}

TEST(KivObject, ApplicationNumberIsTheAxialProgramsOwn) { EXPECT_EQ(CurOb_Application_Number(), 167); }

TEST(KivObject, PrivateDataPathComesFromItsVariableOrFromExec)
{
    Env_Guard own("KIV_PRIVATE_DATA", "/daten/privat");
    Env_Guard exec("EXEC", "/opt/kiv/");
    ASSERT_NE(CurOb_Privat_Datapath(), nullptr);
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/daten/privat");
    unsetenv("KIV_PRIVATE_DATA");
    EXPECT_STREQ(CurOb_Privat_Datapath(), "/opt/kiv/Orvo-Marto");
    unsetenv("EXEC");
    EXPECT_EQ(CurOb_Privat_Datapath(), nullptr);
}

TEST(KivObject, ObjectIdAndNamesFromEnvironmentOrCommandLine)
{
    Env_Guard id("KIV_OBJECT_ID", nullptr);
    Env_Guard basic("KIV_BASICNAME", nullptr);
    Env_Guard version("KIV_VERSION", "3.1");
    KIVSetCurrentObject("/projekt/pos/AB12", 1, 7, 5);
    EXPECT_EQ(CurOb_Object_Id(), 5);
    EXPECT_STREQ(CurOb_Basicname(), "AB12");
    EXPECT_STREQ(CurOb_Versionstring(), "3.1");
    setenv("KIV_OBJECT_ID", "4711", 1);
    EXPECT_EQ(CurOb_Object_Id(), 4711);
    setenv("KIV_OBJECT_ID", "47x", 1); // not an integer: the command line's id
    EXPECT_EQ(CurOb_Object_Id(), 5);
    unsetenv("KIV_VERSION");
    EXPECT_EQ(CurOb_Versionstring(), nullptr);
}

TEST(KivStdio, DefaultTableIsTheRuntimesUntilTheProgramHandsOverItsOwn)
{
    const Stdio_Fct_Tab *def = KIV_STDIO_FCT;
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->count, 18);
    EXPECT_EQ(def->fprintf_fct, &fprintf);
    EXPECT_EQ(def->fclose_fct, &fclose);
    EXPECT_EQ(def->sprintf_fct, &sprintf);

    Stdio_Fct_Tab own = *def;
    KIVSetStdioFctPtr(&own);
    EXPECT_EQ(KIV_STDIO_FCT, &own);
    KIVSetStdioFctPtr(nullptr); // never leaves the writers without a table
    EXPECT_EQ(KIV_STDIO_FCT, def);
}

TEST_F(Kiv_Dir, DefaultTableOpensThroughThePathMapping)
{
    Write_File(dir / "Doc_01.OLI", "Zeile\n");
    FILE *f = KIV_STDIO_FCT->fopen_fct((dir.string() + "\\doc_01.oli").c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[20];
    ASSERT_NE(KIV_STDIO_FCT->fgets_fct(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "Zeile\n");
    KIV_STDIO_FCT->fclose_fct(f);
}

TEST_F(Kiv_Dir, FindReadsLargeFoldersWholeAndFoldersGivenInAnotherCase)
{
    // More entries than one read of the folder takes.
    fs::create_directories(dir / "Viele");
    std::vector<std::string> expected;
    for (int i = 0; i < 300; i++) {
        char name[64];
        snprintf(name, sizeof name, "Eintrag_mit_langem_Namen_%03d.DAT", i);
        Write_File(dir / "Viele" / name, "x");
        expected.push_back(name);
    }
    EXPECT_EQ(Find_All(dir.string() + "\\VIELE\\*.dat", false), expected);
    EXPECT_EQ(Map(dir.string() + "/Viele/EINTRAG_MIT_LANGEM_NAMEN_299.dat"),
              dir.string() + "/Viele/Eintrag_mit_langem_Namen_299.DAT");
}

TEST_F(Kiv_Dir, FindSeesWhatChangesInAFolderItListedBefore)
{
    // An old folder is listed once and its listing kept: a file made or
    // removed afterwards shows in the next scan and the next look-up.
    fs::create_directories(dir / "Alt" / "Unter");
    Write_File(dir / "Alt" / "APP0167.DEF", "x");
    ASSERT_EQ(symlink("Unter", (dir / "Alt" / "Verweis").c_str()), 0);
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    fs::last_write_time(dir / "Alt", long_ago);
    sleep(2);
    auto list = [&](bool dirs) {
        return Find_All(dir.string() + "\\Alt\\" + (dirs ? "*.*" : "APP*.DEF"), dirs);
    };
    // A link to a folder counts as a folder.
    EXPECT_EQ(list(true), (std::vector<std::string>{"Unter", "Verweis"}));
    EXPECT_EQ(list(false), (std::vector<std::string>{"APP0167.DEF"}));
    // Names looked up in the folder, the second time from its listing: in
    // another case, as written (a link too), missing.
    for (int pass = 0; pass < 2; pass++) {
        EXPECT_EQ(Map(dir.string() + "/Alt/app0167.def"), dir.string() + "/Alt/APP0167.DEF");
        EXPECT_EQ(Map(dir.string() + "/Alt/Verweis"), dir.string() + "/Alt/Verweis");
        EXPECT_EQ(Map(dir.string() + "/Alt/VERWEIS/x"), dir.string() + "/Alt/Verweis/x");
        EXPECT_EQ(Map(dir.string() + "/Alt/APP0150.DEF"), dir.string() + "/Alt/APP0150.DEF");
        EXPECT_EQ(Map(dir.string() + "//Alt/app0167.def"), dir.string() + "/Alt/APP0167.DEF");
    }
    // The kept listing tells that a name is missing in every case; a name
    // there in some case, or one in a folder without a kept listing, it
    // leaves to the caller.
    EXPECT_EQ(KIVKnownAbsent((dir.string() + "\\Alt\\APP0150.DEF").c_str()), 1);
    EXPECT_EQ(KIVKnownAbsent((dir.string() + "/Alt/APP0167.DEF").c_str()), 0);
    EXPECT_EQ(KIVKnownAbsent((dir.string() + "/Alt/app0167.DEF").c_str()), 0);
    EXPECT_EQ(KIVKnownAbsent((dir.string() + "/Alt/Unter/nichts").c_str()), 0);
    Write_File(dir / "Alt" / "app0150.def", "x");
    EXPECT_EQ(KIVKnownAbsent((dir.string() + "/Alt/APP0150.DEF").c_str()), 0);
    EXPECT_EQ(list(false), (std::vector<std::string>{"APP0167.DEF", "app0150.def"}));
    EXPECT_EQ(Map(dir.string() + "/Alt/APP0150.DEF"), dir.string() + "/Alt/app0150.def");
    fs::remove(dir / "Alt" / "APP0167.DEF");
    fs::last_write_time(dir / "Alt", long_ago);
    EXPECT_EQ(list(false), (std::vector<std::string>{"app0150.def"}));
    EXPECT_EQ(Map(dir.string() + "/Alt/app0167.def"), dir.string() + "/Alt/app0167.def");
}
