// The connecting parts in a side's section view (view mode 0), seen along
// the member towards the joint: the end plate's face with its bolt pattern,
// the end plate edge-on under the member of frame corners and T-joints of
// variant 2, the flange cleats with their bolts, and the dimension lines of
// these parts. x_c is the view's centre line, y_t the member's top line.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kDeg = M_PI / 180.0;

// A rectangle in the plate colour with its four black sides.
void Plate_Face(int xa, int ya, int xb, int yb)
{
    const int x[4] = {xa, xb, xb, xa}, y[4] = {ya, ya, yb, yb};
    Joint_View_Quad(x, y, mask_palette.blue_grey);
    for (int i = 0; i < 4; i++)
        Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
}

void Plan_Bolt(int x, int y, const Joint_View_Bolt_Pix &b)
{
    Sketch_Screen_Draw_Bolt_Plan_View(x, y, b.r_s, b.r_h, b.r_w, mask_palette.light_green,
                                      mask_palette.black);
}

bool Edge_On_Plate(const Joint_View_Ctx &c) { return c.frame_corner_v2 || c.t_joint_v2; }

// A dimension between two extension lines.
void Tick(int xa, int ya, int xb, int yb) { Joint_View_Line(xa, ya, xb, yb, mask_palette.black); }

void Dim(int xa, int ya, int xb, int yb, const char *label, int mode)
{
    Form_Draw_Marked_Line(xa, ya, xb, yb, label, mode);
}

// The side's tension plate; its thickness is 0 when it has none.
Plate_Rec Tension_Plate(const Joint_Geom_Rec &g, int k)
{
    int exists = 0;
    double cut = 0.0, a_f = 0.0, a_w = 0.0;
    Plate_Rec p;
    Plate_Init(&p);
    Joint_Get_Tension_Plate(&g, k, 0, &exists, &cut, &a_f, &a_w, &p);
    if (!exists) p.t = p.b = p.l = 0.0;
    return p;
}

// The intermediate plate counts in a welded beam splice and a welded frame
// corner of variant 3 when it is thicker than 0.1 mm.
bool Intermediate_Counts(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    return S.conn_type == JOINT_CONN_WELDED && (c.g->state == JOINT_BEAM_SPLICE || c.frame_corner_v3) &&
           c.g->inter_plate.t > 0.1;
}

} // namespace

