// The end plate under the member of a frame corner or T-joint of variant 2:
// a plate turned with the member's inclination, its welds to the column
// below, and the bolts along it with their row numbers. Every pixel
// coordinate is a sum of separately rounded terms, in the grouping written
// here; the left copy (side record 1) is the mirror image of the right one.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kPi = M_PI;
constexpr double kDeg = M_PI / 180.0;

// A plate: the filled quadrangle and its four black edges (the last one, from
// the fourth corner back to the first, only when closed).
void Plate(const int *x, const int *y, bool closed = true)
{
    Joint_View_Quad(x, y, mask_palette.blue_grey);
    for (int i = 0; i < (closed ? 4 : 3); i++)
        Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
}

// The number of bolt row i (from 0) in green, placed about (x, y) through the
// turned-text call or, flags 10, a box of no size.
void Row_Number(int i, int x, int y, bool turned, int flags)
{
    char number[12];
    std::snprintf(number, sizeof number, "%d", i + 1);
    const int n = static_cast<int>(std::strlen(number));
    const int old = pxQFgc();
    pxFgc(mask_palette.green);
    if (turned)
        pxRTxt(x, y, number, n, flags);
    else
        pxBTxt(x, y, x, y, number, n, flags);
    pxFgc(old);
}

} // namespace

