// Pin connections within the bolted connection verification: the geometric
// requirements of the eye bars (EN 1993-1-8 Table 3.9) and the resistances
// and combinations of the pin (Table 3.10).
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/boltconn.h"

// Geometry of eye bar 1 (whole force) and eye bar 2 (half the force each);
// a requirement that is not met sets bits 0x201 of result_flags.
void Pin_Check_Geometry(Bolt_Conn_Rec *conn, FILE *out, int level);
// Shear, bearing (also at serviceability), bending, tension and the
// combinations of the pin.
void Pin_Check_Resistances(Bolt_Conn_Rec *conn, FILE *out, int level);
