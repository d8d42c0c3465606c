// Lines, circles, polylines and polygons of the plane geometry.
#include "mtools/mgeom2.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "material/ctools.h"
#include "mtools/mavo.h"
#include "mtools/mgeom.h"

namespace {

// Marks a vertical line in Slope::m. It is assigned and not computed, so the exact comparisons
// with it below are reliable.
const double vertical_slope = 1e100;

double R(double z, int k) { return Util_Round_Decimals(z, k); }
// With k = 5 this holds from -0.000005 up to just under 0.000005, because the rounding takes the
// floor after adding one half. Callers pass absolute values to get the same limit on both sides.
bool zero_to(double z, int k) { return R(z, k) == 0.0; }

// The frame of the directed line P1 -> P2: cosine and sine of its angle.
struct Frame {
    // u runs along the line and v is the offset to its left; points on the line share one v. For
    // (0, 0) to (0, 5), c is 0 and s is 1, so the point (-2, 3) has u 3 and v 2.
    double c, s;
    // Two equal points still give a usable frame, since the angle routine then answers straight
    // down.
    Frame(double x1, double y1, double x2, double y2)
    {
        double t = Geom2d_Get_Line_Angle(x1, y1, x2, y2);
        c = cos(t);
        s = sin(t);
    }
    double u(double x, double y) const { return x * c + y * s; }
    double v(double x, double y) const { return y * c - x * s; }
    // These two turn frame coordinates back into plane coordinates; they undo u() and v() of the
    // same frame.
    double x(double u, double v) const { return u * c - v * s; }
    double y(double u, double v) const { return u * s + v * c; }
};

// The line y = m * x + b, or x = xa when m is vertical_slope; b has no meaning in that case.
struct Slope {
    double m, b, xa;
};

Slope slope_form(double xa, double ya, double xb, double yb)
{
    // Nearly equal x values are treated as vertical here, which keeps the division below away from
    // a tiny divisor.
    if (fabs(xa - xb) < 1e-5) return {vertical_slope, 0.0, xa};
    double m = (yb - ya) / (xb - xa);
    return {m, ya - xa * m, xa};
}

// 1 parallel, else 0 and the point.
[[nodiscard]] int slope_intersect(const Slope &l1, const Slope &l2, double *x, double *y)
{
    // Two vertical lines differ by 0 and count as parallel. The negated comparison also sends NaN
    // slopes this way, and x and y are then left untouched.
    if (!(fabs(l1.m - l2.m) >= 1e-5)) return 1;
    double X, Y;
    // A vertical line has no usable b, so its x is taken directly and the height comes from the
    // other line.
    if (l1.m == vertical_slope) {
        X = l1.xa;
        Y = l2.b + l2.m * X;
    } else if (l2.m == vertical_slope) {
        X = l2.xa;
        Y = l1.b + l1.m * X;
    } else {
        // Equating both forms: y = x and y = -x + 4 give X = (4 - 0) / (1 + 1) = 2 and Y = 2.
        X = (l2.b - l1.b) / (l1.m - l2.m);
        Y = l1.b + l1.m * X;
    }
    *x = X;
    *y = Y;
    return 0;
}

[[nodiscard]] int slope_intersection(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4, double *x, double *y)
{
    return slope_intersect(slope_form(x1, y1, x2, y2), slope_form(x3, y3, x4, y4), x, y);
}

// Accepts p and q in either order and lets w stick out by less than half a unit of decimal k:
// 5.000004 still lies between 0 and 5 for k = 5.
bool between(double w, double p, double q, int k)
{
    return (R(p - w, k) <= 0 && R(w - q, k) <= 0) || (R(q - w, k) <= 0 && R(w - p, k) <= 0);
}

// This tests only the box spanned by the end points. It decides correctly just for a point already
// known to lie on the segment's line, as the crossings passed in here do.
bool on_segment(double px, double py, double x1, double y1, double x2, double y2, int k)
{
    return between(px, x1, x2, k) && between(py, y1, y2, k);
}

// The tolerance applies to x and y separately, not to the distance.
bool same_point(double x1, double y1, double x2, double y2, int k)
{
    return zero_to(fabs(x1 - x2), k) && zero_to(fabs(y1 - y2), k);
}

// Points collected into counted arrays, handed back through array references.
struct Point_List {
    // Both vectors grow together through add(), so one count serves both.
    std::vector<double> x, y;
    void add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    int count() const { return static_cast<int>(x.size()); }
    // Replaces the referenced arrays by counted ones of the points; none
    // found releases them and leaves null.
    int hand_back(double **ox, double **oy) const
    {
        int n = count();
        // Without a place for the arrays the caller still learns the number of points.
        if (!ox || !oy) return n;
        if (n == 0) {
            // The arrays handed in must be null or blocks of the counted allocator, since they are
            // freed or resized here. Afterwards the caller owns them and releases them with
            // Util_Free_And_Null.
            Util_Free_And_Null(ox);
            Util_Free_And_Null(oy);
            return 0;
        }
        long size = static_cast<long>(n * sizeof(double));
        *ox = static_cast<double *>(Util_Realloc_Counted(*ox, size, 0));
        *oy = static_cast<double *>(Util_Realloc_Counted(*oy, size, 0));
        std::copy(x.begin(), x.end(), *ox);
        std::copy(y.begin(), y.end(), *oy);
        return n;
    }
};

// Gives the length that stands in for infinity when a ray is turned into a segment: a thousand
// times the largest value, and at least 1000000.
double far_distance(std::initializer_list<double> values)
{
    double g = 1000.0;
    for (double v : values)
        if (v > g) g = v;
    return 1000.0 * g;
}

// Number of edges of a polyline of n points.
int edge_count(int n, int closed)
{
    // Four points give three edges when open and four when closed. The callers take (i + 1) % n as
    // the end of edge i, which leads the closing edge back to point 0.
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

} // namespace

// ---------------------------------------------------------------- lines

void Geom2d_Point_Along_Line(double x1, double y1, double x2, double y2, double d, int from_end, double *x,
                             double *y)
{
    Frame f(x1, y1, x2, y2);
    // d counts in the direction P1 to P2 from either base. On (0, 0) to (10, 0) with d = 3 the
    // result is (3, 0), or (13, 0) with from_end set.
    double u0 = from_end ? f.u(x2, y2) : f.u(x1, y1);
    double v = f.v(x1, y1);
    *x = f.x(u0 + d, v);
    *y = f.y(u0 + d, v);
}

int Geom2d_Point_Along_Segment(double x1, double y1, double x2, double y2, double d, double *x, double *y)
{
    Frame f(x1, y1, x2, y2);
    // A positive d is measured forward from P1, any other d from P2. On (0, 0) to (10, 0), d = 3
    // gives (3, 0) and d = -2 gives (8, 0).
    double u0 = d > 0 ? f.u(x1, y1) : f.u(x2, y2);
    double v = f.v(x1, y1);
    *x = f.x(u0 + d, v);
    *y = f.y(u0 + d, v);
    // 1 reports that d is longer than the segment, so the point lies beyond the opposite end.
    return hypot(x2 - x1, y2 - y1) < fabs(d) ? 1 : 0;
}

void Geom2d_Offset_Segment(double *x1, double *y1, double *x2, double *y2, double d)
{
    // The frame is fixed before the end points change. A positive d shifts to the left of P1 to
    // P2: (0, 0) to (10, 0) with d = 2 moves up to y = 2.
    Frame f(*x1, *y1, *x2, *y2);
    *x1 -= d * f.s;
    *y1 += d * f.c;
    *x2 -= d * f.s;
    *y2 += d * f.c;
}

double Geom2d_Point_Line_Distance(double px, double py, double x1, double y1, double x2, double y2)
{
    Frame f(x1, y1, x2, y2);
    // This is the difference of the v coordinates of the point and P2, so it measures to the
    // endless line and not to the segment.
    return fabs((py - y2) * f.c - (px - x2) * f.s);
}

// Compares heights at px, not perpendicular distances, so the same k is stricter for a steep line.
// With x1 == x2 there is no single height; a huge one is used and a py of ordinary size gives 0.
int Geom2d_Is_Point_On_Line_At_X(double x1, double y1, double x2, double y2, double px, double py, int k)
{
    double yl;
    if (x2 != x1)
        yl = y1 + (y2 - y1) / (x2 - x1) * (px - x1);
    else if (y2 != y1)
        yl = px >= 0 ? 1e100 : -1e100;
    else
        yl = y2;
    return zero_to(fabs(yl - py), k) ? 1 : 0;
}

namespace {
// Start of the common part of the sorted ranges [a1, a2] and [b1, b2].
[[nodiscard]] bool overlap_start(double a1, double a2, double b1, double b2, double *start)
{
    // Ranges that only touch count as overlapping. For [0, 5] and [3, 8] the start is 3; the
    // caller takes the smaller upper end, 5, as the end.
    if (b1 <= a1 && a1 <= b2)
        *start = a1;
    else if (a1 <= b1 && b1 <= a2)
        *start = b1;
    else
        return false;
    return true;
}
} // namespace

int Geom2d_Overlap_Parallel_Segments(double x1, double y1, double x2, double y2, double x3, double y3,
                                     double x4, double y4, double *xa, double *ya, double *xb, double *yb)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x3 > x4) std::swap(x3, x4);
    if (y3 > y4) std::swap(y3, y4);
    double m1 = fabs(x2 - x1) < 1e-5 ? vertical_slope : (y2 - y1) / (x2 - x1);
    double m2 = fabs(x4 - x3) < 1e-5 ? vertical_slope : (y4 - y3) / (x4 - x3);
    // Two vertical segments pass by the shared marker, others by slopes within 1e-5. The negated
    // comparison also rejects NaN slopes.
    if (!(m1 == vertical_slope && m2 == vertical_slope) && !(fabs(m1 - m2) < 1e-5)) return 0;
    double a;
    if (!overlap_start(x1, x2, x3, x4, &a)) return 0;
    *xa = a;
    *xb = std::min(x2, x4);
    // Horizontal segments have no y range to overlap, so their heights are compared directly and
    // must be equal.
    if (-1e-5 < m1 && m1 < 1e-5) {
        if (y1 != y3) return 0;
        *ya = *yb = y3;
        return 1;
    }
    // xa and xb are already written when this returns 0, so the outputs count only after a result
    // of 1.
    if (!overlap_start(y1, y2, y3, y4, &a)) return 0;
    *ya = a;
    *yb = std::min(y2, y4);
    return 1;
}

