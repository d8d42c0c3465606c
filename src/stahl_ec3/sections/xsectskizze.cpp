// Printed cross-section sketch: parameters, contours, welds, stiffeners, web
// plates, dimension lines and marks.
#include "stahl_ec3/sections/xsectskizze.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/moliplot.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/sections/druckskizze.h"
#include "ui/plotpens.h"

// Whole centimetres. A free-standing sketch takes 0.8 cm off for the margins above and below, and
// 0.6 cm more when it is labelled, so the 5 here leaves 3.6 cm for a labelled section.
int sketch_max_height_cm = 5;

namespace {

const double pi = 3.141592653589793;
const double deg = 0.017453292519943295;
// Sine and cosine of 22.5 degrees, the step that cuts a quarter circle into four chords and so
// gives the five points of a corner.
const double sin22 = 0.3826834323650898, cos22 = 0.9238795325112867;

// Millimetres of the section, with y growing downwards: the top edge has the smaller y.
struct Pt {
    double x, y;
};
using Pts = std::vector<Pt>;

// Types that share a contour recipe fall into one group. The switches below branch on the group,
// so a new group needs a case in each of them, including the extents, the reference point and the
// dimension lines.
enum Group { G_NONE, G_I, G_FLAT, G_ROUND, G_ANGLE, G_CHANNEL, G_RHS, G_TUBE, G_T, G_Z, G_BOX, G_TRAPEZ };

// Types without a case of their own count as I-like if they belong to class 4; the rest get
// G_NONE, which makes both public drawing functions leave without output.
Group group_of(int type)
{
    switch (type) {
    case XSECT_FLAT:
        return G_FLAT;
    case XSECT_ROUND:
        return G_ROUND;
    case XSECT_ANGLE:
        return G_ANGLE;
    case XSECT_C:
    case XSECT_U:
        return G_CHANNEL;
    case XSECT_RHS:
        return G_RHS;
    case XSECT_TUBE:
        return G_TUBE;
    case XSECT_T:
    case XSECT_HALF_I:
        return G_T;
    case XSECT_Z:
        return G_Z;
    case XSECT_BOX:
        return G_BOX;
    case XSECT_TRAPEZ:
        return G_TRAPEZ;
    default:
        return Xsect_Is_In_Class(4, type) ? G_I : G_NONE;
    }
}

// How a corner block of five points is shaped.
enum Corner { ROUND, TANGENT_SHARP, ALL_AT_K };

// Five points of a corner at K whose tangent points lie at R from K along the
// unit directions d1 (first) and d2 (last). The centre of the arc lies at
// K + R (d1 + d2): off the section for a root, inside it for a toe.
void corner(Pts &p, Pt K, Pt d1, Pt d2, double R, Corner kind)
{
    // The corner is repeated five times so that a sharp corner takes as many points as a round
    // one. Point indices and counts then do not depend on the radius.
    if (kind == ALL_AT_K) {
        for (int i = 0; i < 5; i++) p.push_back(K);
        return;
    }
    Pt T1 = {K.x + R * d1.x, K.y + R * d1.y}, T2 = {K.x + R * d2.x, K.y + R * d2.y};
    // Straight to the corner and straight on, but with the two tangent points kept as vertices at
    // distance R.
    if (kind == TANGENT_SHARP) {
        p.push_back(T1);
        for (int i = 0; i < 3; i++) p.push_back(K);
        p.push_back(T2);
        return;
    }
    // Example: K = (0, 0), d1 left, d2 down, R = 10. T1 is (-10, 0), T2 is (0, 10) and the centre
    // is (-10, 10); the middle point comes out at (-2.93, 2.93), so the arc bulges towards K.
    Pt C = {K.x + R * (d1.x + d2.x), K.y + R * (d1.y + d2.y)};
    static const double cs[5] = {1.0, cos22, std::sqrt(0.5), sin22, 0.0};
    static const double sn[5] = {0.0, sin22, std::sqrt(0.5), cos22, 1.0};
    // u = -d2 points from the centre to T1, v = -d1 to T2.
    p.push_back(T1);
    for (int i = 1; i < 4; i++)
        p.push_back({C.x - R * (cs[i] * d2.x + sn[i] * d1.x), C.y - R * (cs[i] * d2.y + sn[i] * d1.y)});
    p.push_back(T2);
}

// The shapes of the corners of one section.
struct Corners {
    // ct and cb are the sizes of the upper and the lower root, r2 the toe radius. For a hollow
    // section ct serves as the outer corner radius and r2 as the inner one.
    double ct, cb, r2;
    Corner root, toe;
};

// Chooses the corner shapes once per section: a toe is rounded from a radius above 0.01 mm, a root
// is an arc only in a rolled section. Welded I, T and Z keep the tangent points, other welded
// sections get plain sharp corners.
Corners corners_of(const Xsect_Rec &s, Group g)
{
    Corners c;
    Xsect_Get_Corner_Sizes(&s, &c.ct, &c.cb, &c.r2);
    c.toe = c.r2 > 0.01 ? ROUND : ALL_AT_K;
    if (s.rolled)
        c.root = ROUND;
    else if (g == G_I || g == G_T || g == G_Z)
        c.root = TANGENT_SHARP;
    else
        c.root = ALL_AT_K;
    return c;
}

void mirror_x(Pts &p, double X)
{
    for (Pt &q : p) q.x = 2.0 * X - q.x;
}
void mirror_y(Pts &p, double Y)
{
    for (Pt &q : p) q.y = 2.0 * Y - q.y;
}

// The half given, then the same mirrored across x = X (or y = Y) in reverse order.
Pts with_mirrored_half(Pts half, double X, double Y, bool across_x)
{
    // The reversed order lets the path carry on from the last point of the half to that point's
    // own mirror image; in the original order the polygon would cross itself.
    Pts m(half.rbegin(), half.rend());
    if (across_x)
        mirror_x(m, X);
    else
        mirror_y(m, Y);
    half.insert(half.end(), m.begin(), m.end());
    return half;
}

// Width of an inclined web measured horizontally. A 10 mm web at 30 degrees covers 11.55 mm; an
// upright one covers t_w itself.
double e_of(const Xsect_Rec &s) { return s.t_w / std::cos(Xsect_Get_Web_Inclination(&s)); }

// Outer and inner contour of the section about the reference point, mirrored
// as the flags ask, not yet turned.
void build_contours(const Xsect_Rec &s, Group g, double X, double Y, int flip_v, int flip_h, Pts &outer,
                    Pts &inner)
{
    outer.clear(), inner.clear();
    const Corners c = corners_of(s, g);
    const double h = s.h, tw = s.t_w, bo = s.b_fo, to = s.t_fo, bu = s.b_fu, tu = s.t_fu;
    // Unit directions as seen on paper: since y grows downwards, U is negative in y. Each corner
    // call names first the direction the path comes from, then the one it leaves by.
    const Pt L = {-1, 0}, R = {1, 0}, U = {0, -1}, D = {0, 1};
    switch (g) {
    // The left half runs down from the top flange edge to the bottom one. It has 22 points and the
    // whole contour 44, the largest count of the groups and the limit in
    // Sketch_Xsect_Outline_Points.
    case G_I: {
        Pts p;
        p.push_back({X - bo / 2, Y});
        corner(p, {X - bo / 2, Y + to}, U, R, c.r2, c.toe);
        corner(p, {X - tw / 2, Y + to}, L, D, c.ct, c.root);
        corner(p, {X - tw / 2, Y + h - tu}, U, L, c.cb, c.root);
        corner(p, {X - bu / 2, Y + h - tu}, R, D, c.r2, c.toe);
        p.push_back({X - bu / 2, Y + h});
        outer = with_mirrored_half(p, X, Y, true);
        break;
    }
    // The end of the web is left sharp. A vertical flip mirrors about Y, so the flange's outer
    // edge stays on the reference point and the web points upwards.
    case G_T: {
        Pts p;
        p.push_back({X - bo / 2, Y});
        corner(p, {X - bo / 2, Y + to}, U, R, c.r2, c.toe);
        corner(p, {X - tw / 2, Y + to}, L, D, c.ct, c.root);
        p.push_back({X - tw / 2, Y + h});
        outer = with_mirrored_half(p, X, Y, true);
        if (flip_v) mirror_y(outer, Y);
        break;
    }
    // Y is the mid-height here, not the top edge. The upper half is built from the web's inner
    // face round the flange tip to the back, then mirrored downwards, so both flanges take their
    // sizes from b_fo and t_fo.
    case G_CHANNEL: {
        Pts p;
        corner(p, {X + tw, Y - h / 2 + to}, D, R, c.ct, c.root);
        corner(p, {X + bo, Y - h / 2 + to}, L, U, c.r2, c.toe);
        p.push_back({X + bo, Y - h / 2});
        p.push_back({X, Y - h / 2});
        outer = with_mirrored_half(p, X, Y, false);
        break;
    }
    // A Z is symmetric about a point, not a line, so both halves are written out. b_fo spans the
    // whole section from tip to tip: with b_fo = 100 and t_w = 10 each flange is drawn 55 long.
    case G_Z:
        corner(outer, {X - tw / 2, Y + to}, D, L, c.ct, c.root);
        corner(outer, {X - bo / 2, Y + to}, R, U, c.r2, c.toe);
        outer.push_back({X - bo / 2, Y});
        outer.push_back({X + tw / 2, Y});
        corner(outer, {X + tw / 2, Y + h - to}, U, R, c.ct, c.root);
        corner(outer, {X + bo / 2, Y + h - to}, L, D, c.r2, c.toe);
        outer.push_back({X + bo / 2, Y + h});
        outer.push_back({X - tw / 2, Y + h});
        break;
    case G_ANGLE: {
        // h = l1, t_w = t1, b_fo = l2, t_fo = t2.
        outer.push_back({X, Y - bo});
        outer.push_back({X, Y});
        outer.push_back({X + h, Y});
        corner(outer, {X + h, Y - tw}, D, L, c.r2, c.toe);
        corner(outer, {X + to, Y - tw}, R, U, c.ct, c.root);
        corner(outer, {X + to, Y - bo}, D, L, c.r2, c.toe);
        if (flip_v) mirror_y(outer, Y);
        if (flip_h) mirror_x(outer, X);
        break;
    }
    // The reference point is the top-left corner; mirrored, the bar lies to the left of it.
    case G_FLAT:
        outer = {{X, Y}, {X, Y + h}, {X + tw, Y + h}, {X + tw, Y}};
        if (flip_h) mirror_x(outer, X);
        break;
    // Both rings start at the top right corner and run in the same sense with 20 points each.
    // draw_contour relies on this: it walks them with one index and reverses the inner one for
    // filling.
    case G_RHS: {
        Corner k = s.rolled ? ROUND : ALL_AT_K;
        auto ring = [&](Pts &p, double half_w, double top, double bottom, double radius) {
            corner(p, {X + half_w, top}, L, D, radius, k);
            corner(p, {X + half_w, bottom}, U, L, radius, k);
            corner(p, {X - half_w, bottom}, R, U, radius, k);
            corner(p, {X - half_w, top}, D, R, radius, k);
        };
        ring(outer, bo / 2, Y, Y + h, c.ct);
        ring(inner, bo / 2 - tw, Y + to, Y + h - to, c.r2);
        break;
    }
    // The outer contour goes down the left side and up the right, the cavity is listed the other
    // way round. That opposite sense is what lets draw_contour append the cavity as it stands.
    case G_BOX: {
        Pts p = {
            {X - bo / 2 - s.b_ueo, Y}, {X - bo / 2 - s.b_ueo, Y + to},     {X - bo / 2, Y + to},
            {X - bu / 2, Y + h - tu},  {X - bu / 2 - s.b_ueu, Y + h - tu}, {X - bu / 2 - s.b_ueu, Y + h}};
        outer = with_mirrored_half(p, X, Y, true);
        double e = e_of(s);
        inner = {{X - bo / 2 + e, Y + to},
                 {X + bo / 2 - e, Y + to},
                 {X + bu / 2 - e, Y + h - tu},
                 {X - bu / 2 + e, Y + h - tu}};
        break;
    }
    // One open contour without a lower flange. The inner web face reaches the underside of the top
    // flange to * tan(phi) further out than it would at the top edge: 5 mm for to = 10 and
    // tan(phi) = 0.5.
    case G_TRAPEZ: {
        double e = e_of(s), phi = Xsect_Get_Web_Inclination(&s);
        Pts p = {{X - bo / 2, Y},
                 {X - bu / 2, Y + h},
                 {X - bu / 2 + e, Y + h},
                 {X - bo / 2 + e - to * std::tan(phi), Y + to}};
        outer = with_mirrored_half(p, X, Y, true);
        break;
    }
    default:
        break;
    }
}

void rotate(Pts &p, double X, double Y, double theta)
{
    for (Pt &q : p) Sketch_Rotate_Point(&q.x, &q.y, X, Y, theta);
}

Pt rotated(Pt q, double X, double Y, double theta)
{
    Sketch_Rotate_Point(&q.x, &q.y, X, Y, theta);
    return q;
}

// Fill by the sketch's fill pen, then every edge (the last closing) in the line pen.
void fill_polygon(const Pts &p, int fill_pen)
{
    // A negative pen number means no filling, and an empty contour leaves before its data is
    // handed on.
    if (fill_pen < 0 || p.empty()) return;
    std::vector<double> xs, ys;
    for (const Pt &q : p) xs.push_back(q.x), ys.push_back(q.y);
    Form_Select_Plot_Pen(fill_pen);
    Plot_Set_Filling(plot_filling_section);
    Plot_Fill_Polygon((int)p.size(), xs.data(), ys.data());
}

void outline_edge(const Pts &p, size_t i, int line, int line_pen)
{
    // The remainder joins the last point back to the first. It needs a non-empty contour and i
    // below its size.
    const Pt &a = p[i], &b = p[(i + 1) % p.size()];
    Form_Plot_Line(a.x, a.y, b.x, b.y, line_pen, line);
}

void outline_polygon(const Pts &p, int line, int line_pen)
{
    // An empty contour draws nothing; callers pass the inner contour without asking whether the
    // group has one.
    for (size_t i = 0; i < p.size(); i++) outline_edge(p, i, line, line_pen);
}

// What the drawing steps share during one call of Sketch_Draw_Xsect. rec points to that function's
// local, adjusted copy of the parameters, so a Ctx must not outlive the call. theta is in radians;
// in mode, bit 1 asks for leg numbers and bit 2 drops the inner outline.
struct Ctx {
    const Sketch_Xsect_Param_Rec *rec;
    const Xsect_Rec *s;
    Group g;
    double X, Y, theta;
    int mode;
};

void draw_contour(const Ctx &c)
{
    const Sketch_Xsect_Param_Rec &r = *c.rec;
    const Xsect_Rec &s = *c.s;
    if (c.g == G_ROUND || c.g == G_TUBE) {
        // The reference point is on the top edge, so the centre lies half of h, the diameter,
        // below it. This centre is not turned, which is right only because the caller sets theta
        // to zero for round shapes.
        double cx = c.X, cy = c.Y + s.h / 2;
        if (r.fill_pen >= 0) {
            Form_Select_Plot_Pen(r.fill_pen);
            Plot_Set_Filling(plot_filling_section);
            if (c.g == G_ROUND)
                Plot_Fill_Circle(cx, cy, s.h);
            else
                Plot_Fill_Ring(cx, cy, s.h, s.h - 2 * s.t_w);
        }
        Form_Select_Plot_Pen(r.line_pen);
        Plot_Draw_Arc(cx, cy, s.h, 0, 360);
        // Mode bit 2 leaves out the inner circle only; the ring is still filled as a ring.
        if (c.g == G_TUBE && (c.mode & 2) == 0) Plot_Draw_Arc(cx, cy, s.h - 2 * s.t_w, 0, 360);
        return;
    }
    Pts outer, inner;
    build_contours(s, c.g, c.X, c.Y, r.flip_vertical, r.flip_horizontal, outer, inner);
    rotate(outer, c.X, c.Y, c.theta);
    rotate(inner, c.X, c.Y, c.theta);
    // A cavity has to be part of the filled polygon itself, since the fill takes a single point
    // list: the path goes round the outside, crosses to the cavity and goes round that in the
    // opposite sense.
    Pts area = outer;
    if (c.g == G_RHS) {
        // The ring: the outer contour closed, then the inner one backwards.
        area.push_back(outer[0]);
        area.push_back(inner[0]);
        // Index 0 is already in the list, so the loop stops at 1.
        for (size_t i = inner.size() - 1; i >= 1; i--) area.push_back(inner[i]);
    } else if (c.g == G_BOX) {
        // No reversal here, unlike the hollow section: build_contours already lists the box cavity
        // against the outer contour.
        area.push_back(outer[0]);
        area.insert(area.end(), inner.begin(), inner.end());
        area.push_back(inner[0]);
    }
    // Filling comes before the outline, otherwise it would cover the inner half of the lines.
    fill_polygon(area, r.fill_pen);
    Form_Select_Plot_Pen(r.line_pen);
    bool with_inner = (c.mode & 2) == 0;
    if (c.g == G_RHS) {
        // One index serves both rings, which holds as long as they have the same number of points.
        for (size_t i = 0; i < outer.size(); i++) {
            outline_edge(outer, i, r.line, r.line_pen);
            if (with_inner) outline_edge(inner, i, r.line, r.line_pen);
        }
    } else {
        outline_polygon(outer, r.line, r.line_pen);
        if (with_inner) outline_polygon(inner, r.line, r.line_pen);
    }
}

void draw_leg_numbers(const Ctx &c)
{
    const Xsect_Rec &s = *c.s;
    // The signs follow the mirroring in build_contours, so each number stays in the middle of its
    // leg. With h = 100 and t_w = 10 the \"1\" sits 50 mm along and 5 mm off the heel line.
    double sy = c.rec->flip_vertical ? -1.0 : 1.0, sx = c.rec->flip_horizontal ? -1.0 : 1.0;
    Pt two = rotated({c.X + sx * s.t_fo / 2, c.Y - sy * s.b_fo / 2}, c.X, c.Y, c.theta);
    Pt one = rotated({c.X + sx * s.h / 2, c.Y - sy * s.t_w / 2}, c.X, c.Y, c.theta);
    Plot_Draw_Text_Centred_Rotated(two.x, two.y, "2");
    Plot_Draw_Text_Centred_Rotated(one.x, one.y, "1");
}

// Weld marks of welded sections (and the web ends of every box girder).
void draw_welds(const Ctx &c)
{
    const Sketch_Xsect_Param_Rec &r = *c.rec;
    const Xsect_Rec &s = *c.s;
    const double X = c.X, Y = c.Y, th = c.theta;
    const double h = s.h, tw = s.t_w, bo = s.b_fo, to = s.t_fo, bu = s.b_fu, tu = s.t_fu;
    // Takes the corner before turning and adds the turn to both point and angle. Angles run
    // counter-clockwise as seen on paper: 0 right, 90 up, 180 left, 270 down. Start 180 with a
    // quarter turn therefore fills the corner to the left of the web and below the top flange.
    auto triangle = [&](Pt k, double leg, double start_deg, double open_rad) {
        Pt q = rotated(k, X, Y, th);
        Sketch_Draw_Weld_Triangle_Rotated(q.x, q.y, leg, start_deg * deg + th, open_rad, plot_pen_weld, 1,
                                          r.line_pen);
    };
    auto line = [&](Pt a, Pt b) {
        Pt p = rotated(a, X, Y, th), q = rotated(b, X, Y, th);
        Form_Plot_Line(p.x, p.y, q.x, q.y, r.line_pen, r.line);
    };
    // q names the quadrant the corner opens to, counter-clockwise from the upper right: 0 up
    // right, 1 up left, 2 down left, 3 down right. Without a web or flange thickness of at least
    // 0.001 mm no seam is drawn.
    auto seam = [&](int q, Pt k) {
        if (!(tw >= 0.001 && to >= 0.001)) return;
        Pt p = rotated(k, X, Y, th);
        Sketch_Draw_Seam_Triangle(q, plot_pen_weld, r.line_pen, p.x, p.y, tw, to, th);
    };
    // Handled before the test for rolled sections, so a box gets its marks whatever that flag
    // says. The leg e is the web's horizontal width and the opening angle follows the web's slope,
    // so the triangle lies in the end of the web.
    if (c.g == G_BOX) {
        double e = e_of(s), phi = Xsect_Get_Web_Inclination(&s);
        triangle({X - bo / 2, Y + to}, e, 0, -(pi / 2 + phi));
        triangle({X + bo / 2, Y + to}, e, 180, pi / 2 + phi);
        triangle({X - bu / 2, Y + h - tu}, e, 0, pi / 2 - phi);
        triangle({X + bu / 2, Y + h - tu}, e, 180, -(pi / 2 - phi));
        return;
    }
    if (s.rolled) return;
    double ct, cb;
    Xsect_Get_Corner_Sizes(&s, &ct, &cb, nullptr);
    switch (c.g) {
    case G_I:
        // The contour passes from web to flange without a line between them; this one shows where
        // the web plate ends.
        line({X - tw / 2, Y + to}, {X + tw / 2, Y + to});
        triangle({X - tw / 2, Y + to}, ct, 180, pi / 2);
        triangle({X + tw / 2, Y + to}, ct, 270, pi / 2);
        line({X - tw / 2, Y + h - tu}, {X + tw / 2, Y + h - tu});
        triangle({X - tw / 2, Y + h - tu}, cb, 90, pi / 2);
        triangle({X + tw / 2, Y + h - tu}, cb, 0, pi / 2);
        break;
    case G_T:
        if (!r.flip_vertical) {
            triangle({X - tw / 2, Y + to}, ct, 180, pi / 2);
            triangle({X + tw / 2, Y + to}, ct, 270, pi / 2);
            line({X - bo / 2, Y + to}, {X + tw / 2, Y + to});
        } else {
            // The flipped contour has the inner flange face at Y - to with the web above it, so
            // the triangles open upwards instead of downwards.
            triangle({X - tw / 2, Y - to}, ct, 90, pi / 2);
            triangle({X + tw / 2, Y - to}, ct, 0, pi / 2);
            line({X - bo / 2, Y - to}, {X + tw / 2, Y - to});
        }
        break;
    case G_CHANNEL:
        seam(0, {X + tw, Y + h / 2 - to});
        seam(3, {X + tw, Y - h / 2 + to});
        break;
    case G_Z:
        seam(0, {X + tw / 2, Y + h - to});
        seam(2, {X - tw / 2, Y + to});
        break;
    case G_RHS:
        seam(2, {X + bo / 2 - tw, Y + to});
        seam(1, {X + bo / 2 - tw, Y + h - to});
        seam(0, {X - bo / 2 + tw, Y + h - to});
        seam(3, {X - bo / 2 + tw, Y + to});
        break;
    default:
        break;
    }
}

// Filled plate polygon outlined edge by edge in the weld pen.
void draw_plate(const Pts &p, int fill_pen, int area_pen)
{
    // fill_pen only decides whether to fill; the colour comes from area_pen.
    if (fill_pen >= 0) fill_polygon(p, area_pen);
    outline_polygon(p, 1, plot_pen_weld);
}

void draw_stiffeners(const Ctx &c)
{
    const Sketch_Xsect_Param_Rec &r = *c.rec;
    const Xsect_Rec &s = *c.s;
    const bool tee = c.g == G_T;
    const double h = s.h, tw = s.t_w, bo = s.b_fo, to = s.t_fo;
    // A T has no lower flange, so the plate may reach down to the end of the web.
    const double bu = tee ? 0.0 : s.b_fu, tu = tee ? 0.0 : s.t_fu;
    double ct, cb;
    Xsect_Get_Corner_Sizes(&s, &ct, &cb, nullptr);
    const double y1 = c.Y + to, yb = c.Y + h - tu, hc = h - to - tu;
    double l = r.stiffener->l;
    // No length given, or one above the clear height, means full height.
    if (l < 0.1 || l > hc) l = hc;
    double bs = r.stiffener->b;
    if (bs < 0.1) bs = (bo - tw + std::min(0.0, bo - bu)) / 2;
    double c_top = 1.5 * ct, c_bot = 1.5 * cb;
    // A given snipe replaces both defaults. One between 0.001 and 0.1 mm falls below the limit
    // used further down and so selects a plate fitted to the root instead of a cut-out.
    if (r.stiffener_snipe > 0.001) c_top = c_bot = r.stiffener_snipe;
    const double lmax = hc - c_bot;
    static const double sa[5] = {0.0, sin22, std::sqrt(0.5), cos22, 1.0};
    static const double ca[5] = {1.0, cos22, std::sqrt(0.5), sin22, 0.0};
    const double F = c.X - tw / 2; // left web face
    Pts p(12);
    p[0] = {F - bs, y1};
    if (c_top > 0.1) {
        // Cut-out as a quarter circle centred on the corner between web and flange, from the
        // flange to the web.
        for (int k = 0; k < 5; k++) p[1 + k] = {F - c_top * ca[k], y1 + c_top * sa[k]};
    } else if (s.rolled) {
        // Here the centre lies r away from both faces, so the plate edge follows the rolled root
        // fillet.
        for (int k = 0; k < 5; k++) p[1 + k] = {F - s.r + s.r * sa[k], y1 + s.r - s.r * ca[k]};
    } else {
        // A fillet weld of throat a has legs of a times the root of 2, 7.07 mm for a = 5; the
        // plate corner is cut off straight along those legs.
        double a = s.a_o * std::sqrt(2.0);
        for (int k = 0; k < 4; k++) p[1 + k] = {F - a, y1};
        p[5] = {F, y1 + a};
    }
    if (c_bot > 0.1) {
        p[6] = {F, yb - c_bot};
        for (int k = 1; k <= 3; k++) p[6 + k] = {F - c_bot * sa[k], yb - c_bot * ca[k]};
    } else if (s.rolled) {
        p[6] = {F, yb - s.r};
        for (int k = 1; k <= 3; k++) p[6 + k] = {F - s.r + s.r * ca[k], yb - s.r + s.r * sa[k]};
    } else {
        double a = s.a_u * std::sqrt(2.0);
        p[6] = {F, yb - a};
        for (int k = 7; k <= 9; k++) p[k] = {F - a, yb};
    }
    p[10] = {p[1].x, yb};
    p[11] = {F - bs, yb};
    // A shorter plate gets one end cut straight by moving six points to a common y; their x values
    // stay. The length is capped at lmax: with hc = 200 and a lower snipe of 30, a plate of 190 is
    // drawn 170 long.
    if (l < hc - 0.1) {
        if (!r.stiffener_from_top)
            for (int k = 0; k <= 5; k++) p[k].y = yb - std::min(l, lmax);
        else
            for (int k = 6; k <= 11; k++) p[k].y = y1 + std::min(l, lmax);
    }
    for (int side = 0; side < 2; side++) {
        Pts q = p;
        // Mirroring has to come before turning, because the section's axis is the vertical line x
        // = X only while nothing is turned.
        if (side == 1) mirror_x(q, c.X);
        rotate(q, c.X, c.Y, c.theta);
        draw_plate(q, r.fill_pen, plot_pen_stiffener);
        // Drawn after the plate so that these two edges of the upper cut cover the weld-pen lines
        // already there.
        Form_Plot_Line(q[3].x, q[3].y, q[4].x, q[4].y, plot_pen_text, r.line);
        Form_Plot_Line(q[1].x, q[1].y, q[2].x, q[2].y, plot_pen_text, r.line);
    }
}

void draw_web_plates(const Ctx &c)
{
    const Sketch_Xsect_Param_Rec &r = *c.rec;
    const Xsect_Rec &s = *c.s;
    const bool tee = c.g == G_T;
    const double tw = s.t_w, to = s.t_fo, tu = tee ? 0.0 : s.t_fu;
    double ct, cb;
    Xsect_Get_Corner_Sizes(&s, &ct, &cb, nullptr);
    const Plate_Rec &pl = *r.web_plate;
    const double tp = pl.t < 0.1 ? tw : pl.t;
    // Height of the web that is free between the two roots, used as plate width when none is
    // given.
    const double hw = s.h - to - tu - ct - cb;
    const double bp = pl.b >= 0.1 ? pl.b : hw;
    double ys = c.Y + to + ct;
    // Centres a given width on the free web height. With h = 400, flanges of 20 and roots of 25,
    // hw is 310 and a plate of 200 starts 45 + 55 = 100 below the top edge. A plate wider than hw
    // starts higher by half the excess.
    if (pl.b >= 0.1) ys += (hw - bp) / 2;
    double a = r.web_plate_weld;
    // This default makes the weld leg, a times the root of 2, equal to the plate thickness.
    if (a < 0.1) a = tp / std::sqrt(2.0);
    // A count of one gives the left plate only; higher counts are drawn as one plate on each side.
    for (int side = 0; side < (r.web_plate_count == 1 ? 1 : 2); side++) {
        double sg = side == 0 ? -1.0 : 1.0, F = c.X + sg * tw / 2;
        // Points 0 and 1 are the upper and lower ends on the web face, where the welds sit; 2 and
        // 3 are on the outside.
        Pts q = {{F, ys}, {F, ys + bp}, {F + sg * tp, ys + bp}, {F + sg * tp, ys}};
        rotate(q, c.X, c.Y, c.theta);
        draw_plate(q, r.fill_pen, plot_pen_web_plate);
        Form_Plot_Line(q[0].x, q[0].y, q[1].x, q[1].y, plot_pen_text, 1);
        // k is already turned, so only the start angle still needs theta, unlike the triangle
        // helper in draw_welds.
        auto weld = [&](const Pt &k, double leg, double start) {
            if (leg < 0.001) return;
            Sketch_Draw_Weld_Triangle_Rotated(k.x, k.y, leg, start * deg + c.theta, pi / 2, plot_pen_weld, 1,
                                              r.line_pen);
        };
        // Start angles of the left plate, then of its mirror on the right.
        if (r.web_plate_weld_kind != 2) {
            // Fillets outside the plate, in the angle between its end face and the web.
            weld(q[0], a * std::sqrt(2.0), side == 0 ? 90 : 0);
            weld(q[1], a * std::sqrt(2.0), side == 0 ? 180 : 270);
        } else {
            // Kind 2 places two triangles at each end, one inside the plate with leg tp and one
            // inside the web with leg tw.
            weld(q[0], tp, side == 0 ? 180 : 270);
            weld(q[1], tp, side == 0 ? 90 : 0);
            weld(q[0], tw, side == 0 ? 270 : 180);
            weld(q[1], tw, side == 0 ? 0 : 90);
        }
    }
}

// Extents W (along x) and H (along y) of the free-standing sketch.
void extents(const Xsect_Rec &s, Group g, double *W, double *H)
{
    *W = 0, *H = s.h;
    // A group without a case keeps a width of 0, which the caller's minimum of 1 mm rejects.
    switch (g) {
    case G_I:
    case G_TRAPEZ:
        *W = std::max(s.b_fo, s.b_fu);
        break;
    case G_CHANNEL:
    case G_T:
    case G_Z:
    case G_RHS:
        *W = s.b_fo;
        break;
    // The angle lies on its leg h, so h is the width here and b_fo the height.
    case G_ANGLE:
        *W = s.h, *H = s.b_fo;
        break;
    case G_FLAT:
        *W = s.t_w;
        break;
    case G_ROUND:
    case G_TUBE:
        *W = s.h;
        break;
    case G_BOX:
        *W = std::max(s.b_fo + 2 * s.b_ueo, s.b_fu + 2 * s.b_ueu);
        break;
    default:
        break;
    }
}

// Reference point of the free-standing sketch, so that the section lies
// between 0 and W in x and between 0 and H in y.
Pt reference_point(const Xsect_Rec &s, Group g, double W, int flip_v, int flip_h)
{
    // Must agree with build_contours. A flipped T grows upwards from Y and so needs Y = h; an
    // unflipped angle has its upright leg above the heel and needs Y = b_fo, a flipped one 0.
    switch (g) {
    case G_I:
    case G_TRAPEZ:
    case G_Z:
    case G_RHS:
    case G_BOX:
    case G_ROUND:
    case G_TUBE:
        return {W / 2, 0};
    case G_T:
        return {W / 2, flip_v ? s.h : 0.0};
    case G_CHANNEL:
        return {0, s.h / 2};
    case G_ANGLE:
        return {flip_h ? s.h : 0.0, flip_v ? 0.0 : s.b_fo};
    case G_FLAT:
        return {flip_h ? s.t_w : 0.0, 0};
    default:
        return {0, 0};
    }
}

void dimension(double x1, double y1, double x2, double y2, int placement = -2)
{
    // The placement stays at its default except for the left overhang of a box, which passes 2.
    Plot_Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
}

// s is the scale in millimetres of section per centimetre of paper, so an offset such as 0.48 * s
// stays 0.48 cm on paper at every scale; at s = 10 it is 4.8 mm of the section.
void draw_dimensions(const Ctx &c, double s)
{
    const Xsect_Rec &q = *c.s;
    const double X = c.X, Y = c.Y, h = q.h, tw = q.t_w, bo = q.b_fo, to = q.t_fo, bu = q.b_fu, tu = q.t_fu;
    const bool fv = c.rec->flip_vertical;
    switch (c.g) {
    case G_I:
        dimension(X - std::max(bo, bu) / 2 - 0.48 * s, Y, X - std::max(bo, bu) / 2 - 0.48 * s, Y + h);
        dimension(X + bo / 2, Y - 0.24 * s, X - bo / 2, Y - 0.24 * s);
        // The lower flange gets its own width line only if it differs from the upper one by more
        // than 0.1 mm.
        if (std::fabs(bu - bo) > 0.1)
            dimension(X + bu / 2, Y + h - tu - 0.24 * s, X - bu / 2, Y + h - tu - 0.24 * s);
        break;
    case G_FLAT:
        dimension(X - 0.48 * s, Y, X - 0.48 * s, Y + h);
        // The thickness below the bar, in the room the window leaves beyond
        // y = H: above its bottom edge it would stand inside the bar.
        dimension(X + tw, Y + h + 0.4 * s, X, Y + h + 0.4 * s);
        break;
    case G_ROUND:
        dimension(X - h / 2 - 0.6 * s, Y, X - h / 2 - 0.6 * s, Y + h);
        break;
    case G_ANGLE:
        if (!fv) {
            dimension(X - 0.48 * s, Y - bo, X - 0.48 * s, Y);
            dimension(X + h, Y - bo + 0.48 * s, X, Y - bo + 0.48 * s);
        } else {
            dimension(X + h + 0.48 * s, Y, X + h + 0.48 * s, Y + bo);
            dimension(X + h, Y + bo + 0.48 * s, X, Y + bo + 0.48 * s);
        }
        break;
    case G_CHANNEL:
        dimension(X - 0.48 * s, Y - h / 2, X - 0.48 * s, Y + h / 2);
        dimension(X + bo, Y - h / 2 + to + 0.48 * s, X, Y - h / 2 + to + 0.48 * s);
        break;
    case G_RHS:
        // Outer height on the right, clear height on the left; the outer and inner widths stand
        // inside the cavity, 0.3 cm of paper below and above mid-height.
        dimension(X + bo / 2 + 0.6 * s, Y, X + bo / 2 + 0.6 * s, Y + h);
        dimension(X - bo / 2 - 0.6 * s, Y + to, X - bo / 2 - 0.6 * s, Y + h - to);
        dimension(X + bo / 2, Y + h / 2 + 0.3 * s, X - bo / 2, Y + h / 2 + 0.3 * s);
        dimension(X + bo / 2 - tw, Y + h / 2 - 0.3 * s, X - bo / 2 + tw, Y + h / 2 - 0.3 * s);
        break;
    case G_TUBE:
        dimension(X + h / 2 + 0.6 * s, Y, X + h / 2 + 0.6 * s, Y + h);
        dimension(X - h / 2 - 0.6 * s, Y + tw, X - h / 2 - 0.6 * s, Y + h - tw);
        break;
    case G_T:
        if (!fv) {
            dimension(X - bo / 2 - 0.48 * s, Y, X - bo / 2 - 0.48 * s, Y + h);
            dimension(X + bo / 2, Y - 0.48 * s, X - bo / 2, Y - 0.48 * s);
        } else {
            dimension(X - bo / 2 - 0.48 * s, Y - h, X - bo / 2 - 0.48 * s, Y);
            dimension(X + bo / 2, Y - h - 0.48 * s, X - bo / 2, Y - h - 0.48 * s);
        }
        break;
    case G_Z:
        dimension(X - bo / 2 - 0.48 * s, Y, X - bo / 2 - 0.48 * s, Y + h);
        dimension(X + bo / 2, Y + to + 0.48 * s, X - bo / 2, Y + to + 0.48 * s);
        break;
    case G_BOX: {
        double W = std::max(bo + 2 * q.b_ueo, bu + 2 * q.b_ueu);
        dimension(X - W / 2 - 0.48 * s, Y, X - W / 2 - 0.48 * s, Y + h);
        // Right overhang, width between the webs' outer faces and left overhang in one line at
        // height y.
        auto three = [&](double y, double b, double over) {
            dimension(X + b / 2 + over, y, X + b / 2, y);
            dimension(X + b / 2, y, X - b / 2, y);
            dimension(X - b / 2, y, X - b / 2 - over, y, 2);
        };
        three(Y - 0.24 * s, bo, q.b_ueo);
        three(Y + h - tu - 0.24 * s, bu, q.b_ueu);
        break;
    }
    case G_TRAPEZ:
        dimension(X - std::max(bo, bu) / 2 - 0.48 * s, Y, X - std::max(bo, bu) / 2 - 0.48 * s, Y + h);
        dimension(X + bo / 2, Y - 0.48 * s, X - bo / 2, Y - 0.48 * s);
        dimension(X + bu / 2, Y + h - 0.48 * s, X - bu / 2, Y + h - 0.48 * s);
        break;
    default:
        break;
    }
}

// A filled disc with an outline, 0.1 cm on paper, and the letter beside it to the right.
void centre_mark(double x, double y, double s, const char *text)
{
    Plot_Set_Filling(64);
    Form_Select_Plot_Pen(plot_pen_marks);
    Plot_Fill_Circle(x, y, 0.1 * s);
    Plot_Draw_Arc(x, y, 0.1 * s, 0, 360);
    Plot_Printf(x + 0.15 * s, y, 4, 3, "%s", text);
}

void draw_marks(const Ctx &c, double s, int marks)
{
    const Xsect_Rec &q = *c.s;
    const double X = c.X, Y = c.Y;
    // In a flipped section the distances from the reference edge run upwards.
    const double sv = c.rec->flip_vertical ? -1.0 : 1.0;
    // The corner from which the member section measures y_s and z_s. A
    // trapezoid measures y_s from the end of its bottom flange b_fu.
    Pt A = {X, Y};
    switch (c.g) {
    case G_I:
        A = {X - std::max(q.b_fo, q.b_fu) / 2, Y};
        break;
    case G_TRAPEZ:
        A = {X - q.b_fu / 2, Y};
        break;
    case G_T:
    case G_RHS:
        A = {X - q.b_fo / 2, Y};
        break;
    case G_BOX:
        A = {X - std::max(q.b_fo + 2 * q.b_ueo, q.b_fu + 2 * q.b_ueu) / 2, Y};
        break;
    case G_ROUND:
    case G_TUBE:
        A = {X - q.h / 2, Y};
        break;
    case G_CHANNEL:
        A = {X, Y - q.h / 2};
        break;
    case G_Z:
        // y_s is taken off again below, so the centroid lands at x = X, the middle of the web.
        A = {X + q.y_s, Y};
        break;
    case G_ANGLE:
        A = {X + q.h, Y};
        break;
    default:
        break;
    }
    Pt S = c.g == G_ANGLE ? Pt{A.x - q.z_s, A.y + sv * q.y_s} : Pt{A.x - q.y_s, A.y + sv * q.z_s};
    Form_Select_Plot_Pen(plot_pen_marks);
    if (marks == 1)
        Plot_Draw_Axis_Cross(S.x, S.y, c.g == G_ANGLE ? "y" : "z", c.g == G_ANGLE ? "z" : "y", 0.5, pi / 2);
    else if (marks == 2)
        Plot_Draw_Axis_Cross(S.x, S.y, "", "", 1.0, pi / 2);
    else
        Plot_Fill_Circle(S.x, S.y, 0.1 * s);
    centre_mark(S.x, S.y, s, "S");
    // M is given relative to S. Within 0.1 mm in both directions its mark would only cover that of
    // S, so it is left out.
    if (std::fabs(q.y_M) > 0.1 || std::fabs(q.z_M) > 0.1) centre_mark(S.x - q.y_M, S.y + sv * q.z_M, s, "M");
}

} // namespace

