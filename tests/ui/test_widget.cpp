// The widget kit on the recording back end: world <-> pixel transforms, text
// measure with label markup, row colours, world items of a form area, number
// fields with their registries, text fields, radio buttons and check boxes.
#include "form_fixture.h"

#include "platform/quortrace.h"

#include "ui/textfile.h"
#include "ui/widget.h"
#include "ui/widgetfield.h"
#include "ui/widgetlabel.h"
#include "ui/widgetpopup.h"
#include "ui/widgetworld.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kLeft = 100, kTop = 100;

struct Widget_Fixture : Form_Fixture {
    int area = -1;
    void SetUp() override
    {
        Form_Fixture::SetUp();
        area = Form_Add_Area(kLeft, kTop, 700, 600, 0, 0);
        Widget_Begin_Area(area);
        Widget_Set_Transform(0, 0, 0, 1);
        Widget_Set_Lines_Enabled(1);
        World_Set_View(0, 0, 0, 1, 1);
        World_Set_Line_Width(1);
        Quorwin_Clear_Message_Log();
    }
    void TearDown() override
    {
        Widget_Finish_Level_Values(0, 0, 1);
        Widget_Drop_Level_Bounds(0);
        Form_Fixture::TearDown();
    }
    int Count_Type(int type)
    {
        int n = 0;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next) n += it->type == type;
        return n;
    }
    Form_Item_Rec *Last() { return Form_Area(area)->last; }
};

int Width(const char *t) { return Form_Text_Width_In_Font(t, 0x1000); }

} // namespace

