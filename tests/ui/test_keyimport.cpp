// Keyword text files: the file dialog on the recording back end, the block
// readers, the block writer, the ring section template and the line reader.
#include "form_fixture.h"

#include "platform/kivfile.h"
#include "platform/quorwin_keys.h"
#include "testutil.h"
#include "ui/dialoge.h"
#include "ui/keyimport.h"
#include "ui/maskpal.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Keyword_Fixture : Form_Fixture {
    std::string dir;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        Form_Init_Palette();
        dir = testutil::Make_Temp_Dir((fs::temp_directory_path() / "keyimport_").string());
        ASSERT_FALSE(dir.empty());
        Quorwin_Clear_Message_Log();
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        Form_Fixture::TearDown();
    }
    std::string File(const char *name, const std::string &text)
    {
        const std::string path = dir + "/" + name;
        testutil::Write_File(path, text);
        return path;
    }
    // The dialog is 430 x 123 around the screen centre; the path field at
    // (2, 36) of its form area, OK and cancel in the bar at the bottom.
    static void Type_Path(const std::string &path)
    {
        const int left = NPIXEL_X / 2 - 215, top = NPIXEL_Y / 2 - 61;
        Quorwin_Script_Click(left + 10 + 2 + 4, top + 40 + 36 - 4);
        for (int i = 0; i < 300; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(path.c_str());
        Quorwin_Script_Key(FORM_KEY_ENTER);
    }
    // The browse button right of the path field, and row i of the chooser it opens.
    static void Browse()
    {
        Quorwin_Script_Click(NPIXEL_X / 2 - 215 + 10 + 387 + 9, NPIXEL_Y / 2 - 61 + 40 + 21 + 9);
    }
    static void Chooser_Row(int i)
    {
        Quorwin_Script_Click((NPIXEL_X - KIV_CHOOSER_W) / 2 + 40, (NPIXEL_Y - KIV_CHOOSER_H) / 2 +
                                                                      KIV_CHOOSER_LIST_TOP +
                                                                      i * KIV_CHOOSER_ROW_H + 9);
    }
    static void Ok()
    {
        Quorwin_Script_Click(NPIXEL_X / 2 - 215 + 1 + 430 - 50, NPIXEL_Y / 2 - 61 + 122 - 34 + 16);
    }
    static void Cancel()
    {
        Quorwin_Script_Click(NPIXEL_X / 2 - 215 + 1 + 50, NPIXEL_Y / 2 - 61 + 122 - 34 + 16);
    }
};

} // namespace

TEST_F(Keyword_Fixture, FileDialogGivesThePathAndRemembersIt)
{
    char path[261] = "unchanged";
    Type_Path(dir + "/lasten.txt");
    Ok();
    ASSERT_EQ(Util_File_Dialog_Ask_Path(0, path, sizeof path), 1);
    EXPECT_EQ(std::string(path), dir + "/lasten.txt");
    // Offered again: OK alone gives the same path.
    Ok();
    ASSERT_EQ(Util_File_Dialog_Ask_Path(0, path, sizeof path), 1);
    EXPECT_EQ(std::string(path), dir + "/lasten.txt");
    // Cancelled, or a path of blanks: nothing.
    Cancel();
    EXPECT_EQ(Util_File_Dialog_Ask_Path(0, path, sizeof path), 0);
    Type_Path("   ");
    Ok();
    EXPECT_EQ(Util_File_Dialog_Ask_Path(0, path, sizeof path), 0);
}

