// The screen view of the welded connection.
#include "stahl_ec3/schweissnaht/wconnscreen.h"
#include "stahl_ec3/schweissnaht/wconnmask.h"

#include "platform/quorwin.h"
#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectscreen.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Fits a welded member's cross section into a pixel box and paints it there with its welds.
// Wconn_Fit_View_Scale has to run first: it leaves margin and scale in wconn_view_state, and the
// drawing reads both from there, partly through P and Q. The drawing picks a reference point by
// section type, hands the section to the sketch routine and then marks the welds. An all-round
// weld is the same sketch drawn again as a contour, while single welds become a table of Weld_Line
// entries that Draw_Line paints.
Wconn_View_State wconn_view_state;

namespace {

// The same five types open the switch in Extents. A type added to only one of the two would get a
// scale but no weld lines, or the reverse.
bool I_Like(int type)
{
    return type == XSECT_I || type == XSECT_H || type == XSECT_DIL || type == XSECT_S || type == XSECT_W;
}

// Extents across and down (mm); 0 when the type has no fit.
bool Extents(const Xsect_Rec &x, double *X, double *Y)
{
    switch (x.type) {
    case XSECT_I:
    case XSECT_H:
    case XSECT_DIL:
    case XSECT_S:
    case XSECT_W:
        *X = std::max(x.b_fo, x.b_fu), *Y = x.h;
        return true;
    // The angle lies with its h leg across and its b_fo leg upright, so the two sizes swap places
    // against the other shapes.
    case XSECT_ANGLE:
        *X = x.h, *Y = x.b_fo;
        return true;
    case XSECT_C:
    case XSECT_RHS:
    case XSECT_T:
    case XSECT_U:
    case XSECT_Z:
    case XSECT_HALF_I:
        *X = x.b_fo, *Y = x.h;
        return true;
    case XSECT_FLAT:
        *X = x.t_w, *Y = x.h;
        return true;
    case XSECT_ROUND:
    case XSECT_TUBE:
        *X = *Y = x.h;
        return true;
    // X and Y stay unset here, so a caller must test the result before reading them.
    default:
        return false;
    }
}

// P turns a length in mm into pixels, Q half of it: at scale 0.4, 200 mm gives 80 and 40. Each
// result is rounded on its own, so twice Q can miss P by a pixel.
int P(double v) { return Form_Round_Pixel(wconn_view_state.scale * v); }
int Q(double v) { return Form_Round_Pixel(wconn_view_state.scale * v / 2); }

// One weld line of the table: horizontal at `at` (from a to b in x) or
// vertical at `at` (a to b in y); its number at the line's middle moved by
// (dx, dy) along and across as the table gives them.
struct Weld_Line {
    // Index into weld_number, weld_a and weld_l of the record. The order of the table entries does
    // not matter.
    int slot;
    bool horizontal;
    int at, a, b;
    int dx, dy;
};

void Draw_Line(const Wconn_Weld_Rec &w, const Weld_Line &l)
{
    const int i = l.slot;
    // A number of 0 or less marks a slot without a weld: neither line nor number appears.
    if (w.weld_number[i] <= 0) return;
    // A numbered weld whose throat or length is 0.1 or less gets no line, but its number is still
    // drawn.
    if (w.weld_a[i] > 0.1 && w.weld_l[i] > 0.1) {
        if (l.horizontal)
            pxTkLn(l.a, l.at, l.b, l.at, 2);
        else
            pxTkLn(l.at, l.a, l.at, l.b, 2);
    }
    char text[16];
    snprintf(text, sizeof text, "%d", w.weld_number[i]);
    const double mid = (l.a + l.b) / 2.0;
    if (l.horizontal)
        pxText(static_cast<int>(mid + l.dx), static_cast<int>(l.at + l.dy), text);
    else
        pxText(static_cast<int>(l.at + l.dx), static_cast<int>(mid + l.dy), text);
}

} // namespace

