// The fields of the input file that the window writes from other fields (the
// plates' steel from the connection's, a table bolt's dimensions and
// strengths from its size and class, the steel's strengths from its grade,
// e_z1 and l_w from the plates) and the calculation takes from those others
// again. A file where one of them differs from what the window writes there
// was written by no save of the program: it is a damaged file, never a
// position computed with other values than the file holds. See
// docs/input-file.md for every field and which of them are judged here.
#pragma once

#include <cstdio>

#include "output/datafld.h"
#include "stahl_ec3/zugverb/axialrec.h"

// Where an element block of the input file begins: its first line and its
// place in the stream (-1: unknown).
struct Axial_Block_At {
    int line = 0;
    long offset = -1;
};

// The blocks the judgement reads again or names: the steel blocks are read a
// second time from the stream, because their reader completes the record and
// so no longer holds what the file said.
struct Axial_Block_Places {
    Axial_Block_At steel, bolt, plate_1, plate_2;
    int layout_line = 0, weld_line = 0;
};

// Judges the record just read (rec, from file) against what the window
// writes from it: 0 sound; 1 damaged, with in's reason naming the line, the
// field, its value and the value the window writes there
// ("Zeile 9, Wert 13: Schraubendurchmesser d 18 statt 16 der Schraubentabelle"),
// and *block the block's name for the message around it ("Schraube"). The
// stream is left at its end.
[[nodiscard]] int Axial_Judge_Derived_Fields(FILE *file, const Axial_Rec *rec, const Axial_Block_Places &at,
                                             Util_Fields_Rec *in, const char **block);
