// Rule groups of the moment joint's input check that run after the per-side
// rules: the derived column stiffener positions and web-plate lengths, and
// the bolt spacing rules of end plates and flange cleats.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// For a joint with a column: derives where the column's stiffeners sit, the
// diagonal stiffener, the intermediate stiffeners and the web-plate lengths,
// and runs the web plates' element checks. level above 1 with a stream prints
// the derived lengths. 1 when an element check found an error, else 0.
[[nodiscard]] int Joint_Check_Column_Stiffeners(Joint_Geom_Rec *geom, FILE *stream, int level,
                                                int show_boxes);
// The same derivations without the element checks: nothing is judged or
// printed.
void Joint_Complete_Column_Stiffeners(Joint_Geom_Rec *geom);

// The bolt spacing rules of end plates and flange cleats (the caller runs it
// when check_bolt_spacing is above 0; nothing for the cover-plate splice,
// T-joints and frame corners of variant 2). side_ok[k] (may be null) is
// cleared for a side record k with a violation, which suppresses its "ok"
// line: in strict mode every violation, in mode 1 also advice. 1 when a rule
// makes the check fail, else 0.
[[nodiscard]] int Joint_Check_Bolt_Spacing(Joint_Geom_Rec *geom, FILE *stream, int level, int show_boxes,
                                           bool side_ok[2]);