void Joint_View_Draw_Section_Backdrop(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[k];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double a_b = S.inclined ? S.incl_deg * kDeg : 0.0;
    const bool variant_1 = c.frame_corner_v1 || c.t_joint_v1;
    const double t_p = S.end_plate.t;
    const Plate_Rec tension = Tension_Plate(g, k);
    const double t_z = tension.t, b_z = tension.b;
    // The face of the column flange behind the member.
    if (c.has_column && !c.frame_corner_v3) {
        const int xa = x_c - R(g.column.b_fu / 2), xb = x_c + R(g.column.b_fu / 2);
        int top, bottom;
        if (Edge_On_Plate(c)) {
            top = y_t + R(S.joint_section.h);
            if (S.conn_type == JOINT_CONN_END_PLATE) top += R(t_p / std::cos(a_b));
            bottom = top + R(joint_view_extents.bottom_margin[k]);
        } else {
            top = y_t;
            if (variant_1) {
                if (S.conn_type == JOINT_CONN_END_PLATE) top -= R(std::tan(a_b) * t_p);
                if (S.conn_type == JOINT_CONN_CLEATS)
                    top -= R(S.section2.b_fo);
                else if (S.conn_type == JOINT_CONN_END_PLATE && S.end_plate_h_o > 0.1)
                    top -= R(S.end_plate_h_o);
                if (t_z > 0.1 && S.conn_type != JOINT_CONN_WELDED)
                    top += R(g.column.t_fu * std::tan(a_b)) + R(t_z / std::cos(a_b));
            } else if (S.e_1_col > 0.001) {
                // The column's free end lies e'1 above the member's top edge
                // (welded) or above its first bolt row.
                top -= R(S.e_1_col);
                if (S.conn_type > JOINT_CONN_WELDED) {
                    double f = 0.0;
                    if (S.conn_type == JOINT_CONN_END_PLATE && S.end_plate_h_o > 0.1) f = S.end_plate_h_o;
                    if (S.conn_type == JOINT_CONN_CLEATS) f = S.section2.b_fo;
                    top += R(S.e_o) - R(f);
                }
            } else {
                top -= R(joint_view_extents.top_margin[k]);
            }
            bottom = c.y2 - 10;
        }
        const int x[4] = {xa, xb, xb, xa}, y[4] = {top, top, bottom, bottom};
        Joint_View_Quad(x, y, mask_palette.lavender);
        Joint_View_Line(xa, top, xa, bottom, mask_palette.black);
        Joint_View_Line(xb, top, xb, bottom, mask_palette.black);
        const bool corner_or_t = g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT;
        if (Edge_On_Plate(c) || (corner_or_t && S.conn_type == JOINT_CONN_WELDED) || S.e_1_col > 0.1)
            Joint_View_Line(xa, top, xb, top, mask_palette.black);
    }
    // The tension plate over the member of variant 1.
    if (variant_1 && t_z > 0.1) {
        const int xa = x_c - R(b_z / 2), xb = xa + R(b_z), yb = y_t + R(t_z / std::cos(a_b));
        const int x[4] = {xa, xb, xb, xa}, y[4] = {y_t, y_t, yb, yb};
        Joint_View_Quad(x, y, mask_palette.light_blue);
        for (int i = 0; i < 4; i++)
            Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
    }
    // The plate at the column end of a welded frame corner of variant 2: the
    // head plate that closes the column, seen behind the member and ending at
    // its lower edge, as wide and as long as the view's tension plate (the
    // column's flange width and the member's depth below its top flange when
    // there is none).
    if (c.frame_corner_v2 && S.conn_type == JOINT_CONN_WELDED) {
        const Xsect_Rec &J = S.joint_section;
        const double b = t_z > 0.1 ? b_z : g.column.b_fu;
        const double l = t_z > 0.1 ? tension.l : J.h - J.t_fo;
        const int yb = y_t + R(J.h);
        Sketch_Screen_Draw_Rectangle(x_c - R(b / 2), yb - R(l), x_c + R(b / 2), yb, mask_palette.grey_224, 1,
                                     mask_palette.black);
    }
    // The intermediate plate of a welded splice or frame corner of variant 3.
    if (Intermediate_Counts(c, S)) {
        const int xa = x_c - R(g.inter_plate.b / 2), ya = y_t - R(g.inter_plate_h_o);
        Plate_Face(xa, ya, xa + R(g.inter_plate.b), ya + R(g.inter_plate.l));
    }
}

void Joint_View_Draw_Section_Ribs(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[k];
    if (!S.rib_plate || S.conn_type == JOINT_CONN_CLEATS || S.haunched || S.inclined) return;
    if (c.frame_corner_v2 || c.frame_corner_v3) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const int leg = R(S.tri_rib_a * std::sqrt(2.0)), half = R(S.tri_rib.t / 2), l_r = R(S.tri_rib.l);
    auto Cut = [&](double a) { return R(S.tri_rib_cut >= 0.1 ? S.tri_rib_cut : 1.5 * std::sqrt(2.0) * a); };
    const int grey = mask_palette.grey_130;
    // One rib: sectors at the flange, weld bands beside it from the cut-out
    // on, the rib edge-on; up (dir -1) above the member, down below it.
    auto Rib = [&](int y0, int dir, int cut, int q_left, int q_right) {
        Sketch_Screen_Draw_Quarter_Arc(x_c - half, y0, leg, q_left, grey, 1, grey);
        Sketch_Screen_Draw_Quarter_Arc(x_c + half, y0, leg, q_right, grey, 1, grey);
        Sketch_Screen_Draw_Rectangle(x_c - half - leg, y0 + dir * cut, x_c - half, y0 + dir * l_r,
                                     mask_palette.blue_grey, 1, grey);
        Sketch_Screen_Draw_Rectangle(x_c + half, y0 + dir * cut, x_c + half + leg, y0 + dir * l_r,
                                     mask_palette.blue_grey, 1, grey);
        Sketch_Screen_Draw_Rectangle(x_c - half, y0, x_c + half, y0 + dir * l_r, mask_palette.grey_224, 1,
                                     mask_palette.black);
    };
    if (g.state == JOINT_BEAM_TO_COLUMN) Rib(y_t, -1, Cut(S.weld[0].a), 1, 0);
    int y_b = y_t + R(S.joint_section.h);
    if (Edge_On_Plate(c) && S.conn_type == JOINT_CONN_END_PLATE && S.end_plate_h_u > 0.1)
        y_b += R(S.end_plate.t);
    Rib(y_b, 1, Cut(S.weld[2].a), 2, 3);
}

