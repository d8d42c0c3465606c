// Elevation of the joints with a column, end plates or welded beam ends:
// extents, the beam ends with their haunches, web stiffeners and ribs, the
// choice of the connection details, end plates with their welds and bolt
// rows, and welded beam ends.
#include "stahl_ec3/anschluss/sketch/skizze_elev.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_text.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze_ansicht.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_winkel.h"
#include "stahl_ec3/anschluss/sketch/skizze_ecke.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "ui/plotpens.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT2 = 1.4142135623730951;
constexpr int WELD_COLOUR = 2;

bool Covered(const Joint_Geom_Rec &g, int side_arg, int s)
{
    if (s == 0 && g.sides == 1) return false;
    if (s == 1 && g.sides == 0) return false;
    if (g.sides == 2 && side_arg != 2 && side_arg != s) return false;
    return true;
}

bool Has_Column(const Joint_Geom_Rec &g) { return g.state != JOINT_BEAM_SPLICE; }

double End_Plate_T(const Joint_Side_Rec &s) { return Joint_Elev_End_Plate_T(s); }

// The level offset of the two beams (side 1's top below side 0's) where
// both sides of a joint with a column stand in one drawing; 0 otherwise.
double Side_Offset(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!F.column || !F.drawn[0] || !F.drawn[1] || !std::isfinite(g.side_offset)) return 0.0;
    return g.side_offset;
}

double Inter_Plate_T(const Joint_Geom_Rec &g)
{
    return g.state == JOINT_BEAM_SPLICE && g.inter_plate.t > 0.1 ? g.inter_plate.t : 0.0;
}

double Haunch_Depth(const Joint_Side_Rec &s)
{
    if (!s.haunched || !(s.haunch_length > 0.1)) return 0.0;
    const double h_v = Joint_Calc_Haunch_Height(s.haunch_length, 0.0, s.haunch_incl_deg, nullptr);
    return std::isfinite(h_v) && h_v > 0.0 ? h_v : 0.0;
}

// A weld triangle of the side pass: side 1 mirrors the start angle about the
// vertical (the opening keeps its size).
void Weld(const Joint_Sketch_Frame_Rec &F, double x, double z, double leg, double start, double opening)
{
    if (F.d < 0.0) start = PI - start - opening;
    Sketch_Draw_Weld_Triangle_Rotated(x, z, leg, start, opening, WELD_COLOUR, 1, 0);
}

// Orientation codes of the weld symbols of side 0, mirrored for side 1.
int Orient(const Joint_Sketch_Frame_Rec &F, int q)
{
    if (F.d > 0.0) return q;
    return q == 0 ? 1 : q == 3 ? 2 : q == 1 ? 0 : 3;
}

void Fillet_Symbol(const Joint_Sketch_Frame_Rec &F, double x, double z, double a, int q)
{
    Sketch_Draw_Fillet_Weld_Symbol(x, z, a, Orient(F, q), F.u, -1, 1, 0);
}

void Double_Symbol(const Joint_Sketch_Frame_Rec &F, double x, double z, double a, int q)
{
    Sketch_Draw_Double_Fillet_Weld_Symbol(x, z, a, Orient(F, q), F.u, -1, 1, 0);
}

void Weld_Layer(const Joint_Sketch_Frame_Rec &F) { Joint_Elev_Weld_Layer(F); }

void Outline_Layer(const Joint_Sketch_Frame_Rec &F) { Joint_Elev_Outline_Layer(F); }

// A quadrilateral filled in a colour pair and outlined edge by edge.
void Quad(const double *xs, const double *zs, int colour, int filling, int outline, int pen)
{
    Sketch_Draw_Polygon(4, xs, zs, colour, filling, -1, -1);
    for (int k = 0; k < 4; k++) Form_Plot_Line(xs[k], zs[k], xs[(k + 1) % 4], zs[(k + 1) % 4], outline, pen);
}

