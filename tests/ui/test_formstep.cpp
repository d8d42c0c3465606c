// The event step on the recording back end: scripted clicks and keys change
// the bound values, call the value callbacks and chain through fields; no
// edit writes past the buffer of a text field.
#include "form_fixture.h"

#include "platform/quorwin_keys.h"
#include "ui/maskbutton.h"
#include "ui/textfile.h"

#include <cstring>
#include <limits>
#include <string>

namespace {

// The area sits at (100, 100) of the screen: item (x, y) is on the screen
// at (100 + x, 100 + y).
constexpr int kLeft = 100, kTop = 100;

void *last_callback_value = nullptr;
int callback_calls = 0;
void Remember(void *value)
{
    last_callback_value = value;
    ++callback_calls;
}

// A value callback that clamps the number into 0 to 1, as the masks' clamps do.
void Clamp_Unit(void *value)
{
    double *v = static_cast<double *>(value);
    if (*v > 1) *v = 1;
    if (*v < 0) *v = 0;
}

struct Step_Fixture : Form_Fixture {
    int area = -1;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(kLeft, kTop, 700, 600, 0, 0);
        callback_calls = 0;
        last_callback_value = nullptr;
    }
    // One step for a click at a screen point, then the keys.
    int Click(int x, int y)
    {
        Quorwin_Script_Click(x, y);
        return Form_Edit_Area(area);
    }
    // The area with one number field at (50, 40) bound to the value, with
    // the callback, shown; no message box logged.
    void Number_Field_Only(double *value, Form_Value_Fct callback)
    {
        Form_Clear_Area(area);
        Quorwin_Clear_Message_Log();
        Form_Add_Number_Field(area, 50, 40, value, "%.2f", 0, 0, nullptr);
        Form_Set_Value_Callback(area, callback);
        Form_Show_Area(area);
    }
    // One step that types over the four characters of the field at (50, 40).
    int Type_Over(const char *typed)
    {
        Quorwin_Script_Click(kLeft + 52, kTop + 40);
        for (int i = 0; i < 4; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(typed);
        Quorwin_Script_Key(FORM_KEY_ENTER);
        return Form_Edit_Area(area);
    }
};

} // namespace

TEST_F(Step_Fixture, CheckBoxIsHitFrom20PixelsLeftOfItsBasePoint)
{
    int on = 0;
    Form_Add_Check_Box(area, 50, 40, "Lochspiel", 0, 0, &on, nullptr);
    Form_Set_Value_Callback(area, Remember);
    Form_Show_Area(area);
    EXPECT_EQ(Click(kLeft + 50 - 21, kTop + 40), 0);
    EXPECT_EQ(on, 0);
    EXPECT_EQ(Click(kLeft + 50 - 20, kTop + 40), 1);
    EXPECT_EQ(on, 1);
    EXPECT_EQ(last_callback_value, &on);
    EXPECT_EQ(Click(kLeft + 50 - 20, kTop + 40 + 2), 1); // 2 below the base line still hits
    EXPECT_EQ(on, 0);
    EXPECT_EQ(callback_calls, 2);
}

TEST_F(Step_Fixture, InactiveControlsAreNotHitAndRadioStoresItsValue)
{
    int choice = 0, editable = 0;
    Form_Add_Radio_Button(area, 50, 40, "A", 0, 0, 3, &choice, &editable);
    EXPECT_EQ(Click(kLeft + 45, kTop + 40), 0);
    EXPECT_EQ(choice, 0);
    editable = 1;
    EXPECT_EQ(Click(kLeft + 45, kTop + 40), 1);
    EXPECT_EQ(choice, 3);
}

