// Elevation of the frame corners with the beam on the column or with a
// mitred column head, and of the T-joint with the beam over the column: the
// column with its inclined head, the beam from its end over the column, the
// plate between them with its welds and bolt rows, the end-plate strip and
// the face labels of the corner, the column's dimensions and the side label.
//
// The geometry of one side is worked out once (Corner_Of) and serves the
// extents as well as the drawing, so that the drawing always fits its block.
// Coordinates are world millimetres, x along the beam, z downward; d = +1
// for the right side (the beam runs toward larger x from the column's face
// x_J), -1 for the left side.
#include "stahl_ec3/anschluss/sketch/skizze_ecke.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "material/ctools.h"
#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "mtools/moliplot_text.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze_elev.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "ui/formdraw.h"
#include "ui/plotpens.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG = 0.017453292519943295;
constexpr int WELD_COLOUR = 2;

struct Pt {
    double x, z;
};
Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.z + b.z}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.z - b.z}; }
Pt operator*(double k, Pt a) { return {k * a.x, k * a.z}; }

// The crossing of the line through a and b with the line through c and e;
// a when the lines are parallel.
Pt Cross(Pt a, Pt b, Pt c, Pt e)
{
    double x = 0.0, z = 0.0;
    if (Geom2d_Intersect_Lines(a.x, a.z, b.x, b.z, c.x, c.z, e.x, e.z, &x, &z)) return a;
    return {x, z};
}

// Everything one side pass draws, in the frame's coordinates.
struct Corner {
    int form = JOINT_ELEV_AT_FACE;
    const Joint_Side_Rec *s = nullptr;
    double d = 1.0;
    double c = 1.0, sn = 0.0, t = 0.0; // beam angle: cosine, sine, tangent
    double h = 0.0, h_j = 0.0;         // beam depth, and measured upright
    double t_fo = 0.0, t_fu = 0.0;     // beam flanges, measured across the beam
    double h_c = 0.0, t_near = 0.0, t_far = 0.0;
    bool end_plate = false, inter_plate = false;
    double t_p = 0.0, o_t = 0.0, o_b = 0.0, l_p = 0.0;
    double x_J = 0.0, z_T = 0.0, z_U = 0.0;
    Pt P[4]{};   // beam: top at its end, bottom at its end, bottom far, top far
    Pt C[2]{};   // column head at the near face, at the far face
    Pt Q[4]{};   // the plate (mitre: its half on the beam's side)
    Pt Qc[4]{};  // mitre: the plate's half on the column's side
    Pt m{}, n{}; // mitre: along the plate from the outer corner, and toward the beam
    Pt strip[4]{};
    bool has_strip = false;
    double h_v = 0.0, z_v = 0.0; // T-joint haunches: depth and the level they hang from
    // The beam's top and bottom edge lines and its direction away from the
    // column.
    Pt along() const { return {d * c, -sn}; }
    Pt top(double x) const { return {x, z_T - d * (x - x_J) * t}; }
    Pt bottom(double x) const { return {x, z_U - d * (x - x_J) * t}; }
    // The column's head line at x.
    double head(double x) const
    {
        if (std::fabs(C[1].x - C[0].x) < 1e-9) return C[0].z;
        return C[0].z + (x - C[0].x) * (C[1].z - C[0].z) / (C[1].x - C[0].x);
    }
};

Corner Corner_Of(const Joint_Sketch_Frame_Rec &F, int side, double x_J, double z_T)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    Corner K;
    K.form = Joint_Elev_Form(g);
    K.s = &g.side[side];
    const Joint_Side_Rec &s = *K.s;
    K.d = side == 0 ? 1.0 : -1.0;
    const double a = Joint_Elev_Beam_Angle(s);
    K.c = std::cos(a);
    K.sn = std::sin(a);
    K.t = std::tan(a);
    K.h = s.section.h;
    K.h_j = K.h / K.c;
    K.t_fo = s.section.t_fo;
    K.t_fu = s.section.t_fu;
    K.h_c = g.column.h;
    // The right beam meets the column's bottom flange, the left its top.
    K.t_near = side == 0 ? g.column.t_fu : g.column.t_fo;
    K.t_far = side == 0 ? g.column.t_fo : g.column.t_fu;
    K.x_J = x_J;
    K.z_T = z_T;
    K.z_U = z_T + K.h_j;
    const double d = K.d, c = K.c, sn = K.sn, t = K.t;
    K.end_plate = s.conn_type == JOINT_CONN_END_PLATE && s.end_plate.t > 0.1;
    K.inter_plate = K.form == JOINT_ELEV_MITRE && s.conn_type == JOINT_CONN_WELDED && g.inter_plate.t > 0.1;
    if (K.end_plate) {
        K.t_p = s.end_plate.t;
        K.o_t = s.end_plate_h_o;
        K.o_b = s.end_plate_h_u;
        K.l_p = s.end_plate.l;
    } else if (K.inter_plate) {
        // The two halves of the plate belong to beam and column.
        K.t_p = g.inter_plate.t / 2.0;
        K.o_t = g.inter_plate_h_o;
        K.o_b = g.inter_plate_h_u;
        K.l_p = g.inter_plate.l;
    }
    const double x_far = x_J + d * F.L_draw;
    K.P[2] = K.bottom(x_far);
    K.P[3] = K.top(x_far);

    if (K.form == JOINT_ELEV_MITRE) {
        // The plate's middle plane runs from the beam's top at the column's
        // outer face down toward its inner face at the corner's plate angle.
        const Pt O = K.top(x_J - d * K.h_c);
        const double beta = Joint_Corner3_Plate_Angle(&g, side) * DEG;
        K.m = {d * std::cos(beta), std::sin(beta)};
        const Pt I = Cross(O, O + K.m, K.bottom(x_J), K.bottom(x_far));
        const double len = std::hypot(I.x - O.x, I.z - O.z);
        K.n = {d * K.m.z, -d * K.m.x};
        if (!(K.l_p >= 0.1)) K.l_p = K.o_t + len + K.o_b;
        const Pt A = O - K.o_t * K.m, B = A + K.l_p * K.m;
        const Pt nb = K.t_p * K.n;
        K.Q[0] = A;
        K.Q[1] = B;
        K.Q[2] = B + nb;
        K.Q[3] = A + nb;
        K.Qc[0] = A;
        K.Qc[1] = B;
        K.Qc[2] = B - nb;
        K.Qc[3] = A - nb;
        // The beam ends at the plate's face on its side, the column's head
        // at the face on the other.
        const Pt f0 = O + nb, f1 = f0 + K.m;
        K.P[0] = Cross(K.top(x_J), K.top(x_far), f0, f1);
        K.P[1] = Cross(K.bottom(x_J), K.bottom(x_far), f0, f1);
        const Pt h0 = O - nb, h1 = h0 + K.m;
        K.C[0] = Cross({x_J, 0.0}, {x_J, 1.0}, h0, h1);
        const double x_o = x_J - d * K.h_c;
        K.C[1] = Cross({x_o, 0.0}, {x_o, 1.0}, h0, h1);
        return K;
    }

    // The beam on the column, or over it: the plate (when the side is bolted)
    // lies along the beam's underside on the column's head, o_b beyond its
    // inner face and o_t beyond its outer one.
    const double under = K.end_plate ? K.t_p / c : 0.0;
    if (K.end_plate) {
        if (!(K.l_p >= 0.1)) K.l_p = K.o_b + K.h_c / c + K.o_t;
        const Pt q1 = {x_J + d * K.o_b * c, K.z_U + K.t_p / c - K.o_b * sn};
        const Pt q0 = q1 - Pt{d * K.t_p * sn, K.t_p * c};
        const Pt run = {d * K.l_p * c, -K.l_p * sn};
        K.Q[0] = q0;
        K.Q[1] = q1;
        K.Q[2] = q1 - run;
        K.Q[3] = q0 - run;
    }
    K.C[0] = {x_J, K.z_U + under};
    K.C[1] = {x_J - d * K.h_c, K.z_U + under + K.h_c * t};
    if (s.haunched && s.haunch_length > 0.1) {
        const double h_v = Joint_Calc_Haunch_Height(s.haunch_length, s.inclined ? s.incl_deg : 0.0,
                                                    s.haunch_incl_deg, nullptr);
        if (std::isfinite(h_v) && h_v > 0.0) {
            K.h_v = h_v;
            // On the column the haunch hangs from the plate's underside at
            // the column's inner face.
            if (K.form == JOINT_ELEV_ON_COLUMN)
                K.z_v = K.z_U + under;
            else
                K.z_v = K.z_U + (K.end_plate && K.o_b > 0.1 ? K.t_p : 0.0);
        }
    }
    if (K.form == JOINT_ELEV_OVER_COLUMN) {
        // With both sides drawn each beam half reaches the column's middle.
        const bool both = F.drawn[0] && F.drawn[1];
        const double x_end = both ? x_J - d * K.h_c / 2.0 : x_J - d * (K.h_c + F.L_draw);
        K.P[1] = K.bottom(x_end);
        K.P[0] = K.top(x_end);
        return K;
    }
    // On the column: the beam ends over the column's outer face (with the
    // plate's overhang), its end square to the beam.
    if (K.end_plate)
        K.P[1] = {x_J - d * (K.h_c + K.o_t * c + K.t_p * sn),
                  K.z_U + t * K.h_c + t * sn * K.t_p + sn * K.o_t};
    else
        K.P[1] = K.bottom(x_J - d * K.h_c);
    K.P[0] = K.P[1] - Pt{d * K.h * sn, K.h * c};
    if (K.end_plate) {
        // The end plate strip behind the beam end, between the flanges'
        // middle planes.
        const Pt across = {d * sn, c}, out = {-d * c, sn};
        K.strip[0] = K.P[0] + (K.t_fo / 2.0) * across;
        K.strip[1] = K.strip[0] + K.t_p * out;
        K.strip[3] = K.P[1] - (K.t_fu / 2.0) * across;
        K.strip[2] = K.strip[3] + K.t_p * out;
        K.has_strip = true;
    }
    return K;
}

