// Design tension resistance of the equivalent T-stub (EN 1993-1-8 6.2.4,
// Table 6.2): modes 1, 2 and 3 with and without prying, backing plates, the
// alternative method with e_w, four bolts per row by the three design
// sources, the beam flange capacity, the welds at the beam flange and the
// verification of the rows' loads, printed into the document by detail level.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/tstub.h"

// detail 0 prints only totals, 1 short formulas, 2 and more formulas with
// their values; a null stream computes silently. embedded 1: an input error
// returns 1 at once (no heading, no summary) and at detail 0 the total lines
// are left to the caller. Returns 1 after an input error, invalid lengths or
// distances, or a load above the resistance; else 0. Results: F_T_Rd (N),
// leff_weld, psi_F, U_max and result_flags.
[[nodiscard]] int Tstub_Calc_Resistance(Tstub_Rec *rec, FILE *out, int detail, int embedded);
