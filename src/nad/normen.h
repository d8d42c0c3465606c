// Designations of the design standards by number, their literature entries
// (the national annex documents only while "Deutschland" is active) and the
// version text of an application folder. The texts live in static buffers
// that the next call overwrites.
#pragma once

enum { NAD_LITERATURE_LINES = 10, NAD_LITERATURE_WIDTH = 110 };

extern int nad_standard_edition; // 1 at start: the older editions of DIN 1045-1 and the DIN-Fachberichte

void NAD_Set_Standard_Edition(int value);
int NAD_Get_Standard_Edition(void);
const char *NAD_Get_Standard_Designation(int n, int with_edition, int short_form);
// Fills lines[0 .. result - 1] (an array of at least ten pointers) with the
// lines of literature entry n; returns their number.
int NAD_Get_Literature_Entry(int n, const char **lines);
// First line of <EXEC>\<folder>\VERSION with the two characters after a '<'
// of later lines over its last two; null when there is none.
const char *NAD_Read_App_Version(const char *folder);
void NAD_Set_Context_Pointer(void *pointer);
void *NAD_Get_Context_Pointer(void);