// The points a side draws, for the extents (L_draw the beam's drawn length
// from the column face).
template <class Fn>
void For_Points(const Corner &K, double L_draw, Fn fn)
{
    for (const Pt &p : K.P) fn(p);
    for (const Pt &p : K.C) fn(p);
    if (K.end_plate || K.inter_plate) {
        for (const Pt &p : K.Q) fn(p);
        if (K.form == JOINT_ELEV_MITRE)
            for (const Pt &p : K.Qc) fn(p);
    }
    if (K.has_strip)
        for (const Pt &p : K.strip) fn(p);
    if (K.h_v > 0.0) {
        const double L_v = K.s->haunch_length;
        fn({K.x_J + K.d * std::min(L_v, L_draw), K.z_v + K.h_v});
        if (K.form == JOINT_ELEV_OVER_COLUMN)
            fn({K.x_J - K.d * (K.h_c + std::min(L_v, L_draw)), K.z_v + K.h_v});
    }
}

void Layer(const Joint_Sketch_Frame_Rec &F, int layer, int pen)
{
    if (!F.plot_file) return;
    Plot_Set_Layer(layer);
    Plot_Select_Pen(pen);
}

constexpr int MAX_POLYGON = 8;

void Polygon(int n, const Pt *p, int colour, int filling)
{
    double xs[MAX_POLYGON], zs[MAX_POLYGON];
    n = std::min(n, MAX_POLYGON);
    for (int k = 0; k < n; k++) {
        xs[k] = p[k].x;
        zs[k] = p[k].z;
    }
    Sketch_Draw_Polygon(n, xs, zs, colour, filling, -1, -1);
}

void Line(Pt a, Pt b, int colour, int pen) { Form_Plot_Line(a.x, a.z, b.x, b.z, colour, pen); }

void Outline(int n, const Pt *p, int colour, int pen)
{
    for (int k = 0; k < n; k++) Line(p[k], p[(k + 1) % n], colour, pen);
}

// The paper angle (counter-clockwise, z downward) of a direction.
double Angle_Of(Pt v) { return std::atan2(-v.z, v.x); }

// A fillet weld of throat a in the corner at p between the directions u and
// v (the smaller angle between them): legs a / cos(theta / 2), or a where
// that leg would run past `room` (the length of the face along u).
void Corner_Weld(Pt p, Pt u, Pt v, double a, double room)
{
    if (!(a > 0.001)) return;
    const double start = Angle_Of(u);
    double opening = Angle_Of(v) - start;
    while (opening > PI) opening -= 2.0 * PI;
    while (opening < -PI) opening += 2.0 * PI;
    double leg = a / std::cos(std::fabs(opening) / 2.0);
    if (!std::isfinite(leg) || leg > room + 0.001) leg = a;
    Sketch_Draw_Weld_Triangle_Rotated(p.x, p.z, leg, start, opening, WELD_COLOUR, 1, 0);
}

// A horizontal dimension, drawn from its right end to its left one so that
// its text stands upright; placement as for the ends in the order given.
void Across(double xa, double xb, double z, int placement)
{
    if (xa < xb) {
        std::swap(xa, xb);
        placement = -placement;
    }
    Joint_Sketch_Dimension(xa, z, xb, z, placement);
}

