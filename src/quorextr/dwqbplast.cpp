// Plastic values and solid models of the thin-walled section.
#include "quorextr/dwqbplast.h"

#include "quorextr/dwqbuser.h"

void DWQB_Free_Solid_Models(void) {}
