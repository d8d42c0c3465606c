// Import buttons and the program-hints page on the recording back end: the
// texts, the buttons' captions and places, and which enable word they obey.
#include "form_fixture.h"
#include "testutil.h"

#include "ui/hinweise.h"
#include "ui/importbut.h"
#include "ui/widget.h"
#include "ui/widgetlabel.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds import buttons and the hints page into a fresh form area, then checks the items this
// leaves in the area's linked list; no mouse script is run. The fixture opens the area and makes
// it the current one for the widget calls, and its finders walk the list by text or by type.
// Whether the forces tool counts as present depends on the EXEC variable, which starts unset in
// each test and is set only by the helper that creates the tool. Tests that build more than once
// clear the area in between, because the finders return the first match.
struct Page_Fixture : Form_Fixture {
    int area = -1;
    std::string exec_dir;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(50, 50, 750, 550, 0, 0);
        Widget_Begin_Area(area);
        // The position checks add fixed offsets to the x and y passed in, so this transform has to
        // leave coordinates unshifted and unscaled.
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Lines_Enabled(1);
        Widget_Set_Font(0x1000);
        unsetenv("EXEC");
    }
    void TearDown() override
    {
        // The variable belongs to the whole process; left set, it would point later tests at a
        // folder that is deleted on the next line.
        unsetenv("EXEC");
        if (!exec_dir.empty()) std::filesystem::remove_all(exec_dir);
        Form_Fixture::TearDown();
    }
    // An empty file under the tool's name is enough for the import to be enabled. Call it before
    // building the button. The assertion returns from this helper only, so a failed folder
    // creation leaves EXEC unset and the calling test runs on.
    void Install_Forces_Tool()
    {
        exec_dir = testutil::Make_Temp_Dir((std::filesystem::temp_directory_path() / "exec_").string());
        ASSERT_FALSE(exec_dir.empty());
        testutil::Write_File(std::filesystem::path(exec_dir) / "ZedIvazi.exe", "");
        setenv("EXEC", exec_dir.c_str(), 1);
    }
    // The whole text must match, including trailing blanks such as the one in "Werte aus ". Items
    // without text are skipped, and null means no match.
    Form_Item_Rec *Find(const char *text)
    {
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->text && std::strcmp(it->text, text) == 0) return it;
        return nullptr;
    }
    Form_Item_Rec *Button()
    {
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_PICTURE_BUTTON) return it;
        return nullptr;
    }
    // An item with no enable word counts as enabled; otherwise the word is read at the time of the
    // call.
    static bool Enabled(const Form_Item_Rec *it) { return !it->active || *it->active != 0; }
};

TEST_F(Page_Fixture, ComponentImportIsDisabledWithoutTheDesktopTool)
{
    int bound = 0, on = 1;
    // The null caption selects the default label text that is looked up next.
    const int w = Widget_Add_Component_Import_Button(20, 100, nullptr, 7, &bound, &on);
    Form_Item_Rec *label = Find("Lagergrößen importieren aus ");
    Form_Item_Rec *tail = Find("Programmen ...");
    Form_Item_Rec *button = Button();
    ASSERT_TRUE(label && tail && button);
    EXPECT_EQ(label->colour, Widget_Disabled_Color());
    EXPECT_EQ(tail->colour, Widget_Disabled_Color());
    EXPECT_FALSE(Enabled(button)) << "no forces selection tool: disabled whatever the caller says";
    EXPECT_STREQ(button->text2, "Werte aus KIV-Bauteil\nimportieren");
    EXPECT_TRUE(Find("SniOrvo.bmp")) << "the caller's word is on: the product picture";
    // e = p + 21 + width of the tail; the button at (e + 3, y - 23), 51 × 33
    const int p = 20 + Widget_Text_Width("Lagergrößen importieren aus ", Widget_Get_Font());
    // The 21 pixels between label and tail leave room for the picture or name that stands between
    // them.
    const int e = p + 21 + Widget_Text_Width("Programmen ...", Widget_Get_Font());
    EXPECT_EQ(button->x1, e + 3);
    EXPECT_EQ(button->y1, 77);
    EXPECT_EQ(button->x2 - button->x1, 51);
    EXPECT_EQ(button->y2 - button->y1, 33);
    // The returned width runs from the x passed in to the button's right edge: 3 pixels of gap
    // plus 51 of button make the 54.
    EXPECT_EQ(w, e - 20 + 54);
    EXPECT_EQ(button->value, 7);
    EXPECT_EQ(button->target, &bound);
}

TEST_F(Page_Fixture, ComponentImportFollowsTheCallerWhenTheToolExists)
{
    Install_Forces_Tool();
    int bound = 0, on = 1, off = 0;
    Widget_Add_Component_Import_Button(20, 100, "Werte aus ", 3, &bound, &on);
    ASSERT_TRUE(Button());
    EXPECT_TRUE(Enabled(Button()));
    ASSERT_TRUE(Find("Werte aus "));
    EXPECT_NE(Find("Werte aus ")->colour, Widget_Disabled_Color());

    // Without clearing, Button() would find the enabled button of the first build again.
    Form_Clear_Area(area);
    Widget_Add_Component_Import_Button(20, 100, nullptr, 3, &bound, &off);
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Enabled(Button()));
    EXPECT_TRUE(Find("Orvo-")) << "a disabled import names the programs in text";
    EXPECT_FALSE(Find("SniOrvo.bmp"));
}