void Draw_Column(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const double d = K.d, x_n = K.x_J, x_f = K.x_J - d * K.h_c;
    Layer(F, 0, 2);
    const Pt body[4] = {K.C[0], K.C[1], {x_f, F.z_H}, {x_n, F.z_H}};
    Polygon(4, body, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING);
    Joint_Elev_Hidden_Lines(F);
    Line(body[0], body[3], SKETCH_BEAM_COLOUR, 1);
    Line(body[1], body[2], SKETCH_BEAM_COLOUR, 1);
    Joint_Elev_Solid_Lines(F);
    // The flanges under the head line.
    auto flange = [&](double xa, double xb) {
        if (!(std::fabs(xb - xa) > 0.001)) return;
        const Pt f[4] = {{xa, K.head(xa)}, {xb, K.head(xb)}, {xb, F.z_H}, {xa, F.z_H}};
        Polygon(4, f, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING);
        Line(f[0], f[3], 0, 2);
        Line(f[1], f[2], 0, 2);
    };
    flange(x_n, x_n - d * K.t_near);
    flange(x_f, x_f + d * K.t_far);
    Line(K.C[0], K.C[1], 0, 2);
    const Xsect_Rec &C = g.column;
    if (C.source == XSECT_SOURCE_LIBRARY) {
        char name[sizeof C.name + 1];
        Joint_Sketch_Profile_Name(C, name, sizeof name);
        Form_Select_Plot_Pen(0);
        Plot_Draw_Text_Centred_Vertical(x_f - 0.15 * F.u * d, F.z_H - 0.5 * F.u, name);
    }
}

// The beam from its end to its far end, its flanges and edges, the profile
// name; on the column also the end-plate strip and the face labels.
void Draw_Beam(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const double d = K.d;
    const Pt *P = K.P;
    Layer(F, 0, 2);
    Polygon(4, P, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING);
    if (F.plot_file) {
        Plot_Select_Pen(6);
        Plot_Select_Line_Type(3);
        Plot_Select_Pen(2);
        Plot_Select_Line_Type(0);
    }
    const Xsect_Rec &B = K.s->section;
    if (Xsect_Is_In_Class(4, B.type)) {
        // Inner faces of the flanges: parallel to the edges, from the beam's
        // end face to its far end.
        auto strip = [&](Pt e0, Pt e1, double thick, double sign) {
            if (!(thick > 0.001)) return;
            const Pt in = sign * Pt{d * K.sn, K.c};
            const Pt a = e0 + thick * in, b = e1 + thick * in;
            const Pt i0 = Cross(a, b, P[0], P[1]), i1 = Cross(a, b, e1, e1 + Pt{0.0, 1.0});
            const Pt f[4] = {e0, e1, i1, i0};
            Polygon(4, f, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING);
            Line(i0, i1, 0, 2);
        };
        strip(P[0], P[3], K.t_fo, 1.0);
        strip(P[1], P[2], K.t_fu, -1.0);
    }
    Line(P[1], P[2], 0, 2);
    Line(P[3], P[0], 0, 2);
    if (K.form == JOINT_ELEV_OVER_COLUMN)
        Line(P[0], P[1], SKETCH_BEAM_COLOUR, 1);
    else
        Line(P[0], P[1], 0, 2);
    if (B.source == XSECT_SOURCE_LIBRARY) {
        char name[sizeof B.name + 1];
        Joint_Sketch_Profile_Name(B, name, sizeof name);
        Form_Select_Plot_Pen(0);
        Plot_Printf(P[3].x, P[3].z, 2, d > 0.0 ? 1 : 3, "%s", name);
    }
    if (K.form != JOINT_ELEV_ON_COLUMN) return;
    if (F.side == 0 && F.detail >= 2) {
        Form_Select_Plot_Pen(SKETCH_FLANGE_COLOUR);
        Plot_Printf(P[1].x + 0.1 * F.u, F.z_H, 2, 3, "oben");
        Form_Select_Plot_Pen(4);
        Plot_Printf(K.x_J - K.t_near - 0.1 * F.u, F.z_H, 2, 1, "unten");
        Form_Select_Plot_Pen(0);
    }
    if (K.has_strip) {
        Polygon(4, K.strip, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING);
        Outline(4, K.strip, 0, 1);
    }
}

Pt Unit(Pt v)
{
    const double n = std::hypot(v.x, v.z);
    return n > 0.0 ? (1.0 / n) * v : Pt{0.0, -1.0};
}

// The beam's web stiffeners over the column's flanges: upright on the
// column of a frame corner, square to the beam over a T-joint's column;
// from the bottom flange's inner face across the clear web (or the given
// length), with fillet welds in the corners at the flanges.
void Draw_Stiffeners(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Side_Rec &s = *K.s;
    if (!s.ribs || !(s.rib.t > 0.001) || K.form == JOINT_ELEV_MITRE) return;
    const double d = K.d, t = s.rib.t, a_f = s.rib_a_f, a_w = s.rib_a_w;
    const bool upright = K.form == JOINT_ELEV_ON_COLUMN;
    const bool full = !(s.rib.l >= 0.1) || s.rib_full;
    const Pt along = K.along(), up = {-d * K.sn, -K.c};
    // Both halves of a T-joint drawn: each stiffens the flange on its side.
    const bool both = K.form == JOINT_ELEV_OVER_COLUMN && F.drawn[0] && F.drawn[1];
    const double x_far = K.x_J - d * (K.h_c - K.t_far / 2.0), x_near = K.x_J - d * K.t_near / 2.0;
    for (int k = both ? 1 : 0; k < 2; k++) {
        const double xc = k == 0 ? x_far : x_near;
        const Pt base = K.bottom(xc) - Pt{0.0, K.t_fu / K.c};
        Pt q[4];
        if (upright) {
            const double l = s.rib.l >= 0.1 ? s.rib.l : K.h_j - (K.t_fo + K.t_fu) / K.c;
            q[0] = {xc - t / 2.0, base.z + d * (t / 2.0) * K.t};
            q[1] = {xc + t / 2.0, base.z - d * (t / 2.0) * K.t};
            q[2] = q[1] - Pt{0.0, l};
            q[3] = q[0] - Pt{0.0, l};
        } else {
            const double l = s.rib.l >= 0.1 ? s.rib.l : K.h - K.t_fo - K.t_fu;
            q[0] = base - (t / 2.0) * along;
            q[1] = q[0] + t * along;
            q[2] = q[1] + l * up;
            q[3] = q[0] + l * up;
        }
        Layer(F, 0, 2);
        Polygon(4, q, SKETCH_FILLER_COLOUR, SKETCH_FILLER_FILLING);
        const double px[5] = {q[0].x, q[1].x, q[2].x, q[3].x, q[0].x};
        const double pz[5] = {q[0].z, q[1].z, q[2].z, q[3].z, q[0].z};
        Form_Select_Plot_Pen(0);
        Plot_Draw_Polyline(5, px, pz);
        Layer(F, 1, 1);
        if (a_f > 0.001) {
            Corner_Weld(q[0], Unit(q[3] - q[0]), -1.0 * along, a_f, 1e9);
            Corner_Weld(q[1], Unit(q[2] - q[1]), along, a_f, 1e9);
            if (full) {
                Corner_Weld(q[3], Unit(q[0] - q[3]), -1.0 * along, a_f, 1e9);
                Corner_Weld(q[2], Unit(q[1] - q[2]), along, a_f, 1e9);
            }
            Sketch_Draw_Double_Fillet_Weld_Symbol(q[0].x - a_f / 2.0, q[0].z - a_f / 2.0, a_f, 1, F.u, -1, 1,
                                                  0);
        }
        if (a_w > 0.001) {
            const Pt m = 0.5 * (q[0] + q[3]);
            Sketch_Draw_Double_Fillet_Weld_Symbol(m.x, m.z, a_w, 2, F.u, -1, 1, 0);
        }
        Layer(F, 0, 2);
    }
}

