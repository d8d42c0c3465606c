// Output-list writer: single report lines. Formula lines (numbers tidied,
// squared and cubed signs raised), plain, title and indented lines, check
// lines that flag a violation with a bold "!!" in the right margin, and the
// relation signs of comparisons. From format level 335 on every line is a
// paragraph of the output document, below it a small table record.
// Texts are formatted into 255 characters at most and written verbatim.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>

// The text of a format with its arguments, cut to 255 characters.
std::string Oli_Format_Text(const char *format, va_list ap);

// Zero trim: any non-null value switches it on (formula lines then drop
// trailing zeros of decimal numbers).
const void *Oli_Get_Zero_Trim();
void Oli_Set_Zero_Trim(const void *on);
// Line output switch read by Oli_Printf_Line (1 at start).
int Oli_Get_Line_Output();
void Oli_Set_Line_Output(int on);

void Oli_Printf_Formula(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Formula line of the text; with a stream and status 0 the "!!" mark follows.
void Oli_Printf_Formula_Mark(FILE *stream, const char *text, int status);
void Oli_Printf_Line(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Oli_Printf_Line_Forced(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Written regardless of the line output switch.
void Oli_Printf_Title_Line(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Text line with one tab at position cm (paragraph form only).
void Oli_Write_Indented(FILE *stream, double position, const char *text);
void Oli_Printf_Indented(FILE *stream, double position, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// Reads the version text of a product folder; null when there is none. The
// program installs the national annex's reader; without one every folder
// counts as unversioned.
typedef const char *(*Oli_Version_Reader)(const char *folder);
void Oli_Set_Version_Reader(Oli_Version_Reader reader);
// Version line of the product folder, right-aligned in the text width.
void Oli_Write_Version_Line(FILE *stream, const char *folder);

// Check line "prefix value c limit suffix verdict" (bold when violated, with
// the "!!" mark when a violated text is given); 1 when the relation holds.
int Oli_Write_Check_Line(FILE *stream, const char *prefix, double value, const char *relation, double limit,
                         int decimals, const char *suffix, const char *fulfilled, const char *violated);
// "value c limit", and "  ê  name = limit" when the relation fails; out holds
// 256 bytes. Returns out.
char *Oli_Format_Check(const char *name, double value, const char *relation, double limit, int decimals,
                       char *out);
// "a c b [unit]" with the relation sign (tolerance t) and, with a name, the
// governing value by type (1: a when a < b, 2: a when a > b, 3: b when
// a < b, 4: b when a > b). A static buffer.
const char *Oli_Format_Comparison(double a, double b, int decimals, double tolerance, int type,
                                  const char *name, const char *unit);
// '=', '>' or '<' of a against b at n decimals.
char Oli_Relation_Char(double a, double b, int decimals);
// The same with 0xF7 (approximately equal) within the tolerance.
char Oli_Relation_Char_Tol(double a, double b, int decimals, double tolerance);
// Length without trailing blanks.
int Oli_Trimmed_Length(const char *text);
