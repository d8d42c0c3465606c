// The moment joint on screen: configuration, the member-type test with its
// message, the extents of the sides, the fit into the box, the background and
// the order in which the sides draw their elements.
#include "stahl_ec3/anschluss/view/jview.h"

#include "output/datafld.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/anschluss/view/jview_draw.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

// Lays out a moment joint in millimetres, fits it into a pixel box and drives the drawing of its
// sides. Joint_View_Draw first refuses member sections the joint cannot have. Without a given
// scale it then measures each side, adds room for section strips and a side offset, and derives
// the scale. Measuring passes one Side_Work through a fixed chain of steps, each building on
// margins left by the one before, and stores the outcome in joint_view_extents. The drawing loop
// turns those extents into an axis and a top position per side and calls the element routines in
// painting order.
int joint_view_mode = 0;
// Matters for joints with both sides: 2 draws both, 0 or 1 just that side. A one-sided joint is
// drawn whatever the value.
int joint_view_side = -1;
int joint_view_palette_ready = 0;
// Overwritten by each measuring run. The widths are summed over the sides, the height is their
// maximum and the axis distance is that of the side measured last.
Joint_View_Extents joint_view_extents;

namespace {

constexpr double kDeg = M_PI / 180.0;

// At most one of the variant flags comes out true, since each needs its own state and variant. The
// pixel box, scale and side fields stay zero until Joint_View_Draw fills them.
Joint_View_Ctx Configure(const Joint_Geom_Rec &g)
{
    Joint_View_Ctx c{};
    c.g = &g;
    c.has_column = g.state != JOINT_BEAM_SPLICE;
    c.frame_corner_v1 = g.state == JOINT_FRAME_CORNER && g.variant == 1;
    c.frame_corner_v2 = g.state == JOINT_FRAME_CORNER && g.variant == 2;
    c.frame_corner_v3 = g.state == JOINT_FRAME_CORNER && g.variant == 3;
    c.t_joint_v1 = g.state == JOINT_T_JOINT && g.variant == 1;
    c.t_joint_v2 = g.state == JOINT_T_JOINT && g.variant == 2;
    c.cover_plate_splice = g.state == JOINT_BEAM_SPLICE && g.side[0].conn_type == JOINT_CONN_COVER_PLATES;
    return c;
}

// The section a side's member is tested with: the cleat angle for flange
// cleats, else the beam.
const Xsect_Rec &Tested_Section(const Joint_Side_Rec &s)
{
    return s.conn_type == JOINT_CONN_CLEATS ? s.section2 : s.section;
}

// 0 when every member section is one the joint can have. The names of
// refused library profiles are gathered for the message.
[[nodiscard]] int Test_Member_Types(const Joint_View_Ctx &c, std::string &names)
{
    const Joint_Geom_Rec &g = *c.g;
    // The list ends with -1; four entries are enough for the three possible kinds and the end
    // mark.
    int kinds[4], n = 0;
    kinds[n++] = 4;
    if (g.side[0].conn_type == JOINT_CONN_CLEATS || g.side[1].conn_type == JOINT_CONN_CLEATS) kinds[n++] = 3;
    if (g.side[0].conn_type == JOINT_CONN_COVER_PLATES) kinds[n++] = 1;
    kinds[n] = -1;
    const Xsect_Rec *tested[2] = {nullptr, nullptr};
    if (c.has_column) {
        tested[0] = &g.column;
    } else {
        if (g.sides == 0 || g.sides == 2) tested[0] = &Tested_Section(g.side[0]);
        if (g.sides == 1 || g.sides == 2) tested[1] = &Tested_Section(g.side[1]);
    }
    if (c.has_column && (g.sides == 1 || g.sides == 2)) tested[1] = &Tested_Section(g.side[1]);
    int failed = 0;
    for (const Xsect_Rec *x : tested) {
        if (!x) continue;
        // The test completes the section it is given; the view works on a copy
        // so that it writes nothing into the record.
        Xsect_Rec copy = *x;
        if (Joint_Report_Allowed_Choices(&copy, kinds, nullptr, 0, "") == 0) continue;
        failed = 1;
        if (x->source != XSECT_SOURCE_LIBRARY) continue;
        // The name is copied and terminated by hand, so a record name that fills its whole array
        // is still read within bounds.
        char name[sizeof x->name];
        std::memcpy(name, x->name, sizeof name);
        name[sizeof name - 1] = '\0';
        Util_Trim_Blanks(name);
        if (!name[0]) continue;
        if (!names.empty()) names += ", ";
        names += name;
    }
    return failed;
}

// Writes the refusal in red in place of the drawing, with the profile names 40 pixels below it if
// there are any. The font value taken at the start is handed back at the end.
void Draw_Refusal(int x1, int y1, int x2, int y2, const std::string &names)
{
    static const char text[] = "Der Anschluss kann mit diesem Profil nicht ausgeführt werden";
    const int old = Pop_RFont(4097);
    pxFgc(mask_palette.red);
    pxBTxt(x1, y1, x2, y2, text, (int)std::strlen(text), 192);
    if (!names.empty()) pxBTxt(x1, y1 + 40, x2, y2, names.c_str(), (int)names.size(), 192);
    Push_RFont(old);
}

// The working values of one side's extents (mm), shared by its steps.
struct Side_Work {
    // c, g and S are references into the caller's context and geometry, so the object lives only
    // as long as one measuring call. The later steps read what earlier ones left here.
    const Joint_View_Ctx &c;
    const int k;
    const Joint_Geom_Rec &g;
    const Joint_Side_Rec &S;
    int type = 0;
    bool col = false, variant_joint = false, inter_counts = false, rib = false, haunch = false,
         beam_joint = false;
    double h_c = 0.0, h = 0.0, h_j = 0.0, a_t = 0.0, a_b = 0.0;
    // The plate in the joint axis and the plates at the column.
    double o_t = 0.0, o_b = 0.0, t_e = 0.0, l_e = 0.0, T0 = 0.0, t_z = 0.0, h_k = 0.0;
    Joint_View_Column_Plates P{};
    // The member's inclination and its haunch.
    double alpha = 0.0, cs = 1.0, sn = 0.0, tau = 0.0, a_v = 0.0, tau_v = 0.0, L_v = 0.0, alpha_s = 0.0;
    Joint_View_Group G0{}, G2{};
    double L = 0.0, u = 0.0;
    // Depth, top and bottom margins, member height, total height, extent and axis.
    double D = 0.0, T = 0.0, B = 0.0, half_depth = 0.0, q = 0.0, e = 0.0, d = 0.0, M = 0.0, H_s = 0.0;
    double v = 0.0, x_a = 0.0;

