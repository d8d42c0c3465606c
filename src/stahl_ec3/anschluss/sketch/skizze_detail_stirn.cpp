// The plate at the end of a side seen face-on in the detail row.
#include "stahl_ec3/anschluss/sketch/skizze_detail_stirn.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_steifen.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

constexpr double DEG = 0.017453292519943295;

// The plate shown and the values all views share.
struct Plate_View {
    const Joint_Geom_Rec *g;
    const Joint_Side_Rec *side;
    int pass;
    bool end_plate, column_case;
    double b_p, l_p, t_p, o_t, o_b;
    double cos_a;
    Joint_Plate_Stiffeners_Rec st; // the stiffeners on the plate
    int fill, filling;
};

bool Settle(Plate_View &P, const Joint_Geom_Rec &g, int pass)
{
    const Joint_Side_Rec &s = g.side[pass];
    P.g = &g;
    P.side = &s;
    P.pass = pass;
    P.end_plate = s.conn_type == JOINT_CONN_END_PLATE;
    const bool inter = s.conn_type == JOINT_CONN_WELDED && g.inter_plate.t > 0.1 &&
                       (g.state == JOINT_BEAM_SPLICE || (g.state == JOINT_FRAME_CORNER && g.variant == 3));
    if (!P.end_plate && !inter) return false;
    P.column_case = (g.state == JOINT_T_JOINT || g.state == JOINT_FRAME_CORNER) && g.variant == 2;
    if (P.end_plate) {
        P.b_p = s.end_plate.b;
        P.l_p = s.end_plate.l;
        P.t_p = s.end_plate.t;
        P.o_t = s.end_plate_h_o;
        P.o_b = s.end_plate_h_u;
    } else {
        P.b_p = g.inter_plate.b;
        P.l_p = g.inter_plate.l;
        P.t_p = g.inter_plate.t / 2.0;
        P.o_t = g.inter_plate_h_o;
        P.o_b = g.inter_plate_h_u;
    }
    const double a = s.inclined ? s.incl_deg * DEG : 0.0;
    P.cos_a = std::cos(a);
    // At a mitred corner the overhangs are given at the plate's middle
    // plane; at the beam's face of the plate the ends lie t_p / tan(gamma +
    // alpha) farther along it (gamma the plate's angle against the
    // horizontal).
    if (g.state == JOINT_FRAME_CORNER && g.variant == 3) {
        const double k = std::tan(Joint_Corner3_Plate_Angle(&g, pass) * DEG + a);
        if (std::isfinite(k) && std::fabs(k) > 1e-6) {
            P.o_t += P.t_p / k;
            P.o_b -= P.t_p / k;
        }
    }
    if (s.haunched && g.state == JOINT_T_JOINT && g.variant == 2) {
        P.o_t += s.haunch_length;
        P.o_b += s.haunch_length;
    } else if (s.haunched && g.state == JOINT_FRAME_CORNER && g.variant == 2) {
        P.o_b += s.haunch_length / P.cos_a;
    }
    // Haunched sides carry no stiffeners, so the haunch's overhangs above
    // do not reach the stiffeners' room.
    P.st = Joint_Plate_Stiffeners(g, s, P.o_t, P.o_b);
    return true;
}

// The column section, its heights along an inclined side.
Xsect_Rec Column_Along(const Plate_View &P)
{
    Xsect_Rec c = P.g->column;
    if (P.side->inclined) {
        c.h /= P.cos_a;
        c.t_fo /= P.cos_a;
        c.t_fu /= P.cos_a;
    }
    return c;
}

// The separation layer behind the plate, dashed, from z_l down.
void Draw_Layer(const Joint_Side_Rec &s, double c, double z_l)
{
    if (!s.separation_layer || !(s.layer.t > 0.1)) return;
    Plot_Set_Line_Type(1);
    const double x1 = c - s.layer.b / 2.0, x2 = c + s.layer.b / 2.0, z2 = z_l + s.layer.l;
    Form_Plot_Line(x1, z_l, x2, z_l, 2, 2);
    Form_Plot_Line(x2, z_l, x2, z2, 2, 2);
    Form_Plot_Line(x2, z2, x1, z2, 2, 2);
    Form_Plot_Line(x1, z2, x1, z_l, 2, 2);
    Plot_Set_Line_Type(0);
}

