// Consistency check and completion of a fastener record, and the check of
// one edge distance and one spacing of a bolt pattern (EN 1993-1-8 Table 3.3).
#pragma once

#include <cstdio>

#include "output/nachweis.h"

#include "stahl_ec3/elements/bolt.h"

// Judges the record as Bolt_Complete corrects and completes it, without
// changing it; writes every input error as a red line to `out` (may be null)
// and, with show_boxes, into a message box. 1 when the record holds an input
// error.
[[nodiscard]] int Bolt_Check(const Bolt_Rec *bolt, FILE *out, int show_boxes);
// Corrects and completes the record in place, silently: impossible option
// combinations, table values, hole, material, strengths, preload and the
// effective class and size.
void Bolt_Complete(Bolt_Rec *bolt);

// Bits of the result of Bolt_Check_Spacing.
enum { BOLT_SPACING_MIN_VIOLATED = 0x1, BOLT_SPACING_MAX_EXCEEDED = 0x2 };

// e and p are ignored when their absolute value is at most 0.01; name null:
// "Randabstand"/"Lochabstand", empty: no label.
[[nodiscard]] int Bolt_Check_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1,
                                     int weathering, const char *name, FILE *out, int show_boxes, int always,
                                     int check_max);

// The same judgement into a list of outcomes (output/nachweis.h), printed,
// shown and filed by nothing: a violated minimum is printed at every mode,
// every distance with its maximum from verbose_mode on.
[[nodiscard]] int Bolt_Judge_Spacing(const Bolt_Rec *bolt, double t, double e, double p, int direction_1,
                                     int weathering, const char *name, int check_max, int verbose_mode,
                                     Nachweis_Outcome_List &list);
// The judgement of Bolt_Check into a list of outcomes.
[[nodiscard]] int Bolt_Judge(const Bolt_Rec *bolt, Nachweis_Outcome_List &list);

// Ends a distance line of the document: the red mark when the minimum is
// violated, else the violet one when the maximum is exceeded, then the line end.
void Bolt_Print_Distance_Mark(FILE *out, int violated, int exceeded);

// The strength, preloading and effective class and size steps of the check
// (bolts and injection bolts), judged without changing the record; the
// completing step of the same steps, which Bolt_Set_Defaults runs.
[[nodiscard]] int Bolt_Check_Strengths(const Bolt_Rec *bolt, FILE *out, int show_boxes);
void Bolt_Complete_Strengths(Bolt_Rec *bolt);

// A message box with a printf-formatted text, when `show` is non-zero.
void Bolt_Show_Box(int show, const char *format, ...) __attribute__((format(printf, 2, 3)));
