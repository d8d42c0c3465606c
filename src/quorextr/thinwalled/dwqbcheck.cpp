// Stress-point tables of the section check.
#include "quorextr/thinwalled/dwqbcheck.h"

#include <cmath>

#include "quorextr/thinwalled/dwqbpoint.h"
#include "quorextr/thinwalled/dwqbtopo.h"
#include "quorextr/thinwalled/dwqbvals.h"

// Tabulates coordinates and stress factors per unit internal force at eleven stations along a line
// and three points per station, in one global set of tables. The entry function reads the compact
// table, the section values and the model's lines, so these must be current before the call. It
// clamps the line count, writes the header and hands over to one of two fillers: one evaluates the
// outline segments and the shear and warping functions, the other works from node coordinates and
// the flows sampled on the lines. Both write the same layout through the same index.
Sclass_Stress_Point_Tables sclass_stress_point_tables;

namespace {

int Index(int l, int i, int k) { return 33 * l + 3 * i + k; }

// Takes xi = -1 to from and +1 to to, also when from is the larger; xi = 0 between -0.9 and 1
// gives 0.05.
double Map(double xi, double from, double to) { return ((to - from) * xi + (from + to)) / 2; }

bool Usable(const DWQB_Segment_Rec &g) { return (g.flags & DWQB_SEG_SET) && !(g.flags & DWQB_SEG_UNUSED); }

// Point of the face running through the segments first..last (a face of
// three segments, in order) at the line's local x.
void Face_Point(const DWQB_Line_Rec *l, const int segs[3], bool left, double x, double *y, double *z)
{
    // The last segment is the fallback when neither of the first two is usable and reaches x.
    const DWQB_Segment_Rec *use = &l->seg[segs[2]];
    for (int k = 0; k < 2; ++k) {
        const DWQB_Segment_Rec &g = l->seg[segs[k]];
        // Segments are tried from node a towards node b. Those of the left face run the other way,
        // so their end nearer to b is x_from.
        const double far_end = left ? g.x_from : g.x_to;
        if (Usable(g) && far_end >= x) {
            use = &g;
            break;
        }
    }
    const double lo = std::fmin(use->x_from, use->x_to), hi = std::fmax(use->x_from, use->x_to);
    // Clamping keeps the point on the chosen segment when x falls in a gap beside it.
    const double xc = std::fmin(std::fmax(x, lo), hi);
    const double w = use->x_to - use->x_from;
    // Converts the line's x to the segment's own -1 to +1. For a left segment from 0.5 to -0.5, x
    // = 0.25 gives (0.5 - 0) / -1 = -0.5; a segment without extent uses its middle.
    const double u = w == 0 ? 0 : (2 * xc - (use->x_from + use->x_to)) / w;
    (void)DWQB_Line_Point_At(u, use, y, z); // use is one of the line's segments
}

void Fill_Header(Sclass_Stress_Point_Tables &T, int n)
{
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    T.lines = n;
    T.stations = 11 * n;
    T.points = 33 * n;
    T.alpha = v.alpha;
    T.y_s = v.y_s;
    T.z_s = v.z_s;
    T.y_M = v.y_M;
    T.z_M = v.z_M;
    T.cos_alpha = std::cos(v.alpha);
    T.sin_alpha = std::sin(v.alpha);
}

// The caller's value replaces the computed one only when its option bit is set and it is positive.
double Given_Or(double computed, int bit, double given)
{
    return (dwqb_engine.options & bit) && given > 0 ? given : computed;
}

[[nodiscard]] int Fill_Topology(Sclass_Stress_Point_Tables &T, int n)
{
    const DWQB_Compact_Table_Rec &c = dwqb_compact_table;
    const DWQB_Engine_State_Rec &e = dwqb_engine;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    static const int left[3] = {8, 7, 6}, right[3] = {1, 2, 3};
    for (int l = 0; l < n; ++l) {
        DWQB_Line_Rec *line = DWQB_Find_Line(c.line_id[l]);
        if (!line) return 10;
        const bool plain = line->type == 1;
        for (int i = 0; i < SCLASS_STATIONS; ++i) {
            const double xi = 0.2 * i - 1;
            double py[3], pz[3];
            // Axis and faces are each stretched over their own x range, so the three points of a
            // station need not share the same x.
            DWQB_Axis_Offset_Point(Map(xi, line->seg[0].x_from, line->seg[4].x_to), 0, &line->axis, &py[0],
                                   &pz[0]);
            Face_Point(line, left, true, Map(xi, line->seg[8].x_to, line->seg[6].x_from), &py[1], &pz[1]);
            Face_Point(line, right, false, Map(xi, line->seg[1].x_from, line->seg[3].x_to), &py[2], &pz[2]);
            double q[5] = {0, 0, 0, 0, 0}, qs[5] = {0, 0, 0, 0, 0}, w[5] = {0, 0, 0, 0, 0},
                   ws[5] = {0, 0, 0, 0, 0};
            // line and the value arrays are not null: the calls cannot fail
            (void)DWQB_Line_Shear_Values(line, 1, q, xi, 0, 0);
            (void)DWQB_Line_Shear_Values(line, 1, qs, xi, 0, 1);
            (void)DWQB_Line_Warping_Values(line, 2, w, xi, 0, 0, 0);
            (void)DWQB_Line_Warping_Values(line, 2, ws, xi, 0, 0, 1);
            T.q_1[11 * l + i] = q[0];
            T.q_2[11 * l + i] = q[1];
            T.q_w[11 * l + i] = w[3];
            if (i == 0) {
                T.q_T[l] = q[2];
                // The end ordinates are also written back to the model's line, so this filler
                // changes the model as well as the tables.
                T.omega_a[l] = line->omega_a = w[0];
            }
            if (i == 10) T.omega_b[l] = line->omega_b = w[0];
            const double cT = Given_Or(v.I_T, DWQB_OPT_GIVEN_IT, e.saved.I_T);
            // Torsion stress at the face per unit moment, thickness over torsion constant: qs[4] =
            // 0.5 and cT = 4 give 2 / 4 = 0.5. A zero divisor gives 0.
            const double c_face = cT > 0 ? (qs[4] != 0 ? 1 / qs[4] : 0) / cT : 0;
            const double Iw = Given_Or(v.I_omega, DWQB_OPT_GIVEN_IW, e.saved.I_omega);
            for (int k = 0; k < 3; ++k) {
                const int j = Index(l, i, k);
                // Lines of type 1 keep these zeros and so get no normal-stress factors from axial
                // force or bending.
                double f[3] = {0, 0, 0};
                // f is a local array: the call cannot fail
                if (!plain) (void)DWQB_Point_Stress_Factors(f, py[k], pz[k]);
                T.point[SCLASS_Y][j] = py[k];
                T.point[SCLASS_Z][j] = pz[k];
                T.point[SCLASS_OMEGA][j] = w[0];
                T.point[SCLASS_T][j] = w[4] != 0 ? 1 / w[4] : 0;
                T.point[SCLASS_F_N][j] = f[0];
                T.point[SCLASS_F_XI][j] = f[1];
                T.point[SCLASS_F_ETA][j] = f[2];
                T.point[SCLASS_F_B][j] = Iw > 0 ? w[0] / Iw : 0;
                T.point[SCLASS_F_V1][j] = qs[0];
                T.point[SCLASS_F_V2][j] = qs[1];
                // The circulation part is the same across the thickness; the face part is
                // subtracted on the left, added on the right and absent on the axis.
                T.point[SCLASS_F_T][j] = qs[2] + (k == 1 ? -c_face : (k == 2 ? c_face : 0));
                T.point[SCLASS_F_TW][j] = ws[3];
            }
        }
    }
    return 0;
}

[[nodiscard]] int Fill_Plain(Sclass_Stress_Point_Tables &T, int n)
{
    const DWQB_Compact_Table_Rec &c = dwqb_compact_table;
    const DWQB_Section_Values_Rec &v = dwqb_section_values;
    const double ca = std::cos(v.alpha), sa = std::sin(v.alpha);
    for (int l = 0; l < n; ++l) {
        const DWQB_Line_Rec *line = DWQB_Find_Line(c.line_id[l]);
        if (!line) return 10;
        const double t = c.line_t[l], it = t > 0 ? 1 / t : 0;
        T.q_T[l] = line->q_T;
        T.omega_a[l] = line->omega_a;
        T.omega_b[l] = line->omega_b;
        const int ia = c.line_node_a[l], ib = c.line_node_b[l];
        // These are positions in the node arrays of the compact table, not node ids, so they are
        // checked before use.
        if (ia < 0 || ia >= DWQB_COMPACT_MAX || ib < 0 || ib >= DWQB_COMPACT_MAX) return 10;
        const double ya = c.node_y[ia], za = c.node_z[ia];
        const double dy = c.node_y[ib] - ya, dz = c.node_z[ib] - za;
        const double len = std::sqrt(dy * dy + dz * dz);
        // Half the thickness along the left normal (-dz, dy). A plate from (0, 0) to (10, 0) with
        // t = 2 gives (0, 1); a line without length gets no offset.
        const double hy = len > 0 ? t / 2 * -dz / len : 0, hz = len > 0 ? t / 2 * dy / len : 0;
        const double h_xi = hy * ca + hz * sa, h_eta = hz * ca - hy * sa;
        for (int i = 0; i < SCLASS_STATIONS; ++i) {
            // The line's sampled flows enter the tables with reversed sign.
            const double q1 = -line->q_y[i], q2 = -line->q_z[i], qw = -line->q_w[i];
            T.q_1[11 * l + i] = q1;
            T.q_2[11 * l + i] = q2;
            T.q_w[11 * l + i] = qw;
            // Station i lies at i tenths of the way from node a to node b, matching the sample
            // positions of the line's flows.
            const double y = ya + 0.1 * i * dy, z = za + 0.1 * i * dz;
            const double w = line->omega_a + 0.1 * i * (line->omega_b - line->omega_a);
            const double ry = y - v.y_s, rz = z - v.z_s;
            const double xi = ry * ca + rz * sa, eta = rz * ca - ry * sa;
            const double px[3] = {y, y + hy, y - hy}, pz[3] = {z, z + hz, z - hz};
            // The face offsets turned into the principal axes, so that bending factors differ
            // between the faces and the axis.
            const double deta[3] = {0, h_eta, -h_eta}, dxi[3] = {0, h_xi, -h_xi};
            const double tT = v.I_T != 0 ? t / v.I_T : 0;
            for (int k = 0; k < 3; ++k) {
                const int j = Index(l, i, k);
                T.point[SCLASS_Y][j] = px[k];
                T.point[SCLASS_Z][j] = pz[k];
                T.point[SCLASS_OMEGA][j] = w;
                T.point[SCLASS_T][j] = t;
                T.point[SCLASS_F_N][j] = v.A != 0 ? 1 / v.A : 0;
                T.point[SCLASS_F_XI][j] = v.I_xi != 0 ? (eta + deta[k]) / v.I_xi : 0;
                T.point[SCLASS_F_ETA][j] = v.I_eta != 0 ? -(xi + dxi[k]) / v.I_eta : 0;
                // A warping constant within 1e-10 of zero counts as none, which avoids huge
                // factors from rounding residue.
                T.point[SCLASS_F_B][j] = std::fabs(v.I_omega) > 1e-10 ? w / v.I_omega : 0;
                // The y and z flows are combined by the principal angle and divided by the
                // thickness; with alpha = 0 this is just q1 / t.
                T.point[SCLASS_F_V1][j] = (ca * q1 + sa * q2) * it;
                T.point[SCLASS_F_V2][j] = (ca * q2 - sa * q1) * it;
                T.point[SCLASS_F_T][j] = line->q_T * it + (k == 1 ? -tT : (k == 2 ? tT : 0));
                T.point[SCLASS_F_TW][j] = qw * it;
            }
        }
    }
    return 0;
}

} // namespace

int DWQB_Fill_Check_Stress_Points(void)
{
    Sclass_Stress_Point_Tables &T = sclass_stress_point_tables;
    const int count = dwqb_compact_table.line_count;
    // A negative count becomes 0, and a count above the table size is cut to it.
    const int n = count < 0 ? 0 : (count > SCLASS_MAX_LINES ? SCLASS_MAX_LINES : count);
    // The header is written before either filler runs, so it holds the full line count even when a
    // filler stops with 10.
    Fill_Header(T, n);
    if (!DWQB_Topology_Switch_Allowed()) return Fill_Plain(T, n);
    return Fill_Topology(T, n);
}
