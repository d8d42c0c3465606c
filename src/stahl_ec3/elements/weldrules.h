// Constructive rules of a weld against the thicknesses of the joined parts
// (EN 1993-1-8 and the German national annex).
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/weld.h"

// 1 when an input error was found, else 0; corrects theta and a plug weld's l.
[[nodiscard]] int Weld_Check_Throat_Rules(Weld_Rec *weld, double t1, double t2, int side, int hollow,
                                          FILE *doc, int messages, const char *prefix, int verbose);