// A vertical line x and the direction e (+1 or -1 in x) away from the
// column: a face that a haunch starts from, or the line it is cut at.
struct Face_Line {
    double x, e;
};
// The haunches of a side: one at the column's inner face (k 0), of a
// T-joint over the column one more at its outer face (k 1) unless both halves
// are drawn (each draws the haunch at its own face), pointing +d at the inner
// face and -d at the outer.
int Haunch_Count(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    if (!(K.h_v > 0.0)) return 0;
    return K.form == JOINT_ELEV_ON_COLUMN || (F.drawn[0] && F.drawn[1]) ? 1 : 2;
}
Face_Line Haunch_At(const Corner &K, int k)
{
    return k == 0 ? Face_Line{K.x_J, K.d} : Face_Line{K.x_J - K.d * K.h_c, -K.d};
}
// A haunch longer than the drawn beam is cut where the beam ends, on the
// vertical line L_draw from its face.
bool Haunch_Is_Cut(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    return K.s->haunch_length > F.L_draw + 0.001;
}

// The haunches under the beam: of a T-joint over the column one at each of
// the column's faces, pointing away from it, the one at the inner face with
// the haunch length dimensioned in the row under the drawing; of the beam on
// the column one at the column's inner face, its tip on the beam's underside
// and its depth at the column dimensioned beside the tip.
void Draw_Haunches(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const int faces = Haunch_Count(F, K);
    if (faces == 0) return;
    const Joint_Side_Rec &s = *K.s;
    const double L_v = s.haunch_length, t_fv = s.haunch_t_f;
    const double a_v = s.haunch_incl_deg * DEG, c_v = std::cos(a_v);
    const bool on_column = K.form == JOINT_ELEV_ON_COLUMN;
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 2);
    for (int k = 0; k < faces; k++) {
        // At the inner face the tip lies on the beam's underside.
        const Face_Line face = Haunch_At(K, k);
        const double e = face.e, x = face.x;
        const double c_b = k == 0 ? K.c : 1.0, s_b = k == 0 ? K.sn : 0.0;
        const Pt P4 = {x, K.z_v}, P5 = {x, K.z_v + K.h_v}, P6 = {x + e * L_v, K.z_v - L_v * s_b / c_b};
        // A cut haunch: Q3 on its lower edge, Q0 on the beam's underside.
        const bool cut = Haunch_Is_Cut(F, K);
        const double f_cut = cut ? F.L_draw / L_v : 1.0;
        const Pt Q3 = P5 + f_cut * (P6 - P5), Q0 = P4 + f_cut * (P6 - P4);
        const Pt web[4] = {P4, P5, Q3, Q0};
        Polygon(cut ? 4 : 3, web, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING);
        // The flange's inner edge: t_fv from the lower edge, which stands at
        // a_v - a_b to the beam.
        const double s_vb = std::sin(a_v - std::atan2(s_b, c_b));
        if (t_fv > 0.001 && std::fabs(s_vb) > 1e-9 && std::fabs(c_v) > 1e-9) {
            const double l = t_fv / s_vb;
            const Pt P7 = {P6.x - e * c_b * l, P6.z + s_b * l}, P8 = {x, P5.z - t_fv / c_v};
            // The inner edge reaches the cut, or ends on the beam before it.
            const double reach = std::fabs(P7.x - x), lim = std::fabs(Q3.x - x);
            if (!cut) {
                const Pt f[4] = {P5, P6, P7, P8};
                Polygon(4, f, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING);
                Line(P7, P8, 0, 2);
            } else if (reach > lim) {
                const Pt Q7 = P8 + (lim / reach) * (P7 - P8);
                const Pt f[4] = {P5, Q3, Q7, P8};
                Polygon(4, f, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING);
                Line(Q7, P8, 0, 2);
            } else {
                const Pt f[5] = {P5, Q3, Q0, P7, P8};
                Polygon(5, f, SKETCH_FLANGE_COLOUR, SKETCH_FLANGE_FILLING);
                Line(P7, P8, 0, 2);
            }
        }
        Line(P5, Q3, 0, 2);
        Line(P4, P5, 0, 2);
        if (cut) {
            Line(Q3, Q0, SKETCH_BEAM_COLOUR, 1);
            continue;
        }
        if (k != 0) continue;
        if (on_column) {
            Form_Select_Plot_Pen(0);
            Joint_Sketch_Dimension(P6.x + K.d * 0.6 * F.u, P6.z, P6.x + K.d * 0.6 * F.u, P5.z, 0);
        } else {
            Across(P6.x, P5.x, F.z_H + 0.6 * F.u, 0);
        }
    }
    Util_Fprintf(plot_window.plot_doc_stream, " 4 %d\n", 1);
}

// Bolts through the plate, square to it: rows from the plate end A along
// `run`, each bolt from its head at the plate face `face` (offset from the
// row point) toward `toward`, of length L.
void Draw_Bolt_Rows(const Joint_Side_Rec &s, Pt first, Pt run, Pt toward, double L, bool tested)
{
    const Bolt_Rec &b = s.bolt;
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    const double angle = std::atan2(toward.z, -toward.x);
    const int rows = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    Pt p = first;
    for (int r = 0; r < rows; r++) {
        if (!tested || s.row_bolts[r] > 0)
            Sketch_Draw_Rotated_Outline_Parts(p.x, p.z, L, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m,
                                              t_head, b.washer_t, b.washer_d / 2.0, angle, SKETCH_BOLT_COLOUR,
                                              1, 0);
        if (r < rows - 1) p = p + s.row_pitch[r] * run;
    }
}

