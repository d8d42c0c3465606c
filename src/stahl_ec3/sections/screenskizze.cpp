// Pixel primitives of the screen sketches.
#include "stahl_ec3/sections/screenskizze.h"

#include "platform/quorwin.h"
#include "ui/formdraw.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>

namespace {

// Draws lines, polygons and whole bolts as pixels. A shape is laid out upright or axis-parallel in
// integer arrays, then laid down or turned about a pixel, and last filled and outlined. Bolts are
// put together from such parts in a fixed order, later parts covering earlier ones. The foreground
// colour is shared state: drawing routines put it back through a Colour_Guard or a routine that
// holds one, while the helpers Edges and Box rely on the guard of their caller.
int R(double v) { return Form_Round_Pixel(v); }

// Restores the foreground colour found at construction.
struct Colour_Guard {
    // Read when the guard is created, so a guard has to stand before the first pxFgc of a routine;
    // otherwise it would put back the changed colour.
    int saved = pxQFgc();
    ~Colour_Guard() { pxFgc(saved); }
};

// Cosine and sine of a turn; within 0.001 of a quarter turn the exact values,
// so that axis-parallel shapes stay axis-parallel.
void Turn(double angle, double *c, double *s)
{
    // The angle is compared as given, not reduced to one turn: 3π/2 finds its entry, while -π/2
    // and 2π go on to cos and sin. The order has to match the rows of cs.
    const double quarters[4] = {0.0, M_PI, M_PI / 2, 3 * M_PI / 2};
    const double cs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int i = 0; i < 4; i++)
        if (std::fabs(angle - quarters[i]) < 0.001) {
            *c = cs[i][0];
            *s = cs[i][1];
            return;
        }
    *c = std::cos(angle);
    *s = std::sin(angle);
}

// Turns one point about (cx, cy), counter-clockwise on screen because y grows downward. With c = 0
// and s = 1 a point 10 to the right of the centre lands 10 above it. Results are whole pixels, so
// turning a point repeatedly adds up the rounding.
void Rotate(int cx, int cy, int *x, int *y, double c, double s)
{
    const double dx = *x - cx, dy = *y - cy;
    *x = R(cx + dx * c + dy * s);
    *y = R(cy - dx * s + dy * c);
}

// Draws the closed outline, its last edge leading back to point 0, and leaves `line` as the
// foreground colour. A negative width or colour skips it before the colour is touched.
void Edges(int n, const int *x, const int *y, int width, int line)
{
    if (n < 1 || width < 0 || line < 0) return;
    pxFgc(line);
    for (int i = 1; i <= n; i++) pxTkLn(x[i - 1], y[i - 1], x[i % n], y[i % n], width);
}

// Maps the points of an upright outline so that it extends to the right of
// its base point (orientations 0 and 2).
void Lay_Down(int x, int y, int n, int *px, int *py)
{
    for (int i = 0; i < n; i++) {
        // A quarter turn clockwise: a point 10 above the base ends up 10 to its right. Both
        // results are computed before either array changes, because ny needs the old px.
        const int nx = x - (py[i] - y), ny = y + (px[i] - x);
        px[i] = nx;
        py[i] = ny;
    }
}

// Corners run from the lower left up, across the far end and down to the base, a1 + h2 + a2 high.
// The chamfers take w / 12 off each side: w = 24 gives a half width of 12 and an inset of 2. With
// a2 = 0 the base keeps its full width.
void Head_Points(int x, int y, int h2, int a1, int a2, int w, int *px, int *py)
{
    const int hw = w / 2, in = w / 12;
    const int xs[8] = {x - hw, x - hw, x - hw + in, x + hw - in, x + hw, x + hw, x + hw - in, x - hw + in};
    const int ys[8] = {y - a2, y - a2 - h2, y - a2 - h2 - a1, y - a2 - h2 - a1, y - a2 - h2, y - a2, y, y};
    std::copy(xs, xs + 8, px);
    std::copy(ys, ys + 8, py);
}

