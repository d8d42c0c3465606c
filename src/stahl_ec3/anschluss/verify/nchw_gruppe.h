// Design resistance of one basic component of a joint side as it enters the
// check with partial internal forces and the deviation forces: the stored
// component resistances of the load case selected and combined, the rows of
// the tension zone capped by their bolts and limited by their row groups
// (EN 1993-1-8, 6.2.7.2(8)).
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// F_Rd (N) of basic component `component` (1..20) for force path `part`
// (0, 1 or 2; its meaning depends on the component) of side `side`; 0 when
// the component or part has none. With a stream and a result above 0.001 N
// the formula fragment is written without a line end; list_rows lists the
// rows of a row group of component 5. Rows with a resistance but no lever
// arm give no number (NaN), which fails the check that uses it.
double Joint_Calc_Group_Resistance(int component, int part, const Joint_Geom_Rec *geom, int side,
                                   const Joint_Result_Side_Rec *result_side, FILE *stream, int list_rows);
