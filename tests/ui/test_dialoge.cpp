// The exit and question dialogs on the recording back end (a key or a click
// answers them; an empty script closes them), the import list file and the
// utilisation bar.
#include "form_fixture.h"

#include "output/basepath.h"
#include "platform/quortrace.h"
#include "platform/quorwin_keys.h"
#include "platform/syserror.h"
#include "testutil.h"
#include "ui/dialoge.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

struct Dialog_Fixture : Form_Fixture {
    void SetUp() override
    {
        Form_Fixture::SetUp();
        Form_Init_Palette();
        dlg_exit_centre = {};
        dlg_question_centre = {};
    }
    // The screen point of the sheet's OK and cancel buttons: the button bar
    // is the sheet's last 34 pixels; cancel from x 20, OK 80 from the right.
    static void Sheet(const Dlg_Centre &c, int width, int height, int *left, int *bottom)
    {
        *left = c.x - width / 2;
        *bottom = c.y - height / 2 + height - 1;
    }
};

int rows_built = 0;
void Rows(int area, int x, int *y, void *data)
{
    ++rows_built;
    Form_Add_Label(area, x, *y, static_cast<const char *>(data), mask_palette.font_normal, mask_palette.black,
                   0);
    *y += 22;
}

} // namespace

TEST_F(Dialog_Fixture, ExitDialogAnswersWithTheChoiceOrCancel)
{
    // Enter confirms the preset choice "speichern und beenden".
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Dlg_Exit(), 1);
    // "beenden ohne zu speichern" (radio at area y 56), then OK.
    const int width = 240 + 20, height = 70 + 85;
    int left, bottom;
    Sheet(dlg_exit_centre, width, height, &left, &bottom);
    const int area_left = left + 10, area_top = dlg_exit_centre.y - height / 2 + 40;
    Quorwin_Script_Click(area_left + 40 - 10, area_top + 56);
    Quorwin_Script_Click(left + width - 70, bottom - 34 + 16);
    EXPECT_EQ(Dlg_Exit(), 0);
    // The next opening starts from "speichern und beenden" again; Esc cancels.
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(0x1B);
    EXPECT_EQ(Dlg_Exit(), -1);
    // Nothing more in the script: the sheet is closed, which cancels.
    EXPECT_EQ(Dlg_Exit(), -1);
}

// A note below the choices: the sheet grows to the right and downwards to
// hold it in one line, its choices stay where they are without it.
TEST_F(Dialog_Fixture, AnExitDialogsNoteStandsBelowTheChoicesThatStayInPlace)
{
    const char note[] = "Ohne Speichern werden Druckliste, Plotdateien, Vorschau und PDF wiederhergestellt.";
    const int width = 240 + 20, height = 70 + 85;
    const int left = NPIXEL_X / 2 - width / 2, top = NPIXEL_Y / 2 - height / 2;
    Quorwin_Script_Click(left + 10 + 40 - 10, top + 40 + 56);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    Quorwin_Record_Draws(1);
    EXPECT_EQ(Dlg_Exit(note), 0);
    Quorwin_Record_Draws(0);
    const auto drawn = std::find_if(Quorwin_Draw_Log().begin(), Quorwin_Draw_Log().end(),
                                    [&note](const Quorwin_Draw_Rec &d) { return d.text == note; });
    ASSERT_NE(drawn, Quorwin_Draw_Log().end());
    EXPECT_GT(drawn->v[1], top + 40 + 56);
    // The next opening, without a note, stands where it stood.
    Quorwin_Script_Click(left + 10 + 40 - 10, top + 40 + 56);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Dlg_Exit(), 0);
}

TEST_F(Dialog_Fixture, QuestionBuildsItsRowsAndAnInfoHasNoOk)
{
    rows_built = 0;
    char text[] = "Tabelle löschen?";
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Dlg_Question(1, 300, 60, nullptr, text, Rows), 1);
    EXPECT_GE(rows_built, 1);
    // Info: Enter does not confirm; the close answers 0.
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Dlg_Question(-1, 300, 60, nullptr, text, Rows), 0);
    // Cancel button.
    int left, bottom;
    Sheet(dlg_question_centre, 320, 60 + 85, &left, &bottom);
    Quorwin_Script_Click(left + 40, bottom - 34 + 16);
    EXPECT_EQ(Dlg_Question(1, 300, 60, nullptr, text, Rows), 0);
}