void Joint_View_Draw_Section_Welds(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[k];
    if (Edge_On_Plate(c)) return;
    const bool end_plate = S.conn_type == JOINT_CONN_END_PLATE;
    // At the intermediate plate only the splice shows its welds here.
    const bool intermediate = Intermediate_Counts(c, S) && g.state == JOINT_BEAM_SPLICE;
    if (!end_plate && !intermediate) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Xsect_Rec &J = S.joint_section;
    const double sq2 = std::sqrt(2.0);
    const double limit = end_plate ? S.end_plate.b : g.inter_plate.b;
    const double o_top = end_plate ? S.end_plate_h_o : g.inter_plate_h_o;
    const double o_bot = end_plate ? S.end_plate_h_u : g.inter_plate_h_u;
    const double a_b = S.inclined ? S.incl_deg * kDeg : 0.0;
    const double a_v = S.haunched ? S.haunch_incl_deg * kDeg : a_b;
    const double phi_top = c.frame_corner_v3 ? M_PI - a_b - S.derived_angle * kDeg : M_PI / 2 - a_b;
    const double phi_bot = M_PI / 2 + a_v;
    auto Band = [&](int xa, int ya, int xb, int yb) {
        Sketch_Screen_Draw_Rectangle(xa, ya, xb, yb, mask_palette.blue_grey, 1, mask_palette.grey_130);
    };
    // One flange or haunch face in the cut: width, thickness, web thickness
    // and the weld leg (or root radius) between flange and web.
    struct Face {
        double b, t_f, t_w, leg;
    };
    // A flange weld: the band on the flange's outer face where the plate's
    // overhang holds it, and the two bands under the flange's inner face
    // from its edge to the weld leg at the web. dir -1 at the top flange.
    auto Flange = [&](const Weld_Rec &w, double phi, int y_edge, int dir, double overhang, const Face &f) {
        if (!(w.a > 0.1)) return;
        const double b_f = std::min(f.b, limit);
        const double depth = w.a / std::cos(phi / 2);
        const int H = Form_Round_Pixel(w.a * c.s / std::cos(phi / 2));
        const int half = R((w.l_w < 0.001 ? b_f : w.l_w) / 2);
        if (overhang >= depth) Band(x_c - half, y_edge + dir * H, x_c + half, y_edge);
        const int y_in = y_edge - dir * R(f.t_f), x_f = R(b_f / 2), x_w = R(f.t_w / 2) + R(f.leg);
        Band(x_c - x_f, y_in, x_c - x_w, y_in - dir * H);
        Band(x_c + x_w, y_in, x_c + x_f, y_in - dir * H);
    };
    // The web welds beside a web of thickness t_w, l long about y_m.
    const Weld_Rec &w = S.weld[1];
    auto Web = [&](double t_w, double l, int y_m) {
        if (!(w.a > 0.1)) return;
        const int half = R(l / 2), width = R(w.a * sq2), x_w = R(t_w / 2);
        Band(x_c - x_w - width, y_m - half, x_c - x_w, y_m + half);
        Band(x_c + x_w, y_m - half, x_c + x_w + width, y_m + half);
    };
    if (!S.haunched) {
        const Face top{J.b_fo, J.t_fo, J.t_w, J.rolled ? J.r : J.a_o * sq2};
        const Face bottom{J.b_fu, J.t_fu, J.t_w, J.rolled ? J.r : J.a_u * sq2};
        Flange(S.weld[0], phi_top, y_t, -1, o_top, top);
        Flange(S.weld[2], phi_bot, y_t + R(J.h), 1, o_bot, bottom);
        Web(J.t_w, w.l_w < 0.001 ? J.h - J.t_fo - J.t_fu - top.leg - bottom.leg : w.l_w, y_t + R(J.h / 2));
        return;
    }
    // A haunch under the member (and over it with both faces): the member of
    // depth h_b between the haunches, each haunch h_v deep with its web and
    // its flange at the outer face. The outer flange welds sit on the haunch
    // flanges, and each haunch web is welded like the member's web.
    const Xsect_Rec &B = S.section;
    const double cb = std::cos(a_b), cv = std::cos(a_v);
    const double h_v =
        Joint_Calc_Haunch_Height(S.haunch_length, S.inclined ? S.incl_deg : 0.0, S.haunch_incl_deg, nullptr);
    const bool both = S.haunch_both_sides != 0;
    const double h_b = B.h / cb, t_fo = B.t_fo / cb, t_fu = B.t_fu / cb;
    const double leg_o = B.rolled ? B.r : B.a_o * sq2, leg_u = B.rolled ? B.r : B.a_u * sq2;
    const Face haunch{S.haunch_b_f, S.haunch_t_f / cv, S.haunch_t_w,
                      S.haunch_rolled ? S.haunch_r : S.haunch_a * sq2};
    const int y_m = y_t + (both ? R(h_v) : 0), y_mb = y_m + R(h_b), y_hb = y_mb + R(h_v);
    if (both)
        Flange(S.weld[0], phi_top, y_t, -1, o_top, haunch);
    else
        Flange(S.weld[0], phi_top, y_t, -1, o_top, Face{B.b_fo, t_fo, B.t_w, leg_o});
    Flange(S.weld[2], phi_bot, y_hb, 1, o_bot, haunch);
    Web(B.t_w, w.l_w < 0.001 ? h_b - t_fo - t_fu - leg_o - leg_u : w.l_w, y_m + R(h_b / 2));
    // The haunch web's clear height: its depth less its flange and the weld
    // legs at both of its ends.
    const double l_v = std::max(h_v - haunch.t_f - 2 * haunch.leg, 0.0);
    Web(haunch.t_w, l_v, y_mb + R((h_v - haunch.t_f) / 2));
    if (both) Web(haunch.t_w, l_v, y_m - R((h_v - haunch.t_f) / 2));
}