void Joint_View_Draw_Rotated_End_Plate(const Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const double s = c.s;
    auto Rv = [](double v) { return Form_Round_Pixel(v); };
    const int d = c.side_index == 0 ? 1 : -1;
    const int X0 = c.axis_x, Y0 = c.top_y;
    const int grey = mask_palette.grey_130, black = mask_palette.black;
    const double alpha = S.inclined ? S.incl_deg * kDeg : 0.0;
    const double ca = std::cos(alpha), sn = std::sin(alpha), ta = std::tan(alpha);
    const double a2 = S.haunch_incl_deg * kDeg, t_fv = S.haunch_t_f, L_v = S.haunch_length;
    const double h_j = S.joint_section.h, t_p = S.end_plate.t, l_p = S.end_plate.l;
    const double a_o = S.weld[0].a, a_u = S.weld[2].a;
    double ho = S.end_plate_h_o, hu = S.end_plate_h_u;
    if (c.t_joint_v2 && S.haunched) {
        ho += L_v;
        hu += L_v;
    }
    if (c.frame_corner_v2 && S.haunched) hu += L_v / ca;
    // The column flange on the side's own face of a mirrored weld, and the
    // member flange its inner lower weld is tested against.
    const double t_c_top = d > 0 ? g.column.t_fo : g.column.t_fu;
    const double t_c_bottom = d > 0 ? g.column.t_fu : g.column.t_fo;
    const double t_j = d > 0 ? S.joint_section.t_fu : S.joint_section.t_fo;

    // The plate: P1 at the member's lower edge hu beyond the joint line, P0
    // above it by the plate's thickness, P2 and P3 l_p along the plate.
    int px[4], py[4];
    px[1] = X0 + d * Rv(ca * s * hu);
    py[1] = Y0 + R(h_j) + Rv(s * t_p / ca) - Rv(s * hu * sn);
    px[0] = px[1] - d * Rv(s * t_p * sn);
    py[0] = py[1] - Rv(s * t_p * ca);
    px[2] = px[1] - d * Rv(s * l_p * ca);
    py[2] = py[1] + Rv(s * l_p * sn);
    px[3] = px[0] - d * Rv(s * l_p * ca);
    py[3] = py[0] + Rv(s * l_p * sn);
    Plate(px, py);
    const int blue = mask_palette.blue;
    Form_Draw_Text_In_Font(d > 0 ? px[2] - 20 : px[1] - 20, (d > 0 ? py[2] : py[1]) + 6, "links", 0, blue, 1);
    Form_Draw_Text_In_Font(d > 0 ? px[1] : px[2], (d > 0 ? py[1] : py[2]) + 6, "rechts", 0, blue, 1);

    // The welds to the column below: the left copy turns every start angle
    // theta into pi - theta and every sweep round.
    auto W = [&](int x, int y, double leg, double start, double sweep) {
        if (d < 0) {
            start = kPi - start;
            sweep = -sweep;
        }
        Sketch_Screen_Draw_Arc(x, y, R(leg), start, sweep, grey, 1, black);
    };
    const int Ax = px[2] + d * Rv(ca * s * ho), Ay = py[2] - Rv(s * ho * sn);
    const int Bx = px[1] - d * Rv(ca * s * hu), By = py[1] + Rv(s * hu * sn);
    if (c.t_joint_v2 && S.haunched) {
        // At the two ends of the haunch, on the plate's lower face.
        const int step = Rv(s * t_fv / std::sin(a2));
        const int x_o = X0 - d * (R(g.column.h) + R(L_v)), x_u = X0 + d * R(L_v);
        for (int x : {x_o, x_o + d * step}) W(x, py[2], a_o / std::cos(a2 / 2), 0.0, -a2);
        for (int x : {x_u, x_u - d * step}) W(x, py[2], a_u / std::cos(a2 / 2), kPi, a2);
    } else {
        const double full1 = a_o / std::cos((kPi / 2 - alpha) / 2);
        if (full1 <= ho + 0.001)
            W(Ax, Ay, full1, alpha + kPi, kPi / 2 - alpha);
        else if (ho > -0.001)
            W(Ax, Ay, a_o, 3 * kPi / 2, alpha + kPi / 2);
        else
            W(px[2], py[2], a_o, alpha + kPi / 2, kPi / 2);
        if (ho > -t_c_top / ca)
            W(Ax + d * R(t_c_top), Ay - Rv(s * t_c_top * ta), a_o / std::cos((alpha + kPi / 2) / 2),
              3 * kPi / 2, alpha + kPi / 2);
        if (!S.haunched) {
            const double full3 = a_u / std::cos((kPi / 2 + alpha) / 2);
            if (full3 <= hu + 0.001)
                W(Bx, By, full3, 3 * kPi / 2, kPi / 2 + alpha);
            else if (hu > -0.001)
                W(Bx, By, a_u, alpha + kPi, kPi / 2 - alpha);
            else
                W(px[1], py[1], a_u, alpha, kPi / 2);
            if (!(hu <= -t_j / ca))
                W(Bx - d * R(t_c_bottom), By + Rv(s * t_c_bottom * ta), a_u / std::cos((kPi / 2 - alpha) / 2),
                  alpha + kPi, kPi / 2 - alpha);
        } else {
            // A haunched frame corner: the haunch flange's two welds.
            const double f = t_fv / std::sin(a2 - alpha);
            W(Bx, By, a_u, a2 + kPi, alpha - a2);
            W(Bx - d * Rv(s * f * ca), By + Rv(s * f * sn), a_u, a2 + kPi, alpha - a2);
        }
    }

    // The bolts along the plate, one per row, from e_r before its far end
    // towards P1, with a packing under the member flange where there is one.
    const Joint_View_Bolt_Pix b = Joint_View_Bolt_Sizes(c, S.bolt);
    const double t_k = S.filler_plate ? S.filler.t : 0.0, l_k = S.filler_plate ? S.filler.l : 0.0;
    const double t_fb = S.section.t_fu, e_r = S.e_o;
    int x = X0 + d * (Rv(ca * s * hu) - Rv(s * l_p * ca) + Rv(s * e_r * ca));
    int y = Y0 + R(h_j) + Rv(s * t_p / ca) - (Rv(s * hu * sn) - Rv(s * l_p * sn)) - Rv(s * e_r * sn);
    const int L = R(t_k) + R(t_p) + R(t_fb);
    // Beyond the bolt's head, across the plate: where the row numbers stand.
    const int nx = d * (Rv(s * S.bolt.washer_t * sn) + Rv(s * S.bolt.head_k * sn) + 10 * Rv(s * sn));
    const int ny = Rv(s * S.bolt.washer_t * ca) + Rv(s * S.bolt.head_k * ca) + 10 * Rv(s * ca);
    const int rows = std::clamp(S.rows, 1, (int)JOINT_MAX_ROWS);
    for (int i = 0; i < rows; i++) {
        if (i > 0) {
            x += d * Rv(s * ca * S.row_pitch[i - 1]);
            y -= Rv(s * sn * S.row_pitch[i - 1]);
        }
        if (t_k > 0.1)
            Sketch_Screen_Draw_Rotated_Rectangle(
                x - d * (Rv(s * t_fb * sn) + Rv(s * t_p * sn)) - d * Rv(s * t_k / 2 * sn),
                y - (Rv(s * t_fb * ca) + Rv(s * t_p * ca)) - Rv(s * t_k / 2 * ca), R(l_k), R(t_k), d * alpha,
                mask_palette.grey_224, 1, grey);
        Sketch_Screen_Draw_Rotated_Bolt(x, y, L, b.r_s, b.r_h, b.k, b.m, b.w_h, b.w_n, b.r_w,
                                        d * alpha + 3 * kPi / 2, mask_palette.light_green, 1, black);
        if (i < 9) Row_Number(i, x + nx, y + ny, i == 0, i == 0 ? 34 : 10);
    }
}

