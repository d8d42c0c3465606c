// Base path, the file opener, atomic writes, temporary files, number rows.
#include <gtest/gtest.h>

#include "output/atomstate.h"
#include "output/basepath.h"
#include "platform/kiv.h"
#include "platform/syserror.h"
#include "testutil.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using testutil::Env_Guard;
using testutil::Read_File;
using testutil::Text_Stream;
using testutil::Write_File;

// A fresh folder for each test; the base path is reset afterwards.
struct Base_Dir : testutil::Temp_Dir_Test {
    Base_Dir() : Temp_Dir_Test("/tmp/basepath") {}
    void TearDown() override
    {
        Util_Set_Base_Path(nullptr);
        Temp_Dir_Test::TearDown();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> n;
        for (const auto &e : fs::directory_iterator(dir)) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
};

} // namespace

// ---------------------------------------------------------------------------
// Base path

TEST(BasePath, FolderPartByLastSeparatorElseColonElseCurrentFolder)
{
    char cwd[UTIL_MAX_PATH + 1];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    struct Case {
        const char *key, *folder;
    } cases[] = {
        {"C:\\POS\\AB12", "C:\\POS"},
        {"/projekt/pos/AB12", "/projekt/pos"},
        {"pos\\sub/AB12", "pos\\sub"}, // both separators count
        {"/AB12", "/"},
        {"D:AB12", "D:"},
        {"AB12", cwd},
    };
    for (const Case &c : cases) {
        ASSERT_STREQ(Util_Set_Base_Path(c.key), c.key);
        EXPECT_STREQ(Util_Get_Base_Path(), c.key);
        EXPECT_EQ(base_path.length, static_cast<int>(strlen(c.key)));
        EXPECT_STREQ(Util_Get_Base_Folder(), c.folder) << c.key;
    }
    EXPECT_STREQ(Util_Set_Base_Path(nullptr), "");
    Util_Set_Base_Path(nullptr);
}

TEST(BasePath, OverLongKeyIsRejectedNotCut)
{
    std::string k260(260, 'A'), k261(261, 'A');
    ASSERT_NE(Util_Set_Base_Path(k260.c_str()), nullptr);
    EXPECT_EQ(base_path.length, 260);
    // 261 characters: refused, and nothing of it is kept for later joins.
    EXPECT_EQ(Util_Set_Base_Path(k261.c_str()), nullptr);
    EXPECT_STREQ(Util_Get_Base_Path(), "");
    EXPECT_EQ(base_path.length, 0);
    Util_Set_Base_Path(nullptr);
}

TEST(BasePath, JoinsUpTo260Characters)
{
    std::string base(250, 'B');
    Util_Set_Base_Path(base.c_str());
    // 250 + 10 = 260 characters fit, 250 + 11 = 261 do not.
    const char *ok = Util_Join_Base_Path_Static("_01.INPXYZ");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(strlen(ok), 260u);
    EXPECT_EQ(Util_Join_Base_Path_Static("_01.INPXYZW"), nullptr);
    char big[400];
    EXPECT_EQ(Util_Join_Base_Path(big, "_01.INPXYZW", sizeof big), nullptr);
    EXPECT_EQ(Util_Open_Base_File("_01.INPXYZW", "r"), nullptr);
    EXPECT_EQ(Util_Remove_Base_File("_01.INPXYZW"), 1);
    EXPECT_EQ(Util_Delete_Base_Files("*.SPFXXXXXX"), -1);

    // Into a buffer of 8: the first 7 characters and null.
    Util_Set_Base_Path("ABCD");
    char small[8];
    EXPECT_EQ(Util_Join_Base_Path(small, "_01.OLI", sizeof small), nullptr);
    EXPECT_STREQ(small, "ABCD_01");
    EXPECT_EQ(Util_Join_Base_Path(small, "_01", sizeof small), small);
    EXPECT_STREQ(small, "ABCD_01");
    EXPECT_STREQ(Util_Join_Base_Path_Static(nullptr), "ABCD");
    EXPECT_EQ(Util_Join_Base_Path(nullptr, "x", 8), nullptr);
    Util_Set_Base_Path(nullptr);
}

TEST_F(Base_Dir, BaseFilesOpenWithBackslashesAndWithoutRegardToCase)
{
    fs::create_directories(dir / "Projekt");
    Write_File(dir / "Projekt" / "ab12_07.inp", "Eingabe\n");
    // The key is written as the desktop writes it: backslashes, other case.
    Util_Set_Base_Path((dir.string() + "\\PROJEKT\\AB12").c_str());
    EXPECT_EQ(Util_Access_Base_File("_07.INP"), 1);
    EXPECT_EQ(Util_Access_Base_File("_08.INP"), 0);
    FILE *f = Util_Open_Base_File("_07.INP", "r");
    ASSERT_NE(f, nullptr);
    char line[40];
    ASSERT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "Eingabe\n");
    fclose(f);

    // A new file lands in the existing folder and keeps the name it was given.
    f = Util_Open_Base_File("_07.OLI", "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_TRUE(fs::exists(dir / "Projekt" / "AB12_07.OLI"));
}

