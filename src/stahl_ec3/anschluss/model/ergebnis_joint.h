// The result array of a joint record and its summary.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

// governing_case -1, every other summary field 0.
void Joint_Reset_Summary(Joint_Rec *joint);
// Frees the record's result array and gives it a zero-filled one of
// max(load count, 1) entries (a table below one case gets one blank case);
// out of memory ends the program.
void Joint_Alloc_Results(Joint_Rec *joint);
void Joint_Free_Results(Joint_Rec *joint);
// The model copies of the result array, two per load case (zero-filled),
// linked into the side blocks; with `shared` one pair that every load case
// links to (a model that no load case changes). Nothing without a result
// array.
void Joint_Alloc_Models(Joint_Rec *joint, int shared);
// The model copy of a side block, or the side of the geometry when the
// block has none.
const Joint_Side_Rec *Joint_Get_Model_Side(const Joint_Geom_Rec *geom, int side,
                                           const Joint_Result_Side_Rec *block);