    Side_Work(const Joint_View_Ctx &ctx, int side) : c(ctx), k(side), g(*ctx.g), S(ctx.g->side[side]) {}
};

// The side's members, plates, inclination and haunch as the extents use them.
void Read_Side(Side_Work &w)
{
    // Fills the inputs for the later steps; the fields set here are mostly left alone afterwards,
    // except that step 5 changes h_j, o_t, o_b and tau_v for haunches.
    const Joint_View_Ctx &c = w.c;
    const Joint_Geom_Rec &g = w.g;
    const Joint_Side_Rec &S = w.S;
    w.type = S.conn_type;
    const int type = w.type;
    w.col = c.has_column;
    w.variant_joint = c.frame_corner_v1 || c.frame_corner_v2 || c.frame_corner_v3 || c.t_joint_v2;
    w.h_c = w.col ? g.column.h : 0.0;
    w.h = S.section.h;
    w.h_j = S.joint_section.h;
    w.a_t = S.weld[0].a;
    w.a_b = S.weld[2].a;
    // 2. The plate in the joint axis.
    w.inter_counts = (g.state == JOINT_BEAM_SPLICE || c.frame_corner_v3) && type == JOINT_CONN_WELDED &&
                     g.inter_plate.t > 0.1;
    w.o_t = S.end_plate_h_o;
    w.o_b = S.end_plate_h_u;
    if (type == JOINT_CONN_WELDED) {
        // A welded end has no end plate, so the projections come from the intermediate plate, or
        // are zero when that plate does not count.
        w.o_t = w.inter_counts ? g.inter_plate_h_o : 0.0;
        w.o_b = w.inter_counts ? g.inter_plate_h_u : 0.0;
    }
    w.t_e = S.end_plate.t;
    w.l_e = S.end_plate.l;
    // A frame corner of variant 3 shows the intermediate plate as two halves
    // in place of its plate pair; a splice has it (or the axis plate between
    // its end plates) centred on the joint line.
    w.T0 = Joint_View_Axis_Plate_T(g, S);
    if (w.inter_counts && c.frame_corner_v3) {
        // Each side shows its own half of the plate: 20 mm becomes 10 mm per side.
        w.t_e = g.inter_plate.t / 2.0;
        w.l_e = g.inter_plate.l;
    }
    w.rib = Joint_View_Ribs_Apply(c, S);
    // A side with ribs is measured as if it were level, whatever inclination is entered.
    w.alpha = S.inclined && !w.rib ? S.incl_deg * kDeg : 0.0;
    w.cs = std::cos(w.alpha);
    w.sn = std::sin(w.alpha);
    w.tau = std::tan(w.alpha);
    w.a_v = S.haunched ? S.haunch_incl_deg * kDeg : w.alpha;
    w.tau_v = std::tan(w.a_v);
    w.L_v = S.haunch_length;
    // A haunch counts only if its angle differs from the member's: 10 degrees on a member inclined
    // by 10 degrees adds nothing. The second T-joint variant is left out because step 5 treats its
    // haunch separately.
    w.haunch = S.haunched && std::cos(w.a_v) != 0.0 && std::sin(w.a_v - w.alpha) != 0.0 && !c.t_joint_v2 &&
               !(c.frame_corner_v2 && type != JOINT_CONN_END_PLATE);
    w.beam_joint = c.frame_corner_v1 && type == JOINT_CONN_WELDED && S.beam_end_plate_splice;
    w.alpha_s = g.col_stiffeners == 2 ? g.col_diag_angle * kDeg : 0.0;
    w.G0 = Joint_View_Group_Values(c, 0);
    w.G2 = Joint_View_Group_Values(c, 2);
    if (c.cover_plate_splice) {
        // Half the longest outer plate, as the plates lie across the joint line: 400 mm gives L =
        // 200.
        for (int i = 0; i < 3; i++) w.L = std::max(w.L, Joint_View_Group_Values(c, i).l_o / 2.0);
        w.u = Joint_View_Top_Offset(g);
    }
}

// Start values of depth and margins, the plates at the column and the
// offsets they give.
void Start_Values(Side_Work &w)
{
    const Joint_View_Ctx &c = w.c;
    const int type = w.type;
    // 1. Start values.
    if (w.col) {
        // The column depth sets the scale of the view. The lower margin is half of it, or the drop
        // of the member over that depth if larger: for 300 mm at 30 degrees, 173 instead of 150
        // mm.
        w.D = w.h_c;
        w.T = w.D / 2.0;
        w.B = std::max(w.tau * w.D, w.D / 2.0);
    } else {
        w.D = c.cover_plate_splice ? std::max(w.g.side[0].section.h, w.g.side[1].section.h) : w.h;
        w.T = w.B = 0.0;
    }
    // Both are fixed from the starting depth; later steps that enlarge D do not change them.
    w.half_depth = w.D / 2.0;
    w.q = w.D / 4.0;
    // 3. The plates at the column.
    w.P = Joint_View_Get_Column_Plates(c, w.k);
    w.t_z = w.P.t_z;
    w.h_k = w.P.h_k;
    // 4.
    w.e = (c.frame_corner_v1 || c.t_joint_v1) && type == JOINT_CONN_END_PLATE && w.S.inclined ? w.tau * w.t_e
                                                                                              : 0.0;
    // Negative on purpose: step 6 puts t_z into the top margin and step 8 adds d, so the two
    // cancel for a level member.
    w.d = c.frame_corner_v1 && type == JOINT_CONN_WELDED && w.t_z > 0.1 ? -w.t_z / w.cs : 0.0;
}

// A haunch, the top margin, the depth and the member height.
void Top_Margin_And_Depth(Side_Work &w)
{
    const Joint_View_Ctx &c = w.c;
    const Joint_Side_Rec &S = w.S;
    const int type = w.type;
    // 5. A haunch.
    if (c.t_joint_v2 && S.haunched) {
        w.h_j = w.h;
        w.o_t += w.L_v;
        w.o_b += w.L_v;
        w.tau_v = std::tan(S.haunch_incl_deg * kDeg);
    } else if (c.frame_corner_v2 && w.haunch) {
        w.o_b += w.L_v / w.cs;
    } else if (w.haunch) {
        // half_depth sets the gap beside the section strip, so a haunched side gets twice the gap.
        w.half_depth *= 2.0;
    }
    // 6. Top margin.
    if (w.variant_joint) {
        // For these variants the starting margin is replaced, not raised. A member that falls away
        // also needs the height lost over the column: 300 mm at -10 degrees adds about 53 mm.
        w.T = type == JOINT_CONN_WELDED ? w.t_z : (c.frame_corner_v1 ? w.e : 0.0);
        if (c.frame_corner_v1 && w.alpha < 0.0) w.T -= w.tau * w.h_c;
    } else if (w.col && S.e_1_col > 0.001) {
        if (type == JOINT_CONN_WELDED)
            w.T = S.e_1_col;
        else
            w.T = S.e_o < S.e_1_col ? S.e_1_col - S.e_o : 0.0;
    }
    // 7.
    if (c.frame_corner_v3 && w.o_t > 0.0) w.T += std::sqrt(0.5) * w.o_t;
    // 8. Top margin and depth.
    if (!c.frame_corner_v2 && !c.frame_corner_v3 && !c.t_joint_v2) {
        if ((type == JOINT_CONN_WELDED || type == JOINT_CONN_END_PLATE) && w.o_t > 0.1) w.d += w.o_t;
        if (type == JOINT_CONN_CLEATS) {
            w.T += w.d + S.section2.b_fo;
            w.D = std::max(w.D, S.section2.h);
        } else {
            // A negative u means the top of side 1's member lies above that of side 0; without an
            // outer plate on top the margin must make up the difference.
            if (c.cover_plate_splice && !(w.G0.t_o >= 0.1) && w.u < 0.0) w.d += -w.u;
            w.T += w.d;
            if (type == JOINT_CONN_WELDED || type == JOINT_CONN_END_PLATE)
                w.D = std::max(w.D, std::sqrt(2.0) * std::max(w.a_t, w.a_b));
            // One and a half times the half plate length, so that the member stays visible beyond
            // the ends of the cover plates.
            if (c.cover_plate_splice) w.D = std::max(w.D, 1.5 * w.L);
        }
    }
    // 9. A rib at the member end.
    if (w.rib) w.D = std::max(w.D, std::max(S.tri_rib.b, S.tri_rib.l));
    // 10. Member height.
    w.M = w.h_j;
    // From the top of side 0 down to the bottom of side 1, with outward plate steps added, but at
    // least side 0's or the measured side's own height h.
    if (c.cover_plate_splice)
        w.M = std::max(w.u + w.g.side[1].section.h + std::max(w.G0.f_o, 0.0) + std::max(w.G2.f_o, 0.0), w.h);
}

// 11. An inclined member widens the top or the bottom margin.
void Inclined_Member(Side_Work &w)
{
    if (w.alpha == 0.0) return;
    const Joint_View_Ctx &c = w.c;
    const int type = w.type;
    const double tau = w.tau, cs = w.cs, h_j = w.h_j, D = w.D, M = w.M;
    // The margins are references, so this step raises T or B in place, and only when the inclined
    // outline needs more than is already there.
    double &T = w.T, &B = w.B;
    if (c.t_joint_v2) {
        double span = std::fabs(tau) * D + h_j + std::fabs(w.e);
        if (w.alpha < 0.0) span -= tau * w.h_c;
        if (T + M < span) T = span - M;
        span += std::fabs(tau) * (D + w.h_c);
        if (type == JOINT_CONN_END_PLATE) span -= w.t_e / cs;
        if (M + B + T < span) B = span - M - T;
        return;
    }
    // With a haunch or a beam joint the slope acts over the haunch length and half the member
    // height instead of over D.
    const bool long_end = w.haunch || w.beam_joint;
    const double kk = long_end ? w.L_v : 0.0, r = long_end ? w.h / 2.0 : 0.0, Dp = long_end ? 0.0 : D;
    double span = std::fabs(w.e) + h_j + std::fabs(tau) * Dp;
    if (w.alpha > 0.0) {
        // A rising member needs room above. With h_j = M = 300, D = 300, e = 0, no haunch and 10
        // degrees, span2 is 352.9, so T becomes at least 52.9 mm.
        const double span2 = 2.0 * (cs - 1.0 / cs) * r + tau * (kk + r) + span;
        if (T + M < span2) T = span2 - M;
        return;
    }
    span -= tau * r + w.tau_v * kk;
    const double o_b = w.o_b;
    if (c.frame_corner_v3) {
        const double k2 = o_b > 0.0 ? std::sqrt(0.5) * o_b : 0.0;
        if (h_j + B + k2 < span) B = span - h_j - k2;
    } else {
        // k2 is what step 16 will add to M below the member. It is taken off here so that the same
        // space is not counted again in B.
        double k2 = 0.0;
        if (type == JOINT_CONN_WELDED) k2 = o_b > 0.1 ? o_b : std::sqrt(2.0) * w.a_b;
        if (type == JOINT_CONN_END_PLATE) k2 = o_b > 0.1 ? o_b : 0.0;
        if (type == JOINT_CONN_CLEATS) k2 = w.S.section2.b_fo;
        if (c.frame_corner_v2) k2 = type == JOINT_CONN_END_PLATE ? w.t_e / cs : 0.0;
        if (h_j + B + k2 < span) B = span - h_j - k2;
    }
}

// Ribs, haunches and column stiffeners, what hangs below the member, and the
// height of the side.
void Below_Member(Side_Work &w)
{
    const Joint_View_Ctx &c = w.c;
    const Joint_Geom_Rec &g = w.g;
    const Joint_Side_Rec &S = w.S;
    const int type = w.type;
    double &T = w.T, &B = w.B, &M = w.M;
    // 12.
    if (c.frame_corner_v3) T = std::max(T, std::cos(w.alpha_s) * w.t_e);
    // 13. A rib beside the column.
    if (w.rib && (type == JOINT_CONN_WELDED || type == JOINT_CONN_END_PLATE) && w.col) {
        const double r = std::max(S.tri_rib.b, S.tri_rib.l);
        // A rib at a beam-to-column joint can stand above the member too, so both margins must
        // hold its larger dimension; other joints with a column get the room below only.
        if (g.state == JOINT_BEAM_TO_COLUMN) T = std::max(T, r);
        B = std::max(B, r);
    }
    // 14.
    if ((c.frame_corner_v2 || c.t_joint_v2) && S.haunched) {
        const double h_v =
            Joint_Calc_Haunch_Height(w.L_v, S.inclined ? S.incl_deg : 0.0, S.haunch_incl_deg, nullptr);
        // Besides the haunch height an eighth of the starting depth is left free: a depth of 320
        // mm gives 40 mm.
        if (B < h_v) B = w.q / 2.0 + h_v;
    }
    // 15. The column stiffeners of a joint with both sides reach below the member.
    if (g.sides == 2 && w.col && g.col_stiffeners != 0 && (joint_view_side == 0 || joint_view_side == 1)) {
        double z = g.col_value + g.col_stiffener_dist - w.h_j;
        if (joint_view_side == 1) z -= g.side_offset;
        if (B < z) B = w.q / 2.0 + z;
    }
    // 16. What hangs below the member.
    const double o_t = w.o_t, o_b = w.o_b, t_e = w.t_e, cs = w.cs;
    // These amounts go into M or B after the inclination has been settled, and they must match the
    // k2 values used in Inclined_Member.
    if (c.frame_corner_v3) {
        if (o_b > 0.0) M += std::sqrt(0.5) * o_b;
    } else if (c.frame_corner_v2 || c.t_joint_v2) {
        if (type == JOINT_CONN_END_PLATE) {
            M += t_e / cs;
            if (o_t > 0.0) B += w.sn * o_t;
        }
        if (type == JOINT_CONN_WELDED) B += g.column.t_fo / cs;
    } else {
        if (type == JOINT_CONN_WELDED) M += o_b > 0.0 ? o_b : std::sqrt(2.0) * w.a_b;
        if (type == JOINT_CONN_END_PLATE && o_b > 0.0) M += o_b;
        if (type == JOINT_CONN_CLEATS) M += S.section2.b_fo;
        if (c.cover_plate_splice)
            M += w.G0.t_o + w.G2.t_o + std::max(-w.G0.f_o, 0.0) + std::max(-w.G2.f_o, 0.0);
    }
    // 17. Height; the column's web plate is shown whole.
    w.H_s = T + M + B;
    // Missing height goes into the bottom margin, so the member keeps its position from the top: a
    // 800 mm web plate against 700 mm adds 100 mm to B.
    if (w.P.web_plate && w.H_s < w.P.web.l) {
        B += w.P.web.l - w.H_s;
        w.H_s = w.P.web.l;
    }
    if (c.frame_corner_v3 && w.H_s < w.l_e) {
        B += w.l_e - w.H_s;
        w.H_s = w.l_e;
    }
}

// 18. Horizontal extent and the joint axis.
void Horizontal_Extent(Side_Work &w)
{
    const Joint_View_Ctx &c = w.c;
    const Joint_Side_Rec &S = w.S;
    const int type = w.type;
    const double cs = w.cs, sn = w.sn, t_e = w.t_e, o_t = w.o_t, o_b = w.o_b, h_c = w.h_c;
    double &D = w.D, &v = w.v, &x_a = w.x_a;
    // The corner offset gg points away from the column, to the right for side 0 and to the left
    // for side 1.
    const double side_sign = w.k == 1 ? -1.0 : 1.0;
    if (c.frame_corner_v3) {
        double gg = std::sin(w.alpha_s) * t_e;
        if (o_t > 0.0) gg += std::sqrt(0.5) * o_t;
        x_a = side_sign * gg;
        v = D + gg;
    } else if (c.frame_corner_v2) {
        double gg = w.h_k > 0.1 ? cs * w.h_k : 0.0;
        if (type == JOINT_CONN_END_PLATE) gg += o_t * cs + sn * (t_e + w.h);
        x_a = side_sign * gg;
        v = gg + D;
        if (type == JOINT_CONN_END_PLATE) v += cs * o_b + sn * t_e;
    } else if (c.t_joint_v2) {
        // D itself is enlarged, so the longer depth also reaches the stored extents, not just the
        // width.
        if (S.haunched && S.haunch_both_sides) D += w.L_v;
        if (type == JOINT_CONN_END_PLATE) {
            // x_a holds the part left of the axis and v the whole width; an end plate that
            // projects further than D widens its own half.
            x_a = std::max(D, o_t * cs + sn * t_e);
            v = x_a + std::max(D, o_b * cs + sn * t_e);
        } else {
            x_a = D;
            v = 2.0 * D;
        }
    } else {
        const double base = type == JOINT_CONN_END_PLATE ? t_e : 0.0;
        double r = 0.0;
        if (w.haunch || w.beam_joint) {
            // A haunched end shows the haunch length plus half the member height; a falling member
            // adds the horizontal run of its end face, as sn is negative then.
            r = w.L_v + w.h / 2.0 - (w.alpha < 0.0 ? sn * w.h : 0.0);
        } else {
            double m = 0.0;
            if (type == JOINT_CONN_WELDED || type == JOINT_CONN_END_PLATE)
                m = std::sqrt(2.0) * std::max(w.a_t, w.a_b);
            if (type == JOINT_CONN_CLEATS) m = S.cleat_gap;
            if (type == JOINT_CONN_COVER_PLATES) m = w.g.splice_gap / 2.0;
            r = std::max(D, m);
        }
        v = w.T0 / 2.0 + base + r;
        if (w.col) {
            x_a = 0.0;
        } else {
            // Without a column the view is symmetric about the joint line: 500 mm per half gives
            // the axis at 500 and an extent of 1000 mm.
            x_a = v;
            v *= 2.0;
        }
    }
    if (w.col) {
        // The column depth enters the width once. With h_c = 300 and 500 mm of beam on both sides,
        // side 0 stores 800 and side 1 stores 500, 1300 in total, with the axis at 800, the column
        // face of side 0.
        if (w.k == 0) {
            x_a += h_c;
            v += h_c;
        } else if (w.g.sides == 2) {
            x_a += h_c + v;
        } else {
            x_a += v;
            v += h_c;
        }
    }
}

// 19. The side's extents into the view's record.
void Store(const Side_Work &w)
{
    // Width and height accumulate, so the record must be reset before the first side. The axis
    // distance is overwritten, which makes side 1's value count when both sides are measured.
    Joint_View_Extents &X = joint_view_extents;
    const int k = w.k;
    X.extent[k] = w.v;
    X.half_depth[k] = w.half_depth;
    X.top_margin[k] = w.T;
    X.bottom_margin[k] = w.B;
    X.depth[k] = w.D;
    X.total_width += w.v;
    X.total_height = std::max(X.total_height, w.H_s);
    X.axis_distance = w.x_a;
}

// Extents of one side of the joint (mm).
void Measure_Side(const Joint_View_Ctx &c, int k)
{
    // The order is binding: the margins need the starting values, the inclination needs M, and the
    // width needs the final D.
    Side_Work w(c, k);
    Read_Side(w);
    Start_Values(w);
    Top_Margin_And_Depth(w);
    Inclined_Member(w);
    Below_Member(w);
    Horizontal_Extent(w);
    Store(w);
}

} // namespace

