// EN 1990 (load factors) section of a national annex parameter set: partial
// factors of actions and combination factors psi for buildings and bridges.
#pragma once

#include <cstdio>

enum { NAD_EC0_BLOCK_VERSION = 5 };

// Situation index of both gamma tables: 0 persistent and transient,
// 1 accidental, 2 seismic, 3 serviceability and fatigue.
struct NAD_EC0_Rec {
    int version;                   // 0 after init; block version after a read
    double bldg_gamma[4][7][2];    // situation x action kind x (sup, inf)
    double bldg_psi[12][4];        // row x (psi0, psi1, psi2, psi2,E)
    double bridge_gamma[4][15][2]; // situation x action kind x (sup, inf)
    double road_psi[14][3];
    double foot_psi[7][3];
    double rail_psi[31][3]; // psi1 of rows 0, 1 and 8 is the marker of a
    double rail_a[3];       // a with 1, 2, 3 or more loaded tracks
};

int NAD_EC0_Init(NAD_EC0_Rec *rec);
void NAD_EC0_Write(FILE *file, const NAD_EC0_Rec *rec);
// 0 when the block was read whole, 1 when it was not (also for a refused
// newer block, and in an old file without its keyword line).
[[nodiscard]] int NAD_EC0_Read(FILE *file, NAD_EC0_Rec *rec, int in_nad_file);
int NAD_EC0_Compare(const NAD_EC0_Rec *a, const NAD_EC0_Rec *b); // 1 differ
void NAD_EC0_Copy(const NAD_EC0_Rec *src, NAD_EC0_Rec *dst);
int NAD_EC0_Placeholder(void);