// Haunch under the beam end (horizontal beam): the triangle from the beam's
// bottom at its end down by h_v and out along the beam by L_v, with the
// haunch flange along its sloping edge, and its depth at the joint.
void Draw_Haunch(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Side_Rec &s = *E.side;
    const double a_v = s.haunch_incl_deg * PI / 180.0;
    if (!(E.h_v > 0.0) || std::fabs(std::sin(a_v)) < 1e-9 || std::fabs(std::cos(a_v)) < 1e-9) return;
    const double L_v = s.haunch_length, d = F.d;
    const double x1 = E.x_p, z1 = E.z_U;
    const double t_b = std::tan(Joint_Elev_Beam_Angle(s));
    const double P1[2] = {x1, z1}, P2[2] = {x1, z1 + E.h_v}, P3[2] = {x1 + d * L_v, z1 - t_b * L_v};
    const double xs[3] = {P1[0], P2[0], P3[0]}, zs[3] = {P1[1], P2[1], P3[1]};
    Sketch_Draw_Polygon(3, xs, zs, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING, -1, -1);
    if (s.haunch_t_f > 0.001) {
        const double P4[2] = {P3[0] - d * s.haunch_t_f / std::sin(a_v), P3[1]};
        const double P5[2] = {x1, P2[1] - s.haunch_t_f / std::cos(a_v)};
        const double fx[4] = {P2[0], P3[0], P4[0], P5[0]}, fz[4] = {P2[1], P3[1], P4[1], P5[1]};
        Sketch_Draw_Polygon(4, fx, fz, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING, -1, -1);
        Form_Plot_Line(P4[0], P4[1], P5[0], P5[1], 0, 2);
    }
    Form_Plot_Line(P1[0], P1[1], P2[0], P2[1], 0, 2);
    Form_Plot_Line(P2[0], P2[1], P3[0], P3[1], 0, 2);
    Joint_Sketch_Dimension(P3[0] + d * 0.6 * F.u, P3[1], P3[0] + d * 0.6 * F.u, P2[1], 0);
}

// Transverse web stiffener of the beam at the end of the haunch (at L_v from
// the beam end), with its flange and web welds.
void Draw_Web_Stiffener(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Side_Rec &s = *E.side;
    const Joint_Geom_Rec &g = F.joint->geom;
    // The head plate of a welded frame corner takes the stiffener's place.
    if (!s.ribs || !(s.rib.t > 0.001)) return;
    if (g.state == JOINT_FRAME_CORNER && g.variant == 1 && s.conn_type == JOINT_CONN_WELDED &&
        s.beam_end_plate_splice)
        return;
    const double d = F.d, t = s.rib.t;
    const double l = s.rib.l >= 0.1 ? s.rib.l : E.h - E.t_fo - E.t_fu;
    Outline_Layer(F);
    const double xa = E.x_p + d * s.haunch_length, xb = xa + d * t;
    const double z4 = E.z_U - E.t_fu, z7 = z4 - l;
    const double xs[4] = {xa, xb, xb, xa}, zs[4] = {z4, z4, z7, z7};
    Sketch_Draw_Polygon(4, xs, zs, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING, -1, -1);
    const double px[5] = {xa, xb, xb, xa, xa}, pz[5] = {z4, z4, z7, z7, z4};
    Form_Select_Plot_Pen(0);
    Plot_Draw_Polyline(5, px, pz);
    Weld_Layer(F);
    if (s.rib_a_f > 0.001) {
        const double k = s.rib_a_f * SQRT2;
        Weld(F, xb, z4, k, 0.0, PI / 2.0);
        Weld(F, xa, z4, k, PI / 2.0, PI / 2.0);
        Fillet_Symbol(F, xa - d * k / 2.0, z4 - k / 2.0, s.rib_a_f, 1);
        if (s.rib_full) {
            Weld(F, xa, z7, k, PI, PI / 2.0);
            Weld(F, xb, z7, k, 1.5 * PI, PI / 2.0);
        }
    }
    if (s.rib_a_w > 0.001) Double_Symbol(F, xb, (z4 + z7) / 2.0, s.rib_a_w, s.incl_deg > 0.1 ? 0 : 3);
}

// Triangular ribs on the end plate (or column) face above and below the beam.
void Draw_Ribs(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Side_Rec &s = *E.side;
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!s.rib_plate || s.conn_type == JOINT_CONN_CLEATS || s.haunched || s.inclined) return;
    if (g.state == JOINT_FRAME_CORNER) return;
    const double l_r = s.tri_rib.l;
    if (!(l_r > 0.1)) return;
    const double c = s.tri_rib_cut >= 0.1 ? s.tri_rib_cut : 1.5 * SQRT2 * s.weld[0].a;
    const double b = s.tri_rib.b >= 0.1 ? s.tri_rib.b : l_r;
    const double d = F.d;
    const bool plate = s.conn_type == JOINT_CONN_END_PLATE;
    FILE *out = plot_window.plot_doc_stream;
    Util_Fprintf(out, " 4 %d\n", 2);
    auto rib = [&](double x4, double z, double dz) {
        const double xs[4] = {x4, x4, x4 + d * b, x4 + d * c};
        const double zs[4] = {z + dz * c, z + dz * l_r, z, z};
        Sketch_Draw_Polygon(4, xs, zs, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING, -1, -1);
        const double px[5] = {xs[0], xs[1], xs[2], xs[3], xs[0]}, pz[5] = {zs[0], zs[1], zs[2], zs[3], zs[0]};
        Form_Select_Plot_Pen(0);
        Plot_Draw_Polyline(5, px, pz);
    };
    if (g.state == JOINT_BEAM_TO_COLUMN) rib(E.x_p - (plate && E.o_t < 0.1 ? d * E.t_p : 0.0), F.z_T, -1.0);
    rib(E.x_p - (plate && E.o_b < 0.1 ? d * E.t_p : 0.0), E.z_U, 1.0);
    Util_Fprintf(out, " 4 %d\n", 1);
}

