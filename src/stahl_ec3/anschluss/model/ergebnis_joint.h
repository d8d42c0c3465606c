// The result array of a joint record and its summary.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

// governing_case -1, every other summary field 0.
void Joint_Reset_Summary(Joint_Rec *joint);
// Frees the record's results and gives it a zero-filled array of kept
// results, one per load case: max(load count, 1) entries (a table below one
// case gets one blank case); out of memory ends the program.
void Joint_Alloc_Results(Joint_Rec *joint);
// Frees the kept results, the working record of a case and its model copies.
void Joint_Free_Results(Joint_Rec *joint);
// The record's working record of one load case, zero-filled for the case
// about to be computed (allocated at the first call, then reused, so that a
// run holds one whatever its number of cases); out of memory ends the program.
Joint_Result_Rec *Joint_Clear_Case_Work(Joint_Rec *joint);
// The record's two model copies (one per side) zero-filled and linked into
// the side blocks of `result`; out of memory ends the program.
void Joint_Alloc_Models(Joint_Rec *joint, Joint_Result_Rec *result);
// Its two halves: the record's model copies zero-filled (returned), and the
// copies linked into the side blocks of `result` as they stand.
Joint_Model_Side_Rec *Joint_Clear_Models(Joint_Rec *joint);
void Joint_Link_Models(Joint_Rec *joint, Joint_Result_Rec *result);
// Keeps of a computed case what the tables, the governing case and the
// caller read.
void Joint_Keep_Case_Result(const Joint_Result_Rec *work, Joint_Case_Result_Rec *kept);
// The model copy of a side block, or the side of the geometry when the
// block has none.
const Joint_Side_Rec *Joint_Get_Model_Side(const Joint_Geom_Rec *geom, int side,
                                           const Joint_Result_Side_Rec *block);
