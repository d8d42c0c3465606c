// Form areas and items: slots, slider geometry, scroll positions, the
// extents and bounds the constructors set, the setters of the last item,
// the cut at a marker, and how fields are drawn.
#include "form_fixture.h"

#include "platform/quortrace.h"
#include "platform/quorwin_keys.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

TEST_F(Form_Fixture, TwentyAreasAtMostAndAFreedSlotIsTakenAgain)
{
    for (int i = 0; i < FORM_AREAS; ++i) ASSERT_EQ(Form_Add_Area(0, 0, 100, 100, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Form_Add_Area(0, 0, 100, 100, 0, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "maximale Anzahl Scrollable_View_Areas erreicht\n");
    Form_Delete_Area(3);
    EXPECT_EQ(Form_Add_Area(0, 0, 100, 100, 0, 0), 3);
    // Invalid indexes do nothing.
    EXPECT_EQ(Form_Get_Area_Colour(-1), -1);
    EXPECT_EQ(Form_Add_Label(20, 0, 0, "x", 0, 0, 0), 0);
}

TEST_F(Form_Fixture, SlidersTakeTheirStripAndStayInactiveForSmallContent)
{
    int a = Form_Add_Area(9, 55, 800, 600, 1, 1);
    Form_Area_Rec *r = Form_Area(a);
    EXPECT_EQ(r->left, 9);
    EXPECT_EQ(r->top, 55);
    EXPECT_EQ(r->right, 783);
    EXPECT_EQ(r->bottom, 583);
    EXPECT_EQ(r->background, 0xfffbf0);
    Form_Add_Label(a, 10, 20, "klein", 0, 0, 0);
    Form_Show_Area(a);
    EXPECT_EQ(Quorwin_Activity(r->vslider), -1);
    EXPECT_EQ(Quorwin_Activity(r->hslider), -1);
    Form_Add_Box(a, 0, 0, 100, 2000, 0);
    Form_Show_Area(a);
    EXPECT_EQ(Quorwin_Activity(r->vslider), 1);
    EXPECT_EQ(Quorwin_Activity(r->hslider), -1);
}

TEST_F(Form_Fixture, ScrollPositionByFractionsDeltasAndAcrossAClear)
{
    int a = Form_Add_Area(0, 0, 217, 217, 1, 1); // visible 200 x 200
    Form_Add_Box(a, 0, 0, 400, 220, 0);          // ranges 200 and 20
    Form_Set_Scroll(a, 0.5, 2.0);
    Form_Show_Area(a);
    int x, y;
    Form_Get_Scroll(a, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 20); // above 1 counts as 1: the end
    Form_Set_Scroll(a, -1, 0);
    Form_Show_Area(a);
    Form_Get_Scroll(a, &x, &y);
    EXPECT_EQ(x, 100); // -1 leaves x alone
    EXPECT_EQ(y, 0);
    int dx = 0, dy = 50;
    Form_Scroll_By(a, &dx, &dy);
    EXPECT_EQ(dy, 20); // only 20 of range remain
    Form_Show_Area(a);
    // A clear keeps the position for the page rebuilt into the area.
    Form_Clear_Area(a);
    Form_Add_Box(a, 0, 0, 400, 220, 0);
    Form_Show_Area(a);
    Form_Get_Scroll(a, &x, &y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 20);
    Form_Delete_Area(a);
    a = Form_Add_Area(0, 0, 217, 217, 1, 1);
    Form_Add_Box(a, 0, 0, 400, 220, 0);
    Form_Show_Area(a);
    Form_Get_Scroll(a, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST_F(Form_Fixture, ScrollIntoViewBringsTheBottomEdgeOrDoesNothing)
{
    int a = Form_Add_Area(0, 0, 217, 217, 0, 1); // the slider takes the right strip: visible 200 x 217
    Form_Add_Box(a, 0, 0, 100, 1000, 0);
    Form_Show_Area(a);
    Form_Scroll_Into_View(a, 10, 10, 50, 50); // visible at 0, 0
    EXPECT_EQ(Form_Area(a)->scroll_y, 0);
    Form_Scroll_Into_View(a, 10, 500, 50, 540);
    EXPECT_EQ(Form_Area(a)->scroll_y, 540 - 217); // the rectangle's bottom on the view's bottom
}

TEST_F(Form_Fixture, ConstructorsKeepWhatTheirArgumentsSelect)
{
    int a = Form_Add_Area(0, 0, 600, 400, 0, 0);
    Form_Add_Label(a, 200, 20, "Blech", 0, 0, 1);
    Form_Item_Rec *label = Form_Area(a)->last;
    EXPECT_EQ(label->x1, 200 - Form_Text_Width_In_Font("Blech", 0)); // anchor 1: ends at 200
    Form_Add_Label(a, 10, 40, "Schatten", 0x70003, 0, 0);
    EXPECT_EQ(Form_Area(a)->last->x2, 2); // 0x20000 wins
    EXPECT_EQ(Form_Area(a)->last->font, 3);
    double v = 0;
    Form_Add_Number_Field(a, 10, 60, &v, "%8.2f", 0x11000, 0, nullptr);
    EXPECT_EQ(Form_Area(a)->last->extra, 8); // the format applied to 0.0
    EXPECT_EQ(Form_Area(a)->last->font, 0);  // 0x1000 and the bold bit dropped
    EXPECT_EQ(Form_Area(a)->last->x2, 1);
    int choice = 7;
    const Form_Choice_Entry entries[5] = {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}, {0, "e"}};
    Form_Add_Choice_List(a, 10, 80, entries, 0, 10, 5, &choice, nullptr);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(Form_Area(a)->last->extra, 10 * (RFONT_WIDTH + RFONT_SPACE));
    Form_Set_Button_Cursor(a, 18); // the last item is no button: nothing
    EXPECT_EQ(Form_Area(a)->last->extra, 10 * (RFONT_WIDTH + RFONT_SPACE));
}

TEST_F(Form_Fixture, TextFieldLengthNeverExceedsTheBufferItWasBuiltOn)
{
    int a = Form_Add_Area(0, 0, 600, 400, 0, 0);
    char name[41];
    memset(name, ' ', 40);
    name[40] = 0;
    const struct {
        int asked, kept;
    } cases[] = {{60, 40}, {20, 20}, {-3, 0}};
    for (const auto &c : cases) {
        Form_Add_Text_Field(a, 10, 10, name, 0, 0, nullptr);
        Form_Set_Text_Field_Length(a, c.asked);
        EXPECT_EQ(Form_Area(a)->last->y2, c.kept) << c.asked;
        EXPECT_EQ(Form_Area(a)->last->extra, 40);
    }
}

TEST_F(Form_Fixture, CutAtMarkerFreesFromTheMarkerOn)
{
    int a = Form_Add_Area(0, 0, 600, 400, 0, 0);
    Form_Add_Label(a, 0, 10, "eins", 0, 0, 0);
    Form_Add_Marker(a, 1);
    Form_Add_Label(a, 0, 20, "zwei", 0, 0, 0);
    Form_Add_Marker(a, 2);
    Form_Add_Label(a, 0, 30, "drei", 0, 0, 0);
    Form_Cut_At_Marker(a, 7); // no such marker
    EXPECT_EQ(Count(a), 5);
    Form_Cut_At_Marker(a, 2);
    EXPECT_EQ(Count(a), 3);
    EXPECT_STREQ(Form_Area(a)->last->text, "zwei");
    Form_Cut_At_Marker(a, 1);
    Form_Cut_At_Marker(a, 1);
    EXPECT_EQ(Count(a), 1);
}

TEST_F(Form_Fixture, NumberFieldShowsItsValueWithinTheDisplayLengthAndNeverCutShort)
{
    // The display length is the length of the format applied to 0.0 (8 for
    // "%8.2f", 6 for "%6.1f"). A longer number loses decimals, rounded, down
    // to none; one whose whole digits do not fit even so shows asterisks.
    const struct {
        const char *format;
        double value;
        const char *shown;
    } cases[] = {
        {"%8.2f", 12345.678, "12345.68"},   // eight characters: in full
        {"%8.2f", 1234567.891, " 1234568"}, // "1234567.9" is nine: no decimal
        {"%8.2f", -123456.789, " -123457"}, // "-123456.79", "-123456.8" too long
        {"%8.2f", 123456789.0, "********"}, // nine digits
        {"%6.1f", 99999.0, " 99999"},       // not "99999."
        {"%6.1f", 200.0, " 200.0"},         // as the format writes it
        {"%6.1f", 1e300, "******"},         // 301 digits
        {"%5.3f", 12.3456, "12.35"},        // two decimals of three
        {"%6.0f", 999999.0, "999999"},      // six digits
        {"%6.0f", 1000000.0, "******"},     // seven
    };
    for (const auto &c : cases) {
        Form_Delete_All_Areas();
        int a = Form_Add_Area(0, 0, 600, 100, 0, 0);
        Form_Set_Area_Frame(a, 0);
        double v = c.value;
        Form_Add_Number_Field(a, 50, 40, &v, c.format, 0, 0, nullptr);
        char text[FORM_NUMBER_TEXT_SIZE];
        Form_Number_Field_Text(Form_Area(a)->last, text, sizeof text);
        EXPECT_STREQ(text, c.shown) << c.format << " " << c.value;
        // The white box of an editable field reaches 6 pixels beyond the
        // shown text, whose width is made even.
        Form_Show_Area(a);
        int w = Form_Text_Width_In_Font(c.shown, 0);
        w += w & 1;
        EXPECT_EQ(Quorwin_Pixel(50 + w + 6, 30), 0xffffff) << c.shown; // inside the box
        EXPECT_EQ(Quorwin_Pixel(50 + w + 8, 30), 0xfffbf0) << c.shown; // the area beyond the frame
        EXPECT_EQ(Quorwin_Pixel(50 + w + 7, 27), 0x000000) << c.shown; // the frame, dotted on even rows
    }
}

// A path field shows a path of the file system (UTF-8) in its own
// characters, without its padding, in its box of the width given, cut at
// the front where it is longer; the buffer keeps the path's bytes.
TEST_F(Form_Fixture, PathFieldShowsThePathsEndInItsOwnCharactersWithinItsBox)
{
    const std::string umlauts = "/home/Lasten \xc3\xa4/lk \xc3\xb6"
                                "ffentlich.txt"; // UTF-8 ä, ö
    const std::string deep = "/home" + std::string(40, 'x') + "/ordner/unterordner" + umlauts;
    const struct {
        const char *what;
        std::string path;
        std::string shown; // code page 850, as it is drawn
    } cases[] = {
        {"a path that fits", umlauts, "/home/Lasten ä/lk öffentlich.txt"},
        {"a long path", deep, ""}, // "..." and the path's end
    };
    const int x = 20, box = 300;
    for (const auto &c : cases) {
        Form_Delete_All_Areas();
        int a = Form_Add_Area(0, 0, 600, 100, 0, 0);
        Form_Set_Area_Frame(a, 0);
        char buffer[261];
        std::snprintf(buffer, sizeof buffer, "%-260s", c.path.c_str());
        Form_Add_Text_Field(a, x, 40, buffer, 0, 0, nullptr);
        Form_Set_Text_Field_Path(a, box);
        Quorwin_Record_Draws(1);
        Form_Show_Area(a);
        Quorwin_Record_Draws(0);
        std::string drawn;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            if (d.kind == QUORWIN_DRAW_TEXT) drawn = d.text;
        if (!c.shown.empty()) {
            EXPECT_EQ(drawn, c.shown) << c.what;
        } else {
            EXPECT_EQ(drawn.rfind("...", 0), 0u) << c.what << ": " << drawn;
            const std::string end = "/Lasten ä/lk öffentlich.txt";
            EXPECT_EQ(drawn.substr(drawn.size() - end.size()), end) << c.what << ": " << drawn;
            EXPECT_LE(Form_Text_Width_In_Font(drawn.c_str(), 0), box - 12) << c.what;
        }
        // The white box is as wide as given, from 6 left of the text, and
        // ends there whatever the path (the browse button stands beside it).
        EXPECT_EQ(Quorwin_Pixel(x - 6 + box - 1, 30), 0xffffff) << c.what;
        EXPECT_NE(Quorwin_Pixel(x - 6 + box + 2, 30), 0xffffff) << c.what;
        EXPECT_EQ(std::string(buffer, c.path.size()), c.path) << c.what;
    }
}

// The editor of a path field covers the field's box and its dotted frame,
// however few characters the box holds, so that no text of the field shows
// beside the path being edited.
TEST_F(Form_Fixture, APathFieldsEditorCoversItsWholeField)
{
    const int x = 20, y = 40, box = 300;
    int a = Form_Add_Area(0, 0, 600, 100, 0, 0);
    Form_Set_Area_Frame(a, 0);
    char buffer[261];
    std::snprintf(buffer, sizeof buffer, "%-260s",
                  "/home/Lasten \xc3\xa4/lk \xc3\xb6"
                  "ffentlich.txt");
    Form_Add_Text_Field(a, x, y, buffer, 0, 0, nullptr);
    Form_Set_Text_Field_Length(a, 10);
    Form_Set_Text_Field_Path(a, box);
    Form_Show_Area(a);
    Quorwin_Script_Click(x + 4, y - 4);
    Quorwin_Script_Key(FORM_KEY_ESC);
    Quorwin_Record_Draws(1);
    (void)Form_Edit_Area(a);
    Quorwin_Record_Draws(0);
    // The editor's frame: its top line, the widest black line 14 above the base point.
    int left = NPIXEL_X, right = -1;
    for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
        if (d.kind == QUORWIN_DRAW_LINE && d.colour == 0 && d.v[1] == y - 14 && d.v[3] == y - 14) {
            left = std::min({left, d.v[0], d.v[2]});
            right = std::max({right, d.v[0], d.v[2]});
        }
    // The field's dotted frame runs from x - 7 to x - 6 + box + 1.
    EXPECT_LT(left, x - 7);
    EXPECT_GT(right, x - 6 + box + 1);
}

TEST_F(Form_Fixture, RadioButtonShowsTheOffMaskUnlessItsValueIsBound)
{
    int a = Form_Add_Area(0, 0, 600, 100, 0, 0);
    Form_Set_Area_Frame(a, 0);
    int bound = 1;
    Form_Add_Radio_Button(a, 50, 40, "A", 0, 0, 2, &bound, nullptr);
    Form_Show_Area(a);
    // The dot of the on mask is the rows 4 to 7, columns 4 to 7 of the mask
    // over (x - 20, y - 10): its centre pixel (36, 36) stays background.
    EXPECT_EQ(Quorwin_Pixel(36, 36), 0xfffbf0);
    EXPECT_EQ(Quorwin_Pixel(35, 30), 0x000000); // the ring's top row 0x0F00: columns 4 to 7
    bound = 2;
    Form_Show_Area(a);
    EXPECT_EQ(Quorwin_Pixel(36, 36), 0x000000);
}