void Joint_View_Draw_Section_Plates(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Side_Rec &S = c.g->side[k];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    if (S.conn_type == JOINT_CONN_END_PLATE && !Edge_On_Plate(c)) {
        const double bp = S.end_plate.b;
        const int y_p = y_t - R(S.end_plate_h_o), x_l = x_c - R(bp / 2);
        Plate_Face(x_l, y_p, x_l + R(bp), y_p + R(S.end_plate.l));
        // Two bolt columns at the edge distance (the inner ones with four
        // bolts per row), each row's bolts at its own gauge.
        double gauge = bp - 2 * S.e_2;
        if (S.bolts_per_row == 4) gauge -= 2 * S.w_2;
        const Joint_View_Bolt_Pix b = Joint_View_Bolt_Sizes(c, S.bolt);
        const int rows = std::clamp(S.rows, 0, static_cast<int>(JOINT_MAX_ROWS));
        for (int d = -1; d <= 1; d += 2) {
            const int x_in = x_c + d * R(gauge / 2), x_out = x_in + d * R(S.w_2);
            int y = y_p + R(S.e_o);
            for (int i = 0; i < rows; i++) {
                if (S.row_bolts[i] == 4) {
                    Plan_Bolt(x_in, y, b);
                    Plan_Bolt(x_out, y, b);
                } else {
                    Plan_Bolt(S.row_kind[i] ? x_in : x_out, y, b);
                }
                y += R(S.row_pitch[i]);
            }
        }
        // The separation layer between the end plates, hidden behind the plate.
        if (S.separation_layer && S.layer.t > 0.1) {
            const int xa = x_c - R(S.layer.b / 2), xb = xa + R(S.layer.b);
            const int ya = y_p + R(S.layer_edge), yb = ya + R(S.layer.l);
            pxSLn(4);
            Joint_View_Line(xa, ya, xb, ya, mask_palette.grey_130);
            Joint_View_Line(xb, ya, xb, yb, mask_palette.grey_130);
            Joint_View_Line(xb, yb, xa, yb, mask_palette.grey_130);
            Joint_View_Line(xa, yb, xa, ya, mask_palette.grey_130);
            pxSLn(0);
        }
    }
    if (S.conn_type == JOINT_CONN_CLEATS) {
        const Xsect_Rec &A = S.section2;
        const double l2 = A.b_fo, t1 = A.t_w;
        const int xa = x_c - R(S.cleat_length / 2), xb = x_c + R(S.cleat_length / 2);
        Plate_Face(xa, y_t - R(l2), xb, y_t);
        Plate_Face(xa, y_t - R(t1), xb, y_t);
        const int y_b = y_t + R(S.section.h);
        Plate_Face(xa, y_b, xb, y_b + R(l2));
        Plate_Face(xa, y_b, xb, y_b + R(t1));
    }
}

