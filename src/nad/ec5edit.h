// The edit sheet of the EN 1995 timber parameters of an annex set: groups
// that fold open or shut, most over an explanatory picture cut from one
// picture strip, and the rules table of EN 1995-1-1; the groups shown follow
// the timber groups the running application uses, as in the printout.
#pragma once

#include "nad/ec5print.h"

struct NAD_EC5_Rec;

// Clears the area, adds the sheet bound to rec and shows the area; with
// editable 0 every input is shown inactive.
void NAD_EC5_Edit_Sheet(int area, NAD_EC5_Rec *rec, int editable);
// Drawing function of the picture boxes: part 1 to 9 (*part) of the strip
// "NAD\EC5BranoNads.bmp" at the box's top left, in its own size. Part 0, a
// part above 9 or no part draws nothing.
void NAD_EC5_Draw_Picture_Part(int left, int top, int right, int bottom, void *part);
// Value callback of the check box "cr nach NA-DE anwenden": kcr_mode of the
// record on the sheet becomes 2 (the German formulas) when the box was set,
// else 1.
void NAD_EC5_Set_Kcr_Mode(void *value);
// One row of the rules table: with a height above 0 the bands of the chapter
// and explanation columns from 10 above the row to its end (a height of 1
// counts as 2), then the non-empty texts at x 10, 67 and 206. Returns the
// row's end (y + height for a height of 0 or less).
int NAD_EC5_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter,
                      const char *explanation, int font);

// The fold flag of each group, by its switch number, kept for the run (all
// open at start).
extern int nad_ec5_sheet_open[NAD_EC5_SWITCH_COUNT];
