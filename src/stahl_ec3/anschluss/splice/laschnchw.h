// Verification of the bolted cover-plate splice ("Laschenstoß") for one load
// case: the cut section of each beam with its bolt holes, the web cover
// plates, the spliced bar itself, the web bolts in double shear and bearing
// and the plastic shear over the plate height. Built for spliced flat bars
// (section type 1) with the web plate group; beams of other sections and
// flange cover plates are refused with a calculation error.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Stresses of the cut section of beam `side` (0 left, 1 right) or, with
// plates 1, of one web cover plate, for N (N, tension positive) and M_y
// (N·mm, positive: tension at the lower edge) at the gross centroid, with the
// holes of the web group's bolt rows deducted. 0 done, 1 not computable.
[[nodiscard]] int Splice_Calc_Cut_Stresses(const Joint_Geom_Rec *geom, int side, Splice_Cut_Stress_Rec *out,
                                           double N, double M_y, int plates, FILE *stream, int detail,
                                           int print_points);

// One flange (1 top, 3 bottom) of beam `side` for one load case: the beam
// flange at the cut with the cut stresses, its outer and inner plates, the
// beam flange between them and the flange bolts in shear and bearing; the
// flange's normal force is the part's normal_force of the side block. The
// utilisations go to the flange's part record. 0 checked or nothing to
// check, 1 when an element check or calculation failed.
[[nodiscard]] int Splice_Check_Flange_Plates(const Joint_Geom_Rec *geom, const Splice_Cut_Stress_Rec *cut,
                                             Joint_Result_Rec *result, double gamma_M0, double gamma_M2,
                                             double gamma_M3, int side, int flange, FILE *stream, int detail,
                                             int sketch, int extra_info, int intermediate);

// One load case: the result entry's side blocks hold the design forces
// (block 0 the left beam's, block 1 the right beam's, EC 3 signs); the
// utilisations go back into the entry (u_splice_l of each beam, u_case).
// case_index is 0-based, -1 for the tabular report. 0 verified, 1 when no
// plates exist or a check of a beam failed.
[[nodiscard]] int Splice_Verify(Joint_Rec *joint, int case_index, Joint_Result_Rec *result, FILE *stream,
                                int show_boxes);
