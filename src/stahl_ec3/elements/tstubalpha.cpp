// Factor alpha (EN 1993-1-8 Figure 6.11), distance m and edge distance e_min
// of the equivalent T-stub.
#include "stahl_ec3/elements/tstubalpha.h"

#include <cmath>

#include "material/ctools.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// Chart values lambda_1 of the curves at lambda_2 = 0.1 k (-1: the curve
// does not reach this lambda_2), for the alpha values of chart_alpha.
constexpr int kCurves = 9;
// Ordered by falling alpha, so that lambda_1 rises from left to right within a row of the chart.
// From_Chart relies on this order when it stops at the first curve beyond the point.
constexpr double chart_alpha[kCurves] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};
// The row index is k. Row 0 reaches no curve, so a lambda_2 below 0.1 gets no value from the
// chart. The -1 entries stand only at the right end of a row: where a curve is reached, its left
// neighbour is too.
constexpr double chart[15][kCurves] = {
    {-1, -1, -1, -1, -1, -1, -1, -1, -1},
    {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1},
    {0.39, 0.5, 0.6, 0.68, 0.73, 0.8, 0.84, 0.9, -1},
    {0.29, 0.4, 0.51, 0.58, 0.64, 0.73, 0.78, 0.84, 0.86},
    {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83},
    {0.23, 0.3, 0.4, 0.46, 0.54, 0.63, 0.71, 0.79, 0.81},
    {0.23, 0.29, 0.37, 0.43, 0.51, 0.61, 0.69, 0.77, 0.79},
    {0.23, 0.29, 0.35, 0.4, 0.48, 0.59, 0.67, 0.76, 0.78},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.57, 0.66, 0.74, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.47, 0.56, 0.65, 0.73, 0.76},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.75},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.56, 0.64, 0.72, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.63, 0.71, 0.74},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73},
    {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.7, 0.73},
};

// lambda_1 of curve i at lambda_2 between the table rows v-1 and v; false
// when the curve does not reach one of them.
bool Chart_Lambda1(int i, int v, double lambda2, double *out)
{
    const double a = chart[v - 1][i], b = chart[v][i];
    if (a < 0.0 || b < 0.0) return false;
    // For alpha = 8 at lambda_2 = 0.25 (v = 3) the value lies halfway between 0.39 and 0.29, at
    // 0.34.
    Geom2d_Interpolate_Linear(0.1 * (v - 1), a, 0.1 * v, b, lambda2, out);
    return true;
}

// Finds the two curves on either side of the point and interpolates alpha between them. For
// lambda_1 = 0.50 and lambda_2 = 0.25 the curves 7.0 and 6.2832 lie at 0.45 and 0.555, which gives
// about 6.66. Returns -1 outside the chart and to the right of the last curve reached.
double From_Chart(double lambda1, double lambda2)
{
    if (lambda1 > 0.9 || lambda2 < 0.02 || lambda2 > 1.4) return -1.0;
    // v is the upper table row of the interval; from 1.3 on it stays 14, the last row.
    int v = 14;
    for (int k = 1; k <= 13; k++)
        if (lambda2 < 0.1 * k) {
            v = k;
            break;
        }
    // 0.23 is the smallest value in the table. A smaller lambda_1 is lifted to it and so ends at
    // alpha = 8.
    const double l1 = std::fmax(lambda1, 0.23);
    for (int i = 0; i < kCurves; i++) {
        double li;
        if (!Chart_Lambda1(i, v, lambda2, &li)) continue;
        // Within 0.01 of a curve its own alpha is taken without interpolation.
        if (std::fabs(li - l1) < 0.01) return chart_alpha[i];
        if (li > l1) {
            // Left of the first curve the point lies beyond the chart: its
            // largest value, alpha = 8, holds there.
            double lp;
            if (i == 0 || !Chart_Lambda1(i - 1, v, lambda2, &lp)) return chart_alpha[i];
            double alpha;
            Geom2d_Interpolate_Linear(li, chart_alpha[i], lp, chart_alpha[i - 1], l1, &alpha);
            return alpha;
        }
    }
    return -1.0;
}

// Last resort, with up to 100000 curve evaluations. It tries alpha from 2.76 to about 12.76,
// beyond both ends of the bisection's range, and takes the first curve within 0.0001 of lambda_1,
// else the nearest one if it is closer than 0.001.
double From_Scan(double lambda1, double lambda2)
{
    double best = -1.0, best_d = 1e30;
    for (int i = 0; i < 100000; i++) {
        // Starts just above 2.75, where the limit value of the curve would divide by zero.
        const double alpha = 2.76 + 0.0001 * i;
        const double d = std::fabs(Tstub_Alpha_Curve_Lambda1(alpha, lambda2, 0.001) - lambda1);
        if (d < 0.0001) return alpha;
        if (d < best_d) {
            best_d = d;
            best = alpha;
        }
    }
    return best_d < 0.001 ? best : -1.0;
}

} // namespace

