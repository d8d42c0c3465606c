// The column in the elevation of the printed joint sketch: its web area and
// flanges, profile name and stiffeners at the beam flange levels; the section
// marks across it and its cut beside the elevation ("Schnitt A-A").
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliarrow.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_shapes.h"
#include "mtools/moliplot_text.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze_ecke.h"
#include "stahl_ec3/anschluss/sketch/skizze_elev.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "ui/plotpens.h"

namespace {

constexpr double SQRT2 = 1.4142135623730951;

// The column's long edges in the plot file are its system-like hidden edges;
// each runs from the head (za at xa, zb at xb) down to z2.
void Column_Edges(const Joint_Sketch_Frame_Rec &F, double xa, double xb, double za, double zb, double z2)
{
    Joint_Elev_Hidden_Lines(F);
    Form_Plot_Line(xa, za, xa, z2, SKETCH_BEAM_COLOUR, 1);
    Form_Plot_Line(xb, zb, xb, z2, SKETCH_BEAM_COLOUR, 1);
    Joint_Elev_Solid_Lines(F);
}

// Stiffeners across the column web at the beam's flange levels, with their
// fillet welds to the column flanges.
void Draw_Flange_Level_Stiffeners(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x_in0,
                                  double x_in1, bool further)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!g.col_stiffeners || !(g.col_stiffener.t > 0.001)) return;
    const double t = g.col_stiffener.t, a = g.col_stiffener_a_f;
    // Centres: the beam's flanges, then (further set) the further stiffeners
    // at their given depths below the beam's top; the side's tension plate
    // takes the top flange level's place.
    std::vector<double> levels = {E.z_U - E.t_fu / 2.0};
    if (!Joint_Elev_Tension_Plate_At_Top(F, E)) levels.insert(levels.begin(), F.z_T + E.t_fo / 2.0);
    for (double extra : {g.col_stiffener_d_o, g.col_stiffener_d_u})
        if (further && extra > 0.1) levels.push_back(F.z_T + extra);
    // A stiffener of a given length starts at the flange the beam meets.
    double xl = std::min(x_in0, x_in1), xr = std::max(x_in0, x_in1);
    const bool reaches_far = !(g.col_stiffener.l >= 0.1 && g.col_stiffener.l < xr - xl);
    if (!reaches_far) {
        if (F.d > 0.0)
            xl = xr - g.col_stiffener.l;
        else
            xr = xl + g.col_stiffener.l;
    }
    // Under a sloped head the stiffeners run parallel to it (the levels
    // above are those at the side's column face x_J); they serve both sides.
    // The flange the beam meets (x_near) is welded always, the far one when
    // asked and reached.
    const double slope = Joint_Elev_Head_Slope(F);
    const bool right = F.d > 0.0;
    const double x_near = right ? xr : xl, x_other = right ? xl : xr;
    for (double zc : levels) {
        if (slope != 0.0)
            Joint_Elev_Sloped_Web_Plate(F, xl, zc + slope * (xl - F.x_J), xr, t, SKETCH_FILLER_COLOUR,
                                        SKETCH_FILLER_FILLING);
        else
            Sketch_Draw_Rectangle(xl, zc - t / 2.0, xr, zc + t / 2.0, SKETCH_FILLER_COLOUR,
                                  SKETCH_FILLER_FILLING, 1, 0);
        if (!(a > 0.1)) continue;
        if (slope == 0.0) Joint_Elev_Weld_Layer(F);
        Joint_Elev_Web_Plate_Welds(F, x_near, x_other, right ? -1.0 : 1.0, zc, t, a,
                                   g.col_stiffener_full && reaches_far);
        Joint_Elev_Outline_Layer(F);
    }
}

