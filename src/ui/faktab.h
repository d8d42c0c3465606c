// A column table of factors: columns headed by a symbol with its index and
// an optional second line (a unit), a rule under the headings, and a legend
// of symbols with their descriptions.
#pragma once

struct Factor_Column_Rec {
    char description[101]; // legend text; "Welcher Faktor ?" until given
    char symbol[51];
    char index[11];
    char second_line[21];
    int x; // column start relative to the table's start + 8
    int value;
    int width;
    int gap;
};

struct Factor_Table_Rec {
    int kept0;
    int start; // the first column begins at start + 8
    int kept[5];
    int count;
    Factor_Column_Rec *columns;
    int rule_end; // when positive and beyond the columns, the rule runs to x + this
};

void Factor_Table_Init(Factor_Table_Rec *table, int n);
void Factor_Table_Init_Columns(Factor_Table_Rec *table, int n, Factor_Column_Rec **array);
void Factor_Table_Free(Factor_Table_Rec *table);
int Factor_Table_Width(const Factor_Table_Rec *table);
// The caller adds at most the number of columns given to Factor_Table_Init.
void Factor_Table_Add_Column(Factor_Table_Rec *table, const char *description, const char *symbol,
                             const char *index, const char *second_line, int value, int width, int gap);
void Factor_Table_Draw_Header(int x, int y, const Factor_Table_Rec *table);
// n >= 1 columns of a separate array.
void Factor_Table_Draw_Columns(int x, int y, int spare, int n, const Factor_Column_Rec *columns);
void Factor_Table_Draw_Legend(int x, int y, int n, const Factor_Column_Rec *columns);
void Widget_Nop(void);
