// Geometry helpers of the moment joint.
#include "stahl_ec3/anschluss/geometrie.h"

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/anschluss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double Joint_Calc_Flange_Outstand(const Xsect_Rec *s)
{
    // Half the flange width beside the web: flanges of 200 and a web of 10 give 95, and a lower
    // flange of 220 takes off 20 before halving, which gives 85.
    if (!s) return 0.0;
    const double c = ((s->b_fo - s->t_w) + std::min(s->b_fo - s->b_fu, 0.0)) / 2.0;
    return c > 0.0 ? c : 0.0;
}

double Joint_Calc_Web_Clear_Height(const Xsect_Rec *s, double a, double t)
{
    if (!s) return 0.0;
    if (t < 0.1) t = s->t_w;
    double top = 0.0, bottom = 0.0;
    Xsect_Get_Corner_Sizes(s, &top, &bottom, nullptr);
    // A weld outside these limits counts as none and the corner size alone governs. With h = 300,
    // flanges of 10, corners of 15 and a = 5 the weld leg of 7.07 stays below 15 and the result is
    // 250.
    const double weld = (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
    return s->h - s->t_fo - s->t_fu - std::max(top, weld) - std::max(bottom, weld);
}

double Joint_Calc_Haunch_Height(double length, double beam_deg, double haunch_deg, char *text)
{
    // This exit leaves text untouched, so a caller that prints the buffer has to preset it. 1000
    // mm at 0° and 10° gives 176.3 mm.
    if (std::fabs(haunch_deg - beam_deg) <= 0.1 || length <= 0.1) return 0.0;
    const double rad = M_PI / 180.0;
    const double h_v = length * (std::tan(haunch_deg * rad) - std::tan(beam_deg * rad));
    if (text)
        snprintf(text, 200,
                 "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = %.1lf mm",
                 "╬/.╬r", h_v);
    return h_v;
}

namespace {

constexpr double DEG = 0.017453292519943295;

double Beam_Angle(const Joint_Side_Rec &s) { return s.inclined ? s.incl_deg * DEG : 0.0; }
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
        // Haunches on both flanges add their full height; the flag stays set even when the angles
        // are too close to add anything.
        if (std::fabs(s.haunch_incl_deg - (s.inclined ? s.incl_deg : 0.0)) > 0.1 && s.haunch_length > 0.1)
            d += s.haunch_length * (std::tan(a_v) - std::tan(a_b));
        return d;
    }
    if (corner) return d;
    // The haunch on one flange shifts the axis along the mean angle m. For z_s = 150, h = 300, a
    // length of 1000 and angles of 0° and 10°, r is 986.9 and the depth 150 + 986.9 · tan 5° =
    // 236.3.
    const double m = (a_v + a_b) / 2;
    const double r = s.haunch_length - std::sin(m) * (x.h - x.z_s) / std::cos((a_v - a_b) / 2);
    return d + r * std::sin(m) / std::cos(m) - r * std::tan(a_b);
}

} // namespace

// Only an offset below -0.1 widens the extent: t = 10 with offset -20 gives 15, with 0 or +20 it
// gives 5.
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
    const double bottom = s->h - s->z_s - g;
    if (stream && level > 1) Doc_Printf(stream, "%sInnerer Hebelarm z = %.1lf mm\n", doc_message_prefix, z);
    // The two parts add up to z: h = 300, z_s = 150 and flanges of 10 without offsets give 290 =
    // 145 + 145.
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
    // A result block brings its own row count, pitches and bolt numbers; without one the input
    // values of the side are used.
    if (b) {
        m = b->tension_row_count;
        u = b->plate_ext_b;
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
    m = std::min(m, static_cast<int>(JOINT_MAX_ROWS));
    if (m <= 0 || n <= 0) return 0.0;
    // r is the level of the current row above the middle of the lower flange extent. With h_p =
    // 340, u = 20, t_f = 10, e = 50 and a pitch of 100 the rows lie at 265 and 165; bolts of 4 and
    // 2 at n = 2 weigh 2 and 1, giving 231.7.
    double r = h_p - u - Joint_Calc_Half_Extent(t_f, u) - e, sum_w = 0.0, sum = 0.0;
    for (int k = 0; k < m; k++) {
        if (k > 0) r -= pitch[k - 1];
        const double w = static_cast<double>(bolts[k]) / n;
        sum_w += w;
        sum += w * r;
    }
    return sum_w > 0.001 ? sum / sum_w : 0.0;
}

double Joint_Calc_Side_Length_At_Joint(const Joint_Side_Rec *s, int no_haunch)
{
    if (!s) return 0.0;
    bool both = false;
    // The zeroed copy has no haunch, so Side_Depth returns just the centroid depth along the
    // inclined cut.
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
    const bool corner = g->state == JOINT_FRAME_CORNER && g->variant == 2;
    double d[2];
    for (int i = 0; i < 2; i++) {
        const Joint_Side_Rec &s = g->side[i];
        bool both = false;
        d[i] = Side_Depth(s, corner, &both) + (i == 1 ? g->side_offset : 0.0);
        if (both) continue;
        // Carried to the column's centroid axis along half the angle sum.
        const double b_deg = s.inclined ? s.incl_deg : 0.0;
        // The factor is pi/360: it halves the sum of the angles in degrees and turns it into
        // radians, so 0° and 10° give 0.0873, or 5°.
        const double q = (b_deg + (s.haunched ? s.haunch_incl_deg : b_deg)) * 0.008726646259971648;
        if (std::fabs(q) > 0.001) {
            if (s.conn_type == JOINT_CONN_END_PLATE) d[i] += std::tan(q) * s.end_plate.t;
            d[i] += std::tan(q) * (i == 0 ? g->column.h - g->column.z_s : g->column.z_s);
        }
    }
    return d[1] - d[0];
}
