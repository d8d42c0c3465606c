// Plates drawn onto the member's elevation: the bolted end-plate joint
// inside the member of a frame corner, and the member's web plate of frame
// corners and T-joints of variant 2. Every pixel coordinate is a sum of
// separately rounded terms, in the grouping written here.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <cmath>

namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kSqrt2 = 1.4142135623730951;

int Rv(double v) { return Form_Round_Pixel(v); }

double Member_Angle(const Joint_Side_Rec &S) { return S.inclined ? S.incl_deg * kDeg : 0.0; }

// A quadrangle in the plate colour with its four black sides.
void Outlined_Plate(const int *x, const int *y)
{
    Joint_View_Quad(x, y, mask_palette.blue_grey);
    for (int i = 0; i < 4; i++)
        Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
}

} // namespace

void Joint_View_Draw_Beam_Joint(const Joint_View_Ctx &c)
{
    const Joint_Side_Rec &S = c.g->side[c.side_index];
    if (!c.frame_corner_v1 || S.conn_type != JOINT_CONN_WELDED || !S.beam_end_plate_splice) return;
    const int d = c.direction;
    const double s = c.s, alpha = Member_Angle(S);
    const double sa = std::sin(alpha), ca = std::cos(alpha), ta = std::tan(alpha);
    const double L_p = S.haunch_length, t = S.beam_end_plate.t, l = S.beam_end_plate.l;
    const Xsect_Rec &B = S.section;
    // Offsets along the member by the plate thickness and across it by the
    // plate length, both reused for the second plate.
    const int ax = d * Rv(s * t * ca), ay = -Rv(s * t * sa);
    const int cx = -d * Rv(s * l * sa), cy = -Rv(s * l * ca);
    int x[4], y[4];
    x[0] = c.px[1] + d * Rv(s * L_p);
    y[0] = c.py[1] - Rv(s * L_p * ta);
    for (int plate = 0; plate < 2; plate++) {
        if (plate == 1) {
            x[0] = x[1];
            y[0] = y[1];
        }
        x[1] = x[0] + ax;
        y[1] = y[0] + ay;
        x[2] = x[1] + cx;
        y[2] = y[1] + cy;
        x[3] = x[2] - ax;
        y[3] = y[2] - ay;
        Outlined_Plate(x, y);
    }
    // The bolts on the outer plate's face, their clamped length across both
    // plates (no packing in this joint).
    const Joint_View_Bolt_Pix b = Joint_View_Bolt_Sizes(c, S.bolt);
    const int L = Rv(2 * s * t);
    const double turn = d > 0 ? alpha : M_PI - alpha;
    int bx = x[2] + d * Rv(s * S.beam_splice_e_o * sa), by = y[2] + Rv(s * S.beam_splice_e_o * ca);
    auto Bolt = [&] {
        Sketch_Screen_Draw_Rotated_Bolt(bx, by, L, b.r_s, b.r_h, b.k, b.m, b.w_h, b.w_n, b.r_w, turn,
                                        mask_palette.light_green, 1, mask_palette.black);
    };
    Bolt();
    if (S.beam_splice_p > 0.1) {
        bx += d * Rv(s * S.beam_splice_p * sa);
        by += Rv(s * S.beam_splice_p * ca);
        Bolt();
    }
    // Weld sections at both flanges, each pair opening towards mid-depth;
    // the left side draws the mirror images.
    auto Weld = [&](int wx, int wy, double leg, double start) {
        if (d < 0) start = M_PI / 2 - start;
        Sketch_Screen_Draw_Arc(wx, wy, Rv(s * leg), start, M_PI / 2, mask_palette.grey_130, 1,
                               mask_palette.black);
    };
    const int X = c.axis_x, Y = c.top_y;
    const int wx2 = d * 2 * Rv(s * t * ca), wy2 = -2 * Rv(s * t * sa);
    const double a_top = S.beam_splice_value_a, a_bot = S.beam_splice_value_c;
    if (a_top > 0.001) {
        const double dd = s * (L_p - B.h * sa);
        int x1 = X + d * Rv(dd), y1 = Y - Rv(dd * ta);
        int x2 = x1 + wx2, y2 = y1 + wy2;
        Weld(x1, y1, a_top, alpha + M_PI);
        Weld(x2, y2, a_top, alpha + 3 * M_PI / 2);
        const int mx = d * Rv(s * B.t_fo * sa), my = Rv(s * B.t_fo * ca);
        x1 += mx, y1 += my, x2 += mx, y2 += my;
        Weld(x1, y1, a_top * kSqrt2, alpha + M_PI);
        Weld(x2, y2, a_top * kSqrt2, alpha + 3 * M_PI / 2);
    }
    if (a_bot > 0.001) {
        int x1 = X + d * Rv(s * L_p), y1 = Y + Rv(s * B.h / ca) - Rv(s * L_p * ta);
        int x2 = x1 + wx2, y2 = y1 + wy2;
        Weld(x1, y1, a_bot, alpha + M_PI / 2);
        Weld(x2, y2, a_bot, alpha);
        const int mx = -d * Rv(s * B.t_fu * sa), my = -Rv(s * B.t_fu * ca);
        x1 += mx, y1 += my, x2 += mx, y2 += my;
        Weld(x1, y1, a_bot * kSqrt2, alpha + M_PI / 2);
        Weld(x2, y2, a_bot * kSqrt2, alpha);
    }
}

