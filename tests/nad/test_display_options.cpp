// The sheet "Darstellungsoptionen" on the recording back end: choosing the
// view of another application with OK, all rules, and cancel.
#include "nad/appdef.h"
#include "screen_test.h"
#include "ui/dialoge.h"

using namespace nadtest;

namespace {

// Two definitions: the running application 167 and application 150, whose
// EC3 string hides everything but position 0.
class Display_Options : public Screen_Annex_Test {
protected:
    std::string exec;
    int count = 0;
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Screen_Annex_Test::SetUp());
        exec = Make_Temp_Dir("exec");
        setenv("EXEC", exec.c_str(), 1);
        Write_File(fs::path(exec) / "Orvo-Marto" / "APP0167.DEF", "#NADS -1\n1 1 1 1111111111 1 1 1 1 1 1\n");
        Write_File(fs::path(exec) / "Orvo-Marto" / "APP0150.DEF",
                   "#NADS -1\n1 1 1 1000000000 1 1 1 1 1 1\n#NAME\n«Stütze»\n");
        NAD_Forget_App_Definitions();
        NAD_Scan_App_Definitions();
        NAD_Get_App_Definitions(&count);
        nad_display_options_centre = {};
    }
    void TearDown() override
    {
        Screen_Annex_Test::TearDown();
        unsetenv("EXEC");
        fs::remove_all(exec);
    }
    // The sheet: 320 wide and 18 x count + 130 high around the screen
    // centre, its list 10 in and 40 below the top, the bar the last 34 pixels.
    int Height() const { return 18 * count + 130; }
    int Left() const { return NPIXEL_X / 2 - 160; }
    int Top() const { return NPIXEL_Y / 2 - Height() / 2; }
    void Click_Radio(int x, int y) const { Quorwin_Script_Click(Left() + 10 + x - 14, Top() + 40 + y - 4); }
    void Click_Entry(int i) const { Click_Radio(50, 58 + 18 * i); }
    void Click_Optimise() const { Click_Radio(30, 38); }
    void Click_All_Rules() const { Click_Radio(30, 20); }
    void Click_Ok() const { Quorwin_Script_Click(Left() + 1 + 320 - 50, Top() + Height() - 1 - 34 + 16); }
    void Click_Cancel() const { Quorwin_Script_Click(Left() + 1 + 50, Top() + Height() - 1 - 34 + 16); }
    int Index_Of(int number) const
    {
        int n = 0;
        const NAD_App_Def *defs = NAD_Get_App_Definitions(&n);
        for (int i = 0; i < n; i++)
            if (defs[i].number == number) return i;
        return -1;
    }
};

} // namespace

TEST_F(Display_Options, OkTakesTheChosenApplicationsViewAndCancelKeepsTheOld)
{
    ASSERT_EQ(count, 2);
    ASSERT_EQ(NAD_Find_App_Definition(), 167);
    const int other = Index_Of(150);
    ASSERT_GE(other, 0);

    // Cancel after a choice: the running application's view stays.
    Click_Entry(other);
    Click_Cancel();
    EXPECT_EQ(NAD_Display_Options_Sheet(), 0);
    EXPECT_EQ(NAD_Find_App_Definition(), 167);
    EXPECT_EQ(NAD_App_Uses_Part(3, 1), 1);

    Click_Entry(other);
    Click_Ok();
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Find_App_Definition(), 150);
    EXPECT_EQ(nad_app_undefined, 0);
    EXPECT_EQ(NAD_App_Uses_Part(3, 0), 1);
    EXPECT_EQ(NAD_App_Uses_Part(3, 1), 0);

    // All rules: no application, every part used.
    Click_All_Rules();
    Click_Ok();
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Find_App_Definition(), 0);
    EXPECT_EQ(nad_app_undefined, 1);
    EXPECT_EQ(NAD_App_Uses_Part(3, 1), 1);

    // The entries take no click while all rules are chosen; "optimieren" makes them active.
    Click_Entry(other);
    Click_Ok();
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Find_App_Definition(), 0);
    Click_Optimise();
    Click_Entry(other);
    Click_Ok();
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Find_App_Definition(), 150);
}

TEST_F(Display_Options, WithoutDefinitionsOnlyAllRulesRemain)
{
    unsetenv("EXEC");
    NAD_Forget_App_Definitions();
    count = 0;
    Click_Optimise();
    Click_Ok();
    EXPECT_EQ(NAD_Display_Options_Sheet(), 1);
    EXPECT_EQ(NAD_Find_App_Definition(), 0);
    EXPECT_EQ(nad_app_undefined, 1);
    EXPECT_EQ(NAD_App_Uses_Part(5, 3), 1);
}
