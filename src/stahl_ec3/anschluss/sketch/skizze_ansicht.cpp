// Elevation of the cover-plate splice in the printed joint sketch.
#include "stahl_ec3/anschluss/sketch/skizze_ansicht.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "mtools/dizavoru.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "output/datafld.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "ui/plotpens.h"

namespace {

enum { T = 0, W = 1, B = 2 };

struct Corners {
    double x[4], z[4]; // P0 top at the end, P1 bottom at the end, P2 bottom far, P3 top far
};

// The top face of beam R or L at the joint as the elevation draws it.
double Beam_Top(const Joint_Sketch_Frame_Rec &F, bool right)
{
    if (F.t[T] > 0.001) {
        double z = F.z_T + F.t[T];
        if (right && F.phi1[T] > 0.001) z += F.phi1[T];
        if (!right && F.phi1[T] < -0.001) z -= F.phi1[T];
        return z;
    }
    return right ? F.z_T + F.drop_r : F.z_T;
}

// The centre of the web cover plate: e_p below L's axis, through R's axis
// and e_v when the top flange carries a cover plate.
double Web_Plate_Centre(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Xsect_Rec &L = Joint_Sketch_Joint_Section(g.side[0]), &R = g.side[1].section;
    return F.t[T] > 0.001 ? F.z_T + F.t[T] + std::max(F.phi1[T], 0.0) + R.z_s - F.e_v + F.e_p
                          : F.z_T + L.z_s + F.e_p;
}

// Filler plates of a beam end: each lies on the beam that its signed value
// names, from the beam end to the end of its group's outer plate.
void Draw_Fillers(const Joint_Sketch_Frame_Rec &F, const Corners &P, const Xsect_Rec &S, bool right)
{
    const double sign = right ? 1.0 : -1.0;
    auto beyond = [right](double phi) { return right ? phi > 0.001 : phi < -0.001; };
    auto x_end = [&](int k) { return P.x[0] + sign * (F.half_l[k] - F.gap / 2.0); };
    if (F.t[T] > 0.001 && beyond(F.phi1[T]))
        Joint_Sketch_Filler(P.x[0], P.z[0] - std::fabs(F.phi1[T]), x_end(T), P.z[0]);
    if (F.t_in[T] > 0.001 && beyond(F.phi2[T]))
        Joint_Sketch_Filler(P.x[0], P.z[0] + S.t_fo, x_end(T), P.z[0] + S.t_fo + std::fabs(F.phi2[T]));
    if (F.t[B] > 0.001 && beyond(F.phi1[B]))
        Joint_Sketch_Filler(P.x[1], P.z[1], x_end(B), P.z[1] + std::fabs(F.phi1[B]));
    if (F.t_in[B] > 0.001 && beyond(F.phi2[B]))
        Joint_Sketch_Filler(P.x[1], P.z[1] - S.t_fu - std::fabs(F.phi2[B]), x_end(B), P.z[1] - S.t_fu);
}

// One beam end: R from half the gap right of the joint line, L from half the
// gap left of it.
void Draw_Beam_End(const Joint_Sketch_Frame_Rec &F, bool right)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Xsect_Rec &S = right ? g.side[1].section : Joint_Sketch_Joint_Section(g.side[0]);
    const double sign = right ? 1.0 : -1.0;
    const double x0 = F.x_J + sign * F.gap / 2.0, z0 = Beam_Top(F, right);
    const double x3 = x0 + sign * F.L_draw;
    const Corners P = {{x0, x0, x3, x3}, {z0, z0 + S.h, z0 + S.h, z0}};
    Sketch_Draw_Polygon(4, P.x, P.z, SKETCH_BEAM_COLOUR, SKETCH_BEAM_FILLING, -1, -1);
    if (F.plot_file) {
        Plot_Select_Pen(6);
        Plot_Select_Line_Type(3);
        Plot_Select_Pen(2);
        Plot_Select_Line_Type(0);
        Plot_Set_Layer(0);
        Plot_Select_Pen(2);
    }
    Draw_Fillers(F, P, S, right);
    if (Xsect_Is_In_Class(4, S.type)) {
        Joint_Sketch_Flange_Strip(P.x[0], P.z[0], P.x[3], P.z[3], S.t_fo, 1.0);
        Joint_Sketch_Flange_Strip(P.x[1], P.z[1], P.x[2], P.z[2], S.t_fu, -1.0);
    }
    Form_Plot_Line(P.x[1], P.z[1], P.x[2], P.z[2], 0, 2);
    Form_Plot_Line(P.x[3], P.z[3], P.x[0], P.z[0], 0, 2);
    Form_Plot_Line(P.x[0], P.z[0], P.x[1], P.z[1], 0, 2); // the beam splice shows its beam ends
    if (S.source == XSECT_SOURCE_LIBRARY) {
        char name[sizeof S.name + 1];
        Joint_Sketch_Profile_Name(S, name, sizeof name);
        Form_Select_Plot_Pen(0);
        Plot_Printf(P.x[3], P.z[3], 2, right ? 1 : 3, "%s", name);
    }
}

