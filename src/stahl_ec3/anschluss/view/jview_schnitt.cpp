// The lower strip of the joint view (view mode 0): the section of each
// side's member at the joint, for the cover-plate splice with its plates,
// packings and bolts, and the flange plate groups in plan below the box.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectscreen.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>

namespace {

double Flange_Width(const Xsect_Rec &x) { return std::max(x.b_fo, x.b_fu); }

// The column's flange widths; without a column the end plate of side
// record 0, or a welded side's own flanges, stand in for them.
double Column_Width(const Joint_Geom_Rec &g, const Joint_Side_Rec &S)
{
    if (g.state != JOINT_BEAM_SPLICE) return Flange_Width(g.column);
    return S.conn_type == JOINT_CONN_WELDED ? Flange_Width(S.joint_section) : g.side[0].end_plate.b;
}

// The section view's width of a side (mm).
double Side_View_Width(const Joint_View_Ctx &c, int k)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[k];
    double w = std::max(Column_Width(g, S), Flange_Width(S.joint_section));
    switch (S.conn_type) {
    case JOINT_CONN_END_PLATE:
        w = std::max(w, S.end_plate.b);
        break;
    case JOINT_CONN_CLEATS:
        w = std::max(w, S.cleat_length);
        break;
    case JOINT_CONN_WELDED:
        if ((g.state == JOINT_BEAM_SPLICE || c.frame_corner_v3) && g.inter_plate.t > 0.1)
            w = std::max(w, g.inter_plate.b);
        break;
    case JOINT_CONN_COVER_PLATES: {
        const Joint_View_Group G1 = Joint_View_Group_Values(c, 1);
        const double w2 = 2.0 * (G1.t_o + G1.f_o);
        w = std::max(Flange_Width(g.side[1].section), std::max(S.joint_section.t_w + w2, w));
        break;
    }
    default:
        break;
    }
    return w;
}

void Plate(int xa, int ya, int xb, int yb)
{
    Sketch_Screen_Draw_Rectangle(xa, ya, xb, yb, mask_palette.blue_grey, 1, mask_palette.black);
}

void Packing(int xa, int ya, int xb, int yb)
{
    Sketch_Screen_Draw_Rectangle(xa, ya, xb, yb, mask_palette.grey_224, 1, mask_palette.grey_130);
}

void Draw_Xsect(const Joint_View_Ctx &c, int x, int y, const Xsect_Rec &x_rec)
{
    Joint_View_Draw_Section(c, x, y, x_rec, mask_palette.light_blue, false, false);
}

