// Building blocks of the annex parameter sheets: the colours and fonts they
// share, the bands and texts of a three-column table row ("Kapitel",
// "Parameter", "Erläuterung"), the title band of a group that folds open or
// shut, the column heads, and a partial factor shown as the output font's
// gamma with its subscript beside its number field.
#pragma once

enum { NAD_SHEET_FONT_HEAD = 0x11000, NAD_SHEET_FONT_SYMBOL = 0x1000, NAD_SHEET_FONT_TEXT = 0x1002 };

// Row bands RGB (234, 255, 251), title bands (205, 254, 244), the grey
// (130, 130, 130) of rules, and black; looked up once per run.
struct NAD_Sheet_Colours {
    int band, title, grey, black;
};
const NAD_Sheet_Colours &NAD_Sheet_Get_Colours(void);

// The row bands of the chapter (x 4-56) and explanation (x 200-382) columns
// from top to bottom.
void NAD_Sheet_Bands(int area, int top, int bottom);
// The non-empty texts of a row at x 10, 67 and 206 on y, in black.
void NAD_Sheet_Texts(int area, int y, const char *chapter, const char *parameter, const char *explanation,
                     int font);
// A row whose bands start 5 above it: with a height above 0 the bands to
// y + height, then the texts. Returns y + height.
int NAD_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter,
                  const char *explanation, int font);

typedef int (*NAD_Sheet_Row_Fct)(int area, int y, int height, const char *chapter, const char *parameter,
                                 const char *explanation, int font);
// An empty row of empty_height at y, the head row (height 30) with the three
// column heads and a black line 6 below its y. Returns the y after the heads.
int NAD_Sheet_Heads(int area, int y, int empty_height, NAD_Sheet_Row_Fct row);

// The title band of a group from 13 above to 6 below its title line y and
// the check box at x 26 with the title, bound to *open. True while open.
bool NAD_Sheet_Fold(int area, int y, const char *title, int *open);

// gamma at (x, y), its subscript 8 to the right and 2 lower in the text
// font, the factor's number field at field_x.
void NAD_Sheet_Factor(int area, int x, int y, const char *subscript, double *value, int field_x, int *active,
                      const char *format = "%5.2f");