void Bolt_Plan(const Bolt_Rec &b, double x, double z)
{
    Sketch_Draw_Bolt_Plan_View(x, z, b.d / 2.0, b.head_e / 2.0, b.washer_d / 2.0, SKETCH_BOLT_COLOUR,
                               SKETCH_BOLT_FILLING, 0, 1);
}

void Bolt_Side(const Bolt_Rec &b, double x, double za, double zb)
{
    const double t_head = b.washer_count == 2 ? b.washer_t : 0.0;
    Sketch_Draw_Bolt_Side_View(x, za, x, zb, b.d / 2.0, b.head_e / 2.0, b.head_k, b.nut_m, t_head, b.washer_t,
                               b.washer_d / 2.0, 1, SKETCH_BOLT_COLOUR, SKETCH_BOLT_FILLING, 1);
}

// Bolt grid of one beam in the web plate, seen head-on: columns from the
// plate end toward the joint line, rows downward from the plate's top edge.
void Draw_Web_Bolts(const Splice_Bolt_Pattern_Rec &p, double x_first, double step_x, double z_first)
{
    if (p.rows < 1 || p.per_row < 1) return;
    double x = x_first;
    for (int c = 0; c < Joint_Sketch_Bolt_Count(p.rows); c++, x += step_x) {
        double z = z_first;
        for (int r = 0; r < Joint_Sketch_Bolt_Count(p.per_row); r++, z += p.p2) Bolt_Plan(p.bolt, x, z);
    }
}

// Flange bolts of one beam seen from the side, from za to zb.
void Draw_Flange_Bolts(const Splice_Bolt_Pattern_Rec &p, double x_first, double step_x, double za, double zb)
{
    double x = x_first;
    for (int c = 0; c < Joint_Sketch_Bolt_Count(p.rows); c++, x += step_x) Bolt_Side(p.bolt, x, za, zb);
}

// The cover plates across the joint line with their bolts.
void Draw_Splice_Plates(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Xsect_Rec &L = Joint_Sketch_Joint_Section(g.side[0]), &R = g.side[1].section;
    const double xJ = F.x_J, zT = F.z_T;
    if (F.t[W] > 0.001) {
        const Splice_Plate_Group_Rec &p = g.plate_group[W];
        const double zW = Web_Plate_Centre(F);
        Joint_Sketch_Plate(xJ - F.half_l[W], zW - F.half_b[W], xJ + F.half_l[W], zW + F.half_b[W]);
        const double z_row = zW - F.half_b[W];
        Draw_Web_Bolts(p.bolts_right, xJ + F.half_l[W] - p.bolts_right.e1, -p.bolts_right.p1,
                       z_row + p.bolts_right.e2);
        Draw_Web_Bolts(p.bolts_left, xJ - F.half_l[W] + p.bolts_left.e1, p.bolts_left.p1,
                       z_row + p.bolts_left.e2);
    }
    const bool top = F.t[T] > 0.001, bottom = F.t[B] > 0.001;
    if (top) {
        Joint_Sketch_Plate(xJ - F.half_l[T], zT, xJ + F.half_l[T], zT + F.t[T]);
        if (F.t_in[T] > 0.001) {
            const double z = zT + F.t[T] + std::max(F.phi1[T], 0.0) + std::max(F.phi2[T], 0.0) + R.t_fo;
            Joint_Sketch_Plate(xJ - F.half_l[T], z, xJ + F.half_l[T], z + F.t_in[T]);
        }
    }
    double z2 = 0.0;
    if (bottom) {
        z2 = zT + R.h + (F.t[T] > 0.1 ? F.t[T] + std::max(F.phi1[T], 0.0) : F.drop_r);
        const double zo = z2 + std::max(F.phi1[B], 0.0);
        Joint_Sketch_Plate(xJ - F.half_l[B], zo, xJ + F.half_l[B], zo + F.t[B]);
        if (F.t_in[B] > 0.001) {
            const double z = z2 - R.t_fu - std::max(F.phi2[B], 0.0);
            Joint_Sketch_Plate(xJ - F.half_l[B], z, xJ + F.half_l[B], z - F.t_in[B]);
        }
    }
    if (top) {
        const Splice_Plate_Group_Rec &p = g.plate_group[T];
        const double plus = std::max(F.phi2[T], 0.0) + F.t_in[T];
        Draw_Flange_Bolts(p.bolts_right, xJ + F.half_l[T] - p.bolts_right.e1, -p.bolts_right.p1, zT,
                          zT + F.t[T] + std::max(F.phi1[T], 0.0) + plus + R.t_fo);
        Draw_Flange_Bolts(p.bolts_left, xJ - F.half_l[T] + p.bolts_left.e1, p.bolts_left.p1, zT,
                          zT + F.t[T] - std::min(F.phi1[T], 0.0) - std::min(F.phi2[T], 0.0) + L.t_fo +
                              F.t_in[T]);
    }
    if (bottom) {
        const Splice_Plate_Group_Rec &p = g.plate_group[B];
        const double z_end = z2 + std::max(F.phi1[B], 0.0) + F.t[B];
        Draw_Flange_Bolts(p.bolts_right, xJ + F.half_l[B] - p.bolts_right.e1, -p.bolts_right.p1,
                          z2 - R.t_fu - std::max(F.phi2[B], 0.0) - F.t_in[B], z_end);
        Draw_Flange_Bolts(p.bolts_left, xJ - F.half_l[B] + p.bolts_left.e1, p.bolts_left.p1,
                          z2 + F.phi1[B] + std::min(F.phi2[B], 0.0) - L.t_fu - F.t_in[B], z_end);
    }
}