TEST_F(Widget_Fixture, FormTransformMapsWorldToPixelsAndBack)
{
    struct Case {
        double ox, oy, angle, scale, x, y, px, py;
    };
    // pixel = R(angle) (world * scale - origin), R turning (u, v) into
    // (cos u + sin v, cos v - sin u).
    const Case cases[] = {
        {0, 0, 0, 1, 3.5, -2, 3.5, -2},    // initial transform: unchanged
        {100, 50, 0, 2, 10, 10, -80, -30}, // 2*10 - 100, 2*10 - 50
        {0, 0, M_PI / 2, 1, 1, 0, 0, -1},  // (u, v) = (1, 0): (0, -1)
        {10, 20, M_PI / 6, 4, 5, 10, 10 * std::cos(M_PI / 6) + 20 * std::sin(M_PI / 6),
         20 * std::cos(M_PI / 6) - 10 * std::sin(M_PI / 6)}, // u = 20 - 10, v = 40 - 20
    };
    for (const Case &c : cases) {
        Widget_Set_Transform(c.ox, c.oy, c.angle, c.scale);
        double x = c.x, y = c.y;
        Widget_World_To_Pixel(&x, &y);
        EXPECT_NEAR(x, c.px, 1e-9);
        EXPECT_NEAR(y, c.py, 1e-9);
        Widget_Pixel_To_World(&x, &y);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    // Distances in pixels follow the scale: 3-4-5 at scale 2 is 10 pixels.
    Widget_Set_Transform(7, 9, 0.3, 2);
    EXPECT_NEAR(Widget_Pixel_Distance(0, 0, 3, 4), 10.0, 1e-9);
}

TEST_F(Widget_Fixture, WorldViewMapsWithTwoScalesAndRoundsHalfAwayFromZero)
{
    double x = 2.4, y = -2.5;
    World_To_View(&x, &y);
    EXPECT_EQ(Widget_Round(x), 2);
    EXPECT_EQ(Widget_Round(y), -3);

    // X = (cos a dx + sin a dy) sx, Y = (cos a dy - sin a dx) sy.
    World_Set_View(1, 2, M_PI / 2, 3, -2);
    x = 4, y = 7; // dx 3, dy 5: X = 5 * 3 = 15, Y = -3 * -2 = 6
    World_To_View(&x, &y);
    EXPECT_NEAR(x, 15, 1e-9);
    EXPECT_NEAR(y, 6, 1e-9);
    View_To_World(&x, &y);
    EXPECT_NEAR(x, 4, 1e-9);
    EXPECT_NEAR(y, 7, 1e-9);

    // A single coordinate is a length: only its scale applies.
    double len = 4;
    World_To_View(&len, nullptr);
    EXPECT_DOUBLE_EQ(len, 12);
    len = 4;
    World_To_View(nullptr, &len);
    EXPECT_DOUBLE_EQ(len, -8);
    // The distance does not depend on the origin: dx 3, dy 4 turned by 90
    // degrees is (4, -3), times (3, -2) is (12, 6).
    const double d = World_View_Distance(0, 0, 3, 4);
    World_Set_View(500, -300, M_PI / 2, 3, -2);
    EXPECT_NEAR(World_View_Distance(0, 0, 3, 4), d, 1e-9);
    EXPECT_NEAR(d, std::hypot(12, 6), 1e-9);
}

TEST_F(Widget_Fixture, MarkupWidthMeasuresPlainAndBoldAndColouredPieces)
{
    const int ab = Width("ab"), xy = Width("xy"), cd = Width("cd");
    const int old = Pop_RFont(0x1000);
    EXPECT_EQ(Widget_Markup_Width("ab╬Bxy╬rcd"), ab + xy + cd);
    // A bold segment of one character adds nothing.
    EXPECT_EQ(Widget_Markup_Width("ab╬Bx╬rcd"), ab + cd);
    // A colour segment adds the text behind its first blank.
    EXPECT_EQ(Widget_Markup_Width("ab╬C255 xy╬rcd"), ab + xy + cd);
    // Other codes add nothing; nothing follows a closing byte at the end.
    EXPECT_EQ(Widget_Markup_Width("ab╬Sxy╬rcd"), ab + cd);
    EXPECT_EQ(Widget_Markup_Width("ab╬Bxy╬r"), ab + xy);
    Push_RFont(old);

    // Kit width: + 3 for a text, + 2 more with a style bit.
    EXPECT_EQ(Widget_Text_Width("", 0x1000), 0);
    EXPECT_EQ(Widget_Text_Width("", 0x11000), 2);
    EXPECT_EQ(Widget_Text_Width("ab", 0x1000), ab + 3);
    EXPECT_EQ(Widget_Text_Width("ab", 0x21000), ab + 5);
}

TEST_F(Widget_Fixture, RowGridAndRowColours)
{
    Widget_Reset_Row_Grid();
    EXPECT_EQ(Widget_Row_Y(3), 70); // 3 * 20 + 10
    Widget_Set_Row_Step(12.5);
    EXPECT_EQ(Widget_Row_Y(3), 47); // 47.5 truncated
    Widget_Reset_Row_Grid();
    // Base 10, step 20: first colour below 30, second below 50.
    EXPECT_EQ(Widget_Row_Color_A(29), BLACK_CI);
    EXPECT_EQ(Widget_Row_Color_A(30), Nearest_RGB_Color(132, 97, 66));
    EXPECT_EQ(Widget_Row_Color_A(50), Nearest_RGB_Color(64, 128, 192));
    const int c = Nearest_RGB_Color(1, 2, 3);
    Widget_Set_Row_Color_B(7, c);
    EXPECT_EQ(Widget_Row_Color_B(1000), c);
    EXPECT_EQ(Widget_Row_Color_B(35), Nearest_RGB_Color(100, 72, 49));
    Widget_Init_Row_Colors();
}

TEST_F(Widget_Fixture, WorldShapesAddTheirLineItemsAndHonourTheLinesSwitch)
{
    Widget_Add_World_Arc(0, 0, 100, 0, 1); // points at 0, 5, ..., 55 degrees: 11 lines
    EXPECT_EQ(Count_Type(FORM_LINE), 11);
    Widget_Add_World_Circle(0, 0, 10);
    EXPECT_EQ(Count_Type(FORM_LINE), 11 + 72);
    const double x[3] = {0, 10, 0}, y[3] = {0, 0, 10};
    Widget_Add_World_Polygon(3, x, y);
    EXPECT_EQ(Count_Type(FORM_LINE), 11 + 72 + 3);

    Form_Clear_Area(area);
    Widget_Set_Lines_Enabled(0);
    Widget_Add_World_Arc(0, 0, 100, 0, 1);
    Widget_Add_World_Circle(0, 0, 10);
    Widget_Add_World_Polygon(3, x, y);
    Widget_Add_World_Line(0, 0, 1, 1);
    EXPECT_EQ(Count_Type(FORM_LINE), 0);
    Widget_Add_Filled_Rect(0, 0, 5, 5);
    EXPECT_EQ(Count_Type(FORM_BOX), 1);
    Widget_Add_World_Dimension(2, 0, 0, 50, 0, 10);
    EXPECT_EQ(Count_Type(FORM_LINE), 3);
}

TEST_F(Widget_Fixture, DiscStepsByRadius)
{
    // Rectangles at t = 0, step, ... until t + step reaches 90 degrees:
    // pi/64 gives 32 rectangles, pi/32 gives 16, pi/128 gives 64.
    const struct {
        double r;
        int boxes;
    } cases[] = {{50, 32}, {5, 16}, {150, 64}};
    for (const auto &c : cases) {
        Form_Clear_Area(area);
        Widget_Add_World_Disc(0, 0, c.r);
        EXPECT_EQ(Count_Type(FORM_BOX), c.boxes) << c.r;
    }
}

TEST_F(Widget_Fixture, DimensionLineRunsFivePixelsBeyondItsPoints)
{
    Widget_Set_Transform(0, 0, 0, 2);
    // World (10, 20)-(40, 20) at scale 2: pixels (20, 40)-(80, 40); the line
    // reaches 5 pixels beyond, the extension lines run from 5 above to h below.
    Widget_Add_World_Dimension(2, 10, 20, 40, 20, 8);
    std::vector<std::vector<int>> lines;
    for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
        if (it->type == FORM_LINE) lines.push_back({it->x1, it->y1, it->x2, it->y2});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<int>{15, 40, 85, 40}));
    EXPECT_EQ(lines[1], (std::vector<int>{20, 35, 20, 48}));
    EXPECT_EQ(lines[2], (std::vector<int>{80, 35, 80, 48}));
}

