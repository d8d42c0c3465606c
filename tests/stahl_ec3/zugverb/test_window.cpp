// The main window on the recording back end: the page loop run on the
// example butt-welded splice (ZV01_03: plates 20 x 140 and 20 x 160, S235,
// gamma_M0 1.0, combinations 520 kN and -180 kN) with scripted clicks and
// keys; the record after the loop, the utilisation after the recalculation
// and the input file after saving.
//
// The governing resistance of the splice is the plastic resistance of the
// weaker plate (full-penetration butt weld, EN 1993-1-8 4.7.1):
// N_pl,Rd = t1 b1 f_y / gamma_M0.
#include <gtest/gtest.h>

#include "mtools/oliframe.h"
#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/nachweis.h"
#include "platform/kiv.h"
#include "platform/quortrace.h"
#include "platform/quorwait.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "platform/syserror.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialloads.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialpage.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "ui/formkit.h"
#include "ui/iconbar.h"
#include "ui/maskpal.h"
#include "ui/tabedit.h"
#include "ui/textfile.h"
#include "zvtest.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct Point {
    int x = -1, y = -1;
};

// The form area of the window (as the start-up places it).
constexpr int kAreaLeft = 9, kAreaTop = 55;

struct Window_Fixture : ::testing::Test {
    fs::path dir;

    // The folder of the position's files.
    virtual fs::path Folder() const { return zvtest::Test_Dir("window"); }

    void SetUp() override
    {
        dir = Folder();
        zvtest::Set_Desktop(dir);
        for (const char *ext : {".INP", ".TXT"})
            fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel") / (std::string("ZV01_03") + ext),
                          dir / (std::string("ZV01_03") + ext));
        // The steps of the start-up before the window.
        snprintf(component_key, sizeof component_key, "%s", (dir / "ZV01").c_str());
        ASSERT_NE(Util_Set_Base_Path(component_key), nullptr);
        KIVSetCurrentObject(component_key, 1, 3, 3);
        Axial_Build_File_Names(component_key, 3, 3);
        ASSERT_EQ(Util_Read_Position_File(component_key), 0);
        snprintf(exec_path, sizeof exec_path, "%s", ZV_SOURCE_DIR "/data");
        snprintf(private_data_path, sizeof private_data_path, "%s", ZV_SOURCE_DIR "/data/Orvo-Marto");
        Quorwin_Script_Clear();
        Form_Delete_All_Areas();
        ASSERT_TRUE(Init_Grafik_Mode());
        Init_RFont();
        Form_Init_Palette();
        axial_main_rec.loads = nullptr;
        axial_main_rec.results = nullptr;
        axial_current_page = 1;
        axial_results_current = 0;
        axial_many_loads_hint_pending = 1;
        ASSERT_EQ(Axial_Read_Input_File(), 0);
    }
    void TearDown() override
    {
        Axial_Loads_From_Table(&axial_main_rec);
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
        Axial_Free(&axial_main_rec);
    }

    // Builds page 1 or 4 as the loop builds it and gives the screen point
    // that opens the field bound to the value (or the n-th load cell, from
    // 0, for null), to click before the loop runs.
    Point Field(int page, const void *bound, int load_cell = 0)
    {
        const int probe = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        if (page == 1)
            Axial_Build_Input_Page(probe, 0, 0, NPIXEL_X - 30);
        else
            Axial_Build_Forces_Page(probe, 0, 0, NPIXEL_X - 30);
        Point p;
        int cell = 0;
        for (Form_Item_Rec *it = Form_Area(probe)->first; it; it = it->next) {
            const bool hit =
                bound ? (it->bound_double == bound || it->bound_int == bound) && it->type != FORM_LABEL
                      : it->type == FORM_NUMBER_FIELD && cell++ == load_cell;
            if (hit && (it->type == FORM_NUMBER_FIELD || it->type == FORM_CHOICE_LIST)) {
                p = {kAreaLeft + it->x1 + 5, kAreaTop + it->y1 - 4};
                break;
            }
        }
        // The loop builds the page anew: the probe leaves nothing behind.
        Axial_Loads_From_Table(&axial_main_rec);
        Form_Delete_All_Areas();
        Axial_Sync_From_Mask(&axial_main_rec);
        return p;
    }

    // The screen point of the radio button of page 1 that sets the value.
    Point Radio(const int *bound, int value)
    {
        const int probe = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        Axial_Build_Input_Page(probe, 0, 0, NPIXEL_X - 30);
        Point p;
        for (Form_Item_Rec *it = Form_Area(probe)->first; it; it = it->next)
            if (it->type == FORM_RADIO_BUTTON && it->bound_int == bound && it->extra == value)
                p = {kAreaLeft + it->x1 - 10, kAreaTop + it->y1 - 4};
        Form_Delete_All_Areas();
        Axial_Sync_From_Mask(&axial_main_rec);
        return p;
    }

    // The centre of the button with the caption (its tooltip) on page 4.
    Point Button(const char *caption)
    {
        const int probe = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        Axial_Build_Forces_Page(probe, 0, 0, NPIXEL_X - 30);
        Point p;
        for (Form_Item_Rec *it = Form_Area(probe)->first; it; it = it->next)
            if (const char *tip = it->type == FORM_BUTTON           ? it->text
                                  : it->type == FORM_PICTURE_BUTTON ? it->text2
                                                                    : nullptr;
                tip && std::string(tip) == caption)
                p = {kAreaLeft + (it->x1 + it->x2) / 2, kAreaTop + (it->y1 + it->y2) / 2};
        Axial_Loads_From_Table(&axial_main_rec);
        Form_Delete_All_Areas();
        Axial_Sync_From_Mask(&axial_main_rec);
        return p;
    }

    static void Type_Number(Point p, const char *text)
    {
        Quorwin_Script_Click(p.x, p.y);
        for (int i = 0; i < 12; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(text);
        Quorwin_Script_Key(FORM_KEY_ENTER); // on to the next field
        Quorwin_Script_Key(FORM_KEY_ESC);   // which is left as it is
    }
    // The tabs: page 1 at the left, page 4 beside it.
    static void Tab(int page) { Quorwin_Script_Click(page == 1 ? 24 : 154, 43); }
    // A press on a button of the icon bar (its x offset in the bar).
    static void Icon(int offset)
    {
        const int x = NPIXEL_X - 428 + offset + 10, y = 25;
        Quorwin_Script_Move(x, y); // enters the bar
        Quorwin_Script_Move(x, y); // over the button
        Quorwin_Script_Press(1);
        Quorwin_Script_Release(1);
    }
    // "Ende", and in the exit dialog Enter on its first choice, "speichern und beenden".
    static void Save_And_End()
    {
        Icon(380);
        Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
        Quorwin_Script_Key(FORM_KEY_ENTER);
    }
    // Runs the loop; a script that ends closes the window, which asks
    // "Aktuelle Bearbeitung abbrechen?" and is answered yes.
    static int Run()
    {
        Quorwin_Push_Answer(1);
        return Axial_Run_Window();
    }

    // The example as it was at the start, for the next case of a table:
    // the table and the areas of the last run gone, the input file copied anew.
    void Start_Again()
    {
        Axial_Loads_From_Table(&axial_main_rec);
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
        Quorwin_Clear_Message_Log();
        fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_03.INP"), Input_File(),
                      fs::copy_options::overwrite_existing);
        axial_current_page = 1;
        ASSERT_EQ(Axial_Read_Input_File(), 0);
    }

    // Page 4 built into an area of the window's place and shown, as the
    // loop shows it.
    static int Shown_Page_Four()
    {
        axial_current_page = 4;
        const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        Form_Set_Area_Active(area, 1);
        Form_Clear_Area(area);
        Axial_Build_Forces_Page(area, 0, 0, NPIXEL_X - 30);
        Form_Show_Area(area);
        return area;
    }

    fs::path Input_File() const { return dir / "ZV01_03.INP"; }
    // The record as the input file holds it.
    bool Read_Saved(Axial_Rec *saved) const
    {
        FILE *f = fopen(Input_File().c_str(), "r");
        if (!f) return false;
        const bool ok = Axial_Read_Record(f, saved) == 0;
        fclose(f);
        return ok;
    }
};

// The tension resistance of a plate t x b without holes in N (EN 1993-1-1
// 6.2.3): the smaller of N_pl,Rd = A f_y / gamma_M0 (gamma_M0 = 1.0) and
// N_u,Rd = 0.9 A f_u / gamma_M2 (gamma_M2 = 1.25).
double N_t(double t, double b, double f_y, double f_u)
{
    return std::min(t * b * f_y / 1.0, 0.9 * t * b * f_u / 1.25);
}

} // namespace

TEST_F(Window_Fixture, APlateThicknessTypedOnPageOneReachesTheRecordAndTheUtilisation)
{
    ASSERT_EQ(axial_main_rec.auto_calc, 1);
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "10");
    EXPECT_EQ(Run(), 0);
    EXPECT_DOUBLE_EQ(axial_main_rec.plate_1.t, 10.0);
    EXPECT_DOUBLE_EQ(axial_main_rec.plate_1.b, 140.0); // the next field, left with Esc
    EXPECT_EQ(axial_results_current, 1);
    // N_pl = 10 x 140 x 235 = 329 kN < N_u = 0.9 x 1400 x 360 / 1.25 = 362.9 kN:
    // 520 / 329 = 1.5805
    EXPECT_NEAR(axial_main_rec.max_utilisation, 520e3 / N_t(10, 140, 235, 360), 1e-9);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 1.5805, 1e-4);
    // Closed without saving: the file keeps 20 mm.
    Axial_Rec saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_DOUBLE_EQ(saved.plate_1.t, 20.0);
    Axial_Free(&saved);
}

TEST_F(Window_Fixture, AGradePickedFromTheListChangesTheStrengthOfTheCheck)
{
    Point list = Field(1, &axial_main_rec.material.grade);
    ASSERT_GE(list.x, 0);
    Quorwin_Script_Click(list.x, list.y);
    Quorwin_Script_Key(FORM_KEY_DOWN); // S275
    Quorwin_Script_Key(FORM_KEY_DOWN); // S355
    Quorwin_Script_Key(FORM_KEY_ENTER);
    Quorwin_Script_Key(FORM_KEY_ESC);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(axial_main_rec.material.grade, 2);
    // S355 (f_y 355, f_u 490): N_u = 0.9 x 2800 x 490 / 1.25 = 987.8 kN governs
    // over N_pl = 2800 x 355 = 994 kN: 520 / 987.8 = 0.5264
    EXPECT_NEAR(axial_main_rec.max_utilisation, 520e3 / N_t(20, 140, 355, 490), 1e-9);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 0.5264, 1e-4);
}

TEST_F(Window_Fixture, LoadRowsEditedDeletedAndAddedOnPageFourReachTheRecord)
{
    Point n1 = Field(4, nullptr, 0), n2 = Field(4, nullptr, 1);
    ASSERT_GE(n1.x, 0);
    ASSERT_EQ(n2.y - n1.y, 22); // rows 22 apart
    // The table's left edge and row tops: the N_Ed cell is 47 right of the
    // left and its base line 10 below the row top.
    const int left = n1.x - 5 - 47, row1 = n1.y + 4 - 10;
    auto row_top = [&](int n) { return row1 + (n - 1) * 22; };
    Tab(4);
    Type_Number(n1, "600");
    Quorwin_Script_Click(left + 5, row_top(2) + 5);  // "Zeile löschen" of row 2,
    Quorwin_Push_Answer(1);                          // asked first and answered yes
    Quorwin_Script_Click(left + 10, row_top(2) + 5); // the append band, now below row 1
    Tab(1);
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(zvtest::Messages().find("Soll die Zeile 2 gelöscht werden?"), std::string::npos);
    ASSERT_EQ(axial_main_rec.load_count, 2);
    EXPECT_DOUBLE_EQ(axial_main_rec.loads[0].N_Ed, 600e3);
    EXPECT_STREQ(axial_main_rec.loads[0].name, "LK 1 ständig + Schnee");
    EXPECT_DOUBLE_EQ(axial_main_rec.loads[1].N_Ed, 0.0); // the template row
    EXPECT_EQ(std::string(axial_main_rec.loads[1].name).find_first_not_of(' '), std::string::npos);
    // N_pl = 20 x 140 x 235 = 658 kN < N_u = 725.8 kN: 600 / 658 = 0.9119
    EXPECT_NEAR(axial_main_rec.max_utilisation, 600e3 / N_t(20, 140, 235, 360), 1e-9);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 0.9119, 1e-4);
}

TEST_F(Window_Fixture, TheTableIsClearedAndARowDeletedOnlyWhenTheQuestionIsAnsweredYes)
{
    const Point clear = Button("Tabelle löschen");
    const Point n1 = Field(4, nullptr, 0);
    ASSERT_GE(clear.x, 0);
    ASSERT_GE(n1.x, 0);
    // The red cross of row 1 at the table's left edge (47 left of the N_Ed
    // cell), in the row's band.
    const Point delete_row_1 = {n1.x - 5 - 47 + 5, n1.y + 4 - 10 + 5};
    struct Case {
        const char *what;
        Point press;
        const char *question;
        int answer;
        std::vector<double> loads; // N_Ed of the combinations after the loop
    };
    const Case cases[] = {
        // The cleared table gives one blank combination of 0 N.
        {"clear, yes", clear, "Sollen alle Lastkombinationen der Tabelle gelöscht werden?", 1, {0.0}},
        {"clear, no",
         clear,
         "Sollen alle Lastkombinationen der Tabelle gelöscht werden?",
         0,
         {520e3, -180e3}},
        {"delete, yes", delete_row_1, "Soll die Zeile 1 gelöscht werden?", 1, {-180e3}},
        {"delete, no", delete_row_1, "Soll die Zeile 1 gelöscht werden?", 0, {520e3, -180e3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Start_Again();
        Tab(4);
        Quorwin_Script_Click(c.press.x, c.press.y);
        Quorwin_Push_Answer(c.answer);
        Tab(1); // the next click goes to the tabs, not to page 4
        EXPECT_EQ(Run(), 0);
        EXPECT_NE(zvtest::Messages().find(c.question), std::string::npos) << zvtest::Messages();
        // Enter keeps what the question would delete.
        const std::vector<Quorwin_Message_Rec> &log = Quorwin_Message_Log();
        const auto asked = std::find_if(log.begin(), log.end(), [&](const Quorwin_Message_Rec &m) {
            return !m.lines.empty() && m.lines[0] == c.question;
        });
        ASSERT_NE(asked, log.end());
        EXPECT_EQ(asked->title, "Nachfrage");
        EXPECT_EQ(asked->enter_answer, 0);
        std::vector<double> loads;
        for (int i = 0; i < axial_main_rec.load_count; ++i) loads.push_back(axial_main_rec.loads[i].N_Ed);
        EXPECT_EQ(loads, c.loads);
    }
}

TEST_F(Window_Fixture, SavingAtTheEndWritesTheEditedInputFile)
{
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "12,5");
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    Axial_Rec saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_DOUBLE_EQ(saved.plate_1.t, 12.5);
    EXPECT_DOUBLE_EQ(saved.plate_2.t, 20.0);
    ASSERT_EQ(saved.load_count, 2);
    EXPECT_DOUBLE_EQ(saved.loads[0].N_Ed, 520e3);
    EXPECT_DOUBLE_EQ(saved.loads[1].N_Ed, -180e3);
    Axial_Free(&saved);
    EXPECT_EQ(zvtest::Messages(), "");
}

TEST_F(Window_Fixture, EnterInTheExitDialogSavesWhateverKeysCameBeforeAndWhereverThePointerIs)
{
    const Point t1 = Field(1, &axial_main_rec.plate_1.t);
    struct Case {
        int page;       // where the keys are pressed, the pointer over the page
        int escapes;    // Esc pressed there
        bool to_centre; // the pointer moved onto the dialog before Enter
    };
    const Case cases[] = {{1, 0, false}, {1, 2, true}, {1, 3, false}, {4, 2, true}, {4, 5, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", " << c.escapes << " x Esc");
        Start_Again();
        Type_Number(t1, "10");
        if (c.page == 4) Tab(4);
        Quorwin_Script_Move(600, 600);
        for (int i = 0; i < c.escapes; ++i) Quorwin_Script_Key(FORM_KEY_ESC);
        Quorwin_Script_Text("x"); // a key no area takes
        Icon(380);
        if (c.to_centre) Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
        Quorwin_Script_Key(FORM_KEY_ENTER);
        EXPECT_EQ(Run(), 1);
        Axial_Rec saved{};
        ASSERT_TRUE(Read_Saved(&saved));
        EXPECT_DOUBLE_EQ(saved.plate_1.t, 10.0);
        Axial_Free(&saved);
    }
}

TEST_F(Window_Fixture, EscClosesEveryDialogWhereverThePointerIs)
{
    // The print options and the exit dialog, Esc pressed with the pointer
    // still on the button that opened them. Then "Ende" and Enter saves:
    // a dialog left open would take that Enter (the print options) or
    // the script would end in it.
    for (int offset : {155, 380}) {
        SCOPED_TRACE(offset);
        Start_Again();
        Icon(offset);
        Quorwin_Script_Key(FORM_KEY_ESC);
        Quorwin_Script_Move(600, 600); // out of the bar, to enter it again
        Save_And_End();
        EXPECT_EQ(Run(), 1);
    }
}

TEST_F(Window_Fixture, ARefusedSaveKeepsTheOldFileAndSaysSo)
{
    const std::string before = zvtest::Read_File(Input_File());
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "10");
    Save_And_End();
    int code;
    {
        zvtest::File_Size_Limit limit(64); // no file can grow past 64 bytes
        code = Run();
    }
    // The window stays after the message; the script's end closes it with
    // "Aktuelle Bearbeitung abbrechen?" answered yes: ended without saving.
    EXPECT_EQ(code, AXIAL_EXIT_NOT_SAVED);
    EXPECT_EQ(zvtest::Read_File(Input_File()), before);
    const std::string messages = zvtest::Messages();
    // The box names the file and what the system said: the write past the
    // limit fails with EFBIG.
    const size_t refused = messages.find("[Speichern]\nDie Eingabedaten konnten nicht gespeichert werden:\n" +
                                         Input_File().string() + "\nUrsache: Datei zu groß" +
                                         "\nDie bisherige Datei bleibt erhalten.\n");
    ASSERT_NE(refused, std::string::npos) << messages;
    EXPECT_NE(messages.find("Aktuelle Bearbeitung abbrechen?", refused), std::string::npos) << messages;
    EXPECT_FALSE(fs::exists(dir / "ZV01_03.OLI"));        // no report of an input that was not saved
    for (const auto &entry : fs::directory_iterator(dir)) // no temporary file left
        EXPECT_EQ(entry.path().filename().string().find(".ZV01_03.INP"), std::string::npos) << entry.path();
}

// A report its owner made read-only (a signed report frozen) stops the save
// before anything is written: the input file it was written from stays too,
// and the box names the report with the reason. "Vorschau" writes nothing
// either and says the same; an export onto a read-only file is refused with
// that reason. Judged by the file's bits, so also where root runs the tests.
TEST_F(Window_Fixture, AReadOnlyReportStopsTheSaveThePreviewAndAnExportWithABox)
{
    const std::string input = zvtest::Read_File(Input_File());
    const fs::path report = dir / "ZV01_03.OLI";
    zvtest::Write_File(report, "signiert\n");
    fs::permissions(report, fs::perms::owner_read | fs::perms::group_read);
    const std::string named =
        "Die Druckliste kann nicht geschrieben werden:\n" + report.string() + "\nUrsache: schreibgeschützt\n";
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "10");
    Save_And_End();
    EXPECT_EQ(Run(), AXIAL_EXIT_NOT_SAVED) << "the window stays after the box";
    EXPECT_NE(zvtest::Messages().find("[Speichern]\n" + named +
                                      "Die Eingabedaten wurden nicht gespeichert,\ndie bisherigen Dateien "
                                      "bleiben erhalten.\n"),
              std::string::npos)
        << zvtest::Messages();
    EXPECT_EQ(zvtest::Read_File(Input_File()), input);
    EXPECT_EQ(zvtest::Read_File(report), "signiert\n");

    Start_Again();
    Icon(200); // "Vorschau"
    Quorwin_Script_Move(600, 600);
    EXPECT_EQ(Run(), AXIAL_EXIT_NOT_SAVED);
    EXPECT_NE(zvtest::Messages().find("[Vorschau]\n" + named +
                                      "Die Druckliste und ihre Plotdateien bleiben, wie sie waren.\n"),
              std::string::npos)
        << zvtest::Messages();
    EXPECT_EQ(zvtest::Read_File(report), "signiert\n");
    EXPECT_FALSE(fs::exists(dir / "ZV01_03.html"));
    for (const auto &entry : fs::directory_iterator(dir)) // no temporary file left
        EXPECT_EQ(entry.path().filename().string().find(".ZV01_03."), std::string::npos) << entry.path();

    // Writable again, the save writes the report.
    fs::permissions(report, fs::perms::owner_write, fs::perm_options::add);
    Start_Again();
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(zvtest::Read_File(report), "signiert\n");
}