void Wconn_Fit_View_Scale(int margin, int width, int height, const Wconn_Weld_Rec *weld)
{
    Wconn_View_State &v = wconn_view_state;
    // Cleared first so that each early return below leaves "no fit" together with the full
    // available width and height.
    v.scale = 0.0;
    v.margin = margin;
    v.width = width;
    v.height = height;
    double X, Y;
    if (!weld || !Extents(weld->section, &X, &Y)) return;
    // The negated comparisons also catch NaN, which fails every comparison, as well as sizes below
    // 1 mm.
    if (!(X > -1e6) || !(Y > -1e6) || !(X >= 1) || !(Y >= 1)) return;
    // The tighter direction decides. A section 200 wide and 400 high in a 300 x 300 box gives
    // min(1.5, 0.75) = 0.75 and is drawn 150 x 300.
    const double s = std::min(width / X, height / Y);
    if (!std::isfinite(s)) return;
    v.scale = s;
    v.width = static_cast<int>(X * s);
    v.height = static_cast<int>(Y * s);
}

void Wconn_Draw_View(int x1, int y1, int x2, int y2, const Wconn_Weld_Rec *weld)
{
    Wconn_Draw_Section_And_Welds(x1, y1, x2, y2, weld);
}

void Wconn_Draw_Section_And_Welds(int x1, int y1, int x2, int y2, const Wconn_Weld_Rec *weld)
{
    if (!weld) return;
    const Wconn_Weld_Rec &w = *weld;
    const Xsect_Rec &x = w.section;
    const Mask_Palette_Rec &c = mask_palette;
    const int m = wconn_view_state.margin;
    const double s = wconn_view_state.scale;
    // Background and frame around the box widened by the margin; hollow
    // interiors of the section take the background.
    pxFgc(c.grey_224);
    pxRect(x1 - m, y1 - m, x2 + m, y2 + m);
    pxFgc(c.grey_130);
    pxTkLn(x1 - m, y1 - m, x2 + m, y1 - m, 1);
    pxTkLn(x1 - m, y2 + m, x2 + m, y2 + m, 1);
    pxTkLn(x1 - m, y1 - m, x1 - m, y2 + m, 1);
    pxTkLn(x2 + m, y1 - m, x2 + m, y2 + m, 1);
    Form_Set_Draw_Colour(c.grey_224);
    // Reference point of the section sketch.
    Sketch_Screen_Xsect_Param_Rec param;
    Sketch_Screen_Init_Xsect_Param(&param);
    // By default the reference point is the middle of the section's top edge. The weld tables
    // below count from the same X and Y, so moving the point for a type means changing its table
    // too.
    int X = x1, Y = y1;
    if (s > 0.001) {
        const int xc = (x1 + x2) / 2;
        X = xc;
        if (x.type == XSECT_ANGLE) {
            // Lower left corner of the angle. With h = 100, b_fo = 80, scale 2, box middle 200 and
            // y1 = 50 this gives X = 100, Y = 210.
            X = xc - Q(x.h);
            Y = y1 + P(x.b_fo);
        } else if (x.type == XSECT_C || x.type == XSECT_U) {
            // Channels are held at the back of the web at half height, so their edges lie at Y -
            // Q(h) and Y + Q(h).
            X = xc - Q(x.b_fo);
            Y = y1 + Q(x.h);
        } else if (x.type == XSECT_FLAT) {
            X = xc - Q(x.t_w);
        }
    } else {
        // Without a fit the reference point is the box's upper left corner, and the lower right
        // corner goes along with scale 0.
        param.x2 = x2;
        param.y2 = y2;
    }
    param.x = X;
    param.y = Y;
    param.scale = s;
    param.fill_colour = c.lavender;
    param.line_width = 1;
    param.line_colour = c.black;
    param.xsect = &x;
    (void)Sketch_Screen_Draw_Xsect(&param, 1);
    // The welds are blue, brown while the module's input page has chosen
    // single butt welds.
    const int weld_colour = Wconn_Mask_Variables()->single_seam == 1 ? c.brown : c.blue;
    // param is reused with its point and scale, so the contour falls on the section just drawn.
    // The single weld slots are not looked at.
    if (w.all_round) {
        param.line_width = 2;
        param.fill_colour = -1;
        param.line_colour = weld_colour;
        (void)Sketch_Screen_Draw_Xsect(&param, 2);
        return;
    }
    double co = 0, cu = 0, r2 = 0;
    Xsect_Get_Corner_Sizes(&x, &co, &cu, &r2);
    pxFgc(weld_colour);
    // L is the full weld length in pixels, l half of it. Ending a line at c - l + L instead of c +
    // l keeps its drawn length free of the rounding in l.
    auto L = [&](int i) { return P(w.weld_l[i]); };
    auto l = [&](int i) { return Q(w.weld_l[i]); };
    std::vector<Weld_Line> lines;
    const int t = x.type;
    if (I_Like(t)) {
        const int yo = Y + P(x.t_fo), yu = Y + P(x.h) - P(x.t_fu);
        // Middle of the flange underside between r2 and c_fo, both counted from the flange tip.
        // With b_fo = 200, c_fo = 80 and r2 = 10 the left one lies 100 - 45 = 55 mm left of X.
        const int c1 = X - Q(x.b_fo) + P(r2) + Q(x.c_fo) - Q(r2),
                  c5 = X + Q(x.b_fo) - P(r2) - Q(x.c_fo) + Q(r2);
        const int c4 = X - Q(x.b_fu) + P(r2) + Q(x.c_fu) - Q(r2),
                  c7 = X + Q(x.b_fu) - P(r2) - Q(x.c_fu) + Q(r2);
        // The web's middle, reached once from above and once from below. For h = 300, flanges of
        // 10, corners of 15 and d_w = 250 both give 150 mm, so the line reaches half a weld length
        // to either side.
        const int top = Y + P(x.t_fo) + P(co) + Q(x.d_w), bottom = Y + P(x.h) - P(x.t_fu) - P(cu) - Q(x.d_w);
        lines = {{0, true, Y, X - l(0), X + l(0), -3, -2},
                 {1, true, yo, c1 - l(1), c1 - l(1) + L(1), -3, 10},
                 {5, true, yo, c5 + l(5), c5 + l(5) - L(5), -3, 10},
                 {3, true, Y + P(x.h), X - l(3), X + l(3), -3, 10},
                 {4, true, yu, c4 - l(4), c4 - l(4) + L(4), -3, -2},
                 {7, true, yu, c7 + l(7), c7 + l(7) - L(7), -3, -2},
                 {2, false, X - Q(x.t_w), top - l(2), bottom + l(2), -8, 4},
                 {6, false, X + Q(x.t_w) + 1, top - l(6), bottom + l(6), 2, 4}};
    } else if (t == XSECT_FLAT) {
        const int hx = X + Q(x.t_w), vy = Y + Q(x.h);
        lines = {{0, true, Y, hx - l(0), hx - l(0) + L(0), -3, -2},
                 {3, true, Y + P(x.h), hx - l(3), hx - l(3) + L(3), -3, 10},
                 {1, false, X, vy - l(1), vy - l(1) + L(1), -8, 4},
                 {2, false, X + P(x.t_w) + 1, vy - l(2), vy - l(2) + L(2), 2, 4}};
    } else if (t == XSECT_ANGLE) {
        // l_1, t_1, l_2, t_2 in h, t_w, b_fo, t_fo.
        const int v1 = Y - P(x.b_fo) + P(r2) + Q(x.c_fo) - Q(r2);
        const int h6 = X + P(x.h) - P(r2) - Q(x.d_w) + Q(r2);
        lines = {{0, false, X, Y - Q(x.b_fo) - l(0), Y - Q(x.b_fo) - l(0) + L(0), -8, 4},
                 {1, false, X + P(x.t_fo), v1 - l(1), v1 - l(1) + L(1), 8, 2},
                 {2, true, Y, X + Q(x.h) - l(2), X + Q(x.h) - l(2) + L(2), -3, 10},
                 {6, true, Y - P(x.t_w), h6 - l(6), h6 - l(6) + L(6), -3, -2}};
    } else if (t == XSECT_C || t == XSECT_U) {
        // Both flanges are placed with the upper flange's b_fo, c_fo and t_fo; the lower flange's
        // own values are not read.
        const int cf = X + P(x.b_fo) - P(r2) - Q(x.c_fo) + Q(r2), hx = X + Q(x.b_fo);
        lines = {{2, false, X, Y - l(2), Y + l(2), -8, 4},
                 {6, false, X + P(x.t_w) + 1, Y - l(6), Y + l(6), 2, 4},
                 {0, true, Y - Q(x.h), hx - l(0), hx + l(0), -3, -2},
                 {3, true, Y + Q(x.h) + 1, hx - l(3), hx + l(3), -3, 10},
                 {1, true, Y - Q(x.h) + P(x.t_fo), cf - l(1), cf + l(1), -3, 10},
                 {4, true, Y + Q(x.h) - P(x.t_fo) + 1, cf - l(4), cf + l(4), -3, -2}};
    } else if (t == XSECT_RHS) {
        const int vy = Y + Q(x.h);
        lines = {{0, true, Y, X - l(0), X - l(0) + L(0), -3, -2},
                 {3, true, Y + P(x.h), X - l(3), X - l(3) + L(3), -3, 10},
                 {1, false, X - Q(x.b_fo), vy - l(1), vy - l(1) + L(1), -8, 4},
                 {2, false, X + Q(x.b_fo) + 1, vy - l(2), vy - l(2) + L(2), 2, 4}};
    } else if (t == XSECT_T || t == XSECT_HALF_I) {
        // With no lower flange, slots 3, 4 and 7 get no line in this branch.
        const int yo = Y + P(x.t_fo);
        const int c1 = X - Q(x.b_fo) + P(r2) + Q(x.c_fo) - Q(r2),
                  c5 = X + Q(x.b_fo) - P(r2) - Q(x.c_fo) + Q(r2);
        const int top = Y + P(x.t_fo) + P(co) + Q(x.d_w);
        lines = {{0, true, Y, X - l(0), X - l(0) + L(0), -3, -2},
                 {1, true, yo, c1 - l(1), c1 - l(1) + L(1), -3, 10},
                 {5, true, yo, c5 - l(5), c5 - l(5) + L(5), -3, 10},
                 {2, false, X - Q(x.t_w), top - l(2), top - l(2) + L(2), -8, 4},
                 {6, false, X + Q(x.t_w) + 1, top - l(6), top - l(6) + L(6), 2, 4}};
    } else if (t == XSECT_Z) {
        // D2 is the width of one flange including the web, taking b_fo over both: b_fo = 150 and
        // t_w = 10 give 80, and 80 + 80 - 10 = 150. D1 is the web face free of a flange on its
        // side.
        const double D1 = x.h - x.t_fo - co, D2 = (x.b_fo + x.t_w) / 2;
        const int c0 = X + Q(x.t_w) - Q(D2), c3 = X - Q(x.t_w) + Q(D2);
        const int c1 = X + Q(x.t_w) - P(D2) + Q(x.c_fo), c4 = X - Q(x.t_w) + P(D2) - Q(x.c_fo);
        // The upper flange points left, so the left web face is free only below it and is measured
        // from the bottom, the right one from the top.
        lines = {{2, false, X - Q(x.t_w), Y + P(x.h) - Q(D1) - l(2), Y + P(x.h) - Q(D1) + l(2), -8, 4},
                 {6, false, X + Q(x.t_w) + 1, Y + Q(D1) - l(6), Y + Q(D1) + l(6), 2, 4},
                 {0, true, Y, c0 - l(0), c0 + l(0), -3, -2},
                 {3, true, Y + P(x.h), c3 + l(3), c3 - l(3), -3, 10},
                 {1, true, Y + P(x.t_fo), c1 - l(1), c1 + l(1), -3, 10},
                 {4, true, Y + P(x.h) - P(x.t_fo), c4 + l(4), c4 - l(4), -3, -2}};
    }
    // Types without a branch above, such as round bars and tubes, arrive with an empty table and
    // show the section alone.
    for (const Weld_Line &line : lines) Draw_Line(w, line);
    pxFgc(c.black);
}