// The bolt rows of the plate from its edge z_p: four bolts, two on the
// inner gauge, or two at the outer positions.
void Draw_Bolts(const Joint_Side_Rec &s, double b_p, double c, double z_p)
{
    const bool four = s.bolts_per_row == 4;
    const double g = b_p - 2.0 * s.e_2 - (four ? 2.0 * s.w_2 : 0.0);
    const double washer = s.bolt.washer_count == 2 ? s.bolt.washer_d : 0.0;
    const int n = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    for (double dir : {-1.0, 1.0}) {
        const double x_in = c + dir * g / 2.0, x_out = x_in + dir * s.w_2;
        double z = z_p + s.e_o;
        for (int i = 0; i < n; i++) {
            const int k = s.row_bolts[i];
            if (k == 4) {
                Joint_Sketch_Detail_Bolt(s.bolt, x_in, z, washer);
                Joint_Sketch_Detail_Bolt(s.bolt, x_out, z, washer);
            } else if (k != 0) {
                Joint_Sketch_Detail_Bolt(s.bolt, s.row_kind[i] ? x_in : x_out, z, washer);
            }
            if (i < n - 1) z += s.row_pitch[i];
        }
    }
}

// A flange width b_f against the plate width b_p at level z.
void Flange_Against_Plate(double c, double z, double b_f, double b_p)
{
    if (b_f + 0.1 < b_p) {
        Joint_Sketch_Detail_Dimension(c - b_f / 2.0, z, c - b_p / 2.0, z, 2);
        Joint_Sketch_Detail_Dimension(c + b_p / 2.0, z, c + b_f / 2.0, z, -2);
        Joint_Sketch_Detail_Dimension(c + b_f / 2.0, z, c - b_f / 2.0, z, 0);
    } else if (b_f - 0.1 > b_p) {
        Joint_Sketch_Detail_Dimension(c - b_p / 2.0, z, c - b_f / 2.0, z, 2);
        Joint_Sketch_Detail_Dimension(c + b_f / 2.0, z, c + b_p / 2.0, z, -2);
        Joint_Sketch_Detail_Dimension(c + b_p / 2.0, z, c - b_p / 2.0, z, 0);
    } else {
        Joint_Sketch_Detail_Dimension(c + b_f / 2.0, z, c - b_f / 2.0, z, 0);
    }
}

struct Frame {
    double f, u, W, H, c, z_p, z_s;
};

// The common frame of a view with a stream: scale, window, plate position.
bool Open_View(const Plate_View &P, FILE *stream, double &u, double W, double H, double &width, Frame &F)
{
    if (!(W >= 1.0) || !(H >= 1.0)) return false;
    double f = u >= 0.001 ? 1.0 / u : Geom2d_Choose_Scale(W, H, 16.0 / 3.0 - 2.0, 9.0, 1);
    if (!(f > 0.0) || !std::isfinite(f)) return false;
    u = 1.0 / f;
    width += W * f + 2.4;
    Joint_Sketch_Open_Detail_Block(stream, -0.4 * u, H + 1.6 * u, W + 1.6 * u, -0.4 * u, f);
    F = {f, u, W, H, W / 2.0, 0.0, 0.0};
    // The plate from the top, or the room of a stiffener above the section.
    if (P.o_t > 0.0) {
        F.z_s = P.o_t;
    } else {
        F.z_s = P.st.h_top;
        F.z_p = P.st.h_top - P.o_t;
    }
    return true;
}

