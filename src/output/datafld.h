// Helpers of the data files: version check, text fields, quoted texts and
// line- and keyword-oriented readers.
//
// A text field of width w (its buffer size) goes into a data file as one
// token without white space, so that " %s" reads it back whole: on writing it
// is padded with blanks to w - 1 characters (Util_Pad_Blanks), every blank is
// turned into '~' (Util_Convert_Blank_To_Tilde) and the token is written with
// " %s"; on reading, '~' becomes a blank again (Util_Convert_Tilde_To_Blank)
// and both ends are trimmed (Util_Trim_Blanks).
//
// Quoted texts stand between the bytes 0xAE and 0xAF (« and » in code page 850).
// Readers return 0 on success and 1 on failure unless said otherwise. A
// carriage return before a line feed counts as part of the line end, as it
// does for files read in text mode on the desktop's system.
#pragma once

#include <cstdio>

// Kinds of Util_Check_File_Version.
enum {
    FILE_VERSION_INPUT = 0,  // the position's input file
    FILE_VERSION_IMPORT = 1, // an import or exchange file
    FILE_VERSION_SILENT = 2, // no message
};

// 1 when the file's version is not higher than the program's, else 0 (after a
// message box for kinds 0 and 1, unless the program runs in refresh mode).
int Util_Check_File_Version(int file_version, int program_version, int kind);

// Text fields, changed in place.
int Util_Convert_Tilde_To_Blank(char *text);
int Util_Convert_Blank_To_Tilde(char *text);
int Util_Trim_Blanks(char *text);
int Util_Remove_Blanks(char *text);
int Util_Pad_Blanks(char *buffer, int width);
void Util_Convert_To_Upper(char *text);
int Util_Trim_Space(char *text, int flags);                                    // 1 leading, 2 trailing
int Util_Copy_Trim_Pad(const char *source, char *target, int size, int flags); // 1, 2 trim, 4 pad

// Stream readers and writers.
int Util_Skip_White(FILE *stream);
int Util_Read_Quoted(FILE *stream, char *buffer); // buffer of 100 characters
int Util_Write_Quoted(FILE *stream, const char *text);
int Util_Read_Delimited(FILE *stream, char *buffer, int size, int open_char, int close_char);
int Util_Write_Delimited(FILE *stream, const char *text, int open_char, int close_char);
int Util_Read_Line(FILE *stream, char *buffer, int size);
int Util_Skip_Line(FILE *stream);
int Util_Seek_Keyword_Line(FILE *stream, const char *keyword, int from_start);
