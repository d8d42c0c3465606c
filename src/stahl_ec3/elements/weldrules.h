// Constructive rules of a weld against the thicknesses of the joined parts
// (EN 1993-1-8 and the German national annex).
#pragma once

#include <cstdio>

#include "output/nachweis.h"

#include "stahl_ec3/elements/weld.h"

// 1 when an input error was found, else 0; judges the weld with the opening
// angle Weld_Complete_Throat_Rules gives it, without changing it. A fillet
// weld below its minimum throat (3 mm; with the German annex also
// sqrt(t_max) - 0.5 and 5 mm from t_max = 30 mm on) is an input error.
[[nodiscard]] int Weld_Check_Throat_Rules(const Weld_Rec *weld, double t1, double t2, int side, int hollow,
                                          FILE *doc, int messages, const char *prefix, int verbose);
// The same judgement into a list of outcomes (output/nachweis.h), printed,
// shown and filed by nothing: a rule not kept is printed at every mode, a
// rule kept from verbose_mode on.
[[nodiscard]] int Weld_Judge_Throat_Rules(const Weld_Rec *weld, double t1, double t2, int side, int hollow,
                                          const char *prefix, int verbose_mode, Nachweis_Outcome_List &list);
// The verdict alone, as a check without a document, boxes or sink gives it:
// nothing is printed, shown, filed or left pending; ec3_not_kept (may be
// null) tells whether a rule of EN 1993-1-8 was not kept, whose mark leaves
// the report's EC 3 hint pending where the check runs.
[[nodiscard]] int Weld_Throat_Rules_Verdict(const Weld_Rec *weld, double t1, double t2, int side, int hollow,
                                            bool *ec3_not_kept);
// What the rules correct: the opening angle of a slot, plug or fillet weld
// without one (90°) and a plug weld's hole length below its diameter (l = d).
void Weld_Complete_Throat_Rules(Weld_Rec *weld);
