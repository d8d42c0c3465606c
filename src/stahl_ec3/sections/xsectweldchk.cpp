// Check of a profile weld group. The welds are taken as a line cross section:
// every welded slot is a straight line of length l and thickness a (the
// throat) on one face of the profile's outline, round sections one ring. The
// design forces at the profile's centroid are distributed onto the lines, the
// stresses evaluated at the end points of every line, and every point is
// checked as a weld of EN 1993-1-8 4.5.3 (directional or simplified method).
//
// Working units: forces kN, moments kNm, lengths mm, stresses N/mm².
#include "stahl_ec3/sections/xsectweldchk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "output/diagnose.h"
#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/elements/weld.h"
#include "stahl_ec3/elements/weldres.h"
#include "stahl_ec3/elements/weldrules.h"
#include "stahl_ec3/sections/xsectskizze.h"
#include "ui/plotpens.h"

namespace {

// One threshold for several units: below it a force (kN), a moment (kNm), a length, a section
// value or a stress counts as zero. It is also the tolerance of the equilibrium test in
// distribute, where it means 1 N or 1 Nm.
constexpr double TOL = 0.001;
enum { DIR_H = 0, DIR_V = 1, DIR_RING = 2 };
// The array has room for four points in both cases. A straight line fills p[0] and p[1] and leaves
// the other two at z = -1, which Point::used() reads as absent, so loops run over POINTS and skip
// what is not used.
enum { POINTS = 4 }; // a line has its two end points, a ring four

bool is_i_like(int type) { return Xsect_Is_In_Class(4, type) != 0; }
bool is_tee(int type) { return type == XSECT_T || type == XSECT_HALF_I; }
bool is_round(int type) { return type == XSECT_ROUND || type == XSECT_TUBE; }

// Where a slot's weld lies and which rules apply to it.
struct Slot_Geo {
    int slot = -1;
    int dir = DIR_H;
    // The line: fixed coordinate (e of a horizontal, d of a vertical line)
    // and its placement along: centred at `centre`, or starting at `start`
    // and running in direction `run` (+1 or -1).
    double fixed = 0.0;
    // A centred line keeps its middle whatever its length. The other kind is anchored at `start`,
    // and add_line works out the middle as start + run * l / 2: with start 130, run -1 and l = 100
    // the line reaches from 130 to 30 and its middle lies at 80. A weld shorter than its edge then
    // still begins at the web.
    bool centred = true;
    double centre = 0.0, start = 0.0;
    int run = 1;
    bool end_face = false; // flange tip or web end: all-round only, no checks
    bool rule = true;      // throat rule applies
    double t2 = 0.0;       // profile thickness of the throat rule
    int mode = 0;
    int hollow = 0;
    int lead = 0;  // slot whose throat an all-round weld takes
    int sign = 1;  // sense of a shear flow round the outline: +1 material below / right of the line
    double t_face; // profile thickness recorded for the weld check
};

// The slots of the type in building order; count returned.
int slot_layout(const Xsect_Rec &s, double c_o, double c_u, double r2, bool split, bool line_butt,
                Slot_Geo out[XSECT_WELD_SLOTS])
{
    // Coordinates in this table: d runs across from the profile's left edge, e down from its top
    // edge, both in mm and independent of the centroid. add_line turns them into distances from
    // the centroid. Lengths are not set here; they come from the edge table or the record in
    // build_lines.
    const double h = s.h, t_w = s.t_w, b_fo = s.b_fo, t_fo = s.t_fo, b_fu = s.b_fu, t_fu = s.t_fu;
    const double c_fo = s.c_fo, d_w = s.d_w;
    int n = 0;
    // A line across (fixed e of a horizontal, d of a vertical line) and its centre along.
    auto put = [&](int slot, int dir, double fixed, double centre, double t2, int sign,
                   double t_face) -> Slot_Geo & {
        Slot_Geo &g = out[n++];
        // The reset brings back the defaults, among them centred, lead 0 and no end face, so each
        // case below sets only what differs.
        g = Slot_Geo{};
        g.slot = slot, g.dir = dir, g.fixed = fixed, g.centre = centre, g.t2 = t2, g.sign = sign,
        g.t_face = t_face;
        return g;
    };
    auto H = [&](int slot, double e, double d_c, double t2, int sign, double t_face) -> Slot_Geo & {
        return put(slot, DIR_H, e, d_c, t2, sign, t_face);
    };
    auto V = [&](int slot, double d, double e_c, double t2, int sign, double t_face) -> Slot_Geo & {
        return put(slot, DIR_V, d, e_c, t2, sign, t_face);
    };
    // A vertical line from e1 towards e2.
    auto V_span = [&](int slot, double d, double e1, double e2, double t2, int sign,
                      double t_face) -> Slot_Geo & {
        Slot_Geo &g = V(slot, d, 0.0, t2, sign, t_face);
        // The run follows from the order of the two ends: e1 = 0 and e2 = 14 give a line starting
        // at 0 and growing downwards. The middle 0.0 handed to V is a placeholder that is not read
        // once centred is false.
        g.centred = false, g.start = e1, g.run = e2 >= e1 ? 1 : -1;
        return g;
    };
    // End faces take no share of the conventional shear areas and are used only by an all-round
    // weld that does not skip short edges.
    auto end = [](Slot_Geo &g) { g.end_face = true, g.rule = false; };
    switch (s.type) {
    case XSECT_FLAT: {
        // The bar's own thickness is the smaller of its dimensions: it sets
        // the throat rule and the strength band of the bar in the weld check.
        const double t2 = std::fmin(h, t_w);
        H(0, 0, t_w / 2, t2, 1, t2);
        H(3, h, t_w / 2, t2, -1, t2);
        V(1, 0, h / 2, t2, 1, t2);
        V(2, t_w, h / 2, t2, -1, t2);
        break;
    }
    case XSECT_ROUND:
    case XSECT_TUBE: {
        // A round bar's thickness is its diameter, a tube's its wall.
        const double t_own = s.type == XSECT_ROUND ? h : t_w;
        Slot_Geo &g = H(0, h / 2, h / 2, t_own, 1, t_own);
        g.dir = DIR_RING;
        g.hollow = s.type == XSECT_TUBE;
        break;
    }
    case XSECT_RHS:
        H(0, 0, b_fo / 2, t_fo, 1, t_fo).hollow = 1;
        H(3, h, b_fo / 2, t_fo, -1, t_fo).hollow = 1;
        V(1, 0, h / 2, t_w, 1, t_w).hollow = 1;
        V(2, b_fo, h / 2, t_w, -1, t_w).hollow = 1;
        break;
    case XSECT_ANGLE:
        H(0, h, b_fo / 2, t_fo, -1, t_fo);
        // The free inner edge reaches from b_fo - c_fo to b_fo - r2, which puts its middle at b_fo
        // - (c_fo + r2) / 2. With b_fo = 100, c_fo = 80 and r2 = 5 it spans 20 to 95, has length
        // 75 and its middle at 57.5, in agreement with the edge table's c_fo - r2.
        H(1, h - t_fo, b_fo - (c_fo + r2) / 2, t_fo, 1, t_fo);
        end(V_span(8, b_fo, h - t_fo + r2, h, 0, -1, t_fo));
        V(2, 0, h / 2, t_w, 1, t_w);
        V(6, t_w, (d_w + r2) / 2, t_w, -1, t_w);
        end(H(9, 0, (t_w - r2) / 2, 0, 1, t_w));
        break;
    case XSECT_C:
    case XSECT_U:
        H(0, 0, b_fo / 2, t_fo, 1, t_fo);
        H(1, t_fo, b_fo - (c_fo + r2) / 2, t_fo, -1, t_fo);
        end(V_span(8, b_fo, 0, t_fo - r2, 0, -1, t_fo));
        V(2, 0, h / 2, t_w, 1, t_w).mode = 1;
        V(6, t_w, t_fo + c_o + d_w / 2, t_w, -1, t_w).mode = 1;
        H(3, h, b_fo / 2, t_fo, -1, t_fo);
        H(4, h - t_fo, b_fo - (c_fo + r2) / 2, t_fo, 1, t_fo);
        end(V_span(9, b_fo, h - (t_fo - r2), h, 0, -1, t_fo));
        break;
    case XSECT_T:
    case XSECT_HALF_I: {
        const double a_x = b_fo / 2;
        H(0, 0, a_x, t_fo, 1, t_fo);
        // Slots 12 and 13 exist only under split and are the second halves of the flange faces.
        // They start on the same middle as slots 0 and 3; build_lines halves the length and moves
        // the two halves apart to the left and right of the web axis.
        if (split) H(12, 0, a_x, t_fo, 1, t_fo);
        H(1, t_fo, (c_fo + r2) / 2, t_fo, -1, t_fo);
        H(5, t_fo, b_fo - (c_fo + r2) / 2, t_fo, -1, t_fo);
        end(V_span(8, 0, 0, t_fo - r2, 0, 1, t_fo));
        end(V_span(10, b_fo, 0, t_fo - r2, 0, -1, t_fo));
        Slot_Geo &l = V(2, a_x - t_w / 2, t_fo + c_o + d_w / 2, t_w, 1, t_w);
        l.mode = 1, l.lead = 2;
        Slot_Geo &r = V(6, a_x + t_w / 2, t_fo + c_o + d_w / 2, t_w, -1, t_w);
        r.mode = 1, r.lead = 2;
        Slot_Geo &e = H(9, h, a_x, 0, -1, t_w);
        end(e);
        e.lead = 2;
        break;
    }
    case XSECT_Z:
        // The flange of a Z reaches from its tip to the far face of the web, a length of (b_fo +
        // t_w) / 2. With b_fo = 100 and t_w = 10 the top flange covers 0 to 55 with its middle at
        // 27.5, the bottom flange 45 to 100 with its middle at 72.5.
        H(0, 0, (b_fo + t_w) / 4, t_fo, 1, t_fo);
        H(1, t_fo, (c_fo + r2) / 2, t_fo, -1, t_fo);
        end(V_span(8, 0, 0, t_fo - r2, 0, 1, t_fo));
        V_span(2, (b_fo - t_w) / 2, t_fo + c_o, h, t_w, 1, t_w).mode = 1;
        V_span(6, (b_fo + t_w) / 2, 0, h - t_fo - c_o, t_w, -1, t_w).mode = 1;
        H(3, h, 3 * b_fo / 4 - t_w / 4, t_fo, -1, t_fo);
        H(4, h - t_fo, b_fo - (c_fo + r2) / 2, t_fo, 1, t_fo);
        end(V_span(9, b_fo, h - (t_fo - r2), h, 0, -1, t_fo));
        break;
    case XSECT_I:
    case XSECT_H:
    case XSECT_DIL:
    case XSECT_S:
    case XSECT_W: {
        // Half the wider flange, so that flanges of unequal width stay centred on the web. With
        // b_fo = 200 and b_fu = 300 the axis lies at 150 and the top flange tips at 50 and 250.
        const double a_x = std::fmax(b_fo, b_fu) / 2;
        // In line mode fully penetrated butt welds stand for the profile's
        // plates themselves: their lines lie in the middle of the top and of
        // the bottom flange and, for the web (slot 2), on the web's axis, so
        // that the line section has the profile's own centroid and axes.
        H(0, line_butt ? t_fo / 2 : 0, a_x, t_fo, 1, t_fo);
        if (split) H(12, 0, a_x, t_fo, 1, t_fo);
        Slot_Geo &i1 = H(1, t_fo, 0, t_fo, -1, t_fo);
        // Anchored at the web root and running outwards to the tip, so that a given length shorter
        // than the edge leaves the tip unwelded and not the root. Slots 5, 4 and 7 are built the
        // same way.
        i1.centred = false, i1.start = a_x - t_w / 2 - c_o, i1.run = -1;
        Slot_Geo &i5 = H(5, t_fo, 0, t_fo, -1, t_fo);
        i5.centred = false, i5.start = a_x + t_w / 2 + c_o, i5.run = 1;
        end(V_span(8, a_x - b_fo / 2, 0, t_fo - r2, 0, 1, t_fo));
        end(V_span(10, a_x + b_fo / 2, 0, t_fo - r2, 0, -1, t_fo));
        Slot_Geo &wl = V(2, line_butt ? a_x : a_x - t_w / 2, t_fo + c_o + d_w / 2, t_w, 1, t_w);
        wl.mode = 1, wl.lead = 2;
        Slot_Geo &wr = V(6, a_x + t_w / 2, t_fo + c_o + d_w / 2, t_w, -1, t_w);
        wr.mode = 1, wr.lead = 2;
        H(3, line_butt ? h - t_fu / 2 : h, a_x, t_fu, -1, t_fu).lead = 3;
        if (split) H(13, h, a_x, t_fu, -1, t_fu).lead = 3;
        Slot_Geo &i4 = H(4, h - t_fu, 0, t_fu, 1, t_fu);
        i4.centred = false, i4.start = a_x - t_w / 2 - c_u, i4.run = -1, i4.lead = 3;
        Slot_Geo &i7 = H(7, h - t_fu, 0, t_fu, 1, t_fu);
        i7.centred = false, i7.start = a_x + t_w / 2 + c_u, i7.run = 1, i7.lead = 3;
        Slot_Geo &e9 = V_span(9, a_x - b_fu / 2, h - (t_fu - r2), h, 0, 1, t_fu);
        end(e9);
        e9.lead = 3;
        Slot_Geo &e11 = V_span(11, a_x + b_fu / 2, h - (t_fu - r2), h, 0, -1, t_fu);
        end(e11);
        e11.lead = 3;
        break;
    }
    default:
        return 0;
    }
    return n;
}

// Lines of a closed weld ring round the outline of the type.
int ring_count(int type)
{
    switch (type) {
    case XSECT_FLAT:
    case XSECT_ANGLE:
    case XSECT_RHS:
        return 4;
    case XSECT_C:
    case XSECT_U:
    case XSECT_Z:
        return 6;
    case XSECT_T:
    case XSECT_HALF_I:
        return 5;
    default:
        return is_i_like(type) ? 8 : -1;
    }
}

// One place where stresses are evaluated. sx is the normal stress, ty and tz the shear of a
// straight line, tt the tangential shear of a ring and tT the torsion share alone, all in N/mm². y
// and z have different origins, so a distance in z from the centroid is p.z - z_s.
struct Point {
    double y = 0.0, z = -1.0; // y' from the profile's centroid, z' from its top edge; z' -1 absent
    double sx = 0.0, ty = 0.0, tz = 0.0, tt = 0.0, tT = 0.0;
    bool contact = false;
    bool used() const { return z > -TOL; }
    // Tells whether the point has a stress worth checking or printing. Points without one are
    // passed over, so a line with no stressed point keeps a utilisation of 0.
    bool any() const
    {
        return std::fabs(sx) > TOL || std::fabs(ty) > TOL || std::fabs(tz) > TOL || std::fabs(tt) > TOL;
    }
};

// One weld of the group with its section values, end points and share of the forces. y and z are
// the middle of the line from the profile's centroid, while e_c and the z of the points count from
// the top edge. Its forces are N and N·mm, whereas those of Check are kN and kNm; the factors 1e3
// and 1e6 in distribute bridge the two.
struct Line {
    bool used = false;
    Slot_Geo g;
    int number = 0;
    bool mirrored = false;
    int mirror_no = 0;
    double t = 0.0, a = 0.0, l = 0.0, A = 0.0, y = 0.0, z = 0.0, Iy = 0.0, Iz = 0.0;
    double e_c = 0.0; // centre from the top edge
    Point p[POINTS];
    double N = 0.0, My = 0.0, Mz = 0.0, Vy = 0.0, Vz = 0.0; // N and N·mm
    double U = 0.0;
};

// Working state of one run: the options of the report, the case's forces in kN and kNm, and the
// values of the line section. The lines themselves live elsewhere and are reached through the
// span, so a copy of this struct still works on the same lines until its span is set anew.
struct Check {
    Xsect_Weld_Group_Rec *rec;
    FILE *doc;
    int detail, print_limits, sketch, print_split;
    const char *word, *words, *list_heading;
    bool symmetric = false;
    bool round = false;
    double N = 0, My = 0, Mz = 0, Vy = 0, Vz = 0, Mx = 0;
    std::span<Line> line;        // the lines by slot
    int order[XSECT_WELD_SLOTS]; // slots in the order of their weld numbers 1 to 12
    int order_n = 0;
    // Sums gathered by add_line, first about the profile's centroid. Sy is the sum of A * z and Sz
    // that of A * y; setup_layout uses them to find the line section's centroid and then shifts
    // Iwy, Iwz and Iwyz to it. Awy holds the horizontal faces and Awz the vertical ones, as the
    // conventional shear split needs them.
    double Aw = 0, Awy = 0, Awz = 0, Sy = 0, Sz = 0, Iwy = 0, Iwz = 0, Iwyz = 0, a_min = 0;
    int count = 0;
    double Wt = 0, yw = 0, zw = 0, sum_l = 0;
    double tauT = 0;
    double tau_y_conv = 0, tau_z_conv = 0;
};

const char *P() { return doc_message_prefix; }

void indent(FILE *doc, double by)
{
    // Every indentation is relative and has to be taken back with the opposite amount on each way
    // out of the caller.
    if (doc) Doc_Set_Left_Indent(Doc_Get_Left_Indent() + by);
}
void space(FILE *doc)
{
    if (doc) Doc_Add_Space(0.3);
}
void tabs_cm(FILE *doc, std::initializer_list<double> pos)
{
    if (!doc) return;
    // Room for eight stops, with no test of the list's length; the longest list passed in this
    // code has six.
    double v[8];
    int n = 0;
    for (double p : pos) v[n++] = p;
    Doc_Set_Tabs(1, nullptr, v, n);
}
// Tabs in the report's own grid: the left indent / 0.3 plus the offsets.
void tabs_grid(FILE *doc, double extra_cm, std::initializer_list<double> offsets)
{
    if (!doc) return;
    // Converts the indent from cm into grid steps of 0.3 cm: an indent of 1.5 cm is step 5, so an
    // offset of 7 puts the tab at step 12.
    const double i = (Doc_Get_Left_Indent() + extra_cm) / 0.3;
    double v[8];
    int n = 0;
    for (double o : offsets) v[n++] = i + o;
    Doc_Set_Tabs(2, nullptr, v, n);
}

// ---------------------------------------------------------------------------
// Lines of the weld group.

void add_line(Check &c, const Slot_Geo &g, double a, double l)
{
    const Xsect_Rec &s = c.rec->xsect;
    Line &ln = c.line[g.slot];
    // Whatever the slot held before is discarded, so a slot carries at most one line. The sums in
    // Check only grow, however; build_lines must therefore start from a Check whose sums are still
    // zero.
    ln = Line{};
    ln.used = true;
    ln.g = g;
    ln.number = c.rec->weld_no[g.slot];
    ln.a = a;
    ln.l = l;
    const bool line_mode = c.rec->line_mode < 0;
    // The thickness the weld check takes for the second part, the profile:
    // its strength band follows from its own thickness, never the plate's.
    ln.t = g.t_face;
    if (g.dir == DIR_RING) {
        const double r = s.h / 2;
        // Thin ring on the profile's radius. For r = 50 and a = 4 the area is 1257 mm², the second
        // moment pi * r³ * a = 1 570 796 mm⁴ and the torsion modulus 2 * pi * r² * a = 62 832 mm³.
        ln.A = 2 * M_PI * r * a;
        ln.y = ln.z = 0.0;
        ln.e_c = s.z_s;
        c.Aw += ln.A;
        // Half the ring's area, pi * r * a: V divided by it gives the peak shear stress of a thin
        // ring, twice the mean, which ring_points then places at the ends of the diameter
        // perpendicular to the shear force.
        c.Awy += M_PI * r * a;
        c.Awz += M_PI * r * a;
        c.Iwy += M_PI * r * r * r * a;
        c.Iwz += M_PI * r * r * r * a;
        c.Wt = 2 * M_PI * r * r * a;
    } else {
        double d, e;
        if (g.dir == DIR_H) {
            e = g.fixed;
            d = g.centred ? g.centre : g.start + g.run * l / 2;
        } else {
            d = g.fixed;
            e = g.centred ? g.centre : g.start + g.run * l / 2;
        }
        // y runs against d, and y_s is the negative distance of the centroid from the left edge.
        // With y_s = -150 a line at d = 0 gets y = 150 and one at d = 150 gets y = 0. The sketch
        // undoes this by drawing at cx - y.
        ln.y = -(d + s.y_s);
        ln.z = e - s.z_s;
        ln.e_c = e;
        ln.A = l * a;
        if (g.dir == DIR_H) {
            ln.Iz = a * l * l * l / 12;
            // The second moment about the line's own long axis is counted only in line mode. For l
            // = 300 and a = 10 it is 25 000 mm⁴ against 22 500 000 mm⁴ the other way. Where it is
            // 0, line_points leaves the bending term out, so a weld has no stress varying across
            // its throat.
            ln.Iy = line_mode ? l * a * a * a / 12 : 0.0;
            // Only faces parallel to the shear force count, and end faces are left out.
            // line_points adds the conventional shear stress to exactly the same faces; if the two
            // conditions differed, the stresses would no longer add up to the force.
            if (!g.end_face) c.Awy += ln.A;
            ln.p[0].y = ln.y - l / 2, ln.p[1].y = ln.y + l / 2;
            ln.p[0].z = ln.p[1].z = e;
        } else {
            ln.Iy = a * l * l * l / 12;
            ln.Iz = line_mode ? l * a * a * a / 12 : 0.0;
            if (!g.end_face) c.Awz += ln.A;
            ln.p[0].y = ln.p[1].y = ln.y;
            ln.p[0].z = e - l / 2, ln.p[1].z = e + l / 2;
        }
        c.Aw += ln.A;
        c.Sy += ln.A * ln.z;
        c.Sz += ln.A * ln.y;
        // Parallel-axis terms about the profile's centroid, since the line section's own centroid
        // is not known until the last line has been added.
        c.Iwy += ln.Iy + ln.A * ln.z * ln.z;
        c.Iwz += ln.Iz + ln.A * ln.y * ln.y;
        c.Iwyz += ln.A * ln.y * ln.z;
    }
    c.sum_l += l;
    // The test on count lets the first line set the value; a_min starts at 0 and would otherwise
    // never be replaced.
    if (c.count == 0 || a < c.a_min) c.a_min = a;
    c.count++;
}

int mirror_of(int slot)
{
    // Maps a right-hand slot to its left-hand partner, and -1 for slots that are not the right
    // half of a pair. The halves 12 and 13 need no entry because find_symmetry gives up when the
    // flange faces are split.
    switch (slot) {
    case 5:
        return 1;
    case 6:
        return 2;
    case 7:
        return 4;
    case 10:
        return 8;
    case 11:
        return 9;
    default:
        return -1;
    }
}

// The symmetry shortcut of I-like sections.
void find_symmetry(Check &c)
{
    const Xsect_Weld_Group_Rec &r = *c.rec;
    if (!is_i_like(r.xsect.type) || r.no_symmetry) return;
    // Only N, M_y and V_z may act, since they load both sides of the web alike. The limits are
    // 0.01 kN and 0.01 kNm, and what lies below them is set to exactly 0 further down, so it takes
    // no part in the stresses.
    if (!(std::fabs(c.Mz) < 0.01 && std::fabs(c.Vy) < 0.01 && std::fabs(c.Mx) < 0.01)) return;
    if (r.shear_split == 2) return;
    const int pairs[3][2] = {{1, 5}, {2, 6}, {4, 7}};
    for (const auto &p : pairs) {
        if (!(std::fabs(r.a_w[p[0]] - r.a_w[p[1]]) < 0.01)) return;
        if (!(std::fabs(r.l_w[p[0]] - r.l_w[p[1]]) < 0.01)) return;
    }
    // The flag shortens the report only: mirrored lines still belong to the line section, carry
    // their share of the forces and are checked, but are printed as a reference to their partner.
    c.symmetric = true;
    c.Mz = c.Vy = c.Mx = 0.0;
}

// Constructive limits and the lines; false when a throat rule failed. With
// report the limits' lines go where the check's lines go (the document, the
// message boxes, the diagnostic sink); without it the rules are judged alone,
// nothing printed or filed, and ec3_hint tells whether a rule of EN 1993-1-8
// was not kept; refused (may be null) then takes the outcomes of the rules
// that refuse a weld, each with its weld's label.
[[nodiscard]] bool build_lines(Check &c, bool report, bool *ec3_hint,
                               Nachweis_Outcome_List *refused = nullptr)
{
    Xsect_Weld_Group_Rec &r = *c.rec;
    const Xsect_Rec &s = r.xsect;
    FILE *doc = c.doc;
    double c_o, c_u, r2;
    Xsect_Get_Corner_Sizes(&s, &c_o, &c_u, &r2);
    const bool split_type = is_tee(s.type) || is_i_like(s.type);
    const bool split = split_type && r.shear_split == 2;
    const bool line_butt = r.line_mode < 0 && r.weld_type == WELD_BUTT && r.full_pen == 1;
    Slot_Geo geo[XSECT_WELD_SLOTS];
    const int n = slot_layout(s, c_o, c_u, r2, split, line_butt, geo);
    double edge[XSECT_WELD_SLOTS];
    int codes[XSECT_WELD_SLOTS];
    Xsect_Weld_Group_Edge_Lengths(&s, edge, codes);
    // The edge table knows nothing of the halves, so they borrow the full length of the face they
    // belong to; it is divided by two further down.
    if (split) {
        edge[12] = edge[0];
        if (is_i_like(s.type)) edge[13] = edge[3];
    }

    Weld_Rec weld;
    Weld_Reset(&weld);
    weld.type = r.weld_type;
    weld.theta = r.angle;
    weld.full_penetration = r.full_pen;
    weld.full_length = r.ends_reduced ? 0 : 1;

    const bool heading = c.print_limits && c.detail >= 1 &&
                         (r.no_throat_check == 0 || (r.all_round == 0 && r.no_length_check == 0));
    if (heading) Doc_Printf(doc, "%s╬HKonstruktive Grenzwerte der Schweißnähte:\n", P());

    bool failed = false;
    for (int k = 0; k < n; ++k) {
        const Slot_Geo &g = geo[k];
        const int slot = g.slot;
        const bool half = slot == 12 || slot == 13;
        // An all-round weld takes the throat of the lead slot, and the halves 12 and 13 that of
        // slots 0 and 3. Single welds read their own slot, the halves included.
        double a = r.all_round ? r.a_w[half ? (slot == 12 ? 0 : 3) : g.lead] : r.a_w[slot];
        if (half && !r.all_round) a = r.a_w[slot];
        // Written as a negation so that a throat that is not a number also counts as no weld.
        if (!(a > 0.1)) continue;
        if (g.end_face && !(r.all_round && !r.skip_short)) continue;
        // An all-round weld on a flat bar that skips short edges keeps the long pair only. With h
        // = 100 and t_w = 10 slots 0 and 3 are passed over and the sides 1 and 2 stay; with h = 10
        // and t_w = 100 it is the other way round.
        if (s.type == XSECT_FLAT && r.all_round && r.skip_short) {
            const bool ends = slot == 0 || slot == 3;
            if (ends && s.h - 0.001 > s.t_w) continue;
            if (!ends && s.h - 0.001 < s.t_w) continue;
        }
        const bool mirrored = c.symmetric && mirror_of(slot) >= 0;
        FILE *out = mirrored ? nullptr : doc;
        const bool checked = !g.end_face && (!r.all_round || slot == g.lead || half);
        char label[64] = "";
        if (report || refused) std::snprintf(label, sizeof label, "%s %d: ", c.word, r.weld_no[slot]);
        if (checked && r.no_throat_check == 0) {
            const bool show_label = c.print_limits && out;
            // The label is printed and the vertical position restored, so the rule's own text
            // stands on the same line, moved right by 1.3 cm. That indent must be taken back both
            // where the weld is refused and where it passes.
            if (show_label) {
                OLI_storeYPosition(out, 0);
                Doc_Printf(out, "%s%s\n", P(), label);
                OLI_restoreYPosition(out, 0);
                indent(out, 1.3);
            }
            weld.a = a;
            bool not_kept = false;
            int violated = 0;
            if (report) {
                violated = Weld_Check_Throat_Rules(&weld, r.plate.t, g.t2, g.mode, g.hollow, out, 0, label,
                                                   c.print_limits);
            } else {
                Nachweis_Outcome_List judged;
                violated = Weld_Judge_Throat_Rules(&weld, r.plate.t, g.t2, g.mode, g.hollow, label,
                                                   NACHWEIS_NO_VERBOSE_MODE, judged);
                // Two things are read from the judged outcomes: the mark that raises the EC 3
                // hint, and the errors kept for the caller to explain the refusal. In the
                // reporting branch neither is collected, as the rules then print and file their
                // own lines.
                for (const Nachweis_Outcome_Rec &o : judged) {
                    if (o.mark == NACHWEIS_MARK_EC3) not_kept = true;
                    if (refused && o.kind == NACHWEIS_OUTCOME_ERROR) refused->push_back(o);
                }
            }
            if (not_kept && ec3_hint) *ec3_hint = true;
            Weld_Complete_Throat_Rules(&weld);
            // A round section whose weld breaks a throat rule fails like any
            // other: an empty ring must not read as a weld without load.
            if (violated) failed = true;
            // The refused weld is left out, but the loop goes on, so that the rules of the
            // remaining welds are judged and listed too. The caller learns of it through the
            // return value and must not use the incomplete line section.
            if (violated) {
                if (show_label) indent(out, -1.3);
                continue;
            }
            if (show_label) indent(out, -1.3);
        }
        double l;
        if (g.dir == DIR_RING) {
            l = M_PI * s.h;
        } else if (r.all_round) {
            l = half || (split && (slot == 0 || slot == 3)) ? edge[slot] / 2 : edge[slot];
        } else {
            l = r.l_w[slot] > 0.1 ? r.l_w[slot] : edge[slot];
            if (split && (slot == 0 || slot == 3 || half))
                l = r.l_w[slot] > 0.1 ? r.l_w[slot] / 2 : edge[slot] / 2;
            // Each free end costs one throat. The half of a split face has only one free end, the
            // other one meeting its twin: with l = 200 and a = 5 a whole face keeps 190, and two
            // halves keep 95 each, again 190 together.
            if (r.weld_type == WELD_FILLET && r.ends_reduced)
                l -= split && (slot == 0 || slot == 3 || half) ? a : 2 * a;
            // A weld too short to count is dropped without setting `failed`; the remaining lines
            // carry the forces alone. Both calls are given the same type, penetration, throat and
            // length, so the printed verdict goes with the one the layout was built on. All-round
            // welds do not pass through here.
            if (!r.no_length_check && !g.end_face &&
                (report ? Weld_Check_Effective_Length(r.weld_type, r.full_pen, a, l,
                                                      c.detail >= 1 ? out : nullptr, label, c.print_limits)
                        : Weld_Effective_Length_Verdict(r.weld_type, r.full_pen, a, l)))
                continue;
        }
        // The end deduction can use up a short weld: l = 8 with a = 5 gives -2. Such a line must
        // not reach add_line, where it would contribute a negative area.
        if (!(l > TOL)) continue;
        Slot_Geo placed = g;
        // The halves meet on the web axis. For a face 200 wide with its middle at 100 each half is
        // 100 long, and the middles move to 50 and 150. Halves shortened at their outer ends still
        // touch at 100.
        if (split && (slot == 0 || slot == 3)) placed.centre = g.centre - l / 2;
        if (half) placed.centre = g.centre + l / 2;
        add_line(c, placed, a, l);
        c.line[slot].mirrored = mirrored;
        if (mirrored) c.line[slot].mirror_no = r.weld_no[mirror_of(slot)];
    }
    if (c.print_limits && c.detail >= 2) space(doc);
    return !failed;
}

// End points into the profile's height.
void clamp_points(Check &c)
{
    const double h = c.rec->xsect.h;
    for (Line &ln : c.line) {
        if (!ln.used || ln.g.dir == DIR_RING) continue;
        for (Point &p : ln.p) {
            if (p.z < -0.5) continue; // absent
            // A point outside the height by no more than 0.1 mm is rounding and is moved onto the
            // edge: -0.05 becomes 0, as it would otherwise count as absent. A point further out is
            // marked absent and gets neither stress nor check. Points below -0.5 need no change,
            // since used() already rejects them.
            if (p.z < -0.1 || p.z > h + 0.1)
                p.z = -1.0;
            else if (p.z < 0)
                p.z = 0;
            else if (p.z > h)
                p.z = h;
        }
    }
}

// Slots in the order of their weld numbers 1 to 12, each number once.
void visit_order(Check &c)
{
    // Later passes go through `order` and not through the slots. A line numbered outside 1 to 12,
    // or one repeating a number already taken by a lower slot, does not enter it; run_check
    // compares the two counts and stops if a line was left out.
    c.order_n = 0;
    for (int no = 1; no <= 12; ++no)
        for (int s = 0; s < XSECT_WELD_SLOTS; ++s)
            if (c.line[s].used && c.line[s].number == no) {
                c.order[c.order_n++] = s;
                break;
            }
}

// ---------------------------------------------------------------------------
// Report pieces before the distribution.

// One line per weld number: its throat and length, or the weld it mirrors;
// `lead` stands before the weld word (a tab where the list stands beside the sketch).
void report_weld_list(Check &c, const char *lead = "")
{
    FILE *doc = c.doc;
    if (!doc) return;
    for (int no = 1; no <= 12; ++no) {
        int s = -1;
        // The numbers are unique within `order`, so at most one slot matches. A number no line has
        // is skipped without a gap in the list.
        for (int k = 0; k < c.order_n; ++k)
            if (c.line[c.order[k]].number == no) s = c.order[k];
        if (s < 0) continue;
        const Line &ln = c.line[s];
        Doc_Printf(doc, "%s%s%s %d: ", P(), lead, c.word, no);
        if (ln.mirrored)
            Doc_Printf(doc, "╬tsiehe %s %d", c.word, ln.mirror_no);
        else
            Doc_Printf(doc, "╬ta╬\\w╬r = %.1lf mm╬tl╬\\w╬r = %.1lf mm", ln.a, ln.l);
        Doc_Printf(doc, "\n");
    }
}

// Width and height of the calculation section by type (mm).
void sketch_extent(const Xsect_Rec &s, double *w, double *h)
{
    *w = s.b_fo, *h = s.h;
    // The defaults above fit channels, Z, T and hollow sections. An angle is drawn turned by 90
    // degrees, so its height becomes the width of the sketch; the mapping of the points in
    // draw_calculation_section turns them in the same way.
    if (is_i_like(s.type))
        *w = std::max(s.b_fo, s.b_fu);
    else if (s.type == XSECT_ANGLE)
        *w = s.h, *h = s.b_fo;
    else if (s.type == XSECT_FLAT)
        *w = s.t_w;
    else if (is_round(s.type))
        *w = s.h;
}

// The section sketch with the end points and welds drawn over it; returns
// the sketch's width on paper in cm, 0 when nothing was drawn.
double draw_calculation_section(Check &c)
{
    FILE *doc = c.doc;
    const Xsect_Rec &s = c.rec->xsect;
    Form_Init_Plot_Pens();
    double w, h;
    sketch_extent(s, &w, &h);
    Sketch_Xsect_Param_Rec param;
    Sketch_Init_Xsect_Param(&param);
    param.fill_pen = 5, param.line = 1, param.line_pen = 0, param.flip_vertical = 0;
    param.xsect = &s;
    OLI_storeYPosition(doc, 1);
    // The scale is in mm of the section per cm of paper and is used to convert margins, circles
    // and text offsets below. Without a usable scale nothing is drawn over the sketch and the
    // caller gets a width of 0.
    const double sc = Sketch_Draw_Xsect(&param, doc, 0, 1, 0);
    if (!(sc > 0.001)) return 0.0;
    OLI_restoreYPosition(doc, 1);
    // The window is laid over the sketch just drawn, from the stored position and at its scale,
    // with a margin of 0.4 cm on each side, so that the points fall on the outline.
    Plot_Begin_Window(doc, -0.4 * sc, h + 0.4 * sc, w + 0.4 * sc, -0.4 * sc, 1.0 / sc, 1.0 / sc, 0.0,
                      nullptr);
    Plot_Set_Extended_Mode(1);
    Plot_Begin_Element();
    Plot_Set_Filling(64);
    Util_Fprintf(plot_window.plot_doc_stream, " 7 %d\n", 10);
    // Where a point of the line section lies in the sketch.
    double cx = s.b_fo / 2.0;
    if (s.type == XSECT_FLAT)
        cx = s.t_w / 2.0;
    else if (s.type == XSECT_C || s.type == XSECT_U)
        cx = -s.y_s;
    else if (is_i_like(s.type))
        cx = std::max(s.b_fo, s.b_fu) / 2.0;
    else if (is_round(s.type))
        cx = s.h / 2.0;
    // Turns a point of the line section into sketch coordinates. y is counted from the centroid
    // and against the drawing direction, hence cx - y; z is already measured from the top edge.
    // For the turned angle the two axes change places.
    auto place = [&](const Point &p, double *x, double *y) {
        if (s.type == XSECT_ANGLE)
            *x = s.h - p.z, *y = s.b_fo + s.y_s + p.y;
        else
            *x = cx - p.y, *y = p.z;
    };
    const int pen = c.rec->weld_type == 0 ? 6 : 13;
    for (int k = 0; k < XSECT_WELD_SLOTS; ++k) {
        const Line &ln = c.line[k];
        if (!ln.used) continue;
        if (ln.g.dir == DIR_RING) {
            Form_Select_Plot_Pen(pen);
            Plot_Draw_Arc(cx, s.h / 2.0, s.h, 0, 360);
            continue;
        }
        double xs[POINTS], ys[POINTS];
        int drawn[POINTS], n = 0;
        for (int i = 0; i < POINTS; ++i) {
            if (!ln.p[i].used()) continue;
            place(ln.p[i], &xs[n], &ys[n]);
            // Keeps the point's own index, so the number printed in the sketch matches the point
            // number in the stress tables even when an earlier point of the line is absent.
            drawn[n++] = i;
        }
        if (n >= 2) {
            const int width = std::clamp((int)std::lround(ln.a * sc), 2, 5);
            Form_Plot_Line(xs[0], ys[0], xs[1], ys[1], pen, width);
            Form_Select_Plot_Pen(4);
            Plot_Printf((xs[0] + xs[1]) / 2.0 + 0.1 * sc, (ys[0] + ys[1]) / 2.0 + 0.1 * sc, 0, 3, "%d",
                        ln.number);
        }
        for (int i = 0; i < n; ++i) {
            Form_Select_Plot_Pen(pen);
            Plot_Fill_Circle(xs[i], ys[i], 0.1 * sc);
            Plot_Draw_Arc(xs[i], ys[i], 0.1 * sc, 0, 360);
            Plot_Printf(xs[i] + 0.05 * sc, ys[i] - 0.05 * sc, 2, 3, "%d", drawn[i]);
        }
    }
    Plot_End_Element();
    Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
    // Section width on paper plus the two margins: 300 mm at 50 mm per cm gives 6.8 cm.
    // report_sketch_and_list decides by it where the list of welds goes.
    return w / sc + 0.8;
}

// The sketch of the calculation section with the list of welds beside it.
void report_sketch_and_list(Check &c)
{
    FILE *doc = c.doc;
    const double width = draw_calculation_section(c);
    // Up to 13 cm the page has room for the list at the right: the position goes back to the top
    // of the sketch and the tabs start 1.2 cm beyond it. A wider sketch has the list below it, at
    // the left.
    const bool narrow = width < 13.0;
    double x = 0.4;
    if (narrow) {
        x = width + 1.2;
        OLI_restoreYPosition(doc, 1);
    } else {
        OLI_setYPositionCM(doc, 1, -0.7);
    }
    tabs_cm(doc, {x, x + 1.5, x + 4.0});
    OLI_setYPositionCM(doc, 1, is_i_like(c.rec->xsect.type) && c.rec->all_round ? 0.2 : 0.5);
    report_weld_list(c, "╬t");
    if (narrow) {
        OLI_setYPositionCM(doc, 4, 0.0);
        OLI_setYPositionCM(doc, 1, -0.5);
    } else {
        OLI_setYPositionCM(doc, 1, 0.2);
    }
}

void report_sections_list(Check &c)
{
    FILE *doc = c.doc;
    if (!doc) return;
    // The sketch is drawn on request even at detail 0, then without its heading; the plain list
    // needs detail 1 or more.
    if (!c.sketch && c.detail < 1) return;
    if (c.sketch) {
        if (c.detail >= 1) {
            OLI_reserveSpaceCM(doc, 6.0);
            Doc_Printf(doc, "%s╬HBerechnungsquerschnitt:\n", P());
        }
        report_sketch_and_list(c);
        return;
    } else {
        Doc_Printf(doc, "%s╬H%s:\n", P(), c.list_heading);
    }
    tabs_cm(doc, {1.5, 4.0});
    if (c.detail >= 2) indent(doc, 0.3);
    report_weld_list(c);
    if (c.detail >= 2) {
        indent(doc, -0.3);
        space(doc);
    }
}

void report_forces(Check &c)
{
    FILE *doc = c.doc;
    if (!doc || c.detail < 1) return;
    Doc_Printf(doc, "%s╬HBemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", P());
    if (c.detail >= 2) indent(doc, 0.3);
    const Xsect_Weld_Group_Rec &r = *c.rec;
    // Taken from the record and not from Check, because find_symmetry may already have zeroed
    // small values there. The order of the values must match that of the formats below; entries up
    // to 0.001 are left out.
    const double v[6] = {r.N * 1e-3, r.M_y * 1e-6, r.V_z * 1e-3, r.M_z * 1e-6, r.V_y * 1e-3, r.M_x * 1e-6};
    const char *f[6] = {"N╬\\Ed╬r = %.2lf kN",    "M╬\\y,Ed╬r = %.2lf kNm", "V╬\\z,Ed╬r = %.2lf kN",
                        "M╬\\z,Ed╬r = %.2lf kNm", "V╬\\y,Ed╬r = %.2lf kN",  "M╬\\x,Ed╬r = %.2lf kNm"};
    Doc_Printf(doc, "%s", P());
    bool first = true;
    for (int i = 0; i < 6; ++i) {
        if (!(std::fabs(v[i]) > TOL)) continue;
        if (!first) Doc_Printf(doc, ",  ");
        Doc_Printf(doc, f[i], v[i]);
        first = false;
    }
    Doc_Printf(doc, "\n");
    // A torsion moment without a weld ring fails the check (run_check).
    if (std::fabs(v[5]) > TOL && c.Wt > TOL && !r.all_round)
        Doc_Printf(doc,
                   "%sDas Torsionswiderstandsmoments W╬\\t,w╬r wird für ein geschlossenes Hohlprofil "
                   "ermittelt %s\n",
                   P(), Doc_Get_Mark_Violet());
    if (c.detail >= 2) indent(doc, -0.3);
}

void report_values(Check &c)
{
    FILE *doc = c.doc;
    if (!doc || c.detail < 1) return;
    const Xsect_Weld_Group_Rec &r = *c.rec;
    const Xsect_Rec &s = r.xsect;
    if (c.detail >= 2) space(doc);
    Doc_Printf(doc, "%s╬HQuerschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n", P());
    if (c.detail >= 2) indent(doc, 0.3);
    double c_o;
    Xsect_Get_Corner_Sizes(&s, &c_o, nullptr, nullptr);
    if (r.all_round && s.rolled && s.r > 0.1 && s.type != XSECT_FLAT && !is_round(s.type) &&
        (s.type != XSECT_RHS || c_o == 0.0))
        Doc_Printf(doc, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n", P());
    Doc_Printf(doc, "%s▓A╬\\w╬r = %.2lf cm²,  ", P(), Unit_mm2_To_cm2(c.Aw));
    // The shear areas matter only to the conventional split; under the other methods each line
    // gets its shear from distribute.
    if (r.shear_split == 0) {
        if (c.Awy > TOL) Doc_Printf(doc, "A╬\\w,y╬r = %.2lf cm²,  ", Unit_mm2_To_cm2(c.Awy));
        if (c.Awz > TOL) Doc_Printf(doc, "A╬\\w,z╬r = %.2lf cm²,  ", Unit_mm2_To_cm2(c.Awz));
    }
    Doc_Printf(doc, "▓l╬\\w╬r = %.1lf cm\n", Unit_mm_To_cm(c.sum_l));
    if (c.Iwy > TOL || c.Iwz > TOL || c.Wt > TOL) {
        Doc_Printf(doc, "%s", P());
        if (c.Iwy != 0) Doc_Printf(doc, "I╬\\w,y╬r = %.2lf cm╬/4╬r,  ", Unit_mm4_To_cm4(c.Iwy));
        if (c.Iwz != 0) Doc_Printf(doc, "I╬\\w,z╬r = %.2lf cm╬/4╬r,  ", Unit_mm4_To_cm4(c.Iwz));
        if (Unit_mm4_To_cm4(std::fabs(c.Iwyz)) > TOL)
            Doc_Printf(doc, "I╬\\w,yz╬r = %.2lf cm╬/4╬r,  ", Unit_mm4_To_cm4(c.Iwyz));
        if (c.Wt > TOL) Doc_Printf(doc, "W╬\\w,t╬r = %.2lf cm·,  ", Unit_mm3_To_cm3(c.Wt));
        if (!c.symmetric) {
            // Offsets up to 0.01 mm are rounding of the sums and are printed as a plain 0, without
            // a stray minus sign.
            const double dy = std::fabs(c.yw) <= 0.01 ? 0.0 : c.yw, dz = std::fabs(c.zw) <= 0.01 ? 0.0 : c.zw;
            Doc_Printf(doc, "úy╬\\w╬r = %.1lf mm,  úz╬\\w╬r = %.1lf mm", dy, dz);
        }
        Doc_Printf(doc, "\n");
    }
    if (c.detail >= 2) indent(doc, -0.3);
}

// ---------------------------------------------------------------------------
// Distribution of the forces onto the lines (all types but round ones).

// Distributes the forces; false when the lines do not reproduce them, with
// nm_fails / v_fails telling which.
[[nodiscard]] bool distribute(Check &c, bool &nm_fails, bool &v_fails)
{
    nm_fails = v_fails = false;
    const Xsect_Weld_Group_Rec &r = *c.rec;
    const int split = r.shear_split;
    // Weighs the parallel-axis terms. With split 1 it is 0, and the shear follows each line's own
    // stiffness; otherwise it is 1, and the shear follows the same section values as the normal
    // stresses. With split 0 the shear forces are set to zero here and left to conventional_shear.
    const double s = split == 1 ? 0.0 : 1.0;
    const double Vy = split != 0 ? c.Vy : 0.0, Vz = split != 0 ? c.Vz : 0.0;
    const bool runs = std::fabs(c.N) > TOL || std::fabs(c.My) > TOL || std::fabs(c.Mz) > TOL ||
                      (split != 0 && (std::fabs(c.Vy) > TOL || std::fabs(c.Vz) > TOL));
    // With nothing to distribute the lines keep their zeros and count as carried.
    if (!runs) return true;
    const double Iy = c.Iwy, Iz = c.Iwz, Iyz = c.Iwyz;
    double sIy = 0, sIz = 0, sIyz = 0;
    double Ipy[XSECT_WELD_SLOTS] = {}, Ipz[XSECT_WELD_SLOTS] = {}, Ipyz[XSECT_WELD_SLOTS] = {};
    for (int k = 0; k < c.order_n; ++k) {
        const int i = c.order[k];
        const Line &ln = c.line[i];
        const double dz = ln.z - c.zw, dy = ln.y - c.yw;
        Ipy[i] = ln.Iy + s * ln.A * dz * dz;
        Ipz[i] = ln.Iz + s * ln.A * dy * dy;
        Ipyz[i] = s * ln.A * dy * dz;
        sIy += Ipy[i], sIz += Ipz[i], sIyz += Ipyz[i];
    }
    // Determinant of the second moments. It vanishes when the line section has no stiffness about
    // one axis, as with a single straight weld. No line then receives N or a moment, and the
    // equilibrium test at the end reports what is left over.
    const double D = Iy * Iz - Iyz * Iyz;
    const double Dp = sIy * sIz - sIyz * sIyz;
    for (int k = 0; k < c.order_n; ++k) {
        const int i = c.order[k];
        Line &ln = c.line[i];
        const double dz = ln.z - c.zw, dy = ln.y - c.yw;
        if (std::fabs(D) > TOL) {
            // Stress at the line's middle times its area. The signs are those the equilibrium test
            // uses: positive M_y pulls on the side of positive z, positive M_z presses on the side
            // of positive y. The products of Iyz account for axes that are not principal ones.
            ln.N = ln.A *
                   (c.N * 1e3 / c.Aw + 1e6 / D * (c.Mz * (Iyz * dz - Iy * dy) + c.My * (Iz * dz - Iyz * dy)));
            // What the curvature of the whole section leaves as bending in the line itself. In
            // weld mode one of the two own second moments is 0, so a horizontal weld takes only
            // M_z and a vertical one only M_y.
            ln.My = 1e6 / D * (c.My * Iz + c.Mz * Iyz) * ln.Iy;
            ln.Mz = 1e6 / D * (c.Mz * Iy + c.My * Iyz) * ln.Iz;
            if (s == 1.0) {
                // Shear in proportion to the share of the bending stiffness. With Iyz = 0 this
                // becomes V_z * (Iy of the line + A * dz²) / Iy: two flange lines of 1000 mm² at
                // 100 mm distance and a web of 5 000 000 mm⁴ sum to 25 000 000 mm⁴ and take 40, 40
                // and 20 of 100 kN.
                const double q = ln.A * 1e3 / D * (Vy * (Iy * dy - Iyz * dz) + Vz * (Iz * dz - Iyz * dy));
                ln.Vy = 1e3 / D * ln.Iz * (Vy * Iy - Vz * Iyz) + dy * q;
                ln.Vz = 1e3 / D * ln.Iy * (Vz * Iz - Vy * Iyz) + dz * q;
            }
        }
        // Stiffness split: the coupling terms are 0 here, so V_y is shared by Ipz and V_z by Ipy.
        // In weld mode horizontal welds have no Ipy, and V_z goes to the vertical ones alone. Two
        // of them with equal throats and lengths 100 and 200 share it as 1 to 8, by the cube of
        // the length.
        if (s == 0.0) {
            if (std::fabs(Dp) > TOL) {
                ln.Vy =
                    1e3 / Dp * (Vy * (Ipz[i] * sIy - Ipyz[i] * sIyz) + Vz * (Ipyz[i] * sIz - Ipz[i] * sIyz));
                ln.Vz =
                    1e3 / Dp * (Vz * (Ipy[i] * sIz - Ipyz[i] * sIyz) + Vy * (Ipyz[i] * sIy - Ipy[i] * sIyz));
            } else {
                // Reached when the lines have stiffness in one direction only, for example
                // horizontal welds alone. The shares of that direction are then used for both
                // shear forces, so that the force across the welds is carried as well.
                const double m = std::fmax(sIy, sIz);
                if (m > TOL) {
                    const double rz = Ipz[i] / m, ry = Ipy[i] / m;
                    if (rz > TOL && ry > TOL) {
                        ln.Vy = 1e3 * Vy * rz;
                        ln.Vz = 1e3 * Vz * ry;
                    } else if (rz > TOL || ry > TOL) {
                        const double ratio = rz > TOL ? rz : ry;
                        ln.Vy = 1e3 * Vy * ratio;
                        ln.Vz = 1e3 * Vz * ratio;
                    }
                }
            }
        }
    }
    // Equilibrium of the distributed forces.
    double sN = 0, sMy = 0, sMz = 0, sVy = 0, sVz = 0;
    for (int k = 0; k < c.order_n; ++k) {
        const Line &ln = c.line[c.order[k]];
        const double dz = ln.z - c.zw, dy = ln.y - c.yw;
        // The lines' forces are added up again, in kN and kNm, their N acting at the distance from
        // the line section's centroid. Whatever was not taken up above shows here as a difference
        // to the given forces.
        sN += ln.N * 1e-3;
        sMy += (dz * ln.N + ln.My) * 1e-6;
        sMz += (ln.Mz - dy * ln.N) * 1e-6;
        sVy += ln.Vy * 1e-3;
        sVz += ln.Vz * 1e-3;
    }
    const bool nm_ok =
        std::fabs(sN - c.N) <= TOL && std::fabs(sMy - c.My) <= TOL && std::fabs(sMz - c.Mz) <= TOL;
    // With the conventional split the lines have no shear yet, so nothing is compared here;
    // conventional_shear makes its own test afterwards.
    const bool v_ok = split == 0 || (std::fabs(sVy - c.Vy) <= TOL && std::fabs(sVz - c.Vz) <= TOL);
    nm_fails = !nm_ok, v_fails = !v_ok;
    return nm_ok && v_ok;
}

void report_split(Check &c)
{
    FILE *doc = c.doc;
    if (!doc || !c.print_split || c.detail < 1 || c.round) return;
    const double extra = c.detail >= 2 ? 0.3 : 0.0;
    if (c.detail >= 2) {
        space(doc);
        Doc_Printf(doc, "%s╬HSchnittgrößenverteilung:\n", P());
        indent(doc, 0.3);
    }
    tabs_grid(doc, extra - (c.detail >= 2 ? 0.3 : 0.0), {7, 21, 35, 49, 63, 77});
    for (int k = 0; k < c.order_n; ++k) {
        const Line &ln = c.line[c.order[k]];
        const double v[5] = {ln.N * 1e-3, ln.My * 1e-6, ln.Mz * 1e-6, ln.Vy * 1e-3, ln.Vz * 1e-3};
        bool any = false;
        for (double x : v) any = any || std::fabs(x) > TOL;
        if (!any) continue;
        Doc_Printf(doc, "%s%s %d: ", P(), c.word, ln.number);
        if (ln.mirrored) {
            Doc_Printf(doc, "╬tsiehe %s %d", c.word, ln.mirror_no);
        } else {
            const char *f[5] = {"╬tN╬\\w╬r = %.2lf kN ", "╬tM╬\\y,w╬r = %.2lf kNm ",
                                "╬tM╬\\z,w╬r = %.2lf kNm ", "╬tV╬\\y,w╬r = %.2lf kN ",
                                "╬tV╬\\z,w╬r = %.2lf kN "};
            for (int i = 0; i < 5; ++i)
                if (std::fabs(v[i]) > TOL) Doc_Printf(doc, f[i], v[i]);
        }
        Doc_Printf(doc, "\n");
    }
}

// Conventional shear split: uniform shear on the faces in each direction.
bool conventional_shear(Check &c)
{
    if (c.rec->shear_split != 0) return true;
    FILE *doc = c.doc;
    // An area without a force in its direction is cleared, so a missing face matters only when its
    // force acts. report_values has printed the areas by then, which is why this step comes after
    // it.
    if (!(std::fabs(c.Vy) > TOL)) c.Awy = 0.0;
    if (!(std::fabs(c.Vz) > TOL)) c.Awz = 0.0;
    const bool y_fails = std::fabs(c.Vy) > TOL && !(c.Awy > TOL);
    const bool z_fails = std::fabs(c.Vz) > TOL && !(c.Awz > TOL);
    if (y_fails)
        Doc_Printf(doc,
                   "%sQuerkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen "
                   "werden, %s\n",
                   P(), Nachweis_Verdict(doc, false));
    if (z_fails)
        Doc_Printf(doc,
                   "%sQuerkraft V╬\\z╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen "
                   "werden, %s\n",
                   P(), Nachweis_Verdict(doc, false));
    if (y_fails || z_fails) return false;
    // Uniform stress over the faces parallel to the force: 370 kN on two web welds of 5 by 298 mm,
    // 2980 mm² together, gives 124.2 N/mm².
    c.tau_y_conv = c.Awy > TOL ? c.Vy * 1e3 / c.Awy : 0.0;
    c.tau_z_conv = c.Awz > TOL ? c.Vz * 1e3 / c.Awz : 0.0;
    if (doc && c.print_split && c.detail >= 1 && !c.round &&
        (std::fabs(c.Vy) > TOL || std::fabs(c.Vz) > TOL)) {
        Doc_Printf(doc, "%saus konventioneller Querkraftaufteilung:", P());
        if (std::fabs(c.Vy) > TOL) Doc_Printf(doc, "  V╬\\y,w╬r = %.2lf kN", c.Vy);
        if (std::fabs(c.Vz) > TOL) Doc_Printf(doc, "  V╬\\z,w╬r = %.2lf kN", c.Vz);
        Doc_Printf(doc, "\n");
    }
    return true;
}

// ---------------------------------------------------------------------------
// Stresses at the end points.

void ring_points(Check &c)
{
    const Xsect_Rec &s = c.rec->xsect;
    Line &ln = c.line[0];
    const double r = s.h / 2;
    // A round section can be turned freely, so both moments and both shear forces are combined
    // into resultants, and the points are placed where these have their extremes. The points
    // therefore depend on the case, while their names are fixed in the layout.
    const double M = std::hypot(c.My, c.Mz), V = std::hypot(c.Vy, c.Vz);
    for (Point &p : ln.p) p = Point{};
    if (M > TOL) {
        // Points 0 and 1 are the ends of the diameter in the direction of bending: 0 has the
        // largest tension from bending, 1 the largest compression. With M_y alone and positive
        // they are the lowest and the highest point of the ring.
        ln.p[0].y = -r * c.Mz / M, ln.p[0].z = s.z_s + r * c.My / M;
        ln.p[1].y = r * c.Mz / M, ln.p[1].z = s.z_s - r * c.My / M;
    }
    if (V > TOL) {
        // Points 2 and 3 lie across the resultant shear, where the ring's shear stress peaks. With
        // V_z alone they are at y = r and y = -r, level with the centre.
        ln.p[2].y = r * c.Vz / V, ln.p[2].z = s.z_s - r * c.Vy / V;
        ln.p[3].y = -r * c.Vz / V, ln.p[3].z = s.z_s + r * c.Vy / V;
    }
    // Under N or torsion alone the stress is the same all round, so the four points share the
    // centre. If only one of M and V acts, the other pair stays absent.
    if (!(M > TOL) && !(V > TOL))
        for (int k = 0; k < 4; ++k) ln.p[k].y = 0.0, ln.p[k].z = s.z_s;
    const double ty = c.Awy > TOL ? c.Vy * 1e3 / c.Awy : 0.0, tz = c.Awz > TOL ? c.Vz * 1e3 / c.Awz : 0.0;
    for (Point &p : ln.p) {
        if (!p.used()) continue;
        p.sx = c.N * 1e3 / c.Aw + (c.My - c.N * c.zw) * 1e6 / c.Iwy * (p.z - s.z_s - c.zw) -
               (c.Mz - c.N * c.yw) * 1e6 / c.Iwz * (p.y - c.yw);
        // Component along the ring, positive in one sense of rotation. It comes out as +V / Aw,z
        // at point 2 and as the negative at point 3, so the torsion stress added later increases
        // one and reduces the other, and the worse of the two is among the points checked.
        p.tt = (tz * p.y - ty * (p.z - s.z_s)) / r;
    }
}

void line_points(Check &c)
{
    const Xsect_Rec &s = c.rec->xsect;
    const bool conventional = c.rec->shear_split == 0;
    for (int k = 0; k < c.order_n; ++k) {
        Line &ln = c.line[c.order[k]];
        for (Point &p : ln.p) {
            if (!p.used()) continue;
            double sx = 0;
            if (ln.A > TOL) sx += ln.N / ln.A;
            // p.z counts from the top edge and ln.z from the centroid, hence the z_s. An own
            // second moment of 0 leaves the term out instead of dividing by zero.
            if (ln.Iy > TOL) sx += (p.z - s.z_s - ln.z) * ln.My / ln.Iy;
            if (ln.Iz > TOL) sx -= (p.y - ln.y) * ln.Mz / ln.Iz;
            p.sx = sx;
            p.ty = ln.A > TOL ? ln.Vy / ln.A : 0.0;
            p.tz = ln.A > TOL ? ln.Vz / ln.A : 0.0;
            // The line's own V is 0 under the conventional split, so these additions are its whole
            // shear. A horizontal face gets the stress of V_y and a vertical one that of V_z; the
            // component across a face stays 0.
            if (conventional && !ln.g.end_face) {
                if (ln.g.dir == DIR_H) p.ty += c.tau_y_conv;
                if (ln.g.dir == DIR_V) p.tz += c.tau_z_conv;
            }
        }
    }
}

void apply_contact(Check &c)
{
    const double share = c.rec->contact_share;
    if (!(share > TOL)) return;
    for (Line &ln : c.line) {
        if (!ln.used) continue;
        for (Point &p : ln.p)
            if (p.used() && p.sx < -TOL) {
                p.sx *= 1.0 - share;
                p.contact = true;
            }
    }
}

// The torsion shear of a closed ring: a shear flow round the outline, on
// every face in the sense the face's side of the material gives.
void apply_torsion(Check &c)
{
    if (!(std::fabs(c.tauT) > TOL)) return;
    for (Line &ln : c.line) {
        if (!ln.used) continue;
        for (Point &p : ln.p) {
            if (!p.used()) continue;
            p.tT = c.tauT;
            if (ln.g.dir == DIR_RING)
                p.tt += c.tauT;
            else if (ln.g.dir == DIR_H)
                p.ty += ln.g.sign * c.tauT;
            else
                p.tz += ln.g.sign * c.tauT;
        }
    }
}

void report_points(Check &c)
{
    FILE *doc = c.doc;
    if (!doc || c.detail < 2 || !c.print_limits || !c.print_split || c.round) return;
    tabs_grid(doc, 0.0, {7, 13, 27});
    space(doc);
    Doc_Printf(doc, "%s╬HEndpunkte der %s:\n", P(), c.words);
    indent(doc, 0.3);
    for (int k = 0; k < c.order_n; ++k) {
        const Line &ln = c.line[c.order[k]];
        bool first = true;
        for (int i = 0; i < POINTS; ++i) {
            const Point &p = ln.p[i];
            if (!p.used()) continue;
            if (first) Doc_Printf(doc, "%s%s %d, ", P(), c.word, ln.number);
            first = false;
            Doc_Printf(doc, "╬tPkt. %d: ╬ty' = %.1lf mm ╬tz' = %.1lf mm\n", i, p.y, p.z);
        }
    }
    indent(doc, -0.3);
}

// The start of a point's row: the weld before its first point, the point and
// the normal stress or an empty column.
void point_row_head(Check &c, const char *word, const Line &ln, int i, bool &first)
{
    FILE *doc = c.doc;
    if (c.round)
        Doc_Printf(doc, "%sPkt. %d: ", P(), i);
    else if (first)
        Doc_Printf(doc, "%s%s %d, ╬tPkt. %d: ", P(), word, ln.number, i);
    else
        Doc_Printf(doc, "╬tPkt. %d: ", i);
    // The weld's name is printed only before its first row; the caller keeps the flag for each
    // line and must start it at true.
    first = false;
    if (std::fabs(ln.p[i].sx) > TOL)
        Doc_Printf(doc, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", ln.p[i].sx);
    else
        Doc_Printf(doc, "╬t ");
}

void report_stresses(Check &c)
{
    FILE *doc = c.doc;
    if (!doc || c.detail < 2) return;
    // run_check calls this before apply_torsion. The shear in the points is therefore still that
    // of the shear forces alone, and the table can show the torsion stress beside it or, for a
    // ring, add the two in the last column. Called later it would count torsion twice.
    const bool torsion = std::fabs(c.tauT) > TOL;
    tabs_grid(doc, 0.0,
              {7, (c.round ? 24.0 : 13.0), (c.round ? 41.0 : 30.0), (c.round ? 58.0 : 47.0),
               (c.round ? 75.0 : 64.0)});
    space(doc);
    if (c.rec->xsect.type == XSECT_TUBE)
        Doc_Printf(doc, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", P());
    else
        Doc_Printf(doc, "%s╬HSpannungen in den Endpunkten der %s:\n", P(), c.words);
    indent(doc, 0.3);
    for (int k = 0; k < c.order_n; ++k) {
        const Line &ln = c.line[c.order[k]];
        if (ln.mirrored) continue;
        bool first = true;
        for (int i = 0; i < POINTS; ++i) {
            const Point &p = ln.p[i];
            if (!p.used() || !p.any()) continue;
            point_row_head(c, c.word, ln, i, first);
            if (c.round) {
                if (torsion)
                    Doc_Printf(doc,
                               "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = "
                               "%.2lf N/mm²",
                               "V", p.tt, c.tauT, p.tt + c.tauT);
                else
                    Doc_Printf(doc, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", "", p.tt);
            } else {
                // Printed before the torsion shear is added; it stands beside.
                const double ty = p.ty, tz = p.tz;
                const char *idx = torsion ? "V" : "";
                if (std::fabs(ty) > TOL)
                    Doc_Printf(doc, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", idx, ty);
                else
                    Doc_Printf(doc, "╬t ");
                if (std::fabs(tz) > TOL)
                    Doc_Printf(doc, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", idx, tz);
                else
                    Doc_Printf(doc, "╬t ");
                if (torsion) Doc_Printf(doc, "╬tÍ╬\\w,T╬r = %.2lf N/mm²", c.tauT);
            }
            if (p.contact) Doc_Printf(doc, "  (Druckkontakt)");
            Doc_Printf(doc, "\n");
        }
    }
    indent(doc, -0.3);
}

void extremes(Check &c)
{
    // The starting values of 1e30 mean that no point was seen; clip turns them into 0. The maxima
    // are signed: of shear stresses -80 and 20 the 20 is reported. For a ring the column of y
    // carries the tangential stress.
    double smax = -1e30, smin = 1e30, tymax = -1e30, tzmax = -1e30;
    for (Line &ln : c.line) {
        if (!ln.used) continue;
        for (const Point &p : ln.p) {
            if (!p.used() || !p.any()) continue;
            smax = std::max(smax, p.sx), smin = std::min(smin, p.sx);
            tymax = std::max(tymax, c.round ? p.tt : p.ty);
            tzmax = std::max(tzmax, p.tz);
        }
    }
    auto clip = [](double v) { return std::fabs(v) > 1e4 ? 0.0 : v; };
    smax = clip(smax), smin = clip(smin), tymax = clip(tymax), tzmax = clip(tzmax);
    FILE *doc = c.doc;
    if (!doc || !c.print_limits || c.detail < 1) return;
    if (c.detail == 1) {
        Doc_Printf(doc, "%s╬HExtremale Spannungen:\n%s", P(), P());
    } else {
        Doc_Printf(doc, "%sExtremale Spannungen  ", P());
    }
    Doc_Printf(doc, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²", smax, smin);
    if (c.round)
        Doc_Printf(doc, "  Í╬\\w,t,max╬r = %.1lf N/mm²", tymax);
    else {
        if (std::fabs(c.Vy) > TOL) Doc_Printf(doc, "  Í╬\\w,y,max╬r = %.1lf N/mm²", tymax);
        if (std::fabs(c.Vz) > TOL) Doc_Printf(doc, "  Í╬\\w,z,max╬r = %.1lf N/mm²", tzmax);
    }
    Doc_Printf(doc, "\n");
}

void line_extremes(Check &c)
{
    Xsect_Weld_Group_Rec &r = *c.rec;
    for (int s = 0; s < XSECT_WELD_SLOTS; ++s) {
        // These results belong to the record and are therefore filled for every slot, with 0 where
        // there is no line. Unlike extremes, a point without stress counts here, so a line with
        // stresses 0 and -50 gets a maximum of 0.
        r.sig_max[s] = r.sig_min[s] = r.tau_y_max[s] = r.tau_z_max[s] = 0.0;
        const Line &ln = c.line[s];
        if (!ln.used) continue;
        double smax = -1e30, smin = 1e30, tymax = -1e30, tzmax = -1e30;
        for (const Point &p : ln.p) {
            if (!p.used()) continue;
            smax = std::max(smax, p.sx), smin = std::min(smin, p.sx);
            tymax = std::max(tymax, c.round ? p.tt : p.ty), tzmax = std::max(tzmax, p.tz);
        }
        auto clip = [](double v) { return std::fabs(v) > 1e4 ? 0.0 : v; };
        r.sig_max[s] = clip(smax), r.sig_min[s] = clip(smin);
        r.tau_y_max[s] = clip(tymax), r.tau_z_max[s] = clip(tzmax);
    }
}

// ---------------------------------------------------------------------------
// Weld checks at the points.

// The formula block of one point (detail 2).
void report_point_formula(Check &c, const Line &ln, const Point &p, double theta, double sp, double tp,
                          double tpar)
{
    FILE *doc = c.doc;
    const bool directional = c.rec->directional != 0, ring = ln.g.dir == DIR_RING;
    const int dir = ln.g.dir;
    const char *X = doc_mult_dot, *S = doc_index_perp, *Pa = doc_index_par;
    // Shear across the weld's long axis: z for a horizontal line, y for a vertical one. A ring has
    // none, as its shear runs along the weld. check_welds makes the same choice when it resolves
    // the stresses, and the printed formula must follow it.
    const double tw = ring ? 0.0 : (dir == DIR_H ? p.tz : p.ty);
    const bool has_s = std::fabs(p.sx) > TOL, has_t = std::fabs(tw) > TOL;
    if (directional) {
        Doc_Printf(doc, "%sSpannungen auf der wirksamen Nahtfläche (║ = %.0lf°", P(), theta);
        if (has_s) Doc_Printf(doc, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
        if (has_t) Doc_Printf(doc, ",  Í╬\\w╬r = Í╬\\w,%s╬r", ring ? "r" : (dir == DIR_H ? "z" : "y"));
        Doc_Printf(doc, "):\n");
        if (std::fabs(sp) > TOL) {
            Doc_Printf(doc, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)", P(), S, X);
            if (has_t) Doc_Printf(doc, " - Í╬\\w╬r%ssin(║)", X);
            Doc_Printf(doc, " = %.1lf N/mm²\n", sp);
        }
        if (std::fabs(tp) > TOL) {
            Doc_Printf(doc, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)", P(), S, X);
            if (has_t) Doc_Printf(doc, " + Í╬\\w╬r%scos(║)", X);
            Doc_Printf(doc, " = %.1lf N/mm²\n", tp);
        }
        if (std::fabs(tpar) > TOL)
            Doc_Printf(doc, "%sÍ╬\\%s╬r = Í╬\\w,%s╬r = %.1lf N/mm²\n", P(), Pa,
                       ring ? "t" : (dir == DIR_H ? "y" : "z"), tpar);
    } else {
        const double ty = ring ? p.tt : p.ty;
        const bool has_y = std::fabs(ty) > TOL, has_z = std::fabs(p.tz) > TOL;
        const double s = std::sqrt(p.sx * p.sx + ty * ty + p.tz * p.tz);
        if (!has_y && !has_z) {
            Doc_Printf(doc, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r", P());
        } else {
            Doc_Printf(doc, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", P());
            if (has_y) Doc_Printf(doc, " + Í╬\\w,%s╬r²", ring ? "t" : "y");
            if (has_z) Doc_Printf(doc, " + Í╬\\w,%s╬r²", "z");
            Doc_Printf(doc, ")╬/1/2╬r");
        }
        Doc_Printf(doc, " = %.1lf N/mm²\n", s);
    }
}

struct Governing {
    int slot = -1, point = -1;
};

// The f_u and beta_w the weld checks below compute with (plate and section
// joined, each line with its thickness): once when every line takes the same,
// else for each weld.
void report_weld_material(const Check &c, Weld_Conn_Rec conn)
{
    // conn is a copy, so the thicknesses tried here do not reach the checks. The exact comparison
    // is intended: equal input gives the same values, and a line that differs at all causes a row
    // for each weld.
    if (c.order_n <= 0) return;
    bool same = true;
    double f_u0 = 0.0, beta0 = 0.0;
    for (int k = 0; k < c.order_n; ++k) {
        conn.plate2.t = c.line[c.order[k]].t;
        double f_u, beta_w;
        Weld_Get_Governing_Material(&conn.plate1, &conn.plate2, &f_u, &beta_w);
        if (k == 0) f_u0 = f_u, beta0 = beta_w;
        if (f_u != f_u0 || beta_w != beta0) same = false;
    }
    for (int k = 0; k < (same ? 1 : c.order_n); ++k) {
        const Line &ln = c.line[c.order[k]];
        if (!same && ln.mirrored) continue;
        conn.plate2.t = ln.t;
        char label[32] = "";
        if (!same) std::snprintf(label, sizeof label, "Naht %d: ", ln.number);
        Weld_Print_Governing_Material(c.doc, &conn.plate1, &conn.plate2, label);
    }
}

// What the weld checks at the points start from: the connection of one weld
// between the plate and the profile, and the angle of the throat.
struct Weld_Setup {
    Weld_Conn_Rec conn;
    // conn holds a pointer to this member. A copy of the struct, or of conn alone, must have its
    // gamma pointer set to its own factors, as check_welds does.
    Matl_Gamma_Rec gamma; // conn's partial factors
    double theta = 0.0, cos_th = 0.0, sin_th = 0.0;
};

void setup_weld(Xsect_Weld_Group_Rec &r, Weld_Setup &w)
{
    const bool full_butt = r.weld_type == WELD_BUTT && r.full_pen == 1;
    // Angle by which the stresses are turned into the throat. A fully penetrated butt weld is not
    // turned, so the normal stress stays perpendicular; otherwise it is half the opening angle, 45
    // degrees for a right angle.
    w.theta = full_butt ? 0.0 : r.angle / 2.0;
    const double th = w.theta * M_PI / 180.0;
    w.cos_th = std::cos(th);
    w.sin_th = std::sin(th);
    Xsect_Weld_Group_Setup_Conn(&r, &w.conn, &w.gamma);
    // Plate 1 is the plate and plate 2 the profile. The profile's thickness is still open here and
    // is set for each line in check_welds, because flange and web may differ.
    Plate_Copy(&r.plate, &w.conn.plate1);
    Matl_Copy(&r.xsect.matl, &w.conn.plate2.material);
    // The throat and length rules have been judged by build_lines, so the weld calculation is told
    // to leave them out at each point. Load mode 2 means that stresses are handed over and not
    // forces.
    w.conn.options = WELD_OPT_NO_RULES | (r.directional ? WELD_OPT_DIRECTIONAL : 0);
    w.conn.load_mode = 2;
}

// The name each point's checks give in the diagnostics.
using Point_Names = char[XSECT_WELD_SLOTS][POINTS][24];

void check_welds(Check &c, Governing &gov, const Weld_Setup &setup, const Point_Names &names)
{
    Xsect_Weld_Group_Rec &r = *c.rec;
    FILE *doc = c.doc;
    const int detail = doc ? c.detail : 0;
    const double theta = setup.theta;
    // Working copies, so that the layout's connection stays as it was for the next case. The
    // copied pointer still leads to the layout's factors and has to be moved to the local ones.
    Weld_Conn_Rec conn = setup.conn;
    Matl_Gamma_Rec gamma = setup.gamma;
    conn.gamma = &gamma;

    if (detail >= 1) {
        if (detail >= 2) space(doc);
        Doc_Printf(doc,
                   c.round ? "%s╬HNachweis des Linienquerschnitts:\n"
                           : "%s╬HNachweise in den Endpunkten der Nähte:\n",
                   P());
        if (detail >= 2) indent(doc, 0.3);
        if (r.weld_type == WELD_BUTT && !r.full_pen)
            Doc_Printf(
                doc,
                "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht nachgewiesen.\n",
                P());
        if (r.contact_share > TOL)
            Doc_Printf(doc, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", P(), r.contact_share * 100);
        report_weld_material(c, conn);
        if (detail == 1 && std::fabs(c.tauT) > TOL)
            Doc_Printf(doc, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", P(), c.tauT);
        if (detail == 1) tabs_grid(doc, 0.0, {7, 13, 30, 47, 64});
    }

    r.U_w = 0.0;
    for (int k = 0; k < c.order_n; ++k) {
        const int slot = c.order[k];
        Line &ln = c.line[slot];
        ln.U = 0.0;
        conn.plate2.t = ln.t;
        conn.weld.a = ln.a;
        conn.weld.l_w = 0.0;
        bool first_row = true;
        int shown_points = 0;
        for (int i = 0; i < POINTS; ++i) {
            Point &p = ln.p[i];
            if (!p.used() || !p.any()) continue;
            // Under the symmetry shortcut the faces of slots 0, 1, 3 and 4 show their first point only.
            const bool shown =
                detail >= 1 && !ln.mirrored &&
                !(c.symmetric && (slot == 0 || slot == 1 || slot == 3 || slot == 4) && shown_points > 0);
            if (shown) ++shown_points;
            double tw, tpar;
            if (ln.g.dir == DIR_RING)
                tw = 0.0, tpar = p.tt;
            else if (ln.g.dir == DIR_H)
                tw = p.tz, tpar = p.ty;
            else
                tw = p.ty, tpar = p.tz;
            double sp = 0, tp = 0;
            if (r.directional) {
                // Turns the stresses on the leg into the throat. With 45 degrees, sx = 100 and a
                // transverse shear of 50 the result is sp = 35.4 and tp = 106.1; without the shear
                // both are 70.7. The shear along the weld is not affected.
                sp = p.sx * setup.cos_th - tw * setup.sin_th;
                tp = p.sx * setup.sin_th + tw * setup.cos_th;
                conn.sigma_s = sp, conn.tau_s = tp, conn.tau_p = tpar;
            } else {
                // The simplified method uses the resultant whatever its direction: 60 and 80 give
                // 100. Straight lines have tt = 0 and rings ty = tz = 0, so one formula serves
                // both.
                conn.sigma_w_Ed = std::sqrt(p.sx * p.sx + p.ty * p.ty + p.tz * p.tz + p.tt * p.tt);
                conn.sigma_s = conn.tau_s = conn.tau_p = 0.0;
                tpar = 0.0;
            }
            FILE *out = shown && detail >= 2 ? doc : nullptr;
            if (out) {
                Doc_Printf(out, "%s╬HNachweis für ", P());
                if (c.round)
                    Doc_Printf(out, "Pkt. %d:\n", i);
                else
                    Doc_Printf(out, "Naht %d, Pkt. %d:\n", ln.number, i);
                indent(out, 0.3);
                report_point_formula(c, ln, p, theta, sp, tp, tpar);
            }
            // The checks of the point say in the diagnostics which weld and point they are.
            int failed = 0;
            {
                // The scope covers this single call, so that entries made by the weld calculation
                // carry the name of this weld and point.
                const Diag_Part_Scope named(names[slot][i]);
                failed = Weld_Calc(&conn, out, out ? 1 : 0, 0, "w");
            }
            if (out) indent(out, -0.3);
            double U = conn.U_max;
            // A failed check that still has a utilisation keeps it, since the number says how far
            // it is exceeded. Without one, or with a value that is not finite, -1 stands for a
            // check that could not be completed.
            if (failed && !(U > TOL)) U = -1.0;
            if (!std::isfinite(U)) U = -1.0;
            if (!(ln.U < -0.5)) ln.U = U < -0.5 ? -1.0 : std::max(ln.U, U);
            const double before = r.U_w;
            // Once -1, the value stays -1: later points with a valid utilisation must not cover up
            // one that could not be checked. The same holds for the line's own value above.
            if (!(r.U_w < -0.5)) r.U_w = U < -0.5 ? -1.0 : std::max(r.U_w, U);
            // The stored stresses belong to the point that last changed U_w. Only a change counts,
            // so among points of equal utilisation the first one governs.
            if (r.U_w != before) {
                gov.slot = slot, gov.point = i;
                r.sig_perp = sp, r.tau_perp = tp, r.tau_par = tpar;
                r.sig1_Ed = conn.sigma_w1_Ed, r.f1_d = conn.f_w1_d, r.sig2_Ed = conn.sigma_w2_Ed,
                r.f2_d = conn.f_w2_d;
                r.sig_w_x = p.sx, r.tau_w_y = c.round ? p.tt : p.ty, r.tau_w_z = p.tz;
                r.F_w_Ed = conn.F_w_Ed_work, r.F_w_Rd = conn.F_w_Rd;
            }
            if (shown && detail == 1) {
                point_row_head(c, "Naht", ln, i, first_row);
                if (c.round) {
                    Doc_Printf(doc, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", p.tt);
                } else {
                    Doc_Printf(doc, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "y", p.ty);
                    Doc_Printf(doc, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "z", p.tz);
                }
                if (U < -0.5)
                    Doc_Printf(doc, "╬t%s", Nachweis_Verdict(doc, false, false));
                else if (U > TOL) {
                    Doc_Printf(doc, "╬tê  U╬\\w╬r = ");
                    Nachweis_Print_U(doc, U);
                }
                Doc_Printf(doc, "\n");
            }
        }
        // Written under the slot and not the weld number, like the other arrays of the record.
        r.U_line[slot] = ln.U;
    }
    if (detail >= 2) indent(doc, -0.3);
}

void report_result(Check &c, const Governing &gov)
{
    FILE *doc = c.doc;
    const Xsect_Weld_Group_Rec &r = *c.rec;
    // A result of -1 prints nothing here; the row of the point concerned has already shown the
    // verdict.
    if (!doc || c.detail < 1 || !(r.U_w > TOL) || gov.slot < 0) return;
    const Line &ln = c.line[gov.slot];
    if (c.detail >= 2) {
        space(doc);
        Doc_Printf(doc, "%s╬HErgebnis:\n", P());
        indent(doc, 0.3);
    } else {
        Doc_Printf(doc, "%s╬HErgebnis:\n", P());
    }
    if (c.round)
        Doc_Printf(doc, "%sPkt. %d: ", P(), gov.point);
    else
        Doc_Printf(doc, "%sNaht %d, %sPkt. %d: ", P(), ln.number, c.detail >= 2 ? "" : "╬t", gov.point);
    if (std::fabs(r.sig_w_x) > TOL) Doc_Printf(doc, "╬t╠╬\\w,x╬r = %.2lf N/mm²", r.sig_w_x);
    if (c.round) {
        if (std::fabs(r.tau_w_y) > TOL) Doc_Printf(doc, "╬tÍ╬\\w,t╬r = %.2lf N/mm²", r.tau_w_y);
    } else {
        if (std::fabs(r.tau_w_y) > TOL) Doc_Printf(doc, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", r.tau_w_y);
        if (std::fabs(r.tau_w_z) > TOL) Doc_Printf(doc, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", r.tau_w_z);
    }
    Doc_Printf(doc, "\n%sMax:  ╬t", P());
    bool printed = false;
    // The sign between an action and its resistance follows their rounded
    // utilisation, as U_w's own does.
    auto sign = [](double e, double rd) { return Nachweis_Condition_U(e / rd, NACHWEIS_AT_MOST).relation; };
    auto cond2 = [&]() {
        Doc_Printf(doc, "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²", r.sig2_Ed,
                   sign(r.sig2_Ed, r.f2_d), r.f2_d);
    };
    // The resistances that are filled in tell which method ran: f1_d and f2_d come with the stress
    // conditions, F_w_Rd with the force per length. The second stress condition follows the first
    // only where its stress is above zero.
    if (r.f1_d > TOL) {
        Doc_Printf(doc, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", r.sig1_Ed,
                   sign(r.sig1_Ed, r.f1_d), r.f1_d);
        if (r.f2_d > TOL && r.sig2_Ed > TOL) {
            Doc_Printf(doc, ",\n%s", P());
            Doc_Printf(doc, " ╬t");
            cond2();
        }
        printed = true;
    } else if (r.f2_d > TOL) {
        cond2();
        printed = true;
    } else if (r.F_w_Rd > TOL) {
        Doc_Printf(doc, "F╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm",
                   Unit_N_per_m_To_kN_per_cm(r.F_w_Ed), sign(r.F_w_Ed, r.F_w_Rd),
                   Unit_N_per_m_To_kN_per_cm(r.F_w_Rd));
        printed = true;
    }
    if (printed) Doc_Printf(doc, "  ê  ");
    Doc_Printf(doc, "U╬\\w╬r = ");
    Nachweis_Print_U(doc, r.U_w);
    Doc_Printf(doc, "\n");
    if (c.detail >= 2) indent(doc, -0.3);
}

} // namespace

namespace {

bool finite_geometry(const Xsect_Weld_Group_Rec &r)
{
    // Values that are not numbers have to be caught here, because the tests below are written as
    // !(x > TOL) and would take them for zero: a throat would read as no weld and a torsion moment
    // as none.
    const double v[] = {r.gamma_M2,   r.angle,      r.plate.t,    r.xsect.h,    r.contact_share, r.xsect.t_w,
                        r.xsect.b_fo, r.xsect.t_fo, r.xsect.b_fu, r.xsect.t_fu, r.xsect.y_s,     r.xsect.z_s};
    for (double x : v)
        if (!std::isfinite(x)) return false;
    for (int i = 0; i < XSECT_WELD_SLOTS; ++i)
        if (!std::isfinite(r.a_w[i]) || !std::isfinite(r.l_w[i])) return false;
    return true;
}

bool finite_input(const Xsect_Weld_Group_Rec &r)
{
    for (double x : {r.N, r.M_y, r.M_z, r.V_y, r.V_z, r.M_x})
        if (!std::isfinite(x)) return false;
    return finite_geometry(r);
}

[[nodiscard]] int stop(Check &c, double U)
{
    // Ends the check early. -1 means refused or not verifiable, 0 that there was nothing to check;
    // the return value is 1 in both cases, so callers have to tell them apart by U_w.
    if (U < 0) space(c.doc);
    c.rec->U_w = U;
    return 1;
}

void set_words(Check &c)
{
    const bool lines = c.rec->line_mode < 0;
    c.word = lines ? "Linie" : "Naht";
    c.words = lines ? "Linien" : "Nähte";
    c.list_heading = lines ? "Querschnittslinien" : "Schweißnähte";
}

} // namespace

// What no case changes: the lines of the group with their constructive limits
// judged and their end points, the line section about its centroid, the
// torsion modulus of a weld ring, the weld check's connection and the points'
// names.
struct Xsect_Weld_Group_Layout_Rec {
    // The set-up's result is kept unchanged here, while contact, torsion and utilisations of a
    // case are written into `work`. Without the second array the stresses of one case would carry
    // over into the next.
    Line built[XSECT_WELD_SLOTS];  // the lines as the set-up built them
    Line work[XSECT_WELD_SLOTS];   // the lines of the case being checked, copied from built
    // Its span points to `built` inside the same object, so a copied or moved layout would still
    // refer to the old one; it is handed around by pointer only.
    Check lines{};                 // the line section, on built
    bool limits_kept = true;       // every throat rule of the checked welds kept
    bool ec3_hint = false;         // a rule of EN 1993-1-8 not kept: the report's EC 3 hint
    Nachweis_Outcome_List refused; // the throat rules not kept, with their welds' labels
    Weld_Setup weld;
    Point_Names names{};
};

namespace {

void setup_layout(Xsect_Weld_Group_Rec &r, Xsect_Weld_Group_Layout_Rec &L)
{
    Check &c = L.lines;
    c.line = std::span<Line>(L.built);
    c.rec = &r;
    c.doc = nullptr;
    c.detail = c.print_limits = c.sketch = c.print_split = 0;
    set_words(c);
    const Xsect_Rec &s = r.xsect;
    c.round = is_round(s.type);
    // Placed before the geometry test, so the connection is filled even when the set-up ends
    // early.
    setup_weld(r, L.weld);
    // A group whose geometry is not finite is refused by every case before
    // its lines are read.
    if (!finite_geometry(r)) return;
    L.limits_kept = build_lines(c, false, &L.ec3_hint, &L.refused);
    // From here on the line section would be incomplete. The values below stay at zero, and
    // run_check stops on limits_kept before it reads them.
    if (!L.limits_kept) return;
    clamp_points(c);
    visit_order(c);

    // Torsion modulus of the weld ring.
    if (s.type == XSECT_RHS) {
        const double a2 = c.line[2].used ? c.line[2].a : (r.all_round ? r.a_w[0] : r.a_w[2]);
        // Closed thin-walled tube: twice the enclosed area times the wall, here the throat of the
        // web weld. A section of 100 by 200 mm with a = 5 gives 200 000 mm³.
        c.Wt = 2 * s.b_fo * s.h * a2;
    }
    // The welds close a ring round the outline when every face of the ring
    // is welded; an all-round weld whose short faces were left out (a flat
    // bar under skip_short) does not.
    const int ring = ring_count(s.type);
    if (!(c.Wt > TOL) && c.count > 0 && ring > 0 && (c.count == ring || (r.all_round && c.count >= ring)))
        c.Wt = 2 * s.A * c.a_min;

    // The line section about its own centroid.
    if (c.Aw > TOL) {
        c.yw = c.Sz / c.Aw;
        c.zw = c.Sy / c.Aw;
        // Shifts the second moments from the profile's centroid to that of the lines; the centroid
        // must be known first, which the two lines above provide. A ring leaves Sy and Sz at 0, so
        // nothing moves.
        c.Iwyz -= c.Aw * c.yw * c.zw;
        c.Iwy -= c.Aw * c.zw * c.zw;
        c.Iwz -= c.Aw * c.yw * c.yw;
    }

    for (int k = 0; k < c.order_n; ++k) {
        const int slot = c.order[k];
        const Line &ln = c.line[slot];
        for (int i = 0; i < POINTS; ++i) {
            // A ring's points follow the case's forces, among the first four.
            if (c.round ? i >= 4 : !ln.p[i].used()) continue;
            if (c.round)
                std::snprintf(L.names[slot][i], sizeof L.names[slot][i], "Pkt. %d", i);
            else
                std::snprintf(L.names[slot][i], sizeof L.names[slot][i], "Naht %d, Pkt. %d", ln.number, i);
        }
    }
}

// A full-penetration butt weld has no short faces left out.
struct Skip_Short_Scope {
    Xsect_Weld_Group_Rec &r;
    // The caller's own record is changed for as long as the scope lives, and the destructor
    // restores it on each way out. Copies are forbidden because a second object would write the
    // saved value back once more.
    int saved;
    explicit Skip_Short_Scope(Xsect_Weld_Group_Rec &rec) : r(rec), saved(rec.skip_short)
    {
        if (r.weld_type == WELD_BUTT && r.full_pen == 1) r.skip_short = 1;
    }
    ~Skip_Short_Scope() { r.skip_short = saved; }
    Skip_Short_Scope(const Skip_Short_Scope &) = delete;
    Skip_Short_Scope &operator=(const Skip_Short_Scope &) = delete;
};

[[nodiscard]] int run_check(Check &c, const Xsect_Weld_Group_Layout_Rec &L)
{
    Xsect_Weld_Group_Rec &r = *c.rec;
    FILE *doc = c.doc;
    // Results of the previous case are cleared before the first possible stop, so a refused case
    // does not show old stresses.
    r.U_w = 0.0;
    r.sig_perp = r.tau_perp = r.tau_par = r.sig1_Ed = r.f1_d = r.sig2_Ed = r.f2_d = 0.0;
    r.sig_w_x = r.tau_w_y = r.tau_w_z = r.F_w_Ed = r.F_w_Rd = 0.0;
    for (int i = 0; i < XSECT_WELD_SLOTS; ++i) r.U_line[i] = 0.0;
    if (!finite_input(r)) return stop(c, -1.0);
    // The limited share is written back, so the record, the printed percentage and the calculation
    // agree.
    if (r.contact_share > 0.75) r.contact_share = 0.75;
    c.N = r.N * 1e-3, c.Vy = r.V_y * 1e-3, c.Vz = r.V_z * 1e-3;
    c.My = r.M_y * 1e-6, c.Mz = r.M_z * 1e-6, c.Mx = r.M_x * 1e-6;
    find_symmetry(c);

    // The constructive limits' lines where anything reads them (the report,
    // the diagnostic sink); the verdict is the layout's.
    if (doc || Diag_Active()) {
        // The limits are run a second time to print and file them, with lines and sums of their
        // own. Adding to c would double its section values, which already come from the layout.
        // The return value is dropped because limits_kept holds the verdict.
        Line lines[XSECT_WELD_SLOTS];
        Check shown{};
        shown.line = std::span<Line>(lines);
        shown.rec = c.rec, shown.doc = doc, shown.detail = c.detail, shown.print_limits = c.print_limits;
        shown.sketch = c.sketch, shown.print_split = c.print_split, shown.symmetric = c.symmetric;
        set_words(shown);
        (void)build_lines(shown, true, nullptr);
    } else if (L.ec3_hint) {
        doc_ec3_hint_pending = 1;
    }
    if (!L.limits_kept) return stop(c, -1.0);
    if (c.symmetric)
        for (int slot = 0; slot < XSECT_WELD_SLOTS; ++slot) {
            // The set-up knew no forces and could not mark mirrored lines. This is made up for
            // here on the case's copy, before the first list is printed.
            Line &ln = c.line[slot];
            if (!ln.used || mirror_of(slot) < 0) continue;
            ln.mirrored = true;
            ln.mirror_no = r.weld_no[mirror_of(slot)];
        }

    report_sections_list(c);
    report_forces(c);
    // A torsion moment that no weld ring carries cannot be verified: the
    // welds are not shown safe by leaving it out.
    if (!(c.Wt > TOL) && std::fabs(c.Mx) > TOL) {
        Doc_Printf(doc, "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden, %s\n", P(),
                   Nachweis_Verdict(doc, false));
        return stop(c, -1.0);
    }
    if (!(c.Wt > TOL) || !(std::fabs(c.Mx) > TOL)) c.Mx = 0.0;
    // Shear stress round the ring: 10 kNm on 159 000 mm³ gives 62.9 N/mm². Without a torsion
    // moment it is exactly 0, which the later steps take as the sign to leave torsion out.
    c.tauT = c.Mx != 0.0 ? c.Mx * 1e6 / c.Wt : 0.0;

    // No V_y acts under the symmetry shortcut, so its shear area is dropped and not printed among
    // the values.
    if (c.symmetric) c.Awy = 0.0;
    if (!(c.Aw > TOL) && !(c.Awz > TOL) && !(c.Wt > TOL) && !(c.Iwy > TOL) && !(c.Iwz > TOL) &&
        !(c.Awy > TOL))
        return stop(c, 0.0);
    report_values(c);

    if (c.round) {
        ring_points(c);
    } else {
        // A welded line that no weld number 1 to 12 names would carry its
        // share of the forces without being checked.
        int used = 0;
        // Compares the welded lines with those in `order`. The order is that of the set-up, so a
        // number changed in the record afterwards has no effect on it.
        for (const Line &ln : c.line) used += ln.used ? 1 : 0;
        if (used != c.order_n) {
            Doc_Printf(doc, "%sSchweißnaht ohne Nummer von 1 bis 12 kann nicht nachgewiesen werden, %s\n",
                       P(), Nachweis_Verdict(doc, false));
            return stop(c, -1.0);
        }
        bool nm_fails, v_fails;
        const bool carried = distribute(c, nm_fails, v_fails);
        report_split(c);
        // The failure lines follow the rows of the distribution.
        if (nm_fails)
            Doc_Printf(doc, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n", P(),
                       Nachweis_Verdict(doc, false));
        if (v_fails)
            Doc_Printf(doc, "%sQuerkräfte können nicht aufgenommen werden, %s\n", P(),
                       Nachweis_Verdict(doc, false));
        if (!carried) return stop(c, -1.0);
        if (!conventional_shear(c)) return stop(c, -1.0);
        line_points(c);
    }
    // The order of these calls is fixed: contact reduces the stresses before they are printed, the
    // stress table needs the shear without torsion, and the extremes and the weld checks need it
    // included.
    apply_contact(c);
    report_points(c);
    report_stresses(c);
    apply_torsion(c);
    extremes(c);
    if (r.line_mode < 0) {
        // Line mode ends with stresses by line, without a weld check; U_w stays 0. A mode of 0
        // ends in the same way but fills no values by line.
        line_extremes(c);
        return 0;
    }
    if (r.line_mode == 0) return 0;
    Governing gov;
    check_welds(c, gov, L.weld, L.names);
    report_result(c, gov);
    if (c.detail >= 1) space(doc);
    Doc_End_Paragraph(doc);
    return 0;
}

} // namespace

// Defined here because the header only declares the layout type; deleting it takes the full
// definition.
void Xsect_Weld_Group_Layout_Deleter::operator()(Xsect_Weld_Group_Layout_Rec *layout) const { delete layout; }

Xsect_Weld_Group_Layout Xsect_Weld_Group_Setup(Xsect_Weld_Group_Rec *rec)
{
    if (!rec) return nullptr;
    Xsect_Weld_Group_Layout layout(new Xsect_Weld_Group_Layout_Rec);
    // The set-up has to see the same skip_short as the check of the case; both open this scope,
    // and the record has its own value back in between.
    const Skip_Short_Scope skip(*rec);
    setup_layout(*rec, *layout);
    return layout;
}

const Nachweis_Outcome_List &Xsect_Weld_Group_Refusals(const Xsect_Weld_Group_Layout_Rec *layout)
{
    // A static empty list, so the reference stays valid without a layout. With one, the reference
    // is good only as long as the layout lives.
    static const Nachweis_Outcome_List none;
    return layout ? layout->refused : none;
}

int Xsect_Weld_Group_Check_Case(Xsect_Weld_Group_Rec *rec, Xsect_Weld_Group_Layout_Rec *layout, FILE *doc,
                                int detail, int print_limits, int sketch, int print_split)
{
    if (!rec || !layout) return 1;
    // The case works on copies of the built lines; a slot without a line is
    // never written by a case.
    for (int slot = 0; slot < XSECT_WELD_SLOTS; ++slot)
        if (layout->built[slot].used) layout->work[slot] = layout->built[slot];
    // Copies the sums, the order and the words of the set-up, so each case starts from the same
    // section values. The copied span still points to the built lines and must be moved to the
    // working ones before anything is written.
    Check c = layout->lines;
    c.line = std::span<Line>(layout->work);
    c.rec = rec;
    c.doc = doc;
    // Without a stream the detail is 0, so the report functions that depend on it do nothing while
    // the results are computed as usual.
    c.detail = doc ? detail : 0;
    c.print_limits = print_limits;
    c.sketch = sketch;
    c.print_split = print_split;
    const Skip_Short_Scope skip(*rec);
    return run_check(c, *layout);
}

int Xsect_Weld_Group_Check(Xsect_Weld_Group_Rec *rec, FILE *doc, int detail, int print_limits, int sketch,
                           int print_split)
{
    if (!rec) return 1;
    // The layout lives for this one call; its set-up is repeated each time, which is what
    // calculations of many cases avoid by keeping it themselves.
    const Xsect_Weld_Group_Layout layout = Xsect_Weld_Group_Setup(rec);
    return Xsect_Weld_Group_Check_Case(rec, layout.get(), doc, detail, print_limits, sketch, print_split);
}
