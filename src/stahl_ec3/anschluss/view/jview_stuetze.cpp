// The column of the joint view's elevation: its body with the flanges, the
// web plate on its web, the tension and head plates across it and its
// transverse stiffeners. Every pixel coordinate is a sum of lengths rounded
// one by one, in the grouping written here.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <cmath>

namespace {

constexpr double kDeg = M_PI / 180.0;

int Rv(double v) { return Form_Round_Pixel(v); }

// The angle is in radians and falls back to 0 when the inclined flag is not set, whatever incl_deg
// holds, so the tan and cos terms built on it become 0 and 1.
double Alpha(const Joint_Side_Rec &S) { return S.inclined ? S.incl_deg * kDeg : 0.0; }

// Both sides of a two-sided joint are on screen: the parts that span the
// whole column are then drawn once, by side record 0.
bool Both_Shown(const Joint_View_Ctx &c) { return c.g->sides == 2 && joint_view_side == 2; }

// Thickness of the column flange at the joint axis and of the far one.
double Near_Flange(const Joint_View_Ctx &c)
{
    // Side record 0 has the t_fu flange at the axis and side record 1 the t_fo flange. Far_Flange
    // makes the opposite choice, so the two must be changed together.
    return c.side_index == 0 ? c.g->column.t_fu : c.g->column.t_fo;
}
double Far_Flange(const Joint_View_Ctx &c) { return c.side_index == 0 ? c.g->column.t_fo : c.g->column.t_fu; }

// The overhang of the connection above the member's top edge that the
// column reaches up to.
double Top_Reach(const Joint_Side_Rec &S)
{
    const double o_t = S.end_plate_h_o;
    // An overhang of 0.1 mm or less, negative ones included, counts as none, so a plate ending
    // below the member's edge does not pull the column top down.
    if (S.conn_type == JOINT_CONN_END_PLATE) return o_t > 0.1 ? o_t : 0.0;
    if (S.conn_type == JOINT_CONN_CLEATS) return S.section2.b_fo;
    return 0.0;
}

// Top of the column body at the joint axis (pixels).
int Column_Top(const Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double ca = std::cos(Alpha(S));
    const Joint_View_Column_Plates P = Joint_View_Get_Column_Plates(c, c.side_index);
    const double c_y = Top_Reach(S);
    // In these variants the member lies over the column, so the column starts a member depth below
    // top_y. Pixel y grows downwards, so adding lowers the top.
    if (c.frame_corner_v2 || c.frame_corner_v3 || c.t_joint_v2) {
        const double h_m = c.t_joint_v2 && S.haunched ? S.section.h : S.joint_section.h;
        int y0 = c.top_y + R(h_m);
        // A plate of thickness t turned by the inclination takes up t / cos measured vertically:
        // 20 mm at 10 degrees gives 20.3 mm. Variant 3 is left out here because
        // Joint_View_Draw_Column adds its own plate term.
        if ((c.frame_corner_v2 || c.t_joint_v2) && S.conn_type == JOINT_CONN_END_PLATE)
            y0 += Rv(c.s * S.end_plate.t / ca);
        return y0;
    }
    if (c.frame_corner_v1) {
        int y0 = c.top_y;
        // The column body begins under the head plate, whose vertical thickness is added before
        // the overhang is taken off.
        if (S.conn_type > 0 && P.h_k > 0.1) y0 += Rv(c.s * P.h_k / ca);
        // Top_Reach is 0 for a welded member, so the argument of R is negative and the subtraction
        // lowers the top by the tension plate's vertical thickness, or leaves it alone without
        // such a plate.
        if (S.conn_type == JOINT_CONN_WELDED) return y0 - R(c_y - (P.t_z > 0.1 ? P.t_z / ca : 0.0));
        return y0 - R(c_y);
    }
    // With e_1_col = 100, e_o = 40 and a reach of 60, the top lies 100 - 40 + 60 = 120 mm above
    // top_y. Without e_1_col the body runs up to the side's top margin.
    if (S.e_1_col > 0.001) {
        int y0 = c.top_y - R(S.e_1_col);
        if (S.conn_type >= 1) y0 += R(S.e_o) - R(c_y);
        return y0;
    }
    return c.top_y - R(joint_view_extents.top_margin[c.side_index]);
}

// One transverse stiffener from the inner face of the axis flange (x_a) to
// x_b at the level y, half thickness h_t, with its weld sectors: radius r0 at
// the lower corner of the axis end, r at the others, the far end's only
// when `far` is set.
void Draw_Stiffener(const Joint_View_Ctx &c, int x_a, int x_b, int y, int h_t, int r0, int r, bool far,
                    bool welds)
{
    const int black = mask_palette.black, grey = mask_palette.grey_130;
    // Both horizontal edges come from the same rounded half thickness, so the plate stays
    // symmetrical about y. The lower edge is y + h_t.
    Sketch_Screen_Draw_Rectangle(x_a, y + h_t, x_b, y - h_t, mask_palette.grey_224, 1, black);
    if (!welds) return;
    const bool left = c.side_index == 1;
    // The quadrant numbers change in the pairs 2/3 and 0/1 between the two copies, because x_b
    // lies on the opposite side of x_a in the left one.
    Sketch_Screen_Draw_Quarter_Arc(x_a, y + h_t, r0, left ? 3 : 2, grey, 1, black);
    Sketch_Screen_Draw_Quarter_Arc(x_a, y - h_t, r, left ? 0 : 1, grey, 1, black);
    if (!far) return;
    Sketch_Screen_Draw_Quarter_Arc(x_b, y + h_t, r, left ? 2 : 3, grey, 1, black);
    Sketch_Screen_Draw_Quarter_Arc(x_b, y - h_t, r, left ? 1 : 0, grey, 1, black);
}

// The diagonal stiffener of a frame corner of variant 1, centred between the
// last stiffener drawn at (x_a, x_b, y) and the one a stiffener distance
// above it.
void Draw_Diagonal(const Joint_View_Ctx &c, int x_a, int x_b, int y)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    const double s = c.s, alpha = Alpha(S);
    const double w_c = g.column.h - g.column.t_fo - g.column.t_fu;
    const double alpha_s = g.col_stiffeners == 2 ? g.col_diag_angle * kDeg : 0.0;
    const double delta = M_PI / 2 - alpha_s;
    const int x_m = (x_a + x_b) / 2;
    // This is the mean of y and of the level a stiffener distance higher, the latter lowered by
    // the slope over the clear web width. With y = 500, a distance of 300 and a slope of 40 pixels
    // it gives (1000 - 300 + 40) / 2 = 370.
    const int y_m = (2 * y - Joint_View_Pix(c, g.col_stiffener_dist) + Rv(w_c * s * std::tan(alpha))) / 2;
    const double t = g.col_diag_stiffener.t, l = g.col_diag_stiffener.l;
    const int black = mask_palette.black, grey = mask_palette.grey_130;
    Sketch_Screen_Draw_Rotated_Rectangle(x_m, y_m, Joint_View_Pix(c, t), Joint_View_Pix(c, l), delta,
                                         mask_palette.grey_224, 1, black);
    const double a = g.col_stiffener_a_f;
    // Written as a negation so that a throat that is not a number also ends the method before any
    // weld is drawn.
    if (!(a > 0.1)) return;
    // The scale is already in c_s and s_s, so the half length and half thickness below are in
    // pixels. Adding or subtracting l and t pairs gives the four corners of the turned plate.
    const double c_s = s * std::cos(alpha_s), s_s = s * std::sin(alpha_s);
    const int lx = Rv(l / 2 * c_s), ly = Rv(l / 2 * s_s), tx = Rv(t / 2 * s_s), ty = Rv(t / 2 * c_s);
    // A fillet sector of opening delta with throat a needs the radius a / cos(delta / 2), since
    // the throat is measured on the bisector: a = 5 at 90 degrees gives 7.07. The same rule gives
    // the radii of the other three sectors.
    Sketch_Screen_Draw_Arc(x_m - lx - tx, y_m - ly + ty, Rv(a / std::cos(delta / 2) * s), 3 * M_PI / 2, delta,
                           grey, 1, black);
    Sketch_Screen_Draw_Arc(x_m - lx + tx, y_m - ly - ty, Rv(a / std::cos((alpha_s + alpha) / 2) * s),
                           -alpha_s, alpha_s + alpha, grey, 1, black);
    Sketch_Screen_Draw_Arc(x_m + lx + tx, y_m + ly - ty, Rv(a / std::cos(delta / 2) * s), M_PI / 2, delta,
                           grey, 1, black);
    Sketch_Screen_Draw_Arc(x_m + lx - tx, y_m + ly + ty, Rv(a / std::cos(alpha_s / 2) * s), M_PI, -alpha_s,
                           grey, 1, black);
}

} // namespace