// Here 1 means parallel, with the point set to (0, 0), and 0 means a crossing was found. The
// segment routines below answer the other way round.
int Geom2d_Intersect_Lines_Slope(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double *x, double *y)
{
    if (slope_intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = *y = 0.0;
        return 1;
    }
    return 0;
}

int Geom2d_Intersect_Segments_Slope(double x1, double y1, double x2, double y2, double x3, double y3,
                                    double x4, double y4, double *x, double *y)
{
    if (Geom2d_Intersect_Lines_Slope(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) return 0;
    // The lines' crossing stays in x and y even when it lies off a segment and the result is 0.
    // Collinear segments count as parallel and also give 0.
    return on_segment(*x, *y, x1, y1, x2, y2, 5) && on_segment(*x, *y, x3, y3, x4, y4, 5) ? 1 : 0;
}

int Geom2d_Intersect_Ray_Segment(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                                 double y4, double *x, double *y)
{
    double g = far_distance({x1, y1, x2, y2, x3, y3, x4, y4});
    double ex, ey;
    // The ray from P1 through P2 becomes a segment whose far end lies at distance g from P1, so
    // the segment test can be reused.
    Geom2d_Point_Along_Line(x1, y1, x2, y2, g, 0, &ex, &ey);
    return Geom2d_Intersect_Segments_Slope(x1, y1, ex, ey, x3, y3, x4, y4, x, y);
}

int Geom2d_Intersect_Line_Segment(double *x, double *y, const double *lx, const double *ly, const double *sx,
                                  const double *sy)
{
    if (!slope_intersection(lx[0], ly[0], lx[1], ly[1], sx[0], sy[0], sx[1], sy[1], x, y))
        return on_segment(*x, *y, sx[0], sy[0], sx[1], sy[1], 8) ? 1 : 0;
    *x = *y = 0.0;
    Frame f(lx[0], ly[0], lx[1], ly[1]);
    // Parallel case: one segment end on the line means the whole segment lies on it. That gives 2
    // with the point (0, 0); 1 is a single crossing and 0 none.
    return zero_to(fabs((sy[0] - ly[1]) * f.c - (sx[0] - lx[1]) * f.s), 8) ? 2 : 0;
}

// ---------------------------------------------------------------- circles

int Geom2d_Circle_Overlap(double r1, double r2, double d, double *area, double *depth, double *chord)
{
    *area = *depth = *chord = 0.0;
    // Negative or non-finite sizes have no lens.
    if (!(r1 >= 0 && r2 >= 0 && d >= 0) || !std::isfinite(r1 + r2 + d)) return 0;
    // The overlap along the line of centres. Circles that just touch have t = 0 and still go on to
    // a result of 1.
    double t = r1 + r2 - d;
    if (t < 0) return 0;
    *depth = t;
    // One circle inside the other (its far side within the other circle):
    // the lens is the whole smaller circle. This also covers an inner circle
    // whose centre lies beyond its own radius, where the lens formula has no
    // real value.
    if (r1 + d <= r2) {
        *area = M_PI * r1 * r1;
        *depth = *chord = 2.0 * r1;
        return 1;
    }
    if (r2 + d <= r1) {
        *area = M_PI * r2 * r2;
        *depth = *chord = 2.0 * r2;
        return 1;
    }
    // Half the perimeter of the triangle with sides r1, r2 and d. A zero d or a zero radius cannot
    // get here, because the two containment cases above have taken it.
    double s = (r1 + r2 + d) / 2.0;
    // Touching circles leave a product that rounding may make a hair negative.
    double heron = std::max(0.0, s * (s - r1) * (s - r2) * (s - d));
    // The chord is twice the triangle's height over d. For r1 = r2 = 5 and d = 6, s is 8, the
    // product 144 and its root 12, so the chord is 4 / 6 * 12 = 8.
    double ch = 4.0 / d * sqrt(heron);
    // The angle under which the chord is seen from the centre. Rounding could push the quotient
    // past 1, where asin has no value.
    double a1 = 2.0 * asin(std::min(1.0, ch / (2.0 * r1)));
    double a2 = 2.0 * asin(std::min(1.0, ch / (2.0 * r2)));
    // The lens is made of two circular segments, each a sector less its triangle: r * r / 2 * (a -
    // sin a).
    double seg1 = r1 * r1 / 2.0 * (a1 - sin(a1));
    double seg2 = r2 * r2 / 2.0 * (a2 - sin(a2));
    double reach = sqrt(d * d + ch * ch / 4.0);
    // reach below r1 means that the small circle's centre lies on the big centre's side of the
    // chord. More than half of the small circle is then in the lens, while asin gave the smaller
    // segment, so the rest of the circle is taken. The next branch mirrors this for r1 < r2.
    if (r2 < r1 && reach < r1) {
        seg2 = M_PI * r2 * r2 - seg2;
        double q = sin(a1 / 4.0);
        *depth = q * q * 2.0 * r1 + r2;
    } else if (r1 < r2 && reach < r2) {
        seg1 = M_PI * r1 * r1 - seg1;
        double q = sin(a2 / 4.0);
        *depth = q * q * 2.0 * r2 + r1;
    }
    *chord = ch;
    *area = seg1 + seg2;
    return 1;
}

double Geom2d_Circle_Overlap_Area(double r1, double r2, double d)
{
    double area, depth, chord;
    return Geom2d_Circle_Overlap(r1, r2, d, &area, &depth, &chord) ? area : 0.0;
}

int Geom2d_Intersect_Line_Circle(double cx, double cy, double r, const double *lx, const double *ly,
                                 double *ox, double *oy)
{
    Frame f(lx[0], ly[0], lx[1], ly[1]);
    double uc = f.u(cx, cy), vc = f.v(cx, cy);
    double us = f.u(lx[0], ly[0]), vs = f.v(lx[0], ly[0]);
    double ue = f.u(lx[1], ly[1]), ve = f.v(lx[1], ly[1]);
    Frame g(us, vs, ue, ve);
    // The signed distance of the centre from the line. For centre (0, 0), r = 5 and the line (-10,
    // 3) to (10, 3), e is -3, h below becomes 4 and the points are (-4, 3) and (4, 3).
    double e = (vc - ve) * g.c - (uc - ue) * g.s;
    double gap = fabs(e) - r;
    // A miss, or a NaN distance, leaves ox and oy unwritten.
    if (!(R(gap, 5) <= 0)) return 0;
    double u[2];
    int count;
    // A tangent fills both slots with the same point but reports 1; callers that need a real
    // crossing test for 2.
    if (zero_to(fabs(gap), 5)) {
        u[0] = u[1] = uc;
        count = 1;
    } else {
        double h = sqrt(std::max(0.0, r * r - e * e));
        // The smaller u comes first, so the points are ordered along the direction of the line.
        // The end test in Geom2d_Intersect_Segment_Circle_Ends depends on this order.
        u[0] = uc - h;
        u[1] = uc + h;
        count = 2;
    }
    for (int i = 0; i < 2; ++i) {
        ox[i] = f.x(u[i], vs);
        oy[i] = f.y(u[i], vs);
    }
    return count;
}

int Geom2d_Intersect_Segment_Circle(double cx, double cy, double r, const double *sx, const double *sy,
                                    double *ox, double *oy)
{
    return Geom2d_Intersect_Segment_Circle_Ends(cx, cy, r, sx, sy, 1, ox, oy);
}

int Geom2d_Intersect_Segment_Circle_Ends(double cx, double cy, double r, const double *sx, const double *sy,
                                         int keep_ends, double *ox, double *oy)
{
    ox[0] = ox[1] = oy[0] = oy[1] = 0.0;
    double px[2], py[2];
    // A tangent line counts as no intersection here.
    if (Geom2d_Intersect_Line_Circle(cx, cy, r, sx, sy, px, py) < 2) return 0;
    // Without keep_ends, a first crossing at the segment's start or a second one at its end makes
    // the whole result 0, not just that point.
    if (!keep_ends &&
        (same_point(px[0], py[0], sx[0], sy[0], 5) || same_point(px[1], py[1], sx[1], sy[1], 5)))
        return 0;
    int count = 0;
    for (int i = 0; i < 2; ++i) {
        // Hits are packed to the front, so a single crossing is in slot 0 even when it is the
        // second one along the line.
        if (on_segment(px[i], py[i], sx[0], sy[0], sx[1], sy[1], 5)) {
            ox[count] = px[i];
            oy[count] = py[i];
            ++count;
        }
    }
    return count;
}

int Geom2d_Intersect_Ray_Circle(double cx, double cy, double r, const double *sx, const double *sy,
                                double *ox, double *oy)
{
    double g = far_distance({sx[0], sx[1], sy[0], sy[1]});
    double ex[2] = {sx[0], 0}, ey[2] = {sy[0], 0};
    // ex[0], ey[0] is the start of the ray; the second point of the input only gives the
    // direction.
    Geom2d_Point_Along_Line(sx[0], sy[0], sx[1], sy[1], g, 0, &ex[1], &ey[1]);
    return Geom2d_Intersect_Segment_Circle(cx, cy, r, ex, ey, ox, oy);
}

namespace {
// Points of the open polyline's edges on the circle, in order; stops after
// the edge that brings the count to more than limit.
void polyline_circle(int n, const double *x, const double *y, double cx, double cy, double r, int limit,
                     Point_List &out)
{
    for (int i = 0; i + 1 < n; ++i) {
        double lx[2] = {x[i], x[i + 1]}, ly[2] = {y[i], y[i + 1]};
        double px[2], py[2];
        // Edges that merely touch the circle are skipped. A vertex on the circle can be found by
        // both of its edges and then appears twice.
        if (Geom2d_Intersect_Line_Circle(cx, cy, r, lx, ly, px, py) != 2) continue;
        for (int k = 0; k < 2; ++k)
            if (on_segment(px[k], py[k], lx[0], ly[0], lx[1], ly[1], 5)) out.add(px[k], py[k]);
        if (out.count() > limit) return;
    }
}
} // namespace

// The unnamed parameter has no effect: the polyline is treated as open, and an edge from the last
// point to the first is not tested.
int Geom2d_Intersect_Polyline_Circle(int n, const double *x, const double *y, int, double cx, double cy,
                                     double r, double **ox, double **oy)
{
    Point_List out;
    // This limit cannot be reached, since n - 1 edges yield at most 2n - 2 points.
    if (x && y) polyline_circle(n, x, y, cx, cy, r, 2 * n + 2, out);
    return out.hand_back(ox, oy);
}

int Geom2d_Intersect_Polyline_Circle_Fixed(int n, const double *x, const double *y, int, double cx, double cy,
                                           double r, double *ox, double *oy)
{
    Point_List out;
    // The search stops after the edge that takes the count past 9, and one edge adds up to two
    // points, so ox and oy need room for 11.
    if (x && y) polyline_circle(n, x, y, cx, cy, r, 9, out);
    std::copy(out.x.begin(), out.x.end(), ox);
    std::copy(out.y.begin(), out.y.end(), oy);
    return out.count();
}

int Geom2d_Point_Vs_Circle(double px, double py, double r, double cx, double cy)
{
    double g = hypot(px - cx, py - cy) - r;
    // 2 means on the circle, 1 inside and 0 outside.
    if (zero_to(fabs(g), 5)) return 2;
    return R(g, 5) < 0 ? 1 : 0;
}

int Geom2d_Circle_As_Polygon(double r, double cx, double cy, int n, double *x, double *y)
{
    if (n < 3 || !x || !y) return 0;
    double a = 2.0 * M_PI / n;
    // The radius is enlarged so that the polygon has the circle's area: n / 2 * rr * rr * sin(a)
    // equals pi * r * r. For n = 4, rr is about 1.2533 r, so the corners lie outside the circle.
    // Fewer than three corners would leave no positive sine to divide by.
    double rr = r * sqrt(a / sin(a));
    for (int i = 0; i < n; ++i) {
        x[i] = cx + rr * cos(i * a);
        y[i] = cy + rr * sin(i * a);
    }
    return 0;
}

// ---------------------------------------------------------------- polylines

namespace {

// Line points on the edges (to 8 decimals), a point repeating the previous
// one to `same` decimals left out; at most limit points.
void polyline_line(int n, const double *x, const double *y, int closed, const double *lx, const double *ly,
                   int same, int limit, Point_List &out)
{
    Slope l = slope_form(lx[0], ly[0], lx[1], ly[1]);
    int edges = edge_count(n, closed);
    // An edge adds at most one point, so the count cannot pass the limit.
    for (int i = 0; i < edges && out.count() < limit; ++i) {
        int j = (i + 1) % n;
        double px, py;
        // An edge lying on the line is skipped as parallel; its ends can still be found through
        // the neighbouring edges.
        if (slope_intersect(l, slope_form(x[i], y[i], x[j], y[j]), &px, &py)) continue;
        if (!on_segment(px, py, x[i], y[i], x[j], y[j], 8)) continue;
        // A line through a vertex crosses both edges there; the second hit is dropped. Only the
        // last stored point is compared.
        if (out.count() > 0 && same_point(px, py, out.x.back(), out.y.back(), same)) continue;
        out.add(px, py);
    }
}

// Segment points on the edges and on the segment (to 5 decimals), in order.
void polyline_segment(int n, const double *x, const double *y, int closed, double x1, double y1, double x2,
                      double y2, int limit, Point_List &out)
{
    Slope l = slope_form(x1, y1, x2, y2);
    int edges = edge_count(n, closed);
    for (int i = 0; i < edges && out.count() < limit; ++i) {
        int j = (i + 1) % n;
        double px, py;
        if (slope_intersect(l, slope_form(x[i], y[i], x[j], y[j]), &px, &py)) continue;
        // Unlike polyline_line this keeps repeats, so a crossing at a vertex can be stored once
        // for each of its edges.
        if (on_segment(px, py, x[i], y[i], x[j], y[j], 5) && on_segment(px, py, x1, y1, x2, y2, 5))
            out.add(px, py);
    }
}

// Copies without a check of room; the callers cap the list at 10 points, which is the size the
// arrays need.
void copy_fixed(const Point_List &out, double *ox, double *oy)
{
    std::copy(out.x.begin(), out.x.end(), ox);
    std::copy(out.y.begin(), out.y.end(), oy);
}

void segment_points(int n, const double *x, const double *y, int closed, double x1, double y1, double x2,
                    double y2, Point_List &out)
{
    polyline_segment(n, x, y, closed, x1, y1, x2, y2, 1 << 30, out);
    // A segment through point 0 meets both the first and the closing edge there. The repeat at the
    // end is dropped when the coordinates are identical.
    if (closed && out.count() >= 2 && out.x.back() == out.x.front() && out.y.back() == out.y.front()) {
        out.x.pop_back();
        out.y.pop_back();
    }
}

} // namespace

int Geom2d_Intersect_Polyline_Line(int n, const double *x, const double *y, int closed, const double *lx,
                                   const double *ly, double **ox, double **oy)
{
    Point_List out;
    if (x && y) polyline_line(n, x, y, closed, lx, ly, 6, 1 << 30, out);
    return out.hand_back(ox, oy);
}

int Geom2d_Intersect_Polyline_Line_Fixed(int n, const double *x, const double *y, int closed,
                                         const double *lx, const double *ly, double *ox, double *oy)
{
    Point_List out;
    if (x && y) polyline_line(n, x, y, closed, lx, ly, 5, 10, out);
    copy_fixed(out, ox, oy);
    return out.count();
}

int Geom2d_Intersect_Polyline_Segment(int n, const double *x, const double *y, int closed, double x1,
                                      double y1, double x2, double y2, double **ox, double **oy)
{
    Point_List out;
    if (x && y) segment_points(n, x, y, closed, x1, y1, x2, y2, out);
    return out.hand_back(ox, oy);
}

int Geom2d_Intersect_Polyline_Segment_Fixed(int n, const double *x, const double *y, int closed, double x1,
                                            double y1, double x2, double y2, double *ox, double *oy)
{
    Point_List out;
    // Goes to polyline_segment directly, so a closing repeat of the first point stays in the
    // result.
    if (x && y) polyline_segment(n, x, y, closed, x1, y1, x2, y2, 10, out);
    copy_fixed(out, ox, oy);
    return out.count();
}

int Geom2d_Intersect_Polylines(int na, const double *xa, const double *ya, int closed_a, int nb,
                               const double *xb, const double *yb, int closed_b, double **ox, double **oy)
{
    Point_List out;
    // A missing array means no edges; hand_back then frees the output arrays and sets them to
    // null.
    int edges = xa && ya && xb && yb ? edge_count(na, closed_a) : 0;
    for (int i = 0; i < edges; ++i) {
        int j = (i + 1) % na;
        Point_List part;
        segment_points(nb, xb, yb, closed_b, xa[i], ya[i], xa[j], ya[j], part);
        for (int k = 0; k < part.count(); ++k) {
            // A crossing at a vertex of a is found at the end of one edge and again at the start
            // of the next. Points of one edge of a come in the order of b's edges, not sorted
            // along a.
            if (k == 0 && out.count() > 0 && part.x[0] == out.x.back() && part.y[0] == out.y.back()) continue;
            out.add(part.x[k], part.y[k]);
        }
    }
    return out.hand_back(ox, oy);
}

int Geom2d_Count_Self_Intersections(int n, const double *x, const double *y, int closed)
{
    if (!x || !y) return 0;
    int edges = edge_count(n, closed), count = 0;
    for (int i = 0; i < edges; ++i) {
        int i2 = (i + 1) % n;
        // Starting at i + 1 takes each pair of edges once.
        for (int k = i + 1; k < edges; ++k) {
            int k2 = (k + 1) % n;
            double px, py;
            if (slope_intersection(x[i], y[i], x[i2], y[i2], x[k], y[k], x[k2], y[k2], &px, &py)) continue;
            if (!on_segment(px, py, x[i], y[i], x[i2], y[i2], 5) ||
                !on_segment(px, py, x[k], y[k], x[k2], y[k2], 5))
                continue;
            // Neighbouring edges meet in their common vertex, which is an end of edge i and must
            // not count. The closed figure (0, 0), (2, 2), (2, 0), (0, 2) gives 1, for the
            // crossing at (1, 1).
            if (!same_point(px, py, x[i], y[i], 5) && !same_point(px, py, x[i2], y[i2], 5)) ++count;
        }
    }
    return count;
}

// ---------------------------------------------------------------- polygons

namespace {
// The crossing is computed from the slope form, so a crossing with a
// horizontal edge may miss the edge's own y by a rounding step; these
// comparisons allow for that step, or such crossings would go uncounted.
bool near_equal(double a, double b) { return fabs(a - b) <= 1e-12 * (1.0 + fabs(a) + fabs(b)); }
// Takes p and q in either order; the tolerance grows with their size, as rounding errors do.
bool within(double w, double p, double q)
{
    double tol = 1e-12 * (1.0 + fabs(p) + fabs(q));
    return (p - tol <= w && w <= q + tol) || (q - tol <= w && w <= p + tol);
}
} // namespace

int Geom2d_Point_In_Polygon(int n, const double *x, const double *y, double px, double py)
{
    if (n < 1 || !x || !y) return 0;
    double xmax = x[Util_Index_Of_Extreme(n, x, 1)], ymax = y[Util_Index_Of_Extreme(n, y, 1)];
    // The target lies to the right of and above the whole polygon, at 1 or more in both
    // directions, so doubling yr really turns the ray.
    double xr = 2.0 * xmax > 1.0 ? 2.0 * xmax : 1.0;
    double yr = 2.0 * ymax > 1.0 ? 2.0 * ymax : 1.0;
    // A ray through a vertex is turned (yr doubled) and the count restarts.
    // A crossing that misses a vertex only by rounding counts as a hit, so a
    // ray never slips between the two edges of a corner; after 60 turns the
    // last count stands.
    int count = 0;
    for (int turn = 0; turn < 60; ++turn) {
        Slope ray = slope_form(px, py, xr, yr);
        count = 0;
        bool through_vertex = false;
        for (int i = 0; i < n && !through_vertex; ++i) {
            int j = (i + 1) % n;
            double X, Y;
            if (slope_intersect(ray, slope_form(x[i], y[i], x[j], y[j]), &X, &Y)) continue;
            bool at_v = near_equal(X, x[i]) && near_equal(Y, y[i]);
            bool at_w = near_equal(X, x[j]) && near_equal(Y, y[j]);
            if (at_v || at_w) {
                // The point coincides with a vertex, which counts as on the border and gives 2.
                if (near_equal(X, px) && near_equal(Y, py)) return 2;
                through_vertex = true;
                continue;
            }
            if (!within(X, x[i], x[j]) || !within(Y, y[i], y[j])) continue;
            Frame f(x[i], y[i], x[j], y[j]);
            // The perpendicular distance to an edge that the ray's line crosses; below 1e-5 the
            // point is on the border.
            if (fabs((py - y[j]) * f.c - (px - x[j]) * f.s) < 1e-5) return 2;
            // The slope form describes an endless line, so only crossings up and to the right of
            // the point belong to the ray. In the square 0 to 10 the point (5, 3) aims at (20,
            // 20): the right edge at y = 8.67 counts, the bottom edge at x = 2.35 does not, and
            // one crossing means inside.
            if (Y >= py && X >= px) ++count;
        }
        if (!through_vertex) break;
        yr *= 2.0;
    }
    return count % 2 ? 1 : 0;
}

double Geom2d_Length_Inside_Polygon(int na, const double *xa, const double *ya, int nb, const double *xb,
                                    const double *yb)
{
    if (na < 1 || nb < 1 || !xa || !ya || !xb || !yb) return 0.0;
    double sum = 0.0;
    for (int e = 0; e < na; ++e) {
        // Edge e runs from the previous vertex to vertex e, so e = 0 is the closing edge.
        int ip = (e + na - 1) % na;
        double xp = xa[ip], yp = ya[ip], xq = xa[e], yq = ya[e];
        // A point on the border of b counts as inside.
        bool p_in = Geom2d_Point_In_Polygon(nb, xb, yb, xp, yp) != 0;
        bool q_in = Geom2d_Point_In_Polygon(nb, xb, yb, xq, yq) != 0;
        Point_List cut;
        for (int i = 0; i < nb; ++i) {
            int j = (i + 1) % nb;
            double X, Y;
            if (Geom2d_Intersect_Segments_Slope(xp, yp, xq, yq, xb[i], yb[i], xb[j], yb[j], &X, &Y))
                cut.add(X, Y);
        }
        if (cut.count() >= 2 && cut.x.back() == cut.x.front() && cut.y.back() == cut.y.front()) {
            cut.x.pop_back();
            cut.y.pop_back();
        }
        int k = cut.count();
        if (k == 0) {
            // An uncut edge counts in full only when both ends are inside.
            if (p_in && q_in) sum += hypot(xq - xp, yq - yp);
            continue;
        }
        if (p_in) sum += hypot(cut.x[0] - xp, cut.y[0] - yp);
        // Each cut switches between inside and outside. With p outside, the piece from cut 0 to
        // cut 1 is inside; with p inside, the piece from cut 1 to cut 2 is. hypot gives the same
        // length for either order of two cuts.
        for (int j = 1; j < k; ++j)
            if ((j % 2 == 0) == p_in) sum += hypot(cut.x[j] - cut.x[j - 1], cut.y[j] - cut.y[j - 1]);
        if (q_in) sum += hypot(xq - cut.x[k - 1], yq - cut.y[k - 1]);
    }
    return sum;
}

int Geom2d_Polygon_Overlap(int na, const double *xa, const double *ya, int nb, const double *xb,
                           const double *yb, double *area, double *width, double *height)
{
    *area = 0.0;
    *width = *height = -2e100;
    if (na < 1 || nb < 1 || !xa || !ya || !xb || !yb) return 0;
    double xmin, ymin, xmax, ymax, x2min, y2min, x2max, y2max;
    // The overlap is found by sampling: a grid covers the common extents, and a cell counts in
    // full when its centre is in or on both polygons. The results are therefore accurate only to
    // about the cell size.
    Geom2d_Point_Extents(na, xa, ya, &xmin, &ymin, &xmax, &ymax);
    Geom2d_Point_Extents(nb, xb, yb, &x2min, &y2min, &x2max, &y2max);
    xmin = std::min(xmin, x2min);
    ymin = std::min(ymin, y2min);
    xmax = std::max(xmax, x2max);
    ymax = std::max(ymax, y2max);
    double w = xmax - xmin, h = ymax - ymin;
    if (!std::isfinite(w) || !std::isfinite(h)) return 0;
    int rows, cols;
    if (w > h) {
        rows = 100;
        // The shorter side gets 100 cells and the longer one up to 200. For w = 30 and h = 10 that
        // is 200 columns of 0.15 and 100 rows of 0.1. The limit also keeps the cast in range when
        // a zero side makes the quotient infinite.
        cols = static_cast<int>(std::min(100.0 * w / h, 200.0));
    } else {
        cols = 100;
        rows = h > 0 ? static_cast<int>(std::min(100.0 * h / w, 200.0)) : 0;
    }
    if (rows < 1 || cols < 1) return 0;
    double cw = w / cols, rh = h / rows;
    double cxmin = 1e100, cymin = 1e100, cxmax = -1e100, cymax = -1e100;
    for (int r = 0; r < rows; ++r) {
        double py = ymin + rh / 2.0 + r * rh;
        for (int c = 0; c < cols; ++c) {
            double px = xmin + cw / 2.0 + c * cw;
            if (!Geom2d_Point_In_Polygon(na, xa, ya, px, py) || !Geom2d_Point_In_Polygon(nb, xb, yb, px, py))
                continue;
            *area += cw * rh;
            cxmin = std::min(cxmin, px);
            cxmax = std::max(cxmax, px);
            cymin = std::min(cymin, py);
            cymax = std::max(cymax, py);
        }
    }
    // Width and height span the outermost cell centres, so a single hit cell gives 0. Without a
    // hit both keep -2e100.
    if (cxmax >= cxmin) {
        *width = cxmax - cxmin;
        *height = cymax - cymin;
    }
    return *area > 0 ? 1 : 0;
}

double Geom2d_Polygon_Overlap_Area(int na, const double *xa, const double *ya, int nb, const double *xb,
                                   const double *yb)
{
    double area, width, height;
    return Geom2d_Polygon_Overlap(na, xa, ya, nb, xb, yb, &area, &width, &height) ? area : 0.0;
}

int Geom2d_Clip_Polygon_By_Line(int n, const double *x, const double *y, const double *lx, const double *ly,
                                int *count, double **ox, double **oy)
{
    int result = 0;
    Point_List out;
    if (n >= 1 && x && y) {
        Frame f(lx[0], ly[0], lx[1], ly[1]);
        Slope l = slope_form(lx[0], ly[0], lx[1], ly[1]);
        for (int i = 0; i < n; ++i) {
            int j = (i + 1) % n;
            // Keeps what lies left of the directed line. Cutting the square 0 to 10 with (0, 4) to
            // (10, 4) yields (10, 4), (10, 10), (0, 10), (0, 4). A vertex on the line has offset 0
            // and enters only as a crossing of its edges.
            if (R((y[i] - ly[0]) * f.c - (x[i] - lx[0]) * f.s, 4) > 0) out.add(x[i], y[i]);
            double X, Y;
            if (slope_intersect(l, slope_form(x[i], y[i], x[j], y[j]), &X, &Y)) continue;
            if (on_segment(X, Y, x[i], y[i], x[j], y[j], 8)) {
                out.add(X, Y);
                // The result tells whether the line met an edge. With 0, the count shows whether
                // the polygon was kept whole or dropped.
                result = 1;
            }
        }
    }
    *count = out.count();
    // The arrays are handed back even when empty (one slot each).
    long size = static_cast<long>(std::max(1, out.count()) * sizeof(double));
    *ox = static_cast<double *>(Util_Realloc_Counted(*ox, size, 1));
    *oy = static_cast<double *>(Util_Realloc_Counted(*oy, size, 1));
    std::copy(out.x.begin(), out.x.end(), *ox);
    std::copy(out.y.begin(), out.y.end(), *oy);
    return result;
}

// ---------------------------------------------------------------- polygon editing

double Geom2d_Width_In_Direction(int n, const double *x, const double *y, double angle)
{
    // Without points there is no width, and the huge value marks that.
    if (n < 1 || !x || !y) return 2e100;
    double c = cos(angle), s = sin(angle);
    // Projects the points onto the direction and takes the span; angle 0 gives the extent in x.
    double lo = x[0] * c + y[0] * s, hi = lo;
    for (int i = 1; i < n; ++i) {
        double w = x[i] * c + y[i] * s;
        lo = std::min(lo, w);
        hi = std::max(hi, w);
    }
    return hi - lo;
}

void Geom2d_Rectangle_Corners(double w, double h, double cx, double cy, double *x, double *y)
{
    // The corners run from lower left over lower right and upper right to upper left, which is
    // counterclockwise for positive w and h.
    x[0] = x[3] = cx - w / 2.0;
    x[1] = x[2] = cx + w / 2.0;
    y[0] = y[1] = cy - h / 2.0;
    y[2] = y[3] = cy + h / 2.0;
}

void Geom2d_Point_Extents(int n, const double *x, const double *y, double *xmin, double *ymin, double *xmax,
                          double *ymax)
{
    *xmin = *ymin = 1e100;
    *xmax = *ymax = -1e100;
    // Without points the minima stay above the maxima, which callers can recognise.
    if (!x || !y) return;
    for (int i = 0; i < n; ++i) {
        *xmin = std::min(*xmin, x[i]);
        *xmax = std::max(*xmax, x[i]);
        *ymin = std::min(*ymin, y[i]);
        *ymax = std::max(*ymax, y[i]);
    }
}

namespace {
// The centroid; false for a polygon without area, whose centroid is not defined.
[[nodiscard]] bool centroid(int n, const double *x, const double *y, double *cx, double *cy)
{
    if (n < 1 || !x || !y) return false;
    double area;
    Geom2d_Polygon_Properties(n, x, y, cx, cy, &area, nullptr);
    // The callers leave their points unchanged when this is false.
    return area > 1e-6 && std::isfinite(*cx) && std::isfinite(*cy);
}

// Moves an offset away from zero by a: 3 becomes 3.5 and -3 becomes -3.5 for a = 0.5. An offset
// that rounds to 0 has no side and stays.
double grow(double d, double a)
{
    double r = R(d, 4);
    if (r < 0) return d - a;
    if (r > 0) return d + a;
    return d;
}
} // namespace

int Geom2d_Scale_About_Centroid(int n, double *x, double *y, double k)
{
    double cx, cy;
    if (!centroid(n, x, y, &cx, &cy)) return 0;
    for (int i = 0; i < n; ++i) {
        // The centroid is the fixed point: k = 2 doubles each distance from it, and k = 1 changes
        // nothing apart from rounding.
        x[i] = cx + k * (x[i] - cx);
        y[i] = cy + k * (y[i] - cy);
    }
    return 0;
}

int Geom2d_Grow_About_Centroid(int n, double *x, double *y, double a, double b)
{
    double cx, cy;
    if (!centroid(n, x, y, &cx, &cy)) return 0;
    for (int i = 0; i < n; ++i) {
        // Adds fixed amounts instead of a factor: a 10 by 4 rectangle with a = b = 1 becomes 12 by
        // 6.
        x[i] = cx + grow(x[i] - cx, a);
        y[i] = cy + grow(y[i] - cy, b);
    }
    return 0;
}

int Geom2d_Offset_Polygon_Bisector(int n, double *x, double *y, double d)
{
    double cx, cy;
    if (!centroid(n, x, y, &cx, &cy)) return 0;
    // The copy holds the old outline relative to the centroid, so later vertices and the inside
    // test do not see points already moved.
    std::vector<double> wx(n), wy(n);
    for (int i = 0; i < n; ++i) {
        wx[i] = x[i] - cx;
        wy[i] = y[i] - cy;
    }
    for (int i = 0; i < n; ++i) {
        int u = (i + n - 1) % n, w = (i + 1) % n;
        double a1 = Geom2d_Get_Line_Angle(wx[u], wy[u], wx[i], wy[i]);
        double a2 = Geom2d_Get_Line_Angle(wx[w], wy[w], wx[i], wy[i]);
        // Both angles point from a neighbour to the vertex, so their mean is the bisector or its
        // opposite. At the corner (10, 10) of the square 0 to 10 they are pi/2 and 0, and d =
        // 1.4142 along pi/4 leads to about (11, 11).
        double t = (a1 + a2) / 2.0;
        double dx = d * cos(t), dy = d * sin(t);
        // Trial step: if it ends inside or on the border, the opposite direction is taken, so a
        // positive d moves corners outward. d is measured along the bisector, not at right angles
        // to the edges.
        if (Geom2d_Point_In_Polygon(n, wx.data(), wy.data(), wx[i] + dx, wy[i] + dy) == 0) {
            x[i] = wx[i] + dx + cx;
            y[i] = wy[i] + dy + cy;
        } else {
            x[i] = wx[i] - dx + cx;
            y[i] = wy[i] - dy + cy;
        }
    }
    return 0;
}

namespace {
void edge_shift(double xa, double ya, double xb, double yb, double d, double *sx, double *sy)
{
    double l = hypot(xb - xa, yb - ya);
    // An edge without length counts as pointing down, as in Geom2d_Get_Line_Angle, and the left of
    // that direction is +x.
    if (l == 0.0) {
        *sx = d;
        *sy = 0.0;
        return;
    }
    *sx = -d * (yb - ya) / l;
    *sy = d * (xb - xa) / l;
}

// The point where the line P1 P2 meets the line P3 P4, or the midpoint of mx, my.
void meet_or_mid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                 double m1x, double m1y, double m2x, double m2y, double *x, double *y)
{
    // Parallel neighbours have no crossing, and x and y are still unset then. The inputs come by
    // value, so x and y may point at the coordinates they were read from.
    if (slope_intersection(x1, y1, x2, y2, x3, y3, x4, y4, x, y)) {
        *x = (m1x + m2x) / 2.0;
        *y = (m1y + m2y) / 2.0;
    }
}
} // namespace

