// Forces on the weld throat section, the weld checks by the directional and
// the simplified method, and the calculation of a weld by its type.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/weld.h"

// 0 when the forces were determined, 1 when not.
[[nodiscard]] int Weld_Calc_Throat_Forces(Weld_Conn_Rec *rec, FILE *doc, int level);
// 1 when the check was not possible; 0 otherwise (also when U > 1).
[[nodiscard]] int Weld_Check_Fillet(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label);
[[nodiscard]] int Weld_Check_Butt(Weld_Conn_Rec *rec, FILE *doc, int level, const char *label);
// Check, rules, forces and checks of one weld; leaves U_max in the record.
[[nodiscard]] int Weld_Calc(Weld_Conn_Rec *rec, FILE *doc, int level, int messages, const char *label);
