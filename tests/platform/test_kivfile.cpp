// The desktop's file chooser on the headless back end: the entries of a
// folder (folders first), a folder entered and left, a file chosen, the start
// folder as the caller sets it, Esc and a click outside cancel.
#include <gtest/gtest.h>

#include "platform/fontmetrics.h"
#include "platform/kivfile.h"
#include "platform/quortrace.h"
#include "platform/quorwait.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "testutil.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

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

namespace {

// The chooser's drawn texts, as the recording back end keeps them.
std::vector<std::string> Drawn_Texts()
{
    std::vector<std::string> texts;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT) texts.push_back(d.text);
    return texts;
}

fs::path vanishing;
// Removes the folder once the chooser waits for input: it was listed, and
// is gone when it is entered.
int Remove_Folder(void)
{
    if (!vanishing.empty()) fs::remove_all(vanishing);
    vanishing.clear();
    return 0;
}

} // namespace

// A folder that cannot be read keeps the one shown and says why in the
// system's reason, in German, its name cut at the front so that the note
// ends inside the sheet.
TEST_F(Chooser_Fixture, AFolderThatCannotBeReadSaysWhyWithinTheSheet)
{
    const std::string long_name(120, 'o');
    fs::create_directories(dir / long_name);
    vanishing = dir / long_name;
    Quorwin_Set_Wait_Hook(Remove_Folder);
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    // Rows: "..", "b_ordner/", "ooo...o/", ...: the third one is entered, then Esc.
    Click_Row(2);
    Quorwin_Script_Key(FORM_KEY_ESC);
    Quorwin_Record_Draws(1);
    EXPECT_EQ(KIVGetFileNameEx(name), 1);
    Quorwin_Record_Draws(0);
    Quorwin_Set_Wait_Hook(nullptr);
    std::string note;
    for (const std::string &t : Drawn_Texts())
        if (t.rfind("Ordner nicht lesbar", 0) == 0) note = t;
    const std::string lead = "Ordner nicht lesbar (Datei oder Ordner nicht vorhanden): ...";
    EXPECT_EQ(note.substr(0, lead.size()), lead) << note;
    EXPECT_EQ(note.substr(note.size() - 4), "oooo") << note;
    // From the list's left edge (10) to 10 pixels before the sheet's right one.
    EXPECT_LE(Font_Text_Advance(0, note.c_str(), note.size()), KIV_CHOOSER_W - 10 - 10) << note;
}

// In a long list a bar between the arrows shows where the user is; a press
// on its track below the thumb turns a page of 17 rows.
TEST_F(Chooser_Fixture, ALongListShowsAPositionBarThatTurnsItsPages)
{
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (int i = 0; i < 40; ++i) {
        char file[16];
        std::snprintf(file, sizeof file, "f%02d.txt", i);
        testutil::Write_File(dir / file, "");
    }
    const int left = (NPIXEL_X - KIV_CHOOSER_W) / 2, top = (NPIXEL_Y - KIV_CHOOSER_H) / 2;
    const int list_top = top + KIV_CHOOSER_LIST_TOP;
    const int list_bottom = list_top + KIV_CHOOSER_ROWS * KIV_CHOOSER_ROW_H - 1;
    const int bar_x = left + KIV_CHOOSER_W - 30 + 4 + 8; // inside the bar right of the list
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    // The track runs between the arrows; its thumb, 17 of 41 rows high, at the top.
    Quorwin_Script_Click(bar_x, list_bottom - 20);
    Click_Row(0);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    // Rows 0 to 16 were "..", f00 to f15; a page on, row 0 is f16.
    EXPECT_EQ(std::string(name), (dir / "f16.txt").string());
    // Ten entries fit: no bar, and a press there turns nothing.
    for (int i = 10; i < 40; ++i) {
        char file[16];
        std::snprintf(file, sizeof file, "f%02d.txt", i);
        fs::remove(dir / file);
    }
    InitKIVGetFileNameEx("Dateiname", start.c_str(), "alle Dateien (*.*)", 4105, sizeof name);
    Quorwin_Script_Click(bar_x, list_bottom - 20);
    Click_Row(1);
    ASSERT_EQ(KIVGetFileNameEx(name), 0);
    EXPECT_EQ(std::string(name), (dir / "f00.txt").string());
}
