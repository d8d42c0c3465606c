// Plastic values and solid models of the thin-walled section, stress points,
// the line table of the plastic limit method and the stress-point tables of
// the section check.
#pragma once

#include "quorextr/dwqb.h"