TEST_F(Widget_Fixture, DimensionLabelsInCentimetresAndMetres)
{
    struct Case {
        double d;
        const char *first, *second;
    };
    // m = 100 d, i its whole part, f the rest: below 1 the centimetres with a
    // small 5 for a half; from 1 on metres to 2 decimals.
    const Case cases[] = {
        {0.125, "12", "5"}, {0.128, "13", ""}, {1.2376, "1.24", ""}, {1.237, "1.23", "5"}, {2.0, "2.00", ""}};
    for (const Case &c : cases) {
        char a[16], b[16];
        ASSERT_EQ(World_Dimension_Label(c.d, a, b), 1) << c.d;
        EXPECT_STREQ(a, c.first) << c.d;
        EXPECT_STREQ(b, c.second) << c.d;
    }
    char a[16], b[16];
    EXPECT_EQ(World_Dimension_Label(0.004, a, b), 0);
    EXPECT_EQ(World_Dimension_Label(NAN, a, b), 0);
}

TEST_F(Widget_Fixture, ColourShadingChangesLightnessOnly)
{
    struct Case {
        int r, g, b;
        double percent;
        int er, eg, eb;
    };
    // Grey 128: L = 128/255, times 1.5 = 192/255. Red: L = 0.5, S = 1;
    // -50 %: L = 0.25, v = L (1 + S) = 0.5, m = 2L - v = 0: (128, 0, 0).
    const Case cases[] = {{128, 128, 128, 50, 192, 192, 192},
                          {255, 0, 0, -50, 128, 0, 0},
                          {200, 100, 50, 0, 200, 100, 50},
                          {0, 0, 0, 40, 0, 0, 0}};
    for (const Case &c : cases) {
        int r = c.r, g = c.g, b = c.b;
        Color_Shade_Rgb(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er);
        EXPECT_EQ(g, c.eg);
        EXPECT_EQ(b, c.eb);
    }
    EXPECT_EQ(Color_Shade(Nearest_RGB_Color(200, 100, 50), 0), Nearest_RGB_Color(200, 100, 50));
    // Grey 200 lightened by half: 300 per component, the nearest colour white.
    EXPECT_EQ(Color_Shade(Nearest_RGB_Color(200, 200, 200), 50), Nearest_RGB_Color(255, 255, 255));
}

TEST_F(Widget_Fixture, GuardedLabelsAddNothingWithoutAnArea)
{
    Widget_Begin_Area(-1);
    EXPECT_EQ(Widget_Add_Text(10, 10, "abc", nullptr), 0);
    EXPECT_EQ(Widget_Add_Bold_Text(10, 10, "abc", nullptr), 0);
    EXPECT_EQ(Widget_Add_Indexed_Text(10, 10, "f", "y", nullptr), 0);
    double v = 1;
    EXPECT_EQ(Widget_Add_Number_Field(10, 10, &v, 1, 6, 2, nullptr), 0);
    EXPECT_EQ(Count_Type(FORM_LABEL) + Count_Type(FORM_NUMBER_FIELD), 0);
}

