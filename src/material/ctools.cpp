// Numeric helpers and plane geometry with explicit tolerances.
#include "material/ctools.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

// ======================================================================== numeric helpers

double Geom2d_Choose_Scale(double extent_x, double extent_y, double avail_x, double avail_y, int exact)
{
    // The ratios say how many times the extent must be reduced, times 100. An available size of
    // 0.999 or less puts no limit on its axis.
    double rx = avail_x > 0.999 ? 100.0 * extent_x / avail_x : 0.0;
    double ry = avail_y > 0.999 ? 100.0 * extent_y / avail_y : 0.0;
    // The larger ratio governs, so that both extents fit.
    double r = rx > ry ? rx : ry;
    // Rounded up to a whole ratio; a fraction of at most 0.001 is dropped.
    double b = trunc(r + 0.999);
    // Written as a negation so that a NaN ratio also ends here.
    if (!(b >= 1.0)) return 100.0; // nothing to fit: full size
    // An extent of 4.2 on an available 20 gives b = 21: exact returns 100 / 21, about 4.76,
    // otherwise the next preferred ratio 25 gives 4.
    if (exact) return 100.0 / b;
    static const double preferred[10] = {1, 2, 3, 4, 5, 10, 15, 20, 25, 30};
    for (double n : preferred)
        if (n >= b) return 100.0 / n;
    // Beyond the table the ratio goes up to the next multiple of five, so 36 becomes 40.
    double n = 5.0 * ceil(b / 5.0);
    if (n < 35.0) n = 35.0;
    return 100.0 / n;
}

double Util_Sqr(double x) { return x * x; }
double Util_Cube(double x) { return x * (x * x); }

namespace {
// y at x on a line: 1 within the span, 0 outside, -1 no value (vertical line
// away from x).
int interpolate(double x1, double y1, double x2, double y2, double x, double *y)
{
    // Below an x span of 1e-6 the line counts as vertical and the division is avoided. At its x
    // the mean of both y values is taken; away from it there is no value, unless the two points
    // coincide.
    double v;
    if (fabs(x2 - x1) >= 1e-6)
        v = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    else if (fabs(x - x1) < 1e-6)
        v = (y1 + y2) / 2.0;
    else if (fabs(y2 - y1) >= 1e-6) {
        *y = 0.0;
        // The output is still set to 0, so callers must judge by the return value.
        return -1;
    } else
        v = y1 + (x - x1);
    *y = v;
    // The product is positive between the ends and negative outside, whichever end comes first. On
    // a span from 0 to 10, x = 5 gives 25 and x = 11 gives -11. The slack grows with the size of
    // the result and is zero for a result of 0.
    return (x2 - x) * (x - x1) >= -0.0001 * fabs(v) ? 1 : 0;
}
} // namespace

int Geom2d_Interpolate_Linear(double x1, double y1, double x2, double y2, double x, double *y)
{
    double v;
    // Outside the span y still receives the extrapolated value with return 0. The -1 of a vertical
    // line is reported as 0 too.
    int r = interpolate(x1, y1, x2, y2, x, &v);
    if (y) *y = v;
    return r > 0 ? 1 : 0;
}

int Geom2d_Interpolate_Linear_2(double x1, double y1, double x2, double y2, double x, double *y)
{
    return Geom2d_Interpolate_Linear(x1, y1, x2, y2, x, y);
}

int Geom2d_Interpolate_Between_Lines(double tA, double xA1, double xA2, double yA1, double yA2, double tB,
                                     double xB1, double xB2, double yB1, double yB2, double t, double *y,
                                     double *x, int mode)
{
    // Mode 1 reads *x and writes *y; other modes read *y and write *x with the axes exchanged.
    // Both pointers are needed in either mode.
    double *in = mode == 1 ? x : y;
    double *out = mode == 1 ? y : x;
    if (!in || !out) return 0;
    double vA, vB;
    int sA, sB;
    if (mode == 1) {
        sA = interpolate(xA1, yA1, xA2, yA2, *in, &vA);
        sB = interpolate(xB1, yB1, xB2, yB2, *in, &vB);
    } else {
        sA = interpolate(yA1, xA1, yA2, xA2, *in, &vA);
        sB = interpolate(yB1, xB1, yB2, xB2, *in, &vB);
    }
    // The input must lie within the span of both lines; otherwise the output is left unchanged.
    if (sA <= 0 || sB <= 0) return 0;
    double v;
    // Third step: between the two line values, over the parameter t. With 10 at tA = 0 and 20 at
    // tB = 4, t = 1 gives 12.5. For t outside tA to tB the extrapolated value is stored, but 0 is
    // returned.
    int s = interpolate(tA, vA, tB, vB, t, &v);
    *out = v;
    return s > 0 ? 1 : 0;
}