TEST_F(Window_Fixture, ACommandOfTheIconBarAfterAnotherOneWithoutLeavingTheBar)
{
    // "Vorschau" writes the document; then "Ende" right beside it, the
    // pointer staying in the bar, still reaches its button.
    Icon(200);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(fs::exists(dir / "ZV01_03.OLI"));
    EXPECT_TRUE(fs::exists(dir / "ZV01_03.html"));
}

// One click on a button of the icon bar while a field editor is open ends
// the edit as a click elsewhere does (the value stored when the field takes
// it, refused with its message when not) and, where the value stands, serves
// the button's command: "Ende" opens the exit dialog, whose Enter saves.
TEST_F(Window_Fixture, OneClickOnTheIconBarEndsTheFieldEditorAndServesItsCommand)
{
    const Point t1 = Field(1, &axial_main_rec.plate_1.t), n1 = Field(4, nullptr, 0);
    ASSERT_GE(t1.x, 0);
    ASSERT_GE(n1.x, 0);
    struct Case {
        const char *what;
        int page; // 1: the thickness t1 typed, 4: N_Ed of the first combination in kN
        const char *typed;
        int icon;            // the button's offset in the bar: 380 "Ende", 335 "Hilfe"
        int code;            // the window's exit code after Enter and the script's end
        double value;        // t1 in mm or N_Ed in N, in the record after the run
        double saved;        // the same in the input file
        const char *message; // a line of a message box ("" none)
        bool exit_dialog;    // "BEARBEITUNG BEENDEN" drawn
    };
    const Case cases[] = {
        {"Ende, a thickness", 1, "12,5", 380, AXIAL_EXIT_SAVED, 12.5, 12.5, "", true},
        {"Ende, a force", 4, "600", 380, AXIAL_EXIT_SAVED, 600e3, 600e3, "", true},
        // Refused: the old 20 mm stays, the refusal is shown and no dialog;
        // the Enter meant for it goes to the page, the script's end closes
        // the window without saving.
        {"Ende, no number", 1, "12x", 380, AXIAL_EXIT_NOT_SAVED, 20, 20, "Eingabe »12x« ist keine Zahl",
         false},
        {"Ende, out of the field's range", 1, "-3", 380, AXIAL_EXIT_NOT_SAVED, 20, 20,
         "Der Wert muss mindestens 0 sein", false},
        // Another command of the bar the same way: the help of page 1.
        {"Hilfe, a thickness", 1, "12,5", 335, AXIAL_EXIT_NOT_SAVED, 12.5, 20,
         "Für die Seite \"Anschluss\" ist keine Hilfe verfügbar:", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Start_Again();
        if (c.page == 4) Tab(4);
        const Point field = c.page == 1 ? t1 : n1;
        Quorwin_Script_Click(field.x, field.y);
        for (int i = 0; i < 12; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(c.typed);
        Icon(c.icon); // the editor still open
        Quorwin_Script_Key(FORM_KEY_ENTER);
        Quorwin_Record_Draws(1);
        const int code = Run();
        Quorwin_Record_Draws(0);
        EXPECT_EQ(code, c.code);
        bool exit_dialog = false;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            exit_dialog = exit_dialog || d.text == "BEARBEITUNG BEENDEN";
        EXPECT_EQ(exit_dialog, c.exit_dialog);
        const std::string messages = zvtest::Messages();
        if (*c.message) {
            EXPECT_NE(messages.find(c.message), std::string::npos) << messages;
        } else {
            EXPECT_EQ(messages, "");
        }
        Axial_Rec saved{};
        ASSERT_TRUE(Read_Saved(&saved));
        if (c.page == 1) {
            EXPECT_DOUBLE_EQ(axial_main_rec.plate_1.t, c.value);
            EXPECT_DOUBLE_EQ(saved.plate_1.t, c.saved);
        } else {
            EXPECT_DOUBLE_EQ(axial_main_rec.loads[0].N_Ed, c.value);
            EXPECT_DOUBLE_EQ(saved.loads[0].N_Ed, c.saved);
        }
        Axial_Free(&saved);
    }
}

namespace {

// What the field editor does when it stores a value and goes on: the area's
// stored callback where it has one (page 1 calculates there), then the area
// drawn anew.
void Store_And_Redraw(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (a->stored_fct) a->stored_fct(a->stored_data);
    Form_Redraw_Area(area);
}

} // namespace

TEST_F(Window_Fixture, TheUtilisationRowFollowsEachValueTheFieldEditorStores)
{
    // Page 1 as the loop builds it after a recalculation.
    Axial_Recalculate();
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    auto build = [&] {
        Form_Set_Area_Active(area, 1);
        Form_Clear_Area(area);
        Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
        Form_Show_Area(area);
    };
    build();
    int row_y = -1, row_x = -1;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
        if (it->type == FORM_LABEL && std::string(it->text) == "Maximale Ausnutzung") {
            row_x = kAreaLeft + it->x1;
            row_y = kAreaTop + it->y1;
        }
    ASSERT_GE(row_y, 0);
    // Pixels of a colour where the number and its verdict stand.
    auto pixels = [&](int colour) {
        int n = 0;
        for (int y = row_y - 12; y <= row_y + 3; ++y)
            for (int x = row_x + 210; x <= row_x + 400; ++x) n += Quorwin_Pixel(x, y) == colour;
        return n;
    };
    const int blue = 0x0402fc, red = 0xff0000;
    EXPECT_GT(pixels(blue), 0); // 0.790 <= 1 ok
    // Typed into t1, the editor gone on to the next field (which redraws
    // the area): calculated at once, 1.581 > 1 in red.
    axial_main_rec.plate_1.t = 10;
    Store_And_Redraw(area);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 520e3 / N_t(10, 140, 235, 360), 1e-9);
    EXPECT_GT(pixels(red), 0);
    EXPECT_EQ(pixels(blue), 0);
    // The editor left: the page built anew shows the same.
    Axial_Recalculate();
    build();
    EXPECT_GT(pixels(red), 0);
    EXPECT_EQ(pixels(blue), 0);
    // Back to 20 mm under the editor: 0.790 in blue again.
    axial_main_rec.plate_1.t = 20;
    Store_And_Redraw(area);
    EXPECT_GT(pixels(blue), 0);
    EXPECT_EQ(pixels(red), 0);
}

TEST_F(Window_Fixture, TheRowUtilisationsFollowEachForceTheTableEditorStores)
{
    // Page 4 as the loop builds it after a recalculation.
    Axial_Recalculate();
    const int area = Shown_Page_Four();
    int head_x = -1, head_y = -1;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
        if (it->type == FORM_LABEL && std::string(it->text) == "U") {
            head_x = kAreaLeft + it->x1;
            head_y = kAreaTop + it->y1;
        }
    ASSERT_GE(head_x, 0);
    // Pixels of a colour in the number frame and the verdict of row n (from 0).
    auto pixels = [&](int n, int colour) {
        int count = 0;
        const int row = head_y + 10 + 22 * n + 10;
        for (int y = row - 12; y <= row + 3; ++y)
            for (int x = head_x; x <= head_x + 170; ++x) count += Quorwin_Pixel(x, y) == colour;
        return count;
    };
    const int blue = 0x0402fc, red = 0xff0000;
    EXPECT_GT(pixels(0, blue), 0); // 520 / 658 = 0.790 <= 1
    // The editor stores 700 kN in row 1 and goes on to row 2 (the area is
    // redrawn): N_pl = 20 x 140 x 235 = 658 kN, 700 / 658 = 1.064 > 1 in red.
    ASSERT_GE(axial_load_table, 0);
    static_cast<Axial_Load_Row *>(Table_First_Row(axial_load_table))->N_Ed_kN = 700;
    Store_And_Redraw(area);
    EXPECT_GE(axial_load_table, 0); // the table stays under the editor
    ASSERT_GE(axial_main_rec.result_count, 1);
    EXPECT_NEAR(axial_main_rec.results[0].utilisation, 700e3 / N_t(20, 140, 235, 360), 1e-9);
    EXPECT_NEAR(axial_main_rec.results[0].utilisation, 1.0638, 1e-4);
    EXPECT_GT(pixels(0, red), 0);
    EXPECT_EQ(pixels(0, blue), 0);
}

TEST_F(Window_Fixture, TheSketchFollowsEachValueTheFieldEditorStores)
{
    // Page 1 as the loop builds it after a recalculation; the sketch draws
    // the butt weld from the component record the calculation fills.
    Axial_Recalculate();
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Form_Set_Area_Active(area, 1);
    Form_Clear_Area(area);
    Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
    Form_Show_Area(area);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.plate_1.t, 20.0);
    // Typed into t1, the editor gone on to the next field (the area redrawn).
    axial_main_rec.plate_1.t = 10;
    Store_And_Redraw(area);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.plate_1.t, 10.0);
    EXPECT_DOUBLE_EQ(axial_comp_rec.comp19.weld.a, 10.0); // min(t1, t2)
}

TEST_F(Window_Fixture, PagesNameTheOpenPositionAndAnnexAndTheLoadColumnsWithTheirUnits)
{
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    auto labels = [&] {
        std::vector<std::string> v;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_LABEL) v.push_back(it->text);
        return v;
    };
    auto has = [](const std::vector<std::string> &v, const std::string &text) {
        return std::find(v.begin(), v.end(), text) != v.end();
    };
    Form_Clear_Area(area);
    Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
    // ZV01_03.TXT: position 3, "Zugstab, Stumpfstoß"; the example takes the German annex.
    const std::string open =
        std::string("Position 3: Zugstab, Stumpfsto\xE1      Nationaler Anhang: Deutschland");
    EXPECT_TRUE(has(labels(), open)) << open;
    Form_Clear_Area(area);
    axial_current_page = 4;
    Axial_Build_Forces_Page(area, 0, 0, NPIXEL_X - 30);
    const auto head = labels();
    for (const char *text : {"N", "Ed", "[kN]", "Bezeichnung"}) EXPECT_TRUE(has(head, text)) << text;
}

namespace {

// What page 1 draws when it is built and shown.
std::vector<Quorwin_Draw_Rec> Page_Draws(int area)
{
    Quorwin_Record_Draws(1);
    Form_Set_Area_Active(area, 1);
    Form_Clear_Area(area);
    Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
    Form_Show_Area(area);
    Quorwin_Record_Draws(0);
    return Quorwin_Draw_Log();
}

// The texts page 1 draws in a colour, in drawing order.
std::vector<std::string> Page_Texts(int area, int colour)
{
    std::vector<std::string> texts;
    for (const Quorwin_Draw_Rec &d : Page_Draws(area))
        if (d.kind == QUORWIN_DRAW_TEXT && d.colour == colour) texts.push_back(d.text);
    return texts;
}

bool Has(const std::vector<std::string> &texts, const std::string &part)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string &t) { return t.find(part) != std::string::npos; });
}

// The page's lines joined as one text, as they read.
std::string Joined(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const std::string &t : texts) joined += (joined.empty() ? "" : " ") + t;
    return joined;
}

// No line of the page breaks a sign "=" from its name or value, nor a
// standard's name from its number and clause.
void Expect_Wrapped_At_Words(const std::vector<std::string> &texts)
{
    const auto ends = [](const std::string &t, const std::string &end) {
        return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
    };
    for (const std::string &t : texts) {
        EXPECT_FALSE(ends(t, " =") || ends(t, "EN") || ends(t, "1993-1-8")) << t;
        EXPECT_NE(t.rfind("= ", 0), 0u) << t;
    }
}

// Reads an example position into the record, between the mask's two
// conversions as the page reads a file.
// Page 4 built and shown in a fresh form area with its draws recorded
// (Quorwin_Draw_Log).
void Draw_Page_Four()
{
    axial_current_page = 4;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Quorwin_Record_Draws(1);
    Form_Set_Area_Active(area, 1);
    Form_Clear_Area(area);
    Axial_Build_Forces_Page(area, 0, 0, NPIXEL_X - 30);
    Form_Show_Area(area);
    Quorwin_Record_Draws(0);
}

// Reads a position's input file into the record, as Read_Example does.
bool Read_Position(const fs::path &input)
{
    FILE *f = fopen(input.c_str(), "r");
    if (!f) return false;
    Axial_Sync_From_Mask(&axial_main_rec);
    const int result = Axial_Read_Record(f, &axial_main_rec);
    fclose(f);
    return result == 0;
}

bool Read_Example(const char *example)
{
    return Read_Position(fs::path(ZV_SOURCE_DIR "/data/beispiel") / (std::string(example) + ".INP"));
}

} // namespace

TEST_F(Window_Fixture, AFailedCalculationShowsItsReasonsWhereTheUtilisationStands)
{
    struct Case {
        const char *what;
        const char *example; // read into the record
        void (*change)(Axial_Rec *);
        const char *reason;  // a line drawn below the row
        const char *verdict; // the row's, the report's
    };
    // A refused input verifies nothing; a rule of the weld that leaves no
    // weld to verify is judged per combination and fails it, as the report says.
    const char *const refused = "Fehler in den Eingabedaten", *const failed =
                                                                  "Tragfähigkeit nicht gewährleistet";
    const Case cases[] = {
        // ZV01_01: M16, d0 = 16 + 2 = 18 mm. e1 = 10 mm lies beyond the hole's
        // edge (d0/2 = 9 mm), so the record passes; the hinged module refuses
        // it: e1 >= 1.2 d0 = 21.6 mm (EN 1993-1-8 Table 3.3).
        // The module's e1 is the page's e_x,1.
        {"module", "ZV01_01", [](Axial_Rec *r) { r->e_x1 = 10; }, "ex,1 = 10.0 mm < 1.2×d0 = 21.6 mm",
         refused},
        // e1 = 8 mm <= d0/2 = 9 mm: the edge cuts the hole, the record's own check.
        {"record, edge", "ZV01_01", [](Axial_Rec *r) { r->e_x1 = 8; },
         "Schraubenabstand zum Blechrand ex,1 = 8 mm <= d0/2 = 9 mm", refused},
        // ZV01_04, the T-joint: a throat of 2 mm is in the record's range but
        // below the minimum a >= 3 mm of the weld's rules (EN 1993-1-8
        // 4.5.2(2)), which the module applies per combination.
        {"weld rule, throat", "ZV01_04", [](Axial_Rec *r) { r->a_w = 2; },
         "Nahtdicke a = 2.0 mm < amin = 3 mm", failed},
        // A weld of 5 mm carries nothing: l_eff = 5 mm < 30 mm (EN 1993-1-8
        // 4.5.1(2)), and no weld of the group is left.
        {"weld rule, length", "ZV01_04", [](Axial_Rec *r) { r->l_w = 5; },
         "wirksame Nahtlänge leff = 5.0 mm < 30 mm", failed},
        // The last one: the page goes on from it below.
        {"record, range", "ZV01_03", [](Axial_Rec *r) { r->plate_1.t = 0; },
         "Blechdicke t1 = 0 mm liegt nicht zwischen 1 und 200 mm", refused},
    };
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Read_Example(c.example));
        c.change(&axial_main_rec);
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        EXPECT_EQ(axial_main_rec.calc_error, 1);
        const std::vector<std::string> texts = Page_Texts(area, red);
        EXPECT_TRUE(Has(texts, c.verdict)) << testing::PrintToString(texts);
        EXPECT_FALSE(Has(texts, c.verdict == refused ? failed : refused)) << testing::PrintToString(texts);
        EXPECT_TRUE(Has(texts, c.reason)) << testing::PrintToString(texts);
        EXPECT_FALSE(Has(texts, "XXXXXX"));
        // A clause stays with "EN 1993-1-8", a value with its "=".
        Expect_Wrapped_At_Words(texts);
        // Only the clause that fails: the maximum 4×t + 40 mm = 120 mm holds.
        EXPECT_FALSE(Has(texts, "4×t")) << testing::PrintToString(texts);
    }
    auto drawn_texts = [&] {
        Quorwin_Record_Draws(1);
        Form_Redraw_Area(area);
        Quorwin_Record_Draws(0);
        std::vector<std::string> drawn;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_TEXT) drawn.push_back(d.text);
        return drawn;
    };
    // A drawing computes nothing: the value changed without the editor
    // storing it leaves the page as it was.
    axial_main_rec.plate_1.t = 20;
    EXPECT_FALSE(Has(drawn_texts(), "0.790"));
    // The last one typed right under the field editor, which stores the
    // value (the area's stored callback, where the page calculates once) and
    // draws the area anew: t1 = 20 mm again, the plate's stress governs as
    // before, sigma = 520 kN / (20 x 140 mm^2) = 185.7 N/mm^2, 185.7 / 235 = 0.790.
    Form_Area_Rec *a = Form_Area(area);
    ASSERT_NE(a->stored_fct, nullptr);
    a->stored_fct(a->stored_data);
    const std::vector<std::string> drawn = drawn_texts();
    EXPECT_TRUE(Has(drawn, "0.790")) << testing::PrintToString(drawn);
    EXPECT_FALSE(Has(drawn, "liegt nicht zwischen"));
    EXPECT_TRUE(Axial_Take_Edit_Calculated()); // the loop does not calculate the same edit again
    EXPECT_FALSE(Axial_Take_Edit_Calculated());
}

// The row states the verdict the reviewed report closes with, where the
// calculation gives no utilisation: ZT60_01's slot too near the edge is an
// input the splice refuses ("Fehler in den Eingabedaten  ê  Nachweise werden
// nicht geführt"); the holes of ZT62_01 (a slot along the force: no bearing
// resistance), ZT63_01 and ZT64_01 (large clearance: no shear resistance)
// leave a check without a resistance, and the report says "Tragfähigkeit
// nicht gewährleistet". Each names its rule below the row.
TEST_F(Window_Fixture, TheRowSaysTheVerdictOfTheReport)
{
    const struct {
        const char *key, *verdict, *reason;
    } cases[] = {
        {"ZT60_01", "Fehler in den Eingabedaten",
         "vertikal: ez,1 - (dL - d0)/2 = 29.0 mm < 1.5×d0 = 33.0 mm"},
        {"ZT62_01", "Tragfähigkeit nicht gewährleistet", "Langloch in Kraftrichtung"},
        {"ZT63_01", "Tragfähigkeit nicht gewährleistet", "Schraubenlöchern mit großem Lochspiel"},
        {"ZT64_01", "Tragfähigkeit nicht gewährleistet", "Schraubenlöchern mit großem Lochspiel"},
    };
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    const fs::path positions = ZV_SOURCE_DIR "/tests/positions";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // The report's verdict, among its plain lines.
        const std::string report = zvtest::Read_File(positions / (std::string(c.key) + ".OLI"));
        bool in_report = false;
        for (size_t at = 0; at < report.size();) {
            const size_t end = std::min(report.find('\n', at), report.size());
            in_report =
                in_report || Diag_Plain_Text(report.substr(at, end - at).c_str()).rfind(c.verdict, 0) == 0;
            at = end + 1;
        }
        EXPECT_TRUE(in_report);
        ASSERT_TRUE(Read_Position(positions / (std::string(c.key) + ".INP")));
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        ASSERT_EQ(axial_main_rec.calc_error, 1);
        const std::vector<std::string> texts = Page_Texts(area, red);
        ASSERT_FALSE(texts.empty());
        // The row: its first red text, the reasons after it.
        EXPECT_EQ(texts.front().rfind(c.verdict, 0), 0u) << testing::PrintToString(texts);
        const std::string reasons = Joined(std::vector<std::string>(texts.begin() + 1, texts.end()));
        EXPECT_NE(reasons.find(c.reason), std::string::npos) << reasons;
    }
}

// A calculation that passes lists below the row the notes it went on past,
// as the report prints them. ZV01_04, the T-joint, with both plates 36 mm
// and a throat of 5.2 mm: from t_max = 30 mm on the German annex asks
// a >= 5 mm (kept) and notes a >= sqrt(36) - 0.5 = 5.50 mm (NA.1, which it
// waives depending on the welding conditions). Lk 5 at 380 kN instead of 390:
// sigma_w,x = 380000 / (2 x 5.2 x 120) = 304.49 N/mm^2, sigma_perp = tau_perp
// = 215.31, sigma_1,w = 2 x 215.31 = 430.62 < 490 / (0.9 x 1.25) = 435.56,
// U = 0.989.
TEST_F(Window_Fixture, APassedCalculationListsItsNotesBelowTheRow)
{
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    ASSERT_TRUE(Read_Example("ZV01_04"));
    axial_main_rec.plate_1.t = 36.0;
    axial_main_rec.plate_2.t = 36.0;
    axial_main_rec.a_w = 5.2;
    axial_main_rec.loads[4].N_Ed = 380e3;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 0.989, 0.0005);
    std::vector<std::string> notes;
    for (const Quorwin_Draw_Rec &d : Page_Draws(area))
        if (d.kind == QUORWIN_DRAW_TEXT && d.colour != red) notes.push_back(d.text);
    EXPECT_TRUE(Has(notes, "Nahtdicke a = 5.2 mm < Wurzel(tmax) - 0.5 = 5.50 mm"))
        << testing::PrintToString(notes);
    EXPECT_FALSE(Has(Page_Texts(area, red), "Nahtdicke")) << testing::PrintToString(Page_Texts(area, red));
}

