// The screen cross-section sketch.
#include "stahl_ec3/sections/xsectscreen.h"

#include "material/ctools.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/screenskizze.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>

void Sketch_Screen_Init_Xsect_Param(Sketch_Screen_Xsect_Param_Rec *param)
{
    if (!param) return;
    *param = Sketch_Screen_Xsect_Param_Rec{};
    param->fill_colour = -1;
    param->line_colour = -1;
    param->cavity_colour = -1;
}

namespace {

bool I_Like(int type)
{
    return type == XSECT_I || type == XSECT_H || type == XSECT_DIL || type == XSECT_S || type == XSECT_W;
}

struct Contour {
    int x[44], y[44];
    int n = 0;
    void Add(int px, int py)
    {
        x[n] = px;
        y[n] = py;
        n++;
    }
    // A corner at (cx, cy) reached along (ix, iy) and left along (ox, oy)
    // (unit axis directions), rounded with rp pixels: its two tangent points
    // with three points of the quarter circle between them; a sharp corner
    // repeats the corner point, so that every corner takes five points.
    void Corner(int cx, int cy, int ix, int iy, int ox, int oy, int rp)
    {
        const int mx = cx - ix * rp + ox * rp, my = cy - iy * rp + oy * rp; // centre
        Add(cx - ix * rp, cy - iy * rp);
        for (double deg : {22.5, 45.0, 67.5}) {
            const double t = deg * M_PI / 180;
            const int c = Form_Round_Pixel(rp * std::cos(t)), s = Form_Round_Pixel(rp * std::sin(t));
            Add(mx - ox * c + ix * s, my - oy * c + iy * s);
        }
        Add(cx + ox * rp, cy + oy * rp);
    }
};

// Fills and outlines a closed contour (width 3 and more: outside the
// contour, with the exact contour in black on top).
void Fill_And_Outline(const Contour &k, int fill, int width, int line)
{
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(k.n, k.x, k.y);
    }
    if (line < 0) return;
    pxFgc(line);
    if (width < 3) {
        for (int i = 1; i <= k.n; i++) pxTkLn(k.x[i - 1], k.y[i - 1], k.x[i % k.n], k.y[i % k.n], width);
    } else {
        double dx[44], dy[44];
        for (int i = 0; i < k.n; i++) dx[i] = k.x[i], dy[i] = k.y[i];
        (void)Geom2d_Offset_Polygon_Vertices(k.n, dx, dy, width / 2.0);
        for (int i = 1; i <= k.n; i++)
            pxTkLn(static_cast<int>(dx[i - 1]), static_cast<int>(dy[i - 1]), static_cast<int>(dx[i % k.n]),
                   static_cast<int>(dy[i % k.n]), width);
        pxFgc(mask_palette.black);
        for (int i = 1; i <= k.n; i++) pxTkLn(k.x[i - 1], k.y[i - 1], k.x[i % k.n], k.y[i % k.n], 1);
    }
    pxFgc(mask_palette.black);
}

// A rectangular box of b x h from the middle of its top edge, clockwise on
// screen from the top edge right of the middle, corners rounded with rp.
void Box_Contour(Contour &k, int X, int Y, int b, int h, int rp)
{
    const int half = b / 2;
    k.Corner(X + half, Y, 1, 0, 0, 1, rp);
    k.Corner(X + half, Y + h, 0, 1, -1, 0, rp);
    k.Corner(X - half, Y + h, -1, 0, 0, -1, rp);
    k.Corner(X - half, Y, 0, -1, 1, 0, rp);
}

