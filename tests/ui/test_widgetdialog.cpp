// The dialog engines and the message system of the widget kit on the
// recording back end: dialogs confirmed and cancelled through their buttons
// or preset events with the registered values converted back, register
// pages, nested levels, collected messages with their routes, the listing
// in the output document and the progress window.
#include "form_fixture.h"

#include "platform/quorwin_keys.h"
#include "ui/widget.h"
#include "ui/widgetdialog.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"
#include "ui/widgetmsg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// What the builders of a test work on.
struct Data {
    double stress = 30000.0; // kN/m^2, shown in MN/m^2 (factor 0.001)
    double seen = 0;         // the shown value at the last build
    int bars = 7;
    double bars_edit = 0; // set into the int field's copy at the first build (0: untouched)
    int builds = 0;
    int checks = 0;
    int fail_checks = 0;
    int events = 0;
    int last_event = 0;
    int pages_built[4] = {0, 0, 0, 0};
    int rect[4] = {0, 0, 0, 0};
} data;

void Builder(int, int)
{
    ++data.builds;
    Widget_Add_Number_Field(10, 20, &data.stress, 0.001, 8, 1, nullptr);
    data.seen = data.stress;
    Widget_Add_Int_Field(10, 40, &data.bars, 3, nullptr);
    if (data.builds == 1 && data.bars_edit != 0)
        *Form_Area(Widget_Get_Area())->last->bound_double = data.bars_edit;
}

int Check(int)
{
    ++data.checks;
    return data.checks <= data.fail_checks ? 1 : 0;
}

// The pass callback keeps confirming: a refused confirmation comes again.
Widget_Dialog_Rec *running = nullptr;
void Confirm_Every_Pass(int) { running->preset_event = 200; }

// Clicks (queued when the sheet stands) at points of the button row.
enum Target { CANCEL_BUTTON, OK_BUTTON, NEXT_BUTTON };
Target click_target;
void Click_Button(int x0, int, int x1, int y1)
{
    const int y = y1 - 20;
    if (click_target == CANCEL_BUTTON) Quorwin_Script_Click(x0 + 20, y);
    if (click_target == OK_BUTTON) Quorwin_Script_Click(x1 - 8 - 30, y);
    if (click_target == NEXT_BUTTON) Quorwin_Script_Click((x0 + x1) / 2, y);
}

struct Widget_Dialog_Fixture : Form_Fixture {
    Widget_Dialog_Rec d;
    Widget_Page_Rec page;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        data = Data{};
        Widget_Dialog_Init(&d);
        Widget_Dialog_Pages_Init(1, &page);
        page.builder = Builder;
        running = &d;
        Quorwin_Clear_Message_Log();
        Widget_Set_Message_Mode(0);
        Widget_Set_Message_Console(nullptr);
        Widget_Messages_On();
        for (int k = 0; k < 10; ++k) Widget_Close_Message_Context(k);
    }
};

} // namespace

TEST_F(Widget_Dialog_Fixture, OkButtonConfirmsAndStoresTheShownValuesBack)
{
    data.bars_edit = 2.5; // the user typed 2.5 into the int field
    d.frame = Click_Button;
    click_target = OK_BUTTON;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_GE(data.builds, 1);
    EXPECT_DOUBLE_EQ(data.seen, 30.0);
    EXPECT_DOUBLE_EQ(data.stress, 30000.0);
    EXPECT_EQ(data.bars, 3); // 2.5 rounded half away from zero
    EXPECT_EQ(Widget_Get_Int_Value(&data.bars), -99999999);
    EXPECT_EQ(d.last_page, 0);
}

TEST_F(Widget_Dialog_Fixture, CancelButtonEndsWithZeroAndTheScaledValueInStoredUnits)
{
    d.frame = Click_Button;
    click_target = CANCEL_BUTTON;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 0);
    EXPECT_DOUBLE_EQ(data.seen, 30.0);
    EXPECT_DOUBLE_EQ(data.stress, 30000.0);
    // The next opening shows the display units again, once.
    d.frame = nullptr;
    d.preset_event = 100;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 0);
    EXPECT_DOUBLE_EQ(data.seen, 30.0);
    EXPECT_DOUBLE_EQ(data.stress, 30000.0);
}