// Doubler plate on the column web between the beam's flange levels, with
// its fillet weld around it, its two dimensions and the weld symbol.
void Draw_Column_Web_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    int exists = 0;
    double unused = 0.0;
    Plate_Rec P{};
    Joint_Get_Web_Plate(&g, F.side, 0, &exists, &unused, &P, 0);
    if (!exists || !(P.b > 0.1) || !(P.l > 0.1)) return;
    Joint_Sketch_Web_Plate_Caption(F, g.col_web_plates, P.t);
    const double a = g.col_web_plate_a;
    const double leg = a > 0.001 && a < P.t - 0.001 ? a * SQRT2 : 0.0;
    const double xc = F.x_col + F.h_col / 2.0, zc = F.z_T + E.h / 2.0;
    const double x1 = xc - P.b / 2.0, x2 = xc + P.b / 2.0, z1 = zc - P.l / 2.0, z2 = zc + P.l / 2.0;
    const double slope = Joint_Elev_Head_Slope(F);
    if (slope != 0.0) {
        // Under a sloped head the plate turns with it: its upper and lower
        // edges parallel to the head, its centre line through the beam's
        // middle at the side's column face.
        auto mid = [&](double x) { return zc + slope * (x - F.x_J); };
        auto quad = [&](double grow, int filling) {
            const double xa = x1 - grow, xb = x2 + grow, half = P.l / 2.0 + grow;
            const double xs[4] = {xa, xb, xb, xa},
                         zs[4] = {mid(xa) - half, mid(xb) - half, mid(xb) + half, mid(xa) + half};
            Sketch_Draw_Polygon(4, xs, zs, 2, filling, -1, -1);
            for (int k = 0; k < 4; k++) Form_Plot_Line(xs[k], zs[k], xs[(k + 1) % 4], zs[(k + 1) % 4], 0, 1);
        };
        if (leg > 0.1) quad(leg, SKETCH_MARK_FILLING);
        quad(0.0, SKETCH_BOLT_FILLING);
        const double x_h = x1 + 0.3 * P.b, z_w = mid(x1) - P.l / 2.0 + 0.3 * P.l;
        Joint_Sketch_Dimension(x_h, mid(x_h) - P.l / 2.0, x_h, mid(x_h) + P.l / 2.0, -2);
        Joint_Sketch_Dimension(x2, z_w, x1, z_w, -2);
        if (leg > 0.1) Sketch_Draw_Fillet_Weld_Symbol(x2, mid(x2) - P.l / 2.0, a, 0, F.u, -1, 1, 0);
        Form_Select_Plot_Pen(0);
        return;
    }
    if (leg > 0.1)
        Sketch_Draw_Rectangle(x1 - leg, z1 - leg, x2 + leg, z2 + leg, 2, SKETCH_MARK_FILLING, 1, 0);
    Sketch_Draw_Rectangle(x1, z1, x2, z2, 2, SKETCH_BOLT_FILLING, 1, 0);
    Joint_Sketch_Dimension(x1 + 0.3 * P.b, z1, x1 + 0.3 * P.b, z2, -2);
    Joint_Sketch_Dimension(x2, z1 + 0.3 * P.l, x1, z1 + 0.3 * P.l, -2);
    if (leg > 0.1) Sketch_Draw_Fillet_Weld_Symbol(x2, z1, a, 0, F.u, -1, 1, 0);
    Form_Select_Plot_Pen(0);
}

} // namespace

double Joint_Elev_End_Plate_T(const Joint_Side_Rec &s)
{
    return s.conn_type == JOINT_CONN_END_PLATE && s.end_plate.t > 0.001 ? s.end_plate.t : 0.0;
}

namespace {

// Tangent of the joint's column head angle (0 for a level head).
double Head_Tan(const Joint_Geom_Rec &g)
{
    const double t = std::tan(Joint_Calc_Column_Head_Angle(&g, 0));
    return std::isfinite(t) ? t : 0.0;
}

} // namespace

double Joint_Elev_Head_Slope(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!F.column || g.state != JOINT_T_JOINT) return 0.0;
    const double t = Head_Tan(g);
    return std::fabs(t) > 1e-9 ? -t : 0.0;
}

void Joint_Elev_Sloped_Web_Plate(const Joint_Sketch_Frame_Rec &F, double x1, double z1, double x2, double t,
                                 int fill, int filling)
{
    const double s = Joint_Elev_Head_Slope(F);
    const double z2 = z1 + s * (x2 - x1), h = t * std::sqrt(1.0 + s * s) / 2.0;
    const double xs[4] = {x1, x2, x2, x1}, zs[4] = {z1 - h, z2 - h, z2 + h, z1 + h};
    Joint_Elev_Outline_Layer(F);
    Sketch_Draw_Polygon(4, xs, zs, fill, filling, -1, -1);
    Joint_Elev_Weld_Layer(F);
    for (int k = 0; k < 4; k++) Form_Plot_Line(xs[k], zs[k], xs[(k + 1) % 4], zs[(k + 1) % 4], 0, 1);
}

