// The lever arm of a bolted joint side for the verification steps. The
// lever-arm helpers of the component method are not yet part of the module:
// until they are, the lever arm of a side is not computed (NaN), and every
// check that needs it fails instead of passing on a guessed value.
#pragma once

#include <cmath>

#include "stahl_ec3/anschluss/anschluss.h"

// z of the side (mm) with the distances of the beam axis from the centres of
// the compression-side (z_o) and tension-side (z_u) force; the outputs may be
// null.
inline double Nchw_Side_Lever_Arm(const Joint_Geom_Rec *, int, const Joint_Result_Side_Rec *, double *z_o,
                                  double *z_u)
{
    const double not_computed = std::nan("");
    if (z_o) *z_o = not_computed;
    if (z_u) *z_u = not_computed;
    return not_computed;
}