// The rectangular hollow section: the area filled as one polygon round the
// outer contour and back round the inner one, so that the cavity stays free;
// the outer contour outlined in the line colour, the inner one in black
// (not at all in mode 2).
template <class Px>
void Draw_Hollow(const Xsect_Rec &x, int X, int Y, Px p, double ct, double r2, int cx, int cy, double angle,
                 int fill, int width, int line, int mode)
{
    Contour outer, inner, area;
    Box_Contour(outer, X, Y, p(x.b_fo), p(x.h), x.rolled ? p(ct) : 0);
    Box_Contour(inner, X, Y + p(x.t_fo), p(x.b_fo) - 2 * p(x.t_w), p(x.h) - 2 * p(x.t_fo),
                x.rolled ? p(r2) : 0);
    if (std::fabs(angle) > 0) {
        Sketch_Screen_Rotate_Points(cx, cy, outer.x, outer.y, outer.n, angle);
        Sketch_Screen_Rotate_Points(cx, cy, inner.x, inner.y, inner.n, angle);
    }
    for (int i = 0; i < outer.n; i++) area.Add(outer.x[i], outer.y[i]);
    area.Add(outer.x[0], outer.y[0]);
    area.Add(inner.x[0], inner.y[0]);
    for (int i = inner.n - 1; i >= 0; i--) area.Add(inner.x[i], inner.y[i]);
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(area.n, area.x, area.y);
    }
    Fill_And_Outline(outer, -1, width, line);
    if (mode != 2) Fill_And_Outline(inner, -1, width < 3 ? width : 1, mask_palette.black);
}

// The box girder: flanges wider than the webs' outer faces by their
// overhangs, the cavity between the inclined webs painted in its own colour
// and outlined in black (not in mode 2).
template <class Px>
void Draw_Box_Girder(const Xsect_Rec &x, int X, int Y, Px p, int cx, int cy, double angle, int fill,
                     int width, int line, int cavity, int mode)
{
    const double phi = std::atan2((x.b_fo - x.b_fu) / 2, x.h - x.t_fo - x.t_fu);
    const int web = p(x.t_w / std::cos(phi));
    const int b3 = p(x.b_fo) / 2, b5 = p(x.b_fu) / 2, yo = Y + p(x.t_fo), yu = Y + p(x.h) - p(x.t_fu);
    const int uo = p(x.b_ueo), uu = p(x.b_ueu), yb = Y + p(x.h);
    Contour outer, inner;
    outer.Add(X - b3 - uo, Y);
    outer.Add(X - b3 - uo, yo);
    outer.Add(X - b3, yo);
    outer.Add(X - b5, yu);
    outer.Add(X - b5 - uu, yu);
    outer.Add(X - b5 - uu, yb);
    for (int i = 5; i >= 0; i--) outer.Add(2 * X - outer.x[i], outer.y[i]);
    inner.Add(X - b3 + web, yo);
    inner.Add(X - b5 + web, yu);
    inner.Add(X + b5 - web, yu);
    inner.Add(X + b3 - web, yo);
    if (std::fabs(angle) > 0) {
        Sketch_Screen_Rotate_Points(cx, cy, outer.x, outer.y, outer.n, angle);
        Sketch_Screen_Rotate_Points(cx, cy, inner.x, inner.y, inner.n, angle);
    }
    if (fill >= 0) {
        Fill_And_Outline(outer, fill, -1, -1);
        Fill_And_Outline(inner, cavity, -1, -1);
    }
    Fill_And_Outline(outer, -1, width, line);
    if (mode != 2) Fill_And_Outline(inner, -1, width < 3 ? width : 1, mask_palette.black);
}

// What the stiffeners and web plates of an I-like section are drawn from:
// the section's reference point, the pixel rounding and the turn about the
// centroid.
template <class Px>
struct I_Additions {
    const Xsect_Rec &x;
    const Sketch_Screen_Xsect_Param_Rec &r;
    int X, Y, cx, cy;
    double angle;
    Px p;
    void Turn(Contour &k) const
    {
        if (std::fabs(angle) > 0) Sketch_Screen_Rotate_Points(cx, cy, k.x, k.y, k.n, angle);
    }
};

