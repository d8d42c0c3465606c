// Printout of a member cross section in a module report: the profile name or
// the shape, its dimensions (compact or labelled long form), the radii or the
// welds, optionally the completed section values and the material.
#pragma once

#include <cstdio>

#include "stahl_ec3/sections/xsect.h"

// Nothing for a null record or document. with_values completes the record
// first (with the plastic moduli) and prints its values; bit 0 of matl_flags
// prints the material, whose own flags are bits 1 and 2.
void Xsect_Print(Xsect_Rec *rec, FILE *doc, int long_form, int with_values, int matl_flags);

// The section values as they stand in the record, compact (at most five
// items to a line) or one labelled line each; steps of Xsect_Print.
void Xsect_Print_Values_Compact(FILE *doc, const Xsect_Rec *rec);
void Xsect_Print_Values_Long(FILE *doc, const Xsect_Rec *rec);
