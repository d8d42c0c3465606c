// The annex selection dialog on the recording back end: the list of the
// registry, a click and OK or cancel, and the annex editor tool started by
// its argument vector.
#include "nad/nadwahl.h"

#include "nad/registry.h"
#include "platform/quorwin_keys.h"
#include "screen_test.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <sys/stat.h>

#include <cstring>
#include <fstream>

using namespace nadtest;

namespace {

std::string Annex(const std::string &name, int flag)
{
    return "NAD/Version 1\n\n " + std::to_string(flag) + " «" + name + "» 0\n";
}

class Selection : public Screen_Annex_Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Screen_Annex_Test::SetUp());
        nad_selection_centre = {};
    }
    // The sheet is 290 x 290 around the screen centre: the header area 10
    // pixels in and 35 below the top, the list 20 below that, the button bar
    // the last 34 pixels.
    static int Left() { return NPIXEL_X / 2 - 145; }
    static int Top() { return NPIXEL_Y / 2 - 145; }
    static void Click_Row(int i) { Quorwin_Script_Click(Left() + 10 + 100, Top() + 60 + 5 + 25 * i + 10); }
    static void Click_Ok() { Quorwin_Script_Click(Left() + 1 + 290 - 50, Top() + 289 - 34 + 16); }
    static void Click_Cancel() { Quorwin_Script_Click(Left() + 1 + 50, Top() + 289 - 34 + 16); }
    static void Click_Editor() { Quorwin_Script_Click(Left() + 10 + 255, Top() + 35 + 10); }
    // The texts of the list's labels.
    static std::vector<std::string> Labels(int area)
    {
        std::vector<std::string> out;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_LABEL) out.push_back(it->text);
        return out;
    }
};

} // namespace

TEST_F(Selection, ListShowsTheRegistryWithLongNamesShortened)
{
    const std::string long_name(40, 'W');
    Write_User_Set(1, Annex("Alpenland", 3));
    Write_User_Set(2, Annex(long_name, 4));
    Write_User_Set(4, Annex("Hinter der Lücke", 5)); // after the gap: not listed
    NAD_Scan_Registry();
    int area = Form_Add_Area(100, 100, 400, 400, 0, 1);
    NAD_Draw_Selection_List(area);
    const auto labels = Labels(area);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0], "EC-Standardparameter");
    EXPECT_EQ(labels[1], "Deutschland");
    EXPECT_EQ(labels[2], "Alpenland");
    ASSERT_GT(labels[3].size(), 3u);
    EXPECT_EQ(labels[3].substr(labels[3].size() - 3), "...");
    EXPECT_LE(Form_Text_Width_In_Font(labels[3].c_str(), 0x11000), 180);
    EXPECT_GT(Form_Text_Width_In_Font((labels[3].substr(0, labels[3].size() - 3) + "W...").c_str(), 0x11000),
              180);
}

TEST_F(Selection, OkTakesTheClickedRowAndCancelKeepsTheActiveAnnex)
{
    Write_User_Set(1, Annex("Alpenland", 3));
    ASSERT_EQ(NAD_Select_By_Name("Deutschland"), 0);
    Click_Row(2);
    Click_Cancel();
    (void)NAD_Run_Selection_Dialog();
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    // The script's end closes the sheet: cancelled as well.
    Click_Row(0);
    (void)NAD_Run_Selection_Dialog();
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");

    Click_Row(2);
    Click_Ok();
    EXPECT_EQ(NAD_Run_Selection_Dialog(), 1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Alpenland");
    EXPECT_EQ(NAD_Get_Active_Flag_Index(), 3);
    // The recommended values: the first row.
    Click_Row(0);
    Click_Ok();
    (void)NAD_Run_Selection_Dialog();
    EXPECT_STREQ(NAD_Get_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Get_EC3_Set()->ec3_1.gamma_M1, 1.0);
}

TEST_F(Selection, EditorToolGetsTheActiveNameAsOneArgumentAndTheListIsReadAgain)
{
    // A stand-in for the annex editor: it writes its first argument and adds
    // a user set.
    const std::string exec = Make_Temp_Dir("exec");
    ASSERT_FALSE(exec.empty());
    const std::string tool = exec + "/VEZ-Aduz";
    {
        std::ofstream f(tool);
        f << "#!/bin/sh\nprintf '%s' \"$1\" > \"$DRAM/argument\"\nmkdir -p \"$DRAM/NADS\"\n"
             "printf 'NAD/Version 1\\n\\n 2 \\256Neu\\257 0\\n' > \"$DRAM/NADS/2.NAD\"\n";
    }
    ASSERT_EQ(chmod(tool.c_str(), 0755), 0);
    setenv("EXEC", exec.c_str(), 1);
    const std::string odd = "Alpen \"land\"; rm -rf x $(true)";
    Write_User_Set(1, Annex(odd, 3));
    ASSERT_EQ(NAD_Select_By_Name(odd.c_str()), 0);
    Click_Editor();
    Click_Row(3); // the new set
    Click_Ok();
    (void)NAD_Run_Selection_Dialog();
    EXPECT_EQ(Read_File(fs::path(dram) / "argument"), odd);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Neu");
    unsetenv("EXEC");
    fs::remove_all(exec);
}

TEST_F(Selection, MissingAnnexWarningNamesBothAndItsButtonOpensTheSelection)
{
    int area = Form_Add_Area(100, 100, 340, 274, 0, 0);
    int choose = 0;
    NAD_Build_Missing_Annex_Warning(area, "Atlantis", "Deutschland", &choose);
    const auto labels = Labels(area);
    ASSERT_GE(labels.size(), 9u);
    EXPECT_EQ(labels[0], "Das mit dem Programm verknüpfte NAD");
    EXPECT_EQ(labels[1], "Atlantis");
    EXPECT_EQ(labels[2], "kann nicht gefunden werden.");
    EXPECT_EQ(labels[5], "Deutschland");
    EXPECT_EQ(labels[8], "bitte ein anderes NAD aus.");
    Form_Delete_Area(area);

    // The picture button of the sheet (260 wide around the screen centre,
    // 248 high with the OK bar), then in the selection the first row and OK.
    Write_User_Set(1, Annex("Alpenland", 3));
    nad_warning_centre = {};
    const int left = NPIXEL_X / 2 - 130, top = NPIXEL_Y / 2 - 124;
    Quorwin_Script_Click(left + 10 + 190, top + 40 + 145);
    Click_Row(2);
    Click_Ok();
    EXPECT_EQ(NAD_Select_By_Name("Atlantis"), 1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Alpenland");
    // OK on the warning keeps the stand-in.
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(NAD_Select_By_Name("Atlantis"), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
}
