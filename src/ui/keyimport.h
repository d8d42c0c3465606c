// Keyword text files: blocks opened by a line "#<keyword character>"
// whose lines hold numbers separated by blanks or semicolons (a comma is a
// decimal point). The file dialog that asks for a file's full path, the
// readers of one block's rows, a block writer, the template of a ring cross
// section and two small line and message routines.
#pragma once

#include <cstdio>

enum { KEYWORD_TABLE_SIZE = 30000, KEYWORD_LINE_MAX = 255 };

// The values Util_Read_Keyword_Block_Columns reads, rows one after another.
extern double keyword_value_table[KEYWORD_TABLE_SIZE];

// The file dialog: asks for a file's full path (the path of the last call is
// offered again). 1 with the path (trailing blanks cut) in the buffer, 0 when
// cancelled or when no path was given.
[[nodiscard]] int Util_File_Dialog_Ask_Path(int write, char *path, int size);
// The dialog, then the file opened for writing ("w") or reading ("r"); null
// when cancelled, or when the file cannot be opened (after the message of
// Util_Tell_Open_Failed).
FILE *Util_File_Dialog_Open(int write);
// The message of a file that cannot be opened: "Die Datei: %s kann nicht
// geöffnet werden." with the path in its own characters (a name of the file
// system, UTF-8) and, below it, the system's reason for the error number in
// German (Dlg_Error_Reason).
void Util_Tell_Open_Failed(const char *path, int error);

// Asks for a file and imports the rows of the block with the keyword: n
// values a row (1 to 20), row r's value j at values[r * step + j], at most a
// row limit of m rows in an array of m * n values (the import ends when
// r * step + n reaches m * n); with a text buffer of m slots of text_length
// characters, the rest of the line after a row's last value goes into the
// row's slot. A token that is no finite number, or a line longer than 255
// characters, ends the import (the rows before it stay). The count is written
// unless the dialog was cancelled (1) or n is outside 1 to 20 (0). 1 when a
// row was read or the limit reached, else 0.
[[nodiscard]] int Util_Import_Keyword_Block_Rows(double *values, int *count, int n, int step, int limit,
                                                 char *texts, int text_length, char keyword);
// The same reading from the stream's position, no dialog and no texts, into
// keyword_value_table; then the first, second and third value of every row
// into the column arrays that are given and that the rows have. The count is
// written in every case (0 on failure). When a "#" line ended the block the
// stream stands at that line again. 1 when a row was read, else 0.
[[nodiscard]] int Util_Read_Keyword_Block_Columns(FILE *stream, double *column1, double *column2,
                                                  double *column3, int n, int *count, int limit,
                                                  char keyword);
// "#<name>", each row's 1 to 3 values " %f" and a line end, then an empty
// line. 0 for a null stream, a value count outside 1 to 3 or a failed write.
[[nodiscard]] int Util_Write_Keyword_Block(FILE *stream, const double *column1, const double *column2,
                                           const double *column3, int n, int count, const char *name);
// Asks for a file and writes the keyword template of a ring cross section
// (radii and covers in cm, points on a ring: 32 when below 1). 0 when
// cancelled or when the file cannot be written (an existing file stays).
[[nodiscard]] int Util_Write_Ring_Section_Template(double outer_radius, double hole_radius,
                                                   double outer_cover, double hole_cover,
                                                   int line_reinforcement, int points);
// The characters up to a line feed (not kept) or the limit (at most 255), in
// a static buffer, without trailing blanks.
char *Util_Read_Text_Line(FILE *stream, int limit);
// The message "Lesen z.Zt. nicht möglich"; 0.
int Util_Show_Read_Unavailable(void);