Joint_View_Group Joint_View_Group_Values(const Joint_View_Ctx &c, int k)
{
    Joint_View_Group v{};
    const Splice_Plate_Group_Rec &p = c.g->plate_group[k];
    // Without outer plates the whole group counts as zero, even if inner plates are entered. Group
    // 1 takes no inner plates at all.
    if (!c.cover_plate_splice || !p.has_outer_plates) return v;
    const bool inner = p.has_inner_plates && k != 1;
    v.t_o = p.outer_plate.t;
    v.b_o = p.outer_plate.b;
    v.l_o = p.outer_plate.l;
    v.f_o = p.step_outer_face;
    v.t_i = inner ? p.inner_plate.t : 0.0;
    v.b_i = inner ? p.inner_plate.b : 0.0;
    v.f_i = inner ? p.step_inner_face : 0.0;
    return v;
}

double Joint_View_Top_Offset(const Joint_Geom_Rec &g)
{
    // Positive when the top of side 1's member lies below that of side 0, negative when it lies
    // above.
    return g.side[0].section.z_s + g.splice_axis_offset - g.side[1].section.z_s;
}

// Depends on c.s, which is zero in a context from Configure until Joint_View_Draw has set the
// scale.
int Joint_View_Pix(const Joint_View_Ctx &c, double mm) { return Form_Round_Pixel(c.s * mm); }