void Joint_Elev_Sloped_Face_Welds(const Joint_Sketch_Frame_Rec &F, double x_face, double z, double t,
                                  double a, double into)
{
    if (!(a > 0.1)) return;
    constexpr double PI = 3.14159265358979323846;
    const double s = Joint_Elev_Head_Slope(F), h = t * std::sqrt(1.0 + s * s) / 2.0;
    // Angles counter-clockwise on the paper from +x (the paper's y is -z):
    // phi the plate's face leaving the flange face into the web. Each weld
    // fills the corner between the plate's face and the flange face; a
    // fillet of throat a in a corner of opening theta has legs a / cos(theta / 2).
    const double phi = into > 0.0 ? -std::atan(s) : PI - std::atan(s);
    double up_start = 0.0, up_open = 0.0, down_start = 0.0, down_open = 0.0;
    if (into > 0.0) {
        up_start = phi, up_open = PI / 2.0 - phi;
        down_start = -PI / 2.0, down_open = phi + PI / 2.0;
    } else {
        up_start = PI / 2.0, up_open = phi - PI / 2.0;
        down_start = phi, down_open = 1.5 * PI - phi;
    }
    Joint_Elev_Weld_Layer(F);
    Sketch_Draw_Weld_Triangle_Rotated(x_face, z - h, a / std::cos(up_open / 2.0), up_start, up_open, 2, 1, 0);
    Sketch_Draw_Weld_Triangle_Rotated(x_face, z + h, a / std::cos(down_open / 2.0), down_start, down_open, 2,
                                      1, 0);
}

double Joint_Elev_Column_Head(const Joint_Sketch_Frame_Rec &F, double x)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (g.state == JOINT_FRAME_CORNER) return F.z_T;
    if (g.state != JOINT_T_JOINT) return 0.0;
    // The head passes through the first drawn side's top edge at its column
    // face: the beam's top at its end, carried across an end plate along the
    // beam's inclination (the beam rises away from the column). The head
    // angle of the joint carries it to the other face, where it meets the
    // other side's top edge in the same way.
    const int a = F.drawn[0] ? 0 : 1;
    const Joint_Side_Rec &s = g.side[a];
    const double z_face = F.z_side[a] + std::tan(Joint_Elev_Beam_Angle(s)) * Joint_Elev_End_Plate_T(s);
    const double x_face = a == 0 ? F.x_col + F.h_col : F.x_col;
    return z_face + (x_face - x) * Head_Tan(g);
}

// A frame corner's column and a T-joint's column end at the beams' top (a
// T-joint's of the first variant at its sloped head).
double Joint_Elev_Column_Top(const Joint_Sketch_Frame_Rec &F)
{
    const int state = F.joint->geom.state;
    return state == JOINT_FRAME_CORNER || state == JOINT_T_JOINT ? Joint_Elev_Column_Head(F, F.x_J) : 0.0;
}

void Joint_Elev_Draw_Column(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    if (!F.column) return;
    const Joint_Geom_Rec &g = F.joint->geom;
    const Xsect_Rec &C = g.column;
    const double xa = F.x_col, xb = F.x_col + F.h_col;
    // The right beam (side 0) meets the bottom flange, the left beam the top
    // flange of the column.
    const double t_r = C.t_fu, t_l = C.t_fo;
    if (!F.first_pass) {
        // The second side of a drawing of both: its own stiffeners where its
        // beam stands at another level than the first side's.
        if (std::fabs(F.z_side[1] - F.z_side[0]) > 0.1 && Joint_Elev_Head_Slope(F) == 0.0)
            Draw_Flange_Level_Stiffeners(F, E, xa + t_l, xb - t_r, false);
        return;
    }
    const double z2 = F.z_H;
    const bool end = g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT;
    const double za = end ? Joint_Elev_Column_Head(F, xa) : 0.0,
                 zb = end ? Joint_Elev_Column_Head(F, xb) : 0.0;
    const bool sloped = Joint_Elev_Head_Slope(F) != 0.0;
    const double z1 = zb;
    const double xs[4] = {xa, xb, xb, xa}, zs[4] = {za, zb, z2, z2};
    Joint_Elev_Outline_Layer(F);
    Sketch_Draw_Polygon(4, xs, zs, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING, -1, -1);
    Column_Edges(F, xa, xb, za, zb, z2);
    auto head = [&](double x) { return sloped ? Joint_Elev_Column_Head(F, x) : z1; };
    // The flanges: boxes under a level head, quadrilaterals under a sloped one.
    Form_Select_Plot_Pen(SKETCH_FLANGE_COLOUR);
    Plot_Set_Filling(SKETCH_FLANGE_FILLING);
    auto flange = [&](double x1, double x2) {
        if (!sloped) {
            Plot_Draw_Box(x1, z1, x2, z2);
            return;
        }
        const double fx[4] = {x1, x2, x2, x1}, fz[4] = {head(x1), head(x2), z2, z2};
        Sketch_Draw_Polygon(4, fx, fz, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING, -1, -1);
    };
    if (t_l > 0.001) flange(xa, xa + t_l);
    if (t_r > 0.001) flange(xb - t_r, xb);
    for (double x : {xa, xa + t_l, xb - t_r, xb}) Form_Plot_Line(x, head(x), x, z2, 0, 2);
    if (end) Form_Plot_Line(xa, za, xb, zb, 0, 2);
    if (C.source == XSECT_SOURCE_LIBRARY) {
        char name[sizeof C.name + 1];
        Joint_Sketch_Profile_Name(C, name, sizeof name);
        Form_Select_Plot_Pen(0);
        const double x_far = F.x_J - F.d * F.h_col;
        Plot_Draw_Text_Centred_Vertical(x_far - 0.15 * F.u * F.d, F.z_H - 0.5 * F.u, name);
    }
    Draw_Column_Web_Plate(F, E);
    Draw_Flange_Level_Stiffeners(F, E, xa + t_l, xb - t_r, true);
    Form_Select_Plot_Pen(0);
}

