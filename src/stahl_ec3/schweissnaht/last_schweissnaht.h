// Load table of the welded connection module: per load case a name and the
// six internal forces of the welded member at the plate; its allocation and
// copy, its block in the module's data file, the removal of empty cases before
// a calculation and the printout of the cases in the input protocol.
//
// Load block of the data file (version 2):
//    " %d\n"                     version
//    " %d\n"                     count
//    per case " %s\n"            name, 40 characters, blanks as '~'
//             " %lf %lf %lf"     N, M_y, V_z
//             " %lf %lf %lf\n"   M_z, V_y, M_x
//    " %d\n"                     force_units (from version 2)
#pragma once

#include <cstdio>

struct Wconn_Rec;

enum {
    WCONN_LOADS_VERSION = 2,
    WCONN_LOAD_NAME_SIZE = 48,
    WCONN_MAX_LOADS = 10000, // largest load count a data file may hold
};

struct Wconn_Load_Rec {
    char name[WCONN_LOAD_NAME_SIZE]; // at most 40 characters go into a data file
    double N;                        // N
    double M_y;                      // N·mm
    double M_z;                      // N·mm
    double V_y;                      // N
    double V_z;                      // N
    double M_x;                      // N·mm
    // The case's number in the table it came from (1-based), kept when the cases
    // without forces are removed, so that the report names each case as the input
    // table does; 0 = its position. Not part of the data file.
    int number;
};

struct Wconn_Load_Tab {
    int count;       // at least 1 once allocated
    int force_units; // printout: 0 kN/kNm, 1 kN/kNcm, 2 N/Nm, other: no unit
    Wconn_Load_Rec *cases;
};

// count = max(n, 1) zeroed cases named " ", force_units 0; the old array is
// freed. Returns the count (n for a null record).
int Wconn_Load_Alloc(Wconn_Rec *rec, int n);
void Wconn_Load_Copy(const Wconn_Rec *src, Wconn_Rec *dst);
// 0 written, 1 for a null argument or a failed write.
[[nodiscard]] int Wconn_Load_Write(FILE *stream, Wconn_Rec *rec);
// 0 read, 1 on failure (the cases read so far stay).
[[nodiscard]] int Wconn_Load_Read(FILE *stream, Wconn_Rec *rec);
// Removes the cases without forces, keeping the order of the others and each
// case's number; the new count, or 0 when no case had forces (one empty case
// then remains).
int Wconn_Load_Remove_Empty(Wconn_Rec *rec);
// The number a report prints for case i (0-based): its number in the input
// table, or i + 1.
int Wconn_Load_Case_Number(const Wconn_Rec *rec, int i);
// The case (0-based) whose number is number; -1 for none.
int Wconn_Load_Case_Of_Number(const Wconn_Rec *rec, int number);
// The load cases in the input protocol; nothing without a stream.
void Wconn_Load_Print(Wconn_Rec *rec, FILE *stream, int level);

// The units of the printout by force_units: factors from N and N·mm and the
// four-character unit texts of the tables.
struct Wconn_Units_Rec {
    double force, moment;
    const char *force_unit, *moment_unit;     // "kN", "kNm", ... ("" none)
    const char *force_column, *moment_column; // " kN ", "kNm ", ... (four blanks none)
};
Wconn_Units_Rec Wconn_Get_Units(int force_units);
