// The table editor: a list of equal-sized row records shown in a form area,
// one band per row filled by the caller's row callback, with row controls
// to delete, duplicate and append rows, row numbers, and the field editing
// moved between rows with Up and Down. Up to 55 tables, addressed 0-54.
#pragma once

// Adds the items of one row: (1, owner area, left, row top, row data).
typedef void (*Table_Row_Fct)(int one, int area, int left, int top, void *row);

struct Table_Row_Node {
    void *data;
    Table_Row_Node *prev, *next;
};

struct Table_Column_Rec {
    char format[36];
    int x, y;
    int stored;
    int offset; // byte position of the column's double in a row
    int sortable, fillable;
    Table_Column_Rec *next;
};

struct Table_Control {
    int enabled, dx, dy;
};

struct Table_Rec {
    int in_use;
    int owner;
    int reserved;
    int count;
    int row_size;
    int top, left, right;
    int row_height;
    int append_request;
    int max_rows;
    Table_Control del, dup, append, number;
    int delete_request;    // 1-based row whose delete button was pressed, 0 none
    int ask_delete;        // the delete button asks first (yes/no box)
    int duplicate_request; // the same for duplicate
    Table_Row_Fct row_fct;
    Table_Column_Rec *first_column, *last_column;
    int column_request; // 1-based column whose menu button was pressed, 0 none
    Table_Row_Node *templ;
    Table_Row_Node *first, *last;
    Table_Row_Node *cursor;
};

enum { TABLES = 55 };
extern Table_Rec Table_Tab[TABLES];

int Table_Create(int area, int top, int left, int right, int row_height, int row_size, Table_Row_Fct fct);
void Table_Set_Row_Control(int table, int kind, int dx, int dy);
void Table_Set_Template_Row(int table, const void *row);
void Table_Set_Max_Rows(int table, int maximum);
// The delete button of a row asks "Soll die Zeile n gelöscht werden?" first;
// a row is deleted only when the answer is yes.
void Table_Ask_Before_Delete(int table);
void *Table_Append_Row(int table, const void *row);
void *Table_First_Row(int table);
void *Table_Next_Row(int table);
int Table_Row_Count(int table);
int Table_Row_Index(int table, const void *row);
void Table_Layout_Rows(int table);
void Table_Show_Row_Menu(int table); // the same as Table_Layout_Rows
// 0 the click was not in the table, 1 a field may have changed, 2 rows changed.
int Table_Edit(int table);
void Table_Clear_Rows(int table);
void Table_Free_Rows(int table);
void Table_Free_Owner(int area);
void Table_Move(int table, int top, int left);

// Columns: a double of the rows at a byte offset, sortable (flag bit 1) or
// fillable (bit 2); the sort works on the current table and column.
void Table_Add_Column(int table, int x, int y, int stored, int flags, const char *format, int offset);
extern int table_current, table_current_column;
void Table_Sort_Ascending(void);
void Table_Sort_Descending(void);
// The dialog "Tabellenspalte belegen", then the fill of the current column.
void Table_Fill_Column(void);
// The fill itself: mode 1 every row, mode 2 the rows first to last (1-based,
// inclusive); row k of the filled ones (from 0) gets start + k × increment.
void Table_Fill_Rows(int table, int column, int mode, int first, int last, double start, double increment);
// The column menu of a column (1-based): sort ascending or descending, fill.
void Table_Column_Menu(int table, int column, int x, int y);