// Slip-resistant bolts on page 1. Type 0 (ZV01_01 with the bolts' slip-resistant switch set,
// Lk 2 at 150 kN: 150/162.29 = 0.924, verified as a bearing-type connection) lists the note
// that its bolts are verified as category A and their slip resistance is not. Type 1
// (ZV01_02's bolts, slip-resistant, in the cover plates 2 x 10 x 150 and the bar 30 x 150
// S235 of the reviewed position ZT18_01, 520 kN) names the cover plates' net section of
// category C as governing: 2·10·(150 - 2·22)·235/1.0 = 498.20 kN, U = 520/498.20 = 1.044.
TEST_F(Window_Fixture, SlipResistantBoltsSayOnPageOneHowTheyAreVerified)
{
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    ASSERT_TRUE(Read_Example("ZV01_01"));
    axial_main_rec.bolt.slip_resistant = 1;
    axial_main_rec.loads[1].N_Ed = 150e3;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 0.924, 0.0005);
    std::vector<std::string> notes;
    for (const Quorwin_Draw_Rec &d : Page_Draws(area))
        if (d.kind == QUORWIN_DRAW_TEXT && d.colour != red) notes.push_back(d.text);
    const std::string shown = Joined(notes);
    EXPECT_NE(shown.find("Scher-/Lochleibungsverbindung (Kategorie A): Gleitfestigkeit nicht nachgewiesen"),
              std::string::npos)
        << shown;

    ASSERT_TRUE(Read_Example("ZV01_02"));
    axial_main_rec.bolt.slip_resistant = 1;
    axial_main_rec.material.grade = 0;
    axial_main_rec.plate_1.t = 10.0;
    axial_main_rec.plate_2.t = 30.0;
    axial_main_rec.plate_1.b = axial_main_rec.plate_2.b = 150.0;
    axial_main_rec.bolts_along = axial_main_rec.bolts_across = 2;
    axial_main_rec.e_x1 = 60.0;
    axial_main_rec.p_x = 80.0;
    axial_main_rec.e_z1 = 40.0;
    axial_main_rec.p_z = 70.0;
    for (int i = 0; i < axial_main_rec.load_count; i++) axial_main_rec.loads[i].N_Ed = 520e3;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 1.044, 0.0005);
    const std::string page = Joined(Page_Texts(area, red));
    EXPECT_NE(page.find("maßgebend: "), std::string::npos) << page;
    EXPECT_NE(page.find("Nettoquerschnitt"), std::string::npos) << page;
    EXPECT_NE(page.find("(Kategorie C)"), std::string::npos) << page;
    EXPECT_NE(page.find("498.20 kN"), std::string::npos) << page;
}

// Over the limit the page lists below the check that governs what the
// report notes in violet, as for a connection that passes: the value of the
// file the completion replaced, what was not verified. The reviewed ZT50_01
// (type 0, a 90 mm plate of S355 whose file holds 335 N/mm² for t > 80 mm,
// EN 10025-2 gives 315 for 80 < t <= 100 mm; the fin plate's bending
// governs, 140 kN / 64.91 kN = 2.157), and ZV01_01 with slip-resistant bolts
// under Lk 2 at 300 kN: 300 / 162.29 = 1.849 (verified as category A).
TEST_F(Window_Fixture, AnOverloadListsTheNotesOfTheReportBelowTheGoverningCheck)
{
    const struct {
        const char *what;
        fs::path input;
        void (*change)(Axial_Rec *);
        double u;
        const char *note;
    } cases[] = {
        {"ZT50_01", fs::path(ZV_SOURCE_DIR "/tests/positions/ZT50_01.INP"), nullptr, 2.157,
         "Streckgrenze fy (t > 80 mm) = 335 N/mm² der Datei ersetzt durch Stahlsorte S355 nach EN 10025-2 "
         "für 80 < t <= 100 mm = 315 N/mm²"},
        {"ZV01_01 slip-resistant", fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_01.INP"),
         [](Axial_Rec *r) {
             r->bolt.slip_resistant = 1;
             r->loads[1].N_Ed = 300e3;
         },
         1.849,
         "Schrauben nachgewiesen als Scher-/Lochleibungsverbindung (Kategorie A): Gleitfestigkeit nicht "
         "nachgewiesen"},
    };
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Read_Position(c.input));
        if (c.change) c.change(&axial_main_rec);
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        ASSERT_EQ(axial_main_rec.calc_error, 0);
        EXPECT_NEAR(axial_main_rec.max_utilisation, c.u, 0.0005);
        const std::string page = Joined(Page_Texts(area, red));
        const size_t governing = page.find("maßgebend: "), note = page.find(c.note);
        ASSERT_NE(governing, std::string::npos) << page;
        ASSERT_NE(note, std::string::npos) << page;
        EXPECT_LT(governing, note) << page;
        EXPECT_EQ(page.find("weitere"), std::string::npos) << page;
    }
}

// Over the limit the row names the check that governs, whole; with the
// automatic calculation off it says that nothing is computed; a refused
// value's field is framed red.
TEST_F(Window_Fixture, TheUtilisationRowSaysWhyAndTheFieldAtFaultIsMarked)
{
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    // ZV01_03, the butt weld of a plate 20 x 140 S235 under 520 kN; at
    // 1040 kN: sigma = 1040 kN / (20 x 140 mm^2) = 371.4 N/mm^2,
    // U = 371.43 / 235 = 1.5806, printed 1.581, for the plate.
    axial_main_rec.loads[0].N_Ed = 1040e3;
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 1.5806, 0.0001);
    std::vector<std::string> texts = Page_Texts(area, red);
    EXPECT_TRUE(Has(texts, "1.581")) << testing::PrintToString(texts);
    EXPECT_TRUE(Has(texts, ">  1  nicht ok !!") || Has(texts, "> 1  nicht ok !!"))
        << testing::PrintToString(texts);
    EXPECT_TRUE(Has(texts, "maßgebend:")) << testing::PrintToString(texts);
    EXPECT_TRUE(Has(texts, "U = 1.581")) << testing::PrintToString(texts);

    // A refused thickness: its field framed in red (four lines), no other.
    axial_main_rec.loads[0].N_Ed = 520e3;
    axial_main_rec.plate_1.t = 0;
    Axial_Recalculate();
    int red_lines = 0;
    for (const Quorwin_Draw_Rec &d : Page_Draws(area))
        if (d.kind == QUORWIN_DRAW_LINE && d.colour == red) red_lines++;
    EXPECT_EQ(red_lines, 4);

    // Automatic calculation off: the row says so instead of a number.
    axial_main_rec.auto_calc = 0;
    bool said = false;
    for (const Quorwin_Draw_Rec &d : Page_Draws(area))
        said = said ||
               (d.kind == QUORWIN_DRAW_TEXT && d.text == "nicht berechnet (automatische Berechnung aus)");
    EXPECT_TRUE(said);
    axial_main_rec.auto_calc = 1;
}

// Every type names on page 1 the check that governs an overload, with the
// utilisation the row shows, and the part it is about as the page names it
// (the module's word beside it where the report's heading has one). The
// example positions with every load multiplied (hand values of
// tests/positions/README.md scaled with the load):
TEST_F(Window_Fixture, AnOverloadNamesItsGoverningCheckForEveryType)
{
    struct Case {
        const char *what, *example;
        double factor;
        double u;              // the governing utilisation, by hand
        const char *number;    // as the row prints it
        const char *governing; // the check named after "maßgebend: "
        const char *part;      // the part named first
        void (*change)(Axial_Rec *);
    };
    const Case cases[] = {
        // Type 0: the eccentric lap, N_Rd = 355 / (1/3200 + 20/10666.7) =
        // 162.29 kN; Lk 2, 3 x 140 = 420 kN: U = 420 / 162.29 = 2.588.
        // Of the fin plate's nine resistances (bolts 4 x 60.29 = 241.2 kN,
        // bearing 4 x 2.5 x 0.741 x 490 x 16 x 20 / 1.25 = 929.2 kN, net
        // section 0.9 x 124 x 20 x 490 / 1.25 = 874.9 kN, block tearing
        // 1069.4 kN, bending 162.29 kN, the same four of the beam) the
        // plate's bending, the fifth, governs, as the report heads it. Both
        // plates are 160 wide: plate 1 is the module's secondary beam, plate
        // 2 its connection plate ("Anschlussblech").
        {"type 0, bending", "ZV01_01", 3.0, 2.5880, "2.588", "NEd = 420.0 kN > NRd = 162.29 kN: U = 2.588",
         "Blech 2 (Anschlussblech) mit Biegung (NRd,5): NEd", nullptr},
        // Plate 1 14 mm: e = (14 + 20)/2 = 17 mm, A = 2240 mm², W = 160 x 14²/6
        // = 5226.7 mm³: N_Rd = 355 / (1/2240 + 17/5226.7) = 95.97 kN; Lk 2,
        // 140 kN: U = 1.459, the secondary beam's bending, the ninth.
        {"type 0, plate 1 thin", "ZV01_01", 1.0, 1.4588, "1.459",
         "NEd = 140.0 kN > NRd = 95.97 kN: U = 1.459", "Blech 1 (Nebenträger) mit Biegung (NRd,9): NEd",
         [](Axial_Rec *r) { r->plate_1.t = 14; }},
        // The same thin plate as the narrower one: plate 2 (200 wide) is the
        // secondary beam, plate 1 the connection plate, its bending the fifth.
        {"type 0, plate 1 thin and narrow", "ZV01_01", 1.0, 1.4588, "1.459",
         "NEd = 140.0 kN > NRd = 95.97 kN: U = 1.459", "Blech 1 (Anschlussblech) mit Biegung (NRd,5): NEd",
         [](Axial_Rec *r) { r->plate_1.t = 14, r->plate_2.b = 200; }},
        // The eccentricity neglected, the plate has no bending: the bolts in
        // shear govern, 4 x 0.6 x 800 x 157 / 1.25 = 241.15 kN, the first
        // resistance; U = 420 / 241.15 = 1.742.
        {"type 0, bolts", "ZV01_01", 3.0, 1.7416, "1.742", "NEd = 420.0 kN > NRd = 241.15 kN",
         "Schrauben mit Abscheren (NRd,1): NEd", [](Axial_Rec *r) { r->neglect_eccentricity = 1; }},
        // Type 1: the bar's net section 0.9 (140 - 2 x 22) 20 x 490 / 1.25 =
        // 677.38 kN; Lk 6, 3 x 580 = 1740 kN: U = 1740 / 677.38 = 2.569. The
        // bar is the page's "Blech", the report's "Träger".
        {"type 1, tension", "ZV01_02", 3.0, 2.5687, "2.569", "FEd = 1740.00 kN > Ft,Rd",
         "Blech (Träger): Zugtragfähigkeit Nt,Rd:", nullptr},
        // -1450 kN: the bar's stress at its net section, 1450000 / ((140 -
        // 2 x 22) x 20) = 755.21 N/mm² against f_y / gamma_M0 = 355: U =
        // 2.127 (gross section in compression 140 x 20 x 355 = 994 kN, 1.459).
        {"type 1, compression", "ZV01_02", 1.0, 2.1273, "2.127", "╠x = 755.21 N/mm² > ╠Rd = 355.00 N/mm²",
         "Blech (Träger): Spannungen: ╠x",
         [](Axial_Rec *r) {
             for (int i = 0; i < r->load_count; i++) r->loads[i].N_Ed = -1450e3;
         }},
        // Type 2: sigma = 2 x 520 kN / (20 x 140 mm^2) = 371.43 N/mm^2,
        // U = 371.43 / 235 = 1.581, the weaker plate's strength.
        {"type 2", "ZV01_03", 2.0, 1.5805, "1.581", "> fy,d = 235.00 N/mm²: U = 1.581",
         "schwächeres Blech: ╠Ed", nullptr},
        // Type 3: the fillet welds, sigma_1,w,Ed = 2 x 383.02 = 766.04 N/mm^2
        // against f1w,d = 490 / (0.9 x 1.25) = 435.56 N/mm^2: U = 1.759. The
        // two plate-parallel welds 2 and 3 are alike: the first, at its first
        // point, governs.
        {"type 3", "ZV01_04", 2.0, 1.7587, "1.759", "> f1w,d = 435.56 N/mm²: Uw = 1.759",
         "Naht 2, Pkt. 0:", nullptr},
    };
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Read_Example(c.example));
        for (int i = 0; i < axial_main_rec.load_count; i++) axial_main_rec.loads[i].N_Ed *= c.factor;
        if (c.change) c.change(&axial_main_rec);
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        ASSERT_EQ(axial_main_rec.calc_error, 0);
        EXPECT_NEAR(axial_main_rec.max_utilisation, c.u, 0.0005);
        const std::vector<std::string> texts = Page_Texts(area, red);
        EXPECT_TRUE(Has(texts, c.number)) << testing::PrintToString(texts);
        // The governing line, wrapped at words only.
        const std::string page = Joined(texts);
        EXPECT_NE(page.find(c.governing), std::string::npos) << page;
        EXPECT_NE(page.find(std::string("maßgebend: ") + c.part), std::string::npos) << page;
        Expect_Wrapped_At_Words(texts);
        // The sink's governing check is the one whose U the row and the
        // report show, and the line says that number.
        const Diag_Rec *governing = Axial_Window_Diagnostics().Governing_Check();
        ASSERT_NE(governing, nullptr);
        EXPECT_NEAR(governing->value, c.u, 0.0005);
        const std::string line = "maßgebend: " + Axial_Page_Check_Text(&axial_main_rec, *governing);
        EXPECT_NE(page.find(line), std::string::npos) << line << "\n" << page;
        const std::string u_text = Nachweis_Format_U(axial_main_rec.max_utilisation).number;
        EXPECT_NE(line.find("= " + u_text), std::string::npos) << line;
    }
}

// Every combination without force: the bolted types and the T-joint say in
// place of page 1's utilisation what their report says, from the same record
// of the sink ("keine Belastung vorhanden -> Nachweise werden nicht geführt",
// the arrow as a box spells it),
// and page 4 says of each row "N = 0: kein Nachweis"; no number, no verdict.
TEST_F(Window_Fixture, EveryCombinationWithoutForceIsSaidOnPageOne)
{
    const std::string note = "keine Belastung vorhanden ê Nachweise werden nicht geführt";
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    for (const char *example : {"ZV01_01", "ZV01_02", "ZV01_04"}) {
        SCOPED_TRACE(example);
        ASSERT_TRUE(Read_Example(example));
        for (int i = 0; i < axial_main_rec.load_count; i++) axial_main_rec.loads[i].N_Ed = 0.0;
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        ASSERT_EQ(axial_main_rec.calc_error, 0);
        EXPECT_EQ(axial_main_rec.max_utilisation, 0.0);
        EXPECT_EQ(1, testutil::Record_Count(Axial_Window_Diagnostics(), DIAG_HINT, note));
        std::vector<std::string> texts;
        int note_right = 0, sketch_left = 0; // the note ends left of the sketch's column
        for (const Quorwin_Draw_Rec &d : Page_Draws(area)) {
            if (d.kind != QUORWIN_DRAW_TEXT) continue;
            texts.push_back(d.text);
            if (d.text.find("keine Belastung") == 0 && !d.v.empty())
                note_right = d.v[0] + Form_Text_Width_In_Font(d.text.c_str(), d.font);
            if (d.text == "maßstäbliche Skizze:" && !d.v.empty()) sketch_left = d.v[0];
        }
        EXPECT_GT(note_right, 0);
        EXPECT_LT(note_right, sketch_left);
        EXPECT_TRUE(Has(texts, "Maximale Ausnutzung")) << testing::PrintToString(texts);
        EXPECT_TRUE(Has(texts, "keine Belastung vorhanden -> Nachweise werden nicht geführt"))
            << testing::PrintToString(texts);
        EXPECT_FALSE(Has(texts, "ok")) << testing::PrintToString(texts);
    }
}

TEST_F(Window_Fixture, PreviewAndPrintSayWhereTheirFileWentWhenNoViewerOpensIt)
{
    // A display, but no opener on the PATH.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
    Icon(200); // "Vorschau"
    Icon(245); // "drucken", beside it
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(fs::exists(dir / "ZV01_03.html"));
    EXPECT_TRUE(fs::exists(dir / "ZV01_03.pdf"));
    const std::string messages = zvtest::Messages();
    EXPECT_NE(messages.find("[Vorschau]\nKein Anzeigeprogramm gefunden (xdg-open), die Vorschau wurde "
                            "geschrieben:\n" +
                            (dir / "ZV01_03.html").string() + "\n"),
              std::string::npos)
        << messages;
    EXPECT_NE(messages.find("[Drucken]\nDie Druckliste wurde als PDF-Datei geschrieben:\n" +
                            (dir / "ZV01_03.pdf").string() + "\n"),
              std::string::npos)
        << messages;
}

TEST_F(Window_Fixture, PreviewOpensTheRenderedReportWithTheDesktopsViewer)
{
    // A stand-in viewer that notes the file it was asked to open.
    const fs::path bin = dir / "bin", opened = dir / "opened";
    fs::create_directories(bin);
    zvtest::Write_File(bin / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" + opened.string() +
                                             ".part\" && mv \"" + opened.string() + ".part\" \"" +
                                             opened.string() + "\"\n");
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    testutil::Env_Guard path("PATH", (bin.string() + ":/usr/bin:/bin").c_str()), display("DISPLAY", ":99");
    Icon(200);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    // The viewer is not waited for: its note, within 20 s.
    for (int i = 0; i < 1000 && !fs::exists(opened); ++i) usleep(20000);
    EXPECT_EQ(zvtest::Read_File(opened), fs::canonical(dir / "ZV01_03.html").string() + "\n");
    EXPECT_EQ(zvtest::Messages().find("[Vorschau]"), std::string::npos) << zvtest::Messages();
}

namespace {

// The lines of the last message box with the title.
std::vector<std::string> Last_Message(const std::string &title)
{
    std::vector<std::string> lines;
    for (const Quorwin_Message_Rec &m : Quorwin_Message_Log())
        if (m.title == title) lines = m.lines;
    return lines;
}

// The plot files of the folder.
std::vector<std::string> Plot_Files(const fs::path &dir)
{
    std::vector<std::string> files;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".SPF") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

TEST_F(Window_Fixture, PlotSaysWhichPlotFilesWereWrittenWhenThePlanToolIsMissing)
{
    // "plotten" writes the document, whose sketch writes the plot file, then
    // hands it to the plan tool, which the shipped data folder ("EXEC") does
    // not hold. The cover-plate splice draws its sketch into a plot file.
    const std::string tool = ZV_SOURCE_DIR "/data/Dizavoru.exe";
    const Point cover = Radio(&axial_main_rec.type, AXIAL_TYPE_BOLTED_COVER);
    ASSERT_GE(cover.x, 0);
    Quorwin_Script_Click(cover.x, cover.y);
    Icon(290);
    Quorwin_Script_Move(600, 600);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    std::vector<std::string> lines = Last_Message("Plotten");
    ASSERT_GE(lines.size(), 3u) << zvtest::Messages();
    EXPECT_EQ(lines[0], "Das Programm zur Planbearbeitung (Dizavoru.exe) ist nicht installiert, es fehlt:");
    EXPECT_EQ(lines[1], tool);
    const std::vector<std::string> written = Plot_Files(dir);
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(lines[2], written.size() == 1 ? "Die Plotdatei wurde geschrieben:"
                                            : "Die Plotdateien wurden geschrieben:");
    std::vector<std::string> named(lines.begin() + 3, lines.end());
    for (std::string &n : named) n = fs::canonical(n).string();
    std::sort(named.begin(), named.end());
    std::vector<std::string> in_folder;
    for (const std::string &f : written) in_folder.push_back(fs::canonical(f).string());
    EXPECT_EQ(named, in_folder);

    // With an input error (t1 = 0 mm, outside 1 .. 200 mm) nothing is drawn.
    Start_Again();
    for (const std::string &f : Plot_Files(dir)) fs::remove(f);
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "0");
    Icon(290);
    Quorwin_Script_Move(600, 600);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(axial_main_rec.calc_error, 1);
    EXPECT_TRUE(Plot_Files(dir).empty());
    lines = Last_Message("Plotten");
    ASSERT_EQ(lines.size(), 3u) << zvtest::Messages();
    EXPECT_EQ(lines[2], "Wegen der Fehler in den Eingabedaten wurde keine Plotdatei geschrieben.");
}