void Joint_View_Draw_Section_Bolts(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Side_Rec &S = c.g->side[k];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Joint_View_Bolt_Pix b = Joint_View_Bolt_Sizes(c, S.bolt);
    const Xsect_Rec &J = S.joint_section;
    if (S.conn_type == JOINT_CONN_END_PLATE && Edge_On_Plate(c)) {
        const double a_b = S.inclined ? S.incl_deg * kDeg : 0.0;
        const double bp = S.end_plate.b;
        const int x_l = x_c - R(bp / 2), y_a = y_t + R(J.h), y_e = y_a + R(S.end_plate.t / std::cos(a_b));
        Plate_Face(x_l, y_a, x_l + R(bp), y_e);
        const double t_bp = S.filler_plate ? S.filler.t : 0.0;
        for (int d = -1; d <= 1; d += 2) {
            const int x = x_c + d * R((bp - 2 * S.e_2) / 2);
            int y_top = y_a - R(J.t_fu);
            if (t_bp > 0.1) {
                Sketch_Screen_Draw_Rectangle(x - R(S.filler.b / 2), y_top - R(t_bp), x + R(S.filler.b / 2),
                                             y_top, mask_palette.grey_224, 1, mask_palette.grey_130);
                y_top -= R(t_bp);
            }
            Joint_View_Side_Bolt(x, y_top, x, y_e, 3, b);
        }
    }
    if (S.conn_type == JOINT_CONN_CLEATS) {
        const Xsect_Rec &A = S.section2, &M = S.section;
        const double l2 = A.b_fo, t1 = A.t_w;
        const int y_b = y_t + R(M.h);
        for (int d = -1; d <= 1; d += 2) {
            const int x = x_c + d * R((S.cleat_length - 2 * S.e_2) / 2);
            Plan_Bolt(x, y_t - R(l2) + R(S.e_o), b);
            Plan_Bolt(x, y_b + R(l2) - R(S.e_o), b);
            if (S.cleat_rows > 0) {
                Joint_View_Side_Bolt(x, y_t - R(t1), x, y_t + R(M.t_fo), 1, b);
                Joint_View_Side_Bolt(x, y_b - R(M.t_fu), x, y_b + R(t1), 1, b);
            }
        }
    }
}

