// One step of Brent's root search: with the bracket [b, c] (b the best point, a the
// previous one) and the last two step lengths d and e, chooses the next step d by
// inverse quadratic or secant interpolation where that stays inside the bracket and
// shrinks fast enough, else by bisection (d = e = xm).
#pragma once

#include <algorithm>
#include <cmath>

inline void Brent_Choose_Step(double a, double b, double c, double fa, double fb, double fc, double xm,
                              double tol, double &d, double &e)
{
    if (!(std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb))) {
        d = xm;
        e = d;
        return;
    }
    const double s = fb / fa;
    double p, q;
    if (a == c) {
        p = 2 * xm * s;
        q = 1 - s;
    } else {
        const double qq = fa / fc, r = fb / fc;
        p = s * (2 * xm * qq * (qq - r) - (b - a) * (r - 1));
        q = (qq - 1) * (r - 1) * (s - 1);
    }
    if (p > 0) q = -q;
    p = std::fabs(p);
    if (2 * p < std::min(3 * xm * q - std::fabs(tol * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
    } else {
        d = xm;
        e = d;
    }
}
