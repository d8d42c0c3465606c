// Stiffeners on the plate at the end of a side in its face-on views.
#include "stahl_ec3/anschluss/sketch/skizze_detail_steifen.h"

#include <algorithm>
#include <cmath>

#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/sections/druckskizze.h"

namespace {

// Settles whether a side's triangular ribs appear in the face-on views of its plate, and draws
// them with welds and symbols or as plain rectangles. The record from Joint_Plate_Stiffeners comes
// first, since both drawing functions take their sizes from it. The outline function checks the
// drawn flag itself; the welded one leaves that to its caller.
constexpr double SQRT2 = 1.4142135623730951;

} // namespace

Joint_Plate_Stiffeners_Rec Joint_Plate_Stiffeners(const Joint_Geom_Rec &g, const Joint_Side_Rec &s,
                                                  double o_t, double o_b)
{
    Joint_Plate_Stiffeners_Rec st{};
    const bool corner_23 = g.state == JOINT_FRAME_CORNER && (g.variant == 2 || g.variant == 3);
    st.t = s.tri_rib.t;
    st.h = std::max(s.tri_rib.l, 0.0);
    st.a = s.tri_rib_a;
    st.l = s.tri_rib_cut;
    st.drawn = s.rib_plate && !corner_23 && !s.haunched && !s.inclined && st.t > 0.001 && st.h > 0.1;
    const bool column_case = (g.state == JOINT_T_JOINT || g.state == JOINT_FRAME_CORNER) && g.variant == 2;
    st.top = g.state == JOINT_BEAM_TO_COLUMN || column_case;
    // One flush end is enough to reserve the room at both: o_t = 0 and o_b = 50 still give h_bot =
    // h.
    if (st.drawn && !(o_t >= 0.1 && o_b >= 0.1)) {
        st.h_bot = st.h;
        st.h_top = st.top ? st.h : 0.0;
    }
    return st;
}

void Joint_Draw_Plate_Stiffener(const Joint_Side_Rec &side, const Joint_Plate_Stiffeners_Rec &st, double x,
                                double z, double dir, double a_flange, double u)
{
    // The weld sections, the side welds and the stiffener itself are those
    // of the rib in the details block; the views add their symbols.
    Joint_Sketch_Draw_Rib(side, x, z, dir, a_flange, 0.0);
    if (!(st.a > 0.1)) return;
    // Without a given start of at least 0.1, a flange throat of 5 puts the side welds 10.6 mm from
    // the flange.
    const double leg = st.a * SQRT2, start = st.l >= 0.1 ? st.l : 1.5 * SQRT2 * a_flange;
    const bool up = dir < 0.0;
    Joint_Sketch_Weld_Symbol(x - st.t / 2.0 - 0.7 * st.a, z + dir * 0.7 * st.a, st.a, up ? 1 : 2, u, 1);
    // Middle of the side weld: from 10.6 to a height of 100 it lies 55.3 mm from the flange.
    const double z_m = z + dir * (start + st.h) / 2.0;
    Joint_Sketch_Weld_Symbol(x - st.t / 2.0 - leg, z_m, st.a, up ? 1 : 2, u, 0);
    Joint_Sketch_Weld_Symbol(x + st.t / 2.0 + leg, z_m, st.a, up ? 0 : 3, u, 0);
}

void Joint_Draw_Plate_Stiffener_Outlines(const Joint_Plate_Stiffeners_Rec &st, double x, double z_s, double h)
{
    if (!st.drawn) return;
    Sketch_Draw_Rectangle(x - st.t / 2.0, z_s - st.h, x + st.t / 2.0, z_s, SKETCH_FILLER_COLOUR,
                          SKETCH_FILLER_FILLING, 2, 0);
    Sketch_Draw_Rectangle(x - st.t / 2.0, z_s + h, x + st.t / 2.0, z_s + h + st.h, SKETCH_FILLER_COLOUR,
                          SKETCH_FILLER_FILLING, 2, 0);
}
