// Description of a fastener in the output document.
#pragma once

#include <cstdio>
#include <string>

#include "stahl_ec3/elements/bolt.h"

// Bits of the flags of Bolt_Print (any non-zero value also omits the kind label).
enum {
    BOLT_PRINT_NO_HEAD = 0x8,         // no head, preloading and hole-size text of bolts
    BOLT_PRINT_ONLY_STRENGTHS = 0x20, // nothing after the strengths
    BOLT_PRINT_ELONGATION = 0x40,     // elongation line of bolts
};

// shear_part: -1 no shear-plane line, 0 "Schaft", other "Gewinde" (bolts only);
// detail 0 compact, 1 and more with computation values and dimensions.
void Bolt_Print(const Bolt_Rec *bolt, int shear_part, int flags, FILE *out, int detail);
// The input echo's line that names the plates holding the bolt's oversized or slotted holes
// ("Langlöcher in Laschen und Träger"), so that no plate is taken for one with round holes;
// nothing for round holes or a null stream.
void Bolt_Print_Hole_Plates(const Bolt_Rec *bolt, const char *plates, FILE *out);
// The slot a bolt stands in as a check of its distances names it, so that a refusal says what it
// measured: its kind as the echo names it, its width d0 and its length, e.g. "Langloch
// horizontal: Breite d╬\\0╬r = 22.0 mm, Länge d╬\\L╬r = 48.0 mm"; "" for any other hole.
std::string Bolt_Slot_Text(const Bolt_Rec *bolt);
