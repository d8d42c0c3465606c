// Point-array transforms, projections and angles.
#include "mtools/mgeom.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "mtools/mavo.h"

namespace {

// The cosine and sine of the angle of the last call: a drawing turns point
// after point by the same angle. Kept by the angle's bits, so that -0 and
// +0 (whose sines differ in sign) are told apart.
struct Turn {
    uint64_t bits = 0; // the bits of +0, whose cosine and sine these are
    double c = 1.0, s = 0.0;
};
// Each thread keeps its own last angle, so no lock is needed. The start values belong to angle +0,
// so the first call needs no separate empty state.
thread_local Turn last_turn;

void Cos_Sin(double angle, double &c, double &s)
{
    uint64_t bits;
    std::memcpy(&bits, &angle, sizeof bits);
    if (bits != last_turn.bits) last_turn = {bits, cos(angle), sin(angle)};
    c = last_turn.c;
    s = last_turn.s;
}

} // namespace

// With origin (1, 1), angle pi/2 and scale 2, the point (1, 4) has dx 0 and dy 3 and lands at (6,
// 0).
void Geom2d_Transform_Points(double *x, double *y, int n, double ox, double oy, double angle, double scale)
{
    if (n < 1 || !x || !y) return;
    double c, s;
    Cos_Sin(angle, c, s);
    for (int i = 0; i < n; ++i) {
        // Both differences are taken before x[i] is overwritten, because the new y also needs the
        // old x.
        double dx = x[i] - ox, dy = y[i] - oy;
        x[i] = scale * (c * dx + s * dy);
        y[i] = scale * (c * dy - s * dx);
    }
}

void Geom2d_Transform_Points_Inverse(double *x, double *y, int n, double ox, double oy, double angle,
                                     double scale)
{
    if (n < 1 || !x || !y || scale == 0.0) return;
    double c = cos(angle), s = sin(angle), k = 1.0 / scale;
    for (int i = 0; i < n; ++i) {
        // The steps run in reverse: unscale, turn back, then move. For the example above (6, 0)
        // gives u 3 and v 0 and returns to (1, 4).
        double u = k * x[i], v = k * y[i];
        x[i] = c * u - s * v + ox;
        y[i] = s * u + c * v + oy;
    }
}

namespace {
// The cast cuts toward zero, so half a unit is added away from zero first: -2.5 becomes -3.0, then
// -3.
int round_half_away(double v) { return v >= 0 ? static_cast<int>(v + 0.5) : static_cast<int>(v - 0.5); }
} // namespace

void Geom2d_Transform_Points_To_Int(double *x, double *y, int n, double ox, double oy, double angle,
                                    double scale, int *ix, int *iy)
{
    if (n < 1 || !x || !y) return;
    Geom2d_Transform_Points(x, y, n, ox, oy, angle, scale);
    for (int i = 0; i < n; ++i) {
        if (ix) ix[i] = round_half_away(x[i]);
        if (iy) iy[i] = round_half_away(y[i]);
    }
}

void Geom2d_Mirror_Polygon_Y(int n, const double *x, const double *y, double h, double *x2, double *y2)
{
    if (n < 1 || !x || !y || !x2 || !y2) return;
    for (int i = 0; i < n; ++i) {
        x2[i] = x[i];
        y2[i] = h - y[i];
    }
    // Mirroring reverses the sense of rotation, so a counterclockwise input is reversed here and
    // x2[i] no longer belongs to x[i].
    Util_Orient_Polygon(n, x2, y2, 1);
}

void Geom2d_Project_Points_On_Line(int n, double *x, double *y, double x1, double y1, double x2, double y2)
{
    if (n < 1 || !x || !y) return;
    double t = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
    double c = cos(t), s = sin(t);
    // In the turned frame the line has one constant v. Each point keeps its own u and takes this
    // v, which drops it perpendicularly onto the line.
    double v = y1 * c - x1 * s;
    for (int i = 0; i < n; ++i) {
        double u = x[i] * c + y[i] * s;
        x[i] = u * c - v * s;
        y[i] = u * s + v * c;
    }
}

double Geom2d_Get_Line_Angle(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1;
    if (dx >= 1e-5 || dx <= -1e-5) {
        double a = atan((y2 - y1) / dx);
        // atan covers only directions to the right; (0, 0) to (-1, 1) gives -pi/4, and adding pi
        // makes it 3pi/4.
        if (x2 < x1) a += M_PI;
        return a;
    }
    // Coincident points also end here and count as pointing straight down.
    return y2 <= y1 ? 4.71238898038469 : 1.5707963267948966;
}

double Geom2d_Get_Line_Angle_Full(double x1, double y1, double x2, double y2)
{
    double dx = x2 - x1, dy = y2 - y1;
    if (fabs(dx) >= 1e-5) {
        if (fabs(dy) >= 1e-5) {
            double a = atan2(dy, dx);
            return a < 0 ? a + 2.0 * M_PI : a;
        }
        // A nearly horizontal line snaps to 0 or pi, so a tiny negative dy does not give an angle
        // just below 2pi.
        return dx <= 0 ? M_PI : 0.0;
    }
    return dy <= 0 ? 4.71238898038469 : 1.5707963267948966;
}

double Geom2d_Angle_Between_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                  double y4)
{
    double ax = x2 - x1, ay = y2 - y1, bx = x4 - x3, by = y4 - y3;
    double den = sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    if (!(den > 0.0)) return 0.0;
    double c = (ax * bx + ay * by) / den;
    // Rounding can push c a hair past 1 for parallel lines.
    if (c > 1.0) c = 1.0;
    // Without the two limits 1 - c * c could turn negative and its root would be NaN.
    if (c < -1.0) c = -1.0;
    return atan2(sqrt(1.0 - c * c), c);
}

namespace {
// Adds the period while the value is negative to the given decimals; very
// negative values are first brought near zero so the loop stays short.
double lift_while_negative(double v, double period, int decimals)
{
    // Minus infinity would stay negative however often the period is added, and the loop would not
    // end.
    if (!std::isfinite(v)) return v;
    // fmod keeps the sign: -36100 with period 360 becomes -100, and one addition gives 260.
    if (v < -100.0 * period) v = fmod(v, period);
    while (Util_Round_Decimals(v, decimals) < 0) v += period;
    return v;
}
} // namespace

double Geom2d_Bisector_Deg(double a, double b)
{
    a = lift_while_negative(a, 360.0, 3);
    b = lift_while_negative(b, 360.0, 3);
    if (a < b) {
        double t = a;
        a = b;
        b = t;
    }
    double m = (a + b) / 2.0;
    // The plain mean of 350 and 10 is 180, on the far side; the difference 340 exceeds 180, so 180
    // is taken off and the result is 0.
    if (Util_Round_Decimals(a - b, 3) > 180.0) m -= 180.0;
    return lift_while_negative(m, 360.0, 3);
}

double Geom2d_Bisector_Rad(double a, double b)
{
    return Geom2d_Bisector_Deg(a * 57.29577951308232, b * 57.29577951308232) * 0.017453292519943295;
}

double Geom2d_Normalize_Angle_Rad(double a) { return lift_while_negative(a, 6.283185307179586, 4); }

double Util_Reflect_Value(double a, double b) { return 2.0 * b - a; }