void Joint_View_Line(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, 1);
}

void Joint_View_Quad(const int *x, const int *y, int colour)
{
    // Both arrays must hold four corner points, listed in order around the outline.
    pxFgc(colour);
    pxFill(4, x, y);
}

void Joint_View_Set_Mode(int mode, int side)
{
    // The palette is set up on the first call and kept from then on; mode and side stay in force
    // for later drawings until the next call.
    if (!joint_view_palette_ready) {
        Form_Init_Palette();
        joint_view_palette_ready = 1;
    }
    joint_view_mode = mode;
    joint_view_side = side;
}

void Joint_View_Measure_Extents(const Joint_Geom_Rec *geom)
{
    joint_view_extents = Joint_View_Extents{};
    if (!geom) return;
    const Joint_View_Ctx c = Configure(*geom);
    // sides = 0 means side 0 alone, 1 means side 1 alone and 2 both. Side 1 must come second,
    // since its axis distance is the one the drawing expects to find. A null geometry leaves zero
    // extents.
    if (geom->sides != 1) Measure_Side(c, 0);
    if (geom->sides != 0) Measure_Side(c, 1);
}

int Joint_View_Draw(int x1, int y1, int x2, int y2, double scale, const Joint_Geom_Rec *geom)
{
    // Returns the height used in pixels, or 0 when there is no geometry, the members are refused
    // or no usable scale results.
    if (!geom) return 0;
    const Joint_Geom_Rec &g = *geom;
    Joint_View_Ctx c = Configure(g);
    std::string names;
    if (Test_Member_Types(c, names)) {
        Draw_Refusal(x1, y1, x2, y2, names);
        return 0;
    }
    Joint_View_Extents &X = joint_view_extents;
    // A scale below 0.001 asks for a fit to the box. Any other value is used as given, with zero
    // extents, so axis and top then start 10 pixels inside the corner.
    if (scale < 0.001) {
        Joint_View_Measure_Extents(geom);
        if (joint_view_mode == 0) {
            // The section views stand beside the elevation: side record 0's
            // at the right end, side record 1's at the left end.
            if (g.sides != 1) {
                X.strip_width[0] = Joint_View_Strip_Width(c, 0);
                X.total_width += X.half_depth[0] + X.strip_width[0];
            }
            if (g.sides != 0) {
                X.strip_width[1] = Joint_View_Strip_Width(c, 1);
                X.total_width += X.half_depth[1] + X.strip_width[1];
                // The strip of side 1 stands at the left end and pushes the joint to the right;
                // the strip of side 0 at the right end needs no shift.
                X.axis_distance += X.half_depth[1] + X.strip_width[1];
            }
        }
        // Both sides first share the larger top margin, then the lower one moves down by the
        // offset: side_offset = 50 adds 50 mm to side 1's margin and to the total height.
        if (g.sides == 2) {
            const double top = std::max(X.top_margin[0], X.top_margin[1]);
            X.top_margin[0] = X.top_margin[1] = top;
            const double d = g.side_offset;
            if (d < -0.01) X.top_margin[0] += -d;
            if (d > 0.01) X.top_margin[1] += d;
            X.total_height += std::fabs(d);
        }
        // Written in the negated form so that an extent that is no number also ends here, before
        // the divisions.
        if (!(X.total_width >= 1.0) || !(X.total_height >= 1.0)) return 0;
        // The 20 pixels are the 10 pixel border on each edge. A box of 820 x 620 for 1000 x 400 mm
        // gives sx = 0.8 and sy = 1.5; 0.8 is taken and the box shrinks to a height of 340.
        const double sx = (x2 - x1 - 20) / X.total_width, sy = (y2 - y1 - 20) / X.total_height;
        if (sy <= sx) {
            scale = sy;
            x2 = x1 + 20 + Form_Round_Pixel(X.total_width * sy);
        } else {
            scale = sx;
            y2 = y1 + 20 + Form_Round_Pixel(X.total_height * sx);
        }
        if (!(scale > 0.0)) return 0;
        if (c.frame_corner_v3 ||
            (g.state == JOINT_BEAM_SPLICE && g.side[0].conn_type == JOINT_CONN_END_PLATE))
            y2 += 40;
    } else {
        X = Joint_View_Extents{};
    }
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.s = scale;
    pxFgc(GetKIVColor(-21));
    pxRect(x1, y1, x2, y2);
    for (int k = 0; k < 2; k++) {
        if (k == 0 && g.sides == 1) continue;
        if (k == 1 && g.sides == 0) continue;
        if (g.sides == 2 && joint_view_side != 2 && joint_view_side != k) continue;
        c.side_index = k;
        // Side 0 extends to the right and side 1 to the left, which lets the element routines
        // share their code through this sign.
        c.direction = k == 0 ? 1 : -1;
        c.axis_x = x1 + 10 + Form_Round_Pixel(X.axis_distance * scale);
        // Side record 1 of a joint with both sides stands at the column's
        // other face.
        if (k == 1 && g.sides == 2 && c.has_column) c.axis_x -= Form_Round_Pixel(g.column.h * scale);
        c.top_y = y1 + 10 + Form_Round_Pixel(X.top_margin[k] * scale);
        // The column parts come first in each pass, and the member, plates, hidden edges, system
        // lines and labels follow, so that later elements lie over earlier ones.
        if (c.has_column) {
            Joint_View_Draw_Column(c);
            Joint_View_Draw_Column_Web_Plate(c);
            Joint_View_Draw_Column_Plates(c);
            Joint_View_Draw_Column_Stiffeners(c);
        }
        // The member in elevation: the right copy in side record 0's pass, the
        // left copy in side record 1's and, without a column, also in side
        // record 0's, so that a beam splice shows both members.
        if (k == 0) Joint_View_Draw_Member(c, 1);
        if (k == 0 && c.has_column) Joint_View_Draw_Beam_Joint(c);
        if (k == 1 || !c.has_column) Joint_View_Draw_Member(c, -1);
        if (k == 1 && c.has_column) Joint_View_Draw_Beam_Joint(c);
        Joint_View_Draw_Member_Web_Plate(c);
        Joint_View_Draw_End_Plates(c);
        if (g.side[k].conn_type == JOINT_CONN_COVER_PLATES) Joint_View_Draw_Cover_Plates(c);
        if (g.side[k].conn_type == JOINT_CONN_CLEATS) Joint_View_Draw_Cleats(c);
        Joint_View_Draw_Welded_End(c);
        Joint_View_Draw_Hidden_Edges(c);
        Joint_View_Draw_System_Lines(c);
        Joint_View_Draw_End_Labels(c);
        Joint_View_Draw_Cleat_Labels(c);
        Joint_View_Draw_System_Points(c);
    }
    pxFgc(mask_palette.black);
    // Runs after the loop, so the context still carries the side, axis and top position of the
    // last side drawn.
    if (joint_view_mode == 0) Joint_View_Draw_Section_Strip(c);
    return y2 - y1;
}
