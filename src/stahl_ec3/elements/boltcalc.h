// Verification of one bolted, riveted, injection-bolted or pinned connection
// of two plates to EN 1993-1-8, computed and reported in one pass.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/boltconn.h"

// level 0 short (one line per check), 1 normal, 2 and more full. A null
// stream computes silently and fills the same result fields. 1 when a check
// failed, could not be made, or the input check found an error; else 0.
[[nodiscard]] int Bolt_Conn_Calc(Bolt_Conn_Rec *conn, FILE *out, int level);