void View_A(const Plate_View &P, FILE *stream, double &u, double &width, bool &stopped)
{
    const Joint_Side_Rec &s = *P.side;
    const Xsect_Rec S = P.column_case ? Column_Along(P) : s.section;
    const double W = std::max({S.b_fu, S.b_fo, P.b_p}), H = std::max(P.st.h_top + P.st.h_bot + S.h, P.l_p);
    if (!(W >= 1.0) || !(H >= 1.0)) {
        stopped = true;
        return;
    }
    double f = u >= 0.001 ? 1.0 / u : Geom2d_Choose_Scale(W, H, 16.0 / 3.0 - 2.0, 9.0, 1);
    if (!(f > 0.0) || !std::isfinite(f)) {
        stopped = true;
        return;
    }
    Joint_Sketch_Detail_Heading(stream, H * f + 3.0,
                                P.column_case ? "B-B" : Joint_Sketch_Cut_Name(*P.g, P.pass));
    Frame F;
    Open_View(P, stream, u, W, H, width, F);
    const double c = F.c, z_p = F.z_p;
    const int n = std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
    const bool four = s.bolts_per_row == 4;
    const double g = P.b_p - 2.0 * s.e_2 - (four ? 2.0 * s.w_2 : 0.0);

    // Across the plate, each piece from its right end to its left.
    double x = c - P.b_p / 2.0;
    const double z_d = H + 0.6 * u;
    auto across = [&](double len, int placement) {
        Joint_Sketch_Detail_Dimension(x + len, z_d, x, z_d, placement);
        x += len;
    };
    across(s.e_2, 2);
    if (four) across(s.w_2, 0);
    across(g, 0);
    if (four) across(s.w_2, 0);
    across(s.e_2, -2);
    Joint_Sketch_Detail_Dimension(c + P.b_p / 2.0, z_d + 0.6 * u, c - P.b_p / 2.0, z_d + 0.6 * u, 0);
    const double x_v = W + 0.6 * u;
    double z = z_p + s.e_o;
    Joint_Sketch_Detail_Dimension(x_v, z_p, x_v, z, -2);
    for (int i = 0; i < n - 1; i++) {
        Joint_Sketch_Detail_Dimension(x_v, z, x_v, z + s.row_pitch[i], 0);
        z += s.row_pitch[i];
    }
    Joint_Sketch_Detail_Dimension(x_v, z, x_v, z_p + P.l_p, 2);
    Joint_Sketch_Detail_Dimension(x_v + 0.6 * u, z_p, x_v + 0.6 * u, z_p + P.l_p, -2);

    Joint_Sketch_Detail_Plate(c - P.b_p / 2.0, z_p, c + P.b_p / 2.0, z_p + P.l_p, P.fill, P.filling);
    Draw_Layer(s, c, z_p + s.layer_edge);
    if (P.column_case && !s.haunched) Joint_Draw_Plate_Stiffener_Outlines(P.st, c, F.z_s, s.section.h);
    Draw_Bolts(s, P.b_p, c, z_p);

    // Row numbers: blue from the top flange, red from the bottom flange.
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 9);
    z = z_p + s.e_o;
    for (int i = 0; i < n; i++) {
        Form_Select_Plot_Pen(6);
        Plot_Printf(c - P.b_p / 2.0 - 0.15 * u, z, 4, 4, "%d", i + 1);
        Form_Select_Plot_Pen(4);
        Plot_Printf(c + P.b_p / 2.0 + 0.15 * u, z, 4, 4, "%d", n - i);
        if (i < n - 1) z += s.row_pitch[i];
    }
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 10);
    Form_Select_Plot_Pen(6);
    Plot_Printf(c - P.b_p / 2.0 - 0.15 * u, z_p - 0.05 * u, 2, 3, "%s", "oben Zug");
    Form_Select_Plot_Pen(4);
    Plot_Printf(c + P.b_p / 2.0 + 0.15 * u, z_p + P.l_p + 0.05 * u, 0, 1, "%s", "unten Zug");
    Form_Select_Plot_Pen(0);
    if (P.column_case) {
        Joint_Sketch_Detail_Section(S, c, F.z_s, u);
        Plot_Set_Filling(64);
        Plot_Fill_Circle(c, F.z_s, 0.1 * u);
        Plot_Draw_Arc(c, F.z_s, 0.1 * u, 0.0, 360.0);
    }
    Joint_Sketch_Close_Detail_Block();
}