TEST_F(Step_Fixture, TextFieldEditedThenEnterGoesOnToTheNextActiveField)
{
    char name[11] = "Blech     ";
    double t = 0, skipped_value = 5;
    int off = 0;
    Form_Add_Text_Field(area, 50, 40, name, 0, 0, nullptr);
    Form_Add_Label(area, 50, 60, "kein Feld", 0, 0, 0);
    Form_Add_Number_Field(area, 50, 80, &skipped_value, "%.2f", 0, 0, &off); // inactive: skipped
    Form_Add_Number_Field(area, 50, 100, &t, "%.2f", 0, 0, nullptr);
    Form_Set_Value_Callback(area, Remember);
    Form_Show_Area(area);
    Quorwin_Script_Click(kLeft + 55, kTop + 40);
    Quorwin_Script_Text("A");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    for (int i = 0; i < 4; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE); // "0.00"
    Quorwin_Script_Text("12,5");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_STREQ(name, "BlechA");
    EXPECT_EQ(t, 12.5); // the comma is the decimal point
    EXPECT_EQ(skipped_value, 5);
    EXPECT_EQ(last_callback_value, &t);
}

TEST_F(Step_Fixture, NoTypedOrPastedTextOverflowsTheFieldsBuffer)
{
    // The field is the name of 10 characters; bytes behind it must survive.
    struct {
        char name[11];
        char guard[8];
    } rec;
    memcpy(rec.name, "          ", 11);
    memcpy(rec.guard, "GUARD!!", 8);
    Form_Add_Text_Field(area, 50, 40, rec.name, 0, 0, nullptr);
    Form_Show_Area(area);
    KIVSetClipboardText(std::string(300, 'x').c_str());
    Quorwin_Script_Click(kLeft + 55, kTop + 40);
    Quorwin_Script_Key(FORM_KEY_CTRL_V);
    Quorwin_Script_Text("yyyyy"); // typed beyond the end: dropped
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_STREQ(rec.name, "xxxxxxxxxx");
    EXPECT_STREQ(rec.guard, "GUARD!!");
    // A shorter edit length holds too.
    Form_Clear_Area(area);
    memcpy(rec.name, "          ", 11);
    Form_Add_Text_Field(area, 50, 40, rec.name, 0, 0, nullptr);
    Form_Set_Text_Field_Length(area, 4);
    Form_Show_Area(area);
    Quorwin_Script_Click(kLeft + 55, kTop + 40);
    Quorwin_Script_Text("abcdefgh");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_STREQ(rec.name, "abcd");
    EXPECT_STREQ(rec.guard, "GUARD!!");
}

TEST_F(Step_Fixture, NumberFieldKeepsItsValueForTextThatIsNoFiniteNumberAndTheCallbackClamps)
{
    const struct {
        const char *typed;
        double want;
    } cases[] = {{"abc", 0.5}, {"1e999", 0.5}, {"", 0.5}, {"0,25", 0.25}, {"7", 1.0}, {"-2", 0.0}};
    for (const auto &c : cases) {
        double v = 0.5;
        Number_Field_Only(&v, Clamp_Unit);
        EXPECT_EQ(Type_Over(c.typed), 1) << c.typed;
        EXPECT_EQ(v, c.want) << c.typed;
    }
}