TEST_F(Widget_Dialog_Fixture, ContinueButtonCancelsForTypeOneAndConfirmsForTypeThree)
{
    d.frame = Click_Button;
    click_target = NEXT_BUTTON;
    d.type = 1;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 0);
    d.type = 3;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
}

TEST_F(Widget_Dialog_Fixture, RefusedPageCheckKeepsTheDialogOpenAndScalesOnceAgain)
{
    page.check = Check;
    data.fail_checks = 1;
    d.pass = Confirm_Every_Pass;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_EQ(data.checks, 2);
    EXPECT_GE(data.builds, 2);
    EXPECT_DOUBLE_EQ(data.seen, 30.0); // the second build multiplied the stored value again
    EXPECT_DOUBLE_EQ(data.stress, 30000.0);
}

namespace {

int Confirm_On_Page_Event(int e)
{
    ++data.events;
    data.last_event = e;
    if (e == 2000) Widget_Request_Confirm();
    return 1;
}

} // namespace

TEST_F(Widget_Dialog_Fixture, DialogWithoutButtonsEndsThroughItsEventCallback)
{
    d.type = 2;
    d.event = Confirm_On_Page_Event;
    d.preset_event = 2000;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_EQ(data.events, 1);
    EXPECT_EQ(data.last_event, 2000);
    // Nothing scripted and no buttons: the window's close ends it.
    d.event = nullptr;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 0);
}

TEST_F(Widget_Dialog_Fixture, PageWithoutBuilderStillRunsWithItsButtons)
{
    page.builder = nullptr;
    d.frame = Click_Button;
    click_target = OK_BUTTON;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_EQ(data.builds, 0);
}

namespace {

double inner_value = 2.0; // m, shown in cm
double inner_seen = 0, outer_seen_after_inner = 0;

void Inner_Builder(int, int)
{
    Widget_Add_Number_Field(10, 20, &inner_value, 100, 6, 1, nullptr);
    inner_seen = inner_value;
}

void Outer_Builder(int area, int table)
{
    Builder(area, table);
    if (data.builds != 1) return;
    Widget_Dialog_Rec d2;
    Widget_Page_Rec p2;
    Widget_Dialog_Init(&d2);
    Widget_Dialog_Pages_Init(1, &p2);
    p2.builder = Inner_Builder;
    d2.preset_event = 200;
    Widget_Run_Page_Dialog(&d2, &p2);
    outer_seen_after_inner = data.stress;
}

} // namespace

TEST_F(Widget_Dialog_Fixture, NestedDialogConvertsOnlyItsOwnLevel)
{
    page.builder = Outer_Builder;
    d.preset_event = 200;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_DOUBLE_EQ(inner_seen, 200.0);
    EXPECT_DOUBLE_EQ(inner_value, 2.0);
    EXPECT_DOUBLE_EQ(outer_seen_after_inner, 30.0); // the outer level still shows display units
    EXPECT_DOUBLE_EQ(data.stress, 30000.0);
}

namespace {

void Page_Builder_0(int, int) { ++data.pages_built[0]; }
void Page_Builder_1(int, int) { ++data.pages_built[1]; }
void Page_Builder_2(int, int) { ++data.pages_built[2]; }

// Clicks the third tab, then OK.
void Click_Tab_Then_Ok(int x0, int y0, int x1, int y1)
{
    const int cw = (x1 - 8) - (x0 + 8) + 1, tab = (cw - 2) / 3;
    Quorwin_Script_Click(x0 + 8 + (tab + 1) * 2 + 10, y0 + 33 + 8 + 15);
    Quorwin_Script_Click(x1 - 8 - 30, y1 - 20);
}

} // namespace

