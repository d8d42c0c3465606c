// Parameter blocks of the desktop: a header line (type, number, quoted name,
// id, optional comment) and a value set of integers, numbers and texts, in a
// self-describing text form. The export objects are built on them.
//
// Results: 1 success, 0 failure (null argument, failed write, missing item,
// failed allocation), as the desktop's library gives them.
#pragma once

#include <cstdio>

// Text blocks: "TXB" with the text's length and a line feed, then the text in
// quoted pieces of at most 100 characters, one a line, line feeds written as
// the byte 0x01. Text_Block_Read gives a new text (free() it) or null for an
// empty or missing block. Text_Block_Read_Chunk reads one quoted piece (blanks,
// tabs and line feeds before it skipped) of at most 255 characters into a
// buffer of 256: its length, or -1 when no opening guillemet follows.
void Text_Block_Write(FILE *stream, const char *text);
char *Text_Block_Read(FILE *stream);
int Text_Block_Read_Chunk(FILE *stream, char *buffer);

struct Param_Header {
    int type; // written in hexadecimal
    int number;
    int id;
    char *name;    // heap text or null
    char *comment; // heap text or null; may hold line breaks
};

struct Param_Values {
    int int_count;
    int double_count;
    int text_count;
    int *ints;       // null when int_count is 0
    double *doubles; // null when double_count is 0
    char **texts;    // entries may be null; null when text_count is 0
};

[[nodiscard]] int Param_Init_Header(Param_Header *header);
[[nodiscard]] int Param_Set_Header(int type, int number, int id, const char *name, Param_Header *header);
// Takes the heap text over (null removes the comment).
int Param_Set_Comment(char *text, Param_Header *header);
void Param_Free_Header(Param_Header *header);
[[nodiscard]] int Param_Write_Header(FILE *stream, const Param_Header *header);
// Reads into a fresh or released header (what it held is not freed).
[[nodiscard]] int Param_Read_Header(FILE *stream, Param_Header *header);

[[nodiscard]] int Param_Init_Values(Param_Values *set);
[[nodiscard]] int Param_Resize_Values(Param_Values *set, int int_count, int double_count, int text_count);
void Param_Free_Values(Param_Values *set);
void Param_Clear_Values(Param_Values *set);
int Param_Has_Values(const Param_Values *set);
[[nodiscard]] int Param_Copy_Values(Param_Values *target, const Param_Values *source);
int Param_Get_Int(const Param_Values *set, int index);
double Param_Get_Double(const Param_Values *set, int index);
// The stored text (may be null); the empty text outside the range.
const char *Param_Get_String(const Param_Values *set, int index);
[[nodiscard]] int Param_Get_Values(const Param_Values *set, int *ints, const int *int_defaults, int int_count,
                                   double *doubles, const double *double_defaults, int double_count,
                                   const char **texts, const char *const *text_defaults, int text_count);
[[nodiscard]] int Param_Set_Values(Param_Values *set, const int *ints, const int *int_source_map,
                                   int int_count, const int *int_target_map, const double *doubles,
                                   const int *double_source_map, int double_count,
                                   const int *double_target_map, const char *const *texts,
                                   const int *text_source_map, int text_count, const int *text_target_map);
[[nodiscard]] int Param_Write_Values(FILE *stream, const Param_Values *set);
// Counts a, b, c >= 0 are read from the stream (negative: not in it); with bit
// 0 of the flags the set takes the stream's counts, else a, b, c. Every number
// must be finite. Reads into a fresh or released set.
[[nodiscard]] int Param_Read_Values(FILE *stream, int int_count, int double_count, int text_count,
                                    Param_Values *set, int flags);
