// The elastic shear-panel check of a joint's web panels.
#include "stahl_ec3/anschluss/beulschub.h"

int joint_panel_check_active = 0;
