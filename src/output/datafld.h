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

#include <cstddef>
#include <cstdio>
#include <string>

// Kinds of Util_Check_File_Version.
enum {
    FILE_VERSION_INPUT = 0,  // the position's input file
    FILE_VERSION_IMPORT = 1, // an import or exchange file
    FILE_VERSION_SILENT = 2, // no message
};

// 1 when the file's version is not higher than the program's, else 0 (after a
// message box for kinds 0 and 1, unless the program runs in refresh mode).
[[nodiscard]] int Util_Check_File_Version(int file_version, int program_version, int kind);
// The message box of a file newer than the program (kinds 0 and 1, not in
// refresh mode), for a caller that refused its newer parts already.
void Util_Warn_Newer_File(int kind);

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

// Reading a data file field by field, in one of two modes.
//
// Stream mode (lines 0): each field is read as the number and token readers
// above read it, and line ends mean nothing. This is what the modules' data
// files have always accepted.
//
// Line mode (lines 1), for a file whose every line the reader knows (the
// position's input file): each line holds exactly the fields read from it. A
// line that ends before its last field, a field after its last one, an
// integer field that holds anything but an integer ("0.5", "12abc"), a decimal
// field that is no finite number, a text field too long for its buffer, or a
// control byte anywhere in a line (any byte below 0x20 but the tab, the
// carriage return and the line feed, and 0x7F; a NUL included) is a damaged
// file. The reader then fails with `reason` naming the line and the
// field ("Zeile 9, Wert 2: keine ganze Zahl (\"0.500000\")").
//
// The readers give 0 when the field was read and 1 when not (the field keeps
// what it held). In line mode every failure sets `reason`; Util_Fields_Fail
// sets it for a value the caller refuses.
struct Util_Fields_Rec {
    FILE *stream = nullptr;
    int lines = 0;
    int line = 1;  // the line being read, from 1 (line mode)
    int field = 0; // fields read from it
    std::string reason;
};

[[nodiscard]] Util_Fields_Rec Util_Fields_Open(FILE *stream, int lines);
[[nodiscard]] int Util_Fields_Int(Util_Fields_Rec *r, int *value);
[[nodiscard]] int Util_Fields_Double(Util_Fields_Rec *r, double *value);
// One blank-free token into a field of `size` bytes, without any conversion.
// Stream mode as Util_Read_Token; line mode refuses a token that does not fit.
[[nodiscard]] int Util_Fields_Token(Util_Fields_Rec *r, char *field, size_t size);
// A text field as the header above writes it: Util_Fields_Token, then '~' to
// blanks and both ends trimmed.
[[nodiscard]] int Util_Fields_Text(Util_Fields_Rec *r, char *field, size_t size);
// Exactly `length` bytes after the one blank that separates them from the
// previous field (a text written raw, which may hold line ends); the buffer
// holds length + 1 bytes and is terminated.
[[nodiscard]] int Util_Fields_Bytes(Util_Fields_Rec *r, char *buffer, size_t length);
// Line mode: the line ends here (blanks before its end are allowed), or the
// file does; the next field is the first of the next line. Stream mode: 0.
[[nodiscard]] int Util_Fields_End_Line(Util_Fields_Rec *r);
// The version of a block on a line of its own, checked against the program's
// version with Util_Check_File_Version and `kind`. Line mode also refuses a
// negative version, which no writer writes.
[[nodiscard]] int Util_Fields_Version(Util_Fields_Rec *r, int *version, int program_version, int kind);
// The same for the version that opens a record: a negative one is the data
// files' request for the record's defaults; it is read (its line ended) and
// left to the caller.
[[nodiscard]] int Util_Fields_Record_Version(Util_Fields_Rec *r, int *version, int program_version, int kind);
// Sets reason to what was refused, at the field read last; returns 1.
int Util_Fields_Fail(Util_Fields_Rec *r, const std::string &what);
// Line mode: a line read whole by the caller (a line of text after the
// fields) is refused when it holds a control byte, as a field would be
// ("Zeile 34: Steuerzeichen 0x01", at the line being read); 0 when it holds
// none, and always in stream mode.
[[nodiscard]] int Util_Fields_Refuse_Control(Util_Fields_Rec *r, const std::string &text);
// Line mode: an integer outside its set lowest .. highest (a switch 0 .. 1, a
// selector, a count) is refused, naming it and its field on the line being
// read ("Zeile 26, Wert 3: Schalter -1 nicht zwischen 0 und 1"); 0 when it
// lies inside, and always in stream mode. Called before the line is ended.
[[nodiscard]] int Util_Fields_Range(Util_Fields_Rec *r, int field, const char *name, int value, int lowest,
                                    int highest);
// The same for a table index, which lies in 0 .. count - 1 ("Zeile 9, Wert 2:
// Festigkeitsklasse 99 nicht zwischen 0 und 9").
[[nodiscard]] int Util_Fields_Index(Util_Fields_Rec *r, int field, const char *name, int index, int count);
// Util_Fields_Int, then Util_Fields_Range at the field just read.
[[nodiscard]] int Util_Fields_Int_In(Util_Fields_Rec *r, int *value, const char *name, int lowest,
                                     int highest);

inline int Util_Fields_Field(Util_Fields_Rec *r, int *value) { return Util_Fields_Int(r, value); }
inline int Util_Fields_Field(Util_Fields_Rec *r, double *value) { return Util_Fields_Double(r, value); }

// Reads the fields in order and stops at the first that fails: 0 all read.
template <typename... T>
[[nodiscard]] int Util_Fields_Read(Util_Fields_Rec *r, T *...fields)
{
    bool ok = true;
    ((ok = ok && Util_Fields_Field(r, fields) == 0), ...);
    return ok ? 0 : 1;
}

// The fields, then the end of their line: 0 all read.
template <typename... T>
[[nodiscard]] int Util_Fields_Line(Util_Fields_Rec *r, T *...fields)
{
    return Util_Fields_Read(r, fields...) != 0 || Util_Fields_End_Line(r) != 0 ? 1 : 0;
}