// The plate along the beam's underside on the column head, the column's
// flanges welded to it, and the bolt rows through plate and beam flange.
void Draw_Head_Plate(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Side_Rec &s = *K.s;
    const double d = K.d;
    Layer(F, 0, 3);
    Polygon(4, K.Q, SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING);
    Outline(4, K.Q, 0, 1);
    Layer(F, 1, 1);
    const Pt down = {0.0, 1.0}, out = {-d * K.c, K.sn}, in = K.along();
    const double a_o = s.weld[0].a, a_u = s.weld[2].a, a_w = s.weld[1].a;
    const double x_f = K.x_J - d * K.h_c, x_n = K.x_J;
    const Pt A = {x_f, K.head(x_f)}, Ai = {x_f + d * K.t_far, K.head(x_f + d * K.t_far)};
    const Pt B = {x_n, K.head(x_n)}, Bi = {x_n - d * K.t_near, K.head(x_n - d * K.t_near)};
    Corner_Weld(A, down, out, a_o, K.o_t);
    if (K.o_t > -K.t_far / K.c) Corner_Weld(Ai, down, in, a_o, 1e9);
    Corner_Weld(B, down, in, a_u, K.o_b);
    if (K.o_b > -K.t_near / K.c) Corner_Weld(Bi, down, out, a_u, 1e9);
    const int q_far = d > 0.0 ? 2 : 3, q_near = d > 0.0 ? 3 : 2;
    if (a_o > 0.001) Sketch_Draw_Double_Fillet_Weld_Symbol(A.x, A.z, a_o, q_far, F.u, -1, 1, 0);
    if (a_u > 0.001) Sketch_Draw_Double_Fillet_Weld_Symbol(B.x, B.z, a_u, q_near, F.u, -1, 1, 0);
    if (a_w > 0.001) {
        const double x_m = K.x_J - d * K.h_c / 2.0;
        Sketch_Draw_Double_Fillet_Weld_Symbol(x_m, K.head(x_m), a_w, q_near, F.u, -1, 1, 0);
    }
    // Rows from the plate's far end; each bolt from the plate's underside up
    // through plate and beam flange.
    const Pt run = {d * K.c, -K.sn}, up = {-d * K.sn, -K.c};
    const double t_bp = s.filler_plate && s.filler.t > 0.1 ? s.filler.t : 0.0, l_bp = s.filler.l;
    if (t_bp > 0.0 && l_bp > 0.1) {
        // The backing plates on the beam flange's inner face at each row.
        const int rows = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
        Pt q = K.Q[2] + s.e_o * run;
        for (int r = 0; r < rows; r++) {
            const Pt c = q + (K.t_p + K.t_fu + t_bp / 2.0) * up;
            if (s.row_bolts[r] > 0)
                Sketch_Draw_Rotated_Rectangle(c.x, c.z, l_bp, t_bp, d * std::asin(K.sn), 2,
                                              SKETCH_BOLT_FILLING, 1, 0);
            if (r < rows - 1) q = q + s.row_pitch[r] * run;
        }
    }
    Draw_Bolt_Rows(s, K.Q[2] + s.e_o * run, run, up, K.t_p + K.t_fu + t_bp, true);
    Layer(F, 0, 2);
}

// A welded beam on the column head: the column's flanges welded to the
// beam's underside, with one-sided symbols.
void Draw_Head_Welds(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Side_Rec &s = *K.s;
    const double d = K.d;
    Layer(F, 1, 1);
    const Pt down = {0.0, 1.0}, out = {-d * K.c, K.sn}, in = K.along();
    const double a_o = s.weld[0].a, a_u = s.weld[2].a;
    const double x_f = K.x_J - d * K.h_c, x_n = K.x_J;
    const Pt A = {x_f, K.head(x_f)}, Ai = {x_f + d * K.t_far, K.head(x_f + d * K.t_far)};
    const Pt B = {x_n, K.head(x_n)}, Bi = {x_n - d * K.t_near, K.head(x_n - d * K.t_near)};
    // Both halves of a T-joint drawn: each welds the flange on its side.
    const bool far = !(K.form == JOINT_ELEV_OVER_COLUMN && F.drawn[0] && F.drawn[1]);
    if (far) {
        Corner_Weld(A, down, out, a_o, 1e9);
        Corner_Weld(Ai, down, in, a_o, 1e9);
    }
    Corner_Weld(B, down, in, a_u, 1e9);
    Corner_Weld(Bi, down, out, a_u, 1e9);
    if (far && a_o > 0.001) Sketch_Draw_Fillet_Weld_Symbol(A.x, A.z, a_o, d > 0.0 ? 3 : 2, F.u, -1, 1, 0);
    if (a_u > 0.001) Sketch_Draw_Fillet_Weld_Symbol(B.x, B.z, a_u, d > 0.0 ? 2 : 3, F.u, -1, 1, 0);
    Layer(F, 0, 2);
}

// The plate of the mitred corner in its two halves, the flanges of beam and
// column welded to it, and the bolt rows across it.
void Draw_Mitre_Plate(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Side_Rec &s = *K.s;
    const double d = K.d;
    if (!(K.t_p > 0.05)) return;
    const Pt mv = K.m, back = -1.0 * K.m;
    const double a_o = s.weld[0].a, a_u = s.weld[2].a;
    auto half = [&](const Pt *q) {
        Layer(F, 0, 3);
        Polygon(4, q, SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING);
        // The three outer edges; the centre line only between two plates.
        Line(q[1], q[2], 0, 1);
        Line(q[2], q[3], 0, 1);
        Line(q[3], q[0], 0, 1);
        if (!K.inter_plate) Line(q[0], q[1], 0, 1);
        Layer(F, 1, 1);
    };
    // Distances along the plate from a point on it to its two ends.
    auto to_top = [&](Pt p) { return (p.x - K.Q[0].x) * mv.x + (p.z - K.Q[0].z) * mv.z; };
    auto to_end = [&](Pt p) { return K.l_p - to_top(p); };
    half(K.Q);
    {
        const Pt out = K.along();
        const Pt f0 = K.Q[3], f1 = K.Q[2];
        const Pt in_o =
            Cross(K.P[0] + (K.t_fo / K.c) * Pt{0.0, 1.0}, K.P[3] + (K.t_fo / K.c) * Pt{0.0, 1.0}, f0, f1);
        const Pt in_u =
            Cross(K.P[1] - (K.t_fu / K.c) * Pt{0.0, 1.0}, K.P[2] - (K.t_fu / K.c) * Pt{0.0, 1.0}, f0, f1);
        Corner_Weld(K.P[0], back, out, a_o, to_top(K.P[0]));
        Corner_Weld(in_o, mv, out, a_o, 1e9);
        Corner_Weld(in_u, back, out, a_u, 1e9);
        Corner_Weld(K.P[1], mv, out, a_u, to_end(K.P[1]));
    }
    half(K.Qc);
    {
        const Pt down = {0.0, 1.0};
        const double x_f = K.x_J - d * K.h_c, x_n = K.x_J;
        const Pt A = {x_f, K.head(x_f)}, Ai = {x_f + d * K.t_far, K.head(x_f + d * K.t_far)};
        const Pt B = {x_n, K.head(x_n)}, Bi = {x_n - d * K.t_near, K.head(x_n - d * K.t_near)};
        Corner_Weld(A, down, back, a_o, to_top(A));
        Corner_Weld(Ai, down, mv, a_o, 1e9);
        Corner_Weld(Bi, down, back, a_u, 1e9);
        Corner_Weld(B, down, mv, a_u, to_end(B));
    }
    if (K.end_plate) {
        // Both plates and the backing plate lie in the bolt's grip.
        const double t_bp = s.filler_plate && s.filler.t > 0.1 ? s.filler.t : 0.0;
        Draw_Bolt_Rows(s, K.Q[3] + s.e_o * mv, mv, -1.0 * K.n, 2.0 * K.t_p + t_bp, false);
    }
    Layer(F, 0, 2);
}