void Joint_Elev_Draw_Cut_Line(const Joint_Sketch_Frame_Rec &F, double x1, double z1, double x2, double z2,
                              double offset, const char *label)
{
    Form_Select_Plot_Pen(SKETCH_PLATE_COLOUR);
    if (F.plot_file) {
        Plot_Set_Layer(4);
        Plot_Select_Pen(3);
        Plot_Select_Line_Type(2);
        Plot_Select_Font(4);
    }
    Plot_Draw_Section_Cut_Line(x1, z1, x2, z2, offset, label, label);
    if (F.plot_file) {
        Plot_Set_Layer(0);
        Plot_Select_Pen(2);
        Plot_Select_Line_Type(0);
        Plot_Select_Font(2);
        Plot_Set_Layer(2);
        Plot_Select_Pen(0);
    }
    Form_Select_Plot_Pen(0);
}

bool Joint_Elev_Second_Cut(const Joint_Sketch_Frame_Rec &F)
{
    return F.side == 1 && F.joint->geom.sides == 2 && F.side_arg == 2;
}

void Joint_Elev_Draw_Section_Marks(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const double w = E.t_p > 0.0 ? E.t_p : E.w_m / 2.0;
    const bool second = Joint_Elev_Second_Cut(F);
    const double x_m = second ? F.x_J - w - F.u : F.x_J + F.d * (w + F.u);
    const double offset = second ? 0.2 : -0.2 * F.d;
    const double z_low = E.z_U + 0.2 * F.u, z_up = F.z_T - E.o_t - 0.2 * F.u;
    Joint_Elev_Draw_Cut_Line(F, x_m, z_low, x_m, z_up, offset, second ? "B" : "A");
}

void Joint_Elev_Draw_Column_View(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &, double x_0)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    Joint_Elev_Draw_Column_Cut(F, x_0, Joint_Elev_Column_Top(F), F.z_H,
                               g.state == JOINT_FRAME_CORNER || F.col_proj > 0.1, true);
}

void Joint_Elev_Draw_Column_Cut(const Joint_Sketch_Frame_Rec &F, double x_0, double z1, double z2,
                                bool top_edge, bool column)
{
    const Xsect_Rec &C = F.joint->geom.column;
    Form_Select_Plot_Pen(0);
    Plot_Printf(x_0, -0.4 * F.u, 0, 4, "%s", Joint_Elev_Second_Cut(F) ? "Schnitt B-B" : "Schnitt A-A");
    Joint_Elev_Outline_Layer(F);
    if (!column) return;
    const double b_c = C.b_fu > 0.1 ? C.b_fu : C.b_fo;
    const double xs[4] = {x_0 - b_c / 2.0, x_0 - b_c / 2.0, x_0 + b_c / 2.0, x_0 + b_c / 2.0};
    const double zs[4] = {z1, z2, z2, z1};
    Sketch_Draw_Polygon(4, xs, zs, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING, -1, -1);
    Joint_Elev_Hidden_Lines(F);
    Form_Plot_Line(xs[1], zs[1], xs[2], zs[2], SKETCH_BEAM_COLOUR, 1);
    Form_Plot_Line(xs[3], zs[3], xs[0], zs[0], SKETCH_BEAM_COLOUR, 1);
    Joint_Elev_Solid_Lines(F);
    Form_Plot_Line(xs[0], zs[0], xs[1], zs[1], 0, 2);
    Form_Plot_Line(xs[2], zs[2], xs[3], zs[3], 0, 2);
    if (top_edge) Form_Plot_Line(xs[3], zs[3], xs[0], zs[0], 0, 2);
    // The web behind the flange, hidden.
    Plot_Set_Line_Type(1);
    Joint_Elev_Hidden_Lines(F);
    Form_Plot_Line(x_0 - C.t_w / 2.0, z1, x_0 - C.t_w / 2.0, z2, SKETCH_FLANGE_COLOUR, 1);
    Form_Plot_Line(x_0 + C.t_w / 2.0, z1, x_0 + C.t_w / 2.0, z2, SKETCH_FLANGE_COLOUR, 1);
    Plot_Set_Line_Type(0);
    Joint_Elev_Solid_Lines(F);
}