double Util_Sign(double x)
{
    // Values within 1e-6 of zero count as zero.
    if (x < -1e-6) return -1.0;
    if (x > 1e-6) return 1.0;
    return 0.0;
}

double Util_Round_To_Step(double x, double step)
{
    // A step of 0 rounds to whole numbers.
    double s = step != 0.0 ? 1.0 / step : 1.0;
    // Works on the magnitude, so positive and negative values round alike. A remainder of about
    // 0.4444 of a step already rounds away from zero: 1.23 with step 0.5 gives 2.46 steps, then 3,
    // so 1.5.
    double n = trunc(fabs(x) * s + 0.5555555555555556);
    double r = n / s;
    return x < 0 ? -r : r;
}

double Geom2d_Distance(double x1, double y1, double x2, double y2)
{
    double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    return d2 > 0 ? sqrt(d2) : 0.0;
}

void Util_Swap_Doubles(double *a, double *b)
{
    if (!a || !b) return;
    double t = *a;
    *a = *b;
    *b = t;
}

int Util_Solve_Quadratic(double p, double q, double *x1, double *x2)
{
    // Solves x * x + p * x + q = 0. For p = -5 and q = 6, d is 0.25 and the roots are 3 and 2, the
    // larger one in x1. A double root is stored twice. Without a real root both outputs are 0 and
    // the result is 1, so 0 means success here.
    double d = p * p / 4.0 - q;
    double r1 = 0.0, r2 = 0.0;
    int result = 1;
    if (d >= 0) {
        r1 = -p / 2.0 + sqrt(d);
        r2 = -p / 2.0 - sqrt(d);
        result = 0;
    }
    if (x1) *x1 = r1;
    if (x2) *x2 = r2;
    return result;
}

double Util_Integrate_Simpson(double a, double b, int n, const double *f)
{
    if (b == a || n < 1 || !f) return 0.0;
    if (n == 1) return f[0];
    if (n == 2) return (f[0] + f[1]) / 2.0;
    // Simpson's rule needs an even number of intervals. Five samples give m = 4 with the weights
    // 1, 4, 2, 4, 1. If b is less than a, h is negative and so the integral changes sign.
    int m = (n - 1) / 2 * 2;
    double h = (b - a) / m;
    double sum = f[0] + f[m];
    for (int i = 1; i < m; ++i) sum += (i % 2 ? 4.0 : 2.0) * f[i];
    return h / 3.0 * sum;
}

// ======================================================================== points, lines, circles

int Geom2d_Point_In_Polygon_Tol(int n, const double *x, const double *y, double px, double py, double tol)
{
    if (n < 1 || !x || !y) return 0;
    // Counts the edges passed to the left of the point. Each one flips the sign, so an odd number
    // ends at +1, inside. Points on the boundary return 1 at once.
    int parity = -1;
    for (int i = 0; i < n; ++i) {
        int prev = i == 0 ? n - 1 : i - 1;
        double xv = x[prev], yv = y[prev], xw = x[i], yw = y[i];
        if (fabs(py - yv) < tol) {
            // A horizontal edge at the point's height has no single crossing. The point is either
            // on it, tested for both directions of the edge, or the edge is skipped.
            if (fabs(py - yw) < tol && fabs(yv - yw) < tol) {
                if ((xv < px + tol && px < xw + tol) || (xw < px + tol && px < xv + tol)) return 1;
                continue;
            }
            // The point coincides with a vertex.
            if (fabs(px - xv) < tol) return 1;
        }
        double xl = xv, yl = yv, xh = xw, yh = yw;
        if (yw < yv) {
            xl = xw, yl = yw, xh = xv, yh = yv;
        }
        // The lower end is excluded and the upper end included, so a vertex shared by a rising
        // pair of edges counts once. With edges from 0 to 5 and 5 to 10 and py = 5, only the first
        // one counts.
        if (yl + tol <= py && py <= yh + tol) {
            // The sign tells the side of the edge, taken from its lower to its upper end: negative
            // means the point lies to the right of it. Values within 1e-6 of zero mean on the
            // edge.
            double c = (px - xh) * (yl - py) + (yh - py) * (xl - px);
            if (c < -1e-6)
                parity = -parity;
            else if (c <= 1e-6)
                return 1;
        }
    }
    return parity > 0 ? 1 : 0;
}

int Geom2d_Point_On_Line(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    if (tol <= 0) return 0;
    double dx = x2 - x1, dy = y2 - y1;
    // Compares how far along the line the point is by x and by y. For (0, 0) to (10, 5), the point
    // (20, 10) gives 2 and 2 and is accepted, since the line has no ends here. The tolerance
    // applies to these fractions, not to a distance.
    if (fabs(dx) >= tol && fabs(dy) >= tol)
        return fabs((px - x1) / dx - (py - y1) / dy) < tol / 100.0 ? 1 : 0;
    if (fabs(dx) >= tol) return fabs(py - y1) < tol ? 1 : 0;
    // Two defining points closer than tol in both axes give no line, and the result is 0.
    return fabs(px - x1) < tol && fabs(dy) >= tol ? 1 : 0;
}