// The beam end: the beam from its end face out to L_draw, flanges, outline
// and the profile name at the far end; haunch first, stiffener and ribs after.
void Draw_Beam_End(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    // An inclined beam rises away from the joint on either side.
    const double d = F.d, x0 = E.x_p, x3 = x0 + d * F.L_draw;
    const double rise = std::tan(Joint_Elev_Beam_Angle(*E.side)) * F.L_draw;
    const double z3 = F.z_T - rise, z2 = E.z_U - rise;
    Draw_Haunch(F, E);
    const double xs[4] = {x0, x0, x3, x3}, zs[4] = {F.z_T, E.z_U, z2, z3};
    Sketch_Draw_Polygon(4, xs, zs, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING, -1, -1);
    if (F.plot_file) {
        Plot_Select_Pen(6);
        Plot_Select_Line_Type(3);
        Plot_Select_Pen(2);
        Plot_Select_Line_Type(0);
    }
    if (Xsect_Is_In_Class(4, E.S->type)) {
        Joint_Sketch_Flange_Strip(x0, F.z_T, x3, z3, E.t_fo, 1.0);
        Joint_Sketch_Flange_Strip(x0, E.z_U, x3, z2, E.t_fu, -1.0);
    }
    Form_Plot_Line(x0, E.z_U, x3, z2, 0, 2);
    Form_Plot_Line(x3, z3, x0, F.z_T, 0, 2);
    Form_Plot_Line(x0, F.z_T, x0, E.z_U, 0, 2);
    const Xsect_Rec &B = E.side->section;
    if (B.source == XSECT_SOURCE_LIBRARY) {
        char name[sizeof B.name + 1];
        Joint_Sketch_Profile_Name(B, name, sizeof name);
        Form_Select_Plot_Pen(0);
        Plot_Printf(x3, z3, 2, d > 0.0 ? 1 : 3, "%s", name);
    }
    if (Joint_Elev_Head_Plate_Form(F.joint->geom, *E.side)) Joint_Elev_Draw_Head_Plate(F, *E.side, x0, E.z_U);
    Draw_Web_Stiffener(F, E);
    Draw_Ribs(F, E);
}

