// What the joint view draws on a member after its body: the triangular ribs
// in the corner between the member and the column face or end plate, and
// the member's transverse web stiffeners.
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/view/jview.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <cmath>

namespace {

// One rib from its corner K: the face leg along y (dir_y +1 down, -1 up),
// the member leg along x (dir_x), each cut back by c at the corner.
void Rib(int kx, int ky, int dir_x, int dir_y, int c, int l_r, int b_r)
{
    // The corner K itself is no vertex: the cut replaces it with two points. With K at (0, 0),
    // both directions +1, c = 5, l_r = 40 and b_r = 30 the outline runs (0, 5), (0, 40), (30, 0),
    // (5, 0). Its last edge is the cut.
    const int x[4] = {kx, kx, kx + dir_x * b_r, kx + dir_x * c};
    const int y[4] = {ky + dir_y * c, ky + dir_y * l_r, ky, ky};
    Joint_View_Quad(x, y, mask_palette.grey_224);
    for (int i = 0; i < 4; i++)
        Joint_View_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], mask_palette.black);
}

} // namespace

// Ribs need a level member without a haunch, since Rib draws its two legs strictly vertical and
// horizontal. Cleated sides and frame corners of variants 2 and 3 get none, whatever the record
// holds.
bool Joint_View_Ribs_Apply(const Joint_View_Ctx &c, const Joint_Side_Rec &S)
{
    return S.rib_plate != 0 && S.conn_type != JOINT_CONN_CLEATS && !S.haunched && !S.inclined &&
           !c.frame_corner_v2 && !c.frame_corner_v3;
}

// Here d is +1 for a member running to the right and -1 for one to the left; it multiplies
// distances, so it must keep one of these two values.
void Joint_View_Draw_Member_Ribs(const Joint_View_Ctx &c, int d)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    if (!Joint_View_Ribs_Apply(c, S)) return;
    auto R = [&](double mm) { return Joint_View_Pix(c, mm); };
    const Plate_Rec &P = S.tri_rib;
    // A rib entered without a width gets equal legs: l = 80 and b = 0 draws 80 by 80.
    const int b_r = R(P.b < 0.1 ? P.l : P.b), l_r = R(P.l);
    // Without a cut-out the corner clears the flange weld.
    auto Cut = [&](double a) { return R(S.tri_rib_cut >= 0.1 ? S.tri_rib_cut : 1.5 * std::sqrt(2.0) * a); };
    const bool end_plate = S.conn_type == JOINT_CONN_END_PLATE;
    const int t_p = R(S.end_plate.t);
    const double e_o = S.end_plate_h_o, e_u = S.end_plate_h_u;
    if (g.state == JOINT_BEAM_TO_COLUMN) {
        int kx = c.px[0];
        // Where the end plate does not project past the flange, the corner moves back by the
        // plate's thickness, so that the rib's face leg stands behind the plate's front face.
        if (end_plate && e_o < 0.1) kx -= d * t_p;
        Rib(kx, c.py[0], d, -1, Cut(S.weld[0].a), l_r, b_r);
    }
    // With no cut-out entered, a throat of 5 mm gives 1.5 * 1.414 * 5, about 10.6 mm.
    const int c_low = Cut(S.weld[2].a);
    const bool t_joint_right = c.t_joint_v2 && d > 0;
    int kx = c.px[1], ky = c.py[1];
    // On the right side of such a T-joint the corner lies at the member's underside on the axis. A
    // projecting end plate is horizontal there, so its thickness lowers the corner instead of
    // shifting it sideways.
    if (t_joint_right) {
        kx = c.axis_x;
        ky = c.top_y + R(S.joint_section.h);
        if (end_plate && e_u > 0.1) ky += t_p;
    } else if (end_plate && e_u < 0.1) {
        kx -= d * t_p;
    }
    Rib(kx, ky, d, 1, c_low, l_r, b_r);
    if (!t_joint_right) return;
    // The rib on the column's far face points away from the joint.
    int fy = c.top_y + R(S.joint_section.h);
    if (end_plate && e_o > 0.1) fy += t_p;
    // This rib reuses the lower weld's cut, but its plate check above reads the top overhang,
    // which belongs to the far face here.
    Rib(c.axis_x - R(g.column.h), fy, -1, 1, c_low, l_r, b_r);
}

