// The joint resistance with partial internal forces: every basic component
// of a joint side gets the part of the internal forces that passes through
// it and is checked against its own design resistance.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Checks the components of side `side` for one load case; the largest
// ratio goes to u_partial_forces of the side block and into the side and
// case maxima. 1 when that utilisation marks a failure, else 0 (also for a
// side without any component resistance, which writes nothing).
[[nodiscard]] int Joint_Verify_Partial_Forces(Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                              FILE *stream, int level);