Sketch_Xsect_Param_Rec *Sketch_Init_Xsect_Param(Sketch_Xsect_Param_Rec *rec)
{
    // Assigning a fresh record resets every field to its default; a null pointer is simply handed
    // back.
    if (rec) *rec = Sketch_Xsect_Param_Rec{};
    return rec;
}

void Sketch_Set_Max_Height(double height_cm)
{
    // Converting a double outside the range of int is undefined in C++, hence the limits; a value
    // that fails them leaves the old height in force. The fraction is dropped: 5.9 becomes 5.
    if (std::isfinite(height_cm) && std::fabs(height_cm) < 1e6)
        sketch_max_height_cm = (int)std::trunc(height_cm);
}

// Draws into a window of its own when the scale is practically zero, otherwise into the current
// plot at the given point. Returns the scale used, or the one passed in when nothing is drawn.
// Steps run from the filled contour outwards to dimensions and marks, so that later lines lie on
// top.
double Sketch_Draw_Xsect(const Sketch_Xsect_Param_Rec *rec, FILE *stream, int mode, int marks, int labels)
{
    if (!rec || !rec->xsect) return rec ? rec->scale : 0.0;
    const Xsect_Rec &s = *rec->xsect;
    const Group g = group_of(s.type);
    if (s.type < 1 || s.type > 17 || g == G_NONE) return rec->scale;

    // Plate options stay in force only where the type carries them.
    Sketch_Xsect_Param_Rec r = *rec;
    // The drawing steps use the plate pointers without testing them, so these counts also guard
    // against null. An I-like section needs a stiffener thickness of at least 0.1 mm, a T does
    // not.
    bool plates_allowed = g == G_I || g == G_T;
    if (!(plates_allowed && r.web_plate_count >= 1 && r.web_plate)) r.web_plate_count = 0;
    if (!(plates_allowed && r.stiffeners >= 1 && r.stiffener && (g == G_T || r.stiffener->t >= 0.1)))
        r.stiffeners = 0;

    Ctx c = {&r, &s, g, r.x, r.y, r.angle_deg * deg, mode};
    double scale = r.scale;
    const bool free_standing = r.scale < 1e-8;
    if (free_standing) {
        if (!stream) return r.scale;
        double W, H;
        extents(s, g, &W, &H);
        // Written as a negated test so that a NaN size is turned away as well.
        if (!(W >= 1.0 && H >= 1.0)) return r.scale;
        // Margins in centimetres of paper: mA at the sides, mC above; mB and mT are what labels
        // cost the section in width and height. Width plus side margins comes to 16 cm either way:
        // 15.2 + 0.8 or 14.0 + 2.0.
        double mA = 0.4, mB = 0.0, mT = 0.0;
        if (labels) mA = 1.0, mB = 1.2, mT = 0.6;
        double mC = mA;
        // The flat bar has no dimension line above it, so it needs no extra room there.
        if (g == G_FLAT) mC = 0.4, mT = 0.0;
        double f = Geom2d_Choose_Scale(W, H, 15.2 - mB, sketch_max_height_cm - 0.8 - mT, 1);
        // Millimetres per centimetre rounded up to two decimals; the tolerance
        // keeps a ratio that is already whole in hundredths where it is.
        scale = std::ceil(100.0 / f - 1e-7) / 100.0;
        // The window is given the angle here, before theta is set to zero below; if theta were
        // kept, the section would be turned a second time.
        Plot_Begin_Window(stream, -mA * scale, H + 0.4 * scale, W + mA * scale, -mC * scale, f, f, c.theta,
                          nullptr);
        Plot_Set_Extended_Mode(1);
        Plot_Write_Sketch_Start();
        Form_Select_Plot_Pen(plot_pen_text);
        Pt ref = reference_point(s, g, W, r.flip_vertical, r.flip_horizontal);
        c.X = ref.x, c.Y = ref.y, c.theta = 0.0;
    } else if (std::fabs(c.theta) > 0.001) {
        marks = labels = 0; // a turned section gets no dimension lines or marks
    }
    // Comes after the test for a turned section, so a round bar or tube with an angle still loses
    // its dimensions and marks.
    if (g == G_ROUND || g == G_TUBE) c.theta = 0.0;

    Plot_Begin_Element();
    draw_contour(c);
    if ((mode & 1) && g == G_ANGLE) draw_leg_numbers(c);
    draw_welds(c);
    if (r.stiffeners >= 1) draw_stiffeners(c);
    if (r.web_plate_count >= 1) draw_web_plates(c);
    Form_Select_Plot_Pen(plot_pen_text);
    if (labels) draw_dimensions(c, scale);
    if (marks >= 1 && marks <= 3) draw_marks(c, scale, marks);
    Plot_End_Element();
    if (free_standing) {
        Util_Fprintf(plot_window.plot_doc_stream, " -1\n");
        OLI_setYPositionCM(stream, 1, -0.5);
    }
    return scale;
}

