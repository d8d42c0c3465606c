// Verification of one side of a moment joint for one load case by the
// component method: the design forces against the joint resistances
// (bending and axial force, or the M-N-V interaction), the bolts in shear
// and bearing, the webs and the end plate in shear, the additional checks
// the options select, and the chapter of results.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Bits of the failure word of the additional checks.
enum {
    JOINT_FAIL_BENDING = 0x1,
    JOINT_FAIL_PARTIAL_FORCES = 0x4,
    JOINT_FAIL_WELDS = 0x8,
    JOINT_FAIL_STIFFENERS = 0x10,
    JOINT_FAIL_SHEAR_PANEL = 0x20,
    JOINT_FAIL_BUCKLING = 0x40,
    JOINT_FAIL_SEPARATION_LAYER = 0x80,
    JOINT_FAIL_INTER_PLATE = 0x100,
};

// Verifies side `side` of the load case `result` on the working copy
// `joint` after its resistances were computed. caller_state is the joint
// state of the caller's record (0 for a second calculation model);
// member_name the member word (null: "Träger"); level the result level
// (0 minimal, 1 standard, 2 detailed); sketches the explanatory-sketch
// switch. A null stream computes silently. 0 when every check could be
// computed, 1 when a resistance is missing or an additional check failed
// to compute.
[[nodiscard]] int Joint_Verify_Components(Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                          int caller_state, const char *member_name, FILE *stream, int level,
                                          int sketches);