// One corner of a stiffener at the web (F, y_f), the flange face at y_f,
// reached along the flange (dir -1 from the web's left face outwards, +1
// from its right) and turning down (down = 1) or up (-1) along the web: a
// circular cope of radius c, a 45° chamfer of the weld legs of a welded
// section, or the root fillet of radius r of a rolled one; five points from
// the flange face to the web face.
void Stiffener_Corner(Contour &k, int F, int y_f, int dir, int down, int c, bool cope, bool rolled, int r,
                      bool from_flange)
{
    int px[5], py[5];
    for (int i = 0; i < 5; i++) {
        const double t = i * M_PI / 8.0; // 0 at the flange face, pi/2 at the web face
        double ox, oy;
        if (cope) {
            ox = c * std::cos(t), oy = c * std::sin(t);
        } else if (rolled) {
            ox = r - r * std::sin(t), oy = r - r * std::cos(t);
            if (i == 0) ox = r, oy = 0;
            if (i == 4) ox = 0, oy = r;
        } else {
            ox = c * (1.0 - i / 4.0), oy = c * (i / 4.0);
        }
        px[i] = F + dir * Form_Round_Pixel(ox);
        py[i] = y_f + down * Form_Round_Pixel(oy);
    }
    for (int i = 0; i < 5; i++) {
        const int j = from_flange ? i : 4 - i;
        k.Add(px[j], py[j]);
    }
}

// The transverse stiffeners on both sides of the web: each a polygon of
// twelve points from the web face out to the stiffener's width, between the
// flanges, its corners at the web coped, chamfered or following the roots;
// a shortened one stands on the bottom flange.
template <class Px>
void Draw_Stiffeners(const I_Additions<Px> &a)
{
    const Xsect_Rec &x = a.x;
    const Plate_Rec &st = *a.r.stiffener;
    const double hc = x.h - x.t_fo - x.t_fu;
    double l = st.l;
    if (l > hc || l < 0.1) l = hc;
    double bs = st.b;
    if (bs < 0.1) bs = (x.b_fo - x.t_w + std::min(0.0, x.b_fo - x.b_fu)) / 2.0;
    const double k_top = x.rolled ? x.r : x.a_o * std::sqrt(2.0),
                 k_bot = x.rolled ? x.r : x.a_u * std::sqrt(2.0);
    double c_top = 1.5 * k_top, c_bot = 1.5 * k_bot;
    if (a.r.stiffener_snipe > 0.001) c_top = c_bot = a.r.stiffener_snipe;
    const double lmax = hc - c_bot;
    if (a.r.stiffener_snipe < -0.001) c_top = c_bot = 0.0;
    const auto p = a.p;
    const int t2 = p(x.t_w) / 2, y1 = a.Y + p(x.t_fo), yb = a.Y + p(x.h) - p(x.t_fu), w = p(bs);
    const bool cope_top = c_top > 0.1, cope_bot = c_bot > 0.1;
    const bool shortened = a.r.stiffener_from_top == 0 && l < hc - 0.1;
    for (int dir : {-1, 1}) {
        const int F = a.X + dir * t2;
        Contour k;
        k.Add(F + dir * w, y1);
        Stiffener_Corner(k, F, y1, dir, 1, p(cope_top ? c_top : k_top), cope_top, x.rolled != 0, p(x.r),
                         true);
        Stiffener_Corner(k, F, yb, dir, -1, p(cope_bot ? c_bot : k_bot), cope_bot, x.rolled != 0, p(x.r),
                         false);
        k.Add(F + dir * w, yb);
        if (shortened)
            for (int i = 0; i < 6; i++) k.y[i] = yb - p(std::min(l, lmax));
        a.Turn(k);
        Sketch_Screen_Draw_Polygon(k.n, k.x, k.y, mask_palette.grey_233, 1, mask_palette.grey_130);
    }
}