void Geom2d_Offset_Polyline(double *x, double *y, int n, double d)
{
    // A negative n marks an open polyline of -n points, a positive one a closed polygon. A
    // positive d shifts to the left, which is inward for counterclockwise order: the square 0 to
    // 10 with d = 1 becomes 1 to 9.
    int m = n < 0 ? -n : n;
    if (m < 2 || m > 99 || !x || !y || fabs(d) < 1e-5) return;
    // The shifts are computed from the old points while x and y are being overwritten.
    std::vector<double> gx(x, x + m), gy(y, y + m);
    double sx, sy;
    edge_shift(gx[0], gy[0], gx[1], gy[1], d, &sx, &sy);
    x[0] = gx[0] + sx;
    y[0] = gy[0] + sy;
    double ex = gx[1] + sx, ey = gy[1] + sy;
    x[1] = ex;
    y[1] = ey;
    // On entry, point k - 1 and (ex, ey) lie on the shifted previous edge. The corner k is where
    // that line meets the shifted edge k; point k + 1 gets a provisional end that the next round
    // replaces.
    for (int k = 1; k + 1 < m; ++k) {
        edge_shift(gx[k], gy[k], gx[k + 1], gy[k + 1], d, &sx, &sy);
        double s1x = gx[k] + sx, s1y = gy[k] + sy;
        double tx = gx[k + 1] + sx, ty = gy[k + 1] + sy;
        meet_or_mid(x[k - 1], y[k - 1], ex, ey, s1x, s1y, tx, ty, ex, ey, s1x, s1y, &x[k], &y[k]);
        x[k + 1] = ex = tx;
        y[k + 1] = ey = ty;
    }
    if (n < 0 || m == 2) return;
    // The closing edge settles the two corners still open. Corner 0 is cut with the first shifted
    // edge and corner m - 1 with the last one, whose provisional end is read before it is
    // replaced.
    edge_shift(gx[m - 1], gy[m - 1], gx[0], gy[0], d, &sx, &sy);
    double fx = gx[m - 1] + sx, fy = gy[m - 1] + sy, g0x = gx[0] + sx, g0y = gy[0] + sy;
    meet_or_mid(fx, fy, g0x, g0y, x[0], y[0], x[1], y[1], x[0], y[0], g0x, g0y, &x[0], &y[0]);
    meet_or_mid(fx, fy, g0x, g0y, x[m - 2], y[m - 2], x[m - 1], y[m - 1], fx, fy, x[m - 1], y[m - 1],
                &x[m - 1], &y[m - 1]);
}

