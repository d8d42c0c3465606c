// Page 4's imports on the recording back end: the rows of the two import
// questions by their info, and the text-file import through the question
// and the file dialog (rows appended, cancel and refused files leave the
// table as it was); the frame-program import asks and then finds no tool.
#include <gtest/gtest.h>

#include "platform/quortrace.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialloads.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "testutil.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/tabedit.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Loads_Fixture : ::testing::Test {
    Axial_Rec rec{};
    int area = -1;
    std::string dir;
    void SetUp() override
    {
        Quorwin_Script_Clear();
        Quorwin_Clear_Message_Log();
        Form_Delete_All_Areas();
        ASSERT_TRUE(Init_Grafik_Mode());
        Init_RFont();
        Form_Init_Palette();
        dir = testutil::Make_Temp_Dir((fs::temp_directory_path() / "axialloads_").string());
        ASSERT_FALSE(dir.empty());
        Axial_Init(&rec);
        Axial_Alloc_Loads(&rec, 1);
        Axial_Set_Load_Name(&rec.loads[0], "LK 1");
        rec.loads[0].N_Ed = 12500; // 12.5 kN in the table
        area = Form_Add_Area(10, 60, 1000, 700, 0, 0);
        axial_load_table = -1;
        int y = 20;
        Axial_Build_Load_Page(&rec, area, 10, &y);
        ASSERT_GE(axial_load_table, 0);
    }
    void TearDown() override
    {
        if (axial_load_table >= 0) Axial_Loads_From_Table(&rec);
        Axial_Free(&rec);
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
        fs::remove_all(dir);
    }
    // The question's OK: Enter with the pointer on the sheet.
    static void Answer_Ok()
    {
        Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
        Quorwin_Script_Key(FORM_KEY_ENTER);
    }
    // The file dialog (430 x 123 around the screen centre): the path typed
    // into its field, then its OK button.
    static void Give_Path(const std::string &path)
    {
        const int left = NPIXEL_X / 2 - 215, top = NPIXEL_Y / 2 - 61;
        Quorwin_Script_Click(left + 10 + 2 + 4, top + 40 + 36 - 4);
        for (int i = 0; i < 300; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(path.c_str());
        Quorwin_Script_Key(FORM_KEY_ENTER);
        Quorwin_Script_Click(left + 1 + 430 - 50, top + 122 - 34 + 16);
    }
    std::string File(const std::string &text)
    {
        const std::string path = dir + "/lasten.txt";
        testutil::Write_File(path, text);
        return path;
    }
    // The table's rows as (name without trailing blanks, kN).
    static std::vector<std::pair<std::string, double>> Rows()
    {
        std::vector<std::pair<std::string, double>> v;
        for (void *p = Table_First_Row(axial_load_table); p; p = Table_Next_Row(axial_load_table)) {
            const Axial_Load_Row *r = static_cast<const Axial_Load_Row *>(p);
            std::string name(r->name);
            EXPECT_EQ(name.size(), 40u);
            name.erase(name.find_last_not_of(' ') + 1);
            v.emplace_back(name, r->N_Ed_kN);
        }
        return v;
    }
};

// The labels a row builder adds: text and whether it is emphasised (bold).
std::vector<std::pair<std::string, bool>> Labels(void (*rows)(int, int, int *, void *),
                                                 Axial_Import_Info *info, int *end_y)
{
    Form_Delete_All_Areas();
    const int a = Form_Add_Area(0, 0, 600, 400, 0, 0);
    int y = 20;
    rows(a, 20, &y, info);
    *end_y = y;
    std::vector<std::pair<std::string, bool>> v;
    for (Form_Item_Rec *it = Form_Area(a)->first; it; it = it->next)
        if (it->type == FORM_LABEL) v.emplace_back(it->text, it->x2 == 1); // style 1: the bold font
    Form_Delete_All_Areas();
    return v;
}

} // namespace

