// Tools library core: printf into an optional stream, counted allocation,
// table interpolation, German number words and lists, small text routines,
// the periodic-function stack, computing-time measurement, and the number
// helpers for rounding, extremes, sorting and table look-up.
#pragma once

#include <cstdio>

// ---------------------------------------------------------------- output

// Prints into the stream what fprintf prints: the count of bytes written, or
// -1; a null stream writes nothing and gives 0.
int Util_Fprintf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
// printf and fflush of the standard output while console output is on; else 0.
int Util_Console_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Util_Set_Console_Output(int on);

// ---------------------------------------------------------------- counted allocation

// Shows "Speicher nicht aussreichend!" on standard error and ends the program
// with exit code 3. Allocates nothing on its way.
[[noreturn]] void Util_Out_Of_Memory_Exit();
// Ends the program as above when the pointer is null; else returns it.
void *Util_Check_Alloc(void *ptr);
// Extra bytes added to every counted allocation (a negative value becomes 0).
void Util_Set_Alloc_Extra(int extra);
void Util_Reset_Block_Count();
int Util_Get_Block_Count();

// Resizes the block (null: a new block) to size + extra bytes. A total of 0
// or less frees the block and gives null. With zero set the whole new block
// is zeroed. A new block raises the live-block count.
void *Util_Realloc_Counted(void *block, long size, int zero);
// A new zeroed block of size + extra bytes (at least one byte).
void *Util_Calloc_Counted(long size);
// A counted copy of the text; null for a null text.
char *Util_Strdup_Counted(const char *text);
// Frees the block the variable holds, lowers the count and nulls the variable.
void Util_Free_And_Null(void **ptr);
template <class T>
inline void Util_Free_And_Null(T **ptr)
{
    void *p = *ptr;
    Util_Free_And_Null(&p);
    *ptr = static_cast<T *>(p);
}
// (Re)allocates *var to n reals, copies values (may be null) in and stores
// the new address in *var. A new array raises the count by 2 (by 1 for n <= 0).
double *Util_Store_Reals(int n, double **var, const double *values);
// One block with r row pointers followed by r * c zeroed reals; row i points at
// the i-th run of c reals. Null (and the old block freed) for r or c below 1.
// A new block raises the count by 2.
double **Util_Alloc_Row_Table(double **block, int r, int c);

// ---------------------------------------------------------------- numbers and texts

// Linear interpolation (and extrapolation) in an unsorted table of n points.
double Util_Interpolate_Table(int n, const double *xs, const double *ys, double x);

// "keiner", "einer", "zwei", ... "neun" for 0-9, else the digits.
const char *Util_Get_Number_Word(int n);
// German cardinal numbers in lower case as one word. With eins set a final 1
// is "eins", else "ein". Out of range gives "-Fehler-". Each routine returns
// its own static text, valid until that routine runs again.
const char *Util_Number_Word_Small(unsigned n, int eins);      // 1-19
const char *Util_Number_Word_Tens(unsigned n);                 // 20, 30, ... 90
const char *Util_Number_Words_99(unsigned n, int eins);        // 1-99
const char *Util_Number_Words_999(unsigned n, int eins);       // 1-999
const char *Util_Number_Words_Thousands(unsigned n, int eins); // 1-999999
const char *Util_Number_Words_Millions(unsigned n, int eins);  // 1-999999999
const char *Util_Number_Words_Billions(unsigned n, int eins);  // 1 and more
const char *Util_Number_Words(unsigned n, int eins);           // "Null" for 0

// The list text (300 characters) shared by the list routines.
void Util_List_Reset();
void Util_List_Add(const char *item);
void Util_List_Add_Int(int item);
void Util_List_Add_Last(const char *item);
void Util_List_Add_Last_Int(int item);
const char *Util_List_Get();
// "1 bis 3, 5 und 7" for 1, 2, 3, 5, 7; written into the list text.
const char *Util_Format_Number_List(int count, const int *values);