// The sign of h sets the direction, negative up and otherwise down, and sg lets the chamfer go on
// the same way. For w = 20 and h = -8, e is 3: the straight sides end at y - 8, the tip lies at y
// - 11.
void Bolt_End_Points(int x, int y, int w, int h, int *px, int *py)
{
    const int e = (3 * w) / 20, x0 = x - w / 2, sg = h >= 0 ? 1 : -1;
    const int xs[6] = {x0, x0, x0 + e, x0 + w - e, x0 + w, x0 + w};
    const int ys[6] = {y, y + h, y + h + sg * e, y + h + sg * e, y + h, y};
    std::copy(xs, xs + 6, px);
    std::copy(ys, ys + 6, py);
}

// A washer or shank as an axis-parallel box with its outline.
void Box(int x1, int y1, int x2, int y2, int fill, int outline)
{
    Form_Fill_Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), fill);
    if (outline < 0) return;
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Edges(4, xs, ys, 1, outline);
}

} // namespace

void Sketch_Screen_Rotate_Points(int cx, int cy, int *x, int *y, int n, double angle)
{
    if (!x || !y) return;
    double c, s;
    Turn(angle, &c, &s);
    for (int i = 0; i < n; i++) Rotate(cx, cy, &x[i], &y[i], c, s);
}

void Sketch_Screen_Rotate_Point(int cx, int cy, int *x, int *y, double angle)
{
    Sketch_Screen_Rotate_Points(cx, cy, x, y, 1, angle);
}

void Sketch_Screen_Rotate_Four_Points(int cx, int cy, int *x, int *y, double angle)
{
    Sketch_Screen_Rotate_Points(cx, cy, x, y, 4, angle);
}

void Sketch_Screen_Draw_Thick_Line(int x1, int y1, int x2, int y2, int colour, int width)
{
    if (colour < 0 || width < 0) return;
    Colour_Guard guard;
    pxFgc(colour);
    pxTkLn(x1, y1, x2, y2, width);
}

void Sketch_Screen_Draw_Polygon(int n, const int *x, const int *y, int fill, int width, int line)
{
    if (n < 1 || !x || !y) return;
    Colour_Guard guard;
    // The fill goes first so that the outline stays visible on top. Each can be left out alone,
    // which the rotated bolt uses to fill its shank without end edges.
    if (fill >= 0) {
        pxFgc(fill);
        pxFill(n, x, y);
    }
    Edges(n, x, y, width, line);
}

void Sketch_Screen_Draw_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line)
{
    Colour_Guard guard;
    Form_Fill_Rectangle(x1, y1, x2, y2, fill);
    const int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
    Edges(4, xs, ys, width, line);
}

void Sketch_Screen_Draw_Rotated_Rectangle(int cx, int cy, int w, int h, double angle, int fill, int width,
                                          int line)
{
    int xs[4] = {cx + w / 2, cx + w / 2, cx - w / 2, cx - w / 2};
    int ys[4] = {cy + h / 2, cy - h / 2, cy - h / 2, cy + h / 2};
    Sketch_Screen_Rotate_Four_Points(cx, cy, xs, ys, angle);
    Sketch_Screen_Draw_Polygon(4, xs, ys, fill, width, line);
}

void Sketch_Screen_Draw_Arc(int cx, int cy, int r, double start, double sweep, int fill, int width, int line)
{
    const double c0 = Form_Snap_Unit(std::cos(start)), s0 = Form_Snap_Unit(std::sin(start));
    const double c1 = Form_Snap_Unit(std::cos(start + sweep)), s1 = Form_Snap_Unit(std::sin(start + sweep));
    // The y offsets are subtracted because angles count upward while pixel rows grow downward: r =
    // 10, start 0 and sweep π/2 give (cx + 10, cy) and (cx, cy - 10).
    const int xs[3] = {cx, cx + R(r * c0), cx + R(r * c1)};
    const int ys[3] = {cy, cy - R(r * s0), cy - R(r * s1)};
    Sketch_Screen_Draw_Polygon(3, xs, ys, fill, width, line);
}

void Sketch_Screen_Draw_Quarter_Arc(int cx, int cy, int r, int quadrant, int fill, int width, int line)
{
    if (quadrant < 0 || quadrant > 3) return;
    Sketch_Screen_Draw_Arc(cx, cy, r, quadrant * M_PI / 2, M_PI / 2, fill, width, line);
}