// The supplementary web plates against the web faces (the left one, or both),
// centred between the flanges, with their welds: fillets against the web, or
// welds of the plate's thickness on its edges.
template <class Px>
void Draw_Web_Plates(const I_Additions<Px> &a)
{
    const Xsect_Rec &x = a.x;
    const Plate_Rec &wp = *a.r.web_plate;
    const double tp = wp.t < 0.1 ? x.t_w : wp.t, bp = wp.b < 0.1 ? x.d_w : wp.b;
    const double hc = x.h - x.t_fo - x.t_fu, weld = a.r.web_plate_weld;
    const auto p = a.p;
    const int t2 = p(x.t_w) / 2, top = a.Y + p(x.t_fo) + p(hc / 2) - p(bp / 2), bottom = top + p(bp);
    const double turn = a.angle, q = M_PI / 2;
    const bool fillet = weld <= tp - 0.001;
    for (int dir : {-1, 1}) {
        if (dir == 1 && a.r.web_plate_count == 1) break;
        const int F = a.X + dir * t2, O = F + dir * p(tp);
        Contour k;
        k.Add(F, top);
        k.Add(O, top);
        k.Add(O, bottom);
        k.Add(F, bottom);
        a.Turn(k);
        Sketch_Screen_Draw_Polygon(k.n, k.x, k.y, mask_palette.grey_233, 1, mask_palette.grey_130);
        // The weld corners on the unturned section, turned with it.
        Contour c;
        const bool left = dir == -1;
        double start[2];
        if (fillet) {
            c.Add(F, top);
            c.Add(F, bottom);
            start[0] = turn + (left ? q : 0.0);
            start[1] = turn + (left ? 2 * q : 3 * q);
        } else {
            c.Add(O, bottom);
            c.Add(O, top);
            start[0] = turn + (left ? -q : 2 * q);
            start[1] = turn + (left ? 0.0 : q);
        }
        a.Turn(c);
        const int leg = fillet ? p(weld * std::sqrt(2.0)) : p(tp);
        for (int i = 0; i < 2; i++)
            Sketch_Screen_Draw_Arc(c.x[i], c.y[i], leg, start[i], q, mask_palette.grey_130, 1,
                                   mask_palette.black);
    }
}

// Width and height of the section's bounding box as the sketch lays it out
// (an angle lies on its first leg).
void Section_Extent(const Xsect_Rec &x, double &W, double &H)
{
    const int type = x.type;
    if (I_Like(type) || type == XSECT_TRAPEZ)
        W = std::max(x.b_fo, x.b_fu), H = x.h;
    else if (type == XSECT_BOX)
        W = std::max(2 * x.b_ueu + x.b_fu, 2 * x.b_ueo + x.b_fo), H = x.h;
    else if (type == XSECT_FLAT)
        W = x.t_w, H = x.h;
    else if (type == XSECT_ROUND || type == XSECT_TUBE)
        W = H = x.h;
    else if (type == XSECT_ANGLE)
        W = x.h, H = x.b_fo;
    else
        W = x.b_fo, H = x.h;
}

// The scale that fits the section into the caller's box with a margin of 10
// pixels, the box drawn around it, and the reference point in it. False when
// the section has no size to fit.
bool Fit_Into_Box(const Sketch_Screen_Xsect_Param_Rec &param, const Xsect_Rec &x, double W, double H,
                  double &s, int &X, int &Y)
{
    if (!(W >= 1.0) || !(H >= 1.0)) return false;
    const int type = x.type;
    int right = param.x2, bottom = param.y2;
    const double sx = (param.x2 - param.x - 20) / W, sy = (param.y2 - param.y - 20) / H;
    if (sx < sy) {
        s = sx;
        bottom = param.y + Form_Round_Pixel(sx * H) + 20;
    } else {
        s = sy;
        right = param.x + Form_Round_Pixel(sy * W) + 20;
    }
    pxFgc(GetKIVColor(-21));
    pxRect(param.x, param.y, right, bottom);
    X = param.x + 10;
    Y = param.y + 10;
    const bool tee = type == XSECT_T || type == XSECT_HALF_I;
    if (type == XSECT_C || type == XSECT_U)
        Y += Form_Round_Pixel(s * H) / 2;
    else if (type == XSECT_ANGLE)
        Y += param.flip_vertical ? 0 : Form_Round_Pixel(s * x.b_fo);
    else if (type != XSECT_FLAT)
        X += Form_Round_Pixel(s * W) / 2;
    if (tee && param.flip_vertical) Y += Form_Round_Pixel(s * x.h);
    return true;
}