int Geom2d_Point_Inside_Segment(double x1, double y1, double x2, double y2, double px, double py, double tol)
{
    if (tol <= 0) return 0;
    double dx = x2 - x1, dy = y2 - y1;
    double r = sqrt((px - x1) * (px - x1) + (py - y1) * (py - y1));
    // The distance from the first end must exceed tol and stay tol short of the length, so both
    // ends are excluded.
    if (!(tol < r && r < sqrt(dx * dx + dy * dy) - tol)) return 0;
    double tx, ty;
    // An axis with almost no extent cannot give a fraction. The point must match it within tol,
    // and the fraction of the other axis is used for both, so the final comparison still works.
    if (fabs(dx) < tol) {
        if (!(fabs(px - x1) < tol) || !(fabs(dy) >= tol)) return 0;
        ty = (py - y1) / dy;
        tx = ty;
    } else if (fabs(dy) < tol) {
        if (!(fabs(py - y1) < tol)) return 0;
        tx = (px - x1) / dx;
        ty = tx;
    } else {
        tx = (px - x1) / dx;
        ty = (py - y1) / dy;
    }
    double lo = tx < ty ? tx : ty, hi = tx < ty ? ty : tx;
    return fabs(tx - ty) < tol / 100.0 && lo > -1e-6 && hi < 1.000001 ? 1 : 0;
}

void Geom2d_Polygon_Properties(int n, const double *x, const double *y, double *cx, double *cy, double *area,
                               double *perimeter)
{
    double s = 0, sx = 0, sy = 0, per = 0;
    if (n >= 1 && x && y) {
        for (int i = 0; i < n; ++i) {
            // The last vertex joins the first, so the input need not repeat it.
            int j = (i + 1) % n;
            // Twice the signed area of the triangle with the origin. For the square (0, 0), (2,
            // 0), (2, 2), (0, 2) the sum s is 8 and sx is 24, which gives area 4 and centroid x =
            // 24 / (3 * 8) = 1.
            double cr = x[i] * y[j] - x[j] * y[i];
            s += cr;
            sx += (x[i] + x[j]) * cr;
            sy += (y[i] + y[j]) * cr;
            per += sqrt((x[j] - x[i]) * (x[j] - x[i]) + (y[j] - y[i]) * (y[j] - y[i]));
        }
    }
    double a = fabs(s) / 2.0;
    // Dividing by the signed s cancels the sign of sx, so the direction of the vertices does not
    // matter. Areas up to 1e-6 give the centroid 0, 0 instead of a division by almost zero.
    if (cx) *cx = a > 1e-6 ? sx / (3.0 * s) : 0.0;
    if (cy) *cy = a > 1e-6 ? sy / (3.0 * s) : 0.0;
    if (area) *area = a;
    if (perimeter) *perimeter = per;
}

namespace {
// Cross product of the two directions, near zero when the lines are parallel. It is not divided by
// the lengths, so very short segments can fall under the callers' limit of 1e-6 as well.
double line_det(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    return (y4 - y3) * (x2 - x1) + (x3 - x4) * (y2 - y1);
}

// Intersection of the two unbounded lines. The caller must have ruled out a d near zero.
void line_point(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                double d, double *ix, double *iy)
{
    *ix = ((y4 * x3 - y3 * x4) * (x2 - x1) + (x2 * y1 - x1 * y2) * (x4 - x3)) / d;
    *iy = ((x1 * y2 - x2 * y1) * (y3 - y4) + (y1 - y2) * (y3 * x4 - y4 * x3)) / d;
}

// The slack at both ends accepts segments that just touch.
bool in_range(double t) { return t >= -1e-6 && t <= 1.000001; }

void put(double *ix, double *iy, double vx, double vy)
{
    if (ix) *ix = vx;
    if (iy) *iy = vy;
}
} // namespace

int Geom2d_Intersect_Lines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double *ix, double *iy)
{
    double d = line_det(x1, y1, x2, y2, x3, y3, x4, y4);
    if (fabs(d) < 1e-6) {
        // The point 0, 0 stands for no intersection but could also be a real one, so callers must
        // check the return value.
        put(ix, iy, 0, 0);
        return 1;
    }
    double px, py;
    line_point(x1, y1, x2, y2, x3, y3, x4, y4, d, &px, &py);
    put(ix, iy, px, py);
    return 0;
}

