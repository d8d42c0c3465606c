// Load table of the hinged beam connection module: the internal forces of its
// load cases in two arrays of which `kind` names the active one.
#pragma once

#include <cstdio>

struct Hinge_Rec;

enum { HINGE_LOAD_NAME_SIZE = 48, HINGE_LOAD_VERSION = 1 };

// One load case (N), side 1 the right side of the connection, side 2 the left.
struct Hinge_Load_Rec {
    char name[HINGE_LOAD_NAME_SIZE];
    double n_1, v_1z, v_1y;
    double n_2, v_2z, v_2y;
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
// Makes target a deep copy of source; nothing when either is null.
void Hinge_Load_Copy(const Hinge_Load_Tab *source, Hinge_Load_Tab *target);
