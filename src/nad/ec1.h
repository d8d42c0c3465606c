// EN 1991 section of a national annex parameter set: up to ten wind and snow
// tables. Their shape comes from the shared definition file, their values per
// annex from a value file; the section is not part of the annex file.
#pragma once

#include <cstdio>

struct NAD_EC1_Table_Rec {
    char *title1; // owned texts
    char *title2;
    char *value_set_name; // name of the values last read; null until then
    char *head_word;
    int columns;
    int rows;
    int loaded; // 1 when values holds a value set
    int head_a[4];
    int head_b[4];  // [0] and [1] as differences to head_a
    double *values; // rows x columns, row by row
};

struct NAD_EC1_Rec {
    int table_set; // 1 EC rules, 2 German rules
    int data_a;
    int data_b;
    int table_option[10];
    NAD_EC1_Table_Rec *tables[10]; // slot n - 1 holds table n
};

int NAD_EC1_Load_Tables(NAD_EC1_Rec *ec1);
void NAD_EC1_Free_Tables(NAD_EC1_Rec *ec1);
void NAD_EC1_Write_Values(FILE *stream, const NAD_EC1_Rec *ec1);
void NAD_EC1_Write_User_File(int append, const char *name, const NAD_EC1_Rec *ec1);
void NAD_EC1_Set_Rules(NAD_EC1_Rec *ec1, int de_rules);
int NAD_EC1_Compare(const NAD_EC1_Rec *a, const NAD_EC1_Rec *b); // 1 differ
void NAD_EC1_Copy(const NAD_EC1_Rec *src, NAD_EC1_Rec *dst);
int NAD_EC1_Placeholder(void);
void NAD_EC1_Read_Values(FILE *stream, NAD_EC1_Rec *ec1);
void NAD_EC1_Read_Value_File(const char *path, const char *name, NAD_EC1_Rec *ec1);
void NAD_EC1_Init(NAD_EC1_Rec *ec1);
// The table values of the annex name from the user's value file (user != 0)
// or the shipped one: 1 done (the values as far as the file gives them), 0
// when an argument or the environment variable is missing.
[[nodiscard]] int NAD_EC1_Select_Table_Set(int user, const char *name, NAD_EC1_Rec *ec1);