int Geom2d_Intersect_Segments(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double *ix, double *iy)
{
    double d = line_det(x1, y1, x2, y2, x3, y3, x4, y4);
    if (fabs(d) < 1e-6) {
        put(ix, iy, 0, 0);
        return 1;
    }
    double px, py;
    line_point(x1, y1, x2, y2, x3, y3, x4, y4, d, &px, &py);
    // In the cases below t1 and t2 are the fractions along the first and the second segment at
    // which the lines meet. Which formula applies depends on which segment has an x extent to
    // divide by.
    double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3, ex = x3 - x1, ey = y3 - y1;
    bool ok;
    int hit = 0;
    if (fabs(dx1) < 1e-6 && fabs(dx2) < 1e-6) {
        put(ix, iy, px, py);
        return 1;
    } else if (fabs(dx1) < 1e-6) {
        // A vertical first segment fixes x, so t2 follows from x alone and t1 then from the height
        // reached on the second segment.
        double t2 = -ex / dx2;
        if (fabs(dy1) > 1e-6) {
            double t1 = (dy2 * t2 + ey) / dy1;
            ok = in_range(t1) && in_range(t2);
        } else {
            // Segment 1 is a point: it must also lie on segment 2 across y.
            ok = in_range(t2);
            double ty = fabs(dy2) > 1e-12 ? -ey / dy2 : (fabs(ey) <= 1e-6 ? t2 : HUGE_VAL);
            if (fabs(ty - t2) > 1e-6) hit = 1;
        }
    } else if (fabs(dx2) < 1e-6) {
        double t1 = ex / dx1;
        if (fabs(dy2) > 1e-6) {
            double t2 = (t1 * dy1 - ey) / dy2;
            ok = in_range(t1) && in_range(t2);
        } else {
            ok = in_range(t1);
            double ty = fabs(dy1) > 1e-12 ? ey / dy1 : (fabs(ey) <= 1e-6 ? t1 : HUGE_VAL);
            if (fabs(ty - t1) > 1e-6) hit = 1;
        }
    } else {
        // For (0, 0) to (4, 4) and (0, 4) to (4, 0), t2 = 16 / 32 = 0.5 and t1 = 2 / 4 = 0.5, and
        // the point is (2, 2).
        double t2 = (ey * dx1 - dy1 * ex) / (dy1 * dx2 - dx1 * dy2);
        double t1 = (ex + dx2 * t2) / dx1;
        ok = in_range(t1) && in_range(t2);
    }
    // -1 means the lines meet but outside a segment, 1 means no usable intersection. The polygon
    // code below accepts only 0.
    if (!ok) {
        put(ix, iy, 0, 0);
        return -1;
    }
    put(ix, iy, px, py);
    return hit;
}

double Geom2d_Point_Segment_Distance(double x1, double y1, double x2, double y2, double px, double py)
{
    double dx = x2 - x1, dy = y2 - y1;
    double l2 = dx * dx + dy * dy;
    double d1 = sqrt((px - x1) * (px - x1) + (py - y1) * (py - y1));
    double d2 = sqrt((px - x2) * (px - x2) + (py - y2) * (py - y2));
    double nearer = d1 < d2 ? d1 : d2;
    // A segment of zero length has no direction; the distance to its end is the answer.
    if (!(l2 > 0)) return nearer;
    // t is the fraction at which the perpendicular from the point meets the line, and (u, w) is
    // the vector from the first end to that foot.
    double t = ((px - x1) * dx + (py - y1) * dy) / l2;
    double u = dx * t, w = dy * t;
    double f2 = u * u + w * w;
    // A foot within about 0.001 of the first end, or not at least 0.001 short of the length, is
    // treated as the end itself. The squares hide the direction, so a foot behind the first end
    // can pass here and is caught by param.
    if (!(f2 > 1e-6 && sqrt(f2) < sqrt(l2) - 0.001)) return nearer;
    // The foot's parameter, judged along each axis that has extent.
    bool has_x = fabs(dx) >= 0.001, has_y = fabs(dy) >= 0.001;
    double param;
    if (has_x && has_y) {
        double tx = u / dx, ty = w / dy;
        if (fabs(tx - ty) >= 1e-5) return nearer;
        param = tx;
    } else if (has_x) {
        if (!(fabs(w) < 0.001)) return nearer;
        param = u / dx;
    } else if (has_y) {
        if (!(fabs(u) < 0.001)) return nearer;
        param = w / dy;
    } else
        return nearer;
    // Cross product over length is the perpendicular distance. For (0, 0) to (10, 0), the point
    // (4, 3) has param 0.4 and distance 3; the point (-4, 3) has param -0.4 and gets the end
    // distance 5.
    if (param > -1e-6 && param < 1.000001) return fabs(dy * (px - x1) - dx * (py - y1)) / sqrt(l2);
    return nearer;
}

