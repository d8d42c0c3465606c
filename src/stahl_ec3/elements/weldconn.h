// The welded plate connection record: init, copy, data block, input check
// and report.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/weld.h"

enum { WELD_CONN_DATA_VERSION = 6 };

// Resets the weld, initialises both plates, zeroes inputs; keeps the results.
// Returns 1, or 0 for a null record.
int Weld_Conn_Init(Weld_Conn_Rec *rec);
void Weld_Conn_Copy(const Weld_Conn_Rec *src, Weld_Conn_Rec *dst);
[[nodiscard]] int Weld_Conn_Write(FILE *file, const Weld_Conn_Rec *rec);
[[nodiscard]] int Weld_Conn_Read(FILE *file, Weld_Conn_Rec *rec);
int Weld_Conn_Print(Weld_Conn_Rec *rec, FILE *doc, int level);

// Input check before a weld is verified: 1 input error, else 0. A fillet
// weld's effective length is judged by its own rules (EN 1993-1-8 4.5.1(2)),
// whose lines stand with the input's: a weld too short to carry load is no
// input error, and that verdict goes to not_load_bearing (1 too short, else
// 0) when it is given.
[[nodiscard]] int Weld_Conn_Check(Weld_Conn_Rec *rec, FILE *doc, int messages, int verbose,
                                  int *not_load_bearing = nullptr);
// Whether a fillet weld of a checked record is too short to carry load, by
// the same rules, judged silently: for a caller that checked the input
// itself (`checked`).
[[nodiscard]] int Weld_Conn_Not_Load_Bearing(const Weld_Conn_Rec *rec);