TEST_F(Widget_Fixture, LabelWidthsAndPlacement)
{
    const int enabled = 1, disabled = 0;
    // Indexed label: w1 = width of the text + 3; the index 1 pixel behind it.
    EXPECT_EQ(Widget_Add_Indexed_Label(10, 20, "f", "", &enabled), Width("f") + 3);
    const int w2 = Form_Text_Width_In_Font("y", 0x1002);
    EXPECT_EQ(Widget_Add_Indexed_Label(10, 20, "f", "y", &enabled), Width("f") + 3 + w2 + 4);
    EXPECT_EQ(Last()->x1, 10 + Width("f") + 3 + 1);
    EXPECT_EQ(Last()->y1, 21);

    // Centred on x: the text starts half its width (rounded away from zero) left of x.
    const int w = Widget_Add_Aligned_Text(200, 50, "Abstand", 0, 4, &enabled);
    EXPECT_EQ(w, Width("Abstand") + 3);
    EXPECT_EQ(Last()->x1, 200 - Widget_Round(w / 2.0));
    EXPECT_EQ(Last()->y1, 59);
    Widget_Add_Aligned_Text(200, 50, "Abstand", 4, 1, &enabled);
    EXPECT_EQ(Last()->x1, 200 - w);
    EXPECT_EQ(Last()->y1, 55);

    // A disabled link is grey and has no button.
    Widget_Add_Link_Label(10, 80, "mehr", 5, nullptr, &disabled);
    EXPECT_EQ(Last()->type, FORM_LABEL);
    EXPECT_EQ(Last()->colour, Nearest_RGB_Color(198, 195, 198));
    int target = 0;
    Widget_Add_Link_Label(10, 80, "mehr", 5, &target, &enabled);
    EXPECT_EQ(Last()->type, FORM_BUTTON);
    EXPECT_EQ(Last()->value, 5);
}

TEST_F(Widget_Fixture, ScaledNumberFieldShowsDisplayUnitsOnceAndStoresBack)
{
    double stress = 30000.0; // kN/m^2, shown in MN/m^2
    double strain = -0.0035; // shown in per mille, compressive positive
    for (int build = 0; build < 5; ++build) {
        Form_Clear_Area(area);
        Widget_Begin_Area(area);
        EXPECT_EQ(Widget_Add_Number_Field(10, 20, &stress, 0.001, 8, 1, nullptr), 8 * 8 + 15);
        Widget_Add_Number_Field(10, 40, &strain, -1000, 6, 2, nullptr);
    }
    EXPECT_DOUBLE_EQ(stress, 30.0);
    EXPECT_DOUBLE_EQ(strain, 3.5);
    EXPECT_STREQ(Last()->text, "%6.2f");
    EXPECT_EQ(widget_kit.last_x0, 10);
    EXPECT_EQ(widget_kit.last_x1, 10 + 6 * 8 + 15);
    EXPECT_EQ(widget_kit.last_y0, 27);
    EXPECT_EQ(widget_kit.last_y1, 45);
    Widget_Finish_Level_Values(0, 1, 1);
    EXPECT_DOUBLE_EQ(stress, 30000.0);
    EXPECT_DOUBLE_EQ(strain, -0.0035);
    // Finished once: a second finish changes nothing.
    Widget_Finish_Level_Values(0, 1, 1);
    EXPECT_DOUBLE_EQ(stress, 30000.0);

    // No characters: nothing is added and nothing registered.
    const int before = Count_Type(FORM_NUMBER_FIELD);
    EXPECT_EQ(Widget_Add_Number_Field(10, 20, &stress, 0.001, 0, 1, nullptr), 0);
    EXPECT_EQ(Count_Type(FORM_NUMBER_FIELD), before);
    EXPECT_DOUBLE_EQ(stress, 30000.0);
}

TEST_F(Widget_Fixture, NumberFieldStatesSetColourAndEditability)
{
    double v = 1;
    int read_only = -1, editable = 1, disabled = 5;
    Widget_Add_Plain_Number_Field(10, 20, &v, 6, 2, &editable);
    EXPECT_NE(*Last()->active, 0);
    EXPECT_EQ(Last()->colour, widget_kit.text_colour);
    Widget_Add_Plain_Number_Field(10, 40, &v, 6, 2, &disabled);
    EXPECT_EQ(*Last()->active, 0);
    EXPECT_EQ(Last()->colour, Nearest_RGB_Color(198, 195, 198));
    const int boxes = Count_Type(FORM_BOX);
    Widget_Add_Plain_Number_Field(10, 60, &v, 6, 2, &read_only);
    EXPECT_EQ(*Last()->active, 0);
    EXPECT_EQ(Count_Type(FORM_BOX), boxes + 1); // the grey box behind a read-only field
    EXPECT_EQ(widget_kit.last_enabled, -1);
}