int Geom2d_Intersect_Circles(double x1, double y1, double r1, double x2, double y2, double r2, int left,
                             double *ix, double *iy)
{
    put(ix, iy, (x2 - x1) / 2.0, (y2 - y1) / 2.0);
    double d2 = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
    // Circles with the same centre have no single pair of intersections, and d could not be
    // divided by.
    if (d2 < 1e-12) return 1;
    double d = sqrt(d2);
    // a is the distance from the first centre, along the line of centres, to the common chord; h
    // is half that chord. Radii 5 and 5 at distance 6 give a = 3 and h = 4.
    double a = (r1 * r1 - r2 * r2 + d2) / (2.0 * d);
    double h2 = r1 * r1 - a * a;
    // The circles are too far apart, or one lies within the other.
    if (h2 < 0) return 1;
    double h = sqrt(h2);
    // Left is seen from centre 1 towards centre 2. With centres (0, 0) and (6, 0) and both radii
    // 5, left gives (3, 4), otherwise (3, -4). A tangent point is the same for both.
    double ux = (x2 - x1) / d, uy = (y2 - y1) / d;
    double mx = x1 + a * ux, my = y1 + a * uy;
    if (h < 1e-6)
        put(ix, iy, mx, my);
    else if (left)
        put(ix, iy, mx - h * uy, my + h * ux);
    else
        put(ix, iy, mx + h * uy, my - h * ux);
    return 0;
}

int Geom2d_Segments_Cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                          double y4)
{
    // The bounding boxes must overlap by at least 1e-6 in x and then in y, which rejects distant
    // pairs cheaply.
    if (!(fmax(x1, x2) >= fmin(x3, x4) + 1e-6 && fmin(x1, x2) <= fmax(x3, x4) - 1e-6)) return 0;
    if (!(fmax(y1, y2) >= fmin(y3, y4) + 1e-6 && fmin(y1, y2) <= fmax(y3, y4) - 1e-6)) return 0;
    double den = (y2 - y1) * (x3 - x4) - (x2 - x1) * (y3 - y4);
    if (fabs(den) < 1e-6) return 0;
    double na = (y3 - y4) * (x1 - x3) - (x3 - x4) * (y1 - y3);
    double nb = (y1 - y3) * (x2 - x1) - (x1 - x3) * (y2 - y1);
    // na / den and nb / den are the positions along the two segments. Comparing with den avoids
    // the division; a negative den turns the inequalities round, hence the second form.
    if (den > 0) return na >= 1e-6 && na <= den && nb >= 1e-6 && nb <= den ? 1 : 0;
    return na >= den && na <= -1e-6 && nb >= den && nb <= -1e-6 ? 1 : 0;
}

// ======================================================================== polygon offset and intersection

namespace {
// Positive for counter-clockwise vertices with y upwards, negative for clockwise ones.
double signed_area(int n, const double *x, const double *y)
{
    double s = 0;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        s += x[i] * y[j] - x[j] * y[i];
    }
    return s / 2.0;
}

bool same_point(double ax, double ay, double bx, double by, double tol)
{
    return fabs(ax - bx) <= tol && fabs(ay - by) <= tol;
}
} // namespace

