// The desktop's file chooser on the headless back end: the entries of a
// folder (folders first), a folder entered and left, a file chosen, the start
// folder as the caller sets it, Esc and a click outside cancel.
#include <gtest/gtest.h>

#include "platform/kivfile.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "testutil.h"

#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Chooser_Fixture : testutil::Temp_Dir_Test {
    Chooser_Fixture() : Temp_Dir_Test("/tmp/kivfile") {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Temp_Dir_Test::SetUp());
        Quorwin_Script_Clear();
        // b_ordner sorts after a.txt but stands first: folders come first.
        fs::create_directories(dir / "b_ordner" / "tief");
        testutil::Write_File(dir / "a.txt", "#S\n1\n");
        testutil::Write_File(dir / "C.txt", "");
        testutil::Write_File(dir / ".versteckt", "");
        testutil::Write_File(dir / "b_ordner" / "innen.txt", "");
        start = dir.string();
    }
    void TearDown() override
    {
        Quorwin_Script_Clear();
        Temp_Dir_Test::TearDown();
    }
    // Row i of the list, as the chooser in the middle of the screen lays it out.
    static void Click_Row(int i)
    {
        const int left = (NPIXEL_X - KIV_CHOOSER_W) / 2, top = (NPIXEL_Y - KIV_CHOOSER_H) / 2;
        Quorwin_Script_Click(left + 40, top + KIV_CHOOSER_LIST_TOP + i * KIV_CHOOSER_ROW_H + 9);
    }
    std::string start;
    char name[261] = "unchanged";
};

} // namespace

TEST_F(Chooser_Fixture, FoldersFirstEnteredAndLeftAndAFileChosen)
{
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    // Rows: "..", "b_ordner/", "a.txt", "C.txt" (no hidden entry).
    Click_Row(3);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    EXPECT_EQ(std::string(name), (dir / "C.txt").string());
    // Into b_ordner: "..", "tief/", "innen.txt"; ".." leads back out again.
    Click_Row(1);
    Click_Row(0);
    Click_Row(1);
    Click_Row(2);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    EXPECT_EQ(std::string(name), (dir / "b_ordner" / "innen.txt").string());
    // The caller's start folder is read at every call: now b_ordner.
    start = (dir / "b_ordner").string() + "/";
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    Click_Row(2);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    EXPECT_EQ(std::string(name), (dir / "b_ordner" / "innen.txt").string());
}

TEST_F(Chooser_Fixture, EscAndAClickOutsideCancelAndLeaveTheName)
{
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    Quorwin_Script_Key(FORM_KEY_ESC);
    EXPECT_EQ(KIVGetFileNameEx(name), 1);
    Quorwin_Script_Click(5, 5);
    EXPECT_EQ(KIVGetFileNameEx(name), 1);
    EXPECT_STREQ(name, "unchanged");
    // A start folder that is not there opens the nearest one above it.
    start = (dir / "fehlt" / "auch").string();
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    Click_Row(2);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    EXPECT_EQ(std::string(name), (dir / "a.txt").string());
}

TEST_F(Chooser_Fixture, ADriveRootStartsAtHomeAndANameTooLongIsNotChosen)
{
    testutil::Env_Guard home("HOME", (dir / "b_ordner").c_str());
    InitKIVGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)", 8196, sizeof name);
    Click_Row(2);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    EXPECT_EQ(std::string(name), (dir / "b_ordner" / "innen.txt").string());
    // Room for 8 bytes: the path does not fit, the chooser stays open (Esc).
    InitKIVGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)", 8196, 8);
    Click_Row(2);
    Quorwin_Script_Key(FORM_KEY_ESC);
    EXPECT_EQ(KIVGetFileNameEx(name), 1);
    EXPECT_EQ(std::string(name), (dir / "b_ordner" / "innen.txt").string());
}
