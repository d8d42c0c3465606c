// Start-up of the program as the desktop (or a person) starts it.
#include <gtest/gtest.h>

#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "platform/cp850.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "testutil.h"
#include "zvtest.h"

#include <elf.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

using testutil::Read_File;
using zvtest::Run_Result;
using zvtest::Run_Tool;

// What the program headers of an ELF file say about its linking: whether it
// names a loader (PT_INTERP, a dynamically linked program) and whether it
// has a dynamic section (PT_DYNAMIC).
struct Elf_Links {
    bool read = false;
    bool loader = false;
    bool dynamic = false;
};

Elf_Links Read_Elf_Links(const char *path)
{
    Elf_Links links;
    const std::string file = Read_File(path);
    Elf64_Ehdr eh;
    if (file.size() < sizeof eh) return links;
    std::memcpy(&eh, file.data(), sizeof eh);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_phentsize != sizeof(Elf64_Phdr))
        return links;
    for (unsigned i = 0; i < eh.e_phnum; i++) {
        Elf64_Phdr ph;
        const std::size_t at = eh.e_phoff + std::size_t{i} * sizeof ph;
        if (at + sizeof ph > file.size()) return links;
        std::memcpy(&ph, file.data() + at, sizeof ph);
        if (ph.p_type == PT_INTERP) links.loader = true;
        if (ph.p_type == PT_DYNAMIC) links.dynamic = true;
    }
    links.read = true;
    return links;
}

Run_Result Run_Program(const std::vector<std::string> &args, const std::vector<std::string> &env,
                       const fs::path &work, rlim_t file_size_limit = 0)
{
    return Run_Tool(ZV_PROGRAM, args, env, work, file_size_limit);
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
        // The positions the tests write here take their defaults from the
        // annex as the program's own process does, in the desktop a refresh
        // gets (without a user folder the annex scan says
        // "Safeguard_Proper_Version: ERROR 1").
        fs::create_directories(work / "dram");
        setenv("DATA", ZV_SOURCE_DIR "/data", 1);
        setenv("EXEC", ZV_SOURCE_DIR "/data", 1);
        setenv("DRAM", (work / "dram").c_str(), 1);
        setenv("TEMP", work.c_str(), 1);
    }
    std::string Key() const { return (work / "pos" / "AB12").string(); }
};

// The desktop of a refresh run as the main job sets it up: the shipped data
// (annex files, product header) and a fresh user folder.
std::vector<std::string> Desktop_Env(const fs::path &work)
{
    fs::create_directories(work / "dram");
    return {"EXEC=" ZV_SOURCE_DIR "/data", "DATA=" ZV_SOURCE_DIR "/data", "DRAM=" + (work / "dram").string(),
            "TEMP=" + work.string()};
}

// Writes a position's input file with the program's writer (file id 7).
void Save_Position(const std::string &key, const Axial_Rec &rec)
{
    Util_Set_Base_Path(key.c_str());
    Axial_Build_File_Names(key.c_str(), 7, 5);
    ASSERT_EQ(Axial_Save_Input_File(&rec), 0);
}

} // namespace

TEST_F(Startup, FewerThanFourArgumentsPrintUsageAndExitZero)
{
    for (const std::vector<std::string> &args : {std::vector<std::string>{}, {"KEY"}, {"KEY", "1", "2"}}) {
        Run_Result r = Run_Program(args, env, work);
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, std::string("usage: ") + ZV_PROGRAM + " Bauteilkennung Icon-Id File-Id Pos-Id\n");
        // A first run learns the rest on standard error, in UTF-8: the
        // fifth argument and the folders of the environment.
        for (const char *part :
             {"-refresh als f\xC3\xBCnftes Argument", "Exit-Code 1, bei einem Fehler 2", "    EXEC  ",
              "    DATA  ", "    DRAM  ", "    TEMP  ", "Ordner f\xC3\xBCr tempor\xC3\xA4re Dateien"})
            EXPECT_NE(r.err.find(part), std::string::npos) << part << "\n" << r.err;
    }
}

