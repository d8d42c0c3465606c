// Geometry helpers of the moment joint.
#include "stahl_ec3/anschluss/model/geometrie.h"

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/model/anschluss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double Joint_Calc_Flange_Outstand(const Xsect_Rec *s)
{
    if (!s) return 0.0;
    const double c = ((s->b_fo - s->t_w) + std::min(s->b_fo - s->b_fu, 0.0)) / 2.0;
    return c > 0.0 ? c : 0.0;
}

double Joint_Calc_Web_Clear_Height(const Xsect_Rec *s, double a, double t)
{
    if (!s) return 0.0;
    // The thickness has to be settled before the weld check below: with t left at 0 the upper
    // limit t - 0.001 would be negative and each weld would be dropped.
    if (t < 0.1) t = s->t_w;
    double top = 0.0, bottom = 0.0;
    Xsect_Get_Corner_Sizes(s, &top, &bottom, nullptr);
    const double weld = (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
    // Corner and weld overlap, so only the larger counts at each end. With h = 300, two 10 mm
    // flanges, no corners and a = 5 in a 10 mm web, 300 - 20 - 2 * 7.07 leaves 265.9.
    return s->h - s->t_fo - s->t_fu - std::max(top, weld) - std::max(bottom, weld);
}

double Joint_Calc_Haunch_Height(double length, double beam_deg, double haunch_deg, char *text)
{
    // This return comes before the formula line is written, so a caller's text buffer keeps its
    // old content when the result is 0.
    if (std::fabs(haunch_deg - beam_deg) <= 0.1 || length <= 0.1) return 0.0;
    const double rad = M_PI / 180.0;
    // For L_v = 1000, a horizontal beam and a haunch at 10° this gives 176.3 mm.
    const double h_v = length * (std::tan(haunch_deg * rad) - std::tan(beam_deg * rad));
    if (text)
        snprintf(text, 200,
                 "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = %.1lf mm",
                 "╬/.╬r", h_v);
    return h_v;
}

Xsect_Rec Joint_Make_Haunch_Tee(const Joint_Side_Rec *side, double h_v)
{
    Xsect_Rec T;
    Xsect_Init(&T);
    if (!side) return T;
    const Joint_Side_Rec &s = *side;
    T.source = XSECT_SOURCE_PARAM;
    T.type = XSECT_T;
    T.h = h_v;
    T.t_w = s.haunch_t_w;
    T.b_fo = s.haunch_b_f;
    // The joint plane cuts the sloping flange at an angle, which makes it thicker in the cut: 10
    // mm at 30° becomes 11.5 mm.
    T.t_fo = s.haunch_t_f / std::cos(s.haunch_incl_deg * M_PI / 180.0);
    T.rolled = s.haunch_rolled;
    T.r = s.haunch_r;
    T.a_o = s.haunch_a;
    return T;
}

namespace {

constexpr double DEG = 0.017453292519943295;

// The stored angle counts only while the side is flagged as inclined, so a leftover value has no
// effect.
double Beam_Angle(const Joint_Side_Rec &s) { return s.inclined ? s.incl_deg * DEG : 0.0; }
// Without a haunch this equals the beam angle, so differences between the two tangents vanish.
double Haunch_Angle(const Joint_Side_Rec &s) { return s.haunched ? s.haunch_incl_deg * DEG : Beam_Angle(s); }

// The centroid depth of a side's beam, scaled by the inclination, with the
// term of a haunch on one flange unless `corner` leaves it out.
double Side_Depth(const Joint_Side_Rec &s, bool corner, bool *both_flanges)
{
    const Xsect_Rec &x = s.section;
    const double a_b = Beam_Angle(s), a_v = Haunch_Angle(s);
    double d = s.inclined ? x.z_s / std::cos(a_b) : x.z_s;
    *both_flanges = false;
    if (!s.haunched) return d;
    if (s.haunch_both_sides) {
        *both_flanges = true;
        // The same 0.1 thresholds as in Joint_Calc_Haunch_Height: below them the haunch adds no
        // depth, but both_flanges is still reported.
        if (std::fabs(s.haunch_incl_deg - (s.inclined ? s.incl_deg : 0.0)) > 0.1 && s.haunch_length > 0.1)
            d += s.haunch_length * (std::tan(a_v) - std::tan(a_b));
        return d;
    }
    if (corner) return d;
    // A haunch on one flange tilts the centroid axis to about the mean of the two angles, and r is
    // the haunch length left after the shift at the kink. For a horizontal beam with h = 300, z_s
    // = 150, L = 1000 and a 20° haunch, m is 10°, r = 973.6 and the depth 150 + 171.7 = 321.7.
    const double m = (a_v + a_b) / 2;
    const double r = s.haunch_length - std::sin(m) * (x.h - x.z_s) / std::cos((a_v - a_b) / 2);
    return d + r * std::sin(m) / std::cos(m) - r * std::tan(a_b);
}

} // namespace

// An offset of -10 on a 20 mm flange gives 15, while any offset from -0.1 upwards gives 10.
double Joint_Calc_Half_Extent(double t, double offset) { return offset < -0.1 ? (t - offset) / 2 : t / 2; }

double Joint_Calc_Inner_Lever_Arm(const Xsect_Rec *s, double top_offset, double bottom_offset,
                                  double *top_part, double *bottom_part, FILE *stream, int level)
{
    if (!s) {
        if (top_part) *top_part = 0.0;
        if (bottom_part) *bottom_part = 0.0;
        return 0.0;
    }
    const double g = Joint_Calc_Half_Extent(s->t_fu, bottom_offset);
    const double f = Joint_Calc_Half_Extent(s->t_fo, top_offset);
    const double z = s->h - f - g;
    // The top part is later taken as z - bottom, so the two parts add up to z. For h = 300, z_s =
    // 150, 10 mm flanges and no offsets, z = 290 and each part is 145.
    const double bottom = s->h - s->z_s - g;
    if (stream && level > 1) Doc_Printf(stream, "%sInnerer Hebelarm z = %.1lf mm\n", doc_message_prefix, z);
    if (top_part) *top_part = z - bottom;
    if (bottom_part) *bottom_part = bottom;
    return z;
}

double Joint_Calc_Bolt_Group_Centroid(const Joint_Geom_Rec *geom, int side, const Joint_Result_Side_Rec *b)
{
    if (!geom || side < 0 || side > 1) return 0.0;
    const Joint_Side_Rec &s = geom->side[side];
    if (s.conn_type != JOINT_CONN_END_PLATE) return 0.0;
    const double h_p = s.end_plate.l;
    const int n = s.bolts_per_row;
    int m;
    double u, t_f, e;
    const double *pitch;
    const int *bolts;
    // Row count, edge distance, pitches and bolt numbers all come from the same source, the result
    // block or the input. Mixing them would pair rows with pitches of another arrangement.
    if (b) {
        m = b->tension_row_count;
        u = b->plate_ext_b;
        // A block without a model copy falls back to the flange of the input section.
        t_f = b->model ? b->model->side.section.t_fu : s.section.t_fu;
        e = b->edge_top;
        pitch = b->row_pitch;
        bolts = b->row_bolts_tension;
    } else {
        m = s.tension_rows;
        u = s.end_plate_h_u;
        t_f = s.section.t_fu;
        e = s.e_o;
        pitch = s.row_pitch;
        bolts = s.row_bolts;
    }
    // Keeps the loop within the row limit JOINT_MAX_ROWS, whatever count the record holds.
    m = std::min(m, static_cast<int>(JOINT_MAX_ROWS));
    if (m <= 0 || n <= 0) return 0.0;
    // Lever arm of the first row, measured up from the lower flange centre: plate height less the
    // lower projection, the flange's half extent and the top edge distance.
    double r = h_p - u - Joint_Calc_Half_Extent(t_f, u) - e, sum_w = 0.0, sum = 0.0;
    for (int k = 0; k < m; k++) {
        // pitch[k - 1] is the distance from row k - 1 to row k, so m rows read m - 1 pitches.
        if (k > 0) r -= pitch[k - 1];
        // Each row weighs by its share of a full row. With 4 bolts per row, rows of 4 and 2 bolts
        // at 400 and 300 mm give (400 + 0.5 * 300) / 1.5 = 366.7.
        const double w = static_cast<double>(bolts[k]) / n;
        sum_w += w;
        sum += w * r;
    }
    // Rows without bolts leave the weight sum at 0, and this check keeps it out of the division.
    return sum_w > 0.001 ? sum / sum_w : 0.0;
}

double Joint_Calc_Side_Length_At_Joint(const Joint_Side_Rec *s, int no_haunch)
{
    if (!s) return 0.0;
    bool both = false;
    // A haunch on both flanges is left out as well. The zeroed copy makes Side_Depth return before
    // its haunch terms, so section.z_s and the inclination are the only fields it needs.
    if (no_haunch || !s->haunched || s->haunch_both_sides) {
        Joint_Side_Rec plain = {};
        plain.section.z_s = s->section.z_s;
        plain.inclined = s->inclined;
        plain.incl_deg = s->incl_deg;
        return Side_Depth(plain, false, &both);
    }
    return Side_Depth(*s, false, &both);
}

double Joint_Calc_Haunched_Depth(const Joint_Geom_Rec *g)
{
    if (!g || g->sides != 2) return 0.0;
    // In this case a haunch on one flange adds no depth in Side_Depth, yet the carry to the column
    // axis below still uses its angle.
    const bool corner = g->state == JOINT_FRAME_CORNER && g->variant == 2;
    double d[2];
    for (int i = 0; i < 2; i++) {
        const Joint_Side_Rec &s = g->side[i];
        bool both = false;
        d[i] = Side_Depth(s, corner, &both) + (i == 1 ? g->side_offset : 0.0);
        // With a haunch on both flanges the depth is not carried on to the column axis.
        if (both) continue;
        // Carried to the column's centroid axis along half the angle sum.
        const double b_deg = s.inclined ? s.incl_deg : 0.0;
        // The factor is pi / 360, which halves the sum and turns degrees into radians at once: a
        // beam at 10° with a haunch at 20° gives 15°, or 0.262.
        const double q = (b_deg + (s.haunched ? s.haunch_incl_deg : b_deg)) * 0.008726646259971648;
        if (std::fabs(q) > 0.001) {
            if (s.conn_type == JOINT_CONN_END_PLATE) d[i] += std::tan(q) * s.end_plate.t;
            // The way from the column face to its centroid axis differs by side: h - z_s for side
            // 0 and z_s for side 1.
            d[i] += std::tan(q) * (i == 0 ? g->column.h - g->column.z_s : g->column.z_s);
        }
    }
    return d[1] - d[0];
}

double Joint_Calc_Column_Head_Angle(const Joint_Geom_Rec *g, int model)
{
    if (!g || g->state != JOINT_T_JOINT || g->variant != 1 || g->sides != 2 || model != 0) return 0.0;
    double y = g->side_offset;
    // An end plate on an inclined beam moves the beam's top edge at the
    // column face; side 1 looks the other way, so its angle enters negated.
    for (int i = 0; i < 2; i++) {
        const Joint_Side_Rec &s = g->side[i];
        if (s.conn_type != JOINT_CONN_END_PLATE) continue;
        const double a = Beam_Angle(s);
        // Only end plates shift the edge: 20 mm at 10° on side 0 lowers y by 3.5 mm.
        y -= std::tan(i == 0 ? a : -a) * s.end_plate.t;
    }
    if (!(g->column.h > 0.1)) return 0.0;
    // A difference of 20 mm over a column 200 mm deep gives atan(0.1), about 5.7°.
    return std::atan(y / g->column.h);
}

double Joint_Calc_Beam_Depth_At_Joint(const Joint_Side_Rec *s, double x)
{
    if (!s) return 0.0;
    const double h = s->section.h;
    const bool one_flange_haunch = s->haunched && !s->haunch_both_sides;
    // On this path the added depth x does not enter the result.
    if (!one_flange_haunch && !s->inclined) return h;
    const double a_b = Beam_Angle(*s), a_v = Haunch_Angle(*s);
    // The haunch terms only where there is a haunch: a plain inclined beam
    // keeps no haunch length or flange from an earlier input.
    const double L_v = s->haunched ? s->haunch_length : 0.0;
    const double t_f = s->haunched ? s->haunch_t_f : 0.0;
    // Haunch height plus beam depth in the joint plane, less half the haunch flange, so the depth
    // ends at that flange's centre. For h = 300, x = 0, a horizontal beam and a 10° haunch 1000
    // long with a 10 mm flange: 176.3 + 300 - 5.1 = 471.2.
    return L_v * (std::tan(a_v) - std::tan(a_b)) + (x + h) / std::cos(a_b) - 0.5 * t_f / std::cos(a_v);
}

double Joint_Calc_Inclined_Section_Height(const Joint_Side_Rec *s)
{
    if (!s) return 0.0;
    const Xsect_Rec &x = s->section;
    double H = 0.0;
    switch (x.type) {
    case 1:
    case 4:
    case 5:
    case 7:
    case 10:
    case 11:
    case 13:
    case 15:
        H = x.h;
        break;
    case 3:
        H = x.b_fo;
        break; // an angle: its second leg
    default:
        return 0.0;
    }
    const double a = s->inclined ? s->incl_deg : 0.0;
    return std::fabs(a) > 0.1 ? H / std::cos(a * DEG) : H;
}

double Joint_Calc_Haunch_Angle(double length, double beam_deg, double haunch_height)
{
    if (!(length > 0.1) || !(haunch_height > 0.1)) return 0.0;
    // With L = 1000, a horizontal beam and a height of 176.3 this returns 10°.
    return std::atan(std::tan(beam_deg * DEG) + haunch_height / length) * 57.29577951308232;
}

namespace {

// One plate as the accessors hand it out.
struct Joint_Plate_Out {
    int exists = 0;
    double cutout = 0.0, a_f = 0.0, a_w = 0.0;
    Plate_Rec plate;
    // Because of this, returning {} means "no plate": exists is 0, the plate is initialised, and
    // welds and cut-out are 0.
    Joint_Plate_Out() { Plate_Init(&plate); }
};

bool Welded(const Joint_Side_Rec &s) { return s.conn_type == JOINT_CONN_WELDED; }
double Clear_Web(const Xsect_Rec &x) { return x.h - x.t_fo - x.t_fu; }
// Returns the throat, not the leg, so callers multiply by the square root of 2. A throat outside
// the range counts as no weld.
double Leg(double a, double t) { return (a >= 0.001 && a <= t - 0.001) ? a : 0.0; }

// A stiffener: its width below 0.1 the free outstand of `flanges`, its
// length below 0.1 the clear web of `web`.
Joint_Plate_Out Stiffener_Plate(int present, const Plate_Rec &given, const Xsect_Rec &flanges,
                                const Xsect_Rec &web, double a_f, double a_w, double cutout)
{
    Joint_Plate_Out r;
    r.exists = present != 0;
    // An absent stiffener comes back blank, even when the record still holds its dimensions and
    // welds.
    if (!r.exists) return r;
    Plate_Copy(&given, &r.plate);
    if (r.plate.b < 0.1) r.plate.b = Joint_Calc_Flange_Outstand(&flanges);
    if (r.plate.l < 0.1) r.plate.l = Clear_Web(web);
    r.a_f = a_f;
    r.a_w = a_w;
    r.cutout = cutout;
    return r;
}

Joint_Plate_Out Column_Stiffener(const Joint_Geom_Rec &g)
{
    return Stiffener_Plate(g.col_stiffeners, g.col_stiffener, g.column, g.column, g.col_stiffener_a_f,
                           g.col_stiffener_a_w, g.col_stiffener_cut);
}

Joint_Plate_Out Side_Stiffener(const Joint_Side_Rec &s)
{
    // The missing width is taken from the beam's own section, but the missing length from its
    // section at the joint.
    return Stiffener_Plate(s.ribs, s.rib, s.section, s.joint_section, s.rib_a_f, s.rib_a_w, s.rib_cut);
}

Joint_Plate_Out Head_Plate(const Joint_Geom_Rec &g)
{
    Joint_Plate_Out r;
    // Presence is not checked here: the caller decides whether the head plate applies and fills
    // its missing dimensions. The cut-out stays 0.
    r.exists = 1;
    Plate_Copy(&g.head_plate, &r.plate);
    r.a_f = g.head_plate_a_f;
    r.a_w = g.head_plate_a_w;
    return r;
}

// Tension_Plate and Web_Stiffener call each other. This ends because the inner call passes model 0
// and then reaches a head plate or stiffener directly; a new case in either must keep that.
Joint_Plate_Out Web_Stiffener(const Joint_Geom_Rec &g, int side, int model);

Joint_Plate_Out Tension_Plate(const Joint_Geom_Rec &g, int side, int model)
{
    const Joint_Side_Rec &S = g.side[side];
    const int st = g.state, v = g.variant;
    if (st == JOINT_BEAM_SPLICE) return {};
    if (st == JOINT_FRAME_CORNER) {
        if (v == 3) return {};
        if (!Welded(S) && v == 2) {
            Joint_Plate_Out r = Web_Stiffener(g, side, 0);
            if (r.exists) {
                // The stiffeners on both sides of the beam web as one plate.
                if (g.head_plate.b < 0.1) r.plate.b = 2 * r.plate.b + S.section.t_w;
                // Replaces the stiffener's length, given or not, by the clear web at the joint.
                r.plate.l = Clear_Web(S.joint_section);
            }
            return r;
        }
        if (Welded(S) && (model == 0 || v != 1)) {
            Joint_Plate_Out r = Head_Plate(g);
            Plate_Rec &p = r.plate;
            // Variant 2 fills thickness and width from the column's flange and measures the length
            // on the beam; the other variants take the beam's flange and measure on the column.
            // The length is replaced even when one was given.
            if (v == 2) {
                if (p.t < 0.1) p.t = g.column.t_fo;
                if (p.b < 0.1) p.b = g.column.b_fo;
                p.l = S.joint_section.h - S.joint_section.t_fo;
            } else {
                if (p.t < 0.1) p.t = S.section.t_fo;
                if (p.b < 0.1) p.b = S.section.b_fo;
                p.l = g.column.h - g.column.t_fo;
            }
            return r;
        }
    }
    if (st == JOINT_T_JOINT && v == 2) return {};
    const bool welded_model_v1 = st == JOINT_FRAME_CORNER && Welded(S) && model != 0 && v == 1;
    if (!welded_model_v1 && model == 0 && g.head_plate_effective) {
        Joint_Plate_Out r = Head_Plate(g);
        // Here the thickness is the separate value head_plate_t, not the plate's own, and it has
        // no default from a section.
        r.plate.t = g.head_plate_t;
        if (r.plate.b < 0.1) r.plate.b = g.column.b_fu;
        r.plate.l = Clear_Web(g.column);
        return r;
    }
    const bool corner_or_t = st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT;
    Joint_Plate_Out r = corner_or_t && v == 2 ? Side_Stiffener(S) : Column_Stiffener(g);
    if (!r.exists) return r;
    if (corner_or_t && v == 1) {
        // Welds that cannot be made: the end plate ends at the first bolt row,
        // or the beam is welded onto the T-joint's column.
        const bool short_plate = S.conn_type == JOINT_CONN_END_PLATE && S.e_o > S.end_plate_h_o - 0.001;
        // The plate itself stays, with its dimensions; only welds and cut-out become 0. An edge
        // distance equal to the overhang, such as 50 and 50, already counts as too short.
        if (short_plate || (st == JOINT_T_JOINT && Welded(S))) r.a_f = r.a_w = r.cutout = 0.0;
    }
    return r;
}

Joint_Plate_Out Web_Stiffener(const Joint_Geom_Rec &g, int side, int model)
{
    const Joint_Side_Rec &S = g.side[side];
    const int st = g.state, v = g.variant;
    if (st == JOINT_BEAM_SPLICE) return {};
    if (st == JOINT_FRAME_CORNER) {
        if (v == 3) return {};
        if (Welded(S) && v == 1) {
            if (model == 0) return Column_Stiffener(g);
            Joint_Plate_Out r = Tension_Plate(g, side, 0);
            // Turns the full plate width into the part on one side of the web: (200 - 10) / 2 =
            // 95.
            if (r.exists) r.plate.b = (r.plate.b - g.column.t_w) / 2;
            return r;
        }
    }
    if ((st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT) && v == 2) return Side_Stiffener(S);
    // With the other model flag the two plates swap roles: the head plate is handed out here,
    // while Tension_Plate gives the column stiffener.
    if (model != 0 && g.head_plate_effective) return Tension_Plate(g, side, 0);
    return Column_Stiffener(g);
}

// An absent plate counts as 0, so the length formulas can deduct it without a check.
double Thickness(const Joint_Plate_Out &r) { return r.exists ? r.plate.t : 0.0; }

// The side the default web plate length is measured on: side record 1 for a
// joint with that side alone, else side record 0.
int Default_Side(const Joint_Geom_Rec &g) { return g.sides == 1 ? 1 : 0; }

// The default length of side record i's web plate, from that side's own
// plate, ribs and reference length.
double Side_Web_Plate_Length(const Joint_Geom_Rec &g, int i)
{
    const Joint_Side_Rec &S = g.side[i];
    if (!S.web_plates) return 0.0;
    const double room = S.side_value_a; // the reference length the input check derives
    if (!S.ribs) return room;
    const double t_st = Thickness(Web_Stiffener(g, i, 0));
    const double t_p = S.web_plate.t < 0.1 ? S.section.t_w : S.web_plate.t;
    // The factor is twice the square root of 2, one weld leg at each end: a = 5 takes off 14.1 mm.
    const double w = 2.8284271247461903 * Leg(S.web_plate_a, t_p);
    if (g.state == JOINT_FRAME_CORNER && g.variant == 2) {
        if (Welded(S)) {
            const double t_h = g.head_plate_effective ? 0.0 : Thickness(Tension_Plate(g, i, 0));
            // Half of each bounding plate is deducted. With room 300, two 10 mm plates and a = 5
            // the length is 300 - 10 - 14.1 = 275.9.
            return room - (t_st + t_h) / 2 - w;
        }
        if (S.haunched) return room * std::cos(Beam_Angle(S)) - t_st - w;
    }
    return room - t_st - w;
}

double Column_Web_Plate_Length(const Joint_Geom_Rec &g, int model)
{
    if (!g.col_web_plates) return 0.0;
    const int i = Default_Side(g);
    const Joint_Side_Rec &S = g.side[i];
    const Xsect_Rec &col = g.column;
    const int st = g.state, v = g.variant;
    const double t_p = g.col_web_plate.t < 0.1 ? col.t_w : g.col_web_plate.t;
    double leg = std::sqrt(2.0) * Leg(g.col_web_plate_a, t_p);
    const double web = Clear_Web(col);
    // Without stiffeners the length follows the depth of the connected beams instead of the
    // stiffener distance.
    if (!g.col_stiffeners) {
        if (st == JOINT_FRAME_CORNER && !(v == 1 && model != 0)) {
            double c = 1.0, d = 0.0, t_ep = 0.0;
            if (S.inclined) {
                const double a = Beam_Angle(S);
                c = std::cos(a);
                const double t = std::tan(a);
                leg /= c;
                d = web / 2 * t;
                if (model == 0 && v == 1 && S.conn_type == JOINT_CONN_END_PLATE) t_ep = S.end_plate.t * t;
            }
            const double t_h = Thickness(Tension_Plate(g, i, 0));
            // For a horizontal beam c is 1 and the slope terms are 0: a depth of 400 with a 15 mm
            // tension plate and a = 5 leaves 377.9.
            return S.joint_section.h - t_ep - t_h / c - leg - d;
        }
        const double h0 = g.side[0].joint_section.h, h1 = g.side[1].joint_section.h;
        // Spans both beams from the highest top edge to the lowest bottom edge. Depths of 400 and
        // 300 give 450 with an offset of 150, and also 450 with an offset of -50.
        if (g.sides == 2) return std::max(h1 + g.side_offset, h0) - std::min(g.side_offset, 0.0);
        return g.sides == 0 ? h0 : h1;
    }
    // The choice below has to match Web_Stiffener, or the length would deduct another plate than
    // the one handed out.
    Joint_Plate_Out chosen;
    if (st == JOINT_FRAME_CORNER && v == 1 && Welded(S))
        chosen = model == 0 ? Column_Stiffener(g) : Tension_Plate(g, i, 0);
    else if ((st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT) && v == 2)
        chosen = Side_Stiffener(S);
    else
        chosen = model != 0 && g.head_plate_effective ? Tension_Plate(g, i, 0) : Column_Stiffener(g);
    const double t_st = Thickness(chosen);
    const double dist = g.col_stiffener_dist;
    // Half a stiffener and one weld leg go off at each end: 300 - 10 - 14.1 = 275.9 for 10 mm
    // stiffeners and a = 5.
    if (st == JOINT_BEAM_TO_COLUMN || (v == 1 && model != 0 && g.col_option == 0))
        return dist - t_st - 2 * leg;
    double angle = Beam_Angle(S);
    // In a T-joint the slope of the column head replaces the beam's angle; it is 0 for a model
    // flag other than 0.
    if (st == JOINT_T_JOINT) angle = Joint_Calc_Column_Head_Angle(&g, model);
    const double c = std::cos(angle), t = std::tan(angle);
    const Joint_Plate_Out top = Tension_Plate(g, i, model);
    const double t_top = g.head_plate_effective && top.exists ? top.plate.t : t_st;
    const double L0 = dist - t_top / (2 * c) - leg / c;
    // Only the upper end slopes here, so the lower one is deducted without the cosine and the
    // slope takes off its rise over half the web. For a distance of 300, 10 mm plates, a = 5, a
    // web of 180 and 10°: 287.7 - 5 - 7.1 - 15.9 = 259.8.
    if (g.col_option == 0) return L0 - t_st / 2 - leg - web / 2 * t;
    // Both ends slope alike, so each is deducted with the cosine and the web term drops out: 275.5
    // with the same numbers.
    return L0 - t_st / (2 * c) - leg / c;
}

void Hand_Out(const Joint_Plate_Out &r, int *exists, double *cutout, double *a_f, double *a_w,
              Plate_Rec *plate)
{
    *exists = r.exists;
    // Written without a null check, as is exists, so callers must test both pointers first.
    Plate_Copy(&r.plate, plate);
    if (cutout) *cutout = r.cutout;
    if (a_f) *a_f = r.a_f;
    if (a_w) *a_w = r.a_w;
}

bool Valid_Side(const Joint_Geom_Rec *g, int side) { return g && side >= 0 && side <= 1; }

} // namespace

void Joint_Get_Tension_Plate(const Joint_Geom_Rec *g, int side, int model, int *exists, double *cutout,
                             double *a_f, double *a_w, Plate_Rec *plate)
{
    if (!exists || !plate) return;
    // An invalid side or a null geometry still writes the outputs, as a blank plate with exists 0.
    Hand_Out(Valid_Side(g, side) ? Tension_Plate(*g, side, model) : Joint_Plate_Out{}, exists, cutout, a_f,
             a_w, plate);
}

void Joint_Get_Web_Stiffener(const Joint_Geom_Rec *g, int side, int model, int *exists, double *cutout,
                             double *a_f, double *a_w, Plate_Rec *plate)
{
    if (!exists || !plate) return;
    Hand_Out(Valid_Side(g, side) ? Web_Stiffener(*g, side, model) : Joint_Plate_Out{}, exists, cutout, a_f,
             a_w, plate);
}

void Joint_Get_Web_Plate(const Joint_Geom_Rec *g, int side, int model, int *exists, double *unused,
                         Plate_Rec *plate, int side_flag)
{
    if (!exists || !plate) return;
    Joint_Plate_Out r;
    // Blank values go out first, so each early return below leaves defined outputs.
    Hand_Out(r, exists, unused, nullptr, nullptr, plate);
    if (!Valid_Side(g, side)) return;
    const int st = g->state, v = g->variant;
    const bool corner_or_t = st == JOINT_FRAME_CORNER || st == JOINT_T_JOINT;
    if (st == JOINT_BEAM_SPLICE || (st == JOINT_FRAME_CORNER && v == 3)) return;
    if (side_flag) {
        // In corners and T-joints variant 1 has no side web plate, and variant 2 below has none on
        // the column.
        if (corner_or_t && v == 1) return;
        const Joint_Side_Rec &S = g->side[side];
        r.exists = S.web_plates != 0;
        if (!r.exists) return;
        Plate_Copy(&S.web_plate, &r.plate);
        const double given_t = r.plate.t;
        if (r.plate.t < 0.1) r.plate.t = S.section.t_w;
        if (r.plate.b < 0.1) r.plate.b = Joint_Calc_Web_Clear_Height(&S.section, S.web_plate_a, given_t);
        if (r.plate.l < 0.1) r.plate.l = Joint_Calc_Side_Web_Plate_Length(g, side);
    } else {
        if (corner_or_t && v == 2) return;
        r.exists = g->col_web_plates != 0;
        if (!r.exists) return;
        Plate_Copy(&g->col_web_plate, &r.plate);
        const double given_t = r.plate.t;
        if (r.plate.t < 0.1) r.plate.t = g->column.t_w;
        if (r.plate.b < 0.1) r.plate.b = Joint_Calc_Web_Clear_Height(&g->column, g->col_web_plate_a, given_t);
        if (r.plate.l < 0.1) r.plate.l = Joint_Calc_Web_Plate_Default_Length(g, model, 0);
    }
    Hand_Out(r, exists, unused, nullptr, nullptr, plate);
    if (unused) *unused = 0.0;
}

double Joint_Calc_Web_Plate_Default_Length(const Joint_Geom_Rec *g, int model, int kind)
{
    if (!g) return 0.0;
    if (kind == 1) return Joint_Calc_Side_Web_Plate_Length(g, Default_Side(*g));
    if (kind != 0 || g->state == JOINT_BEAM_SPLICE || (g->state == JOINT_FRAME_CORNER && g->variant == 3))
        return 0.0;
    const double L = Column_Web_Plate_Length(*g, model);
    // Deductions larger than the available room give 0 instead of a negative length.
    return L > 0.0 ? L : 0.0;
}

double Joint_Calc_Side_Web_Plate_Length(const Joint_Geom_Rec *g, int side)
{
    if (!Valid_Side(g, side) || g->state == JOINT_BEAM_SPLICE ||
        (g->state == JOINT_FRAME_CORNER && g->variant == 3))
        return 0.0;
    const double L = Side_Web_Plate_Length(*g, side);
    return L > 0.0 ? L : 0.0;
}

double Joint_Calc_Corner3_Angle(double column_h, double beam_h, double theta, double *psi)
{
    if (psi) *psi = 0.0;
    if (!(beam_h > 0.1)) return 0.0;
    // For a horizontal beam tan psi is just column_h / beam_h: depths of 400 and 300 give psi =
    // 53.1° and a result of 36.9°, both returned in radians.
    const double p = std::atan((column_h / std::cos(theta) - std::tan(theta) * beam_h) / beam_h);
    if (psi) *psi = p;
    return M_PI / 2.0 - (theta + p);
}

double Joint_Corner3_Plate_Angle(const Joint_Geom_Rec *geom, int side)
{
    if (!geom || side < 0 || side > 1) return 0.0;
    const Joint_Side_Rec &s = geom->side[side];
    // A stored angle within 0.001 of zero counts as not yet derived and is computed below.
    if (std::fabs(s.derived_angle) > 0.001) return s.derived_angle;
    const double theta = std::fabs(s.incl_deg) > 0.1 ? s.incl_deg * M_PI / 180.0 : 0.0;
    return Joint_Calc_Corner3_Angle(geom->column.h, s.section.h, theta, nullptr) * 180.0 / M_PI;
}
