// Printouts of the steel parameters of the active annex as small tables of
// the output document (clause, value, meaning), each only when the running
// application uses that part of EN 1993; and the printout of all sections.
// They write straight into the document stream; a null stream prints nothing.
#pragma once

#include <cstdio>

int NAD_Print_EC3_1_Params(FILE *file);   // EN 1993-1-1 and, when used, EN 1993-1-2
int NAD_Print_EC3_1_5_Params(FILE *file); // EN 1993-1-5
int NAD_Print_EC3_8_Params(FILE *file);   // EN 1993-1-8
int NAD_Print_EC3_1_9_Params(FILE *file); // EN 1993-1-9
int NAD_Print_EC3_6_Params(FILE *file);   // EN 1993-6
int NAD_EC3_Print(FILE *file);            // heading and all five tables

int NAD_Count_One(void);
int NAD_Count_EC2_Groups(void);
int NAD_Count_EC3_Groups(void);
int NAD_Count_EC5_Groups(void);
int NAD_Count_EC6_Groups(void);
int NAD_Count_EC9_Groups(void);
int NAD_Count_Spare_Groups(void);

int NAD_Print_EC0_If_Used(FILE *file);
int NAD_Print_EC0_If_Used_2(FILE *file);
int NAD_Print_EC0_If_Used_3(FILE *file);
int NAD_Print_All_Sections(FILE *file);