TEST(Startup_Names, FileNamesFollowTheFileIdAndThePositionId)
{
    struct Case {
        int file_id, pos_id;
        const char *inp, *oli, *txt, *spf, *spf_a, *spf_b, *spf_c;
    } cases[] = {
        {7, 5, "_07.INP", "_07.OLI", "_07.TXT", "K0005.SPF", "K005a.SPF", "K005b.SPF", "K005c.SPF"},
        {123, 1234, "_123.INP", "_123.OLI", "_123.TXT", "K1234.SPF", "K1234a.SPF", "K1234b.SPF",
         "K1234c.SPF"},
        // As "%02d" and "%04d" write a negative id: the sign, then zeros up to the width.
        {-3, -5, "_-3.INP", "_-3.OLI", "_-3.TXT", "K-005.SPF", "K-05a.SPF", "K-05b.SPF", "K-05c.SPF"},
        {0, -12345, "_00.INP", "_00.OLI", "_00.TXT", "K-12345.SPF", "K-12345a.SPF", "K-12345b.SPF",
         "K-12345c.SPF"},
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

TEST(Startup_Names, AKeyFitsOnlyWhenEveryDerivedNameFits)
{
    // The longest derived name decides: with file id 7 "_07.INP" (7 characters),
    // with position id 5 "0005.SPF" (8): a key of 252 characters is the longest,
    // 260 characters in every name. The first name that does not fit is named.
    struct Case {
        size_t n;
        const char *tail;
    } cases[] = {{1, nullptr}, {252, nullptr}, {253, "0005.SPF"}, {254, "_07.INP"}, {260, "_07.INP"}};
    for (const Case &c : cases) {
        std::string key(c.n, 'k');
        Axial_Build_File_Names(key.c_str(), 7, 5);
        const char *tail = Axial_Name_Too_Long(key.c_str());
        if (!c.tail)
            EXPECT_EQ(tail, nullptr) << c.n;
        else
            EXPECT_STREQ(tail, c.tail) << c.n;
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
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    Save_Position(Key(), rec);
    Axial_Free(&rec);
    std::ofstream(work / "pos" / "AB12_07.TXT") << "12:Stoss Zugstab\n";
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    std::string doc = Read_File(work / "pos" / "AB12_07.OLI");
    EXPECT_NE(doc.find("#CONTENTS\n POS. 12: Stoss Zugstab\n"), std::string::npos) << doc;
    // Continuing flag set: the document begins without a page break.
    EXPECT_EQ(doc.find("#NEWPAGE"), std::string::npos);
}

TEST_F(Startup, RefreshThatCannotWriteTheDocumentExitsTwoWithAReason)
{
    // The position is there, but a folder stands where its document goes.
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    Save_Position(Key(), rec);
    Axial_Free(&rec);
    fs::create_directories(work / "pos" / "AB12_07.OLI");
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("Ausgabedokument"), std::string::npos) << r.err;
}

TEST_F(Startup, RefreshOfAPositionWithoutInputFileNamesTheFileAndExitsTwo)
{
    // Only the window makes a new position; a refresh of one would verify
    // an empty connection.
    std::ofstream(work / "pos" / "AB12_07.TXT") << "Projekt\n12\nStoss Zugstab\n";
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("zugverb: die Eingabedatei " + Key() + "_07.INP gibt es nicht"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(work / "pos" / "AB12_07.OLI"));
    EXPECT_FALSE(fs::exists(work / "pos" / "AB12_07.INP")); // nothing is saved in its place
}

TEST_F(Startup, AMissingOrUnusableUserFolderIsSaidInWords)
{
    // Standard error alone says what is missing, with the folder's path in
    // this system's '/'; standard output stays empty. DRAM unset, then DRAM
    // a file in which no folder can be made.
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    Save_Position(Key(), rec);
    Axial_Free(&rec);
    std::ofstream(work / "dram-file") << "no folder\n";
    const std::string folder = (work / "dram-file").string() + "/NADS";
    struct Case {
        const char *dram;
        std::string words;
    } cases[] = {
        {nullptr,
         "Safeguard_Proper_Version: ERROR 1: die Umgebungsvariable DRAM (der Ordner der Daten des Benutzers) "
         "ist "
         "nicht gesetzt; eigene Nationale Anh\xC3\xA4nge werden weder gelesen noch gespeichert"},
        {"dram-file", "Safeguard_Proper_Version: ERROR 2: der Ordner " + folder + " f\xC3\xBCr die eigenen"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> e = Desktop_Env(work);
        std::erase_if(e, [](const std::string &v) { return v.rfind("DRAM=", 0) == 0; });
        if (c.dram) e.push_back("DRAM=" + (work / c.dram).string());
        Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, e, work);
        EXPECT_EQ(r.exit_code, 1) << r.err; // the run goes on with the shipped annexes
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\\'), std::string::npos) << r.err;
    }
    // A user folder that can be made says nothing.
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.out.find("Safeguard_Proper_Version"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("Safeguard_Proper_Version"), std::string::npos) << r.err;
}

TEST_F(Startup, RefreshOfAnInputFileThatCannotBeReadExitsTwoAndWritesNoDocument)
{
    struct Case {
        const char *name;
        // Puts something that is no readable file in place of the input file.
        bool (*make)(const fs::path &input);
        const char *cause; // what the message names
    };
    const Case cases[] = {
        // It exists, but cannot be read as a file.
        {"folder", [](const fs::path &input) { return fs::create_directories(input); },
         "kann nicht gelesen werden: sie ist ein Verzeichnis"},
        // Opening a FIFO for reading would wait for a writer for ever: it is refused at once.
        {"fifo", [](const fs::path &input) { return mkfifo(input.c_str(), 0600) == 0; },
         "kann nicht gelesen werden: sie ist keine gewöhnliche Datei"},
    };
    // The message says what became of the report: none written where there
    // was none, an old one kept as it was.
    const fs::path input = work / "pos" / "AB12_07.INP", report = work / "pos" / "AB12_07.OLI";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(input);
        fs::remove(report);
        ASSERT_TRUE(c.make(input));
        // Standard error speaks UTF-8.
        const std::string cause = Cp850_To_Utf8(c.cause, std::strlen(c.cause));
        Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_NE(r.err.find("Eingabedatei " + input.string() + " " + cause +
                             ": es wird kein Bericht geschrieben\n"),
                  std::string::npos)
            << r.err;
        EXPECT_FALSE(fs::exists(report));
        std::ofstream(report) << "alt\n";
        r = Run_Program({Key(), "0", "7", "5", "-refresh"}, env, work);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_NE(r.err.find(cause + ": der Bericht bleibt, wie er war\n"), std::string::npos) << r.err;
        std::ifstream old(report);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "alt\n");
    }
}

