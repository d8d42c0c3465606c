// The complete default joint: HE280A column and beams, end plates, flange
// cleats, bolt rows and cover plates, corrected and checked silently.
#pragma once

#include "stahl_ec3/anschluss/model/anschluss.h"

// Builds the default geometry; the result of the silent input check.
[[nodiscard]] int Joint_Set_Geom_Defaults(Joint_Geom_Rec *geom);
void Joint_Set_Defaults(Joint_Rec *joint);