TEST_F(Loads_Fixture, QuestionRowsFollowTheInfo)
{
    using L = std::vector<std::pair<std::string, bool>>;
    struct Case {
        void (*rows)(int, int, int *, void *);
        Axial_Import_Info info;
        L want;
    } cases[] = {
        {Axial_Import_Forces_Text,
         {1, 1, 10000},
         L{{"Es werden die im Anschlussknoten wirkenden", false},
           {"Schnittgrößen importiert.", false},
           {"Dazu muss im exportierenden Orvo-Programm", false},
           {"ein Schnitt festgelegt sein.", true},
           {"Es können maximal 10000 Lastkombinationen", false},
           {"mit je 1 Wert in die Tabelle übernommen werden.", true}}},
        {Axial_Import_Forces_Text,
         {1, 2, 500},
         L{{"Es werden die im Anschlussknoten wirkenden", false},
           {"Schnittgrößen importiert.", false},
           {"Dazu müssen im exportierenden Orvo-Programm", false},
           {"zwei Schnitte (links und rechts des Anschlussknotens)", true},
           {"festgelegt sein.", false},
           {"Es können maximal 500 Lastkombinationen", false},
           {"mit je 2 Werten in die Tabelle übernommen werden.", true}}},
        {Axial_Import_File_Text,
         {1, 1, 10000},
         L{{"Es werden die im Anschlussknoten wirkenden Schnittgrößen", false},
           {"importiert.", false},
           {"Die Schnittgrößen werden von einer Textdatei im Ascii-Format", false},
           {"eingelesen und an die bestehende Tabelle angehängt.", false},
           {"Die Datei muss zunächst das Steuerwort '#S' enthalten,", true},
           {"anschließend werden die Einlesewerte erwartet.", false},
           {"Es können maximal 10000 Lastkombinationen", false},
           {"mit genau 1 Wert je Kombination eingelesen werden.", true},
           {"Die Trennung erfolgt durch Leerzeichen oder Semikola,", false},
           {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", false}}},
        {Axial_Import_File_Text, {1, 3, 10000}, L{}},
        {Axial_Import_Forces_Text, {0, 1, 10000}, L{}},
        {Axial_Import_File_Text, {0, 1, 10000}, L{}},
    };
    for (Case &c : cases) {
        int end_y = 0;
        L got = Labels(c.rows, &c.info, &end_y);
        if (c.rows == Axial_Import_File_Text && c.info.enabled && c.info.values == 3) {
            ASSERT_EQ(got.size(), 10u);
            EXPECT_EQ(got[7].first, "mit genau 3 Werten je Kombination eingelesen werden.");
            continue;
        }
        EXPECT_EQ(got, c.want) << c.info.values << " " << c.info.enabled;
        // The rows fill the dialogs' heights (140 and 210) without running out of them.
        EXPECT_LE(end_y, c.rows == Axial_Import_Forces_Text ? 140 : 210);
    }
    int end_y = 0;
    EXPECT_TRUE(Labels(Axial_Import_Forces_Text, nullptr, &end_y).empty());
    EXPECT_TRUE(Labels(Axial_Import_File_Text, nullptr, &end_y).empty());
    EXPECT_EQ(end_y, 20);
}

// Values in kN, names the rest of the line (a comma is a decimal point);
// stored in the record as N.
TEST_F(Loads_Fixture, FileImportAppendsItsRowsAfterOk)
{
    const std::string path = File("Kopfzeile\n#S\n5 Wind\n-7,5;Schnee links\n");
    axial_file_import_request = 1;
    Answer_Ok();
    Give_Path(path);
    EXPECT_EQ(Axial_Handle_Load_Page(), 2); // rows were added
    EXPECT_EQ(axial_file_import_request, 0);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    using R = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(Rows(), (R{{"LK 1", 12.5}, {"Wind", 5}, {"Schnee links", -7.5}}));
    Axial_Loads_From_Table(&rec);
    ASSERT_EQ(rec.load_count, 3);
    EXPECT_EQ(rec.loads[0].N_Ed, 12500);
    EXPECT_EQ(rec.loads[1].N_Ed, 5000);
    EXPECT_EQ(rec.loads[2].N_Ed, -7500);
    EXPECT_STREQ(rec.loads[2].name, "Schnee links");
}

TEST_F(Loads_Fixture, CancelledQuestionOrRefusedFileLeavesTheTable)
{
    using R = std::vector<std::pair<std::string, double>>;
    const R before{{"LK 1", 12.5}};
    // Cancel on the question: no file dialog follows.
    axial_file_import_request = 1;
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(FORM_KEY_ESC);
    EXPECT_EQ(Axial_Handle_Load_Page(), -1);
    EXPECT_EQ(axial_file_import_request, 0);
    EXPECT_EQ(Quorwin_Script_Pending(), 0u);
    EXPECT_EQ(Rows(), before);
    // Files refused whole (with their message) or without a row.
    const std::string kRefused = "Die Schnittgrößen wurden nicht eingelesen:\n",
                      kNone =
                          "Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das "
                          "Dateiformat.";
    std::string too_many = "#S\n";
    for (int i = 0; i < 10000; ++i) too_many += "1 LK\n";
    struct Case {
        std::string text, message;
    } cases[] = {
        {"#S\n1 a\n2 b\nzwei c\n", kRefused + "Zeile 4: der Wert ist keine Zahl."},
        {"#S\n1 " + std::string(41, 'n') + "\n",
         kRefused + "Zeile 2: die Bezeichnung ist länger als 40 Zeichen."},
        {"#S\n1e400 a\n", kRefused + "Zeile 2: der Wert ist keine Zahl."},
        // One row is in the table: 10000 more do not fit, and the box says that it counts.
        {too_many, kRefused + "Die Datei enthält mehr als 9999 Lastkombinationen:\nhöchstens 10000 je "
                              "Position, die Zeile der Tabelle zählt mit.\nBitte Zeilen der Tabelle "
                              "löschen (rotes Kreuz oder \"Tabelle löschen\") oder die Datei kürzen."},
        {"#T\n1 a\n", kNone},
        {"", kNone},
    };
    for (const Case &c : cases) {
        Quorwin_Clear_Message_Log();
        const std::string path = File(c.text);
        axial_file_import_request = 1;
        Answer_Ok();
        Give_Path(path);
        EXPECT_EQ(Axial_Handle_Load_Page(), -1);
        EXPECT_EQ(Rows(), before) << c.text.substr(0, 30);
        ASSERT_EQ(Quorwin_Message_Log().size(), 1u) << c.text.substr(0, 30);
        // The box shows each line of the message as a line of its own.
        std::string shown;
        for (const std::string &line : Quorwin_Message_Log()[0].lines)
            shown += (shown.empty() ? "" : "\n") + line;
        EXPECT_EQ(shown, c.message);
    }
}

// A file fits beside the rows of the table up to 10000 rows in all; one row
// more refuses it, naming the rows of the table that count and what to do.
TEST_F(Loads_Fixture, TheRowsOfTheTableCountTowardsTheMostAFileMayBring)
{
    struct Case {
        int table_rows;
        std::string refusal;
    } cases[] = {
        {0, "Die Datei enthält mehr als 10000 Lastkombinationen:\nhöchstens 10000 je Position.\nBitte die "
            "Datei kürzen."},
        {7, "Die Datei enthält mehr als 9993 Lastkombinationen:\nhöchstens 10000 je Position, die 7 Zeilen "
            "der Tabelle zählen mit.\nBitte Zeilen der Tabelle löschen (rotes Kreuz oder \"Tabelle "
            "löschen\") oder die Datei kürzen."},
        {9990, "Die Datei enthält mehr als 10 Lastkombinationen:\nhöchstens 10000 je Position, die 9990 "
               "Zeilen der Tabelle zählen mit.\nBitte Zeilen der Tabelle löschen (rotes Kreuz oder "
               "\"Tabelle löschen\") oder die Datei kürzen."},
    };
    std::vector<Axial_Load_Row> rows(AXIAL_MAX_LOADS);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table_rows);
        const int room = AXIAL_MAX_LOADS - c.table_rows;
        for (int n : {room, room + 1}) {
            std::string text = "#S\n";
            for (int i = 0; i < n; ++i) text += "1 LK\n";
            FILE *f = std::fopen(File(text).c_str(), "r");
            ASSERT_NE(f, nullptr);
            char error[256] = "";
            const int read = Axial_Read_Load_File(f, rows.data(), c.table_rows, error, sizeof error);
            std::fclose(f);
            EXPECT_EQ(read, n == room ? room : -1);
            EXPECT_EQ(std::string(error), n == room ? "" : c.refusal);
        }
    }
}

TEST_F(Loads_Fixture, FrameImportAsksAndThenFindsNoTool)
{
    axial_frame_import_request = 1;
    Answer_Ok();
    Quorwin_Record_Draws(1);
    EXPECT_EQ(Axial_Handle_Load_Page(), -1);
    Quorwin_Record_Draws(0);
    EXPECT_EQ(axial_frame_import_request, 0);
    bool asked = false;
    for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
        if (r.kind == QUORWIN_DRAW_TEXT && r.text == "ein Schnitt festgelegt sein.") asked = true;
    EXPECT_TRUE(asked);
    EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, double>>{{"LK 1", 12.5}}));
}
