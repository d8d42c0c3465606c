// Description of a weld in the input listings of the reports.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/weld.h"

// mode 0 or 2 full description, 1 throat/length/angle of a fillet weld,
// 3 the kind without the sides; side < 0 suppresses the sides text.
void Weld_Print(const Weld_Rec *weld, int side, int filler, FILE *doc, int mode);