// Each curve starts at lambda_1 = 1 for lambda_2 = 0 and falls to l1_lim, which it keeps from
// l2_lim on. For alpha = 4.45, l1_lim = 1.25/1.7 = 0.735 and l2_lim = 4.45 × 0.735/2 = 1.636.
// alpha must be greater than 2.75.
double Tstub_Alpha_Curve_Lambda1(double alpha, double lambda2, double tolerance)
{
    const double l1_lim = 1.25 / (alpha - 2.75);
    const double l2_lim = alpha * l1_lim / 2.0;
    // Returning here also keeps the base of the power below from becoming negative.
    if (lambda2 >= l2_lim - tolerance) return l1_lim;
    return l1_lim + (1.0 - l1_lim) * std::pow((l2_lim - lambda2) / l2_lim, alpha / kSqrt2);
}

// Tries four ways in turn until one succeeds: the boundary curve, bisection on the curve formula,
// the chart, the scan. With m = 40, e = 60 and m2 = 50, lambda_1 is 0.4, lambda_2 is 0.5 and the
// bisection finds about 6.28. Returns -1 with TSTUB_ALPHA_NONE when all fail.
double Tstub_Calc_Alpha(FILE *out, int detail, double m, double e, double m2, int *how)
{
    if (how) *how = TSTUB_ALPHA_NONE;
    // Keeps the divisions by m + e and by lambda_1 valid; this exit prints nothing.
    if (e < 0.001 || m < 0.001) return -1.0;
    const double lambda1 = m / (m + e), lambda2 = m2 / (m + e);
    const bool print = out && detail >= 1;
    const double indent = Doc_Get_Left_Indent();
    if (print) {
        Doc_Printf(out, "%sBeiwert für ausgesteifte Stützenflansche/Stirnbleche", doc_message_prefix);
        if (detail >= 2) {
            Doc_Printf(out, ":\n");
            Doc_Set_Left_Indent(indent + 0.3);
            Doc_Printf(out, "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf",
                       doc_message_prefix, lambda1, lambda2);
        }
    }

    int found = TSTUB_ALPHA_NONE;
    double alpha = -1.0;
    // The boundary curve alpha = 4.45 with its constants.
    const double l2_lim = 1.6360294117647058;
    // Points on this curve or to its right get 4.45, the smallest alpha of the bisection and the
    // chart. The test of lambda_2 comes first in the second part so that the power never gets a
    // negative base.
    if ((lambda2 >= l2_lim && lambda1 >= 0.7352941176470588) ||
        (lambda2 < l2_lim &&
         lambda1 >= 0.7352941176470588 +
                        0.26470588235294124 *
                            std::pow((l2_lim - lambda2) * 0.6112359550561798, 3.1466251762801365))) {
        alpha = 4.45;
        found = TSTUB_ALPHA_FORMULA;
    } else {
        // At a fixed lambda_2 a larger alpha gives a smaller lambda_1, hence the choice of the
        // half. A point beyond the curve of alpha = 8 drives `a` towards 8 without a match and is
        // left to the chart: lambda_1 = 0.2 with lambda_2 = 0.5 gets 8 there.
        double lo = 4.45, hi = 8.0;
        for (int i = 0; i < 100; i++) {
            const double a = 0.5 * (lo + hi);
            const double l1 = Tstub_Alpha_Curve_Lambda1(a, lambda2);
            if (std::fabs(l1 - lambda1) / lambda1 < 0.001) {
                alpha = a;
                found = TSTUB_ALPHA_FORMULA;
                break;
            }
            if (lambda1 < l1)
                lo = a;
            else
                hi = a;
        }
    }
    if (!found) {
        alpha = From_Chart(lambda1, lambda2);
        if (alpha >= 0.001) found = TSTUB_ALPHA_CHART;
    }
    if (!found) {
        alpha = From_Scan(lambda1, lambda2);
        if (alpha >= 0.001) found = TSTUB_ALPHA_SCAN;
    }
    if (how) *how = found;

    if (found) {
        if (print) {
            if (detail >= 2) Doc_Printf(out, "  ê ");
            Doc_Printf(out, " ║ = %.2lf", alpha);
            Doc_Printf(out, "%s",
                       found == TSTUB_ALPHA_FORMULA ? " (berechnet)"
                       : found == TSTUB_ALPHA_CHART ? " (s. Bild 6.11)"
                                                    : " (n. Bemessungshandbuch)");
            Doc_Printf(out, "\n");
        }
    } else if (out) {
        // A failure is reported at detail 0 too, where a found value prints nothing. With `print`
        // the heading line is still open and is ended first.
        if (print) {
            Doc_Printf(out, "\n");
            Doc_Printf(out, "%sBeiwert ║ ", doc_message_prefix);
        } else {
            Doc_Printf(out, "%sBeiwert ║ ", doc_message_prefix);
            if (detail == 0) Doc_Printf(out, "für ausgesteifte Stützenflansche/Stirnbleche ");
        }
        Doc_Printf(out, "nicht ermittelbar !\n");
        alpha = -1.0;
    } else {
        alpha = -1.0;
    }
    // Matches the indent set at detail 2; without it the caller's following output would stay
    // shifted.
    if (print && detail >= 2) Doc_Set_Left_Indent(indent);
    return alpha;
}

