// Column, web-plate and tension-plate rules of the moment joint's input
// check, run before the side loop.
#include <algorithm>
#include <cmath>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/datencheck_intern.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/komponenten/komp_shared.h"

namespace {

bool Inclined(const Joint_Side_Rec &s) { return std::fabs(s.incl_deg) > 0.1; }

// Intermediate stiffeners: cut to the clear column web, off when too thin,
// marked as set where the joint kind places them.
void Inter_Stiffeners(const Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    s.inter_stiffener_set = 0;
    if (g.col_stiffeners <= 0) return;
    if (s.inter_stiffeners) {
        const double c = g.column.h - g.column.t_fo - g.column.t_fu;
        if (s.inter_stiffener_l > c - g.col_stiffener_cut + 0.001) s.inter_stiffener_l = c;
        if (s.inter_stiffener_l < 2.0 * g.col_stiffener_cut) s.inter_stiffener_l = 0.0;
        if (Comp_Is_In_Range_0_2_5(s.inter_stiffener_t)) s.inter_stiffeners = 0;
    }
    const bool placed = g.state == JOINT_BEAM_TO_COLUMN ||
                        ((g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 1);
    if (placed && s.inter_stiffeners > 0 && s.inter_stiffener_d > 0.001) s.inter_stiffener_set = 1;
}

// Distance e_1_col of the beam's connection from the free column end.
void Free_End_Distance(const Joint_Geom_Rec &g, Joint_Side_Rec &s, int frame_corner_mode)
{
    const bool corner = g.state == JOINT_FRAME_CORNER, tee = g.state == JOINT_T_JOINT;
    double &e = s.e_1_col;
    if (s.conn_type == JOINT_CONN_END_PLATE) {
        if (g.state == JOINT_BEAM_SPLICE) {
            e = 0.0;
        } else if ((corner || tee) && g.variant == 1) {
            e = s.e_o;
            if (tee && s.e_o > s.end_plate_h_o + 0.1) e = s.e_o - s.end_plate_h_o;
            if (corner && frame_corner_mode == 0 && Inclined(s))
                e = s.e_o - std::tan(s.incl_deg * M_PI / 180.0) * g.column.t_fu;
        } else if (corner && g.variant == 2) {
            e = s.e_o;
        } else if (corner || tee) {
            e = 0.0;
        } else if (e <= 0.5) {
            e = 0.0;
        } else if (e < s.e_o) {
            e = s.e_o;
        }
    } else if (s.conn_type == JOINT_CONN_WELDED) {
        if (tee)
            e = g.variant == 1 ? 0.1 : 0.0;
        else if (g.state == JOINT_BEAM_SPLICE || corner)
            e = 0.0;
        else if (e < 0.1)
            e = 0.0;
    }
}

// The top projection of a side beyond its beam: end-plate overhang, the
// cleat's leg on the column, nothing for a welded side.
double Top_Projection(const Joint_Side_Rec &s)
{
    if (s.conn_type == JOINT_CONN_END_PLATE) return s.end_plate_h_o;
    if (s.conn_type == JOINT_CONN_CLEATS) return s.section2.b_fo;
    return 0.0;
}

// Two-sided beam-to-column joints: both free-end distances describe the same
// column end.
void Consistent_Free_End(Joint_Geom_Rec &g)
{
    Joint_Side_Rec &r = g.side[0], &l = g.side[1];
    double &e0 = r.e_1_col, &e1 = l.e_1_col;
    const double p0 = Top_Projection(r), p1 = Top_Projection(l);
    const double o0 = r.e_o, o1 = l.e_o, s = g.side_offset;
    const auto none = [&] { e0 = e1 = 0.0; };
    if (r.conn_type > JOINT_CONN_WELDED) {
        if (e0 <= 0.001) return none();
        e0 = std::max(e0, o0);
        if (o0 <= 0.001) return none();
        const double d = (e0 - p1) + (p0 - o0) + o1 + s;
        if (d >= o1) {
            e1 = d;
            return;
        }
        e1 = o1;
        if (o1 <= 0.001) return none();
        e0 = (o0 - s) + (p1 - p0);
        if (e0 < o0) none();
    } else {
        if (e0 <= 0.001) return none();
        e1 = (p0 - p1) + e0 + s + (l.conn_type > JOINT_CONN_WELDED ? o1 : 0.0);
        if (e1 < 0.1) none();
    }
}

// A supplementary web plate takes the material of the web it reinforces;
// a weld throat given for a plate without thickness becomes the web's.
void Web_Plate_Material(const Xsect_Rec &web, Plate_Rec &plate, double &a, int check_dims)
{
    Matl_Copy_For_Thickness(&web.matl, &plate.material, plate.t > 0.001 ? plate.t : web.t_w);
    plate.b = 0.0;
    if (check_dims && a > 0.001 && plate.t < 0.1) a = web.t_w;
}

// The tension plate of a welded side of a frame corner or T-joint and the
// throat of its flange weld.
[[nodiscard]] int Tension_Plate(const Joint_Check_Args &a, int k)
{
    const Joint_Geom_Rec &g = a.g;
    int exists = 0;
    double a_f = 0.0;
    Plate_Rec plate;
    Joint_Get_Tension_Plate(&g, k, 0, &exists, nullptr, &a_f, nullptr, &plate);
    if (!exists) return 0;
    int error = Plate_Check(&plate, a.stream, a.show_boxes, 'a', "Zugblech: ") ? 1 : 0;
    const double t_min = std::min({g.side[k].section.t_fo, plate.t, g.column.t_fo});
    if (!(a_f <= t_min + 0.001)) {
        Joint_Check_Refuse_Red(
            a, Nachweis_Format_Text("Schweißnaht am Zugblech a╬\\z,f╬r = %.1lf mm > Blechdicke "
                                    "min(t╬\\z╬r, t╬\\c,fo╬r, t╬\\b,fo╬r) = %.2lf mm",
                                    a_f, t_min)
                   .c_str());
        error = 1;
    }
    return error;
}

} // namespace

int Joint_Check_Column_Rules(const Joint_Check_Args &a)
{
    Joint_Geom_Rec &g = a.g;
    int error = 0;
    const bool column = g.state != JOINT_BEAM_SPLICE;
    if (column) {
        static const int column_kinds[] = {4, -1};
        if (Joint_Kinds_Rule(a, &g.column, column_kinds, "Stützenprofil: ")) error = 1;
        if (!a.judge)
            Joint_Complete_Column(&g);
        else if (Joint_Correct_Column(&g, g.check_web_plate_dims, a.stream, a.level, a.show_boxes))
            error = 1;
    }
    for (int k = 0; k < 2; k++) {
        if (!Joint_Side_Processed(&g, k)) continue;
        Inter_Stiffeners(g, g.side[k]);
        Free_End_Distance(g, g.side[k], a.frame_corner_mode);
    }
    if (g.state == JOINT_BEAM_TO_COLUMN && g.sides == 2) Consistent_Free_End(g);
    if (g.state == JOINT_T_JOINT && g.variant == 1) {
        bool welded = false;
        for (int k = 0; k < 2; k++)
            if (Joint_Side_Processed(&g, k) && g.side[k].conn_type == JOINT_CONN_WELDED) welded = true;
        if (welded) {
            if (g.head_plate_t > 0.1) g.head_plate_effective = 0;
            g.head_plate.t = g.head_plate.b = 0.0;
        }
    }
    if (column && g.col_web_plates > 0) {
        Web_Plate_Material(g.column, g.col_web_plate, g.col_web_plate_a, g.check_web_plate_dims);
        if (g.col_stiffeners > 0) g.col_web_plate.l = 0.0;
    }
    if (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) {
        for (int k = 0; k < 2; k++) {
            if (!Joint_Side_Processed(&g, k)) continue;
            Joint_Side_Rec &s = g.side[k];
            // The tension plate's rules only judge (the plate is a copy).
            if (a.judge && s.conn_type == JOINT_CONN_WELDED && Tension_Plate(a, k)) error = 1;
            if (s.web_plates > 0) {
                Web_Plate_Material(s.section, s.web_plate, s.web_plate_a, g.check_web_plate_dims);
                if (s.ribs > 0) s.web_plate.l = 0.0;
            }
        }
    }
    return error;
}
