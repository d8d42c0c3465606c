// Shear resistances of a side of a moment joint: the bolt rows in shear with
// their reduction for tension (EN 1993-1-8 Table 3.4) and the clearance rule
// of M12 bolts, V_j,Rd, and the shear resistances of the end plate with its
// web welds, of the column web panel and of the beam web. A stage of the
// moment resistance of the joint.
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Joint_Result_Side_Rec;

struct Joint_Shear_Stage_Rec {
    bool failed;  // a bolt row breaks the M12 clearance rule
    int reported; // parts printed (bolt rows, end plate, column web, beam web)
};

// alone: the shear part runs without the moment part (its texts differ);
// nmv: the bolt-row shear forces come from the N-M-V distribution (the rows
// in shear are then not formed here). F_vr,Rd per row and the shear
// resistances go into the side block.
Joint_Shear_Stage_Rec Joint_Calc_Shear_Resistances(const Joint_Rec *joint, int side,
                                                   Joint_Result_Side_Rec *block, FILE *stream, int detail,
                                                   int intermediate, bool alone, bool nmv);