TEST_F(Base_Dir, OnlyARegularFileIsOpenedForReading)
{
    // A FIFO would block the read for ever; a folder or a device holds no
    // data. Each is refused at once, for writing they open as before; the
    // error says which it was (a folder EISDIR, the others EINVAL), so that
    // the refresh can name the cause.
    fs::path fifo = dir / "AB12_07.INP";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(dir / "AB12_08.INP");
    const struct {
        std::string path;
        int error;
    } refused[] = {{fifo.string(), EINVAL}, {(dir / "AB12_08.INP").string(), EISDIR}, {"/dev/null", EINVAL}};
    for (const auto &r : refused) {
        for (const char *mode : {"r", "rb"}) {
            errno = 0;
            EXPECT_EQ(Util_Fopen_Path(r.path.c_str(), mode), nullptr) << r.path << " " << mode;
            EXPECT_EQ(errno, r.error) << r.path;
        }
    }
    Util_Set_Base_Path((dir / "AB12").c_str());
    EXPECT_EQ(Util_Open_Base_File("_07.INP", "r"), nullptr);
    FILE *dev = Util_Fopen_Path("/dev/null", "w");
    ASSERT_NE(dev, nullptr);
    fclose(dev);
    Write_File(dir / "AB12_09.INP", " 0\n");
    FILE *f = Util_Open_Base_File("_09.INP", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fgetc(f), ' ');
    fclose(f);
}

TEST_F(Base_Dir, AFileLoadedIntoMemoryIsReadWithoutTheDisk)
{
    fs::path file = dir / "AB12_07.INP";
    // Loaded from an open stream, or read in by its path.
    FILE *(*const loaders[])(const char *) = {
        [](const char *path) { return Util_Load_Into_Memory(Util_Fopen_Path(path, "r")); },
        Util_Open_In_Memory};
    for (auto load : loaders) {
        Write_File(file, " 0\n 12.5 ~Name\nACTIV_NADNAME\n");
        FILE *f = load(file.c_str());
        ASSERT_NE(f, nullptr);
        // The file may change or go: the stream holds what was read.
        Write_File(file, "anders");
        fs::remove(file);
        int version = -1;
        double value = 0.0;
        char word[20];
        EXPECT_EQ(fscanf(f, "%d %lf %19s", &version, &value, word), 3);
        EXPECT_EQ(version, 0);
        EXPECT_EQ(value, 12.5);
        EXPECT_STREQ(word, "~Name");
        // Rewound, it reads the same bytes again up to the end.
        rewind(f);
        std::string all;
        for (int c; (c = fgetc(f)) != EOF;) all.push_back(static_cast<char>(c));
        EXPECT_EQ(all, " 0\n 12.5 ~Name\nACTIV_NADNAME\n");
        const char *text = nullptr;
        size_t size = 0;
        EXPECT_TRUE(Util_Memory_Text(f, &text, &size));
        EXPECT_EQ(std::string(text, size), all);
        // It seeks as the file would: from the end, behind the end, never before the start.
        EXPECT_EQ(fseek(f, -5, SEEK_END), 0);
        EXPECT_EQ(ftell(f), 24);
        EXPECT_EQ(fgetc(f), 'N');
        EXPECT_EQ(fseek(f, 40, SEEK_SET), 0);
        EXPECT_EQ(fgetc(f), EOF);
        EXPECT_NE(fseek(f, -1, SEEK_SET), 0);
        EXPECT_EQ(fseek(f, 3, SEEK_SET), 0);
        EXPECT_EQ(fgetc(f), ' ');
        EXPECT_EQ(fputc('x', f), EOF); // reading only
        fclose(f);
        // An empty file gives an empty stream; no file gives none.
        Write_File(file, "");
        f = load(file.c_str());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(fgetc(f), EOF);
        fclose(f);
        fs::remove(file);
        EXPECT_EQ(load(file.c_str()), nullptr);
    }
    EXPECT_EQ(Util_Load_Into_Memory(nullptr), nullptr);
    EXPECT_EQ(Util_Open_In_Memory(nullptr), nullptr);

    // Read in by its path, a file is found as every file is: through
    // backslashes and without regard to case, and only a regular file.
    fs::create_directories(dir / "Projekt");
    Write_File(dir / "Projekt" / "AB12_07.INP", "Eingabe");
    FILE *f = Util_Open_In_Memory((dir.string() + "\\PROJEKT\\ab12_07.inp").c_str());
    ASSERT_NE(f, nullptr);
    char line[20] = "";
    EXPECT_NE(fgets(line, sizeof line, f), nullptr);
    EXPECT_STREQ(line, "Eingabe");
    fclose(f);
    ASSERT_EQ(mkfifo((dir / "AB12_08.INP").c_str(), 0600), 0);
    EXPECT_EQ(Util_Open_In_Memory((dir / "AB12_08.INP").c_str()), nullptr);
    EXPECT_EQ(Util_Open_In_Memory(dir.c_str()), nullptr);
}

