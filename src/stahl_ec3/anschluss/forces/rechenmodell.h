// Calculation model of the moment joint: for every load case and side the
// model copy of the side's member part, whether it is mirrored (a negative
// moment turns the joint upside down), the model welds and the bolt rows in
// model order. The cover-plate splice only stores the model copies.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

// Fills the side blocks of every entry of the record's result array.
void Joint_Setup_Calc_Model(Joint_Rec *joint);