// Collects the plates of side k, which need not be the side being drawn. The result starts zeroed
// and the drawing methods test thicknesses against 0.1, so a plate that does not exist must keep
// thickness 0 here.
Joint_View_Column_Plates Joint_View_Get_Column_Plates(const Joint_View_Ctx &c, int k)
{
    const Joint_Geom_Rec &g = *c.g;
    Joint_View_Column_Plates P{};
    if (!c.has_column || c.frame_corner_v3) return P;
    int exists = 0;
    Plate_Rec p{};
    Joint_Get_Tension_Plate(&g, k, 0, &exists, nullptr, &P.a_z, nullptr, &p);
    if (exists) P.t_z = p.t;
    const bool end_plate = g.side[k].conn_type == JOINT_CONN_END_PLATE;
    const bool both_end_plates =
        g.side[0].conn_type == JOINT_CONN_END_PLATE && g.side[1].conn_type == JOINT_CONN_END_PLATE;
    // On a T-joint of variant 1 the head plate spans both connections, so both sides must have end
    // plates; on the frame corners side k alone decides. h_k therefore stays 0 for welded members
    // and cleats.
    if ((c.frame_corner_v1 || c.frame_corner_v2 || c.t_joint_v1) && end_plate && g.head_plate_t > 0.1 &&
        (!c.t_joint_v1 || both_end_plates)) {
        P.h_k = g.head_plate_t;
        // An effective head plate takes the tension plate's part; one that is
        // not effective carries no welds of its own.
        if (g.head_plate_effective)
            P.t_z = 0.0;
        else
            P.a_z = 0.0;
    }
    Joint_Get_Web_Plate(&g, k, 0, &P.web_plate, nullptr, &P.web, 0);
    return P;
}

