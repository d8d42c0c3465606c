// A member as a solid for a three-dimensional view: the closed outlines of
// its section swept along a straight axis, each outline edge a four-cornered
// side face, both ends polygon caps with cuts into their holes, written as a
// text of faces with vertex normals.
#pragma once

#include <cstdio>

#include "quorextr/profiles/profmod.h"

// Writes the faces of the member from P1 to P2 with the frame e1 (along the
// member), e2 (section y) and e3 (section z), nine doubles. With a model the
// outline set is built again from it in the given mode; without one the
// current set is written. Section coordinates are scaled by 0.01. Nothing is
// written without a stream or without outlines.
void Prof_Extrude_Mesh(Prof_Model_Rec *model, FILE *stream, int identifier, int mode, const double P1[3],
                       const double P2[3], const double frame[9]);