namespace {

constexpr double kDeg = M_PI / 180.0;

// Expects a value already multiplied by the scale, unlike Joint_View_Pix, which takes millimetres.
int Rv(double v) { return Form_Round_Pixel(v); }

// One member stiffener Q4..Q7 (Q4-Q5 its foot, Q7-Q6 its head): filled, its
// side lines and, when `head` is set, its head line.
void Stiffener_Quad(const int *x, const int *y, bool head)
{
    const int qx[4] = {x[0], x[1], x[2], x[3]}, qy[4] = {y[0], y[1], y[2], y[3]};
    Joint_View_Quad(qx, qy, mask_palette.grey_224);
    const int black = mask_palette.black;
    // The foot Q4-Q5 gets no line of its own; the fill simply ends there.
    Joint_View_Line(x[1], y[1], x[2], y[2], black);
    if (head) Joint_View_Line(x[2], y[2], x[3], y[3], black);
    Joint_View_Line(x[0], y[0], x[3], y[3], black);
}

} // namespace

// Works through three cases in turn, reusing the same four corner points: the haunch end, the
// T-joint of variant 2, then the frame corner of variant 2. Screen y grows downwards, so a
// positive inclination makes the member climb away from the joint.
void Joint_View_Draw_Member_Stiffeners(const Joint_View_Ctx &c, int d, bool haunch)
{
    const Joint_Geom_Rec &g = *c.g;
    const Joint_Side_Rec &S = g.side[c.side_index];
    if (!S.ribs || (c.frame_corner_v1 && S.beam_end_plate_splice)) return;
    const bool right = d > 0;
    const double s = c.s, alpha = S.inclined ? S.incl_deg * kDeg : 0.0;
    const double t = std::tan(alpha), cs = std::cos(alpha), sn = std::sin(alpha);
    const Xsect_Rec &B = S.section, &J = S.joint_section, &C = g.column;
    const double t_st = S.rib.t, l_st = S.rib.l, a_st = S.rib_a_f;
    // Without a given length the stiffener fills the clear height between the flanges: 300 mm with
    // two 10 mm flanges gives 280.
    const bool welds = a_st > 0.001, given_length = l_st > 0.1;
    const int X0 = c.axis_x, Y0 = c.top_y;
    // A weld sector, mirrored in the left copy.
    auto Sec = [&](int x, int y, double r, double start, double sweep) {
        // Mirroring turns an angle w into pi - w and reverses the sweep, so the old end becomes
        // the new start: a sector from 0 to 60 degrees becomes 120 to 180.
        if (!right) start = M_PI - start - sweep;
        Sketch_Screen_Draw_Arc(x, y, Rv(s * r), start, sweep, mask_palette.grey_130, 1, mask_palette.black);
    };
    int x[4], y[4]; // Q4, Q5, Q6, Q7
    // 1. At the end of a haunch.
    if (haunch && !c.frame_corner_v2 && !(right && c.t_joint_v2)) {
        const double lv = given_length ? l_st : B.h - B.t_fo - B.t_fu;
        const double L_v = S.haunch_length;
        // From the haunch's end on the member's lower edge, the foot steps inwards by the flange
        // thickness at right angles to the inclined member, hence the sine in x and the cosine in
        // y.
        x[0] = c.px[1] + d * Rv(s * L_v) - d * Rv(s * B.t_fu * sn);
        y[0] = c.py[1] - Rv(s * L_v * t) - Rv(s * B.t_fu * cs);
        x[1] = x[0] + d * Rv(s * t_st * cs);
        y[1] = y[0] - Rv(s * t_st * sn);
        x[3] = x[0] - d * Rv(s * lv * sn);
        y[3] = y[0] - Rv(s * lv * cs);
        x[2] = x[3] + d * Rv(s * t_st * cs);
        y[2] = y[3] - Rv(s * t_st * sn);
        Stiffener_Quad(x, y, given_length || !right);
        if (welds) {
            // The leg of a right-angled fillet is its throat times the root of 2.
            const double r = a_st * std::sqrt(2.0);
            Sec(x[0], y[0], r, alpha + M_PI / 2, M_PI / 2);
            Sec(x[1], y[1], r, alpha, M_PI / 2);
            if (S.rib_full) {
                Sec(x[3], y[3], r, alpha + M_PI, M_PI / 2);
                Sec(x[2], y[2], r, alpha + 3 * M_PI / 2, M_PI / 2);
            }
        }
    }
    // 2. A T-joint of variant 2: over both column flanges.
    if (right && c.t_joint_v2) {
        const double lv = given_length ? l_st : B.h - B.t_fo - B.t_fu;
        const double h_m = S.haunched ? B.h : J.h;
        const double a_v = S.haunch_incl_deg * kDeg;
        const bool end_plate = S.conn_type == JOINT_CONN_END_PLATE;
        int bx[2], by[2];
        // Index 0 is the column's far flange, index 1 the near one. The far point lies lower by
        // the column depth times the slope.
        bx[0] = X0 - Rv(s * C.h);
        by[0] = Y0 + Rv(s * C.h * t) + Rv(s * h_m);
        bx[1] = X0;
        by[1] = Y0 + Rv(s * h_m);
        if (!S.haunched) {
            bx[0] += Rv(s * C.t_fo / 2);
            by[0] -= Rv(s * C.t_fo / 2 * t);
            bx[1] -= Rv(s * C.t_fu / 2);
            by[1] += Rv(s * C.t_fu / 2 * t);
        } else {
            // The stiffener moves out to the haunch's end, less half its flange measured along the
            // member: 200 mm, a 12 mm flange and 30 degrees give 200 - 6 / 0.5 = 188. The haunch
            // angle must not be 0, as its sine divides.
            const int shift = Rv(s * S.haunch_length) - Rv(s * S.haunch_t_f / 2 / std::sin(a_v));
            const int plate = end_plate ? Rv(s * S.end_plate.t / std::tan(a_v)) : 0;
            bx[0] -= shift + plate;
            bx[1] += shift + plate;
        }
        for (int i = 0; i < 2; i++) {
            // Half the thickness is taken off first, so that the stiffener is centred on the base
            // point.
            x[0] = bx[i] - Rv(s * B.t_fu * sn) - Rv(s * t_st / 2 * cs);
            y[0] = by[i] - Rv(s * B.t_fu * cs) + Rv(s * t_st / 2 * sn);
            x[1] = x[0] + Rv(s * t_st * cs);
            y[1] = y[0] - Rv(s * t_st * sn);
            x[2] = x[1] - Rv(s * lv * sn);
            y[2] = y[1] - Rv(s * lv * cs);
            x[3] = x[0] - Rv(s * lv * sn);
            y[3] = y[0] - Rv(s * lv * cs);
            Stiffener_Quad(x, y, given_length);
            if (welds) {
                const double r = a_st * std::sqrt(2.0);
                Sec(x[1], y[1], r, alpha, M_PI / 2);
                Sec(x[3], y[3], r, alpha + M_PI, M_PI / 2);
                Sec(x[0], y[0], r, alpha + 5 * M_PI / 2, M_PI / 2);
                Sec(x[2], y[2], r, alpha + 3 * M_PI / 2, M_PI / 2);
            }
        }
    }
    if (!c.frame_corner_v2) return;
    // 3. A frame corner of variant 2: over the column's flanges.
    const double lv = given_length ? l_st : J.h - J.t_fo - J.t_fu;
    const double e_o = S.end_plate_h_o, tol = right ? 0.1 : 0.001;
    const double t_far = right ? C.t_fo : C.t_fu;
    const double t_z = Joint_View_Get_Column_Plates(c, c.side_index).t_z;
    if (!(S.conn_type == JOINT_CONN_WELDED && t_z > 0.1)) {
        // Unlike the cases above, this stiffener stands vertical, in line with the column flange;
        // its foot and head alone follow the slope.
        x[0] = X0 - d * Rv(s * C.h) + d * Rv(s * t_far / 2) - d * Rv(s * t_st / 2);
        y[0] =
            Y0 + Rv(s * C.h * t) - Rv(s * t_far / 2 * t) + Rv(s * t_st / 2 * t) + Rv(s * J.t_fo) + Rv(s * lv);
        x[1] = x[0] + d * Rv(s * t_st);
        y[1] = y[0] - Rv(s * t_st * t);
        x[2] = x[1];
        y[2] = y[1] - Rv(s * lv);
        x[3] = x[0];
        y[3] = y[0] - Rv(s * lv);
        Stiffener_Quad(x, y, given_length);
        if (welds) {
            // A vertical stiffener meets the sloping flange at 90 degrees minus or plus alpha, so
            // the radius is the throat over the cosine of half that angle. At alpha = 0 both give
            // 1.414 times the throat.
            const double psi = M_PI / 2 - alpha, rho1 = a_st / std::cos(psi / 2);
            const double psi2 = M_PI / 2 + alpha, rho2 = a_st / std::cos(psi2 / 2);
            Sec(x[1], y[1], rho1, alpha, psi);
            if (t * lv + e_o <= rho1 + tol)
                Sec(x[3], y[3], rho1, -M_PI / 2, alpha + M_PI / 2);
            else
                Sec(x[3], y[3], rho1, alpha + M_PI, psi);
            if (e_o <= rho2 + tol)
                Sec(x[0], y[0], rho2, M_PI / 2, alpha - M_PI / 2);
            else
                Sec(x[0], y[0], rho2, 5 * M_PI / 2, psi2);
            Sec(x[2], y[2], rho2, 3 * M_PI / 2, psi2);
        }
    }
    // Over the near flange; beside a counting haunch the stiffener's place
    // along the haunch is not part of the record, so only the plain member
    // shows it.
    if (haunch) return;
    const int fx = X0 - d * Rv(s * C.t_fu / 2);
    // This one is measured up from the lower flange's inner face, whereas the far one is measured
    // down from the upper flange.
    const int fy = Y0 + Rv(s * C.t_fu / 2 * t) + Rv(s * J.h) - Rv(s * J.t_fu);
    x[1] = fx + d * Rv(s * t_st / 2);
    y[1] = fy - Rv(s * t_st / 2 * t);
    x[2] = x[1];
    y[2] = y[1] - Rv(s * lv);
    x[0] = fx - d * Rv(s * t_st / 2);
    y[0] = fy + Rv(s * t_st / 2 * t);
    x[3] = x[0];
    y[3] = y[0] - Rv(s * lv);
    Stiffener_Quad(x, y, given_length);
    if (welds) {
        // The numbering is swapped against the far stiffener: psi1 is the wider angle here for a
        // positive slope.
        const double psi1 = alpha + M_PI / 2, psi2 = M_PI / 2 - alpha;
        const double r1 = a_st / std::cos(psi1 / 2), r2 = a_st / std::cos(psi2 / 2);
        Sec(x[0], y[0], r1, M_PI / 2, psi1);
        Sec(x[1], y[1], r2, alpha, psi2);
        Sec(x[3], y[3], r2, alpha + M_PI, psi2);
        Sec(x[2], y[2], r1, 3 * M_PI / 2, psi1);
    }
}