// The web doubler of the beam lying on the column (frame corner) or running
// over it (T-joint), both of the second variant: the plate turned with the
// beam, its fillet weld around it, its height and length, the weld symbol
// and the caption under the drawing.
void Draw_Member_Web_Plate(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Joint_Side_Rec &s = *K.s;
    const bool t_joint = g.state == JOINT_T_JOINT;
    if (!s.web_plates || g.variant != 2 || !(t_joint || g.state == JOINT_FRAME_CORNER)) return;
    int n = 0;
    double unused = 0.0;
    Plate_Rec plate;
    Plate_Init(&plate);
    Joint_Get_Web_Plate(&g, F.side, 0, &n, &unused, &plate, 1);
    if (n < 1) return;
    const double t = plate.t, l = plate.l, a = s.web_plate_a;
    const double c = a >= 0.001 && a <= t - 0.001 ? a * std::sqrt(2.0) : 0.0;
    double b = plate.b;
    if (!s.section.rolled) b -= 2.0 * c; // the welds take their legs from a welded member's web
    double r_o = 0.0, r_u = 0.0, r_2 = 0.0;
    Xsect_Get_Corner_Sizes(&Joint_Sketch_Joint_Section(s), &r_o, &r_u, &r_2);
    // From the beam's lower face to the middle of its clear web.
    const double w = s.section.t_fu + r_u + s.section.d_w / 2.0;
    const double d = K.d, c_b = K.c, s_b = K.sn, t_b = K.t, x_J = K.x_J, z_U = K.z_U;
    const Xsect_Rec &col = g.column;
    Pt grown[4], P[4];
    if (t_joint) {
        // Centred over the column's middle, its length along the beam.
        const double m = 0.5 * (col.t_fu + col.h - 0.5 * (col.t_fu + col.t_fo));
        const Pt C = {x_J - m - w * s_b, z_U + m * t_b - w * c_b};
        auto rect = [&](Pt *q, double L, double B) {
            q[0] = C + Pt{-B / 2 * s_b + L / 2 * c_b, -B / 2 * c_b - L / 2 * s_b};
            q[1] = C + Pt{B / 2 * s_b + L / 2 * c_b, B / 2 * c_b - L / 2 * s_b};
            q[2] = C + Pt{B / 2 * s_b - L / 2 * c_b, B / 2 * c_b + L / 2 * s_b};
            q[3] = C + Pt{-B / 2 * s_b - L / 2 * c_b, -B / 2 * c_b + L / 2 * s_b};
        };
        rect(grown, l + 2.0 * c, b + 2.0 * c);
        rect(P, l, b);
    } else {
        // Against the column web, between the plates that bound the panel:
        // the column's flanges, or with the beam's stiffeners its tension
        // plate and stiffener.
        double g1 = col.t_fo, g2 = col.t_fu;
        if (s.ribs) {
            int ex = 0;
            Plate_Rec q;
            Plate_Init(&q);
            Joint_Get_Tension_Plate(&g, F.side, 0, &ex, nullptr, nullptr, nullptr, &q);
            g1 = ex ? q.t : 0.0;
            ex = 0;
            Plate_Init(&q);
            Joint_Get_Web_Stiffener(&g, F.side, 0, &ex, nullptr, nullptr, nullptr, &q);
            g2 = ex ? q.t : 0.0;
        }
        const double H = s.inclined ? s.side_value_a * c_b : s.side_value_a;
        const double own = F.side == 0 ? g1 + col.t_fo : g2 + col.t_fu;
        const double D = col.h - 0.5 * own - (H - (g1 + g2) / 2.0) / 2.0;
        const double x4 = x_J - D * d, z4 = D * t_b - w / c_b + z_U;
        if (s.inclined) b /= c_b;
        auto quad = [&](Pt *q, double e) {
            q[0] = {x4 + (l / 2 + e) * d, z4 - l / 2 * t_b - e * t_b - b / 2 - e / c_b};
            q[1].x = q[0].x - (l + 2 * e) * d;
            q[1].z = q[0].z + (q[0].x - q[1].x) * d * t_b;
            q[2] = {q[1].x, q[1].z + b + 2 * e / c_b};
            q[3] = {q[0].x, q[0].z + b + 2 * e / c_b};
        };
        quad(grown, c);
        quad(P, 0.0);
        // Where a long haunch is cut the drawn beam ends. Between free panel
        // ends (no stiffeners) a doubler reaching past that line slides back
        // along the beam until its weld border ends on it: plate and border
        // keep their size and move together.
        if (!s.ribs && Haunch_Count(F, K) > 0 && Haunch_Is_Cut(F, K)) {
            const Face_Line face = Haunch_At(K, 0);
            const double x_lim = face.x + face.e * F.L_draw;
            const double delta = (grown[0].x - x_lim) * d;
            if (delta > 0.0) {
                const Pt back = {-d * delta, delta * t_b};
                for (Pt *q : {grown, P})
                    for (int k = 0; k < 4; k++) q[k] = q[k] + back;
            }
        }
    }
    if (c > 0.1) {
        Layer(F, 1, 1);
        Polygon(4, grown, WELD_COLOUR, SKETCH_MARK_FILLING);
        Outline(4, grown, 0, 1);
    }
    Layer(F, 0, 2);
    Polygon(4, P, 2, SKETCH_BOLT_FILLING);
    Outline(4, P, 0, 1);
    Layer(F, 2, 0);
    Form_Select_Plot_Pen(0);
    if (t_joint || !s.haunched) {
        const double x = P[1].x + 0.3 * l, z = P[1].z - 0.3 * l * t_b;
        Joint_Sketch_Dimension(x, z, x, z + b, -2);
        Joint_Sketch_Dimension(P[1].x + l, P[1].z + 0.7 * b, P[1].x, P[1].z + 0.7 * b, -2);
    }
    if (c > 0.0) Sketch_Draw_Fillet_Weld_Symbol(P[1].x, P[1].z + 0.3 * b, a, 0, F.u, -1, 1, 0);
    Joint_Sketch_Web_Plate_Caption(F, s.web_plates, t);
}