TEST_F(Base_Dir, AStreamOfUnknownSizeIsLoadedWholeAsItGrows)
{
    // A pipe shows no size: the text is read in pieces into a buffer that
    // grows (from 64 KiB on, twice over here) and keeps what came before.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string sent;
    for (int i = 0; sent.size() < 200000; i++) sent += "Zeile " + std::to_string(i) + "\n";
    std::thread writer([&] {
        size_t done = 0;
        while (done < sent.size()) {
            const ssize_t n = write(fds[1], sent.data() + done, sent.size() - done);
            if (n <= 0) break;
            done += static_cast<size_t>(n);
        }
        close(fds[1]);
    });
    FILE *f = Util_Load_Into_Memory(fdopen(fds[0], "r"));
    writer.join();
    ASSERT_NE(f, nullptr);
    const char *text = nullptr;
    size_t size = 0;
    ASSERT_TRUE(Util_Memory_Text(f, &text, &size));
    ASSERT_EQ(size, sent.size());
    EXPECT_EQ(std::memcmp(text, sent.data(), size), 0);
    EXPECT_EQ(text[size], '\0'); // readers may parse up to the end as a text
    fclose(f);
}

TEST_F(Base_Dir, RemoveRenameCopyAndDeleteByPattern)
{
    Util_Set_Base_Path((dir / "K").c_str());
    for (const char *n : {"K0005.SPF", "K005a.spf", "K_01.INP", "L0005.SPF"}) Write_File(dir / n, n);

    EXPECT_EQ(Util_Rename_Base_File("_01.INP", "_02.INP"), 1);
    EXPECT_EQ(Util_Rename_Base_File("_01.INP", "_03.INP"), 0);
    EXPECT_EQ(Util_Copy_Base_File("_02.INP", "_03.INP", 0), 1);
    EXPECT_EQ(Read_File(dir / "K_03.INP"), "K_01.INP");
    EXPECT_EQ(Util_Copy_Base_File("_02.INP", "_03.INP", 1), 0); // exists: refused
    EXPECT_EQ(Util_Remove_Base_File("_03.INP"), 0);
    EXPECT_EQ(Util_Remove_Base_File("_03.INP"), 1);

    // Only the position's plot files go; another key's file stays.
    EXPECT_EQ(Util_Delete_Base_Files("*.SPF"), 2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"K_02.INP", "L0005.SPF"}));
    EXPECT_EQ(Util_Delete_Base_Files("*.SPF"), 0);
}

TEST(PathHelpers, FullPathResolvesDotsAndStartsRelativePathsAtTheCurrentFolder)
{
    char cwd[1024], out[UTIL_MAX_PATH + 1];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_STREQ(Util_Full_Path(out, "/a/b/../c/./d.txt", sizeof out), "/a/c/d.txt");
    EXPECT_STREQ(Util_Full_Path(out, "\\a\\b\\..\\..\\..\\x", sizeof out), "/x");
    EXPECT_EQ(std::string(Util_Full_Path(out, "sub\\f.txt", sizeof out)), std::string(cwd) + "/sub/f.txt");
    char small[5];
    EXPECT_EQ(Util_Full_Path(small, "/abcdef", sizeof small), nullptr);
    EXPECT_EQ(Util_Full_Path(out, nullptr, sizeof out), nullptr);
}

TEST(PathHelpers, SplitPathGivesDriveFolderNameAndExtension)
{
    char drive[UTIL_MAX_DRIVE], folder[UTIL_MAX_DIR], name[UTIL_MAX_FNAME], ext[UTIL_MAX_EXT];
    EXPECT_EQ(Util_Split_Path("C:\\POS\\sub/AB12_01.OLI", drive, folder, name, ext), 0);
    EXPECT_STREQ(drive, "C:");
    EXPECT_STREQ(folder, "\\POS\\sub/");
    EXPECT_STREQ(name, "AB12_01");
    EXPECT_STREQ(ext, ".OLI");
    EXPECT_EQ(Util_Split_Path("/pos/archiv.tar.gz", drive, folder, name, ext), 0);
    EXPECT_STREQ(drive, "");
    EXPECT_STREQ(folder, "/pos/");
    EXPECT_STREQ(name, "archiv.tar");
    EXPECT_STREQ(ext, ".gz");
    EXPECT_EQ(Util_Split_Path("NAME", nullptr, nullptr, name, ext), 0);
    EXPECT_STREQ(name, "NAME");
    EXPECT_STREQ(ext, "");
    std::string long_name(300, 'n');
    EXPECT_EQ(Util_Split_Path(long_name.c_str(), drive, folder, name, ext), 1);
    EXPECT_EQ(strlen(name), 255u);
}

// ---------------------------------------------------------------------------
// Atomic writes

// Both commits, with the folder synced after the rename (what the user
// entered) and without (the output document), replace and fail alike.
using Atomic_Commit = int (*)(Util_Atomic_Rec *);
const Atomic_Commit atomic_commits[] = {Util_Commit_Atomic, Util_Commit_Atomic_Derived};

