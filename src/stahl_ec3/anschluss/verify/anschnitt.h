// Elastic check of the member cross sections at the joint cut: the column
// below and above the joint, the beam at the connection and, for a haunched
// beam, the beam at the cut between haunch and beam.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Checks the sections of side `side` for the design forces of its result
// block, stores the utilisations there and folds them into the side's and
// the load case's utilisation. 0 when every check that ran was carried
// out, 1 when one failed (the side and the case are then marked -1).
[[nodiscard]] int Joint_Check_Section_At_Cut(Joint_Rec *joint, int side, Joint_Result_Rec *result,
                                             FILE *stream, int level);
