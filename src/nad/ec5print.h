// Printout of the timber parameters (EN 1995) of the active annex; which
// groups appear depends on the running application (nine switches).
#pragma once

#include <cstdio>

enum { NAD_EC5_SWITCH_COUNT = 9 };

void NAD_EC5_Set_Visibility(void);
int NAD_EC5_Get_Visibility(int k); // switch k as last set
int NAD_EC5_Print(FILE *file);