// A round bar, or a tube (mode 2: as a full disc).
template <class Px>
void Draw_Round(const Xsect_Rec &x, const Sketch_Screen_Xsect_Param_Rec &param, int X, int Y, Px p, int mode)
{
    const int fill = param.fill_colour, width = param.line_width, line = param.line_colour;
    const int cy = Y + p(x.h) / 2, ro = p(x.h) / 2, ri = ro - p(x.t_w);
    if (x.type == XSECT_ROUND || mode == 2) {
        if (width >= 3) {
            Form_Draw_Circle(X, cy, ro + width / 2, 32, fill, width, line);
            Form_Draw_Circle(X, cy, ro, 32, -1, 1, mask_palette.black);
        } else {
            Form_Draw_Circle(X, cy, ro, 32, fill, width, line);
        }
    } else if (width < 3) {
        Form_Draw_Ring(X, cy, ro, ri, 32, fill, width, line);
    } else {
        const int cavity = param.cavity_colour < 0 ? mask_palette.sketch_background : param.cavity_colour;
        Form_Draw_Circle(X, cy, ro + width / 2, 32, fill, width, line);
        Form_Draw_Circle(X, cy, ro, 32, -1, 1, mask_palette.black);
        Form_Draw_Circle(X, cy, ri, 32, cavity, 1, mask_palette.black);
    }
}

// Rounding of the outline in pixels: the toes of the flanges and the roots at
// the top and bottom web-to-flange junctions (rolled sections only).
struct Radii {
    int toe, root, root_bottom;
};

template <class Px>
Radii Pixel_Radii(const Xsect_Rec &x, Px p, double ct, double cb, double r2)
{
    return {r2 > 0.01 ? p(r2) : 0, x.rolled ? p(ct) : 0, x.rolled ? p(cb) : 0};
}

template <class Px>
void Flat_Contour(Contour &k, const Xsect_Rec &x, const Sketch_Screen_Xsect_Param_Rec &param, int X, int Y,
                  Px p)
{
    const int t = param.flip_horizontal ? -p(x.t_w) : p(x.t_w);
    k.Add(X, Y);
    k.Add(X, Y + p(x.h));
    k.Add(X + t, Y + p(x.h));
    k.Add(X + t, Y);
}

// Leg 1 (h long, t_w thick) to the right along the bottom from the heel, leg
// 2 (b_fo long, t_fo thick) up the left side.
template <class Px>
void Angle_Contour(Contour &k, const Xsect_Rec &x, const Sketch_Screen_Xsect_Param_Rec &param, int X, int Y,
                   Px p, const Radii &r)
{
    const int l1 = p(x.h), t1 = p(x.t_w), l2 = p(x.b_fo), t2 = p(x.t_fo);
    k.Add(X, Y - l2);
    k.Add(X, Y);
    k.Add(X + l1, Y);
    k.Corner(X + l1, Y - t1, 0, -1, -1, 0, r.toe);
    k.Corner(X + t2, Y - t1, -1, 0, 0, -1, r.root);
    k.Corner(X + t2, Y - l2, 0, -1, -1, 0, r.toe);
    for (int i = 0; i < k.n; i++) {
        if (param.flip_vertical) k.y[i] = 2 * Y - k.y[i];
        if (param.flip_horizontal) k.x[i] = 2 * X - k.x[i];
    }
}

// The upper half from the inner web face round the flange to the back of the
// web, then mirrored about the mid-height in reverse order.
template <class Px>
void Channel_Contour(Contour &k, const Xsect_Rec &x, int X, int Y, Px p, const Radii &r)
{
    const int tw = p(x.t_w), b = p(x.b_fo), top = Y - p(x.h) / 2, inner = top + p(x.t_fo);
    k.Corner(X + tw, inner, 0, -1, 1, 0, r.root);
    k.Corner(X + b, inner, 1, 0, 0, -1, r.toe);
    k.Add(X + b, top);
    k.Add(X, top);
    for (int i = 11; i >= 0; i--) k.Add(k.x[i], 2 * Y - k.y[i]);
}

