// Drawing operations of the screen sketches.
#include "ui/formdraw.h"

#include "platform/quorwin.h"
#include "ui/maskpal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cast is defined only within the range of int, so callers must keep the value inside it.
// T(-2.7) gives -2, which moves a negative pixel the opposite way from a positive one.
int T(double v) { return static_cast<int>(v); } // truncation toward zero

// The modulus closes the figure: with n = 4 the edges are 0-1, 1-2, 2-3 and 3-0.
void Outline(int n, const int *x, const int *y, int width)
{
    for (int k = 1; k <= n; ++k) pxTkLn(x[k - 1], y[k - 1], x[k % n], y[k % n], width);
}

// The head of an arrow: the tip, and the base centre at L along the axis.
void Head(int tx, int ty, double s, double c, double length)
{
    // The sine is subtracted because y runs against the angle. With s = 0, c = 1, length 15 and
    // the tip at (100, 100), the base corners are (115, 105) and (115, 95); a negative length
    // turns the head round.
    double bx = tx + c * length, by = ty - s * length;
    pxTri(tx, ty, T(bx + 5 * s), T(by + 5 * c), T(bx - 5 * s), T(by - 5 * c));
}

} // namespace

int Form_Round_Pixel(double v)
{
    // A pixel beyond a million lies off every screen: it is held there, so
    // that the casts and the sums of pixels after it stay defined (a plate
    // turned square to a face puts its far corner at infinity). Not a number
    // is no pixel and goes to 0.
    if (std::isnan(v)) return 0;
    v = std::clamp(v, -1e6, 1e6);
    int sign = v < 0 ? -1 : 1;
    // Adding 5/9 moves the rounding limit to a fraction of 4/9: 2.44 gives 2, 2.45 gives 3. The
    // sign is taken off first, so -2.45 mirrors to -3.
    return sign * T(std::fabs(v) + 5.0 / 9.0);
}

// Sines and cosines pass through here before they are truncated. Otherwise a factor a hair under 1
// would turn an offset of 50 into 49.
double Form_Snap_Unit(double v)
{
    if (std::fabs(v) < 0.001) return 0;
    if (std::fabs(v - 1) < 0.001) return 1;
    if (std::fabs(v + 1) < 0.001) return -1;
    return v;
}

void Form_Draw_Polygon(int n, const int *x, const int *y, int fill_colour, int line_width, int line_colour)
{
    // A negative colour or width switches off its part of the drawing, so fill and outline can be
    // asked for separately.
    if (n < 1 || !x || !y) return;
    int old = pxQFgc();
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, x, y);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        if (n < 2)
            pxTkLn(x[0], y[0], x[0], y[0], line_width);
        else
            Outline(n, x, y, line_width);
    }
    pxFgc(old);
}

// Returns the number of corners written: 0 if n is out of range, n for a plain polygon, 2n + 2 for
// a ring. The arrays must have room for the ring.
int Form_Ring_Corners(int cx, int cy, int outer, int inner, int n, int *x, int *y)
{
    if (n > 64 || n < 1) return 0;
    for (int k = 0; k < n; ++k) {
        double a = k * 2 * kPi / n;
        x[k] = T(cx + outer * std::cos(a));
        y[k] = T(cy + outer * std::sin(a));
    }
    bool ring = (0 < inner && inner < outer) || (outer < inner && inner < 0);
    if (!ring) return n;
    // The outer start is repeated and joined to the inner circle, so that one polygon describes
    // the ring with its hole. For n = 4, corners 0 to 3 are outer, 4 repeats 0, 5 is inner at
    // angle 0, and 6 to 9 run backward to angle 0.
    x[n] = cx + outer;
    y[n] = cy;
    x[n + 1] = cx + inner;
    y[n + 1] = cy;
    // The inner circle backward: corner 2n + 1 at angle 0, 2n at 2π / n, ...
    for (int j = 0; j < n; ++j) {
        double a = j * 2 * kPi / n;
        x[2 * n + 1 - j] = T(cx + inner * std::cos(a));
        y[2 * n + 1 - j] = T(cy + inner * std::sin(a));
    }
    return 2 * n + 2;
}