// Draws fills first and outlines last, because the flange fills would otherwise cover the black
// edges. With both sides on screen the call for side record 1 returns without drawing.
void Joint_View_Draw_Column(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    if (!c.has_column) return;
    if (c.side_index == 1 && Both_Shown(c)) return;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const int d = c.direction, X0 = c.axis_x, bottom = c.y2 - 10;
    const double h = g.column.h, t_a = Near_Flange(c), t_f = Far_Flange(c);
    int y0 = Column_Top(c);
    // Slope of the column top.
    double sigma = 0.0;
    if (c.t_joint_v1) {
        // The head angle is asked for side 0 whichever copy is drawn, and the direction supplies
        // the sign, so both copies describe the same sloped top.
        sigma = std::tan(d * Joint_Calc_Column_Head_Angle(&g, 0));
    } else if (c.frame_corner_v3) {
        // The column top under the intermediate plate, seen at the plate's
        // inclination.
        const double a_s = S.joint_incl_deg * kDeg;
        // A welded corner splits the intermediate plate between its two members, so half of it
        // lies on this side. Otherwise the full end plate thickness separates the column from the
        // joint plane.
        const double t0 =
            S.conn_type == JOINT_CONN_WELDED && g.inter_plate.t > 0.1 ? g.inter_plate.t / 2 : S.end_plate.t;
        y0 += Rv(c.s * t0 / std::cos(a_s));
        // The minus sign makes the top rise away from the axis, since a positive sigma lowers the
        // far corner.
        sigma = -std::tan(a_s);
    } else if ((c.t_joint_v2 || c.frame_corner_v1 || c.frame_corner_v2) && S.inclined) {
        sigma = std::tan(Alpha(S));
    }
    const int x2 = X0 - d * R(h);
    const int px[4] = {X0, X0, x2, x2};
    // With h = 300 and a slope of 5 degrees the far top corner lies 300 * 0.0875 = 26.2 mm below
    // the near one.
    const int py[4] = {y0, bottom, bottom, y0 + Rv(c.s * h * sigma)};
    Joint_View_Quad(px, py, mask_palette.lavender);
    const int black = mask_palette.black, flange = mask_palette.light_blue;
    const int x_na = X0 - d * R(t_a), x_nf = px[3] + d * R(t_f);
    const int y_na = y0 + Rv(c.s * t_a * sigma), y_nf = py[3] - Rv(c.s * t_f * sigma);
    // The exact comparison works because sigma keeps its literal 0.0 when no branch sets it, and
    // the tangent of a zero angle is 0 too. Only a level top may use plain rectangles, which have
    // no sloped edge.
    if (sigma == 0.0 && !c.frame_corner_v3 && !c.t_joint_v1) {
        Form_Fill_Rectangle(px[0], py[0], x_na, bottom, flange);
        Form_Fill_Rectangle(px[2], py[2], x_nf, y0, flange);
    } else {
        // The corners run round the outline in sequence. Listing them row by row instead would
        // make the quadrangle cross itself.
        const int ax[4] = {px[0], px[1], x_na, x_na}, ay[4] = {py[0], py[1], bottom, y_na};
        Joint_View_Quad(ax, ay, flange);
        const int fx[4] = {px[2], px[3], x_nf, x_nf}, fy[4] = {py[2], py[3], y_nf, bottom};
        Joint_View_Quad(fx, fy, flange);
    }
    Joint_View_Line(px[2], py[2], px[3], py[3], black);
    Joint_View_Line(px[0], py[0], px[1], py[1], black);
    // The top edge is drawn only where the column ends there; otherwise the outline stays open at
    // the top.
    if (S.e_1_col > 0.1 || c.frame_corner_v1 || c.frame_corner_v2 || c.frame_corner_v3 || c.t_joint_v1)
        Joint_View_Line(px[0], py[0], px[3], py[3], black);
    Joint_View_Line(x_na, y_na, x_na, bottom, black);
    Joint_View_Line(x_nf, bottom, x_nf, y_nf, black);
}

