// Calculation model of the moment joint: for a load case and each side the
// model copy of the side's member part, whether it is mirrored (a negative
// moment turns the joint upside down), the model welds and the bolt rows in
// model order. The cover-plate splice only stores the model copies.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

// Fills the side blocks of `result`, the working record of case
// `load_case` (0-based), with the model of that case; its model copies are
// the record's own pair, zero-filled first. Nothing for a case outside the
// load table.
void Joint_Setup_Calc_Model(Joint_Rec *joint, int load_case, Joint_Result_Rec *result);

// The cover-plate splice's model is the same in every load case: the two
// beams as entered. Joint_Setup_Splice_Models fills the record's model
// copies with them once per calculation; Joint_Setup_Splice_Case links the
// working record of a case to them. For a splice Joint_Setup_Calc_Model
// does both.
void Joint_Setup_Splice_Models(Joint_Rec *joint);
void Joint_Setup_Splice_Case(Joint_Rec *joint, Joint_Result_Rec *result);