// The splice cut at the joint: plates and packings of the three groups over
// the member, then the bolts of each group.
void Draw_Splice_Section(const Joint_View_Ctx &c, int x_c, int y_t)
{
    const Joint_Geom_Rec &g = *c.g;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Xsect_Rec &M = g.side[1].section;
    const Joint_View_Group U = Joint_View_Group_Values(c, 0), W = Joint_View_Group_Values(c, 1),
                           Lo = Joint_View_Group_Values(c, 2);
    const double dz = Joint_View_Top_Offset(g);
    const double zw = M.z_s + g.splice_plate_offset - g.splice_axis_offset;
    // The member's top below the upper plates, or its offset without them.
    const int top = U.t_o > 0.001 ? R(U.t_o) + R(std::max(U.f_o, 0.0)) : R(dz);
    const int lower = R(U.t_o) + R(std::max(U.f_o, dz)) + R(M.h);
    if (U.t_o > 0.001) {
        const int y_a = y_t + R(U.t_o), hb = R(U.b_o / 2);
        if (U.f_o > 0.001) Packing(x_c - hb, y_a, x_c + hb, y_a + R(U.f_o));
        Plate(x_c - hb, y_a - R(U.t_o), x_c + hb, y_a);
        if (U.t_i > 0.001) {
            int y_b = y_t + R(U.t_o) + R(std::max(U.f_o, 0.0)) + R(M.t_fo);
            const int wi = R(U.b_i);
            if (U.f_i > 0.001) {
                Packing(x_c - hb, y_b, x_c - hb + wi, y_b + R(U.f_i));
                Packing(x_c + hb - wi, y_b, x_c + hb, y_b + R(U.f_i));
                y_b += R(U.f_i);
            }
            Plate(x_c - hb, y_b, x_c - hb + wi, y_b + R(U.t_i));
            Plate(x_c + hb - wi, y_b, x_c + hb, y_b + R(U.t_i));
        }
    }
    if (Lo.t_o > 0.001) {
        int y = y_t + lower;
        const int hb = R(Lo.b_o / 2);
        if (Lo.f_o > 0.001) {
            Packing(x_c - hb, y, x_c + hb, y + R(Lo.f_o));
            y += R(Lo.f_o);
        }
        Plate(x_c - hb, y, x_c + hb, y + R(Lo.t_o));
        if (Lo.t_i > 0.001) {
            int y_d = y_t + lower - R(M.t_fu);
            const int wi = R(Lo.b_i);
            if (Lo.f_i > 0.001) {
                Packing(x_c - hb, y_d - R(Lo.f_i), x_c - hb + wi, y_d);
                Packing(x_c + hb - wi, y_d - R(Lo.f_i), x_c + hb, y_d);
                y_d -= R(Lo.f_i);
            }
            Plate(x_c - hb, y_d - R(Lo.t_i), x_c - hb + wi, y_d);
            Plate(x_c + hb - wi, y_d - R(Lo.t_i), x_c + hb, y_d);
        }
    }
    const int y_m = y_t + top + R(zw);
    if (W.t_o > 0.001) {
        int x_l = x_c - R(M.t_w / 2), x_r = x_c + R(M.t_w / 2);
        const int hb = R(W.b_o / 2);
        if (W.f_o > 0.001) {
            Packing(x_l - R(W.f_o), y_m - hb, x_l, y_m + hb);
            Packing(x_r, y_m - hb, x_r + R(W.f_o), y_m + hb);
            x_l -= R(W.f_o);
            x_r += R(W.f_o);
        }
        Plate(x_l - R(W.t_o), y_m - hb, x_l, y_m + hb);
        Plate(x_r, y_m - hb, x_r + R(W.t_o), y_m + hb);
    }
    // A flat bar is drawn from its top-left corner.
    Draw_Xsect(c, Xsect_Is_In_Class(1, M.type) ? x_c - R(M.t_w / 2) : x_c, y_t + top, M);

    // Flange bolts stand in pairs about the centre line, count_z pairs.
    auto Pairs = [&](const Splice_Bolt_Pattern_Rec &p, double b, int ya, int yb) {
        const Joint_View_Bolt_Pix s = Joint_View_Bolt_Sizes(c, p.bolt);
        int xr = x_c + R(b / 2) - R(p.e2), xl = x_c - R(b / 2) + R(p.e2);
        for (int i = 0; i < std::max(p.per_row, 1); i++, xr -= R(p.p2), xl += R(p.p2)) {
            Joint_View_Side_Bolt(xr, ya, xr, yb, 1, s);
            Joint_View_Side_Bolt(xl, ya, xl, yb, 1, s);
        }
    };
    if (U.t_o > 0.001 || U.t_i > 0.001)
        Pairs(g.plate_group[0].bolts_right, U.b_o, y_t,
              y_t + R(U.t_o) + R(std::max(U.f_o, 0.0)) + R(M.t_fo) + R(std::max(U.f_i, 0.0)) + R(U.t_i));
    if (Lo.t_o > 0.001 || Lo.t_i > 0.001)
        Pairs(g.plate_group[2].bolts_left, Lo.b_o,
              y_t + lower - R(M.t_fu) - R(std::max(Lo.f_i, 0.0)) - R(Lo.t_i),
              y_t + lower + R(std::max(Lo.f_o, 0.0)) + R(Lo.t_o));
    if (W.t_o > 0.001) {
        const Splice_Bolt_Pattern_Rec &p = g.plate_group[1].bolts_right;
        const Joint_View_Bolt_Pix s = Joint_View_Bolt_Sizes(c, p.bolt);
        const int reach = R(M.t_w / 2) + R(std::max(W.f_o, 0.0)) + R(W.t_o);
        int y = y_m - R(W.b_o / 2) + R(p.e2);
        for (int i = 0; i < p.per_row; i++, y += R(p.p2))
            Joint_View_Side_Bolt(x_c + reach, y, x_c - reach, y, 2, s);
    }
}