TEST_F(Page_Fixture, AsciiImportAndOtherButtons)
{
    int bound = 0, off = 0;
    const int w = Widget_Add_Ascii_Import_Button(10, 60, nullptr, 4, &bound, &off);
    const char *text = "Lastkollektive importieren aus Datei ...";
    Form_Item_Rec *label = Find(text);
    ASSERT_TRUE(label);
    const int lw = Widget_Text_Width(text, Widget_Get_Font());
    // The same 3 + 51 pixels as for the component import, but with a single label in front.
    EXPECT_EQ(w, lw + 54);
    Form_Item_Rec *button = Button();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->x1, 10 + lw + 3);
    // This button sits 16 pixels above the y passed in (60 - 16), not 23 as for the component
    // import.
    EXPECT_EQ(button->y1, 44);
    EXPECT_EQ(button->extra, 76);
    EXPECT_FALSE(Enabled(button));
    EXPECT_STREQ(button->text2, "Werte aus ASCII-Datei\nimportieren");

    Form_Clear_Area(area);
    int on = 1;
    const int dw = Widget_Add_Delete_Loads_Button(10, 60, "Alle löschen", 9, &bound, &on);
    // The caption passed in goes to the button only; the label is fixed, and the result is the
    // label's width without the button.
    EXPECT_EQ(dw, Widget_Text_Width(".... alle Lastkollektive löschen", Widget_Get_Font()));
    ASSERT_TRUE(Button());
    EXPECT_EQ(Button()->extra, 36);
    EXPECT_STREQ(Button()->text2, "Alle löschen");
    Form_Item_Rec *del = Find(".... alle Lastkollektive löschen");
    ASSERT_TRUE(del);

    Form_Clear_Area(area);
    Widget_Add_Explorer_Button(5, 6, 2, &bound, &on);
    ASSERT_TRUE(Button());
    EXPECT_STREQ(Button()->text, "deskbuts.bmp");
    EXPECT_EQ(Button()->extra, 250);
    EXPECT_EQ(Button()->x2 - Button()->x1, 38);

    // With no current area the call reports failure by a negative result instead of a width.
    Widget_Begin_Area(-1);
    EXPECT_LT(Widget_Add_Delete_Loads_Button(10, 60, "x", 9, &bound, &on), 0);
}

TEST_F(Page_Fixture, HintsPageCountsSwitchedOffHints)
{
    // A switch of 0 is a hint turned off. {0, 1, 0, 1} has two zeros, hence "sind", "zwei" and an
    // enabled button; none and one both take the singular, and with none off there is nothing to
    // reactivate.
    struct Case {
        int switches[4];
        const char *verb, *count, *caption;
        bool enabled;
    } const cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", false},
        {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", true},
        {{0, 1, 0, 1}, "sind", "zwei", "2 Hinweise wieder aktivieren", true},
        {{0, 0, 0, 0}, "sind", "vier", "4 Hinweise wieder aktivieren", true},
    };
    for (const Case &c : cases) {
        Form_Clear_Area(area);
        // The page takes a writable array and may set the switches, so it gets a copy of the
        // constant case.
        int sw[4] = {c.switches[0], c.switches[1], c.switches[2], c.switches[3]};
        Widget_Add_Hints_Page(area, sw, 500);
        const std::string first = std::string("Von insgesamt vier möglichen Programmhinweisen ") + c.verb;
        Form_Item_Rec *line = Find(first.c_str());
        ASSERT_TRUE(line) << first;
        // centred: round((500 - (w + 3)) / 2)
        EXPECT_EQ(line->x1, Widget_Round((500 - (Widget_Markup_Width(first.c_str()) + 3)) / 2.0));
        // The count word is an item of its own, apart from the sentence before it, so an exact
        // match finds it.
        EXPECT_TRUE(Find(c.count)) << c.count;
        Form_Item_Rec *button = Button();
        ASSERT_TRUE(button);
        EXPECT_STREQ(button->text2, c.caption);
        EXPECT_EQ(Enabled(button), c.enabled) << c.caption;
        EXPECT_EQ(button->x1, 144); // round((500 - 212) / 2)
    }
}

TEST_F(Page_Fixture, HintsButtonSwitchesAllHintsOnAtTheNextBuild)
{
    int sw[4] = {0, 1, 0, 0};
    Widget_Add_Hints_Page(area, sw, 400);
    Form_Item_Rec *button = Button();
    ASSERT_TRUE(button && button->target);
    *button->target = button->value; // the click
    // The click only stores the button's value in its target; the switches change when the page is
    // built again, and that same build already shows the new count.
    Form_Clear_Area(area);
    Widget_Add_Hints_Page(area, sw, 400);
    for (int k = 0; k < 4; k++) EXPECT_EQ(sw[k], 1);
    EXPECT_TRUE(Find("keiner"));
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Enabled(Button()));
    // Without a click the next build leaves the switches alone.
    sw[2] = 0;
    Form_Clear_Area(area);
    Widget_Add_Hints_Page(area, sw, 400);
    // The click was used up by the build before; if it were still pending, this build would set
    // the switch back to 1.
    EXPECT_EQ(sw[2], 0);
}

} // namespace
