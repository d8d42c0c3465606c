// Report sections of the hinged connection module: the result of one load
// case, the geometry text of a side in the input protocol, and the two result
// tables after the load cases. They only print; a null stream prints nothing.
#pragma once

#include <cstdio>
#include <vector>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

struct Bolt_Rec;

// The module verifies its bolts as a bearing-type connection (category A),
// preloaded or not: the slip resistance of slip-resistant bolts is never
// verified. The note that says so, and its line (violet) where the bolts
// are slip-resistant: in the input echo beside the bolt and above the final
// verdict; the calculation files it in the diagnostics sink.
const char *Hinge_Slip_Not_Verified_Text(void);
void Hinge_Print_Slip_Not_Verified(const Bolt_Rec *bolt, FILE *stream);

// "Nachweisergebnis" of a case; detail is the result detail level.
void Hinge_Print_Case_Result(const Hinge_Result_Tab *entry, FILE *stream, int detail);
// The connecting element, plate distances, notches, bolt groups and welds of
// a present side.
void Hinge_Print_Side_Geometry(Hinge_Side_Rec *side, int type, int uniform_bolt, int uniform_grade,
                               int joint_type, int embedded, FILE *stream, int detail, int extra_info);
// The tables over the load cases of hinge_work_rec, each case under its
// number in the input table; the legend names the cases without forces
// (their numbers), which were not computed.
void Hinge_Print_Shear_Table(FILE *stream, const std::vector<int> &without_forces = {});
void Hinge_Print_Utilisation_Table(FILE *stream, const std::vector<int> &without_forces = {});
// A cell of the marked U columns (Nachweis_Print_Marked_Cell) with the
// governing value m and "*": "  ---   " when not evaluated.
void Hinge_Print_Marked_Cell(FILE *stream, double u, double m);