void Draw_Label(const Joint_Sketch_Frame_Rec &F)
{
    if (F.side_arg != 0 && F.side_arg != 1) return;
    char text[80];
    Joint_Sketch_Side_Label(*F.joint, F.joint->geom.side[F.side], 0, text, sizeof text);
    if (!text[0]) return;
    Form_Select_Plot_Pen(0);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 7);
    Plot_Printf(F.x_J, F.z_H + 1.2 * F.u, 0, 4, "%s", text);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
}

// The beams' axes as dash-dot lines from the joint line outward.
void Draw_System_Lines(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Xsect_Rec &L = Joint_Sketch_Joint_Section(g.side[0]), &R = g.side[1].section;
    if (F.plot_file) {
        Plot_Set_Layer(0);
        Plot_Select_Pen(6);
        Plot_Select_Line_Type(1);
    }
    Plot_Set_Line_Type(3);
    const double z_r = Beam_Top(F, true) + R.z_s;
    Form_Plot_Line(F.x_J, z_r, F.x_J + F.gap / 2.0 + F.L_draw, z_r, 0, 2);
    const double z_l = F.z_T + L.z_s + (F.t[T] > 0.001 ? F.t[T] - std::min(F.phi1[T], 0.0) : 0.0);
    Form_Plot_Line(F.x_J, z_l, F.x_J - F.gap / 2.0 - F.L_draw, z_l, 0, 2);
    Plot_Set_Line_Type(0);
    if (F.plot_file) {
        Plot_Set_Layer(0);
        Plot_Select_Pen(2);
        Plot_Select_Line_Type(0);
        Plot_Set_Layer(2);
        Plot_Select_Pen(0);
    }
    Form_Select_Plot_Pen(0);
}

// A vertical chain at x: beam top to the web plate, the plate, the plate to
// the beam bottom.
void Web_Plate_Chain(const Joint_Sketch_Frame_Rec &F, double x, double z_top, double z_w, double h)
{
    const double b2 = F.half_b[W];
    const double xs[4] = {x, x, x, x}, zs[4] = {z_top, z_w - b2, z_w + b2, z_top + h};
    Joint_Sketch_Dimension_Chain(4, xs, zs);
}

// The row under a splice of flat bars: from the gap at the joint line to the
// left, the gap, the bar end to the first bolts e11, the pitches p1 and the
// edge distance e1 at the plate's end, as one chain.
void Flat_Bolt_Chain(const Joint_Sketch_Frame_Rec &F)
{
    const Splice_Bolt_Pattern_Rec &p = F.joint->geom.plate_group[W].bolts_right;
    std::vector<double> xs = {F.x_J + F.gap / 2.0, F.x_J - F.gap / 2.0};
    xs.push_back(xs.back() - p.e11);
    for (int k = 0; k < Joint_Sketch_Bolt_Count(p.rows) - 1; k++) xs.push_back(xs.back() - p.p1);
    xs.push_back(xs.back() - p.e1);
    const std::vector<double> zs(xs.size(), F.z_D1);
    Joint_Sketch_Dimension_Chain(static_cast<int>(xs.size()), xs.data(), zs.data());
}

