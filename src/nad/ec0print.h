// Printout of the load factors (EN 1990) of the active annex: the building
// part and the bridge part, each when the running application uses it.
#pragma once

#include <cstdio>

int NAD_EC0_Print(FILE *file);