namespace {

// r reaches to the corners, and the first corner lies straight below the centre. The arrays hold
// 16 points, so n must not exceed 16, and step has to be a full turn divided by n for the shape to
// close evenly.
void Regular_Polygon(int cx, int cy, int r, int n, double step, int fill, int width, int line)
{
    if (r <= 0) return;
    int xs[16], ys[16];
    for (int i = 0; i < n; i++) {
        xs[i] = cx + R(r * std::sin(i * step));
        ys[i] = cy + R(r * std::cos(i * step));
    }
    Colour_Guard guard;
    Form_Draw_Polygon(n, xs, ys, fill, width, line);
}

} // namespace

void Sketch_Screen_Draw_Hexagon(int cx, int cy, int r, int fill, int width, int line)
{
    Regular_Polygon(cx, cy, r, 6, M_PI / 3, fill, width, line);
}

void Sketch_Screen_Draw_Circle_Polygon(int cx, int cy, int r, int fill, int width, int line)
{
    Regular_Polygon(cx, cy, r, 16, 0.39269908169872414, fill, width, line);
}

void Sketch_Screen_Draw_Circle(int cx, int cy, int r, int fill, int width, int line)
{
    Sketch_Screen_Draw_Circle_Polygon(cx, cy, r, fill, width, line);
}

void Sketch_Screen_Draw_Weld_Triangle(int x, int y, int c, int a, double angle, int flag, int fill, int line)
{
    // Point 0 is the pivot, so only the other two are turned below. The long side from (x, y) to
    // (x - c, y + a) is the same for either flag; the third point decides on which side of it the
    // triangle lies.
    int xs[3] = {x, x - c, flag == 0 ? x : x - c};
    int ys[3] = {y, y + a, flag == 0 ? y + a : y};
    Sketch_Screen_Rotate_Points(x, y, xs + 1, ys + 1, 2, angle);
    Colour_Guard guard;
    pxFgc(fill);
    pxFill(3, xs, ys);
    pxFgc(line);
    pxTkLn(xs[0], ys[0], xs[1], ys[1], 1);
    pxTkLn(xs[0], ys[0], xs[2], ys[2], 1);
    pxTkLn(xs[1], ys[1], xs[2], ys[2], 1);
}

void Sketch_Screen_Draw_Head(int x, int y, int h2, int a1, int a2, int w, int orientation, int fill, int flag,
                             int line)
{
    int px[8], py[8];
    Head_Points(x, y, h2, a1, a2, w, px, py);
    if (orientation == 0 || orientation == 2) Lay_Down(x, y, 8, px, py);
    Colour_Guard guard;
    Form_Draw_Polygon(8, px, py, fill, 1, flag >= 0 ? line : fill);
}

void Sketch_Screen_Draw_Rotated_Head(int x, int y, int h2, int a1, int a2, int w, double angle, int fill,
                                     int flag, int line)
{
    int px[8], py[8];
    Head_Points(x, y, h2, a1, a2, w, px, py);
    // The outline is laid out rising; the extra 3π/2 turns up into right, so angle 0 gives the
    // same position as Lay_Down. A corner 10 above the base lands 10 to its right.
    Sketch_Screen_Rotate_Points(x, y, px, py, 8, angle + 3 * M_PI / 2);
    Sketch_Screen_Draw_Polygon(8, px, py, fill, 1, flag >= 0 ? line : fill);
}

void Sketch_Screen_Draw_Bolt_End(int x, int y, int w, int h, int orientation, int fill, int flag, int line)
{
    int px[6], py[6];
    // A negative h points up, or to the right once laid down; a positive one points down, or to
    // the left.
    Bolt_End_Points(x, y, w, h, px, py);
    if (orientation == 0 || orientation == 2) Lay_Down(x, y, 6, px, py);
    Colour_Guard guard;
    pxFgc(fill);
    Form_Draw_Polygon(6, px, py, fill, 1, flag >= 0 ? line : fill);
}

