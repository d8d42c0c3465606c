// Bolt preload values and their formula fragments.
#include "stahl_ec3/elements/boltpre.h"

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"

// The force is computed whether or not a stream is given. A gamma_m7 of 0.001 or less skips the
// division, so callers pass 0.0 for the undivided value, and the index "d" marks the divided form.
// With f_ub = 1000 N/mm² and a_s = 245 mm² the result is 171500 N, and gamma_m7 = 1.1 lowers it to
// 155909 N.
double Bolt_Calc_Preload(double f_ub, double a_s, double gamma_m7, FILE *out, int detail)
{
    double f = f_ub * (0.7 * a_s);
    if (gamma_m7 > 0.001) {
        f /= gamma_m7;
        Doc_Printf(out, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r", "d", doc_times_sign, doc_times_sign);
        Doc_Printf(out, " / └╬\\M7╬r");
    } else {
        Doc_Printf(out, "F╬\\p,C%s╬r = 0.7%sf╬\\ub╬r%sA╬\\s╬r", "", doc_times_sign, doc_times_sign);
    }
    Doc_Printf(out, " = %.1lf kN", Unit_N_To_kN(f));
    if (detail > 1) Doc_Printf(out, ",  f╬\\ub╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_ub, a_s);
    return f;
}

double Bolt_Calc_Preload_Yield(double f_yb, double a_s, FILE *out, int detail)
{
    double f = f_yb * (0.7 * a_s);
    Doc_Printf(out, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", doc_times_sign, doc_times_sign);
    Doc_Printf(out, " = %.1lf kN", Unit_N_To_kN(f));
    if (detail > 1) Doc_Printf(out, ",  f╬\\yb╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²", f_yb, a_s);
    return f;
}

// Returns half of the yield-based preload: f_yb = 640 N/mm² and a_s = 245 mm² give f_star = 109760
// N and a result of 54880 N.
double Bolt_Calc_Preload_Loosening(double f_yb, double a_s, FILE *out, int detail)
{
    double f_star = 0.7 * a_s * f_yb;
    double f = 0.5 * f_star;
    Doc_Printf(out, "0.5%sF╬\\p,C╬r*", doc_times_sign);
    Doc_Printf(out, " = %.1lf kN", Unit_N_To_kN(f));
    // From detail 1 the fragment runs on to a second line that derives the full value. That line
    // is left open too, so the caller still has to end it.
    if (detail > 0) {
        Doc_Printf(out, "\n%s  ", doc_message_prefix);
        Doc_Printf(out, "F╬\\p,C╬r* = 0.7%sf╬\\yb╬r%sA╬\\s╬r", doc_times_sign, doc_times_sign);
        Doc_Printf(out, " = %.1lf kN", Unit_N_To_kN(f_star));
    }
    return f;
}

double Bolt_Calc_Regular_Preload(double f_yb, double a_s, FILE *out, int detail)
{
    return Bolt_Calc_Preload_Yield(f_yb, a_s, out, detail);
}

double Bolt_Calc_Preload_Against_Loosening(double f_yb, double a_s, FILE *out, int detail)
{
    return Bolt_Calc_Preload_Loosening(f_yb, a_s, out, detail);
}