void Draw_Dimensions(const Joint_Sketch_Frame_Rec &F)
{
    const Joint_Geom_Rec &g = F.joint->geom;
    const Xsect_Rec &L = Joint_Sketch_Joint_Section(g.side[0]), &R = g.side[1].section;
    const double u = F.u, xm = F.x_J;
    const double z_w = Web_Plate_Centre(F);
    double zD = F.z_D1;
    if (F.flat) Flat_Bolt_Chain(F); // the gap is its first dimension
    if (F.gap > 0.001) {
        if (!F.flat) Joint_Sketch_Dimension(xm + F.gap / 2.0, zD, xm - F.gap / 2.0, zD, -2);
        zD += 0.6 * u;
    }
    if (F.half_l[B] > 0.001 || F.half_l[T] > 0.001) {
        const double l = F.half_l[B] != 0.0 ? F.half_l[B] : F.half_l[T];
        Joint_Sketch_Dimension(xm + l, zD, xm - l, zD, -2);
        if (F.half_l[B] > 0.001 && F.half_l[T] > 0.001 && std::fabs(F.half_l[B] - F.half_l[T]) > 0.1)
            Joint_Sketch_Dimension(xm + F.half_l[T], F.z_A, xm - F.half_l[T], F.z_A, -2);
    }
    if (F.t[W] > 0.001) {
        // Beam L only when the halves differ; each chain from the beam's
        // top face as drawn.
        if (!Xsect_Equal(&g.side[0].section, &g.side[1].section) || std::fabs(F.drop_r) > 0.1)
            Web_Plate_Chain(F, F.x_J - F.L_draw - 0.3 * u, Beam_Top(F, false), z_w, L.h);
        Web_Plate_Chain(F, F.x_J + F.L_draw + 0.6 * u, Beam_Top(F, true), z_w, R.h);
    }
    if (F.flat) Joint_Sketch_Dimension(F.x_J + F.half_l[W], F.z_A, F.x_J - F.half_l[W], F.z_A, 0);
}

// The point where the joint's loads act: at the joint line on the axis of
// beam L moved by the offset of R's axis; blue for face and normal loads,
// red for node loads, none for other tables.
void Draw_Load_Marker(const Joint_Sketch_Frame_Rec &F)
{
    const Xsect_Rec &L = Joint_Sketch_Joint_Section(F.joint->geom.side[0]);
    Plot_Set_Filling(SKETCH_MARK_FILLING);
    if (F.plot_file) {
        Plot_Set_Layer(3);
        Plot_Select_Pen(6);
        Plot_Select_Filling(SKETCH_MARK_FILLING);
    }
    double z = F.z_T + L.z_s;
    if (F.t[T] > 0.001) z += F.t[T];
    if (F.phi1[T] < -0.001) z -= F.phi1[T];
    z += F.e_v;
    int colour = -1;
    if (F.load_type == 0 || F.load_type == 2 || F.load_type == 4) colour = 6;
    if (F.load_type == 1) colour = 4;
    if (colour < 0) return;
    Form_Select_Plot_Pen(colour);
    Plot_Fill_Circle(F.x_J, z, 0.1 * F.u);
    Plot_Draw_Arc(F.x_J, z, 0.1 * F.u, 0.0, 360.0);
    Form_Select_Plot_Pen(0);
}

} // namespace

void Joint_Sketch_Side_Label(const Joint_Rec &joint, const Joint_Side_Rec &side, int splice_label, char *text,
                             int size)
{
    if (!text || size <= 0) return;
    text[0] = '\0';
    const int type = side.conn_type;
    const Bolt_Rec &b = side.bolt;
    const bool bolt_hidden = b.user_diameter != 0;
    const bool splice_grade_only = type == JOINT_CONN_COVER_PLATES && !splice_label;
    if (type == JOINT_CONN_WELDED || splice_grade_only) {
        if (!joint.same_material) return;
    } else if (bolt_hidden && !joint.same_material) {
        return;
    }
    std::string s;
    if (joint.same_material) s = Grade_Get_EC3_Name(joint.material.user_values, joint.material.grade);
    if (type >= JOINT_CONN_END_PLATE && type <= JOINT_CONN_COVER_PLATES && !splice_grade_only &&
        !bolt_hidden) {
        if (!s.empty()) s += ',';
        s += Bolt_Get_Size_Name(b.size_index);
        // A bolt of the user's strengths has no class to name.
        if (!b.user_strengths) {
            s += ',';
            s += Bolt_Get_Class_Name(b.class_index);
            if (b.hv_set) s += "(HV)";
        }
    }
    std::snprintf(text, static_cast<size_t>(size), "%s", s.c_str());
}

void Joint_Sketch_Draw_Splice_Elevation(const Joint_Sketch_Frame_Rec &F)
{
    if (F.plot_file) {
        Plot_Set_Layer(0);
        Plot_Select_Pen(2);
    }
    Draw_Beam_End(F, true);
    Draw_Beam_End(F, false);
    Draw_Splice_Plates(F);
    Draw_Label(F);
    Draw_System_Lines(F);
    Draw_Dimensions(F);
    // The beams of a splice are neither inclined nor haunched: no angle labels.
    Draw_Load_Marker(F);
}