// End plate of an end-plate side and the fillet welds of the beam to it.
void Draw_End_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Side_Rec &s = *E.side;
    const double d = F.d;
    if (F.plot_file) {
        Plot_Select_Pen(3);
        if (F.side == 1) Plot_Set_Layer(0);
    }
    const double xa = F.x_J + d * E.w_m / 2.0, xb = E.x_p;
    const double za = F.z_T - E.o_t, zb = za + E.l_p;
    const double xs[4] = {xa, xb, xb, xa}, zs[4] = {za, za, zb, zb};
    Quad(xs, zs, SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, 0, 1);

    double r_o = 0.0, r_u = 0.0;
    Xsect_Get_Corner_Sizes(E.S, &r_o, &r_u, nullptr);
    Weld_Layer(F);
    const double a_o = s.weld[0].a, a_w = s.weld[1].a, a_u = s.weld[2].a;
    const double x_p = E.x_p, z_T = F.z_T, z_U = E.z_U;
    // psi: the flange's angle to the plate's normal (the beam's inclination);
    // in a corner of opening theta a fillet of throat a has legs a / cos(theta / 2).
    const double psi = Joint_Elev_Beam_Angle(s);
    const double acute = PI / 2.0 - psi, obtuse = PI / 2.0 + psi;
    auto leg = [](double a, double theta) { return a / std::cos(theta / 2.0); };
    if (a_o > 0.001) {
        if (E.o_t + 0.001 >= r_o) {
            const double k = leg(a_o, acute);
            Weld(F, x_p, z_T, k, psi, acute);
            Fillet_Symbol(F, x_p - d * k / 2.0, z_T - k / 2.0, a_o, 0);
        } else {
            if (E.o_t > -0.001)
                Weld(F, x_p, z_T, a_o, 1.5 * PI, obtuse);
            else
                Weld(F, x_p, za, a_o, PI / 2.0, PI / 2.0);
            Fillet_Symbol(F, x_p, z_T, a_o, 0);
        }
        if (E.o_t > -E.t_fo) {
            const double k = leg(a_o, obtuse);
            Weld(F, x_p, z_T + E.t_fo, k, 1.5 * PI, obtuse);
            Fillet_Symbol(F, x_p - d * k / 2.0, z_T + E.t_fo + k / 2.0, a_o, 3);
        }
    }
    if (a_u > 0.001) {
        if (E.o_b + 0.001 < r_u) {
            if (E.o_b > -0.001)
                Weld(F, x_p, z_U, a_u, psi, acute);
            else
                Weld(F, x_p, zb, a_u, 1.5 * PI, PI / 2.0);
            Fillet_Symbol(F, x_p, z_U, a_u, 3);
        } else {
            const double k = leg(a_u, obtuse);
            Weld(F, x_p, z_U, k, 1.5 * PI, obtuse);
            Fillet_Symbol(F, x_p - d * k / 2.0, z_U + k / 2.0, a_u, 3);
        }
        if (E.o_b > -E.t_fu) {
            const double k = leg(a_u, acute);
            Weld(F, x_p, z_U - E.t_fu, k, psi, acute);
            Fillet_Symbol(F, x_p - d * k / 2.0, z_U - E.t_fu - k / 2.0, a_u, 0);
        }
    }
    if (a_w > 0.001) Double_Symbol(F, x_p, z_T + E.h / 2.0, a_w, 3);
    Outline_Layer(F);
}

// Bolt rows of an end plate seen from the side: from the plate's face through
// the part it bears against (column flange or the facing end plate) and the
// backing plate behind that part, which is drawn at each row.
void Draw_Bolt_Rows(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Side_Rec &s = *E.side;
    const Joint_Geom_Rec &g = F.joint->geom;
    double c = 0.0;
    if (Has_Column(g))
        c = F.side == 0 ? g.column.t_fu : g.column.t_fo;
    else
        c = End_Plate_T(g.side[1 - F.side]);
    Weld_Layer(F);
    const Bolt_Rec &b = s.bolt;
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    const double t_bp = s.filler_plate && s.filler.t > 0.1 ? s.filler.t : 0.0, l_bp = s.filler.l;
    const double x_back = F.x_J - F.d * (E.w_m / 2.0 + c), x_far = x_back - F.d * t_bp;
    double z = F.z_T - E.o_t + s.e_o;
    const int rows = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    for (int r = 0; r < rows; r++) {
        if (s.row_bolts[r] > 0) {
            if (t_bp > 0.0 && l_bp > 0.1)
                Sketch_Draw_Rectangle(std::min(x_back, x_far), z - l_bp / 2.0, std::max(x_back, x_far),
                                      z + l_bp / 2.0, 2, SKETCH_BOLT_FILLING, 1, 0);
            if (F.d > 0.0)
                Sketch_Draw_Bolt_Side_View(E.x_p, z, x_far, z, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m,
                                           t_head, b.washer_t, b.washer_d / 2.0, 0, SKETCH_BOLT_COLOUR,
                                           SKETCH_BOLT_FILLING, 1);
            else
                Sketch_Draw_Bolt_Side_View(x_far, z, E.x_p, z, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m,
                                           t_head, b.washer_t, b.washer_d / 2.0, 2, SKETCH_BOLT_COLOUR,
                                           SKETCH_BOLT_FILLING, 1);
        }
        if (r < rows - 1) z += s.row_pitch[r];
    }
    Outline_Layer(F);
}

// Intermediate plate of a beam splice between the two beam ends.
void Draw_Inter_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!(E.w_m > 0.1)) return;
    const double l = g.inter_plate.l > 0.1 ? g.inter_plate.l : g.inter_plate_h_o + E.h + g.inter_plate_h_u;
    const double za = F.z_T - g.inter_plate_h_o;
    const double xs[4] = {F.x_J - E.w_m / 2.0, F.x_J + E.w_m / 2.0, F.x_J + E.w_m / 2.0, F.x_J - E.w_m / 2.0};
    const double zs[4] = {za, za, za + l, za + l};
    Quad(xs, zs, SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, 0, 1);
}