void Sketch_Screen_Draw_Bolt_Side_View(int x1, int y1, int x2, int y2, int r, int hw, int k, int m, double wh,
                                       double wn, int ww, int orientation, int fill, int flag, int line)
{
    if (orientation < 0 || orientation > 3) return;
    Colour_Guard guard;
    const int outline = flag >= 0 ? line : fill;
    // Cut to whole pixels: 3.7 becomes 3, and 0.5 becomes 0. The washers are drawn by testing wh
    // and wn themselves, so one of 0.5 still goes to Box, with no extent along the axis.
    const int th = wh > 0.1 ? static_cast<int>(wh) : 0, tn = wn > 0.1 ? static_cast<int>(wn) : 0;
    const bool horizontal = orientation == 0 || orientation == 2;
    // Head-side and nut-side faces, and the direction away from the package
    // on each side (+1 right or down, -1 left or up).
    int head_face, nut_face, head_dir;
    // In both horizontal cases x1 is the right face and x2 the left, in both vertical ones y1 is
    // the upper and y2 the lower. The orientation only decides which face carries the head.
    switch (orientation) {
    case 0:
        head_face = x1, nut_face = x2, head_dir = 1;
        break;
    case 1:
        head_face = y1, nut_face = y2, head_dir = -1;
        break;
    case 2:
        head_face = x2, nut_face = x1, head_dir = -1;
        break;
    default:
        head_face = y2, nut_face = y1, head_dir = 1;
        break;
    }
    const int nut_dir = -head_dir;
    const int axis = horizontal ? y1 : x1;
    // Boxes along the axis from a to b, half width h across it.
    auto along_box = [&](int a, int b, int half, int box_fill, int box_line) {
        if (horizontal)
            Box(a, axis - half, b, axis + half, box_fill, box_line);
        else
            Box(axis - half, a, axis + half, b, box_fill, box_line);
    };
    pxFgc(fill);
    // 1. Shank between the washers' outer faces, its two long edges.
    const int shank_a = head_face + head_dir * th, shank_b = nut_face + nut_dir * tn;
    if (horizontal)
        pxRect(std::min(shank_a, shank_b), axis - r, std::max(shank_a, shank_b), axis + r);
    else
        pxRect(axis - r, std::min(shank_a, shank_b), axis + r, std::max(shank_a, shank_b));
    // The short ends get no edge, since the head and the nut start there.
    if (outline >= 0) {
        pxFgc(outline);
        if (horizontal) {
            pxTkLn(shank_a, axis - r, shank_b, axis - r, 1);
            pxTkLn(shank_a, axis + r, shank_b, axis + r, 1);
        } else {
            pxTkLn(axis - r, shank_a, axis - r, shank_b, 1);
            pxTkLn(axis + r, shank_a, axis + r, shank_b, 1);
        }
    }
    // 2. Head-side washer.
    if (wh > 0.1) along_box(head_face, head_face + head_dir * th, ww, fill, line);
    // 3. Head: from the washer outward, its chamfer at the far end; on the
    // left or below (orientations 2 and 3) the outline is based k beyond the
    // washer and rises back toward it.
    {
        // k = 20 gives 16 straight and 8 of chamfer. The chamfer is passed as a1 or a2 so that it
        // stays on the side away from the package.
        const int h2 = (4 * k) / 5, chamfer = (2 * k) / 5;
        const int from = head_face + head_dir * th;
        if (orientation == 0)
            Sketch_Screen_Draw_Head(from, axis, h2, chamfer, 0, 2 * hw, 0, fill, flag, line);
        else if (orientation == 1)
            Sketch_Screen_Draw_Head(axis, from, h2, chamfer, 0, 2 * hw, 1, fill, flag, line);
        else if (orientation == 2)
            Sketch_Screen_Draw_Head(from - k, axis, h2, 0, chamfer, 2 * hw, 2, fill, flag, line);
        else
            Sketch_Screen_Draw_Head(axis, from + k, h2, 0, chamfer, 2 * hw, 3, fill, flag, line);
    }
    // 4. Nut-side washer.
    if (wn > 0.1) along_box(nut_face, nut_face + nut_dir * tn, ww, fill, line);
    // 5. Bolt end beyond the nut, and 6. the nut, m long from the washer.
    const int nut_near = nut_face + nut_dir * tn, nut_far = nut_near + nut_dir * m;
    const int end_len = nut_dir * (m / 2);
    // Straight part and two chamfers add up to the nut: m = 20 gives 14 + 3 + 3 = 20. Rounding
    // down can leave it short, as m = 16 gives 11 + 2 + 2 = 15.
    const int nut_h2 = (7 * m) / 10, nut_chamfer = (3 * m) / 20;
    // An outline rises from its base point (up, or to the right once laid
    // down), so a nut is based at its lower or right end.
    const int nut_base = std::max(nut_near, nut_far);
    if (horizontal) {
        // Laid down, a positive length points left.
        Sketch_Screen_Draw_Bolt_End(nut_far, axis, 2 * r, -end_len, orientation, fill, flag, line);
        // Laid down, the outline extends to the right, so its base is the left end of the nut, the
        // smaller x; nut_base serves the vertical case.
        Sketch_Screen_Draw_Head(std::min(nut_near, nut_far), axis, nut_h2, nut_chamfer, nut_chamfer, 2 * hw,
                                orientation, fill, flag, line);
    } else {
        Sketch_Screen_Draw_Bolt_End(axis, nut_far, 2 * r, end_len, orientation, fill, flag, line);
        Sketch_Screen_Draw_Head(axis, nut_base, nut_h2, nut_chamfer, nut_chamfer, 2 * hw, orientation, fill,
                                flag, line);
    }
}

