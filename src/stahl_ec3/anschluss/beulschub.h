// The elastic shear-panel check of a joint's web panels: the panel as an
// ideal shear field bounded by four edge members, its node forces, the
// normal forces of the edge members, the shear flows and the stresses of
// the web, and the weld around a column web plate.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/anschluss.h"

// 1 while a panel check (shear field or plate buckling) of a joint side
// runs, else 0; the lever arm and the rotational stiffness read it.
extern int joint_panel_check_active;