// Fillet welds of a welded beam end at the face x (plate face or column
// flange): on the outer and inner face of each flange. top_leg limits the
// top flange's legs (a column stiffener there), 0 for none.
void Draw_Face_Welds(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E, double x, double top_leg)
{
    const Joint_Side_Rec &s = *E.side;
    const double a_o = s.weld[0].a, a_u = s.weld[2].a;
    // The inclined flange meets the face at pi/2 - psi on its outer side of
    // the top flange and the inner side of the bottom one.
    const double psi = Joint_Elev_Beam_Angle(s);
    const double acute = PI / 2.0 - psi, obtuse = PI / 2.0 + psi;
    auto leg = [&](double a, double theta, bool top) {
        const double k = a / std::cos(theta / 2.0);
        return top && top_leg > 0.0 ? std::min(k, top_leg) : k;
    };
    if (a_o > 0.001) {
        Weld(F, x, F.z_T, leg(a_o, acute, true), psi, acute);
        Weld(F, x, F.z_T + E.t_fo, leg(a_o, obtuse, true), 1.5 * PI, obtuse);
    }
    if (a_u > 0.001) {
        Weld(F, x, E.z_U, leg(a_u, obtuse, false), 1.5 * PI, obtuse);
        Weld(F, x, E.z_U - E.t_fu, leg(a_u, acute, false), psi, acute);
    }
}

// Two beam ends welded together at the joint line: back-to-back welds on
// the outer faces of the flanges (half size for flange-weld kind 1), for
// kinds 1 and 2 also on the inner faces; drawn once, in the pass of side 0.
void Draw_Beam_To_Beam_Welds(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Side_Rec &s = *E.side;
    const int kind = s.weld_both_sides;
    const double k = kind == 1 ? 0.5 : 1.0, x = F.x_J;
    const double a_o = s.weld[0].a, a_w = s.weld[1].a, a_u = s.weld[2].a;
    if (a_o > 0.001) {
        Sketch_Draw_Weld_Triangle_Rotated(x, F.z_T, a_o * k, 1.5 * PI, PI / 2.0, WELD_COLOUR, 1, 0);
        Sketch_Draw_Weld_Triangle_Rotated(x, F.z_T, a_o * k, -PI / 2.0, -PI / 2.0, WELD_COLOUR, 1, 0);
        if (kind == 0) Sketch_Draw_Fillet_Weld_Symbol(x, F.z_T, a_o, 0, F.u, -1, 1, 0);
        if (kind == 1 || kind == 2) {
            Sketch_Draw_Weld_Triangle_Rotated(x, F.z_T + E.t_fo, a_o, 0.0, PI / 2.0, WELD_COLOUR, 1, 0);
            Sketch_Draw_Weld_Triangle_Rotated(x, F.z_T + E.t_fo, a_o, PI, -PI / 2.0, WELD_COLOUR, 1, 0);
            if (kind == 2) Sketch_Draw_Double_Fillet_Weld_Symbol(x, F.z_T + E.t_fo, a_o, 0, F.u, -1, 1, 0);
        }
    }
    if (a_u > 0.001) {
        Sketch_Draw_Weld_Triangle_Rotated(x, E.z_U, a_u * k, PI / 2.0, -PI / 2.0, WELD_COLOUR, 1, 0);
        Sketch_Draw_Weld_Triangle_Rotated(x, E.z_U, a_u * k, PI / 2.0, PI / 2.0, WELD_COLOUR, 1, 0);
        if (kind == 0) Sketch_Draw_Fillet_Weld_Symbol(x, E.z_U, a_u, 3, F.u, -1, 1, 0);
        if (kind == 1 || kind == 2) {
            Sketch_Draw_Weld_Triangle_Rotated(x, E.z_U - E.t_fu, a_u, 0.0, -PI / 2.0, WELD_COLOUR, 1, 0);
            Sketch_Draw_Weld_Triangle_Rotated(x, E.z_U - E.t_fu, a_u, PI, PI / 2.0, WELD_COLOUR, 1, 0);
            if (kind == 2) Sketch_Draw_Double_Fillet_Weld_Symbol(x, E.z_U - E.t_fu, a_u, 3, F.u, -1, 1, 0);
        }
    }
    if (kind != 1 && a_w > 0.001)
        Sketch_Draw_Double_Fillet_Weld_Symbol(x, F.z_T + E.h / 2.0, a_w, 3, F.u, -1, 1, 0);
}

