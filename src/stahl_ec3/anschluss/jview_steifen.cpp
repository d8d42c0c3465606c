// What the joint view draws on a member after its body: the triangular ribs
// in the corner between the member and the column face or end plate, and
// the member's transverse web stiffeners.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/jview.h"
#include "stahl_ec3/anschluss/jview_draw.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <cmath>

namespace {

// One rib from its corner K: the face leg along y (dir_y +1 down, -1 up),
// the member leg along x (dir_x), each cut back by c at the corner.
void Rib(int kx, int ky, int dir_x, int dir_y, int c, int l_r, int b_r)
{
    const int x[4] = {kx, kx, kx + dir_x * b_r, kx + dir_x * c};
    const int y[4] = {ky + dir_y * c, ky + dir_y * l_r, ky, ky};
    Joint_View_Quad(x, y, mask_palette.grey_224);
    for (int i = 0; i < 4; i++)
        Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
}

} // namespace

bool Joint_View_Ribs_Apply(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    return S.rib_plate != 0 && S.conn_type != JOINT_CONN_CLEATS && !S.haunched && !S.inclined &&
           !c.frame_corner_v2 && !c.frame_corner_v3;
}

void Joint_View_Draw_Member_Ribs(const Joint_View_Ctx &c, int d)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    if (!Joint_View_Ribs_Apply(c, S)) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Plate_Rec &P = S.tri_rib;
    const int b_r = R(P.b < 0.1 ? P.l : P.b), l_r = R(P.l);
    // Without a cut-out the corner clears the flange weld.
    auto Cut = [&](double a) { return R(S.tri_rib_cut >= 0.1 ? S.tri_rib_cut : 1.5 * std::sqrt(2.0) * a); };
    const bool end_plate = S.conn_type == JOINT_CONN_END_PLATE;
    const int t_p = R(S.end_plate.t);
    const double e_o = S.end_plate_h_o, e_u = S.end_plate_h_u;
    if (g.state == JOINT_BEAM_TO_COLUMN) {
        int kx = c.px[0];
        if (end_plate && e_o < 0.1) kx -= d * t_p;
        Rib(kx, c.py[0], d, -1, Cut(S.weld[0].a), l_r, b_r);
    }
    const int c_low = Cut(S.weld[2].a);
    const bool t_joint_right = c.t_joint_v2 && d > 0;
    int kx = c.px[1], ky = c.py[1];
    if (t_joint_right) {
        kx = c.axis_x;
        ky = c.top_y + R(S.joint_section.h);
        if (end_plate && e_u > 0.1) ky += t_p;
    } else if (end_plate && e_u < 0.1) {
        kx -= d * t_p;
    }
    Rib(kx, ky, d, 1, c_low, l_r, b_r);
    if (!t_joint_right) return;
    // The rib on the column's far face points away from the joint.
    int fy = c.top_y + R(S.joint_section.h);
    if (end_plate && e_o > 0.1) fy += t_p;
    Rib(c.axis_x - R(g.column.h), fy, -1, 1, c_low, l_r, b_r);
}