void Form_Draw_Circle(int cx, int cy, int radius, int n, int fill_colour, int line_width, int line_colour)
{
    Form_Draw_Ring(cx, cy, radius, 0, n, fill_colour, line_width, line_colour);
}

void Form_Draw_Ring(int cx, int cy, int outer, int inner, int n, int fill_colour, int line_width,
                    int line_colour)
{
    // Room for 2 * 64 + 2 corners, the most Form_Ring_Corners writes; raising its limit of 64
    // means enlarging these too.
    int x[130], y[130];
    int m = Form_Ring_Corners(cx, cy, outer, inner, n, x, y);
    if (m == 0) return;
    int old = pxQFgc();
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(m, x, y);
    }
    if (line_width >= 0 && line_colour >= 0) {
        pxFgc(line_colour);
        // The two circles are stroked separately. One outline through all m corners would also
        // draw the seam between them.
        Outline(n, x, y, line_width);
        if (m > n) {
            for (int k = n + 1; k < 2 * n + 1; ++k) pxTkLn(x[k], y[k], x[k + 1], y[k + 1], line_width);
            pxTkLn(x[2 * n + 1], y[2 * n + 1], x[n + 1], y[n + 1], line_width);
        }
    }
    pxFgc(old);
}

void Form_Fill_Rectangle(int x0, int y0, int x1, int y1, int colour)
{
    if (colour < 0) return;
    // The corners go round the edge, so the sides don't cross even if x0 > x1 or y0 > y1.
    const int x[4] = {x0, x0, x1, x1}, y[4] = {y0, y1, y1, y0};
    int old = pxQFgc();
    pxFgc(colour);
    pxFill(4, x, y);
    pxFgc(old);
}

void Form_Draw_Text_In_Font(int x, int y, const char *text, int alignment, int colour, int size)
{
    if (!text) return;
    int old = pxQFgc();
    if (colour >= 0) pxFgc(colour);
    int font = size == 1 ? 4098 : size == 2 ? 4097 : 4096;
    double cell = size == 1 ? 5 : size == 2 ? 8 : 6.5;
    int len = static_cast<int>(strlen(text));
    // The width is estimated from the cell: 7 characters at size 1 shift the text 35 pixels left,
    // so that it ends near x.
    if (alignment == 1) x -= T(len * cell);
    int old_font = Pop_RFont(font);
    pxBTxt(x, y, x, y, text, len, 17);
    Push_RFont(old_font);
    pxFgc(old);
}

void Form_Draw_Dimension_Line(int x, int y, int length, int direction, const char *text, double angle)
{
    // Half a turn leaves the line where it is but swaps its ends, so direction flips with it:
    // angle π with direction 0 becomes angle 0 with direction 1, and the head stays at the same
    // end.
    while (angle > kPi / 2) {
        angle -= kPi;
        direction = !direction;
    }
    int h = length / 2;
    double s = Form_Snap_Unit(std::sin(angle)), c = Form_Snap_Unit(std::cos(angle));
    int p1x = T(x - c * h), p1y = T(y + s * h), p2x = T(x + c * h), p2y = T(y - s * h);
    // The tip lies 5 pixels beyond the line's end and the base 15 behind the tip. For x = 100,
    // length 40, angle 0 and direction 0, the line ends at 120, the tip is at 125 and the base at
    // 110.
    int ax = T(p1x - 5 * c), ay = T(p1y + 5 * s), bx = T(p2x + 5 * c), by = T(p2y - 5 * s);
    pxTkLn(p1x, p1y, p2x, p2y, 2);
    int tx = direction == 0 ? bx : ax, ty = direction == 0 ? by : ay;
    float L = direction == 0 ? -15.0f : 15.0f;
    float basex = static_cast<float>(tx + c * L), basey = static_cast<float>(ty - s * L);
    pxTri(tx, ty, T(basex + 5 * s), T(basey + 5 * c), T(basex - 5 * s), T(basey - 5 * c));
    if (text) {
        int len = static_cast<int>(strlen(text));
        pxText(direction == 0 ? tx + 2 : tx - 8 * len, ty + T(8 * c), text);
    }
}

