// The program's one calculation-and-report routine: the output document of
// the position, or with a null stream the same calculation silently.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stahl_ec3/zugverb/axialrec.h"

// Writes the position's report into the open document (the caller opens and
// closes it; the stream may be null): heading "Normalkraftverbindung", the
// connection type with the standard and the annex, the remarks, the module's
// input pass, the load combinations ("Schnittgrößen": lines below five
// combinations, a table from five on), the module's results pass. The results
// land in results, max_utilisation, governing_case and calc_error of the
// record, with or without a stream. Inconsistent bolt distances stop after
// the load echo with a data-check error (no module results).
void Axial_Write_Output(Axial_Rec *rec, FILE *stream);

// Takes the utilisations of count combinations into the record's results and
// finds the governing one: the running maximum, where the first combination
// that cannot be verified (utilisation below -0.001) becomes governing and
// stays so; calc_error is then 1. No combination gives governing_case -1.
// (The rule of the component module's results, which reports no maximum.)
void Axial_Find_Governing_Case(Axial_Rec *rec, const double *utilisations, int count);

// Sets the options of the short report: switches 1 to 6 off and the results
// of the governing combination only.
void Axial_Set_Short_Output(Output_Options_Rec *options);
