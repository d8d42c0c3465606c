// Derived column stiffener positions and web-plate lengths of the input check.
//
// Positions are measured downward from the top edge of side record 0's beam
// at the column (side record 1 lies side_offset lower): the upper and lower
// flange levels of each side, the clear distance between the column's
// upper and lower stiffener, the additional stiffeners at inner beam
// flanges and the intermediate stiffeners of the sides. The calculation of
// the column web panel and of the stiffeners reads them.
#include "stahl_ec3/anschluss/input/datencheck_regeln.h"

#include <algorithm>
#include <cmath>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

constexpr double DEG = M_PI / 180.0;

struct Levels {
    double top = 0.0, bottom = 0.0; // z_t and z_b
};

double Tension_Plate_Thickness(const Joint_Geom_Rec &g, int side)
{
    int exists = 0;
    Plate_Rec plate;
    Plate_Init(&plate);
    Joint_Get_Tension_Plate(&g, side, 0, &exists, nullptr, nullptr, nullptr, &plate);
    return exists ? plate.t : 0.0;
}

bool End_Plate(const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_END_PLATE; }

// The flange levels of a side of a beam-to-column joint or of a T-joint of
// variant 1, at half the flange thicknesses (an end plate cut back into the
// flange moves the level to the middle of what is left).
Levels Side_Levels(const Joint_Geom_Rec &g, int k)
{
    const Joint_Side_Rec &s = g.side[k];
    const Xsect_Rec &J = s.joint_section;
    const double h_o = End_Plate(s) ? s.end_plate_h_o : 0.0;
    const double h_u = End_Plate(s) ? s.end_plate_h_u : 0.0;
    Levels z;
    z.top = Joint_Calc_Half_Extent(J.t_fo, h_o);
    z.bottom = J.h - Joint_Calc_Half_Extent(J.t_fu, h_u);
    if (k == 1) {
        z.top += g.side_offset;
        z.bottom += g.side_offset;
    }
    if (g.state == JOINT_T_JOINT && g.variant == 1) {
        double top_term = 0.0;
        if (End_Plate(s)) {
            const double t_p = s.end_plate.t;
            top_term = t_p * std::tan(s.incl_deg * DEG);
            z.top += top_term;
            z.bottom += t_p * std::tan((s.haunched ? s.haunch_incl_deg : s.incl_deg) * DEG);
        }
        const double angle = Joint_Calc_Column_Head_Angle(&g, 0);
        const double t_z = Tension_Plate_Thickness(g, k);
        if (!g.head_plate_effective && t_z > 0.1) z.top = 0.5 * t_z / std::cos(angle) + top_term;
        z.top += k == 0 ? std::tan(angle) * g.column.t_fu : std::tan(-angle) * g.column.t_fo;
    }
    return z;
}

// Whether a position lies within tol of a level.
bool Near(double a, double b, double tol) { return std::fabs(a - b) < tol; }

// Stiffener levels of a joint with beams on both sides.
void Two_Sided_Levels(Joint_Geom_Rec &g, const Levels z[2])
{
    const bool stiffened = g.col_stiffeners > 0;
    const bool t_joint = g.state == JOINT_T_JOINT && g.variant == 1;
    const double tol = std::max(g.col_stiffener.t, 0.001);
    double upper = std::min(z[0].top, z[1].top);
    double lower = std::max(z[0].bottom, z[1].bottom);
    for (int k = 0; k < 2; k++) {
        Joint_Side_Rec &s = g.side[k];
        if (stiffened) {
            if (t_joint || Near(upper, z[k].top, tol)) s.check_flags |= 1;
            if (Near(lower, z[k].bottom, tol)) s.check_flags |= 2;
        }
        if (s.inter_stiffeners > 0) {
            const double at = z[0].top + s.inter_stiffener_d;
            if (Near(at, z[k].top, tol)) s.check_flags |= 1;
            if (Near(at, z[k].bottom, tol)) s.check_flags |= 2;
        }
    }
    const Joint_Side_Rec &s0 = g.side[0];
    if (t_joint && s0.inclined && End_Plate(s0)) {
        const double drop = std::tan(s0.incl_deg * DEG) * s0.end_plate.t;
        upper += drop;
        lower += drop;
    }
    g.col_stiffener_dist = lower - upper;
    g.col_value = upper;
    if (!stiffened || !(g.col_stiffener_dist > 0.1)) return;
    g.col_stiffener_level = 1;
    g.col_stiffener_full = 1;
    const double t = g.col_stiffener.t > 0.1 ? g.col_stiffener.t : 0.5 * (s0.section.t_fo + s0.section.t_fu);
    const double m = 3.0 * t;
    double d_o = std::max(z[0].top, z[1].top) - upper;
    double d_u = std::min(z[0].bottom, z[1].bottom) - upper;
    if (d_o > d_u) std::swap(d_o, d_u);
    // An inner flange close to an outer stiffener needs no stiffener of its own.
    const auto inner = [&](double d) {
        return Near(d, 0.0, m) || Near(d, g.col_stiffener_dist, m) ? 0.0 : d;
    };
    g.col_stiffener_d_o = inner(d_o);
    g.col_stiffener_d_u = inner(d_u);
}