void Joint_View_Draw_Inclined_End_Plates(const Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    auto Rv = [](double v) { return Form_Round_Pixel(v); };
    const double s = c.s;
    const int d = c.side_index == 0 ? 1 : -1;
    const int X0 = c.axis_x, Y0 = c.top_y;
    const double phi = Joint_Corner3_Plate_Angle(&g, c.side_index) * kDeg;
    const double cp = std::cos(phi), sp = std::sin(phi), tp = std::tan(phi);
    // Plates standing upright (or an angle that is no number) have no place
    // in the elevation: their corner would lie infinitely far off.
    if (!(std::fabs(cp) > 1e-6)) return;
    const double H_c = g.column.h, h_j = S.joint_section.h;
    // A welded corner shows the two halves of its intermediate plate in
    // place of the end plate and its column-side plate: the shared edge
    // between them stays undrawn, and there are no bolts.
    const bool halves = S.conn_type == JOINT_CONN_WELDED;
    const double t_e = halves ? g.inter_plate.t / 2 : S.end_plate.t;
    const double l_e = halves ? g.inter_plate.l : S.end_plate.l;
    const double ho = halves ? g.inter_plate_h_o : S.end_plate_h_o;
    const double hu = halves ? g.inter_plate_h_u : S.end_plate_h_u;
    // The member's end plate E and the plate on the column side of it C,
    // both turned by phi and sharing the corner E0 = C0.
    int ex[4], ey[4], cx[4], cy[4];
    ex[0] = X0 - d * (R(H_c) + Rv(cp * s * ho));
    ey[0] = Y0 + R(h_j) - Rv(s * H_c * tp) - Rv(s * ho * sp);
    ex[1] = ex[0] + d * Rv(sp * s * t_e);
    ey[1] = ey[0] - Rv(s * t_e * cp);
    ex[2] = ex[1] + d * Rv(cp * s * l_e);
    ey[2] = ey[1] + Rv(s * l_e * sp);
    ex[3] = ex[0] + d * Rv(cp * s * l_e);
    ey[3] = ey[0] + Rv(s * l_e * sp);
    cx[0] = ex[0];
    cy[0] = ey[0];
    cx[1] = ex[0] - d * Rv(sp * s * t_e);
    cy[1] = ey[0] + Rv(s * t_e * cp);
    cx[2] = cx[1] + d * Rv(cp * s * l_e);
    cy[2] = cy[1] + Rv(s * l_e * sp);
    cx[3] = ex[3];
    cy[3] = ey[3];
    const int grey = mask_palette.grey_130, black = mask_palette.black;
    auto W = [&](int x, int y, double leg, double start, double sweep) {
        if (d < 0) {
            start = kPi - start;
            sweep = -sweep;
        }
        Sketch_Screen_Draw_Arc(x, y, R(leg), start, sweep, grey, 1, black);
    };
    const double alpha = S.inclined ? S.incl_deg * kDeg : 0.0, mu = phi + alpha;
    const double tmu = std::tan(mu), smu = std::sin(mu);
    const double a_o = S.weld[0].a, a_u = S.weld[2].a;
    const double t_fo0 = g.side[0].section.t_fo, t_fu0 = g.side[0].section.t_fu;
    Plate(ex, ey, !halves);
    // The member's flange welds to its end plate, measured along the plate
    // from E1: above and under the upper flange, under and over the lower
    // one. An outer weld whose leg does not fit on the overhang is turned
    // into the member.
    const double V = ho + t_e / tmu;
    const double full1 = a_o / std::cos((kPi - mu) / 2);
    if (V + 0.001 < full1)
        W(ex[1] + d * Rv(cp * s * V), ey[1] + Rv(s * V * sp), a_o, alpha, -mu);
    else
        W(ex[1] + d * Rv(cp * s * V), ey[1] + Rv(s * V * sp), full1, alpha, kPi - mu);
    W(ex[1] + d * (Rv(cp * s * ho) + Rv(s * t_fo0 * cp / smu) + Rv(cp * s * t_e / tmu)),
      ey[1] + Rv(s * ho * sp) + Rv(s * t_fo0 * sp / smu) + Rv(s * t_e / tmu * sp), a_o / std::cos(mu / 2),
      -phi, mu);
    const double V3 = hu - t_e / tmu;
    const double full3 = a_u / std::cos(mu / 2);
    const int x3 = ex[1] + d * (Rv(cp * s * l_e) - Rv(cp * s * V3)),
              y3 = ey[1] + Rv(s * l_e * sp) - Rv(s * V3 * sp);
    if (V3 + 0.001 < full3)
        W(x3, y3, a_u, kPi - phi, mu - kPi);
    else
        W(x3, y3, full3, -phi, mu);
    W(ex[1] + d * (Rv(cp * s * l_e) - Rv(cp * s * hu) - Rv(s * t_fu0 * cp / smu) + Rv(cp * s * t_e / tmu)),
      ey[1] + Rv(s * l_e * sp) - Rv(s * hu * sp) - Rv(s * t_fu0 * sp / smu) + Rv(s * t_e / tmu * sp),
      a_u / std::cos((kPi - mu) / 2), alpha, kPi - mu);
    Plate(cx, cy, !halves);
    // The column-side plate's welds to the column head, on its lower face:
    // the flange on the side's own face first (the right copy's upper weld
    // meets the column's t_fo flange, the left copy's its t_fu flange).
    const double t_c1 = d > 0 ? g.column.t_fo : g.column.t_fu, t_c2 = d > 0 ? g.column.t_fu : g.column.t_fo;
    auto Wc = [&](int x, double leg, double start, double sweep) {
        const int y = static_cast<int>(Rv(s * t_e / cp) + cy[0] + d * (x - cx[0]) * tp);
        W(x, y, leg, start, sweep);
    };
    const int x5 = cx[0] + d * Rv(cp * s * ho);
    const double full5 = a_o / std::cos((kPi / 2 + phi) / 2);
    if (ho + 0.001 + t_e * tp < full5)
        Wc(x5, a_o, 2 * kPi - phi, phi - kPi / 2);
    else
        Wc(x5, full5, kPi - phi, kPi / 2 + phi);
    Wc(x5 + d * R(t_c1), a_o / std::cos((kPi / 2 - phi) / 2), -kPi / 2, kPi / 2 - phi);
    const int x7 = cx[0] + d * (Rv(cp * s * l_e) - Rv(cp * s * hu));
    const double full7 = a_u / std::cos((kPi / 2 - phi) / 2);
    if (hu + 0.001 - t_e * tp < full7)
        Wc(x7, a_u, -kPi / 2, -kPi / 2 - phi);
    else
        Wc(x7, full7, -kPi / 2, kPi / 2 - phi);
    Wc(x7 - d * R(t_c2), a_u / std::cos((kPi / 2 + phi) / 2), kPi - phi, kPi / 2 + phi);

    if (halves) return;
    // The bolts across both plates, one per row, their numbers beyond the
    // head along the bolt's axis.
    const Joint_View_Bolt_Pix b = Joint_View_Bolt_Sizes(c, S.bolt);
    const double t_k = S.filler_plate ? S.filler.t : 0.0, e_r = S.e_o;
    int x = X0 - d * (R(H_c) + Rv(cp * s * ho) - Rv(s * t_e * sp)) + d * Rv(s * e_r * cp);
    int y = Y0 + R(h_j) - (Rv(s * t_e * cp) + Rv(s * H_c * tp) + Rv(s * ho * sp)) + Rv(s * e_r * sp);
    const int L = 2 * R(t_e) + R(t_k);
    const double angle = kPi / 2 - d * phi;
    const int nx = d * (Rv(s * S.bolt.washer_t * sp) + Rv(s * S.bolt.head_k * sp) + 20 * Rv(s * sp));
    const int ny = -Rv(s * S.bolt.washer_t * cp) - Rv(s * S.bolt.head_k * cp) - 20 * Rv(s * cp);
    const int rows = std::clamp(S.rows, 1, (int)JOINT_MAX_ROWS);
    for (int i = 0; i < rows; i++) {
        if (i > 0) {
            x += d * Rv(s * cp * S.row_pitch[i - 1]);
            y += Rv(s * sp * S.row_pitch[i - 1]);
        }
        Sketch_Screen_Draw_Rotated_Bolt(x, y, L, b.r_s, b.r_h, b.k, b.m, b.w_h, b.w_n, b.r_w, angle,
                                        mask_palette.light_green, 1, mask_palette.black);
        if (i < 9) Row_Number(i, x + nx, y + ny, true, 18);
    }
}
