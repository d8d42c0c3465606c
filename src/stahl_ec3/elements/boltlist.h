// Input listing of a bolted plate connection.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/boltconn.h"

// Fastener, plates and the data of the checks that are switched on, with the
// design forces when they are given. The left indent is restored on return.
void Bolt_Conn_Print_Input(const Bolt_Conn_Rec *conn, FILE *out, int detail);