TEST_F(Base_Dir, AtomicCommitReplacesTheFileAndKeepsItsPermissions)
{
    for (Atomic_Commit commit : atomic_commits) {
        SCOPED_TRACE(commit == Util_Commit_Atomic ? "synced" : "derived");
        fs::path target = dir / "Pos_01.INP";
        Write_File(target, "alt\n");
        chmod(target.c_str(), 0640);
        Util_Atomic_Rec rec;
        FILE *f = Util_Open_Atomic((dir.string() + "\\pos_01.inp").c_str(), "w", &rec);
        ASSERT_NE(f, nullptr);
        fputs("neu\n", f);
        // Until the commit the old file is untouched.
        EXPECT_EQ(Read_File(target), "alt\n");
        EXPECT_EQ(commit(&rec), 0);
        EXPECT_EQ(Read_File(target), "neu\n");
        EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(Names(), (std::vector<std::string>{"Pos_01.INP"}));
        EXPECT_EQ(rec.stream, nullptr);
        EXPECT_EQ(commit(&rec), 1); // nothing open any more
    }
}

TEST_F(Base_Dir, AtomicFailureOrAbortKeepsTheOldFileAndLeavesNoTemporary)
{
    fs::path target = dir / "data.dat";
    Util_Atomic_Rec rec;
    for (Atomic_Commit commit : atomic_commits) {
        SCOPED_TRACE(commit == Util_Commit_Atomic ? "synced" : "derived");
        Write_File(target, "alt\n");

        // A stream with an error indicator (reading from a write-only stream) never replaces.
        FILE *f = Util_Open_Atomic(target.c_str(), "w", &rec);
        ASSERT_NE(f, nullptr);
        fputs("halb", f);
        char c;
        EXPECT_EQ(fread(&c, 1, 1, f), 0u);
        ASSERT_TRUE(ferror(f));
        EXPECT_EQ(commit(&rec), 1);
        EXPECT_EQ(Read_File(target), "alt\n");

        ASSERT_NE(Util_Open_Atomic(target.c_str(), "w", &rec), nullptr);
        fputs("verworfen", rec.stream);
        Util_Abort_Atomic(&rec);
        EXPECT_EQ(Read_File(target), "alt\n");

        // A rename that cannot happen (the target is a folder) cleans up too.
        fs::create_directories(dir / "ordner");
        ASSERT_NE(Util_Open_Atomic((dir / "ordner").c_str(), "w", &rec), nullptr);
        EXPECT_EQ(commit(&rec), 1);
        EXPECT_EQ(Names(), (std::vector<std::string>{"data.dat", "ordner"}));
    }

    // Only writing modes.
    EXPECT_EQ(Util_Open_Atomic(target.c_str(), "r+", &rec), nullptr);
    EXPECT_EQ(Util_Open_Atomic(target.c_str(), "a", &rec), nullptr);
}

// What a handler of a terminating signal calls: every temporary file of a
// write still open goes, the files written before stay as they are. More
// writes than the table has slots came and went before, so a slot that a
// commit or an abort did not give back would leave a temporary file here.
TEST_F(Base_Dir, TheTemporariesOfTheOpenWritesAreRemovedForASignal)
{
    for (int i = 0; i < 40; i++) {
        Util_Atomic_Rec done;
        ASSERT_NE(Util_Open_Atomic((dir / "fertig.dat").c_str(), "w", &done), nullptr);
        fprintf(done.stream, "%d\n", i);
        if (i % 2)
            Util_Abort_Atomic(&done);
        else
            ASSERT_EQ(Util_Commit_Atomic(&done), 0);
    }
    Write_File(dir / "alt.dat", "alt\n");
    Util_Atomic_Rec a, b;
    ASSERT_NE(Util_Open_Atomic((dir / "alt.dat").c_str(), "w", &a), nullptr);
    ASSERT_NE(Util_Open_Atomic((dir / "neu.dat").c_str(), "w", &b), nullptr);
    fputs("halb", a.stream);
    EXPECT_EQ(Names().size(), 4u); // two files and two temporary ones
    Util_Remove_Held_Temps();
    EXPECT_EQ(Names(), (std::vector<std::string>{"alt.dat", "fertig.dat"}));
    EXPECT_EQ(Read_File(dir / "alt.dat"), "alt\n");
    EXPECT_EQ(Read_File(dir / "fertig.dat"), "38\n");
    // The records are not touched; their commits find no file to put in place.
    EXPECT_EQ(Util_Commit_Atomic(&a), 1);
    EXPECT_EQ(Util_Commit_Atomic(&b), 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"alt.dat", "fertig.dat"}));
}

TEST_F(Base_Dir, AtomicNewFileTakesTheUmaskAndAReplacedOneKeepsItsBits)
{
    // 0666 less the umask 027 is 0640; a replaced file keeps 0604 even where
    // the umask would take a bit of it off.
    const mode_t kept_mask = umask(027);
    auto bits = [](const fs::path &p) {
        struct stat st;
        return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
    };
    Util_Atomic_Rec rec;
    const fs::path fresh = dir / "neu.dat", old = dir / "alt.dat";
    Write_File(old, "alt\n");
    chmod(old.c_str(), 0604);
    for (const fs::path &target : {fresh, old}) {
        FILE *f = Util_Open_Atomic(target.c_str(), "wb", &rec);
        ASSERT_NE(f, nullptr) << target;
        fputs("neu\n", f);
        EXPECT_EQ(Util_Commit_Atomic(&rec), 0);
        EXPECT_EQ(Read_File(target), "neu\n");
    }
    umask(kept_mask);
    EXPECT_EQ(bits(fresh), 0640u);
    EXPECT_EQ(bits(old), 0604u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"alt.dat", "neu.dat"}));
}