// A file that cannot be opened: no stream, and the message names the path
// in its own characters (typed umlauts go into the path as UTF-8, the box
// shows them as umlauts, not as code-page-850 glyphs of their bytes) and the
// system's reason in German.
TEST_F(Keyword_Fixture, AFileThatCannotBeOpenedIsNamedWithTheReason)
{
    fs::create_directories(dir + "/Lasten \xc3\xa4");
    struct Case {
        const char *typed; // after the folder, code page 850 as typed
        const char *reason;
    };
    const Case cases[] = {
        {"/fehlt.txt", "Ursache: Datei oder Ordner nicht vorhanden"},
        {"/Lasten ä/lk ö.txt", "Ursache: Datei oder Ordner nicht vorhanden"},
        {"/Lasten ä", "Ursache: ein Ordner steht, wo eine Datei stehen soll"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        Quorwin_Clear_Message_Log();
        Type_Path(dir + c.typed);
        Ok();
        EXPECT_EQ(Util_File_Dialog_Open(0), nullptr);
        ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
        const std::vector<std::string> expected = {
            "Die Datei: " + dir + c.typed + " kann nicht geöffnet werden.", c.reason};
        EXPECT_EQ(Quorwin_Message_Log()[0].lines, expected);
    }
}

// A path longer than the field shows (it shows about 40 characters) is
// edited whole: typed, and edited again at its end, it names its file.
TEST_F(Keyword_Fixture, APathLongerThanTheFieldIsEditedWhole)
{
    const std::string folder = "ein/recht/tief/verschachtelter/ordner/mit/lasten/aus/der/statik";
    fs::create_directories(dir + "/" + folder);
    const std::string path = File((folder + "/lk.txt").c_str(), "#S\n250 ; LK 1\n");
    ASSERT_GT(path.size(), 80u);
    char chosen[261] = "";
    Type_Path(path.substr(0, path.size() - 1) + "x");
    // Clicked again: the caret at the end, the last character replaced.
    const int left = NPIXEL_X / 2 - 215, top = NPIXEL_Y / 2 - 61;
    Quorwin_Script_Click(left + 10 + 2 + 4, top + 40 + 36 - 4);
    Quorwin_Script_Key(FORM_KEY_END);
    Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("t");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    Ok();
    ASSERT_EQ(Util_File_Dialog_Ask_Path(0, chosen, sizeof chosen), 1);
    EXPECT_EQ(std::string(chosen), path);
}

TEST_F(Keyword_Fixture, BrowseButtonPutsTheChosenFileIntoThePathField)
{
    fs::create_directories(dir + "/lasten");
    const std::string path = File("lasten/lk.txt", "#S\n250 ; LK 1\n-120 ; LK 2\n");
    // The chooser starts at the home folder (the desktop's "C:\"): ".." and
    // "lasten/"; in there ".." and "lk.txt".
    testutil::Env_Guard home("HOME", dir.c_str());
    Browse();
    Chooser_Row(1);
    Chooser_Row(1);
    Ok();
    double values[10] = {};
    char names[5][11] = {};
    int count = -1;
    EXPECT_EQ(Util_Import_Keyword_Block_Rows(values, &count, 1, 1, 5, &names[0][0], 11, 'S'), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values[0], 250);
    EXPECT_EQ(values[1], -120);
    EXPECT_STREQ(names[1], "LK 2");
    // The next browse starts in the folder of the file chosen: lk.txt is row 1
    // again wherever home is; a chooser cancelled with Esc keeps the path.
    testutil::Env_Guard root("HOME", "/");
    char chosen[261] = "";
    Type_Path("anders.txt");
    Browse();
    Chooser_Row(1);
    Ok();
    ASSERT_EQ(Util_File_Dialog_Ask_Path(0, chosen, sizeof chosen), 1);
    EXPECT_EQ(std::string(chosen), path);
    Browse();
    Quorwin_Script_Key(FORM_KEY_ESC);
    Ok();
    ASSERT_EQ(Util_File_Dialog_Ask_Path(0, chosen, sizeof chosen), 1);
    EXPECT_EQ(std::string(chosen), path);
}

TEST_F(Keyword_Fixture, RowsOfTheWantedBlockWithTheirTexts)
{
    struct Case {
        std::string text;
        int n, limit, want_count, want_result;
        std::vector<double> want; // the values, step n
    } cases[] = {
        // A row continues on the next line.
        {"#S Lasten\n1,5;2;3\n4\n", 2, 10, 2, 1, {1.5, 2, 3, 4}},
        // Other blocks and lines before are skipped; the block ends at the next '#'.
        {"Kopf\n#T\n9 9\n#S\n\n1 2\n#S\n5 6\n", 2, 10, 1, 1, {1, 2}},
        // The row limit m = 3 reads at most two rows.
        {"#S\n1 2\n3 4\n5 6\n7 8\n", 2, 3, 2, 1, {1, 2, 3, 4}},
        // A token that is no finite number ends the import; the rows before stay.
        {"#S\n1 2\n3 x\n5 6\n", 2, 10, 1, 1, {1, 2}},
        {"#S\nnan 2\n", 2, 10, 0, 0, {}},
        {"#S\n1e39 2\n", 2, 10, 0, 0, {}}, // beyond single precision
        {"#S\n1 2\r\n3 4\r\n", 2, 10, 2, 1, {1, 2, 3, 4}},
        // A row limit below 2 reads nothing.
        {"#S\n1 2\n", 2, 1, 0, 0, {}},
        // A line longer than 255 characters ends the import.
        {"#S\n1 2\n" + std::string(300, '1') + "\n", 2, 10, 1, 1, {1, 2}},
    };
    int index = 0;
    for (const Case &c : cases) {
        const std::string path = File(testutil::Joined({"f", std::to_string(index++)}).c_str(), c.text);
        Type_Path(path);
        Ok();
        double values[40] = {};
        int count = -1;
        EXPECT_EQ(Util_Import_Keyword_Block_Rows(values, &count, c.n, c.n, c.limit, nullptr, 0, 'S'),
                  c.want_result)
            << c.text;
        EXPECT_EQ(count, c.want_count) << c.text;
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(values[i], c.want[i]) << c.text << i;
    }
}

TEST_F(Keyword_Fixture, RowTextsSinglePrecisionAndTheCountLeftAlone)
{
    // One value a row with its name; a step of 2 leaves every second value.
    const std::string path =
        File("namen.txt", "#S\n12.5 ; Eigengewicht\n1.23456789 Wind von links mit Schnee\n");
    Type_Path(path);
    Ok();
    double values[20] = {};
    char names[10][11] = {};
    int count = -1;
    EXPECT_EQ(Util_Import_Keyword_Block_Rows(values, &count, 1, 2, 10, &names[0][0], 11, 'S'), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(values[0], 12.5);
    EXPECT_EQ(values[2], static_cast<double>(1.23456789f)); // single precision
    EXPECT_NE(values[2], 1.23456789);
    EXPECT_STREQ(names[0], "Eigengewic"); // at most 10 characters
    EXPECT_STREQ(names[1], "Wind von l");
    // Cancelled: 1, the count stays; 0 values a row: 0, the count stays.
    count = 7;
    Cancel();
    EXPECT_EQ(Util_Import_Keyword_Block_Rows(values, &count, 1, 1, 10, nullptr, 0, 'S'), 1);
    EXPECT_EQ(count, 7);
    Ok();
    EXPECT_EQ(Util_Import_Keyword_Block_Rows(values, &count, 0, 1, 10, nullptr, 0, 'S'), 0);
    EXPECT_EQ(count, 7);
}

TEST_F(Keyword_Fixture, ColumnsFromAStreamAndTheBlockWriter)
{
    FILE *f = testutil::Text_Stream("#B Rand\n0 0\n10;0\n10 5\n#A Aussparung\n2 2\n");
    double y[10] = {}, z[10] = {};
    int count = -1;
    EXPECT_EQ(Util_Read_Keyword_Block_Columns(f, y, z, nullptr, 2, &count, 10, 'B'), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(y[1], 10);
    EXPECT_EQ(z[2], 5);
    // The stream stands at the next keyword: the caller reads on.
    EXPECT_EQ(Util_Read_Keyword_Block_Columns(f, y, z, nullptr, 2, &count, 10, 'A'), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(y[0], 2);
    EXPECT_EQ(Util_Read_Keyword_Block_Columns(f, y, z, nullptr, 21, &count, 10, 'A'), 0);
    EXPECT_EQ(count, 0);
    std::fclose(f);

    FILE *out = std::tmpfile();
    const double a[2] = {1, 3}, b[2] = {2, -4.5};
    EXPECT_EQ(Util_Write_Keyword_Block(out, a, b, nullptr, 2, 2, "Berandung"), 1);
    EXPECT_EQ(Util_Write_Keyword_Block(out, a, b, nullptr, 2, 0, "Leer"), 1);
    EXPECT_EQ(testutil::Stream_Text(out), "#Berandung\n 1.000000 2.000000\n 3.000000 -4.500000\n\n#Leer\n\n");
    std::fclose(out);
    EXPECT_EQ(Util_Write_Keyword_Block(nullptr, a, b, nullptr, 2, 2, "X"), 0);
    out = std::tmpfile();
    EXPECT_EQ(Util_Write_Keyword_Block(out, a, b, nullptr, 0, 2, "X"), 0);
    std::fclose(out);
}

TEST_F(Keyword_Fixture, RingTemplateWithFourPoints)
{
    const std::string path = dir + "/ring.txt";
    Type_Path(path);
    Ok();
    ASSERT_EQ(Util_Write_Ring_Section_Template(10, 0, 2, 0, 0, 4), 1);
    const std::string text = testutil::Read_File(path);
    // R cos(i 90°), R sin(i 90°) for R = 10 and, for the bars, R = 10 - 2.
    const std::string outline = "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 10.000000 0.000000\n"
                                " 0.000000 10.000000\n -10.000000 0.000000\n -0.000000 -10.000000\n\n";
    EXPECT_NE(text.find(outline), std::string::npos) << text;
    EXPECT_NE(
        text.find("#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n 8.000000 0.000000\n"),
        std::string::npos);
    EXPECT_EQ(text.find("#Aussparung"), std::string::npos);
    // The two lines with umlauts are in code page 1252: ö 0xF6, ä 0xE4.
    EXPECT_NE(text.find("k\xF6nnen bis zu 6"), std::string::npos);
    EXPECT_NE(text.find("n\xE4"
                        "chsten Steuerwort"),
              std::string::npos);
    // Cancelled: nothing written.
    Cancel();
    EXPECT_EQ(Util_Write_Ring_Section_Template(10, 0, 2, 0, 0, 4), 0);
}

TEST_F(Keyword_Fixture, TextLineWithoutTrailingBlanks)
{
    FILE *f = testutil::Text_Stream("Position 12   \nzweite Zeile ist lang\n");
    EXPECT_STREQ(Util_Read_Text_Line(f, 80), "Position 12");
    EXPECT_STREQ(Util_Read_Text_Line(f, 6), "zweite");
    std::fclose(f);
    EXPECT_EQ(Util_Show_Read_Unavailable(), 0);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), "Lesen z.Zt. nicht möglich");
}