TEST_F(Window_Fixture, HelpNamesThePageInWords)
{
    // "Hilfe" on page 1 and on page 4: the help file is not shipped.
    Icon(335);
    Quorwin_Script_Move(600, 600); // out of the bar, to the tabs
    Tab(4);
    Icon(335);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    const std::string messages = zvtest::Messages();
    const std::string help_file = ZV_SOURCE_DIR "/data/Orvo-Marto/RATH_302.HLP";
    for (const char *page : {"die Seite \"Anschluss\"", "die Seite \"Schnittgrößen\""})
        EXPECT_NE(messages.find(std::string("[Hilfe]\nFür ") + page +
                                " ist keine Hilfe verfügbar:\nDie Hilfedatei ist nicht installiert:\n" +
                                help_file + "\n"),
                  std::string::npos)
            << page << "\n"
            << messages;
    EXPECT_EQ(messages.find("marto_register"), std::string::npos) << messages;
}

TEST_F(Window_Fixture, AClickOnAnotherTypeGivesThatTypesConnectionAroundThePlates)
{
    // The butt-welded splice (plates 20 x 140 and 20 x 160 S235, 520 kN,
    // its file without a cover plate length) becomes the cover-plate splice.
    const Point cover = Radio(&axial_main_rec.type, AXIAL_TYPE_BOLTED_COVER);
    ASSERT_GE(cover.x, 0);
    Quorwin_Script_Click(cover.x, cover.y);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    Axial_Rec saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_EQ(saved.type, AXIAL_TYPE_BOLTED_COVER);
    // The cover plate of the type's defaults, l = 475, and its bolts, 3 x 2
    // M20 at e1 = 40, p1 = 80: e_x,2 = (475 - 5)/2 - 40 - 2 x 80 = 35 mm.
    EXPECT_DOUBLE_EQ(saved.plate_1.l, 475.0);
    EXPECT_EQ(saved.bolts_along, 3);
    EXPECT_EQ(saved.bolts_across, 2);
    EXPECT_DOUBLE_EQ(saved.bolt.d, 20.0);
    EXPECT_DOUBLE_EQ(axial_mask_values.e_x2, 35.0);
    EXPECT_EQ(Axial_Check_And_Complete(&saved, nullptr, 0), 0);
    Axial_Free(&saved);
    // The bar 20 x 160 S235 between the covers 20 x 140 at its net section
    // (EN 1993-1-1 6.2.3, two holes d0 = 22): the elastic stress
    // 520000 / ((160 - 2 x 22) x 20) = 224.14 N/mm^2 against f_y = 235,
    // U = 0.954, below N_u,Rd = 0.9 x 2320 x 360 / 1.25 = 601.3 kN (0.865).
    EXPECT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 520e3 / ((160 - 2 * 22) * 20) / 235, 1e-3);
}

TEST_F(Window_Fixture, ANewPositionOpensWithAConnectionThatIsVerified)
{
    fs::remove(Input_File());
    ASSERT_EQ(Axial_Read_Input_File(), 0);
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    // The lapped joint of two flat bars 20 x 160 S355, 2 x 2 M16 8.8: the
    // eccentricity e = 20 mm governs, N_Rd = 355 / (1/3200 + 20/10666.7) =
    // 162.29 kN (EN 1993-1-1 6.2.1); 140 kN: U = 0.863.
    EXPECT_EQ(axial_main_rec.bolts_along, 2);
    EXPECT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_NEAR(axial_main_rec.max_utilisation, 140e3 / (355.0 / (1.0 / 3200 + 20.0 / (160.0 * 20 * 20 / 6))),
                5e-4);
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    const std::vector<std::string> blue = Page_Texts(area, 0x0402fc);
    EXPECT_TRUE(Has(blue, "0.863")) << testing::PrintToString(blue);
}

// ---------------------------------------------------------------------------
// Saving: what the window saves is what a refresh of the saved file says.

namespace {

// One control of page 1 that the user can change, found on the page as the
// loop builds it: its kind, the value it is bound to and where to click.
struct Control {
    int type;
    std::string name; // for the trace: the label before it or its text
    Point at;
    bool selected = false; // a radio button already chosen
};

// The folder of the shipped examples and of the reviewed positions.
const fs::path kExamples = ZV_SOURCE_DIR "/data/beispiel", kPositions = ZV_SOURCE_DIR "/tests/positions";

// Where two texts first differ: the line number and both lines, or "" when equal.
std::string First_Difference(const std::string &a, const std::string &b)
{
    if (a == b) return "";
    size_t line = 1, start = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()) && a[i] == b[i]; ++i)
        if (a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    auto rest = [start](const std::string &t) { return t.substr(start, t.find('\n', start) - start); };
    return "line " + std::to_string(line) + ":\n  " + rest(a) + "\n  " + rest(b);
}

struct Save_Fixture : Window_Fixture {
    // Puts the position file in place of the fixture's input file, lets the
    // change act on the record read from it (in the record's units) and
    // writes it back, then reads it as the start-up does.
    void Start_With(const fs::path &input, void (*change)(Axial_Rec *) = nullptr)
    {
        Axial_Loads_From_Table(&axial_main_rec);
        Form_Delete_All_Areas();
        Quorwin_Script_Clear();
        Quorwin_Clear_Message_Log();
        fs::copy_file(input, Input_File(), fs::copy_options::overwrite_existing);
        fs::remove(dir / "ZV01_03.OLI");
        axial_current_page = 1;
        axial_results_current = 0;
        if (change) {
            Axial_Rec rec{};
            ASSERT_TRUE(Read_Saved(&rec));
            change(&rec);
            ASSERT_EQ(Axial_Save_Input_File(&rec), 0);
            Axial_Free(&rec);
        }
        // As at the program's start: the mask's values those of the position,
        // the record in its own units (the last run left it in the mask's).
        Axial_Sync_From_Mask(&axial_main_rec);
        ASSERT_EQ(Axial_Read_Input_File(), 0);
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Sync_From_Mask(&axial_main_rec);
    }

    // The controls of page 1 that take an edit, in the order of the page.
    std::vector<Control> Page_One_Controls()
    {
        const int probe = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        Axial_Build_Input_Page(probe, 0, 0, NPIXEL_X - 30);
        const Form_Area_Rec *a = Form_Area(probe);
        std::vector<Control> controls;
        std::string last_label;
        for (Form_Item_Rec *it = a->first; it; it = it->next) {
            if (it->type == FORM_LABEL && it->text) last_label = it->text;
            const bool editable = !it->active || *it->active != 0;
            // Below the visible area a click reaches nothing.
            if (!editable || it->y1 + 20 > a->bottom - a->top) continue;
            Control c{it->type, last_label, {}};
            switch (it->type) {
            case FORM_NUMBER_FIELD:
            case FORM_CHOICE_LIST:
                c.at = {kAreaLeft + it->x1 + 5, kAreaTop + it->y1 - 4};
                break;
            case FORM_CHECK_BOX:
            case FORM_RADIO_BUTTON:
                c.name = it->text ? it->text : "";
                c.at = {kAreaLeft + it->x1 - 10, kAreaTop + it->y1 - 4};
                c.selected = it->type == FORM_RADIO_BUTTON && it->bound_int && *it->bound_int == it->extra;
                break;
            default:
                continue;
            }
            if (it->type == FORM_NUMBER_FIELD && it->bound_double) {
                // A value clearly different and within the field's range: one
                // more of a count, 10 % less of a length, a strength or an area
                // (a weld is no longer than its plate), 10 % more of a factor.
                const double v = *it->bound_double;
                const bool count = it->text && std::string(it->text).find(".0f") != std::string::npos;
                char text[32];
                snprintf(text, sizeof text, "%g", count ? v + 1 : v > 2 ? v * 0.9 : v == 0 ? 0.1 : v * 1.1);
                c.name += std::string(" := ") + text;
            }
            controls.push_back(c);
        }
        Form_Delete_All_Areas();
        Axial_Sync_From_Mask(&axial_main_rec);
        return controls;
    }

    // The script of one edit of a control.
    static void Edit(const Control &c)
    {
        switch (c.type) {
        case FORM_NUMBER_FIELD:
            Type_Number(c.at, c.name.substr(c.name.rfind(" := ") + 4).c_str());
            break;
        case FORM_CHOICE_LIST:
            Quorwin_Script_Click(c.at.x, c.at.y);
            Quorwin_Script_Key(FORM_KEY_DOWN);
            Quorwin_Script_Key(FORM_KEY_ENTER);
            Quorwin_Script_Key(FORM_KEY_ESC);
            break;
        default:
            Quorwin_Script_Click(c.at.x, c.at.y);
            break;
        }
    }

    // The report the program's refresh writes from the saved input file, in
    // the same folder under the same key; the saved report is kept aside.
    std::string Refresh_Report() const
    {
        const fs::path report = dir / "ZV01_03.OLI";
        fs::remove(report);
        const std::vector<std::string> env = {"EXEC=" ZV_SOURCE_DIR "/data", "DATA=" ZV_SOURCE_DIR "/data",
                                              "DRAM=" + (dir / "dram").string(), "TEMP=" + dir.string()};
        const zvtest::Run_Result r =
            zvtest::Run_Tool(ZV_PROGRAM, {component_key, "1", "3", "3", "-refresh"}, env, dir);
        EXPECT_EQ(r.exit_code, AXIAL_EXIT_REFRESH_DONE) << r.err;
        return zvtest::Read_File(report);
    }

    // Saves with "Ende" and "speichern und beenden" after the scripted edit:
    // the program ends as saved, and its report is byte for byte the one a
    // refresh of the saved file writes.
    void Expect_Saved_Report_Is_The_Refresh()
    {
        Save_And_End();
        ASSERT_EQ(Run(), AXIAL_EXIT_SAVED) << zvtest::Messages();
        const std::string saved = zvtest::Read_File(dir / "ZV01_03.OLI");
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(First_Difference(saved, Refresh_Report()), "") << "the saved report and the refresh";
    }
};

// Every example connection type, the bolted one also with the bolt's size
// and class given by the user ("Vorgabe": areas in cm² on the page), each
// with automatic calculation on and off.
struct Save_Case {
    const char *name;
    const char *example;
    int user_bolt; // "Vorgabe" ticked beside the size and the class
    int auto_calc;
};

struct Save_Every_Edit : Save_Fixture, ::testing::WithParamInterface<Save_Case> {
    void Start() { Start_With(kExamples / (std::string(GetParam().example) + ".INP"), Change()); }
    static void (*Change())(Axial_Rec *)
    {
        return [](Axial_Rec *r) {
            r->auto_calc = GetParam().auto_calc;
            r->bolt.user_diameter = r->bolt.user_strengths = GetParam().user_bolt;
        };
    }
};

} // namespace

TEST_P(Save_Every_Edit, EachEditOfPageOneSavesTheReportOfTheSavedInput)
{
    Start();
    const std::vector<Control> controls = Page_One_Controls();
    ASSERT_GT(controls.size(), 10u);
    const std::string original = zvtest::Read_File(Input_File());
    for (const Control &c : controls) {
        if (c.selected) continue;
        SCOPED_TRACE(c.name);
        Start();
        Edit(c);
        Expect_Saved_Report_Is_The_Refresh();
        if (c.type != FORM_CHOICE_LIST) {
            EXPECT_NE(zvtest::Read_File(Input_File()), original) << "not edited";
        }
    }
}