void Joint_View_Draw_Member_Web_Plate(const Joint_View_Ctx &c)
{
    const Joint_Geom_Rec &g = *c.g;
    const int k = c.side_index;
    const Joint_Side_Rec &S = g.side[k];
    if (!S.web_plates || !(c.frame_corner_v2 || c.t_joint_v2)) return;
    int exists = 0;
    double unused = 0.0;
    Plate_Rec plate;
    Plate_Init(&plate);
    Joint_Get_Web_Plate(&g, k, 0, &exists, &unused, &plate, 1);
    if (exists <= 0) return;
    const double s = c.s, alpha = Member_Angle(S);
    const double cs = std::cos(alpha), sn = std::sin(alpha), tn = std::tan(alpha);
    const Xsect_Rec &M = S.section, &J = S.joint_section, &C = g.column;
    const double t = plate.t, l = plate.l, a = S.web_plate_a;
    double b = plate.b;
    // 1. The weld border counts only for a throat inside the plate; a welded
    // member loses its height from the plate.
    double z = 0.0;
    if (a >= 0.001 && a <= t - 0.001) {
        z = a * kSqrt2;
        if (!M.rolled) b -= 2 * z;
    }
    const double b0 = b;
    double r_top = 0.0, r_b = 0.0, r2 = 0.0;
    Xsect_Get_Corner_Sizes(&J, &r_top, &r_b, &r2);
    // 2. Centre height above the member's lower face.
    const double dc = M.d_w / 2 + r_b + M.t_fu;
    const int X = c.axis_x, Y = c.top_y, dir = c.direction;
    const double gz = s * z;
    int x[4], y[4];
    if (c.frame_corner_v2) {
        int ex = 0;
        double cut = 0.0, af = 0.0, aw = 0.0;
        Plate_Rec p;
        Plate_Init(&p);
        Joint_Get_Tension_Plate(&g, k, 0, &ex, &cut, &af, &aw, &p);
        const double t_z = ex ? p.t : 0.0;
        ex = 0;
        Plate_Init(&p);
        Joint_Get_Web_Stiffener(&g, k, 0, &ex, &cut, &af, &aw, &p);
        const double t_st = ex ? p.t : 0.0;
        const bool haunch = Joint_View_Haunch_Counts(c, S);
        // 3. The plates bounding the zone over the column.
        double A = C.t_fu, Bt = C.t_fo;
        if (S.ribs) {
            A = t_st;
            Bt = t_z;
        }
        const double w = haunch ? S.side_value_a * cs : S.side_value_a;
        const double q = k == 0 ? Bt + C.t_fo : A + C.t_fu;
        if (haunch) b /= cs;
        // 4. Centre.
        const double D = s * (C.h - q / 2 - (w - (A + Bt) / 2) / 2);
        const int cx = X - dir * Rv(D), cy = Rv(s * J.h) + Y + Rv(D * tn) - Rv(s * dc / cs);
        // 5. Outer quadrangle: plate and weld border.
        x[0] = cx + dir * (Rv(gz) + Rv(s * l / 2));
        y[0] = cy - Rv(s * l / 2 * tn) - Rv(gz * tn) - Rv(s * b / 2) - Rv(gz / cs);
        x[1] = x[0] - dir * (2 * Rv(gz) + Rv(s * l));
        // 6. Without a stiffener the plate ends at the column's limit line.
        if (!S.ribs) {
            const int x_L = X - dir * (Rv(s * C.h) + Rv(s * S.end_plate_h_o) - Rv(s * t_z));
            if ((k == 0 && x[1] < x_L) || (k == 1 && x[1] > x_L)) {
                const int delta = std::abs(x_L - x[1]);
                x[1] = x_L;
                x[0] = x[0] + dir * delta;
                y[0] = static_cast<int>(y[0] - delta * tn);
            }
        }
        // 7.
        y[1] = y[0] + dir * Rv((x[0] - x[1]) * tn);
        x[2] = x[1];
        y[2] = y[1] + 2 * Rv(gz / cs) + Rv(s * b);
        x[3] = x[0];
        y[3] = y[0] + 2 * Rv(gz / cs) + Rv(s * b);
        // 8. At a haunch the plate's end follows the slanted joint section.
        if (haunch) {
            const double m = s * (S.ribs ? t_st : C.t_fu);
            const double e = dc - b0 / 2 - z - M.t_fu;
            const double f = s * tn * (2 * z + b0 + e);
            const double es = e * s * tn;
            x[0] += dir * Rv(m / 2) - dir * Rv(f * cs) - dir * Rv(m * cs / 2);
            y[0] += -Rv(m * tn / 2) + Rv(f * sn) + Rv(m * sn / 2);
            x[3] += dir * Rv(m / 2) - dir * Rv(es * cs) - dir * Rv(m * cs / 2);
            y[3] += -Rv(m * tn / 2) + Rv(es * sn) + Rv(m * sn / 2);
        }
        // 9. The border, then the plate inside it.
        if (z > 0.1) {
            Joint_View_Quad(x, y, mask_palette.grey_130);
            if (!haunch) {
                x[0] += -dir * Rv(gz);
                y[0] += Rv(gz * tn) + Rv(gz / cs);
                x[3] += -dir * Rv(gz);
                y[3] += -(Rv(gz / cs) - Rv(gz * tn));
            } else {
                x[0] += -dir * (Rv(gz * cs) - Rv(gz * sn));
                y[0] += Rv(gz * sn) + Rv(gz * cs);
                x[3] += -dir * (Rv(gz * sn) + Rv(gz * cs));
                y[3] += -(Rv(gz * cs) - Rv(gz * sn));
            }
            x[1] += dir * Rv(gz);
            y[1] += Rv(gz / cs) - Rv(gz * tn);
            x[2] = x[1];
            y[2] += -Rv(gz * tn) - Rv(gz / cs);
        }
    } else {
        // 11. A T-joint: square to the member, centred on the column's middle.
        const double D = (s / 2) * (C.h + (C.t_fu - C.t_fo) / 2);
        const int cx = X - Rv(D) - Rv(sn * dc * s), cy = Rv(s * J.h) + Y + Rv(D * tn) - Rv(dc * s * cs);
        // 12.
        const double u = s * l / 2, v = s * b / 2;
        x[0] = cx + Rv(u * cs) - Rv(v * sn);
        y[0] = cy - Rv(v * cs) - Rv(u * sn);
        x[1] = cx + Rv(u * cs) + Rv(v * sn);
        y[1] = cy + Rv(v * cs) - Rv(u * sn);
        x[2] = cx + Rv(v * sn) - Rv(u * cs);
        y[2] = cy + Rv(u * sn) + Rv(v * cs);
        x[3] = cx - Rv(v * sn) - Rv(u * cs);
        y[3] = cy + Rv(u * sn) - Rv(v * cs);
        // 13. Each corner out by the weld leg along and across the member.
        if (z > 0.1) {
            const int p = Rv(gz * cs), q = Rv(gz * sn);
            const int mx[4] = {p - q, q + p, q - p, -p - q}, my[4] = {-p - q, p - q, p + q, q - p};
            int ox[4], oy[4];
            for (int i = 0; i < 4; i++) {
                ox[i] = x[i] + mx[i];
                oy[i] = y[i] + my[i];
            }
            Joint_View_Quad(ox, oy, mask_palette.grey_130);
        }
    }
    // 10. / 14.
    Outlined_Plate(x, y);
}
