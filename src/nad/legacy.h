// The annex key of module data files ("ACTIV_NADNAME" with the annex name)
// and the list of the old combined annex file, which finds the annex of old
// data files that carried a copy of their parameters ("ACTIV_NAD_EC2").
// Also the start-up and menu hooks of the annex subsystem.
#pragma once

#include "nad/ec2.h"
#include "nad/ec3.h"
#include "nad/ec5.h"

#include <cstdio>

// Load factors of the old formats: gamma pairs of 4 situations x 7 kinds
// (index situation * 14 + kind * 2 + 0 sup / 1 inf) and psi0, psi1, psi2 of
// the twelve building rows.
struct NAD_Legacy_Factors {
    double gamma[56];
    double psi[12][3];
};

struct NAD_Legacy_Rec {
    int flag_index; // 19 new entry, the file's value, 17 local definitions
    int kind;       // 0 recommended values, 1 combined-file entry, 2 local definitions
    char name[32];
    NAD_EC2_Rec ec2;
    NAD_EC3_Rec ec3;
    NAD_EC5_Rec ec5;
    NAD_Legacy_Factors factors;
    NAD_Legacy_Rec *previous;
    NAD_Legacy_Rec *next;
};

void NAD_Write_Active_Name_Key(FILE *file);
void NAD_Write_Active_Name_Key_2(FILE *file, int unused = 0);
void NAD_Write_Active_Name_Key_3(FILE *file);
// Makes the annex named by the file's "ACTIV_NADNAME" block active: the result
// of NAD_Select_By_Name, or of NAD_Activate for "Deutschland" without the key.
[[nodiscard]] int NAD_Read_Active_Name_Key(FILE *file);
// 1 when the file carries the legacy key "ACTIV_NAD_EC2" (its entry then read),
// else 0.
[[nodiscard]] int NAD_Read_Legacy_Key_2(FILE *file);
[[nodiscard]] int NAD_Read_Legacy_Key(FILE *file);
const char *NAD_Get_Legacy_Active_Name(void);
NAD_Legacy_Rec *NAD_Legacy_New_Entry(void);
NAD_Legacy_Rec *NAD_Legacy_Load_List(void);
// Appends the entry of a data file's local definitions and selects it (or an
// equal entry of the list); 1, also when memory fails (nothing changed then).
int NAD_Legacy_Read_Local(FILE *file);
// 1 when the load-factor block was read whole, else 0.
[[nodiscard]] int NAD_Legacy_Read_EC0(FILE *file, NAD_Legacy_Factors *factors);
// The list from its head, and its length (for tests).
const NAD_Legacy_Rec *NAD_Legacy_Head(int *count);
// Frees the list, so that the next legacy query reads the combined file again.
void NAD_Legacy_Free_List(void);

void NAD_Startup(int unused = 0);
int NAD_Legacy_Placeholder(void);
[[nodiscard]] int NAD_Menu_Select(void); // NAD_Run_Selection_Dialog