TEST_F(Base_Dir, AtomicBaseFileCreatesANewFile)
{
    Util_Set_Base_Path((dir / "AB12").c_str());
    Util_Atomic_Rec rec;
    FILE *f = Util_Open_Base_Atomic("_01.INP", "w", &rec);
    ASSERT_NE(f, nullptr);
    fputs("1\n", f);
    EXPECT_EQ(Util_Commit_Atomic(&rec), 0);
    EXPECT_EQ(Read_File(dir / "AB12_01.INP"), "1\n");
    std::string long_name(300, 'x');
    EXPECT_EQ(Util_Open_Base_Atomic(long_name.c_str(), "w", &rec), nullptr);
}

// ---------------------------------------------------------------------------
// Temporary files

TEST_F(Base_Dir, TempNamesAreFilesCreatedInTempWithThePrefix)
{
    Env_Guard temp("TEMP", dir.c_str());
    char a[UTIL_MAX_PATH + 1], b[UTIL_MAX_PATH + 1];
    ASSERT_EQ(Util_Make_Temp_Name(a), a);
    ASSERT_EQ(Util_Make_Temp_Name(b), b);
    EXPECT_STRNE(a, b);
    for (const char *p : {a, b}) {
        fs::path path(p);
        EXPECT_EQ(path.parent_path(), dir);
        EXPECT_EQ(path.filename().string().rfind("KIV", 0), 0u) << p;
        // The name is taken: the file exists, empty, until the caller removes it.
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(fs::file_size(path), 0u);
    }
    EXPECT_EQ(Util_Make_Temp_Name(nullptr), nullptr);
}

TEST_F(Base_Dir, TempNameFallsBackToTheSystemFolderWhenTempFails)
{
    Env_Guard temp("TEMP", (dir / "fehlt").c_str());
    char a[UTIL_MAX_PATH + 1];
    ASSERT_EQ(Util_Make_Temp_Name(a), a);
    fs::path path(a);
    EXPECT_EQ(path.parent_path(), fs::path(P_tmpdir));
    EXPECT_TRUE(fs::exists(path));
    fs::remove(path);
}

TEST_F(Base_Dir, FiveTempFilesAtOnceEachKeptOpenAndRemovedOnClose)
{
    Env_Guard temp("TEMP", dir.c_str());
    std::vector<FILE *> open;
    for (int i = 0; i < 5; ++i) {
        FILE *f = Util_Open_Temp_File("w+");
        ASSERT_NE(f, nullptr) << i;
        open.push_back(f);
    }
    EXPECT_EQ(Util_Open_Temp_File("w+"), nullptr); // the sixth
    EXPECT_EQ(Names().size(), 5u);

    // The stream is the created file itself: written and read back without reopening.
    fputs("12.5\n", open[0]);
    rewind(open[0]);
    double v[1];
    EXPECT_EQ(Util_Scan_Reals(open[0], v, 1), 1);
    EXPECT_DOUBLE_EQ(v[0], 12.5);

    EXPECT_EQ(Util_Close_Temp_File(open[0]), 1);
    EXPECT_EQ(Names().size(), 4u);
    FILE *again = Util_Open_Temp_File("w");
    ASSERT_NE(again, nullptr); // the freed slot is used again
    open[0] = again;
    FILE *foreign = tmpfile();
    EXPECT_EQ(Util_Close_Temp_File(foreign), 0);
    fclose(foreign);
    EXPECT_EQ(Util_Close_Temp_File(nullptr), 0);
    for (FILE *f : open) EXPECT_EQ(Util_Close_Temp_File(f), 1);
    EXPECT_TRUE(Names().empty());
}

// ---------------------------------------------------------------------------
// Rows of numbers

TEST(NumberRows, IntLineStopsAtTheFirstNonNumber)
{
    struct Case {
        const char *line;
        int n;
        std::vector<int> want;
    } cases[] = {
        {"3 x 5\n", 3, {3, 0, 0}}, {"0x1F 010 -7\n", 3, {31, 8, -7}},   // "%i": hexadecimal and octal
        {"1 2 3 4\n", 2, {1, 2}},  {"9 99999999999 4\n", 3, {9, 0, 0}}, // beyond int: no number
        {"\n", 2, {0, 0}},
    };
    for (const Case &c : cases) {
        FILE *f = Text_Stream(c.line);
        std::vector<int> v(c.n, -1);
        EXPECT_EQ(Util_Read_Int_Line(f, v.data(), c.n), 1) << c.line;
        EXPECT_EQ(v, c.want) << c.line;
        fclose(f);
    }
}

