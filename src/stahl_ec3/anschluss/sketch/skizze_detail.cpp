// The row of detail views after the printed drawing of the joint, and the
// frame pieces its views share.
#include "stahl_ec3/anschluss/sketch/skizze_detail.h"

#include <algorithm>
#include <cmath>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_block.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_laschen.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_stirn.h"
#include "stahl_ec3/anschluss/sketch/skizze_detail_winkel.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

// A view is bracketed by this call and Joint_Sketch_Close_Detail_Block. Callers pass the lower
// left corner first, so z grows downwards on paper, and they get margins in paper cm by
// multiplying with 1/f, the mm per cm.
void Joint_Sketch_Open_Detail_Block(FILE *stream, double x1, double z1, double x2, double z2, double f)
{
    Plot_Begin_Window(stream, x1, z1, x2, z2, f, f, 0.0, nullptr);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();
    Plot_Write_Sketch_Start();
    Form_Select_Plot_Pen(0);
}

void Joint_Sketch_Close_Detail_Block(void)
{
    Plot_End_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
}

void Joint_Sketch_Detail_Heading(FILE *stream, double reserve_cm, const char *cut)
{
    // The room is reserved before the text is written, so that heading and view stay together.
    OLI_reserveSpaceCM(stream, reserve_cm);
    Doc_Printf(stream, "%sDetails ╬S(Schnitt %s)\n", doc_message_prefix, cut);
    Doc_End_Paragraph(stream);
    // The height below the heading goes into slot 1; a view placed further right restores it to
    // start level with this one.
    OLI_storeYPosition(stream, 1);
}

void Joint_Sketch_End_Detail_Row(FILE *stream)
{
    // The left margin of 0 undoes the indent set for views at x_left; without it the report would
    // go on there.
    OLI_setMarginsCM(stream, 1, 0.0, 0.0);
    OLI_setYPositionCM(stream, 4, 0.0);
    OLI_setYPositionCM(stream, 1, -0.5);
}

void Joint_Sketch_Detail_Plate(double x1, double z1, double x2, double z2, int fill, int filling)
{
    const double xs[4] = {x1, x2, x2, x1}, zs[4] = {z1, z1, z2, z2};
    Form_Select_Plot_Pen(fill);
    Plot_Set_Filling(filling);
    // The fill comes before the edges so that it does not cover them; the modulo below closes the
    // outline at the first corner.
    Plot_Fill_Polygon(4, xs, zs);
    for (int k = 0; k < 4; k++) Form_Plot_Line(xs[k], zs[k], xs[(k + 1) % 4], zs[(k + 1) % 4], 0, 2);
}

void Joint_Sketch_Detail_Dimension(double x1, double z1, double x2, double z2, int placement)
{
    Plot_Draw_Dimension(x1, z1, x2, z2, 0.1, placement);
}

const char *Joint_Sketch_Cut_Name(const Joint_Geom_Rec &geom, int side)
{
    return side == 1 && geom.sides == 2 ? "B - B" : "A - A";
}

void Joint_Sketch_Detail_Bolt(const Bolt_Rec &bolt, double x, double z, double washer_d)
{
    Sketch_Draw_Bolt_Plan_View(x, z, bolt.d / 2.0, bolt.head_e / 2.0, washer_d / 2.0, SKETCH_BOLT_COLOUR,
                               SKETCH_BOLT_FILLING, 0, 1);
}

