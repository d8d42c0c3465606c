/*
 * Splits a shear force and its eccentric moment elastically over a bolt group. Each bolt takes an
 * equal share of the force plus a part of the moment that grows with its distance from the given
 * centre of rotation. The bolt positions are not parameters: the caller first fills the two
 * coordinate arrays, which hold one group at a time. One call yields either one bolt's force or
 * the largest, and prints the German report lines when a stream is given.
 */
#include "stahl_ec3/gelenkanschl/gelenkschr.h"

#include <cmath>
#include <cstring>

#include "material/ctools.h"
#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/gelenkanschl/gelenkanschl.h"
#include "stahl_ec3/sections/boltgroup.h"

double hinge_ht_bolt_y[HINGE_MAX_GROUP_BOLTS];
double hinge_ht_bolt_z[HINGE_MAX_GROUP_BOLTS];

double Hinge_Calc_Bolt_Group_Forces(int n, int k, double V_y, double V_z, double y_F, double z_F, double y_R,
                                    double z_R, double *T_y_k, double *T_z_k, double *M_u, FILE *out,
                                    int head)
{
    // Cleared before the early return, so a caller reads zeros and not old values when there is no
    // load or no bolt.
    if (T_y_k) *T_y_k = 0.0;
    if (T_z_k) *T_z_k = 0.0;
    if (M_u) *M_u = 0.0;
    if ((std::fabs(V_y) < 0.001 && std::fabs(V_z) < 0.001) || n < 1) return 0.0;
    // Bolts beyond the array size are left out of the sums as well as of the loop.
    if (n > HINGE_MAX_GROUP_BOLTS) n = HINGE_MAX_GROUP_BOLTS;

    const double *y = hinge_ht_bolt_y, *z = hinge_ht_bolt_z;
    double A = 0, y_s = 0, z_s = 0, S_zz = 0, S_yy = 0;
    Xsect_Calc_Point_Centroid(n, y, z, nullptr, &y_s, &z_s, &A, &S_zz, &S_yy, nullptr, 2, y_R, z_R);
    // Both moments refer to the centre of rotation. The centroid y_s, z_s serves the report only.
    const double I_p = S_zz + S_yy;
    const double M_x = V_z * (y_F - y_R) + V_y * (z_R - z_F);
    const double v_y = A > 0.001 ? V_y / A : 0.0;
    const double v_z = A > 0.001 ? V_z / A : 0.0;
    // Negated so that an I_p that is not a number also counts as no resistance. A single bolt at
    // the centre of rotation gives I_p = 0.
    const bool cannot_carry = !(I_p > 0.001) && std::fabs(M_x) > 0.001;
    if (cannot_carry && M_u) *M_u = -M_x;

    double result = 0.0;
    double t_y = 0.0, t_z = 0.0;
    for (int i = 0; i < n; ++i) {
        double ty = v_y, tz = v_z;
        if (I_p > 0.001) {
            // Bolts at (30, 40) and (30, -40) about (0, 0) give I_p = 5000. With V_z = 10000 N at
            // y_F = 10, M_x / I_p is 20, so the first bolt gets ty = -800, tz = 5600 and t = 5657
            // N.
            ty -= M_x / I_p * (z[i] - z_R);
            tz += M_x / I_p * (y[i] - y_R);
        }
        const double t = std::sqrt(Util_Sqr(ty) + Util_Sqr(tz));
        // The wanted bolt replaces the running maximum and ends the loop. A negative k matches no
        // index, so the maximum over the group remains.
        if (i == k) {
            t_y = ty;
            t_z = tz;
            result = t;
            break;
        }
        if (t > result) result = t;
    }
    if (k >= 0 && k < n) {
        if (T_y_k) *T_y_k = t_y;
        if (T_z_k) *T_z_k = t_z;
    }

    if (out) {
        const char *p = doc_message_prefix;
        const char *x = doc_multiply_sign;
        if (head > 0) {
            Doc_Printf(out,
                       "%sQuerschnittsfläche bzgl. Kontaktpunkt  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares "
                       "Trägheitsmoment I╬\\p╬r' = ▓y╬\\i╬r² + ▓z╬\\i╬r² = %.2lf cm²\n",
                       p, x, A, Unit_mm2_To_cm2(I_p));
            Doc_Printf(
                out,
                "%sSchwerpunktskoordinaten bzgl. Kontaktpunkt  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n",
                p, y_s, z_s);
            Doc_Printf(
                out,
                "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  M╬\\x╬r' = "
                "%.2lf kNm\n",
                p, Unit_N_To_kN(V_y), Unit_N_To_kN(V_z), Unit_Nmm_To_kNm(M_x));
            Doc_Printf(
                out,
                "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r,  T╬\\z,i╬r╬r = "
                "V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r,  T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                p, x, x);
        }
        if (k < 0) {
            Doc_Printf(out, "%sMaximale Beanspruchung  T╬\\max╬r = %.2lf kN\n", p, Unit_N_To_kN(result));
        } else if (k < n) {
            Doc_Printf(out, "%sSchraube %d: ╬t", p, k + 1);
            Doc_Printf(out, "y╬\\%d╬r = %.1lf mm ╬tz╬\\%d╬r = %.1lf mm ╬t", k + 1, y[k], k + 1, z[k]);
            if (std::fabs(V_y) < 0.001 && std::fabs(M_x) < 0.001)
                Doc_Printf(out, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k + 1, k + 1, Unit_N_To_kN(result));
            else if (std::fabs(V_z) < 0.001 && std::fabs(M_x) < 0.001)
                Doc_Printf(out, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k + 1, k + 1, Unit_N_To_kN(result));
            else
                Doc_Printf(out, "T╬\\y,%d╬r = %.2lf kN  ╬tT╬\\z,%d╬r = %.2lf kN  ╬tT╬\\%d╬r = %.2lf kN\n",
                           k + 1, Unit_N_To_kN(t_y), k + 1, Unit_N_To_kN(t_z), k + 1, Unit_N_To_kN(result));
        }
        if (cannot_carry) {
            char text[200];
            std::snprintf(
                text, sizeof text,
                "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                "(n╬\\x╬r%sn╬\\z╬r < 2)",
                Unit_Nmm_To_kNm(-M_x), x);
            Doc_Print_Violet_Hint(out, text);
        }
    }
    return result;
}
