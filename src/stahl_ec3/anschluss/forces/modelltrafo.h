// The models of hosts that verify frame corners and T-joints on a
// transformed working copy: a left connection turned into a right one, the
// mitred corner turned into a beam splice, and the lying connection rotated
// so that beam and column change places, with its forces.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Transforms the working copy `work` of the caller's record `caller` (a
// frame corner or T-joint) and checks its input with the stream's level of
// the results; the forces of the case chosen for detail are written. 1 when
// the input check refuses the transformed joint, else 0.
[[nodiscard]] int Joint_Transform_Host_Model(Joint_Rec *work, const Joint_Rec *caller, FILE *stream,
                                             int show_boxes);

// Side 0 of a frame corner of variant 3 as the one side of a splice at the
// plate between beam and column: the joint becomes a beam splice without the
// stiffeners, web plates and end-plate splice a splice does not have, its
// member leans by v_deg against the plate, and the overhangs of the plate
// (end plate of an end-plate side, else the intermediate plate) are those of
// `from` (its side `from_side` for the end plate), moved by the plate's
// thickness (half of it for the intermediate plate) over tan(v - 90°), up at
// the top and down at the bottom, to the member's face of the plate. `from`
// may be the geometry itself.
void Joint_Corner3_As_Splice(Joint_Geom_Rec *geom, double v_deg, const Joint_Geom_Rec *from, int from_side);