// The title file is the first four characters of the key's last part and
// "_NN.TXT": a refresh without one says so and still writes the report; with
// one it says nothing of it.
TEST_F(Startup, ARefreshWithoutTitleFileWarnsAndReports)
{
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    Save_Position(Key() + "Stoss", rec);
    Axial_Free(&rec);
    Run_Result r = Run_Program({Key() + "Stoss", "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("Warnung: keine lesbare Titeldatei " + Key() + "_07.TXT"), std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::exists(work / "pos" / "AB12Stoss_07.OLI"));

    std::ofstream(work / "pos" / "AB12_07.TXT") << "12:Stoss Zugstab\n";
    r = Run_Program({Key() + "Stoss", "0", "7", "5", "-refresh"}, env, work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.err.find("Titeldatei"), std::string::npos) << r.err;
}

// The title file is named by the first four characters of the key's last
// part, not its first four bytes: "Stoß Ä" looks for "Stoß_07.TXT" (five
// bytes of UTF-8), never for "Sto" and half of the "ß"; the warning names it
// in valid UTF-8, and once it is there the report carries its number and title.
TEST_F(Startup, TheTitleFileOfAKeyWithUmlautsIsNamedByItsFirstFourCharacters)
{
    const std::string key = (work / "pos" / "Sto\xC3\x9F \xC3\x84").string();
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    Save_Position(key, rec);
    Axial_Free(&rec);
    Run_Result r = Run_Program({key, "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.err, "zugverb: Warnung: keine lesbare Titeldatei " + (work / "pos").string() +
                         "/Sto\xC3\x9F_07.TXT: der Bericht erscheint ohne Positionsnummer und Titel\n");

    std::ofstream(work / "pos" / "Sto\xC3\x9F_07.TXT") << "12:Zugstab\n";
    r = Run_Program({key, "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(Read_File(work / "pos" / "Sto\xC3\x9F \xC3\x84_07.OLI").find(" POS. 12: Zugstab"),
              std::string::npos);
}

TEST_F(Startup, RefusedStartsEndWithZeroAndSayWhy)
{
    struct Case {
        std::vector<std::string> args;
        bool with_exec;
        const char *reason;
    } cases[] = {
        {{std::string(UTIL_MAX_PATH + 1, 'k'), "0", "7", "5", "-refresh"}, true, "länger als 260 Zeichen"},
        // 254 characters fit the key, but not the key with "_07.INP".
        {{std::string(UTIL_MAX_PATH - 6, 'k'), "0", "7", "5", "-refresh"},
         true,
         "mit _07.INP hat ein Dateiname der Position 261 Zeichen, mehr als 260"},
        // 253 characters fit the key with "_07.INP", but not with "0005.SPF".
        {{std::string(UTIL_MAX_PATH - 7, 'k'), "0", "7", "5", "-refresh"}, true, "mit 0005.SPF"},
        {{std::string(UTIL_MAX_PATH - 7, 'k'), "0", "123", "5", "-refresh"}, true, "_123.INP"},
        {{"KEY", "0", "sieben", "5", "-refresh"}, true, "ganze Zahlen"},
        // An id an int cannot hold would wrap round to another file id (2^32 + 7).
        {{"KEY", "0", "4294967303", "5", "-refresh"}, true, "ganze Zahlen"},
        {{"KEY", "2147483648", "7", "5", "-refresh"}, true, "ganze Zahlen"},
        {{"KEY", "0", "7 ", "5", "-refresh"}, true, "ganze Zahlen"},
        {{"KEY", "0", "7", "-", "-refresh"}, true, "ganze Zahlen"},
        {{"KEY", "0", "", "5", "-refresh"}, true, "ganze Zahlen"},
        {{"KEY", "0", "7", "5", "-refresh"}, false, "EXEC"},
    };
    for (const Case &c : cases) {
        std::vector<std::string> e = c.with_exec ? env : std::vector<std::string>{"TEMP=" + work.string()};
        Run_Result r = Run_Program(c.args, e, work);
        EXPECT_EQ(r.exit_code, 0) << c.reason;
        // The reasons are written in UTF-8, the terminal's encoding.
        EXPECT_NE(r.err.find(Cp850_To_Utf8(c.reason, std::strlen(c.reason))), std::string::npos) << r.err;
    }
}

TEST_F(Startup, OnlyTheExactRefreshArgumentSelectsTheBatchRun)
{
    // Any other fifth argument starts the window, which without a display
    // ends with its own exit code and writes no report.
    for (const char *fifth : {"-Refresh", "-refreshx", "refresh"}) {
        Run_Result r = Run_Program({Key(), "0", "7", "5", fifth}, env, work);
        EXPECT_EQ(r.exit_code, AXIAL_EXIT_NO_WINDOW) << fifth;
        EXPECT_FALSE(fs::exists(work / "pos" / "AB12_07.OLI")) << fifth;
    }
}

TEST_F(Startup, RefreshWritesTheReportOfThePosition)
{
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    rec.type = 2;
    Axial_Alloc_Loads(&rec, 6);
    for (int i = 0; i < 6; i++) rec.loads[i].N_Ed = 100000.0 * (i + 1);
    Axial_Set_Load_Name(&rec.loads[5], "Anprall");
    Save_Position(Key(), rec);
    Axial_Free(&rec);
    std::ofstream(work / "pos" / "AB12_07.TXT") << "Projekt\n12\nStoss Zugstab\n";

    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    std::string doc = Read_File(work / "pos" / "AB12_07.OLI");
    size_t heading =
        doc.find(" ╬HNormalkraftverbindung\n geschweißter Stoß (Stumpfnaht, durchgeschweißt)  ╬S");
    size_t table = doc.find(" 1      100.00 \n");
    size_t last = doc.find(" 6      600.00   Anprall\n#END_OF_TEXT\n");
    EXPECT_NE(heading, std::string::npos) << doc;
    EXPECT_NE(table, std::string::npos) << doc;
    EXPECT_NE(last, std::string::npos) << doc;
    EXPECT_LT(heading, table);
    EXPECT_NE(doc.find("NA: Deutschland"), std::string::npos);
}

namespace {

// A reviewed position of type 2 (with the rules chapter) copied as AB12 file
// id 7; with from, its first from replaced by to.
void Copy_Reviewed_Position(const fs::path &work, const char *from = nullptr, const char *to = nullptr)
{
    std::string text = Read_File(ZV_SOURCE_DIR "/tests/positions/ZT21_01.INP");
    if (from) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, std::strlen(from), to);
    }
    std::ofstream(work / "pos" / "AB12_07.INP", std::ios::binary) << text;
}

} // namespace

TEST_F(Startup, RefreshMessagesOnStandardErrorAreUtf8)
{
    // The input file names an annex that is not there: the refresh says so on
    // standard error and goes on with the German annex. The program's texts
    // and the name read from the file are code page 850 ("ü" 0x81); a
    // terminal shows UTF-8 ("ü" C3 BC).
    Copy_Reviewed_Position(work, "«Deutschland»", "«N\x81rgendland»");
    std::ofstream(work / "pos" / "AB12_07.TXT") << "12:Stoss Zugstab\n";
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(r.err, "zugverb: das mit der Position verkn\xC3\xBCpfte NAD \"N\xC3\xBCrgendland\" kann nicht "
                     "gefunden werden: gerechnet wird mit dem NAD \"Deutschland\"\n");
    // The document stays code page 850.
    EXPECT_NE(Read_File(work / "pos" / "AB12_07.OLI").find("geschweißter Stoß"), std::string::npos);
}

namespace {

// A case of the messages a refresh writes: what is set up, the one line
// expected on standard error (with @POS@ for the position's folder, @DATA@
// for the annex folder given), and the exit code.
struct Message_Case {
    const char *what;
    void (*set_up)(const fs::path &pos, std::vector<std::string> &env, const fs::path &work);
    bool as_nobody; // run as another user (only root can set that up)
    int exit_code;
    const char *line;
};

void Replace_All(std::string &text, const std::string &from, const std::string &to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

void Set_Env(std::vector<std::string> &env, const std::string &name, const char *value)
{
    std::erase_if(env, [&](const std::string &v) { return v.rfind(name + "=", 0) == 0; });
    if (value) env.push_back(name + "=" + value);
}

} // namespace

// Every message of a refresh is one line in German that names the file (in
// '/') and the reason, once, and says what the program does instead: the
// report or plot file that could not be put in place with the system's reason
// as the window's save words it, and each fallback of the start (no user
// folder, an annex that is not there, an annex file that is missing or holds
// none, an input file that is missing, where the title file's warning waits
// for the refresh to go on). The position is the cover-plate splice (type 1,
// plot file AB120005.SPF) with its title file, so that each case says one
// line only.
TEST_F(Startup, EachRefreshMessageIsOneGermanLineNamingTheFileAndTheReason)
{
    const std::string kept = ": der Bericht und seine Plotdateien bleiben, wie sie waren\n";
    const std::string folder = " (Ursache: ein Ordner steht, wo eine Datei stehen soll)";
    const std::string right = " (Ursache: keine Berechtigung)";
    const std::string plot_line = "zugverb: die Plotdatei @POS@/AB120005.SPF kann nicht geschrieben werden";
    const std::string report_line =
        "zugverb: das Ausgabedokument @POS@/AB12_07.OLI kann nicht geschrieben werden";
    const std::string cases_lines[] = {
        plot_line + folder + kept,
        report_line + folder + kept,
        report_line + right + kept,
        plot_line + right + kept,
        "Safeguard_Proper_Version: ERROR 1: die Umgebungsvariable DRAM (der Ordner der Daten des Benutzers) "
        "ist "
        "nicht gesetzt; eigene Nationale Anh\xC3\xA4nge werden weder gelesen noch gespeichert, es gelten nur "
        "die "
        "mitgelieferten\n",
        "zugverb: die Datei des Nationalen Anhangs @DATA@/NAD/Deutschland.NAD wurde nicht gefunden: es "
        "gelten die "
        "EC-Standardparameter\n",
        "zugverb: die Datei des Nationalen Anhangs @DATA@/NAD/Deutschland.NAD kann nicht gelesen werden (sie "
        "enth\xC3\xA4lt keinen Nationalen Anhang): es gelten die EC-Standardparameter\n",
        "zugverb: die Eingabedatei @POS@/AB12_07.INP gibt es nicht: mit -refresh wird nur eine vorhandene "
        "Position "
        "gerechnet, es wird kein Bericht geschrieben\n",
        plot_line + " (Ursache: Systemfehler 22 (Dateizugriff fehlgeschlagen))" + kept,
        report_line + " (Ursache: schreibgesch\xC3\xBCtzt)" + kept,
        plot_line + " (Ursache: schreibgesch\xC3\xBCtzt)" + kept,
    };
    const Message_Case cases[] = {
        {"the plot file's name is a folder",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             fs::create_directories(pos / "AB120005.SPF");
         },
         false, 2, cases_lines[0].c_str()},
        {"the report's name is a folder",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             fs::create_directories(pos / "AB12_07.OLI");
         },
         false, 2, cases_lines[1].c_str()},
        {"the report's folder is not the user's to write",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             fs::permissions(pos, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
         },
         true, 2, cases_lines[2].c_str()},
        {"a sticky folder, another user's plot file",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             fs::permissions(pos, fs::perms::all | fs::perms::sticky_bit);
             std::ofstream(pos / "AB120005.SPF") << "alt\n";
         },
         true, 2, cases_lines[3].c_str()},
        {"no user folder, said once",
         [](const fs::path &, std::vector<std::string> &env, const fs::path &) {
             Set_Env(env, "DRAM", nullptr);
         },
         false, 1, cases_lines[4].c_str()},
        {"an annex folder that is not there",
         [](const fs::path &, std::vector<std::string> &env, const fs::path &work) {
             Set_Env(env, "DATA", (work / "nirgends").c_str());
         },
         false, 1, cases_lines[5].c_str()},
        {"an annex file that holds no annex",
         [](const fs::path &, std::vector<std::string> &env, const fs::path &work) {
             fs::create_directories(work / "nirgends" / "NAD");
             std::ofstream(work / "nirgends" / "NAD" / "Deutschland.NAD").flush();
             Set_Env(env, "DATA", (work / "nirgends").c_str());
         },
         false, 1, cases_lines[6].c_str()},
        {"no input file, and no title file either",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             fs::remove(pos / "AB12_07.INP");
             fs::remove(pos / "AB12_07.TXT");
         },
         false, 2, cases_lines[7].c_str()},
        {"a FIFO where the plot file belongs: the general reason with its number, in German",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             ASSERT_EQ(mkfifo((pos / "AB120005.SPF").c_str(), 0644), 0);
         },
         false, 2, cases_lines[8].c_str()},
        {"a report its owner made read-only",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             std::ofstream(pos / "AB12_07.OLI") << "alt\n";
             fs::permissions(pos / "AB12_07.OLI", fs::perms::owner_read | fs::perms::group_read);
         },
         false, 2, cases_lines[9].c_str()},
        {"a plot file its owner made read-only",
         [](const fs::path &pos, std::vector<std::string> &, const fs::path &) {
             std::ofstream(pos / "AB120005.SPF") << "alt\n";
             fs::permissions(pos / "AB120005.SPF", fs::perms::owner_read | fs::perms::others_read);
         },
         false, 2, cases_lines[10].c_str()},
    };
    int number = 0;
    for (const Message_Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.as_nobody && geteuid() != 0) {
            std::printf("skipped \"%s\": only root can run the refresh as another user\n", c.what);
            continue;
        }
        const fs::path pos = work / "pos";
        fs::permissions(pos, fs::perms::owner_all);
        fs::remove_all(pos);
        fs::remove_all(work / "nirgends");
        fs::create_directories(pos);
        fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
        std::ofstream(pos / "AB12_07.TXT") << "12:Stoss Zugstab\n";
        std::vector<std::string> e = Desktop_Env(work);
        c.set_up(pos, e, work);
        std::vector<std::string> args = {Key(), "0", "7", "5", "-refresh"};
        const char *program = ZV_PROGRAM;
        if (c.as_nobody) {
            fs::permissions(work / "dram", fs::perms::all);
            args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", ZV_PROGRAM});
            program = "/usr/bin/setpriv";
        }
        const fs::path out = work / ("run" + std::to_string(++number));
        fs::create_directories(out);
        const Run_Result r = Run_Tool(program, args, e, out);
        std::string line = c.line;
        Replace_All(line, "@POS@", pos.string());
        Replace_All(line, "@DATA@", (work / "nirgends").string());
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        EXPECT_EQ(r.err, line);
        EXPECT_EQ(r.out, "");
    }
}