int Geom2d_Offset_Polygon_Vertices(int n, double *x, double *y, double d)
{
    const int max_points = 50;
    // More points than the work copy holds is a failure, not a silent no-op.
    if (n > max_points || n < 1 || !x || !y) return 1;
    double a = signed_area(n, x, y);
    if (fabs(a) <= 1e-6) return 1;
    // The sign makes a positive d move vertices outward for either direction of the polygon. It
    // depends on the area, so a polygon without area is refused above.
    double s = a < 0 ? 1.0 : -1.0;
    // Results are collected here. The corners are computed from unmoved neighbours, and a failure
    // on the way leaves the caller's arrays unchanged.
    double cx[max_points], cy[max_points];
    for (int i = 0; i < n; ++i) {
        cx[i] = x[i];
        cy[i] = y[i];
    }
    int start = 0;
    if (same_point(x[0], y[0], x[n - 1], y[n - 1], 1e-6)) {
        while (start < n && same_point(x[start], y[start], x[n - 1], y[n - 1], 1e-6)) ++start;
        if (start >= n) return 1;
    }
    double vx = x[n - 1], vy = y[n - 1];
    double ccx = x[start], ccy = y[start];
    int run_first = -1; // first member of a pending run of repeated points
    for (int j = start; j < n; ++j) {
        double nx = j < n - 1 ? x[j + 1] : x[0], ny = j < n - 1 ? y[j + 1] : y[0];
        if (j < n - 1 && fabs(nx - ccx) < 1e-6 && fabs(ny - ccy) < 1e-6) {
            if (run_first < 0) run_first = j;
            continue;
        }
        // Chord from the previous to the next distinct point; the vertex moves at right angles to
        // it.
        double dx = nx - vx, dy = ny - vy;
        double mx, my;
        if (fabs(dx) < 1e-6) {
            // Both neighbours coincide, so the corner has no direction to move in.
            if (fabs(dy) < 1e-6) return 1;
            mx = -s * (dy > 0 ? 1.0 : -1.0) * d;
            my = 0;
        } else if (fabs(dy) < 1e-6) {
            mx = 0;
            my = s * (dx > 0 ? 1.0 : -1.0) * d;
        } else {
            // Equal legs make the chord perpendicular to the corner bisector.
            double l1 = hypot(nx - ccx, ny - ccy), l0 = hypot(vx - ccx, vy - ccy);
            double ex = nx, ey = ny, wx = vx, wy = vy;
            if (l1 > l0) {
                ex = ccx + (nx - ccx) * l0 / l1;
                ey = ccy + (ny - ccy) * l0 / l1;
            } else if (l1 < l0) {
                wx = ccx + (vx - ccx) * l1 / l0;
                wy = ccy + (vy - ccy) * l1 / l0;
            }
            dx = ex - wx;
            dy = ey - wy;
            if (fabs(dx) < 1e-6) return 1;
            // (k, 1) / q is the unit normal of the chord, so the vertex itself moves by exactly d,
            // not the edges. At the corner (0, 2) of a clockwise 2 by 2 square from (0, 0), d = 1
            // gives k = -1 and moves it by about (-0.707, 0.707).
            double k = -dy / dx, q = sqrt(k * k + 1.0);
            double f = s * (dx > 0 ? 1.0 : -1.0) * d;
            mx = f * k / q;
            my = f / q;
        }
        double newx = ccx + mx, newy = ccy + my;
        cx[j] = newx;
        cy[j] = newy;
        if (run_first >= 0) {
            // The earlier members of the run take the same new position, so repeated points stay
            // repeated and the vertex count does not change.
            for (int r = run_first; r < j; ++r) {
                cx[r] = newx;
                cy[r] = newy;
            }
            run_first = -1;
        }
        vx = ccx;
        vy = ccy;
        ccx = nx;
        ccy = ny;
    }
    for (int i = 0; i < n; ++i) {
        x[i] = cx[i];
        y[i] = cy[i];
    }
    return 0;
}