TEST_F(Widget_Fixture, BoundedFieldHintsAndClamps)
{
    struct Case {
        double value;
        double expected;
        const char *hint; // null: no message box
    };
    const Case cases[] = {
        {2200.04, 2200.0, nullptr}, // 0.04 rounds to 0.0 at one decimal: no hint, still clamped
        {2300.0, 2200.0, "HINWEIS: Rohdichte darf den Wert 2200.0 nicht überschreiten."},
        {400.0, 500.0, "HINWEIS: Rohdichte darf den Wert 500.0 nicht unterschreiten."},
        {1000.0, 1000.0, nullptr},
        {NAN, 500.0, nullptr},
    };
    for (const Case &c : cases) {
        Quorwin_Clear_Message_Log();
        double v = c.value;
        Widget_Add_Bounded_Number_Field(10, 20, &v, 1, 8, 1, 500.0, 2200.0, "Rohdichte", nullptr);
        EXPECT_EQ(v, c.expected) << c.value;
        const auto &log = Quorwin_Message_Log();
        if (!c.hint) {
            EXPECT_TRUE(log.empty()) << c.value;
        } else {
            ASSERT_EQ(log.size(), 1u);
            ASSERT_EQ(log[0].lines.size(), 1u);
            EXPECT_EQ(log[0].lines[0], c.hint);
        }
    }
    // A percent sign of the name stays text.
    Quorwin_Clear_Message_Log();
    double v = 120;
    Widget_Add_Bounded_Number_Field(10, 20, &v, 1, 6, 0, 0, 100, "Anteil in %", nullptr);
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines[0],
              "HINWEIS: Anteil in % darf den Wert 100 nicht überschreiten.");
    EXPECT_EQ(v, 100);
}

TEST_F(Widget_Fixture, DensityFieldClampsEditsThroughItsCallback)
{
    double density = 2400;
    EXPECT_EQ(Widget_Add_Density_Field(10, 20, &density, nullptr), 79);
    Form_Item_Rec *field = Last();
    ASSERT_EQ(field->type, FORM_NUMBER_FIELD);
    ASSERT_NE(field->value_fct, nullptr);
    field->value_fct(&density);
    EXPECT_EQ(density, 2200);
    density = 100;
    field->value_fct(&density);
    EXPECT_EQ(density, 500);
    Widget_Drop_Level_Bounds(0);
    density = 100;
    Widget_Clamp_Bounded_Value(&density); // no bounds any more
    EXPECT_EQ(density, 100);
}

TEST_F(Widget_Fixture, IntFieldEditsACopyRoundedHalfAwayFromZero)
{
    int count = 7, negative = 7, unregistered = 4;
    Widget_Add_Int_Field(10, 20, &count, 3, nullptr);
    double *copy = Last()->bound_double;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy, 7);
    EXPECT_STREQ(Last()->text, "%3.0f");
    Widget_Add_Int_Field(10, 40, &negative, 3, nullptr);
    double *copy2 = Last()->bound_double;
    *copy = 2.5;
    *copy2 = -2.5;
    EXPECT_EQ(Widget_Get_Int_Value(&unregistered), -99999999);
    EXPECT_EQ(Widget_Get_Int_Value(&count), 7);
    Widget_Finish_Level_Values(0, 1, 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(negative, -3);
    EXPECT_EQ(Widget_Get_Int_Value(&count), -99999999);

    // A number beyond what an int holds is refused: the int keeps its value.
    int rows = 6;
    Widget_Add_Int_Field(10, 20, &rows, 3, nullptr);
    *Last()->bound_double = 1e12;
    Widget_Finish_Level_Values(0, 1, 1);
    EXPECT_EQ(rows, 6);

    int bounded = 50;
    Widget_Add_Bounded_Int_Field(10, 20, &bounded, 3, 1, 20, nullptr);
    EXPECT_EQ(*Last()->bound_double, 20);
    Widget_Set_Int_Value(&bounded, 9);
    EXPECT_EQ(bounded, 9);
    EXPECT_EQ(*Last()->bound_double, 9);
}

TEST_F(Widget_Fixture, PaddedTextFieldCutsOrPadsInPlace)
{
    char a[16] = "ab", b[16] = "abcdefg";
    Widget_Add_Padded_Text_Field(10, 20, a, 5, nullptr);
    Widget_Add_Padded_Text_Field(10, 40, b, 5, nullptr);
    EXPECT_STREQ(a, "ab   ");
    EXPECT_STREQ(b, "abcde");
    char c[16] = "xy";
    EXPECT_EQ(Widget_Add_Text_Field_Len(10, 60, c, 2, 8, nullptr), 8 * 8 + 19);
    EXPECT_STREQ(c, "xy      ");
    EXPECT_EQ(Last()->y2, 8);
}