void Form_Draw_Arrow(int x, int y, int length, const char *text, double angle)
{
    // The head scales with the length. For length 90 at angle 0 and x = 100, the line runs back to
    // 10, the tip is at 0 and the base at 30. Below length 9, d is 0 and the head has no width.
    int d = length / 9, e = length / 3;
    double s = Form_Snap_Unit(std::sin(angle)), c = Form_Snap_Unit(std::cos(angle));
    int fx = T(x - length * c), fy = T(y + length * s);
    pxTkLn(fx, fy, x, y, 2);
    int tx = T(fx - d * c), ty = T(fy + d * s);
    double bx = tx + e * c, by = ty - e * s;
    pxTri(tx, ty, T(bx + d * s), T(by + d * c), T(bx - d * s), T(by - d * c));
    if (text) pxText(tx - T(8 * c), ty + T(8 * s), text);
}

void Form_Draw_Arrow_Head(int x, int y, double angle)
{
    bool flag = true;
    // Half a turn negates both sine and cosine; the negated length below cancels this, so the head
    // keeps its place.
    while (angle > kPi / 2) {
        angle -= kPi;
        flag = !flag;
    }
    double s = Form_Snap_Unit(std::sin(angle)), c = Form_Snap_Unit(std::cos(angle));
    Head(x, y, s, c, flag ? 15 : -15);
}

void Form_Draw_Arc_Arrow(int cx, int cy, int size, int direction, const char *text, double angle)
{
    int h = size / 2;
    double s = Form_Snap_Unit(std::sin(angle)), c = Form_Snap_Unit(std::cos(angle));
    int sx = T(cx - s * h), sy = T(cy - c * h), ex = T(cx + s * h), ey = T(cy + c * h);
    // Keeps a² + b² at 1.64 h² before truncation, whatever the angle: size 40 at angle 0 gives a =
    // 16, b = 20. The product s * c is at least -0.5, so the divisor stays positive.
    double R = h * std::sqrt(1.64 / (1.64 + 3.2 * s * c));
    int a = T((0.8 * c + s) * R), b = T((0.8 * s + c) * R);
    // Three arcs, one pixel apart in a radius, make a thicker stroke.
    pxArc(a, b, cx, cy, sx, sy, ex, ey, 1);
    pxArc(a + 1, b, cx, cy, sx, sy, ex, ey, 1);
    pxArc(a, b - 1, cx, cy, sx, sy, ex, ey, 1);
    double psi = direction == 0 ? angle - 10 * kPi / 180 : angle + 10 * kPi / 180;
    double sp = Form_Snap_Unit(std::sin(psi)), cp = Form_Snap_Unit(std::cos(psi));
    int hx = direction == 0 ? sx : ex, hy = direction == 0 ? sy : ey;
    int tx = T(hx - 5 * cp), ty = T(hy + 5 * sp);
    Head(tx, ty, sp, cp, 15);
    if (text) {
        int x = tx + (direction ? 3 : 0);
        pxBTxt(x, ty, x, ty, text, static_cast<int>(strlen(text)), 18);
    }
}