// On entry P is the top-left corner of the section's box, or the heel of an angle; on return P and
// the optional companion point Q have been turned along with the contour. xs and ys need room for
// 44 points. A solid round bar yields a count of 0.
void Sketch_Xsect_Outline_Points(const Xsect_Rec *section, int flip_vertical, int flip_horizontal, int inner,
                                 double *px, double *py, double angle, int *count, double *xs, double *ys,
                                 double *qx, double *qy)
{
    // Set first, so that each early return leaves an empty result.
    if (count) *count = 0;
    if (!section || !count || !xs || !ys) return;
    const Xsect_Rec &s = *section;
    const Group g = group_of(s.type);
    if (g == G_NONE) return;
    const bool have_p = px && py, have_q = qx && qy;
    Pt P = have_p ? Pt{*px, *py} : Pt{0, 0};
    Pt Q = have_q ? Pt{*qx, *qy} : Pt{0, 0};
    double W, H;
    extents(s, g, &W, &H);
    double X = P.x, Y = P.y;
    int fv = flip_vertical;
    // Moves from the caller's point to the reference point build_contours expects. A flipped T
    // starts at its lower end, a flipped flat bar at its right edge, so both still fill the box
    // from P.
    switch (g) {
    case G_I:
    case G_TRAPEZ:
    case G_Z:
    case G_RHS:
    case G_BOX:
    case G_ROUND:
    case G_TUBE:
        X = P.x + W / 2;
        break;
    case G_T:
        X = P.x + W / 2;
        if (flip_vertical) Y = P.y + s.h;
        break;
    case G_CHANNEL:
        Y = P.y + s.h / 2;
        break;
    case G_FLAT:
        if (flip_horizontal) X = P.x + s.t_w;
        break;
    case G_ANGLE:
        // Leg 2 from P along +x and leg 1 along -y, then the caller's turn.
        fv = !flip_vertical;
        angle += 90.0;
        // Q is turned back by 90 degrees about P to cancel the 90 added to the angle, so it
        // follows the caller's turn only. An offset of (10, 0) becomes (0, 10) here and returns to
        // (10, 0) in the common rotation.
        if (have_q) {
            double dx = Q.x - P.x, dy = Q.y - P.y, sn = -1.0, cs = 6.123233995736766e-17;
            Q = {P.x + dx * cs + dy * sn, P.y - dx * sn + dy * cs};
        }
        break;
    default:
        break;
    }
    Pts pts, in;
    // The tube has no contour in build_contours; 32 points at 11.25 degrees stand for the circle,
    // inner or outer.
    if (g == G_TUBE) {
        double R = inner ? s.h / 2 - s.t_w : s.h / 2;
        for (int k = 0; k < 32; k++)
            pts.push_back({X + R * std::cos(k * 11.25 * deg), Y + s.h / 2 + R * std::sin(k * 11.25 * deg)});
    } else if (g != G_ROUND) {
        build_contours(s, g, X, Y, fv, flip_horizontal, pts, in);
        // Other groups return their outer contour even when the inner one is asked for.
        if (inner && (g == G_RHS || g == G_BOX)) pts = in;
    }
    if (angle != 0.0) {
        // The tube turns about its centre, the other sections about their reference point; P and Q
        // use the same pivot.
        double cx = X, cy = g == G_TUBE ? Y + s.h / 2 : Y, th = angle * deg;
        rotate(pts, cx, cy, th);
        P = rotated(P, cx, cy, th);
        Q = rotated(Q, cx, cy, th);
    }
    int n = (int)std::min<size_t>(pts.size(), 44);
    for (int i = 0; i < n; i++) xs[i] = pts[i].x, ys[i] = pts[i].y;
    *count = n;
    // Written back only if both coordinates were supplied.
    if (have_p) *px = P.x, *py = P.y;
    if (have_q) *qx = Q.x, *qy = Q.y;
}
