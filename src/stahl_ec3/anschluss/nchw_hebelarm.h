// The lever arm of a joint side for the verification steps. The lever arm
// of a bolted connection comes from the lever-arm helpers of the component
// method, which are not yet part of the module: until they are, it is not
// computed (NaN), and every check that needs it fails instead of passing on
// a guessed value. A welded side has its lever arm between the flange
// centres of the beam in the joint plane; other connections have none.
#pragma once

#include <cmath>

#include "stahl_ec3/anschluss/anschluss.h"
#include "stahl_ec3/anschluss/geometrie.h"

// z of the side (mm) with the distances of the beam axis from the centres of
// the compression-side (z_o) and tension-side (z_u) force; the outputs may be
// null.
inline double Nchw_Side_Lever_Arm(const Joint_Geom_Rec *geom, int side, const Joint_Result_Side_Rec *block,
                                  double *z_o, double *z_u)
{
    if (z_o) *z_o = 0.0;
    if (z_u) *z_u = 0.0;
    if (!geom || !block || side < 0 || side > 1) return 0.0;
    const Joint_Side_Rec &s = geom->side[side];
    switch (s.conn_type) {
    case JOINT_CONN_WELDED: {
        const Xsect_Rec &x = block->model ? block->model->side.joint_section : s.joint_section;
        return Joint_Calc_Inner_Lever_Arm(&x, 0.0, 0.0, z_o, z_u, nullptr, 0);
    }
    case JOINT_CONN_END_PLATE:
    case JOINT_CONN_CLEATS: {
        const double not_computed = std::nan("");
        if (z_o) *z_o = not_computed;
        if (z_u) *z_u = not_computed;
        return not_computed;
    }
    default:
        return 0.0;
    }
}