namespace {
// The vectors run in parallel and the last vertex joins the first. The inside marks are valid only
// after mark_inside, and only for the order of vertices at that time.
struct Poly {
    std::vector<double> x, y;
    std::vector<int> inside; // vertex inside the other polygon
    int n() const { return static_cast<int>(x.size()); }
    int next(int i) const { return (i + 1) % n(); }
};

// A crossing of a piece of one polygon's edge with an edge of the other.
struct Crossing {
    bool found = false;
    double t = 0; // along the piece
    int edge = 0; // edge of the other polygon
    double x = 0, y = 0;
};

// The nearest crossing of the piece (ax, ay) -> (bx, by) with the edges of q
// at which q runs into the region right of the piece (both polygons are
// clockwise, so that is where the common region continues). A crossing at
// the piece's start and one at the end of q's edge (the next edge starts
// there and reports it) are skipped.
Crossing nearest_crossing(double ax, double ay, double bx, double by, const Poly &q)
{
    Crossing best;
    double dpx = bx - ax, dpy = by - ay;
    double len2 = dpx * dpx + dpy * dpy;
    if (len2 < 1e-18) return best;
    for (int k = 0; k < q.n(); ++k) {
        int k1 = q.next(k);
        double ix, iy;
        if (Geom2d_Intersect_Segments(ax, ay, bx, by, q.x[k], q.y[k], q.x[k1], q.y[k1], &ix, &iy) != 0)
            continue;
        double dqx = q.x[k1] - q.x[k], dqy = q.y[k1] - q.y[k];
        // The cross product is negative when q turns right off the piece: a piece along (1, 0) and
        // an edge along (0, -1) give -1.
        if (dpx * dqy - dpy * dqx >= 0) continue;
        double qlen2 = dqx * dqx + dqy * dqy;
        if (qlen2 > 0 && ((ix - q.x[k]) * dqx + (iy - q.y[k]) * dqy) / qlen2 > 1.0 - 1e-9) continue;
        double t = ((ix - ax) * dpx + (iy - ay) * dpy) / len2;
        // The walk often stands on a crossing already. Finding it again would switch polygons
        // without moving on.
        if (t <= 1e-9) continue;
        if (!best.found || t < best.t) {
            best.found = true;
            best.t = t;
            best.edge = k;
            best.x = ix;
            best.y = iy;
        }
    }
    return best;
}

// Both polygons turned clockwise.
void make_clockwise(Poly p[2])
{
    for (int s = 0; s < 2; ++s) {
        Poly &q = p[s];
        double a = signed_area(q.n(), q.x.data(), q.y.data());
        // Both coordinate vectors are reversed to keep the pairs together. This renumbers the
        // edges, so it must come before mark_inside and find_start.
        if (fabs(a) > 1e-6 && a > 0) {
            std::reverse(q.x.begin(), q.x.end());
            std::reverse(q.y.begin(), q.y.end());
        }
    }
}

// Marks the vertices of each polygon that lie in the other; counts them and
// keeps the first.
void mark_inside(Poly p[2], int count_in[2], int first_in[2])
{
    for (int s = 0; s < 2; ++s) {
        const Poly &other = p[1 - s];
        Poly &me = p[s];
        count_in[s] = 0;
        first_in[s] = -1;
        for (int i = 0; i < me.n(); ++i) {
            // A vertex on the other polygon's boundary counts as inside, so shared corners and
            // edges take part in the walk.
            me.inside[i] = Geom2d_Point_In_Polygon_Tol(other.n(), other.x.data(), other.y.data(), me.x[i],
                                                       me.y[i], 0.01);
            if (me.inside[i]) {
                ++count_in[s];
                if (first_in[s] < 0) first_in[s] = i;
            }
        }
    }
}

// The nearest point at which edge i of a runs into b: b's edges that a's
// edge enters are those where a runs into the region right of b's edge.
Crossing first_entry(const Poly &a, int i, const Poly &b)
{
    Crossing best;
    int i1 = a.next(i);
    for (int k = 0; k < b.n(); ++k) {
        int k1 = b.next(k);
        double ix, iy;
        if (Geom2d_Intersect_Segments(a.x[i], a.y[i], a.x[i1], a.y[i1], b.x[k], b.y[k], b.x[k1], b.y[k1], &ix,
                                      &iy) != 0)
            continue;
        double dax = a.x[i1] - a.x[i], day = a.y[i1] - a.y[i];
        double dbx = b.x[k1] - b.x[k], dby = b.y[k1] - b.y[k];
        if (dbx * day - dby * dax >= 0) continue;
        double alen2 = dax * dax + day * day;
        double t = alen2 > 0 ? ((ix - a.x[i]) * dax + (iy - a.y[i]) * day) / alen2 : 0;
        // The end of this edge is the start of the next, which reports the point instead. A
        // crossing at t = 0 is therefore kept, unlike in nearest_crossing.
        if (t > 1.0 - 1e-9) continue;
        if (!best.found || t < best.t) {
            best.found = true;
            best.t = t;
            best.x = ix;
            best.y = iy;
        }
    }
    return best;
}

// Where the walk round the common region begins: on an edge of polygon
// `cur` at (x, y); or the whole of polygon `whole`; or nowhere.
struct Walk_Start {
    // When whole is set, found stays false, so the caller has to test whole first.
    bool found = false;
    int whole = -1;
    int cur = 0, edge = 0;
    double x = 0, y = 0;
};

Walk_Start find_start(const Poly p[2], const int count_in[2], const int first_in[2])
{
    Walk_Start w;
    auto at_vertex = [&](int s) {
        w.found = true;
        w.cur = s;
        w.edge = first_in[s];
        w.x = p[s].x[w.edge];
        w.y = p[s].y[w.edge];
    };
    if (count_in[0] > 0) {
        // All of A lies in B and no vertex of B lies in A: A itself is the result. If vertices of
        // B are inside as well, the boundaries have to be walked.
        if (count_in[1] == 0 && count_in[0] == p[0].n())
            w.whole = 0;
        else
            at_vertex(0);
    } else if (count_in[1] == p[1].n()) {
        w.whole = 1;
    } else if (count_in[1] > 0) {
        at_vertex(1);
    } else {
        // No vertex of either polygon lies in the other, yet the boundaries may
        // cross (two crossing bars): start at the first point where an edge of
        // A runs into B.
        for (int i = 0; i < p[0].n(); ++i) {
            Crossing c = first_entry(p[0], i, p[1]);
            if (!c.found) continue;
            w.found = true;
            w.cur = 0;
            w.edge = i;
            w.x = c.x;
            w.y = c.y;
            break;
        }
    }
    return w;
}

// Walks the boundary of the common region into (wx, wy). Every step writes
// one point or ends the walk, and a step without progress ends it too, so the
// walk is bounded by the capacity and the number of edges.
void walk_boundary(const Poly p[2], Walk_Start w, int capacity, std::vector<double> &wx,
                   std::vector<double> &wy)
{
    auto append = [&](double x, double y) -> bool {
        // Repeating the latest point is no end of the walk; it is just not written twice.
        if (!wx.empty() && same_point(wx.back(), wy.back(), x, y, 1e-9)) return true;
        for (size_t i = 0; i < wx.size(); ++i)
            if (same_point(wx[i], wy[i], x, y, 0.01)) return false; // back at an earlier point: closed
        wx.push_back(x);
        wy.push_back(y);
        // False also when the output is full, so the walk stops with the points found so far.
        return static_cast<int>(wx.size()) < capacity;
    };
    int cur = w.cur, edge = w.edge;
    double cx = w.x, cy = w.y;
    bool go = append(cx, cy);
    // Repeated points are accepted without being written, so the point count alone would not bound
    // the loop. Two quadrilaterals with capacity 20 get 60 steps.
    long steps_left = static_cast<long>(capacity) + 4L * (p[0].n() + p[1].n()) + 8;
    while (go && steps_left-- > 0) {
        const Poly &me = p[cur];
        int e1 = me.next(edge);
        // Searches from the current point, not from the start of the edge, so crossings already
        // passed are not found again.
        Crossing c = nearest_crossing(cx, cy, me.x[e1], me.y[e1], p[1 - cur]);
        if (c.found) {
            go = append(c.x, c.y);
            // At a crossing the walk changes to the other polygon, and edge becomes an index into
            // that one. Both must change together.
            cur = 1 - cur;
            edge = c.edge;
            cx = c.x;
            cy = c.y;
        } else {
            // Leaving the other polygon without a crossing (a vertex within the
            // tolerance band outside it): the walk cannot go on.
            if (!me.inside[e1]) break;
            go = append(me.x[e1], me.y[e1]);
            edge = e1;
            cx = me.x[e1];
            cy = me.y[e1];
        }
    }
}

// Copies at most capacity points to the output.
void write_points(const std::vector<double> &x, const std::vector<double> &y, int capacity, double *xo,
                  double *yo, int *no)
{
    int m = static_cast<int>(x.size()) < capacity ? static_cast<int>(x.size()) : capacity;
    for (int i = 0; i < m; ++i) {
        xo[i] = x[i];
        yo[i] = y[i];
    }
    *no = m;
}
} // namespace