// Welded beam end: the intermediate plate of a splice, then the welds of
// the beam to the plate, the column flange or the other beam end.
void Draw_Welded_End(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Joint_Side_Rec &s = *E.side;
    const double a_o = s.weld[0].a, a_w = s.weld[1].a, a_u = s.weld[2].a, d = F.d;
    const double c45 = std::cos(PI / 4.0);
    if (g.state == JOINT_BEAM_SPLICE && F.side == 0) Draw_Inter_Plate(F, E);
    Weld_Layer(F);
    if (Has_Column(g)) {
        // At the column flange; a column stiffener limits the top flange's
        // legs to its thickness and the flange's.
        double limit = 0.0;
        if (g.col_stiffeners && g.col_stiffener.t > 0.1) limit = std::min(g.col_stiffener.t, E.t_fo);
        Draw_Face_Welds(F, E, E.x_p, limit);
        const int q = F.side;
        if (a_o > 0.001)
            Sketch_Draw_Double_Fillet_Weld_Symbol(E.x_p + d * a_o * c45, F.z_T + E.t_fo + a_o * c45, a_o, q,
                                                  F.u, -1, 1, 0);
        if (a_u > 0.001)
            Sketch_Draw_Double_Fillet_Weld_Symbol(E.x_p + d * a_u * c45, E.z_U - E.t_fu - a_u * c45, a_u, q,
                                                  F.u, -1, 1, 0);
        if (a_w > 0.001)
            Sketch_Draw_Double_Fillet_Weld_Symbol(E.x_p, F.z_T + E.h / 2.0, a_w, q, F.u, -1, 1, 0);
    } else if (E.w_m > 0.1) {
        // Both faces of the intermediate plate are welded; the symbols stand
        // at the right face only.
        Draw_Face_Welds(F, E, E.x_p, 0.0);
        if (F.side == 0) {
            if (a_o > 0.001) Double_Symbol(F, E.x_p + a_o * c45, F.z_T + E.t_fo + a_o * c45, a_o, 3);
            if (a_u > 0.001) Double_Symbol(F, E.x_p + a_u * c45, E.z_U - E.t_fu - a_u * c45, a_u, 0);
            if (a_w > 0.001) Double_Symbol(F, E.x_p, F.z_T + 0.7 * E.h, a_w, 0);
        }
    } else if (F.side == 0) {
        Draw_Beam_To_Beam_Welds(F, E);
    }
    Outline_Layer(F);
}

// Flange cleats on the top and bottom flange (views A of the cleat
// sections), and with one side drawn the labels of the top cleat's legs.
void Draw_Cleats(const Joint_Sketch_Frame_Rec &F, const Joint_Elev_Side_Rec &E)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    Joint_Sketch_Draw_Cleat_Section(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g, F.x_J, F.z_T, F.u, F.side,
                                    nullptr, JOINT_CLEAT_VIEW_A);
    Joint_Sketch_Draw_Cleat_Section(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g, F.x_J, E.z_U, F.u, F.side,
                                    nullptr, JOINT_CLEAT_VIEW_A | JOINT_CLEAT_AT_BOTTOM);
    if (F.side_arg == 2) return;
    const Xsect_Rec &A = E.side->section2;
    const double d = F.d, u = F.u;
    const double l1 = A.h, l2 = A.b_fo, t = A.t_w;
    Form_Select_Plot_Pen(0);
    const double x2 = F.x_J + d * t, z2 = F.z_T - l2;
    Form_Plot_Line(x2, z2, x2 + d * 0.3 * u, z2 - 0.6 * u, 0, 1);
    if (F.side == 1)
        Plot_Draw_Text_At(x2 - 1.7 * u, z2 - 0.5 * u, "Schenkel 2");
    else
        Plot_Draw_Text_At(x2 + 0.3 * u, z2 - 0.7 * u, "Schenkel 2");
    const double x1 = F.x_J + d * l1, z1 = F.z_T - t;
    Form_Plot_Line(x1, z1, x1 + d * 0.3 * u, z1 - 0.6 * u, 0, 1);
    Plot_Draw_Text_Right_Aligned(x1 + d * 0.3 * u, z1 - 0.7 * u, "Schenkel 1");
}

} // namespace

void Joint_Elev_Draw_Side_Label(const Joint_Sketch_Frame_Rec &F)
{
    if (F.side_arg == 2) return;
    char text[80];
    Joint_Sketch_Side_Label(*F.joint, F.joint->geom.side[F.side], 0, text, sizeof text);
    if (!text[0]) return;
    Form_Select_Plot_Pen(0);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 7);
    Plot_Printf(F.x_J + F.d * 0.5 * F.L_draw, F.z_H + 1.2 * F.u, 0, 4, "%s", text);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
}

