// N-M-V distribution of an end-plate side of a moment joint: the design
// forces N, M and V of the load case are distributed over the bolt rows, the
// groups of rows and the two beam flanges by the joint's linear program
// (jointNMV). The program finds the largest factor λ by which the design
// forces can grow before a row, a group or a flange gives out; the row,
// flange and shear forces at that limit and the utilisation 1/λ go into the
// side block. A stage of the moment resistance of the joint.
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Joint_Result_Side_Rec;

enum Joint_Nmv_Outcome {
    JOINT_NMV_FAILED = 0,  // no distribution: the side is computed without it
    JOINT_NMV_SOLVED = 1,  // the forces of the distribution are in the side block
    JOINT_NMV_NO_LOAD = 2, // N, M and V all below 0.01: nothing to distribute (all forces 0)
};

// Distributes the side block's N (N, compression positive), M (N·mm) and
// V (N) of the end-plate side `side`. On success writes F_tr,Rd and
// F_tr,Rd* per row (the row tension forces), F_vr,Rd per row and V_j,Rd (the
// row shear forces), F_c,Rd of both flanges (the flange forces), the
// utilisation 1/λ, ΣT, z_T, ΣC and z_C (positions from the compression
// point). On failure the utilisation is 0 and the rows are left as they were.
Joint_Nmv_Outcome Joint_Calc_Nmv_Distribution(const Joint_Rec *joint, int side, Joint_Result_Side_Rec *block);

// The final list of an end-plate side after a distribution: the row tension
// forces and the flange forces with the N-M-V texts. M_j,Rd, N_j,t,Rd and
// N_j,c,Rd are no resistances of a distribution: they are set to 0.
void Joint_Print_Nmv_Rows(const Joint_Rec *joint, Joint_Result_Side_Rec *block, FILE *stream, int detail,
                          double z);