TEST(NumberRows, RealLineReadsOneLineOnly)
{
    FILE *f = Text_Stream("1.5 -2e3\t0.25 7\n8 9\n");
    double v[3] = {-1, -1, -1};
    EXPECT_EQ(Util_Read_Real_Line(f, v, 3), 1);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], -2000.0);
    EXPECT_DOUBLE_EQ(v[2], 0.25);
    double w[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Util_Read_Real_Line(f, w, 4), 1); // the next line
    EXPECT_DOUBLE_EQ(w[0], 8.0);
    EXPECT_DOUBLE_EQ(w[1], 9.0);
    EXPECT_DOUBLE_EQ(w[2], 0.0);
    EXPECT_DOUBLE_EQ(w[3], 0.0);
    // At the end: 0 and every entry 0.
    EXPECT_EQ(Util_Read_Real_Line(f, v, 3), 0);
    EXPECT_DOUBLE_EQ(v[0], 0.0);
    fclose(f);
    EXPECT_EQ(Util_Read_Real_Line(nullptr, v, 3), 0);
}

TEST(NumberRows, ScanReadsAcrossLinesAndZeroesTheRest)
{
    FILE *f = Text_Stream("1.5\n\n   2\n");
    double v[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Util_Scan_Reals(f, v, 4), 2);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], 2.0);
    EXPECT_DOUBLE_EQ(v[2], 0.0);
    EXPECT_DOUBLE_EQ(v[3], 0.0);
    fclose(f);

    f = Text_Stream("4\n0x10 010 end 5");
    int k[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(Util_Scan_Ints(f, k, 5), 3);
    EXPECT_EQ(std::vector<int>(k, k + 5), (std::vector<int>{4, 16, 8, 0, 0}));
    fclose(f);
    EXPECT_EQ(Util_Scan_Ints(nullptr, k, 5), 0);
    EXPECT_EQ(Util_Scan_Reals(f = Text_Stream("1"), v, 0), 0);
    fclose(f);
}

TEST(Allocation, WrappersForwardToTheRuntime)
{
    char *s = Util_Strdup(__FILE__, __LINE__, "text", "Zugstoß");
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s, "Zugstoß");
    Util_Free(__FILE__, __LINE__, "text", s);
    EXPECT_EQ(Util_Strdup(__FILE__, __LINE__, "text", nullptr), nullptr);
    int *z = static_cast<int *>(Util_Calloc(__FILE__, __LINE__, "z", 4, sizeof(int)));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[0] | z[1] | z[2] | z[3], 0);
    z = static_cast<int *>(Util_Realloc(__FILE__, __LINE__, "z", z, 8 * sizeof(int)));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z[3], 0); // kept
    Util_Free(__FILE__, __LINE__, "z", z);
    Util_Free(__FILE__, __LINE__, "z", nullptr);
    EXPECT_EQ(Util_Alloc_Check(), 1);
    EXPECT_EQ(Util_Alloc_Count(), 0);
}

// Files that belong together are put in place together: a failure of one
// (here a stream with an error indicator) keeps every old file, and a
// signal before the step (its handler removes the held temporary files)
// too; finished files are whole on disk but not yet in place.
TEST_F(Base_Dir, FilesPublishedTogetherAreAllNewOrAllOld)
{
    const fs::path report = dir / "AB12_07.OLI", plot = dir / "AB120005.SPF";
    auto reset = [&] {
        Write_File(report, "alt\n");
        Write_File(plot, "alt\n");
    };
    Util_Atomic_Rec a, b;
    Util_Atomic_Rec *both[] = {&a, &b};
    auto open_both = [&] {
        ASSERT_NE(Util_Open_Atomic(plot.c_str(), "w", &a), nullptr);
        ASSERT_NE(Util_Open_Atomic(report.c_str(), "w", &b), nullptr);
        fputs("neu\n", a.stream);
        fputs("neu\n", b.stream);
    };

    reset();
    open_both();
    ASSERT_EQ(Util_Finish_Atomic(&a), 0);
    EXPECT_EQ(Read_File(plot), "alt\n");
    EXPECT_EQ(Names().size(), 4u); // the two files, the finished and the open temporary one
    EXPECT_EQ(Util_Publish_Atomic(both, 2), 0);
    EXPECT_EQ(Read_File(plot), "neu\n");
    EXPECT_EQ(Read_File(report), "neu\n");
    EXPECT_EQ(Names().size(), 2u);

    reset();
    open_both();
    char c;
    EXPECT_EQ(fread(&c, 1, 1, b.stream), 0u);
    ASSERT_TRUE(ferror(b.stream));
    EXPECT_EQ(Util_Publish_Atomic(both, 2), 1);
    EXPECT_EQ(Read_File(plot), "alt\n");
    EXPECT_EQ(Read_File(report), "alt\n");
    EXPECT_EQ(Names().size(), 2u);

    reset();
    open_both();
    ASSERT_EQ(Util_Finish_Atomic(&a), 0);
    Util_Remove_Held_Temps();
    EXPECT_EQ(Util_Publish_Atomic(both, 2), 1);
    EXPECT_EQ(Read_File(plot), "alt\n");
    EXPECT_EQ(Read_File(report), "alt\n");
    EXPECT_EQ(Names().size(), 2u);
}