// The column's flanges and its centroid from the near face, under the
// drawing (the row below the elevation; the second row for the left side).
void Draw_Column_Dimensions(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Xsect_Rec &C = F.joint->geom.column;
    if (F.side == 1 && F.side_arg == 2 && F.drawn[0]) return;
    const double z = F.side == 1 ? F.z_D2 : F.z_D1;
    const double d = K.d, x_n = K.x_J, x_f = K.x_J - d * K.h_c;
    // The centroid of the column measured from its top flange (the far one
    // of the right side).
    const double x_s = F.side == 0 ? x_f + C.z_s : x_n + C.z_s;
    const double x_top = F.side == 0 ? x_f + C.t_fo : x_n + C.t_fo;
    Across(x_f, x_f + d * K.t_far, z, -2);
    Across(x_n - d * K.t_near, x_n, z, 2);
    if (C.z_s > C.t_fo + 0.05) Across(x_s, x_top, z, -2);
    // The beam's depth at its far end.
    const double x_d = K.P[3].x + d * 0.6 * F.u;
    Joint_Sketch_Dimension(x_d, K.P[3].z, x_d, K.P[2].z, 0);
}

// The cut through the column at the joint ("A") and, with the beam on or
// over the column, the cut along the column's head ("B"); at a mitred head
// the cut follows the head, inside the column.
void Draw_Section_Marks(const Joint_Sketch_Frame_Rec &F, const Corner &K)
{
    const Joint_Side_Rec &s = *K.s;
    const double d = K.d, u = F.u;
    if (K.form == JOINT_ELEV_MITRE) {
        const Pt m = K.m, into = -u * K.n;
        const Pt a = K.C[1] + into - 0.2 * u * m, b = K.C[0] + into + 0.2 * u * m;
        Joint_Elev_Draw_Cut_Line(F, a.x, a.z, b.x, b.z, -0.2 * d, "A");
        return;
    }
    const double w = K.t_p;
    const bool second = Joint_Elev_Second_Cut(F);
    const double x_m = second ? K.x_J - w - u : K.x_J + d * (w + u);
    const double L_v = s.haunched ? s.haunch_length : 0.0;
    const double t_v = std::tan(s.haunch_incl_deg * DEG);
    const double z_low = K.z_U + 0.2 * u + K.t * w + L_v * t_v, z_up = K.z_T - 0.2 * u;
    Joint_Elev_Draw_Cut_Line(F, x_m, z_low, x_m, z_up, second ? 0.2 : -0.2 * d, second ? "B" : "A");
    // Along the head, from beyond its weld (and haunch) at the inner face to
    // beyond the column's outer face.
    const double q = std::sqrt(2.0) * s.weld[2].a + 0.2 * u + L_v;
    const double p = (K.form == JOINT_ELEV_OVER_COLUMN ? L_v * t_v : 0.0) + 0.2 * u + K.h_c;
    const double x_q = K.x_J + d * q, x_p = K.x_J - d * p;
    Joint_Elev_Draw_Cut_Line(F, x_q, K.head(x_q), x_p, K.head(x_p), 0.2 * d, "B");
}

} // namespace

bool Joint_Elev_Head_Plate_Form(const Joint_Geom_Rec &g, const Joint_Side_Rec &s)
{
    return g.state == JOINT_FRAME_CORNER && g.variant == 1 && s.conn_type == JOINT_CONN_WELDED &&
           s.beam_end_plate_splice && s.beam_end_plate.t > 0.1;
}

