// The user comment dialog on the recording back end, wrapped label lines,
// and a dialog sheet over the main window's.
#include "form_fixture.h"

#include "output/basepath.h"
#include "platform/quortrace.h"
#include "platform/quorwin_keys.h"
#include "ui/dialoge.h"
#include "ui/kommentar.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Comment_Fixture : Form_Fixture {
    void SetUp() override
    {
        Form_Fixture::SetUp();
        Form_Init_Palette();
        dlg_comment_centre = {};
        dlg_question_centre = {};
    }
    // The dialog is 600 x 400 around the screen centre; its form area starts
    // 10 pixels in and 40 below the top, 580 wide.
    static int X(int x) { return NPIXEL_X / 2 - 300 + 10 + x; }
    static int Y(int y) { return NPIXEL_Y / 2 - 200 + 40 + y; }
    // Types at the end of the editor's text, then leaves the editor.
    static void Type(const char *text)
    {
        Quorwin_Script_Click(X(100), Y(200));
        Quorwin_Script_Key(FORM_KEY_END);
        Quorwin_Script_Text(text);
        Quorwin_Script_Click(X(300), Y(30));
    }
    // The picture buttons right at the top: cancel, help, confirm.
    static void Cancel() { Quorwin_Script_Click(X(580 - 120 + 18), Y(33)); }
    static void Help() { Quorwin_Script_Click(X(580 - 80 + 18), Y(33)); }
    static void Confirm() { Quorwin_Script_Click(X(580 - 40 + 18), Y(33)); }
    static char *Dup(const char *text) { return Util_Strdup(__FILE__, __LINE__, "test", text); }
};

} // namespace

TEST_F(Comment_Fixture, ConfirmReturnsANewCopyAndCancelTheCommentAsItWas)
{
    char *comment = Dup("Erste Zeile");
    Type(" und mehr");
    Confirm();
    char *edited = Dlg_Edit_User_Comment(comment, "Vorbemerkungen");
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited, "Erste Zeile und mehr");
    // Typed and cancelled, or closed with the window: the same text, the same pointer.
    Type("XYZ");
    Cancel();
    EXPECT_EQ(Dlg_Edit_User_Comment(edited, "Vorbemerkungen"), edited);
    EXPECT_STREQ(edited, "Erste Zeile und mehr");
    Type("XYZ"); // the script ends: the sheet is closed
    EXPECT_EQ(Dlg_Edit_User_Comment(edited, "Vorbemerkungen"), edited);
    EXPECT_STREQ(edited, "Erste Zeile und mehr");
    // Confirmed unchanged: a new copy of the same text.
    Confirm();
    char *copy = Dlg_Edit_User_Comment(edited, "Vorbemerkungen");
    EXPECT_STREQ(copy, "Erste Zeile und mehr");
    // Help shows its topic and the dialog goes on.
    Help();
    Cancel();
    EXPECT_EQ(Dlg_Edit_User_Comment(copy, "Vorbemerkungen"), copy);
    free(copy);
}

TEST_F(Comment_Fixture, NoCommentIsEditedAsAnEmptyLine)
{
    Type("Hallo");
    Confirm();
    char *edited = Dlg_Edit_User_Comment(nullptr, "Vorbemerkungen");
    ASSERT_NE(edited, nullptr);
    EXPECT_STREQ(edited, "Hallo\n"); // typed in front of the line break
    free(edited);
    Cancel();
    EXPECT_EQ(Dlg_Edit_User_Comment(nullptr, "Vorbemerkungen"), nullptr);
}

TEST_F(Comment_Fixture, TextTypedAfterEndOrCtrlEndFollowsTheCommentsLastCharacter)
{
    // A comment as the input file gives it, without a line break at its
    // end: a click below the text, then the key, then the typing.
    struct Case {
        const char *what;
        int key;
        const char *comment, *edited;
    };
    const Case cases[] = {
        {"Ctrl+End", FORM_KEY_CTRL_END, "Ende.", "Ende. Nachtrag"},
        {"End", FORM_KEY_END, "Ende.", "Ende. Nachtrag"},
        {"Ctrl+End, two lines", FORM_KEY_CTRL_END, "Eins\nZwei.", "Eins\nZwei. Nachtrag"},
        // A comment that ends with its line break keeps it.
        {"End, closed line", FORM_KEY_END, "Ende.\n", "Ende. Nachtrag\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Quorwin_Script_Clear();
        char *comment = Dup(c.comment);
        Quorwin_Script_Click(X(100), Y(200));
        Quorwin_Script_Key(c.key);
        Quorwin_Script_Text(" Nachtrag");
        Quorwin_Script_Click(X(300), Y(30));
        Confirm();
        char *edited = Dlg_Edit_User_Comment(comment, "Vorbemerkungen");
        ASSERT_NE(edited, nullptr);
        EXPECT_STREQ(edited, c.edited);
        free(edited);
    }
    // Confirmed unchanged, the comment without a line break stays without.
    char *comment = Dup("Ende.");
    Confirm();
    char *same = Dlg_Edit_User_Comment(comment, "Vorbemerkungen");
    EXPECT_STREQ(same, "Ende.");
    free(same);
}

TEST_F(Comment_Fixture, TheDialogAddressesTheUserAndItsHelpNamesTheDialog)
{
    Quorwin_Clear_Message_Log();
    Quorwin_Record_Draws(1);
    Help();
    Cancel();
    EXPECT_EQ(Dlg_Edit_User_Comment(nullptr, "Vorbemerkungen"), nullptr);
    Quorwin_Record_Draws(0);
    bool addressed = false;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        addressed |= d.kind == QUORWIN_DRAW_TEXT && d.text == "Geben Sie hier Ihre Anmerkungen ein.";
    EXPECT_TRUE(addressed);
    ASSERT_FALSE(Quorwin_Message_Log().empty());
    const Quorwin_Message_Rec &m = Quorwin_Message_Log().back();
    EXPECT_EQ(m.title, "Hilfe");
    ASSERT_FALSE(m.lines.empty());
    EXPECT_EQ(m.lines[0], "Für den Dialog \"Vorbemerkungen\" ist keine Hilfe verfügbar:");
}

TEST_F(Comment_Fixture, WrappedLabelsCutAtTheWidth)
{
    int area = Form_Add_Area(10, 10, 600, 400, 0, 0);
    const int font = mask_palette.font_normal;
    // Each word is about 40 pixels wide in the normal font; the width holds two.
    const int two = Form_Text_Width_In_Font("wwww wwww ", font) + 2;
    int y = 20;
    Form_Add_Wrapped_Labels(area, 5, two, &y, "wwww wwww wwww\n\nEnde", font, mask_palette.black, 16);
    std::vector<std::string> labels;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) {
        ASSERT_EQ(it->type, FORM_LABEL);
        labels.push_back(std::to_string(it->y1) + ":" + it->text);
    }
    // The first line ends with its blank; the empty line takes its step.
    EXPECT_EQ(labels, (std::vector<std::string>{"20:wwww wwww ", "36:wwww", "68:Ende"}));
    EXPECT_EQ(y, 84);
}

TEST_F(Comment_Fixture, DialogSheetOverTheMainSheetGivesItsEscapeAreasBack)
{
    Define_Prop_Sheet();
    Add_Escape_Area_to_PS(0, 0, 100, 40, 1);
    Quorwin_Script_Move(NPIXEL_X / 2, NPIXEL_Y / 2);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Dlg_Question(1, 300, 60, nullptr, nullptr, nullptr), 1);
    Quorwin_Script_Move(50, 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 1); // the main sheet's escape area answers again
    Undefine_Prop_Sheet();
}