// Rows wider than the width asked for widen the sheet: the row (from x 20
// of the area, which starts 10 pixels into the sheet) ends inside it.
TEST_F(Dialog_Fixture, QuestionSheetTakesTheWidthOfItsWidestRow)
{
    char text[] = "Die Schnittgrößen werden von einer Textdatei im Ascii-Format eingelesen und angehängt.";
    const int row_width = Form_Text_Width_In_Font(text, mask_palette.font_normal);
    ASSERT_GT(row_width, 300);
    for (int asked : {300, row_width + 100}) {
        Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
        Quorwin_Script_Key(FORM_KEY_ENTER);
        Quorwin_Record_Draws(1);
        EXPECT_EQ(Dlg_Question(1, asked, 60, nullptr, text, Rows), 1);
        Quorwin_Record_Draws(0);
        // The sheet is the first filled rectangle: its corners' x.
        const Quorwin_Draw_Rec *sheet = nullptr;
        for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
            if (r.kind == QUORWIN_DRAW_FILL) {
                sheet = &r;
                break;
            }
        ASSERT_NE(sheet, nullptr);
        int left = sheet->v[0], right = sheet->v[0];
        for (size_t i = 0; i < sheet->v.size(); i += 2) {
            left = std::min(left, sheet->v[i]);
            right = std::max(right, sheet->v[i]);
        }
        EXPECT_GE(right - left + 1, 10 + 20 + row_width + 10) << asked;
        // A row that fits keeps the width asked for (the area and 20 for the sheet's margins).
        if (asked > row_width + 20) {
            EXPECT_EQ(right - left + 1, asked + 20);
        }
    }
}

// A button's grey face reaches 10 pixels beyond its caption, also where the
// caption is wider than the button asked for ("Abbrechen" of every sheet,
// the import's question and the annex dialog among them, asked 80 wide).
TEST_F(Dialog_Fixture, AButtonIsAtLeastAsWideAsItsCaption)
{
    const int grey = mask_palette.grey_130;
    const int caption = Form_Text_Width_In_Font("Abbrechen", mask_palette.font_normal);
    const struct {
        const char *text;
        int right;      // asked for
        int face_right; // from the left 20
    } cases[] = {
        {"Abbrechen", 100, std::max(100, 20 + 10 + caption + 10)},
        {"OK", 100, 100}, // a short caption keeps the width asked for
    };
    for (const auto &c : cases) {
        Form_Delete_All_Areas();
        int area = Form_Add_Area(0, 0, 400, 60, 0, 0);
        int target = 0;
        Dlg_Add_Button(area, 20, 6, c.right, c.text, 1, &target);
        Quorwin_Record_Draws(1);
        Form_Show_Area(area);
        Quorwin_Record_Draws(0);
        int right = -1;
        for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
            if (r.kind == QUORWIN_DRAW_RECT && r.colour == grey) right = std::max(right, r.v[2]);
        EXPECT_EQ(right, c.face_right) << c.text;
        // The button that a click hits covers the face.
        const Form_Item_Rec *button = Form_Area(area)->last;
        ASSERT_EQ(button->type, FORM_BUTTON) << c.text;
        EXPECT_EQ(button->x2, c.face_right) << c.text;
    }
    EXPECT_GT(20 + 10 + caption + 10, 100); // the caption does not fit the 80 pixels asked
}

TEST_F(Dialog_Fixture, ImportCaptionNamesTheThreePrograms)
{
    EXPECT_STREQ(Dlg_Forces_Import_Caption(), "Schnittgrößenimport aus\nOrvo-Dorna² (2D-Rahmen)\nOrvo-Welko² "
                                              "(3D-Stabtragwerk)\nOrvo-Fiska (Durchlaufträger)");
}