// Temporary files of exactly the files named, whose writer has ended, go:
// no process of their id runs here and no writer holds their lock. Those of
// a writer at work stay: one whose process runs here, and one whose process
// id names no process here but which holds its lock (a writer in another pid
// namespace or on another machine). So do those of other names: another
// position, a position whose key begins with this one's, the name in other
// letter cases, temporary files without a process id (older versions), and
// every visible file.
TEST_F(Base_Dir, StaleTemporariesOfEndedWritersAreRemoved)
{
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended), alive = std::to_string(getpid());
    const std::vector<std::string> gone = {".AB12_07.OLI." + dead + ".aB3xYz",
                                           ".AB120005.SPF." + dead + ".000000"};
    const std::string locked = ".AB12_07.OLI." + dead + ".lock01";
    const std::vector<std::string> kept = {
        ".AB12_07.OLI." + alive + ".aB3xYz",  // a writer at work here
        locked,                               // a writer at work elsewhere
        ".XY12_07.OLI." + dead + ".aB3xYz",   // another position
        ".AB123_07.OLI." + dead + ".aB3xYz",  // a key that begins with this one
        ".AB1200051.SPF." + dead + ".aB3xYz", // position 51 of the key AB120
        ".ab12_07.oli." + dead + ".aB3xYz",   // the name in other cases
        ".AB12_07.OLI.aB3xYz",                // no process id
        ".AB12_07.OLI." + dead + ".short",    // not six characters
        "AB12_07.OLI",
    };
    for (const std::string &n : gone) Write_File(dir / n, "x");
    for (const std::string &n : kept) Write_File(dir / n, "x");
    const int holder = open((dir / locked).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    const std::string report = (dir / "AB12_07.OLI").string(), plot = (dir / "AB120005.SPF").string();
    const char *files[] = {report.c_str(), plot.c_str(), nullptr};
    EXPECT_EQ(Util_Remove_Stale_Temps(files, 3), 2);
    std::vector<std::string> expected = kept;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
    close(holder);
}

