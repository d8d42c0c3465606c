// Report texts of the equivalent T-stub: the note on four bolts per row and
// the printout of a T-stub's input.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/tstub.h"

// Joints with four bolts per row lie outside EN 1993-1-8: the note names the
// design source of method_4. ih 1 flush end plate (IH2), 0 extended (IH4),
// any other value no connection line. A null stream does nothing.
void Tstub_Print_Four_Bolt_Note(int method_4, int ih, FILE *out, int detail);
// The input of a T-stub: flange, backing plates or stiffener, fastener,
// loads and verification parameters. Null record or stream does nothing.
void Tstub_Print_Flange_Report(const Tstub_Rec *rec, FILE *out, int detail);

// The citation of a design source of four bolts per row (method 0, 1, 2).
const char *Tstub_Get_Four_Bolt_Source(int method_4);