TEST_F(Widget_Dialog_Fixture, RegisterDialogSwitchesPagesAndStartsOnThePageShownLast)
{
    Widget_Page_Rec pages[3];
    Widget_Dialog_Pages_Init(3, pages);
    pages[0].builder = Page_Builder_0;
    pages[1].builder = Page_Builder_1;
    pages[2].builder = Page_Builder_2;
    std::strcpy(pages[0].label, "Beton");
    std::strcpy(pages[1].label, "Betonstahl");
    std::strcpy(pages[2].label, "Bügel");
    d.width = 420;
    d.height = 200;
    d.frame = Click_Tab_Then_Ok;
    EXPECT_EQ(Widget_Run_Dialog(&d, 3, pages), 1);
    EXPECT_GE(data.pages_built[0], 1);
    EXPECT_EQ(data.pages_built[1], 0);
    EXPECT_GE(data.pages_built[2], 1);
    EXPECT_EQ(d.last_page, 2);

    data = Data{};
    d.frame = nullptr;
    d.preset_event = 100;
    EXPECT_EQ(Widget_Run_Dialog(&d, 3, pages), 0);
    EXPECT_EQ(data.pages_built[0], 0);
    EXPECT_EQ(data.pages_built[2], 1);
    EXPECT_EQ(Widget_Run_Dialog(&d, 0, pages), 0);
}

namespace {

int simple_rect[4];
void Simple_Builder(int, int)
{
    EXPECT_EQ(Widget_Get_Sheet_Rect(&simple_rect[0], &simple_rect[1], &simple_rect[2], &simple_rect[3]), 1);
    Builder(0, 0);
}

} // namespace

TEST_F(Widget_Dialog_Fixture, SimpleRegisterDialogIsFortyPixelsWiderAndKeepsIntsOnCancel)
{
    Widget_Page_Rec pages[4];
    Widget_Dialog_Pages_Init(4, pages);
    for (auto &p : pages) p.builder = Simple_Builder;
    data.bars_edit = 5;
    // Nothing scripted: the window closes, which cancels.
    EXPECT_EQ(Widget_Run_Simple_Register_Dialog(200, 400, "Bewehrung", 4, pages, nullptr, nullptr), 0);
    // Content min(400, ...) + 2 * 10, sheet that + 2 * 10.
    EXPECT_EQ(simple_rect[2] - simple_rect[0] + 1, 440);
    EXPECT_EQ(data.bars, 7);
    EXPECT_DOUBLE_EQ(data.stress, 30000.0);
}

// Messages.

TEST_F(Widget_Dialog_Fixture, CollectedMessagesDropRepeatsAndPrefixes)
{
    const int k = Widget_Open_Message_Context();
    ASSERT_EQ(k, 0);
    Widget_Set_Message_Mode(2);
    Widget_Message_Printf("Randabstand e1 = %.1f mm zu klein", 24.0);
    Widget_Message_Printf("Randabstand e1 = %.1f mm zu klein", 24.0);
    Widget_Message_Printf("Randabstand"); // a stored message begins with it
    Widget_Message_Printf("ok");
    Widget_Message_Printf("ok"); // two characters are never repeats
    EXPECT_EQ(Widget_Get_Message_Count(k), 3);
    EXPECT_STREQ(Widget_Get_Message(k, 0), "Randabstand e1 = 24.0 mm zu klein\n");
    // Growth by ten slots keeps what was stored.
    for (int i = 0; i < 25; ++i) Widget_Message_Printf("Schraube %d", i);
    EXPECT_EQ(Widget_Get_Message_Count(k), 28);
    EXPECT_STREQ(Widget_Get_Message(k, 27), "Schraube 24\n");
    EXPECT_STREQ(Widget_Get_Message(k, 0), "Randabstand e1 = 24.0 mm zu klein\n");

    // Contexts: select and title answers, all ten open, a reopened one empty.
    EXPECT_EQ(Widget_Select_Message_Context(12), 2);
    EXPECT_EQ(Widget_Select_Message_Context(5), 1);
    EXPECT_EQ(Widget_Set_Message_Context_Title(5, "x"), 1);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(Widget_Open_Message_Context(), i);
    EXPECT_EQ(Widget_Open_Message_Context(), -1);
    Widget_Close_Message_Context(0);
    EXPECT_EQ(Widget_Open_Message_Context(), 0);
    EXPECT_EQ(Widget_Get_Message_Count(0), 0);
    // Collecting into a closed context drops the message.
    Widget_Close_Message_Context(0);
    Widget_Message_Printf("verloren");
    EXPECT_EQ(Widget_Get_Message_Count(0), 0);
}

