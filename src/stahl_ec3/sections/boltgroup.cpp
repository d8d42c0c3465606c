// Bolt group forces and epsilon.
#include "stahl_ec3/sections/boltgroup.h"

#include <cmath>

#include "output/einheit.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"

namespace {

// The group values of a bolt group and its loads taken to the centroid.
struct Group_Rec {
    // Centroid, sum of the weights and second moments of the bolt positions. Without weights each
    // bolt counts 1, so W is the number of bolts and the moments are in mm².
    double y_s, z_s, W, S_zz, S_yy, S_p;
    double A, I_p, M; // the group's area, the moment of inertia of the rule and the moment
};

} // namespace

void Xsect_Calc_Point_Centroid(int n, const double *y, const double *z, const double *w, double *y_c_out,
                               double *z_c_out, double *W_out, double *S_zz_out, double *S_yy_out,
                               double *S_p_out, int mode, double y_ref, double z_ref)
{
    // Works in two passes, because the second moments need the centroid from the first. Missing
    // weights count as 1, each output pointer may be null, and without points all results are 0.
    double y_c = 0, z_c = 0, W = 0, S_zz = 0, S_yy = 0;
    if (n > 0 && y && z) {
        double Sy = 0, Sz = 0;
        for (int i = 0; i < n; ++i) {
            double wi = w ? w[i] : 1.0;
            W += wi;
            Sy += wi * y[i];
            Sz += wi * z[i];
        }
        // With a weight sum of practically zero the division is left out and the plain first
        // moment is returned instead.
        y_c = W > 0.001 ? Sy / W : Sy;
        z_c = W > 0.001 ? Sz / W : Sz;
        // mode moves only the axes of the second moments: 0 centroid, 1 origin, otherwise the
        // given reference point. Points at y = 0 and 100 give S_yy = 5000 for mode 0 and 10000 for
        // mode 1; the centroid returned is 50 either way.
        double y0 = mode == 0 ? y_c : mode == 1 ? 0.0 : y_ref;
        double z0 = mode == 0 ? z_c : mode == 1 ? 0.0 : z_ref;
        for (int i = 0; i < n; ++i) {
            double wi = w ? w[i] : 1.0;
            S_zz += wi * (z[i] - z0) * (z[i] - z0);
            S_yy += wi * (y[i] - y0) * (y[i] - y0);
        }
    }
    if (y_c_out) *y_c_out = y_c;
    if (z_c_out) *z_c_out = z_c;
    if (W_out) *W_out = W;
    if (S_zz_out) *S_zz_out = S_zz;
    if (S_yy_out) *S_yy_out = S_yy;
    if (S_p_out) *S_p_out = S_yy + S_zz;
}

namespace {

// Whether the group has a load to share out at all.
bool Group_Loaded(int n, const double *y, const double *z, double V_y, double V_z, double M_x)
{
    // The null and count tests also guard Group_Values and Bolt_Components, which read y and z
    // unchecked. Loads are in N and Nmm.
    return !((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001 && std::fabs(M_x) < 0.001) || n < 1 || !y ||
             !z);
}

Group_Rec Group_Values(int n, const double *y, const double *z, const double *w, double V_y, double V_z,
                       double M_x, double y_F, double z_F, int rule)
{
    Group_Rec g;
    Xsect_Calc_Point_Centroid(n, y, z, w, &g.y_s, &g.z_s, &g.W, &g.S_zz, &g.S_yy, &g.S_p, 0, 0.0, 0.0);
    g.A = g.W;
    // Rule 1 lets only forces along z carry the moment, so only the y distances count; rule 2 is
    // the reverse and any other value uses both. Bolt_Components drops the matching force term,
    // and the two must stay in step or the bolt forces no longer balance the moment.
    g.I_p = rule == 1 ? g.S_yy : rule == 2 ? g.S_zz : g.S_p;
    // Moves the loads from their point of attack to the centroid. V_z = 10000 N at y_F = 150 with
    // y_s = 50 adds 1000000 Nmm, that is 1 kNm.
    g.M = M_x + V_z * (y_F - g.y_s) + V_y * (g.z_s - z_F);
    return g;
}

// The force components of bolt i of the group; *cannot_carry where the group has no moment of
// inertia for a moment it is given (its part *rest).
void Bolt_Components(const Group_Rec &g, int i, const double *y, const double *z, const double *w, double V_y,
                     double V_z, double M_x, int rule, double *ty_out, double *tz_out, double *rest,
                     bool *cannot_carry)
{
    const double A = g.A, I_p = g.I_p, M = g.M;
    double wi = w ? w[i] : 1.0;
    double yi = y[i] - g.y_s, zi = z[i] - g.z_s;
    // The direct share follows the weight: 40 kN on four equal bolts gives 10 kN each.
    double ty = A > 0.001 ? wi * V_y / A : 0.0;
    double tz = A > 0.001 ? wi * V_z / A : 0.0;
    *rest = 0.0;
    if (I_p > 0.001) {
        // The moment's share stands at right angles to the line from the centroid, hence the minus
        // on the z distance and the plus on y. Two bolts at y = -50 and +50 have I_p = 5000, so M
        // = 1000000 Nmm gives them -10000 and +10000 N along z.
        if (rule != 1) ty -= wi * M * zi / I_p;
        if (rule != 2) tz += wi * M * yi / I_p;
    } else if (std::fabs(M) > 0.001) {
        *rest = M_x - M;
        *cannot_carry = true;
    }
    *ty_out = ty;
    *tz_out = tz;
}

// The red line of a group whose largest bolt force is no positive number.
const char *const NO_MAXIMUM = "Maximale Beanspruchung nicht ermittelbar";

} // namespace

