// The joint's section of a data file (record version 18, geometry version
// 43, load section version 6), the block the exchange file carries.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

enum { JOINT_DATA_VERSION = 18, JOINT_GEOM_VERSION = 43 };

// 0 ok, 1 as soon as a write fails.
[[nodiscard]] int Joint_Write_Data(FILE *stream, Joint_Rec *joint);
// The first part of a side; 1 for a null argument or a failed write.
[[nodiscard]] int Joint_Write_Side(FILE *stream, const Joint_Side_Rec *side);
// 0 read, 1 read error or refused import, 2 the file asked for the defaults.
// Every count that indexes an array is bounded by it, every number finite.
[[nodiscard]] int Joint_Read_Data(FILE *stream, Joint_Rec *joint);
// What follows a side's inclination and haunch lines; 1 on a read error.
[[nodiscard]] int Joint_Read_Side(FILE *stream, Joint_Side_Rec *side, int version);
