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
[[nodiscard]] int Util_Check_File_Version(int file_version, int program_version, int kind);

// Text fields, changed in place.
int Util_Convert_Tilde_To_Blank(char *text);
int Util_Convert_Blank_To_Tilde(char *text);
int Util_Trim_Blanks(char *text);
int Util_Remove_Blanks(char *text);
int Util_Pad_Blanks(char *buffer, int width);
void Util_Convert_To_Upper(char *text);
int Util_Trim_Space(char *text, int flags);                                    // 1 leading, 2 trailing
int Util_Copy_Trim_Pad(const char *source, char *target, int size, int flags); // 1, 2 trim, 4 pad

// Numbers of the data files. Every number a reader takes from a file goes
// through these, so that a file can never bring a non-finite value into a
// calculation.
//
// Util_Read_Finite skips white space and reads one number written as a plain
// decimal ("-12.5", "3", ".5", "1.5e-3"): 0 and the value when it is finite;
// 1 when nothing that could be a number follows (end of file, a word, "«"),
// which is not read; 2 when a token that begins like a number, "nan" or "inf"
// stands there (and is read) but is written otherwise ("0x10", "nan",
// "inf", "12abc", "1.2.3", "1,5") or is beyond the range of a double
// ("1e400"). The number ends at white space or at a character that cannot
// belong to it (";", "«"); on failure *value keeps what it held.
// Util_Parse_Finite does the same on a text and sets *end after the number.
// Util_Read_Int reads an integer as "%d" does (white space, a sign, the
// digits): 0 and the value when it fits an int; 1 when no digit follows (not
// read); 2 when the digits are read but the number lies beyond an int
// ("2147483648", "-2147483649"), which "%d" would wrap into another number;
// on failure *value keeps what it held.
[[nodiscard]] int Util_Read_Finite(FILE *stream, double *value);
[[nodiscard]] int Util_Parse_Finite(const char *text, const char **end, double *value);
[[nodiscard]] int Util_Read_Int(FILE *stream, int *value);
// Util_Read_Finite into values[0], values[1], ... until count are read or one
// fails (that one keeps what it held, the rest is not read): the count read.
[[nodiscard]] int Util_Read_Finites(FILE *stream, double *values, int count);

inline int Util_Read_Field(FILE *stream, int *value) { return Util_Read_Int(stream, value); }
inline int Util_Read_Field(FILE *stream, double *value) { return Util_Read_Finite(stream, value); }

// Reads the fields in order (an int as "%d", a double as Util_Read_Finite)
// and stops at the first that fails; the count read, as fscanf counts.
template <typename... T>
[[nodiscard]] int Util_Read_Fields(FILE *stream, T *...fields)
{
    int count = 0;
    bool ok = true;
    ((ok = ok && Util_Read_Field(stream, fields) == 0, count += ok ? 1 : 0), ...);
    return count;
}

// 1 when the stream goes on with the text, which is read; else 0, and the
// stream stands at the first character that differs (as a literal of a
// fscanf format reads).
[[nodiscard]] int Util_Read_Literal(FILE *stream, const char *text);

// Stream readers and writers. The writers give 0, or 1 for a null stream or a
// failed write. The readers give lengths, not status: Util_Read_Quoted the
// length read (0 when no opening guillemet follows); Util_Read_Delimited the
// same, -1 for a null argument; Util_Read_Line the characters read + 1 (so 1
// at the end of the stream and for a null stream), -1 for a null buffer.
// Util_Seek_Keyword_Line: 1 found, 0 not.
// Util_Read_Token reads one blank-free token into a field of `size` bytes; a
// token that does not fit the field is a read error (1), so nothing is ever
// written past it.
[[nodiscard]] int Util_Read_Token(FILE *stream, char *field, size_t size);
// A text field as the header above writes it: Util_Read_Token, then '~' to
// blanks (Util_Convert_Tilde_To_Blank) and both ends trimmed
// (Util_Trim_Blanks). The result is Util_Read_Token's; on failure the field
// holds what that left in it.
[[nodiscard]] int Util_Read_Text_Field(FILE *stream, char *field, size_t size);
int Util_Skip_White(FILE *stream);
[[nodiscard]] int Util_Read_Quoted(FILE *stream, char *buffer); // buffer of 100 characters
int Util_Write_Quoted(FILE *stream, const char *text);
[[nodiscard]] int Util_Read_Delimited(FILE *stream, char *buffer, int size, int open_char, int close_char);
int Util_Write_Delimited(FILE *stream, const char *text, int open_char, int close_char);
[[nodiscard]] int Util_Read_Line(FILE *stream, char *buffer, int size);
int Util_Skip_Line(FILE *stream);
[[nodiscard]] int Util_Seek_Keyword_Line(FILE *stream, const char *keyword, int from_start);
// As clearerr and then fseek(stream, offset, SEEK_SET): the end-of-file mark
// of a stream read to its end is cleared. 0 done.
[[nodiscard]] int Util_Seek_Read_Stream(FILE *stream, long offset);
