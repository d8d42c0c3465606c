// Per-side rules of the moment joint's input check: connection geometry,
// plates, welds and bolts of one side, and the rules across both sides.
#include <algorithm>
#include <cmath>
#include <string>

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/datencheck_intern.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/boltpre.h"
#include "stahl_ec3/elements/weldrules.h"
#include "stahl_ec3/sections/xsectcomp.h"

namespace {

constexpr double DEG = M_PI / 180.0;

// Row count for loops and indices: a negative entry counts as no rows and one above JOINT_MAX_ROWS
// is cut to it, so the per-row arrays are not overrun. The entry in s.rows itself stays unchanged.
int Used_Rows(const Joint_Side_Rec &s) { return std::clamp(s.rows, 0, static_cast<int>(JOINT_MAX_ROWS)); }

// The welded intermediate plate of a beam splice: as wide as the joint
// section's wider flange (a haunched side's beam flange when wider), as long
// as the joint section plus both overhangs.
void Splice_Inter_Plate(Joint_Geom_Rec &g, const Joint_Side_Rec &s)
{
    Plate_Rec &p = g.inter_plate;
    // Written as a negated comparison so that a NaN thickness also counts as "no plate". All three
    // dimensions are then zeroed, and Connection_Welds later takes the thickness of at most 0.1 as
    // the sign for butt welds.
    if (!(p.t > 0.1)) {
        p.t = p.b = p.l = 0.0;
        return;
    }
    const Xsect_Rec &js = s.joint_section;
    p.b = std::max(js.b_fo, js.b_fu);
    if (s.haunched && s.section.b_fu > p.b) p.b = s.section.b_fu;
    p.l = g.inter_plate_h_u + g.inter_plate_h_o + js.h;
}

// The plate between beam and column of a frame corner of variant 3 lies at
// beta against the horizontal; it runs h_b / cos psi along the beam's end.
struct Corner3 {
    double theta, psi, beta;
};

// Besides returning the angles in radians, this stores beta in degrees in s.derived_angle.
// Connection_Welds reads it there for the opening angles, so the geometry pass of a side has to
// run before its parts pass.
Corner3 Corner3_Angles(const Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    Corner3 c{};
    c.theta = s.inclined ? s.incl_deg * DEG : 0.0;
    c.beta = Joint_Calc_Corner3_Angle(g.column.h, s.section.h, c.theta, &c.psi);
    s.derived_angle = c.beta / DEG;
    return c;
}

void Corner3_Inter_Plate(Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    Plate_Rec &p = g.inter_plate;
    if (!(p.t > 0.1)) {
        p.t = p.b = p.l = 0.0;
        return;
    }
    const Corner3 c = Corner3_Angles(g, s);
    // The overhangs are only raised, so larger entries survive. The upper limit is negative while
    // theta + beta stays below 90 degrees: with t = 20, theta = 0 and beta = 45 degrees it is -20,
    // the lower one 0.5 * 20 * 1 = 10. The length below uses the raised values, hence the order.
    g.inter_plate_h_o = std::max(g.inter_plate_h_o, p.t * std::tan(c.theta - M_PI / 2.0 + c.beta));
    g.inter_plate_h_u = std::max(g.inter_plate_h_u, 0.5 * p.t * std::tan(c.beta));
    p.l = s.section.h / std::cos(c.psi) + g.inter_plate_h_u + g.inter_plate_h_o;
    p.b = std::max({g.column.b_fu, g.column.b_fo, s.section.b_fu, s.section.b_fo});
}

// End-plate length and overhangs by joint kind.
void End_Plate_Length(Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    Plate_Rec &p = s.end_plate;
    const bool variant2 = (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 2;
    if (variant2) {
        // The plate lies along the column.
        const double c = s.inclined ? std::cos(s.incl_deg * DEG) : 1.0;
        // An overhang may be negative, which lets the plate end short of the column's outer edge
        // by up to 0.8 of the flange thickness: t_fo = 20 allows down to -16.
        s.end_plate_h_o = std::max(s.end_plate_h_o, -0.8 * g.column.t_fo);
        s.end_plate_h_u = std::max(s.end_plate_h_u, -0.8 * g.column.t_fu);
        p.l = g.column.h / c + s.end_plate_h_u + s.end_plate_h_o;
        // A T-joint counts the haunch length twice, a frame corner once. With column.h = 300,
        // overhangs of 10 each, a haunch of 500 and no inclination, the plate is 820 long at a
        // frame corner and 1320 at a T-joint.
        if (s.haunched) {
            p.l += s.haunch_length / c;
            if (g.state == JOINT_T_JOINT) p.l += s.haunch_length / c;
        }
    } else if (g.state == JOINT_FRAME_CORNER && g.variant == 3) {
        const Corner3 c = Corner3_Angles(g, s);
        // Same limits as in Corner3_Inter_Plate, except that the lower one takes the full plate
        // thickness instead of half of it.
        s.end_plate_h_o = std::max(s.end_plate_h_o, p.t * std::tan(c.theta - M_PI / 2.0 + c.beta));
        s.end_plate_h_u = std::max(s.end_plate_h_u, p.t * std::tan(c.beta));
        p.l = s.section.h / std::cos(c.psi) + s.end_plate_h_o + s.end_plate_h_u;
    } else {
        s.end_plate_h_o = std::max(s.end_plate_h_o, -0.8 * s.section.t_fo);
        s.end_plate_h_u = std::max(s.end_plate_h_u, -0.8 * s.section.t_fu);
        p.l = s.end_plate_h_o + s.end_plate_h_u + s.joint_section.h;
    }
}

// The end-plate width between the outer bolt axes.
void Inner_Width(Joint_Side_Rec &s)
{
    // With b = 200 and e_2 = 40 this gives 120. It has to be called again whenever e_2 or the
    // plate width changes, as Joint_Check_Side_Parts does after limiting e_2.
    s.inner_width = s.end_plate.b - 2.0 * s.e_2;
    if (s.bolts_per_row == 4) s.inner_width -= 2.0 * s.w_2;
}

// Row counts, missing pitches, the bottom edge distance and the width
// between the outer bolt axes of an end plate.
[[nodiscard]] int End_Plate_Rows(const Joint_Check_Args &a, Joint_Side_Rec &s)
{
    const Joint_Geom_Rec &g = a.g;
    int error = 0;
    const int n = Used_Rows(s);
    // Three ways to share out the rows. Without the tension zone restriction the entered counts
    // are merely capped at n. With it, shear gets the rows left over by tension, but at least one:
    // n = 4 with 1 tension row gives 3, with 4 tension rows still 1. With automatic groups every
    // count becomes n.
    if (g.tension_zone_rows_only == 0) {
        for (int *r : {&s.tension_rows, &s.tension_rows_bottom, &s.shear_rows, &s.shear_rows_bottom})
            *r = std::min(*r, n);
    } else if (g.auto_bolt_groups == 0) {
        s.shear_rows = std::max(n - s.tension_rows, 1);
        s.shear_rows_bottom = std::max(n - s.tension_rows_bottom, 1);
    } else {
        s.tension_rows = s.tension_rows_bottom = s.shear_rows = s.shear_rows_bottom = n;
    }
    // Runs forward so that one entry carries on through a gap: for n = 4, pitches 80, 0, 0 become
    // 80, 80, 80. The first pitch has no predecessor and stays as entered.
    for (int i = 1; i <= n - 2; i++)
        if (s.row_pitch[i] < 0.1) s.row_pitch[i] = s.row_pitch[i - 1];
    double pitches = 0.0;
    for (int i = 0; i <= n - 2; i++) pitches += s.row_pitch[i];
    // The bottom edge distance is what remains of the plate, so any entered value is overwritten
    // and End_Plate_Length must have run first. A plate of 400 with e_o = 50 and pitches summing
    // to 240 leaves 110. Without judging, a negative remainder is stored without a message.
    s.e_u = s.end_plate.l - s.e_o - pitches;
    if (a.judge && !(s.e_u >= 0.001)) {
        Joint_Check_Refuse(a, "Mindestens eine Schraubenreihe befindet sich außerhalb des Stirnblechs!");
        error = 1;
    }
    Inner_Width(s);
    if (a.judge && s.bolts_per_row == 4) {
        if (g.state != JOINT_BEAM_SPLICE) {
            Joint_Check_Refuse(a, "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß "
                                  "nachgewiesen werden!");
            error = 1;
        }
    }
    return error;
}

// Tests whether the last row still lies on the leg, after deducting t_fo and r for a rolled angle
// or a_o otherwise. For h = 150, t_fo = 15, r = 16, e_t = 50 and two rows at 60, 9 remains and the
// rows pass; a third row would be refused.
[[nodiscard]] int Cleat_Rows(const Joint_Check_Args &a, const Joint_Side_Rec &s)
{
    const Xsect_Rec &angle = s.section2;
    const double c = angle.rolled ? angle.r : angle.a_o;
    if (a.judge && s.cleat_rows > 0 &&
        !(angle.h - angle.t_fo - c - s.cleat_e_t - (s.cleat_rows - 1) * s.cleat_p_t >= 0.001)) {
        Joint_Check_Refuse(
            a,
            "Mindestens eine Schraubenreihe befindet sich außerhalb des Winkelschenkels 1 (Trägerflansch)!");
        return 1;
    }
    return 0;
}

// Triangular ribs of a side.
[[nodiscard]] int Triangular_Ribs(const Joint_Check_Args &a, Joint_Side_Rec &s, bool &ok)
{
    const Joint_Geom_Rec &g = a.g;
    int error = 0;
    const double l_r = s.tri_rib.l;
    const char *column_edge = "Dreieckrippe: Blechlänge > freier Rand der Stütze.";
    // Values up to 0.001 count as not given and pass, so a zero column edge or overhang triggers
    // no refusal.
    const auto between = [](double v, double hi) { return v > 0.001 && v < hi; };
    if (!a.judge) {
        // The rules of the rib's length judge only.
    } else if (s.conn_type == JOINT_CONN_END_PLATE) {
        if (g.state == JOINT_BEAM_TO_COLUMN) {
            // Without a top overhang the rib stands on the column beside the first bolt row, so
            // the free edge must cover e_o plus the rib length. With e_o = 50 and a rib of 100, an
            // edge of 120 is refused and one of 150 passes.
            if (s.end_plate_h_o < 0.001 && between(s.e_1_col, s.e_o + l_r)) {
                Joint_Check_Refuse(a, column_edge);
                error = 1;
            }
            if (between(s.end_plate_h_o, l_r)) {
                Joint_Check_Refuse(a, "Dreieckrippe oben: Blechlänge > Stirnblechüberstand.");
                error = 1;
            }
        }
        if (between(s.end_plate_h_u, l_r)) {
            Joint_Check_Refuse(a, "Dreieckrippe unten: Blechlänge > Stirnblechüberstand.");
            error = 1;
        }
    } else if (g.state == JOINT_BEAM_TO_COLUMN && between(s.e_1_col, l_r)) {
        Joint_Check_Refuse(a, column_edge);
        error = 1;
    }
    if (a.judge && s.tri_rib_cut > 0.001 && l_r < s.tri_rib_cut + 0.001) {
        Joint_Check_Refuse(a, "Dreieckrippe: Blechlänge < Aussparung.");
        error = 1;
    }
    // A throat of at most 0.01 means no weld and is left alone. Raising a thin one changes the
    // input without refusing it: ok is cleared but error is not set, and this happens even when
    // not judging.
    if (s.tri_rib_a > 0.01 && s.tri_rib_a < 3.0) {
        s.tri_rib_a = 3.0;
        Doc_Printf(
            a.stream,
            "%sDreieckrippe: wirksame Nahtdicke a╬\\R╬r < %.1lf mm, wird auf a╬\\R╬r = %.1lf mm gesetzt.\n",
            doc_message_prefix, 3.0, 3.0);
        ok = false;
    }
    // Check and completion work on a copy in which a missing width is replaced by the length. Only
    // the material is handed back, so a width left at zero remains zero in the input.
    Plate_Rec copy;
    Plate_Copy(&s.tri_rib, &copy);
    if (copy.b < 0.1) copy.b = copy.l;
    if (a.judge && Plate_Check(&copy, a.stream, a.show_boxes, 'q', "Dreieckrippen: ")) error = 1;
    Plate_Complete(&copy);
    Matl_Copy(&copy.material, &s.tri_rib.material);
    return error;
}

// The thermal separation layer behind an end plate.
[[nodiscard]] int Separation_Layer(const Joint_Check_Args &a, Joint_Side_Rec &s)
{
    int error = 0;
    Plate_Rec &layer = s.layer;
    const Plate_Rec &ep = s.end_plate;
    // The cap is the end-plate thickness but at least 20. Behind a 30 plate the layer is cut to 30
    // and passes the thickness rule below; behind a 15 plate it may stay at 20 and is then refused
    // there. That refusal can therefore only occur for end plates thinner than 20.
    layer.t = std::min(layer.t, std::max(ep.t, 20.0));
    layer.b = ep.b - 2.0 * s.layer_edge;
    layer.l = ep.l - 2.0 * s.layer_edge;
    // Too great a width is refused when judging, while too great a length only yields a note that
    // the layer must be installed in several pieces. The note appears only if the width is within
    // the limit, and also when not judging.
    if (!(layer.b <= 1200.1)) {
        if (a.judge) {
            Joint_Check_Refuse(a, "Die maximale Trennschichtgröße 1200 x 1200 mm² ist überschritten!");
            error = 1;
        }
    } else if (!(layer.l <= 1200.1)) {
        Doc_Printf(
            a.stream,
            "%sDie maximale Trennschichtlänge von 1200 mm ist überschritten, Trennschicht muss mehrteilig "
            "eingebaut werden %s\n",
            doc_message_prefix, Doc_Get_Mark_Violet());
    }
    Matl_Init(&layer.material);
    if (a.judge && Plate_Check(&layer, a.stream, a.show_boxes, 'p', "Trennschicht: ")) error = 1;
    Plate_Complete(&layer);
    s.side_value_b = 0.0;
    s.layer_gamma = 1.0;
    if (a.judge && !(layer.t <= ep.t + 0.001)) {
        Joint_Check_Refuse_Red(a, "Die Trennschichtdicke ist größer als die Stirnblechdicke");
        error = 1;
    }
    return error;
}

// Kind and opening angle of the three welds of the connection.
void Connection_Welds(const Joint_Geom_Rec &g, Joint_Side_Rec &s)
{
    Weld_Rec &top = s.weld[0], &web = s.weld[1], &bottom = s.weld[2];
    const bool welded = s.conn_type == JOINT_CONN_WELDED;
    const bool splice = welded && g.state == JOINT_BEAM_SPLICE;
    const bool corner3 = welded && g.state == JOINT_FRAME_CORNER && g.variant == 3;
    if (splice || corner3) {
        // The threshold matches the geometry pass, which zeroes a plate of at most 0.1. Without a
        // plate between them the parts meet directly and get butt welds.
        if (g.inter_plate.t <= 0.1) {
            for (Weld_Rec &w : s.weld) {
                w.type = WELD_BUTT;
                w.theta = 0.0;
            }
        } else {
            for (Weld_Rec &w : s.weld) {
                w.type = WELD_FILLET;
                w.theta = 90.0;
            }
            // Angles are in degrees and start from 90. In a splice inclined by 10, top becomes 80
            // and bottom 100; a haunch at 15 turns bottom into 105, as its angle replaces the
            // beam's. In the corner, an inclination of 10 and a derived angle of 50 give 60 and
            // 120, which add up to 180.
            if (splice) {
                if (s.inclined && top.a > 0.1) top.theta = 90.0 - s.incl_deg;
                if (s.inclined && bottom.a > 0.1) {
                    bottom.theta = 90.0 + s.incl_deg;
                    if (s.haunched) bottom.theta += s.haunch_incl_deg - s.incl_deg;
                }
            } else {
                if (top.a > 0.1) top.theta = s.incl_deg + s.derived_angle;
                if (bottom.a > 0.1) bottom.theta = 180.0 - (s.incl_deg + s.derived_angle);
            }
        }
        for (Weld_Rec &w : s.weld) w.full_penetration = s.weld_both_sides == 1 ? 1 : 0;
    } else {
        for (Weld_Rec &w : s.weld) {
            w.type = WELD_FILLET;
            w.theta = 90.0;
        }
        if (s.conn_type == JOINT_CONN_WELDED || s.conn_type == JOINT_CONN_END_PLATE) {
            // A weld whose a is at most 0.1 keeps 90. For a beam at 5 and a haunch at 12, top is
            // 85 and bottom 90 + 5 + 12 - 5 = 102; a haunch on both sides brings top to 85 + 5 -
            // 12 = 78.
            if (top.a > 0.1) {
                if (s.inclined) top.theta = 90.0 - s.incl_deg;
                if (s.haunched && s.haunch_both_sides) top.theta += s.incl_deg - s.haunch_incl_deg;
            }
            if (bottom.a > 0.1) {
                if (s.inclined) bottom.theta += s.incl_deg;
                if (s.haunched) bottom.theta += s.haunch_incl_deg - s.incl_deg;
            }
        }
    }
    // Runs last, once kind and angle of the welds are final; cover-plate connections are left out.
    if (s.conn_type != JOINT_CONN_COVER_PLATES)
        for (Weld_Rec *w : {&web, &top, &bottom}) Weld_Complete_Throat_Rules(w);
}

// Element checks of end plate or cleat angle, bolt and filler; fitted bolts,
// rows in the overhangs and the preload of the side bolt.
[[nodiscard]] int Bolted_Parts(const Joint_Check_Args &a, Joint_Side_Rec &s)
{
    // Each part is checked only when judging but completed in either case, so later calculations
    // find filled values even if no rules were applied. A failed check does not stop the remaining
    // ones.
    const Joint_Geom_Rec &g = a.g;
    int error = 0;
    const bool end_plate = s.conn_type == JOINT_CONN_END_PLATE;
    if (end_plate) {
        if (a.judge && Plate_Check(&s.end_plate, a.stream, a.show_boxes, 'q', "Stirnblech: ")) error = 1;
        Plate_Complete(&s.end_plate);
    } else if (!a.judge) {
        Xsect_Complete_Values(&s.section2);
    } else if (Xsect_Complete(&s.section2, a.stream, a.show_boxes, "Winkelprofil: ")) {
        error = 1;
    }
    if (a.judge && Bolt_Check(&s.bolt, a.stream, a.show_boxes)) error = 1;
    Bolt_Complete(&s.bolt);
    if (g.state != JOINT_BEAM_SPLICE && s.filler_plate) {
        if (a.judge && Plate_Check(&s.filler, a.stream, a.show_boxes, 'Q', "Flanschverstärkung: ")) error = 1;
        Plate_Complete(&s.filler);
    }
    if (a.judge && s.bolt.fitted && s.thread_in_shear_plane > 0) {
        Joint_Check_Refuse_Red(a, "Bei Passschrauben liegt der Schaft in der Scherfuge");
        error = 1;
    }
    if (a.judge && end_plate) {
        // A second row still inside the overhang is refused. With a top overhang of 120 and e_o =
        // 40, a first pitch of 70 puts it at 110 and fails, while 90 puts it at 130 and passes.
        // The bottom rule mirrors this with e_u from End_Plate_Rows and the last pitch; the test n
        // >= 2 keeps the index n - 2 valid.
        const int n = Used_Rows(s);
        if (s.e_o < s.end_plate_h_o && n > 1 && s.e_o + s.row_pitch[0] <= s.end_plate_h_o) {
            Joint_Check_Refuse_Red(
                a, "Es kann maximal eine Schraubenreihe im Überstand (oben) berücksichtigt werden");
            error = 1;
        }
        if (s.e_u < s.end_plate_h_u && n >= 2 && s.e_u + s.row_pitch[n - 2] <= s.end_plate_h_u) {
            Joint_Check_Refuse_Red(
                a, "Es kann maximal eine Schraubenreihe im Überstand (unten) berücksichtigt werden");
            error = 1;
        }
    }
    // The entered preload survives only for a preloadable bolt that is not slip-resistant, and
    // there a negative entry becomes zero. For slip-resistant bolts the calculated value replaces
    // the entry.
    if (!s.bolt.preloadable)
        s.layer_preload = 0.0;
    else if (!s.bolt.slip_resistant)
        s.layer_preload = std::max(s.layer_preload, 0.0);
    else
        s.layer_preload = Bolt_Calc_Preload(s.bolt.f_ub, s.bolt.area_s, 0.0, nullptr, 0);
    return error;
}

// The thickness of a side's intermediate stiffener (the column stiffener's
// when not given).
double Inter_Stiffener_T(const Joint_Geom_Rec &g, const Joint_Side_Rec &s)
{
    return s.inter_stiffener_t > 0.1 ? s.inter_stiffener_t : g.col_stiffener.t;
}

} // namespace

// Reports only: the text goes to the diagnosis list, the document and, if wanted, a message box.
// The calling rule has to set its own error flag and carries on, so that one run collects several
// refusals.
void Joint_Check_Refuse(const Joint_Check_Args &a, const char *text)
{
    Diag_Add_Text(DIAG_INPUT_ERROR, text);
    Doc_Printf(a.stream, "%s%s\n", doc_message_prefix, text);
    if (a.show_boxes) PrintMessage(text);
}

void Joint_Check_Refuse_Red(const Joint_Check_Args &a, const char *text)
{
    Joint_Report_Rule(a.stream, a.show_boxes, NACHWEIS_MARK_RED, text, Nachweis_Box_Text(text) + " !");
}

void Joint_Normalise_Row_Table(Joint_Side_Rec &s)
{
    const int n = Used_Rows(s);
    // With two bolts per row the table follows from that number and entries are overwritten.
    // Otherwise the bolts of each row are kept, and only rows of four are forced to kind 1.
    for (int i = 0; i < n; i++) {
        if (s.bolts_per_row == 2) {
            s.row_bolts[i] = 2;
            s.row_kind[i] = 1;
        } else if (s.row_bolts[i] == 4) {
            s.row_kind[i] = 1;
        }
    }
    // Unused rows return to defaults so that old entries do not linger. The pitch index is one
    // behind the row: for n = 3, pitches 0 and 1 stay and those from 2 on are cleared. The test on
    // i protects the case of no rows.
    for (int i = n; i < JOINT_MAX_ROWS; i++) {
        s.row_bolts[i] = s.bolts_per_row;
        s.row_kind[i] = 1;
        if (i > 0) s.row_pitch[i - 1] = 0.0;
    }
}

void Joint_Filler_Defaults(Joint_Side_Rec &s)
{
    // For d = 20 and a washer of 37, a missing or negative dimension becomes 80, an entry of 30 is
    // raised to 37, and 50 stays.
    for (double *v : {&s.filler.b, &s.filler.l}) {
        if (*v < 0.001)
            *v = 4.0 * s.bolt.d;
        else if (*v < s.bolt.washer_d)
            *v = s.bolt.washer_d;
    }
}

// First pass for side k. It changes the joint record in place through a.g, covering sections,
// angles, plate lengths and row data, and returns 1 if any rule refused. Joint_Check_Side_Parts
// builds on these values, so it has to follow. With a.judge off, the values are still derived but
// the rules tied to judging are skipped.
int Joint_Check_Side_Geometry(const Joint_Check_Args &a, int k)
{
    Joint_Geom_Rec &g = a.g;
    Joint_Side_Rec &s = g.side[k];
    int error = 0;
    static const int beam_kinds[] = {4, -1};
    static const int angle_kinds[] = {3, -1};
    if (Joint_Kinds_Rule(a, &s.section, beam_kinds, "Trägerprofil: ")) error = 1;
    if (s.conn_type == JOINT_CONN_CLEATS) {
        if (Joint_Kinds_Rule(a, &s.section2, angle_kinds, "Winkelprofil: ")) error = 1;
        // Cleats are treated as joining a beam without inclination or haunch angle, so entered
        // angles are dropped before the side is completed below.
        s.joint_incl_deg = s.haunch_incl_deg = s.incl_deg = 0.0;
        if (a.judge && !(s.cleat_length >= 1.0)) {
            Joint_Check_Refuse(a, "Flanschwinkel: Winkelbreite überprüfen!");
            error = 1;
        }
        if (a.judge && !(s.cleat_gap <= s.section2.t_fo + 0.001)) {
            Joint_Check_Refuse(a, "Flanschwinkel: Spaltabstand > Schenkeldicke des Winkels!");
            error = 1;
        }
    }
    const bool corner_or_t = g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT;
    const bool keeps_both = g.state == JOINT_BEAM_TO_COLUMN || (g.state == JOINT_T_JOINT && g.variant == 2);
    // Cleared before the side is completed, so that a leftover flag cannot alter the top weld's
    // angle in Connection_Welds for joint kinds without a second haunch.
    if (!keeps_both) s.haunch_both_sides = 0;
    const int column = corner_or_t && g.variant == 2 ? 1 : 0;
    const Xsect_Rec *replacement = g.state == JOINT_BEAM_SPLICE ? nullptr : &g.column;
    // Has to precede the switch, whose plate lengths are computed from the side's sections.
    // Judging uses the correcting variant, which can report and fail; otherwise the values are
    // only completed.
    if (!a.judge)
        Joint_Complete_Input(&s, column, replacement);
    else if (Joint_Correct_Input(&s, g.check_web_plate_dims, column, replacement, a.stream, a.level,
                                 a.show_boxes))
        error = 1;

    switch (s.conn_type) {
    case JOINT_CONN_WELDED:
        if (g.state == JOINT_BEAM_SPLICE)
            Splice_Inter_Plate(g, s);
        else if (g.state == JOINT_FRAME_CORNER && g.variant == 3)
            Corner3_Inter_Plate(g, s);
        break;
    case JOINT_CONN_END_PLATE:
        End_Plate_Length(g, s);
        if (End_Plate_Rows(a, s)) error = 1;
        break;
    case JOINT_CONN_CLEATS:
        if (Cleat_Rows(a, s)) error = 1;
        break;
    default:
        break;
    }
    // Relies on the order of the enumeration: only connection kinds with a value above
    // JOINT_CONN_WELDED have their row table normalised.
    if (s.conn_type > JOINT_CONN_WELDED) Joint_Normalise_Row_Table(s);
    return error;
}

// Second pass for side k, using the plate sizes and angles of the geometry pass. The caller must
// preset ok, since it is only ever cleared here: by any error, or by a rib weld that was raised
// without one. A return of 0 therefore does not imply that ok is still true.
int Joint_Check_Side_Parts(const Joint_Check_Args &a, int k, bool &ok)
{
    Joint_Geom_Rec &g = a.g;
    Joint_Side_Rec &s = g.side[k];
    int error = 0;
    if (s.rib_plate && Triangular_Ribs(a, s, ok)) error = 1;
    const bool end_plate = s.conn_type == JOINT_CONN_END_PLATE;
    if (end_plate) {
        // The lateral distance leaves room for the washer beside the beam
        // web; the width between the bolt axes follows it.
        s.e_2 = std::min(s.e_2, (s.end_plate.b - s.section.t_w - s.bolt.washer_d) / 2.0);
        // Repeated because the limit may have reduced e_2 since the geometry pass. For b = 200,
        // t_w = 8 and a washer of 37, e_2 is at most 77.5, which leaves 45 between the axes of two
        // bolts: the web plus half a washer on either side.
        Inner_Width(s);
    }
    if (end_plate && s.separation_layer && Separation_Layer(a, s)) error = 1;
    Connection_Welds(g, s);
    Joint_Filler_Defaults(s);
    if ((end_plate || s.conn_type == JOINT_CONN_CLEATS) && Bolted_Parts(a, s)) error = 1;
    if (error) ok = false;
    return error;
}

int Joint_Check_Both_Sides(const Joint_Check_Args &a)
{
    Joint_Geom_Rec &g = a.g;
    int error = 0;
    const Joint_Side_Rec &r = g.side[0], &l = g.side[1];
    if (a.judge && g.sides == 2 && r.inter_stiffener_set && l.inter_stiffener_set) {
        const double t = std::max(Inter_Stiffener_T(g, r), Inter_Stiffener_T(g, l));
        // The right stiffener's height is shifted by the side offset so that both heights share
        // one reference and can be compared.
        const double z_r = r.inter_stiffener_d - g.side_offset + 0.5 * r.section.t_fo;
        const double z_l = l.inter_stiffener_d + 0.5 * l.section.t_fo;
        const double clear = g.column.h - g.column.t_fo - g.column.t_fu;
        // Stiffeners closer in height than the thicker one collide unless both have a length and
        // fit side by side between the column flanges. With column.h = 300 and flanges of 15 the
        // clear width is 270: two of 120 pass, two of 150 are refused.
        if (std::fabs(z_r - z_l) < t && (r.inter_stiffener_l < 0.1 || l.inter_stiffener_l < 0.1 ||
                                         clear < r.inter_stiffener_l + l.inter_stiffener_l)) {
            Joint_Check_Refuse(a, "Zwischensteifen an Träger rechts und links liegen übereinander!");
            error = 1;
        }
    }
    // Uses the overhangs as limited by End_Plate_Length, so both sides' geometry must be done. The
    // flag is only set here, never reset, and once one side has set it the other is skipped.
    if (g.state == JOINT_FRAME_CORNER && g.variant == 1) {
        for (int k = 0; k < 2; k++) {
            const Joint_Side_Rec &s = g.side[k];
            if (!Joint_Side_Processed(&g, k) || s.conn_type <= JOINT_CONN_WELDED || !(g.head_plate_t > 0.1) ||
                g.head_plate_effective)
                continue;
            // An inclined head plate is measured along the end plate: 20 at 30 degrees takes up
            // about 23.1. An overhang shorter than that makes the head plate count as effective.
            const double t_k = s.inclined ? g.head_plate_t / std::cos(s.incl_deg * DEG) : g.head_plate_t;
            if (s.end_plate_h_o < t_k) g.head_plate_effective = 1;
        }
    }
    return error;
}