TEST_F(Step_Fixture, NumberFieldRefusesTextThatIsNoNumberOrOutsideTheClampsRangeWithABox)
{
    // The field holds 5 (or 0,5 for the unit range) before the typing.
    const struct {
        Form_Value_Fct clamp;
        const char *typed;
        double want;
        const char *first_line; // of the box; nullptr: no box
        const char *second_line;
    } cases[] = {
        {Mask_Clamp_Non_Negative_Fct, "2,5", 2.5, nullptr, nullptr},
        {Mask_Clamp_Non_Negative_Fct, " 3.25 ", 3.25, nullptr, nullptr},
        {Mask_Clamp_Non_Negative_Fct, "0", 0, nullptr, nullptr},
        {Mask_Clamp_Non_Negative_Fct, "1x2,5", 5, "Eingabe »1x2,5« ist keine Zahl",
         "Der Wert muss mindestens 0 sein"},
        {Mask_Clamp_Non_Negative_Fct, "-5", 5, "Der Wert muss mindestens 0 sein",
         "Der alte Wert bleibt stehen."},
        {Mask_Clamp_Non_Negative_Fct, "", 5, "Keine Zahl eingegeben", "Der Wert muss mindestens 0 sein"},
        {Mask_Clamp_Non_Negative_Fct, "1e999", 5, "Eingabe »1e999« ist keine Zahl",
         "Der Wert muss mindestens 0 sein"},
        {Mask_Clamp_Min_One_Fct, "1", 1, nullptr, nullptr},
        {Mask_Clamp_Min_One_Fct, "0,5", 5, "Der Wert muss mindestens 1 sein", "Der alte Wert bleibt stehen."},
        {Mask_Clamp_Unit_Range_Fct, "1", 1, nullptr, nullptr},
        {Mask_Clamp_Unit_Range_Fct, "1,5", 0.5, "Der Wert muss zwischen 0 und 1 liegen",
         "Der alte Wert bleibt stehen."},
        {Mask_Clamp_Unit_Range_Fct, "-0,1", 0.5, "Der Wert muss zwischen 0 und 1 liegen",
         "Der alte Wert bleibt stehen."},
        // The absolute clamp has no range: it still turns the sign.
        {Mask_Clamp_Absolute_Fct, "-3", 3, nullptr, nullptr},
        {Mask_Clamp_Absolute_Fct, "abc", 5, "Eingabe »abc« ist keine Zahl", "Der alte Wert bleibt stehen."},
    };
    for (const auto &c : cases) {
        double v = c.clamp == Mask_Clamp_Unit_Range_Fct ? 0.5 : 5;
        Number_Field_Only(&v, c.clamp);
        EXPECT_EQ(Type_Over(c.typed), 1) << c.typed;
        EXPECT_EQ(v, c.want) << c.typed;
        const auto &log = Quorwin_Message_Log();
        if (!c.first_line) {
            EXPECT_TRUE(log.empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(log.size(), 1u) << c.typed;
        EXPECT_EQ(log[0].asked, 0) << c.typed;
        ASSERT_GE(log[0].lines.size(), 2u) << c.typed;
        EXPECT_EQ(log[0].lines[0], c.first_line) << c.typed;
        EXPECT_EQ(log[0].lines[1], c.second_line) << c.typed;
    }
}

TEST_F(Step_Fixture, ADeclaredRangeOfACallbackIsCheckedAndCanBeReplaced)
{
    const struct {
        double minimum, maximum;
        const char *typed;
        double want;
        const char *box; // nullptr: none
    } cases[] = {
        {0, 1, "0,75", 0.75, nullptr},
        {0, 1, "2", 0.5, "Der Wert muss zwischen 0 und 1 liegen"},
        {0, 2.5, "2", 2, nullptr},
        {0, 2.5, "2,6", 0.5, "Der Wert muss zwischen 0 und 2,5 liegen"},
        {-1, std::numeric_limits<double>::infinity(), "-0,5", -0.5, nullptr},
        {-1, std::numeric_limits<double>::infinity(), "-3", 0.5, "Der Wert muss mindestens -1 sein"},
    };
    for (const auto &c : cases) {
        Form_Declare_Value_Range(Remember, c.minimum, c.maximum);
        double v = 0.5;
        Number_Field_Only(&v, Remember);
        EXPECT_EQ(Type_Over(c.typed), 1) << c.typed;
        EXPECT_EQ(v, c.want) << c.typed;
        ASSERT_EQ(Quorwin_Message_Log().size(), c.box ? 1u : 0u) << c.typed;
        if (c.box) {
            EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0), c.box) << c.typed;
        }
    }
    // The callback stays declared for the other tests: back to a range
    // that none of them leaves.
    const double all = std::numeric_limits<double>::infinity();
    Form_Declare_Value_Range(Remember, -all, all);
}