void Sketch_Screen_Draw_Rotated_Bolt(int x, int y, int L, int r, int hw, int k, int m, int wh, int wn, int ww,
                                     double angle, int fill, int flag, int line)
{
    const int outline = flag < 0 ? fill : line;
    // A part along the axis from xa to xb, half as wide as given, turned.
    auto part = [&](int xa, int xb, int half, int *xs, int *ys) {
        // Corners go along one long side and back along the other, so 0-1 and 2-3 are the long
        // edges drawn for the shank. Before the turn the head lies to the right of x and the
        // package to its left.
        const int px[4] = {xa, xb, xb, xa}, py[4] = {y - half, y - half, y + half, y + half};
        std::copy(px, px + 4, xs);
        std::copy(py, py + 4, ys);
        Sketch_Screen_Rotate_Four_Points(x, y, xs, ys, angle);
    };
    Colour_Guard guard;
    int xs[4], ys[4];
    // 1. Shank, filled, with its two long edges.
    part(x + wh, x - L - wn, r, xs, ys);
    Sketch_Screen_Draw_Polygon(4, xs, ys, fill, -1, -1);
    Sketch_Screen_Draw_Thick_Line(xs[0], ys[0], xs[1], ys[1], outline, 1);
    Sketch_Screen_Draw_Thick_Line(xs[2], ys[2], xs[3], ys[3], outline, 1);
    // 2. Head-side washer.
    if (wh > 0) {
        part(x, x + wh, ww, xs, ys);
        Sketch_Screen_Draw_Polygon(4, xs, ys, fill, 1, line);
    }
    // 3. Head.
    int hx = x + wh, hy = y;
    // The base point turns about (x, y) first, then the head turns about its new base by the same
    // angle. With wh = 4 and angle π/2 the base moves to (x, y - 4) and the head points up from
    // there.
    Sketch_Screen_Rotate_Point(x, y, &hx, &hy, angle);
    Sketch_Screen_Draw_Rotated_Head(hx, hy, (4 * k) / 5, (2 * k) / 5, 0, 2 * hw, angle, fill, flag, line);
    // 4. Nut-side washer.
    if (wn > 0) {
        part(x - L, x - L - wn, ww, xs, ys);
        Sketch_Screen_Draw_Polygon(4, xs, ys, fill, 1, line);
    }
    // 5. Bolt end, pointing away from the nut.
    {
        int ex = x - L - wn - m, ey = y;
        Sketch_Screen_Rotate_Point(x, y, &ex, &ey, angle);
        const int w = 2 * r, e = (6 * r) / 20, h = m / 2;
        int bx[6] = {ex - w / 2, ex - w / 2, ex - w / 2 + e, ex + w / 2 - e, ex + w / 2, ex + w / 2};
        int by[6] = {ey, ey - h, ey - h - e, ey - h - e, ey - h, ey};
        Sketch_Screen_Rotate_Points(ex, ey, bx, by, 6, angle + 3 * M_PI / 2);
        Sketch_Screen_Draw_Polygon(6, bx, by, fill, 1, outline);
    }
    // 6. Nut.
    int nx = x - L - wn, ny = y;
    Sketch_Screen_Rotate_Point(x, y, &nx, &ny, angle);
    Sketch_Screen_Draw_Rotated_Head(nx, ny, (7 * m) / 10, (3 * m) / 20, (3 * m) / 20, 2 * hw, angle + M_PI,
                                    fill, flag, line);
}