// The flange plate groups in plan below the box, with their labels.
void Draw_Flange_Plans(const Joint_View_Ctx &c, int x_j)
{
    const Joint_Geom_Rec &g = *c.g;
    const Splice_Plate_Group_Rec &up = g.plate_group[0], &lo = g.plate_group[2];
    const int black = mask_palette.black;
    if (up.has_outer_plates) {
        int y = c.y2 + 20;
        Form_Draw_Text_In_Font(c.x1 + 10, y, "Obergurtlasche", 0, black, 1);
        const bool same = lo.has_outer_plates && Splice_Compare_Plate_Group(&up, &lo);
        if (same) Form_Draw_Text_In_Font(c.x1 + 90, y, "= Untergurtlasche", 0, black, 1);
        y += 10;
        Joint_View_Draw_Splice_Plate_Group(x_j, &y, &up, c.s, g.splice_gap);
        y += 10;
        if (lo.has_outer_plates && !same) {
            y += 10;
            Form_Draw_Text_In_Font(c.x1 + 10, y, "Untergurtlasche", 0, black, 1);
            y += 10;
            Joint_View_Draw_Splice_Plate_Group(x_j, &y, &lo, c.s, g.splice_gap);
        }
    } else if (lo.has_outer_plates) {
        int y = c.y2 + 10 + 10;
        Form_Draw_Text_In_Font(c.x1 + 10, y, "Untergurtlasche", 0, black, 1);
        y += 10;
        Joint_View_Draw_Splice_Plate_Group(x_j, &y, &lo, c.s, g.splice_gap);
    }
}

// The cut of a frame corner of variant 3 through the side's member along its
// plates, inclined by the member's and the plate's angles together: the top
// overhang of the end plate grows by the intermediate plate's half thickness
// over the tangent of that angle and the bottom one shrinks by as much, and
// the joint section becomes the member's section stretched across the cut.
// Returns the adjusted top overhang (mm), the cut's distance below the view's
// top. A cut along the member (the angles adding up to 0) leaves the
// section and the overhangs as they are.
double Variant_3_Cut(Joint_Side_Rec &S, double t_i)
{
    const double beta = (S.inclined ? S.incl_deg * M_PI / 180.0 : 0.0) + S.derived_angle * M_PI / 180.0;
    const double shift = (t_i / 2) / std::tan(beta);
    if (std::isfinite(shift)) {
        S.end_plate_h_o += shift;
        S.end_plate_h_u -= shift;
    }
    const double stretch = std::cos(M_PI / 2 - beta);
    if (std::fabs(stretch) > 1e-9) {
        Xsect_Rec J = S.section;
        J.source = XSECT_SOURCE_PARAM;
        J.h /= stretch;
        J.t_fo /= stretch;
        J.t_fu /= stretch;
        Xsect_Complete_Values(&J);
        S.joint_section = J;
    }
    return S.end_plate_h_o;
}

// The member of a lying connection (frame corner or T-joint of variant 2)
// with its stiffeners and, where it has none or leans downwards, its web
// plates (their weld throat only where it lies within the plate's
// thickness).
void Draw_Lying_Member_Section(const Joint_View_Ctx &c, const Joint_Side_Rec &S, int x_c, int y_t)
{
    Sketch_Screen_Xsect_Param_Rec p = Joint_View_Section_Param(
        c, x_c, y_t, c.t_joint_v2 && S.haunched ? S.section : S.joint_section, mask_palette.light_blue);
    p.stiffeners = S.ribs;
    p.stiffener = &S.rib;
    p.stiffener_snipe = S.rib_cut;
    if (!S.ribs || (S.inclined && S.incl_deg < 0.0)) {
        p.web_plate_count = S.web_plates;
        p.web_plate = &S.web_plate;
        if (S.web_plate_a > 0.001 && S.web_plate_a < S.web_plate.t - 0.001) p.web_plate_weld = S.web_plate_a;
    }
    (void)Sketch_Screen_Draw_Xsect(&p, 0);
}