// Views B and D: a section welded to the plate, with its width against the
// plate, the overhangs and the section's height.
void View_Welded(const Plate_View &P, const Xsect_Rec &S, FILE *stream, double &u, double &width,
                 bool &stopped, bool thicknesses = false, bool beam_view = false)
{
    const Joint_Side_Rec &s = *P.side;
    const double W = std::max({S.b_fo, S.b_fu, P.b_p}), H = std::max(P.st.h_top + P.st.h_bot + S.h, P.l_p);
    Frame F;
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, width, 0.0);
    if (!Open_View(P, stream, u, W, H, width, F)) {
        stopped = true;
        return;
    }
    const double c = F.c, z_s = F.z_s, z_p = F.z_p;
    double z_d = H + 0.6 * u;
    if (std::fabs(S.b_fo - S.b_fu) > 0.1) {
        Flange_Against_Plate(c, z_d, S.b_fo, P.b_p);
        z_d += 0.6 * u;
    }
    Flange_Against_Plate(c, z_d, S.b_fu, P.b_p);
    double x = W + 0.6 * u;
    if (thicknesses) {
        // The haunched beam: its flange thicknesses and the web between.
        Joint_Sketch_Detail_Dimension(x, z_s, x, z_s + S.t_fo, -2);
        Joint_Sketch_Detail_Dimension(x, z_s + S.t_fo, x, z_s + S.h - S.t_fu, 0);
        Joint_Sketch_Detail_Dimension(x, z_s + S.h - S.t_fu, x, z_s + S.h, 2);
        x += 0.6 * u;
    } else if (beam_view && P.st.drawn) {
        // The heights of the stiffeners beyond the flanges.
        if (P.st.top) Joint_Sketch_Detail_Dimension(x, z_s - P.st.h, x, z_s, -2);
        Joint_Sketch_Detail_Dimension(x, z_s + S.h, x, z_s + S.h + P.st.h, -2);
        x += 0.6 * u;
    }
    if (P.o_t > 0.1) Joint_Sketch_Detail_Dimension(x, z_p, x, z_s, -2);
    Joint_Sketch_Detail_Dimension(x, z_s, x, z_s + S.h, 0);
    if (P.o_b > 0.1) Joint_Sketch_Detail_Dimension(x, z_s + S.h, x, z_s + P.l_p - P.o_t, 2);

    Joint_Sketch_Detail_Plate(c - P.b_p / 2.0, z_p, c + P.b_p / 2.0, z_p + P.l_p, P.fill, P.filling);
    Joint_Sketch_Section_Welds_Rec w = Joint_Sketch_Section_Welds_Of(s, S, c, z_s, u);
    w.clip = P.b_p;
    w.web_limit = P.l_p - P.o_t;
    w.incl = 0.0;
    // The outer weld of a flange needs the plate's overhang beyond it.
    w.outer_top = s.weld[0].a * std::sqrt(2.0) <= P.o_t + 0.001;
    w.outer_bottom = s.weld[2].a * std::sqrt(2.0) <= P.o_b + 0.001;
    Joint_Sketch_Draw_Section_Welds(w);
    if (beam_view && P.st.drawn) {
        if (P.st.top) Joint_Draw_Plate_Stiffener(s, P.st, c, z_s, -1.0, s.weld[0].a, u);
        Joint_Draw_Plate_Stiffener(s, P.st, c, z_s + S.h, 1.0, s.weld[2].a, u);
    }
    Joint_Sketch_Detail_Section(S, c, z_s, u);
    if (thicknesses)
        Joint_Sketch_Detail_Dimension(c + S.t_w / 2.0, z_s + 0.75 * S.h, c - S.t_w / 2.0, z_s + 0.75 * S.h,
                                      -2);
    Joint_Sketch_Close_Detail_Block();
}

} // namespace

double Joint_Sketch_Draw_End_Plate_Detail(int fill, int filling, const Joint_Geom_Rec &geom, double x0,
                                          double z0, double u, int pass, FILE *stream, int flags)
{
    Plate_View P{};
    if (!Settle(P, geom, pass)) return 0.0;
    P.fill = fill;
    P.filling = filling;
    Form_Init_Plot_Pens();
    if (!stream) {
        // Into the caller's block: view A's plate, layer and bolts.
        if (!(u >= 0.001) || !(flags & JOINT_PLATE_VIEW_BOLTS) || !P.end_plate) return 0.0;
        const double z_p = z0 - P.o_t;
        Joint_Sketch_Detail_Plate(x0 - P.b_p / 2.0, z_p, x0 + P.b_p / 2.0, z_p + P.l_p, fill, filling);
        Draw_Layer(*P.side, x0, z_p + P.side->layer_edge);
        if (P.column_case && !P.side->haunched)
            Joint_Draw_Plate_Stiffener_Outlines(P.st, x0, z0, P.side->section.h);
        Draw_Bolts(*P.side, P.b_p, x0, z_p);
        return 0.0;
    }
    OLI_storeYPosition(stream, 1);
    double width = 0.0;
    bool stopped = false;
    if ((flags & JOINT_PLATE_VIEW_BOLTS) && P.end_plate) View_A(P, stream, u, width, stopped);
    if (!stopped && (flags & JOINT_PLATE_VIEW_BEAM))
        View_Welded(P, Joint_Sketch_Joint_Section(*P.side), stream, u, width, stopped, false, true);
    // The haunch is in effect but at a T-joint of the second variant.
    const bool haunch = P.side->haunched && !(geom.state == JOINT_T_JOINT && geom.variant == 2);
    if (!stopped && (flags & JOINT_PLATE_VIEW_HAUNCH) && haunch && P.side->section.rolled)
        View_Welded(P, Joint_Sketch_Joint_Section(*P.side), stream, u, width, stopped, true);
    if (!stopped && (flags & JOINT_PLATE_VIEW_COLUMN))
        View_Welded(P, Column_Along(P), stream, u, width, stopped);
    if (width > 0.0) Joint_Sketch_End_Detail_Row(stream);
    return width;
}
