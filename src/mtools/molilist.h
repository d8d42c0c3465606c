// Output-list writer: tabbed value lists and column lists.
//
// A tabbed value list writes rows of two or three cells into one paragraph
// of the output document, the cells separated by tab markup at fixed
// positions (a name, a symbol, a value or a comparison with its limit).
//
// A column list collects printf lines in one of eleven slots (0-10) and
// writes them later in one piece: as a plain, bullet, numbered or warning
// list in a one-column table record, as paragraph lines, or over two or
// three tab columns, optionally framed by a rectangle.
#pragma once

#include <cstdio>

// Paragraph format code of every list cell (7 at start).
int Oli_Get_List_Format();
void Oli_Set_List_Format(int code);

// Begins a list of n cells per row at the tab positions (cm). A first
// position that rounds to 0 writes the first cell of a row without a tab.
void Oli_Begin_List_Tabs(int n, const double *positions);
void Oli_Begin_List_2(double first, double second);
void Oli_Begin_List_3(double first, double second, double third);
void Oli_Printf_List_Cell(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Three cells: text 1 and text 2 verbatim, then the formatted text.
void Oli_Printf_List_Row(FILE *stream, const char *text1, const char *text2, const char *format, ...)
    __attribute__((format(printf, 4, 5)));
// Three cells: text 1, text 2 and "a c b" (each number with its format).
void Oli_Write_List_Comparison(FILE *stream, const char *text1, const char *text2, const char *format_a,
                               double a, char relation, const char *format_b, double b);
// The same; when fulfilled is 0 the comparison is bold, the verdict follows
// and a bold "!!" stands to the right of the row.
void Oli_Write_List_Check(FILE *stream, const char *text1, const char *text2, const char *format_a, double a,
                          char relation, const char *format_b, double b, int fulfilled, const char *verdict);
void Oli_End_List(FILE *stream);
// Space of n report lines (0.38 cm each) before the next paragraph.
void Oli_Add_Space_Lines(FILE *stream, double n);

void Oli_Begin_Column_List(int slot);
void Oli_Begin_Column_List_2(int slot, double first, double second);
void Oli_Begin_Column_List_3(int slot, double first, double second, double third);
int Oli_Column_List_Active(int slot);
// Adds one line (at most 299 characters, at most 100 lines a slot).
void Oli_Printf_Column_List(int slot, const char *format, ...) __attribute__((format(printf, 2, 3)));
// The stored line, or "?????".
const char *Oli_Get_Column_List_Line(int slot, int line);
int Oli_Count_Column_List_Lines(int slot);
// Types: 0 plain, 1 bullets, 2 numbered, 3 warnings, 4 paragraph lines.
// Deactivates the slot; without a stream nothing is written.
void Oli_Write_List_Lines(int slot, int type, FILE *stream);
// Framed list; a frame width below 0 follows the widest line.
void Oli_Write_Column_List(FILE *stream, int slot, double frame_width);
void Oli_Write_Column_List_Lines(FILE *stream, int slot, double frame_width);