TEST_F(Widget_Dialog_Fixture, CollectedMessagesAreListedInTheReportLiterally)
{
    Widget_Open_Message_Context();
    Widget_Collect_Printf("Ausnutzung %d %% > 100 %%", 112);
    Widget_Collect_Printf("^bSchweißnaht a = %.1f mm", 3.5);
    // Shown in a message box first: the line feeds are gone from the slots.
    Widget_Show_Current_Messages(0);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines,
              (std::vector<std::string>{"Ausnutzung 112 % > 100 %", "Schweißnaht a = 3.5 mm"}));

    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    Widget_Write_Messages_To_Doc(f);
    std::string doc;
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;) doc += static_cast<char>(c);
    fclose(f);
    EXPECT_NE(doc.find("╬bAusnutzung 112 % > 100 %"), std::string::npos) << doc;
    EXPECT_NE(doc.find("╬b^bSchweißnaht a = 3.5 mm"), std::string::npos) << doc;
    // Without a stream nothing is written and nothing breaks.
    Widget_Write_Messages_To_Doc(nullptr);
}

TEST_F(Widget_Dialog_Fixture, ModesRouteToBoxConsoleAndNowhere)
{
    Widget_Error_Printf("Datei %s fehlt", "ZV.INP");
    Widget_Hint_Printf_Mode(-1, "Hinweis %d", 1);
    ASSERT_EQ(Quorwin_Message_Log().size(), 2u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines[0], "FEHLER: Datei ZV.INP fehlt!");
    EXPECT_EQ(Quorwin_Message_Log()[1].lines[0], "HINWEIS: Hinweis 1.");

    Widget_Set_Message_Mode(3);
    Widget_Warning_Printf("weg");
    EXPECT_EQ(Quorwin_Message_Log().size(), 2u);

    // The console indicator turns the message window into the console for good.
    int console = 1;
    Widget_Set_Message_Console(&console);
    Widget_Set_Message_Mode(4);
    testing::internal::CaptureStdout();
    Widget_Message_Printf("^b^2Text %d", 5);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Text 5\n");
    EXPECT_EQ(Widget_Get_Message_Mode(), 1);
    Widget_Set_Message_Console(nullptr);

    // Off: nothing at all.
    Widget_Set_Message_Mode(0);
    Widget_Messages_Off();
    Widget_Message_Printf("still");
    EXPECT_EQ(Quorwin_Message_Log().size(), 2u);
    Widget_Messages_On();
}

TEST_F(Widget_Dialog_Fixture, MessageWindowLinesReadTheirCodes)
{
    const int area = Form_Add_Area(50, 50, 600, 400, 0, 0);
    Widget_Begin_Area(area);
    Widget_Set_Message_Mode(4);
    Widget_Message_Printf("^b^2Text");
    Widget_Message_Printf("ab╬Bfett╬rcd");
    std::vector<Form_Item_Rec *> labels;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
        if (it->type == FORM_LABEL) labels.push_back(it);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_STREQ(labels[0]->text, "Text");
    EXPECT_EQ(labels[0]->x2, 1); // label style 1: the bold flag
    EXPECT_EQ(labels[0]->y1, 20);
    // The half line step: the next line 8 pixels further.
    EXPECT_STREQ(labels[1]->text, "ab");
    EXPECT_EQ(labels[1]->y1, 28);
    EXPECT_STREQ(labels[2]->text, "fett");
    EXPECT_STREQ(labels[3]->text, "cd");
    EXPECT_GT(labels[3]->x1, labels[2]->x1);
    Widget_Set_Message_Mode(0);
}

TEST_F(Widget_Dialog_Fixture, QuestionAsksTheCollectedMessages)
{
    EXPECT_EQ(Widget_Ask_Messages(), 0); // no open context: nothing asked
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    Widget_Open_Message_Context();
    Widget_Collect_Printf("^bTrotzdem speichern?");
    Quorwin_Push_Answer(1);
    EXPECT_EQ(Widget_Ask_Messages(), 1);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].asked, 1);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines[0], "Trotzdem speichern?");
}