void Joint_Elev_Draw_Head_Plate(const Joint_Sketch_Frame_Rec &F, const Joint_Side_Rec &s, double x0,
                                double z0)
{
    const double d = F.d, a = Joint_Elev_Beam_Angle(s);
    const double c = std::cos(a), sn = std::sin(a), L_v = s.haunch_length;
    const double t_k = s.beam_end_plate.t, h = s.section.h;
    const double l_k = s.beam_end_plate.l >= 0.1 ? s.beam_end_plate.l : h;
    const Pt along = {d * c, -sn}, up = {-d * sn, -c};
    Layer(F, 0, 2);
    const Pt P4 = {x0 + d * L_v, z0 - L_v * std::tan(a)};
    const Pt P5 = P4 + t_k * along, P6 = P5 + l_k * up, P7 = P6 - t_k * along;
    const Pt plate[4] = {P4, P5, P6, P7};
    if (s.inclined && s.incl_deg > 5.0) {
        const double z = P7.z - 0.2 * F.u;
        double xa = P7.x, xb = x0;
        int placement = -2;
        if (xa < xb) {
            std::swap(xa, xb);
            placement = 2;
        }
        Form_Select_Plot_Pen(2);
        Plot_Draw_Dimension(xa, z, xb, z, 0.1, placement);
        Form_Select_Plot_Pen(0);
    }
    Polygon(4, plate, SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING);
    FILE *out = plot_window.plot_doc_stream;
    Util_Fprintf(out, " 4 %d\n", 2);
    Outline(4, plate, 0, 2);
    Util_Fprintf(out, " 4 %d\n", 1);
    // Bolts across the plate along the beam, from the top of the plate.
    Layer(F, 1, 1);
    const Bolt_Rec &b = s.bolt;
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    const double angle = std::atan2(along.z, -along.x);
    const double e_k = s.beam_splice_e_o, p_k = s.beam_splice_p;
    const int bolts = p_k > 0.1 ? 2 : 1;
    for (int k = 0; k < bolts; k++) {
        const Pt q = P7 - (e_k + k * p_k) * up;
        Sketch_Draw_Rotated_Outline_Parts(q.x, q.z, t_k, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m, t_head,
                                          b.washer_t, b.washer_d / 2.0, angle, SKETCH_BOLT_COLOUR, 1, 0);
    }
    // Fillet welds of the flanges on both faces of the plate; the symbols at
    // the face toward the column.
    const double a_1 = s.beam_splice_value_a, a_3 = s.beam_splice_value_b, a_2 = s.beam_splice_value_c;
    const double t_fo = s.section.t_fo, t_fu = s.section.t_fu;
    // Right-angled weld sections; the start angle as for the right side
    // (a_b plus quarter turns), mirrored for the left one.
    auto tri = [&](Pt p, double leg, double quarter) {
        double start = a + quarter * PI / 2.0;
        const double opening = PI / 2.0;
        if (d < 0.0) start = PI - start - opening;
        Sketch_Draw_Weld_Triangle_Rotated(p.x, p.z, leg, start, opening, WELD_COLOUR, 1, 0);
    };
    const Pt across = -1.0 * up;
    const Pt T0 = P7, T1 = P6, B0 = P7 + h * across, B1 = P6 + h * across;
    const double r2 = std::sqrt(2.0);
    if (a_1 > 0.001) {
        tri(T0, a_1, 2.0);
        tri(T1, a_1, 3.0);
        tri(T0 + t_fo * across, a_1 * r2, 2.0);
        tri(T1 + t_fo * across, a_1 * r2, 3.0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(T0.x, T0.z, a_1, 1, F.u, -1, 1, 0);
    }
    if (a_2 > 0.001) {
        tri(B0, a_2, 1.0);
        tri(B1, a_2, 0.0);
        tri(B0 - t_fu * across, a_2 * r2, 1.0);
        tri(B1 - t_fu * across, a_2 * r2, 0.0);
        Sketch_Draw_Double_Fillet_Weld_Symbol(B0.x, B0.z, a_2, 2, F.u, -1, 1, 0);
    }
    if (a_3 > 0.001) {
        const Pt w = T0 + (h / 2.0) * across;
        Sketch_Draw_Double_Fillet_Weld_Symbol(w.x, w.z, a_3, 2, F.u, -1, 1, 0);
    }
    Layer(F, 0, 2);
}

void Joint_Elev_Draw_Angle_Labels(const Joint_Sketch_Frame_Rec &F, const Joint_Side_Rec &s, double x0,
                                  double t_fo, double t_fu, double z_B, double L)
{
    const double d = F.d, q = 0.5 * F.u;
    const int h_code = F.side == 0 ? 3 : 1;
    auto label = [&](double x, double z, double deg) {
        Form_Plot_Line(x, z, x + d * q, z, 0, 1);
        Form_Select_Plot_Pen(0);
        Plot_Printf(x, z, deg > 0.1 ? 0 : 2, h_code, "%d°", Form_Round_Pixel(deg));
    };
    if (s.inclined && std::fabs(s.incl_deg) > 0.1) {
        // On the inner face of the top flange of a rising beam, else on its
        // top edge, at the beam's far end.
        const double z0 = s.incl_deg > 0.1 ? F.z_T + t_fo : F.z_T;
        label(x0 + d * L, z0 - std::tan(s.incl_deg * DEG) * L, s.incl_deg);
    }
    // The forms at the column head draw no haunch.
    if (s.haunched && std::fabs(s.haunch_incl_deg) > 0.1 &&
        Joint_Elev_Form(F.joint->geom) == JOINT_ELEV_AT_FACE) {
        const double a_v = s.haunch_incl_deg;
        const double e = std::min(0.7 * s.haunch_length, L);
        const double level = a_v > 0.1 ? z_B : z_B - t_fu;
        label(x0 + d * e, level - std::tan(a_v * DEG) * e, a_v);
    }
}

int Joint_Elev_Form(const Joint_Geom_Rec &g)
{
    if (g.state == JOINT_FRAME_CORNER && g.variant == 2) return JOINT_ELEV_ON_COLUMN;
    if (g.state == JOINT_FRAME_CORNER && g.variant == 3) return JOINT_ELEV_MITRE;
    if (g.state == JOINT_T_JOINT && g.variant == 2) return JOINT_ELEV_OVER_COLUMN;
    return JOINT_ELEV_AT_FACE;
}

double Joint_Elev_Beam_Angle(const Joint_Side_Rec &s) { return s.inclined ? s.incl_deg * DEG : 0.0; }

bool Joint_Elev_Corner_Extents(Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    if (!(g.column.h > 0.1)) return false;
    double h = 0.0, b = 0.0;
    for (int s = 0; s < 2; s++) {
        if (!F.drawn[s]) continue;
        const Joint_Side_Rec &side = g.side[s];
        // Cleats and cover plates have no place at a column head.
        if (side.conn_type == JOINT_CONN_CLEATS || side.conn_type == JOINT_CONN_COVER_PLATES) return false;
        const double a = Joint_Elev_Beam_Angle(side);
        if (!(std::fabs(a) < 80.0 * DEG)) return false;
        if (!(side.section.h > 0.1)) return false;
        h = std::max(h, side.section.h);
        b = std::max({b, side.section.b_fo, side.section.b_fu});
    }
    F.column = 1;
    F.h_col = g.column.h;
    F.L_draw = h;
    F.col_proj = 0.5 * h;
    // Each side worked out at x_col = 0 and z_T = 0; the bounds place the
    // drawing.
    double x_min = 0.0, x_max = F.h_col, z_min = 0.0, z_max = 0.0;
    for (int s = 0; s < 2; s++) {
        if (!F.drawn[s]) continue;
        const Corner K = Corner_Of(F, s, s == 0 ? F.h_col : 0.0, 0.0);
        For_Points(K, F.L_draw, [&](Pt p) {
            x_min = std::min(x_min, p.x);
            x_max = std::max(x_max, p.x);
            z_min = std::min(z_min, p.z);
            z_max = std::max(z_max, p.z);
        });
    }
    F.x_col = -x_min;
    F.z_T = -z_min;
    F.z_H = F.z_T + z_max + F.col_proj;
    F.extent = x_max - x_min;
    // The column's cut and the beam's section of each side drawn beside
    // the elevation.
    const double gap = 1.5 * h;
    const double b_c = std::max(g.column.b_fo, g.column.b_fu);
    double x = F.extent;
    for (int s = 0; s < 2; s++) {
        if (!F.drawn[s]) continue;
        F.x_view[s][0] = x + gap + b_c / 2.0;
        x += gap + b_c;
        F.x_view[s][1] = x + gap + b / 2.0;
        x += gap + b;
    }
    F.half_depth = h / 2.0;
    F.room = x - F.extent;
    F.X = x;
    return std::isfinite(F.X) && std::isfinite(F.z_H) && std::isfinite(F.z_T);
}

void Joint_Elev_Corner_Draw_Side(Joint_Sketch_Frame_Rec &F)
{
    const Corner K = Corner_Of(F, F.side, F.x_J, F.z_T);
    const bool column_first = F.first_pass;
    if (column_first) Draw_Column(F, K);
    Draw_Beam(F, K);
    Draw_Stiffeners(F, K);
    Draw_Haunches(F, K);
    Draw_Member_Web_Plate(F, K);
    const Joint_Side_Rec &s = *K.s;
    if (K.form == JOINT_ELEV_MITRE)
        Draw_Mitre_Plate(F, K);
    else if (K.end_plate && !(K.form == JOINT_ELEV_OVER_COLUMN && F.side == 1 && F.drawn[0]))
        Draw_Head_Plate(F, K); // a T-joint's head plate is drawn once, with the right side
    else if (s.conn_type == JOINT_CONN_WELDED)
        Draw_Head_Welds(F, K);
    Form_Select_Plot_Pen(0);
    Draw_Section_Marks(F, K);
    Draw_Column_Dimensions(F, K);
    Joint_Elev_Draw_Angle_Labels(F, s, K.x_J, K.t_fo / K.c, K.t_fu / K.c, K.z_U, F.L_draw);
    Joint_Elev_Draw_Side_Label(F);
}

void Joint_Elev_Corner_Draw_View(const Joint_Sketch_Frame_Rec &F, double x_0)
{
    const Corner K = Corner_Of(F, F.side, F.x_J, F.z_T);
    // The column's flange below the beam's bottom (and its plate) at the
    // joint; a mitred head is cut aslant and shows no column here.
    const double z_1 = F.z_T + Joint_Sketch_Joint_Section(*K.s).h + (K.end_plate ? K.t_p / K.c : 0.0);
    Joint_Elev_Draw_Column_Cut(F, x_0, z_1, F.z_H, true, K.form != JOINT_ELEV_MITRE);
}