namespace {

// Indices into plate_group, also handed to the plan, which treats 1 as the web.
enum { T = 0, W = 1, B = 2 };

// The plans of the splice plate groups side by side from x_left (cm): the
// flange groups T and B with their inner plates, then the web group unless
// the splice is one of flat bars.
void Draw_Plate_Groups(const Joint_Geom_Rec &g, double u_s, FILE *stream, double x_left, int flat)
{
    OLI_setYPositionCM(stream, 4, 0.0);
    OLI_setYPositionCM(stream, 1, -0.5);
    // L and H take the largest plate length and height over the groups, so that the plans share
    // one scale and window size.
    double L = 0.0, H = 0.0;
    for (int k = 0; k < 3; k++) {
        const Splice_Plate_Group_Rec &p = g.plate_group[k];
        if (!p.has_outer_plates) continue;
        L = std::max(L, p.outer_plate.l);
        // A flange group with inner plates shows them in a second picture below the outer plate,
        // so its height counts double: b = 200 gives 400.
        const double twice = k != W && p.has_inner_plates ? 2.0 : 1.0;
        H = std::max(H, twice * p.outer_plate.b);
    }
    const double f = u_s > 0.1 ? 1.0 / u_s : Geom2d_Choose_Scale(L, H, 3.333, 8.0, 1);
    if (f > 0.0 && std::isfinite(f)) {
        // A plan takes its scaled length plus the 1 cm margins left and right: L = 400 at f = 0.02
        // cm per mm makes a step of 10 cm.
        const double w_P = L * f + 2.0, s_P = 1.0 / f;
        OLI_storeYPosition(stream, 1);
        OLI_setMarginsCM(stream, 1, x_left, 0.0);
        for (int k : {T, B}) {
            if (!g.plate_group[k].has_outer_plates) continue;
            Joint_Sketch_Draw_Plate_Group_Detail(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g.plate_group[k],
                                                 s_P, L, H, g.splice_gap, k, stream, 6);
            // The start moves right and the stored height is restored, so the next plan stands
            // beside this one. A group without outer plates takes up no room.
            x_left += w_P;
            OLI_restoreYPosition(stream, 1);
            OLI_setMarginsCM(stream, 1, x_left, 0.0);
        }
        if (g.plate_group[W].has_outer_plates && !flat)
            Joint_Sketch_Draw_Plate_Group_Detail(SKETCH_PLATE_COLOUR, SKETCH_PLATE_FILLING, g.plate_group[W],
                                                 s_P, L, H, g.splice_gap, W, stream, 2);
    }
    Joint_Sketch_End_Detail_Row(stream);
}

} // namespace

