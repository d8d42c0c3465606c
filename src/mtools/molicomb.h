// Output-list writer: the table of load combinations, one row per
// combination with its running number, optionally its name and design
// situation, and its factorisation written as a formula over the actions
// (1.35·Lf1+1.5·(Lf2+Lf3)); actions with equal factors are grouped.
#pragma once

#include <cstdio>

struct Oli_Combination {
    char *name; // null prints "???"
    int situation;
    double *first_factors;  // one per action
    double *second_factors; // one per action
};

struct Oli_Combination_Table {
    int flags;               // 0: table flag 0x1, else 0x1 and 0x8
    int no_name_column;      // 0: the column "Bezeichnung"
    int no_situation_column; // 0: the column "Bemessungssit."
    int action_count;
    int *action_numbers; // -1 leaves the action out
    int combination_count;
    Oli_Combination *combinations;
    const char *(*situation_name)(int situation); // null prints "???"
    const char *(*action_name)(int action);       // null prints "Lf" and the number
};

// Fills the record for the counts: actions numbered from 1, combinations
// without name and with all factors 1.0. 0, or -1 for a null record.
[[nodiscard]] int Oli_Init_Combination_Table(Oli_Combination_Table *table, int action_count,
                                             int combination_count);
// Frees what the record holds (the names too) and zeroes counts and callbacks.
void Oli_Free_Combination_Table(Oli_Combination_Table *table);
void Oli_Write_Combination_Table(FILE *stream, Oli_Combination_Table *table);
// Formula text of combination k as last built, or "???".
const char *Oli_Get_Combination_Text(int k);