TEST_F(Widget_Dialog_Fixture, MessageWindowOfAnEmptyContextRunsAndReturns)
{
    Widget_Open_Message_Context();
    // The window closes with the end of the script; an empty context
    // gives the default answer of the opt-out variant: show again.
    EXPECT_EQ(Widget_Show_Hint_Opt_Out(), 1);
    EXPECT_EQ(Widget_Show_Messages_Check("merken"), 0);
    EXPECT_EQ(Widget_Get_Message_Mode(), 4);
    Widget_Messages_Off();
    EXPECT_EQ(Widget_Show_Messages(0, 4), 0);
    Widget_Messages_On();
}

TEST_F(Widget_Dialog_Fixture, ProgressBarsCountOnlyWhileActive)
{
    Widget_Progress_Rec rec;
    Widget_Progress_Init(&rec, 2);
    std::strcpy(rec.rows[0].text, "Berechnung");
    std::strcpy(rec.rows[1].text, "Lastfälle");
    rec.rows[1].first_int = 3;
    Widget_Progress_Open(&rec);
    EXPECT_EQ(Widget_Progress_Is_Open(), 1);
    Widget_Progress_Step(0);
    // One of three on a window of the smallest width 200 (the width -1 of the
    // init): the bar ends at 1/3 * (200 - 64) = 45.3 -> 45, + 22 = 67.
    bool found = false;
    for (int a = 0; a < FORM_AREAS; ++a)
        if (Form_Area_Rec *ar = Form_Area(a))
            for (Form_Item_Rec *it = ar->first; it; it = it->next)
                found |= it->type == FORM_BOX && it->x1 == 22 && it->x2 == 67 && it->y1 == 30 + 9;
    EXPECT_TRUE(found);
    Widget_Progress_Step_Text(0, "LF 2");
    EXPECT_EQ(Widget_Progress_Get_Value(0), 2);
    Widget_Progress_Step(1); // maximum 0: inactive
    EXPECT_EQ(Widget_Progress_Get_Value(1), 0);
    Widget_Progress_Clear_Bar(0);
    Widget_Progress_Step(0);
    EXPECT_EQ(Widget_Progress_Get_Value(0), 0);
    EXPECT_EQ(Widget_Progress_Get_Value(5), -1);
    Widget_Progress_Set_Max(1, 10);
    Widget_Progress_Set_Value(1, 4);
    EXPECT_EQ(Widget_Progress_Get_Value(1), 4);
    Widget_Progress_Close();
    EXPECT_EQ(Widget_Progress_Is_Open(), 0);

    // Disallowed: no window, the setters only keep their values.
    Widget_Progress_Disable();
    Widget_Progress_Open(&rec);
    EXPECT_EQ(Widget_Progress_Is_Open(), 0);
    Widget_Progress_Set_Max(0, 5);
    Widget_Progress_Step(0);
    EXPECT_EQ(Widget_Progress_Get_Value(0), 1);
    Widget_Progress_Enable();
}

TEST_F(Widget_Dialog_Fixture, BusyBoxShowsOnlyAfterItsFirstLine)
{
    Widget_Busy_Update_Printf("Lastfall %d", 1);
    EXPECT_EQ(Widget_Busy_Is_Shown(), 0);
    Widget_Busy_Printf("Lastfall %d von %d", 1, 3);
    EXPECT_EQ(Widget_Busy_Is_Shown(), 1);
    Widget_Busy_Update_Printf("Lastfall %d von %d", 2, 3);
    EXPECT_STREQ(Widget_Busy_Line(), "Lastfall 2 von 3");
    Widget_Busy_Close();
    EXPECT_EQ(Widget_Busy_Is_Shown(), 0);
}