template <class Px>
void Tee_Contour(Contour &k, const Xsect_Rec &x, const Sketch_Screen_Xsect_Param_Rec &param, int X, int Y,
                 Px p, const Radii &r)
{
    const int b3 = p(x.b_fo) / 2, t2 = p(x.t_w) / 2, yo = Y + p(x.t_fo);
    k.Add(X - b3, Y);
    k.Corner(X - b3, yo, 0, 1, 1, 0, r.toe);
    k.Corner(X - t2, yo, 1, 0, 0, 1, r.root);
    k.Add(X - t2, Y + p(x.h));
    for (int i = 11; i >= 0; i--) k.Add(2 * X - k.x[i], k.y[i]);
    if (param.flip_vertical)
        for (int i = 0; i < k.n; i++) k.y[i] = 2 * Y - k.y[i];
}

// Top flange to the left of the web, bottom flange to the right; roots and
// toes rounded.
template <class Px>
void Z_Contour(Contour &k, const Xsect_Rec &x, int X, int Y, Px p, const Radii &r)
{
    const int t2 = p(x.t_w) / 2, b2 = p(x.b_fo) / 2, tf = p(x.t_fo), yb = Y + p(x.h);
    k.Add(X + t2, Y);
    k.Add(X - b2, Y);
    k.Corner(X - b2, Y + tf, 0, 1, 1, 0, r.toe);
    k.Corner(X - t2, Y + tf, 1, 0, 0, 1, r.root);
    k.Add(X - t2, yb);
    k.Add(X + b2, yb);
    k.Corner(X + b2, yb - tf, 0, -1, -1, 0, r.toe);
    k.Corner(X + t2, yb - tf, -1, 0, 0, -1, r.root);
}

// A top flange and two inclined webs, open at the bottom.
template <class Px>
void Trapez_Contour(Contour &k, const Xsect_Rec &x, int X, int Y, Px p)
{
    const double phi = Xsect_Get_Web_Inclination(&x);
    const int web = p(x.t_w / std::cos(phi));
    const int b3 = p(x.b_fo) / 2, b5 = p(x.b_fu) / 2, tf = p(x.t_fo), yb = Y + p(x.h);
    k.Add(X - b3, Y);
    k.Add(X - b5, yb);
    k.Add(X - b5 + web, yb);
    k.Add(X - b3 + web - Form_Round_Pixel(std::tan(phi) * tf), Y + tf);
    for (int i = 3; i >= 0; i--) k.Add(2 * X - k.x[i], k.y[i]);
}

// The left half from the top-left corner down to the bottom-left one, then
// the right half mirrored about the web's axis in reverse order.
template <class Px>
void I_Contour(Contour &k, const Xsect_Rec &x, int X, int Y, Px p, const Radii &r)
{
    const int b3 = p(x.b_fo) / 2, b5 = p(x.b_fu) / 2, t2 = p(x.t_w) / 2;
    const int yo = Y + p(x.t_fo), yu = Y + p(x.h) - p(x.t_fu), yb = Y + p(x.h);
    k.Add(X - b3, Y);
    k.Corner(X - b3, yo, 0, 1, 1, 0, r.toe);
    k.Corner(X - t2, yo, 1, 0, 0, 1, r.root);
    k.Corner(X - t2, yu, 0, 1, -1, 0, r.root_bottom);
    k.Corner(X - b5, yu, -1, 0, 0, 1, r.toe);
    k.Add(X - b5, yb);
    for (int i = 21; i >= 0; i--) k.Add(2 * X - k.x[i], k.y[i]);
}

} // namespace

