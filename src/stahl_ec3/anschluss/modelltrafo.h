// The models of hosts that verify frame corners and T-joints on a
// transformed working copy: a left connection turned into a right one, the
// mitred corner turned into a beam splice, and the lying connection rotated
// so that beam and column change places, with its forces.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/anschluss.h"

// Transforms the working copy `work` of the caller's record `caller` (a
// frame corner or T-joint) and checks its input with the stream's level of
// the results; the forces of the case chosen for detail are written. 1 when
// the input check refuses the transformed joint, else 0.
int Joint_Transform_Host_Model(Joint_Rec *work, const Joint_Rec *caller, FILE *stream, int show_boxes);