TEST_P(Save_Every_Edit, EachEditOfTheLoadTableSavesTheReportOfTheSavedInput)
{
    Start();
    const Point n1 = Field(4, nullptr, 0);
    ASSERT_GE(n1.x, 0);
    // The table's left edge is 47 left of the N_Ed cell, the row's band
    // 10 above its base line; rows stand 22 apart.
    const Point delete_row_1 = {n1.x - 5 - 47 + 5, n1.y + 4 - 10 + 5};
    struct Edit_Case {
        const char *what;
        void (*script)(Point n1, Point delete_row_1);
    };
    const Edit_Case edits[] = {
        {"force of row 1 ten times", [](Point n, Point) { Type_Number(n, "1400"); }},
        {"force of row 1 in compression", [](Point n, Point) { Type_Number(n, "-95,5"); }},
        {"row 1 deleted",
         [](Point, Point d) {
             Quorwin_Script_Click(d.x, d.y);
             Quorwin_Push_Answer(1);
         }},
        {"a row appended",
         [](Point, Point d) { Quorwin_Script_Click(d.x + 5, d.y + 22 * axial_main_rec.load_count); }},
    };
    for (const Edit_Case &e : edits) {
        SCOPED_TRACE(e.what);
        Start();
        Tab(4);
        e.script(n1, delete_row_1);
        Tab(1);
        Expect_Saved_Report_Is_The_Refresh();
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, Save_Every_Edit,
                         ::testing::Values(Save_Case{"bolted_lap_auto", "ZV01_01", 0, 1},
                                           Save_Case{"bolted_lap_manual", "ZV01_01", 0, 0},
                                           Save_Case{"bolted_lap_user_bolt_auto", "ZV01_01", 1, 1},
                                           Save_Case{"bolted_lap_user_bolt_manual", "ZV01_01", 1, 0},
                                           Save_Case{"cover_plates_auto", "ZV01_02", 0, 1},
                                           Save_Case{"cover_plates_manual", "ZV01_02", 0, 0},
                                           Save_Case{"butt_weld_auto", "ZV01_03", 0, 1},
                                           Save_Case{"butt_weld_manual", "ZV01_03", 0, 0},
                                           Save_Case{"fillet_welds_auto", "ZV01_04", 0, 1},
                                           Save_Case{"fillet_welds_manual", "ZV01_04", 0, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

// A position opened and saved without an edit keeps its input file byte for
// byte (the HV bolt sets of the examples among it, the slotted holes of
// ZT06_01 and ZT16_01 and the slip-resistant bolts of ZT17_01, which the page
// does not show), and its saved report is the refresh of it. ZT50_01 holds
// the 40-80 mm strengths of S355 in its "t > 80 mm" fields for a 90 mm
// plate, as another writer filled them: it saves with the completed value
// (f_y 315 of EN 10025-2 for 80 < t <= 100 mm), its saved report notes no
// replaced value, as the refresh of the saved file does not, and that file
// opened and saved again stays as it is. ZT67_01 holds an oversized hole with
// the normal clearance: it saves the normal hole (hole kind 0) the same way;
// ZT65_01 (a short slot of a long slot's size) and ZT92_01 (a normal hole of
// an oversized hole's size) save the class their size has, the long slot
// (kind 4) and the oversized hole (kind 1, Δd_groß = 4, Δd = 2).
TEST_F(Save_Fixture, EveryExampleAndReviewedPositionOpenedAndSavedIsUnchanged)
{
    std::vector<fs::path> inputs;
    for (const fs::path &folder : {kExamples, kPositions})
        for (const auto &entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".INP") inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GE(inputs.size(), 19u);
    for (const fs::path &input : inputs) {
        SCOPED_TRACE(input.filename().string());
        Start_With(input);
        Expect_Saved_Report_Is_The_Refresh();
        std::string expected = zvtest::Read_File(input);
        const std::string name = input.filename().string();
        if (name == "ZT50_01.INP" || name == "ZT67_01.INP" || name == "ZT65_01.INP" ||
            name == "ZT92_01.INP") {
            EXPECT_EQ(zvtest::Read_File(dir / "ZV01_03.OLI").find("der Datei ersetzt"), std::string::npos);
            EXPECT_NE(zvtest::Read_File(Input_File()), expected) << "not completed";
            const fs::path saved = dir / "completed.INP";
            fs::copy_file(Input_File(), saved, fs::copy_options::overwrite_existing);
            expected = zvtest::Read_File(saved);
            Start_With(saved);
            Expect_Saved_Report_Is_The_Refresh();
        }
        EXPECT_EQ(First_Difference(zvtest::Read_File(Input_File()), expected), "")
            << "the input file changed";
    }
}

// The box says why no plot file was written by the verdict of the report it
// wrote. A refused input draws no sketch: ZT60_01's slot too near the edge,
// which the splice refuses ("Fehler in den Eingabedaten"). A check left
// without a resistance is a verdict, not an input error: ZT62_01's slots
// along the force leave the bearing without a resistance ("Tragfähigkeit
// nicht gewährleistet"), its sketch writes its plot file, and without
// "Grafik" the box names that.
TEST_F(Save_Fixture, PlotSaysWhyNoPlotFileWasWrittenByTheReportsVerdict)
{
    const auto without_graphics = [](Axial_Rec *r) { r->output_options.graphics = 0; };
    const struct {
        const char *key;
        void (*change)(Axial_Rec *); // on the position's file
        const char *said;            // the box's line after the missing tool, null: the files
    } cases[] = {
        {"ZT60_01", nullptr, "Wegen der Fehler in den Eingabedaten wurde keine Plotdatei geschrieben."},
        {"ZT62_01", nullptr, nullptr},
        {"ZT62_01", without_graphics,
         "Es wurde keine Plotdatei geschrieben: in der Ausdrucksteuerung ist \"Grafik\" nicht "
         "gewählt."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.change ? " ohne Grafik" : ""));
        for (const std::string &f : Plot_Files(dir)) fs::remove(f);
        Start_With(kPositions / (std::string(c.key) + ".INP"), c.change);
        Icon(290);
        Quorwin_Script_Move(600, 600);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(axial_main_rec.calc_error, 1);
        const std::vector<std::string> lines = Last_Message("Plotten");
        ASSERT_GE(lines.size(), 3u) << zvtest::Messages();
        const std::vector<std::string> written = Plot_Files(dir);
        if (c.said) {
            EXPECT_EQ(lines.size(), 3u) << zvtest::Messages();
            EXPECT_EQ(lines[2], c.said);
            EXPECT_TRUE(written.empty());
        } else {
            // The plot files named were written; the close without saving
            // removed them again, as none was there before.
            ASSERT_GE(lines.size(), 4u) << zvtest::Messages();
            EXPECT_EQ(lines[2], lines.size() == 4 ? "Die Plotdatei wurde geschrieben:"
                                                  : "Die Plotdateien wurden geschrieben:");
            EXPECT_EQ(lines[3], (dir / "ZV010003.SPF").string());
            EXPECT_TRUE(written.empty()) << written.front();
        }
    }
}

// The bolt rows of the page offer no fitted-bolt switch: a fitted bolt of
// the file (ZT01_01's M20 with d = 21 mm and no clearance) stays one when the
// position is opened and saved, its input file byte for byte.
TEST_F(Save_Fixture, AFittedBoltOfTheFileStaysOne)
{
    std::string text = zvtest::Read_File(kPositions / "ZT01_01.INP");
    for (const auto &[field, value] :
         {std::pair{7, "1"}, {13, "21.000000"}, {14, "0.000000"}, {16, "346.360590"}})
        text = zvtest::Edit_Field(text, 9, field, value);
    const fs::path fitted = dir / "fitted.INP";
    zvtest::Write_File(fitted, text);
    Start_With(fitted);
    ASSERT_EQ(axial_main_rec.bolt.fitted, 1);
    Expect_Saved_Report_Is_The_Refresh();
    EXPECT_EQ(First_Difference(zvtest::Read_File(Input_File()), text), "") << "the input file changed";
}

// ZV01_01's M16 10.9 is an HV set (large wrench size s = 27 mm): it stays one.
TEST_F(Save_Fixture, AnHvBoltSetStaysOneWhenAnotherValueIsEdited)
{
    Start_With(kExamples / "ZV01_01.INP");
    ASSERT_EQ(axial_main_rec.bolt.hv_set, 1);
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "12");
    Save_And_End();
    ASSERT_EQ(Run(), AXIAL_EXIT_SAVED);
    Axial_Rec saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_DOUBLE_EQ(saved.plate_1.t, 12.0);
    EXPECT_EQ(saved.bolt.hv_set, 1);
    EXPECT_DOUBLE_EQ(saved.bolt.head_s, 27.0);
    Axial_Free(&saved);
}

// The cover-plate splice ZV01_02 with values of its own (gap s = 10, cover
// plates l = 590, 2 x 2 bolts at e1 = 50, p1 = 90, p2 = 60, bar b2 = 150),
// switched on page 1 to another type and back, and saved: every value
// entered for it stands again. Through the lap (1 -> 0 -> 1) the overlap
// (590 - 10)/2 = 290 comes back as the same cover plate 2 x 290 + 10 = 590
// with the gap 10 (not the default gap 5 and 585); through the T-joint
// (1 -> 3 -> 1), which has no bolts and no width of its head plate, the bolt
// pattern and b2 come back (not the type's default 3 x 2 at 40/80/70, l 475).
TEST_F(Save_Fixture, ATypeChosenAgainOnPageOneGetsBackTheValuesEnteredForIt)
{
    for (const int between : {AXIAL_TYPE_BOLTED_DIRECT, AXIAL_TYPE_FILLET_TEE}) {
        SCOPED_TRACE(between);
        Start_With(kExamples / "ZV01_02.INP", [](Axial_Rec *r) {
            r->gap = 10.0;
            r->plate_1.l = 590.0;
            r->bolts_along = 2;
            r->e_x1 = 50.0;
            r->p_x = 90.0;
            r->p_z = 60.0;
            r->plate_2.b = 150.0;
        });
        ASSERT_EQ(axial_main_rec.type, AXIAL_TYPE_BOLTED_COVER);
        ASSERT_DOUBLE_EQ(axial_main_rec.gap, 10.0);
        const Point away = Radio(&axial_main_rec.type, between);
        // The button of the cover-plate splice as the page shows it with the
        // other type chosen (its rows stand between the buttons).
        axial_main_rec.type = between;
        const Point back = Radio(&axial_main_rec.type, AXIAL_TYPE_BOLTED_COVER);
        axial_main_rec.type = AXIAL_TYPE_BOLTED_COVER;
        ASSERT_GE(away.x, 0);
        ASSERT_GE(back.x, 0);
        Quorwin_Script_Click(away.x, away.y);
        Quorwin_Script_Click(back.x, back.y);
        Save_And_End();
        ASSERT_EQ(Run(), AXIAL_EXIT_SAVED);
        Axial_Rec saved{};
        ASSERT_TRUE(Read_Saved(&saved));
        EXPECT_EQ(saved.type, AXIAL_TYPE_BOLTED_COVER);
        EXPECT_DOUBLE_EQ(saved.gap, 10.0);
        EXPECT_DOUBLE_EQ(saved.plate_1.l, 590.0);
        EXPECT_EQ(saved.bolts_along, 2);
        EXPECT_EQ(saved.bolts_across, 2);
        EXPECT_DOUBLE_EQ(saved.e_x1, 50.0);
        EXPECT_DOUBLE_EQ(saved.p_x, 90.0);
        EXPECT_DOUBLE_EQ(saved.p_z, 60.0);
        EXPECT_DOUBLE_EQ(saved.plate_2.b, 150.0);
        EXPECT_DOUBLE_EQ(saved.bolt.d, 20.0);
        Axial_Free(&saved);
    }
}

// A bolt distance below its minimum on the hinged lap ZV01_01 (M16, d0 =
// 18 mm; EN 1993-1-8 Table 3.3: e1 >= 1.2 d0 = 21.6 mm, p1 and p2 >= 2.2 d0 =
// 39.6 mm), "Auto" off, the position saved at the end: the spacing rule's
// box comes once, whether the distance was typed on page 1 or came with the
// file (the position only opened and ended).
TEST_F(Save_Fixture, OneBrokenSpacingRuleGivesOneBoxAtOneSave)
{
    struct Case {
        const char *what;
        double Axial_Rec::*distance;
        double value;
        bool typed;
    };
    const Case cases[] = {
        {"e_x,1 = 20 mm typed", &Axial_Rec::e_x1, 20, true},
        {"p_x = 30 mm typed", &Axial_Rec::p_x, 30, true},
        {"p_z = 30 mm typed", &Axial_Rec::p_z, 30, true},
        {"e_x,1 = 20 mm in the file", &Axial_Rec::e_x1, 20, false},
        {"p_x = 30 mm in the file", &Axial_Rec::p_x, 30, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        static const Case *now;
        now = &c;
        Start_With(kExamples / "ZV01_01.INP", [](Axial_Rec *r) {
            r->auto_calc = 0;
            if (!now->typed) r->*now->distance = now->value;
        });
        if (c.typed) {
            char text[16];
            snprintf(text, sizeof text, "%g", c.value);
            Type_Number(Field(1, &(axial_main_rec.*c.distance)), text);
        }
        Save_And_End();
        ASSERT_EQ(Run(), AXIAL_EXIT_SAVED) << zvtest::Messages();
        int boxes = 0;
        for (const Quorwin_Message_Rec &m : Quorwin_Message_Log())
            for (const std::string &line : m.lines) boxes += line == "Fehler bei den Schraubenabständen !!";
        EXPECT_EQ(boxes, 1) << zvtest::Messages();
    }
}

// A plate over 80 mm thick of a grade of the table, "Auto" off, saved: its
// box ("Materialparameter überprüfen") comes once for each plate, though the
// splice's data check and the plate checks of every combination and side
// judge it. ZV01_02 (type 1) with the cover plates, the bar or both 90 mm.
TEST_F(Save_Fixture, AThickPlatesBoxComesOnceAtOneSave)
{
    struct Case {
        const char *what;
        fs::path input;
        bool cover_plates, bar;
        int boxes;
    };
    const Case cases[] = {{"cover plates", kExamples / "ZV01_02.INP", true, false, 1},
                          {"bar", kExamples / "ZV01_02.INP", false, true, 1},
                          {"both", kExamples / "ZV01_02.INP", true, true, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        static const Case *now;
        now = &c;
        Start_With(c.input, [](Axial_Rec *r) {
            r->auto_calc = 0;
            if (now->cover_plates) r->plate_1.t = 90;
            if (now->bar) r->plate_2.t = 90;
        });
        Save_And_End();
        ASSERT_EQ(Run(), AXIAL_EXIT_SAVED) << zvtest::Messages();
        int boxes = 0;
        for (const Quorwin_Message_Rec &m : Quorwin_Message_Log())
            for (const std::string &line : m.lines)
                boxes += line.find("Stahldicke t = 90.0 mm > 80 mm: Materialparameter überprüfen") !=
                         std::string::npos;
        EXPECT_EQ(boxes, c.boxes) << zvtest::Messages();
    }
}

// A save into a folder that is gone fails and says so; the window stays with
// every edit, and once the folder is back the next save writes them.
TEST_F(Save_Fixture, AFailedSaveKeepsTheWindowAndTheNextSaveWritesTheEdits)
{
    // The plan tool stands in for the user who makes the folder again.
    const fs::path tools = dir.parent_path() / (dir.filename().string() + "_exec");
    fs::remove_all(tools);
    fs::create_directories(tools);
    zvtest::Write_File(tools / "Dizavoru.exe", "#!/bin/sh\nmkdir -p \"" + dir.string() + "\"\n");
    fs::permissions(tools / "Dizavoru.exe", fs::perms::owner_all);
    Type_Number(Field(1, &axial_main_rec.plate_1.t), "12,5");
    Save_And_End(); // fails: the folder is gone
    Quorwin_Script_Move(600, 600);
    Icon(290); // "plotten": the folder is made again
    Quorwin_Script_Move(600, 600);
    Save_And_End();
    const std::string dram = (dir / "dram").string();
    fs::remove_all(dir);
    int code;
    {
        testutil::Env_Guard exec("EXEC", tools.c_str());
        code = Run();
    }
    fs::remove_all(tools);
    EXPECT_EQ(code, AXIAL_EXIT_SAVED);
    const std::string messages = zvtest::Messages();
    // The folder is gone: ENOENT.
    EXPECT_NE(messages.find("[Speichern]\nDie Eingabedaten konnten nicht gespeichert werden:\n" +
                            (dir / "ZV01_03.INP").string() + "\nUrsache: Datei oder Ordner nicht vorhanden" +
                            "\nDie bisherige Datei bleibt erhalten.\n"),
              std::string::npos)
        << messages;
    Axial_Rec saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_DOUBLE_EQ(saved.plate_1.t, 12.5);
    Axial_Free(&saved);
    EXPECT_TRUE(fs::exists(dir / "ZV01_03.OLI"));
}

namespace {

// Children of this process that have ended and were not reaped.
int Zombie_Children()
{
    int n = 0;
    const std::string self = std::to_string(getpid());
    for (const auto &entry : fs::directory_iterator("/proc")) {
        std::string stat = zvtest::Read_File(entry.path() / "stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 4 >= stat.size()) continue;
        // After the name: " state ppid ..."
        const char state = stat[close + 2];
        const std::string rest = stat.substr(close + 4);
        if (state == 'Z' && rest.substr(0, rest.find(' ')) == self) ++n;
    }
    return n;
}

} // namespace

TEST_F(Window_Fixture, APreviewTheOpenerCouldNotShowIsToldWithWhereItWasWritten)
{
    // A stand-in opener that ends with the code of the case; the user waits
    // a moment after "Vorschau", then moves the pointer and ends.
    struct Case {
        int exit_code;
        bool told;
    };
    const Case cases[] = {{4, true}, {0, false}};
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", (bin.string() + ":/usr/bin:/bin").c_str()), display("DISPLAY", ":99");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.exit_code);
        Start_Again();
        zvtest::Write_File(bin / "xdg-open", "#!/bin/sh\nexit " + std::to_string(c.exit_code) + "\n");
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        Icon(200);
        Quorwin_Script_Move(600, 600);
        Quorwin_Script_Pause(1500);
        Quorwin_Script_Move(610, 600);
        Quorwin_Script_Move(620, 600);
        Save_And_End();
        EXPECT_EQ(Run(), 1);
        const std::vector<std::string> lines = Last_Message("Vorschau");
        if (c.told) {
            const std::vector<std::string> expected = {
                "Das Anzeigeprogramm (xdg-open) konnte die Vorschau nicht öffnen (Ende mit 4).",
                "Die Vorschau wurde geschrieben:", (dir / "ZV01_03.html").string()};
            EXPECT_EQ(lines, expected) << zvtest::Messages();
        } else {
            EXPECT_TRUE(lines.empty()) << zvtest::Messages();
        }
        EXPECT_EQ(Zombie_Children(), 0);
    }
}

TEST_F(Window_Fixture, TheGoverningCombinationsButtonShowsItsReportAtTheClick)
{
    // No opener: the preview says where it went, at the click on page 4;
    // then the program ends without a tab switch between.
    const fs::path bin = dir / "bin";
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
    Axial_Recalculate();
    const Point governing = Button("maßgeb. Lk");
    ASSERT_GE(governing.x, 0);
    Tab(4);
    Quorwin_Script_Click(governing.x, governing.y);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    EXPECT_TRUE(fs::exists(dir / "ZV01_03.html"));
    EXPECT_FALSE(Last_Message("Vorschau").empty()) << zvtest::Messages();
}

TEST_F(Window_Fixture, PageFourShowsThePictureOfTheConnectionType)
{
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    std::vector<std::string> shown;
    for (int type = 0; type < AXIAL_TYPE_COUNT; ++type) {
        SCOPED_TRACE(type);
        axial_main_rec.type = type;
        Form_Clear_Area(area);
        Axial_Build_Forces_Page(area, 0, 0, NPIXEL_X - 30);
        std::string picture;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_PICTURE && it->x1 == 590 && it->y1 == 400) picture = it->text;
        EXPECT_EQ(picture, Axial_Load_Picture(type));
        EXPECT_TRUE(fs::exists(fs::path(ZV_SOURCE_DIR "/data/Orvo-Marto") / picture)) << picture;
        shown.push_back(picture);
        Axial_Loads_From_Table(&axial_main_rec);
    }
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end()); // one picture a type
}

TEST_F(Window_Fixture, PageFourWritesEachUtilisationUnderItsHeadAndSaysWhyACellHasNone)
{
    // The splice's rows 520 and -180 kN become 700 kN, 0 kN and 520 kN:
    // N_pl = 20 x 140 x 235 = 658 kN < N_u = 725.8 kN, so 700 / 658 = 1.064
    // (not ok), nothing to verify at 0 kN, and 520 / 658 = 0.790.
    Axial_Alloc_Loads(&axial_main_rec, 3);
    const double forces[] = {700e3, 0, 520e3};
    for (int i = 0; i < 3; ++i) axial_main_rec.loads[i].N_Ed = forces[i];
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.result_count, 3);
    EXPECT_NEAR(axial_main_rec.results[0].utilisation, 700e3 / N_t(20, 140, 235, 360), 1e-9);
    Draw_Page_Four();
    // ZV_PAGE4_SHOT=FILE.png keeps this screen (the README's picture of page 4).
    if (const char *shot = getenv("ZV_PAGE4_SHOT")) {
        EXPECT_EQ(Quorwin_Save_Screen_Png(shot), 1);
    }
    // The texts drawn, each with its box (x from its left for its width).
    struct Text {
        std::string text;
        int colour, left, right, y;
    };
    std::vector<Text> texts;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT)
            texts.push_back(
                {d.text, d.colour, d.v[0], d.v[0] + Form_Text_Width_In_Font(d.text.c_str(), d.font), d.v[1]});
    auto find = [&](const std::string &t) {
        for (const Text &x : texts)
            if (x.text == t) return x;
        ADD_FAILURE() << "not drawn: " << t;
        return Text{};
    };
    const Text u = find("U"), unit = find("[-]"), verdict = find("Nachweis"), number = find("1.064");
    const Text over = find("> 1  nicht ok !!"), none = find("N = 0: kein Nachweis"), fine = find("0.790");
    const Text governing = find("maßgeb. Lk");
    // The symbol and its unit stand over the numbers, "Nachweis" over the verdicts.
    EXPECT_LE(number.left, u.left);
    EXPECT_GE(number.right, unit.right - 4);
    EXPECT_LT(number.right, verdict.left);
    EXPECT_EQ(over.left, verdict.left);
    EXPECT_EQ(none.left, verdict.left);
    EXPECT_EQ(fine.left, number.left);
    EXPECT_EQ(number.colour, 0xff0000);
    EXPECT_EQ(over.colour, 0xff0000);
    EXPECT_NE(none.colour, 0xff0000);
    // Rows 22 pixels apart below the head; the verdict ends before the
    // governing combination's button (its picture 20 pixels left of its text).
    EXPECT_GT(number.y, u.y);
    EXPECT_EQ(none.y - number.y, 22);
    EXPECT_EQ(fine.y - number.y, 44);
    EXPECT_LT(over.right, governing.left - 20);
    EXPECT_LT(none.right, governing.left - 20);
    EXPECT_EQ(governing.y, number.y); // 1.064 governs
}

TEST_F(Window_Fixture, PageFourShowsEachRowsUtilisationAndTheGoverningButtonAtItsInputNumber)
{
    // The eccentric lap of ZV01_01 (type 0, whose module leaves the
    // combinations without force out of its table): N_Rd = 355 / (1/3200 +
    // 20/10666.7) = 162.29 kN. Rows 120, 0.0005 N (no force), -160, 45 and
    // -15 kN: 0.739, no verification, 0.986 (governs), 0.277 and 0.092, each
    // beside its own row, and the governing button beside row 3.
    ASSERT_TRUE(Read_Example("ZV01_01"));
    Axial_Alloc_Loads(&axial_main_rec, 5);
    const double forces[] = {120e3, 0.0005, -160e3, 45e3, -15e3};
    for (int i = 0; i < 5; ++i) axial_main_rec.loads[i].N_Ed = forces[i];
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_EQ(axial_main_rec.governing_case, 3);
    Draw_Page_Four();
    std::vector<std::pair<std::string, int>> texts; // each text drawn and its y
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT) texts.emplace_back(d.text, d.v[1]);
    auto rows_of = [&](const std::string &t) {
        std::vector<int> ys;
        for (const auto &[text, y] : texts)
            if (text == t) ys.push_back(y);
        return ys;
    };
    const std::vector<int> first = rows_of("0.739");
    ASSERT_EQ(first.size(), 1u);
    const int y1 = first[0];
    EXPECT_EQ(rows_of("N = 0: kein Nachweis"), std::vector<int>{y1 + 22});
    EXPECT_EQ(rows_of("0.986"), std::vector<int>{y1 + 44});
    EXPECT_EQ(rows_of("maßgeb. Lk"), std::vector<int>{y1 + 44});
    EXPECT_EQ(rows_of("0.277"), std::vector<int>{y1 + 66});
    EXPECT_EQ(rows_of("0.092"), std::vector<int>{y1 + 88});
}

// Page 1 of the T-joint, welds all round and along the faces: the picture of
// the joint beside the weld rows ends above the separator under the rows.
TEST_F(Window_Fixture, TheTJointsPictureEndsAboveTheSeparatorUnderItsRows)
{
    for (int two_sided : {0, 1}) {
        SCOPED_TRACE(two_sided);
        Axial_Set_Type(&axial_main_rec, AXIAL_TYPE_FILLET_TEE);
        axial_main_rec.weld_two_sided = two_sided;
        Axial_Sync_To_Mask(&axial_main_rec);
        const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
        Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
        const Form_Item_Rec *picture = nullptr;
        for (const Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_PICTURE && it->text && std::string(it->text).rfind("schweissbild_3", 0) == 0)
                picture = it;
        ASSERT_NE(picture, nullptr);
        // The first separator below the picture's top, which the picture must not reach.
        int separator = -1;
        for (const Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_LINE && it->y1 == it->y2 && it->y1 > picture->y1 &&
                (separator < 0 || it->y1 < separator))
                separator = it->y1;
        ASSERT_GE(separator, 0);
        EXPECT_LT(picture->y2, separator);
        Form_Delete_All_Areas();
        Axial_Sync_From_Mask(&axial_main_rec);
    }
}

namespace {

// The splice with n combinations of 520 kN each (520 / 658 = 0.790 each).
void Give_Loads(int n)
{
    Axial_Alloc_Loads(&axial_main_rec, n);
    for (int i = 0; i < n; ++i) axial_main_rec.loads[i].N_Ed = 520e3;
    Axial_Sync_To_Mask(&axial_main_rec);
}

// The texts drawn while the area is drawn anew, with where they stand.
std::vector<Quorwin_Draw_Rec> Redrawn_Texts(int area)
{
    Quorwin_Record_Draws(1);
    Form_Redraw_Area(area);
    Quorwin_Record_Draws(0);
    std::vector<Quorwin_Draw_Rec> texts;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT) texts.push_back(d);
    return texts;
}

const Quorwin_Draw_Rec *Drawn(const std::vector<Quorwin_Draw_Rec> &texts, const std::string &text)
{
    for (const Quorwin_Draw_Rec &d : texts)
        if (d.text == text) return &d;
    return nullptr;
}

} // namespace

TEST_F(Window_Fixture, PageFoursHeadsStayWhileItsThousandRowsScroll)
{
    Give_Loads(1000);
    Axial_Recalculate();
    const int area = Shown_Page_Four();
    const std::vector<Quorwin_Draw_Rec> top = Redrawn_Texts(area);
    // The screen over the head, which ends where the first row's band begins.
    const int head_bottom = kAreaTop + Form_Area(area)->head_bottom;
    auto head_pixels = [&] {
        std::vector<int> pixels;
        for (int y = kAreaTop; y < head_bottom; ++y)
            for (int x = kAreaLeft; x < NPIXEL_X - 31; ++x) pixels.push_back(Quorwin_Pixel(x, y));
        return pixels;
    };
    const std::vector<int> head_at_top = head_pixels();
    Form_Set_Scroll(area, -1, 1.0); // to the last row
    Form_Show_Area(area);
    int sx, sy;
    Form_Get_Scroll(area, &sx, &sy);
    EXPECT_GT(sy, 21000); // 1000 rows of 22 pixels
    const std::vector<Quorwin_Draw_Rec> end = Redrawn_Texts(area);
    // The heads of both columns drawn where they stood at the top.
    int head_y = 0;
    for (const char *head : {"Bezeichnung", "[kN]", "Ausnutzung", "U", "[-]", "Nachweis"}) {
        SCOPED_TRACE(head);
        const Quorwin_Draw_Rec *before = Drawn(top, head), *after = Drawn(end, head);
        ASSERT_NE(before, nullptr);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->v, before->v);
        head_y = std::max(head_y, after->v[1]);
    }
    // The last rows in view below the heads, the first ones scrolled away;
    // nothing of a row over the head: it looks as it did at the top.
    ASSERT_NE(Drawn(end, "1000:"), nullptr);
    EXPECT_GT(Drawn(end, "1000:")->v[1], head_y);
    EXPECT_EQ(Drawn(end, "1:"), nullptr);
    ASSERT_NE(Drawn(top, "1:"), nullptr);
    EXPECT_GT(head_bottom, head_y);
    EXPECT_TRUE(head_pixels() == head_at_top);
    // A click on the head's button "Tabelle löschen" hits it where it is
    // drawn, not a row scrolled under it: the page's request is set.
    Point clear;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) {
        const char *tip = it->type == FORM_BUTTON           ? it->text
                          : it->type == FORM_PICTURE_BUTTON ? it->text2
                                                            : nullptr;
        if (tip && std::string(tip) == "Tabelle löschen")
            clear = {kAreaLeft + (it->x1 + it->x2) / 2, kAreaTop + (it->y1 + it->y2) / 2};
    }
    ASSERT_GE(clear.x, 0);
    EXPECT_LT(clear.y, head_bottom);
    Quorwin_Script_Click(clear.x, clear.y);
    axial_clear_table_request = 0;
    if (Axial_Handle_Load_Page() == 0) (void)Form_Edit_Area(area);
    Form_Clear_Area(area); // the press comes to its request when the page is built
    Axial_Build_Forces_Page(area, 0, 0, NPIXEL_X - 30);
    EXPECT_EQ(axial_clear_table_request, 1);
    axial_clear_table_request = 0;
    EXPECT_EQ(Table_Row_Count(axial_load_table), 1000);
}

