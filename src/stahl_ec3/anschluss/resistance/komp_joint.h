// The basic components of a moment joint whose values a side block holds per
// beam flange or per side: 1 (column web panel in shear), 2 (column web in
// transverse compression), 6 (flange cleat in bending), 7 (beam flange and
// web in compression, with the triangular rib), 9 (the tension flange of a
// welded side), 15 (end-plate splice with a thermal separation layer), 19
// (welds of inclined beam flanges) and 20 (haunched beam in compression).
#pragma once

#include <cstdio>

struct Joint_Rec;
struct Joint_Result_Rec;

// 1 when component n is one of the components of this file.
int Joint_Is_Flange_Component(int n);

// Evaluates component n for one side and one load case: a fresh component
// record filled from the joint and the side block of `results` (forces,
// calculation model and the preparation values already stored there), its
// input check, the sketch on request, its calculation; the resistances go
// into the side block's `resist` values and the component's done flag is set.
// The heading and the preparation values are the caller's. 0 when the
// component was evaluated or does not apply to the side, nonzero when its
// input check or calculation failed. Silent without a stream.
[[nodiscard]] int Joint_Calc_Flange_Component(int n, const Joint_Rec *joint, int side,
                                              Joint_Result_Rec *results, FILE *stream, int detail,
                                              int with_sketch);
