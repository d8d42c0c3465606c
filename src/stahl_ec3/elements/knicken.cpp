#include "stahl_ec3/elements/knicken.h"

#include <cmath>

double Buckling_Curve_Alpha(int curve)
{
    static const double alpha[BUCKLING_CURVES] = {0.13, 0.21, 0.34, 0.49, 0.76};
    return curve >= 0 && curve < BUCKLING_CURVES ? alpha[curve] : NAN;
}

Buckling_Reduction_Rec Buckling_Calc_Reduction(double lambda_bar, int curve)
{
    Buckling_Reduction_Rec r;
    r.alpha = Buckling_Curve_Alpha(curve);
    r.Phi = 0.5 * (1.0 + r.alpha * (lambda_bar - 0.2) + lambda_bar * lambda_bar);
    r.reduced = !(lambda_bar <= 0.2);
    if (!r.reduced && !std::isnan(r.alpha)) {
        r.chi = 1.0;
        return r;
    }
    r.reduced = true;
    // No fmin with NaN: a slenderness or curve that is no number keeps chi no number.
    const double chi = 1.0 / (r.Phi + std::sqrt(r.Phi * r.Phi - lambda_bar * lambda_bar));
    r.chi = chi > 1.0 ? 1.0 : chi;
    return r;
}
