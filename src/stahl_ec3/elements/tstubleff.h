// Effective lengths of the equivalent T-stub for modes 1 and 2 (EN 1993-1-8
// Table 6.2 with Tables 6.4 and 6.6), for a single bolt row or a group of
// rows, written into sum_leff_1 and sum_leff_2 of the record.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/tstub.h"

// kind as the record's kind; d_p the washer diameter of all distance checks;
// no_header 1 when the caller prints its own heading for a single row.
// With given lengths (leff_given) nothing changes. Otherwise both sums are -1
// when the lengths cannot be determined. Returns 0 when both sums are at
// least 0.001, else 1.
[[nodiscard]] int Tstub_Calc_Effective_Lengths(Tstub_Rec *rec, int kind, double d_p, FILE *out, int detail,
                                               int no_header);