void Geom2d_Intersect_Polygons(const double *xa, const double *ya, int na, const double *xb, const double *yb,
                               int nb, double *xo, double *yo, int *no, int capacity)
{
    if (!xo || !yo || !no) return;
    if (capacity < 1) {
        *no = 0;
        return;
    }
    Poly p[2];
    std::vector<double> wx, wy;
    try {
        p[0].x.assign(xa && na > 0 ? xa : nullptr, xa && na > 0 ? xa + na : nullptr);
        p[0].y.assign(ya && na > 0 ? ya : nullptr, ya && na > 0 ? ya + na : nullptr);
        p[1].x.assign(xb && nb > 0 ? xb : nullptr, xb && nb > 0 ? xb + nb : nullptr);
        p[1].y.assign(yb && nb > 0 ? yb : nullptr, yb && nb > 0 ? yb + nb : nullptr);
        p[0].inside.assign(p[0].x.size(), 0);
        p[1].inside.assign(p[1].x.size(), 0);
        // Reserving here keeps the allocation inside the try block. The walk never stores more
        // than capacity points, so its push_back calls need no more memory.
        wx.reserve(static_cast<size_t>(capacity));
        wy.reserve(static_cast<size_t>(capacity));
    } catch (const std::bad_alloc &) {
        return;
    }
    // The inputs have been copied by now, so clearing the output does no harm even if it shares
    // memory with them.
    for (int i = 0; i < capacity; ++i) xo[i] = yo[i] = 0.0;
    *no = 0;
    // A missing coordinate array gives vectors of different length and is answered with 0 points,
    // like an empty polygon.
    if (p[0].n() < 1 || p[1].n() < 1 || p[0].x.size() != p[0].y.size() || p[1].x.size() != p[1].y.size())
        return;

    make_clockwise(p);
    int count_in[2], first_in[2];
    mark_inside(p, count_in, first_in);
    const Walk_Start start = find_start(p, count_in, first_in);
    if (start.whole >= 0) return write_points(p[start.whole].x, p[start.whole].y, capacity, xo, yo, no);
    // No common region; the count stays 0.
    if (!start.found) return;
    // For squares from (0, 0) to (2, 2) and from (1, 1) to (3, 3), the walk starts at (2, 2),
    // crosses at (2, 1), takes the vertex (1, 1), crosses at (1, 2) and closes at (2, 2). The four
    // points come out clockwise, without repeating the first.
    walk_boundary(p, start, capacity, wx, wy);
    write_points(wx, wy, capacity, xo, yo, no);
}