Joint_Elev_Side_Rec Joint_Elev_Side_Values(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    Joint_Elev_Side_Rec E{};
    E.side = &g.side[F.side];
    E.S = &Joint_Sketch_Joint_Section(*E.side);
    E.h = E.S->h;
    E.t_fo = E.S->t_fo;
    E.t_fu = E.S->t_fu;
    E.b_fo = E.S->b_fo;
    E.t_w = E.S->t_w;
    E.t_p = End_Plate_T(*E.side);
    if (E.t_p > 0.0) {
        E.o_t = E.side->end_plate_h_o;
        E.o_b = E.side->end_plate_h_u;
        E.l_p = E.side->end_plate.l > 0.1 ? E.side->end_plate.l : E.o_t + E.h + E.o_b;
    }
    E.w_m = Inter_Plate_T(g);
    E.h_v = Haunch_Depth(*E.side);
    E.x_p = F.x_J + F.d * (E.w_m / 2.0 + E.t_p);
    if (E.side->conn_type == JOINT_CONN_CLEATS && E.side->cleat_gap > 0.0) E.x_p += F.d * E.side->cleat_gap;
    E.z_U = F.z_T + E.h;
    return E;
}

bool Joint_Elev_Extents(Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const bool col = Has_Column(g);
    // The sides drawn: both in one drawing, or the one named.
    // A beam splice always shows both beam ends.
    const bool s0 = !col || Covered(g, F.side_arg, 0), s1 = !col || Covered(g, F.side_arg, 1);
    F.drawn[0] = s0;
    F.drawn[1] = s1;
    if (!s0 && !s1) return false;
    // The beam on or over the column, or at a mitred column head.
    if (Joint_Elev_Form(g) != JOINT_ELEV_AT_FACE) {
        const bool ok = Joint_Elev_Corner_Extents(F);
        F.z_side[0] = F.z_side[1] = F.z_T;
        return ok;
    }
    double h = 0.0, o_t = 0.0, o_b = 0.0, h_v = 0.0, b = 0.0, t_p[2] = {0.0, 0.0};
    double slope_up = 0.0, slope_down = 0.0; // rise and fall of the beams per mm away from the joint
    for (int s = 0; s < 2; s++) {
        if (!(s == 0 ? s0 : s1)) continue;
        const Joint_Side_Rec &side = g.side[s];
        if (side.conn_type == JOINT_CONN_COVER_PLATES) return false;
        if (side.conn_type == JOINT_CONN_CLEATS) {
            // The cleats' standing legs reach above and below the beam.
            if (!col) return false;
            o_t = std::max(o_t, side.section2.b_fo);
            o_b = std::max(o_b, side.section2.b_fo);
        }
        const Xsect_Rec &S = Joint_Sketch_Joint_Section(side);
        if (!(S.h > 0.1)) return false;
        h = std::max(h, S.h);
        b = std::max({b, S.b_fo, S.b_fu});
        t_p[s] = End_Plate_T(side);
        if (t_p[s] > 0.0) {
            o_t = std::max(o_t, side.end_plate_h_o);
            o_b = std::max(o_b, side.end_plate_h_u);
        }
        h_v = std::max(h_v, Haunch_Depth(side));
        const double t_b = std::tan(Joint_Elev_Beam_Angle(side));
        if (!std::isfinite(t_b) || !(std::fabs(t_b) < 6.0)) return false;
        slope_up = std::max(slope_up, t_b);
        slope_down = std::max(slope_down, -t_b);
    }
    F.column = col;
    F.h_col = col ? g.column.h : 0.0;
    if (col && !(F.h_col > 0.1)) return false;
    const double w_m = Inter_Plate_T(g);
    if (w_m > 0.0) {
        o_t = std::max(o_t, g.inter_plate_h_o);
        o_b = std::max(o_b, g.inter_plate_h_u);
    }
    F.L_draw = std::max(h, 1.5 * std::max(g.side[0].haunch_length, g.side[1].haunch_length));
    // A head plate across the beam stands within the drawn length.
    for (int s = 0; s < 2; s++)
        if (F.drawn[s] && Joint_Elev_Head_Plate_Form(g, g.side[s]))
            F.L_draw = std::max(F.L_draw, h / 2.0 + g.side[s].haunch_length + g.side[s].beam_end_plate.t);
    // The column runs half a beam depth beyond the beam and its end plates;
    // a frame corner ends at the beam's top.
    F.col_proj = col ? 0.5 * h : 0.0;
    const double top =
        std::max(o_t, g.state == JOINT_BEAM_TO_COLUMN ? F.col_proj : 0.0) + slope_up * F.L_draw;
    F.z_T = top;
    F.z_H = top + h + std::max({o_b, h_v, col ? F.col_proj : 0.0}) + slope_down * F.L_draw;
    const double left = s1 ? F.L_draw + t_p[1] + w_m / 2.0 : 0.0;
    F.x_col = left;
    // Each beam at its own level: side 1's top the side offset below side
    // 0's, the higher one at the top of the drawing; then everything goes
    // down as far as a column head sloping above the beams needs.
    const double e = Side_Offset(F);
    F.z_side[0] = top + std::max(0.0, -e);
    F.z_side[1] = top + std::max(0.0, e);
    F.z_H += std::fabs(e);
    if (col) {
        const double head =
            std::min(Joint_Elev_Column_Head(F, F.x_col), Joint_Elev_Column_Head(F, F.x_col + F.h_col));
        if (head < 0.0) {
            for (double &z : F.z_side) z -= head;
            F.z_H -= head;
        }
    }
    F.z_T = F.z_side[s0 ? 0 : 1];
    const double right_end = left + F.h_col + (s0 ? F.L_draw + t_p[0] + w_m / 2.0 : 0.0);
    F.extent = right_end;
    // The views of each side drawn, one after the other: the column cut
    // (with a column) and the beam section.
    const double gap = 1.5 * h;
    const double b_c = col ? std::max(g.column.b_fo, g.column.b_fu) : 0.0;
    double x = right_end;
    for (int s = 0; s < 2; s++) {
        if (!F.drawn[s]) continue;
        if (col) {
            F.x_view[s][0] = x + gap + b_c / 2.0;
            x += gap + b_c;
        }
        F.x_view[s][1] = x + gap + b / 2.0;
        x += gap + b;
    }
    F.half_depth = h / 2.0;
    F.room = x - right_end;
    F.X = x;
    return std::isfinite(F.X) && std::isfinite(F.z_H);
}

