// Checks of an equivalent T-stub before its resistance: the row options by
// kind, the rules of four bolts per row, given effective lengths, and the
// edge distances and spacings of the bolt axes against the washer diameter
// d_p; and the whole input check in one call. Violations go into the
// document and, when asked, into message boxes.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/tstub.h"

// The row options the kind fixes: bolts per row (2 on a column flange), and
// one individual row next to the flange on an extension; an end plate row
// is next to the flange only as an inner row. A null record is left alone.
void Tstub_Normalise_Rows(Tstub_Rec *rec, int kind);

// Normalises the row options by kind and checks the rows; 0 valid, 1 invalid.
// show 1 shows message boxes. A null record gives 0.
[[nodiscard]] int Tstub_Check_Rows(Tstub_Rec *rec, int kind, double d_p, FILE *out, int show);
// The whole input check; 0 valid, 1 invalid. own_heading 1: the caller
// reports under "Äquivalenter T-Stummel (Zug)", the texts get that prefix and
// no closing line is printed.
[[nodiscard]] int Tstub_Check_Input(Tstub_Rec *rec, FILE *out, int show, int own_heading);

// The distance rules alone (computed lengths), silently: 0 when they hold.
[[nodiscard]] int Tstub_Check_Distances(const Tstub_Rec *rec, int kind, double d_p);

// The preparations that the input check and the resistance share: plate
// widths 0, the four-bolt settings, the fastener made a normal bolt, and the
// kind of given lengths. Returns the kind to check with.
int Tstub_Prepare_Input(Tstub_Rec *rec);

// Checks of the flange dimensions (and of the stiffener of four-bolt rows by
// the dissertation's method); 1 on an error. The two prefixes are those of
// the box and of the document line.
[[nodiscard]] int Tstub_Check_Flange_Dimensions(Tstub_Rec *rec, double d_p, FILE *out, int show,
                                                const char *box_prefix, const char *doc_prefix);
