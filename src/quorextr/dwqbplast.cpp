// Plastic values of the thin-walled section.
#include "quorextr/dwqbplast.h"

#include <cmath>

#include "quorextr/dwqbtopo.h"
#include "quorextr/dwqbuser.h"
#include "quorextr/dwqbvals.h"

// No solid models are cached: the plastic values are integrated directly
// over the plate outlines.
void DWQB_Free_Solid_Models(void) {}

int DWQB_Calc_Plastic_Values(DWQB_Plastic_Values_Rec *out)
{
    if (!out) return 0;
    *out = DWQB_Plastic_Values_Rec{};
    for (DWQB_Plastic_Block_Rec &b : out->block) b.v[3] = -1.0;
    if (!DWQB_Topology_Switch_Allowed()) return 0;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double angles[4] = {0, M_PI / 2, v.alpha, v.alpha + M_PI / 2};
    for (int k = 0; k < 4; ++k) {
        double W, c;
        if (!DWQB_Outline_Plastic_About(angles[k], v.y_s, v.z_s, &W, &c)) return 0;
        const double cs = std::cos(angles[k]), sn = std::sin(angles[k]);
        DWQB_Plastic_Block_Rec b{};
        b.v[0] = v.y_s;
        b.v[1] = v.z_s;
        b.v[2] = angles[k];
        b.v[3] = W;
        // the neutral axis is the line u = c across the axis
        if (std::fabs(sn) < std::fabs(cs)) {
            b.v[4] = v.y_s;
            b.v[5] = v.z_s + c / cs;
        } else {
            b.v[4] = v.y_s - c / sn;
            b.v[5] = v.z_s;
        }
        out->block[k] = out->block[k + 4] = b;
    }
    return 1;
}