TEST_F(Widget_Fixture, RadioGroupKeepsOneChoice)
{
    int choice = 1;
    auto build = [&] {
        Form_Clear_Area(area);
        Widget_Begin_Area(area);
        Widget_Add_Radio_Button(20, 30, "Kragen", 0, &choice, nullptr);
        Widget_Add_Radio_Button(20, 60, "Gelenk", 1, &choice, nullptr);
        Widget_Add_Radio_Button(20, 90, "Einspannung", 2, &choice, nullptr);
        Form_Show_Area(area);
    };
    auto bold = [&](int k) {
        int i = 0;
        for (Form_Item_Rec *it = Form_Area(area)->first; it; it = it->next)
            if (it->type == FORM_RADIO_BUTTON && i++ == k) return it->x2 != 0 || (it->font & 0x10000) != 0;
        return false;
    };
    build();
    EXPECT_TRUE(bold(1));
    EXPECT_FALSE(bold(0));
    // A click on the third button (its box left of the text at x + 20).
    Quorwin_Script_Click(kLeft + 20 + 20 - 5, kTop + 90 - 4);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(choice, 2);
    build();
    EXPECT_TRUE(bold(2));
    EXPECT_FALSE(bold(1));
    Quorwin_Script_Click(kLeft + 20 + 20 - 5, kTop + 30 - 4);
    EXPECT_EQ(Form_Edit_Area(area), 1);
    EXPECT_EQ(choice, 0);

    // Disabled: grey, not bold, and a click changes nothing.
    const int off = 0;
    Form_Clear_Area(area);
    Widget_Begin_Area(area);
    int locked = 1;
    Widget_Add_Radio_Button(20, 30, "Gelenk", 1, &locked, const_cast<int *>(&off));
    EXPECT_EQ(Last()->colour, Nearest_RGB_Color(198, 195, 198));
    EXPECT_FALSE(bold(0));
    Widget_Add_Radio_Button(20, 60, "Kragen", 0, &locked, const_cast<int *>(&off));
    Form_Show_Area(area);
    Quorwin_Script_Click(kLeft + 20 + 20 - 5, kTop + 60 - 4);
    Form_Edit_Area(area);
    EXPECT_EQ(locked, 1);
}

TEST_F(Widget_Fixture, CheckBoxBackingOnlyOnTheCreamPage)
{
    int on = 1;
    Widget_Add_Check_Box(10, 20, "mit Lochabzug", &on, nullptr);
    EXPECT_EQ(Count_Type(FORM_BOX), 0);
    Widget_Set_Fill_Color(Nearest_RGB_Color(255, 251, 240));
    Widget_Add_Check_Box(10, 40, "mit Lochabzug", &on, nullptr);
    EXPECT_EQ(Count_Type(FORM_BOX), 1);
    EXPECT_EQ(Widget_Get_Fill_Color(), Nearest_RGB_Color(255, 251, 240));
    EXPECT_EQ(Widget_Add_Check_Box(10, 60, "", &on, nullptr), 13);
}

TEST_F(Widget_Fixture, ChoiceListTakesEntriesByStride)
{
    const char texts[3][12] = {"S235", "S355", "S460"};
    int sel = 1;
    EXPECT_EQ(Widget_Add_Choice_List(10, 20, texts[0], nullptr, 12, 0, &sel, nullptr), 0);
    EXPECT_EQ(Widget_Add_Choice_List(10, 20, texts[0], nullptr, 1, 3, &sel, nullptr), 0);
    const int colours[3] = {1, 2, 3};
    const int w = Widget_Add_Choice_List(10, 20, texts[0], colours, 12, 3, &sel, nullptr);
    const int m = Widget_Text_Width("S235", 0x1000); // all three as wide
    EXPECT_EQ(w, m / 8 * 8 + 33);
    ASSERT_EQ(Last()->type, FORM_CHOICE_LIST);
    EXPECT_STREQ(Last()->entries[2].text, "S460");
    EXPECT_EQ(Last()->entries[2].colour, 3);
    Widget_Add_Choice_List(10, 40, texts[0], nullptr, 12, 3, &sel, nullptr);
    EXPECT_EQ(Last()->entries[0].colour, widget_kit.text_colour);
}

TEST_F(Widget_Fixture, RowPopupCentresItsButtonsUnderAWideTitle)
{
    const char *comments[3] = {"links", "mittig", "rechts"};
    Popup_Description_Rec d{50, 50, 200, 150,      "Lage der Schweißnaht am Blech wählen",
                            20, 20, 3,   comments, nullptr};
    const int tw = Form_Text_Width_In_Font(d.title, 0);
    ASSERT_GT(tw, 3 * 25 + 11);
    // Margin (tw + 16 - 3 * 20 - 2 * 5) / 2, the first button one pixel left of it.
    const int first = (tw + 16 - 60 - 10) / 2 - 1;
    const int y = d.top + RFONT_HEIGHT + 12 + 10;
    Quorwin_Script_Click(d.left + first + 25 + 10, y);
    EXPECT_EQ(Popup_Choose_Row(d), 2);
    Quorwin_Script_Click(d.left + first + 10, y);
    EXPECT_EQ(Popup_Choose_Row(d), 1);
    Quorwin_Script_Click(d.left + first - 20, y); // beside the buttons
    EXPECT_EQ(Popup_Choose_Row(d), 99);
    Quorwin_Script_Key(0x1B);
    EXPECT_EQ(Popup_Choose_List(d), 99);
    EXPECT_EQ(Popup_Choose_List(d), 99); // nothing scripted: the next press is outside
}

