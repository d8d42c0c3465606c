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
