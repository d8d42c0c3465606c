// The result array of a joint record and its summary.
#pragma once

#include "stahl_ec3/anschluss/anschluss.h"

// governing_case -1, every other summary field 0.
void Joint_Reset_Summary(Joint_Rec *joint);
// Frees the record's result array and gives it a zero-filled one of
// max(load count, 1) entries (a table below one case gets one blank case);
// out of memory ends the program.
void Joint_Alloc_Results(Joint_Rec *joint);
void Joint_Free_Results(Joint_Rec *joint);