// For kind 2 the result is m_1 as passed, with no test for zero. Otherwise a given m takes
// precedence over the formula. With b_f = 200, t_w = 10, w_s = 20 and e = 40 the formula gives 95
// - 20 - 40 = 35 mm. A negative result is reported and still returned, so the caller has to deal
// with it.
double Tstub_Calc_M(int kind, double b_f, double t_w, double w_s, double e, double m_1, double m_given,
                    FILE *out, int detail)
{
    if (kind == 2) {
        if (out && detail >= 2)
            Doc_Printf(out, "%sAbstand der Schraubenachse vom Stummelsteg m = m╬\\1╬r = %.1lf mm\n",
                       doc_message_prefix, m_1);
        return m_1;
    }
    if (m_given >= 0.001) return m_given;
    double m = 0.5 * (b_f - t_w) - w_s - e;
    // Rounding residue around zero becomes a plain 0, which also avoids printing "-0.0".
    if (std::fabs(m) < 0.001) m = 0.0;
    if (out && detail >= 1) {
        Doc_Printf(out, "%sAbstand der Schraubenachse vom Stummelsteg m = ", doc_message_prefix);
        if (detail == 1) {
            Doc_Printf(out, "%.1lf mm", m);
            Doc_Printf(out, "\n");
        } else {
            Doc_Printf(out, "0.5%s(b╬\\f╬r-t╬\\w╬r)-w╬\\s╬r-e = ", doc_mult_dot);
            Doc_Printf(out, "%.1lf mm", m);
            Doc_Printf(out, ",  e = %.1lf mm,  w╬\\s╬r = %.1lf mm", e, w_s);
            Doc_Printf(out, "\n");
        }
    }
    // The line stands where the formula is printed; it is filed wherever.
    if (m < 0.001)
        Nachweis_Red_Line(detail >= 2 ? out : nullptr, NACHWEIS_RED_CALC, "Abstand m ¾ 0  ê  Fehler");
    return m;
}

// For kind 2 the distance is e_1; otherwise it is e, reduced where the second part is narrower. As
// in Tstub_Calc_M, a value of 0 or less is reported and still returned.
double Tstub_Calc_E_Min(int kind, double b_1, double b_2, double e, double e_1, FILE *out, int detail)
{
    if (kind == 2) {
        const double e_min = e_1;
        if (out && detail >= 2) {
            Doc_Printf(out,
                       "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = e╬\\1╬r = %.1lf mm\n",
                       doc_message_prefix, e_min);
        }
        if (e_min < 0.001)
            Nachweis_Red_Line(detail >= 2 ? out : nullptr, NACHWEIS_RED_CALC,
                              "Abstand e╬\\min╬r ¾ 0  ê  Fehler");
        return e_min;
    }
    double e_min = e;
    // The narrower part loses half the difference on each side: b_1 = 300, b_2 = 200 and e = 80
    // give 30 mm. A wider second part changes nothing, and a b_2 of 0 means there is no width to
    // compare.
    if (b_2 >= 0.001 && b_1 > b_2) e_min = e + (b_2 - b_1) / 2.0;
    if (std::fabs(e_min) < 0.001) e_min = 0.0;
    if (out && detail >= 1) {
        Doc_Printf(out,
                   "%sAbstand der Schraubenachse vom Stummelflanschrand e╬\\min╬r = ", doc_message_prefix);
        Doc_Printf(out, "%.1lf mm\n", e_min);
    }
    if (e_min < 0.001)
        Nachweis_Red_Line(detail >= 2 ? out : nullptr, NACHWEIS_RED_CALC, "Abstand e╬\\min╬r = 0  ê  Fehler");
    return e_min;
}