namespace {

// What the screen showed while the left button was still down: the pages
// of the presents then, and whether the editor of the field whose base
// point is watched was open (its frame's top line 14 above that point).
struct Pressed_Screen {
    std::vector<int> pages;
    bool editor = false;
    Point watched;
};
Pressed_Screen pressed_screen;

void Note_Pressed_Screen(void)
{
    if (!M_LEFT) return;
    pressed_screen.pages.push_back(axial_current_page);
    const Point &w = pressed_screen.watched;
    if (w.x >= 0 && Quorwin_Pixel(w.x - 7, w.y - 14) == 0x000000) pressed_screen.editor = true;
}

} // namespace

// A click shows its result when it is pressed, not when it is let go: the
// page of a tab, the editor of a cell of page 4 are on the screen while the
// button is still down.
TEST_F(Window_Fixture, APressOnATabOrACellShowsItsResultBeforeTheRelease)
{
    const Point cell = Field(4, nullptr, 0);
    ASSERT_GE(cell.x, 0);
    pressed_screen = Pressed_Screen{};
    pressed_screen.watched = {cell.x - 5, cell.y + 4};
    Quorwin_Set_Present_Hook(Note_Pressed_Screen);
    Quorwin_Script_Move(154, 43);
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
    Quorwin_Script_Move(cell.x, cell.y);
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
    Quorwin_Script_Key(FORM_KEY_ESC);
    Quorwin_Script_Move(24, 43);
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
    Quorwin_Script_Move(600, 600);
    EXPECT_EQ(Run(), 0);
    Quorwin_Set_Present_Hook(nullptr);
    const std::vector<int> &pages = pressed_screen.pages;
    EXPECT_NE(std::find(pages.begin(), pages.end(), 4), pages.end()) << "page 4 at the press on its tab";
    EXPECT_TRUE(pressed_screen.editor) << "the cell's editor at the press on it";
    EXPECT_EQ(pages.empty() ? 0 : pages.back(), 1) << "page 1 at the press on its tab";
    EXPECT_EQ(axial_current_page, 1);
}

TEST_F(Window_Fixture, APageOpensWhereItWasAndShowsNoScrollBarOfAnother)
{
    // Page 4 with 1000 rows scrolled to its end with the wheel, then page 1,
    // page 4 and page 1 again.
    Give_Loads(1000);
    ASSERT_EQ(Axial_Save_Input_File(&axial_main_rec), 0);
    Tab(4);
    Quorwin_Script_Move(300, 500);
    Quorwin_Script_Wheel(-1000);
    Tab(1);
    Quorwin_Record_Draws(1);
    EXPECT_EQ(Run(), 0);
    Quorwin_Record_Draws(0);
    // The screen as the window left it: page 1 from its top (the line that
    // names the position 22 below the area's top) and, page 1 fitting its
    // area, no slider right of it: neither the track nor the thumb of page 4's.
    const std::string open =
        std::string("Position 3: Zugstab, Stumpfsto\xE1      Nationaler Anhang: Deutschland");
    int last_y = -1;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT && d.text == open) last_y = d.v[1];
    EXPECT_EQ(last_y, kAreaTop + 22);
    const int strip_x = NPIXEL_X - 14 - 17 + 8, track = 0xe0e0e0, thumb = 0x969696;
    int slider = 0;
    for (int y = kAreaTop; y < NPIXEL_Y - 31; ++y) {
        const int p = Quorwin_Pixel(strip_x, y);
        slider += p == track || p == thumb;
    }
    EXPECT_EQ(slider, 0);
}

TEST_F(Window_Fixture, AnEditIsCalculatedOnceAndNeverWhileThePageIsDrawn)
{
    // Page 4 built after a calculation, a force changed in its cell: drawing
    // the page calculates nothing; the value stored calculates once.
    Axial_Recalculate();
    const int area = Shown_Page_Four();
    const unsigned built = Axial_Window_Calculations();
    ASSERT_GE(axial_load_table, 0);
    static_cast<Axial_Load_Row *>(Table_First_Row(axial_load_table))->N_Ed_kN = 700;
    Form_Redraw_Area(area);
    Form_Redraw_Area(area);
    EXPECT_EQ(Axial_Window_Calculations(), built);
    // 520 / 658 = 0.790 as calculated before the cell changed.
    EXPECT_NEAR(axial_main_rec.results[0].utilisation, 520e3 / N_t(20, 140, 235, 360), 1e-9);
    Store_And_Redraw(area);
    EXPECT_EQ(Axial_Window_Calculations(), built + 1);
    // 700 / 658 = 1.064
    EXPECT_NEAR(axial_main_rec.results[0].utilisation, 700e3 / N_t(20, 140, 235, 360), 1e-9);
    Form_Redraw_Area(area);
    EXPECT_EQ(Axial_Window_Calculations(), built + 1);
    Form_Delete_All_Areas();
    Axial_Sync_From_Mask(&axial_main_rec);

    // The loop: a value typed and Enter (on to the next field, left with
    // Esc) is calculated once, besides the calculation at the start; the
    // switch back to page 1 calculates nothing more.
    struct Case {
        const char *what;
        int page;
        const double *bound; // null: the first load cell
        const char *typed;
        double u; // the governing utilisation after
    };
    const Case cases[] = {
        // N_pl = 10 x 140 x 235 = 329 kN: 520 / 329 = 1.581
        {"plate 1 thickness", 1, &axial_main_rec.plate_1.t, "10", 520e3 / N_t(10, 140, 235, 360)},
        // 600 / 658 = 0.912
        {"first load", 4, nullptr, "600", 600e3 / N_t(20, 140, 235, 360)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Start_Again();
        const Point p = Field(c.page, c.bound);
        ASSERT_GE(p.x, 0);
        if (c.page == 4) Tab(4);
        Type_Number(p, c.typed);
        if (c.page == 4) Tab(1);
        const unsigned before = Axial_Window_Calculations();
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(Axial_Window_Calculations(), before + 2);
        EXPECT_NEAR(axial_main_rec.max_utilisation, c.u, 1e-9);
    }
}

// Every number field of page 1, for each connection type (the examples
// ZV01_01 to ZV01_04), shows the widest values its range allows in full
// within its room: the text the field prints is the value rounded to the
// decimals it shows (never cut short, as "20000." for 20000.0 or "19999."
// for 19999.9), and its frame, 7 pixels right of the text's even width,
// ends before the next item of its row (its unit), by the font metrics of
// the page's font. The ranges are those of the record check; the derived
// edge distances e_x2, e_z2 and the butt weld's throat min(t1, t2) shown
// read-only lie in the ranges of what they are derived from.
TEST_F(Window_Fixture, EveryNumberFieldOfPageOneShowsTheWidestValuesOfItsRangeInItsRoom)
{
    Axial_Rec &r = axial_main_rec;
    Axial_Mask_Values &m = axial_mask_values;
    struct Range {
        const double *field;
        const char *name;
        Axial_Range range;
    };
    const Axial_Range count{1, 99}; // bolts along and across
    const Range ranges[] = {
        {&r.partial_factors.gamma_M0, "gamma_M0", AXIAL_RANGE_PARTIAL_FACTOR},
        {&r.partial_factors.gamma_M1, "gamma_M1", AXIAL_RANGE_PARTIAL_FACTOR},
        {&r.partial_factors.gamma_M2, "gamma_M2", AXIAL_RANGE_PARTIAL_FACTOR},
        {&r.plate_1.t, "t1", AXIAL_RANGE_PLATE_THICKNESS},
        {&r.plate_1.b, "b1", AXIAL_RANGE_PLATE_WIDTH},
        {&r.plate_1.l, "l1", AXIAL_RANGE_PLATE_LENGTH},
        {&r.plate_2.t, "t2", AXIAL_RANGE_PLATE_THICKNESS},
        {&r.plate_2.b, "b2", AXIAL_RANGE_PLATE_WIDTH},
        {&m.bolts_along, "n_x", count},
        {&m.bolts_across, "n_z", count},
        {&r.e_x1, "e_x1", AXIAL_RANGE_DISTANCE},
        {&r.e_z1, "e_z1", AXIAL_RANGE_DISTANCE},
        {&r.p_x, "p_x", AXIAL_RANGE_DISTANCE},
        {&r.p_z, "p_z", AXIAL_RANGE_DISTANCE},
        {&m.e_x2, "e_x2", AXIAL_RANGE_DISTANCE},
        {&m.e_z2, "e_z2", AXIAL_RANGE_DISTANCE},
        {&r.overlap, "overlap", AXIAL_RANGE_DISTANCE},
        {&r.gap, "gap", AXIAL_RANGE_DISTANCE},
        {&m.butt_throat, "a (butt weld)", AXIAL_RANGE_PLATE_THICKNESS},
        {&r.a_w, "a_w", AXIAL_RANGE_WELD_THROAT},
        {&r.l_w, "l_w", AXIAL_RANGE_WELD_LENGTH},
    };
    // The value rounded to the decimals a text shows, as "%.*f" writes it.
    auto rounded_as = [](double value, const std::string &text) {
        const size_t point = text.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
        char buffer[64];
        snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
        return std::string(buffer);
    };
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    int fields = 0;
    for (const char *example : {"ZV01_01", "ZV01_02", "ZV01_03", "ZV01_04"}) {
        FILE *f =
            fopen((fs::path(ZV_SOURCE_DIR "/data/beispiel") / (std::string(example) + ".INP")).c_str(), "r");
        ASSERT_NE(f, nullptr);
        Axial_Sync_From_Mask(&r); // the record read between the two conversions
        ASSERT_EQ(Axial_Read_Record(f, &r), 0);
        fclose(f);
        Axial_Sync_To_Mask(&r);
        Form_Clear_Area(area);
        Axial_Build_Input_Page(area, 0, 0, NPIXEL_X - 30);
        const Form_Area_Rec *a = Form_Area(area);
        for (const Form_Item_Rec *it = a->first; it; it = it->next) {
            if (it->type != FORM_NUMBER_FIELD) continue;
            const Range *range = nullptr;
            for (const Range &c : ranges)
                if (c.field == it->bound_double) range = &c;
            if (!range) {
                ADD_FAILURE() << example << ": a number field without a range at x " << it->x1 << ", y "
                              << it->y1;
                continue;
            }
            // The room: up to the next item on the row, else the page's edge.
            int room = NPIXEL_X - 30 - it->x1;
            for (const Form_Item_Rec *o = a->first; o; o = o->next)
                if (o->type == FORM_LABEL && o->y1 == it->y1 && o->x1 > it->x1)
                    room = std::min(room, o->x1 - it->x1);
            ++fields;
            const double kept = *it->bound_double;
            // One unit of the format's last decimal below the maximum: the
            // widest value of most ranges ("%6.1f": 19999.9 of 0 to 20000).
            const char *point = strchr(it->text, '.');
            const double step = std::pow(10.0, -(point ? atoi(point + 1) : 6));
            for (double value : {range->range.min, range->range.max, range->range.max - step}) {
                SCOPED_TRACE(testing::Message() << example << " " << range->name << " = " << value);
                *it->bound_double = value;
                char text[FORM_NUMBER_TEXT_SIZE];
                Form_Number_Field_Text(it, text, sizeof text);
                std::string shown = text;
                shown.erase(0, shown.find_first_not_of(' '));
                EXPECT_EQ(shown, rounded_as(value, shown));
                int width = Form_Text_Width_In_Font(text, it->font);
                width += width & 1;
                EXPECT_LT(width + 7, room) << text;
            }
            *it->bound_double = kept;
        }
    }
    EXPECT_EQ(fields, 46);
    // The thickness typed far beyond its range is shown as typed, not cut.
    r.plate_1.t = 99999;
    for (const Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
        if (it->bound_double == &r.plate_1.t) {
            char text[FORM_NUMBER_TEXT_SIZE];
            Form_Number_Field_Text(it, text, sizeof text);
            EXPECT_STREQ(text, " 99999");
        }
}

namespace {

// The example position (data/beispiel/<name>) read into the record as the
// window holds it, between the two conversions.
void Load_Example(const char *name)
{
    ASSERT_TRUE(Read_Example(name));
    Axial_Sync_To_Mask(&axial_main_rec);
}

} // namespace

// A calculation that refused its input gives page 4 no utilisations: each
// loaded row says what page 1 says instead of a number (and no "< 0.01" in
// blue for the 0 the refusal left), and no row is the governing one.
// Page 4's rows of a refused calculation name the rule page 1 names first,
// each in the room of its verdict and the governing combination's button.
TEST_F(Window_Fixture, PageFourShowsNoVerdictOfACalculationThatRefusedItsInput)
{
    struct Case {
        const char *what, *example;
        void (*change)(Axial_Rec *);
        const char *rule; // what every loaded row says
    };
    const Case cases[] = {
        // d0 = 18 mm: e1 = 10 mm < 1.2 d0 = 21.6 mm, refused by the module
        // and named by the page's label e_x,1.
        {"type 0, e1 = 10 mm", "ZV01_01", [](Axial_Rec *r) { r->e_x1 = 10; },
         "ex,1 = 10.0 mm < 1.2×d0 = 21.6 mm"},
        // Each plate as its page labels it: type 1's cover plates t_la, type
        // 3's bar t.
        {"type 1, t1 = 0 mm", "ZV01_02", [](Axial_Rec *r) { r->plate_1.t = 0; },
         "Blechdicke tla = 0 mm liegt nicht zwischen 1 und 200 mm"},
        {"type 2, t1 = 0 mm", "ZV01_03", [](Axial_Rec *r) { r->plate_1.t = 0; },
         "Blechdicke t1 = 0 mm liegt nicht zwischen 1 und 200 mm"},
        {"type 3, t1 = 0 mm", "ZV01_04", [](Axial_Rec *r) { r->plate_1.t = 0; },
         "Blechdicke t = 0 mm liegt nicht zwischen 1 und 200 mm"},
        // Welds too short to count (EN 1993-1-8 4.5.1(2), a = 6 mm): l_eff =
        // 20 mm < 30 mm, and 33 mm >= 30 mm but < 6a = 36 mm. No weld is left,
        // and the rows name the rule, not the failed weld check that follows.
        {"type 3, l_w = 20 mm", "ZV01_04", [](Axial_Rec *r) { r->l_w = 20; },
         "wirksame Nahtlänge leff = 20.0 mm < 30 mm"},
        {"type 3, l_w = 33 mm", "ZV01_04", [](Axial_Rec *r) { r->l_w = 33; },
         "wirksame Nahtlänge leff = 33.0 mm < 6×a = 36.0 mm"},
        // 123456.78 kN lies outside the range of a force.
        {"type 2, N = 123456.78 kN", "ZV01_03", [](Axial_Rec *r) { r->loads[0].N_Ed = 123456.78e3; },
         "liegt nicht zwischen -100000 und 100000 kN"},
        // ZV01_04 (German annex): a throat of 2 mm below a_min = 3 mm (EN
        // 1993-1-8 4.5.2(2)) and below sqrt(t_max) - 0.5 = sqrt(25) - 0.5 =
        // 4.50 mm (DIN EN 1993-1-8/NA, NA.1), refused by the weld's rules in
        // every combination; page 1 names the annex's rule first (the last
        // case: the room is tried on it below).
        {"type 3, a = 2 mm", "ZV01_04", [](Axial_Rec *r) { r->a_w = 2; },
         "Nahtdicke a = 2.0 mm < amin = Wurzel(tmax) - 0.5 = 4.50 mm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Axial_Loads_From_Table(&axial_main_rec);
        Form_Delete_All_Areas();
        Load_Example(c.example);
        c.change(&axial_main_rec);
        Axial_Recalculate();
        ASSERT_EQ(axial_main_rec.calc_error, 1);
        Quorwin_Record_Draws(1);
        const int area = Shown_Page_Four();
        Quorwin_Record_Draws(0);
        int reasons = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log()) {
            if (d.kind != QUORWIN_DRAW_TEXT) continue;
            EXPECT_NE(d.text, "< 0.01");
            EXPECT_NE(d.text, "maßgeb. Lk");
            EXPECT_NE(d.text, "Fehler in den Eingabedaten");
            if (d.text.find(c.rule) != std::string::npos) {
                EXPECT_EQ(d.colour, 0xff0000);
                // Within the page, right of the load table.
                EXPECT_GT(d.v[0], 640);
                EXPECT_LE(d.v[0] + Form_Text_Width_In_Font(d.text.c_str(), d.font), NPIXEL_X - 30);
                ++reasons;
            }
        }
        int loaded = 0;
        for (int i = 0; i < axial_main_rec.load_count; ++i) loaded += axial_main_rec.loads[i].N_Ed != 0;
        EXPECT_EQ(reasons, loaded);
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            EXPECT_FALSE(it->text && std::string(it->text) == "maßgeb. Lk");
    }
    // A rule longer than the room is cut at a word and points to page 1,
    // which has it whole: the throat's rule in 250 pixels.
    const std::string whole = "Naht 2: Nahtdicke a = 2.0 mm < amin = Wurzel(tmax) - 0.5 = 4.50 mm (NA-DE)";
    const int font = mask_palette.font_normal;
    const std::string line = Axial_Refusal_Line(&axial_main_rec, 250, font);
    EXPECT_LE(Form_Text_Width_In_Font(line.c_str(), font), 250) << line;
    const std::string more = " ... (s. Seite 1)";
    ASSERT_GT(line.size(), more.size());
    EXPECT_EQ(line.substr(line.size() - more.size()), more);
    const std::string start = line.substr(0, line.size() - more.size());
    EXPECT_EQ(whole.compare(0, start.size(), start), 0) << line;
    EXPECT_NE(start.back(), ' ');
    EXPECT_EQ(Axial_Refusal_Line(&axial_main_rec, 2000, font), whole);
}

// A weld length longer than the plates of the butt weld are wide becomes
// the narrower plate's width (ZV01_03: b1 = 140, b2 = 160 mm): the page says
// so beside the field, until the next value is stored.
TEST_F(Window_Fixture, AWeldLengthThePageReplacesIsSaidAtItsField)
{
    struct Case {
        double typed, kept;
        const char *note; // null: none
    };
    const Case cases[] = {
        {150, 140, "150 mm eingegeben, höchstens b = 140 mm (schmaleres Blech)"},
        {141, 140, "141 mm eingegeben, höchstens b = 140 mm (schmaleres Blech)"},
        {1000, 140, "1000 mm eingegeben, höchstens b = 140 mm (schmaleres Blech)"},
        {120, 120, nullptr},
    };
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    (void)Page_Texts(area, red);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        axial_main_rec.l_w = c.typed; // what the field editor stores, then its callback
        Form_Area_Rec *a = Form_Area(area);
        ASSERT_NE(a->stored_fct, nullptr);
        a->stored_fct(a->stored_data);
        EXPECT_DOUBLE_EQ(axial_main_rec.l_w, c.kept);
        const std::vector<std::string> texts = Page_Texts(area, red);
        EXPECT_EQ(Has(texts, "eingegeben"), c.note != nullptr) << testing::PrintToString(texts);
        if (!c.note) continue;
        // Drawn whole, inside the page (the right column ends 50 pixels
        // before the area's right edge).
        bool inside = false;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_TEXT && d.text == c.note)
                inside = d.v[0] + Form_Text_Width_In_Font(c.note, d.font) <= NPIXEL_X - 14 - 50;
        EXPECT_TRUE(inside) << testing::PrintToString(texts);
    }
}

// A bolt distance the module refuses is framed at its field as a value out
// of its range is: ZV01_01 (M16, d0 = 18 mm), e1 = 10 mm < 1.2 d0 = 21.6 mm.
TEST_F(Window_Fixture, ABoltDistanceTheModuleRefusesIsMarkedAtItsField)
{
    const int red = 0xff0000;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Load_Example("ZV01_01");
    // The frame's four lines around the field of e_x,1, 4 left of and 14
    // above its base point.
    auto framed = [&] {
        (void)Page_Draws(area);
        const Form_Item_Rec *field = nullptr;
        for (const Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_NUMBER_FIELD && it->bound_double == &axial_main_rec.e_x1) field = it;
        EXPECT_NE(field, nullptr);
        int lines = 0;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (field && d.kind == QUORWIN_DRAW_LINE && d.colour == red &&
                std::min(d.v[1], d.v[3]) == kAreaTop + field->y1 - 14)
                ++lines;
        return lines;
    };
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    EXPECT_EQ(framed(), 0);
    axial_main_rec.e_x1 = 10;
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 1);
    EXPECT_GE(framed(), 3); // the top line and both sides begin at the frame's top
}

TEST_F(Window_Fixture, PlotOnTheButtWeldSaysWhyNoPlotFileIsWritten)
{
    ASSERT_EQ(axial_main_rec.type, AXIAL_TYPE_BUTT_WELD);
    axial_main_rec.output_options.graphics = 1;
    Icon(290);
    Quorwin_Script_Move(600, 600);
    Save_And_End();
    EXPECT_EQ(Run(), 1);
    const std::vector<std::string> lines = Last_Message("Plotten");
    ASSERT_EQ(lines.size(), 3u) << zvtest::Messages();
    EXPECT_EQ(lines[2], "Es wurde keine Plotdatei geschrieben: die Druckliste des geschweißten Stoßes "
                        "(Stumpfnaht) enthält keine Skizze.");
}

