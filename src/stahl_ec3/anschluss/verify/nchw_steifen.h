// The stiffeners, ribs and plates that carry the flange forces of a joint
// side into the column and the haunch: their design forces and their checks
// as struts in compression or ties in tension.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Verifies the stiffeners of side `side` for one load case (corner: 1 when
// the verification runs on a frame-corner record itself; L: the detail
// level). The largest utilisation goes to u_stiffeners of the side block and
// into the side and case maxima. 1 when a part failed its check or a needed
// plate is missing (u_stiffeners -1), else 0; a side without stiffeners,
// ribs or triangular rib returns 0 and writes nothing.
[[nodiscard]] int Joint_Verify_Stiffeners(Joint_Rec *joint, int side, Joint_Result_Rec *result, int corner,
                                          FILE *stream, int L);
