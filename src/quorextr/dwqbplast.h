// Plastic values of the thin-walled section about four axes (y, z and the
// two principal axes) from the true plate outlines with their fillets.
#pragma once

#include "quorextr/dwqb.h"

// 0, 1 reference point (the centroid); 2 axis angle; 3 plastic section
// modulus about the axis (−1 while not computed); 4, 5 a point of the plastic
// neutral axis (on the vertical through the reference point, on the
// horizontal when the axis is nearer to vertical); 6 direction of the neutral
// axis relative to the axis; 7 to 10 not used here (0).
struct DWQB_Plastic_Block_Rec {
    double v[11];
};
// Blocks 0-3 for the axes 0, π/2, α, α + π/2 (α the principal angle), blocks
// 4-7 the same again.
struct DWQB_Plastic_Values_Rec {
    DWQB_Plastic_Block_Rec block[8];
};

// 1 when the values were computed; 0 for a null out, when the topology way
// is not allowed (out all zero, index 3 of every block −1) or when the model
// has no outlines to integrate.
int DWQB_Calc_Plastic_Values(DWQB_Plastic_Values_Rec *out);