// A report or a plot file its owner made read-only (a signed report frozen)
// stays, and so does every other file of the set: judged by the file's bits,
// so also where root runs the refresh, whom the system would let write it.
TEST_F(Startup, AReadOnlyReportOrPlotFileLeavesTheWholeSetAsItWas)
{
    const char *files[] = {"AB12_07.OLI", "AB120005.SPF"};
    for (const char *frozen : files) {
        SCOPED_TRACE(frozen);
        const fs::path pos = work / "pos";
        fs::remove_all(pos);
        fs::create_directories(pos);
        fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
        std::ofstream(pos / "AB12_07.TXT") << "12:Stoss Zugstab\n";
        for (const char *f : files) std::ofstream(pos / f) << "alt " << f << "\n";
        fs::permissions(pos / frozen, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        const Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        EXPECT_NE(r.err.find((pos / frozen).string() + " kann nicht geschrieben werden (Ursache: "
                                                       "schreibgesch\xC3\xBCtzt)"),
                  std::string::npos)
            << r.err;
        for (const char *f : files) EXPECT_EQ(Read_File(pos / f), std::string("alt ") + f + "\n") << f;
        EXPECT_EQ(fs::status(pos / frozen).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        int entries = 0;
        for (const auto &e : fs::directory_iterator(pos)) entries += e.exists() ? 1 : 0;
        EXPECT_EQ(entries, 4) << "no temporary file is left";
        // Writable again, the refresh replaces both.
        fs::permissions(pos / frozen, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work).exit_code, 1);
        for (const char *f : files) EXPECT_NE(Read_File(pos / f), std::string("alt ") + f + "\n") << f;
    }
}

// A key written with the desktop's backslashes names its files in the
// messages with this system's '/'.
TEST_F(Startup, AKeyWithBackslashesIsShownWithSlashes)
{
    const std::string key = (work / "pos").string() + "\\AB12";
    const Run_Result r = Run_Program({key, "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_NE(r.err.find("zugverb: die Eingabedatei " + Key() + "_07.INP gibt es nicht"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.err.find('\\'), std::string::npos) << r.err;
}

TEST_F(Startup, AReportOnAnUnreadableAnnexFileNamesNoAnnexDocument)
{
    // An empty German annex file: the recommended values stand, and neither
    // the header nor the literature list of the rules chapter names the
    // German annex as used.
    Copy_Reviewed_Position(work);
    std::vector<std::string> e = Desktop_Env(work);
    const fs::path data = work / "data";
    fs::create_directories(data / "NAD");
    fs::copy_file(ZV_SOURCE_DIR "/data/NAD/Standard.NAD", data / "NAD" / "Standard.NAD");
    std::ofstream(data / "NAD" / "Deutschland.NAD").flush();
    for (std::string &v : e)
        if (v.rfind("DATA=", 0) == 0) v = "DATA=" + data.string();
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, e, work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    const std::string doc = Read_File(work / "pos" / "AB12_07.OLI");
    EXPECT_NE(doc.find("NA: Deutschland nicht lesbar, es gelten die EC-Standardparameter\n"),
              std::string::npos)
        << doc;
    const size_t rules = doc.find("Vorschriften");
    ASSERT_NE(rules, std::string::npos) << doc;
    EXPECT_NE(doc.find("  Teil 1-8: Bemessung von Anschlüssen;", rules), std::string::npos) << doc;
    EXPECT_EQ(doc.find("Nationaler Anhang zur", rules), std::string::npos) << doc;
}

// The title file as the README describes it: three lines, the project, the
// position number and the title; the report's head names the position by the
// second and third ("POS. 12: Stoß Zugstab") and not by the project, which
// only the rendered page head shows. The Icon-Id changes nothing: the same
// report for 0 and 7.
TEST_F(Startup, TheTitleFileGivesNumberAndTitleAndTheIconIdChangesNothing)
{
    Copy_Reviewed_Position(work);
    std::ofstream(work / "pos" / "AB12_07.TXT", std::ios::binary) << "Projekt Hafen\n12\nStoß Zugstab\n";
    std::string first;
    for (const char *icon : {"0", "7"}) {
        SCOPED_TRACE(icon);
        const Run_Result r = Run_Program({Key(), icon, "7", "5", "-refresh"}, Desktop_Env(work), work);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_EQ(r.err, "");
        const std::string doc = Read_File(work / "pos" / "AB12_07.OLI");
        EXPECT_NE(doc.find("\n POS. 12: Stoß Zugstab\n"), std::string::npos) << doc.substr(0, 300);
        EXPECT_EQ(doc.find("Projekt Hafen"), std::string::npos);
        if (first.empty())
            first = doc;
        else
            EXPECT_TRUE(doc == first) << "the Icon-Id changed the report";
    }
}

TEST_F(Startup, RefreshOfAFileOfMinusOneReportsTheDefaults)
{
    // A negative record version alone is the data files' request for the
    // defaults: the default connection of type 0 is reported, without a load.
    std::ofstream(work / "pos" / "AB12_07.INP") << " -1\n";
    std::ofstream(work / "pos" / "AB12_07.OLI") << "alter Bericht\n";
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    const std::string doc = Read_File(work / "pos" / "AB12_07.OLI");
    EXPECT_NE(doc.find("geschraubter Stoß (direkt, einseitig)"), std::string::npos) << doc;
    EXPECT_NE(doc.find("keine Belastung vorhanden"), std::string::npos) << doc;

    // No writer writes it before a record: that file is damaged, and the old
    // report stays.
    std::ofstream(work / "pos" / "AB12_07.INP") << " -1\n 2\n";
    std::ofstream(work / "pos" / "AB12_07.OLI") << "alter Bericht\n";
    r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_NE(
        r.err.find("Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 2: "
                   "unerwarteter Inhalt)"),
        std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(work / "pos" / "AB12_07.OLI"), "alter Bericht\n");
}

TEST_F(Startup, RefreshOfADamagedInputFileExitsTwoAndWritesNoDocument)
{
    struct Case {
        const char *what, *from, *to;
    } cases[] = {
        // A load count beyond the maximum: the reader fails before it allocates.
        {"count", "\n 2\n ~", "\n 2000000000\n ~"},
        // A force that is no number: before, it was dropped without a word and
        // the other combinations verified.
        {"N_Ed", "123456.789000", "nan"},
    };
    for (const Case &c : cases) {
        Axial_Rec rec{};
        Axial_Set_Defaults(&rec);
        rec.type = 2;
        Axial_Alloc_Loads(&rec, 2);
        rec.loads[0].N_Ed = 123456.789;
        rec.loads[1].N_Ed = 200000.0;
        Save_Position(Key(), rec);
        Axial_Free(&rec);
        fs::path inp = work / "pos" / "AB12_07.INP";
        std::string text = Read_File(inp);
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what << text;
        text.replace(at, std::strlen(c.from), c.to);
        std::ofstream(inp, std::ios::binary) << text;

        Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
        EXPECT_EQ(r.exit_code, 2) << c.what;
        EXPECT_NE(r.err.find("Eingabedatei"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(work / "pos" / "AB12_07.OLI")) << c.what;
    }
}

TEST_F(Startup, TheExampleProjectIsWhatTheWriterMakesAndRefreshes)
{
    // The shipped positions are exactly what the generator writes today.
    fs::path made = work / "beispiel";
    fs::create_directories(made);
    Run_Result g = Run_Tool(ZV_BEISPIEL, {made.string()}, Desktop_Env(work), work);
    ASSERT_EQ(g.exit_code, 0) << g.err;
    const fs::path shipped = ZV_SOURCE_DIR "/data/beispiel";
    const char *types[] = {
        "geschraubter Stoß (direkt, einseitig)", "geschraubter Stoß (indirekt, beidseitige Laschen)",
        "geschweißter Stoß (Stumpfnaht, durchgeschweißt)", "geschweißter T-Anschluss (Kehlnaht)"};
    // Each example is a design that passes with room to spare: its governing
    // utilisation, worked out by hand, lies between 0.5 and 0.95.
    const char *governing[] = {// 2 x 2 M16 8.8 lapping two flat bars 20 x 160 S355, the eccentricity
                               // e = 20 mm bending them: N_Rd = 355 / (1/3200 + 20/10666.7) = 162.29 kN;
                               // Lk 2, 140 kN.
                               "max U = 0.863  <  1",
                               // Net section of the bar 140 x 20 S355 between cover plates:
                               // 0.9 * (140 - 2 * 22) * 20 * 490 / 1.25 = 677.38 kN; Lk 6, 580 kN.
                               "max U = 0.856  <  1",
                               // Butt weld 20 x 140 S235: 520 kN / 2800 mm² = 18.57 kN/cm² against 23.50.
                               "U╬\\max╬r╬H = 0.790  <  1",
                               // Two plate-parallel fillet welds a = 6, l = 120, 390 kN: sigma_perp =
                               // tau_perp = 390000 / (1440 * sqrt 2) = 191.51, 2 * 191.51 = 383.02
                               // against 490 / (0.9 * 1.25) = 435.56 N/mm².
                               "max U = 0.879  <  1"};
    for (int id = 1; id <= 4; id++) {
        for (const char *ext : {".INP", ".TXT"}) {
            std::string name = "ZV01_0" + std::to_string(id) + ext;
            EXPECT_EQ(Read_File(made / name), Read_File(shipped / name))
                << name << " differs from what zugverb_beispiel writes: run it on data/beispiel";
        }
        // Each position refreshes into a report of its own connection type.
        Run_Result r =
            Run_Program({(made / "ZV01").string(), "0", std::to_string(id), std::to_string(id), "-refresh"},
                        Desktop_Env(work), work);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        std::string doc = Read_File(made / ("ZV01_0" + std::to_string(id) + ".OLI"));
        EXPECT_NE(doc.find(std::string(" ") + types[id - 1] + "  ╬S"), std::string::npos) << id;
        EXPECT_NE(doc.find("#CONTENTS\n POS. " + std::to_string(id) + ": "), std::string::npos) << id;
        EXPECT_NE(doc.find(governing[id - 1]), std::string::npos) << id;
        EXPECT_NE(doc.find("Nachweis erbracht"), std::string::npos) << id;
        EXPECT_EQ(doc.find("nicht ok"), std::string::npos) << id;
    }
}

namespace {

// A refresh of a type-2 position with two combinations, in the program given,
// with the dynamic loader's trace of the files it loads on standard error.
Run_Result Refresh_With_Loader_Trace(const char *program, const fs::path &work, const std::string &key)
{
    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    rec.type = 2;
    Axial_Alloc_Loads(&rec, 2);
    rec.loads[0].N_Ed = 250000.0;
    rec.loads[1].N_Ed = -90000.0;
    Save_Position(key, rec);
    Axial_Free(&rec);
    std::vector<std::string> e = Desktop_Env(work);
    e.push_back("LD_DEBUG=files");
    return Run_Tool(program, {key, "0", "7", "5", "-refresh"}, e, work);
}

void Expect_No_Graphics_Library(const Run_Result &r)
{
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("libc.so"), std::string::npos) << "the loader's trace is missing";
    for (const char *library : {"libcairo", "libSDL", "libfontconfig", "libfreetype", "zugverb_screen"})
        EXPECT_EQ(r.err.find(library), std::string::npos) << library;
}

} // namespace

TEST_F(Startup, RefreshLoadsNoGraphicsLibrary)
{
    // What draws is loaded only where a screen or a picture is made; a
    // refresh measures its texts from the shipped font metrics.
    const Elf_Links links = Read_Elf_Links(ZV_PROGRAM);
    ASSERT_TRUE(links.read) << ZV_PROGRAM;
    if (!links.loader)
        GTEST_SKIP() << "the program is linked statically: no loader runs, so it writes no trace "
                        "(TheStaticProgramCanLoadNoLibrary and TheTwinsRefreshLoadsNoGraphicsLibrary "
                        "check this build)";
    Expect_No_Graphics_Library(Refresh_With_Loader_Trace(ZV_PROGRAM, work, Key()));
}

TEST_F(Startup, TheStaticProgramCanLoadNoLibrary)
{
    // The statically linked program binds nothing at its start and does not
    // name the drawing back end or a graphics library, so it cannot load
    // them: its screen is none, the window runs in the twin.
    const Elf_Links links = Read_Elf_Links(ZV_PROGRAM);
    ASSERT_TRUE(links.read) << ZV_PROGRAM;
    if (links.loader)
        GTEST_SKIP() << "the program is linked dynamically (the sanitizer build): "
                        "RefreshLoadsNoGraphicsLibrary reads its loader's trace";
    EXPECT_FALSE(links.dynamic) << "a static program with a dynamic section";
    const std::string binary = Read_File(ZV_PROGRAM);
    for (const char *name : {"zugverb_screen.so", "libcairo", "libSDL", "libfontconfig", "libfreetype"})
        EXPECT_EQ(binary.find(name), std::string::npos) << name;
}

TEST_F(Startup, TheTwinsRefreshLoadsNoGraphicsLibrary)
{
#ifdef ZV_WINDOW_TWIN
    // The window program is the same code linked with the shared C library:
    // its loader's trace shows that the refresh's code loads nothing that
    // draws, as the sanitizer build's one program shows it there.
    const Elf_Links links = Read_Elf_Links(ZV_WINDOW_TWIN);
    ASSERT_TRUE(links.read) << ZV_WINDOW_TWIN;
    ASSERT_TRUE(links.loader) << "the window program must load the graphics libraries";
    Expect_No_Graphics_Library(Refresh_With_Loader_Trace(ZV_WINDOW_TWIN, work, Key()));
#else
    GTEST_SKIP() << "this build has one program for the refresh and the window: "
                    "RefreshLoadsNoGraphicsLibrary checks it";
#endif
}

TEST(Startup_Window, OnlyTheFourIdsWithoutRefreshAskForTheWindow)
{
    struct Case {
        std::vector<std::string> args;
        bool window;
    } cases[] = {
        {{"zugverb"}, false},                                 // usage line
        {{"zugverb", "K", "0", "1"}, false},                  // usage line
        {{"zugverb", "K", "0", "1", "1"}, true},              // the window
        {{"zugverb", "K", "0", "1", "1", "-refresh"}, false}, // the refresh
        {{"zugverb", "K", "0", "1", "1", "-Refresh"}, true},  // not the exact argument
        {{"zugverb", "K", "0", "1", "1", "-refresh", "x"}, false},
    };
    for (Case &c : cases) {
        std::vector<char *> argv;
        for (std::string &a : c.args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(Axial_Wants_Window(static_cast<int>(c.args.size()), argv.data()), c.window)
            << c.args.size();
    }
}

TEST(Startup_Window, AWindowProgramThatCannotBeStartedEndsWithTheNoWindowCode)
{
    std::string a0 = "zugverb", a1 = "K", a2 = "0", a3 = "1", a4 = "1";
    char *argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), a4.data(), nullptr};
    testing::internal::CaptureStderr();
    const int code = Axial_Start_Window_Program("zugverb_no_such_window_program", argv);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, AXIAL_EXIT_NO_WINDOW);
    EXPECT_NE(err.find("zugverb_no_such_window_program kann nicht gestartet werden (Ursache: Datei oder "
                       "Ordner nicht vorhanden)\n"),
              std::string::npos)
        << err;
}

namespace {

// The names in a folder that begin with a dot: the temporary files of the
// atomic writes (".NAME.XXXXXX").
std::vector<std::string> Hidden_Names(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(folder))
        if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
    return names;
}

} // namespace