void Sketch_Screen_Draw_Bolt_Plan_View(int cx, int cy, int r_dashed, int r_hexagon, int r_circle, int fill,
                                       int line)
{
    const int black = Nearest_RGB_Color(0, 0, 0), grey = Nearest_RGB_Color(130, 130, 130);
    // With a dashed circle the hexagon is black and the circle grey, without one the other way
    // round; a negative line makes both grey.
    int circle = r_dashed > 0 ? grey : black, hexagon = r_dashed > 0 ? black : grey;
    if (line < 0) circle = hexagon = grey;
    if (r_circle > 0) Sketch_Screen_Draw_Circle_Polygon(cx, cy, r_circle, fill, 1, circle);
    if (r_hexagon > 0) Sketch_Screen_Draw_Hexagon(cx, cy, r_hexagon, fill, 1, hexagon);
    // Drawn last and unfilled, so the filled shapes cannot cover it. Colour_Guard does not restore
    // the line style, so it has to be set back to 0 here or later lines would be dashed too.
    if (r_dashed > 0) {
        pxSLn(4);
        Sketch_Screen_Draw_Circle_Polygon(cx, cy, r_dashed, -1, 1, line);
        pxSLn(0);
    }
}

void Sketch_Screen_Draw_Bolt_Plan_Outline(int cx, int cy, int r1, int r2, int r3, int width, int line)
{
    if (r3 > 0) Sketch_Screen_Draw_Circle_Polygon(cx, cy, r3, -1, width, line);
    if (r2 > 0) Sketch_Screen_Draw_Hexagon(cx, cy, r2, -1, width, line);
    if (r1 > 0) Sketch_Screen_Draw_Circle_Polygon(cx, cy, r1, -1, width, line);
}

void Sketch_Screen_Draw_Slotted_Hole(int cx, int cy, int r, int L, double degrees, int fill, int width,
                                     int line)
{
    if (!(r > 0 && r <= L)) return;
    const int h = L / 2;
    const double step = 22.5 * M_PI / 180;
    // Exactly filled below: 9 points for the right end, 1 at the upper left, 7 for the left end
    // and a repeat of the last. A finer step needs larger arrays.
    int xs[18], ys[18], n = 0;
    for (int i = 0; i <= 8; i++, n++) {
        xs[n] = h + R(r * std::sin(i * step));
        ys[n] = R(r * std::cos(i * step));
    }
    xs[n] = xs[n - 1] - L;
    ys[n] = ys[n - 1];
    n++;
    for (int i = 9; i <= 15; i++, n++) {
        xs[n] = -h + R(r * std::sin(i * step));
        ys[n] = R(r * std::cos(i * step));
    }
    xs[n] = xs[n - 1];
    ys[n] = ys[n - 1];
    n++;
    // The points are still offsets from the slot's centre, so the turn has to come before cx and
    // cy are added. The angle is in degrees, not radians.
    if (std::fabs(degrees) > 0.01) {
        const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
        for (int i = 0; i < n; i++) {
            const int x = xs[i], y = ys[i];
            // The cast cuts toward zero, where Rotate rounds: 7.9 becomes 7 and -7.9 becomes -7.
            xs[i] = static_cast<int>(x * c + y * s);
            ys[i] = static_cast<int>(y * c - x * s);
        }
    }
    for (int i = 0; i < n; i++) {
        xs[i] += cx;
        ys[i] += cy;
    }
    Colour_Guard guard;
    Form_Draw_Polygon(n, xs, ys, fill, width, line);
}

void Sketch_Screen_Arc_Points(int cx, int cy, int rx, int ry, int *x, int *y, int start, int n, int direction)
{
    if (!x || !y || n <= 0) return;
    // Dividing by n + 1 leaves out both ends of the quarter: with start 0, n = 2 gives points at
    // 30° and 60°. A start of n + 1 = 3 moves on to the next quarter, 120° and 150°.
    const double step = (M_PI / 2) / (n + 1);
    for (int i = 0; i < n; i++) {
        const double t = (start + i + 1) * step;
        x[i] = cx + R(rx * std::sin(t));
        y[i] = cy - R(ry * std::cos(t));
    }
    if (direction < 0) {
        std::reverse(x, x + n);
        std::reverse(y, y + n);
    }
}
