// Output-list writer: report tables. A table of numbered rows and typed
// columns is laid out in character cells and written as one "#SHOWTABLE"
// record: numbers with unit, decimals and factor, texts, single characters,
// reinforcement entries or running row numbers. The writer can print only
// the first, last, extreme and sign-changing rows, marks extremes by
// underline or bold, adds a sum row, keys cells to footnotes and lists the
// footnotes and notes below the table.
#pragma once

#include <cstdio>

// Reserved magnitudes of numeric cells.
constexpr double OLI_MINUS_INFINITY = -1e100; // "-∞"
constexpr double OLI_INFINITY = 1e100;        // "∞"
constexpr double OLI_NOT_APPLICABLE = 2e100;  // "n.e."
constexpr double OLI_AUTO = 3e100;            // "auto"
constexpr double OLI_NO_VALUE = -2e100;       // "---"
constexpr double OLI_BLANK = -3e100;          // blanks

// Table flags.
enum {
    OLI_TABLE_NO_UNIT_LINE = 0x1,
    OLI_TABLE_DROP_ZERO_ROWS = 0x2,
    OLI_TABLE_NO_SPACING = 0x4,
    OLI_TABLE_LAYOUT_TAIL = 0x8,
    OLI_TABLE_SELECT_ROWS = 0x10,
    OLI_TABLE_WIDTH_FROM_VALUES = 0x20,
    OLI_TABLE_FLAGS_640 = 0x40,
    OLI_TABLE_FIXED_WIDTHS = 0x80,
    OLI_TABLE_SELECT_EXTREMES = 0x100,
    OLI_TABLE_REVERSE = 0x200,
    OLI_TABLE_FLAGS_896 = 0x400,
};

// One column; the caller fills an array allocated by Oli_Alloc_Table_Columns.
struct Oli_Table_Column {
    char title[100];   // '=' first: continues the title cell of the column before
    char subtitle[75]; // '-' first: left, '+' first: right, else centred
    char kind[45];     // "TXT<unit>", "CHAR", "GEW<unit>", "ZZ" or the unit of a numeric column
    int width;         // minimum width; for texts the slot size
    int decimals;      // decimals; first row number of "ZZ"; text slot size when above width
    const void *data;
    int stride; // above 0: values are a field of a record array, one every stride bytes
    double factor;
    int mark_a_mode; // underline: 0 none, -1 min, -2 min |v|, 2 max |v|, 3 both |v|, else max
    int mark_b_mode; // bold, the same modes
    const int *row_marks;
    int sum;
    const int *footnote_ids;
    int rule_after;
};

// A reinforcement entry of a "GEW" column.
struct Oli_Reinforcement_Entry {
    int count;  // 0: empty cell, negative: "---"
    int bundle; // bars per bundle
    int index;  // into the reinforcement diameters
};

struct Oli_Table_Options {
    int flags;
    int *row_selected; // one per row, all 1 from Oli_Init_Table_Options (owned)
    const int *rule_below;
    const int *row_break;
    int reference_column;
    int note_count;
    const char *const *notes;
};

void OliTabelle(FILE *stream, int column_count, int row_count, const Oli_Table_Column *columns,
                const int *row_selection, const int *rules_below, int extreme, int flags,
                const int *header_counts, const char *const *header_lines, int note_count,
                const char *const *notes);
void Oli_Write_Table(FILE *stream, int row_count, int column_count, const Oli_Table_Column *columns,
                     const Oli_Table_Options *options);
// 0 on success, -1 for a null record.
[[nodiscard]] int Oli_Init_Table_Options(Oli_Table_Options *options, int row_count);
void Oli_Free_Table_Options(Oli_Table_Options *options);

// (Re)allocates *columns to count records, all with their defaults.
void Oli_Alloc_Table_Columns(int count, Oli_Table_Column **columns);
// Frees the array; the writer then counts no allocated columns.
void Oli_Free_Table_Columns(Oli_Table_Column **columns);
int Oli_Table_Column_Is_Numeric(const Oli_Table_Column *column);
// Display length of a text whose super- and subscript characters take less room.
int Oli_Display_Length(const char *text);

void Oli_Add_Table_Footnote(int id, const char *key, const char *text);
int Oli_Count_Table_Footnotes();
void Oli_Clear_Table_Footnotes();
void Oli_Set_Table_Row_Threshold(int n);

// Formats one cell of the column (kind, stride) into output (512 bytes):
// width is the laid-out width, the other values as in the column; a footnote
// id suffixes its key.
void Oli_Format_Table_Cell(const Oli_Table_Column *column, const void *data, int row, int width,
                           int width_field, int decimals, double factor, int underline, int bold,
                           char *output, const int *footnote_id);
// The same without footnote and bold, for a kind and data read without stride
// (row tables); a set mark underlines.
void Oli_Format_Grid_Cell(const char *kind, const void *data, int index, int width, int width_field,
                          int decimals, double factor, int mark, char *output);