TEST_F(Dialog_Fixture, UtilisationBarIsGreenToItsShareAndRedOutOfRange)
{
    int area = Form_Add_Area(100, 100, 500, 300, 0, 0);
    Mask_Add_Utilisation_Bar(area, 20, 50, 0.5);
    Form_Show_Area(area);
    // U = 0.5: green from x 20 to 70 (100 + 20 .. 100 + 70 on the screen);
    // the row y - 4 is the sixth of the ten greens from the top, (0,230,0).
    const int mid = 100 + 50 - 4;
    EXPECT_EQ(Quorwin_Pixel(100 + 60, mid), 0x00e600);
    EXPECT_EQ(Quorwin_Pixel(100 + 80, mid), 0xdcdcdc);
    Form_Clear_Area(area);
    Mask_Add_Utilisation_Bar(area, 20, 50, 1.2);
    Form_Show_Area(area);
    EXPECT_EQ(Quorwin_Pixel(100 + 110, 100 + 50 - 8), 0xff0000);
}

// The reason a failed save gives, from the error the system really returns
// for the case, so that the words follow what the user did and not a number
// copied from the table.
TEST(Error_Reason, SaysTheCommonReasonsInGermanAndOthersWithTheirNumber)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zv_reason_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    struct Case {
        const char *what;
        int error;
        const char *line;
    };
    errno = 0;
    const bool missing = std::fopen((folder / "fehlt" / "a.inp").c_str(), "w") == nullptr;
    const int missing_error = errno;
    errno = 0;
    const bool on_folder = std::fopen(folder.c_str(), "w") == nullptr;
    const int folder_error = errno;
    ASSERT_TRUE(missing && on_folder);
    const Case cases[] = {
        {"a folder that is not there", missing_error, "Ursache: Datei oder Ordner nicht vorhanden"},
        {"a folder written as a file", folder_error, "Ursache: ein Ordner steht, wo eine Datei stehen soll"},
        {"no right", EACCES, "Ursache: keine Berechtigung"},
        {"disk full", ENOSPC, "Ursache: kein Platz mehr auf dem Datenträger"},
        {"read-only", EROFS, "Ursache: Datenträger ist schreibgeschützt"},
        {"file too large", EFBIG, "Ursache: Datei zu groß"},
        {"a device that fails", EIO, "Ursache: Ein-/Ausgabefehler des Datenträgers"},
        {"busy", EBUSY, "Ursache: Datei oder Datenträger ist belegt"},
        {"a file its owner made read-only", SYS_ERROR_READ_ONLY_FILE, "Ursache: schreibgeschützt"},
        {"no number", 0, "Ursache: unbekannt"},
        // Any other keeps its number, with a German general reason instead
        // of the system's English text.
        {"a FIFO where a file belongs", EINVAL, "Ursache: Systemfehler 22 (Dateizugriff fehlgeschlagen)"},
        {"too many links", EMLINK, "Ursache: Systemfehler 31 (Dateizugriff fehlgeschlagen)"},
    };
    for (const Case &c : cases) EXPECT_EQ(Dlg_Error_Reason(c.error), c.line) << c.what;
    std::filesystem::remove_all(folder);
}

TEST(Import_List, CountsLinesShowsThemAndIsRemoved)
{
    const std::string dir = testutil::Make_Temp_Dir("/tmp/zvimport");
    Util_Set_Base_Path((dir + "/POS1").c_str());
    EXPECT_EQ(Mask_Import_List_Count(), 0);
    EXPECT_EQ(Mask_Open_Import_List(), nullptr);
    testutil::Write_File(dir + "/POS1.EXP", "Bauteil 12\nStab 3\nLastfall 1\n");
    EXPECT_EQ(Mask_Import_List_Count(), 3);
    ASSERT_TRUE(Init_Grafik_Mode());
    Form_Delete_All_Areas();
    int area = Form_Add_Area(0, 0, 600, 400, 0, 0);
    int y = 30;
    Mask_Add_Import_List_Rows(area, 10, &y);
    EXPECT_EQ(y, 30 + 22 + 3 * 18);
    int labels = 0;
    bool found = false;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) {
        ++labels;
        if (std::string(it->text) == "Stab 3") found = true; // without its line end
    }
    EXPECT_EQ(labels, 4);
    EXPECT_TRUE(found);
    Form_Delete_All_Areas();
    EXPECT_EQ(Mask_Import_List_Open(1, 0), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir + "/POS1.EXP"));
    Util_Set_Base_Path(nullptr);
    std::filesystem::remove_all(dir);
}
