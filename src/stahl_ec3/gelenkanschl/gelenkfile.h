// Data file of the hinged connection module (record version 5, geometry block
// version 9): the option switches, the geometry with its element blocks, the
// load block and the output options. Derived values, results and the host
// flags are not stored.
#pragma once

#include <cstdio>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

enum { HINGE_FILE_VERSION = 5, HINGE_GEOM_VERSION = 9 };

// 0 written, 1 as soon as a write failed.
[[nodiscard]] int Hinge_Write_Datafile(FILE *stream, Hinge_Rec *rec);
// 0 read, 2 the file asked for the defaults, 1 on any failure (the record then
// holds what was read, completed). Bolt counts outside 0..21 are a damaged
// file.
[[nodiscard]] int Hinge_Read_Datafile(FILE *stream, Hinge_Rec *rec);
