// Area properties of a closed polygon by Green's theorem: every sum runs over
// the edges i -> i+1 with the cross term c_i = x_i·y_i+1 − x_i+1·y_i.
#include "quorextr/solid/qspoly.h"

#include <cmath>
#include <limits>

#include "material/ctools.h"

namespace {

// Obtains area, centroid and moments from passes of Edge_Sum, where the caller supplies only the
// weight of an edge as a lambda with its divisor; the perimeter alone comes from
// Geom2d_Polygon_Properties. The signed Cross_Sum is twice the area, and both the centroid and the
// rectangle divide one signed sum by another, so the orientation cancels there. The equivalent
// rectangle has to move the polygon to its centroid before it asks for moments, because those are
// taken about the origin.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// Σ c_i·term(x_i, y_i, x_i+1, y_i+1) in extended precision; 0 for n < 1.
template <class Term>
double Edge_Sum(int n, const double *x, const double *y, Term term)
{
    long double s = 0;
    if (n < 1 || !x || !y) return 0;
    for (int i = 0; i < n; ++i) {
        // Wraps the last vertex to the first; a lone vertex is paired with itself and gives c = 0.
        const int j = i + 1 < n ? i + 1 : 0;
        // Widened before multiplying: far from the origin the two products are large and nearly
        // equal, and their difference would lose digits in double.
        const long double c = (long double)x[i] * y[j] - (long double)x[j] * y[i];
        s += c * term((long double)x[i], (long double)y[i], (long double)x[j], (long double)y[j]);
    }
    return (double)s;
}

using LD = long double;

double Cross_Sum(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](LD, LD, LD, LD) { return 1.0L; });
}

} // namespace

int Qsect_Polygon_Centroid(int n, const double *x, const double *y, double *x_c, double *y_c)
{
    *x_c = *y_c = 0;
    const Qsect_Point_Pair c = Qsect_Polygon_Centroid_Pair(n, x, y);
    *x_c = c.x;
    *y_c = c.y;
    return 0;
}

Qsect_Point_Pair Qsect_Polygon_Centroid_Pair(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y) return {nan_value, nan_value};
    const double C = Cross_Sum(n, x, y);
    const double S_x = Edge_Sum(n, x, y, [](LD xi, LD, LD xj, LD) { return xi + xj; });
    const double S_y = Edge_Sum(n, x, y, [](LD, LD yi, LD, LD yj) { return yi + yj; });
    // For (0,0), (2,0), (2,1), (0,1): C = 4, S_x = 12, S_y = 6, so the centroid is (12/12, 6/12) =
    // (1, 0.5). One or two vertices give C = 0 and 0/0, which is not-a-number.
    return {S_x / (3 * C), S_y / (3 * C)};
}

double Qsect_Polygon_Area(int n, const double *x, const double *y)
{
    return std::fabs(0.5 * Cross_Sum(n, x, y));
}

double Qsect_Polygon_Perimeter(int n, const double *x, const double *y)
{
    if (n < 1 || !x || !y) return 0;
    double perimeter = 0;
    Geom2d_Polygon_Properties(n, x, y, nullptr, nullptr, nullptr, &perimeter);
    return perimeter;
}

double Qsect_Polygon_Moment_Y(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](LD, LD yi, LD, LD yj) { return (yi + yj) / 6; });
}

double Qsect_Polygon_Moment_X(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](LD xi, LD, LD xj, LD) { return (xi + xj) / 6; });
}

double Qsect_Polygon_Moment_YY(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](LD, LD yi, LD, LD yj) { return (yi * yi + yi * yj + yj * yj) / 12; });
}

double Qsect_Polygon_Moment_XX(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](LD xi, LD, LD xj, LD) { return (xi * xi + xi * xj + xj * xj) / 12; });
}

double Qsect_Polygon_Moment_XY(int n, const double *x, const double *y)
{
    return Edge_Sum(n, x, y, [](LD xi, LD yi, LD xj, LD yj) {
        return (2 * xi * yi + xi * yj + xj * yi + 2 * xj * yj) / 24;
    });
}

int Qsect_Polygon_Equivalent_Rectangle(int n, double *x, double *y, double *width, double *height,
                                       double *angle)
{
    if (n < 1 || !x || !y) {
        *width = *height = *angle = nan_value;
        return 0;
    }
    double x_c, y_c;
    (void)Qsect_Polygon_Centroid(n, x, y, &x_c, &y_c); // always 0
    // From here on the moments are central ones, so no parallel-axis term is needed below.
    for (int i = 0; i < n; ++i) {
        x[i] -= x_c;
        y[i] -= y_c;
    }
    const double A = Qsect_Polygon_Area(n, x, y);
    const double J_yy = Qsect_Polygon_Moment_YY(n, x, y);
    const double J_xx = Qsect_Polygon_Moment_XX(n, x, y);
    const double J_xy = Qsect_Polygon_Moment_XY(n, x, y);
    // equal moments without a product moment: every axis is a principal axis
    const double phi = J_yy - J_xx == 0 && J_xy == 0 ? 0.0 : 0.5 * std::atan(2 * J_xy / (J_yy - J_xx));
    const double c2 = std::cos(2 * phi), s2 = std::sin(2 * phi);
    const double I_1 = 0.5 * (J_yy + J_xx) + 0.5 * (J_yy - J_xx) * c2 + J_xy * s2;
    const double I_2 = 0.5 * (J_yy + J_xx) - 0.5 * (J_yy - J_xx) * c2 - J_xy * s2;
    const double h = std::sqrt(A * std::sqrt(I_1 / I_2));
    *angle = phi;
    *width = A / h;
    *height = h;
    return 0;
}
