// Steel and a rectangle for the tests of the plastic limit state on the outline.
#pragma once

#include <gtest/gtest.h>

#include "quorextr/plastic/plo.h"
#include "quorextr/thinwalled/dwqbvals.h"

namespace plo_fixture {

// S235, γ_M0 = 1: f_y,d = 23.5 kN/cm², E = 21000 kN/cm², ε_u = 150 ‰,
// hardening ratio 0.001, target utilisation 1.
inline const PLO_Strength_Rec steel{23.5, 23.5, 21000, 150, 0.001, 0, 1.0};
inline const double fy = 23.5;

// Rectangle b = 10 cm (along y) × h = 20 cm (along z): one plate line on the
// z axis, 10 cm thick. A = 200 cm², N_pl = A·f_y = 4700 kN, M_pl,y = f_y·b·h²/4
// = 23500 kNcm, V_pl,z = A·f_y/√3 = 2713.4 kN.
inline void Build_Rectangle()
{
    DWQB_Reset_Model();
    DWQB_Add_Node(1, 0, -10);
    DWQB_Add_Node(2, 0, 10);
    DWQB_Add_Straight_Line(1, 1, 2, 10);
    dwqb_compact_table.options = DWQB_OPT_TOPOLOGY;
    ASSERT_EQ(DWQB_Compute_Section_Values(), 0);
}

// Section block of the current section with warping switched off.
inline PLO_Params_Rec No_Warping()
{
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    return {0x1, v.alpha, v.y_s, v.z_s, v.y_M, v.z_M, 0.001, 100, 0};
}

} // namespace plo_fixture