// A refresh ended by SIGTERM, SIGINT or SIGHUP while its document is being
// written removes the document's temporary file and ends by the signal, as
// the desktop expects of a killed program; the older document stays.
TEST_F(Startup, ASignalThatEndsARefreshRemovesItsTemporaryFiles)
{
    const fs::path doc = work / "pos" / "AB12_07.OLI";
    for (int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_number);
        std::ofstream(doc) << "alt\n";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Axial_Install_Refresh_Signals();
            Util_Atomic_Rec rec;
            if (!Util_Open_Atomic(doc.c_str(), "w", &rec)) _exit(90);
            std::fputs("halb geschrieben", rec.stream);
            std::fflush(rec.stream);
            raise(signal_number);
            _exit(91); // not reached: the signal ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_TRUE(Hidden_Names(work / "pos").empty()) << Hidden_Names(work / "pos")[0];
        EXPECT_EQ(Read_File(doc), "alt\n");
    }
}

// Under a file-size limit a write beyond it fails instead of the process
// being killed by SIGXFSZ: the refresh ends with exit code 2 and one line
// that names the file it could not write, leaves no temporary file and keeps
// the older document.
TEST_F(Startup, ARefreshBeyondTheFileSizeLimitNamesTheFileAndExitsTwo)
{
    for (const char *example : {"ZV01_01", "ZV01_04"}) {
        SCOPED_TRACE(example);
        fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel") / (std::string(example) + ".INP"),
                      work / "pos" / "AB12_07.INP", fs::copy_options::overwrite_existing);
        std::ofstream(work / "pos" / "AB12_07.OLI") << "alt\n";
        Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work, 2048);
        EXPECT_EQ(r.exit_code, 2) << r.err;
        // The position has no title file here: its warning stands on a line of
        // its own before the one line of the failure.
        const size_t warning = r.err.find("keine lesbare Titeldatei");
        const size_t lines = static_cast<size_t>(std::count(r.err.begin(), r.err.end(), '\n'));
        EXPECT_EQ(lines - (warning != std::string::npos ? 1 : 0), 1u) << r.err;
        EXPECT_NE(r.err.find("kann nicht geschrieben werden (Ursache: Datei zu gro\xC3\x9F)"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("AB12"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Schreibfehler"), std::string::npos) << r.err;
        EXPECT_TRUE(Hidden_Names(work / "pos").empty()) << Hidden_Names(work / "pos")[0];
        EXPECT_EQ(Read_File(work / "pos" / "AB12_07.OLI"), "alt\n");
        // Without the limit the same refresh writes its document.
        r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
        EXPECT_EQ(r.exit_code, 1) << r.err;
    }
}

namespace {

// Starts a refresh of the position AB12, file id 7, position id 5, in the
// background; its process id.
pid_t Start_Refresh(const std::string &key, const std::vector<std::string> &env)
{
    std::vector<std::string> args = {ZV_PROGRAM, key, "0", "7", "5", "-refresh"};
    std::vector<char *> argv, envp;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> all = env;
    all.push_back("ASAN_OPTIONS=detect_leaks=0");
    for (std::string &e : all) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, ZV_PROGRAM, &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

} // namespace

// A writer killed outright (SIGKILL: no handler runs) leaves its temporary
// file; the next refresh of the position removes it, but not the temporary
// file of a writer that is still at work (this test process, standing for a
// refresh running beside it).
TEST_F(Startup, TheNextRefreshRemovesTheTemporaryFilesOfAKilledWriter)
{
    const fs::path pos = work / "pos";
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        Util_Atomic_Rec rec;
        if (!Util_Open_Atomic((pos / "AB12_07.OLI").c_str(), "w", &rec)) _exit(90);
        std::fputs("halb geschrieben", rec.stream);
        std::fflush(rec.stream);
        raise(SIGKILL);
        _exit(91);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(Hidden_Names(pos).size(), 1u);

    Util_Atomic_Rec running;
    ASSERT_NE(Util_Open_Atomic((pos / "AB120005.SPF").c_str(), "w", &running), nullptr);
    const std::string own = fs::path(running.temp).filename().string();
    const Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(Hidden_Names(pos), std::vector<std::string>{own});
    Util_Abort_Atomic(&running);
    EXPECT_TRUE(Hidden_Names(pos).empty());
}

// A window killed outright leaves the old files it kept aside for a close
// without saving (the report, a plot file, the page and the PDF, each under
// its publishing step's kept name); the next refresh of the position removes
// every one of them, as its writer has ended, and writes the report anew.
TEST_F(Startup, TheNextRefreshRemovesTheFilesAKilledWindowKeptAside)
{
    const fs::path pos = work / "pos";
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
    const std::vector<fs::path> files = {pos / "AB12_07.OLI", pos / "AB120005.SPF", pos / "AB12_07.html",
                                         pos / "AB12_07.pdf"};
    for (const fs::path &f : files) zvtest::Write_File(f, "vorher\n");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        for (const fs::path &f : files) {
            Util_Kept_Old k;
            if (Util_Keep_Old_Aside(f.c_str(), &k) != 0 || k.kept.empty()) _exit(90);
        }
        raise(SIGKILL);
        _exit(91);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    ASSERT_EQ(Hidden_Names(pos).size(), files.size());
    const Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(Hidden_Names(pos).empty()) << Hidden_Names(pos).front();
    EXPECT_NE(zvtest::Read_File(pos / "AB12_07.OLI"), "vorher\n");
}

// SIGTERM or SIGINT at any moment of a refresh: the report and the plot file
// drawn for it are both the old ones or both the new ones, and no temporary
// file stays. The signal comes at moments spread over the last three
// quarters of one refresh's run, where its files are written.
TEST_F(Startup, ASignalLeavesTheReportAndItsPlotFileBothOldOrBothNew)
{
    const fs::path pos = work / "pos";
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
    const fs::path report = pos / "AB12_07.OLI", plot = pos / "AB120005.SPF";
    const std::vector<std::string> env = Desktop_Env(work);
    // One whole run: its length, and that it writes both files.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = Start_Refresh(Key(), env);
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const auto run = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    ASSERT_NE(Read_File(report).substr(0, 3), "alt");
    ASSERT_NE(Read_File(plot).substr(0, 3), "alt");

    const int moments = 24;
    for (int k = 0; k < moments; k++) {
        const int signal_number = k % 2 ? SIGINT : SIGTERM;
        SCOPED_TRACE("moment " + std::to_string(k) + ", signal " + std::to_string(signal_number));
        std::ofstream(report) << "alt\n";
        std::ofstream(plot) << "alt\n";
        pid = Start_Refresh(Key(), env);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(run / 4 + run * 3 * k / (4 * moments));
        kill(pid, signal_number);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        const bool old_report = Read_File(report) == "alt\n", old_plot = Read_File(plot) == "alt\n";
        EXPECT_EQ(old_report, old_plot);
        EXPECT_TRUE(Hidden_Names(pos).empty()) << Hidden_Names(pos)[0];
    }
}

namespace {

// A folder entry as a test leaves it: a file's text, or "(Ordner)".
std::string Entry_Text(const fs::path &path)
{
    return fs::is_directory(path) ? std::string("(Ordner)") : Read_File(path);
}

} // namespace

// A refresh that cannot put one of its files in place changes none: it
// checks every name before the first rename (a file or free, and one this
// user may replace in its folder) and keeps each file it replaces until the
// last rename has succeeded. After exit code 2 the report and the plot file
// are both the old ones (a folder in the way stays a folder), after exit
// code 1 both new, and no temporary file stays. In a folder with the sticky
// bit (as the shared temporary folder) only the owner replaces a file: the
// refresh runs there as another user ("nobody"), which only root can set up.
TEST_F(Startup, APublishingFailureKeepsTheReportAndThePlotFileOld)
{
    const fs::path pos = work / "pos";
    const fs::path report = pos / "AB12_07.OLI", plot = pos / "AB120005.SPF";
    const uid_t nobody = 65534;
    struct Case {
        const char *what;
        bool report_folder, plot_folder;
        bool sticky;         // run as nobody in a sticky folder
        bool report_foreign; // sticky: the report root's, the plot file nobody's; else the other way
        int exit_code;
    } cases[] = {
        {"nothing in the way", false, false, false, false, 1},
        {"the plot file's name is a folder", false, true, false, false, 2},
        {"the report's name is a folder", true, false, false, false, 2},
        {"a sticky folder, another user's report", false, false, true, true, 2},
        {"a sticky folder, another user's plot file", false, false, true, false, 2},
        {"a sticky folder, both files the user's own", false, false, true, false, 1},
    };
    int case_number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool own_files = c.sticky && c.exit_code == 1;
        if (c.sticky && geteuid() != 0) {
            std::printf("skipped \"%s\": only root can give a file to another user\n", c.what);
            continue;
        }
        fs::remove_all(pos);
        fs::create_directories(pos);
        fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
        for (const auto &[path, folder] :
             {std::pair{report, c.report_folder}, std::pair{plot, c.plot_folder}}) {
            if (folder) {
                fs::create_directories(path);
                std::ofstream(path / "inhalt") << "bleibt\n";
            } else {
                std::ofstream(path) << "alt\n";
            }
        }
        std::vector<std::string> args = {Key(), "0", "7", "5", "-refresh"};
        std::vector<std::string> e = Desktop_Env(work);
        const char *program = ZV_PROGRAM;
        if (c.sticky) {
            fs::permissions(pos, fs::perms::all | fs::perms::sticky_bit);
            fs::permissions(work / "dram", fs::perms::all);
            const fs::path users = c.report_foreign ? plot : report,
                           foreign = c.report_foreign ? report : plot;
            ASSERT_EQ(chown(users.c_str(), nobody, nobody), 0);
            if (own_files) {
                ASSERT_EQ(chown(foreign.c_str(), nobody, nobody), 0);
            }
            args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", ZV_PROGRAM});
            program = "/usr/bin/setpriv";
        }
        const fs::path out = work / ("run" + std::to_string(++case_number));
        fs::create_directories(out);
        const Run_Result r = Run_Tool(program, args, e, out);
        EXPECT_EQ(r.exit_code, c.exit_code) << r.err;
        const std::string old_report = c.report_folder ? "(Ordner)" : "alt\n";
        const std::string old_plot = c.plot_folder ? "(Ordner)" : "alt\n";
        if (c.exit_code == 2) {
            EXPECT_NE(r.err.find("kann nicht geschrieben werden"), std::string::npos) << r.err;
            EXPECT_EQ(Entry_Text(report), old_report);
            EXPECT_EQ(Entry_Text(plot), old_plot);
        } else {
            EXPECT_NE(Entry_Text(report).substr(0, 3), "alt");
            EXPECT_NE(Entry_Text(plot).substr(0, 3), "alt");
        }
        for (const auto &[path, folder] :
             {std::pair{report, c.report_folder}, std::pair{plot, c.plot_folder}})
            if (folder) {
                EXPECT_EQ(Read_File(path / "inhalt"), "bleibt\n");
            }
        EXPECT_TRUE(Hidden_Names(pos).empty()) << Hidden_Names(pos)[0];
    }
}

// A report or plot file that is a symbolic link: the file the link names is
// replaced and the link stays, so that it goes on naming the current file.
// Where no file can be made beside the file it names (here in /proc), the
// plot file cannot be written, and the report is not put in place either.
TEST_F(Startup, APlotFileThatIsALinkReplacesTheFileItNames)
{
    const fs::path pos = work / "pos", elsewhere = work / "plans";
    const fs::path report = pos / "AB12_07.OLI", plot = pos / "AB120005.SPF";
    fs::create_directories(elsewhere);
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
    std::ofstream(report) << "alt\n";
    std::ofstream(elsewhere / "plan.SPF") << "alt\n";
    fs::create_symlink(elsewhere / "plan.SPF", plot);
    Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(fs::is_symlink(plot));
    EXPECT_NE(Read_File(elsewhere / "plan.SPF").substr(0, 3), "alt");
    EXPECT_NE(Read_File(report).substr(0, 3), "alt");
    EXPECT_TRUE(Hidden_Names(pos).empty() && Hidden_Names(elsewhere).empty());

    if (!fs::exists("/proc/version")) GTEST_SKIP() << "no /proc/version to link to";
    std::ofstream(report) << "alt\n";
    fs::remove(plot);
    fs::create_symlink("/proc/version", plot);
    r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 2) << r.err;
    EXPECT_NE(r.err.find("die Plotdatei " + plot.string() + " kann nicht geschrieben werden"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(Read_File(report), "alt\n");
    EXPECT_TRUE(fs::is_symlink(plot));
    EXPECT_TRUE(Hidden_Names(pos).empty()) << Hidden_Names(pos)[0];
}

namespace {

// The process id in a temporary name ".NAME.PID.XXXXXX".
long Pid_Of_Temp(const std::string &temp)
{
    const std::string name = fs::path(temp).filename().string();
    const size_t tail = name.size() - 7, dot = name.rfind('.', tail - 1);
    return std::stol(name.substr(dot + 1, tail - dot - 1));
}

// Whether another process holds a lock on the file.
bool Locked_By_Another(const fs::path &file)
{
    const int fd = open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    const bool locked = flock(fd, LOCK_EX | LOCK_NB) != 0;
    close(fd);
    return locked;
}

} // namespace

// A refresh at work where this one cannot see its process (in a pid
// namespace of its own, as in a container, or on another machine writing to
// the same folder) keeps its temporary file from the next refresh of the
// position: its process id names no process here, but it holds its lock on
// the file. Once that writer is killed outright (no handler runs), its lock
// is gone and the next refresh removes the file. The writer runs under
// `unshare --pid --fork` with the process id of a process that is not there
// in this namespace; without namespaces the test is skipped.
TEST_F(Startup, AWriterInAnotherPidNamespaceKeepsItsTemporaryFile)
{
    const fs::path pos = work / "pos";
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), pos / "AB12_07.INP");
    std::ofstream(pos / "AB12_07.OLI") << "alt\n";
    // The lowest free process id from 100 on: the namespace's shell (its
    // process 1) starts that many short processes first, so that the writer
    // gets it.
    long free_pid = 100;
    while (free_pid < 5000 && (kill(static_cast<pid_t>(free_pid), 0) == 0 || errno != ESRCH)) free_pid++;
    if (free_pid >= 5000) GTEST_SKIP() << "no free process id below 5000 for the writer";
    // A command started with '&' reads /dev/null unless told otherwise: the
    // writer keeps the test's pipe as its input (it ends when the pipe does).
    const std::string script =
        "exec 3<&0; i=2; while [ $i -lt $1 ]; do /bin/true; i=$((i+1)); done; \"$2\" \"$3\" <&3 3<&- & wait";
    std::vector<std::string> args = {"/usr/bin/unshare"};
    if (geteuid() != 0) args.insert(args.end(), {"--user", "--map-root-user"});
    args.insert(args.end(), {"--pid", "--fork", "--kill-child=SIGKILL", "sh", "-c", script, "sh",
                             std::to_string(free_pid), ZV_TEMPHOLDER, (pos / "AB12_07.OLI").string()});
    int to_child[2], from_child[2];
    ASSERT_EQ(pipe2(to_child, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(from_child, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
    posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, (work / "unshare.err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char *> argv;
    for (std::string &a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t unshare_pid = -1;
    const int spawned = posix_spawn(&unshare_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(to_child[0]);
    close(from_child[1]);
    std::string temp;
    char c;
    while (spawned == 0 && read(from_child[0], &c, 1) == 1 && c != '\n') temp += c;
    close(from_child[0]);
    // Kills the writer outright: the namespace ends with its first process,
    // and the writer's lock with the writer. Its input closes only then, so
    // that it never gives its write up by itself.
    auto end_writer = [&] {
        if (unshare_pid > 0) {
            kill(unshare_pid, SIGKILL);
            waitpid(unshare_pid, nullptr, 0);
        }
        for (int wait = 0; wait < 1000 && !temp.empty() && Locked_By_Another(temp); wait++)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        close(to_child[1]);
    };
    if (temp.empty()) {
        end_writer();
        GTEST_SKIP() << "no pid namespace can be made here: " << Read_File(work / "unshare.err");
    }
    if (kill(static_cast<pid_t>(Pid_Of_Temp(temp)), 0) == 0 || errno != ESRCH) {
        end_writer();
        GTEST_SKIP() << "the writer's process id " << Pid_Of_Temp(temp) << " names a process here too";
    }
    ASSERT_TRUE(fs::exists(temp));

    const Run_Result r = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(fs::exists(temp)) << "the running writer's file was taken";

    end_writer();
    ASSERT_TRUE(fs::exists(temp));
    EXPECT_FALSE(Locked_By_Another(temp));
    const Run_Result again = Run_Program({Key(), "0", "7", "5", "-refresh"}, Desktop_Env(work), work);
    EXPECT_EQ(again.exit_code, 1) << again.err;
    EXPECT_TRUE(Hidden_Names(pos).empty()) << Hidden_Names(pos)[0];
}
