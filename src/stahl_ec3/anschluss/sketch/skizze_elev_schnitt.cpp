// The beam's view beside the elevation of the printed joint sketch: the
// fillet welds of a welded or end-plate side seen in the cut, and the beam
// section at the joint (a haunched rolled beam with its haunch as a tee).
#include <algorithm>
#include <cmath>

#include "mtools/dizavoru.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_stirn.h"
#include "stahl_ec3/anschluss/sketch/skizze_elev.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

void Weld_Strip(double x1, double z1, double x2, double z2)
{
    if (!(std::fabs(x2 - x1) > 0.0) || !(std::fabs(z2 - z1) > 0.0)) return;
    Sketch_Draw_Rectangle(std::min(x1, x2), std::min(z1, z2), std::max(x1, x2), std::max(z1, z2), 2,
                          SKETCH_MARK_FILLING, 1, 0);
}

void Draw_Section(const Joint_Sketch_Frame_Rec &F, const Xsect_Rec &S, double x, double z, int mirror)
{
    Sketch_Xsect_Param_Rec p;
    Sketch_Init_Xsect_Param(&p);
    p.x = x;
    p.y = z;
    p.scale = F.u;
    p.fill_pen = SKETCH_FLANGE_COLOUR;
    p.line = 2;
    p.line_pen = 0;
    p.flip_vertical = mirror;
    p.xsect = &S;
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
}

} // namespace

void Joint_Elev_Draw_Weld_Cut(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x_0)
{
    const Joint_Side_Rec &s = *E.side;
    const Joint_Geom_Rec &g = F.joint->geom;
    if (s.conn_type == JOINT_CONN_CLEATS) return;
    // An end plate is seen face-on in the cut, with its bolts.
    if (s.conn_type == JOINT_CONN_END_PLATE)
        Joint_Sketch_Draw_End_Plate_Detail(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g, x_0, F.z_T, F.u,
                                           F.side, nullptr, JOINT_PLATE_VIEW_BOLTS);
    if (s.conn_type == JOINT_CONN_WELDED && g.state == JOINT_BEAM_SPLICE && !(E.w_m > 0.1)) return;
    if (s.conn_type == JOINT_CONN_WELDED && s.haunched && !E.S->rolled) return;
    Joint_Elev_Weld_Layer(F);
    const Xsect_Rec &S = *E.S;
    double c_o = 0.0, c_u = 0.0;
    Xsect_Get_Corner_Sizes(&S, &c_o, &c_u, nullptr);
    const double z_0 = F.z_T, z_b = z_0 + S.h;
    const double tw2 = S.t_w / 2.0;
    // A fillet in the right-angled corner of flange and joint face: its depth
    // in the cut is a / cos(45°).
    const double a_1 = s.weld[0].a, a_2 = s.weld[1].a, a_3 = s.weld[2].a;
    if (a_1 > 0.1) {
        const double s_1 = a_1 / std::cos(M_PI / 4.0), b = S.b_fo;
        for (double sg : {-1.0, 1.0}) {
            const double xa = x_0 + sg * b / 2.0, xb = x_0 + sg * (tw2 + c_o);
            if (sg * (xa - xb) > 0.0) Weld_Strip(xa, z_0 + S.t_fo, xb, z_0 + S.t_fo + s_1);
        }
    }
    if (a_3 > 0.1) {
        const double s_3 = a_3 / std::cos(M_PI / 4.0), b = S.b_fu;
        for (double sg : {-1.0, 1.0}) {
            const double xa = x_0 + sg * b / 2.0, xb = x_0 + sg * (tw2 + c_u);
            if (sg * (xa - xb) > 0.0) Weld_Strip(xa, z_b - S.t_fu - s_3, xb, z_b - S.t_fu);
        }
    }
    if (a_2 > 0.1) {
        const double k = SQRT2 * a_2;
        const double top = z_0 + S.t_fo + c_o, bottom = z_b - S.t_fu - c_u;
        double l = s.weld[1].l_w >= 0.001 ? s.weld[1].l_w : bottom - top;
        const double mid = (top + bottom) / 2.0;
        if (l > 0.0) {
            Weld_Strip(x_0 - tw2 - k, mid - l / 2.0, x_0 - tw2, mid + l / 2.0);
            Weld_Strip(x_0 + tw2, mid - l / 2.0, x_0 + tw2 + k, mid + l / 2.0);
        }
    }
    Form_Select_Plot_Pen(0);
    Joint_Elev_Outline_Layer(F);
}

void Joint_Elev_Draw_Beam_Section(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x_0)
{
    const Joint_Side_Rec &s = *E.side;
    const double z_0 = F.z_T;
    if (s.haunched && s.section.rolled && E.h_v > 0.0) {
        Xsect_Rec S = s.section;
        Draw_Section(F, S, x_0, s.haunch_both_sides ? z_0 + E.h_v : z_0, 0);
        const double beam_h = S.h;
        S = Joint_Make_Haunch_Tee(&s, E.h_v);
        // The sketch mirrors a tee about its reference line: the hanging
        // tee is referred to its flange face, h_v below the beam's bottom.
        const double z_beam = s.haunch_both_sides ? z_0 + E.h_v : z_0;
        Draw_Section(F, S, x_0, z_beam + beam_h + E.h_v, 1);
        if (s.haunch_both_sides) Draw_Section(F, S, x_0, z_0, 0);
        Joint_Elev_Weld_Layer(F);
    } else {
        Draw_Section(F, *E.S, x_0, z_0, 0);
    }
    Joint_Elev_Outline_Layer(F);
}