// The export button of page 1 reacts on its whole face: a click on the
// middle of its caption exports (type 0 to the hinged-connection program).
namespace {

// The bolted lap ZV01_01 opened in the window's folder (its page 1 has the
// export button), and the middle of the export button's caption.
Point Export_Caption(const fs::path &input_file)
{
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/data/beispiel/ZV01_01.INP"), input_file,
                  fs::copy_options::overwrite_existing);
    Load_Example("ZV01_01");
    const int probe = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    Axial_Build_Input_Page(probe, 0, 0, NPIXEL_X - 30);
    Point caption;
    for (Form_Item_Rec *it = Form_Area(probe)->first; it; it = it->next)
        if (it->type == FORM_LABEL && it->text &&
            std::string(it->text) == "Daten nach Orvo-Pamir exportieren")
            caption = {kAreaLeft + it->x1 + Form_Text_Width_In_Font(it->text, it->font) / 2,
                       kAreaTop + it->y1 - 4};
    Form_Delete_All_Areas();
    Axial_Sync_From_Mask(&axial_main_rec);
    return caption;
}

} // namespace

TEST_F(Window_Fixture, TheExportButtonReactsOnItsWholeFace)
{
    const Point caption = Export_Caption(Input_File());
    ASSERT_GE(caption.x, 0);
    Quorwin_Script_Click(caption.x, caption.y);
    Quorwin_Script_Move(600, 600);
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(zvtest::Messages().find("[Export]\nDie Daten wurden erfolgreich exportiert."),
              std::string::npos)
        << zvtest::Messages();
}

// An export onto a file its owner made read-only leaves it and says why.
TEST_F(Window_Fixture, AnExportOntoAReadOnlyFileIsRefusedWithTheReason)
{
    const Point caption = Export_Caption(Input_File());
    ASSERT_GE(caption.x, 0);
    const fs::path exported = dir / "Orvo-Pamir#export.dat";
    zvtest::Write_File(exported, "alt\n");
    fs::permissions(exported, fs::perms::owner_read);
    Quorwin_Script_Click(caption.x, caption.y);
    Quorwin_Script_Move(600, 600);
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(
        zvtest::Messages().find("[Export]\nFehler bei der Dateiöffnung\n" + exported.string() +
                                "\nUrsache: schreibgeschützt\nDie Daten können nicht exportiert werden!"),
        std::string::npos)
        << zvtest::Messages();
    EXPECT_EQ(zvtest::Read_File(exported), "alt\n");
}

namespace {

// The position in a folder "Lasten ä": the file system names it in UTF-8.
struct Umlaut_Folder_Fixture : Window_Fixture {
    fs::path Folder() const override
    {
        const fs::path folder = zvtest::Test_Dir("window") / "Lasten \xc3\xa4";
        fs::create_directories(folder);
        return folder;
    }
    // The folder as a box shows it: the umlaut as the code page's "ä", not
    // as the two glyphs of its UTF-8 bytes ("├ñ").
    std::string Shown_Folder() const { return dir.parent_path().string() + "/Lasten ä"; }
};

} // namespace

// Every box that names a file of the position's folder names it in its own
// characters, in the code-page-850 texts around it.
TEST_F(Umlaut_Folder_Fixture, BoxesNameAPathInItsOwnCharacters)
{
    struct Case {
        const char *what;
        void (*script)(Umlaut_Folder_Fixture &f);
        const char *temp; // "TEMP" below the folder, "" for the folder
        std::string (*expected)(const std::string &folder);
    };
    // A click on the export button of the bolted lap.
    const auto export_click = [](Umlaut_Folder_Fixture &f) {
        const Point caption = Export_Caption(f.Input_File());
        ASSERT_GE(caption.x, 0);
        Quorwin_Script_Click(caption.x, caption.y);
        Quorwin_Script_Move(600, 600);
        EXPECT_EQ(Run(), 0);
    };
    const Case cases[] = {
        {"failed save",
         [](Umlaut_Folder_Fixture &f) {
             Type_Number(f.Field(1, &axial_main_rec.plate_1.t), "10");
             Save_And_End();
             zvtest::File_Size_Limit limit(64); // the input file cannot be written
             EXPECT_EQ(Run(), AXIAL_EXIT_NOT_SAVED);
         },
         "",
         [](const std::string &folder) {
             return "[Speichern]\nDie Eingabedaten konnten nicht gespeichert werden:\n" + folder +
                    "/ZV01_03.INP\nUrsache: Datei zu groß\nDie bisherige Datei bleibt erhalten.\n";
         }},
        {"export", export_click, "",
         [](const std::string &folder) {
             return "[Export]\nDie Daten wurden erfolgreich exportiert.\nDatei: " + folder + "/";
         }},
        {"export into a folder that is not there", export_click, "fehlt \xc3\xb6",
         [](const std::string &folder) {
             return "[Export]\nFehler bei der Dateiöffnung\n" + folder + "/fehlt ö/";
         }},
        {"preview without a viewer",
         [](Umlaut_Folder_Fixture &f) {
             const fs::path bin = f.dir / "bin";
             fs::create_directories(bin);
             testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
             Icon(200); // "Vorschau"
             Quorwin_Script_Move(600, 600);
             EXPECT_EQ(Run(), 0);
         },
         "",
         [](const std::string &folder) {
             return "[Vorschau]\nKein Anzeigeprogramm gefunden (xdg-open), die Vorschau wurde "
                    "geschrieben:\n" +
                    folder + "/ZV01_03.html\n";
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Start_Again();
        const fs::path temp = *c.temp ? dir / c.temp : dir;
        testutil::Env_Guard temp_guard("TEMP", temp.c_str());
        c.script(*this);
        const std::string messages = zvtest::Messages();
        EXPECT_NE(messages.find(c.expected(Shown_Folder())), std::string::npos) << messages;
        EXPECT_EQ(messages.find("\xc3"), std::string::npos) << messages;
    }
}

// Page 1 names a value the way it labels its field, and lists the refused
// rules, then the rules' hints, then the general sentences. ZV01_02, the
// splice (cover plates 15 mm, bar 20 mm, M20: d0 = 20 + 2 = 22 mm), with two
// bolts along, p_x = 220 mm and cover plates 600 mm long: the edge distance
// e_x,1 = 25 mm < 1.2 d0 = 26.4 mm is refused (EN 1993-1-8 Table 3.3), the
// pitch p_x = 220 mm > min(14 t, 200 mm) = min(14 x 15, 200) = 200 mm is
// the hint; alone, the pitch is a note of a passed calculation (violet).
// A bar of 120 mm in S460 N/NL has no strengths above 80 mm: its
// thickness is the page's t_p.
TEST_F(Window_Fixture, PageOneNamesEachFieldByItsLabelAndListsRefusalsHintsAndSentencesInTurn)
{
    const int red = 0xff0000, violet = 0xa54ba5;
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    const auto set_up = [](Axial_Rec *r) {
        r->bolts_along = 2;
        r->p_x = 220;
        r->plate_1.l = 600;
    };
    const auto at = [](const std::vector<std::string> &texts, const std::string &part) {
        for (size_t i = 0; i < texts.size(); i++)
            if (texts[i].find(part) != std::string::npos) return static_cast<int>(i);
        return -1;
    };
    ASSERT_TRUE(Read_Example("ZV01_02"));
    set_up(&axial_main_rec);
    axial_main_rec.e_x1 = 25;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 1);
    std::vector<std::string> texts = Page_Texts(area, red);
    const int refused = at(texts, "horizontal: ex,1 = 25.0 mm < 1.2×d0 = 26.4 mm");
    const int hint = at(texts, "px = 220.0 mm > min(14×t, 200 mm) = 200.0 mm");
    const int sentence = at(texts, "Minimale Rand- und Lochabstände müssen immer eingehalten werden");
    const int last = at(texts, "Schraubenabstände überprüfen");
    EXPECT_GE(refused, 0) << testing::PrintToString(texts);
    EXPECT_GT(hint, refused) << testing::PrintToString(texts);
    EXPECT_GT(sentence, hint) << testing::PrintToString(texts);
    EXPECT_GT(last, sentence) << testing::PrintToString(texts);
    // The standard's symbols are the report's, not the page's.
    EXPECT_FALSE(Has(texts, "e1 =") || Has(texts, "p1 =")) << testing::PrintToString(texts);

    ASSERT_TRUE(Read_Example("ZV01_02"));
    set_up(&axial_main_rec);
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    texts = Page_Texts(area, violet);
    EXPECT_TRUE(Has(texts, "px = 220.0 mm > min(14×t, 200 mm) = 200.0 mm")) << testing::PrintToString(texts);

    // Cover plates 675 mm long: e_x,2 = (675 - 5) / 2 - 40 - 2 x 80 = 135 mm,
    // and the inner rows across the gap are 2 x 135 + 5 = 275 mm > 200 mm
    // apart, a pitch no field holds: said as what it is.
    ASSERT_TRUE(Read_Example("ZV01_02"));
    axial_main_rec.plate_1.l = 675;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 0);
    texts = Page_Texts(area, violet);
    EXPECT_TRUE(Has(texts, "2×ex,2 + s = 275.0 mm > min(14×t, 200 mm) = 200.0 mm"))
        << testing::PrintToString(texts);

    // p_z = 120 mm leaves e_z,1 = (140 - 120) / 2 = 10 mm <= d0 / 2 = 11 mm:
    // the record refuses the field shown as e_z,1.
    ASSERT_TRUE(Read_Example("ZV01_02"));
    axial_main_rec.p_z = 120;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 1);
    texts = Page_Texts(area, red);
    EXPECT_TRUE(Has(texts, "Schraubenabstand zum Blechrand ez,1 = 10 mm <= d0/2 = 11 mm"))
        << testing::PrintToString(texts);

    ASSERT_TRUE(Read_Example("ZV01_02"));
    axial_main_rec.plate_2.t = 120;
    axial_main_rec.material.grade = 7;
    Axial_Sync_To_Mask(&axial_main_rec);
    Axial_Recalculate();
    ASSERT_EQ(axial_main_rec.calc_error, 1);
    texts = Page_Texts(area, red);
    EXPECT_TRUE(Has(texts, "tp = 120 mm: Stahlgüte S460 N/NL: für t = 120.0 mm > 80 mm"))
        << testing::PrintToString(texts);
}

// Page 1 shows no hole kind and derives e_x,2, e_z,1 and e_z,2 (grey, not
// typed): a distance judged in a slot is named by the page's label as what
// it is, a slot rule says that the holes are slots, and a derived distance
// names the fields that change it. Every case refuses the input.
//  - ZT06_01 (type 0, "Langloch vertikal": d0 = 22, dL = 30 mm, 8 mm more
//    along z) with plate 1 96 mm wide and p_z = 48 mm: e_z,1 = (96 - 48)/2 =
//    24 mm, judged from the centre of the end radius 24 - 8/2 = 20 mm < 1.5 d0
//    = 33 mm, p_z between the end radii 48 - 8 = 40 mm < 2.4 d0 = 52.8 mm.
//  - The same with "Langloch horizontal" (kind 2): across the slot e_z,1 =
//    24 mm stands as typed, and a slot's edge needs 1.5 d0 = 33 mm; p_z =
//    48 mm < 52.8 mm is the round hole's rule, and says no slot.
//  - ZV01_01 (type 0, M16: d0 = 18) with the overlap 125 mm: e_x,2 = 125 -
//    40 - 70 = 15 mm < 1.2 d0 = 21.6 mm.
//  - ZV01_02 (type 1, cover plates 475 mm, gap 5 mm) with 6 bolts along:
//    e_x,2 = (475 - 5)/2 - 40 - 5 x 80 = -205 mm, refused by the record.
TEST_F(Window_Fixture, PageOneNamesSlotsAndTheFieldsThatChangeADerivedDistance)
{
    const int red = 0xff0000;
    const std::string slot_v = "(Langloch vertikal: Breite d0 = 22.0 mm, Länge dL = 30.0 mm";
    const std::string slot_h = "(Langloch horizontal: Breite d0 = 22.0 mm, Länge dL = 30.0 mm";
    const std::string from_b1 = "ez,1 folgt aus b1: b1 oder die Schraubenreihen ändern)";
    // A line of the page: how it begins, up to the sign of its rule, and how it ends, after the
    // rule's minimum.
    struct Line {
        std::string begins, ends;
    };
    const struct {
        const char *what;
        fs::path input;
        void (*change)(Axial_Rec *);
        std::vector<Line> lines;
        std::vector<std::string> not_said;
    } cases[] = {
        {"slot along the distances",
         ZV_SOURCE_DIR "/tests/positions/ZT06_01.INP",
         [](Axial_Rec *r) {
             r->plate_1.b = 96;
             r->p_z = 48;
         },
         {{"vertikal: ez,1 - (dL - d0)/2 = 20.0 mm <", "33.0 mm " + slot_v + "; " + from_b1},
          {"vertikal: pz - (dL - d0) = 40.0 mm <", "52.8 mm " + slot_v + ")"}},
         {"e2 =", "p2 ="}},
        {"slot across the distances",
         ZV_SOURCE_DIR "/tests/positions/ZT06_01.INP",
         [](Axial_Rec *r) {
             r->bolt.kind_of_hole = 2;
             r->plate_1.b = 96;
             r->p_z = 48;
         },
         {{"vertikal: ez,1 = 24.0 mm <", "33.0 mm " + slot_h + "; " + from_b1},
          {"vertikal: pz = 48.0 mm <", "52.8 mm Minimale"}},
         {"e2 =", "p2 ="}},
        {"type 0, e_x,2 of the overlap",
         ZV_SOURCE_DIR "/data/beispiel/ZV01_01.INP",
         [](Axial_Rec *r) { r->overlap = 125; },
         {{"horizontal: ex,2 = 15.0 mm <",
           "21.6 mm (ex,2 folgt aus lü: lü oder die Schraubenreihen ändern)"}},
         {"e1 =", "Langloch"}},
        {"type 1, e_x,2 of the cover plates",
         ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP",
         [](Axial_Rec *r) { r->bolts_along = 6; },
         {{"Schraubenabstand zum Blechrand ex,2 = -205 mm <= d0/2 = 11 mm",
           "(EN 1993-1-8 Tabelle 3.3) (ex,2 folgt aus lla: lla oder die Schraubenreihen ändern)"}},
         {"Langloch"}},
        // The bar 120 mm wide under the cover plates 140 mm, p_z = 110 mm: e_z,1 = (140 - 110)/2 =
        // 15 mm, at the bar's edge 15 - (140 - 120)/2 = 5 mm <= d0/2 = 11 mm.
        {"type 1, the narrower bar",
         ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP",
         [](Axial_Rec *r) {
             r->plate_2.b = 120;
             r->p_z = 110;
         },
         {{"Schraubenabstand zum Blechrand ez,1 - (bla - bp)/2 = 5 mm <= d0/2 = 11 mm",
           "(ez,1 - (bla - bp)/2 folgt aus bla und bp: bla, bp oder die Schraubenreihen ändern)"}},
         {"Langloch"}},
    };
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Read_Position(c.input));
        c.change(&axial_main_rec);
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        ASSERT_EQ(axial_main_rec.calc_error, 1);
        const std::string page = Joined(Page_Texts(area, red));
        for (const Line &line : c.lines) {
            const size_t begins = page.find(line.begins);
            ASSERT_NE(begins, std::string::npos) << line.begins << "\n" << page;
            // The rest of the rule, its minimum, stands between (at most one line's worth).
            const size_t ends = page.find(line.ends, begins);
            EXPECT_NE(ends, std::string::npos) << line.ends << "\n" << page;
            if (ends != std::string::npos) {
                EXPECT_LT(ends - begins, line.begins.size() + 60) << page;
            }
        }
        for (const std::string &part : c.not_said) EXPECT_EQ(page.find(part), std::string::npos) << page;
    }
}

// Page 1 lists every value of the input file that the completion replaced,
// however many there are: below the rule that refused the input the page
// grows and scrolls. ZT01_01 (type 0, S235: G = E/2.6 = 80769.23 N/mm²,
// alpha_T 1.2e-5/K; M20 10.9: f_yb = 900 N/mm², EN 1993-1-8 Table 3.1) whose
// file holds G = 81000, alpha_T = 0.000012 and f_yb = 0, with e_x,1 = 10 mm
// <= d0/2 = 11 mm. Then the steel's other values replaced as well (E 200000,
// nu 0.28 and the six strengths) and the bolt's f_ub and table dimensions
// (A, A_s, s, e, the washer, k, m of M20 HV), 20 notes: the page's content
// reaches below its foot, and scrolled down the page shows the last of them.
TEST_F(Window_Fixture, PageOneListsEveryValueTheCompletionReplaced)
{
    const int red = 0xff0000;
    const std::string original = zvtest::Read_File(fs::path(ZV_SOURCE_DIR "/tests/positions/ZT01_01.INP"));
    // Edits of the file: {line, field, value}; line 0 is the steel's line 6 and its copies in the
    // plates (17 and 22).
    struct Edit {
        int line, field;
        const char *value;
    };
    const auto read = [&](const std::vector<Edit> &edits) {
        std::string text = zvtest::Edit_Field(original, 24, 3, "10");
        for (const Edit &e : edits)
            for (int line : e.line == 0 ? std::vector<int>{6, 17, 22} : std::vector<int>{e.line})
                text = zvtest::Edit_Field(text, line, e.field, e.value);
        const fs::path input = dir / "ZT01_01.INP";
        FILE *f = fopen(input.c_str(), "w");
        if (!f) return false;
        fputs(text.c_str(), f);
        fclose(f);
        if (!Read_Position(input)) return false;
        Axial_Sync_To_Mask(&axial_main_rec);
        Axial_Recalculate();
        return axial_main_rec.calc_error == 1;
    };
    const std::vector<std::string> notes = {
        "Schubmodul G = 81000 N/mm² der Datei ersetzt durch E/2.6 = 80769.23 N/mm²",
        "Wärmedehnzahl alphaT = 0.000012 10^-5/K der Datei ersetzt durch Stahlsorte S235 = 1.2 10^-5/K",
        "Streckgrenze fyb = 0 N/mm² der Datei ersetzt durch Festigkeitsklasse 10.9 nach EN 1993-1-8 Tabelle "
        "3.1 = 900 N/mm²"};
    const int area = Form_Add_Area(kAreaLeft, kAreaTop, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    ASSERT_TRUE(read({{0, 8, "81000"}, {0, 9, "0.000012"}, {9, 11, "0"}}));
    std::string page = Joined(Page_Texts(area, red));
    EXPECT_NE(page.find("ex,1 = 10 mm <= d0/2 = 11 mm"), std::string::npos) << page;
    for (const std::string &note : notes) EXPECT_NE(page.find(note), std::string::npos) << page;
    EXPECT_EQ(page.find("weitere"), std::string::npos) << page;

    ASSERT_TRUE(read({{0, 6, "200000"}, {0, 7, "0.28"}, {0, 8, "81000"}, {0, 9, "0.000012"}, {0, 10, "240"},
                      {0, 11, "370"},   {0, 12, "225"}, {0, 13, "340"},  {0, 14, "300"},     {0, 15, "350"},
                      {9, 11, "0"},     {9, 12, "800"}, {9, 16, "300"},  {9, 17, "200"},     {9, 18, "30"},
                      {9, 19, "33"},    {9, 20, "3"},   {9, 21, "36"},   {9, 22, "13"},      {9, 23, "18"}}));
    size_t replaced = 0;
    for (const Diag_Rec &d : Axial_Window_Diagnostics().records)
        if (d.text.find("der Datei ersetzt") != std::string::npos) replaced++;
    EXPECT_EQ(replaced, 20u);
    const std::vector<Quorwin_Draw_Rec> draws = Page_Draws(area);
    std::vector<std::string> lines;
    for (const Quorwin_Draw_Rec &d : draws)
        if (d.kind == QUORWIN_DRAW_TEXT && d.colour == red) lines.push_back(d.text);
    page = Joined(lines);
    size_t listed = 0;
    for (size_t at = page.find("der Datei ersetzt"); at != std::string::npos;
         at = page.find("der Datei ersetzt", at + 1))
        listed++;
    EXPECT_EQ(listed, replaced) << page;
    for (const std::string &note : notes) EXPECT_NE(page.find(note), std::string::npos) << page;
    EXPECT_EQ(page.find("weitere"), std::string::npos) << page;
    int height = 0, content = 0;
    Form_Get_Area_Size(area, nullptr, &height);
    Form_Get_Content_Size(area, nullptr, &content);
    EXPECT_GT(content, height); // the page scrolls
    // Scrolled to its end, the page shows its last line on the screen.
    Form_Set_Scroll(area, 0.0, 1.0);
    Quorwin_Record_Draws(1);
    Form_Show_Area(area);
    Quorwin_Record_Draws(0);
    bool last_shown = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_TEXT && d.text == lines.back())
            last_shown = d.v.at(1) > kAreaTop && d.v.at(1) < kAreaTop + height;
    EXPECT_TRUE(last_shown) << lines.back();
    // ZV_NOTES_SHOT=FILE.png keeps that screen.
    if (const char *shot = getenv("ZV_NOTES_SHOT")) {
        EXPECT_EQ(Quorwin_Save_Screen_Png(shot), 1);
    }
}