// The side's member in its section view. Frame corners and T-joints of
// variant 2 show the joint section (a haunched T-joint the member's own
// section); a rolled member with a haunch shows the member and the haunch's
// T section under it (and over it, with the member lower, for a haunch on
// both faces); every other member its joint section.
void Draw_Member_Section(const Joint_View_Ctx &c, int k, int x_c, int y_t)
{
    const Joint_Side_Rec &S = c.g->side[k];
    if (c.frame_corner_v2 || c.t_joint_v2) {
        Draw_Lying_Member_Section(c, S, x_c, y_t);
        return;
    }
    if (!S.haunched || !S.section.rolled) {
        Draw_Xsect(c, x_c, y_t, S.joint_section);
        return;
    }
    const double deg = M_PI / 180.0;
    const double h_v =
        Joint_Calc_Haunch_Height(S.haunch_length, S.inclined ? S.incl_deg : 0.0, S.haunch_incl_deg, nullptr);
    Xsect_Rec B = S.section;
    if (S.inclined) {
        const double cb = std::cos(S.incl_deg * deg);
        B.h /= cb;
        B.t_fo /= cb;
        B.t_fu /= cb;
    }
    const Xsect_Rec T = Joint_Make_Haunch_Tee(&S, h_v);
    const bool both = S.haunch_both_sides != 0;
    const int y_m = y_t + (both ? Joint_View_Pix(c, h_v) : 0);
    Draw_Xsect(c, x_c, y_m, B);
    // Turned upside down, a T hangs from its reference point: that is the
    // haunch's lower face, its web reaching up to the member.
    const int y_b = y_m + Joint_View_Pix(c, B.h) + Joint_View_Pix(c, h_v);
    Joint_View_Draw_Section(c, x_c, y_b, T, mask_palette.light_blue, true, false);
    if (both) Joint_View_Draw_Section(c, x_c, y_t, T, mask_palette.light_blue, false, false);
}

} // namespace

double Joint_View_Strip_Width(const Joint_View_Ctx &c, int k) { return Side_View_Width(c, k); }

void Joint_View_Draw_Section_Strip(Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_View_Extents &X = joint_view_extents;
    const int x_j = c.axis_x;
    for (int k = 0; k < 2; k++) {
        if (k == 0 && g.sides == 1) continue;
        if (k == 1 && g.sides == 0) continue;
        if (g.sides == 2 && joint_view_side != 2 && joint_view_side != k) continue;
        const Joint_Side_Rec &S = g.side[k];
        const double w = Side_View_Width(c, k);
        const int x_c = k == 0 ? c.x1 + 10 + Joint_View_Pix(c, X.total_width - X.strip_width[0]) +
                                     Joint_View_Pix(c, w / 2)
                               : c.x1 + 10 + Joint_View_Pix(c, X.strip_width[1]) - Joint_View_Pix(c, w / 2);
        const int y_t = c.y1 + 10 + Joint_View_Pix(c, X.top_margin[k]);
        if (c.cover_plate_splice && S.conn_type == JOINT_CONN_COVER_PLATES) {
            Draw_Splice_Section(c, x_c, y_t);
            Draw_Flange_Plans(c, x_j);
        } else {
            // A frame corner of variant 3 is cut along its inclined plates: the
            // parts of this view read a copy of the joint with the side's
            // overhangs and joint section of that cut; the record stays as it is.
            Joint_Geom_Rec cut;
            Joint_View_Ctx cv = c;
            int y = y_t;
            if (c.frame_corner_v3) {
                cut = g;
                // The plates' angle as the calculation takes it: derived from
                // the sections where the input leaves it open.
                cut.side[k].derived_angle = Joint_Corner3_Plate_Angle(&g, k);
                y = c.y1 + 10 + Joint_View_Pix(c, Variant_3_Cut(cut.side[k], g.inter_plate.t));
                cv.g = &cut;
            }
            const Joint_Side_Rec &V = cv.g->side[k];
            Joint_View_Draw_Section_Backdrop(cv, k, x_c, y);
            // An end plate on an inclined member of variant 1 lifts the top line.
            if ((c.frame_corner_v1 || c.t_joint_v1) && V.conn_type == JOINT_CONN_END_PLATE && V.inclined)
                y -= Joint_View_Pix(c, std::tan(V.incl_deg * M_PI / 180.0) * V.end_plate.t);
            Joint_View_Draw_Section_Plates(cv, k, x_c, y);
            Joint_View_Draw_Section_Welds(cv, k, x_c, y);
            Draw_Member_Section(cv, k, x_c, y);
            Joint_View_Draw_Section_Bolts(cv, k, x_c, y);
            Joint_View_Draw_Section_Ribs(cv, k, x_c, y);
            Joint_View_Draw_Section_Dimensions(cv, k, x_c, y);
        }
    }
    pxFgc(mask_palette.black);
}