// The steps depend on each other: the level and weld radii come first, then the stiffeners
// downwards, and the diagonal last because it is placed from the last stiffener the loop recorded.
void Joint_View_Draw_Column_Stiffeners(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    if (!c.has_column || g.col_stiffeners == 0 || c.frame_corner_v2 || c.frame_corner_v3 || c.t_joint_v2)
        return;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const bool second_of_both = c.side_index == 1 && Both_Shown(c);
    const int d = c.direction;
    // S1. Values.
    const Plate_Rec &P = g.col_stiffener;
    // Without a given length the stiffener fills the clear width between the flanges: 300 - 19 -
    // 19 = 262 mm.
    const double l_s = P.l >= 0.1 ? P.l : g.column.h - g.column.t_fo - g.column.t_fu;
    const int h_t = Rv(c.s * P.t * 0.5);
    const double a = g.col_stiffener_a_f, leg = std::sqrt(2.0) * a;
    const int r0 = R(leg);
    int r = r0;
    double o = g.col_value;
    // The level must be re-expressed for the second member, whose top_y differs by the side
    // offset. On a T-joint of variant 1 the sloped end plates shift that offset: 50 mm with 20 mm
    // plates, 5 degrees on side 0 and 0 on side 1, becomes 50 - 1.75 = 48.25 mm.
    if (c.side_index == 1 && g.sides == 2) {
        double v = g.side_offset;
        if (c.t_joint_v1)
            for (int i = 0; i < 2; i++) {
                const Joint_Side_Rec &T = g.side[i];
                if (T.conn_type == JOINT_CONN_END_PLATE)
                    v -= std::tan(i == 0 ? Alpha(T) : -Alpha(T)) * T.end_plate.t;
            }
        o -= v;
    }
    const int x_a = c.axis_x - d * R(Near_Flange(c)), x_b = x_a - d * R(l_s);
    const bool welds = leg > 0.1, far = g.col_stiffener_full != 0;
    // A leg that does not fit beside the member end is drawn as the throat.
    const double o_t = S.end_plate_h_o, e_1 = S.e_1_col;
    // Only r shrinks to the throat. r0 keeps the full leg, so the lower axis corner of the first
    // stiffener is unaffected by a short overhang.
    if ((S.conn_type == JOINT_CONN_WELDED && e_1 > 0.1 && e_1 + 0.001 < leg) ||
        (S.conn_type == JOINT_CONN_END_PLATE && leg > o_t + 0.001))
        r = R(a);
    // S2. The first stiffener.
    const int y_first = c.top_y + R(o);
    // Starting from the first level gives the diagonal a valid reference even if the loop below
    // draws nothing.
    int x_last = x_b, y_last = y_first;
    if (!c.frame_corner_v1 && !c.t_joint_v1 && !second_of_both)
        Draw_Stiffener(c, x_a, x_b, y_first, h_t, r0, r, far, welds);
    // S3. Further stiffeners down to the second level, with the side's
    // intermediate stiffener between them.
    const int dist = R(g.col_stiffener_dist);
    if (dist > 0) {
        // The half thickness adds slack, because y sums separately rounded steps while the limit
        // rounds the sum once. Rounding to nearest at one pixel per mm, 10.6 and 20.6 give 11 + 21
        // = 32 against 31 for 31.2, and the second level would be lost.
        const int limit = c.top_y + R(o + g.col_stiffener_dist) + h_t;
        const bool inter = S.inter_stiffeners >= 1;
        int step = inter ? R(S.inter_stiffener_d) : dist;
        bool at_inter = inter;
        int y = y_first;
        // With a distance of 300 and an intermediate stiffener at 120, the steps are 120 and then
        // 180, which lands on the second level. If the intermediate distance reaches or exceeds
        // the full one, the next step is zero or negative and the test for step > 0 ends the loop.
        while (step > 0 && y + step <= limit) {
            y += step;
            int xb = x_b, ht = h_t;
            bool far_here = far;
            if (at_inter) {
                // A stiffener with its own length is taken to stop short of the far flange, so it
                // gets no welds at that end.
                if (S.inter_stiffener_l > 0.1) {
                    xb = x_a - d * R(S.inter_stiffener_l);
                    far_here = false;
                }
                if (S.inter_stiffener_t > 0.1) ht = Rv(c.s * S.inter_stiffener_t / 2);
            }
            // For the second side of a pair only its own intermediate stiffener is drawn; the
            // levels spanning the column come from side record 0.
            if (!second_of_both || at_inter) {
                Draw_Stiffener(c, x_a, xb, y, ht, r, r, far_here, welds);
                x_last = xb;
                y_last = y;
            }
            // At this point step still holds the intermediate distance, so the difference is the
            // rest of the way to the second level.
            step = at_inter ? dist - step : dist;
            at_inter = false;
        }
    }
    // S4. Stiffeners at the inner flanges of two beams.
    if (!second_of_both) {
        for (double extra : {g.col_stiffener_d_u, g.col_stiffener_d_o}) {
            // Distances under one pixel count as absent, which also keeps a stiffener from being
            // drawn again over the first one.
            if (R(extra) < 1) continue;
            const int y = c.top_y + R(o) + R(extra);
            Draw_Stiffener(c, x_a, x_b, y, h_t, r, r, far, welds);
        }
    }
    // S5. The diagonal stiffener.
    if (c.frame_corner_v1 && g.col_diag_present) Draw_Diagonal(c, x_a, x_last, y_last);
}

