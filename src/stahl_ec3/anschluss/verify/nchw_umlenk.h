// Welds of the beam profile of a joint side: the weld group of flange and web
// welds under the design forces, and the flange welds under the deviation
// forces of inclined flanges.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Verifies the welds of side `side` for one load case; u_welds of the side
// block takes the utilisation (-1 when the throat rules are violated), the
// side and case maxima follow. member_name is the member word of the texts
// (null: "Träger"); sketches the explanatory sketches. Returns the result of
// the weld-group check, or 1 when a throat rule is violated or u_welds marks
// a failure.
[[nodiscard]] int Joint_Verify_Deviation_Forces(Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                                const char *member_name, FILE *stream, int level,
                                                int sketches);