namespace {

int pass_count = 0;
int refuse_switch = 0;
void (*pass_script)(int pass) = nullptr;
Widget_Dialog_Rec *register_record = nullptr;

void Scripted_Pass(int)
{
    ++pass_count;
    if (pass_script) pass_script(pass_count);
}

int Refuse_Switch(int, int) { return refuse_switch; }

void Disable_First_Then_Confirm(int pass)
{
    if (pass != 1) return;
    Widget_Set_Page_Kind(0, 0);
    register_record->preset_event = 200;
}

void Tab_Two_Then_Confirm(int pass)
{
    if (pass == 1) register_record->preset_event = 1002;
    if (pass == 2) register_record->preset_event = 200;
}

void Hidden_Page_Then_Confirm(int pass)
{
    if (pass != 1) return;
    Widget_Select_Page(2);
    register_record->preset_event = 200;
}

struct Register_Fixture : Widget_Dialog_Fixture {
    Widget_Page_Rec pages[3];
    void SetUp() override
    {
        Widget_Dialog_Fixture::SetUp();
        Widget_Dialog_Pages_Init(3, pages);
        pages[0].builder = Page_Builder_0;
        pages[1].builder = Page_Builder_1;
        pages[2].builder = Page_Builder_2;
        d.pass = Scripted_Pass;
        d.page_switch = Refuse_Switch;
        register_record = &d;
        pass_count = 0;
        refuse_switch = 0;
    }
};

} // namespace

TEST_F(Register_Fixture, DisabledCurrentPageHandsOverToTheFirstEnabledPage)
{
    pass_script = Disable_First_Then_Confirm;
    EXPECT_EQ(Widget_Run_Dialog(&d, 3, pages), 1);
    EXPECT_EQ(data.pages_built[0], 0);
    EXPECT_GE(data.pages_built[1], 1);
    EXPECT_EQ(d.last_page, 1);
}

TEST_F(Register_Fixture, TabEventSwitchesUnlessTheSwitchCallbackRefuses)
{
    pass_script = Tab_Two_Then_Confirm;
    EXPECT_EQ(Widget_Run_Dialog(&d, 3, pages), 1);
    EXPECT_GE(data.pages_built[2], 1);
    EXPECT_EQ(d.last_page, 2);

    data = Data{};
    pass_count = 0;
    refuse_switch = 1;
    d.last_page = 0;
    EXPECT_EQ(Widget_Run_Dialog(&d, 3, pages), 1);
    EXPECT_EQ(data.pages_built[2], 0);
    EXPECT_EQ(d.last_page, 0);
}

TEST_F(Register_Fixture, HiddenPageHasNoAreaButCanBeSelected)
{
    pages[2].kind = -2;
    pass_script = Hidden_Page_Then_Confirm;
    EXPECT_EQ(Widget_Run_Dialog(&d, 3, pages), 1);
    EXPECT_EQ(data.pages_built[2], 0);
    EXPECT_EQ(d.last_page, 2);
    pass_script = nullptr;
}

namespace {

int support = 1;
void Radio_Builder(int, int)
{
    ++data.builds;
    Widget_Add_Radio_Button(20, 30, "Kragen", 0, &support, nullptr);
    Widget_Add_Radio_Button(20, 50, "Gelenk", 1, &support, nullptr);
    Widget_Add_Radio_Button(20, 70, "Einspannung", 2, &support, nullptr);
}

// The page's area starts at the margins below the title bar: a click on the
// third radio button, then on OK.
void Click_Radio_Then_Ok(int x0, int y0, int x1, int y1)
{
    Quorwin_Script_Click(x0 + 8 + 20 + 20 - 5, y0 + 33 + 8 + 70 - 4);
    Quorwin_Script_Click(x1 - 8 - 30, y1 - 20);
}

} // namespace

TEST_F(Widget_Dialog_Fixture, RadioGroupOnAPageKeepsTheChoiceClicked)
{
    support = 1;
    page.builder = Radio_Builder;
    d.frame = Click_Radio_Then_Ok;
    d.width = 300;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_EQ(support, 2);
    EXPECT_GE(data.builds, 2); // built again after the click
}

