// Building blocks of the annex parameter sheets.
#include "nad/nadsheet.h"

#include "platform/quorwin.h"
#include "ui/formkit.h"

namespace {

// Builds the annex parameter sheets from form elements at fixed x positions, while y runs down the
// area from call to call. A row draws its bands before its texts and returns the y for the next
// row, so callers chain the calls. Values, fold states and active flags are passed to the form by
// address, and the colours come from one shared lookup.
int always_active = 1; // the groups' check boxes

} // namespace

const NAD_Sheet_Colours &NAD_Sheet_Get_Colours(void)
{
    static NAD_Sheet_Colours c{-1, -1, -1, -1};
    // The band colour doubles as the "not looked up yet" mark for all four colours.
    if (c.band == -1) {
        c.band = Nearest_RGB_Color(234, 255, 251);
        c.title = Nearest_RGB_Color(205, 254, 244);
        c.grey = Nearest_RGB_Color(130, 130, 130);
        c.black = Nearest_RGB_Color(0, 0, 0);
    }
    return c;
}

void NAD_Sheet_Bands(int area, int top, int bottom)
{
    const int band = NAD_Sheet_Get_Colours().band;
    Form_Add_Box(area, 4, top, 56, bottom, band);
    Form_Add_Box(area, 200, top, 382, bottom, band);
}

void NAD_Sheet_Texts(int area, int y, const char *chapter, const char *parameter, const char *explanation,
                     int font)
{
    const int black = NAD_Sheet_Get_Colours().black;
    if (chapter && *chapter) Form_Add_Label(area, 10, y, chapter, font, black, 0);
    if (parameter && *parameter) Form_Add_Label(area, 67, y, parameter, font, black, 0);
    if (explanation && *explanation) Form_Add_Label(area, 206, y, explanation, font, black, 0);
}

int NAD_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter,
                  const char *explanation, int font)
{
    // With height 0 only the texts are added and y comes back unchanged, so a further text can go
    // on the same row.
    if (height > 0) NAD_Sheet_Bands(area, y - 5, y + height);
    NAD_Sheet_Texts(area, y, chapter, parameter, explanation, font);
    return y + height;
}

int NAD_Sheet_Heads(int area, int y, int empty_height, NAD_Sheet_Row_Fct row)
{
    row(area, y, empty_height, "", "", "", NAD_SHEET_FONT_HEAD);
    const int head = y + empty_height;
    // The row function's own return value is not used. With y 20 and empty_height 10 the heads
    // stand at 30, the line at 36, and 60 is returned.
    row(area, head, 30, "Kapitel", "Parameter", "Erläuterung", NAD_SHEET_FONT_HEAD);
    Form_Add_Line(area, 4, head + 6, 382, head + 6, NAD_Sheet_Get_Colours().black);
    return head + 30;
}

bool NAD_Sheet_Fold(int area, int y, const char *title, int *open)
{
    const NAD_Sheet_Colours &c = NAD_Sheet_Get_Colours();
    Form_Add_Box(area, 4, y - 13, 382, y + 6, c.title);
    // The box gets the address of a flag that stays 1, while open belongs to the caller; the
    // result is the state at the time of this build.
    Form_Add_Check_Box(area, 26, y, title, NAD_SHEET_FONT_HEAD, c.black, open, &always_active);
    return *open != 0;
}

void NAD_Sheet_Factor(int area, int x, int y, const char *subscript, double *value, int field_x, int *active,
                      const char *format)
{
    const int black = NAD_Sheet_Get_Colours().black;
    Form_Add_Label(area, x, y, "└", NAD_SHEET_FONT_SYMBOL, black, 0);
    Form_Add_Label(area, x + 8, y + 2, subscript, NAD_SHEET_FONT_TEXT, black, 0);
    Form_Add_Number_Field(area, field_x, y, value, format, NAD_SHEET_FONT_SYMBOL, black, active);
}