void Form_Draw_Fillet(int x, int y, int radius, int orientation, int fill_colour, int line_width)
{
    static const int dx[4] = {1, -1, -1, 1}, dy[4] = {-1, -1, 1, 1};
    static const double a0[4] = {90, 0, 270, 180};
    // The mask wraps other values into the tables: 5 acts as 1, -1 as 3.
    int o = orientation & 3;
    int cx = x + dx[o] * radius, cy = y + dy[o] * radius;
    int px[10], py[10];
    px[0] = x;
    py[0] = y;
    // Eight steps of 11.25 degrees span the quarter circle facing the corner. For orientation 0 it
    // runs from (x + radius, y) to (x, y - radius), where it meets the two straight sides.
    for (int j = 0; j <= 8; ++j) {
        double a = (a0[o] + j * 11.25) * kPi / 180;
        px[j + 1] = T(cx + radius * std::cos(a));
        py[j + 1] = T(cy + radius * std::sin(a));
    }
    int old = pxQFgc();
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(10, px, py);
    }
    if (line_width >= 0) {
        // The straight sides take the caller's colour, not the fill's; the arc is black.
        pxFgc(old);
        pxTkLn(x, y, px[1], py[1], line_width);
        pxTkLn(x, y, px[9], py[9], line_width);
        pxFgc(mask_palette.black);
        for (int j = 1; j < 9; ++j) pxLine(px[j], py[j], px[j + 1], py[j + 1]);
    }
    pxFgc(old);
}

void Form_Draw_Marked_Line(int x1, int y1, int x2, int y2, const char *text, int placement)
{
    static const unsigned char marker[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    // Colour and font are not put back here, unlike in the functions that save them, so a caller
    // must select its own again.
    pxFgc(mask_palette.black);
    pxSFnt(4096);
    pxTkLn(x1, y1, x2, y2, 1);
    const int ex[2] = {x1, x2}, ey[2] = {y1, y2};
    for (int i = 0; i < 2; ++i) {
        // The marks come after the line so that they cover its ends, and the circle after the
        // white mask so that it stays visible.
        pxFgc(mask_palette.white);
        pxMask(ex[i] - 2, ey[i] - 2, ex[i] + 2, ey[i] + 2, marker, 1);
        pxFgc(mask_palette.black);
        pxCrcl(ex[i], ey[i], 2);
    }
    if (!text) return;
    int len = static_cast<int>(strlen(text)), mx = (x1 + x2) / 2;
    if (placement == 0)
        pxText(mx - 3 * len, y1 - 2, text);
    else if (placement == 1)
        pxText(x1 + 4, (y1 + y2) / 2 + 3, text);
    else if (placement == 2)
        pxText(mx + 2, (y1 + y2) / 2 + 2, text);
}

int Form_Arc_Segment_Points(int cx, int cy, int radius, double start, double sweep, int *x, int *y)
{
    if (!(sweep >= 0.001)) return 0;
    // Angles are in degrees, and both ends drop to a grid of 11.25. Start 0 with sweep 90 gives k
    // = 0 to 8, nine points; the 0.001 keeps a grid angle from falling one step short. A full turn
    // gives 33 points, within the 34 the caller's arrays hold.
    int k0 = T((start + 0.001) / 11.25), k1 = T((start + 0.001 + sweep) / 11.25 + 1);
    int n = 0;
    for (int k = k0; k < k1 && n < 34; ++k, ++n) {
        double t = k * kPi / 16, c = std::cos(t), s = std::sin(t);
        // The offset is rounded by size and then signed, so points opposite each other stay
        // symmetric about the centre. Angle 0 lies at smaller x, 90 at larger y.
        x[n] = cx - (c >= 0 ? 1 : -1) * T(std::fabs(radius * c) + 5.0 / 9.0);
        y[n] = cy + (s >= 0 ? 1 : -1) * T(std::fabs(radius * s) + 5.0 / 9.0);
    }
    return n;
}

void Form_Draw_Arc_Segment(int cx, int cy, int radius, double start, double sweep, int fill_colour,
                           int line_width)
{
    int x[34], y[34];
    int n = Form_Arc_Segment_Points(cx, cy, radius, start, sweep, x, y);
    if (n == 0) return;
    if (fill_colour >= 0) {
        pxFgc(fill_colour);
        pxFill(n, x, y);
    }
    if (line_width >= 0) {
        pxFgc(mask_palette.black);
        // The outline stays open: no line joins the last point to the first.
        for (int i = 1; i < n; ++i) pxTkLn(x[i - 1], y[i - 1], x[i], y[i], line_width);
    }
}
