// The geometric part of the input echo of the moment joint: members,
// reinforcements and the connection block of each side.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// 0 at once for a null record or stream; otherwise 1 when a section of a
// kind the connection does not allow was reported, else 0.
[[nodiscard]] int Joint_Print_Input(Joint_Geom_Rec *geom, FILE *stream, int extra_info);
