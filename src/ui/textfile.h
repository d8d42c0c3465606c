// Text-file and message helpers: keyword search, «»-quoted texts, blank
// trimming and padding, text widths, code-page conversions, file-name check
// and the out-of-memory stop.
#pragma once

#include <cstdio>

// Rewinds the stream and finds the first line that begins with the keyword
// (case-sensitive prefix). 1 on a match, the stream then standing at the start
// of the next line; when number is given, the decimal integer right after the
// keyword is stored there if it parses. 0 when no line matches.
[[nodiscard]] int Tool_Find_Keyword(const char *keyword, FILE *stream, int *number);

// Skips blanks, tabs and line feeds; then expects « (0xAE) and reads up to »
// (0xAF) or the end of the file into buffer (256 bytes, at most 255 characters
// kept). The number of characters stored; -1 when no « follows (the character
// read instead is consumed). When 255 characters were stored the reading stops
// there; a » right behind them is consumed, the rest stays in the stream.
[[nodiscard]] int Tool_Read_Quoted(FILE *stream, char *buffer);
// Skips blanks, tabs and line feeds; the next character (consumed) or EOF.
int Tool_Skip_Blanks(FILE *stream);
// One line of at most size - 1 characters without its line feed; null when
// nothing can be read or an argument is missing.
char *Tool_Read_Line(char *buffer, int size, FILE *stream);

// Results in static 512-byte buffers, overwritten by the next call of the same
// function; at most 511 characters.
const char *Tool_Trim_Blanks(const char *text);            // without leading/trailing blanks
const char *Tool_Copy_Padded(const char *text, int width); // cut or padded to width (<= 511)
int Tool_Trimmed_Length(const char *text);                 // length without trailing blanks

// Width in screen pixels in the current font, or in the given font; 0 for null.
int Form_Text_Width(const char *text);
int Form_Text_Width_In_Font(const char *text, int font);

int Tool_Sign(double value); // 1 for value >= 0, else -1

// In place: every blank to '?', or every '?' to a blank; the length.
int Tool_Blanks_To_Marks(char *text);
int Tool_Marks_To_Blanks(char *text);

// The seven German letters between code page 1252 and code page 850.
const char *Tool_Ansi_To_Dos_Umlauts(const char *text);
const char *Tool_Dos_To_Ansi_Umlauts(const char *text);
// Umlauts and ß of a code page 850 text as HTML entities.
const char *Tool_Umlauts_To_Html(const char *text);
// Every apostrophe (0x27) as byte 0xB4.
const char *Tool_Replace_Apostrophes(const char *text);

// 1 when the name may be used as a file name, 0 for "." and ".." and names
// holding one of \ / : * ? " < > |; with msg_flag the refusal is shown in a
// message box. The empty (or null) name is acceptable.
[[nodiscard]] int Tool_Check_File_Name(const char *name, int msg_flag);

// Shows the out-of-memory box and ends the program with exit code 3. In refresh
// mode the desktop shows no box and its three lines go to standard error.
[[noreturn]] void Dlg_Out_Of_Memory(void);