// A frame corner of variant 3 needs no test of its own, because Joint_View_Get_Column_Plates
// returns it without a web plate.
void Joint_View_Draw_Column_Web_Plate(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    if (!c.has_column || c.frame_corner_v2 || c.t_joint_v2) return;
    const Joint_View_Column_Plates P = Joint_View_Get_Column_Plates(c, c.side_index);
    if (!P.web_plate) return;
    const Joint_Side_Rec &S = g.side[c.side_index];
    const double s = c.s, t_w = P.web.t, b_w = P.web.b, l_w = P.web.l;
    const double a_s = g.col_web_plate_a;
    // The weld leg is in unrounded pixels, unlike the lengths in mm beside it. A throat that is
    // missing or not below the plate thickness gives 0 and so no weld border: a_s = 5 on a 10 mm
    // plate at scale 0.5 gives 3.54.
    const double gl = (a_s >= 0.001 && a_s <= t_w - 0.001) ? s * a_s * std::sqrt(2.0) : 0.0;
    const Xsect_Rec &C = g.column;
    const double t_n = Near_Flange(c);
    const int d = c.direction, X0 = c.axis_x, Y0 = c.top_y;
    const int plate = mask_palette.blue_grey, grey = mask_palette.grey_130, black = mask_palette.black;
    if (!c.frame_corner_v1 && !c.t_joint_v1) {
        // Centred on the column web, midway between the stiffener levels.
        const double o = g.col_value, z = g.col_stiffener_dist;
        const int cx = X0 - d * (Rv(s * t_n) + Rv(s / 2 * (C.h - C.t_fo - C.t_fu)));
        // The two terms average the levels o and o + z: with o = 10 and z = 300 the centre lies
        // 160 mm below top_y.
        const int cy = Y0 + Rv(s / 2 * o) + Rv(s / 2 * (o + z));
        const int hb = Rv(s * b_w / 2), hl = Rv(s * l_w / 2);
        // The larger grey rectangle goes first, so that the plate drawn over it leaves a border as
        // wide as the weld leg.
        if (gl > 0.1)
            Sketch_Screen_Draw_Rectangle(cx + d * (Rv(gl) + hb), cy + hl + Rv(gl), cx - d * (Rv(gl) + hb),
                                         cy - hl - Rv(gl), grey, -1, -1);
        Sketch_Screen_Draw_Rectangle(cx + d * hb, cy + hl, cx - d * hb, cy - hl, plate, 1, black);
        return;
    }
    // Under the sloped column head the plate's top edge follows the slope.
    const double theta = c.t_joint_v1 ? d * Joint_Calc_Column_Head_Angle(&g, 0) : Alpha(S);
    const double t_c = std::tan(theta), c_c = std::cos(theta);
    int wx[4], wy[4];
    // The near edge of a plate centred between the flanges: for h = 300, flanges of 19 and a width
    // of 240 it lies 19 + 150 - 9.5 - 9.5 - 120 = 30 mm from the axis face. The y below follows
    // the slope over the same distance.
    wx[0] =
        X0 - d * (Rv(s * t_n) + Rv(s * C.h / 2) - Rv(s * C.t_fo / 2) - Rv(s * C.t_fu / 2) - Rv(s * b_w / 2));
    wy[0] = Y0 + Rv(s * t_n * t_c) + Rv(s * C.h / 2 * t_c) - Rv(s * C.t_fo / 2 * t_c) -
            Rv(s * C.t_fu / 2 * t_c) - Rv(s * b_w / 2 * t_c);
    // Mind the local names: e_o is the end plate's overhang, while e_1 is the side record's e_o
    // and not its e_1_col.
    const double t_z = P.t_z, t_fo = S.joint_section.t_fo, e_o = S.end_plate_h_o, e_1 = S.e_o;
    if (c.t_joint_v1) {
        wy[0] += Rv(s * t_z / c_c);
    } else if (!g.head_plate_effective) {
        // With this term the sum is t_z / c_c, so the tension plate's top is level with the
        // member's. Without it the tension plate is centred on the member flange. For t_z = 20,
        // t_fo = 12 and no slope the web plate starts at 4 + 6 + 10 = 20 or at 16.
        if (S.conn_type != JOINT_CONN_END_PLATE || e_o < e_1) wy[0] += Rv((t_z / c_c - t_fo) * s / 2);
        wy[0] += Rv(s / 2 * t_fo) + Rv(s / 2 * t_z / c_c);
    } else {
        wy[0] += Rv((g.head_plate_t / c_c - e_o) * s);
    }
    wx[1] = wx[0] - d * Rv(s * b_w);
    wy[1] = wy[0] + Rv(s * b_w * t_c);
    wx[2] = wx[1];
    // The lower edge is level and lies l_w below the middle of the sloped upper edge, so l_w is
    // the plate's mean height.
    wy[2] = Rv(s * l_w) + (wy[0] + wy[1]) / 2;
    wx[3] = wx[0];
    wy[3] = wy[2];
    if (gl > 0.1) {
        // v is the leg's vertical extent on the slope, and u carries the slope on over the
        // border's extra width at each end.
        const double v = gl / c_c, u = gl * t_c;
        const int g0 = Rv(gl);
        const int zx[4] = {wx[0] + d * g0, wx[1] - d * g0, wx[1] - d * g0, wx[0] + d * g0};
        const int zy[4] = {wy[0] - Rv(u), wy[1] + Rv(u), wy[2] + Rv(v) + g0, wy[3] + Rv(v) + g0};
        Joint_View_Quad(zx, zy, grey);
        // The plate moves down only after the border corners were taken from its old position, so
        // the border's top stays where the plate began. Doing this earlier would shift both and
        // hide the upper weld.
        for (int &y : wy) y += Rv(v);
    }
    Joint_View_Quad(wx, wy, plate);
    for (int i = 0; i < 4; i++) Joint_View_Line(wx[i], wy[i], wx[(i + 1) % 4], wy[(i + 1) % 4], black);
}

