// Section file of the frame programs: SKARN.EIN (settable) beside the
// position's files, one "#Q%06d" block per imported section, records ended
// by " /".
#pragma once

#include <cstdio>

void Qimport_Set_Frame_File_Name(const char *name);
// Opens base path + the file name with the given mode; null on failure.
FILE *Qimport_Open_Frame_File(const char *mode);
void Qimport_Write_Frame_Section_File(void);