// Overwrites trailing blanks with terminators (line feeds are passed over);
// the index of the last other character, -1 when there is none.
int Util_Strip_Trailing_Blanks(char *text);
// Reads "%d%c%d%c%4s" from the last word of the text; defaults 0, 0, "???".
// tail needs room for 5 bytes. Null outputs are skipped.
void Util_Parse_Last_Word_Code(const char *text, int *first, int *second, char *tail);
// Compares two texts by the codes of their last words: second number, first
// number, then the tails; -1, 0 or 1.
int Util_Compare_Last_Word_Codes(const char *a, const char *b);
// 1 when the family's cross-section program is installed (asked once).
int Util_Has_Section_Program();
// Replaces every occurrence of word in the text file; the number replaced.
// The file is rewritten through a temporary file beside it, so a failure
// leaves it as it was.
int Util_Replace_In_Text_File(const char *name, const char *word, const char *replacement);

// ---------------------------------------------------------------- periodic functions

typedef void (*Util_Idle_Fct)(void);
void Util_Push_Idle_Function(Util_Idle_Fct fct);
void Util_Pop_Idle_Function();
void Util_Disable_Idle_Function();
void Util_Enable_Idle_Function();
void Util_Clear_Idle_Functions();

// ---------------------------------------------------------------- computing time

void Util_Set_Timing(int on);
void Util_Timer_Start(int timer);
void Util_Timer_Stop(int timer, const char *label);

// ---------------------------------------------------------------- number helpers

extern const double Util_Round_Decimals_Table[19];
// The minimum and the maximum found by the last Util_Max_Of or Util_Min_Of.
extern double util_extreme_min;
extern double util_extreme_max;

// floor(x * 10^n + 0.5) / 10^n in extended precision (n 0-13); larger n go
// through the printed form. A negative n counts as 0.
double Util_Round_Decimals(double x, int n);
int Util_Index_Of_Extreme(int n, const double *values, int max);
double Util_Max_Of(int n, const double *values);
double Util_Min_Of(int n, const double *values);
double Util_Power(double x, double e);
int Util_Count_Digits(int n);
void Util_Swap_Reals(double *a, double *b);

// qsort comparators; values within 1e-5 compare equal. The index comparators
// read the array that the index sorts set (not reentrant).
int Util_Cmp_Index_Real_Asc(const void *a, const void *b);
int Util_Cmp_Index_Real_Desc(const void *a, const void *b);
int Util_Cmp_Index_Int_Asc(const void *a, const void *b);
int Util_Cmp_Index_Int_Desc(const void *a, const void *b);
int Util_Cmp_Real_Asc(const void *a, const void *b);
int Util_Cmp_Real_Desc(const void *a, const void *b);

void Util_Sort_Index_Ascending(const double *values, int *index, int n);
void Util_Sort_Index_Reals(int n, const double *values, int *index, int ascending);
void Util_Sort_Index_Ints(int n, const int *values, int *index, int ascending);
void Util_Sort_Reals(int n, double *values, int ascending);
int Util_Sort_Unique_Reals(int n, double *values, int ascending, int decimals);
void Util_Sort_Pairs(int n, double *x, int ascending, double *y, int group, int decimals);
// Reverses the points when the signed area is negative and bit 0 of the flag
// is set, or positive and bit 0 is clear.
void Util_Orient_Polygon(int n, double *x, double *y, int flag);

// Table of n rows of row_length reals: interpolates column val_col over the
// keys of column key_col.
double Util_Table_Lookup(const double *table, int n, int row_length, double x, int key_col, int val_col,
                         int extrapolate);
// Table of 1 + rows rows of 1 + cols reals: row 0 holds the column keys in
// places 1..cols, every further row its row key in place 0 and its values.
double Util_Table_Lookup_2D(const double *table, int rows, int cols, double row_arg, double col_arg,
                            int extrapolate);