void Xsect_Calc_Bolt_Group_Components(int n, const double *y, const double *z, const double *w, double V_y,
                                      double V_z, double M_x, double y_F, double z_F, int rule, double *T_y,
                                      double *T_z, double *T, double *M_rest)
{
    // T_y and T_z must hold n values each; if either is missing nothing is written. T and M_rest
    // may be null.
    if (n < 1 || !T_y || !T_z) return;
    const bool loaded = Group_Loaded(n, y, z, V_y, V_z, M_x);
    // The group is evaluated only when loaded, since that test has also ruled out null
    // coordinates. An unloaded group still has its arrays filled with zeros below.
    const Group_Rec g = loaded ? Group_Values(n, y, z, w, V_y, V_z, M_x, y_F, z_F, rule) : Group_Rec{};
    for (int i = 0; i < n; ++i) {
        double rest = 0.0;
        bool cannot_carry = false;
        T_y[i] = T_z[i] = 0.0;
        if (loaded)
            Bolt_Components(g, i, y, z, w, V_y, V_z, M_x, rule, &T_y[i], &T_z[i], &rest, &cannot_carry);
        if (T) T[i] = loaded ? std::sqrt(T_y[i] * T_y[i] + T_z[i] * T_z[i]) : 0.0;
        if (M_rest) M_rest[i] = rest;
    }
}

