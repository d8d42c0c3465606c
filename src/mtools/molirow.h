// Output-list writer: ruled tables whose rows are records (a label, a unit
// or kind and a row of values, such as a reinforcement schedule), and
// pictures placed into the output document as graphic blocks.
#pragma once

#include <cstdio>

struct Oli_Table_Row {
    char label[45];
    char kind[15]; // as a column kind of the report tables: "TXT", "CHAR", "GEW", "ZZ" or a unit
    int width;     // width the cells are measured at
    int decimals;
    const void *data; // the row's values, one per value column
    double factor;
};

void Oli_Write_Row_Table(FILE *stream, int row_count, int value_count, const Oli_Table_Row *rows);

// Folder of the pictures (at most 99 characters).
void Oli_Set_Picture_Folder(const char *folder);
// Picture name in the picture folder, width and height in cm.
void Oli_Write_Picture(FILE *stream, double width, double height, const char *name);
// Picture path with a frame around it.
void Oli_Write_Framed_Picture(FILE *stream, double width, double height, const char *path);