namespace {

double density = 2400;
void Field_Builder(int, int)
{
    ++data.builds;
    Widget_Add_Bounded_Number_Field(10, 20, &density, 1, 8, 1, 500, 2200, "Rohdichte", nullptr);
    Widget_Add_Number_Field(10, 50, &data.stress, 0.001, 8, 1, nullptr);
}

// Types 2500 into the density field, Enter goes on to the stress field,
// 45 into that one, then OK.
void Type_Values_Then_Ok(int x0, int y0, int x1, int y1)
{
    const int left = x0 + 8, top = y0 + 33 + 8;
    Quorwin_Script_Click(left + 19, top + 20);
    for (int i = 0; i < 8; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("2500");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    for (int i = 0; i < 8; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("45");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    Quorwin_Script_Click(x1 - 8 - 30, y1 - 20);
}

} // namespace

TEST_F(Widget_Dialog_Fixture, TypedValuesAreClampedAndStoredInTheirUnits)
{
    density = 1800;
    page.builder = Field_Builder;
    d.frame = Type_Values_Then_Ok;
    d.width = 300;

    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 1);
    EXPECT_EQ(density, 2200);             // clamped at the build after the edit
    EXPECT_DOUBLE_EQ(data.stress, 45000); // 45 MN/m^2 stored as kN/m^2
    ASSERT_FALSE(Quorwin_Message_Log().empty());
    EXPECT_EQ(Quorwin_Message_Log()[0].lines[0],
              "HINWEIS: Rohdichte darf den Wert 2200.0 nicht überschreiten.");
}

namespace {

struct Apply_All_Seen {
    int result = -1;
    double stress = 0;
    int bars = 0, bars_registered = 0;
} apply_all;

int Check_Five(int) { return 5; }

int Apply_All_On_Event(int)
{
    apply_all.result = Widget_Apply_All_Levels();
    apply_all.stress = data.stress;
    apply_all.bars = data.bars;
    apply_all.bars_registered = Widget_Get_Int_Value(&data.bars);
    Widget_Request_Cancel();
    return 1;
}

} // namespace

TEST_F(Widget_Dialog_Fixture, ApplyAllLevelsConvertsAndChecksWhileTheIntsStayRegistered)
{
    EXPECT_EQ(Widget_Apply_All_Levels(), 0); // no dialog open
    data.bars_edit = 4.4;
    page.check = Check_Five;
    d.event = Apply_All_On_Event;
    d.preset_event = 2000;
    EXPECT_EQ(Widget_Run_Page_Dialog(&d, &page), 0);
    EXPECT_EQ(apply_all.result, 5);
    EXPECT_DOUBLE_EQ(apply_all.stress, 30000.0);
    EXPECT_EQ(apply_all.bars, 4);
    EXPECT_EQ(apply_all.bars_registered, 4);
    EXPECT_DOUBLE_EQ(data.stress, 30000.0); // divided once only
    EXPECT_EQ(data.bars, 4);
}

TEST_F(Widget_Dialog_Fixture, OptOutWindowReportsTheTickedBox)
{
    Widget_Open_Message_Context();
    Widget_Collect_Printf("kurz");
    // The window: 285 wide (the check box's room), 16 + 50 + 20 high; the
    // sheet adds the margins 8 + 8, the title bar 33 and the button row 27.
    const int sheet_w = 285 + 16, sheet_h = 86 + 16 + 33 + 27;
    const int x0 = NPIXEL_X / 2 - sheet_w / 2, y0 = NPIXEL_Y / 2 - sheet_h / 2;
    const int x1 = x0 + sheet_w - 1, y1 = y0 + sheet_h - 1;
    // The box at ((285 - 245) / 2, 20 + 16 + 25) of the area.
    Quorwin_Script_Click(x0 + 8 + 20 + 20 - 5, y0 + 33 + 8 + 61 - 4);
    Quorwin_Script_Click((x0 + x1) / 2, y1 - 20);
    EXPECT_EQ(Widget_Show_Hint_Opt_Out(), 0); // ticked: do not show again
    Quorwin_Script_Click((x0 + x1) / 2, y1 - 20);
    EXPECT_EQ(Widget_Show_Hint_Opt_Out(), 1);
}
