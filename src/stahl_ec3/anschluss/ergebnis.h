// The per-load-case results of the moment joint. The checks of the driver
// add their working values and utilisations to the side block.
#pragma once

struct Joint_Result_Side_Rec {
    double u_side; // fold of all checks of the side; below -0.001: no result
    int flags;
};

struct Joint_Result_Rec {
    Joint_Result_Side_Rec sides[2]; // side 0 (right), side 1 (left)
    double u_case;                  // fold of both sides' u_side
    int case_flags;
};