// A line of page 1 breaks between words, never between a number and its
// unit: each text below wrapped where the room ends right after its number.
TEST_F(Window_Fixture, PageOneKeepsANumberWithItsUnit)
{
    const int font = mask_palette.font_normal;
    const struct {
        const char *head, *rest, *together;
    } cases[] = {
        {"Zugtragfähigkeit NRd = 95.97", " kN überschritten", "95.97 kN"},
        {"Randabstand e = 21.6", " mm < 1.2×d0 = 26.4 mm", "21.6 mm"},
        {"Spannung sigma = 302.08", " N/mm² > 235 N/mm²", "302.08 N/mm²"},
        {"Lochabstand (p = 70.0", " mm), zulässig", "70.0 mm),"},
        // The unit of a completion hint of the steel's thermal expansion.
        {"Wärmedehnzahl alphaT = 1.4", " 10^-5/K der Datei ersetzt", "1.4 10^-5/K"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.head);
        const std::string text = std::string(c.head) + c.rest;
        const std::vector<std::string> lines =
            Axial_Page_Wrap(text, Form_Text_Width_In_Font(c.head, font), font);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_TRUE(Has(lines, c.together)) << testing::PrintToString(lines);
        std::string joined;
        for (const std::string &l : lines) joined += (joined.empty() ? "" : " ") + l;
        EXPECT_EQ(joined, text);
    }
    // A number without a unit after it still breaks where the room ends.
    const std::vector<std::string> lines =
        Axial_Page_Wrap("Anzahl 3 Schrauben", Form_Text_Width_In_Font("Anzahl 3", font), font);
    EXPECT_EQ(lines, (std::vector<std::string>{"Anzahl 3", "Schrauben"}));
}

// With the user's own factors ("genormt" cleared) page 1 of a bolted type offers gamma_M1, which
// the buckling of its plates between the bolts takes; with "genormt" set, and for the welded
// types, the page shows gamma_M0 and gamma_M2 alone, as before. The reviewed position ZT79_01
// (the cover-plate splice ZT75_01 with its own factors, gamma_M1 = 1.0 under the German annex)
// typed to gamma_M1 = 1.2 and saved: the input file holds 1.2, and the saved report takes it:
// across the gap 2·0.8943·1200·235/1.2 = 420.31 kN against 540 kN, U = 1.285.
TEST_F(Window_Fixture, PageOneOffersGammaM1WithTheUsersOwnFactorsOfABoltedType)
{
    const double *gamma_M1 = &axial_main_rec.partial_factors.gamma_M1;
    // The example butt weld with its own factors: no gamma_M1.
    axial_main_rec.partial_factors.from_annex = 0;
    EXPECT_LT(Field(1, gamma_M1).x, 0);
    fs::copy_file(fs::path(ZV_SOURCE_DIR "/tests/positions/ZT79_01.INP"), Input_File(),
                  fs::copy_options::overwrite_existing);
    Axial_Free(&axial_main_rec);
    ASSERT_EQ(Axial_Read_Input_File(), 0);
    ASSERT_EQ(axial_main_rec.partial_factors.from_annex, 0);
    EXPECT_DOUBLE_EQ(*gamma_M1, 1.0);
    axial_main_rec.partial_factors.from_annex = 1;
    EXPECT_LT(Field(1, gamma_M1).x, 0);
    axial_main_rec.partial_factors.from_annex = 0;
    const Point field = Field(1, gamma_M1);
    ASSERT_GE(field.x, 0);
    Type_Number(field, "1.2");
    Save_And_End();
    EXPECT_EQ(Run(), AXIAL_EXIT_SAVED);
    Axial_Rec saved{};
    ASSERT_TRUE(Read_Saved(&saved));
    EXPECT_EQ(saved.partial_factors.from_annex, 0);
    EXPECT_DOUBLE_EQ(saved.partial_factors.gamma_M1, 1.2);
    Axial_Free(&saved);
    const std::string report = zvtest::Read_File(dir / "ZV01_03.OLI");
    EXPECT_NE(report.find("└╬\\M1╬r = 1.20 (Vorgabe, nicht genormt)"), std::string::npos);
    EXPECT_NE(report.find("max U = 1.285"), std::string::npos);
}

namespace {

// The example's input file with a number deleted from plate 1's line (line
// 15 holds t1 and b1 but not l1): the window cannot read it.
void Damage_Input(const fs::path &input)
{
    std::string text = zvtest::Read_File(input);
    const std::string whole = "\n 20.000000 140.000000 0.000000\n";
    const size_t at = text.find(whole);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, whole.size(), "\n 20.000000 140.000000\n");
    zvtest::Write_File(input, text);
}

// The files of the folder kept beside another (".unlesbar", ".unlesbar.2", ...).
std::vector<std::string> Kept_Files(const fs::path &dir)
{
    std::vector<std::string> kept;
    for (const auto &entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".unlesbar") != std::string::npos)
            kept.push_back(entry.path().filename().string());
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace

// A page or PDF rendered from the report that its owner made read-only (the
// print that was signed): "Vorschau" and "drucken" refuse before anything is
// written, the report neither, and the box names the file with the reason;
// the file stays the same file, with its bytes and its bits.
TEST_F(Window_Fixture, AReadOnlyPreviewPageOrPdfStopsItsCommandWithABox)
{
    const struct Case {
        int icon;
        const char *title, *extension, *what;
    } cases[] = {
        {200, "Vorschau", ".html", "Die Vorschau"},
        {245, "Drucken", ".pdf", "Die PDF-Datei der Druckliste"},
    };
    const fs::path bin = dir / "bin"; // no opener
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        Start_Again();
        const fs::path file = dir / (std::string("ZV01_03") + c.extension);
        zvtest::Write_File(file, "signiert\n");
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        struct stat before, after;
        ASSERT_EQ(stat(file.c_str(), &before), 0);
        Icon(c.icon);
        Quorwin_Script_Move(600, 600);
        EXPECT_EQ(Run(), AXIAL_EXIT_NOT_SAVED);
        EXPECT_NE(zvtest::Messages().find("[" + std::string(c.title) + "]\n" + c.what +
                                          " kann nicht geschrieben werden:\n" + file.string() +
                                          "\nUrsache: schreibgeschützt\nDie Druckliste und ihre Plotdateien "
                                          "bleiben, wie sie waren.\n"),
                  std::string::npos)
            << zvtest::Messages();
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(zvtest::Read_File(file), "signiert\n");
        EXPECT_FALSE(fs::exists(dir / "ZV01_03.OLI")) << "nothing of the report's set is written";
        fs::permissions(file, fs::perms::owner_all);
        fs::remove(file);
    }
}

// A position whose input file cannot be read opens on the defaults; its
// report and plot file, perhaps the signed ones, are kept beside them
// (".unlesbar") before the window first replaces either, whichever command
// writes first, and a box names where; the same command again keeps
// nothing more. A close without saving puts them back under their names.
TEST_F(Window_Fixture, TheReportAndPlotOfAnUnreadablePositionAreKeptBeforeTheyAreFirstReplaced)
{
    const struct Case {
        int icon; // 380: "Ende", saved
        const char *title;
    } cases[] = {{200, "Vorschau"}, {245, "Drucken"}, {290, "Plotten"}, {380, "Speichern"}};
    const fs::path bin = dir / "bin"; // no opener
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
    const fs::path report = dir / "ZV01_03.OLI", plot = dir / "ZV010003.SPF";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        Start_Again();
        for (const std::string &k : Kept_Files(dir)) fs::remove(dir / k);
        for (const std::string &f : Plot_Files(dir)) fs::remove(f);
        Damage_Input(Input_File());
        zvtest::Write_File(report, "signiert\n");
        zvtest::Write_File(plot, "Plan\n");
        Quorwin_Clear_Message_Log();
        ASSERT_EQ(Axial_Read_Input_File(), 0); // the box "Lesefehler" and the defaults
        ASSERT_NE(zvtest::Messages().find("[Lesefehler]"), std::string::npos);
        for (int twice = 0; twice < (c.icon == 380 ? 1 : 2); ++twice) {
            Icon(c.icon);
            Quorwin_Script_Move(600, 600);
            if (c.icon == 380) Quorwin_Script_Key(FORM_KEY_ENTER);
        }
        EXPECT_EQ(Run(), c.icon == 380 ? 1 : AXIAL_EXIT_NOT_SAVED);
        EXPECT_EQ(zvtest::Read_File(dir / "ZV01_03.OLI.unlesbar"), "signiert\n");
        EXPECT_EQ(zvtest::Read_File(dir / "ZV010003.SPF.unlesbar"), "Plan\n");
        const std::vector<std::string> kept = Kept_Files(dir);
        const std::vector<std::string> expected =
            c.icon == 380 ? std::vector<std::string>{"ZV010003.SPF.unlesbar", "ZV01_03.INP.unlesbar",
                                                     "ZV01_03.OLI.unlesbar"}
                          : std::vector<std::string>{"ZV010003.SPF.unlesbar", "ZV01_03.OLI.unlesbar"};
        EXPECT_EQ(kept, expected) << "kept once";
        // The save wrote the defaults' report; the commands wrote it too,
        // and the close without saving put the old one back.
        if (c.icon == 380)
            EXPECT_NE(zvtest::Read_File(report), "signiert\n") << "the save wrote the defaults' report";
        else
            EXPECT_EQ(zvtest::Read_File(report), "signiert\n") << "put back at the close";
        EXPECT_NE(
            zvtest::Messages().find("\nDie bisherigen Dateien der Druckliste wurden aufbewahrt unter:\n" +
                                    (dir / "ZV01_03.OLI.unlesbar").string() + "\n" +
                                    (dir / "ZV010003.SPF.unlesbar").string() + "\n"),
            std::string::npos)
            << zvtest::Messages();
        EXPECT_EQ(Last_Message(c.title).empty(), false) << zvtest::Messages();
    }
}

// The names a window keeps the old files of the position under while it
// runs (".NAME.PID.old.XXXXXX").
std::vector<std::string> Kept_Old_Files(const fs::path &dir)
{
    std::vector<std::string> kept;
    for (const auto &entry : fs::directory_iterator(dir))
        if (const std::string n = entry.path().filename().string(); n[0] == '.' && n.find(".old.") != n.npos)
            kept.push_back(n);
    return kept;
}

// "Vorschau", "drucken" and "plotten" write the report, its plot file and
// the page or PDF from the values on the screen (here a plate 12 mm thick,
// the input file's 20). A close without saving, in the exit dialog or by
// the close of the window, puts every one of them back as it was before the
// session (report, plot file, page), and removes the one that was not there
// (the PDF): the report beside the input file is again its report. The exit
// dialog and the close's question say so in a line. A save after "Vorschau"
// keeps what was written: the saved report, the page of the preview.
TEST_F(Window_Fixture, AnEndWithoutSavingPutsBackTheFilesThatThePreviewPrintAndPlotWrote)
{
    enum End { EXIT_DIALOG, CLOSE, SAVE };
    const struct Case {
        int icon;
        const char *title;
        End end;
    } cases[] = {{200, "Vorschau", EXIT_DIALOG}, {245, "Drucken", EXIT_DIALOG}, {290, "Plotten", EXIT_DIALOG},
                 {200, "Vorschau", CLOSE},       {245, "Drucken", CLOSE},       {290, "Plotten", CLOSE},
                 {200, "Vorschau", SAVE}};
    const fs::path bin = dir / "bin"; // no opener
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
    const fs::path report = dir / "ZV01_03.OLI", plot = dir / "ZV010003.SPF", page = dir / "ZV01_03.html",
                   pdf = dir / "ZV01_03.pdf";
    const std::string note =
        "Ohne Speichern werden Druckliste, Plotdateien, Vorschau und PDF wiederhergestellt.";
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.title) + " " + std::to_string(c.end));
        Start_Again();
        for (const std::string &f : Plot_Files(dir)) fs::remove(f);
        fs::remove(pdf);
        zvtest::Write_File(report, "Druckliste vorher\n");
        zvtest::Write_File(plot, "Plan vorher\n");
        zvtest::Write_File(page, "Vorschau vorher\n");
        const std::string input = zvtest::Read_File(Input_File());
        Type_Number(Field(1, &axial_main_rec.plate_1.t), "12");
        Icon(c.icon);
        Quorwin_Script_Move(600, 600);
        if (c.end == SAVE) {
            Save_And_End();
        } else if (c.end == EXIT_DIALOG) {
            // "Ende", then "beenden ohne zu speichern" where it always is
            // (the sheet of 260 x 155 at the screen's centre, its area 40
            // below the top), and Enter for OK.
            Icon(380);
            const int left = NPIXEL_X / 2 - 130, top = NPIXEL_Y / 2 - 155 / 2;
            Quorwin_Script_Click(left + 10 + 30, top + 40 + 56);
            Quorwin_Script_Key(FORM_KEY_ENTER);
        }
        Quorwin_Record_Draws(1);
        const int code = Run();
        Quorwin_Record_Draws(0);
        const bool said_in_dialog =
            std::any_of(Quorwin_Draw_Log().begin(), Quorwin_Draw_Log().end(),
                        [&note](const Quorwin_Draw_Rec &d) { return d.text == note; });
        EXPECT_FALSE(Last_Message(c.title).empty()) << zvtest::Messages();
        EXPECT_TRUE(Kept_Old_Files(dir).empty()) << Kept_Old_Files(dir).front();
        if (c.end == SAVE) {
            EXPECT_EQ(code, AXIAL_EXIT_SAVED);
            EXPECT_NE(zvtest::Read_File(report), "Druckliste vorher\n");
            EXPECT_NE(zvtest::Read_File(page), "Vorschau vorher\n") << "the page of the preview stays";
            EXPECT_TRUE(said_in_dialog) << "the exit dialog says what a close without saving would do";
            continue;
        }
        EXPECT_EQ(code, AXIAL_EXIT_NOT_SAVED);
        EXPECT_EQ(zvtest::Read_File(Input_File()), input);
        EXPECT_EQ(zvtest::Read_File(report), "Druckliste vorher\n");
        EXPECT_EQ(zvtest::Read_File(plot), "Plan vorher\n");
        EXPECT_EQ(zvtest::Read_File(page), "Vorschau vorher\n");
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_EQ(Plot_Files(dir), std::vector<std::string>{plot.string()});
        if (c.end == EXIT_DIALOG)
            EXPECT_TRUE(said_in_dialog);
        else
            EXPECT_NE(zvtest::Messages().find("[Nachfrage]\nAktuelle Bearbeitung abbrechen?\n" + note + "\n"),
                      std::string::npos)
                << zvtest::Messages();
    }
    // Without a command that wrote, the dialog has no such line and nothing is put back.
    Start_Again();
    zvtest::Write_File(report, "Druckliste vorher\n");
    Save_And_End();
    Quorwin_Record_Draws(1);
    EXPECT_EQ(Run(), AXIAL_EXIT_SAVED);
    Quorwin_Record_Draws(0);
    EXPECT_TRUE(std::none_of(Quorwin_Draw_Log().begin(), Quorwin_Draw_Log().end(),
                             [&note](const Quorwin_Draw_Rec &d) { return d.text == note; }));
    EXPECT_NE(zvtest::Read_File(report), "Druckliste vorher\n");
}

// "Vorschau" twice with another value between, then "plotten": the first
// replacement kept each file, so a close without saving puts back the one
// from before the session, never the first preview's; where the position
// had no report, plot file or page before, they go again and nothing else
// does (the folder holds what it held).
TEST_F(Window_Fixture, TwoPreviewsAndAPlotPutBackTheFilesFromBeforeTheSession)
{
    const fs::path bin = dir / "bin"; // no opener
    fs::create_directories(bin);
    testutil::Env_Guard path("PATH", bin.c_str()), display("DISPLAY", ":99");
    const fs::path report = dir / "ZV01_03.OLI", page = dir / "ZV01_03.html";
    const auto listing = [this] {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const bool there_before : {true, false}) {
        SCOPED_TRACE(there_before ? "files there before" : "no files before");
        Start_Again();
        for (const std::string &f : Plot_Files(dir)) fs::remove(f);
        fs::remove(report);
        fs::remove(page);
        fs::remove(dir / "ZV01_03.pdf");
        if (there_before) {
            zvtest::Write_File(report, "Druckliste vorher\n");
            zvtest::Write_File(page, "Vorschau vorher\n");
        }
        const std::vector<std::string> before = listing();
        Type_Number(Field(1, &axial_main_rec.plate_1.t), "12");
        Icon(200);
        Quorwin_Script_Move(600, 600);
        Type_Number(Field(1, &axial_main_rec.plate_1.t), "14");
        Icon(200);
        Quorwin_Script_Move(600, 600);
        Icon(290);
        Quorwin_Script_Move(600, 600);
        EXPECT_EQ(Run(), AXIAL_EXIT_NOT_SAVED);
        EXPECT_FALSE(Last_Message("Plotten").empty()) << zvtest::Messages();
        EXPECT_EQ(listing(), before);
        if (there_before) {
            EXPECT_EQ(zvtest::Read_File(report), "Druckliste vorher\n");
            EXPECT_EQ(zvtest::Read_File(page), "Vorschau vorher\n");
        }
    }
}

// The files a session kept, put back: a report its owner made read-only
// after the command wrote it stays as written and is named with its reason;
// the rest is put back (the plot file) or removed where there was none (the
// page); nothing kept stays beside them, and a second put-back has nothing left.
TEST_F(Window_Fixture, AReportMadeReadOnlyDuringTheSessionStaysAndIsNamed)
{
    const fs::path report = dir / "ZV01_03.OLI", plot = dir / "ZV010003.SPF", page = dir / "ZV01_03.html";
    fs::remove(page);
    zvtest::Write_File(report, "Druckliste vorher\n");
    zvtest::Write_File(plot, "Plan vorher\n");
    std::string failed;
    int error = 0;
    ASSERT_EQ(Axial_Keep_Session_Files(true, false, &failed, &error), 0) << failed;
    EXPECT_TRUE(Axial_Session_Replaced());
    for (const fs::path &f : {report, plot, page}) {
        Util_Atomic_Rec rec;
        FILE *out = Util_Open_Atomic(f.c_str(), "w", &rec);
        ASSERT_NE(out, nullptr);
        fputs("neu\n", out);
        ASSERT_EQ(Util_Commit_Atomic(&rec), 0);
    }
    fs::permissions(report, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<Axial_Left_File> left = Axial_Put_Back_Session_Files();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, report.string());
    EXPECT_EQ(left[0].error, SYS_ERROR_READ_ONLY_FILE);
    EXPECT_EQ(left[0].beside, report.string() + ".vorher");
    EXPECT_EQ(zvtest::Read_File(left[0].beside), "Druckliste vorher\n");
    EXPECT_EQ(zvtest::Read_File(report), "neu\n");
    EXPECT_EQ(zvtest::Read_File(plot), "Plan vorher\n");
    EXPECT_FALSE(fs::exists(page));
    EXPECT_TRUE(Kept_Old_Files(dir).empty());
    EXPECT_FALSE(Axial_Session_Replaced());
    EXPECT_TRUE(Axial_Put_Back_Session_Files().empty());
    fs::permissions(report, fs::perms::owner_all);
}

// An input file that cannot be read and that its owner made read-only: the
// save says once that it cannot replace it and why, and keeps nothing beside
// it; the file stays as it was.
TEST_F(Window_Fixture, AReadOnlyUnreadableInputFileIsRefusedBeforeAnythingIsKept)
{
    Damage_Input(Input_File());
    const std::string damaged = zvtest::Read_File(Input_File());
    fs::permissions(Input_File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Quorwin_Clear_Message_Log();
    ASSERT_EQ(Axial_Read_Input_File(), 0);
    Save_And_End();
    EXPECT_EQ(Run(), AXIAL_EXIT_NOT_SAVED);
    const std::string messages = zvtest::Messages();
    EXPECT_NE(messages.find("[Speichern]\nDie Eingabedaten konnten nicht gespeichert werden:\n" +
                            Input_File().string() +
                            "\nUrsache: schreibgeschützt\nDie bisherige Datei bleibt erhalten.\n"),
              std::string::npos)
        << messages;
    EXPECT_EQ(messages.find("wurde aufbewahrt"), std::string::npos) << messages;
    EXPECT_TRUE(Kept_Files(dir).empty());
    EXPECT_EQ(zvtest::Read_File(Input_File()), damaged);
    fs::permissions(Input_File(), fs::perms::owner_all);
}