namespace {

// A strip across the column: filled, then outlined.
void Strip(const int *x, const int *y, int fill)
{
    Joint_View_Quad(x, y, fill);
    for (int i = 0; i < 4; i++)
        Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
}

void Sector(int x, int y, int r, double start, double sweep)
{
    Sketch_Screen_Draw_Arc(x, y, r, start, sweep, mask_palette.grey_130, 1, mask_palette.black);
}

} // namespace

// Draws the tension plate before the head plate for end plates, and the tension plate alone for
// welded members. Within a branch a strip must come before its weld sectors, which are placed on
// the corners it leaves in x and y.
void Joint_View_Draw_Column_Plates(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    if (!c.has_column) return;
    const Joint_Side_Rec &S = g.side[c.side_index];
    const int type = S.conn_type;
    if (type != JOINT_CONN_WELDED && type != JOINT_CONN_END_PLATE) return;
    const Joint_View_Column_Plates P = Joint_View_Get_Column_Plates(c, c.side_index);
    const Xsect_Rec &C = g.column;
    const double s = c.s, t_n = Near_Flange(c), t_f = Far_Flange(c), w = C.h - C.t_fo - C.t_fu;
    double theta = 0.0;
    if (c.t_joint_v1) theta = c.direction * Joint_Calc_Column_Head_Angle(&g, 0);
    if (c.frame_corner_v1) theta = Alpha(S);
    const double t_c = std::tan(theta), c_c = std::cos(theta), sn_c = std::sin(theta);
    const double t_z = P.t_z, a_z = P.a_z, t_k = P.h_k;
    const double t_fo = S.joint_section.t_fo, e_o = S.end_plate_h_o, e_1 = S.e_o;
    const int d = c.direction, X0 = c.axis_x, Y0 = c.top_y;
    const bool left = c.side_index == 1;
    int x[4], y[4];
    // The strip's other corners from S0 and S1: its thickness t rises from
    // the lower edge.
    auto Close = [&](double t) {
        // Needs corners 0 and 1 to be set already. The ends are vertical, so the thickness is
        // divided by the cosine to keep it true across the slope.
        x[2] = x[1];
        y[2] = y[1] - Rv(s * t / c_c);
        x[3] = x[0];
        y[3] = y[0] - Rv(s * t / c_c);
    };
    if (type == JOINT_CONN_END_PLATE) {
        if (t_z > 0.1) {
            x[0] = X0 - d * Rv(s * t_n);
            y[0] = Y0 + Rv(s * t_n * t_c);
            if (!c.frame_corner_v1) {
                y[0] += Rv(s * t_z / c_c);
            } else {
                // The same choice as in Joint_View_Draw_Column_Web_Plate, whose upper edge rests
                // on this strip's lower edge; a change here must be made there too.
                if (e_o < e_1) y[0] += Rv((t_z / c_c - t_fo) * s / 2);
                y[0] += Rv(s / 2 * t_fo) + Rv(s / 2 * t_z / c_c);
            }
            x[1] = x[0] - d * Rv(s * w);
            y[1] = y[0] + Rv(s * w * t_c);
            Close(t_z);
            Strip(x, y, mask_palette.grey_224);
            int exists = 0;
            double a_2 = 0.0;
            Plate_Rec st{};
            Joint_Get_Web_Stiffener(&g, c.side_index, 0, &exists, nullptr, &a_2, nullptr, &st);
            // Fillet welds at all four corners need a frame corner of variant 1 whose overhang
            // exceeds e_1, or exceeds twice a throat a_2 that is present. Otherwise the strip's
            // ends get the plain sectors.
            const bool plain =
                !c.frame_corner_v1 || (e_o - 0.001 <= e_1 && (a_2 <= 0.1 || e_o - 0.001 <= 2 * a_2));
            if (plain) {
                // The radius equals the strip's vertical thickness, so each sector reaches from
                // the upper corner to the lower one.
                const int r = Rv(s * t_z / c_c);
                if (!left) {
                    Sector(x[3], y[3], r, theta + M_PI, M_PI / 2 - theta);
                    Sector(x[2], y[2], r, 3 * M_PI / 2, theta + M_PI / 2);
                } else {
                    Sector(x[3], y[3], r, -theta, theta - M_PI / 2);
                    Sector(x[2], y[2], r, -M_PI / 2, -(theta + M_PI / 2));
                }
            } else {
                // Opposite corners of the sloped strip have equal openings, so two angles serve
                // four welds. The sign mirrors the sweep and leaves the radii alone, because the
                // cosine is even.
                const double phi1 = d * (theta + M_PI / 2), phi2 = left ? theta - M_PI / 2 : M_PI / 2 - theta;
                const int r1 = Rv(s * a_2 / std::cos(phi1 / 2)), r2 = Rv(s * a_2 / std::cos(phi2 / 2));
                const double start2 = left ? M_PI - theta : theta;
                Sector(x[3], y[3], r1, M_PI / 2, phi1);
                Sector(x[1], y[1], r1, 3 * M_PI / 2, phi1);
                Sector(x[2], y[2], r2, start2, phi2);
                Sector(x[0], y[0], r2, start2 + M_PI, phi2);
            }
        }
        if (!(t_k > 0.1)) return;
        // The head plate over the column top.
        int top;
        // top is the head plate's lower edge at the axis face. The terms for variant 1, for
        // e_1_col and for the margin repeat those of Column_Top, so that the plate rests on the
        // column body.
        if (!c.frame_corner_v1) {
            if (S.e_1_col <= 0.001) {
                top = Y0 - Rv(s * joint_view_extents.top_margin[c.side_index]);
            } else {
                top = Y0 - Rv(s * S.e_1_col) + Rv(s * e_1);
                if (e_o > 0.1) top -= Rv(s * e_o);
            }
        } else {
            top = Y0 + Rv(s * t_k / std::cos(Alpha(S)));
            if (e_o > 0.1) top -= Rv(s * e_o);
        }
        // The plate reaches from the middle of one flange to the middle of the other: 19 + 262 =
        // 281 mm for h = 300 with flanges of 19.
        const double L_k = (C.t_fo + C.t_fu) / 2 + w;
        x[0] = X0 - d * Rv(s * t_n / 2);
        y[0] = top + Rv(s * t_n / 2 * t_c);
        x[1] = x[0] - d * Rv(s * L_k);
        y[1] = y[0] + Rv(s * L_k * t_c);
        Close(t_k);
        Strip(x, y, mask_palette.light_blue);
        if (!(a_z > 0.1)) return;
        const double psi1 = M_PI / 2 + theta, psi2 = M_PI / 2 - theta;
        const int r1 = Rv(s * a_z / std::cos(psi1 / 2)), r2 = Rv(s * a_z / std::cos(psi2 / 2));
        // From the strip's corners, which stand at mid-flange, these offsets go half a flange
        // thickness inwards along the slope, to the weld on the inner side of each flange.
        const int fx = Rv(s * t_f / 2 * c_c), fy = Rv(s * t_f / 2 * sn_c);
        const int nx = Rv(s * t_n / 2 * c_c), ny = Rv(s * t_n / 2 * sn_c);
        if (!left) {
            Sector(x[1], y[1], r1, M_PI / 2, psi1);
            Sector(x[1] + fx, y[1] - fy, r1, 3 * M_PI / 2, psi1);
            Sector(x[0], y[0], r2, theta, psi2);
            Sector(x[0] - nx, y[0] + ny, r2, theta + M_PI, psi2);
        } else {
            Sector(x[1], y[1], r1, M_PI / 2, -psi1);
            Sector(x[1] - fx, y[1] - fy, r1, 3 * M_PI / 2, -psi1);
            Sector(x[0], y[0], r2, M_PI / 2, psi2);
            Sector(x[0] + nx, y[0] + ny, r2, 3 * M_PI / 2, psi2);
        }
        return;
    }
    // A welded member: the tension plate through the column.
    if (!(t_z > 0.1)) return;
    if (c.t_joint_v1) {
        x[0] = X0 - d * Rv(s * t_n);
        y[0] = Y0 + Rv(s * t_n * t_c) + Rv(s * t_z / c_c);
        x[1] = x[0] - d * Rv(s * w);
        y[1] = y[0] + Rv(s * w * t_c);
        Close(t_z);
        Strip(x, y, mask_palette.grey_224);
    } else {
        // theta is still 0 here, and the weld sectors after this branch read it, so it must be
        // overwritten and not replaced by a new local.
        theta = Alpha(S);
        const double ca = std::cos(theta), ta = std::tan(theta), sa = std::sin(theta);
        const double reach = C.h - C.t_fo;
        x[0] = X0;
        y[0] = Y0 + Rv(s * t_z / ca);
        x[1] = x[0] - d * Rv(s * reach);
        y[1] = y[0] + Rv(s * reach * ta);
        // The far end is cut square to the strip, while the near end is vertical at the column
        // face. For t_z = 20 at 10 degrees the far end moves by 3.5 and 19.7 mm, and the near edge
        // is 20.3 mm high.
        x[2] = x[1] - d * Rv(s * t_z * sa);
        y[2] = y[1] - Rv(s * t_z * ca);
        x[3] = x[0];
        y[3] = y[0] - Rv(s * t_z / ca);
        Strip(x, y, mask_palette.light_blue);
    }
    if (!(a_z > 0.1)) return;
    // Both sectors sit on the lower far corner. The second opens at a right angle, where the
    // throat rule a / cos(45 degrees) becomes a times the root of 2.
    Sector(x[1], y[1], Rv(s * a_z / std::cos((theta + M_PI / 2) / 2)), 3 * M_PI / 2, d * (theta + M_PI / 2));
    Sector(x[1], y[1], Rv(s * a_z * std::sqrt(2.0)), left ? -theta : theta + M_PI / 2, M_PI / 2);
}
