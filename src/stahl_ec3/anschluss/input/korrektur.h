// Input corrections and derived values of the moment joint.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Completes the column section and corrects its stiffeners and web plates;
// 1 when an input error was found (null: 0).
[[nodiscard]] int Joint_Correct_Column(Joint_Geom_Rec *geom, int mode, FILE *stream, int level,
                                       int show_boxes);
// The completions of the same pass without its rules: nothing is judged or
// reported.
void Joint_Complete_Column(Joint_Geom_Rec *geom);
// The same for one beam side; with `column` set the side's section is
// replaced by `replacement` for the completion and the labels name the column.
[[nodiscard]] int Joint_Correct_Input(Joint_Side_Rec *side, int mode, int column,
                                      const Xsect_Rec *replacement, FILE *stream, int level, int show_boxes);
// The completions of the same pass without its rules: the record ends as the
// silent Joint_Correct_Input leaves it, and nothing is judged or reported.
void Joint_Complete_Input(Joint_Side_Rec *side, int column, const Xsect_Rec *replacement);
// Partial factors from the annex, the joint material and bolt into every part.
void Joint_Derive_Values(Joint_Rec *joint);
// The standard calculation switches unless further settings were chosen;
// clears the dimensions the calculation derives itself.
void Joint_Prepare_Calc(Joint_Rec *joint);
