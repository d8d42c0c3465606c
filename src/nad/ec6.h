// EN 1996 (masonry) section of a national annex parameter set: the partial
// factors gamma_M of masonry.
#pragma once

#include <cstdio>

enum { NAD_EC6_BLOCK_VERSION = 1 };

struct NAD_EC6_Rec {
    int rules_flag;       // German-rules flag (copied from the set)
    double gm_persistent; // ULS, persistent and transient situation
    double gm_accidental; // ULS, accidental situation
    double gm_seismic;    // ULS, seismic situation
    double gm_sls;        // serviceability limit state
};

NAD_EC6_Rec *NAD_EC6_Init(NAD_EC6_Rec *rec);
NAD_EC6_Rec *NAD_EC6_Init_DE(NAD_EC6_Rec *rec);
void NAD_EC6_Set_Rules_Flag(NAD_EC6_Rec *rec, int flag);
// Writer and reader as those of the timber section: the result of the last
// write; 0 when the block was read, 1 when it was not.
[[nodiscard]] int NAD_EC6_Write(FILE *file, const NAD_EC6_Rec *rec);
[[nodiscard]] int NAD_EC6_Read(FILE *file, NAD_EC6_Rec *rec);
int NAD_EC6_Compare(const NAD_EC6_Rec *a, const NAD_EC6_Rec *b); // 1 equal
void NAD_EC6_Copy(const NAD_EC6_Rec *src, NAD_EC6_Rec *dst);

// Which rows the running application shows, in the sheet and the printout:
// the block of 2.4.3 (with 2.4.4), and within it the accidental and seismic
// factors.
void NAD_EC6_Visibility(int *show_243, int *show_acc);

// Printout of the active set's masonry section into an output document.
int NAD_EC6_Print(FILE *file);