TEST_F(Widget_Fixture, PopupPutsThePointerWhereItLastClosed)
{
    const char *comments[2] = {"links", "rechts"};
    Popup_Description_Rec d{50, 50, 200, 150, "Lage", 20, 20, 2, comments, nullptr};
    ASSERT_LT(Form_Text_Width_In_Font(d.title, 0), 2 * 25 + 11); // buttons from x = 7
    const int b = RFONT_HEIGHT;
    Quorwin_Script_Click(d.left + 7 + 25 + 5, d.top + b + 12 + 5); // on the second button
    EXPECT_EQ(Popup_Choose_Row(d), 2);
    // The next row popup, elsewhere on the screen, starts with the pointer at
    // the same place inside its sheet: Esc leaves it there ...
    d.left = 300;
    d.top = 200;
    Quorwin_Script_Key(0x1B);
    EXPECT_EQ(Popup_Choose_Row(d), 99);
    EXPECT_EQ(M_XPOS, 300 + 37);
    EXPECT_EQ(M_YPOS, 200 + b + 17);
    // ... and a press without a move takes the button under it.
    Quorwin_Script_Press(1);
    Quorwin_Script_Release(1);
    EXPECT_EQ(Popup_Choose_Row(d), 2);
}

TEST_F(Widget_Fixture, ViewButtonAnswersAClickNotThePointerPassingOverIt)
{
    Define_Prop_Sheet();
    const int button = Popup_Add_View_Button(300, 300, 77);
    const Quorwin_Button_Rec *r = Quorwin_Button(button);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->box[2] - r->box[0] + 1, 35); // the eye picture's size
    EXPECT_EQ(r->box[3] - r->box[1] + 1, 20);
    EXPECT_EQ(r->comment, "optische Kontrolle");
    EXPECT_EQ(r->frame_resets, 1);
    // Row 3 of the eye is 01 ff f0 00 00: pixel 7 is the first one set.
    EXPECT_EQ(Quorwin_Pixel(300 + 7, 303), BLACK_CI);
    EXPECT_NE(Quorwin_Pixel(300 + 6, 303), BLACK_CI);
    // Passing over the button reports nothing; the click on it does.
    Quorwin_Script_Move(310, 310);
    Quorwin_Script_Move(320, 312);
    Quorwin_Script_Click(320, 312);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_EQ(Quorwin_Script_Pending(), 0u);
    Undefine_Prop_Sheet();
}

TEST_F(Widget_Fixture, WorldPrimitivesOnTheScreen)
{
    const int black = 0x000000, white = 0xffffff;
    pxFgc(black);
    // A dashed line of width 2 along x is thickened downward by one pixel,
    // whichever way it is drawn.
    World_Set_Line_Width(2);
    World_Set_Line_Style(4);
    World_Line(300, 200, 100, 200);
    World_Line(100, 300, 300, 300);
    for (int y : {200, 300}) {
        int above = 0, on = 0, below = 0;
        for (int x = 100; x <= 300; ++x) {
            above += Quorwin_Pixel(x, y - 1) == black;
            on += Quorwin_Pixel(x, y) == black;
            below += Quorwin_Pixel(x, y + 1) == black;
        }
        EXPECT_EQ(above, 0) << y;
        EXPECT_GT(on, 100) << y;
        EXPECT_LT(on, 201) << y; // dashed
        EXPECT_EQ(below, on) << y;
    }
    World_Set_Line_Style(0);

    // Dots: width 2 a single pixel, width 3 a disc of radius 2.
    World_Set_Line_Width(2);
    World_Dot(400, 100);
    EXPECT_EQ(Quorwin_Pixel(400, 100), black);
    EXPECT_EQ(Quorwin_Pixel(401, 100), white);
    World_Set_Line_Width(3);
    World_Dot(450, 100);
    EXPECT_EQ(Quorwin_Pixel(451, 100), black);
    EXPECT_EQ(Quorwin_Pixel(450, 101), black);
    EXPECT_EQ(Quorwin_Pixel(454, 100), white);

    // A wide line with both ends at one x is a vertical band of its width.
    World_Wide_Line(500, 150, 500, 250, 10, nullptr);
    EXPECT_EQ(Quorwin_Pixel(503, 200), black);
    EXPECT_EQ(Quorwin_Pixel(497, 200), black);
    EXPECT_EQ(Quorwin_Pixel(508, 200), white);
    EXPECT_EQ(Quorwin_Pixel(500, 140), white);

    // Line width 0: no outline, but fills.
    World_Set_Line_Width(0);
    World_Rect(50, 400, 80, 430);
    EXPECT_EQ(Quorwin_Pixel(50, 415), white);
    World_Fill_Rect(50, 400, 80, 430);
    EXPECT_EQ(Quorwin_Pixel(65, 415), black);
    World_Set_Line_Width(1);
}

