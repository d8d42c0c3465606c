// The result tables of the moment-joint report: the utilisations of every
// check per joint side and load case, and the final table of a
// beam-to-column joint or T-joint (stiffness, rotation, utilisation and the
// equilibrium of the node forces).
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// One table per side that the side selector includes, over all load cases,
// headed with the title when it is longer than one character (null: none).
void Joint_Print_Result_Tables(const Joint_Rec *joint, FILE *stream, const char *title);

// The table of the chapter "Endergebnis"; nothing without a stream and for
// joint states other than beam-to-column (0) and T-joint (3).
void Joint_Print_Final_Table(const Joint_Rec *joint, FILE *stream);

// The residuals of the node forces of one load case (N, N and N·mm, each
// as a magnitude) that the final table shows; 0 for a load-table kind
// without an equilibrium rule.
struct Joint_Equilibrium_Rec {
    double sum_h, sum_v, sum_m;
};
Joint_Equilibrium_Rec Joint_Calc_Equilibrium(const Joint_Rec *joint, int load_case);