void Joint_Elev_Draw_Side(Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (Joint_Elev_Form(g) != JOINT_ELEV_AT_FACE) {
        Joint_Elev_Corner_Draw_Side(F);
        return;
    }
    const Joint_Elev_Side_Rec E = Joint_Elev_Side_Values(F);
    Joint_Elev_Draw_Column(F, E);
    Joint_Elev_Draw_Column_Parts(F, E);
    Draw_Beam_End(F, E);
    switch (E.side->conn_type) {
    case JOINT_CONN_END_PLATE:
        // A splice draws its intermediate plate with the first side.
        if (F.side == 0 && g.state == JOINT_BEAM_SPLICE) Draw_Inter_Plate(F, E);
        Draw_End_Plate(F, E);
        Draw_Bolt_Rows(F, E);
        break;
    case JOINT_CONN_WELDED:
        Draw_Welded_End(F, E);
        break;
    case JOINT_CONN_CLEATS:
        Draw_Cleats(F, E);
        break;
    default:
        break;
    }
    Joint_Elev_Draw_Angle_Labels(F, *E.side, E.x_p, E.t_fo, E.t_fu, E.z_U, F.L_draw);
    Joint_Elev_Draw_Side_Label(F);
    if (F.column) Joint_Elev_Draw_Section_Marks(F, E);
    // Both sides in one drawing at different levels: the offset from the
    // right beam's top to the left one's, dimensioned beyond the right beam.
    const double e = Side_Offset(F);
    if (F.side == 0 && std::fabs(e) > 0.1) {
        const double x = F.x_J + F.L_draw + 0.6 * F.u;
        if (e > 0.0)
            Joint_Sketch_Dimension(x, F.z_T, x, F.z_T + e, -2);
        else
            Joint_Sketch_Dimension(x, F.z_T + e, x, F.z_T, 2);
    }
}

void Joint_Elev_Draw_Views(Joint_Sketch_Frame_Rec &F)
{
    const Joint_Elev_Side_Rec E = Joint_Elev_Side_Values(F);
    // The beam on or over the column, or at a mitred head: the column's cut
    // and the beam's section.
    if (Joint_Elev_Form(F.joint->geom) != JOINT_ELEV_AT_FACE) {
        Joint_Elev_Corner_Draw_View(F, F.x_view[F.side][0]);
        Joint_Elev_Draw_Beam_Section(F, E, F.x_view[F.side][1]);
        return;
    }
    if (F.column) Joint_Elev_Draw_Column_View(F, E, F.x_view[F.side][0]);
    Joint_Elev_Draw_Weld_Cut(F, E, F.x_view[F.side][1]);
    Joint_Elev_Draw_Beam_Section(F, E, F.x_view[F.side][1]);
}