TEST_F(Step_Fixture, ARefusedNumberEndsTheChainOfEditsAtItsField)
{
    double first = 5, second = 2;
    Form_Add_Number_Field(area, 50, 40, &first, "%.2f", 0, 0, nullptr);
    Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
    Form_Add_Number_Field(area, 50, 80, &second, "%.2f", 0, 0, nullptr);
    Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
    Form_Show_Area(area);
    Quorwin_Clear_Message_Log();
    Quorwin_Script_Click(kLeft + 52, kTop + 40);
    for (int i = 0; i < 4; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("-5");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    for (int i = 0; i < 4; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("7");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 2); // the keys typed ahead for it opened no editor
    EXPECT_EQ(Quorwin_Message_Log().size(), 1u);
}

TEST_F(Step_Fixture, AClickThatLeavesTheEditorIsHandedOnWhereTheValueStands)
{
    // The number field at (50, 40) holds 5 (range 0 and more); the editor is
    // left with the key, or by a click at (30, 20) of the screen, outside
    // its box and the area.
    const struct {
        const char *typed;
        int key; // 0: the click
        double want;
        bool handed_on;
        size_t boxes;
    } cases[] = {
        {"2,5", 0, 2.5, true, 0}, // stored: the click is the caller's
        {"2,5", FORM_KEY_ENTER, 2.5, false, 0},
        {"2,5", FORM_KEY_ESC, 5, false, 0},
        {"x", 0, 5, false, 1},  // refused: the box, and nothing else
        {"-1", 0, 5, false, 1}, // out of the range
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " " << c.key);
        double v = 5;
        Number_Field_Only(&v, Mask_Clamp_Non_Negative_Fct);
        Quorwin_Script_Click(kLeft + 52, kTop + 40);
        for (int i = 0; i < 4; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(c.typed);
        if (c.key)
            Quorwin_Script_Key(c.key);
        else
            Quorwin_Script_Click(30, 20);
        EXPECT_EQ(Form_Edit_Area(area), 1);
        EXPECT_EQ(v, c.want);
        EXPECT_EQ(Quorwin_Message_Log().size(), c.boxes);
        int x = -1, y = -1;
        EXPECT_EQ(Form_Take_Leaving_Click(&x, &y), c.handed_on);
        if (c.handed_on) {
            EXPECT_EQ(x, 30);
            EXPECT_EQ(y, 20);
        }
        EXPECT_FALSE(Form_Take_Leaving_Click(&x, &y)); // taken once
    }
}

// The field editor as the README describes it: Enter takes what was typed
// into a text field, and so does a click elsewhere; Esc discards it, the
// field keeps its text and nothing is stored (so no recalculation follows).
TEST_F(Step_Fixture, EnterOrAClickTakesATextFieldsEditAndEscapeDiscardsIt)
{
    const struct {
        int key; // 0: a click at (30, 20) of the screen, outside the editor and the area
        const char *want;
        int stored;
    } cases[] = {{FORM_KEY_ENTER, "BlechA", 1}, {0, "BlechA", 1}, {FORM_KEY_ESC, "Blech", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        char name[11] = "Blech     ";
        Form_Clear_Area(area);
        Form_Add_Text_Field(area, 50, 40, name, 0, 0, nullptr);
        Form_Set_Area_Stored_Callback(area, Remember, name);
        Form_Show_Area(area);
        callback_calls = 0;
        Quorwin_Script_Click(kLeft + 55, kTop + 40);
        Quorwin_Script_Text("A");
        if (c.key)
            Quorwin_Script_Key(c.key);
        else
            Quorwin_Script_Click(30, 20);
        EXPECT_EQ(Form_Edit_Area(area), 1);
        EXPECT_EQ(std::string(name).substr(0, std::strlen(c.want)), c.want);
        EXPECT_EQ(std::string(name).find('A') != std::string::npos, c.stored == 1);
        EXPECT_EQ(callback_calls, c.stored);
        int x = -1, y = -1;
        (void)Form_Take_Leaving_Click(&x, &y);
    }
}

TEST_F(Step_Fixture, EscapeInANumberFieldKeepsTheValueWithoutABox)
{
    double v = 5;
    Form_Add_Number_Field(area, 50, 40, &v, "%.2f", 0, 0, nullptr);
    Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
    Form_Show_Area(area);
    Quorwin_Clear_Message_Log();
    Quorwin_Script_Click(kLeft + 52, kTop + 40);
    Quorwin_Script_Text("x-1");
    Quorwin_Script_Key(FORM_KEY_ESC);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Step_Fixture, FieldScrolledUnderTheTopIsNotHit)
{
    Form_Delete_All_Areas();
    area = Form_Add_Area(kLeft, kTop, 700, 317, 0, 1); // 200 high
    double v = 1;
    Form_Add_Number_Field(area, 50, 30, &v, "%.2f", 0, 0, nullptr);
    Form_Add_Box(area, 0, 0, 10, 1000, 0);
    Form_Set_Scroll(area, 0, 19.5 / 783.0); // range 1000 - 217: scroll y 19, the base line 11 below the top
    Form_Show_Area(area);
    ASSERT_EQ(Form_Area(area)->scroll_y, 19);
    Quorwin_Script_Click(kLeft + 52, kTop + 30 - 19);
    Quorwin_Script_Text("9");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 0);
    EXPECT_EQ(v, 1);
    // One pixel less scrolled, 12 below the top: the field takes the click.
    Form_Set_Scroll(area, 0, 18.5 / 783.0);
    Form_Show_Area(area);
    ASSERT_EQ(Form_Area(area)->scroll_y, 18);
    Quorwin_Script_Click(kLeft + 52, kTop + 30 - 18);
    for (int i = 0; i < 4; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("9");
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(v, 9);
}

TEST_F(Step_Fixture, LinkTextSelectionIsClearedByTheNextClickAnywhere)
{
    int target = 0;
    Form_Add_Link_Text(area, 50, 40, "Profil", 0, 0, 0, 0xffff00, 4, &target);
    Form_Show_Area(area);
    EXPECT_EQ(Click(kLeft + 52, kTop + 40), 1);
    EXPECT_EQ(target, 4);
    EXPECT_EQ(Click(kLeft + 52, kTop + 40), 1); // cleared, then set again
    EXPECT_EQ(target, 4);
    EXPECT_EQ(Click(kLeft + 300, kTop + 300), 1); // elsewhere: only cleared
    EXPECT_EQ(target, 0);
    EXPECT_EQ(Click(kLeft + 300, kTop + 300), 0); // nothing left to clear
}

TEST_F(Step_Fixture, ButtonsStoreTheirValueAPictureButtonAlsoWhenReleasedOutside)
{
    int request = 0, pressed = 0;
    Form_Add_Button(area, 10, 10, 40, 30, 18, &request);
    Form_Add_Text_Button(area, 100, 10, 30, 20, "fehlt.bmp", 0, 0xc0c0c0, 0, nullptr, 1, &pressed, nullptr);
    Form_Show_Area(area);
    EXPECT_EQ(Click(kLeft + 40, kTop + 30), 1); // edges included
    EXPECT_EQ(request, 18);
    Quorwin_Script_Move(kLeft + 110, kTop + 15);
    Quorwin_Script_Press(1);
    Quorwin_Script_Move(kLeft + 400, kTop + 400);
    Quorwin_Script_Release(1);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(Step_Fixture, APictureButtonWithoutItsPictureShowsItsCaptionOnARaisedFace)
{
    int pressed = 0;
    Form_Add_Text_Button(area, 100, 10, 51, 36, "fehlt.bmp", 2, -1, 0, "Tabelle löschen", 1, &pressed,
                         nullptr);
    Form_Set_Button_Face(area, "Tabelle\nlöschen");
    Form_Show_Area(area);
    // The face: light grey inside, a white top edge and a dark bottom edge,
    // and dark caption text on both lines (smoothed: not every pixel black).
    const int left = kLeft + 100, top = kTop + 10, right = left + 50, bottom = top + 35;
    const int face = Nearest_RGB_Color(224, 224, 224);
    EXPECT_EQ(Quorwin_Pixel(left + 2, top + 2), face);
    EXPECT_EQ(Quorwin_Pixel(left + 20, top), Nearest_RGB_Color(255, 255, 255));
    EXPECT_EQ(Quorwin_Pixel(left + 20, bottom), Nearest_RGB_Color(120, 120, 120));
    auto ink = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = left + 1; x < right; ++x) n += (Quorwin_Pixel(x, y) & 0xc0c0c0) == 0;
        return n;
    };
    const int mid = (top + bottom) / 2;
    EXPECT_GT(ink(mid - 13, mid - 1), 0); // "Tabelle"
    EXPECT_GT(ink(mid + 1, mid + 13), 0); // "löschen"
    // And it acts as the picture would.
    EXPECT_EQ(Click(left + 20, top + 15), 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(Step_Fixture, ChoiceListPicksWithDownAndEnterAndEscapeChangesNothing)
{
    const Form_Choice_Entry grades[3] = {{0, "S235"}, {0, "S275"}, {0, "S355"}};
    int grade = 0;
    double after = 0;
    Form_Add_Choice_List(area, 50, 40, grades, 0, 8, 3, &grade, nullptr);
    Form_Set_Value_Callback(area, Remember);
    Form_Add_Number_Field(area, 50, 80, &after, "%.1f", 0, 0, nullptr);
    Form_Show_Area(area);
    Quorwin_Script_Click(kLeft + 52, kTop + 40);
    Quorwin_Script_Key(FORM_KEY_DOWN);
    Quorwin_Script_Key(FORM_KEY_DOWN);
    Quorwin_Script_Key(FORM_KEY_ENTER); // picks and goes on to the number field
    Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Key(FORM_KEY_BACKSPACE);
    Quorwin_Script_Text("3");
    Quorwin_Script_Key(FORM_KEY_ESC); // the number edit is cancelled
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(grade, 2);
    EXPECT_EQ(last_callback_value, &grade);
    EXPECT_EQ(after, 0);
    Quorwin_Script_Click(kLeft + 52, kTop + 40);
    Quorwin_Script_Key(FORM_KEY_UP);
    Quorwin_Script_Key(FORM_KEY_ESC);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(grade, 2);
}

TEST_F(Step_Fixture, ChoiceListOfFiveOpensBelowTheFieldWithoutScrollBar)
{
    // H = 13 × 5 + 6 = 71 below a field near the top; a click on the third
    // row (top + 2 + 2 × 13) picks entry 2.
    const Form_Choice_Entry e[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    int pick = 0;
    Form_Add_Choice_List(area, 50, 40, e, 0, 8, 5, &pick, nullptr);
    Form_Show_Area(area);
    int X = kLeft + 50, Y = kTop + 40, top = Y + 5;
    Quorwin_Script_Click(X + 2, Y);
    Quorwin_Script_Move(X + 10, top + 2 + 2 * 13 + 6);
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(pick, 2);
}

TEST_F(Step_Fixture, PictureListPicksWithTheKeysAndDownStopsAtTheLastEntry)
{
    // Four pictures of 30 × 20 in a strip (the file need not exist to pick);
    // the hit zone is X to X + 30 + 20 and Y to Y + 20 + 5.
    int pick = 0;
    Form_Add_Picture_List(area, 50, 40, "fehlt.bmp", 30, 20, 4, 0, &pick, nullptr);
    Form_Show_Area(area);
    Quorwin_Script_Click(kLeft + 50 + 50, kTop + 40 + 25);
    for (int i = 0; i < 6; ++i) Quorwin_Script_Key(FORM_KEY_DOWN);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(pick, 3);
    Quorwin_Script_Click(kLeft + 50 + 51, kTop + 40 + 25); // one pixel right of the zone
    Quorwin_Script_Key(FORM_KEY_UP);
    Quorwin_Script_Key(FORM_KEY_ENTER);
    EXPECT_EQ(Form_Edit_Area(area), 0);
    EXPECT_EQ(pick, 3);
}
