// Geometry helpers of the moment joint.
#include "stahl_ec3/anschluss/geometrie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double Joint_Calc_Flange_Outstand(const Xsect_Rec *s)
{
    if (!s) return 0.0;
    const double c = ((s->b_fo - s->t_w) + std::min(s->b_fo - s->b_fu, 0.0)) / 2.0;
    return c > 0.0 ? c : 0.0;
}

double Joint_Calc_Web_Clear_Height(const Xsect_Rec *s, double a, double t)
{
    if (!s) return 0.0;
    if (t < 0.1) t = s->t_w;
    double top = 0.0, bottom = 0.0;
    Xsect_Get_Corner_Sizes(s, &top, &bottom, nullptr);
    const double weld = (a >= 0.001 && a <= t - 0.001) ? a * std::sqrt(2.0) : 0.0;
    return s->h - s->t_fo - s->t_fu - std::max(top, weld) - std::max(bottom, weld);
}

double Joint_Calc_Haunch_Height(double length, double beam_deg, double haunch_deg, char *text)
{
    if (std::fabs(haunch_deg - beam_deg) <= 0.1 || length <= 0.1) return 0.0;
    const double rad = M_PI / 180.0;
    const double h_v = length * (std::tan(haunch_deg * rad) - std::tan(beam_deg * rad));
    if (text)
        snprintf(text, 200,
                 "Voutenhöhe im Anschluss h╬\\v╬r = L╬\\v╬r%s(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = %.1lf mm",
                 "╬/.╬r", h_v);
    return h_v;
}
