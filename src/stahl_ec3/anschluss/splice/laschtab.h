// The table of utilisations of a cover-plate splice over its load cases.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Prints the table with its legend; nothing without a stream.
void Splice_Print_Utilisation_Table(const Joint_Rec *joint, FILE *stream);
