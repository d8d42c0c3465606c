// Shear and normal-force capacity of one side of the hinged connection at the
// secondary beam: bolts in shear, bearing of the element and of the beam's
// web, shear, bending and block tearing of the element and the web, and (ECCS
// method) the plastic redistribution of fin plates.
#pragma once

#include <cstdio>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Coordinates (mm) of the secondary-beam bolts of the side being computed.
extern double hinge_bolt_y[HINGE_MAX_PATTERN_BOLTS];
extern double hinge_bolt_z[HINGE_MAX_PATTERN_BOLTS];

// cap_v_rd and cap_n_rd of side `side` (0 right, 1 left) for one load case,
// with the utilisations u_shear, u_normal, u_interaction of the entry. 0 at
// once for an absent side, an end plate, or welded angles at an open beam. 1
// when the calculation failed.
[[nodiscard]] int Hinge_Calc_Connection_Capacity(Hinge_Geom_Rec *geom, Hinge_Result_Tab *entry, int side,
                                                 FILE *out, int detail, int intermediate, int explain);