void Geom2d_Make_Counterclockwise(int n, double *x, double *y) { Util_Orient_Polygon(n, x, y, 1); }

void Geom2d_Make_Clockwise(int n, double *x, double *y) { Util_Orient_Polygon(n, x, y, 0); }

int Geom2d_Remove_Reflex_Vertices(int n, double *x, double *y)
{
    if (n < 1 || !x || !y) return 0;
    long size = static_cast<long>(n * sizeof(double));
    double *kx = static_cast<double *>(Util_Realloc_Counted(nullptr, size, 0));
    double *ky = static_cast<double *>(Util_Realloc_Counted(nullptr, size, 0));
    int kept = 0;
    for (int i = 0; i < n; ++i) {
        int p = (i + n - 1) % n, q = (i + 1) % n;
        // Positive for a left turn at point i, negative for a right turn, 0 for a straight one.
        // The points must run counterclockwise, or the convex corners would be the ones removed.
        // Straight points stay.
        double cross = (x[i] - x[p]) * (y[q] - y[i]) - (y[i] - y[p]) * (x[q] - x[i]);
        if (cross < 0) continue;
        kx[kept] = x[i];
        ky[kept] = y[i];
        ++kept;
    }
    // x and y are written only after the loop, so each test uses the original neighbours, and a
    // removal can leave a new reflex corner. Entries past the returned count keep old values.
    std::copy(kx, kx + kept, x);
    std::copy(ky, ky + kept, y);
    Util_Free_And_Null(&kx);
    Util_Free_And_Null(&ky);
    return kept;
}

int Geom2d_Remove_Duplicate_Points(int n, double *x, double *y)
{
    if (n < 1 || !x || !y) return 0;
    std::vector<double> kx, ky;
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        // A point equal to its successor is dropped, so the last of a run stays, and a final point
        // that repeats the first goes too. (0, 0), (0, 0), (4, 0), (4, 3), (0, 0) leaves three
        // points; if all are equal, none is left.
        if (same_point(x[i], y[i], x[j], y[j], 5)) continue;
        kx.push_back(x[i]);
        ky.push_back(y[i]);
    }
    std::copy(kx.begin(), kx.end(), x);
    std::copy(ky.begin(), ky.end(), y);
    return static_cast<int>(kx.size());
}