int Sketch_Screen_Draw_Xsect(const Sketch_Screen_Xsect_Param_Rec *param, int mode)
{
    if (!param || !param->xsect) return 0;
    Xsect_Rec x = *param->xsect; // completed as a copy: the caller's record is only read
    if (Xsect_Complete(&x, nullptr, 0, "") != 0) return 0;
    const int type = x.type;
    if (type <= 0 || type >= XSECT_TYPE_COUNT) return 0;
    const bool drawn = type == XSECT_FLAT || type == XSECT_ROUND || type == XSECT_TUBE || I_Like(type) ||
                       type == XSECT_ANGLE || type == XSECT_C || type == XSECT_U || type == XSECT_T ||
                       type == XSECT_HALF_I || type == XSECT_RHS || type == XSECT_Z || type == XSECT_BOX ||
                       type == XSECT_TRAPEZ;
    const int saved = pxQFgc();
    double ct = 0, cb = 0, r2 = 0;
    Xsect_Get_Corner_Sizes(&x, &ct, &cb, &r2);
    double W, H;
    Section_Extent(x, W, H);
    double s = param->scale;
    int X = param->x, Y = param->y;
    if (s < 0.001 && !Fit_Into_Box(*param, x, W, H, s, X, Y)) return 0;
    if (!drawn) {
        pxFgc(saved);
        return 0;
    }
    auto p = [s](double v) { return Form_Round_Pixel(v * s); };
    const int fill = param->fill_colour, width = param->line_width, line = param->line_colour;
    const double angle = param->angle_deg * 0.017453292519943295;
    // Hollow sections and boxes turn about their centroid: the left edge's
    // middle moved by -y_s (the section's y axis points left) and by z_s down.
    const int centroid_x = X - p(W) / 2 - p(x.y_s), centroid_y = Y + p(x.z_s);
    if (type == XSECT_ROUND || type == XSECT_TUBE) {
        Draw_Round(x, *param, X, Y, p, mode);
    } else if (type == XSECT_BOX) {
        Draw_Box_Girder(x, X, Y, p, centroid_x, centroid_y, angle, fill, width, line,
                        param->cavity_colour < 0 ? mask_palette.sketch_background : param->cavity_colour,
                        mode);
    } else if (type == XSECT_RHS) {
        Draw_Hollow(x, X, Y, p, ct, r2, centroid_x, centroid_y, angle, fill, width, line, mode);
    } else {
        Contour k;
        int cx = X, cy = Y; // centre of the turn
        const Radii r = Pixel_Radii(x, p, ct, cb, r2);
        if (type == XSECT_FLAT)
            Flat_Contour(k, x, *param, X, Y, p);
        else if (type == XSECT_ANGLE)
            Angle_Contour(k, x, *param, X, Y, p, r);
        else if (type == XSECT_C || type == XSECT_U)
            Channel_Contour(k, x, X, Y, p, r);
        else if (type == XSECT_T || type == XSECT_HALF_I)
            Tee_Contour(k, x, *param, X, Y, p, r);
        else if (type == XSECT_Z) {
            Z_Contour(k, x, X, Y, p, r);
            cy = centroid_y; // turned about the centroid
        } else if (type == XSECT_TRAPEZ)
            Trapez_Contour(k, x, X, Y, p);
        else {
            I_Contour(k, x, X, Y, p, r);
            cx = centroid_x, cy = centroid_y; // turned about the centroid
        }
        if (std::fabs(angle) > 0) Sketch_Screen_Rotate_Points(cx, cy, k.x, k.y, k.n, angle);
        Fill_And_Outline(k, fill, width, line);
        if (I_Like(type)) {
            const I_Additions<decltype(p)> a{x, *param, X, Y, cx, cy, angle, p};
            if (param->stiffeners >= 1 && param->stiffener && param->stiffener->t >= 0.1) Draw_Stiffeners(a);
            if (param->web_plate_count >= 1 && param->web_plate) Draw_Web_Plates(a);
        }
    }
    pxFgc(saved);
    return 0;
}