// The stiffener distance of a frame corner of variant 1 and its diagonal
// stiffener.
void Frame_Corner_Levels(Joint_Geom_Rec &g, FILE *stream, bool print)
{
    const int k = g.sides == 0 ? 0 : 1;
    Joint_Side_Rec &s = g.side[k];
    const Xsect_Rec &J = s.joint_section;
    const double t_p = s.end_plate.t;
    const double theta = s.inclined ? s.incl_deg * DEG : 0.0;
    double z_o = 0.0, z_v = 0.0;
    if (End_Plate(s) && (s.inclined || s.haunched)) {
        z_o = t_p * std::tan(s.incl_deg * DEG);
        z_v = t_p * std::tan((s.haunched ? s.haunch_incl_deg : s.incl_deg) * DEG);
    }
    const double f_t = 0.5 * J.t_fo, f_u = 0.5 * J.t_fu;
    double dist = J.h + z_v - (f_u + f_t) - z_o;
    double value = f_t;
    if (!g.col_option) {
        const double d = std::tan(s.incl_deg * DEG) * (k == 0 ? g.column.t_fu : g.column.t_fo);
        dist -= d;
        value += d;
    }
    double d = 0.0;
    if (!g.head_plate_effective) {
        const double t_z = Tension_Plate_Thickness(g, k);
        if (s.end_plate_h_o < s.e_o && t_z > 0.1) d = (t_z / std::cos(theta) - J.t_fo) / 2.0;
    } else {
        d = g.head_plate_t / (2.0 * std::cos(theta)) - f_t - std::max(s.end_plate_h_o, 0.0);
    }
    g.col_stiffener_dist = dist - d;
    g.col_value = value + d;

    if (g.col_diag_present) {
        const double c = g.column.h - g.column.t_fo - g.column.t_fu;
        const double half = 0.5 * g.col_stiffener.t;
        double y = g.col_stiffener_dist - half;
        if (s.conn_type == JOINT_CONN_WELDED || !g.head_plate_effective) y -= half / std::cos(theta);
        if (s.inclined) y -= std::tan(theta) * c;
        const double angle = std::atan2(y, c);
        g.col_diag_angle = angle / DEG;
        g.col_diag_stiffener.l = std::sqrt(y * y + c * c) - std::tan(angle) * g.col_diag_stiffener.t;
        if (print)
            Doc_Printf(stream, "%sLänge der Diagonalsteife l╬\\st,diag╬r = %.1lf mm\n", doc_message_prefix,
                       g.col_diag_stiffener.l);
    }
    if (g.col_stiffeners > 0) s.check_flags = 3;
}

// An intermediate stiffener kept three of its thicknesses away from the
// column's stiffeners.
void Place_Inter_Stiffener(const Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    const double m = 3.0 * (s.inter_stiffener_t > 0.1 ? s.inter_stiffener_t : g.col_stiffener.t);
    double d = s.inter_stiffener_d;
    if (d < m)
        d = m;
    else if (g.col_stiffener_d_o > 0.1 && std::fabs(d - g.col_stiffener_d_o) < m)
        d = g.col_stiffener_d_o + m;
    else if (g.col_stiffener_d_u > 0.1 && d > g.col_stiffener_d_u - m)
        d = g.col_stiffener_d_u - m;
    else if (g.col_stiffener_dist > 0.1 && d > g.col_stiffener_dist - m)
        d = g.col_stiffener_dist - m;
    s.inter_stiffener_d = d;
}

// The reference length of a side's web plate: the column's depth between
// what bounds the plate at the side.
double Side_Web_Reference(const Joint_Geom_Rec &g, int k)
{
    const Joint_Side_Rec &s = g.side[k];
    const Xsect_Rec &C = g.column;
    const bool corner = g.state == JOINT_FRAME_CORNER;
    const bool t_joint = g.state == JOINT_T_JOINT;
    const double theta = s.inclined ? s.incl_deg * DEG : 0.0;
    double v = C.h;
    if ((corner || t_joint) && g.variant == 2) {
        if (s.haunched) {
            const double f = corner ? 1.0 : 2.0;
            const double delta = (s.haunch_incl_deg - (s.inclined ? s.incl_deg : 0.0)) * DEG;
            v += f * s.haunch_length / std::cos(theta);
            if (End_Plate(s)) v += f * s.end_plate.t / std::tan(delta);
            return v - s.haunch_t_f / std::sin(delta);
        }
        v -= 0.5 * (k == 0 ? C.t_fu : C.t_fo);
        if (corner && s.conn_type == JOINT_CONN_WELDED) {
            const double t_z = Tension_Plate_Thickness(g, k);
            if (t_z > 0.1) v -= 0.5 * t_z;
            return v;
        }
        v -= 0.5 * (k == 0 ? C.t_fo : C.t_fu);
    } else {
        v = C.h - (C.t_fo + C.t_fu) / 2.0;
    }
    if (t_joint && s.inclined) v /= std::cos(theta);
    return v;
}

