// Load table of the hinged beam connection module: the internal forces of its
// load cases in two arrays of which `kind` names the active one.
#pragma once

#include <cstdio>
#include <vector>

struct Hinge_Rec;

enum { HINGE_LOAD_NAME_SIZE = 48, HINGE_LOAD_VERSION = 1 };

// One load case (N), side 1 the right side of the connection, side 2 the left.
struct Hinge_Load_Rec {
    char name[HINGE_LOAD_NAME_SIZE];
    double n_1, v_1z, v_1y;
    double n_2, v_2z, v_2y;
    // The case's number in the table it came from (1-based), kept when the
    // cases without force are removed, so that the report names each case as
    // the input table does; 0 = its position. Not part of the data file.
    int number;
};

struct Hinge_Load_Tab {
    int count; // load cases, at least 1 once allocated
    int kind;  // 0: entries_0 active, 1: entries_1 active
    Hinge_Load_Rec *entries_0;
    Hinge_Load_Rec *entries_1;
};

// (Re)allocates both arrays for max(n, 1) empty cases (name " ", forces 0) of
// the given kind. Nothing for a null table; a failed allocation ends the
// program.
void Hinge_Load_Alloc(Hinge_Load_Tab *tab, int n, int kind);
// The same for the array that kind makes active alone (kind 0 or 1; both
// arrays for another kind); the other is freed and null. For a table that is
// read through its active array only, as the calculation reads the loads it
// is handed.
void Hinge_Load_Alloc_Active(Hinge_Load_Tab *tab, int n, int kind);
// Makes target a deep copy of source, with the arrays source holds (an array
// source lacks is null in the copy); nothing when either is null.
void Hinge_Load_Copy(const Hinge_Load_Tab *source, Hinge_Load_Tab *target);

// The load block of the module's data file; 0 on success, 1 on failure. The
// writer leaves every name trimmed to at most 40 characters.
[[nodiscard]] int Hinge_Load_Write(FILE *stream, Hinge_Load_Tab *tab);
[[nodiscard]] int Hinge_Load_Read(FILE *stream, Hinge_Load_Tab *tab);
// Removes the cases without force (all six within ±0.001 N) from the active
// array, keeping the order of the others and each case's number; one (empty)
// case is left when none remains. A table of kind 3 stays. The numbers of the
// removed cases go into dropped, when given, in their order.
void Hinge_Load_Drop_Empty(Hinge_Load_Tab *tab, std::vector<int> *dropped = nullptr);
// The number a report prints for case i (0-based) of the active array: its
// number in the input table, or i + 1.
int Hinge_Load_Case_Number(const Hinge_Load_Tab *tab, int i);
// The case (0-based) of the active array whose number is number; -1 for none.
int Hinge_Load_Case_Of_Number(const Hinge_Load_Tab *tab, int number);
// 1 when a horizontal shear force has to be considered: EN 1993-1-8, the
// conventional method, a fin plate and some |V_y| > 0.001 N on a present side.
int Hinge_Load_Has_Shear_Y(const Hinge_Rec *rec);
inline int Hinge_Loads_Have_Transverse_Shear(const Hinge_Rec *rec) { return Hinge_Load_Has_Shear_Y(rec); }
// "Schnittgrößen im Gelenk": the forces of the cases in lines (up to four
// cases) or as a table; nothing for a single empty case.
void Hinge_Load_Print(const Hinge_Rec *rec, FILE *stream, int detail);