void Joint_View_Draw_Splice_Plate_Group(int x, int *y, const Splice_Plate_Group_Rec *group, double scale,
                                        double gap)
{
    if (!y || !group || !(scale >= 0.001) || !group->has_outer_plates) return;
    auto R = [&](double mm) { return Form_Round_Pixel(scale * mm); };
    const int hb = R(group->outer_plate.b * 0.5), hl = R(group->outer_plate.l * 0.5);
    const int yc = *y + hb;
    const int left = x - hl, right = x + hl, top = yc - hb, bottom = yc + hb;
    static int px[4], py[4];
    px[0] = left, py[0] = top;
    px[1] = right, py[1] = top;
    px[2] = right, py[2] = bottom;
    px[3] = left, py[3] = bottom;
    Sketch_Screen_Draw_Polygon(4, px, py, mask_palette.blue_grey, -1, -1);
    const int black = mask_palette.black, grey = mask_palette.grey_130;
    Sketch_Screen_Draw_Thick_Line(left, top, right, top, black, 2);
    Sketch_Screen_Draw_Thick_Line(right, top, right, bottom, black, 2);
    Sketch_Screen_Draw_Thick_Line(right, bottom, left, bottom, black, 2);
    Sketch_Screen_Draw_Thick_Line(left, bottom, left, top, black, 2);
    if (group->has_inner_plates) {
        const int wi = R(group->inner_plate.b);
        Sketch_Screen_Draw_Thick_Line(left, top + wi, right, top + wi, grey, 2);
        Sketch_Screen_Draw_Thick_Line(right, bottom - wi, left, bottom - wi, grey, 2);
    }
    pxSLn(4);
    const int hg = R(gap * 0.5);
    Sketch_Screen_Draw_Thick_Line(x - hg, top, x - hg, bottom, grey, 1);
    if (gap > 0.1) Sketch_Screen_Draw_Thick_Line(x + hg, top, x + hg, bottom, grey, 1);
    pxSLn(0);
    // Each bolt row of a pattern shows as a pair mirrored about the centre line.
    for (int side = 0; side < 2; side++) {
        const Splice_Bolt_Pattern_Rec &p = side ? group->bolts_right : group->bolts_left;
        const int rd = R(p.bolt.d * 0.5), re = R(p.bolt.head_e * 0.5), rw = R(p.bolt.washer_d * 0.5);
        int cx = side ? right - R(p.e1) : left + R(p.e1);
        for (int i = 0; i < p.rows; i++, cx += side ? -R(p.p1) : R(p.p1)) {
            int ya = top + R(p.e2), yb = bottom - R(p.e2);
            for (int j = 0; j < p.per_row; j++, ya += R(p.p2), yb -= R(p.p2)) {
                Sketch_Screen_Draw_Bolt_Plan_View(cx, ya, rd, re, rw, mask_palette.light_green, black);
                Sketch_Screen_Draw_Bolt_Plan_View(cx, yb, rd, re, rw, mask_palette.light_green, black);
            }
        }
    }
    *y = yc + hb;
}