[[nodiscard]] int Check_Web_Plate(Plate_Rec &plate, double a_s, const Xsect_Rec &member, double L,
                                  const Joint_Geom_Rec &g, FILE *stream, int show_boxes)
{
    return Comp_Check_Web_Plate(&plate, a_s, member.t_w, member.d_w, &member.matl, 0.0, 0.0, L,
                                g.check_web_plate_dims, stream, show_boxes, 0)
               ? 1
               : 0;
}

// The stiffener pass: every derived position runs; the web plates' element
// checks only when judged, their verdict into *error.
void Column_Stiffeners(Joint_Geom_Rec &g, FILE *stream, int level, int show_boxes, int *error)
{
    const bool print = stream && level > 1;

    // 1. Start from cleared positions.
    g.col_diag_present = 0;
    if (g.col_stiffeners > 0) {
        if (g.state == JOINT_BEAM_TO_COLUMN) g.col_stiffeners = 1;
        const int conn = g.side[0].conn_type;
        if (g.state == JOINT_FRAME_CORNER && g.variant == 1 && g.col_stiffeners == 2 &&
            (conn == JOINT_CONN_WELDED || conn == JOINT_CONN_END_PLATE))
            g.col_diag_present = 1;
    }
    g.col_stiffener_dist = g.col_value = g.col_stiffener_d_o = g.col_stiffener_d_u = 0.0;
    g.side[0].check_flags = g.side[1].check_flags = 0;

    // 2.-5. The stiffener levels.
    if (g.state == JOINT_BEAM_TO_COLUMN || (g.state == JOINT_T_JOINT && g.variant == 1)) {
        Levels z[2];
        for (int k = 0; k < 2; k++)
            if (Joint_Side_Processed(&g, k)) z[k] = Side_Levels(g, k);
        if (g.sides == 2) {
            Two_Sided_Levels(g, z);
        } else {
            const int k = g.sides == 1 ? 1 : 0;
            if (g.col_stiffeners > 0) g.side[k].check_flags = 3;
            g.col_stiffener_dist = z[k].bottom - z[k].top;
            g.col_value = z[k].top;
        }
    } else if (g.state == JOINT_FRAME_CORNER && g.variant == 1) {
        Frame_Corner_Levels(g, stream, print);
    }

    // 6. Intermediate stiffeners of the sides.
    for (int k = 0; k < 2; k++)
        if (Joint_Side_Processed(&g, k) && g.side[k].inter_stiffeners > 0)
            Place_Inter_Stiffener(g, g.side[k]);

    // 7. The column's web plate.
    if (g.col_web_plates > 0) {
        const double L = Joint_Calc_Web_Plate_Default_Length(&g, 0, 0);
        Plate_Rec &p = g.col_web_plate;
        if (p.l > L) p.l = L;
        if (print && p.l < 0.001)
            Doc_Printf(stream, "%s(mittlere) Länge des Stegblechs l╬\\s╬r = %.1lf mm\n", doc_message_prefix,
                       L);
        if (error) *error |= Check_Web_Plate(p, g.col_web_plate_a, g.column, L, g, stream, show_boxes);
    }

    // 8. The beams' web plates.
    for (int k = 0; k < 2; k++) {
        if (!Joint_Side_Processed(&g, k)) continue;
        Joint_Side_Rec &s = g.side[k];
        s.side_value_a = Side_Web_Reference(g, k);
        if (s.web_plates <= 0) continue;
        // Each beam's plate is measured on its own side.
        const double L = Joint_Calc_Side_Web_Plate_Length(&g, k);
        Plate_Rec &p = s.web_plate;
        if (s.ribs > 0) {
            if (p.l > L) p.l = L;
            if (print && p.l < 0.001) {
                Doc_Printf(stream, "%srechnerische Stegblechlänge l╬\\s╬r = %.1lf mm\n", doc_message_prefix,
                           L);
                Doc_Add_Space(0.3);
            }
        }
        if (error) *error |= Check_Web_Plate(p, s.web_plate_a, s.section, L, g, stream, show_boxes);
    }
}

} // namespace

int Joint_Check_Column_Stiffeners(Joint_Geom_Rec *geom, FILE *stream, int level, int show_boxes)
{
    if (!geom || geom->state == JOINT_BEAM_SPLICE) return 0;
    int error = 0;
    Column_Stiffeners(*geom, stream, level, show_boxes, &error);
    return error;
}

void Joint_Complete_Column_Stiffeners(Joint_Geom_Rec *geom)
{
    if (geom && geom->state != JOINT_BEAM_SPLICE) Column_Stiffeners(*geom, nullptr, 0, 0, nullptr);
}
