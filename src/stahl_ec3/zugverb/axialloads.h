// Page 4 of the main window, the internal forces: the load combinations as
// a table of the form kit (name, N_Ed in kN), the imports that fill it and
// the button that clears it; after a calculation the utilisation of every
// combination beside its row.
#pragma once

#include <cstdio>

struct Axial_Rec;

// A table row: the layout of a load combination with N_Ed in kN.
struct Axial_Load_Row {
    char name[41];
    double N_Ed_kN;
};

// The handle of the table while page 4 holds the rows, -1 otherwise.
extern int axial_load_table;
extern int axial_frame_import_request, axial_file_import_request, axial_clear_table_request;

// Page 4: the import buttons and the heads of the table and of the
// utilisations stay in place while the rows scroll; a value stored in a
// cell is calculated at once (with automatic calculation), so that the
// utilisations beside the rows, drawn from the result, follow it.
void Axial_Build_Forces_Page(int area, int dx, int dy, int right_edge);
void Axial_Build_Load_Page(Axial_Rec *rec, int area, int x, int *y);
void Axial_Refresh_Load_Page(void);
void Axial_Draw_Load_Row(int ignored, int area, int x, int y, void *row);
// What the two import questions tell: the rows appear while enabled, the
// values per combination and the most combinations the table takes.
struct Axial_Import_Info {
    int enabled, values, maximum;
};
// The rows of the questions before an import from a frame program and from
// a text file; nothing without an info or while it is disabled.
void Axial_Import_Forces_Text(int area, int x, int *y, void *info);
void Axial_Import_File_Text(int area, int x, int *y, void *info);
// 0 the event is the form area's, -1 the table's data changed (a value the
// table editor stored was calculated when it was stored) or nothing did, 2
// rows were added, removed, imported or cleared.
int Axial_Handle_Load_Page(void);
// Whether a button of the page asked for an import, the clearing or the
// governing combination's report ("maßgeb. Lk").
int Axial_Load_Request_Pending(void);
// The picture below the utilisations: the connection of the type (an
// AXIAL_TYPE_*) carrying its force.
const char *Axial_Load_Picture(int type);
void Axial_Loads_From_Table(Axial_Rec *rec);
// The same copy into the record, the table staying as it is.
void Axial_Copy_Loads_From_Table(Axial_Rec *rec);
void Axial_Build_Page2(int area, int dx, int dy, int right_edge);
void Axial_Build_Page3(int area, int dx, int dy, int right_edge);
void Axial_Build_Page5(int area, int dx, int dy, int right_edge);

// Reads the load combinations of block "#S" of a keyword text file: one
// value (kN) per row, the rest of the line its name. The whole file is
// refused (0 rows, the reason in `error`) when a token is no finite number,
// a name is longer than 40 characters or there are more rows than fit beside
// the `table_rows` rows of the table (AXIAL_MAX_LOADS in all; the refusal
// says that those rows count); nothing is imported then. The number of rows
// read, or -1 when refused.
int Axial_Read_Load_File(FILE *file, Axial_Load_Row *rows, int table_rows, char *error, int error_size);
// Appends the rows of a load file to the table (all or none); 1 when rows
// were appended, else 0 with the message box of the reason.
[[nodiscard]] int Axial_Import_Load_File(const char *path);