void Joint_Sketch_Draw_Detail_Row(Joint_Rec *joint, int side_arg, double scale, FILE *stream, int detail,
                                  int flat)
{
    if (!joint || side_arg == 2) return;
    Joint_Geom_Rec &g = joint->geom;
    // With a scale of its own the drawing's paper unit serves every view.
    const double u_s = scale > 0.1 ? 10.0 * scale : 0.0;
    const int k_E = detail == 1 ? JOINT_PLATE_VIEW_BOLTS | JOINT_PLATE_VIEW_BEAM
                                : JOINT_PLATE_VIEW_BOLTS | JOINT_PLATE_VIEW_BEAM | JOINT_PLATE_VIEW_HAUNCH;
    const int fill = SKETCH_PLATE_COLOUR, filling = SKETCH_PLATE_FILLING;
    for (int pass = 0; pass < 2; pass++) {
        // With sides 2, side_arg picks the pass: 1 skips pass 0 and draws pass 1, while 0 draws
        // pass 0 and returns before pass 1. Sides 0 admits only pass 0 and sides 1 only pass 1,
        // whether side_arg is 0 or 1.
        if (pass == 0 && (g.sides == 1 || (g.sides == 2 && side_arg != 0))) continue;
        if (pass == 1 && (g.sides == 0 || (g.sides == 2 && side_arg != 1))) return;
        if (detail <= 0) continue;
        const Joint_Side_Rec &side = g.side[pass];
        const double w_C =
            std::max(Joint_Sketch_Draw_Cleat_Section(fill, filling, g, 0.0, 0.0, u_s, pass, stream,
                                                     JOINT_CLEAT_VIEW_A | JOINT_CLEAT_VIEW_B),
                     0.0);
        // A width of 0 means that nothing was drawn, as with a null stream, so the row is ended
        // only after a real block.
        const double w_D = Joint_Sketch_Draw_Details_Block(g, pass, u_s, stream);
        if (w_D > 0.0) Joint_Sketch_End_Detail_Row(stream);
        double x_left = std::max(w_D, w_C);
        // In this variant the details block cuts the column instead of the beam, and the plate
        // view likewise shows the column in place of beam and haunch.
        const bool column_side =
            (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 2;
        int views = k_E;
        if (column_side)
            views = JOINT_PLATE_VIEW_BOLTS | JOINT_PLATE_VIEW_COLUMN;
        else if (g.state == JOINT_FRAME_CORNER && g.variant == 3)
            views = JOINT_PLATE_VIEW_BOLTS | JOINT_PLATE_VIEW_BEAM | JOINT_PLATE_VIEW_COLUMN;
        x_left = std::max(
            Joint_Sketch_Draw_End_Plate_Detail(fill, filling, g, 0.0, 0.0, u_s, pass, stream, views), x_left);
        if (g.state == JOINT_FRAME_CORNER && g.variant == 1 && side.conn_type == JOINT_CONN_WELDED &&
            side.beam_end_plate_splice)
            Joint_Sketch_Draw_End_Plate_Splice(g, pass, u_s, x_left, stream);
        // Draw_Plate_Groups uses the stream without testing it, so the test has to stand here.
        if (stream && side.conn_type == JOINT_CONN_COVER_PLATES)
            Draw_Plate_Groups(g, u_s, stream, x_left, flat);
    }
}

void Joint_Sketch_Weld_Strip(double x1, double z1, double x2, double z2, int outline)
{
    // The corners may come in any order: strips right of the web start at the flange edge, and
    // those of the far flange run upwards.
    Sketch_Draw_Rectangle(std::min(x1, x2), std::min(z1, z2), std::max(x1, x2), std::max(z1, z2), 2, 59, 1,
                          outline);
}

void Joint_Sketch_Weld_Symbol(double x, double z, double a, int q, double u, int both_faces)
{
    if (both_faces)
        Sketch_Draw_Double_Fillet_Weld_Symbol(x, z, a, q, u, -1, 1, 0);
    else
        Sketch_Draw_Fillet_Weld_Symbol(x, z, a, q, u, -1, 1, 0);
}

void Joint_Sketch_Draw_Section_Welds(const Joint_Sketch_Section_Welds_Rec &w)
{
    const double pi = 3.14159265358979323846;
    const double x_c = w.x_c, z0 = w.z_top;
    auto cut = [&](double b) { return w.clip > 0.001 ? std::min(b, w.clip) : b; };
    // A flange weld: the outer strip on the flange's face, the two strips on
    // its inner face from the flange edges to the web and its corner.
    auto flange = [&](double a, double len, double b_f, double t_f, double corner, double c, double z_face,
                      double dir, int outer, int q_outer) {
        // A given length wins and is not clipped. Otherwise the weld follows the flange, cut to
        // the plate: b_f = 200 with clip 180 gives 180.
        const double b = len >= 0.001 ? len : cut(b_f);
        if (outer) {
            Joint_Sketch_Weld_Strip(x_c - b / 2.0, z_face - dir * c, x_c + b / 2.0, z_face, dir > 0 ? 0 : 2);
            Joint_Sketch_Weld_Symbol(x_c, z_face - dir * c, a, q_outer, w.u, 0);
        }
        // The inner strips leave out the web and its corners. With b = 200, t_w = 8 and corner 15
        // they run from 100 to 19 on each side of the centre line; if nothing remains, only the
        // outer weld is drawn.
        const double x_in = w.t_w / 2.0 + corner;
        if (!(b / 2.0 > x_in) || !(t_f > 0.0)) return;
        const double z_i = z_face + dir * t_f;
        Joint_Sketch_Weld_Strip(x_c - b / 2.0, z_i, x_c - x_in, z_i + dir * c, 2);
        Joint_Sketch_Weld_Symbol(x_c - (b / 2.0 + x_in) / 2.0, z_i + dir * c, a, 2, w.u, 0);
        Joint_Sketch_Weld_Strip(x_c + b / 2.0, z_i, x_c + x_in, z_i + dir * c, 2);
        Joint_Sketch_Weld_Symbol(x_c + (b / 2.0 + x_in) / 2.0, z_i + dir * c, a, 3, w.u, 0);
    };
    if (w.a_1 > 0.1) {
        // The leg follows from the throat and half the angle between the faces: a = 5 gives 5 /
        // cos 45° = 7.07 without inclination and 5 / cos 40° = 6.53 at 10°.
        const double c = w.a_1 / std::cos((pi / 2.0 - w.incl) / 2.0);
        flange(w.a_1, w.l_1, w.b_fo, w.t_fo, w.c_o, c, z0, 1.0, w.outer_top, 0);
    }
    if (w.a_3 > 0.1) {
        const double c = w.a_3 / std::cos((pi - (w.incl + pi / 2.0)) / 2.0);
        flange(w.a_3, w.l_3, w.b_fu, w.t_fu, w.c_u, c, z0 + w.h, -1.0, w.outer_bottom, 3);
    }
    // A plate that ends inside the section ends the web welds there.
    double h = w.h, t_fu = w.t_fu, c_u = w.c_u;
    // The limit counts only if it is more than 0.1 short of the section; the far flange and its
    // corner then take nothing from the web. With a limit of 200, t_fo = 10 and c_o = 15, the
    // clear length is 175.
    if (w.web_limit > 0.001 && w.web_limit + 0.1 < w.h) {
        h = w.web_limit;
        t_fu = c_u = 0.0;
    }
    if (w.a_2 > 0.001) {
        const double s = w.a_2 * std::sqrt(2.0);
        const double clear = h - w.t_fo - t_fu - w.c_o - c_u;
        // A given length replaces the clear one but stays centred on the clear web, as z_m is
        // taken from clear and not from l.
        const double l = w.l_2 >= 0.001 ? w.l_2 : clear;
        if (!(l > 0.0)) return;
        const double z_m = z0 + w.t_fo + w.c_o + clear / 2.0;
        Joint_Sketch_Weld_Strip(x_c - w.t_w / 2.0 - s, z_m - l / 2.0, x_c - w.t_w / 2.0, z_m + l / 2.0, 2);
        Joint_Sketch_Weld_Symbol(x_c - w.t_w / 2.0 - s, z_m, w.a_2, 1, w.u, 0);
        Joint_Sketch_Weld_Strip(x_c + w.t_w / 2.0, z_m - l / 2.0, x_c + w.t_w / 2.0 + s, z_m + l / 2.0, 2);
        Joint_Sketch_Weld_Symbol(x_c + w.t_w / 2.0 + s, z_m, w.a_2, 0, w.u, 0);
    }
}

Joint_Sketch_Section_Welds_Rec Joint_Sketch_Section_Welds_Of(const Joint_Side_Rec &side, const Xsect_Rec &s,
                                                             double x_c, double z, double u)
{
    Joint_Sketch_Section_Welds_Rec w{};
    w.x_c = x_c;
    w.z_top = z;
    w.h = s.h;
    w.t_w = s.t_w;
    w.b_fo = s.b_fo;
    w.t_fo = s.t_fo;
    w.b_fu = s.b_fu;
    w.t_fu = s.t_fu;
    // A rolled section has its root radius as corner; a welded one has the leg of its weld, so a_o
    // = 4 gives 5.66.
    w.c_o = s.rolled ? s.r : s.a_o * std::sqrt(2.0);
    w.c_u = s.rolled ? s.r : s.a_u * std::sqrt(2.0);
    w.a_1 = side.weld[0].a;
    w.a_2 = side.weld[1].a;
    w.a_3 = side.weld[2].a;
    w.l_1 = side.weld[0].l_w;
    w.l_2 = side.weld[1].l_w;
    w.l_3 = side.weld[2].l_w;
    w.incl = side.inclined ? side.incl_deg * 0.017453292519943295 : 0.0;
    w.u = u;
    return w;
}

void Joint_Sketch_Detail_Section(const Xsect_Rec &s, double x, double z, double u)
{
    Sketch_Xsect_Param_Rec p;
    Sketch_Init_Xsect_Param(&p);
    p.x = x;
    p.y = z;
    p.scale = u;
    p.fill_pen = 5;
    p.line = 2;
    p.line_pen = 0;
    p.xsect = &s;
    Sketch_Draw_Xsect(&p, nullptr, 0, 0, 0);
    // Back to pen 0, so that what the caller draws next does not depend on the pens used for the
    // section.
    Form_Select_Plot_Pen(0);
}

void Joint_Sketch_Draw_Rib(const Joint_Side_Rec &s, double x_0, double z, double dir, double a_flange,
                           double symbol_u)
{
    const double t_r = s.tri_rib.t, l_r = s.tri_rib.l, a_r = s.tri_rib_a;
    const double c = a_r * std::sqrt(2.0);
    // The strips keep clear of the flange weld. Without a given cut, a_flange = 5 yields 10.6, so
    // on a rib 100 long they run from 10.6 to 100 and the symbol sits halfway, at 55.3.
    const double snipe = s.tri_rib_cut >= 0.1 ? s.tri_rib_cut : 1.5 * std::sqrt(2.0) * a_flange;
    if (a_r > 0.1) {
        Sketch_Draw_Weld_Triangle(x_0 - t_r / 2.0, z, c, dir < 0 ? 1 : 2, 2, 1, 0);
        Sketch_Draw_Weld_Triangle(x_0 + t_r / 2.0, z, c, dir < 0 ? 0 : 3, 2, 1, 0);
        Joint_Sketch_Weld_Strip(x_0 - t_r / 2.0 - c, z + dir * snipe, x_0 - t_r / 2.0, z + dir * l_r, 2);
        Joint_Sketch_Weld_Strip(x_0 + t_r / 2.0, z + dir * snipe, x_0 + t_r / 2.0 + c, z + dir * l_r, 2);
        if (symbol_u > 0.0)
            Joint_Sketch_Weld_Symbol(x_0 - t_r / 2.0 - c, z + dir * (l_r + snipe) / 2.0, 0.7 * a_r,
                                     dir < 0 ? 1 : 2, symbol_u, 1);
    }
    // The rib is drawn even when its weld is too small to show. With dir -1 its far end lies above
    // z, hence the min and max.
    Sketch_Draw_Rectangle(x_0 - t_r / 2.0, std::min(z, z + dir * l_r), x_0 + t_r / 2.0,
                          std::max(z, z + dir * l_r), 15, 26, 2, 0);
}