void Joint_View_Draw_Section_Dimensions(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[k];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Xsect_Rec &J = S.joint_section;
    const int y2 = c.y2;
    if (S.conn_type == JOINT_CONN_END_PLATE) {
        const double bp = S.end_plate.b, e2 = S.e_2, w2 = S.w_2;
        const bool four = S.bolts_per_row == 4;
        const int x_l = x_c - R(bp * 0.5), x_r = x_c + R(bp * 0.5);
        // Edge distances and gauges in a row, the width below them.
        Tick(x_l, y2 - 45, x_l, y2 - 25);
        Tick(x_l + R(e2), y2 - 45, x_l + R(e2), y2 - 25);
        Dim(x_l, y2 - 35, x_l + R(e2), y2 - 35, "e2", 0);
        int x_a = x_l + R(e2);
        if (four) {
            Tick(x_a + R(w2), y2 - 45, x_a + R(w2), y2 - 25);
            Dim(x_a, y2 - 35, x_a + R(w2), y2 - 35, "w2", 0);
            x_a += R(w2);
        }
        Tick(x_r, y2 - 45, x_r, y2 - 25);
        Tick(x_r - R(e2), y2 - 45, x_r - R(e2), y2 - 25);
        Dim(x_r, y2 - 35, x_r - R(e2), y2 - 35, "e2", 0);
        const int x_b = x_r - R(e2);
        if (four) {
            Tick(x_b - R(w2), y2 - 45, x_b - R(w2), y2 - 25);
            Dim(x_b, y2 - 35, x_b - R(w2), y2 - 35, "w2", 0);
        }
        Tick(x_l, y2 - 25, x_l, y2 - 5);
        Tick(x_l + R(bp), y2 - 25, x_l + R(bp), y2 - 5);
        Dim(x_l, y2 - 15, x_l + R(bp), y2 - 15, "bp", 0);
        if (!c.frame_corner_v3) return;
        // Overhangs and bolt rows down the view's left edge.
        const double b_max = std::max(J.b_fo, J.b_fu);
        const int x_0 = x_c - R(std::max(std::max(bp, g.column.b_fu), b_max) / 2);
        const double o_top = S.end_plate_h_o, o_bot = S.end_plate_h_u;
        const int y_a = y_t - R(o_top);
        Tick(x_0 - 40, y_a, x_0 - 20, y_a);
        Tick(x_0 - 40, y_a + R(o_top), x_0 - 20, y_a + R(o_top));
        Dim(x_0 - 30, y_a, x_0 - 30, y_a + R(o_top), "hpo", 1);
        const int y_b = y_t + R(J.h);
        Tick(x_0 - 40, y_b, x_0 - 20, y_b);
        Tick(x_0 - 40, y_b + R(o_bot), x_0 - 20, y_b + R(o_bot));
        Dim(x_0 - 30, y_b, x_0 - 30, y_b + R(o_bot), "hpu", 1);
        int y_c = y_a;
        Tick(x_0 - 70, y_c, x_0 - 50, y_c);
        Tick(x_0 - 70, y_c + R(S.e_o), x_0 - 50, y_c + R(S.e_o));
        Dim(x_0 - 60, y_c, x_0 - 60, y_c + R(S.e_o), "eo", 1);
        y_c += R(S.e_o);
        const int rows = std::min(S.rows, static_cast<int>(JOINT_MAX_ROWS));
        for (int i = 1; i < rows; i++) {
            char label[24];
            std::snprintf(label, sizeof label, "p%d-%d", i, i + 1);
            const int p = R(S.row_pitch[i - 1]);
            Tick(x_0 - 70, y_c, x_0 - 50, y_c);
            Tick(x_0 - 70, y_c + p, x_0 - 50, y_c + p);
            Dim(x_0 - 60, y_c, x_0 - 60, y_c + p, label, 1);
            y_c += p;
        }
        return;
    }
    if (S.conn_type == JOINT_CONN_CLEATS) {
        const double ba = S.cleat_length, e2 = S.e_2;
        const int x_l = x_c - R(ba / 2), y = y_t + R(J.h) + R(S.section2.b_fo);
        Tick(x_l, y + 10, x_l, y + 30);
        Tick(x_l + R(e2), y + 10, x_l + R(e2), y + 30);
        Dim(x_l, y + 20, x_l + R(e2), y + 20, "e2", 0);
        const int x_e = x_c + R(ba / 2) - R(e2);
        Tick(x_e, y + 10, x_e, y + 30);
        Tick(x_e + R(e2), y + 10, x_e + R(e2), y + 30);
        Dim(x_e, y + 20, x_e + R(e2), y + 20, "e2", 0);
        Tick(x_l, y + 30, x_l, y + 50);
        Tick(x_l + R(ba), y + 30, x_l + R(ba), y + 50);
        Dim(x_l, y + 40, x_l + R(ba), y + 40, "ba", 0);
    }
}