namespace {

// The values of the group before its largest force: centroid, area, polar
// moment of inertia, the forces at the centroid and the formula of a bolt's
// force.
void print_group_values(FILE *doc, const Group_Rec &g, const double *w, double V_y, double V_z)
{
    const char *p = doc_message_prefix;
    const char *dot = doc_mult_dot;
    const double A = g.A, I_p = g.I_p, M = g.M;
    Doc_Printf(doc, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n", p, g.y_s,
               g.z_s);
    Doc_Printf(doc,
               "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
               "▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
               p, dot, A, Unit_mm2_To_cm2(I_p));
    Doc_Printf(doc,
               "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  M╬\\x╬r' "
               "= %.2lf "
               "kNm\n",
               p, Unit_N_To_kN(V_y), Unit_N_To_kN(V_z), Unit_Nmm_To_kNm(M));
    // The weighted wording carries the factor f_vt,i that Bolt_Components applies as w[i]; the
    // formulas must follow that function.
    if (w)
        Doc_Printf(doc,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - "
                   "M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                   "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  T╬\\i╬r╬r = "
                   "(T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   p, dot, dot, dot, dot);
    else
        Doc_Printf(doc,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                   "T╬\\z,i╬r╬r = "
                   "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  T╬\\i╬r╬r = (T╬\\y,i╬r² + "
                   "T╬\\z,i╬r²)╬/1/2╬r\n",
                   p, dot, dot);
}

} // namespace

double Xsect_Calc_Bolt_Group_Forces(int n, const double *y, const double *z, const double *w, double V_y,
                                    double V_z, double M_x, double y_F, double z_F, int point, int rule,
                                    double *T_y_out, double *T_z_out, double *M_rest_out, FILE *doc,
                                    int detail)
{
    // Cleared before the first return, so an unloaded group hands back zeros.
    if (T_y_out) *T_y_out = 0.0;
    if (T_z_out) *T_z_out = 0.0;
    if (M_rest_out) *M_rest_out = 0.0;
    // point counts from 0. A negative or too large one, or a missing force output, switches to the
    // search for the largest bolt force; in that mode the two force outputs stay 0.
    if (!T_y_out || !T_z_out || point >= n) point = -1;
    // An unloaded group ends here with 0 and prints nothing, not even the red line.
    if (!Group_Loaded(n, y, z, V_y, V_z, M_x)) return 0.0;
    const Group_Rec g = Group_Values(n, y, z, w, V_y, V_z, M_x, y_F, z_F, rule);
    const double M = g.M;

    double result = 0.0, T_y = 0.0, T_z = 0.0, M_rest = 0.0;
    int governing = 0;
    bool cannot_carry = false;
    for (int i = 0; i < n; ++i) {
        double ty, tz, rest;
        // cannot_carry is only ever set by the call, never cleared, so it keeps the finding over
        // the whole loop.
        Bolt_Components(g, i, y, z, w, V_y, V_z, M_x, rule, &ty, &tz, &rest, &cannot_carry);
        double t = std::sqrt(ty * ty + tz * tz);
        if (i == point) {
            result = t;
            T_y = ty;
            T_z = tz;
            M_rest = rest;
            break;
        }
        if (point < 0) {
            // The strict comparison lets the first of several equally loaded bolts govern. A NaN
            // force never wins, so a group with nothing else keeps result 0 and gets the red line
            // below.
            if (t > result) {
                result = t;
                governing = i;
            }
            if (std::fabs(rest) > std::fabs(M_rest)) M_rest = rest;
        }
    }
    if (point >= 0) {
        *T_y_out = T_y;
        *T_z_out = T_z;
    }

    // The printed formulas hold both moment terms and the polar moment of inertia, which fits rule
    // 0 alone.
    if (doc && detail > 0 && rule == 0) print_group_values(doc, g, w, V_y, V_z);
    // No largest force is a refusal of the calculation: filed whether or not
    // the report prints it, by the one line that says it.
    if (point < 0 && !(result > 0.001)) Nachweis_Red_Line(doc, NACHWEIS_RED_CALC, "%s", NO_MAXIMUM);
    if (doc) {
        const char *p = doc_message_prefix;
        const char *dot = doc_mult_dot;
        if (point < 0) {
            if (result > 0.001)
                Doc_Printf(doc,
                           "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                           p, governing + 1, Unit_N_To_kN(result), n);
        } else {
            // Bolts are numbered from 1 in the report, from 0 in the code.
            int k = point + 1;
            Doc_Printf(doc, "%s%s %d: ╬t", p, "Punkt", k);
            Doc_Printf(doc, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k, y[point] - g.y_s, k,
                       z[point] - g.z_s);
            // Without a moment at the centroid and with one shear force missing, the remaining
            // component is the whole force, so one value is printed. M is tested rather than M_x
            // because an eccentric load turns the group too.
            if (std::fabs(M) < 0.001 && std::fabs(V_y) < 0.001)
                Doc_Printf(doc, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, Unit_N_To_kN(result));
            else if (std::fabs(M) < 0.001 && std::fabs(V_z) < 0.001)
                Doc_Printf(doc, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, Unit_N_To_kN(result));
            else
                Doc_Printf(doc, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k,
                           Unit_N_To_kN(T_y), k, Unit_N_To_kN(T_z), k, Unit_N_To_kN(result));
        }
        // Arises for example with a single bolt, whose distance to the centroid is zero. The
        // forces returned are then the direct shares alone, and this hint goes out only with a
        // document.
        if (cannot_carry) {
            char text[200];
            std::snprintf(
                text, sizeof text,
                "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                "(n╬\\x╬r%sn╬\\z╬r < 2)",
                Unit_Nmm_To_kNm(M_rest), dot);
            Doc_Print_Violet_Hint(doc, text);
        }
    }
    if (M_rest_out) *M_rest_out = M_rest;
    return result;
}

double Xsect_Calc_Epsilon(double f_y, double E, FILE *doc)
{
    // A yield strength that is zero, negative or NaN gives 0 and no text, while an unusable E
    // falls back to 210000 N/mm².
    if (!(f_y >= 0.001)) return 0.0;
    if (!(E >= 0.001)) E = 210000.0;
    // The last factor is 1/210000, so this is the root of 235/f_y times E/210000. For f_y = 355
    // and E = 210000 it gives 0.814.
    double eps = std::sqrt(E * (235.0 / f_y) * 4.7619047619047615e-6);
    if (doc) {
        // E shows up in the printed formula only when it is more than 1 N/mm² away from 210000;
        // the value itself takes it into account in either case.
        bool e_differs = std::fabs(E - 210000.0) > 1.0;
        Doc_Printf(doc, "¥");
        if (std::fabs(235.0 / f_y) > 0.1) {
            Doc_Printf(doc, " = (235/%.0lf", f_y);
            if (e_differs) Doc_Printf(doc, "%s%.0lf/210000", doc_mult_dot, E);
            Doc_Printf(doc, ")╬/0.5╬r");
        } else if (e_differs) {
            Doc_Printf(doc, " = (%.0lf/210000)╬/0.5╬r", E);
        }
        Doc_Printf(doc, " = %.3lf", eps);
    }
    return eps;
}
