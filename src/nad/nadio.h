// Stream helpers shared by the annex file readers and writers: opening built
// paths, the desktop environment, keyword lines, quoted names, bounded copies,
// the check of block versions and of partial factors read from a file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Opens a built path (backslashes allowed) through the program's path helper.
FILE *NAD_Open(const char *path, const char *mode);
// NAD_Open for a file that is mostly not there (the optional table files):
// when the folder's kept listing shows it missing, no look for the file
// itself is made.
FILE *NAD_Open_Optional(const char *path, const char *mode);
// Writes a file through a temporary file and a rename; the writer returns
// non-zero on success. Returns 1 when the file was replaced, else 0 and the
// old file is unchanged.
[[nodiscard]] int NAD_Write_Atomic(const char *path, int (*writer)(FILE *file, const void *data),
                                   const void *data);
// Removes a file named by a built path; 0 on success.
[[nodiscard]] int NAD_Remove(const char *path);
// Desktop variable ("DATA", "DRAM", "EXEC", "TEMP"); null when not set.
const char *NAD_Env(const char *name);
// Process environment variable; null when not set or empty.
const char *NAD_Process_Env(const char *name);

// The keyword search of the text-file helpers (Tool_Find_Keyword): rewinds
// and finds the first line that begins with the keyword; the stream
// then stands at the next line. With out, an integer right after the keyword
// is stored there when it parses. 1 found, 0 not found.
[[nodiscard]] int NAD_Find_Keyword(FILE *file, const char *keyword, int *out);
// From the current position: 1 keyword line found (stream after it, out set
// when an integer follows the keyword), 2 stop keyword met, 0 end of file; for
// 0 and 2 the stream is back where it was.
[[nodiscard]] int NAD_Find_Keyword_Line(FILE *file, const char *keyword, const char *stop_keyword, int *out);

// Reads a «»-quoted text into a buffer of at least 100 bytes (at most 99
// characters); the empty text when no opening guillemet follows. Returns the length.
int NAD_Read_Quoted(FILE *file, char *buffer);
// Writes «text».
int NAD_Write_Quoted(FILE *file, const char *text);
// Reads one line (at most size - 1 characters) without its line end; 0 at the end.
[[nodiscard]] int NAD_Read_Line(FILE *file, char *buffer, int size);
// Copies src into dst: at most size - 1 characters, and always ends the copy.
void NAD_Copy_Text(const char *src, char *dst, size_t size);
// A copy of a text in memory from malloc (to be given back with free); null
// when no memory was left.
char *NAD_Dup_Text(const char *text);

// Block version check: 1 when a block of version v can be read by a reader
// that knows versions up to known. A newer block is refused and remembered;
// NAD_Report_Newer_Blocks shows the warning once for all refused blocks.
int NAD_Block_Version_Ok(int v, int known);
void NAD_Report_Newer_Blocks(void);
// The number of blocks refused since the last warning (0: none).
int NAD_Newer_Blocks_Pending(void);

// A partial factor read from a file: the value when it is a usable factor
// (finite, above 0 and below 100), otherwise the fallback.
double NAD_Valid_Factor(double value, double fallback);

// The range of a resistance partial factor (gamma_M of every Eurocode
// section, gamma_c, gamma_s): no Eurocode and no annex has one outside.
// NAD_Resistance_Factor_Ok is false for NaN as well.
constexpr double NAD_RESISTANCE_FACTOR_MIN = 1.0;
constexpr double NAD_RESISTANCE_FACTOR_MAX = 3.5;
bool NAD_Resistance_Factor_Ok(double value);

// A resistance partial factor read from an annex file: the value when it lies
// in the range, otherwise the fallback (the recommended value), and the
// refusal is remembered; NAD_Report_Refused_Factors shows one warning for all
// refusals of a file and NAD_Refused_Factors_Pending tells whether there were any.
double NAD_Valid_Resistance_Factor(double value, double fallback);
// Reads a partial factor of an annex block: true when one was read, or when a
// token that is no plain finite decimal ("0x10", "nan") was refused, the slot
// keeping its recommended value; false when the block ends.
[[nodiscard]] bool NAD_Read_Factor(FILE *file, double *slot);
void NAD_Report_Refused_Factors(void);
int NAD_Refused_Factors_Pending(void);

// A refresh runs once, with no one to change the annex files meanwhile: in
// it each annex file is looked for once. NAD_Known_Missing is true for a
// path NAD_Note_Missing noted in refresh mode (outside it, never);
// NAD_Forget_Loaded_Set forgets them, as every write of an annex file does.
bool NAD_Known_Missing(const std::string &path);
void NAD_Note_Missing(const std::string &path);
void NAD_Forget_Missing(void);