TEST_F(Widget_Fixture, DimensionTextsRunAlongTheirLine)
{
    auto Texts = [] {
        std::vector<Quorwin_Draw_Rec> t;
        for (const Quorwin_Draw_Rec &r : Quorwin_Draw_Log())
            if (r.kind == QUORWIN_DRAW_TURNED_TEXT) t.push_back(r);
        return t;
    };
    // A vertical line of 100 from (0, 0) down to (0, 100), the view's origin
    // at (-200, -100): direction a = 90 degrees, orientation pi - a, drawn as
    // a quarter turn. The label's point, 10 pixels off the line in the turned
    // frame, (50, 10), turned back: (-10, 50), on the screen (190, 150).
    World_Set_View(-200, -100, 0, 1, 1);
    Quorwin_Record_Draws(1);
    World_Dimension_Value(2, 0, 0, 0, 100, 20);
    Quorwin_Record_Draws(0);
    std::vector<Quorwin_Draw_Rec> t = Texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, "100.00");
    EXPECT_NEAR(t[0].angle, M_PI / 2, 1e-12);
    EXPECT_EQ(t[0].size, 12.0);
    EXPECT_EQ(t[0].v, (std::vector<int>{190, 150, 0xD2}));
    EXPECT_EQ(t[0].anchor_along, 1); // centred on its point
    EXPECT_EQ(t[0].anchor_across, 1);
    // The texts that follow stand level again, in the sizes they had.
    const Quorwin_Text_Setting_Rec after = Quorwin_Text_Setting();
    EXPECT_EQ(after.angle, 0.0);
    EXPECT_EQ(after.height, 13.0);
    EXPECT_EQ(after.expansion, 1.0);
    EXPECT_EQ(after.spacing, 0.0);

    // A level line of 1.237 at 100 pixels a unit: "1.23" at the height 12
    // and the small "5" at 8.4, both level (pi - 0 is drawn as 0).
    World_Set_View(0, 0, 0, 100, 100);
    Quorwin_Record_Draws(1);
    World_Dimension_Value(2, 1, 1, 2.237, 1, 20);
    Quorwin_Record_Draws(0);
    t = Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "1.23");
    EXPECT_EQ(t[1].text, "5");
    EXPECT_NEAR(t[0].angle, 0.0, 1e-12);
    EXPECT_NEAR(t[1].angle, 0.0, 1e-12);
    EXPECT_EQ(t[0].size, 12.0);
    EXPECT_EQ(t[1].size, 8.4);
    // The label's point: the middle of the line, 10 pixels off it.
    EXPECT_EQ(t[0].v, (std::vector<int>{162, 110, 0xD2}));
}

TEST_F(Widget_Fixture, FillPatternsReachTheScreenAsPatterns)
{
    auto Pattern_Of_Last = [] { return Quorwin_Draw_Log().back().fill_pattern; };
    Quorwin_Record_Draws(1);
    World_Fill_Pattern_Lines();
    World_Fill_Rect(10, 10, 40, 40);
    EXPECT_EQ(Pattern_Of_Last(), std::vector<int>(16, 0x1111));
    World_Fill_Pattern_Scales();
    World_Fill_Circle(100, 100, 10);
    const std::vector<int> scales = Pattern_Of_Last();
    pxSFA(0); // solid again before anything can end the test
    ASSERT_EQ(scales.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(scales[i], (std::vector<int>{0x0810, 0x0660, 0x9189, 0x6006})[i % 4]);
    // A wide line with its own pattern fills through it and leaves the fill solid.
    int dots[16];
    for (int i = 0; i < 16; ++i) dots[i] = i % 2 ? 0 : 0x5555;
    World_Wide_Line(200, 100, 300, 100, 10, dots);
    EXPECT_EQ(Quorwin_Draw_Log().back().kind, QUORWIN_DRAW_FILL);
    EXPECT_EQ(Pattern_Of_Last(), std::vector<int>(dots, dots + 16));
    World_Fill_Rect(10, 10, 40, 40);
    EXPECT_TRUE(Pattern_Of_Last().empty());
    Quorwin_Record_Draws(0);
}