// A file kept aside before a replacement that may be undone: under the name
// of a publishing step's kept old file with the keeper's process id, which a
// cleaning leaves while the keeper lives and removes once it has ended (a
// keeper killed outright). Put back, the old file stands again (a file that
// was not there goes, one never replaced stays); dropped, the new one stays;
// a file made read-only meanwhile is never replaced. Nothing else is left.
TEST_F(Base_Dir, AFileKeptAsideComesBackOrGoesAndAKilledKeepersOneIsStale)
{
    const std::string report = (dir / "AB12_07.OLI").string(), pdf = (dir / "AB12_07.pdf").string();
    const char *files[] = {report.c_str(), pdf.c_str()};
    const auto replace = [](const std::string &path) {
        Util_Atomic_Rec rec;
        FILE *f = Util_Open_Atomic(path.c_str(), "w", &rec);
        ASSERT_NE(f, nullptr);
        fputs("neu\n", f);
        ASSERT_EQ(Util_Commit_Atomic(&rec), 0);
    };
    Write_File(report, "alt\n");
    Util_Kept_Old k;
    ASSERT_EQ(Util_Keep_Old_Aside(report.c_str(), &k), 0);
    const std::string head = ".AB12_07.OLI." + std::to_string(getpid()) + ".old.";
    EXPECT_EQ(fs::path(k.kept).filename().string().substr(0, head.size()), head);
    EXPECT_EQ(k.target, report);
    EXPECT_EQ(Util_Remove_Stale_Temps(files, 2), 0) << "its keeper is at work";
    replace(report);
    EXPECT_EQ(Util_Put_Back_Old(&k), 0);
    EXPECT_EQ(Read_File(report), "alt\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"AB12_07.OLI"});

    // Never replaced: put back, the file stays and its second name goes.
    ASSERT_EQ(Util_Keep_Old_Aside(report.c_str(), &k), 0);
    EXPECT_EQ(Util_Put_Back_Old(&k), 0);
    EXPECT_EQ(Read_File(report), "alt\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"AB12_07.OLI"});

    // Not there before: nothing kept, and the file written since goes.
    ASSERT_EQ(Util_Keep_Old_Aside(pdf.c_str(), &k), 0);
    EXPECT_TRUE(k.kept.empty());
    replace(pdf);
    EXPECT_EQ(Util_Put_Back_Old(&k), 0);
    EXPECT_EQ(Names(), std::vector<std::string>{"AB12_07.OLI"});

    // Dropped: the replacement stands.
    ASSERT_EQ(Util_Keep_Old_Aside(report.c_str(), &k), 0);
    replace(report);
    Util_Drop_Kept_Old(&k);
    EXPECT_EQ(Read_File(report), "neu\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"AB12_07.OLI"});

    // Made read-only meanwhile: it stays as its owner froze it.
    Write_File(report, "alt\n");
    ASSERT_EQ(Util_Keep_Old_Aside(report.c_str(), &k), 0);
    replace(report);
    fs::permissions(report, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    errno = 0;
    EXPECT_EQ(Util_Put_Back_Old(&k), 1);
    EXPECT_EQ(errno, SYS_ERROR_READ_ONLY_FILE);
    EXPECT_EQ(Read_File(report), "neu\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"AB12_07.OLI"});
    fs::permissions(report, fs::perms::owner_all);

    // The same asked where the old file stays when it cannot go back: beside
    // the frozen one, under a name no cleaning removes, never over a file there.
    Write_File(report, "alt\n");
    ASSERT_EQ(Util_Keep_Old_Aside(report.c_str(), &k), 0);
    replace(report);
    Write_File(report + ".vorher", "schon da\n");
    fs::permissions(report, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string beside;
    EXPECT_EQ(Util_Put_Back_Old(&k, &beside), 1);
    EXPECT_EQ(beside, report + ".vorher.2");
    EXPECT_EQ(Read_File(beside), "alt\n") << "the file of before the replacement";
    EXPECT_EQ(Read_File(report), "neu\n");
    EXPECT_EQ(Read_File(report + ".vorher"), "schon da\n");
    fs::permissions(report, fs::perms::owner_all);
    EXPECT_EQ(Util_Remove_Stale_Temps(files, 2), 0);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"AB12_07.OLI", "AB12_07.OLI.vorher", "AB12_07.OLI.vorher.2"}));

    // A folder made at the name meanwhile: the rename back fails, the old file stays beside it.
    fs::remove(report + ".vorher");
    fs::remove(report + ".vorher.2");
    Write_File(report, "alt\n");
    ASSERT_EQ(Util_Keep_Old_Aside(report.c_str(), &k), 0);
    replace(report);
    fs::remove(report);
    fs::create_directory(report);
    EXPECT_EQ(Util_Put_Back_Old(&k, &beside), 1);
    EXPECT_EQ(beside, report + ".vorher");
    EXPECT_EQ(Read_File(beside), "alt\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"AB12_07.OLI", "AB12_07.OLI.vorher"}));
    fs::remove(report);
    fs::remove(report + ".vorher");
    Write_File(report, "neu\n");

    // A keeper killed outright leaves its kept file; the cleaning after it removes it.
    const pid_t keeper = fork();
    ASSERT_GE(keeper, 0);
    if (keeper == 0) {
        Util_Kept_Old child;
        _exit(Util_Keep_Old_Aside(report.c_str(), &child) == 0 && !child.kept.empty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(keeper, &status, 0), keeper);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(Util_Remove_Stale_Temps(files, 2), 1);
    EXPECT_EQ(Names(), std::vector<std::string>{"AB12_07.OLI"});
    EXPECT_EQ(Read_File(report), "neu\n");
}

// Files in two folders: each folder's temporary files go for the names of
// the files in that folder alone; the same names in the other folder stay.
TEST_F(Base_Dir, StaleTemporariesGoOnlyInTheFolderOfTheirFile)
{
    const pid_t ended = fork();
    ASSERT_GE(ended, 0);
    if (ended == 0) _exit(0);
    ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
    const std::string dead = std::to_string(ended);
    const std::string report_temp = ".AB12_07.OLI." + dead + ".aB3xYz",
                      plot_temp = ".AB120005.SPF." + dead + ".aB3xYz";
    const fs::path a = dir / "a", b = dir / "b";
    fs::create_directory(a);
    fs::create_directory(b);
    for (const fs::path &folder : {a, b})
        for (const std::string &n : {report_temp, plot_temp}) Write_File(folder / n, "x");
    const std::string report = (a / "AB12_07.OLI").string(), plot = (b / "AB120005.SPF").string();
    const char *files[] = {report.c_str(), plot.c_str()};
    EXPECT_EQ(Util_Remove_Stale_Temps(files, 2), 2);
    EXPECT_FALSE(fs::exists(a / report_temp));
    EXPECT_TRUE(fs::exists(a / plot_temp));
    EXPECT_TRUE(fs::exists(b / report_temp));
    EXPECT_FALSE(fs::exists(b / plot_temp));
}

// A writer holds the lock on its temporary file from its creation until it
// is renamed or removed, also while it waits finished for the others of its
// step; afterwards the file in place is free of it.
TEST_F(Base_Dir, AWriterHoldsTheLockOnItsTemporaryFileWhileItLives)
{
    const auto locked = [](const std::string &file) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0) << file;
        const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
        close(fd);
        return held;
    };
    const fs::path report = dir / "AB12_07.OLI", plot = dir / "AB120005.SPF";
    Write_File(report, "alt\n");
    Util_Atomic_Rec a, b;
    ASSERT_NE(Util_Open_Atomic(plot.c_str(), "w", &a), nullptr);
    ASSERT_NE(Util_Open_Atomic(report.c_str(), "w", &b), nullptr);
    const std::string temp_a = a.temp, temp_b = b.temp;
    EXPECT_TRUE(locked(temp_a));
    ASSERT_EQ(Util_Finish_Atomic(&a), 0);
    EXPECT_TRUE(locked(temp_a)) << "finished, waiting for its step";
    Util_Atomic_Rec *both[] = {&a, &b};
    ASSERT_EQ(Util_Publish_Atomic(both, 2), 0);
    EXPECT_FALSE(locked(report.string()));
    EXPECT_FALSE(locked(plot.string()));
    EXPECT_EQ(Names(), (std::vector<std::string>{"AB120005.SPF", "AB12_07.OLI"}));
}
